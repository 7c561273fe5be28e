#include "match/spielfeld_ballfuehrer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_geometrie.h"
#include "match/spielfeld_noten.h"
#include "match/spielfeld_standard.h"
#include "match/spielfeld_suche.h"
#include "match/spielfeld_torwart.h"
#include "match/spielfeld_verhalten.h"
#include "match/spielfeld_verteiler.h"
#include "match/spielfeld_parallel.h"
#include "match/spielfeld_konstanten.h"
#include "match/animations_satz.h"
#include "match/spielfeld_masse.h"
#include "match/stadion_sound.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

constexpr float kTorraumUnten = 2487.0f;
constexpr float kTorraumOben = 4319.0f;

// Action templates.
constexpr int32_t kPassen = 32;
constexpr int32_t kSchussPlaziert = 33;
constexpr int32_t kSchussFest = 34;
constexpr int32_t kFaustabwehr = 35;
constexpr int32_t kAbwehrOben = 50;  // one-handed dives
constexpr int32_t kAbwehrFlach = 51;
constexpr int32_t kTorwartPassen = 52;
constexpr int32_t kTorwartSchussPlaziert = 53;
constexpr int32_t kTorwartSchussFest = 55;
constexpr int32_t kFlugkopfball = 74;

// Match values.
constexpr int kKraft = 0;
constexpr int kUebersicht = 3;
constexpr int kTeamgeist = 5;
constexpr int kFlanken = 9;
constexpr int kFreistoss = 10;
constexpr int kElfmeter = 11;
constexpr int kEcken = 12;
constexpr int kTorinstinkt = 13;
constexpr int kNerven = 16;

// Tactic choices of a side.
constexpr int kPasslaenge = 0;   // 0 short, 1 mixed, 2 long
constexpr int kPasshoehe = 1;    // 0 flat, 1 mixed, 2 high
constexpr int kSpielbreite = 2;  // 0 through the middle, 2 over the wings
constexpr int kKonter = 5;

// A field player's "ball play" instruction, 0 "Laufe viel mit dem Ball" .. 4
// "Spiele sofort ab", and a keeper's penalty instruction. A run order ended by
// a shot, a pass or chance is not counted: nothing in the game reads such counts.
constexpr int kAnweisungBallspiel = 1;
constexpr int kAnweisungElfmeter = 7;
constexpr int8_t kElferAhnen = 1;  // "Versuche eine Ecke zu ahnen"
constexpr int8_t kElferLinks = 2;
constexpr int8_t kElferRechts = 3;

// Set-piece steps that make him play the ball now.
constexpr int32_t kStufeSchiessen = 1;
constexpr int32_t kStufeLupfen = 2;  // a chipped free kick
constexpr int32_t kStufeWegspielen = 3;
constexpr int32_t kStufeEinwurf = 40;

constexpr int32_t kAmBall = 45;             // farther away he does not control the ball
constexpr int32_t kTorwartWeg = 500;        // a keeper this far from it is a keeper again
constexpr float kUmkreis = 6500.0f;         // who counts as near for a pass or as pressure
constexpr float kStufeSchuss = 75.0f;       // a shot score from here on shoots
constexpr float kSchussSchnell = 3055.56f;  // 110 km/h: the hard shot
constexpr int32_t kVersuchWeite = 3000;     // a try from distance: at most this far out,
constexpr float kVersuchBand = 2000.0f;     // this far from the middle of the goal across,
constexpr int32_t kVersuchVerstellt = 5;    // with fewer opponents than this in the way
constexpr float kAnweisungWeg = -10000.0f;  // a pass against the manager's order
constexpr float kAnfangsWertung = -10000.0f;
constexpr float kPassGut = 7000.0f;

struct Anweisung {
  const char* name;
  float dx;       // run orders: along x
  float basis_y;  // and across, plus or minus a draw
  float zeichen;
  int32_t streuung;
  float von, bis;  // pass orders: the sector in degrees, bounds excluded
};
// clang-format off
constexpr Anweisung kAnweisungen[6] = {
    {"RO", 1000, -500, -1, 500, 22.5f, 67.5f},     {"R", 1000, 25, -1, 50, 67.5f, 112.5f},
    {"RU", 1000, 500, 1, 500, 112.5f, 157.5f},     {"LO", -1000, -500, -1, 500, 292.5f, 337.5f},
    {"L", -1000, 25, -1, 50, 247.5f, 292.5f},      {"LU", -1000, 500, 1, 500, 202.5f, 247.5f},
};
// clang-format on

float abstand(float x1, float y1, float x2, float y2) { return Mathe_Float_Abstand(x1 - x2, y1 - y2); }
// The whole-centimetre distance of the engine's actor distances.
int32_t abstand_int(float x1, float y1, float x2, float y2) {
  return Mathe_Int_Abstand(static_cast<int32_t>(x1 - x2), static_cast<int32_t>(y1 - y2));
}

bool torwart_parade(int32_t vorlage) {
  return vorlage == kFaustabwehr || vorlage == kAbwehrOben || vorlage == kAbwehrFlach;
}
bool abwurf(int32_t vorlage) { return vorlage == kAbschlag || vorlage == kAbwurf || vorlage == kEinwurf; }

// The direction of (mx, my) seen from (tx, ty) in degrees, clockwise from up
// (smaller y): 90 toward larger x, 180 down, 270 toward smaller x.
float richtung(float tx, float ty, float mx, float my) {
  const float w = static_cast<float>(Spielszene_Winkel(std::fabs(mx - tx), std::fabs(my - ty))) * 90.0f / 157.075f;
  const bool unten = ty < my;
  if (tx <= mx) return unten ? 90.0f + w : 90.0f - w;
  return unten ? 270.0f - w : 270.0f + w;
}

struct Empfaenger {
  bool da = false;
  int32_t index = -1;  // -1: a point on the pitch, nobody there
  float x = 0, y = 0;
  float ziel_x = 0, ziel_y = 0;
  float tempo = 0;
  float wertung = kAnfangsWertung;
  bool flanke = false;
  int32_t abfangbar = 0;
};

// What one call works out about the player `i` on the ball.
struct Zug {
  Spielfeld& s;
  int32_t i;
  int32_t seite;
  Spielfeld_Akteur& a;
  Spielfeld_Aktion& e;
  Spielfeld_Spieler& p;
  Spielfeld_Akteur& ball;
  Spielfeld_Aktion& be;
  float tx, ty;  // where he stands, whole centimetres
  float F;       // the match's pacing: above 1 every draw scatters more
  int32_t d = 0;
  int32_t rolle = 0;
  bool bereit = true;
  int32_t gegner[ANSPIEL_ZEILEN] = {};  // opponents within k metres
  int32_t gegner_anzahl = 0;
  float v = 0;

  // With the ball at his feet.
  float kraft = 1.0f;
  int32_t g = 0;  // distance to the goal his side attacks
  float gx = 0, gy = 0, dx = 0;
  float richtung_x = 1.0f;  // +1 when his side attacks toward larger x
  bool bedraengt = false;   // in front of his own goal with an opponent close
  int32_t vor_dem_tor = 0;  // opponents on the line to the goal
  int32_t n_tor = 0;        // of them, those who can really cut it
  int32_t abfaenger = -1;
  int32_t nerven = 1000;
  float S = 0;
  bool lupfer = false;
  bool umgehen = false;  // no shot now: he should go round the man first
  bool schuss = false;
  bool pass = false;
  bool gezwungen = false;  // a set piece made him shoot

