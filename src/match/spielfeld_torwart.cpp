#include "match/spielfeld_torwart.h"

#include <algorithm>
#include <cmath>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_geometrie.h"
#include "match/spielfeld_physik.h"
#include "match/spielfeld_suche.h"
#include "match/spielfeld_verhalten.h"
#include "match/spielfeld_verteiler.h"
#include "match/spielfeld_konstanten.h"
#include "match/animations_satz.h"
#include "match/spielfeld_masse.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

// Action templates.
constexpr int32_t kFaengtOben = 40;      // "TORW BALL FANGEN OBEN"
constexpr int32_t kNimmtAuf = 41;        // "TORW BALL AUFNEHMEN"
constexpr int32_t kGespannt = 42;        // "TORW STEHEN O BALL GSPNT"
constexpr int32_t kFaengtImStehen = 44;  // "TORW BALL FANGEN IM STEHEN"
constexpr int32_t kKleineSchritte = 56;  // "TORWART KLEINE SCHRITTE"
constexpr int32_t kAuftippen = 58;       // "TORWART BALL AUFTICKEN"
constexpr int32_t kWinken = 59;          // "TORWART WINKEN"

// Set-piece steps the ball-holder routine reads after a catch: a long kick
// to someone far away, a throw to someone near.

// His goalkeeper instructions: how to give the ball back, when to come out.
constexpr int kAnweisungAbschlag = 5;
constexpr int kAnweisungHerauslaufen = 6;
constexpr int kWertHerauslaufen = 20;  // match value: how far he comes out

// His usual distance in front of the line, and what shortens it.
constexpr float kVorDerLinie = static_cast<float>(SPIELFELD_LAENGE / 2 / 12 + 200);
constexpr float kBallWeit = kMitteX;
constexpr float kBallWeitTeiler = 12.0f;
constexpr float kVorDemElfmeter = 80.0f;
constexpr float kVorDemFreistoss = 150.0f;
constexpr float kElfmeterpunkt = 1100.0f;
// Below this nominal speed the ball's run across the pitch is not looked ahead.
constexpr float kLangsamerBall = 1000.0f;

// Coming off his line.
constexpr float kKeinHalter = 5000.0f;
constexpr float kStilVersatz = 500.0f;
constexpr float kHerauslaufenNah = 2500.0f;
constexpr float kAbfangBreite = 350.0f;
constexpr float kTorwartTorNah = 1000.0f;
constexpr float kTorwartHalterWeg = 300.0f;
constexpr float kFreierBallNah = 1200.0f;
// A high ball kicked from right in front of his goal.
constexpr float kSchussFeldUnten = 2388.0f;
constexpr float kSchussFeldOben = 4418.0f;
constexpr float kSchussFeldTiefe = 800.0f;
constexpr float kHoherSchuss = 400.0f;
constexpr float kBereitNah = 1800.0f;
constexpr float kTorwartAnnahmeRadius = 2500.0f;
constexpr float kRausHoechstens = 3400.0f;
constexpr float kRausZurueck = 10.0f;
constexpr float kRausZumTor = 1500.0f;
constexpr float kTorwartHoherBall = 200.0f;

// Cutting the flight and saving.
constexpr float kFlugHoehe = 300.0f;
constexpr float kAbwehrZeit = 0.4f;
constexpr float kAbwehrRand = 10.0f;
constexpr float kLaufRand = 20.0f;
constexpr float kHechtHoehe = 300.0f;  // a dive plays out after he has reached his point

constexpr float kEigenerBallNah = 2000.0f;
constexpr float kEigenerBallWeit = 2500.0f;
constexpr float kEckeVersatz = 250.0f;

constexpr float kTempo10Kmh = 277.778f;  // 10 km/h
constexpr float kGehenNah = 150.0f;
constexpr float kStehenNah = 10.0f;
constexpr float kSchritteQuer = 30.0f;
constexpr float kGespanntNah = 3000.0f;

constexpr float kReaktionNah = 0.7f;
constexpr float kReaktionAus = 1.0f;
constexpr float kReaktionWeit = 0.5f;
constexpr float kReaktionGrenze = 3500.0f;

