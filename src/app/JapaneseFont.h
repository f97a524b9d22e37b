#pragma once

#include <memory>
#include <string>

#include "board/Font.h"
#include "board/FontBytes.h"

namespace kansu {

// The font the picture boxes print with: the Japanese font found (FindJapaneseFont) and
// loaded. Null, with the reason in `error`, when there is none or it cannot be used; the
// reason names the file when one was found. `bytes`, when given, receives the file's bytes as
// well (the page hands them to the browser too).
std::shared_ptr<const Font> LoadJapaneseFont(std::string& error, FontBytes* bytes = nullptr);

}  // namespace kansu
