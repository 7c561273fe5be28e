#include "match/spielfeld_linien.h"

#include <algorithm>
#include <cmath>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_geometrie.h"
#include "match/spielfeld_noten.h"
#include "match/spielfeld_positionen.h"
#include "match/spielfeld_situation.h"
#include "match/spielfeld_konstanten.h"
#include "match/spielfeld_masse.h"
#include "match/stadion_sound.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

Spielfeld_Modul_Daten& M = Spielfeld_Modul;

constexpr float kNahLinie = 10.0f;       // within this of a goal line the frame is looked at
constexpr float kHinter = 10.0f;         // this far behind a line the ball is out
constexpr float kRahmenAbstand = 20.0f;  // in open play the ball must pass this clear of the frame...
constexpr float kHolz = 8.0f;            // ...and of the woodwork's own width
constexpr float kDraussen = 10.0f;
constexpr float kHolzDraussen = 4.0f;
constexpr float kHolzTreffer = 14.0f;  // a crossing this near a post or the bar hits it
constexpr float kAbprall = 0.7f;
constexpr float kBremsWenig = 100.0f;
constexpr float kBremsFaktor = 15.0f;
constexpr int32_t kReflexeSchnell = 750;
// Random signs are drawn until the ball does not fly straight on; this many
// draws settle it whatever the generator gives.
constexpr int kVorzeichenVersuche = 64;
constexpr float kKnapp = 400.0f;  // a shot this near the post on the ground is a near miss
constexpr float kUnterLatte = 25.0f;
constexpr float kNetzHoch = 100.0f;
constexpr float kNetzBremse = 1.2f;
constexpr float kNetzBewegen = 400.0f;
constexpr float kNetzKlang = 600.0f;
constexpr float kLangsam = 50.0f;
constexpr float kNetzDach = 16.0f;
constexpr float kBallAusX = 800.0f;
constexpr float kEckpunkt = 8.0f;
constexpr float kWeitAus = 250.0f;
constexpr int32_t kEckStoss = 12;  // the first short counter after a corner is given
constexpr float kDenkNaehe = 500.0f;
constexpr uint8_t kNeustartCountdown = 30;

int getauscht(const Spielfeld& s) { return s.seiten_getauscht != 0 ? 1 : 0; }

float laenge() { return static_cast<float>(M.masse.laenge); }
float breite() { return static_cast<float>(M.masse.breite); }

void stimmung(Spielfeld& s, int seite, int32_t um) {
  s.publikum_stimmung[seite] = std::clamp(s.publikum_stimmung[seite] + um, 0, kStimmungMax);
}

bool hinter_der_linie(const Spielfeld& s, float x) {
  return s.reichweite != 0 && (x < -kHinter || x >= laenge() + kHinter);
}

// The pass under way ended out of play: it counts as failed for the passer.
bool pass_verloren(Spielfeld& s) {
  if (!s.pass_offen) return false;
  if (ist_spieler(s.passgeber)) Spielfeld_Statistik_Zaehlen(&s, s.passgeber, STATISTIK_FEHLPASS);
  s.pass_offen = 0;
  return true;
}

void bremsen(Spielfeld_Akteur& b) {
  b.vx /= kNetzBremse;
  b.vy /= kNetzBremse;
}

// A half-time whistle that waited for the ball to go dead sends the players off now.
void halbzeit_faellig(Spielfeld& s) {
  if (s.halbzeit_flag != 1 || s.denkpause != 0 || s.Zustand == ZUSTAND_ELFMETER) return;
  s.halbzeit_flag = 2;
  Spielfeld_Kurz_Zaehler_Loeschen(&s);
  s.foul = 0;
  s.elfer_countdown = 0;
  s.elfer_stand = 0;
  Spielfeld_Zustand_Neutral(&s);
}

// ---- the goal line ----

