#include "season/wettbewerb_saison.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "records/news.h"
#include "graphics/fortschritt.h"
#include "host/cp1252.h"
#include "records/spieler.h"
#include "records/team.h"
#include "model/team_saison.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/array.h"
#include "platform/debug.h"
#include "platform/requester.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_ergebnis.h"
#include "records/wettbewerb_spielplan.h"

namespace {

// The longest chain of stages or groups a walk follows: a damaged file cannot make it loop.
constexpr int kKette = MAX_WETTBEWERBE;
constexpr int kMaxFehlversuche = 1000;
constexpr const char* kPlanungsTitel = "Spielpläne werden erstellt."_w;
constexpr int32_t kFrageRegel = 8;  // the kind of question a rule vote is

int quelle = -1;  // the competition a qualification run hands out places of

bool benutzt(const Wettbewerb_Daten* w) { return w && w->Name[0] != 0; }

int index_von(const Wettbewerb_Daten* w) { return Wettbewerb_Index_Von_Zeiger(w); }

Wettbewerb_Daten* erste_gruppe(Wettbewerb_Daten* w) {
  for (int n = 0; n < kKette && w; ++n) {
    Wettbewerb_Daten* vor = Wettbewerb_Vorige_Gruppe(w);
    if (!vor) break;
    w = vor;
  }
  return w;
}

// The first group of the competition's first stage.
Wettbewerb_Daten* erste_runde(Wettbewerb_Daten* w) {
  w = erste_gruppe(w);
  for (int n = 0; n < kKette && w; ++n) {
    Wettbewerb_Daten* vor = Wettbewerb_Vorige_Runde(w);
    if (!vor) break;
    w = erste_gruppe(vor);
  }
  return w;
}

// The first group of the next stage.
Wettbewerb_Daten* naechste_stufe(Wettbewerb_Daten* w) { return erste_gruppe(Wettbewerb_Naechste_Runde(w)); }

// Calls f for every group of the stage that starts with `erste`.
template <typename F>
void gruppen(Wettbewerb_Daten* erste, F f) {
  Wettbewerb_Daten* g = erste;
  for (int n = 0; n < kKette && g; ++n, g = Wettbewerb_Naechste_Gruppe(g)) f(*g);
}

int stufen_haupt(Wettbewerb_Daten* w) { return index_von(erste_runde(w)); }

int listen_platz(const Wettbewerb_Daten& w) { return std::clamp(w.TEAMS, 0, MAX_TEAMS_PRO_WETTBEWERB); }

bool liste_b_voll(const Wettbewerb_Daten& w) { return w.Teams_Gemeldet >= listen_platz(w); }

void melden(Wettbewerb_Daten& w, int team, int herkunft) {
  if (w.Teams_Gemeldet < 0) w.Teams_Gemeldet = 0;
  if (w.Teams_Gemeldet >= MAX_TEAMS_PRO_WETTBEWERB) return;
  w.Liste_B[w.Teams_Gemeldet] = static_cast<uint16_t>(team);
  w.Herkunft[w.Teams_Gemeldet] = herkunft;
  ++w.Teams_Gemeldet;
  Wettbewerb_Team_Zuordnen(team);
}

// Week of the season that today belongs to; the season's first day is week 0.
int32_t saisonwoche() { return (Kalender_Get_Tag() - Kalender_Get_Saisonstart() + 6) / 7; }

int32_t land_von(int team) { return team < Team_Anzahl() ? Team_Wert(TEAM_NATION, team, 0, WERT_LESEN) : -1; }

// ---- teams of a start ----

// The stage's groups take in turn the clubs of the countries that send clubs to
// the competition: those not yet in a competition of its kind, each passed
// over with an even chance so that not always the same clubs come.
void quali_laender_eintragen(Wettbewerb_Daten& r, Wettbewerb_Daten* stufe) {
  const int r_index = index_von(&r);
  gruppen(stufe, [&](Wettbewerb_Daten& eintrag) {
    for (int e = 0; e < std::min(eintrag.Anz_Quali_Land, WETTBEWERB_MAX_QUALI_LAND); ++e) {
      const int land = eintrag.Quali_Land[e].land;
      int offen = eintrag.Quali_Land[e].plaetze;
      gruppen(stufe, [&](Wettbewerb_Daten& g) {
        for (int i = 0; i < std::min(g.Teams_Gemeldet, MAX_TEAMS_PRO_WETTBEWERB); ++i)
          if (land_von(g.Liste_B[i]) == land) --offen;
      });
      const int anzahl = Team_Land_Teams(land, nullptr);
      if (offen <= 0 || anzahl <= 0) continue;
      std::vector<int32_t> teams(static_cast<std::size_t>(anzahl)), staerke(teams.size());
      Team_Land_Teams(land, teams.data());
      // The strongest clubs come first in the cycle.
      for (int i = 0; i < anzahl; ++i) staerke[i] = Team_Wert(TEAM_STAERKE_GESAMT, teams[i], 0, WERT_LESEN);
      Quicksort_Int(teams.data(), staerke.data(), anzahl, 1);
      Wettbewerb_Daten* naechste = stufe;
      int k = 0;
      for (int fehl = 0; offen > 0 && fehl < kMaxFehlversuche; k = (k + 1) % anzahl) {
        const int team = teams[k];
        if (Zufall(0, 1) == 1 || Wettbewerb_Team_In_Listen(r_index, team, true, -1)) {
          ++fehl;
          continue;
        }
        // The next group in turn that has room.
        Wettbewerb_Daten* ziel = nullptr;
        for (int n = 0; n < kKette && !ziel; ++n) {
          if (!naechste) naechste = stufe;
          if (!liste_b_voll(*naechste)) ziel = naechste;
          naechste = Wettbewerb_Naechste_Gruppe(naechste);
        }
        if (!ziel) return;
        melden(*ziel, team, -1);
        --offen;
        fehl = 0;
      }
    }
  });
}

// Whether a club stands in a competition of the kind of the record at
// `index`: as the membership test asks (a record still collecting its entrants
// by its entrants), or among the participants of a record of the kind that has
// started this season. A finished stage collects the entrants its places send
// on, and its participants, those it knocked out among them, have played in
// the kind this season.
bool steht_in_art(int index, int team) {
  if (Wettbewerb_Team_In_Listen(index, team, true, -1)) return true;
  const Wettbewerb_Daten* r = Wettbewerb_Record(index);
  for (int i = 0; r && i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (benutzt(w) && w->Art == r->Art && w->Gestartet && Wettbewerb_Team_In_Listen(i, team, false, 0)) return true;
  }
  return false;
}

// Empty places are filled with clubs drawn from the number ranges of the file
// that play in no competition of the kind yet: none that a stage of it has
// knocked out comes back; an international competition first tries clubs
// without a league.
void auffuellen(Wettbewerb_Daten& r) {
  const int r_index = index_von(&r);
  const bool international = Wettbewerb_Ist_International(r.Id);
  const int team_anzahl = Team_Anzahl();
  for (int e = 0; e < std::min(r.Anz_Auffuellen, WETTBEWERB_MAX_AUFFUELLEN) && team_anzahl > 0; ++e) {
    const Wettbewerb_Auffuellen& a = r.Auffuellen[e];
    const int von = std::min<int>(a.von_team, a.bis_team);
    const int bis = std::min<int>(std::max<int>(a.von_team, a.bis_team), team_anzahl - 1);
    if (von > bis) continue;
    int eingetragen = 0, versuche = 0;
    for (int fehl = 0; eingetragen < a.anzahl && fehl < kMaxFehlversuche && !liste_b_voll(r); ++fehl) {
      const int team = Zufall_Bereich(von, bis);
      ++versuche;
      if (!Team_Ist_Normal(team, TEAM_FILTER_OHNE_LIGA) || steht_in_art(r_index, team)) continue;
      if (international && versuche <= 200 && Wettbewerb_Von_Team(team, true) != -1) continue;
      melden(r, team, -1);
      ++eingetragen;
      fehl = -1;
    }
  }
}

// ---- the association's rules ----

struct Regel_Vorschlag {
  int32_t saison;
  const char* text;
};

// clang-format off
const Regel_Vorschlag kVorschlaege[WETTBEWERB_REGEL_VORSCHLAEGE] = {
    {15, "Die Best-Of-2-Regel. Die Punkte in der Ligatabelle werden nur noch nach einem Hin- und Rückspiel "
         "vergeben."_w},
    {23, "Die Best-Of-2-Regel soll wieder abgeschafft werden."},
    {3, "Die Rückspiele sollen nicht in der Rückrunde, sondern unmittelbar nach den Hinspielen stattfinden."_w},
    {8, "Die Rückspiele sollen wieder in der Rückrunde stattfinden."_w},
    {10, "Die Entscheidung in Ligaspielen soll erst nach Verlängerung gefallen sein."_w},
    {14, "Die Verlängerung in Ligaspielen soll wieder abgeschafft werden."_w},
    {16, "Die Ligaspiele sollen durch Elfmeterschiessen entschieden werden."},
    {20, "Die Elfmeterschiessen in Ligaspielen sollen wieder abgeschafft werden."},
    {35, "Die Spieldauer soll wieder auf 45 Minuten je Halbzeit reduziert werden."},
    {25, "Die Spieldauer soll pro Halbzeit nun 50 Minuten betragen."},
    {29, "Die Spieldauer soll pro Halbzeit nun 55 Minuten betragen"},
    {12, "Für einen Sieg soll es nur noch zwei Punkte geben."_w},
    {18, "Für einen Sieg soll wieder die Drei-Punkte-Regel eingeführt werden."_w},
};
// clang-format on

// A new number of match days or legs needs a new match list.
void spielliste_erneuern(Wettbewerb_Daten& w) {
  if (w.Spiele_Nummer == -1) return;
  Spiele_Wettbewerb_Loeschen(w.Spiele_Nummer);
  w.Spiele_Nummer = Spiele_Wettbewerb_Anlegen(true, w.TEAMS, w.SPIELTAGE, w.BEST_OF_X, w.Id, -1);
}

void regel_setzen(uint8_t& feld, uint8_t bit, int modus) {
  if (modus == WERT_BITS_SETZEN)
    feld = static_cast<uint8_t>(feld | bit);
  else if (modus == WERT_BITS_LOESCHEN)
    feld = static_cast<uint8_t>(feld & ~bit);
  else if (modus == WERT_UMSCHALTEN)
    feld = static_cast<uint8_t>(feld ^ bit);
}

// Rules 1-3 are bytes that hold 0 or 1, rules 4 and 5 bits of the rule flags.
void regel_aendern(Wettbewerb_Daten& w, int regel, int modus) {
  switch (regel) {
    case 1: regel_setzen(w.Regel_1, 1, modus); break;
    case 2: regel_setzen(w.Regel_2, 1, modus); break;
    case 3: regel_setzen(w.Regel_3, 1, modus); break;
    case 4: regel_setzen(w.Regel_Bits, 1, modus); break;
    case 5: regel_setzen(w.Regel_Bits, 2, modus); break;
    default: break;
  }
}

int haupt_von(const Wettbewerb_Daten& w, int index) { return w.Haupt >= 0 ? w.Haupt : index; }

// ---- the season's planning ----

// The planning groups of this planning: one that all leagues share, one per
// other kind of competition.
struct Planung {
  int32_t liga_gruppe = -1;
  int32_t art_gruppe[MAX_WETTBEWERBE];
  bool erledigt[MAX_WETTBEWERBE] = {};

