#pragma once

#include <array>
#include <functional>
#include <vector>

#include "teacher/TeacherTools.h"

namespace kansu {

// The work behind the teacher's menu while the program runs: a handler for each tool, and the
// ticked state of each check item, kept here for both platforms' menus to show. The program
// registers the handlers of its own tools (ui/TeacherLesson.cpp); a platform registers the
// handlers of the tools whose work is its own (the desktop's dialogs and clipboard). The menus
// show TeacherTools() and call Use; they keep no state of their own.
class TeacherToolbox {
 public:
  TeacherToolbox() = default;
  TeacherToolbox(const TeacherToolbox&) = delete;
  TeacherToolbox& operator=(const TeacherToolbox&) = delete;

  // The tool's work when it is chosen, as an action; it replaces any handler before it. (The
  // menus show a tool as an action or a check item by its row in TeacherTools(); register it
  // the same way.)
  void OnAction(TeacherTool tool, std::function<void()> handler);
  // The tool's work as a check item: ticked or not at first; `changed` runs with the new
  // state each time the teacher ticks or clears it.
  void OnCheck(TeacherTool tool, bool initially, std::function<void(bool ticked)> changed);

  // Whether the tool's work is registered here.
  bool Handles(TeacherTool tool) const;
  // Does the tool's work: runs an action; flips a check item and tells its handler. False
  // when nothing is registered for the tool.
  bool Use(TeacherTool tool);
  // A check item's state; false for an action or a tool with no handler.
  bool Checked(TeacherTool tool) const;
  // Sets a check item's state, telling its handler if it changes (the program may set it
  // itself, for example when the lesson starts again).
  void SetChecked(TeacherTool tool, bool ticked);

  // Told after a check item's state changed, for a menu that shows it while open.
  void OnCheckedChanged(std::function<void(TeacherTool)> listener);

 private:
  struct Slot {
    std::function<void()> action;
    std::function<void(bool)> changed;
    bool checked = false;
  };
  static constexpr std::size_t kCount = static_cast<std::size_t>(TeacherTool::Count);
  Slot& SlotOf(TeacherTool tool) { return slots_[static_cast<std::size_t>(tool)]; }
  const Slot& SlotOf(TeacherTool tool) const { return slots_[static_cast<std::size_t>(tool)]; }

  std::array<Slot, kCount> slots_{};
  std::vector<std::function<void(TeacherTool)>> listeners_;
};

}  // namespace kansu
