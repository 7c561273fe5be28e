#include "platform/zufall.h"

#include <ctime>

#include "platform/disk.h"
#include "platform/le_bytes.h"

namespace zufall_intern {
thread_local constinit int32_t seed = 0;
constinit uint8_t initialisiert = 0;
}  // namespace zufall_intern

namespace {

using zufall_intern::initialisiert;
using zufall_intern::kSchritt;
using zufall_intern::mischen;
using zufall_intern::seed;

int32_t haupt_seed = 0;
int32_t seiten_seed = 0;
// A run that must repeat has put its start down: the warm-up counts of later
// inits follow from it, not from the clock.
bool fester_start = false;
uint32_t init_wuerfel = 0;

// A start put down by hand is brought into its range.
int32_t in_bereich(int32_t wert) {
  int32_t rest = wert % ZUFALL_MODUL;
  return rest < 0 ? rest + ZUFALL_MODUL : rest;
}

}  // namespace

int32_t Zufall_Bereich(int32_t lo, int32_t hi) {
  int32_t versatz = 0;
  if (lo < 0) {
    hi -= lo;
    versatz = -lo;
    lo = 0;
  }
  int32_t ergebnis;
  if (hi <= 100) {
    ergebnis = Zufall(lo, hi);
  } else if (hi - lo < 100) {
    ergebnis = lo + Zufall(0, hi - lo);
  } else {
    do {
      // The low digits are drawn first: replays depend on this order.
      const int32_t tief = Zufall(0, 99);
      const int32_t hoch = Zufall(lo / 100, hi / 100);
      ergebnis = tief + 100 * hoch;
    } while (ergebnis < lo || ergebnis > hi);
  }
  return ergebnis - versatz;
}

int32_t Zufall_Aus(uint32_t a, uint32_t b, uint32_t c, int32_t lo, int32_t hi) {
  if (hi < lo) return lo;
  // Each word passes the mix before the next joins, so that no two triples
  // that differ in one word alone fall together.
  const uint32_t wort = mischen((mischen(mischen(a + kSchritt) ^ b) + kSchritt) ^ c);
  const uint64_t spanne = uint64_t{static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo)} + 1u;
  return static_cast<int32_t>(static_cast<uint32_t>(lo) + static_cast<uint32_t>((spanne * wort) >> 32));
}

void Zufall_Init() {
  initialisiert = 1;
  // Only the number of warm-up draws comes from the clock (or from the start
  // put down); the generator itself continues from its seed.
  if (!fester_start) init_wuerfel = static_cast<uint32_t>(std::time(nullptr));
  init_wuerfel += kSchritt;
  const auto r = static_cast<int>(mischen(init_wuerfel) & 0x7FFF);
  const int anzahl = 100 + (r * 200) / 32768;
  for (int i = 0; i < anzahl; ++i) Zufall(0, 3);
  haupt_seed = seed;
}

void Zufall_Start_Festlegen(int32_t start) {
  fester_start = start >= 0;
  if (!fester_start) return;
  initialisiert = 1;
  seed = in_bereich(start);
  haupt_seed = seed;
  init_wuerfel = static_cast<uint32_t>(start);
}

bool Zufall_Start_Ist_Fest() { return fester_start; }

void Zufall_Init_Stub(int) {}

void Zufall_Seitenseed_Neu() {
  Zufall_Init();
  seiten_seed = seed;
}

void Zufall_Set_Seed(int32_t wert) { seed = wert; }

bool Zufall_Bereit() { return initialisiert != 0; }

int32_t Zufall_Get_Seed() { return seed; }

void Zufall_Seed_Merken() {
  haupt_seed = seed;
  seed = seiten_seed;
}

void Zufall_Seed_Wiederherstellen() { seed = haupt_seed; }

bool Zufall_Schreiben(Disk_Datei* datei) {
  uint8_t block[12];
  Le32_Schreiben(block, static_cast<uint32_t>(seed));
  Le32_Schreiben(block + 4, static_cast<uint32_t>(haupt_seed));
  Le32_Schreiben(block + 8, static_cast<uint32_t>(seiten_seed));
  return Disk_Block_Schreiben(datei, block, sizeof block);
}

bool Zufall_Lesen(Disk_Datei* datei) {
  uint8_t block[12];
  if (!Disk_Block_Lesen(datei, block, sizeof block)) return false;
  seed = static_cast<int32_t>(Le32_Lesen(block));
  haupt_seed = static_cast<int32_t>(Le32_Lesen(block + 4));
  seiten_seed = static_cast<int32_t>(Le32_Lesen(block + 8));
  return true;
}
