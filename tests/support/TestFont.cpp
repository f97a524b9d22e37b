#include "TestFont.h"

#include <gtest/gtest.h>

#include <string>

#include "app/FontFile.h"

namespace kansu::test {

std::shared_ptr<const Font> JapaneseFont() {
  static const std::shared_ptr<const Font> font = [] {
    FontFile file;
    std::string error;
    if (!FindJapaneseFont(file, error)) {
      ADD_FAILURE() << error;
      return std::shared_ptr<const Font>();
    }
    auto loaded = Font::Load(std::move(file.bytes), &error);
    if (!loaded) ADD_FAILURE() << file.path << ": " << error;
    return loaded;
  }();
  return font;
}

}  // namespace kansu::test
