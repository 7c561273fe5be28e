#include "season/wettbewerb_ergebnis.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/haken.h"
#include "records/karriere.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "menu/animation.h"
#include "records/spieler.h"
#include "records/team.h"
#include "model/team_saison.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "records/statistik.h"
#include "platform/debug.h"
#include "platform/ende.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_saison.h"
#include "records/wettbewerb_spielplan.h"

namespace {

// The longest chain of stages or groups a walk follows: a damaged file cannot make it loop.
constexpr int kKette = MAX_WETTBEWERBE;
// A league tree is walked this far before it counts as a loop.
constexpr int kMaxBaumSchritte = 50001;
// A table orders by points, fewer points lost (two-point rule), goal difference and goals.
constexpr int kTabellenFlags = TABELLE_PUNKTE | TABELLE_TORE | TABELLE_GEGENTORE;
// A qualification entry a former editor left marked.
constexpr int32_t kQualiMarke = -3;
// The qualification lists whose targets within the league system move a club up or down.
constexpr int kAufAbstiegListen[] = {0, 2, 4};
constexpr int kTagesElfZaehler = 7;  // per-player counter of the nominations into the team of the day

bool benutzt(const Wettbewerb_Daten* w) { return w && w->Name[0]; }

int index_von(const Wettbewerb_Daten* w) { return Wettbewerb_Index_Von_Zeiger(w); }

bool drei_punkte(const Wettbewerb_Daten& w) { return (w.Modus & ENGLISCHE_TABELLE) != 0; }

int listen_platz(const Wettbewerb_Daten& w) { return std::clamp(w.TEAMS, 0, MAX_TEAMS_PRO_WETTBEWERB); }

int team_oder_keins(uint16_t team) { return team == WETTBEWERB_LISTE_ENDE ? -1 : team; }

uint16_t listen_eintrag(int team) { return team < 0 ? WETTBEWERB_LISTE_ENDE : static_cast<uint16_t>(team); }

// A table for one computation. Without memory for it the season cannot go on.
std::unique_ptr<Spiele_Tabelle> tabelle_anlegen() {
  std::unique_ptr<Spiele_Tabelle> t(new (std::nothrow) Spiele_Tabelle{});
  if (!t) Programm_Ende("%s", "Kein Speicher für Tabellenberechnung"_w);
  return t;
}

// Every played match day counts: a league of 18 clubs plays 34 of them.
void tabelle_berechnen(const Wettbewerb_Daten& w, Spiele_Tabelle& t) {
  Wettbewerb_Tabelle_Vorbereiten(&w, &t);
  Spiele_Tabelle_Berechnen(w.Id, w.Spiele_Nummer, -1, -1, drei_punkte(w), kTabellenFlags, &t, -1, -1, -1, false, false,
                           -1);
}

// The value that ranks equal places of parallel groups against each other:
// points, fewer points lost (two-point rule), goal difference and goals, each in
// a field of its own; what no group stage reaches is cut at its field's end.
int32_t platz_wert(const Spiele_Tabelle& t, int zeile, bool drei) {
  const int punkte = t.punkte[0][zeile];
  const int verloren = drei ? 127 : std::clamp(2 * t.spiele[0][zeile] - punkte, 0, 127);
  const int differenz = std::clamp(t.tore[0][zeile] - t.gegentore[0][zeile], -127, 127);
  return (std::clamp(punkte, 0, 255) << 23) | ((127 - verloren) << 16) | ((differenz + 128) << 8) |
         std::clamp(t.tore[0][zeile], 0, 255);
}

void tabelle_eintragen(Wettbewerb_Daten& w, const Spiele_Tabelle& t) {
  const int n = std::min(listen_platz(w), std::min(t.zeilen, TABELLE_SORTIER_ZEILEN));
  for (int p = 0; p < n; ++p) {
    const int z = t.ordnung[p];
    w.Liste_C[p] = w.Liste_A[z];
    w.Platz_Wert[p] = platz_wert(t, z, drei_punkte(w));
    w.Platz_Team[p] = z;
  }
}

// The places of the leagues above the record (hoch) or below it in its league
// tree; -1 when the walk does not end (a damaged tree that loops).
int plaetze_im_baum(const Wettbewerb_Daten& w, bool hoch) {
  int summe = 0;
  const Wettbewerb_Daten* r = &w;
  for (int schritte = 0;; ++schritte) {
    const Wettbewerb_Daten* x = Wettbewerb_Record(hoch ? r->Visueller_Vorgaenger : r->Visueller_Nachfolger);
    if (!benutzt(x)) return summe;
    if (schritte >= kMaxBaumSchritte) return -1;
    summe += x->TEAMS;
    r = x;
  }
}

// Each club's place in its whole league system, counted from the top of
// the top league, goes to its career record.
void plaetze_im_system_eintragen(const Wettbewerb_Daten& w) {
  const int darueber = std::max(plaetze_im_baum(w, true), 0);
  const int n = listen_platz(w);
  for (int p = 0; p < n; ++p) {
    const int team = w.Liste_C[p];
    if (team >= 0 && team < Team_Anzahl() && !Team_Ist_Pseudo(team))
      Highscore_Wettbewerb_Runde_Eintragen(team, w.Id, darueber + p + 1);
  }
}

const char* team_name(int team) {
  const char* name = team >= 0 ? Team_String(TEAM_NAME, team, nullptr, WERT_LESEN) : nullptr;
  return name ? name : "";
}

// One line of a logged table, cut as a logged line is cut.
void zeile_anhaengen(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void zeile_anhaengen(std::string& text, const char* format, ...) {
  char zeile[1024];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(zeile, sizeof zeile, format, args);
  va_end(args);
  if (n > 0) text.append(zeile, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof zeile - 1));
}

// The table goes to the log in one write: a line at a time, every league's
// every match day cost a write to the file per club.
void tabelle_protokollieren(const Wettbewerb_Daten& w, const Spiele_Tabelle& t) {
  const Spiele_Tabelle* vorher = Spiele_Tabelle_Vorher();
  std::string text;
  zeile_anhaengen(text, "\nTabelle %s, %d.Spieltag\n", w.Name, w.Aktueller_Spieltag + 1);
  zeile_anhaengen(text, "---------------------------------------\n");
  const int n = std::min(listen_platz(w), std::min(t.zeilen, TABELLE_SORTIER_ZEILEN));
  for (int p = 0; p < n; ++p) {
    const int z = t.ordnung[p];
    char alt[16] = "---";
    if (vorher && vorher->spiele[0][z] > 0) {
      for (int q = 0; q < n; ++q)
        if (vorher->ordnung[q] == z) std::snprintf(alt, sizeof alt, "%2d.", q + 1);
    }
    zeile_anhaengen(text, "%2d.(%s) %20s  %2d %2d:%2d\n", p + 1, alt, team_name(t.team[z]), t.punkte[0][z],
                    t.tore[0][z], t.gegentore[0][z]);
  }
  host::log_write(text);
}

// A tie over its legs; side 0 is the home club of the first leg.
struct Bilanz {
  int tore[2] = {0, 0};  // over all legs
  int heim[2] = {0, 0};  // scored at home
  int siege[2] = {0, 0};
};

int durchkommen(int seite, int a, int b, int* verlierer, int* sieger) {
  if (sieger) *sieger = seite == 0 ? a : b;
  if (verlierer) *verlierer = seite == 0 ? b : a;
  return seite == 0 ? a : b;
}

// The draw positions of the next knock-out match day take the winners, in tie order.
void naechste_runde_auslosen(Wettbewerb_Daten& w) {
  const int o = Wettbewerb_Los_Versatz(&w, -1);
  const int m = Wettbewerb_Spiele_Pro_Spieltag(&w, -1);
  if (o < 0 || m <= 0 || o + 2 * m > WETTBEWERB_LOS_BYTES || 2 * m > MAX_TEAMS_PRO_WETTBEWERB) return;
  for (int j = 0; j < 2 * m; ++j) {
    const int platz = Wettbewerb_Team_Platz_In_Liste(&w, team_oder_keins(w.Liste_C[j]));
    w.Los_Reihenfolge[o + j] = platz < 0 ? WETTBEWERB_KEIN_SLOT : static_cast<uint8_t>(platz);
    // A base league's knock-out (a play-off) is no cup for the career.
    if (!w.BASISLIGA) Wettbewerb_Runde_Erreicht(&w, team_oder_keins(w.Liste_C[j]));
  }
  Wettbewerb_Spieltag_Vorbereiten(&w);
}

int aktuelles_jahr() { return Kalender_Get_Datum_Kopie()->Jahr; }

// The final (the first tie of the last match day, `m` ties) into the winners'
// statistics: winner, opponent and score over its legs, the higher number first.
void finale_eintragen(const Wettbewerb_Daten& w, int m) {
  const int sieger = team_oder_keins(w.Liste_C[0]), zweiter = team_oder_keins(w.Liste_C[m]);
  if (sieger < 0) return;
  int tore_sieger = 0, tore_zweiter = 0;
  for (int l = 0; l < std::clamp(w.BEST_OF_X, 1, 2 * WETTBEWERB_MAX_RUNDEN); ++l) {
    const int lock = Spiele_Lock_Spiel(w.Spiele_Nummer, w.Aktueller_Spieltag, l, 0);
    if (!lock) continue;
    const Spiele_Spiel s = *Spiele_Get_Spiel(lock, true);
    Spiele_Unlock(lock);
    if (s.tore_heim < 0) continue;
    tore_sieger += s.heim == sieger ? s.tore_heim : s.tore_gast;
    tore_zweiter += s.heim == sieger ? s.tore_gast : s.tore_heim;
  }
  Spiele_Set_Sieger(w.Id, aktuelles_jahr(), sieger, zweiter, std::max(tore_sieger, tore_zweiter),
                    std::min(tore_sieger, tore_zweiter));
}

// The prize scale of a competition by its level in the league tree: 92, 67,
// 42 and 17 for the four levels of a four-level tree, from the top; a
// competition outside a tree of leagues counts as the top.
int preis_skala(const Wettbewerb_Daten& w) {
  int32_t ebenen = 1, position = 0;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(w.Id, &ebenen, &position);
  ebenen = std::max(ebenen, 4);
  const int schritt = 100 / ebenen;
  const double skala = (ebenen - position) * schritt - schritt * 0.5 + 5.0;
  return std::clamp(static_cast<int>(skala), 10, 100);
}

// Every stage and group of the competition the record belongs to.
std::vector<Wettbewerb_Daten*> wettbewerb_records(const Wettbewerb_Daten& w) {
  std::vector<Wettbewerb_Daten*> r;
  const int32_t haupt = Wettbewerb_Get_Haupt_Id(w.Id);
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten* x = Wettbewerb_Record(i);
    if (benutzt(x) && Wettbewerb_Get_Haupt_Id(x->Id) == haupt) r.push_back(x);
  }
  return r;
}

