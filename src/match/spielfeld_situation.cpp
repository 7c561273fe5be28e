#include "match/spielfeld_situation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_geometrie.h"
#include "match/spielfeld_noten.h"
#include "match/spielfeld_standard.h"
#include "match/spielfeld_zweikampf.h"
#include "match/spielfeld_konstanten.h"
#include "match/spielfeld_linien.h"
#include "match/animations_satz.h"
#include "match/spielfeld_masse.h"
#include "match/stadion_sound.h"
#include "records/spieler.h"
#include "records/wert_zugriff.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

// Match values of a player used here.
constexpr int kSpritzigkeit = 6;
constexpr int kAggressiv = 17;

// Reach of a player who is not in the middle of an action: the ball up to
// 2.10 m high and 60 cm away.
constexpr float kReichHoehe = 210.0f;
constexpr float kReichWeite = 60.0f;
constexpr float kReichKurz = 20.0f;    // before or after the frame that meets the ball
constexpr float kFangWeite = 149.99f;  // an action reaching further parries the ball
constexpr float kAnspruchWeit = 3500.0f;
constexpr float kBallNah = 200.0f;
constexpr float kHoherPass = 200.0f;
constexpr float kHalterWeg = 65.0f;  // a holder this far from the ball loses it to a nearer player
constexpr float kAmFuss = 30.0f;
constexpr float kKontrolle = 2750.0f;  // a ball faster than this bounces off a player
constexpr float kPrallTempo = 2800.0f;
constexpr float kHoherBallAnnahme = 150.0f;
constexpr float kKopfballHoehe = 160.0f;
constexpr float kUeberDerLinie = 30.0f;
constexpr float kStillerBall = 2000.0f;  // distance of every field player while the ball is not in play
constexpr float kFreierBall = 1000.0f;
constexpr int32_t kAnimationAbseitsPfiff = 88;  // "SCHIEDRICHTER PFEIFT"
constexpr int32_t kAnimationBrust = 71;         // "BRUSTANNAHME"
constexpr int32_t kAnimationFuss = 72;          // "FUSSANNAHME"
constexpr int32_t kAnimationBallBoden = 10;     // "BALL BODEN"
constexpr int32_t kFangtOben = 40;
constexpr int32_t kFangtImStehen = 44;
constexpr int32_t kFangtSeitlichOben = 45;
constexpr int32_t kFangtSeitlichFlach = 46;
constexpr int32_t kAbwehrSeitlichOben = 47;
constexpr int32_t kAbwehrSeitlichFlach = 48;
constexpr uint8_t kRolleBallSicher = 22;  // a holder in this set-piece role keeps the ball in every challenge
constexpr uint8_t kRolleOhneDenken = 27;  // taking the ball in this role, a player does not think at once

struct Feldliste {
  int32_t spieler[SPIELFELD_SPIELER];
  float abstand[SPIELFELD_SPIELER];
  int anzahl = 0;
};

struct Reichweite {
  float d;
  float hoehe;
  float weite;
  bool fang;
};

float abstand(const Spielfeld_Akteur& a, float x, float y) { return Mathe_Float_Abstand(a.x - x, a.y - y); }

void stimmung(Spielfeld& s, int seite, int32_t um) {
  s.publikum_stimmung[seite] = std::clamp(s.publikum_stimmung[seite] + um, 0, kStimmungMax);
}

// Flags the crowd of a shown match; the sounds follow with the stadium.
void publikum(Spielfeld& s, int seite, int32_t reaktion, int32_t um) {
  if (s.ansicht != 1) return;
  s.publikum_reaktion[seite] = reaktion;
  stimmung(s, seite, um);
  // The stands applaud what lifts them and whistle at what does not.
  if (s.sound) Stadion_Sound_Zufall(um > 0 ? 2 : 3, 0, 320, 2, -1);
}

// A goalkeeper's save: an event of his side with the second player given, a
// ball held and a shot faced.
void parade(Spielfeld& s, int32_t torwart, int32_t zweiter) {
  const uint32_t seite = 1u - (s.letzte_seite != 0 ? 1u : 0u);
  Spielfeld_Statistik_Ereignis(&s, SPIELFELD_EREIGNIS_PARADE | SPIELFELD_EREIGNIS_TOR | seite, torwart, zweiter);
  Spielfeld_Statistik_Zaehlen(&s, torwart, STATISTIK_GEHALTEN);
  Spielfeld_Statistik_Zaehlen(&s, torwart, STATISTIK_AUFS_TOR);
}

