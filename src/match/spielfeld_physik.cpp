#include "match/spielfeld_physik.h"

#include <algorithm>
#include <cmath>

#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_geometrie.h"
#include "match/spielfeld_linien.h"
#include "match/spielfeld_konstanten.h"
#include "match/animations_satz.h"
#include "match/spielfeld_masse.h"

namespace {

Spielfeld_Modul_Daten& M = Spielfeld_Modul;

// Along a leg of the way the actor brakes at these rates (cm/s²), on the
// ground and in the air.
constexpr float kBremsBoden = 90.0f;
constexpr float kBremsLuft = 5.0f;
// From this ground factor on the ground is so heavy that a ball does not bounce.
constexpr float kSchwererBoden = 1.4f;
constexpr float kTrockenerBoden = 1.2f;
constexpr float kKleinsterAufsprung = 10.0f;
constexpr float kHoehenToleranz = 0.0000289f;
// The holder's distance to the goal he attacks below which the other side's
// nearest player is chosen afresh.
constexpr float kTorNaehe = 4000.0f;
constexpr float kDribbelNaehe = 30.0f;
constexpr float kDribbelZuwachs = 1.0f / 30.0f;
constexpr float kPassHoehe = 200.0f;
constexpr float kPassNaehe = 50.0f;
constexpr float kPassVorsprung = 20.0f;
// Energy per frame of a pacing tick: (speed - 550) / 180 per unit, six
// units per frame.
constexpr float kKraftTempo = 550.0f;
constexpr float kKraftTeiler = 180.0f;
constexpr float kKraftEinheiten = 6.0f;
constexpr float kErschoepft = 4.0f;
constexpr int32_t kFitnessGrenze = 1000;
// No animation plays this many frames in one step; a damaged frame time
// (zero or negative from a save game) would otherwise hold the step for ever.
constexpr int kBilderProSchrittHoechstens = 64;
// Far more than anyone runs between two logged positions.
constexpr float kWegHoechstens = 1.0e6f;

// A ground factor that never came from the set-up (zero or damaged) counts as
// a dry pitch, so that friction and bounces stay finite.
float boden_faktor(const Spielfeld& s) { return s.boden_faktor > 0.0f ? s.boden_faktor : kTrockenerBoden; }

float zu_null(float v, float bremsung) {
  const float b = std::fabs(bremsung);
  return v > 0.0f ? std::max(0.0f, v - b) : std::min(0.0f, v + b);
}

bool zwischen(float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); }

bool am_ziel(const Spielfeld_Akteur& a, const Spielfeld_Aktion& e) {
  return e.ziel_x == a.x && e.ziel_y == a.y && e.ziel_hoehe == a.hoehe;
}

void halter_denkt(Spielfeld& s) {
  if (ist_spieler(s.ballhalter)) s.akteur[s.ballhalter].denken = 1;
}

// Running faster than 550 cm/s tires a player, the more so the harder his
// manager drives the side, the more aggressively he plays and the emptier he
// is; slower he recovers, the better the fitter he is.
void kraft_verbrauchen(Spielfeld& s, int32_t i, const Spielfeld_Aktion& e) {
  Spielfeld_Spieler& sp = s.spieler[i];
  float einheiten = (e.tempo - kKraftTempo) / kKraftTeiler;
  if (einheiten < 0.0f) {
    einheiten *= 7.0f - static_cast<float>(sp.fitness) / 256.0f;
  } else {
    const float manager = (static_cast<float>(s.manager_wert[seite_von(i)]) - 20.0f) * 3.7f;
    const float aggression = static_cast<float>(sp.anweisung[0]) / 0.03f;
    const float leere = static_cast<float>((SPIELFELD_KRAFT_VOLL - sp.Kraft) >> 5);
    einheiten += (manager + aggression + leere) / 200.0f;
    if (einheiten > kErschoepft && sp.Kraft < SPIELFELD_KRAFT_VOLL / 2 && sp.fitness < kFitnessGrenze) ++sp.fitness;
  }
  const double kraft = std::trunc(static_cast<double>(sp.Kraft) - kKraftEinheiten * static_cast<double>(einheiten));
  sp.Kraft = static_cast<int32_t>(std::clamp(kraft, 0.0, static_cast<double>(SPIELFELD_KRAFT_VOLL)));
}

