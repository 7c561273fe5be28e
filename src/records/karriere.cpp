/*
 * Keeps the career of each managed club as one raw byte block in a list keyed by club number, its
 * numbers read and written at fixed little-endian offsets, so the block in memory is also the
 * saved form. The entry points look a club's block up through daten, and those that change or save
 * something first ask bereit whether Highscore_Init has run. History entries lie packed from the
 * front of their area, and the first one with a zero used byte ends them. Saving writes the list
 * and then the offer table; loading reads both aside and replaces the live state only when
 * everything has passed its checks.
 */
#include "records/karriere.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "records/karriere_intern.h"
#include "host/cp1252.h"
#include "records/kalender.h"
#include "records/team.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/liste.h"

namespace {

constexpr uint32_t kTeamsMax = 32000;  // the most teams a team file may name

// Entry n starts at byte 16 + 20 * n, so entry 2 starts at 56. The clearing matters because bytes
// 2, 3 and 17 to 19 belong to no field and would otherwise carry old contents into the save.
void eintrag_schreiben(uint8_t* d, int n, const Highscore_Historie_Eintrag& e) {
  uint8_t* b = d + HS_EINTRAEGE + n * HIGHSCORE_EINTRAG_BYTES;
  std::memset(b, 0, HIGHSCORE_EINTRAG_BYTES);
  Le16_Schreiben(b, static_cast<uint16_t>(e.wettbewerb));
  Le32_Schreiben(b + 4, static_cast<uint32_t>(e.wert));
  Le32_Schreiben(b + 8, static_cast<uint32_t>(e.jahr));
  Le16_Schreiben(b + 12, static_cast<uint16_t>(e.saison));
  b[14] = e.flag;
  b[15] = e.runde;
  b[16] = e.benutzt;
}

int32_t heute_jahr() {
  const Kalender_Datum* d = Kalender_Get_Datum(KALENDER_HEUTE, false);
  return d ? d->Jahr : 1999;
}

}  // namespace

