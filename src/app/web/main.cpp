// The program in a web browser: the same window and handlers as on the desktop, shown with
// the page's own controls.
#include <cstdio>
#include <string>

#include "app/FontFile.h"
#include "board/Font.h"
#include "ui/Form1.h"
#include "ui/toolkit/web/PageScript.h"
#include "ui/toolkit/web/WebEventLoop.h"
#include "ui/toolkit/web/WebForm.h"

int main() {
  kansu::FontFile file;
  std::string error;
  std::shared_ptr<const kansu::Font> font;
  if (kansu::FindJapaneseFont(file, error)) {
    kansu_add_font(file.bytes.data(), static_cast<int>(file.bytes.size()));
    font = kansu::Font::Load(std::move(file.bytes), &error);
  }
  if (!font) {
    std::fprintf(stderr, "kansu: %s\n", error.c_str());
    return 1;
  }

  kansu::WebEventLoop loop;
  {
    kansu::Form1 form(loop, font);
    kansu::WebForm page(form.form(), form.AllControls(), loop);
    form.Form_Load();
    loop.Run();
  }
  kansu_show_ended();
  return 0;
}
