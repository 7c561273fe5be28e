/*
 * Reads wettbewerb.cfg into the competition records, one record per NEUER_WETTBEWERB block, in
 * file order. Each command either writes its limited value straight into the open record or, where
 * it names another competition, leaves text in a side table that shares the record's index. Once
 * the last block is read, those names become record indexes, and only then are back links, group
 * numbers, match-day counts and head records derived from them. A set with a block lacking its
 * IDENTIFIKATION is read again from set 0 before the program gives up. A separate scan leaves the
 * records alone and only finds the largest number used in certain commands.
 */
#include "records/wettbewerb_config.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/fortschritt.h"
#include "host/cp1252.h"
#include "records/team.h"
#include "platform/debug.h"
#include "platform/ende.h"
#include "platform/read_config.h"
#include "platform/requester.h"
#include "platform/temp.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_spielplan.h"

// clang-format off
const char* const Wettbewerb_Befehl_Namen[WETTBEWERB_BEFEHLE] = {
    "IDENTIFIKATION",      "SUPER_ART",           "WOCHENTAG",
    "QUOTE_WOCHENTAG",     "STARTWOCHE",          "ENDWOCHE",
    "SPIELFREI_START",     "SPIELFREI_ENDE",      "TEAMS",
    "SPIELTAGE",           "ANZ_PARALLEL_GRUPPEN", "WEITERKOMM_ANZ",
    "QUALI_FUER",          "WECHSEL_IN",          "SIEGER",
    "MODUS",               "VISUELL_NACHFOLGER",  "NAME",
    "NEUER_WETTBEWERB",    "NACHFOLGERUNDE",      "BEST_OF_X",
    "PARALLELGRUPPE",      "STARTTEILNEHMER",     "HALBZEIT_LAENGE",
    "HALBZEIT_LAENGE_VERL", "ANZ_HALBZEITEN",     "ANZ_HALBZEITEN_VERL",
    "GOLDEN_GOAL",         "ALLE_X_JAHRE",        "STARTJAHR",
    "AUFFUELL_MIT_TEAMS",  "LAND",                "BASISLIGA",
    "MEHRMALS_PRO_JAHR",   "QUALIFIKANTEN_MISCHEN", "WER_GEGEN_WEN",
    "GRAFIK_NUMMER",       "AUDIO_NUMMER",        "AMATEUR_LIGA",
    "VISUELL_PARALLEL",    "QUALI_ZU_SAISONSTART", "AUSRICHTER",
    "AUSRICHTER_STADION",  "WICHTIG",             "RUECKSPIEL_NACH_ZWEI_WOCHEN",
    "RUNDENTEXT",          "ERSTE_GELBSPERRE",    "INTERVALL_GELBSPERRE",
    "GRUPPEN_NAME",        "KALENDER_POSITION",   "QUALI_LAND",
    "SIEG_PRAEMIE",        "UNENTSCHIEDEN_PRAEMIE", "POKAL_PRAEMIE",
    "QUALIWOCHE",          "VERSION",             "ANZ_QUALI_AUS_LIGABAUM"};
// clang-format on

// clang-format off
const char* const Wettbewerb_Rundentext_Namen[WETTBEWERB_RUNDENTEXTE] = {
    "HEUTIGE_SPIELE", "1.RUNDE",   "2.RUNDE",    "3.RUNDE",       "ACHTELFINALE",        "VIERTELFINALE", "HALBFINALE",
    "FINALE",         "SPIEL_UM_DEN_3.PLATZ", "VORRUNDE", "ZWISCHENRUNDE", "QUALIFIKATIONSRUNDE", "QUALIFIKATION"};
// clang-format on

// clang-format off
const char* const Wettbewerb_Rundentext_Texte[WETTBEWERB_RUNDENTEXTE] = {
    "Heutige Spiele", "1.Runde",  "2.Runde",       "3.Runde",       "Achtelfinale",  "Viertelfinale", "Halbfinale",
    "Finale",         "Spiel um den 3.Platz", "Vorrunde", "Zwischenrunde", "Qualifikation", "Qualifikation"};
// clang-format on

const char* const Wettbewerb_Wochentag_Namen[7] = {"SAMSTAG",  "SONNTAG",    "MONTAG", "DIENSTAG",
                                                   "MITTWOCH", "DONNERSTAG", "FREITAG"};

