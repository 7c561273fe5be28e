// The pictures and sounds of the 2-D match view: the figures of every
// animation set (players, keepers, referee, linesmen, bench) in eight viewing
// directions, ball and shadow, corner flags and goals, the spectators, the
// advertising boards, the markers and panels of the view, the frame around
// the views and the effect sounds.
//
// The figures are drawn procedurally from a small jointed body: a pose per
// frame (legs, arms, lean, fall, jump) turned to the viewing direction and
// projected like the pitch (a flat view from the side: the ground is
// foreshortened to a quarter). Their pixels are indexes of the scene palette
// (picture 1998), so that the view can paint kits, skin and hair per player:
// shirts in the home kit's entries, skin in the skin shades, hair in the one
// hair entry.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "demogen.h"
#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "graphics/sprite.h"
#include "match/animations_satz.h"
#include "match/spielansicht.h"
#include "match/spielfeld_masse.h"
#include "match/spielszene_ressourcen.h"
#include "match/trikot_farben.h"
#include "platform/le_bytes.h"
#include "ressourcen.h"
#include "screens/matchview/spielszene_akteure.h"

namespace {

using namespace demo_farben;

constexpr double kPi = 3.14159265358979323846;

// ---- the scene palette -------------------------------------------------------
// Fixed entries of the figures (the kit, skin and hair entries are the kit
// colour module's).
constexpr uint8_t kUmriss = 1;
constexpr uint8_t kWeiss = 2;        // 2..9: white to dark grey
constexpr uint8_t kSchiri = 16;      // 16..19: the referee's black kit
constexpr uint8_t kGelb = 24;        // 24..27
constexpr uint8_t kRotI = 28;        // 28..31
constexpr uint8_t kSchuh = 20;       // boots
constexpr uint8_t kSchatten = 21;    // the ball's shadow
constexpr uint8_t kHolz = 22;        // bench and drum
constexpr uint8_t kPublikum = 64;    // 64..95: clothes of the crowd
constexpr uint8_t kHandschuh = 112;  // keeper gloves
constexpr uint8_t kNetz = 113;       // net strings

struct Rgb {
  int r, g, b;
};

void setzen(std::array<Rgb, 256>& p, int i, Rgb c) { p[static_cast<std::size_t>(i)] = c; }

// Shades of a colour into n entries from `erster`, lighter first.
void rampe(std::array<Rgb, 256>& p, int erster, int n, Rgb c) {
  for (int i = 0; i < n; ++i) {
    const double f = 1.15 - 0.55 * i / std::max(1, n - 1);
    setzen(p, erster + i,
           {std::min(255, static_cast<int>(c.r * f)), std::min(255, static_cast<int>(c.g * f)),
            std::min(255, static_cast<int>(c.b * f))});
  }
}

std::array<Rgb, 256> szenen_palette() {
  std::array<Rgb, 256> p{};
  setzen(p, kUmriss, {22, 24, 34});
  for (int i = 0; i < 8; ++i) setzen(p, kWeiss + i, {245 - 24 * i, 245 - 24 * i, 242 - 24 * i});
  rampe(p, kSchiri, 4, {44, 44, 52});
  setzen(p, kSchuh, {28, 26, 24});
  setzen(p, kSchatten, {34, 70, 36});
  setzen(p, kHolz, {150, 104, 60});
  rampe(p, kGelb, 4, {246, 214, 40});
  rampe(p, kRotI, 4, {222, 40, 40});
  // Grass greens for what stands on the pitch.
  rampe(p, 32, 16, {70, 150, 70});
  // The crowd's clothes: eight colours in four shades.
  const Rgb kleider[8] = {{200, 40, 40}, {40, 80, 180}, {240, 240, 235}, {230, 190, 40},
                          {40, 140, 70}, {60, 60, 70},  {240, 130, 30},  {150, 60, 160}};
  for (int i = 0; i < 8; ++i) rampe(p, kPublikum + 4 * i, 4, kleider[i]);
  rampe(p, 96, 16, {60, 72, 120});  // seats and stands: the house blue
  setzen(p, kHandschuh, {250, 250, 250});
  setzen(p, kNetz, {225, 228, 232});
  // Hair colours: blond to black, red and grey.
  const Rgb haare[16] = {{236, 208, 130}, {214, 178, 96},  {190, 140, 70}, {160, 110, 60}, {130, 84, 46}, {106, 66, 36},
                         {84, 52, 30},    {62, 40, 26},    {44, 30, 22},   {28, 22, 20},   {178, 74, 34}, {150, 60, 30},
                         {200, 200, 196}, {150, 150, 150}, {96, 70, 50},   {20, 18, 18}};
  for (int i = 0; i < 16; ++i) setzen(p, TRIKOT_HAAR_ERSTE + i, haare[i]);
  // Skin: light to dark over 13 entries (the pictures use the first 7).
  for (int i = 0; i <= TRIKOT_HAUT_GRENZE - TRIKOT_HAUT_ERSTE; ++i) {
    const double t = i / 12.0;
    setzen(p, TRIKOT_HAUT_ERSTE + i,
           {static_cast<int>(246 - 150 * t), static_cast<int>(208 - 130 * t), static_cast<int>(178 - 120 * t)});
  }
  setzen(p, TRIKOT_HAAR_BILD, {106, 66, 36});
  setzen(p, TRIKOT_NEUTRAL, {150, 150, 156});
  // Until the clubs' colours are filled in: home red and white, away blue and white.
  rampe(p, TRIKOT_HAUPT_HEIM, 5, {210, 40, 40});
  rampe(p, TRIKOT_ZWEIT_HEIM, 5, {240, 240, 240});
  rampe(p, 222, 5, {40, 80, 190});
  rampe(p, 227, 5, {240, 240, 240});
  rampe(p, TRIKOT_TEIL6_HEIM, 2, {240, 240, 240}), rampe(p, 220, 2, {240, 240, 240});
  rampe(p, TRIKOT_TEIL7_HEIM, 2, {240, 240, 240}), rampe(p, 218, 2, {240, 240, 240});
  rampe(p, TRIKOT_TEIL8_HEIM, 5, {245, 200, 30}), rampe(p, 157, 5, {40, 190, 90});
  rampe(p, TRIKOT_TEIL9_HEIM, 2, {40, 40, 40}), rampe(p, 154, 2, {40, 40, 40});
  rampe(p, TRIKOT_TEIL10_HEIM, 4, {40, 40, 48}), rampe(p, 180, 4, {40, 40, 48});
  rampe(p, TRIKOT_TEIL11_HEIM, 2, {240, 240, 240}), rampe(p, 177, 2, {240, 240, 240});
  return p;
}

// The palette as the view keeps it: 6-bit values.
Resf_Bytes palette_6bit() {
  const std::array<Rgb, 256> p = szenen_palette();
  Resf_Bytes b(768);
  for (int i = 0; i < 256; ++i) {
    b[3 * i] = static_cast<uint8_t>(p[i].r / 4);
    b[3 * i + 1] = static_cast<uint8_t>(p[i].g / 4);
    b[3 * i + 2] = static_cast<uint8_t>(p[i].b / 4);
  }
  return b;
}

// ---- an 8-bit canvas -----------------------------------------------------------
struct Leinwand8 {
  int w, h;
  std::vector<uint8_t> px;
  Leinwand8(int breite, int hoehe) : w(breite), h(hoehe), px(static_cast<std::size_t>(breite) * hoehe, 0) {}
  void punkt(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * w + x] = c;
  }
  uint8_t lies(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h ? px[static_cast<std::size_t>(y) * w + x] : 0;
  }
  // A stroke of width d between two points, sampled at pixel centres.
  void strich(double x0, double y0, double x1, double y1, double d, uint8_t c) {
    const int ax = static_cast<int>(std::floor(std::min(x0, x1) - d)),
              bx = static_cast<int>(std::ceil(std::max(x0, x1) + d));
    const int ay = static_cast<int>(std::floor(std::min(y0, y1) - d)),
              by = static_cast<int>(std::ceil(std::max(y0, y1) + d));
    const double dx = x1 - x0, dy = y1 - y0, l2 = dx * dx + dy * dy;
    for (int y = ay; y <= by; ++y)
      for (int x = ax; x <= bx; ++x) {
        const double px_ = x + 0.5, py = y + 0.5;
        const double t = l2 > 0 ? std::clamp(((px_ - x0) * dx + (py - y0) * dy) / l2, 0.0, 1.0) : 0.0;
        const double ex = x0 + t * dx - px_, ey = y0 + t * dy - py;
        if (ex * ex + ey * ey <= d * d / 4) punkt(x, y, c);
      }
  }
  void ellipse(double cx, double cy, double rx, double ry, uint8_t c) {
    for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
      for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
        const double ex = (x + 0.5 - cx) / rx, ey = (y + 0.5 - cy) / ry;
        if (ex * ex + ey * ey <= 1.0) punkt(x, y, c);
      }
  }
  void rechteck(int x, int y, int rw, int rh, uint8_t c) {
    for (int j = y; j < y + rh; ++j)
      for (int i = x; i < x + rw; ++i) punkt(i, j, c);
  }
  // A dark edge around the figure, so that it reads on the grass.
  void umranden() {
    std::vector<uint8_t> neu = px;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (lies(x, y) == 0 && (lies(x - 1, y) > 1 || lies(x + 1, y) > 1 || lies(x, y - 1) > 1 || lies(x, y + 1) > 1))
          neu[static_cast<std::size_t>(y) * w + x] = kUmriss;
    px = std::move(neu);
  }
};

