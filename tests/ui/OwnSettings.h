#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kansu::test {

// For as long as it lives, the application is named as the program names itself and keeps its
// settings in a folder of the test's own (XDG_CONFIG_HOME): the windows started meanwhile read
// and write the zoom there, never in the user's settings.
class OwnSettings {
 public:
  OwnSettings();
  ~OwnSettings();
  OwnSettings(const OwnSettings&) = delete;
  OwnSettings& operator=(const OwnSettings&) = delete;

  // ~/.config/kansu and the file in it, as the program sees them.
  QString Folder() const;
  QString File() const;
  // Writes the file as the program would, with the zoom `percent`.
  void Remember(int percent) const;

 private:
  QTemporaryDir home_;
  QByteArray before_;
  bool hadBefore_;
};

// Everything written to standard error while it lives.
class CapturedErrors {
 public:
  CapturedErrors();
  ~CapturedErrors();
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;
  QString Text() const;

 private:
  QTemporaryDir folder_;
  int saved_ = -1;
};

}  // namespace kansu::test
