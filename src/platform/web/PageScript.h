#pragma once

#include <emscripten/val.h>

#include <cstdint>

// The page's script (src/platform/web/js), called from C++. Elements are found by the id "k" and
// the control's number; every listener only queues the event (see WebEventLoop).
//
// To give the program something more of the page: a function on kansuPage in a file of js/
// (every .js file there but the loader and the service worker goes into the page, linted), and
// here an EM_JS one-liner that calls it (PageScript.cpp), passing the program's memory as
// HEAPU8.buffer and an offset when it hands over bytes.
extern "C" {
// Tells the page's listeners the event numbers of WebEvent::Kind.
void kansu_define_events(int click, int check, int text, int down, int move, int up, int key,
                         int blur, int cancel, int soundEnded);
// Lets the browser run until an event is posted or, unless negative, the time has passed;
// `taken` is how many events the program has taken off its queue and shown.
void kansu_wait(double milliseconds, int taken);
// Lets the browser run its own work (input, layout, painting) before the program goes on, once
// the program's task has run for a few milliseconds; sooner, it returns at once. The start
// calls it between all its small steps, and so runs in short tasks.
void kansu_yield();
// Takes the loading notice off the page: the window is up and takes events.
void kansu_show_ready();
void kansu_listen_click(int id);
void kansu_listen_check(int id);
void kansu_listen_text(int id);
void kansu_listen_pointer(int id);
// The keys of a picture box that takes the keyboard, and its losing the focus: the keys are
// the browser's names (KeyboardEvent.key) in kansuPage.boxKeys, in the order of BoxKey (see
// WebForm.cpp).
void kansu_listen_keys(int id);
// The lesson buttons' keys (Alt and a letter) anywhere in the page.
void kansu_listen_lesson_keys();
// Puts a changed rectangle of an image (R, G, B, A bytes, row by row) on canvas `canvas`:
// the canvas's place in kansuPage.canvases (its 2D contexts; WebForm puts them there).
void kansu_blit(int canvas, const std::uint8_t* rgba, int left, int top, int width, int height);
// Scales the form to fit the browser's window, keeping its proportions, as large as the
// largest client size (in the form's pixels) fits, times the browser's zoom since the page
// opened.
void kansu_fit(int largestWidth, int largestHeight);
// Device pixels to the form's pixel as the page now shows it: the fit times devicePixelRatio.
double kansu_device_scale();
// Gives canvas `canvas` as many pixels as the image it shows, all clear.
void kansu_size_canvas(int canvas, int width, int height);
// Makes the font the program prints with the page's font too.
void kansu_add_font(const std::uint8_t* bytes, int length);
// Shows that the program has ended, with a button that starts it afresh, focused.
void kansu_show_ended();
// Spaces the first part of a button's caption (its first child) by the width of the blanks
// in its data-gap.
void kansu_space_letters(int id);
// The page's elements, passed as embind's handles to them (emscripten::val::as_handle): a new
// element as the last child of `parent` (an SVG one with `svg`), a style property or an
// attribute set, a place in whole CSS pixels (and a size, with `withSize`).
emscripten::EM_VAL kansu_create_element(emscripten::EM_VAL parent, const char* tag, bool svg);
void kansu_set_style(emscripten::EM_VAL element, const char* property, const char* value);
void kansu_set_attribute(emscripten::EM_VAL element, const char* name, const char* value);
void kansu_place(emscripten::EM_VAL element, int left, int top, bool withSize, int width,
                 int height);
}
