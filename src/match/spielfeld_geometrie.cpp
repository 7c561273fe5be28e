#include "match/spielfeld_geometrie.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_suche.h"
#include "match/spielfeld_konstanten.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

constexpr float kVerschub = 0.001f;
// The foot may lie this share of the segment beyond its second point.
constexpr float kUeberhang = 1.0f / 25.0f;
constexpr float kNahAmStart = 70.0f;
constexpr float kLinieGanzNah = 100.0f;
constexpr float kZielZuschlag = 10.0f;
constexpr float kZielFrei = 50.0f;
// Far more than a point on the pitch ever needs; a crowded or off-pitch circle
// would otherwise draw for ever.
constexpr int kZielVersuche = 200;
// No flight lasts this long; the clock search stops there whatever the values.
constexpr int kFlugSchritteHoechstens = 1000;
constexpr int32_t kIdleAnimationen[6] = {0, 1, 5, 6, 7, 8};

// The foot of the perpendicular from P on the line through A and B, as the
// share t of the way from A to B (0 at A, 1 at B). The true perpendicular, also
// for a vertical or horizontal pair.
struct Fuss {
  float t;
  float x;
  float y;
};
Fuss fusspunkt(float ax, float ay, float bx, float by, float px, float py) {
  const float dx = bx - ax;
  const float dy = by - ay;
  const float laenge2 = dx * dx + dy * dy;
  const float t = laenge2 > 0.0f ? ((px - ax) * dx + (py - ay) * dy) / laenge2 : 0.0f;
  return {t, ax + t * dx, ay + t * dy};
}

}  // namespace

float Spielfeld_Linie_Schnitt(float x1, float y1, float x2, float y2, float c) {
  if (x1 == x2) x2 += kVerschub;
  return (c * y2 - c * y1 - x1 * y2 + x2 * y1) / (x2 - x1);
}

float Spielfeld_Lotfusspunkt(float x1, float y1, float x2, float y2, float px, float py, float* fuss_x, float* fuss_y) {
  const Fuss f = fusspunkt(x1, y1, x2, y2, px, py);
  if (!(f.t >= 0.0f && f.t <= 1.0f + kUeberhang)) return -1.0f;
  if (fuss_x) *fuss_x = f.x;
  if (fuss_y) *fuss_y = f.y;
  return Mathe_Float_Abstand(px - f.x, py - f.y);
}

int32_t Spielfeld_Pass_Abfangen(Spielfeld* s, bool gegner, int32_t akteur, float tx, float ty, float* bester_abstand,
                                int32_t* abfaenger, float r, int32_t* nah_am_start, int32_t* ganz_nah) {
  if (nah_am_start) *nah_am_start = 0;
  if (ganz_nah) *ganz_nah = 0;
  if (bester_abstand) *bester_abstand = r;
  if (abfaenger) *abfaenger = -1;
  if (!s || !Spielfeld_Modul_Bereit() || akteur < 0 || akteur >= SPIELFELD_AKTEURE) return 0;
  const Spielfeld_Akteur& a = s->akteur[akteur];
  if (a.x == tx) tx += kVerschub;
  if (a.y == ty) ty += kVerschub;
  // A passer at rest gets no stand-in speed toward the target: the count below reads positions only.

  int32_t anzahl = 0;
  float bester = r;
  bool torwart_genommen = false;
  const int von = gegner ? 16 : 0;
  for (int j = von; j < von + 16; ++j) {
    // The passer does not cut out his own pass.
    if (j == akteur || !(s->spieler[j].status & SPIELER_AUF_DEM_FELD)) continue;
    const Spielfeld_Akteur& b = s->akteur[j];
    const Fuss f = fusspunkt(a.x, a.y, tx, ty, b.x, b.y);
    const float d = Mathe_Float_Abstand(b.x - f.x, b.y - f.y);
    if (!(d < r)) continue;
    bool erreicht = f.t >= 0.0f && f.t <= 1.0f;
    if (!erreicht) {
      if (Mathe_Float_Abstand(f.x - a.x, f.y - a.y) < kNahAmStart) {
        erreicht = true;
        if (nah_am_start) ++*nah_am_start;
      } else {
        erreicht = Mathe_Float_Abstand(f.x - tx, f.y - ty) < r;
      }
    }
    // Near the passer the ball is past before he gets there: the corridor
    // widens from nothing at the passer to r at the target.
    if (!erreicht || d > r * f.t) continue;
    ++anzahl;
    if (d < kLinieGanzNah && ganz_nah) ++*ganz_nah;
    const bool torwart = b.torwart != 0;
    if ((!torwart_genommen && (d < bester || anzahl == 1)) || torwart) {
      bester = d;
      if (abfaenger) *abfaenger = j;
      torwart_genommen = torwart_genommen || torwart;
    }
  }
  if (bester_abstand) *bester_abstand = bester;
  return anzahl;
}

