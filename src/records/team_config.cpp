/*
 * Builds the team table from a configuration file and keeps two arrays beside it, both indexed by
 * team number: one for strengths and player lists, one for stadium data. Team() reads the file
 * twice. The first pass creates the table and stores names and countries; after the pseudo teams
 * are looked up, the second pass fills in the other values, which may refer to countries defined
 * further down. Missing texts then get placeholders, and a failure releases the table and returns
 * 0, on which Team_Laden falls back to the set last read successfully. The remaining functions
 * work on the loaded table: they append clubs, find crest numbers, replace undefined kits and
 * write an identifier list.
 */
#include "records/team_config.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "graphics/font.h"
#include "graphics/fortschritt.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/read_config.h"
#include "platform/requester.h"
#include "platform/temp.h"
#include "platform/zufall.h"

namespace {

// Both arrays are sized to the team count plus one and grow together with the team table. Growing
// them may move the entries, so a pointer or reference taken before a resize must not be used
// after it.
std::vector<Team_Config_Daten> konfiguration;
std::vector<Team_Stadion_Vorgabe> stadien;
bool jugenddaten_neu = false;
// Changes only at the end of a successful Team(), so a failed load leaves the fallback set as it
// was.
int letzte_konfiguration = 0;
int unbenannte_teams = 0;  // new clubs named "TEAM %d" so far

// Used for messages only; the file itself is opened through CONFIG_TEAM and the set number.
constexpr char kDatei[] = "team.cfg";
// Team numbers are 16-bit in the records; more teams cannot be addressed.
constexpr int kMaxTeams = 32000;
constexpr int kListenFont = 4;
constexpr int32_t kNamenBreite = 115;

// clang-format off
enum Befehl : int {
  // The order must match kBefehle entry by entry, because the table index becomes the command. The
  // four strengths, the three values from KONDITION to INTELLIGENZ and the twelve colours must
  // also stay consecutive: the second pass subtracts the first of each group to get an array
  // index.
  NEUES_TEAM, NUMMER, NAME, STAERKE_TOR, STAERKE_ABW, STAERKE_MIT, STAERKE_STU, STAERKE_VARIANZ, KONDITION,
  TECHNIK, INTELLIGENZ, SPIELER, STADION_NAME, STADT, STADION_SITZPL, STADION_STEHPL, NATION, NATIONALTEAM,
  F_ERSTE_FARBE, F_LETZTE_FARBE = F_ERSTE_FARBE + 11, KURZNAME, GRAFIK_NR, KONTINENT, INFOTEXT, LETZTES_TEAM,
  LANDNAME, KLIMA, EIGENES_WAPPEN, UNBEKANNT
};
// clang-format on

// clang-format off
constexpr const char* kBefehle[UNBEKANNT] = {
    "NEUES_TEAM", "NUMMER", "NAME", "STAERKE_TOR", "STAERKE_ABW", "STAERKE_MIT", "STAERKE_STU", "STAERKE_VARIANZ",
    "KONDITION", "TECHNIK", "INTELLIGENZ", "SPIELER", "STADION_NAME", "STADT", "STADION_SITZPL", "STADION_STEHPL",
    "NATION", "NATIONALTEAM", "F_TRIKOT_SPIELER", "F_AUSW_TRIKOT_SPIELER", "F_ALTERN_TRIKOT_SPIELER",
    "F_HOSE_SPIELER", "F_AUSW_HOSE_SPIELER", "F_ALTERN_HOSE_SPIELER", "F_TRIKOT_WERBUNG", "F_HOSE_STREIFEN",
    "F_TRIKOT_TORWART", "F_HOSE_TORWART", "F_TRIKOT_TRAINER", "F_HOSE_TRAINER", "KURZNAME", "GRAFIK_NR",
    "KONTINENT", "INFOTEXT", "LETZTES_TEAM", "LANDNAME", "KLIMA", "EIGENES_WAPPEN"};
// clang-format on

constexpr const char* kKontinente[6] = {"Europa", "Asien", "Südamerika"_w, "Nordamerika", "Afrika", "Australien"};

// Found by hash: a large team file has tens of thousands of lines.
Befehl befehl_von(const char* wort) {
  // Built once, on the first call. The keys are views of string literals, which live as long as
  // the program, so nothing needs to be copied.
  static const std::unordered_map<std::string_view, Befehl> tabelle = [] {
    std::unordered_map<std::string_view, Befehl> t;
    // Filling from the last entry down lets the lowest command win should a word ever be listed
    // twice.
    for (int i = UNBEKANNT - 1; i >= 0; --i) t[kBefehle[i]] = static_cast<Befehl>(i);
    return t;
  }();
  // The match is exact, including upper and lower case; any other word comes back as UNBEKANNT.
  const auto treffer = tabelle.find(wort);
  return treffer != tabelle.end() ? treffer->second : UNBEKANNT;
}

int32_t begrenzt(int32_t wert, int32_t min, int32_t max) { return wert < min ? min : (wert > max ? max : wert); }

// Team lists give a name 115 pixels in their font; a wider one loses
// characters from its end until it fits.
void name_kuerzen(char* name) {
  // Without the font nothing can be measured, and the name stays as it is.
  Font* font = Font_Get(kListenFont);
  if (font == nullptr || Text_Breite(font, name) <= kNamenBreite) return;
  // The name is cut in place, so the message needs a copy of the long form.
  const std::string lang = name;
  std::size_t laenge = std::strlen(name);
  while (laenge > 0 && Text_Breite(font, name) > kNamenBreite) name[--laenge] = '\0';
  Debug_Printf("Team: %s zu lang, wird zu %s\n", lang.c_str(), name);
}

// The value of the current line, or null when the keyword stands alone.
const char* wert_text(const char* wort) {
  // Compares the pointers, not the texts: getting the keyword's own pointer back is the sign that
  // no value follows. A value spelled like its keyword is therefore still a value.
  const char* wert = Read_Config_Get_Token();
  return wert == wort ? nullptr : wert;
}

// Sets count from 0 but file names from 1, hence set + 1. The parameter is a count, so the highest
// number shown as valid is one less.
void ausserhalb_melden(int nr, int set, int anzahl) {
  Requester_Printf(
      "Das Team mit der Nummer \"%d\" aus der Konfigurationsdatei \"%d_%s\" liegt außerhalb [%d,%d] und "
      "ist daher fehlerhaft. Es wird auf die Standard-Konfiguration zurückgegriffen."_w,
      nr, set + 1, kDatei, 0, anzahl - 1);
}

// First pass: the team count, the numbers, the names and the country entries.
bool erster_durchgang(int set) {
  // Stays -1 until the first NUMMER; a NAME or LANDNAME before that belongs to no team and is
  // skipped.
  int aktuell = -1;
  for (;;) {
    const char* wort = Read_Config_Next_Line(nullptr, true);
    // An empty word marks the end of the file.
    if (!wort[0]) return true;
    switch (befehl_von(wort)) {
      case NUMMER: {
        const int32_t nr = Read_Config_Get_Int();
        // The count is negative as long as there is no table, so the check below also refuses a
        // number that comes too early.
        const int anzahl = Team_Anzahl();
        // A number before LETZTES_TEAM has no table to go into.
        if (nr < 0 || nr >= anzahl) {
          ausserhalb_melden(nr, set, anzahl < 0 ? 0 : anzahl);
          return false;
        }
        aktuell = nr;
        break;
      }
      case LETZTES_TEAM: {
        const int32_t letztes = Read_Config_Get_Int();
        // Building the table a second time would discard the names read so far, so the first entry
        // stands.
        if (Team_Anzahl() >= 0) {
          Debug_Printf("Team: LETZTES_TEAM doppelt, %d ignoriert!\n", letztes);
          break;
        }
        // The highest number accepted is 31998, which makes 31999 teams. That leaves room for the
        // youth team that jugendteam_anhaengen may add, giving exactly kMaxTeams.
        if (letztes < 0 || letztes >= kMaxTeams - 1) {
          ausserhalb_melden(letztes, set, kMaxTeams - 1);
          return false;
        }
        // The file names the last number, not the count: 19 means teams 0 to 19, so 20 entries.
        const int anzahl = letztes + 1;
        Debug_Printf("%d Teams werden eingelesen.", anzahl);
        Fortschritt_Start(Temp_Sprintf("%d Teams werden eingelesen.", anzahl), -1, -1, 0);
        if (!Team_Tabelle_Anlegen(anzahl)) return false;
        // The entries start zeroed, which spieler_lesen needs, since it appends at spieleranzahl.
        konfiguration.assign(static_cast<std::size_t>(anzahl + 1), Team_Config_Daten{});
        stadien.assign(static_cast<std::size_t>(anzahl + 1), Team_Stadion_Vorgabe{});
        break;
      }
      case LANDNAME: {
        if (aktuell < 0) break;
        int16_t* laender = Team_Laender_Tabelle();
        // -1 marks a team that is no country; a country's entry holds its own team number. A
        // second definition is reported and changes nothing.
        if (laender[aktuell] != -1)
          Requester_Printf("Nationalteam %d 2x definiert!", aktuell);
        else
          laender[aktuell] = static_cast<int16_t>(aktuell);
        break;
      }
      case NAME: {
        const char* text = wert_text(wort);
        if (aktuell < 0) break;
        char name[TEMP_STRING_LAENGE];
        // The name is copied into a local buffer because name_kuerzen writes into the text it is
        // given.
        String_Kopieren_Max(name, text ? text : "", TEMP_STRING_LAENGE - 1);
        name_kuerzen(name);
        Team_String(TEAM_NAME, aktuell, name, WERT_SCHREIBEN);
        break;
      }
      default: break;
    }
  }
}

// Adds the missing youth team at the end of the table. Both side arrays must grow with it, since
// the second pass indexes them by team number without a check. The name has to be the one
// Team_Pseudo_Teams_Suchen recognises, as Team() runs that search again right afterwards.
void jugendteam_anhaengen() {
  const int nr = Team_Tabelle_Erweitern(1);
  konfiguration.resize(static_cast<std::size_t>(Team_Anzahl() + 1));
  stadien.resize(static_cast<std::size_t>(Team_Anzahl() + 1));
  Team_String(TEAM_NAME, nr, "JUGENDTEAM", WERT_SCHREIBEN);
  Team_Satz(nr)->nummer = static_cast<uint16_t>(nr);
  jugenddaten_neu = true;
  Requester_Printf(
      "Sie benutzen eine alte Konfigurationsdatei aus dem \"VELTRA-Rirudozidizidur\", in der noch kein "
      "Jugendteam definiert war. Die Jugendspieler-Daten werden daher nun neu erzeugt !");
}

// The largest of these limits, 300, stays below TEAM_CONFIG_SPIELER, so a list kept within its
// limit fits both the player array and the buffer in spieler_lesen.
int spieler_grenze(int teamnr) {
  if (teamnr == Team_Transfermarkt()) return TEAM_CONFIG_MAX_TRANSFERMARKT;
  if (teamnr == Team_Jugendteam()) return TEAM_CONFIG_MAX_JUGEND;
  return TEAM_CONFIG_MAX_VEREIN;
}

// Appends the numbers of one line, so several SPIELER lines of a team add up against one limit.
// With 48 players listed in a club and a line of five, two places are free: three numbers are
// requested, two are taken, and the third leads to the message.
void spieler_lesen(int teamnr, const char* text) {
  if (text == nullptr) return;
  Team_Config_Daten& k = konfiguration[static_cast<std::size_t>(teamnr)];
  const int frei = spieler_grenze(teamnr) - k.spieleranzahl;
  if (frei < 0) return;
  // One more than fits, to see whether the line asks for too much.
  int32_t zahlen[TEAM_CONFIG_SPIELER + 1];
  const int n = Config_Int_Liste_Lesen(text, zahlen, frei + 1);
  const int genommen = n > frei ? frei : n;
  for (int i = 0; i < genommen; ++i) k.spieler[k.spieleranzahl++] = zahlen[i];
  if (n > frei) Debug_Printf("Team %s zu voll!\n", Team_Satz(teamnr)->name);
}

// Compares the text with the stored names of the countries and takes the first match, so the first
// pass must have finished. Pseudo teams get no nation here.
void nation_lesen(int teamnr, const char* text) {
  if (text == nullptr || Team_Ist_Pseudo(teamnr)) return;
  const int16_t* laender = Team_Laender_Tabelle();
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (laender[t] == -1 || std::strcmp(Team_Satz(t)->name, text) != 0) continue;
    Team_Satz(teamnr)->nation = static_cast<int16_t>(t);
    return;
  }
  // An unknown country must not become a team number: the club stays with the
  // default nation.
  Debug_Printf("Team Nr. %d: Nation unbekannt!", teamnr);
  if (Team_Deutschland() >= 0) Team_Satz(teamnr)->nation = static_cast<int16_t>(Team_Deutschland());
}

