// The team screen outside the running 2-D view, in three phases of a match
// day: before kick-off, at the break and after the results. Each phase, when
// its global option is on and a match of a human manager's club is shown,
// opens the team screen for those matches one after the other (the manager's
// side, the home side when both clubs are human) and ends when the last is
// closed. The game loop calls a phase's start once and its step in every
// pass of its state until the step says the phase is over.
#pragma once

#include <cstdint>

constexpr int PHASEN_MAX_SPIELE = 20;
// The global options that switch the phases on.
constexpr int OPTION_VOR_DEM_SPIEL = 3;
constexpr int OPTION_PAUSE = 4;
constexpr int OPTION_NACH_DEM_SPIEL = 5;

// Before kick-off: true when the phase opened.
bool Spielansicht_Szene_Start();
// One pass; true when the phase is over (or never opened).
bool Spielansicht_Szene_Schritt();
// At the break while the matches run; not at a break after the second half.
bool Spielansicht_Modus2_Start();
bool Spielansicht_Modus2_Schritt();
// After the results.
bool Spielansicht_Modus3_Start();
bool Spielansicht_Modus3_Schritt();

// The matches of the running phase (game handles), their count and the one
// shown; for the screen's tests. 0 while no phase runs.
int Spielansicht_Phase_Spiele(int32_t* spiele);
int Spielansicht_Phase_Index();
// Ends a running phase at once, its screen closed (the match day is over).
void Spielansicht_Phase_Abbrechen();
