#include "platform/qt/TeacherMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include "teacher/Png.h"
#include "platform/qt/PagePainter.h"

namespace kansu {

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
QString Text(TeacherText text) { return Text(TeacherTextOf(text)); }

QString ProposedFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// Whether a file can be written there: checked before Qt's printer is given it, which, given a
// file it cannot open, complains on standard error besides failing.
bool FolderTakes(const QString& file) {
  const QFileInfo folder(QFileInfo(file).absolutePath());
  return folder.isDir() && folder.isWritable();
}

bool CanWrite(const QString& file) {
  const QFileInfo info(file);
  return FolderTakes(file) && (!info.exists() || (info.isFile() && info.isWritable()));
}

// Qt's own file dialog reads a name typed with double quotes as a list of quoted names and
// returns one of them, another file than the one typed: such a name is refused, not saved.
bool TypedWithQuote(const QFileDialog& dialog) {
  const auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
  return field && field->text().contains(QLatin1Char('"'));
}

QFileDialog* MakeSaveDialog(QWidget& parent, const char* name, TeacherText title) {
  auto* dialog = new QFileDialog(&parent, Text(title));
  dialog->setObjectName(name);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  return dialog;
}

}  // namespace

TeacherMenu::TeacherMenu(QWidget& form, LessonExports& lesson,
                         std::function<MenuPlace(const QWidget*)> placeAt,
                         OpenPrinting openPrinting)
    : QObject(&form),
      form_(form),
      lesson_(lesson),
      placeAt_(std::move(placeAt)),
      menu_(new QMenu(&form)),
      openPrinting_(std::move(openPrinting)) {
  menu_->setObjectName("teacherMenu");
  menu_->setAccessibleName(Text(TeacherMenuName()));
  menu_->setToolTipsVisible(true);
  TeacherToolbox& tools = lesson_.Tools();
  tools.OnAction(TeacherTool::PrintWorksheet, [this] { OpenPrintDialog(); });
  tools.OnAction(TeacherTool::CopyTable, [this] { CopyTable(); });
  tools.OnAction(TeacherTool::CopyPicture, [this] { CopyPicture(); });
  tools.OnAction(TeacherTool::SavePicture, [this] { OpenSaveDialog(); });
  for (const TeacherToolInfo& info : TeacherTools()) {
    if (!ShownOnDesktop(info)) continue;
    const TeacherTool tool = info.tool;
    auto* action = new QAction(Text(info.caption), &form);
    action->setShortcut(QKeySequence::fromString(Text(KeyText(info.key)),
                                                 QKeySequence::PortableText));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(Text(ToolTipOf(info)));
    action->setCheckable(info.kind == ToolKind::Check);
    connect(action, &QAction::triggered, this, [this, tool] {
      lesson_.Tools().Use(tool);
      ShowChecked();
    });
    // On the window as well as in the menu, so that the keys work with the menu closed.
    form.addAction(action);
    menu_->addAction(action);
    actions_[tool] = action;
  }
  ShowChecked();
  tools.OnCheckedChanged([this](TeacherTool) { ShowChecked(); });
  connect(menu_, &QMenu::aboutToShow, this, [this] { ShowChecked(); });
  qApp->installEventFilter(this);
}

TeacherMenu::~TeacherMenu() {
  qApp->removeEventFilter(this);
  delete pdfDialog_;
  delete pictureDialog_;
}

void TeacherMenu::ShowChecked() {
  for (const auto& [tool, action] : actions_) {
    if (action->isCheckable()) action->setChecked(lesson_.Tools().Checked(tool));
  }
}

void TeacherMenu::OpenMenuAt(const QPoint& global) {
  menu_->popup(global);
  menu_->setActiveAction(menu_->actions().value(0));
}

bool TeacherMenu::OpensAtPointer(const QPoint& global) const {
  // The widget under the pointer, enabled or not: a disabled button is still a button.
  const QWidget* under = form_.childAt(form_.mapFromGlobal(global));
  return TeacherMenuOpens(placeAt_(under ? under : &form_), MenuTrigger::Pointer);
}

void TeacherMenu::OpenAtFocus() {
  // Wherever the focus is: the menu opens over the focused control.
  const QWidget* focus = QApplication::focusWidget();
  const QWidget* at = focus && focus->window() == &form_ ? focus : &form_;
  if (TeacherMenuOpens(placeAt_(at), MenuTrigger::Keyboard)) {
    OpenMenuAt(at->mapToGlobal(at->rect().center()));
  }
}

bool TeacherMenu::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != &form_) return false;
  if (event->type() == QEvent::ContextMenu) {
    // A right-click, or the Menu key as the window system reports it apart from the key. Taken
    // here, before the control under it: a disabled button would drop it, and a text box
    // would open its own edit menu for the Menu key.
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    if (menuEvent->reason() != QContextMenuEvent::Mouse) {
      OpenAtFocus();
      return true;
    }
    if (!OpensAtPointer(menuEvent->globalPos())) return false;
    OpenMenuAt(menuEvent->globalPos());
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
      OpenAtFocus();
      return true;
    }
  }
  return false;
}

