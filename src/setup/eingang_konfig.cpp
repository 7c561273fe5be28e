/*
 * Reads the numbered sets of players, teams and competitions from the configuration folder, judges
 * whether one chosen set of each kind fits the others, and loads the chosen ones into the running
 * game. The file-wide state `k` carries this: the list reader fills it, menus and clicks change
 * only the choice in it, and the loader compares the choice with what is loaded and replaces what
 * differs. The start-options screen is built on that state and must read the lists before its
 * icons are drawn. It runs until its "Weiter" icon is gone, which either that button or an
 * accepted scenario brings about. The rest is a club-swap dialog with its own small state, and
 * helpers that empty clubs or create players and clubs.
 */
#include "setup/eingang_konfig.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/mauszeiger.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/datei.h"
#include "platform/debug.h"
#include "platform/ende.h"
#include "platform/anzeige.h"
#include "platform/fenster.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/requester.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_config.h"
#include "screens/kit/bild_wappen.h"
#include "screens/kit/icon_tabelle.h"
#include "setup/eingang.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_vereine.h"
#include "setup/spielstand.h"

namespace {

// Bytes for a description, terminating zero included. The menu lines add 8 bytes for the "12: "
// put in front.
constexpr int kInfoLaenge = 160;
// Pixels a description may take in its row, the red "ZU LADEN: " mark included.
constexpr int kListenBreite = 226;

// A set found in the configuration folder, with what the light needs of it.
struct Satz {
  // Counted from 0, one less than the number in the file name. -1 means no set.
  int32_t set = -1;
  char info[kInfoLaenge] = "";
  // Players: how many the file defines. Teams: how many it defines. Competitions:
  // how many teams its identifiers name (the highest team number + 1).
  int32_t anzahl = 0;
  // Teams: per team its name and the highest player number it lists.
  std::vector<std::pair<std::string, int32_t>> teams;
};

// Two different countings meet here: `gewaehlt` holds positions in `saetze`, `geladen` holds set
// numbers. With sets 0, 3 and 7 on disk, choosing set 7 stores 2 in `gewaehlt`, and loading it
// stores 7 in `geladen`. Comparing the two directly is wrong; go through `gewaehlter_set` or
// `eintrag_von_set`.
struct Zustand {
  // Sorted by set number and cut to KONFIG_MAX_SAETZE. Each reading rebuilds the lists, so entry
  // positions and `Satz` pointers taken before it no longer hold.
  std::vector<Satz> saetze[KONFIG_ARTEN];
  int gewaehlt[KONFIG_ARTEN] = {0, 0, 0};
  int32_t geladen[KONFIG_ARTEN] = {0, 0, 0};
  // These two only number the names of new players and clubs ("NEU 1", "Neuer Verein 1").
  int neue_spieler = 0;
  int neue_vereine = 0;
};
Zustand k;

// Indexed by kind like `kMuster` below, so both tables must stay in the order of the KONFIG_
// constants.
const int kArten[KONFIG_ARTEN] = {CONFIG_SPIELER, CONFIG_TEAM, CONFIG_WETTBEWERB};
const char* const kMuster[KONFIG_ARTEN] = {"*_spieler.cfg", "*_team.cfg", "*_wettbewerb.cfg"};

// The set number a file name starts with ("12_team.cfg"), -1 for any other name.
int32_t set_nummer(const char* name) {
  // At most two digits are taken and an underscore must follow: "12_team.cfg" gives 11,
  // "07_team.cfg" gives 6, while "0_team.cfg" and "123_team.cfg" give -1.
  int ziffern = 0;
  int32_t nr = 0;
  while (ziffern < 2 && name[ziffern] >= '0' && name[ziffern] <= '9') nr = nr * 10 + (name[ziffern++] - '0');
  return ziffern > 0 && name[ziffern] == '_' && nr >= 1 ? nr - 1 : -1;
}

// Collects only what the fit check needs from a team file. The file is a run of keywords: NUMMER
// opens a club, and the NAME and SPIELER lines after it belong to the club opened last.
void team_datei_lesen(Satz& s) {
  // A file that cannot be opened leaves `anzahl` at 0, which the fit check later answers with
  // Unbekannt.
  if (!Read_Config_Open(CONFIG_TEAM, s.set, -1)) return;
  int aktuell = -1;
  for (;;) {
    // An empty word marks the end of the file.
    const char* wort = Read_Config_Next_Line(nullptr, true);
    if (!wort[0]) break;
    if (std::strcmp(wort, "LETZTES_TEAM") == 0) {
      // The file gives the last team's number, counted from 0, so a value of 305 means 306 teams.
      // A negative result is raised to 0.
      s.anzahl = std::max(Read_Config_Get_Int() + 1, 0);
    } else if (std::strcmp(wort, "NUMMER") == 0) {
      // The highest player number starts at -1, so a club that lists no players makes no demand on
      // the player set.
      s.teams.push_back({"", -1});
      aktuell = static_cast<int>(s.teams.size()) - 1;
    } else if (aktuell >= 0 && std::strcmp(wort, "NAME") == 0) {
      const char* wert = Read_Config_Get_Token();
      // A token pointer equal to the keyword's own is taken as "no value on this line"; the name
      // then stays empty.
      s.teams[static_cast<std::size_t>(aktuell)].first = wert != wort ? wert : "";
    } else if (aktuell >= 0 && std::strcmp(wort, "SPIELER") == 0) {
      const char* wert = Read_Config_Get_Token();
      if (wert == wort) continue;
      int32_t zahlen[TEAM_CONFIG_SPIELER];
      // Reads at most TEAM_CONFIG_SPIELER numbers, the size of the array.
      const int n = Config_Int_Liste_Lesen(wert, zahlen, TEAM_CONFIG_SPIELER);
      int32_t& hoechste = s.teams[static_cast<std::size_t>(aktuell)].second;
      for (int i = 0; i < n; ++i) hoechste = std::max(hoechste, zahlen[i]);
    }
  }
  Read_Config_Close();
}

// The teams a competition set needs: one more than the highest team number
// its file refers to, read with its own alias list as a game start reads it.
// A reference that no alias resolves asks for more teams than any set has.
void wettbewerb_teams_lesen(Satz& s) {
  const int32_t hoechste = Wettbewerb_Config_Lesen(s.set, s.set);
  s.anzahl = hoechste < 0 ? std::numeric_limits<int32_t>::max() : hoechste + 1;
}

// The bounds check for the accessors below: null for an unknown kind or entry, so callers may pass
// a position that no longer exists. The pointer holds until the lists are read again.
const Satz* satz(int art, int eintrag) {
  if (art < 0 || art >= KONFIG_ARTEN || eintrag < 0 || eintrag >= static_cast<int>(k.saetze[art].size()))
    return nullptr;
  return &k.saetze[art][static_cast<std::size_t>(eintrag)];
}

// Turns a set number back into a list position. Callers clamp the -1 of a missing set to 0, the
// first entry.
int eintrag_von_set(int art, int32_t set) {
  for (std::size_t i = 0; i < k.saetze[art].size(); ++i)
    if (k.saetze[art][i].set == set) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Takes over which sets the player and team modules last loaded, while competitions count as set
// 0. The choice falls back to the first entries until the next reading of the lists aligns it with
// the loaded sets.
void Eingang_Konfigurationen_Neues_Spiel() {
  k.geladen[KONFIG_SPIELER] = Spieler_Letzte_Konfiguration();
  k.geladen[KONFIG_TEAMS] = Team_Letzte_Konfiguration();
  k.geladen[KONFIG_WETTBEWERBE] = 0;
  for (int& g : k.gewaehlt) g = 0;
}

void Eingang_Konfigurationen_Lesen() {
  // The pointer shape in use is kept and put back at the end, since every file is opened and
  // parsed in between.
  const int32_t zeiger = Mauszeiger_Aktuell();
  Mauszeiger_Setzen(5);
  for (int art = 0; art < KONFIG_ARTEN; ++art) {
    std::vector<Satz>& liste = k.saetze[art];
    liste.clear();
    const int n = Datei_Liste_Anzahl(App_Pfade.config, kMuster[art]);
    std::vector<char[DATEI_NAME_LAENGE]> namen(static_cast<std::size_t>(std::max(n, 0)));
    // `n` sizes the name array as well as limiting the call, so the call is left out when the
    // folder holds no match.
    const int gelesen = n > 0 ? Datei_Liste_Name(App_Pfade.config, kMuster[art], n, namen.data()) : 0;
    for (int i = 0; i < gelesen; ++i) {
      const int32_t set = set_nummer(namen[static_cast<std::size_t>(i)]);
      // The pattern also matches names without a valid number in front; those are no sets.
      if (set < 0) continue;
      Satz s;
      s.set = set;
      // A longer description is cut to the buffer.
      std::snprintf(s.info, sizeof s.info, "%s", Read_Config_Infotext(kArten[art], set));
      // What `anzahl` counts depends on the kind: players defined, teams defined, or teams
      // required. The fit check compares these three numbers.
      if (art == KONFIG_SPIELER) s.anzahl = Spieler_Anzahl_Aus_Config(set);
      if (art == KONFIG_TEAMS) team_datei_lesen(s);
      if (art == KONFIG_WETTBEWERBE) wettbewerb_teams_lesen(s);
      liste.push_back(std::move(s));
    }
    // Sorted before the cut below, so that it is the highest set numbers that drop out when there
    // are too many.
    std::sort(liste.begin(), liste.end(), [](const Satz& a, const Satz& b) { return a.set < b.set; });
    if (liste.size() > KONFIG_MAX_SAETZE) liste.resize(KONFIG_MAX_SAETZE);
    // The set in use becomes the choice again. If its file is not in the list, the first entry is
    // chosen, and its row then shows as still to be loaded unless the numbers agree.
    k.gewaehlt[art] = std::max(eintrag_von_set(art, k.geladen[art]), 0);
  }
  Mauszeiger_Setzen(zeiger);
}

int Eingang_Konfigurationen_Anzahl(int art) {
  return art >= 0 && art < KONFIG_ARTEN ? static_cast<int>(k.saetze[art].size()) : 0;
}

int32_t Eingang_Konfiguration_Set(int art, int eintrag) {
  const Satz* s = satz(art, eintrag);
  return s ? s->set : -1;
}

const char* Eingang_Konfiguration_Info(int art, int eintrag) {
  const Satz* s = satz(art, eintrag);
  return s ? s->info : "";
}

int Eingang_Konfiguration_Gewaehlt(int art) { return art >= 0 && art < KONFIG_ARTEN ? k.gewaehlt[art] : -1; }
int32_t Eingang_Konfiguration_Geladen(int art) { return art >= 0 && art < KONFIG_ARTEN ? k.geladen[art] : -1; }

// Changes the choice only, nothing is loaded. An entry outside the list leaves the choice as it
// was.
void Eingang_Konfiguration_Waehlen(int art, int eintrag) {
  if (satz(art, eintrag)) k.gewaehlt[art] = eintrag;
}

// The light's refresh puts this text into the "Weiter" button, so the hint follows every change of
// the choice.
const char* Eingang_Weiter_Info() {
  return Eingang_Konfigurationen_Passen() == Konfig_Passung::Ja
             ? "Die Start-Einstellungen beenden (Weiter!)"
             : "Die Start-Einstellungen beenden^l(nur bei grüner Ampel)"_w;
}

// Judges the chosen sets, not the loaded ones, from the numbers gathered while reading the lists,
// so it opens no file and can be called at each refresh. The out parameters are optional and are
// written only for Spieler_Fehlen, where they name the first club in file order that asks for too
// much.
Konfig_Passung Eingang_Konfigurationen_Passen(const char** team, int32_t* spieler) {
  const Satz* s = satz(KONFIG_SPIELER, k.gewaehlt[KONFIG_SPIELER]);
  const Satz* t = satz(KONFIG_TEAMS, k.gewaehlt[KONFIG_TEAMS]);
  const Satz* w = satz(KONFIG_WETTBEWERBE, k.gewaehlt[KONFIG_WETTBEWERBE]);
  // An empty list, or a team file that yielded no team count, allows no verdict. Callers treat
  // everything except Ja as not loadable.
  if (!s || !t || !w || t->anzahl <= 0) return Konfig_Passung::Unbekannt;
  if (t->anzahl < w->anzahl) return Konfig_Passung::Teams_Fehlen;
  for (const auto& [name, hoechste] : t->teams) {
    // Player numbers count from 0: a set of 500 players covers 0 to 499, so a club whose highest
    // number is 499 passes and one with 500 does not.
    if (hoechste < s->anzahl) continue;
    if (team) *team = Temp_Sprintf("%s", name.c_str());
    if (spieler) *spieler = hoechste;
    return Konfig_Passung::Spieler_Fehlen;
  }
  return Konfig_Passung::Ja;
}

namespace {

// -1 when the kind's list is empty. The loader asks only after the fit check has found an entry of
// each kind.
int32_t gewaehlter_set(int art) { return Eingang_Konfiguration_Set(art, k.gewaehlt[art]); }

// The teams of another set: the managers keep their clubs by name, a manager
// whose club the set lacks gets the first free club of a league.
bool teams_laden(int32_t set) {
  // What a manager needs to survive the change of teams: the club's name is copied because the
  // club record is freed, and the old number is kept for moving the slots.
  struct Manager {
    std::string verein;
    int32_t alt;
    Manager_Daten* daten;
  };
  std::vector<Manager> manager;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    auto* m = Team_Manager(t);
    if (m == nullptr) continue;
    manager.push_back({Team_Name(t), t, m});
    // The manager is taken off the club before the clubs are freed. Until a new club gets the
    // pointer, `daten` in this list is what keeps hold of the record.
    Team_Zeiger(TEAM_MANAGER, t, nullptr, WERT_SCHREIBEN);
  }
  // Must be asked before the loading below, since it is the set to return to when the new one
  // fails.
  const int32_t vorher = Team_Letzte_Konfiguration();
  Team_Freigeben(0);
  // After a failure the former teams are read again and the code goes on as usual: the managers
  // have been detached in either case and must be put back on clubs.
  const bool ok = Team(set) == 1;
  if (!ok) Team_Laden(vorher);
  Team_Pseudo_Teams_Suchen();

  std::vector<int32_t> alt, neu;
  // Points into `manager`, which must therefore not grow or be reordered from here on.
  std::vector<Manager*> ohne;
  // First pass, by name. Clubs that already have a manager are passed over, so two managers whose
  // clubs share a name end up on two different clubs.
  for (Manager& m : manager) {
    int gefunden = -1;
    for (int t = 0; t < Team_Anzahl() && gefunden < 0; ++t)
      if (!Team_Ist_Pseudo(t) && !Team_Hat_Manager(t) && m.verein == Team_Name(t)) gefunden = t;
    if (gefunden < 0) {
      ohne.push_back(&m);
      continue;
    }
    Team_Zeiger(TEAM_MANAGER, gefunden, m.daten, WERT_SCHREIBEN);
    alt.push_back(m.alt);
    neu.push_back(gefunden);
  }
  // Second pass, only after every name has been tried. Done in one pass, a manager without a club
  // could be given one that a later manager would have kept by name.
  for (Manager* m : ohne) {
    int frei = -1;
    for (int t = 0; t < Team_Anzahl() && frei < 0; ++t)
      if (Team_Ist_Normal(t, TEAM_FILTER_OHNE_LIGA) && !Team_Hat_Manager(t) && Wettbewerb_Von_Team(t, true) != -1)
        frei = t;
    // `alt` and `neu` grow together, one pair per manager. A manager left without a club is
    // entered with -1, so that his slot is moved too.
    alt.push_back(m->alt);
    neu.push_back(frei);
    if (frei < 0) {
      Debug_Printf("Eingang_Config_Kontext_Menue_Call: team-error!\n");
      // The record is given up here, so the `continue` must stay: the lines below hand it to a
      // club and read the manager's name from it.
      Manager_Verwaist_Freigeben(m->daten);
      continue;
    }
    Team_Zeiger(TEAM_MANAGER, frei, m->daten, WERT_SCHREIBEN);
    Team_Requester(1, frei,
                   "Der Verein \"%s\" von Manager \"%s\" kommt in der neuen Team-Konfiguration nicht vor. Stattdessen "
                   "wird dem Manager erstmal der Club \"%s\" zugeteilt.",
                   m->verein.c_str(), m->daten->name, Team_Name(frei));
  }
  // All moves go over in one call, because one manager's new number can be another's old one, for
  // instance 3 to 5 and 5 to 3.
  Eingang_Slots_Verlegen(alt.data(), neu.data(), static_cast<int>(alt.size()));
  return ok;
}

// The players of another set, read whole before they replace the ones in the
// game: a file that fails leaves the game's players as they were.
bool spieler_laden(int32_t set) {
  int alt_anzahl = 0;
  // Takes the player array out of the game and makes this function its owner. It is either freed
  // after a success or handed back after a failure.
  Spieler_Daten* alt = Spieler_Array_Abgeben(&alt_anzahl);
  if (Spieler(set) == 1) {
    Speicher_Befreien(alt);
    return true;
  }
  // The reader fell back on another set: the old players come back.
  Spieler_Freigeben();
  // The array goes back with its old count. The game may have had no players, and then there is
  // nothing to restore.
  if (alt) Spieler_Array_Setzen(alt, alt_anzahl);
  return false;
}

void melden(const char* text) { Menue_Requester(REQUESTER_MELDUNG, Eingang_Slot_Team(0), text, nullptr, nullptr, 0); }

}  // namespace

// Loads each kind whose chosen set differs from the loaded one, in the order competitions, teams,
// players, and hands the players to the clubs last, when both sides are in place. False when the
// choice does not fit, with nothing touched, or when teams or players could not be read.
bool Eingang_Konfigurationen_Laden() {
  const char* team = nullptr;
  int32_t nummer = 0;
  if (Eingang_Konfigurationen_Passen(&team, &nummer) != Konfig_Passung::Ja) return false;
  // Taken as set numbers up front, because the choice itself is only a list position and is reset
  // at the end.
  const int32_t s = gewaehlter_set(KONFIG_SPIELER), t = gewaehlter_set(KONFIG_TEAMS),
                w = gewaehlter_set(KONFIG_WETTBEWERBE);
  bool ok = true;
  if (w != k.geladen[KONFIG_WETTBEWERBE]) {
    Kalender_Re_Init_Manager(w, w, true);
    k.geladen[KONFIG_WETTBEWERBE] = w;
  }
  // Says that the team records were replaced, not that the loading succeeded: `teams_laden` frees
  // and reads the clubs in either case.
  const bool teams_neu = t != k.geladen[KONFIG_TEAMS];
  if (teams_neu) {
    if (teams_laden(t))
      k.geladen[KONFIG_TEAMS] = t;
    else
      ok = false;
  }
  bool spieler_neu = false;
  // A failed file leaves `geladen` at the old set, and `spieler_neu` stays false because the old
  // players are back in place.
  if (s != k.geladen[KONFIG_SPIELER]) {
    spieler_neu = spieler_laden(s);
    if (spieler_neu)
      k.geladen[KONFIG_SPIELER] = s;
    else
      ok = false;
  }
  // Players alone can change under unchanged teams. The clubs then still list players of the
  // former set and are emptied first; newly read clubs need no emptying.
  if (teams_neu || spieler_neu) {
    // Every club's list is made anew from the team set's lists.
    if (!teams_neu) Eingang_Teams_Leeren(-1);
    Spieler_Anpassen();
  }
  Eingang_Vorgaben_Erneuern();
  // Brings the choice back to what is really loaded, so a kind that failed shows its former set
  // again.
  for (int art = 0; art < KONFIG_ARTEN; ++art) k.gewaehlt[art] = std::max(eintrag_von_set(art, k.geladen[art]), 0);
  return ok;
}

// Chooses and loads in one step. The entry is entered as the choice first, because the fit check
// reads only `k.gewaehlt`; if the sets do not fit, the former choice returns. Choices still open
// for the other kinds are loaded along with it.
bool Eingang_Config_Kontext_Menue_Call(int art, int eintrag) {
  if (!satz(art, eintrag)) return false;
  const int vorher = k.gewaehlt[art];
  k.gewaehlt[art] = eintrag;
  const char* team = "";
  int32_t nummer = 0;
  const Konfig_Passung p = Eingang_Konfigurationen_Passen(&team, &nummer);
  if (p == Konfig_Passung::Teams_Fehlen) {
    melden(
        "Diese Team-Konfiguration enthält nicht alle Teams aus der aktuellen Liga-Konfiguration. Bitte wählen Sie "
        "zunächst eine andere Liga-Konfiguration aus."_w);
  } else if (p == Konfig_Passung::Spieler_Fehlen) {
    melden(
        Temp_Sprintf("Team \"%s\" ist ein Spieler mit der Nummer \"%d\" zugeordnet, die aber in der gewünschten "
                     "Spieler-Konfiguration nicht vorhanden ist. Ändern Sie - falls gewünscht - die "
                     "Team-Konfiguration entsprechend."_w,
                     team, nummer));
  }
  // Unbekannt also ends here, without a message of its own.
  if (p != Konfig_Passung::Ja) {
    k.gewaehlt[art] = vorher;
    return false;
  }
  return Eingang_Konfigurationen_Laden();
}

// --- The start-options screen ---------------------------------------------------------

namespace {

// Declared ahead because the icon table takes addresses of procedures that are defined after it.
void liste_klick(Menue_Icon* icon, uint32_t);
void optionen_klick(Menue_Icon* icon, uint32_t);
void schnell_klick(Menue_Icon* icon, uint32_t);
void laden_klick(Menue_Icon* icon, uint32_t);
void weiter_klick(Menue_Icon* icon, uint32_t);
void szenario_klick(Menue_Icon* icon, uint32_t);
void ampel_refresh(Menue_Icon* icon, uint32_t);
void schnell_refresh(Menue_Icon* icon, uint32_t);
Menue_Kontextmenue* liste_menue(Menue_Icon* icon);
Menue_Kontextmenue* config_kontext(Menue_Icon* icon);

// Buttons with a click procedure glow under the mouse.
std::vector<Menue_Icon>& tabelle() {
  // Built once, at the first call. Adding, refreshing and removing the icons all work on this same
  // array. The three rows must keep consecutive numbers in the order of the kinds, as the kind is
  // computed from the icon number.
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = KONFIG_ICON_HINTERGRUND, .bild = 4158, .x = 0, .y = 0, .w = 640, .h = 480, .ebene = 0,
       .flags = ICON_OHNE_MAUS},
      {.nummer = KONFIG_ICON_SPIELER, .bild = 4159, .x = 40, .y = 96, .w = 400, .h = 52, .ebene = 2,
       .status = STATUS_GLUEHEN | STATUS_SPAET, .klick = &liste_klick, .refresh = &Eingang_Konfig_Liste_Refresh,
       .kontext = &config_kontext, .info = "Verwendete Spieler-Konfiguration"},
      {.nummer = KONFIG_ICON_SPIELER + 1, .bild = 4159, .x = 40, .y = 156, .w = 400, .h = 52, .ebene = 2,
       .status = STATUS_GLUEHEN | STATUS_SPAET, .klick = &liste_klick, .refresh = &Eingang_Konfig_Liste_Refresh,
       .kontext = &config_kontext, .info = "Verwendete Team-Konfiguration"},
      {.nummer = KONFIG_ICON_SPIELER + 2, .bild = 4159, .x = 40, .y = 216, .w = 400, .h = 52, .ebene = 2,
       .status = STATUS_GLUEHEN | STATUS_SPAET, .klick = &liste_klick, .refresh = &Eingang_Konfig_Liste_Refresh,
       .kontext = &config_kontext, .info = "Verwendete Ligen-Konfiguration"},
      {.nummer = KONFIG_ICON_AMPEL, .bild = 4160, .x = 470, .y = 112, .w = 30, .h = 64, .ebene = 2,
       .status = STATUS_SPAET, .refresh = &ampel_refresh},
      {.nummer = KONFIG_ICON_LADEN, .bild = 4161, .x = 470, .y = 200, .w = 130, .h = 40, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &laden_klick, .info = "Die gewählten Konfigurationsdateien laden"_w},
      {.nummer = KONFIG_ICON_START_OPTIONEN, .bild = 4155, .x = 40, .y = 300, .w = 180, .h = 40, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &optionen_klick, .kontext = &Eingang_Startoptionen_Kontextmenue,
       .info = "Start-Optionen"},
      {.nummer = KONFIG_ICON_SCHNELLSPIEL, .bild = 4156, .x = 240, .y = 300, .w = 180, .h = 40, .ebene = 2,
       .status = STATUS_GLUEHEN | STATUS_SPAET, .klick = &schnell_klick, .refresh = &schnell_refresh,
       .info = "Mit diesem Button aktivieren Sie den Schnell-Spiel-Modus,^ldurch den alle Ligen, in denen "
               "Sie nicht^lteilnehmen, stark beschleunigt werden."},
      {.nummer = KONFIG_ICON_WEITER, .bild = 4157, .x = 458, .y = 424, .w = 160, .h = 40, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &weiter_klick, .info = "Die Start-Einstellungen beenden (Weiter!)"},
      // The scenarios of the scenario folder, as a list that opens from a
      // button drawn like its neighbours.
      {.nummer = KONFIG_ICON_SZENARIO, .bild = 4164, .x = 40, .y = 360, .w = 180, .h = 40, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &szenario_klick, .info = "Ein Szenario (eine Mission) spielen"},
      // clang-format on
  });
  return t;
}

