#include "records/spiele.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "host/cp1252.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/le_bytes.h"
#include "platform/liste.h"
#include "platform/speicher_allokator.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

namespace {

// The records' arrays grow on the game's own heap. When it has no more to
// give, the game ends with the array's message: the record would be left
// half changed, so nothing is written, and the last save and autosave stay
// as they were.
template <typename T>
using Satz_Vektor = std::vector<T, Speicher_Allokator<T>>;

constexpr const char* kKeinSpeicherListen = "Kein Speicher für Spiele-Listen!\n"_w;

template <typename F>
decltype(auto) oder_ende(const char* meldung, F&& f) {
  try {
    return f();
  } catch (const std::bad_alloc&) {
    Programm_Ende("%s", meldung);
    Programm_Beenden(1);  // should the end hook return
  }
}

struct Spiele_Liste {
  int32_t id;
  int32_t liga;
  int32_t teams;
  int32_t runden;
  int32_t spiele;  // legs
  Satz_Vektor<Spiele_Spiel> spiel;
  // Whether the matches stand in the order of round, leg and pairing, as the
  // list is made and grown: then a match is found by halving, not by a walk
  // (the cup ties ask for their legs every few minutes of a match). -1 until
  // asked after the last change to the matches' order.
  int8_t geordnet;
};

// A match's place in the order of a list: round, leg, pairing.
uint32_t reihenfolge(int runde, int spiel, int paarung) {
  return (static_cast<uint32_t>(runde) << 16) | (static_cast<uint32_t>(spiel) << 8) | static_cast<uint32_t>(paarung);
}
uint32_t reihenfolge(const Spiele_Spiel& s) { return reihenfolge(s.runde, s.spiel, s.paarung); }

bool geordnet(Spiele_Liste& l) {
  if (l.geordnet < 0)
    l.geordnet = std::is_sorted(
                     l.spiel.begin(), l.spiel.end(),
                     [](const Spiele_Spiel& a, const Spiele_Spiel& b) { return reihenfolge(a) < reihenfolge(b); })
                     ? 1
                     : 0;
  return l.geordnet == 1;
}

struct Lock {
  bool belegt = false;
  int32_t liste = -1;
  int index = 0;
};

// A growing array sorted by its key, with the capacity kept as the save game
// records it. Growing past the capacity is its ordinary course, not a fault,
// and goes unlogged.
template <typename T>
struct Sortiert {
  Sortiert(const char* kein_speicher_text, const char* kein_anfang_text, int start)
      : kein_speicher(kein_speicher_text), kein_anfang(kein_anfang_text), start_kapazitaet(start) {}
  const char* kein_speicher;  // growing failed
  const char* kein_anfang;    // the first array failed
  int start_kapazitaet;
  Satz_Vektor<T> eintrag;
  int kapazitaet = 0;
  // Whether two neighbours may stand out of order: entries read from a save,
  // or one inserted among such. Kept in order otherwise, the match day's
  // check for entries out of order need not walk them.
  bool ordnung_offen = false;

  void freigeben() {
    Satz_Vektor<T>().swap(eintrag);
    ordnung_offen = false;
  }
  void anlegen() {
    ordnung_offen = false;
    eintrag.clear();
    kapazitaet = start_kapazitaet;
    oder_ende(kein_anfang, [&] { eintrag.reserve(static_cast<std::size_t>(kapazitaet)); });
  }
  int suchen(uint32_t schluessel) const {
    auto it = std::lower_bound(eintrag.begin(), eintrag.end(), schluessel,
                               [](const T& e, uint32_t k) { return e.schluessel < k; });
    return (it != eintrag.end() && it->schluessel == schluessel) ? static_cast<int>(it - eintrag.begin()) : -1;
  }
  // The entry of the key, inserted with all counters 0 when missing.
  T& holen(uint32_t schluessel) {
    const int i = suchen(schluessel);
    if (i >= 0) return eintrag[static_cast<std::size_t>(i)];
    return oder_ende(kein_speicher, [&]() -> T& {
      if (static_cast<int>(eintrag.size()) + 1 >= kapazitaet) {
        kapazitaet = kapazitaet * 120 / 100 + 1;
        eintrag.reserve(static_cast<std::size_t>(kapazitaet));
      }
      T neu{};
      neu.schluessel = schluessel;
      auto it = std::upper_bound(eintrag.begin(), eintrag.end(), schluessel,
                                 [](uint32_t k, const T& e) { return k < e.schluessel; });
      it = eintrag.insert(it, neu);
      const std::size_t p = static_cast<std::size_t>(it - eintrag.begin());
      for (std::size_t j = p > 0 ? p - 1 : 0; j <= p + 1 && j + 1 < eintrag.size(); ++j)
        ordnung_offen = ordnung_offen || eintrag[j].schluessel > eintrag[j + 1].schluessel;
      return *it;
    });
  }
};

struct Erweitert {
  uint32_t schluessel;
  uint8_t zaehler[8];
};
struct Ewig {
  uint32_t schluessel;
  uint16_t wert[6][2];  // points, goals for, goals against, wins, draws, defeats; home, away
};
struct Serie {
  uint32_t schluessel;
  uint8_t lauf[7][3];
};
struct Gegen {
  uint32_t schluessel;
  uint8_t wert[8];
};
struct Sieger {
  uint32_t schluessel;
  uint16_t team;
  uint16_t zweiter;
  uint8_t wert_1;
  uint8_t wert_2;
};

bool initialisiert = false;
Satz_Vektor<Spiele_Liste> listen;
int32_t naechste_id = -1;
Lock locks[SPIELE_LOCK_SLOTS];
// Each thread's own: a match is set up on a thread of the day's round.
thread_local Spiele_Spiel kopie;
Spiele_Spiel summe;
char ergebnis_text[32];

Satz_Vektor<Spiele_Ereignis> ereignisse;  // size = capacity
int ereignis_anzahl = 1;

// A stretch of the event array known to hold nothing but zeros, which a
// compaction need not clear again. Compacting the day's matches in order, each
// one clears from its new end to its old block's end, over the stretch the
// matches before it cleared: on the large system's busiest day some hundred
// megabytes, where the new places are some two hundred events a match. It
// shrinks by every block reserved and every event moved into it, and is
// dropped when the array is made or read anew, or when an event is written
// into it (a block still held after the array was emptied under it). Events
// are written on the day's tasks, which only ever drop it (both ends 0); the
// rest happens on the calling thread between the rounds.
class Genullt {
 public:
  void vergessen() {
    von_.store(0, std::memory_order_relaxed);
    bis_.store(0, std::memory_order_relaxed);
  }
  // An event is written at place p.
  void geschrieben(uint32_t p) {
    if (p >= von_.load(std::memory_order_relaxed) && p < bis_.load(std::memory_order_relaxed)) vergessen();
  }
  // Places [a, b) are written to: the larger part of the stretch outside them stays.
  void beschrieben(uint32_t a, uint32_t b) {
    uint32_t von = von_.load(std::memory_order_relaxed), bis = bis_.load(std::memory_order_relaxed);
    if (a >= b || b <= von || a >= bis) return;
    const uint32_t links = a > von ? a - von : 0;
    const uint32_t rechts = bis > b ? bis - b : 0;
    if (links >= rechts)
      bis = von + links;
    else
      von = b;
    if (von >= bis) von = bis = 0;
    setzen(von, bis);
  }
  // Clears [a, b) where it is not known to be zero, and takes it in.
  void nullen(Satz_Vektor<Spiele_Ereignis>& feld, uint32_t a, uint32_t b) {
    if (a >= b) return;
    auto leeren = [&](uint32_t x, uint32_t y) {
      if (x < y) std::memset(&feld[x], 0, (y - x) * sizeof(Spiele_Ereignis));
    };
    const uint32_t von = von_.load(std::memory_order_relaxed), bis = bis_.load(std::memory_order_relaxed);
    if (b <= von || a >= bis) {
      leeren(a, b);
      setzen(a, b);
      return;
    }
    leeren(a, std::min(b, von));
    leeren(std::max(a, bis), b);
    setzen(std::min(von, a), std::max(bis, b));
  }

 private:
  void setzen(uint32_t von, uint32_t bis) {
    von_.store(von, std::memory_order_relaxed);
    bis_.store(bis, std::memory_order_relaxed);
  }
  std::atomic<uint32_t> von_{0}, bis_{0};
};
Genullt genullt;

// Where the matches' blocks in the event array end, by where they begin. A
// finished match's events move down behind the furthest end of the blocks
// that begin before its own; with every match of the season holding a block,
// that look-up goes through this index rather than through all the matches.
// It follows each change of a block (reserved, written to once compacted,
// compacted, deleted); after a change to whole lists (reset, deleted, loaded,
// a new game) it is built again from the matches when next asked.
class Block_Enden {
 public:
  static uint32_t ende(const Spiele_Spiel& s) {
    return s.erstes_ereignis + (s.frei_1 ? s.ereignisse : static_cast<uint32_t>(SPIELE_EREIGNISSE_PRO_SPIEL));
  }
  void verwerfen() { gueltig = false; }
  void hinzu(const Spiele_Spiel& s) {
    if (!gueltig || s.erstes_ereignis == 0) return;
    enden.emplace(s.erstes_ereignis, ende(s));
    eimer_neu(s.erstes_ereignis / kEimer);
  }
  void weg(const Spiele_Spiel& s) {
    if (!gueltig || s.erstes_ereignis == 0) return;
    const uint32_t e = ende(s);
    auto [von, bis] = enden.equal_range(s.erstes_ereignis);
    for (auto it = von; it != bis; ++it)
      if (it->second == e) {
        enden.erase(it);
        break;
      }
    eimer_neu(s.erstes_ereignis / kEimer);
  }
  // The furthest end of the blocks that begin above 0 and below `erstes`; 0 for none.
  uint32_t vor(uint32_t erstes) {
    if (!gueltig) aufbauen();
    const uint32_t eimer = erstes / kEimer;
    uint32_t weiteste = 0;
    // The whole buckets below the one of `erstes`, through the tree.
    std::size_t l = blaetter, r = blaetter + std::min<std::size_t>(eimer, blaetter);
    for (; l < r; l /= 2, r /= 2) {
      if (l & 1) weiteste = std::max(weiteste, baum[l++]);
      if (r & 1) weiteste = std::max(weiteste, baum[--r]);
    }
    // The blocks of its own bucket that begin before it.
    for (auto it = enden.lower_bound(eimer * kEimer); it != enden.end() && it->first < erstes; ++it)
      weiteste = std::max(weiteste, it->second);
    return weiteste;
  }

