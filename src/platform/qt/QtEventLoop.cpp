/*
 * Processes waiting events and timed pauses for a program that drives its own flow. End sets a
 * flag that nothing here clears, after which DoEvents and Pause return false at once.
 */
#include "platform/qt/QtEventLoop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace kansu {

bool QtEventLoop::DoEvents() {
  if (ending_) return false;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return !ending_;
}

bool QtEventLoop::Pause(std::int32_t milliseconds) {
  if (ending_) return false;
  if (milliseconds <= 0) return true;
  QEventLoop loop;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(milliseconds);
  // Ending the program quits every running event loop, this one too.
  loop.exec();
  // Read again, as a handler run meanwhile may have called End.
  return !ending_;
}

void QtEventLoop::End() {
  if (ending_) return;
  ending_ = true;
  QCoreApplication::exit(0);
}

}  // namespace kansu
