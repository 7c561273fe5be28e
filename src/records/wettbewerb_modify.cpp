/*
 * Edits the loaded competition table during a session and writes it back as a configuration file.
 * Config_Modify_Init reads a set and prepares the records, the editing functions then change them
 * in place, Config_Modify_Schreiben turns them into command blocks, and Config_Modify_Free ends
 * the session. Callers name competitions by id, while the records link to each other by table
 * index. So whatever moves a record must also re-point the links, move its entry in `aliase` and
 * announce the changed ids. The used records have to lie without a gap from index 0, because
 * counting stops at the first free one.
 */
#include "records/wettbewerb_modify.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "records/team.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/requester.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_config.h"

namespace {

// Set by Config_Modify_Init before the table is read, so that its failure path can clean up
// through Config_Modify_Free, which does nothing while this is false.
bool aktiv = false;
// The set the session was loaded from, -1 outside a session. When another set is written, its
// alias list is the one to fall back on.
int aktueller_set = -1;
// The IDENTIFIKATION name of each record, moved with the records: the written
// file names its references by them.
std::array<std::string, MAX_WETTBEWERBE> aliase;

// The first byte of the name alone decides whether a record is in use; no other field is asked.
bool benutzt(const Wettbewerb_Daten& w) { return w.Name[0] != 0; }

// Stops at the first free record. With a gap at index 3, the records from 4 on would be neither
// written nor re-pointed. Config_Modify_Einfuegen also uses the result as the index of the first
// free record.
int anzahl_benutzt() {
  int n = 0;
  while (n < MAX_WETTBEWERBE && benutzt(*Wettbewerb_Record(n))) ++n;
  return n;
}

// The record's index when a session runs on a loaded table and the id names one.
int index_im_zugriff(int32_t id) {
  // No session and an unknown id both give -1, so the editing functions need only one test.
  if (!aktiv || !Wettbewerbe_Geladen()) return -1;
  return Wettbewerb_Index_Von_Id(id);
}

// Every index link of a record, for walks that re-point them.
template <typename F>
void links_von(Wettbewerb_Daten& w, F&& f) {
  // These fields hold table indexes, not ids. A new index field of the record must be added here,
  // or Config_Modify_Tauschen leaves it pointing at the old place.
  f(w.Vorrunde), f(w.Nachfolgerunde), f(w.Vorgruppe), f(w.Parallelgruppe);
  f(w.Visueller_Nachfolger), f(w.Visueller_Vorgaenger), f(w.Visuell_Gruppe), f(w.Haupt);
  for (auto& liste : w.Quali_Fuer)
    for (auto& ziel : liste) f(ziel);
}

// The smallest id from 50 up that no used record holds: with 50 and 51 taken it gives 52. The loop
// ends because the table can occupy at most MAX_WETTBEWERBE ids.
int32_t freie_id() {
  for (int32_t id = 50;; ++id) {
    bool vergeben = false;
    for (int i = 0; i < MAX_WETTBEWERBE && !vergeben; ++i)
      vergeben = benutzt(*Wettbewerb_Record(i)) && Wettbewerb_Record(i)->Id == id;
    if (!vergeben) return id;
  }
}

// ---- writing ----

std::string zeile(const char* befehl, const std::string& wert) {
  // The command is padded to 29 columns so that the values line up. The padding is also the only
  // separator: a command name of 29 characters or more would run straight into its value.
  char puffer[48];
  std::snprintf(puffer, sizeof puffer, "\t%-29s", befehl);
  return puffer + wert + "\r\n";
}

// A negative index, one past the table and a record without an alias name all become NIX, so a
// link reaches the file only if its target has a name in `aliase`.
std::string verweis(int index) {
  if (index < 0 || index >= MAX_WETTBEWERBE || aliase[static_cast<std::size_t>(index)].empty()) return "NIX";
  return "#" + aliase[static_cast<std::size_t>(index)];
}

// Needs the alias list loaded: Config_Modify_Schreiben loads it before the first block and
// releases it after the last. A number without an alias is written as the plain number.
std::string team_text(int32_t team) {
  const char* alias = Read_Config_Alias_Suchen(team);
  return alias && alias[0] ? std::string("#") + alias : std::to_string(team);
}

// Quotes end a text in the file; a name cannot carry one.
std::string zitat(const char* text) {
  std::string s = "\"";
  for (const char* c = text; *c; ++c)
    if (*c != '"') s += *c;
  return s + "\"";
}

// Lines of at most `je_zeile` items: a line of a configuration file holds 2999 characters.
void liste_schreiben(std::string& text, const char* befehl, const std::vector<std::string>& teile,
                     std::size_t je_zeile) {
  // 130 items at 64 a line give lines of 64, 64 and 2. An empty list writes no line at all.
  for (std::size_t von = 0; von < teile.size(); von += je_zeile) {
    std::string wert;
    for (std::size_t i = von; i < teile.size() && i < von + je_zeile; ++i) wert += (i > von ? "," : "") + teile[i];
    text += zeile(befehl, wert);
  }
}

// Gives a common name to records that share an Art: two records with Art 3 both get "#ART_3". A
// record alone with its Art, or with a negative one, gets an empty string and so no SUPER_ART
// line.
std::string super_art(const Wettbewerb_Daten& w, int index, int anzahl) {
  for (int i = 0; i < anzahl; ++i)
    if (i != index && Wettbewerb_Record(i)->Art == w.Art && w.Art >= 0) return "#ART_" + std::to_string(w.Art);
  return std::string();
}

// Writes one record as a block of commands. Most values are compared with a fresh standard record
// and left out when equal, which presumes that the reader starts from the same defaults.
void block_schreiben(std::string& text, int index, int anzahl) {
  const Wettbewerb_Daten& w = *Wettbewerb_Record(index);
  Wettbewerb_Daten s;
  Wettbewerb_Standard_Record(s);
  auto zahl = [&](const char* befehl, int32_t wert, int32_t standard) {
    if (wert != standard) text += zeile(befehl, std::to_string(wert));
  };
  // A cleared switch is left out rather than written as "NEIN".
  auto schalter = [&](const char* befehl, int wert) {
    if (wert) text += zeile(befehl, "JA");
  };
  text += "\r\nNEUER_WETTBEWERB\r\n";
  text += zeile("NAME", zitat(w.Name));
  if (w.Gruppen_Name[0]) text += zeile("GRUPPEN_NAME", zitat(w.Gruppen_Name));
  text += zeile("IDENTIFIKATION", aliase[static_cast<std::size_t>(index)]);
  zahl("TEAMS", w.TEAMS, s.TEAMS);
  // Each set bit gets a MODUS line of its own: bits 0 and 2 give two lines.
  for (int bit = 0; bit < WETTBEWERB_MODUS_ANZAHL; ++bit)
    if (w.Modus & (1u << bit)) text += zeile("MODUS", Wettbewerb_Modus_Namen[bit]);
  if (const std::string art = super_art(w, index, anzahl); !art.empty()) text += zeile("SUPER_ART", art);
  if (w.WOCHENTAG >= 0 && w.WOCHENTAG < 7) text += zeile("WOCHENTAG", Wettbewerb_Wochentag_Namen[w.WOCHENTAG]);
  zahl("QUOTE_WOCHENTAG", w.QUOTE_WOCHENTAG, s.QUOTE_WOCHENTAG);
  zahl("STARTWOCHE", w.STARTWOCHE, s.STARTWOCHE);
  zahl("ENDWOCHE", w.ENDWOCHE, s.ENDWOCHE);
  zahl("SPIELFREI_START", w.SPIELFREI_START, s.SPIELFREI_START);
  zahl("SPIELFREI_ENDE", w.SPIELFREI_ENDE, s.SPIELFREI_ENDE);
  // Always written: without it the reader derives the count from the clubs.
  text += zeile("SPIELTAGE", std::to_string(std::max(w.SPIELTAGE, 0)));
  zahl("ANZ_PARALLEL_GRUPPEN", w.ANZ_PARALLEL_GRUPPEN, s.ANZ_PARALLEL_GRUPPEN);
  // The lines carry no list number, so only their order tells the lists apart. Lists at the
  // default are dropped from the end only; if just the third differs, three lines are written.
  int weiter = WETTBEWERB_QUALI_LISTEN;
  while (weiter > 0 && w.WEITERKOMM_ANZ[weiter - 1] == s.WEITERKOMM_ANZ[weiter - 1]) --weiter;
  for (int l = 0; l < weiter; ++l) text += zeile("WEITERKOMM_ANZ", std::to_string(std::max(w.WEITERKOMM_ANZ[l], 0)));
  // Each QUALI_FUER line fills the next list, one target per place from place 0.
  int listen = WETTBEWERB_QUALI_LISTEN;
  auto leer = [&](int l) {
    for (int32_t ziel : w.Quali_Fuer[l])
      if (ziel >= 0) return false;
    return true;
  };
  while (listen > 0 && leer(listen - 1)) --listen;
  for (int l = 0; l < listen; ++l) {
    // Places without a target are cut from the end only. One in the middle stays as NIX to hold
    // the later targets on their places: none, A, none becomes "NIX,#A".
    int plaetze = MAX_TEAMS_PRO_WETTBEWERB;
    while (plaetze > 0 && w.Quali_Fuer[l][plaetze - 1] < 0) --plaetze;
    std::vector<std::string> teile;
    for (int p = 0; p < plaetze; ++p) teile.push_back(verweis(w.Quali_Fuer[l][p]));
    // An empty list in front of a filled one still needs its line, or the filled one would move up
    // a list.
    text += zeile(
        "QUALI_FUER", teile.empty() ? "NIX" : [&] {
          std::string wert;
          for (std::size_t i = 0; i < teile.size(); ++i) wert += (i ? "," : "") + teile[i];
          return wert;
        }());
  }
  if (w.SIEGER != s.SIEGER) text += zeile("SIEGER", team_text(w.SIEGER));
  // Of the links only these four and the QUALI_FUER targets reach the file. The others, Haupt
  // among them, get no command.
  if (w.Visueller_Nachfolger >= 0) text += zeile("VISUELL_NACHFOLGER", verweis(w.Visueller_Nachfolger));
  if (w.Visuell_Gruppe >= 0) text += zeile("VISUELL_PARALLEL", verweis(w.Visuell_Gruppe));
  if (w.Parallelgruppe >= 0) text += zeile("PARALLELGRUPPE", verweis(w.Parallelgruppe));
  if (w.Nachfolgerunde >= 0) text += zeile("NACHFOLGERUNDE", verweis(w.Nachfolgerunde));
  // The session edits list A (a copy of the entrants made at its start).
  std::vector<std::string> teams;
  // The count ends this walk, not the end mark: a mark in between is skipped and the entries after
  // it are still written.
  for (int k = 0; k < w.Teams_Gemeldet && k < MAX_TEAMS_PRO_WETTBEWERB; ++k)
    if (w.Liste_A[k] != WETTBEWERB_LISTE_ENDE) teams.push_back(team_text(w.Liste_A[k]));
  // At 64 items a line, the 2999 characters leave about 46 for each name with its comma.
  liste_schreiben(text, "STARTTEILNEHMER", teams, 64);
  for (int a = 0; a < w.Anz_Auffuellen && a < WETTBEWERB_MAX_AUFFUELLEN; ++a)
    text += zeile("AUFFUELL_MIT_TEAMS", std::to_string(w.Auffuellen[a].von_team) + "," +
                                            std::to_string(w.Auffuellen[a].bis_team) + "," +
                                            std::to_string(w.Auffuellen[a].anzahl));
  for (int q = 0; q < w.Anz_Quali_Land && q < WETTBEWERB_MAX_QUALI_LAND; ++q)
    text += zeile("QUALI_LAND", team_text(w.Quali_Land[q].land) + "," + std::to_string(w.Quali_Land[q].plaetze));
  zahl("BEST_OF_X", w.BEST_OF_X, s.BEST_OF_X);
  zahl("HALBZEIT_LAENGE", w.HALBZEIT_LAENGE, s.HALBZEIT_LAENGE);
  zahl("HALBZEIT_LAENGE_VERL", w.HALBZEIT_LAENGE_VERL, s.HALBZEIT_LAENGE_VERL);
  zahl("ANZ_HALBZEITEN", w.ANZ_HALBZEITEN, s.ANZ_HALBZEITEN);
  zahl("ANZ_HALBZEITEN_VERL", w.ANZ_HALBZEITEN_VERL, s.ANZ_HALBZEITEN_VERL);
  zahl("ALLE_X_JAHRE", w.ALLE_X_JAHRE, s.ALLE_X_JAHRE);
  zahl("STARTJAHR", w.STARTJAHR, s.STARTJAHR);
  // Written even when it equals the default, unlike SIEGER and AUSRICHTER.
  text += zeile("LAND", team_text(w.LAND));
  std::vector<std::string> paare;
  for (int p = 0; p < w.Anz_Wer_Gegen_Wen && p < WETTBEWERB_PAARUNG_BYTES; ++p)
    paare.push_back(std::to_string(w.Paarungen[p]));
  // The pairings are bytes of at most three digits, so 256 of them take at most 1023 characters
  // with their commas.
  liste_schreiben(text, "WER_GEGEN_WEN", paare, 256);
  // Rounds without a valid code are cut from the end only, since the n-th line names round n. The
  // codes 5, -1, 7, -1 give three lines, the middle one with the name of code 0.
  int runden = WETTBEWERB_MAX_RUNDEN;
  while (runden > 0 && (w.RUNDENTEXT[runden - 1] < 0 || w.RUNDENTEXT[runden - 1] >= WETTBEWERB_RUNDENTEXTE)) --runden;
  for (int r = 0; r < runden; ++r) {
    const int code = w.RUNDENTEXT[r];
    // A round without a name in the middle cannot be written; it takes the day's.
    text += zeile("RUNDENTEXT", Wettbewerb_Rundentext_Namen[code >= 0 && code < WETTBEWERB_RUNDENTEXTE ? code : 0]);
  }
  zahl("ERSTE_GELBSPERRE", w.ERSTE_GELBSPERRE, s.ERSTE_GELBSPERRE);
  zahl("INTERVALL_GELBSPERRE", w.INTERVALL_GELBSPERRE, s.INTERVALL_GELBSPERRE);
  zahl("GRAFIK_NUMMER", w.GRAFIK_NUMMER, s.GRAFIK_NUMMER);
  zahl("AUDIO_NUMMER", w.AUDIO_NUMMER, s.AUDIO_NUMMER);
  if (w.AUSRICHTER != s.AUSRICHTER) text += zeile("AUSRICHTER", team_text(w.AUSRICHTER));
  zahl("AUSRICHTER_STADION", w.AUSRICHTER_STADION, s.AUSRICHTER_STADION);
  zahl("WICHTIG", w.WICHTIG, s.WICHTIG);
  zahl("SIEG_PRAEMIE", w.SIEG_PRAEMIE, s.SIEG_PRAEMIE);
  zahl("UNENTSCHIEDEN_PRAEMIE", w.UNENTSCHIEDEN_PRAEMIE, s.UNENTSCHIEDEN_PRAEMIE);
  schalter("POKAL_PRAEMIE", w.POKAL_PRAEMIE);
  schalter("BASISLIGA", w.BASISLIGA);
  schalter("AMATEUR_LIGA", w.AMATEUR_LIGA);
  schalter("QUALIFIKANTEN_MISCHEN", w.QUALIFIKANTEN_MISCHEN);
  zahl("ANZ_QUALI_AUS_LIGABAUM", w.ANZ_QUALI_AUS_LIGABAUM, s.ANZ_QUALI_AUS_LIGABAUM);
  schalter("QUALI_ZU_SAISONSTART", w.QUALI_ZU_SAISONSTART);
  schalter("MEHRMALS_PRO_JAHR", w.MEHRMALS_PRO_JAHR);
  schalter("GOLDEN_GOAL", w.GOLDEN_GOAL);
  schalter("RUECKSPIEL_NACH_ZWEI_WOCHEN", w.RUECKSPIEL_NACH_ZWEI_WOCHEN);
  zahl("KALENDER_POSITION", w.KALENDER_POSITION, s.KALENDER_POSITION);
  zahl("QUALIWOCHE", w.QUALIWOCHE, s.QUALIWOCHE);
}

// A base league whose qualifiers come from the league tree keeps every club
// the tree sends nowhere: a place without a target stays in the league, so
// that the file read back has a target for each of its places.
void plaetze_aus_ligabaum(int anzahl) {
  for (int i = 0; i < anzahl; ++i) {
    Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    if (!w.BASISLIGA || !(w.Modus & QUALIFIKANTEN_AUS_LIGABAUM)) continue;
    // Works on the session's own records, not on a copy, so the filled targets stay in the table
    // after writing. With 18 teams and no target for place 17, that place gets the league's own
    // index; places from TEAMS on are not touched.
    for (int p = 0; p < w.TEAMS && p < MAX_TEAMS_PRO_WETTBEWERB; ++p)
      if (w.Quali_Fuer[0][p] < 0) w.Quali_Fuer[0][p] = i;
  }
}

}  // namespace

