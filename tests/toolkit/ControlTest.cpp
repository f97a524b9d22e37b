// How a control's changes reach the platform that shows it, and what its design values mean.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "toolkit/CheckBox.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Label.h"
#include "toolkit/LineControl.h"
#include "toolkit/ObserverLink.h"
#include "toolkit/Shape.h"
#include "toolkit/TextBox.h"
#include "toolkit/Window.h"

namespace kansu {
namespace {

// Each control laid out with one value of each property the test changes.
template <typename T>
typename T::Design DesignOf(std::function<void(typename T::Design&)> fill) {
  // T stands only inside T::Design, where it can't be deduced, so callers name it, as in
  // DesignOf<Label>. What fill leaves alone stays as the Design's own initialisation made it.
  typename T::Design design;
  fill(design);
  return design;
}

// Starting values must differ from those the rows of kChanges set: the label starts at left 10 and
// moves to 12.5. Were they equal, the first set would already be a repeat and the count would stay
// 0.
struct Controls {
  Label label{"Label1", -1, DesignOf<Label>([](auto& d) { d.rect = {10, 20, 30, 40}; })};
  LineControl line{"Line1", -1,
                   DesignOf<LineControl>([](auto& d) { d.x1 = 1, d.y1 = 2, d.x2 = 3, d.y2 = 4; })};
  Shape shape{"Shape1", -1, DesignOf<Shape>([](auto& d) { d.rect = {5, 6, 10, 8}; })};
  Window window{"Form1",
                DesignOf<Window>([](auto& d) { d.widthTwips = 9000, d.heightTwips = 6000; })};
  // Nothing is filled in, so the "button enabled" row relies on a default Design giving an enabled
  // button.
  CommandButton button{"Command1", -1, DesignOf<CommandButton>([](auto&) {})};
  CheckBox check{"Check1", -1, DesignOf<CheckBox>([](auto& d) { d.value = 0; })};
  TextBox text{"Text1", -1, DesignOf<TextBox>([](auto& d) { d.text = "start"; })};
};

// One row of the table. Its functions take the Controls as an argument and hold none themselves,
// so each row can run on a fresh set.
struct Change {
  const char* what;
  // Must return the control that set changes, since this is the one observed.
  std::function<Control&(Controls&)> control;
  // Runs twice per row, so it has to assign a fixed value; a step such as left + 1 would be a new
  // change the second time.
  std::function<void(Controls&)> set;               // changes one property of the live state
  std::function<bool(const Controls&)> now;         // the live state shows the change
  // Rows that compare no design value return true here.
  std::function<bool(const Controls&)> designKept;  // the layout still reads as laid out
};

const Change kChanges[] = {
    {"label left", [](Controls& c) -> Control& { return c.label; },
     [](Controls& c) { c.label.SetLeft(12.5); },
     [](const Controls& c) {
       // The fraction shows that the position isn't rounded, and Top that the other coordinate
       // stays put.
       return c.label.Left() == 12.5 && c.label.Place().left == 12.5 && c.label.Top() == 20;
     },
     [](const Controls& c) { return c.label.Look().rect.left == 10; }},
    {"label visible", [](Controls& c) -> Control& { return c.label; },
     [](Controls& c) { c.label.SetVisible(false); },
     [](const Controls& c) { return !c.label.Visible(); }, [](const Controls&) { return true; }},
    {"line ends", [](Controls& c) -> Control& { return c.line; },
     [](Controls& c) { c.line.SetEnds(1, 2, 30, 4); },
     [](const Controls& c) { return c.line.X2() == 30 && c.line.X1() == 1; },
     [](const Controls& c) { return c.line.Look().x2 == 3; }},
    {"shape top", [](Controls& c) -> Control& { return c.shape; },
     [](Controls& c) { c.shape.SetTop(60); },
     [](const Controls& c) { return c.shape.Top() == 60 && c.shape.Circle().top == 60; },
     [](const Controls& c) { return c.shape.Look().rect.top == 6; }},
    {"window width", [](Controls& c) -> Control& { return c.window; },
     [](Controls& c) { c.window.SetWidth(4000); },
     [](const Controls& c) { return c.window.Width() == 4000 && c.window.ClientWidth() == 251; },
     [](const Controls& c) { return c.window.Look().widthTwips == 9000; }},
    {"button enabled", [](Controls& c) -> Control& { return c.button; },
     [](Controls& c) { c.button.SetEnabled(false); },
     [](const Controls& c) { return !c.button.Enabled(); }, [](const Controls&) { return true; }},
    {"check value", [](Controls& c) -> Control& { return c.check; },
     [](Controls& c) { c.check.SetValue(1); }, [](const Controls& c) { return c.check.Ticked(); },
     [](const Controls& c) { return c.check.Look().value == 0; }},
    {"text", [](Controls& c) -> Control& { return c.text; },
     [](Controls& c) { c.text.SetText("typed"); },
     [](const Controls& c) { return c.text.Text() == "typed"; },
     [](const Controls& c) { return c.text.Look().text == "start"; }},
};

TEST(Control, AChangeTellsThePlatformOnceAndTheSameValueAgainTellsItNothing) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.what);
    Controls controls;
    int told = 0;
    // Declared last, so it is destroyed before the counter and the control it refers to.
    ObserverLink link(change.control(controls), [&told] { ++told; });
    change.set(controls);
    // Exactly one, even for SetEnds, which takes four coordinates in a single call. Linking must
    // not count as a change either.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(change.now(controls));
    EXPECT_TRUE(change.designKept(controls));
    change.set(controls);
    // Still 1 in total: the repeated value added nothing.
    EXPECT_EQ(told, 1);
  }
}

}  // namespace
}  // namespace kansu