// The drawn part of a canvas as a sprite whose hot spot puts (ax, ay) of the
// canvas on the drawing position.
Sprite* packen8(const Leinwand8& l, int ax, int ay) {
  int x0 = l.w, y0 = l.h, x1 = -1, y1 = -1;
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.w; ++x)
      if (l.lies(x, y) != 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  if (x1 < 0) x0 = y0 = 0, x1 = y1 = 0;
  Bitmap* b = Bitmap_Anlegen(l.w, l.h, 8);
  if (b == nullptr) return nullptr;
  std::memcpy(b->pixel, l.px.data(), l.px.size());
  Sprite* s = Bitmap_Packen(b, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  Bitmap_Befreien(b);
  if (s != nullptr) Sprite_Hotspot_Setzen(s, x0 - ax, y0 - ay);
  return s;
}

Resf_Bytes liste(std::vector<Sprite*> sprites) {
  std::vector<const Sprite*> c(sprites.begin(), sprites.end());
  const bool ok = std::all_of(c.begin(), c.end(), [](const Sprite* s) { return s != nullptr; });
  Resf_Bytes b = ok ? Resf_Sprites_Payload(c) : Resf_Bytes{};
  for (Sprite* s : sprites) Sprite_Befreien(s);
  return b;
}

// ---- the figure ------------------------------------------------------------------
// Pixels per centimetre at full size: 1.8 m make 24 pixels, as the pitch's
// projection scales heights.
constexpr double kPx = 0.132;
// The ground seen from the side: a step away moves up a quarter of a step.
constexpr double kTiefe = 0.28;

enum class Kleidung { Spieler, Torwart, Schiri, Linienrichter, Trainer, Betreuer };

struct Pose {
  double bein[2] = {0, 0};            // thigh swing forward (rad), left and right leg
  double knie[2] = {0, 0};            // knee bend (rad)
  double arm[2] = {0.1, -0.1};        // upper arm swing forward (rad)
  double arm_hoch[2] = {0.15, 0.15};  // sideways lift (rad), pi: straight up
  double ellbogen[2] = {0.3, 0.3};
  double neigen = 0;  // lean forward of the upper body (rad)
  double kippen = 0;  // the whole body tipped forward about the feet (rad), pi/2 lying
  double rollen = 0;  // tipped sideways (rad), + to the right
  double heben = 0;   // off the ground (cm)
  double hocken = 0;  // hips lowered (cm)
  double seite = 0;   // shifted sideways (cm), + right
  bool sitzen = false;
  int halten = 0;  // 1 ball in the hands, 2 flag, 3 card yellow, 4 card red, 5 flag sideways
};

struct P3 {
  double f, s, u;  // forward, right, up (cm)
};

struct Figur {
  Kleidung kleidung;
  int richtung;  // 0 away from the viewer, 2 right, 4 toward, 6 left
};

struct Teil {
  double x0, y0, x1, y1, d;
  uint8_t c;
  double tiefe;
  bool kopf = false;
};

// A pose's joints into canvas pixels around the anchor (ax, ay) at the feet.
struct Projektion {
  double fx, fy, sx, sy;  // ground vectors of forward and right
  double ax, ay;
  Pose p;
  P3 kippe(P3 q) const {
    // Tip forward about the feet, then sideways, then lift and shift.
    const double cb = std::cos(p.kippen), sb = std::sin(p.kippen);
    P3 r{q.f * cb + q.u * sb, q.s, -q.f * sb + q.u * cb};
    const double cr = std::cos(p.rollen), sr = std::sin(p.rollen);
    r = {r.f, r.s * cr + r.u * sr, -r.s * sr + r.u * cr};
    r.u += p.heben;
    r.s += p.seite;
    return r;
  }
  void bild(P3 q, double* x, double* y, double* tiefe) const {
    const P3 r = kippe(q);
    const double gx = r.f * fx + r.s * sx, gy = r.f * fy + r.s * sy;
    *x = ax + gx * kPx;
    *y = ay + (gy * kTiefe - r.u) * kPx;
    *tiefe = gy;
  }
};

struct Farben {
  uint8_t hemd, hemd_dunkel, hose, stutzen, schuh, haut, haut_dunkel, haar, aermel;
};

Farben farben_von(Kleidung k) {
  switch (k) {
    case Kleidung::Torwart:
      return {TRIKOT_TEIL8_HEIM + 1, TRIKOT_TEIL8_HEIM + 3, TRIKOT_TEIL9_HEIM, TRIKOT_TEIL8_HEIM + 2, kSchuh, 163, 165,
              TRIKOT_HAAR_BILD,      TRIKOT_TEIL8_HEIM};
    case Kleidung::Schiri:
      return {kSchiri, kSchiri + 2, kSchiri + 1, kSchiri, kSchuh, 163, 165, TRIKOT_HAAR_BILD, kSchiri + 1};
    case Kleidung::Linienrichter:
      return {kSchiri, kSchiri + 2, kSchiri + 1, kGelb + 1, kSchuh, 163, 165, TRIKOT_HAAR_BILD, kGelb};
    case Kleidung::Trainer:
      return {TRIKOT_TEIL10_HEIM, TRIKOT_TEIL10_HEIM + 2, TRIKOT_TEIL11_HEIM, TRIKOT_TEIL11_HEIM, kSchuh, 163, 165,
              TRIKOT_HAAR_BILD,   TRIKOT_TEIL10_HEIM + 1};
    case Kleidung::Betreuer:
      return {
          TRIKOT_TEIL10_HEIM + 1, TRIKOT_TEIL10_HEIM + 3, TRIKOT_TEIL11_HEIM + 1, TRIKOT_TEIL11_HEIM, kSchuh, 163, 165,
          TRIKOT_HAAR_BILD,       TRIKOT_TEIL10_HEIM + 2};
    default:
      return {
          TRIKOT_HAUPT_HEIM + 1, TRIKOT_HAUPT_HEIM + 3, TRIKOT_ZWEIT_HEIM + 1, TRIKOT_HAUPT_HEIM + 2, kSchuh, 163, 165,
          TRIKOT_HAAR_BILD,      TRIKOT_HAUPT_HEIM};
  }
}

// Draws one figure into the canvas, its feet at (ax, ay).
void figur_zeichnen(Leinwand8& l, const Figur& fig, const Pose& pose, double ax, double ay) {
  const double phi = fig.richtung * kPi / 4;
  Projektion pr{std::sin(phi), -std::cos(phi), std::cos(phi), std::sin(phi), ax, ay, pose};
  const Farben c = farben_von(fig.kleidung);
  std::vector<Teil> teile;
  auto teil = [&](P3 a, P3 b, double d, uint8_t farbe, double vorn = 0) {
    Teil t{};
    double ta = 0, tb = 0;
    pr.bild(a, &t.x0, &t.y0, &ta);
    pr.bild(b, &t.x1, &t.y1, &tb);
    t.d = d;
    t.c = farbe;
    t.tiefe = (ta + tb) / 2 + vorn;
    teile.push_back(t);
  };
  const double huefte = (pose.sitzen ? 48 : 92) - pose.hocken;
  const double rumpf = 52, hals = 8;
  const double ln = std::sin(pose.neigen), lc = std::cos(pose.neigen);
  const P3 becken{0, 0, huefte};
  const P3 schulter{ln * rumpf, 0, huefte + lc * rumpf};
  const P3 kopf{ln * (rumpf + hals + 11), 0, huefte + lc * (rumpf + hals + 11)};
  for (int b = 0; b < 2; ++b) {
    const double s = b == 0 ? -9 : 9;
    double a = pose.bein[b], k = pose.knie[b];
    if (pose.sitzen) a = kPi / 2 - 0.1, k = kPi / 2;
    const P3 h{0, s, huefte};
    const P3 kn{h.f + std::sin(a) * 46, s, h.u - std::cos(a) * 46};
    const P3 fu{kn.f + std::sin(a - k) * 44, s, kn.u - std::cos(a - k) * 44};
    const P3 spitze{fu.f + std::cos(a - k) * 10, s, fu.u + std::sin(a - k) * 10};
    teil(h, {h.f + std::sin(a) * 20, s, h.u - std::cos(a) * 20}, 3.2, c.hose);
    teil({h.f + std::sin(a) * 18, s, h.u - std::cos(a) * 18}, kn, 2.2, c.haut_dunkel);
    teil(kn, fu, 2.3, c.stutzen);
    teil(fu, spitze, 2.0, c.schuh, 0.5);
  }
  // The body: shirt from hips to shoulders, the shorts' waist below.
  teil(becken, schulter, 5.2, c.hemd, 0.8);
  teil(becken, {becken.f, 0, becken.u + 6}, 4.6, c.hose, 0.7);
  for (int a = 0; a < 2; ++a) {
    const double s = a == 0 ? -15 : 15;
    const double sw = pose.arm[a], hoch = pose.arm_hoch[a], el = pose.ellbogen[a];
    const P3 sh{schulter.f, s * 0.9, schulter.u - 3};
    // The upper arm: swung forward in the body's plane, lifted sideways.
    const double seitlich = std::sin(hoch) * (a == 0 ? -1 : 1);
    const double unten = -std::cos(hoch);
    const P3 ell{sh.f + std::sin(sw) * 28 * std::cos(hoch * 0.5), sh.s + seitlich * 28,
                 sh.u + unten * 28 * std::cos(sw)};
    const double fw = sw + el;
    const P3 hand{ell.f + std::sin(fw) * 26, ell.s + seitlich * 12,
                  ell.u + unten * 26 * std::cos(fw) + (hoch > 2 ? 8 : 0)};
    teil(sh, {(sh.f + ell.f) / 2, (sh.s + ell.s) / 2, (sh.u + ell.u) / 2}, 2.4, c.aermel, 0.9);
    teil({(sh.f + ell.f) / 2, (sh.s + ell.s) / 2, (sh.u + ell.u) / 2}, ell, 1.9, c.haut, 0.9);
    teil(ell, hand, 1.8, fig.kleidung == Kleidung::Torwart ? kHandschuh : c.haut, 1.0);
    if (a == 1 && pose.halten >= 2) {
      const uint8_t farbe = pose.halten == 3 ? kGelb : pose.halten == 4 ? kRotI : kGelb + 1;
      if (pose.halten == 2 || pose.halten == 5) {
        const P3 ende{hand.f + (pose.halten == 5 ? 30 : 6), hand.s, hand.u + (pose.halten == 5 ? 0 : 30)};
        teil(hand, ende, 1.0, kWeiss + 3, 1.1);
        teil(ende, {ende.f + 14, ende.s, ende.u - 8}, 3.4, pose.halten == 5 ? kRotI : kGelb, 1.2);
      } else {
        teil(hand, {hand.f, hand.s, hand.u + 10}, 3.0, farbe, 1.2);
      }
    }
  }
  if (pose.halten == 1) {
    double x, y, t;
    pr.bild({schulter.f + 22, 0, schulter.u - 14}, &x, &y, &t);
    teile.push_back({x, y, x, y, 3.6, kWeiss, t + 2});
  }
  Teil k{};
  double tk = 0;
  pr.bild(kopf, &k.x0, &k.y0, &tk);
  k.x1 = k.x0, k.y1 = k.y0, k.d = 4.4, k.c = c.haut, k.tiefe = tk + 1.5, k.kopf = true;
  teile.push_back(k);

  // Far parts first: a smaller ground depth lies further away.
  std::stable_sort(teile.begin(), teile.end(), [](const Teil& a, const Teil& b) { return a.tiefe < b.tiefe; });
  for (const Teil& t : teile) {
    if (!t.kopf) {
      l.strich(t.x0, t.y0, t.x1, t.y1, t.d, t.c);
      continue;
    }
    l.ellipse(t.x0, t.y0, 2.5, 2.6, c.haut);
    // Hair: the whole head seen from behind, the crown seen from the front,
    // the back half from the side.
    const double r = fig.richtung;
    const bool hinten = r == 0 || r == 1 || r == 7;
    const double versatz = r == 2 || r == 1 || r == 3 ? -1.0 : r == 6 || r == 5 || r == 7 ? 1.0 : 0.0;
    for (int y = static_cast<int>(t.y0 - 4); y <= static_cast<int>(t.y0 + 3); ++y)
      for (int x = static_cast<int>(t.x0 - 4); x <= static_cast<int>(t.x0 + 4); ++x) {
        const double ex = (x + 0.5 - t.x0) / 2.6, ey = (y + 0.5 - t.y0) / 2.7;
        if (ex * ex + ey * ey > 1.0) continue;
        const bool haar = hinten ? ey < 0.55 : (ey < -0.25 || (versatz != 0 && ex * versatz > 0.2 && ey < 0.3));
        if (haar) l.punkt(x, y, c.haar);
      }
  }
  l.umranden();
}

// ---- poses by animation -------------------------------------------------------------
double welle(int bild, int bilder, double phase = 0) { return std::sin(2 * kPi * (bild + phase) / bilder); }
double anteil(int bild, int bilder) { return bilder > 1 ? static_cast<double>(bild) / (bilder - 1) : 0.0; }

Pose laufen(int bild, int bilder, double weite, double neigen) {
  Pose p;
  const double w = welle(bild, bilder);
  p.bein[0] = weite * w, p.bein[1] = -weite * w;
  p.knie[0] = 0.25 + weite * std::max(0.0, -w) * 1.3, p.knie[1] = 0.25 + weite * std::max(0.0, w) * 1.3;
  p.arm[0] = -weite * w * 0.9, p.arm[1] = weite * w * 0.9;
  p.ellbogen[0] = p.ellbogen[1] = 0.9;
  p.neigen = neigen;
  p.heben = weite > 0.5 ? 4 * std::abs(w) : 0;
  return p;
}

Pose stehen(int bild, int bilder) {
  Pose p;
  p.hocken = 0.6 * (1 + welle(bild, bilder));
  return p;
}

Pose schiessen(int bild, int bilder, double staerke) {
  Pose p;
  static const double kBein[8] = {-0.1, -0.4, -0.7, -0.3, 0.5, 0.9, 0.7, 0.2};
  const int i = std::min(7, bild * 8 / std::max(1, bilder));
  p.bein[1] = kBein[i] * staerke;
  p.knie[1] = i < 3 ? 1.2 : 0.2;
  p.bein[0] = 0.05;
  p.arm[0] = 0.5 * staerke, p.arm[1] = -0.4;
  p.arm_hoch[0] = 0.6, p.arm_hoch[1] = 0.5;
  p.neigen = i < 4 ? 0.15 : -0.1;
  return p;
}

// A keeper's dive to his right (or left): up, tipped on his side, arms over his head.
Pose hechten(int bild, int bilder, bool rechts, double hoehe, bool fangen) {
  Pose p;
  const double t = anteil(bild, bilder);
  const double flug = std::sin(std::min(1.0, t * 1.3) * kPi * 0.5);
  p.rollen = (rechts ? 1 : -1) * flug * 1.35;
  p.seite = (rechts ? 1 : -1) * flug * 110;
  p.heben = hoehe * std::sin(std::min(1.0, t * 1.4) * kPi) * 0.8 + (t > 0.8 ? 0 : 5);
  for (int a = 0; a < 2; ++a) p.arm_hoch[a] = 0.6 + 2.3 * flug, p.ellbogen[a] = 0.1;
  p.bein[0] = 0.2, p.bein[1] = -0.2, p.knie[0] = 0.5;
  if (fangen && t > 0.5) p.halten = 1;
  return p;
}

Pose jubel(int bild, int bilder) {
  Pose p;
  const double w = welle(bild, bilder);
  for (int a = 0; a < 2; ++a) p.arm_hoch[a] = 2.7 + 0.3 * w, p.ellbogen[a] = 0.2;
  p.heben = 10 * std::max(0.0, w);
  p.knie[0] = p.knie[1] = 0.3;
  return p;
}

Pose pose_von(int satz, int bild, int bilder) {
  Pose p;
  switch (satz) {
    case 2:
    case 38:
    case 39:
    case 76:
    case 77:
    case 56: return laufen(bild, bilder, 0.35, 0.05);
    case 3:
    case 78:
    case 79:
    case 104: {
      p = laufen(bild, bilder, 0.6, 0.15);
      if (satz == 104) p.arm_hoch[0] = p.arm_hoch[1] = 2.6;
      return p;
    }
    case 4:
    case 80:
    case 81:
    case 43: return laufen(bild, bilder, 0.8, 0.28);
    case 32:
    case 52: return schiessen(bild, bilder, 0.7);
    case 33:
    case 53: return schiessen(bild, bilder, 0.9);
    case 34:
    case 55:
    case 101: return schiessen(bild, bilder, 1.2);
    case 54: {  // the keeper's punt: the ball dropped onto the swinging foot
      p = schiessen(bild, bilder, 1.3);
      if (bild < bilder / 2) p.halten = 1;
      return p;
    }
    case 35:
    case 49: {  // punching or palming the ball away above him
      const double t = anteil(bild, bilder);
      for (int a = 0; a < 2; ++a) p.arm_hoch[a] = 0.3 + 2.6 * std::sin(t * kPi), p.ellbogen[a] = 0.1;
      p.heben = 30 * std::sin(t * kPi);
      p.knie[0] = p.knie[1] = 0.4 * (1 - std::sin(t * kPi));
      return p;
    }
    case 36:
    case 42: {
      p = stehen(bild, bilder);
      p.hocken += satz == 42 ? 12 : 4;
      p.knie[0] = p.knie[1] = satz == 42 ? 0.6 : 0.2;
      for (int a = 0; a < 2; ++a) p.arm_hoch[a] = 0.5, p.arm[a] = 0.4, p.ellbogen[a] = 0.6;
      return p;
    }
    case 37:
      p = stehen(bild, bilder);
      p.halten = 1;
      p.arm[0] = p.arm[1] = 0.9;
      p.ellbogen[0] = p.ellbogen[1] = 1.0;
      return p;
    case 40:
    case 44: {  // catching high or at the chest
      const double t = anteil(bild, bilder);
      const double hoch = satz == 40 ? 2.7 : 1.4;
      for (int a = 0; a < 2; ++a)
        p.arm[a] = satz == 40 ? 0.2 : 1.2, p.arm_hoch[a] = 0.3 + (hoch - 0.3) * std::sin(t * kPi * 0.8),
        p.ellbogen[a] = 0.3;
      p.heben = satz == 40 ? 25 * std::sin(t * kPi) : 0;
      if (t > 0.5) p.halten = 1;
      return p;
    }
    case 41:
    case 60: {  // picking the ball up or putting it down
      const double t = std::sin(anteil(bild, bilder) * kPi);
      p.neigen = 1.0 * t, p.hocken = 20 * t, p.knie[0] = p.knie[1] = 0.8 * t;
      p.arm[0] = p.arm[1] = 1.2 * t;
      p.halten = satz == 41 ? (anteil(bild, bilder) > 0.5) : (anteil(bild, bilder) < 0.5);
      return p;
    }
    case 45: return hechten(bild, bilder, true, 60, true);
    case 46: return hechten(bild, bilder, true, 10, true);
    case 47:
    case 50: return hechten(bild, bilder, true, 60, false);
    case 48:
    case 51: return hechten(bild, bilder, true, 10, false);
    case 107:
    case 108: return hechten(bild, bilder, false, 10, false);
    case 109: return hechten(bild, bilder, false, 60, true);
    case 110: return hechten(bild, bilder, false, 10, true);
    case 111:
    case 112: return hechten(bild, bilder, false, 60, false);
    case 57: {  // throwing the ball out
      const double t = anteil(bild, bilder);
      p.arm[1] = -1.2 + 3.2 * t, p.arm_hoch[1] = 0.3, p.ellbogen[1] = 0.1;
      p.bein[0] = 0.3, p.neigen = -0.1 + 0.3 * t;
      if (t < 0.6) p.halten = 1;
      return p;
    }
    case 58:
      p.halten = 1;
      p.arm[1] = 0.6 + 0.3 * welle(bild, bilder);
      p.neigen = 0.2;
      return p;
    case 59:
      p.arm_hoch[1] = 2.4 + 0.4 * welle(bild, bilder);
      p.ellbogen[1] = 0.3;
      return p;
    case 61:
      p.arm[1] = 1.5;
      p.arm_hoch[1] = 0.4 + 0.8 * std::abs(welle(bild, bilder));
      p.ellbogen[1] = 0.0;
      return p;
    case 62: {  // sliding in, one leg stretched out
      const double t = std::min(1.0, anteil(bild, bilder) * 1.6);
      p.kippen = -1.2 * t, p.bein[1] = 1.4 * t, p.knie[1] = 0.1, p.bein[0] = 0.6 * t, p.knie[0] = 1.4 * t;
      p.arm_hoch[0] = 0.9 * t;
      return p;
    }
    case 63: {  // heading: up, the head nodding forward
      const double t = anteil(bild, bilder);
      p.heben = 35 * std::sin(t * kPi), p.neigen = -0.2 + 0.6 * t;
      for (int a = 0; a < 2; ++a) p.arm_hoch[a] = 0.9, p.ellbogen[a] = 0.8;
      p.knie[0] = p.knie[1] = 0.5;
      return p;
    }
    case 64:
    case 102:
    case 117:
    case 118:
    case 119:
    case 120: {
      p = jubel(bild, bilder);
      if (satz >= 117) p.sitzen = bild == 0, p.heben = 0;
      return p;
    }
    case 65:
    case 103: {  // hands on the head, bent
      p.neigen = 0.45 + 0.1 * welle(bild, bilder);
      for (int a = 0; a < 2; ++a) p.arm_hoch[a] = 2.5, p.ellbogen[a] = 2.3;
      return p;
    }
    case 66: p.kippen = kPi / 2; return p;
    case 67:
      p.kippen = kPi / 2 * (1 - anteil(bild, bilder));
      p.knie[0] = 0.8 * (1 - anteil(bild, bilder));
      return p;
    case 68: {
      const double t = anteil(bild, bilder);
      p.kippen = kPi / 2 * t * t, p.arm[0] = p.arm[1] = 1.4 * t, p.bein[1] = -0.5 * t;
      return p;
    }
    case 69: {
      p.kippen = kPi / 2, p.rollen = 0.5 * welle(bild, bilder), p.knie[0] = 1.0, p.bein[0] = 0.5;
      p.arm[0] = 1.6, p.arm[1] = 1.2, p.ellbogen[0] = p.ellbogen[1] = 1.2;
      return p;
    }
    case 70: {  // falling to the side while pulling the ball
      const double t = anteil(bild, bilder);
      p.rollen = 1.3 * t, p.bein[1] = 0.9 * t, p.arm_hoch[0] = 1.2 * t;
      return p;
    }
    case 71:
      p.neigen = -0.3 * std::sin(anteil(bild, bilder) * kPi);
      p.arm_hoch[0] = p.arm_hoch[1] = 0.6;
      return p;
    case 72:
      p.bein[1] = 0.7 * std::sin(anteil(bild, bilder) * kPi);
      p.knie[1] = 0.9;
      p.arm_hoch[0] = p.arm_hoch[1] = 0.5;
      return p;
    case 73: {  // throw-in: the ball from behind the head
      const double t = anteil(bild, bilder);
      for (int a = 0; a < 2; ++a) p.arm[a] = 2.8 - 1.8 * t, p.arm_hoch[a] = 0.2, p.ellbogen[a] = 1.2 * (1 - t);
      p.neigen = -0.25 + 0.5 * t, p.bein[1] = -0.3;
      if (t < 0.7) p.halten = 1;
      return p;
    }
    case 74: {  // diving header: flat in the air
      const double t = anteil(bild, bilder);
      p.kippen = 1.45 * std::min(1.0, t * 2), p.heben = 50 * std::sin(t * kPi);
      for (int a = 0; a < 2; ++a) p.arm[a] = 0.6, p.arm_hoch[a] = 0.5;
      return p;
    }
    case 75: {  // lunging tackle
      const double t = std::sin(anteil(bild, bilder) * kPi);
      p.bein[1] = 1.1 * t, p.knie[1] = 0.1, p.knie[0] = 0.7 * t, p.hocken = 18 * t, p.neigen = 0.3 * t;
      p.arm_hoch[0] = 0.8 * t;
      return p;
    }
    case 82:
    case 83:
    case 84:
    case 85:
    case 0:
    case 1:
    case 5:
    case 6:
    case 7:
    case 8:
    case 96:
    case 100: return stehen(bild, bilder);
    case 86:
      for (int a = 0; a < 2; ++a) p.arm[a] = 1.4, p.arm_hoch[a] = 0.5, p.ellbogen[a] = 0.0;
      p.neigen = 0.1;
      return p;
    case 87:
      p.arm[1] = 1.2;
      p.arm_hoch[1] = 0.9 + 0.3 * welle(bild, bilder);
      p.ellbogen[1] = 0.6;
      return p;
    case 88:
      p.arm[1] = 1.0;
      p.arm_hoch[1] = 1.0;
      p.ellbogen[1] = 2.0;
      p.arm_hoch[0] = 0.4 + 1.8 * std::sin(anteil(bild, bilder) * kPi);
      return p;
    case 89:
    case 90:
      p.arm_hoch[1] = 0.4 + 2.5 * std::sin(std::min(1.0, anteil(bild, bilder) * 1.6) * kPi * 0.5);
      p.ellbogen[1] = 0.1;
      p.halten = satz == 89 ? 3 : 4;
      return p;
    case 91:
    case 95:
      p.arm_hoch[1] = satz == 91 ? 2.8 : 1.5;
      p.arm[1] = satz == 95 ? 1.2 : 0;
      p.ellbogen[1] = 0.05;
      p.halten = 2;
      return p;
    case 92:
      for (int a = 0; a < 2; ++a) p.arm_hoch[a] = 2.7, p.ellbogen[a] = 0.3;
      p.halten = 5;
      return p;
    case 93:
    case 94:
      p.arm[1] = 0.9;
      p.arm_hoch[1] = satz == 93 ? 0.3 : 1.6;
      p.ellbogen[1] = 0.05;
      p.halten = 2;
      return p;
    case 97:
    case 98:
    case 99:
    case 113:
      p.sitzen = true;
      p.arm[0] = p.arm[1] = 0.7;
      p.ellbogen[0] = p.ellbogen[1] = 0.9;
      p.neigen = 0.1 * bild;
      return p;
    case 114: return laufen(bild, bilder, 0.3, 0.0);
    case 115:
      p = stehen(bild, bilder);
      for (int a = 0; a < 2; ++a) p.arm_hoch[a] = 0.2 + 2.6 * std::abs(welle(bild, bilder));
      return p;
    case 116:
      p.bein[bild % 2] = 1.2 * std::abs(welle(bild, bilder));
      p.knie[bild % 2] = 1.6;
      p.arm_hoch[0] = p.arm_hoch[1] = 0.5;
      return p;
    case 105:
      p.arm_hoch[1] = 1.0;
      p.arm[1] = 0.6 + 0.8 * welle(bild, bilder);
      p.ellbogen[1] = 1.7;
      p.knie[0] = 0.6;
      p.hocken = 8;
      return p;
    case 106: {  // a somersault
      const double t = anteil(bild, bilder);
      p.kippen = 2 * kPi * t, p.heben = 60 * std::sin(t * kPi), p.knie[0] = p.knie[1] = 1.2 * std::sin(t * kPi);
      return p;
    }
    case 121:
    case 122:
      for (int a = 0; a < 2; ++a) p.arm_hoch[a] = 1.1 + 0.3 * welle(bild, bilder, a * 2.0), p.ellbogen[a] = 0.5;
      p.bein[bild % 2] = 0.3 * std::abs(welle(bild, bilder));
      return p;
    default: return stehen(bild, bilder);
  }
}

Kleidung kleidung_von(int satz) {
  if ((satz >= 35 && satz <= 61) || satz == 102 || satz == 103 || (satz >= 107 && satz <= 113) || satz == 117 ||
      satz == 100)
    return Kleidung::Torwart;
  if (satz == 76 || satz == 78 || satz == 80 || satz == 82 || satz == 83 || (satz >= 86 && satz <= 90))
    return Kleidung::Schiri;
  if (satz == 77 || satz == 79 || satz == 81 || satz == 84 || satz == 85 || (satz >= 91 && satz <= 95))
    return Kleidung::Linienrichter;
  if (satz == 99 || satz == 118) return Kleidung::Trainer;
  if (satz == 98 || satz == 119) return Kleidung::Betreuer;
  return Kleidung::Spieler;
}

constexpr int kFigurW = 72, kFigurH = 64, kFussX = 36, kFussY = 50;

Sprite* figur_sprite(int satz, int bild, int bilder, int richtung) {
  Leinwand8 l(kFigurW, kFigurH);
  Pose p = pose_von(satz, bild, bilder);
  if (satz == 96 || satz == 100) {  // fading away: only every other pixel shows
    figur_zeichnen(l, {kleidung_von(satz), richtung}, p, kFussX, kFussY);
    for (int y = 0; y < l.h; ++y)
      for (int x = 0; x < l.w; ++x)
        if ((x + y) % 2) l.punkt(x, y, 0);
    return packen8(l, kFussX, kFussY);
  }
  if (p.sitzen) {  // the bench under him
    l.strich(kFussX - 10, kFussY - 6, kFussX + 10, kFussY - 6, 2.5, kHolz);
    l.strich(kFussX - 9, kFussY - 6, kFussX - 9, kFussY, 1.2, kHolz);
    l.strich(kFussX + 9, kFussY - 6, kFussX + 9, kFussY, 1.2, kHolz);
  }
  figur_zeichnen(l, {kleidung_von(satz), richtung}, p, kFussX, kFussY);
  return packen8(l, kFussX, kFussY);
}

// The ball: a white ball with dark patches turning over the frames; in the air
// it is drawn a little larger.
Sprite* ball_sprite(int bild, bool luft) {
  Leinwand8 l(12, 12);
  const double r = luft ? 2.6 : 2.2;
  l.ellipse(6, 6, r, r, kWeiss);
  const double w = bild * kPi / 4;
  l.punkt(static_cast<int>(6 + std::cos(w) * r * 0.6), static_cast<int>(6 + std::sin(w) * r * 0.6), kWeiss + 6);
  l.punkt(static_cast<int>(6 - std::cos(w) * r * 0.5), static_cast<int>(6 - std::sin(w) * r * 0.5), kWeiss + 5);
  l.umranden();
  return packen8(l, 6, 6);
}

Sprite* schatten_sprite() {
  Leinwand8 l(12, 8);
  l.ellipse(6, 4, 3.2, 1.3, kSchatten);
  return packen8(l, 6, 4);
}

Sprite* fahne_sprite(int richtung) {
  Leinwand8 l(20, 28);
  l.strich(6, 25, 6, 5, 1.0, kWeiss + 1);
  const double flattern = (richtung % 2) ? 1.0 : 0.0;
  l.strich(6.5, 6, 13, 7.5 + flattern, 3.0, kRotI);
  l.umranden();
  return packen8(l, 6, 25);
}

// ---- goals -------------------------------------------------------------------------
// A goal part drawn through the pitch's projection around its anchor (its
// pitch position): the crossbar with the roof net, the back net, or a post
// with its side net. `halb` draws at half size, the form of wide and quarter views.
struct Tor_Maler {
  Leinwand8& l;
  double ax, ay;     // canvas point of the anchor
  float px, py, pz;  // the anchor on the pitch
  double massstab;
  void bild(float x, float y, float z, double* bx, double* by) const {
    int32_t sx = 0, sy = 0, qx = 0, qy = 0;
    Spielfeld_Nach_Screen_Klein(nullptr, x, y, z, &sx, &sy);
    Spielfeld_Nach_Screen_Klein(nullptr, px, py, pz, &qx, &qy);
    *bx = ax + (sx - qx) * massstab;
    *by = ay + (sy - qy) * massstab;
  }
  void linie(float x0, float y0, float z0, float x1, float y1, float z1, double d, uint8_t c) {
    double a, b, e, f;
    bild(x0, y0, z0, &a, &b);
    bild(x1, y1, z1, &e, &f);
    l.strich(a, b, e, f, d * massstab, c);
  }
  // A net over the four corners, strings every half metre.
  void netz(const std::array<std::array<float, 3>, 4>& e) {
    for (int i = 0; i <= 12; ++i) {
      const float t = i / 12.0f;
      auto mix = [&](const std::array<float, 3>& a, const std::array<float, 3>& b, int k) {
        return a[k] + (b[k] - a[k]) * t;
      };
      linie(mix(e[0], e[1], 0), mix(e[0], e[1], 1), mix(e[0], e[1], 2), mix(e[3], e[2], 0), mix(e[3], e[2], 1),
            mix(e[3], e[2], 2), 0.8, kNetz);
      linie(mix(e[0], e[3], 0), mix(e[0], e[3], 1), mix(e[0], e[3], 2), mix(e[1], e[2], 0), mix(e[1], e[2], 1),
            mix(e[1], e[2], 2), 0.8, kNetz);
    }
  }
};

// Part 0 crossbar, 1 back net, 2 post and side net at the lower y, 3 at the
// upper y; goal 0 at x = 0. No dark edge: around the fine strings of a net
// it would make the net a dark block.
// The picture hangs from where the view places the part (its anchor), so the
// net stands where it stands whatever depth the part is sorted by.
void tor_zeichnen(Leinwand8& l, int tor, int teil, double massstab, double ax, double ay) {
  const float x = tor == 0 ? 0.0f : 10800.0f, hinten = tor == 0 ? -185.0f : 10985.0f;
  const float y0 = 2953, y1 = 3853, z = 300, netz_z = 250;
  const float anker_x = Spielszene_Torteil_X(massstab < 1.0 ? ANSICHT_VIERTEL : ANSICHT_VOLL, 4 * tor + teil);
  Tor_Maler m{l, ax, ay, anker_x, 3403, z, massstab};
  switch (teil) {
    case 0:
      m.netz({{{x, y0, z}, {x, y1, z}, {hinten, y1, netz_z}, {hinten, y0, netz_z}}});
      m.linie(x, y0, z, x, y1, z, 2.2, kWeiss);
      break;
    case 1: m.netz({{{hinten, y0, netz_z}, {hinten, y1, netz_z}, {hinten, y1, 0}, {hinten, y0, 0}}}); break;
    default: {
      const float y = teil == 2 ? y0 : y1;
      m.netz({{{x, y, z}, {hinten, y, netz_z}, {hinten, y, 0}, {x, y, 0}}});
      m.linie(x, y, 0, x, y, z, 2.2, kWeiss);
      break;
    }
  }
}

Sprite* tor_sprite8(int satz) {
  const int teil = satz % 4, tor = (satz / 4) % 2;
  Leinwand8 l(260, 200);
  tor_zeichnen(l, tor, teil, 1.0, 130, 100);
  return packen8(l, 130, 100);
}

// The half-size goal parts in 16-bit pixels.
Sprite* tor_sprite16(int satz) {
  const int teil = satz % 4, tor = (satz / 4) % 2;
  Leinwand8 l(140, 110);
  tor_zeichnen(l, tor, teil, 0.5, 70, 55);
  const std::array<Rgb, 256> pal = szenen_palette();
  Bitmap* b = Bitmap_Anlegen(l.w, l.h, 16);
  if (b == nullptr) return nullptr;
  auto* px = reinterpret_cast<uint16_t*>(b->pixel);
  int x0 = l.w, y0 = l.h, x1 = 0, y1 = 0;
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.w; ++x) {
      const uint8_t i = l.lies(x, y);
      px[y * l.w + x] = i == 0 ? 0 : rgb(pal[i].r, pal[i].g, pal[i].b);
      if (i != 0) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  if (x1 < x0) x0 = y0 = x1 = y1 = 0;
  Sprite* s = Bitmap_Packen(b, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  Bitmap_Befreien(b);
  if (s != nullptr) Sprite_Hotspot_Setzen(s, x0 - 70, y0 - 55);
  return s;
}

// ---- recipes ----------------------------------------------------------------------
// One picture for all eight directions (the ball, its shadow, the goal).
Resf_Bytes liste_gleich(Sprite* s) {
  Resf_Bytes b = s != nullptr ? Resf_Sprites_Payload(std::vector<const Sprite*>(8, s)) : Resf_Bytes{};
  Sprite_Befreien(s);
  return b;
}

// Variant = animation set * 16 + frame.
Resf_Bytes animation_rahmen(const Demo_Ressource& r) {
  const int satz = r.variante / 16, bild = r.variante % 16;
  const Animations_Satz* a = Animations_Satz_Holen(satz);
  const int bilder = a != nullptr ? a->Bilder : 1;
  if (satz == 9 || satz == 10) return liste_gleich(ball_sprite(bild, satz == 9));
  if (satz == 11) return liste_gleich(schatten_sprite());
  if (satz >= 16 && satz <= 31) return liste_gleich(tor_sprite8(satz - 16));
  std::vector<Sprite*> s;
  for (int richtung = 0; richtung < 8; ++richtung)
    s.push_back(satz >= 12 && satz <= 15 ? fahne_sprite(richtung) : figur_sprite(satz, bild, bilder, richtung));
  return liste(std::move(s));
}

Resf_Bytes tor_satz(const Demo_Ressource& r) { return liste_gleich(tor_sprite16(r.variante)); }

Resf_Bytes palette_bild(const Demo_Ressource&) {
  Resf_Grafik g;
  g.breite = 16;
  g.hoehe = 16;
  g.tiefe = 8;
  for (int i = 0; i < 256; ++i) g.daten.push_back(static_cast<uint8_t>(i));
  g.palette = palette_6bit();
  return Resf_Grafik_Payload(g);
}

// Spectators: six figures (hair, skin, build); each frame of a set dresses
// them in other clothes; animated gestures hold four steps as sub-pictures.
struct Zuschauer_Art {
  bool sitzt, arme_hoch, klatschen, faust, fahne, schwenken, oben_klatschen, aufspringen, schal, trommel, trompete;
};

Zuschauer_Art zuschauer_art(const char* name) {
  auto hat = [&](const char* t) { return std::strstr(name, t) != nullptr; };
  Zuschauer_Art a{};
  a.sitzt = hat("SITZEN") || hat("sitzen");
  a.arme_hoch = hat("ARMEHOCH");
  a.klatschen = hat("beifall");
  a.faust = hat("faust");
  a.fahne = hat("fahne");
  a.schwenken = hat("schwenken");
  a.oben_klatschen = hat("klatschenoben");
  a.aufspringen = hat("aufspringen");
  a.schal = hat("schal");
  a.trommel = hat("Trommler");
  a.trompete = hat("Trompete");
  return a;
}

bool zuschauer_animiert(const Zuschauer_Art& a) {
  return a.klatschen || a.faust || a.schwenken || a.oben_klatschen || a.aufspringen || a.trommel || a.trompete;
}

Sprite* zuschauer_sprite(const Zuschauer_Art& a, int figur, int kleid, int schritt) {
  Leinwand8 l(16, 20);
  const double fx = 8, fuss = 18;
  const bool steht = !a.sitzt || (a.aufspringen && schritt >= 1 && schritt <= 2);
  const double huefte = steht ? fuss - 6 : fuss - 3;
  const double schulter = huefte - 5.5;
  const uint8_t kleidung = static_cast<uint8_t>(kPublikum + 4 * ((figur * 3 + kleid * 5) % 8) + (figur % 2));
  const uint8_t haut = static_cast<uint8_t>(TRIKOT_HAUT_ERSTE + (figur * 2) % 9);
  const uint8_t haar = static_cast<uint8_t>(TRIKOT_HAAR_ERSTE + (figur * 5 + kleid) % 16);
  if (steht) {
    l.strich(fx - 1, huefte, fx - 1, fuss, 1.4, kWeiss + 6);
    l.strich(fx + 1, huefte, fx + 1, fuss, 1.4, kWeiss + 6);
  } else {
    l.strich(fx - 1, huefte, fx - 1, fuss, 1.4, kWeiss + 6);
    l.strich(fx + 1, huefte, fx + 1, fuss, 1.4, kWeiss + 6);
  }
  l.strich(fx, huefte, fx, schulter, 4.0, kleidung);
  // Arms by gesture and step.
  const double w = std::sin(schritt * kPi / 2);
  auto arm = [&](int seite, double ex, double ey, double hx, double hy) {
    l.strich(fx + seite * 1.8, schulter + 0.5, fx + seite * ex, schulter + ey, 1.2, kleidung);
    l.strich(fx + seite * ex, schulter + ey, fx + seite * hx, schulter + hy, 1.1, haut);
  };
  if (a.arme_hoch || a.oben_klatschen || (a.aufspringen && steht)) {
    const double auf = a.oben_klatschen ? 1.5 - 1.2 * std::abs(w) : 2.6;
    arm(-1, 2.4, -3.0, auf, -6.5);
    arm(1, 2.4, -3.0, auf, -6.5);
  } else if (a.klatschen) {
    const double zu = 1.0 + 1.6 * std::abs(w);
    arm(-1, 2.4, 2.0, zu, 1.0);
    arm(1, 2.4, 2.0, zu, 1.0);
  } else if (a.faust) {
    arm(-1, 2.5, 2.5, 2.2, 4.0);
    arm(1, 2.6, -2.0 - 1.5 * std::abs(w), 2.2, -5.0 - 2.0 * std::abs(w));
  } else if (a.fahne || a.schal) {
    const double neig = a.schwenken ? 2.5 * w : 0.0;
    arm(-1, 2.4, -2.5, 1.5, -5.5);
    arm(1, 2.4, -2.5, 1.5, -5.5);
    if (a.fahne) {
      l.strich(fx + 1.5, schulter - 5.5, fx + 1.5 + neig, schulter - 13, 0.8, kWeiss + 2);
      l.rechteck(static_cast<int>(fx + 2 + neig), static_cast<int>(schulter - 13), 5, 3,
                 static_cast<uint8_t>(kPublikum + 4 * (kleid % 8)));
    } else {
      l.strich(fx - 3 - neig, schulter - 6.5, fx + 3 + neig, schulter - 6.5, 1.6,
               static_cast<uint8_t>(kPublikum + 4 * ((kleid + 3) % 8)));
    }
  } else if (a.trommel) {
    l.ellipse(fx, huefte - 1, 3.0, 2.0, kHolz);
    arm(-1, 2.5, 2.0, 1.5, 3.0 - 2.0 * std::max(0.0, w));
    arm(1, 2.5, 2.0, 1.5, 3.0 - 2.0 * std::max(0.0, -w));
  } else if (a.trompete) {
    arm(-1, 1.5, 0.5, 0.5, -1.5);
    arm(1, 1.5, 0.5, 0.5, -1.5);
    l.strich(fx, schulter - 1.5, fx + 4 + std::abs(w), schulter - 1.5 - std::abs(w), 1.2, kGelb);
  } else {
    arm(-1, 2.2, 2.5, 1.6, 4.5);
    arm(1, 2.2, 2.5, 1.6, 4.5);
  }
  l.ellipse(fx, schulter - 2.2, 1.7, 1.8, haut);
  l.strich(fx - 1.2, schulter - 3.4, fx + 1.2, schulter - 3.4, 1.2, haar);
  l.umranden();
  return packen8(l, 8, 18);
}

Resf_Bytes zuschauer_rahmen(const Demo_Ressource& r) {
  const int satz = r.variante / 4, bild = r.variante % 4;
  const Zuschauer_Satz* z = Zuschauer_Satz_Holen(satz);
  if (z == nullptr) return {};
  const Zuschauer_Art a = zuschauer_art(z->Name);
  const int figur = z->Name[std::strlen(z->Name) - 1] - '0';
  std::vector<Sprite*> s;
  const int schritte = zuschauer_animiert(a) ? 4 : 1;
  for (int i = 0; i < schritte; ++i) s.push_back(zuschauer_sprite(a, figur, bild, i));
  return liste(std::move(s));
}

// Advertising boards as palette sprites: a deep blue board with a light frame
// and a gold sponsor band, leaning like the touch line it stands on (group A
// falls to the right, group B rises).
Resf_Bytes bande(const Demo_Ressource& r) {
  const bool halb = r.nummer >= WERBUNG_HALB_ERSTE;
  const int n = (r.nummer - (halb ? WERBUNG_HALB_ERSTE : WERBUNG_VOLL_ERSTE));
  const bool steigt = n >= 16;
  const int s = halb ? 1 : 2;
  const int laenge = 64 * s, hoehe = 6 * s, schraeg = laenge / 4;
  Leinwand8 l(laenge, hoehe + schraeg + 1);
  const Rgb band[8] = {{232, 184, 48},  {240, 238, 222}, {208, 44, 44},   {90, 180, 90},
                       {120, 160, 240}, {240, 130, 30},  {200, 120, 200}, {232, 184, 48}};
  for (int x = 0; x < laenge; ++x) {
    const int oben = steigt ? schraeg - x / 4 : x / 4;
    for (int y = 0; y < hoehe; ++y) {
      uint8_t c = 1;  // panel
      if (y == 0 || y == hoehe - 1 || x == 0 || x == laenge - 1)
        c = 2;  // frame
      else if (y >= hoehe / 2 - s / 2 && y <= hoehe / 2 && ((x / (4 * s) + n) % 5) != 0)
        c = 3;  // band
      l.punkt(x, oben + y, c);
    }
  }
  Resf_Bytes pal(768, 0);
  auto setze = [&](int i, Rgb c) {
    pal[3 * i] = uint8_t(c.r), pal[3 * i + 1] = uint8_t(c.g), pal[3 * i + 2] = uint8_t(c.b);
  };
  setze(1, {24, 40, 104});
  setze(2, {214, 222, 240});
  setze(3, band[n % 8]);
  Bitmap* b = Bitmap_Anlegen(l.w, l.h, 8);
  if (b == nullptr) return {};
  std::memcpy(b->pixel, l.px.data(), l.px.size());
  Sprite* sp = Bitmap_Packen(b, 0, 0, l.w, l.h);
  Bitmap_Befreien(b);
  if (sp == nullptr) return {};
  Resf_Bytes p = Resf_Sprite_Payload(sp, 0, 0, &pal);
  Sprite_Befreien(sp);
  return p;
}

// ---- markers, panels and the frame -----------------------------------------------
struct Bild16 {
  int w, h;
  std::vector<uint16_t> px;
  Bild16(int breite, int hoehe) : w(breite), h(hoehe), px(static_cast<std::size_t>(breite) * hoehe, 0) {}
  void punkt(int x, int y, uint16_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * w + x] = c;
  }
  void rechteck(int x, int y, int rw, int rh, uint16_t c) {
    for (int j = y; j < y + rh; ++j)
      for (int i = x; i < x + rw; ++i) punkt(i, j, c);
  }
  void rahmen(int x, int y, int rw, int rh, uint16_t c) {
    rechteck(x, y, rw, 1, c), rechteck(x, y + rh - 1, rw, 1, c), rechteck(x, y, 1, rh, c),
        rechteck(x + rw - 1, y, 1, rh, c);
  }
  void kreis(double cx, double cy, double rx, double ry, uint16_t c, double ring = 0) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double ex = (x + 0.5 - cx) / rx, ey = (y + 0.5 - cy) / ry, d = ex * ex + ey * ey;
        if (d <= 1.0 && (ring <= 0 || d >= (1 - ring) * (1 - ring))) punkt(x, y, c);
      }
  }
  void dreieck(double x0, double y0, double x1, double y1, double x2, double y2, uint16_t c) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double px_ = x + 0.5, py = y + 0.5;
        const double d1 = (px_ - x1) * (y0 - y1) - (x0 - x1) * (py - y1);
        const double d2 = (px_ - x2) * (y1 - y2) - (x1 - x2) * (py - y2);
        const double d3 = (px_ - x0) * (y2 - y0) - (x2 - x0) * (py - y0);
        if (!((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0))) punkt(x, y, c);
      }
  }
  // A bevelled button face.
  void knopf(int x, int y, int rw, int rh, bool hell) {
    rechteck(x, y, rw, rh, hell ? kGold : kPanel);
    rechteck(x, y, rw, 1, kPanelHell), rechteck(x, y, 1, rh, kPanelHell);
    rechteck(x, y + rh - 1, rw, 1, kDunkel), rechteck(x + rw - 1, y, 1, rh, kDunkel);
  }
};

