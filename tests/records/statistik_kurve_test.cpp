// The line-chart scaler: its refusals, a constant series, fixed bounds that
// let values fall outside, the horizontal step, and the upward flag.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "records/statistik_daten.h"

namespace {

TEST(StatistikKurve, RefusesWithoutArraysOrWithOneValue) {
  int32_t w[2] = {1, 2}, x[2] = {-5, -5}, y[2] = {-5, -5};
  EXPECT_FALSE(Statistik_Kurve_Berechnen(w, 1, x, y, 0, 0, 100, 100, 10, 10, -1, -1, false));
  EXPECT_EQ(x[0], -5);
  EXPECT_FALSE(Statistik_Kurve_Berechnen(nullptr, 2, x, y, 0, 0, 100, 100, 10, 10, -1, -1, false));
  EXPECT_FALSE(Statistik_Kurve_Berechnen(w, 2, nullptr, y, 0, 0, 100, 100, 10, 10, -1, -1, false));
  EXPECT_FALSE(Statistik_Kurve_Berechnen(w, 2, x, nullptr, 0, 0, 100, 100, 10, 10, -1, -1, false));
}

TEST(StatistikKurve, AConstantSeriesGetsARangeOfOne) {
  // Minimum 7, maximum 8: a step of at most 12 pixels per unit, every point
  // half a unit off the middle (y 150), above it without the upward flag.
  const std::vector<int32_t> w(5, 7);
  int32_t x[5], y[5];
  ASSERT_TRUE(Statistik_Kurve_Berechnen(w.data(), 5, x, y, 0, 100, 400, 200, 100, 12, -1, -1, false));
  float s = 100.0f;
  while (s * 1.1f > 100.0f) s /= 1.1f;
  while (s > 12.0f) s /= 1.1f;
  for (int32_t v : y) EXPECT_EQ(v, std::lround(150.0f - s / 2)) << s;
  ASSERT_TRUE(Statistik_Kurve_Berechnen(w.data(), 5, x, y, 0, 100, 400, 200, 100, 12, -1, -1, true));
  for (int32_t v : y) EXPECT_EQ(v, std::lround(150.0f + s / 2));
}

TEST(StatistikKurve, StepsAndBoundsAcrossTheBox) {
  // Ten values over 380 pixels with steps up to 100: 38 pixels apart; a
  // swapped rectangle is the same rectangle.
  int32_t w[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, x[10], y[10];
  ASSERT_TRUE(Statistik_Kurve_Berechnen(w, 10, x, y, 390, 300, 10, 20, 100, 100, -1, -1, false));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(x[i], 10 + 38 * i);
  // Without the upward flag larger values lie lower, with it higher.
  EXPECT_LT(y[0], y[9]);
  ASSERT_TRUE(Statistik_Kurve_Berechnen(w, 10, x, y, 10, 20, 390, 300, 100, 100, -1, -1, true));
  EXPECT_GT(y[0], y[9]);
  EXPECT_GE(std::min(y[0], y[9]), 20);
  EXPECT_LE(std::max(y[0], y[9]), 300);

  // An 18-club table (0..17): places outside it are drawn outside the box.
  int32_t p[3] = {-3, 8, 20}, px[3], py[3];
  ASSERT_TRUE(Statistik_Kurve_Berechnen(p, 3, px, py, 0, 0, 300, 200, 100, 12, 0, 17, false));
  EXPECT_LT(py[0], 0 + 100 - 17 * 12 / 2);
  EXPECT_GT(py[2], 100 + 17 * 12 / 2);

  // Negative values and a small step: never more than the largest step per unit.
  int32_t n[4] = {-40, -10, -25, -40}, nx[4], ny[4];
  ASSERT_TRUE(Statistik_Kurve_Berechnen(n, 4, nx, ny, 0, 0, 100, 400, 10, 2, -1, -1, true));
  EXPECT_LE(std::abs(ny[1] - ny[0]), 60);
  EXPECT_GT(ny[0], ny[1]);  // -40 lower than -10
  EXPECT_EQ(ny[0], ny[3]);
  EXPECT_LE(nx[1] - nx[0], 10);
}

}  // namespace