float abstand(float x1, float y1, float x2, float y2) { return Mathe_Float_Abstand(x1 - x2, y1 - y2); }

float bild_zeit(int32_t vorlage) {
  const Animations_Satz* satz = Animations_Satz_Holen(vorlage);
  return satz ? satz->Ms_Pro_Bild : 0.0f;
}

// "Schlage weit ab" makes him kick long, "Schlage kurz ab" throw short; with
// "Entscheide je nach Situation" he follows the situation alone. 1 long, 0
// short, -1 none.
int abschlag_vorliebe(const Spielfeld_Spieler& sp) {
  switch (sp.anweisung[kAnweisungAbschlag]) {
    case 0: return 1;
    case 1: return 0;
    default: return -1;
  }
}

// How far he comes out: "Laufe früh heraus" takes the ball half a metre
// nearer, "Warte möglichst lange" half a metre farther.
float herauslauf_abstand(const Spielfeld_Spieler& sp, float ball_zum_tor) {
  switch (sp.anweisung[kAnweisungHerauslaufen]) {
    case 0: return ball_zum_tor - kStilVersatz;
    case 1: return ball_zum_tor + kStilVersatz;
    default: return ball_zum_tor;
  }
}

void aktion(Spielfeld& s, int32_t akteur, float x, float y, int32_t vorlage, int32_t schleifen) {
  Spielfeld_Aktion_Setzen(&s, akteur, x, y, 0.0f, 0, vorlage, 0, bild_zeit(vorlage), 0, -1, 1, schleifen,
                          AKTION_AKTUELL, AKTION_ANHAENGEN);
}

// After a catch: with an opponent in the penalty area he kicks long at once;
// else he kicks, picks the ball up or throws it, as his instruction leans.
// The release waits behind the catch, and often a wave or a bounce of the
// ball before it.
void freigeben(Spielfeld& s, int32_t akteur, int32_t seite) {
  const Spielfeld_Masse& m = Spielfeld_Modul.masse;
  Spielfeld_Akteur& a = s.akteur[akteur];
  Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const int ende = ball.x < kMitteX ? 0 : 1;
  const float x1 = ende == 0 ? 0.0f : static_cast<float>(m.strafraum_x[1]);
  const float x2 = ende == 0 ? static_cast<float>(m.strafraum_x[0]) : kLaenge;
  const int32_t gegner = Spielfeld_Position_Zwischen(&s, seite, x1, static_cast<float>(m.strafraum_unten[ende]), x2,
                                                     static_cast<float>(m.strafraum_oben[ende]), nullptr, nullptr,
                                                     nullptr, 0);
  int32_t art = gegner > 0 ? 0 : Zufall(0, 2);
  const int vorliebe = abschlag_vorliebe(s.spieler[akteur]);
  if (art == 2 && vorliebe == 1) art = Zufall(0, 1);
  if (art == 0 && vorliebe == 0) art = Zufall(1, 2);

  Spielfeld_Aktion& be = aktuell(ball);
  be.ziel_x = kMitteX;
  be.ziel_y = kMitteY;
  if (Zufall(0, 2) != 0) {
    const int32_t geste = Zufall(0, 1) == 0 && art != 1 ? kWinken : kAuftippen;
    aktion(s, akteur, kMitteX, kMitteY, geste, Zufall(1, 3));
  }
  switch (art) {
    case 0:
      aktion(s, akteur, kMitteX, kMitteY, kAbschlag, 1);
      a.rolle = kStufeAbschlag;
      break;
    case 1: aktion(s, akteur, kMitteX, kMitteY, kNimmtAuf, 1); break;
    default:
      aktion(s, akteur, kMitteX, kMitteY, kAbwurf, 1);
      a.rolle = kStufeAbwurf;
      break;
  }
}

}  // namespace

