#include "match/spielfeld_standard_verhalten.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_geometrie.h"
#include "match/spielfeld_physik.h"
#include "match/spielfeld_standard.h"
#include "match/spielfeld_suche.h"
#include "match/spielfeld_verhalten.h"
#include "match/spielfeld_verteiler.h"
#include "match/spielfeld_wechsel.h"
#include "match/spielfeld_parallel.h"
#include "match/spielfeld_konstanten.h"
#include "match/animations_satz.h"
#include "match/spielfeld_masse.h"
#include "match/stadion_sound.h"
#include "model/spieler_verletzung.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

Spielfeld_Modul_Daten& M = Spielfeld_Modul;

// A heard match gives the set piece its kick sound as the taker sets off,
// panned by where the ball lies along the pitch.
void kick_klang(const Spielfeld& s, float x) {
  if (s.sound) Stadion_Sound_Play(2, static_cast<int32_t>(x), static_cast<int32_t>(kMitteX));
}

// Action templates.
constexpr int32_t kWandDirigieren = 61;  // "TORWART DIRIGIEREN"
constexpr int32_t kWaelzen = 69;

// The steps of each set piece, in the order a player walks through them.
constexpr uint8_t kAbstossWarten = 5;
constexpr uint8_t kAbstossAnlauf = 6;
constexpr uint8_t kEckeWarten = 8;
constexpr uint8_t kEckeAnlauf = 9;
constexpr uint8_t kEinwurfWarten = 11;
constexpr uint8_t kEinwurfAnlauf = 12;
constexpr uint8_t kAnstossAmPunkt = 17;
constexpr uint8_t kElfmeterWarten = 19;
constexpr uint8_t kElfmeterAnlauf = 20;
constexpr uint8_t kFreistossAmAnlauf = 22;  // the taker waits at his run-up point
constexpr uint8_t kFreistossSchuss = 23;
constexpr uint8_t kPartnerAmAnlauf = 26;
constexpr uint8_t kPartnerLaeuftAn = 27;
constexpr uint8_t kMauerLetzter = 34;
constexpr uint8_t kMauerSteht = 35;
constexpr uint8_t kKommtReinLaeuft = 37;
constexpr uint8_t kGehtRausLaeuft = ROLLE_GEHT_RAUS_LAEUFT;
constexpr uint8_t kVerletztAufstehen = 45;
constexpr uint8_t kVerletztGeht = ROLLE_VERLETZT_GEHT;
constexpr uint8_t kVerletztWeg = ROLLE_VERLETZT_WEG;
constexpr uint8_t kVerletztMarke = 49;
constexpr uint8_t kTorwartBlendetAus = 50;

constexpr int32_t kVerletztTempo = 416;
constexpr int32_t kDirigierTempo = 300;
constexpr int32_t kAntippTempo = 450;  // a free kick played short
constexpr float kMauerAbstand = 915.0f;
constexpr float kMauerLuecke = 60.0f;
constexpr float kEinwurfGegner = 450.0f;
constexpr float kEckeGegner = 905.0f;
constexpr float kFreistossNah = 415.0f;
constexpr float kAnstossRaum = 870.0f;
constexpr int32_t kAnstossGedraengt = 3;  // players this near the ball hold up the kick-off
constexpr float kAnstossHalbe = 90.0f;    // how far a player may stand in the other half
constexpr float kAnstossHinten = 30.0f;
constexpr float kElferLinie = 100.0f;  // the keeper's line: this near the goal's centre line
constexpr float kElferTorwartVon = 980.0f;
constexpr float kElferTorwartBis = 1060.0f;
constexpr float kStrafraumRand = 100.0f;  // nobody more than this far inside the area
constexpr float kSchussMitte = 1000.0f;   // a shoot-out box reaches this far beyond the centre
constexpr float kSchussBoxBreite = 1000.0f;
constexpr float kStrafraumInnen = 50.0f;  // the box a restart waits to be cleared ends this far inside the area line
constexpr float kNachAbschlag = 800.0f;   // ms a wall stays still after the kick
constexpr float kSperre = 500.0f;
constexpr float kWartenSperre = 1500.0f;
constexpr float kAnnahmeGrenze = 2500.0f;
constexpr float kZweitMannNah = 100.0f;
constexpr float kAufDemPlatz = 1.0f;  // a player walking off this near his bench place has got there

bool auf_dem_feld(const Spielfeld& s, int32_t j) { return (s.spieler[j].status & SPIELER_AUF_DEM_FELD) != 0; }
bool steht(const Spielfeld_Akteur& a) { return a.vx == 0.0f && a.vy == 0.0f; }
bool am_ziel(const Spielfeld_Akteur& a) {
  const Spielfeld_Aktion& e = aktuell(a);
  return a.x == e.ziel_x && a.y == e.ziel_y;
}

// The set's own frame time, for an action that plays where the actor stands.
float dauer(int32_t vorlage) {
  const Animations_Satz* satz = Animations_Satz_Holen(vorlage);
  return satz ? satz->Ms_Pro_Bild : -1.0f;
}

