#include "match/spielfeld_standard.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_linien.h"
#include "match/spielfeld_noten.h"
#include "match/spielfeld_situation.h"
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielfeld_verteiler.h"
#include "match/spielfeld_wechsel.h"
#include "match/spielfeld_konstanten.h"
#include "match/spielfeld_masse.h"
#include "platform/mathe.h"
#include "platform/zufall.h"

namespace {

Spielfeld_Modul_Daten& M = Spielfeld_Modul;

constexpr float kTornah = 3100.0f;  // a free kick this near the goal line is a shot at goal
// Wall size by the kick's distance from goal: one player beyond the first
// distance, more the nearer the kick, unless it is wide or near the goal line.
constexpr float kMauerWeit = 4900.0f;
constexpr float kMauerBreit = 2500.0f;
constexpr float kMauerLinie = 1200.0f;
constexpr float kMauer2 = 3200.0f;
constexpr float kMauer3 = 2700.0f;
constexpr float kMauer4 = 2000.0f;
constexpr float kFreistossVariante = 3500.0f;  // within this a free kick may be played short
constexpr float kKeineZeit = 10800.0f;
constexpr float kTorwartAbstoss = 2.0f;
constexpr float kTorwartNie = 10799.0f;
constexpr float kZweiterAusfuehrender = 1.0f;
constexpr float kAnlauf = 2.0f;  // what every chaser needs before he runs
// Roles of players walking on or off: never chasers.
constexpr uint8_t kRollenOhneJagd[] = {36, 37, 38, 39};
constexpr uint8_t kRolleElfmeterAnlauf = 19;

int getauscht(const Spielfeld& s) { return s.seiten_getauscht != 0 ? 1 : 0; }
bool auf_dem_feld(const Spielfeld& s, int32_t i) { return (s.spieler[i].status & SPIELER_AUF_DEM_FELD) != 0; }
// A player who walked off hurt keeps his mark of being on the pitch for the
// records, but he is gone: chosen to take a throw-in or a kick-off he stood
// behind the touch line with the ball for the rest of the match.
bool spielt_mit(const Spielfeld& s, int32_t i) {
  return auf_dem_feld(s, i) && !(s.spieler[i].status & SPIELER_HAT_FELD_VERLASSEN);
}

// The ball lies still on the ground at (x, y), whole centimetres.
void ball_hinlegen(Spielfeld& s, float x, float y) {
  const auto bx = static_cast<int32_t>(x);
  const auto by = static_cast<int32_t>(y);
  Spielfeld_Aktion_Setzen(&s, AKTEUR_BALL, static_cast<float>(bx), static_cast<float>(by), 0.0f, 0, kBallBoden, 0, 0.0f,
                          0, -1, 0, -1, AKTION_AKTUELL_IMMER, 0);
  Spielfeld_Akteur_Setzen(&s, AKTEUR_BALL, bx, by, 0);
  Spielfeld_Ball_Anhalten(&s.akteur[AKTEUR_BALL]);
  // A restart puts the ball back in play.
  s.Ballphase = BALLPHASE_IM_SPIEL;
}

int32_t mauer_groesse(float d, float x, float y, float tor_x) {
  const float mitte = static_cast<float>(SPIELFELD_BREITE / 2);
  if (!(d <= kMauerWeit && std::fabs(mitte - y) < kMauerBreit && std::fabs(x - tor_x) > kMauerLinie)) return 1;
  if (d < kMauer4) return 4;
  if (d < kMauer3) return 3;
  if (d < kMauer2) return 2;
  return 1;
}

// The wall: each time the nearest free player of the defending side on the
// pitch. One who has left it (hurt, or sent off) walked from the bench into
// the wall and, his role over after the kick, stood there to the final whistle.
void mauer_stellen(Spielfeld& s, int verteidiger, int32_t n) {
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const int erster = verteidiger * SPIELFELD_SPIELER / 2;
  for (int32_t k = 0; k < n; ++k) {
    int32_t bester = -1;
    float abstand = static_cast<float>(SPIELFELD_LAENGE);
    for (int32_t i = erster; i < erster + SPIELFELD_SPIELER / 2; ++i) {
      const Spielfeld_Akteur& a = s.akteur[i];
      if (a.rolle != 0 || !spielt_mit(s, i) || Spielfeld_Geht_Raus(&s, i)) continue;
      const float d = Mathe_Float_Abstand(a.x - ball.x, a.y - ball.y);
      if (d < abstand) {
        abstand = d;
        bester = i;
      }
    }
    if (bester < 0) return;
    s.akteur[bester].rolle = static_cast<uint8_t>(ROLLE_MAUER + k);
  }
}

struct Jaeger {
  int32_t bester = -1;
  int32_t zweiter = -1;
  float zeit_bester = kKeineZeit;
  float zeit_zweiter = kKeineZeit;

