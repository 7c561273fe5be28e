#include "records/wettbewerb.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

#include "host/cp1252.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/requester.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "records/spiele.h"
#include "records/wettbewerb_abfragen.h"
#include "records/wettbewerb_config.h"
#include "records/wettbewerb_modify.h"
#include "records/wettbewerb_spielplan.h"

static_assert(offsetof(Wettbewerb_Daten, Los_Reihenfolge) == 56);
static_assert(offsetof(Wettbewerb_Daten, Paarungen) == 566);
static_assert(offsetof(Wettbewerb_Daten, Spielplan_Muster) == 1592);
static_assert(offsetof(Wettbewerb_Daten, Modus) == 1604);
static_assert(offsetof(Wettbewerb_Daten, STARTWOCHE) == 1652);
static_assert(offsetof(Wettbewerb_Daten, ENDWOCHE) == 1656);
static_assert(offsetof(Wettbewerb_Daten, QUALIWOCHE) == 1659);
static_assert(offsetof(Wettbewerb_Daten, SPIELFREI_START) == 1660);
static_assert(offsetof(Wettbewerb_Daten, WEITERKOMM_ANZ) == 1708);
static_assert(offsetof(Wettbewerb_Daten, Quali_Fuer) == 1728);
static_assert(offsetof(Wettbewerb_Daten, RUNDENTEXT) == 4300);
static_assert(offsetof(Wettbewerb_Daten, BEST_OF_X) == 4484);
static_assert(offsetof(Wettbewerb_Daten, Id) == 4568);
static_assert(offsetof(Wettbewerb_Daten, Auffuellen) == 4572);
static_assert(offsetof(Wettbewerb_Daten, Quali_Land) == 4764);
static_assert(offsetof(Wettbewerb_Daten, Spieltage_Gesamt) == 4892);
static_assert(offsetof(Wettbewerb_Daten, Platz_Team) == 4904);
static_assert(offsetof(Wettbewerb_Daten, Liste_A) == 5416);
static_assert(offsetof(Wettbewerb_Daten, Liste_C) == 5928);
static_assert(offsetof(Wettbewerb_Daten, Platz_Wert) == 6184);
static_assert(offsetof(Wettbewerb_Daten, ERSTE_GELBSPERRE) == 6696);
static_assert(offsetof(Wettbewerb_Daten, Dummy) == 6713);
static_assert(offsetof(Wettbewerb_Daten, Herkunft) == WETTBEWERB_RECORD_BYTES_ALT);
static_assert(sizeof(Wettbewerb_Daten) == WETTBEWERB_RECORD_BYTES);

// clang-format off
const char* const Wettbewerb_Modus_Namen[WETTBEWERB_MODUS_ANZAHL] = {
    "RUECKSPIELE",       "HEIMRECHT",       "KO_SYSTEM",
    "VERLAENGERUNG",     "AUSWTORE_DOPPELT", "LOSEN",
    "ENGLISCHE_TABELLE", "OHNE_SCHIRI",     "RUECKSPIEL_SOFORT",
    "AMATEUR_HEIMRECHT", "SUDDEN_DEATH",    "ELFMETERSCHIESSEN",
    "AUSRICHTER_DABEI",  "EINNAHMEN_TEILEN", "SPIELE_PRO_SPIELTAG_VARIABEL",
    "SCHIRI_NICHT_AUS_TEAMLAND", "QUALIFIKANTEN_AUS_LIGABAUM"};
// clang-format on

const char* const WETTBEWERB_POKAL_NAME = "Vereinspokal";

namespace {

Wettbewerb_Daten* tabelle = nullptr;
uint8_t* paarungs_puffer = nullptr;
constexpr int PAARUNGS_PUFFER_BYTES = 128;
bool geladen = false;

int32_t freundschaftsspiele_id = -1;
int32_t dummy_anzahl = 0;
const Wettbewerb_Daten* runden_cursor = nullptr;
const Wettbewerb_Daten* gruppen_cursor = nullptr;
int iterations_index = -1;
// The copies the queries hand out by pointer are each thread's own: a match
// is set up on a thread of the day's round.
thread_local int32_t letzte_wurzel = -1;
Wettbewerb_Abstimmung abstimmung = {0, 0, 0};
thread_local Wettbewerb_Info info;

// Moves the record's fields in save-block order: every member, reserved areas
// included, little-endian.
// The two compound fields (and arrays of them) are walked member by member.
template <typename V, typename T>
void zusammengesetzt(V& v, T& feld) {
  if constexpr (std::is_array_v<std::remove_const_t<T>>) {
    for (auto& e : feld) v(e);
  } else if constexpr (std::is_same_v<std::remove_const_t<T>, Wettbewerb_Auffuellen>) {
    v(feld.von_team), v(feld.bis_team), v(feld.anzahl);
  } else if constexpr (std::is_same_v<std::remove_const_t<T>, Wettbewerb_Quali_Land>) {
    v(feld.land), v(feld.plaetze);
  } else {
    static_assert(sizeof(T) == 0, "a field type the save block does not know");
  }
}

// A field, or an array of fields, of one integer width: on a little-endian
// host its bytes in memory are its bytes in the file, so it is moved whole.
// (The record is read several times for every load; a loop per byte costs most
// of a load, under a fuzzer's coverage above all.)
template <typename T>
constexpr bool am_stueck_v = std::is_integral_v<std::remove_all_extents_t<T>> ||
                             std::is_enum_v<std::remove_all_extents_t<T>>;

template <typename T>
void wert_schreiben(uint8_t* p, T feld) {
  auto wert = static_cast<std::make_unsigned_t<T>>(feld);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &wert, sizeof wert);
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<uint8_t>(wert >> (8 * i));
  }
}

template <typename T>
T wert_lesen(const uint8_t* p) {
  std::make_unsigned_t<T> wert = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&wert, p, sizeof wert);
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i)
      wert = static_cast<std::make_unsigned_t<T>>(wert | (static_cast<std::make_unsigned_t<T>>(p[i]) << (8 * i)));
  }
  return static_cast<T>(wert);
}

struct Block_Schreiber {
  uint8_t* p;
  template <typename T>
  void operator()(const T& feld) {
    if constexpr (std::is_array_v<T> && am_stueck_v<T> && std::endian::native == std::endian::little) {
      std::memcpy(p, &feld, sizeof feld);
      p += sizeof feld;
    } else if constexpr (std::is_array_v<T> || std::is_class_v<T>) {
      zusammengesetzt(*this, feld);
    } else {
      wert_schreiben(p, feld);
      p += sizeof(T);
    }
  }
};

struct Block_Leser {
  const uint8_t* p;
  std::size_t rest;
  template <typename T>
  void operator()(T& feld) {
    if constexpr (std::is_array_v<T> && am_stueck_v<T> && std::endian::native == std::endian::little) {
      // A shortened record fills the whole elements it still holds and keeps
      // the rest as it is, as element by element would.
      using E = std::remove_all_extents_t<T>;
      const std::size_t bytes = std::min(sizeof feld, rest / sizeof(E) * sizeof(E));
      std::memcpy(&feld, p, bytes);
      p += bytes;
      rest -= bytes;
    } else if constexpr (std::is_array_v<T> || std::is_class_v<T>) {
      zusammengesetzt(*this, feld);
    } else {
      if (rest < sizeof(T)) return;  // a shortened record keeps the rest as it is
      feld = wert_lesen<T>(p);
      p += sizeof(T);
      rest -= sizeof(T);
    }
  }
};

