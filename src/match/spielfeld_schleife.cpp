#include "match/spielfeld_schleife.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_geometrie.h"
#include "match/spielfeld_linien.h"
#include "match/spielfeld_offizielle.h"
#include "match/spielfeld_parallel.h"
#include "match/spielfeld_physik.h"
#include "match/spielfeld_positionen.h"
#include "match/spielfeld_situation.h"
#include "match/spielfeld_standard.h"
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielfeld_verhalten.h"
#include "match/spielfeld_szene.h"
#include "match/spielfeld_verteiler.h"
#include "match/spielfeld_konstanten.h"
#include "match/spielansicht.h"
#include "match/spielfeld_masse.h"
#include "match/spielszene_meldung.h"
#include "match/stadion_sound.h"
#include "menu/menue_optionen.h"
#include "platform/datei.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/timer.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "season/wettbewerb_regeln.h"
#include "match/spieltag.h"
#include "match/haken.h"

namespace {

Spielfeld_Modul_Daten& M = Spielfeld_Modul;

// Action templates the loop chooses itself.
constexpr int32_t kTorwartGespannt = 42;     // "TORW STEHEN O BALL GSPNT"
constexpr int32_t kSchiriSteht = 82;         // "SCHIEDSRICHTER STEHEN 1"
constexpr int32_t kLinienrichterSteht = 84;  // "LINIENRICHTER STEHEN 1"
// While a substitute walks on or off, or a keeper who came on fades into his
// goal, a prepared set piece waits.
constexpr int32_t kWechselRollen[] = {36, 37, 38, 39, 50};

// The offside state once the referee has called it: a free kick for the defenders.
constexpr uint8_t kAbseitsGepfiffen = 2;

constexpr int32_t kErholung = 36;  // energy a resting player regains per turn: trunc(2.0 * 18.0)
constexpr int16_t kRuheZaehler = 35;
constexpr int32_t kSchrittZeit = static_cast<int32_t>(SPIELFELD_SCHRITT_ZEIT);
// A kick-off that never settles would hold the program; it ends after this many steps.
constexpr int kAnstossHoechstens = 5000;

// How long the last call's waiting match has till its real-time step (ms).
int32_t warte_ms = 0;

// What a match's step leaves for the module when it runs on a thread of the
// day's round: it is applied on the main thread after the round, in the order
// of the matches.
struct Schritt_Ergebnis {
  Spielfeld* spiel = nullptr;
  bool tor_szene = false;
  bool elfer = false;
  // The thread's current ball when the step ended.
  Spielfeld_Akteur* ball = nullptr;
  Spielfeld_Aktion* ball_aktion = nullptr;
  float ball_x = 0.0f;
  float ball_y = 0.0f;
};
thread_local Schritt_Ergebnis* ergebnis = nullptr;
// The matches due in this call, when they step side by side (main thread only).
std::vector<Schritt_Ergebnis> faellig;

struct Lauf {
  bool zeichnen;
  Spielfeld* einzeln;
  int32_t* elfer;
  bool nicht_warten;
  float vorschub = VORSCHUB_NICHTS;
  Spielfeld* gezeigt = nullptr;
  Spielfeld* wiederholend = nullptr;
  Spielfeld* leerlauf = nullptr;
  Spielfeld* erstes_m2 = nullptr;  // the chain of matches shown in further view slots
  Spielfeld* letztes_m2 = nullptr;
  bool aktive_gesehen = false;
  bool spieler_weg = false;  // the shown match's players have left the pitch
  bool geschritten = false;
  bool nicht_faellig = false;  // a match waits for its real-time step
};

Spielfeld_Aktion& aktuelle_aktion(Spielfeld_Akteur& a) {
  return a.aktion[static_cast<uint8_t>(a.aktion_index) % SPIELFELD_AKTIONEN];
}

void ball_zeigen(Spielfeld& s) {
  M.ball = &s.akteur[AKTEUR_BALL];
  M.ball_aktion = &aktuelle_aktion(*M.ball);
}

bool auf_dem_feld(const Spielfeld& s, int i) {
  return i < SPIELFELD_SPIELER && (s.spieler[i].status & SPIELER_AUF_DEM_FELD);
}

// Clock times wrap; these differences follow them across the wrap.
int32_t minus(int32_t zeit, int32_t ms) {
  return static_cast<int32_t>(static_cast<uint32_t>(zeit) - static_cast<uint32_t>(ms));
}

void standards_loeschen(Spielfeld& s) { std::fill(std::begin(s.standard_flag), std::end(s.standard_flag), 0); }

// A player who has left the pitch at a break: he sits on the bench, still.
void auf_die_bank(Spielfeld& s, int i) {
  Spielfeld_Akteur& a = s.akteur[i];
  s.spieler[i].status |= SPIELER_HAT_FELD_VERLASSEN;
  int32_t x = 0;
  int32_t y = 0;
  Spielfeld_Bankplatz_Vergeben(&s, i, &x, &y);
  Spielfeld_Akteur_Setzen(&s, i, x, y, 0);
  a.vx = a.vy = 0.0f;
  a.aktiv = 0;
}

// What every end of a half clears: the busy actions and the flags of the
// players that do not outlast it.
void halbzeit_aufraeumen(Spielfeld& s) {
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    Spielfeld_Akteur& a = s.akteur[i];
    // A player the whistle caught on his way off after a substitution has
    // left all the same, as at a kick-off: he sits on the bench. Kept on the
    // pitch without his role, he played on beside his substitute as a twelfth
    // man, and took a place among the shoot-out's takers.
    if (a.rolle == ROLLE_GEHT_RAUS || a.rolle == ROLLE_GEHT_RAUS_LAEUFT) {
      Spielfeld_Spieler& sp = s.spieler[i];
      if (!(sp.status & (SPIELER_VERLETZT | SPIELER_GELBROT | SPIELER_ROT))) sp.status &= ~SPIELER_AUF_DEM_FELD;
      auf_die_bank(s, i);
    }
    // So has a hurt player the whistle caught limping off; ending his walk
    // here, it left him on the pitch to play on. The co-trainer is not asked
    // here: the whistle may come from the match day, outside the match's own
    // step and its random numbers. He brings a substitute on for him at the
    // next half's kick-off (Spielfeld_Verletzte_Ersetzen).
    if (a.rolle == ROLLE_VERLETZT_GEHT || a.rolle == ROLLE_VERLETZT_WEG) Spielfeld_Verletzter_Geht(&s, i, false);
    a.rolle = 0;
  }
  for (Spielfeld_Spieler& sp : s.spieler) sp.status &= SPIELER_HALBZEIT_MASKE;
}