  void nehmen(int32_t i, float t) {
    if (!(t < zeit_zweiter)) return;
    if (t < zeit_bester) {
      zweiter = bester;
      zeit_zweiter = zeit_bester;
      bester = i;
      zeit_bester = t;
    } else {
      zweiter = i;
      zeit_zweiter = t;
    }
  }
};

// How long player i needs to the ball: the reach of the interception point,
// plus his start; -1 when he cannot reach it.
float zeit_zum_ball(Spielfeld& s, int32_t i) {
  const Spielfeld_Akteur& a = s.akteur[i];
  Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const Spielfeld_Aktion& be = aktuell(ball);
  const bool steht = ball.vx == 0.0f && ball.vy == 0.0f;
  float ox = 0.0f;
  float oy = 0.0f;
  float t = Mathe_Abfangpunkt(a.x, a.y, Spielfeld_Spieler_Tempo(&s.spieler[i]), ball.x, ball.y, be.ziel_x, be.ziel_y,
                              steht ? 0.0f : be.tempo, kAbfangStart, kAbfangSchritt, -1.0f, 1, &ox, &oy,
                              static_cast<float>(SPIELFELD_LAENGE), static_cast<float>(SPIELFELD_BREITE), 1, 1, 0);
  if (t != -1.0f) t += kAnlauf;
  if (a.torwart) {
    if (s.Zustand == ZUSTAND_ABSTOSS)
      t = kTorwartAbstoss;
    else if (s.Zustand != ZUSTAND_SPIEL && s.Zustand != ZUSTAND_ELFMETER && s.Zustand != ZUSTAND_ELFMETERSCHIESSEN)
      t = kTorwartNie;
  }
  const int32_t nummer = s.spieler[i].nummer;
  if (nummer >= 0 && nummer == s.ausfuehrender)
    t = 0.0f;
  else if (nummer >= 0 && nummer == s.zweiter_ausfuehrender)
    t = kZweiterAusfuehrender;
  return t;
}

void ball_nehmen(Spielfeld& s, int32_t i) {
  Spielfeld_Statistik_Zaehlen(&s, i, STATISTIK_BALL_ERHALTEN);
  s.ballhalter = static_cast<int8_t>(i);
}

void anspruch(Spielfeld& s, int32_t i) {
  s.akteur[i].ball_anspruch = 1;
  s.akteur[i].denken = 1;
}

bool rolle_vergeben(const Spielfeld& s, uint8_t r1, uint8_t r2) {
  for (int i = 0; i < SPIELFELD_SPIELER; ++i)
    if (s.akteur[i].rolle == r1 || s.akteur[i].rolle == r2) return true;
  return false;
}

// The chaser of a side takes his part in the restart.
void restart_rolle(Spielfeld& s, int seite, const Jaeger& j) {
  const int32_t c = j.bester;
  Spielfeld_Akteur& a = s.akteur[c];
  switch (s.Zustand) {
    case ZUSTAND_EINWURF:
      a.rolle = ROLLE_EINWURF;
      ball_nehmen(s, c);
      if (j.zweiter >= 0) {
        s.akteur[j.zweiter].rolle = ROLLE_EINWURF_ANNAHME;
        s.akteur[j.zweiter].denken = 1;
      }
      break;
    case ZUSTAND_ABSTOSS:
      a.rolle = ROLLE_ABSTOSS;
      ball_nehmen(s, c);
      break;
    case ZUSTAND_ECKE:
      a.rolle = ROLLE_ECKE;
      ball_nehmen(s, c);
      break;
    case ZUSTAND_ANSTOSS: {
      // Every role left from before ends here, not only the last kick-off's:
      // the kick-off has no step for a wall member, a free kick's partner or
      // a shooter, who then stood where they were, perhaps in the other half,
      // and held up the kick-off for the rest of the match. Players walking
      // on or off keep theirs.
      Spielfeld_Rollen_Loeschen(&s);
      a.rolle = ROLLE_ANSTOSS;
      a.vx = 0.0f;
      a.vy = 0.0f;
      Spielfeld_Aktion& e = aktuell(a);
      e.ziel_x = a.x;
      e.ziel_y = a.y;
      e.halten = 0;
      ball_nehmen(s, c);
      int32_t partner = j.zweiter;
      const int erster = seite * SPIELFELD_SPIELER / 2;
      for (int32_t i = erster; partner < 0 && i < erster + SPIELFELD_SPIELER / 2; ++i)
        if (i != c && spielt_mit(s, i) && !Spielfeld_Geht_Raus(&s, i)) partner = i;
      if (partner >= 0) {
        s.akteur[partner].rolle = ROLLE_ANSTOSS_PARTNER;
        anspruch(s, partner);
      }
      break;
    }
    case ZUSTAND_FREISTOSS:
      a.rolle = ROLLE_FREISTOSS;
      ball_nehmen(s, c);
      if (j.zweiter >= 0 && s.freistoss_art != 0) {
        s.akteur[j.zweiter].rolle = ROLLE_FREISTOSS_PARTNER;
        anspruch(s, j.zweiter);
      } else {
        s.freistoss_art = 0;
      }
      break;
    case ZUSTAND_ELFMETER:
    case ZUSTAND_ELFMETERSCHIESSEN:
      if (rolle_vergeben(s, ROLLE_ELFMETER, kRolleElfmeterAnlauf)) break;
      a.rolle = ROLLE_ELFMETER;
      aktuell(a).halten = 0;
      aktuell(a).schleifen = 1;
      ball_nehmen(s, c);
      break;
    default: break;
  }
}

}  // namespace

