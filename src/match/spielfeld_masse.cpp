/*
 * Converts pitch centimetres to scene pixels and back through one pair of formulas that both
 * scales share, and steers the window over that scene. While matches run, the camera steps toward
 * Kamera_Ziel and the window is re-centred from Kamera_Position; in a pause the mouse shifts
 * Scroll_Position directly and leaves the camera alone. Both routes end in the same clamp. Scene
 * draws depend on a per-thread seed and counter, so Spielszene_Zufall_Start has to run on a thread
 * before its draws follow the match's seed.
 */
#include "match/spielfeld_masse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "match/spielfeld.h"
#include "match/spielfeld_wechsel.h"
#include "platform/mathe.h"
#include "platform/maus.h"
#include "platform/zufall.h"

namespace {

// The pitch in metres, as the projection works with it.
constexpr float kLaenge = 108.0f;
// These two must stay SPIELFELD_LAENGE and SPIELFELD_BREITE divided by 100; otherwise projected
// points drift away from the lines in the pitch record.
constexpr float kBreite = 68.06f;

// One scale of the scene: the pitch's extent in scene units along and across,
// and where the pitch sits in the scene picture.
struct Massstab {
  float sx;
  float sy;
  int32_t versatz_x;
  // In the turned view the horizontal term runs from 0 down to -4 * (sx + sy), which is -2328 at
  // the small scale, so this larger offset brings it back to positive pixels (2364 - 2328 = 36).
  int32_t versatz_x_gedreht;
  int32_t versatz_y;
};
constexpr Massstab kKlein{357.0f, 225.0f, 33, 2364, 292};
constexpr Massstab kGross{541.0f, 342.0f, 101, 3899, 422};

// Where the camera may look: the window never shows much beyond the touch and goal lines.
constexpr float kKameraMinX = 800.0f;
constexpr float kKameraMaxX = 10000.0f;
constexpr float kKameraMinY = 1360.0f;
constexpr float kKameraMaxY = 5440.0f;

constexpr int32_t kRandStreifen = 10;

bool gedreht(const Spielfeld* s) { return s && s->Ansicht_Gedreht; }

// Every intermediate value is a float of its own, so that the pixels come out
// the same on every build.
void nach_screen(const Massstab& m, bool dreh, float x, float y, float z, int32_t* aus_x, int32_t* aus_y) {
  float xm = x / 100.0f;
  float ym = y / 100.0f;
  const float zm = z / 100.0f;
  if (dreh) xm = kLaenge - xm;
  // Flips y so that larger pitch y lands lower left in the unturned view. The centre (5400, 3403,
  // 0) at the small scale gives u = 178.5 and v = 112.5, hence pixel (4 * 291 + 33, 66 + 292) =
  // (1197, 358).
  ym = kBreite - ym;
  const float u = xm * m.sx / kLaenge;
  const float v = ym * m.sy / kBreite;
  float h = 0.0f;
  // Height uses the scale across the pitch times 4, the same factor as the horizontal axis: a 300
  // cm crossbar rises about 40 pixels at the small scale.
  if (zm != 0.0f) h = static_cast<float>(zm * m.sy / kBreite * 4.0);
  const float breit = dreh ? static_cast<float>((-v - u) * 4.0) : static_cast<float>((u + v) * 4.0);
  *aus_x = Spielszene_Runden(breit) + (dreh ? m.versatz_x_gedreht : m.versatz_x);
  *aus_y = Spielszene_Runden(u - v - h) + m.versatz_y;
}

// Solves the forward formulas for height 0: with a = 4(u + v) and b = u - v, a/8 - b/2 gives v and
// a/8 + b/2 gives u. Pixel (1197, 358) yields a = 1164, b = 66, p = 112.5, q = 178.5 and so (5400,
// 3403). Pixels are whole numbers, so a round trip is only accurate to some centimetres.
void zurueck(const Massstab& m, bool dreh, int32_t bild_x, int32_t bild_y, int32_t* aus_x, int32_t* aus_y) {
  const int32_t a = bild_x - (dreh ? m.versatz_x_gedreht : m.versatz_x);
  const int32_t b = bild_y - m.versatz_y;
  float p;
  float q;
  float x;
  if (dreh) {
    // Here a is -4(u + v), so its sign changes in both terms; p is still v and q still u, and x is
    // then measured from the far goal line.
    p = static_cast<float>(-(b * 0.5) - a * 0.125);
    q = static_cast<float>(b * 0.5 - a * 0.125);
    x = kLaenge - q * kLaenge / m.sx;
  } else {
    p = static_cast<float>(a * 0.125 - b * 0.5);
    q = static_cast<float>(a * 0.125 + b * 0.5);
    x = q * kLaenge / m.sx;
  }
  const float y = kBreite - p * kBreite / m.sy;
  *aus_x = Spielszene_Runden(static_cast<float>(x * 100.0));
  *aus_y = Spielszene_Runden(static_cast<float>(y * 100.0));
}

void scroll_begrenzen(Spielfeld& s) {
  s.Scroll_Position[0] = std::max(0, std::min(s.Scroll_Position[0], SZENE_SCROLL_MAX_X));
  s.Scroll_Position[1] = std::max(0, std::min(s.Scroll_Position[1], SZENE_SCROLL_MAX_Y));
}

// The window centred on the camera.
void fenster_setzen(Spielfeld& s) {
  int32_t bx = 0;
  int32_t by = 0;
  Spielfeld_Nach_Screen_Klein(&s, static_cast<float>(s.Kamera_Position[0]), static_cast<float>(s.Kamera_Position[1]),
                              static_cast<float>(s.Kamera_Position[2]), &bx, &by);
  // For a camera at the pitch centre this gives 1197 - 320 = 877 and 358 - 240 = 118. Near the
  // scene's edge the clamp wins and the camera is no longer in the middle of the window.
  s.Scroll_Position[0] = bx - SZENE_FENSTER_BREITE / 2;
  s.Scroll_Position[1] = by - SZENE_FENSTER_HOEHE / 2;
  scroll_begrenzen(s);
}

// Guards the index 16 * t into the player places, so an invalid team answers false instead of
// reading outside its block.
bool team_gueltig(int32_t t) { return t == 0 || t == 1; }

template <typename Bedingung>
bool ein_spieler(const Spielfeld* s, int32_t t, Bedingung bedingung) {
  if (!s || !team_gueltig(t)) return false;
  for (int i = 16 * t; i < 16 * (t + 1); ++i)
    if (bedingung(s->spieler[i].status)) return true;
  return false;
}

}  // namespace

