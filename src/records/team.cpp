/*
 * Holds the clubs in one array indexed by team number and gives access to their fields by code:
 * numbers through Team_Wert, texts through Team_String, byte areas through Team_Zeiger. Codes in
 * the manager range are handed on to the Manager functions together with the club's manager
 * pointer. Team_Tabelle_Anlegen has to run before a field can be reached, and
 * Team_Pseudo_Teams_Suchen once the names are filled in, because the special teams are recognised
 * by name. Growing or freeing the table invalidates pointers into it. The save block writes the
 * general values first, then each team with its manager record directly behind it.
 */
#include "records/team.h"

#include <cstring>

#include "records/stadion.h"
#include "records/manager.h"
#include "records/satz_puffer.h"
#include "records/spieler.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/wettbewerb.h"

namespace {

// Null while no table exists. It has room for one record more than `anzahl`, which gueltig keeps
// out of reach.
Team_Daten* tabelle = nullptr;
// The number of teams, -1 without a table; team numbers run from 0 to anzahl - 1.
int32_t anzahl = -1;
// Runs parallel to the team table with the same spare entry; allocated, grown and freed together
// with it, and -1 in new entries.
int16_t* laender = nullptr;
// Numbers of the first team bearing each reserved name, -1 until Team_Pseudo_Teams_Suchen has
// found it. They are indexes, so they stay right when the table grows.
int32_t transfermarkt = -1;
int32_t jugendteam = -1;
int32_t deutschland = -1;
// Handed out by Team_Menue_Worte; here they are only saved and loaded, and freeing the table does
// not reset them.
int32_t menue_worte[4] = {0, 0, 0, 0};
Team_Liga_Tabellen ligen;

constexpr char kTransfermarkt[] = "TRANSFERMARKT";
constexpr char kJugendteam[] = "JUGENDTEAM";
constexpr char kDeutschland[] = "Deutschland";

// `gilt` false means that the code has no range and its value passes unchanged.
struct Grenzen {
  bool gilt;
  int32_t min;
  int32_t max;
};

// The allowed range in the unit the caller passes, which need not be the stored one. Team_Wert
// applies it to the ordinary teams only.
Grenzen grenzen(int code) {
  switch (code) {
    case TEAM_LIGA: return {true, 0, 383};
    case TEAM_WERT_152: return {true, 0, 100};
    case TEAM_STAERKE_TOR:
    case TEAM_STAERKE_ABW:
    case TEAM_STAERKE_MIT:
    case TEAM_STAERKE_STU: return {true, 10, 990};
    case TEAM_MORAL: return {true, 0, 99};
    case TEAM_KONDITION:
    case TEAM_TECHNIK:
    case TEAM_INTELLIGENZ: return {true, 30, 70};
    // A club holds up to 50 players, so the count reaches 50.
    case TEAM_SPIELERANZAHL: return {true, 0, 50};
    case TEAM_NATION: return {true, 0, 32000};
    case TEAM_STATUS:
    case TEAM_FLAGS: return {true, 0, 255};
    case TEAM_WERT_170:
    case TEAM_WERT_171: return {true, -1, 7};
    case TEAM_WAPPEN_NR: return {true, -1, 32000};
    case TEAM_STAERKE_VARIANZ: return {true, 0, 99};
    case TEAM_KONTINENT: return {true, 0, 5};
    case TEAM_LIGA_NR:
    case TEAM_LIGA_NR_SAISONSTART: return {true, -1, 383};
    case TEAM_FINANZKRAFT: return {true, 0, 99};
    case TEAM_STAERKE_GESAMT: return {true, 1, 999};
    case TEAM_WERT_200:
    case TEAM_WERT_201: return {true, -20, 20};
    // Stored in thousands in 16 bits: 65,535,000 is the largest amount it holds.
    case TEAM_JUGEND_BETRAG: return {true, 0, 65535000};
    case TEAM_JUGENDARBEIT: return {true, 0, 255};
    default: return {false, 0, 0};
  }
}

// The check in front of table access. Without a table it fails for any number, so the functions
// using it can be called before loading.
bool gueltig(int teamnr) { return tabelle != nullptr && teamnr >= 0 && teamnr < anzahl; }

// A number not yet found is -1, so -1 itself would count as a pseudo team; callers test the range
// first.
bool ist_pseudo(int teamnr) { return teamnr == transfermarkt || teamnr == jugendteam; }

// Reading returns the whole byte, a change returns the mask it was given. Clearing builds the
// complement by subtraction: mask 4 gives 255 - 4 = 251, which keeps every bit but that one. A
// plain write falls to the default and is refused, so that one caller cannot overwrite the other
// bits.
int32_t bits(uint8_t& ziel, int32_t wert, int modus, int32_t max, const char* fehler) {
  switch (modus) {
    case WERT_LESEN: return ziel;
    case WERT_BITS_SETZEN: ziel = static_cast<uint8_t>(ziel | wert); return wert;
    case WERT_BITS_LOESCHEN: ziel = static_cast<uint8_t>(ziel & (max - wert)); return wert;
    case WERT_UMSCHALTEN: ziel = static_cast<uint8_t>(ziel ^ wert); return wert;
    default: Debug_Printf("%s", fehler); return -1;
  }
}

using Bereich = Wert_Bereich;

// Gives address and size of the field behind a code, in the record itself and not in a copy. A
// null address tells Team_Zeiger that the code is unknown.
Bereich bereich(Team_Daten& t, int code) {
  switch (code) {
    case TEAM_ASSISTENT_DATEN: return {t.assistent_daten, sizeof t.assistent_daten};
    case TEAM_KLIMA: return {t.klima, sizeof t.klima};
    case TEAM_FARBEN: return {t.farben, sizeof t.farben};
    case TEAM_SUCHPROFILE: return {&t.suchprofile, sizeof t.suchprofile};
    case TEAM_TRAINING: return {t.training, sizeof t.training};
    case TEAM_EINZELTRAINING: return {t.einzeltraining, sizeof t.einzeltraining};
    case TEAM_SPIEL_TAKTIK: return {t.spiel_taktik, sizeof t.spiel_taktik};
    case TEAM_BASIS_TAKTIK: return {t.basis_taktik, sizeof t.basis_taktik};
    case TEAM_PRAEMIEN: return {t.praemien, sizeof t.praemien};
    case TEAM_BEOBACHTET: return {t.beobachtet, sizeof t.beobachtet};
    case TEAM_PERSONAL: return {t.personal, sizeof t.personal};
    case TEAM_ASSISTENTEN: return {t.assistenten, sizeof t.assistenten};
    case TEAM_TAKTIK_GEWOHNHEIT: return {t.taktik_gewohnheit, sizeof t.taktik_gewohnheit};
    case TEAM_TORWART_TRAINING: return {t.torwart_training, sizeof t.torwart_training};
    case TEAM_JUGEND_PERSONAL: return {t.jugend_personal, sizeof t.jugend_personal};
    case TEAM_JUGEND_ERGEBNISSE: return {t.jugend_ergebnisse, sizeof t.jugend_ergebnisse};
    default: return {nullptr, 0};
  }
}

// The toolkit picture that marks a decorated name, carried by its number.
int markierung(const Team_Daten& t) {
  // The first mark wins when both flags are set.
  if (t.flags & TEAM_FLAG_MARKE_A) return 51;
  if (t.flags & TEAM_FLAG_MARKE_B) return 50;
  return 52;
}

// The current team is tested first, so it gets both pairs of codes even if it has a manager. Other
// clubs with a manager get the inner pair, and the rest get the text back unchanged.
const char* verziert(int teamnr, const char* text) {
  if (teamnr == Aktuelles_Team) return Temp_Sprintf("^bb^ub%s^be^ue", text);
  if (tabelle[teamnr].manager != nullptr) return Temp_Sprintf("^ub%s^ue", text);
  return text;
}

// Builds the text for a name code. The short-name codes from 183 on lie seven above their
// full-name partners, so one switch serves both: 184 becomes 177 and uses the short name. Numbers
// are padded to a fixed width, so team 7 appears as "0007" and mark 51 as "0x00000033".
const char* name_text(int code, int teamnr) {
  const Team_Daten& t = tabelle[teamnr];
  if (code == TEAM_NAME) return Temp_Sprintf("%s", t.name);
  if (code == TEAM_KURZNAME) return Temp_Sprintf("%s", t.kurzname);
  const bool kurz = code >= 183;
  const char* n = kurz ? t.kurzname : t.name;
  const int nr = teamnr;
  const int marke = markierung(t);
  switch (kurz ? code - 7 : code) {
    case 176: return Temp_Sprintf("^gll%04d%s", nr, n);
    case 177: return Temp_Sprintf("%s^gnk%#010x", n, marke);
    case 178: return Temp_Sprintf("^gll%04d%s^gnk%#010x", nr, n, marke);
    case 179: return Temp_Sprintf("^gll%04d%s", t.nation, n);
    case 180: return Temp_Sprintf("^gll%04d%s^gll%04d", nr, n, t.nation);
    case 181: return Temp_Sprintf("^gll%04d%s^gnk%#010x", t.nation, n, marke);
    default: return Temp_Sprintf("^gll%04d^gll%04d%s^gnk%#010x", t.nation, nr, n, marke);
  }
}

// Whether the competitions list one of the team's country.
bool nation_hat_wettbewerb(const Team_Daten& t) { return Wettbewerb_Get_Liste(t.nation, nullptr) > 0; }

// Covers `von` up to but not including `bis`. Creating and growing the table call it for the
// records just allocated, whose zeroed bytes are not yet a list head.
void listen_koepfe_neu(int von, int bis) {
  for (int i = von; i < bis; ++i) Liste_Neu(&tabelle[i].liste);
}

}  // namespace

