#include "TListBox.h"
