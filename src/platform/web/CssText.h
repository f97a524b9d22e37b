#pragma once

#include <cstdio>
#include <string>

#include "board/Colour.h"

// Values as the page's CSS writes them; shared by the page's elements (WebLook) and the style
// sheet the build writes from the look table (LookSheet), so that both write a colour alike.
namespace kansu {

// #rrggbb.
inline std::string Css(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

// Whole CSS pixels.
inline std::string CssPixels(int pixels) { return std::to_string(pixels) + "px"; }

}  // namespace kansu
