// The text box's frame that the window keeps (FrameCache) against the style's own frame, drawn
// afresh with no cache, in each state the read-out shows and at another zoom.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "RunningForm.h"
#include "platform/qt/FrameCache.h"

namespace kansu {
namespace {

using test::RunningForm;

TEST(FrameCache, TheKeptFrameIsTheStylesOwnInEveryStateAndAtEveryZoom) {
  RunningForm running;
  auto* text = qobject_cast<QLineEdit*>(running.WidgetOf(running.Form().Text1()));
  ASSERT_NE(text, nullptr);
  const FrameCache& frames = running.View().Frames();
  ASSERT_EQ(FrameCacheOf(text), &frames);
  const auto expectAsDrawn = [&](const char* what) {
    text->grab();  // the frame kept, if it was not yet
    const QImage kept = text->grab().toImage();
    EXPECT_GE(frames.Size(), 1u) << what;
    SetFrameCache(*text, nullptr);
    const QImage drawn = text->grab().toImage();
    SetFrameCache(*text, const_cast<FrameCache*>(&frames));
    EXPECT_EQ(kept, drawn) << what;
  };
  expectAsDrawn("as the window starts");
  // Each state its own picture: the focused frame is not the one without focus.
  text->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(text->hasFocus());
  expectAsDrawn("with the focus");
  text->clearFocus();
  text->setEnabled(false);
  expectAsDrawn("disabled");
  text->setEnabled(true);
  expectAsDrawn("enabled again");

  // A zoom empties it: the frames of 100 % are not drawn again at 125 %.
  const std::size_t atOne = frames.Size();
  EXPECT_GE(atOne, 3u);
  QTest::keyClick(&running.View().Widget(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(running.View().Zoom().Percent(), 125);
  EXPECT_EQ(frames.Size(), 0u);
  expectAsDrawn("at 125 %");
  QTest::keyClick(&running.View().Widget(), Qt::Key_0, Qt::ControlModifier);
}

}  // namespace
}  // namespace kansu
