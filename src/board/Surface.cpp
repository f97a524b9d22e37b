/*
 * Turns drawing calls into DrawOps in logical pixels and passes them through Draw, which judges an
 * operation against the history, has the image draw it unless it would change nothing, reports the
 * changed device pixels and leaves the operation to Keep. The history's order numbers tie these
 * steps together: a change is noted under NextOrder before Keep adds the operation that takes that
 * number. Repeated sets record what Keep receives, and Repeat later renews or redraws those
 * operations without running the caller's code.
 */
#include "board/Surface.h"

#include <algorithm>
#include <utility>

#include "board/DeviceGeometry.h"
#include "model/NumberText.h"

namespace kansu {

Surface::Surface(int width, int height, Colour backColour, ScaledImage::FirstDrawing first)
    : image_(width, height, backColour, first), backColour_(backColour & 0xFFFFFF) {
  // The history's background is the colour a waiting image, or a redraw at a new scale, starts
  // from.
  history_.Clear(backColour_);
}

void Surface::SetScale(double scale) {
  // Whatever a clear held back is in device pixels of the old scale, so it is reported before the
  // scale changes.
  Settle();
  damage_.Forget();
  image_.Redraw(scale, history_);
  redundantDraws_.ForgetChanges(history_.NextOrder());
  Changed(image_.Image().Bounds());
}

void Surface::SetFont(std::shared_ptr<const Font> font) {
  // A DrawOp holds a bare font pointer, so fonts set here stay alive for the history and recorded
  // sets even after another replaces them.
  if (font &&
      std::find(fontsDrawnWith_.begin(), fontsDrawnWith_.end(), font) == fontsDrawnWith_.end()) {
    fontsDrawnWith_.push_back(font);
  }
  font_ = std::move(font);
}

void Surface::Cls() {
  // A clear is not among a set's kept operations, so replaying the set would lose it.
  if (recording_ >= 0) repeated_[recording_].replayable = false;
  Settle();
  // Compared with the colour last cleared to, since SetBackColor alone paints nothing; it must be
  // read before history_.Clear replaces that colour.
  const bool sameColour = backColour_ == history_.Background();
  const PixelRect changed = image_.Clear(backColour_, history_.Background());
  history_.Clear(backColour_);
  redundantDraws_.ForgetChanges(history_.NextOrder());
  currentX_ = 0;
  currentY_ = 0;
  if (image_.Waiting() || !settleSoon_) {
    damage_.Forget();
    Changed(changed);
  } else if (damage_.Cleared(sameColour)) {
    settleSoon_();
  } else {
    Changed(changed);
  }
}

void Surface::Line(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y2, foreColour_);
}

void Surface::Line(double x1, double y1, double x2, double y2, Colour colour) {
  DrawOp op;
  op.kind = DrawOp::Kind::Line;
  op.pixel = PixelImage::ToPixel(colour);
  op.pen = drawWidth_;
  op.a = x1;
  op.b = y1;
  op.c = x2;
  op.d = y2;
  Draw(std::move(op));
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::LineStep(double x1, double y1, double dx, double dy) {
  Line(x1, y1, x1 + dx, y1 + dy, foreColour_);
}

void Surface::LineStep(double x1, double y1, double dx, double dy, Colour colour) {
  Line(x1, y1, x1 + dx, y1 + dy, colour);
}

void Surface::LineTo(double x2, double y2) { Line(currentX_, currentY_, x2, y2, foreColour_); }

void Surface::Circle(double x, double y, double radius, float startAngle, float endAngle) {
  DrawOp op;
  op.kind = DrawOp::Kind::Arc;
  op.pixel = PixelImage::ToPixel(foreColour_);
  op.pen = drawWidth_;
  op.a = x;
  op.b = y;
  op.c = radius;
  op.startAngle = startAngle;
  op.endAngle = endAngle;
  Draw(std::move(op));
  // The current position becomes the centre, not an end of the arc.
  currentX_ = x;
  currentY_ = y;
}

void Surface::Print(std::string_view text) {
  // Without a font nothing is drawn and the line does not advance, yet x still returns to 0.
  if (font_) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.pixel = PixelImage::ToPixel(foreColour_);
    op.pen = fontBold_ ? 1 : 0;
    // Only the operation gets whole pixels; currentY_ keeps its fraction, so rounding does not add
    // up over lines.
    op.a = WholePixel(currentX_);
    op.b = WholePixel(currentY_);
    // The em in logical pixels: the default 9 points give 9 × 96 / 72 = 12.
    op.c = FontPixels();
    op.text = text;
    op.font = font_.get();
    Draw(std::move(op));
    currentY_ += font_->LineHeight(FontPixels());
  }
  currentX_ = 0;
}

void Surface::PrintNumber(double value) { Print(NumberText(value) + " "); }

void Surface::FloodFill(int x, int y, Colour border) {
  // Returns before Draw, so a transparent fill is not kept and does not stop a set being recorded
  // from being replayed.
  if (fillStyle_ != kansu::FillStyle::Solid) return;
  DrawOp op;
  op.kind = DrawOp::Kind::Fill;
  op.pixel = PixelImage::ToPixel(fillColour_);
  op.a = x;
  op.b = y;
  op.border = border;
  Draw(std::move(op));
}