// A write returns the value written, not -1: no caller reads a write's result,
// and the field accessor it shares with the players answers so.
int32_t Team_Wert(int code, int teamnr, int32_t wert, int modus) {
  if (!gueltig(teamnr)) {
    Debug_Printf("Fehler: Aufruf von Team_Wert mit teamnr = %d !\n", teamnr);
    return -1;
  }
  // Tested before the manager codes branch off, so this mode is refused for manager values too.
  if (modus == WERT_LESEN_PROZENT) {
    Debug_Printf("Warning: Team_Wert-Aufruf READ_PROZENT nicht erlaubt!n");
    return -1;
  }
  // Manager values skip the pseudo-team check and the limits below. The pointer is null for a club
  // without a manager.
  if (code >= TEAM_MANAGER_ERSTER && code <= TEAM_MANAGER_LETZTER)
    return Manager_Wert(code, tabelle[teamnr].manager, wert, modus);

  Team_Daten& t = tabelle[teamnr];
  // The two pseudo teams answer to five codes only; others give -1, even when merely read. Their
  // values are not limited, since the range check sits in the other branch.
  if (ist_pseudo(teamnr)) {
    if (code != TEAM_SPIELERANZAHL && code != TEAM_STATUS && code != TEAM_FLAGS && code != TEAM_WAPPEN_NR &&
        code != 197) {
      Debug_Printf("Warning: Team_Wert-Aufruf mit Transfermarkt-/Jugend-Team, modus=%d\n", code);
      return -1;
    }
  } else if (modus != WERT_LESEN) {
    // Applies to every mode except reading, the bit modes included. A value out of range is logged
    // and pulled to the nearer bound, not refused: 120 for TEAM_MORAL goes on as 99.
    const Grenzen g = grenzen(code);
    if (g.gilt && (wert < g.min || wert > g.max)) {
      const int32_t gegeben = wert;
      wert = wert < g.min ? g.min : g.max;
      Debug_Printf("Team_Wert: Wert nicht innerhalb der Grenzen, wert=%d,modus=%d\n", gegeben, code);
    }
  }

  switch (code) {
    case TEAM_LIGA:
      if (modus == WERT_SCHREIBEN) {
        Debug_Printf("Team_Wert: Liga nicht beschreibbar!\n");
        return -1;
      }
      // The base league the club plays in, kept on its record by the
      // competition code wherever a list changes (-1 without a table).
      return t.basisliga;
    case TEAM_WERT_152: return Wert_Feld(t.wert_152, wert, modus);
    case TEAM_STAERKE_TOR:
    case TEAM_STAERKE_ABW:
    case TEAM_STAERKE_MIT:
    // The code's distance from TEAM_STAERKE_TOR is the array index, so the four codes must stay
    // consecutive and in the array's order. The three codes from TEAM_KONDITION depend on the same
    // rule.
    case TEAM_STAERKE_STU: return Wert_Feld(t.staerke[code - TEAM_STAERKE_TOR], wert, modus);
    case TEAM_MORAL: return Wert_Feld(t.moral, wert, modus);
    case TEAM_KONDITION:
    case TEAM_TECHNIK:
    case TEAM_INTELLIGENZ: return Wert_Feld(t.kti[code - TEAM_KONDITION], wert, modus);
    case TEAM_SPIELERANZAHL: return Wert_Feld(t.spieleranzahl, wert, modus);
    case TEAM_STADION_STEHPLAETZE:
      if (modus == WERT_SCHREIBEN) {
        Debug_Printf("TEAM_STADION_STEHPLAETZE: Write nicht erlaubt!");
        return -1;
      }
      // Asked of the stadium on each read, not stored with the team; 0 while the stadium module is
      // not initialised.
      return Stadion_Initialisiert() ? Stadion_Plaetze_Art(teamnr, STADION_MASKE_STEHPLAETZE) : 0;
    case TEAM_STADION_SITZPLAETZE:
      if (modus == WERT_SCHREIBEN) {
        Debug_Printf("TEAM_STADION_SITZPLAETZE: Write nicht erlaubt!");
        return -1;
      }
      return Stadion_Initialisiert() ? Stadion_Plaetze_Art(teamnr, STADION_MASKE_SITZE) : 0;
    case TEAM_NATION: return Wert_Feld(t.nation, wert, modus);
    case TEAM_STATUS: return bits(t.status, wert, modus, 255, "Team_Wert: WRITE bei Status!\n");
    case TEAM_FLAGS: return bits(t.flags, wert, modus, 255, "Team_Wert: WRITE bei Flags!\n");
    case TEAM_WERT_170: return Wert_Feld(t.wert_170, wert, modus);
    case TEAM_WERT_171: return Wert_Feld(t.wert_171, wert, modus);
    case TEAM_WAPPEN_NR: return Wert_Feld(t.wappen_nr, wert, modus);
    case TEAM_STAERKE_VARIANZ: return Wert_Feld(t.staerke_varianz, wert, modus);
    case TEAM_KONTINENT: return Wert_Feld(t.kontinent, wert, modus);
    case TEAM_LIGA_NR: return Wert_Feld(t.liga_nr, wert, modus);
    case TEAM_LIGA_NR_SAISONSTART: return Wert_Feld(t.liga_nr_saisonstart, wert, modus);
    case TEAM_FINANZKRAFT: return Wert_Feld(t.finanzkraft, wert, modus);
    case TEAM_STAERKE_GESAMT: {
      if (modus == WERT_SCHREIBEN) {
        Debug_Printf("Team_Wert: EDDI_STAERKE_GESAMT nicht beschreibbar!\n");
        return -1;
      }
      // A weighted average with the weights 4, 6 and 3, which leaves out the first strength value,
      // the one under TEAM_STAERKE_TOR. With 400, 500 and 600 it is (1600 + 3000 + 1800) / 13 =
      // 492. Strengths of 0 still give 1.
      const int32_t gesamt = (4 * t.staerke[1] + 6 * t.staerke[2] + 3 * t.staerke[3]) / 13;
      return gesamt < 1 ? 1 : (gesamt > 999 ? 999 : gesamt);
    }
    case TEAM_WERT_200: return Wert_Feld(t.wert_200, wert, modus);
    case TEAM_WERT_201: return Wert_Feld(t.wert_201, wert, modus);
    case TEAM_JUGEND_BETRAG:
      if (modus == WERT_SCHREIBEN) {
        // Amounts below a thousand are cut off: 1,234,567 is stored as 1234 and reads back as
        // 1,234,000, although the write returns the full amount. The limit checked above keeps the
        // quotient within 16 bits.
        t.jugend_betrag = static_cast<uint16_t>(wert / 1000);
        return wert;
      }
      return t.jugend_betrag * 1000;
    case TEAM_JUGENDARBEIT: return Wert_Feld(t.jugendarbeit, wert, modus);
    default: Debug_Printf("Team_Wert: Falscher Parameter!\n"); return -1;
  }
}