 private:
  static constexpr uint32_t kEimer = 64;  // places of the event array per leaf of the tree

  void aufbauen() {
    enden.clear();
    gueltig = true;
    for (const auto& l : listen)
      for (const auto& a : l.spiel)
        if (a.erstes_ereignis != 0) enden.emplace(a.erstes_ereignis, ende(a));
    baum_anlegen(enden.empty() ? 1 : enden.rbegin()->first / kEimer + 1);
  }
  void baum_anlegen(std::size_t eimer) {
    blaetter = 1;
    while (blaetter < eimer) blaetter *= 2;
    baum.assign(2 * blaetter, 0);
    for (const auto& [start, e] : enden) baum[blaetter + start / kEimer] = std::max(baum[blaetter + start / kEimer], e);
    for (std::size_t i = blaetter - 1; i >= 1; --i) baum[i] = std::max(baum[2 * i], baum[2 * i + 1]);
  }
  // The bucket's leaf from its blocks, and the maxima above it.
  void eimer_neu(uint32_t eimer) {
    if (eimer >= blaetter) {
      baum_anlegen(eimer + 1);
      return;
    }
    uint32_t weiteste = 0;
    for (auto it = enden.lower_bound(eimer * kEimer); it != enden.end() && it->first / kEimer == eimer; ++it)
      weiteste = std::max(weiteste, it->second);
    std::size_t i = blaetter + eimer;
    baum[i] = weiteste;
    for (i /= 2; i >= 1; i /= 2) baum[i] = std::max(baum[2 * i], baum[2 * i + 1]);
  }

  std::multimap<uint32_t, uint32_t> enden;  // first place -> end, one entry per block
  std::vector<uint32_t> baum;               // the furthest end per bucket, leaves from `blaetter` on
  std::size_t blaetter = 0;
  bool gueltig = false;
};
Block_Enden block_enden;

struct Cursor {
  int32_t liste = -1;
  int index = -1;
  int position = 0;
} cursor;

Sortiert<Erweitert> erweitert{"Speicher für Ereigniserweiterung nicht vorhanden\n"_w,
                              "Kein Speicher für erweiterte Spielereignisse!\n"_w, SPIELE_ERWEITERT_START};
Sortiert<Ewig> ewig{"Speicher für Ewige_Tabelle nicht vorhanden\n"_w, "Kein Speicher für Ewige Tabelle!\n"_w, 2500};
Sortiert<Serie> serien{"Speicher für Serien nicht vorhanden\n"_w, "Kein Speicher für Serien!\n"_w, 3000};
Sortiert<Gegen> gegen{"Speicher für Spiele_Gegen nicht vorhanden\n"_w, "Kein Speicher für Spiele-gegen-Statistik!\n"_w,
                      2500};
Sortiert<Sieger> sieger{"Speicher für Wettbewerb_Sieger nicht vorhanden\n"_w,
                        "Kein Speicher für Wettbewerb-Sieger-Statistik!\n"_w, 500};

// The position of each list id in `listen` (the first list with the id),
// rebuilt whenever the lists change: every match of the day is looked up
// through its list id many times a minute (17 million times in a season of
// the large system), and a lookup only reads. The ids are handed out one
// after the other, so they are looked up in a row by id (`platz_von_id`,
// position + 1, 0 for none); ids spread too far apart for that (a save of
// another make) in a map.
int32_t erste_id = 0;
std::vector<uint32_t> platz_von_id;
std::unordered_map<int32_t, std::size_t> positionen;

void listen_geaendert() {
  positionen.clear();
  platz_von_id.clear();
  if (listen.empty()) return;
  const auto [kleinste, groesste] = std::minmax_element(
      listen.begin(), listen.end(), [](const Spiele_Liste& a, const Spiele_Liste& b) { return a.id < b.id; });
  const int64_t breite = int64_t{groesste->id} - kleinste->id + 1;
  if (breite <= 4 * static_cast<int64_t>(listen.size()) + 256) {
    erste_id = kleinste->id;
    platz_von_id.assign(static_cast<std::size_t>(breite), 0);
    for (std::size_t i = listen.size(); i-- > 0;)
      platz_von_id[static_cast<std::size_t>(int64_t{listen[i].id} - erste_id)] = static_cast<uint32_t>(i + 1);
    return;
  }
  for (std::size_t i = 0; i < listen.size(); ++i) positionen.try_emplace(listen[i].id, i);
}

Spiele_Liste* liste_von_id(int32_t id) {
  if (id == -1) return nullptr;
  if (!platz_von_id.empty()) {
    const uint64_t k = static_cast<uint64_t>(int64_t{id} - erste_id);
    const uint32_t platz = k < platz_von_id.size() ? platz_von_id[static_cast<std::size_t>(k)] : 0;
    return platz == 0 ? nullptr : &listen[platz - 1];
  }
  const auto it = positionen.find(id);
  return it == positionen.end() ? nullptr : &listen[it->second];
}

void neues_spiel(Spiele_Spiel& s) {
  std::memset(&s, 0, sizeof s);
  s.heim = -1;
  s.gast = -1;
  s.tore_heim = -1;
  s.wetter = -1;
}

// Every slot below this one is taken. A lock takes the lowest free slot, and
// on a match day the day's matches hold some hundreds of them: the search
// for a free one starts here, not at the first slot.
int erster_freier = 0;

void locks_freigeben() {
  for (auto& l : locks) l = Lock{};
  erster_freier = 0;
}

int lock_belegen(int32_t liste, int index) {
  for (int i = erster_freier; i < SPIELE_LOCK_SLOTS; ++i) {
    if (locks[i].belegt) continue;
    locks[i] = Lock{true, liste, index};
    erster_freier = i + 1;
    return i + 1;
  }
  erster_freier = SPIELE_LOCK_SLOTS;
  Debug_Printf("%s", "Kein weiterer Lock verfügbar.\n"_w);
  return 0;
}

// The record behind a lock id, or null with the log line for an empty slot.
Spiele_Spiel* gelockt(int lock) {
  if (!Spiele_Initialisiert()) return nullptr;
  if (lock < 1 || lock > SPIELE_LOCK_SLOTS || !locks[lock - 1].belegt) {
    Debug_Printf("Versuchter Zugriff auf nicht gelocken Datensatz.\n");
    return nullptr;
  }
  Spiele_Liste* l = liste_von_id(locks[lock - 1].liste);
  const int index = locks[lock - 1].index;
  if (!l || index < 0 || index >= static_cast<int>(l->spiel.size())) {
    Debug_Printf("Versuchter Zugriff auf nicht gelocken Datensatz.\n");
    return nullptr;
  }
  return &l->spiel[static_cast<std::size_t>(index)];
}

// Counts the goal events of each side between the minutes (-1 = open end).
void tore_zaehlen(const Spiele_Spiel& s, int von, int bis, int& heim, int& gast) {
  heim = gast = 0;
  if (s.erstes_ereignis == 0) return;
  for (int i = 0; i < s.ereignisse; ++i) {
    const std::size_t pos = s.erstes_ereignis + static_cast<std::size_t>(i);
    if (pos >= ereignisse.size()) break;
    const Spiele_Ereignis& e = ereignisse[pos];
    if (!(e.code & EREIGNIS_TOR)) continue;
    if ((von != -1 && e.minute < von) || (bis != -1 && e.minute > bis)) continue;
    if (e.code & EREIGNIS_HEIM)
      ++heim;
    else
      ++gast;
  }
}

void ereignisse_anlegen(int kapazitaet) {
  oder_ende("Kein Speicher für Spielereignisse!\n"_w,
            [&] { ereignisse.assign(static_cast<std::size_t>(kapazitaet), Spiele_Ereignis{}); });
  ereignis_anzahl = 1;
  genullt.vergessen();
}

// Grows the event array by a fifth until `bedarf` entries fit below its capacity.
void ereignisse_wachsen(int bedarf) {
  int kapazitaet = static_cast<int>(ereignisse.size());
  while (bedarf >= kapazitaet) kapazitaet = kapazitaet * 120 / 100 + 1;
  oder_ende("Kein Speicher für Spielereignisse!\n"_w,
            [&] { ereignisse.resize(static_cast<std::size_t>(kapazitaet), Spiele_Ereignis{}); });
}

uint8_t begrenzt_u8(int wert) { return static_cast<uint8_t>(std::clamp(wert, 0, 255)); }

// Key of the counters of a player in the root of a competition; 0 when the
// competition or the player is unknown.
// The number of players the extended events' keys were made with; 0 while
// unknown (a fresh array, or one just loaded before the players were).
int erweitert_spieler = 0;

// The entries with their keys made for `anzahl` players instead of the `alt`
// ones they were made with, each kept for its competition and player, in key
// order; an entry of a player beyond the new count, or whose key would not
// fit, is left out.
std::vector<Erweitert> erweitert_umschluesseln(int alt, int anzahl) {
  const auto vorher = static_cast<uint64_t>(alt);
  std::vector<Erweitert> neu;
  neu.reserve(erweitert.eintrag.size());
  for (Erweitert e : erweitert.eintrag) {
    if (e.schluessel == 0) continue;
    const uint64_t wurzel = (e.schluessel - 1) / vorher, spieler = (e.schluessel - 1) % vorher;
    if (spieler >= static_cast<uint64_t>(anzahl)) continue;
    const uint64_t schluessel = wurzel * static_cast<uint64_t>(anzahl) + spieler + 1;
    if (schluessel > UINT32_MAX) continue;
    e.schluessel = static_cast<uint32_t>(schluessel);
    neu.push_back(e);
  }
  std::stable_sort(neu.begin(), neu.end(),
                   [](const Erweitert& a, const Erweitert& b) { return a.schluessel < b.schluessel; });
  return neu;
}

// Whether the keys were made with another number of players than there are.
bool erweitert_veraltet() {
  const int anzahl = Spieler_Anzahl();
  return anzahl > 0 && erweitert_spieler > 0 && anzahl != erweitert_spieler;
}

// The keys count the players of their day, and every player made since (new
// players, youths) shifts them: a suspension would then be lost while its mark
// kept the player out for good, or fall on another player. So the keys follow
// the count: on the first look after it changed they are made anew.
void erweitert_abgleichen() {
  const int anzahl = Spieler_Anzahl();
  if (anzahl <= 0 || anzahl == erweitert_spieler) return;
  if (erweitert_veraltet()) {
    const std::vector<Erweitert> neu = erweitert_umschluesseln(erweitert_spieler, anzahl);
    erweitert.eintrag.assign(neu.begin(), neu.end());
  }
  erweitert_spieler = anzahl;
}

uint32_t erweitert_schluessel(int32_t wettbewerb, int spieler) {
  erweitert_abgleichen();
  const int32_t wurzel = Wettbewerb_Get_Haupt_Id(wettbewerb);
  const int anzahl = Spieler_Anzahl();
  if (wurzel < 0 || spieler < 0 || spieler >= anzahl) return 0;
  return static_cast<uint32_t>(wurzel) * static_cast<uint32_t>(anzahl) + static_cast<uint32_t>(spieler) + 1;
}

// The runs over all competitions are kept under this root, above every competition id.
constexpr int32_t kWurzelAlle = 640;

// Keys of the statistics arrays; 0 (no entry has it) when a part is unknown or
// the key would not fit its 32 bits.
uint32_t schluessel_aus(uint64_t wert) { return wert > UINT32_MAX ? 0 : static_cast<uint32_t>(wert); }

uint32_t team_schluessel(int32_t wurzel, int team) {
  const int anzahl = Team_Anzahl();
  if (wurzel < 0 || team < 0 || team >= anzahl) return 0;
  return schluessel_aus(uint64_t(wurzel) * uint64_t(anzahl) + uint64_t(team) + 1);
}

uint32_t ewig_schluessel(int32_t wettbewerb, int team) {
  return team_schluessel(Wettbewerb_Get_Haupt_Id(wettbewerb), team);
}

uint32_t serien_schluessel(int32_t wettbewerb, int team) {
  return team_schluessel(wettbewerb == SPIELE_ALLE_WETTBEWERBE ? kWurzelAlle : Wettbewerb_Get_Haupt_Id(wettbewerb),
                         team);
}

uint32_t gegen_schluessel_wurzel(int32_t wurzel, int heim, int gast) {
  const int anzahl = Team_Anzahl();
  if (wurzel < 0 || heim < 0 || heim >= anzahl || gast < 0 || gast >= anzahl) return 0;
  const uint64_t t = static_cast<uint64_t>(anzahl);
  return schluessel_aus(uint64_t(wurzel) * t * t + uint64_t(heim) * t + uint64_t(gast) + 1);
}

uint32_t sieger_schluessel(int32_t wettbewerb, int jahr) {
  const int32_t wurzel = Wettbewerb_Get_Haupt_Id(wettbewerb);
  if (wurzel < 0 || jahr < 0) return 0;
  return schluessel_aus(uint64_t(jahr) * kWurzelAlle + uint64_t(wurzel) + 1);
}

// Every root competition once, in table order.
std::vector<int32_t> alle_wurzeln() {
  std::vector<int32_t> w;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* r = Wettbewerb_Record(i);
    if (!r || !r->Name[0]) continue;
    const int32_t wurzel = Wettbewerb_Get_Haupt_Id(r->Id);
    if (wurzel >= 0 && std::find(w.begin(), w.end(), wurzel) == w.end()) w.push_back(wurzel);
  }
  return w;
}