void neben_das_tor(Spielfeld& s, int ende, float yc, float hoehe) {
  const Spielfeld_Masse& m = M.masse;
  s.ballhalter = -1;
  if (s.Ballphase == BALLPHASE_IM_SPIEL) pass_verloren(s);
  s.Ballphase = BALLPHASE_NEBEN_DEM_TOR;
  Spielfeld_Kurz_Zaehler_Loeschen(&s);
  const int verteidiger = ende ^ getauscht(s);
  if (s.letzte_seite == verteidiger) {
    s.standard_flag[2] = 1;
    s.standard_seite = static_cast<int8_t>(s.letzte_seite ^ 1);
    s.kurz_zaehler[0] = kEckStoss;
  }
  const int angreifer = 1 - verteidiger;
  // A shot in the air or far wide stirs both crowds more than one along the
  // ground just past a post.
  const bool weit = yc > static_cast<float>(m.pfosten_oben[ende]) + kKnapp ||
                    yc < static_cast<float>(m.pfosten_unten[ende]) - kKnapp || hoehe > 0.0f;
  if (weit && s.sound) Stadion_Sound_Ereignis(2, 3);
  s.publikum_reaktion[angreifer] = weit ? 3 : 5;
  stimmung(s, angreifer, weit ? 12 : 3);
  stimmung(s, verteidiger, weit ? -15 : -5);
}

void an_den_pfosten(Spielfeld& s, Spielfeld_Akteur& b, Spielfeld_Aktion& e, int ende, float yc, float zc) {
  const Spielfeld_Masse& m = M.masse;
  const float unten_y = static_cast<float>(m.pfosten_unten[ende]);
  const float oben_y = static_cast<float>(m.pfosten_oben[ende]);
  const float latte = static_cast<float>(m.latte[ende]);
  const bool latte_getroffen = std::fabs(zc - latte) <= kHolzTreffer;
  const bool unten = std::fabs(yc - unten_y) <= kHolzTreffer;
  const bool oben = std::fabs(yc - oben_y) <= kHolzTreffer;
  const bool pfosten = unten || oben;
  // Off a post the ball never goes straight on into the goal; off the bar it may.
  int sx = -1;
  int sy = 1;
  for (int n = 0; n < kVorzeichenVersuche; ++n) {
    sx = Zufall(0, 1) != 0 ? 1 : -1;
    sy = pfosten ? (Zufall(0, 1) != 0 ? 1 : -1) : 1;
    if (sx + sy != 2 || latte_getroffen) break;
    sx = -1;
  }
  b.x = ende == 1 ? laenge() - kHolzTreffer : kHolzTreffer;
  if (unten) b.y = unten_y;
  if (oben) b.y = oben_y;
  b.vx = static_cast<float>(sx) * kAbprall * b.vx;
  b.vy = static_cast<float>(sy) * kAbprall * b.vy;
  if (std::fabs(b.brems_boden_x) + std::fabs(b.brems_boden_y) < kBremsWenig) {
    b.brems_boden_x *= kBremsFaktor;
    b.brems_boden_y *= kBremsFaktor;
  }
  s.ballhalter = -1;
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    if (!(s.spieler[i].status & SPIELER_AUF_DEM_FELD)) continue;
    Spielfeld_Akteur& a = s.akteur[i];
    a.ball_anspruch = 0;
    if (s.spieler[i].werte[kReflexe] > kReflexeSchnell && Zufall(0, 1) != 0) a.denken = 1;
  }
  if (latte_getroffen) {
    b.hoehe = latte;
    const float t = (b.flug_uhr - b.flug_start + 5.0f) / 1000.0f;
    const auto kurve = [&] { return e.vz0 * t - kSchwerkraft * t * t; };
    const bool faellt = b.hoehe >= kurve();
    if (Zufall(0, 1) == 1 && faellt) {
      M.ball = &b;
      M.ball_aktion = &e;
      Spielfeld_Ball_Hoehe_Anpassen();
    } else if (Zufall(0, 1) == 1 && !faellt) {
      e.vz0 -= kSenkStufe;
      for (int n = 0; n < kSenkStufenHoechstens && e.vz0 >= 0.0f && kurve() <= b.hoehe; ++n) e.vz0 -= kSenkStufe;
    }
  }
  e.ziel_x = b.x + 2.0f * b.vx;
  e.ziel_y = b.y + 2.0f * b.vy;
  if (s.elfer_countdown > 1) --s.elfer_countdown;
  s.Ballphase = BALLPHASE_ABPRALLER;
}

void ins_tor(Spielfeld& s, int ende) {
  s.ballhalter = -1;
  s.Ballphase = BALLPHASE_IM_NETZ;
  // The referee whistles the goal; the restart waits for his whistle.
  const Spielfeld_Akteur& schiri = s.akteur[AKTEUR_SCHIEDSRICHTER];
  Spielfeld_Aktion_Setzen(&s, AKTEUR_SCHIEDSRICHTER, schiri.x, schiri.y, 0.0f, 0, ANIMATION_SCHIRI_PFEIFT, 0, -1.0f, 0,
                          -1, 1, 1, AKTION_AKTUELL, 0);
  const int verteidiger = ende ^ getauscht(s);
  Spielfeld_Torjubel(&s, 1 - verteidiger);
  // A goal into the net of the side that was fouled ends the advantage: the
  // free kick comes. A goal of the fouled side stands.
  if (s.foul != 0) s.foul = verteidiger == (s.foul_seite == 1 ? 1 : 0) ? 1 : 0;
}