// A keeper's diving direction along y: toward smaller y when his target lay
// below him.
float tauchrichtung(Spielfeld_Akteur& a) { return aktuell(a).ziel_unten ? -1.0f : 1.0f; }

bool richtung_zum_ball(const Spielfeld_Akteur& a, const Spielfeld_Aktion& e, float bx, float by) {
  return e.ziel_links == (bx < a.x) && e.ziel_unten == (by < a.y);
}

// ---- Phase A: the players on the pitch, the nearest to the ball, the offside line ----

struct Lage {
  bool halter = false;
  float zweiter = kLaenge;  // second-smallest distance of a defender from his goal line
};

Lage positionen(Spielfeld& s, Feldliste& l, const Spielfeld_Akteur& ball) {
  Lage lage;
  s.naechster_abstand[0] = s.naechster_abstand[1] = kLaenge;
  s.ballkontakt = 0;
  s.vorderster_x = kLaenge / 2.0f;
  lage.halter = ist_spieler(s.ballhalter);
  const int halter_seite = lage.halter ? seite_von(s.ballhalter) : -1;
  const float ende = static_cast<float>(s.seiten_getauscht != 0);
  // The goal line of the side without the ball.
  const float linie = halter_seite == 0 ? kLaenge * (1.0f - ende) : kLaenge * ende;
  float kleinster = kLaenge;
  const float voraus_x = ball.x + ball.vx;
  const float voraus_y = ball.y + ball.vy;

  for (int32_t i = 0; i < SPIELFELD_SPIELER; ++i) {
    const Spielfeld_Akteur& a = s.akteur[i];
    const uint32_t status = s.spieler[i].status & 0xFF;
    // A player sent off is no longer in play, though he still stands there.
    if (!(status & SPIELER_AUF_DEM_FELD) || !a.aktiv || a.y < 0.0f ||
        (s.spieler[i].status & (SPIELER_GELBROT | SPIELER_ROT)))
      continue;
    float d = kLaenge;
    if (status == SPIELER_AUF_DEM_FELD) {
      d = abstand(a, ball.x, ball.y);
      const int seite = seite_von(i);
      if (lage.halter && seite != halter_seite) {
        const float e = std::fabs(linie - a.x);
        if (e < kleinster) {
          lage.zweiter = kleinster;
          kleinster = e;
        } else if (e < lage.zweiter) {
          lage.zweiter = e;
        }
      } else if (lage.halter) {
        const bool weiter = linie == 0.0f ? a.x < s.vorderster_x : a.x > s.vorderster_x;
        if (weiter) {
          s.vorderster_x = a.x;
          s.vorderster_y = a.y;
          s.vorderster = i;
        }
      }
      // The side's chaser keeps his place while he is nearest to the ball
      // itself; everybody else is measured where the ball will be in a second.
      if (i == s.jaeger[seite] && d < s.naechster_abstand[seite]) {
        s.naechster[seite] = i;
        s.naechster_abstand[seite] = d;
      } else {
        const float voraus = abstand(a, voraus_x, voraus_y);
        if (voraus < s.naechster_abstand[seite]) {
          s.naechster[seite] = i;
          s.naechster_abstand[seite] = voraus;
        }
      }
    }
    l.spieler[l.anzahl] = i;
    l.abstand[l.anzahl] = d;
    ++l.anzahl;
  }
  return lage;
}

// ---- Phase B: ball contact ----

