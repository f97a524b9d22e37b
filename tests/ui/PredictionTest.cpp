// The prediction on the graph's paper and the kept graphs of earlier figures, in the real
// window: drawn with the mouse and from the keys, shown under the graph's curve, cleared by a
// new figure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "RunningForm.h"
#include "WaitFor.h"
#include "model/GraphScale.h"
#include "platform/qt/TeacherMenu.h"
#include "teacher/TeacherTools.h"
#include "toolkit/LessonPicture.h"
#include "toolkit/Look.h"
#include "ui/FigureLink.h"
#include "ui/FigureLinkOnForm.h"

namespace kansu {
namespace {

using test::RunningForm;
using K = PieceKind;

constexpr Colour kBlue = 0xFF0000;  // the curve, QBColor(9)

// The point of the window at a graph pixel for (x cm, y cm²).
QPoint GraphPoint(RunningForm& running, double x, double y) {
  QWidget* box = running.WidgetOf(running.Form().gamen());
  const double zoom = running.View().Widget().Zoom();
  const double px = kGraphOriginX + kGraphPixelsPerCm * x + PictureBox::kBorderPixels;
  const double py = kGraphOriginY - kGraphPixelsPerCm2 * y + PictureBox::kBorderPixels;
  return box->mapTo(&running.View().Widget(), QPoint(qRound(px * zoom), qRound(py * zoom)));
}

// A drag of the mouse through the points (x cm, y cm²), the mouse grab real.
void DrawOnGraph(RunningForm& running, const std::vector<QPointF>& through) {
  QTest::mousePress(running.Window(), Qt::LeftButton, {},
                    GraphPoint(running, through[0].x(), through[0].y()));
  for (std::size_t i = 1; i < through.size(); ++i) {
    QTest::mouseMove(running.Window(), GraphPoint(running, through[i].x(), through[i].y()));
  }
  const QPointF& last = through.back();
  QTest::mouseRelease(running.Window(), Qt::LeftButton, {},
                      GraphPoint(running, last.x(), last.y()));
}

// Along y = 5x from x = 0 to 15 cm, a move every 0.25 cm.
std::vector<QPointF> AlongFiveX() {
  std::vector<QPointF> points;
  for (int k = 0; k <= 60; ++k) points.push_back({k / 4.0, 5 * k / 4.0});
  return points;
}

// How many pixels of the graph box, as the window shows it now, are of `colour`.
int ShownInGraph(RunningForm& running, Colour colour) {
  const QImage shown = running.Grab();
  QWidget* box = running.WidgetOf(running.Form().gamen());
  const QRect place(box->mapTo(&running.View().Widget(), QPoint(0, 0)),
                    box->size() * running.View().Widget().Zoom());
  const QRgb wanted = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
  int count = 0;
  for (int y = place.top(); y <= place.bottom() && y < shown.height(); ++y) {
    for (int x = place.left(); x <= place.right() && x < shown.width(); ++x) {
      count += shown.pixel(x, y) == wanted ? 1 : 0;
    }
  }
  return count;
}

QRgb ShownAt(RunningForm& running, double x, double y) {
  return running.Grab().pixel(GraphPoint(running, x, y));
}

QRgb Shown(Colour colour) { return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

// The teacher's tool from the menu's own entry, as a click on it runs it.
void UseTool(RunningForm& running, TeacherTool tool) { running.Teacher().Action(tool).trigger(); }

void FocusGraphByTab(RunningForm& running) {
  running.View().Widget().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&running.View().Widget()));
  running.WidgetOf(running.Form().end())->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(running.Window(), Qt::Key_Tab);
}

TEST(Prediction, ADragOnThePaperShowsInItsColourAndTheCurveDrawsOverIt) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::Square, K::None, K::None});
  running.Toggle(form.Check2());
  ASSERT_EQ(ShownInGraph(running, look::kPrediction), 0);

  DrawOnGraph(running, AlongFiveX());
  ASSERT_TRUE(WAIT_FOR(ShownInGraph(running, look::kPrediction) > 300));
  // The press on the graph moved neither P nor a piece.
  EXPECT_EQ(form.State().px, kStartPx);
  EXPECT_EQ(form.State().cells, (std::array<K, 3>{K::Square, K::None, K::None}));
  EXPECT_EQ(form.State().dragKind, K::None);
  const int predicted = ShownInGraph(running, look::kPrediction);

  for (int step = 0; step < 10; ++step) running.Click(form.susumu());
  // Up to x = 5 the square's graph is y = 5x: the blue curve lies over the prediction there
  // (between the grid's lines).
  ASSERT_TRUE(WAIT_FOR(ShownAt(running, 2.25, 11.25) == Shown(kBlue)));
  EXPECT_EQ(ShownAt(running, 4.25, 21.25), Shown(kBlue));
  EXPECT_EQ(ShownAt(running, 1.5, 7.5), Shown(kBlue)) << "over a predicted point";
  EXPECT_LT(ShownInGraph(running, look::kPrediction), predicted);
  EXPECT_EQ(ShownAt(running, 12.5, 62.5), Shown(look::kPrediction)) << "past the curve";
  EXPECT_EQ(running.ShownDiffersFromDrawing(form.gamen()), 0);
}

