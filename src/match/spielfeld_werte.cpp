#include "match/spielfeld_werte.h"

#include <algorithm>

#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_staerke.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"

namespace {

constexpr int kAuslauf = 20;        // the value no home factor touches
constexpr int kHaltbar = 21;        // below 500 it counts for nothing
constexpr int kErsterFeldwert = 9;  // from here on the player's base value weighs in
constexpr int kTorwartWert = 19;
constexpr int32_t kWetterGrenze = 800;

// Bonus and malus levels of a side from the difficulty: only a human
// manager's players are helped or hindered.
struct Schwierigkeit {
  int bonus;
  int malus;
};

Schwierigkeit schwierigkeit(int team) {
  if (!Team_Hat_Manager(team)) return {0, 0};
  const int stufe = Manager_Schwierigkeit();
  return {stufe == 0 ? 2 : stufe == 1 ? 1 : 0, stufe >= 4 ? 1 : 0};
}

// The match's circumstances the values depend on, read once per player.
struct Umstaende {
  int32_t wettbewerb = -1;
  int8_t temperatur = 15;
  uint32_t zuschauer = 0;
  bool heimrecht = false;
  bool auswaerts_faktor = false;  // away players carry an extra factor (not with sudden death)
  int32_t stehanteil = 20;        // terrace places among all places of the home club's stadium, percent
};

Umstaende umstaende(const Spielfeld& s) {
  Umstaende u;
  if (const Spiele_Spiel* satz = Spiele_Get_Spiel(s.spiel, true)) {
    u.wettbewerb = satz->wettbewerb;
    u.temperatur = satz->temperatur;
    u.zuschauer = satz->zuschauer;
    const int32_t sitze = Team_Wert(TEAM_STADION_SITZPLAETZE, satz->heim, 0, WERT_LESEN);
    const int32_t steh = Team_Wert(TEAM_STADION_STEHPLAETZE, satz->heim, 0, WERT_LESEN);
    if (sitze >= 0 && steh >= 0 && sitze + steh > 0) u.stehanteil = std::max(steh * 100 / (sitze + steh), 20);
  }
  u.heimrecht = Wettbewerb_Hat_Heimrecht(u.wettbewerb);
  // Read from the record itself: the info copy is one buffer for all callers,
  // and the day's matches step side by side.
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(u.wettbewerb);
  u.auswaerts_faktor = w && !(w->Modus & SUDDEN_DEATH);
  return u;
}

constexpr bool ist_torwartfeld(int code) { return code >= 79 && code <= 81; }

// Value k from the player's strength v in its field (and, for the keeper's
// fields, his keeper's strength).
int32_t wert(const Spielfeld& s, const Umstaende& u, Schwierigkeit sw, int seite, bool torwart, int32_t grundwert,
             int k, int32_t v, int32_t torwart_staerke) {
  const int code = SPIELFELD_WERT_CODES[k];
  const bool hitze = code >= 58 && code <= 60 && u.temperatur > 28;
  const bool frost = code >= 61 && code <= 63 && u.temperatur < 0;
  if (hitze || frost) v = std::min(v, kWetterGrenze);

  int32_t min = 0;
  int32_t max = 0;
  Spieler_Wert_Min_Max(code, &min, &max);
  if (sw.bonus > 0) v = std::min((20 * sw.bonus + 100) * v / 100, max);
  if (sw.malus > 0) v = std::min((100 - 30 * sw.malus) * v / 100, max);
  if (max != min) v = v * 1000 / (max - min);
  if (ist_torwartfeld(code)) v = (50 * v + 50 * torwart_staerke) / 100;
  v = (400 * s.spielstaerke[seite] + 60 * v) / 100;
  if (k >= kErsterFeldwert && k != kAuslauf) v = (40 * grundwert + 60 * v) / 100;

  int32_t f = u.heimrecht && seite == 1 ? 83 : 92;
  if (k != kAuslauf) {
    if (seite == 0 && u.heimrecht) {
      // A crowd on the terraces carries its team more than one in seats.
      f += std::min<int32_t>(8, static_cast<int32_t>(u.zuschauer / 5000) * u.stehanteil / 100);
    }
    if (seite == 1 && u.auswaerts_faktor) {
      // Away from home a weak player suffers more than a strong one. Taken
      // whole, this divisor (up to 2.4) cost an average away player half his
      // values, more than a division's difference: the home side won two
      // matches for every one it lost. Half of it leaves a home advantage of
      // the size football knows.
      // The divisor reads the value on its 0..999 scale: an exhaustion value
      // beyond it made the divisor negative (and zero once halved).
      const int32_t w = std::clamp(v, int32_t{0}, int32_t{999});
      int32_t q = (((100 - w / 10) * 2 + 100) * 70 + 3000) / 100;
      q = 100 + (q - 100) / 2;
      f = f * 100 / q;
    }
    if (!torwart) v = v * f / 100;
  }
  return std::clamp(v, int32_t{0}, int32_t{999});
}

}  // namespace

