// The teacher's tools in the running window: the picture against the window's kept images,
// the menu by mouse and keyboard, the clipboard, and the dialogs of the picture's save and the
// worksheet.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "RunningForm.h"
#include "teacher/Png.h"
#include "toolkit/LessonPicture.h"
#include "platform/qt/Lightweights.h"

namespace kansu {
namespace {

using test::RunningForm;

// A lesson under way: three pieces, the grid, the table and the graph, P 6 cm out.
void MidLesson(RunningForm& running) {
  running.Compose({PieceKind::Triangle, PieceKind::QuarterCircle, PieceKind::Square});
  running.Toggle(running.Form().Check1());
  running.Toggle(running.Form().Check3());
  running.Toggle(running.Form().Check2());
  for (int i = 0; i < 12; ++i) running.Click(running.Form().susumu());
}

// Where a box's painted controls and windowed controls lie, in its drawable pixels, with a
// pixel more all round: the window paints them with Qt, the picture with the program's own
// rasteriser, so only their places are compared there.
QRegion PaintedOver(const PictureBox& box) {
  QRegion region;
  for (const Control* child : box.Children()) {
    QRect rect = LightweightRect(*child, box.Image().TextFont());
    if (child->Kind() == ControlKind::TextBox || child->Kind() == ControlKind::CheckBox) {
      const auto& look = child->Kind() == ControlKind::TextBox
                             ? static_cast<const TextBox*>(child)->Look().rect
                             : static_cast<const CheckBox*>(child)->Look().rect;
      rect = QRect(WholePixels(look.left), WholePixels(look.top), WholePixels(look.width),
                   WholePixels(look.height));
    }
    if (!rect.isEmpty()) region += rect.adjusted(-2, -2, 2, 2);
  }
  return region;
}

TEST(LessonPicture, ItsBoxesAreTheKeptImagesAtOnceAndTwiceWithTheirPaintingWhereTheWindowHasIt) {
  RunningForm running;
  MidLesson(running);
  for (const int scale : {1, 2}) {
    // The zoom keys, up to the zoom asked for (100, 125, 150, 200 %).
    for (int step = 0; step < 4 && running.View().Widget().Zoom() < scale; ++step) {
      QTest::keyClick(&running.View().Widget(), Qt::Key_Plus, Qt::ControlModifier);
    }
    ASSERT_EQ(running.View().Widget().Zoom(), scale);
    const PixelImage picture = DrawLessonPicture(running.Form().form(), scale);
    const std::vector<PicturePlace> places = PicturePlaces(running.Form().form());
    ASSERT_EQ(places.size(), 3u);
    for (const PicturePlace& place : places) {
      const Surface& surface = place.box->Image();
      ASSERT_EQ(surface.Scale(), scale) << "the window's kept image at zoom " << 100 * scale;
      const PixelImage& kept = surface.Image();
      const QRegion over = PaintedOver(*place.box);
      const int left = (place.left + PictureBox::kBorderPixels) * scale;
      const int top = (place.top + PictureBox::kBorderPixels) * scale;
      long compared = 0, differ = 0;
      for (int y = 0; y < kept.Height(); ++y) {
        for (int x = 0; x < kept.Width(); ++x) {
          if (over.contains(QPoint(x / scale, y / scale))) continue;
          ++compared;
          differ += picture.At(left + x, top + y) != kept.At(x, y);
        }
      }
      EXPECT_EQ(differ, 0) << place.box->Name() << " at " << scale;
      EXPECT_GT(compared, kept.Width() * kept.Height() / 3);
    }

    // What is painted over the board stands where the window paints it: the letters, the
    // labels, the read-out's text, the red bar and the outlines, as the window shows them now.
    const QImage shown = running.Grab();
    // The window's widgets are placed at the zoom already.
    const QPoint corner = running.WidgetOf(running.Form().kokuban())->pos();
    const PicturePlace& board = places.front();
    ASSERT_EQ(board.box, &running.Form().kokuban());
    long inked = 0, agree = 0;
    for (const Control* child : board.box->Children()) {
      const QRect rect = LightweightRect(*child, board.box->Image().TextFont());
      if (rect.isEmpty()) continue;
      for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
          for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
              const int px = (x + PictureBox::kBorderPixels) * scale + dx;
              const int py = (y + PictureBox::kBorderPixels) * scale + dy;
              const QPoint at = corner + QPoint(px, py);
              if (!shown.valid(at) || !picture.Contains(board.left * scale + px, board.top * scale + py)) continue;
              const QRgb window = shown.pixel(at) & 0xFFFFFFu;
              const QRgb drawn = picture.At(board.left * scale + px, board.top * scale + py) & 0xFFFFFFu;
              const QRgb kept = board.box->Image().Image().Contains(px - 2 * scale, py - 2 * scale)
                                    ? board.box->Image().Image().At(px - 2 * scale, py - 2 * scale) & 0xFFFFFFu
                                    : window;
              if (window == kept && drawn == kept) continue;  // nothing painted there
              ++inked;
              agree += window == drawn;
            }
          }
        }
      }
    }
    EXPECT_GT(inked, 1000);
    EXPECT_GT(static_cast<double>(agree) / inked, 0.8) << "at " << scale;
  }
  QTest::keyClick(&running.View().Widget(), Qt::Key_0, Qt::ControlModifier);
}

