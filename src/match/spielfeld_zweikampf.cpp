#include "match/spielfeld_zweikampf.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_physik.h"
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielfeld_suche.h"
#include "match/spielfeld_parallel.h"
#include "match/spielfeld_konstanten.h"
#include "match/animations_satz.h"
#include "match/spielfeld_masse.h"
#include "match/stadion_sound.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

constexpr float kTreffenNah = 50.0f;  // two players this close along both axes meet

// Match values used here.
constexpr int kRobustheit = 14;

// Tactic settings: 4 how hard the side goes in near goal, 6 and 7 its duels.
constexpr int kTaktikZweikampf = 6;
constexpr int kTaktikBallhalten = 7;

constexpr int32_t kHinfallen = 68;

constexpr float kFlacherBall = 200.0f;  // a ball lower than this stays with the players
constexpr float kBallVoraus = 16.67f;   // the ball runs a touch faster than the holder
constexpr int32_t kLinienrichterSicht = 2000;
constexpr uint8_t kFoulPfiff = 10;  // foul stage after a whistle
constexpr uint8_t kVerletzungPfiff = 2;
constexpr float kBallBremsen = 20.0f;
constexpr float kAbprallBremsen = 15.0f;

// The penalty area, and the margin a tackle near it still counts for.
constexpr float kStrafraumUnten = 1388.0f;
constexpr float kStrafraumOben = 5418.0f;
constexpr float kStrafraumRandY = 200.0f;
constexpr float kStrafraumRandX = 400.0f;

constexpr float kWachwerden = 0.8f;  // s of reaction delay for a player whose room holds the ball
constexpr int32_t kStimmungRuhe = 40;

float bild_zeit(int32_t animation) {
  const Animations_Satz* satz = Animations_Satz_Holen(animation);
  return satz ? satz->Ms_Pro_Bild : 0.0f;
}

// A run to (x, y) at the given speed, its animation chosen by the speed.
void laufen(Spielfeld& s, int32_t akteur, float x, float y, float tempo) {
  Spielfeld_Aktion_Setzen(&s, akteur, x, y, 0.0f, static_cast<int32_t>(tempo), ANIMATION_NACH_TEMPO, 0, -1.0f, 0, -1, 1,
                          -1, AKTION_AKTUELL, 0);
}

// An action at the actor's place that plays its animation once.
void an_ort(Spielfeld& s, int32_t akteur, int32_t animation, int slot, int flags) {
  const Spielfeld_Akteur& a = s.akteur[akteur];
  Spielfeld_Aktion_Setzen(&s, akteur, a.x, a.y, 0.0f, 0, animation, 0, bild_zeit(animation), 0, -1, 1, 1, slot, flags);
}

bool im_strafraum(float x, float y, float tor_x, float rand_x, float rand_y) {
  return y >= kStrafraumUnten - rand_y && y <= kStrafraumOben + rand_y &&
         std::fabs(x - tor_x) <= kStrafraumTiefe + rand_x;
}

bool entlang_x(const Spielfeld_Akteur& a) { return std::fabs(a.vy) <= std::fabs(a.vx); }
bool bewegt(const Spielfeld_Akteur& a) { return a.vx != 0.0f || a.vy != 0.0f; }

void stimmung(Spielfeld& s, int seite, int32_t um) {
  s.publikum_stimmung[seite] = std::clamp(s.publikum_stimmung[seite] + um, 0, kStimmungMax);
}

