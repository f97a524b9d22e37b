// Linked into a bench-only build of a program: ends the process as soon as its first window
// has been shown and painted, so that the time from exec to the end of the process is the time
// from exec to the first shown window. Nothing in the program itself changes.
//
// With KANSU_STARTUP_SMAPS set to a file name, the process's /proc/self/smaps at that moment
// is copied there first: where each mapping's resident memory goes, at the peak the start-up
// benchmark reports.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWindow>
#include <cstdlib>

namespace {

// Copied with a buffer on the stack: nothing is allocated that the figures would then hold.
void CopySmaps() {
  const char* to = std::getenv("KANSU_STARTUP_SMAPS");
  if (!to || !*to) return;
  const int in = open("/proc/self/smaps", O_RDONLY | O_CLOEXEC);
  const int out = open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  char buffer[16384];
  for (ssize_t got; in >= 0 && out >= 0 && (got = read(in, buffer, sizeof buffer)) > 0;) {
    if (write(out, buffer, static_cast<std::size_t>(got)) != got) break;
  }
  if (in >= 0) close(in);
  if (out >= 0) close(out);
}

class FirstShowWatcher : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window && window->isExposed()) {
        seen_ = true;
        // Queued, so it runs once this expose has been handled: a widget window paints and
        // flushes its backing store while it handles the expose. No teardown is timed.
        QMetaObject::invokeMethod(
            this,
            [] {
              CopySmaps();
              std::_Exit(0);
            },
            Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  bool seen_ = false;
};

// Runs inside the application object's constructor, before main() goes on.
void WatchForTheFirstShow() {
  QCoreApplication::instance()->installEventFilter(new FirstShowWatcher);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForTheFirstShow)
