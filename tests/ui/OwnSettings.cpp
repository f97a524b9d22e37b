/*
 * Two guards for tests, each changing something process-wide in its constructor and putting it
 * back in its destructor. One points XDG_CONFIG_HOME at a temporary folder and names the
 * application; the other sends file descriptor 2 to a temporary file that can be read while the
 * guard lives.
 */
#include "OwnSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace kansu::test {

OwnSettings::OwnSettings()
    : before_(qgetenv("XDG_CONFIG_HOME")),
      hadBefore_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
  qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
  QCoreApplication::setOrganizationName("kansu");
  QCoreApplication::setApplicationName("kansu");
}

OwnSettings::~OwnSettings() {
  QCoreApplication::setOrganizationName(QString());
  QCoreApplication::setApplicationName(QString());
  if (hadBefore_) {
    qputenv("XDG_CONFIG_HOME", before_);
  } else {
    qunsetenv("XDG_CONFIG_HOME");
  }
  // A folder the test made read-only is emptied too.
  QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString OwnSettings::Folder() const { return QDir(home_.path()).filePath("kansu"); }
QString OwnSettings::File() const { return QDir(Folder()).filePath("kansu.conf"); }

// The constructor does not create the folder, so it is made here. An existing file is replaced
// whole; if it cannot be opened, nothing is written.
void OwnSettings::Remember(int percent) const {
  QDir().mkpath(Folder());
  QFile file(File());
  if (file.open(QIODevice::WriteOnly))
    file.write(QString("[window]\nzoom=%1\n").arg(percent).toUtf8());
}

CapturedErrors::CapturedErrors() {
  // Text still buffered from before belongs to the old stderr, so it goes out before the switch.
  std::fflush(stderr);
  const int into = open(QFile::encodeName(folder_.filePath("stderr")).constData(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (into < 0) return;
  saved_ = dup(STDERR_FILENO);
  dup2(into, STDERR_FILENO);
  // Descriptor 2 now keeps the file open by itself.
  close(into);
}

CapturedErrors::~CapturedErrors() {
  // Still -1 when the file could not be opened: nothing was redirected.
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

QString CapturedErrors::Text() const {
  std::fflush(stderr);
  QFile file(folder_.filePath("stderr"));
  return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

}  // namespace kansu::test
