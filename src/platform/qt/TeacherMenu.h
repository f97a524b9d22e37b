#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "board/Font.h"
#include "teacher/TeacherTools.h"
#include "teacher/Worksheet.h"
#include "toolkit/Window.h"

class QPrinter;
class QWidget;

namespace kansu {

// The teacher's tools on the desktop, without a control of their own in the window: a menu
// opened by a right-click anywhere on the window but the places that take the press
// themselves (the board, where any button drags a piece, and the two text boxes, which have
// their own menu), and by the Menu key or Shift+F10 wherever the focus is; and their keys,
// Ctrl+P, Ctrl+Shift+C and Ctrl+S. Each tool works from what the window shows now.
class TeacherMenu : public QObject {
 public:
  // `form` is the window's widget; `ownPresses` the widgets whose right-click is not the
  // menu's; `lesson` tells what the worksheet and the table are made from; `font` is the
  // program's.
  TeacherMenu(QWidget& form, const Window& window, std::vector<const QWidget*> ownPresses,
              std::function<WorksheetLesson()> lesson, std::shared_ptr<const Font> font);
  ~TeacherMenu() override;

  // The menu, open or not, and each tool's entry in it.
  QMenu& Menu() { return *menu_; }
  QAction& Action(TeacherTool tool) { return *actions_.at(tool); }
  void OpenMenuAt(const QPoint& global);

  // The tools' work, apart from their dialogs. False when the printer or the file could not
  // take the worksheet.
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
  void Use(TeacherTool tool);
  void OpenPrintDialog();
  void OpenSaveDialog();
  void OpenPdfDialog(WorksheetKind kind);
  bool TakesItsOwnPress(const QWidget* widget) const;
  void Failed(const QString& what);

  QWidget& form_;
  const Window& window_;
  std::vector<const QWidget*> ownPresses_;
  std::function<WorksheetLesson()> lesson_;
  std::shared_ptr<const Font> font_;
  QMenu* menu_;  // owned by the form
  std::map<TeacherTool, QAction*> actions_;
  std::unique_ptr<QPrinter> printer_;  // kept between prints: the dialog remembers the choice
};

}  // namespace kansu
