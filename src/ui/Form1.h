#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "board/Font.h"
#include "model/ExerciseState.h"
#include "ui/toolkit/CheckBox.h"
#include "ui/toolkit/ComboBox.h"
#include "ui/toolkit/CommandButton.h"
#include "ui/toolkit/ControlArray.h"
#include "ui/toolkit/EventLoop.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/LineControl.h"
#include "ui/toolkit/PictureBox.h"
#include "ui/toolkit/Shape.h"
#include "ui/toolkit/TextBox.h"
#include "ui/toolkit/Window.h"

namespace kansu {

// The program's one window: its controls, made from the layout table, the state of the
// exercise, and the handlers of its events.
class Form1 {
 public:
  // `font` is what the picture boxes print with; `loop` pauses, pumps events and ends.
  Form1(EventLoop& loop, std::shared_ptr<const Font> font);
  ~Form1();

  // The window's load event: runs once, before any other handler.
  void Form_Load();

  Window& form() { return *window_; }
  // Every control in creation order, the window's own first, then the board's, then the
  // table box's.
  const std::vector<Control*>& AllControls() const { return all_; }

  // The controls, by the names the window gives them.
  PictureBox& kokuban() { return *kokuban_; }
  PictureBox& hyo() { return *hyo_; }
  PictureBox& gamen() { return *gamen_; }
  CommandButton& Command1() { return *command1_; }
  CommandButton& Command2() { return *command2_; }
  CommandButton& susumu() { return *susumu_; }
  CommandButton& modoru() { return *modoru_; }
  CommandButton& jidou() { return *jidou_; }
  CommandButton& tomeru() { return *tomeru_; }
  CommandButton& end() { return *end_; }
  CheckBox& Check1() { return *check1_; }
  CheckBox& Check2() { return *check2_; }
  CheckBox& Check3() { return *check3_; }
  CheckBox& Check4() { return *check4_; }
  ComboBox& Combo1() { return *combo1_; }
  TextBox& Text1() { return *text1_; }
  Shape& Shape1() { return *shape1_; }
  LineControl& Line1() { return *line1_; }
  ControlArray<Label> Label4, Label8;
  ControlArray<LineControl> Line4, Line5, Line6, Line7, Line8, Line9;

  ExerciseState& State() { return state_; }

 private:
  void Build(std::shared_ptr<const Font> font);
  template <typename T>
  T* Find(std::string_view name) const;

  EventLoop& loop_;
  ExerciseState state_;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> all_;
  Window* window_ = nullptr;
  PictureBox *kokuban_ = nullptr, *hyo_ = nullptr, *gamen_ = nullptr;
  CommandButton *command1_ = nullptr, *command2_ = nullptr, *susumu_ = nullptr, *modoru_ = nullptr,
                *jidou_ = nullptr, *tomeru_ = nullptr, *end_ = nullptr;
  CheckBox *check1_ = nullptr, *check2_ = nullptr, *check3_ = nullptr, *check4_ = nullptr;
  ComboBox* combo1_ = nullptr;
  TextBox* text1_ = nullptr;
  Shape* shape1_ = nullptr;
  LineControl* line1_ = nullptr;
};

}  // namespace kansu
