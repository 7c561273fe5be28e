#include "squad/assi_aufstellung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "records/manager.h"
#include "records/spieler.h"
#include "records/spieler_raum.h"
#include "records/team.h"
#include "records/haken.h"
#include "records/teamspieler.h"
#include "platform/debug.h"
#include "platform/liste.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "squad/assi_suche.h"
#include "squad/assi_taktik.h"
#include "squad/assis.h"
#include "squad/spieler_einsetzen_formation.h"

namespace {

constexpr int kZellen = RAUM_ZEILEN * RAUM_SPALTEN;
constexpr uint32_t kUnverfuegbar = 0xFC0;  // injured or suspended
constexpr uint32_t kElfBank = TEAMSP_FLAG_AUFGESTELLT | TEAMSP_FLAG_ERSATZBANK;
constexpr int kErsteSlotIcon = 1268;  // the manager's six stored line-up slots
constexpr int kGespeicherteSlots = 6;
constexpr int kErsatzspieler = 5;

// Weight of each word attribute (in record order) by the favourite row, from the
// own goal line (row 0) to the opponent's (row 26).
constexpr int16_t kGewichte[RAUM_ZEILEN][SP_ANZAHL_HAUPTATTRIBUTE] = {
    {950, 900, 850, 800, 800, 850, 700, 700, 650},    {928, 900, 850, 822, 817, 850, 710, 710, 680},
    {906, 900, 850, 844, 834, 850, 720, 720, 710},    {884, 900, 850, 866, 851, 850, 730, 730, 740},
    {862, 900, 850, 888, 868, 850, 740, 740, 770},    {840, 900, 850, 910, 885, 850, 750, 750, 800},
    {818, 900, 850, 932, 902, 850, 760, 760, 820},    {796, 900, 850, 955, 920, 850, 770, 770, 840},
    {773, 900, 850, 978, 937, 850, 780, 780, 860},    {750, 900, 850, 1000, 950, 850, 790, 790, 870},
    {750, 900, 850, 1000, 950, 850, 810, 810, 880},   {750, 900, 850, 1000, 950, 850, 830, 830, 890},
    {750, 900, 850, 1000, 950, 850, 850, 850, 900},   {750, 900, 850, 1000, 950, 850, 870, 870, 915},
    {750, 900, 850, 1000, 950, 850, 890, 890, 930},   {750, 900, 850, 1000, 950, 850, 910, 910, 945},
    {750, 900, 850, 1000, 950, 850, 930, 930, 960},   {750, 900, 850, 1000, 950, 850, 960, 960, 975},
    {750, 700, 850, 967, 923, 850, 980, 1000, 990},   {750, 700, 850, 934, 896, 850, 1000, 1000, 1000},
    {750, 700, 850, 901, 869, 850, 1000, 1000, 1000}, {750, 700, 850, 868, 842, 850, 1000, 1000, 1000},
    {750, 700, 850, 835, 815, 850, 1000, 1000, 1000}, {750, 700, 850, 802, 788, 850, 1000, 1000, 1000},
    {750, 700, 850, 769, 761, 850, 1000, 1000, 1000}, {750, 700, 850, 733, 734, 850, 1000, 1000, 1000},
    {750, 700, 850, 700, 707, 850, 1000, 1000, 1000},
};

// Percent left of a player's suitability away from his favourite cell: along the
// length by row distance, across by column distance, 75 farther away.
constexpr int kLaenge[8] = {100, 98, 96, 94, 92, 90, 88, 86};
constexpr int kBreite[4] = {97, 94, 91, 88};
constexpr int kFern = 75;

// Substitutes per line before a further one of that line is marked down:
// goalkeepers (the one in goal included), defence, midfield, attack.
constexpr int kBankGrenze[4] = {2, 1, 1, 1};

// Where a run put a player.
enum class Platz : uint8_t { Draussen, Elf, Bank };

// One available player of the run.
struct Kandidat {
  int spnr;
  bool torwart;  // favourite position in goal
  int zeile;     // favourite cell of a field player
  int spalte;
  int32_t gesamt;        // noisy overall value
  int32_t staerke;       // overall value without the noise: nine times the strength his page shows
  int32_t erschoepfung;  // match exhaustion, counted from 50 on
  int32_t attribute[SP_ATTRIBUT_BLOCK];
  int32_t gewichtet;  // his word attributes weighted for his favourite row
  bool vergeben;
  Platz platz;
  bool gebunden;            // on the place the manager stored him for
  Teamspieler_Daten* satz;  // his record in the club, the list element's own
};

// The formation a run fills: ten slots with their five places, and the stored
// players and instruction words of a manager's slot (eleventh: the goalkeeper).
struct Formation {
  Formation_Spieler platz[FORMATION_FELDSPIELER];
  int32_t spieler[FORMATION_FELDSPIELER + 1];
  int32_t anweisung[FORMATION_FELDSPIELER + 1];
};

// Working tables of a run, reused by every run on the same thread (the clubs'
// line-ups run side by side): a player's value at each cell (0 where not
// computed) and the sum of all players' values per cell.
thread_local Kandidat kandidaten[MAX_SPIELER_PRO_TEAM];
thread_local int16_t werte[MAX_SPIELER_PRO_TEAM][kZellen];
thread_local int32_t summen[kZellen];

// A candidate's record in the run's club, read, written or its flags changed
// as Teamspieler_Wert does it, without searching the club's list for him.
int32_t ksp(const Kandidat& k, int code, int team) { return Teamspieler_Satz_Wert(k.satz, code, team, 0, WERT_LESEN); }
void ksp_setzen(const Kandidat& k, int code, int team, int32_t wert) {
  Teamspieler_Satz_Wert(k.satz, code, team, wert, WERT_SCHREIBEN);
}
void ksp_flags(const Kandidat& k, int team, uint32_t bits, int modus) {
  Teamspieler_Satz_Wert(k.satz, TEAMSP_FLAGS, team, static_cast<int32_t>(bits), modus);
}

// Runs on a side sequence seeded by the day; the thread's sequence continues
// afterwards as if the run had drawn nothing. The thread's seed is kept here,
// not in the generator's one shared place, so that runs on several threads
// keep theirs apart.
class Seitenfolge {
 public:
  explicit Seitenfolge(int32_t tag) : vorher_(Zufall_Get_Seed()) { Zufall_Set_Seed(std::abs(tag % 4000) + 1000); }
  ~Seitenfolge() { Zufall_Set_Seed(vorher_); }
  Seitenfolge(const Seitenfolge&) = delete;
  Seitenfolge& operator=(const Seitenfolge&) = delete;

