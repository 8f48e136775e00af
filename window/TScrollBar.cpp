#include "TScrollBar.h"
