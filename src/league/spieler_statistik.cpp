/*
 * Turns a kind number into one figure for one player. Event kinds become query masks that are
 * answered for all players at once, and that answer stays in a single module-wide slot, so asking
 * for the next player with the same arguments costs only an index into it. The remaining kinds
 * read counters per competition or fields of the player's and the club's records and leave the
 * slot alone. Competitions are first reduced to sorted, distinct roots, because both the
 * comparison with the slot and the counter sums depend on that.
 */
#include "league/spieler_statistik.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "records/spieler.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "records/spiele.h"
#include "records/spiele_abfragen.h"
#include "records/wettbewerb.h"

namespace {

// The per-player counters the after-match report keeps beside the cards and
// appearances: the sum of the marks, the rated matches, the nominations.
constexpr int kNotenSumme = 5;
constexpr int kBenotet = 6;
constexpr int kElfDesTages = 7;

constexpr uint32_t kZweiter = ABFRAGE_ZWEITER_SPIELER;

// The event queries of a kind (at most three), empty for the other kinds.
std::vector<uint32_t> abfragen_von(int art) {
  // The order inside a list is fixed by the caller, which reads the result of query q as e[q]:
  // cards come as red, yellow-red, yellow, and the chance conversion as goals, then chances.
  switch (art) {
    case SPST_TORE: return {0x4};
    // An assist uses the goal's own bit with the second-player flag added.
    case SPST_VORLAGEN: return {kZweiter | 0x4};
    case SPST_SCORES: return {0x4, kZweiter | 0x4};
    case SPST_FREISTOSSTORE: return {0x4004};
    case SPST_ELFMETERTORE: return {0x8004};
    case SPST_KOPFBALLTORE: return {0x84};
    case SPST_ECKENTORE: return {0x2004};
    case SPST_ALLE_KARTEN: return {0x40, 0x20, 0x10};
    case SPST_EIGENTORE: return {0x204};
    case SPST_GEHALTEN: return {0x400};
    case SPST_VORBEI: return {0x800};
    case SPST_HOLZ: return {0x100};
    case SPST_TORE_PRO_SPIEL: return {0x4};
    case SPST_GELB: return {0x10};
    case SPST_GELBROT: return {0x20};
    case SPST_ROT: return {0x40};
    case SPST_VERLETZUNGEN: return {0x20000};
    case SPST_AUSWECHSLUNGEN: return {0x40000};
    case SPST_CHANCENVERWERTUNG: return {0x4, 0x2};
    default: return {};
  }
}

// The last query over every player: its arguments and its values.
struct Abfrage {
  std::vector<uint32_t> masken;
  std::vector<int32_t> wettbewerbe;
  int von_tag = -1, bis_tag = -1, von_minute = -1, bis_minute = -1;
  int spieler = 0;
  std::vector<int32_t> werte;  // masken.size() x spieler
  // Compares the arguments only, not the values. The competitions are compared as ordered lists,
  // so they must already be sorted.
  bool gleich(const Abfrage& a) const {
    return masken == a.masken && wettbewerbe == a.wettbewerbe && von_tag == a.von_tag && bis_tag == a.bis_tag &&
           von_minute == a.von_minute && bis_minute == a.bis_minute && spieler == a.spieler;
  }
};
Abfrage letzte;
bool gueltig = false;

// Gives the kept answer or replaces it. The reference points into the slot, so its contents change
// with the next query that is not answered from it.
const Abfrage& abfrage(Abfrage neu, bool erster_aufruf) {
  if (gueltig && !erster_aufruf && letzte.gleich(neu)) return letzte;
  // One block of values per mask: with 2 masks and 500 players, the second mask's value for player
  // 7 is at 1 * 500 + 7 = 507.
  neu.werte.assign(neu.masken.size() * static_cast<std::size_t>(neu.spieler), 0);
  if (!neu.masken.empty() && neu.spieler > 0 &&
      !Spiele_Get_Statistik(true, false, neu.wettbewerbe.data(), static_cast<int>(neu.wettbewerbe.size()),
                            neu.masken.data(), static_cast<int>(neu.masken.size()), neu.von_tag, neu.bis_tag,
                            neu.von_minute, neu.bis_minute, neu.werte.data(), 0))
    neu.werte.assign(neu.werte.size(), 0);
  letzte = std::move(neu);
  gueltig = true;
  return letzte;
}

// A per-player counter summed over the roots of the chosen competitions.
int32_t zaehler(int spnr, const std::vector<int32_t>& wurzeln, int art) {
  // The roots must be distinct, or a competition would be added twice. An empty list gives 0.
  int32_t n = 0;
  for (int32_t w : wurzeln) n += Spiele_Get_Wettbewerb_Ereignis(w, spnr, -1, 0, art);
  return n;
}

}  // namespace

