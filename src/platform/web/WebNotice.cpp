/*
 * Gathers the notice's colours, duration and measures from the look table into one plain object
 * and passes it with the text to the page's script, which must already have defined kansuPage.
 */
#include "platform/web/WebNotice.h"

#include <emscripten/val.h>

#include "toolkit/Look.h"
#include "platform/web/WebLook.h"

namespace kansu {

void ShowPageNotice(const std::string& text) {
  emscripten::val look = emscripten::val::object();
  look.set("text", Css(look::kMenuText));
  look.set("face", Css(look::kNoteFace));
  look.set("border", Css(look::kNoteFrame));
  look.set("milliseconds", look::kNoticeMilliseconds);
  look.set("share", look::kNoticeBoardShare);
  look.set("inset", look::kNoticeInset);
  emscripten::val::global("kansuPage").call<void>("showNotice", text, look);
}

}  // namespace kansu
