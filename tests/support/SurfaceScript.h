#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "board/Surface.h"

namespace kansu::test {

// Bytes read as a sequence of a surface's operations, with any coordinates: what the fuzzer
// feeds the surface, and the histories of the property tests. Every byte string is a valid
// script; one that runs out ends it.
//
// Each operation is one byte, then its arguments: Cls, the four Line forms, Circle, Print
// (one of the program's texts or raw bytes, which need not be UTF-8), PrintNumber,
// FloodFill, the fore, fill and back colours, FillStyle, DrawWidth (1 to 16), FontSize,
// FontBold, CurrentX and CurrentY, and SetScale. A coordinate is mostly a whole logical pixel
// in and around a small surface, else a fraction, else far off, infinite or not a number.
struct ScriptOptions {
  bool scaleChanges = true;  // whether SetScale is one of the operations
};

// Draws the script on `surface`, printing with `font` (or nothing without one).
void RunSurfaceScript(Surface& surface, const std::uint8_t* bytes, std::size_t size,
                      const std::shared_ptr<const Font>& font, ScriptOptions options = {});

}  // namespace kansu::test