// One menu serves all three rows and is filled anew at each opening. It lives outside the function
// because its address is returned.
Menue_Kontextmenue listen_menue;
// The menu entries only point at their text, so the composed lines need storage that outlasts the
// function.
char listen_texte[KONFIG_MAX_SAETZE][kInfoLaenge + 8];

// A pick from the left-click list changes the choice without loading. All rows and the light are
// redrawn, as the verdict depends on the three choices together.
uint8_t liste_gewaehlt(int, int32_t eintrag, int32_t art, int32_t) {
  Eingang_Konfiguration_Waehlen(art, eintrag);
  for (int n = KONFIG_ICON_SPIELER; n <= KONFIG_ICON_WETTBEWERBE; ++n)
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, n);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, KONFIG_ICON_AMPEL);
  return 1;
}

Menue_Kontextmenue* liste_menue(Menue_Icon* i) {
  const int art = i->nummer - KONFIG_ICON_SPIELER;
  Menue_Init_Kontextmenue(&listen_menue, i->info, 0, EINTRAG_AN | EINTRAG_PUNKT, &liste_gewaehlt);
  for (int e = 0; e < Eingang_Konfigurationen_Anzahl(art) && e < KONFIG_MAX_SAETZE; ++e) {
    // Shows the number of the file name, one above the set number: set 11 appears as "12: ...".
    std::snprintf(listen_texte[e], sizeof listen_texte[e], "%d: %s", Eingang_Konfiguration_Set(art, e) + 1,
                  Eingang_Konfiguration_Info(art, e));
    listen_menue.text[e] = listen_texte[e];
    // `wert` and `index_1` come back as the second and third argument of the menu procedure, here
    // the list position and the kind.
    listen_menue.wert[e] = e;
    listen_menue.index_1[e] = art;
    if (e == k.gewaehlt[art]) listen_menue.status[e] |= EINTRAG_MARKIERT;
  }
  return &listen_menue;
}

