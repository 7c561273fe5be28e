// The league presentation after a match day: full-screen pages without icons,
// the team of the day ("Elf des Tages"), the results ("Ergebnisse:") and, for
// a competition that is not a knock-out competition, the table ("Die
// Tabelle:"). Each page stays until a click, a key or 40 seconds.
#pragma once

#include <cstdint>

constexpr int ELF_DES_TAGES_SLOTS = 11;
constexpr int PRAESENTATION_ELF_BILD = 6238;
constexpr int PRAESENTATION_HINTERGRUND = 6240;
constexpr int PRAESENTATION_DUNKEL = 1048;
constexpr int PRAESENTATION_ANSICHT_DUNKEL = 3691;
constexpr int PRAESENTATION_PFEIL = 6233;  // 6233..6237: far down, down, level, up, far up
constexpr int PRAESENTATION_LOGO = 1382;   // + the competition's graphic number

// The team of the day of a competition: slot 0 the goalkeeper, 1-3 defence,
// 4-7 midfield, 8-10 attack. False when the background is missing.
bool Elf_Des_Tages(int32_t wettbewerb, const int32_t spieler[ELF_DES_TAGES_SLOTS],
                   const int32_t teams[ELF_DES_TAGES_SLOTS]);
// Results, then the table for a league; only with rule 1 of the competition.
// True when pages were shown.
bool Ergebnisse_Tabelle_Zeigen(int32_t wettbewerb);
// The darkened background left when the match-day view closes.
bool Hintergrund_Dunkel_Zeigen();

void Praesentation_Titel_Zeichnen(int32_t wettbewerb, const char* titel);
void Praesentation_Ergebnisse_Zeichnen(int32_t wettbewerb);
void Praesentation_Tabelle_Zeichnen(int32_t wettbewerb);
bool Elf_Des_Tages_Hintergrund_Laden();
void Elf_Des_Tages_Hintergrund_Befreien();
bool Praesentation_Hintergrund_Laden();
void Praesentation_Hintergrund_Befreien();

// The results page's layout for n matches.
struct Praesentation_Layout {
  int spalten;  // 0: no rows (more than 32 matches)
  int x[2];     // left edge of each column
  int zeilenabstand;
  int wappen;    // crest box, 0 for the picture's own size
  int wappen_y;  // crest offset
  int name_font, ergebnis_font, ziffer_breite, ergebnis_y, zusatz_y;
  int erste_zeile;  // y of the first row
};
Praesentation_Layout Praesentation_Ergebnis_Layout(int n);
// The trend arrow of a club now at place `jetzt` that stood at `vorher`
// (both 0-based; -1 no earlier place).
int Praesentation_Trendpfeil(int jetzt, int vorher);