  Planung() { std::fill(std::begin(art_gruppe), std::end(art_gruppe), -1); }

  int32_t gruppe(const Wettbewerb_Daten& w) {
    int32_t* g = nullptr;
    if (w.BASISLIGA)
      g = &liga_gruppe;
    else if (w.Art >= 0 && w.Art < MAX_WETTBEWERBE)
      g = &art_gruppe[w.Art];
    if (!g) return Kalender_Neue_Planungsgruppe();
    if (*g == -1) *g = Kalender_Neue_Planungsgruppe();
    return *g;
  }
};

enum class Ergebnis { Eingetragen, Ausgelassen, Keine_Termine };

// The last season day on which a slot plays, -1 when none.
int32_t letzter_spieltag(int32_t slot) {
  for (int32_t st = KALENDER_SAISONTAGE - 1; st >= 0; --st)
    if (Kalender_Slot_Spielt(st, slot)) return st;
  return -1;
}

// The dates a stage takes: its match days times their legs, no more than a
// season has days.
int32_t spieltage_gesamt(const Wettbewerb_Daten& w) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t(w.SPIELTAGE) * w.BEST_OF_X, 0, KALENDER_SAISONTAGE + 1));
}

// One stage (`stufe`, its first group) into the calendar. A first stage
// without teams yet starts here when it has no qualification week, and plays
// its first match day's draw.
Ergebnis stufe_planen(Planung& p, Wettbewerb_Daten& stufe) {
  const int index = index_von(&stufe);
  if (index < 0 || p.erledigt[index]) return Ergebnis::Ausgelassen;
  p.erledigt[index] = true;
  if (!Wettbewerb_Findet_Statt(&stufe, Kalender_Get_Saison())) return Ergebnis::Ausgelassen;
  Wettbewerb_Daten* vorige = erste_gruppe(Wettbewerb_Vorige_Runde(&stufe));
  if (!vorige) {
    bool gestartet = true;
    gruppen(&stufe, [&](Wettbewerb_Daten& g) {
      if (!g.Gestartet && !Wettbewerb_Starten(&g, false) && &g == &stufe) gestartet = false;
    });
    if (!gestartet) return Ergebnis::Ausgelassen;
    gruppen(&stufe, [](Wettbewerb_Daten& g) {
      if (g.Gestartet) Wettbewerb_Spieltag_Vorbereiten(&g);
    });
  }
  const int32_t anzahl = spieltage_gesamt(stufe);
  if (anzahl <= 0) return Ergebnis::Eingetragen;
  // The later stages that share its weeks keep their share of the dates.
  int32_t spaeter = 0;
  Wettbewerb_Daten* s = naechste_stufe(&stufe);
  for (int n = 0; n < kKette && s; ++n, s = naechste_stufe(s))
    if (s->STARTWOCHE <= stufe.ENDWOCHE) spaeter += spieltage_gesamt(*s);
  // A stage plays after the one before it.
  int32_t erste_woche = stufe.STARTWOCHE;
  if (vorige && vorige->Termin != -1) erste_woche = std::max(erste_woche, letzter_spieltag(vorige->Termin) / 7 + 1);
  Debug_Printf("WETTBEWERB '%s' wird eingetragen\n", stufe.Name);
  const int32_t gruppe = Kalender_Spieltage_Planen(anzahl, vorige ? vorige->Termin : -1, spaeter, stufe.WOCHENTAG,
                                                   stufe.QUOTE_WOCHENTAG, erste_woche, stufe.ENDWOCHE, index,
                                                   stufe.SPIELFREI_START, stufe.SPIELFREI_ENDE, p.gruppe(stufe),
                                                   stufe.MEHRMALS_PRO_JAHR, stufe.RUECKSPIEL_NACH_ZWEI_WOCHEN);
  if (gruppe == -1) return Ergebnis::Keine_Termine;
  gruppen(&stufe, [&](Wettbewerb_Daten& g) {
    g.Termin = index;
    g.Spieltage_Gesamt = stufe.Spieltage_Gesamt;
    g.Spieltage_Davor = stufe.Spieltage_Davor;
  });
  return Ergebnis::Eingetragen;
}

