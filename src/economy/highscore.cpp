/*
 * Keeps a byte record per entered club in the keyed list `liste`, read and written through the
 * offset accessors i32 and f32, and derives points, medals, job offers and missions from it.
 * During the season events add to its sums; the monthly routine appends the score to the history,
 * and the yearly one carries the season over, awards medals, checks the mission and then resets
 * the sums, in that order. The offers lie in the shared table `angebote`, read by rank through
 * `ordnung`, so changes to it end with sortieren. The match functions keep a separate rating from
 * 0 to 100 in the same record.
 */
#include "economy/highscore.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/karriere_intern.h"
#include "records/news.h"
#include "graphics/font.h"
#include "graphics/key_input.h"
#include "host/cp1252.h"
#include "records/statistik.h"
#include "menu/animation.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/liste.h"
#include "platform/requester.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

using karriere_intern::angebote;
using karriere_intern::bereit;
using karriere_intern::daten;
using karriere_intern::eintrag_anhaengen;
using karriere_intern::eintrag_lesen;
using karriere_intern::f32;
using karriere_intern::i32;
using karriere_intern::initialisiert;
using karriere_intern::liga_wert;
using karriere_intern::liste;
using karriere_intern::saison_jahr;
using karriere_intern::sortieren;

namespace {

// Highscore_Angebot returns a pointer to this one copy, so its next successful call overwrites
// what an earlier caller still holds.
Highscore_Angebot_Zeile angebot_kopie;

// The competition of table row i, null for an unused row.
const Wettbewerb_Daten* wettbewerb(int i) {
  const Wettbewerb_Daten* w = Wettbewerb_Record(i);
  return w && w->Name[0] ? w : nullptr;
}

int32_t staerke(int team) {
  int32_t werte[TEAM_STAERKE_FELDER];
  Team_Staerke(team, TEAM_STAERKE_ALLES, 0, werte);
  return werte[TEAM_STAERKE_SCHNITT];
}

// A switched-off bank counts as no wealth, so that the marker BANK_AUS does not enter the sums as
// an amount.
float vermoegen(int team) {
  const int32_t v = Bank_Vermoegen(team, -1);
  return v == BANK_AUS ? 0.0f : static_cast<float>(v);
}

// Other clubs of the club's league stronger than `wert`; 10 without league.
int32_t erwarteter_platz(int team, int32_t wert) {
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  if (liga < 0) return 10;
  // Room for 1000 clubs, the bound the loop below also keeps. The result counts from 0: the
  // strongest club of its league expects place 0.
  std::vector<int32_t> teams(1000);
  const int n = Wettbewerb_Get_Teams(liga, teams.data());
  int32_t platz = 0;
  for (int i = 0; i < n && i < 1000; ++i)
    if (teams[static_cast<std::size_t>(i)] != team && staerke(teams[static_cast<std::size_t>(i)]) > wert) ++platz;
  return platz;
}

// The baseline that wert_von measures growth against. It is taken at the start of a season and
// again after a change of club, so a manager is not credited with the difference between two
// clubs.
void startwerte(uint8_t* d, int team) {
  const int32_t s = staerke(team);
  i32(d, HS_START_STAERKE, s);
  f32(d, HS_START_VERMOEGEN, vermoegen(team));
  i32(d, HS_ERWARTETER_PLATZ, erwarteter_platz(team, s));
}

// Resets what belongs to one season and leaves the history, the medals and the carried points
// alone. The sums start near half their maximum: camp, party and psychologist at 3 + 2 + 2 = 7 of
// 14, contracts and transfers at 4 + 3 = 7 of 15, advertising at 5 of 10. Good and bad deals
// therefore both show.
void saisonstart(uint8_t* d, int team) {
  // Year 0 means the record has not begun; later seasons keep the first year, which the deadline
  // text counts from.
  if (i32(d, HS_ERSTES_JAHR) == 0) {
    i32(d, HS_ERSTE_SAISON, Kalender_Get_Saison());
    i32(d, HS_ERSTES_JAHR, saison_jahr());
  }
  d[HS_SAISONENDE] = 0;
  f32(d, HS_LIGA_PROZENT, 0.0f);
  f32(d, HS_POKAL_PROZENT, 0.0f);
  f32(d, HS_PSYCHOLOGE, 2.0f);
  f32(d, HS_LAGER, 3.0f);
  f32(d, HS_FEST, 2.0f);
  f32(d, HS_VERTRAEGE, 4.0f);
  f32(d, HS_TRANSFERS, 3.0f);
  f32(d, HS_WERBUNG, 5.0f);
  startwerte(d, team);
  std::vector<int32_t> ids;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = wettbewerb(i);
    if (!w) continue;
    const int32_t haupt = Wettbewerb_Get_Haupt_Id(w->Id);
    // Sub-competitions are passed over and a main competition is taken once, so the club gets one
    // entry of round 0 for each.
    if (haupt != w->Id || std::find(ids.begin(), ids.end(), haupt) != ids.end()) continue;
    if (Team_In_Wettbewerb(haupt, team)) ids.push_back(haupt);
  }
  for (int32_t id : ids) Highscore_Wettbewerb_Runde_Eintragen(team, id, 0);
}

// The latest year of the history, at least the first year.
int32_t letztes_jahr(const uint8_t* d) {
  int32_t jahr = i32(d, HS_ERSTES_JAHR);
  const int n = Highscore_Eintraege_Anzahl(d);
  for (int i = 0; i < n; ++i) jahr = std::max(jahr, eintrag_lesen(d, i).jahr);
  return jahr;
}

// Both ends of the window count: with 2010 as the latest year, medals from 1995 on are taken,
// which makes sixteen years. The window hangs on the latest entry of the history, not on the
// calendar.
int medaillen(const uint8_t* d, int art) {
  const int32_t ab = letztes_jahr(d) - 15;
  int anzahl = 0;
  const int n = Highscore_Eintraege_Anzahl(d);
  for (int i = 0; i < n; ++i) {
    const Highscore_Historie_Eintrag e = eintrag_lesen(d, i);
    if (e.wettbewerb == HIGHSCORE_MEDAILLE && e.runde == art && e.jahr >= ab) ++anzahl;
  }
  return anzahl;
}

