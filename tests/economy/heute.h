// Sets the game's date for the economy tests.
#pragma once

#include "season/kalender.h"

namespace testhilfe {

inline void heute_setzen(int32_t tag) { Kalender_Test_Setzen(tag, 0); }

}  // namespace testhilfe
