/*
 * Answers questions about the day's running matches and makes small changes to them. The
 * collecting, minute and strength functions walk the module's linked list, while the setters for
 * one match look it up by its handle and change it only when found. The strength adjustment
 * rewrites the players' match values in place, so each further call scales values that are already
 * scaled. The exhaustion step instead writes through to the players' own records.
 */
#include "match/spielfeld_abfragen.h"

#include <algorithm>
#include <cstdlib>

#include "match/spielfeld.h"
#include "menu/menue_optionen.h"
#include "records/spieler.h"
#include "model/spieler_training.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/zufall.h"
#include "match/spieltag.h"
#include "records/wettbewerb_abfragen.h"

namespace {

Spielfeld_Modul_Daten& M = Spielfeld_Modul;

// The link is read after `f` returns, so `f` must not remove the match it is given.
template <typename F>
void alle_spiele(F f) {
  if (!M.initialisiert) return;
  for (Liste_Element* e = M.liste.naechstes; e; e = e->naechstes) f(*static_cast<Spielfeld*>(e->daten));
}

bool mit_manager(const Spielfeld& s) { return Team_Hat_Manager(s.team[0]) || Team_Hat_Manager(s.team[1]); }

int32_t kleinste_minute = 0;

}  // namespace

// Handles may already be in `spiele` when the result is 0; only the returned count says how many
// are valid.
int Spiele_Mit_Manager(int32_t* spiele, int max, bool nur_gezeigte) {
  int n = 0;
  bool gezeigt = false;
  if (!M.initialisiert) return 0;
  for (Liste_Element* e = M.liste.naechstes; e && n < max; e = e->naechstes) {
    const Spielfeld& s = *static_cast<const Spielfeld*>(e->daten);
    gezeigt = gezeigt || s.ansicht == 1;
    if (s.ansicht == 1 || (!nur_gezeigte && mit_manager(s))) {
      if (spiele) spiele[n] = s.spiel;
      ++n;
    }
  }
  return gezeigt ? n : 0;
}

int Spiele_Laufende_Sammeln(int32_t* spiele, int max) {
  int n = 0;
  alle_spiele([&](const Spielfeld& s) {
    if (n >= max || !s.aktiv || s.halbzeit_flag == 2 || s.beendet || !mit_manager(s)) return;
    if (spiele) spiele[n] = s.spiel;
    ++n;
  });
  return n;
}

int32_t Spiele_Min_Minute() {
  bool erstes = true;
  alle_spiele([&](const Spielfeld& s) {
    if (s.beendet) return;
    // The first unfinished match overwrites the minute kept from the last call, so the result can
    // also rise.
    if (erstes || s.minute < kleinste_minute) kleinste_minute = s.minute;
    erstes = false;
  });
  return kleinste_minute;
}

int32_t Spielfeld_Staerke_Faktor(int haltung, int32_t staerke, int32_t gegner, int32_t moral, bool heim, int32_t r) {
  const int k = std::clamp(haltung, 0, 4);
  if (k == 2) return 100;
  const int32_t v = std::max(moral, 40);
  const int32_t eigen = staerke + (heim ? 150 : 0) + (v - 50) * 6;
  // A strength of 0 counts as the 200 cap, which also avoids dividing by zero.
  const int32_t verhaeltnis = gegner == 0 ? 200 : std::min(eigen * 100 / gegner, 200);
  int32_t d = verhaeltnis - SPIELFELD_HALTUNG_ERWARTUNG[k];
  // An excess of up to 20 is a gain, as `r` starts at 20. At 25, a draw of 20 to 24 turns it into
  // a loss (75 per cent), and a higher draw cancels it below (100 per cent).
  if (r < d) d = -d;
  if (d >= 21) d = 0;
  if (d < 0 && k == 4) d = 0;
  return 100 + std::clamp(d, -50, 50);
}

void Spiele_Staerke_Verhaeltnis() {
  alle_spiele([](Spielfeld& s) {
    for (int seite = 0; seite < 2; ++seite) {
      const int32_t moral = Team_Wert(TEAM_MORAL, s.team[seite], 0, WERT_LESEN);
      // A side that plays as the strengths say keeps its values and draws
      // nothing: the generator runs on for the rest of the day as it would.
      const bool neutral = std::clamp<int>(s.haltung[seite], 0, 4) == 2;
      const int32_t r = neutral ? 0 : Zufall(0, 10) + 20;
      const int32_t faktor = Spielfeld_Staerke_Faktor(s.haltung[seite], s.team_staerke[seite],
                                                      s.team_staerke[1 - seite], moral, seite == 0, r);
      for (int i = 0; i < SPIELFELD_SPIELER / 2; ++i) {
        for (int16_t& w : s.spieler[seite * SPIELFELD_SPIELER / 2 + i].werte) {
          const int32_t v = w;
          // Only a quarter of the factor takes effect: 500 at 120 per cent becomes 525, not 600.
          w = static_cast<int16_t>(std::clamp((v * faktor / 100 * 25 + v * 75) / 100, 0, 999));
        }
      }
    }
  });
}

void Spielfeld_Startzeit(uint8_t taste) {
  if (M.initialisiert) M.werte.taste = taste;
}

void Spielfeld_Team_Form_Anheben(const Spielfeld& s, int seite) {
  const int32_t x = std::clamp(Wettbewerb_Liga_Stufe(s.team[seite]), 0, 100);
  // Each share is truncated by itself: 0 gives 8, 100 gives 4, and 30 gives 1 + 5 = 6.
  const int32_t mehr = x * 4 / 100 + (100 - x) * 8 / 100;
  for (int i = 0; i < SPIELFELD_SPIELER / 2; ++i) {
    const Spielfeld_Spieler& sp = s.spieler[seite * SPIELFELD_SPIELER / 2 + i];
    if (sp.nummer < 0 || (sp.minuten == 0 && !(sp.status & SPIELER_AUF_DEM_FELD))) continue;
    const int32_t alt = Spieler_Wert(SP_SPIELERSCHOEPFUNG, sp.nummer, 0, WERT_LESEN);
    Spieler_Wert(SP_SPIELERSCHOEPFUNG, sp.nummer, std::clamp(alt + mehr, 0, 99), WERT_SCHREIBEN);
  }
}

void Spielfeld_Optionen_Uebernehmen() {
  const int optionen[4] = {7, 8, 6, 9};
  for (int i = 0; i < 4; ++i) M.werte.optionen[i] = static_cast<uint8_t>(Globale_Optionen(optionen[i]));
  // Multiplying first keeps the steps between options: 0 gives 70, 4 gives 163, 9 gives 280.
  Spieltag_Set_Schritte_Pro_Minute(Globale_Optionen(OPTION_LIVE_DAUER) * 210 / 9 + 70);
}

bool Spielfeld_Schnelllauf_Setzen() {
  if (!M.initialisiert) return false;
  M.werte.schnelllauf = 1;
  return true;
}

bool Spielfeld_Ansicht_Setzen(int32_t spiel, uint8_t ansicht) {
  Spielfeld* s = Spielfeld_Zeiger(spiel);
  if (!s) return false;
  s->ansicht = ansicht;
  return true;
}

void Spielfeld_Zaehler_Erhoehen(int32_t spiel) {
  if (Spielfeld* s = Spielfeld_Zeiger(spiel)) ++s->tag_zaehler;
}
