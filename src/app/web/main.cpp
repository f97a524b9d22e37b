// The program in a web browser: the same window and handlers as on the desktop, shown with
// the page's own controls.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/JapaneseFont.h"
#include "teacher/TeacherMenuRule.h"
#include "ui/FigureLinkOnForm.h"
#include "ui/Form1.h"
#include "ui/TeacherLesson.h"
#include "platform/web/WebLook.h"
#include "platform/web/PageScript.h"
#include "platform/web/WebEventLoop.h"
#include "platform/web/WebForm.h"
#include "platform/web/WebNotice.h"
#include "platform/web/WebSound.h"
#include "platform/web/WebTeacherTools.h"

// clang-format off
EM_JS(void, kansu_show_start_failed, (), {
  if (globalThis.kansuPage && kansuPage.failToStart) kansuPage.failToStart('文字のフォントを読み込めませんでした。');
});
// Marks how far the start has come, on the page's clock (bench/web/start-phases.mjs reads them).
EM_JS(void, kansu_mark, (const char* name), { performance.mark('kansu-' + UTF8ToString(name)); });
// clang-format on

int main() {
  // The start in short tasks, the browser free to paint and to take input between them:
  // after the runtime's own start, the font read, the window's controls, the initial screen,
  // the page's elements (in groups), the picture boxes in view at the page's scale, each
  // canvas shown.
  kansu_yield();
  kansu_mark("main");
  std::string error;
  kansu::FontBytes bytes;
  const std::shared_ptr<const kansu::Font> font = kansu::LoadJapaneseFont(error, &bytes);
  if (!font) {
    std::fprintf(stderr, "kansu: %s\n", error.c_str());
    kansu_show_start_failed();
    return 1;
  }
  // The page's own controls write with the same font.
  kansu_add_font(bytes.data(), static_cast<int>(bytes.size()));
  kansu_mark("font");

  kansu::WebEventLoop loop;
  kansu::WebSoundOutput sound(loop);  // outlives the window that plays on it
  kansu_yield();
  {
    kansu::Form1 form(loop, font);
    kansu_mark("window");
    form.UseSound(sound);
    form.form().OnNotify([](const std::string& text) { kansu::ShowPageNotice(text); });
    kansu_yield();
    // The initial screen before the page's elements: each is then made as it is first shown,
    // not made and changed again, and the page is fitted once, to the window's start size.
    form.Form_Load();
    kansu_mark("initial-screen");
    kansu_yield();
    kansu::WebForm page(form.form(), form.AllControls(), loop, font.get(), kansu_yield);
    kansu_mark("elements");
    kansu_yield();
    page.FollowDeviceScale(kansu_yield);
    kansu_mark("scale");
    kansu::TeacherLesson lesson(form, font);
    // Where a pointer's press is the control's own, by the menu's rule, by the names the
    // page's elements bear.
    std::vector<std::string> pointerKeeps;
    for (const kansu::Control* control : form.AllControls()) {
      if (!kansu::TeacherMenuOpens(lesson.PlaceOf(control), kansu::MenuTrigger::Pointer)) {
        pointerKeeps.push_back(kansu::PageName(*control));
      }
    }
    kansu::WebTeacherTools tools(lesson, loop, std::move(pointerKeeps));
    kansu_mark("tools");
    kansu_yield();
    // A prepared figure in the address opens as if the pupil had composed it; one that cannot
    // be read leaves the start screen and says so.
    if (const auto link = kansu::ParseFigureLink(kansu::WebTeacherTools::AddressFragment())) {
      kansu::ApplyFigureLink(form, *link);
    } else {
      kansu::WebTeacherTools::SayLinkUnreadable();
    }
    page.Present(kansu_yield);
    kansu_mark("shown");
    loop.Run();
  }
  kansu_show_ended();
  return 0;
}
