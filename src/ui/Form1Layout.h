#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/Control.h"

namespace kansu {

// One control of the window as it is created, before any code runs. Places are twips in the
// container's client area: left, top, width, height; for a line its ends X1, Y1, X2, Y2.
struct ControlRow {
  ControlKind kind = ControlKind::Label;
  std::string_view name{};
  int index = -1;                 // member of a control array, −1 when not in one
  std::string_view container{};   // "" for the window itself
  std::string_view text{};        // caption or text
  std::array<double, 4> place{};  // twips
  std::optional<Colour> back{};   // none: the platform's default
  std::optional<Colour> fore{};   // text colour; for lines and the shape their colour
  std::optional<Colour> fill{};   // picture boxes and the shape
  FontSpec font{};
  int width = 1;  // lines: pixels; picture boxes: pen width
  bool autoSize = false;
  bool transparent = false;
  int value = 0;                          // check boxes
  std::vector<std::string_view> items{};  // the combo box's list
  // What screen readers call the control where its caption is not its name.
  std::string_view spoken{};
  char key = 0;  // buttons: pressed by Alt and this letter wherever the focus is; 0 for none
};

// Which member of the board's arrays Label4 and Line5 is which: the layout creates them at these
// indexes and Form1's named accessors (PointLabel(), RedBar() …) find them by the same ones.
struct Label4At {
  static constexpr int kA = 0, kB = 1, kC = 2, kD = 3;  // the rectangle's corners
  static constexpr int kLengthBC = 4;                   // "１５cm" under BC
  static constexpr int kLengthCD = 5;                   // "５cm" beside CD
  static constexpr int kDistance = 6;                   // "χcm" under BP, once P has left B
  static constexpr int kP = 8;                          // "Ｐ" under P; there is no member 7
};
struct Line5At {
  static constexpr int kBaseLine = 0;  // from the board's left to C, through B
  static constexpr int kSideCD = 1, kSideDA = 2, kSideAB = 3;
  static constexpr int kRedBar = 4;  // BP while Check4 is ticked, else parked below the board
  // The bracket beside AB, from A round to B.
  static constexpr int kBracketTop = 5, kBracketMiddle = 6, kBracketBottom = 7;
};

// The window's outer size, in twips, with the graph box or the table box in view or not.
inline constexpr double kWidthWithGraph = 15700;
inline constexpr double kWidthWithoutGraph = 9700;
inline constexpr double kHeightWithTable = 10700;
inline constexpr double kHeightWithoutTable = 8700;

struct WindowRow {
  std::string_view name;
  std::string_view caption;
  Colour back;
  double clientWidthTwips;
  double clientHeightTwips;
};

// The window Form1 and its 74 controls: 16 on the window, 54 on the board, 4 on the table box,
// each list in the order the window creates them.
const WindowRow& Form1WindowRow();
const std::vector<ControlRow>& Form1Layout();

}  // namespace kansu