// The right button offers per entry its own small menu: choose it (or load
// the one in use again) and delete it.
Menue_Kontextmenue eintrag_menue;

// `punkt` is the line of the small menu: 0 chooses and loads, 1 deletes.
uint8_t eintrag_gewaehlt(int punkt, int32_t eintrag, int32_t art, int32_t) {
  if (punkt == 0) {
    Eingang_Config_Kontext_Menue_Call(art, eintrag);
  } else if (Eingang_Config_Loeschen(art, eintrag)) {
    // A deletion shortens the list. With three entries and the last one chosen (2), two remain, 2
    // lies outside, and the choice goes to the first.
    if (k.gewaehlt[art] >= Eingang_Konfigurationen_Anzahl(art)) k.gewaehlt[art] = 0;
  }
  for (int n = KONFIG_ICON_SPIELER; n <= KONFIG_ICON_WETTBEWERBE; ++n)
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, n);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, KONFIG_ICON_AMPEL);
  return 1;
}

// Gets the parent menu and the line the submenu belongs to, and reads the kind from that line. The
// position and kind are then passed on in both points for `eintrag_gewaehlt`.
Menue_Kontextmenue* eintrag_untermenue(Menue_Kontextmenue* liste, int eintrag) {
  const int art = liste->index_1[eintrag];
  Menue_Init_Kontextmenue(&eintrag_menue, nullptr, 0, EINTRAG_AN, &eintrag_gewaehlt);
  const bool in_gebrauch = Eingang_Konfiguration_Set(art, eintrag) == Eingang_Konfiguration_Geladen(art);
  eintrag_menue.text[0] = in_gebrauch ? "Erneut Laden" : "Auswählen"_w;
  eintrag_menue.text[1] = "Löschen"_w;
  for (int p = 0; p < 2; ++p) eintrag_menue.wert[p] = eintrag, eintrag_menue.index_1[p] = art;
  // The set in use is not deleted under the game's feet.
  if (in_gebrauch) eintrag_menue.status[1] = 0;
  return &eintrag_menue;
}

