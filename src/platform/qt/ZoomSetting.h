#pragma once

#include <QString>
#include <optional>

namespace kansu {

// The remembered zoom, in one small file in the form QSettings writes ("[window]" then
// "zoom=125"): ~/.config/<organisation>/<application>.conf, under XDG_CONFIG_HOME when that is
// set. Nothing here ever waits: the file is read only when it is a regular file of a few
// kilobytes (a pipe, a device, a folder or anything larger is as if there were none), and it
// is written whole into a new file that then takes the old one's name, so that no lock is
// taken and a reader always finds either the old file or the new one. A zoom that cannot be
// saved is given up, said once on standard error.
class ZoomSetting {
 public:
  // The file of the running application; none (nothing read or written) where the
  // application names no organisation, as in the benchmarks.
  static ZoomSetting OfApplication();
  explicit ZoomSetting(QString path) : path_(std::move(path)) {}

  const QString& Path() const { return path_; }
  // The zoom in percent, or nothing when the file is absent, unreadable or holds none.
  std::optional<int> Read() const;
  void Write(int percent);

  // The largest file that is read, in bytes; the program writes some twenty.
  static constexpr long long kLargestFile = 64 * 1024;

 private:
  QString path_;
  bool complained_ = false;
};

}  // namespace kansu
