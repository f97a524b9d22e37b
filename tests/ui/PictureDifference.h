#pragma once

#include <QByteArray>
#include <QString>

namespace kansu::test {

// What a picture test that fails leaves for a person to look at: the PNG it made and the one
// it expected, byte for byte as they were, and their difference (each differing pixel red,
// every other one the expected picture's, faded), in the folder failed-pictures/`name` of the
// test's working folder, made afresh. Returns a sentence saying how many pixels differ and
// where the files are.
QString KeepPictureDifference(const QString& name, const QByteArray& madePng,
                              const QByteArray& expectedPng);

}  // namespace kansu::test