bool Config_Modify_Aktiv() { return aktiv; }
int Config_Modify_Set() { return aktueller_set; }

// Starts a session on a set. A running session is ended first, even if the new set then turns out
// to have no file.
bool Config_Modify_Init(int set) {
  if (aktiv) Config_Modify_Free();
  const char* pfad = Read_Config_Get_Filenamen(CONFIG_WETTBEWERB, set);
  // Opened only to learn whether the file can be read, before the calendar and the table are
  // replaced.
  Disk_Datei* probe = pfad ? Disk_Datei_Oeffnen_Lesen(pfad) : nullptr;
  if (!probe) return false;
  Disk_Datei_Schliessen(probe);
  aktiv = true;
  aktueller_set = set;
  // The session gets a fresh calendar, which Config_Modify_Free closes again.
  if (Kalender_Ist_Initialisiert()) Kalender_Exit();
  Kalender_Init(nullptr);
  Wettbewerb_Config_Befehle_Lesen(set, set);
  if (!Wettbewerbe_Geladen()) Programm_Ende("Schwerer Config-Fehler");
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    // The session keeps its own copy of the names because it moves them with the records and makes
    // up new ones for inserted leagues.
    aliase[static_cast<std::size_t>(i)] = Wettbewerb_Config_Alias(i);
    Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    if (!benutzt(w)) continue;
    w.Termin = i + 1;
    // The writer and the team number check read list A, so it has to hold the entrants before
    // either runs.
    std::memcpy(w.Liste_A, w.Liste_B, sizeof w.Liste_A);
    int haupt = i;
    // Climbs from the record to the start of its chain, by Vorgruppe first and by Vorrunde
    // otherwise. If 5 has Vorgruppe 4, 4 has Vorrunde 2 and 2 has neither, the main competition of
    // 5 is 2. The step limit ends the walk when links form a circle.
    for (int s = 0; s < 2 * MAX_WETTBEWERBE; ++s) {
      const Wettbewerb_Daten& h = *Wettbewerb_Record(haupt);
      if (Wettbewerb_Record(h.Vorgruppe))
        haupt = h.Vorgruppe;
      else if (Wettbewerb_Record(h.Vorrunde))
        haupt = h.Vorrunde;
      else
        break;
    }
    w.Haupt = haupt;
  }
  Wettbewerb_Teams_Zuordnen();
  // A table that names clubs beyond the team table is no basis for a session. The table is dropped
  // here because Config_Modify_Free does not unload it.
  if (!Wettbewerb_Teamnummern_Gueltig()) {
    Wettbewerb_Exit();
    Config_Modify_Free();
    return false;
  }
  Debug_Printf("Modifiy Init\n");
  return true;
}

