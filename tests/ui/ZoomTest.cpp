// The window at the screen's pixel ratio (QT_SCALE_FACTOR, set per run of this test) and with
// the projector zoom: the kept images drawn at the device scale and shown one to one, every
// control scaled by the zoom keys and the wheel, the zoom remembered and kept on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <map>

#include "RunningForm.h"
#include "Scales.h"
#include "WaitFor.h"
#include "board/DeviceGeometry.h"
#include "platform/qt/PictureBoxWidget.h"

namespace kansu {
namespace {

using test::RunningForm;
using test::RunsOf;

constexpr Colour kBlack = 0x000000;
constexpr Colour kGreen = 0x008000;

// Saves what the pupil sees where KANSU_SHOTS names a folder, to look at by eye.
void Keep(RunningForm& running, const char* name) {
  const QByteArray folder = qgetenv("KANSU_SHOTS");
  if (folder.isEmpty()) return;
  running.Grab().save(QString("%1/%2-ratio%3.png")
                          .arg(QString::fromUtf8(folder), name)
                          .arg(qApp->devicePixelRatio()));
}

// The tests that read the window's backing store pixel for pixel hold only at a whole pixel
// ratio.
bool FractionalRatio(RunningForm& running) {
  const double ratio = running.View().Widget().devicePixelRatioF();
  return ratio != std::floor(ratio);
}
constexpr const char* kFractionalRatioSkip =
    "at a fractional pixel ratio a box need not start on a whole pixel of the backing store";

void ZoomKey(RunningForm& running, Qt::Key key) {
  QTest::keyClick(&running.View().Widget(), key, Qt::ControlModifier);
}

// The grid's rows down a column between two grid columns, and the graph's rows likewise: all
// there, all of one width.
void ExpectEvenLines(RunningForm& running) {
  const Surface& board = running.Form().kokuban().Image();
  const DeviceScale device{board.Scale()};
  const int thin = test::PenWidthsAt(board.Scale()).one;
  const auto rows =
      RunsOf(board.Image(), device.PixelCentre(22 + 9), PixelImage::ToPixel(kBlack), true);
  ASSERT_EQ(rows.size(), 5u);
  for (const auto& run : rows) EXPECT_EQ(run.length, thin) << "at device scale " << board.Scale();
  const Surface& gamen = running.Form().gamen().Image();
  const auto lines =
      RunsOf(gamen.Image(), device.PixelCentre(45), PixelImage::ToPixel(kGreen), true);
  ASSERT_EQ(lines.size(), 22u);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_EQ(lines[i].length, thin) << "at device scale " << gamen.Scale();
  }
}

// The kept image appears on screen pixel for pixel: somewhere in the grab of the window lies
// the box's drawable area as the kept image holds it, but for the labels, lines and marks the
// window paints over it (on the board, the palette's dark band covers a third).
void ExpectShownOneToOne(RunningForm& running, PictureBox& box) {
  const QImage shown = running.Grab();
  const PixelImage& kept = box.Image().Image();
  const double ratio = shown.devicePixelRatio();
  const QWidget* widget = running.WidgetOf(box);
  const QPoint corner = widget->mapTo(&running.View().Widget(), QPoint(0, 0));
  const double zoom = running.View().Widget().Zoom();
  const int left = static_cast<int>((corner.x() + PictureBox::kBorderPixels * zoom) * ratio);
  const int top = static_cast<int>((corner.y() + PictureBox::kBorderPixels * zoom) * ratio);
  double best = 0;
  QPoint bestShift;
  // Qt may put a fractional edge on either side of the pixel it falls in.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      int same = 0;
      int all = 0;
      for (int y = 0; y < kept.Height(); y += 2) {
        for (int x = 0; x < kept.Width(); x += 2) {
          const QPoint at(left + dx + x, top + dy + y);
          ++all;
          if (shown.valid(at) && (shown.pixel(at) | 0xFF000000u) == kept.At(x, y)) ++same;
        }
      }
      if (static_cast<double>(same) / all > best) {
        best = static_cast<double>(same) / all;
        bestShift = QPoint(dx, dy);
      }
    }
  }
  EXPECT_GT(best, 0.6) << box.Name() << " at device scale " << box.Image().Scale();
  // The graph box has nothing over its image: where the image's corner falls on a whole
  // pixel, every pixel shown there is the kept image's.
  const double cornerX = (corner.x() + PictureBox::kBorderPixels * zoom) * ratio;
  const double cornerY = (corner.y() + PictureBox::kBorderPixels * zoom) * ratio;
  if (&box == &running.Form().gamen() && cornerX == std::floor(cornerX) &&
      cornerY == std::floor(cornerY)) {
    EXPECT_EQ(best, 1.0) << "at device scale " << box.Image().Scale();
    EXPECT_EQ(bestShift, QPoint(0, 0)) << "at device scale " << box.Image().Scale();
  }
}

