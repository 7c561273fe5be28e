/*
 * Packs and unpacks a byte stream with a Huffman tree built from byte counts. Huffman_Init has to
 * come first; both directions then share one node table, so each run overwrites the tree before
 * it. Packing counts the input, scales the counts, writes them as a header, builds the tree and
 * emits the codes, closing with the end leaf's. Unpacking reads the header, rebuilds the same tree
 * through baum_bauen and walks it bit by bit until it meets the end leaf.
 */
#include "platform/huffman.h"

#include <cstdio>

#include "platform/speicher.h"

namespace {

struct Knoten {
  uint32_t zaehler;
  uint32_t gespeichert;  // the count before the tree building cleared it
  int32_t kind_0;
  int32_t kind_1;
};

struct Code {
  uint32_t bits;
  int32_t laenge;
};

constexpr int kEnde = 256;           // the end-of-stream leaf
constexpr int kErsterInnerer = 257;  // inner nodes are numbered from here
constexpr int kWaechter = 513;       // a node whose count no real node reaches
constexpr int kKnoten = 541;
constexpr int kMaxLuecke = 3;  // zero counts a run of the header may span

// The module's tables, allocated by Huffman_Init.
struct {
  uint32_t* zaehler = nullptr;  // 256 byte counts
  Knoten* knoten = nullptr;     // 541 nodes
  Code* codes = nullptr;        // 257 codes
} Huffman_Tabellen;

template <typename T>
bool tabelle_anlegen(T*& tabelle, int anzahl) {
  tabelle = static_cast<T*>(Speicher_Anfordern_Leer(sizeof(T) * anzahl));
  return tabelle != nullptr;
}

// Builds the tree over the nodes' counts; returns the root.
int baum_bauen() {
  // 256 counts of at most 255 plus the end leaf's 1 total 65281, so even the root stays below this
  // mark. The 257 leaves need at most inner nodes 257 to 512, which keeps 513 free.
  Huffman_Tabellen.knoten[kWaechter].zaehler = 0xFFFF;
  int frei = kErsterInnerer;
  for (;;) {
    int kleinster = kWaechter, zweiter = kWaechter;
    // Finds the two smallest live counts in one pass; 0 means unused or already joined. On a tie
    // the lower number goes first. Only counts are stored, so packer and unpacker must share this
    // rule or their trees differ.
    for (int i = 0; i < frei; ++i) {
      if (Huffman_Tabellen.knoten[i].zaehler == 0) continue;
      if (Huffman_Tabellen.knoten[i].zaehler < Huffman_Tabellen.knoten[kleinster].zaehler) {
        zweiter = kleinster;
        kleinster = i;
      } else if (Huffman_Tabellen.knoten[i].zaehler < Huffman_Tabellen.knoten[zweiter].zaehler) {
        zweiter = i;
      }
    }
    // A single live node is the root. With the end leaf alone no inner node is made, so frei - 1
    // is 256 and the leaf itself is the root, with a code of length 0.
    if (zweiter == kWaechter) break;
    Huffman_Tabellen.knoten[frei].zaehler = Huffman_Tabellen.knoten[kleinster].zaehler +
                                            Huffman_Tabellen.knoten[zweiter].zaehler;
    Huffman_Tabellen.knoten[frei].kind_0 = kleinster;
    Huffman_Tabellen.knoten[frei].kind_1 = zweiter;
    Huffman_Tabellen.knoten[kleinster].gespeichert = Huffman_Tabellen.knoten[kleinster].zaehler;
    Huffman_Tabellen.knoten[zweiter].gespeichert = Huffman_Tabellen.knoten[zweiter].zaehler;
    Huffman_Tabellen.knoten[kleinster].zaehler = 0;
    Huffman_Tabellen.knoten[zweiter].zaehler = 0;
    ++frei;
  }
  return frei - 1;
}

// Adds a 0 for kind_0 and a 1 for kind_1 on the way down: branches 1, 0, 1 give bits 5, laenge 3.
// The small count total keeps the tree well under 32 levels, so a code fits bits.
void codes_ableiten(int knoten_nr, uint32_t bits, int32_t laenge) {
  if (knoten_nr <= kEnde) {
    Huffman_Tabellen.codes[knoten_nr] = Code{bits, laenge};
    return;
  }
  codes_ableiten(Huffman_Tabellen.knoten[knoten_nr].kind_0, bits << 1, laenge + 1);
  codes_ableiten(Huffman_Tabellen.knoten[knoten_nr].kind_1, (bits << 1) | 1, laenge + 1);
}

void knoten_leeren() {
  for (int i = 0; i < kKnoten; ++i) Huffman_Tabellen.knoten[i] = Knoten{0, 0, 0, 0};
}

bool zaehler_schreiben(DataStream* aus) {
  auto ablegen = [&](int byte) {
    PutByte(byte, aus);
    if (aus->fehler) CMP_Meldung("%s", "Fehler beim Schreiben eines Bytezählers"_dos);
    return !aus->fehler;
  };
  int erster = 0;
  while (erster < 256 && Huffman_Tabellen.knoten[erster].zaehler == 0) ++erster;
  if (erster == 256) {
    // No byte at all: one empty-looking run keeps the header's shape.
    return ablegen(0) && ablegen(0) && ablegen(0) && ablegen(0);
  }
  // A run is its first byte, its last byte, then a count for each byte from first to last, zeros
  // included. Used bytes 65, 66 and 70 share one run, as the gap is 3; with 71 instead of 70 the
  // gap is 4 and a second run starts.
  while (erster < 256) {
    int letzter = erster;
    int naechster = erster + 1;
    for (;;) {
      while (naechster < 256 && Huffman_Tabellen.knoten[naechster].zaehler == 0) ++naechster;
      if (naechster == 256 || naechster - letzter - 1 > kMaxLuecke) break;
      letzter = naechster++;
    }
    if (!ablegen(erster) || !ablegen(letzter)) return false;
    for (int i = erster; i <= letzter; ++i)
      if (!ablegen(static_cast<int>(Huffman_Tabellen.knoten[i].zaehler))) return false;
    erster = naechster;
  }
  return ablegen(0);
}

bool zaehler_lesen(DataStream* ein) {
  auto lesen = [&](int& wert) {
    wert = GetByte(ein);
    if (wert < 0) CMP_Meldung("%s", "Fehler beim Lesen eines Bytezählers"_dos);
    return wert >= 0;
  };
  int erster = 0, letzter = 0;
  if (!lesen(erster) || !lesen(letzter)) return false;
  for (;;) {
    for (int i = erster; i <= letzter; ++i) {
      int wert = 0;
      if (!lesen(wert)) return false;
      Huffman_Tabellen.knoten[i].zaehler = static_cast<uint32_t>(wert);
    }
    if (!lesen(erster)) return false;
    // Only the first run can begin at byte 0, so a 0 here ends the header.
    if (erster == 0) return true;
    if (!lesen(letzter)) return false;
  }
}

}  // namespace

