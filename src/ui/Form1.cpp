/*
 * Builds the window from the layout table and wires its events to the handlers. Each row becomes a
 * control that `owned_` keeps alive, while `all_`, the control arrays and the named pointers only
 * refer to it. Controls without an index are found by name, and numbered ones through their array.
 * Building must come before wiring and before the accessors are used, as these follow pointers
 * that are set only at the end of the build.
 */
#include "ui/Form1.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "ui/Form1Layout.h"
#include "toolkit/Twips.h"

namespace kansu {

namespace {

// The four numbers are converted one by one, in the order the layout gives them.
ControlRect PixelRect(const std::array<double, 4>& twips) {
  return {TwipsToPixels(twips[0]), TwipsToPixels(twips[1]), TwipsToPixels(twips[2]),
          TwipsToPixels(twips[3])};
}

// Colours the layout leaves to the platform: black text on white.
constexpr Colour kDefaultText = 0x000000;
constexpr Colour kDefaultBack = 0xFFFFFF;

// Makes the control a row describes, with the default colours where the row gives none. An absent
// fill differs by kind: a picture box takes the default text colour, a shape its own fore colour.
// `font` is a shared pointer taken by value, so moving it into a picture box leaves the caller's
// pointer intact for the next row.
std::unique_ptr<Control> MakeControl(const ControlRow& row, std::shared_ptr<const Font> font) {
  std::string name(row.name);
  const Colour back = row.back.value_or(kDefaultBack);
  const Colour fore = row.fore.value_or(kDefaultText);
  switch (row.kind) {
    case ControlKind::PictureBox:
      return std::make_unique<PictureBox>(
          name,
          PictureBox::Design{PixelRect(row.place), back, fore, row.fill.value_or(kDefaultText),
                             row.font, row.width},
          std::move(font));
    case ControlKind::Label:
      return std::make_unique<Label>(
          name, row.index,
          Label::Design{std::string(row.text), PixelRect(row.place), fore, back, row.font,
                        row.autoSize, row.transparent});
    case ControlKind::Line:
      return std::make_unique<LineControl>(
          name, row.index,
          LineControl::Design{TwipsToPixels(row.place[0]), TwipsToPixels(row.place[1]),
                              TwipsToPixels(row.place[2]), TwipsToPixels(row.place[3]), fore,
                              row.width});
    case ControlKind::Shape:
      return std::make_unique<Shape>(
          name, row.index, Shape::Design{PixelRect(row.place), fore, row.fill.value_or(fore)});
    case ControlKind::CommandButton:
      return std::make_unique<CommandButton>(
          name, row.index,
          CommandButton::Design{std::string(row.text), PixelRect(row.place), back, row.font,
                                row.key});
    case ControlKind::CheckBox:
      return std::make_unique<CheckBox>(
          name, row.index,
          CheckBox::Design{std::string(row.text), PixelRect(row.place), fore, back, row.font,
                           row.value});
    case ControlKind::ComboBox:
      return std::make_unique<ComboBox>(name, row.index,
                                        ComboBox::Design{std::string(row.text),
                                                         {row.items.begin(), row.items.end()},
                                                         PixelRect(row.place),
                                                         row.font});
    case ControlKind::TextBox:
      return std::make_unique<TextBox>(
          name, row.index, TextBox::Design{std::string(row.text), PixelRect(row.place), row.font});
    // The window is made in Build from a row of its own; one among the controls ends in the throw
    // below.
    case ControlKind::Window: break;
  }
  throw std::logic_error("the layout holds a control of no known kind: " + name);
}

}  // namespace

// The order of the steps matters: ConnectHandlers and the reading order both use controls that
// Build makes.
Form1::Form1(EventLoop& loop, std::shared_ptr<const Font> font) : loop_(loop) {
  Build(std::move(font));
  ConnectHandlers();
  // The window as it is seen: the title, the board with its read-out, the row of buttons, the
  // check boxes, the two buttons at the top, then the table and the graph.
  form().SetReadingOrder({Find<Label>("Label6"), &kokuban(), &Text1(), &Check4(), &jidou(),
                          &tomeru(), Find<Label>("Label3"), &Combo1(), &susumu(), &modoru(),
                          &Command2(), &Check1(), &Check3(), &Check2(), &Command1(), &end(), &hyo(),
                          &gamen()});
  form().SetTitleLabel(Find<Label>("Label6"));
}

Form1::~Form1() {
  // The loudspeaker may outlive the window (the page's, once the program has ended): it falls
  // silent and reports no end to it.
  if (sound_) {
    // The callback is taken away before the stop, so that an end reported by stopping cannot reach
    // a form being destroyed. `sound_` is not owned here, only silenced.
    sound_->OnEnded({});
    sound_->Stop();
  }
}

// Makes the window first, then one control for each layout row in the table's order, and last
// looks up the controls that are kept by pointer.
void Form1::Build(std::shared_ptr<const Font> font) {
  const WindowRow& windowRow = Form1WindowRow();
  // The row gives the size of the client area, so the frame's twips are added on both axes.
  auto window = std::make_unique<Window>(
      std::string(windowRow.name), Window::Design{std::string(windowRow.caption), windowRow.back,
                                                  windowRow.clientWidthTwips + kFrameWidthTwips,
                                                  windowRow.clientHeightTwips + kFrameHeightTwips,
                                                  kWidthWithGraph, kHeightWithTable});
  window_ = window.get();
  // The window goes into `owned_` but not into `all_`, so Find does not see it. Moving the
  // unique_ptr leaves the window where it is, and `window_` stays valid.
  owned_.push_back(std::move(window));

  for (const ControlRow& row : Form1Layout()) {
    std::unique_ptr<Control> control = MakeControl(row, font);
    Control* raw = control.get();
    raw->SetSpokenName(std::string(row.spoken));
    if (row.container.empty()) {
      window_->AddChild(raw);
    } else {
      // Find searches only the controls made so far, so a box's row must stand before the rows of
      // what it contains. A container that is not a picture box gives null too, and ends in the
      // same throw.
      PictureBox* container = Find<PictureBox>(row.container);
      if (!container) {
        throw std::logic_error("the layout puts " + std::string(row.name) +
                               " in a box that is not there yet");
      }
      container->AddChild(raw);
    }
    owned_.push_back(std::move(control));
    all_.push_back(raw);

    // An index of 0 or more marks a member of a control array; Find passes over these, so the
    // array is the way to reach them by name.
    if (row.index >= 0) {
      // Adds the control when the row has this array's name. `array(0)` stands only inside
      // decltype, so it is never run and the array may still be empty. The static_cast checks
      // nothing: a row named "Label4" or "Label8" must be a label.
      const auto add = [&](auto& array, std::string_view arrayName) {
        using Member = std::remove_reference_t<decltype(array(0))>;
        if (row.name == arrayName) array.Add(row.index, static_cast<Member*>(raw));
      };
      add(Label4, "Label4");
      add(Label8, "Label8");
      // LineArray throws for an unknown name, so a numbered line must belong to one of Line4 to
      // Line9. A line with no index, such as "Line1", does not come here.
      if (row.kind == ControlKind::Line)
        LineArray(row.name).Add(row.index, static_cast<LineControl*>(raw));
    }
  }

  // Each name below must be in the layout, with this type and no index. Find gives null otherwise,
  // and the accessors follow these pointers without a check.
  kokuban_ = Find<PictureBox>("kokuban");
  hyo_ = Find<PictureBox>("hyo");
  gamen_ = Find<PictureBox>("gamen");
  command1_ = Find<CommandButton>("Command1");
  command2_ = Find<CommandButton>("Command2");
  susumu_ = Find<CommandButton>("susumu");
  modoru_ = Find<CommandButton>("modoru");
  jidou_ = Find<CommandButton>("jidou");
  tomeru_ = Find<CommandButton>("tomeru");
  end_ = Find<CommandButton>("end");
  check1_ = Find<CheckBox>("Check1");
  check2_ = Find<CheckBox>("Check2");
  check3_ = Find<CheckBox>("Check3");
  check4_ = Find<CheckBox>("Check4");
  combo1_ = Find<ComboBox>("Combo1");
  text1_ = Find<TextBox>("Text1");
  shape1_ = Find<Shape>("Shape1");
  line1_ = Find<LineControl>("Line1");
}

// The first control of that name that has no index, or null when there is none or it is not a T.
// It walks `all_` from the start, which is why controls in frequent use are kept by pointer.
template <typename T>
T* Form1::Find(std::string_view name) const {
  for (Control* control : all_) {
    if (control->Name() == name && control->Index() < 0) return dynamic_cast<T*>(control);
  }
  return nullptr;
}

// The lambdas hold `this`, so the form must stay at one address for as long as its controls can
// call them.
void Form1::ConnectHandlers() {
  Command1().OnClick([this] { Command1_Click(); });
  end().OnClick([this] { end_Click(); });
  susumu().OnClick([this] { susumu_Click(); });
  // "最初に" runs "戻す" and a drop runs "最初に": each says its values once, when pressed.
  modoru().OnClick([this] {
    modoru_Click();
    AnnounceValues();
  });
  Command2().OnClick([this] {
    Command2_Click();
    AnnounceValues();
  });
  Check4().OnClick([this] { Check4_Click(); });
  Check1().OnClick([this] { Check1_Click(); });
  Check2().OnClick([this] { Check2_Click(); });
  Check3().OnClick([this] { Check3_Click(); });
  jidou().OnClick([this] { jidou_Click(); });
  tomeru().OnClick([this] { tomeru_Click(); });
  kokuban().OnMouseDown([this](const MouseEvent& event) { kokuban_MouseDown(event); });
  kokuban().OnMouseMove([this](const MouseEvent& event) { kokuban_MouseMove(event); });
  kokuban().OnMouseUp([this](const MouseEvent& event) { kokuban_MouseUp(event); });
  kokuban().OnKeyDown([this](BoxKey key, int shift) {
    // Shift and a key are not the board's: they go on to the window, as every modifier does.
    return shift == 0 && kokuban_KeyDown(key);
  });
  kokuban().OnFocusLost([this] { kokuban_FocusLost(); });
  kokuban().OnPointerCancel([this] { kokuban_PointerCancel(); });
  gamen().OnMouseDown([this](const MouseEvent& event) { gamen_MouseDown(event); });
  gamen().OnMouseMove([this](const MouseEvent& event) { gamen_MouseMove(event); });
  gamen().OnMouseUp([this](const MouseEvent& event) { gamen_MouseUp(event); });
  // Only the stroke ends here; the prediction is not touched, and later moves no longer count as
  // drawing.
  gamen().OnPointerCancel([this] { graphStroke_ = false; });
  // Unlike the board, the graph hands the shift state on to its handler, which decides itself
  // whether the key was used.
  gamen().OnKeyDown([this](BoxKey key, int shift) { return gamen_KeyDown(key, shift); });
}

// These two are searched for at each call, and the layout must hold both, since the result is
// followed unchecked.
Label& Form1::Label1() { return *Find<Label>("Label1"); }
Label& Form1::Label2() { return *Find<Label>("Label2"); }

// The named parts below are looked up by index in Label4 and Line5, which Build fills; the indexes
// must match those in the layout rows.
Label& Form1::LetterA() { return Label4(Label4At::kA); }
Label& Form1::LetterB() { return Label4(Label4At::kB); }
Label& Form1::LetterC() { return Label4(Label4At::kC); }
Label& Form1::LetterD() { return Label4(Label4At::kD); }
Label& Form1::PointLabel() { return Label4(Label4At::kP); }
Label& Form1::LengthBCLabel() { return Label4(Label4At::kLengthBC); }
Label& Form1::LengthCDLabel() { return Label4(Label4At::kLengthCD); }
Label& Form1::DistanceLabel() { return Label4(Label4At::kDistance); }
LineControl& Form1::BaseLine() { return Line5(Line5At::kBaseLine); }
LineControl& Form1::SideCD() { return Line5(Line5At::kSideCD); }
LineControl& Form1::SideDA() { return Line5(Line5At::kSideDA); }
LineControl& Form1::SideAB() { return Line5(Line5At::kSideAB); }
LineControl& Form1::RedBar() { return Line5(Line5At::kRedBar); }
LineControl& Form1::BracketTop() { return Line5(Line5At::kBracketTop); }
LineControl& Form1::BracketMiddle() { return Line5(Line5At::kBracketMiddle); }
LineControl& Form1::BracketBottom() { return Line5(Line5At::kBracketBottom); }

// Gives the form's own array, not a copy, so what Build adds through it stays. The table of names
// is made at each call because it points at this form's members.
ControlArray<LineControl>& Form1::LineArray(std::string_view name) {
  const std::pair<std::string_view, ControlArray<LineControl>*> arrays[] = {
      {"Line4", &Line4}, {"Line5", &Line5}, {"Line6", &Line6},
      {"Line7", &Line7}, {"Line8", &Line8}, {"Line9", &Line9}};
  for (const auto& [arrayName, array] : arrays) {
    if (arrayName == name) return *array;
  }
  throw std::logic_error("the window has no line array " + std::string(name));
}

// The lambda's `auto&` return type matters: with plain `auto` it would return a copy of the array
// instead of the form's own.
void Form1::PutPaletteHome() {
  ResetPalette(
      [this](const PalettePiece& piece) -> auto& { return LineArray(piece.lines); }, Label8);
}

}  // namespace kansu
