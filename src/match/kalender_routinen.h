// The routines of every module that the day step runs, in the one order in
// which it runs them. A module joins the day by putting its function into its
// row (a row without one would be passed by).
#pragma once

#include <cstdint>

#include "records/kalender.h"
#include "match/haken.h"

extern const Kalender_Routine Kalender_Routinen[];
extern const int Kalender_Routinen_Anzahl;
