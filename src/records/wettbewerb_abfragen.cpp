#include "records/wettbewerb_abfragen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>
#include <vector>

#include "graphics/bitmap.h"
#include "host/cp1252.h"
#include "records/team.h"
#include "platform/debug.h"
#include "platform/ende.h"
#include "platform/liste.h"
#include "platform/mathe.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_config.h"
#include "records/wettbewerb_spielplan.h"

namespace {

// A tree longer than this is a chain that loops (a damaged file).
constexpr int kMaxSchritte = 50000;
// The longest chain of stages or groups a walk follows.
constexpr int kKette = MAX_WETTBEWERBE;
// A league tree counts at least this many levels when a club's level is scaled.
constexpr int32_t kMindestEbenen = 4;
// A table orders by points, fewer points lost (two-point rule), goal difference and goals.
constexpr int kTabellenFlags = TABELLE_PUNKTE | TABELLE_TORE | TABELLE_GEGENTORE;

int32_t qualifikationen[WETTBEWERB_QUALI_LISTEN];
char spieltag_name[13];
// The display group walked by Visuell_Horizontal and Hierarchien_Naechster:
// the record asked for and the last one handed out.
int gruppe_index = -1;
int gruppe_cursor = -1;
std::unique_ptr<Spiele_Tabelle> platz_tabelle;
// The table a match's tension is read from, computed anew for every match
// the day sets up: a new one of its size, cleared, for each cost more than
// the computation.
std::unique_ptr<Spiele_Tabelle> spannung_tabelle;

const Wettbewerb_Daten* benutzt(const Wettbewerb_Daten* w) { return w && w->Name[0] ? w : nullptr; }

bool drei_punkte(const Wettbewerb_Daten& w) { return (w.Modus & ENGLISCHE_TABELLE) != 0; }

bool hat_tabelle(const Wettbewerb_Daten* w) {
  return w && !(w->Modus & KO_SYSTEM) && w->Termin != -1 && w->Spiele_Nummer != -1;
}

// The stages of a competition from its first, each as the first of its groups.
std::vector<Wettbewerb_Daten*> stufen_von(int32_t id) {
  std::vector<Wettbewerb_Daten*> s;
  for (Wettbewerb_Daten* w = Wettbewerb_Erste_Gruppe(Wettbewerb_Zeiger(Wettbewerb_Get_Haupt_Id(id)));
       w && static_cast<int>(s.size()) < kKette; w = Wettbewerb_Erste_Gruppe(Wettbewerb_Naechste_Runde(w)))
    s.push_back(w);
  return s;
}

// A record of a display group: the record asked for itself, or one with dates
// under the same group key (a record without key stands alone).
bool in_gruppe(const Wettbewerb_Daten& r, const Wettbewerb_Daten& g) {
  return &r == &g || (g.Visuell_Gruppe != -1 && r.Termin != -1 && r.Visuell_Gruppe == g.Visuell_Gruppe);
}

int32_t naechster_in_gruppe(int ab) {
  const Wettbewerb_Daten* g = benutzt(Wettbewerb_Record(gruppe_index));
  for (int i = ab; g && i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* r = benutzt(Wettbewerb_Record(i));
    if (r && in_gruppe(*r, *g)) {
      gruppe_cursor = i;
      return r->Id;
    }
  }
  gruppe_cursor = -1;
  return -1;
}

// The walk up and down a league tree. An overflow gives `ueberlauf` levels
// (1 below a tree that does not end in a league); `mindestens` raises a tree of
// leagues.
void vertikal(int32_t id, int32_t* ebenen, int32_t* position, int32_t ueberlauf, int32_t mindestens) {
  int32_t e = 1, p = 0;
  if (!Wettbewerbe_Geladen()) {
    Debug_Printf("Anz_Hierarchien: Falscher Aufruf\n");
  } else if (const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id)) {
    int oben = 0, unten = 0;
    const Wettbewerb_Daten* r = w;
    bool voll = false;
    while (const Wettbewerb_Daten* vor = benutzt(Wettbewerb_Record(r->Visueller_Vorgaenger))) {
      r = vor;
      if (++oben > kMaxSchritte) {
        Debug_Printf("Wettbewerb_Visuell_Vertikal_Anz: Counter-Overflow #1!\n");
        e = ueberlauf;
        voll = true;
        break;
      }
    }
    r = w;
    while (!voll) {
      const Wettbewerb_Daten* nach = benutzt(Wettbewerb_Record(r->Visueller_Nachfolger));
      if (!nach) break;
      r = nach;
      if (++unten > kMaxSchritte) {
        Debug_Printf("Wettbewerb_Visuell_Vertikal_Anz: Counter-Overflow #2!\n");
        e = r->BASISLIGA ? ueberlauf : 1;
        voll = true;
      }
    }
    if (!voll) {
      e = 1 + oben + unten;
      // Only a tree of leagues has levels; other trees are shown side by side.
      p = r->BASISLIGA ? oben : 0;
      if (r->BASISLIGA) e = std::max(e, mindestens);
    }
  }
  if (ebenen) *ebenen = e;
  if (position) *position = p;
}

