#include "match/spielfeld_freilaufen.h"

#include <cmath>
#include <cstdlib>

#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_laufweg.h"
#include "match/spielfeld_suche.h"
#include "match/spielfeld_verhalten.h"
#include "match/spielfeld_verteiler.h"
#include "match/spielfeld_konstanten.h"
#include "match/spielfeld_masse.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

constexpr float kNah = 500.0f;  // who counts as near him

// Going for the ball: how far he looks, by who controls it and the state.
constexpr float kJagdKontrolle = 2000.0f;
constexpr float kJagdFrei = 4000.0f;
constexpr float kJagdStandard = 800.0f;
constexpr float kAbfangTor = 1500.0f;           // near the goal he cuts the ball's path
constexpr float kFallrueckzieherNah = 1600.0f;  // and nearer still he may try an overhead kick
constexpr float kReaktionJagd = 0.001f;
constexpr float kReaktionVerpasst = 0.8f;
constexpr float kTempoZuHoch = 1.1f;  // a nominal speed this far above the ball's pace is stale

// Offering himself.
constexpr float kStuetzeWeit = 1500.0f;  // the ball this far along the pitch is not his play
constexpr float kHaelfteRand = 1000.0f;
constexpr float kGedraengeNah = 1200.0f;  // the ball this near crowds him: four more team-mates
constexpr int32_t kGedraenge = 4;
constexpr float kFreiTorweit = 2000.0f;
constexpr float kFreiVor = 1500.0f;  // the trial point: forward and away from the ball
constexpr float kFreiQuer = 1000.0f;
constexpr float kEngNah = 400.0f;
constexpr float kReaktionFrei = 0.001f;
constexpr int32_t kToleranzFaktor = 4;  // zone tolerance per point of missing discipline
constexpr int kRaumdisziplin = 4;       // match value: tactical understanding keeps him in his zone
constexpr float kVorDemTor = 2500.0f;
constexpr float kFlankeWeit = 1500.0f;  // the ball this far out and he this wide: the far post
constexpr float kAussen = 1500.0f;
constexpr int32_t kAmPfosten = 1701;  // a quarter of the pitch's width
constexpr int32_t kImStrafraum = 2000;
constexpr float kMitspielerNah = 600.0f;
// A forward run: the ball this near along the pitch, more with each step of
// the side's push-up.
constexpr float kVorstossNah = 500.0f;
constexpr float kVorstossStufe = 1000.0f;
constexpr float kVorstossWeit = 3000.0f;
constexpr int32_t kVorstossFrei = 2;       // up to this much freedom he always runs
constexpr int32_t kVorstossSchritt = 500;  // each further step keeps him half a metre nearer his zone
constexpr float kVorstossRand = 500.0f;
constexpr int kAnweisungRaumdeckung = 2;  // "Du hast alle Freiheiten" .. "Bleibe immer in deinem Raum"

constexpr float kAbseitsAbstand = 150.0f;

// Set pieces: into the box, and the distance from a free kick.
constexpr float kBoxVorruecken = 1500.0f;

float abstand(float x1, float y1, float x2, float y2) { return Mathe_Float_Abstand(x1 - x2, y1 - y2); }

bool im_raum(const Spielfeld_Spieler& sp, float x, float y) {
  return x >= static_cast<float>(sp.raum_x_min) && x <= static_cast<float>(sp.raum_x_max) &&
         y >= static_cast<float>(sp.raum_y_min) && y <= static_cast<float>(sp.raum_y_max);
}

// What the player's side has and does in this think.
struct Lage {
  float tor_x;       // the goal line his side attacks
  int32_t richtung;  // +1 when it lies at x = 0; x - richtung * k is k nearer it
  float sprint;
  int32_t gegner;  // opponents within 5 m of him
  int32_t mitspieler;
  float ball_abstand;
  float zum_tor;  // along the pitch, from him and from the ball to the attacked goal line
  float ball_zum_tor;
  float quer;  // +1 when the ball lies on his lower side: away from it
  float toleranz;
  int32_t vorruecken;
};

