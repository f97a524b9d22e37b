#pragma once

#include <cstdint>
#include <vector>

#include "board/PixelImage.h"

namespace kansu {

// The rectangle's pixels of a kept image as a canvas takes them: R, G, B, A bytes, row by
// row, a whole pixel at a time. In a file of its own so that it is never inlined into the
// functions that the program's pause suspends (which Asyncify instruments, at several times
// the cost of each loop turn).
void CopyRgba(const PixelImage& image, const PixelRect& rect, std::vector<std::uint32_t>& out);

}  // namespace kansu