// The match's minute clock; false when the match day ends its step here (the
// half-time whistle of a shown match).
bool minutenuhr(Spielfeld& s) {
  const float pro_minute = static_cast<float>(Spieltag_Schritte_Pro_Minute());
  // While play stands the clock of a shown match runs at the match's
  // interruption factor / 10: the match whistles its halves by its own minute.
  // The match day ends an unseen match by the day's minute, so its minute
  // keeps pace with the day's, or its players would be on the pitch for
  // fewer minutes than the match lasted.
  const bool steht = s.Zustand != ZUSTAND_SPIEL && s.ansicht != 0;
  s.minuten_zaehler -= steht ? 2.0f * s.unterbrechung_faktor / 10.0f : 2.0f;
  if (s.minuten_zaehler <= 0.001f) {
    s.minuten_zaehler = pro_minute;
    if (s.elfer_countdown == 0) ++s.minute;
    Spielfeld_Minute_Spielzeit(&s);
    Spiele_Set_Zaehler(s.spiel, 255);
    if (Spieltag_Spiel_Weiter(&s)) return false;
  }
  s.sekunde = s.elfer_countdown ? 0 : static_cast<int16_t>((pro_minute - s.minuten_zaehler) * 60.0f / pro_minute);
  return true;
}

// The restart on the centre spot after a goal.
void mittelanstoss(Spielfeld& s) {
  s.wiederholung = 1;
  s.ballhalter = -1;
  s.neustart = 0;
  s.foul = 0;
  standards_loeschen(s);
  s.Zustand = ZUSTAND_ANSTOSS;
  s.Ballphase = BALLPHASE_IM_SPIEL;
  Spielfeld_Akteur_Setzen(&s, AKTEUR_BALL, M.masse.laenge / 2, M.masse.breite / 2, 0);
}

// The half-time whistle has sounded: the players walk off.
void abgang(Spielfeld& s) {
  s.Zustand = ZUSTAND_ABGANG;
  s.foul = 0;
  standards_loeschen(s);
  s.neustart = 0;
  s.standard_offen = 0;
  halbzeit_aufraeumen(s);
  Spielfeld_Spieler_Abgang(&s, 0);
}

// A called offside or a pending foul becomes a penalty or a free kick, by where
// it happened.
void foul_ahnden(Spielfeld& s) {
  const Spielfeld_Masse& m = M.masse;
  float x = static_cast<float>(m.laenge / 2 - 3000);
  float y = static_cast<float>(m.breite / 2 + 1000);
  int seite = 1 - s.seiten_getauscht;
  if (s.abseits == kAbseitsGepfiffen) {
    // The crowd's one-in-four chance to cheer is drawn whether or not the match
    // is heard, so that a shown match draws the same numbers as an unseen one.
    if (Zufall(0, 3) == 0 && s.sound) Stadion_Sound_Zufall(3, 0, 320, 4, 2);
    x = s.strafstoss_x;
    y = s.strafstoss_y;
    seite = s.strafstoss_seite;
    Spielfeld_Statistik_Ereignis(&s, SPIELFELD_EREIGNIS_ABSEITS, s.vorderster, -1);
  } else {
    ++s.fouls[s.foul_spieler >= 16 ? 1 : 0];
    s.ball_ereignis = 0;
    // The referee whistles where he stands.
    const Spielfeld_Akteur& schiri = s.akteur[AKTEUR_SCHIEDSRICHTER];
    Spielfeld_Aktion_Setzen(&s, AKTEUR_SCHIEDSRICHTER, schiri.x, schiri.y, 0.0f, 0, ANIMATION_SCHIRI_PFEIFT, 0, -1.0f,
                            0, -1, 1, 1, AKTION_AKTUELL, 0);
    Spielfeld_Foul_Ahnden(&s);
    if (s.sound) Stadion_Sound_Zufall(4, 0, 320, 4, s.foul_seite == 1 ? 2 : 4);
    x = s.foul_x;
    y = s.foul_y;
    seite = s.foul_seite;
  }
  const int tor = (1 - seite) ^ s.seiten_getauscht;
  const float tiefe = static_cast<float>(m.strafraum_x[0]);
  const bool im_strafraum = y >= static_cast<float>(m.strafraum_unten[tor]) &&
                            y <= static_cast<float>(m.strafraum_oben[tor]) &&
                            std::fabs(x - static_cast<float>(s.tor_x[seite])) <= tiefe;
  if (im_strafraum) {
    ++s.elfmeter[seite];
    Spielfeld_Elfmeter(&s);
  } else {
    ++s.freistoesse[seite];
    Spielfeld_Freistoss(&s, x, y, seite);
  }
}

void foul_und_elfer_uhr(Spielfeld& s) {
  if (s.foul && s.Zustand != ZUSTAND_FOUL) {
    if (s.elfer_stand != 0)
      s.foul = 0;
    else if (M.ball->hoehe != 0.0f)
      s.foul = 1;
    else
      --s.foul;
  }
  // A shoot-out kick's countdown holds at 15 until the ball is played.
  const bool haelt = s.elfer_countdown == 15 && s.ball_ereignis == 0;
  if (s.elfer_countdown && !haelt && --s.elfer_countdown == 0) {
    s.elfer_stand = 2;
    if (s.ball_ereignis == 1 && s.abseits != kAbseitsGepfiffen && s.foul != 1) {
      Spielfeld_Tor_Zaehlen(&s, M.ball->x >= static_cast<float>(M.masse.laenge / 2) ? 1 : 0);
      if (ergebnis)
        ergebnis->tor_szene = true;
      else
        M.werte.tor_szene = 1;
      s.tor_szene = 1;
      s.ball_ereignis = 0;
    }
  }
}