 private:
  int32_t vorher_;
};

int32_t verrauscht(int32_t wert, int faehigkeit) {
  return wert * Zufall_Bereich(90 + faehigkeit / 10, 110 - faehigkeit / 10) / 100;
}

bool im_feld(int zeile, int spalte) {
  return zeile >= 0 && zeile < RAUM_ZEILEN && spalte >= 0 && spalte < RAUM_SPALTEN;
}

int32_t tsp(int code, int team, int spnr) { return Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN); }

void tsp_setzen(int code, int team, int spnr, int32_t wert) {
  Teamspieler_Wert(code, team, spnr, wert, WERT_SCHREIBEN);
}

// A field of the record an element of the club's list holds, read without
// searching the list again.
int32_t esp(const Liste_Element* e, int code, int team) {
  return Teamspieler_Satz_Wert(static_cast<Teamspieler_Daten*>(e->daten), code, team, 0, WERT_LESEN);
}

// Injured (also by his injury days, whatever the flag says) or suspended.
bool unverfuegbar(int team, int spnr) {
  return (static_cast<uint32_t>(tsp(TEAMSP_FLAGS, team, spnr)) & kUnverfuegbar) ||
         Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, 0, WERT_LESEN) > 0;
}

int standard_anweisung(int spnr) { return Teamspieler_Max_Array(Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0); }

// Line of a player for the bench limits: 0 goalkeepers, then the third of the
// pitch his favourite row lies in.
int linie(const Kandidat& k) { return k.torwart ? 0 : k.zeile / 9 + 1; }

int32_t abstand_gerundet(int dz, int ds) { return std::lround(std::sqrt(static_cast<double>(dz * dz + ds * ds))); }

// ---- formations ----

bool formation_lesen(int team, int ort, int nr, Formation& f) {
  for (int i = 0; i <= FORMATION_FELDSPIELER; ++i) {
    f.spieler[i] = -1;
    f.anweisung[i] = Teamspieler_Max_Array(i == FORMATION_FELDSPIELER);
  }
  const Formation_Spieler* vorlage = Spieler_Einsetzen_Formation(nr);
  if (vorlage == nullptr) return false;
  std::memcpy(f.platz, vorlage, sizeof f.platz);
  if (!Team_Hat_Manager(team) || nr >= kGespeicherteSlots) return true;

  // A manager's slots live in his line-up memory of the venue's group.
  auto* slots = static_cast<const Manager_Aufstellung*>(
      Team_Zeiger(ort == 0 ? MANAGER_AUFSTELLUNG_A : MANAGER_AUFSTELLUNG_B, team, nullptr, WERT_LESEN));
  if (slots == nullptr) return true;
  const Manager_Aufstellung& a = slots[nr];
  for (int i = 0; i <= FORMATION_FELDSPIELER; ++i) {
    f.spieler[i] = a.spieler[i] == 0xFFFF ? -1 : a.spieler[i];
    f.anweisung[i] = a.wert[i];
  }
  // A slot that was never given a formation holds no places: it plays the
  // formation of its own number. Places from a save game are kept on the grid.
  bool leer = true;
  for (uint8_t b : a.rest) leer = leer && b == 0;
  if (leer) return true;
  for (int i = 0; i < FORMATION_FELDSPIELER; ++i) {
    for (int p = 0; p < FORMATION_PLAETZE; ++p) {
      const uint8_t z = a.rest[i * 2 * FORMATION_PLAETZE + 2 * p];
      const uint8_t s = a.rest[i * 2 * FORMATION_PLAETZE + 2 * p + 1];
      f.platz[i].platz[p] = {static_cast<uint8_t>(z < RAUM_ZEILEN ? z : RAUM_ZEILEN - 1),
                             static_cast<uint8_t>(s < RAUM_SPALTEN ? s : RAUM_SPALTEN - 1)};
    }
  }
  return true;
}

int zelle(const Formation_Platz& p) { return p.zeile * RAUM_SPALTEN + p.spalte; }

// ---- the coarse pitch ----

void grobfeld_lesen(int team, uint16_t werte_out[ASSI_GROBFELD_WERTE]) {
  const auto* b = static_cast<const uint8_t*>(Team_Zeiger(TEAM_ASSISTENT_DATEN, team, nullptr, WERT_LESEN));
  for (int i = 0; i < ASSI_GROBFELD_WERTE; ++i)
    werte_out[i] = b ? static_cast<uint16_t>(b[2 * i] | b[2 * i + 1] << 8) : 0;
}

void grobfeld_schreiben(int team, const uint16_t werte_in[ASSI_GROBFELD_WERTE]) {
  auto* b = static_cast<uint8_t*>(Team_Zeiger(TEAM_ASSISTENT_DATEN, team, nullptr, WERT_LESEN));
  if (b == nullptr) return;
  for (int i = 0; i < ASSI_GROBFELD_WERTE; ++i) {
    b[2 * i] = static_cast<uint8_t>(werte_in[i]);
    b[2 * i + 1] = static_cast<uint8_t>(werte_in[i] >> 8);
  }
}

// Sums stay within the 16-bit cells.
void grob_addieren(uint16_t& ziel, int32_t wert) {
  const int32_t neu = ziel + (wert < 0 ? 0 : wert);
  ziel = static_cast<uint16_t>(neu > 0xFFFF ? 0xFFFF : neu);
}

// Rows 0 and 4 of the coarse pitch gather four fine columns, the others three.
void grobfeld_auswerten(uint16_t grob[ASSI_GROBFELD_WERTE]) {
  int32_t summe = 0, belegt = 0;
  for (int z = 0; z < ASSI_GROBFELD_ZEILEN; ++z) {
    for (int s = 0; s < ASSI_GROBFELD_SPALTEN; ++s) {
      uint16_t& wert = grob[z * ASSI_GROBFELD_SPALTEN + s];
      if (z == 0 || z == ASSI_GROBFELD_ZEILEN - 1) wert = static_cast<uint16_t>(wert * 30 / 40);
      if (wert == 0) continue;
      summe += wert;
      ++belegt;
    }
  }
  grob[ASSI_GROBFELD_MITTEL] = static_cast<uint16_t>(belegt ? summe / belegt : 0);
}

// The word attributes weighted for the favourite row.
int32_t gewichtet(const int32_t* attribute, int lieb_zeile) {
  int32_t summe = 0;
  for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) summe += attribute[i] * kGewichte[lieb_zeile][i];
  return summe;
}