void torlinie(Spielfeld& s, Spielfeld_Akteur& b, Spielfeld_Aktion& e, float x0, float y0, float z0) {
  const int32_t phase = s.Ballphase;
  if (phase != BALLPHASE_IM_SPIEL && phase != BALLPHASE_ABPRALLER) return;
  if (!(b.x <= kNahLinie || b.x > laenge() - kNahLinie)) return;
  // Only a ball that comes from the pitch crosses the line; one that moves
  // about behind it crossed it before.
  if (x0 < -kHinter || x0 >= laenge() + kHinter) return;
  const int ende = b.x >= 1000.0f ? 1 : 0;
  const Spielfeld_Masse& m = M.masse;
  const float linie = laenge() * static_cast<float>(ende);
  const float yc = Spielfeld_Linie_Schnitt(x0, y0, b.x, b.y, linie);
  const float zc = Spielfeld_Linie_Schnitt(x0, z0, b.x, b.hoehe, linie);
  const float a = phase == BALLPHASE_IM_SPIEL ? kRahmenAbstand : 0.0f;
  const float h = phase == BALLPHASE_IM_SPIEL ? kHolz : 0.0f;
  const float unten = static_cast<float>(m.pfosten_unten[ende]);
  const float oben = static_cast<float>(m.pfosten_oben[ende]);
  const float latte = static_cast<float>(m.latte[ende]);
  const bool hinter = hinter_der_linie(s, b.x);

  const bool sicher_drin = !(yc - a / 2 < unten + h / 2 || oben - h / 2 < yc + a / 2 || latte - h / 2 < zc + a / 2);
  if (sicher_drin) {
    if (hinter) ins_tor(s, ende);
    return;
  }
  const bool sicher_draussen = phase == BALLPHASE_ABPRALLER || yc + kDraussen < unten - kHolzDraussen ||
                               oben + kHolzDraussen < yc - kDraussen || latte + kHolzDraussen < zc - kDraussen;
  if (!sicher_draussen)
    an_den_pfosten(s, b, e, ende, yc, zc);
  else if (hinter)
    neben_das_tor(s, ende, yc, b.hoehe);
}

// ---- net, outside of the net, dead ball ----

void im_netz(Spielfeld& s, Spielfeld_Akteur& b, Spielfeld_Aktion& e, int ende) {
  const Spielfeld_Masse& m = M.masse;
  const float latte = static_cast<float>(m.latte[ende]);
  const float unten = static_cast<float>(m.pfosten_unten[ende]);
  const float oben = static_cast<float>(m.pfosten_oben[ende]);
  if (b.hoehe > latte - kUnterLatte) {
    b.hoehe = latte - kUnterLatte;
    e.vz0 -= kNetzHoch;
  }
  float tempo = Mathe_Float_Abstand(b.vx, b.vy);
  if (b.y < unten || b.y > oben) {
    b.y = std::clamp(b.y, unten, oben);
    bremsen(b);
    if (tempo > kNetzBewegen) Spielfeld_Netz_Bewegen(&s, ende);
    tempo = Mathe_Float_Abstand(b.vx, b.vy);
  }
  const float tiefe = Spielfeld_Netz_Tiefe(b.hoehe, latte);
  if (b.x < -tiefe || b.x > laenge() + tiefe) {
    b.x = std::clamp(b.x, -tiefe, laenge() + tiefe);
    bremsen(b);
    if (tempo > kNetzKlang) {
      if (s.sound && s.animation_ballhalter < 0) Stadion_Sound_Play(7, static_cast<int32_t>(b.x), SPIELFELD_LAENGE / 2);
      Spielfeld_Netz_Bewegen(&s, ende);
    }
  }
  if (std::fabs(b.vx) < kLangsam) b.vx = 0.0f;
  if (std::fabs(b.vy) < kLangsam) b.vy = 0.0f;
}

