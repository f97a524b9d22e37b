/*
 * Keeps one slot for each tool, holding either an action or a check item's handler and tick.
 * Registration fills one handler and clears the other, and Use tells the two kinds apart by which
 * is set. Ticks chosen from a menu and those set by the program both pass through SetChecked, so
 * handler and listeners hear of either.
 */
#include "teacher/TeacherToolbox.h"

namespace kansu {

void TeacherToolbox::OnAction(TeacherTool tool, std::function<void()> handler) {
  Slot& slot = SlotOf(tool);
  slot.action = std::move(handler);
  slot.changed = nullptr;
}

void TeacherToolbox::OnCheck(TeacherTool tool, bool initially,
                             std::function<void(bool ticked)> changed) {
  Slot& slot = SlotOf(tool);
  slot.action = nullptr;
  slot.changed = std::move(changed);
  // The first state is only stored: neither the handler nor the listeners are called for it.
  slot.checked = initially;
}

bool TeacherToolbox::Handles(TeacherTool tool) const {
  const Slot& slot = SlotOf(tool);
  return slot.changed || slot.action;
}

bool TeacherToolbox::Use(TeacherTool tool) {
  if (!Handles(tool)) return false;
  if (SlotOf(tool).changed) {
    SetChecked(tool, !Checked(tool));
  } else {
    // A copy: the handler may register another in its place while it runs.
    const std::function<void()> action = SlotOf(tool).action;
    action();
  }
  return true;
}

bool TeacherToolbox::Checked(TeacherTool tool) const {
  // A slot turned into an action keeps its old tick, so the handler is tested too.
  return SlotOf(tool).changed && SlotOf(tool).checked;
}

void TeacherToolbox::SetChecked(TeacherTool tool, bool ticked) {
  Slot& slot = SlotOf(tool);
  if (!slot.changed || slot.checked == ticked) return;
  // Stored before the calls, so that Checked already gives the new state inside them.
  slot.checked = ticked;
  // A copy: the handler may register another in its place while it runs.
  const std::function<void(bool)> changed = slot.changed;
  changed(ticked);
  for (const auto& listener : listeners_) listener(tool);
}

void TeacherToolbox::OnCheckedChanged(std::function<void(TeacherTool)> listener) {
  listeners_.push_back(std::move(listener));
}

}  // namespace kansu
