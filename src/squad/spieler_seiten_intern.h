// Small helpers shared by the squad's screens (the player screen and its
// contract and insurance pages, training, staff): reading a club player's
// values safely, names, money, text lines, frames and fitting fonts.
// Internal to those screens.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

#include "economy/bank.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "menu/menue.h"
#include "model/spieler.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "platform/temp.h"

namespace spieler_seiten {

inline bool team_gueltig(int team) { return team >= 0 && team < Team_Anzahl(); }

// A club player's value; -1 for a club that is not there.
inline int32_t tsp(int code, int team, int spnr) {
  return team_gueltig(team) ? Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN) : -1;
}

inline const char* team_name(int team) {
  const char* t = team_gueltig(team) ? Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN) : nullptr;
  return t ? t : "";
}

inline const char* nachname(int spnr) {
  const char* t = Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN);
  return t ? t : "";
}

// The manager whose screen is open, else the club being served.
inline int aktiv() { return Menue_Screen.manager >= 0 ? Menue_Screen.manager : Aktuelles_Team; }

// An amount kept in thousands, in the club's currency.
inline std::string geld_tausend(int32_t tausend, int team) {
  return Geld_String(static_cast<Betrag>(tausend) * 1000.0f, team, -1, 0);
}

inline std::string zeile(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string zeile(const char* format, ...) {
  char puffer[1024];
  va_list a;
  va_start(a, format);
  std::vsnprintf(puffer, sizeof puffer, format, a);
  va_end(a);
  return puffer;
}

inline Farbe_16 farbe(int r, int g, int b) {
  return Grafik_Farbe_256(static_cast<uint32_t>(r), static_cast<uint32_t>(g), static_cast<uint32_t>(b));
}

// A frame `dicke` pixels wide along the bitmap's edges.
inline void rahmen(Bitmap* b, Farbe_16 c, int dicke = 1) {
  for (int d = 0; d < dicke; ++d) {
    Bitmap_Rechteck_Fuellen(b, d, d, b->breite - 2 * d, 1, c);
    Bitmap_Rechteck_Fuellen(b, d, b->hoehe - 1 - d, b->breite - 2 * d, 1, c);
    Bitmap_Rechteck_Fuellen(b, d, d, 1, b->hoehe - 2 * d, c);
    Bitmap_Rechteck_Fuellen(b, b->breite - 1 - d, d, 1, b->hoehe - 2 * d, c);
  }
}

// The largest of the small fonts in which the text fits the width.
inline Font* passend(const char* text, int breite) {
  Font* f = nullptr;
  for (int slot : {2, 3, 4, 9}) {
    f = Font_Get(slot);
    if (f && Text_Breite(f, text) <= breite) return f;
  }
  return f;
}

}  // namespace spieler_seiten