// The ring moves on to the next queued action, or the actor stands and thinks
// when nothing is queued. False when the actor stopped.
bool naechste_aktion(Spielfeld& s, int32_t i, Spielfeld_Akteur& a) {
  Spielfeld_Strecke_Buchen(&s, &a);
  Spielfeld_Aktion& alt = aktuell(a);
  const int n = (static_cast<uint8_t>(a.aktion_index) + 1) % SPIELFELD_AKTIONEN;
  Spielfeld_Aktion& neu = a.aktion[n];
  if (neu.animation == -1) {
    if ((s.denkpause == 0 || a.rolle == 20) && (!a.torwart || a.reaktion == 0.0f)) a.denken = 1;
    a.vx = 0.0f;
    a.vy = 0.0f;
    alt.tempo = 0.0f;
    alt.bild_zeit = 0.0f;
    alt.schleifen = -1;
    a.fertig = 0;
    return false;
  }
  const int32_t alte_animation = alt.animation;
  alt.halten = 0;
  alt.animation = -1;
  a.aktion_index = static_cast<int8_t>(n);
  if (neu.bild_zeit == 0.0f) a.bild_timer = 0.0f;
  if (i == AKTEUR_BALL) {
    if (M.ball == &a) M.ball_aktion = &neu;
  } else if (neu.animation != alte_animation) {
    // A new action that can reach the ball makes him look at the ball again.
    const Animations_Satz* satz = Animations_Satz_Holen(neu.animation);
    if (satz && satz->Faktor != 0.0f) a.denken = 1;
  }
  neu.bild = neu.parameter_1;
  if (am_ziel(a, neu)) {
    neu.tempo = 0.0f;
    if (neu.halten != 0 && neu.schleifen != -1) neu.warten = 1;
  } else {
    // The finish of the last leg does not end this one.
    a.fertig = 0;
  }
  Spielfeld_Geschwindigkeit_Setzen(&a, neu.tempo);
  return true;
}

// Friction of the ball: each component slows toward 0 and stops there, never
// turning round. When one of them stops, the ball's speed is what is left of
// the other.
void reibung(const Spielfeld& s, Spielfeld_Akteur& a, Spielfeld_Aktion& e, int32_t zeit) {
  const float t = static_cast<float>(zeit) / 1000.0f;
  float bx;
  float by;
  if (a.hoehe == 0.0f) {
    bx = a.brems_boden_x * t;
    by = a.brems_boden_y * t;
    a.brems_boden_x *= boden_faktor(s);
    a.brems_boden_y *= boden_faktor(s);
  } else {
    bx = a.brems_luft_x * t;
    by = a.brems_luft_y * t;
  }
  const bool lief_x = a.vx != 0.0f;
  const bool lief_y = a.vy != 0.0f;
  a.vx = zu_null(a.vx, bx);
  a.vy = zu_null(a.vy, by);
  if ((lief_x && a.vx == 0.0f) || (lief_y && a.vy == 0.0f)) e.tempo = std::hypot(a.vx, a.vy);
}

void flug(const Spielfeld& s, Spielfeld_Akteur& a, Spielfeld_Aktion& e, int32_t zeit) {
  if (a.hoehe == 0.0f && e.vz0 == 0.0f) return;
  a.flug_uhr += static_cast<float>(zeit);
  const float t = (a.flug_uhr - a.flug_start) / 1000.0f;
  a.hoehe = e.vz0 * t - kSchwerkraft * t * t;
  if (a.hoehe >= 0.0f) return;
  a.hoehe = 0.0f;
  a.flug_start = 0.0f;
  a.flug_uhr = 0.0f;
  const float faktor = boden_faktor(s);
  if (faktor >= kSchwererBoden) {
    e.vz0 = 0.0f;
  } else {
    e.vz0 /= faktor * 2.0f;
    if (e.vz0 < kKleinsterAufsprung) e.vz0 = 0.0f;
  }
}

void ziel_erreicht(Spielfeld& s, Spielfeld_Akteur& a, const Spielfeld_Aktion& e, float z0, bool ist_ball) {
  if ((a.vx < 0.0f && a.x <= e.ziel_x) || (a.vx >= 0.0f && e.ziel_x <= a.x)) {
    if (ist_ball) {
      halter_denkt(s);
    } else if (a.vx != 0.0f) {
      a.x = e.ziel_x;
      a.vx = 0.0f;
    }
  }
  if ((a.vy < 0.0f && a.y <= e.ziel_y) || (a.vy >= 0.0f && e.ziel_y <= a.y)) {
    if (ist_ball) {
      halter_denkt(s);
    } else if (a.vy != 0.0f) {
      a.y = e.ziel_y;
      a.vy = 0.0f;
    }
  }
  if (a.vz != 0.0f && (z0 - e.ziel_hoehe) * ((a.hoehe - e.ziel_hoehe) - kHoehenToleranz) < 0.0f) {
    if (ist_ball) {
      halter_denkt(s);
    } else {
      a.hoehe = e.ziel_hoehe;
      a.vz = 0.0f;
    }
  }
}