// +1 when the side attacks the goal at x = L.
float richtung(const Spielfeld& s, int32_t seite) {
  return static_cast<float>(s.tor_x[seite]) > kMitteX ? 1.0f : -1.0f;
}

int32_t mit_rolle(const Spielfeld& s, uint8_t rolle) {
  for (int32_t j = 0; j < SPIELFELD_SPIELER; ++j)
    if (s.akteur[j].rolle == rolle) return j;
  return -1;
}

// One of the players walking into place has arrived; when he was the last,
// play may go on.
void angekommen(Spielfeld& s) {
  if (s.standard_offen <= 0) return;
  if (--s.standard_offen > 0) return;
  s.schuss_phase = 0;
  if (s.Zustand == ZUSTAND_STANDARD) s.Zustand = ZUSTAND_SPIEL;
}

// Every role is cleared; the injured keep theirs with `verletzte_behalten`.
void rollen_loeschen(Spielfeld& s, bool verletzte_behalten) {
  for (int32_t j = 0; j < SPIELFELD_SPIELER; ++j) {
    uint8_t& rolle = s.akteur[j].rolle;
    if (verletzte_behalten && (rolle == kVerletztGeht || rolle == kVerletztWeg)) continue;
    rolle = 0;
  }
}

struct Zug {
  Spielfeld& s;
  int32_t i;
  int32_t seite;
  Spielfeld_Akteur& a;
  Spielfeld_Spieler& sp;
  Spielfeld_Akteur& ball;
  float v;  // his running speed

  uint8_t& rolle() { return a.rolle; }

  void laufen(float x, float y, float tempo) {
    Spielfeld_Aktion_Setzen(&s, i, std::trunc(x), std::trunc(y), 0.0f, static_cast<int32_t>(tempo), kSprint, 0, -1.0f,
                            0, -1, 1, -1, AKTION_AKTUELL, AKTION_ANHAENGEN);
  }

  // A one-off action where he stands, played at the set's own pace.
  void vorfuehren(int32_t vorlage, int schleifen, int slot) {
    Spielfeld_Aktion_Setzen(&s, i, std::trunc(a.x), std::trunc(a.y), 0.0f, 0, vorlage, 0, dauer(vorlage), 0, -1, 1,
                            schleifen, slot, AKTION_ANHAENGEN);
  }

  // He stays where he is and looks again in a moment.
  void warten() {
    if (steht(a)) aktuell(a).tempo = 0.0f;
    a.reaktion = 0.001f;
    a.ball_anspruch = 0;
  }

  // The ball is his; `neu` tells the player-on-the-ball routine what to do with it.
  void uebergeben(uint8_t neu) {
    s.ballhalter = static_cast<int8_t>(i);
    Spielfeld_Zustand_Neutral(&s);
    a.ball_anspruch = 1;
    a.rolle = neu;
  }
};

// Once nobody walks into place any more and no opponent stands within
// `abstand` of the ball, he runs to (x, y) for his kick and takes step
// `weiter`; until then he waits.
void anlaufen_wenn_frei(Zug& z, float abstand, float x, float y, uint8_t weiter) {
  if (z.s.standard_offen < 1 && Spielfeld_Gegner_Im_Radius(&z.s, z.i, z.ball.x, z.ball.y, abstand) == -1) {
    z.laufen(x, y, z.v);
    z.rolle() = weiter;
    return;
  }
  z.warten();
}

// ---- Substitutions ----

// He walks off to his bench place (x, y) and fades out there; `slot` is the
// slot mode of the walk.
void zur_bank(Zug& z, int32_t x, int32_t y, int slot) {
  Spielfeld_Aktion_Setzen(&z.s, z.i, static_cast<float>(x), static_cast<float>(y), 0.0f, kWechselTempo, kSprint, 0,
                          -1.0f, 0, -1, 1, -1, slot, AKTION_ANHAENGEN);
  const int32_t weg = z.a.torwart ? kWegblendenTorwart : kWegblenden;
  Spielfeld_Aktion_Setzen(&z.s, z.i, static_cast<float>(x), static_cast<float>(y), 0.0f, 0, weg, 0, dauer(weg), 0, -1,
                          1, 1, 1, AKTION_ANHAENGEN);
}

