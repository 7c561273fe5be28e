/*
 * Packs a synthetic grey picture with the DCT coder, unpacks it and bounds the error by the
 * quality used. The helpers wrap plain byte vectors in memory streams, so the tests compare pixels
 * directly. The quality is set apart from the streams, before each packing; unpacking is given
 * none. A stream cut in half and the field extremes are tested as well.
 */
#include "platform/dct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/cmp.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A grey picture with smooth and sharp parts: a gradient, a bright disc and a
// band of narrow stripes.
Bytes bild() {
  Bytes b(DCT_BREITE * DCT_HOEHE);
  for (int y = 0; y < DCT_HOEHE; ++y)
    for (int x = 0; x < DCT_BREITE; ++x) {
      int v = 40 + x / 2 + y / 4;
      if (std::hypot(x - 100.0, y - 100.0) < 50) v = 230;
      // Stripes three pixels wide: x 222 to 224 gives 74, even, so dark; 225 to 227 gives 75 and
      // keeps its value.
      if (x >= 220 && x < 300 && (x / 3) % 2 == 0) v = 20;
      b[static_cast<std::size_t>(y) * DCT_BREITE + x] = static_cast<uint8_t>(v);
    }
  return b;
}

Bytes packen(const Bytes& roh, int qualitaet) {
  Bytes aus(roh.size() * 2);
  DataStream ein = CMP_Speicher_Stream(const_cast<uint8_t*>(roh.data()), uint32_t(roh.size()));
  DataStream a = CMP_Speicher_Stream(aus.data(), uint32_t(aus.size()));
  DCT_Qualitaet_Setzen(qualitaet);
  EXPECT_EQ(DCT_Packen(&ein, &a), 0);
  FlushOutPutData(&a);
  // The length is taken after the flush, and the spare room is cut off.
  aus.resize(a.position);
  return aus;
}

// The stream comes by value because the memory stream wants a writable pointer.
int32_t entpacken(Bytes strom, Bytes& bild) {
  bild.assign(DCT_BREITE * DCT_HOEHE, 0);
  DataStream ein = CMP_Speicher_Stream(strom.data(), uint32_t(strom.size()));
  DataStream aus = CMP_Speicher_Stream(bild.data(), uint32_t(bild.size()));
  return DCT_Entpacken(&ein, &aus);
}

// Both pictures must be equally long and not empty, as the size of a is the divisor.
double mittlerer_fehler(const Bytes& a, const Bytes& b) {
  double summe = 0;
  for (std::size_t i = 0; i < a.size(); ++i) summe += std::abs(int(a[i]) - int(b[i]));
  return summe / double(a.size());
}

TEST(DctCoder, RoundTripsWithinTheErrorOfItsQuality) {
  const Bytes roh = bild();
  const Bytes fein = packen(roh, 0), grob = packen(roh, 10);
  EXPECT_EQ(fein[0], 0);
  EXPECT_EQ(grob[0], 10);  // the quality leads the stream
  EXPECT_LT(grob.size(), fein.size());
  EXPECT_LT(fein.size(), roh.size());

  Bytes zurueck;
  // The last quality set is 10 here, yet the fine stream must come back within 2 grey levels.
  ASSERT_EQ(entpacken(fein, zurueck), 0);
  int groesster = 0;
  for (std::size_t i = 0; i < roh.size(); ++i) groesster = std::max(groesster, std::abs(int(roh[i]) - int(zurueck[i])));
  EXPECT_LE(groesster, 2);

  ASSERT_EQ(entpacken(grob, zurueck), 0);
  const double fehler = mittlerer_fehler(roh, zurueck);
  // The lower bound proves that the coarse quality really loses detail.
  EXPECT_GT(fehler, 0.5);
  EXPECT_LT(fehler, 8.0);
  // Far from the sharp edges the coarse picture stays close to the original.
  EXPECT_NEAR(zurueck[150 * DCT_BREITE + 180], roh[150 * DCT_BREITE + 180], 6);
}

TEST(DctCoder, ACutStreamIsRefused) {
  Bytes strom = packen(bild(), 4);
  strom.resize(strom.size() / 2);
  Bytes zurueck;
  EXPECT_EQ(entpacken(strom, zurueck), -1);
}

TEST(DctCoder, FieldExtremes) {
  const int32_t feld[] = {3, -7, 12, 0, 12};
  EXPECT_EQ(Feld_Maximum(feld, 5), 12);
  EXPECT_EQ(Feld_Minimum(feld, 5), -7);
  EXPECT_EQ(Feld_Maximum(feld, 1), 3);
}

}  // namespace