namespace karriere_intern {

Liste liste = {};
bool initialisiert = false;
Highscore_Angebot_Zeile angebote[HIGHSCORE_ANGEBOTE];

bool bereit() {
  if (!initialisiert) Debug_Printf("%s", "Highscore muß initialisiert werden\n"_w);
  return initialisiert;
}

// ---- fields of a record ----

int32_t i32(const uint8_t* d, int off) { return static_cast<int32_t>(Le32_Lesen(d + off)); }
void i32(uint8_t* d, int off, int32_t w) { Le32_Schreiben(d + off, static_cast<uint32_t>(w)); }
float f32(const uint8_t* d, int off) {
  const uint32_t bits = Le32_Lesen(d + off);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  // Infinities become 0 as well: liga_wert converts the result to an integer, which is undefined
  // for a value that is not finite.
  return std::isfinite(f) ? f : 0.0f;
}
void f32(uint8_t* d, int off, float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  Le32_Schreiben(d + off, bits);
}

Highscore_Historie_Eintrag eintrag_lesen(const uint8_t* d, int n) {
  const uint8_t* b = d + HS_EINTRAEGE + n * HIGHSCORE_EINTRAG_BYTES;
  Highscore_Historie_Eintrag e;
  e.wettbewerb = static_cast<int16_t>(Le16_Lesen(b));
  e.wert = static_cast<int32_t>(Le32_Lesen(b + 4));
  e.jahr = static_cast<int32_t>(Le32_Lesen(b + 8));
  e.saison = static_cast<int16_t>(Le16_Lesen(b + 12));
  e.flag = b[14];
  e.runde = b[15];
  e.benutzt = b[16];
  return e;
}

// Adds an entry behind the used ones; a full history drops its oldest.
void eintrag_anhaengen(uint8_t* d, const Highscore_Historie_Eintrag& e) {
  int n = Highscore_Eintraege_Anzahl(d);
  // With all 200 entries used, the later 199 move down one place and the new entry takes index
  // 199, so the history stays in the order it was added.
  if (n >= HIGHSCORE_EINTRAEGE) {
    std::memmove(d + HS_EINTRAEGE, d + HS_EINTRAEGE + HIGHSCORE_EINTRAG_BYTES,
                 (HIGHSCORE_EINTRAEGE - 1) * HIGHSCORE_EINTRAG_BYTES);
    n = HIGHSCORE_EINTRAEGE - 1;
  }
  eintrag_schreiben(d, n, e);
}

uint8_t* daten(int team) {
  // A negative number must be stopped before the cast, which would turn -1 into the key
  // 4294967295.
  if (team < 0) return nullptr;
  Liste_Element* e = Liste_Suche_Element(&liste, static_cast<uint32_t>(team));
  return e ? static_cast<uint8_t*>(e->daten) : nullptr;
}

// The season's calendar year: that of its 1 July.
int32_t saison_jahr() {
  const Kalender_Datum* d = Kalender_Get_Datum(Kalender_Get_Saisonstart(), false);
  return d ? d->Jahr : heute_jahr();
}

// Compares the place reached with the expected one, both as per cent of the league, and scales the
// ratio to at most 90. In a league of 18 with place 9 expected and place 6 held: 100 - 50 = 50
// expected, 100 - 33 = 67 reached, 67 * 100 / 50 = 134, and 134 * 45 / 100 gives 60. Without a
// league the actual place counts as the expected one, which yields 45 unless that place is 0.
int32_t liga_wert(uint8_t* d, int team) {
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  const int32_t erwartet = i32(d, HS_ERWARTETER_PLATZ);
  int32_t t = 2 * erwartet;
  if (liga >= 0 && Wettbewerb_Get_Info(liga)) {
    std::vector<int32_t> teams(1000);
    t = Wettbewerb_Get_Teams(liga, teams.data());
  }
  const int32_t erwartet_prozent = t != 0 ? 100 - erwartet * 100 / t : 0;
  int32_t platz;
  int32_t ist_prozent;
  // Once the season's end mark is set, place and percentage come from the record instead of the
  // live table.
  if (!d[HS_SAISONENDE]) {
    platz = liga >= 0 ? std::max(Wettbewerb_Get_Tabellenplatz(liga, team, -1, 0), 0) : erwartet;
    ist_prozent = t != 0 ? 100 - platz * 100 / t : 0;
    f32(d, HS_LIGA_PROZENT, static_cast<float>(ist_prozent));
  } else {
    platz = i32(d, HS_PLATZ);
    ist_prozent = static_cast<int32_t>(f32(d, HS_LIGA_PROZENT));
  }
  // Place 0 is the top of the table; at level 100 it gives a fixed 70, whatever place was
  // expected.
  if (liga >= 0 && Wettbewerb_Liga_Stufe(team) == 100 && platz == 0) return 70;
  // An expected share of 0 would divide by zero, so it counts as the capped ratio of 200.
  const int32_t r = erwartet_prozent == 0 ? 200 : std::min(ist_prozent * 100 / erwartet_prozent, 200);
  return r * 45 / 100;
}

// The rows themselves stay where they are: angebote[i].ordnung receives the index of the row
// ranked i-th. If row 7 has the most points, angebote[0].ordnung becomes 7. Rows with equal points
// keep their table order because the sort is stable.
void sortieren() {
  std::vector<int32_t> reihe;
  for (int i = 0; i < HIGHSCORE_ANGEBOTE; ++i) reihe.push_back(i);
  std::stable_sort(reihe.begin(), reihe.end(), [](int32_t a, int32_t b) {
    const bool leer_a = angebote[a].team < 0, leer_b = angebote[b].team < 0;
    if (leer_a != leer_b) return leer_b;
    return angebote[a].punkte > angebote[b].punkte;
  });
  for (int i = 0; i < HIGHSCORE_ANGEBOTE; ++i) angebote[i].ordnung = reihe[static_cast<std::size_t>(i)];
}

}  // namespace karriere_intern

using karriere_intern::angebote;
using karriere_intern::bereit;
using karriere_intern::daten;
using karriere_intern::eintrag_anhaengen;
using karriere_intern::eintrag_lesen;
using karriere_intern::i32;
using karriere_intern::initialisiert;
using karriere_intern::liga_wert;
using karriere_intern::liste;
using karriere_intern::saison_jahr;
using karriere_intern::sortieren;

void Highscore_Init() {
  if (initialisiert) Highscore_Liste_Befreien();
  Liste_Neu(&liste);
  for (Highscore_Angebot_Zeile& z : angebote) z = Highscore_Angebot_Zeile{};
  // With every row empty this sets ordnung to 0, 1, 2 and so on, so the ranking holds valid
  // indices from the start.
  sortieren();
  initialisiert = true;
}