// These maxima add up to 194. The 0 for an unknown category is what Highscore_Get_Wert tests
// before it divides.
int32_t maximum(int kategorie) {
  switch (kategorie) {
    case HIGHSCORE_MEISTERSCHAFT: return 70;
    case HIGHSCORE_POKAL: return 30;
    case HIGHSCORE_MANNSCHAFT: return 25;
    case HIGHSCORE_FINANZEN: return 30;
    case HIGHSCORE_WERBUNG: return 10;
    case HIGHSCORE_VERTRAEGE: return 15;
    case HIGHSCORE_MOTIVATION: return 14;
    default: return 0;
  }
}

// Asking for this value also writes to the record: the best percentage of the season is kept in
// HS_POKAL_PROZENT, so the result does not drop when a later look finds less.
int32_t pokal_wert(uint8_t* d, int team) {
  const int32_t basis = Wettbewerb_Von_Team(team, true);
  // The cup the club went furthest in this season (its base league's stages aside).
  int32_t runden = 0, prozent = 0;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = wettbewerb(i);
    // Leaves out the base leagues and the sub-competitions; the next line drops the main
    // competition of the club's own league, which the championship category covers.
    if (!w || w->BASISLIGA || Wettbewerb_Get_Haupt_Id(w->Id) != w->Id) continue;
    if (Wettbewerb_Get_Haupt_Id(basis) == w->Id || !Team_In_Wettbewerb(w->Id, team)) continue;
    int32_t r = 0, gesamt = 0, p = 0;
    Wettbewerb_Team_Runden_Erreicht(w->Id, team, &r, &gesamt, &p, false);
    if (p > prozent) {
      prozent = p;
      runden = r;
    }
  }
  // A country whose top competitions are all base leagues has no cup to reach.
  const Wettbewerb_Daten* bw = basis >= 0 ? Wettbewerb_Zeiger(basis) : nullptr;
  if (bw) {
    std::vector<int32_t> ids(MAX_WETTBEWERBE);
    const int n = Wettbewerb_Get_Liste(bw->LAND, ids.data());
    // An empty list of competitions earns no compensation, and the first one that is missing or no
    // base league ends the search.
    bool nur_basis = n > 0;
    for (int i = 0; i < n && nur_basis; ++i) {
      const Wettbewerb_Daten* w = Wettbewerb_Zeiger(ids[static_cast<std::size_t>(i)]);
      nur_basis = w && w->BASISLIGA;
    }
    if (nur_basis) {
      prozent += 50;
      runden += 1;
    }
  }
  // The fraction shortens to 8/10, so from the third round on the percentage loses a fifth: 75
  // after 3 rounds gives 75 * 16 / 20 = 60. The condition also keeps runden - 1 away from 0.
  if (runden > 2) prozent = prozent * (8 * runden - 8) / ((runden - 1) * 10);
  const float bester = std::max(f32(d, HS_POKAL_PROZENT), static_cast<float>(prozent));
  f32(d, HS_POKAL_PROZENT, bester);
  const auto v = static_cast<int32_t>(30.0f * bester / 100.0f);
  // The lower the league level, the less the cup weighs, the rest being given as full points. With
  // v = 15, level 80 gives (15 * 80 + 20 * 30) / 100 = 18 and level 20 gives (15 * 20 + 80 * 30) /
  // 100 = 27.
  const int32_t l = std::clamp(Wettbewerb_Liga_Stufe(team), 20, 80);
  return (v * l + (100 - l) * 30) / 100;
}

// The raw value may lie below 0 or above the maximum; Highscore_Get_Wert clamps it. An unchanged
// squad strength gives 12 of 25, and 50 more give 17. Unchanged wealth gives 1000000 / 100000 + 15
// = 25 of 30, and a gain of 500000 reaches the full 30.
int32_t wert_von(uint8_t* d, int team, int kategorie) {
  switch (kategorie) {
    case HIGHSCORE_MEISTERSCHAFT: return liga_wert(d, team);
    case HIGHSCORE_POKAL: return pokal_wert(d, team);
    case HIGHSCORE_MANNSCHAFT: return (staerke(team) - i32(d, HS_START_STAERKE)) / 10 + 12;
    case HIGHSCORE_FINANZEN:
      return static_cast<int32_t>((vermoegen(team) + 1000000.0f - f32(d, HS_START_VERMOEGEN)) / 100000.0f) + 15;
    case HIGHSCORE_WERBUNG: return static_cast<int32_t>(f32(d, HS_WERBUNG));
    case HIGHSCORE_VERTRAEGE: return static_cast<int32_t>(f32(d, HS_VERTRAEGE) + f32(d, HS_TRANSFERS));
    case HIGHSCORE_MOTIVATION: return static_cast<int32_t>(f32(d, HS_LAGER) + f32(d, HS_FEST) + f32(d, HS_PSYCHOLOGE));
    default: return 0;
  }
}

// ---- the offers ----

void angebot_berechnen(Highscore_Angebot_Zeile& z, int c) {
  const int32_t l = Wettbewerb_Liga_Stufe(c);
  const int32_t a = l - 20;
  const int32_t x = staerke(c) - Team_Wert(TEAM_STAERKE_GESAMT, c, 0, WERT_LESEN);
  const int32_t y = Team_Wert(TEAM_FINANZKRAFT, c, 0, WERT_LESEN);
  z.team = static_cast<int16_t>(c);
  z.punkte = 8 * a + Zufall(0, 200);
  int32_t m[3];
  // Medal kind 0 is asked for more as y rises, kind 1 more as it falls, kind 2 when x is negative.
  m[0] = Zufall(0, 2) + a / 40 + y / 20;
  m[1] = Zufall(0, 2) + a / 40 + (100 - y) / 20;
  m[2] = Zufall(0, 2) + a / 40 + (x < 0 ? -x / 50 : 0);
  // Scaled by the level and capped by it: at level 80 a 5 stays 5 with a cap of 7, at level 20 a 5
  // becomes 5 * 20 / 80 = 1, which is also the cap.
  for (int k = 0; k < 3; ++k) z.medaillen[k] = std::clamp(m[k] * l / 80, 0, std::min(l * 9 / 100, 9));
}