  // The outcome: his action and the ball's.
  float zx, zy;
  int32_t vorlage = kSprint;
  bool laeuft = false;
  float tempo = 0;
  bool kick = false;
  float ball_tempo = 0;
  float ball_x = 0, ball_y = 0;

  Zug(Spielfeld& s_, int32_t i_, int32_t seite_)
      : s(s_),
        i(i_),
        seite(seite_),
        a(s_.akteur[i_]),
        e(aktuell(s_.akteur[i_])),
        p(s_.spieler[i_]),
        ball(s_.akteur[AKTEUR_BALL]),
        be(aktuell(s_.akteur[AKTEUR_BALL])),
        tx(std::trunc(a.x)),
        ty(std::trunc(a.y)),
        F(std::max(1.0f, s_.tempo_faktor)),
        zx(tx),
        zy(ty) {}

  int32_t wert(int k) const { return p.werte[k]; }
  int32_t F_ganz() const { return static_cast<int32_t>(F); }
  // Above the normal pacing, a high-scoring match scatters its kicks more.
  int32_t F_zuschlag() const { return F > 1.0f && Zufall(0, s.tore[0] + s.tore[1]) > 2 ? Zufall(50, 200) : 0; }
  bool streut() const { return Zufall(1, F_ganz()) != 1; }
  void anweisung_erledigt() { s.steuerung = ANWEISUNG_KEINE; }
  void laufen(float x, float y, float t, int32_t vorlage_neu) {
    zx = x;
    zy = y;
    tempo = t;
    laeuft = true;
    vorlage = vorlage_neu;
  }
};

// Where a runner from (von_x, von_y) at `tempo` meets `ziel` on its way to
// (ziel_x, ziel_y) at `ziel_tempo`; the runner's distance to that point, or -1.
float abfangen(float von_x, float von_y, float tempo, const Spielfeld_Akteur& ziel, float ziel_x, float ziel_y,
               float ziel_tempo, float* aus_x, float* aus_y) {
  return Mathe_Abfangpunkt(von_x, von_y, tempo, ziel.x, ziel.y, ziel_x, ziel_y, ziel_tempo, 50.0f, 25.0f, -1.0f, 1,
                           aus_x, aus_y, kLaenge, kBreite, 1, 1, 0);
}

// ---- Not yet in control: after the ball ----

// False when the call ends here.
bool zum_ball(Zug& z) {
  Spielfeld& s = z.s;
  z.v = static_cast<float>(Mathe_Runden(Spielfeld_Spieler_Sprinttempo(&z.p, true, s.Einsatz[z.seite])));
  if (z.d > kTorwartWeg && z.a.torwart) {
    Spielfeld_Torwart(&s, z.i, z.seite);
    s.ballhalter = -1;
    return false;
  }
  // A taker waits for his own throw or kick to reach the ball.
  if (z.rolle != 0) {
    if (z.a.vx == 0.0f && z.a.vy == 0.0f && !z.bereit) return false;
    if (abwurf(z.e.animation)) return false;
  }

  const Spielfeld_Akteur& ball = z.ball;
  float x = 0.0f;
  float y = 0.0f;
  float t = abfangen(z.a.x, z.a.y, z.v, ball, z.be.ziel_x, z.be.ziel_y, z.be.tempo, &x, &y);
  if (z.d < 300 || (t != -1.0f && static_cast<float>(z.d) < t)) {
    // Close by, or the ball is coming: where it will be two seconds on.
    float x2 = 0.0f;
    float y2 = 0.0f;
    const float t2 = abfangen(z.a.x, z.a.y, z.v, ball, ball.x + 2.0f * ball.vx, ball.y + 2.0f * ball.vy, z.be.tempo,
                              &x2, &y2);
    if (t2 != -1.0f && (t == -1.0f || t2 < t)) {
      t = t2;
      x = x2;
      y = y2;
    }
  }
  if (t == -1.0f) {
    x = static_cast<float>(Mathe_Runden(ball.x + 0.7f * ball.vx));
    y = static_cast<float>(Mathe_Runden(ball.y + 0.7f * ball.vy));
    z.v = static_cast<float>(static_cast<int32_t>(z.v) * 110 / 100);
  }
  if (s.Zustand == ZUSTAND_EINWURF) {
    int32_t zx = 0;
    int32_t zy = 0;
    Spielfeld_Zufallsziel(&s, z.i, &z.ball, 500.0f, &zx, &zy, true);
    x = static_cast<float>(zx);
    y = static_cast<float>(zy);
  }
  z.laufen(x, y, z.v, kSprint);
  z.S = 50.0f;
  if (s.neue_halbzeit == 1 && ball.hoehe == 0.0f && s.schuss_phase == 0 && s.standard_flag[STANDARD_ELFMETER] == 0 &&
      s.Zustand != ZUSTAND_ELFMETER)
    s.neue_halbzeit = 2;
  z.a.reaktion = 0.8f;
  return true;
}

// ---- The shot ----

// The score of a shot from here; false when he gives the ball up instead.
bool schusswertung(Zug& z) {
  Spielfeld& s = z.s;
  const uint8_t anweisung = s.steuerung;
  z.gezwungen = z.rolle == kStufeSchiessen || z.rolle == kStufeLupfen;
  const bool gezwungen = z.gezwungen;
  const int32_t reichweite = 3000 + (anweisung == ANWEISUNG_SCHIESSEN ? 2000 : 0);
  if (!((z.S < 70.0f && z.g < reichweite && z.rolle != kStufeWegspielen) || gezwungen)) return true;

  const int32_t linie = z.p.defensiv_stufe;
  z.S = static_cast<float>(2000 - z.g + (4 - linie) * 1000) / 50.0f + 20.0f + (gezwungen ? 10.0f : 0.0f);
  if (anweisung == ANWEISUNG_SCHIESSEN) {
    Spielfeld_Log("SCHIESSEN-Bonus");
    z.S += 50.0f;
  } else if (anweisung != ANWEISUNG_KEINE) {
    z.S -= 20.0f;
  }
  // Near the goal line and wide of the goal area the angle closes.
  if (z.dx < 1500.0f && (z.ty < kTorraumUnten || z.ty > kTorraumOben))
    z.S = z.tx == z.gx ? 0.0f : z.S - std::fabs(z.ty - z.gy) / std::fabs(z.tx - z.gx) * 10.0f;

  if (z.S <= 0.0f) {
    if (gezwungen) z.rolle = kStufeWegspielen;
    return true;
  }
  const int32_t n = z.n_tor;
  if (n < 2 || z.gegner[4] == 0) z.S += static_cast<float>((2 - n) * 30);
  if (n == 2) z.S += 20.0f;
  if (n != 0) {
    const float gasse = static_cast<float>((z.wert(kUebersicht) / 2 + 500) / 2);
    bool gelupft = false;
    if (z.rolle == 0 && n > 0 && ist_spieler(z.abfaenger) && z.g > 2000) {
      const Spielfeld_Akteur& x = s.akteur[z.abfaenger];
      const float weit = std::fabs(x.x - z.a.x) > 700.0f && z.gegner[4] == 0 ? 1.0f : 0.0f;
      if (300.0f * weit + gasse + 200.0f < std::fabs(x.x - z.gx)) {
        // The man in the way stands off his line: over him.
        z.lupfer = true;
        z.S += 25.0f;
        gelupft = true;
      }
    }
    if (!gelupft && n == 1 && z.g > 1300 && z.g < 3000 && z.gegner[9] == 0) {
      z.S = 0.0f;
      z.umgehen = true;
    }
  }
  if (n == 0 && z.g > 1800 && z.g < 3000 && anweisung != ANWEISUNG_SCHIESSEN) {
    z.S = 0.0f;
    z.umgehen = true;
  }
  if (z.gegner[8] > 0 && z.gegner[4] == 0) {
    z.S += 30.0f;
    if (z.g < 2000) z.S += 30.0f;
  }
  // Within thirty metres, in front of the goal and with few men in the way, a
  // player under pressure (or one in four left alone) tries his luck rather
  // than carry the ball on into the crowd.
  if (z.g < kVersuchWeite && std::fabs(z.ball.y - kMitteY) < kVersuchBand && n < kVersuchVerstellt &&
      (z.gegner[5] > 0 || Zufall(0, 3) == 0))
    z.S = kStufeSchuss;
  // Play is held: he lets the ball go.
  if (s.foul != 0 && z.rolle != kStufeSchiessen) {
    z.a.beruehr_timer = 100.0f;
    s.ballhalter = -1;
    z.a.ball_anspruch = 0;
    z.a.rolle = 0;
    return false;
  }
  if (gezwungen) {
    if (z.g < 3500) {
      z.S = 100.0f;
      z.rolle = 0;
    } else {
      z.rolle = kStufeWegspielen;
    }
  }
  return true;
}

