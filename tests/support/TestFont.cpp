/*
 * Loads the font on the first call and keeps the result, so a failure is reported once and later
 * callers get null.
 */
#include "TestFont.h"

#include <gtest/gtest.h>

#include <string>

#include "app/JapaneseFont.h"

namespace kansu::test {

std::shared_ptr<const Font> JapaneseFont() {
  static const std::shared_ptr<const Font> font = [] {
    std::string error;
    auto loaded = LoadJapaneseFont(error);
    if (!loaded) ADD_FAILURE() << error;
    return loaded;
  }();
  return font;
}

}  // namespace kansu::test
