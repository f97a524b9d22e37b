// Writes the look of the toolkit (toolkit/Look.h) as CSS custom properties, for the page's
// style sheet: MakePage.py puts the file written here into shell.html's style element, whose
// rules draw the page, the buttons, the fields and the focus rings with them (the program draws
// the board's mark and the picture boxes' borders itself), and takes the page's theme colours
// from it. Run at build time (under Node.js, with the host's files): LookSheet <file to write>.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Look.h"
#include "platform/web/CssText.h"

namespace {

using kansu::Colour;
using kansu::Css;
using kansu::CssPixels;
namespace look = kansu::look;

// A colour seen through, `percent` opaque.
std::string Rgba(Colour colour, int percent) {
  char text[40];
  std::snprintf(text, sizeof text, "rgba(%d, %d, %d, %d.%02d)", kansu::RedOf(colour),
                kansu::GreenOf(colour), kansu::BlueOf(colour), percent / 100, percent % 100);
  return text;
}

// The small field's face and frame as an image that fills it: CSS cannot round a frame drawn
// inside a border that must stay square. The stroke is centred on the image's edge, so half of
// it shows.
std::string FieldFrameImage() {
  const auto escaped = [](Colour colour) { return "%23" + Css(colour).substr(1); };
  return "url(\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg'%3E"
         "%3Crect width='100%25' height='100%25' rx='" +
         std::to_string(look::kTextFieldCorner) + "' fill='" + escaped(look::kFieldFace) +
         "' stroke='" + escaped(look::kTextFieldFrame) + "' stroke-width='" +
         std::to_string(2 * look::kTextFieldFrameWidth) + "'/%3E%3C/svg%3E\")";
}

std::string Sheet() {
  const std::vector<std::pair<const char*, std::string>> properties = {
      {"--focus-ring", Css(look::kFocusRing)},
      {"--focus-ring-on-dark", Css(look::kFocusRingOnDark)},
      {"--focus-ring-width", CssPixels(look::kFocusRingWidth)},
      {"--focus-ring-gap", CssPixels(look::kFocusRingGap)},
      {"--button-text", Css(look::kButtonText)},
      {"--button-border", Css(look::kButtonBorder)},
      {"--button-border-width", CssPixels(look::kButtonBorderWidth)},
      {"--button-pressed-border-width", CssPixels(look::kButtonPressedBorderWidth)},
      {"--button-disabled-text", Css(look::kButtonDisabledText)},
      {"--check-box-size", CssPixels(look::kCheckBoxSize)},
      {"--check-box-inset", CssPixels(look::kCheckBoxInset)},
      {"--check-box-gap", CssPixels(look::kCheckBoxGap)},
      {"--field-padding",
       CssPixels(look::kTextFieldPaddingY) + " " + CssPixels(look::kTextFieldPaddingX)},
      {"--field-frame-image", FieldFrameImage()},
      {"--page-back", Css(look::kPageBack)},
      {"--page-theme", Css(look::kPageTheme)},
      {"--notice-text", Css(look::kNoticeText)},
      {"--loading-bar", Css(look::kLoadingBar)},
      {"--loading-bar-track", Css(look::kLoadingBarTrack)},
      {"--failed-back", Css(look::kFailedBack)},
      {"--failed-detail", Css(look::kFailedDetail)},
      {"--ended-veil", Rgba(look::kEndedVeil, look::kEndedVeilOpacityPercent)},
      {"--window-font-size", CssPixels(look::kWindowFontSize)},
      {"--notice-font-size", CssPixels(look::kNoticeFontSize)},
      {"--notice-detail-font-size", CssPixels(look::kNoticeDetailFontSize)},
      {"--loading-bar-height", CssPixels(look::kLoadingBarHeight)},
      {"--loading-bar-frame-width", CssPixels(look::kLoadingBarFrameWidth)},
      {"--ended-font-size", CssPixels(look::kEndedFontSize)},
      {"--ended-button-padding",
       CssPixels(look::kEndedButtonPaddingY) + " " + CssPixels(look::kEndedButtonPaddingX)},
      {"--menu-text", Css(look::kMenuText)},
      {"--menu-face", Css(look::kMenuFace)},
      {"--menu-frame", Css(look::kMenuFrame)},
      {"--menu-key", Css(look::kMenuKey)},
      {"--menu-focused-text", Css(look::kMenuFocusedText)},
      {"--menu-focused-key", Css(look::kMenuFocusedKey)},
      {"--menu-shadow", Rgba(look::kMenuShadow, look::kMenuShadowPercent)},
      {"--note-face", Css(look::kNoteFace)},
      {"--note-frame", Css(look::kNoteFrame)},
      {"--note-shadow", Rgba(look::kMenuShadow, look::kNoteShadowPercent)},
      {"--paper", Css(look::kPaper)},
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