int32_t Spielfeld_Masse_Init(Spielfeld_Masse* masse) {
  Spielfeld_Masse& m = *masse;
  constexpr int32_t L = SPIELFELD_LAENGE;
  constexpr int32_t mitte = SPIELFELD_BREITE / 2;
  m.laenge = L;
  m.breite = SPIELFELD_BREITE;
  for (int tor = 0; tor < 2; ++tor) {
    // The goal at x = 0 first; the other goal's lines mirror it.
    const auto von_linie = [&](int32_t abstand) { return tor == 0 ? abstand : L - abstand; };
    // With mitte = 3403 the posts stand at 2953 and 3853. Posts, penalty spot and centre circle
    // follow SPIELFELD_BREITE, but the y limits of both areas below are fixed numbers that must be
    // adjusted by hand if the width changes.
    m.pfosten_unten[tor] = mitte - 450;
    m.pfosten_oben[tor] = mitte + 450;
    m.latte[tor] = 300;
    m.elfmeter_x[tor] = von_linie(1100);
    m.elfmeter_y[tor] = mitte;
    m.strafraum_unten[tor] = 1388;
    m.strafraum_oben[tor] = 5418;
    m.strafraum_x[tor] = von_linie(1632);
    m.torraum_unten[tor] = 2487;
    m.torraum_oben[tor] = 4319;
    m.torraum_x[tor] = von_linie(550);
  }
  m.mittelkreis_unten = mitte - 915;
  m.mittelkreis_oben = mitte + 915;
  return m.mittelkreis_oben;
}

int32_t Spielszene_Runden(float v) { return Mathe_Runden(v); }

int32_t Spielfeld_Nach_Screen_Klein(const Spielfeld* s, float x, float y, float z, int32_t* aus_x, int32_t* aus_y) {
  nach_screen(kKlein, gedreht(s), x, y, z, aus_x, aus_y);
  return 0;
}

int32_t Spielfeld_Nach_Screen_Gross(const Spielfeld* s, float x, float y, float z, int32_t* aus_x, int32_t* aus_y) {
  nach_screen(kGross, gedreht(s), x, y, z, aus_x, aus_y);
  return 0;
}

