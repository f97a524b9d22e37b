#pragma once

#include <string>

#include "board/FontBytes.h"

namespace kansu {

// The Japanese font the picture boxes print with, found through fontconfig.
struct FontFile {
  std::string path;
  FontBytes bytes;
};

// The Debian package that provides the font, for the message when it is missing.
inline constexpr const char* kFontPackage = "fonts-ipafont-gothic";

// Finds IPAPGothic (the stand-in for "ＭＳ Ｐゴシック"), or failing that IPAGothic or
// IPAexGothic, and reads the file. False, with the reason in `error`, when none is installed
// or the file cannot be read.
bool FindJapaneseFont(FontFile& font, std::string& error);

}  // namespace kansu
