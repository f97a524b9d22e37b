#pragma once

#include <memory>

#include "board/Font.h"

namespace kansu::test {

// The installed Japanese font, loaded once; the test fails if it is missing.
std::shared_ptr<const Font> JapaneseFont();

}  // namespace kansu::test
