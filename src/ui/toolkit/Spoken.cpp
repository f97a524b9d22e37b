/*
 * Makes the spoken text for a caption, without its spaces, and for a key.
 */
#include "ui/toolkit/Spoken.h"

namespace kansu {

std::string SpokenCaption(std::string_view caption) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  std::string spoken;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == ' ') continue;
    if (caption.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
      // In UTF-8 this space is three bytes: two are skipped here, the third by ++i.
      i += kIdeographicSpace.size() - 1;
      continue;
    }
    spoken += caption[i];
  }
  return spoken;
}

std::string KeyText(char key) { return std::string("Alt+") + key; }

}  // namespace kansu