// Zeroing first means that a list with fewer numbers, or none, leaves the rest at 0 instead of
// undefined.
void zahlen_lesen(const char* text, int32_t* feld, int anzahl) {
  for (int i = 0; i < anzahl; ++i) feld[i] = 0;
  if (text) Config_Int_Liste_Lesen(text, feld, anzahl);
}

// Needs the table, the country entries and the pseudo team numbers, because the player limits and
// the nations depend on them. Until a valid NUMMER has been read, the other known commands are
// skipped.
void zweiter_durchgang() {
  int aktuell = -1;
  int gelesen = 0;
  for (;;) {
    const char* wort = Read_Config_Next_Line(nullptr, true);
    if (!wort[0]) return;
    const Befehl b = befehl_von(wort);
    if (b == UNBEKANNT) {
      Debug_Printf("Team: Falscher Eintrag im CFG-File: %s\n", wort);
      continue;
    }
    if (b == NUMMER) {
      aktuell = Read_Config_Get_Int();
      if (aktuell < 0 || aktuell >= Team_Anzahl()) aktuell = -1;  // refused in the first pass
      if (aktuell >= 0) Team_Satz(aktuell)->nummer = static_cast<uint16_t>(aktuell);
      ++gelesen;
      // Progress counts NUMMER lines against the team count, so 10 of 40 teams give 25 percent.
      // The product is formed in 64 bits so that it cannot overflow, and the count is at least 1
      // because a negative LETZTES_TEAM was refused.
      Fortschritt_Setzen(static_cast<int32_t>(int64_t{gelesen} * 100 / Team_Anzahl()), nullptr);
      continue;
    }
    if (aktuell < 0) continue;
    // These references hold for this line only; nothing in the loop resizes the table or the
    // arrays.
    Team_Daten& t = *Team_Satz(aktuell);
    Team_Config_Daten& k = konfiguration[static_cast<std::size_t>(aktuell)];
    Team_Stadion_Vorgabe& s = stadien[static_cast<std::size_t>(aktuell)];
    // Fetched for each command in advance, although the numeric cases then call
    // Read_Config_Get_Int. Reading the token must therefore leave the value available for that
    // call.
    const char* text = wert_text(wort);
    switch (b) {
      case STAERKE_TOR:
      case STAERKE_ABW:
      case STAERKE_MIT:
      case STAERKE_STU: {
        // The strength goes into the team record and into the configuration entry, and unlike most
        // other numbers it is not limited to a range.
        const int32_t wert = Read_Config_Get_Int();
        t.staerke[b - STAERKE_TOR] = wert;
        k.staerke[b - STAERKE_TOR] = wert;
        break;
      }
      case STAERKE_VARIANZ: t.staerke_varianz = static_cast<uint8_t>(begrenzt(Read_Config_Get_Int(), 0, 255)); break;
      case KONDITION:
      case TECHNIK:
      case INTELLIGENZ: {
        // Values are forced into 10 to 90, so 95 is stored as 90; this also guarantees that the
        // cast to a byte below loses nothing.
        const int32_t wert = begrenzt(Read_Config_Get_Int(), 10, 90);
        t.kti[b - KONDITION] = wert;
        // The configuration keeps three separate fields, so this array maps the command's offset
        // to the right one; its order must follow the enum.
        uint8_t* ziel[3] = {&k.kondition, &k.technik, &k.intelligenz};
        *ziel[b - KONDITION] = static_cast<uint8_t>(wert);
        break;
      }
      case SPIELER: spieler_lesen(aktuell, text); break;
      case STADION_NAME: String_Kopieren_Max(s.name, text ? text : "", TEAM_STADION_NAME_LAENGE - 1); break;
      case STADT: Team_String(TEAM_STADT, aktuell, text ? text : "", WERT_SCHREIBEN); break;
      case STADION_SITZPL: s.sitzplaetze = begrenzt(Read_Config_Get_Int(), 0, 999999); break;
      case STADION_STEHPL: s.stehplaetze = begrenzt(Read_Config_Get_Int(), 0, 999999); break;
      case NATION: nation_lesen(aktuell, text); break;
      // The keyword alone sets the bit; a value behind it is not looked at.
      case NATIONALTEAM: t.status |= TEAM_STATUS_NATIONALTEAM; break;
      case KURZNAME: Team_String(TEAM_KURZNAME, aktuell, text ? text : "", WERT_SCHREIBEN); break;
      case GRAFIK_NR: Team_Wert(TEAM_WAPPEN_NR, aktuell, Read_Config_Get_Int(), WERT_SCHREIBEN); break;
      case KONTINENT: {
        // A missing or unknown continent leaves index 0, which is Europa.
        t.kontinent = 0;
        for (int i = 0; i < 6; ++i)
          if (text && std::strcmp(text, kKontinente[i]) == 0) t.kontinent = static_cast<int8_t>(i);
        break;
      }
      // The first pass entered the country in the table; here the team record gets the matching
      // status bit.
      case LANDNAME: t.status |= TEAM_STATUS_LAND; break;
      // The crest number names the user's own picture, not the game's.
      case EIGENES_WAPPEN: t.status |= TEAM_STATUS_EIGENES_WAPPEN; break;
      case KLIMA: {
        int32_t werte[3];
        zahlen_lesen(text, werte, 3);
        t.klima[0] = static_cast<uint8_t>(begrenzt(werte[0], 0, 255));
        t.klima[1] = static_cast<uint8_t>(begrenzt(werte[1], 0, 255));
        // Divided by 100 to fit into a byte: 1250 becomes 12, and anything from 25500 up ends at
        // 255.
        t.klima[2] = static_cast<uint8_t>(begrenzt(werte[2] / 100, 0, 255));
        break;
      }
      default:
        // The twelve colours are handled as a range rather than as separate cases. Commands such
        // as NAME and LETZTES_TEAM, which the first pass has dealt with, also arrive here and fall
        // through without effect.
        if (b >= F_ERSTE_FARBE && b <= F_LETZTE_FARBE) {
          int32_t werte[3];
          zahlen_lesen(text, werte, 3);
          for (int j = 0; j < 3; ++j) t.farben[b - F_ERSTE_FARBE][j] = static_cast<uint8_t>(begrenzt(werte[j], 0, 255));
        }
        break;
    }
  }
}