void Highscore_Liste_Befreien() {
  if (!initialisiert) return;
  Liste_Alle_Loeschen(&liste);
  initialisiert = false;
}

bool Highscore_Initialisiert() { return initialisiert; }

bool Highscore_Speichern(Disk_Datei* datei) {
  if (!bereit()) return false;
  if (!Liste_Speichern(datei, &liste)) return false;
  // Zeroed because bytes 22 and 23 of each 24-byte row are not written below.
  uint8_t block[HIGHSCORE_ANGEBOTE * HIGHSCORE_ANGEBOT_BYTES] = {};
  for (int i = 0; i < HIGHSCORE_ANGEBOTE; ++i) {
    uint8_t* b = block + i * HIGHSCORE_ANGEBOT_BYTES;
    const Highscore_Angebot_Zeile& z = angebote[i];
    Le32_Schreiben(b, static_cast<uint32_t>(z.punkte));
    for (int k = 0; k < 3; ++k) Le32_Schreiben(b + 4 + 4 * k, static_cast<uint32_t>(z.medaillen[k]));
    Le32_Schreiben(b + 16, static_cast<uint32_t>(z.ordnung));
    Le16_Schreiben(b + 20, static_cast<uint16_t>(z.team));
  }
  return Disk_Block_Schreiben(datei, block, sizeof block);
}

bool Highscore_Laden(Disk_Datei* datei) {
  if (!initialisiert) Highscore_Init();
  Liste neu = {};
  Liste_Neu(&neu);
  bool gut = Liste_Laden(datei, &neu);
  // The size test has to pass before the record's last byte is written: the mission text takes
  // bytes 4376 to 4527, which is the end of the record.
  for (Liste_Element* e = neu.naechstes; gut && e; e = e->naechstes) {
    // The clubs are read after this section: a key is only checked to be a team number.
    gut = e->groesse == HIGHSCORE_BYTES + LISTE_KOPF_GROESSE && e->schluessel < kTeamsMax;
    // The mission text ends within its field, whatever the file says.
    if (gut) static_cast<uint8_t*>(e->daten)[HIGHSCORE_BYTES - 1] = 0;
  }
  uint8_t block[HIGHSCORE_ANGEBOTE * HIGHSCORE_ANGEBOT_BYTES];
  gut = gut && Disk_Block_Lesen(datei, block, sizeof block);
  Highscore_Angebot_Zeile zeilen[HIGHSCORE_ANGEBOTE];
  for (int i = 0; gut && i < HIGHSCORE_ANGEBOTE; ++i) {
    const uint8_t* b = block + i * HIGHSCORE_ANGEBOT_BYTES;
    Highscore_Angebot_Zeile& z = zeilen[i];
    z.punkte = static_cast<int32_t>(Le32_Lesen(b));
    for (int k = 0; k < 3; ++k) z.medaillen[k] = static_cast<int32_t>(Le32_Lesen(b + 4 + 4 * k));
    z.ordnung = static_cast<int32_t>(Le32_Lesen(b + 16));
    z.team = static_cast<int16_t>(Le16_Lesen(b + 20));
    // sortieren keeps row indices in ordnung, so a value outside 0 to 99 would name no row; -1 is
    // a valid team because it marks an empty row.
    gut = z.ordnung >= 0 && z.ordnung < HIGHSCORE_ANGEBOTE && z.team >= -1 && z.team < static_cast<int>(kTeamsMax);
  }
  if (!gut) {
    Liste_Alle_Loeschen(&neu);
    return false;
  }
  // The old records are freed only here, after the last check that can fail.
  Liste_Alle_Loeschen(&liste);
  Liste_Kopf_Verschieben(&liste, &neu);
  std::memcpy(angebote, zeilen, sizeof angebote);
  return true;
}

bool Highscore_Team_Loeschen(int team) {
  if (!bereit()) return false;
  Liste_Element* e = team >= 0 ? Liste_Suche_Element(&liste, static_cast<uint32_t>(team)) : nullptr;
  if (!e) return false;
  Liste_Element_Loeschen(&liste, e);
  return true;
}

uint8_t* Highscore_Daten_Holen(int team) {
  if (!bereit()) return nullptr;
  return daten(team);
}

