#include "toolkit/PictureBox.h"

#include <algorithm>

#include "toolkit/Pixels.h"

namespace kansu {

namespace {

int InnerSize(double outer) {
  return std::max(WholePixels(outer) - 2 * PictureBox::kBorderPixels, 0);
}

}  // namespace

PictureBox::PictureBox(std::string name, Design design, std::shared_ptr<const Font> font)
    : Control(ControlKind::PictureBox, std::move(name), -1),
      design_(design),
      // A box's image is drawn once it is first shown or read: the table and the graph lie
      // outside the window at its start size and may never be shown in a lesson.
      surface_(InnerSize(design.rect.width), InnerSize(design.rect.height), design.backColour,
               ScaledImage::FirstDrawing::WhenNeeded) {
  surface_.SetForeColor(design.foreColour);
  surface_.SetFillColor(design.fillColour);
  surface_.SetDrawWidth(design.drawWidth);
  surface_.SetFont(std::move(font));
  surface_.SetFontSize(design.font.points);
  surface_.SetFontBold(design.font.bold);
}

}  // namespace kansu