Resf_Bytes als_sprite16(const Bild16& b, int hx, int hy) {
  Bitmap* bm = Bitmap_Anlegen(b.w, b.h, 16);
  if (bm == nullptr) return {};
  std::memcpy(bm->pixel, b.px.data(), b.px.size() * 2);
  Sprite* s = Bitmap_Packen(bm, 0, 0, b.w, b.h);
  Bitmap_Befreien(bm);
  if (s == nullptr) return {};
  Resf_Bytes p = Resf_Sprite_Payload(s, hx, hy);
  Sprite_Befreien(s);
  return p;
}

Resf_Bytes als_grafik16(const Bild16& b) {
  Resf_Grafik g;
  g.breite = b.w;
  g.hoehe = b.h;
  g.tiefe = 16;
  for (uint16_t p : b.px) Le16_Anhaengen(g.daten, p);
  return Resf_Grafik_Payload(g);
}

// Pictograms of the view's buttons: 0 own match, 1 next, 2 previous, 3 larger,
// 4 smaller; then the menu column's: table, ticker, turn the pitch, labels,
// team screen, tactics, fast, replay, pause, load, save, leave.
void symbol(Bild16& b, int x, int y, int g, int art, uint16_t c) {
  const double m = g / 2.0;
  switch (art) {
    case 0:
      b.kreis(x + m, y + m, m * 0.6, m * 0.6, c);
      b.kreis(x + m, y + m, m * 0.3, m * 0.3, kPanel);
      break;
    case 1: b.dreieck(x + g * 0.3, y + g * 0.2, x + g * 0.3, y + g * 0.8, x + g * 0.8, y + m, c); break;
    case 2: b.dreieck(x + g * 0.7, y + g * 0.2, x + g * 0.7, y + g * 0.8, x + g * 0.2, y + m, c); break;
    case 3:
      b.rahmen(x + g / 5, y + g / 5, g * 3 / 5, g * 3 / 5, c);
      b.rechteck(x + g / 2 - 1, y + g / 3, 2, g / 3, c);
      b.rechteck(x + g / 3, y + g / 2 - 1, g / 3, 2, c);
      break;
    case 4:
      b.rahmen(x + g / 5, y + g / 5, g * 3 / 5, g * 3 / 5, c);
      b.rechteck(x + g / 3, y + g / 2 - 1, g / 3, 2, c);
      break;
    case 5:
      for (int i = 0; i < 4; ++i) b.rechteck(x + g / 5, y + g / 5 + i * g / 6, g * 3 / 5, 1, c);
      break;
    case 6:
      for (int i = 0; i < 3; ++i) b.rechteck(x + g / 5, y + g / 4 + i * g / 5, g * (3 - i) / 5, 2, c);
      break;
    case 7:
      b.kreis(x + m, y + m, m * 0.6, m * 0.6, c, 0.3);
      b.dreieck(x + m + 2, y + g * 0.15, x + m + 2, y + g * 0.45, x + g * 0.85, y + g * 0.3, c);
      break;
    case 8:
      b.rechteck(x + g / 4, y + g / 3, g / 2, g / 4, c);
      b.rechteck(x + g / 2 - 1, y + g / 2, 2, g / 4, c);
      break;
    case 9:
      for (int i = 0; i < 3; ++i) b.kreis(x + g * (0.3 + 0.2 * i), y + m, 1.6, 1.6, c);
      b.rechteck(x + g / 5, y + g * 2 / 3, g * 3 / 5, 2, c);
      break;
    case 10:
      b.rahmen(x + g / 5, y + g / 5, g * 3 / 5, g * 3 / 5, c);
      b.kreis(x + m, y + m, 2, 2, c);
      break;
    case 11:
      b.dreieck(x + g * 0.15, y + g * 0.25, x + g * 0.15, y + g * 0.75, x + m, y + m, c);
      b.dreieck(x + m, y + g * 0.25, x + m, y + g * 0.75, x + g * 0.85, y + m, c);
      break;
    case 12:
      b.kreis(x + m, y + m, m * 0.6, m * 0.6, c, 0.3);
      b.dreieck(x + g * 0.15, y + g * 0.3, x + g * 0.45, y + g * 0.3, x + g * 0.3, y + g * 0.55, c);
      break;
    case 13:
      b.rechteck(x + g / 4, y + g / 4, g / 6, g / 2, c);
      b.rechteck(x + g * 7 / 12, y + g / 4, g / 6, g / 2, c);
      break;
    case 14:
      b.rechteck(x + g / 4, y + g / 5, g / 2, g * 3 / 5, c);
      b.dreieck(x + g / 3, y + m, x + g * 2 / 3, y + m, x + m, y + g * 0.8, kPanel);
      break;
    case 15:
      b.rechteck(x + g / 4, y + g / 5, g / 2, g * 3 / 5, c);
      b.rechteck(x + g / 3, y + g / 5, g / 3, g / 4, kPanel);
      break;
    default:
      b.rahmen(x + g / 5, y + g / 5, g * 3 / 5, g * 3 / 5, c);
      b.dreieck(x + g / 2, y + g / 2, x + g * 0.9, y + g * 0.35, x + g * 0.9, y + g * 0.65, kRot);
      break;
  }
}

