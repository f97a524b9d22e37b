#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <iterator>
#include <memory>
#include <vector>

#include "RunningForm.h"
#include "WaitFor.h"
#include "platform/qt/Lightweights.h"

namespace kansu {
namespace {

using test::RunningForm;

constexpr QRgb kBand = qRgb(0x00, 0x40, 0x00);
constexpr QRgb kBoard = qRgb(0x00, 0x80, 0x00);
constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

// What the window shows of each picture box, put together from the parts that each change
// asked to repaint (steps, an outline moved, a label hidden), is the box as the program's one
// drawing routine draws it whole: its border, kept image, labels, lines and the dot, one
// drawing for the window and the lesson's picture alike (ZoomTest: at other scales).
TEST(Board, ShowsEachBoxAsTheProgramDrawsIt) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({PieceKind::Square, PieceKind::None, PieceKind::None});
  running.Toggle(form.Check1());
  running.Toggle(form.Check3());
  running.Toggle(form.Check2());
  running.Grab();
  for (int i = 0; i < 5; ++i) running.Click(form.susumu());
  form.Line6(0).SetEnds(500, 15, 590, 15);  // an outline moves
  form.Label8(0).SetVisible(false);
  for (PictureBox* box : {&form.kokuban(), &form.hyo(), &form.gamen()}) {
    EXPECT_TRUE(test::WaitFor("shown as drawn",
                              [&] { return running.ShownDiffersFromDrawing(*box) == 0; },
                              std::chrono::seconds(10)))
        << box->Name() << ": " << running.ShownDiffersFromDrawing(*box) << " pixels differ";
  }
}

// What the board repaints when a line moves: where it was and where it goes, not the
// rectangle spanning both (a dragged outline would otherwise repaint the board between).
class PaintedRegions : public QObject {
 public:
  explicit PaintedRegions(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintedRegions() override { widget_->removeEventFilter(this); }
  QRegion all;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::Paint) {
      all += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }

 private:
  QWidget* widget_;
};

TEST(Board, AMovedLineRepaintsWhereItWasAndWhereItIsOnly) {
  RunningForm running;
  Form1& form = running.Form();
  QWidget* board = running.WidgetOf(form.kokuban());
  PaintedRegions painted(board);
  form.Line6(0).SetEnds(30, 330, 60, 330);
  ASSERT_TRUE(test::WaitFor("repainted", [&] {
    return painted.all.contains(QPoint(45, 330) + QPoint(2, 2)) &&
           running.ShownDiffersFromDrawing(form.kokuban()) == 0;
  }, std::chrono::seconds(10)));
  painted.all = QRegion();
  form.Line6(0).SetEnds(250, 200, 280, 200);
  ASSERT_TRUE(test::WaitFor("repainted", [&] { return !painted.all.isEmpty(); },
                            std::chrono::seconds(10)));
  const QPoint corner(PictureBox::kBorderPixels, PictureBox::kBorderPixels);
  EXPECT_TRUE(painted.all.contains(corner + QPoint(45, 330)));   // where it was
  EXPECT_TRUE(painted.all.contains(corner + QPoint(265, 200)));  // where it is
  EXPECT_FALSE(painted.all.contains(corner + QPoint(150, 265)));  // between the two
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
    const QRect rect = LabelRect(label, form.kokuban().Image().TextFont()).translated(running.BoardPoint(0, 0));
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
