#pragma once

namespace kansu {

// Whether the window can be given a screen, judged before Qt is asked for one (Qt without a
// display aborts the program): the platform Qt will try, from the `-platform` argument or
// QT_QPA_PLATFORM ("xcb", "wayland", a list of them tried in turn), else the desktop's
// (X11's DISPLAY or a Wayland compositor), and whether what that platform needs is there.
// Platforms that need no display server (offscreen, vnc, eglfs, linuxfb…) are taken as
// available.
bool DisplayAvailable(int argc, char** argv);

// From here until the application object is made, a platform that fails after all (an X
// server named in DISPLAY that does not answer) ends the program with the words below and
// code 1 instead of Qt's abort. Call before making the application object, and
// `StopWatchingPlatform` after.
void WatchPlatform();
void StopWatchingPlatform();

// What the user is told, in Japanese and English, where there is no display, and how to run
// the program from a desktop session.
extern const char* const kNoDisplayMessage;

}  // namespace kansu