// The best of the players by a count; an equal count goes to the higher player
// number. -1 when nobody has a count above 0.
int bester(const std::map<int, int>& zaehler, int* anzahl) {
  int spieler = -1, beste = 0;
  for (const auto& [nummer, n] : zaehler) {
    if (n >= beste && n > 0) {
      spieler = nummer;
      beste = n;
    }
  }
  *anzahl = beste;
  return spieler;
}

// A prize for a player's club when it plays in a league: the club, or -1 when
// it gets none.
int spielerpreis(int spieler, int32_t betrag) {
  const int team = Team_Finde_Spieler(spieler, -1);
  if (team < 0 || Wettbewerb_Von_Team(team, true) == -1) return -1;
  Bank_Buchen(-1, team, static_cast<Betrag>(betrag), BUCHUNG_PREISE, 0, -1);
  return team;
}

void saison_ende_meldung(int32_t wettbewerb, int team, int platz, const int32_t* naechster, int ankuendigen, int art) {
  if (team >= 0) Wettbewerb_Saison_Ende_Meldungen(wettbewerb, team, platz, naechster, ankuendigen, art);
}

const char* teamname(int team) { return Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN); }

const char* spielername(int spieler) { return Spieler_String(SP_NAME, spieler, nullptr, WERT_LESEN); }

