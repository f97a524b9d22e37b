#pragma once

#include <array>
#include <string>

namespace kansu {

// The teacher's tools, in the order of their menu; the page's menu has a link as well.
enum class TeacherTool { PrintWorksheet, CopyTable, CopyPicture, SavePicture, CopyLink };

// What screen readers call the menu of the tools, on both platforms.
inline constexpr const char* kTeacherMenuName = "先生の道具";

// The entry of each tool in the menus of both platforms.
const char* TeacherToolCaption(TeacherTool tool);

// The tools on the desktop's menu, in order.
inline constexpr std::array<TeacherTool, 4> kDesktopTools{
    TeacherTool::PrintWorksheet, TeacherTool::CopyTable, TeacherTool::CopyPicture,
    TeacherTool::SavePicture};

// The name proposed for a saved picture: 関数の利用-YYYY-MM-DD-hhmmss.png, local time; no
// character that any file system refuses.
std::string PictureFileName(int year, int month, int day, int hour, int minute, int second);

// How many times the window's pixels a picture is drawn at: twice by default, four times as
// the option of 画像を保存….
inline constexpr int kPictureScale = 2;
inline constexpr int kLargePictureScale = 4;

}  // namespace kansu
