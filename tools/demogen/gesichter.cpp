// Faces: the parts the game composes its 36 x 41 player portraits from
// (resources 6133-6205 of "resf_scr.res"), the twelve built-in manager heads
// (85 x 120, resources 5079-5090), and the user pictures of managers and
// players that the installation's picture folders start with.
//
// One face painter draws every feature in the portrait's own units, so that a
// part cut from a 36 x 41 canvas and a feature of a large head are the same
// drawing at two scales.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "demo_gesicht.h"
#include "demogen.h"
#include "graphics/bilddatei_schreiber.h"
#include "maler.h"
#include "graphics/resfile.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;

// Channels are int, so mixes such as haut.g * 9 / 10 in basis and the falling gradient in
// hintergrund can be worked out without wrapping before the colour becomes a 16-bit pixel.
struct Rgb {
  int r, g, b;
};

// Skin tones of the seven bases, light to dark, and their head shapes.
constexpr Rgb kHaut[7] = {{246, 212, 182}, {236, 192, 156}, {222, 172, 130}, {198, 146, 104},
                          {168, 114, 78},  {130, 86, 58},   {96, 64, 44}};
// rx and ry are the half-axes of the head ellipse in portrait units. kinn is the share of rx lost
// at the level of the chin, so 0.25 leaves three quarters of the width there.
struct Kopfform {
  double rx, ry, kinn;  // kinn: how much narrower the jaw runs
};
// Indexed by the same number as kHaut: choosing a base fixes skin tone and head shape together, so
// the two tables must keep equal length and order.
constexpr Kopfform kFormen[7] = {{10, 12.5, 0.25},  {10.5, 12, 0.15},  {9.6, 13, 0.3},   {10.2, 12.6, 0.2},
                                 {10.8, 12.2, 0.1}, {9.8, 12.8, 0.35}, {10.3, 12.4, 0.2}};
// Centre of the head in portrait units. 18 is the middle of the 36-unit width, and all the
// mirrored features are placed as kKopfX plus or minus an offset.
constexpr double kKopfX = 18, kKopfY = 17.5;

// The index is shared by the second column of kFrisuren and by Demo_Kopf::haarfarbe, so reordering
// the colours changes both the hair parts and the finished heads.
constexpr Rgb kHaarFarben[6] = {{38, 32, 30},    {82, 54, 34},  {132, 90, 52},
                                {224, 190, 110}, {178, 84, 42}, {170, 170, 172}};
constexpr Rgb kIris[5] = {{70, 120, 200}, {112, 72, 40}, {70, 140, 84}, {120, 132, 144}, {52, 36, 26}};
constexpr Rgb kBraue = {62, 42, 32};
constexpr Rgb kNasenSchatten = {128, 82, 58};
constexpr Rgb kBart = {74, 50, 34};

// The factor f shades the colour: the painters pass values around 0.55 to 0.9 for rims and shadows
// and 1.25 for highlights.
uint16_t farbe(Rgb c, double f = 1) { return demo_schattiert(c.r, c.g, c.b, f); }

bool im_kopf(const Kopfform& k, double x, double y, double schrumpf = 0) {
  // t is 0 down to the centre line and grows to 1 at the chin, so the upper half stays a plain
  // ellipse and only the jaw narrows. With shape 0 at y = 23.75, t is 0.5 and rx becomes 10 * (1 -
  // 0.25 * 0.25) = 9.375.
  const double t = std::max(0.0, (y - kKopfY) / k.ry);
  const double rx = (k.rx - schrumpf) * (1 - k.kinn * t * t);
  const double ry = k.ry - schrumpf;
  // Below the chin the y term alone exceeds 1, so the test fails there whatever the narrowed rx
  // has become.
  return (x - kKopfX) * (x - kKopfX) / (rx * rx) + (y - kKopfY) * (y - kKopfY) / (ry * ry) <= 1;
}

