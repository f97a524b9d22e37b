#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <iterator>
#include <memory>
#include <vector>

#include "RunningForm.h"
#include "ui/toolkit/qt/Lightweights.h"

namespace kansu {
namespace {

using test::RunningForm;

constexpr QRgb kBand = qRgb(0x00, 0x40, 0x00);
constexpr QRgb kBoard = qRgb(0x00, 0x80, 0x00);
constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

// The lines painted over a picture box are exactly the pixels Qt's own unsmoothed stroke with
// round ends gives, whatever their width, slope and direction, a point included, at every
// zoom, and when painted again from what was kept of them.
TEST(Board, LinesArePaintedAsQtStrokesThem) {
  const struct {
    double x1, y1, x2, y2;
    int width;
    Colour colour;
  } kLines[] = {{10, 10, 90, 10, 3, 0xFFFFFF},
                {20, 5, 20, 70, 5, 0x0000FF},
                {15, 60, 80, 20, 2, 0x00FFFF},
                {90, 75, 30, 15, 1, 0xFF0000},
                {40, 40, 40, 40, 5, 0x00FF00},
                {70, 5, 75, 70, 8, 0xFF00FF},
                {5, 78, 95, 78, 120, 0x004000},
                {50, 50, 60, 52, 3, 0x000000},
                // one line at three places, which fall differently between pixels when zoomed
                {10, 20, 30, 25, 3, 0x808080},
                {11, 41, 31, 46, 3, 0x808080},
                {12, 62, 32, 67, 3, 0x808080}};
  std::vector<std::unique_ptr<LineControl>> lines;
  std::vector<Control*> children;
  for (const auto& l : kLines) {
    lines.push_back(std::make_unique<LineControl>(
        "Line", -1,
        LineControl::Design{
            .x1 = l.x1, .y1 = l.y1, .x2 = l.x2, .y2 = l.y2, .colour = l.colour, .width = l.width}));
    children.push_back(lines.back().get());
  }
  const QPoint origin(2, 3);
  for (const double zoom : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    QImage painted(static_cast<int>(100 * zoom), static_cast<int>(90 * zoom), QImage::Format_RGB32);
    painted.fill(kBoard);
    QImage stroked = painted;
    for (int again = 0; again < 2; ++again) {
      QPainter painter(&painted);
      painter.scale(zoom, zoom);
      PaintLightweights(painter, children, origin, QRegion(0, 0, 100, 90));
    }
    {
      QPainter painter(&stroked);
      painter.scale(zoom, zoom);
      for (auto it = kLines + std::size(kLines); it-- != kLines;) {  // the first on top
        QPen pen(QColor(qRgb(it->colour & 0xFF, (it->colour >> 8) & 0xFF, it->colour >> 16)));
        pen.setWidth(it->width);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(QPoint(static_cast<int>(it->x1), static_cast<int>(it->y1)) + origin,
                         QPoint(static_cast<int>(it->x2), static_cast<int>(it->y2)) + origin);
      }
    }
    EXPECT_EQ(painted, stroked) << "at " << zoom * 100 << " %";
  }
}

TEST(Board, ShowsItsImageUnderItsLabelsLinesShapeAndWindowedControls) {
  RunningForm running;
  Form1& form = running.Form();
  // The kept image shows through where nothing lies above it; a drawing reaches the screen.
  EXPECT_EQ(running.BoardPixel(300, 300), kBoard);
  form.kokuban().Image().SetForeColor(0xFFFFFF);
  form.kokuban().Image().LineStep(310, 180, 0, 90);
  EXPECT_EQ(running.BoardPixel(310, 200), kWhite);

  // A hidden label is not shown.
  const auto textInLabel = [&](const Label& label) {
    const QRect rect = LabelRect(label).translated(running.BoardPoint(0, 0));
    const QImage image = running.Grab();
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        count +=
            qRed(image.pixel(x, y)) > 160 && qBlue(image.pixel(x, y)) > 160;  // white, smoothed
      }
    }
    return count;
  };
  EXPECT_GT(textInLabel(form.Label8(0)), 8);
  form.Label8(0).SetVisible(false);
  EXPECT_EQ(textInLabel(form.Label8(0)), 0);

