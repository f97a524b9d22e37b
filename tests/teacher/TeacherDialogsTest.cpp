// The teacher's dialogs against what a teacher, a screen reader or a mistyped name does to
// them: a dialog closed through accessibility while its own alert is up, a PDF that cannot be
// written where it was asked for, a file name that Qt's dialog would read as another, a
// printing module that cannot be opened.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "RunningForm.h"
#include "WaitFor.h"

namespace kansu {
namespace {

using test::RunningForm;

template <typename Dialog>
Dialog* OpenDialog() {
  return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

// Presses the button as a screen reader or switch access does, through its accessible action
// (mouse and keys cannot reach a dialog under an alert).
void PressThroughAccessibility(QAbstractButton* button) {
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(button);
  ASSERT_NE(reader, nullptr);
  ASSERT_NE(reader->actionInterface(), nullptr);
  reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QAbstractButton* ButtonOf(QDialog* dialog, QDialogButtonBox::StandardButton which) {
  for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
    if (QAbstractButton* button = box->button(which)) return button;
  }
  return nullptr;
}
QAbstractButton* CancelOf(QDialog* dialog) { return ButtonOf(dialog, QDialogButtonBox::Cancel); }
// The button that takes the dialog's choice: Print, or Save.
QAbstractButton* OkOf(QDialog* dialog) {
  QAbstractButton* ok = ButtonOf(dialog, QDialogButtonBox::Ok);
  return ok ? ok : ButtonOf(dialog, QDialogButtonBox::Save);
}

// The dialog of the tool, open, with a name in it that makes Qt's dialog ask or warn before it
// takes it.
struct Case {
  const char* what;
  std::function<QDialog*(RunningForm&, const QTemporaryDir&)> open;
};

QDialog* PrintToUnwritableFile(RunningForm& running, const QTemporaryDir& folder) {
  QTest::keyClick(&running.View().Widget(), Qt::Key_P, Qt::ControlModifier);
  auto* dialog = OpenDialog<QPrintDialog>();
  if (!dialog) return nullptr;
  // The printer that writes a file, and a file in a folder that does not exist.
  if (auto* printers = dialog->findChild<QComboBox*>("printers")) {
    printers->setCurrentIndex(printers->count() - 1);
  }
  auto* file = dialog->findChild<QLineEdit*>("filename");
  if (!file) return nullptr;
  file->setText(folder.filePath("no such folder/sheet.pdf"));
  return dialog;
}

QDialog* SaveOverAFile(RunningForm& running, const QTemporaryDir& folder, Qt::Key key,
                       bool pdf) {
  const QString existing = folder.filePath(pdf ? "sheet.pdf" : "picture.png");
  QFile(existing).open(QIODevice::WriteOnly);
  if (pdf) {
    QTest::keyClick(&running.View().Widget(), key, Qt::ControlModifier);
    auto* print = OpenDialog<QPrintDialog>();
    if (!print) return nullptr;
    print->findChild<QPushButton*>("savePdf")->click();
  } else {
    QTest::keyClick(&running.View().Widget(), key, Qt::ControlModifier);
  }
  auto* dialog = OpenDialog<QFileDialog>();
  if (!dialog) return nullptr;
  dialog->selectFile(existing);
  return dialog;
}

TEST(TeacherDialogs, ClosedThroughAccessibilityUnderTheirOwnAlertTheyLeaveTheProgramRunning) {
  const Case cases[] = {
      {"the print dialog under its unwritable file's alert", PrintToUnwritableFile},
      {"the PDF's dialog under its replace question",
       [](RunningForm& r, const QTemporaryDir& f) { return SaveOverAFile(r, f, Qt::Key_P, true); }},
      {"the picture's dialog under its replace question",
       [](RunningForm& r, const QTemporaryDir& f) { return SaveOverAFile(r, f, Qt::Key_S, false); }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    RunningForm running;
    QTemporaryDir folder;
    QDialog* dialog = row.open(running, folder);
    ASSERT_NE(dialog, nullptr);
    QAbstractButton* cancel = CancelOf(dialog);
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(OkOf(dialog), nullptr);

    // Once Qt's own alert is up over the dialog: Cancel on the dialog beneath, then the alert
    // answered; all inside the alert's own event loop.
    bool alertSeen = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!alert || !alert->isVisible()) return;
      watch.stop();
      alertSeen = true;
      PressThroughAccessibility(cancel);
      // The press comes a moment later, as a click would; then the alert is answered from
      // within its own loop, where the events the press posted have run.
      EXPECT_TRUE(WAIT_FOR(!cancel->isVisible()));
      QTest::qWait(20);
      alert->reject();
    });
    watch.start();
    // The dialog's own button that takes the choice; it returns once the alert is answered.
    OkOf(dialog)->click();
    watch.stop();
    ASSERT_TRUE(alertSeen);
    ASSERT_TRUE(WAIT_FOR(QApplication::activeModalWidget() == nullptr));
    // Still the program: its menu's tool runs again and its dialog comes up.
    running.Teacher().Action(TeacherTool::SavePicture).trigger();
    ASSERT_TRUE(WAIT_FOR(OpenDialog<QFileDialog>() != nullptr));
    OpenDialog<QFileDialog>()->reject();
  }
}

// What Qt writes to standard error meanwhile, but the offscreen platform's note on size hints.
class QtMessages {
 public:
  QtMessages() {
    kept = {};
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
      if (!text.contains("propagateSizeHints")) kept << text;
    });
  }
  ~QtMessages() { qInstallMessageHandler(previous_); }
  static inline QStringList kept;

 private:
  QtMessageHandler previous_;
};

