// The injury table: every injury a player can suffer, indexed by his injury
// number (Spieler_Wert code 85). The injury generator draws from it; the doctors
// read the treatment grade, which says which kind of specialist treats it.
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