namespace {

// clang-format off
enum Befehl {
  // The order must match Wettbewerb_Befehl_Namen entry for entry: befehl_nummer returns an index
  // into that table, and it is compared with these values directly. A new command needs its name
  // and its enumerator at the same position in both.
  B_IDENTIFIKATION, B_SUPER_ART, B_WOCHENTAG, B_QUOTE_WOCHENTAG, B_STARTWOCHE, B_ENDWOCHE, B_SPIELFREI_START,
  B_SPIELFREI_ENDE, B_TEAMS, B_SPIELTAGE, B_ANZ_PARALLEL_GRUPPEN, B_WEITERKOMM_ANZ, B_QUALI_FUER, B_WECHSEL_IN,
  B_SIEGER, B_MODUS, B_VISUELL_NACHFOLGER, B_NAME, B_NEUER_WETTBEWERB, B_NACHFOLGERUNDE, B_BEST_OF_X,
  B_PARALLELGRUPPE, B_STARTTEILNEHMER, B_HALBZEIT_LAENGE, B_HALBZEIT_LAENGE_VERL, B_ANZ_HALBZEITEN,
  B_ANZ_HALBZEITEN_VERL, B_GOLDEN_GOAL, B_ALLE_X_JAHRE, B_STARTJAHR, B_AUFFUELL_MIT_TEAMS, B_LAND, B_BASISLIGA,
  B_MEHRMALS_PRO_JAHR, B_QUALIFIKANTEN_MISCHEN, B_WER_GEGEN_WEN, B_GRAFIK_NUMMER, B_AUDIO_NUMMER, B_AMATEUR_LIGA,
  B_VISUELL_PARALLEL, B_QUALI_ZU_SAISONSTART, B_AUSRICHTER, B_AUSRICHTER_STADION, B_WICHTIG,
  B_RUECKSPIEL_NACH_ZWEI_WOCHEN, B_RUNDENTEXT, B_ERSTE_GELBSPERRE, B_INTERVALL_GELBSPERRE, B_GRUPPEN_NAME,
  B_KALENDER_POSITION, B_QUALI_LAND, B_SIEG_PRAEMIE, B_UNENTSCHIEDEN_PRAEMIE, B_POKAL_PRAEMIE, B_QUALIWOCHE,
  B_VERSION, B_ANZ_QUALI_AUS_LIGABAUM,
};
// clang-format on

// What a block names by text and what is resolved when the file is done.
struct Verweise {
  // Set by IDENTIFIKATION. Blocks without it are skipped when a name is looked up, and one such
  // block makes the whole pass count as damaged.
  bool identifiziert = false;
  std::string alias;
  std::string super_art;
  std::string visuell_nachfolger, nachfolgerunde, parallelgruppe, visuell_parallel;
  // One list per QUALI_FUER line. The position of a name in its list becomes the second index of
  // Quali_Fuer in the record, so empty entries must keep their slot.
  std::vector<std::string> quali_fuer[WETTBEWERB_QUALI_LISTEN];
  // This and the next two count the lines of a repeatable command seen so far in the block; each
  // further line fills the next slot.
  int quali_listen = 0;
  int weiterkomm = 0;
  int rundentexte = 0;
  // Held here and not in the record at once, because the list is cut to TEAMS and that command may
  // come later in the block.
  std::vector<int32_t> startteilnehmer;
  std::vector<int32_t> sieger;
  // Tells a SPIELTAGE given as 0 from one that was never given; only the latter is replaced by the
  // computed count.
  bool spieltage_gesetzt = false;
};

// Entry i belongs to record i. datei_lesen resets all entries at the start of each pass, so
// nothing of a damaged set reaches the second one.
std::vector<Verweise> verweise(MAX_WETTBEWERBE);
// The aliases by record index, filled only at the end of a successful pass and handed out by
// Wettbewerb_Config_Alias.
std::vector<std::string> aliase(MAX_WETTBEWERBE);

enum class Ende { Fertig, Ohne_Identifikation };

// The value when it lies in [lo, hi]; otherwise the fallback, or with fallback
// -1 the nearer bound.
int32_t begrenzen(int32_t wert, int32_t lo, int32_t hi, int32_t ersatz = -1) {
  // ENDWOCHE 60 has no fallback and becomes 51, while QUOTE_WOCHENTAG 5 lies below 10 and becomes
  // its fallback 100. Since -1 stands for "no fallback", it cannot itself be used as one.
  if (wert >= lo && wert <= hi) return wert;
  if (ersatz != -1) return ersatz;
  return wert > hi ? hi : lo;
}

int befehl_nummer(const char* wort) {
  // Command words are compared with their case, unlike keywords, weekdays and aliases, which
  // ignore it.
  for (int i = 0; i < WETTBEWERB_BEFEHLE; ++i)
    if (std::strcmp(wort, Wettbewerb_Befehl_Namen[i]) == 0) return i;
  return -1;
}

std::string token() {
  // Copies the text, so the caller can go on using it after further calls to the reader; a null
  // token becomes an empty string.
  const char* t = Read_Config_Get_Token();
  return t ? std::string(t) : std::string();
}

// A reference to another competition: its name without the number sign; "" for none.
std::string verweis_name(const std::string& t) {
  // The number sign goes first, so "#NIX" and "nix" both mean no reference and later resolve to -1
  // without a warning.
  std::string name = (!t.empty() && t[0] == '#') ? t.substr(1) : t;
  if (strcasecmp(name.c_str(), "NIX") == 0) return std::string();
  return name;
}

std::vector<std::string> liste_teilen(const std::string& text) {
  std::vector<std::string> teile;
  std::string teil;
  // Blanks and tabs are dropped everywhere, also inside a name. An empty part between two commas
  // is kept: "A, B,,C" gives A, B, an empty name and C, so C stays at position 3.
  for (char c : text) {
    if (c == ',') {
      teile.push_back(teil);
      teil.clear();
    } else if (c != ' ' && c != '\t') {
      teil += c;
    }
  }
  // An empty last part is dropped: "A," gives one entry and an empty text none.
  if (!teil.empty()) teile.push_back(teil);
  return teile;
}

// Reads a comma list of numbers and aliases through the reader, so that "#NAME"
// resolves with the file's alias list. `unaufgeloest` is set when an alias is
// missing.
std::vector<int32_t> zahlen_lesen(const std::string& text, bool* unaufgeloest) {
  std::vector<int32_t> zahlen;
  // Callers run this while the configuration file itself is still open and read on afterwards, so
  // the reader has to nest, and a successful open must be paired with the close below. When the
  // open fails the list is empty and the flag stays as it was.
  if (!Read_Config_Open_Text(text.c_str(), static_cast<int32_t>(text.size()), CONFIG_WETTBEWERB, -1, -1)) return zahlen;
  for (;;) {
    const char* wort = Read_Config_Next_Line(",", false);
    if (!wort[0]) break;
    zahlen.push_back(Read_Config_Get_Int());
    // The flag is only ever raised here, so a caller can pass the same one through several calls
    // and test it once at the end.
    if (Read_Config_Get_Alias_Status() != CONFIG_ALIAS_OK && unaufgeloest) *unaufgeloest = true;
    // Bounds the list: reading stops once it holds 4097 numbers.
    if (zahlen.size() > 4096) break;
  }
  Read_Config_Close();
  return zahlen;
}

void warnung_200(const std::string& name) {
  Requester_Printf("\nWarning in wettbewerb.cfg:\n - (200) Identifizierung unbekannt (%s)\n\n", name.c_str());
}

int index_von_alias(const std::string& name, int anzahl) {
  // With two blocks of the same alias the first in the file wins. Unidentified blocks are left
  // out.
  for (int i = 0; i < anzahl; ++i)
    if (verweise[i].identifiziert && strcasecmp(verweise[i].alias.c_str(), name.c_str()) == 0) return i;
  return -1;
}

int32_t aufloesen(const std::string& name, int anzahl) {
  // An empty name is a valid "none" and stays silent, while an unknown one warns. Both give -1, so
  // a bad reference never stops the reading. The result is a record index, not the competition's
  // Id.
  if (name.empty()) return -1;
  const int i = index_von_alias(name, anzahl);
  if (i < 0) warnung_200(name);
  return i;
}

void grenze_melden(const Wettbewerb_Daten& w, const char* was, int max) {
  // Only reports; the caller itself drops or cuts what is over the limit.
  Requester_Printf("[%d] Warning in wettbewerb.cfg:\n - %s von %s: mehr als %d Einträge werden ignoriert.\n"_w,
                   Read_Config_Zeilennummer(), was, w.Name, max);
}

// The commands that set one number, with its range and the echo line.
struct Zahl_Befehl {
  int befehl;
  // The arguments for begrenzen: bounds and fallback, where -1 picks the nearer bound.
  int32_t lo, hi, ersatz;
  // A format for the status line; it gets the value after limiting, not the one in the file.
  const char* echo;
  void (*setzen)(Wettbewerb_Daten& w, int32_t wert);
};

// Builds a lambda without captures, which converts to the plain function pointer in Zahl_Befehl.
// The cast to the field's own type narrows silently, so the range in the row must fit that type.
#define FELD(name) [](Wettbewerb_Daten& w, int32_t wert) { w.name = static_cast<decltype(w.name)>(wert); }
// clang-format off
const Zahl_Befehl kZahl_Befehle[] = {
    {B_QUOTE_WOCHENTAG, 10, 100, 100, "Quote auf %d%% gesetzt.\n", FELD(QUOTE_WOCHENTAG)},
    {B_STARTWOCHE, 0, 51, -1, "Startwoche auf %d gesetzt.\n", FELD(STARTWOCHE)},
    {B_ENDWOCHE, 0, 51, -1, "Endwoche auf %d gesetzt.\n", FELD(ENDWOCHE)},
    {B_SPIELFREI_START, 0, 51, -1, "Spielfrei-Startwoche auf %d gesetzt.\n", FELD(SPIELFREI_START)},
    {B_SPIELFREI_ENDE, 0, 51, -1, "Spielfrei-Endwoche auf %d gesetzt.\n", FELD(SPIELFREI_ENDE)},
    {B_ANZ_PARALLEL_GRUPPEN, 1, 20, -1, "Anzahl der Parallelgruppen auf %d gesetzt.\n", FELD(ANZ_PARALLEL_GRUPPEN)},
    {B_HALBZEIT_LAENGE, 1, 255, -1, "Halbzeitlänge auf %d gesetzt.\n"_w, FELD(HALBZEIT_LAENGE)},
    {B_HALBZEIT_LAENGE_VERL, 1, 255, -1, "Verlängerungslänge auf %d gesetzt.\n"_w, FELD(HALBZEIT_LAENGE_VERL)},
    {B_ANZ_HALBZEITEN, 1, 255, -1, "Anzahl Halbzeiten auf %d gesetzt.\n", FELD(ANZ_HALBZEITEN)},
    {B_ANZ_HALBZEITEN_VERL, 1, 255, -1, "Anzahl Halbzeiten Verlängerung auf %d gesetzt.\n"_w, FELD(ANZ_HALBZEITEN_VERL)},
    {B_GOLDEN_GOAL, 0, 1, -1, "Golden Goal auf %d gesetzt.\n", FELD(GOLDEN_GOAL)},
    {B_ALLE_X_JAHRE, 1, 255, -1, "Wettbewerb findet alle %d Jahre statt.\n", FELD(ALLE_X_JAHRE)},
    {B_STARTJAHR, 0, 255, -1, "Wettbew. startet im Jahr %d.\n", FELD(STARTJAHR)},
    {B_LAND, 0, 65535, -1, "Wettbewerb Land=%d.\n", FELD(LAND)},
    {B_BASISLIGA, 0, 1, -1, "Wettbewerb ist Basiswettbewerb.\n", FELD(BASISLIGA)},
    {B_MEHRMALS_PRO_JAHR, 0, 1, -1, "Wettbewerb mehrmals pro Jahr.\n", FELD(MEHRMALS_PRO_JAHR)},
    {B_QUALIFIKANTEN_MISCHEN, 0, 1, -1, "Qualifikanten für diesen Wettbewerb werden gemischt.\n"_w, FELD(QUALIFIKANTEN_MISCHEN)},
    {B_GRAFIK_NUMMER, 0, 268435455, -1, "Grafik-Nummer %d.\n", FELD(GRAFIK_NUMMER)},
    {B_AUDIO_NUMMER, 0, 268435455, -1, "Audio-Nummer %d.\n", FELD(AUDIO_NUMMER)},
    {B_AMATEUR_LIGA, 0, 1, -1, "Wettbewerb ist Amateur-Wettbewerb.\n", FELD(AMATEUR_LIGA)},
    {B_QUALI_ZU_SAISONSTART, 0, 1, -1, "Qualifikanten werden erst zu Saisonbeginn eingetragen.\n", FELD(QUALI_ZU_SAISONSTART)},
    {B_AUSRICHTER, -1, 999, -1, "Ausrichter: %d.\n", FELD(AUSRICHTER)},
    {B_AUSRICHTER_STADION, -1, 100000, -1, "Ausrichter_Stadion: %d.\n", FELD(AUSRICHTER_STADION)},
    {B_WICHTIG, 0, 100, -1, "Wichtigkeit: %d.\n", FELD(WICHTIG)},
    {B_RUECKSPIEL_NACH_ZWEI_WOCHEN, 0, 1, -1, "Rückspiel_in_zwei_Wochen auf %d gesetzt.\n"_w, FELD(RUECKSPIEL_NACH_ZWEI_WOCHEN)},
    {B_ERSTE_GELBSPERRE, 1, 255, -1, "Erste Gelbsperre nach %d Karten.\n", FELD(ERSTE_GELBSPERRE)},
    {B_INTERVALL_GELBSPERRE, 1, 255, -1, "Gelbsperren alle %d Karten.\n", FELD(INTERVALL_GELBSPERRE)},
    {B_KALENDER_POSITION, 0, 5, -1, "Kalenderposition %d gesetzt.\n", FELD(KALENDER_POSITION)},
    {B_SIEG_PRAEMIE, 0, 5000000, -1, "Prämie für einen Sieg: %d.\n"_w, FELD(SIEG_PRAEMIE)},
    {B_UNENTSCHIEDEN_PRAEMIE, 0, 5000000, -1, "Prämie für einen Unentschieden: %d.\n"_w, FELD(UNENTSCHIEDEN_PRAEMIE)},
    {B_POKAL_PRAEMIE, 0, 1, -1, "Für diesen Wettbewerb gibt's Pokalpraemie.\n"_w, FELD(POKAL_PRAEMIE)},
    {B_QUALIWOCHE, 0, 51, -1, "Qualiwoche auf %d gesetzt.\n", FELD(QUALIWOCHE)},
    {B_ANZ_QUALI_AUS_LIGABAUM, 0, 255, -1, "Qualifikanten aus Ligabaum %d \n", FELD(ANZ_QUALI_AUS_LIGABAUM)},
};
// clang-format on
#undef FELD

// The position of a keyword in its table; an unknown word gives error 100 and -1.
int schluesselwort(const std::string& wort, const char* const* namen, int anzahl, int zeile) {
  // The index found is meaningful to the callers: for MODUS it is a bit number, for RUNDENTEXT the
  // stored code. Reordering a name table therefore changes what the records hold.
  for (int i = 0; i < anzahl; ++i)
    if (strcasecmp(wort.c_str(), namen[i]) == 0) return i;
  Requester_Printf("[%d] Syntax-Error in wettbewerb.cfg:\n - (100) Unbekannter Modus (%s)\n\n", zeile, wort.c_str());
  return -1;
}

// One block command on the open record.
void befehl_ausfuehren(int befehl, Wettbewerb_Daten& w, Verweise& v, int32_t& naechste_id) {
  // Taken before a command opens a nested text through zahlen_lesen, so that messages name the
  // line of the command itself.
  const int zeile = Read_Config_Zeilennummer();
  // Commands with a row in the table end here and never reach the switch. One that only stores a
  // limited number needs a row and no case of its own.
  for (const Zahl_Befehl& z : kZahl_Befehle) {
    if (z.befehl != befehl) continue;
    const int32_t wert = begrenzen(Read_Config_Get_Int(), z.lo, z.hi, z.ersatz);
    z.setzen(w, wert);
    Status_Text(0, z.echo, wert);
    return;
  }
  switch (befehl) {
    case B_IDENTIFIKATION:
      // Ids are given out in file order from 0, one per IDENTIFIKATION. With exactly one in each
      // block, a record's Id equals its index.
      v.identifiziert = true;
      v.alias = token();
      w.Id = naechste_id++;
      Wettbewerb_Ids_Geaendert();
      w.Anz_Aliase = 1;
      Status_Text(0, "Alias %s gesetzt.\n", v.alias.c_str());
      break;
    case B_SUPER_ART:
      v.super_art = verweis_name(token());
      Status_Text(0, "Super-Alias %s gesetzt.\n", v.super_art.c_str());
      break;
    case B_WOCHENTAG: {
      const std::string t = token();
      int tag = -1;
      for (int i = 0; i < 7; ++i)
        if (strcasecmp(t.c_str(), Wettbewerb_Wochentag_Namen[i]) == 0) tag = i;
      // A word that is no weekday name is read as a number from 0 to 6, counted from Saturday: 3
      // is DIENSTAG, and 9 is limited to 6, FREITAG. The index is then valid for the echo below.
      if (tag < 0) tag = begrenzen(Read_Config_Get_Int(), 0, 6);
      w.WOCHENTAG = tag;
      Status_Text(0, "Wochentag %s gesetzt.\n", Wettbewerb_Wochentag_Namen[tag]);
      break;
    }
    case B_TEAMS: {
      // The team lists hold 128 entries, so no competition takes more.
      const int32_t n = begrenzen(Read_Config_Get_Int(), 2, 255);
      // Limited to 255 first and to the list size second, so that an oversized value is reported
      // before it is cut: 200 warns and becomes 128. A value of 1 is raised to 2 silently.
      if (n > MAX_TEAMS_PRO_WETTBEWERB) grenze_melden(w, "TEAMS", MAX_TEAMS_PRO_WETTBEWERB);
      w.TEAMS = std::min(n, MAX_TEAMS_PRO_WETTBEWERB);
      Status_Text(0, "Teamanzahl auf %d gesetzt.\n", w.TEAMS);
      break;
    }
    case B_SPIELTAGE:
      w.SPIELTAGE = begrenzen(Read_Config_Get_Int(), 0, WETTBEWERB_MAX_RUNDEN);
      v.spieltage_gesetzt = true;
      Status_Text(0, "Spieltagzahl auf %d gesetzt.\n", w.SPIELTAGE);
      break;
    case B_WEITERKOMM_ANZ:
      // The first WEITERKOMM_ANZ line fills slot 0, the second slot 1 and so on. Once the slots
      // are used up, further lines are reported and ignored.
      if (v.weiterkomm >= WETTBEWERB_QUALI_LISTEN) {
        grenze_melden(w, "WEITERKOMM_ANZ", WETTBEWERB_QUALI_LISTEN);
        break;
      }
      w.WEITERKOMM_ANZ[v.weiterkomm] = begrenzen(Read_Config_Get_Int(), 0, 255);
      Status_Text(0, "Anzahl der Weiter[%d] auf %d gesetzt.\n", v.weiterkomm, w.WEITERKOMM_ANZ[v.weiterkomm]);
      ++v.weiterkomm;
      break;
    case B_QUALI_FUER: {
      if (v.quali_listen >= WETTBEWERB_QUALI_LISTEN) {
        grenze_melden(w, "QUALI_FUER", WETTBEWERB_QUALI_LISTEN);
        break;
      }
      const std::string t = token();
      auto& liste = v.quali_fuer[v.quali_listen++];
      // Kept as names, because a target may be defined further down in the file.
      for (const auto& teil : liste_teilen(t)) liste.push_back(verweis_name(teil));
      // Quali_Fuer is later indexed with the position in this list, so a longer list must be cut
      // here.
      if (liste.size() > MAX_TEAMS_PRO_WETTBEWERB) {
        grenze_melden(w, "QUALI_FUER", MAX_TEAMS_PRO_WETTBEWERB);
        liste.resize(MAX_TEAMS_PRO_WETTBEWERB);
      }
      Status_Text(0, "Quali-Alias %s gesetzt.\n", t.c_str());
      break;
    }
    case B_WECHSEL_IN: break;
    case B_SIEGER:
      // The command may be repeated: the record keeps the last number, while the side table
      // collects them all in file order for list C.
      w.SIEGER = begrenzen(Read_Config_Get_Int(), 0, 65535);
      v.sieger.push_back(w.SIEGER);
      Status_Text(0, "Sieger auf %d gesetzt.\n", w.SIEGER);
      break;
    case B_MODUS: {
      const int bit = schluesselwort(token(), Wettbewerb_Modus_Namen, WETTBEWERB_MODUS_ANZAHL, zeile);
      if (bit < 0) break;
      // Modes add up over several MODUS lines. The position of the keyword is the bit: index 3
      // sets 1 << 3 = 8.
      w.Modus |= 1u << bit;
      // A knock-out stage always ends with a winner.
      if (w.Modus & (KO_SYSTEM | QUALIFIKANTEN_AUS_LIGABAUM)) w.Modus |= ELFMETERSCHIESSEN;
      Status_Text(0, "     -> %s AKTIVIERT!", Wettbewerb_Modus_Namen[bit]);
      break;
    }
    case B_VISUELL_NACHFOLGER:
      v.visuell_nachfolger = verweis_name(token());
      Status_Text(0, "Visueller Nachfolger %s gesetzt.\n", v.visuell_nachfolger.c_str());
      break;
    case B_NAME:
      String_Kopieren_Max(w.Name, token().c_str(), sizeof w.Name);
      Status_Text(0, "Name %s gesetzt.\n", w.Name);
      break;
    case B_NACHFOLGERUNDE:
      v.nachfolgerunde = verweis_name(token());
      Status_Text(0, "Nachfolgerunde %s gesetzt.\n", v.nachfolgerunde.c_str());
      break;
    // The current value is the lower bound, so a line can raise the number but not reduce it: with
    // 3 already set, 1 leaves 3, and 25 gives 20.
    case B_BEST_OF_X: w.BEST_OF_X = begrenzen(Read_Config_Get_Int(), w.BEST_OF_X, 20); break;
    case B_PARALLELGRUPPE:
      v.parallelgruppe = verweis_name(token());
      Status_Text(0, "Parallelgruppe %s gesetzt.\n", v.parallelgruppe.c_str());
      break;
    case B_STARTTEILNEHMER: {
      bool offen = false;
      // Appended, so several lines in one block add up to one list.
      for (int32_t team : zahlen_lesen(token(), &offen)) v.startteilnehmer.push_back(team);
      break;
    }
    case B_AUFFUELL_MIT_TEAMS: {
      const std::string t = token();
      const std::vector<int32_t> z = zahlen_lesen(t, nullptr);
      // A line is taken only with exactly three numbers: the two ends of a number range and a
      // third value of at most 128.
      if (z.size() != 3) {
        Debug_Printf("Wettbewerb_Config: AUFFUELL_MIT_TEAMS von %s braucht drei Werte (%s)\n", w.Name, t.c_str());
        break;
      }
      if (w.Anz_Auffuellen >= WETTBEWERB_MAX_AUFFUELLEN) {
        grenze_melden(w, "AUFFUELL_MIT_TEAMS", WETTBEWERB_MAX_AUFFUELLEN);
        break;
      }
      const int32_t lo = begrenzen(z[0], 0, 65535);
      // The first number is the lower bound of the second, so the range cannot run backwards: 50
      // and 40 are stored as 50 to 50.
      const int32_t hi = begrenzen(z[1], lo, 65535);
      w.Auffuellen[w.Anz_Auffuellen++] = Wettbewerb_Auffuellen{static_cast<uint16_t>(lo), static_cast<uint16_t>(hi),
                                                               static_cast<uint16_t>(begrenzen(z[2], 0, 128))};
      Status_Text(0, "Alias Team-Fill auf %s gesetzt.\n", t.c_str());
      break;
    }
    case B_WER_GEGEN_WEN: {
      const std::string t = token();
      // Several lines continue the same list, as the count lives in the record. Positions are
      // stored as bytes, hence the limit of 255. The break leaves only this loop, so the echo line
      // still follows.
      for (int32_t pos : zahlen_lesen(t, nullptr)) {
        if (w.Anz_Wer_Gegen_Wen >= WETTBEWERB_PAARUNG_BYTES) {
          grenze_melden(w, "WER_GEGEN_WEN", WETTBEWERB_PAARUNG_BYTES);
          break;
        }
        w.Paarungen[w.Anz_Wer_Gegen_Wen++] = static_cast<uint8_t>(begrenzen(pos, 0, 255));
      }
      Status_Text(0, "Wer Gegen Wen %s.\n", t.c_str());
      break;
    }
    case B_VISUELL_PARALLEL:
      v.visuell_parallel = verweis_name(token());
      Status_Text(0, "Visueller Parallelwettbewerb %s gesetzt.\n", v.visuell_parallel.c_str());
      break;
    case B_RUNDENTEXT: {
      // The n-th valid line names round n. The stored code indexes both
      // Wettbewerb_Rundentext_Namen and Wettbewerb_Rundentext_Texte, so the two tables must keep
      // the same order. An unknown word does not advance the counter, and the next line fills that
      // round.
      const int code = schluesselwort(token(), Wettbewerb_Rundentext_Namen, WETTBEWERB_RUNDENTEXTE, zeile);
      if (code < 0) break;
      if (v.rundentexte >= WETTBEWERB_MAX_RUNDEN) {
        grenze_melden(w, "RUNDENTEXT", WETTBEWERB_MAX_RUNDEN);
        break;
      }
      w.RUNDENTEXT[v.rundentexte] = code;
      Status_Text(0, "     -> %d.Runde : %s", v.rundentexte + 1, Wettbewerb_Rundentext_Texte[code]);
      ++v.rundentexte;
      break;
    }
    case B_GRUPPEN_NAME: String_Kopieren_Max(w.Gruppen_Name, token().c_str(), sizeof w.Gruppen_Name); break;
    case B_QUALI_LAND: {
      const std::vector<int32_t> z = zahlen_lesen(token(), nullptr);
      if (w.Anz_Quali_Land >= WETTBEWERB_MAX_QUALI_LAND) {
        Requester_Printf("[%d] Warning in wettbewerb.cfg:\n - (202) Zu viele Quali_Laender (max.%d)", zeile,
                         WETTBEWERB_MAX_QUALI_LAND);
        break;
      }
      // Only pairs are stored; a line with any other count of numbers is dropped without a
      // message.
      if (z.size() != 2) break;
      w.Quali_Land[w.Anz_Quali_Land++] = Wettbewerb_Quali_Land{static_cast<uint16_t>(begrenzen(z[0], 0, 65535)),
                                                               static_cast<uint16_t>(begrenzen(z[1], 0, 128))};
      break;
    }
    // NEUER_WETTBEWERB and VERSION are handled in datei_lesen and do not get here.
    default: break;
  }
}

// The references of the whole file, once every record is known.
void aufloesen_alle(int anzahl) {
  // Numbers the kinds in the order they first appear: super-aliases X, Y, X and a block with none
  // give Art 0, 1, 0 and 2.
  int naechste_art = 0;
  std::vector<std::string> arten;
  for (int i = 0; i < anzahl; ++i) {
    Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    Verweise& v = verweise[i];
    // These fields hold record indexes, with -1 for none or unknown. nacharbeiten builds its back
    // links on them, so it has to run after this.
    w.Visueller_Nachfolger = aufloesen(v.visuell_nachfolger, anzahl);
    w.Nachfolgerunde = aufloesen(v.nachfolgerunde, anzahl);
    w.Parallelgruppe = aufloesen(v.parallelgruppe, anzahl);
    w.Visuell_Gruppe = aufloesen(v.visuell_parallel, anzahl);
    for (int l = 0; l < WETTBEWERB_QUALI_LISTEN; ++l) {
      const auto& ziele = v.quali_fuer[l];
      // The position is the table place counted from 0. With "A,NIX,B", place 0 leads to A, place
      // 1 holds -1 and place 2 leads to B.
      for (std::size_t p = 0; p < ziele.size(); ++p) w.Quali_Fuer[l][p] = aufloesen(ziele[p], anzahl);
    }
    // Entrants go into lists B and C, winners behind them into list C.
    const int n = std::min<int>(static_cast<int>(v.startteilnehmer.size()), w.TEAMS);
    if (static_cast<int>(v.startteilnehmer.size()) > w.TEAMS)
      Debug_Printf("Wettbewerb_Config: %s hat mehr Startteilnehmer als Teams\n", w.Name);
    // Numbers are limited to 65534, so 65535 is never written to the lists from the file.
    for (int k = 0; k < n; ++k) {
      w.Liste_B[k] = static_cast<uint16_t>(begrenzen(v.startteilnehmer[k], 0, 65534));
      w.Liste_C[k] = w.Liste_B[k];
    }
    // Counts the entrants only; the winners placed behind them in list C are not included.
    w.Teams_Gemeldet = n;
    // With 18 entrants and two winners, the winners land at indexes 18 and 19. Winners that no
    // longer fit into the list are left out.
    int c = n;
    for (int32_t s : v.sieger)
      if (c < MAX_TEAMS_PRO_WETTBEWERB) w.Liste_C[c++] = static_cast<uint16_t>(std::min(s, 65534));
    // Competitions of one super-alias form one kind; one without stands alone.
    int art = -1;
    // An empty super-alias skips the search, so such blocks never share a kind with each other.
    for (std::size_t a = 0; a < arten.size() && !v.super_art.empty(); ++a)
      if (strcasecmp(arten[a].c_str(), v.super_art.c_str()) == 0) art = static_cast<int>(a);
    if (art < 0) {
      art = naechste_art++;
      // A block without super-alias still adds an entry, made unique by its index. That keeps the
      // position in this list equal to the kind number, which the search above relies on.
      arten.push_back(v.super_art.empty() ? std::string("\x01") + std::to_string(i) : v.super_art);
    }
    w.Art = art;
  }
}

int spieltage_berechnet(const Wettbewerb_Daten& w) {
  // A knock-out counts how often the field can be halved: 16 teams give 4 rounds, and 20 also give
  // 4 (20, 10, 5, 2).
  if (w.Modus & KO_SYSTEM) {
    int n = 0;
    for (int t = w.TEAMS; t > 1; t /= 2) ++n;
    return n;
  }
  // A league plays home and away, and an odd field is rounded up because one club rests each day:
  // 18 teams give 18 * 2 - 2 = 34 match days, and 17 give 34 as well.
  return (w.TEAMS + w.TEAMS % 2) * 2 - 2;
}

void nacharbeiten(int anzahl) {
  const int heimatland = Team_Deutschland();
  for (int i = 0; i < anzahl; ++i) {
    Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    const Verweise& v = verweise[i];
    if (w.BASISLIGA && heimatland >= 0 && w.LAND == heimatland) w.Regel_Bits = 2;
    // A knock-out with return matches needs at least two games per pairing; a higher number from
    // the file stays.
    if ((w.Modus & KO_SYSTEM) && (w.Modus & RUECKSPIELE) && w.BEST_OF_X < 2) w.BEST_OF_X = 2;
    const int berechnet = std::min(spieltage_berechnet(w), WETTBEWERB_MAX_RUNDEN);
    // A missing count is computed. A given one may be smaller than computed, and in a league also
    // larger; only a knock-out is cut back, since it has no pairings left after the final.
    if (!v.spieltage_gesetzt) {
      w.SPIELTAGE = berechnet;
    } else if (w.SPIELTAGE > berechnet && (w.Modus & KO_SYSTEM)) {
      Requester_Printf("\nWarning in wettbewerb.cfg:\n - (201) Zuviele Spieltage angegeben (%s)\n\n", w.Name);
      w.SPIELTAGE = berechnet;
    }
    // Match minutes are bytes: a match longer than that falls back to the
    // usual 2 x 45 with 2 x 15 extra time.
    const int dauer = w.ANZ_HALBZEITEN * w.HALBZEIT_LAENGE + w.ANZ_HALBZEITEN_VERL * w.HALBZEIT_LAENGE_VERL;
    if (dauer > WETTBEWERB_MAX_SPIELDAUER) {
      Debug_Printf("Wettbewerb_Config: Spieldauer von %s (%d Minuten) zu lang\n", w.Name, dauer);
      w.ANZ_HALBZEITEN = 2, w.HALBZEIT_LAENGE = 45, w.ANZ_HALBZEITEN_VERL = 2, w.HALBZEIT_LAENGE_VERL = 15;
    }
  }
  // Turns the forward links into back links. Only a field still at -1 is filled, so when several
  // records name the same target, the first in the file becomes its predecessor.
  for (int i = 0; i < anzahl; ++i) {
    Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    if (Wettbewerb_Daten* z = Wettbewerb_Record(w.Visueller_Nachfolger); z && z->Visueller_Vorgaenger == -1)
      z->Visueller_Vorgaenger = i;
    if (Wettbewerb_Daten* p = Wettbewerb_Record(w.Parallelgruppe); p && p->Vorgruppe == -1 && p != &w) p->Vorgruppe = i;
  }
  // Needs a loop of its own, because it tests Vorgruppe, which is complete only after the loop
  // above has seen every record. Just the first group of a stage becomes Vorrunde of the next one,
  // and a record naming itself is skipped.
  for (int i = 0; i < anzahl; ++i) {
    Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    if (Wettbewerb_Daten* z = Wettbewerb_Record(w.Nachfolgerunde);
        z && z->Vorrunde == -1 && w.Vorgruppe == -1 && z != &w)
      z->Vorrunde = i;
  }
  // Position in the group chain and the superordinate record: the first group
  // of the first stage. The walks are bounded, so a looping chain cannot hang.
  for (int i = 0; i < anzahl; ++i) {
    Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    // The number of groups before this one. For a chain A, B, C linked by PARALLELGRUPPE, A gets
    // 0, B 1 and C 2.
    int gruppe = 0;
    int k = i;
    for (int s = 0; s < MAX_WETTBEWERBE && Wettbewerb_Record(Wettbewerb_Record(k)->Vorgruppe); ++s, ++gruppe)
      k = Wettbewerb_Record(k)->Vorgruppe;
    w.Gruppen_Nr = gruppe;
    // Goes back to the first group of a stage before stepping to the stage before it, as only
    // first groups carry a Vorrunde link set above. If A leads to F, and G is the group after F,
    // the walk from G runs G, F, A. A record with no predecessor is its own head.
    int haupt = i;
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
}

// One pass over the file; false when it cannot be opened.
bool datei_lesen(int set, int alias_set, Ende& ende, int& anzahl) {
  // False means only that the file did not open. A damaged file returns true as well, so the
  // caller must also look at `ende`.
  if (!Read_Config_Open(CONFIG_WETTBEWERB, set, alias_set)) return false;
  // Clears every record and not just those the file will use, so a shorter set leaves nothing
  // behind from an earlier pass.
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Standard_Record(*Wettbewerb_Record(i));
    verweise[i] = Verweise{};
  }
  ende = Ende::Fertig;
  anzahl = 0;
  // Index of the block being filled; -1 until the first NEUER_WETTBEWERB.
  int offen = -1;
  int32_t naechste_id = 0;
  bool voll = false;
  Fortschritt_Start("Wettbewerbe werden gelesen.", -1, -1, 0);
  const int32_t laenge = Read_Config_Get_Laenge();
  for (;;) {
    const char* wort = Read_Config_Next_Line(nullptr, true);
    if (!wort[0]) break;
    // The test avoids dividing by zero on an empty file, and the 64-bit product keeps position *
    // 100 from overflowing in files above about 21 MB.
    if (laenge > 0)
      Fortschritt_Setzen(static_cast<int32_t>(int64_t{Read_Config_Get_Position()} * 100 / laenge), nullptr);
    // Known to the reader loop alone: it is not in the command table and would otherwise raise
    // error 101.
    if (std::strcmp(wort, "INFOTEXT") == 0) continue;
    const int befehl = befehl_nummer(wort);
    if (befehl < 0) {
      Requester_Printf("[%d] Syntax-Error in wettbewerb.cfg:\n - (101) Unbekannter Befehl (%s)\n\n",
                       Read_Config_Zeilennummer(), wort);
      continue;
    }
    // Handled before the test for an open block, so the version may stand at the head of the file.
    // A newer one only warns and reading goes on.
    if (befehl == B_VERSION) {
      if (Read_Config_Get_Int() > WETTBEWERB_CONFIG_VERSION)
        Requester_Printf(
            "Warning in wettbewerb.cfg:\n - (204) Wettbewerb-Konfiguration neuer als Programmversion (%d)\n\n",
            WETTBEWERB_CONFIG_VERSION);
      continue;
    }
    if (befehl == B_NEUER_WETTBEWERB) {
      // A block is checked when the next one begins; the last block has no successor and is
      // checked after the loop.
      if (offen >= 0 && !verweise[offen].identifiziert) {
        ende = Ende::Ohne_Identifikation;
        break;
      }
      // Blocks past the limit are ignored, but the ones already read are still resolved and used.
      if (offen + 1 >= MAX_WETTBEWERBE) {
        Requester_Printf("Zu viele Wettbewerbe...\rWettbewerbe werden teilweise ignoriert.\n");
        voll = true;
        break;
      }
      ++offen;
      Wettbewerb_Daten& w = *Wettbewerb_Record(offen);
      Wettbewerb_Standard_Record(w);
      // A block starts with the name of the one before it, so the later stages of a competition
      // need no NAME of their own.
      if (offen > 0) std::memcpy(w.Name, Wettbewerb_Record(offen - 1)->Name, sizeof w.Name);
      // A block without NAME still counts as a used record.
      if (!w.Name[0]) String_Kopieren_Max(w.Name, "?", sizeof w.Name);
      anzahl = offen + 1;
      continue;
    }
    // There is no record yet that could take the command.
    if (offen < 0) {
      Debug_Printf("Wettbewerb_Config: %s vor dem ersten NEUER_WETTBEWERB\n", wort);
      continue;
    }
    befehl_ausfuehren(befehl, *Wettbewerb_Record(offen), verweise[offen], naechste_id);
  }
  Fortschritt_Ende();
  // The last block needs its IDENTIFIKATION as much as any other.
  if (ende == Ende::Fertig && !voll && offen >= 0 && !verweise[offen].identifiziert) ende = Ende::Ohne_Identifikation;
  if (ende == Ende::Ohne_Identifikation) {
    Requester_Printf("[%d] Syntax-Error in wettbewerb.cfg:\n - (102) Identifikation fue Wettbewerb fehlt \n\n",
                     Read_Config_Zeilennummer());
    // The reader must be closed on this path too, since the caller may open the default set next.
    // References stay unresolved, and `anzahl` covers the blocks begun so far.
    Read_Config_Close();
    return true;
  }
  // The order matters: the second step follows the indexes that the first one writes.
  aufloesen_alle(anzahl);
  nacharbeiten(anzahl);
  uint32_t summe = 0;
  // A mismatch only warns and never rejects the file. The check runs before the reader is closed.
  if (!Read_Config_Checksumme_Pruefen(&summe))
    Requester_Printf(
        "Die Wettbewerb-Konfigurationsdatei entspricht nicht dem Urzustand. Dies kann einen "
        "fehlerhaften Programmablauf verursachen.^lUm diese Warnung abzuschalten, tragen Sie bitte die "
        "Checksumme '%u' ein.",
        summe);
  Debug_Printf("WETTBEWERBCONFIG AUSGELESEN !\n");
  Read_Config_Close();
  // A file without a single competition (garbage, or another file under its
  // name) leaves no club to manage, and a league larger than any fixture
  // pattern ends the program once the season is planned: either is said with
  // the file's name, so the player knows which file to mend.
  const char* name_der_datei = Read_Config_Get_Filenamen(CONFIG_WETTBEWERB, set);
  const std::string pfad = name_der_datei ? name_der_datei : "";
  if (anzahl == 0) Read_Config_Datei_Defekt(pfad.c_str(), "enthält keinen Wettbewerb");
  for (int i = 0; i < anzahl; ++i) {
    const Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    // Only leagues depend on fixture patterns, so knock-out competitions of any size pass.
    if ((w.Modus & KO_SYSTEM) || w.TEAMS <= WETTBEWERB_MAX_LIGA_TEAMS) continue;
    // The record holds the name in code page 1252, while this message is built as UTF-8.
    const std::string name = veltra::cp1252_to_utf8(w.Name);
    Read_Config_Datei_Defekt(pfad.c_str(), Temp_Sprintf("hat eine Liga mit %d Teams (%s); Spielpläne gibt es nur "
                                                        "bis %d Teams",
                                                        w.TEAMS, name.c_str(), WETTBEWERB_MAX_LIGA_TEAMS));
  }
  for (int i = 0; i < anzahl; ++i) {
    Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    aliase[i] = verweise[i].alias;
    // Keeps QUALIWOCHE at or before STARTWOCHE: with 30 and 28 it becomes 28.
    if (w.QUALIWOCHE > w.STARTWOCHE) {
      Requester_Printf(
          "Warning in wettbewerb.cfg:\n\r - (203) Im Wettbewerb %s ist die Variable Qualiwoche(%d) "
          "kleiner als die Startwoche(%d).",
          w.Name, w.QUALIWOCHE, w.STARTWOCHE);
      w.QUALIWOCHE = w.STARTWOCHE;
    }
  }
  return true;
}

}  // namespace

