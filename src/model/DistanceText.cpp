#include "model/DistanceText.h"

#include "model/BoardGeometry.h"
#include "model/NumberText.h"

namespace kansu {

std::string DistanceText(double px) {
  const double x = (kStartPx - px) / kPixelsPerCm;
  std::string text = NumberText(x);
  // One step out the number would read " .5"; the read-out shows the zero.
  if (px == kStartPx - kStepPixels) text = " 0" + text.substr(1);
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

}  // namespace kansu
