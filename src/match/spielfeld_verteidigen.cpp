#include "match/spielfeld_verteidigen.h"

#include <algorithm>
#include <cmath>

#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_geometrie.h"
#include "match/spielfeld_laufweg.h"
#include "match/spielfeld_suche.h"
#include "match/spielfeld_verhalten.h"
#include "match/spielfeld_verteiler.h"
#include "match/spielfeld_konstanten.h"
#include "match/animations_satz.h"
#include "match/spielfeld_masse.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

// His instructions and match values.
constexpr int kAnweisungForechecking = 3;  // "Greife den Gegner sofort an" .. "Lasse den Gegner kommen"
constexpr int32_t kStufen = 4;             // the last forechecking step

// Sprinting: near the ball, the nearer the more he lets the opponent come, or
// already at speed.
constexpr float kSprintNah = 2000.0f;
constexpr float kSprintStufe = 250.0f;
constexpr float kSchonSchnell = 500.0f;
constexpr float kSchonSchnellStufe = 200.0f;
constexpr float kTorNah = 3100.0f;  // this near his goal he always looks again
constexpr float kTorNahStufe = 300.0f;

// The offside trap: when the defenders step up, and the band they keep.
constexpr float kFalleBall = 3000.0f;
constexpr float kFalleStufe = 1000.0f;
constexpr float kFalleLinie = 500.0f;
constexpr float kFalleBallVorn = 1000.0f;
constexpr float kFalleReihe = 600.0f;
constexpr float kBandVorLinie = 100.0f;
constexpr float kBandBallNah = 200.0f;
constexpr float kBandHinterBall = 350.0f;
constexpr float kBandMitte = 300.0f;

constexpr float kAnnahmeRadius = 6000.0f;

// Tackling.
constexpr float kGraetscheHoehe = 50.0f;  // a ball this high is not tackled
constexpr int32_t kZweikampfReichweite = 8;
constexpr float kTackleNah = 300.0f;
constexpr float kTackleTorNah = 2500.0f;
constexpr int32_t kTackleZufall = 6;  // 1 in 7 with no hardness, each step of hardness two fewer
constexpr int32_t kTackleTempo = 170;
constexpr float kTackleVoraus = 0.3f;
constexpr float kHakelnNah = 120.0f;
constexpr float kHakelnHoehe = 10.0f;

// Pressing.
constexpr float kPressStufe = 500.0f;
constexpr float kPressNah = 1500.0f;
constexpr float kPressTief = 1000.0f;
constexpr float kPressAusrichtung = 1000.0f;
constexpr float kAbwehrBallNah = 400.0f;
constexpr float kBallNahStufe = 50.0f;
constexpr int32_t kAbfangTempo = 130;
constexpr float kReaktionPress = 0.001f;

// Marking.
constexpr int32_t kAnteil = 75;
constexpr int32_t kAnteilStufe = 10;
constexpr int32_t kAnteilAusrichtung = 15;
constexpr float kTorseitig = 150.0f;  // he stands this much nearer his goal than his man
constexpr float kWeitHinten = 5000.0f;
constexpr int kGemeldet = 3;  // the class of a man who came near him himself

constexpr float kAufruecken = 1000.0f;  // with the ball behind his place: ahead of it
constexpr float kAufrueckenNah = 2000.0f;
constexpr float kRandX = 500.0f;

// Set pieces.
constexpr float kBoxGrund = 7000.0f;
constexpr float kBoxGegner = 1000.0f;
constexpr float kBoxEigene = 1500.0f;
constexpr float kBoxBallWeit = 3000.0f;
constexpr int32_t kFreistossTempo = 80;  // per cent of his speed on the way out

float abstand(float x1, float y1, float x2, float y2) { return Mathe_Float_Abstand(x1 - x2, y1 - y2); }

bool im_raum(const Spielfeld_Spieler& sp, float x, float y) {
  return x >= static_cast<float>(sp.raum_x_min) && x <= static_cast<float>(sp.raum_x_max) &&
         y >= static_cast<float>(sp.raum_y_min) && y <= static_cast<float>(sp.raum_y_max);
}