template <typename W, typename V>
void felder(W& w, V& v) {
  v(w.Name), v(w.Gruppen_Name), v(w.reserviert_45), v(w.Los_Reihenfolge), v(w.Paarungen);
  v(w.Spielplan_Muster), v(w.Spiele_Nummer), v(w.reserviert_1600), v(w.Modus);
  v(w.Vorrunde), v(w.Nachfolgerunde), v(w.Vorgruppe), v(w.Parallelgruppe);
  v(w.Visueller_Nachfolger), v(w.Visueller_Vorgaenger), v(w.Visuell_Gruppe), v(w.Termin), v(w.Art);
  v(w.WOCHENTAG), v(w.QUOTE_WOCHENTAG), v(w.STARTWOCHE), v(w.ANZ_QUALI_AUS_LIGABAUM), v(w.reserviert_1654);
  v(w.ENDWOCHE), v(w.reserviert_1657), v(w.QUALIWOCHE), v(w.SPIELFREI_START), v(w.SPIELFREI_ENDE);
  v(w.TEAMS), v(w.SIEG_PRAEMIE), v(w.UNENTSCHIEDEN_PRAEMIE), v(w.Spiele_Pro_Spieltag), v(w.Teams_Aktuell);
  v(w.SPIELTAGE), v(w.Aktueller_Spieltag), v(w.Spiel_Nr), v(w.ANZ_PARALLEL_GRUPPEN), v(w.Gruppen_Nr);
  v(w.WEITERKOMM_ANZ), v(w.Quali_Fuer), v(w.reserviert_4288), v(w.RUNDENTEXT), v(w.BEST_OF_X), v(w.SIEGER);
  v(w.Zweiter), v(w.Teams_Gemeldet), v(w.HALBZEIT_LAENGE), v(w.HALBZEIT_LAENGE_VERL), v(w.ANZ_HALBZEITEN);
  v(w.ANZ_HALBZEITEN_VERL), v(w.ALLE_X_JAHRE), v(w.STARTJAHR), v(w.LAND), v(w.Anz_Auffuellen);
  v(w.Anz_Quali_Land), v(w.AUSRICHTER), v(w.Ausrichter_Aktuell), v(w.AUSRICHTER_STADION), v(w.Anz_Aliase);
  v(w.Anz_Wer_Gegen_Wen), v(w.GRAFIK_NUMMER), v(w.AUDIO_NUMMER), v(w.WICHTIG), v(w.Id), v(w.Auffuellen);
  v(w.Quali_Land), v(w.Spieltage_Gesamt), v(w.Spieltage_Davor), v(w.Haupt), v(w.Platz_Team);
  v(w.Liste_A), v(w.Liste_B), v(w.Liste_C), v(w.Platz_Wert), v(w.ERSTE_GELBSPERRE);
  v(w.INTERVALL_GELBSPERRE), v(w.KALENDER_POSITION), v(w.Meldung_Offen), v(w.Gestartet), v(w.GOLDEN_GOAL);
  v(w.RUECKSPIEL_NACH_ZWEI_WOCHEN), v(w.MEHRMALS_PRO_JAHR), v(w.QUALIFIKANTEN_MISCHEN), v(w.BASISLIGA);
  v(w.AMATEUR_LIGA), v(w.POKAL_PRAEMIE), v(w.QUALI_ZU_SAISONSTART), v(w.Regel_1), v(w.Regel_2);
  v(w.Regel_3), v(w.Regel_Bits), v(w.Dummy), v(w.reserviert_6714), v(w.Herkunft), v(w.reserviert_7228);
}

bool benutzt(const Wettbewerb_Daten& w) { return w.Name[0] != 0; }

Wettbewerb_Daten* bei_index(int index) {
  if (!geladen || index < 0 || index >= MAX_WETTBEWERBE) return nullptr;
  return &tabelle[index];
}

int32_t id_von_index(int index) {
  const Wettbewerb_Daten* w = bei_index(index);
  return (w && benutzt(*w)) ? w->Id : -1;
}

Wettbewerb_Daten* record_von_id(int32_t id) { return bei_index(Wettbewerb_Index_Von_Id(id)); }

// Where the ids asked for were found, by the id's last byte: a competition is
// asked for by its id about a million times a season, and the walk over the
// records (7 KB apart) was the most of each. A place counts while no id of a
// record has been written since (`id_stand`) and the record there still holds
// the id and is in use; it is kept only for an id one record alone holds, so
// that it is the record the walk finds first. The matches' threads ask too:
// a place is one word (the id, the index in 7 bits, the count of id writes in
// the 25 above), read and written whole.
constexpr uint32_t kStandBits = 25;
std::array<std::atomic<uint64_t>, 256> id_plaetze{};
std::atomic<uint32_t> id_stand{1};

uint64_t id_platz(int32_t id, int index, uint32_t stand) {
  return (uint64_t{stand} << 39) | (uint64_t(static_cast<uint32_t>(index) & 0x7F) << 32) | static_cast<uint32_t>(id);
}

// The number of entries of a team list that may be read: the count, at most
// 128, ended early by an entry 0xFFFF.
int listen_laenge(const uint16_t* liste, int32_t anzahl) {
  if (anzahl > MAX_TEAMS_PRO_WETTBEWERB) anzahl = MAX_TEAMS_PRO_WETTBEWERB;
  int n = 0;
  while (n < anzahl && liste[n] != WETTBEWERB_LISTE_ENDE) ++n;
  return n;
}

// In one pass: every team's competition is looked for in every list each day.
bool in_liste(const uint16_t* liste, int32_t anzahl, int team) {
  const int n = anzahl > MAX_TEAMS_PRO_WETTBEWERB ? MAX_TEAMS_PRO_WETTBEWERB : anzahl;
  for (int i = 0; i < n; ++i) {
    if (liste[i] == WETTBEWERB_LISTE_ENDE) return false;
    if (liste[i] == team) return true;
  }
  return false;
}

// In list A or among the entrants (list B).
bool in_a_oder_b(const Wettbewerb_Daten& w, int team) {
  return in_liste(w.Liste_A, w.Teams_Aktuell, team) || in_liste(w.Liste_B, w.Teams_Gemeldet, team);
}

bool team_in_record(const Wettbewerb_Daten& w, int team, int liste) {
  if (liste == -1) liste = (!w.Gestartet || w.Meldung_Offen) ? 1 : 0;
  if (liste == 0) return in_liste(w.Liste_A, w.Teams_Aktuell, team);
  if (liste == 1) return in_liste(w.Liste_B, w.Teams_Gemeldet, team);
  return false;
}

// List A of a started competition, else its entrants (list B). A team number 0
// is a real team, so the choice goes by the count, not by the first entry.
int teams_des_records(const Wettbewerb_Daten& w, int32_t* teams, int max) {
  const uint16_t* liste = w.Liste_A;
  int32_t anzahl = w.Teams_Aktuell;
  if (anzahl <= 0 || w.Liste_A[0] == WETTBEWERB_LISTE_ENDE) {
    liste = w.Liste_B;
    anzahl = w.Teams_Gemeldet;
  }
  if (anzahl > MAX_TEAMS_PRO_WETTBEWERB) Debug_Printf("Wettbewerb_Get_Teams: Index>MAX_TEAMS_PRO_WETTBEWERB!");
  const int n = listen_laenge(liste, anzahl);
  int k = 0;
  for (int i = 0; i < n && k < max; ++i) {
    if (teams) teams[k] = liste[i];
    ++k;
  }
  return k;
}

void aus_liste_entfernen(uint16_t* liste, int32_t& anzahl, int team) {
  const int n = listen_laenge(liste, anzahl);
  for (int i = 0; i < n; ++i) {
    if (liste[i] != team) continue;
    liste[i] = liste[n - 1];
    liste[n - 1] = WETTBEWERB_LISTE_ENDE;
    anzahl = n - 1;
    return;
  }
}