// True when he is walking on or off; that is all he does then.
bool wechsel(Zug& z) {
  Spielfeld& s = z.s;
  Spielfeld_Akteur& a = z.a;
  switch (z.rolle()) {
    case ROLLE_KOMMT_REIN:
    case ROLLE_GEHT_RAUS: {
      // The man going off and the man coming on meet at one point of the
      // touch line; neither goes on before the other has got there.
      Spielfeld_Akteur* partner = Spielfeld_Gleiches_Ziel_Suchen(&s, z.i);
      if (partner && !am_ziel(*partner)) {
        z.warten();
        return true;
      }
      if (z.rolle() == ROLLE_KOMMT_REIN) {
        const Spielfeld_Aktion& e = aktuell(a);
        z.laufen(e.ziel_x, e.ziel_y, kWechselTempo);
        z.rolle() = kKommtReinLaeuft;
      } else {
        int32_t x = 0;
        int32_t y = 0;
        Spielfeld_Bankplatz_Vergeben(&s, z.i, &x, &y);
        zur_bank(z, x, y, AKTION_AKTUELL);
        z.rolle() = kGehtRausLaeuft;
      }
      if (partner) partner->ball_anspruch = 1;
      return true;
    }
    case kKommtReinLaeuft:
      if (a.torwart) {
        // A keeper does not walk across the pitch: he fades out here and
        // appears in his goal.
        z.vorfuehren(kWegblendenTorwart, 1, AKTION_AKTUELL);
        z.rolle() = kTorwartBlendetAus;
      } else {
        z.rolle() = 0;
        angekommen(s);
      }
      return true;
    case kTorwartBlendetAus: {
      const Spielfeld_Aktion& e = aktuell(a);
      const Animations_Satz* satz = Animations_Satz_Holen(kWegblendenTorwart);
      const bool weg = e.animation != kWegblendenTorwart || !satz || e.bild >= Animations_Satz_Letztes_Bild(*satz);
      if (!weg) return true;
      const int32_t x = s.tor_x[1 - z.seite] == 0 ? 100 : SPIELFELD_LAENGE - 100;
      Spielfeld_Akteur_Setzen(&s, z.i, x, SPIELFELD_BREITE / 2, 0);
      a.vx = a.vy = 0.0f;
      z.vorfuehren(kWegblenden, 1, AKTION_AKTUELL_IMMER);
      z.rolle() = 0;
      angekommen(s);
      return true;
    }
    case kGehtRausLaeuft: {
      if (aktuell(a).tempo != 0.0f) return true;
      // An opponent who checks him in his stride stops him short of the
      // bench, and his walk with him: he walks on. Taken to have left where
      // he stood, he stood on the pitch, out of play, to the final whistle.
      int32_t x = 0;
      int32_t y = 0;
      Spielfeld_Bankplatz_Punkt(z.seite, z.sp.bankplatz, &x, &y);
      if (Mathe_Float_Abstand(a.x - static_cast<float>(x), a.y - static_cast<float>(y)) > kAufDemPlatz) {
        zur_bank(z, x, y, AKTION_AKTUELL_IMMER);
        return true;
      }
      // A player sent off or injured keeps the mark of why he left.
      if (!(z.sp.status & (SPIELER_VERLETZT | SPIELER_GELBROT | SPIELER_ROT))) z.sp.status &= ~SPIELER_AUF_DEM_FELD;
      z.sp.status |= SPIELER_HAT_FELD_VERLASSEN;
      z.rolle() = 0;
      if (z.sp.status & (SPIELER_GELBROT | SPIELER_ROT)) {
        // A player sent off sits on the bench for the rest of the match.
        int32_t x = 0;
        int32_t y = 0;
        Spielfeld_Bankplatz_Vergeben(&s, z.i, &x, &y);
        Spielfeld_Akteur_Setzen(&s, z.i, x, y, 0);
        a.vx = a.vy = 0.0f;
        a.aktiv = 0;
      }
      angekommen(s);
      s.wechsel_stufe[z.seite] = 0;
      return true;
    }
    default: return false;
  }
}

// ---- Throw-in, goal kick, corner ----

void einwurf(Zug& z) {
  Spielfeld& s = z.s;
  const Spielfeld_Akteur& ball = z.ball;
  const float a = richtung(s, z.seite);
  const float t = ball.y > kMitteY ? 1.0f : -1.0f;
  switch (z.rolle()) {
    case ROLLE_EINWURF:
      z.laufen(ball.x, ball.y, z.v);
      z.rolle() = kEinwurfWarten;
      break;
    case kEinwurfWarten:
      anlaufen_wenn_frei(z, kEinwurfGegner, ball.x + 100.0f * a, ball.y + 60.0f * t, kEinwurfAnlauf);
      break;
    case kEinwurfAnlauf: {
      Spielfeld_Aktion_Setzen(&s, z.i, std::trunc(ball.x), std::trunc(ball.y), 0.0f, static_cast<int32_t>(z.v),
                              kEinwurf, 0, dauer(kEinwurf), 0, -1, 1, 1, AKTION_AKTUELL, AKTION_ANHAENGEN);
      // The throw plays to its end: reaching the ball does not cut it short,
      // or the ball would never leave his hands.
      aktuell(z.a).warten = 1;
      for (int32_t j = 0; j < SPIELFELD_SPIELER; ++j)
        if (s.akteur[j].rolle == ROLLE_EINWURF_ANNAHME) s.akteur[j].ball_anspruch = 1;
      rollen_loeschen(s, false);
      z.uebergeben(ROLLE_EINWURF_WEG);
      break;
    }
    case ROLLE_EINWURF_ANNAHME: {
      int32_t x = 0;
      int32_t y = 0;
      Spielfeld_Zufallsziel(&s, z.i, &z.ball, 1000.0f, &x, &y, true);
      z.laufen(static_cast<float>(x), static_cast<float>(y), z.v);
      z.a.reaktion = 0.001f;
      break;
    }
    default: break;
  }
}

