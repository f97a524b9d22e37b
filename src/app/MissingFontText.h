#pragma once

#include <string>

namespace kansu {

// The message box for a missing or unusable Japanese font, whose own text may not be showable:
// its English first; then its Japanese, in Japanese script where some installed font shows
// it (`japaneseShown`), else in the Latin alphabet, which every font shows.
struct MissingFontText {
  std::string title;
  std::string text;
};
MissingFontText MissingFontMessage(const std::string& error, bool japaneseShown);

}  // namespace kansu