bool an_liste_anhaengen(uint16_t* liste, int32_t& anzahl, int team) {
  const int n = listen_laenge(liste, anzahl);
  if (in_liste(liste, n, team)) return false;
  if (n >= MAX_TEAMS_PRO_WETTBEWERB) return false;
  liste[n] = static_cast<uint16_t>(team);
  anzahl = n + 1;
  return true;
}

void tauschen_in_liste(uint16_t* liste, int32_t anzahl, int a, int b) {
  const int n = listen_laenge(liste, anzahl);
  for (int i = 0; i < n; ++i) {
    if (liste[i] == a)
      liste[i] = static_cast<uint16_t>(b);
    else if (liste[i] == b)
      liste[i] = static_cast<uint16_t>(a);
  }
}

// The top of the league tree above a record; the walk is bounded, so that a
// damaged chain cannot loop.
int wurzel_index(int index) {
  for (int schritte = 0; schritte < MAX_WETTBEWERBE; ++schritte) {
    const Wettbewerb_Daten* w = bei_index(index);
    if (!w || !bei_index(w->Visueller_Vorgaenger)) return index;
    index = w->Visueller_Vorgaenger;
  }
  return index;
}

}  // namespace

void Wettbewerb_Record_Schreiben(const Wettbewerb_Daten& w, uint8_t* ziel) {
  Block_Schreiber s{ziel};
  felder(w, s);
}

void Wettbewerb_Record_Lesen(Wettbewerb_Daten& w, const uint8_t* quelle, std::size_t laenge) {
  Block_Leser l{quelle, laenge};
  felder(w, l);
  Wettbewerb_Ids_Geaendert();
}

void Wettbewerb_Standard_Record(Wettbewerb_Daten& w) {
  std::memset(&w, 0, sizeof w);
  w.Spiele_Nummer = -1;
  w.Vorrunde = w.Nachfolgerunde = w.Vorgruppe = w.Parallelgruppe = -1;
  w.Visueller_Nachfolger = w.Visueller_Vorgaenger = w.Visuell_Gruppe = -1;
  w.Termin = -1;
  w.Art = -1;
  w.QUOTE_WOCHENTAG = 100;
  w.ENDWOCHE = 51;
  w.SPIELFREI_START = -1;
  w.SPIELFREI_ENDE = -1;
  w.Spiele_Pro_Spieltag = -1;
  w.SPIELTAGE = -1;
  // A match day the file gives no round name is called by its number.
  for (auto& code : w.RUNDENTEXT) code = -1;
  w.ANZ_PARALLEL_GRUPPEN = 1;
  for (auto& n : w.WEITERKOMM_ANZ) n = -1;
  for (auto& liste : w.Quali_Fuer)
    for (auto& ziel : liste) ziel = -1;
  w.BEST_OF_X = 1;
  w.SIEGER = -1;
  w.Zweiter = -1;
  w.HALBZEIT_LAENGE = 45;
  w.HALBZEIT_LAENGE_VERL = 15;
  w.ANZ_HALBZEITEN = 2;
  w.ANZ_HALBZEITEN_VERL = 2;
  w.ALLE_X_JAHRE = 1;
  w.AUSRICHTER = -1;
  w.Ausrichter_Aktuell = -1;
  w.AUSRICHTER_STADION = -1;
  w.WICHTIG = 50;
  w.Id = -1;
  Wettbewerb_Ids_Geaendert();
  w.Haupt = -1;
  for (auto& p : w.Platz_Team) p = -1;
  std::memset(w.Liste_A, 0xFF, sizeof w.Liste_A);
  std::memset(w.Liste_B, 0xFF, sizeof w.Liste_B);
  std::memset(w.Liste_C, 0xFF, sizeof w.Liste_C);
  w.ERSTE_GELBSPERRE = 5;
  w.INTERVALL_GELBSPERRE = 5;
  for (auto& h : w.Herkunft) h = -1;
}

bool Wettbewerb_Init() {
  if (geladen) Wettbewerb_Exit();
  tabelle = static_cast<Wettbewerb_Daten*>(Speicher_Anfordern_Leer(WETTBEWERB_TABELLE_BYTES));
  paarungs_puffer = static_cast<uint8_t*>(Speicher_Anfordern_Leer(PAARUNGS_PUFFER_BYTES));
  if (!tabelle || !paarungs_puffer) {
    tabelle = Speicher_Befreien(tabelle);
    paarungs_puffer = Speicher_Befreien(paarungs_puffer);
    return false;
  }
  geladen = true;
  Wettbewerb_Ids_Geaendert();
  Wettbewerb_Teams_Zuordnen();
  freundschaftsspiele_id = -1;
  dummy_anzahl = 0;
  runden_cursor = gruppen_cursor = nullptr;
  iterations_index = -1;
  letzte_wurzel = -1;
  abstimmung = {0, 0, 0};
  Spiele_Init();
  return true;
}

void Wettbewerb_Exit() {
  // The lists go, and with them what the clubs' records keep of them.
  for (int t = 0; t < Team_Anzahl(); ++t) Team_Wettbewerbe_Setzen(t, -1, -1, 100, 0);
  tabelle = Speicher_Befreien(tabelle);
  paarungs_puffer = Speicher_Befreien(paarungs_puffer);
  Spiele_Free();
  geladen = false;
  runden_cursor = gruppen_cursor = nullptr;
}

bool Wettbewerbe_Geladen() { return geladen; }

// No debug key pause (Eingabe_Taste_Meldung) in the competition code: its only
// call passes the line 7000, for which the pause does nothing.
bool Wettbewerbe_Starten(int set, int alias_set) {
  if (Config_Modify_Aktiv()) {
    // Reading a set now would replace the editor's table under it. Ending the
    // program here could cost a running game, so the start is refused and the
    // program goes on.
    Debug_Printf("%s\n",
                 "Config_Modify noch aktiv\rSpielstart nicht möglich\rVeltra muss nun leider beendet werden."_w);
    Requester_Printf("%s", "Config_Modify noch aktiv\rSpielstart nicht möglich"_w);
    return false;
  }
  // The configuration starts a new world: the match lists, all-time tables
  // and records of a game played before in this run go with their
  // competitions, as a new program would start without them.
  if (!Wettbewerb_Init()) return false;
  Wettbewerb_Config_Befehle_Lesen(set, alias_set);
  Wettbewerbe_Vorbereiten();
  return true;
}

Wettbewerb_Daten* Wettbewerb_Record(int index) { return bei_index(index); }

void Wettbewerb_Ids_Geaendert() {
  // Ids are written on the program thread, between the match days.
  uint32_t stand = (id_stand.load(std::memory_order_relaxed) + 1) & ((1u << kStandBits) - 1);
  if (stand == 0) {
    // The count starts again: no place of the last round may count.
    for (auto& p : id_plaetze) p.store(0, std::memory_order_relaxed);
    stand = 1;
  }
  id_stand.store(stand, std::memory_order_relaxed);
}

