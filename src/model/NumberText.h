#pragma once

#include <string>
#include <string_view>

namespace kansu {

// A number as the program writes it: a blank in place of the sign of a non-negative value
// (a minus sign otherwise), up to 15 significant digits with no trailing zeros, and no zero
// before a leading decimal point: 0 → " 0", 0.5 → " .5", −0.5 → "-.5", 10 → " 10".
std::string NumberText(double value);

// The value rounded to one decimal as printf's "%.1f" rounds it, with "." for the decimal
// point whatever the locale: 6.1 → "6.1", 0.5 → "0.5", 18 → "18.0".
std::string OneDecimalText(double value);

// The number that a text begins with: blanks are skipped wherever they stand, then an
// optional sign, digits and one decimal point are read as far as they form a number.
// Reading stops at the first character that cannot continue it; a text that begins with no
// number, and a number too large to hold, give 0. No exponent notation is read.
double NumberFromText(std::string_view text);

}  // namespace kansu