void Spielfeld_Get_Spielerstaerke(Spielfeld* s, int team, int index) {
  if (!Spielfeld_Modul_Bereit()) return;
  if (!s || index < 0 || index >= SPIELFELD_SPIELER) {
    Debug_Printf("Spielfeld_Get_Spielerstaerke %d\n", index);
    return;
  }
  Spielfeld_Spieler& sp = s->spieler[index];
  const int spnr = sp.nummer;
  if (spnr < 0) return;
  const int seite = index < SPIELFELD_SPIELER / 2 ? 0 : 1;
  const bool torwart = s->akteur[index].torwart != 0;
  const Umstaende u = umstaende(*s);
  const Schwierigkeit sw = schwierigkeit(team);

  sp.grundwert = static_cast<int16_t>(Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN));
  // His strengths in the fields in the order the values ask for them, each
  // keeper's field followed by his keeper's strength: their draws and his
  // all-rounder gain come as the values come.
  constexpr int kFragen = [] {
    int n = 0;
    for (int code : SPIELFELD_WERT_CODES) n += ist_torwartfeld(code) ? 2 : 1;
    return n;
  }();
  int fragen[kFragen];
  int32_t staerken[kFragen];
  int n = 0;
  for (int code : SPIELFELD_WERT_CODES) {
    fragen[n++] = code;
    if (ist_torwartfeld(code)) fragen[n++] = SP_TORWART_STAERKE;
  }
  Spieler_Spiel_Staerken(team, spnr, fragen, n, staerken);
  int behalten = 0;
  int f = 0;
  for (int k = 0; k < SPIELFELD_WERTE; ++k) {
    const int code = SPIELFELD_WERT_CODES[k];
    if (code == SP_FREISTOSS || code == SP_ELFMETER || code == SP_ECKEN || code == SP_NERVENST)
      sp.attribute[behalten++] = static_cast<uint8_t>(Spieler_Wert(code, spnr, 0, WERT_LESEN));
    const int32_t v = staerken[f++];
    const int32_t torwart_staerke = ist_torwartfeld(code) ? staerken[f++] : 0;
    sp.werte[k] = static_cast<int16_t>(wert(*s, u, sw, seite, torwart, sp.grundwert, k, v, torwart_staerke));
  }
  if (torwart) {
    sp.werte[2] = sp.werte[kTorwartWert];
    sp.werte[6] = sp.werte[kTorwartWert];
  }
  if (sp.werte[kHaltbar] < 500) sp.werte[kHaltbar] = 0;
  if (torwart) {
    sp.Kraft = 9999;
    sp.fitness = 100;
  } else {
    sp.Kraft = 3 * sp.grundwert + 2 * (1000 - sp.werte[kAuslauf]) + 5000;
    sp.fitness = static_cast<int16_t>((1100 - sp.werte[0]) / 2);
  }
}

void Spielfeld_Team_Werte_Skalieren(Spielfeld* s, int seite, int prozent) {
  if (!Spielfeld_Modul_Bereit() || !s || seite < 0 || seite > 1) return;
  for (int i = 0; i < SPIELFELD_SPIELER / 2; ++i) {
    Spielfeld_Spieler& sp = s->spieler[seite * SPIELFELD_SPIELER / 2 + i];
    for (int16_t& v : sp.werte) {
      const int32_t neu = (70 * v + 30 * (v * prozent / 100)) / 100;
      v = static_cast<int16_t>(std::clamp(neu, int32_t{0}, int32_t{999}));
    }
  }
}
