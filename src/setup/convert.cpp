/*
 * Writes teams and players as keyword text files, block by block, from either the live tables or a
 * set of records held in memory. The live route writes a numbered configuration set: the team
 * writer may renumber the players, and the player writer called after it takes the new numbers
 * over and uses them up. The record route first fills a Convert_Speicher, from the live tables or
 * from an older binary file, and then writes it into the application's Config folder. Both routes
 * share the line helpers and the Ausgabe class, so a failed run leaves the previous target file
 * alone. On the record route a shortage of memory becomes a logged failure.
 */
#include "setup/convert.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "graphics/fortschritt.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/datei.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/registry.h"
#include "platform/zufall.h"

namespace {

constexpr char kFortschritt[] = "Config-File wird gespeichert...";
// Room for one team's players in the local arrays. The loops test the index against this limit as
// well as against the returned count, so a larger count cannot lead past the array.
constexpr int kListeMax = 500;

// The new number of every player, handed out by the team writer for the
// player writer that follows it; empty while no renumbering is under way.
std::vector<int32_t> neue_nummern;

// Each line starts with a semicolon, which marks it as a remark. The third and fourth lines state
// the rule the writers below keep: a blank ends the line unless it stands between quotes.
const char* const kKopfWarnung[4] = {
    "; ÄNDERUNGEN KÖNNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES FÜHREN!"_w,
    "; BITTE SICHERN SIE SICH VOR EVENTUELLEN ÄNDERUNGEN DIESES ORIGINALFILE."_w,
    "; ACHTUNG: <LEERZEICHEN> (auch in Liste) bedeutet ZEILENENDE, falls ",
    ";          die Liste nicht in Anführungszeichen steht !!! "_w,
};

// The order is that of the attribute block: keyword i is written with value i. Moving an entry
// would put the values under the wrong keywords.
const char* const kWortAttribute[SP_ANZAHL_HAUPTATTRIBUTE] = {"KRAFT",        "AUSDAUER",   "ZWEIKAMPF",
                                                              "ÜBERSICHT"_w,  "TAKT_VERST", "TEAMGEIST",
                                                              "SPRITZIGKEIT", "DRIBBLING",  "TORSCHUSS"};
// clang-format off
const char* const kByteAttribute[SP_ANZAHL_SPEZIALATTRIBUTE] = {
    "FLANKEN",    "FREISTOß"_w, "ELFMETER",  "ECKEN",        "KOPFBALLST", "TORINSTINKT", "ROBUSTHEIT", "NERVENST",
    "AGGRESSIV",  "VEREINSTREUE", "ALLROUNDER", "ERFAHRUNG", "REFLEXE",    "HERAUSLAUFEN", "STRAFRAUM"};
// clang-format on
// The byte attributes are attribute numbers 9..23 of the attribute block.
constexpr int kErstesByteAttribut = SP_ANZAHL_HAUPTATTRIBUTE;

// Keyword i belongs to bytes 3*i to 3*i+2 of a team's colours, so F_TRIKOT_TORWART, number 8,
// takes bytes 24 to 26. The order must follow that of the colour array.
const char* const kFarben[12] = {"F_TRIKOT_SPIELER", "F_AUSW_TRIKOT_SPIELER", "F_ALTERN_TRIKOT_SPIELER",
                                 "F_HOSE_SPIELER",   "F_AUSW_HOSE_SPIELER",   "F_ALTERN_HOSE_SPIELER",
                                 "F_TRIKOT_WERBUNG", "F_HOSE_STREIFEN",       "F_TRIKOT_TORWART",
                                 "F_HOSE_TORWART",   "F_TRIKOT_TRAINER",      "F_HOSE_TRAINER"};
// The index is the continent number kept with the team. The writers fall back to entry 0 for a
// number outside 0 to 5.
const char* const kKontinente[6] = {"Europa", "Asien", "Südamerika"_w, "Nordamerika", "Afrika", "Australien"};

// Formats with fewer than three conversions ignore the remaining arguments. Three full 32-bit
// numbers with their commas need at most 35 characters, so the buffer has room for each format
// used here.
std::string formatiert(const char* format, int32_t a, int32_t b = 0, int32_t c = 0) {
  char puffer[48];
  std::snprintf(puffer, sizeof puffer, format, a, b, c);
  return puffer;
}

// A text between double quotes. Whatever would end the quote or the line, or
// open a remark the reader drops, is replaced, so that an edited name cannot
// break the file.
std::string in_anfuehrung(const char* text) {
  // A null text gives an empty pair of quotes. As an example, Al "X" [b] is written as "Al 'X'
  // (b)".
  std::string t = "\"";
  for (const char* c = text ? text : ""; *c; ++c) {
    switch (*c) {
      case '"': t += '\''; break;
      case '[': t += '('; break;
      case ']': t += ')'; break;
      case '\r':
      case '\n': t += ' '; break;
      default: t += *c;
    }
  }
  return t + "\"";
}

// A keyword line: the indent, the keyword, blanks up to the value's column
// (counted from 1; at least one blank) and the value.
void zeile(std::string& datei, int einrueckung, const char* wort, int spalte, const std::string& wert) {
  // Callers choose the column so that numbers end flush. In a player block "%5d" from column 32,
  // "%4d" from 33 and "%d" from 36 all end in column 36; the numbers of a team block end in column
  // 49 in the same way.
  std::string z(static_cast<std::size_t>(einrueckung), ' ');
  z += wort;
  // An empty value leaves the keyword alone on its line without trailing blanks. This is how a
  // team without players gets its SPIELER line.
  if (wert.empty()) {
    datei += z + "\r\n";
    return;
  }
  while (z.size() + 1 < static_cast<std::size_t>(spalte)) z += ' ';
  // A keyword that already reaches the column got no padding above, and without this blank it
  // would run into its value.
  if (z.back() != ' ') z += ' ';
  datei += z + wert + "\r\n";
}

void leerzeile(std::string& datei) { datei += "\r\n"; }

// An attribute line: the keyword in a field of 31 characters, the value "%3d".
void attribut(std::string& datei, const char* wort, int32_t wert) {
  // The indent counts towards the 31 characters, so the value fills columns 32 to 34.
  std::string z = "  ";
  z += wort;
  while (z.size() < 31) z += ' ';
  datei += z + formatiert("%3d", wert) + "\r\n";
}

// Appends to the text and writes nothing itself, so the header reaches the disk with the caller's
// next block. The info text goes through the quoting helper and may therefore be null or contain
// quotes.
void kopf(std::string& datei, const char* erste_zeile, bool team_datei, const char* infotext) {
  datei += std::string(erste_zeile) + "\r\n";
  for (const char* z : kKopfWarnung) datei += std::string(z) + "\r\n";
  if (team_datei) {
    datei += "; INFO: KO/TE/IN wird momentan NICHT von ZOLM beachtet !\r\n";
    leerzeile(datei);
  }
  datei += "INFOTEXT " + in_anfuehrung(infotext) + "\r\n";
  leerzeile(datei);
}

// A file under construction: written block by block into a temporary file
// beside the target, which takes the target's place once every byte arrived.
class Ausgabe {
 public:
  // The temporary name is filled in by the open call. A failed open is not reported here: callers
  // have to ask offen() before they rely on the file.
  Ausgabe(const std::string& ziel) : ziel_(ziel) {
    datei_ = Disk_Datei_Oeffnen_Ersatz(ziel_.c_str(), &temp_);
    Disk_Verschluesselung_Aus(datei_);
  }
  // A handle still held here means that abschliessen never ran, for example after an early return
  // or an exception. The half-written temporary file is closed first and then removed, and the
  // target keeps its old content.
  ~Ausgabe() {
    if (datei_) {
      Disk_Datei_Schliessen(datei_);
      host::remove_file(temp_);
    }
  }
  // Two copies would both close the same handle and remove the same temporary file.
  Ausgabe(const Ausgabe&) = delete;
  Ausgabe& operator=(const Ausgabe&) = delete;

