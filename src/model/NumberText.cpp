#include "model/NumberText.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace kansu {

std::string NumberText(double value) {
  if (value == 0) value = 0;  // no "-0"
  // 15 significant digits, trailing zeros dropped, an exponent only for very large or small
  // values (printf's "%.15G"), with "." as the decimal point whatever the user's locale says:
  // the texts are read back by NumberFromText.
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::uppercase << std::setprecision(15) << value;
  const std::string digits = out.str();

  // What is left is the sign place and the leading zero.
  std::string text = value < 0 ? "-" : " ";
  std::string_view magnitude = digits;
  if (!magnitude.empty() && magnitude.front() == '-') magnitude.remove_prefix(1);
  if (magnitude.size() > 1 && magnitude[0] == '0' && magnitude[1] == '.') {
    magnitude.remove_prefix(1);
  }
  text += magnitude;
  return text;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double NumberFromText(std::string_view text) {
  // Gather the characters of the number with the blanks taken out, then let the library do
  // the correctly rounded conversion.
  std::string number;
  bool seenDigit = false;
  bool seenPoint = false;
  for (const char c : text) {
    if (IsBlank(c)) continue;
    if (number.empty() && (c == '-' || c == '+')) {  // a sign may only come first
      number += c;
    } else if (IsDigit(c)) {
      number += c;
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      number += c;
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!seenDigit) return 0;

  std::string_view digits = number;
  bool negative = false;
  if (digits.front() == '-' || digits.front() == '+') {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // The classic locale reads "." as the decimal point whatever the user's locale says.
  std::istringstream in{std::string(digits)};
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  if (in.fail() || !std::isfinite(value)) return 0;
  if (value == 0) return 0;  // no negative zero
  return negative ? -value : value;
}

}  // namespace kansu