int32_t position_im_baum(int32_t id) {
  int32_t ebenen = 1, position = 0;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(id, &ebenen, &position);
  return position;
}

int platz_in_tabelle(const Spiele_Tabelle& t, int team) {
  for (int p = 0; p < std::clamp(t.zeilen, 0, TABELLE_MAX_ZEILEN); ++p)
    if (t.team[t.ordnung[p]] == team) return p;
  return -1;
}

void tabelle_rechnen(const Wettbewerb_Daten& w, Spiele_Tabelle& t, int bis_spieltag, int flags) {
  Wettbewerb_Tabelle_Vorbereiten(&w, &t);
  Spiele_Tabelle_Berechnen(w.Id, w.Spiele_Nummer, -1, bis_spieltag, drei_punkte(w), flags, &t, -1, -1, -1, false, false,
                           -1);
}

// The table tabelle_rechnen would copy out of the thread's store, read where
// it lies; null when the store holds none (then tabelle_rechnen makes it).
const Spiele_Tabelle* tabelle_gemerkt(const Wettbewerb_Daten& w, int bis_spieltag, int flags) {
  return Spiele_Tabelle_Gemerkt(w.Spiele_Nummer, -1, bis_spieltag, drei_punkte(w), flags, -1, -1, -1, false, false, -1);
}

std::unique_ptr<Spiele_Tabelle> neue_tabelle() {
  return std::unique_ptr<Spiele_Tabelle>(new (std::nothrow) Spiele_Tabelle{});
}

// Whether the club's slot plays on a match day (first leg's pairings).
bool in_paarungen(const Wettbewerb_Daten* w, int spieltag, int slot) {
  const int m = std::min(Wettbewerb_Spiele_Pro_Spieltag(w, spieltag), WETTBEWERB_MAX_PAARUNGEN);
  const uint8_t* paare = Wettbewerb_Paarungen_Holen(w, spieltag, 0);
  for (int i = 0; i < 2 * m; ++i)
    if (paare[i] == slot) return true;
  return false;
}

bool qualifikation_pruefen(const Wettbewerb_Daten* w, int platz) {
  if (!w) {
    Debug_Printf("Wettbewerb_Set_Qu.: Wettbewerb nicht da!");
    return false;
  }
  if (platz < 0 || platz >= w->TEAMS || platz >= MAX_TEAMS_PRO_WETTBEWERB) {
    Debug_Printf("Wettbewerb_Set_Qu.: Platzangabe falsch!");
    return false;
  }
  return true;
}

// Row colours of international places, from the least to the most important.
constexpr uint8_t kInternationalFarben[5][3] = {
    {198, 216, 244}, {164, 221, 244}, {53, 227, 253}, {0, 159, 250}, {252, 254, 40}};

}  // namespace

// ---- league trees and display groups ----

int32_t Visuell_Horizontal(int32_t id) {
  if (!Wettbewerbe_Geladen()) {
    Debug_Printf("Visuell_Horizontal: Falscher Aufruf\n");
    return -1;
  }
  gruppe_index = Wettbewerb_Index_Von_Id(id);
  if (gruppe_index < 0) {
    gruppe_cursor = -1;
    return -1;
  }
  return naechster_in_gruppe(0);
}

int32_t Hierarchien_Naechster() {
  if (!Wettbewerbe_Geladen()) {
    Debug_Printf("Hierarchien: Falscher Aufruf\n");
    return -1;
  }
  if (gruppe_cursor < 0) return -1;
  return naechster_in_gruppe(gruppe_cursor + 1);
}

