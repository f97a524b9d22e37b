#include "SoundMenu.h"

namespace kansu::test {

void ChooseGraphSound(RunningForm& running) { running.Form().ListenToGraph(); }

void ChooseStepSound(RunningForm& running) {
  running.Form().SetStepSounds(!running.Form().StepSounds());
}

}  // namespace kansu::test