// The crowd of a shown match calms down toward its resting mood, and a clear
// lead now and then lifts one end of the stadium and sours the other.
void stimmung_treiben(Spielfeld& s) {
  // Only a shown match moves its crowd: its draws take nothing from the
  // match's stream, so it ends as an unseen one. They follow from the scene's
  // seed and the match clock, which the save holds, and touch nothing shared.
  uint32_t zeitpunkt = 0;
  std::memcpy(&zeitpunkt, &s.minuten_zaehler, sizeof zeitpunkt);
  const auto uhr = static_cast<uint32_t>(s.halbzeit << 24 ^ s.minute << 8 ^ s.sekunde);
  const auto wurf = [&](uint32_t nr, int32_t hi) {
    return Zufall_Aus(static_cast<uint32_t>(s.szene_seed), uhr, zeitpunkt ^ nr << 30, 0, hi);
  };
  // The stadium's sounds are shared with the other matches of the round.
  Spielfeld_Der_Reihe_Nach();
  if (wurf(0, 4) < 2) {
    for (int seite = 0; seite < 2; ++seite) {
      const int32_t m = s.publikum_stimmung[seite];
      if (m != kStimmungRuhe) stimmung(s, seite, m < kStimmungRuhe ? 1 : -1);
    }
  }
  const int32_t abstand = std::abs(s.tore[0] - s.tore[1]);
  if (wurf(1, 199 - 150 * (abstand > 2 ? 1 : 0)) != 0 || abstand <= 1) return;
  // A clear lead gets the stands singing; the chant fades away after a while.
  if (s.sound) Stadion_Sound_Zufall(1, 1, 320, 4, -1);
  const int vorn = s.tore[0] > s.tore[1] ? 0 : 1;
  stimmung(s, vorn, 3);
  stimmung(s, 1 - vorn, -10);
}

// The holder h is challenged by c. True when the holder stands where his side
// attacks so near the goal that the challenge may end in a penalty.
bool tackling(Spielfeld& s, int32_t h, int32_t c) {
  Spielfeld_Akteur& halter = s.akteur[h];
  Spielfeld_Akteur& gegner = s.akteur[c];
  const int hs = seite_von(h);
  const int cs = seite_von(c);
  int32_t p = s.spieler[h].werte[kZweikampf];
  int32_t k = s.spieler[c].werte[kZweikampf];
  if (Zufall(0, 100) > s.taktik_wert[hs][kTaktikZweikampf]) p += p / 4;
  if (s.taktik_wahl[hs][kTaktikBallhalten] >= 2 - Zufall(0, 1) && Zufall(0, 100) < s.taktik_wert[hs][kTaktikBallhalten])
    p += p / 4;
  if (Zufall(0, 100) > s.taktik_wert[cs][kTaktikZweikampf]) k += k / 4;
  if (s.taktik_wahl[cs][kTaktikBallhalten] <= Zufall(0, 1) && Zufall(0, 100) < s.taktik_wert[cs][kTaktikBallhalten])
    k += k / 4;
  const float q = static_cast<float>(p) * 0.5f + 500.0f;

  float y;
  if (static_cast<float>(Zufall(0, 999)) <= q) {
    // He keeps the ball and steps away from where the challenger is running.
    const float schritt = 10.0f * static_cast<float>(Zufall(5, 12));
    y = gegner.vy > 0.0f ? gegner.y - schritt : gegner.y + schritt;
    gegner.beruehr_timer = static_cast<float>(k / 10 + 50);
  } else {
    y = gegner.y + 10.0f * static_cast<float>(Zufall(0, 20) - 10);
    const bool hart = Zufall(0, 10) < 4 * (2 - s.taktik_wahl[hs][kTaktikHaerteTornah]);
    if (hart && im_strafraum(halter.x, halter.y, static_cast<float>(s.tor_x[hs]), kStrafraumRandX, kStrafraumRandY))
      return true;
  }

  y = std::clamp(y, 0.0f, kBreite);
  const float tempo = aktuell(halter).tempo;
  if (Zufall(0, 999) > k) laufen(s, c, halter.x, y, tempo);
  const float x = halter.x + halter.vx * 0.5f;
  laufen(s, h, x, y, tempo);
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  if (s.Zustand == ZUSTAND_SPIEL && s.ballkontakt && s.ballhalter == h && ball.hoehe < kFlacherBall)
    Spielfeld_Aktion_Setzen(&s, AKTEUR_BALL, x, y, 0.0f, static_cast<int32_t>(tempo + kBallVoraus), kBallBoden, 0,
                            -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, 0);
  return false;
}

// Player x goes down next to the other player o.
bool geht_zu_boden(Spielfeld& s, int32_t x, int32_t o, bool strafraum) {
  Spielfeld_Akteur& andere = s.akteur[o];
  if (andere.rolle != 0 || aktuell(andere).halten == 1) return false;
  const int32_t animation = aktuell(s.akteur[x]).animation;
  const bool rutscht = (animation == kHakeln || animation == kGraetschen) && (s.ballkontakt || Zufall(0, 4) == 0);
  return rutscht || (s.ballhalter == o && strafraum);
}