// Chasing the ball: true when he goes for it.
bool ball_jagen(Spielfeld& s, int32_t akteur, Lage& l, Spielfeld_Laufweg& w) {
  Spielfeld_Akteur& a = s.akteur[akteur];
  Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const bool jaeger = s.balljaeger == akteur;
  const bool kontrolle = s.ballkontakt != 0;
  float radius = kJagdStandard;
  if (jaeger) {
    radius = kLaenge;
  } else if (s.Zustand == ZUSTAND_SPIEL) {
    // A player sent to the ball who cannot reach it leaves it to others.
    const bool offen = s.balljaeger != -1 && s.balljaeger_reichweite == -1.0f;
    radius = kontrolle && !offen ? kJagdKontrolle : kJagdFrei;
  }
  // The player sent to the ball claims it anew at every think, so that a
  // team-mate who reaches it sooner takes over.
  if (jaeger) s.balljaeger_reichweite = -1.0f;
  float tempo = l.sprint;
  float px = s.ball_voraus_x;
  float py = s.ball_voraus_y;
  float h = ball.hoehe;
  int32_t t = Spielfeld_Ballannahme_Punkt(&s, akteur, &a, &l.ball_abstand, &tempo, &px, &py, &h, radius);

  if (!((t != -1 && l.ball_abstand < radius) || jaeger)) {
    if (!kontrolle || jaeger) {
      w.reaktion = kReaktionVerpasst;
      Spielfeld_Aktion& be = aktuell(ball);
      if (be.tempo > kTempoZuHoch * (std::fabs(ball.vx) + std::fabs(ball.vy))) be.tempo = std::hypot(ball.vx, ball.vy);
    }
    return false;
  }
  if (t != -1) {
    w.x = px;
    w.y = py;
    w.prioritaet = 100;
    w.tempo = tempo;
  }
  if (t != -1 && (s.balljaeger_reichweite == -1.0f || static_cast<float>(t) < s.balljaeger_reichweite)) {
    s.balljaeger = akteur;
    s.balljaeger_reichweite = static_cast<float>(t);
    w.reaktion = kReaktionJagd;
  } else if (jaeger) {
    w.x = s.ball_voraus_x;
    w.y = s.ball_voraus_y;
    w.reaktion = kReaktionJagd;
  }
  if (l.zum_tor < kAbfangTor && t == -1 && !aktuell(a).kein_kontakt) {
    float e = 0.0f;
    if (Spielfeld_Passweg_Abfangen(&s, akteur, l.tor_x, false, l.sprint, &w.x, &w.y, &e, nullptr)) {
      t = static_cast<int32_t>(e);
      h = -211.0f;
      // He runs there to meet the ball.
      w.prioritaet = 100;
      w.tempo = l.sprint;
    }
  }
  if (t != -1)
    Spielfeld_Laufweg_Kontakt(&s, akteur, &w, static_cast<float>(t), h, 0.0f, l.zum_tor < kFallrueckzieherNah);
  return true;
}

// Whether his freedom lets him run forward now: always with the ball near
// the goal or with enough freedom; otherwise only while he is not already
// too far beyond the front of his zone.
bool vorstoss_erlaubt(const Spielfeld_Spieler& sp, const Spielfeld_Akteur& a, const Lage& l) {
  const int32_t freiheit = sp.anweisung[kAnweisungRaumdeckung];
  if (l.ball_zum_tor <= kVorstossWeit || freiheit <= kVorstossFrei) return true;
  const int32_t vorn = l.richtung > 0 ? sp.raum_x_min : sp.raum_x_max;
  const int32_t voraus = -l.richtung * (static_cast<int32_t>(a.x) - vorn);
  return voraus <= static_cast<int32_t>(kVorstossWeit) - kVorstossSchritt * freiheit;
}