int32_t Spielfeld_Screen_Klein_Zurueck(const Spielfeld* s, int32_t bild_x, int32_t bild_y, int32_t* aus_x,
                                       int32_t* aus_y) {
  zurueck(kKlein, gedreht(s), bild_x, bild_y, aus_x, aus_y);
  return 0;
}

int32_t Spielfeld_Screen_Gross_Zurueck(const Spielfeld* s, int32_t bild_x, int32_t bild_y, int32_t* aus_x,
                                       int32_t* aus_y) {
  zurueck(kGross, gedreht(s), bild_x, bild_y, aus_x, aus_y);
  return 0;
}

// The result lies between -157 and 157; a 45 degree slope gives 78. The zero test keeps the
// division defined.
int32_t Spielszene_Winkel(float dx, float dy) {
  if (dx == 0.0f) return 156;
  const float winkel = std::atan(dy / dx);
  return static_cast<int32_t>(winkel * 100.0);
}

int32_t Spielszene_Richtung(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  if (dy != 0.0f && dx == 0.0f) return dy < 0.0f ? 0 : 4;
  if (dy == 0.0f && dx != 0.0f) return dx < 0.0f ? 6 : 2;
  // A vertical move has returned above, so the angle is only asked for with a non-zero dx. No move
  // leaves a at 0 and falls into the first branch, giving 2.
  int32_t a = dx == 0.0f && dy == 0.0f ? 0 : Spielszene_Winkel(dx, dy);
  // The upward diagonals end at 86, the downward ones at 100: a figure moving
  // up the screen turns to face up sooner than one moving down.
  if (dx >= 0.0f && dy <= 0.0f) {
    // Negated where dy / dx is negative, so that one set of positive limits works. A move of (100,
    // -120) has angle 87 and gives 0, while (100, 120) also has 87 but gives 3.
    a = -a;
    if (a >= 0 && a < 20) return 2;
    if (a >= 20 && a < 86) return 1;
    if (a >= 86) return 0;
  } else if (dx >= 0.0f && dy > 0.0f) {
    if (a >= 0 && a < 20) return 2;
    if (a >= 20 && a < 100) return 3;
    if (a >= 100) return 4;
  } else if (dx < 0.0f && dy > 0.0f) {
    a = -a;
    if (a >= 0 && a < 20) return 6;
    if (a >= 20 && a < 100) return 5;
    if (a >= 100) return 4;
  } else {
    if (a >= 0 && a < 20) return 6;
    if (a >= 20 && a < 86) return 7;
    if (a >= 86) return 0;
  }
  // The quadrant ranges cover all angles from 0 up, so ordinary coordinates have returned before
  // this.
  return 4;
}

float Spielszene_Abstand(float x1, float y1, float x2, float y2) {
  const float dx = x1 - x2;
  const float dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}

// The array elements are pointers, hence the double indirection. Equal y gives 0, and qsort
// promises no order between such actors.
int Spielszene_Tiefe_Vergleich(const void* a, const void* b) {
  const float ya = (*static_cast<const Spielfeld_Akteur* const*>(a))->y;
  const float yb = (*static_cast<const Spielfeld_Akteur* const*>(b))->y;
  if (ya > yb) return 1;
  if (ya < yb) return -1;
  return 0;
}

void Spielszene_Kamera_Folgen(Spielfeld* s, const Spielfeld_Werte* werte, bool ueberspringen) {
  if (!s || !werte || ueberspringen || werte->Pause) return;
  float* ziel = s->Kamera_Ziel;
  // The target itself is clamped, not a copy, so the limited values stay in the match object.
  ziel[1] = std::max(kKameraMinY, std::min(ziel[1], kKameraMaxY));
  ziel[0] = std::max(kKameraMinX, std::min(ziel[0], kKameraMaxX));

  // Fast-forward and the engine's snap take the whole gap at once, else a quarter.
  const bool springen = werte->Zeitraffer || s->kamera_einrasten;
  int32_t d[3];
  bool bewegt = false;
  for (int k = 0; k < 3; ++k) {
    const float gap = ziel[k] - static_cast<float>(s->Kamera_Position[k]);
    // The cast cuts toward zero, so in normal following a gap under 4 cm counts as no movement.
    d[k] = static_cast<int32_t>(springen ? gap : static_cast<float>(gap * 0.25));
    bewegt = bewegt || d[k] != 0;
  }
  if (!bewegt) return;
  // Spread over half a second of frames, so the camera glides at any frame rate.
  const int32_t n = werte->bilder_pro_sekunde / 2;
  for (int k = 0; k < 3; ++k) {
    // A rate of 0 or 1 makes n zero, and this branch avoids dividing by it. For a gap of 1000 at
    // 30 frames a second, normal following moves 250 / 15 = 16, fast-forward 1000 / 15 = 66 and
    // the snap 1000 / 5 = 200 per call.
    if (n == 0)
      s->Kamera_Position[k] += d[k];
    else if (s->kamera_einrasten)
      s->Kamera_Position[k] += d[k] / 5;
    else
      s->Kamera_Position[k] += d[k] / n;
  }
  fenster_setzen(*s);
}