// How wide a check box's box is on screen: the first stretch of pixels, along the middle of
// the widget, that are not of the colour it stands on (the commonest along that row; at a
// fractional ratio the widget's outer pixels are blended with what lies beyond it).
int BoxWidth(QWidget* checkBox) {
  const QImage shown = checkBox->grab().toImage();
  const int y = shown.height() / 2;
  std::map<QRgb, int> counts;
  for (int x = 0; x < shown.width(); ++x) ++counts[shown.pixel(x, y)];
  const QRgb back = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                      return a.second < b.second;
                    })->first;
  int x = 1;
  while (x < shown.width() && shown.pixel(x, y) == back) ++x;
  const int left = x;
  while (x < shown.width() && shown.pixel(x, y) != back) ++x;
  return x - left;
}

TEST(Resolution, TheKeptImagesAreDrawnAtTheScreensRatioAndShownOneToOne) {
  RunningForm running;
  running.Toggle(running.Form().Check1());  // 方眼
  running.Toggle(running.Form().Check2());  // グラフ
  running.Grab();                           // what the screen shows: painted at the screen's ratio
  Keep(running, "window");
  const double ratio = running.View().Widget().devicePixelRatioF();
  EXPECT_EQ(running.Form().kokuban().Image().Scale(), ratio);
  EXPECT_EQ(running.Form().gamen().Image().Scale(), ratio);
  ExpectEvenLines(running);
  ExpectShownOneToOne(running, running.Form().kokuban());
  ExpectShownOneToOne(running, running.Form().gamen());
}

// At the screen's ratio, at 100 % and 200 %, what the window shows of the board and the graph,
// put together from the parts each change repainted, is the box as the program's one routine
// draws it whole at that device scale.
TEST(Zoom, TheBoxesShowTheProgramsDrawingAtEveryScale) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({PieceKind::Square, PieceKind::None, PieceKind::None});
  running.Toggle(form.Check1());
  running.Toggle(form.Check2());
  for (const int percent : {100, 200}) {
    while (running.View().Zoom().Percent() < percent) ZoomKey(running, Qt::Key_Plus);
    ASSERT_EQ(running.View().Zoom().Percent(), percent);
    running.Grab();
    for (int i = 0; i < 4; ++i) running.Click(form.susumu());
    form.Line6(0).SetEnds(500, 12 + percent / 50, 590, 12 + percent / 50);
    for (PictureBox* box : {&form.kokuban(), &form.gamen()}) {
      EXPECT_TRUE(test::WaitFor("shown as drawn",
                                [&] { return running.ShownDiffersFromDrawing(*box) == 0; },
                                std::chrono::seconds(10)))
          << box->Name() << " at device scale " << box->Image().Scale() << ": "
          << running.ShownDiffersFromDrawing(*box) << " pixels differ";
    }
  }
  ZoomKey(running, Qt::Key_0);  // the zoom is remembered: the next test starts at 100 %
}

