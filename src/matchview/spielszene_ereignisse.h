// The goals and cards of the shown match in the small floating window of the
// 2-D view ("Ereignisse zum Spiel."): which events it lists, how high its list
// is, and the text of each line in the match-day ticker's format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Spiele_Ereignis_Daten;

constexpr int32_t EREIGNISSE_ZEILE = 12;
constexpr int32_t EREIGNISSE_LEER_HOEHE = 24;
constexpr int32_t EREIGNISSE_BREITE = 350;

// Goals and cards are listed; the rest of a match's events is not.
bool Ereignisse_Gelistet(uint32_t code);
// 12 pixels a listed event and 12 more, or 24 when there is none.
int32_t Ereignisse_Listen_Hoehe(int32_t anzahl);

// Colours of the lines (packed for the target).
struct Ereignisse_Farben {
  int32_t spielstand, minute, name, vorlage;
};
// One line per listed event, in order; a goal counts the running score.
// `name` gives a player's name by his number (0 and 32767 name nobody).
std::vector<std::string> Ereignisse_Zeilen(const std::vector<Spiele_Ereignis_Daten>& ereignisse,
                                           const Ereignisse_Farben& farben, const char* (*name)(int32_t spieler));
// The line of a match without goals or cards.
const char* Ereignisse_Keine();