// Releases the alias list, the names and the calendar but leaves the competition table loaded. A
// second call does nothing.
void Config_Modify_Free() {
  if (!aktiv) return;
  Read_Config_Alias_Freigeben();
  aktueller_set = -1;
  aktiv = false;
  for (auto& a : aliase) a.clear();
  Debug_Printf("Modifiy Free\n");
  if (Kalender_Ist_Initialisiert()) Kalender_Exit();
}

// Moves a club from one league to another. A negative id stands for no league: `alt` below 0 only
// adds the club, `neu` below 0 only removes it. An unknown id is refused before anything changes,
// and the club is appended before it is removed, so a failed append leaves it where it was.
bool Config_Modify_Team_Wechseln(int team, int32_t alt, int32_t neu) {
  const int i_alt = index_im_zugriff(alt), i_neu = index_im_zugriff(neu);
  if ((alt >= 0 && i_alt < 0) || (neu >= 0 && i_neu < 0)) return false;
  if (i_neu >= 0 && !Wettbewerb_Team_Anhaengen(team, neu)) return false;
  if (i_alt >= 0) Wettbewerb_Team_Entfernen(team, alt, -1);
  // The session edits list A, the copy of the entrants made at its start; a
  // league that has not started keeps its clubs in list B alone, so list A
  // takes B again (a new league's would stay empty otherwise).
  for (const int i : {i_alt, i_neu})
    if (i >= 0)
      std::memcpy(Wettbewerb_Record(i)->Liste_A, Wettbewerb_Record(i)->Liste_B, sizeof Wettbewerb_Record(i)->Liste_A);
  Wettbewerb_Teams_Zuordnen();
  return true;
}