// Every ordinary team must be named; then each gets its defaults.
bool teams_vervollstaendigen(int set) {
  for (int nr = 0; nr < Team_Anzahl(); ++nr) {
    Team_Daten& t = *Team_Satz(nr);
    // Set before the pseudo teams are skipped, so they too start without a league.
    t.liga_nr = -1;
    t.liga_nr_saisonstart = -1;
    if (Team_Ist_Pseudo(nr)) continue;
    if (t.name[0] == 0) {
      Requester_Printf(
          "Team Nummer %d ist in der Team-Konfiguration %d_%s nicht definiert. Es wird daher auf die "
          "zuletzt verwendete Konfiguration zurückgegriffen."_w,
          nr, set + 1, kDatei);
      // The teams before this one have already been completed, which does no harm because Team()
      // discards the whole table on false.
      return false;
    }
    Team_Stadion_Vorgabe& s = stadien[static_cast<std::size_t>(nr)];
    if (s.name[0] == 0) String_Kopieren_Max(s.name, "Stadion Namenlos", TEAM_STADION_NAME_LAENGE - 1);
    if (t.stadt[0] == 0) Team_String(TEAM_STADT, nr, "Stadt Namenlos", WERT_SCHREIBEN);
    Team_Standardwerte_Setzen(nr);
  }
  return true;
}

}  // namespace