bool hat_zeile(int c) {
  for (const Highscore_Angebot_Zeile& z : angebote)
    if (z.team == c) return true;
  return false;
}

// Emptying a row wipes its `ordnung` too, and that entry belongs to a rank, not to the club in the
// row. Without sorting again the lookup by rank would go wrong.
void zeile_entfernen(int c) {
  for (Highscore_Angebot_Zeile& z : angebote)
    if (z.team == c) z = Highscore_Angebot_Zeile{};
  sortieren();
}

// `ligen` must have an entry for c, with a negative value for a club without league. Clubs that
// have a manager are not on offer.
bool kandidat(int c, const std::vector<int32_t>& ligen) {
  return Team_Ist_Normal(c, 0) && !Team_Hat_Manager(c) && ligen[static_cast<std::size_t>(c)] >= 0;
}

// Twenty draws empty at most twenty rows, fewer when a row is drawn twice or was free already. At
// most twenty new clubs then move in, tried in order of their number and subject to a draw.
void angebote_auffrischen() {
  for (int i = 0; i < 20; ++i) angebote[Zufall_Bereich(0, HIGHSCORE_ANGEBOTE - 1)] = Highscore_Angebot_Zeile{};
  const int anzahl = std::max(Team_Anzahl(), 0);
  // Starts at -1, no league, and is filled for all clubs in one call before the loop asks for
  // single ones.
  std::vector<int32_t> ligen(static_cast<std::size_t>(anzahl), -1);
  if (anzahl > 0) Wettbewerb_Von_Teams(ligen.data(), anzahl, true);
  int neu = 0;
  for (int c = 0; c < anzahl && neu < 20; ++c) {
    if (!kandidat(c, ligen) || hat_zeile(c) || Zufall(0, 10) != 0) continue;
    // Takes the first free row, marked by a negative club; with the table full the club is passed
    // over.
    for (Highscore_Angebot_Zeile& z : angebote)
      if (z.team < 0) {
        angebot_berechnen(z, c);
        ++neu;
        break;
      }
  }
  sortieren();
}

// ---- the mission ----

float mittleres_alter(int team) {
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
  if (n <= 0) return 0.0f;
  int32_t summe = 0;
  for (int i = 0; i < n; ++i) summe += Spieler_Wert(SP_ALTER, kader[i], 0, WERT_LESEN);
  return static_cast<float>(summe) / static_cast<float>(n);
}

// -1: the list names no competition; else whether the club won one of them.
int siege_liste(const uint8_t* d, int off, int team) {
  bool belegt = false;
  for (int i = 0; i < 5; ++i) {
    const int32_t id = i32(d, off + 4 * i);
    if (id == -1) continue;
    belegt = true;
    // One title is enough: the search stops at the count asked for, which
    // must not be 0.
    if (Statistik_Team_Erfolge(team, id, nullptr, nullptr, nullptr, nullptr, nullptr, 1) > 0) return 1;
  }
  return belegt ? 0 : -1;
}

// Being entered is not enough: the round query must return true or report at least one round.
bool international(int team) {
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = wettbewerb(i);
    if (!w || !Wettbewerb_Ist_International(w->Id)) continue;
    int32_t runden = 0;
    if (Team_In_Wettbewerb(w->Id, team) &&
        (Wettbewerb_Team_Runden_Erreicht(w->Id, team, &runden, nullptr, nullptr, false) || runden > 0))
      return true;
  }
  return false;
}

}  // namespace

// A club that already has a record keeps it, history included, and just begins a new season in it.
// The club's own offer goes, because it now has a manager.
bool Highscore_Team_Anlegen(int team) {
  if (!bereit() || team < 0 || team >= Team_Anzahl()) return false;
  uint8_t* d = daten(team);
  if (!d) {
    Liste_Element* e = Liste_Neues_Element(&liste, Liste_Letztes_Element(&liste), nullptr, HIGHSCORE_BYTES,
                                           static_cast<uint32_t>(team));
    if (!e) return false;
    d = static_cast<uint8_t*>(e->daten);
  }
  saisonstart(d, team);
  zeile_entfernen(team);
  return true;
}

// Moves the record to the new club's key, so history, medals, carried points and mission follow
// the manager. A record the new club already had is deleted first, so that the key stays unique.
bool Highscore_Team_Wechseln(int alt, int neu) {
  if (!bereit() || neu < 0 || neu >= Team_Anzahl()) return false;
  if (daten(neu)) {
    Debug_Printf("Highscorewechsel zu Team mit Highscoreliste\n");
    Highscore_Team_Loeschen(neu);
  }
  Liste_Element* e = alt >= 0 ? Liste_Suche_Element(&liste, static_cast<uint32_t>(alt)) : nullptr;
  if (!e) return false;
  // The data must be copied out before the element is deleted, since it is then put into a new
  // element under the other key.
  std::vector<uint8_t> kopie(static_cast<const uint8_t*>(e->daten),
                             static_cast<const uint8_t*>(e->daten) + HIGHSCORE_BYTES);
  Liste_Element_Loeschen(&liste, e);
  Liste_Element* n = Liste_Neues_Element(&liste, Liste_Letztes_Element(&liste), kopie.data(), HIGHSCORE_BYTES,
                                         static_cast<uint32_t>(neu));
  if (!n) return false;
  uint8_t* d = static_cast<uint8_t*>(n->daten);
  // League and cup start at half at the new club, and the baseline is taken afresh from that
  // club's strength and wealth.
  f32(d, HS_LIGA_PROZENT, 50.0f);
  f32(d, HS_POKAL_PROZENT, 50.0f);
  startwerte(d, neu);
  zeile_entfernen(neu);
  return true;
}