WorksheetPrinting* TeacherMenu::Printing() {
  if (!printingOpened_) {
    printingOpened_ = true;
    const WorksheetPrintTexts texts{Text(TeacherText::PrintTitle), Text(TeacherText::WorksheetTab),
                                    Text(WorksheetKindName(WorksheetKind::Pupils)),
                                    Text(WorksheetKindName(WorksheetKind::Answers)),
                                    Text(TeacherText::SavePdfButton),
                                    Text(TeacherText::DocumentName)};
    const WorksheetPrintCalls calls{
        [this](QPainter& painter, double dotsPerMm, WorksheetKind kind) {
          PaintPage(painter, lesson_.Worksheet(kind), dotsPerMm);
        },
        [this](WorksheetKind kind) { OpenPdfDialog(kind); },
        [this] { Failed(Text(TeacherText::PrintFailed)); }};
    if (openPrinting_) printing_ = openPrinting_(form_, texts, calls);
  }
  return printing_.get();
}

bool TeacherMenu::PrintWorksheet(QPrinter& printer, WorksheetKind kind) {
  WorksheetPrinting* printing = Printing();
  return printing && printing->Print(printer, kind);
}

bool TeacherMenu::SaveWorksheetPdf(const QString& file, WorksheetKind kind) {
  // Qt's own PDF writer, without the printer's library: the same engine as a QPrinter's PDF.
  if (!CanWrite(file)) return false;
  QPdfWriter writer(file);
  writer.setResolution(1200);
  // The page's items are placed from the paper's corner.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  writer.setTitle(Text(TeacherText::DocumentName));
  const Page page = lesson_.Worksheet(kind);
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  PaintPage(painter, page, writer.resolution() / 25.4);
  return painter.end() && QFileInfo(file).size() > 0;
}

void TeacherMenu::OpenPrintDialog() {
  if (WorksheetPrinting* printing = Printing()) {
    printing->OpenDialog();
  } else {
    Failed(Text(TeacherText::PrintFailed));
  }
}

void TeacherMenu::OpenPdfDialog(WorksheetKind kind) {
  pdfKind_ = kind;
  if (!pdfDialog_) {
    pdfDialog_ = MakeSaveDialog(form_, "pdfDialog", TeacherText::SavePdfTitle);
    pdfDialog_->setNameFilter(Text("PDF (*.pdf)"));
    pdfDialog_->setDefaultSuffix("pdf");
    connect(pdfDialog_, &QFileDialog::fileSelected, this, &TeacherMenu::SavePdfChosen);
    pdfDialog_->setDirectory(QDir::homePath());
  }
  pdfDialog_->selectFile(Text(WorksheetFileName(WorksheetKindName(kind))));
  pdfDialog_->open();
}

void TeacherMenu::SavePdfChosen(const QString& file) {
  if (TypedWithQuote(*pdfDialog_)) {
    Failed(Text(TeacherText::FileNameHasQuote));
    return;
  }
  if (!FolderTakes(file)) {
    Failed(Text(TeacherText::PdfFolderNotWritable));
    return;
  }
  if (!SaveWorksheetPdf(file, pdfKind_)) Failed(Text(TeacherText::PdfFailed));
}

void TeacherMenu::CopyTable() {
  const SpreadsheetTable table = lesson_.Table();
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(table.text));
  data->setHtml(QString::fromStdString(table.html));
  QApplication::clipboard()->setMimeData(data);
}

void TeacherMenu::CopyPicture() {
  const PixelImage picture = lesson_.Picture(kPictureScale);
  const std::vector<std::uint8_t> png = EncodePng(picture);
  auto* data = new QMimeData;
  // The program's own PNG for those that read it, and the image for the rest.
  data->setData("image/png", QByteArray(reinterpret_cast<const char*>(png.data()),
                                        static_cast<qsizetype>(png.size())));
  data->setImageData(ToQImage(picture));
  QApplication::clipboard()->setMimeData(data);
}

bool TeacherMenu::SavePicture(const QString& file, int scale) {
  const std::vector<std::uint8_t> png = EncodePng(lesson_.Picture(scale));
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<qint64>(png.size()));
  return out.commit();
}

void TeacherMenu::OpenSaveDialog() {
  const QDateTime now = QDateTime::currentDateTime();
  const QString name = Text(PictureFileName(now.date().year(), now.date().month(),
                                            now.date().day(), now.time().hour(),
                                            now.time().minute(), now.time().second()));
  if (!pictureDialog_) {
    pictureDialog_ = MakeSaveDialog(form_, "pictureDialog", TeacherText::SavePictureTitle);
    QStringList filters;
    for (const int scale : kPictureScales) filters << Text(PictureScaleFilter(scale));
    pictureDialog_->setNameFilters(filters);
    pictureDialog_->setDefaultSuffix("png");
    pictureDialog_->setDirectory(ProposedFolder());
    connect(pictureDialog_, &QFileDialog::fileSelected, this, [this](const QString& file) {
      if (TypedWithQuote(*pictureDialog_)) {
        Failed(Text(TeacherText::FileNameHasQuote));
        return;
      }
      const int scale =
          pictureDialog_->selectedNameFilter() == Text(PictureScaleFilter(kLargePictureScale))
              ? kLargePictureScale
              : kPictureScale;
      if (!SavePicture(file, scale)) Failed(Text(TeacherText::PictureFailed));
    });
  }
  pictureDialog_->selectNameFilter(Text(PictureScaleFilter(kPictureScale)));
  pictureDialog_->selectFile(name);
  pictureDialog_->open();
}

void TeacherMenu::Failed(const QString& what) {
  // A box with no dialog of its own beneath it: deleting it when it closes is safe.
  auto* box = new QMessageBox(QMessageBox::Warning, Text(TeacherText::DocumentName), what,
                              QMessageBox::Ok, &form_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace kansu
