/*
 * Checks the row, plane and memory routines on small buffers whose results are worked out by hand.
 * Many checks compare the whole destination, so a write beside the wanted pixels shows up as well
 * as a wrong value. The order of arguments differs between routines: moving, splitting, taking the
 * maximum and unpacking name the source first, while converting, joining and the transparent rows
 * name the destination first.
 */
#include "graphics/zeilen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

namespace {

TEST(Zeilen, Pixel565To555KeepsVisiblePixelsVisible) {
  // 0x0020 is green 1 of 63. Halved to five bits it would become 0, the same as black, so 0x0001
  // is expected instead. 0x0040, green 2, halves cleanly to 0x0020.
  const uint16_t quelle[] = {0x0000, 0x0020, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0040};
  const uint16_t erwartet[] = {0x0000, 0x0001, 0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x0020};
  uint16_t ziel[7];
  Pixel_565_Nach_555(ziel, quelle, 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ziel[i], erwartet[i]) << std::hex << quelle[i];
}

TEST(Zeilen, OverlappingMoveKeepsTheOriginalBytesEitherWay) {
  for (int richtung : {+3, -3}) {
    std::vector<uint8_t> puffer(16);
    std::iota(puffer.begin(), puffer.end(), 0);
    const std::vector<uint8_t> vorher = puffer;
    // For +3, bytes 2 to 9 go to 5 to 12, so a copy from the front would overwrite bytes not yet
    // read. For -3, bytes 5 to 12 go to 2 to 9, where a copy from the back would do so.
    const int von = richtung > 0 ? 2 : 5;
    Speicher_Verschieben(puffer.data() + von, puffer.data() + von + richtung, 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(puffer[von + richtung + i], vorher[von + i]) << richtung;
  }
}

TEST(Zeilen, PlanesSplitAndJoinBackToTheSamePixels) {
  std::vector<uint16_t> px(0x10000);
  std::iota(px.begin(), px.end(), 0);
  std::vector<uint8_t> r(px.size()), g(px.size()), b(px.size());
  std::vector<uint16_t> zurueck(px.size());
  const int n = static_cast<int>(px.size());
  Ebenen_Trennen_565(px.data(), r.data(), g.data(), b.data(), n);
  Ebenen_Verbinden_565(zurueck.data(), r.data(), g.data(), b.data(), n);
  EXPECT_EQ(zurueck, px);
  // The planes hold each component in the upper bits of its byte: 31 << 3 is 248, and the six-bit
  // green gives 63 << 2, which is 252.
  EXPECT_EQ((std::vector<int>{r[0xFFFF], g[0xFFFF], b[0xFFFF]}), (std::vector<int>{248, 252, 248}));

  // A 555 pixel has no use for bit 15, so it is cleared before the round trip is compared.
  for (auto& p : px) p &= 0x7FFF;
  Ebenen_Trennen_555(px.data(), r.data(), g.data(), b.data(), n);
  Ebenen_Verbinden_555(zurueck.data(), r.data(), g.data(), b.data(), n);
  EXPECT_EQ(zurueck, px);
  EXPECT_EQ((std::vector<int>{r[0x7FFF], g[0x7FFF], b[0x7FFF]}), (std::vector<int>{248, 248, 248}));
}

TEST(Zeilen, TransparentAndSingleColourRowsKeepTheDestinationUnderZero) {
  const uint8_t q8[] = {0, 5, 0, 7};
  uint8_t z8[] = {1, 1, 1, 1};
  Zeile_Transparent_8(z8, q8, 4);
  EXPECT_EQ(std::vector<uint8_t>(z8, z8 + 4), (std::vector<uint8_t>{1, 5, 1, 7}));
  // z8 still holds the row before, {1, 5, 1, 7}. Only the low byte of the colour counts, so 0x1F9
  // writes 0xF9.
  Zeile_Einfarbig_8(z8, q8, 4, 0x1F9);
  EXPECT_EQ(std::vector<uint8_t>(z8, z8 + 4), (std::vector<uint8_t>{1, 0xF9, 1, 0xF9}));

  const uint16_t q16[] = {0, 0x1234, 0};
  uint16_t z16[] = {9, 9, 9};
  Zeile_Transparent_16(z16, q16, 3);
  EXPECT_EQ(std::vector<uint16_t>(z16, z16 + 3), (std::vector<uint16_t>{9, 0x1234, 9}));
  Zeile_Einfarbig_16(z16, q16, 3, 0xABCD);
  EXPECT_EQ(std::vector<uint16_t>(z16, z16 + 3), (std::vector<uint16_t>{9, 0xABCD, 9}));

  uint16_t w[5] = {};
  Speicher_Fuellen_Word(w, 0x12345, 5);
  for (uint16_t v : w) EXPECT_EQ(v, 0x2345);
  // A count of zero writes nothing, so the word from the fill before must remain.
  Speicher_Fuellen_Word(w, 7, 0);
  EXPECT_EQ(w[0], 0x2345);
}

TEST(Zeilen, FilterPointUsesTheSoftBlurAndClamps) {
  const int32_t kern[9] = {3, 13, 3, 13, 16, 13, 3, 13, 3};
  // A 3x3 window inside a plane 5 bytes wide: skip 2 after each kernel row.
  std::vector<uint8_t> ebene(15, 128);
  uint32_t ergebnis = 0;
  Filter_Punkt(&ergebnis, ebene.data(), kern, 3, 3, 2);
  EXPECT_EQ(ergebnis, 80u);  // the kernel's sum: a flat plane comes out at 80/128
  ebene[6] = 0;              // the centre pixel (row 1 starts at 5) weighs 16
  Filter_Punkt(&ergebnis, ebene.data(), kern, 3, 3, 2);
  EXPECT_EQ(ergebnis, 64u);
  // The weighted sum is divided by 128 and then limited to a byte: 400 * 255 / 128 is about 796
  // and gives 255, while -128 gives -255 and ends at 0.
  std::vector<uint8_t> hell(15, 255);
  const int32_t stark[1] = {400};
  Filter_Punkt(&ergebnis, hell.data(), stark, 1, 1, 0);
  EXPECT_EQ(ergebnis, 255u);
  const int32_t negativ[1] = {-128};
  Filter_Punkt(&ergebnis, hell.data(), negativ, 1, 1, 0);
  EXPECT_EQ(ergebnis, 0u);
}

TEST(Zeilen, PlaneMaximumMovesTheDestinationByItsPitch) {
  const uint8_t quelle[4] = {5, 1, 9, 0};
  uint8_t ziel[6] = {3, 3, 7, 3, 3, 7};  // 2 x 2 window in rows of 3
  // The last argument is the full row length, not the bytes to skip as in Filter_Punkt. The 7s lie
  // outside the window and must survive.
  Ebene_Maximum(quelle, ziel, 2, 2, 3);
  EXPECT_EQ(std::vector<uint8_t>(ziel, ziel + 6), (std::vector<uint8_t>{5, 3, 7, 9, 3, 7}));
}

TEST(Zeilen, RunLengthRowsCloseAtTheWidthAndNeverOverrunIt) {
  // Width 4, two rows, skip 1 byte between destination rows. Row 1's run of 5
  // reaches past the width: the row closes, the run's data is still consumed.
  const uint8_t daten8[] = {1, 0x82, 7, 8, 1, 0x85, 1, 2, 3, 4, 5, 0x84, 9, 9, 9, 9};
  std::vector<uint8_t> ziel(5 * 3, 0xEE);
  const uint8_t* ende = Zeilen_RLE8_Byte(daten8, ziel.data(), 4, 2, 1);
  // A code below 0x80 skips that many pixels, and one with the top bit set copies that many bytes.
  // The two rows use 1 + 3 + 1 + 6 = 11 bytes, so the 0x84 run is left unread.
  EXPECT_EQ(ende, daten8 + 11);
  EXPECT_EQ(ziel, (std::vector<uint8_t>{0xEE, 7, 8, 0xEE, 0xEE, 1, 2, 3, 4, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));

  // The codes here are 16 bits wide, low byte first: 2, 0 skips two pixels and 0x02, 0x80 copies
  // two bytes.
  const uint8_t daten16[] = {2, 0, 0x02, 0x80, 5, 6, 3, 0x80, 1, 2, 3, 1, 0};
  std::vector<uint8_t> z16(4 * 2, 0);
  Zeilen_RLE16_Byte(daten16, z16.data(), 4, 2, 0);
  EXPECT_EQ(z16, (std::vector<uint8_t>{0, 0, 5, 6, 1, 2, 3, 0}));

  const uint16_t pal[4] = {0, 0x1111, 0x2222, 0x3333};
  const uint8_t datenpal[] = {1, 0, 0x02, 0x80, 3, 1};
  uint16_t zp[3] = {};
  // The run's bytes are palette indices, so 3 and 1 become 0x3333 and 0x1111.
  Zeilen_RLE16_Pal(datenpal, zp, 3, 1, 0, pal);
  EXPECT_EQ(std::vector<uint16_t>(zp, zp + 3), (std::vector<uint16_t>{0, 0x3333, 0x1111}));
}

TEST(Zeilen, ByteOrderStoresAndExchanges) {
  uint8_t b[4];
  Wert_16_Umgedreht(0x1234, b);
  EXPECT_EQ(b[0], 0x12);
  EXPECT_EQ(b[1], 0x34);
  Wert_32_Umgedreht(0x12345678, b);
  EXPECT_EQ((std::vector<uint8_t>(b, b + 4)), (std::vector<uint8_t>{0x12, 0x34, 0x56, 0x78}));
  uint32_t x = 1, y = 2;
  Speicher_Long_Tauschen(&x, &y);
  EXPECT_EQ(x, 2u);
  EXPECT_EQ(y, 1u);
}

}  // namespace
