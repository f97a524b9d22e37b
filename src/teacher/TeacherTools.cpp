/*
 * Holds the menu's rows and the tools' messages in two constant tables, and builds from them the
 * key names, tooltips and file names that the menus and dialogs show. Both tables are indexed by
 * their enum's value, so the order of entries must follow the enum. The rest are functions without
 * state that look up an entry or join text around it.
 */
#include "teacher/TeacherTools.h"

#include <array>
#include <cstdio>

// Every caption of the teacher's menu and every text that names a tool is written here and
// nowhere else: the two platforms, their tests and the page's script take them from here.

namespace kansu {

namespace {

// Names for the bare booleans in the rows below. They don't choose the field: position does, so
// kAlt must come fourth in a key, after the letter.
constexpr bool kCtrl = true;
constexpr bool kShift = true;
constexpr bool kAlt = true;
constexpr bool kSounds = true;

// Fields left off the end of a row take their defaults, so a row that sets kSounds must also spell
// out the false before it.
constexpr TeacherToolInfo kTools[] = {
    {TeacherTool::PrintWorksheet, "worksheet", ToolKind::Action, "ワークシートを印刷…",
     {kCtrl, false, "P"}, "生徒用か解答のワークシートを A4 に印刷します",
     ToolPlatforms::OnBoth, true},
    {TeacherTool::CopyTable, "table", ToolKind::Action, "表をコピー", {kCtrl, kShift, "C"},
     "x = 0〜15 と y の表を、表計算ソフトに貼り付けられる形でコピーします",
     ToolPlatforms::OnBoth},
    {TeacherTool::CopyPicture, "copyPicture", ToolKind::Action, "画像をコピー", {},
     "ボード・表・グラフの画像をコピーします", ToolPlatforms::OnBoth},
    {TeacherTool::SavePicture, "savePicture", ToolKind::Action, "画像を保存…",
     {kCtrl, false, "S"}, "ボード・表・グラフの画像を PNG で保存します", ToolPlatforms::OnBoth},
    {TeacherTool::CopyLink, "link", ToolKind::Action, "リンクをコピー", {},
     "いまの図形を開くページのリンクをコピーします", ToolPlatforms::PageOnly},
    {TeacherTool::ClearPrediction, "clearPrediction", ToolKind::Action, "予想を消す", {},
     "グラフに描いた予想を消します", ToolPlatforms::OnBoth},
    {TeacherTool::KeepGraphs, "keepGraphs", ToolKind::Check, "前のグラフを残す", {},
     "ピースを置いたとき、それまでのグラフを薄い色で残します（新しい三つまで）",
     ToolPlatforms::OnBoth},
    // Alt+K, for kiku (to listen): free beside the lesson's Alt+O, M, R, A and P in Chrome,
    // Firefox and Safari on ChromeOS, iPadOS and the Linux desktops, as they are.
    {TeacherTool::HearGraph, "hearGraph", ToolKind::Action, "グラフを音で聞く",
     {false, false, "K", kAlt},
     "x = 0 から点Ｐまでのグラフを約 3 秒の音で聞きます（高い音ほど y が大きく、左から右へ進みます）。"
     "鳴っている間にもう一度選ぶと止まります",
     ToolPlatforms::OnBoth, false, kSounds},
    {TeacherTool::StepSounds, "stepSounds", ToolKind::Check, "一歩ごとに音", {},
     "「出す」「戻す」のたびに、新しい y の高さの短い音を鳴らします", ToolPlatforms::OnBoth, false,
     kSounds},
};
// Checks the count only: two rows in the wrong order still compile, and InfoOf would then give
// each tool the other's row.
static_assert(std::size(kTools) == static_cast<std::size_t>(TeacherTool::Count),
              "a row for every tool");

// One text for each TeacherText, in the enum's order. Too many entries fail to compile, but too
// few leave null pointers at the end, so add a text and its enum name together.
constexpr std::array<const char*, static_cast<std::size_t>(TeacherText::Count)> kTexts{
    "ワークシートを印刷",
    "印刷",
    "ワークシート",
    "PDF に保存…",
    "PDF に保存",
    "画像を保存",
    "保存",
    "キャンセル",
    "関数の利用",
    "ワークシートを印刷できませんでした。",
    "PDF を保存できませんでした。",
    "このフォルダーには書き込めないので、PDF を保存できませんでした。",
    "ファイル名に「\"」は使えません。別の名前にしてください。",
    "画像を保存できませんでした。",
    "表をコピーしました。表計算ソフトに貼り付けられます。",
    "表をコピーできませんでした。",
    "画像をコピーしました。",
    "画像を「{}」としてダウンロードしました。",
    "このブラウザーでは画像をコピーできないので、「{}」としてダウンロードしました。",
    "この図形のリンクをコピーしました。",
    "リンクをコピーできませんでした。",
    "このリンクの図形は読み取れませんでした。初期画面で始めます。",
};

// Modifiers come out as Ctrl, Alt, Shift, whatever the order of the fields: the table's copy key
// gives "Ctrl+Shift+C". Without a key the result is empty even if a modifier is set, and the null
// pointer is never appended.
std::string Joined(const ToolKey& key, const char* ctrl) {
  if (!key.Any()) return {};
  std::string text;
  if (key.ctrl) text += std::string(ctrl) + "+";
  if (key.alt) text += "Alt+";
  if (key.shift) text += "Shift+";
  return text + key.key;
}

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it and
// references from InfoOf.
std::span<const TeacherToolInfo> TeacherTools() { return kTools; }

const TeacherToolInfo& InfoOf(TeacherTool tool) {
  // Not range-checked: TeacherTool::Count must not be passed.
  return kTools[static_cast<std::size_t>(tool)];
}

bool ShownOnDesktop(const TeacherToolInfo& info) {
  return info.platforms != ToolPlatforms::PageOnly;
}

bool ShownOnPage(const TeacherToolInfo& info) {
  return info.platforms != ToolPlatforms::DesktopOnly;
}

const char* TeacherToolCaption(TeacherTool tool) { return InfoOf(tool).caption; }

std::string KeyText(const ToolKey& key) { return Joined(key, "Ctrl"); }

std::string AriaKeyText(const ToolKey& key) { return Joined(key, "Control"); }

std::string ToolTipOf(const TeacherToolInfo& info) {
  // Ctrl keys and keyless tools keep the plain tooltip; the graph's sound, on Alt+K, gets
  // "（Alt+K）" at its end.
  if (!info.key.alt) return info.tooltip;
  return std::string(info.tooltip) + "（" + KeyText(info.key) + "）";
}

const char* TeacherMenuName() { return "先生の道具"; }

const char* TeacherTextOf(TeacherText text) {
  // Checked access: TeacherText::Count throws std::out_of_range.
  return kTexts.at(static_cast<std::size_t>(text));
}

std::string TeacherTextWith(TeacherText text, const std::string& file) {
  std::string result = TeacherTextOf(text);
  const std::size_t at = result.find("{}");
  // Only the first "{}" is replaced, and a text without one comes back unchanged. The inserted
  // name is not searched, so braces in it stay.
  if (at != std::string::npos) result.replace(at, 2, file);
  return result;
}

std::string PictureFileName(int year, int month, int day, int hour, int minute, int second) {
  char stamp[40];
  // Zero padding makes names sort by time: 9:05:07 ends in "090507". Usual values fill 17
  // characters and the terminator; snprintf would cut anything longer than the buffer.
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d%02d%02d", year, month, day, hour,
                minute, second);
  return std::string(TeacherTextOf(TeacherText::DocumentName)) + "-" + stamp + ".png";
}

std::string WorksheetFileName(const char* kindName) {
  return std::string(TeacherTextOf(TeacherText::DocumentName)) + "-" + kindName + ".pdf";
}

std::string PictureScaleChoice(int scale) {
  return "画面の " + std::to_string(scale) + " 倍の大きさ";
}

// The pattern in ASCII brackets is the part a Qt file dialog matches file names against.
std::string PictureScaleFilter(int scale) {
  return "PNG 画像・" + std::to_string(scale) + " 倍の大きさ (*.png)";
}

}  // namespace kansu