int Team(int set) {
  // A table from an earlier call has to go first, since the first pass treats an existing table as
  // a repeated LETZTES_TEAM and would not build a new one.
  if (Team_Anzahl() >= 0) {
    Team_Freigeben(1);
    Debug_Printf("Doppeltes Init: Team() !\n");
  }
  Team_Config_Array_Freigeben();
  jugenddaten_neu = false;
  Team_Modul_Reset();
  std::memset(Team_Ligen(), 0, sizeof(Team_Liga_Tabellen));

  if (!Read_Config_Open(CONFIG_TEAM, set, set)) {
    Debug_Printf("Team: Konfigurationsdatei %d_%s nicht gefunden!\n", set + 1, kDatei);
    return 0;
  }
  const bool ok = erster_durchgang(set);
  Read_Config_Close();
  // The pass can succeed without ever meeting LETZTES_TEAM; then there is no table and the count
  // is still negative. The cleanup is the same in both cases, only the message differs.
  if (!ok || Team_Anzahl() < 0) {
    Fortschritt_Ende();
    if (ok) Debug_Printf("Team: LETZTES_TEAM fehlt in %d_%s!\n", set + 1, kDatei);
    Team_Freigeben(1);
    Team_Config_Array_Freigeben();
    return 0;
  }
  // The search needs the names from the first pass. It is repeated after the youth team is
  // appended, so that Team_Jugendteam() yields the new number before the second pass asks for it.
  Team_Pseudo_Teams_Suchen();
  if (Team_Jugendteam() < 0) {
    jugendteam_anhaengen();
    Team_Pseudo_Teams_Suchen();
  }

  // Opened anew so that the second pass starts at the top of the file.
  if (Read_Config_Open(CONFIG_TEAM, set, set)) {
    zweiter_durchgang();
    Read_Config_Close();
  }
  Fortschritt_Ende();
  if (Team_Transfermarkt() < 0) Debug_Printf("Team: TRANSFERMARKT nicht gefunden!\n");
  if (Team_Jugendteam() < 0) Debug_Printf("Team: JUGENDTEAM nicht gefunden!\n");

  if (!teams_vervollstaendigen(set)) {
    Team_Freigeben(1);
    Team_Config_Array_Freigeben();
    return 0;
  }
  letzte_konfiguration = set;
  return 1;
}