// The stages of a competition from the first one up to the one of `w`, in order.
template <typename F>
bool stufen_bis(Wettbewerb_Daten* w, F f) {
  Wettbewerb_Daten* ziel = erste_gruppe(w);
  Wettbewerb_Daten* s = erste_runde(w);
  for (int n = 0; n < kKette && s; ++n, s = naechste_stufe(s)) {
    if (!f(*s)) return false;
    if (s == ziel) break;
  }
  return true;
}

// A competition that finds no dates: every stage and group is stopped and leaves the calendar.
void anhalten(Wettbewerb_Daten& w) {
  const int haupt = stufen_haupt(&w);
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten* r = Wettbewerb_Record(i);
    if (!benutzt(r) || stufen_haupt(r) != haupt) continue;
    r->ALLE_X_JAHRE = -1;
    r->Gestartet = 0;
    if (r->Termin != -1) Kalender_Spieltage_Loeschen(r->Id);
    r->Termin = -1;
  }
}

// A new season's state of a record: not started, at its first match day,
// without dates, its place in the competition's stages.
void saisonstart(Wettbewerb_Daten& w, int index) {
  w.Gestartet = 0;
  w.Ausrichter_Aktuell = w.AUSRICHTER;
  if (w.Spiele_Nummer != -1) {
    Wettbewerb_Spielplan_Bauen(&w);
    Spiele_Ergebnisse_Zuruecksetzen(w.Spiele_Nummer);
  }
  w.Aktueller_Spieltag = 0;
  w.Spiel_Nr = 0;
  w.Termin = -1;
  Wettbewerb_Daten* erste = erste_runde(&w);
  w.Haupt = erste ? index_von(erste) : index;
  w.Spieltage_Gesamt = 0;
  w.Spieltage_Davor = 0;
  const Wettbewerb_Daten* eigene = erste_gruppe(&w);
  bool davor = true;
  Wettbewerb_Daten* s = erste;
  for (int n = 0; n < kKette && s; ++n, s = naechste_stufe(s)) {
    if (s == eigene) davor = false;
    w.Spieltage_Gesamt += std::max(s->SPIELTAGE, 0);
    if (davor) w.Spieltage_Davor += std::max(s->SPIELTAGE, 0);
  }
}