int Huffman_Init(int modus) {
  if (modus != HUFFMAN_PACKEN && modus != HUFFMAN_ENTPACKEN) return 1;
  if (Huffman_Tabellen.knoten || (modus == HUFFMAN_PACKEN && (Huffman_Tabellen.zaehler || Huffman_Tabellen.codes))) {
    CMP_Meldung("Speicher nicht deinitialisiert");
    return 0;
  }
  bool ok = tabelle_anlegen(Huffman_Tabellen.knoten, kKnoten);
  if (ok && modus == HUFFMAN_PACKEN)
    ok = tabelle_anlegen(Huffman_Tabellen.zaehler, 256) && tabelle_anlegen(Huffman_Tabellen.codes, kEnde + 1);
  if (!ok) {
    Huffman_Exit();
    CMP_Meldung("Kein Speicher");
    return 0;
  }
  return 1;
}

void Huffman_Exit() {
  Huffman_Tabellen.zaehler = Speicher_Befreien(Huffman_Tabellen.zaehler);
  Huffman_Tabellen.knoten = Speicher_Befreien(Huffman_Tabellen.knoten);
  Huffman_Tabellen.codes = Speicher_Befreien(Huffman_Tabellen.codes);
}

int Huffman_Bereit(int modus) {
  if (modus == HUFFMAN_ENTPACKEN) return Huffman_Tabellen.knoten ? 1 : 0;
  return Huffman_Tabellen.zaehler && Huffman_Tabellen.knoten && Huffman_Tabellen.codes ? 1 : 0;
}