// The opponents on the line from one corner of the goal to him: those who can
// reach it, the ones right on it counting half again.
float ecke_verstellt(Zug& z, float y) {
  int32_t ganz_nah = 0;
  const int32_t n = Spielfeld_Pass_Abfangen(&z.s, z.seite == 0, z.i, z.gx, y, nullptr, nullptr, 200.0f, nullptr,
                                            &ganz_nah);
  return static_cast<float>(n) + static_cast<float>(ganz_nah) / 2.0f;
}

float ziel_y_waehlen(Zug& z, int32_t genau, bool gezwungen) {
  const float gy = z.gy;
  if (z.gegner[10] == 0 && z.g < 1000 && z.nerven == 1000) return Zufall(0, 1) == 0 ? gy - 250.0f : gy + 250.0f;
  if (Zufall(0, 3) == 0) {
    // At a post, or beside it.
    float o = 450.0f;
    if (!gezwungen && z.g > 1200) {
      o += static_cast<float>(z.F_zuschlag());
      if (z.streut()) o += static_cast<float>(Zufall(0, 100));
    }
    return Zufall(0, 1) == 0 ? gy - o : gy + o;
  }
  const int32_t a2 = Zufall(0, genau) / 3;
  const int32_t grenze = 100 + a2 + (z.g < 2000 ? 100 : 0) + (z.g < 1200 ? 100 : 0);
  if (static_cast<float>(Zufall(0, grenze)) <= 10.0f * z.F + 140.0f - (gezwungen ? 100.0f : 0.0f)) {
    // Anywhere across the mouth of the goal.
    float o = gezwungen ? 420.0f : 420.0f + (z.F - 1.0f) * 100.0f;
    o += static_cast<float>(z.F_zuschlag());
    return gy - o + static_cast<float>(Zufall(0, Mathe_Runden(2.0f * o)));
  }
  // The corner the fewer opponents cover.
  const float unten = ecke_verstellt(z, gy - 440.0f);
  const float oben = ecke_verstellt(z, gy + 440.0f);
  const int32_t ecke = unten == oben ? Zufall(0, 1) : (unten > oben ? 1 : 0);
  float y = gy - 420.0f + 840.0f * static_cast<float>(ecke);
  if (!gezwungen && z.streut()) y += static_cast<float>(Zufall(0, 300) - 150);
  const float zuschlag = static_cast<float>(z.F_zuschlag());
  return ecke == 1 ? y + zuschlag : y - zuschlag;
}

void schiessen(Zug& z) {
  Spielfeld& s = z.s;
  const bool gezwungen = z.gezwungen;
  z.anweisung_erledigt();
  const float ziel_x = z.gx + 10.0f;
  int32_t genau = z.nerven / 4 + 250;
  if (s.standard_flag[STANDARD_FREISTOSS_TORNAH]) genau = (z.wert(kFreistoss) / 2 + genau) / 2;
  if (s.standard_flag[STANDARD_ELFMETER]) genau = (z.wert(kElfmeter) / 2 + genau) / 2;
  genau += z.wert(kTorschuss) / 2;
  const float ziel_y = ziel_y_waehlen(z, genau, gezwungen);

  // Power.
  const float weg = abstand(z.ball.x, z.ball.y, ziel_x, ziel_y);
  constexpr float kGrund = 3472.22f;  // 125 km/h
  const int32_t kraft = z.wert(kKraft) / 4 + genau / 4 + 500;
  const int32_t instinkt = z.wert(kTorinstinkt) > 89 ? 16 : 0;
  float tempo = 0.0f;
  if (weg <= 1500.0f)
    tempo = kGrund * static_cast<float>(Zufall(70, Zufall(0, kraft) / 20 + 70 + instinkt)) / 100.0f;
  else
    tempo = kGrund * static_cast<float>(Zufall(100, Zufall(0, kraft) / 30 + 100 + instinkt)) / 100.0f;

  // Height: under the bar, or over the man in the way.
  float hub = 2000.0f;
  float t = tempo > 0.0f ? weg / tempo : 0.0f;
  const bool lupfen = (z.lupfer || z.a.rolle == kStufeLupfen) && !(weg > 2500.0f);
  if (!lupfen) {
    int32_t h = Zufall(0, 280);
    if (Zufall(0, 999) < genau) h = Zufall(0, 1) == 0 ? 280 : 30;
    while (static_cast<float>(h) < hub * t - 981.0f * t * t) hub -= 100.0f;
    if (z.streut()) hub += static_cast<float>(Zufall(0, 400) - 200);
  } else {
    tempo /= 2.0f;
    t *= 2.0f;
    hub = t * 981.0f + (weg > 0.0f ? tempo / weg * 280.0f : 0.0f);
    if (z.F != 1.0f && genau < 990 && Zufall(1, z.F_ganz()) == 1) {
      const int32_t f5 = static_cast<int32_t>(5.0f * z.F);
      const int32_t f25 = static_cast<int32_t>(2.5f * z.F);
      hub = std::max(0.0f, hub * static_cast<float>(Zufall(0, f5) + 100 - f25) / 100.0f);
    }
  }
  z.be.vz0 = hub;

  int32_t vorlage = kSprint;
  if (z.e.animation != kSchussPlaziert && z.e.animation != kSchussFest) {
    const bool fest = !(tempo < kSchussSchnell);
    if (z.a.torwart)
      vorlage = fest ? kTorwartSchussFest : kTorwartSchussPlaziert;
    else
      vorlage = fest ? kSchussFest : kSchussPlaziert;
  }
  z.laufen(ziel_x, ziel_y, z.v, vorlage);
  z.kick = true;
  z.ball_tempo = tempo;
  z.ball_x = ziel_x;
  z.ball_y = ziel_y;
  z.schuss = true;
}

// ---- The pass ----

bool abseits_stellung(const Zug& z, float x, float y) {
  const Spielfeld& s = z.s;
  const bool bei_der_linie = (std::fabs(s.vorderster_y - y) < 2000.0f && std::fabs(s.vorderster_x - x) < 1000.0f) ||
                             std::fabs(z.gx - x) < s.abseitslinie;
  return bei_der_linie && std::fabs(x - z.gx) < z.dx;
}

