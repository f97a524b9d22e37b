#include "board/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "board/FontTables.h"

namespace kansu {

namespace {

// The most the glyph cache holds, in bytes of coverage: a lesson's texts at a few zooms take
// well under a megabyte.
constexpr std::size_t kGlyphCacheBytes = 16 << 20;
constexpr std::size_t kAdvancesKept = 1 << 16;

// Below this coverage (of 255) a pixel of aliased text is left unpainted.
constexpr unsigned char kCoverageThreshold = 128;
// How far, in pixels, a smoothed glyph's curves may stray from the outline where they are cut
// into straight pieces. stb_truetype's own 0.35 shows as edges off by a third of a pixel on the
// small rounded strokes of a 9 pt caption; the aliased text keeps it, its pixels being fixed.
constexpr float kSmoothFlatness = 0.05f;

struct GlyphBitmap {
  int left = 0;  // offset of the bitmap from the pen position on the baseline
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<unsigned char> coverage;
};

// A size is cached under the exact scale stb_truetype draws it at (font units to pixels, in
// single precision), so that sizes that draw alike share one bitmap and sizes that may not,
// however near (an em of 24.23 pixels and one of 24.235), never do: a text rasterises the
// same whatever was drawn before it.
std::uint32_t SizeKey(float scale) {
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof scale);
  std::memcpy(&bits, &scale, sizeof bits);
  return bits;
}

}  // namespace

struct Font::Impl {
  FontBytes bytes;
  FontTables tables;  // checked before stb_truetype reads them
  stbtt_fontinfo info{};
  int ascent = 0;   // font units
  int descent = 0;  // font units, negative
  int lineGap = 0;
  // (glyph, size key, smoothed) → its coverage
  mutable std::map<std::tuple<int, std::uint32_t, bool>, GlyphBitmap> glyphs;
  mutable std::size_t glyphBytes = 0;  // the coverage the cached bitmaps hold
  // Found once per character and per size: the font's tables are read only for new ones, so
  // a step's few dozen prints never go back to the font file.
  mutable std::unordered_map<char32_t, int> glyphOfCharacter;
  mutable std::map<std::pair<int, std::uint32_t>, int> advances;  // (glyph, size key) → pixels

  int GlyphOf(char32_t c) const {
    const auto found = glyphOfCharacter.find(c);
    if (found != glyphOfCharacter.end()) return found->second;
    int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
    // A character whose outline is damaged is drawn as one the font does not have.
    if (!Usable(glyph)) glyph = 0;
    glyphOfCharacter.emplace(c, glyph);
    return glyph;
  }

  // True when stb_truetype can draw the glyph: its outline is sound, and the shape it makes of
  // it stays inside the glyph's own box, which the bitmap it rasterises into is sized from.
  bool Usable(int glyph) const {
    if (!tables.GlyphSound(glyph)) return false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!stbtt_GetGlyphBox(&info, glyph, &x0, &y0, &x1, &y1)) return true;  // no outline
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&info, glyph, &vertices);
    bool inside = true;
    for (int i = 0; i < count && inside; ++i) {
      const stbtt_vertex& v = vertices[i];
      inside = v.x >= x0 && v.x <= x1 && v.y >= y0 && v.y <= y1 &&
               (v.type != STBTT_vcurve || (v.cx >= x0 && v.cx <= x1 && v.cy >= y0 && v.cy <= y1));
    }
    stbtt_FreeShape(&info, vertices);
    return inside;
  }

  float Scale(double emPixels) const {
    return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(emPixels));
  }

  int Advance(int glyph, double emPixels) const {
    const float scale = Scale(emPixels);
    const auto key = std::make_pair(glyph, SizeKey(scale));
    const auto found = advances.find(key);
    if (found != advances.end()) return found->second;
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
    const int pixels = static_cast<int>(std::lround(advance * scale));
    if (advances.size() >= kAdvancesKept) advances.clear();  // as the glyphs, bounded
    advances.emplace(key, pixels);
    return pixels;
  }

  const GlyphBitmap& Glyph(int glyph, double emPixels, bool smoothed = false) const {
    const float scale = Scale(emPixels);
    const auto key = std::make_tuple(glyph, SizeKey(scale), smoothed);
    const auto found = glyphs.find(key);
    if (found != glyphs.end()) return found->second;

    GlyphBitmap bitmap;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    bitmap.left = x0;
    bitmap.top = y0;
    bitmap.width = std::max(x1 - x0, 0);
    bitmap.height = std::max(y1 - y0, 0);
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);
    if (!bitmap.coverage.empty() && !smoothed) {
      stbtt_MakeGlyphBitmap(&info, bitmap.coverage.data(), bitmap.width, bitmap.height,
                            bitmap.width, scale, scale, glyph);
    } else if (!bitmap.coverage.empty()) {
      // As stbtt_MakeGlyphBitmap draws it, with its curves followed more closely.
      stbtt_vertex* vertices = nullptr;
      const int count = stbtt_GetGlyphShape(&info, glyph, &vertices);
      stbtt__bitmap into{bitmap.width, bitmap.height, bitmap.width, bitmap.coverage.data()};
      stbtt_Rasterize(&into, kSmoothFlatness, vertices, count, scale, scale, 0, 0, x0, y0, 1,
                      info.userdata);
      stbtt_FreeShape(&info, vertices);
    }
    // Each zoom and each size asks for bitmaps of its own; past a bound the cache starts
    // afresh (a bitmap is drawn again the same), so that no sequence of sizes can fill the
    // memory. The bitmap a caller holds is never dropped: each asks for one at a time.
    if (glyphBytes + bitmap.coverage.size() > kGlyphCacheBytes) {
      glyphs.clear();
      glyphBytes = 0;
    }
    glyphBytes += bitmap.coverage.size();
    return glyphs.emplace(key, std::move(bitmap)).first->second;
  }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<const Font> Font::Load(FontBytes bytes, std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->bytes = std::move(bytes);
  const auto fail = [&](const char* reason) {
    if (error) *error = reason;
    return std::shared_ptr<const Font>();
  };
  const unsigned char* data = impl->bytes.data();
  const std::size_t size = impl->bytes.size();
  // A collection's header names where its first font starts.
  const bool collection = size >= 4 && std::memcmp(data, "ttcf", 4) == 0;
  if (size < (collection ? 16u : 12u)) return fail("the font file is empty or too short");
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0) return fail("the file is not a TrueType font");
  std::string damage;
  if (!impl->tables.Open(data, size, static_cast<std::size_t>(offset), &damage)) {
    return fail(damage.c_str());
  }
  if (!stbtt_InitFont(&impl->info, data, offset)) {
    return fail("the file is not a usable TrueType font");
  }
  if (!impl->Usable(0)) return fail("the font's outlines are damaged");
  stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
  return std::shared_ptr<const Font>(new Font(std::move(impl)));
}

