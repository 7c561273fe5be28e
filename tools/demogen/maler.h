// A small painter for the generator's pictures of people and kits: shapes in
// a picture's own units, placed and scaled onto a 16-bit canvas (RGB565, 0 is
// transparent), sampled at pixel centres. The same drawing serves a 36 x 41
// portrait part and an 85 x 120 manager picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "ressourcen.h"

struct Demo_Maler {
  int w, h;
  std::vector<uint16_t> px;
  double massstab = 1, ox = 0, oy = 0;  // canvas = unit * massstab + origin

  Demo_Maler(int breite, int hoehe) : w(breite), h(hoehe), px(static_cast<std::size_t>(breite) * hoehe, 0) {}

  uint16_t& at(int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; }
  uint16_t lies(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h ? px[static_cast<std::size_t>(y) * w + x] : 0;
  }
  void punkt(int x, int y, uint16_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) at(x, y) = c;
  }
  // The unit point under the centre of a canvas pixel.
  double ux(int x) const { return (x + 0.5 - ox) / massstab; }
  double uy(int y) const { return (y + 0.5 - oy) / massstab; }

  // Every canvas pixel whose centre lies inside the shape.
  template <class Innen>
  void flaeche(Innen&& innen, uint16_t c) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (innen(ux(x), uy(y))) at(x, y) = c;
  }
  void ellipse(double cx, double cy, double rx, double ry, uint16_t c) {
    flaeche([&](double x, double y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1; },
            c);
  }
  void rechteck(double x0, double y0, double x1, double y1, uint16_t c) {
    flaeche([&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, c);
  }
  static bool in_polygon(const std::vector<std::pair<double, double>>& p, double x, double y) {
    bool innen = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      const auto [xi, yi] = p[i];
      const auto [xj, yj] = p[j];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) innen = !innen;
    }
    return innen;
  }
  void polygon(const std::vector<std::pair<double, double>>& p, uint16_t c) {
    flaeche([&](double x, double y) { return in_polygon(p, x, y); }, c);
  }
  // A stroke of the given width (in units) from one point to another.
  void linie(double x0, double y0, double x1, double y1, double breite, uint16_t c) {
    const double dx = x1 - x0, dy = y1 - y0, l2 = dx * dx + dy * dy;
    flaeche(
        [&](double x, double y) {
          const double t = l2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / l2, 0.0, 1.0) : 0;
          const double ex = x0 + t * dx - x, ey = y0 + t * dy - y;
          return ex * ex + ey * ey <= breite * breite / 4;
        },
        c);
  }
  // A dark line around everything drawn, inside the canvas.
  void umranden(uint16_t c) {
    std::vector<uint16_t> neu = px;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (lies(x, y) != 0) continue;
        for (int d = 0; d < 4; ++d) {
          const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
          if (lies(nx, ny) != 0 && lies(nx, ny) != c) neu[static_cast<std::size_t>(y) * w + x] = c;
        }
      }
    px = std::move(neu);
  }
  // Copies the drawn pixels of another canvas of the same size over this one.
  void ueber(const Demo_Maler& o) {
    for (std::size_t i = 0; i < px.size(); ++i)
      if (o.px[i] != 0) px[i] = o.px[i];
  }
};

// Components 0..255 to a visible RGB565 pixel.
inline uint16_t demo_rgb(int r, int g, int b) { return demo_farben::rgb(r, g, b); }
// The colour with each component times f (0..2), clamped.
inline uint16_t demo_schattiert(int r, int g, int b, double f) {
  auto k = [f](int c) { return std::clamp(static_cast<int>(c * f), 0, 255); };
  return demo_rgb(k(r), k(g), k(b));
}
