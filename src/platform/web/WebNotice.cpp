#include "platform/web/WebNotice.h"

#include <emscripten/val.h>

#include "toolkit/Look.h"
#include "platform/web/WebLook.h"

namespace kansu {

void ShowPageNotice(const std::string& text) {
  emscripten::val look = emscripten::val::object();
  look.set("text", Css(look::kNoticeText));
  look.set("face", Css(look::kNoticeFace));
  look.set("border", Css(look::kNoticeBorder));
  look.set("milliseconds", look::kNoticeMilliseconds);
  emscripten::val::global("kansuPage").call<void>("showNotice", text, look);
}

}  // namespace kansu
