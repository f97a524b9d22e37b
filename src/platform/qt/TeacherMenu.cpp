#include "platform/qt/TeacherMenu.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

#include "teacher/Png.h"
#include "teacher/SpreadsheetTable.h"
#include "teacher/WholeCentimetres.h"
#include "toolkit/LessonPicture.h"
#include "platform/qt/PagePainter.h"

namespace kansu {

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QKeySequence KeyOf(TeacherTool tool) {
  switch (tool) {
    case TeacherTool::PrintWorksheet: return QKeySequence(Qt::CTRL | Qt::Key_P);
    case TeacherTool::CopyTable: return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    case TeacherTool::SavePicture: return QKeySequence(Qt::CTRL | Qt::Key_S);
    default: return QKeySequence();
  }
}

// The file dialog's two kinds of picture: its filter chooses the scale.
QString FilterOf(int scale) {
  return scale == kLargePictureScale ? Text("PNG 画像・4 倍の大きさ (*.png)")
                                     : Text("PNG 画像・2 倍の大きさ (*.png)");
}

QString ProposedFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

void SetUpA4(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  // The page's items are placed from the paper's corner.
  printer.setFullPage(true);
  printer.setDocName(Text("関数の利用"));
}

}  // namespace

TeacherMenu::TeacherMenu(QWidget& form, const Window& window,
                         std::vector<const QWidget*> ownPresses,
                         std::function<WorksheetLesson()> lesson,
                         std::shared_ptr<const Font> font)
    : QObject(&form),
      form_(form),
      window_(window),
      ownPresses_(std::move(ownPresses)),
      lesson_(std::move(lesson)),
      font_(std::move(font)),
      menu_(new QMenu(&form)) {
  menu_->setObjectName("teacherMenu");
  menu_->setAccessibleName(Text(kTeacherMenuName));
  for (const TeacherTool tool : kDesktopTools) {
    auto* action = new QAction(Text(TeacherToolCaption(tool)), &form);
    action->setShortcut(KeyOf(tool));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, tool] { Use(tool); });
    // On the window as well as in the menu, so that the keys work with the menu closed.
    form.addAction(action);
    menu_->addAction(action);
    actions_[tool] = action;
  }
  form.installEventFilter(this);
  qApp->installEventFilter(this);
}

TeacherMenu::~TeacherMenu() { qApp->removeEventFilter(this); }

void TeacherMenu::OpenMenuAt(const QPoint& global) {
  menu_->popup(global);
  menu_->setActiveAction(actions_.at(kDesktopTools.front()));
}

bool TeacherMenu::TakesItsOwnPress(const QWidget* widget) const {
  for (; widget && widget != &form_; widget = widget->parentWidget()) {
    for (const QWidget* own : ownPresses_) {
      if (widget == own) return true;
    }
  }
  return false;
}

bool TeacherMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu && watched == &form_) {
    // A right-click that no control took: it reaches the window from the control under it.
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    if (menuEvent->reason() == QContextMenuEvent::Mouse &&
        TakesItsOwnPress(form_.childAt(menuEvent->pos()))) {
      return false;
    }
    OpenMenuAt(menuEvent->globalPos());
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                         (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (menuKey && widget && widget->window() == &form_) {
      // Wherever the focus is: the menu opens over the focused control.
      const QWidget* focus = QApplication::focusWidget();
      const QWidget* at = focus && focus->window() == &form_ ? focus : &form_;
      OpenMenuAt(at->mapToGlobal(at->rect().center()));
      return true;
    }
  }
  return false;
}

void TeacherMenu::Use(TeacherTool tool) {
  switch (tool) {
    case TeacherTool::PrintWorksheet: OpenPrintDialog(); break;
    case TeacherTool::CopyTable: CopyTable(); break;
    case TeacherTool::CopyPicture: CopyPicture(); break;
    case TeacherTool::SavePicture: OpenSaveDialog(); break;
    case TeacherTool::CopyLink: break;  // the page's own
  }
}

bool TeacherMenu::PrintWorksheet(QPrinter& printer, WorksheetKind kind) {
  SetUpA4(printer);
  const Page page = MakeWorksheet(lesson_(), kind, font_);
  QPainter painter;
  // A printer that cannot start (a file where nothing can be written) paints nothing.
  if (!painter.begin(&printer)) return false;
  PaintPage(painter, page, printer.resolution() / 25.4);
  return painter.end();
}

bool TeacherMenu::SaveWorksheetPdf(const QString& file, WorksheetKind kind) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  return PrintWorksheet(printer, kind) && QFileInfo(file).size() > 0;
}