// What the window's backing store holds of each box after steps, a moved outline and a hidden
// label, repainted a part at a time, is the box as the program draws it whole, at 100 %, at a
// fractional zoom and at 200 %: the paints put their pixels where the screen takes them from,
// every part of them and nothing beside.
TEST(Zoom, TheScreenHoldsTheProgramsDrawingAfterEveryRepaint) {
  RunningForm running;
  if (FractionalRatio(running)) GTEST_SKIP() << kFractionalRatioSkip;
  Form1& form = running.Form();
  running.Compose({PieceKind::Triangle, PieceKind::None, PieceKind::QuarterCircle});
  running.Toggle(form.Check1());
  running.Toggle(form.Check2());
  running.Toggle(form.Check3());
  for (const int percent : {100, 150, 200}) {
    while (running.View().Zoom().Percent() < percent) ZoomKey(running, Qt::Key_Plus);
    ASSERT_EQ(running.View().Zoom().Percent(), percent);
    for (int i = 0; i < 3; ++i) running.Click(form.susumu());
    form.Line6(0).SetEnds(480, 10 + percent / 25, 590, 10 + percent / 25);
    form.Label8(0).SetVisible(percent != 150);
    for (PictureBox* box : {&form.kokuban(), &form.hyo(), &form.gamen()}) {
      EXPECT_TRUE(test::WaitFor("on the screen as drawn",
                                [&] { return running.OnScreenDiffersFromDrawing(*box) == 0; },
                                std::chrono::seconds(10)))
          << box->Name() << " at " << percent << " %: "
          << running.OnScreenDiffersFromDrawing(*box) << " pixels differ";
    }
  }
  ZoomKey(running, Qt::Key_0);  // the zoom is remembered: the next test starts at 100 %
}

// The board's repaint after a step covers only what its drawing changed: after steps with the
// grid, the grid taken away, a step without it, the grid put back, a step back and another
// piece, the window's backing store holds the board as the program draws it, at 100 %, 150 %
// and 200 %, and already after the one turn of events that follows each.
TEST(Zoom, TheScreenHoldsTheBoardAfterEveryStepWhatItsDrawingLeftAsItWas) {
  RunningForm running;
  if (FractionalRatio(running)) GTEST_SKIP() << kFractionalRatioSkip;
  Form1& form = running.Form();
  running.Compose({PieceKind::Square, PieceKind::Triangle, PieceKind::QuarterCircle});
  running.Toggle(form.Check1());
  int percent = 100;
  const auto expectShownAsDrawn = [&](const char* after) {
    QCoreApplication::processEvents();
    EXPECT_EQ(running.OnScreenDiffersFromDrawing(form.kokuban()), 0)
        << "after " << after << " at " << percent << " %, in the same turn of events";
    EXPECT_TRUE(test::WaitFor(
        "on the screen as drawn",
        [&] { return running.OnScreenDiffersFromDrawing(form.kokuban()) == 0; },
        std::chrono::seconds(10)))
        << "after " << after << " at " << percent << " %";
  };
  for (const int zoom : {100, 150, 200}) {
    percent = zoom;
    while (running.View().Zoom().Percent() < percent) ZoomKey(running, Qt::Key_Plus);
    ASSERT_EQ(running.View().Zoom().Percent(), percent);
    running.Click(form.susumu());
    running.Click(form.susumu());
    expectShownAsDrawn("steps with the grid");
    running.Toggle(form.Check1());
    expectShownAsDrawn("the grid taken away");
    running.Click(form.susumu());
    expectShownAsDrawn("a step without the grid");
    running.Toggle(form.Check1());
    running.Click(form.susumu());
    expectShownAsDrawn("the grid put back and a step");
    running.Click(form.modoru());
    expectShownAsDrawn("a step back");
  }
  running.Compose({PieceKind::HalfRect, PieceKind::None, PieceKind::Square});
  expectShownAsDrawn("other pieces");
  running.Click(form.susumu());
  expectShownAsDrawn("a step with the other pieces");
  ZoomKey(running, Qt::Key_0);  // the zoom is remembered: the next test starts at 100 %
}

