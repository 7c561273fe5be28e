/*
 * Steers the actors around the game: referee, linesmen, substitutes, coaches, and players leaving
 * at the end of a half. Each steering function handles one actor per call: it works out a target
 * from the ball, the offside line or the bench, compares it with where the actor is and what he is
 * doing, and sets a new action only when one is needed. Nothing is remembered here between calls;
 * the progress of a walk is read back from the actor's position and his current action.
 * Substitutes and coaches have a second way in, which seats them at once for the set-up.
 */
#include "match/spielfeld_offizielle.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_linien.h"
#include "match/spielfeld_verhalten.h"
#include "match/spielfeld_verteiler.h"
#include "match/spielfeld_wechsel.h"
#include "match/spielfeld_konstanten.h"
#include "match/animations_satz.h"
#include "match/spielfeld_masse.h"
#include "match/spielfeld_standard_verhalten.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

// Action templates.
constexpr int32_t kErsatzSitzt = 97;
constexpr int32_t kTrainerSitzt = 99;
constexpr int32_t kTorwartSitzt = 113;
constexpr int32_t kAufwaermen[3] = {114, 115, 116};

// Modes of the actions queued here.
constexpr int kModusSitzen = AKTION_ANHAENGEN;
constexpr int kModusOffizieller = 0;
constexpr int kModusZurBank = AKTION_HALTEN;
constexpr int kModusAufwaermen = AKTION_ANHAENGEN | AKTION_NICHT_HALTEN;

constexpr int16_t kRuhe = 35;  // the frame counter of an actor who has settled

// The referee: a second ahead of the ball, 4 m short of it along the pitch
// and 10 m toward the middle across it, never inside a penalty area in x.
constexpr float kSchiriNah = 700.0f;
constexpr float kSchiriWeit = 2000.0f;
constexpr float kSchiriVersatzX = 400.0f;
constexpr float kSchiriVersatzY = 1000.0f;
constexpr float kSchiriDenken = 0.5f;

// The linesmen: on the lines just outside the pitch.
constexpr float kLinieNah = -20.0f;
constexpr float kLinieFern = kBreite + 20.0f;
constexpr float kOhneAbseitslinie = kMitteX - 1000.0f;
constexpr float kLinienrichterRuhe = 200.0f;
constexpr float kLinienrichterNah = 800.0f;
constexpr float kLinienrichterDenken = 0.1f;

// Both: full speed, half of it near the target, a walk right at it.
constexpr int32_t kOffiziellerTempo = 830;
constexpr float kAmZiel = 150.0f;
constexpr float kSchrittTempo = 111.11f;
constexpr float kSchiriStehen = 65.0f;
constexpr float kLinienrichterStehen = 80.0f;
constexpr float kKleinstesTempo = 10.0f;

constexpr int32_t kBankTempo = 430;
constexpr int32_t kBankGehen = 200;
constexpr int32_t kZurBankVorher = 20;  // the walk back ends beside the place
constexpr uint32_t kVerlaesstSpiel = 0x380;

// Walking off: through a gap behind the near touch line, then out of sight.
constexpr float kAbgangY = -500.0f;
constexpr float kWegY = -4000.0f;
constexpr int32_t kAbgangBlenden = 300;  // one in 301 fades out where he stands
constexpr float kAbgangDenken = 1.0f;

// Gives the time per picture of an animation template, or -1 when its set cannot be had, the same
// value the running actions here pass.
float dauer(int32_t vorlage) {
  const Animations_Satz* satz = Animations_Satz_Holen(vorlage);
  return satz ? satz->Ms_Pro_Bild : -1.0f;
}

// Full speed far off, half near, a few steps right at the target, still on it.
int32_t tempo_zum_ziel(float abstand, float manhattan, float nah, float stehen) {
  // The two distances may be measured to different points, and the later test wins: 830 far off,
  // 415 below `nah`, then 111 or 0 close to the target whatever `abstand` says.
  float tempo = static_cast<float>(kOffiziellerTempo);
  if (abstand < nah) tempo /= 2.0f;
  if (manhattan < kAmZiel) tempo = manhattan < stehen ? 0.0f : kSchrittTempo;
  return static_cast<int32_t>(tempo);
}

void laufen(Spielfeld& s, int32_t akteur, float x, float y, int32_t tempo) {
  Spielfeld_Aktion_Setzen(&s, akteur, std::trunc(x), std::trunc(y), 0.0f, tempo, kSprint, 0, -1.0f, 0, -1, 1, -1,
                          AKTION_AKTUELL, kModusOffizieller);
}