// How high and how far player i reaches the ball now, by the frame of his
// action that meets the ball.
Reichweite reichweite(const Spielfeld& s, const Spielfeld_Akteur& a, const Spielfeld_Spieler& sp, float d,
                      const Spielfeld_Akteur& ball) {
  Reichweite r{d, kReichHoehe, kReichWeite, false};
  const Spielfeld_Aktion& e = a.aktion[static_cast<uint8_t>(a.aktion_index) % SPIELFELD_AKTIONEN];
  const Animations_Satz* satz = Animations_Satz_Holen(e.animation);
  if (!satz) return r;
  const int32_t wirkbild = Animations_Satz_Wirkbild(*satz);
  if (wirkbild > 0) {
    const int32_t t = std::abs(static_cast<int32_t>(e.bild) - wirkbild);
    if (t < 3) {
      r.hoehe = satz->Reichweite - 15.0f + static_cast<float>(sp.werte[kKopfball]) / 30.0f;
      const bool seitlich = e.animation == kFangtSeitlichOben || e.animation == kFangtSeitlichFlach;
      float p = -1.0f;
      if (richtung_zum_ball(a, e, ball.x, ball.y) || richtung_zum_ball(a, e, s.ball_voraus_x, s.ball_voraus_y))
        p = Spielfeld_Lotfusspunkt(ball.x, ball.y, s.ball_voraus_x, s.ball_voraus_y, a.x, a.y, nullptr, nullptr);
      r.weite = p == -1.0f && !seitlich ? kReichWeite : satz->Faktor + kReichWeite;
      if (p != -1.0f) {
        r.d = p;
        if (p < r.weite && !seitlich && satz->Faktor > kFangWeite) r.fang = true;
      }
    } else {
      r.hoehe = satz->Reichweite / static_cast<float>(t);
      r.weite = kReichKurz;
    }
    if (e.animation == kFangtOben || (e.animation == kFangtImStehen && t < 2)) {
      r.d = 0.0f;
      r.hoehe = ball.hoehe;
    }
  } else if (wirkbild < 0 && satz->Faktor > 150.0f) {
    r.hoehe = kReichKurz;
    r.weite = kReichKurz;
  }
  return r;
}

// The ball bounces off him, or the keeper's parry sends it away.
void abprall(Spielfeld& s, int32_t i, const Reichweite& r) {
  Spielfeld_Akteur& a = s.akteur[i];
  Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  Spielfeld_Aktion& be = aktuell(ball);
  const int seite = seite_von(i);
  if (r.fang) {
    publikum(s, seite, 3, 10);
    publikum(s, 1 - seite, 1, 5);
  }
  const int32_t r1 = Zufall(1, 4);
  bool x_gedreht = false;
  if (Zufall(0, 1) != 0 || r.d < 20.0f) {
    ball.vx = -ball.vx;
    x_gedreht = true;
  }
  ball.vx = ball.vx * static_cast<float>(r1) / (static_cast<float>(r1) + 3.0f);
  const int32_t r2 = Zufall(1, 4);
  if (!r.fang) {
    if (Zufall(0, 1) != 0) ball.vy = -ball.vy;
  } else {
    // A field player's diving header is no save.
    if (a.torwart) parade(s, i, s.letzter_schuetze);
    float fx = 0.0f;
    float fy = 0.0f;
    if (Spielfeld_Lotfusspunkt(ball.x, ball.y, s.ball_voraus_x, s.ball_voraus_y, a.x, a.y, &fx, &fy) != -1.0f) {
      ball.x = fx;
      ball.y = fy;
    }
    if (Spielfeld_Punkt_Im_Feld(ball.x, ball.y)) s.Ballphase = 0;
    // A ball running against his dive is turned once more.
    if (ball.vy * tauchrichtung(a) < 0.0f) {
      if (!x_gedreht)
        ball.vx = -ball.vx;
      else
        ball.vy = -ball.vy;
    }
  }
  ball.vy = ball.vy * static_cast<float>(r2) / (static_cast<float>(r2) + 3.0f);
  ball.x += ball.vx * 28.0f / 1000.0f;
  ball.y += ball.vy * 28.0f / 1000.0f;
  be.ziel_x = ball.x + 2.0f * ball.vx;
  be.ziel_y = ball.y + 2.0f * ball.vy;
  s.ball_voraus_x = be.ziel_x;
  s.ball_voraus_y = be.ziel_y;
  const float anteil_x = 100.0f * static_cast<float>(r1) / (static_cast<float>(r1) + 3.0f);
  const float anteil_y = 100.0f * static_cast<float>(r2) / (static_cast<float>(r2) + 3.0f);
  be.tempo *= (anteil_x + anteil_y) / 2.0f * 0.5f / 100.0f;
  s.letzte_seite = static_cast<uint8_t>(seite);
  s.torwart_beruehrung = a.torwart;
  if (a.torwart && s.elfer_countdown > 1) --s.elfer_countdown;
}