// The base: neck, ears and head in one skin tone, each with a darker rim.
void basis(Demo_Maler& m, int v) {
  const Rgb haut = kHaut[v];
  const Kopfform& k = kFormen[v];
  // The neck runs to 44, past the 41 units of a portrait, so no gap can open under it at the lower
  // edge.
  m.rechteck(kKopfX - 3.6, kKopfY + 6, kKopfX + 3.6, 44, farbe(haut, 0.82));
  // Shadow of the chin on the neck. It is painted before the head, which then covers its upper
  // part and leaves only a strip below the jaw.
  m.rechteck(kKopfX - 3.6, kKopfY + k.ry - 3, kKopfX + 3.6, kKopfY + k.ry + 0.6, farbe(haut, 0.66));
  for (int seite : {-1, 1}) {
    // The ears sit right on the edge of the head and come before it, so the head shapes painted
    // next hide their inner halves.
    const double ex = kKopfX + seite * (k.rx - 0.2);
    m.ellipse(ex, kKopfY + 0.8, 1.9, 3, farbe(haut, 0.72));
    m.ellipse(ex + seite * 0.2, kKopfY + 0.8, 1.1, 2.2, farbe(haut, 0.92));
  }
  // The rim comes from painting the head twice: first full size in the dark tone, then shrunk by
  // 0.8 units in the plain tone. Swapping the two would leave only the dark shape.
  m.flaeche([&](double x, double y) { return im_kopf(k, x, y); }, farbe(haut, 0.74));
  m.flaeche([&](double x, double y) { return im_kopf(k, x, y, 0.8); }, farbe(haut));
  // A little warmth on the cheeks.
  for (int seite : {-1, 1})
    m.ellipse(kKopfX + seite * 5.6, kKopfY + 4, 1.6, 1, farbe({haut.r, haut.g * 9 / 10, haut.b * 9 / 10}));
}

// Eyes: five iris colours by three kinds of brow.
void augen(Demo_Maler& m, int v) {
  // The variant packs two choices: the remainder by 5 is the iris, the quotient the brow. Variant
  // 13 gives iris 3 and brow 2, the arched one; 0 to 14 cover all fifteen pairs.
  const Rgb iris = kIris[v % 5];
  const int braue = v / 5;
  for (int seite : {-1, 1}) {
    const double cx = kKopfX + seite * 4, cy = 17;
    m.ellipse(cx, cy, 2, 1.2, demo_rgb(246, 246, 240));
    // Iris and pupil are shifted by +0.2 in both eyes, not mirrored by seite, so that both look
    // the same way.
    m.ellipse(cx + 0.2, cy + 0.1, 1, 1.1, farbe(iris));
    m.ellipse(cx + 0.2, cy + 0.1, 0.45, 0.5, demo_rgb(20, 20, 26));
    m.linie(cx - 2.2, cy - 1.2, cx + 2.2, cy - 1.2, 0.7, demo_rgb(70, 46, 38));
    const double dicke = braue == 1 ? 1.4 : 0.9;
    // seite turns the brow round for each eye, so innen is the end nearer the nose. For the left
    // eye, cx is 14, innen 16.3 and aussen 11.6.
    const double innen = cx - seite * 2.3, aussen = cx + seite * 2.4;
    if (braue == 2) {  // arched
      m.linie(innen, cy - 3.2, cx, cy - 4, dicke, farbe(kBraue));
      m.linie(cx, cy - 4, aussen, cy - 3, dicke, farbe(kBraue));
    } else {
      m.linie(innen, cy - 3.3, aussen, cy - 3.6, dicke, farbe(kBraue));
    }
  }
}

// Noses: length, width and a bent or straight ridge.
void nase(Demo_Maler& m, int v) {
  // Length cycles with v % 3 and width with every third variant. Variant 7 gives a length of 3.4 +
  // 0.5 = 3.9 and a width of 1.4 + 0.9 = 2.3. From 9 on the same cycle starts again with the bent
  // ridge.
  const double laenge = 3.4 + 0.5 * (v % 3), breite = 1.4 + 0.45 * ((v / 3) % 3);
  const bool gebogen = v >= 9;
  // The tip lies between y 21.4 and 22.4, which keeps the nostrils clear of the mouth line at
  // 24.3.
  const double spitze = 18 + laenge;
  if (gebogen)
    m.linie(kKopfX + 0.4, 17.6, kKopfX + 1.4, spitze - 1, 0.8, farbe(kNasenSchatten));
  else
    m.linie(kKopfX + 0.8, 17.8, kKopfX + 0.9, spitze - 0.8, 0.7, farbe(kNasenSchatten));
  m.linie(kKopfX - breite / 2, spitze + 0.2, kKopfX + breite / 2, spitze + 0.2, 0.7, farbe(kNasenSchatten));
  for (int seite : {-1, 1}) m.ellipse(kKopfX + seite * (breite / 2 + 0.3), spitze, 0.55, 0.45, demo_rgb(76, 44, 34));
}

