#include "match/spielfeld_laufweg.h"

#include <cmath>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_geometrie.h"
#include "match/spielfeld_physik.h"
#include "match/spielfeld_verhalten.h"
#include "match/spielfeld_konstanten.h"
#include "match/animations_satz.h"
#include "match/spielfeld_masse.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

// Cutting the ball's path: how far from it he may stand, how high the ball may
// be where he meets it, how soon it must be there, and how far beyond a goal
// line the meeting point may lie.
constexpr float kPfadNah = 70.0f;
constexpr float kPfadWeit = 1000.0f;
constexpr float kPfadHoehe = 220.0f;
constexpr float kPfadZeit = 0.4f;
constexpr float kPfadRand = 10.0f;

constexpr float kKontaktReaktion = 1.0f;

// The box at a free kick or a corner.
constexpr int32_t kBoxTiefe = 800;
constexpr int32_t kBoxBreite = 1800;

// Keeping the distance at a throw-in, a corner and a kick-off.
constexpr float kEinwurfNah = 490.0f;
constexpr float kEinwurfWeit = 1500.0f;
constexpr float kEinwurfAbstand = 500.0f;
constexpr float kEckeNah = 1790.0f;
constexpr float kEckeWeit = 5400.0f;
constexpr float kEckeAbstand = 1800.0f;
constexpr float kAnstossAbstand = 950.0f;

// Short runs.
constexpr float kGehenWeg = 50.0f;
constexpr float kStehenWeg = 10.0f;
constexpr float kTempo4Kmh = 111.11f;  // 4 km/h

float abstand(float x1, float y1, float x2, float y2) { return Mathe_Float_Abstand(x1 - x2, y1 - y2); }

// A throw-in: who stands between 4.9 m and 15 m from the ball stays put; who
// is nearer with a target within 5 m of it leaves, toward his own goal.
void einwurf(Spielfeld& s, int32_t akteur, float ball_abstand, float tempo, bool verteidigt, Spielfeld_Laufweg& w) {
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  if (ball_abstand > kEinwurfNah && ball_abstand < kEinwurfWeit) {
    w.tempo = 0.0f;
    w.prioritaet = 0;
  }
  if (w.prioritaet != 0 && abstand(w.x, w.y, ball.x, ball.y) < kEinwurfAbstand) {
    Spielfeld_Laufweg_Zufallsziel(&s, akteur, kEinwurfAbstand, true, &w);
    w.tempo = tempo * static_cast<float>(kAbstandTempo) / 100.0f;
    w.reaktion = 0.0f;
    w.prioritaet = 100;
  }
  if (verteidigt && w.tempo != 0.0f) w.prioritaet = LAUFWEG_VORRANG;
}

// A goal kick or a penalty: a target nearer the goal line at the ball's end
// than the penalty area's depth moves out onto that line, at his own y.
void strafraum_verlassen(const Spielfeld& s, int32_t akteur, float tempo, Spielfeld_Laufweg& w) {
  const Spielfeld_Masse& m = Spielfeld_Modul.masse;
  const bool hinten = s.akteur[AKTEUR_BALL].x > kMitteX;
  const auto linie = static_cast<float>(hinten ? m.strafraum_x[1] : m.strafraum_x[0]);
  if (hinten ? !(w.x > linie) : !(w.x < linie)) return;
  w.x = linie;
  w.y = s.akteur[akteur].y;
  w.tempo = tempo;
  w.vorlage = LAUFWEG_SPRINT;
  w.prioritaet = LAUFWEG_VORRANG;
  w.reaktion = 0.0f;
}

// A corner: who stands between 17.9 m and 54 m from the ball stays put; a
// nearer one whose target lies within 18 m of it takes a free spot there.
void ecke(Spielfeld& s, int32_t akteur, float ball_abstand, float tempo, Spielfeld_Laufweg& w) {
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  if (ball_abstand > kEckeNah && ball_abstand < kEckeWeit) {
    w.tempo = 0.0f;
    w.prioritaet = 0;
  }
  if (w.prioritaet == 0 || !(abstand(w.x, w.y, ball.x, ball.y) < kEckeAbstand)) return;
  Spielfeld_Laufweg_Zufallsziel(&s, akteur, kEckeAbstand, false, &w);
  w.tempo = tempo * static_cast<float>(kAbstandTempo) / 100.0f;
  w.vorlage = LAUFWEG_SPRINT;
  w.prioritaet = LAUFWEG_VORRANG;
  w.reaktion = 0.0f;
}

