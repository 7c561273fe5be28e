/*
 * Tests packing a block of bytes behind a four-byte length and unpacking it again, including
 * damaged input and missing memory. Datei_Packer_Init must succeed before anything can be packed
 * or unpacked, which the fixture sees to. The last test does without the fixture because it needs
 * that very step to fail. Returned blocks belong to the caller and are released with
 * Speicher_Befreien.
 */
#include "platform/datei_packer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "packer_hilfe.h"
#include "platform/lzw.h"
#include "platform/speicher.h"

namespace {

class DateiPacker : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Datei_Packer_Init(), 1); }
  void TearDown() override { Datei_Packer_Exit(); }

  // Packs, unpacks and checks that the same bytes come back.
  static void rundlauf(const std::vector<uint8_t>& daten) {
    // Both sizes start at 99 so that a call which fails to set them is noticed, above all for
    // empty input, where the unpacked size must become 0.
    uint32_t groesse = 99;
    // The data() of an empty vector may be null, and a null source is refused, so empty input is
    // passed as a valid pointer with length 0.
    uint8_t* block = Datei_Packen(daten.empty() ? reinterpret_cast<const uint8_t*>("") : daten.data(),
                                  static_cast<uint32_t>(daten.size()), &groesse);
    ASSERT_NE(block, nullptr);
    ASSERT_GE(groesse, 4u);
    uint32_t n = 99;
    uint8_t* zurueck = Datei_Entpacken(block, groesse, &n);
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(n, daten.size());
    EXPECT_TRUE(std::equal(daten.begin(), daten.end(), zurueck));
    Speicher_Befreien(zurueck);
    Speicher_Befreien(block);
  }

  static std::vector<uint8_t> packen(const std::vector<uint8_t>& daten) {
    uint32_t groesse = 0;
    uint8_t* block = Datei_Packen(daten.data(), static_cast<uint32_t>(daten.size()), &groesse);
    std::vector<uint8_t> aus(block, block + groesse);
    Speicher_Befreien(block);
    return aus;
  }
};

TEST_F(DateiPacker, ThousandEqualBytesPackSmallBehindTheirLength) {
  const std::vector<uint8_t> daten(1000, 0x33);
  const auto block = packen(daten);
  ASSERT_GE(block.size(), 4u);
  EXPECT_LT(block.size(), 100u);
  // The length stands in front with its low byte first: 1000 is 0x03E8, stored as E8 03 00 00.
  EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 4), (std::vector<uint8_t>{0xE8, 0x03, 0x00, 0x00}));
  rundlauf(daten);
}

TEST_F(DateiPacker, EveryBlockUnpacksToWhatWasPacked) {
  // 0 and 1 bytes need more room than twice their length.
  rundlauf({});
  rundlauf({0x7F});
  rundlauf({1, 2});
  rundlauf(packer_test::zufall(3000, 31));
  rundlauf(packer_test::bildartig(50000));
}

TEST_F(DateiPacker, NullArgumentsGiveNullAndZeroSize) {
  uint32_t groesse = 5;
  EXPECT_EQ(Datei_Packen(nullptr, 3, &groesse), nullptr);
  EXPECT_EQ(groesse, 0u);
  EXPECT_EQ(Datei_Packen("abc", 3, nullptr), nullptr);
  groesse = 5;
  EXPECT_EQ(Datei_Entpacken(nullptr, 10, &groesse), nullptr);
  EXPECT_EQ(groesse, 0u);
}

TEST_F(DateiPacker, DamagedBlocksAreRefused) {
  // Eight bytes are packed, so the true length is 8. The cases with 9 and 7 change only this field
  // and leave the stream whole, which shows that the length is checked against what the stream
  // yields in both directions.
  const auto gut = packen(packer_test::bytes("abababab"));
  auto laenge_setzen = [&](uint32_t n) {
    auto b = gut;
    for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(n >> (8 * i));
    return b;
  };
  auto abgeschnitten = gut;
  abgeschnitten.resize(gut.size() - 2);
  struct Fall {
    const char* name;
    std::vector<uint8_t> block;
  } faelle[] = {
      {"kuerzer als die Laenge", {0x08, 0x00, 0x00}},
      {"nur die Laenge", {0x08, 0x00, 0x00, 0x00}},
      // Far more than the stream could ever hold: refused before any allocation.
      {"riesige Laenge", laenge_setzen(0xFFFFFFF0u)},
      {"Laenge zu gross", laenge_setzen(9)},
      {"Laenge zu klein", laenge_setzen(7)},
      {"Strom abgeschnitten", abgeschnitten},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    uint32_t n = 77;
    EXPECT_EQ(Datei_Entpacken(f.block.data(), static_cast<uint32_t>(f.block.size()), &n), nullptr);
    EXPECT_EQ(n, 0u);
  }
}

int anforderungen_bis_fehler = 0;
void* scheitert_spaeter(std::size_t groesse) {
  // The counter is tested before it is lowered: with 40, forty requests succeed and the 41st gets
  // null. It then stays below zero, so later requests fail too.
  if (anforderungen_bis_fehler-- <= 0) return nullptr;
  return std::calloc(groesse, 1);
}

TEST(DateiPackerOhneSpeicher, FailedDictionaryLeavesThePackerUnready) {
  anforderungen_bis_fehler = 40;  // some blocks succeed, then one fails
  LZW_Anforderung_Setzen(&scheitert_spaeter);
  EXPECT_EQ(packer_test::ausgabe_von([] { EXPECT_EQ(Datei_Packer_Init(), 0); }), "Zuwenig Speicher\n");
  // Takes the failing allocator out again, since otherwise the second Datei_Packer_Init below
  // would run into it as well.
  LZW_Anforderung_Setzen(nullptr);
  EXPECT_EQ(LZW_Woerterbuch_Bereit(), 0);
  uint32_t groesse = 1;
  EXPECT_EQ(Datei_Packen("abc", 3, &groesse), nullptr);
  // The block starts with a well-formed length of 1, but without a dictionary it is refused all
  // the same.
  const uint8_t block[] = {1, 0, 0, 0, 0x20, 0x80, 0x00};
  EXPECT_EQ(Datei_Entpacken(block, sizeof block, &groesse), nullptr);
  // Once memory is there again the packer gets ready.
  EXPECT_EQ(Datei_Packer_Init(), 1);
  uint8_t* gepackt = Datei_Packen("abc", 3, &groesse);
  EXPECT_NE(gepackt, nullptr);
  Speicher_Befreien(gepackt);
  // Without the fixture's TearDown the test has to release the dictionary itself, and the packer
  // then reports unready again.
  EXPECT_EQ(Datei_Packer_Exit(), 1);
  EXPECT_EQ(LZW_Woerterbuch_Bereit(), 0);
}

}  // namespace
