#include "platform/lz_rueckwaerts.h"

#include <gtest/gtest.h>

#include <vector>

#include "packer_hilfe.h"

namespace {

using packer_test::entpacken;

// The packed data: T, then the body given from its first (lowest) byte up.
std::vector<uint8_t> gepackt(uint32_t tail, std::vector<uint8_t> body) {
  // Built in place: gcc 12 warned of a copy out of bounds (a false alarm) for
  // an insert behind a vector made from a brace list.
  body.insert(body.begin(), {static_cast<uint8_t>(tail), static_cast<uint8_t>(tail >> 8),
                             static_cast<uint8_t>(tail >> 16), static_cast<uint8_t>(tail >> 24)});
  return body;
}

std::vector<uint8_t> folge(size_t laenge, uint8_t start) {
  std::vector<uint8_t> aus(laenge);
  for (size_t i = 0; i < laenge; ++i) aus[i] = static_cast<uint8_t>(start + i);
  return aus;
}

std::vector<uint8_t> plus(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LzRueckwaerts, WholeOutputStoredPlainlyBehindAPadByte) {
  const auto aus = entpacken(CMP_LZ_RUECKWAERTS, gepackt(3, {0x99, 'x', 'y', 'z'}), 3);
  EXPECT_EQ(aus.ergebnis, 3);
  EXPECT_EQ(aus.daten, (std::vector<uint8_t>{'x', 'y', 'z'}));
}

TEST(LzRueckwaerts, ShortMatchCopiesFromOffsetPlusLengthAbove) {
  // c = 0x23, b = 0x01: offset 1 * 4 + 1 = 5, length 3 + 2 = 5. Ten plain bytes
  // fill out[5..14]; the match writes out[4 - i] = out[14 - i].
  const auto tail = folge(10, 100);
  const auto aus = entpacken(CMP_LZ_RUECKWAERTS, gepackt(10, plus({0x00, 0x01, 0x23}, tail)), 15);
  EXPECT_EQ(aus.ergebnis, 15);
  EXPECT_EQ(aus.daten, plus(std::vector<uint8_t>(tail.begin() + 5, tail.end()), tail));
}

TEST(LzRueckwaerts, LongMatchAddsTheTwoLengthBytes) {
  // d = 0x40, b = 0, e = 0x10, f = 1: offset 2, length 2 + 16 + 256 = 274.
  const auto tail = folge(276, 1);
  const auto aus = entpacken(CMP_LZ_RUECKWAERTS, gepackt(276, plus({0x00, 0x01, 0x10, 0x00, 0x40, 0xFF}, tail)), 550);
  ASSERT_EQ(aus.ergebnis, 550);
  for (size_t k = 0; k < 274; ++k) ASSERT_EQ(aus.daten[k], aus.daten[k + 276]) << k;
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), aus.daten.begin() + 274));
}

TEST(LzRueckwaerts, LiteralRunsOfOneAnd127Bytes) {
  // Read downwards: 0xFE moves 127 bytes, then 0x80 moves one; the pad ends it.
  const auto lauf = folge(127, 10);
  auto body = plus({0x00, 'x', 0x80}, lauf);
  body.push_back(0xFE);
  const auto aus = entpacken(CMP_LZ_RUECKWAERTS, gepackt(0, body), 128);
  EXPECT_EQ(aus.ergebnis, 128);
  EXPECT_EQ(aus.daten, plus({'x'}, lauf));
  // A run that ends on the body's first byte ends the data without a pad.
  const auto ohne = entpacken(CMP_LZ_RUECKWAERTS, gepackt(0, {'q', 0x80}), 1);
  EXPECT_EQ(ohne.ergebnis, 1);
  EXPECT_EQ(ohne.daten, (std::vector<uint8_t>{'q'}));
}

TEST(LzRueckwaerts, DamagedDataIsRefusedAndNeverWritesOutsideTheOutput) {
  packer_test::alle_verweigert(CMP_LZ_RUECKWAERTS,
                               {
                                   {"kuerzer als T", {0x01, 0x00, 0x00}, 4},
                                   {"T groesser als der Body", gepackt(5, {1, 2, 3}), 10},
                                   {"T groesser als die Ausgabe", gepackt(3, {0, 1, 2, 3}), 2},
                                   {"Literal unter den Ausgabeanfang", gepackt(0, {0, 1, 2, 0x81}), 1},
                                   {"Literal unter den Bodyanfang", gepackt(0, {1, 0x85}), 10},
                                   {"Treffer ueber das Ausgabeende", gepackt(2, {0, 0x05, 0x20, 7, 8}), 4},
                                   {"Treffer unter den Ausgabeanfang", gepackt(4, {0, 0x00, 0x03, 1, 2, 3, 4}), 6},
                                   {"Treffer ohne Steuerbyte danach", gepackt(4, {0x00, 0x02, 1, 2, 3, 4}), 6},
                                   {"langer Treffer abgeschnitten", gepackt(2, {0, 0, 0xFF, 1, 2}), 40},
                               });
}

}  // namespace