void Spielfeld_Torwart(Spielfeld* s, int32_t akteur, int32_t seite) {
  if (!s || !ist_spieler(akteur) || (seite != 0 && seite != 1) || !Spielfeld_Modul_Bereit()) return;
  const Spielfeld_Masse& m = Spielfeld_Modul.masse;
  Spielfeld_Akteur& a = s->akteur[akteur];
  const Spielfeld_Spieler& sp = s->spieler[akteur];
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  const Spielfeld_Aktion& be = ball.aktion[static_cast<uint8_t>(ball.aktion_index) % SPIELFELD_AKTIONEN];
  const Spielfeld_Aktion& bisher = aktuell(a);
  const bool frei = bisher.halten == 0 || bisher.bild_zeit == 0.0f;

  const bool eigener_ball = ist_spieler(s->ballhalter) && seite_von(s->ballhalter) == seite;
  // His own goal: the one the other side attacks.
  const auto hx = static_cast<float>(s->tor_x[1 - seite]);
  const auto hy = static_cast<float>(s->tor_y[1 - seite]);
  const bool linie_bei_null = ((1 - seite) ^ s->seiten_getauscht) != 0;
  const auto hinter_der_linie = [&](float x) { return linie_bei_null ? x < 0.0f : x > kLaenge; };

  float zx = a.x;
  float zy = a.y;
  int32_t vorlage = kSprint;
  float hecht = 0.0f;
  float dauer = -1.0f;
  int32_t animiert = -1;

  // Where the ball is in a second; a slow ball is not followed across.
  float b = kVorDerLinie;
  float nx = ball.x + ball.vx;
  float ny = be.tempo < kLangsamerBall ? ball.y : ball.y + ball.vy;
  float dg = abstand(ball.x, ball.y, hx, hy);
  bool aus = false;
  if (hinter_der_linie(nx)) {
    // It crosses his goal line: where it does counts.
    aus = true;
    const float linie = linie_bei_null ? 0.0f : kLaenge;
    ny = Spielfeld_Linie_Schnitt(nx, ny, ball.x, ball.y, linie);
    nx = linie;
    dg = abstand(nx, ny, hx, hy);
  }
  const float dk = abstand(a.x, a.y, nx, ny);
  const float v = Spielfeld_Spieler_Tempo(&sp);
  float tempo = v;
  const float dxg = std::fabs(hx - nx);

  bool bewegt = false;
  bool raus = false;
  float h = ball.hoehe;
  float p1x = a.x;
  float p1y = a.y;
  float px = 0.0f;
  float py = 0.0f;
  float tk = 0.0f;

  if (!eigener_ball) {
    const float reichweite = 2.0f * static_cast<float>(sp.werte[kWertHerauslaufen]);
    float dh = kKeinHalter;
    if (ist_spieler(s->ballhalter)) {
      const Spielfeld_Akteur& halter = s->akteur[s->ballhalter];
      dh = abstand(ball.x, ball.y, halter.x, halter.y);
      const float wert = herauslauf_abstand(sp, dg);
      const int32_t druck = s->spieler[s->ballhalter].gegner_nah;
      const bool im_strafraum = a.y > static_cast<float>(m.strafraum_unten[0]) &&
                                a.y < static_cast<float>(m.strafraum_oben[0]);
      const bool erreichbar = wert < reichweite || (wert < kHerauslaufenNah && druck < 1 + (dk < kGegnerNah ? 1 : 0) &&
                                                    !aus && im_strafraum);
      if (erreichbar) {
        // Team-mates between the holder and the goal make it their ball.
        int32_t am_start = 0;
        const int32_t davor = Spielfeld_Pass_Abfangen(s, seite == 1, s->ballhalter, hx, hy, nullptr, nullptr,
                                                      kAbfangBreite, &am_start, nullptr);
        raus = (s->Zustand == ZUSTAND_SPIEL && davor < 2) || (davor - am_start < 2 && dg < kTorwartTorNah);
      }
    }
    // He never comes out for a ball on the penalty spot.
    const bool elfmeterpunkt = dg == kElfmeterpunkt;
    if (elfmeterpunkt) {
      raus = false;
    } else {
      if (dh > kTorwartHalterWeg && dg < kFreierBallNah) raus = true;
      if (s->abschuss_y >= kSchussFeldUnten && s->abschuss_y <= kSchussFeldOben &&
          std::fabs(s->abschuss_x - hx) <= kSchussFeldTiefe && ball.hoehe > kHoherSchuss)
        raus = true;
    }

    bool schneiden = false;
    if (!raus) {
      if (dg < kBallWeit) b -= (kBallWeit - dg) / kBallWeitTeiler;
      if (dxg <= 2.0f * b) b = dxg / 2.0f;
      if (elfmeterpunkt) b = kVorDemElfmeter;
      schneiden = aus;
    } else {
      const float db = abstand(a.x, a.y, ball.x, ball.y);
      float t = 0.0f;
      if (db <= kBereitNah && s->torwart_bereit) {
        zx = ball.x;
        zy = ball.y;
        t = db;
      } else {
        float d = db;
        t = static_cast<float>(
            Spielfeld_Ballannahme_Punkt(s, akteur, &a, &d, &tempo, &zx, &zy, &h, kTorwartAnnahmeRadius));
      }
      if (t > kRausHoechstens - reichweite) t = -1.0f;
      if (t == -1.0f) {
        schneiden = true;
        raus = false;
        b = dxg / kRausZurueck;
        if (dxg > kRausZumTor) {
          nx = hx;
          ny = hy;
        }
      } else {
        schneiden = h > kTorwartHoherBall;
      }
    }

    // Cutting the flight: where his path meets the line of the kick, or where
    // the ball crosses his goal line.
    const float vb = be.tempo;
    if (schneiden && frei && ball.x >= 0.0f && ball.x <= kLaenge && vb > 0.0f) {
      bool punkt = Spielfeld_Lotfusspunkt(s->abschuss_x, s->abschuss_y, ball.x, ball.y, a.x, a.y, &px, &py) != -1.0f;
      if (!punkt && aus) {
        px = nx;
        py = ny;
        punkt = true;
      }
      if (punkt) {
        float ball_tempo = vb;
        Spielfeld_Ball_Flughoehe(s, &a, abstand(ball.x, ball.y, px, py), &ball_tempo, kFlugHoehe, &px, &py, &h);
        if (hinter_der_linie(px)) {
          if (aus) {
            px = nx;
            py = ny;
          } else {
            py = Spielfeld_Linie_Schnitt(nx, ny, ball.x, ball.y, hx);
            px = hx;
          }
        }
        const float tb = abstand(ball.x, ball.y, px, py) / vb;
        // Where his run toward the point has taken him when the ball is there.
        Spielfeld_Akteur probe = a;
        aktuell(probe).ziel_x = px;
        aktuell(probe).ziel_y = py;
        Spielfeld_Geschwindigkeit_Setzen(&probe, v);
        p1x = a.x + probe.vx * tb;
        p1y = a.y + probe.vy * tb;
        tk = abstand(a.x, a.y, px, py) / v;
        float mx = px;
        float my = py;
        if (tk > tb) {
          mx = p1x;
          my = p1y;
          tk = abstand(p1x, p1y, px, py) / v;
        }
        const float luecke = abstand(mx, my, px, py);
        if (tb < kAbwehrZeit && mx >= -kAbwehrRand && mx < kLaenge + kAbwehrRand) {
          const int32_t abwehr = Spielfeld_Torwart_Abwehr_Waehlen(s, akteur, luecke, h, tb);
          if (abwehr != -1) {
            vorlage = abwehr;
            hecht = kHechtHoehe;
            animiert = 1;
            dauer = bild_zeit(abwehr);
          }
        }
        if (mx >= -kLaufRand && mx < kLaenge + kLaufRand) {
          bewegt = true;
          zx = px;
          zy = py;
        }
      }
    }
  } else if (dxg < kEigenerBallNah) {
    b /= 2.0f;
  } else if (dxg > kEigenerBallWeit) {
    b *= 2.0f;
  }

  // The ball in his own half.
  const bool ball_nah = (s->seiten_getauscht == seite) != (ball.x > kMitteX);
  const bool ball_rollt = ball.vx != 0.0f || ball.vy != 0.0f;
  if (s->elfer_tipp && ball_nah && !bewegt && ball_rollt) s->elfer_tipp = 0;

  if (!bewegt || s->Zustand == ZUSTAND_ELFMETERSCHIESSEN) {
    if (s->Zustand == ZUSTAND_ELFMETER || s->Zustand == ZUSTAND_ELFMETERSCHIESSEN) {
      b = kVorDemElfmeter;
      raus = false;
    } else if (s->Zustand == ZUSTAND_FREISTOSS) {
      b = kVorDemFreistoss;
      raus = false;
    }
    if (!raus) {
      // On the line from the ball to his goal, between the posts.
      const auto unten = static_cast<float>(m.pfosten_unten[0]);
      const auto oben = static_cast<float>(m.pfosten_oben[0]);
      zx = linie_bei_null ? b : kLaenge - b;
      zy = Spielfeld_Linie_Schnitt(ball.x, ball.y, hx, ny, zx);
      if (zy < unten || zy > oben) zy = std::clamp(Spielfeld_Linie_Schnitt(ball.x, ball.y, hx, hy, zx), unten, oben);
    }
    if (s->Zustand == ZUSTAND_ECKE && !eigener_ball)
      zy = ball.y < kMitteY ? kMitteY + kEckeVersatz : kMitteY - kEckeVersatz;
    if (s->Zustand == ZUSTAND_ELFMETERSCHIESSEN && !ball_nah) {
      // The keeper whose goal is not in use waits in the centre circle.
      if (abstand(a.x, a.y, kMitteX, kMitteY) <= kMittelkreis) {
        zx = a.x;
        zy = a.y;
      } else {
        Spielfeld_Mittelkreis_Punkt(&zx, &zy);
      }
    }
  }

  // He guessed the corner of a penalty: he goes to the other side.
  if (ball_nah && s->elfer_tipp && ball_rollt) zy = 2.0f * a.y - zy;

  Spielfeld_Punkt_Begrenzen(&zx, &zy);
  if (vorlage == kSprint) {
    const float dt = abstand(a.x, a.y, zx, zy);
    if (dt < kGehenNah) {
      tempo = kTempo10Kmh;
      if (bewegt && tk > 0.0f) tempo = std::max(tempo, abstand(p1x, p1y, px, py) / tk);
    }
    if (dt < kStehenNah) tempo = 0.0f;
    const float dx = std::fabs(zx - a.x);
    const float dy = std::fabs(zy - a.y);
    if (dx < kSchritteQuer && 4.0f * dx < dy && dx + dy > kSchritteQuer) vorlage = kKleineSchritte;
  }
  Spielfeld_Aktion_Setzen(s, akteur, static_cast<float>(Mathe_Runden(zx)), static_cast<float>(Mathe_Runden(zy)), hecht,
                          Mathe_Runden(tempo), vorlage, 0, dauer, 0, -1, 1, animiert, AKTION_AKTUELL, AKTION_ANHAENGEN);

  // Side steps and a catch in front of him keep his eyes on the ball.
  Spielfeld_Aktion& jetzt = aktuell(a);
  const Animations_Satz* satz = Animations_Satz_Holen(vorlage);
  if (jetzt.animation == kKleineSchritte || jetzt.animation == kFaengtImStehen)
    a.ziel_akteur = AKTEUR_BALL;
  else if (satz && satz->Reichweite > 0.0f)
    a.ziel_akteur = -1;
  if (jetzt.animation == kTorwartSteht && s->Zustand != ZUSTAND_SPIEL && dk < kGespanntNah) jetzt.animation = kGespannt;

  if (vorlage == kFaengtOben || vorlage == kFaengtImStehen) freigeben(*s, akteur, seite);

  if (!eigener_ball || aus) {
    if (dg < kReaktionGrenze) {
      a.reaktion = aus ? kReaktionAus : kReaktionNah;
    } else {
      a.reaktion = kReaktionWeit;
      a.ball_anspruch = 0;
    }
  } else {
    a.ball_anspruch = 0;
  }
  a.denken = 0;
}