QWidget* OpenPopup() { return QApplication::activePopupWidget(); }

void RightClick(RunningForm& running, QPoint at) {
  QTest::mousePress(running.Window(), Qt::RightButton, {}, at);
  QTest::mouseRelease(running.Window(), Qt::RightButton, {}, at);
}

QPoint CentreOf(RunningForm& running, const Control& control) {
  QWidget* widget = running.WidgetOf(control);
  return widget->mapTo(&running.View().Widget(), widget->rect().center());
}

// The captions of the desktop's menu, in order, as the program defines them.
QStringList DesktopCaptions() {
  QStringList captions;
  for (const TeacherToolInfo& info : TeacherTools()) {
    if (ShownOnDesktop(info)) captions << QString::fromUtf8(info.caption);
  }
  return captions;
}

// The middle of the first label that the board paints over itself.
QPoint LetterOnTheBoard(RunningForm& running) {
  const PictureBox& board = running.Form().kokuban();
  for (const Control* child : board.Children()) {
    const QRect rect = LightweightRect(*child, board.Image().TextFont());
    if (child->Kind() == ControlKind::Label && !rect.isEmpty()) {
      return running.BoardPoint(rect.center().x(), rect.center().y());
    }
  }
  ADD_FAILURE() << "no label on the board";
  return {};
}

TEST(TeacherMenu, OpensByRightClickOffTheBoardAndTheTextBoxesDisabledButtonsIncluded) {
  RunningForm running;
  running.Toggle(running.Form().Check3());
  ASSERT_FALSE(running.Form().tomeru().Enabled()) << "ストップ is disabled at rest";
  QMenu& menu = running.Teacher().Menu();

  // What comes up: the teacher's menu, the field's own edit menu, or nothing.
  enum Comes { Teachers, FieldsOwn, Nothing };
  struct Place {
    const char* what;
    QPoint at;
    Comes comes;
  };
  const Place places[] = {
      {"the title", QPoint(30, 25), Teachers},
      {"a button", CentreOf(running, running.Form().susumu()), Teachers},
      {"a disabled button", CentreOf(running, running.Form().tomeru()), Teachers},
      {"a check box", CentreOf(running, running.Form().Check1()), Teachers},
      {"the check box on the board", CentreOf(running, running.Form().Check4()), Teachers},
      {"the table box", CentreOf(running, running.Form().hyo()), Teachers},
      {"the board", running.BoardPoint(150, 300), Nothing},
      {"a letter on the board", LetterOnTheBoard(running), Nothing},
      {"the read-out", CentreOf(running, running.Form().Text1()), FieldsOwn},
      {"the speed box", CentreOf(running, running.Form().Combo1()), FieldsOwn},
  };
  for (const Place& place : places) {
    RightClick(running, place.at);
    const Comes came = OpenPopup() == &menu                   ? Teachers
                       : qobject_cast<QMenu*>(OpenPopup()) ? FieldsOwn
                                                            : Nothing;
    EXPECT_EQ(came, place.comes) << place.what;
    if (OpenPopup()) QTest::keyClick(OpenPopup(), Qt::Key_Escape);
    ASSERT_EQ(OpenPopup(), nullptr) << place.what;
  }

  // On the board the right button still drags a piece, and no menu comes.
  running.Drag({545, 55}, {355, 225}, Qt::RightButton);
  EXPECT_EQ(running.Form().State().cells[0], PieceKind::Square);
  EXPECT_EQ(OpenPopup(), nullptr);
}

