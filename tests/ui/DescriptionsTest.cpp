// What a screen reader finds in the board's description after each thing the pupil does: what
// is true now, never what was true while a piece was being carried.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <string>
#include <vector>

#include "RunningForm.h"

namespace kansu {
namespace {

using test::RunningForm;

std::string BoardDescription(RunningForm& running) {
  QAccessibleInterface* reader =
      QAccessible::queryAccessibleInterface(running.WidgetOf(running.Form().kokuban()));
  return reader->text(QAccessible::Description).toStdString();
}

// The board's description begins with the selected place and ends with the cells and values.
void ExpectDescribed(RunningForm& running, const std::string& spot, const std::string& cells,
                     const std::string& values, const char* after) {
  const std::string said = BoardDescription(running);
  EXPECT_EQ(said.rfind(spot + "。", 0), 0u) << "after " << after << ": " << said;
  EXPECT_NE(said.find(cells + "、" + values), std::string::npos)
      << "after " << after << ": " << said;
  EXPECT_EQ(said.find("持っています"), std::string::npos) << "after " << after << ": " << said;
}

void Press(RunningForm& running, std::initializer_list<Qt::Key> keys) {
  for (const Qt::Key key : keys) QTest::keyClick(running.Window(), key);
}

TEST(Descriptions, TheBoardIsDescribedAsItIsAfterEveryDropEscDeleteAndStep) {
  RunningForm running;
  Form1& form = running.Form();
  running.View().Widget().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&running.View().Widget()));
  QTest::keyClick(running.Window(), Qt::Key_Tab);  // 最初に
  QTest::keyClick(running.Window(), Qt::Key_Tab);  // the board
  ASSERT_EQ(QApplication::focusWidget(), running.WidgetOf(form.kokuban()));
  const std::string none = "左のマス：なし、中のマス：なし、右のマス：なし";
  const std::string atStart = "x = 0.0 cm、y = 0.0 cm²";

  // The triangle, picked up from the palette and dropped into the left cell.
  Press(running, {Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space});
  ASSERT_EQ(form.State().cells[0], PieceKind::Triangle);
  ExpectDescribed(running, "左のマス：直角三角形",
                  "左のマス：直角三角形、中のマス：なし、右のマス：なし", atStart, "a drop");
  // Copied to the middle cell, and put back with Esc instead.
  Press(running, {Qt::Key_Space, Qt::Key_Right, Qt::Key_Escape});
  ExpectDescribed(running, "左のマス：直角三角形",
                  "左のマス：直角三角形、中のマス：なし、右のマス：なし", atStart, "Esc");
  // Two steps out, with the mouse and with the key.
  running.Click(form.susumu());
  QTest::keyClick(running.Window(), Qt::Key_O, Qt::AltModifier);
  ExpectDescribed(running, "左のマス：直角三角形",
                  "左のマス：直角三角形、中のマス：なし、右のマス：なし", "x = 1.0 cm、y = 0.5 cm²",
                  "two steps");
  running.Click(form.modoru());
  ExpectDescribed(running, "左のマス：直角三角形",
                  "左のマス：直角三角形、中のマス：なし、右のマス：なし", "x = 0.5 cm、y = 0.1 cm²",
                  "a step back");
  // The cell emptied.
  QTest::keyClick(running.WidgetOf(form.kokuban()), Qt::Key_Delete);
  ExpectDescribed(running, "左のマス：なし", none, atStart, "Delete");
  // A drop with the mouse, then the focus leaving the board in the middle of a carry.
  running.Compose({PieceKind::None, PieceKind::Square, PieceKind::None});
  Press(running, {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right});
  QTest::keyClick(running.Window(), Qt::Key_Tab);
  const std::string said = BoardDescription(running);
  EXPECT_EQ(said.find("持っています"), std::string::npos) << "after the focus left: " << said;
  EXPECT_NE(said.find("左のマス：なし、中のマス：正方形、右のマス：なし"), std::string::npos)
      << said;
}

}  // namespace
}  // namespace kansu
