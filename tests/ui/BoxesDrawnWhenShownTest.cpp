#include <gtest/gtest.h>

#include "Ink.h"
#include "RunningForm.h"
#include "WaitFor.h"

namespace kansu {
namespace {

using test::PixelsOf;
using test::RunningForm;
using K = PieceKind;

constexpr Colour kBlue = 0xFF0000;
constexpr Colour kBlack = 0x000000;

// The table and the graph lie outside the window at its start size: their images are drawn only
// once their boxes are first shown, from all that was drawn on them since the start, and then
// show exactly what the program drew there (the table's column printed as it is ticked, over
// the column printed at the start; the graph's paper and axes). The board is shown, so drawn,
// from the first frame.
TEST(BoxesDrawnWhenShown, TheTableAndTheGraphWaitUntilTheirBoxesAreShown) {
  struct Case {
    const char* name;
    CheckBox& (Form1::*check)();
    PictureBox& (Form1::*box)();
    Colour ink;
  };
  for (const Case& shown : {Case{"the table", &Form1::TableCheck, &Form1::hyo, kBlue},
                            Case{"the graph", &Form1::GraphCheck, &Form1::gamen, kBlack}}) {
    RunningForm running;
    Form1& form = running.Form();
    PictureBox& box = (form.*shown.box)();
    EXPECT_FALSE(form.kokuban().Image().ImageWaiting());
    running.Compose({K::Square, K::None, K::None});
    for (int k = 0; k < 3; ++k) running.Click(form.susumu());
    running.Click(form.modoru());
    EXPECT_TRUE(form.hyo().Image().ImageWaiting()) << shown.name;
    EXPECT_TRUE(form.gamen().Image().ImageWaiting()) << shown.name;
    EXPECT_EQ(running.Shown(*running.WidgetOf(box)).Width(), 0) << shown.name << " never painted";

    running.Toggle((form.*shown.check)());
    ASSERT_TRUE(WAIT_FOR(!box.Image().ImageWaiting()));
    ASSERT_TRUE(WAIT_FOR(running.ShownDiffersFromDrawing(box) == 0));
    EXPECT_GT(PixelsOf(box.Image(), shown.ink), 20) << shown.name;
    const PictureBox& other = &box == &form.hyo() ? form.gamen() : form.hyo();
    EXPECT_TRUE(other.Image().ImageWaiting()) << "the box still out of view, beside " << shown.name;
  }
}

}  // namespace
}  // namespace kansu
