#include "platform/web/PageScript.h"

#include <emscripten.h>

using emscripten::EM_VAL;

// Each function hands its call to the page's own script (src/platform/web/js, put into the
// page when it is built), which keeps its functions on the one global object kansuPage. Only
// what that script cannot reach is passed from here: the program's memory (HEAPU8) and its
// exports, and Asyncify, which suspends the C++ stack for a pause (kansu_wait and
// kansu_yield are among the imports the link lets do so).

// clang-format off
EM_JS(void, kansu_define_events, (int click, int check, int text, int down, int move, int up,
                                   int key, int blur, int cancel, int soundEnded), {
  kansuPage.defineEvents({ click, check, text, down, move, up, key, blur, cancel, soundEnded },
                         (kind, id, a, b, x, y) => Module._kansu_post(kind, id, a, b, x, y));
});
EM_JS(void, kansu_wait, (double milliseconds, int taken), {
  return Asyncify.handleSleep((wakeUp) => kansuPage.sleep(milliseconds, taken, wakeUp));
});
// When Asyncify rewinds the stack it calls this again, to be given the pause's end: then it
// must go through handleSleep, whatever the time.
EM_JS(void, kansu_yield, (), {
  if (Asyncify.state === Asyncify.State.Normal && kansuPage.inSlice()) return;
  return Asyncify.handleSleep(kansuPage.nextSlice);
});
EM_JS(void, kansu_show_ready, (), { kansuPage.showReady(); });
EM_JS(void, kansu_listen_click, (int id), { kansuPage.listenClick(id); });
EM_JS(void, kansu_listen_check, (int id), { kansuPage.listenCheck(id); });
EM_JS(void, kansu_listen_text, (int id), { kansuPage.listenText(id); });
EM_JS(void, kansu_listen_pointer, (int id), { kansuPage.listenPointer(id); });
EM_JS(void, kansu_listen_keys, (int id), { kansuPage.listenKeys(id); });
EM_JS(void, kansu_listen_lesson_keys, (), { kansuPage.listenLessonKeys(); });
EM_JS(void, kansu_blit, (int canvas, const uint8_t* rgba, int left, int top, int width, int height), {
  kansuPage.blit(canvas, HEAPU8.buffer, rgba, left, top, width, height);
});
EM_JS(void, kansu_fit, (int largestWidth, int largestHeight), {
  kansuPage.fit(largestWidth, largestHeight);
});
EM_JS(double, kansu_device_scale, (), { return kansuPage.currentDeviceScale(); });
EM_JS(void, kansu_size_canvas, (int canvas, int width, int height), {
  kansuPage.sizeCanvas(canvas, width, height);
});
EM_JS(void, kansu_add_font, (const uint8_t* bytes, int length), {
  kansuPage.addFont(HEAPU8.slice(bytes, bytes + length).buffer);
});
EM_JS(void, kansu_show_ended, (), { kansuPage.showEnded(); });
EM_JS(void, kansu_space_letters, (int id), { kansuPage.spaceLetters(id); });
EM_JS(EM_VAL, kansu_create_element, (EM_VAL parent, const char* tag, bool svg), {
  return Emval.toHandle(kansuPage.createElement(Emval.toValue(parent), UTF8ToString(tag), svg));
});
EM_JS(void, kansu_set_style, (EM_VAL element, const char* property, const char* value), {
  kansuPage.setStyle(Emval.toValue(element), UTF8ToString(property), UTF8ToString(value));
});
EM_JS(void, kansu_set_attribute, (EM_VAL element, const char* name, const char* value), {
  kansuPage.setAttribute(Emval.toValue(element), UTF8ToString(name), UTF8ToString(value));
});
EM_JS(void, kansu_place, (EM_VAL element, int left, int top, bool withSize, int width, int height), {
  kansuPage.place(Emval.toValue(element), left, top, withSize, width, height);
});
// clang-format on
