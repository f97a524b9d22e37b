/*
 * Gives the menu captions of the tools and builds a picture's file name from the time the caller
 * passes in.
 */
#include "teacher/TeacherTools.h"

#include <cstdio>

namespace kansu {

const char* TeacherToolCaption(TeacherTool tool) {
  switch (tool) {
    case TeacherTool::PrintWorksheet: return "ワークシートを印刷…";
    case TeacherTool::CopyTable: return "表をコピー";
    case TeacherTool::CopyPicture: return "画像をコピー";
    case TeacherTool::SavePicture: return "画像を保存…";
    case TeacherTool::CopyLink: return "リンクをコピー";
  }
  return "";
}

std::string PictureFileName(int year, int month, int day, int hour, int minute, int second) {
  // A four-digit year makes 17 characters; snprintf cuts off whatever would not fit.
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d%02d%02d", year, month, day, hour,
                minute, second);
  return std::string("関数の利用-") + stamp + ".png";
}

}  // namespace kansu