// Reads or writes a text by code. A bad team number gives a fixed error text and an unknown code
// an empty one, but writing a decorated code gives null. Reading may return the record's own array
// or a formatted text, so the caller should not write through the result.
const char* Team_String(int code, int teamnr, const char* text, int modus) {
  if (!gueltig(teamnr)) {
    Debug_Printf("Fehler: Aufruf von Team_String mit teamnr = %d !\n", teamnr);
    return "Team_String_Error";
  }
  Team_Daten& t = tabelle[teamnr];
  const bool schreiben = modus == WERT_SCHREIBEN;
  if (code >= TEAM_MANAGER_ERSTER && code <= TEAM_MANAGER_LETZTER) {
    // Only reading gets this substitute; other modes go on to Manager_String with the null
    // pointer.
    if (t.manager == nullptr && modus == WERT_LESEN) return "Computer-Manager";
    return Manager_String(code, t.manager, text, modus);
  }
  char* feld_text = nullptr;
  int groesse = 0;
  switch (code) {
    case TEAM_NAME:
    // Shares the field with TEAM_NAME. The two differ only on reading, where this code returns the
    // bare field and TEAM_NAME the decorated text.
    case TEAM_NAME_FELD:
      feld_text = t.name;
      groesse = sizeof t.name;
      break;
    case TEAM_KURZNAME:
    case TEAM_KURZNAME_FELD:
      feld_text = t.kurzname;
      groesse = sizeof t.kurzname;
      break;
    case TEAM_STADT:
      feld_text = t.stadt;
      groesse = sizeof t.stadt;
      break;
    case TEAM_STADION_NAME: {
      // The name lives with the stadium; a club without one has none.
      const Stadion_Daten* stadion = Stadion_Initialisiert() ? Stadion_Zeiger(teamnr, true) : nullptr;
      // Returns before the write branch, so writing this code changes nothing.
      return stadion ? stadion->name : "";
    }
    default:
      if (code >= TEAM_NAME_WAPPEN && code <= TEAM_KURZNAME_NATION_WAPPEN_MARKE) {
        if (schreiben) {
          Debug_Printf("Team_String: Code %d nicht beschreibbar!\n", code);
          return nullptr;
        }
        return verziert(teamnr, name_text(code, teamnr));
      }
      Debug_Printf("Team_String: Falscher Parameter!\n");
      return "";
  }
  if (schreiben) {
    // A null text empties the field. The length passed is one less than the field, which leaves
    // room for the terminator.
    String_Kopieren_Max(feld_text, text ? text : "", groesse - 1);
    return feld_text;
  }
  if (code == TEAM_NAME || code == TEAM_KURZNAME) return verziert(teamnr, name_text(code, teamnr));
  return feld_text;
}

