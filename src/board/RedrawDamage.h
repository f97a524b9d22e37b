#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/DrawingHistory.h"
#include "board/PixelImage.h"
#include "board/ShapeIndex.h"

namespace kansu {

// Which device pixels of a picture can differ from what was shown before it was cleared and
// drawn again. A step of the lesson clears the board's rows and draws them again with the
// grid and most outlines where they were; only the pieces move. Reporting the whole cleared
// strip would repaint twice the pixels that change.
//
// Each operation drawn since the last clear is noted with the device pixels it changed. After
// the next clear to the same colour, each new operation is matched, in order, with one of the
// operations before the clear: a line or an arc of the same arguments and colour, which paints
// the same pixels. A pixel that no unmatched operation changed, before the clear or after it,
// ends up the same: its last painter among the matched operations is the same pair on both
// sides, or it has none and stays the background. So only the unmatched operations' changes
// are damage: the new ones as they are drawn, the earlier ones as the matching passes over
// them, and what is left of the earlier ones when the matching ends (Settle). Fills depend on
// what lies under them and text is never matched: both are damage whenever drawn.
class RedrawDamage {
 public:
  // More operations than this since a clear are not noted (a picture drawn over and over
  // without a clear, like the graph's): the next clear is then reported whole.
  static constexpr std::size_t kMostNoted = 1024;

  // Something changed the picture without being noted (drawn while the image waited, drawn
  // again at a new scale): the next clear must be reported whole.
  void Forget();
  // The picture was cleared to the colour it was cleared to before. Returns whether the clear
  // may go unreported, the operations noted since the last clear then being matched with those
  // drawn next; when false, the clear is to be reported whole. Either way the noting starts
  // again from an empty picture. What was left unmatched before is to be settled first.
  bool Cleared(bool sameColour);
  // `op` was drawn (or left out as changing nothing), changing the device pixels `device`;
  // returns the damage to report now.
  PixelRect Drawn(const DrawOp& op, std::uint64_t shape, const PixelRect& device);
  // Ends the matching: the damage of the earlier operations no new one matched.
  PixelRect Settle();
  // Whether earlier operations wait to be matched or settled.
  bool Matching() const { return matching_; }

 private:
  struct Noted {
    std::uint64_t shape;
    DrawOp::Kind kind;
    int pen;
    PixelImage::Pixel pixel;
    double a, b, c, d;
    float startAngle, endAngle;
    PixelRect device;
    int nextOfShape;  // the next earlier operation of the same shape hash, or -1
  };
  static bool Matches(const Noted& noted, const DrawOp& op, std::uint64_t shape);
  // The union of the earlier operations' changes from the cursor up to `end`.
  PixelRect PassOver(std::size_t end);

  std::vector<Noted> noted_;   // since the last clear
  std::vector<Noted> before_;  // before it, being matched
  ShapeIndex firstOfShape_;    // shape hash → the first of before_ with it
  std::size_t cursor_ = 0;     // before_ up to here is matched or passed over
  bool known_ = false;         // noted_ holds every change since the last clear
  bool matching_ = false;
};

}  // namespace kansu
