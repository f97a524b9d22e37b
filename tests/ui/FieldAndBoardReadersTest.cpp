// The speed box's field carries the box's name, and the board tells screen readers that it
// takes the keyboard.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include "RunningForm.h"

namespace kansu {
namespace {

using test::RunningForm;

TEST(FieldAndBoardReaders, ReadersHearTheFieldsNameAndThatTheBoardTakesKeys) {
  RunningForm running;
  auto* combo = qobject_cast<QComboBox*>(running.WidgetOf(running.Form().Combo1()));
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(combo->lineEdit());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(QAccessible::Name), "速度");

  QAccessibleInterface* board =
      QAccessible::queryAccessibleInterface(running.WidgetOf(running.Form().kokuban()));
  EXPECT_EQ(board->role(), QAccessible::Grouping);
  EXPECT_TRUE(board->state().focusable);
  EXPECT_FALSE(board->text(QAccessible::Description).isEmpty());
  // The table and the graph only show.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(running.WidgetOf(running.Form().hyo()))->role(),
            QAccessible::Graphic);
}

}  // namespace
}  // namespace kansu
