#include "test_array.h"

std::array<std::int32_t, kTestArraySize> TestArray{};
std::int32_t Dimension = 0;
