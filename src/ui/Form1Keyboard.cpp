// Composing the figure from the keyboard, and a drag the platform gave up. The keys stand in for
// the pointer: every pick, carry and drop is a press, move or release delivered to the board's own
// mouse handlers, so a key does exactly what the same drag does.
#include "ui/BoardSpots.h"
#include "ui/Form1.h"

namespace kansu {

namespace {

MouseEvent LeftButtonAt(BoardPointer at) { return {1, 0, at.x, at.y}; }

}  // namespace

bool Form1::kokuban_KeyDown(BoxKey key) {
  // A release of the pointer, or the initial screen, ends any drag the keys began.
  if (state_.dragKind == PieceKind::None) keysCarry_ = false;
  switch (key) {
    case BoxKey::Left:
    case BoxKey::Right:
    case BoxKey::Up:
    case BoxKey::Down:
      if (keysCarry_) {
        keysTarget_ = SpotAfter(keysTarget_, key, state_.dragKind);
        kokuban().MouseMove(LeftButtonAt(PointerAt(keysTarget_)));
      } else {
        keysSpot_ = SpotAfter(keysSpot_, key, PieceKind::None);
      }
      SaySpot();
      break;
    case BoxKey::Enter:
    case BoxKey::Space:
      if (keysCarry_) {
        kokuban().MouseUp(LeftButtonAt(PointerAt(keysTarget_)));
        keysCarry_ = false;
        // The selection stays where the piece went: on its cell, or on its palette piece.
        keysSpot_ = keysTarget_.where == BoardSpot::Band
                        ? BoardSpot{BoardSpot::Piece, keysTarget_.index}
                        : keysTarget_;
      } else {
        kokuban().MouseDown(LeftButtonAt(PointerAt(keysSpot_)));
        if (state_.dragKind == PieceKind::None) break;  // an empty cell: nothing to carry
        keysCarry_ = true;
        keysTarget_ = keysSpot_.where == BoardSpot::Piece
                          ? BoardSpot{BoardSpot::Band, keysSpot_.index}
                          : keysSpot_;
        kokuban().MouseMove(LeftButtonAt(PointerAt(keysTarget_)));  // lifts the outline
        SaySpot();
      }
      break;
    case BoxKey::Escape: {
      if (!keysCarry_) return false;
      const PieceKind carried = state_.dragKind;
      CancelDrag();
      SayPutBack(carried);
      break;
    }
    case BoxKey::Delete:
      // A drag from the cell to the band.
      if (keysCarry_ || keysSpot_.where != BoardSpot::Cell ||
          state_.cells[keysSpot_.index] == PieceKind::None) {
        break;
      }
      kokuban().MouseDown(LeftButtonAt(PointerAt(keysSpot_)));
      kokuban().MouseUp(
          LeftButtonAt(PointerAt({BoardSpot::Band, static_cast<int>(state_.dragKind) - 1})));
      break;
  }
  ShowKeysSpot();
  // A drop, a put back or an emptied cell has said its values while the keys still carried
  // the piece: the board is described again as it now is.
  Describe();
  return true;
}

void Form1::kokuban_FocusLost() {
  if (keysCarry_ && state_.dragKind != PieceKind::None) CancelDrag();
  keysCarry_ = false;
  ShowKeysSpot();
  Describe();
}

void Form1::kokuban_PointerCancel() {
  if (state_.dragKind != PieceKind::None) CancelDrag();
  ShowKeysSpot();
  Describe();
}

void Form1::CancelDrag() {
  kokuban().MouseUp(LeftButtonAt(kCancelPointer));
  keysCarry_ = false;
}

std::string Form1::KeysSpotSpoken() const {
  return keysCarry_ ? SpokenSpot(keysTarget_, state_.cells, state_.dragKind)
                    : SpokenSpot(keysSpot_, state_.cells, PieceKind::None);
}

void Form1::SaySpot() {
  keysUsed_ = true;
  Describe();
  pacer_.Announced();
  form().Announce(kokuban(), KeysSpotSpoken());
}

void Form1::SayPutBack(PieceKind carried) {
  keysUsed_ = true;
  Describe();
  pacer_.Announced();
  form().Announce(kokuban(), SpokenPiece(carried) + "を元に戻しました。" + KeysSpotSpoken());
}

void Form1::ShowKeysSpot() {
  kokuban().SetFocusMark(MarkAround(keysCarry_ ? keysTarget_ : keysSpot_));
}

}  // namespace kansu