// The top scorer of the whole competition, counted from the goals of every match.
void torschuetzenkoenig(const Wettbewerb_Daten& w, int skala) {
  std::map<int, int> tore;
  for (const Wettbewerb_Daten* r : wettbewerb_records(w)) {
    const int n = Spiele_Anzahl(r->Spiele_Nummer);
    for (int i = 0; i < n; ++i) {
      const int lock = Spiele_Lock_Index(r->Spiele_Nummer, i);
      if (!lock) continue;
      Spiele_Ereignis_Daten e;
      for (bool da = Spiele_Erstes_Ereignis(lock, &e); da; da = Spiele_Naechstes_Ereignis(&e))
        if ((e.code & EREIGNIS_TOR) && e.spieler >= 0) ++tore[e.spieler];
      Spiele_Unlock(lock);
    }
  }
  int anzahl = 0;
  const int spieler = bester(tore, &anzahl);
  if (spieler < 0) return;
  const int32_t preis = skala * 10000;
  const int team = spielerpreis(spieler, preis);
  if (team < 0) return;
  Animation_Abspielen(
      team, 6, "%s (%s) wird mit %d Treffern Torschützenkönig der %s. Die Prämie für den Club beträgt %s."_w,
      spielername(spieler), teamname(team), anzahl, Wettbewerb_Get_Name(w.Id, false), Geld_String(preis, team, -1, 0));
}

