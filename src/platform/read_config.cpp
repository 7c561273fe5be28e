#include "platform/read_config.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "host/cp1252.h"
#include "host/host.h"
#include "platform/debug.h"
#include "platform/haken.h"
#include "platform/disk.h"
#include "platform/liste.h"
#include "platform/registry.h"
#include "platform/requester.h"
#include "platform/speicher.h"
#include "platform/temp.h"

namespace {

constexpr int kMaxZeichen = READ_CONFIG_PUFFER - 1;
constexpr int kMaxAliasWarnungen = 5;
constexpr int kInfotextSuche = 100;
// A file larger than this is read through a window of this size as the items
// go by, not held whole: the large league system's player file has 21 MB, and
// copying it into fresh memory cost more than reading its items.
constexpr int32_t kFenster = 64 * 1024;
// Blank, no-break space, ";", tab; line feed and carriage return always separate.
constexpr char kStandardSeparatoren[] = " \xA0;\t";

const char* const kDateien[5] = {"spieler.cfg", "team.cfg", "wettbewerb.cfg", "personal.cfg", "zeitplan.cfg"};
const char* const kAliasDateien[5] = {"spieler_alias.cfg", "team_alias.cfg", "wettbewerb_alias.cfg",
                                      "personal_alias.cfg", "zeitplan_alias.cfg"};

struct Ebene {
  char* text = nullptr;         // the whole text, or the window of `datei`
  Disk_Datei* datei = nullptr;  // a file read through the window; null: `text` holds it whole
  int32_t fenster = 0;          // the position of text[0]
  int32_t fenster_laenge = 0;   // the characters in `text`
  int32_t laenge = 0;
  int32_t position = 0;
  int32_t zeilenstart = 0;
  char schluesselwort[READ_CONFIG_PUFFER] = {};
  char wert[READ_CONFIG_PUFFER] = {};
  const char* token = nullptr;
  int32_t klammern = 0;
  bool quote = false;
  int32_t zeile = 1;
  char datei_name[64] = {};  // "1_spieler.cfg": where a warning's line lies; empty for a text
  bool zeilenende = false;
  Liste alias = {};
  bool hat_alias = false;
  bool zaehlt_ohne_alias = false;  // this level raised the count of alias-less levels
  bool hat_checksumme = false;
  uint32_t gespeichert = 0;
  uint32_t laufend = 0;
  uint32_t zeichen_index = 0;
};

Ebene ebenen[READ_CONFIG_EBENEN];
int aktuell = -1;

bool checksumme_an = true;
int alias_status = CONFIG_ALIAS_OK;
int alias_warnungen = 0;
bool alias_liste_gemeldet = false;
int ebenen_ohne_alias = 0;
Liste globale_alias = {};
bool globale_alias_da = false;
char leer[1] = {0};

Ebene* ebene() { return aktuell >= 0 ? &ebenen[aktuell] : nullptr; }

char gross(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// Decimal conversion as the files use it: leading blanks, an optional sign, digits;
// the rest is ignored. The value is exact up to 2^40, then held there: no
// number is read as the low bits of a longer one.
int64_t zahl64(const char* text) {
  constexpr int64_t kGrenze = int64_t(1) << 40;
  while (*text == ' ' || *text == '\t') ++text;
  bool minus = false;
  if (*text == '-' || *text == '+') minus = *text++ == '-';
  int64_t wert = 0;
  while (*text >= '0' && *text <= '9') wert = std::min(kGrenze, wert * 10 + (*text++ - '0'));
  return minus ? -wert : wert;
}

// A number for a 32-bit field. One that 32 bits cannot hold is out of the range
// of every field: it is warned about and held at the nearer bound, so the
// loader's own range then treats it as the too large or too small value it is.
int32_t zahl(const char* text) {
  const int64_t wert = zahl64(text);
  if (wert >= INT32_MIN && wert <= INT32_MAX) return static_cast<int32_t>(wert);
  const int32_t grenze = wert < 0 ? INT32_MIN : INT32_MAX;
  // The line alone would not say which of the installation's files to mend.
  const char* datei = aktuell >= 0 ? ebenen[aktuell].datei_name : "";
  Requester_Printf("%s%s[%d] Achtung: Der Wert %s liegt außerhalb [%d,%d] und wird auf %d gesetzt.\n"_w, datei,
                   datei[0] ? " " : "", Read_Config_Zeilennummer(), text, INT32_MIN, INT32_MAX, grenze);
  return grenze;
}

void alias_status_melden(const char* name) {
  const bool gestartet = Read_Config_Eingang_Gestartet() != 0;
  if (gestartet && alias_warnungen < kMaxAliasWarnungen) {
    ++alias_warnungen;
    Requester_Printf("Achtung: Alias '%s' nicht definiert !\n", name);
  }
}

// The separators of the last call as a table by character: files are read
// character by character, and a search of the separator text for each was the
// larger part of reading a large configuration set.
struct Trenner {
  char text[16] = {};
  bool gilt = false;
  bool tabelle[256] = {};
};

const bool* trenner_tabelle(const char* separatoren) {
  static Trenner t;
  if (t.gilt && std::strcmp(t.text, separatoren) == 0) return t.tabelle;
  std::memset(t.tabelle, 0, sizeof t.tabelle);
  for (const char* p = separatoren; *p; ++p) t.tabelle[static_cast<unsigned char>(*p)] = true;
  // A longer text is not kept: it is rebuilt for each item.
  t.gilt = std::strlen(separatoren) < sizeof t.text;
  if (t.gilt) std::strcpy(t.text, separatoren);
  return t.tabelle;
}

// The standard separators' table, built once: nearly every item is read with them.
const bool* standard_trenner() {
  static const bool* const tabelle = [] {
    static bool t[256] = {};
    for (const char* p = kStandardSeparatoren; *p; ++p) t[static_cast<unsigned char>(*p)] = true;
    return t;
  }();
  return tabelle;
}

// Moves the window of a file read piece by piece to the current position.
// False at the end: a file that shrank since it was opened ends where its
// bytes stopped, as if it had been that long.
bool fenster_fuellen(Ebene& e) {
  const int32_t n = std::min(kFenster, e.laenge - e.position);
  const uint32_t r = e.datei && n > 0 ? Disk_Datei_Stueck_Lesen(e.datei, static_cast<uint32_t>(e.position), e.text,
                                                                static_cast<uint32_t>(n))
                                      : 0;
  e.fenster = e.position;
  e.fenster_laenge = static_cast<int32_t>(r);
  if (r == 0) e.laenge = e.position;
  return r > 0;
}

// The whole text of a file read through its window, for the edits that change
// or write it; false when there is no room for it.
bool ganz_halten(Ebene& e) {
  if (!e.datei) return true;
  auto* ganz = static_cast<char*>(Speicher_Anfordern(std::size_t(e.laenge) + 1));
  if (!ganz) return false;
  const auto r = static_cast<int32_t>(Disk_Datei_Stueck_Lesen(e.datei, 0, ganz, static_cast<uint32_t>(e.laenge)));
  ganz[r] = 0;
  Speicher_Befreien(e.text);
  e.text = ganz;
  e.datei = Disk_Datei_Schliessen(e.datei);
  e.laenge = e.fenster_laenge = r;
  e.fenster = 0;
  e.position = std::min(e.position, e.laenge);
  return true;
}

// One item into `ziel`: -1 at the end of the source, 1 when characters were stored, else 0.
int item_lesen(Ebene& e, const bool* trenner, char* ziel, bool an_zeilenende_halten) {
  if (e.position >= e.laenge) {
    ziel[0] = 0;
    return -1;
  }
  // The state is held in locals while the characters go by: a store into
  // `ziel` could otherwise change any of the level's fields, and every one
  // would be read again for each character.
  int32_t zeile = e.zeile;
  int32_t klammern = e.klammern;
  bool quote = e.quote;
  bool zeilenende = e.zeilenende;
  uint32_t laufend = e.laufend;
  uint32_t zeichen_index = e.zeichen_index;
  int gespeichert = 0;
  bool kommentar = false;
  bool voll = false;
  bool fertig = false;
  while (!fertig && e.position < e.laenge) {
    if (static_cast<uint32_t>(e.position - e.fenster) >= static_cast<uint32_t>(e.fenster_laenge) && !fenster_fuellen(e))
      break;
    const char* const text = e.text;
    const int32_t ende = std::min(e.fenster_laenge, e.laenge - e.fenster);
    int32_t i = e.position - e.fenster;
    while (i < ende) {
      const char c = text[i];
      const bool zeilenumbruch = c == '\n' || c == '\r';
      if (c == '\n') ++zeile;
      if (zeilenumbruch) quote = false;
      const bool separator = zeilenumbruch || (!quote && trenner[static_cast<unsigned char>(c)]);
      if (separator) {
        ++i;
        if (c == ';') kommentar = true;
        zeilenende = false;
        if (c == '\n') {
          kommentar = false;
          zeilenende = true;
          if (an_zeilenende_halten) {
            fertig = true;
            break;
          }
        }
        if (gespeichert > 0) {
          fertig = true;
          break;
        }
        continue;
      }
      if (kommentar) {
        ++i;
        continue;
      }
      if (c == '[') {
        ++klammern;
      } else if (c == ']' && klammern > 0) {
        --klammern;
      } else if (c == '"') {
        quote = !quote;
      } else if (klammern == 0) {
        ziel[gespeichert++] = c;
        if (laufend != 0) {
          laufend += zeichen_index * static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
          ++zeichen_index;
        }
        // The character that filled the buffer is read again by the next item.
        if (gespeichert == kMaxZeichen) {
          voll = fertig = true;
          break;
        }
      }
      ++i;
    }
    e.position = e.fenster + i;
  }
  e.zeile = zeile;
  e.klammern = klammern;
  e.quote = quote;
  e.zeilenende = zeilenende;
  e.laufend = laufend;
  e.zeichen_index = zeichen_index;
  if (voll) Requester_Printf("%s", "ACHTUNG: Maximale Buffergröße für Config-Zeile überschritten!\n"_w);
  ziel[gespeichert] = 0;
  return gespeichert > 0 ? 1 : 0;
}

// Opens the next level; false (with the message) when three are open already.
bool ebene_betreten(const char* meldung) {
  if (aktuell + 1 >= READ_CONFIG_EBENEN) {
    Debug_Printf("%s", meldung);
    return false;
  }
  ++aktuell;
  Ebene& e = ebenen[aktuell];
  e.text = nullptr;
  e.datei = nullptr;
  e.fenster = e.fenster_laenge = 0;
  e.laenge = e.position = e.zeilenstart = 0;
  e.schluesselwort[0] = e.wert[0] = 0;
  e.token = nullptr;
  e.klammern = 0;
  e.quote = false;
  e.zeile = 1;
  e.zeilenende = false;
  e.hat_alias = false;
  e.zaehlt_ohne_alias = false;
  e.hat_checksumme = false;
  e.gespeichert = e.laufend = e.zeichen_index = 0;
  alias_liste_gemeldet = false;
  alias_warnungen = 0;
  return true;
}

void ebene_verlassen() {
  Ebene& e = ebenen[aktuell];
  if (e.hat_alias) Liste_Alle_Loeschen(&e.alias);
  e.hat_alias = false;
  if (e.zaehlt_ohne_alias) --ebenen_ohne_alias;
  e.zaehlt_ohne_alias = false;
  e.text = Speicher_Befreien(e.text);
  e.datei = Disk_Datei_Schliessen(e.datei);
  e.fenster = e.fenster_laenge = 0;
  e.laenge = e.position = 0;
  e.datei_name[0] = '\0';
  --aktuell;
}

void datei_defekt(const char* pfad, const char* was);

// What an alias may stand for: a whole number, or JA or NEIN.
bool alias_wert_gueltig(const char* wert) {
  if (!wert) return false;
  if (std::strcmp(wert, "JA") == 0 || std::strcmp(wert, "NEIN") == 0) return true;
  if (*wert == '-' || *wert == '+') ++wert;
  if (!*wert) return false;
  for (; *wert; ++wert)
    if (*wert < '0' || *wert > '9') return false;
  return true;
}

// The damaged alias file said last: every configuration file opens it again,
// and the player hears of it once, not at every file.
char alias_gemeldet[2 * APP_PFAD_LAENGE] = "";

// Reads an alias file (names with their values) into a new list, in file order.
// A file with an entry that is no name with a number is not an alias file
// (garbage, or another file under its name): it is named and not taken, so
// that no identifier of the set quietly stands for a wrong number.
bool alias_liste_laden(Liste* liste, int art, int alias_set) {
  if (!Read_Config_Open(art, -1, alias_set)) return false;
  Liste_Neu(liste);
  Liste_Element* letztes = liste;
  for (;;) {
    char* name = Read_Config_Next_Line(nullptr, true);
    if (!name[0]) break;
    if (!alias_wert_gueltig(ebene()->token)) {
      char pfad[2 * APP_PFAD_LAENGE];
      Text_Formatieren_Max(pfad, sizeof pfad, "%s\\%d_%s", App_Pfade.config, alias_set + 1, kAliasDateien[art]);
      if (std::strcmp(pfad, alias_gemeldet) != 0) {
        std::snprintf(alias_gemeldet, sizeof alias_gemeldet, "%s", pfad);
        char was[96];
        std::snprintf(was, sizeof was, "ist keine Alias-Liste (Zeile %d: kein Name mit Zahl)",
                      static_cast<int>(Read_Config_Zeilennummer()));
        datei_defekt(pfad, was);
      }
      Read_Config_Close();
      Liste_Alle_Loeschen(liste);
      return false;
    }
    const auto wert = static_cast<uint32_t>(Read_Config_Get_Int());
    Liste_Element* neu = Liste_Neues_Element(liste, letztes, name, uint32_t(std::strlen(name) + 1), wert);
    if (neu) letztes = neu;
  }
  Read_Config_Close();
  return true;
}

// The alias list of the level just entered; a nested level without its own uses
// the enclosing file's.
void ebene_alias_laden(int alias_art, int alias_set) {
  const int hier = aktuell;
  bool geladen = false;
  if (alias_set != -1 && alias_art >= 0 && alias_art <= CONFIG_ZEITPLAN)
    geladen = alias_liste_laden(&ebenen[hier].alias, alias_art, alias_set);
  ebenen[hier].hat_alias = geladen;
  if (!geladen && hier > 0) {
    ebenen[hier].zaehlt_ohne_alias = true;
    ++ebenen_ohne_alias;
  }
}

Liste* alias_liste_der_ebene() {
  int i = aktuell - ebenen_ohne_alias;
  if (i < 0) i = 0;
  return ebenen[i].hat_alias ? &ebenen[i].alias : nullptr;
}

// Says which configuration file is damaged and how: in the requester and, for
// whoever started the program from a shell, on standard error.
// The path is shown as the system writes it, with one kind of separator: the
// game's own paths join the installation's folder with backslashes.
void datei_defekt(const char* pfad, const char* was) {
  const std::string gezeigt = host::native_path(pfad);
  std::fprintf(stderr, "Veltra: %s: Konfigurationsdatei %s\n", veltra::cp1252_to_utf8(gezeigt.c_str()).c_str(), was);
  char* name = Temp_Sprintf("%s", gezeigt.c_str());
  Text_Markup_Entschaerfen(name);
  Requester_Printf("Die Konfigurationsdatei %s %s!", name, was);
}

}  // namespace

void Read_Config_Datei_Defekt(const char* pfad, const char* was) { datei_defekt(pfad, was); }

void Read_Config_Meldungen_Vergessen() { alias_gemeldet[0] = 0; }

bool Read_Config_Open(int art, int set, int alias_set) {
  if (art < CONFIG_SPIELER || art > CONFIG_ZEITPLAN) {
    Debug_Printf("Read_Config_Open: falscher Modus!");
    return false;
  }
  char pfad[2 * APP_PFAD_LAENGE];
  if (set == -1)
    Text_Formatieren_Max(pfad, sizeof pfad, "%s\\%d_%s", App_Pfade.config, alias_set + 1, kAliasDateien[art]);
  else
    Text_Formatieren_Max(pfad, sizeof pfad, "%s\\%d_%s", App_Pfade.config, set + 1, kDateien[art]);

  if (!ebene_betreten("Maximale Schachtelungstiefe für Config-Files überschritten\n"_w)) return false;
  // Every kind takes its aliases from the set's competition alias file, which
  // holds the identifiers all the other files refer to.
  if (set != -1)
    ebene_alias_laden(CONFIG_WETTBEWERB, alias_set);
  else
    ebene_alias_laden(-1, -1);

  Ebene& e = ebenen[aktuell];
  Disk_Datei* datei = Disk_Datei_Oeffnen_Lesen(pfad);
  const uint32_t groesse = datei ? Disk_Datei_Groesse(datei) : 0;
  const bool lesbar = datei && !Disk_Fehler_Status(datei);
  // A small file is read whole, a large one through its window.
  const int32_t puffer = lesbar && groesse <= INT32_MAX ? std::min(kFenster, static_cast<int32_t>(groesse)) : 0;
  e.text = lesbar && groesse <= INT32_MAX ? static_cast<char*>(Speicher_Anfordern(std::size_t(puffer) + 1)) : nullptr;
  if (!e.text) {
    // A file that is not there is the caller's to judge (some are optional);
    // one that is there but cannot be read is named.
    if (lesbar || std::filesystem::exists(host::native_path(pfad)))
      datei_defekt(pfad, lesbar && groesse > INT32_MAX
                             ? "ist zu groß"
                             : (std::filesystem::is_directory(host::native_path(pfad)) ? "ist ein Ordner"
                                                                                       : "kann nicht gelesen werden"));
    Disk_Datei_Schliessen(datei);
    ebene_verlassen();
    return false;
  }
  e.datei = datei;
  Text_Formatieren_Max(e.datei_name, sizeof e.datei_name, "%d_%s", (set == -1 ? alias_set : set) + 1,
                       set == -1 ? kAliasDateien[art] : kDateien[art]);
  e.laenge = static_cast<int32_t>(groesse);
  fenster_fuellen(e);
  e.text[e.fenster_laenge] = 0;
  // A file held whole needs its handle no longer.
  if (e.laenge == e.fenster_laenge) e.datei = Disk_Datei_Schliessen(e.datei);
  // An empty file opens (it holds no item), but nobody writes one on purpose.
  if (e.laenge == 0) datei_defekt(pfad, "ist leer");

  const char* erstes = Read_Config_Next_Line(nullptr, true);
  if (std::strcmp(erstes, "CHECKSUMME") == 0) {
    // The checksum is unsigned: all of its 32 bits are a valid value.
    e.gespeichert = static_cast<uint32_t>(e.token ? zahl64(e.token) : 1);
    e.hat_checksumme = true;
  } else {
    e.hat_checksumme = false;
    e.position = 0;
    e.zeile = 1;
    e.zeilenende = false;
    e.klammern = 0;
    e.quote = false;
  }
  // The CHECKSUMME line itself is not summed; a file without any item sums nothing.
  e.laufend = erstes[0] ? 1 : 0;
  e.zeichen_index = 0;
  e.token = nullptr;
  alias_status = CONFIG_ALIAS_OK;
  return true;
}

bool Read_Config_Open_Text(const char* text, int32_t laenge, int alias_art, int, int alias_set) {
  if (!text || laenge < 0) return false;
  if (!ebene_betreten("Achtung: Maximale Schachtelungstiefe für Config-Files überschritten\n"_w)) return false;
  ebene_alias_laden(alias_art, alias_set);
  Ebene& e = ebenen[aktuell];
  e.text = static_cast<char*>(Speicher_Anfordern(std::size_t(laenge) + 1));
  if (!e.text) {
    ebene_verlassen();
    return false;
  }
  std::memcpy(e.text, text, std::size_t(laenge));
  e.text[laenge] = 0;
  e.laenge = e.fenster_laenge = laenge;
  return true;
}

uint32_t Read_Config_Checksumme_Von_Text(const char* text, int32_t laenge) {
  if (!Read_Config_Open_Text(text, laenge, -1, 0, -1)) return 0;
  Ebene& e = ebenen[aktuell];
  // Summed as Read_Config_Open sums a file: the CHECKSUMME line is left out,
  // the sum starts with the first item after it.
  const char* erstes = Read_Config_Next_Line(nullptr, true);
  if (std::strcmp(erstes, "CHECKSUMME") != 0) {
    e.position = 0;
    e.zeile = 1;
    e.zeilenende = false;
    e.klammern = 0;
    e.quote = false;
  }
  e.laufend = erstes[0] ? 1 : 0;
  e.zeichen_index = 0;
  while (Read_Config_Next_Line(nullptr, true)[0]) {
  }
  const uint32_t summe = e.laufend;
  Read_Config_Close();
  return summe;
}

void Read_Config_Close() {
  if (aktuell >= 0) ebene_verlassen();
}

char* Read_Config_Next_Line(const char* separatoren, bool mit_wert) {
  Ebene* e = ebene();
  if (!e) return leer;
  const bool* trenner = separatoren ? trenner_tabelle(separatoren) : standard_trenner();
  e->zeilenstart = e->position;
  for (;;) {
    const int r = item_lesen(*e, trenner, e->schluesselwort, false);
    if (r == -1) {
      e->token = nullptr;
      return e->schluesselwort;
    }
    ++e->zeichen_index;
    for (char* p = e->schluesselwort; *p; ++p) *p = gross(*p);
    if (r == 1) {
      if (!mit_wert) {
        e->token = e->schluesselwort;
      } else if (e->zeilenende) {
        // The keyword ended its line: there is no value.
        e->token = nullptr;
      } else {
        e->token = item_lesen(*e, trenner, e->wert, true) == 1 ? e->wert : nullptr;
        // Values are the texts of the file (names among them), shown later through
        // the text mark-up: a picture or font code in them must print as letters,
        // never reach for a handle. Keywords are upper-cased, so carry no code.
        if (e->token != nullptr) Text_Markup_Entschaerfen(e->wert);
      }
      return e->schluesselwort;
    }
  }
}

const char* Read_Config_Get_Token() {
  Ebene* e = ebene();
  if (!e) return leer;
  return e->token ? e->token : e->schluesselwort;
}

int32_t Read_Config_Get_Int() {
  alias_status = CONFIG_ALIAS_OK;
  Ebene* e = ebene();
  if (!e || !e->token) return 1;
  const char* token = e->token;
  if (std::strcmp(token, "JA") == 0) return 1;
  if (std::strcmp(token, "NEIN") == 0) return 0;
  if (token[0] == '#') {
    Liste* liste = alias_liste_der_ebene();
    if (liste) {
      if (Liste_Element* alias = Liste_Suche_String(liste, token + 1)) return static_cast<int32_t>(alias->schluessel);
      alias_status = CONFIG_ALIAS_UNBEKANNT;
      alias_status_melden(token + 1);
      return 1;
    }
    alias_status = CONFIG_ALIAS_KEINE_LISTE;
    if (!alias_liste_gemeldet) {
      alias_liste_gemeldet = true;
      Requester_Printf("Achtung: Alias-Liste nicht definiert !\n");
    }
  }
  return zahl(token);
}

int Read_Config_Get_Alias_Status() { return alias_status; }

int32_t Read_Config_Zeilennummer() {
  Ebene* e = ebene();
  if (!e) return 0;
  return e->zeile - (e->zeilenende ? 1 : 0);
}

int32_t Read_Config_Get_Laenge() { return ebene() ? ebene()->laenge : 0; }

int32_t Read_Config_Get_Position() { return ebene() ? ebene()->position : 0; }

int32_t Read_Config_Get_Zeilenstart() { return ebene() ? ebene()->zeilenstart : 0; }

void Read_Config_Set_Checksumme(bool an) { checksumme_an = an; }

bool Read_Config_Checksumme_Pruefen(uint32_t* laufend) {
  if (!checksumme_an) return true;
  Ebene* e = ebene();
  const uint32_t summe = e ? e->laufend : 0;
  if (laufend) *laufend = summe;
  if (e && e->hat_checksumme) return summe == e->gespeichert;
  Status_Text(0xF0000, "CHK:%u", summe);
  return true;
}

uint32_t Read_Config_Get_Checksumme() { return ebene() ? ebene()->laufend : 0; }

const char* Read_Config_Infotext(int art, int set) {
  char* text = Temp_String_Buffer();
  std::snprintf(text, TEMP_STRING_LAENGE, "Keine Beschreibung");
  if (!Read_Config_Open(art, set, -1)) return text;
  for (int i = 0; i < kInfotextSuche; ++i) {
    const char* wort = Read_Config_Next_Line(nullptr, true);
    if (!wort[0]) break;
    if (std::strcmp(wort, "INFOTEXT") == 0) {
      std::snprintf(text, TEMP_STRING_LAENGE, "%s", Read_Config_Get_Token());
      break;
    }
  }
  Read_Config_Close();
  return text;
}

const char* Read_Config_Get_Filenamen(int art, int set) {
  if (art < CONFIG_SPIELER || art > CONFIG_PERSONAL) {
    Debug_Printf("Read_Config_Get_Filenamen: falscher Modus!");
    return nullptr;
  }
  return Temp_Sprintf("%s\\%d_%s", App_Pfade.config, set + 1, kDateien[art]);
}

void Read_Config_Alias_Laden(int art, int alias_set) {
  if (alias_set == -1) return;
  Read_Config_Alias_Freigeben();
  globale_alias_da = alias_liste_laden(&globale_alias, art, alias_set);
}

void Read_Config_Alias_Freigeben() {
  if (globale_alias_da) Liste_Alle_Loeschen(&globale_alias);
  globale_alias_da = false;
}

const char* Read_Config_Alias_Suchen(int32_t wert) {
  if (!globale_alias_da) return nullptr;
  Liste_Element* e = Liste_Suche_Element(&globale_alias, static_cast<uint32_t>(wert));
  return e ? static_cast<const char*>(e->daten) : nullptr;
}

bool Read_Config_Text_Einfuegen(int32_t position, const char* text, int32_t laenge) {
  Ebene* e = ebene();
  if (!e || !ganz_halten(*e) || !text || laenge <= 0 || position < 0 || position > e->laenge) return false;
  if (laenge > INT32_MAX - 1 - e->laenge) return false;
  const int32_t neu_laenge = e->laenge + laenge;
  auto* neu = static_cast<char*>(Speicher_Anfordern(std::size_t(neu_laenge) + 1));
  if (!neu) return false;
  std::memcpy(neu, e->text, std::size_t(position));
  std::memcpy(neu + position, text, std::size_t(laenge));
  std::memcpy(neu + position + laenge, e->text + position, std::size_t(e->laenge - position));
  neu[neu_laenge] = 0;
  Speicher_Befreien(e->text);
  e->text = neu;
  e->laenge = neu_laenge;
  return true;
}

bool Read_Config_Text_Loeschen(int32_t von, int32_t bis) {
  Ebene* e = ebene();
  if (!e || !ganz_halten(*e) || von < 0 || von > e->laenge || von >= bis) return false;
  if (bis > e->laenge) bis = e->laenge;
  std::memmove(e->text + von, e->text + bis, std::size_t(e->laenge - bis));
  e->laenge -= bis - von;
  e->text[e->laenge] = 0;
  if (e->position > e->laenge) e->position = e->laenge;
  return true;
}

bool Read_Config_Text_Schreiben(const char* name) {
  Ebene* e = ebene();
  if (!e || !name || !ganz_halten(*e)) return false;
  return host::replace_file(Temp_Sprintf("%s\\%s", App_Pfade.config, name), e->text, std::size_t(e->laenge));
}

int32_t Config_Int_Liste_Lesen(const char* text, int32_t* feld, int32_t kapazitaet) {
  if (!text || !feld || kapazitaet <= 0) return 0;
  if (!Read_Config_Open_Text(text, static_cast<int32_t>(std::strlen(text)), 0, 0, -1)) return 0;
  int32_t anzahl = 0;
  // Items beyond the caller's room are not read: the text comes from a file.
  while (anzahl < kapazitaet) {
    if (!Read_Config_Next_Line(",", false)[0]) break;
    feld[anzahl++] = Read_Config_Get_Int();
  }
  Read_Config_Close();
  return anzahl;
}