void freundschaftsspiele_anlegen() {
  const int32_t id = Wettbewerb_Neu_Dummy("Freundschaftsspiele");
  Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return;
  const int index = index_von(w);
  w->Spiele_Nummer = -1;
  w->Dummy = 1;
  w->Modus |= HEIMRECHT | SPIELE_PRO_SPIELTAG_VARIABEL;
  w->Haupt = index;
  w->Spieltage_Gesamt = w->Spieltage_Davor = 0;
  w->KALENDER_POSITION = 5;
  w->GRAFIK_NUMMER = 6;
  w->WICHTIG = 1;
  // A series of its own: its index is the first group of no other stage.
  w->Termin = index;
  Wettbewerb_Set_Freundschaftsspiele(id);
}

// Every player of the club belongs to the club's league system.
void spieler_ligasystem(int team) {
  const int32_t system = Team_Wert(TEAM_LIGA_NR_SAISONSTART, team, 0, WERT_LESEN);
  if (system < 0) return;
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  for (int k = 0; k < n; ++k)
    if (Spieler_Wert(SP_LIGASYSTEM, spieler[k], 0, WERT_LESEN) != system)
      Spieler_Wert(SP_LIGASYSTEM, spieler[k], system, WERT_SCHREIBEN);
}

// A club entering a competition: a base league gives it its league number and
// league system for the season (and pays the premium for staying up when the
// league is no lower than its last one); a club without a league takes the
// competition's first stage; its players belong to its league system.
void saisonwerte(Wettbewerb_Daten& w, int team) {
  if (team < 0 || team >= Team_Anzahl() || Team_Ist_Pseudo(team)) return;
  if (w.BASISLIGA) {
    const int32_t alt = Team_Wert(TEAM_LIGA_NR, team, 0, WERT_LESEN);
    if (alt != -1 && Wettbewerb_Get_Wurzel(alt) == Wettbewerb_Get_Wurzel(w.Id)) {
      int32_t ebenen = 1, alte_position = 0, position = 0;
      Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(alt, &ebenen, &alte_position);
      Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(w.Id, &ebenen, &position);
      if (position <= alte_position) Team_Schuette_Praemie_Aus(team, PRAEMIE_NICHTABSTIEG);
    }
    Team_Saisonstart_Werte(team, w.Id);
  }
  if (Team_Wert(TEAM_LIGA_NR, team, 0, WERT_LESEN) == -1) {
    const Wettbewerb_Daten* erste = erste_runde(&w);
    Team_Saisonstart_Werte(team, erste ? erste->Id : w.Id);
  }
  spieler_ligasystem(team);
}

}  // namespace

bool Wettbewerb_Findet_Statt(const Wettbewerb_Daten* w, int32_t saison) {
  // Every -1 seasons was once every season (any number mod -1 is 0), so a
  // stopped competition came back: a stop now lasts.
  if (!w || w->ALLE_X_JAHRE < 1 || saison < w->STARTJAHR) return false;
  return (saison - w->STARTJAHR) % w->ALLE_X_JAHRE == 0;
}

