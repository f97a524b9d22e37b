// The Japanese font in the browser: the build embeds the font file in the program at the same
// path it has on the machine that built it, so it is read like any file here.
#include "app/FontFile.h"

#include <fstream>

namespace kansu {

bool FindJapaneseFont(FontFile& font, std::string& error) {
  for (const char* path : {KANSU_FONT_PATH}) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size <= 0) continue;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) continue;
    font.path = path;
    font.bytes = FontBytes::FromVector(std::move(bytes));
    return true;
  }
  error = std::string("the Japanese font IPAPGothic is not in the program (Debian package ") +
          kFontPackage + ")";
  return false;
}

}  // namespace kansu