void ball_schritt(Spielfeld& s, Spielfeld_Akteur& ball, Spielfeld_Aktion& e, int32_t zeit, float x0, float y0) {
  const float t = static_cast<float>(zeit) / 1000.0f;
  // The ball's target travels with it, as long as it stays on the pitch.
  const float zx = e.ziel_x + ball.vx * t;
  const float zy = e.ziel_y + ball.vy * t;
  if (Spielfeld_Punkt_Im_Feld(zx, zy)) {
    e.ziel_x = zx;
    e.ziel_y = zy;
  }

  const int32_t h = s.ballhalter;
  if (ist_spieler(h)) {
    const float vorher = s.halter_abstand;
    s.halter_abstand = std::fabs(static_cast<float>(s.halter_tor_x) - ball.x);
    if (vorher > kTorNaehe && s.halter_abstand <= kTorNaehe) s.naechster[1 - seite_von(h)] = -1;

    // The ball at the dribbler's feet stays just beside him and runs a little faster.
    const Spielfeld_Akteur& halter = s.akteur[h];
    const float dx = ball.x - halter.x;
    const float dy = ball.y - halter.y;
    if (s.passempfaenger == -1 && s.Zustand == ZUSTAND_SPIEL && std::fabs(dx) < kDribbelNaehe &&
        std::fabs(dy) < kDribbelNaehe) {
      if (ball.vy != 0.0f) ball.y = halter.y - 1.0f;
      ball.vx += ball.vx * kDribbelZuwachs;
      ball.vy += ball.vy * kDribbelZuwachs;
      e.tempo += e.tempo * kDribbelZuwachs;
    }
  }

  // A low pass that runs past its receiver within half a metre is his.
  const int32_t r = s.passempfaenger;
  if (ist_spieler(r) && ball.hoehe < kPassHoehe) {
    Spielfeld_Akteur& empfaenger = s.akteur[r];
    if (zwischen(empfaenger.x, x0, ball.x) || zwischen(empfaenger.y, y0, ball.y)) {
      const float p = Spielfeld_Lotfusspunkt(x0, y0, ball.x, ball.y, empfaenger.x, empfaenger.y, nullptr, nullptr);
      if (p != -1.0f && p < kPassNaehe) {
        ball.x = empfaenger.x;
        ball.y = empfaenger.y;
        empfaenger.warte_timer = 0.0f;
        empfaenger.denken = 1;
        if (ball.vx > 0.0f) ball.x += kPassVorsprung;
        if (ball.vx < 0.0f) ball.x -= kPassVorsprung;
        if (ball.vy > 0.0f) ball.y += kPassVorsprung;
        if (ball.vy < 0.0f) ball.y -= kPassVorsprung;
      }
    }
  }
}

}  // namespace

void Spielfeld_Vorlagen_Vorbereiten() {
  for (int n = 0; n < ANIMATIONS_SAETZE; ++n) {
    Animations_Satz& satz = *Animations_Satz_Holen(n);
    if (satz.Bilder_Pro_Sekunde != 0.0f) satz.Ms_Pro_Bild = 1000.0f / satz.Bilder_Pro_Sekunde;
    satz.Tempo_Faktor = static_cast<float>(satz.Tempo) * satz.Bilder_Pro_Sekunde;
  }
}

void Spielfeld_Geschwindigkeit_Setzen(Spielfeld_Akteur* a, float tempo) {
  if (!a) return;
  const Spielfeld_Aktion& e = aktuell(*a);
  const float dx = std::fabs(a->x - e.ziel_x);
  const float dy = std::fabs(a->y - e.ziel_y);
  const float d = std::sqrt(dx * dx + dy * dy);
  // A distance too small to square leaves no direction to share out: go along x.
  if (dy == 0.0f || d == 0.0f) {
    a->vx = tempo;
    a->vy = 0.0f;
    a->brems_boden_y = 0.0f;
    a->brems_luft_y = 0.0f;
    if (a->brems_boden_x != 0.0f) {
      a->brems_boden_x = kBremsBoden;
      a->brems_luft_x = kBremsLuft;
    }
  } else {
    a->vx = tempo * dx / d;
    a->vy = tempo * dy / d;
    if (a->brems_boden_x != 0.0f) {
      a->brems_boden_x = kBremsBoden * dx / d;
      a->brems_luft_x = kBremsLuft * dx / d;
      a->brems_boden_y = kBremsBoden * dy / d;
      a->brems_luft_y = kBremsLuft * dy / d;
    }
  }
  a->vz = 0.0f;
  if (e.ziel_x < a->x) {
    a->vx = -a->vx;
    a->brems_boden_x = -a->brems_boden_x;
    a->brems_luft_x = -a->brems_luft_x;
  }
  if (e.ziel_y < a->y) {
    a->vy = -a->vy;
    a->brems_boden_y = -a->brems_boden_y;
    a->brems_luft_y = -a->brems_luft_y;
  }
  if (e.ziel_hoehe < a->hoehe) a->vz = -a->vz;
}