// The player takes the ball at his feet and stops it.
void annehmen(Spielfeld& s, int32_t i, const Reichweite& r) {
  Spielfeld_Akteur& a = s.akteur[i];
  Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const int seite = seite_von(i);
  bool brust = false;
  if (a.torwart && s.letzte_seite != seite) {
    parade(s, i, s.vorlage);
    s.torwart_beruehrung = 1;
    const int32_t tauchen = aktuell(a).animation;
    if (tauchen == kFangtOben || tauchen == kFangtImStehen || tauchen == kFangtSeitlichOben ||
        tauchen == kFangtSeitlichFlach) {
      ball.x = a.x;
      ball.y = a.y + tauchrichtung(a) * r.weite / 2.0f;
    }
  } else {
    s.torwart_beruehrung = 0;
    if (aktuell(a).halten == 0) {
      const bool rollt = ball.vx != 0.0f || ball.vy != 0.0f;
      int32_t annahme = -1;
      if (ball.hoehe >= 150.0f && ball.hoehe <= 200.0f)
        annahme = kAnimationBrust;
      else if (rollt && ball.hoehe >= 50.0f && ball.hoehe < 150.0f)
        annahme = kAnimationFuss;
      if (const Animations_Satz* satz = Animations_Satz_Holen(annahme)) {
        Spielfeld_Aktion_Setzen(&s, i, a.x, a.y, 0.0f, 0, annahme, 0, satz->Ms_Pro_Bild, 0, -1, 1, 1, AKTION_AKTUELL,
                                0);
        brust = annahme == kAnimationBrust;
      }
    }
  }
  s.letzte_seite = static_cast<uint8_t>(seite);
  if (a.rolle != kRolleOhneDenken) a.denken = 1;
  a.warte_timer = 0.0f;
  if (a.rolle == 0 && ist_spieler(s.ballhalter)) {
    if (a.torwart && r.weite > kReichWeite) {
      ball.x = a.x;
      ball.y = a.y + tauchrichtung(a) * r.weite / 2.0f;
    } else {
      ball.x = a.x + (s.ball_voraus_x > a.x ? 20.0f : -20.0f);
      ball.y = a.y + (s.ball_voraus_y > a.y ? 20.0f : -20.0f);
    }
    if (ball.vy < 0.0f) ball.y += 2.0f;
  }
  if (s.Ballphase != 0) return;
  Spielfeld_Aktion& be = aktuell(ball);
  ball.vx = 0.0f;
  ball.vy = 0.0f;
  if (!brust && be.vz0 > kSenkStufe) {
    // A rising ball is brought down to where it flies now.
    const float t = (ball.flug_uhr - ball.flug_start + 5.0f) / 1000.0f;
    for (int n = 0; n < kSenkStufenHoechstens; ++n) {
      be.vz0 -= kSenkStufe;
      if (be.vz0 < 0.0f || be.vz0 * t - kSchwerkraft * t * t > ball.hoehe) break;
    }
  }
  be.ziel_x = ball.x;
  be.ziel_y = ball.y;
  be.tempo = 0.0f;
  be.ziel_hoehe = 0.0f;
}

// Near his own goal a beaten player may still poke the ball away.
void wegspitzeln(Spielfeld& s, int32_t i) {
  Spielfeld_Akteur& a = s.akteur[i];
  Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const int seite = seite_von(i);
  const float eigene_linie = static_cast<float>(s.tor_x[1 - seite]);
  const float naehe = static_cast<float>(s.manager_wert[seite]) * 10.0f +
                      static_cast<float>(s.spieler[i].werte[kAggressiv]) + 2000.0f;
  if (!(std::fabs(ball.x - eigene_linie) < naehe) || s.ballhalter == i) return;
  const int32_t oben = std::max(1, Mathe_Runden(2.0f * s.tempo_faktor));
  if (!(Zufall(1, oben) > 2 && ball.hoehe < 100.0f)) return;
  float x = ball.x;
  if (Zufall(0, 2) == 0) x += static_cast<float>(Zufall(0, 200)) + a.vx - 100.0f;
  const int32_t tempo = Zufall(1200, 1800) + static_cast<int32_t>(aktuell(a).tempo);
  Spielfeld_Aktion_Setzen(&s, AKTEUR_BALL, x, ball.y, 0.0f, tempo, kAnimationBallBoden, 0, -1.0f, 0, -1, 1, -1,
                          AKTION_AKTUELL, 0);
  ball.brems_boden_x *= 20.0f;
  ball.brems_boden_y *= 20.0f;
  if (Zufall(0, 3) != 0) s.letzte_seite ^= 1;
  if (ist_spieler(s.ballhalter)) s.akteur[s.ballhalter].beruehr_timer = 150.0f;
  a.beruehr_timer = 150.0f;
  a.denken = 0;
}