// Sets the size of a league, 0 to 24 clubs, and the match days of a double round with it. An odd
// number is rounded up because one club pauses each day: 18 clubs give 18 * 2 - 2 = 34 days, and
// so do 17.
bool Config_Modify_Teamanzahl(int32_t id, int32_t teams) {
  const int i = index_im_zugriff(id);
  if (i < 0 || teams < 0 || teams > 24) return false;
  Wettbewerb_Daten& w = *Wettbewerb_Record(i);
  w.TEAMS = teams;
  // A league without clubs has no match day (the formula alone would give -2).
  w.SPIELTAGE = teams == 0 ? 0 : (teams + teams % 2) * 2 - 2;
  w.BEST_OF_X = 1;
  for (int p = 0; p < MAX_TEAMS_PRO_WETTBEWERB; ++p) {
    int32_t& ziel = w.Quali_Fuer[0][p];
    if (p < teams) {
      // Both -1 and -2 count as no target here, and such a place stays in the league. Targets set
      // to another competition are kept, except on places past the new size: going from 18 to 16
      // clears places 16 and 17, and growing again does not bring their targets back.
      if (ziel == -1 || ziel == -2) ziel = i;
    } else {
      ziel = -1;
    }
  }
  return true;
}

// Config_Modify_Teamanzahl sets this value too, so a match day count of one's own has to be set
// after the team count.
bool Config_Modify_Set_Spieltage(int32_t id, int32_t spieltage) {
  const int i = index_im_zugriff(id);
  if (i < 0 || spieltage < 1 || spieltage > 50) return false;
  Wettbewerb_Record(i)->SPIELTAGE = spieltage;
  return true;
}

