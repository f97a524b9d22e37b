/*
 * Links page and program both ways: the page's script gets the figure's link from the TeacherTools
 * object constructed last, and the program reads the address and reports a link it cannot read.
 */
#include "ui/toolkit/web/TeacherTools.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace kansu {

using emscripten::val;

namespace {

const TeacherTools* offered = nullptr;

std::string FigureLinkNow() {
  return offered && offered->Source().link ? offered->Source().link() : std::string();
}

// clang-format off
EM_JS(void, kansu_say_link_unreadable, (), {
  if (globalThis.kansuPage && kansuPage.linkUnreadable) kansuPage.linkUnreadable();
});
// clang-format on

}  // namespace

TeacherTools::TeacherTools(TeacherToolsSource source) : source_(std::move(source)) {
  offered = this;
}

TeacherTools::~TeacherTools() {
  // A later object may have taken the place already, so only the one still offered clears it.
  if (offered == this) offered = nullptr;
}

std::string TeacherTools::AddressFragment() {
  return val::global("location")["hash"].as<std::string>();
}

void TeacherTools::SayLinkUnreadable() { kansu_say_link_unreadable(); }

}  // namespace kansu

// Module.kansuFigureLink() and the others, for teacher-tools.js.
EMSCRIPTEN_BINDINGS(kansu_teacher_tools) {
  emscripten::function("kansuFigureLink", &kansu::FigureLinkNow);
}