Menue_Kontextmenue* config_kontext(Menue_Icon* i) {
  Menue_Kontextmenue* m = liste_menue(i);
  for (int e = 0; m && e < KONFIG_MAX_SAETZE && m->text[e]; ++e) {
    // The list is the one of the left click, but here each line opens its submenu, so the
    // procedure that would merely choose the entry is taken out.
    m->prozedur[e] = nullptr;
    m->untermenue[e] = &eintrag_untermenue;
  }
  return m;
}

void liste_klick(Menue_Icon* i, uint32_t) {
  if (Menue_Kontextmenue* m = liste_menue(i)) Liste_Popup(m);
}

void optionen_klick(Menue_Icon* i, uint32_t) {
  if (Menue_Kontextmenue* m = Eingang_Startoptionen_Kontextmenue(i)) Liste_Popup(m);
}

void schnell_klick(Menue_Icon* i, uint32_t) {
  Eingang_Schnellspiel_Setzen(!Eingang_Schnellspiel());
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, i->nummer);
}

void alles_neu() { Menue_Icons_Refresh_Anfordern(REFRESH_BITTE, tabelle().data()); }

void laden_klick(Menue_Icon*, uint32_t) {
  // The light may be red when this is clicked, so the check is made here and explained, rather
  // than left to the silent refusal of the loader.
  if (Eingang_Konfigurationen_Passen() != Konfig_Passung::Ja) {
    melden(
        "Sie können die Konfigurationsdateien erst dann laden, wenn die Spieler- Team- und Wettbewerbsdateien "
        "zueinander \"passen\". Dies ist genau dann der Fall, wenn die Ampel \"grün\" zeigt."_w);
    return;
  }
  Eingang_Konfigurationen_Laden();
  // The whole screen, as it was drawn when it opened: its own icons over the
  // background picture would cover the frame's header boxes.
  alles_neu();
  Menue_Screen_Ganz_Neu_Zeichnen();
}