void ansicht_verketten(Spielfeld& s, Lauf& l, bool live) {
  if (s.ansicht == 1) {
    if (M.erstes_bild) {
      M.erstes_bild = 0;
      s.neu_zeichnen = 0;
    }
    if (live)
      l.gezeigt = &s;
    else
      l.wiederholend = &s;
    if (l.erstes_m2) s.naechstes = l.erstes_m2;
  } else if (s.ansicht == 2 && live) {
    s.ball_sichtbar = 1;
    s.neu_zeichnen = 0;
    if (l.letztes_m2) {
      l.letztes_m2->naechstes = &s;
    } else {
      l.erstes_m2 = &s;
      if (l.gezeigt) l.gezeigt->naechstes = &s;
    }
    l.letztes_m2 = &s;
  }
}

bool wechsel_laeuft(const Spielfeld& s) {
  for (int i = 0; i < SPIELFELD_SPIELER; ++i)
    for (int32_t rolle : kWechselRollen)
      if (s.akteur[i].rolle == rolle) return true;
  return false;
}

// One actor a turn gets to think; after the referee a prepared set piece may start.
void denk_runde(Spielfeld& s) {
  if (s.denk_countdown > 1) {
    --s.denk_countdown;
    return;
  }
  s.denk_countdown = 0;
  int32_t& c = s.denk_cursor;
  const bool darf = s.Zustand >= ZUSTAND_SPIEL && s.Zustand <= ZUSTAND_TOR;
  if (darf && s.akteur[c].warte_timer == 0.0f && (s.standard_flag[2] == 0 || c >= AKTEUR_SCHIEDSRICHTER)) {
    s.akteur[c].denken = 1;
    ++c;
  }
  if (c > AKTEUR_SCHIEDSRICHTER) {
    c = 0;
    if (s.standard_offen > 0 && !wechsel_laeuft(s)) {
      s.standard_offen = -1;
      if (s.Zustand == ZUSTAND_STANDARD) s.Zustand = ZUSTAND_SPIEL;
    }
  }
}

// An idle actor takes his resting action.
void ruheaktion(Spielfeld_Akteur& a, int i, Spielfeld_Aktion& akt) {
  if (a.torwart) {
    // Now and then a keeper keeps his tense stance.
    if (akt.animation == kTorwartGespannt && Zufall(0, 41) == 0) return;
    akt.animation = kTorwartSteht;
  } else if (i == AKTEUR_SCHIEDSRICHTER) {
    akt.animation = kSchiriSteht;
  } else if (i == AKTEUR_LINIENRICHTER_1 || i == AKTEUR_LINIENRICHTER_2) {
    akt.animation = kLinienrichterSteht;
  } else {
    akt.animation = kStehen;
    Spielfeld_Ruheanimation_Wechseln(&a);
  }
  akt.kein_kontakt = 0;
  akt.ruhe = kRuheZaehler;
  akt.bild = 0;
}

// Play stands with nobody to restart it by taking the ball: the sides walk
// off, substitutes walk into place, a hurt player is seen to, a goal is
// cheered.
bool ohne_ausfuehrenden(int32_t z) {
  return z == ZUSTAND_ABGANG || z == ZUSTAND_STANDARD || z == ZUSTAND_FOUL || z == ZUSTAND_TOR;
}

// The actors' step; true when any of them moved.
bool akteure(Spielfeld& s, bool frei, int32_t zustand_vorher) {
  bool bewegt = false;
  // Outside open play the restart may take this step instead of the actors.
  if (s.Zustand != ZUSTAND_SPIEL && Spielfeld_Standard_Aufstellen(&s) != 0) return false;
  s.denk_akku -= 1.0f;
  const bool erholung = s.denk_akku <= 0.0f;
  // A player claims the ball at most once a step.
  std::fill(std::begin(s.anspruch), std::end(s.anspruch), uint8_t{0});
  for (int i = 0; i < SPIELFELD_AKTEURE; ++i) {
    Spielfeld_Akteur& a = s.akteur[i];
    if (!a.aktiv) continue;
    a.warte_timer = std::max(0.0f, a.warte_timer - SPIELFELD_SCHRITT_ZEIT);
    a.beruehr_timer = std::max(0.0f, a.beruehr_timer - SPIELFELD_SCHRITT_ZEIT);
    if (a.ball_anspruch && auf_dem_feld(s, i)) frei = false;
    if (a.denken) {
      Spielfeld_Akteur_Verteiler(&s, i);
      bewegt = true;
    }
    if (i == s.animation_ballhalter) {
      s.akteur[AKTEUR_BALL].aktiv = 1;
      s.ball_sichtbar = 1;
      s.animation_ballhalter = -1;
    }
    Spielfeld_Aktion& akt = aktuelle_aktion(a);
    if (akt.bild_zeit == 0.0f) {
      if (erholung && auf_dem_feld(s, i))
        s.spieler[i].Kraft = std::min(SPIELFELD_KRAFT_VOLL, s.spieler[i].Kraft + kErholung);
      if (i <= AKTEUR_LINIENRICHTER_2 && !a.denken && akt.animation >= 2) ruheaktion(a, i, akt);
    } else {
      Spielfeld_Aktion_Schritt(&s, i, &a, kSchrittZeit);
      // An animation that carries the ball would hide it and have the camera
      // follow this actor; the match view names such a table of animations but
      // no animation is known to be one, so the ball always stays in play here.
      bewegt = true;
    }
    // The action step may have moved the ring on.
    const Spielfeld_Aktion& lauf = aktuelle_aktion(a);
    if (lauf.tempo != 0.0f || lauf.vz0 != 0.0f) {
      Spielfeld_Physik_Schritt(&s, i, &a, kSchrittZeit, i == AKTEUR_BALL);
      bewegt = true;
    }
    if (a.reaktion != 0.0f) {
      const float grenze = i == s.balljaeger ? 0.7f : 1.0f;
      if (a.reaktion > grenze) {
        a.reaktion = 0.0f;
        a.denken = 1;
      } else {
        a.reaktion += SPIELFELD_SCHRITT_ZEIT / 1000.0f;
      }
    }
  }
  s.denk_countdown = std::max(s.denk_countdown, int32_t{1});
  // The chasers are chosen again while the ball is free: in open play, and
  // in a restart whose taker has not been found yet. A stoppage that has no
  // taker finds none: choosing again there only called for the restart's
  // set-up once more, which takes the step from the actors, and everybody
  // stood still every other step for as long as play stood (a hurt player
  // limped off at half his pace while the match clock ran on).
  if ((frei || s.Zustand != zustand_vorher) && (s.neustart || s.Zustand == ZUSTAND_SPIEL) &&
      !ohne_ausfuehrenden(s.Zustand))
    Spielfeld_Balljaeger_Waehlen(&s);
  if (s.denk_akku <= 0.0f) s.denk_akku += s.denk_intervall;
  return bewegt;
}