void hinfallen(Spielfeld& s, int32_t x) {
  an_ort(s, x, kHinfallen, AKTION_AKTUELL_IMMER, 0);
  an_ort(s, x, kAufstehen, AKTION_AKTUELL, AKTION_ANHAENGEN);
  s.akteur[x].beruehr_timer = 0.0f;
  if (s.sound) Stadion_Sound_Zufall(3, 0, 320, 2, -1);
}

// Pushes the two apart until 50 cm lie between them across the way the first
// of the pair runs.
void auseinander(Spielfeld& s, int32_t a, int32_t b) {
  Spielfeld_Akteur& erster_akteur = s.akteur[a];
  const bool x_richtung = entlang_x(erster_akteur);
  const auto quer = [x_richtung](Spielfeld_Akteur& e) -> float& { return x_richtung ? e.y : e.x; };
  const auto laengs = [x_richtung](Spielfeld_Akteur& e) -> float& { return x_richtung ? e.x : e.y; };
  const auto quer_v = [x_richtung](Spielfeld_Akteur& e) -> float& { return x_richtung ? e.vy : e.vx; };
  const auto laengs_v = [x_richtung](Spielfeld_Akteur& e) -> float& { return x_richtung ? e.vx : e.vy; };
  const int32_t i = quer(s.akteur[a]) >= quer(s.akteur[b]) ? a : b;
  const int32_t j = i == a ? b : a;
  Spielfeld_Akteur& p = s.akteur[i];
  Spielfeld_Akteur& q = s.akteur[j];
  const bool p_frei = p.rolle == 0;
  const bool q_frei = q.rolle == 0;
  for (float d = std::fabs(quer(p) - quer(q)); d < kTreffenNah; d += 2.0f) {
    if (p_frei) {
      quer(p) += 1.0f;
      quer_v(p) += 1.0f;
      laengs(p) -= 3.0f;
      laengs_v(p) -= 3.0f;
    }
    if (q_frei) {
      quer(q) -= 1.0f;
      quer_v(q) -= 1.0f;
    }
  }
  if (p_frei) Spielfeld_Geschwindigkeit_Setzen(&p, aktuell(p).tempo);
  if (q_frei) Spielfeld_Geschwindigkeit_Setzen(&q, aktuell(q).tempo);
}

// A fallen player next to the holder may leave the ball loose: it runs on
// from under them, and nobody is whistled for it.
bool ball_springt(Spielfeld& s, int32_t a, int32_t b, float vx, float tempo) {
  Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const bool halter = s.ballhalter == a || s.ballhalter == b;
  if (s.Zustand != ZUSTAND_SPIEL || !s.ballkontakt || !halter || !(ball.hoehe < kFlacherBall)) return false;
  if (Zufall(1, std::max(1, Mathe_Runden(s.tempo_faktor))) == 1) return false;
  const float x = ball.x + (Zufall(0, 2) == 0 ? vx : 0.0f);
  const int32_t lauf = Zufall(900, 1200) + static_cast<int32_t>(tempo);
  Spielfeld_Aktion_Setzen(&s, AKTEUR_BALL, x, ball.y, 0.0f, lauf, kBallBoden, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL,
                          0);
  ball.brems_boden_x *= kAbprallBremsen;
  ball.brems_boden_y *= kAbprallBremsen;
  if (Zufall(0, 2) != 0) s.letzte_seite ^= 1;
  return true;
}