void abstoss(Zug& z) {
  Spielfeld& s = z.s;
  const Spielfeld_Masse& m = M.masse;
  const Spielfeld_Akteur& ball = z.ball;
  const int ende = ball.x > kMitteX ? 1 : 0;
  const float e = ende ? 1.0f : -1.0f;
  switch (z.rolle()) {
    case ROLLE_ABSTOSS:
      z.laufen(ball.x + 300.0f * e, ball.y, z.v);
      z.rolle() = kAbstossWarten;
      break;
    case kAbstossWarten: {
      // Everybody leaves the penalty area first. The others stop on its line,
      // so only who stands more than half a metre inside it counts.
      const float linie = static_cast<float>(m.strafraum_x[ende]) + kStrafraumInnen * e;
      const float tor = static_cast<float>(ende ? m.laenge : 0);
      const int32_t drin = Spielfeld_Spieler_Im_Umkreis(&s, z.i, tor, static_cast<float>(m.strafraum_unten[ende]),
                                                        linie, static_cast<float>(m.strafraum_oben[ende]), nullptr);
      if (s.standard_offen < 1 && drin == 0) {
        z.laufen(ball.x + 100.0f * e, ball.y, z.v);
        z.rolle() = kAbstossAnlauf;
      } else {
        z.warten();
      }
      break;
    }
    case kAbstossAnlauf:
      z.laufen(ball.x + 10.0f * e, ball.y, z.v);
      z.uebergeben(ROLLE_WEGSPIELEN);
      break;
    default: break;
  }
}

void ecke(Zug& z) {
  Spielfeld& s = z.s;
  const Spielfeld_Akteur& ball = z.ball;
  const float e = ball.x > kMitteX ? 1.0f : -1.0f;
  const float t = ball.y > kMitteY ? 1.0f : -1.0f;
  switch (z.rolle()) {
    case ROLLE_ECKE:
      // Behind the lines, for the run-up.
      z.laufen(ball.x + 300.0f * e, ball.y + 100.0f * t, z.v);
      z.rolle() = kEckeWarten;
      break;
    case kEckeWarten:
      anlaufen_wenn_frei(z, kEckeGegner, ball.x + 100.0f * e, ball.y + 30.0f * t, kEckeAnlauf);
      if (z.rolle() == kEckeAnlauf) kick_klang(s, ball.x);
      break;
    case kEckeAnlauf:
      z.laufen(ball.x, ball.y, z.v);
      z.uebergeben(ROLLE_WEGSPIELEN);
      s.standard_flag[STANDARD_ECKE] = 2;
      break;
    default: break;
  }
}

// ---- Kick-off ----

// True while the kick-off must wait: somebody is still walking into place or
// stands in the other half, or the ball rolls or is crowded.
bool anstoss_haelt(const Spielfeld& s) {
  if (s.standard_offen > 0) return true;
  int32_t nah = Spielfeld_Ball_Ruht(&s) ? 0 : kAnstossGedraengt;
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  for (int32_t j = 0; j < SPIELFELD_SPIELER; ++j) {
    const Spielfeld_Akteur& p = s.akteur[j];
    // A player sent off keeps his mark of having played but sits on the
    // bench: he holds up nobody's kick-off.
    if (!auf_dem_feld(s, j) || (s.spieler[j].status & SPIELER_HAT_FELD_VERLASSEN)) continue;
    if (p.rolle != kVerletztWeg && richtung(s, seite_von(j)) * (p.x - kMitteX) > kAnstossHalbe) return true;
    if (Mathe_Float_Abstand(p.x - ball.x, p.y - ball.y) < kAnstossRaum) ++nah;
  }
  return nah >= kAnstossGedraengt;
}

void anstoss(Zug& z) {
  Spielfeld& s = z.s;
  const float a = richtung(s, z.seite);
  const float x = kMitteX - kAnstossHinten * a;
  switch (z.rolle()) {
    case ROLLE_ANSTOSS:
      if (!steht(z.a)) return;
      z.laufen(x, kMitteY, z.v);
      z.rolle() = kAnstossAmPunkt;
      return;
    case ROLLE_ANSTOSS_PARTNER:
      // Beside the ball, in his own half, to take the first pass.
      z.laufen(kMitteX - 100.0f * a, kMitteY - 250.0f, z.v);
      z.a.reaktion = 0.001f;
      return;
    case kAnstossAmPunkt: break;
    default: return;
  }
  Spielfeld_Akteur_Setzen(&s, z.i, static_cast<int32_t>(x), static_cast<int32_t>(kMitteY), 0);
  z.a.vx = z.a.vy = 0.0f;
  if (anstoss_haelt(s)) {
    z.warten();
    return;
  }
  const int32_t partner = mit_rolle(s, ROLLE_ANSTOSS_PARTNER);
  std::fill(std::begin(s.anspruch), std::end(s.anspruch), uint8_t{0});
  s.passempfaenger = partner;
  if (partner >= 0) s.akteur[partner].ball_anspruch = 1;
  rollen_loeschen(s, false);
  s.ballhalter = -1;
  z.a.beruehr_timer = kSperre;
  z.a.ball_anspruch = 0;
  Spielfeld_Zustand_Neutral(&s);
  kick_klang(s, kMitteX);
}

