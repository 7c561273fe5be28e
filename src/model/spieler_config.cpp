/*
 * Loads a numbered player file into the player table and draws at random what the file leaves
 * open. Control runs from Spieler through laden, which has datei_lesen feed each keyword line to
 * zeile and then lets vervollstaendigen finish the records. Lesestand carries the table and the
 * current player from line to line, so the file must give LETZTER_SPIELER before the first NUMMER,
 * and NUMMER before a player's values. After a faulty set Spieler tries one other set and then
 * ends the program. The remaining functions count a set's players, compose faces and mark players
 * with a picture file.
 */
#include "model/spieler_config.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>

#include "graphics/fortschritt.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "records/spieler.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "records/team_config.h"
#include "platform/debug.h"
#include "platform/ende.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/requester.h"
#include "platform/temp.h"
#include "platform/zufall.h"

namespace {

// Changes only after a set has loaded completely, so it can serve as the fallback when a later set
// leaves a player undefined.
int letzte_konfiguration = 0;

constexpr char kDatei[] = "spieler.cfg";
constexpr int kNationLaenge = 50;
constexpr int kBildMarke = 10112;  // a table this large without a picture at this record numbers its pictures

// The keywords of the player file; the index decides the action.
constexpr int kBefehle = 41;
// clang-format off
constexpr const char* kBefehl[kBefehle] = {
    "NEUER_SPIELER", "NUMMER", "NAME", "VORNAME", "NATION", "GROESSE", "ALTER", "LIEBLINGSPOS", "GESICHT",
    "KRAFT", "AUSDAUER", "ZWEIKAMPF", "ÜBERSICHT"_w, "TAKT_VERST", "TEAMGEIST", "SPRITZIGKEIT", "DRIBBLING",
    "TORSCHUSS", "FLANKEN", "FREISTOß"_w, "ELFMETER", "ECKEN", "KOPFBALLST", "TORINSTINKT", "ROBUSTHEIT",
    "NERVENST", "AGGRESSIV", "VEREINSTREUE", "ALLROUNDER", "ERFAHRUNG", "REFLEXE", "HERAUSLAUFEN", "STRAFRAUM",
    nullptr, nullptr, "HAARFARBE", "HAUTFARBE", "TORWART_STAERKE", "INFOTEXT", "LETZTER_SPIELER", "RUECKENNUMMER"};
// clang-format on
constexpr int K_NEUER_SPIELER = 0, K_NUMMER = 1, K_NAME = 2, K_VORNAME = 3, K_NATION = 4, K_GROESSE = 5, K_ALTER = 6,
              K_LIEBLINGSPOS = 7, K_GESICHT = 8, K_ERSTES_ATTRIBUT = 9, K_LETZTES_ATTRIBUT = 32, K_HAARFARBE = 35,
              K_HAUTFARBE = 36, K_TORWART_STAERKE = 37, K_INFOTEXT = 38, K_LETZTER_SPIELER = 39, K_RUECKENNUMMER = 40,
              K_SONST = kBefehle;

// Every line of a player file names a keyword: they are found by a small hash
// table of their own, not by comparing each line with the whole table (and
// without the general hash of a string, which cost more than the lookup).
constexpr int kBefehlPlaetze = 128;  // a power of two, well above kBefehle

// FNV-1a over the bytes of the word. The cast to unsigned char keeps letters such as Ü and ß from
// being sign-extended into the upper bits.
uint32_t befehl_hash(const char* wort) {
  uint32_t h = 2166136261u;
  for (; *wort; ++wort) h = (h ^ static_cast<unsigned char>(*wort)) * 16777619u;
  return h;
}

// Open addressing with linear probing: a slot holds an index into kBefehl, or -1 when it is free.
struct Befehl_Tabelle {
  int8_t befehl[kBefehlPlaetze];
};

Befehl_Tabelle befehl_tabelle_bauen() {
  Befehl_Tabelle t{};
  // Zero cannot mark a free slot, because it is the index of NEUER_SPIELER.
  for (int8_t& b : t.befehl) b = -1;
  // The first keyword of a name wins, as in the table's order.
  for (int k = 0; k < kBefehle; ++k) {
    // Indices 33 and 34 have no keyword; hashing their null pointers would crash.
    if (!kBefehl[k]) continue;
    uint32_t platz = befehl_hash(kBefehl[k]) & (kBefehlPlaetze - 1);
    bool schon = false;
    // Probing stops at a free slot or at the same word; in the second case schon keeps the earlier
    // index in place.
    while (t.befehl[platz] >= 0 && !(schon = std::strcmp(kBefehl[t.befehl[platz]], kBefehl[k]) == 0))
      platz = (platz + 1) & (kBefehlPlaetze - 1);
    if (!schon) t.befehl[platz] = static_cast<int8_t>(k);
  }
  return t;
}

// Gives the index of an exactly matching keyword, else K_SONST. The endless loop terminates
// because at most 39 of the 128 slots are taken, so each probe reaches a free one.
int befehl_von(const char* wort) {
  static const Befehl_Tabelle tabelle = befehl_tabelle_bauen();
  for (uint32_t platz = befehl_hash(wort) & (kBefehlPlaetze - 1);; platz = (platz + 1) & (kBefehlPlaetze - 1)) {
    const int k = tabelle.befehl[platz];
    if (k < 0) return K_SONST;
    if (std::strcmp(kBefehl[k], wort) == 0) return k;
  }
}

// Hair colour by face type (0..19).
constexpr uint8_t kHaarNachGesicht[20] = {2, 3, 4, 4, 2, 2, 0, 4, 0, 1, 4, 1, 2, 4, 0, 1, 4, 4, 4, 4};

// Selects the fallback in Spieler: Ausserhalb leads to the standard set, Undefiniert to the set
// that loaded last.
enum class Ergebnis { Ok, Ausserhalb, Undefiniert };

struct Lesestand {
  int set;
  // Also handed to Spieler_Array_Setzen, so it is released through Spieler_Freigeben and not from
  // here.
  Spieler_Daten* tabelle = nullptr;
  int groesse = -1;           // table size, -1 until LETZTER_SPIELER
  int aktuell = -1;           // player of the last NUMMER
  int jugend_naechster = -1;  // in the youth file: the next number handed out
  // Used only in the requester that laden shows.
  int fehler_nummer = 0;
  int gelesen = 0;  // NUMMER lines, for the progress bar
};

// Sets the marks by which vervollstaendigen recognises an open field: -1 for the position, 0xFF
// for the colours, all bits set for the face. Changing a mark here means changing its test there.
void tabelle_vorbelegen(Spieler_Daten* tabelle, int groesse) {
  const int deutschland = Team_Deutschland();
  for (int i = 0; i < groesse; ++i) {
    Spieler_Daten& s = tabelle[i];
    s.lieblingspos = -1;
    s.farben = 0xFF;
    s.gesicht = 0xFFFFFFFFu;
    s.ligasystem = -1;
    s.angebotszaehler = -1;
    s.status = SP_STATUS_NEU;
    s.nation = static_cast<int16_t>(deutschland < 0 ? 0 : deutschland);
  }
}

int32_t begrenzt(int32_t wert, int32_t min, int32_t max) { return wert < min ? min : (wert > max ? max : wert); }

// Turns a country name into its team number. Germany is compared first and is also the answer for
// an unknown name; that is -1 if there is no such team, and the caller then keeps the preset
// nation.
int nation_von(const char* text) {
  char name[kNationLaenge + 1];
  String_Kopieren_Max(name, text, kNationLaenge);
  const int deutschland = Team_Deutschland();
  if (deutschland >= 0 && std::strcmp(Team_String(TEAM_NAME_FELD, deutschland, nullptr, WERT_LESEN), name) == 0)
    return deutschland;
  const int16_t* laender = Team_Laender_Tabelle();
  for (int t = 0; laender && t < Team_Anzahl(); ++t) {
    if (laender[t] == -1) continue;
    if (std::strcmp(Team_String(TEAM_NAME_FELD, laender[t], nullptr, WERT_LESEN), name) == 0) return laender[t];
  }
  return deutschland;
}

// One keyword line. False when the file must be given up (a number out of range).
bool zeile(Lesestand& l, const char* wort) {
  const int k = befehl_von(wort);
  const char* token = Read_Config_Get_Token();
  // A token that is still the keyword itself means the line has no value, so the text is empty.
  const char* text = token == wort ? "" : token;
  if (k == K_LETZTER_SPIELER) {
    const int32_t letzter = Read_Config_Get_Int();
    // A second LETZTER_SPIELER must not replace the table, since records may already be filled.
    if (l.tabelle) {
      Debug_Printf("Spieler: LETZTER_SPIELER doppelt, %d ignoriert!\n", letzter);
      return true;
    }
    // Computed in 64 bits so that the largest 32-bit number cannot overflow. A last number of 9999
    // gives 10000 records, or 10100 with the youth players.
    const int64_t groesse = static_cast<int64_t>(letzter) + 1 + (Team_Jugenddaten_Neu() ? 100 : 0);
    if (letzter < 0 || groesse > SPIELER_MAX_ANZAHL) {
      l.fehler_nummer = letzter;
      return false;
    }
    l.groesse = static_cast<int>(groesse);
    if (l.groesse > 0) Fortschritt_Start(Temp_Sprintf("%d Spieler werden eingelesen.", l.groesse), -1, -1, 0);
    l.tabelle = Spieler_Array_Anfordern(l.groesse);
    if (!l.tabelle) return false;
    // The marks must be in place before the first value is written, or they would wipe it out.
    tabelle_vorbelegen(l.tabelle, l.groesse);
    Spieler_Array_Setzen(l.tabelle, l.groesse);
    return true;
  }
  if (k == K_NUMMER) {
    int32_t nr = Read_Config_Get_Int();
    ++l.gelesen;
    if (l.groesse > 0) Fortschritt_Setzen(static_cast<int32_t>(int64_t{l.gelesen} * 100 / l.groesse), nullptr);
    if (l.jugend_naechster >= 0) {
      // Youth players fill the last 100 records, however the file numbers them.
      if (l.jugend_naechster >= l.groesse) {
        // Past the hundredth youth player there is no record left; -1 makes zeile skip the values
        // that follow.
        l.aktuell = -1;
        return true;
      }
      nr = l.jugend_naechster++;
    }
    // The size is still -1 before LETZTER_SPIELER, so a NUMMER that comes too early fails here
    // whatever its value.
    if (nr < 0 || nr >= l.groesse) {
      l.fehler_nummer = nr;
      return false;
    }
    l.aktuell = nr;
    return true;
  }
  const int sp = l.aktuell;
  // Values before the first NUMMER are dropped. NEUER_SPIELER does not change the current player;
  // only NUMMER does.
  if (sp < 0 || k == K_NEUER_SPIELER || k == K_INFOTEXT) return true;
  switch (k) {
    case K_NAME: Spieler_String(SP_NAME, sp, text, WERT_SCHREIBEN); break;
    case K_VORNAME: Spieler_String(SP_VORNAME, sp, text, WERT_SCHREIBEN); break;
    case K_NATION: {
      const int nation = nation_von(text);
      if (nation >= 0) Spieler_Wert(SP_NATION, sp, nation, WERT_SCHREIBEN);
      break;
    }
    // Size and age are limited, not refused: 150 becomes 160, and an age of 45 becomes 42.
    case K_GROESSE: Spieler_Wert(SP_GROESSE, sp, begrenzt(Read_Config_Get_Int(), 160, 210), WERT_SCHREIBEN); break;
    case K_ALTER: Spieler_Wert(SP_ALTER, sp, begrenzt(Read_Config_Get_Int(), 16, 42), WERT_SCHREIBEN); break;
    case K_LIEBLINGSPOS: {
      int32_t teile[2] = {0, 0};
      Config_Int_Liste_Lesen(text, teile, 2);
      // A position is row times 17 plus column, so row 10 and column 8 give 178. A pair adding up
      // to 198, such as 99 and 99, stands for the keeper.
      const int32_t pos = teile[0] + teile[1] == 198 ? SP_POSITION_TORWART : teile[0] * 17 + teile[1];
      Spieler_Wert(SP_LIEBLINGSPOS, sp, pos, WERT_SCHREIBEN);
      break;
    }
    case K_GESICHT: {
      const int32_t wert = Read_Config_Get_Int();
      // Zero or a negative number leaves the mark standing, and vervollstaendigen then draws a
      // face.
      if (wert > 0) Spieler_Wert(SP_GESICHT, sp, wert, WERT_SCHREIBEN);
      break;
    }
    case K_HAARFARBE: Spieler_Wert(SP_HAARFARBE, sp, Read_Config_Get_Int(), WERT_SCHREIBEN); break;
    case K_HAUTFARBE: Spieler_Wert(SP_HAUTFARBE, sp, Read_Config_Get_Int(), WERT_SCHREIBEN); break;
    case K_TORWART_STAERKE: Spieler_Wert(SP_TORWART_STAERKE, sp, Read_Config_Get_Int(), WERT_SCHREIBEN); break;
    case K_RUECKENNUMMER: Spieler_Wert(SP_RUECKENNUMMER, sp, Read_Config_Get_Int(), WERT_SCHREIBEN); break;
    // Any word missing from kBefehl ends here and its number becomes the picture number, so a new
    // keyword has to be entered in the table first.
    case K_SONST: Spieler_Wert(SP_GRAFIK_NR, sp, Read_Config_Get_Int(), WERT_SCHREIBEN); break;
    default:
      if (k >= K_ERSTES_ATTRIBUT && k <= K_LETZTES_ATTRIBUT) {
        const int32_t wert = Read_Config_Get_Int();
        // Attribute codes run parallel to the keywords: KRAFT, index 9, gives 58 and STRAFRAUM,
        // index 32, gives 81. Moving a keyword in kBefehl therefore shifts the attribute written.
        // Zero counts as not given.
        if (wert != 0) Spieler_Wert(k + 49, sp, wert, WERT_SCHREIBEN);
      }
      break;
  }
  return true;
}

// Reads the open file (and, for old team files, the youth file) to its end.
bool datei_lesen(Lesestand& l) {
  bool jugend_geoeffnet = false;
  for (;;) {
    const char* wort = Read_Config_Next_Line(nullptr, true);
    if (!wort[0]) {
      // An empty word is the end of a file. The youth file follows once, and only if youth data
      // are wanted and the table has room for its 100 records.
      if (jugend_geoeffnet || !Team_Jugenddaten_Neu() || l.groesse < 100) break;
      jugend_geoeffnet = true;
      if (!Read_Config_Open(CONFIG_SPIELER, SPIELER_JUGEND_KONFIGURATION, SPIELER_JUGEND_KONFIGURATION)) break;
      // With 10100 records the youth players get numbers 10000 to 10099.
      l.jugend_naechster = l.groesse - 100;
      // Without this, values ahead of the first youth NUMMER would go to the last player of the
      // main file.
      l.aktuell = -1;
      continue;
    }
    if (!zeile(l, wort)) {
      // The youth file was opened here and is closed here; the main file is closed by laden.
      if (jugend_geoeffnet) Read_Config_Close();
      return false;
    }
  }
  // jugend_naechster is set only after a successful open, so a youth file that did not open is not
  // closed.
  if (jugend_geoeffnet && l.jugend_naechster >= 0) Read_Config_Close();
  if (Team_Jugenddaten_Neu() && l.groesse >= 100) Team_Set_Temp_Team_Spieler(Team_Jugendteam(), l.groesse - 100, 100);
  return true;
}

// A keeper needs only his first main attribute, a field player all of them.
bool haupt_fehlt(const Spieler_Daten& s) {
  if (s.lieblingspos == SP_POSITION_TORWART) return s.haupt[0] == 0;
  for (int16_t h : s.haupt)
    if (h == 0) return true;
  return false;
}

// Fills what the file left open; false (with the requester) at an undefined player.
bool vervollstaendigen(Spieler_Daten* tabelle, int groesse, int set) {
  // Renumbers the whole table by record, replacing picture numbers the file gave as well.
  if (groesse > kBildMarke && tabelle[kBildMarke].grafik_nr == 0)
    for (int i = 0; i < groesse; ++i) tabelle[i].grafik_nr = static_cast<int16_t>(i);
  for (int i = 0; i < groesse; ++i) {
    Spieler_Daten& s = tabelle[i];
    // The name is the one field that is not made up; the first record without one gives up the
    // set.
    if (s.name[0] == 0) {
      Requester_Printf(
          "Spieler Nummer %d ist in der Spieler-Konfigurationsdatei %d_%s nicht definiert. Es wird daher "
          "auf die zuletzt verwendete Konfiguration zurückgegriffen."_w,
          i, set + 1, kDatei);
      return false;
    }
    if (s.lieblingspos == -1) {
      // The row first, then the column: one draw after the other.
      const int32_t reihe = Zufall_Bereich(1, 25);
      // Results run from 18 to 440; the outer columns 0 and 16 are not drawn.
      s.lieblingspos = static_cast<int16_t>(reihe * 17 + Zufall_Bereich(1, 15));
    }
    // Needs the position settled, because the attributes depend on the player's line. A single
    // missing value redraws them all: from 50 and 950 the function takes an upper limit of 50 +
    // 720 - 1 = 769.
    if (haupt_fehlt(s)) Spieler_Zufallsstaerke_Fuer_Team(i, -1, 50, 950, -1);
    if (s.allrounder == 0) s.allrounder = static_cast<uint8_t>(Zufall_Bereich(0, 45));
    if (s.farben == 0xFF) {
      const int haar = Zufall_Bereich(0, 5);
      const int haut = Zufall_Bereich(0, 4);
      // Hair goes in the upper four bits, skin in the lower: hair 3 and skin 2 give 0x32. The
      // highest result, 0x54, cannot be mistaken for the mark 0xFF.
      s.farben = static_cast<uint8_t>(haar << 4 | haut);
    }
    if (s.groesse == 0) s.groesse = static_cast<uint8_t>(Zufall_Bereich(150, 214));
    if (s.alter == 0) s.alter = static_cast<uint8_t>(Zufall_Bereich(16, 28));
    // Age must be known by now, as it sets the lower limit: at 28 the draw is from 12 to 42.
    s.erfahrung = static_cast<int16_t>(Zufall_Bereich(s.alter - 16, 42));
    if (s.gesicht == 0xFFFFFFFFu) {
      s.gesicht = Spieler_Gesicht_Zufaellig();
      // Comes after the colours because it replaces the hair colour with the one belonging to the
      // drawn face.
      Spieler_Gesicht_Klasse(i, 0);
    }
    s.form = static_cast<uint8_t>(Zufall_Bereich(85, 95));
    s.formtendenz = static_cast<uint8_t>(Zufall_Bereich(30, 70));
    s.spiel_erschoepfung = static_cast<uint8_t>(Zufall_Bereich(10, 35));
    s.training_erschoepfung = static_cast<uint8_t>(Zufall_Bereich(10, 35));
  }
  return true;
}

// One attempt at a set; the fallback is the caller's.
Ergebnis laden(int set) {
  // Zero also means a table exists, an empty one; only a negative count means none.
  if (Spieler_Anzahl() >= 0) {
    Debug_Printf("Doppeltes Init: Spieler() !\n");
    Spieler_Freigeben();
  }
  Spieler_Training_Tabellen* t = Spieler_Training();
  std::memset(t->a, 0, sizeof t->a);
  std::memset(t->b, 0, sizeof t->b);
  std::memset(t->c, 0, sizeof t->c);
  std::memset(t->d, 0, sizeof t->d);
  // The training's sign too: a game started after another in the same run
  // would otherwise train its first days on the last game's.
  t->wert = 0;

  Lesestand l;
  l.set = set;
  // A missing file is not an error result: the set counts as loaded, with an empty table.
  if (!Read_Config_Open(CONFIG_SPIELER, set, set)) {
    Debug_Printf("Spieler: Konfigurationsdatei %d_%s nicht gefunden!\n", set + 1, kDatei);
  } else {
    const bool ok = datei_lesen(l);
    Read_Config_Close();
    Fortschritt_Ende();
    if (!ok) {
      Requester_Printf(
          "Der Spieler mit der Nummer \"%d\" aus der Konfigurationsdatei \"%d_%s\" liegt außerhalb "
          "[%d,%d] und ist daher fehlerhaft. Es wird auf die Standard-Konfiguration zurückgegriffen."_w,
          l.fehler_nummer, set + 1, kDatei, 0, l.groesse < 0 ? 0 : l.groesse);
      // Drops the half-filled table before the fallback set is read.
      Spieler_Freigeben();
      return Ergebnis::Ausserhalb;
    }
  }
  // A file without LETZTER_SPIELER gives an empty table.
  if (Spieler_Anzahl() < 0) Spieler_Array_Setzen(Spieler_Array_Anfordern(0), 0);
  Spieler_Daten* tabelle = Spieler_Anzahl() > 0 ? l.tabelle : nullptr;
  if (tabelle && !vervollstaendigen(tabelle, Spieler_Anzahl(), set)) {
    Spieler_Freigeben();
    return Ergebnis::Undefiniert;
  }
  return Ergebnis::Ok;
}

}  // namespace

