#pragma once

#include "RunningForm.h"

namespace kansu::test {

// The teacher's two sound items, chosen as the teacher chooses them.
void ChooseGraphSound(RunningForm& running);
void ChooseStepSound(RunningForm& running);

}  // namespace kansu::test
