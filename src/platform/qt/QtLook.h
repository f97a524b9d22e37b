#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "toolkit/Control.h"

namespace kansu {

// Makes "ＭＳ Ｐゴシック" resolve to the installed stand-ins (IPAPGothic on Debian). Call once,
// after the application object exists.
void InstallFontSubstitutes();

// The Qt font of a control: the window's family at the control's size in whole pixels
// (96 dots per inch, whatever the screen says), bold or not.
QFont ControlFont(const FontSpec& font);

QColor ToQColor(Colour colour);
QString ToQString(const std::string& text);

}  // namespace kansu