bool Wettbewerb_Starten(Wettbewerb_Daten* w, bool taeglich) {
  if (!benutzt(w)) return false;
  if (taeglich ? (w->QUALIWOCHE == 0 || saisonwoche() != w->QUALIWOCHE) : w->QUALIWOCHE != 0) return true;

  // A drawn later group swaps entrants with the group before it once that has started.
  Wettbewerb_Daten* vor = Wettbewerb_Vorige_Gruppe(w);
  if (vor && (w->Modus & LOSEN) && w->Teams_Gemeldet > 0 && vor->Gestartet && vor->Teams_Aktuell > 0) {
    const int gemeldet = std::min(w->Teams_Gemeldet, MAX_TEAMS_PRO_WETTBEWERB);
    const int aktuell = std::min(vor->Teams_Aktuell, MAX_TEAMS_PRO_WETTBEWERB);
    const std::vector<uint16_t> vorher(vor->Liste_A, vor->Liste_A + aktuell);
    for (int n = 0; n < listen_platz(*w); ++n) {
      const int r = Zufall(0, gemeldet - 1);
      const int q = Zufall(0, aktuell - 1);
      std::swap(w->Liste_B[r], vor->Liste_A[q]);
      std::swap(w->Herkunft[r], vor->Herkunft[q]);
    }
    Wettbewerb_Teams_Zuordnen();
    // The clubs swapped in take their season's values as those there took them at its start.
    for (int i = 0; i < aktuell; ++i)
      if (std::find(vorher.begin(), vorher.end(), vor->Liste_A[i]) == vorher.end()) saisonwerte(*vor, vor->Liste_A[i]);
  }
  if (w->Gestartet) return false;

  Wettbewerb_Daten* stufe = erste_gruppe(w);
  if (stufe && !Wettbewerb_Vorige_Runde(stufe))
    for (int n = 0; n < kKette && stufe; ++n, stufe = naechste_stufe(stufe)) quali_laender_eintragen(*w, stufe);

  if (!liste_b_voll(*w)) auffuellen(*w);
  bool gestartet = false;
  if (!liste_b_voll(*w) || listen_platz(*w) == 0) {
    Debug_Printf("Wettbewerb %s angehalten: Zu wenig Teams\n", w->Name);
    w->ALLE_X_JAHRE = -1;
  } else {
    const int n = listen_platz(*w);
    // Team 0 is a club like any other: an entrant 0 stays, on every road into
    // the lists (none is taken for "unset" and swapped for a random club).
    for (int i = 0; i < MAX_TEAMS_PRO_WETTBEWERB; ++i) {
      const int alt = w->Liste_A[i];
      w->Liste_A[i] = i < n ? w->Liste_B[i] : WETTBEWERB_LISTE_ENDE;
      // The clubs' records follow the lists at every step: the routines below
      // look at them as they stand.
      if (alt != w->Liste_A[i]) {
        if (alt != WETTBEWERB_LISTE_ENDE) Wettbewerb_Team_Zuordnen(alt);
        if (i < n) Wettbewerb_Team_Zuordnen(w->Liste_A[i]);
      }
      if (i < n) w->Los_Reihenfolge[i] = static_cast<uint8_t>(i);
      if (i < n && !w->BASISLIGA) Wettbewerb_Runde_Erreicht(w, w->Liste_A[i]);
      if (i < n) saisonwerte(*w, w->Liste_A[i]);
    }
    w->Teams_Aktuell = n;
    w->Meldung_Offen = 0;
    w->Gestartet = 1;
    gestartet = true;
  }
  w->Teams_Gemeldet = 0;
  Wettbewerb_Teams_Zuordnen();
  return gestartet;
}

void Wettbewerbe_Jeden_Tag() {
  if (!Wettbewerbe_Geladen()) return;
  const int32_t saison = Kalender_Get_Saison();
  // Whatever starts today starts before any of it enters its matches: a drawn
  // later group swaps clubs with the group before it, and a group that had
  // entered its matches already would keep a club that left it.
  bool neu[MAX_WETTBEWERBE] = {};
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!benutzt(w) || w->Gestartet || !Wettbewerb_Findet_Statt(w, saison)) continue;
    Wettbewerb_Starten(w, true);
    neu[i] = w->Gestartet != 0;
  }
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    if (neu[i]) Wettbewerb_Spieltag_Vorbereiten(Wettbewerb_Record(i));
}

void Wettbewerb_Teams_Saisonstart() {
  if (!Wettbewerbe_Geladen()) return;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!benutzt(w)) continue;
    const Wettbewerb_Daten* erste = erste_runde(w);
    const int n = std::min(listen_platz(*w), std::max(w->Teams_Aktuell, 0));
    for (int k = 0; k < n; ++k) {
      const int team = w->Liste_A[k];
      if (team >= Team_Anzahl() || Team_Ist_Pseudo(team)) continue;
      if (Team_Wert(TEAM_LIGA_NR, team, 0, WERT_LESEN) == -1 ||
          Team_Wert(TEAM_LIGA_NR_SAISONSTART, team, 0, WERT_LESEN) == -1)
        Team_Saisonstart_Werte(team, erste ? erste->Id : w->Id);
      spieler_ligasystem(team);
    }
  }
}

void Wettbewerb_Quelle_Setzen(int index) { quelle = index; }

void Team_Qualifiziert(Wettbewerb_Daten* ziel, int gruppe, int team) {
  Wettbewerb_Daten* erste = erste_gruppe(ziel);
  if (!benutzt(erste)) return;
  const int anzahl = std::max(Wettbewerb_Anz_Parallelgruppen(erste->Id), 1);
  auto gruppe_nr = [&](int nr) {
    Wettbewerb_Daten* g = erste;
    for (int n = 0; n < nr && g; ++n) g = Wettbewerb_Naechste_Gruppe(g);
    return g;
  };
  Wettbewerb_Daten* g = nullptr;
  if (gruppe == -1) {
    for (int versuch = 0; versuch < kMaxFehlversuche && !g; ++versuch) {
      Wettbewerb_Daten* k = gruppe_nr(Zufall(0, anzahl - 1));
      if (k && !liste_b_voll(*k)) g = k;
    }
  } else {
    g = gruppe_nr(gruppe);
    if (g && liste_b_voll(*g)) g = nullptr;
  }
  if (!g) {
    // Once the program waited for a key here, which stopped unattended seasons.
    Debug_Printf("Team_Qualifiziert: kein Platz mehr!\n");
    return;
  }
  const bool verein = team >= 0 && team < Team_Anzahl();
  // A club that goes on to a later stage has reached its first round. Entering
  // a competition's first stage is noted when it starts: the clubs for the
  // next season's cups qualify while the old season still runs.
  if (verein && (!g->BASISLIGA || (g->Modus & KO_SYSTEM)) && Wettbewerb_Vorige_Runde(g))
    Wettbewerb_Runde_Erreicht(g, team);
  if (verein && Team_Hat_Manager(team)) g->Regel_Bits = 2;
  if (verein && !Wettbewerb_Vorige_Runde(g) && Wettbewerb_Ist_International(g->Id))
    Team_Schuette_Praemie_Aus(team, PRAEMIE_INTERNATIONAL_ERREICHT);
  melden(*g, team, quelle);
  // A manager's trophy buttons take the new competition in, once it lists him.
  if (verein) Team_Pokale_Den_Icons_Zuordnen(team);
}