// ---- Penalty and shoot-out ----

// The defending side's keeper stands still on his line, about 10 m from the spot.
bool torwart_auf_der_linie(const Spielfeld& s, int32_t abwehr, const Spielfeld_Akteur& ball) {
  bool torwart = false;
  for (int32_t j = abwehr * 16; j < abwehr * 16 + 16; ++j) {
    if (!auf_dem_feld(s, j)) continue;
    const Spielfeld_Akteur& p = s.akteur[j];
    torwart = torwart || p.torwart;
    const float dx = std::fabs(p.x - ball.x);
    if (p.vx == 0.0f && std::fabs(p.y - kMitteY) < kElferLinie && dx >= kElferTorwartVon && dx <= kElferTorwartBis)
      return true;
  }
  // Without a keeper nobody needs to be on the line.
  return !torwart;
}

bool elfmeter_haelt(const Zug& z, float e) {
  const Spielfeld& s = z.s;
  const Spielfeld_Akteur& ball = z.ball;
  if (!torwart_auf_der_linie(s, 1 - z.seite, ball) || !Spielfeld_Ball_Ruht(&s)) return true;
  if (s.Zustand == ZUSTAND_ELFMETER) {
    const Spielfeld_Masse& m = M.masse;
    const int ende = e > 0.0f ? 1 : 0;
    for (int32_t j = 0; j < SPIELFELD_SPIELER; ++j) {
      const Spielfeld_Akteur& p = s.akteur[j];
      if (j == z.i || p.torwart || !auf_dem_feld(s, j)) continue;
      const bool drin = ende ? p.x > static_cast<float>(m.strafraum_x[1]) + kStrafraumRand
                             : p.x < static_cast<float>(m.strafraum_x[0]) - kStrafraumRand;
      if (drin) return true;
    }
  }
  // A fresh draw each step: the taker takes his time.
  if (Zufall(0, 1) != 0) return true;
  return s.standard_offen > 0;
}

void elfmeter(Zug& z) {
  Spielfeld& s = z.s;
  const Spielfeld_Masse& m = M.masse;
  const Spielfeld_Akteur& ball = z.ball;
  const int ende = ball.x > kMitteX ? 1 : 0;
  const float e = ende ? 1.0f : -1.0f;
  switch (z.rolle()) {
    case ROLLE_ELFMETER: z.rolle() = kElfmeterWarten; break;
    case kElfmeterWarten: {
      if (elfmeter_haelt(z, e)) {
        z.warten();
        break;
      }
      const float tor = static_cast<float>(ende ? m.laenge : 0);
      int32_t im_kasten = 0;
      if (s.Zustand == ZUSTAND_ELFMETER)
        im_kasten = Spielfeld_Spieler_Im_Umkreis(&s, z.i, tor, static_cast<float>(m.strafraum_unten[ende]),
                                                 static_cast<float>(m.strafraum_x[ende]) + kStrafraumInnen * e,
                                                 static_cast<float>(m.strafraum_oben[ende]), nullptr);
      else
        im_kasten = Spielfeld_Spieler_Im_Umkreis(&s, z.i, tor, kMitteY - kSchussBoxBreite, kMitteX + kSchussMitte * e,
                                                 kMitteY + kSchussBoxBreite, nullptr);
      if (im_kasten < 2 && steht(z.a)) {
        z.laufen(ball.x - 80.0f * e, ball.y - 10.0f, z.v);
        z.rolle() = kElfmeterAnlauf;
        kick_klang(s, ball.x);
      } else {
        z.warten();
      }
      break;
    }
    case kElfmeterAnlauf:
      z.laufen(ball.x - 20.0f * e, ball.y - 10.0f, z.v);
      z.uebergeben(ROLLE_SCHIESSEN);
      s.standard_flag[STANDARD_ELFMETER] = 1;
      for (int32_t j = 0; j < SPIELFELD_SPIELER; ++j) {
        if (j == z.i) continue;
        s.akteur[j].ball_anspruch = 0;
        s.akteur[j].reaktion = 0.0f;
      }
      break;
    default: break;
  }
}

// ---- Free kick ----

// A wall member's place: 9.15 m from the ball toward his own goal, the members
// side by side across that line.
void mauer(Zug& z) {
  Spielfeld& s = z.s;
  const int32_t k = z.rolle() - ROLLE_MAUER;
  // The ball's velocity toward the goal at that speed gives the direction.
  Spielfeld_Akteur probe = z.ball;
  Spielfeld_Aktion& pe = aktuell(probe);
  pe.ziel_x = static_cast<float>(s.tor_x[1 - z.seite]);
  pe.ziel_y = static_cast<float>(s.tor_y[1 - z.seite]);
  Spielfeld_Geschwindigkeit_Setzen(&probe, kMauerAbstand);
  const float seitlich = static_cast<float>((k + 1) / 2) * kMauerLuecke * (k % 2 == 0 ? 1.0f : -1.0f);
  const float nx = -probe.vy / kMauerAbstand;
  const float ny = probe.vx / kMauerAbstand;
  z.laufen(z.ball.x + probe.vx + nx * seitlich, z.ball.y + probe.vy + ny * seitlich, z.v);
  z.rolle() = kMauerSteht;
}

