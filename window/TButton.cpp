#include "TButton.h"
