// The Japanese font in the browser: the page fetches the build's cut-down font (or carries it,
// in the single file) and writes it into the program's file system before main runs. Under
// Node.js (the core's tests) the build machine's own font file is read instead.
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
  error = "the page did not hand the program its font";
  return false;
}

}  // namespace kansu
