// The motivation page of the in-match team screen. Before kick-off the
// manager says how hard the opponent is; in the dressing room at half-time
// he gives a team talk of ten lines (a bonus on a win, days off, appeals, a
// fine on a defeat) and praises or scolds single players. During play the
// page shows the talk but takes no input. Everything goes into the match
// object, which the engine and the after-match reports evaluate. The page
// also draws the side's curve that the break fills entry by entry.
#pragma once

#include <cstdint>

struct Hotspot_Element;
struct Spielfeld;

enum : int {
  AE_MOTIVATION_SEITE = 77,
  AE_ANSPRACHE = 78,  // 78..87
  AE_LOBEN = 88,
  AE_TADELN = 89,
  AE_VOR_SPIEL_SEITE = 90,
  AE_VOR_SPIEL_WAHL = 91,  // 91..95
};
constexpr int AUFSTELLUNG_ANSPRACHEN = 10;
constexpr int AUFSTELLUNG_VOR_SPIEL_WAHLEN = 5;
constexpr int AUFSTELLUNG_ANSPRACHE_MAX = 10;
constexpr int AUFSTELLUNG_LOB_MAX = 10;

// The curve's sweep: the break (the match day's team-screen phase) appends
// the next entry of the side's list whenever `naechster` is raised, and
// clears it.
struct Aufstellung_Kurve_Zustand {
  uint32_t voll = 0;      // the 27th entry has been drawn
  int32_t position = 0;   // 0..129
  uint32_t zeit = 0;      // ms of the last sweep step
  uint8_t naechster = 0;  // the next entry is due
};
extern Aufstellung_Kurve_Zustand Aufstellung_Kurve;

// Puts the page's elements into the screen's list (while it is built).
void Aufstellung_Motivation_Elemente();
void Aufstellung_Motivation_Verstecken();

// Text of a talk line with the side's counters; the bonus and the fine are
// the amounts each player gets or pays, as the after-match reports book them.
const char* Aufstellung_Ansprache_Text(const Spielfeld* s, int seite, int zeile);

void Aufstellung_Motivation_Aktivieren();
void Aufstellung_Motivation_Zeichnen();
void Team_Motivation_vs_LB(Hotspot_Element* e);
void Aufstellung_Ansprache_LB(Hotspot_Element* e);
void Aufstellung_Loben_Tadeln_LB(Hotspot_Element* e);
// Once per frame on the page, outside the time before kick-off.
void Aufstellung_Motivation_Kurve();
// How long after `jetzt` the curve's sweep takes its next step: 0 when due,
// UINT32_MAX while it does not sweep (another page, before kick-off, a full
// list, a side without a manager).
uint32_t Aufstellung_Kurve_Ruhe_Ms(uint32_t jetzt);
// The curve was drawn over: the next frame draws it.
void Aufstellung_Kurve_Vergessen();
// Frees the curve's picture (when the screen closes).
void Aufstellung_Motivation_Freigeben();