  bool offen() const { return datei_ != nullptr; }
  // The text is emptied in every case, so callers can reuse one buffer for block after block
  // without writing anything twice. The result of a transfer is not looked at here; abschliessen
  // reports it for the whole file.
  void schreiben(std::string& text) {
    if (datei_ && !text.empty()) Disk_Block_Schreiben(datei_, text.data(), static_cast<uint32_t>(text.size()));
    text.clear();
  }
  // Lends the handle to a writer that works on the file directly. Closing it stays with this
  // object.
  Disk_Datei* datei() { return datei_; }
  // Closes the file and puts it in the target's place; false (and no trace of
  // the temporary file) when a transfer failed.
  bool abschliessen() {
    // The member is cleared before the handle is passed on, so the destructor does not close the
    // file or remove the temporary name a second time. A second call returns false.
    if (!datei_) return false;
    Disk_Datei* datei = datei_;
    datei_ = nullptr;
    return Disk_Datei_Einsetzen(datei, temp_, ziel_.c_str(), nullptr);
  }

 private:
  std::string ziel_, temp_;
  Disk_Datei* datei_ = nullptr;
};

// Sets are counted from 0 in the program and from 1 in the file names: set 1 with "team.cfg" gives
// "2_team.cfg" in the configuration folder.
std::string pfad(int set, const char* art) {
  char p[600];
  std::snprintf(p, sizeof p, "%s\\%d_%s", App_Pfade.config, set + 1, art);
  return p;
}

bool set_erlaubt(int set, const char* funktion) {
  if (set >= 1) return true;
  // Set number 1 is the configuration delivered with the game.
  Debug_Printf("%s: Konfiguration %d darf nicht geschrieben werden!\n", funktion, set + 1);
  return false;
}

// The three shorthands below pass the accessors their reading mode, so the writers in this unit
// change nothing in the tables they write out.
int32_t lesen(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }
int32_t team_wert(int code, int teamnr) { return Team_Wert(code, teamnr, 0, WERT_LESEN); }
const char* team_text(int code, int teamnr) { return Team_String(code, teamnr, nullptr, WERT_LESEN); }

// The first number finds the player in the live tables, the second is the one written; they differ
// after a renumbering. The overload for converter records further down writes the same lines in
// the same columns, so a change of format belongs in both.
void spieler_block(std::string& datei, int spnr, int32_t nummer) {
  datei += "NEUER_SPIELER\r\n";
  zeile(datei, 2, "NUMMER", 32, formatiert("%5d", nummer));
  zeile(datei, 2, "NAME", 17, in_anfuehrung(Spieler_Name(spnr)));
  zeile(datei, 2, "VORNAME", 17, in_anfuehrung(Spieler_Vorname(spnr)));
  zeile(datei, 2, "GRAFIK_NR", 33, formatiert("%4d", Spieler_Grafik_Nr(spnr)));
  const int32_t nation = Spieler_Nation(spnr);
  // A nation the team table does not know is written empty: the reader then
  // gives the player its default nation.
  zeile(datei, 2, "NATION", 17,
        in_anfuehrung(nation >= 0 && nation < Team_Anzahl() ? team_text(TEAM_NAME_FELD, nation) : ""));
  zeile(datei, 2, "GROESSE", 34, formatiert("%3d", Spieler_Groesse(spnr)));
  zeile(datei, 2, "ALTER", 34, formatiert("%3d", Spieler_Alter(spnr)));
  // The position is one number made of two parts in base 17: 40 is written as "2,6", since 40 / 17
  // is 2 with remainder 6. The keeper's position does not follow this scheme and gets the fixed
  // pair 99,99.
  const int32_t position = Spieler_Lieblingspos(spnr);
  const bool torwart = position == SP_POSITION_TORWART;
  zeile(datei, 2, "LIEBLINGSPOS", 32, torwart ? "99,99" : formatiert("%d,%d", position / 17, position % 17));
  zeile(datei, 2, "RUECKENNUMMER", 35, formatiert("%2d", Spieler_Rueckennummer(spnr)));
  // The top bit is dropped so that the value stays positive as a signed number: 0x80000005 is
  // written as 5.
  const auto gesicht = static_cast<uint32_t>(lesen(SP_GESICHT, spnr)) & 0x7FFFFFFFu;
  zeile(datei, 2, "GESICHT", 33, formatiert("%4d", static_cast<int32_t>(gesicht)));
  zeile(datei, 2, "HAUTFARBE", 36, formatiert("%d", Spieler_Hautfarbe(spnr)));
  zeile(datei, 2, "HAARFARBE", 36, formatiert("%d", Spieler_Haarfarbe(spnr)));

  // One call fetches the whole block. Its first entry has two meanings: for a keeper it is the
  // keeper's strength and the only main attribute written, for anyone else it is KRAFT, the first
  // of nine.
  int32_t block[SP_ATTRIBUT_BLOCK] = {};
  Spieler_Attribut(spnr, block, WERT_LESEN);
  if (torwart) {
    attribut(datei, "TORWART_STAERKE", block[0]);
  } else {
    for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) attribut(datei, kWortAttribute[i], block[i]);
  }
  leerzeile(datei);
  // Values of 3 and less stay out: the reader's defaults are good enough there.
  for (int i = 0; i < SP_ANZAHL_SPEZIALATTRIBUTE; ++i) {
    // The special attributes follow the nine main ones in the block, so i = 2, ELFMETER, is read
    // from entry 11.
    const int nr = kErstesByteAttribut + i;
    // A value of 4 is the lowest that gets a line, and the player must also have the attribute at
    // all.
    if (block[nr] > 3 && Spieler_Attribut_Vorhanden(spnr, nr, -1) > 0) attribut(datei, kByteAttribute[i], block[nr]);
  }
  leerzeile(datei);
}