void Wettbewerb_Config_Befehle_Lesen(int set, int alias_set) {
  if (!Wettbewerbe_Geladen() && !Wettbewerb_Init()) return;
  // Cleared up front, so a reading that fails leaves no aliases of the previous configuration.
  for (auto& a : aliase) a.clear();
  Ende ende = Ende::Fertig;
  int anzahl = 0;
  if (!datei_lesen(set, alias_set, ende, anzahl)) Programm_Ende("WETTBEWERBCONFIG NICHT DA !\n");
  // A damaged set falls back once to the default set; damage there is fatal.
  const bool gut = ende != Ende::Ohne_Identifikation ||
                   (set != 0 && datei_lesen(0, alias_set, ende, anzahl) && ende != Ende::Ohne_Identifikation);
  // An empty name marks a record as unused. This has to happen before the clubs are assigned, or
  // they would be tied to half-read competitions.
  if (!gut)
    for (int i = 0; i < MAX_WETTBEWERBE; ++i) Wettbewerb_Record(i)->Name[0] = 0;
  // The clubs' records take the new lists.
  Wettbewerb_Teams_Zuordnen();
  // Ends the program only after the records and the clubs' data have been brought into step.
  if (!gut) Programm_Ende("Schwerer Syntaxfehler in wettbewerb.cfg !!!\n");
}

