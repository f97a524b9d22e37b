#pragma once

#include <span>
#include <string>

#include "teacher/Worksheet.h"

// The teacher's menu, defined once for the desktop and the page: its tools in order, each
// with its caption, key, tooltip and the platforms that show it; the texts of the tools'
// dialogs and messages. The desktop's menu (platform/qt/TeacherMenu) and the page's
// (platform/web/js/teacher-tools.js, through platform/web/WebTeacherTools) are drawn from
// this table and only call back: neither writes a caption, a key or a message of its own.
//
// Adding a tool whose work runs in the program (the window's handlers):
//   1. TeacherTools.h: a name in `TeacherTool`, before `Count`, where it stands in the menu.
//   2. TeacherTools.cpp: its row in `kTools`, in the same place: the tool, its id for the
//      page (a word), Action or Check, its caption, its key ({} for none; {Ctrl, Shift,
//      "L"} for Ctrl+Shift+L; a key without Ctrl works anywhere but in the two text boxes,
//      which keep their keys), its tooltip, and OnBoth.
//   3. ui/TeacherLesson.cpp, in TeacherLesson's constructor: its handler, tools_.OnAction(
//      TeacherTool::X, [&form] { ... }) for an action, or tools_.OnCheck(TeacherTool::X,
//      initially, [&form](bool ticked) { ... }) for a check item, whose ticked state the
//      toolbox keeps (TeacherToolbox::Checked).
// Nothing else: both menus show the row, its key works on both, and choosing it runs the
// handler in the program's event loop (on the page as an event posted to the loop).

namespace kansu {

// The tools in the order of the menu. The first five do their work in the platform (dialogs,
// the clipboard, downloads); the others in the program.
enum class TeacherTool {
  PrintWorksheet,
  CopyTable,
  CopyPicture,
  SavePicture,
  CopyLink,
  ClearPrediction,  // 予想を消す: the pupil's prediction off the graph
  KeepGraphs,       // 前のグラフを残す: a drop keeps the graph drawn so far, to compare
  HearGraph,   // the graph drawn so far, heard
  StepSounds,  // a tone at each step
  Count  // not a tool: the number of them
};

enum class ToolKind { Action, Check };

// Which platforms show a tool in their menu.
enum class ToolPlatforms { OnBoth, DesktopOnly, PageOnly };

// A key that uses a tool; Ctrl stands for Command on the page in a Mac's browser.
struct ToolKey {
  bool ctrl = false;
  bool shift = false;
  const char* key = nullptr;  // "P", "F8": one letter or digit, or a function key; none if null
  // With Alt (Option on Apple keyboards), as the lesson's buttons are pressed: such a key works
  // wherever the focus is, the text boxes too, since Alt and a letter types nothing there.
  bool alt = false;

  bool Any() const { return key != nullptr; }
};

struct TeacherToolInfo {
  TeacherTool tool;
  const char* id;  // the page's name of the tool, in its elements and events
  ToolKind kind;
  const char* caption;
  ToolKey key;
  const char* tooltip;
  ToolPlatforms platforms;
  // On the page the key is the browser's own, whose command does the tool's work: Ctrl+P
  // prints, and the browser's print prints the worksheet.
  bool pageKeyIsBrowsers = false;
  // The tool plays sound: the page readies its audio in the gesture that chooses it, as
  // browsers let sound start only then.
  bool sounds = false;
};

// Every tool, in the menu's order.
std::span<const TeacherToolInfo> TeacherTools();
const TeacherToolInfo& InfoOf(TeacherTool tool);
bool ShownOnDesktop(const TeacherToolInfo& info);
bool ShownOnPage(const TeacherToolInfo& info);

// The entry of each tool in the menus of both platforms.
const char* TeacherToolCaption(TeacherTool tool);

// The key as menus show it and as Qt reads it ("Ctrl+Shift+C"), and as aria-keyshortcuts
// names it ("Control+Shift+C"); empty for none.
std::string KeyText(const ToolKey& key);
std::string AriaKeyText(const ToolKey& key);

// The tool's tooltip as both menus show it: a key with Alt is named in it, as the lesson's
// buttons name theirs.
std::string ToolTipOf(const TeacherToolInfo& info);

// What screen readers call the menu of the tools, on both platforms.
const char* TeacherMenuName();

// The words of the tools' dialogs and what the tools say when they are done or fail. A "{}"
// in a text stands for a file's name.
enum class TeacherText {
  PrintTitle,          // the print dialog's title
  PrintButton,         // the page's dialog: its button that prints
  WorksheetTab,        // the desktop's print dialog: the tab of the worksheet's choice
  SavePdfButton,       // the desktop's print dialog: the button that saves a PDF instead
  SavePdfTitle,        // its file dialog
  SavePictureTitle,    // the picture's dialog
  SaveButton,          // the page's picture dialog: its button that saves
  CancelButton,        // the page's dialogs
  DocumentName,        // the printed job's and the files' name
  PrintFailed,
  PdfFailed,
  PdfFolderNotWritable,
  FileNameHasQuote,
  PictureFailed,
  TableCopied,
  TableNotCopied,
  PictureCopied,
  PictureDownloaded,         // {} the file
  PictureDownloadedInstead,  // {} the file; the browser cannot copy pictures
  LinkCopied,
  LinkNotCopied,
  LinkUnreadable,
  Count  // not a text
};
const char* TeacherTextOf(TeacherText text);
// The text with its "{}" replaced by `file`.
std::string TeacherTextWith(TeacherText text, const std::string& file);

// The name proposed for a saved picture: 関数の利用-YYYY-MM-DD-hhmmss.png, local time; no
// character that any file system refuses.
std::string PictureFileName(int year, int month, int day, int hour, int minute, int second);

// The name proposed for the worksheet's PDF: 関数の利用-生徒用.pdf or 関数の利用-解答.pdf.
std::string WorksheetFileName(const char* kindName);

// The worksheets the print dialogs offer, in order, and the one they offer first on both
// platforms (and the one the page's browser print prints until another is chosen): the
// pupils' copy, so that no pupil prints the answers by chance.
inline constexpr WorksheetKind kWorksheetKinds[] = {WorksheetKind::Pupils, WorksheetKind::Answers};
inline constexpr WorksheetKind kFirstWorksheet = WorksheetKind::Pupils;

// How many times the window's pixels a picture is drawn at: twice by default (and for the
// copy), four times as the option of the picture's dialog.
inline constexpr int kPictureScale = 2;
inline constexpr int kLargePictureScale = 4;
inline constexpr int kPictureScales[] = {kPictureScale, kLargePictureScale};
// A scale as the page's dialog offers it, and as the desktop's file dialog's filter.
std::string PictureScaleChoice(int scale);
std::string PictureScaleFilter(int scale);

}  // namespace kansu
