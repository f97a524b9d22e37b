/*
 * Drives the real window with Qt's test events and measures what it paints. From construction on,
 * paint callbacks on the three picture boxes and the window's own face copy each painted band into
 * one image per widget, kept in shown_. The actions turn board pixels into window points and send
 * mouse or key events there. The comparisons then draw a box afresh and count the pixels in which
 * it differs, either from the images gathered in shown_ or from the window's backing store.
 */
#include "RunningForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QBackingStore>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "TestFont.h"
#include "board/DeviceGeometry.h"
#include "toolkit/PaintedParts.h"
#include "toolkit/Pixels.h"
#include "platform/qt/PictureBoxWidget.h"

namespace kansu::test {

// loop_ is declared before window_ in the class and so is built first, which this initializer
// needs.
RunningForm::RunningForm() : window_(loop_, JapaneseFont()) {
  // Each band a widget paints is put where it goes, from the first paint on.
  const auto record = [this](QWidget* widget) {
    return [this, widget](const PixelImage& band, int left, int top) {
      const double ratio = widget->devicePixelRatioF();
      // Rounded up, so a partly covered last pixel has a place: 101 wide at ratio 1.5 is 151.5,
      // kept as 152.
      const int width = static_cast<int>(std::ceil(widget->width() * ratio));
      const int height = static_cast<int>(std::ceil(widget->height() * ratio));
      // The first band finds no entry and makes one of 0 × 0, which the size check below then
      // replaces with a full one.
      PixelImage& shown = shown_.try_emplace(widget, 0, 0, 0x123456).first->second;
      // Resized, a widget is painted again whole; a pixel never painted keeps this colour.
      if (shown.Width() != width || shown.Height() != height) {
        shown = PixelImage(width, height, 0x123456);
      }
      // Clipped to the image, so a band reaching past the widget's edge cannot make the copy write
      // outside the pixels.
      const PixelRect into = PixelRect{left, top, left + band.Width(), top + band.Height()}
                                 .Intersected(shown.Bounds());
      for (int y = into.top; y < into.bottom; ++y) {
        // A band drawn in place lies over the window's backing store: its rows are that far
        // apart, not a band's width.
        const PixelImage::Pixel* from = band.Row(y - top) + (into.left - left);
        std::copy(from, from + (into.right - into.left),
                  shown.MutableData() + static_cast<std::size_t>(y) * width + into.left);
      }
    };
  };
  for (PictureBox* box : {&Form().kokuban(), &Form().hyo(), &Form().gamen()}) {
    QWidget* widget = WidgetOf(*box);
    static_cast<PictureBoxWidget*>(widget)->WatchPainted(record(widget));
  }
  View().Widget().WatchPainted(record(&View().Widget()));
  // A constructor cannot use ASSERT_TRUE, which returns a value-less failure; a window not exposed
  // is recorded as a failure and the test goes on.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&View().Widget()));
}

// A widget that has not painted yet gets an empty image. The reference stays good while other
// widgets are added, as map entries do not move, but later paints change what it shows.
const PixelImage& RunningForm::Shown(const QWidget& widget) {
  return shown_.try_emplace(&widget, 0, 0, 0x123456).first->second;
}

// The border is added before the zoom because it grows with it. The result is in the window's
// widget coordinates, not in device pixels.
QPoint RunningForm::BoardPoint(double x, double y) {
  QWidget* board = WidgetOf(Form().kokuban());
  const double zoom = View().Widget().Zoom();
  const QPoint inside(qRound((x + PictureBox::kBorderPixels) * zoom),
                      qRound((y + PictureBox::kBorderPixels) * zoom));
  return board->mapTo(&View().Widget(), inside);
}

void RunningForm::Click(CommandButton& button) {
  QWidget* widget = WidgetOf(button);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void RunningForm::Toggle(CheckBox& box) {
  QWidget* widget = WidgetOf(box);
  // Near the left end, where the box itself is, also for a check box whose caption is cut off.
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
}

// Deleted first, not just typed over, so that an empty text leaves the box empty.
void RunningForm::TypeInto(TextBox& box, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(WidgetOf(box));
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// The combo box must be editable: lineEdit() is null otherwise.
void RunningForm::TypeInto(ComboBox& box, const QString& text) {
  auto* edit = qobject_cast<QComboBox*>(WidgetOf(box))->lineEdit();
  QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

namespace {

// Pasting replaces the selection in one edit, and the text stays on the clipboard afterwards.
void PasteInto(QLineEdit* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

void RunningForm::Paste(TextBox& box, const QString& text) {
  PasteInto(qobject_cast<QLineEdit*>(WidgetOf(box)), text);
}

void RunningForm::Paste(ComboBox& box, const QString& text) {
  PasteInto(qobject_cast<QComboBox*>(WidgetOf(box))->lineEdit(), text);
}

// The events go to the QWindow, not to a widget, so Qt itself finds the widget under the press and
// keeps sending it the moves until the release. The halfway move gives the drag a step before it
// arrives.
void RunningForm::Drag(QPointF from, QPointF to, Qt::MouseButton button) {
  const QPoint start = BoardPoint(from.x(), from.y());
  const QPoint end = BoardPoint(to.x(), to.y());
  QTest::mousePress(Window(), button, {}, start);
  QTest::mouseMove(Window(), (start + end) / 2);
  QTest::mouseMove(Window(), end);
  QTest::mouseRelease(Window(), button, {}, end);
}

void RunningForm::Compose(std::array<PieceKind, 3> pieces) {
  for (int cell = 0; cell < 3; ++cell) {
    if (pieces[cell] == PieceKind::None) continue;
    // A point inside the piece's outline at its home place.
    const PalettePiece& piece = PalettePieceOf(pieces[cell]);
    const QPointF from(piece.homeX + 60, piece.homeY + 75);
    // Cells lie 90 pixels apart: 0, 1 and 2 are dropped on at x 355, 445 and 535.
    Drag(from, QPointF(355 + 90 * cell, 225));
  }
}

// Copies, so a vector taken before an action can be compared with one taken after it.
std::vector<std::uint32_t> RunningForm::KeptImages() {
  std::vector<std::uint32_t> pixels;
  for (PictureBox* box : {&Form().kokuban(), &Form().hyo(), &Form().gamen()}) {
    const PixelImage& image = box->Image().Image();
    pixels.insert(pixels.end(), image.Data(), image.Data() + image.Width() * image.Height());
  }
  return pixels;
}

QImage RunningForm::Grab() { return View().Widget().grab().toImage(); }

QRgb RunningForm::BoardPixel(int x, int y) {
  const QPoint at = BoardPoint(x, y);
  return Grab().pixel(at);
}

long RunningForm::ShownDiffersFromDrawing(const PictureBox& box) {
  return DiffersFromDrawing(box, Shown(*WidgetOf(box)));
}

long RunningForm::OnScreenDiffersFromDrawing(const PictureBox& box) {
  const QWidget* widget = WidgetOf(box);
  QBackingStore* store = View().Widget().backingStore();
  // Only a backing store that paints on a QImage can be read by the cast below; for another the
  // answer is -1.
  if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image) {
    return -1;
  }
  const QImage& screen = *static_cast<const QImage*>(store->paintDevice());
  const double ratio = widget->devicePixelRatioF();
  const QPoint corner = widget->mapTo(&View().Widget(), QPoint(0, 0));
  // From widget coordinates to device pixels: a corner at 11 with ratio 1.5 is 16.5, taken as 17.
  const int left = static_cast<int>(std::lround(corner.x() * ratio));
  const int top = static_cast<int>(std::lround(corner.y() * ratio));
  PixelImage shown(static_cast<int>(std::ceil(widget->width() * ratio)),
                   static_cast<int>(std::ceil(widget->height() * ratio)), 0x123456);
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      if (!screen.valid(left + x, top + y)) return -1;
      // Pixels are compared as whole 32-bit values, so alpha is set to full whatever the store's
      // format holds there.
      shown.Set(x, y, 0xFF000000u | screen.pixel(left + x, top + y));
    }
  }
  return DiffersFromDrawing(box, shown);
}

long RunningForm::DiffersFromDrawing(const PictureBox& box, const PixelImage& shown) {
  const QWidget* widget = WidgetOf(box);
  const double scale = box.Image().Scale();
  const double ratio = widget->devicePixelRatioF();
  const int w = WholePixels(box.Look().rect.width);
  const int h = WholePixels(box.Look().rect.height);
  const int whole = static_cast<int>(scale);
  const DeviceScale device{scale};
  PixelImage drawn(device.Edge(w), device.Edge(h), 0x123456);
  // Scale 2.0 truncates to 2 and is whole; 1.25 truncates to 1, differs, and takes the branch for
  // fractional scales.
  if (whole == scale) {
    DrawPaintedParts(drawn, 0, 0, box, whole);
  } else {
    DrawBoxFace(drawn, 0, 0, box, scale, box.Image().Image());
  }
  // A larger image is accepted, since its size was rounded up; only the part the drawing covers is
  // compared.
  if (shown.Width() < drawn.Width() || shown.Height() < drawn.Height()) return -1;
  QRegion windowed;
  for (const Control* child : box.Children()) {
    if (const QWidget* own = WidgetOf(*child)) {
      const QRect at = own->geometry();
      // Widened so that pixels shared with a control's edge are left out too. At ratio 1.5, a
      // control from 10 to 29 covers device pixels 15 to 44, and 14 to 46 are skipped. right() is
      // the last pixel inside, hence the + 1 before scaling.
      windowed += QRect(QPoint(static_cast<int>(at.left() * ratio) - 1,
                               static_cast<int>(at.top() * ratio) - 1),
                        QPoint(static_cast<int>((at.right() + 1) * ratio) + 1,
                               static_cast<int>((at.bottom() + 1) * ratio) + 1));
    }
  }
  long differ = 0;
  for (int y = 0; y < drawn.Height(); ++y) {
    for (int x = 0; x < drawn.Width(); ++x) {
      if (windowed.contains(QPoint(x, y))) continue;
      differ += shown.At(x, y) != drawn.At(x, y);
    }
  }
  return differ;
}

}  // namespace kansu::test