int Spieler(int set) {
  const Ergebnis e = laden(set);
  if (e == Ergebnis::Ok) {
    letzte_konfiguration = set;
    // Runs after loading because it needs the final faces and picture numbers.
    Spieler_Markierungen_Setzen();
    return 1;
  }
  // One fallback: a faulty fallback set must not send the loader round in circles.
  const int rueckfall = e == Ergebnis::Ausserhalb ? SPIELER_STANDARD_KONFIGURATION : letzte_konfiguration;
  // When the fallback is the set that just failed, it is not read again. Set 0 with a number out
  // of range therefore goes straight to the program's end.
  if (rueckfall != set && laden(rueckfall) == Ergebnis::Ok) {
    letzte_konfiguration = rueckfall;
    Spieler_Markierungen_Setzen();
    return 0;
  }
  Programm_Ende("Spieler: Die Spieler-Konfiguration %d_%s ist fehlerhaft!\n", rueckfall + 1, kDatei);
  return 0;
}

// Stops at the first LETZTER_SPIELER and leaves the player table alone. The 100 youth records are
// not counted: 9999 gives 10000 here even where zeile makes 10100.
int Spieler_Anzahl_Aus_Config(int set) {
  if (!Read_Config_Open(CONFIG_SPIELER, set, set)) return 0;
  int anzahl = 0;
  for (;;) {
    const char* wort = Read_Config_Next_Line(nullptr, true);
    if (!wort[0]) break;
    if (std::strcmp(wort, "LETZTER_SPIELER") == 0) {
      anzahl = Read_Config_Get_Int() + 1;
      break;
    }
  }
  Read_Config_Close();
  return anzahl;
}