int Wettbewerb_Index_Von_Id(int32_t id) {
  if (!geladen || id == -1) return -1;
  static_assert(MAX_WETTBEWERBE <= 128);
  std::atomic<uint64_t>& platz = id_plaetze[static_cast<uint32_t>(id) & (id_plaetze.size() - 1)];
  const uint32_t stand = id_stand.load(std::memory_order_relaxed);
  const uint64_t p = platz.load(std::memory_order_relaxed);
  const int gemerkt = static_cast<int>((p >> 32) & 0x7F);
  if ((p >> 39) == stand && static_cast<int32_t>(static_cast<uint32_t>(p)) == id && tabelle[gemerkt].Id == id &&
      benutzt(tabelle[gemerkt]))
    return gemerkt;
  // The id first: it and the name lie apart in a record of seven kilobytes,
  // and most records fail on the id without their name being read.
  int erster = -1, traeger = 0;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    if (tabelle[i].Id != id) continue;
    ++traeger;
    if (erster < 0 && benutzt(tabelle[i])) erster = i;
  }
  if (erster >= 0 && traeger == 1) platz.store(id_platz(id, erster, stand), std::memory_order_relaxed);
  return erster;
}

int Wettbewerb_Index_Von_Zeiger(const Wettbewerb_Daten* w) {
  if (!geladen || !w) return -1;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    if (&tabelle[i] == w) return i;
  return -1;
}

Wettbewerb_Daten* Wettbewerb_Zeiger(int32_t id) { return record_von_id(id); }

int Wettbewerb_Index_Von_Termin(int32_t termin) {
  if (!geladen) return -1;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    if (tabelle[i].Termin == termin && benutzt(tabelle[i])) return i;
  return -1;
}

int32_t Wettbewerb_Id_Von_Termin(int32_t termin) { return id_von_index(Wettbewerb_Index_Von_Termin(termin)); }

int32_t Wettbewerb_Get_Termin(int32_t id) {
  const Wettbewerb_Daten* w = record_von_id(id);
  return w ? w->Termin : -1;
}

int32_t Wettbewerb_Get_Erster() {
  if (!geladen) return -1;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    if (benutzt(tabelle[i])) {
      iterations_index = i;
      return tabelle[i].Id;
    }
  }
  return -1;
}

int32_t Wettbewerb_Get_Naechster(int32_t id) {
  if (!geladen) return -1;
  if (id != -1) {
    const int index = Wettbewerb_Index_Von_Id(id);
    if (index >= 0) iterations_index = index;
  }
  for (int i = iterations_index + 1; i < MAX_WETTBEWERBE; ++i) {
    if (i >= 0 && benutzt(tabelle[i])) {
      iterations_index = i;
      return tabelle[i].Id;
    }
  }
  iterations_index = MAX_WETTBEWERBE;
  return -1;
}

int32_t Wettbewerb_Get_Freundschaftsspiele() { return geladen ? freundschaftsspiele_id : -1; }

void Wettbewerb_Set_Freundschaftsspiele(int32_t id) {
  if (geladen) freundschaftsspiele_id = id;
}

Wettbewerb_Daten* Wettbewerb_Naechste_Runde(const Wettbewerb_Daten* w) {
  return w ? bei_index(w->Nachfolgerunde) : nullptr;
}
Wettbewerb_Daten* Wettbewerb_Vorige_Runde(const Wettbewerb_Daten* w) { return w ? bei_index(w->Vorrunde) : nullptr; }
Wettbewerb_Daten* Wettbewerb_Naechste_Gruppe(const Wettbewerb_Daten* w) {
  return w ? bei_index(w->Parallelgruppe) : nullptr;
}
Wettbewerb_Daten* Wettbewerb_Vorige_Gruppe(const Wettbewerb_Daten* w) { return w ? bei_index(w->Vorgruppe) : nullptr; }

int32_t Wettbewerb_Get_Nachfolgerunde(int32_t id) {
  runden_cursor = Wettbewerb_Naechste_Runde(record_von_id(id));
  return runden_cursor ? runden_cursor->Id : -1;
}

// The forms without an id go on from the stage or group the last call gave.
// The game's walks follow the records' links and keep their own place; these
// are for a caller that walks a competition one call at a time.
int32_t Wettbewerb_Get_Nachfolgerunde() {
  runden_cursor = Wettbewerb_Naechste_Runde(runden_cursor);
  return runden_cursor ? runden_cursor->Id : -1;
}

namespace {

// Walks a chain of records (stages or groups) with one step function; the walk
// is bounded, so that a damaged chain cannot loop.
using Schritt = Wettbewerb_Daten* (*)(const Wettbewerb_Daten*);

const Wettbewerb_Daten* ketten_anfang(const Wettbewerb_Daten* w, Schritt zurueck) {
  for (int schritte = 0; w && schritte < MAX_WETTBEWERBE; ++schritte) {
    const Wettbewerb_Daten* davor = zurueck(w);
    if (!davor) break;
    w = davor;
  }
  return w;
}

int ketten_laenge(const Wettbewerb_Daten* w, Schritt vor) {
  int n = 0;
  for (; w && n < MAX_WETTBEWERBE; w = vor(w)) ++n;
  return n;
}

}  // namespace

int32_t Wettbewerb_Get_Erste_Runde(int32_t id) {
  const Wettbewerb_Daten* w = ketten_anfang(record_von_id(id), Wettbewerb_Vorige_Runde);
  return w ? w->Id : -1;
}

int32_t Wettbewerb_Get_Naechste_Parallelgruppe(int32_t id) {
  gruppen_cursor = Wettbewerb_Naechste_Gruppe(record_von_id(id));
  return gruppen_cursor ? gruppen_cursor->Id : -1;
}

int32_t Wettbewerb_Get_Naechste_Parallelgruppe() {
  gruppen_cursor = Wettbewerb_Naechste_Gruppe(gruppen_cursor);
  return gruppen_cursor ? gruppen_cursor->Id : -1;
}

int32_t Wettbewerb_Get_Erste_Parallelgruppe(int32_t id) {
  const Wettbewerb_Daten* w = ketten_anfang(record_von_id(id), Wettbewerb_Vorige_Gruppe);
  return w ? w->Id : -1;
}

std::vector<int32_t> Wettbewerb_Haupt_Ids() {
  std::vector<int32_t> v;
  const int32_t freundschaft = Wettbewerb_Get_Freundschaftsspiele();
  for (int32_t id = Wettbewerb_Get_Erster(); id != -1 && v.size() < 128; id = Wettbewerb_Get_Naechster(id)) {
    const int32_t haupt = Wettbewerb_Get_Haupt_Id(id);
    if (haupt < 0 || haupt == freundschaft || std::find(v.begin(), v.end(), haupt) != v.end()) continue;
    v.push_back(haupt);
  }
  return v;
}

Wettbewerb_Daten* Wettbewerb_Erste_Gruppe(const Wettbewerb_Daten* w) {
  return w ? record_von_id(Wettbewerb_Get_Erste_Parallelgruppe(w->Id)) : nullptr;
}

std::vector<Wettbewerb_Daten*> Wettbewerb_Gruppen(Wettbewerb_Daten* erste) {
  std::vector<Wettbewerb_Daten*> g;
  for (Wettbewerb_Daten* w = erste; w && static_cast<int>(g.size()) < MAX_WETTBEWERBE;
       w = Wettbewerb_Naechste_Gruppe(w))
    g.push_back(w);
  return g;
}

// No screen lists a competition's stages: one that does may call it (the
// league table's group scroller counts groups, Wettbewerb_Anz_Parallelgruppen).
int Wettbewerb_Anz_Runden(int32_t id) {
  return ketten_laenge(ketten_anfang(record_von_id(id), Wettbewerb_Vorige_Runde), Wettbewerb_Naechste_Runde);
}

int Wettbewerb_Anz_Parallelgruppen(int32_t id) {
  return ketten_laenge(ketten_anfang(record_von_id(id), Wettbewerb_Vorige_Gruppe), Wettbewerb_Naechste_Gruppe);
}