// Access to the byte areas by code, and to the manager pointer itself. Null for a bad team number
// or an unknown code.
void* Team_Zeiger(int code, int teamnr, void* puffer, int modus) {
  if (!gueltig(teamnr)) {
    Debug_Printf("Fehler: Aufruf von Team_Zeiger mit teamnr = %d !\n", teamnr);
    return nullptr;
  }
  Team_Daten& t = tabelle[teamnr];
  if (code >= TEAM_MANAGER_ERSTER && code <= TEAM_MANAGER_LETZTER)
    return Manager_Zeiger(code, t.manager, puffer, modus);
  if (code == TEAM_MANAGER) {
    // Here `puffer` is the manager and not a buffer to copy from: the pointer is stored as it is,
    // and null leaves the club without one. The previous manager is not released.
    if (modus == WERT_SCHREIBEN) t.manager = static_cast<Manager_Daten*>(puffer);
    return t.manager;
  }
  const Bereich b = bereich(t, code);
  if (b.adresse == nullptr) {
    Debug_Printf("Team_Zeiger: Falscher Parameter!\n");
    return nullptr;
  }
  return Wert_Bereich_Zugriff(b, puffer, modus, [] { Debug_Printf("Team_Zeiger: Write && Zeiger=NULL!!!\n"); });
}

// Kind 5 is the only list a team has; others are logged and give null. The head lies in the
// record, so the pointer goes stale when the table grows or is freed.
Liste* Team_Liste(int art, int teamnr) {
  if (!gueltig(teamnr)) {
    Debug_Printf("Fehler: Aufruf von Team_Liste mit teamnr = %d !\n", teamnr);
    return nullptr;
  }
  if (art != 5) {
    Debug_Printf("Team_Liste: Falsche Art %d!\n", art);
    return nullptr;
  }
  return &tabelle[teamnr].liste;
}

// No copy of the file's count and no count override: nothing in the game sets
// an override, and the copy would always equal the count.
int Team_Anzahl() { return tabelle ? anzahl : -1; }
int Team_Transfermarkt() { return transfermarkt; }
int Team_Jugendteam() { return jugendteam; }
int Team_Deutschland() { return deutschland; }
// The sign test is needed because the numbers not yet found are -1 and would match a team number
// of -1.
bool Team_Ist_Pseudo(int teamnr) { return teamnr >= 0 && ist_pseudo(teamnr); }

int Team_Hat_Manager(int teamnr) {
  if (!gueltig(teamnr)) {
    Debug_Printf("Fehler: Aufruf von Team_Hat_Manager mit teamnr = %d !\n", teamnr);
    return 0;
  }
  return tabelle[teamnr].manager != nullptr;
}

// Clubs without a manager are skipped silently, as are bad team numbers.
void Team_Pokale_Den_Icons_Zuordnen(int teamnr) {
  if (gueltig(teamnr) && tabelle[teamnr].manager != nullptr) Team_Pokale_Haken(teamnr);
}

// The first matching kind decides. A national team is refused whatever the filter, a country entry
// or pseudo team needs its own filter bit, and a club passes with a league number or through one
// of two further bits. A bad number is false even with the inverting bit, because it returns
// before the inversion.
bool Team_Ist_Normal(int teamnr, int filter) {
  if (!gueltig(teamnr)) return false;
  const Team_Daten& t = tabelle[teamnr];
  bool ja;
  if (teamnr == transfermarkt)
    ja = filter & TEAM_FILTER_TRANSFERMARKT;
  else if (teamnr == jugendteam)
    ja = filter & TEAM_FILTER_JUGENDTEAM;
  else if (t.status & TEAM_STATUS_NATIONALTEAM)
    ja = false;
  else if (t.status & TEAM_STATUS_LAND)
    ja = filter & TEAM_FILTER_LAENDER;
  else
    ja = t.liga_nr != -1 || (filter & TEAM_FILTER_OHNE_LIGA) ||
         ((filter & TEAM_FILTER_NATION_MIT_WETTBEWERB) && nation_hat_wettbewerb(t));
  if (filter & TEAM_FILTER_UMKEHREN) ja = !ja;
  return ja;
}