// How long a player stays off the ball after a challenge, in ms.
int32_t sperrzeit(int32_t wert) { return ((500 - (wert >> 1)) >> 1) + 250; }

// Both players of a duel count it; the winner also counts it as won.
void zweikampf_zaehlen(Spielfeld& s, int32_t sieger, int32_t verlierer) {
  if (!ist_spieler(sieger) || !ist_spieler(verlierer)) return;
  Spielfeld_Statistik_Zaehlen(&s, sieger, STATISTIK_ZWEIKAMPF);
  Spielfeld_Statistik_Zaehlen(&s, verlierer, STATISTIK_ZWEIKAMPF);
  Spielfeld_Statistik_Zaehlen(&s, verlierer, STATISTIK_ZWEIKAMPF_VERLOREN);
  const int32_t sieger_nr = s.spieler[sieger].nummer;
  const int32_t verlierer_nr = s.spieler[verlierer].nummer;
  if (sieger_nr >= 0) {
    Spieler_Wert(SP_ZAEHLER_A, sieger_nr, 0, WERT_ERHOEHEN);
    Spieler_Wert(SP_ZAEHLER_B, sieger_nr, 0, WERT_ERHOEHEN);
  }
  if (verlierer_nr >= 0) Spieler_Wert(SP_ZAEHLER_A, verlierer_nr, 0, WERT_ERHOEHEN);
}

// Player i goes for the ball: offside may be called; against a holder the
// duel decides. True when he took a free ball.
bool uebernahme(Spielfeld& s, int32_t i, const Reichweite& r) {
  Spielfeld_Akteur& a = s.akteur[i];
  const Spielfeld_Spieler& sp = s.spieler[i];
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const int seite = seite_von(i);
  const int32_t halter_vorher = s.ballhalter;
  const int abwehr = ist_spieler(halter_vorher) ? 1 - seite_von(halter_vorher) : -1;

  const int32_t pfiff = Zufall(0, std::max(0, 6 - static_cast<int32_t>(s.schiri_aufmerksamkeit)));
  if (pfiff < 3 && s.abseits == 1 && seite != abwehr) {
    const Spielfeld_Akteur& schiri = s.akteur[AKTEUR_SCHIEDSRICHTER];
    const Animations_Satz* satz = Animations_Satz_Holen(kAnimationAbseitsPfiff);
    Spielfeld_Aktion_Setzen(&s, AKTEUR_SCHIEDSRICHTER, schiri.x, schiri.y, 0.0f, 0, kAnimationAbseitsPfiff, 0,
                            satz->Ms_Pro_Bild, 0, -1, 1, 1, AKTION_AKTUELL, 0);
    s.abseits = 2;
  }

  s.naechster[0] = s.naechster[1] = -1;
  bool halter_nah = false;
  if (ist_spieler(halter_vorher)) {
    const float e = abstand(s.akteur[halter_vorher], ball.x, ball.y);
    halter_nah = e < kBallNah;
    const bool festgehalten = s.Zustand == ZUSTAND_FREISTOSS || s.Zustand == ZUSTAND_ANSTOSS ||
                              s.Zustand == ZUSTAND_ECKE;
    if (e > kHalterWeg && r.d < e && !festgehalten) s.ballhalter = -1;
  }
  // A ball off the woodwork that stays on the pitch is in play again for
  // whoever reaches it, not only for the keeper: else it would lie there,
  // untakeable, with every player around it till the whistle.
  if (a.torwart || (s.Ballphase == BALLPHASE_ABPRALLER && Spielfeld_Punkt_Im_Feld(ball.x, ball.y))) s.Ballphase = 0;

  const int32_t h = s.ballhalter;
  int32_t chance = 0;
  if (ist_spieler(h)) {
    const int k = ball.hoehe > kKopfballHoehe ? kKopfball : kDribbling;
    int32_t p = s.spieler[h].werte[k];
    int32_t c = sp.werte[k];
    const int hs = seite_von(h);
    if (Zufall(0, 100) > s.taktik_wert[hs][6]) p += p / 4;
    if (s.taktik_wahl[hs][7] >= 2 - Zufall(0, 1) && Zufall(0, 100) < s.taktik_wert[hs][7]) p += p / 4;
    if (Zufall(0, 100) > s.taktik_wert[seite][6]) c += c / 4;
    if (s.taktik_wahl[seite][7] <= Zufall(0, 1) && Zufall(0, 100) < s.taktik_wert[seite][7]) c += c / 4;
    // However the values stand, each side keeps a chance of at least one in ten.
    chance = std::clamp(c + 600 - p, 100, 900);
    publikum(s, hs, 2, 10);
  }

  bool frei = false;
  const bool gewinnt = !ist_spieler(h) ||
                       (Zufall(0, 999) < chance && Zufall(0, 4) == 0 && s.akteur[h].rolle != kRolleBallSicher);
  if (gewinnt) {
    if (ist_spieler(h)) {
      const Spielfeld_Spieler& hp = s.spieler[h];
      s.akteur[h].beruehr_timer = static_cast<float>(sperrzeit(hp.werte[kZweikampf] - hp.werte[kAggressiv]));
      s.akteur[h].denken = 1;
    } else {
      frei = true;
    }
    if (Spielfeld_Ballbesitz_Wechsel(&s, i)) annehmen(s, i, r);
  } else {
    a.beruehr_timer = static_cast<float>(sperrzeit(sp.werte[kAggressiv] + sp.werte[kZweikampf]));
    a.denken = 1;
    wegspitzeln(s, i);
  }

  // The duel: whoever holds the ball now won it against the holder before.
  if (ist_spieler(halter_vorher) && (ist_spieler(s.ballhalter) || halter_nah) &&
      s.letzte_seite != seite_von(halter_vorher)) {
    if (s.ballhalter != halter_vorher)
      zweikampf_zaehlen(s, s.ballhalter, halter_vorher);
    else
      zweikampf_zaehlen(s, halter_vorher, i);
  }
  return frei;
}