float abfangen(float x, float y, float tempo, float ax, float ay, float bx, float by, float objekt_tempo, float* aus_x,
               float* aus_y) {
  return Mathe_Abfangpunkt(x, y, tempo, ax, ay, bx, by, objekt_tempo, kAbfangStart, kAbfangSchritt, kKeinLimit, 1,
                           aus_x, aus_y, kLaenge, kBreite, 1, 1, 0);
}

// What the defender's side does and where he stands in this think.
struct Lage {
  float tor_x;       // his own goal line
  int32_t richtung;  // +1 when it lies at x = 0; tor_x + richtung * k is k in front of it
  int32_t stufe;     // forechecking 0 (at once) .. 4 (let him come)
  float tempo;
  bool sprintet;
  float ball_abstand;
  float zum_tor;  // along the pitch, from him and from the ball to his own goal line
  float ball_zum_tor;
  int32_t ausrichtung;
  float tief;
  // The band of the offside trap, as distances from his own goal line.
  bool band;
  float band_vorn;
  // The reach point, and the pace to run there; asked for only when a step
  // needs it (offen until then), from his distance to the ball before it.
  bool offen;
  float annahme_abstand;
  int32_t t;
  float annahme_tempo;
  float px;
  float py;
  float hoehe;
  float versatz;  // of the meeting point from the ball's path
};

// How far from his goal he presses the ball and picks up his man: farther
// the sooner he attacks, less far the more his side pushes up.
float bereich(const Lage& l) {
  return kPressStufe * static_cast<float>(kStufen - l.stufe) + l.tief + kPressTief -
         kPressAusrichtung * static_cast<float>(l.ausrichtung);
}

// Where he meets the ball (l.t, -1 none), asked for once.
int32_t reichweite(Spielfeld& s, int32_t akteur, Lage& l) {
  if (!l.offen) return l.t;
  l.offen = false;
  float d = l.annahme_abstand;
  l.t = Spielfeld_Ballannahme_Punkt(&s, akteur, &s.akteur[akteur], &d, &l.annahme_tempo, &l.px, &l.py, &l.hoehe,
                                    kAnnahmeRadius);
  if (!Spielfeld_Denktakt(&s)) l.t = -1;
  return l.t;
}

float sprinttempo(const Spielfeld& s, const Spielfeld_Spieler& sp, int32_t seite) {
  return Spielfeld_Spieler_Sprinttempo(&sp, false, s.Einsatz[seite]);
}

// The side's offside trap: started when the defenders stand in a line near
// the offside line and the ball is far enough away; while it is on, the band
// in front of the line that they keep.
void abseitsfalle(Spielfeld& s, int32_t seite, Lage& l) {
  const int32_t falle = s.taktik_wahl[seite][kTaktikAbseitsfalle];
  const float linie = s.abseitslinie;
  if (!s.abseitsfalle && falle != 0 && (Zufall_Bereich(0, 1) != 0 || falle == 2) &&
      l.ball_zum_tor < kMitteX - kFalleBall + kFalleStufe * static_cast<float>(falle) &&
      l.zum_tor - linie < kFalleLinie && l.ball_zum_tor - l.zum_tor > kFalleBallVorn &&
      std::fabs(linie - l.zum_tor) < kFalleReihe)
    Spielfeld_Abseitsfalle_Starten(&s, seite);

  if (!s.abseitsfalle || s.Zustand != ZUSTAND_SPIEL) return;
  if (linie > kMitteX) {
    s.abseitsfalle = 0;
    return;
  }
  // Just in front of the line, but never past the ball and never far into
  // the other half.
  l.band = true;
  l.band_vorn = linie + kBandVorLinie;
  if (l.ball_zum_tor - kBandBallNah < l.band_vorn) l.band_vorn = l.ball_zum_tor - kBandHinterBall;
  if (l.band_vorn > kMitteX - kBandMitte) l.band_vorn = kMitteX - kBandMitte;
}