// Where the board's sunken border changes colour at 125 %, counted in device pixels from the
// box's outer edge, worked out by hand: each logical edge scaled and rounded to the nearest
// device pixel, a half going up. The board is 601 × 401 logical pixels; its outer dark band
// ends at 1, the inner at 2, the light band starts at 599 and ends at 600 (then the white).
struct BorderEdges {
  double scale;                                                 // the screen's ratio times 1.25
  int darkEnd, innerEnd, lightStart, lightEnd;                  // along a row
  int darkEndDown, innerEndDown, lightStartDown, lightEndDown;  // down a column
};
constexpr BorderEdges kBorderEdgesAt125[] = {
    {1.25, 1, 3, 749, 750, 1, 3, 499, 500},
    {1.5625, 2, 3, 936, 938, 2, 3, 623, 625},
    {1.875, 2, 4, 1123, 1125, 2, 4, 748, 750},
    {2.5, 3, 5, 1498, 1500, 3, 5, 998, 1000},
};

// The device pixels where the colour changes along a row (or down a column) of the image.
std::vector<int> ColourEdges(const PixelImage& image, int line, bool column) {
  std::vector<int> edges;
  const int length = column ? image.Height() : image.Width();
  const auto at = [&](int i) { return column ? image.At(line, i) : image.At(i, line); };
  for (int i = 1; i < length; ++i) {
    if (at(i) != at(i - 1)) edges.push_back(i);
  }
  return edges;
}

// At a fractional zoom the window's box shows its border bands on the device pixel edges
// nearest to the logical ones: along a row through the board's middle and down a column.
TEST(Zoom, TheBordersFallOnTheNearestDevicePixelEdgesAtAFractionalZoom) {
  RunningForm running;
  ZoomKey(running, Qt::Key_Plus);
  ASSERT_EQ(running.View().Zoom().Percent(), 125);
  running.Grab();
  const PictureBox& board = running.Form().kokuban();
  const double scale = board.Image().Scale();
  const auto* widget = static_cast<const PictureBoxWidget*>(running.WidgetOf(board));
  const PixelImage& shown = running.Shown(*widget);
  const BorderEdges* expected = nullptr;
  for (const BorderEdges& edges : kBorderEdgesAt125) {
    if (edges.scale == scale) expected = &edges;
  }
  ASSERT_NE(expected, nullptr) << "no border edges written down for device scale " << scale;
  const DeviceScale device{scale};
  // Row 100 and column 300 of the board cross only its green inside between the borders.
  const std::vector<int> across = ColourEdges(shown, device.PixelCentre(100 + 2), false);
  const std::vector<int> down = ColourEdges(shown, device.PixelCentre(300 + 2), true);
  ASSERT_GE(across.size(), 4u);
  ASSERT_GE(down.size(), 4u);
  EXPECT_EQ(across[0], expected->darkEnd);
  EXPECT_EQ(across[1], expected->innerEnd);
  EXPECT_EQ(across[across.size() - 2], expected->lightStart);
  EXPECT_EQ(across[across.size() - 1], expected->lightEnd);
  EXPECT_EQ(down[0], expected->darkEndDown);
  EXPECT_EQ(down[1], expected->innerEndDown);
  EXPECT_EQ(down[down.size() - 2], expected->lightStartDown);
  EXPECT_EQ(down[down.size() - 1], expected->lightEndDown);
  ZoomKey(running, Qt::Key_0);
}

