/*
 * Turns any string of bytes into a sequence of drawing calls on a surface. RunSurfaceScript()
 * takes one byte to choose a command, and Reader makes the command's arguments from the bytes
 * after it, mostly ordinary values with some extreme ones among them. All reads share one
 * position, so changing how many bytes an argument takes shifts the meaning of everything behind
 * it in a script.
 */
#include "SurfaceScript.h"

#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace kansu::test {

namespace {

class Reader {
 public:
  Reader(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  bool AtEnd() const { return at_ >= size_; }
  // Past the end a read gives 0, so a command cut short still gets all its arguments and the loop
  // then stops at AtEnd().
  std::uint8_t Byte() { return at_ < size_ ? bytes_[at_++] : 0; }

  // A logical coordinate: mostly whole pixels around a small surface, so that shapes recur
  // and are drawn over each other; else a fraction (halves among them); else far off.
  double Coordinate() {
    const std::uint8_t kind = Byte();
    if (kind < 160) return kind - 20.0;
    // From -10 to just under 73 in steps of 1/64: a kind of 165 followed by 32 gives 5 - 10 + 0.5
    // = -4.5.
    if (kind < 240) return (kind - 160) - 10 + Byte() / 64.0;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr std::array<double, 16> kWild = {
        std::numeric_limits<double>::quiet_NaN(), kInfinity, -kInfinity, 1e300, -1e300, 1e9,
        -1e9, 32767.5, -32768.5, 1 << 24, -(1 << 24), 2.5, -0.5, 1e-300, 4e6, -4e6};
    // The kinds left are 240 to 255, one for each of the 16 entries; the table and the limit above
    // must change together.
    return kWild[kind - 240];
  }

  Colour AnyColour() {
    // Mostly the program's own colours, so that borders and fills meet.
    constexpr std::array<Colour, 8> kColours = {0x000000, 0x008000, 0x008080, 0xC0C0C0,
                                                0xFF0000, 0x00FFFF, 0xFFFFFF, 0xC0FFFF};
    const std::uint8_t which = Byte();
    if (which < 224) return kColours[which % kColours.size()];
    return static_cast<Colour>(Byte()) << 16 | static_cast<Colour>(Byte()) << 8 | Byte();
  }

  std::string Text() {
    constexpr std::array<std::string_view, 10> kTexts = {
        "関数の利用", " 15", "(cm  )", "2", "Ｐ", "χcm", " .5 ", "0", " 27.5 ", "ＡＢＣＤ"};
    const std::uint8_t which = Byte();
    if (which < 200) return std::string(kTexts[which % kTexts.size()]);
    std::string raw;
    // None to 11 raw bytes, which need not form valid UTF-8.
    for (int length = Byte() % 12; length > 0; --length) raw.push_back(static_cast<char>(Byte()));
    return raw;
  }

  double Points() {
    const std::uint8_t kind = Byte();
    // Sizes from 4 to 43.75 in quarter points.
    if (kind < 200) return 4 + kind % 40 + (Byte() % 4) * 0.25;
    constexpr std::array<double, 8> kWild = {0, -5, 1e9, 0.01, 9, 14.25, 3000, 12};
    return kWild[kind % kWild.size()];
  }

  double Scale() {
    constexpr std::array<double, 12> kScales = {0.5, 0.75, 0.94, 1,    1.14, 1.25,
                                                1.5, 2,    2.28, 3,    4,    0.544};
    const std::uint8_t which = Byte();
    if (which < 240) return kScales[which % kScales.size()];
    return (which - 240) * 0.37;  // beyond the range too: the surface holds it within
  }

 private:
  const std::uint8_t* bytes_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A fill seed is a whole pixel; far-off coordinates are held where an int can take them.
int Seed(double coordinate) {
  // Only NaN differs from itself. It would pass both limits below, and converting it to int is
  // undefined; the infinities are caught by those limits.
  if (!(coordinate == coordinate)) return 0;
  if (coordinate > 1e6) return 1000000;
  if (coordinate < -1e6) return -1000000;
  return static_cast<int>(coordinate);
}

}  // namespace

void RunSurfaceScript(Surface& surface, const std::uint8_t* bytes, std::size_t size,
                      const std::shared_ptr<const Font>& font, ScriptOptions options) {
  surface.SetFont(font);
  Reader in(bytes, size);
  while (!in.AtEnd()) {
    // The remainder makes every byte a valid command, and each pass takes at least this one byte,
    // so the loop ends.
    switch (in.Byte() % 18) {
      case 0: surface.Cls(); break;
      case 1: {
        // Coordinates are read into variables first because the order in which call arguments are
        // evaluated is not fixed; read inside the call, the same bytes could give another line
        // under another compiler.
        const double x1 = in.Coordinate(), y1 = in.Coordinate();
        const double x2 = in.Coordinate(), y2 = in.Coordinate();
        surface.Line(x1, y1, x2, y2);
        break;
      }
      case 2: {
        const double x1 = in.Coordinate(), y1 = in.Coordinate();
        const double x2 = in.Coordinate(), y2 = in.Coordinate();
        surface.Line(x1, y1, x2, y2, in.AnyColour());
        break;
      }
      case 3: {
        const double x1 = in.Coordinate(), y1 = in.Coordinate();
        const double dx = in.Coordinate(), dy = in.Coordinate();
        surface.LineStep(x1, y1, dx, dy);
        break;
      }
      case 4: {
        const double x2 = in.Coordinate(), y2 = in.Coordinate();
        surface.LineTo(x2, y2);
        break;
      }
      case 5: {
        const double x = in.Coordinate(), y = in.Coordinate(), radius = in.Coordinate();
        // A byte gives -1 to about 6.97 in steps of 1/32, and the end may come before the start.
        const float start = static_cast<float>(in.Byte() / 32.0 - 1);
        const float end = static_cast<float>(in.Byte() / 32.0 - 1);
        surface.Circle(x, y, radius, start, end);
        break;
      }
      case 6: surface.Print(in.Text()); break;
      case 7: surface.PrintNumber(in.Coordinate() / 4); break;
      case 8: {
        const int x = Seed(in.Coordinate()), y = Seed(in.Coordinate());
        surface.FloodFill(x, y, in.AnyColour());
        break;
      }
      case 9: surface.SetForeColor(in.AnyColour()); break;
      case 10: surface.SetFillColor(in.AnyColour()); break;
      case 11:
        surface.SetFillStyle(in.Byte() % 2 == 0 ? FillStyle::Solid : FillStyle::Transparent);
        break;
      case 12: surface.SetDrawWidth(1 + in.Byte() % 16); break;
      case 13: surface.SetFontSize(in.Points()); break;
      case 14: surface.SetFontBold(in.Byte() % 2 == 1); break;
      case 15: surface.SetCurrentX(in.Coordinate()); break;
      case 16: surface.SetCurrentY(in.Coordinate()); break;
      case 17: {
        const std::uint8_t what = in.Byte();
        // With scale changes off, an odd byte draws nothing and no scale byte is read, so the next
        // byte is taken as a command and the same script goes on differently.
        if (what % 2 == 0) {
          surface.SetBackColor(in.AnyColour());
        } else if (options.scaleChanges) {
          surface.SetScale(in.Scale());
        }
        break;
      }
    }
  }
}

}  // namespace kansu::test
