#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <string>

#include "app/FontFile.h"
#include "board/Font.h"

namespace {

// 15 twips to the pixel; the window's client area is its outer size less the frame it was
// designed with, 240 twips across and 570 down.
constexpr int kTwipsPerPixel = 15;
constexpr int kStartWidthTwips = 9700;
constexpr int kStartHeightTwips = 8700;
constexpr int kFrameWidthTwips = 240;
constexpr int kFrameHeightTwips = 570;

int ClientPixels(int outerTwips, int frameTwips) {
  return (outerTwips - frameTwips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);

  kansu::FontFile fontFile;
  std::string error;
  std::string fontError;
  if (!kansu::FindJapaneseFont(fontFile, error) ||
      !kansu::Font::Load(std::move(fontFile.bytes), &fontError)) {
    const std::string reason = error.empty() ? fontFile.path + ": " + fontError : error;
    std::fprintf(stderr, "kansu: %s\n", reason.c_str());
    QMessageBox::critical(nullptr, QString::fromUtf8("関数の利用"),
                          QString::fromUtf8("日本語のフォントが使えません。\n%1\n\n"
                                            "Debian のパッケージ %2 を入れてください。")
                              .arg(QString::fromStdString(reason), kansu::kFontPackage));
    return 1;
  }

  QWidget form;
  form.setObjectName("Form1");
  form.setWindowTitle(QString::fromUtf8("３.１次関数  (by Sorvane)"));
  form.setStyleSheet("QWidget#Form1 { background-color: #C0FFC0; }");
  form.resize(ClientPixels(kStartWidthTwips, kFrameWidthTwips),
              ClientPixels(kStartHeightTwips, kFrameHeightTwips));
  form.show();
  return application.exec();
}