// The camera aims a little ahead of the ball, pulled toward the middle of the
// pitch, and moves on only when the ball leaves the middle of the window.
void kamera(Spielfeld& s) {
  const Spielfeld_Masse& m = M.masse;
  if (s.standard_offen > 0) {
    float x = static_cast<float>(m.laenge / 2);
    float y = 500.0f;
    if (s.kamera_spieler >= 0 && s.kamera_spieler < SPIELFELD_AKTEURE) {
      x = s.akteur[s.kamera_spieler].x;
      y = s.akteur[s.kamera_spieler].y;
    }
    s.Kamera_Ziel[0] = s.kamera_ziel_alt[0] = x;
    s.Kamera_Ziel[1] = s.kamera_ziel_alt[1] = y;
    return;
  }
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  const float x = ball.x + 0.25f * ball.vx;
  float y = ball.y + 0.25f * ball.vy;
  y += (static_cast<float>(m.breite / 2) - y) * 0.5f;
  const int64_t bx = int64_t{ball.bild_x} - s.Scroll_Position[0];
  const int64_t by = int64_t{ball.bild_y} - s.Scroll_Position[1];
  if (by < 110 || by > 370 || bx < 220 || bx > 420) {
    s.Kamera_Ziel[0] = s.kamera_ziel_alt[0] = x;
    s.Kamera_Ziel[1] = s.kamera_ziel_alt[1] = y;
  } else {
    s.Kamera_Ziel[0] = s.kamera_ziel_alt[0];
    s.Kamera_Ziel[1] = s.kamera_ziel_alt[1];
  }
  Spielszene_Kamera_Folgen(&s, &M.werte, false);
}

enum class Vorlauf { Uebergehen, Ende, Faellig };

// Whether a match steps now: not when it is over or idle, not when it is not
// due yet (then the loop ends).
Vorlauf vorlauf(Spielfeld& s, Lauf& l) {
  if (s.beendet || !s.aktiv) {
    if (s.ansicht == 1) l.gezeigt = &s;
    if (!s.aktiv) {
      s.Zustand = ZUSTAND_SPIEL;
      if (!s.beendet && !l.aktive_gesehen) l.leerlauf = &s;
    }
    return Vorlauf::Uebergehen;
  }
  if (!l.aktive_gesehen) {
    l.aktive_gesehen = true;
    l.leerlauf = nullptr;
  }
  if (l.einzeln && l.einzeln != &s) return Vorlauf::Uebergehen;

  M.aktuelles = &s;
  s.startzeit = M.werte.letzter_echtzeit_schritt;
  int64_t vergangen = M.echtzeit ? int64_t{M.takt_zeit} - s.startzeit : SPIELFELD_SCHRITT_MS;
  // A kick-off's steps are not shown: they run at once, not by the clock,
  // or a shown match's kick-off would never settle in its bounded loop.
  if (l.nicht_warten && vergangen < SPIELFELD_SCHRITT_MS) vergangen = SPIELFELD_SCHRITT_MS;
  // A clock that ran backwards steps at once.
  if (vergangen < 0) {
    s.startzeit = M.aufruf_zeit;
    vergangen = SPIELFELD_SCHRITT_MS;
  }
  if (s.ansicht == 1) {
    int oben = 0;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i)
      if (s.akteur[i].y > 0.0f) ++oben;
    l.spieler_weg = s.Zustand == ZUSTAND_ABGANG && oben <= 17;
  }
  if (vergangen < SPIELFELD_SCHRITT_MS && !M.werte.Zeitraffer) {
    M.werte.takt_ausgelassen = 1;
    l.nicht_faellig = true;
    return Vorlauf::Ende;
  }

  l.geschritten = true;
  s.wiederholung = 0;
  l.vorschub = VORSCHUB_SCHRITT;
  return Vorlauf::Faellig;
}

// The step of a due match, from the match's own random stream.
void rechnen(Spielfeld& s, Lauf& l) {
  M.aktuelles = &s;
  Zufall_Set_Seed(static_cast<int32_t>(s.seed));
  s.startzeit = M.aufruf_zeit;
  const int32_t zustand_vorher = s.Zustand;
  if (!M.szenen->gefunden && !M.werte.Pause && !l.einzeln && !minutenuhr(s)) {
    // The half is whistled: this match takes no more of the step (no scene
    // is being replayed here).
    if (s.ansicht == 1 && l.zeichnen) l.gezeigt = &s;
    s.seed = static_cast<uint32_t>(Zufall_Get_Seed());
    return;
  }

  if (s.ansicht == 1) {
    // Once the whistle has sent the players off, the views wait for the
    // day's other matches.
    if (s.halbzeit_flag == 2 && s.Zustand == ZUSTAND_ABGANG) Spielszene_Meldung_Alle(&s, SPIELFELD_WARTEN_TEXT);
    l.gezeigt = &s;
    if (s.ansicht_countdown && --s.ansicht_countdown == 0) M.werte.Pause = 0;
  }
  ball_zeigen(s);
  M.ball_x = M.ball->x;
  M.ball_y = M.ball->y;

  const bool live = !M.szenen->gefunden && !M.werte.Pause;
  // Only the match the player looks at is heard, and only while it really
  // plays: not the other views' matches, not a replay or a paused step.
  s.sound = live && s.ansicht == 1 && Spielszene_Aktives_Spiel() == &s ? 1 : 0;
  if (live && s.neustart_countdown && --s.neustart_countdown == 0) mittelanstoss(s);
  if (l.elfer && *l.elfer == 0 && s.elfer_stand != 0) *l.elfer = 1;
  if (live) {
    if (s.halbzeit_flag == 2 && s.Zustand != ZUSTAND_ABGANG) abgang(s);
    if ((s.abseits == kAbseitsGepfiffen || s.foul == 1) && s.Zustand != ZUSTAND_FREISTOSS) foul_ahnden(s);
    foul_und_elfer_uhr(s);
  } else {
    l.vorschub = VORSCHUB_STEHT;
  }
  if (l.zeichnen) ansicht_verketten(s, l, live);
  if (live) {
    s.akteur[AKTEUR_BALL].aktiv = 1;
    const bool frei = s.ballhalter == -1;
    denk_runde(s);
    if (akteure(s, frei, zustand_vorher)) {
      Spielfeld_Situation_Auswerten(&s);
      kamera(s);
    }
  }
  s.seed = static_cast<uint32_t>(Zufall_Get_Seed());
  s.sound = 0;
}

