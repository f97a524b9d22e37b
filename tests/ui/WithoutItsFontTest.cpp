// The program itself, started headless with a font configuration of the test's own, in which
// the Japanese font is missing or damaged: it must say so and end, not wait on a message box
// that nobody can see.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "FontDamage.h"

namespace kansu {
namespace {

TEST(WithoutItsFont, TheProgramSaysWhatIsWrongAndEndsWithCode1) {
  test::Bytes damaged = test::InstalledFontBytes();
  test::Scribble(damaged, test::TableOf(damaged, "loca"), 5);
  const struct {
    const char* what;
    const test::Bytes* font;  // the only font file there is, or none
    const char* message;
  } rows[] = {
      {"no Japanese font", nullptr, "the Japanese font IPAPGothic is not installed"},
      {"a damaged copy of it", &damaged, "ipagp.ttf: the font's glyph index is damaged"},
  };
  for (const auto& row : rows) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir here(folder.path());
    ASSERT_TRUE(here.mkpath("fonts"));
    if (row.font) {
      QFile file(here.filePath("fonts/ipagp.ttf"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(reinterpret_cast<const char*>(row.font->data()),
                 static_cast<qint64>(row.font->size()));
    }
    QFile config(here.filePath("fonts.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QString("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                         "<cachedir>%2</cachedir></fontconfig>\n")
                     .arg(here.filePath("fonts"), here.filePath("cache"))
                     .toUtf8());
    config.close();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("FONTCONFIG_FILE", config.fileName());
    program.setProcessEnvironment(environment);
    program.start(KANSU_PROGRAM);
    ASSERT_TRUE(program.waitForFinished(60000)) << row.what << ": it did not end";
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << row.what << errors;
    EXPECT_EQ(program.exitCode(), 1) << row.what << errors;
    EXPECT_NE(errors.find(std::string("kansu: ")), std::string::npos) << row.what << errors;
    EXPECT_NE(errors.find(row.message), std::string::npos) << row.what << errors;
  }
}

}  // namespace
}  // namespace kansu