int jahr_von_tag(int32_t tag) {
  const Kalender_Datum* d = Kalender_Get_Datum(tag, false);
  return d ? d->Jahr : 0;
}

// A run counter stops at the top of its byte.
void lauf_setzen(uint8_t& lauf, bool weiter) { lauf = weiter ? static_cast<uint8_t>(std::min(lauf + 1, 255)) : 0; }

// A sent-off player leaves the match squad (16) and carries the suspension code.
void flags_aendern(int team, int spieler, int32_t sperre) {
  if (team < 0) return;
  Teamspieler_Wert(TEAMSP_FLAGS, team, spieler, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_LOESCHEN);
  Teamspieler_Wert(TEAMSP_FLAGS, team, spieler, sperre, WERT_BITS_SETZEN);
}

// A suspension earned on top of one still to serve adds its matches: none
// earned is lost. The reasons add up too; the strongest names the mark.
void sperre_dazu(int32_t wettbewerb, int spieler, int grund, int spiele) {
  const int alt = Spiele_Get_Erweitertes_Ereignis(wettbewerb, spieler, ERWEITERT_SPERRE);
  const int rest = std::min((alt & SPERRE_SPIELE) + spiele, static_cast<int>(SPERRE_SPIELE));
  Spiele_Erweitertes_Ereignis(wettbewerb, spieler, ERWEITERT_SPERRE, (alt & ~SPERRE_SPIELE) | grund | rest);
}

// Whether the player was shown a yellow card earlier in the match.
bool gelb_im_spiel(const Spiele_Spiel& s, int spieler) {
  if (s.erstes_ereignis == 0) return false;
  for (int i = 0; i < s.ereignisse; ++i) {
    const std::size_t pos = s.erstes_ereignis + static_cast<std::size_t>(i);
    if (pos >= ereignisse.size()) break;
    const Spiele_Ereignis& e = ereignisse[pos];
    if (e.spieler == spieler && (e.code & EREIGNIS_ART_MASKE) == EREIGNIS_GELB) return true;
  }
  return false;
}

// The yellow card a yellow-red grows out of is part of the sending-off, as
// football's rules have it: it leaves the count towards the yellow-card
// suspension, and a suspension it brought in this match goes with it.
void gelb_zuruecknehmen(int32_t wettbewerb, int spieler) {
  const int gelb = Spiele_Get_Erweitertes_Ereignis(wettbewerb, spieler, ERWEITERT_GELB);
  if ((gelb & 0x7F) == 0) return;
  if (gelb & GELB_SPERRE_AUSGELOEST) {
    const int alt = Spiele_Get_Erweitertes_Ereignis(wettbewerb, spieler, ERWEITERT_SPERRE);
    const int rest = std::max((alt & SPERRE_SPIELE) - 1, 0);
    const int gruende = rest > 0 ? alt & ~SPERRE_SPIELE & ~SPERRE_GELB : 0;
    Spiele_Erweitertes_Ereignis(wettbewerb, spieler, ERWEITERT_SPERRE, gruende | rest);
  }
  Spiele_Erweitertes_Ereignis(wettbewerb, spieler, ERWEITERT_GELB, (gelb & 0x7F) - 1);
}

// Card events: counters and suspensions of the player in the competition.
void karte_buchen(const Spiele_Spiel& s, uint32_t code, int spieler) {
  const int32_t wettbewerb = s.wettbewerb;
  const int team = (code & EREIGNIS_HEIM) ? s.heim : s.gast;
  switch (code & EREIGNIS_ART_MASKE) {
    case EREIGNIS_GELB: {
      const int gelb = Spiele_Erweitertes_Ereignis(wettbewerb, spieler, ERWEITERT_GELB, -1) & 0x7F;
      // A due suspension is one match. A yellow card that brings none leaves
      // one he still has to serve as it is.
      if (Wettbewerb_Gelbsperre_Faellig(wettbewerb, gelb)) {
        sperre_dazu(wettbewerb, spieler, SPERRE_GELB, 1);
        Spiele_Erweitertes_Ereignis(wettbewerb, spieler, ERWEITERT_GELB, gelb | GELB_SPERRE_AUSGELOEST);
      }
      break;
    }
    case EREIGNIS_GELBROT:
      if (gelb_im_spiel(s, spieler)) gelb_zuruecknehmen(wettbewerb, spieler);
      sperre_dazu(wettbewerb, spieler, SPERRE_GELBROT, 1);
      Spiele_Erweitertes_Ereignis(wettbewerb, spieler, ERWEITERT_GELBROT, -1);
      flags_aendern(team, spieler, TEAMSP_GESPERRT_GELBROT);
      break;
    case EREIGNIS_ROT:
      sperre_dazu(wettbewerb, spieler, SPERRE_ROT, Zufall(2, 6));
      Spiele_Erweitertes_Ereignis(wettbewerb, spieler, ERWEITERT_ROT, -1);
      flags_aendern(team, spieler, TEAMSP_GESPERRT_ROT);
      break;
    default: break;
  }
}

}  // namespace

// ---- module ----

void Spiele_Init() {
  if (initialisiert) Spiele_Free();
  listen.clear();
  listen_geaendert();
  block_enden.verwerfen();
  locks_freigeben();
  ereignisse_anlegen(SPIELE_EREIGNISSE_START);
  erweitert.anlegen();
  erweitert_spieler = 0;
  ewig.anlegen();
  serien.anlegen();
  gegen.anlegen();
  sieger.anlegen();
  naechste_id = 0;
  cursor = Cursor{};
  initialisiert = true;
  Spiele_Tabellen_Cache_Leeren();
}

void Spiele_Free() {
  listen.clear();
  listen_geaendert();
  block_enden.verwerfen();
  naechste_id = -1;
  ereignisse.clear();
  ereignisse.shrink_to_fit();
  genullt.vergessen();
  erweitert.freigeben();
  erweitert_spieler = 0;
  ewig.freigeben();
  serien.freigeben();
  gegen.freigeben();
  sieger.freigeben();
  cursor = Cursor{};
  locks_freigeben();
  initialisiert = false;
}

bool Spiele_Initialisiert() {
  if (!initialisiert) Debug_Printf("Spiele Objekt nicht initialisiert.\n");
  return initialisiert;
}

// ---- match lists ----

int32_t Spiele_Wettbewerb_Anlegen(bool liga, int teams, int runden, int spiele, int wettbewerb,
                                  int paarungen_pro_runde) {
  if (!Spiele_Initialisiert()) return -1;
  if (teams < 0 || runden < 0 || runden > 255 || spiele < 1 || spiele > 255) return -1;
  int p = paarungen_pro_runde == -1 ? (teams + 1) / 2 : paarungen_pro_runde;
  if (p < 0 || p > 255) return -1;
  Spiele_Liste l{naechste_id, liga ? 1 : 0, teams, runden, spiele, {}, -1};
  oder_ende(kKeinSpeicherListen, [&] {
    for (int r = 0; r < runden; ++r) {
      for (int leg = 0; leg < spiele; ++leg) {
        for (int i = 0; i < p; ++i) {
          Spiele_Spiel s;
          neues_spiel(s);
          s.wettbewerb = static_cast<uint8_t>(wettbewerb);
          s.runde = static_cast<uint8_t>(r);
          s.spiel = static_cast<uint8_t>(leg);
          s.paarung = static_cast<uint8_t>(i);
          l.spiel.push_back(s);
        }
      }
      if (!liga) p /= 2;
    }
  });
  Debug_Printf("Spiele-Verwaltung: Gesamte Spiele:%d Wettbew.:%d Teams:%d Spieltage:%d ligamode:%d\n",
               static_cast<int>(l.spiel.size()), wettbewerb, teams, runden, liga ? 1 : 0);
  oder_ende(kKeinSpeicherListen, [&] { listen.push_back(std::move(l)); });
  listen_geaendert();
  return naechste_id++;
}