// One match's step; false when it is not due yet and the loop ends.
bool spiel_schritt(Spielfeld& s, Lauf& l) {
  const Vorlauf v = vorlauf(s, l);
  if (v == Vorlauf::Faellig) rechnen(s, l);
  return v != Vorlauf::Ende;
}

// The due matches of the call are stepped apart from each other: none is
// shown or replayed, nothing is paced by the clock, and the generator is
// running.
bool ungesehen(const Lauf& l) {
  if (l.einzeln || M.echtzeit || M.szenen->gefunden || M.werte.Pause || !Zufall_Bereit()) return false;
  for (Liste_Element* e = M.liste.naechstes; e; e = e->naechstes)
    if (static_cast<const Spielfeld*>(e->daten)->ansicht != 0) return false;
  return true;
}

// ... and side by side, on several threads.
bool nebeneinander(const Lauf& l) { return Spielfeld_Threads() > 1 && ungesehen(l); }

// The step of the i-th due match on a copy of the call's run. What it leaves
// for the module gathers over the steps of a round; the ball is the last one's.
void faelliger_schritt(int i, const Lauf& lauf) {
  Schritt_Ergebnis& e = faellig[static_cast<std::size_t>(i)];
  Lauf l = lauf;
  int32_t elfer = 0;
  if (l.elfer) l.elfer = &elfer;
  ergebnis = &e;
  rechnen(*e.spiel, l);
  ergebnis = nullptr;
  e.elfer = e.elfer || elfer != 0;
  e.ball = M.ball;
  e.ball_aktion = M.ball_aktion;
  e.ball_x = M.ball_x;
  e.ball_y = M.ball_y;
}

// Task i of the round.
void runde_aufgabe(int i, void* lauf) { faelliger_schritt(i, *static_cast<const Lauf*>(lauf)); }
// Task i of a round of several steps, at its step t.
void schritte_aufgabe(int i, int, void* lauf) { faelliger_schritt(i, *static_cast<const Lauf*>(lauf)); }

// The round has ended: what its steps left goes to the module, and the main
// thread ends as the serial loop leaves it: on the last stepped match, with
// its random stream.
void runde_uebernehmen(Lauf& l) {
  for (const Schritt_Ergebnis& e : faellig) {
    if (e.tor_szene) M.werte.tor_szene = 1;
    if (e.elfer && l.elfer && *l.elfer == 0) *l.elfer = 1;
  }
  const Schritt_Ergebnis& letztes = faellig.back();
  M.aktuelles = letztes.spiel;
  M.ball = letztes.ball;
  M.ball_aktion = letztes.ball_aktion;
  M.ball_x = letztes.ball_x;
  M.ball_y = letztes.ball_y;
  Zufall_Set_Seed(static_cast<int32_t>(letztes.spiel->seed));
}

// Gathers the due matches of the call in the serial loop's order; false when
// a match ended the call before the list did.
bool faellige_sammeln(Lauf& l) {
  faellig.clear();
  for (Liste_Element* e = M.liste.naechstes; e; e = e->naechstes) {
    Spielfeld& s = *static_cast<Spielfeld*>(e->daten);
    const Vorlauf v = vorlauf(s, l);
    if (v == Vorlauf::Ende) return false;
    if (v == Vorlauf::Faellig) faellig.push_back(Schritt_Ergebnis{&s});
  }
  return true;
}

// The step of every match side by side. The order-bound parts of each (who is
// due, what goes to the module) run here as the serial loop runs them.
void alle_nebeneinander(Lauf& l) {
  faellige_sammeln(l);
  if (faellig.empty()) return;
  Spielfeld_Parallel(static_cast<int>(faellig.size()), runde_aufgabe, &l);
  runde_uebernehmen(l);
}