void Visuell_Horizontal_Anz(int32_t id, int32_t* anzahl, int32_t* position) {
  if (!anzahl || !position || !Wettbewerbe_Geladen()) {
    Debug_Printf("Visuell_Horizontal: Falscher Aufruf\n");
    return;
  }
  *anzahl = 0;
  *position = 0;
  const Wettbewerb_Daten* g = Wettbewerb_Zeiger(id);
  if (!g) return;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* r = benutzt(Wettbewerb_Record(i));
    if (!r || !in_gruppe(*r, *g)) continue;
    if (r == g) *position = *anzahl;
    ++*anzahl;
  }
}

void Wettbewerb_Visuell_Vertikal_Anz(int32_t id, int32_t* ebenen, int32_t* position, int32_t mindestens) {
  vertikal(id, ebenen, position, mindestens, mindestens);
}

void Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(int32_t id, int32_t* ebenen, int32_t* position) {
  vertikal(id, ebenen, position, kMindestEbenen, 0);
}

bool Wettbewerb_Im_Ligabaum(int32_t a, int32_t b) {
  const Wettbewerb_Daten* ebene = Wettbewerb_Zeiger(Wettbewerb_Get_Wurzel(a));
  for (int n = 0; ebene && n < kKette; ++n, ebene = benutzt(Wettbewerb_Record(ebene->Visueller_Nachfolger)))
    for (const Wettbewerb_Daten* g : Wettbewerb_Gruppen(Wettbewerb_Erste_Gruppe(ebene)))
      if (g->Id == b) return true;
  return false;
}

// ---- level and prestige of a club's league ----

int32_t Wettbewerb_Liga_Stufe(int team) {
  if (!Wettbewerbe_Geladen()) return 0;
  if (team >= 0 && team < Team_Anzahl()) return Team_Basisliga_Stufe(team);
  return Wettbewerb_Liga_Stufe_Von_Liga(Wettbewerb_Von_Team(team, true));
}

int32_t Wettbewerb_Liga_Stufe_Von_Liga(int32_t liga) {
  if (liga == -1) return 100;
  int32_t ebenen = 1, position = 0;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(liga, &ebenen, &position);
  return 100 - position * (100 / std::max(ebenen, kMindestEbenen));
}

int Team_Liga_Stufe(int teamnr) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(Wettbewerb_Von_Team(teamnr, true));
  int stufe = 0;
  // Up the tree record by record, as far as the records above are in use.
  while (w && stufe < TEAM_LIGA_STUFEN - 1) {
    w = Wettbewerb_Record(w->Visueller_Vorgaenger);
    if (w == nullptr || w->Name[0] == 0) break;
    ++stufe;
  }
  return stufe;
}

int32_t Wettbewerb_Mischwert(int team, int32_t wert, int32_t gewicht) {
  return (100 - gewicht) * wert / 100 + (wert * gewicht / 100) * Wettbewerb_Liga_Stufe(team) / 100;
}

int32_t Wettbewerb_Prozent_Stufe(int team, int32_t wert, bool behalten) {
  const Wettbewerb_Daten* liga = Wettbewerb_Zeiger(Wettbewerb_Von_Team(team, true));
  if (!liga) return wert;
  int32_t x = std::clamp(static_cast<int32_t>(liga->TEAMS * 5.0 + 0.5), 1, 100);
  if (!behalten) x = 100 - x;
  return wert * x / 100;
}

int32_t Wettbewerb_Ansehen(int team) {
  if (!Wettbewerbe_Geladen()) return -1;
  const Wettbewerb_Daten* liga = Wettbewerb_Zeiger(Wettbewerb_Von_Team(team, true));
  const int32_t stufe = Wettbewerb_Liga_Stufe(team);
  if (!liga) return stufe;
  return std::min((30 * liga->WICHTIG + 70 * stufe) / 100, 100);
}

int32_t Wettbewerb_Erwarteter_Platz(int team, int32_t* platz) {
  if (platz) *platz = -1;
  const Wettbewerb_Daten* liga = Wettbewerb_Zeiger(Wettbewerb_Von_Team(team, true));
  if (!liga || liga->TEAMS <= 0) return 80;
  const int32_t p = Wettbewerb_Get_Tabellenplatz(liga->Id, team, -1, 0);
  if (platz) *platz = p;
  if (p < 0) return 80;
  return Wert_Begrenzen(p * 100 / liga->TEAMS, 0, 100, -1);
}