int32_t Wettbewerb_Get_Haupt_Id(int32_t id) {
  const Wettbewerb_Daten* w = record_von_id(id);
  if (!w) return -1;
  const int32_t haupt = id_von_index(w->Haupt);
  return haupt != -1 ? haupt : id;
}

int32_t Wettbewerb_Get_Wurzel(int32_t id) {
  if (!geladen) {
    Debug_Printf("Hierarchien: Falscher Aufruf\n");
    return -1;
  }
  const int index = Wettbewerb_Index_Von_Id(id);
  if (index < 0) return -1;
  letzte_wurzel = id_von_index(wurzel_index(index));
  return letzte_wurzel;
}

int32_t Wettbewerb_Get_Visueller_Nachfolger(int32_t id) {
  if (!geladen) {
    Debug_Printf("Hierarchien: Falscher Aufruf\n");
    return -1;
  }
  const Wettbewerb_Daten* w = record_von_id(id);
  return w ? id_von_index(w->Visueller_Nachfolger) : -1;
}

void Wettbewerb_Indizes_Verschieben(int erster_index, bool einfuegen) {
  if (!geladen) return;
  const int32_t d = einfuegen ? 1 : -1;
  auto schieben = [&](int32_t& feld) {
    if (feld >= erster_index) feld += d;
  };
  for (int i = 0; i < MAX_WETTBEWERBE && benutzt(tabelle[i]); ++i) {
    Wettbewerb_Daten& w = tabelle[i];
    schieben(w.Vorrunde), schieben(w.Nachfolgerunde), schieben(w.Vorgruppe), schieben(w.Parallelgruppe);
    schieben(w.Visueller_Nachfolger), schieben(w.Visueller_Vorgaenger), schieben(w.Visuell_Gruppe);
    schieben(w.Haupt);
    for (auto& liste : w.Quali_Fuer)
      for (auto& ziel : liste) schieben(ziel);
  }
}

bool Wettbewerb_Team_In_Listen(int index, int team, bool gleiche_art, int liste) {
  const Wettbewerb_Daten* w = bei_index(index);
  if (!w) return false;
  if (team_in_record(*w, team, liste)) return true;
  if (!gleiche_art) return false;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    if (i == index || !benutzt(tabelle[i]) || tabelle[i].Art != w->Art) continue;
    if (team_in_record(tabelle[i], team, liste)) return true;
  }
  return false;
}

bool Wettbewerb_Hat_Team(int32_t id, int team) {
  const Wettbewerb_Daten* w = record_von_id(id);
  return w && in_liste(w->Liste_A, w->Teams_Aktuell, team);
}

bool Team_In_Wettbewerb(int32_t id, int team, bool gleiche_art, int liste) {
  return Wettbewerb_Team_In_Listen(Wettbewerb_Index_Von_Id(id), team, gleiche_art, liste);
}

bool Team_In_Wettbewerb(int32_t id, int team) { return Team_In_Wettbewerb(id, team, false, 0); }

int Wettbewerb_Team_Platz_In_Liste(const Wettbewerb_Daten* w, int team) {
  if (!w) return -1;
  const int n = listen_laenge(w->Liste_A, w->Teams_Aktuell);
  for (int i = 0; i < n; ++i)
    if (w->Liste_A[i] == team) return i;
  return -1;
}

int32_t Wettbewerb_Von_Team(int team, bool nur_basis) {
  if (!geladen) return -1;
  if (team >= 0 && team < Team_Anzahl()) return nur_basis ? Team_Basisliga(team) : Team_Erster_Wettbewerb(team);
  return Wettbewerb_Von_Team_Suchen(team, nur_basis);
}

int32_t Wettbewerb_Von_Team_Suchen(int team, bool nur_basis) {
  if (!geladen) return -1;
  for (int liste = 0; liste < 2; ++liste) {
    for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
      const Wettbewerb_Daten& w = tabelle[i];
      if (!benutzt(w) || (nur_basis && !w.BASISLIGA)) continue;
      if (team_in_record(w, team, liste)) return w.Id;
    }
  }
  return -1;
}

void Wettbewerb_Von_Teams(int32_t* ids, int anzahl, bool nur_basis) {
  if (!ids || anzahl <= 0) return;
  std::fill(ids, ids + anzahl, -1);
  if (!geladen) return;
  // The first competition that has the team, as Wettbewerb_Von_Team looks:
  // list A of every competition before list B of any.
  std::vector<bool> gefunden(static_cast<std::size_t>(anzahl), false);
  for (int liste = 0; liste < 2; ++liste) {
    for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
      const Wettbewerb_Daten& w = tabelle[i];
      if (!benutzt(w) || (nur_basis && !w.BASISLIGA)) continue;
      const uint16_t* teams = liste == 0 ? w.Liste_A : w.Liste_B;
      const int n = listen_laenge(teams, liste == 0 ? w.Teams_Aktuell : w.Teams_Gemeldet);
      for (int k = 0; k < n; ++k) {
        const int team = teams[k];
        if (team >= anzahl || gefunden[static_cast<std::size_t>(team)]) continue;
        gefunden[static_cast<std::size_t>(team)] = true;
        ids[team] = w.Id;
      }
    }
  }
}

void Wettbewerb_Teams_Zuordnen() {
  const int anzahl = Team_Anzahl();
  if (!geladen || anzahl <= 0) return;
  std::vector<int32_t> erste(static_cast<std::size_t>(anzahl)), basis(erste.size());
  Wettbewerb_Von_Teams(erste.data(), anzahl, false);
  Wettbewerb_Von_Teams(basis.data(), anzahl, true);
  // The weight of the important competitions, as Wettbewerb_Gewicht_Suchen
  // adds it: the records in use up to the first free one, a club once per record.
  std::vector<int32_t> gewicht(erste.size(), 0);
  std::vector<int> gezaehlt(erste.size(), -1);
  for (int i = 0; i < MAX_WETTBEWERBE && benutzt(tabelle[i]); ++i) {
    const Wettbewerb_Daten& w = tabelle[i];
    if (w.WICHTIG < 30) continue;
    const int n = listen_laenge(w.Liste_A, w.Teams_Aktuell);
    for (int k = 0; k < n; ++k) {
      const std::size_t team = w.Liste_A[k];
      if (team >= erste.size() || gezaehlt[team] == i) continue;
      gezaehlt[team] = i;
      gewicht[team] += w.WICHTIG / 2;
    }
  }
  // The level once per league, not once per club.
  int32_t stufe[MAX_WETTBEWERBE];
  bool bekannt[MAX_WETTBEWERBE] = {};
  for (int t = 0; t < anzahl; ++t) {
    const int32_t liga = basis[static_cast<std::size_t>(t)];
    const int index = liga == -1 ? -1 : Wettbewerb_Index_Von_Id(liga);
    int32_t s = 100;
    if (index >= 0) {
      if (!bekannt[index]) stufe[index] = Wettbewerb_Liga_Stufe_Von_Liga(liga), bekannt[index] = true;
      s = stufe[index];
    }
    Team_Wettbewerbe_Setzen(t, erste[static_cast<std::size_t>(t)], liga, s,
                            std::min(gewicht[static_cast<std::size_t>(t)], 100));
  }
}

void Wettbewerb_Team_Zuordnen(int team) {
  if (!geladen || team < 0 || team >= Team_Anzahl()) return;
  const int32_t liga = Wettbewerb_Von_Team_Suchen(team, true);
  Team_Wettbewerbe_Setzen(team, Wettbewerb_Von_Team_Suchen(team, false), liga, Wettbewerb_Liga_Stufe_Von_Liga(liga),
                          Wettbewerb_Gewicht_Suchen(team, false));
}

