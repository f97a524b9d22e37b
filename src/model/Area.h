#pragma once

#include <cstdint>

namespace kansu {

// An area held exactly, as a whole number of fortieths of a cm². Every entry of the area
// table is such a number (the pieces' strips are multiples of 1/8 and 1/40 cm², and every
// entry at a whole centimetre is a whole number of tenths), so sums never drift the way
// floating-point sums do: a whole quarter circle is exactly 19.8, never 19.79999.
class Area {
 public:
  static constexpr std::int32_t kPerCm2 = 40;

  constexpr Area() = default;
  static constexpr Area FromFortieths(std::int32_t fortieths) { return Area(fortieths); }
  // The nearest whole number of fortieths to a value in cm².
  static Area NearestTo(double cm2);

  constexpr std::int32_t Fortieths() const { return fortieths_; }
  constexpr double Cm2() const { return static_cast<double>(fortieths_) / kPerCm2; }

  // The value cut to one decimal: the largest whole number of tenths not above it
  // (27.075 → 27.0, −0.025 → −0.1). An entry that already is whole tenths stays as it is.
  constexpr Area CutToOneDecimal() const {
    constexpr std::int32_t perTenth = kPerCm2 / 10;
    std::int32_t tenths = fortieths_ / perTenth;
    if (fortieths_ % perTenth < 0) --tenths;  // round towards −∞, not towards 0
    return Area(tenths * perTenth);
  }

  friend constexpr Area operator+(Area a, Area b) { return Area(a.fortieths_ + b.fortieths_); }
  friend constexpr Area operator-(Area a, Area b) { return Area(a.fortieths_ - b.fortieths_); }
  friend constexpr bool operator==(Area, Area) = default;

 private:
  constexpr explicit Area(std::int32_t fortieths) : fortieths_(fortieths) {}
  std::int32_t fortieths_ = 0;
};

}  // namespace kansu