// Per team (in team order) the players its SPIELER list names: each player
// once, in the first list that holds him, so that no number is handed out twice.
std::vector<std::vector<int32_t>> team_listen() {
  // Both counts are held at 0 or above before the cast; a negative count would otherwise turn into
  // an enormous size.
  std::vector<std::vector<int32_t>> listen(static_cast<std::size_t>(Team_Anzahl() > 0 ? Team_Anzahl() : 0));
  std::vector<bool> gesehen(static_cast<std::size_t>(Spieler_Anzahl() > 0 ? Spieler_Anzahl() : 0), false);
  for (int t = 0; t < Team_Anzahl(); ++t) {
    int32_t spieler[kListeMax];
    const int n = Teamspieler_Ins_Array(t, spieler, kListeMax, 0);
    for (int i = 0; i < n && i < kListeMax; ++i) {
      const int32_t spnr = spieler[i];
      // Numbers outside the player table are dropped here. The renumbering and the list writer
      // index their tables with these numbers without a further test.
      if (spnr < 0 || static_cast<std::size_t>(spnr) >= gesehen.size() || gesehen[static_cast<std::size_t>(spnr)])
        continue;
      gesehen[static_cast<std::size_t>(spnr)] = true;
      listen[static_cast<std::size_t>(t)].push_back(spnr);
    }
  }
  return listen;
}

// With renumbering, the table of new numbers must already be filled for each listed player.
// Players 12 and 40 with the new numbers 0 and 1 give "0,1" in quotes. An empty list gives an
// empty text instead of a pair of quotes, so that zeile writes the bare keyword.
std::string spieler_liste(const std::vector<int32_t>& spieler, bool umnummerieren) {
  if (spieler.empty()) return "";
  std::string text = "\"";
  for (std::size_t i = 0; i < spieler.size(); ++i) {
    const int32_t spnr = spieler[i];
    text += (i ? "," : "") + std::to_string(umnummerieren ? neue_nummern[static_cast<std::size_t>(spnr)] : spnr);
  }
  return text + "\"";
}

// The strengths of the team's lines (keeper, defence, midfield, attack) as the
// game computes them from its players; a line without a player keeps the
// strength the team has, so that a club without a keeper is not written as
// one of strength 0.
void linien_staerken(int teamnr, int32_t (&staerke)[4]) {
  // First finds out which lines have a player at all, one bit for each line. Players of kinds 0
  // and 2 give the mask 5: keeper and midfield are then computed, while defence and attack keep
  // the team's stored strengths.
  int32_t spieler[kListeMax];
  const int n = Teamspieler_Ins_Array(teamnr, spieler, kListeMax, 0);
  int linien = 0;
  for (int i = 0; i < n && i < kListeMax; ++i) {
    const int32_t linie = Spieler_Art(spieler[i]);
    if (linie >= 0 && linie < 4) linien |= 1 << linie;
  }
  // One row of values for each line, from which the mean is taken below. Without any player in a
  // line the computation is skipped and all four strengths come from the team record, whose four
  // codes are read as consecutive.
  int32_t werte[TEAM_STAERKE_FELDER] = {};
  if (linien) Team_Staerke(teamnr, linien | TEAM_STAERKE_KIT, 0, werte);
  for (int l = 0; l < 4; ++l)
    staerke[l] = (linien & (1 << l)) ? werte[l * TEAM_STAERKE_WERTE + TEAM_STAERKE_MITTEL]
                                     : team_wert(TEAM_STAERKE_TOR + l, teamnr);
}

// Three shapes of block come out of here. A pseudo team gets its number, name, crest and players;
// a country that is not also a national team gets climate and continent; all others get the full
// block. A team that is both country and national team takes the full block with the country lines
// added.
void team_block(std::string& datei, int t, const std::vector<int32_t>& spieler, bool umnummerieren) {
  const int status = Team_Status(t);
  const bool national = status & TEAM_STATUS_NATIONALTEAM;
  const bool land = status & TEAM_STATUS_LAND;
  const bool kurz = Team_Ist_Pseudo(t);
  const bool land_block = !kurz && land && !national;
  // The climate is read through this pointer only when its line is written, and both places that
  // write it are reached by countries alone. The third figure is written multiplied by 100, so 3
  // becomes 300.
  const auto* klima = Team_Klima(t);
  const auto klima_zeile = [&] {
    zeile(datei, 8, "KLIMA", 30, formatiert("%d,%d,%d", klima[0], klima[1], klima[2] * 100));
  };
  // A continent number outside the table is written as Europa, so the table is never read past its
  // ends.
  const auto kontinent_zeile = [&] {
    const int32_t k = team_wert(TEAM_KONTINENT, t);
    zeile(datei, 8, "KONTINENT", 30, in_anfuehrung(kKontinente[k >= 0 && k < 6 ? k : 0]));
  };

  datei += "NEUES_TEAM\r\n";
  zeile(datei, 8, "NUMMER", 45, formatiert("%5d", t));
  zeile(datei, 8, "NAME", 30, in_anfuehrung(team_text(TEAM_NAME_FELD, t)));
  if (!kurz && !land_block) zeile(datei, 8, "KURZNAME", 30, in_anfuehrung(team_text(TEAM_KURZNAME_FELD, t)));
  zeile(datei, 8, "GRAFIK_NR", 46, formatiert("%4d", Team_Wappen_Nr(t)));
  // Only a club with a crest of the user's own has the line: every other
  // block stays as the reader of any set knows it.
  if (status & TEAM_STATUS_EIGENES_WAPPEN) datei += "        EIGENES_WAPPEN\r\n";
  if (kurz) {
    zeile(datei, 8, "SPIELER", 32, spieler_liste(spieler, umnummerieren));
    leerzeile(datei);
    return;
  }
  // The country block ends here, without short name, strengths, stadium or colours.
  if (land_block) {
    klima_zeile();
    kontinent_zeile();
    datei += "        LANDNAME\r\n";
    leerzeile(datei);
    return;
  }

  const char* const linien[4] = {"STAERKE_TOR", "STAERKE_ABW", "STAERKE_MIT", "STAERKE_STU"};
  // Filled in the order of the keywords above: keeper, defence, midfield, attack.
  int32_t staerke[4];
  linien_staerken(t, staerke);
  for (int i = 0; i < 4; ++i) zeile(datei, 8, linien[i], 46, formatiert("%4d", staerke[i]));
  // Each value from the field its keyword is read into.
  zeile(datei, 8, "STAERKE_VARIANZ", 46, formatiert("%4d", team_wert(TEAM_STAERKE_VARIANZ, t)));
  zeile(datei, 8, "KONDITION", 46, formatiert("%4d", team_wert(TEAM_KONDITION, t)));
  zeile(datei, 8, "TECHNIK", 46, formatiert("%4d", team_wert(TEAM_TECHNIK, t)));
  zeile(datei, 8, "INTELLIGENZ", 46, formatiert("%4d", team_wert(TEAM_INTELLIGENZ, t)));
  zeile(datei, 8, "SPIELER", 32, spieler_liste(spieler, umnummerieren));
  // The stadium as the team configuration describes it: seated and terrace
  // places each from their own field.
  const Team_Stadion_Vorgabe* stadion = Team_Stadion(t);
  zeile(datei, 8, "STADION_NAME", 30, in_anfuehrung(stadion ? stadion->name : ""));
  zeile(datei, 8, "STADT", 30, in_anfuehrung(team_text(TEAM_STADT, t)));
  if (land) klima_zeile();
  // The nation is a team number and is written as that team's name. The range test keeps an unset
  // or unknown number away from the team table and leaves the quotes empty.
  const int32_t nation = Team_Nation(t);
  zeile(datei, 8, "NATION", 30,
        in_anfuehrung(nation >= 0 && nation < Team_Anzahl() ? team_text(TEAM_NAME_FELD, nation) : ""));
  if (land) kontinent_zeile();
  // Places are rounded down to steps of 500 by the whole-number division: 12740 becomes 12500, and
  // anything below 500 becomes 0.
  zeile(datei, 8, "STADION_SITZPL", 44, formatiert("%6d", stadion ? stadion->sitzplaetze / 500 * 500 : 0));
  zeile(datei, 8, "STADION_STEHPL", 44, formatiert("%6d", stadion ? stadion->stehplaetze / 500 * 500 : 0));
  const auto* farben = Team_Farben(t);
  for (int i = 0; i < 12; ++i) {
    const uint8_t* f = farben + 3 * i;
    // The quotes are needed because "%3d" pads with blanks, and a blank outside quotes ends the
    // line. The bytes 7, 120 and 255 give "  7,120,255".
    zeile(datei, 8, kFarben[i], 45, "\"" + formatiert("%3d,%3d,%3d", f[0], f[1], f[2]) + "\"");
  }
  // A team that is no national team gets a line of eight blanks in the place of the keyword.
  datei += national ? "        NATIONALTEAM\r\n" : "        \r\n";
  if (land) datei += "        LANDNAME\r\n";
  leerzeile(datei);
}