// The PDF's dialog, from the print dialog's button, with the worksheet of the pupils.
QFileDialog* OpenPdfDialog(RunningForm& running) {
  running.Teacher().Action(TeacherTool::PrintWorksheet).trigger();
  auto* print = OpenDialog<QPrintDialog>();
  if (!print) return nullptr;
  print->findChild<QPushButton*>("savePdf")->click();
  return OpenDialog<QFileDialog>();
}

TEST(TeacherDialogs, APdfThatCannotBeWrittenWhereAskedSaysSoOnceAndQtSaysNothing) {
  QTemporaryDir folder;
  QFile(folder.filePath("a file")).open(QIODevice::WriteOnly);
  const QString places[] = {folder.filePath("no such folder/sheet.pdf"),
                            folder.filePath("a file/sheet.pdf")};
  for (const QString& place : places) {
    SCOPED_TRACE(place.toStdString());
    RunningForm running;
    QFileDialog* dialog = OpenPdfDialog(running);
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(place);
    QtMessages messages;
    OkOf(dialog)->click();
    ASSERT_TRUE(WAIT_FOR(OpenDialog<QMessageBox>() != nullptr));
    EXPECT_EQ(OpenDialog<QMessageBox>()->text().toStdString(),
              TeacherTextOf(TeacherText::PdfFolderNotWritable));
    EXPECT_EQ(QtMessages::kept.join("\n").toStdString(), "");
    OpenDialog<QMessageBox>()->accept();
    EXPECT_TRUE(WAIT_FOR(QApplication::activeModalWidget() == nullptr));
    EXPECT_FALSE(QFileInfo::exists(place));
  }
  // Printed to a file that cannot be written, the worksheet fails without a word from Qt.
  RunningForm running;
  QtMessages messages;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(places[0]);
  EXPECT_FALSE(running.Teacher().PrintWorksheet(printer, WorksheetKind::Pupils));
  EXPECT_FALSE(running.Teacher().SaveWorksheetPdf(places[1], WorksheetKind::Pupils));
  EXPECT_EQ(QtMessages::kept.join("\n").toStdString(), "");
}

TEST(TeacherDialogs, ANameTypedWithDoubleQuotesIsRefusedNeverSavedAsAnotherFile) {
  const struct {
    const char* what;
    std::function<QFileDialog*(RunningForm&)> open;
  } dialogs[] = {
      {"the PDF's", OpenPdfDialog},
      {"the picture's",
       [](RunningForm& running) {
         running.Teacher().Action(TeacherTool::SavePicture).trigger();
         return OpenDialog<QFileDialog>();
       }},
  };
  for (const auto& row : dialogs) {
    SCOPED_TRACE(row.what);
    RunningForm running;
    QTemporaryDir folder;
    QFileDialog* dialog = row.open(running);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(folder.path());
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->clear();
    QTest::keyClicks(name, "quote\"double\"");
    OkOf(dialog)->click();
    ASSERT_TRUE(WAIT_FOR(OpenDialog<QMessageBox>() != nullptr));
    EXPECT_EQ(OpenDialog<QMessageBox>()->text().toStdString(),
              TeacherTextOf(TeacherText::FileNameHasQuote));
    OpenDialog<QMessageBox>()->accept();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).join(" ").toStdString(), "");
  }
}

TEST(TeacherDialogs, WithoutThePrintingModulePrintingSaysItFailedAndThePdfIsStillSaved) {
  RunningForm running;
  TeacherMenu menu(
      running.View().Widget(), running.Lesson(),
      [&](const QWidget*) { return running.Lesson().PlaceOf(nullptr); },
      [](QWidget&, const WorksheetPrintTexts&, const WorksheetPrintCalls&) {
        return std::unique_ptr<WorksheetPrinting>();
      });
  QtMessages messages;
  for (int time = 0; time < 2; ++time) {
    menu.Action(TeacherTool::PrintWorksheet).trigger();
    ASSERT_TRUE(WAIT_FOR(OpenDialog<QMessageBox>() != nullptr)) << time;
    EXPECT_EQ(OpenDialog<QMessageBox>()->text().toStdString(),
              TeacherTextOf(TeacherText::PrintFailed));
    OpenDialog<QMessageBox>()->accept();
    ASSERT_TRUE(WAIT_FOR(QApplication::activeModalWidget() == nullptr));
  }
  QTemporaryDir folder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath("printed.pdf"));
  EXPECT_FALSE(menu.PrintWorksheet(printer, WorksheetKind::Pupils));
  EXPECT_FALSE(QFileInfo::exists(folder.filePath("printed.pdf")));
  EXPECT_TRUE(menu.SaveWorksheetPdf(folder.filePath("sheet.pdf"), WorksheetKind::Pupils));
  EXPECT_GT(QFileInfo(folder.filePath("sheet.pdf")).size(), 0);
  EXPECT_EQ(QtMessages::kept.join("\n").toStdString(), "");
}

}  // namespace
}  // namespace kansu
