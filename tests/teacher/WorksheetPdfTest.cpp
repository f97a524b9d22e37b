// The worksheet saved as a PDF file by Qt's PDF writer, read back by poppler: its text by
// pdftotext, its pixels at 300 dpi by pdftoppm.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "RunningForm.h"
#include "model/AreaTable.h"
#include "TestFont.h"
#include "ui/TeacherLesson.h"

namespace kansu {
namespace {

using test::RunningForm;

QByteArray RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                   << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

struct Word {
  QString text;
  double left, top, right, bottom;  // points from the page's corner
};

std::vector<Word> WordsOf(const QString& pdf) {
  const QString html = QString::fromUtf8(RunTool("pdftotext", {"-bbox", pdf, "-"}));
  static const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<Word> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto match = it.next();
    words.push_back({match.captured(5), match.captured(1).toDouble(), match.captured(2).toDouble(),
                     match.captured(3).toDouble(), match.captured(4).toDouble()});
  }
  return words;
}

// y as the program writes it, from the test's own sums of the pieces' areas: whole numbers
// bare, no zero before a leading point (0.5 is ".5").
QString Written(double value) {
  QString text = QString::number(value, 'f', value == std::floor(value) ? 0 : 1);
  if (text.startsWith("0.")) text.remove(0, 1);
  return text;
}

double PartArea(PieceKind kind, int d) {
  constexpr double kQuarterCircle[] = {0, 2.1, 5.7, 10.0, 14.8, 19.8};
  switch (kind) {
    case PieceKind::Square: return 5.0 * d;
    case PieceKind::HalfRect: return 2.5 * d;
    case PieceKind::Triangle: return d * d / 2.0;
    case PieceKind::QuarterCircle: return kQuarterCircle[d];
    case PieceKind::None: return 0;
  }
  return 0;
}

// The words of the table's y row, left to right: those level with its heading.
QStringList YRow(const std::vector<Word>& words) {
  const auto heading = std::find_if(words.begin(), words.end(),
                                    [](const Word& w) { return w.text.startsWith("y（"); });
  EXPECT_NE(heading, words.end());
  if (heading == words.end()) return {};
  std::map<double, QString> row;
  for (const Word& w : words) {
    const double middle = (w.top + w.bottom) / 2;
    if (&w != &*heading && middle > heading->top && middle < heading->bottom) row[w.left] = w.text;
  }
  QStringList texts;
  for (const auto& [left, text] : row) texts << text;
  return texts;
}

TEST(WorksheetPdf, AnswersHoldEveryYOfTheTableThePupilsSheetNone) {
  const std::array<PieceKind, 3> sets[] = {
      {PieceKind::None, PieceKind::None, PieceKind::None},
      {PieceKind::QuarterCircle, PieceKind::Triangle, PieceKind::None},
      {PieceKind::Square, PieceKind::HalfRect, PieceKind::QuarterCircle},
  };
  QTemporaryDir folder;
  for (const auto& pieces : sets) {
    RunningForm running;
    running.Compose(pieces);
    QStringList ys;
    for (int x = 0; x <= 15; ++x) {
      double y = 0;
      for (int i = 0; i < 3; ++i) y += PartArea(pieces[i], std::clamp(x - 5 * i, 0, 5));
      ys << Written(y);
    }
    for (const WorksheetKind kind : {WorksheetKind::Answers, WorksheetKind::Pupils}) {
      const QString pdf = folder.filePath(QString("sheet-%1.pdf").arg(static_cast<int>(kind)));
      ASSERT_TRUE(running.Teacher().SaveWorksheetPdf(pdf, kind));
      const std::vector<Word> words = WordsOf(pdf);
      const QString text = QString::fromUtf8(RunTool("pdftotext", {pdf, "-"}));
      EXPECT_TRUE(text.contains(QString::fromUtf8("関数の利用")));
      EXPECT_TRUE(text.contains(QString::fromUtf8(WorksheetKindName(kind))));
      EXPECT_EQ(YRow(words), kind == WorksheetKind::Answers ? ys : QStringList())
          << "pieces " << static_cast<int>(pieces[0]) << static_cast<int>(pieces[1])
          << static_cast<int>(pieces[2]);
    }
  }
}

// The colour of a pixel, without its alpha.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

TEST(WorksheetPdf, FigureAndGraphPaperPrintWhereTheLayoutPutsThemWithSharpLines) {
  RunningForm running;
  running.Compose({PieceKind::Square, PieceKind::None, PieceKind::Triangle});
  QTemporaryDir folder;
  const QString pdf = folder.filePath("sheet.pdf");
  ASSERT_TRUE(running.Teacher().SaveWorksheetPdf(pdf, WorksheetKind::Pupils));
  RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, folder.filePath("page")});
  const QImage page(folder.filePath("page.png"));
  ASSERT_EQ(page.width(), 2480);
  ASSERT_NEAR(page.height(), 3508, 1);  // 297 mm: 3507.9 dots

  const Page items =
      MakeWorksheet(WorksheetLessonOf(running.Form()), WorksheetKind::Pupils, test::JapaneseFont());
  // The figure: its pixels printed one for one where the layout puts them, where nothing is
  // printed over them.
  const PageRaster* figure = nullptr;
  for (const PageItem& item : items.items) {
    if (const auto* raster = std::get_if<PageRaster>(&item)) figure = raster;
  }
  ASSERT_NE(figure, nullptr);
  const int left = static_cast<int>(std::lround(figure->left * 300 / 25.4));
  const int top = static_cast<int>(std::lround(figure->top * 300 / 25.4));
  // The letters printed over it, each within an em and a half of its start (and two dots
  // before it, where a glyph's smoothed edge may reach), and the lines (its rectangle, the
  // base line), each within a dot of its band.
  constexpr double kDot = 25.4 / 300;
  std::vector<QRectF> letters;
  for (const PageItem& item : items.items) {
    if (const auto* text = std::get_if<PageText>(&item)) {
      letters.push_back(QRectF(text->left - 2 * kDot, text->baseline - text->em * 1.2,
                               text->em * 1.5 + 2 * kDot, text->em * 1.5));
    } else if (const auto* line = std::get_if<PageLine>(&item)) {
      const double reach = line->width / 2 + kDot;
      letters.push_back(QRectF(
          QPointF(std::min(line->x1, line->x2) - reach, std::min(line->y1, line->y2) - reach),
          QPointF(std::max(line->x1, line->x2) + reach, std::max(line->y1, line->y2) + reach)));
    }
  }
  long same = 0, all = 0;
  for (int y = 0; y < figure->image.Height(); y += 3) {
    for (int x = 0; x < figure->image.Width(); x += 3) {
      const QPointF mm((left + x) * 25.4 / 300, (top + y) * 25.4 / 300);
      if (std::any_of(letters.begin(), letters.end(),
                      [&](const QRectF& letter) { return letter.contains(mm); })) {
        continue;
      }
      // Where the figure is one colour all round, the page has exactly it; at an edge poppler
      // may blend the pixel with its neighbour (it places a picture a fraction of a dot off),
      // never with anything further.
      int low = 255, high = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (!figure->image.Contains(x + dx, y + dy)) continue;
          const int grey = figure->image.At(x + dx, y + dy) & 0xFF;
          low = std::min(low, grey);
          high = std::max(high, grey);
        }
      }
      const QRgb shown = At(page, left + x, top + y);
      ++all;
      same += low == high ? shown == (figure->image.At(x, y) & 0xFFFFFFu)
                          : qGray(shown) >= low - 1 && qGray(shown) <= high + 1;
    }
  }
  EXPECT_EQ(same, all);
  EXPECT_GT(all, 50000);

  // The graph paper: every upright grid line across the middle of the graph is four dots of
  // exactly the grid's green between white, none blurred into its neighbours.
  const PageLine* firstUpright = nullptr;
  for (const PageItem& item : items.items) {
    const auto* line = std::get_if<PageLine>(&item);
    if (line && line->colour == QBColor(2) && line->x1 == line->x2 && !firstUpright) {
      firstUpright = line;
    }
  }
  ASSERT_NE(firstUpright, nullptr);
  const int row = static_cast<int>((firstUpright->y1 + firstUpright->y2) / 2 * 300 / 25.4) + 2;
  const QRgb green = 0x008000;
  std::vector<int> widths;
  for (int x = 1; x < page.width() - 1; ++x) {
    if (At(page, x, row) != green || At(page, x - 1, row) == green) continue;
    int width = 0;
    while (At(page, x + width, row) == green) ++width;
    widths.push_back(width);
    EXPECT_EQ(At(page, x - 1, row), 0xFFFFFFu) << "at dot " << x;
    EXPECT_EQ(At(page, x + width, row), 0xFFFFFFu) << "at dot " << x;
  }
  // The y axis beside the line of x = 0: two pixels, 8 dots; then the 16 grid lines.
  std::vector<int> expected(17, 4);
  expected.front() = 8;
  EXPECT_EQ(widths, expected);
  // The line of x = 0 where the layout puts it: the axis's 4 dots, then its own.
  const int lineLeft =
      static_cast<int>(std::lround((firstUpright->x1 - firstUpright->width / 2) * 300 / 25.4));
  EXPECT_EQ(At(page, lineLeft - 5, row), 0xFFFFFFu);
  EXPECT_EQ(At(page, lineLeft - 4, row), green);
  EXPECT_EQ(At(page, lineLeft + 3, row), green);
  EXPECT_EQ(At(page, lineLeft + 4, row), 0xFFFFFFu);
}

}  // namespace
}  // namespace kansu