int Font::Ascent(double emPixels) const {
  return static_cast<int>(std::lround(impl_->ascent * impl_->Scale(emPixels)));
}

int Font::LineHeight(double emPixels) const {
  const int units = impl_->ascent - impl_->descent + impl_->lineGap;
  return static_cast<int>(std::lround(units * impl_->Scale(emPixels)));
}

bool Font::HasGlyph(char32_t codepoint) const { return impl_->GlyphOf(codepoint) != 0; }

int Font::TextWidth(std::string_view utf8, double emPixels, bool bold) const {
  int width = 0;
  for (const char32_t c : DecodeUtf8(utf8)) {
    width += impl_->Advance(impl_->GlyphOf(c), emPixels);
  }
  return width + (bold && width > 0 ? 1 : 0);
}

PixelRect Font::InkBounds(std::string_view utf8, double emPixels, int boldStrike) const {
  if (!(emPixels > 0) || emPixels > 4096) return {};
  PixelRect ink{};
  const int baseline = Ascent(emPixels);
  int pen = 0;
  for (const char32_t c : DecodeUtf8(utf8)) {
    const int glyph = impl_->GlyphOf(c);
    const GlyphBitmap& bitmap = impl_->Glyph(glyph, emPixels);
    const int left = pen + bitmap.left;
    const int top = baseline + bitmap.top;
    ink =
        ink.United({left, top, left + bitmap.width + std::max(boldStrike, 0), top + bitmap.height});
    pen += impl_->Advance(glyph, emPixels);
  }
  return ink;
}

PixelRect Font::Draw(PixelImage& image, int x, int y, std::string_view utf8, double emPixels,
                     PixelImage::Pixel pixel, int boldStrike) const {
  if (!(emPixels > 0) || emPixels > 4096) return {};
  // The bounds of the pixels that changed, as plain numbers: a glyph has many pixels.
  int changedLeft = image.Width(), changedTop = image.Height(), changedRight = 0, changedBottom = 0;
  const int baseline = y + Ascent(emPixels);
  int pen = x;
  for (const char32_t c : DecodeUtf8(utf8)) {
    const int glyph = impl_->GlyphOf(c);
    const GlyphBitmap& bitmap = impl_->Glyph(glyph, emPixels);
    for (int strike = 0; strike <= std::max(boldStrike, 0); ++strike) {
      const int left = pen + bitmap.left + strike;
      const int top = baseline + bitmap.top;
      const PixelRect area =
          PixelRect{left, top, left + bitmap.width, top + bitmap.height}.Intersected(
              image.Bounds());
      for (int py = area.top; py < area.bottom; ++py) {
        const unsigned char* row =
            &bitmap.coverage[static_cast<std::size_t>(py - top) * bitmap.width];
        for (int px = area.left; px < area.right; ++px) {
          // Only what really changes counts: a reprint in the same place changes nothing.
          if (row[px - left] >= kCoverageThreshold && image.Change(px, py, pixel)) {
            changedLeft = std::min(changedLeft, px);
            changedRight = std::max(changedRight, px + 1);
            changedTop = std::min(changedTop, py);
            changedBottom = std::max(changedBottom, py + 1);
          }
        }
      }
    }
    pen += impl_->Advance(glyph, emPixels);
    // Past the right edge nothing more can show; stop rather than walk a huge text.
    if (pen > image.Width() + 64) break;
  }
  if (changedLeft >= changedRight) return {};
  return {changedLeft, changedTop, changedRight, changedBottom};
}