// The view panel: five buttons in a row, 26 x 22 each.
constexpr int kPanelKnopfB = 26, kPanelKnopfH = 22;

Resf_Bytes ansicht_panel(const Demo_Ressource& r) {
  Bild16 b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, kPanel);
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  for (int i = 0; i < 5; ++i) {
    const int x = 2 + i * (kPanelKnopfB + 2);
    const bool hell = r.variante - 1 == i;
    if (r.variante != 0 && !hell) continue;
    b.knopf(x, 2, kPanelKnopfB, kPanelKnopfH, hell);
    symbol(b, x + 2, 2, kPanelKnopfH, i, hell ? kPanel : kText);
  }
  if (r.variante != 0) {  // a lit button alone, placed over the panel
    Bild16 k(kPanelKnopfB, kPanelKnopfH);
    k.knopf(0, 0, kPanelKnopfB, kPanelKnopfH, true);
    symbol(k, 2, 0, kPanelKnopfH, r.variante - 1, kPanel);
    return als_sprite16(k, 2 + (r.variante - 1) * (kPanelKnopfB + 2), 2);
  }
  return als_sprite16(b, 0, 0);
}

// The steering panel: seven buttons in a row, 20 x 24 each. Narrow enough
// that in a quarter view it stays clear of the view panel (5 + 150 < 303 - 144).
constexpr int kSteuerKnopfB = 20, kSteuerKnopfH = 24, kSteuerAbstand = 21;

