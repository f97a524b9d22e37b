#include "platform/qt/QtLook.h"

#include <QStringList>

#include "toolkit/Twips.h"

namespace kansu {

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(
      QString::fromUtf8(kFontFamily),
      {"MS PGothic", "IPAPGothic", "IPAexGothic", "IPAGothic", "Noto Sans CJK JP"});
}

QFont ControlFont(const FontSpec& wanted) {
  QFont font(QString::fromUtf8(kFontFamily));
  font.setPixelSize(PointsToPixels(wanted.points));
  font.setBold(wanted.bold);
  // The stand-ins cover every character the window shows: no font merged in for a character
  // missing, so that Qt does not sort every installed font by its likeness to this one for
  // each script the controls' texts hold (fontconfig's FcFontSort, a tenth of the start).
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

QColor ToQColor(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace kansu
