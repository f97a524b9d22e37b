/*
 * Describes the window as data: one row for the window itself and one list of rows for its
 * controls, with kind, name, place, colours and font. Small builders fill the fields that a kind
 * of control needs and leave the rest at ControlRow's defaults; Spoken wraps a finished row to add
 * a screen reader name. Both public functions build their data on the first call and hand out the
 * same object from then on. A row holds only for the moment of creation: Form_Load and
 * InitialScreen later resize the window and move many of the board's lines and labels.
 */
#include "ui/Form1Layout.h"

#include "chart/Graph.h"
#include "chart/ValueTable.h"

namespace kansu {

namespace {

using K = ControlKind;

// Fonts: every one is "ＭＳ Ｐゴシック"; `kDefault` is the window's default font.
constexpr FontSpec kDefault{};
// Pt and Bold differ only in weight; sizes may be fractional, as in Bold(14.25).
constexpr FontSpec Pt(double points) { return {points, false, false}; }
constexpr FontSpec Bold(double points) { return {points, true, false}; }

// Takes no container, so a button always lies directly on the window. A key of 0 leaves it without
// a shortcut, as with 初期画面 and 終了. The letters in use, R, P, A, M and O, have to stay distinct, or
// two buttons would claim the same key.
ControlRow Button(std::string_view name, std::string_view caption, std::array<double, 4> place,
                  Colour back, FontSpec font, char key = 0) {
  // Designated initialisers must follow the order in which ControlRow declares its fields: a field
  // moved there has to move in these builders too. The index is left out and stays −1, so the
  // control is in no array.
  return {.kind = K::CommandButton,
          .name = name,
          .text = caption,
          .place = place,
          .back = back,
          .font = font,
          .key = key};
}

// The container is a parameter because Check4 lies on the board, while the other three pass "" for
// the window. They also keep the default value 0, unticked; Check4 passes 1 and starts ticked.
ControlRow Check(std::string_view name, std::string_view container, std::string_view caption,
                 std::array<double, 4> place, Colour back, std::optional<Colour> fore,
                 FontSpec font, int value = 0) {
  return {.kind = K::CheckBox,
          .name = name,
          .container = container,
          .text = caption,
          .place = place,
          .back = back,
          .fore = fore,
          .font = font,
          .value = value};
}

// A colour passed as nullopt is left to the platform: hyo and gamen give only a back colour. The
// pen width shares the width field with the thickness of lines. The board is created with 3, and
// Form_Load sets its pen to 2 before InitialScreen draws.
ControlRow Picture(std::string_view name, std::array<double, 4> place, Colour back,
                   std::optional<Colour> fore, std::optional<Colour> fill, FontSpec font,
                   int drawWidth = 1) {
  return {.kind = K::PictureBox,
          .name = name,
          .place = place,
          .back = back,
          .fore = fore,
          .fill = fill,
          .font = font,
          .width = drawWidth};
}

// A control that screen readers call by another name than its caption.
ControlRow Spoken(ControlRow row, std::string_view name) {
  // The row is a copy, so a builder's result can be wrapped where it stands. SpokenNameOf prefers
  // this name to a caption: without it Check4 would be read out as "Check4", and the picture boxes
  // would have no name.
  row.spoken = name;
  return row;
}

// The rows fill this by position, so the order of the fields matters: {0xFF0000, kWhite, Pt(24)}
// is back, fore and font, with transparent left false.
struct LabelLook {
  std::optional<Colour> back;
  Colour fore;
  FontSpec font;
  bool transparent = false;
};

// Every label of the window sizes itself to its caption.
ControlRow Text(std::string_view name, int index, std::string_view container,
                std::string_view caption, std::array<double, 4> place, LabelLook look) {
  return {.kind = K::Label,
          .name = name,
          .index = index,
          .container = container,
          .text = caption,
          .place = place,
          .back = look.back,
          .fore = look.fore,
          .font = look.font,
          .autoSize = true,
          .transparent = look.transparent};
}

ControlRow Line(std::string_view name, int index, std::string_view container,
                std::array<double, 4> ends, std::optional<Colour> colour, int width) {
  // The width is in pixels although the ends are in twips. At 96 dpi a pixel is 15 twips, so the
  // palette band's 120 is 1800 twips: centred on y = 840, it covers the board from its top edge
  // down to 1740, behind all the dimension labels.
  return {.kind = K::Line,
          .name = name,
          .index = index,
          .container = container,
          .place = ends,
          .fore = colour,
          .width = width};
}

// Colours hold red in the lowest byte and blue in the highest, the reverse of web notation:
// 0x0000FF is red, 0x00FFFF is red with green, so yellow, and the 0xFF0000 behind Label6 is blue.
constexpr Colour kWhite = 0xFFFFFF;
// Serves as the board's back and as the back of the opaque Label1 and Label2, which blend in only
// while the two are equal. The captions of 方眼, 表 and グラフ use it too, so a change here also shows
// outside the board.
constexpr Colour kBoardGreen = 0x008000;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kYellow = 0x00FFFF;

// The palette's dimension labels, the board letters and the palette outlines share a look.
constexpr LabelLook kDimension{std::nullopt, kWhite, kDefault, true};
// Called with 24 points for the corner letters and P, and 18 for the two side lengths.
constexpr LabelLook Letter(double points) { return {kBoardGreen, kWhite, Pt(points), true}; }

// The outlines are spread over four arrays, Line6 to Line9, each numbered from 0. Their rows run
// from the highest index down, so a member is known by its index and not by its position in the
// list.
ControlRow Outline(std::string_view name, int index, std::array<double, 4> ends) {
  return Line(name, index, "kokuban", ends, kYellow, 2);
}

}  // namespace

// The client area has room for everything at once: the graph box ends at 9480 + 5895 = 15375 twips
// across and the table box at 8280 + 1695 = 9975 down. Form_Load then shrinks the window.
const WindowRow& Form1WindowRow() {
  static const WindowRow row{"Form1", "３.１次関数  (by Sorvane)", kPaleGreen, 15465, 10230};
  return row;
}

// The lesson's buttons answer to Alt (Option on Apple keyboards) and a letter wherever the
// focus is: a letter alone would be typed into the text boxes, and the board uses the arrows,
// Space, Enter, Esc and Delete. The letters are free in Chrome, Firefox and Safari and on
// ChromeOS (which take Alt+D, E, F, the digits, and Firefox's menus Alt+F, E, V, S, B, T, H):
// O out (出す), M modosu (戻す), R restart (最初に), A auto (自動), P stop (ストップ).
const std::vector<ControlRow>& Form1Layout() {
  // A container's row stands before the rows that name it. Within an array each index may occur
  // once, since members are found by it: a wrong Line5At or Label4At index would make
  // InitialScreen move the wrong line or letter. The string views stay valid because they point to
  // literals.
  static const std::vector<ControlRow> rows = {
      // On the window.
      Button("Command2", "最初に", {6720, 7440, 855, 495}, 0xC0C000, kDefault, 'R'),
      Spoken(
          Picture("kokuban", {240, 960, 9015, 6015}, kBoardGreen, kWhite, 0x008080, Bold(14.25), 3),
          "ボード"),
      Button("Command1", "初期画面", {3240, 240, 1215, 495}, 0xFFC0C0, Bold(12)),
      Spoken(Picture("hyo", {120, 8280, 9135, 1695}, kTableBackColour, std::nullopt, std::nullopt,
                     Bold(14.25)),
             "x と y の表"),
      Check("Check1", "", "方眼", {5640, 360, 1215, 390}, kPaleGreen, kBoardGreen, Pt(18)),
      Check("Check3", "", "表", {7800, 7080, 735, 390}, kPaleGreen, kBoardGreen, Pt(18)),
      Button("tomeru", "ストップ", {2160, 7440, 975, 495}, 0x80FF80, Pt(12), 'P'),
      Button("jidou", "自    動", {240, 7200, 1695, 735}, 0x00FF00, Bold(15.75), 'A'),
      Button("modoru", "戻す", {5640, 7200, 975, 735}, 0xFFFF00, Bold(12), 'M'),
      Button("susumu", "出す", {4560, 7200, 975, 735}, kYellow, Bold(12), 'O'),
      Check("Check2", "", "グラフ", {7800, 7560, 1335, 390}, kPaleGreen, kBoardGreen, Pt(18)),
      {.kind = K::ComboBox,
       .name = "Combo1",
       .text = "50",
       .place = {3360, 7560, 615, 315},
       .font = Pt(9.75),
       .items = {"  0", " 10", " 20", " 50", "100", "200"},
       .spoken = "速度"},
      Button("end", "終了", {8040, 240, 1215, 495}, 0xFFC0C0, Bold(12)),
      Spoken(Picture("gamen", {9480, 240, 5895, 7695}, kGraphBackColour, std::nullopt, std::nullopt,
                     kDefault),
             "y と x のグラフ"),
      Text("Label6", -1, "", "関数の利用", {240, 240, 2400, 495}, {0xFF0000, kWhite, Pt(24)}),
      Text("Label3", -1, "", "速度", {3360, 7200, 570, 285}, {kPaleGreen, 0x004000, Pt(14.25)}),

      // On the board.
      {.kind = K::TextBox,
       .name = "Text1",
       .container = "kokuban",
       .text = "Text1",
       .place = {3960, 5280, 975, 495},
       .font = Pt(18),
       .spoken = "点Ｐが動いた距離 x（cm）"},
      Spoken(Check("Check4", "kokuban", "Check4", {3600, 5400, 255, 255}, 0x008080, std::nullopt,
                   kDefault, 1),
             "BP の長さの表示"),
      Text("Label8", 7, "kokuban", "5cm", {8520, 720, 315, 180}, kDimension),
      Text("Label8", 6, "kokuban", "5cm", {8040, 1320, 315, 180}, kDimension),
      Text("Label8", 5, "kokuban", "2.5cm", {6887, 1080, 435, 180}, kDimension),
      Text("Label8", 4, "kokuban", "5cm", {6480, 1320, 315, 180}, kDimension),
      Text("Label8", 3, "kokuban", "5cm", {5498, 720, 315, 180}, kDimension),
      Text("Label8", 2, "kokuban", "5cm", {5160, 1320, 315, 180}, kDimension),
      Text("Label8", 1, "kokuban", "5cm", {4007, 720, 315, 180}, kDimension),
      Text("Label8", 0, "kokuban", "5cm", {3600, 1320, 315, 180}, kDimension),
      {.kind = K::Shape,
       .name = "Shape1",
       .container = "kokuban",
       .place = {6960, 4080, 150, 120},
       .fore = kRed,
       .fill = kRed},
      Line("Line5", Line5At::kRedBar, "kokuban", {1560, 3600, 1920, 3600}, kRed, 5),
      Outline("Line9", 11, {7680, 4560, 8400, 4560}),
      Outline("Line9", 10, {7680, 4440, 8400, 4440}),
      Outline("Line9", 9, {7680, 4200, 8400, 4200}),
      Outline("Line9", 8, {7680, 4080, 8400, 4080}),
      Outline("Line9", 7, {7680, 3960, 8400, 3960}),
      Outline("Line9", 6, {7680, 3840, 8400, 3840}),
      Outline("Line9", 5, {7680, 3720, 8400, 3720}),
      Outline("Line9", 4, {7680, 3600, 8400, 3600}),
      Outline("Line9", 3, {7680, 3480, 8400, 3480}),
      Outline("Line9", 2, {7680, 3360, 8400, 3360}),
      Outline("Line9", 1, {7680, 3240, 8400, 3240}),
      Outline("Line9", 0, {7680, 3120, 8400, 3120}),
      Outline("Line8", 2, {6360, 3480, 7320, 3480}),
      Outline("Line8", 1, {6360, 3360, 7320, 3360}),
      Outline("Line8", 0, {6360, 3240, 7320, 3240}),
      Outline("Line7", 3, {5280, 3600, 6120, 3600}),
      Outline("Line7", 2, {5280, 3480, 6120, 3480}),
      Outline("Line7", 1, {5280, 3360, 6120, 3360}),
      Outline("Line7", 0, {5280, 3240, 6120, 3240}),
      Outline("Line6", 3, {4080, 3600, 5040, 3600}),
      Outline("Line6", 2, {4080, 3480, 5040, 3480}),
      Outline("Line6", 1, {4080, 3360, 5040, 3360}),
      Outline("Line6", 0, {4080, 3240, 5040, 3240}),
      Line("Line1", -1, "kokuban", {0, 840, 9000, 840}, 0x004000, 120),  // the palette band
      Line("Line5", Line5At::kSideAB, "kokuban", {840, 3600, 1200, 3600}, kWhite, 3),
      Text("Label1", -1, "kokuban", "点Ｐが動いた距離χ", {360, 5280, 3090, 360},
           {kBoardGreen, kWhite, Pt(18)}),
      Line("Line5", Line5At::kSideCD, "kokuban", {1560, 3360, 1920, 3360}, kWhite, 3),
      Text("Label2", -1, "kokuban", "cm", {5040, 5400, 420, 315},
           {kBoardGreen, kWhite, Bold(15.75)}),
      Line("Line4", 1, "kokuban", {360, 5760, 3480, 5760}, kRed, 3),  // under Label1
      Text("Label4", Label4At::kD, "kokuban", "Ｄ", {4560, 3840, 360, 495}, Letter(24)),
      Line("Line5", Line5At::kSideDA, "kokuban", {2280, 3360, 2640, 3360}, kWhite, 3),
      Text("Label4", Label4At::kP, "kokuban", "Ｐ", {6480, 3840, 345, 495}, Letter(24)),
      Text("Label4", Label4At::kC, "kokuban", "C", {4080, 3840, 315, 495}, Letter(24)),
      Text("Label4", Label4At::kB, "kokuban", "B", {3600, 3840, 300, 495}, Letter(24)),
      Text("Label4", Label4At::kDistance, "kokuban", "χcm", {5040, 3960, 810, 360},
           {kBoardGreen, 0x8080FF, Pt(18), true}),
      Line("Line5", Line5At::kBaseLine, "kokuban", {840, 3360, 1200, 3360}, kWhite, 3),
      Text("Label4", Label4At::kLengthCD, "kokuban", "５cm", {1800, 3840, 690, 360}, Letter(18)),
      Text("Label4", Label4At::kLengthBC, "kokuban", "１５cm", {840, 3840, 930, 360}, Letter(18)),
      Text("Label4", Label4At::kA, "kokuban", "A", {3120, 3840, 300, 495}, Letter(24)),
      Line("Line5", Line5At::kBracketTop, "kokuban", {2880, 3480, 3240, 3480}, kWhite, 3),
      Line("Line5", Line5At::kBracketMiddle, "kokuban", {2880, 3600, 3240, 3600}, kWhite, 3),
      Line("Line5", Line5At::kBracketBottom, "kokuban", {2880, 3720, 3240, 3720}, kWhite, 3),

      // On the table box.
      Line("Line3", -1, "hyo", {120, 840, 9000, 840}, std::nullopt, 3),  // under the x row
      Line("Line2", -1, "hyo", {480, 120, 480, 1560}, std::nullopt, 3),  // after the labels
      Text("Label7", -1, "hyo", "ｙ", {120, 960, 255, 495}, {kTableBackColour, 0x000000, Bold(24)}),
      Text("Label5", -1, "hyo", "χ", {0, 240, 495, 495}, {kTableBackColour, 0x000000, Bold(24)}),
  };
  // Callers share this one list, and references into it stay valid because it is never changed
  // after it is built.
  return rows;
}

}  // namespace kansu