// The player named most often into the team of the day.
void elf_des_tages(const Wettbewerb_Daten& w, int skala) {
  std::map<int, int> berufungen;
  const int spieler_anzahl = std::max(Spieler_Anzahl(), 0);
  for (int s = 0; s < spieler_anzahl; ++s) {
    const int n = Spiele_Get_Erweitertes_Ereignis(w.Id, s, kTagesElfZaehler);
    if (n > 0) berufungen[s] = n;
  }
  int anzahl = 0;
  const int spieler = bester(berufungen, &anzahl);
  if (spieler < 0) return;
  const int32_t preis = skala * 800000 / 1000000 * 10000;
  const int team = spielerpreis(spieler, preis);
  if (team < 0) return;
  Animation_Abspielen(team, 26,
                      "%s von (%s) erhielt mit %d die meissten Berufungen in die Elf des Tages (%s). Die Prämie für "
                      "den Club beträgt %s."_w,
                      spielername(spieler), teamname(team), anzahl, Wettbewerb_Get_Name(w.Id, false),
                      Geld_String(preis, team, -1, 0));
}

// A league's final table goes to the archive for the historic tables and the
// club histories.
void tabelle_archivieren(const Wettbewerb_Daten& w) {
  auto t = tabelle_anlegen();
  tabelle_berechnen(w, *t);
  Statistik_Saison_Tabelle_Archivieren(t.get());
}

// The competition is over: prizes, and the clubs move up and down.
void wettbewerb_beendet(Wettbewerb_Daten& w) {
  // A knock-out competition's winner was stored with the final's score.
  if (!(w.Modus & KO_SYSTEM) && w.SIEGER != -1) Spiele_Set_Sieger(w.Id, aktuelles_jahr(), w.SIEGER, -1, 0, 0);
  // The cup's winner has come one round past the final.
  if (!w.BASISLIGA) Wettbewerb_Runde_Erreicht(&w, w.SIEGER);
  const int skala = preis_skala(w);
  if (!w.BASISLIGA) {
    saison_ende_meldung(w.Id, w.SIEGER, 1, nullptr, 0, 0);
    // Scene 3, the cup winner's and the champion's, has no pictures in the
    // scene table, so a manager sees neither.
    if (w.SIEGER != -1)
      Animation_Abspielen(w.SIEGER, 3, "Sieger %s: %s", Wettbewerb_Get_Name(w.Id, false), teamname(w.SIEGER));
    if (w.POKAL_PRAEMIE && w.SIEGER != -1)
      Team_Schuette_Praemie_Aus(
          w.SIEGER, Wettbewerb_Ist_International(w.Id) ? PRAEMIE_INTERNATIONALER_POKAL : PRAEMIE_NATIONALER_POKAL);
  } else {
    saison_ende_meldung(w.Id, w.SIEGER, 1, nullptr, 0, 0);
    // The final table goes to the archive for the historic tables and the
    // club histories, the final places to the career records.
    Highscore_Saisonende_Platz(w.Id);
    tabelle_archivieren(w);
    int32_t ebenen = 1, position = 0;
    Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(w.Id, &ebenen, &position);
    if (position == 0) {
      if (w.SIEGER != -1) Animation_Abspielen(w.SIEGER, 3, "%s gewinnt die Meisterschaft", teamname(w.SIEGER));
      // The champion's premium, and the runner-up's.
      if (w.SIEGER != -1) Team_Schuette_Praemie_Aus(w.SIEGER, PRAEMIE_MEISTERSCHAFT);
      if (w.Zweiter != -1) Team_Schuette_Praemie_Aus(w.Zweiter, PRAEMIE_VIZEMEISTERSCHAFT);
    }
  }
  // The player prizes count over the whole competition: its first group gives them once.
  if (w.Vorgruppe == -1) {
    torschuetzenkoenig(w, skala);
    elf_des_tages(w, skala);
  }
  if (w.SIEGER != -1) Wettbewerb_Auf_Abstieg(&w);
}

// A competition held several times a year leaves the calendar and is planned
// anew with all of its kind.
void neu_planen(Wettbewerb_Daten& w) {
  for (Wettbewerb_Daten* x : wettbewerb_records(w)) {
    x->Gestartet = 0;
    if (x->Termin != -1) Kalender_Spieltage_Loeschen(x->Id);
    x->Termin = -1;
  }
  Wettbewerb_Spielplan_Eintragen(&w);
}