int Wettbewerb_Freie_Plaetze(const Wettbewerb_Daten* w) {
  Wettbewerb_Daten* erste = erste_gruppe(const_cast<Wettbewerb_Daten*>(w));
  if (!benutzt(erste)) return 0;
  int frei = 0;
  gruppen(erste, [&](Wettbewerb_Daten& g) { frei += g.TEAMS - g.Teams_Gemeldet; });
  return frei;
}

bool Wettbewerb_Team_Gemeldet_Pruefen(int index, int team, bool gleiche_art, int liste) {
  Wettbewerb_Daten* ich = Wettbewerb_Record(index);
  if (!benutzt(ich)) return false;
  if (Wettbewerb_Team_In_Listen(index, team, false, liste)) return true;
  if (!gleiche_art) return false;
  for (int j = 0; j < MAX_WETTBEWERBE; ++j) {
    Wettbewerb_Daten* andere = Wettbewerb_Record(j);
    if (j == index || !benutzt(andere) || andere->Art != ich->Art) continue;
    const int eigene = liste == -1 ? ((!andere->Gestartet || andere->Meldung_Offen) ? 1 : 0) : liste;
    if (!Wettbewerb_Team_In_Listen(j, team, false, eigene)) continue;
    if (eigene == 0 || ich->WICHTIG <= andere->WICHTIG) return true;
    // The more important competition takes the club; the next club of the
    // table it came from takes its place, else the place is given up.
    const int n = std::min(andere->Teams_Gemeldet, MAX_TEAMS_PRO_WETTBEWERB);
    int platz = 0;
    while (platz < n && andere->Liste_B[platz] != team) ++platz;
    if (platz == n) return false;
    const Wettbewerb_Daten* herkunft = Wettbewerb_Record(andere->Herkunft[platz]);
    int ersatz = -1;
    if (benutzt(herkunft)) {
      for (int k = 0; k < std::min(herkunft->TEAMS, MAX_TEAMS_PRO_WETTBEWERB) && ersatz < 0; ++k) {
        const int t = herkunft->Liste_C[k];
        // Not a club that stands in either competition already.
        if (t != WETTBEWERB_LISTE_ENDE && t != team && !Wettbewerb_Team_In_Listen(index, t, false, liste) &&
            !Wettbewerb_Team_In_Listen(j, t, false, 1))
          ersatz = t;
      }
    }
    if (ersatz >= 0) {
      andere->Liste_B[platz] = static_cast<uint16_t>(ersatz);
      Wettbewerb_Team_Zuordnen(ersatz);
    } else {
      for (int k = platz; k + 1 < n; ++k) {
        andere->Liste_B[k] = andere->Liste_B[k + 1];
        andere->Herkunft[k] = andere->Herkunft[k + 1];
      }
      andere->Liste_B[n - 1] = WETTBEWERB_LISTE_ENDE;
      andere->Herkunft[n - 1] = -1;
      andere->Teams_Gemeldet = n - 1;
    }
    Wettbewerb_Team_Zuordnen(team);
    return false;
  }
  return false;
}

