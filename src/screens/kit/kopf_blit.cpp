/*
 * Draws one frame of a head sheet pixel by pixel into a 15 or 16 bit bitmap, either in its own
 * colours or tinted. The size table serves callers' layout as well as the cutting of frames, which
 * lie side by side in a sheet. The sheet is loaded and freed again on each draw.
 */
#include "screens/kit/kopf_blit.h"

#include <algorithm>

#include "graphics/bitmap.h"
#include "menu/menue_zeichnen.h"

namespace {

constexpr int kMasse[KOPF_ARTEN][2] = {{16, 17}, {16, 17}, {9, 10}, {12, 13}};

}  // namespace

void Kopf_Blit_Masse(int art, int* breite, int* hoehe) {
  const bool gut = art >= 0 && art < KOPF_ARTEN;
  if (breite) *breite = gut ? kMasse[art][0] : 0;
  if (hoehe) *hoehe = gut ? kMasse[art][1] : 0;
}

int Kopf_Blit_Frame(int32_t klasse, uint32_t flags) {
  // The eleven's bit wins when both are set. Class 2 with 0x10 gives 2 * 3 + 1 = 7; class 9 with
  // 0x20 is clamped to 3 and gives 11, the last frame.
  const int zustand = (flags & 0x10) ? 1 : (flags & 0x20) ? 2 : 0;
  return std::clamp<int32_t>(klasse, 0, 3) * 3 + zustand;
}

bool Spieler_Einsetzen_Kopf_Blit(int art, int frame, Bitmap* ziel, int x, int y, uint16_t farbe) {
  if (ziel == nullptr || ziel->bits < 15 || art < 0 || art >= KOPF_ARTEN || frame < 0 || frame >= KOPF_FRAMES)
    return false;
  Bitmap* bogen = Menue_Bild_Laden(KOPF_BLIT_BILD + art);
  if (bogen == nullptr) return false;
  const int w = kMasse[art][0], h = kMasse[art][1];
  // The sheet must reach to the right edge of the wanted frame, or the loop would read outside it:
  // frame 11 of kind 0 needs 12 * 16 = 192 pixels.
  if (bogen->bits < 15 || bogen->breite < (frame + 1) * w || bogen->hoehe < h) {
    Bitmap_Befreien(bogen);
    return false;
  }
  const auto* q = reinterpret_cast<const uint16_t*>(bogen->pixel);
  auto* p = reinterpret_cast<uint16_t*>(ziel->pixel);
  int fr = 0, fg = 0, fb = 0;
  // The tint is split at the target's depth, so farbe must already be in that format.
  Grafik_Farbe_Zerlegen(farbe, ziel->bits, &fr, &fg, &fb);
  for (int sy = 0; sy < h; ++sy) {
    const int ty = y + sy;
    if (ty < 0 || ty >= ziel->hoehe) continue;
    for (int sx = 0; sx < w; ++sx) {
      const int tx = x + sx;
      if (tx < 0 || tx >= ziel->breite) continue;
      const uint16_t px = q[sy * bogen->breite + frame * w + sx];
      if (px == 0) continue;
      if (farbe == 0) {
        if (bogen->bits == ziel->bits) {
          p[ty * ziel->breite + tx] = px;
        } else {
          int r, g, b;
          Grafik_Farbe_Zerlegen(px, bogen->bits, &r, &g, &b);
          const auto c = static_cast<uint16_t>(Grafik_Farbe_Tiefe(ziel->bits, r, g, b));
          // A colour that converts to 0 is stored as 1, since 0 stands for a left-out pixel in
          // these pictures.
          p[ty * ziel->breite + tx] = c ? c : 1;
        }
        continue;
      }
      // The sheet's brightness (0..255) scales the colour: 128 keeps it.
      const int hell = Grafik_Helligkeit(px, bogen->bits);
      // For a channel of 200, brightness 0 gives 200 * 64 / 192 = 66, while 255 gives 332, which
      // is cut to 255.
      auto kanal = [&](int c) { return std::clamp(c * (hell + 64) / 192, 0, 255); };
      const auto c = static_cast<uint16_t>(Grafik_Farbe_Tiefe(ziel->bits, kanal(fr), kanal(fg), kanal(fb)));
      p[ty * ziel->breite + tx] = c ? c : 1;
    }
  }
  Bitmap_Befreien(bogen);
  return true;
}