// The actor sits down on (x, y): put there at once with `versetzen`.
void hinsetzen(Spielfeld& s, int32_t akteur, int32_t vorlage, int32_t x, int32_t y, bool versetzen) {
  Spielfeld_Aktion_Setzen(&s, akteur, static_cast<float>(x), static_cast<float>(y), 0.0f, 0, vorlage, 0, -1.0f, 0, -1,
                          1, -1, AKTION_AKTUELL, kModusSitzen);
  if (versetzen) Spielfeld_Akteur_Setzen(&s, akteur, -1, -1, -1);
  // Written into the current action, so it has to come after the call that sets that action.
  aktuell(s.akteur[akteur]).ruhe = kRuhe;
}

// Goalkeepers sit with a template of their own, so both count. The coaches' template is not among
// them, as only substitutes are asked.
bool sitzt(Spielfeld_Akteur& a) {
  const int32_t animation = aktuell(a).animation;
  return animation == kErsatzSitzt || animation == kTorwartSitzt;
}

}  // namespace

void Spielfeld_Schiedsrichter_Steuern(Spielfeld* s, int32_t akteur) {
  if (!s || akteur != AKTEUR_SCHIEDSRICHTER || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Akteur& a = s->akteur[akteur];
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  a.denken = 0;
  const float bx = ball.x + ball.vx;
  const float by = ball.y + ball.vy;
  const float e = Mathe_Float_Abstand(bx - a.x, by - a.y);
  // Below walking pace he stands (as he always has, this also stops a
  // backward move).
  if (a.vx < kKleinstesTempo) a.vx = 0.0f;
  if (a.vy < kKleinstesTempo) a.vy = 0.0f;
  if (e <= kSchiriNah) {
    // Near enough: his whistle or gesture no longer holds up the restart.
    aktuell(a).halten = 0;
    a.reaktion = kSchiriDenken;
    return;
  }
  // The shift is always toward the halfway line, and may cross it: a ball 1000 beyond the middle
  // puts him 600 beyond it, a ball 100 beyond puts him 300 on the other side. The clamp then keeps
  // him out of the penalty areas.
  const float x = std::clamp(bx > kMitteX ? bx - kSchiriVersatzX : bx + kSchiriVersatzX, kStrafraumTiefe,
                             kLaenge - kStrafraumTiefe);
  const float y = by > kMitteY ? by - kSchiriVersatzY : by + kSchiriVersatzY;
  const float manhattan = std::fabs(x - a.x) + std::fabs(y - a.y);
  // On his spot he is still about 1077 from the ball's point (400 along, 1000 across), more than
  // kSchiriNah, so the return above does not catch him. It is the distance to the spot that brings
  // him to a stand.
  laufen(*s, akteur, x, y, tempo_zum_ziel(e, manhattan, kSchiriWeit, kSchiriStehen));
  a.reaktion = kSchiriDenken;
}

void Spielfeld_Linienrichter_Steuern(Spielfeld* s, int32_t akteur) {
  if (!s || !Spielfeld_Modul_Bereit()) return;
  const bool vorne = akteur == AKTEUR_LINIENRICHTER_1;
  if (!vorne && akteur != AKTEUR_LINIENRICHTER_2 && akteur != AKTEUR_LINIENRICHTER_3) return;
  Spielfeld_Akteur& a = s->akteur[akteur];
  a.denken = 0;
  // No line (the situation analysis leaves 0) keeps them 10 m from the halfway line.
  const float linie = s->abseitslinie > 0.0f ? s->abseitslinie : kOhneAbseitslinie;
  // The line is measured from the near linesman's end; the others use its mirror image. Each stays
  // in his own half: without a line they stand 1000 to either side of the middle, and a line past
  // the middle holds the near one at the halfway line.
  const float x = vorne ? std::clamp(linie, 0.0f, kMitteX) : std::clamp(kLaenge - linie, kMitteX, kLaenge);
  const float y = vorne ? kLinieNah : kLinieFern;
  const float dx = std::fabs(x - a.x);
  // Shifts of less than 200 are ignored, or he would set off again at every small move of the
  // line. Only x counts here.
  if (a.warte_timer != 0.0f || dx < kLinienrichterRuhe) {
    a.reaktion = kLinienrichterDenken;
    return;
  }
  const float manhattan = dx + std::fabs(y - a.y);
  // From here dx is at least 200: up to 800 he runs at 415, beyond that at 830.
  laufen(*s, akteur, x, y, tempo_zum_ziel(dx, manhattan, kLinienrichterNah, kLinienrichterStehen));
  a.reaktion = kLinienrichterDenken;
}

void Spielfeld_Aufwaermpunkt(int32_t seite, int32_t platz, int32_t* aus_x, int32_t* aus_y) {
  int32_t x = 0;
  int32_t y = 0;
  Spielfeld_Bankplatz_Punkt(seite, platz, &x, &y);
  if (seite != 0 && seite != 1) seite = 0;
  if (platz < 0 || platz >= SPIELFELD_BANKPLAETZE) platz = 0;
  // Side 0 goes toward smaller x, side 1 toward larger. Place 2 lies 500 + 400 = 900 from its
  // seat.
  if (aus_x) *aus_x = x + (2 * seite - 1) * (500 + 200 * platz);
  // Three staggered rows, 100, 160 and 220 in front of the seat; place 3 is back in the first row.
  if (aus_y) *aus_y = y + 100 + 60 * (platz % 3);
}

void Spielfeld_Ersatzspieler_Steuern(Spielfeld* s, int32_t akteur, bool aufstellen) {
  if (!s || akteur < 0 || akteur >= SPIELFELD_SPIELER || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Akteur& a = s->akteur[akteur];
  Spielfeld_Spieler& sp = s->spieler[akteur];
  const int32_t seite = seite_von(akteur);
  int32_t px = 0;
  int32_t py = 0;
  Spielfeld_Bankplatz_Punkt(seite, sp.bankplatz, &px, &py);
  const int32_t sitzen = a.torwart ? kTorwartSitzt : kErsatzSitzt;
  if (aufstellen) {
    hinsetzen(*s, akteur, sitzen, px, py, true);
    return;
  }
  a.denken = 0;
  int32_t ux = 0;
  int32_t uy = 0;
  Spielfeld_Aufwaermpunkt(seite, sp.bankplatz, &ux, &uy);
  const bool kommt = Spielfeld_Kommt_Rein(s, akteur);
  if (sitzt(a)) {
    // A seated player who is not called keeps his action untouched.
    if (!kommt) return;
    Spielfeld_Aktion_Setzen(s, akteur, static_cast<float>(ux), static_cast<float>(uy), 0.0f, kBankTempo, kSprint, 0,
                            -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, kModusSitzen);
    // The bench shows that a change is coming.
    uint8_t& zeichen = s->wechsel_stufe[seite];
    // Only an empty sign is set, so a stage already reached is not put back when another
    // substitute gets up.
    if (zeichen == 0) zeichen = s->wechsel_wunsch[seite] ? 2 : 1;
    return;
  }
  const Spielfeld_Aktion& e = aktuell(a);
  // Only a player who has left the pitch goes back to the bench; one whose
  // call lapsed stays where he warms up.
  if (!kommt && (sp.status & SPIELER_HAT_FELD_VERLASSEN)) {
    // True on either leg of the way back: the run to the point beside the seat, or the walk onto
    // it. The tempo test tells that walk from sitting, which has the same target at tempo 0.
    // Without this check the way back would be set anew on each call.
    const bool zur_bank = (e.ziel_x == static_cast<float>(px) && e.ziel_y == static_cast<float>(py + kZurBankVorher)) ||
                          (e.ziel_x == static_cast<float>(px) && e.ziel_y == static_cast<float>(py) && e.tempo != 0.0f);
    if (a.x == static_cast<float>(px) && a.y == static_cast<float>(py)) {
      // He is already on his seat, so he only changes to sitting and is not moved.
      hinsetzen(*s, akteur, sitzen, px, py, false);
    } else if (sp.status & kVerlaesstSpiel) {
      // Any one of these status bits sends him out past the near touch line instead of to the
      // bench.
      Spielfeld_Aktion_Setzen(s, akteur, kMitteX, -1000.0f, 0.0f, kBankTempo, kSprint, 0, -1.0f, 0, -1, 1, -1,
                              AKTION_AKTUELL, kModusZurBank);
    } else if (!zur_bank &&
               Spielfeld_Aktion_Setzen(s, akteur, static_cast<float>(px), static_cast<float>(py + kZurBankVorher), 0.0f,
                                       kBankTempo, kSprint, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, kModusZurBank)) {
      // The second leg, placed behind the run and only if the run was accepted: the last 20 units
      // onto the seat at walking pace.
      Spielfeld_Aktion_Setzen(s, akteur, static_cast<float>(px), static_cast<float>(py), 0.0f, kBankGehen, kGehen, 0,
                              dauer(kGehen), 0, -1, 1, -1, 1, kModusZurBank);
    }
    return;
  }
  // A field player on his spot warms up.
  const bool waermt_auf = std::find(std::begin(kAufwaermen), std::end(kAufwaermen), e.animation) !=
                              std::end(kAufwaermen) &&
                          e.bild_zeit != 0.0f;
  if (!a.torwart && !waermt_auf && a.x == static_cast<float>(ux) && a.y == static_cast<float>(uy)) {
    // Zufall includes both bounds, so 0 to 2 reaches all three exercises.
    const int32_t vorlage = kAufwaermen[Zufall(0, 2)];
    Spielfeld_Aktion_Setzen(s, akteur, static_cast<float>(ux), static_cast<float>(uy), 0.0f, 0, vorlage, 0,
                            dauer(vorlage), 0, -1, 1, Zufall(3, 8), AKTION_AKTUELL, kModusAufwaermen);
  }
}

void Spielfeld_Trainer_Steuern(Spielfeld* s, int32_t akteur, bool aufstellen) {
  if (!s || (akteur != AKTEUR_TRAINER && akteur != AKTEUR_TRAINER + 1) || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Akteur& a = s->akteur[akteur];
  int32_t x = 0;
  int32_t y = 0;
  // The actor number gives the side: 49 becomes 0, 50 becomes 1.
  Spielfeld_Bankplatz_Punkt(akteur - AKTEUR_TRAINER, BANKPLATZ_TRAINER, &x, &y);
  if (aufstellen) {
    hinsetzen(*s, akteur, kTrainerSitzt, x, y, true);
    return;
  }
  a.denken = 0;
  // On his seat he needs no new action; a fresh one on every call would replace the sitting he is
  // in.
  if (a.x == static_cast<float>(x) && a.y == static_cast<float>(y)) return;
  Spielfeld_Aktion_Setzen(s, akteur, static_cast<float>(x), static_cast<float>(y), 0.0f, kBankTempo, kTrainerSitzt, 0,
                          -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, kModusZurBank);
}

void Spielfeld_Spieler_Abgang(Spielfeld* s, int32_t akteur) {
  if (!s || akteur < 0 || akteur >= SPIELFELD_SPIELER || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  // The first player steered after the half brings the ball back; the calls for the others find it
  // on the spot and skip this. The comparison is exact, so the ball has to be put on precisely
  // these coordinates.
  if (ball.x != kMitteX || ball.y != kMitteY) {
    Spielfeld_Aktion_Setzen(s, AKTEUR_BALL, kMitteX, kMitteY, 0.0f, 0, kBallBoden, 0, 0.0f, 0, -1, 0, -1,
                            AKTION_AKTUELL_IMMER, 0);
    Spielfeld_Akteur_Setzen(s, AKTEUR_BALL, SPIELFELD_LAENGE / 2, SPIELFELD_BREITE / 2, 0);
    Spielfeld_Ball_Anhalten(&ball);
    ball.vz = 0.0f;
    aktuell(ball).tempo = 1.0f;
  }

  Spielfeld_Akteur& a = s->akteur[akteur];
  const Spielfeld_Spieler& sp = s->spieler[akteur];
  a.denken = 0;
  const Spielfeld_Aktion& e = aktuell(a);
  const int32_t weg = a.torwart ? kWegblendenTorwart : kWegblenden;
  const Animations_Satz* satz = Animations_Satz_Holen(weg);
  // Faded out means that the fading template is current and has reached its last picture.
  const bool ausgeblendet = e.animation == weg && satz && e.bild >= Animations_Satz_Letztes_Bild(*satz);
  // Two ways out, the gap behind the touch line or fading on the pitch, both end at kWegY. The
  // speed is cleared so that he does not drift from there.
  if ((a.x == kMitteX && a.y == kAbgangY) || ausgeblendet) {
    Spielfeld_Akteur_Setzen(s, akteur, SPIELFELD_LAENGE / 2, static_cast<int32_t>(kWegY), 0);
    a.vx = a.vy = 0.0f;
    return;
  }
  if (Zufall(0, kAbgangBlenden) == 0) {
    Spielfeld_Aktion_Setzen(s, akteur, std::trunc(a.x), std::trunc(a.y) - 20.0f, 0.0f, 0, weg, 0, dauer(weg), 0, -1, 1,
                            1, AKTION_AKTUELL, AKTION_ANHAENGEN);
  } else if (!(a.x == kMitteX && a.y == kWegY)) {
    // A player already at kWegY is left out by the test above, or he would run back into view
    // toward the gap at y = -500.
    Spielfeld_Aktion_Setzen(s, akteur, kMitteX, kAbgangY, 0.0f, static_cast<int32_t>(Spielfeld_Spieler_Tempo(&sp)),
                            kSprint, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, AKTION_ANHAENGEN);
  }
  a.reaktion = kAbgangDenken;
}