// A tackle on the ball at his feet: never on a thrower; without a holder,
// or near his goal on a holder nobody is marking, always; else by the side's
// hardness and his tackling.
bool tackling(Spielfeld& s, int32_t akteur, int32_t seite, Lage& l, Spielfeld_Laufweg& w) {
  Spielfeld_Akteur& a = s.akteur[akteur];
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const int32_t zweikampf = s.spieler[akteur].werte[kZweikampf];
  const int32_t halter = s.ballhalter;
  const bool gibt_halter = ist_spieler(halter);
  if (!(ball.hoehe < kGraetscheHoehe) ||
      !(l.ball_abstand < static_cast<float>(zweikampf / kZweikampfReichweite) + kTackleNah) ||
      aktuell(a).kein_kontakt || (gibt_halter && aktuell(s.akteur[halter]).animation == kEinwurf) ||
      reichweite(s, akteur, l) != -1)
    return false;
  const int32_t haerte = std::clamp<int32_t>(s.taktik_wahl[seite][kTaktikHaerte], 0, 2);
  const bool frei = !gibt_halter || (l.ball_zum_tor < kTackleTorNah && s.spieler[halter].gegner_nah == 0) ||
                    (Zufall(0, kTackleZufall - 2 * haerte) == 0 && Zufall(0, 999) < zweikampf);
  if (!frei) return false;
  w.tempo = l.tempo * static_cast<float>(kTackleTempo) / 100.0f;
  w.x = ball.x + kTackleVoraus * ball.vx;
  w.y = ball.y + kTackleVoraus * ball.vy;
  // A ball right at him or off the ground is hooked away; a farther one on
  // the ground is met with a sliding tackle.
  w.vorlage = l.ball_abstand <= kHakelnNah || ball.hoehe >= kHakelnHoehe ? kHakeln : kGraetschen;
  const Animations_Satz* satz = Animations_Satz_Holen(kGraetschen);
  w.bild_zeit = satz ? satz->Ms_Pro_Bild : -1.0f;
  w.schleifen = 1;
  w.prioritaet = 100;
  return true;
}

// Pressing: the side's two players nearest the ball go for it while it is in
// the part of the pitch their forechecking covers.
void pressen(Spielfeld& s, int32_t akteur, int32_t seite, Lage& l, Spielfeld_Laufweg& w) {
  Spielfeld_Akteur& a = s.akteur[akteur];
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const Spielfeld_Aktion& be = aktuell(ball);
  const bool erster = s.jaeger[seite] == akteur;
  const auto stufe = static_cast<float>(l.stufe);
  if (!(w.prioritaet < 100 && Spielfeld_Denktakt(&s) && (erster || s.zweiter_jaeger[seite] == akteur) &&
        (l.ball_abstand < kPressStufe * stufe - kPressNah || std::fabs(l.tor_x - ball.x) < bereich(l))))
    return;
  reichweite(s, akteur, l);
  l.tempo = sprinttempo(s, s.spieler[akteur], seite);
  const bool reicht = l.t != -1 && static_cast<float>(l.t) <= abstand(a.x, a.y, l.px, l.py);
  w.x = l.ball_abstand >= kAbwehrBallNah || reicht ? l.px : ball.x;
  w.y = l.ball_abstand >= kAbwehrBallNah || reicht ? l.py : ball.y;
  w.prioritaet = 100;
  w.reaktion = kReaktionPress;
  w.tempo = l.annahme_tempo;

  if (l.t == -1 && !aktuell(a).kein_kontakt && (ball.vx != 0.0f || ball.vy != 0.0f)) {
    float e = 0.0f;
    if (Spielfeld_Passweg_Abfangen(&s, akteur, l.tor_x, true, l.tempo, &l.px, &l.py, &e, &l.versatz)) {
      l.t = static_cast<int32_t>(e);
      l.hoehe = -211.0f;
    }
  }
  if (l.t == -1) {
    if (erster || l.ball_abstand < kAbwehrBallNah - kBallNahStufe * stufe) {
      float ox = 0.0f;
      float oy = 0.0f;
      const float r = abfangen(a.x, a.y, l.tempo * static_cast<float>(kAbfangTempo) / 100.0f, ball.x, ball.y, be.ziel_x,
                               be.ziel_y, be.tempo, &ox, &oy);
      if (r != -1.0f) {
        w.x = ox;
        w.y = oy;
      } else if (Spielfeld_Punkt_Im_Feld(s.ball_voraus_x, s.ball_voraus_y)) {
        w.x = s.ball_voraus_x;
        w.y = s.ball_voraus_y;
      }
    } else {
      w.x = l.px;
      w.y = l.py;
    }
    w.prioritaet = 90;
    return;
  }
  s.zweiter_jaeger[seite] = akteur;
  w.x = l.px;
  w.y = l.py;
  w.prioritaet = 90;
  Spielfeld_Laufweg_Kontakt(&s, akteur, &w, static_cast<float>(l.t), l.hoehe, l.versatz, false);
}

