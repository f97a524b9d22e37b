// Linked into a bench-only build of a program: ends the process as soon as its first window
// has been shown and painted, so that the time from exec to the end of the process is the time
// from exec to the first shown window. Nothing in the program itself changes.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWindow>
#include <cstdlib>

namespace {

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
            this, [] { std::_Exit(0); }, Qt::QueuedConnection);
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