// A player's suitability at a cell from his weighted attributes; a run
// weighs them once per player for all the cells it looks at.
int eignung(int32_t gewichtet, int lieb_zeile, int lieb_spalte, int zeile, int spalte, bool nur_torwart) {
  float s = static_cast<float>(gewichtet) / 8000.0f;
  // Another third of the pitch than his own.
  if (lieb_zeile / 9 != zeile / 9) s = s * 82.0f / 100.0f;
  const int dz = std::abs(zeile - lieb_zeile);
  const int ds = std::abs(spalte - lieb_spalte);
  int faktor;
  if (nur_torwart)
    faktor = dz == 0 && ds == 0 ? 100 : 0;
  else if (dz >= ds && dz < 8)
    faktor = kLaenge[dz];
  else if (ds >= dz && ds < 4)
    faktor = kBreite[ds];
  else
    faktor = kFern;
  s = s * static_cast<float>(faktor) / 100.0f;
  return static_cast<int>(s);
}

}  // namespace

int Assi_Eignung(int spnr, int lieb_zeile, int lieb_spalte, int zeile, int spalte, bool nur_torwart,
                 const int32_t* attribute) {
  if (lieb_zeile < 0 || lieb_zeile >= RAUM_ZEILEN) return 0;
  int32_t eigene[SP_ATTRIBUT_BLOCK];
  if (attribute == nullptr) {
    Spieler_Attribut(spnr, eigene, WERT_LESEN);
    attribute = eigene;
  }
  return eignung(gewichtet(attribute, lieb_zeile), lieb_zeile, lieb_spalte, zeile, spalte, nur_torwart);
}

void Assi_Grobfeld_Zelle(int zeile, int spalte, int* grob_spalte, int* grob_zeile) {
  if (grob_spalte) *grob_spalte = zeile / 3;
  if (grob_zeile)
    *grob_zeile = spalte == 0 ? 0 : (spalte == RAUM_SPALTEN - 1 ? ASSI_GROBFELD_ZEILEN - 1 : (spalte - 1) / 3);
}

void Assi_Positionen_Zuruecksetzen(int team) {
  Liste* liste = Team_Liste(5, team);
  for (Liste_Element* e = liste ? liste->naechstes : nullptr; e; e = e->naechstes) {
    const int spnr = static_cast<int>(e->schluessel);
    if (!unverfuegbar(team, spnr)) continue;
    Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, kElfBank, WERT_BITS_LOESCHEN);
    tsp_setzen(TEAMSP_WERT_316, team, spnr, -1);
  }
}

void Assi_Zone_Setzen(int team, int spnr, int zeile, int spalte, bool neue_zone, bool form_behalten) {
  if (Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0) return;
  const int32_t alt = tsp(TEAMSP_POSITION, team, spnr);
  const bool hat_position = alt >= 0 && alt < SP_POSITION_TORWART;
  if (!im_feld(zeile, spalte)) {
    if (hat_position) {
      zeile = alt / RAUM_SPALTEN;
      spalte = alt % RAUM_SPALTEN;
    } else {
      // The first cell on the middle column that nobody of the eleven holds.
      zeile = 14;
      spalte = 9;
      for (int z = 8; z < RAUM_ZEILEN; z += 2) {
        bool frei = true;
        Liste* liste = Team_Liste(5, team);
        for (Liste_Element* e = liste ? liste->naechstes : nullptr; e && frei; e = e->naechstes) {
          const int anderer = static_cast<int>(e->schluessel);
          frei = !(tsp(TEAMSP_FLAGS, team, anderer) & TEAMSP_FLAG_AUFGESTELLT) ||
                 tsp(TEAMSP_POSITION, team, anderer) != z * RAUM_SPALTEN + 8;
        }
        if (frei) {
          zeile = z;
          spalte = 8;
          break;
        }
      }
    }
  }

  int32_t zeilen[4], spalten[4];
  bool zone_fehlt = false;
  for (int i = 0; i < 4; ++i) {
    const int32_t p = tsp(TEAMSP_ZONE_1 + i, team, spnr);
    zone_fehlt = zone_fehlt || p < 0 || p >= SP_POSITION_TORWART;
    zeilen[i] = p / RAUM_SPALTEN;
    spalten[i] = p % RAUM_SPALTEN;
  }
  if (neue_zone || zone_fehlt) {
    int32_t halb_z = 0, halb_s = 0;
    Spieler_Raum_Zufaellig(9, 4, &halb_z, &halb_s);
    const int32_t z1 = zeile - halb_z < 0 ? 0 : zeile - halb_z;
    const int32_t z2 = zeile + halb_z >= RAUM_ZEILEN ? RAUM_ZEILEN - 1 : zeile + halb_z;
    const int32_t s1 = spalte - halb_s < 0 ? 0 : spalte - halb_s;
    const int32_t s2 = spalte + halb_s >= RAUM_SPALTEN ? RAUM_SPALTEN - 1 : spalte + halb_s;
    const int32_t mitte = (s1 + s2) / 2;
    // The defensive point lies on the zone's row nearest the own goal, the offensive on the farthest.
    const int32_t neue_zeilen[4] = {z1, z2, z1, z2};
    const int32_t neue_spalten[4] = {s1, s2, mitte, mitte};
    std::memcpy(zeilen, neue_zeilen, sizeof zeilen);
    std::memcpy(spalten, neue_spalten, sizeof spalten);
  } else if (form_behalten && hat_position) {
    for (int i = 0; i < 4; ++i) {
      zeilen[i] += zeile - alt / RAUM_SPALTEN;
      spalten[i] += spalte - alt % RAUM_SPALTEN;
    }
  }
  Spieler_Raum_Begrenzen(zeile, spalte, zeilen, spalten);
  int32_t position = zeile * RAUM_SPALTEN + spalte;
  if (zeilen[1] - zeilen[0] < 2 || spalten[1] - spalten[0] < 2) {
    position = 247;
    const int32_t feste_zeilen[4] = {8, 20, 8, 20};
    const int32_t feste_spalten[4] = {5, 13, 9, 9};
    std::memcpy(zeilen, feste_zeilen, sizeof zeilen);
    std::memcpy(spalten, feste_spalten, sizeof spalten);
  }
  tsp_setzen(TEAMSP_POSITION, team, spnr, position);
  for (int i = 0; i < 4; ++i) {
    const int32_t z = zeilen[i] < 0 ? 0 : (zeilen[i] >= RAUM_ZEILEN ? RAUM_ZEILEN - 1 : zeilen[i]);
    const int32_t s = spalten[i] < 0 ? 0 : (spalten[i] >= RAUM_SPALTEN ? RAUM_SPALTEN - 1 : spalten[i]);
    tsp_setzen(TEAMSP_ZONE_1 + i, team, spnr, z * RAUM_SPALTEN + s);
  }
}