int Spieler_Letzte_Konfiguration() { return letzte_konfiguration; }

void Spieler_Markierungen_Setzen() {
  // The picture folder is read once: asking the file system player by player
  // searched the folder again for each of tens of thousands of players.
  std::unordered_set<std::string> bilder;
  for (std::string name : host::list_files(App_Pfade.spieler_bilder)) {
    // Lower case makes the match with the name built below independent of the folder's spelling.
    // tolower is undefined for negative values, hence the unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bilder.insert(std::move(name));
  }
  for (int sp = 0; sp < Spieler_Anzahl(); ++sp) {
    // Bit 31 is cleared first, so a player whose picture file has gone loses his mark.
    uint32_t gesicht = static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, sp, 0, WERT_LESEN)) & 0x7FFFFFFFu;
    const int bild = Spieler_Wert(SP_GRAFIK_NR, sp, 0, WERT_LESEN);
    char name[24];
    // Picture 57 is looked up as "0057.rpb".
    std::snprintf(name, sizeof name, "%04d.rpb", bild);
    if (bilder.count(name) != 0) gesicht |= 0x80000000u;
    Spieler_Wert(SP_GESICHT, sp, static_cast<int32_t>(gesicht), WERT_SCHREIBEN);
  }
}

// Packs each part into its own bits, one draw per statement so that their order is fixed. The
// highest bits used are 24 and 25, so the result has no picture mark and cannot equal the mark for
// an open face.
uint32_t Spieler_Gesicht_Zufaellig() {
  uint32_t g = static_cast<uint32_t>(Zufall_Bereich(0, 15));
  g |= static_cast<uint32_t>(Zufall_Bereich(0, 2)) << 4;
  g |= static_cast<uint32_t>(Zufall_Bereich(0, 20)) << 8;
  g |= static_cast<uint32_t>(Zufall_Bereich(0, 7)) << 13;
  g |= static_cast<uint32_t>(Zufall_Bereich(0, 13)) << 16;
  g |= static_cast<uint32_t>(Zufall_Bereich(0, 10)) << 20;
  g |= static_cast<uint32_t>(Zufall_Bereich(0, 3)) << 24;
  return g;
}

void Spieler_Gesicht_Klasse(int spnr, int) {
  const auto gesicht = static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, spnr, 0, WERT_LESEN));
  // With bit 31 set the player is shown by a user picture, so his hair colour is left as it is.
  if (gesicht & 0x80000000u) return;
  uint32_t typ = (gesicht >> 8) & 0x1F;
  // The five bits can hold up to 31 and the random face goes up to 20, but the hair table ends at
  // 19: type 20 takes the colour of 19.
  if (typ > 19) typ = 19;
  Spieler_Wert(SP_HAARFARBE, spnr, kHaarNachGesicht[typ], WERT_SCHREIBEN);
}
