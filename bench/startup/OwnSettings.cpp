// Linked into the bench build of the program: its settings (the remembered zoom) are read from
// a folder of the build that nothing writes to, never from the user's own, so that every run
// starts the window at 100 % whatever zoom the user last chose.
#include <QCoreApplication>

namespace {

// Runs inside the application object's constructor, before any setting is read: the program
// finds its settings under XDG_CONFIG_HOME.
void UseTheBuildsOwnSettings() { qputenv("XDG_CONFIG_HOME", KANSU_STARTUP_SETTINGS); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(UseTheBuildsOwnSettings)
