/*
 * Packs varied inputs with each of the four methods and unpacks them again, expecting the same
 * bytes back. The parameterised fixture prepares the packer and Huffman state, Packer_Kodieren
 * produces the stream and entpacken reads it through CMP_Unpack. Separate tests cover compression
 * ratio, an unknown method, an output block that is too small, and packing from file to file.
 */
#include "platform/packer_encoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "packer_hilfe.h"
#include "platform/datei_packer.h"
#include "platform/huffman.h"
#include "support/umgebung.h"

namespace {

using packer_test::entpacken;

struct Eingabe {
  const char* name;
  std::vector<uint8_t> daten;
};

std::vector<Eingabe> eingaben() {
  // The sizes reach the methods' limits. 90000 random bytes define a new LZW string with nearly
  // every code, so the dictionary passes 32767 and is cleared, and they wrap the 4096-byte LZSS
  // window many times. The empty and one-byte inputs cover streams with little or nothing before
  // their end.
  std::vector<Eingabe> e = {
      {"leer", {}},
      {"ein Byte", {0x42}},
      {"zwei Bytes", {0, 0}},
      {"abwechselnd", packer_test::bytes("abababab")},
      {"Lauf 1000", std::vector<uint8_t>(1000, 0x11)},
      {"langer Lauf", std::vector<uint8_t>(200000, 0)},
      {"Zufall", packer_test::zufall(5000, 12345)},
      {"Zufall gross", packer_test::zufall(90000, 777)},
      {"bildartig", packer_test::bildartig(70000)},
      {"Text", packer_test::bytes("Der Ball ist rund, und ein Spiel dauert neunzig Minuten. "
                                  "Der Ball ist rund, und ein Spiel dauert neunzig Minuten.")},
  };
  // Each byte value once, then the whole again: every literal and a long match.
  std::vector<uint8_t> alle;
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 256; ++i) alle.push_back(static_cast<uint8_t>(i));
  e.push_back({"alle Werte", alle});
  return e;
}

class PackerRundlauf : public ::testing::TestWithParam<int32_t> {
 protected:
  // Both set-ups run for every method, whichever one the parameter names. If an ASSERT fails here,
  // GoogleTest skips the test body but still calls TearDown.
  void SetUp() override {
    ASSERT_EQ(Datei_Packer_Init(), 1);
    ASSERT_EQ(Huffman_Init(HUFFMAN_PACKEN), 1);
  }
  void TearDown() override {
    Huffman_Exit();
    Datei_Packer_Exit();
  }
};

TEST_P(PackerRundlauf, EveryInputComesBackThroughTheGamesDecoder) {
  const int32_t methode = GetParam();
  for (const Eingabe& e : eingaben()) {
    SCOPED_TRACE(e.name);
    const std::vector<uint8_t> gepackt = Packer_Kodieren(methode, e.daten.data(), e.daten.size());
    // Even the empty input must give some bytes, since an empty vector is the answer for an
    // unknown method.
    ASSERT_FALSE(gepackt.empty());
    // The output block has exactly the original size, so the decoder has no spare room.
    const auto aus = entpacken(methode, gepackt, e.daten.size());
    EXPECT_EQ(aus.ergebnis, static_cast<int32_t>(e.daten.size()));
    EXPECT_TRUE(aus.daten == e.daten);
    // A stream never fits an output one byte too short.
    if (!e.daten.empty()) {
      // Empty input is left out because size() - 1 would wrap round to the largest size_t.
      EXPECT_EQ(entpacken(methode, gepackt, e.daten.size() - 1).ergebnis, -1);
    }
  }
}

TEST_P(PackerRundlauf, RepeatedDataPacksSmall) {
  const std::vector<uint8_t> lauf(10000, 0x5A);
  const std::vector<uint8_t> bild = packer_test::bildartig(20000);
  const size_t lauf_gepackt = Packer_Kodieren(GetParam(), lauf.data(), lauf.size()).size();
  const size_t bild_gepackt = Packer_Kodieren(GetParam(), bild.data(), bild.size()).size();
  // An empty result would pass the upper limit below, so it is ruled out first.
  EXPECT_GT(lauf_gepackt, 0u);
  // The limit is 10000 / 5 = 2000 bytes. LZSS, for example, needs one literal and 589 matches of
  // at most 17 bytes, about 1255 bytes in all.
  EXPECT_LT(lauf_gepackt, lauf.size() / 5);
  EXPECT_GT(bild_gepackt, 0u);
  EXPECT_LT(bild_gepackt, bild.size());
}