// The order decides where several kinds fit: a country entry without competitions gives 32 and not
// 8. An ordinary club gives 0, and so does a bad number, which is logged as well.
int Team_Get_Art(int teamnr) {
  if (!gueltig(teamnr)) {
    Debug_Printf("ERROR - teamnr=%d", teamnr);
    return 0;
  }
  if (teamnr == transfermarkt) return 1;
  if (teamnr == jugendteam) return 2;
  if (Team_Ist_Land(teamnr)) return 32;
  if (!nation_hat_wettbewerb(tabelle[teamnr])) return 8;
  return 0;
}

// Counts the country's clubs without national teams, country entries and pseudo teams. With a null
// array it only counts, so a caller can size the array by a first call; there is no limit on what
// is written.
int Team_Land_Teams(int nation, int32_t* array) {
  int n = 0;
  for (int i = 0; i < Team_Anzahl(); ++i) {
    const Team_Daten& t = tabelle[i];
    if (t.nation != nation || (t.status & (TEAM_STATUS_NATIONALTEAM | TEAM_STATUS_LAND)) || ist_pseudo(i)) continue;
    if (array) array[n] = i;
    ++n;
  }
  return n;
}

int Team_Laender_Teams(int32_t* array, bool nur_national) {
  int n = 0;
  for (int i = 0; i < Team_Anzahl(); ++i) {
    const uint8_t s = tabelle[i].status;
    // National teams are taken in either case, country entries only without `nur_national`.
    if (!(s & TEAM_STATUS_NATIONALTEAM) && (nur_national || !(s & TEAM_STATUS_LAND))) continue;
    if (array) array[n] = i;
    ++n;
  }
  return n;
}

// Takes each team with the country bit, even one that carries the national-team bit too, which
// Team_Ist_Land refuses.
int Team_Land_Eintraege(int32_t* array) {
  int n = 0;
  for (int i = 0; i < Team_Anzahl(); ++i) {
    if (!(tabelle[i].status & TEAM_STATUS_LAND)) continue;
    if (array) array[n] = i;
    ++n;
  }
  return n;
}

bool Team_Ist_Land(int teamnr) {
  if (!gueltig(teamnr)) return false;
  // Both bits are masked out and compared, so the country bit has to stand alone.
  return (tabelle[teamnr].status & (TEAM_STATUS_LAND | TEAM_STATUS_NATIONALTEAM)) == TEAM_STATUS_LAND;
}

int Team_Manager_Teams(int32_t* array) {
  int n = 0;
  for (int i = 0; i < Team_Anzahl(); ++i) {
    if (tabelle[i].manager == nullptr) continue;
    if (array) array[n] = i;
    ++n;
  }
  return n;
}

// Returns the first ordinary club with a league number whose field equals the value. Without a hit
// the result is the team count, one past the last number, so callers compare with Team_Anzahl and
// not with -1.
int Team_Suche_Nach_Wert(int code, int32_t wert) {
  for (int i = 0; i < Team_Anzahl(); ++i)
    if (Team_Ist_Normal(i, 0) && Team_Wert(code, i, 0, WERT_LESEN) == wert) return i;
  return Team_Anzahl();
}

// Bit 16 admits any team but the pseudo ones; otherwise bit 4 admits clubs with a manager and bit
// 8 those without, and both together admit all of these.
bool Team_Ist_Auswaehlbar(int teamnr, int flags) {
  if (!gueltig(teamnr) || ist_pseudo(teamnr)) return false;
  if (flags & 16) return true;
  const bool mit_manager = tabelle[teamnr].manager != nullptr;
  return ((flags & 4) && mit_manager) || ((flags & 8) && !mit_manager);
}

// Compares the name and not the stored number, so it also works before Team_Pseudo_Teams_Suchen
// has run.
bool Team_Ist_Deutschland(int teamnr) {
  return gueltig(teamnr) && std::strcmp(tabelle[teamnr].name, kDeutschland) == 0;
}

void Team_Leerfunktion() {}

// Replaces an existing table, managers included, by `zahl` empty records. The names are still
// blank afterwards, so the caller fills them in and then searches for the pseudo teams. False
// leaves no table at all, since the old one is freed before anything is checked.
bool Team_Tabelle_Anlegen(int zahl) {
  if (tabelle) Team_Freigeben(1);
  if (zahl < 0) return false;
  // One record more than asked for, all zeroed, so manager pointers start as null.
  tabelle = static_cast<Team_Daten*>(Speicher_Anfordern_Leer(sizeof(Team_Daten) * static_cast<std::size_t>(zahl + 1)));
  laender = static_cast<int16_t*>(Speicher_Anfordern(sizeof(int16_t) * static_cast<std::size_t>(zahl + 1)));
  // Both arrays or neither: if one allocation fails, the other is given back, so no half-built
  // table remains.
  if (tabelle == nullptr || laender == nullptr) {
    tabelle = Speicher_Befreien(tabelle);
    laender = Speicher_Befreien(laender);
    return false;
  }
  for (int i = 0; i <= zahl; ++i) laender[i] = -1;
  // Has to be set before Team_Wettbewerbe_Setzen is called below, which ignores numbers that
  // gueltig refuses.
  anzahl = zahl;
  transfermarkt = jugendteam = deutschland = -1;
  listen_koepfe_neu(0, zahl);
  // The new records learn where the competitions' lists have them.
  for (int i = 0; i <= zahl; ++i) Team_Wettbewerbe_Setzen(i, -1, -1, 100, 0);
  Wettbewerb_Teams_Zuordnen();
  return true;
}

