#include "platform/web/WebTeacherTools.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <ctime>
#include <vector>

#include "teacher/Png.h"
#include "teacher/TeacherTools.h"
#include "platform/web/WorksheetPage.h"

namespace kansu {

using emscripten::val;

namespace {

const WebTeacherTools* offered = nullptr;

// The page's script calls the exports below and finds what each gives at kansuPage.answer:
// an export called while the program sleeps in a pause must not return through embind, which
// would make its answer wait for the pause to end.
void Answer(val answer) { val::global("kansuPage").set("answer", answer); }

// The source while the window is there; nothing once the program has ended.
const TeacherToolsSource* Source() { return offered ? &offered->Source() : nullptr; }

val Bytes(const std::vector<std::uint8_t>& bytes) {
  // A copy: the view into the program's memory lasts only until the program next allocates.
  return val::global("Uint8Array")
      .new_(val(emscripten::typed_memory_view(bytes.size(), bytes.data())));
}

// The menu's entries in the order of TeacherTool.
val ToolCaptions() {
  val captions = val::array();
  for (const TeacherTool tool :
       {TeacherTool::PrintWorksheet, TeacherTool::CopyTable, TeacherTool::CopyPicture,
        TeacherTool::SavePicture, TeacherTool::CopyLink}) {
    captions.call<void>("push", std::string(TeacherToolCaption(tool)));
  }
  return captions;
}

std::string FigureLinkNow() {
  const TeacherToolsSource* source = Source();
  return source && source->link ? source->link() : std::string();
}

val TableNow() {
  const TeacherToolsSource* source = Source();
  if (!source || !source->table) return val::null();
  const SpreadsheetTable table = source->table();
  val copy = val::object();
  copy.set("text", table.text);
  copy.set("html", table.html);
  return copy;
}

// The scales 画像を保存… offers, the first the one it proposes and 画像をコピー uses.
val PictureScales() {
  val scales = val::array();
  scales.call<void>("push", kPictureScale);
  scales.call<void>("push", kLargePictureScale);
  return scales;
}

// The picture as a PNG file's bytes, the same bytes as the desktop's file of the lesson.
val PicturePng(int scale) {
  const TeacherToolsSource* source = Source();
  if (!source || !source->picture || (scale != kPictureScale && scale != kLargePictureScale)) {
    return val::null();
  }
  return Bytes(EncodePng(source->picture(scale)));
}

std::string PictureFileNameNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return PictureFileName(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec);
}

// The worksheet's kinds in the order of WorksheetKind, by their names.
val WorksheetKinds() {
  val kinds = val::array();
  for (const WorksheetKind kind : {WorksheetKind::Pupils, WorksheetKind::Answers}) {
    kinds.call<void>("push", std::string(WorksheetKindName(kind)));
  }
  return kinds;
}

// Puts the worksheet of the kind (its place in WorksheetKinds) into the page for printing.
bool ShowWorksheetNow(int kind) {
  const TeacherToolsSource* source = Source();
  if (!source || !source->worksheet || kind < 0 || kind > 1) return false;
  ShowWorksheet(source->worksheet(kind == 0 ? WorksheetKind::Pupils : WorksheetKind::Answers));
  return true;
}

// clang-format off
EM_JS(void, kansu_say_link_unreadable, (), {
  if (globalThis.kansuPage && kansuPage.linkUnreadable) kansuPage.linkUnreadable();
});
// clang-format on

}  // namespace

WebTeacherTools::WebTeacherTools(TeacherToolsSource source) : source_(std::move(source)) {
  offered = this;
}

WebTeacherTools::~WebTeacherTools() {
  if (offered == this) offered = nullptr;
}

std::string WebTeacherTools::AddressFragment() {
  return val::global("location")["hash"].as<std::string>();
}

void WebTeacherTools::SayLinkUnreadable() { kansu_say_link_unreadable(); }

}  // namespace kansu

// The exports teacher-tools.js calls; each leaves its answer at kansuPage.answer.
extern "C" {
EMSCRIPTEN_KEEPALIVE void kansu_tool_captions() { kansu::Answer(kansu::ToolCaptions()); }
EMSCRIPTEN_KEEPALIVE void kansu_figure_link() {
  kansu::Answer(emscripten::val(kansu::FigureLinkNow()));
}
EMSCRIPTEN_KEEPALIVE void kansu_table() { kansu::Answer(kansu::TableNow()); }
EMSCRIPTEN_KEEPALIVE void kansu_picture_scales() { kansu::Answer(kansu::PictureScales()); }
EMSCRIPTEN_KEEPALIVE void kansu_picture_png(int scale) { kansu::Answer(kansu::PicturePng(scale)); }
EMSCRIPTEN_KEEPALIVE void kansu_picture_file_name() {
  kansu::Answer(emscripten::val(kansu::PictureFileNameNow()));
}
EMSCRIPTEN_KEEPALIVE void kansu_worksheet_kinds() { kansu::Answer(kansu::WorksheetKinds()); }
EMSCRIPTEN_KEEPALIVE void kansu_show_worksheet(int kind) {
  kansu::Answer(emscripten::val(kansu::ShowWorksheetNow(kind)));
}
}