// A value of 100 is neutral. At 150 a contract, camp or advertising deal adds (50 * 2) / 100 = 1
// point and the other kinds add half a point; at 80 they cost 0.4 and 0.2. The sum is not limited
// here but when it is read.
bool Highscore_Punkte_Machen(int team, int art, int32_t wert) {
  if (!bereit()) return false;
  int off;
  float betrag;
  switch (art) {
    case HIGHSCORE_VERTRAG: off = HS_VERTRAEGE; break;
    case HIGHSCORE_TRANSFER: off = HS_TRANSFERS; break;
    case HIGHSCORE_TRAININGSLAGER: off = HS_LAGER; break;
    case HIGHSCORE_PSYCHOLOGE: off = HS_PSYCHOLOGE; break;
    case HIGHSCORE_VEREINSFEST: off = HS_FEST; break;
    case HIGHSCORE_WERBEVERTRAG: off = HS_WERBUNG; break;
    default: Debug_Printf("%s", "Highscore_Punkte_Machen 'art' ungültig\n"_w); return false;
  }
  if (art == HIGHSCORE_VERTRAG || art == HIGHSCORE_TRAININGSLAGER || art == HIGHSCORE_WERBEVERTRAG)
    betrag = static_cast<float>((wert - 100) * 2) / 100.0f;
  else
    betrag = static_cast<float>(wert - 100) / 100.0f;
  uint8_t* d = daten(team);
  if (!d) return false;
  f32(d, off, f32(d, off) + betrag);
  return true;
}

// Points are clamped to 0 and the maximum before the percentage is taken, which rounds down: 12 of
// 25 is 48. An unknown category and a club without record both give 0.
int32_t Highscore_Get_Wert(int team, int kategorie, bool prozent) {
  if (!bereit()) return 0;
  const int32_t max = maximum(kategorie);
  if (max == 0) {
    Debug_Printf("%s", "Highscore_Get_Wert 'art' ungültig\n"_w);
    return 0;
  }
  uint8_t* d = daten(team);
  if (!d) return 0;
  const int32_t wert = std::clamp(wert_von(d, team, kategorie), 0, max);
  return prozent ? wert * 100 / max : wert;
}

// The weakest category is left out of the result, both its points and its maximum. With 35, 15, 7,
// 12, 7, 25 and 5 points in the order of kReihe, the contracts are weakest at 7 of 15, 46 per
// cent, and the rest gives 99 * 100 / 179 = 55.
int32_t Highscore_Saisonwert(int team) {
  if (!bereit() || !daten(team)) return 0;
  static constexpr int kReihe[7] = {HIGHSCORE_MEISTERSCHAFT, HIGHSCORE_POKAL,      HIGHSCORE_VERTRAEGE,
                                    HIGHSCORE_MANNSCHAFT,    HIGHSCORE_MOTIVATION, HIGHSCORE_FINANZEN,
                                    HIGHSCORE_WERBUNG};
  int32_t werte[7], maxima[7];
  int schwaechste = -1;
  int32_t schwaechster_prozent = 100;
  for (int i = 0; i < 7; ++i) {
    werte[i] = Highscore_Get_Wert(team, kReihe[i], false);
    maxima[i] = maximum(kReihe[i]);
    const int32_t p = werte[i] * 100 / maxima[i];
    // On a tie the earlier category is dropped. If all stand at 100 none is, and the quotient is
    // 194 of 194.
    if (p < schwaechster_prozent) {
      schwaechster_prozent = p;
      schwaechste = i;
    }
  }
  int32_t summe = 0, max_summe = 0;
  for (int i = 0; i < 7; ++i) {
    if (i == schwaechste) continue;
    summe += werte[i];
    max_summe += maxima[i];
  }
  return std::max(summe * 100 / max_summe, 0);
}

// A season value of 60, 100 carried points and 3 medals give 60 + 80 + 60 = 200. The kinds of
// medal count alike here, but offers ask for them separately.
int32_t Highscore_Punktestand(int team) {
  if (!bereit()) return 0;
  const uint8_t* d = daten(team);
  if (!d) return 0;
  const int32_t medaillen_alle = medaillen(d, 0) + medaillen(d, 1) + medaillen(d, 2);
  return Highscore_Saisonwert(team) + i32(d, HS_UEBERTRAG) * 80 / 100 + 20 * medaillen_alle;
}

int Highscore_Medaillen_Zaehlen(int team, int art) {
  if (!bereit()) return 0;
  const uint8_t* d = daten(team);
  return d ? medaillen(d, art) : 0;
}

// A zero ends the history, which is why the monthly routine stores a score of 0 as 1. With a null
// `aus` the months are just counted; otherwise it needs room for HIGHSCORE_MONATE values.
int Highscore_Verlauf_Holen(int team, int32_t* aus) {
  if (!bereit()) return 0;
  const uint8_t* d = daten(team);
  if (!d) return 0;
  int n = 0;
  for (; n < HIGHSCORE_MONATE && i32(d, HS_VERLAUF + 4 * n) != 0; ++n)
    if (aus) aus[n] = i32(d, HS_VERLAUF + 4 * n);
  return n;
}

// The rank is turned into a row number through `ordnung`. An empty row, or a club number outside
// the present range, gives null.
const Highscore_Angebot_Zeile* Highscore_Angebot(int rang) {
  if (!bereit() || rang < 0 || rang >= HIGHSCORE_ANGEBOTE) return nullptr;
  const Highscore_Angebot_Zeile& z = angebote[angebote[rang].ordnung];
  if (z.team < 0 || z.team >= Team_Anzahl()) return nullptr;
  angebot_kopie = z;
  return &angebot_kopie;
}

bool Highscore_Angebot_Erfuellt(int team, int rang) {
  const Highscore_Angebot_Zeile* z = Highscore_Angebot(rang);
  if (!z || !daten(team)) return false;
  if (Highscore_Punktestand(team) < z->punkte) return false;
  for (int k = 0; k < 3; ++k)
    if (Highscore_Medaillen_Zaehlen(team, k) < z->medaillen[k]) return false;
  return true;
}

