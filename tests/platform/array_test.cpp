/*
 * Checks the array helpers: sorting keys together with a companion array, shuffling, filling,
 * swapping and comparing memory. Sorted results are held against std::sort. Shuffles are either
 * replayed from a fixed random seed, which pins the order of the draws, or only checked for having
 * kept all their elements.
 */
#include "platform/array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/zufall.h"

namespace {

TEST(Quicksort, SortsKeysAndCarriesTheCompanionAlong) {
  struct Fall {
    const char* name;
    std::vector<int32_t> schluessel;
    int absteigend;
  };
  const Fall faelle[] = {
      {"empty", {}, 0},
      {"one", {5}, 1},
      {"ascending", {5, -3, 9, 0, 9, -3, 7, 1}, 0},
      {"descending", {5, -3, 9, 0, 9, -3, 7, 1}, 1},
      {"already sorted", {1, 2, 3, 4, 5, 6}, 0},
      {"all equal", {4, 4, 4, 4, 4}, 1},
      {"two reversed", {2, 1}, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<int32_t> keys = f.schluessel;
    // Each companion entry remembers its key, so a pair torn apart shows.
    std::vector<int32_t> begleiter;
    // With equal keys the companions are equal too, so the test demands no particular order among
    // duplicates.
    for (int32_t k : keys) begleiter.push_back(k * 100);
    Quicksort_Int(begleiter.data(), keys.data(), int32_t(keys.size()), f.absteigend);
    std::vector<int32_t> erwartet = f.schluessel;
    if (f.absteigend)
      std::sort(erwartet.begin(), erwartet.end(), std::greater<>());
    else
      std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(keys, erwartet);
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(begleiter[i], keys[i] * 100);
  }
}

TEST(Quicksort, UnsignedKeysPutTheHighBitLast) {
  // Compared as signed numbers, 0x80000000 and 0xFFFFFFFF would be negative and come before 0. The
  // companion starts as the index of each key, so it ends as the list of old places: 0 came from
  // place 3.
  std::vector<uint32_t> keys = {0xFFFFFFFFu, 1, 0x80000000u, 0};
  std::vector<int32_t> begleiter = {0, 1, 2, 3};
  Quicksort_UInt(begleiter.data(), keys.data(), 4, 0);
  EXPECT_EQ(keys, (std::vector<uint32_t>{0, 1, 0x80000000u, 0xFFFFFFFFu}));
  EXPECT_EQ(begleiter, (std::vector<int32_t>{3, 1, 2, 0}));
}

TEST(Mischen, ShufflesInTheOrderOfItsDraws) {
  // Place i swaps with the draw Zufall(0, n - 1), for i = 0, 1, 2 in turn.
  Zufall(0, 0);
  // The seed is set again before both shuffles below, so they consume the same three draws as this
  // replay. An extra draw or another range inside the shuffle would change the result.
  Zufall_Set_Seed(123456);
  int32_t ziele[3];
  for (int32_t& z : ziele) z = Zufall(0, 2);
  std::vector<int32_t> erwartet = {10, 20, 30};
  for (int i = 0; i < 3; ++i) std::swap(erwartet[i], erwartet[ziele[i]]);
  Zufall_Set_Seed(123456);
  int32_t feld[3] = {10, 20, 30};
  Array_Mischen(feld, 3);
  EXPECT_EQ(std::vector<int32_t>(feld, feld + 3), erwartet);

  Zufall_Set_Seed(123456);
  uint8_t bytes[3] = {10, 20, 30};
  Array_Mischen_Byte(bytes, 3);
  EXPECT_EQ(std::vector<int32_t>(bytes, bytes + 3), erwartet);

  std::vector<uint16_t> woerter(50);
  for (int i = 0; i < 50; ++i) woerter[i] = uint16_t(i);
  // No seed is set for this shuffle, so only the contents are checked: sorted again, the numbers 0
  // to 49 must each be there once.
  Array_Mischen_Word(woerter.data(), 50);
  std::vector<uint16_t> sortiert = woerter;
  std::sort(sortiert.begin(), sortiert.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(sortiert[i], i);
}

TEST(Mischen, PairsMoveTogetherAndAnOddLastWordStays) {
  std::vector<int32_t> feld;
  for (int i = 0; i < 10; ++i) feld.insert(feld.end(), {i, 100 + i});
  // This makes 21 words, ten pairs and one word without a partner, which the shuffle must leave at
  // the end.
  feld.push_back(-1);
  Array_Mischen_Paare(feld.data(), int32_t(feld.size()));
  EXPECT_EQ(feld.back(), -1);
  std::vector<int32_t> erste;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(feld[2 * i + 1], feld[2 * i] + 100);
    erste.push_back(feld[2 * i]);
  }
  std::sort(erste.begin(), erste.end());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(erste[i], i);
}

TEST(ArrayHilfen, FillSwapAndCompare) {
  int32_t f32[4] = {1, 2, 3, 4};
  // The count is one less than the array holds, so the untouched last element shows that the fill
  // stops in time.
  Array_Fuellen_32(f32, 7, 3);
  EXPECT_EQ(std::vector<int32_t>(f32, f32 + 4), (std::vector<int32_t>{7, 7, 7, 4}));
  int16_t f16[3] = {1, 2, 3};
  Array_Fuellen_16(f16, -2, 2);
  EXPECT_EQ(std::vector<int16_t>(f16, f16 + 3), (std::vector<int16_t>{-2, -2, 3}));

  char a[] = "abcdef", b[] = "abXdef";
  // The count ends at the first difference: only "ab" matches, although "def" agrees again behind
  // it. Without a difference the full length comes back.
  EXPECT_EQ(Speicher_Gleich_Anzahl(a, b, 6), 2u);
  EXPECT_EQ(Speicher_Gleich_Anzahl(a, a, 4), 4u);
  Speicher_Tauschen(a, b, 3);
  EXPECT_STREQ(a, "abXdef");
  EXPECT_STREQ(b, "abcdef");
  float x = 1.5f, y = -2.0f;
  Tausche_Float(&x, &y);
  EXPECT_EQ(x, -2.0f);
  EXPECT_EQ(y, 1.5f);
}

}  // namespace