struct Suche {
  bool falle = false;
  int32_t stil = 0;
  int32_t gasse = 0;
  int32_t mitspieler[SPIELFELD_SPIELER] = {};
  float abstaende[SPIELFELD_SPIELER] = {};
  int32_t anzahl = 0;
  Spielfeld_Anspiel_Raster raster = {};
  float vorzeichen_abstand[SPIELFELD_SPIELER] = {};
};

// The score of a pass to team-mate c, who stands `sd` ahead (negative: behind).
float pass_wertung(Zug& z, const Suche& su, float basis, float fluegel, int32_t c, float sd, bool* flanke,
                   int32_t* abfangbar) {
  Spielfeld& s = z.s;
  const Spielfeld_Akteur& m = s.akteur[c];
  const int32_t druck = s.spieler[c].gegner_nah;
  const float mx = m.x;
  const float my = m.y;
  const float dG = abstand(mx, my, z.gx, z.gy);
  const float dP = abstand(mx, my, z.tx, z.ty);
  const float vor = z.dx - std::fabs(z.gx - mx);
  const int32_t laenge = s.taktik_wahl[z.seite][kPasslaenge];
  const int32_t hoehe = s.taktik_wahl[z.seite][kPasshoehe];
  const int32_t breite = s.taktik_wahl[z.seite][kSpielbreite];
  const uint8_t anweisung = s.steuerung;
  *flanke = false;
  *abfangbar = 0;

  float sc = basis;
  if (vor > 2000.0f) {
    if (s.taktik_wahl[z.seite][kKonter] == 0) sc -= 3000.0f;
    if (s.taktik_wahl[z.seite][kKonter] == 2) sc += 3000.0f;
  }
  // The manager's pass order: only a mate in that direction.
  if (anweisung >= ANWEISUNG_PASSEN && anweisung < ANWEISUNG_PASSEN + 6) {
    const Anweisung& w = kAnweisungen[anweisung - ANWEISUNG_PASSEN];
    const float alpha = richtung(z.tx, z.ty, mx, my);
    if (alpha > w.von && alpha < w.bis) {
      sc += 10000.0f;
      Spielfeld_Log("SPIELER:%d %s-Bonus", c, w.name);
    }
  } else if (anweisung != ANWEISUNG_KEINE) {
    sc += kAnweisungWeg;
  }

  if (dP < 650.0f) {
    sc -= 6000.0f;
    if (druck >= (z.gegner[5] > 0 ? 0 : 1)) sc -= 6000.0f;
  } else if (laenge == 2) {
    sc += dP + vor - 3000.0f;
  } else if (laenge == 0) {
    sc -= dP + vor + 3000.0f;
  }
  if (z.g > 9168) sc += kLaenge - dG;
  if (z.dx < 1800.0f) {
    const float yy = std::fabs(my - kMitteY);
    sc += 4000.0f - yy;
    if (yy < 1300.0f && dG < 2300.0f && std::fabs(sd) > 1200.0f) {
      sc += fluegel + 2000.0f;
      *flanke = true;
    }
  } else if (druck > 1) {
    sc -= std::fabs(my - z.ty);
  }
  if (vor <= -100.0f) {
    if (*flanke) {
      sc += 1000.0f;
    } else {
      sc -= 1000.0f;
      if (vor < -700.0f) sc -= 3000.0f;
    }
  } else {
    // Into the opponents' trap.
    if (su.falle && Zufall(0, 100) < s.taktik_wert[1 - z.seite][kTaktikAbseitsfalle] && abseits_stellung(z, mx, my))
      sc = 0.0f;
    if (sc != 0.0f) sc += std::min(vor + 1000.0f, 2500.0f);
  }
  if (std::fabs(my - z.ty) > 3500.0f) sc -= 2000.0f;
  if (z.dx > 2500.0f && druck == 0) {
    if (vor > 2500.0f || dP < 4253.0f) {
      const float yy = std::fabs(my - kMitteY);
      sc += yy - std::fabs(z.ty - kMitteY);
      if (breite == 0) sc -= 2.0f * yy;
      if (breite == 2) sc += 2.0f * yy;
    } else {
      sc -= 2000.0f;
    }
  }
  if (z.g > 6900) {
    const float q = std::fabs(dG - static_cast<float>(z.g));
    if (q >= 1500.0f) {
      if (hoehe == 0) sc -= q;
      if (hoehe == 2) sc += q;
    } else {
      sc -= std::fabs(z.ty - my);
    }
  }
  sc += static_cast<float>((2000 - druck * (1000 / (*flanke ? 3 : 1))) / 2);

  int32_t nI = 0;
  if (!*flanke) {
    int32_t am_start = 0;
    int32_t ganz_nah = 0;
    const float breite_linie = std::min(std::fabs(sd) / 2.0f, 700.0f) + (su.stil == 0 ? 600.0f : 100.0f);
    const int32_t n = Spielfeld_Pass_Abfangen(&s, z.seite == 0, z.i, mx, my, nullptr, nullptr, breite_linie, &am_start,
                                              &ganz_nah);
    nI = n + 2 * ganz_nah - am_start;
  }
  if ((*flanke || nI == 0) && z.gegner[6] > 0) sc += 4500.0f - std::fabs(my - kMitteY);
  const float n_f = static_cast<float>(nI);
  if (z.g <= 5400 || (z.gegner[7] == 0 && !z.a.torwart)) {
    sc -= 1300.0f * n_f;
    if (nI > 1) sc -= (su.stil == 0 ? 600.0f * n_f : 0.0f) + 800.0f;
  } else {
    if (nI == 0 && vor > -500.0f) sc += 3000.0f;
    sc -= 2500.0f * n_f;
    const int32_t gewicht = z.p.anweisung[kAnweisungBallspiel];
    if (gewicht > 2) sc -= static_cast<float>((gewicht - 2) * 1500);
  }
  if (z.rolle == kStufeWegspielen || torwart_parade(z.e.animation)) sc += 32400.0f;
  if (z.a.rolle == kStufeEinwurf) {
    // A throw-in goes as far as it can.
    const float weit = std::fabs(sd);
    if (weit > 4000.0f)
      sc = 7001.0f;
    else if (weit > 3000.0f)
      sc = 7200.0f;
    else if (weit > 2000.0f)
      sc = 7500.0f;
  }
  if (z.umgehen && (druck != 0 || nI != 0 || dP > 1000.0f)) sc = 0.0f;
  *abfangbar = nI;
  return sc;
}

