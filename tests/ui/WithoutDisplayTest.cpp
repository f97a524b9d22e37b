// The program started where it cannot have a screen says so, in Japanese and English, and ends
// with code 1, instead of Qt's abort; and its box for a missing font reads without that font.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "app/MissingFontText.h"

namespace kansu {
namespace {

TEST(WithoutDisplay, TheProgramSaysItNeedsAGraphicalDisplayAndEndsWithCode1) {
  const struct {
    const char* what;
    std::initializer_list<std::pair<const char*, const char*>> set;
  } rows[] = {
      {"no display at all", {}},
      {"X11 asked for, without DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}}},
      {"Wayland asked for, with no compositor", {{"QT_QPA_PLATFORM", "wayland"}}},
      {"an X server that does not answer", {{"DISPLAY", ":97"}}},
  };
  QTemporaryDir runtime;  // a runtime folder with no Wayland socket in it
  for (const auto& row : rows) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(name);
    }
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    for (const auto& [name, value] : row.set) environment.insert(name, value);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(KANSU_PROGRAM);
    ASSERT_TRUE(program.waitForFinished(60000)) << row.what << ": it did not end";
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << row.what << errors;
    EXPECT_EQ(program.exitCode(), 1) << row.what << errors;
    EXPECT_NE(errors.find("画面（グラフィカルなディスプレイ）が見つからない"), std::string::npos)
        << row.what << errors;
    EXPECT_NE(errors.find("no graphical display was found"), std::string::npos) << row.what;
    EXPECT_NE(errors.find("desktop session"), std::string::npos) << row.what;
  }
}

TEST(WithoutDisplay, TheMissingFontBoxReadsInEnglishFirstAndWithoutTheJapaneseFont) {
  const std::string error = "the Japanese font IPAPGothic is not installed";
  const MissingFontText shown = MissingFontMessage(error, true);
  EXPECT_EQ(shown.text.rfind("The Japanese font cannot be used:\n" + error, 0), 0u);
  EXPECT_NE(shown.text.find("sudo apt-get install fonts-ipafont-gothic"), std::string::npos);
  EXPECT_NE(shown.text.find("日本語のフォントが使えません。"), std::string::npos);
  // With no font for Japanese at all, every letter of the box is one any font has.
  const MissingFontText latin = MissingFontMessage(error, false);
  EXPECT_EQ(latin.text.rfind("The Japanese font cannot be used:\n" + error, 0), 0u);
  EXPECT_NE(latin.text.find("Nihongo no fonto ga tsukaemasen."), std::string::npos);
  for (const std::string& part : {latin.title, latin.text}) {
    for (const char letter : part) EXPECT_LT(static_cast<unsigned char>(letter), 0x80) << part;
  }
}

}  // namespace
}  // namespace kansu