// A kick-off: out of the other half (onto the halfway line when he stands in
// it) and out of the centre circle.
void anstoss(Spielfeld& s, int32_t akteur, int32_t richtung, float ball_abstand, float tempo, bool verteidigt,
             Spielfeld_Laufweg& w) {
  const Spielfeld_Akteur& a = s.akteur[akteur];
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const auto drueben = [&](float x) { return richtung > 0 ? x < kMitteX : x > kMitteX; };
  const bool steht_drueben = drueben(a.x);
  if (drueben(w.x)) {
    w.x = steht_drueben ? kMitteX : a.x;
    w.y = a.y;
    if (steht_drueben || verteidigt) w.reaktion = 0.0f;
    w.tempo = tempo;
    w.vorlage = LAUFWEG_SPRINT;
    if (verteidigt) w.prioritaet = LAUFWEG_VORRANG;
  }
  if (!verteidigt) w.prioritaet = LAUFWEG_VORRANG;
  const bool im_kreis = abstand(w.x, w.y, ball.x, ball.y) < kAnstossAbstand;
  if ((verteidigt && w.prioritaet == 100) || (im_kreis && (ball_abstand < kAnstossAbstand || steht_drueben))) {
    Spielfeld_Laufweg_Zufallsziel(&s, akteur, kAnstossAbstand, true, &w);
    w.tempo = tempo;
  } else if (im_kreis) {
    w.x = std::trunc(a.x);
    w.y = std::trunc(a.y);
    w.tempo = 0.0f;
    w.prioritaet = 0;
  }
}

// A penalty shoot-out: the players wait in the centre circle.
void mittelkreis(Spielfeld_Akteur& a, float tempo, Spielfeld_Laufweg& w) {
  if (abstand(a.x, a.y, kMitteX, kMitteY) <= kMittelkreis) {
    aktuell(a).ziel_x = a.x;
    aktuell(a).ziel_y = a.y;
    w.tempo = 0.0f;
    w.prioritaet = 0;
    return;
  }
  if (!(abstand(w.x, w.y, kMitteX, kMitteY) <= kMittelkreis)) {
    Spielfeld_Mittelkreis_Punkt(&w.x, &w.y);
    w.vorlage = LAUFWEG_SPRINT;
    w.reaktion = 0.0f;
  }
  w.tempo = tempo;
  w.prioritaet = LAUFWEG_VORRANG;
}

}  // namespace

Spielfeld_Laufweg Spielfeld_Laufweg_Beginnen(const Spielfeld* s, int32_t akteur) {
  Spielfeld_Laufweg w{0.0f, 0.0f, 0.0f, 0, 0.0f, LAUFWEG_SPRINT, -1.0f, -1};
  if (s && ist_spieler(akteur)) {
    w.x = s->akteur[akteur].x;
    w.y = s->akteur[akteur].y;
  }
  return w;
}

bool Spielfeld_Denktakt(const Spielfeld* s) { return s && s->denk_akku <= 0.0f; }

bool Spielfeld_Passweg_Abfangen(Spielfeld* s, int32_t akteur, float tor_x, bool weiter, float tempo, float* aus_x,
                                float* aus_y, float* abstand_pfad, float* versatz) {
  if (!s || !ist_spieler(akteur) || !aus_x || !aus_y || !abstand_pfad || !(tempo > 0.0f)) return false;
  Spielfeld_Akteur& a = s->akteur[akteur];
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  const float vb = aktuell(ball).tempo;
  if (!(vb > 0.0f) || (ball.vx == 0.0f && ball.vy == 0.0f)) return false;
  float fx = 0.0f;
  float fy = 0.0f;
  const float e = Spielfeld_Lotfusspunkt(ball.x, ball.y, ball.x + ball.vx, ball.y + ball.vy, a.x, a.y, &fx, &fy);
  if (e == -1.0f || !(e > kPfadNah && e < kPfadWeit)) return false;
  const float spieler_zum_tor = std::fabs(a.x - tor_x);
  const float fuss_zum_tor = std::fabs(fx - tor_x);
  if (weiter ? !(fuss_zum_tor > spieler_zum_tor) : !(fuss_zum_tor < spieler_zum_tor)) return false;

  // A ball in the air is met where it has come down low enough.
  float ball_tempo = vb;
  float h = ball.hoehe;
  Spielfeld_Ball_Flughoehe(s, &a, abstand(ball.x, ball.y, fx, fy), &ball_tempo, kPfadHoehe, &fx, &fy, &h);
  const float ball_zeit = abstand(ball.x, ball.y, fx, fy) / vb;
  // Where his run toward the point has taken him when the ball is there.
  Spielfeld_Akteur probe = a;
  aktuell(probe).ziel_x = fx;
  aktuell(probe).ziel_y = fy;
  Spielfeld_Geschwindigkeit_Setzen(&probe, tempo);
  float mx = fx;
  float my = fy;
  if (abstand(a.x, a.y, fx, fy) / tempo > ball_zeit) {
    mx = a.x + probe.vx * ball_zeit;
    my = a.y + probe.vy * ball_zeit;
  }
  if (versatz) *versatz = abstand(mx, my, fx, fy);
  if (!(ball_zeit < kPfadZeit) || mx < -kPfadRand || mx > kLaenge + kPfadRand) return false;
  *aus_x = mx;
  *aus_y = my;
  *abstand_pfad = e;
  return true;
}