// Marking: the attacker who came near him (or the man he is told to mark),
// else the best one to pick up in his zone; he stands goal-side of him.
void decken(Spielfeld& s, int32_t akteur, int32_t seite, Lage& l, Spielfeld_Laufweg& w) {
  Spielfeld_Akteur& a = s.akteur[akteur];
  Spielfeld_Spieler& sp = s.spieler[akteur];
  if (ist_spieler(sp.deckt) && sp.angreifer == -1) sp.angreifer = sp.deckt;

  int32_t mann = -1;
  int klasse = 0;
  float rx = 0.0f;
  float ry = 0.0f;
  const int32_t gemeldet = sp.angreifer;
  // A man who has drifted out to a wing is left to the zone.
  if (ist_spieler(gemeldet) && seite_von(gemeldet) != seite && (s.spieler[gemeldet].status & SPIELER_AUF_DEM_FELD) &&
      std::fabs(s.akteur[gemeldet].y - kMitteY) < kBreite / 4.0f) {
    mann = gemeldet;
    klasse = kGemeldet;
  } else {
    const int32_t anteil = kAnteil - kAnteilStufe * (kStufen - l.stufe) - kAnteilAusrichtung * l.ausrichtung;
    const int32_t anzahl = Spielfeld_Position_Zwischen(
        &s, seite, static_cast<float>(sp.raum_x_min), static_cast<float>(sp.raum_y_min),
        static_cast<float>(sp.raum_x_max), static_cast<float>(sp.raum_y_max), &mann, &rx, &ry, anteil);
    klasse = std::min(anzahl, kGemeldet - 1);
  }
  if (mann == -1) return;
  const Spielfeld_Akteur& m = s.akteur[mann];
  if (!(std::fabs(m.x - l.tor_x) < bereich(l))) return;

  const Spielfeld_Aktion& me = aktuell(m);
  float ox = 0.0f;
  float oy = 0.0f;
  const auto torseitig = static_cast<float>(l.richtung) * kTorseitig;
  if (abfangen(a.x, a.y, l.tempo, m.x, m.y, me.ziel_x, me.ziel_y, me.tempo, &ox, &oy) == -1.0f) {
    if (klasse < 2) {
      w.x = me.ziel_x;
      w.y = me.ziel_y;
      w.prioritaet = 70;
    } else {
      w.x = (klasse == kGemeldet ? m.x : rx) - torseitig;
      w.y = klasse == kGemeldet ? m.y : ry;
      w.prioritaet = 65;
    }
  } else {
    w.x = ox - torseitig;
    w.y = oy;
    w.prioritaet = 70;
  }
  // Far up the pitch with the ball deep in his half: he sprints back.
  if (!l.sprintet && l.ball_zum_tor < l.zum_tor - kWeitHinten) l.tempo = sprinttempo(s, sp, seite);
  w.tempo = l.tempo;
}