// The next stage starts; a stage without match days passes its clubs on at
// once, and the next one after it starts.
void naechste_stufe_starten(Wettbewerb_Daten* stufe) {
  for (int n = 0; n < kKette && stufe; ++n) {
    std::vector<Wettbewerb_Daten*> neu;
    for (Wettbewerb_Daten* g : Wettbewerb_Gruppen(stufe)) {
      const bool vorher = g->Gestartet;
      Wettbewerb_Starten(g, false);
      if (!vorher && g->Gestartet) neu.push_back(g);
    }
    if (stufe->SPIELTAGE > 0) {
      for (Wettbewerb_Daten* g : neu) Wettbewerb_Spieltag_Vorbereiten(g);
      return;
    }
    if (!stufe->Gestartet) return;
    for (Wettbewerb_Daten* g : Wettbewerb_Gruppen(stufe)) std::memcpy(g->Liste_C, g->Liste_A, sizeof g->Liste_C);
    Wettbewerb_Qualifikanten_Verteilen(stufe);
    stufe = Wettbewerb_Erste_Gruppe(Wettbewerb_Naechste_Runde(stufe));
  }
}

void stufe_beenden(Wettbewerb_Daten& w) {
  w.SIEGER = team_oder_keins(w.Liste_C[0]);
  w.Zweiter = team_oder_keins(w.Liste_C[1]);
  Wettbewerb_Daten* naechste = Wettbewerb_Naechste_Runde(&w);
  if (!naechste) wettbewerb_beendet(w);
  // A league stage before further stages keeps its final table too.
  if (naechste && w.BASISLIGA && !(w.Modus & KO_SYSTEM)) tabelle_archivieren(w);

  // The groups of a stage end on one day; the first of them sends the clubs of all on.
  if (w.Vorgruppe != -1) return;
  if (naechste || !w.QUALI_ZU_SAISONSTART || w.MEHRMALS_PRO_JAHR) Wettbewerb_Qualifikanten_Verteilen(&w);
  if (!naechste) {
    if (w.MEHRMALS_PRO_JAHR) neu_planen(w);
    return;
  }
  naechste_stufe_starten(Wettbewerb_Erste_Gruppe(naechste));
}

// Whether a competition of the same league system lies above (-1) or below (1)
// a position of the tree; 0 for other competitions.
int richtung_im_ligabaum(int32_t ziel, int32_t wurzel, int32_t position) {
  if (ziel == -1 || Wettbewerb_Get_Wurzel(ziel) != wurzel) return 0;
  int32_t ebenen = 1, p = 0;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(ziel, &ebenen, &p);
  return p < position ? -1 : p > position ? 1 : 0;
}

// Whether a place of the record holds the mark, four places a step.
bool hat_quali_marke(const Wettbewerb_Daten& w) {
  using Vier = int32_t __attribute__((vector_size(16)));
  static_assert(MAX_TEAMS_PRO_WETTBEWERB % 4 == 0);
  const Vier marke = {kQualiMarke, kQualiMarke, kQualiMarke, kQualiMarke};
  Vier gefunden = {0, 0, 0, 0};
  for (const auto& liste : w.Quali_Fuer)
    for (int p = 0; p < MAX_TEAMS_PRO_WETTBEWERB; p += 4) {
      Vier v;
      std::memcpy(&v, liste + p, sizeof v);
      gefunden |= v == marke;
    }
  return (gefunden[0] | gefunden[1] | gefunden[2] | gefunden[3]) != 0;
}

}  // namespace

void Wettbewerb_Quali_Reparieren() {
  // Runs around every module row of every day and nearly never finds a mark:
  // each record's places are first only read, four a step, and written only
  // where a mark was seen.
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!benutzt(w) || !hat_quali_marke(*w)) continue;
    for (auto& liste : w->Quali_Fuer)
      for (auto& ziel : liste)
        if (ziel == kQualiMarke) ziel = -1;
  }
}

void Wettbewerb_Spieltag_Abschliessen(int32_t id) {
  Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return;
  Spiele_Erweiterte_Ereignisse_Ordnen();
  Wettbewerb_Quali_Reparieren();
  ++w->Spiel_Nr;
  Spiele_Tabellen_Cache_Leeren();
  if (w->Spiel_Nr < std::max(w->BEST_OF_X, 1)) return;
  Wettbewerb_Spieltag_Auswerten(w);
  w->Spiel_Nr = 0;
  ++w->Aktueller_Spieltag;
  if (w->Aktueller_Spieltag < w->SPIELTAGE) {
    if (w->Modus & KO_SYSTEM) naechste_runde_auslosen(*w);
  } else if (w->Aktueller_Spieltag == w->SPIELTAGE) {
    stufe_beenden(*w);
  }
}

