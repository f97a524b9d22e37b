// Writes the look of the toolkit (toolkit/Look.h) as CSS custom properties, for the page's
// style sheet: MakePage.py puts the file written here into shell.html's style element, whose
// rules draw the buttons and the focus rings with them (the program draws the board's mark and
// the picture boxes' borders itself). Run at build time
// (under Node.js, with the host's files): LookSheet <file to write>.
#include <cstdio>
#include <string>

#include "toolkit/Look.h"

namespace {

using kansu::Colour;

std::string Hex(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", kansu::RedOf(colour), kansu::GreenOf(colour),
                kansu::BlueOf(colour));
  return text;
}

// A colour seen through, `percent` opaque.
std::string Rgba(Colour colour, int percent) {
  char text[40];
  std::snprintf(text, sizeof text, "rgba(%d, %d, %d, %d.%02d)", kansu::RedOf(colour),
                kansu::GreenOf(colour), kansu::BlueOf(colour), percent / 100, percent % 100);
  return text;
}

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

std::string Sheet() {
  namespace look = kansu::look;
  const std::pair<const char*, std::string> properties[] = {
      {"--focus-ring", Hex(look::kFocusRing)},
      {"--focus-ring-on-dark", Hex(look::kFocusRingOnDark)},
      {"--focus-ring-width", Px(look::kFocusRingWidth)},
      {"--focus-ring-gap", Px(look::kFocusRingGap)},
      {"--button-text", Hex(look::kButtonText)},
      {"--button-border", Hex(look::kButtonBorder)},
      {"--button-border-width", Px(look::kButtonBorderWidth)},
      {"--button-pressed-border-width", Px(look::kButtonPressedBorderWidth)},
      {"--button-disabled-text", Hex(look::kButtonDisabledText)},
      {"--menu-text", Hex(look::kMenuText)},
      {"--menu-face", Hex(look::kMenuFace)},
      {"--menu-frame", Hex(look::kMenuFrame)},
      {"--menu-key", Hex(look::kMenuKey)},
      {"--menu-focused-text", Hex(look::kMenuFocusedText)},
      {"--menu-focused-key", Hex(look::kMenuFocusedKey)},
      {"--menu-shadow", Rgba(look::kMenuShadow, look::kMenuShadowPercent)},
      {"--note-face", Hex(look::kNoteFace)},
      {"--note-frame", Hex(look::kNoteFrame)},
      {"--note-shadow", Rgba(look::kMenuShadow, look::kNoteShadowPercent)},
      {"--paper", Hex(look::kPaper)},
  };
  std::string sheet = "  /* The toolkit's look (src/toolkit/Look.h), written when the page is built. */\n";
  sheet += "  :root {\n";
  for (const auto& [name, value] : properties) sheet += std::string("    ") + name + ": " + value + ";\n";
  sheet += "  }\n";
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: LookSheet <file to write>\n");
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "w");
  if (!file) {
    std::perror(argv[1]);
    return 1;
  }
  const std::string sheet = Sheet();
  const bool written = std::fwrite(sheet.data(), 1, sheet.size(), file) == sheet.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