bool Highscore_Eintrag(int team, int n, Highscore_Historie_Eintrag* eintrag) {
  if (!bereit()) return false;
  const uint8_t* d = daten(team);
  if (!d || n < 0 || n >= Highscore_Eintraege_Anzahl(d)) return false;
  if (eintrag) *eintrag = eintrag_lesen(d, n);
  return true;
}

int Highscore_Eintraege_Anzahl(const uint8_t* d) {
  if (!d) return 0;
  int n = 0;
  while (n < HIGHSCORE_EINTRAEGE && d[HS_EINTRAEGE + n * HIGHSCORE_EINTRAG_BYTES + 16]) ++n;
  return n;
}

void Highscore_Saisonende_Platz(int32_t wettbewerb) {
  if (!bereit()) return;
  for (Liste_Element* e = liste.naechstes; e; e = e->naechstes) {
    uint8_t* d = static_cast<uint8_t*>(e->daten);
    const int team = static_cast<int>(e->schluessel);
    if (d[HS_SAISONENDE] || Wettbewerb_Von_Team(team, true) != wettbewerb) continue;
    // Has to run before the mark is set: until then it takes the percentage from the live table
    // and stores it in the record, afterwards it would only read the stored one back. A club
    // already marked is skipped above, so a second call keeps the first result.
    liga_wert(d, team);
    d[HS_SAISONENDE] = 1;
    i32(d, HS_PLATZ, std::max(Wettbewerb_Get_Tabellenplatz(wettbewerb, team, -1, 0), 0));
    i32(d, HS_PLATZ_WETTBEWERB, wettbewerb);
  }
}

// Keeps one entry per competition and season: a later round overwrites the round of the existing
// entry, and only a first one is appended.
void Highscore_Wettbewerb_Runde_Eintragen(int team, int32_t wettbewerb, int runde) {
  if (!bereit()) return;
  uint8_t* d = daten(team);
  if (!d) return;
  // Competitions with a main id are filed under it, so their parts share one entry.
  const int32_t haupt = Wettbewerb_Get_Haupt_Id(wettbewerb);
  const int32_t id = haupt >= 0 ? haupt : wettbewerb;
  const int32_t saison = Kalender_Get_Saison();
  const int n = Highscore_Eintraege_Anzahl(d);
  for (int i = 0; i < n; ++i) {
    Highscore_Historie_Eintrag e = eintrag_lesen(d, i);
    if (e.wettbewerb == id && e.saison == saison) {
      // The round is stored in one byte; 300 becomes 255 and -1 becomes 0.
      e.runde = static_cast<uint8_t>(std::clamp(runde, 0, 255));
      eintrag_schreiben(d, i, e);
      return;
    }
  }
  Highscore_Historie_Eintrag e;
  e.wettbewerb = static_cast<int16_t>(id);
  e.jahr = saison_jahr();
  e.saison = static_cast<int16_t>(saison);
  e.runde = static_cast<uint8_t>(std::clamp(runde, 0, 255));
  e.wert = team + 1;  // the club the season was played with
  e.benutzt = 1;
  eintrag_anhaengen(d, e);
}

// The first entry of that year with a usable club decides. Clubs are stored plus one, so a value
// of 5 means club 4, and 0 is passed over as unknown. The loop ends when Highscore_Eintrag refuses
// the index, which also covers a club without a record.
int Highscore_Verein_Im_Jahr(int team, int32_t jahr) {
  Highscore_Historie_Eintrag e;
  for (int i = 0; Highscore_Eintrag(team, i, &e); ++i)
    if (e.jahr == jahr && e.wert > 0 && e.wert <= Team_Anzahl()) return e.wert - 1;
  return team;
}

int32_t Highscore_Zaehler(int team) {
  // Tests the flag directly, so asking before Highscore_Init gives 0 without a log message.
  if (!initialisiert) return 0;
  const uint8_t* d = daten(team);
  return d ? i32(d, HS_SPIELZAEHLER) : 0;
}

void Highscore_Zaehler_Addieren(int team, int32_t n) {
  if (!bereit()) return;
  uint8_t* d = daten(team);
  // The counter stops at 0, so taking a day off an empty counter changes nothing.
  if (d) i32(d, HS_SPIELZAEHLER, std::max(i32(d, HS_SPIELZAEHLER) + n, 0));
}

void Highscore_Zaehler_Abziehen(int team) { Highscore_Zaehler_Addieren(team, -1); }