// A free kick against his side: near the goal he takes his place in the box.
// Standing still or already on his way near the ball, a player far enough
// from it stops and a nearer one leaves it; whoever is running elsewhere
// keeps going.
void freistoss(Spielfeld& s, int32_t akteur, int32_t seite, const Lage& l, Spielfeld_Laufweg& w) {
  Spielfeld_Akteur& a = s.akteur[akteur];
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  if (l.zum_tor < kBoxWeit && l.ball_zum_tor < kBoxBallWeit) {
    Spielfeld_Laufweg_Strafraum(s.tor_x[1 - seite], l.richtung, &w);
    w.tempo = l.tempo;
    w.prioritaet = LAUFWEG_VORRANG;
  }
  const Spielfeld_Aktion& e = aktuell(a);
  if (e.bild_zeit == 0.0f || abstand(e.ziel_x, e.ziel_y, ball.x, ball.y) < kFreistossAbstand) {
    if (abstand(w.x, w.y, ball.x, ball.y) < kFreistossAbstand || w.prioritaet == 0) {
      if (l.ball_abstand >= kFreistossAbstand) {
        w.prioritaet = 0;
        a.vx = 0.0f;
        a.vy = 0.0f;
        aktuell(a).ziel_x = a.x;
        aktuell(a).ziel_y = a.y;
      } else {
        Spielfeld_Laufweg_Zufallsziel(&s, akteur, kFreistossAbstand, false, &w);
        w.tempo = l.tempo * static_cast<float>(kFreistossTempo) / 100.0f;
        w.vorlage = LAUFWEG_SPRINT;
        w.prioritaet = LAUFWEG_VORRANG;
      }
    }
  } else {
    w.prioritaet = 0;
  }
  w.reaktion = 0.0f;
}

}  // namespace