int32_t Spiele_Spiel_Anhaengen(bool liga, int32_t liste, int wettbewerb, int runde, bool neue_runde, int heim,
                               int gast) {
  if (!Spiele_Initialisiert()) return -1;
  Spiele_Liste* l = liste_von_id(liste);
  if (!l) {
    oder_ende(kKeinSpeicherListen, [&] {
      listen.push_back(Spiele_Liste{naechste_id++, liga ? 1 : 0, 0, 0, 1, {}, -1});
    });
    listen_geaendert();
    l = &listen.back();
  }
  auto& sp = l->spiel;
  int erstes = -1;
  int letztes = -1;
  for (int i = 0; i < static_cast<int>(sp.size()); ++i) {
    if (sp[static_cast<std::size_t>(i)].runde != runde) continue;
    if (erstes < 0) erstes = i;
    letztes = i;
  }
  Spiele_Spiel s;
  neues_spiel(s);
  s.heim = static_cast<int16_t>(heim);
  s.gast = static_cast<int16_t>(gast);
  s.wettbewerb = static_cast<uint8_t>(wettbewerb);
  l->geordnet = -1;
  if (erstes < 0) {
    if (l->runden >= 255) return l->id;
    s.runde = static_cast<uint8_t>(l->runden++);
    oder_ende(kKeinSpeicherListen, [&] { sp.push_back(s); });
  } else if (neue_runde) {
    if (l->runden >= 255) return l->id;
    s.runde = static_cast<uint8_t>(runde);
    for (std::size_t i = static_cast<std::size_t>(erstes); i < sp.size(); ++i) ++sp[i].runde;
    ++l->runden;
    oder_ende(kKeinSpeicherListen, [&] { sp.insert(sp.begin() + erstes, s); });
  } else {
    s.runde = static_cast<uint8_t>(runde);
    s.paarung = static_cast<uint8_t>(letztes - erstes + 1);
    oder_ende(kKeinSpeicherListen, [&] { sp.insert(sp.begin() + letztes + 1, s); });
  }
  return l->id;
}

int Spiele_Anzahl(int32_t liste) {
  if (!Spiele_Initialisiert()) return 0;
  const Spiele_Liste* l = liste_von_id(liste);
  return l ? static_cast<int>(l->spiel.size()) : 0;
}

bool Spiele_Liste_Kopf(int32_t liste, int32_t* liga, int32_t* teams, int32_t* runden, int32_t* spiele) {
  if (!Spiele_Initialisiert()) return false;
  const Spiele_Liste* l = liste_von_id(liste);
  if (!l) return false;
  if (liga) *liga = l->liga;
  if (teams) *teams = l->teams;
  if (runden) *runden = l->runden;
  if (spiele) *spiele = l->spiele;
  return true;
}

void Spiele_Wettbewerb_Loeschen(int32_t liste) {
  if (!Spiele_Initialisiert()) return;
  auto it = std::find_if(listen.begin(), listen.end(), [&](const Spiele_Liste& l) { return l.id == liste; });
  if (it == listen.end()) {
    Debug_Printf("%s", "Wettbewerb löschen: Wettbewerb existiert nicht!\n"_w);
    return;
  }
  // The per-player counters belong to the root competition, which other stages
  // share; they stay.
  listen.erase(it);
  listen_geaendert();
  block_enden.verwerfen();
  Spiele_Unlock(-1);
}

void Spiele_Team_Tauschen(int32_t liste, int team_a, int team_b) {
  if (!Spiele_Initialisiert()) return;
  Spiele_Liste* l = liste_von_id(liste);
  if (!l) return;
  auto tauschen = [&](int16_t& t) {
    if (t == team_a)
      t = static_cast<int16_t>(team_b);
    else if (t == team_b)
      t = static_cast<int16_t>(team_a);
  };
  for (auto& s : l->spiel) {
    tauschen(s.heim);
    tauschen(s.gast);
  }
}

void Spiele_Ergebnisse_Zuruecksetzen(int32_t liste) {
  if (!Spiele_Initialisiert()) return;
  Spiele_Liste* l = liste_von_id(liste);
  if (!l) return;
  block_enden.verwerfen();
  for (auto& s : l->spiel) {
    s.erstes_ereignis = 0;
    s.ereignisse = 0;
    s.minute = 0;
    s.flags = 0;
    s.tore_heim = -1;
    s.tore_gast = 0;
    s.wetter = -1;
    s.zuschauer = 0;
  }
}

// ---- locks ----

int Spiele_Lock_Spiel(int32_t liste, int runde, int spiel, int paarung) {
  if (!Spiele_Initialisiert()) return 0;
  Spiele_Liste* l = liste_von_id(liste);
  if (!l) {
    Debug_Printf("Gesuchter Wettbewerb nicht eingetragen...\n");
    return 0;
  }
  // A record holds each of the three in a byte: a wider one is never found.
  if (runde < 0 || runde > 255 || spiel < 0 || spiel > 255 || paarung < 0 || paarung > 255) return 0;
  const uint32_t gesucht = reihenfolge(runde, spiel, paarung);
  if (geordnet(*l)) {
    // The first match of the place, as the walk below finds it.
    const auto it = std::lower_bound(l->spiel.begin(), l->spiel.end(), gesucht,
                                     [](const Spiele_Spiel& s, uint32_t k) { return reihenfolge(s) < k; });
    if (it == l->spiel.end() || reihenfolge(*it) != gesucht) return 0;
    return lock_belegen(liste, static_cast<int>(it - l->spiel.begin()));
  }
  for (std::size_t i = 0; i < l->spiel.size(); ++i)
    if (reihenfolge(l->spiel[i]) == gesucht) return lock_belegen(liste, static_cast<int>(i));
  return 0;
}

int Spiele_Lock_Index(int32_t liste, int index) {
  if (!Spiele_Initialisiert()) return 0;
  const Spiele_Liste* l = liste_von_id(liste);
  if (!l) {
    Debug_Printf("Gesuchter Wettbewerb nicht eingetragen...\n");
    return 0;
  }
  if (index < 0 || index >= static_cast<int>(l->spiel.size())) return 0;
  return lock_belegen(liste, index);
}

int Spiele_Get_Hinspiel(int lock) {
  const Spiele_Spiel* s = gelockt(lock);
  if (!s) return 0;
  const Lock l = locks[lock - 1];
  const Spiele_Liste* liste = liste_von_id(l.liste);
  for (int i = l.index - 1; i >= 0; --i) {
    const Spiele_Spiel& h = liste->spiel[static_cast<std::size_t>(i)];
    if (h.heim == s->gast && h.gast == s->heim) return lock_belegen(l.liste, i);
  }
  return 0;
}

void Spiele_Unlock(int lock) {
  if (!Spiele_Initialisiert()) return;
  cursor = Cursor{};
  if (lock == -1) {
    locks_freigeben();
    return;
  }
  if (lock == 0) {
    Debug_Printf("%s", "Versuchtes Unlock auf ungültiges Element NULL.\n"_w);
    return;
  }
  if (lock < 1 || lock > SPIELE_LOCK_SLOTS) return;
  if (!locks[lock - 1].belegt) Debug_Printf("Versuchtes Unlock eines nicht gelocken Datensatzes.\n");
  locks[lock - 1] = Lock{};
  erster_freier = std::min(erster_freier, lock - 1);
}

Spiele_Spiel* Spiele_Get_Spiel(int lock, bool direkt) {
  Spiele_Spiel* s = gelockt(lock);
  if (!s || direkt) return s;
  kopie = *s;
  return &kopie;
}

// ---- record accessors ----

void Spiele_Set_Zuschauer(int lock, uint32_t zuschauer) {
  if (Spiele_Spiel* s = gelockt(lock)) s->zuschauer = zuschauer;
}

void Spiele_Set_Teams(int lock, int heim, int gast) {
  if (Spiele_Spiel* s = gelockt(lock)) {
    s->heim = static_cast<int16_t>(heim);
    s->gast = static_cast<int16_t>(gast);
  }
}

void Spiele_Tore_Nullen(int lock) {
  if (Spiele_Spiel* s = gelockt(lock)) s->tore_heim = s->tore_gast = 0;
}

void Spiele_Set_Ergebnis(int lock, int tore_heim, int tore_gast, int flags) {
  if (Spiele_Spiel* s = gelockt(lock)) {
    s->tore_heim = static_cast<int8_t>(std::clamp(tore_heim, -1, 127));
    s->tore_gast = static_cast<int8_t>(std::clamp(tore_gast, 0, 127));
    s->flags = static_cast<uint8_t>(flags);
  }
}

void Spiele_Set_Zaehler(int lock, int wert) {
  if (Spiele_Spiel* s = gelockt(lock)) {
    if (wert < 255)
      s->minute = begrenzt_u8(wert);
    else if (s->minute < 254)
      ++s->minute;
  }
}

// The match day finds a club's side from the record it walks anyway; a caller
// that holds only the lock may ask here.
int Spiele_Team_Seite(int lock, int team) {
  const Spiele_Spiel* s = gelockt(lock);
  if (!s) return -1;
  if (s->heim == team) return 0;
  if (s->gast == team) return 1;
  return -1;
}

// For a caller that takes a single match out of a list: no competition does
// (a list goes whole, Spiele_Wettbewerb_Loeschen).
void Spiele_Spiel_Loeschen(int lock) {
  Spiele_Spiel* s = gelockt(lock);
  if (!s) return;
  block_enden.weg(*s);
  std::memset(s, 0, sizeof *s);
  s->heim = -1;
  Spiele_Unlock(lock);
}

bool Spiele_Tore_Im_Zeitraum(int lock, int von_minute, int bis_minute, int* heim, int* gast) {
  const Spiele_Spiel* s = gelockt(lock);
  if (!s) return false;
  int h = 0;
  int g = 0;
  tore_zaehlen(*s, von_minute, bis_minute, h, g);
  if (heim) *heim = h;
  if (gast) *gast = g;
  return true;
}

