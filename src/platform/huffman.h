// Method 3 of the compression library: order-0 static Huffman coding with the
// scaled byte counts stored in front of the codes. Its tables are prepared by
// Huffman_Init; the game itself never does, so there method 3 only says
// "Speicher nicht initialisiert".
#pragma once

#include <cstdint>

#include "platform/cmp.h"

constexpr int HUFFMAN_PACKEN = 0;
constexpr int HUFFMAN_ENTPACKEN = 1;

// Mode 0 allocates the count, node and code tables, mode 1 the node table only.
// 1 on success (any other mode does nothing), 0 when a table exists already or
// memory runs out (then no table is left).
int Huffman_Init(int modus);
void Huffman_Exit();
// 1 when the tables that the mode needs are there.
int Huffman_Bereit(int modus);

int32_t Huffman_Packen(DataStream* ein, DataStream* aus);
int32_t Huffman_Entpacken(DataStream* ein, DataStream* aus);
// Prints every node that has a count (a diagnostic).
void Huffman_Knoten_Auflisten();