void Wettbewerbe_Saison_Planen() {
  if (!Wettbewerbe_Geladen() || !Kalender_Ist_Initialisiert()) return;
  // The new season starts without last season's friendlies.
  const int32_t freundschaft = Wettbewerb_Get_Freundschaftsspiele();
  if (freundschaft != -1 && Wettbewerb_Dummy_Freigeben(freundschaft)) Wettbewerb_Set_Freundschaftsspiele(-1);
  Spiele_Erweiterte_Ereignisse_Ordnen();
  const int angenommen = Wettbewerb_Regel_Auswerten();

  bool weitergegeben[MAX_WETTBEWERBE] = {};
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!benutzt(w)) continue;
    if (angenommen) Wettbewerb_Regel_Anwenden(w, angenommen);
    // Competitions that pass their qualified clubs on only at the start of the
    // next season do it now.
    if (w->Gestartet && w->QUALI_ZU_SAISONSTART && !w->MEHRMALS_PRO_JAHR && w->Nachfolgerunde == -1 &&
        w->Vorgruppe == -1 && !weitergegeben[i]) {
      weitergegeben[i] = true;
      if (w->SPIELTAGE == 0)
        gruppen(w, [](Wettbewerb_Daten& g) { std::memcpy(g.Liste_C, g.Liste_A, sizeof g.Liste_C); });
      Wettbewerb_Qualifikanten_Verteilen(w);
    }
    saisonstart(*w, i);
  }

  // Stages in their order; a competition that finds no dates makes the whole
  // planning start afresh, since another draw of the dates may leave it room.
  const bool balken = Wettbewerb_Get_Erster() != -1;
  if (balken) Fortschritt_Start(kPlanungsTitel, -1, -1, 0);
  Planung planung;
  int neustarts = 0;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (balken) Fortschritt_Setzen(i * 100 / MAX_WETTBEWERBE, nullptr);
    if (!benutzt(w) || !Wettbewerb_Findet_Statt(w, Kalender_Get_Saison())) continue;
    bool neu = false;
    stufen_bis(w, [&](Wettbewerb_Daten& stufe) {
      if (stufe_planen(planung, stufe) != Ergebnis::Keine_Termine || stufe.MEHRMALS_PRO_JAHR) return true;
      if (++neustarts <= WETTBEWERB_PLANUNG_NEUSTARTS) {
        for (int k = 0; k < MAX_WETTBEWERBE; ++k)
          if (benutzt(Wettbewerb_Record(k))) Wettbewerb_Record(k)->Termin = -1;
        Kalender_Re_Init();
        neu = true;
        return false;
      }
      Requester_Printf("Wettbewerb %s konnte nicht eingetragen werden\n", stufe.Name);
      anhalten(stufe);
      return false;
    });
    if (neu) {
      planung = Planung();
      i = -1;
    }
  }
  if (balken) Fortschritt_Ende();

  // Competitions without match days of their own only pass clubs on.
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!benutzt(w) || w->SPIELTAGE != 0 || w->Vorrunde != -1 || w->Vorgruppe != -1) continue;
    if (w->Gestartet && w->QUALI_ZU_SAISONSTART && !w->MEHRMALS_PRO_JAHR && w->Nachfolgerunde == -1) continue;
    gruppen(w, [](Wettbewerb_Daten& g) { std::memcpy(g.Liste_C, g.Liste_A, sizeof g.Liste_C); });
    Wettbewerb_Qualifikanten_Verteilen(w);
  }

  freundschaftsspiele_anlegen();
  Wettbewerb_Regel_Vorschlagen();
}

void Wettbewerb_Spielplan_Eintragen(Wettbewerb_Daten* r) {
  if (!benutzt(r) || !Kalender_Ist_Initialisiert()) return;
  const int32_t art = r->Art;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (benutzt(w) && w->Art == art && w != r && w->Aktueller_Spieltag < w->SPIELTAGE) return;
  }
  // The kind starts afresh: its old dates go, its stages are planned again in order.
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!benutzt(w) || w->Art != art) continue;
    if (w->Termin != -1) Kalender_Spieltage_Loeschen(w->Id);
    saisonstart(*w, i);
  }
  Fortschritt_Start(kPlanungsTitel, -1, -1, 0);
  Planung planung;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    Fortschritt_Setzen(i * 100 / MAX_WETTBEWERBE, nullptr);
    if (!benutzt(w) || w->Art != art || !Wettbewerb_Findet_Statt(w, Kalender_Get_Saison())) continue;
    stufen_bis(w, [&](Wettbewerb_Daten& stufe) {
      if (stufe_planen(planung, stufe) != Ergebnis::Keine_Termine || stufe.MEHRMALS_PRO_JAHR) return true;
      // Once the program waited for a key here, which stopped unattended seasons.
      Debug_Printf("Keine Termine für Wettbewerb %s\n"_w, stufe.Name);
      gruppen(&stufe, [](Wettbewerb_Daten& g) {
        const int n = std::min(g.Teams_Aktuell, MAX_TEAMS_PRO_WETTBEWERB);
        g.Gestartet = 0;
        std::memcpy(g.Liste_B, g.Liste_A, sizeof g.Liste_B);
        g.Teams_Gemeldet = n;
      });
      Wettbewerb_Teams_Zuordnen();
      return true;
    });
  }
  Fortschritt_Ende();
}

bool Wettbewerb_Freundschaftsspiel_Eintragen(int32_t tag, int heim, int gast) {
  Wettbewerb_Daten* w = Wettbewerb_Zeiger(Wettbewerb_Get_Freundschaftsspiele());
  const int32_t st = tag - Kalender_Get_Saisonstart();
  if (!w || !Kalender_Ist_Initialisiert() || st < 0 || st >= KALENDER_SAISONTAGE) {
    Debug_Printf("Wettbewerb_Freundschaftsspiel_Eintragen: Tag %d nicht moeglich!\n", tag);
    return false;
  }
  if (w->Termin < 0 || w->Termin >= KALENDER_SLOTS) w->Termin = index_von(w);
  // The friendlies' match days are their days in the calendar, in order.
  int32_t runde = 0;
  for (int32_t d = 0; d < st; ++d) runde += Kalender_Slot_Spielt(d, w->Termin);
  const bool neuer_tag = !Kalender_Slot_Spielt(st, w->Termin);
  if (neuer_tag) {
    if (runde >= 255 || !Kalender_Spieltag_Setzen(st, w->Termin, -1)) return false;
    ++w->SPIELTAGE;
    ++w->Spieltage_Gesamt;
  }
  w->Spiele_Nummer = Spiele_Spiel_Anhaengen(false, w->Spiele_Nummer, w->Id, runde, neuer_tag, heim, gast);
  return w->Spiele_Nummer != -1;
}