void Spielfeld_Zufallsziel(Spielfeld* s, int32_t i, const Spielfeld_Akteur* a, float r, int32_t* aus_x, int32_t* aus_y,
                           bool rueckwaerts) {
  if (!s || !aus_x || !aus_y || !Spielfeld_Modul_Bereit()) return;
  if (!a) {
    if (i < 0 || i >= SPIELFELD_AKTEURE) return;
    a = &s->akteur[i];
  }
  r += kZielZuschlag;
  const int32_t laenge = Spielfeld_Modul.masse.laenge;
  const int32_t breite = Spielfeld_Modul.masse.breite;
  for (int versuch = 1;; ++versuch) {
    const float y = a->y - r + static_cast<float>(Zufall(0, 100)) * r / 50.0f;
    const float quer = y - a->y;
    const float h = std::sqrt(std::max(0.0f, r * r - quer * quer));
    // Backward is toward the actor's own goal line.
    const bool plus = rueckwaerts ? (i >= 16) != (s->seiten_getauscht != 0) : Zufall(0, 1) == 1;
    const float x = plus ? a->x + h : a->x - h;
    *aus_x = static_cast<int32_t>(x);
    *aus_y = static_cast<int32_t>(y);
    const bool auf_dem_feld = *aus_x >= 0 && *aus_x <= laenge && *aus_y >= 0 && *aus_y <= breite;
    if (auf_dem_feld &&
        Spielfeld_Spieler_Im_Radius(s, i, static_cast<float>(*aus_x), static_cast<float>(*aus_y), kZielFrei) == -1)
      return;
    if (versuch >= kZielVersuche) {
      *aus_x = std::clamp(*aus_x, 0, laenge);
      *aus_y = std::clamp(*aus_y, 0, breite);
      return;
    }
  }
}

void Spielfeld_Ball_Hoehe_Anpassen() {
  Spielfeld_Akteur* ball = Spielfeld_Modul.ball;
  const Spielfeld_Aktion* aktion = Spielfeld_Modul.ball_aktion;
  if (!ball || !aktion) return;
  ball->flug_start = 0.0f;
  ball->flug_uhr = 0.0f;
  float vorher = -10000.0f;
  for (int schritt = 0; schritt < kFlugSchritteHoechstens; ++schritt) {
    ball->flug_uhr += 100.0f;
    const float t = ball->flug_uhr / 1000.0f;
    const float h = aktion->vz0 * t - 981.0f * t * t;
    // Past the top of the flight: the clock stays at the top.
    if (h < vorher) {
      ball->flug_uhr -= 100.0f;
      return;
    }
    vorher = h;
    if (!(h < ball->hoehe)) return;
  }
}

bool Spielfeld_Punkt_Im_Feld(float x, float y) {
  return x >= 0.0f && x <= static_cast<float>(SPIELFELD_LAENGE) && y >= 0.0f &&
         y <= static_cast<float>(SPIELFELD_BREITE);
}

bool Spielfeld_Schiedsrichter_Bereit(const Spielfeld* s) {
  if (!s) return false;
  const Spielfeld_Akteur& schiri = s->akteur[AKTEUR_SCHIEDSRICHTER];
  const Spielfeld_Aktion& e = aktuell(schiri);
  return schiri.vx == 0.0f && schiri.vy == 0.0f && e.animation != ANIMATION_SCHIRI_PFEIFT && !e.warten;
}

void Spielfeld_Ruheanimation_Wechseln(Spielfeld_Akteur* a) {
  if (!a || Zufall(0, 1) != 0) return;
  Spielfeld_Aktion& e = aktuell(*a);
  if (std::find(std::begin(kIdleAnimationen), std::end(kIdleAnimationen), e.animation) != std::end(kIdleAnimationen))
    e.animation = kIdleAnimationen[Zufall(0, 5)];
}