void Team_Laden(int set) {
  if (Team(set)) return;
  // Pointless when the last good set is the one that has just failed, so it is skipped then.
  if (letzte_konfiguration != set && Team(letzte_konfiguration)) return;
  Programm_Ende("Team: Die Team-Konfiguration %d_%s ist fehlerhaft!\n", set + 1, kDatei);
}

// No caller in the game: the set-up's change of team set keeps the managers by
// club name instead (Eingang_Config_Kontext_Menue_Call).
int Team_Lade_Neues_Teamfile() {
  struct Besitz {
    int team;
    Manager_Daten* manager;
  };
  // Carries each manager with his former team number across the reload.
  std::vector<Besitz> manager;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    auto* m = static_cast<Manager_Daten*>(Team_Zeiger(TEAM_MANAGER, t, nullptr, WERT_LESEN));
    if (m == nullptr) continue;
    manager.push_back({t, m});
    Team_Zeiger(TEAM_MANAGER, t, nullptr, WERT_SCHREIBEN);
  }
  Team_Config_Array_Freigeben();
  Team_Freigeben(0);
  int ergebnis = Team(letzte_konfiguration);
  if (!ergebnis) ergebnis = Team(letzte_konfiguration);
  std::vector<Manager_Daten*> ohne_team;
  // Former clubs are served first. A manager goes on the second list when his number no longer
  // exists, has become a pseudo team or is already taken.
  for (const Besitz& b : manager) {
    if (b.team < Team_Anzahl() && !Team_Ist_Pseudo(b.team) && !Team_Hat_Manager(b.team))
      Team_Zeiger(TEAM_MANAGER, b.team, b.manager, WERT_SCHREIBEN);
    else
      ohne_team.push_back(b.manager);
  }
  // Runs after all former clubs have been handed back, so a manager without a club cannot take one
  // that another is about to get again. The lowest free number is chosen.
  for (Manager_Daten* m : ohne_team) {
    int frei = -1;
    for (int t = 0; t < Team_Anzahl() && frei < 0; ++t)
      if (Team_Ist_Normal(t, TEAM_FILTER_OHNE_LIGA) && !Team_Hat_Manager(t)) frei = t;
    if (frei >= 0) {
      Team_Zeiger(TEAM_MANAGER, frei, m, WERT_SCHREIBEN);
      continue;
    }
    // A manager without a club would leave the turn list out of step with the count.
    Debug_Printf("Team_Lade_Neues_Teamfile: Kein Managerteam frei!");
    Manager_Verwaist_Freigeben(m);
  }
  return ergebnis;
}

