#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FontDamage.h"
#include "board/Font.h"
#include "board/FontTables.h"

namespace kansu {
namespace {

using test::Bytes;
using test::InstalledFontBytes;
using test::Scribble;
using test::TableOf;
using Place = test::TablePlace;

std::shared_ptr<const Font> LoadBytes(Bytes bytes, std::string& error) {
  return Font::Load(FontBytes::FromVector(std::move(bytes)), &error);
}

// Every character the window prints, and the text the picture boxes print.
constexpr const char* kWindowText =
    "関数の利用速度初期画面終了方眼表グラフ出す戻す最初に自動ストップ点Ｐが動いた距離χcm"
    "ＡＢＣＤＰ５１５cm2.5cmｙχ0123456789.- ";

TEST(FontLoad, TheInstalledFontLoadsWithEveryGlyphTheWindowNeeds) {
  const Bytes bytes = InstalledFontBytes();
  std::string error;
  const auto font = LoadBytes(bytes, error);
  ASSERT_NE(font, nullptr) << error;
  for (const char32_t c : DecodeUtf8(kWindowText)) {
    if (c != U' ') {
      EXPECT_TRUE(font->HasGlyph(c)) << "U+" << std::hex << unsigned(c);
    }
  }
  // No glyph of the real font is taken for damaged.
  FontTables tables;
  ASSERT_TRUE(tables.Open(bytes.data(), bytes.size(), 0, &error)) << error;
  int damaged = 0;
  for (int glyph = 0; glyph < tables.GlyphCount(); ++glyph)
    damaged += tables.GlyphSound(glyph) ? 0 : 1;
  EXPECT_EQ(damaged, 0);
}

TEST(FontLoad, ADamagedFontIsRefusedWithItsReason) {
  const Bytes good = InstalledFontBytes();
  ASSERT_GT(good.size(), 3'000'000u);
  const auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + size); };
  const auto scribbled = [&](const char* tag, std::uint32_t seed) {
    Bytes bytes = good;
    Scribble(bytes, TableOf(good, tag), seed);
    return bytes;
  };
  const auto zeroed = [&](Place place) {
    Bytes bytes = good;
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(place.offset), place.length, 0);
    return bytes;
  };
  const Place glyf = TableOf(good, "glyf");
  Bytes scribbledDirectory = good;
  Scribble(scribbledDirectory, {12, 16 * 18}, 3);
  // Random bytes over the first outlines, the missing-character glyph's first.
  Bytes firstOutlines = good;
  Scribble(firstOutlines, {glyf.offset, 4096}, 7);
  const struct {
    const char* what;
    Bytes bytes;
  } rows[] = {
      {"empty", {}},
      {"cut to 11 bytes", cut(11)},
      {"cut inside the table directory", cut(100)},
      {"cut to 3,000,000 bytes", cut(3'000'000)},
      {"cut inside the glyph index", cut(TableOf(good, "loca").offset + 100)},
      {"zeroed file header", zeroed({0, 12})},
      {"zeroed table directory", zeroed({12, 16 * 18})},
      {"random bytes over the table directory", scribbledDirectory},
      {"zeroed font header", zeroed(TableOf(good, "head"))},
      {"random bytes over the font header", scribbled("head", 1)},
      {"random bytes over the horizontal header", scribbled("hhea", 2)},
      {"random bytes over the glyph count", scribbled("maxp", 4)},
      {"random bytes over the glyph index", scribbled("loca", 5)},
      {"random bytes over the character map", scribbled("cmap", 6)},
      {"random bytes over the first outlines", firstOutlines},
  };
  for (const auto& row : rows) {
    std::string error;
    EXPECT_EQ(LoadBytes(row.bytes, error), nullptr) << row.what;
    EXPECT_FALSE(error.empty()) << row.what;
  }
}

// Outlines are checked as they are first drawn: a font whose outlines are all damaged but for
// the missing-character glyph loads, and draws every character as one it does not have.
TEST(FontLoad, DamagedOutlinesDrawAsMissingCharacters) {
  Bytes bytes = InstalledFontBytes();
  const Place glyf = TableOf(bytes, "glyf");
  // The end of glyph 0: the second entry of the index, 32-bit or a 16-bit count of halves.
  const std::size_t loca = TableOf(bytes, "loca").offset;
  const bool longIndex = bytes[TableOf(bytes, "head").offset + 51] == 1;
  const std::size_t firstGlyphEnd = longIndex
                                        ? test::BigEndian32(bytes, loca + 4)
                                        : 2 * (std::size_t{bytes[loca + 2]} << 8 | bytes[loca + 3]);
  Scribble(bytes, {glyf.offset + firstGlyphEnd, glyf.length - firstGlyphEnd}, 8);
  std::string error;
  const auto font = LoadBytes(std::move(bytes), error);
  ASSERT_NE(font, nullptr) << error;
  PixelImage image(400, 40, 0xFFFFFF);
  for (const double em : {12.0, 24.0, 32.0})
    font->Draw(image, 0, 0, kWindowText, em, PixelImage::ToPixel(0x000000), true);
  // The blank has no outline to damage.
  for (const char32_t c : DecodeUtf8(kWindowText)) EXPECT_EQ(font->HasGlyph(c), c == U' ');
}

}  // namespace
}  // namespace kansu