// Mouths: neutral, smiling, laughing, thin, pouting, and their variations.
void mund(Demo_Maler& m, int v, Rgb lippe = {186, 96, 92}) {
  const double y = 24.3;
  const uint16_t linie = demo_rgb(118, 44, 44);
  // The ten mouth parts use 0 to 9. Variant 9 has no case of its own and is drawn by the default
  // branch, as any other number would be.
  switch (v) {
    case 0:
      m.ellipse(kKopfX, y + 0.7, 2.2, 0.7, farbe(lippe));
      m.linie(kKopfX - 2.6, y, kKopfX + 2.6, y, 0.8, linie);
      break;
    case 1:
    case 2: {  // smiles, the second broader
      // b is half the width of the smile. The middle half of the line is flat and the outer
      // quarters rise by 0.8, so variant 1 runs from x 15.4 to 20.6.
      const double b = v == 1 ? 2.6 : 3.4;
      m.ellipse(kKopfX, y + 0.9, b * 0.7, 0.6, farbe(lippe));
      m.linie(kKopfX - b, y - 0.6, kKopfX - b / 2, y + 0.2, 0.8, linie);
      m.linie(kKopfX - b / 2, y + 0.2, kKopfX + b / 2, y + 0.2, 0.8, linie);
      m.linie(kKopfX + b / 2, y + 0.2, kKopfX + b, y - 0.6, 0.8, linie);
      break;
    }
    // The order matters: the dark mouth opening first, then the teeth over its upper part, then
    // the lower lip along its bottom.
    case 3:  // laughing, teeth showing
      m.ellipse(kKopfX, y + 0.5, 3, 1.5, demo_rgb(96, 30, 32));
      m.rechteck(kKopfX - 2.4, y - 0.9, kKopfX + 2.4, y + 0.3, demo_rgb(248, 248, 240));
      m.ellipse(kKopfX, y + 1.6, 2.2, 0.5, farbe(lippe));
      break;
    case 4:  // thin lips
      m.linie(kKopfX - 2.3, y + 0.2, kKopfX + 2.3, y + 0.2, 0.7, linie);
      break;
    case 5:  // full lips
      m.ellipse(kKopfX, y - 0.2, 2.4, 0.7, farbe(lippe, 0.9));
      m.ellipse(kKopfX, y + 0.9, 2.5, 0.9, farbe(lippe));
      m.linie(kKopfX - 2.5, y + 0.3, kKopfX + 2.5, y + 0.3, 0.6, linie);
      break;
    case 6:  // a wry smile
      m.linie(kKopfX - 2.4, y + 0.2, kKopfX + 1, y + 0.2, 0.8, linie);
      m.linie(kKopfX + 1, y + 0.2, kKopfX + 2.8, y - 0.8, 0.8, linie);
      m.ellipse(kKopfX - 0.3, y + 0.9, 1.6, 0.5, farbe(lippe));
      break;
    case 7:  // open, surprised
      m.ellipse(kKopfX, y + 0.4, 1.3, 1.3, demo_rgb(96, 30, 32));
      break;
    case 8:  // stern
      m.linie(kKopfX - 2.6, y + 0.4, kKopfX + 2.6, y + 0.4, 0.9, linie);
      m.linie(kKopfX - 2.6, y + 0.4, kKopfX - 3.1, y + 1, 0.7, linie);
      m.linie(kKopfX + 2.6, y + 0.4, kKopfX + 3.1, y + 1, 0.7, linie);
      break;
    default:  // a grin with closed lips
      m.ellipse(kKopfX, y + 0.5, 3, 0.9, farbe(lippe));
      m.linie(kKopfX - 3.2, y - 0.3, kKopfX + 3.2, y - 0.3, 0.7, linie);
      break;
  }
}

// Hair: seven styles in six colours; 20 of the combinations are parts.
constexpr int kFrisuren[20][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 3}, {1, 4}, {2, 0}, {2, 3}, {3, 2},
                                  {3, 3}, {3, 0}, {4, 0}, {4, 1}, {5, 5}, {5, 1}, {6, 0}, {6, 2}, {1, 5}, {0, 4}};