bool Highscore_Angebot_Annehmen(int team, int rang) {
  const Highscore_Angebot_Zeile* z = Highscore_Angebot(rang);
  if (!z) {
    Requester_Printf("%s", "Dieses Angebot können Sie momentan nicht annehmen."_w);
    return false;
  }
  // Taken out before the next check, which calls Highscore_Angebot again and rewrites the shared
  // copy behind z.
  const int neu = z->team;
  if (!Highscore_Angebot_Erfuellt(team, rang)) {
    Requester_Printf("%s", "Sie erfüllen leider momentan nicht die Anforderungen dieses Clubs."_w);
    return false;
  }
  Manager_Vereinswechsel(neu);
  // Success is read from the outcome: the new club has a manager and the old one has none.
  return Team_Hat_Manager(neu) && !Team_Hat_Manager(team);
}

bool Highscore_Aufgabe_Aktiv(int team) {
  if (!bereit()) return false;
  const uint8_t* d = daten(team);
  return d && d[HS_AUFGABE_AKTIV];
}

// Shows the mission once; `erzwingen` shows it again. A deadline by day takes precedence over one
// by season in the text, although the check honours both.
void Highscore_Aufgabe_Frist_Zeigen(int team, bool erzwingen) {
  if (!bereit()) return;
  uint8_t* d = daten(team);
  if (!d || !d[HS_AUFGABE_AKTIV] || (!erzwingen && d[HS_AUFGABE_GEZEIGT])) return;
  d[HS_AUFGABE_GEZEIGT] = 1;
  const char* text = reinterpret_cast<const char*>(d + HS_AUFGABE_TEXT);
  const int32_t tag = i32(d, HS_AUFGABE_TAG);
  const int32_t saison = i32(d, HS_AUFGABE_SAISON);
  if (tag != -1) {
    Team_Requester(1, team, "%s Sie haben Zeit bis zum %s", text, Kalender_Datum_Text_Zahlen(tag, false));
  } else if (saison != -1) {
    // Turns the season number into a year: first year 1998, first season 0 and a deadline in
    // season 3 give 2001/2002.
    const int32_t jahr = i32(d, HS_ERSTES_JAHR) + saison - i32(d, HS_ERSTE_SAISON);
    Team_Requester(1, team, "%s Sie haben Zeit bis zum Ende der Saison %d/%d", text, jahr, jahr + 1);
  } else {
    // A mission without a deadline is never checked: only its text is shown.
    Team_Requester(1, team, "%s", text);
  }
}

// Reads a saved list into a local one, so the records of the running game stay untouched. Just the
// first element is looked at.
const char* Highscore_Aufgabe_Info(Disk_Datei* datei) {
  Liste gelesen = {};
  Liste_Neu(&gelesen);
  const char* ergebnis = "Dieser Spielstand enthält keine Mission"_w;
  if (Liste_Laden(datei, &gelesen)) {
    Liste_Element* e = gelesen.naechstes;
    // The stored size includes the list header; an element of another size is not read with these
    // offsets.
    if (e && e->groesse == HIGHSCORE_BYTES + LISTE_KOPF_GROESSE) {
      const uint8_t* d = static_cast<const uint8_t*>(e->daten);
      if (d[HS_AUFGABE_AKTIV])
        ergebnis = Temp_Sprintf("%.*s", HIGHSCORE_TEXT_LAENGE - 1, reinterpret_cast<const char*>(d + HS_AUFGABE_TEXT));
    }
  }
  // Freed after the mission text has been formatted into a string of its own, so the result does
  // not point into the list.
  Liste_Alle_Loeschen(&gelesen);
  return ergebnis;
}

