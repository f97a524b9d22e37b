// The teacher's picture of a lesson is the same on every platform: drawn by the same routine
// from the same controls, it is the same PNG, byte for byte, on the desktop and in the page.
// Both hold it to the one picture in tests/support/lesson-picture.png, at twice the window's
// pixels of the lesson that the link "cells=4,2,1&table=1" opens; the page's test
// (tests/web/teacher.test.mjs) takes the same link and compares the same file's digest. When
// it differs, the picture made and its difference from that one are kept for a person.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include "PictureDifference.h"
#include "RunningForm.h"
#include "teacher/Png.h"
#include "teacher/TeacherTools.h"
#include "toolkit/LessonPicture.h"
#include "ui/FigureLink.h"
#include "ui/FigureLinkOnForm.h"

namespace kansu {
namespace {

TEST(SamePicture, TheDesktopsPictureOfALessonIsTheOneThePageMakes) {
  QFile expectedFile(QStringLiteral(KANSU_SOURCE_DIR "/tests/support/lesson-picture.png"));
  ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
  const QByteArray expected = expectedFile.readAll();
  test::RunningForm running;
  const std::optional<FigureLink> link = ParseFigureLink("cells=4,2,1&table=1");
  ASSERT_TRUE(link);
  ApplyFigureLink(running.Form(), *link);
  const std::vector<std::uint8_t> png =
      EncodePng(DrawLessonPicture(running.Form().form(), kPictureScale));
  const QByteArray made(reinterpret_cast<const char*>(png.data()),
                        static_cast<qsizetype>(png.size()));
  if (made == expected) return;
  ADD_FAILURE() << "the lesson's picture is not tests/support/lesson-picture.png: "
                << test::KeepPictureDifference("SamePicture", made, expected).toStdString();
}

}  // namespace
}  // namespace kansu
