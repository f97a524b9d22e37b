/*
 * Turns the fragment of a page address into a FigureLink and back. Reading cuts the raw text at
 * "&" and each part at its first "=", and only then reads the percent escapes, so an escaped "&"
 * or "=" belongs to a key or value and cuts nothing. The first part not understood ends the
 * reading with nothing, so a caller gets a whole figure or none.
 */
#include "ui/FigureLink.h"

#include <charconv>
#include <vector>

namespace kansu {

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The text with its percent escapes read; nothing when an escape is cut short or not hex.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      plain += text[i];
      continue;
    }
    // The second digit stands at i + 2: in "%2C" that is 2, inside the three characters; in "%2"
    // it is the end, so the escape is cut short.
    if (i + 2 >= text.size()) return std::nullopt;
    const std::optional<int> high = HexDigit(text[i + 1]);
    const std::optional<int> low = HexDigit(text[i + 2]);
    if (!high || !low) return std::nullopt;
    // "%2C" gives 2 * 16 + 12 = 44, the comma. Each escape is one byte.
    plain += static_cast<char>(*high * 16 + *low);
    i += 2;
  }
  return plain;
}

// Gives at least one part, and keeps empty ones: "1,,2" is "1", "" and "2". The parts are views
// into `text`, whose characters must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// Digits only, no sign, no blank, no point: from 0 up to `largest`.
std::optional<std::int32_t> WholeNumber(std::string_view text, std::int32_t largest) {
  // Nine digits at most keep the value within 32 bits (999999999 fits), so from_chars cannot
  // overflow.
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value > largest) return std::nullopt;
  return value;
}

// Cells not named keep what they held: "4,2" leaves cell 2 as it was. On false some cells may
// already be written, so the caller must drop the whole figure.
bool ReadCells(std::string_view text, std::array<PieceKind, 3>& cells) {
  if (text.empty()) return true;  // "cells=": no pieces at all
  const std::vector<std::string_view> kinds = Split(text, ',');
  if (kinds.size() > cells.size()) return false;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::optional<std::int32_t> kind = WholeNumber(kinds[i], kPieceKindCount - 1);
    // WholeNumber lets leading zeros through; the length check refuses "04".
    if (!kind || kinds[i].size() != 1) return false;
    cells[i] = static_cast<PieceKind>(*kind);
  }
  return true;
}

bool ReadBox(std::string_view text, bool& ticked) {
  if (text != "0" && text != "1") return false;
  ticked = text == "1";
  return true;
}

}  // namespace

std::optional<FigureLink> ParseFigureLink(std::string_view fragment) {
  if (fragment.starts_with('#')) fragment.remove_prefix(1);
  FigureLink link;
  if (fragment.empty()) return link;
  std::vector<std::string_view> parts = Split(fragment, '&');
  // A link ending in "&" has nothing after it (a teacher's copy that kept the joiner); an
  // empty part anywhere else is a link cut about.
  if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  std::vector<std::string> seen;
  for (const std::string_view part : parts) {
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::optional<std::string> key = Unescaped(part.substr(0, equals));
    const std::optional<std::string> value = Unescaped(part.substr(equals + 1));
    if (!key || !value) return std::nullopt;
    // Keys are compared with their escapes read, so "%63ells" repeats "cells".
    for (const std::string& earlier : seen) {
      if (earlier == *key) return std::nullopt;
    }
    seen.push_back(*key);
    bool read = false;
    if (*key == "cells") {
      read = ReadCells(*value, link.cells);
    } else if (*key == "grid") {
      read = ReadBox(*value, link.grid);
    } else if (*key == "table") {
      read = ReadBox(*value, link.table);
    } else if (*key == "graph") {
      read = ReadBox(*value, link.graph);
    } else if (*key == "speed") {
      link.speed = WholeNumber(*value, kLargestLinkSpeed);
      read = link.speed.has_value();
    }
    // An unknown key matches no branch above and leaves `read` false.
    if (!read) return std::nullopt;
  }
  return link;
}

std::string FigureLinkText(const FigureLink& link) {
  std::string text = "cells=";
  for (std::size_t i = 0; i < link.cells.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(static_cast<int>(link.cells[i]));
  }
  const auto box = [&text](const char* key, bool ticked) {
    text += std::string("&") + key + (ticked ? "=1" : "=0");
  };
  box("grid", link.grid);
  box("table", link.table);
  box("graph", link.graph);
  // Written as it stands: a speed outside 0 to kLargestLinkSpeed would not be read back.
  if (link.speed) text += "&speed=" + std::to_string(*link.speed);
  return text;
}

}  // namespace kansu
