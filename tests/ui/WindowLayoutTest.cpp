/*
 * Starts the program's form and compares the window it opens with the designed layout: sizes,
 * places, captions, fonts, start values and colours. Each test builds a RunningForm of its own, so
 * no state passes from one to the next. Controls come from Form(); WidgetOf leads from a control
 * to its Qt widget, whose geometry and properties are read, while colours are read from pixels of
 * the grabbed or shown picture. Labels take another path: LabelRect computes their place, and
 * their pixels are searched for ink. ExpectPlace and Inked serve as the shared measures.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "RunningForm.h"
#include "toolkit/PaintedParts.h"
#include "platform/qt/Lightweights.h"
#include "platform/qt/PictureBoxWidget.h"

namespace kansu {
namespace {

// A smoothed caption's pixel at least half covered: every channel nearer the fore colour than
// the far end of its range from it.
bool Inked(Colour colour, Colour fore) {
  // The shifts 0, 8 and 16 visit the three colour channels; anything above bit 23 is ignored. Both
  // colours are taken apart in the same way, so the channel order does not matter.
  for (int shift = 0; shift < 24; shift += 8) {
    // The shift binds tighter than the &, so each channel is moved down first and masked
    // afterwards. The casts to int let a - b go below zero before std::abs.
    const int a = static_cast<int>(colour >> shift & 0xFF), b = static_cast<int>(fore >> shift & 0xFF);
    // One channel too far away is enough to reject the pixel. With a fore channel of 255, a value
    // of 128 differs by 127 and passes, while 127 differs by 128 and fails.
    if (std::abs(a - b) >= 128) return false;
  }
  return true;
}

using test::RunningForm;

// Place and size in pixels of the container's client area (board: inside its border).
struct Place {
  // A width or height of 0 means that this measure is not checked.
  int left, top, width, height;
};

// Allows one pixel either way, which leaves room for rounding twips to pixels. The checks do not
// stop the test, so one call can report every measure that is off.
void ExpectPlace(const QRect& actual, const Place& expected, const std::string& what) {
  EXPECT_NEAR(actual.left(), expected.left, 1) << what;
  EXPECT_NEAR(actual.top(), expected.top, 1) << what;
  if (expected.width > 0) {
    EXPECT_NEAR(actual.width(), expected.width, 1) << what;
  }
  if (expected.height > 0) {
    EXPECT_NEAR(actual.height(), expected.height, 1) << what;
  }
}

TEST(Window, StartsWithItsCaptionAndTheStartSize) {
  RunningForm running;
  Form1& form = running.Form();
  EXPECT_EQ(running.View().Widget().windowTitle().toStdString(), "３.１次関数  (by Sorvane)");
  EXPECT_EQ(form.form().Width(), 9700);
  EXPECT_EQ(form.form().Height(), 8700);
  // 9700 − 240 and 8700 − 570 twips of client area.
  EXPECT_EQ(running.View().Widget().width(), 631);
  // At 15 twips to the pixel, 9460 twips make 630.67, rounded to 631, and 8130 make exactly 542.
  EXPECT_EQ(running.View().Widget().height(), 542);
  // The table box and the graph box lie just beyond the lower and the right edge.
  const QRect client = running.View().Widget().rect();
  // The designed places are top 552 for the table, below a client height of 542, and left 632 for
  // the graph, right of a width of 631.
  EXPECT_FALSE(client.intersects(running.WidgetOf(form.hyo())->geometry()));
  EXPECT_FALSE(client.intersects(running.WidgetOf(form.gamen())->geometry()));
  // The point lies beside the jidou button, whose left edge is at 16, so it shows bare window
  // background.
  EXPECT_EQ(running.Grab().pixel(5, 500), qRgb(0xC0, 0xFF, 0xC0));  // pale green

  // The same sums for the larger window: 15460 / 15 = 1030.67, so 1031, and 10130 / 15 = 675.33,
  // so 675.
  form.form().SetWidth(15700);
  form.form().SetHeight(10700);
  EXPECT_EQ(running.View().Widget().width(), 1031);
  EXPECT_EQ(running.View().Widget().height(), 675);
  // `client` is a copy that still holds the start size. Both rectangles begin at (0, 0), so their
  // union is the grown one, and the table, ending at 552 + 113 = 665, fits within 675.
  EXPECT_TRUE(client.united(running.View().Widget().rect())
                  .contains(running.WidgetOf(form.hyo())->geometry()));
}

TEST(Window, WidgetsStandAtTheirPlacesWithTheirCaptionsAndFonts) {
  RunningForm running;
  Form1& form = running.Form();
  const struct {
    Control* control;
    Place place;
    const char* caption;  // nullptr: not a button or check box
    // 0 skips all the font checks of the row, the one for bold included.
    int fontPixels;
    bool bold;
  } rows[] = {
      {&form.Command2(), {448, 496, 57, 33}, "最初に", 12, false},
      {&form.Command1(), {216, 16, 81, 33}, "初期画面", 16, true},
      {&form.tomeru(), {144, 496, 65, 33}, "ストップ", 16, false},
      {&form.jidou(), {16, 480, 113, 49}, "自    動", 21, true},
      {&form.modoru(), {376, 480, 65, 49}, "戻す", 16, true},
      {&form.susumu(), {304, 480, 65, 49}, "出す", 16, true},
      {&form.end(), {536, 16, 81, 33}, "終了", 16, true},
      {&form.Check1(), {376, 24, 81, 26}, "方眼", 24, false},
      {&form.Check3(), {520, 472, 49, 26}, "表", 24, false},
      {&form.Check2(), {520, 504, 89, 26}, "グラフ", 24, false},
      {&form.kokuban(), {16, 64, 601, 401}, nullptr, 0, false},
      {&form.hyo(), {8, 552, 609, 113}, nullptr, 0, false},
      {&form.gamen(), {632, 16, 393, 513}, nullptr, 0, false},
      {&form.Combo1(), {224, 504, 41, 0}, nullptr, 13, false},
      // On the board, inside its border.
      {&form.Text1(), {264 + 2, 352 + 2, 65, 33}, nullptr, 24, false},
      {&form.Check4(), {240 + 2, 360 + 2, 17, 17}, nullptr, 12, false},
  };
  for (const auto& row : rows) {
    const std::string name = row.control->Name();
    QWidget* widget = running.WidgetOf(*row.control);
    // Ends the test on a null widget, because the lines below dereference it.
    ASSERT_NE(widget, nullptr) << name;
    // The table and graph boxes pass whether shown or hidden; for the others, isVisible() also
    // needs their parents to be shown.
    EXPECT_TRUE(widget->isVisible() || row.control == &form.hyo() || row.control == &form.gamen())
        << name;
    // geometry() is relative to the parent widget, which is why the rows for controls on the board
    // add its border of 2.
    ExpectPlace(widget->geometry(), row.place, name);
    if (row.fontPixels > 0) {
      EXPECT_EQ(widget->font().pixelSize(), row.fontPixels) << name;
      EXPECT_EQ(widget->font().bold(), row.bold) << name;
      // QFontInfo reports the font actually found for drawing. The widget's own font() would only
      // repeat the family asked for, even if another had been substituted.
      EXPECT_EQ(QFontInfo(widget->font()).family().toStdString(), "IPAPGothic") << name;
    }
    if (row.caption) {
      const auto* button = qobject_cast<QAbstractButton*>(widget);
      ASSERT_NE(button, nullptr) << name;
      EXPECT_EQ(button->text().toStdString(), row.caption) << name;
      // Looks at the caption's first character only, asking whether the font has a glyph for it.
      EXPECT_TRUE(QFontMetrics(widget->font()).inFont(button->text().at(0))) << name;
    }
  }
  EXPECT_EQ(qobject_cast<QLineEdit*>(running.WidgetOf(form.Text1()))->alignment(), Qt::AlignCenter);
  auto* combo = qobject_cast<QComboBox*>(running.WidgetOf(form.Combo1()));
  EXPECT_EQ(combo->currentText().toStdString(), "50");
  ASSERT_EQ(combo->count(), 6);
  // The items are padded with spaces to three characters, whereas the field's start text is a bare
  // "50", so the two are different strings.
  EXPECT_EQ(combo->itemText(0).toStdString(), "  0");
  EXPECT_EQ(combo->itemText(3).toStdString(), " 50");
  EXPECT_EQ(combo->itemText(5).toStdString(), "200");
  EXPECT_TRUE(combo->isEditable());
}

TEST(Window, CheckBoxesStartAsDesignedAndEveryButtonButStopEnabled) {
  RunningForm running;
  Form1& form = running.Form();
  EXPECT_EQ(form.Check1().Value(), 0);
  EXPECT_EQ(form.Check2().Value(), 0);
  EXPECT_EQ(form.Check3().Value(), 0);
  EXPECT_EQ(form.Check4().Value(), 1);
  // The control's value and the tick in its widget are separate, so both are checked.
  EXPECT_TRUE(qobject_cast<QCheckBox*>(running.WidgetOf(form.Check4()))->isChecked());
  for (CommandButton* button : {&form.Command1(), &form.Command2(), &form.susumu(), &form.modoru(),
                                &form.jidou(), &form.end()}) {
    EXPECT_TRUE(running.WidgetOf(*button)->isEnabled()) << button->Name();
  }
  EXPECT_FALSE(running.WidgetOf(form.tomeru())->isEnabled());
  EXPECT_EQ(form.kokuban().Image().DrawWidth(), 2);
}

TEST(Window, ButtonFacesAreFlatInTheirBackColour) {
  RunningForm running;
  Form1& form = running.Form();
  const QImage image = running.Grab();
  const struct {
    CommandButton* button;
    QRgb face;
  } rows[] = {{&form.susumu(), qRgb(0xFF, 0xFF, 0x00)}, {&form.modoru(), qRgb(0x00, 0xFF, 0xFF)},
              {&form.jidou(), qRgb(0x00, 0xFF, 0x00)},  {&form.Command2(), qRgb(0x00, 0xC0, 0xC0)},
              {&form.tomeru(), qRgb(0x80, 0xFF, 0x80)}, {&form.end(), qRgb(0xC0, 0xC0, 0xFF)}};
  for (const auto& row : rows) {
    // Taken as window coordinates, which match those of the grabbed image.
    const QRect place = running.WidgetOf(*row.button)->geometry();
    // A point near the corner, clear of the caption, and one near the bottom edge.
    EXPECT_EQ(image.pixel(place.topLeft() + QPoint(4, 4)), row.face) << row.button->Name();
    // bottomRight() of a QRect is the last pixel inside it, so stepping back by 4 stays on the
    // face. Equal colours at both ends rule out a face shaded from top to bottom.
    EXPECT_EQ(image.pixel(place.bottomRight() - QPoint(4, 4)), row.face) << row.button->Name();
  }
}

TEST(Window, CheckBoxesStandOnTheirBackColour) {
  RunningForm running;
  Form1& form = running.Form();
  const QImage image = running.Grab();
  const QRgb paleGreen = qRgb(0xC0, 0xFF, 0xC0);
  const struct {
    CheckBox* box;
    QRgb back;
  } rows[] = {{&form.Check1(), paleGreen},
              {&form.Check3(), paleGreen},
              {&form.Check2(), paleGreen},
              {&form.Check4(), qRgb(0x80, 0x80, 0x00)}};  // &H00008080
  for (const auto& row : rows) {
    const QWidget* widget = running.WidgetOf(*row.box);
    // Check4 stands on the board, not directly in the window, so geometry() would give the wrong
    // origin; mapTo works for both cases.
    const QRect place(widget->mapTo(&running.View().Widget(), QPoint(0, 0)), widget->size());
    // The corners are clear of the box and the caption; nowhere is the style's light grey.
    for (const QPoint corner :
         {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()}) {
      EXPECT_EQ(image.pixel(corner), row.back) << row.box->Name();
    }
    // Counts over the whole area, since a grey panel behind the caption alone would not reach the
    // corners.
    int grey = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
      for (int x = place.left(); x <= place.right(); ++x) {
        grey += image.pixel(x, y) == qRgb(0xEF, 0xEF, 0xEF) ? 1 : 0;
      }
    }
    EXPECT_EQ(grey, 0) << row.box->Name();
  }
}

TEST(Window, LabelsStandAtTheirPlacesInTheirFonts) {
  RunningForm running;
  Form1& form = running.Form();
  const struct {
    Label* label;
    Place place;  // width and height are the caption's, so only its corner is checked
  } rows[] = {
      {&form.Label1(), {24, 352, 0, 0}},  {&form.Label2(), {336, 360, 0, 0}},
      {&form.Label8(5), {459, 72, 0, 0}}, {&form.Label8(0), {240, 88, 0, 0}},
      {&form.Label8(7), {568, 48, 0, 0}}, {&form.Label4(8), {292, 270, 0, 0}},
  };
  // The returned picture is not used; the pixels are read through Shown in the loop.
  running.Grab();
  for (const auto& row : rows) {
    const QRect place = LabelRect(*row.label, WindowFont(form.form()));
    ExpectPlace(place, row.place, row.label->Name());
    EXPECT_TRUE(row.label->Visible());
    // Shown there in the program's own text, in its colours: the fore colour inked (the
    // caption's edges are smoothed, and a small caption's thin strokes cover no pixel whole),
    // the back colour around the letters unless the label is transparent.
    const auto& children = form.kokuban().Children();
    // A label's place is relative to its container, so the container decides which picture to
    // search.
    const bool onBoard = std::find(children.begin(), children.end(), row.label) != children.end();
    const PixelImage& shown =
        running.Shown(onBoard ? *running.WidgetOf(form.kokuban()) : running.View().Widget());
    // The board's picture includes its border, while the label's place is measured from inside it;
    // the offset makes up the difference.
    const QPoint corner = onBoard ? QPoint(PictureBox::kBorderPixels, PictureBox::kBorderPixels)
                                  : QPoint(0, 0);
    int fore = 0, back = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
      for (int x = place.left(); x <= place.right(); ++x) {
        const Colour colour = PixelImage::ToColour(shown.At(x + corner.x(), y + corner.y()));
        fore += Inked(colour, row.label->Look().foreColour);
        // The back colour must match exactly, so smoothed edge pixels do not count towards it.
        back += colour == row.label->Look().backColour;
      }
    }
    EXPECT_GT(fore, 10) << row.label->Name();
    if (!row.label->Look().transparent) {
      // Letters cover less of their rectangle than the ground around them, so ink outnumbering
      // ground would mean a wrongly filled label.
      EXPECT_GT(back, fore) << row.label->Name();
    }
  }
  // AutoSize: as wide as the caption in its font.
  const QRect p = LabelRect(form.Label4(8), WindowFont(form.form()));
  EXPECT_GT(p.width(), 20);
  EXPECT_LT(p.width(), 40);
  // The numbered controls have gaps in their indices, so an index has to be known to exist before
  // it is used.
  EXPECT_FALSE(form.Label4.Has(7));
  EXPECT_FALSE(form.Line4.Has(0));
  EXPECT_EQ(form.Line9.Count(), 12);
  EXPECT_EQ(form.AllControls().size(), 74u);
}

// The handlers' names for the board's letters and lines and the window's numbered boxes stand
// for the controls they say.
TEST(Window, NamedControlsAreTheOnesTheirNamesSay) {
  RunningForm running;
  Form1& form = running.Form();
  // Captions are compared byte for byte as UTF-8. A, B and C are ASCII letters but Ｄ and Ｐ are
  // full-width, as are the digits of the lengths, so retyping them in the other width fails the
  // test.
  const struct {
    Label* label;
    std::string caption;
  } labels[] = {
      {&form.LetterA(), "A"},          {&form.LetterB(), "B"},
      {&form.LetterC(), "C"},          {&form.LetterD(), "Ｄ"},
      {&form.PointLabel(), "Ｐ"},      {&form.LengthBCLabel(), "１５cm"},
      {&form.LengthCDLabel(), "５cm"}, {&form.DistanceLabel(), "χcm"},
  };
  for (const auto& row : labels) {
    // All these labels share one name, so only the caption tells them apart.
    EXPECT_EQ(row.label->Name(), "Label4") << row.caption;
    EXPECT_EQ(row.label->Caption(), row.caption);
  }
  LineControl* const lines[] = {&form.BaseLine(),      &form.SideCD(),       &form.SideDA(),
                                &form.SideAB(),        &form.RedBar(),       &form.BracketTop(),
                                &form.BracketMiddle(), &form.BracketBottom()};
  for (LineControl* line : lines) {
    EXPECT_EQ(line->Name(), "Line5");
    // Each name is a control of its own.
    EXPECT_EQ(std::count(std::begin(lines), std::end(lines), line), 1) << line->Index();
    // Colour keeps red in its lowest byte, so 0x0000FF is red here, unlike in a QRgb.
    const bool red = line == &form.RedBar();
    EXPECT_EQ(line->Look().colour, red ? 0x0000FFu : 0xFFFFFFu) << line->Index();
    EXPECT_EQ(line->Look().width, red ? 5 : 3) << line->Index();
  }
  const struct {
    Control* control;
    std::string name;
  } boxes[] = {{&form.GridCheck(), "Check1"},  {&form.GraphCheck(), "Check2"},
               {&form.TableCheck(), "Check3"}, {&form.RedBarCheck(), "Check4"},
               {&form.SpeedBox(), "Combo1"},   {&form.ReadOut(), "Text1"}};
  for (const auto& row : boxes) EXPECT_EQ(row.control->Name(), row.name);
  // Compares addresses: both names must give the very same control, not merely one that looks
  // alike.
  EXPECT_EQ(&form.RedDot(), &form.Shape1());
  EXPECT_EQ(&form.PaletteBand(), &form.Line1());
}

}  // namespace
}  // namespace kansu
