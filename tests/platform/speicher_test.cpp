#include "platform/speicher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool leer(const void* block, std::size_t groesse) {
  const auto* b = static_cast<const unsigned char*>(block);
  return std::all_of(b, b + groesse, [](unsigned char c) { return c == 0; });
}

// A block given back comes out again emptied, for its own size only; a full
// store lets its oldest block go; a store of one keeps the latest.
TEST(SpeicherVorrat, KeptBlocksComeBackEmptyAndAFullStoreLetsTheOldestGo) {
  Speicher_Vorrat vorrat;
  void* a = Speicher_Vorrat_Nehmen(vorrat, 64);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(leer(a, 64));
  std::memset(a, 0x5A, 64);
  Speicher_Vorrat_Abgeben(vorrat, a, 64);
  void* anders = Speicher_Vorrat_Nehmen(vorrat, 32);
  EXPECT_NE(anders, a);
  EXPECT_EQ(Speicher_Vorrat_Nehmen(vorrat, 64), a);
  EXPECT_TRUE(leer(a, 64));
  Speicher_Befreien(anders);

  std::vector<void*> bloecke = {a};
  for (std::size_t i = 0; i < Speicher_Vorrat::kPlaetze; ++i) bloecke.push_back(Speicher_Vorrat_Nehmen(vorrat, 64));
  for (void* b : bloecke) Speicher_Vorrat_Abgeben(vorrat, b, 64);
  ASSERT_EQ(vorrat.anzahl, Speicher_Vorrat::kPlaetze);
  EXPECT_TRUE(std::equal(vorrat.block, vorrat.block + vorrat.anzahl, bloecke.begin() + 1));
  EXPECT_EQ(Speicher_Vorrat_Nehmen(vorrat, 64), bloecke.back());  // the newest first
  Speicher_Befreien(bloecke.back());
  Speicher_Vorrat_Leeren(vorrat);
  EXPECT_EQ(vorrat.anzahl, 0u);

  Speicher_Vorrat einer{1};
  void* x = Speicher_Vorrat_Nehmen(einer, 16);
  void* y = Speicher_Vorrat_Nehmen(einer, 24);
  Speicher_Vorrat_Abgeben(einer, x, 16);
  Speicher_Vorrat_Abgeben(einer, y, 24);
  ASSERT_EQ(einer.anzahl, 1u);
  EXPECT_EQ(einer.block[0], y);
  Speicher_Vorrat_Leeren(einer);
}

}  // namespace