// Packs average and match count into one sortable number: a sum of 25 over 10 matches gives 2500
// << 8 | 245 = 640245. Between equal averages, more matches give the smaller value. The cap at 254
// keeps the low byte at 1 or above.
int32_t Spieler_Statistik_Noten_Wert(int32_t summe, int32_t spiele) {
  if (spiele <= 0) return 0;
  const int32_t n = std::min<int32_t>(spiele, 254);
  // Multiplied in 64 bits, since a sum above 2147483 times 1000 no longer fits in 32.
  const int32_t note = static_cast<int32_t>(static_cast<int64_t>(summe) * 1000 / spiele);
  return (note << 8) | (255 - n);
}

int32_t Spieler_Statistik_Chancen_Wert(int32_t tore, int32_t chancen) {
  // Chances are clamped first because they are the upper limit for the goals. Both then fit in two
  // decimal digits, so the parts of the result cannot run into each other: 3 goals from 8 chances
  // give rate 38 and 380308.
  const int32_t c = std::clamp<int32_t>(chancen, 0, 99);
  const int32_t g = std::clamp<int32_t>(tore, 0, c);
  if (c == 0) return 0;
  // The rate in per cent, rounded: it ranks first, then the goals.
  const int32_t rate = (g * 100 + c / 2) / c;
  return rate * 10000 + g * 100 + c;
}

