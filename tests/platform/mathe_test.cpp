// The utilities' worked values: rounding, distances, clamping, powers, the
// angle, the string helpers and the interception search.
#include "platform/mathe.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/array.h"
#include "platform/temp.h"

namespace {

TEST(Mathe, WorkedValues) {
  struct {
    int32_t wert, min, max, ersatz, ergebnis;
  } const begrenzen[] = {{150, 0, 99, -1, 99}, {-5, 0, 99, -1, 0}, {-5, 0, 99, 7, 7}, {50, 0, 99, 7, 50}};
  for (const auto& b : begrenzen) EXPECT_EQ(Wert_Begrenzen(b.wert, b.min, b.max, b.ersatz), b.ergebnis) << b.wert;

  // Halves away from zero.
  EXPECT_EQ(Mathe_Runden(2.5f), 3);
  EXPECT_EQ(Mathe_Runden(-2.5f), -3);
  EXPECT_EQ(Mathe_Runden(0.0f), 0);
  EXPECT_EQ(Mathe_Runden(2.49f), 2);
  EXPECT_EQ(Mathe_Runden(-0.4f), 0);

  // The distance is cut, not rounded, and far points do not wrap.
  EXPECT_EQ(Mathe_Int_Abstand(3, 4), 5);
  EXPECT_EQ(Mathe_Int_Abstand(1, 1), 1);
  EXPECT_EQ(Mathe_Int_Abstand(-3, -4), 5);
  EXPECT_EQ(Mathe_Int_Abstand(60000, 80000), 100000);
  EXPECT_FLOAT_EQ(Mathe_Float_Abstand(1.5f, 2.0f), 2.5f);

  EXPECT_EQ(Mathe_Potenz(2, 0), 1);
  EXPECT_EQ(Mathe_Potenz(2, 10), 1024);
  EXPECT_EQ(Mathe_Potenz(2, 32), 0);  // 32 bits, wrapping
  EXPECT_EQ(Mathe_Potenz(-3, 3), -27);

  EXPECT_EQ(Mathe_Winkel(0.0f, 5.0f), 155);
  EXPECT_EQ(Mathe_Winkel(1.0f, 1.0f), 78);
  EXPECT_EQ(Mathe_Abs_Differenz(3, 10), 7);
  EXPECT_EQ(Mathe_Abs_Differenz(10, 3), 7);
}

TEST(Mathe, StringHelpers) {
  EXPECT_STREQ(String_Leerzeichen("abc", 10), "       ");
  EXPECT_STREQ(String_Leerzeichen("abcdefghijk", 10), "");
  EXPECT_EQ(std::strlen(String_Leerzeichen("", 100000)), static_cast<std::size_t>(TEMP_STRING_LAENGE - 1));

  // Singular with flag 1, plural otherwise.
  EXPECT_STREQ(String_Kopieren(nullptr, "Tag", "e", 1), "Tag");
  EXPECT_STREQ(String_Kopieren(nullptr, "Tag", "e", 3), "Tage");
  char ziel[16];
  EXPECT_EQ(String_Kopieren(ziel, "Monat", "e", 0), ziel);
  EXPECT_STREQ(ziel, "Monate");

  const int32_t feld[] = {4, 8, 15, 8};
  EXPECT_EQ(Array_Suchen_32(feld, 4, 8), 1);
  EXPECT_EQ(Array_Suchen_32(feld, 4, 16), -1);
  EXPECT_EQ(Array_Suchen_32(feld, 2, 15), -1);
}

// A chaser at (50, 50) twice as fast as the object, which runs from A = (0, 0)
// towards B = (100, 0); at t percent it is at (100 - t, 0).
TEST(Mathe, Abfangpunkt) {
  float x = -1, y = -1;
  // Trial point t = 50, (50, 0): both 50 away; the chaser leads by 50.
  EXPECT_FLOAT_EQ(Mathe_Abfangpunkt(50, 50, 2, 0, 0, 100, 0, 1, 50, 4, -1.0f, 0, &x, &y, 200, 200, 1, 1, 0), 50.0f);
  EXPECT_EQ(x, 50.0f);
  EXPECT_EQ(y, 0.0f);

  // With the search (step 4): t = 46 would need a lead of 57.8 > 50 and is
  // passed over; t = 54, (46, 0), leads by 41.8 and is taken.
  x = y = -1;
  const float d = Mathe_Abfangpunkt(50, 50, 2, 0, 0, 100, 0, 1, 50, 4, -1.0f, 1, &x, &y, 200, 200, 1, 1, 0);
  EXPECT_NEAR(d, std::sqrt(2516.0f), 1e-3);
  EXPECT_FLOAT_EQ(x, 46.0f);

  // Too slow, or off the field: no point, the out coordinates untouched.
  x = y = -1;
  EXPECT_EQ(Mathe_Abfangpunkt(50, 50, 0.5f, 0, 0, 100, 0, 1, 50, 4, -1.0f, 0, &x, &y, 200, 200, 1, 1, 0), -1.0f);
  EXPECT_EQ(Mathe_Abfangpunkt(50, 50, 2, 0, 0, 100, 0, 1, 50, 4, -1.0f, 0, &x, &y, 40, 200, 1, 1, 0), -1.0f);
  EXPECT_EQ(x, -1.0f);

  // An object that stands: its place A, at the chaser's distance.
  EXPECT_FLOAT_EQ(Mathe_Abfangpunkt(3, 4, 1, 0, 0, 100, 0, 0, 50, 4, -1.0f, 1, &x, &y, 200, 200, 1, 1, 0), 5.0f);
  EXPECT_EQ(x, 0.0f);
}

// The interception search as plain recursion, each trial point before the
// searches either side of it: the reference the engine's search must match
// to the bit, in its answer and in the point it leaves.
float abfangen_rekursiv(float x, float y, float v, float ax, float ay, float bx, float by, float ov, float t,
                        float schritt, float toleranz, int suchen, float* aus_x, float* aus_y, float breite,
                        float hoehe, int davor, int danach) {
  if (toleranz == -1.0f) toleranz = 1048575.0f;
  const float px = (ax * t + bx * (100.0f - t)) / 100.0f;
  const float py = (ay * t + by * (100.0f - t)) / 100.0f;
  float ergebnis = -1.0f;
  bool angenommen = false;
  if (px >= 0 && px <= breite && py >= 0 && py <= hoehe) {
    const float d_objekt = std::sqrt((px - ax) * (px - ax) + (py - ay) * (py - ay));
    const float d_jaeger = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
    if (d_jaeger * ov <= d_objekt * v && d_objekt * v <= (d_jaeger + toleranz) * ov) {
      *aus_x = px;
      *aus_y = py;
      ergebnis = d_jaeger;
      toleranz = static_cast<float>(static_cast<int32_t>(d_objekt * v / ov - d_jaeger));
      angenommen = true;
    }
  }
  if (schritt > 2.0f && std::isfinite(schritt) && suchen) {
    if (davor || angenommen) {
      const float r = abfangen_rekursiv(x, y, v, ax, ay, bx, by, ov, t - schritt, schritt / 2, toleranz, 1, aus_x,
                                        aus_y, breite, hoehe, 1, angenommen);
      if (r != -1.0f) ergebnis = r;
    }
    if (danach || angenommen) {
      const float r = abfangen_rekursiv(x, y, v, ax, ay, bx, by, ov, t + schritt, schritt / 2, toleranz, 1, aus_x,
                                        aus_y, breite, hoehe, angenommen, 1);
      if (r != -1.0f) ergebnis = r;
    }
  }
  return ergebnis;
}

// Chasers and moving objects all over a pitch of 105 x 68 m (in cm), at the
// engine's start and step and at others: steps that end at once, a step that
// takes a hundred levels to halve, one that is not a number; open and tight
// tolerances; searches to one side only.
TEST(Mathe, AbfangpunktFindsWhatThePlainRecursionFinds) {
  uint32_t zustand = 12345;
  const auto zufall = [&zustand](float bis) {
    zustand = zustand * 1664525u + 1013904223u;
    return static_cast<float>(zustand >> 8) / static_cast<float>(1u << 24) * bis;
  };
  constexpr float kBreite = 10500.0f;
  constexpr float kHoehe = 6800.0f;
  const float schritte[] = {25.0f, 4.0f, 2.0f, 1.0f, 64.0f, 1e30f, std::numeric_limits<float>::quiet_NaN()};
  const float toleranzen[] = {-1.0f, 0.0f, 30.0f, 400.0f, -20.0f};
  int gefunden = 0;
  for (int n = 0; n < 20000; ++n) {
    // Some chasers stand on the object's path, so that points are accepted
    // on both sides of the first one.
    const float ax = zufall(kBreite), ay = zufall(kHoehe);
    const float bx = zufall(kBreite * 1.2f) - kBreite * 0.1f, by = zufall(kHoehe * 1.2f) - kHoehe * 0.1f;
    const float anteil = zufall(1.0f);
    const bool auf_dem_weg = n % 3 == 0;
    const float x = auf_dem_weg ? ax + (bx - ax) * anteil : zufall(kBreite);
    const float y = auf_dem_weg ? ay + (by - ay) * anteil : zufall(kHoehe);
    const float v = 100.0f + zufall(800.0f);
    const float ov = n % 7 == 0 ? -300.0f : 50.0f + zufall(3000.0f);
    const float t = n % 5 == 0 ? zufall(100.0f) : 50.0f;
    const float schritt = schritte[n % 7];
    const float toleranz = toleranzen[(n / 7) % 5];
    const int davor = (n / 35) % 2, danach = (n / 70) % 2, suchen = n % 11 != 0;
    float x1 = -7.0f, y1 = -7.0f, x2 = -7.0f, y2 = -7.0f;
    const float r1 = Mathe_Abfangpunkt(x, y, v, ax, ay, bx, by, ov, t, schritt, toleranz, suchen, &x1, &y1, kBreite,
                                       kHoehe, davor, danach, 0);
    const float r2 = abfangen_rekursiv(x, y, v, ax, ay, bx, by, ov, t, schritt, toleranz, suchen, &x2, &y2, kBreite,
                                       kHoehe, davor, danach);
    ASSERT_EQ(std::bit_cast<uint32_t>(r1), std::bit_cast<uint32_t>(r2)) << "case " << n;
    ASSERT_EQ(std::bit_cast<uint32_t>(x1), std::bit_cast<uint32_t>(x2)) << "case " << n;
    ASSERT_EQ(std::bit_cast<uint32_t>(y1), std::bit_cast<uint32_t>(y2)) << "case " << n;
    if (r1 != -1.0f) ++gefunden;
  }
  // The cases find points and miss them alike, not all of one kind.
  EXPECT_GT(gefunden, 500);
  EXPECT_LT(gefunden, 18000);
}

// The match engine asks for the search about 22,000 times a match, always from
// 50 per cent in steps of 25, with no tolerance, both ways, within its pitch
// of 108 x 68.06 m: there, over many more cases, it must still find what the
// plain recursion finds, bit for bit: chasers on the object's path (points
// accepted on both sides of the first), chasers anywhere, paths that leave
// the pitch, objects standing, objects slower and faster than the chaser, a
// chaser without speed.
TEST(Mathe, AbfangpunktFindsWhatThePlainRecursionFindsForTheEngine) {
  uint32_t zustand = 4711;
  const auto zufall = [&zustand](float bis) {
    zustand = zustand * 1664525u + 1013904223u;
    return static_cast<float>(zustand >> 8) / static_cast<float>(1u << 24) * bis;
  };
  constexpr float kLaenge = 10800.0f;
  constexpr float kBreite = 6806.0f;
  int gefunden = 0;
  for (int n = 0; n < 50000; ++n) {
    const float ax = zufall(kLaenge), ay = zufall(kBreite);
    const float bx = zufall(kLaenge * 1.4f) - kLaenge * 0.2f, by = zufall(kBreite * 1.4f) - kBreite * 0.2f;
    const float anteil = zufall(1.0f);
    const bool auf_dem_weg = n % 3 == 0;
    const float x = auf_dem_weg ? ax + (bx - ax) * anteil : zufall(kLaenge);
    const float y = auf_dem_weg ? ay + (by - ay) * anteil : zufall(kBreite);
    const float v = n % 13 == 0 ? 0.0f : 100.0f + zufall(800.0f);
    const float ov = n % 17 == 0 ? 0.0f : 50.0f + zufall(3000.0f);
    float x1 = -7.0f, y1 = -7.0f, x2 = -7.0f, y2 = -7.0f;
    const float r1 = Mathe_Abfangpunkt(x, y, v, ax, ay, bx, by, ov, 50.0f, 25.0f, -1.0f, 1, &x1, &y1, kLaenge, kBreite,
                                       1, 1, 0);
    float r2 = -1.0f;
    if (ov == 0.0f) {
      // A standing object is met where it stands, without a search.
      x2 = ax;
      y2 = ay;
      r2 = std::sqrt((ax - x) * (ax - x) + (ay - y) * (ay - y));
    } else {
      r2 = abfangen_rekursiv(x, y, v, ax, ay, bx, by, ov, 50.0f, 25.0f, -1.0f, 1, &x2, &y2, kLaenge, kBreite, 1, 1);
    }
    ASSERT_EQ(std::bit_cast<uint32_t>(r1), std::bit_cast<uint32_t>(r2)) << "case " << n;
    ASSERT_EQ(std::bit_cast<uint32_t>(x1), std::bit_cast<uint32_t>(x2)) << "case " << n;
    ASSERT_EQ(std::bit_cast<uint32_t>(y1), std::bit_cast<uint32_t>(y2)) << "case " << n;
    if (r1 != -1.0f) ++gefunden;
  }
  // The cases find points and miss them alike, not all of one kind.
  EXPECT_GT(gefunden, 5000);
  EXPECT_LT(gefunden, 45000);
}

}  // namespace