INSTANTIATE_TEST_SUITE_P(Methoden, PackerRundlauf,
                         ::testing::Values(CMP_LZW, CMP_LZSS, CMP_HUFFMAN, CMP_LZ_RUECKWAERTS),
                         [](const auto& info) -> std::string {
                           // GoogleTest needs a different name for each parameter. A further
                           // method needs its own case, or it would share the default name with
                           // CMP_LZ_RUECKWAERTS.
                           switch (info.param) {
                             case CMP_LZW: return "Lzw";
                             case CMP_LZSS: return "Lzss";
                             case CMP_HUFFMAN: return "Huffman";
                             default: return "LzRueckwaerts";
                           }
                         });

TEST(PackerKodieren, UnknownMethodGivesNothing) {
  const uint8_t daten[3] = {1, 2, 3};
  EXPECT_TRUE(Packer_Kodieren(0, daten, 3).empty());
  EXPECT_TRUE(Packer_Kodieren(5, daten, 3).empty());
}

TEST(PackerKodieren, BackwardsPackerRefusesATooSmallBlock) {
  std::vector<uint8_t> daten = packer_test::zufall(100, 5);
  std::vector<uint8_t> block(50);
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, daten.data(), 100);
  DataStream* aus = OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, block.data(), 50);
  // Starts at 0 so that the -1 checked below can only come from CMP_Pack, which runs inside the
  // lambda while stdout is captured.
  int32_t ergebnis = 0;
  EXPECT_EQ(packer_test::ausgabe_von([&] { ergebnis = CMP_Pack(ein, aus, CMP_LZ_RUECKWAERTS); }),
            "ACHTUNG!! PACKFEHLER 1\n");
  EXPECT_EQ(ergebnis, -1);
  // A refused pack leaves the output position at the start.
  EXPECT_EQ(aus->position, 0u);
  CloseOutPutData(aus, 1);
  CloseInPutData(ein, 1);
}

TEST(PackerDateien, FileStreamsCarryTheBitMethods) {
  ASSERT_EQ(Datei_Packer_Init(), 1);
  const std::string ordner = testhilfe::temp_ordner("packer_dateien");
  const std::vector<uint8_t> daten = packer_test::bildartig(20000);
  for (int32_t methode : {CMP_LZW, CMP_LZSS}) {
    SCOPED_TRACE(methode);
    const std::string quelle = ordner + "/quelle.bin", ziel = ordner + "/ziel.bin";
    // Written afresh for each method, because the unpacking step at the end of the loop overwrites
    // quelle.
    std::FILE* f = std::fopen(quelle.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(daten.data(), 1, daten.size(), f);
    std::fclose(f);
    DataStream* ein = OpenInPutData(CMP_IO_MODE_FILE, quelle.c_str(), nullptr, 0);
    DataStream* aus = OpenOutPutData(CMP_IO_MODE_FILE, ziel.c_str(), nullptr, 0);
    ASSERT_TRUE(ein && aus);
    // CMP_Pack returns 0 on success, whereas CMP_Unpack returns the number of bytes written.
    EXPECT_EQ(CMP_Pack(ein, aus, methode), 0);
    // Both streams are closed before ziel is read back and reopened as input.
    CloseOutPutData(aus, 0);
    CloseInPutData(ein, 0);
    const std::string gepackt = testhilfe::datei_lesen(ziel);
    // The file must hold the same bytes that packing in memory gives.
    EXPECT_TRUE(Packer_Kodieren(methode, daten.data(), daten.size()) ==
                std::vector<uint8_t>(gepackt.begin(), gepackt.end()));

    ein = OpenInPutData(CMP_IO_MODE_FILE, ziel.c_str(), nullptr, 0);
    // The unpacked data goes over the source file, so the final comparison uses daten in memory.
    aus = OpenOutPutData(CMP_IO_MODE_FILE, quelle.c_str(), nullptr, 0);
    EXPECT_EQ(CMP_Unpack(ein, aus, methode), static_cast<int32_t>(daten.size()));
    CloseOutPutData(aus, 0);
    CloseInPutData(ein, 0);
    EXPECT_EQ(testhilfe::datei_lesen(quelle), std::string(daten.begin(), daten.end()));
  }
  Datei_Packer_Exit();
}

}  // namespace
