// The calls the course of the game (the calendar's routines, the match day,
// the match engine and the match view's engine side) makes into the screens
// or start-up above it, as hooks that start-up points at the upper modules
// (setup/verdrahtung.cpp). Each starts out at its default here, which answers
// as the game does without the screens, so that its callers need no check.
#pragma once

#include <cstdint>

#include "match/spielfeld.h"

// ---- the match day ------------------------------------------------------------
// Shows the results and the table of a competition that played, after its
// results are booked. Default: nothing shown (false).
bool Spieltag_Ergebnisse_Tabelle_Zeigen_Standard(int32_t wettbewerb);
extern bool (*Spieltag_Ergebnisse_Tabelle_Zeigen)(int32_t wettbewerb);
// The game loop above the match day: whether it runs with its screens, and
// its switch from the running matches to the break view once every game has
// stopped for a break. Defaults (the match day driven alone): no screens,
// nothing to switch.
bool Spieltag_Mit_Bildschirm_Standard();
void Spieltag_Pause_Ansicht_Standard();
struct Spieltag_Anbindung {
  bool (*mit_bildschirm)() = &Spieltag_Mit_Bildschirm_Standard;
  void (*pause_ansicht)() = &Spieltag_Pause_Ansicht_Standard;
};
extern Spieltag_Anbindung Spieltag_Zeit_Haken;

// The league screens' team-of-the-day page: competition, the eleven players
// and their clubs by slot. Default: none shown (false).
bool Spielfeld_Elf_Des_Tages_Standard(int32_t wettbewerb, const int32_t* spieler, const int32_t* teams);
extern bool (*Spielfeld_Elf_Des_Tages)(int32_t wettbewerb, const int32_t* spieler, const int32_t* teams);

// The group of stored line-ups a manager's club uses, 0 (A) or 1 (B): the
// match day fills his next line-up for it. Default: group A (0).
int Spieltag_Aufstellung_Gruppe_Standard(int team);
extern int (*Spieltag_Aufstellung_Gruppe)(int team);
// Before a match day a manager's club takes up the group of the match's
// venue (0 home, A; 1 away, B) against `gegner`, as its group button would:
// the group's chosen stored line-up comes into play. Default: the club keeps
// the line-up it has.
void Spieltag_Aufstellung_Gruppe_Waehlen_Standard(int team, int gruppe, int gegner);
extern void (*Spieltag_Aufstellung_Gruppe_Waehlen)(int team, int gruppe, int gegner);

// The next-match-day panel after every day. Default: none shown.
void Kalender_Naechster_Spieltag_Standard();
extern void (*Kalender_Naechster_Spieltag_Haken)();

// ---- the match ----------------------------------------------------------------
// Fills a club's stadium blocks, false when it has no stadium; Spielfeld_Anlegen
// asks it for the home club's. Default: no stadium (false).
bool Spielfeld_Stadion_Holen_Standard(int32_t team, Spielfeld_Stadion_Block (&bloecke)[SPIELFELD_STADION_BLOECKE]);
extern bool (*Spielfeld_Stadion_Holen)(int32_t team, Spielfeld_Stadion_Block (&bloecke)[SPIELFELD_STADION_BLOECKE]);

// The 2-D view's frame and the reset of its state when it opens. Defaults:
// nothing drawn. Without the view no match is watched, so the match day asks
// Spielfeld_Szene_Gesetzt whether a view is there at all.
void Spielfeld_Szene_Start_Standard();
void Spielfeld_Szene_Frame_Standard(Spielfeld* s, Spielfeld_Werte* werte, int wiederholung);
extern void (*Spielfeld_Szene_Start)();
extern void (*Spielfeld_Szene_Frame)(Spielfeld* s, Spielfeld_Werte* werte, int wiederholung);
bool Spielfeld_Szene_Gesetzt();
// The view's end, when its pictures and sounds are freed: the windows over it
// (set-piece taker, live table, team screen) let go of theirs and the view's
// state starts afresh. Default: nothing to free.
void Spielfeld_Szene_Ende_Standard();
extern void (*Spielfeld_Szene_Ende)();
// The match-day ticker shown while no match is watched. The frame gets the
// module values block, the clock's minute and second, and gives 1 when the
// ticker closed itself; the close puts the page's background back when asked.
// Defaults: the matches run without a screen (0, nothing to close).
int Spielfeld_Ticker_Frame_Standard(Spielfeld_Werte* werte, int32_t minute, int32_t sekunde);
void Spielfeld_Ticker_Schliessen_Standard(int wiederherstellen);
extern int (*Spielfeld_Ticker_Frame)(Spielfeld_Werte* werte, int32_t minute, int32_t sekunde);
extern void (*Spielfeld_Ticker_Schliessen)(int wiederherstellen);
// The darkened background the league screens leave when the view closes.
// Default: none (false).
bool Spielfeld_Hintergrund_Dunkel_Zeigen_Standard();
extern bool (*Spielfeld_Hintergrund_Dunkel_Zeigen)();