TEST(Zoom, KeysAndTheWheelScaleEveryControlAndTheKeptImages) {
  RunningForm running;
  FormWidget& form = running.View().Widget();
  QWidget* susumu = running.WidgetOf(running.Form().susumu());
  const QSize windowAtOne = form.size();
  const QRect buttonAtOne = susumu->geometry();
  const int fontAtOne = susumu->font().pixelSize();
  QWidget* grid = running.WidgetOf(running.Form().Check1());
  const int boxAtOne = BoxWidth(grid);
  const QImage lookAtOne = running.Grab();

  ZoomKey(running, Qt::Key_Plus);
  ZoomKey(running, Qt::Key_Plus);
  EXPECT_EQ(running.View().Zoom().Percent(), 150);
  EXPECT_EQ(form.size(), windowAtOne * 1.5);
  EXPECT_NEAR(susumu->x(), buttonAtOne.x() * 1.5, 1);
  EXPECT_NEAR(susumu->width(), buttonAtOne.width() * 1.5, 1);
  EXPECT_EQ(susumu->font().pixelSize(), std::lround(fontAtOne * 1.5));
  EXPECT_EQ(running.Form().kokuban().Image().Scale(), form.devicePixelRatioF() * 1.5);
  // The check box's box grows with its caption.
  EXPECT_NEAR(BoxWidth(grid), boxAtOne * 1.5, 2);

  // The pupil's mouse still lands where the window shows things: a piece dragged at 150 %.
  running.Compose({PieceKind::Square, PieceKind::None, PieceKind::None});
  EXPECT_EQ(running.Form().kokuban().Image().Point(355, 225), 0xC0C0C0);
  running.Toggle(running.Form().Check1());
  running.Toggle(running.Form().Check2());
  ExpectEvenLines(running);
  ExpectShownOneToOne(running, running.Form().kokuban());
  ExpectShownOneToOne(running, running.Form().gamen());
  Keep(running, "zoom150");

  // Ctrl + wheel, over the board, one step each way.
  const auto wheel = [&](int delta) {
    QWidget* board = running.WidgetOf(running.Form().kokuban());
    const QPointF at(50, 50);
    QWheelEvent event(at, board->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(board, &event);
  };
  wheel(120);
  EXPECT_EQ(running.View().Zoom().Percent(), 200);
  wheel(-120);
  ZoomKey(running, Qt::Key_Minus);
  EXPECT_EQ(running.View().Zoom().Percent(), 125);

  // Ctrl + 0: exactly the window of 100 %.
  running.Toggle(running.Form().Check1());
  running.Toggle(running.Form().Check2());
  running.Form().Command1().Click();  // 初期画面
  ZoomKey(running, Qt::Key_0);
  EXPECT_EQ(running.View().Zoom().Percent(), 100);
  EXPECT_EQ(form.size(), windowAtOne);
  EXPECT_EQ(susumu->geometry(), buttonAtOne);
  EXPECT_EQ(susumu->font().pixelSize(), fontAtOne);
  EXPECT_EQ(running.Grab(), lookAtOne);
}

TEST(Zoom, NeverOutgrowsTheScreenAndIsRememberedForTheNextStart) {
  {
    RunningForm running;
    running.Toggle(running.Form().Check3());  // 表 and グラフ: the largest window
    running.Toggle(running.Form().Check2());
    for (int i = 0; i < 6; ++i) ZoomKey(running, Qt::Key_Plus);
    FormWidget& form = running.View().Widget();
    const QSize available = form.screen()->availableGeometry().size();
    EXPECT_LE(form.frameGeometry().height(), available.height());
    EXPECT_LE(form.frameGeometry().width(), available.width());
    EXPECT_GT(running.View().Zoom().Percent(), 100);
    // The largest step that fits: one more would not.
    if (running.View().Zoom().Percent() < 300) {
      const double next = running.View().Zoom().Percent() == 150   ? 2
                          : running.View().Zoom().Percent() == 200 ? 2.5
                                                                   : 3;
      const double now = form.Zoom();
      EXPECT_GT(form.frameGeometry().height() - form.height() + form.height() / now * next,
                available.height());
    }
    ZoomKey(running, Qt::Key_Minus);
  }
  RunningForm next;
  const int remembered = next.View().Zoom().Percent();
  EXPECT_GT(remembered, 100);
  EXPECT_EQ(next.View().Widget().Zoom(), remembered / 100.0);
  ZoomKey(next, Qt::Key_0);
}

}  // namespace
}  // namespace kansu