TEST(TeacherMenu, OpensByTheMenuKeysWhereverTheFocusIsTheTextBoxesIncluded) {
  RunningForm running;
  QMenu& menu = running.Teacher().Menu();
  // The keys, and the menu event a window system makes of the Menu key apart from the key
  // (X11 does), which a text box would otherwise take for its own edit menu.
  enum How { Key, MenuEvent };
  struct Row {
    const Control* focus;
    How how;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Row rows[] = {{&running.Form().kokuban(), Key, Qt::Key_Menu, Qt::NoModifier},
                      {&running.Form().Text1(), Key, Qt::Key_F10, Qt::ShiftModifier},
                      {&running.Form().Text1(), Key, Qt::Key_Menu, Qt::NoModifier},
                      {&running.Form().Text1(), MenuEvent, Qt::Key_Menu, Qt::NoModifier},
                      {&running.Form().Combo1(), Key, Qt::Key_Menu, Qt::NoModifier},
                      {&running.Form().Combo1(), MenuEvent, Qt::Key_Menu, Qt::NoModifier},
                      {&running.Form().susumu(), Key, Qt::Key_Menu, Qt::NoModifier}};
  for (const Row& row : rows) {
    QWidget* focus = running.WidgetOf(*row.focus);
    focus->setFocus(Qt::TabFocusReason);
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    if (row.how == Key) {
      QTest::keyClick(target, row.key, row.modifiers);
    } else {
      QContextMenuEvent event(QContextMenuEvent::Keyboard, target->rect().center(),
                              target->mapToGlobal(target->rect().center()));
      QApplication::sendEvent(target, &event);
    }
    ASSERT_EQ(OpenPopup(), &menu) << row.focus->Name() << " " << row.how;
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_EQ(OpenPopup(), nullptr);
  }

  // Its name and its entries' names and keys, as screen readers read them.
  running.Teacher().OpenMenuAt(QPoint(100, 100));
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&menu);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->text(QAccessible::Name), QString::fromUtf8(TeacherMenuName()));
  QStringList names;
  for (int i = 0; i < reader->childCount(); ++i) names << reader->child(i)->text(QAccessible::Name);
  EXPECT_EQ(names, DesktopCaptions());
  // The four that make something for elsewhere, 予想を消す and 前のグラフを残す, then the two
  // sound items.
  EXPECT_EQ(names.size(), 8);
  EXPECT_EQ(running.Teacher().Action(TeacherTool::CopyTable).shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  EXPECT_EQ(running.Teacher().Action(TeacherTool::PrintWorksheet).shortcut(),
            QKeySequence(Qt::CTRL | Qt::Key_P));
  QTest::keyClick(&menu, Qt::Key_Escape);
}

TEST(TeacherMenu, CopiesTheTableFromTheMenuAndByItsKeyWhileCtrlCStillCopiesText) {
  RunningForm running;
  running.Compose({PieceKind::Triangle, PieceKind::None, PieceKind::None});
  const QString expected = QString::fromUtf8(
      "x\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\n"
      "y\t0\t0.5\t2\t4.5\t8\t12.5\t12.5\t12.5\t12.5\t12.5\t12.5\t12.5\t12.5\t12.5\t12.5\t12.5\n");
  QClipboard* clipboard = QApplication::clipboard();

  // From the menu by the keyboard: the second entry.
  clipboard->clear();
  QWidget* board = running.WidgetOf(running.Form().kokuban());
  board->setFocus(Qt::TabFocusReason);
  QTest::keyClick(board, Qt::Key_Menu);
  ASSERT_EQ(OpenPopup(), &running.Teacher().Menu());
  QTest::keyClick(OpenPopup(), Qt::Key_Down);
  QTest::keyClick(OpenPopup(), Qt::Key_Return);
  EXPECT_EQ(OpenPopup(), nullptr);
  EXPECT_EQ(clipboard->text(), expected);
  EXPECT_TRUE(clipboard->mimeData()->html().contains("<td>0.5</td><td>2</td><td>4.5</td>"));

  // By Ctrl+Shift+C in the read-out; there Ctrl+C copies the text box's own selection.
  auto* field = static_cast<QLineEdit*>(running.WidgetOf(running.Form().Text1()));
  field->setFocus(Qt::TabFocusReason);
  clipboard->clear();
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboard->text(), expected);
  field->selectAll();
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), field->text());
}