// The pointer leads into the array itself: it becomes invalid when Team() runs again, when a club
// is appended or when the array is released.
Team_Config_Daten* Team_Config(int teamnr) {
  if (teamnr < 0 || static_cast<std::size_t>(teamnr) >= konfiguration.size()) return nullptr;
  return &konfiguration[static_cast<std::size_t>(teamnr)];
}

// The stadium data stay readable after Team_Config_Array_Freigeben, which empties only the other
// array.
const Team_Stadion_Vorgabe* Team_Stadion(int teamnr) {
  if (teamnr < 0 || static_cast<std::size_t>(teamnr) >= stadien.size()) return nullptr;
  return &stadien[static_cast<std::size_t>(teamnr)];
}

// Stores the numbers as given; the limit of 0 to 999999 is applied only while reading the file.
bool Team_Stadion_Plaetze_Setzen(int teamnr, int32_t sitzplaetze, int32_t stehplaetze) {
  if (teamnr < 0 || static_cast<std::size_t>(teamnr) >= stadien.size()) return false;
  stadien[static_cast<std::size_t>(teamnr)].sitzplaetze = sitzplaetze;
  stadien[static_cast<std::size_t>(teamnr)].stehplaetze = stehplaetze;
  return true;
}

bool Team_Stadion_Name_Setzen(int teamnr, const char* name) {
  if (teamnr < 0 || static_cast<std::size_t>(teamnr) >= stadien.size()) return false;
  String_Kopieren_Max(stadien[static_cast<std::size_t>(teamnr)].name, name ? name : "", TEAM_STADION_NAME_LAENGE - 1);
  return true;
}

// Marks the numbers in use among ten times as many as there are teams, pseudo teams included, and
// returns the first gap: with 0, 1 and 3 in use the result is 2. As the teams can fill at most a
// tenth of the range, a gap exists whenever there is a team; the 0 at the end then serves the
// empty table.
int32_t Team_Get_Free_Grafik_Nummer() {
  const int anzahl = std::max(Team_Anzahl(), 0);
  std::vector<bool> vergeben(static_cast<std::size_t>(anzahl) * 10, false);
  for (int t = 0; t < anzahl; ++t) {
    const int32_t nr = Team_Wappen_Nr(t);
    if (nr < 0 || static_cast<std::size_t>(nr) >= vergeben.size()) {
      Debug_Printf("Team_Get_Free_Grafik_Nummer: falsche Grafik-Nr.!");
      continue;
    }
    vergeben[static_cast<std::size_t>(nr)] = true;
  }
  const auto frei = std::find(vergeben.begin(), vergeben.end(), false);
  return frei == vergeben.end() ? 0 : static_cast<int32_t>(frei - vergeben.begin());
}

