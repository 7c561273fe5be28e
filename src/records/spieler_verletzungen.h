// Injuries: the table of every injury a player can suffer, indexed by his
// injury number (Spieler_Wert code 85), with the places each takes in the
// lottery that picks one, in a match or in everyday life. The doctors read the
// treatment grade, which says which kind of specialist treats it.
#pragma once

#include <cstdint>

constexpr int SP_VERLETZUNGEN = 42;
constexpr int SP_VERLETZUNGSARTEN = 11;  // treatment grades 0..10

// Flag bits of an injury.
constexpr uint8_t SP_VERLETZUNG_IM_SPIEL = 0x01;
constexpr uint8_t SP_VERLETZUNG_TRAINING = 0x02;
constexpr uint8_t SP_VERLETZUNG_PRIVAT = 0x04;
constexpr uint8_t SP_VERLETZUNG_SCHWERER_BRUCH = 0x08;

struct Spieler_Verletzung_Eintrag {
  const char* name;
  uint8_t min_tage;
  uint8_t max_tage;
  uint8_t flags;
  uint8_t grad;    // 0..10, the kind of injury a doctor treats
  uint8_t selten;  // 1: drawn again with probability 1/2
};

// The entry of an injury number, or null when the number is outside the table.
const Spieler_Verletzung_Eintrag* Spieler_Verletzung(int nr);

// Places of the lottery: an entry with a longest duration of n days has
// 255 - n of them, so long injuries are rare.
constexpr int SP_VERLETZUNG_LOSE = 10710;
// The places injury `nr` takes in the lottery of a match or of everyday life.
int Spieler_Verletzung_Lose(int nr, bool im_spiel);

// The injury's name, or "" for a number outside the table.
const char* Spieler_Verletzung_Name(int nr);