int Wettbewerb_Get_Teams(int32_t id, int32_t* teams) {
  const Wettbewerb_Daten* w = record_von_id(id);
  if (!w) return -1;
  return teams_des_records(*w, teams, MAX_TEAMS_PRO_WETTBEWERB);
}

int Wettbewerb_Get_Teams_Super(int32_t id, int32_t* teams) {
  const Wettbewerb_Daten* w = record_von_id(id);
  if (!w) return -1;
  const int haupt = w->Haupt != -1 ? w->Haupt : Wettbewerb_Index_Von_Id(id);
  int n = 0;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten& r = tabelle[i];
    const int r_haupt = r.Haupt != -1 ? r.Haupt : i;
    if (!benutzt(r) || r_haupt != haupt) continue;
    int32_t eigene[MAX_TEAMS_PRO_WETTBEWERB];
    const int k = teams_des_records(r, eigene, MAX_TEAMS_PRO_WETTBEWERB);
    for (int j = 0; j < k && n < MAX_TEAMS_PRO_WETTBEWERB; ++j) {
      bool schon = false;
      for (int m = 0; m < n && !schon; ++m) schon = teams[m] == eigene[j];
      if (!schon) teams[n++] = eigene[j];
    }
  }
  return n;
}

int Wettbewerb_Get_Ligasysteme(int32_t* ids) {
  if (!ids) {
    Debug_Printf("Wettbewerb_Get_Ligasysteme falscher Aufruf");
    return -1;
  }
  if (!geladen) return 0;
  int n = 0;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    if (!benutzt(tabelle[i]) || !tabelle[i].BASISLIGA) continue;
    const int32_t wurzel = id_von_index(wurzel_index(i));
    bool schon = false;
    for (int m = 0; m < n && !schon; ++m) schon = ids[m] == wurzel;
    if (!schon) ids[n++] = wurzel;
  }
  return n;
}

int Wettbewerb_Get_Ligasystem_Teams(int32_t system_id, int32_t* teams, int max) {
  if (!teams) {
    Debug_Printf("Wettbewerb_Get_Ligasystem_Teams falscher Aufruf");
    return -1;
  }
  if (!geladen) return 0;
  int n = 0;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    if (!benutzt(tabelle[i]) || !tabelle[i].BASISLIGA) continue;
    if (id_von_index(wurzel_index(i)) != system_id) continue;
    n += teams_des_records(tabelle[i], teams + n, max - n);
  }
  return n;
}

int Wettbewerb_Get_Liste(int land, int32_t* ids) {
  if (!geladen) return 0;
  int n = 0;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten& w = tabelle[i];
    if (!benutzt(w)) continue;
    const Wettbewerb_Daten* nach = bei_index(w.Nachfolgerunde);
    const bool ende = !nach || (w.BASISLIGA && !nach->BASISLIGA);
    if (!ende || (land != -1 && w.LAND != land)) continue;
    if (!ids) {
      ++n;
      continue;
    }
    const int32_t haupt = Wettbewerb_Get_Haupt_Id(w.Id);
    bool schon = false;
    for (int m = 0; m < n && !schon; ++m) schon = ids[m] == haupt;
    if (!schon) ids[n++] = haupt;
  }
  return n;
}

bool Wettbewerb_Team_Entfernen(int team, int32_t quelle_id, int32_t ziel_id) {
  Wettbewerb_Daten* quelle = record_von_id(quelle_id);
  if (!quelle) return false;
  const bool war_da = in_a_oder_b(*quelle, team);
  aus_liste_entfernen(quelle->Liste_A, quelle->Teams_Aktuell, team);
  aus_liste_entfernen(quelle->Liste_B, quelle->Teams_Gemeldet, team);
  Wettbewerb_Daten* ziel = record_von_id(ziel_id);
  if (!ziel) {
    Wettbewerb_Team_Zuordnen(team);
    return war_da;
  }
  const bool a = an_liste_anhaengen(ziel->Liste_A, ziel->Teams_Aktuell, team);
  const bool b = an_liste_anhaengen(ziel->Liste_B, ziel->Teams_Gemeldet, team);
  Wettbewerb_Team_Zuordnen(team);
  return war_da && a && b;
}

bool Wettbewerb_Team_Anhaengen(int team, int32_t id) {
  Wettbewerb_Daten* w = record_von_id(id);
  if (!w || in_liste(w->Liste_B, w->Teams_Gemeldet, team)) return false;
  // List A only where it is in use: a competition that has not started keeps
  // its clubs in list B alone.
  const bool a_in_gebrauch = w->Teams_Aktuell > 0 && w->Liste_A[0] != WETTBEWERB_LISTE_ENDE;
  if (a_in_gebrauch && !an_liste_anhaengen(w->Liste_A, w->Teams_Aktuell, team)) return false;
  const bool angehaengt = an_liste_anhaengen(w->Liste_B, w->Teams_Gemeldet, team);
  Wettbewerb_Team_Zuordnen(team);
  return angehaengt;
}

namespace {

// The two clubs exchange their places in the record's lists A, B and C and in
// its match list.
void im_record_tauschen(Wettbewerb_Daten& w, int team_a, int team_b) {
  tauschen_in_liste(w.Liste_A, w.Teams_Aktuell, team_a, team_b);
  tauschen_in_liste(w.Liste_C, w.Teams_Aktuell, team_a, team_b);
  tauschen_in_liste(w.Liste_B, w.Teams_Gemeldet, team_a, team_b);
  if (w.Spiele_Nummer != -1) Spiele_Team_Tauschen(w.Spiele_Nummer, team_a, team_b);
}

}  // namespace

void Wettbewerb_Teams_Tauschen(int32_t id_a, int32_t id_b, int team_a, int team_b) {
  if (!record_von_id(id_a) || !record_von_id(id_b)) return;
  for (int i = 0; i < MAX_WETTBEWERBE && benutzt(tabelle[i]); ++i) im_record_tauschen(tabelle[i], team_a, team_b);
  Wettbewerb_Team_Zuordnen(team_a);
  Wettbewerb_Team_Zuordnen(team_b);
}

void Wettbewerb_Teams_Ersetzen() {
  // A club a manager takes over plays the international competitions of its
  // new season by its own merits: its places there go to the first club of its
  // country that no manager runs and that plays nowhere yet.
  const auto ersatz = [](int team) {
    const int32_t land = Team_Wert(TEAM_NATION, team, 0, WERT_LESEN);
    for (int t = 0; t < Team_Anzahl(); ++t) {
      if (!Team_Ist_Normal(t, 0) || Team_Hat_Manager(t) || Team_Ist_Land(t)) continue;
      if (Team_Wert(TEAM_NATION, t, 0, WERT_LESEN) == land && Wettbewerb_Von_Team(t, false) == -1) return t;
    }
    return -1;
  };
  const auto ersetzen = [&](uint16_t* liste, int32_t anzahl) {
    const int n = listen_laenge(liste, anzahl);
    for (int k = 0; k < n; ++k) {
      if (!Team_Hat_Manager(liste[k])) continue;
      const int neu = ersatz(liste[k]);
      if (neu < 0) continue;
      const int alt = liste[k];
      liste[k] = static_cast<uint16_t>(neu);
      // The next club looked for must see this one placed.
      Wettbewerb_Team_Zuordnen(alt);
      Wettbewerb_Team_Zuordnen(neu);
    }
  };
  for (int i = 0; i < MAX_WETTBEWERBE && benutzt(tabelle[i]); ++i) {
    Wettbewerb_Daten& w = tabelle[i];
    if (!Wettbewerb_Ist_International(w.Id)) continue;
    ersetzen(w.Liste_A, w.Teams_Aktuell);
    ersetzen(w.Liste_B, w.Teams_Gemeldet);
  }
}