// Settles a due mission. A field of -1 means that goal was not set; unmet goals are gathered so
// the manager reads them all. Success returns true, while failure ends the program, so callers
// must not count on getting control back.
bool Highscore_Aufgabe_Pruefen(int team) {
  if (!bereit()) return false;
  uint8_t* d = daten(team);
  if (!d || !d[HS_AUFGABE_AKTIV]) return false;
  // -1 stands for "no deadline": such a mission never comes due.
  const int32_t saison = i32(d, HS_AUFGABE_SAISON);
  const int32_t tag = i32(d, HS_AUFGABE_TAG);
  // Either deadline is enough, and the day or season named in it already counts as due.
  const bool faellig = (saison != -1 && Kalender_Get_Saison() >= saison) || (tag != -1 && Kalender_Get_Tag() >= tag);
  if (!faellig) return false;
  std::string fehler;
  // Appends the text at once, so the temporary strings passed in need not outlive the call.
  auto melden = [&](const char* text) {
    if (!fehler.empty()) fehler += ", ";
    fehler += text;
  };
  const int32_t liga = i32(d, HS_AUFGABE_LIGA);
  if (liga != -1) {
    // The league level of a league itself: that of a club in it.
    std::vector<int32_t> teams(1000);
    const int n = Wettbewerb_Get_Teams(liga, teams.data());
    // A league without clubs asks for level 100. Otherwise any club of the league will do, and a
    // level above it meets the goal as well.
    const int32_t soll = n > 0 ? Wettbewerb_Liga_Stufe(teams[0]) : 100;
    if (Wettbewerb_Liga_Stufe(team) < soll) {
      const char* name = Wettbewerb_Get_Name(liga, false);
      melden(Temp_Sprintf("Ihr Team spielt nicht in der %s", name ? name : ""));
    }
  }
  if (i32(d, HS_AUFGABE_INTERNATIONAL) != -1 && !international(team))
    melden("Ihr Team spielt nicht in einem internationalen Wettbewerb.");
  const int32_t geld = i32(d, HS_AUFGABE_VERMOEGEN);
  if (geld != -1 && vermoegen(team) < static_cast<float>(geld))
    melden(Temp_Sprintf("Sie haben die Vermögensgrenze von %s unterschritten."_w,
                        Geld_String(static_cast<Betrag>(geld), team, -1, 0)));
  const int32_t min_staerke = i32(d, HS_AUFGABE_STAERKE);
  if (min_staerke != -1 && staerke(team) < min_staerke)
    melden(Temp_Sprintf("Sie haben die Teamstaerke von %d nicht erreicht", min_staerke));
  const int32_t alter = i32(d, HS_AUFGABE_ALTER);
  if (alter != -1 && mittleres_alter(team) > static_cast<float>(alter))
    melden(Temp_Sprintf("Sie haben das Durchschnittsalter Ihrer Spieler nicht auf unter %d Jahre gesenkt", alter));
  const int erste = siege_liste(d, HS_AUFGABE_SIEGE_1, team);
  // The second list counts when the first names no competition. If neither names one, no title is
  // asked for.
  const bool siege_fehlen = erste == 0 || (erste == -1 && siege_liste(d, HS_AUFGABE_SIEGE_2, team) == 0);
  if (siege_fehlen) melden("Sie haben nicht alle geforderten Wettbewerbe gewonnen.");

  const bool erfuellt = fehler.empty();
  // The mission is closed before its outcome is announced, so it is settled once, and the shown
  // flag is cleared for a following mission.
  d[HS_AUFGABE_AKTIV] = 0;
  d[HS_AUFGABE_ERGEBNIS] = erfuellt ? 1 : 0;
  d[HS_AUFGABE_GEZEIGT] = 0;
  if (!erfuellt) {
    // The sentence goes on with ". Somit": a reason that ends in its own
    // full stop would read "gewonnen.. Somit".
    if (fehler.back() == '.') fehler.pop_back();
    const char* text = Temp_Sprintf(
        "Leider konnten Sie Ihre Aufgabe nicht lösen. %s. Somit wird das Spiel hier beendet."_w, fehler.c_str());
    // The manager learns why his game ends even where the scene is not shown.
    if (!Animation_Abspielen(team, 5, "%s", text)) Requester_Printf("%s", text);
    // The game is over, not broken: the end is an ordinary one.
    Programm_Ende("%s", "");
    return false;
  }
  // Counted after the failure branch has left, so these are fulfilled missions. The score
  // announced next is the season value from 0 to 100, without carried points or medals.
  i32(d, HS_AUFGABEN_ERFUELLT, i32(d, HS_AUFGABEN_ERFUELLT) + 1);
  const int32_t wert = Highscore_Saisonwert(team);
  Animation_Abspielen(team, 4, "Sie haben Ihre Aufgabe erfüllt. Ihr Punktestand liegt bei %d Punkten."_w, wert);
  News_Schreiben(-1, team, -1, 4, nullptr, "Sie haben Ihre Aufgabe erfüllt. Ihr Punktestand liegt bei %d Punkten."_w,
                 wert);
  return true;
}

// Appends this month's score to each record's history, oldest first.
void Highscore_Jeden_Monat() {
  if (!bereit()) return;
  for (Liste_Element* e = liste.naechstes; e; e = e->naechstes) {
    uint8_t* d = static_cast<uint8_t*>(e->daten);
    int32_t s = Highscore_Punktestand(static_cast<int>(e->schluessel));
    if (s == 0) s = 1;
    int n = Highscore_Verlauf_Holen(static_cast<int>(e->schluessel), nullptr);
    // A full history loses its oldest month and moves up by one place, so that n again points at a
    // free last slot.
    if (n >= HIGHSCORE_MONATE) {
      std::memmove(d + HS_VERLAUF, d + HS_VERLAUF + 4, (HIGHSCORE_MONATE - 1) * 4);
      n = HIGHSCORE_MONATE - 1;
    }
    i32(d, HS_VERLAUF + 4 * n, s);
  }
  if (Zufall_Bereich(0, 2) == 0) angebote_auffrischen();
}

// Closes the season that ended. The carry, the medals and the mission check all read this season's
// values, so saisonstart must come last.
void Highscore_Jedes_Jahr() {
  if (!bereit()) return;
  angebote_auffrischen();
  static constexpr int kKategorien[7] = {HIGHSCORE_MANNSCHAFT, HIGHSCORE_MOTIVATION, HIGHSCORE_VERTRAEGE,
                                         HIGHSCORE_FINANZEN,   HIGHSCORE_WERBUNG,    HIGHSCORE_MEISTERSCHAFT,
                                         HIGHSCORE_POKAL};
  // The medal kind for each category at the same index of kKategorien: 0 for league and cup, 1 for
  // finances and advertising, 2 for squad, motivation and contracts.
  static constexpr int kArten[7] = {2, 2, 2, 1, 1, 0, 0};
  std::vector<int> teams;
  // The keys are gathered first, so the work on the records does not depend on the list links; a
  // record that has gone by then is skipped.
  for (Liste_Element* e = liste.naechstes; e; e = e->naechstes) teams.push_back(static_cast<int>(e->schluessel));
  for (int team : teams) {
    uint8_t* d = daten(team);
    if (!d) continue;
    // Older seasons fade by a fifth a year: 70 now with 100 carried gives 70 + 80 = 150.
    // Punktestand applies the same factor to the result when it is read.
    i32(d, HS_UEBERTRAG, Highscore_Saisonwert(team) + i32(d, HS_UEBERTRAG) * 80 / 100);
    bool vergeben[3] = {};
    for (int i = 0; i < 7; ++i) {
      const int art = kArten[i];
      // At most one medal of a kind a year: 95 per cent in the league and 92 in the cup earn one
      // between them. Of 25 points 23 are needed, as 22 make 88 per cent.
      if (vergeben[art] || Highscore_Get_Wert(team, kKategorien[i], true) < 90) continue;
      vergeben[art] = true;
      Highscore_Historie_Eintrag m;
      m.wettbewerb = HIGHSCORE_MEDAILLE;
      // The calendar already stands in the new season, so the medal is dated one year and one
      // season back.
      m.jahr = saison_jahr() - 1;
      m.saison = static_cast<int16_t>(Kalender_Get_Saison() - 1);
      m.runde = static_cast<uint8_t>(art);
      m.wert = team + 1;  // the club it was won with
      m.benutzt = 1;
      eintrag_anhaengen(d, m);
    }
    Highscore_Aufgabe_Pruefen(team);
    saisonstart(d, team);
  }
}

