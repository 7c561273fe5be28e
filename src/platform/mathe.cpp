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

// What stays the same through an interception search.
struct Jagd {
  float x, y, v;
  float ax, ay, bx, by;
  float objekt_v;
  float breite, hoehe;
  float* aus_x;
  float* aus_y;
};

// One point of the search: where along the object's path it looks, how far
// its children lie, the tolerance it was given and which sides it searches.
struct Knoten {
  float t, schritt, toleranz;
  bool suchen, davor, danach;
};

// The search visits its points depth first, each before the points either
// side of it, and keeps the last point it accepted: the answer of a search
// that recursed into the earlier half and then the later one, without the
// calls. A step that never shrinks below 2 (not a number, infinite) would
// never end the search; a finite float halves to 2 in under 130 levels, and
// a level leaves at most one point waiting on the stack.
float abfangen(const Jagd& j, float t, float schritt, float toleranz, int suchen, int davor, int danach) {
  constexpr int kTiefe = 2 * 130 + 2;
  Knoten stapel[kTiefe];
  int oben = 0;
  stapel[oben++] = Knoten{t, schritt, toleranz, suchen != 0, davor != 0, danach != 0};
  float ergebnis = -1.0f;
  while (oben > 0) {
    Knoten k = stapel[--oben];
    if (k.toleranz == -1.0f) k.toleranz = 1048575.0f;
    const float px = (j.ax * k.t + j.bx * (100.0f - k.t)) / 100.0f;
    const float py = (j.ay * k.t + j.by * (100.0f - k.t)) / 100.0f;
    bool angenommen = false;
    // The pitch first: a point off it needs neither root.
    if (px >= 0 && px <= j.breite && py >= 0 && py <= j.hoehe) {
      const float d_objekt = Mathe_Float_Abstand(px - j.ax, py - j.ay);
      const float d_jaeger = Mathe_Float_Abstand(px - j.x, py - j.y);
      if (d_jaeger * j.objekt_v <= d_objekt * j.v && d_objekt * j.v <= (d_jaeger + k.toleranz) * j.objekt_v) {
        *j.aus_x = px;
        *j.aus_y = py;
        ergebnis = d_jaeger;
        k.toleranz = static_cast<float>(static_cast<int32_t>(d_objekt * j.v / j.objekt_v - d_jaeger));
        angenommen = true;
      }
    }
    if (!(k.schritt > 2.0f && std::isfinite(k.schritt) && k.suchen)) continue;
    const float halb = k.schritt / 2;
    // The later half goes on the stack first, so that the earlier one is searched first.
    if (k.danach || angenommen) stapel[oben++] = Knoten{k.t + k.schritt, halb, k.toleranz, true, angenommen, true};
    if (k.davor || angenommen) stapel[oben++] = Knoten{k.t - k.schritt, halb, k.toleranz, true, true, angenommen};
  }
  return ergebnis;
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
  const Jagd j{x, y, v, ax, ay, bx, by, objekt_v, breite, hoehe, aus_x, aus_y};
  return abfangen(j, t, schritt, toleranz, suchen, davor, danach);
}
