#pragma once

#include <string>

#include "teacher/WholeCentimetres.h"

namespace kansu {

// The table of x and y as a spreadsheet pastes it: two rows, x then y, each headed by its
// letter, the numbers as a spreadsheet reads them (0.5, not .5; 27, not 27.0).
struct SpreadsheetTable {
  std::string text;  // cells apart by tabs, rows ended by a line feed
  std::string html;  // a <table> of the same cells, for programs that paste HTML
};

SpreadsheetTable MakeSpreadsheetTable(const WholeCentimetreAreas& areas);

// A number of the table as a spreadsheet reads it: whole numbers bare, others to one decimal
// with a point and a leading zero ("0", "4.5", "0.5", "27").
std::string SpreadsheetNumber(Area area);

}  // namespace kansu