// Appends empty records and returns the number of the first new one: 100 teams grown by 5 give
// 100, and the count becomes 105. Failure also returns the old count, so only Team_Anzahl shows
// whether the table has grown.
int Team_Tabelle_Erweitern(int mehr) {
  const int alt = Team_Anzahl() < 0 ? 0 : anzahl;
  if (mehr < 0 || tabelle == nullptr) return alt;
  const std::size_t n = static_cast<std::size_t>(alt + mehr + 1);
  // Both new arrays are allocated before the old ones are touched, so a failure leaves the table
  // as it was.
  auto* neu = static_cast<Team_Daten*>(Speicher_Anfordern_Leer(sizeof(Team_Daten) * n));
  auto* neue_laender = static_cast<int16_t*>(Speicher_Anfordern(sizeof(int16_t) * n));
  if (neu == nullptr || neue_laender == nullptr) {
    Speicher_Befreien(neu);
    Speicher_Befreien(neue_laender);
    return alt;
  }
  for (int i = 0; i < alt; ++i) {
    // The copy takes the manager pointers along, so the managers themselves stay where they are.
    std::memcpy(static_cast<void*>(&neu[i]), &tabelle[i], sizeof(Team_Daten));
    // A list head cannot simply be copied, because the entries are tied to its address; this moves
    // them over to the new head.
    Liste_Kopf_Verschieben(&neu[i].liste, &tabelle[i].liste);
    neue_laender[i] = laender[i];
  }
  // Starts at the old spare entry, which becomes the first new team and is not copied.
  for (std::size_t i = static_cast<std::size_t>(alt); i < n; ++i) neue_laender[i] = -1;
  // From here on, pointers from Team_Satz, Team_Liste, Team_Zeiger or Team_Laender_Tabelle that
  // were fetched earlier are stale.
  Speicher_Befreien(tabelle);
  Speicher_Befreien(laender);
  tabelle = neu;
  laender = neue_laender;
  // Must come before the loop below, because Team_Wettbewerbe_Setzen would refuse the new numbers
  // under the old count.
  anzahl = alt + mehr;
  listen_koepfe_neu(alt, anzahl);
  for (int i = alt; i < anzahl; ++i) Team_Wettbewerbe_Setzen(i, -1, -1, 100, 0);
  Wettbewerb_Teams_Zuordnen();
  return alt;
}

// Needs the names in place. The comparison is exact, including case, and the first team with a
// name keeps it if there are duplicates. A missing name leaves -1.
void Team_Pseudo_Teams_Suchen() {
  transfermarkt = jugendteam = deutschland = -1;
  for (int i = 0; i < Team_Anzahl(); ++i) {
    const char* n = tabelle[i].name;
    if (transfermarkt < 0 && std::strcmp(n, kTransfermarkt) == 0) transfermarkt = i;
    if (jugendteam < 0 && std::strcmp(n, kJugendteam) == 0) jugendteam = i;
    if (deutschland < 0 && std::strcmp(n, kDeutschland) == 0) deutschland = i;
  }
}

// Gives one team its starting values. Morale, financial strength and two further fields are drawn
// at random, so two calls differ, and the order of the draws decides which random number reaches
// which field. Name, country, status and manager stay untouched.
void Team_Standardwerte_Setzen(int teamnr) {
  if (!gueltig(teamnr)) {
    Debug_Printf("Fehler: Aufruf von Team_Standardwerte_Setzen mit teamnr = %d !\n", teamnr);
    return;
  }
  Team_Daten& t = tabelle[teamnr];
  t.wert_152 = 50;
  std::memset(t.training, 2, sizeof t.training);
  t.torwart_training[0] = 2;
  t.torwart_training[1] = 3;
  t.torwart_training[2] = 2;
  // Sets all bits, so a signed entry reads -1 and an unsigned one its largest value.
  std::memset(t.einzeltraining, 0xFF, sizeof t.einzeltraining);
  static constexpr uint8_t kTaktik[8] = {1, 1, 1, 0, 1, 1, 1, 1};
  std::memcpy(t.basis_taktik, kTaktik, sizeof kTaktik);
  std::memcpy(t.spiel_taktik, kTaktik, sizeof kTaktik);
  t.moral = static_cast<int8_t>(Zufall(50, 70));
  std::memset(t.beobachtet, 0xFF, sizeof t.beobachtet);
  t.finanzkraft = static_cast<uint8_t>(Zufall(10, 90));
  t.wert_200 = static_cast<int8_t>(Zufall_Bereich(-10, 10));
  t.wert_201 = static_cast<int8_t>(Zufall_Bereich(-10, 10));
  t.jugend_betrag = 0;
  Team_Suchprofile& p = t.suchprofile;
  std::memset(&p, 0, sizeof p);
  static constexpr uint16_t kZoneVon[4] = {0, 221, 221, 8};
  static constexpr uint16_t kZoneBis[4] = {458, 458, 451, 237};
  for (int i = 0; i < 4; ++i) {
    // Only the first of the four profiles starts active, with the wide limits: age 16 to 42 and
    // strength 1 to 999. The other three start at 20 to 30 and 100 to 900.
    const bool erstes = i == 0;
    p.alter_min[i] = erstes ? 16 : 20;
    p.alter_max[i] = erstes ? 42 : 30;
    p.staerke_min[i] = erstes ? 1 : 100;
    p.staerke_max[i] = erstes ? 999 : 900;
    p.zone_von[i] = kZoneVon[i];
    p.zone_bis[i] = kZoneBis[i];
    p.spieler[i] = 0xFFFF;
    p.aktiv[i] = erstes ? 1 : 0;
    // The inactive ones are free for the transfer assistant's first searches.
    p.prioritaet[i] = erstes ? 0 : 0xFFFF;
  }
  std::memset(t.praemien, 0, sizeof t.praemien);
  std::memset(t.taktik_gewohnheit, 33, sizeof t.taktik_gewohnheit);
}