TEST(Prediction, ANewFigureAndTheInitialScreenClearItRestartKeepsIt) {
  RunningForm running;
  Form1& form = running.Form();
  running.Toggle(form.Check2());
  const struct {
    const char* what;
    std::function<void()> act;
    bool kept;
  } rows[] = {
      {"最初に", [&] { running.Click(form.Command2()); }, true},
      {"a drop into a cell",
       [&] {
         running.Compose({K::None, K::Triangle, K::None});
       },
       false},
      {"a piece dropped back on the palette",
       [&] {
         running.Drag({545, 55}, {545, 60});
       },
       false},
      {"初期画面", [&] { running.Click(form.Command1()); }, false},
  };
  for (const auto& row : rows) {
    DrawOnGraph(running, AlongFiveX());
    ASSERT_FALSE(form.PredictionNow().Empty()) << row.what;
    row.act();
    EXPECT_EQ(form.PredictionNow().Empty(), !row.kept) << row.what;
    ASSERT_TRUE(WAIT_FOR((ShownInGraph(running, look::kPrediction) > 0) == row.kept)) << row.what;
  }
}

TEST(Prediction, TheKeysDrawWhatTheSameStrokeDrawsAndSayEachChange) {
  // x = 0: Shift+↑ to 5; → ↑ from the point before to 6; → Shift+↑ to 11; → → ↑ to 12,
  // Delete; ← ↓ from the point before, 11, to 10.
  const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
      {Qt::Key_Up, Qt::ShiftModifier},
      {Qt::Key_Right, {}},
      {Qt::Key_Up, {}},
      {Qt::Key_Right, {}},
      {Qt::Key_Up, Qt::ShiftModifier},
      {Qt::Key_Right, {}},
      {Qt::Key_Right, {}},
      {Qt::Key_Up, {}},
      {Qt::Key_Delete, {}},
      {Qt::Key_Left, {}},
      {Qt::Key_Down, {}}};
  std::vector<std::uint32_t> byKeys;
  Prediction keysPrediction;
  {
    RunningForm running;
    Form1& form = running.Form();
    running.Toggle(form.Check2());
    std::vector<std::string> announced;
    form.form().OnAnnounce([&announced](const Control& about, const std::string& text) {
      if (about.Name() == "gamen") announced.push_back(text);
    });
    FocusGraphByTab(running);
    ASSERT_EQ(QApplication::focusWidget(), running.WidgetOf(form.gamen()));
    for (const auto& [key, modifiers] : keys) QTest::keyClick(running.Window(), key, modifiers);
    ASSERT_EQ(announced.size(), keys.size());
    EXPECT_EQ(announced[0], "予想 x = 0 cm、y = 5 cm²");
    EXPECT_EQ(announced[4], "予想 x = 1 cm、y = 11 cm²");
    EXPECT_EQ(announced[8], "予想 x = 2 cm、y なし");
    EXPECT_EQ(announced.back(), "予想 x = 1.5 cm、y = 10 cm²");
    // The keyboard's mark stands at its x, 1.5 cm.
    ASSERT_TRUE(form.gamen().FocusMark().has_value());
    EXPECT_DOUBLE_EQ(form.gamen().FocusMark()->left + form.gamen().FocusMark()->width / 2,
                     kGraphOriginX + kGraphPixelsPerCm * 1.5);
    keysPrediction = form.PredictionNow();
    byKeys = running.KeptImages();
  }
  RunningForm running;
  Form1& form = running.Form();
  running.Toggle(form.Check2());
  DrawOnGraph(running, {{0, 5}, {0.5, 6}, {1, 11}, {1.5, 10}});
  EXPECT_EQ(form.PredictionNow(), keysPrediction);
  EXPECT_EQ(running.KeptImages(), byKeys);
}