// ---- result texts ----

namespace {
const char* const kErgebnis_Zusatz[5] = {"n.V.", "n.E.", "abgs.", "abg.", "Tip"};

const char* ergebnis_formatieren(const Spiele_Spiel& s) {
  ergebnis_text[0] = 0;
  if (s.flags > 32) return ergebnis_text;
  int laenge = 0;
  if (s.tore_heim >= 0) laenge = std::snprintf(ergebnis_text, sizeof ergebnis_text, "%d:%d ", s.tore_heim, s.tore_gast);
  for (int bit = 4; bit >= 0; --bit) {
    if (s.flags & (1 << bit)) {
      std::snprintf(ergebnis_text + laenge, sizeof ergebnis_text - static_cast<std::size_t>(laenge), "%s",
                    kErgebnis_Zusatz[bit]);
      break;
    }
  }
  return ergebnis_text;
}
}  // namespace

const char* Spiele_Ergebnis_Text(int lock) { return Spiele_Ergebnis_Text_Mit_Elfmeter(lock, false); }

const char* Spiele_Ergebnis_Text_Mit_Elfmeter(int lock, bool tipp) {
  ergebnis_text[0] = 0;
  Spiele_Spiel* s = gelockt(lock);
  if (!s) return ergebnis_text;
  if (s->tore_heim < 0) {
    if (!tipp) return ergebnis_text;
    const uint8_t alt = s->flags;
    s->flags = SPIEL_TIPP;
    ergebnis_formatieren(*s);
    s->flags = alt;
    return ergebnis_text;
  }
  return ergebnis_formatieren(*s);
}

const char* Spiele_Ergebnis_Text_Von(const Spiele_Spiel& s) { return ergebnis_formatieren(s); }

// ---- events ----

bool Spiele_Ereignisse_Vorbereiten(int lock) {
  Spiele_Spiel* s = gelockt(lock);
  if (!s) return false;
  if (s->erstes_ereignis != 0) return true;
  if (ereignis_anzahl + SPIELE_EREIGNISSE_PRO_SPIEL >= static_cast<int>(ereignisse.size()))
    ereignisse_wachsen(ereignis_anzahl + SPIELE_EREIGNISSE_PRO_SPIEL);
  s->erstes_ereignis = static_cast<uint32_t>(ereignis_anzahl);
  s->ereignisse = 0;
  s->frei_1 = 0;
  block_enden.hinzu(*s);
  genullt.beschrieben(s->erstes_ereignis, s->erstes_ereignis + SPIELE_EREIGNISSE_PRO_SPIEL);
  ereignis_anzahl += SPIELE_EREIGNISSE_PRO_SPIEL;
  return true;
}

bool Spiele_Ereignis_Eintragen(int lock, uint32_t code, int spieler, int zweiter_spieler, int minute) {
  Spiele_Spiel* s = gelockt(lock);
  if (!s) return false;
  if (s->erstes_ereignis == 0) {
    Debug_Printf("%s", "Ereignis Speicher für dieses Spiel nicht vorbereitet\n"_w);
    return false;
  }
  // The goal counts even when the event log of the match is full: the score is
  // what happened on the pitch.
  if (code & EREIGNIS_TOR) {
    int8_t& tore = (code & EREIGNIS_HEIM) ? s->tore_heim : s->tore_gast;
    tore = static_cast<int8_t>(std::min(std::max<int>(tore, 0) + 1, 127));
  }
  if (s->ereignisse >= SPIELE_EREIGNISSE_PRO_SPIEL) {
    Debug_Printf("%s", "Ereignis-Array Überlauf"_w);
    return false;
  }
  const std::size_t pos = s->erstes_ereignis + s->ereignisse;
  if (pos >= ereignisse.size()) return false;
  Spiele_Ereignis& e = ereignisse[pos];
  genullt.geschrieben(static_cast<uint32_t>(pos));
  e.minute = minute == 255 ? s->minute : begrenzt_u8(minute);
  e.code = code;
  e.spieler = static_cast<int16_t>(spieler);
  e.zweiter_spieler = static_cast<int16_t>(zweiter_spieler);
  karte_buchen(*s, code, spieler);
  // A compacted block ends behind its last event.
  if (s->frei_1) block_enden.weg(*s);
  ++s->ereignisse;
  if (s->frei_1) block_enden.hinzu(*s);
  return true;
}

uint32_t Spiele_Karten_Im_Spiel(int lock, int spieler) {
  const Spiele_Spiel* s = gelockt(lock);
  if (!s || s->erstes_ereignis == 0) return 0;
  uint32_t karten = 0;
  for (int i = 0; i < s->ereignisse; ++i) {
    const std::size_t pos = s->erstes_ereignis + static_cast<std::size_t>(i);
    if (pos >= ereignisse.size()) break;
    const Spiele_Ereignis& e = ereignisse[pos];
    if (e.spieler == spieler) karten |= e.code & EREIGNIS_ART_MASKE;
  }
  return karten;
}

void Spiele_Ereignisse_Verdichten(int lock) {
  Spiele_Spiel* s = gelockt(lock);
  if (!s || s->erstes_ereignis == 0) return;
  const uint32_t erstes = s->erstes_ereignis;
  // Behind the last entry another match may still need before this block:
  // a block not yet compacted keeps all its 160 places (its match may be running).
  const uint32_t ziel = std::max<uint32_t>(1, block_enden.vor(erstes));
  block_enden.weg(*s);
  const bool letzter_block = erstes + SPIELE_EREIGNISSE_PRO_SPIEL == static_cast<uint32_t>(ereignis_anzahl);
  if (ziel < erstes) {
    for (int i = 0; i < s->ereignisse; ++i) ereignisse[ziel + i] = ereignisse[erstes + i];
    genullt.beschrieben(ziel, ziel + s->ereignisse);
    s->erstes_ereignis = ziel;
  }
  const uint32_t ende = s->erstes_ereignis + s->ereignisse;
  const uint32_t alt_ende = erstes + SPIELE_EREIGNISSE_PRO_SPIEL;
  // The places from the new end to the old block's end are cleared, which
  // on a full match day spans every block reserved between the two (some
  // 20,000 places for each match booked); what the matches compacted before
  // it cleared is not cleared again.
  const std::size_t bis = std::min<std::size_t>(alt_ende, ereignisse.size());
  static_assert(std::is_trivially_copyable_v<Spiele_Ereignis>);
  if (ende < bis) genullt.nullen(ereignisse, ende, static_cast<uint32_t>(bis));
  s->frei_1 = 1;
  block_enden.hinzu(*s);
  if (letzter_block) ereignis_anzahl = static_cast<int>(ende);
}

bool Spiele_Erstes_Ereignis(int lock, Spiele_Ereignis_Daten* daten) {
  const Spiele_Spiel* s = gelockt(lock);
  cursor = Cursor{};
  if (!s) return false;
  cursor = Cursor{locks[lock - 1].liste, locks[lock - 1].index, 0};
  return Spiele_Naechstes_Ereignis(daten);
}

bool Spiele_Naechstes_Ereignis(Spiele_Ereignis_Daten* daten) {
  if (!Spiele_Initialisiert()) return false;
  const Spiele_Liste* l = liste_von_id(cursor.liste);
  if (!l || cursor.index < 0 || cursor.index >= static_cast<int>(l->spiel.size())) return false;
  const Spiele_Spiel& s = l->spiel[static_cast<std::size_t>(cursor.index)];
  if (s.erstes_ereignis == 0 || cursor.position >= s.ereignisse) return false;
  const std::size_t pos = s.erstes_ereignis + static_cast<std::size_t>(cursor.position++);
  if (pos >= ereignisse.size()) return false;
  const Spiele_Ereignis& e = ereignisse[pos];
  if (daten) *daten = Spiele_Ereignis_Daten{e.spieler, e.zweiter_spieler, static_cast<int32_t>(e.code), e.minute};
  return true;
}

// For a caller holding a lock; the table counts from the records it walks
// (Spiele_Tore_Aus_Ereignissen).
const Spiele_Spiel* Spiele_Ereignisse_Summe(int lock, int von_minute, int bis_minute) {
  const Spiele_Spiel* s = gelockt(lock);
  if (!s) return nullptr;
  summe = *s;
  if (s->tore_heim >= 0) {
    int h = 0;
    int g = 0;
    tore_zaehlen(*s, von_minute, bis_minute, h, g);
    summe.tore_heim = static_cast<int8_t>(std::min(h, 127));
    summe.tore_gast = static_cast<int8_t>(std::min(g, 127));
  }
  return &summe;
}

void Spiele_Tore_Aus_Ereignissen(const Spiele_Spiel& s, int von, int bis, int* heim, int* gast) {
  int h = 0;
  int g = 0;
  tore_zaehlen(s, von, bis, h, g);
  *heim = h;
  *gast = g;
}

const Spiele_Spiel* Spiele_Liste_Spiele(int32_t liste, int* anzahl) {
  *anzahl = 0;
  if (!Spiele_Initialisiert()) return nullptr;
  const Spiele_Liste* l = liste_von_id(liste);
  if (!l) return nullptr;
  *anzahl = static_cast<int>(l->spiel.size());
  return l->spiel.data();
}

int Spiele_Ereignisse_Kopieren(const Spiele_Spiel& s, Spiele_Ereignis_Daten* aus, int max) {
  if (!Spiele_Initialisiert() || s.erstes_ereignis == 0) return 0;
  int n = 0;
  for (int i = 0; i < s.ereignisse && n < max; ++i) {
    const std::size_t pos = s.erstes_ereignis + static_cast<std::size_t>(i);
    if (pos >= ereignisse.size()) break;
    const Spiele_Ereignis& e = ereignisse[pos];
    aus[n++] = Spiele_Ereignis_Daten{e.spieler, e.zweiter_spieler, static_cast<int32_t>(e.code), e.minute};
  }
  return n;
}

// A new season's lists take their events with them; only a caller that throws
// every result away at once (an editor's reset) needs this.
void Spiele_Ereignisse_Leeren() {
  if (!Spiele_Initialisiert()) return;
  for (int i = 0; i < ereignis_anzahl && i < static_cast<int>(ereignisse.size()); ++i) ereignisse[i].code = 0;
  ereignis_anzahl = 1;
}

int Spiele_Ereignis_Anzahl() { return ereignis_anzahl; }
int Spiele_Ereignis_Kapazitaet() { return static_cast<int>(ereignisse.size()); }

// ---- per-player counters ----