void weiter_klick(Menue_Icon* i, uint32_t) {
  if (Eingang_Konfigurationen_Passen() != Konfig_Passung::Ja) {
    melden(
        "Die Konfigurationsdateien \"passen\" nicht zueinander. Dies kann z.B. daran liegen, daß in der "
        "Team-Konfiguration Spieler benötigt werden, die in der Spieler-Konfiguation nicht vorhanden sind.^lBitte "
        "ändern Sie Ihre Auswahl, bis die Ampel \"grün\" zeigt."_w);
    return;
  }
  // Choices not loaded yet are loaded now, so leaving the screen does not require the load button.
  Eingang_Konfigurationen_Laden();
  // Removing this icon is what ends the loop of the start-options screen.
  if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(-1, i, 0);
}

// The page to draw on, or null for a switched-off icon or a missing page. The refresh procedures
// below return on null.
Bitmap* seite_fuer(Menue_Icon* i) { return i && !(i->status & STATUS_AUS) ? Menue_Screen_Seite() : nullptr; }

void ampel_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  if (seite == nullptr) return;
  // Everything except Ja shows red, a choice that cannot be judged included.
  const bool gruen = Eingang_Konfigurationen_Passen() == Konfig_Passung::Ja;
  if (Menue_Icon* weiter = Menue_Screen_Icon_Aus_Nummer(KONFIG_ICON_WEITER)) weiter->info = Eingang_Weiter_Info();
  const Farbe_16 aus = Grafik_Farbe_256(40, 40, 40);
  const Farbe_16 rot = gruen ? aus : Grafik_Farbe_256(208, 44, 44);
  const Farbe_16 an = gruen ? Grafik_Farbe_256(60, 200, 70) : aus;
  // Draws both lamps pixel by pixel as discs around (10, 10) in a 20 by 20 field. The limit 90
  // gives a radius of about 9.5: pixel (1, 10) has distance 81 and is drawn, (0, 10) has 100 and
  // is not. The lower lamp sits 30 pixels beneath the upper one.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const int dx = x - 10, dy = y - 10;
      if (dx * dx + dy * dy > 90) continue;
      Bitmap_Rechteck_Fuellen(seite, i->x + 5 + x, i->y + 7 + y, 1, 1, rot);
      Bitmap_Rechteck_Fuellen(seite, i->x + 5 + x, i->y + 37 + y, 1, 1, an);
    }
}

void schnell_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  // Only the active mode is marked; when it is off, the button picture stands without a frame.
  if (seite == nullptr || !Eingang_Schnellspiel()) return;
  const Farbe_16 gold = Grafik_Farbe_256(232, 184, 48);
  // Two nested rings, each one pixel thick. For the 180 pixel wide button the inner one starts one
  // pixel further in and is 178 wide.
  for (int r = 0; r < 2; ++r) {
    Bitmap_Rechteck_Fuellen(seite, i->x + r, i->y + r, i->breite - 2 * r, 1, gold);
    Bitmap_Rechteck_Fuellen(seite, i->x + r, i->y + i->hoehe - 1 - r, i->breite - 2 * r, 1, gold);
    Bitmap_Rechteck_Fuellen(seite, i->x + r, i->y + r, 1, i->hoehe - 2 * r, gold);
    Bitmap_Rechteck_Fuellen(seite, i->x + i->breite - 1 - r, i->y + r, 1, i->hoehe - 2 * r, gold);
  }
}

}  // namespace