// The hair is built on a layer of its own, so that the outline added at the end follows the hair
// alone and not the face already on m.
void haare(Demo_Maler& m, int stil, Rgb c, bool lang = false) {
  Demo_Maler schicht(m.w, m.h);
  // A new canvas does not know the scale and offset of m. Without this copy the hair of a large
  // head would be drawn at the wrong size and place.
  schicht.massstab = m.massstab, schicht.ox = m.ox, schicht.oy = m.oy;
  const uint16_t grund = farbe(c), hell = farbe(c, 1.25), dunkel = farbe(c, 0.55);
  // Cap of hair: an ellipse around y 14 cut off at unten, which is the hairline. kappe(10.2, 11.2)
  // therefore covers y 3.8 to 11.2.
  auto kappe = [&](double ry, double unten) {
    schicht.flaeche(
        [&](double x, double y) {
          const double dx = (x - kKopfX) / 11, dy = (y - 14) / ry;
          return dx * dx + dy * dy <= 1 && y < unten;
        },
        grund);
  };
  // Sideburns: two strips, x 7.4 to 9.8 and 26.2 to 28.6, that start at y 9 inside the cap so they
  // join it without a gap.
  auto koteletten = [&](double bis) {
    schicht.rechteck(kKopfX - 10.6, 9, kKopfX - 8.2, bis, grund);
    schicht.rechteck(kKopfX + 8.2, 9, kKopfX + 10.6, bis, grund);
  };
  switch (stil) {
    case 0:  // short crop
      kappe(10.2, 11.2);
      koteletten(17);
      break;
    case 1:  // side parting with a fringe
      kappe(10.8, 11.6);
      koteletten(17.5);
      // The cap ends at y 11.6; this lopsided shape brings the fringe down to 13.8 on one side,
      // and the dark line on the other side marks the parting.
      schicht.polygon({{7.6, 10.5}, {17, 8}, {24, 10.5}, {14, 13.8}, {9, 13.2}}, grund);
      schicht.linie(22, 5, 22.5, 10, 0.7, dunkel);
      break;
    case 2:  // spiky
      kappe(10, 10.8);
      koteletten(16);
      for (int i = 0; i < 6; ++i) {
        // Six spikes with centres from x 9.5 to 26.5. Their feet at y 7 lie within the cap, and i
        // % 2 makes the tips alternate between y 2.2 and 3.2.
        const double x = 9.5 + i * 3.4;
        schicht.polygon({{x - 1.8, 7}, {x + 0.3, 2.2 + (i % 2)}, {x + 1.8, 7}}, grund);
      }
      break;
    case 3:  // long, over the ears
      kappe(10.8, 12);
      // The two strands mirror each other about x 18 (7.2 against 28.8), so a change to one needs
      // the same change to the other. They end at 27.5, below the ears, which reach 21.3.
      schicht.polygon({{7.2, 10}, {10.6, 11}, {10.2, 24}, {8.6, 27.5}, {6.6, 24}}, grund);
      schicht.polygon({{28.8, 10}, {25.4, 11}, {25.8, 24}, {27.4, 27.5}, {29.4, 24}}, grund);
      break;
    case 4:  // curls
      schicht.flaeche(
          [&](double x, double y) {
            const double dx = (x - kKopfX) / 13, dy = (y - 12) / 11;
            return dx * dx + dy * dy <= 1 && y < 12.5;
          },
          grund);
      koteletten(16);
      // Dark dots suggest the curls. fmod shifts the start of each row, giving x 7.8, 8.2, 8.6 and
      // 9, so they do not line up in columns. The test uses an ellipse one unit smaller than the
      // hair, which keeps the dot centres off its edge.
      for (double y = 3; y < 12; y += 2.6)
        for (double x = 7 + std::fmod(y, 2.2); x < 30; x += 3.1) {
          const double dx = (x - kKopfX) / 12, dy = (y - 12) / 10;
          if (dx * dx + dy * dy <= 1) schicht.ellipse(x, y, 0.7, 0.6, dunkel);
        }
      break;
    case 5:  // receding: only the sides and the back
      schicht.flaeche(
          [&](double x, double y) {
            // Only hair more than 7.4 units from the middle is kept, leaving the crown bare. It
            // reaches down to y 18 by itself, so no sideburns are added.
            const double dx = (x - kKopfX) / 11, dy = (y - 14) / 10.4;
            return dx * dx + dy * dy <= 1 && y < 18 && (x < kKopfX - 7.4 || x > kKopfX + 7.4);
          },
          grund);
      break;
    default:  // buzz cut: short, the skin showing through
      kappe(10, 10.4);
      koteletten(15);
      for (double y = 4; y < 10.5; y += 1.5)
        for (double x = 8 + std::fmod(y, 1.5); x < 28; x += 1.9) {
          const double dx = (x - kKopfX) / 10.5, dy = (y - 14) / 9.6;
          if (dx * dx + dy * dy <= 1) schicht.ellipse(x, y, 0.45, 0.45, hell);
        }
      break;
  }
  // Added to whichever style was chosen, and before the outline, so that strands and cap get one
  // common contour.
  if (lang) {  // a woman's long hair falls to the shoulders
    schicht.polygon({{6.4, 11}, {10.4, 11}, {10.2, 27}, {12.5, 32}, {6, 32}, {5.2, 24}}, grund);
    schicht.polygon({{29.6, 11}, {25.6, 11}, {25.8, 27}, {23.5, 32}, {30, 32}, {30.8, 24}}, grund);
  }
  // Curls and the buzz cut already have their own dots, so they go without the three light
  // strokes.
  if (stil != 4 && stil != 6)
    for (int i = 0; i < 3; ++i) schicht.linie(12 + 4 * i, 5.5 + (i % 2), 13.5 + 4 * i, 9, 0.6, hell);
  // The outline has to come after every hair shape and before the layer is laid over m; earlier,
  // later shapes would cover parts of it.
  schicht.umranden(dunkel);
  m.ueber(schicht);
}