void Surface::Draw(DrawOp op, std::uint64_t shape) {
  if (recording_ >= 0 && !op.Paints()) repeated_[recording_].replayable = false;
  if (image_.Waiting()) {
    // Only kept: once drawn, the image holds the whole history, so no draw before that can be
    // known to lie untouched on it.
    Keep(std::move(op), {}, shape, nullptr);
    // Called after Keep, so NextOrder already lies past this operation.
    redundantDraws_.ForgetChanges(history_.NextOrder());
    damage_.Forget();
    return;
  }
  const DrawingHistory::Earlier earlier = history_.LatestOfShape(op, shape);
  const RedundantDrawFilter::Verdict verdict =
      redundantDraws_.Judge(earlier, [this, &op] { return image_.Reach(op); });
  PixelRect changed;
  if (!verdict.changesNothing) {
    const ScaledImage::Change change = image_.Draw(op);
    // Both in the order of this operation, the one the history is about to give it.
    redundantDraws_.NoteChange(history_.NextOrder(), change.logical);
    if (!change.device.Empty()) {
      // At scale 1 change.logical is empty, and this is the note that counts.
      redundantDraws_.NoteChange(history_.NextOrder(), image_.Device().LogicalCover(change.device));
    }
    changed = change.device;
  }
  // A draw left out is still passed on, with an empty rectangle, so that damage_ learns it was
  // drawn again after a clear. This must precede Keep, which moves op away.
  Changed(settleSoon_ ? damage_.Drawn(op, shape, changed) : changed);
  Keep(std::move(op), verdict.reach, shape, &earlier);
}

void Surface::Keep(DrawOp&& op, PixelRect reach, std::uint64_t shape,
                   const DrawingHistory::Earlier* earlier) {
  // A set being recorded keeps its own copy of the operation, with where the history keeps it.
  if (recording_ >= 0) repeated_[recording_].kept.push_back({op, shape, -1, 0});
  // No earlier operation is passed for a waiting image, as Draw did not look one up.
  earlier ? history_.Add(std::move(op), reach, shape, *earlier)
          : history_.Add(std::move(op), reach, shape);
  if (recording_ >= 0) {
    RepeatedSet::Kept& kept = repeated_[recording_].kept.back();
    kept.slot = history_.LastSlot();
    kept.order = history_.LastOrder();
  }
}

bool Surface::Repeat(const void* key) {
  const auto set = std::find_if(repeated_.begin(), repeated_.end(),
                                [key](const RepeatedSet& each) { return each.key == key; });
  // The font is compared by address, which is sound because fontsDrawnWith_ keeps it from being
  // freed and reused.
  if (set == repeated_.end() || !set->replayable || !(set->before == CurrentSettings())) {
    return false;
  }
  const ChangeNotes& notes = redundantDraws_.Notes();
  for (RepeatedSet::Kept& kept : set->kept) {
    // Drawn again, it would find itself the latest of its shape in its own colour: it changes
    // nothing when nothing has changed within its reach since (what Draw's judging finds).
    if (!image_.Waiting() && history_.Renewable(kept.slot, kept.order) &&
        kept.order >= notes.KnownFrom() &&
        !notes.ChangedAfter(kept.order, history_.ReachAt(kept.slot))) {
      if (settleSoon_) Changed(damage_.Drawn(kept.op, kept.shape, {}));
      kept.order = history_.Renew(kept.slot);
      continue;
    }
    // Draws a copy, so the set keeps its own for next time. DrawRepeated calls Repeat only when
    // nothing is being recorded, so Keep does not append to the list this loop walks.
    Draw(DrawOp(kept.op), kept.shape);
    kept.slot = history_.LastSlot();
    kept.order = history_.LastOrder();
  }
  // Leaves the settings as the caller's code would have; the font needs no restoring, as a set
  // that changes it is not replayable.
  const Settings& after = set->after;
  foreColour_ = after.fore;
  fillColour_ = after.fill;
  fillStyle_ = after.fillStyle;
  drawWidth_ = after.drawWidth;
  fontSize_ = after.fontSize;
  fontBold_ = after.fontBold;
  currentX_ = set->afterX;
  currentY_ = set->afterY;
  return true;
}

void Surface::StartRecording(const void* key) {
  auto set = std::find_if(repeated_.begin(), repeated_.end(),
                          [key](const RepeatedSet& each) { return each.key == key; });
  if (set == repeated_.end()) set = repeated_.insert(repeated_.end(), RepeatedSet{});
  set->key = key;
  set->kept.clear();
  set->before = CurrentSettings();
  set->replayable = true;
  // An index, not a pointer, since the vector may move its sets as it grows.
  recording_ = static_cast<int>(set - repeated_.begin());
}

void Surface::StopRecording() {
  RepeatedSet& set = repeated_[recording_];
  recording_ = -1;
  set.after = CurrentSettings();
  set.afterX = currentX_;
  set.afterY = currentY_;
  // The font is what the set's text was drawn in: the same as it started, or drawn anew.
  if (set.after.font != set.before.font) set.replayable = false;
}

void Surface::Changed(const PixelRect& rect) {
  // Empty rectangles are common here: a waiting image's clear or a draw that changed nothing.
  if (rect.Empty()) return;
  if (listener_) listener_(rect);
}

}  // namespace kansu
