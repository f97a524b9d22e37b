/*
 * Chains finding the font file and building a font from its bytes, stopping at the first step that
 * fails.
 */
#include "app/JapaneseFont.h"

#include "app/FontFile.h"

namespace kansu {

std::shared_ptr<const Font> LoadJapaneseFont(std::string& error, FontBytes* bytes) {
  FontFile file;
  if (!FindJapaneseFont(file, error)) return nullptr;
  // Copied before the move below gives the bytes away.
  if (bytes) *bytes = file.bytes;
  std::shared_ptr<const Font> font = Font::Load(std::move(file.bytes), &error);
  if (!font) error = file.path + ": " + error;
  return font;
}

}  // namespace kansu