void aussennetz(Spielfeld_Akteur& b, int ende, float y0, float z0) {
  const Spielfeld_Masse& m = M.masse;
  const float latte = static_cast<float>(m.latte[ende]);
  const float unten = static_cast<float>(m.pfosten_unten[ende]);
  const float oben = static_cast<float>(m.pfosten_oben[ende]);
  const float linie = laenge() * static_cast<float>(ende);
  const float hinein = ende == 1 ? b.x - linie : linie - b.x;
  if (hinein < 0.0f || hinein > Spielfeld_Netz_Tiefe(b.hoehe, latte)) return;
  if (b.hoehe <= latte) {
    if (y0 < unten && b.y >= unten) {
      b.y = unten - 1.0f;
      bremsen(b);
    } else if (y0 > oben && b.y <= oben) {
      b.y = oben + 1.0f;
      bremsen(b);
    }
  }
  if (z0 >= latte - kNetzDach && b.hoehe < latte - kNetzDach && b.y > unten && b.y < oben) {
    b.hoehe = latte - kNetzDach + 1.0f;
    bremsen(b);
  }
}

void ball_tot(Spielfeld& s, Spielfeld_Akteur& b, Spielfeld_Aktion& e) {
  const Spielfeld_Masse& m = M.masse;
  const int32_t phase = s.Ballphase;
  const bool abseits = s.abseits == 2;
  s.abseits = 0;
  b.vx = 0.0f;
  b.vy = 0.0f;
  const int ende = b.x >= laenge() / 2 ? 1 : 0;
  const bool unten = b.y <= breite() / 2;
  const bool tor = phase == BALLPHASE_IM_NETZ && !abseits;
  if (tor) {
    // During a shoot-out kick the goal is registered once its countdown has run.
    if (s.elfer_countdown < 2)
      Spielfeld_Tor_Zaehlen(&s, ende);
    else
      s.ball_ereignis = 1;
  }
  if (s.elfer_countdown >= 2) {
    --s.elfer_countdown;
    return;
  }
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    Spielfeld_Akteur& a = s.akteur[i];
    if (!(s.spieler[i].status & SPIELER_AUF_DEM_FELD)) continue;
    const Spielfeld_Aktion& ziel = aktuell(a);
    const bool nah_x = std::fabs(ziel.ziel_x - e.ziel_x) < kDenkNaehe;
    const bool nah_y = !a.ball_anspruch && std::fabs(ziel.ziel_y - e.ziel_y) < kDenkNaehe;
    if (nah_x || nah_y) a.denken = 1;
  }
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) s.akteur[i].ball_anspruch = 0;

  if (tor) {
    s.neustart = 1;
    s.ballhalter = -1;
    Spielfeld_Kurz_Zaehler_Loeschen(&s);
    if (s.elfer_stand == 0) {
      s.Zustand = ZUSTAND_TOR;
      s.neustart_countdown = kNeustartCountdown;
    } else {
      s.Zustand = ZUSTAND_ANSTOSS;
      for (int seite = 0; seite < 2; ++seite) Spielfeld_Team_An_Positionen(&s, seite, (getauscht(s) ^ seite) != 0);
    }
  } else if (!abseits && s.elfer_countdown == 0 && s.elfer_stand != 2) {
    // A ball out of play is no event of the match records: nothing is stored
    // or announced for it.
    const int verteidiger = ende ^ getauscht(s);
    if (s.letzte_seite == verteidiger) {
      ++s.ecken[1 - verteidiger];
      s.Zustand = ZUSTAND_ECKE;
      b.x = laenge() * static_cast<float>(ende);
      b.y = unten ? kEckpunkt : breite() - kEckpunkt;
    } else {
      s.Zustand = ZUSTAND_ABSTOSS;
      b.x = static_cast<float>(m.torraum_x[ende]);
      b.y = static_cast<float>(unten ? m.torraum_unten[ende] : m.torraum_oben[ende]);
    }
  }
  s.Ballphase = BALLPHASE_IM_SPIEL;
  s.ballhalter = -1;
  Spielfeld_Ball_Anhalten(&b);
  halbzeit_faellig(s);
}