// The three steps run in order and stop at the first failure. If writing or closing fails, the
// previous alias file stays in place.
bool alias_datei_schreiben(int set) {
  Ausgabe alias(pfad(set, "wettbewerb_alias.cfg"));
  if (!alias.offen() || !Team_Config_Schreiben(alias.datei()) || !alias.abschliessen()) {
    Debug_Printf("Convert_Team_Config_Speichern: Write-Error (Alias)!\n");
    return false;
  }
  return true;
}

}  // namespace

// Writes the team file and the alias file of a set. With renumbering it has to run before the
// player writer, which depends on the numbers handed out here. The lists are gathered once and
// serve both the numbering and the output, so the two agree.
bool Convert_Team_Config_Speichern(int set, const char* infotext, bool umnummerieren) {
  if (!set_erlaubt(set, "Convert_Team_Config_Speichern")) return false;
  if (Team_Anzahl() <= 0) return false;
  const std::vector<std::vector<int32_t>> listen = team_listen();
  neue_nummern.clear();
  if (umnummerieren) {
    // New numbers run through the teams in order and have no gaps: with the lists {5, 9} and {2},
    // player 5 becomes 0, player 9 becomes 1 and player 2 stays 2. A player in no list keeps -1,
    // and the player writer then leaves him out.
    neue_nummern.assign(static_cast<std::size_t>(Spieler_Anzahl() > 0 ? Spieler_Anzahl() : 0), -1);
    int32_t naechste = 0;
    for (const auto& liste : listen)
      for (int32_t spnr : liste) neue_nummern[static_cast<std::size_t>(spnr)] = naechste++;
  }

  // The inner block ends the life of the team file object before the alias file is started. If the
  // open fails, the result stays false.
  bool ok = false;
  {
    Ausgabe aus(pfad(set, "team.cfg"));
    if (!aus.offen()) {
      Debug_Printf("Convert_Team_Config_Speichern: Write-Error!\n");
    } else {
      std::string text;
      kopf(text, "; DIESES FILE ERLAUBT DIE KONFIGURATION DER <<VEREINE>> IN 'ZOLM'.", true, infotext);
      leerzeile(text);
      // The highest team number, not the count: 120 teams give 119.
      zeile(text, 8, "LETZTES_TEAM", 35, formatiert("%3d", Team_Anzahl() - 1));
      leerzeile(text);
      aus.schreiben(text);
      Fortschritt_Start(kFortschritt, -1, -1, 0);
      for (int t = 0; t < Team_Anzahl(); ++t) {
        team_block(text, t, listen[static_cast<std::size_t>(t)], umnummerieren);
        aus.schreiben(text);
        // The product is formed in 64 bits so that a large team number cannot overflow it. Team 30
        // of 120 gives 25 percent; the last team stays just below 100, and the display is then
        // closed.
        Fortschritt_Setzen(static_cast<int32_t>(int64_t{t} * 100 / Team_Anzahl()), nullptr);
      }
      Fortschritt_Ende();
      ok = aus.abschliessen();
      if (!ok) Debug_Printf("Convert_Team_Config_Speichern: Write-Error!\n");
    }
  }
  // The alias file comes first in the condition, so it is written even when the team file failed.
  // Success needs both.
  return alias_datei_schreiben(set) && ok;
}

