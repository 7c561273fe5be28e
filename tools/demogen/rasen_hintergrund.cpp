// The pitch pictures behind the 2-D match view: the striped grass with its
// white lines, seen through the view's oblique projection, one for each
// stadium type, each size (full-screen views and the half-size wide and
// quarter views), each direction of view (normal and turned) and each mowing
// pattern. Around the grass lies the dark surround the stands stand on.
//
// Every pixel is taken back to the pitch point it shows, so the stripes
// follow the pitch exactly; the lines are drawn forward along the pitch's
// geometry. The five stadium types share their grass: the pictures are made
// once per size, direction and look and written under every number.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "demogen.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "match/spielfeld.h"
#include "match/spielansicht.h"
#include "match/spielfeld_masse.h"
#include "platform/le_bytes.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;

constexpr double kPi = 3.14159265358979323846;

// The grass runs this far beyond the lines before the surround begins (cm).
constexpr float kAuslauf = 700.0f;

struct Rasen_Bild {
  int w, h;
  bool halb;
  const Spielfeld* richtung;  // carries the turned flag for the projection
  std::vector<uint16_t> px;
};

// Light or dark stripe at a pitch point, by the mowing look: 0 bands across
// the pitch, 1 chequers, 2 bands along it, 3 diagonal bands, 4 narrow bands
// across, 5 rings around the centre spot.
bool hell(int muster, float x, float y) {
  const int quer = static_cast<int>(std::floor(x / 900.0f));
  const int laengs = static_cast<int>(std::floor(y / 680.0f));
  switch (muster) {
    case 1: return ((quer + laengs) & 1) == 0;
    case 2: return (laengs & 1) == 0;
    case 3: return (static_cast<int>(std::floor((x + y) / 800.0f)) & 1) == 0;
    case 4: return (static_cast<int>(std::floor(x / 450.0f)) & 1) == 0;
    case 5: {
      const float r = std::hypot(x - SPIELFELD_LAENGE / 2.0f, y - SPIELFELD_BREITE / 2.0f);
      return (static_cast<int>(std::floor(r / 700.0f)) & 1) == 0;
    }
    default: return (quer & 1) == 0;
  }
}

void punkt(Rasen_Bild& b, int x, int y, uint16_t c) {
  if (x >= 0 && y >= 0 && x < b.w && y < b.h) b.px[static_cast<std::size_t>(y) * b.w + x] = c;
}

// One pitch point of a line, painted a little wider than high: the ground is
// seen flat, so a line one pixel high still reads.
void linie_punkt(Rasen_Bild& b, float x, float y) {
  int32_t sx = 0, sy = 0;
  Spielfeld_Nach_Screen_Klein(b.richtung, x, y, 0.0f, &sx, &sy);
  const uint16_t weiss = rgb(236, 240, 236);
  if (b.halb) {
    punkt(b, sx / 2, sy / 2, weiss);
    punkt(b, sx / 2 + 1, sy / 2, weiss);
  } else {
    for (int dx = 0; dx < 3; ++dx) punkt(b, sx + dx, sy, weiss), punkt(b, sx + dx, sy + 1, weiss);
  }
}

void strecke(Rasen_Bild& b, float x1, float y1, float x2, float y2) {
  const float laenge = std::hypot(x2 - x1, y2 - y1);
  const int n = std::max(1, static_cast<int>(laenge / 4.0f));
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    linie_punkt(b, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
  }
}

// An arc around (cx, cy) from angle a to angle b (radians), kept to the
// x range given (the penalty arc outside the area).
void bogen(Rasen_Bild& b, float cx, float cy, float r, double a, double e, float x_min, float x_max) {
  const int n = static_cast<int>(r * std::fabs(e - a) / 4.0) + 1;
  for (int i = 0; i <= n; ++i) {
    const double w = a + (e - a) * i / n;
    const float x = cx + r * static_cast<float>(std::cos(w));
    const float y = cy + r * static_cast<float>(std::sin(w));
    if (x >= x_min && x <= x_max) linie_punkt(b, x, y);
  }
}

void linien(Rasen_Bild& b) {
  Spielfeld_Masse m{};
  Spielfeld_Masse_Init(&m);
  const auto L = static_cast<float>(m.laenge);
  const auto B = static_cast<float>(m.breite);
  strecke(b, 0, 0, L, 0);
  strecke(b, 0, B, L, B);
  strecke(b, 0, 0, 0, B);
  strecke(b, L, 0, L, B);
  strecke(b, L / 2, 0, L / 2, B);
  bogen(b, L / 2, B / 2, 915.0f, 0, 2 * kPi, -1e9f, 1e9f);
  for (float r : {20.0f, 12.0f, 5.0f}) bogen(b, L / 2, B / 2, r, 0, 2 * kPi, -1e9f, 1e9f);
  for (int tor = 0; tor < 2; ++tor) {
    const float linie = tor == 0 ? 0.0f : L;
    const auto sx = static_cast<float>(m.strafraum_x[tor]);
    const auto tx = static_cast<float>(m.torraum_x[tor]);
    const auto su = static_cast<float>(m.strafraum_unten[tor]), so = static_cast<float>(m.strafraum_oben[tor]);
    const auto tu = static_cast<float>(m.torraum_unten[tor]), to = static_cast<float>(m.torraum_oben[tor]);
    strecke(b, linie, su, sx, su), strecke(b, sx, su, sx, so), strecke(b, sx, so, linie, so);
    strecke(b, linie, tu, tx, tu), strecke(b, tx, tu, tx, to), strecke(b, tx, to, linie, to);
    const auto ex = static_cast<float>(m.elfmeter_x[tor]), ey = static_cast<float>(m.elfmeter_y[tor]);
    for (float r : {15.0f, 8.0f}) bogen(b, ex, ey, r, 0, 2 * kPi, -1e9f, 1e9f);
    // The arc outside the penalty area.
    if (tor == 0)
      bogen(b, ex, ey, 915.0f, -kPi / 2, kPi / 2, sx, 1e9f);
    else
      bogen(b, ex, ey, 915.0f, kPi / 2, 3 * kPi / 2, -1e9f, sx);
    // The corner arcs.
    bogen(b, linie, 0, 100.0f, tor == 0 ? 0 : kPi / 2, tor == 0 ? kPi / 2 : kPi, -1e9f, 1e9f);
    bogen(b, linie, B, 100.0f, tor == 0 ? -kPi / 2 : kPi, tor == 0 ? 0 : 3 * kPi / 2, -1e9f, 1e9f);
  }
}