// The referee's whistle for player x who went down against o.
void foul(Spielfeld& s, int32_t x, int32_t o, bool strafraum) {
  const Spielfeld_Akteur& faller = s.akteur[x];
  // Near his own goal, in a match that runs fast, many a fall is let go.
  const bool eigener_strafraum = im_strafraum(faller.x, faller.y, static_cast<float>(s.tor_x[seite_von(o)]), 0.0f,
                                              0.0f);
  if (eigener_strafraum && s.tempo_faktor > 1.0f && Zufall(1, std::max(1, Mathe_Runden(s.tempo_faktor * 0.5f))) > 1)
    return;
  if (s.foul != 0 || s.Zustand != ZUSTAND_SPIEL) return;
  if (Zufall(0, (strafraum ? 1 : 0) + 2) < 2) return;

  for (int32_t linienrichter : {AKTEUR_LINIENRICHTER_1, AKTEUR_LINIENRICHTER_2})
    if (Spielfeld_Abstand(&s, linienrichter, x) < kLinienrichterSicht)
      an_ort(s, linienrichter, kFahne, AKTION_AKTUELL, 0);
  s.foul = kFoulPfiff;
  s.foul_x = faller.x;
  s.foul_y = faller.y;
  // The referee's short whistle, from where the player went down.
  if (s.sound) Stadion_Sound_Play(9, static_cast<int32_t>(faller.x), SPIELFELD_LAENGE / 2);
  s.foul_spieler = static_cast<int8_t>(x);
  s.gefoulter = static_cast<int8_t>(o);
  s.foul_seite = static_cast<uint8_t>(seite_von(o));
  s.foul_strafraum = strafraum ? 1 : 0;
  if (!strafraum) aktuell(s.akteur[o]).halten = 0;

  // A side that keeps going down is believed less: the referee may judge it a dive.
  uint8_t& bilanz = s.foul_bilanz[s.foul_seite];
  bool pruefen = true;
  if (!strafraum) {
    pruefen = bilanz > Zufall(4, 8);
  } else {
    const int halter_seite = ist_spieler(s.ballhalter) ? seite_von(s.ballhalter) : seite_von(o);
    if (Zufall(0, 140) > s.taktik_wert[halter_seite][kTaktikHaerteTornah] && bilanz < 255) ++bilanz;
  }
  if (pruefen && (bilanz > Zufall(1, 5) || s.schiri_aufmerksamkeit >= Zufall(5, 6))) {
    s.foul_spieler = static_cast<int8_t>(o);
    s.gefoulter = -1;
    s.foul_seite ^= 1;
  }
  if (s.foul_anzahl < 255) ++s.foul_anzahl;

  // After a dive nobody is hurt. Every whistled foul may have hurt the fouled
  // player, as his robustness decides: drawing one foul in four first left
  // about one injury in nine matches, where football knows one or two in three.
  const int32_t opfer = s.gefoulter;
  if (strafraum || !ist_spieler(opfer)) return;
  if (Zufall(0, 999) <= s.spieler[opfer].werte[kRobustheit] / 2 + 500 || s.akteur[opfer].torwart) return;
  Spielfeld_Zustand_Neutral(&s);
  s.Zustand = ZUSTAND_FOUL;
  s.foul = kVerletzungPfiff;
  Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  ball.vx /= kBallBremsen;
  ball.vy /= kBallBremsen;
  s.ballhalter = -1;
  s.akteur[opfer].rolle = ROLLE_VERLETZT;
  s.spieler[opfer].status |= SPIELER_VERLETZT;
}

// Two opponents running the same way without the ball: one of them is
// checked in his stride.
void anrempeln(Spielfeld& s, int32_t a, int32_t b) {
  Spielfeld_Akteur& erster = s.akteur[a];
  Spielfeld_Akteur& zweiter = s.akteur[b];
  if (!bewegt(erster) || !bewegt(zweiter) || entlang_x(erster) != entlang_x(zweiter)) return;
  const int32_t opfer = Zufall(0, 1) == 0 ? b : a;
  if (aktuell(erster).halten == 1 || aktuell(zweiter).halten == 1) return;
  Spielfeld_Akteur& o = s.akteur[opfer];
  o.vx = 0.0f;
  o.vy = 0.0f;
  o.warte_timer = static_cast<float>((s.spieler[opfer].werte[kZweikampf] + 200) >> 4);
  Spielfeld_Aktion& e = aktuell(o);
  e.bild_zeit = 0.0f;
  e.bild = 0;
  e.animation = ANIMATION_STEHEN;
  e.tempo = 0.0f;
  e.halten = 0;
}

