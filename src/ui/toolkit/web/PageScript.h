#pragma once

#include <cstdint>

// The little JavaScript the page needs, called from C++. Elements are found by the id "k" and
// the control's number; every listener only queues the event (see WebEventLoop).
extern "C" {
void kansu_listen_click(int id);
void kansu_listen_check(int id);
void kansu_listen_text(int id);
void kansu_listen_pointer(int id);
// Copies the changed rectangle of a picture box's image (RGBA bytes) to its canvas.
void kansu_blit(int id, const std::uint8_t* pixels, int width, int height, int left, int top,
                int right, int bottom);
// Scales the form to fit the browser's window, keeping its proportions.
void kansu_fit();
// Makes the font the program prints with the page's font too.
void kansu_add_font(const std::uint8_t* bytes, int length);
// Shows that the program has ended, with a button that starts it afresh.
void kansu_show_ended();
}