// ---- match days and rounds ----

const char* Wettbewerb_Get_Spieltag_Name(int32_t id, int spieltag) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return "";
  if (spieltag == -1) spieltag = w->Aktueller_Spieltag;
  const int code = spieltag >= 0 && spieltag < WETTBEWERB_MAX_RUNDEN ? w->RUNDENTEXT[spieltag] : -1;
  if (code >= 0 && code < WETTBEWERB_RUNDENTEXTE) return Wettbewerb_Rundentext_Texte[code];
  // The buffer holds "999.Spieltag"; no competition has that many match days.
  std::snprintf(spieltag_name, sizeof spieltag_name, "%d.Spieltag", std::clamp(spieltag + 1, 0, 999));
  return spieltag_name;
}

int32_t Wettbewerb_Spieldauer(int32_t id, bool mit_verlaengerung) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return 0;
  return w->ANZ_HALBZEITEN * w->HALBZEIT_LAENGE +
         (mit_verlaengerung ? w->ANZ_HALBZEITEN_VERL * w->HALBZEIT_LAENGE_VERL : 0);
}

int32_t Wettbewerb_Gesamtspieltag(int32_t id) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  return w ? w->Spieltage_Davor + w->Aktueller_Spieltag : -1;
}

int32_t Wettbewerb_Runde_Von_Spieltag(int32_t id, int spieltag, int32_t* spieltag_in_runde) {
  if (spieltag_in_runde) *spieltag_in_runde = 0;
  const Wettbewerb_Daten* eigen = Wettbewerb_Zeiger(id);
  const std::vector<Wettbewerb_Daten*> stufen = stufen_von(id);
  for (std::size_t k = 0; k < stufen.size(); ++k) {
    const std::vector<Wettbewerb_Daten*> gruppen = Wettbewerb_Gruppen(stufen[k]);
    const bool letzte = k + 1 == stufen.size();
    const int tage = stufen[k]->SPIELTAGE;
    // The group asked for answers for its stage; otherwise the first group does.
    const Wettbewerb_Daten* r = stufen[k];
    if (std::find(gruppen.begin(), gruppen.end(), eigen) != gruppen.end()) r = eigen;
    int tag = spieltag;
    if (spieltag == -1) {
      if (r->Aktueller_Spieltag >= tage)
        for (const Wettbewerb_Daten* g : gruppen)
          if (g->Aktueller_Spieltag < g->SPIELTAGE) {
            r = g;
            break;
          }
      if (r->Aktueller_Spieltag >= tage && !letzte) continue;
      tag = r->Aktueller_Spieltag;
    } else if (spieltag >= tage && !letzte) {
      spieltag -= tage;
      continue;
    }
    if (spieltag_in_runde) *spieltag_in_runde = std::max(std::min(tag, tage - 1), 0);
    return r->Id;
  }
  return -1;
}

const char* Wettbewerb_Runden_Name(int32_t id, int runde) {
  int32_t tag = 0;
  const int32_t stufe = Wettbewerb_Runde_Von_Spieltag(id, std::max(runde, 1) - 1, &tag);
  return stufe == -1 ? "" : Wettbewerb_Get_Spieltag_Name(stufe, tag);
}

