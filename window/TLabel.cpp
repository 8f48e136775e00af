#include "TLabel.h"
