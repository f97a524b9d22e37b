#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/FontBytes.h"
#include "board/PixelImage.h"

namespace kansu {

// A TrueType font read from its bytes, drawing aliased text into a pixel image. The bytes come
// from the layer above (a file found on the desktop, an embedded copy in the browser), so this
// code needs no platform service.
//
// Sizes are given as the em height in pixels (a point size times 96 / 72). Text printed into
// a kept image is aliased: a pixel is painted, in exactly the colour given, when the glyph
// covers at least half of it. Printing the same text twice therefore changes nothing, and a
// pale reprint covers the glyphs under it exactly. A label's caption is smoothed instead, its
// edges blended on the label's background. Bold is an overstrike of one or more pixels to the
// right.
class Font {
 public:
  // The font in `bytes` (a .ttf, or the first font of a .ttc), or null with the reason in
  // `error` when the bytes hold no usable font.
  static std::shared_ptr<const Font> Load(FontBytes bytes, std::string* error);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Distance from the top of the character cell down to the baseline, in pixels.
  int Ascent(double emPixels) const;
  // Height of one line of text, in pixels.
  int LineHeight(double emPixels) const;
  // Width of the text, the sum of its characters' advances in whole pixels.
  int TextWidth(std::string_view utf8, double emPixels, bool bold) const;
  // The pixels Draw would paint at most for the text with its cell's top-left at (0, 0): the
  // union of its glyphs' boxes.
  PixelRect InkBounds(std::string_view utf8, double emPixels, int boldStrike) const;
  // True when the font has a glyph of its own for the character.
  bool HasGlyph(char32_t codepoint) const;

  // Draws UTF-8 text with the top-left of its first character cell at (x, y). The background
  // is left as it is. Bold text is drawn again at each of the `boldStrike` pixels to the
  // right (0 for plain text). Returns the rectangle it changed.
  PixelRect Draw(PixelImage& image, int x, int y, std::string_view utf8, double emPixels,
                 PixelImage::Pixel pixel, int boldStrike) const;
  // Draws the text as Draw does but smoothed: each pixel a glyph touches takes `pixel` blended
  // on `back` by how much of it the glyphs cover (of a pixel overlapped by two glyphs or bold
  // strikes, the most either covers). A pixel no glyph touches is left as it is, so the same
  // text drawn again on what it drew changes nothing. Returns the rectangle it changed.
  PixelRect DrawSmoothed(PixelImage& image, int x, int y, std::string_view utf8, double emPixels,
                         PixelImage::Pixel pixel, PixelImage::Pixel back, int boldStrike) const;

  // How much of each pixel the text's glyphs cover, 0 to 255, as DrawSmoothed blends them (of a
  // pixel two glyphs or bold strikes overlap, the most either covers), over the pixels they
  // reach, placed relative to the top-left of the text's first character cell. Made once, it
  // is drawn again and again by BlendCoverage without the glyphs.
  struct Coverage {
    PixelRect reach;
    std::vector<unsigned char> values;  // row by row, reach's width to a row
  };
  Coverage SmoothedCoverage(std::string_view utf8, double emPixels, int boldStrike) const;
  // Draws the text whose coverage that is with the top-left of its first cell at (x, y), as
  // DrawSmoothed draws it: the same pixels. Returns the rectangle it changed.
  static PixelRect BlendCoverage(PixelImage& image, int x, int y, const Coverage& coverage,
                                 PixelImage::Pixel pixel, PixelImage::Pixel back);
  // The pixel that a pixel `covered` of 255 by text in `pixel` on `back` is drawn in.
  static constexpr PixelImage::Pixel CoveredPixel(unsigned covered, PixelImage::Pixel pixel,
                                                  PixelImage::Pixel back) {
    return covered == 255 ? pixel : PixelImage::Blend(pixel, back, covered);
  }

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  // The coverage of the text drawn with its first cell at (x, y), over the part of `clip`
  // its glyphs reach; glyphs that start past clip's right edge are not looked at.
  Coverage GatherCoverage(const std::vector<char32_t>& text, int x, int y, double emPixels,
                          int boldStrike, const PixelRect& clip) const;
  std::unique_ptr<Impl> impl_;
};

// The characters of a UTF-8 text; a malformed sequence reads as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

}  // namespace kansu