void Spielfeld_Aktion_Schritt(Spielfeld* s, int32_t i, Spielfeld_Akteur* a, int32_t zeit) {
  if (!s || !a || !Spielfeld_Modul_Bereit()) return;
  a->bild_timer -= static_cast<float>(zeit);
  for (int bilder = 0; a->bild_timer < 0.0f; ++bilder) {
    if (bilder == kBilderProSchrittHoechstens) {
      a->bild_timer = 0.0f;
      return;
    }
    Spielfeld_Aktion* e = &aktuell(*a);
    // A pacing tick of the match module: the think accumulator has run out.
    if (ist_spieler(i) && s->denk_akku <= 0.0f) kraft_verbrauchen(*s, i, *e);

    const int32_t naechstes = e->bild + static_cast<int8_t>(e->parameter_3);
    bool gesetzt = false;  // the frame was set by a wrap or a new action
    const bool ende = naechstes < 0 || naechstes > e->parameter_2 || (!e->warten && (a->fertig || e->tempo == 0.0f));
    if (ende) {
      bool wiederholen = e->schleifen == -1 && !a->fertig;
      if (!wiederholen && e->schleifen != -1) {
        --e->schleifen;
        if (e->schleifen > 0) {
          wiederholen = true;
          a->fertig = 0;
        }
      }
      if (wiederholen) {
        e->bild = naechstes < 0 ? e->parameter_2 : 0;
      } else {
        if (!naechste_aktion(*s, i, *a)) return;
        e = &aktuell(*a);
      }
      gesetzt = true;
    }
    a->bild_timer += e->bild_zeit;
    if (!gesetzt) e->bild = static_cast<uint8_t>(naechstes);
  }
}

void Spielfeld_Physik_Schritt(Spielfeld* s, int32_t, Spielfeld_Akteur* a, int32_t zeit, bool ist_ball) {
  if (!s || !a || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Aktion& e = aktuell(*a);
  const float x0 = a->x;
  const float y0 = a->y;
  const float z0 = a->hoehe;
  const float t = static_cast<float>(zeit) / 1000.0f;

  if (ist_ball) reibung(*s, *a, e, zeit);
  a->x += a->vx * t;
  a->y += a->vy * t;
  if (a->ist_ball) {
    const bool vorbei = (a->vx > 0.0f && a->x > s->ball_voraus_x) || (a->vx < 0.0f && a->x < s->ball_voraus_x) ||
                        (a->vy > 0.0f && a->y > s->ball_voraus_y) || (a->vy < 0.0f && a->y < s->ball_voraus_y);
    if (vorbei) {
      s->ball_voraus_x = a->x + a->vx;
      s->ball_voraus_y = a->y + a->vy;
    }
  }
  flug(*s, *a, e, zeit);
  ziel_erreicht(*s, *a, e, z0, ist_ball);
  if (ist_ball) {
    ball_schritt(*s, *a, e, zeit, x0, y0);
    Spielfeld_Linien_Pruefen(s, a, x0, y0, z0);
  }

  // At rest on the ground the action is done. Magnitudes, so that a move with
  // vx = -vy is not taken for a stop.
  const float rest = std::fabs(a->vx) + std::fabs(a->vy) + std::fabs(e.vz0) + std::fabs(a->hoehe) +
                     std::fabs(e.ziel_hoehe);
  if (rest != 0.0f) return;
  e.tempo = 0.0f;
  // An action that waits for its animation and counts its loops ends with them.
  if (e.warten && e.schleifen != -1) return;
  a->fertig = 1;
  const int n = (static_cast<uint8_t>(a->aktion_index) + 1) % SPIELFELD_AKTIONEN;
  if (a->aktion[n].animation == -1) a->denken = 1;
}

void Spielfeld_Strecke_Buchen(const Spielfeld* s, Spielfeld_Akteur* a) {
  if (!s || !a) return;
  if (a->x == a->letzte_x && a->y == a->letzte_y) return;
  const bool bekannt = (a->letzte_x != 0.0f || a->letzte_y != 0.0f) && a->letzte_x != -1.0f && a->letzte_y != -1.0f;
  if (s->Zustand == ZUSTAND_SPIEL && bekannt) {
    const float weg = (std::fabs(a->x - a->letzte_x) + std::fabs(a->y - a->letzte_y)) / std::max(1.0f, s->tempo_faktor);
    // A position out of a damaged save game counts for nothing.
    if (weg < kWegHoechstens) a->strecke += static_cast<int32_t>(weg);
  }
  a->letzte_x = a->x;
  a->letzte_y = a->y;
}
