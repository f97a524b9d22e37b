#include "platform/qt/ZoomSetting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>
#include <string>

namespace kansu {

namespace {

constexpr const char* kSection = "[window]";
constexpr const char* kKey = "zoom";

// The file's bytes, or nothing unless it is a regular file of at most `largest` bytes. Opened
// without waiting (a pipe with no writer would otherwise hold the open for ever) and judged by
// what was opened, not by its name, which may change in between.
std::optional<std::string> ReadSmallRegularFile(const QString& path, long long largest) {
  const int descriptor =
      open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= largest) {
    std::string read(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t have = 0;
    while (have < read.size()) {
      const ssize_t got = ::read(descriptor, read.data() + have, read.size() - have);
      if (got <= 0) break;
      have += static_cast<std::size_t>(got);
    }
    read.resize(have);
    bytes = std::move(read);
  }
  close(descriptor);
  return bytes;
}

}  // namespace

ZoomSetting ZoomSetting::OfApplication() {
  const QString organisation = QCoreApplication::organizationName();
  if (organisation.isEmpty()) return ZoomSetting(QString());
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return ZoomSetting(
      QDir(folder).filePath(organisation + "/" + QCoreApplication::applicationName() + ".conf"));
}

std::optional<int> ZoomSetting::Read() const {
  if (path_.isEmpty()) return std::nullopt;
  const std::optional<std::string> bytes = ReadSmallRegularFile(path_, kLargestFile);
  if (!bytes) return std::nullopt;
  bool inSection = false;
  for (const QString& raw : QString::fromUtf8(*bytes).split('\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith('[')) {
      inSection = line == kSection;
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (!inSection || equals < 0 || line.left(equals).trimmed() != kKey) continue;
    bool number = false;
    const int percent = line.mid(equals + 1).trimmed().toInt(&number);
    if (number) return percent;
  }
  return std::nullopt;
}

void ZoomSetting::Write(int percent) {
  if (path_.isEmpty()) return;
  const auto giveUp = [this](const QString& why) {
    if (complained_) return;
    complained_ = true;
    std::fprintf(stderr, "kansu: the zoom is not remembered: %s: %s\n",
                 QFile::encodeName(path_).constData(), why.toLocal8Bit().constData());
  };
  // Only a regular file is replaced: a pipe or a device in its place is someone else's.
  struct stat status {};
  if (stat(QFile::encodeName(path_).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
    giveUp("not a regular file");
    return;
  }
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
    giveUp("its folder cannot be made");
    return;
  }
  QSaveFile file(path_);
  const QByteArray text = QString("%1\n%2=%3\n").arg(kSection, kKey).arg(percent).toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    giveUp(file.errorString());
  }
}

}  // namespace kansu