void brille(Demo_Maler& m) {
  const uint16_t rahmen = demo_rgb(38, 38, 44);
  for (int seite : {-1, 1}) {
    // The same offset of 4 as in augen, so the frames surround the eyes. Moving the eyes means
    // moving the glasses too.
    const double cx = kKopfX + seite * 4;
    m.linie(cx - 2.8, 15.2, cx + 2.8, 15.2, 0.7, rahmen);
    m.linie(cx - 2.8, 19, cx + 2.8, 19, 0.7, rahmen);
    m.linie(cx - 2.8, 15.2, cx - 2.8, 19, 0.7, rahmen);
    m.linie(cx + 2.8, 15.2, cx + 2.8, 19, 0.7, rahmen);
    m.linie(cx + seite * 2.8, 16, kKopfX + seite * 9.6, 16.4, 0.6, rahmen);
  }
  // The bridge fills exactly the gap between the inner edges of the frames, 14 + 2.8 = 16.8 and 22
  // - 2.8 = 19.2.
  m.linie(kKopfX - 1.2, 16.2, kKopfX + 1.2, 16.2, 0.7, rahmen);
}

// 1 a moustache, 2 a full beard around the mouth.
void bart(Demo_Maler& m, int v, const Kopfform& k = kFormen[0]) {
  // The moustache is drawn for every v and the beard only for 2. A head without a beard is
  // therefore left to the callers, which test k.bart for 0 first.
  const uint16_t c = farbe(kBart);
  if (v == 2)
    m.flaeche(
        [&](double x, double y) {
          // The beard fills the head shape below y 20.5 but spares an ellipse round the mouth, so
          // lips painted earlier stay visible. The shrink of 0.4 keeps it off the outer edge of
          // the jaw, which is why whole heads pass their own shape.
          const double mx = (x - kKopfX) / 3.4, my = (y - 24.6) / 1.7;
          return y > 20.5 && im_kopf(k, x, y, 0.4) && mx * mx + my * my > 1;
        },
        c);
  m.polygon({{14.6, 23.1}, {15.2, 22.1}, {18, 21.6}, {20.8, 22.1}, {21.4, 23.1}, {18, 22.7}}, c);
}

// The shirt mask: blue is shirt, every other set pixel its dark outline.
void trikot_maske(Demo_Maler& m, int v) {
  // Both values must differ from 0, because als_teil takes a 0 pixel as empty when it looks for
  // the edges of the part.
  const uint16_t blau = 0x001F, rand = 0x0800;
  // Variant 0 has a V-neck with its point at y 35.2, the other a flat neckline at 32.2. Both
  // shapes reach beyond the canvas at the sides and bottom, so the shirt fills it to the edge.
  if (v == 0)
    m.polygon(
        {{-1, 42}, {-1, 36.5}, {4, 32.6}, {12.5, 30.4}, {18, 35.2}, {23.5, 30.4}, {32, 32.6}, {37, 36.5}, {37, 42}},
        blau);
  else
    m.polygon({{-1, 42},
               {-1, 36.5},
               {4, 32.6},
               {12.5, 30.4},
               {15, 32.2},
               {21, 32.2},
               {23.5, 30.4},
               {32, 32.6},
               {37, 36.5},
               {37, 42}},
              blau);
  m.umranden(rand);
  // The collar's edge.
  if (v == 0) {
    m.linie(12.5, 30.4, 18, 35.2, 0.8, rand);
    m.linie(18, 35.2, 23.5, 30.4, 0.8, rand);
  } else {
    m.linie(15, 32.2, 21, 32.2, 0.8, rand);
  }
}

