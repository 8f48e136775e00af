#pragma once

// The presence search one comparison at a time, over the workbench's own
// fills and test array, with the German texts that tell each step.

#include "array_setup.h"
#include "both_texts.h"
#include "cell_state.h"
#include "explanations.h"
#include "own_values.h"
#include "pseudocode.h"
#include "searches_texts.h"
#include "searches_together.h"
#include "spoken_step.h"
#include "step.h"
#include "step_texts.h"
#include "stepper.h"
