#pragma once

#include <functional>
#include <string>

#include "board/PixelImage.h"
#include "teacher/Page.h"
#include "teacher/SpreadsheetTable.h"
#include "teacher/Worksheet.h"

namespace kansu {

// What the teacher's tools in the page (teacher-tools.js: the menu, the keys, the clipboard,
// the downloads and the worksheet for the browser's print) take from the program. The page
// calls these while the program waits for the pupil or pauses, so each only reads the window
// and draws into images of its own: no handler runs and nothing the window shows changes.
struct TeacherToolsSource {
  // The address's fragment, without its "#", for the figure now on the board.
  std::function<std::string()> link;
  // The table of x = 0 … 15 for a spreadsheet.
  std::function<SpreadsheetTable()> table;
  // The picture of the lesson as it stands, at a whole scale of the window's pixels.
  std::function<PixelImage(int scale)> picture;
  // The worksheet of the figure on the board.
  std::function<Page(WorksheetKind kind)> worksheet;
};

// Offers the source to the page for as long as it lives (one at a time: there is one window).
class WebTeacherTools {
 public:
  explicit WebTeacherTools(TeacherToolsSource source);
  ~WebTeacherTools();
  WebTeacherTools(const WebTeacherTools&) = delete;
  WebTeacherTools& operator=(const WebTeacherTools&) = delete;

  // The fragment of the page's address, with its "#"; empty when there is none.
  static std::string AddressFragment();
  // Tells the teacher and the pupil, on the page and to screen readers, that the page's
  // address held a link it could not read, and that the start screen is shown instead.
  static void SayLinkUnreadable();

  const TeacherToolsSource& Source() const { return source_; }

 private:
  TeacherToolsSource source_;
};

}  // namespace kansu
