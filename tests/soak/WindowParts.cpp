/*
 * Finds the window's controls by name and turns the palette's state into plain numbers, so that
 * two moments can be compared value by value.
 */
#include "WindowParts.h"

#include <sstream>

namespace kansu::soak {

CommandButton& ButtonNamed(Form1& form, const std::string& name) {
  if (name == "susumu") return form.susumu();
  if (name == "modoru") return form.modoru();
  if (name == "Command1") return form.Command1();
  if (name == "Command2") return form.Command2();
  if (name == "jidou") return form.jidou();
  if (name == "tomeru") return form.tomeru();
  // Every name not matched above ends here, so a misspelt one gives the end button rather than an
  // error.
  return form.end();
}

CheckBox& CheckBoxNamed(Form1& form, const std::string& name) {
  if (name == "Check1") return form.Check1();
  if (name == "Check2") return form.Check2();
  if (name == "Check3") return form.Check3();
  return form.Check4();
}

std::vector<double> PaletteLines(Form1& form) {
  std::vector<double> values;
  for (ControlArray<LineControl>* outline : {&form.Line6, &form.Line7, &form.Line8, &form.Line9}) {
    for (int i = 0; i < 64; ++i) {
      // Unused indices are skipped, so two lists match position by position only while the same
      // elements exist.
      if (!outline->Has(i)) continue;
      const LineControl& line = (*outline)(i);
      values.insert(values.end(), {line.X1(), line.Y1(), line.X2(), line.Y2()});
    }
  }
  for (int i = 0; i < 64; ++i) {
    if (!form.Label8.Has(i)) continue;
    const Label& label = form.Label8(i);
    values.insert(values.end(), {label.Left(), label.Top(), label.Visible() ? 1.0 : 0.0});
  }
  return values;
}

std::string Number(double value) {
  std::ostringstream out;
  // 17 significant digits tell any two different doubles apart.
  out.precision(17);
  out << value;
  return out.str();
}

}  // namespace kansu::soak