// A ball just over a goal line when it is touched is put back on the line.
void zurueck_auf_die_linie(Spielfeld& s, Spielfeld_Akteur& ball) {
  if (ball.x > kLaenge && ball.x <= kLaenge + kUeberDerLinie && s.ball_voraus_x <= kLaenge) {
    ball.x = kLaenge;
    s.Ballphase = 0;
  } else if (ball.x < 0.0f && ball.x >= -kUeberDerLinie && s.ball_voraus_x >= 0.0f) {
    ball.x = 0.0f;
    s.Ballphase = 0;
  }
}

// Phase B for player i at distance d: true when he took a free ball.
bool kontakt(Spielfeld& s, int32_t i, float d) {
  Spielfeld_Akteur& a = s.akteur[i];
  const Spielfeld_Spieler& sp = s.spieler[i];
  Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const int seite = seite_von(i);

  // Each player's reach is worked out for himself, whatever the match-wide
  // reach flag says, so that no player borrows another's.
  Reichweite r = reichweite(s, a, sp, d, ball);
  if (!ball.aktiv && !a.torwart) r.d = kStillerBall;

  if (r.d >= r.weite && r.d < kAnspruchWeit && !s.anspruch[i] && a.rolle == 0 && a.reaktion == 0.0f &&
      s.denkpause == 0) {
    a.denken = 1;
    s.anspruch[i] = 1;
  }
  if (r.d < kBallNah) {
    if (s.ballhalter == i) s.ballkontakt = 1;
    const bool zwischen_x = a.x >= std::min(ball.x, s.ball_voraus_x) && a.x <= std::max(ball.x, s.ball_voraus_x);
    const bool zwischen_y = a.y >= std::min(ball.y, s.ball_voraus_y) && a.y <= std::max(ball.y, s.ball_voraus_y);
    if (r.d >= r.weite && ball.hoehe - 5.0f < r.hoehe && (zwischen_x || zwischen_y)) {
      const float p = Spielfeld_Lotfusspunkt(ball.x, ball.y, s.ball_voraus_x, s.ball_voraus_y, a.x, a.y, nullptr,
                                             nullptr);
      if (p != -1.0f) r.d = p;
    }
  }

  const bool darf = s.Zustand == ZUSTAND_SPIEL || (a.rolle != 0 && seite != s.letzte_seite);
  if (!darf || !(ball.hoehe - 5.0f < r.hoehe) || !(r.d < r.weite)) return false;

  zurueck_auf_die_linie(s, ball);
  const bool empfaenger = s.passempfaenger == i;
  const bool halter = s.ballhalter == i;
  const float kontrolle = empfaenger ? kKontrolle
                                     : static_cast<float>(sp.werte[kSpritzigkeit] + sp.werte[kDribbling] +
                                                          sp.werte[kTorschuss]) /
                                               10.0f +
                                           kKontrolle;
  const float ball_tempo = std::fabs(ball.vx) + std::fabs(ball.vy);
  const bool zu_schnell = aktuell(ball).tempo > kontrolle ||
                          (ball.hoehe > kHoherBallAnnahme && s.letzte_seite != seite && !empfaenger);
  if (r.fang || (zu_schnell && !a.torwart && !halter && a.beruehr_timer == 0.0f && ball_tempo > kPrallTempo)) {
    abprall(s, i, r);
    return false;
  }
  if (halter) {
    const float eigenes_tempo = std::fabs(a.vx) + std::fabs(a.vy);
    if (r.d < kAmFuss && ball_tempo < eigenes_tempo && a.rolle == 0) a.denken = 1;
    return false;
  }
  const int abwehr = ist_spieler(s.ballhalter) ? 1 - seite_von(s.ballhalter) : -1;
  if (a.beruehr_timer != 0.0f || !(s.abseits == 0 || seite != abwehr || a.torwart)) return false;
  return uebernahme(s, i, r);
}

}  // namespace

