/*
 * Codes a grey picture in strips of 8 rows: each 8 x 8 block is transformed, divided by the
 * quantisation table and written as bits, and unpacking runs the same steps backwards. Both
 * directions share the tables, the strip buffer and the zero-run counter at file level, so only
 * one run may be active at a time. Each run builds its tables after the quality is known and
 * clears the counter before the first coefficient.
 */
#include "platform/dct.h"

#include <cmath>
#include <cstdlib>

#include "platform/cmp.h"
#include "platform/speicher.h"

namespace {

constexpr int N = 8;
constexpr int kBloecke = DCT_BREITE / N;
constexpr int kStreifen = DCT_HOEHE / N;
constexpr int kLaufMax = 16;

int32_t qualitaet = 0;
double cosinus[N][N];  // cosinus[u][x]: the basis function u at pixel x
// The basis is orthonormal, so this transpose is also its inverse; both directions need only these
// two tables.
double transponiert[N][N];
int32_t quantisierung[N][N];
uint8_t* streifen = nullptr;  // 8 rows of the picture
// When reading, it holds the zeros of the current run still to be handed out.
int laufend_null = 0;         // zero coefficients not yet written

// The coefficients in zigzag order, as (row, column).
struct Stelle {
  int8_t u, v;
};
Stelle zickzack[N * N];

// Depends on qualitaet, so it must run again whenever that changes. With quality 2 the divisor is
// 3 at (0,0) and 31 at (7,7); with 0 it is 1 everywhere.
void tabellen_bauen() {
  const double pi = std::acos(-1.0);
  for (int u = 0; u < N; ++u) {
    const double c = u == 0 ? std::sqrt(1.0 / N) : std::sqrt(2.0 / N);
    for (int x = 0; x < N; ++x) {
      cosinus[u][x] = c * std::cos((2 * x + 1) * u * pi / (2 * N));
      transponiert[x][u] = cosinus[u][x];
    }
  }
  // Higher frequencies are kept more coarsely, the more so the larger the number.
  for (int u = 0; u < N; ++u)
    for (int v = 0; v < N; ++v) quantisierung[u][v] = 1 + (1 + u + v) * qualitaet;
  int i = 0;
  for (int summe = 0; summe < 2 * N - 1; ++summe) {
    for (int k = 0; k <= summe; ++k) {
      // Even diagonals run upwards and odd ones downwards: (0,0), (0,1), (1,0), (2,0), (1,1),
      // (0,2).
      const int u = summe % 2 == 0 ? summe - k : k;
      const int v = summe - u;
      if (u < N && v < N) zickzack[i++] = {static_cast<int8_t>(u), static_cast<int8_t>(v)};
    }
  }
}

// Coefficients of one block; the pixels are centred on 0 first.
void vorwaerts(const uint8_t* pixel, int pitch, double aus[N][N]) {
  double zwischen[N][N];
  for (int y = 0; y < N; ++y)
    for (int v = 0; v < N; ++v) {
      double s = 0;
      for (int x = 0; x < N; ++x) s += (pixel[y * pitch + x] - 128.0) * transponiert[x][v];
      zwischen[y][v] = s;
    }
  for (int u = 0; u < N; ++u)
    for (int v = 0; v < N; ++v) {
      double s = 0;
      for (int y = 0; y < N; ++y) s += cosinus[u][y] * zwischen[y][v];
      aus[u][v] = s;
    }
}

void rueckwaerts(const double ein[N][N], uint8_t* pixel, int pitch) {
  double zwischen[N][N];
  for (int u = 0; u < N; ++u)
    for (int x = 0; x < N; ++x) {
      double s = 0;
      for (int v = 0; v < N; ++v) s += ein[u][v] * cosinus[v][x];
      zwischen[u][x] = s;
    }
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      double s = 128.0;
      for (int u = 0; u < N; ++u) s += transponiert[y][u] * zwischen[u][x];
      // Quantisation can push a value outside 0..255, so it is clamped before the cast would wrap
      // it.
      const long w = std::lround(s);
      pixel[y * pitch + x] = static_cast<uint8_t>(w < 0 ? 0 : w > 255 ? 255 : w);
    }
}

// A run of 20 zeros becomes 0 1111 (16) and 0 0011 (4).
void lauf_schreiben(DataStream* aus) {
  while (laufend_null > 0) {
    const int stueck = laufend_null < kLaufMax ? laufend_null : kLaufMax;
    PutBit(aus, 0);
    PutBits(aus, static_cast<uint32_t>(stueck - 1), 4);
    laufend_null -= stueck;
  }
}

// Zeros are only counted here, so the pending run must go out before the next nonzero value. For
// -5 the length is 3 and the bits are 1, 0011, 1, 01. At quality 0 the largest magnitude, 1024,
// has length 11, which fits the 4 bits.
void koeffizient_schreiben(DataStream* aus, int32_t wert) {
  if (wert == 0) {
    ++laufend_null;
    return;
  }
  lauf_schreiben(aus);
  const uint32_t betrag = static_cast<uint32_t>(std::abs(wert));
  int laenge = 0;
  while ((betrag >> laenge) != 0) ++laenge;
  PutBit(aus, 1);
  PutBits(aus, static_cast<uint32_t>(laenge), 4);
  PutBit(aus, wert < 0 ? 1 : 0);
  PutBits(aus, betrag & ((1u << (laenge - 1)) - 1), laenge - 1);
}