void Spielfeld_Laufweg_Kontakt(Spielfeld* s, int32_t akteur, Spielfeld_Laufweg* w, float weg, float hoehe,
                               float versatz, bool fallrueckzieher) {
  if (!s || !ist_spieler(akteur) || !w) return;
  if (aktuell(s->akteur[akteur]).kein_kontakt || !(hoehe > kHoherBall || hoehe < -kHoherBall)) return;
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  const Spielfeld_Aktion& be = aktuell(ball);
  if (!(be.tempo > 0.0f)) return;
  if (hoehe < 0.0f) {
    const float zeit = (ball.flug_uhr - ball.flug_start) / 1000.0f + weg / be.tempo;
    hoehe = be.vz0 * zeit - kSchwerkraft * zeit * zeit;
  }
  w->reaktion = kKontaktReaktion;
  const float zeit = abstand(w->x, w->y, ball.x, ball.y) / be.tempo;
  const int32_t vorlage = Spielfeld_Ballkontakt_Waehlen(s, akteur, versatz, hoehe, zeit, fallrueckzieher);
  if (vorlage == -1) return;
  w->vorlage = vorlage;
  const Animations_Satz* satz = Animations_Satz_Holen(vorlage);
  w->bild_zeit = satz ? satz->Ms_Pro_Bild : -1.0f;
}

void Spielfeld_Laufweg_Zufallsziel(Spielfeld* s, int32_t akteur, float radius, bool rueckwaerts, Spielfeld_Laufweg* w) {
  if (!s || !w) return;
  int32_t x = 0;
  int32_t y = 0;
  // Drawn around the ball, for him: he does not count as standing in his own way.
  Spielfeld_Zufallsziel(s, akteur, &s->akteur[AKTEUR_BALL], radius, &x, &y, rueckwaerts);
  w->x = static_cast<float>(x);
  w->y = static_cast<float>(y);
}

void Spielfeld_Laufweg_Strafraum(int32_t tor_x, int32_t richtung, Spielfeld_Laufweg* w) {
  if (!w) return;
  const int32_t tiefe = kBoxTiefe + 100 * Zufall(0, 10);
  const int32_t quer = 100 * Zufall(0, 36);
  w->x = static_cast<float>(tor_x + richtung * tiefe);
  w->y = static_cast<float>(SPIELFELD_BREITE / 2 - kBoxBreite + quer);
}

void Spielfeld_Laufweg_Standard(Spielfeld* s, int32_t akteur, int32_t richtung, float ball_abstand, float tempo,
                                bool verteidigt, Spielfeld_Laufweg* w) {
  if (!s || !ist_spieler(akteur) || !w) return;
  Spielfeld_Akteur& a = s->akteur[akteur];
  switch (s->Zustand) {
    case ZUSTAND_EINWURF: einwurf(*s, akteur, ball_abstand, tempo, verteidigt, *w); break;
    case ZUSTAND_ABSTOSS:
    case ZUSTAND_ELFMETER: strafraum_verlassen(*s, akteur, tempo, *w); break;
    case ZUSTAND_ECKE: ecke(*s, akteur, ball_abstand, tempo, *w); break;
    case ZUSTAND_ANSTOSS: anstoss(*s, akteur, richtung, ball_abstand, tempo, verteidigt, *w); break;
    case ZUSTAND_ELFMETERSCHIESSEN:
      mittelkreis(a, tempo, *w);
      if (verteidigt) w->reaktion = 0.0f;
      break;
    case ZUSTAND_FOUL:
      // Play stands: he strolls.
      w->tempo = 1000.0f * static_cast<float>(Zufall(5, 8)) / 36.0f;
      break;
    default: break;
  }
  if (s->Zustand >= ZUSTAND_EINWURF && s->Zustand <= ZUSTAND_FREISTOSS) a.ball_anspruch = 0;
}

void Spielfeld_Laufweg_Ausgeben(Spielfeld* s, int32_t akteur, Spielfeld_Laufweg* w, bool nur_sprint) {
  if (!s || !ist_spieler(akteur) || !w || w->prioritaet == 0) return;
  const Spielfeld_Akteur& a = s->akteur[akteur];
  Spielfeld_Punkt_Begrenzen(&w->x, &w->y);
  const float weg = std::fabs(a.x - w->x) + std::fabs(a.y - w->y);
  const bool kurz = !nur_sprint || (w->prioritaet < LAUFWEG_VORRANG && w->vorlage == LAUFWEG_SPRINT);
  if (kurz && weg < kGehenWeg) w->tempo = weg < kStehenWeg ? 0.0f : kTempo4Kmh;
  Spielfeld_Aktion_Setzen(s, akteur, std::trunc(w->x), std::trunc(w->y), 0.0f, static_cast<int32_t>(w->tempo),
                          w->vorlage, 0, std::trunc(w->bild_zeit), 0, -1, 1, w->schleifen, AKTION_AKTUELL,
                          AKTION_ANHAENGEN);
}