// Empties the lists and gives back both arrays. With 0 the managers are not released, yet the
// teams' pointers to them are cleared, so the caller must hold them some other way. Without a
// table the loop does not run, so a second call does no harm to it.
void Team_Freigeben(int mit_manager) {
  if (mit_manager) Manager_Alle_Freigeben();
  for (int i = 0; i < Team_Anzahl(); ++i) {
    // The list heads lie inside the table, so the lists have to be emptied before it is freed.
    Liste_Alle_Loeschen(&tabelle[i].liste);
    tabelle[i].manager = nullptr;
  }
  tabelle = Speicher_Befreien(tabelle);
  laender = Speicher_Befreien(laender);
  anzahl = -1;
  transfermarkt = jugendteam = deutschland = -1;
}

// The record itself for direct access, null for a bad number. The pointer holds until the table
// grows or is freed.
Team_Daten* Team_Satz(int teamnr) { return gueltig(teamnr) ? &tabelle[teamnr] : nullptr; }

// These four read what Team_Wettbewerbe_Setzen stored last; -1 also stands for a bad team number,
// and nothing is logged.
int32_t Team_Erster_Wettbewerb(int teamnr) { return gueltig(teamnr) ? tabelle[teamnr].wettbewerb : -1; }
int32_t Team_Basisliga(int teamnr) { return gueltig(teamnr) ? tabelle[teamnr].basisliga : -1; }
int32_t Team_Basisliga_Stufe(int teamnr) { return gueltig(teamnr) ? tabelle[teamnr].liga_stufe : -1; }
int32_t Team_Wettbewerbe_Gewicht(int teamnr) { return gueltig(teamnr) ? tabelle[teamnr].wettbewerbe_gewicht : -1; }

// Replaces all four values at once without checking them. New records get -1, -1, 100 and 0, which
// stands for no competition. A bad number is ignored without a message.
void Team_Wettbewerbe_Setzen(int teamnr, int32_t wettbewerb, int32_t basisliga, int32_t liga_stufe, int32_t gewicht) {
  if (!gueltig(teamnr)) return;
  Team_Daten& t = tabelle[teamnr];
  t.wettbewerb = wettbewerb;
  t.basisliga = basisliga;
  t.liga_stufe = liga_stufe;
  t.wettbewerbe_gewicht = gewicht;
}

// Null without a table, and a different address after the table has been created anew or grown, so
// it should be fetched again each time.
int16_t* Team_Laender_Tabelle() { return laender; }
Team_Liga_Tabellen* Team_Ligen() { return &ligen; }
int32_t* Team_Menue_Worte() { return menue_worte; }

// ---- save block ----

namespace {

// The 984-byte record of the save block; returns the manager marker, which
// says whether a manager record follows (written as a marker, never an address).
template <typename P, typename T>
uint32_t team_felder(P&& s, T& t) {
  // The same calls serve writing and reading, depending on whether `s` is a Satz_Schreiber or a
  // Satz_Leser, so the two cannot drift apart. Their order is the file layout: a field added,
  // dropped or resized shifts everything behind it and makes existing save games unreadable.
  s.leer(24);  // the list head is no file data
  s.text(t.name, sizeof t.name);
  s.text(t.kurzname, sizeof t.kurzname);
  s.text(t.stadt, sizeof t.stadt);
  s.leer(2);
  s.zahl(t.nation);
  s.zahl(t.kontinent);
  s.leer(1);
  s.zahl(t.wappen_nr);
  s.bytes(t.klima, 3);
  s.zahl(t.status);
  s.zahl(t.flags);
  s.zahl(t.wert_152);
  s.zahl(t.staerke_varianz);
  s.zahl(t.wert_170);
  s.zahl(t.wert_171);
  s.bytes(t.training, 14);
  s.bytes(t.torwart_training, 3);
  for (auto& art : t.einzeltraining) s.zahlen(art);
  s.bytes(t.spiel_taktik, 8);
  s.bytes(t.basis_taktik, 8);
  s.zahl(t.moral);
  s.leer(1);
  s.zahlen(t.beobachtet);
  s.bytes(t.assistent_daten, 94);
  // Low bytes in the league-number fields, high bytes in the two spare bytes.
  uint8_t liga_hoch = 0, start_hoch = 0;
  // League numbers reach 383 and do not fit one byte: 300 is split into 44 and 1. The financial
  // strength lies between the two halves, so these five calls must keep their order.
  Satz_Low_Byte(s, t.liga_nr, liga_hoch);
  Satz_Low_Byte(s, t.liga_nr_saisonstart, start_hoch);
  s.zahl(t.finanzkraft);
  Satz_High_Byte(s, t.liga_nr, liga_hoch);
  Satz_High_Byte(s, t.liga_nr_saisonstart, start_hoch);
  s.zahl(t.wert_200);
  s.zahl(t.wert_201);
  s.zahl(t.jugendarbeit);
  s.zahl(t.jugend_betrag);
  s.bytes(t.farben, 36);
  auto& sp = t.suchprofile;
  s.zahlen(sp.alter_min);
  s.zahlen(sp.alter_max);
  s.zahlen(sp.staerke_min);
  s.zahlen(sp.staerke_max);
  s.zahlen(sp.zone_von);
  s.zahlen(sp.zone_bis);
  s.zahlen(sp.spieler);
  s.zahlen(sp.prioritaet);
  s.bytes(sp.torwart, 4);
  s.bytes(sp.aktiv, 4);
  s.bytes(sp.rest, sizeof sp.rest);
  s.bytes(t.praemien, 32);
  s.zahl(t.spieleranzahl);
  s.bytes(t.assistenten, 136);
  s.bytes(t.personal, 96);
  s.bytes(t.jugend_personal, 24);
  s.bytes(t.jugend_ergebnisse, 46);
  s.bytes(t.taktik_gewohnheit, 24);
  s.leer(2);
  // When writing, this is 1 for a team with a manager. When reading, the value from the file
  // replaces it and is returned, while t.manager stays null until the caller loads the manager.
  uint32_t marke = t.manager != nullptr;
  s.zahl(marke);
  s.zahlen(t.staerke);
  s.zahlen(t.kti);
  s.zahl(t.nummer);
  s.leer(2);
  return marke;
}

// The type of the argument sets the number of bytes, 2 for int16_t and 4 for int32_t, so the
// reading side has to use the same type.
template <typename T>
bool block_schreiben(Disk_Datei* datei, T wert) {
  uint8_t puffer[sizeof(T)];
  Satz_Schreiber{puffer}.zahl(wert);
  return Disk_Block_Schreiben(datei, puffer, sizeof puffer);
}

// On a failed read `wert` keeps its old value.
template <typename T>
bool block_lesen(Disk_Datei* datei, T& wert) {
  uint8_t puffer[sizeof(T)];
  if (!Disk_Block_Lesen(datei, puffer, sizeof puffer)) return false;
  Satz_Leser{puffer}.zahl(wert);
  return true;
}

bool tabelle_schreiben(Disk_Datei* datei, const int32_t* werte, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!block_schreiben(datei, werte[i])) return false;
  return true;
}