int Spiele_Erweitertes_Ereignis(int32_t wettbewerb, int spieler, int art, int wert) {
  if (!Spiele_Initialisiert() || art < 1 || art > 8) return 0;
  const uint32_t schluessel = erweitert_schluessel(wettbewerb, spieler);
  if (schluessel == 0) return 0;
  uint8_t& z = erweitert.holen(schluessel).zaehler[art - 1];
  if (wert != -1) {
    z = begrenzt_u8(wert);
  } else if (art == ERWEITERT_GELB) {
    // The yellow cards are counted in bits 0-6; bit 7 marks a suspension
    // just made due and must not be reached by counting.
    if ((z & 0x7F) < 0x7F) ++z;
  } else if (z < 255) {
    // The counters run over all seasons in one byte of the save: a count
    // stops at its end rather than start again at 0 (a player with 256
    // appearances in a league would otherwise show none).
    ++z;
  }
  return z;
}

int Spiele_Get_Erweitertes_Ereignis(int32_t wettbewerb, int spieler, int art) {
  if (!Spiele_Initialisiert() || art < 1 || art > 8) return 0;
  const int i = erweitert.suchen(erweitert_schluessel(wettbewerb, spieler));
  return i < 0 ? 0 : erweitert.eintrag[static_cast<std::size_t>(i)].zaehler[art - 1];
}

int Spiele_Get_Wettbewerb_Ereignis(int32_t wettbewerb, int spieler, int team, int positionen, int art) {
  if (!Spiele_Initialisiert() || art < 1 || art > 8) return 0;
  if (spieler >= 0) return Spiele_Get_Erweitertes_Ereignis(wettbewerb, spieler, art);
  if (team < 0 || team >= Team_Anzahl()) {
    Debug_Printf("Spiele_Get_Wettbewerb_Ereignis: Status&Spieler==NIX\n");
    return 0;
  }
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = std::clamp(Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
  int64_t summe = 0;
  for (int i = 0; i < n; ++i) {
    if (positionen != 0) {
      const int32_t klasse = Spieler_Art(kader[i]);
      if (klasse < 0 || klasse > 3 || !(positionen & (1 << klasse))) continue;
    }
    summe += Spiele_Get_Erweitertes_Ereignis(wettbewerb, kader[i], art);
  }
  return static_cast<int>(std::min<int64_t>(summe, INT32_MAX));
}

void Spiele_Erweitert_Spieler_Uebernehmen() {
  if (erweitert_spieler == 0) erweitert_spieler = std::max(Spieler_Anzahl(), 0);
}

void Spiele_Erweiterte_Ereignisse_Ordnen() {
  if (!Spiele_Initialisiert()) return;
  erweitert_abgleichen();
  // Walked after every competition's match day; only entries read from a
  // save can stand out of order, and once walked they stay in order.
  if (!erweitert.ordnung_offen) return;
  erweitert.ordnung_offen = false;
  auto& e = erweitert.eintrag;
  std::size_t i = 1;
  while (i < e.size()) {
    if (e[i].schluessel > (i + 1 < e.size() ? e[i + 1].schluessel : UINT32_MAX)) {
      e.erase(e.begin() + static_cast<std::ptrdiff_t>(i));
      i = i >= 2 ? i - 2 : 0;
      if (i == 0) i = 1;
    } else {
      ++i;
    }
  }
}

// ---- eternal table ----

void Spiele_Ewige_Tabelle_Eintragen(int32_t wettbewerb, int team, int modus, int punkte, int tore, int gegentore,
                                    int ergebnis, int seite) {
  if (!Spiele_Initialisiert() || wettbewerb < 0 || team < 0 || seite < 0 || seite > 1) return;
  const uint32_t schluessel = ewig_schluessel(wettbewerb, team);
  if (schluessel == 0) return;
  Ewig& e = ewig.holen(schluessel);
  if (modus != 64) {
    for (auto& w : e.wert) w[seite] = 0;
    return;
  }
  auto plus = [&](int feld, int n) {
    e.wert[feld][seite] = static_cast<uint16_t>(std::clamp(e.wert[feld][seite] + n, 0, 65535));
  };
  plus(0, punkte);
  plus(1, tore);
  plus(2, gegentore);
  if (ergebnis == 1) plus(3, 1);
  if (ergebnis == 0) plus(4, 1);
  if (ergebnis == 2) plus(5, 1);
}

bool Spiele_Ewige_Tabelle_Get(int32_t wettbewerb, int team, int* punkte, int* tore, int* gegentore, int* siege,
                              int* unentschieden, int* niederlagen, int sicht) {
  if (!Spiele_Initialisiert()) return false;
  const int i = ewig.suchen(ewig_schluessel(wettbewerb, team));
  if (i < 0) return false;
  const Ewig& e = ewig.eintrag[static_cast<std::size_t>(i)];
  int* ziel[6] = {punkte, tore, gegentore, siege, unentschieden, niederlagen};
  for (int f = 0; f < 6; ++f) {
    if (!ziel[f]) continue;
    *ziel[f] = sicht == 0 ? e.wert[f][0] : sicht == 1 ? e.wert[f][1] : e.wert[f][0] + e.wert[f][1];
  }
  return true;
}

// ---- runs ----

void Spiele_Serie_Eintragen(int32_t wettbewerb, int team, bool ohne_tor, bool ohne_gegentor, bool sieg,
                            bool unentschieden, bool niederlage, bool ohne_sieg, bool ohne_niederlage, int seite) {
  if (!Spiele_Initialisiert() || seite < 0 || seite > 1) return;
  const uint32_t schluessel = serien_schluessel(wettbewerb, team);
  if (schluessel == 0) return;
  Serie& e = serien.holen(schluessel);
  const bool gilt[SPIELE_SERIEN] = {ohne_tor,      ohne_gegentor, niederlage,     sieg,
                                    unentschieden, ohne_sieg,     ohne_niederlage};
  for (int n = 0; n < SPIELE_SERIEN; ++n) {
    lauf_setzen(e.lauf[n][seite], gilt[n]);
    lauf_setzen(e.lauf[n][2], gilt[n]);
  }
}

bool Spiele_Get_Serie(int32_t wettbewerb, int team, int32_t laeufe[SPIELE_SERIEN], int sicht) {
  if (!Spiele_Initialisiert() || sicht < 0 || sicht > 2) return false;
  const int i = serien.suchen(serien_schluessel(wettbewerb, team));
  if (i < 0) return false;
  const Serie& e = serien.eintrag[static_cast<std::size_t>(i)];
  if (laeufe)
    for (int n = 0; n < SPIELE_SERIEN; ++n) laeufe[n] = e.lauf[n][sicht];
  return true;
}

// ---- head-to-head ----

void Spiele_Gegen_Eintragen(int32_t wettbewerb, int heim, int gast, int tore_heim, int tore_gast) {
  if (!Spiele_Initialisiert() || tore_heim < 0 || tore_gast < 0) return;
  const uint32_t schluessel = gegen_schluessel_wurzel(Wettbewerb_Get_Haupt_Id(wettbewerb), heim, gast);
  if (schluessel == 0) return;
  const bool neu = gegen.suchen(schluessel) < 0;
  Gegen& e = gegen.holen(schluessel);
  // A new entry comes zeroed: its result slots start as "none".
  if (neu) std::fill(e.wert + 3, e.wert + 3 + SPIELE_LETZTE_ERGEBNISSE, SPIELE_KEIN_ERGEBNIS);
  uint8_t& zaehler = e.wert[tore_heim > tore_gast ? 0 : tore_heim == tore_gast ? 1 : 2];
  zaehler = static_cast<uint8_t>(std::min(zaehler + 1, 255));
  std::copy_backward(e.wert + 3, e.wert + 3 + SPIELE_LETZTE_ERGEBNISSE - 1, e.wert + 3 + SPIELE_LETZTE_ERGEBNISSE);
  e.wert[3] = static_cast<uint8_t>(std::min(tore_heim, 15) + 16 * std::min(tore_gast, 15));
}

bool Spiele_Get_Gegen(int32_t wettbewerb, int heim, int gast, int* siege, int* unentschieden, int* niederlagen,
                      uint8_t* letzte, int max) {
  int s = 0, u = 0, n = 0;
  if (letzte)
    for (int i = 0; i < max; ++i) letzte[i] = SPIELE_KEIN_ERGEBNIS;
  bool gefunden = false;
  if (Spiele_Initialisiert()) {
    const std::vector<int32_t> wurzeln = wettbewerb == SPIELE_ALLE_WETTBEWERBE
                                             ? alle_wurzeln()
                                             : std::vector<int32_t>{Wettbewerb_Get_Haupt_Id(wettbewerb)};
    int k = 0;
    for (int32_t wurzel : wurzeln) {
      const int i = gegen.suchen(gegen_schluessel_wurzel(wurzel, heim, gast));
      if (i < 0) continue;
      const Gegen& e = gegen.eintrag[static_cast<std::size_t>(i)];
      gefunden = true;
      s += e.wert[0], u += e.wert[1], n += e.wert[2];
      for (int r = 0; r < SPIELE_LETZTE_ERGEBNISSE && letzte; ++r)
        if (e.wert[3 + r] != SPIELE_KEIN_ERGEBNIS && k < max) letzte[k++] = e.wert[3 + r];
    }
  }
  if (siege) *siege = s;
  if (unentschieden) *unentschieden = u;
  if (niederlagen) *niederlagen = n;
  return gefunden;
}

// ---- winners ----

void Spiele_Set_Sieger(int32_t wettbewerb, int jahr, int team, int zweiter, int wert_1, int wert_2) {
  if (!Spiele_Initialisiert() || team < 0 || team >= Team_Anzahl()) return;
  const uint32_t schluessel = sieger_schluessel(wettbewerb, jahr);
  if (schluessel == 0) return;
  Sieger& e = sieger.holen(schluessel);
  e.team = static_cast<uint16_t>(team);
  // Team 0 is a club like any other: "no runner-up" has a number of its own.
  e.zweiter = zweiter >= 0 && zweiter < Team_Anzahl() ? static_cast<uint16_t>(zweiter) : WETTBEWERB_LISTE_ENDE;
  e.wert_1 = begrenzt_u8(wert_1);
  e.wert_2 = begrenzt_u8(wert_2);
}

int Spiele_Get_Sieger(int32_t wettbewerb, int jahr, int* zweiter, int* wert_1, int* wert_2) {
  if (zweiter) *zweiter = -1;
  if (wert_1) *wert_1 = 0;
  if (wert_2) *wert_2 = 0;
  if (!Spiele_Initialisiert()) return -1;
  const int i = sieger.suchen(sieger_schluessel(wettbewerb, jahr));
  if (i < 0) return -1;
  const Sieger& e = sieger.eintrag[static_cast<std::size_t>(i)];
  if (zweiter) *zweiter = e.zweiter == WETTBEWERB_LISTE_ENDE ? -1 : e.zweiter;
  if (wert_1) *wert_1 = e.wert_1;
  if (wert_2) *wert_2 = e.wert_2;
  return e.team;
}

int Spiele_Sieger_Liste(int32_t wettbewerb, int32_t* teams, int32_t* jahre, int max) {
  if (!Spiele_Initialisiert()) return 0;
  const int erstes = jahr_von_tag(0);
  const int letztes = jahr_von_tag(Kalender_Get_Tag());
  int n = 0;
  for (int jahr = erstes; jahr <= letztes && n < max; ++jahr) {
    const int team = Spiele_Get_Sieger(wettbewerb, jahr, nullptr, nullptr, nullptr);
    if (team < 0) continue;
    if (teams) teams[n] = team;
    if (jahre) jahre[n] = jahr;
    ++n;
  }
  return n;
}

int Spiele_Array_Anzahl(int array) {
  switch (array) {
    case 0: return static_cast<int>(erweitert.eintrag.size());
    case 1: return static_cast<int>(ewig.eintrag.size());
    case 2: return static_cast<int>(serien.eintrag.size());
    case 3: return static_cast<int>(gegen.eintrag.size());
    case 4: return static_cast<int>(sieger.eintrag.size());
    default: return 0;
  }
}

int Spiele_Array_Kapazitaet(int array) {
  switch (array) {
    case 0: return erweitert.kapazitaet;
    case 1: return ewig.kapazitaet;
    case 2: return serien.kapazitaet;
    case 3: return gegen.kapazitaet;
    case 4: return sieger.kapazitaet;
    default: return 0;
  }
}

// ---- save game ----

namespace {

constexpr int32_t kMax_Ereignisse = 50'000'000;
constexpr int32_t kMax_Eintraege = 10'000'000;

// The bytes of a block, written into room made once for all of them: a
// section of a few hundred thousand bytes is not grown byte by byte.
struct Puffer {
  explicit Puffer(std::size_t groesse) : b(groesse) {}
  // With room handed in (and handed back through `b`) from an earlier block.
  Puffer(std::vector<uint8_t>&& raum, std::size_t groesse) : b(std::move(raum)) { b.resize(groesse); }
  std::vector<uint8_t> b;
  std::size_t n = 0;
  uint8_t* platz(std::size_t bytes) {
    if (n + bytes > b.size()) b.resize(std::max(b.size() * 2, n + bytes));
    uint8_t* p = b.data() + n;
    n += bytes;
    return p;
  }
  void u8(uint32_t v) { *platz(1) = static_cast<uint8_t>(v); }
  void u16(uint32_t v) { Le16_Schreiben(platz(2), uint16_t(v)); }
  void u32(uint32_t v) { Le32_Schreiben(platz(4), v); }
};

// Fields at fixed places of a record whose length was checked once: a match
// record (28 bytes), an event (9) or a table entry is moved field by field
// without a test or a loop per byte (they are most of a load's and a save's
// work, under a fuzzer's coverage above all).
struct Feld {
  uint8_t* p;
  void u8(uint32_t v) { *p++ = static_cast<uint8_t>(v); }
  void u16(uint32_t v) { Le16_Schreiben(p, uint16_t(v)), p += 2; }
  void u32(uint32_t v) { Le32_Schreiben(p, v), p += 4; }
};

// Reads a block's head words one after another; a block shorter than the
// words asked of it reads zeros past its end and says so in `ok`.
struct Leser {
  const uint8_t* p;
  std::size_t rest;
  bool ok = true;
  uint32_t u32() {
    if (rest < 4) {
      ok = false;
      return 0;
    }
    rest -= 4, p += 4;
    return Le32_Lesen(p - 4);
  }
};

void spiel_schreiben(Puffer& o, const Spiele_Spiel& s) {
  Feld f{o.platz(SPIELE_SPIEL_BYTES)};
  f.u32(s.zuschauer), f.u32(s.erstes_ereignis), f.u16(uint16_t(s.heim)), f.u16(uint16_t(s.gast));
  f.u8(s.wettbewerb), f.u8(s.runde), f.u8(s.spiel), f.u8(s.paarung), f.u8(s.minute), f.u8(s.ereignisse);
  f.u8(uint8_t(s.tore_heim)), f.u8(uint8_t(s.tore_gast)), f.u8(s.flags), f.u8(uint8_t(s.temperatur));
  f.u8(uint8_t(s.wetter)), f.u8(s.frei_1), f.u16(uint16_t(s.schiedsrichter)), f.u16(s.frei_2);
}

// Reads one match record from `p`, which holds at least SPIELE_SPIEL_BYTES.
Spiele_Spiel spiel_lesen(const uint8_t* p) {
  Spiele_Spiel s;
  s.zuschauer = Le32_Lesen(p), s.erstes_ereignis = Le32_Lesen(p + 4);
  s.heim = int16_t(Le16_Lesen(p + 8)), s.gast = int16_t(Le16_Lesen(p + 10));
  s.wettbewerb = p[12], s.runde = p[13], s.spiel = p[14], s.paarung = p[15], s.minute = p[16];
  s.ereignisse = uint8_t(std::min<uint32_t>(p[17], SPIELE_EREIGNISSE_PRO_SPIEL));
  s.tore_heim = int8_t(p[18]), s.tore_gast = int8_t(p[19]), s.flags = p[20];
  s.temperatur = int8_t(p[21]), s.wetter = int8_t(p[22]), s.frei_1 = p[23];
  s.schiedsrichter = int16_t(Le16_Lesen(p + 24)), s.frei_2 = Le16_Lesen(p + 26);
  return s;
}

template <typename T>
constexpr uint32_t eintrag_bytes() {
  if constexpr (std::is_same_v<T, Erweitert>) return 12;
  if constexpr (std::is_same_v<T, Ewig>) return 28;
  if constexpr (std::is_same_v<T, Serie>) return 25;
  if constexpr (std::is_same_v<T, Gegen>) return 12;
  return 10;
}

// Byte counters go as they are; the points table's words are little-endian.
void eintrag_schreiben(uint8_t* p, const Erweitert& e) {
  Le32_Schreiben(p, e.schluessel);
  std::memcpy(p + 4, e.zaehler, sizeof e.zaehler);
}
void eintrag_schreiben(uint8_t* p, const Ewig& e) {
  Le32_Schreiben(p, e.schluessel);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p + 4, e.wert, sizeof e.wert);
  } else {
    for (const auto& w : e.wert) Le16_Schreiben(p + 4, w[0]), Le16_Schreiben(p + 6, w[1]), p += 4;
  }
}
void eintrag_schreiben(uint8_t* p, const Serie& e) {
  Le32_Schreiben(p, e.schluessel);
  std::memcpy(p + 4, e.lauf, sizeof e.lauf);
}
void eintrag_schreiben(uint8_t* p, const Gegen& e) {
  Le32_Schreiben(p, e.schluessel);
  std::memcpy(p + 4, e.wert, sizeof e.wert);
}
void eintrag_schreiben(uint8_t* p, const Sieger& e) {
  Le32_Schreiben(p, e.schluessel), Le16_Schreiben(p + 4, e.team), Le16_Schreiben(p + 6, e.zweiter);
  p[8] = e.wert_1, p[9] = e.wert_2;
}
void eintrag_lesen(const uint8_t* p, Erweitert& e) {
  e.schluessel = Le32_Lesen(p);
  std::memcpy(e.zaehler, p + 4, sizeof e.zaehler);
}
void eintrag_lesen(const uint8_t* p, Ewig& e) {
  e.schluessel = Le32_Lesen(p);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(e.wert, p + 4, sizeof e.wert);
  } else {
    for (auto& w : e.wert) w[0] = Le16_Lesen(p + 4), w[1] = Le16_Lesen(p + 6), p += 4;
  }
}
void eintrag_lesen(const uint8_t* p, Serie& e) {
  e.schluessel = Le32_Lesen(p);
  std::memcpy(e.lauf, p + 4, sizeof e.lauf);
}
void eintrag_lesen(const uint8_t* p, Gegen& e) {
  e.schluessel = Le32_Lesen(p);
  std::memcpy(e.wert, p + 4, sizeof e.wert);
}
void eintrag_lesen(const uint8_t* p, Sieger& e) {
  e.schluessel = Le32_Lesen(p), e.team = Le16_Lesen(p + 4), e.zweiter = Le16_Lesen(p + 6);
  e.wert_1 = p[8], e.wert_2 = p[9];
}