namespace {

// What one run knows about the club it sets up.
struct Lauf {
  int team;
  int gegner;
  int flags;
  int ort;
  int faehigkeit;  // of the assistant for the line-up, 40 when a run stands in for him
  bool hat_assi;
  int formation;
  bool formation_bekannt;
  Formation f;
  bool spieler_binden;                // the manager's stored players decide who plays where
  bool anweisungen_binden;            // the manager's stored instructions go with the slots
  bool luecken_fuellen;               // a stored player who cannot play leaves his slot to another
  bool offen[FORMATION_FELDSPIELER];  // a field slot no field player was left for
  int anzahl;                         // available players
  uint16_t grob[ASSI_GROBFELD_WERTE];
  Assi_Kader_Zahlen zahlen;  // what the transfer search needs to know of the squad
};

// A field player's suitability at every cell, as eignung gives it: it
// depends on the cell only through the factor its distance from his favourite
// cell chooses and through whether it lies in another third of the pitch, so
// the same steps are taken once for each of those instead of once per cell.
constexpr int kFaktoren = 8 + 4 + 1;  // along the length, across, far
struct Eignungen {
  int wert[2][kFaktoren];  // [another third][factor]
};

void eignungen_rechnen(int32_t gewichtet, Eignungen& e) {
  for (int anderes_drittel = 0; anderes_drittel < 2; ++anderes_drittel) {
    float s = static_cast<float>(gewichtet) / 8000.0f;
    if (anderes_drittel) s = s * 82.0f / 100.0f;
    for (int f = 0; f < kFaktoren; ++f) {
      const int faktor = f < 8 ? kLaenge[f] : (f < 12 ? kBreite[f - 8] : kFern);
      e.wert[anderes_drittel][f] = static_cast<int>(s * static_cast<float>(faktor) / 100.0f);
    }
  }
}

int eignung_aus(const Eignungen& e, int lieb_zeile, int lieb_spalte, int zeile, int spalte) {
  const int dz = std::abs(zeile - lieb_zeile);
  const int ds = std::abs(spalte - lieb_spalte);
  int f;
  if (dz >= ds && dz < 8)
    f = dz;
  else if (ds >= dz && ds < 4)
    f = 8 + ds;
  else
    f = kFaktoren - 1;
  return e.wert[lieb_zeile / 9 != zeile / 9][f];
}

void zelle_bewerten(Lauf& l, int i, const Eignungen& e, int zeile, int spalte) {
  const Kandidat& k = kandidaten[i];
  int32_t v = verrauscht(eignung_aus(e, k.zeile, k.spalte, zeile, spalte), l.faehigkeit);
  v = (100 - k.erschoepfung / 2) * v / 100 + 1;
  const int c = zeile * RAUM_SPALTEN + spalte;
  summen[c] += v;
  werte[i][c] = static_cast<int16_t>(v);
}

// Every available player of the club's list in list order: his overall value and
// his values at the cells the run will look at.
void kader_bewerten(Lauf& l) {
  std::memset(summen, 0, sizeof summen);
  l.anzahl = 0;
  const bool auffuellen = (l.flags & ASSI_ANFRAGE_AUFFUELLEN) && l.formation_bekannt;
  const bool umgebung = l.flags & (ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_GROBFELD);
  Liste* liste = Team_Liste(5, l.team);
  for (Liste_Element* e = liste ? liste->naechstes : nullptr; e; e = e->naechstes) {
    const int spnr = static_cast<int>(e->schluessel);
    // His record in the club is the element's own: no search of the list.
    auto& ts = *static_cast<Teamspieler_Daten*>(e->daten);
    if (l.formation_bekannt || (l.flags & ASSI_ANFRAGE_AUFSTELLUNG)) {
      ts.flags &= ~kElfBank;
      ts.wert_316 = -1;
    }
    if ((ts.flags & kUnverfuegbar) || Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, 0, WERT_LESEN) > 0 ||
        l.anzahl == MAX_SPIELER_PRO_TEAM)
      continue;

    const int i = l.anzahl++;
    const int32_t art = Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN);
    if (art >= 0 && art < 4) ++l.zahlen.je_art[art];
    Kandidat& k = kandidaten[i];
    std::memset(werte[i], 0, sizeof werte[i]);
    k.spnr = spnr;
    k.vergeben = false;
    k.platz = Platz::Draussen;
    k.gebunden = false;
    k.satz = &ts;
    Spieler_Attribut(spnr, k.attribute, WERT_LESEN);
    int32_t lieb = Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN);
    k.torwart = lieb == SP_POSITION_TORWART;
    if (k.torwart) {
      ++l.zahlen.torwarte;
      k.zeile = k.spalte = 0;
      k.erschoepfung = 0;
      k.staerke = k.attribute[0] * 9;
      k.gesamt = verrauscht(k.staerke, l.faehigkeit);
      if (umgebung) grob_addieren(l.grob[ASSI_GROBFELD_TORWARTE], k.gesamt / 9);
      continue;
    }
    // A player without a favourite cell is valued in the middle of the pitch.
    if (lieb < 0 || lieb >= SP_POSITION_TORWART) lieb = 13 * RAUM_SPALTEN + 8;
    k.zeile = lieb / RAUM_SPALTEN;
    k.spalte = lieb % RAUM_SPALTEN;
    k.gewichtet = gewichtet(k.attribute, k.zeile);
    const int32_t belastung = Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_LESEN);
    k.erschoepfung = belastung < 50 ? 0 : belastung;
    int32_t summe = 0;
    for (int a = 0; a < SP_ANZAHL_HAUPTATTRIBUTE; ++a) summe += k.attribute[a];
    k.staerke = summe;
    k.gesamt = verrauscht(summe, l.faehigkeit);

    Eignungen eig;
    if (auffuellen || umgebung) eignungen_rechnen(k.gewichtet, eig);
    if (auffuellen)
      for (const Formation_Spieler& p : l.f.platz) zelle_bewerten(l, i, eig, p.platz[0].zeile, p.platz[0].spalte);
    if (umgebung) {
      for (int z = k.zeile - 8; z <= k.zeile + 8; ++z)
        for (int s = k.spalte - 4; s <= k.spalte + 4; ++s)
          if (im_feld(z, s)) zelle_bewerten(l, i, eig, z, s);
      int gs = 0, gz = 0;
      Assi_Grobfeld_Zelle(k.zeile, k.spalte, &gs, &gz);
      grob_addieren(l.grob[gz * ASSI_GROBFELD_SPALTEN + gs], werte[i][lieb]);
      ++l.zahlen.je_zelle[gz * ASSI_GROBFELD_SPALTEN + gs];
    }
  }
}

