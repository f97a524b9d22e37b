// A prepared figure opened from its link comes out as the pupil's own composition, and the
// link of a composed figure is what the pupil put on the board.
#include <gtest/gtest.h>

#include <QString>

#include "RunningForm.h"
#include "model/BoardGeometry.h"
#include "ui/FigureLinkOnForm.h"

namespace kansu {
namespace {

using test::RunningForm;
using K = PieceKind;

// The pupil's way to the link's figure: the pieces dragged in, the boxes ticked, the speed
// typed, all with the real mouse and keyboard.
void ComposeByHand(RunningForm& running, const FigureLink& link) {
  Form1& form = running.Form();
  running.Compose(link.cells);
  if (link.grid) running.Toggle(form.Check1());
  if (link.table) running.Toggle(form.Check3());
  if (link.graph) running.Toggle(form.Check2());
  if (link.speed) running.TypeInto(form.Combo1(), QString::number(*link.speed));
}

void ExpectSameWindow(RunningForm& linked, RunningForm& composed, const std::string& what) {
  Form1& a = linked.Form();
  Form1& b = composed.Form();
  EXPECT_EQ(a.State().cells, b.State().cells) << what;
  EXPECT_EQ(a.State().px, kStartPx) << what;
  EXPECT_EQ(a.Text1().Text(), b.Text1().Text()) << what;
  EXPECT_EQ(a.Combo1().Text(), b.Combo1().Text()) << what;
  for (auto box : {&Form1::Check1, &Form1::Check2, &Form1::Check3, &Form1::Check4}) {
    EXPECT_EQ((a.*box)().Value(), (b.*box)().Value()) << what;
  }
  EXPECT_EQ(a.form().Width(), b.form().Width()) << what;
  EXPECT_EQ(a.form().Height(), b.form().Height()) << what;
  EXPECT_TRUE(linked.KeptImages() == composed.KeptImages()) << what;
}

const FigureLink kLinks[] = {
    {{K::Square, K::Triangle, K::QuarterCircle}, true, true, true, 50},
    {{K::None, K::HalfRect, K::None}, false, true, false, 200},
    {{K::QuarterCircle, K::None, K::Square}, true, false, true, {}},
    {},
};

TEST(FigureLinkOnForm, OpensAsThePupilComposesIt) {
  for (const FigureLink& link : kLinks) {
    const std::string what = FigureLinkText(link);
    RunningForm linked;
    ApplyFigureLink(linked.Form(), link);
    RunningForm composed;
    ComposeByHand(composed, link);
    ExpectSameWindow(linked, composed, what);
  }
}

TEST(FigureLinkOnForm, TheLinkOfAComposedFigureIsWhatThePupilPutThere) {
  for (FigureLink link : kLinks) {
    RunningForm composed;
    ComposeByHand(composed, link);
    if (!link.speed) link.speed = 50;  // the speed box's own
    EXPECT_EQ(FigureLinkOf(composed.Form()), link) << FigureLinkText(link);
  }
  // A speed box with no number pauses as 0 does; a fraction is rounded.
  for (const auto& [typed, speed] : {std::pair{"abc", 0}, {"-20", 0}, {"37.6", 38}, {" 20", 20}}) {
    RunningForm running;
    running.TypeInto(running.Form().Combo1(), typed);
    EXPECT_EQ(FigureLinkOf(running.Form()).speed, speed) << typed;
  }
}

}  // namespace
}  // namespace kansu
