// The remembered zoom never holds the window up: locks, pipes, links, folders and huge files
// where the settings file should be, and a settings folder nobody may write to, every one of
// them the test's own in its own folder. The window starts, takes every zoom step and goes on
// answering; what can be saved is, and what cannot is said once on standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <optional>

#include "OwnSettings.h"
#include "RunningForm.h"
#include "platform/qt/ZoomSetting.h"

namespace kansu {
namespace {

using test::CapturedErrors;
using test::OwnSettings;
using test::RunningForm;

constexpr const char* kNote = "kansu: the zoom is not remembered";

// A lock file as Qt's QLockFile writes it: the process, the program, the machine.
void WriteLock(const OwnSettings& settings, long pid, const char* program) {
  QFile lock(settings.File() + ".lock");
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QString("%1\n%2\n%3\n").arg(pid).arg(program, QSysInfo::machineHostName()).toUtf8());
}

TEST(Settings, NeitherLocksNorPipesNorHugeFilesHoldTheWindowUp) {
  const struct {
    const char* what;
    std::function<void(const OwnSettings&)> make;
    int atStart;               // the zoom the window starts at
    std::optional<int> saved;  // what the file holds after two steps up; none: not saved
  } rows[] = {
      {"a lock that is a folder",
       [](const OwnSettings& s) {
         s.Remember(100);
         ASSERT_TRUE(QDir().mkpath(s.File() + ".lock"));
       },
       100, 150},
      {"a stale lock in a read-only folder",
       [](const OwnSettings& s) {
         s.Remember(125);
         WriteLock(s, 999999999, "kansu");
         ASSERT_TRUE(QFile::setPermissions(s.Folder(), QFile::ReadOwner | QFile::ExeOwner));
       },
       125,
       // The superuser writes into a read-only folder all the same.
       std::nullopt},
      {"a live lock of another program",
       [](const OwnSettings& s) {
         s.Remember(100);
         WriteLock(s, getppid(), "systemd");
       },
       100, 150},
      {"a settings folder that is a file",
       [](const OwnSettings& s) {
         QFile file(s.Folder());
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       },
       100, std::nullopt},
      {"a named pipe",
       [](const OwnSettings& s) {
         ASSERT_TRUE(QDir().mkpath(s.Folder()));
         ASSERT_EQ(mkfifo(QFile::encodeName(s.File()).constData(), 0600), 0);
       },
       100, std::nullopt},
      // What a device would be, as the program sees it: a link to something that is not a
      // regular file. The pipe is the test's own, so that a broken guard replaces only that.
      {"a link to a named pipe",
       [](const OwnSettings& s) {
         ASSERT_TRUE(QDir().mkpath(s.Folder()));
         const QString pipe = s.Folder() + "/elsewhere";
         ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
         ASSERT_TRUE(QFile::link(pipe, s.File()));
       },
       100, std::nullopt},
      {"a folder", [](const OwnSettings& s) { ASSERT_TRUE(QDir().mkpath(s.File())); }, 100,
       std::nullopt},
      {"a 34 MB file",
       [](const OwnSettings& s) {
         s.Remember(125);
         QFile file(s.File());
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_TRUE(file.resize(34 * 1024 * 1024));
       },
       100, 150},
      {"a sound file", [](const OwnSettings& s) { s.Remember(125); }, 125, 150},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    OwnSettings settings;
    row.make(settings);
    const bool readOnly = QString(row.what).contains("read-only");
    const bool writable = access(QFile::encodeName(settings.Folder()).constData(), W_OK) == 0;
    const std::optional<int> saved = readOnly && writable ? std::optional<int>(150) : row.saved;
    CapturedErrors errors;
    {
      RunningForm running;
      EXPECT_EQ(running.View().Zoom().Percent(), row.atStart);
      for (int i = 0; i < 2; ++i) {
        QTest::keyClick(&running.View().Widget(), Qt::Key_Plus, Qt::ControlModifier);
      }
      // The 1920 × 1080 screen takes the window with its table and graph up to 150 %.
      EXPECT_EQ(running.View().Zoom().Percent(), 150);
      EXPECT_EQ(running.View().Widget().Zoom(), 1.5);
      // The window goes on answering. (終了 is clicked in the run on an X server, where the
      // program ends; here it would end the tests' own event loops.)
      running.Click(running.Form().susumu());
      EXPECT_EQ(running.Form().Text1().Text(), " 0.5");
    }
    const std::optional<int> held = ZoomSetting(settings.File()).Read();
    if (saved) {
      EXPECT_EQ(held, saved);
      EXPECT_FALSE(errors.Text().contains(kNote)) << errors.Text().toStdString();
    } else {
      EXPECT_NE(held, std::optional<int>(150));
      EXPECT_EQ(errors.Text().count(kNote), 1) << errors.Text().toStdString();
    }
  }
  // Nothing replaced what is not a regular file.
  OwnSettings settings;
  ASSERT_TRUE(QDir().mkpath(settings.Folder()));
  ASSERT_EQ(mkfifo(QFile::encodeName(settings.File()).constData(), 0600), 0);
  {
    CapturedErrors quiet;
    RunningForm running;
    QTest::keyClick(&running.View().Widget(), Qt::Key_Plus, Qt::ControlModifier);
  }
  struct stat status {};
  ASSERT_EQ(stat(QFile::encodeName(settings.File()).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

}  // namespace
}  // namespace kansu