namespace {

// The colour sets that stand for "no kit defined": all black, and the
// placeholder set of old editors.
constexpr int32_t kFarbSummeLeer = 0;
constexpr int32_t kFarbSummePlatzhalter = 23785;
// Five levels per channel, evenly over the byte (0, 63, 127, 191, 255): a
// drawn kit is told apart from black and from other drawn kits.
constexpr int kFarbStufen = 5;

// Weights each channel by its place, so that swapped colours usually change the sum. Colour 1 with
// red 10 and nothing else gives 12 * 10 = 120.
int32_t farb_pruefsumme(const Team_Daten& t) {
  int32_t summe = 0;
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 3; ++j) summe += (i * 12 + j) * t.farben[i][j];
  return summe;
}

uint8_t farb_stufe() { return static_cast<uint8_t>(Zufall_Bereich(0, kFarbStufen - 1) * 255 / (kFarbStufen - 1)); }

// Every colour that is all black (or, with `alle`, every colour) is drawn anew.
void farben_zufaellig(Team_Daten& t, bool alle) {
  for (auto& farbe : t.farben) {
    if (!alle && (farbe[0] | farbe[1] | farbe[2]) != 0) continue;
    for (auto& kanal : farbe) kanal = farb_stufe();
  }
}

}  // namespace

void Team_Grafik_Pruefen() {
  int32_t max_nr = -1;
  int32_t summen = 0;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (!Team_Ist_Normal(t, 0)) continue;
    Team_Daten& team = *Team_Satz(t);
    const int32_t summe = farb_pruefsumme(team);
    if (summe == kFarbSummeLeer || summe == kFarbSummePlatzhalter) farben_zufaellig(team, true);
    // Calculated again because the kit may just have been replaced; the log is to show the colours
    // now in force.
    summen += farb_pruefsumme(team);
    max_nr = std::max<int32_t>(max_nr, team.wappen_nr);
    // Starting behind the current team reports each pair once.
    for (int andere = t + 1; andere < Team_Anzahl(); ++andere)
      if (Team_Ist_Normal(andere, 0) && Team_Satz(andere)->wappen_nr == team.wappen_nr)
        Debug_Printf("Grafik-Nr. %d bei %s und %s !\n", team.wappen_nr, team.name, Team_Satz(andere)->name);
  }
  Debug_Printf("Max-Grafik-Nr.: %d, Farb-Checksum=%d \n", max_nr, summen);
}

int Team_Config_Neues_Team(const char* name, int32_t nation) {
  const int vorher = Team_Anzahl();
  if (vorher < 0) return -1;
  const int nr = Team_Tabelle_Erweitern(1);
  // The new club must sit directly behind the old last one; anything else counts as a failed
  // extension, and the side arrays stay untouched.
  if (Team_Anzahl() != vorher + 1 || nr != vorher) return -1;
  konfiguration.resize(static_cast<std::size_t>(Team_Anzahl() + 1));
  stadien.resize(static_cast<std::size_t>(Team_Anzahl() + 1));
  Team_Daten& t = *Team_Satz(nr);
  t.nummer = static_cast<uint16_t>(nr);
  t.liga_nr = -1;
  t.liga_nr_saisonstart = -1;
  char kurz[TEMP_STRING_LAENGE];
  // A club made without a name is numbered by the clubs so made.
  if (name == nullptr || name[0] == 0) name = Temp_Sprintf("TEAM %d", ++unbenannte_teams);
  // name_kuerzen shortens in place, so it needs a writable copy rather than the caller's text.
  String_Kopieren_Max(kurz, name, TEMP_STRING_LAENGE - 1);
  name_kuerzen(kurz);
  Team_String(TEAM_NAME, nr, kurz, WERT_SCHREIBEN);
  Team_String(TEAM_KURZNAME, nr, kurz, WERT_SCHREIBEN);
  Team_String(TEAM_STADT, nr, "Stadtname", WERT_SCHREIBEN);
  // Taken after the resize above, which may have moved the entries.
  Team_Stadion_Vorgabe& stadion = stadien[static_cast<std::size_t>(nr)];
  String_Kopieren_Max(stadion.name, "Neues Stadion", TEAM_STADION_NAME_LAENGE - 1);
  stadion.sitzplaetze = 1000;
  stadion.stehplaetze = 1000;
  // Without a country the club stands for itself.
  t.nation = static_cast<int16_t>(nation >= 0 && nation < Team_Anzahl() ? nation : nr);
  // A new club has no kit yet: black would make both sides of its matches
  // look alike.
  farben_zufaellig(t, false);
  Team_Standardwerte_Setzen(nr);
  // A crest of its own: a picture imported for the new club must not replace
  // another club's.
  Team_Wert(TEAM_WAPPEN_NR, nr, Team_Get_Free_Grafik_Nummer(), WERT_SCHREIBEN);
  return nr;
}

