/*
 * Draws a frame once into a transparent pixmap at the origin, then copies that pixmap to wherever
 * the frame is wanted. Position is left out of the key, so equal frames at different places share
 * one picture.
 */
#include "platform/qt/FrameCache.h"

#include <QPainter>
#include <QVariant>
#include <QWidget>

namespace kansu {

namespace {

constexpr const char* kFrameCacheProperty = "kansuFrameCache";

}  // namespace

void FrameCache::Paint(QPainter& painter, const QStyleOptionFrame& frame,
                       const std::function<void(QPainter&, const QStyleOptionFrame&)>& draw) {
  const Key key{frame.rect.width(),
                frame.rect.height(),
                static_cast<unsigned>(frame.state),
                frame.palette.cacheKey(),
                frame.lineWidth,
                static_cast<int>(frame.direction)};
  auto found = frames_.find(key);
  if (found == frames_.end()) {
    // At 16 pictures all are dropped before the next is added, so no order of use is tracked.
    if (frames_.size() >= kMostFrames) frames_.clear();
    QPixmap panel(frame.rect.size());
    panel.fill(Qt::transparent);
    QStyleOptionFrame atOrigin(frame);
    atOrigin.rect.moveTo(0, 0);
    QPainter onPanel(&panel);
    draw(onPanel, atOrigin);
    // The painter has to let go of the pixmap before it is moved into the map.
    onPanel.end();
    found = frames_.emplace(key, std::move(panel)).first;
  }
  painter.drawPixmap(frame.rect.topLeft(), found->second);
}

// Only the pointer is stored, so the cache must outlive its use through the widget.
void SetFrameCache(QWidget& widget, FrameCache* cache) {
  widget.setProperty(kFrameCacheProperty, QVariant::fromValue(static_cast<void*>(cache)));
}

FrameCache* FrameCacheOf(const QWidget* widget) {
  if (!widget) return nullptr;
  const QVariant cache = widget->property(kFrameCacheProperty);
  return cache.isValid() ? static_cast<FrameCache*>(cache.value<void*>()) : nullptr;
}

}  // namespace kansu