Empfaenger anspielstation(Zug& z, Suche& su) {
  Spielfeld& s = z.s;
  su.stil = s.taktik_wahl[z.seite][kPasshoehe];
  if (std::fabs(s.vorderster_x - z.gx) > kMitteX) s.vorderster_x = kMitteX;
  su.falle = s.abseitslinie != 0.0f && s.abseits == 0 && s.abseitslinie <= kMitteX &&
             std::fabs(s.vorderster_x - z.gx) < s.abseitslinie;
  su.gasse = z.wert(kUebersicht) / 32;
  for (int k = 0; k < su.anzahl && k < SPIELFELD_SPIELER; ++k)
    su.vorzeichen_abstand[su.mitspieler[k]] = su.abstaende[k];

  const int32_t gewicht = z.p.anweisung[kAnweisungBallspiel];
  // Near the goal line and out wide, a cross is worth more the closer he is.
  const float fluegel = z.dx > 1600.0f || std::fabs(kMitteY - z.ty) <= 800.0f
                            ? 0.0f
                            : static_cast<float>(Mathe_Runden(5300.0f - 3.0f * z.dx));
  Empfaenger bester;
  for (int durchgang = 0; durchgang < 2; ++durchgang) {
    const int32_t k = durchgang == 0 ? 2 * z.wert(kTeamgeist) + 7000 : 3000;
    float basis = static_cast<float>(1500 * gewicht + (z.a.torwart ? 10000 : 0) + z.gegner[3] * k + 3000 -
                                     (z.gegner[6] == 0 ? 3000 : 0) - 3000);
    // A player who has pushed up far from his place looks for the pass sooner.
    const float f = (z.tx - static_cast<float>(z.p.offensiv_x)) * z.richtung_x;
    const int32_t r = z.p.vorstoss;
    if (z.g > 3000 && r != 0 && f > static_cast<float>(2500 - 500 * r)) basis += static_cast<float>(r) * f;
    if (z.kraft < 0.3f) basis += (0.5f - z.kraft) * 30000.0f;

    int32_t reichweite = su.gasse + (z.rolle == kStufeWegspielen ? 30 : 0) - 20 * durchgang + 7;
    if (s.taktik_wahl[z.seite][kKonter] >= 2 - Zufall(0, 1) && Zufall(0, 120) < s.taktik_wert[z.seite][kKonter])
      reichweite += 8;
    if (durchgang == 0 || fluegel != 0.0f)
      reichweite = std::max(8, static_cast<int32_t>(static_cast<float>(reichweite) - 2.0f * (z.F - 1.0f)));
    reichweite = std::min(reichweite, 57);

    for (int32_t meter = reichweite; meter >= 0; --meter) {
      const uint8_t* zeile = su.raster.zeile[meter];
      for (int n = 0; n < ANSPIEL_SPALTEN && zeile[n] != 0xFF; ++n) {
        const int32_t c = zeile[n];
        if (!ist_spieler(c)) continue;
        const float sd = su.vorzeichen_abstand[c];
        if (durchgang == 0 ? sd < 0.0f : sd > 0.0f) continue;
        if (z.a.rolle == kStufeAbschlag && std::fabs(sd) < 3000.0f) continue;
        if (z.a.rolle == kStufeAbwurf && std::fabs(sd) > 2500.0f) continue;
        const Spielfeld_Akteur& m = s.akteur[c];
        if (z.a.torwart) {
          // A keeper plays nobody standing in front of his goal, nor a mate
          // under pressure near him.
          if (abstand(m.x, m.y, z.gx, z.gy) <= 500.0f) continue;
          if (s.spieler[c].gegner_nah != 0 && abstand(m.x, m.y, z.tx, z.ty) < 1500.0f) continue;
        }
        bool flanke = false;
        int32_t abfangbar = 0;
        const float sc = pass_wertung(z, su, basis, fluegel, c, sd, &flanke, &abfangbar);
        if (sc > bester.wertung) {
          const Spielfeld_Aktion& me = m.aktion[static_cast<uint8_t>(m.aktion_index) % SPIELFELD_AKTIONEN];
          bester = {true, c, m.x, m.y, me.ziel_x, me.ziel_y, me.tempo, sc, flanke, abfangbar};
        }
      }
    }
  }
  const float genug = gewicht > 2 ? 8500.0f : kPassGut;
  if (z.bedraengt && bester.da && bester.wertung < genug && z.rolle != kStufeWegspielen) bester = Empfaenger{};
  return bester;
}

bool wechsel_wartet(const Spielfeld& s, int32_t seite) {
  return std::any_of(std::begin(s.wechsel_rein[seite]), std::end(s.wechsel_rein[seite]),
                     [](int8_t k) { return k != -1; });
}

// Upfield and toward his own touch line, to nobody in particular.
void befreiungsschlag(Zug& z, Empfaenger& r) {
  const Spielfeld& s = z.s;
  const bool wechsel = wechsel_wartet(s, z.seite) && s.wechsel_auf_einmal[z.seite] && z.dx > 2700.0f && z.dx < 8100.0f;
  const bool weg_damit = !r.da && (z.rolle == kStufeWegspielen || torwart_parade(z.e.animation) ||
                                   (z.a.torwart && z.gegner_anzahl > 0) || z.bedraengt);
  if (!wechsel && !weg_damit) return;
  const float seitlich = static_cast<float>(2000 + 200 * Zufall(0, 5));
  const float x = z.tx + 5000.0f * z.richtung_x;
  const float y = z.a.y < kMitteY ? z.a.y - seitlich : z.a.y + seitlich;
  r = {true, -1, x, y, x, y, 0.0f, 7001.0f, false, 0};
}

// The linesman of that half raises his flag where the offside trap stands.
void fahne(Zug& z) {
  Spielfeld& s = z.s;
  const int32_t linienrichter = s.vorderster_x <= kMitteX ? AKTEUR_LINIENRICHTER_1 : AKTEUR_LINIENRICHTER_2;
  const Animations_Satz* satz = Animations_Satz_Holen(kFahne);
  Spielfeld_Aktion_Setzen(&s, linienrichter, s.vorderster_x, s.vorderster_y, 0.0f, 0, kFahne, 0,
                          satz ? satz->Ms_Pro_Bild : -1.0f, 0, -1, 1, 1, AKTION_AKTUELL, 0);
}

