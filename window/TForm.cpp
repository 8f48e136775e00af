#include "TForm.h"