void hinter_dem_tor(Spielfeld& s, Spielfeld_Akteur& b, Spielfeld_Aktion& e, float y0, float z0) {
  const int32_t phase = s.Ballphase;
  const bool hinter = hinter_der_linie(s, b.x);
  if (!hinter && phase != BALLPHASE_IM_NETZ && phase != BALLPHASE_NEBEN_DEM_TOR) return;
  const int ende = b.x >= 11.0f ? 1 : 0;
  const float tempo = Mathe_Float_Abstand(b.vx, b.vy);
  if (phase == BALLPHASE_IM_NETZ && (tempo != 0.0f || !hinter)) {
    im_netz(s, b, e, ende);
    // The ball that the net has just stopped is dead in this same step: a
    // ball at rest takes no further steps.
    if (!hinter || b.vx != 0.0f || b.vy != 0.0f) return;
  }
  if (phase == BALLPHASE_NEBEN_DEM_TOR && tempo > kLangsam && b.x > -kBallAusX && b.x < laenge() + kBallAusX &&
      b.y >= 0.0f && b.y <= breite()) {
    aussennetz(b, ende, y0, z0);
    return;
  }
  if (phase != BALLPHASE_ABPRALLER && s.Zustand == ZUSTAND_SPIEL) ball_tot(s, b, e);
}

// ---- the touch lines ----

void seitenlinie(Spielfeld& s, Spielfeld_Akteur& b, Spielfeld_Aktion& e, float x0, float y0) {
  const int32_t phase = s.Ballphase;
  const bool ueber = (phase == BALLPHASE_IM_SPIEL || phase == BALLPHASE_SEITENAUS) &&
                     (b.y < -kHinter || b.y > breite() + kHinter);
  if (!ueber && phase != BALLPHASE_ENTSCHIEDEN) return;
  s.abseits = 0;
  if (phase == BALLPHASE_IM_SPIEL) {
    const int32_t passgeber = s.passgeber;
    if (pass_verloren(s) && s.ansicht == 1) {
      const int halter_seite = ist_spieler(s.ballhalter) ? seite_von(s.ballhalter) : 0;
      s.publikum_reaktion[halter_seite] = 4;
      if (ist_spieler(passgeber)) stimmung(s, 1 - seite_von(passgeber), -5);
    }
  }
  if (phase != BALLPHASE_ENTSCHIEDEN) s.Ballphase = BALLPHASE_SEITENAUS;
  // The ball is played back in once it is well off the pitch or lies still.
  const bool weg = phase == BALLPHASE_ENTSCHIEDEN || b.x < 0.0f || b.x > laenge() || b.y < -kWeitAus ||
                   b.y > breite() + kWeitAus || std::fabs(b.vx) + std::fabs(b.vy) == 0.0f;
  if (!weg || s.Zustand != ZUSTAND_SPIEL) return;
  if (s.elfer_countdown >= 2) {
    --s.elfer_countdown;
    return;
  }
  // The throw-in is taken where the ball's path crossed the line, from the
  // nearer touch line: a ball put out by a decision may still lie on the
  // pitch, and telling the lines by the sign of y alone would send every such
  // ball over to the far one.
  const float linie = b.y >= breite() / 2 ? breite() : 0.0f;
  const float x = Spielfeld_Linie_Schnitt(y0, x0, b.y, b.x, linie);
  b.x = std::clamp(x, 0.0f, laenge());
  b.y = linie;
  b.hoehe = 0.0f;
  b.vx = 0.0f;
  b.vy = 0.0f;
  e.tempo = 0.0f;
  e.vz0 = 0.0f;
  s.Zustand = ZUSTAND_EINWURF;
  s.ballhalter = -1;
  s.Ballphase = BALLPHASE_IM_SPIEL;
  halbzeit_faellig(s);
}

}  // namespace

void Spielfeld_Ball_Anhalten(Spielfeld_Akteur* ball) {
  if (!ball) return;
  Spielfeld_Aktion& e = aktuell(*ball);
  ball->hoehe = 0.0f;
  ball->vx = 0.0f;
  ball->vy = 0.0f;
  e.tempo = 0.0f;
  e.vz0 = 0.0f;
  ball->flug_start = 0.0f;
  ball->flug_uhr = 0.0f;
}

float Spielfeld_Netz_Tiefe(float h, float latte) {
  if (latte <= 0.0f) return 105.0f;
  return 70.0f / latte * (latte - h) + 105.0f;
}

void Spielfeld_Linien_Pruefen(Spielfeld* s, Spielfeld_Akteur* ball, float x0, float y0, float z0) {
  if (!s || !ball || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Aktion& e = aktuell(*ball);
  torlinie(*s, *ball, e, x0, y0, z0);
  hinter_dem_tor(*s, *ball, e, y0, z0);
  seitenlinie(*s, *ball, e, x0, y0);
}