// The next coefficient, or false when the stream is damaged.
bool koeffizient_lesen(DataStream* ein, int32_t& wert) {
  if (laufend_null > 0) {
    --laufend_null;
    wert = 0;
    return !ein->fehler;
  }
  if (GetBit(ein) == 0) {
    laufend_null = static_cast<int>(GetBits(ein, 4));  // this one is the run's first
    wert = 0;
    return !ein->fehler;
  }
  const int laenge = static_cast<int>(GetBits(ein, 4));
  const bool negativ = GetBit(ein) != 0;
  // The writer gives a nonzero value at least length 1, so 0 means damage; it would also make the
  // shift below negative.
  if (laenge == 0) return false;
  const int32_t betrag = static_cast<int32_t>((1u << (laenge - 1)) | GetBits(ein, laenge - 1));
  wert = negativ ? -betrag : betrag;
  return !ein->fehler;
}

}  // namespace

// Clamped because the stream stores the quality in 8 bits.
void DCT_Qualitaet_Setzen(int32_t q) { qualitaet = q < 0 ? 0 : q > 255 ? 255 : q; }

int32_t DCT_Packen(DataStream* ein, DataStream* aus) {
  streifen = static_cast<uint8_t*>(Speicher_Anfordern(N * DCT_BREITE));
  if (streifen == nullptr) {
    CMP_Meldung("Nicht genug Speicher");
    return -1;
  }
  tabellen_bauen();
  // An unpacking that stopped on damage can leave a count behind.
  laufend_null = 0;
  PutBits(aus, static_cast<uint32_t>(qualitaet), 8);
  for (int s = 0; s < kStreifen; ++s) {
    for (int i = 0; i < N * DCT_BREITE; ++i) {
      const int c = GetByte(ein);
      streifen[i] = static_cast<uint8_t>(c < 0 ? 0 : c);
    }
    for (int b = 0; b < kBloecke; ++b) {
      double k[N][N];
      vorwaerts(streifen + b * N, DCT_BREITE, k);
      for (const Stelle& z : zickzack)
        koeffizient_schreiben(aus, static_cast<int32_t>(std::lround(k[z.u][z.v] / quantisierung[z.u][z.v])));
    }
  }
  // Zeros at the end of the last block are still only counted; without this the stream would end
  // short.
  lauf_schreiben(aus);
  streifen = Speicher_Befreien(streifen);
  return aus->fehler ? -1 : 0;
}

int32_t DCT_Entpacken(DataStream* ein, DataStream* aus) {
  streifen = static_cast<uint8_t*>(Speicher_Anfordern(N * DCT_BREITE));
  if (streifen == nullptr) {
    CMP_Meldung("Nicht genug Speicher");
    return -1;
  }
  // This replaces the module's quality, so a later packing uses it too unless DCT_Qualitaet_Setzen
  // is called again.
  qualitaet = static_cast<int32_t>(GetBits(ein, 8));
  tabellen_bauen();
  laufend_null = 0;
  int32_t ergebnis = ein->fehler ? -1 : 0;
  for (int s = 0; s < kStreifen && ergebnis == 0; ++s) {
    for (int b = 0; b < kBloecke && ergebnis == 0; ++b) {
      double k[N][N];
      for (const Stelle& z : zickzack) {
        int32_t wert = 0;
        if (!koeffizient_lesen(ein, wert)) {
          ergebnis = -1;
          break;
        }
        k[z.u][z.v] = static_cast<double>(wert) * quantisierung[z.u][z.v];
      }
      if (ergebnis == 0) rueckwaerts(k, streifen + b * N, DCT_BREITE);
    }
    // A strip is put out only once all its 40 blocks are decoded; strips before the damage have
    // already been written.
    if (ergebnis == 0)
      for (int i = 0; i < N * DCT_BREITE; ++i) PutByte(streifen[i], aus);
  }
  streifen = Speicher_Befreien(streifen);
  return ergebnis == 0 && !aus->fehler ? 0 : -1;
}

// An empty field gives 0, which the caller cannot tell from a real maximum of 0.
int32_t Feld_Maximum(const int32_t* feld, int anzahl) {
  int32_t m = anzahl > 0 ? feld[0] : 0;
  for (int i = 1; i < anzahl; ++i)
    if (feld[i] > m) m = feld[i];
  return m;
}

int32_t Feld_Minimum(const int32_t* feld, int anzahl) {
  int32_t m = anzahl > 0 ? feld[0] : 0;
  for (int i = 1; i < anzahl; ++i)
    if (feld[i] < m) m = feld[i];
  return m;
}
