#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "RunningForm.h"

namespace kansu {
namespace {

using test::RunningForm;

QComboBox* SpeedWidget(RunningForm& running) {
  return qobject_cast<QComboBox*>(running.WidgetOf(running.Form().Combo1()));
}

TEST(SpeedBox, HoldsExactlyWhatIsTyped) {
  RunningForm running;
  Form1& form = running.Form();
  // Qt completes only in a field that has the keyboard, as it has when the pupil types.
  running.View().Widget().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&running.View().Widget()));
  // Each of these begins like an item of the list, which must not complete it.
  for (const char* typed : {"1", "2", "10", "20", "2.5", "100"}) {
    running.TypeInto(form.Combo1(), QString::fromUtf8(typed));
    EXPECT_EQ(form.Combo1().Text(), typed);
    EXPECT_EQ(SpeedWidget(running)->currentText().toStdString(), typed);
  }
  EXPECT_EQ(SpeedWidget(running)->count(), 6);  // the list still offers its items
}

// The columns of the field that hold dark ink, as runs of neighbouring columns: one per digit
// where the digits stand apart.
int InkRuns(const QImage& image, const QRect& field) {
  int runs = 0;
  bool inRun = false;
  for (int x = field.left(); x <= field.right(); ++x) {
    bool ink = false;
    for (int y = field.top(); y <= field.bottom(); ++y) ink = ink || qGray(image.pixel(x, y)) < 96;
    if (ink && !inRun) ++runs;
    inRun = ink;
  }
  return runs;
}

TEST(SpeedBox, ShowsThreeDigitsWithinItsDesignedSize) {
  RunningForm running;
  Form1& form = running.Form();
  QComboBox* combo = SpeedWidget(running);
  // 615 × 315 twips at 15 twips to the pixel.
  EXPECT_EQ(combo->size(), QSize(41, 21));
  QImage shown[2];
  int i = 0;
  for (const char* speed : {"100", "200"}) {
    running.TypeInto(form.Combo1(), speed);
    // Tab takes the focus on, so that no text cursor stands in the field.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
    ASSERT_FALSE(combo->lineEdit()->hasFocus());
    const QRect field(combo->lineEdit()->mapTo(&running.View().Widget(), QPoint(0, 0)),
                      combo->lineEdit()->size());
    const QImage image = running.Grab();
    EXPECT_EQ(InkRuns(image, field), 3) << speed;
    shown[i++] = image.copy(field);
  }
  EXPECT_NE(shown[0], shown[1]);
}

}  // namespace
}  // namespace kansu