void Spielfeld_Elfmeter(Spielfeld* s) {
  if (!s || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Rollen_Loeschen(s);
  s->standard_flag[STANDARD_ELFMETER] = 1;
  s->abseits = 0;
  Spielfeld_Kurz_Zaehler_Loeschen(s);
  const int ende = s->akteur[AKTEUR_BALL].x > static_cast<float>(SPIELFELD_LAENGE / 2) ? 1 : 0;
  s->standard_seite = static_cast<int8_t>((1 - ende) ^ getauscht(*s));
  ball_hinlegen(*s, static_cast<float>(M.masse.elfmeter_x[ende]), static_cast<float>(M.masse.elfmeter_y[ende]));
  s->letzte_seite = static_cast<uint8_t>(1 - s->standard_seite);
  Spielfeld_Zustand_Neutral(s);
  s->Zustand = ZUSTAND_ELFMETER;
  s->neustart_countdown = 0;
  s->neustart = 0;
  s->schuss_phase = 2;
}

void Spielfeld_Freistoss(Spielfeld* s, float x, float y, int32_t seite) {
  if (!s || seite < 0 || seite > 1 || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Rollen_Loeschen(s);
  const float linie = static_cast<float>(SPIELFELD_LAENGE * ((1 - seite) ^ getauscht(*s)));
  if (std::fabs(linie - s->akteur[AKTEUR_BALL].x) < kTornah) s->standard_flag[STANDARD_FREISTOSS_TORNAH] = 1;
  s->standard_seite = static_cast<int8_t>(seite);
  s->abseits = 0;
  Spielfeld_Kurz_Zaehler_Loeschen(s);
  s->neustart_countdown = 0;
  ball_hinlegen(*s, x, y);
  s->letzte_seite = static_cast<uint8_t>(1 - seite);

  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  const float tor_x = static_cast<float>(s->tor_x[seite]);
  const float d = Mathe_Float_Abstand(ball.x - tor_x, ball.y - static_cast<float>(s->tor_y[seite]));
  mauer_stellen(*s, 1 - seite, mauer_groesse(d, ball.x, ball.y, tor_x));
  if (d <= kFreistossVariante) {
    s->freistoss_art = static_cast<uint8_t>(Zufall(0, 2));
    if (Zufall(0, 5) > 3) s->freistoss_art = 2;
  } else {
    s->freistoss_art = 0;
  }
  s->ballhalter = -1;
  Spielfeld_Zustand_Neutral(s);
  s->Zustand = ZUSTAND_FREISTOSS;
  s->neustart = 0;
}

void Spielfeld_Elfmeterschiessen_Starten(int32_t spiel, int32_t seite, int32_t schuetze) {
  if (!M.initialisiert || seite < 0 || seite > 1) return;
  Spielfeld* s = Spielfeld_Zeiger(spiel);
  if (!s) return;
  Spielfeld_Kurz_Zaehler_Loeschen(s);
  s->standard_offen = -1;
  s->zweiter_ausfuehrender = -1;
  s->neustart_countdown = 0;
  Spielfeld_Rollen_Loeschen(s);
  s->halbzeit_flag = 0;
  s->animation_reduziert = 0;
  // Every kick goes at the goal at x = 0: the kicking side attacks it.
  s->seiten_getauscht = static_cast<uint8_t>(seite ^ 1);
  s->ballhalter = -1;
  Spielfeld_Tore_Setzen(s);
  ball_hinlegen(*s, static_cast<float>(M.masse.elfmeter_x[0]), static_cast<float>(M.masse.elfmeter_y[0]));
  s->letzte_seite = static_cast<uint8_t>(1 - seite);
  // No goal of an earlier kick is still waiting for its countdown.
  s->ball_ereignis = 0;
  Spielfeld_Zustand_Neutral(s);
  s->Zustand = ZUSTAND_ELFMETERSCHIESSEN;
  s->elfer_countdown = 15;
  s->elfer_stand = 1;
  s->ausfuehrender = schuetze;
  s->neustart = 0;
  s->schuss_phase = 2;
}

bool Spielfeld_Elfmeterschiessen_Bereit(int32_t spiel) {
  if (!M.initialisiert) return true;
  const Spielfeld* s = Spielfeld_Zeiger(spiel);
  return !s || s->elfer_stand != 1;
}

void Spielfeld_Balljaeger_Waehlen(Spielfeld* s) {
  if (!s || !Spielfeld_Modul_Bereit()) return;
  // After a corner the choice waits while the first short counter runs down.
  int8_t& erster = s->kurz_zaehler[0];
  if (erster > 2) {
    --erster;
    if (erster > 2) return;
  }
  s->neustart = 0;
  if (erster == 0) s->standard_flag[STANDARD_ECKE] = 0;
  s->standard_flag[STANDARD_FREISTOSS_TORNAH] = 0;
  s->standard_flag[STANDARD_ELFMETER] = 0;

  const int letzte = s->letzte_seite != 0 ? 1 : 0;
  const int frei = 1 - letzte;
  if (s->ausfuehrender == -1) {
    const float linie = static_cast<float>(SPIELFELD_LAENGE * (letzte ^ getauscht(*s)));
    if (s->Zustand == ZUSTAND_FREISTOSS && std::fabs(s->akteur[AKTEUR_BALL].x - linie) < kTornah) {
      s->ausfuehrender = s->schuetzen[frei][SCHUETZE_FREISTOSS];
    } else if (s->Zustand == ZUSTAND_ELFMETER && s->elfer_stand == 0) {
      s->ausfuehrender = s->schuetzen[frei][SCHUETZE_ELFMETER];
    } else if (s->Zustand == ZUSTAND_ECKE) {
      s->ausfuehrender = s->schuetzen[frei][SCHUETZE_ECKE];
      erster = 0;
      s->standard_flag[STANDARD_ECKE] = 0;
    }
  }

  Jaeger jaeger[2];
  for (int32_t i = 0; i < SPIELFELD_SPIELER; ++i) {
    const uint8_t rolle = s->akteur[i].rolle;
    if (!spielt_mit(*s, i) || Spielfeld_Geht_Raus(s, i) || Spielfeld_Kommt_Rein(s, i)) continue;
    if (std::find(std::begin(kRollenOhneJagd), std::end(kRollenOhneJagd), rolle) != std::end(kRollenOhneJagd)) continue;
    const float t = zeit_zum_ball(*s, i);
    if (t != -1.0f) jaeger[seite_von(i)].nehmen(i, t);
  }
  s->ausfuehrender = -1;
  s->zweiter_ausfuehrender = -1;

  // In open play both sides chase; at a restart only the side awarded the ball.
  const bool offen = s->Zustand == ZUSTAND_SPIEL;
  int32_t erster_jaeger = -1;
  float erste_zeit = kKeineZeit;
  for (int seite = 0; seite < 2; ++seite) {
    const Jaeger& j = jaeger[seite];
    s->jaeger[seite] = -1;
    if (j.bester < 0 || (!offen && seite == letzte)) continue;
    s->jaeger[seite] = j.bester;
    anspruch(*s, j.bester);
    restart_rolle(*s, seite, j);
    if (erster_jaeger < 0 || j.zeit_bester < erste_zeit) {
      erster_jaeger = j.bester;
      erste_zeit = j.zeit_bester;
    }
  }
  s->balljaeger = erster_jaeger;
  s->balljaeger_reichweite = erster_jaeger < 0 ? -1.0f : erste_zeit;
}

uint8_t Spielfeld_Standard_Aufstellen(Spielfeld* s) {
  if (!s || !Spielfeld_Modul_Bereit()) return 0;
  // The restart waits until the referee has finished his whistle or his card.
  if (s->neustart != 0 || aktuell(s->akteur[AKTEUR_SCHIEDSRICHTER]).halten != 0) return 0;
  if (s->Zustand != ZUSTAND_ABGANG) {
    // Play stands: the queued substitutions are carried out, unless it stands
    // for a hurt player, who may yet go off himself. A hurt player who has
    // gone unreplaced is replaced first; not in a shoot-out, whose takers are
    // the players on the pitch at the whistle.
    if (s->Zustand != ZUSTAND_FOUL) {
      if (s->Zustand != ZUSTAND_ELFMETERSCHIESSEN) Spielfeld_Verletzte_Ersetzen(s);
      Spielfeld_Auswechseln(s);
    }
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
      Spielfeld_Akteur& a = s->akteur[i];
      a.ball_anspruch = 0;
      aktuell(a).halten = 0;
      if (a.rolle == 0) a.warte_timer = 0.0f;
    }
    if (s->Zustand != ZUSTAND_FOUL) Spielfeld_Balljaeger_Waehlen(s);
  }

  const int32_t z = s->Zustand;
  const bool springen = s->standard_offen <= 0 && z != ZUSTAND_ABGANG && z != ZUSTAND_STANDARD && z != ZUSTAND_FOUL &&
                        z != ZUSTAND_TOR;
  const float mitte_x = static_cast<float>(SPIELFELD_LAENGE / 2);
  const float mitte_y = static_cast<float>(SPIELFELD_BREITE / 2);
  uint8_t ergebnis = 0;
  for (int32_t i = 0; i <= AKTEUR_LINIENRICHTER_2; ++i) {
    Spielfeld_Akteur& a = s->akteur[i];
    if (a.rolle == ROLLE_KOMMT_REIN || a.rolle == ROLLE_GEHT_RAUS) continue;
    if (a.rolle == 0) {
      Spielfeld_Aktion& e = aktuell(a);
      e.ziel_x = a.x;
      e.ziel_y = a.y;
    }
    Spielfeld_Akteur_Verteiler(s, i);
    const bool bewegt = a.vx != 0.0f || a.vy != 0.0f;
    if (ist_spieler(i) && auf_dem_feld(*s, i)) {
      const Spielfeld_Aktion& e = aktuell(a);
      const float x = bewegt ? e.ziel_x : a.x;
      const float y = bewegt ? e.ziel_y : a.y;
      if (Mathe_Float_Abstand(x - mitte_x, y - mitte_y) > kMittelkreis) ergebnis = 2;
    }
    if (springen && bewegt) {
      Spielfeld_Akteur_Setzen(s, i, -1, -1, -1);
      ergebnis = 1;
    }
  }
  s->neustart = 1;
  return ergebnis;
}
