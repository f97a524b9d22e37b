#include "app/DisplayCheck.h"

#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <string>

namespace kansu {

const char* const kNoDisplayMessage =
    "kansu: 画面（グラフィカルなディスプレイ）が見つからないので、ウィンドウを開けません。\n"
    "  デスクトップにログインして、メニューの「教育」→「関数の利用」から起動するか、\n"
    "  デスクトップの端末で kansu と打ってください（ssh で入ったときは ssh -X を使います）。\n"
    "kansu: no graphical display was found, so the window cannot be opened.\n"
    "  Log in to a desktop session and start it from the menu (Education → 関数の利用),\n"
    "  or type kansu in a terminal on the desktop (over ssh, connect with ssh -X).\n";

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// A Wayland compositor: the socket WAYLAND_DISPLAY names, or the default one, in the runtime
// folder.
bool WaylandThere() {
  if (Set("WAYLAND_DISPLAY")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && access((std::string(runtime) + "/wayland-0").c_str(), F_OK) == 0;
}

bool PlatformAvailable(const QByteArray& platform) {
  const QByteArray name = platform.split(':').first().trimmed();
  if (name == "xcb") return Set("DISPLAY");
  if (name.startsWith("wayland")) return WaylandThere();
  return !name.isEmpty();
}

// The platform Qt is told to use: the `-platform` argument wins over QT_QPA_PLATFORM.
QByteArray AskedPlatform(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if ((std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) &&
        i + 1 < argc) {
      return argv[i + 1];
    }
  }
  return qgetenv("QT_QPA_PLATFORM");
}

QtMessageHandler earlier = nullptr;

void EndWithoutPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && text.contains("platform plugin")) {
    std::fputs(kNoDisplayMessage, stderr);
    std::fflush(stderr);
    // At once: the half-made application object is not to be taken down.
    _exit(1);
  }
  if (earlier) earlier(type, context, text);
}

}  // namespace

bool DisplayAvailable(int argc, char** argv) {
  const QByteArray asked = AskedPlatform(argc, argv);
  if (asked.trimmed().isEmpty()) return Set("DISPLAY") || WaylandThere();
  // Qt tries the platforms of a list in turn.
  for (const QByteArray& platform : asked.split(';')) {
    if (PlatformAvailable(platform)) return true;
  }
  return false;
}

void WatchPlatform() { earlier = qInstallMessageHandler(EndWithoutPlatform); }

void StopWatchingPlatform() { qInstallMessageHandler(earlier); }

}  // namespace kansu