// The formation whose first `n` slots stand where the squad is strongest; the
// lower number on a tie. A manager's club chooses among his six stored slots.
void formation_waehlen(Lauf& l, int n) {
  const int anzahl = Team_Hat_Manager(l.team) ? kGespeicherteSlots : FORMATION_ANZAHL;
  int beste = -1;
  int32_t bester_wert = 0;
  for (int nr = 0; nr < anzahl; ++nr) {
    Formation f;
    if (!formation_lesen(l.team, l.ort, nr, f)) continue;
    int32_t summe = 0;
    for (int i = 0; i < n; ++i) summe += summen[zelle(f.platz[i].platz[0])];
    const int32_t wert = verrauscht(summe, l.faehigkeit);
    if (beste < 0 || wert > bester_wert) {
      beste = nr;
      bester_wert = wert;
    }
  }
  if (beste < 0) return;
  l.formation = beste;
  l.formation_bekannt = formation_lesen(l.team, l.ort, beste, l.f);
}

// A full line-up values each player only around his favourite cell, where
// the sum map looks for the formation. A slot farther away is no less a place
// he can play: there he is worth what his suitability gives that far out, so
// that a strong player is not left on the bench for a weak one who alone
// stands near a wing.
void slots_nachbewerten(Lauf& l, int n) {
  for (int i = 0; i < l.anzahl; ++i) {
    const Kandidat& k = kandidaten[i];
    if (k.torwart) continue;
    bool berechnet = false;
    Eignungen eig;
    for (int slot = 0; slot < n; ++slot) {
      const Formation_Platz& p = l.f.platz[slot].platz[0];
      if (werte[i][zelle(p)] != 0) continue;
      if (!berechnet) eignungen_rechnen(k.gewichtet, eig);
      berechnet = true;
      zelle_bewerten(l, i, eig, p.zeile, p.spalte);
    }
  }
}

