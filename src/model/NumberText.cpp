#include "model/NumberText.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kansu {

namespace {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// The C++ library writes a double exactly as printf does in the C locale ("%.1f" is fixed with
// one decimal, "%.15G" general with 15 significant digits), without a look at the locale and
// at a fraction of printf's cost: a step of the window writes these texts for the read-out,
// the table, the graph's labels and what a screen reader is told. Emscripten's C++ library
// does not write doubles, so the page keeps printf.
#define KANSU_WRITES_DOUBLES_ITSELF 1
#endif

enum class Style { OneDecimal, FifteenDigits };

// What printf writes of the value in the style's format, with the locale's decimal point put
// back to ".": "%.1f", or "%.15G" (an exponent and "INF" or "NAN" in capitals).
std::string Printed(Style style, double value) {
  char buffer[400];  // room for any double in %f
#ifdef KANSU_WRITES_DOUBLES_ITSELF
  const auto [end, error] =
      style == Style::OneDecimal
          ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1)
          : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  if (error != std::errc()) return {};  // cannot happen: the buffer holds any double
  std::string digits(buffer, end);
  if (style == Style::FifteenDigits) {
    for (char& c : digits) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return digits;
#else
  std::snprintf(buffer, sizeof buffer, style == Style::OneDecimal ? "%.1f" : "%.15G", value);
  const std::string_view printed = buffer;
  const std::string_view point = std::localeconv()->decimal_point;
  const std::size_t at = point.empty() || point == "." ? printed.npos : printed.find(point);
  if (at == printed.npos) return std::string(printed);
  // Put together from the two sides (a replace in place makes g++ 12 warn of overlapping
  // copies that cannot happen).
  std::string digits(printed.substr(0, at));
  digits += '.';
  digits += printed.substr(at + point.size());
  return digits;
#endif
}

}  // namespace

std::string OneDecimalText(double value) { return Printed(Style::OneDecimal, value); }

std::string NumberText(double value) {
  if (value == 0) value = 0;  // no "-0"
  // 15 significant digits, trailing zeros dropped, an exponent only for very large or small
  // values, with "." as the decimal point whatever the user's locale says: the texts are read
  // back by NumberFromText. Where printf writes the digits (the page), it writes the locale's
  // decimal point (LC_NUMERIC, which an application object sets from the environment), so it
  // is put back to "."; "%G" never groups digits, so nothing else in it depends on the locale.
  // A stream imbued with the classic locale would do the same at nearly three times printf's
  // cost, and a step of the graph prints some forty numbers.
  std::string digits = Printed(Style::FifteenDigits, value);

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
  // strtod reads the locale's decimal point (LC_NUMERIC, see NumberText), so the "." is
  // written as that first. Not a stream imbued with the classic locale: its number reading
  // brings in some 450 KiB of the C++ library's locale code at the program's start, where
  // the table's first column reads the read-out.
  std::string inLocale(digits);
  const std::string_view point = std::localeconv()->decimal_point;
  const std::size_t at = inLocale.find('.');
  if (at != std::string::npos && !point.empty() && point != ".") {
    inLocale.replace(at, 1, point);
  }
  char* end = nullptr;
  const double value = std::strtod(inLocale.c_str(), &end);
  if (end != inLocale.c_str() + inLocale.size() || !std::isfinite(value)) return 0;
  if (value == 0) return 0;  // no negative zero
  return negative ? -value : value;
}

}  // namespace kansu