void Spielfeld_Situation_Auswerten(Spielfeld* s) {
  if (!s || !Spielfeld_Modul_Bereit()) return;
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  const int32_t vorher[2] = {s->naechster[0], s->naechster[1]};
  Feldliste liste;
  const Lage lage = positionen(*s, liste, ball);

  bool frei = false;
  const bool rueckwaerts = s->reihenfolge != 0;
  s->reihenfolge ^= 1;
  for (int k = 0; k < liste.anzahl; ++k) {
    const int n = rueckwaerts ? liste.anzahl - 1 - k : k;
    if (kontakt(*s, liste.spieler[n], liste.abstand[n])) frei = true;
  }

  s->abseitslinie = lage.halter ? std::min(lage.zweiter, kLaenge / 2.0f) : 0.0f;
  // The nearest player of the side without the ball looks again when another one became nearest.
  const int seite = ist_spieler(s->ballhalter) && seite_von(s->ballhalter) == 0 ? 1 : 0;
  const int32_t n = s->naechster[seite];
  if (n != vorher[seite] && ist_spieler(n) && s->akteur[n].rolle == 0 && s->denkpause == 0) s->akteur[n].denken = 1;
  if (frei) {
    for (int k = 0; k < liste.anzahl; ++k) {
      Spielfeld_Akteur& a = s->akteur[liste.spieler[k]];
      if (a.rolle == 0 && std::fabs(a.x - ball.x) < kFreierBall && std::fabs(a.y - ball.y) < kFreierBall) a.denken = 1;
    }
  }
  // The same list of players on the pitch: every 4th call the crowd mood and
  // the players whose room holds the ball, every 3rd call tackles, falls,
  // fouls and injury stops.
  Spielfeld_Publikum_Pruefen(s, liste.spieler, liste.anzahl);
  Spielfeld_Zweikaempfe_Pruefen(s, liste.spieler, liste.anzahl);
  // A set piece hands the ball to its taker without a change of holder here:
  // he too is the man the view's commands go to.
  if (ist_spieler(s->ballhalter)) s->gesteuerter_spieler = static_cast<int8_t>(s->ballhalter);
}

void Spielfeld_Kurz_Zaehler_Loeschen(Spielfeld* s) {
  if (!s) return;
  s->kurz_zaehler[0] = 0;
  s->kurz_zaehler[1] = 0;
  s->denkpause = 0;
}