// Writes the player file of a set. An empty player table is accepted and gives a header with -1 as
// the last player and no blocks.
bool Convert_Spieler_Config_Speichern(int set, const char* infotext, bool umnummerieren) {
  if (!set_erlaubt(set, "Convert_Spieler_Config_Speichern")) return false;
  const int anzahl = Spieler_Anzahl();
  if (anzahl < 0) return false;
  // The table fits only if the team writer ran with renumbering for the same number of players.
  // Otherwise the players are written in their present order with their present numbers, and the
  // call still goes on.
  if (umnummerieren && neue_nummern.size() != static_cast<std::size_t>(anzahl)) {
    Debug_Printf("Convert_Spieler_Config_Speichern: keine neuen Spielernummern!\n");
    umnummerieren = false;
  }
  // The players in the order of the numbers they are written with.
  std::vector<int32_t> reihe;
  if (umnummerieren) {
    // Turns the table round, from old-to-new into new-to-old. New numbers 0, 1 and 2 for players
    // 5, 9 and 2 give the order 5, 9, 2. As the new numbers have no gaps, a player's place in this
    // order is the number written for him.
    std::vector<int32_t> von_nummer(static_cast<std::size_t>(anzahl), -1);
    for (int spnr = 0; spnr < anzahl; ++spnr) {
      const int32_t neu = neue_nummern[static_cast<std::size_t>(spnr)];
      if (neu >= 0 && neu < anzahl) von_nummer[static_cast<std::size_t>(neu)] = spnr;
    }
    for (int32_t spnr : von_nummer)
      if (spnr >= 0) reihe.push_back(spnr);
  } else {
    for (int spnr = 0; spnr < anzahl; ++spnr) reihe.push_back(spnr);
  }
  // The numbers serve one player file. They are dropped before the file is opened, so a repeated
  // attempt with renumbering needs the team writer again, even after a failure.
  neue_nummern.clear();

  Ausgabe aus(pfad(set, "spieler.cfg"));
  if (!aus.offen()) {
    Debug_Printf("Convert_Spieler_Config_Speichern: Write-Error!\n");
    return false;
  }
  std::string text;
  kopf(text, "; DIESES FILE ERLAUBT DIE KONFIGURATION DER <<SPIELER>> IM 'ZOLM'.", false, infotext);
  leerzeile(text);
  zeile(text, 8, "LETZTER_SPIELER", 37, formatiert("%3d", static_cast<int32_t>(reihe.size()) - 1));
  leerzeile(text);
  aus.schreiben(text);
  Fortschritt_Start(kFortschritt, -1, -1, 0);
  // The division by this total sits inside the loop, which does not run for an empty list, so a
  // total of 0 does no harm.
  const auto gesamt = static_cast<int64_t>(reihe.size());
  for (std::size_t i = 0; i < reihe.size(); ++i) {
    spieler_block(text, reihe[i], static_cast<int32_t>(i));
    aus.schreiben(text);
    Fortschritt_Setzen(static_cast<int32_t>(static_cast<int64_t>(i) * 100 / gesamt), nullptr);
  }
  Fortschritt_Ende();
  if (!aus.abschliessen()) {
    Debug_Printf("Convert_Spieler_Config_Speichern: Write-Error!\n");
    return false;
  }
  return true;
}

// ---- The older configuration format -----------------------------------------------

namespace {

// Converter records are recognised as pseudo teams by exactly these names, where the live writer
// asks the team table.
const char* const kPseudoNamen[2] = {"TRANSFERMARKT", "JUGENDTEAM"};

bool ist_pseudo_name(const std::string& name) { return name == kPseudoNamen[0] || name == kPseudoNamen[1]; }

// The record version of the player block. The nation is an index into the records' own teams, not
// into the live table. An attribute the player lacks was stored as 0 when the records were filled,
// so the test for values above 3 is enough here.
void spieler_block(std::string& datei, const Convert_Speicher& m, const Convert_Spieler_Satz& s, int32_t nummer) {
  datei += "NEUER_SPIELER\r\n";
  zeile(datei, 2, "NUMMER", 32, formatiert("%5d", nummer));
  zeile(datei, 2, "NAME", 17, in_anfuehrung(s.name.c_str()));
  zeile(datei, 2, "VORNAME", 17, in_anfuehrung(s.vorname.c_str()));
  zeile(datei, 2, "GRAFIK_NR", 33, formatiert("%4d", s.grafik));
  const bool nation = s.nation >= 0 && static_cast<std::size_t>(s.nation) < m.teams.size();
  zeile(datei, 2, "NATION", 17, in_anfuehrung(nation ? m.teams[static_cast<std::size_t>(s.nation)].name.c_str() : ""));
  zeile(datei, 2, "GROESSE", 34, formatiert("%3d", s.groesse));
  zeile(datei, 2, "ALTER", 34, formatiert("%3d", s.alter));
  const bool torwart = s.position == SP_POSITION_TORWART;
  zeile(datei, 2, "LIEBLINGSPOS", 32, torwart ? "99,99" : formatiert("%d,%d", s.position / 17, s.position % 17));
  zeile(datei, 2, "RUECKENNUMMER", 35, formatiert("%2d", s.nummer));
  zeile(datei, 2, "GESICHT", 33, formatiert("%4d", static_cast<int32_t>(s.gesicht & 0x7FFFFFFFu)));
  zeile(datei, 2, "HAUTFARBE", 36, formatiert("%d", s.haut));
  zeile(datei, 2, "HAARFARBE", 36, formatiert("%d", s.haar));
  if (torwart)
    attribut(datei, "TORWART_STAERKE", s.wort[0]);
  else
    for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) attribut(datei, kWortAttribute[i], s.wort[i]);
  leerzeile(datei);
  for (int i = 0; i < SP_ANZAHL_SPEZIALATTRIBUTE; ++i)
    if (s.byte[i] > 3) attribut(datei, kByteAttribute[i], s.byte[i]);
  leerzeile(datei);
}

// The record version of the team block, with the same three shapes but without lines for climate
// or a crest of the user's own. Bit 1 of art marks a national team and bit 2 a country: 2 gives
// the short country block, 3 the full block with continent and LANDNAME.
void team_block(std::string& datei, const Convert_Speicher& m, std::size_t t) {
  const Convert_Team_Satz& s = m.teams[t];
  const bool national = s.art & 1, land = s.art & 2, kurz = ist_pseudo_name(s.name);
  const bool land_block = !kurz && land && !national;
  std::string liste;
  // The quotes are added only around a list with entries; an empty one leaves SPIELER alone on its
  // line.
  for (std::size_t i = 0; i < s.spieler.size(); ++i) liste += (i ? "," : "") + std::to_string(s.spieler[i]);
  if (!liste.empty()) liste = "\"" + liste + "\"";
  const auto kontinent_zeile = [&] {
    zeile(datei, 8, "KONTINENT", 30, in_anfuehrung(kKontinente[s.kontinent >= 0 && s.kontinent < 6 ? s.kontinent : 0]));
  };
  datei += "NEUES_TEAM\r\n";
  zeile(datei, 8, "NUMMER", 45, formatiert("%5d", static_cast<int32_t>(t)));
  zeile(datei, 8, "NAME", 30, in_anfuehrung(s.name.c_str()));
  if (!kurz && !land_block) zeile(datei, 8, "KURZNAME", 30, in_anfuehrung(s.kurzname.c_str()));
  zeile(datei, 8, "GRAFIK_NR", 46, formatiert("%4d", s.grafik));
  if (kurz) {
    zeile(datei, 8, "SPIELER", 32, liste);
    leerzeile(datei);
    return;
  }
  if (land_block) {
    kontinent_zeile();
    datei += "        LANDNAME\r\n";
    leerzeile(datei);
    return;
  }
  // The eight keywords follow the order in which both ways of filling a record set werte: four
  // line strengths, then variance, condition, technique and intelligence.
  const char* const woerter[8] = {"STAERKE_TOR",     "STAERKE_ABW", "STAERKE_MIT", "STAERKE_STU",
                                  "STAERKE_VARIANZ", "KONDITION",   "TECHNIK",     "INTELLIGENZ"};
  for (int i = 0; i < 8; ++i) zeile(datei, 8, woerter[i], 46, formatiert("%4d", s.werte[i]));
  zeile(datei, 8, "SPIELER", 32, liste);
  zeile(datei, 8, "STADION_NAME", 30, in_anfuehrung(s.stadion.c_str()));
  zeile(datei, 8, "STADT", 30, in_anfuehrung(s.stadt.c_str()));
  const bool nation = s.nation >= 0 && static_cast<std::size_t>(s.nation) < m.teams.size();
  zeile(datei, 8, "NATION", 30, in_anfuehrung(nation ? m.teams[static_cast<std::size_t>(s.nation)].name.c_str() : ""));
  if (land) kontinent_zeile();
  zeile(datei, 8, "STADION_SITZPL", 44, formatiert("%6d", s.sitzplaetze / 500 * 500));
  zeile(datei, 8, "STADION_STEHPL", 44, formatiert("%6d", s.stehplaetze / 500 * 500));
  for (int i = 0; i < 12; ++i) {
    const uint8_t* f = s.farben + 3 * i;
    zeile(datei, 8, kFarben[i], 45, "\"" + formatiert("%3d,%3d,%3d", f[0], f[1], f[2]) + "\"");
  }
  datei += national ? "        NATIONALTEAM\r\n" : "        \r\n";
  if (land) datei += "        LANDNAME\r\n";
  leerzeile(datei);
}