void ansicht_bild(Lauf& l) {
  Spielfeld& g = *l.gezeigt;
  if (l.zeichnen && !M.echtzeit) {
    Spielfeld_Ansicht_Starten();
    M.werte.letzter_echtzeit_schritt = SPIELFELD_KEINE_ZEIT;
  }
  ++M.bild_zaehler;
  if (static_cast<uint32_t>(M.aufruf_zeit) - static_cast<uint32_t>(M.messung_zeit) > 1000u) {
    M.werte.bilder_pro_sekunde = M.bild_zaehler;
    M.bild_zaehler = 0;
    M.messung_zeit = M.aufruf_zeit;
  }
  (l.letztes_m2 ? l.letztes_m2 : &g)->naechstes = nullptr;
  M.werte.letzter_echtzeit_schritt = g.startzeit;
  if (g.wiederholung) {
    g.wiederholung = 0;
    return;
  }
  if (!l.zeichnen) return;
  g.ueberblendung = static_cast<uint8_t>(std::clamp(M.ansicht_oeffnen, 0, 255));
  M.ansicht_oeffnen = std::max(0, M.ansicht_oeffnen - 6);
  M.werte.takt_ausgelassen = 1;
  g.ansicht = 1;
  // Events waiting for the managers hurry the shown matches on.
  if (Menue_Ereignis_Flags_Zuruecksetzen(-1)) M.werte.Zeitraffer = 1;
  // A replay shows its next stored scene; it goes into the replay's copy of
  // the match, which the view draws in place of the standing match.
  const bool wiederholung = M.szenen->gefunden != 0;
  if (wiederholung) Spielfeld_Szene_Abspielen(Spielfeld_Szene_Wiederholt(), false);
  Spielfeld_Ansicht_Frame(&g);
  // Unless paused, the shown step goes into the scene ring: with several view
  // slots, that of the active slot's match. A replayed frame is no step: the
  // match stood, and storing it would keep the replay from ever catching up.
  if (!M.werte.Pause && !wiederholung) {
    Spielfeld* aktiv = M.grafik_geladen ? Spielszene_Aktives_Spiel() : nullptr;
    Spielfeld_Szene_Speichern(aktiv ? aktiv : &g);
  }
  if (M.werte.taste == ' ' || M.werte.Ansicht_Verlassen) {
    M.werte.Ansicht_Verlassen = 0;
    M.szenen->gefunden = 0;
    g.ansicht = 0;
    g.neu_zeichnen = 0;
    Spielfeld_Ansicht_Beenden();
    Spielfeld_Ansichten_Loeschen();
  }
  M.werte.taste = 255;
}

// The slower ticker of the options (a competition's rule 4): a frame of the
// results viewer stays on the screen till this long after the call began.
constexpr int32_t kTickerLangsamMs = 55;

// Sleeps rather than draws the frame again and again: the frame stands still.
void ticker_halten() {
  const auto jetzt = static_cast<int32_t>(Win95_Get_Zeit());
  // A clock that ran backwards starts the wait afresh.
  if (minus(jetzt, M.aufruf_zeit) < 0) M.aufruf_zeit = jetzt;
  const int32_t rest = kTickerLangsamMs - minus(jetzt, M.aufruf_zeit);
  if (rest > 0) Win95_Warten(static_cast<uint32_t>(rest));
}

// Without the 2-D view the competition results viewer shows the day's matches.
void ergebnis_anzeige(Lauf& l, int32_t minute, int32_t sekunde) {
  const bool taste = Eingabe_Zustand.taste != -1;
  const bool leerlauf = !l.geschritten && l.leerlauf;
  if (leerlauf) {
    M.aktuelles = l.leerlauf;
    l.geschritten = true;
    l.vorschub = M.werte.regel_4 ? VORSCHUB_SCHRITT : VORSCHUB_MINUTE;
  }
  const int32_t zehntel = sekunde / 10;
  const bool neues_zehntel = zehntel != M.letztes_zehntel && (minute != 0 || sekunde != 0);
  if (!M.werte.Pause && l.geschritten && !neues_zehntel && !taste && !leerlauf) return;
  // The ticker's clock is the day's: an unseen match's own minute counter runs
  // behind it, so the lowest of them stood at an hour when the day ended.
  Spielfeld_Ticker_Frame(&M.werte, minute + 1, sekunde);
  if (M.werte.regel_4 && !M.werte.betrachter_schliessen) ticker_halten();
  M.letzte_minute = minute;
  M.letztes_zehntel = zehntel;
  if (M.werte.Pause)
    l.vorschub = VORSCHUB_STEHT;
  else if (l.vorschub != VORSCHUB_MINUTE)
    l.vorschub = VORSCHUB_SCHRITT;
  if (!l.geschritten) l.vorschub = VORSCHUB_NICHTS;
  if (M.werte.betrachter_schliessen) l.vorschub = VORSCHUB_SCHLIESSEN;
}

}  // namespace

float Spielfeld_Hauptschleife(int32_t minute, int32_t sekunde, bool zeichnen, Spielfeld* einzeln, int32_t* elfer,
                              bool nicht_warten) {
  warte_ms = 0;
  if (!M.initialisiert) return VORSCHUB_NICHTS;
  if (!M.liste.naechstes) return VORSCHUB_KEIN_SPIEL;
  M.aufruf_zeit = static_cast<int32_t>(Win95_Get_Zeit());
  M.takt_zeit = M.echtzeit ? M.aufruf_zeit : 0;
  if (zeichnen && !M.echtzeit) M.werte.letzter_echtzeit_schritt = SPIELFELD_KEINE_ZEIT;
  M.aktuelles = nullptr;

  Lauf l{zeichnen, einzeln, elfer, nicht_warten};
  if (nebeneinander(l)) {
    alle_nebeneinander(l);
  } else {
    for (Liste_Element* e = M.liste.naechstes; e; e = e->naechstes)
      if (!spiel_schritt(*static_cast<Spielfeld*>(e->daten), l)) break;
  }

  if (l.spieler_weg && l.gezeigt) {
    // The shown match's players are off: the rest of the minute passes at once.
    M.werte.Pause = 0;
    l.vorschub = VORSCHUB_MINUTE;
    l.gezeigt->startzeit = minus(l.gezeigt->startzeit, 2000);
    M.werte.letzter_echtzeit_schritt = minus(M.werte.letzter_echtzeit_schritt, 2000);
    l.gezeigt->wiederholung = 1;
  }
  if (!l.gezeigt && !l.wiederholend) l.gezeigt = l.erstes_m2;
  if (!l.gezeigt) {
    Spielfeld* r = l.wiederholend;
    if (r && M.grafik_geladen && !Spielszene_Aktives_Spiel()) r = nullptr;
    if (r) {
      // The replaying match plays its next stored scene while the clock stands,
      // while a view slot shows a match.
      if (zeichnen && !M.echtzeit) Spielfeld_Ansicht_Starten();
      M.werte.letzter_echtzeit_schritt = r->startzeit;
      r->naechstes = nullptr;
      Spielfeld_Szene_Abspielen(r, false);
      l.vorschub = VORSCHUB_STEHT;
    } else if (!M.werte.Pause && (!M.echtzeit || l.geschritten || !M.werte.takt_ausgelassen)) {
      l.vorschub = VORSCHUB_SCHRITT;
      if (M.echtzeit && l.geschritten) {
        M.werte.takt_ausgelassen = 0;
        M.werte.Pause = 0;
      }
    }
  }
  if (l.gezeigt) ansicht_bild(l);
  if (!M.echtzeit && zeichnen) ergebnis_anzeige(l, minute, sekunde);
  // Real time: no step was due yet; the match day waits for it.
  if (M.echtzeit && l.nicht_faellig && !l.geschritten && !einzeln) {
    const auto seit = static_cast<int32_t>(static_cast<uint32_t>(Win95_Get_Zeit()) -
                                           static_cast<uint32_t>(M.werte.letzter_echtzeit_schritt));
    warte_ms = std::clamp(SPIELFELD_SCHRITT_MS - seit, 1, SPIELFELD_SCHRITT_MS);
  }
  return l.vorschub;
}

