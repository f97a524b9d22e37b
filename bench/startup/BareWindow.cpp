// The yardstick for the program's start-up: the least a Qt 6 Widgets program can show, one
// window with one Japanese label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel label(QString::fromUtf8("関数の利用"));
  label.show();
  return application.exec();
}