// The modal dialog now open, of the type asked for.
template <typename Dialog>
Dialog* OpenDialog() {
  return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

TEST(TeacherMenu, CopiesAndSavesThePictureAndPrintsTheAnswersToPdfThroughTheDialogs) {
  RunningForm running;
  MidLesson(running);
  QTemporaryDir folder;

  // The picture copied: the program's PNG at twice the window's pixels.
  running.Teacher().Action(TeacherTool::CopyPicture).trigger();
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  const PixelImage twice = DrawLessonPicture(running.Form().form(), 2);
  const std::vector<std::uint8_t> png = EncodePng(twice);
  EXPECT_EQ(copied->data("image/png"),
            QByteArray(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size())));
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(twice.Width(), twice.Height()));

  // Ctrl+S: the file dialog proposes a dated name; its second kind is four times as large.
  QTest::keyClick(&running.View().Widget(), Qt::Key_S, Qt::ControlModifier);
  auto* save = OpenDialog<QFileDialog>();
  ASSERT_NE(save, nullptr);
  ASSERT_EQ(save->selectedFiles().size(), 1);
  EXPECT_TRUE(QRegularExpression(QString::fromUtf8(R"(^関数の利用-\d{4}-\d\d-\d\d-\d{6}\.png$)"))
                  .match(QFileInfo(save->selectedFiles().front()).fileName())
                  .hasMatch())
      << save->selectedFiles().front().toStdString();
  save->selectNameFilter(save->nameFilters().at(1));
  const QString file = folder.filePath("picture.png");
  save->selectFile(file);
  static_cast<QDialog*>(save)->accept();
  const QImage saved(file);
  EXPECT_EQ(saved.size(), QSize(twice.Width() * 2, twice.Height() * 2));

  // Ctrl+P: the print dialog with the worksheet's choice, the pupils' first; 解答 as a PDF
  // file.
  QTest::keyClick(&running.View().Widget(), Qt::Key_P, Qt::ControlModifier);
  auto* print = OpenDialog<QPrintDialog>();
  ASSERT_NE(print, nullptr);
  auto* answers = print->findChild<QRadioButton*>("answers");
  ASSERT_NE(answers, nullptr);
  EXPECT_TRUE(answers->isVisibleTo(print)) << "the worksheet's choice is in view";
  EXPECT_TRUE(print->findChild<QRadioButton*>("pupils")->isChecked());
  auto* toPdf = print->findChild<QPushButton*>("savePdf");
  ASSERT_TRUE(answers && toPdf);
  answers->setChecked(true);
  toPdf->click();
  auto* pdfDialog = OpenDialog<QFileDialog>();
  ASSERT_NE(pdfDialog, nullptr);
  const QString pdf = folder.filePath("answers.pdf");
  pdfDialog->selectFile(pdf);
  static_cast<QDialog*>(pdfDialog)->accept();
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(words.contains(QString::fromUtf8("解答")));
  // Chosen once, the answers are what the dialog offers from then on, as on the page.
  running.Teacher().Action(TeacherTool::PrintWorksheet).trigger();
  ASSERT_EQ(OpenDialog<QPrintDialog>(), print);
  EXPECT_TRUE(answers->isChecked());
  print->reject();
  EXPECT_TRUE(words.contains("14.6")) << words.toStdString();  // x = 6: 12.5 + 2.1
}

TEST(TeacherMenu, SaysSoWhenAFileCannotBeWritten) {
  RunningForm running;
  QTemporaryDir folder;
  const QString nowhere = folder.filePath("no such folder/sheet");
  EXPECT_FALSE(running.Teacher().SaveWorksheetPdf(nowhere + ".pdf", WorksheetKind::Pupils));
  EXPECT_FALSE(running.Teacher().SavePicture(nowhere + ".png", 2));

  // Through the dialog: a message, not silence.
  QTest::keyClick(&running.View().Widget(), Qt::Key_S, Qt::ControlModifier);
  auto* save = OpenDialog<QFileDialog>();
  ASSERT_NE(save, nullptr);
  emit save->fileSelected(nowhere + ".png");
  save->close();
  auto* message = OpenDialog<QMessageBox>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text(), QString::fromUtf8(TeacherTextOf(TeacherText::PictureFailed)));
  message->close();
}

}  // namespace
}  // namespace kansu
