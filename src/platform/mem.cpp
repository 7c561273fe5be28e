/*
 * Wraps malloc and free and records address and size of the blocks in one static table, whose live
 * entries lie without gaps in slots 0 to hoechster. Mem_Alloc appends an entry, Mem_Free looks the
 * address up and closes the gap, and Mem_Exit frees what is left and resets the counters. Once the
 * last slot is filled, tracking goes off and both calls pass straight to the heap until Mem_Exit
 * turns it on again.
 */
#include "platform/mem.h"

#include <cstdlib>

#include "host/cp1252.h"
#include "host/host.h"
#include "platform/debug.h"
#include "platform/fenster.h"

namespace {

struct Slot {
  void* adresse;
  int32_t groesse;
};

struct Mem_Tabelle {
  Slot slot[MEM_SLOTS];
  int hoechster = -1;  // highest used slot
  // Sum of the recorded sizes as requested; blocks handed out untracked do not count.
  int32_t belegt = 0;
  int32_t max_belegt = 0;
  bool tracking = true;
  bool beschaeftigt = false;  // against an allocation made while the table changes
};

Mem_Tabelle tabelle;

}  // namespace

void* Mem_Alloc(std::size_t groesse) {
  // malloc(0) may return null, which would look like an exhausted heap, so one byte is requested;
  // the table still records size 0.
  void* block = std::malloc(groesse ? groesse : 1);
  if (block == nullptr) {
    Debug_Printf("Konnte %d Bytes nicht allokieren!!!!!!!\n", static_cast<int>(groesse));
    return nullptr;
  }
  if (!tabelle.tracking || tabelle.beschaeftigt) return block;
  tabelle.beschaeftigt = true;
  const int i = ++tabelle.hoechster;
  tabelle.slot[i] = {block, static_cast<int32_t>(groesse)};
  tabelle.belegt += static_cast<int32_t>(groesse);
  if (tabelle.belegt > tabelle.max_belegt) tabelle.max_belegt = tabelle.belegt;
  // Slot 24,999 has just been filled: tracking must stop here, or the next allocation would write
  // behind the table.
  if (i + 1 >= MEM_SLOTS) {
    tabelle.tracking = false;
    Debug_Printf("%s", "MEMCHECK Überlauf!\n"_w);
  }
  tabelle.beschaeftigt = false;
  return block;
}

void Mem_Free(void* block) {
  if (block == nullptr) {
    Debug_Printf("\nNULL-Pointer befreit!!\n");
    return;
  }
  if (tabelle.beschaeftigt || !tabelle.tracking) {
    std::free(block);
    return;
  }
  tabelle.beschaeftigt = true;
  for (int i = tabelle.hoechster; i >= 0; --i) {
    if (tabelle.slot[i].adresse != block) continue;
    tabelle.belegt -= tabelle.slot[i].groesse;
    // The last entry moves into the gap: with hoechster 4 and the block in slot 1, slot 4 goes to
    // slot 1 and hoechster becomes 3. An index therefore names a block only until the next free.
    tabelle.slot[i] = tabelle.slot[tabelle.hoechster];
    tabelle.slot[tabelle.hoechster--] = {nullptr, 0};
    std::free(block);
    tabelle.beschaeftigt = false;
    return;
  }
  tabelle.beschaeftigt = false;
  Debug_Printf("\nSpeicherverwaltungsfehler\n");
  Debug_Printf("Memory an %8lx wurde nicht belegt\n", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(block)));
}

int32_t Mem_Block_Groesse(int i) { return i >= 0 && i <= tabelle.hoechster ? tabelle.slot[i].groesse : -1; }

int32_t Mem_Belegt() { return tabelle.belegt; }

int32_t Mem_Max_Belegt() { return tabelle.max_belegt; }

int Mem_Anzahl() { return tabelle.hoechster + 1; }

// Looks at the whole table and not at hoechster, so the result can be checked against Mem_Anzahl.
int Mem_Slots_Belegt() {
  int n = 0;
  for (const Slot& s : tabelle.slot)
    if (s.adresse != nullptr) ++n;
  return n;
}

bool Mem_Tracking() { return tabelle.tracking; }

void Mem_Status_Drucken() {
  Debug_Printf("Belegt %7ld\nMax belegt:%7ld\nAvail %8ld\n", static_cast<long>(tabelle.belegt),
               static_cast<long>(tabelle.max_belegt), static_cast<long>(host::available_memory()));
}

int32_t Mem_Test_Frei() {
  void* bloecke[200];
  int anzahl = 0;
  int32_t summe = 0;
  int32_t wunsch = 4000000;
  // If nothing is refused, 20 blocks of 4,000,000 bytes end the loop. Refusals halve the request
  // down to 15,625; the next half, 7,812, ends it.
  while (anzahl < 200 && summe < 80000000 && wunsch > 10000) {
    void* block = Mem_Alloc(static_cast<std::size_t>(wunsch));
    if (block == nullptr) {
      wunsch /= 2;
      continue;
    }
    bloecke[anzahl++] = block;
    summe += wunsch;
  }
  for (int i = 0; i < anzahl; ++i) Mem_Free(bloecke[i]);
  // The test blocks went through Mem_Alloc and raised the peak; it restarts at the present use,
  // which also drops any earlier peak.
  tabelle.max_belegt = tabelle.belegt;
  return summe;
}

void Mem_Exit() {
  // After an overflow the table still names blocks that were freed plainly
  // since: freeing them again would free them twice, so they are forgotten.
  if (!tabelle.tracking) {
    Debug_Printf("%s", "Mem_Exit: Tabelle nach Überlauf nicht mehr gültig\n"_w);
    for (int i = 0; i <= tabelle.hoechster; ++i) tabelle.slot[i] = {nullptr, 0};
    tabelle.hoechster = -1;
  }
  for (int i = 0; i <= tabelle.hoechster; ++i) {
    Slot& s = tabelle.slot[i];
    if (i == 0) {
      Win95_Meldung("Mem: Speicher nicht komplett freigegeben!");
      Eingabe_Warte_Auf_Taste();
    }
    Debug_Printf("ERROR: Unbekannter Speicher befreit: #%4d ; Adr=%8lx ; %6d Bytes ; Belegt:%7ld\n", i,
                 static_cast<unsigned long>(reinterpret_cast<uintptr_t>(s.adresse)), s.groesse,
                 static_cast<long>(tabelle.belegt));
    // Subtracted after the log line, so the total printed there still includes this block.
    tabelle.belegt -= s.groesse;
    std::free(s.adresse);
    s = {nullptr, 0};
  }
  tabelle.hoechster = -1;
  tabelle.belegt = 0;
  tabelle.max_belegt = 0;
  tabelle.tracking = true;
}
