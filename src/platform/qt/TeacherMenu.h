#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "teacher/LessonExports.h"
#include "teacher/TeacherMenuRule.h"
#include "teacher/TeacherTools.h"
#include "teacher/Worksheet.h"
#include "platform/qt/WorksheetPrinting.h"

class QFileDialog;
class QPrinter;
class QWidget;

namespace kansu {

// The teacher's menu on the desktop: the tools of teacher/TeacherTools.h as a QMenu, their
// keys as the window's shortcuts, and the dialogs, the clipboard and the files of the tools
// whose work is the desktop's own. Where the menu opens is the core's rule
// (TeacherMenuOpens), asked with the kind of place under the pointer or the focus.
//
// The dialogs are made once and live as long as the menu: a dialog of Qt's may show an alert
// or a question of its own with a nested event loop (a file that cannot be written, one that
// exists), and a dialog deleted while that loop runs takes the program down with it.
class TeacherMenu : public QObject {
 public:
  // The printing, opened the first time the teacher prints; null when it cannot be.
  using OpenPrinting = std::function<std::unique_ptr<WorksheetPrinting>(
      QWidget& form, const WorksheetPrintTexts& texts, const WorksheetPrintCalls& calls)>;

  // `form` is the window's widget; `placeAt` tells what kind of place a widget of the window
  // is (the window's side knows which widget shows which control).
  TeacherMenu(QWidget& form, LessonExports& lesson,
              std::function<MenuPlace(const QWidget*)> placeAt,
              OpenPrinting openPrinting = OpenPrintModule);
  ~TeacherMenu() override;

  // The menu, open or not, and each tool's entry in it.
  QMenu& Menu() { return *menu_; }
  QAction& Action(TeacherTool tool) { return *actions_.at(tool); }
  void OpenMenuAt(const QPoint& global);

  // The tools' work, apart from their dialogs. False when the printer or the file could not
  // take the worksheet, or the printing could not be opened.
  bool PrintWorksheet(QPrinter& printer, WorksheetKind kind);
  // Writes the worksheet as a PDF file; false when it could not be written.
  bool SaveWorksheetPdf(const QString& file, WorksheetKind kind);
  void CopyTable();
  void CopyPicture();
  // Writes the picture at `scale` as a PNG file; false when it could not be written.
  bool SavePicture(const QString& file, int scale);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenPrintDialog();
  // The printing module's printing, opened at the first call; null when it cannot be.
  WorksheetPrinting* Printing();
  void OpenSaveDialog();
  void OpenPdfDialog(WorksheetKind kind);
  void SavePdfChosen(const QString& file);
  void ShowChecked();
  bool OpensAtPointer(const QPoint& global) const;
  void OpenAtFocus();
  void Failed(const QString& what);

  QWidget& form_;
  LessonExports& lesson_;
  std::function<MenuPlace(const QWidget*)> placeAt_;
  QMenu* menu_;  // owned by the form
  std::map<TeacherTool, QAction*> actions_;
  OpenPrinting openPrinting_;
  std::unique_ptr<WorksheetPrinting> printing_;
  bool printingOpened_ = false;  // openPrinting_ asked, whatever it gave
  // The worksheet the PDF's dialog saves: the one chosen in the print dialog.
  WorksheetKind pdfKind_ = kFirstWorksheet;
  // Made on first use, reused after; owned by the form, deleted with the menu.
  QPointer<QFileDialog> pdfDialog_;
  QPointer<QFileDialog> pictureDialog_;
};

}  // namespace kansu