bool block(Disk_Datei* datei, const Puffer& o) {
  return Disk_Block_Schreiben(datei, o.b.data(), static_cast<uint32_t>(o.n));
}

// The entries of one sorted array and the capacity it keeps.
template <typename Eintraege>
bool array_schreiben(Disk_Datei* datei, const Eintraege& eintrag, int kapazitaet) {
  using T = typename Eintraege::value_type;
  Puffer o(8 + eintrag.size() * eintrag_bytes<T>());
  o.u32(static_cast<uint32_t>(eintrag.size()));
  o.u32(static_cast<uint32_t>(kapazitaet));
  for (const auto& e : eintrag) eintrag_schreiben(o.platz(eintrag_bytes<T>()), e);
  return block(datei, o);
}

template <typename T>
bool array_schreiben(Disk_Datei* datei, const Sortiert<T>& a) {
  return array_schreiben(datei, a.eintrag, a.kapazitaet);
}

bool zahlen_lesen(Disk_Datei* datei, int32_t* werte, int anzahl) {
  std::vector<uint8_t> b(static_cast<std::size_t>(anzahl) * 4);
  if (!Disk_Block_Lesen(datei, b.data(), static_cast<uint32_t>(b.size()))) return false;
  for (int i = 0; i < anzahl; ++i) werte[i] = static_cast<int32_t>(Le32_Lesen(b.data() + 4 * i));
  return true;
}

// One sorted array as the file holds it, before the module takes it.
template <typename T>
struct Gelesen {
  Satz_Vektor<T> eintrag;
  int32_t kapazitaet = 0;
};