void Wettbewerb_Spieltag_Auswerten(Wettbewerb_Daten* w) {
  if (!benutzt(w)) return;
  if (!(w->Modus & KO_SYSTEM)) {
    auto t = tabelle_anlegen();
    if (!t) return;
    tabelle_berechnen(*w, *t);
    tabelle_eintragen(*w, *t);
    plaetze_im_system_eintragen(*w);
    tabelle_protokollieren(*w, *t);
    // After the last match day of the league of the stock exchange its
    // shares get the final table.
    if (w->Id == Bank_Boersen_Wettbewerb() && w->Aktueller_Spieltag + 1 == w->SPIELTAGE) {
      const int n = std::min(listen_platz(*w), std::min(t->zeilen, TABELLE_SORTIER_ZEILEN));
      std::vector<int32_t> reihenfolge;
      for (int p = 0; p < n; ++p) reihenfolge.push_back(w->Liste_C[p]);
      Wettbewerb_Aktien_Saisonende(reihenfolge.data(), static_cast<int>(reihenfolge.size()));
    }
    return;
  }
  const int m = std::min(Wettbewerb_Spiele_Pro_Spieltag(w, -1), MAX_TEAMS_PRO_WETTBEWERB / 2);
  for (int i = 0; i < m; ++i) {
    int verlierer = -1, sieger = -1;
    if (Wettbewerb_Paarung_Pruefen(w, -1, i, -1, 0, 0, &verlierer, &sieger) == WETTBEWERB_KEINE_ENTSCHEIDUNG) {
      // Level after every leg and no rule left to decide it: a coin gives one
      // side of the first leg a goal.
      Debug_Printf("Fehler: Kein Sieger in Wettbewerb %s\n", w->Name);
      const int r = Zufall(0, 1);
      Wettbewerb_Paarung_Pruefen(w, -1, i, 0, 1 - r, r, &verlierer, &sieger);
    }
    w->Liste_C[i] = listen_eintrag(sieger);
    w->Liste_C[i + m] = listen_eintrag(verlierer);
    w->Platz_Team[i] = i;
    w->Platz_Team[i + m] = i + m;
    w->Platz_Wert[i] = 2 * m - i;
    w->Platz_Wert[i + m] = 2 * m - (i + m);
  }
  if (m > 0 && w->Aktueller_Spieltag + 1 >= w->SPIELTAGE && !Wettbewerb_Naechste_Runde(w)) finale_eintragen(*w, m);
}

int Wettbewerb_Paarung_Pruefen(const Wettbewerb_Daten* w, int spieltag, int paarung, int spiel, int extra_heim,
                               int extra_gast, int* verlierer, int* sieger) {
  if (!benutzt(w)) return WETTBEWERB_OFFEN;
  if (spieltag == -1) spieltag = w->Aktueller_Spieltag;
  if (spiel == -1) spiel = w->Spiel_Nr;
  const int legs = std::clamp(w->BEST_OF_X, 1, 2 * WETTBEWERB_MAX_RUNDEN);
  int a = -1, b = -1;  // a: home club of the first leg
  Bilanz bilanz;
  for (int l = 0; l < legs; ++l) {
    const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, spieltag, l, paarung);
    const Spiele_Spiel* s = lock ? Spiele_Get_Spiel(lock, true) : nullptr;
    const Spiele_Spiel leg = s ? *s : Spiele_Spiel{};
    if (lock) Spiele_Unlock(lock);
    if (!s || leg.tore_heim < 0) {
      // Not played yet: decided only when the legs left cannot change the wins.
      const int rest = legs - l;
      if (rest + bilanz.siege[0] < bilanz.siege[1]) return durchkommen(1, a, b, verlierer, sieger);
      if (rest + bilanz.siege[1] < bilanz.siege[0]) return durchkommen(0, a, b, verlierer, sieger);
      return WETTBEWERB_OFFEN;
    }
    if (l == 0) {
      a = leg.heim;
      b = leg.gast;
    }
    int h = leg.tore_heim, g = leg.tore_gast;
    if (l == spiel) {
      h += extra_heim;
      g += extra_gast;
    }
    const int heimseite = l % 2;  // the first leg's home club plays at home on even legs
    bilanz.tore[heimseite] += h;
    bilanz.tore[1 - heimseite] += g;
    bilanz.heim[heimseite] += h;
    if (h != g) ++bilanz.siege[h > g ? heimseite : 1 - heimseite];
  }
  // Wins first, then all goals, then (where they count double) the goals away;
  // each compared both ways, so that neither club is favoured.
  const int auswaerts[2] = {bilanz.tore[0] - bilanz.heim[0], bilanz.tore[1] - bilanz.heim[1]};
  if (bilanz.siege[0] != bilanz.siege[1])
    return durchkommen(bilanz.siege[0] > bilanz.siege[1] ? 0 : 1, a, b, verlierer, sieger);
  if (bilanz.tore[0] != bilanz.tore[1])
    return durchkommen(bilanz.tore[0] > bilanz.tore[1] ? 0 : 1, a, b, verlierer, sieger);
  if ((w->Modus & AUSWTORE_DOPPELT) && auswaerts[0] != auswaerts[1])
    return durchkommen(auswaerts[0] > auswaerts[1] ? 0 : 1, a, b, verlierer, sieger);
  return (w->Modus & (KO_SYSTEM | VERLAENGERUNG | ELFMETERSCHIESSEN)) ? WETTBEWERB_KEINE_ENTSCHEIDUNG
                                                                      : WETTBEWERB_OFFEN;
}

