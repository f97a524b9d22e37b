// The table the teacher copies from the running window, by its key: the pieces' as they are
// now in the cells, whatever the window's own area table still holds.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "RunningForm.h"

namespace kansu {
namespace {

using test::RunningForm;

// The table is the one of the pieces now in the cells, however far P has gone: a piece dropped
// sends P back to B, and the window's own area table is made again only at the next 出す, so
// until then it still holds the pieces before the drop.
TEST(TeacherMenu, CopiesTheTableOfThePiecesInTheCellsHoweverFarTheLessonHasGone) {
  RunningForm running;
  running.Compose({PieceKind::Triangle, PieceKind::None, PieceKind::None});
  for (int i = 0; i < 5; ++i) running.Click(running.Form().susumu());
  running.Compose({PieceKind::None, PieceKind::Square, PieceKind::None});
  // At 7 cm the triangle alone gives 12.5 cm², with the square 22.5 cm².
  ASSERT_EQ(running.Form().State().area[14].Cm2(), 12.5) << "the area table is not stale here";
  const QString expected = QString::fromUtf8(
      "x\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\n"
      "y\t0\t0.5\t2\t4.5\t8\t12.5\t17.5\t22.5\t27.5\t32.5"
      "\t37.5\t37.5\t37.5\t37.5\t37.5\t37.5\n");
  QClipboard* clipboard = QApplication::clipboard();
  auto* field = static_cast<QLineEdit*>(running.WidgetOf(running.Form().Text1()));
  const auto copied = [&] {
    clipboard->clear();
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    return clipboard->text();
  };
  EXPECT_EQ(copied(), expected) << "P at B after the drop";
  for (int i = 0; i < 13; ++i) running.Click(running.Form().susumu());
  EXPECT_EQ(running.Form().Text1().Text(), " 6.5");
  EXPECT_EQ(copied(), expected) << "P 6.5 cm out";
}

}  // namespace
}  // namespace kansu
