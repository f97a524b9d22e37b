#pragma once

#include <QPixmap>
#include <QStyleOption>
#include <compare>
#include <cstddef>
#include <functional>
#include <map>

class QPainter;
class QWidget;

namespace kansu {

// The text box's frame (the read-out's) as the style draws it, kept as pictures: the read-out
// is repainted at every step, and Fusion's smoothed rounded frame costs more than the text in
// it. Owned by the window's widgets (QtForm) and handed to the style through the text box
// widget (SetFrameCache), so that it lives and dies with the window.
//
// Key: everything the style draws the frame from — its size, state, palette, line width and
// direction. Kept only where the painter's pixels are the picture's (no zoom, pixel ratio 1),
// so that its smoothed edges come out as the style draws them.
// Emptied: when the window's zoom changes (the frame then has other sizes), and whenever it
// would hold more than kMostFrames pictures.
class FrameCache {
 public:
  static constexpr std::size_t kMostFrames = 16;

  // Lays the frame for `frame` at its place, drawn by `draw` (at the origin) when not kept.
  void Paint(QPainter& painter, const QStyleOptionFrame& frame,
             const std::function<void(QPainter&, const QStyleOptionFrame&)>& draw);
  void Clear() { frames_.clear(); }
  std::size_t Size() const { return frames_.size(); }

 private:
  struct Key {
    int width, height;
    unsigned state;
    qint64 palette;
    int lineWidth;
    int direction;
    auto operator<=>(const Key&) const = default;
  };
  std::map<Key, QPixmap> frames_;
};

// The cache that the style keeps `widget`'s frame in; null: drawn afresh each time.
void SetFrameCache(QWidget& widget, FrameCache* cache);
FrameCache* FrameCacheOf(const QWidget* widget);

}  // namespace kansu