int Wettbewerb_Paarung_Auswerten(int32_t id, int spieltag, int paarung, int extra_heim, int extra_gast, int* verlierer,
                                 int* sieger) {
  return Wettbewerb_Paarung_Pruefen(Wettbewerb_Zeiger(id), spieltag, paarung, -1, extra_heim, extra_gast, verlierer,
                                    sieger);
}

void Wettbewerb_Tabelle_Uebernehmen(Wettbewerb_Daten* w) {
  if (!benutzt(w) || w->Spiele_Nummer == -1 || (w->Modus & KO_SYSTEM)) return;
  auto t = tabelle_anlegen();
  if (!t) return;
  tabelle_berechnen(*w, *t);
  tabelle_eintragen(*w, *t);
}

void Wettbewerb_Qualifikanten_Verteilen(Wettbewerb_Daten* r) {
  if (!benutzt(r)) return;
  const std::vector<Wettbewerb_Daten*> gruppen = Wettbewerb_Gruppen(r);
  const int g_anzahl = static_cast<int>(gruppen.size());
  for (Wettbewerb_Daten* g : gruppen) {
    Wettbewerb_Tabelle_Uebernehmen(g);
    g->Meldung_Offen = 1;
  }
  // Clubs sent on from here remember where they came from.
  Wettbewerb_Quelle_Setzen(index_von(r));
  struct Anwaerter {
    int team;
    int32_t wert;
  };
  std::vector<Anwaerter> anwaerter(gruppen.size());
  std::vector<int32_t> gruppen_ziel(gruppen.size());
  for (int l = 0; l < WETTBEWERB_QUALI_LISTEN; ++l) {
    const bool gemischt = r->QUALIFIKANTEN_MISCHEN && r->WEITERKOMM_ANZ[l] != -1;
    int q = r->WEITERKOMM_ANZ[l] == -1 ? MAX_TEAMS_PRO_WETTBEWERB + 1 : r->WEITERKOMM_ANZ[l];
    int offen = 0;  // places left unfilled, carried down the table
    int versatz = 0;
    for (int p = 0; p < listen_platz(*r) && p - versatz < MAX_TEAMS_PRO_WETTBEWERB; ++p) {
      const int32_t t = r->Quali_Fuer[l][p - versatz];
      if (!benutzt(Wettbewerb_Record(t))) {
        if (offen > 0) Debug_Printf("Fehler in neuronalem System\n");
        continue;
      }
      int n = -1;
      if (p - versatz + 1 < MAX_TEAMS_PRO_WETTBEWERB && offen > 0 && r->Quali_Fuer[l][p] == -1) {
        if (offen < g_anzahl) {
          n = g_anzahl - offen;
          offen = 0;
        } else {
          offen -= g_anzahl;
          n = g_anzahl;
        }
      }
      if (!gemischt) q = 0;
      for (int k = 0; k < g_anzahl; ++k) {
        const Wettbewerb_Daten& g = *gruppen[k];
        gruppen_ziel[k] = gemischt ? -1 : g.Quali_Fuer[l][p - versatz];
        if (!gemischt && gruppen_ziel[k] != -1) ++q;
        const bool da = p < listen_platz(g);
        anwaerter[k] = {da ? team_oder_keins(g.Liste_C[p]) : -1, da ? g.Platz_Wert[p] : 0};
      }
      if (n != 1) {
        // The better placed first; equal values keep the order of the groups.
        std::stable_sort(anwaerter.begin(), anwaerter.end(),
                         [](const Anwaerter& x, const Anwaerter& y) { return x.wert > y.wert; });
        if (q < g_anzahl) {
          n = std::max(q, 0);
          for (; n < g_anzahl && offen > 0; --offen) ++n;
        } else {
          n = g_anzahl;
        }
      }
      int genommen = n;
      int32_t ziel = t;
      for (int i = 0; i < n; ++i) {
        if (i < g_anzahl && gruppen_ziel[i] != -1) ziel = gruppen_ziel[i];
        Wettbewerb_Daten* z = Wettbewerb_Record(ziel);
        if (!benutzt(z) || Wettbewerb_Freie_Plaetze(z) == 0) {
          --genommen, --q;
          continue;
        }
        // A club that is missing or already among the entrants of a competition
        // as important gives its place to the next one.
        while (i < g_anzahl &&
               (anwaerter[i].team < 0 || Wettbewerb_Team_Gemeldet_Pruefen(ziel, anwaerter[i].team, true, 1))) {
          ++i, ++n;
        }
        if (i < n && i < g_anzahl) {
          Team_Qualifiziert(z, -1, anwaerter[i].team);
          --genommen, --q;
        }
      }
      offen += genommen;
      versatz += (genommen + g_anzahl - 1) / g_anzahl;
    }
  }
  Wettbewerb_Quelle_Setzen(-1);
}