// Each entry holds 500 player slots, about 2 KB, so shrink_to_fit also asks for the memory back,
// which clear alone does not do.
void Team_Config_Array_Freigeben() {
  konfiguration.clear();
  konfiguration.shrink_to_fit();
}

// Replaces the team's list with consecutive numbers: erster 100 and anzahl 3 give 100, 101, 102.
// The count is limited by the array size, not by the smaller limit for a club.
void Team_Set_Temp_Team_Spieler(int teamnr, int erster, int anzahl) {
  Team_Config_Daten* k = Team_Config(teamnr);
  if (k == nullptr) {
    Debug_Printf("Team_Set_Temp_Team_Spieler: temp_team==NULL!");
    return;
  }
  if (anzahl < 0) anzahl = 0;
  if (anzahl > TEAM_CONFIG_SPIELER) anzahl = TEAM_CONFIG_SPIELER;
  k->spieleranzahl = anzahl;
  for (int i = 0; i < anzahl; ++i) k->spieler[i] = erster + i;
}

// Describes the latest Team() call, which resets the flag at its start.
bool Team_Jugenddaten_Neu() { return jugenddaten_neu; }
int Team_Letzte_Konfiguration() { return letzte_konfiguration; }

namespace {

constexpr int kKennungLaenge = 30;
constexpr int kLandKennung = 25;
constexpr int kVereinKennung = 3;

// Identifiers are single items of the alias file, read upper-cased: every
// character that would end or split an item (blanks, quotes, separators,
// brackets) becomes an underscore.
char kennung_zeichen(char c) {
  // Where char is signed, bytes from 0xC0 up would be negative, so the comparison needs the
  // unsigned value. In code page 1252 that range holds nearly all the accented letters, which are
  // kept unchanged.
  const auto u = static_cast<unsigned char>(c);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || u >= 0xC0) return c;
  return '_';
}

bool buchstabe_oder_ziffer(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || u >= 0xC0;
}

// A country uses up to 25 characters of its name with an underscore for each unsuitable one, so
// "Costa Rica" becomes COSTA_RICA. A club uses the first three letters or digits of its short name
// and drops the rest, so "A-b 7x" becomes AB7. If nothing usable is left, the result is TEAM.
std::string kennung_basis(int teamnr) {
  std::string k;
  const int status = Team_Wert(TEAM_STATUS, teamnr, 0, WERT_LESEN);
  if (status & (TEAM_STATUS_NATIONALTEAM | TEAM_STATUS_LAND)) {
    for (const char* c = Team_String(TEAM_NAME_FELD, teamnr, nullptr, WERT_LESEN); *c && k.size() < kLandKennung; ++c)
      k += kennung_zeichen(*c);
  } else {
    for (const char* c = Team_String(TEAM_KURZNAME_FELD, teamnr, nullptr, WERT_LESEN); *c && k.size() < kVereinKennung;
         ++c)
      if (buchstabe_oder_ziffer(*c)) k += kennung_zeichen(*c);
  }
  if (k.empty()) k = "TEAM";
  return k;
}

}  // namespace

bool Team_Config_Schreiben(Disk_Datei* datei) {
  if (datei == nullptr) return false;
  std::vector<std::string> vergeben;
  bool ok = true;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (Team_Ist_Pseudo(t)) continue;
    const std::string basis = kennung_basis(t);
    std::string kennung = basis;
    // Counts up until the identifier is unused: ABC, ABC1, ABC2. A base has at most 25 characters
    // and a team count at most five digits, so the cut to 30 never removes part of the number.
    for (int n = 1; std::find(vergeben.begin(), vergeben.end(), kennung) != vergeben.end(); ++n)
      kennung = (basis + std::to_string(n)).substr(0, kKennungLaenge);
    vergeben.push_back(kennung);
    // Holds 30 characters of identifier, five of spacing, any int, the line end and the
    // terminator, so the line is never truncated and laenge is the number of bytes really in the
    // buffer.
    char zeile[kKennungLaenge + 24];
    const int laenge = std::snprintf(zeile, sizeof zeile, "%s   \t\t%3d\r\n", kennung.c_str(), t);
    // The write stands before "&& ok" so that later lines are still written after a failure, while
    // the result stays false.
    ok = Disk_Block_Schreiben(datei, zeile, static_cast<uint32_t>(laenge)) && ok;
  }
  return ok;
}
