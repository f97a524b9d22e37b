/*
 * Gives a screen's available geometry, or nothing for a null screen and for the offscreen
 * platform's unnamed one.
 */
#include "platform/qt/ScreenRoom.h"

#include <QGuiApplication>
#include <QScreen>

namespace kansu {

std::optional<QRect> RoomOnScreen(const QScreen* screen) {
  if (screen == nullptr) return std::nullopt;
  if (QGuiApplication::platformName() == QLatin1String("offscreen") && screen->name().isEmpty()) {
    return std::nullopt;
  }
  return screen->availableGeometry();
}

}  // namespace kansu