// Masks of the panels' buttons (8-bit, 1 where the button is).
Resf_Bytes maske(const Demo_Ressource& r) {
  Resf_Grafik g;
  g.breite = r.breite;
  g.hoehe = r.hoehe;
  g.tiefe = 8;
  g.daten.assign(static_cast<std::size_t>(r.breite) * r.hoehe, 0);
  const bool steuer = r.nummer >= 1745;
  const int i = steuer ? r.nummer - 1745 : r.nummer - 1740;
  const int kb = steuer ? kSteuerKnopfB : kPanelKnopfB, kh = steuer ? kSteuerKnopfH : kPanelKnopfH;
  const int x0 = steuer ? 2 + i * kSteuerAbstand : 2 + i * (kPanelKnopfB + 2);
  for (int y = 2; y < 2 + kh && y < r.hoehe; ++y)
    for (int x = x0; x < x0 + kb && x < r.breite; ++x) g.daten[static_cast<std::size_t>(y) * r.breite + x] = 1;
  g.palette.assign(768, 0);
  g.palette[3] = g.palette[4] = g.palette[5] = 255;
  return Resf_Grafik_Payload(g);
}

// The steering panel: run to six directions and shoot.
Resf_Bytes steuer_panel(const Demo_Ressource& r) {
  Bild16 b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, kPanel);
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  const double winkel[6] = {-0.75, 0.0, 0.75, -2.4, kPi, 2.4};
  for (int i = 0; i < 7; ++i) {
    const int x = 2 + i * kSteuerAbstand;
    b.knopf(x, 2, kSteuerKnopfB, kSteuerKnopfH, r.variante == 1 && i == 0);
    if (i < 6) {
      const double w = winkel[i < 3 ? i + 3 : i - 3];
      const double cx = x + kSteuerKnopfB / 2, cy = 14;
      b.dreieck(cx + std::cos(w) * 8, cy + std::sin(w) * 8, cx + std::cos(w + 2.4) * 6, cy + std::sin(w + 2.4) * 6,
                cx + std::cos(w - 2.4) * 6, cy + std::sin(w - 2.4) * 6, kText);
    } else {
      b.kreis(x + kSteuerKnopfB / 2, 14, 6, 6, kText);
      b.kreis(x + kSteuerKnopfB / 2, 14, 2.5, 2.5, kDunkel);
    }
  }
  return als_sprite16(b, 0, 0);
}