// Offering himself near the ball: into space, in front of goal, or a run forward.
void anbieten(Spielfeld& s, int32_t akteur, int32_t seite, Lage& l, Spielfeld_Laufweg& w) {
  Spielfeld_Akteur& a = s.akteur[akteur];
  const Spielfeld_Spieler& sp = s.spieler[akteur];
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  if (std::fabs(ball.x - a.x) < kGedraengeNah && std::fabs(ball.y - a.y) < kGedraengeNah) l.mitspieler += kGedraenge;

  if ((l.gegner + l.mitspieler != 0 && l.zum_tor > kFreiTorweit) || l.ball_zum_tor > kMitteX + kHaelfteRand) {
    float cx = a.x - static_cast<float>(l.richtung) * kFreiVor;
    float cy = a.y + l.quer * kFreiQuer;
    if (static_cast<float>(sp.raum_x_min) <= cx + l.toleranz && cx - l.toleranz <= static_cast<float>(sp.raum_x_max)) {
      Spielfeld_Punkt_Begrenzen(&cx, &cy);
      // Counted as if he stood there already.
      const float x = a.x;
      const float y = a.y;
      a.x = cx;
      a.y = cy;
      const int32_t eng = Spielfeld_Spieler_Nah(&s, akteur, seite, kEngNah, true, false) / 2;
      const int32_t c1 = eng + Spielfeld_Spieler_Nah(&s, akteur, 1 - seite, kNah, true, false);
      const int32_t c2 = eng + Spielfeld_Spieler_Nah(&s, akteur, seite, kNah, true, false);
      a.x = x;
      a.y = y;
      if (c1 + c2 < l.gegner + l.mitspieler) {
        w.x = cx;
        w.y = cy;
        w.tempo = l.sprint;
        w.prioritaet = 70;
        w.reaktion = kReaktionFrei;
      }
      if (w.prioritaet < 70 && std::fabs(static_cast<float>(sp.offensiv_x) - l.tor_x) < l.zum_tor) {
        w.x = static_cast<float>(sp.offensiv_x);
        w.y = cy;
        w.tempo = l.sprint;
        w.reaktion = kReaktionFrei;
        w.prioritaet = 70;
      }
    }
  } else if (l.zum_tor <= kVorDemTor && l.ball_zum_tor < kMitteX) {
    // In front of goal: the far post when the ball is out wide, else the box.
    const auto seitlich = static_cast<int32_t>(l.quer);
    if (l.ball_zum_tor > kMitteX - kFlankeWeit && std::fabs(a.y - kMitteY) > kAussen)
      w.y = kMitteY + static_cast<float>(seitlich * (kAmPfosten - 100 * Zufall(2, 8)));
    else
      w.y = kMitteY + static_cast<float>(seitlich * (kImStrafraum - 100 * Zufall(0, 40)));
    w.x = l.tor_x + static_cast<float>(l.richtung * 100 * Zufall(10, 20));
    if (Spielfeld_Spieler_Nah(&s, akteur, seite, kMitspielerNah, true, false) < 2) {
      w.tempo = l.sprint;
      w.prioritaet = 70;
    }
  }

  if (w.x == a.x && w.y == a.y &&
      std::fabs(ball.x - a.x) < static_cast<float>(l.vorruecken) * kVorstossStufe + kVorstossNah &&
      vorstoss_erlaubt(sp, a, l)) {
    w.x = ball.x - static_cast<float>(l.richtung) * kFreiVor;
    w.y = a.y + static_cast<float>(100 * (Zufall(0, 10) - 5));
    const float rand = kVorstossRand + l.toleranz;
    if (w.x >= static_cast<float>(sp.raum_x_min) - rand && w.x <= static_cast<float>(sp.raum_x_max) + rand) {
      w.tempo = l.sprint;
      w.prioritaet = 70;
    }
  }
  Spielfeld_Punkt_Begrenzen(&w.x, &w.y);
}

// A free kick of his side: far enough from the ball he stops at once; nearer,
// with his target near it too, he leaves it.
void freistoss(Spielfeld& s, int32_t akteur, const Lage& l, Spielfeld_Laufweg& w) {
  Spielfeld_Akteur& a = s.akteur[akteur];
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  if (l.ball_abstand >= kFreistossAbstand) {
    w.prioritaet = 0;
    a.vx = 0.0f;
    a.vy = 0.0f;
    aktuell(a).ziel_x = a.x;
    aktuell(a).ziel_y = a.y;
  } else if (abstand(w.x, w.y, ball.x, ball.y) < kFreistossAbstand) {
    Spielfeld_Laufweg_Zufallsziel(&s, akteur, kFreistossAbstand, false, &w);
    w.tempo = l.sprint * static_cast<float>(kAbstandTempo) / 100.0f;
    w.vorlage = LAUFWEG_SPRINT;
    w.reaktion = 0.0f;
    w.prioritaet = LAUFWEG_VORRANG;
  }
}

}  // namespace

