#pragma once

#include <cstdint>
#include <vector>

#include "board/PixelImage.h"

namespace kansu {

// The image as a PNG file: 8-bit RGB, each row filtered as PNG's encoders do, compressed
// with deflate's fixed codes and runs (the program's pictures are mostly runs of one colour,
// which shrink to a few bits each). The same bytes on every platform: the page's download and
// the desktop's file of one lesson are one file.
std::vector<std::uint8_t> EncodePng(const PixelImage& image);

}  // namespace kansu
