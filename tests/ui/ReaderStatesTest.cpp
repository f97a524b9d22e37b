// What a screen reader is told of each control's state and actions: a box beyond the window's
// edge is neither showing nor visible until the window grows over it; every control that takes
// input offers an action.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <string>

#include "RunningForm.h"
#include "WaitFor.h"

namespace kansu {
namespace {

using test::RunningForm;

// Asks Qt for the interface of the widget that stands for the control, so the tests read what a
// screen reader would be given and not the form's own fields.
QAccessibleInterface* Reader(RunningForm& running, const Control& control) {
  return QAccessible::queryAccessibleInterface(running.WidgetOf(control));
}

// Either flag alone counts as hidden, so an expectation of false demands that both are clear. The
// reader must not be null.
bool Hidden(QAccessibleInterface* reader) {
  const QAccessible::State state = reader->state();
  return state.invisible || state.offscreen;
}

TEST(ReaderStates, ABoxBeyondTheWindowIsNotShowingUntilTheWindowGrowsOverIt) {
  RunningForm running;
  Form1& form = running.Form();
  // The rows run in order on one window, each toggling from the state the row before left. After
  // "グラフ ticked" both boxes show; "表 unticked" then hides the table while the graph stays in view,
  // so a reordered row would need new expected values.
  const struct {
    const char* step;
    CheckBox* toggled;  // null: the window as it starts
    bool tableHidden;
    bool graphHidden;
  } rows[] = {
      {"at the start", nullptr, true, true},           {"表 ticked", &form.Check3(), false, true},
      {"グラフ ticked", &form.Check2(), false, false}, {"表 unticked", &form.Check3(), true, false},
      {"グラフ unticked", &form.Check2(), true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.step);
    if (row.toggled) running.Toggle(*row.toggled);
    EXPECT_EQ(Hidden(Reader(running, form.hyo())), row.tableHidden);
    EXPECT_EQ(Hidden(Reader(running, form.gamen())), row.graphHidden);
    // What stays in the window shows throughout.
    for (const Control* inside :
         {static_cast<const Control*>(&form.kokuban()), static_cast<const Control*>(&form.end()),
          static_cast<const Control*>(&form.Combo1())}) {
      EXPECT_FALSE(Hidden(Reader(running, *inside))) << inside->Name();
    }
  }
}

// Each row asks for one action by name and others may be offered beside it; the speed box has two
// rows because it must offer both the list and the press.
TEST(ReaderStates, EveryControlThatTakesInputOffersAnAction) {
  RunningForm running;
  Form1& form = running.Form();
  const QString press = QAccessibleActionInterface::pressAction();
  const QString toggle = QAccessibleActionInterface::toggleAction();
  const QString list = QAccessibleActionInterface::showMenuAction();
  const QString focus = QAccessibleActionInterface::setFocusAction();
  const struct {
    const Control* control;
    QString action;
  } rows[] = {
      {&form.susumu(), press},  {&form.modoru(), press},   {&form.Command2(), press},
      {&form.jidou(), press},   {&form.Command1(), press}, {&form.end(), press},
      {&form.Check1(), toggle}, {&form.Check2(), toggle},  {&form.Check3(), toggle},
      {&form.Check4(), toggle}, {&form.Combo1(), list},    {&form.Combo1(), press},
      {&form.Text1(), focus},   {&form.kokuban(), focus},
  };
  for (const auto& row : rows) {
    QAccessibleInterface* reader = Reader(running, *row.control);
    // A null here ends the test, since the next check calls through this pointer.
    ASSERT_NE(reader->actionInterface(), nullptr) << row.control->Name();
    EXPECT_TRUE(reader->actionInterface()->actionNames().contains(row.action))
        << row.control->Name() << " offers no " << row.action.toStdString();
  }
}

// The same action is sent twice and acts by the list's present state. The combo's own view tells
// whether the list is really open, apart from what the reader reports.
TEST(ReaderStates, TheSpeedBoxsActionOpensItsListAndClosesItAgain) {
  RunningForm running;
  auto* combo = qobject_cast<QComboBox*>(running.WidgetOf(running.Form().Combo1()));
  QAccessibleInterface* reader = Reader(running, running.Form().Combo1());
  // The list must start closed, or the first action would close it instead of opening it.
  ASSERT_TRUE(reader->state().collapsed);
  reader->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  ASSERT_TRUE(WAIT_FOR(combo->view()->isVisible()));
  // Expanded and collapsed are separate flags, so one being set does not prove the other clear.
  EXPECT_TRUE(reader->state().expanded);
  EXPECT_FALSE(reader->state().collapsed);
  reader->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  ASSERT_TRUE(WAIT_FOR(!combo->view()->isVisible()));
  EXPECT_TRUE(reader->state().collapsed);
  // The list closed without a choice: the speed is as it was.
  EXPECT_EQ(running.Form().Combo1().Text(), "50");
}

}  // namespace
}  // namespace kansu
