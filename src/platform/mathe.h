// The small mathematics many modules share: rounding, distances, an angle,
// clamping, an integer power, and the interception point of the match engine.
#pragma once

#include <cmath>
#include <cstdint>

// Nearest whole number, halves away from zero; inline, the match engine's
// searches round a distance per player.
inline int32_t Mathe_Runden(float wert) {
  const double x = wert;
  return static_cast<int32_t>(x > 0 ? x + 0.5 : x - 0.5);
}
// sqrt(dx^2 + dy^2) with the fraction cut off.
int32_t Mathe_Int_Abstand(int32_t dx, int32_t dy);
// sqrt(x^2 + y^2); inline, the match engine asks for it all the time.
inline float Mathe_Float_Abstand(float x, float y) { return std::sqrt(x * x + y * y); }
// 100 x arctangent(y / x) with the fraction cut off; x = 0 counts as 1.56 rad.
int32_t Mathe_Winkel(float x, float y);
int32_t Mathe_Abs_Differenz(int32_t a, int32_t b);
// The value inside minimum..maximum, else the fallback; a fallback of -1
// stands for the nearer bound.
int32_t Wert_Begrenzen(int32_t wert, int32_t minimum, int32_t maximum, int32_t ersatz);
// Base multiplied exponent times, in 32 bits (wrapping); exponent 0 gives 1.
int32_t Mathe_Potenz(int32_t basis, int32_t exponent);

// Where a chaser at (x, y) with speed v reaches an object that moves at speed
// `objekt_v` along the path from A to B first: the trial point at t percent
// (100 = A, 0 = B), then, with the search flag and steps above 2, points t -
// step and t + step at half the step. A point is taken when the chaser is there
// before the object by at most the tolerance (-1.0: 1,048,575) and it lies on
// the field; later points must then have no larger lead. The out coordinates
// get the point; the result is the chaser's distance to it, or -1. The last
// argument is the caller's, passed on through the search unchanged.
float Mathe_Abfangpunkt(float x, float y, float v, float ax, float ay, float bx, float by, float objekt_v, float t,
                        float schritt, float toleranz, int suchen, float* aus_x, float* aus_y, float breite,
                        float hoehe, int davor, int danach, int durchreichen);
