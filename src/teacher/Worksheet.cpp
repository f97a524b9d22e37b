#include "teacher/Worksheet.h"

#include <string>

#include "model/NumberText.h"
#include "teacher/PrinterDots.h"
#include "teacher/WholeCentimetres.h"
#include "teacher/WorksheetFigure.h"
#include "teacher/WorksheetGraph.h"

namespace kansu {

namespace {

// The page in printer dots: A4 at 300 dpi, with margins of 15 mm.
constexpr int kPageWidth = 2480;
constexpr int kMargin = 180;
constexpr int kRight = kPageWidth - kMargin;

constexpr double kHeadingPoints = 20;
constexpr double kTextPoints = 12;
constexpr double kTablePoints = 12;

// The table: a heading column and a column for each whole centimetre, two rows.
constexpr int kHeadingColumn = 200;
constexpr int kColumn = 120;
constexpr int kRow = 110;
constexpr int kRule = 3;       // dots; the table's inner lines
constexpr int kFrameRule = 6;  // its frame

class Writer {
 public:
  Writer(Page& page, const Font& font) : page_(page), font_(font) {}

  int Width(const std::string& text, double points, bool bold = false) const {
    return font_.TextWidth(text, PointsToDots(points), bold);
  }
  void Text(std::string text, double left, double baseline, double points, bool bold = false) {
    page_.items.push_back(PageText{std::move(text), DotsToMm(left), DotsToMm(baseline),
                                   DotsToMm(PointsToDots(points)), bold, 0x000000});
  }
  // Text centred in the box from (left, top), `width` × `height` dots.
  void Centred(std::string text, int left, int top, int width, int height, double points) {
    const double em = PointsToDots(points);
    const double baseline =
        top + (height - font_.LineHeight(em)) / 2.0 + font_.Ascent(em);
    const double from = left + (width - Width(text, points)) / 2.0;
    Text(std::move(text), from, baseline, points);
  }
  // A rule `width` dots wide whose band starts at dot `edge` across, from `from` to `to`
  // (dots along it, the ends of the band).
  void Across(int edge, int from, int to, int width) {
    const double middle = DotsToMm(edge + width / 2.0);
    page_.items.push_back(PageLine{DotsToMm(from + width / 2.0), middle,
                                   DotsToMm(to - width / 2.0), middle, DotsToMm(width),
                                   0x000000});
  }
  void Down(int edge, int from, int to, int width) {
    const double middle = DotsToMm(edge + width / 2.0);
    page_.items.push_back(PageLine{middle, DotsToMm(from + width / 2.0), middle,
                                   DotsToMm(to - width / 2.0), DotsToMm(width), 0x000000});
  }
  int Ascent(double points) const { return font_.Ascent(PointsToDots(points)); }

 private:
  Page& page_;
  const Font& font_;
};

// A number as the program writes it, without the blank in place of a plus sign.
std::string Written(double value) {
  std::string text = NumberText(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

int AddHeading(Writer& out, WorksheetKind kind, int top) {
  const int baseline = top + out.Ascent(kHeadingPoints);
  out.Text("関数の利用", kMargin, baseline, kHeadingPoints, true);
  const std::string name = WorksheetKindName(kind);
  out.Text(name, kRight - out.Width(name, kTextPoints), baseline, kTextPoints);
  return baseline + 40;
}

// 「　年　組　番　名前」 with room to write in each gap, on a rule.
int AddNameLine(Writer& out, int top) {
  const int baseline = top + out.Ascent(kTextPoints);
  constexpr int kGap = 140;  // dots, for a number written by hand
  int x = 1000;
  for (const char* word : {"年", "組", "番", "名前"}) {
    x += kGap;
    out.Text(word, x, baseline, kTextPoints);
    x += out.Width(word, kTextPoints);
  }
  out.Across(baseline + 14, 1000, kRight, kRule);
  return baseline + 30;
}

int AddTable(Writer& out, const WholeCentimetreAreas& areas, WorksheetKind kind, int top) {
  const int left = kMargin;
  const int right = left + kHeadingColumn + kWholeCentimetres * kColumn;
  const int bottom = top + 2 * kRow;
  out.Centred("x（cm）", left, top, kHeadingColumn, kRow, kTablePoints);
  out.Centred("y（cm²）", left, top + kRow, kHeadingColumn, kRow, kTablePoints);
  for (int x = 0; x < kWholeCentimetres; ++x) {
    const int column = left + kHeadingColumn + x * kColumn;
    out.Centred(Written(x), column, top, kColumn, kRow, kTablePoints);
    if (kind == WorksheetKind::Answers) {
      out.Centred(Written(areas[x].Cm2()), column, top + kRow, kColumn, kRow, kTablePoints);
    }
    out.Down(column - kRule / 2, top, bottom, kRule);
  }
  out.Across(top + kRow - kRule / 2, left, right, kRule);
  // The frame last, over the ends of the inner rules.
  out.Across(top, left, right, kFrameRule);
  out.Across(bottom - kFrameRule, left, right, kFrameRule);
  out.Down(left, top, bottom, kFrameRule);
  out.Down(right - kFrameRule, top, bottom, kFrameRule);
  return bottom;
}

}  // namespace

const char* WorksheetKindName(WorksheetKind kind) {
  return kind == WorksheetKind::Answers ? "解答" : "生徒用";
}

Page MakeWorksheet(const WorksheetLesson& lesson, WorksheetKind kind,
                   const std::shared_ptr<const Font>& font) {
  Page page;
  Writer out(page, *font);
  int y = AddHeading(out, kind, kMargin);
  y = AddNameLine(out, y + 40);
  // The figure's box holds its letters with the room above and below them that the font
  // gives a line: less space is left around it than around the table.
  y += 20;
  y += AddWorksheetFigure(page, lesson, *font,
                          (kPageWidth - WorksheetFigureWidth(lesson, *font)) / 2, y);
  y = AddTable(out, AreasAtWholeCentimetres(lesson.cells, lesson.arcArea), kind, y + 40);
  AddWorksheetGraph(page, lesson, kind, font, (kPageWidth - WorksheetGraphWidth()) / 2, y + 80);
  return page;
}

}  // namespace kansu