void passen(Zug& z, Suche& su, const Empfaenger& r) {
  Spielfeld& s = z.s;
  Spielfeld_Akteur& ball = z.ball;
  z.anweisung_erledigt();
  z.pass = true;
  z.vorlage = z.a.torwart ? kTorwartPassen : kPassen;
  if (z.a.rolle == kStufeEinwurf) ball.hoehe = 220.0f;

  // Speed in km/h.
  const int32_t weite = abstand_int(ball.x, ball.y, r.x, r.y);
  int32_t kmh = 0;
  if (weite < 500) {
    kmh = Zufall(15, 25);
  } else {
    kmh = Zufall(60, 80) + weite / 300;
    if (weite < 3301 && su.stil == 0) kmh = kmh * 115 / 100;
  }
  if (weite >= 3301) {
    if (s.sound) Stadion_Sound_Zufall(7, 0, 320, 3, -1);
    s.pass_sound = 1;
  }
  float tempo = static_cast<float>(kmh) * 1000.0f / 36.0f;

  if (r.index != -1 && su.falle && abseits_stellung(z, r.x, r.y)) {
    s.abseits = 1;
    fahne(z);
    s.strafstoss_x = r.x;
    s.strafstoss_y = r.y;
    s.strafstoss_seite = 1 - z.seite;
  }

  // Where the ball goes: ahead of a running mate, or to where he will be.
  const int32_t klasse = (weite > 1200 ? 1 : 0) + (weite > 2800 ? 1 : 0);
  const int32_t m = klasse < 2 && su.stil == 0 && Zufall(0, 100) < s.taktik_wert[z.seite][kPasshoehe] ? 6 : 4;
  const int32_t laenge_wert = s.taktik_wahl[z.seite][kPasslaenge] == klasse ? s.taktik_wert[z.seite][kPasslaenge] : 0;
  float px = 0.0f;
  float py = 0.0f;
  bool vorlegen = !(Zufall(0, laenge_wert / 20 + m) == 0 && z.a.rolle != kStufeEinwurf) && r.index != -1;
  if (vorlegen)
    vorlegen = abfangen(ball.x, ball.y, tempo, s.akteur[r.index], r.ziel_x, r.ziel_y, 0.8f * r.tempo, &px, &py) !=
               -1.0f;
  if (!vorlegen) {
    const float lauf = abstand(r.x, r.y, r.ziel_x, r.ziel_y);
    const float flug = abstand(ball.x, ball.y, r.ziel_x, r.ziel_y);
    const bool rechtzeitig = r.tempo > 0.0f ? lauf / r.tempo <= flug / tempo : lauf == 0.0f;
    px = rechtzeitig ? r.ziel_x : r.x;
    py = rechtzeitig ? r.ziel_y : r.y;
  }
  const float weg = abstand(ball.x, ball.y, px, py);

  // How well the ball is played.
  const auto verziehen = [&] {
    px += static_cast<float>(Zufall(0, 799) - 400);
    py += static_cast<float>(Zufall(0, 799) - 400);
  };
  if (!r.flanke) {
    if (klasse == 2 && z.streut() && Zufall(0, 999) > (z.wert(kUebersicht) + z.wert(kTorschuss)) / 4 + 500) {
      verziehen();
      px = std::clamp(px, 100.0f, kLaenge - 100.0f);
    }
  } else {
    int32_t c0 = (z.nerven + 250) / 4;
    if (s.standard_flag[STANDARD_ECKE]) c0 = (z.wert(kEcken) / 2 + c0) / 2;
    c0 += z.wert(kFlanken) / 2;
    if (Zufall(0, 999) > c0 || Zufall_Bereich(0, 2) == 0)
      verziehen();
    else
      tempo *= static_cast<float>(100 + Zufall(10, 30)) / 100.0f;
    // A cross drifts toward the goal line near the ball and toward the middle.
    px = std::clamp(px + (ball.x > kMitteX ? 800.0f : -800.0f), 100.0f, kLaenge - 100.0f);
    py += ball.y > kMitteY ? -1000.0f : 1000.0f;
  }

  float v = std::min(tempo, 2800.0f);
  if (r.index != -1) s.akteur[r.index].ball_anspruch = 1;
  s.passempfaenger = r.index;
  if (ball.hoehe < 200.0f && z.a.rolle != kStufeEinwurf) ball.hoehe = 0.0f;
  int32_t stil = su.stil;
  if (z.a.torwart && stil == 0) stil = 1;

  // Flat, mixed or high: the launch speed.
  const float h0 = z.a.hoehe;
  const bool bodennah = !r.flanke && z.e.animation != kFaustabwehr;
  float hub = 0.0f;
  if (stil == 0 && weg < 6000.0f && bodennah) {
    hub = std::max(0.0f, (weg / v * 981.0f) / ((6000.0f - weg) / 2500.0f * 2.0f + 1.0f) - h0);
  } else if (stil == 1 && weg < 3000.0f && bodennah) {
    hub = (weg / v * 981.0f) / ((3000.0f - weg) / 2500.0f * 4.0f + 1.0f) - h0;
  } else if (stil == 2 && weg < 1500.0f) {
    hub = (weg / v * 981.0f) / ((1500.0f - weg) / 2500.0f * 4.5f + 1.0f) - h0;
  } else {
    // A long ball is in the air no longer than two seconds.
    while (weg / v > 2.0f) v *= 1.1f;
    hub = weg / v * 981.0f - h0 + (r.flanke ? 150.0f : 0.0f);
  }
  if (ball.hoehe > 200.0f && hub < 950.0f) hub = 950.0f;
  z.be.vz0 = hub;
  // A ball in the air flies on from the height it has.
  if (ball.hoehe > 0.0f && Spielfeld_Modul.ball == &ball) Spielfeld_Ball_Hoehe_Anpassen();

  s.letzter_schuetze = z.i;
  s.passgeber = z.i;
  s.pass_offen = 1;
  Spielfeld_Statistik_Zaehlen(&s, z.i, STATISTIK_PASS);
  z.a.ball_anspruch = 0;
  z.a.beruehr_timer = 200.0f;
  s.akteur[AKTEUR_SCHIEDSRICHTER].ball_anspruch = 1;
  z.laufen(z.zx, z.zy, 2.0f, z.vorlage);
  z.kick = true;
  z.ball_tempo = v;
  z.ball_x = px;
  z.ball_y = py;
}

// ---- After the shot: the keepers ----

void torhueter_reagieren(Zug& z) {
  Spielfeld& s = z.s;
  for (int32_t k = 0; k < SPIELFELD_SPIELER; ++k) {
    Spielfeld_Akteur& tw = s.akteur[k];
    const Spielfeld_Spieler& sp = s.spieler[k];
    if (!tw.torwart || !(sp.status & SPIELER_AUF_DEM_FELD)) continue;
    const float r0 = static_cast<float>(250 - sp.werte[kReflexe] / 4) / 1000.0f;
    tw.ball_anspruch = 0;
    // Only the keeper facing a penalty guesses. The guess marker is drawn
    // afresh (0 or 1) at every shot and so never reads 2: the penalty flag is
    // what tells a penalty here.
    if (!(s.standard_flag[STANDARD_ELFMETER] && seite_von(k) != z.seite)) {
      tw.reaktion = 0.8f - r0;
      continue;
    }
    // A penalty: the keeper guesses a corner, or goes where he was told.
    float r = r0;
    const int8_t vorliebe = sp.anweisung[kAnweisungElfmeter];
    s.elfer_tipp = static_cast<uint8_t>(Zufall(0, 1));
    if (Zufall(0, 1) == 0 && vorliebe != kElferAhnen) r = 0.0f;
    if (vorliebe == kElferAhnen) {
      r += static_cast<float>(Zufall(2, 10)) * 0.02f / 10.0f;
      s.elfer_tipp = 0;
    }
    tw.reaktion = 0.86f - r;
    // His jump to the left or right is wrong when the shot goes the other way.
    const bool hoch = z.ball_y > z.gy;
    const bool gespiegelt = s.seiten_getauscht != z.seite;
    if (vorliebe == kElferLinks) s.elfer_tipp = (hoch != gespiegelt) ? 0 : 1;
    if (vorliebe == kElferRechts) s.elfer_tipp = (hoch != gespiegelt) ? 1 : 0;
    if (s.elfer_tipp) tw.reaktion = 0.9f;
  }
}

void nach_schuss(Zug& z) {
  Spielfeld& s = z.s;
  s.hoher_ball = z.ball.hoehe > 200.0f;
  z.a.ball_anspruch = 0;
  z.a.beruehr_timer = 200.0f;
  z.a.rolle = 0;
  if (s.sound) Stadion_Sound_Zufall(7, 0, 320, 3, -1);
  Spielfeld_Statistik_Zaehlen(&s, z.i, STATISTIK_PASS);
  Spielfeld_Statistik_Zaehlen(&s, z.i, STATISTIK_SCHUSS);
  s.letzter_schuetze = z.i;
  torhueter_reagieren(z);
}

// ---- Running with the ball ----