// A player takes a field slot: in the eleven, on the slot's cell, in its zone.
void auf_slot(Lauf& l, Kandidat& k, int slot, int32_t anweisung) {
  const Formation_Spieler& p = l.f.platz[slot];
  k.vergeben = true;
  k.platz = Platz::Elf;
  ksp_setzen(k, TEAMSP_ANWEISUNGEN, l.team, anweisung);
  ksp_flags(k, l.team, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
  ksp_setzen(k, TEAMSP_POSITION, l.team, zelle(p.platz[0]));
  for (int z = 0; z < 4; ++z) ksp_setzen(k, TEAMSP_ZONE_1 + z, l.team, zelle(p.platz[z + 1]));
}

// The ten field slots in slot order, each to the contender who suits it best.
// Bound to the manager's stored players, a slot whose player cannot play
// stays empty, unless the gaps are to be filled: then the stored players take
// their slots first and the empty ones go to the best of the others. A slot
// open to everyone that finds no field player is left to a goalkeeper.
void feld_besetzen(Lauf& l, int n) {
  bool besetzt[FORMATION_FELDSPIELER] = {};
  const int durchgaenge = l.spieler_binden && l.luecken_fuellen ? 2 : 1;
  for (int durchgang = 0; durchgang < durchgaenge; ++durchgang) {
    const bool binden = l.spieler_binden && durchgang == 0;
    for (int slot = 0; slot < n; ++slot) {
      if (besetzt[slot]) continue;
      const Formation_Spieler& p = l.f.platz[slot];
      const int c = zelle(p.platz[0]);
      int beste = -1;
      int32_t bester_wert = 0;
      for (int i = 0; i < l.anzahl; ++i) {
        const Kandidat& k = kandidaten[i];
        if (k.vergeben || k.torwart || (binden && k.spnr != l.f.spieler[slot])) continue;
        const int32_t wert = werte[i][c] + 25 -
                             abstand_gerundet(k.zeile - p.platz[0].zeile, k.spalte - p.platz[0].spalte);
        if (beste < 0 || wert > bester_wert) {
          beste = i;
          bester_wert = wert;
        }
      }
      if (beste < 0) {
        if (binden) continue;
        break;
      }
      besetzt[slot] = true;
      Kandidat& k = kandidaten[beste];
      auf_slot(l, k, slot, l.anweisungen_binden ? l.f.anweisung[slot] : standard_anweisung(k.spnr));
      k.gebunden = binden;
    }
  }
  const bool fuer_alle = !l.spieler_binden || l.luecken_fuellen;
  for (int slot = 0; slot < n; ++slot) l.offen[slot] = fuer_alle && !besetzt[slot];
}

// The next choice for goal or bench: the highest score, the first in list order
// on a tie; -1 when nobody is left. `nur` restricts it to one player (-1: to
// nobody), kJeder lets everybody compete.
constexpr int kJeder = -2;

int bank_wahl(const int linien[4], int torwarte, int anzahl, int nur) {
  int beste = -1;
  int32_t bester_wert = 0;
  for (int i = 0; i < anzahl; ++i) {
    const Kandidat& k = kandidaten[i];
    if (k.vergeben || (nur != kJeder && k.spnr != nur)) continue;
    int32_t wert = k.gesamt;
    if (k.torwart && torwarte < 2) wert += 10000;
    if (linien[linie(k)] >= kBankGrenze[linie(k)]) wert = wert * 60 / 100;
    if (beste < 0 || wert > bester_wert) {
      beste = i;
      bester_wert = wert;
    }
  }
  return beste;
}

// With no goalkeeper who can play, the field player left over who suits the
// cell in front of the own goal best stands in goal (the first in list order
// on a tie); -1 when nobody is left.
int ersatztorwart(int anzahl) {
  for (int i = 0; i < anzahl; ++i)
    if (kandidaten[i].torwart && !kandidaten[i].vergeben) return -1;
  int beste = -1;
  int bester_wert = 0;
  for (int i = 0; i < anzahl; ++i) {
    const Kandidat& k = kandidaten[i];
    if (k.vergeben) continue;
    const int wert = eignung(k.gewichtet, k.zeile, k.spalte, 0, RAUM_SPALTEN / 2, false);
    if (beste < 0 || wert > bester_wert) {
      beste = i;
      bester_wert = wert;
    }
  }
  return beste;
}

// The goalkeeper and up to five substitutes, one choice at a time: the first
// goalkeeper goes in goal, the second to the bench, a third nowhere; every line
// past its bench limit counts at 60 percent. A side fields eleven while it has
// them: without a goalkeeper a field player goes in goal, and a field slot
// that no field player was left for goes to the next goalkeeper.
void tor_und_bank(Lauf& l, int n) {
  int torwarte = 0, ersatz = 0;
  int linien[4] = {0, 0, 0, 0};
  bool erste_wahl = true;
  while (ersatz < kErsatzspieler) {
    int beste = -1;
    bool gebunden = false;
    // In the first choice a manager's stored goalkeeper binds, as long as he can play.
    if (erste_wahl && l.spieler_binden) {
      beste = bank_wahl(linien, torwarte, l.anzahl, l.f.spieler[n]);
      gebunden = beste >= 0;
    }
    if (beste < 0) beste = bank_wahl(linien, torwarte, l.anzahl, kJeder);
    if (beste < 0) break;
    const int ersatz_im_tor = erste_wahl ? ersatztorwart(l.anzahl) : -1;
    if (ersatz_im_tor >= 0 && !gebunden) beste = ersatz_im_tor;
    erste_wahl = false;
    Kandidat& k = kandidaten[beste];
    int slot = 0;
    while (slot < n && !l.offen[slot]) ++slot;
    if (k.torwart && torwarte > 0 && slot < n) {
      l.offen[slot] = false;
      auf_slot(l, k, slot, l.anweisungen_binden ? l.f.anweisung[slot] : Teamspieler_Max_Array(false));
      continue;
    }
    k.vergeben = true;
    // A field player standing in goal stays there: the lines' exchange
    // below weighs a line's field players only.
    k.gebunden = gebunden || ersatz_im_tor >= 0;
    if ((k.torwart && torwarte < 3) || ersatz_im_tor >= 0) {
      const int32_t anweisung = l.anweisungen_binden
                                    ? l.f.anweisung[FORMATION_FELDSPIELER]
                                    : (k.torwart ? standard_anweisung(k.spnr) : Teamspieler_Max_Array(true));
      ksp_setzen(k, TEAMSP_ANWEISUNGEN, l.team, anweisung);
      ksp_setzen(k, TEAMSP_POSITION, l.team, SP_POSITION_TORWART);
      const int32_t ecken[4] = {6, 27, 8, 25};
      for (int z = 0; z < 4; ++z) ksp_setzen(k, TEAMSP_ZONE_1 + z, l.team, ecken[z]);
      if (torwarte == 0) {
        ksp_flags(k, l.team, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
        k.platz = Platz::Elf;
      } else if (torwarte == 1) {
        ksp_flags(k, l.team, TEAMSP_FLAG_ERSATZBANK, WERT_BITS_SETZEN);
        k.platz = Platz::Bank;
        ++ersatz;
      }
      ++torwarte;
      ++linien[0];
      continue;
    }
    ksp_flags(k, l.team, TEAMSP_FLAG_ERSATZBANK, WERT_BITS_SETZEN);
    k.platz = Platz::Bank;
    if (!k.torwart) Assi_Zone_Setzen(l.team, k.spnr, k.zeile, k.spalte, true, false);
    ++ersatz;
    ++linien[linie(k)];
  }
}

// What a player is worth to his line today: his overall value without the
// noise, cut for a worn-out player as his value at a place is.
int32_t linienwert(const Kandidat& k) { return (100 - k.erschoepfung / 2) * k.staerke / 100; }

// The places go by how well a player suits them, and a player whose
// favourite cell lies far out, in a corner or on a wing, suits every place
// of a formation worse than a far weaker one who stands nearer it: chosen
// place by place, a line's best players sat on the bench while weak ones of
// their line played. Who of a line plays goes by his worth to the line; the
// places keep what the choice gave them. So while a player of a line who is
// left out is worth more than one of his line who plays, he takes that one's
// place (position, zone, instructions) and the other takes his (the bench, or
// none). A player the manager bound to his place keeps it. The worth is the
// one the page shows, not the assistant's estimate: his noise is how well he
// judges a place, and it never keeps a line's better player out.
void linien_ausgleichen(Lauf& l) {
  int8_t linien[MAX_SPIELER_PRO_TEAM];
  int32_t werte_linie[MAX_SPIELER_PRO_TEAM];
  for (int i = 0; i < l.anzahl; ++i) {
    linien[i] = static_cast<int8_t>(linie(kandidaten[i]));
    werte_linie[i] = linienwert(kandidaten[i]);
  }
  for (int li = 0; li < 4; ++li) {
    for (;;) {
      int drin = -1, draussen = -1;
      for (int i = 0; i < l.anzahl; ++i) {
        if (linien[i] != li) continue;
        const Kandidat& k = kandidaten[i];
        if (k.platz == Platz::Elf && !k.gebunden && (drin < 0 || werte_linie[i] < werte_linie[drin])) drin = i;
        if (k.platz != Platz::Elf && (draussen < 0 || werte_linie[i] > werte_linie[draussen])) draussen = i;
      }
      if (drin < 0 || draussen < 0 || werte_linie[draussen] <= werte_linie[drin]) break;
      Kandidat& ein = kandidaten[draussen];
      Kandidat& aus = kandidaten[drin];
      for (int code : {int{TEAMSP_POSITION}, TEAMSP_ZONE_1 + 0, TEAMSP_ZONE_1 + 1, TEAMSP_ZONE_1 + 2, TEAMSP_ZONE_1 + 3,
                       int{TEAMSP_ANWEISUNGEN}})
        ksp_setzen(ein, code, l.team, ksp(aus, code, l.team));
      ksp_flags(ein, l.team, kElfBank, WERT_BITS_LOESCHEN);
      ksp_flags(ein, l.team, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
      ksp_flags(aus, l.team, kElfBank, WERT_BITS_LOESCHEN);
      std::swap(ein.platz, aus.platz);
      if (aus.platz == Platz::Bank) {
        ksp_flags(aus, l.team, TEAMSP_FLAG_ERSATZBANK, WERT_BITS_SETZEN);
        if (!aus.torwart) Assi_Zone_Setzen(l.team, aus.spnr, aus.zeile, aus.spalte, true, false);
      }
    }
  }
}

// The opponent's two most dangerous forwards, each marked by the fielded player
// whose favourite cell lies nearest to where the forward plays.
void manndecker_setzen(Lauf& l) {
  const int g = l.gegner;
  struct Stuermer {
    int spnr;
    int32_t wert;
  } stuermer[MAX_SPIELER_PRO_TEAM];
  int anzahl = 0, eingesetzt = 0;
  int32_t summe = 0;
  Liste* liste = Team_Liste(5, g);
  for (Liste_Element* e = liste ? liste->naechstes : nullptr; e; e = e->naechstes) {
    const int spnr = static_cast<int>(e->schluessel);
    if (!(esp(e, TEAMSP_FLAGS, g) & TEAMSP_FLAG_AUFGESTELLT)) continue;
    ++eingesetzt;
    const int32_t pos = esp(e, TEAMSP_POSITION, g);
    if (pos < 15 * RAUM_SPALTEN || pos >= SP_POSITION_TORWART || anzahl == MAX_SPIELER_PRO_TEAM) continue;
    int32_t lieb = Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN);
    if (lieb < 0 || lieb >= SP_POSITION_TORWART) lieb = pos;
    const int32_t wert = verrauscht(Assi_Eignung(spnr, lieb / RAUM_SPALTEN, lieb % RAUM_SPALTEN, pos / RAUM_SPALTEN,
                                                 pos % RAUM_SPALTEN, false, nullptr),
                                    l.faehigkeit);
    stuermer[anzahl++] = {spnr, wert};
    summe += wert;
  }
  if (eingesetzt == 0) {
    Debug_Printf("Assi_Mannschaftsaufstellung: keine Spieler bei Gegner %d eingesetzt!\r\n", g);
    return;
  }
  if (anzahl == 0 || l.spieler_binden) return;
  const int32_t schwelle = summe * 115 / (100 * anzahl);
  int gedeckt = 0;
  for (int j = 0; j < anzahl && gedeckt < 2; ++j) {
    if (stuermer[j].wert <= schwelle) continue;
    ++gedeckt;
    const int32_t pos = tsp(TEAMSP_POSITION, g, stuermer[j].spnr);
    const int ziel_z = RAUM_ZEILEN - 1 - pos / RAUM_SPALTEN;
    const int ziel_s = RAUM_SPALTEN - 1 - pos % RAUM_SPALTEN;
    int bester = -1;
    int32_t bester_abstand = 0;
    Liste* eigene = Team_Liste(5, l.team);
    for (Liste_Element* e = eigene ? eigene->naechstes : nullptr; e; e = e->naechstes) {
      const int spnr = static_cast<int>(e->schluessel);
      if (!(esp(e, TEAMSP_FLAGS, l.team) & TEAMSP_FLAG_AUFGESTELLT) || Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0 ||
          esp(e, TEAMSP_WERT_316, l.team) != -1)
        continue;
      const int32_t lieb = Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN);
      if (lieb < 0 || lieb >= SP_POSITION_TORWART) continue;
      const int dz = lieb / RAUM_SPALTEN - ziel_z;
      const int ds = lieb % RAUM_SPALTEN - ziel_s;
      const int32_t abstand = dz * dz + ds * ds;
      if (bester < 0 || abstand < bester_abstand) {
        bester = spnr;
        bester_abstand = abstand;
      }
    }
    // Without a marker only the marking is left out; the rest of the run goes on.
    if (bester < 0) {
      Debug_Printf("Assi_Mannschaftsaufstellung: keinen Manndecker gefunden!\r\n");
      return;
    }
    Teamspieler_Manndeckung_Setzen(bester, l.team, stuermer[j].spnr, g);
  }
}

// Every available player is in the eleven, up to eleven, and none who
// cannot play.
bool elf_vollstaendig(int team) {
  int verfuegbar = 0, aufgestellt = 0;
  Liste* liste = Team_Liste(5, team);
  for (Liste_Element* e = liste ? liste->naechstes : nullptr; e; e = e->naechstes) {
    const int spnr = static_cast<int>(e->schluessel);
    const bool spielt = static_cast<uint32_t>(esp(e, TEAMSP_FLAGS, team)) & TEAMSP_FLAG_AUFGESTELLT;
    if (unverfuegbar(team, spnr)) {
      if (spielt) return false;
      continue;
    }
    ++verfuegbar;
    if (spielt) ++aufgestellt;
  }
  return aufgestellt > 0 && aufgestellt <= FORMATION_FELDSPIELER + 1 &&
         aufgestellt >= std::min(verfuegbar, FORMATION_FELDSPIELER + 1);
}

void aufstellen(Lauf& l) {
  kader_bewerten(l);
  Team_Wert(TEAM_FLAGS, l.team, ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_AUFFUELLEN, WERT_BITS_LOESCHEN);
  if (l.anzahl == 0) {
    Debug_Printf("Assi_Mannschaftsaufstellung: keine Spieler bei Team %d eingesetzt!", l.team);
    return;
  }
  const int n = l.anzahl > FORMATION_FELDSPIELER ? FORMATION_FELDSPIELER : l.anzahl - 1;
  if ((l.flags & ASSI_ANFRAGE_AUFSTELLUNG) && l.hat_assi) formation_waehlen(l, n);
  if (l.hat_assi && l.formation_bekannt) Team_Wert(TEAM_WERT_170 + l.ort, l.team, l.formation, WERT_SCHREIBEN);
  if (!l.formation_bekannt) return;
  if (l.flags & ASSI_ANFRAGE_AUFSTELLUNG) slots_nachbewerten(l, n);
  feld_besetzen(l, n);
  tor_und_bank(l, n);
  linien_ausgleichen(l);
  if (l.gegner >= 0 && l.gegner < Team_Anzahl() && l.gegner != l.team) manndecker_setzen(l);
}

}  // namespace