// Replaces the whole mode rather than adding to it: a bit missing from `modus` is cleared, except
// RUECKSPIELE and HEIMRECHT, which are put in regardless.
bool Config_Modify_Set_Modus(int32_t id, uint32_t modus) {
  const int i = index_im_zugriff(id);
  if (i < 0) return false;
  Wettbewerb_Record(i)->Modus = modus | RUECKSPIELE | HEIMRECHT;
  return true;
}

// Changes the shown name only. The entry in `aliase` stays, so the references in the written file
// are not affected by a rename. Null is refused, while an empty text is accepted as "?".
bool Config_Modify_Set_Name(int32_t id, const char* name) {
  const int i = index_im_zugriff(id);
  if (i < 0 || !name) return false;
  Wettbewerb_Daten& w = *Wettbewerb_Record(i);
  // An empty name would make the record a free one.
  String_Kopieren_Max(w.Name, name[0] ? name : "?", sizeof w.Name);
  return true;
}

bool Config_Modify_Set_Grafik_Nummer(int32_t id, int32_t nummer) {
  const int i = index_im_zugriff(id);
  if (i < 0 || nummer < 0) return false;
  Wettbewerb_Record(i)->GRAFIK_NUMMER = nummer;
  return true;
}

// Gives the league a country; -1 asks for the first one from the home country on that no used
// record has. With home 100 and 100 and 101 taken, that is 102. The league's own present country
// counts as taken too. Fails when none is left.
bool Config_Modify_Land(int32_t id, int32_t land) {
  const int i = index_im_zugriff(id);
  if (i < 0 || land < -1) return false;
  // Without a home country the search starts at 0, and 0 is then also what counts as home for the
  // weekday below.
  const int heimat = std::max(Team_Deutschland(), 0);
  if (land == -1) {
    const int teams = Team_Anzahl();
    for (int32_t k = heimat; k < teams && land < 0; ++k) {
      bool vergeben = false;
      for (int r = 0; r < MAX_WETTBEWERBE && !vergeben; ++r)
        vergeben = benutzt(*Wettbewerb_Record(r)) && Wettbewerb_Record(r)->LAND == k;
      if (!vergeben) land = k;
    }
    if (land < 0) return false;
  }
  Wettbewerb_Daten& w = *Wettbewerb_Record(i);
  w.LAND = land;
  // Overwrites any weekday set before: leagues of the home country play on day 0, SAMSTAG, the
  // others on the day after.
  w.WOCHENTAG = land == heimat ? 0 : 1;
  return true;
}

bool Config_Modify_Tauschen(int32_t id_a, int32_t id_b) {
  const int a = index_im_zugriff(id_a), b = index_im_zugriff(id_b);
  if (a < 0 || b < 0) return false;
  if (a == b) return true;
  Wettbewerb_Daten& wa = *Wettbewerb_Record(a);
  Wettbewerb_Daten& wb = *Wettbewerb_Record(b);
  // The two leagues change places in the tree: their ids, stage and display
  // links, countries and qualification targets change hands, and whatever
  // pointed at the one place points at the other.
  std::swap(wa.Id, wb.Id);
  // The lookup from id to index must learn of the exchange before an id is resolved again.
  Wettbewerb_Ids_Geaendert();
  std::swap(wa.LAND, wb.LAND);
  std::swap(wa.Vorrunde, wb.Vorrunde), std::swap(wa.Nachfolgerunde, wb.Nachfolgerunde);
  std::swap(wa.Vorgruppe, wb.Vorgruppe), std::swap(wa.Parallelgruppe, wb.Parallelgruppe);
  std::swap(wa.Visueller_Nachfolger, wb.Visueller_Nachfolger);
  std::swap(wa.Visueller_Vorgaenger, wb.Visueller_Vorgaenger), std::swap(wa.Visuell_Gruppe, wb.Visuell_Gruppe);
  std::swap(wa.Quali_Fuer, wb.Quali_Fuer);
  // A league is its own main competition: swapped first, the remapping below keeps it so.
  std::swap(wa.Haupt, wb.Haupt);
  // The names go with the ids. A link that named one place is re-pointed below to the record that
  // now carries the same name, so its text in the file stays the same.
  std::swap(aliase[static_cast<std::size_t>(a)], aliase[static_cast<std::size_t>(b)]);
  const int anzahl = anzahl_benutzt();
  // Runs over the two leagues as well, after their links were swapped. With a = 2 and b = 5, if 2
  // had 5 as Nachfolgerunde, record 5 now holds 5 and gets 2, so the link still leads to the other
  // league. The else keeps a link just changed from being turned back.
  for (int r = 0; r < anzahl; ++r)
    links_von(*Wettbewerb_Record(r), [&](int32_t& feld) {
      if (feld == a)
        feld = b;
      else if (feld == b)
        feld = a;
    });
  Wettbewerb_Teams_Zuordnen();
  return true;
}