void dribbeln(Zug& z) {
  Spielfeld& s = z.s;
  Spielfeld_Akteur& ball = z.ball;
  const int32_t hoehe_wahl = s.taktik_wahl[z.seite][kPasshoehe];
  const int32_t hoehe_wert = s.taktik_wert[z.seite][kPasshoehe];
  const int32_t breite = s.taktik_wahl[z.seite][kSpielbreite];

  // A bouncing ball is brought under control.
  if ((z.be.vz0 != 0.0f || ball.hoehe > 0.0f) && ball.hoehe < 200.0f) {
    int32_t c = z.wert(kDribbling) + z.wert(kTorschuss);
    const int32_t geuebt = ball.hoehe < 150.0f ? 1 : 2;
    if (hoehe_wahl == geuebt && Zufall(0, 100) < hoehe_wert) c += c / 4;
    if (Zufall(0, 999) < c) {
      z.be.vz0 = 0.0f;
      ball.hoehe = 0.0f;
    }
  }

  float x = z.gx;
  float y = 0.0f;
  if (z.gegner[5] == 0 || z.F == 1.0f || Zufall(0, 1) != 0) {
    // On toward goal, or out to his wing.
    const float grenze = 1500.0f - 300.0f * static_cast<float>(breite);
    const bool mitte = z.dx <= 400.0f || std::fabs(kMitteY - z.ty) <= grenze ||
                       std::fabs(kMitteY - static_cast<float>(z.p.offensiv_y)) <= grenze ||
                       ((z.vor_dem_tor < 2 || z.gegner[12] < 2) && z.gegner[4] == 0);
    if (mitte) {
      const int32_t nah = z.umgehen ? z.gegner[6] : z.gegner[16];
      y = z.dx > 800.0f && nah != 0 ? static_cast<float>(z.p.offensiv_y) : z.gy;
    } else {
      y = z.ty > kMitteY ? kBreite - 500.0f : 500.0f;
    }
  } else {
    Spielfeld_Log("AUSWEICH!!!");
    if (Zufall(0, 1) == 0 && z.gegner[3] > 0) {
      x = static_cast<float>(s.tor_x[1 - z.seite]);
      z.a.beruehr_timer = 150.0f;
    }
    y = z.ty > kMitteY ? kBreite - 500.0f - static_cast<float>(Zufall(200, 2000))
                       : 500.0f + static_cast<float>(Zufall(200, 2000));
    z.a.beruehr_timer = 150.0f;
    z.a.ball_anspruch = 0;
  }

  const uint8_t anweisung = s.steuerung;
  if (anweisung >= ANWEISUNG_LAUFEN && anweisung < ANWEISUNG_LAUFEN + 6) {
    const Anweisung& w = kAnweisungen[anweisung - ANWEISUNG_LAUFEN];
    x = z.tx + w.dx;
    y = z.ty + w.basis_y + w.zeichen * static_cast<float>(Zufall(0, w.streuung));
    Spielfeld_Log("SPIELER: LAUFEN %s", w.name);
    if (Zufall(0, 4) == 0) {
      Spielfeld_Log("%s", "Anweisung gelöscht"_w);
      z.anweisung_erledigt();
    }
  }

  // Speed.
  int32_t p = z.wert(kDribbling) >= 991 ? 120 : 100;
  const bool weit_aussen = std::fabs(y - kMitteY) > kBreite * 0.25f;
  if (breite == 0) p += weit_aussen ? -10 : 5;
  if (breite == 1) p -= 5;
  if (breite == 2) p += weit_aussen ? 5 : -10;
  float schub = 0.0f;
  if (z.kraft <= 0.15f) {
    schub = 1.3f;
    p -= 20;
  } else {
    schub = z.gegner[8] > 0 ? 1.1f : 2.7f;
  }
  const float tempo = z.v * static_cast<float>(p) / 100.0f;
  schub = schub * 1000.0f / 36.0f;
  z.laufen(x, y, tempo, kSprint);
  if (ball.hoehe < 200.0f) {
    float bs = z.be.tempo;
    if (bs < tempo + schub || bs > (tempo + schub) * 1.2f || z.d > 20) bs = tempo + schub;
    z.kick = true;
    z.ball_tempo = bs;
    z.ball_x = x;
    z.ball_y = y;
  }
  z.S = 60.0f;
  if ((z.gegner[7] == 0 || z.be.vz0 != 0.0f) && z.a.rolle == 0) z.a.ball_anspruch = 0;
  s.abseits = 0;
}

// ---- With the ball: shot, pass, clearance or dribble ----

// False when the call ends here.
bool am_ball(Zug& z) {
  Spielfeld& s = z.s;
  z.v = Spielfeld_Spieler_Sprinttempo(&z.p, false, s.Einsatz[z.seite]);
  Suche su;
  su.anzahl = Spielfeld_Anspielstation(&s, kUmkreis, ANSPIEL_EIGENE, true, z.i, 0.0f, 0.0f, su.mitspieler, su.abstaende,
                                       &su.raster, nullptr, SPIELFELD_SPIELER);
  s.passempfaenger = -1;
  z.kraft = static_cast<float>(z.p.Kraft) / 10000.0f;
  s.ballbesitz = static_cast<uint8_t>(z.seite);
  z.gx = static_cast<float>(s.tor_x[z.seite]);
  z.gy = static_cast<float>(s.tor_y[z.seite]);
  z.g = abstand_int(z.tx, z.ty, z.gx, z.gy);
  z.dx = std::fabs(z.tx - z.gx);
  z.richtung_x = s.seiten_getauscht == z.seite ? 1.0f : -1.0f;
  z.bedraengt = z.dx + 1500.0f > kLaenge && z.gegner[4] > 0;
  int32_t am_start = 0;
  z.vor_dem_tor = Spielfeld_Pass_Abfangen(&s, z.seite == 0, z.i, z.gx, z.gy, nullptr, &z.abfaenger, 250.0f, &am_start,
                                          nullptr);
  z.n_tor = z.vor_dem_tor - am_start;
  const int32_t vorsprung = s.tore[z.seite] - s.tore[1 - z.seite];
  z.nerven = vorsprung == -1 || vorsprung == 0 ? z.wert(kNerven) : 1000;
  if (z.g < 10800 && z.gegner[20] == 0) s.verhalten_byte = 1;  // free ahead of him

  if (!schusswertung(z)) return false;
  if (z.S >= kStufeSchuss) schiessen(z);

  Empfaenger r = anspielstation(z, su);
  befreiungsschlag(z, r);
  if (r.da && z.a.torwart && z.dx < 9168.0f) r.wertung = 20000.0f;
  if (!z.schuss && r.da && (z.rolle == kStufeWegspielen || r.wertung > kPassGut)) passen(z, su, r);
  z.a.rolle = 0;
  if (z.schuss) nach_schuss(z);
  if (!z.schuss && !z.pass) dribbeln(z);
  return true;
}

// ---- What the state of play allows ----

bool in_gegnerhaelfte(const Zug& z, float x) { return z.richtung_x > 0.0f ? x > kMitteX : x < kMitteX; }

void zufallsziel(Zug& z, float radius, bool rueckwaerts) {
  int32_t x = 0;
  int32_t y = 0;
  Spielfeld_Zufallsziel(&z.s, z.i, &z.ball, radius, &x, &y, rueckwaerts);
  z.zx = static_cast<float>(x);
  z.zy = static_cast<float>(y);
}

