// The road a player takes to his league's table in the whole program: he
// ends his turns until the club's league has played some match days, then
// opens the table with the frame's league tab. Used from a step of
// schrittweise_laufen_lassen (programm.h).
#pragma once

#include <cstdint>

namespace testhilfe {

struct Ligaweg {
  int team = -1;             // the manager's club, known from his first turn on
  int32_t liga = -1;         // its league
  int32_t letzter_tag = -1;  // the day of the turn last ended
  int runden = 0;            // turns ended
};

// The match days the league has played so far.
int gespielte_spieltage(int32_t liga);

// One look while the turns pass: at each new turn, ends it (the menus come
// back on the club's match days) until the league has played `spieltage`
// match days or `hoechstens` turns have passed; true from then on.
bool spieltage_abwarten(Ligaweg& weg, int spieltage, int hoechstens = 40);

// As spieltage_abwarten, and then clicks the frame's league tab once; true
// when the click is in the script (the table opens a few passes later).
bool zur_ligatabelle(Ligaweg& weg, int spieltage = 2);

}  // namespace testhilfe