  // The palette band lies over the image, a palette outline over the band.
  EXPECT_EQ(running.BoardPixel(100, 50), kBand);
  form.Line6(0).SetEnds(500, 10, 590, 10);
  EXPECT_EQ(running.BoardPixel(545, 10), kYellow);

  // The red dot lies over the base line.
  form.BaseLine().SetEnds(20, 270, 580, 270);
  EXPECT_EQ(running.BoardPixel(200, 270), kWhite);
  form.RedDot().SetLeft(306);
  form.RedDot().SetTop(266);
  EXPECT_EQ(running.BoardPixel(311, 270), kRed);

  // Text1 lies above the board's image and its lines: the red bar passes under it.
  form.RedBar().SetEnds(20, 370, 580, 370);
  EXPECT_EQ(running.BoardPixel(200, 370), kRed);
  EXPECT_NE(running.BoardPixel(296, 370), kRed);
}

// The board's mouse events as the handlers receive them.
struct MouseLog {
  std::vector<char> kinds;  // 'd', 'm', 'u'
  std::vector<MouseEvent> events;

  // The first event of a kind; a simulated press comes after a move to its place.
  const MouseEvent& First(char kind) const {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i] == kind) return events[i];
    }
    ADD_FAILURE() << "no event " << kind;
    static const MouseEvent none;
    return none;
  }

  void Attach(PictureBox& board) {
    board.OnMouseDown([this](const MouseEvent& e) { Add('d', e); });
    board.OnMouseMove([this](const MouseEvent& e) { Add('m', e); });
    board.OnMouseUp([this](const MouseEvent& e) { Add('u', e); });
  }
  void Add(char kind, const MouseEvent& event) {
    kinds.push_back(kind);
    events.push_back(event);
  }
};

TEST(Board, APressOnALabelReachesTheBoard) {
  RunningForm running;
  MouseLog log;
  log.Attach(running.Form().kokuban());
  // The middle of "5cm" of the quarter circle, at (240, 88) on the board.
  const QPoint onLabel = running.BoardPoint(248, 93);
  QTest::mousePress(running.Window(), Qt::LeftButton, {}, onLabel);
  QTest::mouseRelease(running.Window(), Qt::LeftButton, {}, onLabel);
  const MouseEvent& press = log.First('d');
  EXPECT_EQ(press.button, 1);
  EXPECT_FLOAT_EQ(press.x, 248);
  EXPECT_FLOAT_EQ(press.y, 93);
  EXPECT_EQ(log.kinds.back(), 'u');
}

TEST(Board, ADragOffTheBoardKeepsReportingWithNegativeCoordinates) {
  RunningForm running;
  MouseLog log;
  log.Attach(running.Form().kokuban());
  QTest::mousePress(running.Window(), Qt::RightButton, Qt::ShiftModifier,
                    running.BoardPoint(100, 100));
  const QPoint offBoard(3, 5);  // the window's corner, left of and above the board
  QTest::mouseMove(running.Window(), offBoard);
  QTest::mouseRelease(running.Window(), Qt::RightButton, Qt::ShiftModifier, offBoard);

  EXPECT_EQ(log.First('d').button, 2);
  EXPECT_EQ(log.First('d').shift, 1);
  EXPECT_EQ(log.kinds.back(), 'u');
  const MouseEvent& release = log.events.back();
  const QPoint boardOrigin = running.BoardPoint(0, 0);
  EXPECT_FLOAT_EQ(release.x, offBoard.x() - boardOrigin.x());
  EXPECT_FLOAT_EQ(release.y, offBoard.y() - boardOrigin.y());
  EXPECT_LT(release.x, 0);
  EXPECT_LT(release.y, 0);
  bool movedOff = false;
  for (std::size_t i = 0; i < log.kinds.size(); ++i) {
    if (log.kinds[i] == 'd') movedOff = false;  // count only the moves after the press
    if (log.kinds[i] == 'm' && log.events[i].x < 0) {
      movedOff = true;
      EXPECT_EQ(log.events[i].button, 2) << "the button is held during the move";
    }
  }
  EXPECT_TRUE(movedOff);
}

}  // namespace
}  // namespace kansu
