#pragma once

#include <array>
#include <cstdint>

namespace kansu {

// A colour as the program writes it: &H00BBGGRR, blue, green and red bytes from high to low.
using Colour = std::uint32_t;

constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}

// The bytes of a colour, as the platforms' own colour types take them.
constexpr std::uint8_t RedOf(Colour colour) { return static_cast<std::uint8_t>(colour); }
constexpr std::uint8_t GreenOf(Colour colour) { return static_cast<std::uint8_t>(colour >> 8); }
constexpr std::uint8_t BlueOf(Colour colour) { return static_cast<std::uint8_t>(colour >> 16); }

// The lesson's two pale colours: the window's green, and the yellow of the table and the graph.
inline constexpr Colour kPaleGreen = 0xC0FFC0;
inline constexpr Colour kPaleYellow = 0xC0FFFF;

// The 16 colours of QBColor(0 … 15).
inline constexpr std::array<Colour, 16> kQBColors{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// QBColor(i) for i in 0 … 15; any other index is taken modulo 16.
constexpr Colour QBColor(int index) { return kQBColors[static_cast<unsigned>(index) % 16]; }

}  // namespace kansu