// Unlike the numbered sets, these files lie in the application's own Config folder and carry no
// set number, so each run replaces those of the one before.
std::string config_pfad(const char* datei) {
  char p[700];
  std::snprintf(p, sizeof p, "%s\\%s\\%s", App_Pfade.anwendung, "Config", datei);
  return p;
}

// Field by field out of the older file; a short read marks the reader failed.
class Alt_Leser {
 public:
  explicit Alt_Leser(Disk_Datei* d) : d_(d) {}
  // Reads a whole number of one to four bytes, lowest byte first: the bytes 0x34 0x12 give 0x1234.
  // The buffer holds four bytes, so no caller may ask for more. A failure is remembered and not
  // cleared by later reads, which lets the caller read on and ask once at the end.
  uint32_t zahl(int bytes) {
    uint8_t b[4] = {};
    if (!Disk_Block_Lesen(d_, b, static_cast<uint32_t>(bytes)) || Disk_Fehler_Status(d_)) ok_ = false;
    uint32_t w = 0;
    for (int i = bytes - 1; i >= 0; --i) w = (w << 8) | b[i];
    return w;
  }
  // One length byte comes before the characters, so a text has at most 255 of them. Length 0 gives
  // an empty text without a further read. The special letters are converted on the way out.
  std::string text() {
    const uint32_t n = zahl(1);
    std::string t(n, '\0');
    if (n && (!Disk_Block_Lesen(d_, t.data(), n) || Disk_Fehler_Status(d_))) ok_ = false;
    return Convert_Umlaute(t);
  }
  bool ok() const { return ok_; }

 private:
  Disk_Datei* d_;
  bool ok_ = true;
};

}  // namespace

// Maps the special letters of the older file to their Windows codes, byte for byte, so the length
// stays the same. Each byte is looked at once, and a converted letter is not converted again.
// Other bytes pass unchanged.
std::string Convert_Umlaute(const std::string& text) {
  std::string t = text;
  for (char& c : t) {
    // The cast is needed where char is signed: 225 would otherwise arrive as -31 and match no
    // case.
    switch (static_cast<unsigned char>(c)) {
      case 225: c = static_cast<char>(0xDF); break;  // ß
      case 254: c = static_cast<char>(0xDC); break;  // Ü
      case 253:
      case 153: c = static_cast<char>(0xD6); break;  // Ö
      case 148: c = static_cast<char>(0xF6); break;  // ö
      case 142: c = static_cast<char>(0xC4); break;  // Ä
      case 132: c = static_cast<char>(0xE4); break;  // ä
      case 129: c = static_cast<char>(0xFC); break;  // ü
      default: break;
    }
  }
  return t;
}

namespace {

// The record is built by hand in memory from the program's own allocator. It must go back through
// speicher_freigeben; a plain delete would not match that allocator. Null means that there was no
// memory.
Convert_Speicher* speicher_anlegen() {
  void* p = Speicher_Anfordern(sizeof(Convert_Speicher));
  return p ? new (p) Convert_Speicher : nullptr;
}

// The destructor runs first, because it releases the strings and vectors the record owns outside
// its own block.
void speicher_freigeben(Convert_Speicher* m) {
  if (m == nullptr) return;
  m->~Convert_Speicher();
  Speicher_Befreien(m);
}

// The converter's steps, with a shortage of memory anywhere in them logged
// and turned into a failure; what was taken is given back.
template <class Schritt>
auto ohne_mangel(Schritt&& schritt) -> decltype(schritt()) {
  // The empty result is a null pointer or false, depending on what the step returns. Exceptions
  // other than a shortage of memory pass through. Objects inside the step are unwound before the
  // message is logged, so open output files and half-filled records are cleaned up by then.
  try {
    return schritt();
  } catch (const std::bad_alloc&) {
    Debug_Printf("Kein Speicher\n");
    return {};
  }
}

// Declared ahead so that the public functions, which wrap these steps, can stand before them.
Convert_Speicher* speicher_holen();
bool dateien_schreiben(const Convert_Speicher* m);
Convert_Speicher* alte_datei_lesen(const char* pfad);

}  // namespace

// The result belongs to the caller, who gives it back through Convert_Speicher_Befreien.
Convert_Speicher* Convert_Speicher_Holen() {
  return ohne_mangel([] { return speicher_holen(); });
}
bool Convert_Config_Dateien_Schreiben(const Convert_Speicher* m) {
  return ohne_mangel([m] { return dateien_schreiben(m); });
}
Convert_Speicher* Convert_Alte_Datei_Lesen(const char* pfad) {
  return ohne_mangel([pfad] { return alte_datei_lesen(pfad); });
}

