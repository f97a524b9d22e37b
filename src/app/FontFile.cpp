#include "app/FontFile.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "app/OutlinePages.h"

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

// The file mapped read-only: the pages the program's text needs are read in when it first
// draws them, the rest of the several megabytes stays on disk.
FontBytes MapFile(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return {};
  struct stat status {};
  void* mapping = MAP_FAILED;
  if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
    mapping = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                   descriptor, 0);
  }
  close(descriptor);
  if (mapping == MAP_FAILED) return {};
  const auto size = static_cast<std::size_t>(status.st_size);
  const auto* bytes = static_cast<const unsigned char*>(mapping);
  // Four pages a mapping: 16 KiB at most for each glyph drawn, for some 180 calls.
  SeparatePages(bytes, OutlineBytes(bytes, size), 4);
  std::shared_ptr<const void> owner(mapping,
                                    [size](const void* p) { munmap(const_cast<void*>(p), size); });
  return FontBytes(bytes, size, std::move(owner));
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
    FontBytes bytes = MapFile(path);
    if (bytes.empty()) continue;
    font.path = path;
    font.bytes = std::move(bytes);
    return true;
  }
  error = std::string("the Japanese font IPAPGothic is not installed (Debian package ") +
          kFontPackage + ")";
  return false;
}

}  // namespace kansu
