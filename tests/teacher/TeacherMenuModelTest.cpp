// The teacher's menu as the program defines it for both platforms, without a window: where it
// opens, its table of tools and their keys, the texts, and the toolbox that runs the tools.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "teacher/TeacherMenuRule.h"
#include "teacher/TeacherToolbox.h"
#include "teacher/TeacherTools.h"

namespace kansu {
namespace {

// Each row holds only what the pointer should do. The keyboard needs no column, because every
// place in the table is expected to open the menu by key, the board and the two text boxes
// included.
TEST(TeacherMenuRule, ThePointerOpensItOffTheBoardAndTheTwoTextBoxesTheKeysEverywhere) {
  const struct {
    MenuPlace place;
    bool byPointer;
  } rows[] = {
      {MenuPlace::Board, false},     {MenuPlace::ReadOut, false},
      {MenuPlace::SpeedBox, false},  {MenuPlace::PictureBox, true},
      {MenuPlace::Button, true},     {MenuPlace::CheckBox, true},
      {MenuPlace::Form, true},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(TeacherMenuOpens(row.place, MenuTrigger::Pointer), row.byPointer)
        << static_cast<int>(row.place);
    EXPECT_TRUE(TeacherMenuOpens(row.place, MenuTrigger::Keyboard)) << static_cast<int>(row.place);
  }
}

TEST(TeacherTools, EachToolHasOneRowInItsOwnPlaceWithAnIdACaptionAndATooltip) {
  std::set<std::string> ids, captions;
  int place = 0;
  for (const TeacherToolInfo& info : TeacherTools()) {
    // The counter ties a row's position to its tool's enum value, so a row moved, doubled or left
    // out fails here or at the final count against Count.
    EXPECT_EQ(static_cast<int>(info.tool), place++) << info.id;
    // Addresses are compared, so InfoOf has to hand back the table's own row and not an equal
    // copy; the loop takes its rows by reference for the same reason.
    EXPECT_EQ(&InfoOf(info.tool), &info);
    // insert reports false in second when the id is already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(ids.insert(info.id).second) << info.id;
    EXPECT_TRUE(captions.insert(info.caption).second) << info.caption;
    EXPECT_STRNE(info.tooltip, "") << info.id;
    EXPECT_STREQ(TeacherToolCaption(info.tool), info.caption);
  }
  EXPECT_EQ(place, static_cast<int>(TeacherTool::Count));
}

TEST(TeacherTools, TheDesktopShowsAllButTheLinkThePageShowsEveryTool) {
  std::vector<TeacherTool> desktop, page;
  for (const TeacherToolInfo& info : TeacherTools()) {
    if (ShownOnDesktop(info)) desktop.push_back(info.tool);
    if (ShownOnPage(info)) page.push_back(info.tool);
  }
  // Comparing whole vectors checks the order as well as the membership: the rows keep the table's
  // order, and CopyLink is the one left out.
  EXPECT_EQ(desktop, (std::vector<TeacherTool>{TeacherTool::PrintWorksheet, TeacherTool::CopyTable,
                                               TeacherTool::CopyPicture,
                                               TeacherTool::SavePicture,
                                               TeacherTool::ClearPrediction,
                                               TeacherTool::KeepGraphs, TeacherTool::HearGraph,
                                               TeacherTool::StepSounds}));
  // The size is enough here, since the test above holds the table to one row for each tool.
  EXPECT_EQ(page.size(), static_cast<std::size_t>(TeacherTool::Count));
}

TEST(TeacherTools, KeysReadAsMenusShowThemAndAsAriaNamesThem) {
  const struct {
    TeacherTool tool;
    const char* shown;
    const char* aria;
    bool browsers;
  } rows[] = {
      {TeacherTool::PrintWorksheet, "Ctrl+P", "Control+P", true},
      {TeacherTool::CopyTable, "Ctrl+Shift+C", "Control+Shift+C", false},
      {TeacherTool::CopyPicture, "", "", false},
      {TeacherTool::SavePicture, "Ctrl+S", "Control+S", false},
      {TeacherTool::CopyLink, "", "", false},
      {TeacherTool::HearGraph, "Alt+K", "Alt+K", false},
      {TeacherTool::StepSounds, "", "", false},
  };
  for (const auto& row : rows) {
    const TeacherToolInfo& info = InfoOf(row.tool);
    // A tool without a key gives an empty text in both spellings, as the CopyPicture, CopyLink and
    // StepSounds rows expect.
    EXPECT_EQ(KeyText(info.key), row.shown) << info.id;
    EXPECT_EQ(AriaKeyText(info.key), row.aria) << info.id;
    EXPECT_EQ(info.pageKeyIsBrowsers, row.browsers) << info.id;
  }
  EXPECT_EQ(KeyText({false, true, "F8"}), "Shift+F8");
  EXPECT_EQ(AriaKeyText({false, false, "L"}), "L");
  // Alt is the last field of the key but is written between Ctrl and Shift, so the text does not
  // follow the order of the initialiser.
  EXPECT_EQ(KeyText({true, true, "L", true}), "Ctrl+Alt+Shift+L");
  // A key with Alt is named in the tooltip, as the lesson's buttons name theirs; others not.
  const TeacherToolInfo& hear = InfoOf(TeacherTool::HearGraph);
  EXPECT_EQ(ToolTipOf(hear), std::string(hear.tooltip) + "（Alt+K）");
  const TeacherToolInfo& table = InfoOf(TeacherTool::CopyTable);
  // CopyTable has a key too, Ctrl+Shift+C, yet its tooltip stays as the table has it because that
  // key is without Alt.
  EXPECT_EQ(ToolTipOf(table), table.tooltip);
  // The tools that sound, whose gesture readies the page's audio.
  for (const TeacherToolInfo& info : TeacherTools()) {
    EXPECT_EQ(info.sounds, info.tool == TeacherTool::HearGraph || info.tool == TeacherTool::StepSounds)
        << info.id;
  }
}

TEST(TeacherTools, TextsNameTheirFileAndTheWorksheetOffersThePupilsFirst) {
  EXPECT_EQ(TeacherTextWith(TeacherText::PictureDownloaded, "a.png"),
            "画像を「a.png」としてダウンロードしました。");
  // A text that names no file comes back unchanged, whatever name is passed with it.
  EXPECT_EQ(TeacherTextWith(TeacherText::TableCopied, "a.png"),
            TeacherTextOf(TeacherText::TableCopied));
  for (int i = 0; i < static_cast<int>(TeacherText::Count); ++i) {
    EXPECT_STRNE(TeacherTextOf(static_cast<TeacherText>(i)), "") << i;
  }
  EXPECT_EQ(kFirstWorksheet, WorksheetKind::Pupils);
  EXPECT_EQ(kWorksheetKinds[0], kFirstWorksheet);
  // Month, day and time parts are padded to two digits, and the time is run together: 3, 4, 5
  // becomes 030405.
  EXPECT_EQ(PictureFileName(2027, 1, 2, 3, 4, 5), "関数の利用-2027-01-02-030405.png");
  EXPECT_EQ(WorksheetFileName(WorksheetKindName(WorksheetKind::Answers)), "関数の利用-解答.pdf");
  EXPECT_EQ(PictureScaleChoice(4), "画面の 4 倍の大きさ");
}

TEST(TeacherToolbox, RunsActionsAndKeepsTheStateOfCheckItems) {
  TeacherToolbox tools;
  int printed = 0;
  std::vector<bool> told;
  std::vector<TeacherTool> listened;
  EXPECT_FALSE(tools.Use(TeacherTool::CopyLink)) << "nothing registered";
  tools.OnAction(TeacherTool::PrintWorksheet, [&] { ++printed; });
  // The item starts ticked without its handler being called: the list of calls checked below has
  // no entry for the registration.
  tools.OnCheck(TeacherTool::CopyTable, true, [&](bool ticked) { told.push_back(ticked); });
  tools.OnCheckedChanged([&](TeacherTool tool) { listened.push_back(tool); });
  EXPECT_TRUE(tools.Handles(TeacherTool::PrintWorksheet));
  EXPECT_TRUE(tools.Handles(TeacherTool::CopyTable));
  EXPECT_FALSE(tools.Handles(TeacherTool::CopyLink));

  EXPECT_TRUE(tools.Use(TeacherTool::PrintWorksheet));
  EXPECT_EQ(printed, 1);
  EXPECT_FALSE(tools.Checked(TeacherTool::PrintWorksheet)) << "an action is never ticked";
  EXPECT_TRUE(tools.Checked(TeacherTool::CopyTable));

  // Each use flips the item and tells its handler; setting it to what it is tells nobody.
  EXPECT_TRUE(tools.Use(TeacherTool::CopyTable));
  EXPECT_TRUE(tools.Use(TeacherTool::CopyTable));
  tools.SetChecked(TeacherTool::CopyTable, true);
  tools.SetChecked(TeacherTool::CopyTable, false);
  // From ticked, the two uses give false and then true; setting true changes nothing, and setting
  // false adds the last entry.
  EXPECT_EQ(told, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(tools.Checked(TeacherTool::CopyTable));
  // The listener hears the same three changes and nothing from the use of PrintWorksheet, which
  // has no tick to change.
  EXPECT_EQ(listened.size(), 3u);

  // A handler that registers another in its place while it runs finishes as it began.
  tools.OnAction(TeacherTool::SavePicture, [&] {
    // Registering again replaces the handler that is still running, and the line after it still
    // reads that handler's captures. The toolbox therefore has to keep the running handler alive
    // until it returns.
    tools.OnAction(TeacherTool::SavePicture, [&] { printed += 10; });
    ++printed;
  });
  tools.Use(TeacherTool::SavePicture);
  tools.Use(TeacherTool::SavePicture);
  // One from PrintWorksheet, one from the first use of SavePicture, then ten from the replacement
  // on the second use: 1 + 1 + 10 = 12.
  EXPECT_EQ(printed, 12);
}

}  // namespace
}  // namespace kansu
