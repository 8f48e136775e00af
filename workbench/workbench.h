#pragma once

// The search workbench: the test array and its dimension, the fills with
// their random source, and the presence test with its clock texts.

#include "clock.h"
#include "decimal_text.h"
#include "errors.h"
#include "fills.h"
#include "parse_integer.h"
#include "presence_test.h"
#include "random_source.h"
#include "silent_listing.h"
#include "test_array.h"
#include "time_of_day.h"
#include "value_listing.h"
#include "visible_text.h"