// Builds the offers from nothing, filling rows from 0 up. Clubs are tried by number, so those
// after the last filled row get no draw.
void Highscore_Saisonstart_Init() {
  if (!bereit()) return;
  for (Highscore_Angebot_Zeile& z : angebote) z = Highscore_Angebot_Zeile{};
  const int anzahl = std::max(Team_Anzahl(), 0);
  std::vector<int32_t> ligen(static_cast<std::size_t>(anzahl), -1);
  if (anzahl > 0) Wettbewerb_Von_Teams(ligen.data(), anzahl, true);
  int n = 0;
  for (int c = 0; c < anzahl && n < HIGHSCORE_ANGEBOTE; ++c)
    if (kandidat(c, ligen) && Zufall(0, 2) == 0) angebot_berechnen(angebote[n++], c);
  sortieren();
}

// ---- the in-match rating ----

void Highscore_Spiel_Bonus_Start(int team, int32_t heim, int32_t gast, int32_t tore_heim, int32_t tore_gast,
                                 bool heimrecht, int32_t spieltag, int32_t x) {
  if (!bereit()) return;
  uint8_t* d = daten(team);
  if (!d) return;
  // The venue's share: 100 at home, 0 away, 50 where there is no home advantage.
  static constexpr int32_t kT[3] = {100, 0, 50};
  static constexpr int32_t kZeilen[10][6] = {
      {0, 5, 2, 1, 0, 3}, {0, 5, 2, 1, 0, 3}, {0, 1, 0, 1, 0, 6}, {0, 2, 0, 1, 0, 6},  {0, 3, 0, 1, 0, 6},
      {0, 2, 1, 1, 0, 2}, {0, 5, 2, 1, 0, 4}, {0, 2, 2, 1, 0, 8}, {0, 10, 8, 2, 0, 9}, {0, 5, 3, 1, 0, 2},
  };
  const bool auswaerts = team == gast && team != heim;
  const int k = !heimrecht ? 2 : auswaerts ? 1 : 0;
  int32_t r = Team_Wert(TEAM_MORAL, team, 0, WERT_LESEN);
  const int32_t diff = auswaerts ? tore_gast - tore_heim : tore_heim - tore_gast;
  // The score from the club's own side: level is 50, one goal ahead with a draw of 18 is 68, and
  // three ahead is capped at 100.
  const int32_t d2 = std::clamp(diff * Zufall(15, 20) + 50, 0, 100);
  // Morale 70, at home, level, spieltag 50: h = (3000 + 1500 + 2000) / 100 = 65, and the rating
  // starts at (65 * 40 + 70 * 60) / 100 = 68.
  const int32_t h = (kT[k] * 30 + spieltag * 30 + d2 * 40) / 100;
  r = (h * 40 + r * 60) / 100;
  // The last term pulls toward the middle, from +10 at rating 0 to -10 at rating 100. An old
  // target of 50, a draw of 50 and r = 68 give 50 + 6 - 10 = 46.
  const int32_t g = std::clamp((i32(d, HS_ZIEL) * 70 + Zufall(0, 100) * 30) / 100 + (100 - r) / 5 - 10, 0, 100);
  i32(d, HS_BEWERTUNG, std::clamp(r, 0, 100));
  i32(d, HS_ZIEL, g);
  i32(d, HS_TAKT, Zufall(2, 6));
  // Click counts and bonuses start at zero for the match, while the weights are carried on from
  // the last one and adjusted below.
  std::memset(d + HS_KLICKS, 0, 10);
  std::memset(d + HS_BONI, 0, 10);
  const int gold = medaillen(d, 0), mannschaft = medaillen(d, 2);
  for (int i = 0; i < 10; ++i) {
    const int32_t* z = kZeilen[i];
    int32_t w = static_cast<int8_t>(d[HS_GEWICHTE + i]);
    // The row holds the draw's two limits, the threshold, the deduction, and the lowest and
    // highest weight. Row 8 loses 2 when its draw exceeds 8.
    if (Zufall(z[0], z[1]) > z[2]) w -= z[3];
    int32_t extra = 0;
    if ((i == 6 || i == 7) && Zufall(1, 5) < gold) extra = 2;
    if ((i == 2 || i == 3) && Zufall(1, 5) < mannschaft) extra = 2;
    // Medals lower the upper limit by up to 2; the inner max keeps it from falling below the lower
    // one, which std::clamp requires.
    w = std::clamp(w, z[4], std::max(z[4], z[5] - extra));
    d[HS_GEWICHTE + i] = static_cast<uint8_t>(std::clamp(w, 0, 20));
  }
  // The bonuses are signed values kept in unsigned bytes, so they are read back as int8_t and
  // limited to that range, or they would wrap round.
  auto bonus = [&](int i, int32_t b) {
    d[HS_BONI + i] = static_cast<uint8_t>(std::clamp(static_cast<int8_t>(d[HS_BONI + i]) + b, -128, 127));
  };
  if (spieltag < 60) bonus(2, (60 - spieltag) / 10);
  if (x > 50) bonus(5, Zufall(2, 3));
  // Stays 0 for the home side, so the three lines below concern the away club: three goals behind
  // adds 6 to entries 4 and 8, two ahead adds 4 to entry 7.
  const int32_t e = auswaerts ? tore_gast - tore_heim : 0;
  if (e < 0) bonus(4, -2 * e);
  if (e > 1) bonus(7, 2 * e);
  if (e < -1) bonus(8, -2 * e);
}