// Refuses counts and capacities no game reaches. The loaded game keeps its own
// capacity (never less than a new game starts with), whatever the game before
// it had: it is written back as it was read.
template <typename T>
bool array_lesen(Disk_Datei* datei, const Sortiert<T>& a, Gelesen<T>& g) {
  int32_t kopf[2];
  if (!zahlen_lesen(datei, kopf, 2)) return false;
  const int32_t anzahl = kopf[0];
  const int32_t kapazitaet = kopf[1];
  if (anzahl < 0 || kapazitaet < 0 || anzahl > kapazitaet || kapazitaet > kMax_Eintraege) return false;
  std::vector<uint8_t> b(static_cast<std::size_t>(anzahl) * eintrag_bytes<T>());
  if (!b.empty() && !Disk_Block_Lesen(datei, b.data(), static_cast<uint32_t>(b.size()))) return false;
  g.kapazitaet = std::max(a.start_kapazitaet, kapazitaet);
  oder_ende("Out of Memory\n", [&] { g.eintrag.resize(static_cast<std::size_t>(anzahl)); });
  // `b` holds exactly `anzahl` entries.
  const uint8_t* p = b.data();
  for (T& e : g.eintrag) eintrag_lesen(p, e), p += eintrag_bytes<T>();
  // The search needs ascending keys, whatever the file holds.
  std::stable_sort(g.eintrag.begin(), g.eintrag.end(),
                   [](const T& x, const T& y) { return x.schluessel < y.schluessel; });
  return true;
}

template <typename T>
void array_uebernehmen(Sortiert<T>& a, Gelesen<T>& g) {
  a.eintrag = std::move(g.eintrag);
  a.kapazitaet = g.kapazitaet;
  a.ordnung_offen = true;
  // Entries handed out stay where they are until the capacity is reached.
  a.eintrag.reserve(static_cast<std::size_t>(a.kapazitaet));
}

}  // namespace

bool Spiele_Speichern(Disk_Datei* datei) {
  if (!Spiele_Initialisiert()) return false;
  Liste kopf{};
  Liste_Neu(&kopf);
  Liste_Element* letztes = nullptr;
  for (const auto& l : listen) {
    Puffer o(SPIELE_KOPF_BYTES + l.spiel.size() * SPIELE_SPIEL_BYTES);
    o.u32(uint32_t(l.liga)), o.u32(uint32_t(l.teams)), o.u32(uint32_t(l.runden)), o.u32(uint32_t(l.spiele));
    o.u32(static_cast<uint32_t>(l.spiel.size()));
    for (const auto& s : l.spiel) spiel_schreiben(o, s);
    letztes = Liste_Neues_Element(&kopf, letztes, o.b.data(), static_cast<uint32_t>(o.n), static_cast<uint32_t>(l.id));
  }
  bool ok = Liste_Speichern(datei, &kopf);
  Liste_Alle_Loeschen(&kopf);

  Puffer lock_liste(4 * SPIELE_LOCK_SLOTS);
  Puffer lock_index(4 * SPIELE_LOCK_SLOTS);
  for (const auto& lk : locks) {
    int32_t position = -1;
    if (lk.belegt)
      for (std::size_t i = 0; i < listen.size(); ++i)
        if (listen[i].id == lk.liste) position = static_cast<int32_t>(i);
    lock_liste.u32(static_cast<uint32_t>(position));
    lock_index.u32(static_cast<uint32_t>(lk.belegt ? lk.index : 0));
  }
  // The half megabyte of events goes through room kept from the last save.
  static std::vector<uint8_t> ereignis_raum;
  Puffer e(std::move(ereignis_raum), 12 + ereignisse.size() * 9);
  e.u32(static_cast<uint32_t>(naechste_id)), e.u32(static_cast<uint32_t>(ereignisse.size()));
  e.u32(static_cast<uint32_t>(ereignis_anzahl));
  Feld f{e.platz(ereignisse.size() * 9)};
  for (const auto& x : ereignisse)
    f.u16(uint16_t(x.spieler)), f.u16(uint16_t(x.zweiter_spieler)), f.u32(x.code), f.u8(x.minute);
  ok = ok && block(datei, lock_liste) && block(datei, lock_index) && block(datei, e);
  ereignis_raum = std::move(e.b);
  // The keys go out made with the players the same save holds, on a copy:
  // writing changes nothing. A refused load writes the game to compare it
  // with what it held while the refused file's players are in; keys made anew
  // for them would throw the running game's entries away.
  if (erweitert_veraltet()) {
    const std::vector<Erweitert> neu = erweitert_umschluesseln(erweitert_spieler, Spieler_Anzahl());
    ok = ok && array_schreiben(datei, neu, erweitert.kapazitaet);
  } else {
    ok = ok && array_schreiben(datei, erweitert);
  }
  ok = ok && array_schreiben(datei, ewig) && array_schreiben(datei, serien) && array_schreiben(datei, gegen) &&
       array_schreiben(datei, sieger);
  return ok;
}

bool Spiele_Laden(Disk_Datei* datei) {
  if (!initialisiert) Spiele_Init();
  // The whole section is read and checked before the module takes any of it:
  // a damaged one leaves the running game as it was.
  Liste kopf{};
  Liste_Neu(&kopf);
  bool ok = Liste_Laden(datei, &kopf);
  Satz_Vektor<Spiele_Liste> neu;
  for (Liste_Element* el = Liste_Erstes_Element(&kopf); ok && el; el = Liste_Next_Element(&kopf, el)) {
    const std::size_t laenge = el->groesse >= LISTE_KOPF_GROESSE ? el->groesse - LISTE_KOPF_GROESSE : 0;
    Leser l{static_cast<const uint8_t*>(el->daten), laenge};
    Spiele_Liste sl;
    sl.geordnet = -1;
    sl.id = static_cast<int32_t>(el->schluessel);
    sl.liga = int32_t(l.u32()), sl.teams = int32_t(l.u32()), sl.runden = int32_t(l.u32()), sl.spiele = int32_t(l.u32());
    const uint32_t anzahl = l.u32();
    if (!l.ok || laenge != SPIELE_KOPF_BYTES + std::size_t(anzahl) * SPIELE_SPIEL_BYTES) {
      ok = false;
      break;
    }
    sl.spiel.reserve(anzahl);
    // The length check above holds exactly `anzahl` records after the head.
    for (uint32_t i = 0; i < anzahl; ++i) sl.spiel.push_back(spiel_lesen(l.p + std::size_t(i) * SPIELE_SPIEL_BYTES));
    neu.push_back(std::move(sl));
  }
  Liste_Alle_Loeschen(&kopf);
  if (!ok) return false;

  int32_t position[SPIELE_LOCK_SLOTS];
  int32_t index[SPIELE_LOCK_SLOTS];
  int32_t kopf_e[3];
  if (!zahlen_lesen(datei, position, SPIELE_LOCK_SLOTS) || !zahlen_lesen(datei, index, SPIELE_LOCK_SLOTS) ||
      !zahlen_lesen(datei, kopf_e, 3))
    return false;
  const int32_t kapazitaet = kopf_e[1];
  const int32_t anzahl = kopf_e[2];
  if (kapazitaet < 1 || kapazitaet > kMax_Ereignisse || anzahl < 1 || anzahl > kapazitaet) return false;
  // The events' bytes and the new array go into room kept from the last load
  // (the array the game had before, once it is replaced): the half megabyte
  // of each is not made afresh for every load.
  static std::vector<uint8_t> b;
  static Satz_Vektor<Spiele_Ereignis> neue_ereignisse;
  b.resize(static_cast<std::size_t>(kapazitaet) * 9);
  if (!Disk_Block_Lesen(datei, b.data(), static_cast<uint32_t>(b.size()))) return false;
  // The event array is the loaded game's, not the larger one of a game before.
  oder_ende("Out of Memory\n", [&] {
    neue_ereignisse.assign(static_cast<std::size_t>(std::max<int32_t>(kapazitaet, SPIELE_EREIGNISSE_START)),
                           Spiele_Ereignis{});
  });
  const uint8_t* p = b.data();  // `kapazitaet` events of 9 bytes
  for (int32_t i = 0; i < kapazitaet; ++i, p += 9) {
    Spiele_Ereignis& e = neue_ereignisse[static_cast<std::size_t>(i)];
    e.spieler = int16_t(Le16_Lesen(p)), e.zweiter_spieler = int16_t(Le16_Lesen(p + 2));
    e.code = Le32_Lesen(p + 4), e.minute = p[8];
  }
  Gelesen<Erweitert> neu_erweitert;
  Gelesen<Ewig> neu_ewig;
  Gelesen<Serie> neu_serien;
  Gelesen<Gegen> neu_gegen;
  Gelesen<Sieger> neu_sieger;
  if (!array_lesen(datei, erweitert, neu_erweitert) || !array_lesen(datei, ewig, neu_ewig) ||
      !array_lesen(datei, serien, neu_serien) || !array_lesen(datei, gegen, neu_gegen) ||
      !array_lesen(datei, sieger, neu_sieger))
    return false;

  listen = std::move(neu);
  listen_geaendert();
  erster_freier = 0;
  for (int i = 0; i < SPIELE_LOCK_SLOTS; ++i) {
    locks[i] = Lock{};
    const int32_t p = position[i];
    if (p < 0 || p >= static_cast<int32_t>(listen.size())) continue;
    const auto& liste = listen[static_cast<std::size_t>(p)];
    if (index[i] >= 0 && index[i] < static_cast<int32_t>(liste.spiel.size())) locks[i] = Lock{true, liste.id, index[i]};
  }
  naechste_id = kopf_e[0];
  ereignisse.swap(neue_ereignisse);
  ereignis_anzahl = anzahl;
  genullt.vergessen();
  // A match's block must lie inside the array.
  for (auto& sl : listen)
    for (auto& s : sl.spiel)
      if (s.erstes_ereignis + s.ereignisse > ereignisse.size()) s.erstes_ereignis = 0, s.ereignisse = 0;
  block_enden.verwerfen();
  cursor = Cursor{};
  array_uebernehmen(erweitert, neu_erweitert);
  // Saved with the saved game's players, which are read after this section.
  erweitert_spieler = 0;
  array_uebernehmen(ewig, neu_ewig);
  array_uebernehmen(serien, neu_serien);
  array_uebernehmen(gegen, neu_gegen);
  array_uebernehmen(sieger, neu_sieger);
  Spiele_Tabellen_Cache_Leeren();
  return true;
}