void Spielfeld_Feldspieler_Freilaufen(Spielfeld* s, int32_t akteur, int32_t seite) {
  if (!s || !ist_spieler(akteur) || (seite != 0 && seite != 1) || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Akteur& a = s->akteur[akteur];
  Spielfeld_Spieler& sp = s->spieler[akteur];
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];

  sp.angreifer = -1;
  a.rolle = 0;
  Lage l{};
  l.tor_x = static_cast<float>(s->tor_x[seite]);
  l.richtung = 2 * ((s->seiten_getauscht != 0 ? 1 : 0) ^ seite) - 1;
  l.sprint = Spielfeld_Spieler_Sprinttempo(&sp, false, s->Einsatz[seite]);
  // Counting the opponents near him tells them that he is there.
  l.gegner = Spielfeld_Spieler_Nah(s, akteur, 1 - seite, kNah, false, true);
  sp.gegner_nah = l.gegner;
  l.mitspieler = Spielfeld_Spieler_Nah(s, akteur, seite, kNah, false, false);
  l.ball_abstand = abstand(a.x, a.y, ball.x, ball.y);
  l.zum_tor = std::fabs(a.x - l.tor_x);
  l.ball_zum_tor = std::fabs(ball.x - l.tor_x);
  l.quer = a.y > ball.y ? 1.0f : -1.0f;
  l.toleranz = static_cast<float>((1000 - sp.werte[kRaumdisziplin]) * kToleranzFaktor);
  l.vorruecken = s->taktik_wahl[seite][kTaktikAusrichtung];
  if (ist_spieler(sp.gedeckt_von)) {
    // His marker keeps an eye on him.
    s->spieler[sp.gedeckt_von].angreifer = static_cast<int8_t>(akteur);
    s->akteur[sp.gedeckt_von].denken = 1;
  }

  Spielfeld_Laufweg w = Spielfeld_Laufweg_Beginnen(s, akteur);
  const bool jagd = (s->ballkontakt == 0 && Spielfeld_Denktakt(s)) || s->balljaeger == akteur;
  const bool zum_ball = jagd && ball_jagen(*s, akteur, l, w);

  // His play is near the ball: well inside the attacking half, or the upper x
  // end of his zone lies within half a pitch of the goal he attacks.
  if (!jagd && std::fabs(ball.x - a.x) < kStuetzeWeit &&
      (l.zum_tor < kMitteX - kHaelfteRand || std::fabs(static_cast<float>(sp.raum_x_max) - l.tor_x) < kMitteX))
    anbieten(*s, akteur, seite, l, w);

  const bool ordnen = s->Zustand == ZUSTAND_ANSTOSS || s->Zustand == ZUSTAND_ABSTOSS;
  if ((w.prioritaet < 50 || ordnen) &&
      (!im_raum(sp, w.x, w.y) ||
       abstand(w.x, w.y, static_cast<float>(sp.offensiv_x), static_cast<float>(sp.offensiv_y)) > kHeimNah)) {
    w.x = static_cast<float>(sp.offensiv_x);
    w.y = static_cast<float>(sp.offensiv_y);
    w.tempo = l.sprint * static_cast<float>(Zufall(80, 100)) / 100.0f;
    w.prioritaet = 50;
  }

  // Onside: a target beyond the defenders' line goes back behind it while the
  // ball is farther from goal than he is. One who chose no run at all stays
  // where he stands in x rather than sprint back to the line.
  const float linie = s->abseitslinie;
  if (!zum_ball && linie != 0.0f && std::fabs(w.x - l.tor_x) < linie && l.ball_zum_tor > l.zum_tor) {
    w.x = l.tor_x + static_cast<float>(l.richtung) * (linie + kAbseitsAbstand);
    if (w.tempo == 0.0f) {
      w.x = a.x;
      w.tempo = l.sprint;
      w.prioritaet = 1;
    }
  }

  const bool standard = s->Zustand == ZUSTAND_FREISTOSS || s->Zustand == ZUSTAND_ECKE;
  if (standard && l.zum_tor < static_cast<float>(l.vorruecken) * kBoxVorruecken + kBoxWeit &&
      l.ball_zum_tor < kBoxBall && std::fabs(static_cast<float>(sp.offensiv_x) - l.tor_x) < kMitteX + kHaelfteRand) {
    Spielfeld_Laufweg_Strafraum(s->tor_x[seite], l.richtung, &w);
    w.tempo = l.sprint;
    w.prioritaet = 100;
  }

  if (s->Zustand == ZUSTAND_FREISTOSS) freistoss(*s, akteur, l, w);
  Spielfeld_Laufweg_Standard(s, akteur, l.richtung, l.ball_abstand, l.sprint, false, &w);
  Spielfeld_Laufweg_Ausgeben(s, akteur, &w, true);
  a.reaktion = w.reaktion;
  a.denken = 0;
}