// One step of the rating during the match. `klicks` holds ten running counts, compared with those
// last seen. Clicks move the target, and the rating follows it slowly; without record or counts
// the answer is a neutral 50.
int32_t Highscore_Spiel_Bonus_Schritt(int team, const uint8_t* klicks) {
  if (!bereit()) return 50;
  uint8_t* d = daten(team);
  if (!d || !klicks) return 50;
  static constexpr int32_t kB[10] = {100, 80, 60, 40, 20, 0, 0, -10, -20, -50};
  const int32_t r0 = i32(d, HS_BEWERTUNG);
  int32_t g = i32(d, HS_ZIEL);
  int32_t takt = i32(d, HS_TAKT) - 1;
  // When the countdown runs out the target is drawn anew, so the rating keeps moving without any
  // clicks.
  if (takt <= 0) {
    g = std::clamp((g * 60 + Zufall(0, 100) * 40) / 100 + (100 - r0) / 5 - 10, 0, 100);
    takt = Zufall(2, 5);
  }
  auto bonus = [&](int i, int32_t b) {
    d[HS_BONI + i] = static_cast<uint8_t>(std::clamp(static_cast<int8_t>(d[HS_BONI + i]) + b, -128, 127));
  };
  for (int i = 0; i < 10; ++i) {
    // Just a changed count acts, and once per step, however far it has moved.
    if (klicks[i] == d[HS_KLICKS + i]) continue;
    d[HS_KLICKS + i] = klicks[i];
    // A click makes related entries less effective, since a higher sum s reads a lower value from
    // kB. The loop runs upward, so entries raised further on feel it in this step, entries already
    // passed at their next change.
    if (i == 2) bonus(4, 1), bonus(5, 3);
    if (i == 3) bonus(4, 1), bonus(5, 2);
    if (i == 4) bonus(3, 1), bonus(2, 2);
    if (i == 5) bonus(3, 1), bonus(2, 3), bonus(6, 2);
    // Kept within 1 to 10 because it indexes kB. Weight 2, third click and bonus 1 give 6, which
    // reads 0; an unused entry with weight 0 gives 1 on its first click and reads 100.
    const int32_t s = std::clamp(d[HS_GEWICHTE + i] + d[HS_KLICKS + i] + static_cast<int8_t>(d[HS_BONI + i]), 1, 10);
    const int32_t b = kB[s - 1];
    if (Zufall(0, 4) != 0) {
      // Half the effect goes onto the target: g = 50, a draw of 50, rating 50 and b = 100 give 50
      // + 10 - 10 + 50 = 100. The new countdown lets it act for a while.
      g = std::clamp((g * 80 + Zufall(0, 100) * 20) / 100 + (100 - r0) / 5 - 10 + b / 2, 0, 100);
      takt = Zufall(2, 8);
    }
  }
  int32_t r = (r0 * 90 + g * 10) / 100;
  // The extra step keeps integer rounding from stalling the rating: from 50 toward 55 the mean is
  // (4500 + 550) / 100 = 50, and this makes it 51.
  if (r < g) ++r;
  if (r > g) --r;
  r = std::clamp(r, 0, 100);
  i32(d, HS_BEWERTUNG, r);
  i32(d, HS_ZIEL, g);
  i32(d, HS_TAKT, takt);
  return r;
}

// Gives 50, the same neutral value as a step without record, when there is nothing to read.
int32_t Highscore_Bewertung(int team) {
  const uint8_t* d = initialisiert ? daten(team) : nullptr;
  return d ? i32(d, HS_BEWERTUNG) : 50;
}

void Highscore_Bewertung_Setzen(int team, int32_t wert) {
  uint8_t* d = initialisiert ? daten(team) : nullptr;
  if (d) i32(d, HS_BEWERTUNG, std::clamp(wert, 0, 100));
}

// ---- the cheat ----

void Highscore_Mogel_Aktion() {
  uint8_t block[252];
  // With all bytes set, the 32-bit fields not written below read as -1, which the mission check
  // takes for no goal and no deadline.
  std::memset(block, 0xFF, sizeof block);
  // The text field holds at most 151 letters and its ending zero.
  char* text = reinterpret_cast<char*>(block + 100);
  std::snprintf(text, HIGHSCORE_TEXT_LAENGE, "DUMMY Text");
  Key_Input_String(Font_Get(0), text, HIGHSCORE_TEXT_LAENGE, HIGHSCORE_TEXT_LAENGE - 1, 0, 100, 220, 440, 24, 4, 4,
                   nullptr, 0, 0, nullptr);
  text[HIGHSCORE_TEXT_LAENGE - 1] = 0;
  const int team = Aktuelles_Team;
  if (team >= 0 && team < Team_Anzahl()) {
    // Brings the balance to exactly 1000000 by booking the difference: 400000 receives 600000, and
    // 1500000 pays 500000.
    const int32_t b = Bank_Kontostand(team, false, -1);
    if (b != BANK_AUS) {
      if (b < 1000000)
        Bank_Buchen(-1, team, static_cast<Betrag>(1000000 - b), BUCHUNG_OHNE, 1, -1);
      else if (b > 1000000)
        Bank_Buchen(team, -1, static_cast<Betrag>(b - 1000000), BUCHUNG_OHNE, 1, -1);
    }
    int32_t kader[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
    for (int i = 0; i < n; ++i) {
      const int32_t gehalt = Teamspieler_Wert(TEAMSP_GEHALT, team, kader[i], 0, WERT_LESEN);
      Teamspieler_Wert(TEAMSP_GEHALT, team, kader[i], gehalt, WERT_SCHREIBEN);
    }
  }
  block[0] = 1;
  block[1] = 0;
  block[2] = 0;
  block[3] = static_cast<uint8_t>(Kalender_Get_Tag() & 0xFF);
  if (!initialisiert) return;
  // The same block goes over the mission part of all records, not just the current club's, and
  // replaces missions still running.
  for (Liste_Element* e = liste.naechstes; e; e = e->naechstes)
    std::memcpy(static_cast<uint8_t*>(e->daten) + HS_AUFGABE_AKTIV, block, sizeof block);
}
