#include "LargeChange.h"

int LargeChangeForDimension(int dimension) {
    const int quotient = dimension / 100;
    const int remainder = dimension % 100;
    if (remainder < 50) return quotient;
    if (remainder > 50) return quotient + 1;
    return quotient % 2 == 0 ? quotient : quotient + 1;
}
