#pragma once

// What every program does once its application object exists: have Qt speak
// German and make the fonts its windows name available.
void SetUpApplication();