// Inserts an empty league and returns its id, or -1. With `nach_id` it joins that league's level,
// otherwise with `eltern_id` it forms a level below that one; `nach_id` wins if both are given,
// and with neither the league goes to the front. After index 3 it becomes 4 and the old 4 becomes
// 5.
int32_t Config_Modify_Einfuegen(int32_t nach_id, int32_t eltern_id) {
  if (!aktiv || !Wettbewerbe_Geladen()) return -1;
  const int nach = nach_id >= 0 ? Wettbewerb_Index_Von_Id(nach_id) : -1;
  const int eltern = eltern_id >= 0 ? Wettbewerb_Index_Von_Id(eltern_id) : -1;
  if ((nach_id >= 0 && nach < 0) || (eltern_id >= 0 && eltern < 0)) return -1;
  const int frei = anzahl_benutzt();
  if (frei >= MAX_WETTBEWERBE) {
    Requester_Printf("%s", "Keine weiterer Wettbewerb mehr möglich"_w);
    return -1;
  }
  int p = 0;
  if (nach >= 0) {
    Wettbewerb_Daten& n = *Wettbewerb_Record(nach);
    // Visuell_Gruppe holds the index of the group's head. A league that stood alone becomes the
    // head of its own group first, so that the new one has a group to join.
    if (n.Visuell_Gruppe < 0) n.Visuell_Gruppe = nach;
    p = nach + 1;
  } else if (eltern >= 0) {
    p = eltern + 1;
  }
  const int32_t id = freie_id();
  // The new league shares the Art of the record in front of it; at the front of the table it gets
  // 0.
  const int32_t art = p > 0 ? Wettbewerb_Record(p - 1)->Art : 0;
  Wettbewerb_Indizes_Verschieben(p, true);
  // Copies from the top down, so that each record is saved before it is overwritten. Going upwards
  // would spread record p over all that follow.
  for (int k = frei; k > p; --k) {
    *Wettbewerb_Record(k) = *Wettbewerb_Record(k - 1);
    aliase[static_cast<std::size_t>(k)] = aliase[static_cast<std::size_t>(k - 1)];
  }
  Wettbewerb_Ids_Geaendert();
  Wettbewerb_Daten& w = *Wettbewerb_Record(p);
  Wettbewerb_Standard_Record(w);
  String_Kopieren_Max(w.Name, "Neue Liga", sizeof w.Name);
  w.TEAMS = 0;
  w.Teams_Aktuell = 0;
  w.SPIELTAGE = 0;
  w.BASISLIGA = 1;
  w.Modus = RUECKSPIELE | HEIMRECHT | ENGLISCHE_TABELLE;
  w.Art = art;
  w.Haupt = p;
  w.Id = id;
  // Needed once more because the new id was set only after the notice above.
  Wettbewerb_Ids_Geaendert();
  w.Anz_Aliase = 1;
  w.Termin = p + 1;
  // References in the file go by name, so a new league needs one at once: id 50 gives "ALI_50".
  aliase[static_cast<std::size_t>(p)] = "ALI_" + std::to_string(id);
  if (nach >= 0) {
    // Beside a league on its level: one more of that level's group.
    const int n = nach < p ? nach : nach + 1;
    const Wettbewerb_Daten& nb = *Wettbewerb_Record(n);
    w.Visuell_Gruppe = nb.Visuell_Gruppe;
    w.Visueller_Nachfolger = nb.Visueller_Nachfolger;
    w.Visueller_Vorgaenger = nb.Visueller_Vorgaenger;
  } else if (eltern >= 0) {
    // A level of its own below the parent's.
    const int e = eltern < p ? eltern : eltern + 1;
    Wettbewerb_Daten& ew = *Wettbewerb_Record(e);
    // Kept because it is overwritten below. The new level goes between the parent and its old
    // successor: parent, new, old successor.
    const int32_t alter_nachfolger = ew.Visueller_Nachfolger;
    w.Visueller_Nachfolger = alter_nachfolger;
    w.Visueller_Vorgaenger = e;
    if (Wettbewerb_Daten* z = Wettbewerb_Record(alter_nachfolger)) z->Visueller_Vorgaenger = p;
    const int32_t gruppe = ew.Visuell_Gruppe;
    ew.Visueller_Nachfolger = p;
    // Every league of the parent's group leads down to the new level, not just the parent. The
    // bound includes `frei` because the table has grown by one record.
    for (int r = 0; r <= frei; ++r) {
      Wettbewerb_Daten& g = *Wettbewerb_Record(r);
      if (r != p && gruppe >= 0 && g.Visuell_Gruppe == gruppe) g.Visueller_Nachfolger = p;
    }
  }
  Wettbewerb_Teams_Zuordnen();
  Debug_Printf("Modifiy Insert\n");
  return id;
}