namespace {

void mannschaftsaufstellung(int team, int gegner, int flags, int ort, int spieltag, int formation, int erzwingen,
                            bool luecken_fuellen) {
  if (Team_Ist_Pseudo(team)) return;
  if (team < 0 || team >= Team_Anzahl()) {
    Debug_Printf("Assi_Mannschaftsaufstellung: teamnr falsch!");
    return;
  }
  Seitenfolge folge(Kalender_Get_Tag());
  Lauf l{};
  l.team = team;
  l.gegner = gegner;
  l.ort = ort == 1 ? 1 : 0;
  l.luecken_fuellen = luecken_fuellen;
  const bool grob_angefragt = flags & ASSI_ANFRAGE_GROBFELD;
  if (flags & (ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_AUFFUELLEN)) Assi_Positionen_Zuruecksetzen(team);

  const int slot = Assis_Finde_Assistent(team, ASSI_AUFSTELLUNG);
  l.hat_assi = slot >= 0;
  if (!l.hat_assi && !grob_angefragt && !erzwingen) return;
  // A manager who sets his line-up himself keeps it: a request that comes
  // with the coarse pitch (the tactics assistant's weekly look) only updates that.
  if (!l.hat_assi && !erzwingen) flags &= ~(ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_AUFFUELLEN);
  l.faehigkeit = l.hat_assi ? Assistent_Faehigkeit(team, slot, ASSI_AUFSTELLUNG) : 40;
  if (flags & (ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_AUFFUELLEN)) Assi_Einsatz_Setzen(team, spieltag);

  if (formation == -1)
    formation = Team_Wert(TEAM_WERT_170 + l.ort, team, 0, WERT_LESEN);
  else
    flags = ASSI_ANFRAGE_AUFFUELLEN;
  if (flags & (ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_GROBFELD))
    std::memset(l.grob, 0, sizeof l.grob);
  else
    grobfeld_lesen(team, l.grob);
  if ((flags & ASSI_ANFRAGE_AUFSTELLUNG) && (flags & ASSI_ANFRAGE_AUFFUELLEN)) flags &= ~ASSI_ANFRAGE_AUFFUELLEN;
  l.flags = flags;
  l.formation = formation;
  l.formation_bekannt = formation >= 0 && formation_lesen(team, l.ort, formation, l.f);
  const int anfrage = flags & (ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_AUFFUELLEN | ASSI_ANFRAGE_GROBFELD);
  if (anfrage == ASSI_ANFRAGE_AUFFUELLEN && !l.formation_bekannt) return;

  if ((flags & ASSI_ANFRAGE_AUFFUELLEN) && l.formation_bekannt && Team_Hat_Manager(team) && !l.hat_assi &&
      formation < kGespeicherteSlots) {
    const uint16_t wort = Manager_Icon_Word_Data_Lesen(team, kErsteSlotIcon + formation);
    l.spieler_binden = wort & (1 << l.ort);
    l.anweisungen_binden = wort & (4 << l.ort);
  }

  // A run asked for nothing completes the line-up (at the end of a manager's
  // turn). Its formation is known, but no value of it: filled by nearness
  // alone, every slot would go to whoever stands nearest it, however weak.
  // A whole eleven stays as it is, the one the line-up screen showed; an
  // eleven with a gap is filled as the formation is, by value.
  if (anfrage == 0 && l.formation_bekannt && elf_vollstaendig(team)) {
    Team_Wert(TEAM_FLAGS, team, ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_AUFFUELLEN, WERT_BITS_LOESCHEN);
  } else {
    if (anfrage == 0) l.flags |= ASSI_ANFRAGE_AUFFUELLEN;
    aufstellen(l);
  }

  if (grob_angefragt && Team_Ist_Normal(team, 0)) {
    grobfeld_auswerten(l.grob);
    l.zahlen.spieler = l.anzahl;
    Assi_Suche_Analysiere_Grobes_Spielfeld(team, l.grob, l.zahlen);
  }
  grobfeld_schreiben(team, l.grob);
  Team_Wert(TEAM_FLAGS, team, ASSI_ANFRAGE_GROBFELD, WERT_BITS_LOESCHEN);
}

}  // namespace