bool Wettbewerb_Team_Runden_Erreicht(int32_t id, int team, int32_t* runden, int32_t* gesamt, int32_t* prozent,
                                     bool mit_basis) {
  int32_t erreicht = 0, aktuell = 0;
  const Wettbewerb_Daten* haupt = Wettbewerb_Zeiger(Wettbewerb_Get_Haupt_Id(id));
  for (Wettbewerb_Daten* stufe : stufen_von(id)) {
    for (const Wettbewerb_Daten* g : Wettbewerb_Gruppen(stufe)) {
      // The match day the competition has come to, over all its stages.
      if (g->Gestartet && g->SPIELTAGE > 0)
        aktuell = std::max(aktuell, g->Spieltage_Davor + std::min(g->Aktueller_Spieltag, g->SPIELTAGE - 1) + 1);
      if ((g->BASISLIGA && !mit_basis) || !Team_In_Wettbewerb(g->Id, team)) continue;
      // Being in a stage reaches its first match day; a knock-out stage is
      // followed up to the last match day the club was drawn for.
      int32_t hier = g->Spieltage_Davor + 1;
      if (!(g->Modus & KO_SYSTEM)) {
        hier = g->Spieltage_Davor + std::max(g->SPIELTAGE, 1);
      } else {
        const int slot = Wettbewerb_Team_Platz_In_Liste(g, team);
        for (int d = std::min(g->Aktueller_Spieltag, g->SPIELTAGE - 1); d >= 0; --d) {
          if (in_paarungen(g, d, slot)) {
            hier = g->Spieltage_Davor + d + 1;
            break;
          }
        }
      }
      erreicht = std::max(erreicht, hier);
    }
  }
  const int32_t alle = haupt ? haupt->Spieltage_Gesamt : 0;
  if (runden) *runden = erreicht;
  if (gesamt) *gesamt = alle;
  if (prozent) *prozent = alle > 0 ? erreicht * 100 / alle : 0;
  return erreicht > 0 && erreicht >= aktuell;
}

int32_t Wettbewerb_Suche_Team_Platz(int team, bool nur_finale, int32_t* a, int32_t* b) {
  if (a) *a = 0;
  if (b) *b = 0;
  if (!Wettbewerbe_Geladen()) return -1;
  // The bank and the ticket sale ask it of every club: kept on its record.
  if (!nur_finale && team >= 0 && team < Team_Anzahl()) return Team_Wettbewerbe_Gewicht(team);
  return Wettbewerb_Gewicht_Suchen(team, nur_finale);
}

int32_t Wettbewerb_Gewicht_Suchen(int team, bool nur_finale) {
  if (!Wettbewerbe_Geladen()) return -1;
  int32_t summe = 0;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = benutzt(Wettbewerb_Record(i));
    if (!w) break;
    if (w->WICHTIG < 30 || !Wettbewerb_Team_In_Listen(i, team, false, 0)) continue;
    if (nur_finale && (Wettbewerb_Get_Haupt_Id(w->Id) != w->Id ||
                       !Wettbewerb_Team_Runden_Erreicht(w->Id, team, nullptr, nullptr, nullptr, true)))
      continue;
    summe += w->WICHTIG / 2;
  }
  return std::min(summe, 100);
}

int Wettbewerb_Spiel_Von_Team_Locken(int32_t id, int team) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || w->Spiele_Nummer == -1 || team < 0) return -1;
  for (int p = 0; p < 256; ++p) {
    const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, w->Aktueller_Spieltag, w->Spiel_Nr, p);
    if (!lock) break;
    const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
    if (s && (s->heim == team || s->gast == team)) return lock;
    Spiele_Unlock(lock);
  }
  return -1;
}

void Wettbewerb_Spiele_Sammeln(int32_t id, Liste_Element* liste) {
  Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || !liste) return;
  // A competition that lost clubs keeps playing with those it has: counting
  // the missing ones in would put empty entries on the pitch.
  if (w->Teams_Aktuell != w->TEAMS) Debug_Printf("Wettbewerb %s enthält die falsche Teamanzahl"_w, w->Name);
  if (w->Termin == -1 || w->Spiele_Nummer == -1) return;
  std::vector<int32_t> locks;
  for (int p = 0; p < 256; ++p) {
    const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, w->Aktueller_Spieltag, w->Spiel_Nr, p);
    if (!lock) break;
    const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
    if (s && s->heim >= 0 && s->gast >= 0)
      locks.push_back(lock);
    else
      Spiele_Unlock(lock);
  }
  if (locks.empty()) return;
  const int n = static_cast<int>(locks.size());
  std::vector<int32_t> element;
  element.push_back(n);
  element.push_back(0);
  element.insert(element.end(), locks.begin(), locks.end());
  element.insert(element.end(), locks.size(), 0);
  if (!Liste_Neues_Element(liste, nullptr, element.data(), static_cast<uint32_t>(element.size() * sizeof(int32_t)),
                           static_cast<uint32_t>(id)))
    Programm_Ende("%s", "Liste kann nicht eingefügt werden"_w);
}

// ---- tables ----

