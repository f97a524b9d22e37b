// The printing module: Qt's print dialog and QPrinter, built into a library of their own.
#include <QFileInfo>
#include <QMetaObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "teacher/TeacherTools.h"
#include "platform/qt/WorksheetPrinting.h"

namespace kansu {

namespace {

// Whether a file can be written there: checked before Qt's printer is given it, which, given a
// file it cannot open, complains on standard error besides failing.
bool CanWrite(const QString& file) {
  const QFileInfo info(file);
  const QFileInfo folder(info.absolutePath());
  return folder.isDir() && folder.isWritable() &&
         (!info.exists() || (info.isFile() && info.isWritable()));
}

// A QObject only to own its connections: the menu owns it, the form its dialog.
class PrintDialogModule : public QObject, public WorksheetPrinting {
 public:
  PrintDialogModule(QWidget& form, const WorksheetPrintTexts& texts, const WorksheetPrintCalls& calls)
      : form_(form), texts_(texts), calls_(calls) {}
  ~PrintDialogModule() override { delete dialog_; }

  void OpenDialog() override;
  bool Print(QPrinter& printer, WorksheetKind kind) override;

 private:
  void SetUpA4(QPrinter& printer) const;
  void MakeDialog();
  WorksheetKind Chosen();

  QWidget& form_;
  const WorksheetPrintTexts texts_;
  const WorksheetPrintCalls calls_;
  QPrinter printer_{QPrinter::HighResolution};  // kept between prints: the dialog remembers the choice
  // The worksheet the dialog offers: the one chosen last, the pupils' at first.
  WorksheetKind worksheet_ = kFirstWorksheet;
  // Made on first use, reused after; owned by the form, deleted with this.
  QPointer<QPrintDialog> dialog_;
  QPointer<QRadioButton> pupils_, answers_;
};

void PrintDialogModule::SetUpA4(QPrinter& printer) const {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  // The page's items are placed from the paper's corner.
  printer.setFullPage(true);
  printer.setDocName(texts_.documentName);
}

bool PrintDialogModule::Print(QPrinter& printer, WorksheetKind kind) {
  SetUpA4(printer);
  if (!printer.outputFileName().isEmpty() && !CanWrite(printer.outputFileName())) return false;
  QPainter painter;
  // A printer that cannot start (a file where nothing can be written) paints nothing.
  if (!painter.begin(&printer)) return false;
  calls_.paint(painter, printer.resolution() / 25.4, kind);
  return painter.end();
}

WorksheetKind PrintDialogModule::Chosen() {
  worksheet_ = answers_ && answers_->isChecked() ? WorksheetKind::Answers : WorksheetKind::Pupils;
  return worksheet_;
}

void PrintDialogModule::MakeDialog() {
  dialog_ = new QPrintDialog(&printer_, &form_);
  QPrintDialog* dialog = dialog_;
  dialog->setWindowTitle(texts_.title);
  // Which worksheet, and a PDF file instead of a printer.
  auto* options = new QWidget;
  options->setObjectName("worksheetOptions");
  options->setWindowTitle(texts_.worksheetTab);
  auto* layout = new QVBoxLayout(options);
  pupils_ = new QRadioButton(texts_.pupils, options);
  answers_ = new QRadioButton(texts_.answers, options);
  pupils_->setObjectName("pupils");
  answers_->setObjectName("answers");
  auto* pdf = new QPushButton(texts_.savePdf, options);
  pdf->setObjectName("savePdf");
  layout->addWidget(pupils_);
  layout->addWidget(answers_);
  layout->addSpacing(12);
  layout->addWidget(pdf);
  layout->addStretch();
  dialog->setOptionTabs({options});
  connect(dialog, &QDialog::accepted, this, [this] {
    if (!Print(printer_, Chosen())) calls_.failed();
  });
  connect(pdf, &QPushButton::clicked, this, [this] {
    const WorksheetKind kind = Chosen();
    dialog_->reject();
    calls_.savePdfInstead(kind);
  });
}

void PrintDialogModule::OpenDialog() {
  SetUpA4(printer_);
  if (dialog_) {
    dialog_->open();
  } else {
    MakeDialog();
    dialog_->open();
    // Qt's dialog shows its option tabs only once "Options >>" is pressed; the worksheet's
    // choice is the point of this dialog, so it opens expanded (where the slot is missing,
    // the button still shows it).
    QMetaObject::invokeMethod(dialog_, "_q_collapseOrExpandDialog");
    QWidget* options = pupils_->parentWidget();
    for (QWidget* up = options->parentWidget(); up; up = up->parentWidget()) {
      if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
        tabs->setCurrentWidget(options);
        break;
      }
    }
  }
  (worksheet_ == WorksheetKind::Answers ? answers_ : pupils_)->setChecked(true);
}

}  // namespace

}  // namespace kansu

extern "C" Q_DECL_EXPORT kansu::WorksheetPrinting* kansu_make_worksheet_printing(
    QWidget& form, const kansu::WorksheetPrintTexts& texts, const kansu::WorksheetPrintCalls& calls) {
  return new kansu::PrintDialogModule(form, texts, calls);
}
