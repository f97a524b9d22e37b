/*
 * Puts the graph's last x, to one decimal, into a fixed spoken sentence.
 */
#include "ui/SoundTexts.h"

#include "model/NumberText.h"

namespace kansu {

std::string SpokenGraphSoundStarts(double lastX) {
  return "グラフを音で聞きます。x = 0 から " + OneDecimalText(lastX) +
         " cm まで約 3 秒、左から右へ進み、y が大きいほど高い音です。1 cm ごとにカチッと鳴ります。";
}

}  // namespace kansu