int32_t Huffman_Packen(DataStream* ein, DataStream* aus) {
  if (!Huffman_Bereit(HUFFMAN_PACKEN)) {
    CMP_Meldung("Speicher nicht initialisiert");
    return -1;
  }
  const int32_t anfang = TellData(ein);
  for (int i = 0; i < 256; ++i) Huffman_Tabellen.zaehler[i] = 0;
  for (int c = GetByte(ein); c >= 0; c = GetByte(ein)) ++Huffman_Tabellen.zaehler[c];
  SeekData(ein, anfang);

  uint32_t groesster = 0;
  for (int i = 0; i < 256; ++i)
    if (Huffman_Tabellen.zaehler[i] > groesster) groesster = Huffman_Tabellen.zaehler[i];
  // Makes the counts fit a byte: a largest count of 1000 gives 1000 / 255 + 1 = 4 and is stored as
  // 250. A count of 3 would fall to 0 and its byte get no code, so it is raised to 1.
  const uint32_t teiler = groesster / 255 + 1;
  knoten_leeren();
  for (int i = 0; i < 256; ++i) {
    Huffman_Tabellen.knoten[i].zaehler = Huffman_Tabellen.zaehler[i] / teiler;
    if (Huffman_Tabellen.zaehler[i] != 0 && Huffman_Tabellen.knoten[i].zaehler == 0)
      Huffman_Tabellen.knoten[i].zaehler = 1;
  }
  Huffman_Tabellen.knoten[kEnde].zaehler = 1;
  // Must come before baum_bauen, which clears the counts it joins. The end leaf is not stored;
  // Huffman_Entpacken sets the same 1.
  if (!zaehler_schreiben(aus)) return -1;
  codes_ableiten(baum_bauen(), 0, 0);

  for (int c = GetByte(ein); c >= 0; c = GetByte(ein))
    PutBits(aus, Huffman_Tabellen.codes[c].bits, Huffman_Tabellen.codes[c].laenge);
  PutBits(aus, Huffman_Tabellen.codes[kEnde].bits, Huffman_Tabellen.codes[kEnde].laenge);
  return aus->fehler ? -1 : 0;
}

int32_t Huffman_Entpacken(DataStream* ein, DataStream* aus) {
  if (!Huffman_Bereit(HUFFMAN_ENTPACKEN)) {
    CMP_Meldung("Speicher nicht initialisiert");
    return -1;
  }
  knoten_leeren();
  if (!zaehler_lesen(ein)) return -1;
  Huffman_Tabellen.knoten[kEnde].zaehler = 1;
  const int wurzel = baum_bauen();
  const uint32_t start = aus->geschrieben;
  for (;;) {
    int k = wurzel;
    while (k > kEnde) k = GetBit(ein) ? Huffman_Tabellen.knoten[k].kind_1 : Huffman_Tabellen.knoten[k].kind_0;
    // Checked before the leaf is used, since one reached on failed reads is no data.
    if (ein->fehler) return -1;
    if (k == kEnde) return static_cast<int32_t>(aus->geschrieben - start);
    PutByte(k, aus);
    if (aus->fehler) {
      CMP_Meldung("Fehler bei Ausgabe");
      return -1;
    }
  }
}

void Huffman_Knoten_Auflisten() {
  if (!Huffman_Tabellen.knoten) return;
  for (int i = 0; i < kKnoten; ++i) {
    // Joined nodes keep their count only in gespeichert; the root still has it in zaehler.
    const uint32_t zahl = Huffman_Tabellen.knoten[i].zaehler ? Huffman_Tabellen.knoten[i].zaehler
                                                             : Huffman_Tabellen.knoten[i].gespeichert;
    if (zahl == 0 || i == kWaechter) continue;
    std::printf("Knoten=%d", i);
    std::printf("  %s=%3d", "Zähler"_dos, static_cast<int>(zahl));
    std::printf("  kind_0=%d", Huffman_Tabellen.knoten[i].kind_0);
    std::printf("  kind_1=%d", Huffman_Tabellen.knoten[i].kind_1);
    if (i >= 32 && i <= 126)
      std::printf("  '%c'\n", i);
    else
      std::printf("  %3d\n", i);
  }
  std::fflush(stdout);
}