bool Wettbewerb_Tabelle_Vorbereiten_Id(int32_t id, Spiele_Tabelle* tabelle) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || !tabelle) return false;
  Wettbewerb_Tabelle_Vorbereiten(w, tabelle);
  return true;
}

bool Wettbewerb_Tabelle_Berechnen(int32_t id, Spiele_Tabelle* tabelle) {
  return Wettbewerb_Tabelle_Vorbereiten_Id(id, tabelle);
}

std::unique_ptr<Spiele_Tabelle> Wettbewerb_Tabelle_Erstellen(int32_t id) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return nullptr;
  std::unique_ptr<Spiele_Tabelle> t = neue_tabelle();
  if (t) tabelle_rechnen(*w, *t, -1, kTabellenFlags);
  return t;
}

int32_t Wettbewerb_Tabellenplatz_Neu_Berechnen(int32_t id, int team) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!hat_tabelle(w)) return -1;
  std::unique_ptr<Spiele_Tabelle> t = neue_tabelle();
  if (!t) return -1;
  tabelle_rechnen(*w, *t, -1, kTabellenFlags);
  const int p = platz_in_tabelle(*t, team);
  return p < 0 ? -1 : p + 1;
}

int32_t Wettbewerb_Get_Tabellenplatz(int32_t id, int team, int spieltag, int flags) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!hat_tabelle(w)) return -1;
  if (!platz_tabelle) platz_tabelle = neue_tabelle();
  if (!platz_tabelle) return -1;
  // Both sides of every match ask before it, mostly for a table already made.
  const int f = flags ? flags : kTabellenFlags;
  if (const Spiele_Tabelle* gemerkt = tabelle_gemerkt(*w, spieltag, f)) return platz_in_tabelle(*gemerkt, team);
  tabelle_rechnen(*w, *platz_tabelle, spieltag, f);
  return platz_in_tabelle(*platz_tabelle, team);
}

void Wettbewerb_Spiel_Spannung(int32_t id, const int32_t* teams, int anzahl, int32_t* werte) {
  if (!teams || !werte) return;
  anzahl = std::clamp(anzahl, 0, 2);
  for (int i = 0; i < anzahl; ++i) werte[i] = 80;
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || (w->Modus & KO_SYSTEM)) return;
  if (!spannung_tabelle) spannung_tabelle = neue_tabelle();
  if (!spannung_tabelle) return;
  // Asked before every league match: the table made for the match before it
  // is read where it lies.
  const Spiele_Tabelle* t = tabelle_gemerkt(*w, -1, kTabellenFlags);
  if (!t) {
    Spiele_Tabelle* neu = spannung_tabelle.get();
    // What is read below stands as in a new table where no match could be
    // counted (a competition without its list of matches).
    std::fill(std::begin(neu->ordnung), std::end(neu->ordnung), 0);
    std::fill(std::begin(neu->punkte[0]), std::end(neu->punkte[0]), 0);
    tabelle_rechnen(*w, *neu, -1, kTabellenFlags);
    t = neu;
  }
  const int n = std::min(t->zeilen, TABELLE_SORTIER_ZEILEN);
  if (n < 2) return;
  auto punkte = [&](int platz) { return t->punkte[0][t->ordnung[platz]]; };
  for (int i = 0; i < anzahl; ++i) {
    const int p = platz_in_tabelle(*t, teams[i]);
    if (p < 0 || p >= n) continue;
    // The points gap to the nearer neighbour in the table.
    int abstand = n;
    if (p > 0) abstand = std::min(abstand, std::abs(punkte(p - 1) - punkte(p)));
    if (p + 1 < n) abstand = std::min(abstand, std::abs(punkte(p + 1) - punkte(p)));
    int32_t wert = (n - abstand) * 100 / n;
    if (abstand <= n / 2) {
      // What the places within reach are worth.
      int32_t bedeutung = 0;
      for (int q = std::max(p - 1, 0); q <= std::min(p + 1, n - 1); ++q)
        bedeutung = std::max(bedeutung, Wettbewerb_Platz_Bedeutung(id, q));
      wert = (30 * std::clamp(bedeutung, 0, 100) + 70 * wert) / 100;
    }
    werte[i] = wert;
  }
}