// Stops at the first failure; entries read up to then are already overwritten.
bool tabelle_lesen(Disk_Datei* datei, int32_t* werte, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!block_lesen(datei, werte[i])) return false;
  return true;
}

// More teams than this cannot come from a sound save game: team numbers are 16-bit.
constexpr int32_t kMaxTeams = 32000;

}  // namespace

// Writes the block in the order Team_Read_Bin_Block expects. The chain and the loop stop at the
// first failed write, which leaves an incomplete block and returns false. The spare record is not
// written.
bool Team_Write_Bin_Block(Disk_Datei* datei) {
  // Without a table the count is written as 0 and not -1, which the reader would reject.
  const int32_t zahl = Team_Anzahl() < 0 ? 0 : anzahl;
  // The number goes out in 16 bits, matching the int16_t the reader uses.
  bool ok = block_schreiben(datei, zahl) && block_schreiben(datei, static_cast<int16_t>(deutschland)) &&
            block_schreiben(datei, transfermarkt) && block_schreiben(datei, jugendteam) &&
            block_schreiben(datei, Aktuelles_Team) && tabelle_schreiben(datei, menue_worte, 4) &&
            tabelle_schreiben(datei, &ligen.staerke[0][0], TEAM_ANZAHL_LIGEN * TEAM_LIGA_BLOCK) &&
            tabelle_schreiben(datei, ligen.teams, TEAM_ANZAHL_LIGEN) &&
            tabelle_schreiben(datei, ligen.schnitt_start, TEAM_ANZAHL_LIGEN);
  uint8_t satz[TEAM_DATEN_GROESSE];
  for (int i = 0; ok && i < zahl; ++i) {
    team_felder(Satz_Schreiber{satz}, tabelle[i]);
    ok = Disk_Block_Schreiben(datei, satz, sizeof satz);
    // The marker inside the record just written announces this block, so nothing may come between
    // the two.
    if (ok && tabelle[i].manager) ok = Manager_Team_Write_Bin_Block(datei, tabelle[i].manager);
  }
  return ok;
}

// Replaces the whole table. The old one is freed first, so after a failure there is none, while
// the menu words and league tables may already hold values from the file. Aktuelles_Team changes
// only on success.
bool Team_Read_Bin_Block(Disk_Datei* datei) {
  Team_Freigeben(1);
  // The three stored special numbers are read to reach the data behind them and then dropped; the
  // search by name below sets them afresh.
  int32_t zahl = 0, tm = 0, jt = 0, aktiv = 0;
  int16_t de = 0;
  if (!block_lesen(datei, zahl) || !block_lesen(datei, de) || !block_lesen(datei, tm) || !block_lesen(datei, jt) ||
      !block_lesen(datei, aktiv) || !tabelle_lesen(datei, menue_worte, 4) ||
      !tabelle_lesen(datei, &ligen.staerke[0][0], TEAM_ANZAHL_LIGEN * TEAM_LIGA_BLOCK) ||
      !tabelle_lesen(datei, ligen.teams, TEAM_ANZAHL_LIGEN) ||
      !tabelle_lesen(datei, ligen.schnitt_start, TEAM_ANZAHL_LIGEN))
    return false;
  // The count comes from the file and decides the size of the allocation, so it is checked before
  // the table is created.
  if (zahl < 0 || zahl > kMaxTeams) {
    Debug_Printf("Team_Read_Bin_Block: Teamanzahl %d fehlerhaft!\n", zahl);
    return false;
  }
  if (!Team_Tabelle_Anlegen(zahl)) return false;
  uint8_t satz[TEAM_DATEN_GROESSE];
  for (int i = 0; i < zahl; ++i) {
    if (!Disk_Block_Lesen(datei, satz, sizeof satz)) {
      Team_Freigeben(1);
      return false;
    }
    if (team_felder(Satz_Leser{satz}, tabelle[i]) != 0) {
      // The manager record travels right behind its team.
      tabelle[i].manager = Manager_Team_Read_Bin_Block(datei);
      // An announced manager that cannot be read ends the loading, since the start of the next
      // team would be unknown.
      if (tabelle[i].manager == nullptr) {
        Debug_Printf("Team_Read_Bin_Block: Managerdaten bei Team %d nicht lesbar!\n", i);
        Team_Freigeben(1);
        return false;
      }
    }
  }
  // Possible only now that all names are loaded. A missing pseudo team is logged, but the load
  // still succeeds.
  Team_Pseudo_Teams_Suchen();
  if (transfermarkt < 0) Debug_Printf("Team_Read_Bin_Block: TRANSFERMARKT nicht gefunden!\n");
  if (jugendteam < 0) Debug_Printf("Team_Read_Bin_Block: JUGENDTEAM nicht gefunden!\n");
  // A stored number outside the table becomes -1: with 20 teams, 19 is kept and 20 is not.
  Aktuelles_Team = aktiv >= -1 && aktiv < zahl ? aktiv : -1;
  return true;
}