bool Wettbewerb_Team_International(int team) {
  if (!geladen || team < 0) return false;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten& w = tabelle[i];
    if (!benutzt(w) || w.BASISLIGA) continue;
    if (!in_a_oder_b(w, team)) continue;
    if (Wettbewerb_Ist_International(w.Id)) return true;
  }
  return false;
}

int Wettbewerb_Team_International_Partner(int team, int32_t* id) {
  if (id) *id = -1;
  if (!geladen || team < 0 || team >= Team_Anzahl() || Wettbewerb_Team_International(team)) return -1;
  const int32_t land = Team_Wert(TEAM_NATION, team, 0, WERT_LESEN);
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  // First stages that have played nothing yet, the most important first.
  std::vector<int> offen;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten& w = tabelle[i];
    if (!benutzt(w) || w.BASISLIGA || w.Dummy || bei_index(w.Vorrunde) || w.Aktueller_Spieltag != 0) continue;
    if (Wettbewerb_Ist_International(w.Id)) offen.push_back(i);
  }
  std::stable_sort(offen.begin(), offen.end(), [](int a, int b) { return tabelle[a].WICHTIG > tabelle[b].WICHTIG; });
  for (const int i : offen) {
    int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
    const int n = teams_des_records(tabelle[i], teams, MAX_TEAMS_PRO_WETTBEWERB);
    int partner = -1;
    for (int k = 0; k < n; ++k) {
      const int t = teams[k];
      if (t == team || t >= Team_Anzahl() || Team_Ist_Pseudo(t) || Team_Hat_Manager(t)) continue;
      if (Team_Wert(TEAM_NATION, t, 0, WERT_LESEN) != land) continue;
      // A club of the team's own league gives its place before any other.
      if (liga != -1 && Wettbewerb_Von_Team(t, true) == liga) {
        partner = t;
        break;
      }
      if (partner < 0) partner = t;
    }
    if (partner < 0) continue;
    if (id) *id = tabelle[i].Id;
    return partner;
  }
  return -1;
}

int32_t Wettbewerb_Team_International_Eintragen(int team) {
  int32_t id = -1;
  const int partner = Wettbewerb_Team_International_Partner(team, &id);
  if (partner < 0) return -1;
  // Which records are international is settled before anything moves: two
  // clubs of one country exchanging places leave it as it was anyway.
  std::vector<int> international;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    if (benutzt(tabelle[i]) && Wettbewerb_Ist_International(tabelle[i].Id)) international.push_back(i);
  for (const int i : international) im_record_tauschen(tabelle[i], team, partner);
  Wettbewerb_Team_Zuordnen(team);
  Wettbewerb_Team_Zuordnen(partner);
  return id;
}

const Wettbewerb_Info* Wettbewerb_Get_Info(int32_t id) {
  const Wettbewerb_Daten* w = record_von_id(id);
  if (!w) return nullptr;
  info.Modus = w->Modus | (id == freundschaftsspiele_id ? KO_SYSTEM : 0u);
  info.TEAMS = w->TEAMS;
  info.SPIELTAGE = w->SPIELTAGE;
  info.Aktueller_Spieltag = w->Aktueller_Spieltag;
  info.Spieltage_Gesamt = w->Spieltage_Gesamt;
  info.Spieltage_Davor = w->Spieltage_Davor;
  info.Haupt_Id = id_von_index(w->Haupt);
  info.Spiel_Nr = w->Spiel_Nr;
  info.HALBZEIT_LAENGE = w->HALBZEIT_LAENGE;
  info.HALBZEIT_LAENGE_VERL = w->HALBZEIT_LAENGE_VERL;
  info.ANZ_HALBZEITEN = w->ANZ_HALBZEITEN;
  info.ANZ_HALBZEITEN_VERL = w->ANZ_HALBZEITEN_VERL;
  info.BEST_OF_X = w->BEST_OF_X;
  info.Spiele_Nummer = w->Spiele_Nummer;
  info.LAND = w->LAND;
  info.AUSRICHTER = w->AUSRICHTER;
  info.AUSRICHTER_STADION = w->AUSRICHTER_STADION;
  info.GRAFIK_NUMMER = w->GRAFIK_NUMMER;
  info.AUDIO_NUMMER = w->AUDIO_NUMMER;
  info.SIEGER = w->SIEGER;
  info.BASISLIGA = w->BASISLIGA;
  return &info;
}

char* Wettbewerb_Get_Name(int32_t id, bool mit_gruppe) {
  char* text = Temp_String_Buffer();
  text[0] = 0;
  const Wettbewerb_Daten* w = record_von_id(id);
  if (!w) return text;
  char name[sizeof w->Name];
  std::memcpy(name, w->Name, sizeof name);
  name[sizeof name - 1] = 0;
  char gruppe[sizeof w->Gruppen_Name];
  std::memcpy(gruppe, w->Gruppen_Name, sizeof gruppe);
  gruppe[sizeof gruppe - 1] = 0;
  const char* anzeige = std::strcmp(name, WETTBEWERB_POKAL_NAME) == 0 ? "Deutscher Pokal" : name;
  if (mit_gruppe && gruppe[0])
    Text_Formatieren_Max(text, TEMP_STRING_LAENGE, "%s, %s", anzeige, gruppe);
  else
    Text_Formatieren_Max(text, TEMP_STRING_LAENGE, "%s", anzeige);
  return text;
}

int32_t Wettbewerb_Get_Grafik_Nummer(int32_t id, int32_t* kalender_position) {
  const Wettbewerb_Daten* w = record_von_id(id);
  if (!w) return -1;
  if (kalender_position) *kalender_position = w->KALENDER_POSITION;
  return w->GRAFIK_NUMMER;
}

int32_t Wettbewerb_Get_Spiele_Nummer(int32_t id) {
  const Wettbewerb_Daten* w = record_von_id(id);
  return w ? w->Spiele_Nummer : -1;
}

int32_t Wettbewerb_Get_Best_Of(int32_t id) {
  const Wettbewerb_Daten* w = record_von_id(id);
  return w ? w->BEST_OF_X : 1;
}

bool Wettbewerb_Hat_Heimrecht(int32_t id) {
  const Wettbewerb_Daten* w = record_von_id(id);
  return w && (w->Modus & HEIMRECHT);
}

bool Wettbewerb_Ist_International(int32_t id) {
  const Wettbewerb_Daten* w = record_von_id(id);
  if (!w || w->BASISLIGA) return false;
  if (w->Anz_Quali_Land > 0) return true;
  // Teams of more than one country in list A or among the entrants.
  // Asked for every club's competitions before each of its matches: the first
  // club's nation is read once, not once per club it is compared with.
  auto gemischt = [](const uint16_t* liste, int32_t anzahl) {
    const int n = listen_laenge(liste, anzahl);
    if (n < 2) return false;
    const int32_t erste = Team_Wert(TEAM_NATION, liste[0], 0, WERT_LESEN);
    for (int i = 1; i < n; ++i)
      if (Team_Wert(TEAM_NATION, liste[i], 0, WERT_LESEN) != erste) return true;
    return false;
  };
  return gemischt(w->Liste_A, w->TEAMS) || (w->Teams_Gemeldet >= 2 && gemischt(w->Liste_B, w->Teams_Gemeldet));
}

