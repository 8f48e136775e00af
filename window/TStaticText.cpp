#include "TStaticText.h"