void Assi_Mannschaftsaufstellung(int team, int gegner, int flags, int ort, int spieltag, int formation, int erzwingen) {
  mannschaftsaufstellung(team, gegner, flags, ort, spieltag, formation, erzwingen, false);
}

void Assi_Aufstellung_Luecken_Fuellen(int team) {
  if (team < 0 || team >= Team_Anzahl()) return;
  int ort = 0, spieltag = 50;
  const int gegner = Team_Heutiger_Gegner(team, &ort, &spieltag);
  if (gegner < 0) ort = 0, spieltag = 50;
  mannschaftsaufstellung(team, gegner, ASSI_ANFRAGE_AUFFUELLEN, ort, spieltag, -1, 1, true);
}

namespace {

// The requests a club's day of line-ups clears.
constexpr int32_t kErledigt = ASSI_ANFRAGE_GROBFELD | ASSI_ANFRAGE_SPIELTAKTIK | ASSI_ANFRAGE_MIT_TAKTIK;

// One club's line-up and tactics of the day, as its requests ask for them.
void aufstellung_tag(int team, void*) {
  const int32_t wort = Team_Wert(TEAM_FLAGS, team, 0, WERT_LESEN);
  // Today's opponent, venue and the match's importance; without a match
  // home and the middle of the season.
  int ort = 0, spieltag = 50;
  const int gegner = Team_Heutiger_Gegner(team, &ort, &spieltag);
  if (gegner < 0) ort = 0, spieltag = 50;
  if ((wort & ASSI_ANFRAGE_SPIELTAKTIK) && gegner >= 0) Assis_Setze_Spiel_Taktik(team, gegner, ort, -1);
  if (wort & (ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_AUFFUELLEN))
    Assi_Mannschaftsaufstellung(team, gegner, wort, ort, spieltag, -1, 0);
  Team_Wert(TEAM_FLAGS, team, kErledigt, WERT_BITS_LOESCHEN);
}

}  // namespace

void Assi_Alle_Aufstellungen() {
  // A club's line-up reads and sets only its own records and its players'.
  // Most days only a handful of clubs ask for anything: the others only have
  // their requests cleared, here, and the round takes the clubs with work
  // alone (a round of a thousand empty tasks cost more in hand-outs than
  // its work). Each club's run is its own as before, and the round draws
  // its word from the game's stream whenever there are clubs at all: so a
  // club stays in it when none asks.
  constexpr int32_t kArbeit = ASSI_ANFRAGE_SPIELTAKTIK | ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_AUFFUELLEN;
  std::vector<int32_t> teams;
  int erster = -1;
  for (int team = 0; team < Team_Anzahl(); ++team) {
    if (!Team_Ist_Normal(team, 0)) continue;
    if (erster < 0) erster = team;
    if (Team_Wert(TEAM_FLAGS, team, 0, WERT_LESEN) & kArbeit)
      teams.push_back(team);
    else
      Team_Wert(TEAM_FLAGS, team, kErledigt, WERT_BITS_LOESCHEN);
  }
  if (teams.empty() && erster >= 0) teams.push_back(erster);
  Vereine_Einzeln(teams.data(), static_cast<int>(teams.size()), &aufstellung_tag, nullptr);
}
