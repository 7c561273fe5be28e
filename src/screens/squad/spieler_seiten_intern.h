// Small helpers shared by the squad's screens (the player screen and its
// contract and insurance pages, training, staff): reading a club player's
// values safely, names and money; the drawing helpers are the screens' shared ones.
// Internal to those screens.
#pragma once

#include <cstdint>
#include <string>

#include "records/bank.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "menu/menue.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/temp.h"
#include "screens/kit/seiten_zeichnen.h"

namespace spieler_seiten {

using seiten::team_gueltig;

// A club player's value; -1 for a club that is not there.
inline int32_t tsp(int code, int team, int spnr) {
  return team_gueltig(team) ? Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN) : -1;
}

inline const char* team_name(int team) { return seiten::team_name_schlicht(team); }

inline const char* nachname(int spnr) {
  const char* t = Spieler_Name(spnr);
  return t ? t : "";
}

// The manager whose screen is open, else the club being served.
inline int aktiv() { return seiten::aktuelles_team(); }

// An amount kept in thousands, in the club's currency.
inline std::string geld_tausend(int32_t tausend, int team) {
  return Geld_String(static_cast<Betrag>(tausend) * 1000.0f, team, -1, 0);
}

// The drawing helpers the squad's pages take from the shared ones.
using seiten::farbe;
using seiten::passend;
using seiten::rahmen;
using seiten::zeile;

}  // namespace spieler_seiten