void Wettbewerb_Set_Regel(int32_t id, int regel, int modus) {
  const int index = Wettbewerb_Index_Von_Id(id);
  if (index < 0) return;
  const int haupt = haupt_von(*Wettbewerb_Record(index), index);
  for (int i = 0; i < MAX_WETTBEWERBE && benutzt(Wettbewerb_Record(i)); ++i) {
    Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    if (haupt_von(w, i) == haupt) regel_aendern(w, regel, modus);
  }
}

void Wettbewerbe_Set_Regel(int regel, int modus) {
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    if (benutzt(Wettbewerb_Record(i))) regel_aendern(*Wettbewerb_Record(i), regel, modus);
}

void Wettbewerbe_Set_Regel_Team(int team, int regel, int modus) {
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (benutzt(w) && Wettbewerb_Team_In_Listen(i, team, false, -1)) Wettbewerb_Set_Regel(w->Id, regel, modus);
  }
}

void Wettbewerb_Regel_Stimme(bool ja) {
  Wettbewerb_Abstimmung* a = Wettbewerb_Abstimmung_Zustand();
  if (!a) return;
  ++a->stimmen;
  if (ja) ++a->ja;
}

int32_t Wettbewerb_Regel_Saison(int vorschlag) {
  return vorschlag >= 1 && vorschlag <= WETTBEWERB_REGEL_VORSCHLAEGE ? kVorschlaege[vorschlag - 1].saison : -1;
}

const char* Wettbewerb_Regel_Text(int vorschlag) {
  return vorschlag >= 1 && vorschlag <= WETTBEWERB_REGEL_VORSCHLAEGE ? kVorschlaege[vorschlag - 1].text : "";
}

int Wettbewerb_Regel_Vorschlagen() {
  Wettbewerb_Abstimmung* a = Wettbewerb_Abstimmung_Zustand();
  if (!a) return 0;
  *a = {0, 0, 0};
  for (int v = 1; v <= WETTBEWERB_REGEL_VORSCHLAEGE; ++v)
    if (Wettbewerb_Regel_Saison(v) == Kalender_Get_Saison()) a->vorschlag = v;
  if (a->vorschlag) {
    // Every manager is asked; his answer comes back as a vote.
    News_Frage frage;
    frage.art = kFrageRegel;
    frage.frist = Kalender_Get_Tag() + 300;
    frage.antwort = -1;  // open: no vote until he gives one
    News_Schreiben(-1, -1, -1, NEWS_FRAGE | NEWS_NACHRICHT, &frage,
                   "Der Verband schlägt folgende Regeländerung vor:^l^l%s^l^lDie Änderung tritt nächste Saison in "
                   "Kraft, wenn der Vorschlag die Mehrheit der Stimmen erhält. Bitte entscheiden Sie mit 'Ja oder "
                   "'Nein'!"_w,
                   Wettbewerb_Regel_Text(a->vorschlag));
  }
  return a->vorschlag;
}

int Wettbewerb_Regel_Auswerten() {
  Wettbewerb_Abstimmung* a = Wettbewerb_Abstimmung_Zustand();
  if (!a || a->vorschlag == 0) return 0;
  // It takes a majority of the votes cast: without any vote (no managers, no
  // answers) the rules stay as they are.
  const bool angenommen = a->stimmen > 0 && 2 * a->ja > a->stimmen;
  if (angenommen)
    News_Printf(-1,
                "Neue Regel:^l^l%s^l^lDie Änderung wurde mehrheitlich angenommen und tritt in der folgenden "
                "Saison in Kraft."_w,
                Wettbewerb_Regel_Text(a->vorschlag));
  else
    News_Printf(-1, "Neue Regel:^l^l%s^l^lDie Änderung wurde mehrheitlich abgelehnt und tritt nicht in Kraft."_w,
                Wettbewerb_Regel_Text(a->vorschlag));
  const int vorschlag = a->vorschlag;
  a->vorschlag = 0;
  return angenommen ? vorschlag : 0;
}

void Wettbewerb_Regel_Anwenden(Wettbewerb_Daten* w, int vorschlag) {
  if (!benutzt(w) || !w->BASISLIGA || (w->Modus & KO_SYSTEM)) return;
  switch (vorschlag) {
    case 1:
      if (w->BEST_OF_X != 1) break;
      w->Modus = (w->Modus & ~RUECKSPIEL_SOFORT) | RUECKSPIELE;
      w->BEST_OF_X = 2;
      w->SPIELTAGE /= 2;
      spielliste_erneuern(*w);
      break;
    case 2:
      if (w->BEST_OF_X != 2) break;
      w->Modus |= RUECKSPIELE;
      w->BEST_OF_X = 1;
      w->SPIELTAGE *= 2;
      spielliste_erneuern(*w);
      break;
    case 3: w->Modus |= RUECKSPIEL_SOFORT; break;
    case 4: w->Modus &= ~RUECKSPIEL_SOFORT; break;
    case 5: w->Modus |= VERLAENGERUNG; break;
    case 6: w->Modus &= ~VERLAENGERUNG; break;
    case 7: w->Modus |= ELFMETERSCHIESSEN; break;
    case 8: w->Modus &= ~ELFMETERSCHIESSEN; break;
    case 9: w->HALBZEIT_LAENGE = 45; break;
    case 10: w->HALBZEIT_LAENGE = 50; break;
    case 11: w->HALBZEIT_LAENGE = 55; break;
    case 12: w->Modus &= ~ENGLISCHE_TABELLE; break;
    case 13: w->Modus |= ENGLISCHE_TABELLE; break;
    default: break;
  }
}
