/*
 * Checks the LZSS unpacker against streams set down bit by bit, without using the packer. literal,
 * treffer and kEnde supply (value, bit count) pairs, which bits joins into bytes and entpacken
 * runs through CMP_Unpack. The window test writes its longer stream with PutBit and PutBits
 * instead.
 */
#include "platform/lzss.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packer_hilfe.h"

namespace {

using packer_test::bits;
using packer_test::entpacken;

// Flag bit 0 and the 12-bit position 0, with no length after it. So position 0 cannot start a
// match, though a match may run across it.
constexpr std::pair<uint32_t, int> kEnde{0, 13};
std::pair<uint32_t, int> literal(char c) { return {0x100u | static_cast<uint8_t>(c), 9}; }
// laenge must lie in 2 to 17 to fit the 4 bits. treffer(1, 5) gives (1 << 4) | 3 = 19; position 1
// is where the first byte of a stream lands.
std::pair<uint32_t, int> treffer(uint32_t position, uint32_t laenge) {
  return {(position << 4) | (laenge - 2), 17};  // bit 0, 12 bits position, 4 bits length − 2
}

TEST(Lzss, HandMadeStreamsUnpackByTheRules) {
  // clang-format off
  struct Fall {
    const char* name;
    std::vector<uint8_t> stream;
    std::string erwartet;
  } faelle[] = {
      {"nur Ende", bits({kEnde}), ""},
      {"Lauf", bits({literal('a'), treffer(1, 5), kEnde}), "aaaaaa"},
      // A match just behind the bytes it produces repeats them.
      {"ueberlappend", bits({literal('a'), literal('b'), treffer(1, 6), kEnde}), "abababab"},
      {"aus der Mitte", bits({literal('x'), literal('y'), literal('z'), treffer(2, 2), literal('!'), kEnde}),
       "xyzyz!"},
      {"laengster Treffer", bits({literal('q'), treffer(1, 17), kEnde}), std::string(18, 'q')},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto aus = entpacken(CMP_LZSS, f.stream, f.erwartet.size());
    EXPECT_EQ(aus.ergebnis, static_cast<int32_t>(f.erwartet.size()));
    EXPECT_EQ(std::string(aus.daten.begin(), aus.daten.end()), f.erwartet);
  }
}

TEST(Lzss, WindowWrapsAfter4096Bytes) {
  // 4,095 literals fill positions 1..4095, the next lands on position 0 and the
  // one after on 1 again; a match from position 4095 runs across 0.
  std::vector<uint8_t> erwartet;
  std::vector<uint8_t> stream;
  {
    // The stream takes 4097 * 9 + 17 + 13 = 36903 bits, or 4613 bytes, so 8000 is enough.
    std::vector<uint8_t> block(8000);
    DataStream* aus = OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, block.data(), 8000);
    for (int i = 0; i < 4097; ++i) {
      PutBit(aus, 1);
      PutBits(aus, static_cast<uint32_t>(i * 7), 8);
      erwartet.push_back(static_cast<uint8_t>(i * 7));
    }
    PutBit(aus, 0);
    PutBits(aus, 4095, 12);
    PutBits(aus, 3 - 2, 4);
    // Positions 4095, 0 and 1 hold bytes 4094, 4095 and 4096.
    erwartet.push_back(erwartet[4094]);
    erwartet.push_back(erwartet[4095]);
    erwartet.push_back(erwartet[4096]);
    PutBit(aus, 0);
    PutBits(aus, 0, 12);
    // The last byte is only partly filled, so the flush must come before position is read.
    FlushOutPutData(aus);
    stream.assign(block.begin(), block.begin() + aus->position);
    CloseOutPutData(aus, 1);
  }
  const auto aus = entpacken(CMP_LZSS, stream, erwartet.size());
  EXPECT_EQ(aus.ergebnis, static_cast<int32_t>(erwartet.size()));
  EXPECT_TRUE(aus.daten == erwartet);
}

TEST(Lzss, DamagedStreamsAreRefused) {
  // The cut match stops after its position: 9 + 13 = 22 bits, and 2 padding bits cannot make up
  // the 4-bit length. The last two rows are complete streams with too little room, such as 1 + 5 =
  // 6 bytes into 4.
  packer_test::alle_verweigert(
      CMP_LZSS, {
                    // Only positions 1 and 2 are filled: position 3 holds nothing of this stream.
                    {"Treffer vor die Daten", bits({literal('a'), literal('b'), treffer(3, 2), kEnde}), 100},
                    {"Treffer ohne Daten", bits({treffer(1, 2), kEnde}), 100},
                    {"ohne Ende", bits({literal('a'), literal('b')}), 100},
                    {"mitten im Treffer abgeschnitten", bits({literal('a'), {0, 1}, {1, 12}}), 100},
                    {"Literal zu viel", bits({literal('a'), literal('b'), kEnde}), 1},
                    {"Treffer zu lang", bits({literal('a'), treffer(1, 5), kEnde}), 4},
                });
}

}  // namespace