namespace {

// Copies the live tables into records that no longer depend on them. Missing tables give null
// without a message, while missing memory is thrown so that the wrapper logs it.
Convert_Speicher* speicher_holen() {
  if (Team_Anzahl() <= 0 || Spieler_Anzahl() < 0) return nullptr;
  Convert_Speicher* m = speicher_anlegen();
  if (m == nullptr) throw std::bad_alloc();
  // Given back when a later step finds no memory.
  struct Halter {
    // Owns the record while it is being filled. Adding players and teams can throw, and the
    // destructor then frees what has been gathered.
    Convert_Speicher* m;
    ~Halter() { speicher_freigeben(m); }
  } halter{m};
  m->letztes_team = Team_Anzahl() - 1;
  m->spieler_anzahl = Spieler_Anzahl();
  for (int spnr = 0; spnr < Spieler_Anzahl(); ++spnr) {
    Convert_Spieler_Satz s;
    // A string cannot be built from a null pointer, so a missing name is stored as an empty text.
    // The team names below are treated the same way.
    const char* n = Spieler_Name(spnr);
    const char* v = Spieler_Vorname(spnr);
    s.name = n ? n : "", s.vorname = v ? v : "";
    s.nation = Spieler_Nation(spnr);
    s.position = Spieler_Lieblingspos(spnr);
    int32_t block[SP_ATTRIBUT_BLOCK] = {};
    Spieler_Attribut(spnr, block, WERT_LESEN);
    for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) s.wort[i] = block[i];
    for (int i = 0; i < SP_ANZAHL_SPEZIALATTRIBUTE; ++i)
      s.byte[i] = Spieler_Attribut_Vorhanden(spnr, kErstesByteAttribut + i, -1) > 0 ? block[kErstesByteAttribut + i]
                                                                                    : 0;
    s.groesse = Spieler_Groesse(spnr), s.alter = Spieler_Alter(spnr);
    s.nummer = Spieler_Rueckennummer(spnr), s.grafik = Spieler_Grafik_Nr(spnr);
    // Stored with its top bit; that bit is dropped only when the record is written.
    s.gesicht = static_cast<uint32_t>(lesen(SP_GESICHT, spnr));
    s.haut = Spieler_Hautfarbe(spnr), s.haar = Spieler_Haarfarbe(spnr);
    m->spieler.push_back(std::move(s));
  }
  // Gathered in one pass over all teams, since a player named in several lists goes to the first
  // of them.
  const std::vector<std::vector<int32_t>> listen = team_listen();
  for (int t = 0; t < Team_Anzahl(); ++t) {
    Convert_Team_Satz s;
    const char* n = team_text(TEAM_NAME_FELD, t);
    const char* k = team_text(TEAM_KURZNAME_FELD, t);
    const char* st = team_text(TEAM_STADT, t);
    s.name = n ? n : "", s.kurzname = k ? k : "", s.stadt = st ? st : "";
    const Team_Stadion_Vorgabe* stadion = Team_Stadion(t);
    s.stadion = stadion ? stadion->name : "";
    s.sitzplaetze = stadion ? stadion->sitzplaetze : 0;
    s.stehplaetze = stadion ? stadion->stehplaetze : 0;
    s.grafik = Team_Wappen_Nr(t);
    s.spieler = listen[static_cast<std::size_t>(t)];
    int32_t staerke[4];
    linien_staerken(t, staerke);
    std::copy(staerke, staerke + 4, s.werte);
    s.werte[4] = team_wert(TEAM_STAERKE_VARIANZ, t);
    s.werte[5] = team_wert(TEAM_KONDITION, t);
    s.werte[6] = team_wert(TEAM_TECHNIK, t);
    s.werte[7] = team_wert(TEAM_INTELLIGENZ, t);
    const int status = Team_Status(t);
    // Packs the two status flags into the bits the record writer tests: 1 for a national team, 2
    // for a country.
    s.art = static_cast<uint8_t>(((status & TEAM_STATUS_NATIONALTEAM) ? 1 : 0) | ((status & TEAM_STATUS_LAND) ? 2 : 0));
    s.nation = Team_Nation(t);
    s.kontinent = team_wert(TEAM_KONTINENT, t);
    if (const auto* f = Team_Farben(t)) std::memcpy(s.farben, f, sizeof s.farben);
    m->teams.push_back(std::move(s));
  }
  // From here the caller owns the record; without this line the holder would free it on return.
  halter.m = nullptr;
  return m;
}

}  // namespace

void Convert_Speicher_Befreien(Convert_Speicher* speicher) {
  if (speicher == nullptr) {
    Debug_Printf("Convert_Speicher_Befreien: mem=NULL!\n");
    return;
  }
  speicher_freigeben(speicher);
}

