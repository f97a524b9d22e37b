#include "app/FontFile.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <memory>

namespace kansu {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The file of the installed font of exactly this family, or "" when there is none (fontconfig
// always answers with some font, so the family of its answer is checked).
std::string FileOfFamily(const char* family) {
  Pattern wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
  if (!match || result != FcResultMatch) return {};

  bool sameFamily = false;
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) {
      sameFamily = true;
    }
  }
  FcChar8* file = nullptr;
  if (!sameFamily || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return {};
  }
  return reinterpret_cast<const char*>(file);
}

}  // namespace

bool FindJapaneseFont(FontFile& font, std::string& error) {
  if (!FcInit()) {
    error = "fontconfig could not be initialised";
    return false;
  }
  for (const char* family : {"IPAPGothic", "IPAGothic", "IPAexGothic"}) {
    const std::string path = FileOfFamily(family);
    if (path.empty()) continue;
    // Read in one go: the font is several megabytes.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size <= 0) continue;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) continue;
    font.path = path;
    font.bytes = std::move(bytes);
    return true;
  }
  error = std::string("the Japanese font IPAPGothic is not installed (Debian package ") +
          kFontPackage + ")";
  return false;
}

}  // namespace kansu
