#include "economy/motivation.h"

#include <algorithm>
#include <cstring>

#include "host/cp1252.h"
#include "menu/menue.h"
#include "records/manager.h"
#include "records/team.h"
#include "squad/team_mittel.h"
#include "model/team_saison.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

namespace {

int32_t arbeitskopie[TEAM_PRAEMIEN_ANZAHL];

// The club's premium table lies unaligned in its record: read and written
// amount by amount.
uint8_t* praemien_von(int team) { return static_cast<uint8_t*>(Team_Zeiger(TEAM_PRAEMIEN, team, nullptr, WERT_LESEN)); }
int32_t praemie_lesen(const uint8_t* tabelle, int k) {
  int32_t wert;
  std::memcpy(&wert, tabelle + 4 * k, 4);
  return wert;
}
void praemie_schreiben(uint8_t* tabelle, int k, int32_t wert) { std::memcpy(tabelle + 4 * k, &wert, 4); }

int32_t gehaltsbasis(int team, bool gehalt_von_spielern) {
  if (!gehalt_von_spielern) return Team_Liga_Divisor(team) * 250 / 100;
  int32_t spieler[500];
  const int n = Teamspieler_Ins_Array(team, spieler, 500, 0);
  if (n <= 0) return 0;
  int64_t summe = 0;
  for (int i = 0; i < n; ++i) summe += Teamspieler_Wert(TEAMSP_GEHALT, team, spieler[i], 0, WERT_LESEN);
  return static_cast<int32_t>(summe / n);
}

}  // namespace

int32_t Ligen_Motivation_Bewerte_Praemie(int team, int nummer, int32_t betrag, bool gehalt_von_spielern,
                                         int32_t* referenz) {
  int32_t ebenen = 1, stufe = 0;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(Wettbewerb_Von_Team(team, true), &ebenen, &stufe);
  stufe = std::clamp<int32_t>(stufe, 0, 3);
  const int64_t s = gehaltsbasis(team, gehalt_von_spielern);
  static constexpr int kProzent[6] = {50, 30, 10, 20, 30, 80};
  int64_t r;
  if (nummer >= 0 && nummer < 6)
    r = s * kProzent[nummer] / 100;
  else if (nummer == PRAEMIE_PUNKT)
    r = (3 - stufe) * 1000 + 1000;
  else if (nummer == PRAEMIE_SIEG)
    r = (3 - stufe) * 3000 + 3000;
  else {
    Debug_Printf("%s", "Ligen_Motivation_Bewerte_Praemie: falsche Praemie-Nummer!"_w);
    return 0;
  }
  const int32_t ref = Wettbewerb_Prozent_Stufe(team, static_cast<int32_t>(r), true);
  if (referenz) *referenz = ref;
  if (ref == 0) return 100;
  const int64_t bewertung = static_cast<int64_t>(betrag) * 100 / ref - 50;
  return static_cast<int32_t>(std::clamp<int64_t>(bewertung, 0, 100));
}

int32_t Ligen_Motivation_Spiel(int team, bool pokal, bool national, bool international) {
  const uint8_t* tabelle = praemien_von(team);
  if (tabelle == nullptr) return 0;
  // Of what the club can still earn a bonus for, only the international place
  // counts, in a league match where a bonus is set for it: the walk over the
  // club's competitions for its cups and international standing, and the
  // look at the competitions its table's places lead to, are left out
  // otherwise. Its place in its league table is still read for every match:
  // the tables a day computes are kept by each thread until the day's
  // competitions close (a forfeit in the set-up does not empty them), so the
  // tables asked for, and their order, stay those of every other day.
  const bool int_praemie = national && !pokal && !international &&
                           praemie_lesen(tabelle, PRAEMIE_INTERNATIONAL_ERREICHT) > 0;
  bool aufstieg = false, int_platz = false, oberste_zwei = false, oberste_liga = false;
  if (int_praemie)
    Wettbewerb_Get_Praemien_Plaetze_Von_Team(team, &aufstieg, &int_platz, &oberste_zwei, &oberste_liga);
  else
    Wettbewerb_Get_Tabellenplatz(Wettbewerb_Von_Team(team, true), team, -1, 0);
  bool gilt[TEAM_PRAEMIEN_ANZAHL] = {};
  if (international) {
    gilt[PRAEMIE_INTERNATIONALER_POKAL] = true;
  } else if (pokal) {
    gilt[PRAEMIE_NATIONALER_POKAL] = true;
  } else if (national) {
    gilt[PRAEMIE_PUNKT] = gilt[PRAEMIE_SIEG] = true;
    gilt[PRAEMIE_MEISTERSCHAFT] = gilt[PRAEMIE_VIZEMEISTERSCHAFT] = gilt[PRAEMIE_NICHTABSTIEG] = true;
    gilt[PRAEMIE_INTERNATIONAL_ERREICHT] = int_platz;
  }
  int32_t beste = 0;
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) {
    const int32_t betrag = praemie_lesen(tabelle, k);
    if (!gilt[k] || betrag <= 0) continue;
    beste = std::max(beste, Ligen_Motivation_Bewerte_Praemie(team, k, betrag, true, nullptr));
  }
  return beste;
}

int32_t* Ligen_Motivation_Arbeitskopie() { return arbeitskopie; }

bool Ligen_Motivation_Arbeitskopie_Laden(int team) {
  const uint8_t* tabelle = praemien_von(team);
  if (tabelle == nullptr) return false;
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) arbeitskopie[k] = praemie_lesen(tabelle, k);
  return true;
}

void Ligen_Motivation_Vorschlag(int team) {
  const uint8_t* tabelle = praemien_von(team);
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) {
    int32_t r = 0;
    Ligen_Motivation_Bewerte_Praemie(team, k, 0, true, &r);
    if (r >= 100001)
      r -= r % 10000;
    else if (r >= 10001)
      r -= r % 1000;
    else if (r > 1000)
      r -= r % 100;
    if (tabelle) r = std::max(r, praemie_lesen(tabelle, k));
    arbeitskopie[k] = r;
  }
}

void Ligen_Motivation_Praemien_Check(int team) {
  uint8_t* tabelle = praemien_von(team);
  if (tabelle == nullptr) {
    Debug_Printf("Ligen_Motivation_Praemien_Check: praemien==NULL!\n");
    return;
  }
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) {
    const int32_t bestaetigt = std::max(arbeitskopie[k], praemie_lesen(tabelle, k));
    praemie_schreiben(tabelle, k, bestaetigt);
    arbeitskopie[k] = bestaetigt;
  }
}

void Ligen_Motivation_Lampen_Setzen() {
  const uint8_t* tabelle = praemien_von(Aktuelles_Team);
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) {
    const int32_t bestaetigt = tabelle ? praemie_lesen(tabelle, k) : 0;
    const bool an = bestaetigt != 0 && bestaetigt == arbeitskopie[k];
    Manager_Icon_Button_An_Aus(Aktuelles_Team, MOTIVATION_LAMPE_ERSTE + k, an ? 1 : 0);
  }
}

void Ligen_Motivation_Gegner_Ziehbar(Menue_Icon* icon) {
  if (icon == nullptr) return;
  const bool gewaehlt = static_cast<int32_t>(Manager_Icon_Button_Lesen(Aktuelles_Team, MOTIVATION_GEGNER)) != -1;
  if (gewaehlt)
    icon->flags |= ICON_ZIEHBAR;
  else
    icon->flags &= ~static_cast<uint32_t>(ICON_ZIEHBAR);
}
