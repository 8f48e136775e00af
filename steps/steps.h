#pragma once

// The presence search one comparison at a time, over the workbench's own
// fills and test array, with the German texts that tell each step.

#include "array_setup.h"
#include "cell_state.h"
#include "spoken_step.h"
#include "step.h"
#include "step_texts.h"
#include "stepper.h"