// The portrait's background: the house blue, lighter at the top.
void hintergrund(Demo_Maler& m, Rgb oben = {44, 66, 140}, Rgb unten = {14, 22, 62}) {
  for (int y = 0; y < m.h; ++y) {
    // t runs from 0 in the top row to 1 in the last, so the canvas needs at least two rows. With
    // 41 rows, row 20 has t = 0.5 and the default colours mix to (29, 44, 101).
    const double t = static_cast<double>(y) / (m.h - 1);
    const uint16_t c = demo_rgb(static_cast<int>(oben.r + t * (unten.r - oben.r)),
                                static_cast<int>(oben.g + t * (unten.g - oben.g)),
                                static_cast<int>(oben.b + t * (unten.b - oben.b)));
    for (int x = 0; x < m.w; ++x) m.at(x, y) = c;
  }
}

// ---- portrait parts ----

Resf_Bytes als_teil(const Demo_Maler& m, bool ganz) {
  // The box starts inside out, so the first set pixel fixes all four sides. If nothing is set, x1
  // stays -1, which the next step recognises.
  int x0 = m.w, y0 = m.h, x1 = -1, y1 = -1;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.lies(x, y) != 0) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  // An empty canvas falls back to its full size, since the untouched box would give a negative
  // width and height.
  if (ganz || x1 < 0) x0 = 0, y0 = 0, x1 = m.w - 1, y1 = m.h - 1;
  Resf_Grafik g;
  g.breite = x1 - x0 + 1, g.hoehe = y1 - y0 + 1;
  // The position of the cut-out on the canvas is stored with it, so the trimmed part can be put
  // back in register with the others. Pixels set in x 8 to 27 and y 14 to 19 give a 20 x 6 picture
  // placed at (8, 14).
  g.platz_x = x0, g.platz_y = y0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const uint16_t p = m.lies(x, y);
      // Each 16-bit pixel is written low byte first, whatever the byte order of the machine
      // running the tool.
      g.daten.push_back(static_cast<uint8_t>(p));
      g.daten.push_back(static_cast<uint8_t>(p >> 8));
    }
  Resf_Grafik_Packen(g, RESF_METHODE_LZ_RUECKWAERTS, false);
  return Resf_Grafik_Payload(g);
}

// Resource numbers of the categories' first parts, as the portraits load them.
enum Kategorie { AUGEN, BRILLE, HAARE, BASIS, NASE, MUND, BART, TRIKOT };

// variante holds category * 100 + index, as eintragen builds it. 213 is HAARE with index 13, whose
// kFrisuren entry {4, 1} means curls in the second hair colour.
Resf_Bytes gesichtsteil(const Demo_Ressource& r) {
  Demo_Maler m(36, 41);
  const int v = r.variante % 100;
  switch (r.variante / 100) {
    case AUGEN: augen(m, v); break;
    case BRILLE: brille(m); break;
    case HAARE: haare(m, kFrisuren[v][0], kHaarFarben[kFrisuren[v][1]]); break;
    // Only the base brings the background with it. It is the bottom layer of a portrait and is
    // therefore kept at full canvas size instead of being trimmed.
    case BASIS:
      hintergrund(m);
      basis(m, v);
      break;
    case NASE: nase(m, v); break;
    case MUND: mund(m, v); break;
    case BART: bart(m, v); break;
    default: trikot_maske(m, v); break;
  }
  return als_teil(m, r.variante / 100 == BASIS);
}

// ---- whole heads ----

