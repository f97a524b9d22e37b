// The teacher's picture of a lesson is the same on every platform: drawn by the same routine
// from the same controls, it is the same PNG, byte for byte, on the desktop and in the page.
// Both hold it to the one digest in tests/support/lesson-picture.sha256, of the picture at
// twice the window's pixels of the lesson that the link "cells=4,2,1&table=1" opens; the
// page's test (tests/web/teacher.test.mjs) takes the same link and the same digest.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>

#include "RunningForm.h"
#include "teacher/Png.h"
#include "teacher/TeacherTools.h"
#include "ui/FigureLink.h"
#include "ui/FigureLinkOnForm.h"
#include "toolkit/LessonPicture.h"

namespace kansu {
namespace {

TEST(SamePicture, TheDesktopsPictureOfALessonIsTheOneThePageMakes) {
  QFile digestFile(QStringLiteral(KANSU_SOURCE_DIR "/tests/support/lesson-picture.sha256"));
  ASSERT_TRUE(digestFile.open(QIODevice::ReadOnly));
  const QByteArray expected = digestFile.readAll().trimmed();
  test::RunningForm running;
  const std::optional<FigureLink> link = ParseFigureLink("cells=4,2,1&table=1");
  ASSERT_TRUE(link);
  ApplyFigureLink(running.Form(), *link);
  const std::vector<std::uint8_t> png =
      EncodePng(DrawLessonPicture(running.Form().form(), kPictureScale));
  const QByteArray digest =
      QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(png.data()),
                                              static_cast<qsizetype>(png.size())),
                               QCryptographicHash::Sha256)
          .toHex();
  EXPECT_EQ(digest.toStdString(), expected.toStdString());
}

}  // namespace
}  // namespace kansu
