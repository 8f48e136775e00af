#pragma once

// The large step of the searched-number bar for a dimension: the dimension
// divided by 100, rounded to the nearest integer, an exact half to the even
// neighbour.
int LargeChangeForDimension(int dimension);
