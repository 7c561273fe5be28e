#include "platform/mathe.h"

#include <cmath>

int32_t Mathe_Int_Abstand(int32_t dx, int32_t dy) {
  // In 64 bits, so that far points do not wrap into a root of a negative number.
  const int64_t q = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
  return static_cast<int32_t>(std::sqrt(static_cast<double>(q)));
}

int32_t Mathe_Winkel(float x, float y) {
  const float winkel = x == 0.0f ? 1.56f : std::atan(y / x);
  return static_cast<int32_t>(100.0 * winkel);
}

int32_t Mathe_Abs_Differenz(int32_t a, int32_t b) { return a > b ? a - b : b - a; }

int32_t Wert_Begrenzen(int32_t wert, int32_t minimum, int32_t maximum, int32_t ersatz) {
  if (wert >= minimum && wert <= maximum) return wert;
  if (ersatz != -1) return ersatz;
  return wert > maximum ? maximum : minimum;
}

int32_t Mathe_Potenz(int32_t basis, int32_t exponent) {
  uint32_t ergebnis = 1;
  for (int32_t i = 0; i < exponent; ++i) ergebnis *= static_cast<uint32_t>(basis);
  return static_cast<int32_t>(ergebnis);
}

namespace {

// What stays the same through one search: the chaser, the object's path and
// speed, the field; and the answer once a point is taken.
struct Abfang {
  float x, y, v;
  float ax, ay, bx, by, objekt_v;
  float breite, hoehe;
  float aus_x, aus_y, abstand;
};

// The point at kt percent, then its earlier side, then its later side: the
// answer is the last point taken. A point's sides depend only on the point
// itself (its place, its step and the tolerance it leaves), so the answer is
// the later side's, else the earlier side's, else the point's own: the later
// side is searched first, and a side whose answer could no longer count is
// never looked at. True with the answer in f when a point is taken.
bool punkt_suchen(Abfang& f, float kt, float kschritt, float toleranz, bool davor, bool danach) {
  float ktoleranz = toleranz == -1.0f ? 1048575.0f : toleranz;
  const float px = (f.ax * kt + f.bx * (100.0f - kt)) / 100.0f;
  const float py = (f.ay * kt + f.by * (100.0f - kt)) / 100.0f;
  bool angenommen = false;
  float d_jaeger = 0.0f;
  // The pitch first: a point off it needs neither root.
  if (px >= 0 && px <= f.breite && py >= 0 && py <= f.hoehe) {
    const float d_objekt = Mathe_Float_Abstand(px - f.ax, py - f.ay);
    d_jaeger = Mathe_Float_Abstand(px - f.x, py - f.y);
    if (d_jaeger * f.objekt_v <= d_objekt * f.v && d_objekt * f.v <= (d_jaeger + ktoleranz) * f.objekt_v) {
      ktoleranz = static_cast<float>(static_cast<int32_t>(d_objekt * f.v / f.objekt_v - d_jaeger));
      angenommen = true;
    }
  }
  if (!(kschritt > 2.0f)) {
    if (!angenommen) return false;
  } else if (!angenommen) {
    // Without a point of its own the answer is its sides' alone: the last
    // side is asked in place of this call.
    const float halb = kschritt / 2;
    if (danach && davor && punkt_suchen(f, kt + kschritt, halb, ktoleranz, false, true)) return true;
    if (davor) return punkt_suchen(f, kt - kschritt, halb, ktoleranz, true, false);
    return danach && punkt_suchen(f, kt + kschritt, halb, ktoleranz, false, true);
  } else {
    const float halb = kschritt / 2;
    if (punkt_suchen(f, kt + kschritt, halb, ktoleranz, true, true)) return true;
    if (punkt_suchen(f, kt - kschritt, halb, ktoleranz, true, true)) return true;
  }
  f.aus_x = px;
  f.aus_y = py;
  f.abstand = d_jaeger;
  return true;
}

}  // namespace

float Mathe_Abfangpunkt(float x, float y, float v, float ax, float ay, float bx, float by, float objekt_v, float t,
                        float schritt, float toleranz, int suchen, float* aus_x, float* aus_y, float breite,
                        float hoehe, int davor, int danach, int) {
  if (objekt_v == 0.0f) {
    *aus_x = ax;
    *aus_y = ay;
    return Mathe_Float_Abstand(ax - x, ay - y);
  }
  // A step that never shrinks below 2 (infinite) would never end the search:
  // without the search flag or with such a step the first point has no
  // children, as with a step of 0. A finite step halves to 2 in under 130
  // levels, so the search goes no deeper.
  if (!suchen || !std::isfinite(schritt)) schritt = 0.0f;
  Abfang f{x, y, v, ax, ay, bx, by, objekt_v, breite, hoehe, 0.0f, 0.0f, 0.0f};
  if (!punkt_suchen(f, t, schritt, toleranz, davor != 0, danach != 0)) return -1.0f;
  *aus_x = f.aus_x;
  *aus_y = f.aus_y;
  return f.abstand;
}
