// The pure rules of the statistics screen: the strength-ratio bar's value,
// the keys the four player lists are ranked by, and the series page's line
// spacing.
#include <gtest/gtest.h>

#include <vector>

#include "screens/league/statistik_screen.h"

namespace {

TEST(StatistikScreen, StrengthRatioBarFromTheHomeShare) {
  struct Fall {
    int anteil, wert;
  };
  // v = 2x - 100; round(sign(v) * sqrt|v| + 10), within 0..20.
  const Fall faelle[] = {{50, 10}, {51, 11}, {49, 9}, {75, 17},  {25, 3},  {100, 20},
                         {0, 0},   {60, 14}, {40, 6}, {150, 20}, {-20, 0}, {52, 12}};
  for (const Fall& f : faelle) EXPECT_EQ(Statistik_Balken_Wert(f.anteil), f.wert) << f.anteil;
}

Statistik_Listenzeile zeile(int spieler, int a, int b = 0, int c = 0) {
  Statistik_Listenzeile z;
  z.spieler = spieler;
  z.werte[0] = a, z.werte[1] = b, z.werte[2] = c;
  return z;
}

TEST(StatistikScreen, ListKeysRankThePlayers) {
  // Duels: the share won first, then the number of duels; none gives 0 %.
  std::vector<Statistik_Listenzeile> d = {zeile(1, 10, 5), zeile(2, 4, 2), zeile(3, 0, 0), zeile(4, 3, 3)};
  for (auto& z : d) Statistik_Listenzeile_Rechnen(LISTE_ZWEIKAEMPFE, &z);
  EXPECT_EQ(d[2].werte[2], 0);
  EXPECT_EQ(d[0].werte[2], 50);
  Statistik_Liste_Ordnen(&d);
  EXPECT_EQ(d[0].spieler, 4);
  EXPECT_EQ(d[1].spieler, 1);
  EXPECT_EQ(d[2].spieler, 2);
  EXPECT_EQ(d[3].spieler, 3);

  // Scorers: 2 x goals + assists; equal keys keep their order.
  std::vector<Statistik_Listenzeile> s = {zeile(1, 1, 4), zeile(2, 3, 0), zeile(3, 0, 6), zeile(4, 2, 1)};
  for (auto& z : s) Statistik_Listenzeile_Rechnen(LISTE_SCORER, &z);
  EXPECT_EQ(s[0].werte[2], 5);
  Statistik_Liste_Ordnen(&s);
  const int scorer[4] = {1, 2, 3, 4};  // 6, 6, 6, 5
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s[static_cast<std::size_t>(i)].spieler, scorer[i]);

  // Cards: yellow + 2 x yellow-red + 3 x red, the total their sum.
  std::vector<Statistik_Listenzeile> k = {zeile(1, 4, 0, 0), zeile(2, 0, 0, 1), zeile(3, 1, 1, 0), zeile(4, 0, 0, 2)};
  for (auto& z : k) Statistik_Listenzeile_Rechnen(LISTE_KARTEN, &z);
  EXPECT_EQ(k[2].werte[3], 2);
  Statistik_Liste_Ordnen(&k);
  const int karten[4] = {4, 1, 2, 3};  // 6, 4, 3, 3
  for (int i = 0; i < 4; ++i) EXPECT_EQ(k[static_cast<std::size_t>(i)].spieler, karten[i]);

  // Fouls: the count.
  std::vector<Statistik_Listenzeile> f = {zeile(1, 2), zeile(2, 7)};
  for (auto& z : f) Statistik_Listenzeile_Rechnen(LISTE_FOULS, &z);
  Statistik_Liste_Ordnen(&f);
  EXPECT_EQ(f[0].spieler, 2);
}

TEST(StatistikScreen, SeriesLinesCloseUpBeyondSeven) {
  EXPECT_EQ(Statistik_Serien_Abstand(1), 24);
  EXPECT_EQ(Statistik_Serien_Abstand(7), 24);
  EXPECT_EQ(Statistik_Serien_Abstand(8), 22);
  EXPECT_EQ(Statistik_Serien_Abstand(20), 10);
}

}  // namespace