// Deletes a league and closes the links around it before the records behind it move up. Refused
// when no other base league would remain.
bool Config_Modify_Loeschen(int32_t id) {
  const int i = index_im_zugriff(id);
  if (i < 0) return false;
  const int anzahl = anzahl_benutzt();
  bool andere_basis = false;
  for (int r = 0; r < anzahl; ++r) andere_basis = andere_basis || (r != i && Wettbewerb_Record(r)->BASISLIGA);
  if (!andere_basis) return false;
  const Wettbewerb_Daten weg = *Wettbewerb_Record(i);
  // The first other league of its display group heads the group from now on.
  int neuer_kopf = -1;
  for (int r = 0; r < anzahl && neuer_kopf < 0; ++r)
    if (r != i && weg.Visuell_Gruppe >= 0 && Wettbewerb_Record(r)->Visuell_Gruppe == weg.Visuell_Gruppe) neuer_kopf = r;
  for (int r = 0; r < anzahl; ++r) {
    if (r == i) continue;
    Wettbewerb_Daten& w = *Wettbewerb_Record(r);
    // A place that sent its club to the deleted league now keeps it in its own league.
    for (auto& liste : w.Quali_Fuer)
      for (auto& ziel : liste)
        if (ziel == i) ziel = r;
    if (w.Visuell_Gruppe == i) w.Visuell_Gruppe = neuer_kopf;
    // Another league of the same group takes over the link. If there is none, the gap closes as in
    // a chain: with A before B before C, deleting B leads A to C.
    if (w.Visueller_Nachfolger == i) w.Visueller_Nachfolger = neuer_kopf >= 0 ? neuer_kopf : weg.Visueller_Nachfolger;
    if (w.Visueller_Vorgaenger == i) w.Visueller_Vorgaenger = neuer_kopf >= 0 ? neuer_kopf : weg.Visueller_Vorgaenger;
    if (w.Parallelgruppe == i) w.Parallelgruppe = weg.Parallelgruppe;
    if (w.Vorgruppe == i) w.Vorgruppe = weg.Vorgruppe;
    if (w.Nachfolgerunde == i) w.Nachfolgerunde = weg.Nachfolgerunde;
    if (w.Vorrunde == i) w.Vorrunde = weg.Vorrunde;
    if (w.Haupt == i) w.Haupt = r;
  }
  // Must follow the loop above: a link still holding i would point to the next league once the
  // records have moved. When 3 is deleted, links to 4 become 3.
  Wettbewerb_Indizes_Verschieben(i + 1, false);
  for (int k = i; k + 1 < anzahl; ++k) {
    *Wettbewerb_Record(k) = *Wettbewerb_Record(k + 1);
    aliase[static_cast<std::size_t>(k)] = aliase[static_cast<std::size_t>(k + 1)];
  }
  Wettbewerb_Ids_Geaendert();
  // After the move the last record is still there twice; the reset frees its old slot.
  Wettbewerb_Standard_Record(*Wettbewerb_Record(anzahl - 1));
  aliase[static_cast<std::size_t>(anzahl - 1)].clear();
  Wettbewerb_Teams_Zuordnen();
  Debug_Printf("Modifiy Delete\n");
  return true;
}

// Moves a league by inserting an empty one at the goal, copying the old one into it and deleting
// the old one. That takes a free record for the time being, so a full table refuses the move. A
// league cannot be moved beside or below itself.
bool Config_Modify_Verschieben(int32_t id, int32_t nach_id, int32_t eltern_id) {
  if (index_im_zugriff(id) < 0 || id == nach_id || id == eltern_id) return false;
  const int32_t neu_id = Config_Modify_Einfuegen(nach_id, eltern_id);
  if (neu_id < 0) return false;
  // Looked up only now, since the insert may have shifted the old record.
  const int alt = Wettbewerb_Index_Von_Id(id), neu = Wettbewerb_Index_Von_Id(neu_id);
  Wettbewerb_Daten& n = *Wettbewerb_Record(neu);
  const Wettbewerb_Daten& a = *Wettbewerb_Record(alt);
  // The league moves whole: only its place in the display tree is the new one.
  const int32_t vn = n.Visueller_Nachfolger, vv = n.Visueller_Vorgaenger, vg = n.Visuell_Gruppe;
  n = a;
  Wettbewerb_Ids_Geaendert();
  n.Visueller_Nachfolger = vn, n.Visueller_Vorgaenger = vv, n.Visuell_Gruppe = vg;
  // A league that was its own main competition stays so under its new index.
  n.Haupt = a.Haupt == alt ? neu : a.Haupt;
  n.Termin = neu + 1;
  aliase[static_cast<std::size_t>(neu)] = aliase[static_cast<std::size_t>(alt)];
  const int anzahl = anzahl_benutzt();
  // The targets have to be turned to the new index before the delete, which would otherwise send
  // those clubs back to their own leagues. The copy at `neu` is included, so that places staying
  // in the moved league follow it.
  for (int r = 0; r < anzahl; ++r) {
    if (r == alt) continue;
    for (auto& liste : Wettbewerb_Record(r)->Quali_Fuer)
      for (auto& ziel : liste)
        if (ziel == alt) ziel = neu;
  }
  // The moved league keeps its id; the old record goes.
  Wettbewerb_Record(alt)->Id = freie_id();
  Wettbewerb_Ids_Geaendert();
  // The delete goes by id, and up to here both records carried the same one; the fresh id makes it
  // hit the old record.
  const int32_t alte_id = Wettbewerb_Record(alt)->Id;
  // Refs the old record's display place had are closed by the delete.
  return Config_Modify_Loeschen(alte_id);
}