// The wall members stand still a moment longer after the kick.
void mauer_loesen(Spielfeld& s) {
  for (int32_t j = 0; j < SPIELFELD_SPIELER; ++j) {
    Spielfeld_Akteur& p = s.akteur[j];
    if (p.rolle != kMauerSteht) continue;
    p.warte_timer = kNachAbschlag;
    p.ball_anspruch = 0;
    p.rolle = 0;
  }
}

bool freistoss_haelt(Zug& z) {
  Spielfeld& s = z.s;
  const Spielfeld_Akteur& ball = z.ball;
  const uint8_t art = s.freistoss_art;
  const int32_t partner = mit_rolle(s, kPartnerLaeuftAn);
  if (art == 1 || art == 2) {
    if (Spielfeld_Gegner_Im_Radius(&s, z.i, ball.x, ball.y, kFreistossNah) != -1) return true;
    if (mit_rolle(s, ROLLE_FREISTOSS_PARTNER) >= 0 || mit_rolle(s, kPartnerAmAnlauf) >= 0) return true;
    if (art == 2 && partner >= 0 &&
        Mathe_Float_Abstand(s.akteur[partner].x - ball.x, s.akteur[partner].y - ball.y) > kZweitMannNah)
      return true;
  }
  if (art != 2 && !Spielfeld_Ball_Ruht(&s)) return true;
  if (s.standard_offen > 0) return true;
  return partner < 0 && Spielfeld_Gegner_Im_Radius(&s, z.i, ball.x, ball.y, kEckeGegner) != -1;
}

void freistoss(Zug& z) {
  Spielfeld& s = z.s;
  Spielfeld_Akteur& a = z.a;
  const Spielfeld_Akteur& ball = z.ball;
  const float g = richtung(s, z.seite);
  // Across toward the middle of the pitch.
  const float quer = ball.y < kMitteY ? 1.0f : -1.0f;
  const uint8_t rolle = z.rolle();
  if (rolle >= ROLLE_MAUER && rolle <= kMauerLetzter) {
    mauer(z);
    return;
  }
  switch (rolle) {
    case kMauerSteht:
      a.reaktion = 0.5f;
      a.ball_anspruch = 0;
      return;
    case ROLLE_FREISTOSS: {
      const float hinten = 100.0f + 10.0f * static_cast<float>(Zufall(0, 20));
      const float seite = 100.0f + 10.0f * static_cast<float>(Zufall(0, 10));
      z.laufen(ball.x - g * hinten, ball.y + quer * seite, z.v);
      z.rolle() = kFreistossAmAnlauf;
      a.ball_anspruch = 0;
      a.warte_timer = 0.0f;
      return;
    }
    case ROLLE_FREISTOSS_PARTNER: {
      const float hinten = 100.0f + 10.0f * static_cast<float>(Zufall(0, 40));
      const float seite = 10.0f * static_cast<float>(Zufall(0, 20));
      z.laufen(ball.x - g * hinten, ball.y - quer * seite, z.v);
      z.rolle() = kPartnerAmAnlauf;
      a.ball_anspruch = 0;
      a.warte_timer = 0.0f;
      return;
    }
    case kPartnerAmAnlauf:
      if (s.standard_offen < 1 && Spielfeld_Ball_Ruht(&s)) {
        z.laufen(ball.x, ball.y, z.v);
        z.rolle() = kPartnerLaeuftAn;
        a.reaktion = 0.0f;
        kick_klang(s, ball.x);
      } else {
        z.warten();
      }
      return;
    case kPartnerLaeuftAn: {
      const int32_t schuetze = mit_rolle(s, kFreistossAmAnlauf);
      if (s.freistoss_art == 2 && schuetze >= 0) {
        // Played short, into the taker's run.
        const Spielfeld_Akteur& ziel = s.akteur[schuetze];
        Spielfeld_Aktion_Setzen(&s, AKTEUR_BALL, std::trunc(ziel.x), std::trunc(ziel.y), 0.0f, kAntippTempo, kBallBoden,
                                0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL_IMMER, 0);
      }
      mauer_loesen(s);
      if (schuetze >= 0) s.akteur[schuetze].ball_anspruch = 1;
      a.warte_timer = kSperre;
      a.beruehr_timer = kSperre;
      a.ball_anspruch = 0;
      z.rolle() = 0;
      return;
    }
    case kFreistossSchuss:
      mauer_loesen(s);
      rollen_loeschen(s, true);
      for (int32_t j = 0; j < SPIELFELD_SPIELER; ++j)
        if (j != z.i) s.akteur[j].denken = 0;
      z.uebergeben(Zufall(0, 3) == 0 ? ROLLE_LUPFEN : ROLLE_SCHIESSEN);
      s.standard_flag[STANDARD_FREISTOSS_TORNAH] = 2;
      a.beruehr_timer = 0.0f;
      return;
    default: break;
  }

  // The taker at his run-up point.
  if (freistoss_haelt(z)) {
    for (int32_t j = 0; j < SPIELFELD_SPIELER; ++j) {
      Spielfeld_Akteur& p = s.akteur[j];
      if (!auf_dem_feld(s, j)) continue;
      const Spielfeld_Aktion& e = aktuell(p);
      const bool frei = e.halten == 0 || e.bild_zeit == 0.0f;
      if (p.torwart && steht(p) && std::fabs(p.y - kMitteY) < kElferLinie && frei)
        Spielfeld_Aktion_Setzen(&s, j, std::trunc(p.x), std::trunc(p.y), 0.0f, kDirigierTempo, kWandDirigieren, 0,
                                dauer(kWandDirigieren), 0, -1, 1, 1, AKTION_AKTUELL, AKTION_ANHAENGEN);
      if (p.warte_timer != 0.0f) p.warte_timer = kWartenSperre;
    }
    z.warten();
    return;
  }
  if (s.freistoss_art == 2) {
    // He shoots the ball played short to him.
    float abstand = Mathe_Float_Abstand(a.x - ball.x, a.y - ball.y);
    float tempo = z.v;
    float x = 0.0f;
    float y = 0.0f;
    float hoehe = 0.0f;
    uint8_t neu = ROLLE_SCHIESSEN;
    if (Spielfeld_Ballannahme_Punkt(&s, z.i, &a, &abstand, &tempo, &x, &y, &hoehe, kAnnahmeGrenze) == -1) {
      x = s.abschuss_x;
      y = s.abschuss_y;
      neu = 0;
    }
    z.laufen(x, y, tempo);
    // His partner may not have had his turn to play it short yet: his run-up
    // role, and the wall, end with the free kick. Left over, the partner held
    // up the next free kick played short (the taker waits for him) for the
    // rest of the match.
    mauer_loesen(s);
    for (int32_t j = 0; j < SPIELFELD_SPIELER; ++j)
      if (s.akteur[j].rolle == kPartnerLaeuftAn || s.akteur[j].rolle == kPartnerAmAnlauf) s.akteur[j].rolle = 0;
    z.uebergeben(neu);
  } else {
    z.laufen(ball.x - 30.0f * g, ball.y, z.v);
    z.rolle() = kFreistossSchuss;
  }
  a.warte_timer = 0.0f;
  kick_klang(s, ball.x);
}