void Spielfeld_Feldspieler_Verteidigen(Spielfeld* s, int32_t akteur, int32_t seite) {
  if (!s || !ist_spieler(akteur) || (seite != 0 && seite != 1) || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Akteur& a = s->akteur[akteur];
  Spielfeld_Spieler& sp = s->spieler[akteur];
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];

  Spielfeld_Laufweg w = Spielfeld_Laufweg_Beginnen(s, akteur);
  Lage l{};
  l.tor_x = static_cast<float>(s->tor_x[1 - seite]);
  l.richtung = 2 * ((s->seiten_getauscht != 0 ? 1 : 0) ^ (1 - seite)) - 1;
  l.stufe = std::clamp<int32_t>(sp.anweisung[kAnweisungForechecking], 0, kStufen);
  l.ausrichtung = s->taktik_wahl[seite][kTaktikAusrichtung];
  l.tief = Spielfeld_Modul.team_werte[seite];
  l.t = -1;
  l.px = s->ball_voraus_x;
  l.py = s->ball_voraus_y;
  l.hoehe = ball.hoehe;

  a.rolle = 0;
  sp.gegner_nah = Spielfeld_Spieler_Nah(s, akteur, 1 - seite, kGegnerNah, true, false);
  l.ball_abstand = abstand(a.x, a.y, ball.x, ball.y);
  const auto stufe = static_cast<float>(l.stufe);
  const float schnell = kSchonSchnell - (l.stufe < 2 ? kSchonSchnellStufe : 0.0f);
  if (l.ball_abstand >= kSprintNah - kSprintStufe * stufe || aktuell(a).tempo <= schnell) {
    l.tempo = Spielfeld_Spieler_Tempo(&sp);
  } else {
    l.tempo = sprinttempo(*s, sp, seite);
    l.sprintet = true;
  }
  l.zum_tor = std::fabs(a.x - l.tor_x);
  l.ball_zum_tor = std::fabs(ball.x - l.tor_x);
  if (l.zum_tor < kTorNah - kTorNahStufe * stufe) w.prioritaet = 1;

  abseitsfalle(*s, seite, l);

  l.annahme_tempo = l.tempo;
  l.annahme_abstand = l.ball_abstand;
  l.ball_abstand = Spielfeld_Ballannahme_Abstand(s, &a, l.ball_abstand);
  // Most thinks need no reach point; one that may mark opponents is asked for
  // at once, where the marks belong.
  l.offen = true;
  if (Spielfeld_Ballannahme_Markiert(s, akteur)) reichweite(*s, akteur, l);

  tackling(*s, akteur, seite, l, w);
  pressen(*s, akteur, seite, l, w);

  // Joining the chase of a ball the player sent to it cannot reach.
  if (w.prioritaet == 0 && s->balljaeger != -1 && s->balljaeger_reichweite == -1.0f && s->Zustand == ZUSTAND_SPIEL &&
      reichweite(*s, akteur, l) != -1) {
    w.x = l.px;
    w.y = l.py;
    w.prioritaet = 80;
    w.tempo = l.tempo;
  }

  if (w.prioritaet < 80) decken(*s, akteur, seite, l, w);

  if (w.prioritaet < 70 && im_raum(sp, ball.x, ball.y) && reichweite(*s, akteur, l) != -1) {
    w.x = l.px;
    w.y = l.py;
    w.prioritaet = 60;
    w.tempo = l.tempo;
  }

  const bool ordnen = s->Zustand == ZUSTAND_ANSTOSS || s->Zustand == ZUSTAND_ABSTOSS;
  const auto heim_x = static_cast<float>(sp.defensiv_x);
  const auto heim_y = static_cast<float>(sp.defensiv_y);
  if ((w.prioritaet < 50 || ordnen) && (!im_raum(sp, w.x, w.y) || abstand(w.x, w.y, heim_x, heim_y) > kHeimNah)) {
    w.x = heim_x;
    // With the ball behind his place and near it along the pitch, he stays
    // just ahead of the ball.
    if (s->Zustand == ZUSTAND_SPIEL && l.ball_zum_tor < std::fabs(w.x - l.tor_x) &&
        std::fabs(w.x - ball.x) < kAufrueckenNah)
      w.x = std::clamp(ball.x + static_cast<float>(l.richtung) * kAufruecken, kRandX, kLaenge - kRandX);
    w.y = heim_y;
    w.tempo = l.tempo * static_cast<float>(Zufall(80, 100)) / 100.0f;
    w.prioritaet = 50;
  }

  const bool standard = s->Zustand == ZUSTAND_FREISTOSS || s->Zustand == ZUSTAND_ECKE;
  const bool heim_hinten = std::fabs(heim_x - l.tor_x) < kMitteX;
  const float box = kBoxGegner * static_cast<float>(s->taktik_wahl[1 - seite][kTaktikAusrichtung]) -
                    kBoxEigene * static_cast<float>(l.ausrichtung) + kBoxGrund;
  if (standard && l.zum_tor < box && l.ball_zum_tor < kBoxBall && heim_hinten) {
    Spielfeld_Laufweg_Strafraum(s->tor_x[1 - seite], l.richtung, &w);
    w.tempo = l.tempo;
    w.prioritaet = 100;
  }

  if (s->abseitsfalle && w.prioritaet < 90) {
    if (l.band) {
      const float vorn = static_cast<float>(l.richtung) * (w.x - l.tor_x);
      if (vorn < l.band_vorn) w.x = l.tor_x + static_cast<float>(l.richtung) * l.band_vorn;
    }
    w.tempo = l.tempo * static_cast<float>(Zufall(80, 100)) / 100.0f;
  }

  if (standard && l.zum_tor < kBoxWeit && l.ball_zum_tor < kBoxBallWeit && heim_hinten) {
    Spielfeld_Laufweg_Strafraum(s->tor_x[1 - seite], l.richtung, &w);
    w.tempo = l.tempo;
    w.prioritaet = 100;
  }

  if (s->Zustand == ZUSTAND_FREISTOSS) freistoss(*s, akteur, seite, l, w);
  Spielfeld_Laufweg_Standard(s, akteur, -l.richtung, l.ball_abstand, l.tempo, true, &w);
  Spielfeld_Laufweg_Ausgeben(s, akteur, &w, false);
  a.reaktion = w.reaktion;
  a.denken = 0;
  sp.angreifer = -1;
}
