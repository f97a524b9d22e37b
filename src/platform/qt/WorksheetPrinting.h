#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "teacher/Worksheet.h"

class QPainter;
class QPrinter;
class QWidget;

namespace kansu {

// The printer's side of the teacher's menu: Qt's print dialog with the worksheet's choice,
// and printing on a QPrinter. It is the printing module's (PrintDialogModule.cpp, with Qt
// Print Support), opened the first time the teacher prints, so that the start loads neither.
class WorksheetPrinting {
 public:
  virtual ~WorksheetPrinting() = default;

  // Opens the print dialog over the window, the worksheet chosen last (the pupils' at first)
  // ticked; the dialog is made once and kept.
  virtual void OpenDialog() = 0;
  // Prints the worksheet `kind` on `printer`, A4 from the paper's corner; false when the
  // printer or its file could not take it.
  virtual bool Print(QPrinter& printer, WorksheetKind kind) = 0;
};

// The words of the dialog, from the core's texts.
struct WorksheetPrintTexts {
  QString title;         // the dialog's
  QString worksheetTab;  // the tab of the worksheet's choice
  QString pupils, answers;
  QString savePdf;       // the button that saves a PDF file instead
  QString documentName;  // the print job's
};

// What the dialog asks of the menu.
struct WorksheetPrintCalls {
  // Paints the worksheet `kind` with `painter`, `dotsPerMm` device pixels to the millimetre
  // from the paper's corner.
  std::function<void(QPainter& painter, double dotsPerMm, WorksheetKind kind)> paint;
  // The dialog's PDF button: the dialog has closed; the worksheet chosen in it.
  std::function<void(WorksheetKind kind)> savePdfInstead;
  // The printer did not take the worksheet.
  std::function<void()> failed;
};

// The printing module's one entry: the printing of the window `form`, the caller's to delete.
using MakeWorksheetPrinting = WorksheetPrinting* (*)(QWidget& form, const WorksheetPrintTexts& texts,
                                                     const WorksheetPrintCalls& calls);
inline constexpr const char* kPrintModule = "kansu-print";
inline constexpr const char* kMakeWorksheetPrinting = "kansu_make_worksheet_printing";

// The printing module's printing; null when the module cannot be opened.
std::unique_ptr<WorksheetPrinting> OpenPrintModule(QWidget& form, const WorksheetPrintTexts& texts,
                                                   const WorksheetPrintCalls& calls);

}  // namespace kansu
