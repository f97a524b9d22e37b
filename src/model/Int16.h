#pragma once

#include <cstdint>

namespace kansu {

// A value rounded to the nearest whole number, a half going to the even neighbour
// (2.5 → 2, 3.5 → 4, −0.5 → −0).
double RoundHalfEven(double value);

// A value stored into a 16-bit signed integer: rounded half to even. Values beyond the range
// saturate at −32768 or 32767 and a NaN gives 0, so that no input can make the conversion
// undefined.
std::int16_t ToInt16(double value);

// The same for a 32-bit signed integer.
std::int32_t ToInt32(double value);

}  // namespace kansu