void TeacherMenu::OpenPrintDialog() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  SetUpA4(*printer_);
  auto* dialog = new QPrintDialog(printer_.get(), &form_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(Text("ワークシートを印刷"));

  // Which worksheet, and a PDF file instead of a printer.
  auto* options = new QWidget;
  options->setObjectName("worksheetOptions");
  options->setWindowTitle(Text("ワークシート"));
  auto* layout = new QVBoxLayout(options);
  auto* pupils = new QRadioButton(Text(WorksheetKindName(WorksheetKind::Pupils)), options);
  auto* answers = new QRadioButton(Text(WorksheetKindName(WorksheetKind::Answers)), options);
  pupils->setObjectName("pupils");
  answers->setObjectName("answers");
  pupils->setChecked(true);
  auto* pdf = new QPushButton(Text("PDF に保存…"), options);
  pdf->setObjectName("savePdf");
  layout->addWidget(pupils);
  layout->addWidget(answers);
  layout->addSpacing(12);
  layout->addWidget(pdf);
  layout->addStretch();
  dialog->setOptionTabs({options});

  const auto kind = [answers] {
    return answers->isChecked() ? WorksheetKind::Answers : WorksheetKind::Pupils;
  };
  connect(dialog, &QDialog::accepted, this, [this, kind] {
    if (!PrintWorksheet(*printer_, kind())) Failed(Text("ワークシートを印刷できませんでした。"));
  });
  connect(pdf, &QPushButton::clicked, this, [this, dialog, kind] {
    const WorksheetKind chosen = kind();
    dialog->reject();
    OpenPdfDialog(chosen);
  });
  dialog->open();
  // Qt's dialog shows its option tabs only once "Options >>" is pressed; the worksheet's
  // choice is the point of this dialog, so it opens expanded (where the slot is missing, the
  // button still shows it).
  QMetaObject::invokeMethod(dialog, "_q_collapseOrExpandDialog");
  for (QWidget* up = options->parentWidget(); up; up = up->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
      tabs->setCurrentWidget(options);
      break;
    }
  }
}

void TeacherMenu::OpenPdfDialog(WorksheetKind kind) {
  const QString name = QString("%1/%2-%3.pdf")
                           .arg(QDir::homePath(), Text("関数の利用"),
                                Text(WorksheetKindName(kind)));
  auto* dialog = new QFileDialog(&form_, Text("PDF に保存"), name, Text("PDF (*.pdf)"));
  dialog->setObjectName("pdfDialog");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix("pdf");
  connect(dialog, &QFileDialog::fileSelected, this, [this, kind](const QString& file) {
    if (!SaveWorksheetPdf(file, kind)) Failed(Text("PDF を保存できませんでした。"));
  });
  dialog->open();
}

void TeacherMenu::CopyTable() {
  const WorksheetLesson lesson = lesson_();
  const SpreadsheetTable table =
      MakeSpreadsheetTable(AreasAtWholeCentimetres(lesson.cells, lesson.arcArea));
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(table.text));
  data->setHtml(QString::fromStdString(table.html));
  QApplication::clipboard()->setMimeData(data);
}

void TeacherMenu::CopyPicture() {
  const PixelImage picture = DrawLessonPicture(window_, kPictureScale);
  const std::vector<std::uint8_t> png = EncodePng(picture);
  auto* data = new QMimeData;
  // The program's own PNG for those that read it, and the image for the rest.
  data->setData("image/png", QByteArray(reinterpret_cast<const char*>(png.data()),
                                        static_cast<qsizetype>(png.size())));
  data->setImageData(ToQImage(picture));
  QApplication::clipboard()->setMimeData(data);
}

bool TeacherMenu::SavePicture(const QString& file, int scale) {
  const std::vector<std::uint8_t> png = EncodePng(DrawLessonPicture(window_, scale));
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<qint64>(png.size()));
  return out.commit();
}

void TeacherMenu::OpenSaveDialog() {
  const QDateTime now = QDateTime::currentDateTime();
  const QString name = QString::fromStdString(
      PictureFileName(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                      now.time().minute(), now.time().second()));
  auto* dialog = new QFileDialog(&form_, Text("画像を保存"), ProposedFolder() + "/" + name);
  dialog->setObjectName("pictureDialog");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setNameFilters({FilterOf(kPictureScale), FilterOf(kLargePictureScale)});
  dialog->setDefaultSuffix("png");
  connect(dialog, &QFileDialog::fileSelected, this, [this, dialog](const QString& file) {
    const int scale = dialog->selectedNameFilter() == FilterOf(kLargePictureScale)
                          ? kLargePictureScale
                          : kPictureScale;
    if (!SavePicture(file, scale)) Failed(Text("画像を保存できませんでした。"));
  });
  dialog->open();
}

void TeacherMenu::Failed(const QString& what) {
  auto* box = new QMessageBox(QMessageBox::Warning, Text("関数の利用"), what, QMessageBox::Ok,
                              &form_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace kansu
