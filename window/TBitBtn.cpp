#include "TBitBtn.h"