int32_t Spieler_Get_Spieler_Statistik(int spnr, int team, int art, const int32_t* wettbewerbe, int anzahl,
                                      int von_spieltag, int bis_spieltag, int von_minute, int bis_minute,
                                      int32_t* zweiter, int* wert_anzahl, int32_t* weitere, bool erster_aufruf) {
  if (zweiter == nullptr || wert_anzahl == nullptr || weitere == nullptr) {
    Debug_Printf("Spieler_Get_Spieler_Statistik: NULL-Pointer-Aufruf!\n");
    return 0;
  }
  *zweiter = -1;
  *wert_anzahl = 1;
  // The outputs are set before the kind and the player are checked, so a refused call also leaves
  // defined values behind.
  weitere[0] = weitere[1] = weitere[2] = 0;
  const int gesamt = Spieler_Anzahl();
  // Kind 26 lies inside the range but is a gap in the enum.
  if (art < 0 || art >= SPIELER_STATISTIK_ARTEN || art == 26) {
    Debug_Printf("Spieler_Get_Spieler_Statistik: modus falsch (%d)\n", art);
    return 0;
  }
  // The number is used as an index into the query's values below.
  if (spnr < 0 || spnr >= gesamt) return 0;

  std::vector<int32_t> wurzeln;
  // Two stages of one competition share a root, which is kept once. A null list or an unknown
  // competition adds nothing.
  for (int i = 0; wettbewerbe && i < anzahl; ++i) {
    const int32_t w = Wettbewerb_Get_Haupt_Id(wettbewerbe[i]);
    if (w >= 0 && std::find(wurzeln.begin(), wurzeln.end(), w) == wurzeln.end()) wurzeln.push_back(w);
  }
  // The same choice in another order then matches the kept query.
  std::sort(wurzeln.begin(), wurzeln.end());

  const std::vector<uint32_t> masken = abfragen_von(art);
  int32_t e[3] = {0, 0, 0};
  if (!masken.empty()) {
    Abfrage neu;
    neu.masken = masken;
    neu.wettbewerbe = wurzeln;
    neu.von_tag = von_spieltag, neu.bis_tag = bis_spieltag;
    neu.von_minute = von_minute, neu.bis_minute = bis_minute;
    neu.spieler = gesamt;
    const Abfrage& a = abfrage(std::move(neu), erster_aufruf);
    for (std::size_t q = 0; q < a.masken.size() && q < 3; ++q)
      e[q] = a.werte[q * static_cast<std::size_t>(a.spieler) + static_cast<std::size_t>(spnr)];
  }

  // The club is looked up only when a kind asks for a club value and none was given.
  auto verein = [&] { return team >= 0 ? team : Team_Finde_Spieler(spnr, -1); };
  auto tsp = [&](int code) {
    const int t = verein();
    return t >= 0 ? Teamspieler_Wert(code, t, spnr, 0, WERT_LESEN) : 0;
  };

  switch (art) {
    case SPST_SCORES:
      *wert_anzahl = 2;
      weitere[0] = e[0], weitere[1] = e[1];
      return e[0] + e[1];
    case SPST_ALLE_KARTEN:
      *wert_anzahl = 3;
      weitere[0] = e[0], weitere[1] = e[1], weitere[2] = e[2];
      return e[0] + e[1] + e[2];
    case SPST_TORE_PRO_SPIEL: {
      const int32_t spiele = zaehler(spnr, wurzeln, ERWEITERT_EINSATZ);
      // 7 goals in 20 appearances give 350.
      return spiele > 0 ? e[0] * 1000 / spiele : 0;
    }
    case SPST_EINSAETZE: return zaehler(spnr, wurzeln, ERWEITERT_EINSATZ);
    case SPST_NOTEN:
      return Spieler_Statistik_Noten_Wert(zaehler(spnr, wurzeln, kNotenSumme), zaehler(spnr, wurzeln, kBenotet));
    case SPST_ELF_DES_TAGES: return zaehler(spnr, wurzeln, kElfDesTages);
    case SPST_CHANCENVERWERTUNG: return Spieler_Statistik_Chancen_Wert(e[0], e[1]);
    case SPST_GEHALT: return tsp(TEAMSP_GEHALT);
    case SPST_ALTER: return Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN);
    case SPST_ERSCHOEPFUNG: return Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_LESEN);
    // The insurance: months of cover left, its yearly cost and what it pays
    // for each day of injury; nothing for a player without one.
    case SPST_VERSICHERUNG_DAUER: return tsp(TEAMSP_VERSICHERER) >= 0 ? tsp(TEAMSP_WERT_303) : 0;
    case SPST_VERSICHERUNG_KOSTEN: return tsp(TEAMSP_VERSICHERER) >= 0 ? tsp(TEAMSP_VERSICHERUNG_PRAEMIE) : 0;
    case SPST_VERSICHERUNG_PRAEMIE: return tsp(TEAMSP_VERSICHERER) >= 0 ? tsp(TEAMSP_VERSICHERUNGSSUMME) : 0;
    case SPST_VERTRAG: return tsp(TEAMSP_VERTRAG_MONATE);
    case SPST_TRANSFERS: return 0;
    case SPST_STAERKE: return Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN);
    case SPST_KONDITION: return Spieler_Wert(SP_KO, spnr, 0, WERT_LESEN);
    case SPST_INTELLIGENZ: return Spieler_Wert(SP_IN, spnr, 0, WERT_LESEN);
    case SPST_TECHNIK: return Spieler_Wert(SP_TE, spnr, 0, WERT_LESEN);
    default:
      // Relies on the record fields following SP_KRAFT in the order of the kinds: kind 38 reads
      // SP_KRAFT + 3.
      if (art >= SPST_KRAFT && art <= SPST_TORSCHUSS)
        return Spieler_Wert(SP_KRAFT + (art - SPST_KRAFT), spnr, 0, WERT_LESEN);
      // The kinds left here have exactly one query.
      return e[0];
  }
}

// Without this or a first call, repeated arguments keep getting the old figures even after the
// match records have changed.
void Spieler_Statistik_Vergessen() {
  letzte = Abfrage{};
  gueltig = false;
}