// A head with its shoulders on a canvas of any size: the portrait's units
// scaled so that the head fills the upper part.
void kopf_malen(Demo_Maler& m, const Demo_Kopf& k, double massstab, double ox, double oy) {
  m.massstab = massstab, m.ox = ox, m.oy = oy;
  const Rgb haar = kHaarFarben[k.haarfarbe];
  // Painted first, so that head and shoulders cover its middle and it shows only at the sides and
  // above. The hair in front follows later through haare.
  if (k.frau) {  // the hair behind the head
    Demo_Maler hinten(m.w, m.h);
    hinten.massstab = massstab, hinten.ox = ox, hinten.oy = oy;
    hinten.ellipse(kKopfX, 16, 12.4, 13, farbe(haar));
    hinten.rechteck(kKopfX - 12.4, 16, kKopfX + 12.4, 33, farbe(haar));
    hinten.umranden(farbe(haar, 0.55));
    m.ueber(hinten);
  }
  Demo_Maler koerper(m.w, m.h);
  koerper.massstab = massstab, koerper.ox = ox, koerper.oy = oy;
  // The lower edge of the canvas converted back to portrait units, plus one to spare, so the
  // shoulders reach the bottom at any size. For 120 rows, offset 6 and scale 2.35 this is 114 /
  // 2.35 + 1, about 49.5.
  const double unten = (m.h - oy) / massstab + 1;
  const Rgb anzug{k.anzug.r, k.anzug.g, k.anzug.b};
  const Rgb krawatte{k.krawatte.r, k.krawatte.g, k.krawatte.b};
  koerper.polygon({{-4, unten}, {-4, 39}, {2, 33.5}, {12, 30.6}, {24, 30.6}, {34, 33.5}, {40, 39}, {40, unten}},
                  farbe(anzug));
  koerper.polygon({{13.6, 30.6}, {22.4, 30.6}, {18, 41}}, demo_rgb(244, 244, 240));
  if (k.frau) {
    koerper.linie(14.4, 31.5, 18, 36.5, 0.6, kGold);
    koerper.linie(18, 36.5, 21.6, 31.5, 0.6, kGold);
  } else {
    koerper.polygon({{17.1, 31.2}, {18.9, 31.2}, {19.6, 39.5}, {18, 41.5}, {16.4, 39.5}}, farbe(krawatte));
    koerper.polygon({{16.8, 30.8}, {19.2, 30.8}, {18.8, 32.4}, {17.2, 32.4}}, farbe(krawatte, 0.8));
  }
  koerper.linie(12, 30.6, 16.4, 40, 0.8, farbe(anzug, 0.6));
  koerper.linie(24, 30.6, 19.6, 40, 0.8, farbe(anzug, 0.6));
  // The outline uses 1, practically black, because 0 would count as an empty pixel when
  // manager_kopf copies the head.
  koerper.umranden(1);

  Demo_Maler kopf(m.w, m.h);
  kopf.massstab = massstab, kopf.ox = ox, kopf.oy = oy;
  basis(kopf, k.haut);
  m.ueber(kopf);
  // The body goes over the head layer so that collar and suit hide the lower end of the neck. The
  // features follow on m itself, from the eyes up to hair, glasses and beard, each covering what
  // came before.
  m.ueber(koerper);
  augen(m, k.augen);
  nase(m, k.nase);
  mund(m, k.mund, k.frau ? Rgb{196, 58, 84} : Rgb{186, 96, 92});
  haare(m, k.frisur, haar, k.frau);
  if (k.brille) brille(m);
  if (k.bart != 0) bart(m, k.bart, kFormen[k.haut]);
  if (k.frau)
    for (int seite : {-1, 1}) m.ellipse(kKopfX + seite * 10.2, 21.4, 0.7, 0.7, kGold);
}

// The twelve built-in heads: nine men and two women, and a last man.
const Demo_Kopf kKoepfe[12] = {
    {1, 1, 4, 1, 1, 1, false, 0, false, {46, 52, 70}, {200, 40, 50}},
    {3, 6, 1, 2, 0, 0, true, 0, false, {34, 40, 62}, {232, 184, 48}},
    {0, 3, 10, 0, 2, 3, false, 1, false, {70, 70, 76}, {30, 70, 180}},
    {5, 11, 7, 8, 6, 0, false, 2, false, {40, 40, 46}, {160, 30, 40}},
    {2, 0, 3, 3, 5, 5, true, 0, false, {52, 58, 84}, {20, 130, 60}},
    {4, 1, 12, 6, 4, 1, false, 0, false, {30, 34, 52}, {232, 184, 48}},
    {1, 14, 6, 9, 1, 4, false, 1, false, {88, 70, 54}, {30, 30, 36}},
    {6, 5, 2, 5, 0, 0, true, 2, false, {46, 52, 70}, {110, 40, 150}},
    {2, 8, 11, 4, 3, 3, false, 0, false, {60, 64, 70}, {200, 40, 50}},
    {0, 9, 0, 5, 3, 4, false, 0, true, {130, 30, 50}, {0, 0, 0}},
    {3, 2, 5, 1, 3, 1, false, 0, true, {30, 60, 110}, {0, 0, 0}},
    {1, 12, 8, 7, 2, 2, false, 0, false, {40, 44, 60}, {20, 30, 90}},
};

