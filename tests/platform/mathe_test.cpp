// The utilities' worked values: rounding, distances, clamping, powers, the
// angle, the string helpers and the interception search.
#include "platform/mathe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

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

}  // namespace