int Wettbewerb_Get_Regel(int32_t id, int regel) {
  const Wettbewerb_Daten* w = record_von_id(id);
  if (!w) return 0;
  // The rules are the main record's, for all its rounds and groups.
  if (const Wettbewerb_Daten* haupt = bei_index(w->Haupt); haupt && benutzt(*haupt)) w = haupt;
  switch (regel) {
    case 1: return w->Regel_1;
    case 2: return w->Regel_2;
    case 3: return w->Regel_3;
    case 4: return w->Regel_Bits & 1;
    case 5: return (w->Regel_Bits >> 1) & 1;
    default: return 0;
  }
}

int32_t Wettbewerb_Neu_Dummy(const char* name) {
  if (!geladen) return -1;
  int frei = -1;
  for (int i = 0; i < MAX_WETTBEWERBE && frei < 0; ++i)
    if (!benutzt(tabelle[i])) frei = i;
  if (frei < 0) return -1;
  int32_t id = WETTBEWERB_ERSTE_DUMMY_ID;
  while (Wettbewerb_Index_Von_Id(id) >= 0) ++id;
  Wettbewerb_Daten& w = tabelle[frei];
  Wettbewerb_Standard_Record(w);
  String_Kopieren_Max(w.Name, name ? name : "Dummy-Wettbewerb", sizeof w.Name);
  w.Id = id;
  Wettbewerb_Ids_Geaendert();
  w.TEAMS = 0;
  w.SPIELTAGE = 0;
  w.Teams_Aktuell = 0;
  // The friendlies and other run-time records play no numbered match days.
  for (auto& code : w.RUNDENTEXT) code = 0;
  w.Dummy = 1;
  ++dummy_anzahl;
  // A record in a free place may join the records before it to those behind.
  Wettbewerb_Teams_Zuordnen();
  return id;
}

bool Wettbewerb_Dummy_Freigeben(int32_t id) {
  if (!geladen || dummy_anzahl <= 0) {
    Debug_Printf("Dummy_Free ohne Init");
    return false;
  }
  Wettbewerb_Daten* w = record_von_id(id);
  if (!w) return false;
  if (w->Spiele_Nummer != -1) Spiele_Wettbewerb_Loeschen(w->Spiele_Nummer);
  w->Spiele_Nummer = -1;
  w->Id = -1;
  Wettbewerb_Ids_Geaendert();
  w->Name[0] = 0;
  --dummy_anzahl;
  Wettbewerb_Teams_Zuordnen();
  return true;
}

// ---- save game ----

bool Wettbewerb_Version_Alt(const char* version) {
  return version && version[0] == '1' && version[1] && version[2] && version[2] <= '2' && version[3] == '0';
}

namespace {

// The table's block of nearly a megabyte, kept between saves and loads: made
// afresh each time it cost more than the fields it carries.
std::vector<uint8_t>& block_raum(std::size_t groesse) {
  static std::vector<uint8_t> raum;
  raum.assign(groesse, 0);
  return raum;
}

}  // namespace

bool Wettbewerb_Speichern(Disk_Datei* datei) {
  if (!geladen) return true;
  std::vector<uint8_t>& block = block_raum(WETTBEWERB_TABELLE_BYTES);
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    Wettbewerb_Record_Schreiben(tabelle[i], block.data() + i * WETTBEWERB_RECORD_BYTES);
  uint8_t rest[5 * 4];
  const int32_t werte[5] = {freundschaftsspiele_id, dummy_anzahl, abstimmung.vorschlag, abstimmung.stimmen,
                            abstimmung.ja};
  for (int i = 0; i < 5; ++i) Le32_Schreiben(rest + 4 * i, static_cast<uint32_t>(werte[i]));
  return Disk_Block_Schreiben(datei, block.data(), static_cast<uint32_t>(block.size())) &&
         Disk_Block_Schreiben(datei, rest, 4) && Disk_Block_Schreiben(datei, rest + 4, 4) &&
         Disk_Block_Schreiben(datei, rest + 8, 12) &&
         Disk_Block_Schreiben(datei, paarungs_puffer, PAARUNGS_PUFFER_BYTES);
}

bool Wettbewerb_Laden(Disk_Datei* datei, const char* version) {
  if (!geladen && !Wettbewerb_Init()) return false;
  const bool alt = Wettbewerb_Version_Alt(version);
  const std::size_t groesse = alt ? WETTBEWERB_RECORD_BYTES_ALT : WETTBEWERB_RECORD_BYTES;
  std::vector<uint8_t>& block = block_raum(groesse * MAX_WETTBEWERBE);
  if (!Disk_Block_Lesen(datei, block.data(), static_cast<uint32_t>(block.size()))) return false;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten& w = tabelle[i];
    Wettbewerb_Record_Lesen(w, block.data() + i * groesse, groesse);
    if (alt) std::memset(w.Herkunft, 0xFF, sizeof w.Herkunft);
    // Texts from a file are closed inside their fields, and a picture or font
    // code in them prints as letters.
    w.Name[sizeof w.Name - 1] = 0;
    w.Gruppen_Name[sizeof w.Gruppen_Name - 1] = 0;
    Text_Markup_Entschaerfen(w.Name);
    Text_Markup_Entschaerfen(w.Gruppen_Name);
  }
  if (alt) {
    if (tabelle[0].TEAMS == 32) tabelle[0].WICHTIG = 70;
    if (tabelle[9].TEAMS == 32) tabelle[9].WICHTIG = 62;
    if (tabelle[12].TEAMS == 64) tabelle[12].WICHTIG = 60;
  }
  // The clubs' records take the lists read.
  Wettbewerb_Teams_Zuordnen();
  uint8_t rest[20];
  if (!Disk_Block_Lesen(datei, rest, 4) || !Disk_Block_Lesen(datei, rest + 4, 4) ||
      !Disk_Block_Lesen(datei, rest + 8, 12) || !Disk_Block_Lesen(datei, paarungs_puffer, PAARUNGS_PUFFER_BYTES))
    return false;
  freundschaftsspiele_id = static_cast<int32_t>(Le32_Lesen(rest));
  dummy_anzahl = std::clamp(static_cast<int32_t>(Le32_Lesen(rest + 4)), 0, MAX_WETTBEWERBE);
  abstimmung.vorschlag = static_cast<int32_t>(Le32_Lesen(rest + 8));
  abstimmung.stimmen = static_cast<int32_t>(Le32_Lesen(rest + 12));
  abstimmung.ja = static_cast<int32_t>(Le32_Lesen(rest + 16));
  // The proposal picks a row of the rule table: an unknown one is no proposal.
  if (abstimmung.vorschlag < 0 || abstimmung.vorschlag > WETTBEWERB_REGEL_VORSCHLAEGE) abstimmung = {0, 0, 0};
  runden_cursor = gruppen_cursor = nullptr;
  iterations_index = -1;
  letzte_wurzel = -1;
  // A league too large for any fixture pattern ends the program when a season
  // is planned; no game with one was ever saved, so the file is damaged.
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten& w = tabelle[i];
    if (benutzt(w) && !(w.Modus & KO_SYSTEM) && w.TEAMS > WETTBEWERB_MAX_LIGA_TEAMS) {
      Debug_Printf("Wettbewerb_Laden: %s mit %d Teams hat keinen Spielplan\n", w.Name, w.TEAMS);
      return false;
    }
  }
  // The fixture patterns are chosen again; records without a match list get one.
  Wettbewerbe_Vorbereiten();
  return true;
}

uint8_t* Wettbewerb_Paarungs_Puffer() { return geladen ? paarungs_puffer : nullptr; }

Wettbewerb_Abstimmung* Wettbewerb_Abstimmung_Zustand() { return geladen ? &abstimmung : nullptr; }