void beschraenken(Zug& z) {
  Spielfeld& s = z.s;
  const Spielfeld_Akteur& ball = z.ball;
  const float zum_ball = abstand(z.zx, z.zy, ball.x, ball.y);
  const auto hin = [&z](float tempo) {
    z.tempo = tempo;
    z.laeuft = true;
    z.vorlage = kSprint;
    z.S = 100.0f;
  };
  switch (s.Zustand) {
    case ZUSTAND_EINWURF:
      if (z.S != 0.0f && zum_ball <= 500.0f) {
        zufallsziel(z, 500.0f, true);
        z.tempo = 0.6f * z.v;
        z.laeuft = true;
        z.S = 100.0f;
      }
      break;
    case ZUSTAND_ABSTOSS:
    case ZUSTAND_ELFMETER:
      // Out of the penalty area until the ball is played.
      if (ball.x < kMitteX && z.zx < kStrafraumTiefe) {
        z.zx = kStrafraumTiefe;
        hin(z.v);
      } else if (ball.x >= kMitteX && z.zx > kLaenge - kStrafraumTiefe) {
        z.zx = kLaenge - kStrafraumTiefe;
        hin(z.v);
      }
      break;
    case ZUSTAND_ECKE:
      if (z.S != 0.0f && zum_ball <= 1800.0f) {
        zufallsziel(z, 1800.0f, false);
        hin(z.v);
      }
      break;
    case ZUSTAND_ANSTOSS:
      // Everybody in his own half and out of the centre circle.
      if (in_gegnerhaelfte(z, z.zx)) {
        if (in_gegnerhaelfte(z, z.a.x)) {
          z.zx = kMitteX;
          z.zy = std::trunc(z.a.y);
          hin(z.v);
        } else {
          z.zx = z.tx;
          z.zy = z.ty;
          hin(z.v);
          z.S = 99.0f;
        }
      }
      if (abstand(z.zx, z.zy, ball.x, ball.y) <= 950.0f) {
        if (abstand(z.a.x, z.a.y, ball.x, ball.y) <= 950.0f || in_gegnerhaelfte(z, z.a.x)) {
          zufallsziel(z, 950.0f, true);
        } else {
          z.zx = z.tx;
          z.zy = z.ty;
        }
      }
      break;
    case ZUSTAND_ELFMETERSCHIESSEN:
      // Everybody but the taker and the keepers waits in the centre circle.
      if (abstand(z.zx, z.zy, kMitteX, kMitteY) > kMittelkreis || z.tempo == 0.0f) {
        if (abstand(z.a.x, z.a.y, kMitteX, kMitteY) <= kMittelkreis) {
          z.S = 0.0f;
          z.tempo = 0.0f;
          z.laeuft = true;
          z.zx = z.a.x;
          z.zy = z.a.y;
          z.e.ziel_x = z.a.x;
          z.e.ziel_y = z.a.y;
        } else {
          Spielfeld_Mittelkreis_Punkt(&z.zx, &z.zy);
          hin(z.v);
        }
      }
      break;
    case ZUSTAND_FREISTOSS:
      if (zum_ball <= kMittelkreis) {
        zufallsziel(z, kMittelkreis, false);
        hin(z.v);
      }
      break;
    default: return;
  }
  z.a.denken = 0;
}

// ---- The queued actions ----

void ball_spielen(Zug& z) {
  Spielfeld& s = z.s;
  if (z.pass) z.a.beruehr_timer = 500.0f;
  // The harder the kick, the louder of the five kick sounds; panned by
  // where on the pitch it is kicked.
  if (s.sound && z.ball_tempo > 1250.0f) {
    const int32_t k = std::min(static_cast<int32_t>(z.ball_tempo * 4.0f / 3055.56f), 4);
    Stadion_Sound_Play(k, static_cast<int32_t>(z.ball.x), 5400);
  }
  Spielfeld_Aktion_Setzen(&s, AKTEUR_BALL, z.ball_x, z.ball_y, 0.0f, static_cast<int32_t>(z.ball_tempo), kBallBoden, 0,
                          -1.0f, 0, -1, 1, -1, AKTION_AKTUELL_IMMER, 0);
}

void spieler_bewegen(Zug& z) {
  Spielfeld& s = z.s;
  const Animations_Satz* satz = Animations_Satz_Holen(z.vorlage);
  // A kick plays its animation once; a run lasts until he arrives or thinks again.
  const bool animiert = z.vorlage != kSprint;
  const float dauer = animiert && satz ? satz->Ms_Pro_Bild : -1.0f;
  if (z.e.halten == 0 || z.vorlage == kSprint) {
    if (z.tempo < 2.0f) {
      Spielfeld_Log("STILLSTAND");
      Spielfeld_Aktion_Setzen(&s, z.i, z.tx, z.ty, 0.0f, 0, kStehen, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL,
                              AKTION_ANHAENGEN);
      z.a.ball_anspruch = 0;
      return;
    }
    Spielfeld_Aktion_Setzen(&s, z.i, static_cast<float>(Mathe_Runden(z.zx)), static_cast<float>(Mathe_Runden(z.zy)),
                            0.0f, static_cast<int32_t>(z.tempo), z.vorlage, 0, dauer, 0, -1, 1, animiert ? 1 : -1,
                            AKTION_AKTUELL, AKTION_ANHAENGEN);
  } else if (z.e.animation == kEinwurf && z.pass) {
    // The throw under way goes where the pass goes.
    z.e.ziel_x = z.ball_x;
    z.e.ziel_y = z.ball_y;
  }
  z.a.reaktion = 0.001f;
}

}  // namespace

void Spielfeld_Ballfuehrer(Spielfeld* s, int32_t akteur, int32_t seite) {
  if (!s || !ist_spieler(akteur) || (seite != 0 && seite != 1) || !Spielfeld_Modul_Bereit()) return;
  Zug z(*s, akteur, seite);

  // An interrupted action only ends.
  if (z.e.halten == 2) {
    z.a.reaktion = 0.8f;
    z.e.halten = 0;
    z.a.ball_anspruch = 0;
    return;
  }

  z.p.angreifer = -1;
  z.gegner_anzahl = Spielfeld_Anspielstation(s, kUmkreis, ANSPIEL_GEGNER, true, akteur, 0.0f, 0.0f, nullptr, nullptr,
                                             nullptr, z.gegner, SPIELFELD_SPIELER);
  z.p.gegner_nah = z.gegner[6] + z.gegner[2];

  z.d = Spielfeld_Abstand(s, akteur, AKTEUR_BALL);
  if (s->Zustand != ZUSTAND_SPIEL || s->schuss_phase != 0) z.d = std::max(z.d, kAmBall + 1);
  const Animations_Satz* satz = Animations_Satz_Holen(z.e.animation);
  const float reicht = satz && satz->Reichweite != 0.0f ? satz->Reichweite - 5.0f : 200.0f;

  // An action under way decides whether he can play the ball now.
  z.rolle = z.a.rolle;
  if (z.e.halten == 1) {
    z.bereit = false;
    switch (z.e.animation) {
      case kAbschlag:
      case kAbwurf:
      case kEinwurf:
        if (satz && Animations_Satz_Wirkbild(*satz) <= z.e.bild) {
          z.d = 0;
          z.bereit = true;
          if (z.e.animation == kAbschlag) {
            // The drop kick: the ball leaves his hands in front of him.
            z.ball.x += s->seiten_getauscht == seite ? 500.0f : -500.0f;
            z.ball.hoehe = 200.0f;
          }
        }
        break;
      case kFaustabwehr:
      case kAbwehrOben:
      case kAbwehrFlach:
      case kKopfballAktion: z.bereit = true; break;
      case kFallrueckzieher:
      case kFlugkopfball:
        z.bereit = true;
        z.rolle = kStufeSchiessen;
        break;
      default: break;
    }
  }
  if (z.rolle == kStufeEinwurf || z.rolle == kStufeAbschlag || z.rolle == kStufeAbwurf) z.rolle = kStufeWegspielen;

  const bool am_fuss = !(z.d > kAmBall || reicht < z.ball.hoehe || z.a.beruehr_timer != 0.0f || !z.bereit);
  if (!(am_fuss ? am_ball(z) : zum_ball(z))) return;

  beschraenken(z);
  if (z.schuss || z.pass) std::fill(std::begin(s->anspruch), std::end(s->anspruch), uint8_t{0});
  if (z.pass && s->neue_halbzeit == 1 && s->schuss_phase == 0) s->neue_halbzeit = 2;
  if (z.kick) ball_spielen(z);
  if (z.laeuft) spieler_bewegen(z);
}
