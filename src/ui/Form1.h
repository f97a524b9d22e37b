#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "board/Font.h"
#include "board/Palette.h"
#include "model/ExerciseState.h"
#include "model/KeptGraphs.h"
#include "model/Prediction.h"
#include "ui/AnnouncementPacer.h"
#include "ui/BoardSpots.h"
#include "ui/ScreenReaderTexts.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/CommandButton.h"
#include "toolkit/ControlArray.h"
#include "toolkit/EventLoop.h"
#include "toolkit/Label.h"
#include "toolkit/LineControl.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Shape.h"
#include "toolkit/SoundOutput.h"
#include "toolkit/TextBox.h"
#include "toolkit/Window.h"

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
  // Everything back to the start of the exercise, the cells emptied.
  void InitialScreen();

  // The handlers of the window's events, under the names of their controls.
  void Command1_Click();  // "初期画面"
  void end_Click();       // "終了"
  void susumu_Click();    // "出す": P one step out
  void modoru_Click();    // "戻す": P one step back
  void Command2_Click();  // "最初に": P back to its start, the table and graph afresh
  void Check4_Click();    // the red bar BP shown or parked
  void Check1_Click();    // "方眼": the grid
  void Check2_Click();    // "グラフ": the graph box in or out of view
  void Check3_Click();    // "表": the table box in or out of view
  void jidou_Click();     // "自    動": the automatic run
  void tomeru_Click();    // "ストップ"
  void kokuban_MouseDown(const MouseEvent& event);
  void kokuban_MouseMove(const MouseEvent& event);
  void kokuban_MouseUp(const MouseEvent& event);
  // The figure from the keyboard while the board has the focus: true when the key was used.
  bool kokuban_KeyDown(BoxKey key);
  void kokuban_FocusLost();
  void kokuban_PointerCancel();  // the drag ends, nothing dropped
  // The pupil's prediction drawn on the graph's paper with the pointer, and set from the keys
  // while the graph box has the focus.
  void gamen_MouseDown(const MouseEvent& event);
  void gamen_MouseMove(const MouseEvent& event);
  void gamen_MouseUp(const MouseEvent& event);
  bool gamen_KeyDown(BoxKey key, int shift);

  // The teacher's tools for comparing: "予想を消す", and "前のグラフを残す" on or off.
  void ClearPrediction();
  void SetKeepGraphs(bool on);
  bool KeepGraphs() const { return keepGraphs_; }
  const Prediction& PredictionNow() const { return prediction_; }
  const KeptGraphs& Kept() const { return kept_; }

  // The lesson's sounds (Form1Sound.cpp). `sound` is the platform's loudspeaker; without one
  // every request is answered that no device is there.
  void UseSound(SoundOutput& sound);
  void ListenToGraph();               // "グラフを音で聞く": the graph so far heard, or stopped
  void SetStepSounds(bool on);        // "一歩ごとに音": a tone after each 出す and 戻す
  bool StepSounds() const { return stepSounds_; }
  bool GraphSounding() const { return graphSounding_; }

  // True while the automatic run's loop is going on.
  bool RunInProgress() const { return runInProgress_; }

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
  Label& Label1();  // "点Ｐが動いた距離χ"
  Label& Label2();  // "cm" after the read-out
  ControlArray<Label> Label4, Label8;
  ControlArray<LineControl> Line4, Line5, Line6, Line7, Line8, Line9;

  // The board's controls by what they are; Label4At and Line5At in Form1Layout.h say which
  // member of Label4 and Line5 each is.
  Label& LetterA();
  Label& LetterB();
  Label& LetterC();
  Label& LetterD();
  Label& PointLabel();     // "Ｐ", under P
  Label& LengthBCLabel();  // "１５cm"
  Label& LengthCDLabel();  // "５cm"
  Label& DistanceLabel();  // "χcm", under BP
  LineControl& BaseLine();
  LineControl& SideCD();
  LineControl& SideDA();
  LineControl& SideAB();
  LineControl& RedBar();  // BP
  LineControl& BracketTop();
  LineControl& BracketMiddle();
  LineControl& BracketBottom();
  // The window's numbered boxes by what they are.
  CheckBox& GridCheck() { return Check1(); }      // "方眼"
  CheckBox& GraphCheck() { return Check2(); }     // "グラフ": the graph box in view
  CheckBox& TableCheck() { return Check3(); }     // "表": the table box in view
  CheckBox& RedBarCheck() { return Check4(); }    // on the board: the red bar BP shown
  ComboBox& SpeedBox() { return Combo1(); }       // the automatic run's pause, ms
  TextBox& ReadOut() { return Text1(); }          // the distance x, cm, on the board
  Shape& RedDot() { return Shape1(); }            // on P
  LineControl& PaletteBand() { return Line1(); }  // the dark band the palette lies on

  ExerciseState& State() { return state_; }

 private:
  void Build(std::shared_ptr<const Font> font);
  void ConnectHandlers();
  template <typename T>
  T* Find(std::string_view name) const;

  // Steps shared by the handlers.
  void ShowPAt(double px);    // "Ｐ", the red dot and the read-out follow P
  void DrawBoard();           // the figure at P's place, for the grid drawn over it
  void PlaceRedBar();         // B to P while Check4 is ticked
  void PlaceDistanceLabel();  // "χcm" under BP
  void DropAndRedraw();       // after a drop: yellow outlines, P to its start
  void CancelDrag();          // the piece carried goes home, nothing dropped
  void ShowKeysSpot();        // the board's focus mark where the keys are
  void SaySpot();             // and where they are, for screen readers
  std::string KeysSpotSpoken() const;
  void ShowRunButtons(bool running);
  // The table box's column for the read-out's distance, and the table emptied; both keep
  // what the table holds for screen readers.
  void PrintColumn(std::int16_t mode);
  void ClearTable();
  double DistanceNow() const;  // x, cm, from P's place
  double AreaNow() const;      // y, cm², as the table shows it
  // The board, the table and the graph described anew; then x and y announced, after `before`.
  void Describe();
  void AnnounceValues(std::string_view before = {}, std::string_view after = {});
  // The automatic run's pause after each step; false when the program is ending.
  [[nodiscard]] bool Delay(std::int32_t milliseconds);
  std::int32_t SpeedPause() const;     // from the speed box, in ms
  std::int64_t RestOfRun() const;      // ms the run still takes after its step now, at that pause
  void SayPutBack(PieceKind carried);
  int StepsNow() const;     // steps of P out of the rectangle, 0 … 30
  void SoundStep();         // the tone of the step just made, when asked for
  void SoundEnded();        // the loudspeaker played a clip to its end
  void SayNoSound();  // Esc: the piece went home, and where the keys are
  // The line array of that name, the palette outlines' among them.
  ControlArray<LineControl>& LineArray(std::string_view name);
  void PutPaletteHome();  // every outline home, every dimension label shown
  // The graph box drawn afresh with what lies under the curve, when anything does; and the
  // paper cleared, the curve forgotten, the underlay drawn.
  void RedrawGamen();
  void FreshGraphPaper();
  void ShowGraphKeysMark();                 // the keyboard's x on the graph
  void SayPrediction();                     // the prediction at the keyboard's x
  std::string PredictionAfterStep() const;  // what a step out adds to its values, if anything

  // The drag in progress began on a piece in a cell, not on the palette.
  bool dragFromCell_ = false;
  // The keyboard on the board: the selected spot, and while the keys carry a piece, where it
  // would go.
  BoardSpot keysSpot_;
  BoardSpot keysTarget_;
  bool keysCarry_ = false;
  bool keysUsed_ = false;  // the board's description then begins with where the keys are
  // The table's columns as printed, by x, for screen readers; told again only after a column
  // changed, as spelling every column's numbers out at each step costs more than the rest of
  // the description.
  std::map<int, TableColumn> tableColumns_;
  bool tableSpokenStale_ = true;
  bool runInProgress_ = false;
  // The automatic run's steps are announced only now and then, so that a reader keeps up.
  AnnouncementPacer pacer_;
  bool stepOfRun_ = false;  // the step being made is the run's, not the pupil's
  // The prediction, the graph plotted since the paper was cleared, and the graphs kept of the
  // last figures while the teacher has "前のグラフを残す" on.
  Prediction prediction_;
  GraphCurve curve_;
  KeptGraphs kept_;
  bool keepGraphs_ = false;
  bool graphStroke_ = false;  // the pointer is drawing the prediction
  int graphKeysIndex_ = 0;    // the keyboard's point on the graph, n = 2·x
  bool returningToStart_ = false;  // 最初に steps back through 戻す: no step of the pupil's

  SoundOutput* sound_ = nullptr;
  bool stepSounds_ = false;
  bool stepSoundFailed_ = false;  // said once each time the step tones are turned on
  bool graphSounding_ = false;    // the graph plays: the steps keep silent until it ends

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