const char* Wettbewerb_Config_Alias(int index) {
  // Takes a record index, not an Id. An index out of range or without a competition gives an empty
  // string; the pointer holds until the next Wettbewerb_Config_Befehle_Lesen.
  if (index < 0 || index >= MAX_WETTBEWERBE) return "";
  return aliase[index].c_str();
}

int32_t Wettbewerb_Config_Lesen(int set, int alias_set) {
  if (!Read_Config_Open(CONFIG_WETTBEWERB, set, alias_set)) {
    Programm_Ende("WETTBEWERBCONFIG NICHT DA !\n");
    return -1;
  }
  // Starts at 0, so a negative result can only mean a failed open or an unresolved alias.
  int32_t maximum = 0;
  std::vector<std::string> gesammelt;
  for (;;) {
    const char* wort = Read_Config_Next_Line(nullptr, true);
    if (!wort[0]) break;
    if (std::strcmp(wort, "INFOTEXT") == 0) continue;
    const int befehl = befehl_nummer(wort);
    switch (befehl) {
      case -1:
        Requester_Printf("[%d] Syntax-Error in wettbewerb.cfg:\n - (101) Unbekannter Befehl (%s)\n\n",
                         Read_Config_Zeilennummer(), wort);
        break;
      case B_SIEGER: maximum = std::max(maximum, begrenzen(Read_Config_Get_Int(), 0, 65535)); break;
      case B_LAND: maximum = std::max(maximum, begrenzen(Read_Config_Get_Int(), 0, 65535)); break;
      // An AUSRICHTER of -1 is allowed and has no effect on the maximum.
      case B_AUSRICHTER: maximum = std::max(maximum, begrenzen(Read_Config_Get_Int(), -1, 999)); break;
      case B_STARTTEILNEHMER:
      case B_AUFFUELL_MIT_TEAMS:
      // Stored as text and evaluated after the loop. Every number in these lists counts towards
      // the maximum, including the third value of AUFFUELL_MIT_TEAMS and the second of QUALI_LAND.
      case B_QUALI_LAND: gesammelt.push_back(token()); break;
      default: break;
    }
  }
  // One flag serves all texts: a single unresolved alias in any of them makes the result -1.
  bool unaufgeloest = false;
  for (const auto& text : gesammelt)
    for (int32_t zahl : zahlen_lesen(text, &unaufgeloest)) maximum = std::max(maximum, zahl);
  uint32_t summe = 0;
  if (!Read_Config_Checksumme_Pruefen(&summe))
    Requester_Printf(
        "Die Wettbewerb-Konfigurationsdatei entspricht nicht dem Urzustand. Dies kann einen "
        "fehlerhaften Programmablauf verursachen.^lUm diese Warnung abzuschalten, tragen Sie bitte die "
        "Checksumme '%u' ein.",
        summe);
  Read_Config_Close();
  Debug_Printf("WETTBEWERBCONFIG AUSGELESEN !\n");
  // With SIEGER 120 and STARTTEILNEHMER 5,340 the result is 340; if one alias in the lists is
  // missing, the maximum is discarded and -1 returned.
  return unaufgeloest ? -1 : maximum;
}
