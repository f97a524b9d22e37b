// The drawing surface driven by libFuzzer: the input's first two bytes give the surface's
// size (1 to 96 by 1 to 64 logical pixels), the rest is read as a sequence of its operations
// with any coordinates (SurfaceScript.h), scale changes among them. Under AddressSanitizer
// and UndefinedBehaviorSanitizer nothing may be read or written outside an image, and at the
// end the history drawn again from a cleared surface must give the same picture.
//
//   ./scripts/fuzz                            the bounded run of ./scripts/test (40 s)
//   ./scripts/fuzz -max_total_time=3600       an hour; any libFuzzer option may be given
//   ./scripts/fuzz -runs=0 build/fuzz/crashes/crash-…   one input again, to debug it
//
// Inputs found are kept in build/fuzz/corpus, failures in build/fuzz/crashes; tests/fuzz/corpus
// holds the small fixed corpus every run starts from.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "SurfaceScript.h"
#include "board/Font.h"
#include "board/Surface.h"

namespace {

std::shared_ptr<const kansu::Font> LoadFont() {
  std::ifstream file(KANSU_FUZZ_FONT, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  std::string error;
  auto font = kansu::Font::Load(kansu::FontBytes::FromVector(std::move(bytes)), &error);
  if (!font) {
    std::fprintf(stderr, "the fuzzer has no font (%s): %s\n", KANSU_FUZZ_FONT, error.c_str());
    std::abort();
  }
  return font;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::shared_ptr<const kansu::Font> font = LoadFont();
  if (size < 2) return 0;
  kansu::Surface surface(1 + data[0] % 96, 1 + data[1] % 64, 0xC0FFFF);
  kansu::test::RunSurfaceScript(surface, data + 2, size - 2, font);

  const kansu::PixelImage drawn = surface.Image();
  std::vector<long> picture;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) picture.push_back(surface.Point(x, y));
  }
  surface.SetScale(surface.Scale());  // the history again, on a cleared image
  const kansu::PixelImage& again = surface.Image();
  const std::size_t pixels = static_cast<std::size_t>(again.Width()) * again.Height();
  if (again.Width() != drawn.Width() || again.Height() != drawn.Height() ||
      !std::equal(again.Data(), again.Data() + pixels, drawn.Data())) {
    std::fprintf(stderr, "the image differs from its history drawn again at scale %g\n",
                 surface.Scale());
    std::abort();
  }
  std::size_t at = 0;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.Point(x, y) != picture[at++]) {
        std::fprintf(stderr, "the designed picture differs at %d,%d drawn again\n", x, y);
        std::abort();
      }
    }
  }
  return 0;
}