// ---- Injury ----

// He is out of the line-up his club keeps.
void verletzt_aus_der_aufstellung(Spielfeld& s, int32_t i) {
  const Spielfeld_Spieler& sp = s.spieler[i];
  if (sp.nummer >= 0) Teamspieler_Wert(TEAMSP_FLAGS, s.team[seite_von(i)], sp.nummer, 0x10, WERT_BITS_LOESCHEN);
  s.akteur[i].rolle = 0;
}

void verletzung(Zug& z) {
  Spielfeld& s = z.s;
  Spielfeld_Akteur& a = z.a;
  switch (z.rolle()) {
    case ROLLE_VERLETZT:
      z.vorfuehren(kWaelzen, Zufall(3, 6), AKTION_AKTUELL);
      z.vorfuehren(kAufstehen, 1, AKTION_AKTUELL);
      z.rolle() = kVerletztAufstehen;
      break;
    case kVerletztAufstehen: {
      // Not before he is back on his feet.
      const Spielfeld_Aktion& e = aktuell(a);
      if ((e.animation == kWaelzen || e.animation == kAufstehen) && e.bild_zeit != 0.0f) break;
      a.ball_anspruch = 0;
      if (Zufall(0, 1) == 0) {
        z.sp.status &= ~SPIELER_VERLETZT;
        z.rolle() = 0;
        Spielfeld_Zustand_Neutral(&s);
        break;
      }
      // The injury goes into the player's record, which the league shares.
      Spielfeld_Der_Reihe_Nach();
      const int32_t nr = z.sp.nummer >= 0 ? Spieler_Verletzen(s.team[z.seite], z.sp.nummer, true) : -1;
      z.rolle() = kVerletztGeht;
      // He limps off toward the nearer touch line.
      const float y = a.y < kMitteY ? 0.0f : static_cast<float>(SPIELFELD_BREITE);
      Spielfeld_Aktion_Setzen(&s, z.i, std::trunc(a.x), y, 0.0f, kVerletztTempo, kGehen, 0, -1.0f, 0, -1, 1, 5,
                              AKTION_AKTUELL, AKTION_ANHAENGEN);
      Spielfeld_Statistik_Ereignis(&s, SPIELFELD_EREIGNIS_VERLETZUNG, z.i, nr);
      break;
    }
    case kVerletztGeht:
      // The fading out follows his walk.
      z.vorfuehren(a.torwart ? kWegblendenTorwart : kWegblenden, 1, steht(a) ? AKTION_AKTUELL : 1);
      a.ball_anspruch = 0;
      z.rolle() = kVerletztWeg;
      break;
    case kVerletztWeg: {
      if (aktuell(a).tempo != 0.0f) break;
      // The stop for his injury ends; a restart set up meanwhile goes on.
      const bool gestanden = s.Zustand == ZUSTAND_FOUL;
      if (gestanden) Spielfeld_Zustand_Neutral(&s);
      Spielfeld_Verletzter_Geht(&s, z.i, true);
      // Play stood for him and still stands: his substitute comes on now.
      // Made at the restart for the foul, after the referee's whistle, he
      // came too late when the final whistle fell in between.
      if (gestanden) {
        Spielfeld_Auswechseln(&s);
        Spielfeld_Zustand_Neutral(&s);
      }
      break;
    }
    case kVerletztMarke: verletzt_aus_der_aufstellung(s, z.i); break;
    default: break;
  }
}

}  // namespace

