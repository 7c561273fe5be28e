#include "match/rasen_bild.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "graphics/bilddatei.h"
#include "graphics/bitmap.h"
#include "host/host.h"
#include "match/spielfeld_masse.h"

namespace {

struct Maler {
  Bitmap* bild;
  uint16_t farbe;
  void punkt(float x, float y, float z = 0.0f) const {
    int32_t bx = 0, by = 0;
    Spielfeld_Nach_Screen_Gross(nullptr, x, y, z, &bx, &by);
    if (bx < 0 || by < 0 || bx >= RASEN_BILD_BREITE || by >= RASEN_BILD_HOEHE) return;
    reinterpret_cast<uint16_t*>(bild->pixel)[static_cast<std::size_t>(by) * RASEN_BILD_BREITE + bx] = farbe;
  }
  // Along x at a fixed y, or along y at a fixed x, one centimetre a step.
  void waagerecht(int x0, int x1, int y) const {
    for (int x = x0; x <= x1; ++x) punkt(static_cast<float>(x), static_cast<float>(y));
  }
  void senkrecht(int x, int y0, int y1) const {
    for (int y = y0; y <= y1; ++y) punkt(static_cast<float>(x), static_cast<float>(y));
  }
  // A circle around (cx, cy), only where x lies within [x_min, x_max]: each
  // quarter stepped once along x and once along y, so that the steep parts
  // have no gaps.
  void kreis(float cx, float cy, float r, float x_min = -1e9f, float x_max = 1e9f) const {
    const int n = static_cast<int>(r);
    for (int d = 0; d <= n; ++d) {
      const float fd = static_cast<float>(d);
      const float dh = std::sqrt(r * r - fd * fd);
      for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) {
          const float x1 = cx + static_cast<float>(sx) * fd, x2 = cx + static_cast<float>(sx) * dh;
          if (x1 >= x_min && x1 <= x_max) punkt(x1, cy + static_cast<float>(sy) * dh);
          if (x2 >= x_min && x2 <= x_max) punkt(x2, cy + static_cast<float>(sy) * fd);
        }
    }
  }
};

}  // namespace

Bitmap* Rasen_Bild_Bauen() {
  Bitmap* bild = Bitmap_Anlegen(RASEN_BILD_BREITE, RASEN_BILD_HOEHE, 16);
  if (bild == nullptr) return nullptr;
  const auto rasen = static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, 2 * 17, 6 * 17, 3 * 17));
  auto* px = reinterpret_cast<uint16_t*>(bild->pixel);
  for (std::size_t i = 0; i < static_cast<std::size_t>(RASEN_BILD_BREITE) * RASEN_BILD_HOEHE; ++i) px[i] = rasen;
  const Maler m{bild, static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, 255, 255, 255))};

  m.waagerecht(0, 10799, 0);
  m.waagerecht(0, 10799, 6806);
  m.senkrecht(0, 0, 6805);
  m.senkrecht(10800, 0, 6805);
  m.senkrecht(5400, 0, 6805);
  // Penalty and goal areas at both ends.
  m.waagerecht(0, 1632, 1388), m.waagerecht(0, 1632, 5418), m.senkrecht(1632, 1388, 5418);
  m.waagerecht(9168, 10800, 1388), m.waagerecht(9168, 10800, 5418), m.senkrecht(9168, 1388, 5418);
  m.waagerecht(0, 550, 2487), m.waagerecht(0, 550, 4319), m.senkrecht(550, 2487, 4319);
  m.waagerecht(10250, 10800, 2487), m.waagerecht(10250, 10800, 4319), m.senkrecht(10250, 2487, 4319);
  // Penalty marks: short strokes on the middle line.
  m.waagerecht(1100 - 20, 1100 + 20, 3403);
  m.waagerecht(10800 - 1100 - 20, 10800 - 1100 + 20, 3403);
  // The goal at x = 0: posts up to the crossbar, and the bar.
  for (int z = 0; z <= 300; ++z) m.punkt(0, 2953, static_cast<float>(z)), m.punkt(0, 3853, static_cast<float>(z));
  for (int y = 2953; y <= 3853; ++y) m.punkt(0, static_cast<float>(y), 300);
  // Centre circle and the arcs outside both penalty areas.
  m.kreis(5400, 3403, 915);
  m.kreis(1100, 3403, 915, 1632);
  m.kreis(10800 - 1100, 3403, 915, -1e9f, 9168);
  // Corner arcs, drawn on the pitch side of each corner.
  for (int d = 0; d <= 100; ++d) {
    const float h = std::sqrt(100.0f * 100.0f - static_cast<float>(d * d));
    const float fd = static_cast<float>(d);
    for (const float cx : {0.0f, 10800.0f})
      for (const float cy : {0.0f, 6806.0f}) {
        const float sx = cx == 0.0f ? 1.0f : -1.0f, sy = cy == 0.0f ? 1.0f : -1.0f;
        m.punkt(cx + sx * fd, cy + sy * h);
        m.punkt(cx + sx * h, cy + sy * fd);
      }
  }
  // A frame 2.5 m outside the pitch.
  m.waagerecht(-250, 11050, -250);
  m.waagerecht(-250, 11050, 7056);
  m.senkrecht(-250, -250, 7056);
  m.senkrecht(11050, -250, 7056);
  return bild;
}

bool Rasen_Bild_Speichern(const std::string& ordner) {
  std::error_code fehler;
  if (ordner.empty() || !std::filesystem::is_directory(host::native_path(ordner), fehler)) return false;
  Bitmap* bild = Rasen_Bild_Bauen();
  if (bild == nullptr) return false;
  const std::string pfad = ordner + "\\" + RASEN_BILD_DATEI;
  const bool ok = TGA_Speichern(pfad.c_str(), RASEN_BILD_BREITE, RASEN_BILD_HOEHE, bild->pixel, 16, nullptr) != 0;
  Bitmap_Befreien(bild);
  return ok;
}
