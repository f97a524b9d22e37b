#include "teacher/SpreadsheetTable.h"

#include <cstdlib>
#include <vector>

namespace kansu {

std::string SpreadsheetNumber(Area area) {
  // Held as fortieths; an entry of the table is whole tenths, so tenths say it exactly.
  const std::int32_t tenths = area.CutToOneDecimal().Fortieths() / (Area::kPerCm2 / 10);
  const std::int32_t whole = std::abs(tenths) / 10;
  const std::int32_t tenth = std::abs(tenths) % 10;
  std::string text = tenths < 0 ? "-" : "";
  text += std::to_string(whole);
  if (tenth != 0) {
    // Appended piece by piece: "." + a string makes g++ 12 warn of an overlapping copy.
    text += '.';
    text += std::to_string(tenth);
  }
  return text;
}

SpreadsheetTable MakeSpreadsheetTable(const WholeCentimetreAreas& areas) {
  std::vector<std::string> xs{"x"};
  std::vector<std::string> ys{"y"};
  for (int x = 0; x < kWholeCentimetres; ++x) {
    xs.push_back(std::to_string(x));
    ys.push_back(SpreadsheetNumber(areas[x]));
  }
  SpreadsheetTable table;
  table.html = "<table>";
  for (const auto* row : {&xs, &ys}) {
    table.html += "<tr>";
    for (std::size_t i = 0; i < row->size(); ++i) {
      // A tab goes before each cell but the first, so no row ends in an extra empty cell.
      if (i > 0) table.text += '\t';
      table.text += (*row)[i];
      table.html += i == 0 ? "<th>" + (*row)[i] + "</th>" : "<td>" + (*row)[i] + "</td>";
    }
    table.text += '\n';
    table.html += "</tr>";
  }
  table.html += "</table>";
  return table;
}

}  // namespace kansu