Resf_Bytes zeichnen(bool halb, bool gedreht, int muster) {
  static Spielfeld richtungen[2];
  richtungen[1].Ansicht_Gedreht = 1;
  Rasen_Bild b{halb ? ANSICHT_BILD_BREITE_HALB : ANSICHT_BILD_BREITE_VOLL,
               halb ? ANSICHT_BILD_HOEHE_HALB : ANSICHT_BILD_HOEHE_VOLL,
               halb,
               &richtungen[gedreht ? 1 : 0],
               {}};
  b.px.assign(static_cast<std::size_t>(b.w) * b.h, 0);
  const uint16_t licht = rgb(70, 150, 64), schatten = rgb(54, 126, 50);
  const uint16_t licht_aussen = rgb(58, 130, 54), schatten_aussen = rgb(46, 110, 44);
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) {
      int32_t px = 0, py = 0;
      Spielfeld_Screen_Klein_Zurueck(b.richtung, halb ? 2 * x : x, halb ? 2 * y : y, &px, &py);
      const auto fx = static_cast<float>(px), fy = static_cast<float>(py);
      uint16_t c;
      if (fx < -kAuslauf || fy < -kAuslauf || fx > SPIELFELD_LAENGE + kAuslauf || fy > SPIELFELD_BREITE + kAuslauf) {
        // The surround: dark, a little lighter toward the pitch.
        const float rand = std::max(
            {-kAuslauf - fx, -kAuslauf - fy, fx - SPIELFELD_LAENGE - kAuslauf, fy - SPIELFELD_BREITE - kAuslauf});
        c = rand < 120.0f ? rgb(150, 150, 140) : rgb(22, 34, 62);
      } else {
        const bool innen = fx >= 0 && fy >= 0 && fx <= SPIELFELD_LAENGE && fy <= SPIELFELD_BREITE;
        const bool h = hell(muster, fx, fy);
        c = innen ? (h ? licht : schatten) : (h ? licht_aussen : schatten_aussen);
      }
      b.px[static_cast<std::size_t>(y) * b.w + x] = c;
    }
  linien(b);
  Resf_Grafik g;
  g.breite = b.w;
  g.hoehe = b.h;
  g.tiefe = 16;
  for (uint16_t p : b.px) Le16_Anhaengen(g.daten, p);
  Resf_Grafik_Packen(g, RESF_METHODE_LZ_RUECKWAERTS, false);
  return Resf_Grafik_Payload(g);
}

// Variant = place among the 24 pictures of a stadium type: 0..11 full size,
// 12..23 half size; within them the direction (odd turned) and the pattern.
Resf_Bytes hintergrund(const Demo_Ressource& r) {
  static std::map<int, Resf_Bytes> schon;
  const bool halb = r.variante >= ANSICHT_HINTERGRUND_HALB;
  const int platz = r.variante % ANSICHT_HINTERGRUND_HALB;
  // Six mowing looks, each in both directions; the five stadium types share
  // them (each picture is large, and packing it is most of the generator's time).
  const int muster = platz / 2;
  const int schluessel = (halb ? 100 : 0) + (platz % 2) * 10 + muster;
  const auto gleich = schon.find(schluessel);
  if (gleich != schon.end()) return gleich->second;
  Resf_Bytes p = zeichnen(halb, platz % 2 == 1, muster);
  schon[schluessel] = p;
  return p;
}

void eintragen(std::vector<Demo_Ressource>& k) {
  for (int stadion = 0; stadion < 5; ++stadion)
    for (int i = 0; i < ANSICHT_HINTERGRUND_PRO_STADION; ++i) {
      const bool halb = i >= ANSICHT_HINTERGRUND_HALB;
      k.push_back({ANSICHT_HINTERGRUND_ERSTER + ANSICHT_HINTERGRUND_PRO_STADION * stadion + i, Demo_Container::Resf_Scr,
                   RESF_GRAFIK, halb ? ANSICHT_BILD_BREITE_HALB : ANSICHT_BILD_BREITE_VOLL,
                   halb ? ANSICHT_BILD_HOEHE_HALB : ANSICHT_BILD_HOEHE_VOLL, "match view: striped pitch with its lines",
                   &hintergrund, i});
    }
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