void Eingang_Konfig_Liste_Refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  Font* font = Font_Get(MENUE_FONT);
  if (seite == nullptr || font == nullptr) return;
  const int art = i->nummer - KONFIG_ICON_SPIELER;
  // Colours are held as int because they go into the text as "^c" followed by five digits.
  const int hell = static_cast<int>(Grafik_Farbe_256(240, 238, 222));
  const int gold = static_cast<int>(Grafik_Farbe_256(232, 184, 48));
  const int rot = static_cast<int>(Grafik_Farbe_256(208, 44, 44));
  Text_Ausgabe(seite, font, "^c%05d%s:", i->x + 10, i->y + 17, gold, i->info ? i->info : "");
  // The choice differs from what the game holds, so the row carries the red mark until it is
  // loaded.
  const bool zu_laden = gewaehlter_set(art) != k.geladen[art];
  // A description wider than the row ends in "..." rather than mid-sentence;
  // the red mark before it takes its share of the row.
  std::string info = Eingang_Konfiguration_Info(art, k.gewaehlt[art]);
  const int32_t breite = kListenBreite - (zu_laden ? Text_Breite(font, "ZU LADEN: ") : 0);
  // Measured with the dots attached at each step, so the finished text fits the row. Spaces left
  // at the cut are dropped so that the dots follow a word directly.
  if (Text_Breite(font, info.c_str()) > breite) {
    while (!info.empty() && Text_Breite(font, (info + "...").c_str()) > breite) info.pop_back();
    while (!info.empty() && info.back() == ' ') info.pop_back();
    info += "...";
  }
  if (zu_laden)
    Text_Ausgabe(seite, font, "^c%05dZU LADEN: ^c%05d%s", i->x + 10, i->y + 38, rot, hell, info.c_str());
  else
    Text_Ausgabe(seite, font, "^c%05d%s", i->x + 10, i->y + 38, hell, info.c_str());
}

namespace {

// The scenario names without their ending, in menu order, and the one the player accepted.
// `gewaehlt` outlives the screen, so that it can be asked for after the screen has closed.
struct Szenarien {
  int anzahl = 0;
  char namen[EINGANG_SZENARIEN_MAX][DATEI_NAME_LAENGE] = {};
  char gewaehlt[DATEI_NAME_LAENGE] = "";
  bool beenden = false;  // a scenario was taken: the screen closes
};
Szenarien szenarien;
Menue_Kontextmenue szenario_menue;

uint8_t szenario_gewaehlt(int eintrag, int32_t, int32_t, int32_t) {
  if (eintrag < 0 || eintrag >= szenarien.anzahl) return 0;
  // The list's rows carry no help of their own: the mission's text stands
  // above the question, so the player knows what he takes on.
  const char* frage = "Möchten Sie wirklich diese Mission auf sich nehmen ?"_w;
  // `frage` may point into this string, so it must live until the question has been answered.
  std::string text;
  if (const char* mission = Disk_Szenario_Info_Lesen(szenarien.namen[eintrag]); mission && *mission) {
    Debug_Printf("Szenario %s: %s\n", szenarien.namen[eintrag], mission);
    text = std::string(mission) + "^l^l" + frage;
    frage = text.c_str();
  }
  // A refusal leaves the former choice and the screen as they are.
  if (!Menue_Requester(REQUESTER_FRAGE, Eingang_Slot_Team(0), frage, "Ja, klar!", "Um Himmels Willen, Nein!", 0))
    return 1;
  // Copied, because the name list is overwritten at the next reading.
  std::snprintf(szenarien.gewaehlt, sizeof szenarien.gewaehlt, "%s", szenarien.namen[eintrag]);
  // "Continue" finds the mission's file from now on.
  char pfad[APP_PFAD_LAENGE + DATEI_NAME_LAENGE + 8];
  std::snprintf(pfad, sizeof pfad, "%s\\%s.vsz", App_Pfade.szenario, szenarien.gewaehlt);
  Disk_Speichere_Letzten_Spielstand_Namen(pfad);
  // Tells the screen's end apart from a click on "Weiter": both remove that icon, but only this
  // makes the screen return 99.
  szenarien.beenden = true;
  if (Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER)) Menue_Screen_Icon_Loeschen(KONFIG_ICON_WEITER, nullptr, 0);
  return 1;
}

void szenario_klick(Menue_Icon*, uint32_t) {
  // The folder is read at each opening, so new scenarios appear without a restart. The lines point
  // straight into `szenarien.namen`, and the line number doubles as the index into it.
  Menue_Init_Kontextmenue(&szenario_menue, "Szenarien", 0, EINTRAG_AN, &szenario_gewaehlt);
  const int n = Eingang_Szenarien_Lesen();
  for (int e = 0; e < n && e < KONTEXT_EINTRAEGE; ++e) szenario_menue.text[e] = szenarien.namen[e];
  if (n == 0) {
    // Without a scenario, a line that cannot be picked says so: it has neither the active status
    // nor a procedure.
    szenario_menue.text[0] = "(kein Szenario vorhanden)";
    szenario_menue.status[0] = EINTRAG_OHNE_HELL;
    szenario_menue.prozedur[0] = nullptr;
  }
  Liste_Popup(&szenario_menue);
}

}  // namespace

int Eingang_Szenarien_Lesen() {
  Szenarien& z = szenarien;
  char namen[EINGANG_SZENARIEN_MAX][DATEI_NAME_LAENGE];
  const int n = Datei_Liste_Name(App_Pfade.szenario, "*.vsz", EINGANG_SZENARIEN_MAX, namen);
  std::vector<std::string> sortiert;
  for (int i = 0; i < n; ++i) {
    std::string name = namen[i];
    // Cuts the four characters of ".vsz", so "Pokal.vsz" becomes "Pokal". A name of four
    // characters or fewer is left whole.
    if (name.size() > 4) name.resize(name.size() - 4);
    sortiert.push_back(name);
  }
  // Sorted by character codes, so capital letters come before small ones.
  std::sort(sortiert.begin(), sortiert.end());
  z.anzahl = static_cast<int>(sortiert.size());
  for (int i = 0; i < z.anzahl; ++i)
    std::snprintf(z.namen[i], sizeof z.namen[i], "%s", sortiert[static_cast<std::size_t>(i)].c_str());
  return z.anzahl;
}

// Null outside the list read last; before the first reading the list is empty.
const char* Eingang_Szenario_Name(int nr) { return nr >= 0 && nr < szenarien.anzahl ? szenarien.namen[nr] : nullptr; }

// An empty text when no scenario has been accepted or the choice was cleared.
const char* Eingang_Szenario_Gewaehlt() { return szenarien.gewaehlt; }

void Eingang_Szenario_Vergessen() { szenarien.gewaehlt[0] = '\0'; }

