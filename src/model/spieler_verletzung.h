// Injuries: the table of the 42 injuries a player can suffer, and the lottery
// that picks one, in a match or in everyday life.
#pragma once

#include <cstdint>

constexpr int SP_VERLETZUNGEN = 42;

// Where an injury can happen (flags of an entry).
constexpr uint8_t VERLETZUNG_IM_SPIEL = 0x01;
constexpr uint8_t VERLETZUNG_TRAINING = 0x02;
constexpr uint8_t VERLETZUNG_PRIVAT = 0x04;
constexpr uint8_t VERLETZUNG_BRUCH = 0x08;  // the severe fractures

struct Spieler_Verletzung_Eintrag {
  const char* name;
  uint8_t min_tage;
  uint8_t max_tage;
  uint8_t flags;
  uint8_t behandlung;  // how well the daily medical treatment works on it, 0..10
  bool selten;         // drawn again half of the times it comes up
};

extern const Spieler_Verletzung_Eintrag Spieler_Verletzung[SP_VERLETZUNGEN];

// Places of the lottery: an entry with a longest duration of n days has
// 255 - n of them, so long injuries are rare.
constexpr int SP_VERLETZUNG_LOSE = 10710;
// The places injury `nr` takes in the lottery of a match or of everyday life.
int Spieler_Verletzung_Lose(int nr, bool im_spiel);

// Injures the player of `teamnr` and returns the injury's number; an injured
// player keeps the injury he has. Outside a match a keeper is spared two times
// in three (-1), and the manager of a team reads where it happened; in a match
// only the injuries that a match can cause are drawn, without a message.
int Spieler_Verletzen(int teamnr, int spnr, bool im_spiel);
// The injury's name, or "" for a number outside the table.
const char* Spieler_Verletzung_Name(int nr);
