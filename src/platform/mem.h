// The memory tracker: a diagnostic allocator that records every block it hands
// out, so that leaks, double frees and foreign pointers show and the memory in
// use can be told. The game's own allocations use the plain pair of
// platform/speicher.h; a diagnostic build puts Mem_Alloc and Mem_Free in their
// place. Program thread only.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int MEM_SLOTS = 25000;

// A new block, recorded while tracking is on; null (and a log line) when the
// heap has none. The table's last slot switches tracking off for good.
void* Mem_Alloc(std::size_t groesse);
// Frees a recorded block. A block not in the table is reported and kept;
// null is reported. With tracking off every block is simply freed.
void Mem_Free(void* block);

// The size of recorded block i (0 .. Mem_Anzahl() - 1), -1 outside.
int32_t Mem_Block_Groesse(int i);
int32_t Mem_Belegt();
int32_t Mem_Max_Belegt();
int Mem_Anzahl();
int Mem_Slots_Belegt();
bool Mem_Tracking();
void Mem_Status_Drucken();
// Measures what the heap gives: blocks from 4,000,000 bytes on, halved after
// each refusal, until 200 are held, 80,000,000 bytes are reached or the
// request is 10,000 bytes or less; all freed again. The bytes obtained.
int32_t Mem_Test_Frei();
// Frees every block still recorded, naming each in the log; the first one
// shows a message and waits for a key or button. Tracking starts afresh.
void Mem_Exit();
// Left out, Mem_Tages_Hook: the day step's call would do nothing.