// Runs the start-options screen to its end. Returns 99 when a scenario was accepted and 0 in all
// other cases, leaving the program among them.
int Eingang_Startoptionen_Screen() {
  Eingang_Konfigurationen_Lesen();
  std::vector<Menue_Icon>& t = tabelle();
  Menue_Check_Zuruecksetzen();
  Menue_Screen_Icons_Hinzufuegen(t.data());
  alles_neu();
  Menue_Screen_Ganz_Neu_Zeichnen();
  // The result of each round of icon checks goes into the next wait for messages.
  uint8_t letztes = 0;
  while (!Eingang_Verlassen() && Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER)) {
    // Headless with nothing more to do, the settings stay as they are.
    if (host::headless() && host::input_pending() == 0) break;
    Menue_Nachricht_Oder_Ruhe(letztes);
    Menue_Screen_Refresh(0, 0, -1, -1);
    letztes = Menue_Icons_Check(-1);
  }
  Menue_Screen_Icons_Loeschen(t.data());
  Menue_Check_Zuruecksetzen();
  if (Bitmap* seite = Menue_Screen_Seite()) Bitmap_Rechteck_Fuellen(seite, 0, 0, seite->breite, seite->hoehe, 1);
  // A scenario chosen here ends the set-up: the start loads it.
  if (szenarien.beenden) {
    // Cleared for the next opening, which would otherwise return 99 without a new choice.
    szenarien.beenden = false;
    return 99;
  }
  return 0;
}

// --- The club-swap dialog ---------------------------------------------------------------

namespace {

// What the dialog's icon procedures share, since they are handed only their icon. The dialog
// resets it at each call, and `partner` is read back as the result.
struct Tausch {
  int team = -1;
  int32_t liga = -1;
  int partner = -1;
  char kopf[96] = "";
};
Tausch tausch;
Menue_Kontextmenue tausch_menue;
char tausch_texte[KONTEXT_EINTRAEGE][40];

void tausch_klick(Menue_Icon*, uint32_t);
void tausch_refresh(Menue_Icon* icon, uint32_t);
Menue_Kontextmenue* tausch_kontext(Menue_Icon*);

std::vector<Menue_Icon>& tausch_tabelle() {
  // The crest and the button lie one level above the panel.
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = TAUSCH_ICON_PANEL, .bild = 4162, .x = 130, .y = 130, .w = 380, .h = 200, .ebene = 20,
       .status = STATUS_SPAET, .flags = ICON_ABDUNKELN, .refresh = &tausch_refresh},
      {.nummer = TAUSCH_ICON_VEREIN, .bild = 4149, .x = 160, .y = 214, .w = 44, .h = 44, .ebene = 21,
       .status = STATUS_SPAET, .refresh = &tausch_refresh, .kontext = &tausch_kontext,
       .info = "Mit diesem Verein tauschen Sie die Liga"},
      {.nummer = TAUSCH_ICON_KNOPF, .bild = 4163, .x = 330, .y = 282, .w = 160, .h = 36, .ebene = 21,
       .status = STATUS_GLUEHEN, .klick = &tausch_klick, .info = "Tausch vollziehen !"},
      // clang-format on
  });
  return t;
}

// Closes the dialog by removing its icons. The partner shown at that moment is the one chosen.
void tausch_klick(Menue_Icon*, uint32_t) { Menue_Screen_Icons_Loeschen(tausch_tabelle().data()); }

// Changes the proposal only. The panel shows the club's name and the icon its crest, so both are
// redrawn.
uint8_t partner_gewaehlt(int, int32_t team, int32_t, int32_t) {
  tausch.partner = team;
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, TAUSCH_ICON_PANEL);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, TAUSCH_ICON_VEREIN);
  return 1;
}

Menue_Kontextmenue* tausch_kontext(Menue_Icon*) {
  Menue_Init_Kontextmenue(&tausch_menue, "Mit diesem Verein tauschen", 0, EINTRAG_AN | EINTRAG_PUNKT,
                          &partner_gewaehlt);
  int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
  const int n = Wettbewerb_Get_Teams(tausch.liga, teams);
  for (int i = 0; i < n && i < KONTEXT_EINTRAEGE; ++i) {
    std::snprintf(tausch_texte[i], sizeof tausch_texte[i], "%s", Team_Name(teams[i]));
    tausch_menue.text[i] = tausch_texte[i];
    tausch_menue.wert[i] = teams[i];
    // A club with a manager stays visible but cannot be picked. This assignment replaces the whole
    // status, so the mark of the current partner has to be added after it.
    if (Team_Hat_Manager(teams[i])) tausch_menue.status[i] = EINTRAG_OHNE_HELL | EINTRAG_PUNKT;
    if (teams[i] == tausch.partner) tausch_menue.status[i] |= EINTRAG_MARKIERT;
  }
  return &tausch_menue;
}

void tausch_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  Font* font = Font_Get(MENUE_FONT);
  if (seite == nullptr || font == nullptr) return;
  // The panel and the crest share this procedure. The crest is 40 pixels wide and sits two pixels
  // inside its 44 pixel icon.
  if (i->nummer == TAUSCH_ICON_VEREIN) {
    Bild_Wappen_Zeichnen(tausch.partner, seite, i->x + 2, i->y + 2, 1, 40, 40);
    return;
  }
  const int hell = static_cast<int>(Grafik_Farbe_256(240, 238, 222));
  const int gold = static_cast<int>(Grafik_Farbe_256(232, 184, 48));
  Text_Ausgabe(seite, font, "^c%05d%s", i->x + 20, i->y + 26, gold, tausch.kopf);
  Text_Ausgabe(seite, font, "^c%05d%s", i->x + 20, i->y + 50, hell, "Mit folgendem Verein die Liga tauschen:");
  Text_Ausgabe(seite, font, "^c%05d%s", i->x + 84, i->y + 110, hell, Team_Name(tausch.partner));
  Text_Ausgabe(seite, font, "^c%05d%s", i->x + 20, i->y + 140, hell,
               "(wählen Sie über das Kontexmenü evtl. einen anderen Club)"_w);
}

}  // namespace

// Proposes a club of league `liga` for `team` to change places with and lets the player pick
// another one. It only returns the partner's number; the swap itself is left to the caller. -1
// means there is no partner.
int Eingang_Verein_Tauschen_Dialog(int team, int32_t liga) {
  int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
  const int n = Wettbewerb_Get_Teams(liga, teams);
  tausch = Tausch{};
  tausch.team = team;
  tausch.liga = liga;
  // Searched from the end of the league's list: with clubs 4, 7 and 9, of which 9 has a manager, 7
  // is proposed.
  for (int i = n - 1; i >= 0 && tausch.partner < 0; --i)
    if (!Team_Hat_Manager(teams[i])) tausch.partner = teams[i];
  if (tausch.partner < 0) return -1;
  std::snprintf(tausch.kopf, sizeof tausch.kopf, "%s (%s):", Team_Name(team),
                Wettbewerb_Get_Name(Wettbewerb_Von_Team(team, true), false));
  // Headless, and without a script that answers the questions, the proposal stands.
  if (Menue_Screen_Seite() == nullptr || (host::headless() && !Menue_Requester_Skript_Bedient())) return tausch.partner;
  Menue_Screen_Icons_Hinzufuegen(tausch_tabelle().data());
  Menue_Requester_Schleife(TAUSCH_ICON_KNOPF);
  // The loop can also end without a click on the button, and then the icons are still there.
  if (Menue_Screen_Icon_Ist_Vorhanden(TAUSCH_ICON_PANEL)) Menue_Screen_Icons_Loeschen(tausch_tabelle().data());
  // A club that a manager took meanwhile cannot be the partner.
  return Team_Hat_Manager(tausch.partner) ? -1 : tausch.partner;
}