TEST(Prediction, TheGraphIsInTheTabOrderAfterTheLastControlOnlyWhileInView) {
  RunningForm running;
  Form1& form = running.Form();
  FocusGraphByTab(running);
  EXPECT_NE(QApplication::focusWidget(), running.WidgetOf(form.gamen())) << "out of view";
  running.Toggle(form.Check2());
  FocusGraphByTab(running);
  EXPECT_EQ(QApplication::focusWidget(), running.WidgetOf(form.gamen()));
  // The board's keys are as they were: Shift with an arrow is not the board's.
  running.WidgetOf(form.Command2())->setFocus(Qt::TabFocusReason);
  QTest::keyClick(running.Window(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), running.WidgetOf(form.kokuban()));
  QTest::keyClick(running.Window(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_TRUE(form.PredictionNow().Empty());
}

TEST(Prediction, AStepOutSaysThePredictionAtItsXWhenThereIsOne) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::Square, K::None, K::None});
  running.Toggle(form.Check2());
  DrawOnGraph(running, {{0, 0}, {0.5, 3}});
  std::vector<std::string> announced;
  form.form().OnAnnounce([&announced](const Control& about, const std::string& text) {
    if (about.Name() == "Text1") announced.push_back(text);
  });
  running.Click(form.susumu());
  running.Click(form.susumu());
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[0], "x = 0.5 cm、y = 2.5 cm²、予想 y = 3 cm²");
  EXPECT_EQ(announced[1], "x = 1.0 cm、y = 5.0 cm²");
}

TEST(Prediction, UsedAndThenClearedTheLessonsPixelsAreTheLessonsOwn) {
  // The same lesson twice: once with an earlier figure's graph kept and a prediction drawn,
  // both cleared after the steps; once without either. Every box ends pixel for pixel the
  // same, the value table too.
  const auto lesson = [](bool compare) {
    RunningForm running;
    Form1& form = running.Form();
    running.Toggle(form.Check2());
    running.Toggle(form.Check3());
    if (compare) UseTool(running, TeacherTool::KeepGraphs);
    running.Compose({K::Triangle, K::None, K::None});
    for (int step = 0; step < 6; ++step) running.Click(form.susumu());
    running.Compose({K::Square, K::QuarterCircle, K::None});
    if (compare) {
      EXPECT_EQ(form.Kept().Count(), 1u);
      DrawOnGraph(running, AlongFiveX());
    }
    for (int step = 0; step < 14; ++step) running.Click(form.susumu());
    if (compare) {
      UseTool(running, TeacherTool::ClearPrediction);
      UseTool(running, TeacherTool::KeepGraphs);
      EXPECT_FALSE(form.KeepGraphs());
    }
    EXPECT_EQ(ShownInGraph(running, look::kPrediction), 0);
    return running.KeptImages();
  };
  EXPECT_EQ(lesson(true), lesson(false));
}

TEST(KeptGraphs, WhileOnEachDropKeepsTheGraphInAPaleColourUpToThree) {
  RunningForm running;
  Form1& form = running.Form();
  running.Toggle(form.Check2());
  QAction& keep = running.Teacher().Action(TeacherTool::KeepGraphs);
  ASSERT_TRUE(keep.isCheckable());
  EXPECT_FALSE(keep.isChecked());
  keep.trigger();
  ASSERT_TRUE(form.KeepGraphs());
  EXPECT_TRUE(keep.isChecked());
  const Colour pale[] = {look::kKeptGraphNewest, look::kKeptGraphMiddle, look::kKeptGraphOldest};
  const K figures[] = {K::Square, K::Triangle, K::HalfRect, K::QuarterCircle, K::Square};
  for (int figure = 0; figure < 5; ++figure) {
    running.Compose({figures[figure], K::None, K::None});
    for (int step = 0; step < 10; ++step) running.Click(form.susumu());
    ASSERT_TRUE(WAIT_FOR(ShownInGraph(running, kBlue) > 0));
    const std::size_t kept = std::min<std::size_t>(figure, kKeptGraphLimit);
    ASSERT_EQ(form.Kept().Count(), kept);
    for (std::size_t age = 0; age < kKeptGraphLimit; ++age) {
      EXPECT_EQ(ShownInGraph(running, pale[age]) > 0, age < kept)
          << "figure " << figure << ", kept graph " << age;
    }
  }
  running.Compose({K::Triangle, K::None, K::None});
  EXPECT_GT(ShownInGraph(running, pale[0]), 0) << "the last square's graph, kept at the drop";
  // 初期画面 clears them and keeps the item ticked; unticking it clears them too.
  running.Click(form.Command1());
  ASSERT_TRUE(WAIT_FOR(ShownInGraph(running, pale[0]) == 0));
  EXPECT_TRUE(keep.isChecked());
  running.Compose({K::Square, K::None, K::None});
  for (int step = 0; step < 4; ++step) running.Click(form.susumu());
  running.Compose({K::Triangle, K::None, K::None});
  ASSERT_TRUE(WAIT_FOR(ShownInGraph(running, pale[0]) > 0));
  keep.trigger();
  ASSERT_TRUE(WAIT_FOR(ShownInGraph(running, pale[0]) == 0));
  EXPECT_TRUE(form.Kept().Empty());
}

