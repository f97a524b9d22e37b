// The board the window shows at one device pixel to its pixel is the board the page shows, pixel
// for pixel: both hold it, in a few lessons, to the digests in tests/support/board-pixels.sha256
// (tests/web/painted.test.mjs takes the same lessons). Each digest is of red, green and blue of
// every pixel of the box, its sunken border included, row by row, as its parts were repainted,
// with the windowed controls on it (their rectangles) painted black: those are the platform's own.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "RunningForm.h"
#include "WaitFor.h"
#include "ui/FigureLink.h"
#include "ui/FigureLinkOnForm.h"

namespace kansu {
namespace {

using test::RunningForm;

std::map<std::string, std::string> ExpectedDigests() {
  QFile file(QStringLiteral(KANSU_SOURCE_DIR "/tests/support/board-pixels.sha256"));
  std::map<std::string, std::string> digests;
  if (!file.open(QIODevice::ReadOnly)) return digests;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    if (words.size() == 2) digests[words[0].toStdString()] = words[1].toStdString();
  }
  return digests;
}

// The board as shown, its windowed controls painted black, as 8-bit red, green and blue.
QImage ShownBoard(RunningForm& running) {
  PictureBox& board = running.Form().kokuban();
  const QWidget* widget = running.WidgetOf(board);
  QRegion windowed;
  for (const Control* child : board.Children()) {
    if (const QWidget* own = running.WidgetOf(*child); own && own->isVisible()) {
      windowed += own->geometry();
    }
  }
  const PixelImage& shown = running.Shown(*widget);
  QImage image(shown.Width(), shown.Height(), QImage::Format_RGB888);
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      const Colour colour =
          windowed.contains(QPoint(x, y)) ? 0 : PixelImage::ToColour(shown.At(x, y));
      image.setPixel(x, y, qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)));
    }
  }
  return image;
}

std::string DigestOf(const QImage& image) {
  QByteArray rgb;
  for (int y = 0; y < image.height(); ++y) {
    rgb.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 3);
  }
  return QCryptographicHash::hash(rgb, QCryptographicHash::Sha256).toHex().toStdString();
}

// A board that is not the expected one is left as a PNG for a person to look at (the page's
// test of the same lesson shows the page's side); returns where.
QString KeepBoard(const QImage& image, const char* lesson) {
  const QString folder = QDir::current().filePath(QStringLiteral("failed-pictures/BoardPixels"));
  QDir().mkpath(folder);
  const QString file = QDir(folder).filePath(QString::fromUtf8(lesson) + QStringLiteral(".png"));
  return image.save(file) ? QStringLiteral("the board shown is kept in ") + file
                          : QStringLiteral("the board shown could not be kept in ") + file;
}

struct Lesson {
  const char* name;
  const char* link;  // the figure's link opened first, or none
  int steps;         // then 進む pressed this many times
  const char* readOut;  // what the read-out then shows
};

TEST(BoardPixels, TheWindowsBoardIsThePagesAtOnePixelToThePixel) {
  const std::map<std::string, std::string> expected = ExpectedDigests();
  ASSERT_FALSE(expected.empty()) << "tests/support/board-pixels.sha256 unread";
  const Lesson lessons[] = {
      {"start", nullptr, 0, " 0.0"},
      {"three-steps", nullptr, 3, " 1.5"},
      {"cells-4-2-1-seven-steps", "cells=4,2,1", 7, " 3.5"},
  };
  for (const Lesson& lesson : lessons) {
    RunningForm running;
    Form1& form = running.Form();
    ASSERT_EQ(running.WidgetOf(form.kokuban())->devicePixelRatioF(), 1.0);
    if (lesson.link) {
      const std::optional<FigureLink> link = ParseFigureLink(lesson.link);
      ASSERT_TRUE(link) << lesson.link;
      ApplyFigureLink(form, *link);
    }
    for (int step = 0; step < lesson.steps; ++step) running.Click(form.susumu());
    EXPECT_EQ(form.ReadOut().Text(), lesson.readOut) << lesson.name;
    ASSERT_TRUE(test::WaitFor("shown as drawn", [&] {
      return running.ShownDiffersFromDrawing(form.kokuban()) == 0;
    }, std::chrono::seconds(10))) << lesson.name;
    const auto want = expected.find(lesson.name);
    ASSERT_NE(want, expected.end()) << lesson.name << " has no digest";
    const QImage shown = ShownBoard(running);
    EXPECT_EQ(DigestOf(shown), want->second)
        << lesson.name << ": "
        << (DigestOf(shown) == want->second ? QString() : KeepBoard(shown, lesson.name))
               .toStdString();
  }
}

}  // namespace
}  // namespace kansu