namespace {

// Both files are opened before either is written, so a folder that cannot be written to is noticed
// before any block is formatted. On that return the destructors clear away whatever was opened.
bool dateien_schreiben(const Convert_Speicher* m) {
  if (m == nullptr) return false;
  char ordner[700];
  std::snprintf(ordner, sizeof ordner, "%s\\Config", App_Pfade.anwendung);
  // The result is not checked: if the folder could not be made, opening the files below fails and
  // is reported there.
  host::make_directory(ordner);
  Ausgabe spieler(config_pfad("spieler.cfg"));
  Ausgabe teams(config_pfad("team.cfg"));
  if (!spieler.offen() || !teams.offen()) {
    Debug_Printf("Config-Files nicht schreibbar.\n");
    return false;
  }
  std::string text;
  kopf(text, "; DIESES FILE ERLAUBT DIE KONFIGURATION DER <<SPIELER>> IM 'ZOLM'.", false, "Konvertiert");
  leerzeile(text);
  zeile(text, 8, "LETZTER_SPIELER", 37, formatiert("%3d", static_cast<int32_t>(m->spieler.size()) - 1));
  leerzeile(text);
  // The header is still in the buffer here and goes to the disk together with the first player.
  for (std::size_t i = 0; i < m->spieler.size(); ++i) {
    leerzeile(text);
    spieler_block(text, *m, m->spieler[i], static_cast<int32_t>(i));
    spieler.schreiben(text);
  }
  // Matters when there are no players: the header would otherwise stay in the buffer and end up in
  // the team file. After a normal loop the buffer is empty and nothing happens.
  spieler.schreiben(text);
  kopf(text, "; DIESES FILE ERLAUBT DIE KONFIGURATION DER <<VEREINE>> IN 'ZOLM'.", true, "Konvertiert");
  leerzeile(text);
  zeile(text, 8, "LETZTES_TEAM", 35, formatiert("%3d", static_cast<int32_t>(m->teams.size()) - 1));
  leerzeile(text);
  for (std::size_t t = 0; t < m->teams.size(); ++t) {
    leerzeile(text);
    team_block(text, *m, t);
    teams.schreiben(text);
  }
  teams.schreiben(text);
  // Both closings run before the results are looked at, so a failure of the player file does not
  // keep the team file from being finished.
  const bool ok_spieler = spieler.abschliessen();
  const bool ok_teams = teams.abschliessen();
  if (!ok_spieler || !ok_teams) {
    Debug_Printf("Config-Files nicht schreibbar.\n");
    return false;
  }
  return true;
}

// The order of the reads is the layout of the file: mark, two counts, names in blocks, then teams
// and players. Read errors collect in the reader and are judged once at the end. Values the older
// file lacks are drawn at random or derived. Shirt numbers follow the place in the club's list and
// wrap after 99: the first player gets 1, the hundredth gets 1 again.
Convert_Speicher* alte_datei_lesen(const char* pfad) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad);
  if (d == nullptr) {
    Debug_Printf("m3d.man nicht gefunden!\n");
    return nullptr;
  }
  Disk_Verschluesselung_Aus(d);
  char magie[4] = {};
  Alt_Leser l(d);
  // Only noted here; the verdict falls after the whole file has been read, together with that on
  // the read errors.
  const bool magie_ok = Disk_Block_Lesen(d, magie, 4) && std::memcmp(magie, "BMTY", 4) == 0;
  const uint32_t teams = l.zahl(2), spieler = l.zahl(2);
  // The file stays open and the memory is given back when a step finds none.
  struct Halter {
    Convert_Speicher* m;
    Disk_Datei* d;
    ~Halter() {
      speicher_freigeben(m);
      if (d) Disk_Datei_Schliessen(d);
    }
  } halter{speicher_anlegen(), d};
  Convert_Speicher* m = halter.m;
  if (m == nullptr) throw std::bad_alloc();
  // All records exist before the reading starts, because the file holds its texts by kind: the
  // names of all teams, then all short names, then the players' names and first names.
  m->teams.resize(teams);
  m->spieler.resize(spieler);
  for (auto& t : m->teams) t.name = l.text();
  for (auto& t : m->teams) t.kurzname = l.text();
  for (auto& s : m->spieler) s.name = l.text();
  for (auto& s : m->spieler) s.vorname = l.text();
  // Counts the teams without a name, which take the two invented stadium names in turn, beginning
  // with "Hoellenpforte".
  int hoelle = 0;
  for (auto& t : m->teams) {
    t.art = static_cast<uint8_t>(l.zahl(1));
    const uint32_t nation = l.zahl(2);
    // The two-byte value 0xFFFF stands for no nation. It becomes -1, which the writers turn into
    // an empty name.
    t.nation = nation == 0xFFFF ? -1 : static_cast<int32_t>(nation);
    t.grafik = static_cast<int32_t>(l.zahl(2));
    for (int i = 0; i < 4; ++i) t.werte[i] = static_cast<int32_t>(l.zahl(2));
    const uint32_t n = l.zahl(2);
    // Stopping at the first read error keeps a count from a damaged file from filling the list
    // with tens of thousands of useless entries.
    for (uint32_t i = 0; i < n && l.ok(); ++i) t.spieler.push_back(static_cast<int32_t>(l.zahl(2)));
    // What the older format does not know.
    t.werte[4] = Zufall_Bereich(5, 15);
    for (int i = 5; i < 8; ++i) t.werte[i] = Zufall_Bereich(40, 70);
    if (t.name.empty()) {
      t.stadion = hoelle++ % 2 ? "Gruene Wiese" : "Hoellenpforte";
    } else {
      t.stadion = t.name + "-Stadion";
      t.stadt = t.name + "-Stadt";
    }
    // Drawn in whole steps of 500, so the rounding in the team writer leaves these figures as they
    // are.
    t.sitzplaetze = Zufall_Bereich(10, 80) * 500;
    t.stehplaetze = Zufall_Bereich(10, 40) * 500;
    for (uint8_t& f : t.farben) f = static_cast<uint8_t>(Zufall_Bereich(0, 255));
  }
  for (std::size_t k = 0; k < m->spieler.size(); ++k) {
    Convert_Spieler_Satz& s = m->spieler[k];
    const uint32_t nation = l.zahl(2);
    s.nation = nation == 0xFFFF ? -1 : static_cast<int32_t>(nation);
    s.position = static_cast<int32_t>(l.zahl(2));
    s.alter = static_cast<int32_t>(l.zahl(1));
    // The file keeps the height less 100 in one byte: 83 means 183.
    s.groesse = static_cast<int32_t>(l.zahl(1)) + 100;
    // Nine two-byte values in the order of the main attributes. For a keeper the writer uses just
    // the first of them.
    for (int32_t& w : s.wort) w = static_cast<int32_t>(l.zahl(2));
    for (int32_t& b : s.byte) b = Zufall_Bereich(10, 60);
    // The older format gives no picture number, so the player's own index serves.
    s.grafik = static_cast<int32_t>(k);
    s.gesicht = Spieler_Gesicht_Zufaellig();
    s.haut = Zufall_Bereich(0, 7), s.haar = Zufall_Bereich(0, 4);
  }
  // Closed as soon as the last value is read. Clearing the holder's handle prevents a second
  // closing on return.
  Disk_Datei_Schliessen(d);
  halter.d = nullptr;
  // On this return the holder still owns the record and frees it, so nothing half-read reaches the
  // caller.
  if (!magie_ok || !l.ok()) {
    Debug_Printf("FEHLER BEI DER KONVERTIERUNG\n");
    return nullptr;
  }
  // Shirt numbers by the order of each club's list.
  for (const auto& t : m->teams)
    for (std::size_t i = 0; i < t.spieler.size(); ++i)
      if (t.spieler[i] >= 0 && static_cast<std::size_t>(t.spieler[i]) < m->spieler.size())
        m->spieler[static_cast<std::size_t>(t.spieler[i])].nummer = static_cast<int32_t>(i % 99) + 1;
  // Every configuration has its transfer market.
  bool markt = false;
  for (const auto& t : m->teams) markt = markt || t.name == kPseudoNamen[0];
  if (!markt) {
    // The market is added at the end because nations and other references use team indexes;
    // inserting it earlier would shift them. The name alone is enough, since it makes the writer
    // choose the short block.
    Convert_Team_Satz t;
    t.name = kPseudoNamen[0];
    m->teams.push_back(t);
  }
  // Both figures are set after the market may have been added, so the last team number includes
  // it.
  m->letztes_team = static_cast<int32_t>(m->teams.size()) - 1;
  m->spieler_anzahl = static_cast<int32_t>(m->spieler.size());
  halter.m = nullptr;
  return m;
}

}  // namespace

bool Convert_Beim_Start = false;

// Takes a snapshot of the live tables, writes it to the Config folder and frees it whether or not
// the writing succeeded.
bool Convert_Aktuelle_Config_Speichern() {
  Convert_Speicher* m = Convert_Speicher_Holen();
  if (m == nullptr) return false;
  const bool ok = Convert_Config_Dateien_Schreiben(m);
  Convert_Speicher_Befreien(m);
  if (ok) Debug_Printf("Aktuelle Config-Files gespeichert!\n");
  return ok;
}

// Converts m3d.man from the application's config folder into the two text files. If reading fails
// nothing is written, and existing files stay as they were. The older file is only read.
bool Convert_Alte_Konfiguration() {
  char pfad[700];
  std::snprintf(pfad, sizeof pfad, "%s\\config\\m3d.man", App_Pfade.anwendung);
  Convert_Speicher* m = Convert_Alte_Datei_Lesen(pfad);
  if (m == nullptr) return false;
  const bool ok = Convert_Config_Dateien_Schreiben(m);
  if (!ok) Debug_Printf("FEHLER BEI DER KONVERTIERUNG\n");
  Convert_Speicher_Befreien(m);
  return ok;
}