// --- Players of a club ------------------------------------------------------------------

void Eingang_Teams_Leeren(int team) {
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (team != -1 && t != team) continue;
    // The numbers are copied out first, because each departure changes the list being walked. The
    // array is sized for the transfer market.
    int32_t spieler[MAX_TRANSFERMARKTSPIELER];
    // The count is limited to what the array can hold before it is used as an index.
    const int n = std::min(Teamspieler_Ins_Array(t, spieler, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
    // The third argument gives the direction: 0 takes the player out of the club, 1 brings him in,
    // as for a new player below.
    for (int i = 0; i < n; ++i) Teamspieler_Kommt_Oder_Geht(spieler[i], t, 0, 0, 0, 0, -1, false);
  }
}

// Creates a player for the line in which the club is furthest short, with random values around the
// club's strength, and puts him into the squad. Returns his number, or -1 for an unknown or pseudo
// club, a failed enlargement of the player array, or a refused entry.
int Eingang_Neuer_Spieler(int team) {
  if (team < 0 || team >= Team_Anzahl() || Team_Ist_Pseudo(team)) return -1;
  // The thinnest line of a squad of 20: keeper 10 %, defence 25, midfield 40, attack 25.
  constexpr double kAnteil[4] = {0.10, 0.25, 0.40, 0.25};
  int pro_linie[4] = {};
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  for (int i = 0; i < n; ++i) {
    const int l = Spieler_Art(spieler[i]);
    if (l >= 0 && l < 4) ++pro_linie[l];
  }
  int linie = 0;
  double luecke = -1e9;
  // Compares each line's share with its count, measured against 20 players whatever the squad's
  // size. Counts of 2, 5, 6 and 5 leave gaps of 0, 0, 0.10 and 0, so a midfielder is made. An
  // empty squad skips the loop and gets a keeper.
  for (int l = 0; n > 0 && l < 4; ++l) {
    const double fehlt = kAnteil[l] - pro_linie[l] / 20.0;
    // Strictly greater, so an exact tie goes to the line further back.
    if (fehlt > luecke) luecke = fehlt, linie = l;
  }
  const int spnr = Spieler_Array_Erweitern(1);
  if (spnr < 0 || spnr >= Spieler_Anzahl()) return -1;

  ++k.neue_spieler;
  Spieler_String(SP_NAME, spnr, Temp_Sprintf("NEU %d", k.neue_spieler), WERT_SCHREIBEN);
  Spieler_String(SP_VORNAME, spnr, "V.", WERT_SCHREIBEN);
  int32_t position = SP_POSITION_TORWART;
  // Each line has its own rows of the pitch: defence draws from 1 to 8, midfield from 9 to 17,
  // attack from 18 to 25. The two limits cut off row 0 and row 26.
  if (linie != 0) {
    // The row first, then the column: one draw after the other.
    const int32_t reihe = Zufall_Bereich(std::max(1, (linie - 1) * 9), std::min(25, linie * 9 - 1));
    // A row is 17 fields wide and the outermost columns 0 and 16 are left out, so positions run
    // from 18 (row 1, column 1) to 440 (row 25, column 15).
    position = reihe * 17 + Zufall_Bereich(1, 15);
  }
  Spieler_Wert(SP_LIEBLINGSPOS, spnr, position, WERT_SCHREIBEN);
  // Read before the player joins, so the club's strength is the one without him.
  const int32_t staerke = Team_Wert(TEAM_STAERKE_GESAMT, team, 0, WERT_LESEN);
  Spieler_Zufallsstaerke_Fuer_Team(spnr, staerke, -1, -1, team);
  Spieler_Setze_Unsichtbare_Attribute_Zufaellig(spnr);
  Spieler_Wert(SP_ALLROUNDER, spnr, Zufall_Bereich(0, 45), WERT_SCHREIBEN);
  // Heights of real footballers, the range the player file allows.
  Spieler_Wert(SP_GROESSE, spnr, Zufall_Bereich(160, 210), WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, spnr, Zufall_Bereich(17, 32), WERT_SCHREIBEN);
  Spieler_Wert(SP_HAARFARBE, spnr, Zufall_Bereich(0, 4), WERT_SCHREIBEN);
  Spieler_Wert(SP_HAUTFARBE, spnr, Zufall_Bereich(0, 4), WERT_SCHREIBEN);
  Spieler_Wert(SP_FORM, spnr, Zufall_Bereich(85, 95), WERT_SCHREIBEN);
  std::vector<int32_t> laender(static_cast<std::size_t>(Team_Anzahl() + 1));
  // If no country is listed, the nation is left unset here, as the draw needs at least one entry.
  const int anzahl_laender = Team_Land_Eintraege(laender.data());
  if (anzahl_laender > 0)
    Spieler_Wert(SP_NATION, spnr, laender[static_cast<std::size_t>(Zufall_Bereich(0, anzahl_laender - 1))],
                 WERT_SCHREIBEN);
  if (!Teamspieler_Kommt_Oder_Geht(spnr, team, 1, 0, 0, 24, -1, false)) return -1;
  return spnr;
}

int Eingang_Neuer_Verein(int32_t land, int32_t liga, int spieler) {
  // The number is used as count + 1 and counted up only after success, so a failed attempt leaves
  // no gap in the names.
  const int team = Team_Config_Neues_Team(Temp_Sprintf("Neuer Verein %d", k.neue_vereine + 1), land);
  if (team < 0) return -1;
  ++k.neue_vereine;
  // Into its league first, so that its players are drawn in that level's band.
  Eingang_Team_Liga_Wechseln(team, liga);
  int32_t min = 0, max = 0;
  Team_Staerke_Grenzen(team, &min, &max);
  // All four line strengths start in the middle of the level's band, for example 50 for limits of
  // 40 and 60. The loop relies on the four values following TEAM_STAERKE_TOR in sequence.
  for (int linie = 0; linie < 4; ++linie) Team_Wert(TEAM_STAERKE_TOR + linie, team, (min + max) / 2, WERT_SCHREIBEN);
  // The players come last, because each one is drawn from the strength the club has by now.
  Eingang_Spieler_Hinzufuegen(spieler, team);
  return team;
}

// Returns how many players were really added, which can be fewer than asked for. Each one is in
// the squad before the next is made, so the lines fill up in turn: an empty club gets a keeper
// first, then midfielders while their gap (0.40, 0.35, 0.30) is the widest.
int Eingang_Spieler_Hinzufuegen(int anzahl, int team) {
  if (team == Team_Transfermarkt() || team == Team_Jugendteam()) {
    Requester_Printf("%s",
                     "Spieler aus dem Transfermarkt oder dem Jugend-Team dürfen nicht hinzugefügt oder gelöscht "
                     "werden, da ansonsten eventuell Unregelmäßigkeiten im Programmablauf zu befürchten wären."_w);
    return 0;
  }
  int gemacht = 0;
  for (int i = 0; i < anzahl; ++i)
    if (Eingang_Neuer_Spieler(team) >= 0) ++gemacht;
  return gemacht;
}
