// The routines of every module that the day step runs, in the one order in
// which it runs them. A module joins the day by putting its function into its
// row; a row without a function marks the place of a module that the game does
// not have yet, and the day step passes it by.
#pragma once

#include <cstdint>

#include "season/kalender.h"
#include "match/haken.h"

extern const Kalender_Routine Kalender_Routinen[];
extern const int Kalender_Routinen_Anzahl;
