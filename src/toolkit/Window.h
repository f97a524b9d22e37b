#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/Twips.h"

namespace kansu {

// The window: its caption, its background, its outer size in twips (the client area is that
// less the frame, see Twips.h) and the controls directly on it.
class Window : public Control {
 public:
  struct Design {
    std::string caption;
    Colour backColour = 0xC0C0C0;
    double widthTwips = 0;
    double heightTwips = 0;
    // The largest outer size the program gives it (every box in view): the page fits that to
    // the browser, so that bringing a box into view moves nothing already shown.
    double largestWidthTwips = 0;
    double largestHeightTwips = 0;
  };

  Window(std::string name, Design design)
      : Control(ControlKind::Window, std::move(name), -1),
        design_(std::move(design)),
        widthTwips_(design_.widthTwips),
        heightTwips_(design_.heightTwips) {}

  const Design& Look() const { return design_; }
  const std::string& Caption() const { return design_.caption; }
  // Its outer size now, in twips, and the client area that leaves.
  double Width() const { return widthTwips_; }
  double Height() const { return heightTwips_; }
  int ClientWidth() const { return ClientWidthPixels(widthTwips_); }
  int ClientHeight() const { return ClientHeightPixels(heightTwips_); }
  int LargestClientWidth() const {
    return ClientWidthPixels(std::max(design_.largestWidthTwips, widthTwips_));
  }
  int LargestClientHeight() const {
    return ClientHeightPixels(std::max(design_.largestHeightTwips, heightTwips_));
  }

  void SetWidth(double twips) { SetLive(widthTwips_, twips); }
  void SetHeight(double twips) { SetLive(heightTwips_, twips); }
  // Places and sizes set from now on are pixels; see PictureBox::SetScaleModePixels.
  void SetScaleModePixels() {}

  // Tells screen readers politely, without moving the focus, what has just changed about the
  // control `about` (the read-out after a step).
  void Announce(const Control& about, std::string text) {
    if (announcer_) announcer_(about, text);
  }
  void OnAnnounce(std::function<void(const Control&, const std::string&)> announcer) {
    announcer_ = std::move(announcer);
  }

  // Shows a short message on the window for a while, without a dialog to answer: what went
  // wrong where nothing else shows it. Screen readers hear it through Announce.
  void Notify(const std::string& text) {
    if (notifier_) notifier_(text);
  }
  void OnNotify(std::function<void(const std::string&)> notifier) {
    notifier_ = std::move(notifier);
  }

  // The order in which screen readers meet the controls, where it is not the order of
  // creation (which the Tab key keeps): as the window is seen, from top to bottom.
  void SetReadingOrder(std::vector<const Control*> order) { readingOrder_ = std::move(order); }
  const std::vector<const Control*>& ReadingOrder() const { return readingOrder_; }

  // The label that titles the window: the page makes it its heading.
  void SetTitleLabel(const Control* label) { titleLabel_ = label; }
  const Control* TitleLabel() const { return titleLabel_; }

  void AddChild(Control* child) { children_.push_back(child); }
  const std::vector<Control*>& Children() const { return children_; }

 private:
  Design design_;
  double widthTwips_, heightTwips_;
  std::vector<Control*> children_;
  std::function<void(const Control&, const std::string&)> announcer_;
  std::function<void(const std::string&)> notifier_;
  std::vector<const Control*> readingOrder_;
  const Control* titleLabel_ = nullptr;
};

}  // namespace kansu
