/*
 * Keeps two PNG pictures on disk with a third that marks where they differ, and returns a sentence
 * for a failure message. Both PNGs are written as given before either is decoded, so they can be
 * looked at even if one does not decode. If a write fails, the returned text says so and nothing
 * is compared.
 */
#include "PictureDifference.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>

namespace kansu::test {

namespace {

constexpr QRgb kDiffers = qRgb(0xFF, 0x00, 0x00);

// A pixel of the expected picture a quarter as strong, so that the red stands out on it.
QRgb Faded(QRgb pixel) {
  // Black 0 becomes 192 and white 255 stays 255, so no faded pixel can equal the pure red.
  const auto fade = [](int channel) { return 255 - (255 - channel) / 4; };
  return qRgb(fade(qRed(pixel)), fade(qGreen(pixel)), fade(qBlue(pixel)));
}

}  // namespace

QString KeepPictureDifference(const QString& name, const QByteArray& madePng,
                              const QByteArray& expectedPng) {
  QDir folder(QDir::current().filePath("failed-pictures/" + name));
  // Pictures of an earlier run under the same name must not mix with these.
  folder.removeRecursively();
  if (!QDir().mkpath(folder.path())) return "the pictures could not be kept in " + folder.path();
  const auto keep = [&](const char* file, const QByteArray& bytes) {
    QFile out(folder.filePath(file));
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
  };
  if (!keep("made.png", madePng) || !keep("expected.png", expectedPng)) {
    return "the pictures could not be kept in " + folder.path();
  }
  // In one format without alpha, the pixels compare by colour alone.
  const QImage a = QImage::fromData(madePng).convertToFormat(QImage::Format_RGB32);
  const QImage b = QImage::fromData(expectedPng).convertToFormat(QImage::Format_RGB32);
  const int width = std::max(a.width(), b.width());
  const int height = std::max(a.height(), b.height());
  QImage difference(width, height, QImage::Format_RGB32);
  long differing = 0;
  QRect where;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inA = x < a.width() && y < a.height();
      const bool inB = x < b.width() && y < b.height();
      // A pixel that only one picture has counts as differing, so a size mismatch shows as a red
      // margin.
      const bool same = inA && inB && a.pixel(x, y) == b.pixel(x, y);
      difference.setPixel(x, y, same ? Faded(b.pixel(x, y)) : kDiffers);
      if (same) continue;
      ++differing;
      where |= QRect(x, y, 1, 1);
    }
  }
  difference.save(folder.filePath("difference.png"));
  // The path goes in last, so a "%1" within it is not replaced.
  return QString(
             "%1 pixels differ (made %2 × %3, expected %4 × %5; within x %6 to %7, y %8 to "
             "%9); the picture made, the expected one and their difference are in %10")
      .arg(differing)
      .arg(a.width())
      .arg(a.height())
      .arg(b.width())
      .arg(b.height())
      .arg(where.left())
      .arg(where.right())
      .arg(where.top())
      .arg(where.bottom())
      .arg(QFileInfo(folder.path()).absoluteFilePath());
}

}  // namespace kansu::test
