// What two of the program's choices cost against the obvious alternative, measured beside
// them: the pixel format its kept images reach Qt in, and how it gets at the font file.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <fstream>
#include <string>
#include <vector>

#include "app/FontFile.h"

namespace {

constexpr int kBoardWidth = 597;  // the board's drawable pixels
constexpr int kBoardHeight = 397;
constexpr int kWindowWidth = 1031;  // the window with the table and the graph in view
constexpr int kWindowHeight = 675;

// One board-sized image drawn into a window-sized image of the format the offscreen platform's
// backing store uses, as the board's paint event draws its kept image.
void PaintBoardImage(benchmark::State& state, QImage::Format format) {
  QImage window(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
  window.fill(Qt::white);
  QImage board(kBoardWidth, kBoardHeight, format);
  board.fill(QColor(0, 0x80, 0));
  for (auto _ : state) {
    QPainter painter(&window);
    painter.drawImage(QPoint(14, 62), board);
    painter.end();
    benchmark::DoNotOptimize(window.constBits());
  }
}
// The kept images' format: Qt's own 32-bit format, 0xFFRRGGBB, drawn as it is.
BENCHMARK_CAPTURE(PaintBoardImage, RGB32_as_kept, QImage::Format_RGB32)
    ->Unit(benchmark::kMicrosecond);
// Bytes R, G, B, 255, as a browser's canvas takes them: converted at every paint.
BENCHMARK_CAPTURE(PaintBoardImage, RGBX8888, QImage::Format_RGBX8888)
    ->Unit(benchmark::kMicrosecond);

// The program's own search for the font and its opening (fontconfig, then the file mapped:
// only the pages that the text needs are ever read).
void BM_FindJapaneseFont(benchmark::State& state) {
  for (auto _ : state) {
    kansu::FontFile file;
    std::string error;
    if (!kansu::FindJapaneseFont(file, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(file.bytes.data());
  }
}
BENCHMARK(BM_FindJapaneseFont)->Unit(benchmark::kMillisecond);

// The same file read whole, with one call, into a buffer of its size.
void BM_ReadFontFileAtOnce(benchmark::State& state) {
  kansu::FontFile found;
  std::string error;
  if (!kansu::FindJapaneseFont(found, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    std::ifstream in(found.path, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ReadFontFileAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace
