#include "match/spielfeld_verhalten.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_geometrie.h"
#include "match/spielfeld_suche.h"
#include "match/spielfeld_konstanten.h"
#include "match/animations_satz.h"
#include "match/spielfeld_masse.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

// The interception search: start half way, step a quarter, no time limit.
constexpr float kSucheStart = 50.0f;
constexpr float kSucheSchritt = 25.0f;
// Beyond this distance a player aims where the ball is going, not where it is.
constexpr float kWeitWeg = 1000.0f;
// Nearer than this he may take the ball where it is now.
constexpr float kGanzNah = 220.0f;
constexpr float kNaheGegner = 600.0f;
// The highest ball a player meets in his stride, a field player jumping
// against an opponent (plus his heading), and a goalkeeper.
constexpr float kHoeheNormal = 200.0f;
constexpr float kHoeheSprung = 235.0f;
constexpr float kHoeheTorwart = 300.0f;
// A ball this high and this near (in seconds) is taken where it comes down.
constexpr float kHoherBallNah = 0.11f;
constexpr float kHoherBallSpaeter = 0.3f;
constexpr float kMindestTempo = 138.89f;  // 5 km/h

// The point stays this far inside the lines.
constexpr float kRand = 50.0f;

constexpr float kKontaktBild = 2.0f;  // frames the contact may be off
struct Kontakt {
  int32_t vorlage;
  float toleranz;
};
constexpr Kontakt kKontakte[] = {{kFallrueckzieher, 60.0f}, {63, 60.0f}, {74, 80.0f}};

// A keeper's saves in the order they are tried: how far the reach may be off,
// the fastest ball and the lowest ball each can take.
struct Abwehr {
  int32_t vorlage;
  float toleranz;
  float tempo_max;
  float hoehe_min;
  bool fangen;
};
// clang-format off
constexpr Abwehr kAbwehr[] = {
    {44, 40.0f, 4000.0f, 150.0f, true},   {40, 5.0f, 3000.0f, 220.0f, true},  {35, 80.0f, 4000.0f, 220.0f, false},
    {45, 40.0f, 2500.0f, 180.0f, true},   {46, 40.0f, 2500.0f, -10.0f, true}, {50, 60.0f, 4000.0f, 150.0f, false},
    {51, 60.0f, 4000.0f, -10.0f, false},  {47, 450.0f, 6000.0f, 150.0f, false},
    {48, 450.0f, 6000.0f, -10.0f, false}, {49, 60.0f, 4000.0f, 220.0f, false},
};
// clang-format on
// A dive of this wide a reach needs no exact frame when the ball is close.
constexpr float kWeiteAbwehr = 200.0f;
constexpr float kAbwehrNah = 80.0f;
constexpr float kAbwehrGanzNah = 60.0f;
constexpr float kVorDemKoerper = 1.0f;  // reach of the actions that take the ball in front of him

constexpr int32_t kFalleZufall = 90;
constexpr int8_t kAllesNachVorn = 4;  // the playing attitude that leaves nobody behind

constexpr float kKreisAnfang = 900.0f;
constexpr int kKreisVersuche = 100;  // each draw lies in the circle four times in five

// The bench: eight places beside each side's half of the halfway line,
// outside the near touch line. The sixth sits close beside the fifth; the
// last is the coach's seat.
constexpr int32_t kBankX[2][SPIELFELD_BANKPLAETZE] = {{3918, 4038, 4158, 4278, 4398, 4418, 4538, 4658},
                                                      {6270, 6390, 6510, 6630, 6750, 6770, 6890, 7010}};
constexpr int32_t kBankY = -348;

float abstand(float x1, float y1, float x2, float y2) { return Mathe_Float_Abstand(x1 - x2, y1 - y2); }

bool zwischen(float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// Seconds the ball has been in flight.
float flugzeit(const Spielfeld_Akteur& ball) { return (ball.flug_uhr - ball.flug_start) / 1000.0f; }

float abfangzeit(const Spielfeld_Akteur& ball, const Spielfeld_Aktion& be, const Spielfeld_Akteur& a, float zeit,
                 float flug, float hoehe_max, float* tempo, float* x, float* y, float* hoehe) {
  // The ball is at hoehe_max at the two roots of vz * t - 981 * t^2 = hoehe_max.
  // A flight that never gets that high stays below it all the time.
  const float diskriminante = be.vz0 * be.vz0 - 4.0f * kSchwerkraft * hoehe_max;
  if (diskriminante < 0.0f) return zeit;
  const float mitte = be.vz0 / (2.0f * kSchwerkraft);
  const float breite = std::sqrt(diskriminante) / (2.0f * kSchwerkraft);
  const float herunter = mitte + breite;
  if (zeit <= mitte - breite || herunter < zeit) return zeit;
  const float qx = ball.x + (herunter - flug) * ball.vx;
  const float qy = ball.y + (herunter - flug) * ball.vy;
  const float weg_ball = abstand(ball.x, ball.y, qx, qy);
  const float weg_spieler = abstand(a.x, a.y, qx, qy);
  if (weg_ball * *tempo < weg_spieler * be.tempo) return -1.0f;
  const float noetig = weg_ball > 0.0f ? weg_spieler * be.tempo / weg_ball : 0.0f;
  *tempo = std::max(noetig, kMindestTempo);
  *x = qx;
  *y = qy;
  *hoehe = hoehe_max;
  return herunter;
}

void flughoehe(const Spielfeld& s, const Spielfeld_Akteur& a, float strecke, float* tempo, float hoehe_max, float* x,
               float* y, float* hoehe) {
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const Spielfeld_Aktion& be = aktuell(ball);
  const float flug = flugzeit(ball);
  const float lauf = *tempo > 0.0f ? strecke / *tempo : 0.0f;
  float zeit = lauf + flug;
  float h = std::max(0.0f, be.vz0 * zeit - kSchwerkraft * zeit * zeit);
  const bool hoch = *hoehe > kHoherBall && lauf < kHoherBallNah;
  if (hoehe_max < h || hoch) {
    if (hoch) {
      zeit = flug + kHoherBallSpaeter;
      *x = ball.x + kHoherBallSpaeter * ball.vx;
      *y = ball.y + kHoherBallSpaeter * ball.vy;
    }
    if (abfangzeit(ball, be, a, zeit, flug, hoehe_max, tempo, x, y, &h) == -1.0f) {
      *x = s.ball_voraus_x;
      *y = s.ball_voraus_y;
    }
  }
  *hoehe = h;
}

// Whether the player may jump for the ball against opponents near him: only
// then does asking how high he reaches count (and mark) them.
bool springt_gegen_gegner(const Spielfeld& s, int32_t akteur, const Spielfeld_Akteur& a) {
  return !a.torwart && ist_spieler(akteur) && !aktuell(a).kein_kontakt && s.spieler[akteur].gegner_nah != 0;
}

// How high a player reaches for the ball where he meets it.
float hoechster_ball(Spielfeld& s, int32_t akteur, const Spielfeld_Akteur& a) {
  if (a.torwart) return kHoeheTorwart;
  if (!springt_gegen_gegner(s, akteur, a)) return kHoeheNormal;
  const Spielfeld_Spieler& sp = s.spieler[akteur];
  // Asking who is near marks those opponents: they look at him again.
  if (Spielfeld_Spieler_Nah(&s, akteur, 1 - seite_von(akteur), kNaheGegner, false, true) > 0)
    return static_cast<float>(sp.werte[kKopfball]) / 30.0f + kHoeheSprung;
  return kHoeheNormal;
}

float annahme_abstand(const Spielfeld& s, const Spielfeld_Akteur& a, float d0) {
  const float e = abstand(a.x, a.y, s.ball_voraus_x, s.ball_voraus_y);
  return e < d0 && Spielfeld_Punkt_Im_Feld(s.ball_voraus_x, s.ball_voraus_y) ? e : d0;
}

// Compared as their 32-bit patterns, so that every negative value, -0 among
// them, falls below the lower bound.
float begrenzt(float wert, float unten, float oben) {
  const auto muster = std::bit_cast<int32_t>(wert);
  if (muster < std::bit_cast<int32_t>(unten)) return unten;
  if (muster > std::bit_cast<int32_t>(oben)) return oben;
  return wert;
}

// How far the frame of `satz` at `zeit` seconds is from the one that meets the
// ball; a set without frame times never fits.
float bild_abstand(const Animations_Satz& satz, float zeit, float* bild) {
  if (!(satz.Ms_Pro_Bild > 0.0f)) return kKontaktBild;
  *bild = zeit * 1000.0f / satz.Ms_Pro_Bild;
  return std::fabs(*bild - static_cast<float>(Animations_Satz_Wirkbild(satz)));
}

}  // namespace

int32_t Spielfeld_Ballannahme_Punkt(Spielfeld* s, int32_t akteur, Spielfeld_Akteur* a, float* abstand_ball,
                                    float* tempo, float* aus_x, float* aus_y, float* hoehe, float radius) {
  if (!s || !a || !abstand_ball || !tempo || !aus_x || !aus_y || !hoehe || !Spielfeld_Modul_Bereit()) return -1;
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  const Spielfeld_Aktion& be = aktuell(ball);
  const float d0 = *abstand_ball;
  const float vx = s->ball_voraus_x;
  const float vy = s->ball_voraus_y;
  const float e = abstand(a->x, a->y, vx, vy);
  *abstand_ball = annahme_abstand(*s, *a, d0);
  if (!(*abstand_ball < radius)) return -1;

  const float vb = be.tempo;
  const bool jaeger = s->balljaeger == akteur;
  float sx = 0.0f;
  float sy = 0.0f;
  const auto loesen = [&](float qx, float qy) {
    return Mathe_Abfangpunkt(a->x, a->y, *tempo, ball.x, ball.y, qx, qy, vb, kSucheStart, kSucheSchritt, kKeinLimit, 1,
                             &sx, &sy, kLaenge, kBreite, 1, 1, 0);
  };
  float t = -1.0f;
  bool zweiter_versuch = true;
  if (d0 > kWeitWeg || vb == 0.0f) {
    float qx = vx;
    float qy = vy;
    if (zwischen(qx, ball.x, be.ziel_x)) {
      qx = be.ziel_x;
      qy = be.ziel_y;
    }
    // While nobody has claimed the ball yet, a fast ball is followed further.
    const bool offen = (s->balljaeger != -1 && s->balljaeger_reichweite == -1.0f) || jaeger;
    if (abstand(qx, qy, ball.x, ball.y) * *tempo < e * vb && offen) {
      qx += 2.0f * ball.vx;
      qy += 2.0f * ball.vy;
    }
    t = loesen(qx, qy);
    zweiter_versuch = t == -1.0f && jaeger;
  }
  // Where the ball will be a little after he could be there; the chaser also
  // tries further along its path.
  if (zweiter_versuch && vb > 0.0f) {
    float zeit = d0 / vb * 120.0f / 100.0f;
    t = loesen(ball.x + zeit * ball.vx, ball.y + zeit * ball.vy);
    const float lauf = std::fabs(ball.vx) + std::fabs(ball.vy);
    if (t == -1.0f && jaeger && lauf > 0.0f) {
      zeit = d0 / lauf * 140.0f / 100.0f;
      t = loesen(ball.x + zeit * ball.vx, ball.y + zeit * ball.vy);
    }
  }
  if (t == -1.0f) {
    *aus_x = vx;
    *aus_y = vy;
    return -1;
  }

  const auto weg = static_cast<int32_t>(t);
  float h = 0.0f;
  if (ball.hoehe != 0.0f || be.vz0 != 0.0f) {
    h = ball.hoehe;
    flughoehe(*s, *a, static_cast<float>(weg), tempo, hoechster_ball(*s, akteur, *a), &sx, &sy, &h);
    sx = std::trunc(sx);
    sy = std::trunc(sy);
  }
  // Right at the ball he takes it where it is, unless it runs away from him.
  const float gleich_x = ball.x + ball.vx / 500.0f;
  const float gleich_y = ball.y + ball.vy / 500.0f;
  if (d0 >= kGanzNah || static_cast<float>(weg) <= d0 || abstand(gleich_x, gleich_y, a->x, a->y) >= d0) {
    *aus_x = sx;
    *aus_y = sy;
  } else {
    *aus_x = ball.x;
    *aus_y = ball.y;
  }
  *hoehe = h;
  return weg;
}

float Spielfeld_Ballannahme_Abstand(const Spielfeld* s, const Spielfeld_Akteur* a, float abstand) {
  if (!s || !a) return abstand;
  return annahme_abstand(*s, *a, abstand);
}

bool Spielfeld_Ballannahme_Markiert(const Spielfeld* s, int32_t akteur) {
  if (!s || akteur < 0 || akteur >= SPIELFELD_AKTEURE) return false;
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  const bool in_der_luft = ball.hoehe != 0.0f || aktuell(ball).vz0 != 0.0f;
  return in_der_luft && springt_gegen_gegner(*s, akteur, s->akteur[akteur]);
}

void Spielfeld_Ball_Flughoehe(Spielfeld* s, Spielfeld_Akteur* a, float strecke, float* tempo, float hoehe_max, float* x,
                              float* y, float* hoehe) {
  if (!s || !a || !tempo || !x || !y || !hoehe) return;
  flughoehe(*s, *a, strecke, tempo, hoehe_max, x, y, hoehe);
}

float Spielfeld_Ball_Abfangzeit(const Spielfeld_Akteur* a, float zeit, float flug, float hoehe_max, float* tempo,
                                float* x, float* y, float* hoehe) {
  const Spielfeld_Akteur* ball = Spielfeld_Modul.ball;
  const Spielfeld_Aktion* be = Spielfeld_Modul.ball_aktion;
  if (!a || !ball || !be || !tempo || !x || !y || !hoehe) return -1.0f;
  return abfangzeit(*ball, *be, *a, zeit, flug, hoehe_max, tempo, x, y, hoehe);
}

void Spielfeld_Punkt_Begrenzen(float* x, float* y) {
  if (x) *x = begrenzt(*x, kRand, kLaenge - kRand);
  if (y) *y = begrenzt(*y, kRand, kBreite - kRand);
}

int32_t Spielfeld_Ballkontakt_Waehlen(Spielfeld* s, int32_t akteur, float versatz, float hoehe, float zeit,
                                      bool fallrueckzieher) {
  if (!s || !ist_spieler(akteur) || !Spielfeld_Modul_Bereit()) return -1;
  const Spielfeld_Spieler& sp = s->spieler[akteur];
  const float kopfball = static_cast<float>(sp.werte[kKopfball]) / 30.0f;
  for (const Kontakt& k : kKontakte) {
    // An overhead kick only with room around him.
    if (k.vorlage == kFallrueckzieher && !(fallrueckzieher && sp.gegner_nah == 0)) continue;
    const Animations_Satz* satz = Animations_Satz_Holen(k.vorlage);
    float bild = 0.0f;
    if (!satz || !(bild_abstand(*satz, zeit, &bild) < kKontaktBild)) continue;
    if (!(std::fabs(versatz - satz->Faktor) < k.toleranz)) continue;
    if (!(hoehe - satz->Reichweite - kopfball + 15.0f < k.toleranz)) continue;
    return k.vorlage;
  }
  return -1;
}

int32_t Spielfeld_Torwart_Abwehr_Waehlen(Spielfeld* s, int32_t akteur, float abstand_ball, float hoehe, float zeit) {
  if (!s || !ist_spieler(akteur) || !Spielfeld_Modul_Bereit()) return -1;
  const float ball_tempo = aktuell(s->akteur[AKTEUR_BALL]).tempo;
  for (const Abwehr& w : kAbwehr) {
    const Animations_Satz* satz = Animations_Satz_Holen(w.vorlage);
    if (!satz) continue;
    float bild = kKontaktBild;
    const bool im_takt = bild_abstand(*satz, zeit, &bild) < kKontaktBild ||
                         (bild < kKontaktBild && w.toleranz >= kWeiteAbwehr && abstand_ball != 0.0f);
    const float reichweite = satz->Faktor;
    const bool erreicht = (abstand_ball < reichweite && abstand_ball > kAbwehrNah) ||
                          (std::fabs(abstand_ball - reichweite) < w.toleranz &&
                           (abstand_ball > kAbwehrGanzNah || reichweite <= kVorDemKoerper));
    if (!im_takt || !erreicht || hoehe < w.hoehe_min || hoehe > satz->Reichweite || ball_tempo > w.tempo_max) continue;
    if (w.fangen) s->torwart_bereit = 0;
    return w.vorlage;
  }
  return -1;
}

void Spielfeld_Abseitsfalle_Starten(Spielfeld* s, int32_t seite) {
  if (!s || (seite != 0 && seite != 1) || !Spielfeld_Modul_Bereit()) return;
  // The defenders' line lies this far from the side's own goal line.
  const auto eigene_linie = static_cast<float>(s->tor_x[1 - seite]);
  const float tiefe = s->abseitslinie;
  const auto dahinter = [&](float x) { return std::fabs(x - eigene_linie) < tiefe; };
  for (int32_t j = seite * 16; j < seite * 16 + 16; ++j) {
    if (Zufall(0, kFalleZufall) > s->taktik_wert[seite][kTaktikAbseitsfalle]) continue;
    Spielfeld_Akteur& a = s->akteur[j];
    const bool folgt = dahinter(a.x) || (s->haltung[seite] < kAllesNachVorn && dahinter(aktuell(a).ziel_x));
    if (folgt && a.rolle == 0) a.denken = 1;
  }
  s->abseitsfalle = 1;
}

void Spielfeld_Mittelkreis_Punkt(float* aus_x, float* aus_y) {
  if (!aus_x || !aus_y) return;
  for (int n = 0; n < kKreisVersuche; ++n) {
    *aus_x = kMitteX - kKreisAnfang + 10.0f * static_cast<float>(Zufall(0, 180));
    *aus_y = kMitteY - kKreisAnfang + 10.0f * static_cast<float>(Zufall(0, 180));
    if (abstand(*aus_x, *aus_y, kMitteX, kMitteY) <= kMittelkreis) return;
  }
}

void Spielfeld_Bankplatz_Punkt(int32_t seite, int32_t platz, int32_t* aus_x, int32_t* aus_y) {
  if ((seite != 0 && seite != 1) || platz < 0 || platz >= SPIELFELD_BANKPLAETZE) {
    seite = 0;
    platz = 0;
  }
  if (aus_x) *aus_x = kBankX[seite][platz];
  if (aus_y) *aus_y = kBankY;
}

void Spielfeld_Bankplatz_Vergeben(Spielfeld* s, int32_t spieler, int32_t* aus_x, int32_t* aus_y) {
  if (!s || !ist_spieler(spieler) || !Spielfeld_Modul_Bereit()) return;
  const int32_t seite = seite_von(spieler);
  bool belegt[SPIELFELD_BANKPLAETZE] = {};
  for (int32_t j = seite * 16; j < seite * 16 + 16; ++j) {
    const Spielfeld_Spieler& sp = s->spieler[j];
    if (j != spieler && (sp.status & SPIELER_AUF_DER_BANK) && sp.bankplatz >= 0 && sp.bankplatz < SPIELFELD_BANKPLAETZE)
      belegt[sp.bankplatz] = true;
  }
  const bool* frei = std::find(std::begin(belegt), std::end(belegt), false);
  const int32_t platz = frei == std::end(belegt) ? 0 : static_cast<int32_t>(frei - std::begin(belegt));
  s->spieler[spieler].bankplatz = static_cast<int8_t>(platz);
  Spielfeld_Bankplatz_Punkt(seite, platz, aus_x, aus_y);
}