// Markers drawn over the pitch: rings under players, arrows, cards, symbols.
Resf_Bytes marker(const Demo_Ressource& r) {
  Bild16 b(r.breite, r.hoehe);
  const uint16_t farben[4] = {kGold, rgb(90, 150, 240), kRot, kText};
  const int v = r.variante;
  if (v < 100) {  // rings under a player
    b.kreis(b.w / 2.0, b.h / 2.0, b.w / 2.0 - 0.5, b.h / 2.0 - 0.5, farben[v % 4], 0.3);
    return als_sprite16(b, b.w / 2, b.h / 2);
  }
  if (v < 200) {  // arrows in eight directions
    const double w = (v - 100) % 8 * kPi / 4 - kPi / 2;
    const double cx = b.w / 2.0, cy = b.h / 2.0, l = b.w / 2.0 - 1;
    b.dreieck(cx + std::cos(w) * l, cy + std::sin(w) * l, cx + std::cos(w + 2.5) * l * 0.7,
              cy + std::sin(w + 2.5) * l * 0.7, cx + std::cos(w - 2.5) * l * 0.7, cy + std::sin(w - 2.5) * l * 0.7,
              kGold);
    return als_sprite16(b, b.w / 2, b.h / 2);
  }
  if (v < 300) {  // symbols on a small panel
    b.knopf(0, 0, b.w, b.h, false);
    symbol(b, (b.w - b.h) / 2, 0, b.h, v - 200, kText);
    return als_sprite16(b, 0, 0);
  }
  switch (v - 300) {  // cards, the injury cross, tiredness
    case 0:
      b.rechteck(1, 0, b.w - 2, b.h, kGold);
      b.rahmen(1, 0, b.w - 2, b.h, kDunkel);
      break;
    case 1:
      b.rechteck(1, 0, b.w - 2, b.h, kRot);
      b.rahmen(1, 0, b.w - 2, b.h, kDunkel);
      break;
    case 2:
      b.rechteck(b.w / 2 - 1, 0, 3, b.h, kRot);
      b.rechteck(0, b.h / 2 - 1, b.w, 3, kRot);
      break;
    default:
      b.kreis(b.w / 2.0, b.h / 2.0, b.w / 2.0, b.h / 2.0, kRot);
      b.rechteck(b.w / 2 - 1, 2, 2, b.h - 6, kText);
      b.rechteck(b.w / 2 - 1, b.h - 3, 2, 2, kText);
      break;
  }
  return als_sprite16(b, b.w / 2, b.h);
}