TEST(Prediction, ClearedFromTheTeachersMenuOpenedOnTheGraph) {
  RunningForm running;
  Form1& form = running.Form();
  running.Toggle(form.Check2());
  DrawOnGraph(running, AlongFiveX());
  ASSERT_TRUE(WAIT_FOR(ShownInGraph(running, look::kPrediction) > 0));
  // A right-click on the graph opens the menu and draws nothing.
  QTest::mouseClick(running.Window(), Qt::RightButton, {}, GraphPoint(running, 7, 20));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_EQ(menu, &running.Teacher().Menu());
  EXPECT_EQ(form.PredictionNow().At(14), 35) << "the right button draws nothing";
  QAction& clear = running.Teacher().Action(TeacherTool::ClearPrediction);
  EXPECT_EQ(clear.text().toStdString(), "予想を消す");
  EXPECT_EQ(running.Teacher().Action(TeacherTool::KeepGraphs).text().toStdString(),
            "前のグラフを残す");
  menu->setActiveAction(&clear);
  QTest::keyClick(menu, Qt::Key_Return);
  ASSERT_TRUE(WAIT_FOR(ShownInGraph(running, look::kPrediction) == 0));
  EXPECT_TRUE(form.PredictionNow().Empty());
}

TEST(KeptGraphs, TheirColoursArePaleEachOlderPalerAndUnlikeTheGraphsOwn) {
  const auto lightness = [](Colour c) {
    return 299 * RedOf(c) + 587 * GreenOf(c) + 114 * BlueOf(c);
  };
  const Colour kept[] = {look::kKeptGraphNewest, look::kKeptGraphMiddle, look::kKeptGraphOldest};
  const Colour own[] = {kBlue, QBColor(2), QBColor(0), kPaleYellow, look::kPrediction};
  for (int age = 0; age < 3; ++age) {
    for (Colour other : own) EXPECT_NE(kept[age], other) << "kept graph " << age;
    EXPECT_GT(lightness(kept[age]), lightness(look::kPrediction)) << "paler than the prediction";
    EXPECT_LT(lightness(kept[age]), lightness(kPaleYellow)) << "still seen on the paper";
    if (age > 0) {
      EXPECT_GT(lightness(kept[age]), lightness(kept[age - 1])) << "age " << age;
    }
  }
}

// The digest of the graph box's picture (at one device pixel to its pixel: red, green, blue
// of each pixel, row by row) after the lesson that tests/web/prediction.test.mjs also takes:
// the link "cells=4,2,1", グラフ ticked, a prediction from the keys, ten steps out.
TEST(Prediction, TheGraphsPixelsAreThoseThePageShows) {
  QFile digestFile(QStringLiteral(KANSU_SOURCE_DIR "/tests/support/prediction-graph.sha256"));
  ASSERT_TRUE(digestFile.open(QIODevice::ReadOnly));
  const QByteArray expected = digestFile.readAll().trimmed();
  RunningForm running;
  Form1& form = running.Form();
  const std::optional<FigureLink> link = ParseFigureLink("cells=4,2,1");
  ASSERT_TRUE(link);
  ApplyFigureLink(form, *link);
  running.Toggle(form.Check2());
  FocusGraphByTab(running);
  ASSERT_EQ(QApplication::focusWidget(), running.WidgetOf(form.gamen()));
  // x = 0: 10 cm²; then each half centimetre 6 cm² more, to x = 4.
  QTest::keyClick(running.Window(), Qt::Key_Up, Qt::ShiftModifier);
  QTest::keyClick(running.Window(), Qt::Key_Up, Qt::ShiftModifier);
  for (int point = 1; point <= 8; ++point) {
    QTest::keyClick(running.Window(), Qt::Key_Right);
    QTest::keyClick(running.Window(), Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(running.Window(), Qt::Key_Up);
  }
  for (int step = 0; step < 10; ++step) running.Click(form.susumu());
  ASSERT_EQ(form.ReadOut().Text(), " 5.0");

  const Surface& gamen = form.gamen().Image();
  QByteArray rgb;
  for (int y = 0; y < gamen.Height(); ++y) {
    for (int x = 0; x < gamen.Width(); ++x) {
      const auto colour = static_cast<Colour>(gamen.Point(x, y));
      rgb.append(static_cast<char>(RedOf(colour)));
      rgb.append(static_cast<char>(GreenOf(colour)));
      rgb.append(static_cast<char>(BlueOf(colour)));
    }
  }
  EXPECT_EQ(QCryptographicHash::hash(rgb, QCryptographicHash::Sha256).toHex().toStdString(),
            expected.toStdString());

  // The teacher's picture shows the graph box as it is, the prediction in it.
  const PixelImage picture = DrawLessonPicture(form.form(), kPictureScale);
  int predicted = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      predicted += PixelImage::ToColour(picture.At(x, y)) == look::kPrediction ? 1 : 0;
    }
  }
  EXPECT_GT(predicted, 100);
}

}  // namespace
}  // namespace kansu