// variante is the plain index into kKoepfe here, without a category, and is not checked; eintragen
// hands out 0 to 11 for the twelve entries.
Resf_Bytes manager_kopf(const Demo_Ressource& r) {
  Demo_Maler m(r.breite, r.hoehe);
  hintergrund(m);
  // A light frame round the deep blue, as every panel of the installation.
  for (int x = 0; x < m.w; ++x) m.at(x, 0) = m.at(x, m.h - 1) = kRahmen;
  for (int y = 0; y < m.h; ++y) m.at(0, y) = m.at(m.w - 1, y) = kRahmen;
  // The head gets its own canvas so that it can be copied without the outermost pixels; painted
  // straight onto m, the shoulders would run over the frame.
  Demo_Maler kopf(m.w, m.h);
  // The horizontal offset puts unit 18 on the middle of the picture: for a width of 85 it is 42.5
  // - 42.3 = 0.2.
  kopf_malen(kopf, kKoepfe[r.variante], 2.35, r.breite / 2.0 - kKopfX * 2.35, 6);
  for (int y = 1; y < m.h - 1; ++y)
    for (int x = 1; x < m.w - 1; ++x)
      if (kopf.lies(x, y) != 0) m.at(x, y) = kopf.lies(x, y);
  Resf_Grafik g;
  g.breite = m.w, g.hoehe = m.h;
  for (uint16_t p : m.px) g.daten.push_back(static_cast<uint8_t>(p)), g.daten.push_back(static_cast<uint8_t>(p >> 8));
  Resf_Grafik_Packen(g, RESF_METHODE_LZ_RUECKWAERTS, true);
  return Resf_Grafik_Payload(g);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  // A run of consecutive resource numbers drawn by one category. anzahl must stay below 100, or
  // the index would spill into the category, and must not exceed the table behind it, such as the
  // 20 rows of kFrisuren or the 7 bases.
  struct Lauf {
    int erste, anzahl, kategorie;
    const char* rezept;
  };
  // clang-format off
  const Lauf laeufe[] = {{6133, 15, AUGEN, "face part: eyes and brows"},   {6148, 2, BRILLE, "face part: glasses"},
                         {6150, 20, HAARE, "face part: hair"},             {6171, 7, BASIS, "face part: head and neck"},
                         {6178, 13, NASE, "face part: nose"},              {6191, 10, MUND, "face part: mouth"},
                         {6201, 3, BART, "face part: beard"},              {6204, 2, TRIKOT, "face part: shirt mask"}};
  // clang-format on
  for (const Lauf& l : laeufe)
    for (int i = 0; i < l.anzahl; ++i)
      k.push_back({l.erste + i, d, RESF_GRAFIK, 36, 41, l.rezept, &gesichtsteil, l.kategorie * 100 + i});
  // Unlike the face parts, these carry their index directly as the variant, giving numbers 5079 to
  // 5090.
  for (int i = 0; i < 12; ++i) k.push_back({5079 + i, d, RESF_GRAFIK, 85, 120, "manager head", &manager_kopf, i});
}

// An object at namespace scope, so its constructor receives eintragen during static
// initialisation; nothing else here refers to that function.
Demo_Katalog_Teil teil(&eintragen);

}  // namespace

// Returns the finished pixels of a breite x hoehe picture. Players get the portrait composition
// with a shirt in the colour trikot, managers the suited head from kopf_malen, which ignores that
// colour.
std::vector<uint16_t> Demo_Kopf_Bild(const Demo_Kopf& k, int breite, int hoehe, bool spieler, uint16_t trikot) {
  Demo_Maler m(breite, hoehe);
  hintergrund(m, {188, 196, 214}, {120, 132, 162});
  Demo_Maler bild(breite, hoehe);
  // The 36 portrait units always span the full width, so a picture 72 wide is drawn at scale 2 and
  // needs no horizontal offset to be centred.
  const double massstab = breite / 36.0;
  if (spieler) {
    bild.massstab = massstab;
    basis(bild, k.haut);
    // A separate layer again, so the outline runs round the shirt and not round the head. The
    // shape repeats the V-neck of trikot_maske and should change with it.
    Demo_Maler hemd(breite, hoehe);
    hemd.massstab = massstab;
    hemd.polygon(
        {{-1, 42}, {-1, 36.5}, {4, 32.6}, {12.5, 30.4}, {18, 35.2}, {23.5, 30.4}, {32, 32.6}, {37, 36.5}, {37, 42}},
        trikot);
    hemd.umranden(1);
    bild.ueber(hemd);
    augen(bild, k.augen);
    nase(bild, k.nase);
    mund(bild, k.mund);
    // Called without the long-hair flag, and the mouth with its default lip colour, so k.frau has
    // no effect on a player's picture.
    haare(bild, k.frisur, kHaarFarben[k.haarfarbe]);
    if (k.brille) brille(bild);
    if (k.bart != 0) bart(bild, k.bart, kFormen[k.haut]);
  } else {
    // The head is moved down by a twentieth of the height, 6 pixels for a picture 120 high.
    kopf_malen(bild, k, massstab, 0, hoehe * 0.05);
  }
  m.ueber(bild);
  return m.px;
}
