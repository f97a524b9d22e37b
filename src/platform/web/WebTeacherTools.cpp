#include "platform/web/WebTeacherTools.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <ctime>
#include <utility>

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

// The lesson while the window is there; nothing once the program has ended.
LessonExports* Lesson() { return offered ? &offered->Lesson() : nullptr; }

val Bytes(const std::vector<std::uint8_t>& bytes) {
  // A copy: the view into the program's memory lasts only until the program next allocates.
  return val::global("Uint8Array")
      .new_(val(emscripten::typed_memory_view(bytes.size(), bytes.data())));
}

template <typename T>
val ArrayOf(const T& items) {
  val array = val::array();
  for (const auto& item : items) array.call<void>("push", item);
  return array;
}

// The script's names of the texts, in the order of TeacherText.
constexpr const char* kTextNames[] = {
    "printTitle",   "printButton",    "worksheetTab",      "savePdfButton",
    "savePdfTitle", "savePictureTitle", "saveButton",      "cancelButton",
    "documentName", "printFailed",    "pdfFailed",         "pdfFolderNotWritable",
    "fileNameHasQuote", "pictureFailed", "tableCopied",    "tableNotCopied",
    "pictureCopied", "pictureDownloaded", "pictureDownloadedInstead", "linkCopied",
    "linkNotCopied", "linkUnreadable"};
static_assert(std::size(kTextNames) == static_cast<std::size_t>(TeacherText::Count),
              "a name for every text");

val KeyOf(const ToolKey& key) {
  if (!key.Any()) return val::null();
  val out = val::object();
  out.set("text", KeyText(key));
  out.set("aria", AriaKeyText(key));
  out.set("ctrl", key.ctrl);
  out.set("shift", key.shift);
  out.set("alt", key.alt);
  out.set("key", std::string(key.key));
  return out;
}

// The menu as the script draws it, and everything else it says or offers.
val Menu() {
  LessonExports* lesson = Lesson();
  val menu = val::object();
  menu.set("name", std::string(TeacherMenuName()));
  menu.set("event", static_cast<int>(WebEvent::TeacherTool));
  val tools = val::array();
  for (const TeacherToolInfo& info : TeacherTools()) {
    if (!ShownOnPage(info)) continue;
    val tool = val::object();
    tool.set("tool", static_cast<int>(info.tool));
    tool.set("id", std::string(info.id));
    tool.set("check", info.kind == ToolKind::Check);
    tool.set("caption", std::string(info.caption));
    tool.set("key", KeyOf(info.key));
    tool.set("tooltip", ToolTipOf(info));
    tool.set("sounds", info.sounds);
    tool.set("browserKey", info.pageKeyIsBrowsers);
    // Whose work: the program's (posted to the loop) or the page's own.
    tool.set("inProgram", lesson && lesson->Tools().Handles(info.tool));
    tools.call<void>("push", tool);
  }
  menu.set("tools", tools);
  val texts = val::object();
  for (std::size_t i = 0; i < std::size(kTextNames); ++i) {
    texts.set(kTextNames[i], std::string(TeacherTextOf(static_cast<TeacherText>(i))));
  }
  menu.set("texts", texts);
  std::vector<std::string> kinds;
  int first = 0;
  for (const WorksheetKind kind : kWorksheetKinds) {
    if (kind == kFirstWorksheet) first = static_cast<int>(kinds.size());
    kinds.emplace_back(WorksheetKindName(kind));
  }
  menu.set("worksheetKinds", ArrayOf(kinds));
  menu.set("firstWorksheet", first);
  std::vector<std::string> choices;
  for (const int scale : kPictureScales) choices.push_back(PictureScaleChoice(scale));
  menu.set("pictureScales", ArrayOf(kPictureScales));
  menu.set("pictureChoices", ArrayOf(choices));
  menu.set("pointerKeeps", offered ? ArrayOf(offered->PointerKeeps()) : val::array());
  return menu;
}

bool Checked(int tool) {
  LessonExports* lesson = Lesson();
  return lesson && tool >= 0 && tool < static_cast<int>(TeacherTool::Count) &&
         lesson->Tools().Checked(static_cast<TeacherTool>(tool));
}

val TableNow() {
  LessonExports* lesson = Lesson();
  if (!lesson) return val::null();
  const SpreadsheetTable table = lesson->Table();
  val copy = val::object();
  copy.set("text", table.text);
  copy.set("html", table.html);
  return copy;
}

// The picture as a PNG file's bytes, the same bytes as the desktop's file of the lesson.
val PicturePng(int scale) {
  LessonExports* lesson = Lesson();
  if (!lesson || (scale != kPictureScale && scale != kLargePictureScale)) return val::null();
  return Bytes(EncodePng(lesson->Picture(scale)));
}

std::string PictureFileNameNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return PictureFileName(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec);
}

// Puts the worksheet of the kind (its place in kWorksheetKinds) into the page for printing.
bool ShowWorksheetNow(int kind) {
  LessonExports* lesson = Lesson();
  if (!lesson || kind < 0 || kind >= static_cast<int>(std::size(kWorksheetKinds))) return false;
  ShowWorksheet(lesson->Worksheet(kWorksheetKinds[kind]));
  return true;
}

// clang-format off
EM_JS(void, kansu_say_link_unreadable, (const char* words), {
  if (globalThis.kansuPage && kansuPage.linkUnreadable) kansuPage.linkUnreadable(UTF8ToString(words));
});
// clang-format on

}  // namespace

WebTeacherTools::WebTeacherTools(LessonExports& lesson, WebEventLoop& loop,
                                 std::vector<std::string> pointerKeeps)
    : lesson_(lesson), pointerKeeps_(std::move(pointerKeeps)) {
  offered = this;
  loop.Route(WebEvent::TeacherTool, [this](const WebEvent& event) {
    if (event.control >= 0 && event.control < static_cast<int>(TeacherTool::Count)) {
      lesson_.Tools().Use(static_cast<TeacherTool>(event.control));
    }
  });
}

WebTeacherTools::~WebTeacherTools() {
  if (offered == this) offered = nullptr;
}

std::string WebTeacherTools::AddressFragment() {
  return val::global("location")["hash"].as<std::string>();
}

void WebTeacherTools::SayLinkUnreadable() {
  kansu_say_link_unreadable(TeacherTextOf(TeacherText::LinkUnreadable));
}

}  // namespace kansu

// The exports teacher-tools.js calls; each leaves its answer at kansuPage.answer.
extern "C" {
EMSCRIPTEN_KEEPALIVE void kansu_teacher_menu() { kansu::Answer(kansu::Menu()); }
EMSCRIPTEN_KEEPALIVE void kansu_tool_checked(int tool) {
  kansu::Answer(emscripten::val(kansu::Checked(tool)));
}
EMSCRIPTEN_KEEPALIVE void kansu_figure_link() {
  kansu::Answer(emscripten::val(kansu::Lesson() ? kansu::Lesson()->Link() : std::string()));
}
EMSCRIPTEN_KEEPALIVE void kansu_table() { kansu::Answer(kansu::TableNow()); }
EMSCRIPTEN_KEEPALIVE void kansu_picture_png(int scale) { kansu::Answer(kansu::PicturePng(scale)); }
EMSCRIPTEN_KEEPALIVE void kansu_picture_file_name() {
  kansu::Answer(emscripten::val(kansu::PictureFileNameNow()));
}
EMSCRIPTEN_KEEPALIVE void kansu_show_worksheet(int kind) {
  kansu::Answer(emscripten::val(kansu::ShowWorksheetNow(kind)));
}
}
