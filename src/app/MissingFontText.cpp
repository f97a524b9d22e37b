/*
 * Joins fixed wording with the caller's reason and the package name; one flag picks both the
 * script of the Japanese half and the title.
 */
#include "app/MissingFontText.h"

#include "app/FontFile.h"

namespace kansu {

MissingFontText MissingFontMessage(const std::string& error, bool japaneseShown) {
  const std::string package = kFontPackage;
  // `error` goes in unchanged, on a line of its own.
  const std::string english = "The Japanese font cannot be used:\n" + error +
                              "\n\nInstall the Debian package " + package +
                              ":\n    sudo apt-get install " + package;
  const std::string japanese =
      japaneseShown
          ? "日本語のフォントが使えません。Debian のパッケージ " + package + " を入れてください。"
          : "Nihongo no fonto ga tsukaemasen. Debian no pakkeeji " + package + " o irete kudasai.";
  return {japaneseShown ? "関数の利用 (kansu)" : "kansu", english + "\n\n" + japanese};
}

}  // namespace kansu