void paar(Spielfeld& s, int32_t a, int32_t b) {
  const Spielfeld_Akteur& pa = s.akteur[a];
  const Spielfeld_Akteur& pb = s.akteur[b];
  if (!(std::fabs(pa.x - pb.x) < kTreffenNah) || !(std::fabs(pa.y - pb.y) < kTreffenNah)) return;
  const bool gegner = seite_von(a) != seite_von(b);

  bool strafraum = false;
  if (gegner && (s.ballhalter == a || s.ballhalter == b)) {
    const int32_t h = s.ballhalter;
    const int32_t c = h == a ? b : a;
    Spielfeld_Akteur& halter = s.akteur[h];
    if (aktuell(halter).halten == 0 && halter.rolle == 0) strafraum = tackling(s, h, c);
  }

  // Who goes down falls as he ran: his run before the fall is what the ball
  // takes with it when it spills.
  int32_t gefallen[2] = {-1, -1};
  float lauf_vx[2] = {0.0f, 0.0f};
  float lauf_tempo[2] = {0.0f, 0.0f};
  if (gegner) {
    const int32_t paar_von[2] = {a, b};
    for (int k = 0; k < 2; ++k) {
      const int32_t x = paar_von[k];
      if (!geht_zu_boden(s, x, paar_von[1 - k], strafraum)) continue;
      gefallen[k] = x;
      lauf_vx[k] = s.akteur[x].vx;
      lauf_tempo[k] = aktuell(s.akteur[x]).tempo;
      hinfallen(s, x);
    }
  }

  auseinander(s, a, b);

  for (int k = 0; k < 2; ++k) {
    const int32_t x = gefallen[k];
    if (x < 0) continue;
    if (ball_springt(s, a, b, lauf_vx[k], lauf_tempo[k])) break;
    foul(s, x, x == a ? b : a, strafraum);
  }

  if (gegner && gefallen[0] < 0 && gefallen[1] < 0 && s.ballhalter != a && s.ballhalter != b) anrempeln(s, a, b);
}

}  // namespace

void Spielfeld_Publikum_Pruefen(Spielfeld* s, const int32_t* liste, int anzahl) {
  if (!s || !liste || !Spielfeld_Modul_Bereit()) return;
  if (--s->zaehler_4 > 0) return;
  s->zaehler_4 = 4;
  if (s->ansicht == 1) stimmung_treiben(*s);
  if (s->Zustand != ZUSTAND_SPIEL) return;
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  for (int k = 0; k < anzahl; ++k) {
    const int32_t i = liste[k];
    if (!ist_spieler(i)) continue;
    const Spielfeld_Spieler& sp = s->spieler[i];
    Spielfeld_Akteur& a = s->akteur[i];
    if (sp.status != SPIELER_AUF_DEM_FELD || a.reaktion != 0.0f || a.denken) continue;
    const auto x = static_cast<int32_t>(ball.x);
    const auto y = static_cast<int32_t>(ball.y);
    if (x >= std::min(sp.raum_x_min, sp.raum_x_max) && x <= std::max(sp.raum_x_min, sp.raum_x_max) &&
        y >= std::min(sp.raum_y_min, sp.raum_y_max) && y <= std::max(sp.raum_y_min, sp.raum_y_max))
      a.reaktion = kWachwerden;
  }
}

void Spielfeld_Zweikaempfe_Pruefen(Spielfeld* s, const int32_t* liste, int anzahl) {
  if (!s || !liste || !Spielfeld_Modul_Bereit()) return;
  if (--s->zaehler_3 >= 1) return;
  s->zaehler_3 = 3;
  // The players of the list with their places side by side, so that the test
  // of every pair reads two short rows; a pair that meets may move players
  // (and the ball), so the places are read anew after it.
  int32_t nr[SPIELFELD_SPIELER];
  float x[SPIELFELD_SPIELER];
  float y[SPIELFELD_SPIELER];
  int n = 0;
  for (int i = 0; i < anzahl && n < SPIELFELD_SPIELER; ++i)
    if (ist_spieler(liste[i])) nr[n++] = liste[i];
  const auto lesen = [&] {
    for (int k = 0; k < n; ++k) {
      x[k] = s->akteur[nr[k]].x;
      y[k] = s->akteur[nr[k]].y;
    }
  };
  lesen();
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (!(std::fabs(x[i] - x[j]) < kTreffenNah) || !(std::fabs(y[i] - y[j]) < kTreffenNah)) continue;
      paar(*s, nr[i], nr[j]);
      lesen();
    }
  }
}
