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

// An entry of the search's stack: a point to try (where along the object's
// path it looks, how far its children lie, the tolerance it was given and
// which sides it searches), or the mark of a point it accepted (where, and the
// chaser's distance to it). Four words, so that an entry moves as one.
struct Knoten {
  float a, b, c;  // t, step and tolerance of a point; x, y and distance of a mark
  uint32_t art;   // kDavor and kDanach for a point, kMarke for a mark
};
constexpr uint32_t kDavor = 1;
constexpr uint32_t kDanach = 2;
constexpr uint32_t kMarke = 4;

}  // namespace

// The search tries a point, then the points on its earlier side, then those on
// its later side, and the answer is the last point it accepts. A point's
// children depend only on the point itself (its place, its step and the
// tolerance it leaves), so the answer is the later side's, else the earlier
// side's, else the point's own. A point therefore leaves a mark under its two
// sides on the stack, the later side is searched first, and the first mark to
// come off the stack is the answer: the same points are tried with the same
// sums as in the plain order, but a side whose answer could no longer count is
// never looked at.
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
  // levels, its children's steps stay finite, and while a point's later side
  // is searched it leaves at most its mark and its earlier side on the stack.
  if (!suchen || !std::isfinite(schritt)) schritt = 0.0f;
  constexpr int kTiefe = 2 * 130 + 2;
  Knoten stapel[kTiefe];
  int oben = 0;
  stapel[oben++] = Knoten{t, schritt, toleranz, (davor ? kDavor : 0u) | (danach ? kDanach : 0u)};
  while (oben > 0) {
    const Knoten k = stapel[--oben];
    if (k.art == kMarke) {
      *aus_x = k.a;
      *aus_y = k.b;
      return k.c;
    }
    const float kt = k.a;
    const float kschritt = k.b;
    float ktoleranz = k.c == -1.0f ? 1048575.0f : k.c;
    const float px = (ax * kt + bx * (100.0f - kt)) / 100.0f;
    const float py = (ay * kt + by * (100.0f - kt)) / 100.0f;
    bool angenommen = false;
    // The pitch first: a point off it needs neither root.
    if (px >= 0 && px <= breite && py >= 0 && py <= hoehe) {
      const float d_objekt = Mathe_Float_Abstand(px - ax, py - ay);
      const float d_jaeger = Mathe_Float_Abstand(px - x, py - y);
      if (d_jaeger * objekt_v <= d_objekt * v && d_objekt * v <= (d_jaeger + ktoleranz) * objekt_v) {
        stapel[oben++] = Knoten{px, py, d_jaeger, kMarke};
        ktoleranz = static_cast<float>(static_cast<int32_t>(d_objekt * v / objekt_v - d_jaeger));
        angenommen = true;
      }
    }
    if (!(kschritt > 2.0f)) continue;
    const float halb = kschritt / 2;
    // The earlier side goes on the stack first, so that the later one is searched first.
    if ((k.art & kDavor) || angenommen)
      stapel[oben++] = Knoten{kt - kschritt, halb, ktoleranz, kDavor | (angenommen ? kDanach : 0u)};
    if ((k.art & kDanach) || angenommen)
      stapel[oben++] = Knoten{kt + kschritt, halb, ktoleranz, (angenommen ? kDavor : 0u) | kDanach};
  }
  return -1.0f;
}