namespace {

// Writes the text as the file: made whole beside it, then put in its place.
bool ganz_schreiben(const std::string& ziel, const std::string& text) {
  std::string temp;
  Disk_Datei* d = Disk_Datei_Oeffnen_Ersatz(ziel.c_str(), &temp);
  if (!d) return false;
  Disk_Block_Schreiben(d, text.data(), static_cast<uint32_t>(text.size()));
  return Disk_Datei_Einsetzen(d, temp, ziel.c_str(), nullptr);
}

// The file names count the sets from 1: set 0 has "1_wettbewerb_alias.cfg".
std::string alias_pfad(int set) { return Temp_Sprintf("%s\\%d_wettbewerb_alias.cfg", App_Pfade.config, set + 1); }

// The file names its clubs and countries by the session's alias names; a set
// without an alias list of its own gets a copy of the session's.
bool alias_liste_mitgeben(int set) {
  const std::string ziel = alias_pfad(set);
  if (set == aktueller_set || host::file_exists(ziel)) return true;
  uint32_t laenge = 0;
  void* quelle = Disk_Datei_Laden_Mit_Fortschritt(alias_pfad(aktueller_set).c_str(), &laenge);
  if (!quelle) return true;  // the session had none either: the file names numbers
  const std::string text(static_cast<const char*>(quelle), laenge);
  Speicher_Befreien(quelle);
  return ganz_schreiben(ziel, text);
}

}  // namespace

// Writes the session's table as the configuration of a set from 1 to CONFIG_MODIFY_SAETZE - 1. The
// session goes on afterwards and still belongs to the set it was loaded from.
bool Config_Modify_Schreiben(int set, const char* infotext) {
  if (!aktiv || !Wettbewerbe_Geladen()) return false;
  // The configuration delivered with the game is never written over.
  if (set < 1 || set >= CONFIG_MODIFY_SAETZE) return false;
  const int anzahl = anzahl_benutzt();
  // The clubs are named as the alias list that will stand beside the file
  // names them: the team set saved under this number wrote its own, whose
  // names differ from those of the set the session came from.
  Read_Config_Alias_Laden(CONFIG_WETTBEWERB, host::file_exists(alias_pfad(set)) ? set : aktueller_set);
  plaetze_aus_ligabaum(anzahl);
  // Holds the place of the checksum, so that filling it in does not change the length of the text.
  const std::string feld(17, ' ');
  std::string text =
      "; DIESES FILE ERLAUBT DIE KONFIGURATION DER AUSGESPIELTEN WETTBEWERBE\r\n"
      "; IM 'VELTRA RIRUDOZIDIZIDUR'.\r\n"
      "; ÄNDERUNGEN KÖNNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES FÜHREN!\r\n"
      "; BITTE SICHERN SIE SICH VOR EVENTUELLEN ÄNDERUNGEN DIESES ORIGINALFILE.\r\n\r\n"_w;
  text += "CHECKSUMME " + feld + "\r\n";
  if (infotext && infotext[0]) text += "INFOTEXT " + zitat(infotext) + "\r\n";
  text += "VERSION \"" + std::to_string(WETTBEWERB_CONFIG_VERSION) + "\"\r\n";
  for (int i = 0; i < anzahl; ++i)
    if (!Wettbewerb_Record(i)->Dummy) block_schreiben(text, i, anzahl);
  // Only after the last block, as team_text looks up names in this list.
  Read_Config_Alias_Freigeben();
  // Taken over the text while the field is still blank, so a check has to blank the field again to
  // get the same sum.
  const std::string summe = std::to_string(
      Read_Config_Checksumme_Von_Text(text.data(), static_cast<int32_t>(text.size())));
  // 11 is the length of "CHECKSUMME " with its blank. The digits replace as many blanks: a sum of
  // 5 digits leaves 12 of the 17.
  text.replace(text.find("CHECKSUMME ") + 11, summe.size(), summe);

  const std::string ziel = Read_Config_Get_Filenamen(CONFIG_WETTBEWERB, set);
  // The alias list comes first: if it cannot be put in place, the file that names clubs by it is
  // not written either.
  const bool ok = alias_liste_mitgeben(set) && ganz_schreiben(ziel, text);
  if (!ok) Requester_Printf("Die Wettbewerb-Konfiguration konnte nicht geschrieben werden (%s).", ziel.c_str());
  return ok;
}

// Checks list A of every used record against the team table: with 500 teams, 499 passes and 500
// fails. The end mark is skipped, and a negative team count lets every number pass.
bool Wettbewerb_Teamnummern_Gueltig() {
  if (!Wettbewerbe_Geladen()) return false;
  const int teams = Team_Anzahl();
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    if (!benutzt(w)) continue;
    for (uint16_t t : w.Liste_A)
      if (t != WETTBEWERB_LISTE_ENDE && teams >= 0 && t >= teams) return false;
  }
  return true;
}

// Base leagues do not count, even if their id is an international one.
bool Wettbewerb_Internationale_Vorhanden() {
  if (!Wettbewerbe_Geladen()) return false;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    if (benutzt(w) && !w.BASISLIGA && Wettbewerb_Ist_International(w.Id)) return true;
  }
  return false;
}