// The menu column: background, lit and pressed button faces, the twelve icons.
Resf_Bytes menue_spalte(const Demo_Ressource& r) {
  Bild16 b(r.breite, r.hoehe);
  if (r.variante == 0) {
    b.rechteck(0, 0, b.w, b.h, kPanel);
    b.rahmen(0, 0, b.w, b.h, kRahmen);
    static const int ys[12] = {17, 52, 87, 122, 157, 191, 227, 262, 297, 365, 400, 445};
    for (int i = 0; i < 12; ++i) {
      b.knopf(0, ys[i], 28, 29, false);
      symbol(b, 1, ys[i] + 1, 26, 5 + i, kText);
    }
  } else {
    b.knopf(0, 0, b.w, b.h, r.variante == 1);
    if (r.variante == 2) b.rechteck(1, 1, b.w - 2, b.h - 2, kPanelHell);
  }
  return als_grafik16(b);
}

// The frame around the views by layout: 0 four quarters, 1 wide above
// quarters, 2 quarters above wide, 3 two wide, 4 one full-screen view.
Resf_Bytes rahmen_bild(const Demo_Ressource& r) {
  Bild16 b(640, 480);
  b.rechteck(0, 0, 640, 480, kPanel);
  b.rechteck(0, 0, 640, 4, kPanelHell);
  const uint16_t leer = rgb(16, 28, 70);
  auto feld = [&](int x, int y, int w, int h) {
    b.rechteck(x, y, w, h, leer);
    b.rahmen(x - 1, y - 1, w + 2, h + 2, kRahmen);
  };
  switch (r.variante) {
    case 0: feld(5, 4, 298, 233), feld(308, 4, 300, 233), feld(5, 242, 298, 233), feld(308, 242, 300, 233); break;
    case 1: feld(5, 4, 603, 233), feld(5, 242, 298, 233), feld(308, 242, 300, 233); break;
    case 2: feld(5, 4, 298, 233), feld(308, 4, 300, 233), feld(5, 242, 603, 233); break;
    case 3: feld(5, 4, 603, 233), feld(5, 242, 603, 233); break;
    default: feld(5, 4, 603, 471); break;
  }
  b.rechteck(612, 0, 28, 480, kPanel);
  return als_grafik16(b);
}

// The mark of the active view: a gold frame one pixel round the view and
// one pixel into it, clear inside, with brighter corners.
Resf_Bytes markierung_bild(const Demo_Ressource& r) {
  Bild16 b(r.breite, r.hoehe);
  b.rahmen(0, 0, b.w, b.h, kGold);
  b.rahmen(1, 1, b.w - 2, b.h - 2, kGold);
  const uint16_t hell = rgb(255, 236, 150);
  for (int x : {0, b.w - 12})
    for (int y : {0, b.h - 2}) b.rechteck(x, y, 12, 2, hell);
  for (int x : {0, b.w - 2})
    for (int y : {0, b.h - 12}) b.rechteck(x, y, 2, 12, hell);
  return als_sprite16(b, 0, 0);
}

// The name bar over a view: a deep blue strip that darkens towards its
// foot, a light rule under it, and a gold mark under the half of the
// manager's own club (variant 0 home, 1 away, 2 none).
Resf_Bytes namensleiste_bild(const Demo_Ressource& r) {
  Bild16 b(r.breite, r.hoehe);
  for (int y = 0; y < b.h; ++y) b.rechteck(0, y, b.w, 1, rgb(30 - y / 2, 48 - y, 108 - 2 * y));
  b.rechteck(0, 0, b.w, 1, kPanelHell);
  b.rechteck(0, b.h - 1, b.w, 1, kRahmen);
  const int seite = r.variante % 3;
  if (seite < 2) b.rechteck(seite == 0 ? 0 : b.w / 2, b.h - 3, b.w / 2, 2, kGold);
  return als_grafik16(b);
}

// The set-piece taker window: value bars, the title bar, the bottom bar with
// its OK button and that button lit.
void ok_knopf(Bild16& b, int x, int y, bool hell) {
  b.knopf(x, y, 32, 18, hell);
  const uint16_t c = hell ? kPanel : kText;
  b.kreis(x + 11, y + 9, 4.5, 5.5, c, 0.35);
  b.rechteck(x + 18, y + 4, 2, 11, c);
  b.dreieck(x + 19.5, y + 9.5, x + 25, y + 3.5, x + 26.5, y + 5, c);
  b.dreieck(x + 19.5, y + 8.5, x + 26.5, y + 14.5, x + 25, y + 15.5, c);
}

Resf_Bytes standard_fenster_bild(const Demo_Ressource& r) {
  Bild16 b(r.breite, r.hoehe);
  switch (r.variante) {
    case 0:  // a bar of the list, pale blue
    case 1:  // the bar of the kind's skill, gold
      for (int x = 0; x < b.w; ++x)
        b.rechteck(x, 0, 1, b.h, r.variante == 0 ? rgb(120 + x * 3, 150 + x * 2, 230) : rgb(200 + x, 160 + x, 60));
      b.rechteck(0, 0, b.w, 1, kPanelHell);
      break;
    case 2:  // title bar
      b.rechteck(0, 0, b.w, b.h, kPanel);
      b.rechteck(0, 0, b.w, 14, kPanelHell);
      b.rahmen(0, 0, b.w, b.h, kRahmen);
      break;
    case 5:  // the small face frame: a taker's head and shoulders in gold
      b.rechteck(0, 0, b.w, b.h, rgb(16, 28, 70));
      b.kreis(b.w / 2.0, b.h + 4.0, 12, 9, kText);
      b.kreis(b.w / 2.0, 10, 6, 6.5, kText);
      b.rahmen(0, 0, b.w, b.h, kGold);
      b.rahmen(1, 1, b.w - 2, b.h - 2, kPanelHell);
      break;
    case 3:  // bottom bar with the OK button
      b.rechteck(0, 0, b.w, b.h, kPanel);
      b.rahmen(0, 0, b.w, b.h, kRahmen);
      ok_knopf(b, 262, 1, false);
      break;
    default:  // the OK button lit
      ok_knopf(b, 0, 1, true);
      break;
  }
  return als_grafik16(b);
}

// ---- sounds ----------------------------------------------------------------------
constexpr int kRate = 22050;

Resf_Bytes wav(const std::vector<float>& s) {
  Resf_Bytes b;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)), b.push_back(static_cast<uint8_t>(v >> 8)); };
  const auto daten = static_cast<uint32_t>(s.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  u32(36 + daten);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  u32(daten);
  for (float v : s) u16(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 30000)));
  return Resf_Sound_Payload(b);
}

// Effect sounds: kicks, woodwork, net, keeper, whistles, a cry, clicks.
Resf_Bytes effekt(const Demo_Ressource& r) {
  const int v = r.variante;
  const double dauer = v == 10 ? 0.9 : v == 11 ? 1.4 : v == 12 ? 0.5 : 0.25;
  std::vector<float> s(static_cast<std::size_t>(dauer * kRate));
  uint32_t zufall = 12345u + static_cast<uint32_t>(v) * 7919u;
  auto rauschen = [&]() {
    zufall = zufall * 1103515245u + 12345u;
    return static_cast<float>((zufall >> 16) & 0x7FFF) / 16384.0f - 1.0f;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double wert = 0;
    if (v <= 4) {  // a kick: a thump with a short noise
      wert = std::sin(2 * kPi * (90 + 20 * v) * t) * std::exp(-t * 30) + 0.4 * rauschen() * std::exp(-t * 60);
    } else if (v <= 6) {  // the post rings
      wert = 0.6 * std::sin(2 * kPi * (820 + 160 * (v - 5)) * t) * std::exp(-t * 9);
    } else if (v == 7) {  // the net swishes
      wert = 0.5 * rauschen() * std::sin(kPi * t / dauer);
    } else if (v == 8) {  // the keeper's gloves
      wert = 0.7 * rauschen() * std::exp(-t * 40);
    } else if (v <= 11) {  // whistles: short, long, the final triple
      const double an = v == 11 ? (std::fmod(t, 0.47) < 0.38 ? 1.0 : 0.0) : 1.0;
      wert = an * 0.45 * std::sin(2 * kPi * 2600 * t + 3 * std::sin(2 * kPi * 30 * t)) *
             std::min(1.0, (dauer - t) * 20);
    } else if (v == 12) {  // a cry of pain
      wert = 0.5 * std::sin(2 * kPi * (420 - 200 * t) * t) * std::sin(kPi * t / dauer);
    } else {  // clicks, the substitution board's beam and buttons
      wert = 0.5 * std::sin(2 * kPi * (1200 + 300 * (v - 13)) * t) * std::exp(-t * 50);
    }
    s[i] = static_cast<float>(wert);
  }
  return wav(s);
}

