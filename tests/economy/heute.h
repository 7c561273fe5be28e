// Sets the game's date for the economy tests.
#pragma once

#include "records/kalender.h"

namespace testhilfe {

// The calendar starts on the day; its season start is that season's 1 July.
inline void heute_setzen(int32_t tag) {
  Kalender_Datum datum;
  datum.Tagnummer = tag;
  Kalender_Init(&datum);
}

}  // namespace testhilfe
