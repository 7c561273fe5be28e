#include "platform/lzw.h"

#include <gtest/gtest.h>

#include <vector>

#include "packer_hilfe.h"
#include "platform/datei_packer.h"
#include "platform/packer_encoder.h"

namespace {

using packer_test::bits;
using packer_test::entpacken;

class Lzw : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Datei_Packer_Init(), 1); }
  void TearDown() override { Datei_Packer_Exit(); }
};

// Reads the codes of a stream as the unpacker sees them: 257 widens, 258 starts over at 9 bits.
std::vector<uint32_t> codes_lesen(std::vector<uint8_t> stream) {
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, stream.data(), static_cast<uint32_t>(stream.size()));
  std::vector<uint32_t> codes;
  int breite = 9;
  while (!ein->fehler) {
    const uint32_t code = GetBits(ein, breite);
    codes.push_back(code);
    if (code == LZW_ENDE) break;
    if (code == LZW_BREITER) ++breite;
    if (code == LZW_LEEREN) breite = 9;
  }
  CloseInPutData(ein, 1);
  return codes;
}

TEST_F(Lzw, AlternatingBytesPackIntoTheWorkedOutCodes) {
  const auto daten = packer_test::bytes("abababab");
  const auto stream = Packer_Kodieren(CMP_LZW, daten.data(), daten.size());
  EXPECT_EQ(stream.size(), 7u);  // six 9-bit codes, flushed
  EXPECT_EQ(codes_lesen(stream), (std::vector<uint32_t>{97, 98, 259, 261, 98, 256}));
  EXPECT_EQ(stream, bits({{97, 9}, {98, 9}, {259, 9}, {261, 9}, {98, 9}, {256, 9}}));
  // An empty input is the end code twice.
  EXPECT_EQ(Packer_Kodieren(CMP_LZW, nullptr, 0), bits({{256, 9}, {256, 9}}));
}

TEST_F(Lzw, CodesWidenAtEachThresholdAndTheDictionaryClearsAfter32767) {
  // Random bytes add a dictionary string with nearly every code.
  const auto daten = packer_test::zufall(120000, 4242);
  const auto codes = codes_lesen(Packer_Kodieren(CMP_LZW, daten.data(), daten.size()));
  std::vector<size_t> breiter, leeren;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == LZW_BREITER) breiter.push_back(i);
    if (codes[i] == LZW_LEEREN) leeren.push_back(i);
  }
  ASSERT_GE(leeren.size(), 1u);
  // Every data code defines the next string, from 259 on: 257 follows the code
  // that defined 511, 1023, ... 16383, and 258 the one that defined 32767.
  std::vector<size_t> erwartet;
  size_t davor = 0;  // data codes before the next control code
  for (uint32_t grenze : {511u, 1023u, 2047u, 4095u, 8191u, 16383u}) {
    erwartet.push_back((grenze - 258) + davor);
    ++davor;
  }
  ASSERT_GE(breiter.size(), 6u);
  EXPECT_EQ(std::vector<size_t>(breiter.begin(), breiter.begin() + 6), erwartet);
  EXPECT_EQ(leeren[0], (32767u - 258) + 6);
  // After the clear the codes are 9 bits wide again and the stream starts with a byte.
  EXPECT_LT(codes[leeren[0] + 1], 256u);
  const auto aus = entpacken(CMP_LZW, Packer_Kodieren(CMP_LZW, daten.data(), daten.size()), daten.size());
  EXPECT_EQ(aus.ergebnis, static_cast<int32_t>(daten.size()));
  EXPECT_TRUE(aus.daten == daten);
}

TEST_F(Lzw, HandMadeStreamsUnpackByTheRules) {
  struct Fall {
    const char* name;
    std::vector<uint8_t> stream;
    const char* erwartet;
  } faelle[] = {
      {"nur Ende", bits({{256, 9}}), ""},
      // 259 is used before its definition: the previous string plus its own first byte.
      {"Code vor Definition", bits({{97, 9}, {259, 9}, {256, 9}}), "aaa"},
      {"Wort aus dem Woerterbuch", bits({{120, 9}, {121, 9}, {259, 9}, {256, 9}}), "xyxy"},
      {"breitere Codes", bits({{65, 9}, {257, 9}, {66, 10}, {259, 10}, {256, 10}}), "ABAB"},
      {"neu nach Leeren", bits({{65, 9}, {66, 9}, {258, 9}, {67, 9}, {259, 9}, {256, 9}}), "ABCCC"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string text = f.erwartet;
    const auto aus = entpacken(CMP_LZW, f.stream, text.size());
    EXPECT_EQ(aus.ergebnis, static_cast<int32_t>(text.size()));
    EXPECT_EQ(std::string(aus.daten.begin(), aus.daten.end()), text);
  }
}

TEST_F(Lzw, DamagedStreamsAreRefused) {
  packer_test::alle_verweigert(
      CMP_LZW, {
                   {"Code ueber dem naechsten", bits({{97, 9}, {261, 9}, {256, 9}}), 100},
                   {"erster Code kein Byte", bits({{300, 9}, {256, 9}}), 100},
                   {"erster Code Steuercode", bits({{257, 9}, {256, 9}}), 100},
                   {"ohne Ende", bits({{97, 9}, {98, 9}}), 100},
                   {"zu breit",
                    bits({{65, 9}, {257, 9}, {257, 10}, {257, 11}, {257, 12}, {257, 13}, {257, 14}, {257, 15}}), 100},
                   {"zu lang fuer den Block", bits({{97, 9}, {98, 9}, {259, 9}, {256, 9}}), 3},
               });
}

TEST(LzwOhneWoerterbuch, PackingAndUnpackingRefuse) {
  ASSERT_EQ(LZW_Woerterbuch_Bereit(), 0);
  EXPECT_EQ(entpacken(CMP_LZW, bits({{65, 9}, {256, 9}}), 4).ergebnis, -1);
  uint8_t daten[2] = {1, 2};
  uint8_t block[16];
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, daten, 2);
  DataStream* aus = OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, block, 16);
  EXPECT_EQ(CMP_Pack(ein, aus, CMP_LZW), -1);
  EXPECT_EQ(aus->position, 0u);
  CloseOutPutData(aus, 1);
  CloseInPutData(ein, 1);
}

}  // namespace