int32_t Spielfeld_Schritte_Vorweg(int32_t schritte) {
  if (schritte <= 0 || !M.initialisiert || !M.liste.naechstes) return 0;
  int32_t elfer = 0;
  Lauf l{true, nullptr, &elfer, false};
  if (!ungesehen(l)) return 0;
  // A club with two matches on the day would have them write to its players
  // turn by turn: those take one step each. The list is kept between calls,
  // so that a minute of the day allocates nothing.
  static std::vector<int32_t> teams;
  teams.clear();
  for (Liste_Element* e = M.liste.naechstes; e; e = e->naechstes) {
    const Spielfeld& s = *static_cast<const Spielfeld*>(e->daten);
    if (s.aktiv && !s.beendet) teams.insert(teams.end(), std::begin(s.team), std::end(s.team));
  }
  std::sort(teams.begin(), teams.end());
  if (std::adjacent_find(teams.begin(), teams.end()) != teams.end()) return 0;
  // As a call of the main loop begins.
  M.aufruf_zeit = static_cast<int32_t>(Win95_Get_Zeit());
  M.takt_zeit = 0;
  M.werte.letzter_echtzeit_schritt = SPIELFELD_KEINE_ZEIT;
  M.aktuelles = nullptr;
  // Which matches are due stays so till the minute's end: only the match day
  // ends a match, and unseen matches are never kept waiting for the clock.
  if (!faellige_sammeln(l) || faellig.empty()) return 0;
  Spielfeld_Parallel_Schritte(static_cast<int>(faellig.size()), schritte, schritte_aufgabe, &l);
  runde_uebernehmen(l);
  return schritte;
}

bool Spielfeld_Allein_Beginnen() {
  if (!M.initialisiert || !M.liste.naechstes) return false;
  Lauf l{true, nullptr, nullptr, false};
  if (!ungesehen(l)) return false;
  // As a call of the main loop begins.
  M.aufruf_zeit = static_cast<int32_t>(Win95_Get_Zeit());
  M.takt_zeit = 0;
  M.werte.letzter_echtzeit_schritt = SPIELFELD_KEINE_ZEIT;
  M.aktuelles = nullptr;
  return true;
}

bool Spielfeld_Schritt_Allein(Spielfeld* s) {
  if (!s || s->beendet || !s->aktiv || s->ansicht != 0) return false;
  // What the main loop does before a due unseen match's step; the steps'
  // counter is the main thread's and left alone.
  M.aktuelles = s;
  s->startzeit = M.werte.letzter_echtzeit_schritt;
  s->wiederholung = 0;
  Schritt_Ergebnis e{s};
  Lauf l{true, nullptr, nullptr, false};
  ergebnis = &e;
  rechnen(*s, l);
  ergebnis = nullptr;
  return e.tor_szene;
}

void Spielfeld_Allein_Abschliessen(bool tor_szene) {
  if (!M.initialisiert) return;
  if (tor_szene) M.werte.tor_szene = 1;
  M.aktuelles = nullptr;
  for (Liste_Element* e = M.liste.naechstes; e; e = e->naechstes) {
    Spielfeld& s = *static_cast<Spielfeld*>(e->daten);
    if (!s.aktiv) continue;
    M.aktuelles = &s;
    ball_zeigen(s);
    M.ball_x = M.ball->x;
    M.ball_y = M.ball->y;
  }
}

int32_t Spielfeld_Warten_Ms() { return M.initialisiert ? warte_ms : 0; }

