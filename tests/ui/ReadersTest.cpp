// What a screen reader finds in the window: names and roles through Qt's accessibility, the
// pictures described in words, and the values announced.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <string>
#include <vector>

#include "RunningForm.h"
#include "WaitFor.h"

namespace kansu {
namespace {

using test::RunningForm;
using K = PieceKind;

QAccessibleInterface* Reader(RunningForm& running, const Control& control) {
  return QAccessible::queryAccessibleInterface(running.WidgetOf(control));
}

std::string Said(QAccessibleInterface* reader, QAccessible::Text what) {
  return reader->text(what).toStdString();
}

TEST(Readers, EveryControlHasItsJapaneseNameAndRole) {
  RunningForm running;
  Form1& form = running.Form();
  const struct {
    const Control* control;
    QAccessible::Role role;
    const char* name;
  } rows[] = {
      {&form.Command2(), QAccessible::Button, "最初に"},
      {&form.jidou(), QAccessible::Button, "自動"},
      {&form.tomeru(), QAccessible::Button, "ストップ"},
      {&form.susumu(), QAccessible::Button, "出す"},
      {&form.modoru(), QAccessible::Button, "戻す"},
      {&form.Command1(), QAccessible::Button, "初期画面"},
      {&form.end(), QAccessible::Button, "終了"},
      {&form.Check1(), QAccessible::CheckBox, "方眼"},
      {&form.Check3(), QAccessible::CheckBox, "表"},
      {&form.Check2(), QAccessible::CheckBox, "グラフ"},
      {&form.Check4(), QAccessible::CheckBox, "BP の長さの表示"},
      {&form.Text1(), QAccessible::EditableText, "点Ｐが動いた距離 x（cm）"},
      {&form.Combo1(), QAccessible::ComboBox, "速度"},
      {&form.kokuban(), QAccessible::Grouping, "ボード"},
      {&form.hyo(), QAccessible::Graphic, "x と y の表"},
      // The graph takes the keys of the prediction, as the board takes those of the figure.
      {&form.gamen(), QAccessible::Grouping, "y と x のグラフ"},
  };
  for (const auto& row : rows) {
    QAccessibleInterface* reader = Reader(running, *row.control);
    ASSERT_NE(reader, nullptr) << row.name;
    EXPECT_EQ(reader->role(), row.role) << row.name;
    EXPECT_EQ(Said(reader, QAccessible::Name), row.name);
  }

  // The labels the window paints are texts of the window; the board's lines, its dot and its
  // letters are not there at all: the board holds only its text box and its check box.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&running.View().Widget());
  std::vector<std::string> texts;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (child->role() == QAccessible::StaticText) texts.push_back(Said(child, QAccessible::Name));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"関数の利用", "速度"}));
  EXPECT_EQ(Reader(running, form.kokuban())->childCount(), 2);
}

TEST(Readers, ThePicturesAreDescribedAndTheValuesAnnounced) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::Square, K::Triangle, K::None});
  running.Toggle(form.Check3());
  running.Toggle(form.Check2());
  for (int i = 0; i < 3; ++i) running.Click(form.susumu());
  EXPECT_EQ(Said(Reader(running, form.Text1()), QAccessible::Description),
            "x = 1.5 cm、y = 7.5 cm²");
  EXPECT_NE(Said(Reader(running, form.kokuban()), QAccessible::Description)
                .find("左のマス：正方形、中のマス：直角三角形、右のマス：なし、x = 1.5 cm"),
            std::string::npos);
  EXPECT_EQ(Said(Reader(running, form.hyo()), QAccessible::Description),
            "x と y の表：x = 0 のとき y = 0.0、x = 1 のとき y = 5.0");
  EXPECT_EQ(Said(Reader(running, form.gamen()), QAccessible::Description),
            "y と x のグラフ：最後の点 x = 1.5 cm、y = 7.5 cm²");

  // An automatic run at speed 0 is over before a reader could say a step: only its end is
  // announced. (Offscreen there is no screen reader to send Qt's events to; the window's
  // announcements are heard directly.)
  std::vector<std::string> announced;
  form.form().OnAnnounce([&announced](const Control& about, const std::string& text) {
    if (about.Name() == "Text1") announced.push_back(text);
  });
  running.Paste(form.Combo1(), "0");
  running.Click(form.jidou());
  ASSERT_TRUE(WAIT_FOR(!form.RunInProgress()));
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced.back(), "自動が止まりました。x = 15.0 cm、y = 37.5 cm²");
}

// The table's description follows its columns through everything that prints or clears them:
// a column printed pale by a step back, the table cleared by the return to the start and by
// the table shown again.
TEST(Readers, TheTablesDescriptionFollowsItsColumns) {
  RunningForm running;
  Form1& form = running.Form();
  running.Compose({K::Square, K::Triangle, K::None});
  running.Toggle(form.Check3());
  const std::string noColumns = "x と y の表：列はありません";
  const std::string atZero = "x と y の表：x = 0 のとき y = 0.0";
  const struct {
    const char* what;
    std::vector<Control*> clicks;
    std::string said;
  } cases[] = {
      {"two steps out", {&form.susumu(), &form.susumu()}, atZero + "、x = 1 のとき y = 5.0"},
      {"two steps back and one out",
       {&form.modoru(), &form.modoru(), &form.susumu()},
       atZero + "、x = 1 のとき y = 5.0（薄い色）"},
      {"out to x = 1 again", {&form.susumu()}, atZero + "、x = 1 のとき y = 5.0"},
      {"back to the start and one step", {&form.Command2(), &form.susumu()}, atZero},
      {"the table hidden and shown at x = 0.5", {&form.Check3(), &form.Check3()}, noColumns},
      {"out to x = 1.5", {&form.susumu(), &form.susumu()}, "x と y の表：x = 1 のとき y = 5.0"},
  };
  for (const auto& c : cases) {
    for (Control* control : c.clicks) {
      if (auto* box = dynamic_cast<CheckBox*>(control)) {
        running.Toggle(*box);
      } else {
        running.Click(*static_cast<CommandButton*>(control));
      }
    }
    EXPECT_EQ(Said(Reader(running, form.hyo()), QAccessible::Description), c.said) << c.what;
  }
}

TEST(Readers, EscSaysWhatWentHomeAndWhereTheKeysAre) {
  RunningForm running;
  Form1& form = running.Form();
  std::vector<std::string> announced;
  form.form().OnAnnounce([&announced](const Control& about, const std::string& text) {
    if (about.Name() == "kokuban") announced.push_back(text);
  });
  running.View().Widget().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&running.View().Widget()));
  running.WidgetOf(form.Command2())->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(running.Window(), Qt::Key_Tab);
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down,
                      Qt::Key_Escape}) {
    QTest::keyClick(running.Window(), key);
  }
  ASSERT_GE(announced.size(), 2u);
  EXPECT_EQ(announced.back(), "正方形を元に戻しました。パレットの正方形");
  EXPECT_EQ(form.State().dragKind, K::None);
}

}  // namespace
}  // namespace kansu