bool Spielfeld_Ballbesitz_Wechsel(Spielfeld* s, int32_t p) {
  if (!s || !Spielfeld_Modul_Bereit() || p < -1 || p >= SPIELFELD_SPIELER) return false;
  Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  if (p != -1) {
    s->pass_marke = 0;
    s->hoher_ball = ball.hoehe >= kHoherPass;
    if (s->kurz_zaehler[0] == 1 || s->kurz_zaehler[0] == 2) --s->kurz_zaehler[0];
    if (s->kurz_zaehler[1] != 0) --s->kurz_zaehler[1];
    if (s->denkpause != 0) --s->denkpause;
    // A keeper still diving for a ball somebody else took only parries.
    for (int32_t k = 0; k < SPIELFELD_SPIELER; ++k) {
      if (k == p || !s->akteur[k].torwart) continue;
      Spielfeld_Aktion& e = aktuell(s->akteur[k]);
      if (e.animation == kFangtSeitlichOben) e.animation = kAbwehrSeitlichOben;
      if (e.animation == kFangtSeitlichFlach) e.animation = kAbwehrSeitlichFlach;
    }
  }

  const auto ins_aus = [s] {
    if (s->Ballphase != 4) return;
    s->Ballphase = 5;
    s->wechsel_stufe[0] = s->wechsel_stufe[1] = 0;
  };
  if (p == s->ballhalter || s->Ballphase != 0) {
    Spielfeld_Aktion& be = aktuell(ball);
    be.bild_zeit = 0.0f;
    if (be.tempo == 0.0f) {
      be.tempo = 20.0f;
      ball.vx = 20.0f;
      ball.vy = 20.0f;
    }
    ins_aus();
    s->pass_sound = 0;
    return false;
  }

  s->akteur[AKTEUR_SCHIEDSRICHTER].denken = 1;
  s->passempfaenger = -1;
  const int32_t alt = s->ballhalter;
  if (ist_spieler(alt)) {
    Spielfeld_Akteur& a = s->akteur[alt];
    if (s->Zustand == ZUSTAND_SPIEL && s->standard_offen <= 0) {
      a.rolle = 0;
      s->spieler[alt].status &= SPIELER_HALBZEIT_MASKE;
    }
    if (a.rolle == 1 || a.rolle == 2) a.rolle = 0;
    a.denken = 1;
  }
  const int32_t q = ist_spieler(alt) ? alt : s->letzter_ballhalter;
  if (p != -1 && ist_spieler(q)) {
    s->steuerung = 0;
    s->verhalten_byte = 0;
    if (seite_von(p) == seite_von(q)) {
      if (s->pass_offen) {
        s->pass_offen = 0;
        if (s->pass_sound) publikum(*s, seite_von(p), 3, 2);
      }
      s->vorlage = q;
    } else {
      s->vorderster_x = kLaenge / 2.0f;
      if (s->pass_offen) {
        if (ist_spieler(s->passgeber)) Spielfeld_Statistik_Zaehlen(s, s->passgeber, STATISTIK_FEHLPASS);
        if (s->ansicht == 1 && ist_spieler(s->passgeber)) stimmung(*s, seite_von(s->passgeber), -6);
        s->pass_offen = 0;
      }
      s->vorlage = -1;
    }
  }

  if (p == -1) {
    s->balljaeger = -1;
    if (s->Zustand == ZUSTAND_SPIEL) Spielfeld_Balljaeger_Waehlen(s);
    ins_aus();
  } else {
    Spielfeld_Statistik_Zaehlen(s, p, STATISTIK_BALL_ERHALTEN);
    // The view's steering commands act on the ball holder's decision (the
    // steering byte is cleared above for him): he is the controlled player.
    if (ist_spieler(p)) s->gesteuerter_spieler = static_cast<int8_t>(p);
    if (s->elfer_countdown != 0 && --s->elfer_countdown == 0) s->elfer_stand = 2;
    for (int32_t k = 0; k < SPIELFELD_SPIELER; ++k) {
      Spielfeld_Akteur& a = s->akteur[k];
      if (!(s->spieler[k].status & SPIELER_AUF_DEM_FELD) || a.rolle != 0) continue;
      if (a.torwart || a.ball_anspruch) {
        a.denken = 1;
        a.ball_anspruch = 0;
      }
    }
    s->halter_tor_x = s->tor_x[seite_von(p)];
    s->letzter_ballhalter = static_cast<int8_t>(p);
  }
  s->ballhalter = static_cast<int8_t>(p);
  s->pass_sound = 0;
  return true;
}
