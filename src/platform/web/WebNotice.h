#pragma once

#include <string>

namespace kansu {

// Shows `text` at the bottom of the page for a while, in the look table's colours
// (js/page-notice.js): what the window's Notify shows in the page.
void ShowPageNotice(const std::string& text);

}  // namespace kansu
