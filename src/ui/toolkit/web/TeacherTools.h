#pragma once

#include <functional>
#include <string>

namespace kansu {

// What the teacher's tools in the page (teacher-tools.js: the menu, the keys, the clipboard,
// the downloads and the worksheet for the browser's print) take from the program. The page
// calls these while the program waits for the pupil or pauses, so each only reads the window
// and draws into images of its own: no handler runs and nothing the window shows changes.
struct TeacherToolsSource {
  // The address's fragment, without its "#", for the figure now on the board.
  std::function<std::string()> link;
};

// Offers the source to the page for as long as it lives (one at a time: there is one window).
class TeacherTools {
 public:
  explicit TeacherTools(TeacherToolsSource source);
  ~TeacherTools();
  TeacherTools(const TeacherTools&) = delete;
  TeacherTools& operator=(const TeacherTools&) = delete;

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