// Works during a pause too and leaves Kamera_Ziel as it is, so later following pulls the camera
// back toward the old target unless that is changed as well.
void Spielszene_Kamera_Setzen(Spielfeld* s, int32_t x, int32_t y, int32_t z) {
  if (!s) return;
  s->Kamera_Position[0] = x;
  s->Kamera_Position[1] = y;
  s->Kamera_Position[2] = z;
  fenster_setzen(*s);
}

void Spielszene_Rand_Scrollen(int32_t x, int32_t y, int32_t breite, int32_t hoehe, Spielfeld* s,
                              const Spielfeld_Werte* werte, bool ueberspringen) {
  if (!s || !werte || !werte->Pause || ueberspringen) return;
  // Before the first measurement the rate may read 0; scroll as at one frame a second.
  const int32_t schritt = 300 / std::max(werte->bilder_pro_sekunde, 1);
  if (!Maus_In_Rechteck(x, y, breite, hoehe)) return;
  // The strips overlap in the corners, where both axes scroll at once. The step amounts to about
  // 300 pixels a second, for example 10 per call at 30 frames.
  if (Maus_In_Rechteck(x, y, kRandStreifen, hoehe)) s->Scroll_Position[0] -= schritt;
  if (Maus_In_Rechteck(x + breite - kRandStreifen, y, kRandStreifen, hoehe)) s->Scroll_Position[0] += schritt;
  if (Maus_In_Rechteck(x, y, breite, kRandStreifen)) s->Scroll_Position[1] -= schritt;
  if (Maus_In_Rechteck(x, y + hoehe - kRandStreifen, breite, kRandStreifen)) s->Scroll_Position[1] += schritt;
  scroll_begrenzen(*s);
}

namespace {
// The scene's draws: its seed and how many it has drawn, per thread.
thread_local uint32_t szene_start = 0;
thread_local uint32_t szene_gezogen = 0;
}  // namespace

uint32_t Spielszene_Zufall_Start(const Spielfeld* s) {
  szene_start = s ? static_cast<uint32_t>(s->szene_seed) : 0u;
  szene_gezogen = 0;
  return szene_start;
}

// The running number advances with each draw, so the same seed and the same order of calls repeat
// the same numbers; an extra draw shifts those after it.
int32_t Spielszene_Zufall_Bereich(int32_t a, int32_t b) { return Zufall_Aus(szene_start, szene_gezogen++, 0, a, b); }

// The test for a negative side matters because side -1 would otherwise claim the places -16 to -1,
// including an index of -1.
bool Spielansicht_Spieler_Im_Block(int32_t eigene_seite, int32_t i) {
  return eigene_seite >= 0 && i >= 16 * eigene_seite && i < 16 * (eigene_seite + 1);
}

bool Spielfeld_Spieler_Wechsel_Geplant(const Spielfeld* s, int32_t i) {
  return Spielfeld_Kommt_Rein(s, i) || Spielfeld_Geht_Raus(s, i);
}

bool Spielfeld_Team_Wechsel_Geplant(const Spielfeld* s, int32_t t) {
  if (!s || !team_gueltig(t)) return false;
  for (int i = 16 * t; i < 16 * (t + 1); ++i)
    if (Spielfeld_Spieler_Wechsel_Geplant(s, i)) return true;
  return false;
}

// Both bits must be set in one player's state word; two players holding one each do not count.
bool Spielfeld_Team_Status_Bits(const Spielfeld* s, int32_t t) {
  return ein_spieler(s, t, [](uint32_t st) { return (st & 0x10) && (st & 0x40); });
}

bool Spielfeld_Team_Status_Flags(const Spielfeld* s, int32_t t) {
  // The second flag byte's bits 0x01 and 0x02 are the state word's 0x100 and 0x200.
  return ein_spieler(s, t, [](uint32_t st) { return (st & 0x10) && (st & 0x300); });
}
