/*
 * Converts the toolkit's label places and painted bounds into Qt rectangles.
 */
#include "platform/qt/Lightweights.h"

#include "platform/qt/DeviceRects.h"
#include "toolkit/PaintedParts.h"

namespace kansu {

QRect LabelRect(const Label& label, const Font* font) {
  const PixelPlace place = LabelPlace(label, font);
  return QRect(place.left, place.top, place.width, place.height);
}

QRect LightweightRect(const Control& control, const Font* font, double scale) {
  const PixelRect bounds = LightweightBounds(control, font, scale);
  // Empty bounds give a null rectangle, whatever position they carry.
  if (bounds.Empty()) return QRect();
  return ToQRect(bounds);
}

}  // namespace kansu
