#pragma once

#include <string>

namespace kansu {

// What the two sound items of the teacher's menu say, on both platforms (their captions are
// the menu's, teacher/TeacherTools.cpp).

// Said as the graph starts to sound: how far it goes (x in cm) and how to hear it.
std::string SpokenGraphSoundStarts(double lastX);
inline constexpr const char* kGraphSoundEnded = "グラフの音が終わりました。";
inline constexpr const char* kGraphSoundStopped = "グラフの音を止めました。";
// P is at its start: there is no graph yet.
inline constexpr const char* kNoGraphToHear =
    "まだグラフがありません。「出す」で点Ｐを動かすと、グラフを音で聞けます。";
// No loudspeaker answered: said and shown once for each request, and nothing else changes.
inline constexpr const char* kNoSoundDevice =
    "音を出す装置が見つかりません。音は出せませんが、ほかはこれまでどおり使えます。";
inline constexpr const char* kStepSoundOn = "一歩ごとに音を出します。";
inline constexpr const char* kStepSoundOff = "一歩ごとの音を止めました。";

}  // namespace kansu
