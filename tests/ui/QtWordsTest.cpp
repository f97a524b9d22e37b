// Qt's own words in the running window, in the user's language where that is Japanese and in
// English otherwise: the picture's save dialog and its question before a file is replaced, the
// print dialog, and the read-out's edit menu. The program's own texts are the same in both.
// The test runs once in a Japanese locale and once in a German one (KANSU_TEST_QT_WORDS names
// the words expected: "ja" or "en"), each with its settings in a folder of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "RunningForm.h"
#include "teacher/TeacherTools.h"
#include "WaitFor.h"

namespace kansu {
namespace {

using test::RunningForm;

struct Words {
  QStringList saveDialog;   // the buttons of the file dialog
  QStringList question;     // the buttons of its question before it replaces a file
  QString replace;          // a part of that question's text
  QStringList printDialog;  // the print dialog's own buttons
  QStringList editMenu;     // the read-out's edit menu, without the keys
};

Words Expected() {
  if (qgetenv("KANSU_TEST_QT_WORDS") == "ja") {
    return {{"保存(&S)", "キャンセル"},
            {"はい(&Y)", "いいえ(&N)"},
            "置き換えますか",
            {"印刷(&P)", "キャンセル", "オプション(&O) <<"},
            {"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)", "貼り付け(&P)"}};
  }
  return {{"&Save", "Cancel"},
          {"&Yes", "&No"},
          "Do you want to replace it?",
          {"&Print", "Cancel", "&Options <<"},
          {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste"}};
}

QStringList ButtonsOf(const QDialogButtonBox* box) {
  QStringList texts;
  for (const QAbstractButton* button : box->buttons()) texts << button->text();
  return texts;
}

// The window takes the keys again, as it does when the teacher clicks it after a dialog.
[[nodiscard]] bool Activate(RunningForm& running) {
  running.View().Widget().activateWindow();
  return QTest::qWaitForWindowActive(&running.View().Widget());
}

QWidget* Modal() { return QApplication::activeModalWidget(); }

TEST(QtWords, TheDialogsAndTheEditMenuSpeakTheUsersLanguage) {
  const Words words = Expected();
  RunningForm running;
  QTemporaryDir folder;
  QFile existing(folder.filePath("picture.png"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();

  // A right-click in the read-out: the field's own edit menu.
  QWidget* readOut = running.WidgetOf(running.Form().Text1());
  const QPoint inReadOut = readOut->mapTo(&running.View().Widget(), readOut->rect().center());
  QTest::mouseClick(running.Window(), Qt::RightButton, {}, inReadOut);
  ASSERT_TRUE(WAIT_FOR(qobject_cast<QMenu*>(QApplication::activePopupWidget())));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QStringList items;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) items << action->text().section('\t', 0, 0);
  }
  for (const QString& word : words.editMenu) {
    EXPECT_TRUE(items.contains(word))
        << word.toStdString() << " not in " << items.join(", ").toStdString();
  }
  QTest::keyClick(menu, Qt::Key_Escape);
  ASSERT_TRUE(WAIT_FOR(QApplication::activePopupWidget() == nullptr));

  // The picture's save dialog (Ctrl+S), and the question when the name chosen is a file that exists.
  ASSERT_TRUE(Activate(running));
  QTest::keyClick(&running.View().Widget(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(WAIT_FOR(qobject_cast<QFileDialog*>(Modal())));
  auto* save = qobject_cast<QFileDialog*>(Modal());
  EXPECT_EQ(save->windowTitle(),
            QString::fromUtf8(TeacherTextOf(TeacherText::SavePictureTitle)));
  auto* saveButtons = save->findChild<QDialogButtonBox*>();
  ASSERT_NE(saveButtons, nullptr);
  EXPECT_EQ(ButtonsOf(saveButtons), words.saveDialog);
  save->selectFile(existing.fileName());
  QStringList question;
  QString questionText;
  QTimer answer;  // the question runs an event loop of its own
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(Modal());
    if (!box || !question.isEmpty()) return;
    for (const QAbstractButton* button : box->buttons()) question << button->text();
    questionText = box->text();
    box->button(QMessageBox::No)->click();  // keep the file
  });
  answer.start(5);
  saveButtons->button(QDialogButtonBox::Save)->click();
  answer.stop();
  question.sort();
  QStringList expectedQuestion = words.question;
  expectedQuestion.sort();
  EXPECT_EQ(question, expectedQuestion);
  EXPECT_TRUE(questionText.contains(words.replace)) << questionText.toStdString();
  ASSERT_EQ(Modal(), save);
  QTest::keyClick(save, Qt::Key_Escape);
  ASSERT_TRUE(WAIT_FOR(Modal() == nullptr));
  EXPECT_EQ(QFileInfo(existing.fileName()).size(), 0) << "the file was kept";

  // The worksheet's print dialog (Ctrl+P): Qt's buttons in the user's language, the worksheet's own
  // choice in Japanese.
  ASSERT_TRUE(Activate(running));
  QTest::keyClick(&running.View().Widget(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(WAIT_FOR(qobject_cast<QPrintDialog*>(Modal())));
  auto* print = qobject_cast<QPrintDialog*>(Modal());
  auto* printButtons = print->findChild<QDialogButtonBox*>();
  ASSERT_NE(printButtons, nullptr);
  EXPECT_EQ(ButtonsOf(printButtons), words.printDialog);
  ASSERT_NE(print->findChild<QRadioButton*>("answers"), nullptr);
  EXPECT_EQ(print->findChild<QRadioButton*>("answers")->text(), "解答");
  QTest::keyClick(print, Qt::Key_Escape);
  ASSERT_TRUE(WAIT_FOR(Modal() == nullptr));
}

}  // namespace
}  // namespace kansu