bool Wettbewerb_Spiel_Info_Holen(int32_t id, int team, int spieltag, Wettbewerb_Tabellen_Info* info) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!info || !info->tabelle || !hat_tabelle(w)) return false;
  tabelle_rechnen(*w, *info->tabelle, spieltag, kTabellenFlags);
  info->wettbewerb = id;
  info->platz = platz_in_tabelle(*info->tabelle, team);
  return true;
}

// ---- table places ----

// No setter of one place (Wettbewerb_Set_Qualifikation): the editor sets a
// league's promoted and relegated counts (Eingang_Auf_Abstieg_Setzen).
int32_t Wettbewerb_Get_Qualifikation(int32_t id, int platz, int liste) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!qualifikation_pruefen(w, platz) || liste < 0 || liste >= WETTBEWERB_QUALI_LISTEN) return -1;
  const Wettbewerb_Daten* ziel = benutzt(Wettbewerb_Record(w->Quali_Fuer[liste][platz]));
  return ziel ? ziel->Id : -1;
}

const int32_t* Wettbewerb_Get_Qualifikationen(int32_t id, int platz) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || platz < 0 || platz >= w->TEAMS || platz >= MAX_TEAMS_PRO_WETTBEWERB) return nullptr;
  bool ende = false;
  for (int l = 0; l < WETTBEWERB_QUALI_LISTEN; ++l) {
    const Wettbewerb_Daten* ziel = ende ? nullptr : benutzt(Wettbewerb_Record(w->Quali_Fuer[l][platz]));
    ende = ende || !ziel;
    qualifikationen[l] = ziel ? ziel->Id : -1;
  }
  return qualifikationen;
}

int32_t Wettbewerb_Platz_Farbe(int32_t id, int platz) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!qualifikation_pruefen(w, platz)) return -1;
  int32_t farbe = -1;
  for (const auto& liste : w->Quali_Fuer) {
    const Wettbewerb_Daten* ziel = benutzt(Wettbewerb_Record(liste[platz]));
    if (!ziel || ziel == w) continue;
    if (ziel->BASISLIGA) {
      if (Wettbewerb_Get_Wurzel(ziel->Id) == Wettbewerb_Get_Wurzel(id)) {
        const int32_t hier = position_im_baum(id), dort = position_im_baum(ziel->Id);
        if (dort > hier) farbe = Grafik_Farbe(9, 1, 1);
        if (dort < hier) farbe = Grafik_Farbe_256(17, 255, 34);
      }
      break;
    }
    if (Wettbewerb_Ist_International(ziel->Id)) {
      const int i = ziel->WICHTIG >= 70 ? 4 : std::clamp(ziel->WICHTIG * 5 / 101, 0, 4);
      farbe = Grafik_Farbe_256(kInternationalFarben[i][0], kInternationalFarben[i][1], kInternationalFarben[i][2]);
    }
  }
  return farbe;
}

bool Wettbewerb_Get_Praemien_Plaetze_Von_Team(int team, bool* aufstieg, bool* international_platz, bool* oberste_zwei,
                                              bool* oberste_liga) {
  if (!aufstieg || !international_platz || !oberste_zwei || !oberste_liga) return false;
  *aufstieg = *international_platz = *oberste_zwei = *oberste_liga = false;
  const Wettbewerb_Daten* liga = Wettbewerb_Zeiger(Wettbewerb_Von_Team(team, true));
  if (!liga) return true;
  const int32_t position = position_im_baum(liga->Id);
  *oberste_zwei = position < 2;
  *oberste_liga = position == 0;
  const int32_t platz = Wettbewerb_Get_Tabellenplatz(liga->Id, team, -1, 0);
  if (platz < 0) return true;
  for (int p = std::max(platz - 2, 0); p <= std::min(platz + 2, liga->TEAMS - 1); ++p) {
    const int32_t* ziele = Wettbewerb_Get_Qualifikationen(liga->Id, p);
    for (int l = 0; ziele && l < WETTBEWERB_QUALI_LISTEN && ziele[l] != -1; ++l) {
      const Wettbewerb_Daten* ziel = Wettbewerb_Zeiger(ziele[l]);
      if (Wettbewerb_Ist_International(ziele[l])) *international_platz = true;
      if (ziel && ziel->BASISLIGA && Wettbewerb_Get_Wurzel(ziele[l]) == Wettbewerb_Get_Wurzel(liga->Id) &&
          position_im_baum(ziele[l]) < position)
        *aufstieg = true;
    }
  }
  return true;
}