// Crowd sounds: the murmur of the stands (looping), chants, whistling,
// applause and the reactions to near misses and goals. Noise shaped by a
// slow swell, with voices where a crowd sings.
Resf_Bytes publikum(const Demo_Ressource& r) {
  const int v = r.variante;
  const double dauer = v <= 1 ? 4.0 : 2.5;
  std::vector<float> s(static_cast<std::size_t>(dauer * kRate));
  uint32_t zufall = 4711u + static_cast<uint32_t>(v) * 104729u;
  double tief = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    zufall = zufall * 1103515245u + 12345u;
    const double n = static_cast<double>((zufall >> 16) & 0x7FFF) / 16384.0 - 1.0;
    tief += (n - tief) * (v >= 5 && v <= 6 ? 0.35 : 0.08);  // whistling is brighter
    double huelle = v <= 1 ? 1.0 : std::sin(kPi * t / dauer);
    double wert = 0.5 * tief * (v <= 1 ? 0.6 + 0.1 * std::sin(2 * kPi * 0.3 * t) : 1.0);
    if (v == 2 || v == 3) {  // a chant: two notes over the murmur
      const double ton = std::fmod(t, 0.8) < 0.4 ? 330 : 392;
      wert += 0.18 * std::sin(2 * kPi * ton * (v == 3 ? 1.25 : 1.0) * t) * (0.6 + 0.4 * std::sin(2 * kPi * 5 * t));
    } else if (v == 7) {  // applause: many short claps
      wert *= (zufall >> 7) % 5 == 0 ? 1.6 : 0.5;
    } else if (v >= 8) {  // reactions: a swell that rises and falls
      huelle = std::sin(kPi * std::min(1.0, t / dauer * (v == 11 ? 0.8 : 1.2)));
    }
    s[i] = static_cast<float>(wert * huelle);
  }
  return wav(s);
}

// ---- the catalogue -----------------------------------------------------------------
void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  k.push_back({SPIELSZENE_PALETTE_BILD, d, RESF_GRAFIK, 16, 16, "match view: scene palette", &palette_bild, 0});
  // Frames of the animation sets; a frame several sets share is written once.
  std::vector<int> schon;
  for (int satz = 0; satz < ANIMATIONS_SAETZE; ++satz) {
    const Animations_Satz* a = Animations_Satz_Holen(satz);
    for (int b = 0; b < a->Bilder; ++b) {
      const int nummer = a->Erste_Ressource + b;
      if (std::find(schon.begin(), schon.end(), nummer) != schon.end()) continue;
      schon.push_back(nummer);
      k.push_back({nummer, d, RESF_SPRITES, 0, 0, "match view: animation frame, eight directions", &animation_rahmen,
                   satz * 16 + b});
    }
  }
  for (int i = 0; i < TOR_SAETZE; ++i)
    k.push_back({TOR_SAETZE_ERSTE + i, d, RESF_SPRITES, 0, 0, "match view: goal part, half size", &tor_satz, i % 8});
  for (int z = 0; z < ZUSCHAUER_SAETZE; ++z) {
    const Zuschauer_Satz* s = Zuschauer_Satz_Holen(z);
    for (int b = 0; b < s->Bilder; ++b)
      k.push_back(
          {s->Erste_Ressource + b, d, RESF_SPRITES, 0, 0, "match view: spectator", &zuschauer_rahmen, z * 4 + b});
  }
  for (int i = 0; i < 2 * WERBUNG_BILDER; ++i)
    k.push_back({WERBUNG_VOLL_ERSTE + i, Demo_Container::Werbung, RESF_SPRITE_PAL, 0, 0,
                 "match view: advertising board", &bande, 0});
  for (int i = 0; i < STADION_EFFEKTE; ++i) {
    static const int kVariante[STADION_EFFEKTE] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 16};
    k.push_back({static_cast<int>(Stadion_Sounds[i].Ressource), d, RESF_SOUND, 0, 0, "match view: effect sound",
                 &effekt, kVariante[i]});
  }
  // The crowd: background 0 and 1, chants, a foul, whistling, applause, a
  // near miss, the reactions, more chants and the roar at a goal.
  for (int i = STADION_EFFEKTE; i < STADION_SOUNDS; ++i) {
    static const int kArt[STADION_SOUNDS - STADION_EFFEKTE] = {0,  1,  2,  3, 8,  5, 6, 7, 9,
                                                               10, 11, 11, 8, 10, 2, 3, 3, 11};
    k.push_back({static_cast<int>(Stadion_Sounds[i].Ressource), d, RESF_SOUND, 0, 0, "match view: crowd sound",
                 &publikum, kArt[i - STADION_EFFEKTE]});
  }
  // The view panel and its lit buttons; the panel masks; the steering panel.
  k.push_back({1814, d, RESF_SPRITE, 144, 26, "match view: view panel", &ansicht_panel, 0});
  for (int i = 0; i < 5; ++i)
    k.push_back({1815 + i, d, RESF_SPRITE, 144, 26, "match view: view panel, lit button", &ansicht_panel, i + 1});
  for (int i = 0; i < 5; ++i)
    k.push_back({1740 + i, d, RESF_GRAFIK, 144, 26, "match view: view panel mask", &maske, 0});
  for (int i = 0; i < 7; ++i) k.push_back({1745 + i, d, RESF_GRAFIK, 150, 28, "match view: steering mask", &maske, 0});
  k.push_back({1820, d, RESF_SPRITE, 150, 28, "match view: steering panel", &steuer_panel, 0});
  for (int i = 0; i < 7; ++i)
    k.push_back({1821 + i, d, RESF_SPRITE, 12, 12, "match view: steering arrow", &marker, 100 + i});
  k.push_back({1791, d, RESF_SPRITE, 14, 14, "match view: camera marker", &marker, 100 + 4});
  for (int i = 0; i < 3; ++i) k.push_back({1792 + i, d, RESF_SPRITE, 18, 7, "match view: player ring", &marker, i});
  for (int i = 0; i < 3; ++i)
    k.push_back({1795 + i, d, RESF_SPRITE, 10, 4, "match view: small player ring", &marker, i});
  for (int i = 0; i < 8; ++i)
    k.push_back({1798 + i, d, RESF_SPRITE, 14, 14, "match view: direction arrow", &marker, 100 + i});
  for (int i = 0; i < 8; ++i)
    k.push_back({1806 + i, d, RESF_SPRITE, 8, 8, "match view: small direction arrow", &marker, 100 + i});
  for (int i = 0; i < 6; ++i)
    k.push_back({1832 + i, d, RESF_SPRITE, 30, 22, "match view: indicator", &marker, 200 + 11 + i % 3});
  for (int i = 0; i < 12; ++i)
    k.push_back({1938 + i, d, RESF_SPRITE, 26, 26, "match view: menu icon", &marker, 205 + i});
  for (int i = 0; i < 4; ++i)
    k.push_back({1951 + i, d, RESF_SPRITE, 6, 9, "match view: card and cross", &marker, 300 + i});
  for (int i = 0; i < 6; ++i)
    k.push_back({1955 + i, d, RESF_SPRITE, 8, 10, "match view: tiredness marker", &marker, 303});
  for (int i = 0; i < 16; ++i)
    k.push_back({1961 + i, d, RESF_SPRITE, 22, 18, "match view: window button", &marker, 200 + i});
  for (int i = 0; i < 5; ++i)
    k.push_back({1977 + i, d, RESF_SPRITE, 22, 18, "match view: table button", &marker, 216 + i});
  // Large stand pictures and the menu column.
  for (int i = 0; i < SPIELSZENE_EINZELBILDER; ++i)
    k.push_back({2862 + i, d, RESF_SPRITE, 20, 8, "match view: marker over a player", &marker, i % 4});
  k.push_back({1752, d, RESF_GRAFIK, 28, 29, "match view: menu button, lit", &menue_spalte, 1});
  k.push_back({1753, d, RESF_GRAFIK, 28, 480, "match view: menu column", &menue_spalte, 0});
  k.push_back({1754, d, RESF_GRAFIK, 28, 29, "match view: menu button, pressed", &menue_spalte, 2});
  k.push_back({1755, d, RESF_GRAFIK, 28, 29, "match view: menu button", &menue_spalte, 3});
  k.push_back({1756, d, RESF_GRAFIK, 28, 29, "match view: menu button", &menue_spalte, 3});
  k.push_back({1767, d, RESF_GRAFIK, 28, 29, "match view: menu button", &menue_spalte, 3});
  for (int i = 0; i < 8; ++i)
    k.push_back({1757 + i, d, RESF_GRAFIK, 28, 29, "match view: menu button", &menue_spalte, 3});
  for (int i = 0; i < 5; ++i)
    k.push_back({1735 + i, d, RESF_GRAFIK, 640, 480, "match view: frame of a layout", &rahmen_bild, i});
  // Full screen, wide and quarter views, each with a pixel round it.
  k.push_back({5092, d, RESF_SPRITE, 605, 473, "match view: mark of the active full-screen view", &markierung_bild, 0});
  k.push_back({5093, d, RESF_SPRITE, 605, 235, "match view: mark of the active wide view", &markierung_bild, 1});
  k.push_back({5094, d, RESF_SPRITE, 300, 235, "match view: mark of the active quarter view", &markierung_bild, 2});
  for (int i = 0; i < 6; ++i)
    k.push_back({ANSICHT_NAMENSLEISTE_BILD + i, d, RESF_GRAFIK, i < 3 ? 603 : 300, ANSICHT_NAMENSLEISTE_HOEHE,
                 "match view: name bar", &namensleiste_bild, i});
  k.push_back({1714, d, RESF_GRAFIK, 30, 7, "match view: taker window, value bar", &standard_fenster_bild, 0});
  k.push_back({1713, d, RESF_GRAFIK, 30, 7, "match view: taker window, skill bar", &standard_fenster_bild, 1});
  k.push_back({1774, d, RESF_GRAFIK, 306, 36, "match view: taker window, title bar", &standard_fenster_bild, 2});
  k.push_back({1775, d, RESF_GRAFIK, 306, 20, "match view: taker window, bottom bar", &standard_fenster_bild, 3});
  k.push_back({1776, d, RESF_GRAFIK, 32, 20, "match view: taker window, OK lit", &standard_fenster_bild, 4});
  k.push_back({1777, d, RESF_GRAFIK, 34, 26, "match view: taker window, face frame", &standard_fenster_bild, 5});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
