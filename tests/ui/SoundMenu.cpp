#include "SoundMenu.h"

#include <QMenu>
#include <QTest>

#include "WaitFor.h"
#include "teacher/TeacherTools.h"

namespace kansu::test {

void ChooseGraphSound(RunningForm& running) {
  // Its key, from wherever the focus is.
  QTest::keyClick(running.Window(), Qt::Key_K, Qt::AltModifier);
}

void ChooseStepSound(RunningForm& running) {
  // Opened from the keyboard, the menu's last entry, reached by going up from the first.
  QMenu& menu = running.Teacher().Menu();
  QTest::keyClick(running.Window(), Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(WAIT_FOR(menu.isVisible()));
  QTest::keyClick(&menu, Qt::Key_Up);
  ASSERT_EQ(menu.activeAction(), &running.Teacher().Action(TeacherTool::StepSounds));
  QTest::keyClick(&menu, Qt::Key_Return);
  ASSERT_TRUE(WAIT_FOR(!menu.isVisible()));
}

}  // namespace kansu::test
