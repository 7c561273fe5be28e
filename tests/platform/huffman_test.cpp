#include "platform/huffman.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packer_hilfe.h"
#include "platform/packer_encoder.h"

namespace {

using packer_test::ausgabe_von;
using packer_test::entpacken;

class Huffman : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Huffman_Init(HUFFMAN_PACKEN), 1); }
  void TearDown() override { Huffman_Exit(); }
};

TEST_F(Huffman, OneRepeatedByteGivesTwoOneBitCodes) {
  const auto daten = packer_test::bytes("xxxx");
  // Header: run 'x'..'x' with count 4, then 0. Tree: node 256 (count 1) is the
  // smaller child (bit 0), 'x' the larger (bit 1): 1111 then 0.
  EXPECT_EQ(Packer_Kodieren(CMP_HUFFMAN, daten.data(), daten.size()), (std::vector<uint8_t>{'x', 'x', 4, 0, 0xF0}));
}

TEST_F(Huffman, HandMadeStreamUnpacksThroughTheBuiltTree) {
  // Counts a = 2, b = 1 and the end node 1: b and the end merge first (b is the
  // lower number on the tie), then a with that node: a = 0, b = 10, end = 11.
  // "abba" + end = 0 10 10 0 11 = 0101 0011.
  const auto aus = entpacken(CMP_HUFFMAN, {'a', 'b', 2, 1, 0, 0x53}, 4);
  EXPECT_EQ(aus.ergebnis, 4);
  EXPECT_EQ(std::string(aus.daten.begin(), aus.daten.end()), "abba");
}

TEST_F(Huffman, HeaderRunsJoinAcrossAtMostThreeZeroCounts) {
  // 'a' and 'e' (three values between) share a run; 'j' (four between) starts its own.
  const auto daten = packer_test::bytes("aej");
  const auto stream = Packer_Kodieren(CMP_HUFFMAN, daten.data(), daten.size());
  const std::vector<uint8_t> kopf = {'a', 'e', 1, 0, 0, 0, 1, 'j', 'j', 1, 0};
  ASSERT_GT(stream.size(), kopf.size());
  EXPECT_TRUE(std::equal(kopf.begin(), kopf.end(), stream.begin()));
  EXPECT_EQ(entpacken(CMP_HUFFMAN, stream, 3).daten, daten);
}

TEST_F(Huffman, LargeCountsAreScaledToABytesRange) {
  std::vector<uint8_t> daten(600, 'p');
  daten.push_back('q');
  const auto stream = Packer_Kodieren(CMP_HUFFMAN, daten.data(), daten.size());
  // Divisor 600 / 255 + 1 = 3: 'p' counts 200, the single 'q' keeps 1.
  EXPECT_EQ(std::vector<uint8_t>(stream.begin(), stream.begin() + 5), (std::vector<uint8_t>{'p', 'q', 200, 1, 0}));
}

TEST_F(Huffman, DamagedStreamsAreRefused) {
  std::string text;
  text = ausgabe_von([] { EXPECT_EQ(entpacken(CMP_HUFFMAN, {'a', 'c', 1, 1}, 10).ergebnis, -1); });
  EXPECT_EQ(text, "Fehler beim Lesen eines Bytez\x84hlers\n");
  // Codes that run out before the end code.
  EXPECT_EQ(entpacken(CMP_HUFFMAN, {'a', 'b', 2, 1, 0}, 10).ergebnis, -1);
  text = ausgabe_von([] { EXPECT_EQ(entpacken(CMP_HUFFMAN, {'a', 'b', 2, 1, 0, 0x53}, 3).ergebnis, -1); });
  EXPECT_NE(text.find("Fehler bei Ausgabe\n"), std::string::npos);
}

TEST(HuffmanTabellen, WithoutPreparationMethodThreeSaysSoAndWritesNothing) {
  uint8_t daten[3] = {1, 2, 3};
  uint8_t block[8] = {};
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, daten, 3);
  DataStream* aus = OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, block, 8);
  EXPECT_EQ(ausgabe_von([&] { EXPECT_EQ(CMP_Pack(ein, aus, CMP_HUFFMAN), -1); }), "Speicher nicht initialisiert\n");
  EXPECT_EQ(ausgabe_von([&] { EXPECT_EQ(CMP_Unpack(ein, aus, CMP_HUFFMAN), -1); }), "Speicher nicht initialisiert\n");
  EXPECT_EQ(aus->position, 0u);
  CloseOutPutData(aus, 1);
  CloseInPutData(ein, 1);

  // Unpacking needs only the node table; preparing twice is refused.
  ASSERT_EQ(Huffman_Init(HUFFMAN_ENTPACKEN), 1);
  EXPECT_EQ(Huffman_Bereit(HUFFMAN_ENTPACKEN), 1);
  EXPECT_EQ(Huffman_Bereit(HUFFMAN_PACKEN), 0);
  EXPECT_EQ(ausgabe_von([] { EXPECT_EQ(Huffman_Init(HUFFMAN_PACKEN), 0); }), "Speicher nicht deinitialisiert\n");
  EXPECT_EQ(Huffman_Init(7), 1);
  Huffman_Exit();
  EXPECT_EQ(Huffman_Bereit(HUFFMAN_ENTPACKEN), 0);
}

}  // namespace
