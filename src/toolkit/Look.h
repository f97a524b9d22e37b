#pragma once

#include "board/Colour.h"

// The look that both back ends draw, written once: the desktop reads it in its painting and
// style sheets, the page's style sheet (and its theme colour, its manifest's colours) is
// generated from it when the page is built (src/app/web/LookSheet.cpp), and the program's own
// rasteriser draws the picture boxes' border with it on both. Sizes are in logical pixels at
// 100 %.
namespace kansu::look {

// A picture box's sunken border, two pixels deep inside the box's place: dark above and left
// (the outer pixel mid grey, the inner one dark), light below and right; the face under it
// white. (The depth itself is PictureBox::kBorderPixels: the handlers' coordinates start
// inside it.)
inline constexpr Colour kBoxBorderOuterDark = Rgb(0x80, 0x80, 0x80);
inline constexpr Colour kBoxBorderInnerDark = Rgb(0x40, 0x40, 0x40);
inline constexpr Colour kBoxBorderLight = Rgb(0xC0, 0xC0, 0xC0);
inline constexpr Colour kBoxFace = Rgb(0xFF, 0xFF, 0xFF);

// A text box drawn into a picture (the read-out): a white field in a one-pixel grey frame.
inline constexpr Colour kFieldFrame = Rgb(0x7A, 0x7A, 0x7A);
inline constexpr Colour kFieldFace = Rgb(0xFF, 0xFF, 0xFF);
inline constexpr Colour kFieldText = Rgb(0x00, 0x00, 0x00);

// The ring of the control that has the keyboard focus: dark blue, which stands out at least
// 3 : 1 against the window's pale green, every button's light face and a text field's white;
// on a dark back (the small check box on the board) white instead.
inline constexpr Colour kFocusRing = Rgb(0x00, 0x00, 0xC0);
inline constexpr Colour kFocusRingOnDark = Rgb(0xFF, 0xFF, 0xFF);
// A button's ring takes the place of its border; the page rings every control this wide.
inline constexpr int kFocusRingWidth = 3;
// On the desktop a check box or a text field rings itself inside its own edge, this wide.
inline constexpr int kFocusRingInsideWidth = 2;
// The page's ring stands this far outside a control (a check box's row: inside it by the
// ring's width, kFocusRingWidth).
inline constexpr int kFocusRingGap = 1;

// A graphical button: black text on its face in a thin dark frame, a deeper sunken frame
// while pressed, grey text while it cannot be pressed.
inline constexpr Colour kButtonText = Rgb(0x00, 0x00, 0x00);
inline constexpr Colour kButtonBorder = Rgb(0x40, 0x40, 0x40);
inline constexpr int kButtonBorderWidth = 1;
inline constexpr int kButtonPressedBorderWidth = 2;
inline constexpr Colour kButtonDisabledText = Rgb(0x80, 0x80, 0x80);

// The board's own mark of the keyboard's place (a cell, a piece of the palette): a band of
// white touching the mark, a band of black outside it, each kMarkBand wide, a pixel clear of
// the outline along the mark's edge; kMarkReach from the mark to the ring's outer edge.
inline constexpr Colour kMarkOuter = Rgb(0x00, 0x00, 0x00);
inline constexpr Colour kMarkInner = Rgb(0xFF, 0xFF, 0xFF);
inline constexpr int kMarkBand = 2;
inline constexpr int kMarkClear = 1;
inline constexpr int kMarkReach = 2 * kMarkBand + kMarkClear;

// A check box of the page (the browser's own box, kCheckBoxSize square): kCheckBoxInset from
// the left of its row, its caption kCheckBoxGap after it.
inline constexpr int kCheckBoxSize = 13;
inline constexpr int kCheckBoxInset = 1;
inline constexpr int kCheckBoxGap = 4;

// A text field of the page too small for a finger, drawn inside the clear margin that takes
// its presses: white, in a grey frame kTextFieldFrameWidth wide with corners kTextFieldCorner
// round, its text kTextFieldPaddingX from the frame's sides and kTextFieldPaddingY from its
// top and bottom.
inline constexpr Colour kTextFieldFrame = Rgb(0x76, 0x76, 0x76);
inline constexpr int kTextFieldFrameWidth = 1;
inline constexpr int kTextFieldCorner = 2;
inline constexpr int kTextFieldPaddingX = 4;
inline constexpr int kTextFieldPaddingY = 1;

// The page around the window: grey, the browser's own bars in the window's pale green.
inline constexpr Colour kPageBack = Rgb(0x80, 0x80, 0x80);
inline constexpr Colour kPageTheme = kPaleGreen;
// What the page says while the program loads (black on the page's grey, 5.3 : 1), with a bar
// that fills as it downloads; on a pale red when it cannot start, its detail dark grey.
inline constexpr Colour kNoticeText = Rgb(0x00, 0x00, 0x00);
inline constexpr Colour kLoadingBar = Rgb(0x00, 0x00, 0x00);  // its frame and what has come
inline constexpr Colour kLoadingBarTrack = Rgb(0xC0, 0xC0, 0xC0);
inline constexpr Colour kFailedBack = Rgb(0xFF, 0xF0, 0xF0);
inline constexpr Colour kFailedDetail = Rgb(0x40, 0x40, 0x40);
// Once the program has ended, a veil of the window's colour over what it showed, this opaque.
inline constexpr Colour kEndedVeil = kPaleGreen;
inline constexpr int kEndedVeilOpacityPercent = 95;
// The sizes of the page's own text: the window's before a control sets its own (the 9 points
// of the form's font), the loading notice's lines and its bar, the ended screen's message and
// its button.
inline constexpr int kWindowFontSize = 12;
inline constexpr int kNoticeFontSize = 20;
inline constexpr int kNoticeDetailFontSize = 14;
inline constexpr int kLoadingBarHeight = 12;
inline constexpr int kLoadingBarFrameWidth = 2;
inline constexpr int kEndedFontSize = 24;
inline constexpr int kEndedButtonPaddingX = 24;
inline constexpr int kEndedButtonPaddingY = 8;

// The teacher's menu in the page, its dialogs and its messages (the desktop's are Qt's own):
// black on a light grey in a dark grey frame, lifted by a soft black shadow; the entry with
// the focus white on the focus ring's blue, its key a pale blue; a key beside an entry a dark
// grey; a message on pale yellow in an olive frame; the printed worksheet on white paper.
inline constexpr Colour kMenuText = Rgb(0x00, 0x00, 0x00);
inline constexpr Colour kMenuFace = Rgb(0xF4, 0xF4, 0xF4);
inline constexpr Colour kMenuFrame = Rgb(0x60, 0x60, 0x60);
inline constexpr Colour kMenuKey = Rgb(0x50, 0x50, 0x50);
inline constexpr Colour kMenuFocusedText = Rgb(0xFF, 0xFF, 0xFF);
inline constexpr Colour kMenuFocusedKey = Rgb(0xE0, 0xE0, 0xFF);
inline constexpr Colour kMenuShadow = Rgb(0x00, 0x00, 0x00);
inline constexpr int kMenuShadowPercent = 35;  // its opacity
inline constexpr Colour kNoteFace = Rgb(0xFF, 0xFF, 0xE0);
inline constexpr Colour kNoteFrame = Rgb(0x80, 0x80, 0x40);
inline constexpr int kNoteShadowPercent = 30;
inline constexpr Colour kPaper = Rgb(0xFF, 0xFF, 0xFF);

// On the graph's pale yellow paper, under its light blue curve and green grid: the pupil's
// prediction in a strong orange, and the kept graphs of the last figures each in a pale colour
// of its own, the newest first, each older one paler.
inline constexpr Colour kPrediction = Rgb(0xF0, 0x6C, 0x00);
inline constexpr Colour kKeptGraphNewest = Rgb(0xB8, 0x8C, 0xE0);  // lavender
inline constexpr Colour kKeptGraphMiddle = Rgb(0xEE, 0xA6, 0xC4);  // pink
inline constexpr Colour kKeptGraphOldest = Rgb(0xD8, 0xCC, 0xB0);  // sand
// The window's own notice where nothing else shows what went wrong (no loudspeaker): a
// message as the menu's are, gone after this many ms, in the corner of the board below C that
// nothing is drawn in: this share of the board's width from its right edge, this many pixels
// inside its edges. It lets every press through.
inline constexpr int kNoticeMilliseconds = 8000;
inline constexpr double kNoticeBoardShare = 0.36;
inline constexpr int kNoticeInset = 6;

}  // namespace kansu::look
