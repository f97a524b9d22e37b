// Linked into the bench build of the program: its settings (the remembered zoom) are read from
// a folder of the build that nothing writes to, never from the user's own, so that every run
// starts the window at 100 % whatever zoom the user last chose.
#include <QCoreApplication>
#include <QSettings>

namespace {

// Runs inside the application object's constructor, before any setting is read.
void UseTheBuildsOwnSettings() {
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
      QSettings::setPath(format, scope, QStringLiteral(KANSU_STARTUP_SETTINGS));
    }
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(UseTheBuildsOwnSettings)
