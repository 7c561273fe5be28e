/*
 * Keeps up to four heap blocks in one static table and moves them to and from a save section. The
 * offset tables tie each table index to its size and address word in the record, whose order
 * differs from the table's. Saving writes the record and then the contents; loading empties the
 * table, checks the sizes and fills it block by block. A size of 0 marks a block as absent, so
 * pointer and size have to change together.
 */
#include "platform/zusatzbloecke.h"

#include <cstring>

#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/speicher.h"

namespace {

struct Block {
  uint32_t groesse = 0;
  uint8_t* daten = nullptr;
};

Block bloecke[ZUSATZBLOECKE];

// Offsets of the four sizes in the record; D comes first there.
constexpr uint32_t kGroesseOffset[ZUSATZBLOECKE] = {20, 24, 28, 16};
constexpr uint32_t kAdresseOffset[ZUSATZBLOECKE] = {56, 60, 64, 52};

bool gueltig(int block) { return block >= 0 && block < ZUSATZBLOECKE; }

void block_leeren(Block& b) {
  b.daten = Speicher_Befreien(b.daten);
  b.groesse = 0;
}

// Reads and drops `groesse` bytes, so that the blocks and sections behind them
// are read from their own place.
bool ueberspringen(Disk_Datei* datei, uint32_t groesse) {
  uint8_t puffer[4096];
  while (groesse > 0) {
    // 10000 bytes go in three reads: 4096, 4096 and 1808.
    const uint32_t stueck = groesse < sizeof puffer ? groesse : uint32_t(sizeof puffer);
    if (!Disk_Block_Lesen(datei, puffer, stueck)) return false;
    groesse -= stueck;
  }
  return true;
}

}  // namespace

bool Zusatzbloecke_Speichern(Disk_Datei* datei) {
  if (datei == nullptr) return false;
  uint8_t satz[ZUSATZBLOECKE_SATZ] = {};
  for (int i = 0; i < ZUSATZBLOECKE; ++i) {
    Le32_Schreiben(satz + kGroesseOffset[i], bloecke[i].groesse);
    Le32_Schreiben(satz + kAdresseOffset[i], 0);
  }
  if (!Disk_Block_Schreiben(datei, satz, sizeof satz)) return false;
  for (const Block& b : bloecke)
    if (b.groesse != 0 && !Disk_Block_Schreiben(datei, b.daten, b.groesse)) return false;
  return true;
}

bool Zusatzbloecke_Laden(Disk_Datei* datei) {
  if (datei == nullptr) return false;
  Zusatzbloecke_Freigeben();
  uint8_t satz[ZUSATZBLOECKE_SATZ];
  if (!Disk_Block_Lesen(datei, satz, sizeof satz)) return false;
  uint32_t groessen[ZUSATZBLOECKE];
  const uint32_t datei_groesse = Disk_Datei_Groesse(datei);
  // Checking all four sizes before the first allocation lets a damaged record end the load with
  // the table still empty.
  for (int i = 0; i < ZUSATZBLOECKE; ++i) {
    groessen[i] = Le32_Lesen(satz + kGroesseOffset[i]);
    if (groessen[i] > datei_groesse) {
      Debug_Printf("Zusatzbloecke_Laden: Block %d ist zu gross (%u Bytes)\n", i, groessen[i]);
      return false;
    }
  }
  for (int i = 0; i < ZUSATZBLOECKE; ++i) {
    if (groessen[i] == 0) continue;
    Block& b = bloecke[i];
    // A block of 2 MiB in a 3 MiB file passes the check above but exceeds the limit of 1 MiB, so
    // it takes the same skipping path as a failed allocation.
    b.daten = groessen[i] <= ZUSATZBLOCK_MAX_GROESSE ? static_cast<uint8_t*>(Speicher_Anfordern(groessen[i])) : nullptr;
    if (b.daten == nullptr) {
      Debug_Printf("Zusatzbloecke_Laden: kein Speicher fuer Block %d\n", i);
      if (!ueberspringen(datei, groessen[i])) {
        Zusatzbloecke_Freigeben();
        return false;
      }
      continue;
    }
    b.groesse = groessen[i];
    if (!Disk_Block_Lesen(datei, b.daten, b.groesse)) {
      Zusatzbloecke_Freigeben();
      return false;
    }
  }
  return true;
}

bool Zusatzblock_Setzen(int block, const void* daten, uint32_t groesse) {
  if (!gueltig(block)) return false;
  Block& b = bloecke[block];
  // The old contents go first: a call that fails leaves the block empty, and `daten` must not
  // point into the block being set.
  block_leeren(b);
  if (daten == nullptr || groesse == 0) return true;
  if (groesse > ZUSATZBLOCK_MAX_GROESSE) return false;
  b.daten = static_cast<uint8_t*>(Speicher_Anfordern(groesse));
  if (b.daten == nullptr) return false;
  std::memcpy(b.daten, daten, groesse);
  b.groesse = groesse;
  return true;
}

// The pointer is the table's own memory and ends with the next set of this block, load or
// Zusatzbloecke_Freigeben.
const void* Zusatzblock_Daten(int block, uint32_t* groesse) {
  const Block* b = gueltig(block) ? &bloecke[block] : nullptr;
  if (groesse) *groesse = b ? b->groesse : 0;
  return b ? b->daten : nullptr;
}

void Zusatzbloecke_Freigeben() {
  for (Block& b : bloecke) block_leeren(b);
}