Font::Coverage Font::GatherCoverage(const std::vector<char32_t>& text, int x, int y,
                                    double emPixels, int boldStrike,
                                    const PixelRect& clip) const {
  const int baseline = y + Ascent(emPixels);
  const int strikes = std::max(boldStrike, 0);
  // The glyphs' coverage gathered first over the part of the image they reach, then blended
  // once: where glyphs overlap, one pixel is blended once, from its greatest coverage.
  Coverage out;
  PixelRect& reach = out.reach;
  int pen = x;
  for (const char32_t c : text) {
    const int glyph = impl_->GlyphOf(c);
    const GlyphBitmap& bitmap = impl_->Glyph(glyph, emPixels, true);
    const int left = pen + bitmap.left;
    const int top = baseline + bitmap.top;
    reach = reach.United({left, top, left + bitmap.width + strikes, top + bitmap.height});
    pen += impl_->Advance(glyph, emPixels);
    if (pen > clip.right + 64) break;  // past the right edge nothing more can show
  }
  reach = reach.Intersected(clip);
  if (reach.Empty()) return {};
  const int reachWidth = reach.right - reach.left;
  out.values.assign(static_cast<std::size_t>(reachWidth) * (reach.bottom - reach.top), 0);
  pen = x;
  for (const char32_t c : text) {
    const int glyph = impl_->GlyphOf(c);
    // Asked for again rather than kept from above: the cache may start afresh in between.
    const GlyphBitmap& bitmap = impl_->Glyph(glyph, emPixels, true);
    for (int strike = 0; strike <= strikes; ++strike) {
      const int left = pen + bitmap.left + strike;
      const int top = baseline + bitmap.top;
      const PixelRect area =
          PixelRect{left, top, left + bitmap.width, top + bitmap.height}.Intersected(reach);
      for (int py = area.top; py < area.bottom; ++py) {
        const unsigned char* from =
            &bitmap.coverage[static_cast<std::size_t>(py - top) * bitmap.width + (area.left - left)];
        unsigned char* to = &out.values[static_cast<std::size_t>(py - reach.top) * reachWidth +
                                        (area.left - reach.left)];
        for (int i = 0; i < area.right - area.left; ++i) to[i] = std::max(to[i], from[i]);
      }
    }
    pen += impl_->Advance(glyph, emPixels);
    if (pen > clip.right + 64) break;
  }
  return out;
}

PixelRect Font::BlendCoverage(PixelImage& image, int x, int y, const Coverage& coverage,
                              PixelImage::Pixel pixel, PixelImage::Pixel back) {
  const PixelRect reach = coverage.reach;
  const int reachWidth = reach.right - reach.left;
  const PixelRect area =
      PixelRect{reach.left + x, reach.top + y, reach.right + x, reach.bottom + y}.Intersected(
          image.Bounds());
  if (area.Empty()) return {};
  int changedLeft = area.right, changedTop = area.bottom, changedRight = 0, changedBottom = 0;
  for (int py = area.top; py < area.bottom; ++py) {
    const unsigned char* row =
        &coverage.values[static_cast<std::size_t>(py - y - reach.top) * reachWidth];
    for (int px = area.left; px < area.right; ++px) {
      const unsigned covered = row[px - x - reach.left];
      if (covered == 0) continue;
      if (image.Change(px, py, CoveredPixel(covered, pixel, back))) {
        changedLeft = std::min(changedLeft, px);
        changedRight = std::max(changedRight, px + 1);
        changedTop = std::min(changedTop, py);
        changedBottom = std::max(changedBottom, py + 1);
      }
    }
  }
  if (changedLeft >= changedRight) return {};
  return {changedLeft, changedTop, changedRight, changedBottom};
}

PixelRect Font::DrawSmoothed(PixelImage& image, int x, int y, std::string_view utf8,
                             double emPixels, PixelImage::Pixel pixel, PixelImage::Pixel back,
                             int boldStrike) const {
  if (!(emPixels > 0) || emPixels > 4096) return {};
  return BlendCoverage(image, 0, 0,
                       GatherCoverage(DecodeUtf8(utf8), x, y, emPixels, boldStrike,
                                      image.Bounds()),
                       pixel, back);
}

Font::Coverage Font::SmoothedCoverage(std::string_view utf8, double emPixels,
                                      int boldStrike) const {
  if (!(emPixels > 0) || emPixels > 4096) return {};
  constexpr int kFar = 1 << 28;  // unclipped: every glyph, wherever the text is drawn later
  return GatherCoverage(DecodeUtf8(utf8), 0, 0, emPixels, boldStrike, {-kFar, -kFar, kFar, kFar});
}

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> out;
  out.reserve(utf8.size());
  constexpr char32_t kReplacement = 0xFFFD;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      length = 1;
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      c = lead & 0x07;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    if (i + length > utf8.size()) {
      out.push_back(kReplacement);
      break;
    }
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      c = c << 6 | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    out.push_back(c);
    i += length;
  }
  return out;
}

}  // namespace kansu