void Wettbewerb_Auf_Abstieg(Wettbewerb_Daten* w) {
  if (!benutzt(w) || !w->BASISLIGA) return;
  int32_t ebenen = 1, position = 0;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(w->Id, &ebenen, &position);
  const int32_t wurzel = Wettbewerb_Get_Wurzel(w->Id);
  int manager_teams = 0, gewechselt = 0;
  for (int p = 0; p < listen_platz(*w); ++p) {
    const int team = team_oder_keins(w->Liste_C[p]);
    const int32_t* ziele = Wettbewerb_Get_Qualifikationen(w->Id, p);
    int32_t ziel = -1;
    int richtung = 0;
    for (int l : kAufAbstiegListen) {
      richtung = ziele ? richtung_im_ligabaum(ziele[l], wurzel, position) : 0;
      if (richtung != 0) {
        ziel = ziele[l];
        break;
      }
    }
    if (team >= 0)
      Saison_Preisgelder(team, richtung < 0 ? SAISON_AUFSTEIGER : richtung > 0 ? SAISON_ABSTEIGER : SAISON_NORMAL);
    if (team < 0 || !Team_Hat_Manager(team)) continue;
    ++manager_teams;
    // Every manager hears his final place, and where his club goes on.
    const int art = richtung == 0 ? 0 : (richtung < 0 ? 1 : 2);  // up 1, down 2
    saison_ende_meldung(w->Id, team, p + 1, richtung != 0 ? &ziel : nullptr, 1, art);
    if (richtung == 0) continue;
    ++gewechselt;
    // A manager keeps his rule settings in his new league.
    for (int regel : {1, 2})
      if (Wettbewerb_Get_Regel(w->Id, regel)) Wettbewerb_Set_Regel(ziel, regel, WERT_BITS_SETZEN);
    if (richtung > 0)
      Animation_Abspielen(team, 1, "%s steigt in die %s ab", teamname(team), Wettbewerb_Get_Name(ziel, false));
    else
      Animation_Abspielen(team, 16, "%s steigt in die %s auf", teamname(team), Wettbewerb_Get_Name(ziel, false));
  }
  if (manager_teams > 0 && gewechselt == manager_teams)
    for (int regel : {1, 2}) Wettbewerb_Set_Regel(w->Id, regel, WERT_BITS_LOESCHEN);
}

int Wettbewerb_Gesamt_Plaetze(int32_t id) {
  if (!Wettbewerbe_Geladen()) {
    Debug_Printf("%s", "Ges-Tabplätze: Falscher Aufruf\n"_w);
    return 0;
  }
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return 0;
  const int darueber = plaetze_im_baum(*w, true), darunter = plaetze_im_baum(*w, false);
  if (darueber < 0 || darunter < 0) {
    Debug_Printf("Ges-Tabellen: Counter-Overflow #1!\n");
    return 0;
  }
  return w->TEAMS + darueber + darunter;
}

void Wettbewerb_Runde_Erreicht(const Wettbewerb_Daten* w, int team) {
  // The friendlies are no competition a career counts, and only a manager has a career.
  if (!w || w->Dummy || team < 0 || team >= Team_Anzahl() || Team_Ist_Pseudo(team) || !Team_Hat_Manager(team)) return;
  Highscore_Wettbewerb_Runde_Eintragen(team, w->Id, w->Spieltage_Davor + w->Aktueller_Spieltag + 1);
}

void Wettbewerb_Praemie_Buchen(int32_t id, int team, int ergebnis) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || team < 0) return;
  const int32_t betrag = ergebnis == 1 ? w->SIEG_PRAEMIE : ergebnis == 0 ? w->UNENTSCHIEDEN_PRAEMIE : 0;
  if (betrag > 0) Bank_Buchen(-1, team, static_cast<Betrag>(betrag), BUCHUNG_PREISE, 0, -1);
}