bool Wettbewerb_Get_Praemien_Booleans_Von_Team(int team, bool* aufstieg, bool* international_platz, bool* oberste_zwei,
                                               bool* oberste_liga, bool* pokal, bool* international) {
  if (!aufstieg || !international_platz || !oberste_zwei || !oberste_liga || !pokal || !international) {
    Debug_Printf("Wettbewerb_Get_Praemien_Booleans_Von_Team: NULL-Pointer");
    return false;
  }
  // The team's lists first: a club stands in a few competitions, and the kind
  // of one (whether it is international walks its lists) is asked of those
  // alone. The cup and the international question share one walk over the
  // records; the international one is asked of the same competitions in the
  // same order as a walk of its own would, until it is answered.
  *pokal = *international = false;
  for (int i = 0; i < MAX_WETTBEWERBE && !(*pokal && *international); ++i) {
    const Wettbewerb_Daten* w = benutzt(Wettbewerb_Record(i));
    if (!w || !Wettbewerb_Team_In_Listen(i, team, false, 0)) continue;
    *pokal = *pokal || w->POKAL_PRAEMIE != 0;
    *international = *international || Wettbewerb_Ist_International(w->Id);
  }
  return Wettbewerb_Get_Praemien_Plaetze_Von_Team(team, aufstieg, international_platz, oberste_zwei, oberste_liga);
}

int Wettbewerbe_Ausgelost(int32_t* ids, int max, bool nur_mit_auslosung) {
  if (!ids || max <= 0) return 0;
  int32_t alle[MAX_WETTBEWERBE];
  const int n = Wettbewerb_Get_Liste(-1, alle);
  int k = 0;
  for (int i = 0; i < n && k < max; ++i) {
    const Wettbewerb_Daten* haupt = Wettbewerb_Zeiger(alle[i]);
    if (!haupt || haupt->Dummy || !haupt->Gestartet) continue;
    bool auslosung = false;
    for (int r = 0; r < MAX_WETTBEWERBE && !auslosung; ++r) {
      const Wettbewerb_Daten* w = Wettbewerb_Record(r);
      auslosung = w && w->Name[0] && w->Haupt == haupt->Haupt && (w->Modus & KO_SYSTEM);
    }
    if (nur_mit_auslosung && !auslosung) continue;
    ids[k++] = alle[i];
  }
  return k;
}

void Wettbewerb_Tabelle_Vorbereiten(const Wettbewerb_Daten* w, Spiele_Tabelle* tabelle) {
  if (!tabelle) return;
  tabelle->zeilen = 0;
  if (!w || !w->Gestartet) return;
  tabelle->zeilen = std::clamp(w->TEAMS, 0, MAX_TEAMS_PRO_WETTBEWERB);
  for (int z = 0; z < tabelle->zeilen; ++z)
    tabelle->team[z] = w->Liste_A[z] == WETTBEWERB_LISTE_ENDE ? -1 : w->Liste_A[z];
}

int32_t Wettbewerb_Platz_Bedeutung(int32_t id, int platz) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return -1;
  if (w->Termin == -1 || (w->Modus & KO_SYSTEM) || platz < 0 || platz >= MAX_TEAMS_PRO_WETTBEWERB) return 50;
  int32_t summe = 0;
  bool ziel = false;
  for (const auto& liste : w->Quali_Fuer) {
    const Wettbewerb_Daten* z = Wettbewerb_Record(liste[platz]);
    if (!z || !z->Name[0]) continue;
    summe += z->WICHTIG;
    ziel = true;
  }
  return ziel ? summe : 50;
}

bool Wettbewerb_Gelbsperre_Faellig(int32_t id, int gelbe_karten) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || w->ERSTE_GELBSPERRE == 0 || gelbe_karten < w->ERSTE_GELBSPERRE) return false;
  // Without an interval only the first threshold suspends.
  if (w->INTERVALL_GELBSPERRE == 0) return gelbe_karten == w->ERSTE_GELBSPERRE;
  return (gelbe_karten - w->ERSTE_GELBSPERRE) % w->INTERVALL_GELBSPERRE == 0;
}