void Spielfeld_Standard(Spielfeld* s, int32_t akteur, int32_t seite) {
  if (!s || akteur < 0 || akteur >= SPIELFELD_SPIELER || (seite != 0 && seite != 1) || !Spielfeld_Modul_Bereit())
    return;
  Spielfeld_Akteur& a = s->akteur[akteur];
  Spielfeld_Spieler& sp = s->spieler[akteur];
  Zug z{*s, akteur, seite, a, sp, s->akteur[AKTEUR_BALL], Spielfeld_Spieler_Tempo(&sp)};
  // An injured player on his way off keeps going whatever restart follows the
  // injury stop.
  const bool geht_verletzt = a.rolle == kVerletztGeht || a.rolle == kVerletztWeg || a.rolle == kVerletztMarke;
  if (geht_verletzt) {
    verletzung(z);
  } else if (!wechsel(z)) {
    switch (s->Zustand) {
      case ZUSTAND_EINWURF: einwurf(z); break;
      case ZUSTAND_ABSTOSS: abstoss(z); break;
      case ZUSTAND_ECKE: ecke(z); break;
      case ZUSTAND_ANSTOSS: anstoss(z); break;
      case ZUSTAND_ELFMETER:
      case ZUSTAND_ELFMETERSCHIESSEN: elfmeter(z); break;
      case ZUSTAND_FREISTOSS: freistoss(z); break;
      case ZUSTAND_FOUL: verletzung(z); break;
      default: break;
    }
  }
  // Play has started again: the set piece is over.
  if (s->Zustand == ZUSTAND_SPIEL) s->schuss_phase = 0;
}

Spielfeld_Akteur* Spielfeld_Gleiches_Ziel_Suchen(Spielfeld* s, int32_t akteur) {
  if (!s || akteur < 0 || akteur >= SPIELFELD_SPIELER) return nullptr;
  const float x = aktuell(s->akteur[akteur]).ziel_x;
  for (int32_t j = 0; j < SPIELFELD_SPIELER; ++j) {
    Spielfeld_Akteur& p = s->akteur[j];
    if (j == akteur || (p.rolle != ROLLE_KOMMT_REIN && p.rolle != ROLLE_GEHT_RAUS)) continue;
    if (aktuell(p).ziel_x == x) return &p;
  }
  return nullptr;
}

void Spielfeld_Verletzter_Geht(Spielfeld* s, int32_t i, bool cotrainer_fragen) {
  if (!s || !ist_spieler(i) || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Akteur& a = s->akteur[i];
  Spielfeld_Spieler& sp = s->spieler[i];
  const int32_t seite = seite_von(i);
  // Like a player sent off he sits on the bench for the rest of the match,
  // out of play; the marks of his injury and of having played stay for the
  // records. Left on the pitch without his role he played on, hurt.
  sp.status |= SPIELER_VERLETZT | SPIELER_HAT_FELD_VERLASSEN;
  int32_t x = 0;
  int32_t y = 0;
  Spielfeld_Bankplatz_Vergeben(s, i, &x, &y);
  Spielfeld_Akteur_Setzen(s, i, x, y, 0);
  a.vx = a.vy = 0.0f;
  a.aktiv = 0;
  a.ball_anspruch = 0;
  // The co-trainer brings on the substitute the side's attitude asks for, in
  // his place: left to choose, he took a fit man off and the hurt one's place
  // stayed empty. One already queued to go off keeps the man named for him;
  // a second pair would have brought on two.
  if (cotrainer_fragen && !Spielfeld_Geht_Raus(s, i)) Spielfeld_Auswechslung_Pruefen(s, seite, s->haltung[seite], i);
  s->wechsel_stufe[seite] = 0;
  verletzt_aus_der_aufstellung(*s, i);
}

bool Spielfeld_Ball_Ruht(const Spielfeld* s) {
  if (!s) return false;
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  return ball.vx == 0.0f && ball.vy == 0.0f && s->animation_ballhalter == -1;
}