namespace {

// A kick-off's step of match s alone, as the main loop takes it for that
// match only: the match's clock stands meanwhile.
void anstoss_schritt(Spielfeld& s, bool allein) {
  if (!allein) {
    Spielfeld_Hauptschleife(0, 0, false, &s, nullptr, true);
    return;
  }
  // A match the engine does not play stands ready at once, as the loop
  // leaves it.
  if (!s.aktiv) s.Zustand = ZUSTAND_SPIEL;
  if (s.beendet || !s.aktiv) return;
  M.aktuelles = &s;
  s.startzeit = M.werte.letzter_echtzeit_schritt;
  s.wiederholung = 0;
  // What the step leaves for the module stays with the match's own result,
  // as in the steps of its halves; a kick-off leaves no goal scene (only an
  // engine's shoot-out kick makes one, and an unseen shoot-out is drawn).
  Schritt_Ergebnis e{&s};
  Lauf l{false, &s, nullptr, true};
  ergebnis = &e;
  rechnen(s, l);
  ergebnis = nullptr;
}

Spielfeld* anpfiff(Spielfeld& s, bool allein) {
  Zufall_Set_Seed(static_cast<int32_t>(s.seed));
  ball_zeigen(s);

  ++s.halbzeit;
  s.minuten_zaehler = static_cast<float>(Spieltag_Schritte_Pro_Minute());
  s.neue_halbzeit = 1;
  s.neustart_countdown = 0;
  s.nachspielzeit = 0;
  s.standard_offen = 0;
  s.halbzeit_flag = 0;
  s.abseits = 0;
  standards_loeschen(s);
  s.foul = 0;
  s.seiten_getauscht ^= 1;
  Spielfeld_Tore_Setzen(&s);
  M.ball->hoehe = 0.0f;
  M.ball_aktion->vz0 = 0.0f;
  s.ball_ereignis = 0;
  // The referee's last whistle does not hold up the kick-off.
  aktuelle_aktion(s.akteur[AKTEUR_SCHIEDSRICHTER]).halten = 0;

  // The break gives back a quarter to a half of the energy each player lacks.
  for (Spielfeld_Spieler& sp : s.spieler) {
    const double fehlt = SPIELFELD_KRAFT_VOLL - sp.Kraft;
    const auto viertel = static_cast<int32_t>(fehlt * 0.25);
    const auto haelfte = static_cast<int32_t>(fehlt * 0.5);
    sp.Kraft += Zufall_Bereich(std::min(viertel, haelfte), std::max(viertel, haelfte));
  }
  for (int seite = 0; seite < 2; ++seite) {
    Spielfeld_Team_An_Positionen(&s, seite, s.seiten_getauscht ^ seite);
    Spielfeld_Trainer_Steuern(&s, AKTEUR_TRAINER + seite, true);
  }
  // A player sent off shortly before the whistle may still have been walking
  // off: the break ended his walk, and with no role he would stand where the
  // teams were put, perhaps in the other half, and hold up the kick-off for
  // the rest of the match. He sits on the bench.
  for (int32_t i = 0; i < SPIELFELD_SPIELER; ++i) {
    Spielfeld_Spieler& sp = s.spieler[i];
    if (!(sp.status & (SPIELER_GELBROT | SPIELER_ROT)) || (sp.status & SPIELER_HAT_FELD_VERLASSEN)) continue;
    if (!(sp.status & SPIELER_AUF_DEM_FELD)) continue;
    auf_die_bank(s, i);
    s.akteur[i].rolle = 0;
  }

  s.ballhalter = -1;
  s.ballbesitz = static_cast<uint8_t>(1 - s.anstoss_wechsel);
  // The chooser gives the kick-off to the side that did not touch the ball last.
  s.letzte_seite = static_cast<uint8_t>(1 - s.ballbesitz);
  s.anstoss_wechsel ^= 1;
  s.Zustand = ZUSTAND_ANSTOSS;
  s.neustart = 0;
  Spielfeld_Heatmap_Spiegeln(&s);
  Spielfeld_Akteur_Setzen(&s, AKTEUR_BALL, M.masse.laenge / 2, M.masse.breite / 2, 0);
  M.ball->hoehe = 0.0f;
  M.ball->vx = 0.0f;
  M.ball->vy = 0.0f;
  M.ball_aktion->tempo = 0.0f;
  M.ball_aktion->vz0 = 0.0f;
  s.Ballphase = BALLPHASE_IM_SPIEL;
  Spielfeld_Balljaeger_Waehlen(&s);

  // A finished match takes no more steps, so it cannot settle either. The
  // kick-off counts its own steps: a match played alone on a thread must not
  // count those of the others.
  for (int schritte = 0; s.Zustand != ZUSTAND_SPIEL && !s.beendet; ++schritte) {
    if (schritte >= kAnstossHoechstens) {
      Debug_Printf("Spielfeld_Halbzeit_Anpfiff: Anstoss nach %d Schritten abgebrochen!\n", kAnstossHoechstens);
      break;
    }
    anstoss_schritt(s, allein);
    if (!allein && Eingabe_Taste_Holen() == '?') break;
  }

  if (s.halbzeit == 1) {
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
      std::fill(std::begin(s.spieler[i].heatmap), std::end(s.spieler[i].heatmap), 0);
      s.statistik[i][5] = 0;
      s.akteur[i].statistik_timer = 0;
    }
  }
  if (M.echtzeit) Spielszene_Leer();
  s.seed = static_cast<uint32_t>(Zufall_Get_Seed());
  return &s;
}

}  // namespace

Spielfeld* Spielfeld_Halbzeit_Anpfiff(int32_t spiel) {
  Spielfeld* s = Spielfeld_Zeiger(spiel);
  return s ? anpfiff(*s, false) : nullptr;
}

Spielfeld* Spielfeld_Halbzeit_Anpfiff_Allein(Spielfeld* s) {
  if (!s || s->ansicht != 0) return nullptr;
  return anpfiff(*s, true);
}

void Spielfeld_Halbzeitpfiff(int32_t spiel) {
  Spielfeld* s = Spielfeld_Zeiger(spiel);
  if (!s) return;
  halbzeit_aufraeumen(*s);
  s->halbzeit_flag = 2;
  standards_loeschen(*s);
  s->foul = 0;
  s->neustart_countdown = 0;
  s->elfer_countdown = 0;
  s->elfer_stand = 0;
  s->Zustand = ZUSTAND_ABGANG;
}

void Spielfeld_Abpfiff(int32_t spiel) {
  if (spiel == -1) return;
  Spielfeld* s = Spielfeld_Zeiger(spiel);
  if (!s) return;
  if (s->ansicht == 1) {
    s->ansicht_countdown = 30;
  } else {
    s->ansicht = 0;
    s->beendet = 1;
  }
}

void Spielfeld_Minute_Spielzeit(Spielfeld* s) {
  if (!s) return;
  // The minutes the referee adds to a half are not counted: a player on the
  // pitch throughout has the match's length, whenever the whistle came.
  if (const Spiele_Spiel* satz = Spiele_Get_Spiel(s->spiel, true);
      satz && s->halbzeit > 0 && Wettbewerb_Halbzeit_Ende(satz->wettbewerb, s->minute - 1, s->halbzeit - 1) > 0)
    return;
  for (Spielfeld_Spieler& sp : s->spieler)
    if ((sp.status & SPIELER_AUF_DEM_FELD) && sp.dabei && sp.minuten < 255) ++sp.minuten;
}

void Spielfeld_Ansichten_Loeschen() {
  if (!M.initialisiert) return;
  for (Liste_Element* e = M.liste.naechstes; e; e = e->naechstes) static_cast<Spielfeld*>(e->daten)->ansicht = 0;
}
