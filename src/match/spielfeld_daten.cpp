#include "match/spielfeld_daten.h"

#include <algorithm>
#include <cstring>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_positionen.h"
#include "match/spielfeld_schleife.h"
#include "match/spielfeld_situation.h"
#include "match/spielfeld_werte.h"
#include "match/animations_satz.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/mathe.h"
#include "platform/timer.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "season/spiele_statistik.h"
#include "records/wettbewerb.h"
#include "squad/assis.h"

namespace {

Spielfeld_Modul_Daten& M = Spielfeld_Modul;

constexpr int32_t kSchiriTempo = 830;
constexpr float kSchiriReaktion = 0.1f;
constexpr uint8_t kManagerWertComputer = 70;
constexpr uint32_t kSchuetzenBits[3] = {0x4000, 0x8000, 0x10000};
constexpr uint32_t kSchuetzenMaske = 0x1E000;
// Roles that a new set piece leaves standing: substitutes walking on or off,
// injured players walking off.
constexpr uint8_t kBleibendeRollen[] = {36, 37, 38, 39, 46, 48};
// Spreads the handles over the generator's range, so that matches set up from
// one state of the main sequence draw different numbers from the first draw on.
constexpr uint64_t kStreuung = 2472137;
// The middle of the commitment scale 0..100.
constexpr uint8_t kEinsatzManager = 50;

int32_t laenge() { return M.masse.laenge; }
int32_t breite() { return M.masse.breite; }

uint32_t eigener_seed(int32_t haupt, int32_t spiel_id) {
  return static_cast<uint32_t>(haupt) + static_cast<uint32_t>(spiel_id) * static_cast<uint32_t>(kStreuung);
}

void bereich_kopieren(int code, int team, void* ziel, std::size_t groesse) {
  if (const void* quelle = Team_Zeiger(code, team, nullptr, WERT_LESEN)) std::memcpy(ziel, quelle, groesse);
}

// The side's match strength from its morale and premiums. The premiums read
// the league tables, which a forfeit booked later in the day's set-up changes:
// it is read in the day's order.
void staerke_eintragen(Spielfeld& s, int seite, int team, bool pokal, bool national, bool international) {
  s.team[seite] = team;
  s.spielstaerke[seite] = static_cast<uint8_t>(
      std::clamp(Team_Spielfeld_Staerke(team, pokal, national, international), 0, 99));
}

// The rest of the side from the club's own records.
void seite_eintragen(Spielfeld& s, int seite, int team) {
  s.haltung[seite] = 2;
  int32_t staerke[TEAM_STAERKE_FELDER];
  Team_Staerke(team, TEAM_STAERKE_ALLES, 0, staerke);
  s.team_staerke[seite] = staerke[TEAM_STAERKE_SCHNITT];
  s.wechsel_uebrig[seite] = 3;
  bereich_kopieren(TEAM_FARBEN, team, s.team_block[seite], sizeof s.team_block[seite]);
  bereich_kopieren(TEAM_SPIEL_TAKTIK, team, s.taktik_wahl[seite], sizeof s.taktik_wahl[seite]);
  s.manager_wert[seite] = Team_Hat_Manager(team) ? static_cast<uint8_t>(Team_Wert(TEAM_WERT_152, team, 0, WERT_LESEN))
                                                 : kManagerWertComputer;
  uint8_t gewohnheit[24] = {};
  bereich_kopieren(TEAM_TAKTIK_GEWOHNHEIT, team, gewohnheit, sizeof gewohnheit);
  for (int k = 0; k < 8; ++k) {
    // A choice outside 0..2 (a damaged record) reads the third option, never
    // beyond the table.
    const int wahl = std::min<int>(s.taktik_wahl[seite][k], 2);
    s.taktik_wert[seite][k] = gewohnheit[3 * k + wahl];
  }
  s.motivation[seite] = 2;
  // The break's rating list starts empty; the second half keeps its values
  // unless the manager's break says otherwise.
  std::memset(s.praemien[seite], -1, sizeof s.praemien[seite]);
  s.praemien_prozent[seite] = 100;
  // The club's line-up assistant coaches from the bench; a tactics assistant helps him.
  const int cotrainer = Assis_Finde_Assistent(team, ASSI_AUFSTELLUNG);
  if (cotrainer >= 0) {
    s.cotrainer[seite] = 1;
    s.cotrainer_faehigkeit[seite] = static_cast<uint8_t>(
        std::clamp(Assistent_Faehigkeit(team, cotrainer, ASSI_AUFSTELLUNG), 0, 99));
  }
  if (Assis_Finde_Assistent(team, ASSI_TAKTIK) >= 0) s.zweiter_assistent[seite] = 1;
}

// The stronger club lifts its match strength, the weaker loses some, and the
// side ahead on match strength gets up to 45 % more.
void staerke_ausgleichen(Spielfeld& s) {
  for (int seite = 0; seite < 2; ++seite) {
    int32_t v = s.team_staerke[seite];
    const int32_t andere = s.team_staerke[1 - seite];
    if (v - 40 > andere) v = v * 140 / 100;
    if (v + 40 < andere) v = v * 80 / 100;
    v = std::clamp(v, 0, 999);
    s.spielstaerke[seite] = static_cast<uint8_t>((s.spielstaerke[seite] * 30 + v * 7) / 100);
  }
  const int32_t d = s.spielstaerke[0] - s.spielstaerke[1];
  const int32_t bonus[2] = {std::clamp(d / 15, -45, 45), std::clamp(d / -15, -45, 45)};
  for (int seite = 0; seite < 2; ++seite)
    s.spielstaerke[seite] = static_cast<uint8_t>(std::clamp((bonus[seite] + 100) * s.spielstaerke[seite] / 100, 0, 99));
}

int32_t anweisung(int code, int team, int spnr, int32_t fehlt) {
  const int32_t wert = Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN);
  return wert == -1 ? fehlt : wert;
}

void spieler_eintragen(Spielfeld& s) {
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    Spielfeld_Spieler& sp = s.spieler[i];
    if (sp.nummer < 0) continue;
    const int seite = i < SPIELFELD_SPIELER / 2 ? 0 : 1;
    const int team = s.team[seite];
    const int spnr = sp.nummer;

    // Every player of the squad takes part: his minutes count while he is on the pitch.
    sp.dabei = 1;
    sp.anweisung_ende = 2;
    std::fill(std::begin(sp.anweisung), std::end(sp.anweisung), int8_t{2});
    if (!s.akteur[i].torwart) {
      for (int k = 0; k < 5; ++k)
        sp.anweisung[k] = static_cast<int8_t>(anweisung(TEAMSP_ANWEISUNG_1 + k, team, spnr, 2));
    } else {
      sp.anweisung[5] = static_cast<int8_t>(anweisung(TEAMSP_ANWEISUNG_3B, team, spnr, 1));
      sp.anweisung[6] = static_cast<int8_t>(anweisung(TEAMSP_ANWEISUNG_1B, team, spnr, 2));
      sp.anweisung[7] = static_cast<int8_t>(anweisung(TEAMSP_ANWEISUNG_1B + 1, team, spnr, 2));
    }

    if (sp.status & (SPIELER_AUF_DEM_FELD | SPIELER_AUF_DER_BANK)) {
      Spielfeld_Get_Spielerstaerke(&s, team, i);
      // A player no longer in the club reads -1: he takes no set piece.
      const int32_t flags = Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0, WERT_LESEN);
      const uint32_t bits = flags == -1 ? 0 : static_cast<uint32_t>(flags) & kSchuetzenMaske;
      // The last player on the pitch with a duty takes it; a bench player only
      // one that nobody on the pitch has.
      for (int k = 0; k < 3; ++k) {
        int32_t& schuetze = s.schuetzen[seite][k];
        if ((bits & kSchuetzenBits[k]) && ((sp.status & SPIELER_AUF_DEM_FELD) || schuetze == -1)) schuetze = spnr;
      }
    }

    const int32_t gedeckter = Teamspieler_Wert(TEAMSP_WERT_316, team, spnr, 0, WERT_LESEN);
    if (gedeckter == -1) continue;
    for (int j = 0; j < SPIELFELD_SPIELER; ++j) {
      if (s.spieler[j].nummer != gedeckter) continue;
      sp.deckt = static_cast<int8_t>(j);
      s.spieler[j].gedeckt_von = static_cast<int8_t>(i);
      break;
    }
  }
}

// The officials run to their places: the referee just short of the centre
// spot, the linesmen onto their touch lines.
void offizieller(Spielfeld& s, int akteur, int32_t x, int32_t y) {
  Spielfeld_Akteur& a = s.akteur[akteur];
  a.aktion_index = 0;
  a.aktiv = 1;
  a.reaktion = kSchiriReaktion;
  Spielfeld_Aktion_Setzen(&s, akteur, static_cast<float>(x), static_cast<float>(y), 0.0f, kSchiriTempo,
                          ANIMATION_NACH_TEMPO, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, AKTION_ANHAENGEN);
  Spielfeld_Akteur_Setzen(&s, akteur, -1, -1, -1);
}

// A fixed object stands where its resting animation puts it.
void objekt_setzen(Spielfeld& s, int akteur, int32_t animation) {
  s.akteur[akteur].aktiv = 1;
  Spielfeld_Aktion_Setzen(&s, akteur, -1.0f, -1.0f, 0.0f, 0, animation, 0, 0.0f, 0, -1, 1, -1, AKTION_AKTUELL,
                          AKTION_ANHAENGEN);
  Spielfeld_Akteur_Setzen(&s, akteur, -1, -1, -1);
}

void figuren_aufstellen(Spielfeld& s) {
  Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  ball.ist_ball = 1;
  ball.aktion_index = 0;
  ball.aktiv = 1;
  Spielfeld_Akteur_Setzen(&s, AKTEUR_BALL, laenge() / 2, breite() / 2, 0);
  ball.aktion[0].tempo = 0.0f;

  offizieller(s, AKTEUR_SCHIEDSRICHTER, laenge() / 2, breite() / 2 - 150);
  offizieller(s, AKTEUR_LINIENRICHTER_1, 2700, 0);
  offizieller(s, AKTEUR_LINIENRICHTER_2, 8100, 6806);
  for (int n = 0; n < 4; ++n) objekt_setzen(s, AKTEUR_ECKFAHNE + n, ANIMATION_ECKFAHNE + n);
  s.akteur[AKTEUR_TRAINER].aktiv = 1;
  s.akteur[AKTEUR_TRAINER + 1].aktiv = 1;
}

}  // namespace

bool Spielfeld_Modul_Nicht_Bereit() {
  Debug_Printf("Spielfeld wurde nicht initialisiert!\n");
  return false;
}

void Spielfeld_Daten_Eintragen(Spielfeld* s, const Spiele_Spiel* spiel, int32_t spiel_id, int8_t erzwingen) {
  Spielfeld_Daten_Eintragen(s, spiel, spiel_id, erzwingen, true);
}

namespace {

// The first part of the set-up: the cleared object, its stream, and what it
// reads or writes of the shared records in the day's order.
bool beginnen(Spielfeld* s, const Spiele_Spiel* spiel, int32_t spiel_id, int8_t erzwingen) {
  if (!Spielfeld_Modul_Bereit()) return false;
  if (!s || !spiel) {
    Debug_Printf("Spielfeld_Daten_Eintragen: Null Pointer\n");
    return false;
  }
  const uint8_t ansicht = s->ansicht;
  *s = Spielfeld{};
  s->ansicht = ansicht;
  s->spiel = spiel_id;
  const int32_t haupt = Zufall_Get_Seed();
  s->seed = eigener_seed(haupt, spiel_id);
  // The appearances booked here already draw from the match's stream.
  Zufall_Set_Seed(static_cast<int32_t>(s->seed));

  // The clock of an interruption runs on the same factor.
  s->tempo_faktor = std::max(1.0f, static_cast<float>(Spieltag_Schritte_Pro_Minute()) / 70.0f);
  s->unterbrechung_faktor = s->tempo_faktor;
  const int32_t wettbewerb = spiel->wettbewerb;
  if (erzwingen != SPIELFELD_NIE_AKTIV &&
      (erzwingen != SPIELFELD_AKTIV_BEI_BEDARF || s->ansicht != 0 || Wettbewerb_Get_Regel(wettbewerb, 5))) {
    s->aktiv = 1;
    Spiele_Spieler_Statistik_Eintragen(spiel_id, spiel->heim);
    Spiele_Spieler_Statistik_Eintragen(spiel_id, spiel->gast);
  }
  const bool international = Wettbewerb_Ist_International(wettbewerb);
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  const bool pokal = info && (info->Modus & KO_SYSTEM);
  const bool national = info && !pokal && !international;
  staerke_eintragen(*s, 0, spiel->heim, pokal, national, international);
  staerke_eintragen(*s, 1, spiel->gast, pokal, national, international);
  s->seed = static_cast<uint32_t>(Zufall_Get_Seed());
  Zufall_Set_Seed(haupt);
  return true;
}

// The rest, drawing from the thread's stream: it reads records the day's
// set-up leaves as they are and writes the object alone, and its players'
// own values.
void fuellen(Spielfeld& s, const Spiele_Spiel& spiel) {
  // The first kick-off already moves the ball: it rolls on a dry pitch until
  // the weather of the match is known.
  s.boden_faktor = 1.2f;
  // The players reach for the ball and the lines see it go out: open play.
  s.reichweite = 1;
  // A zeroed object would name actor 0 where "none" is meant.
  s.ballhalter = -1;
  s.animation_ballhalter = -1;
  // Steering commands go to the man on the ball: nobody has it yet.
  s.gesteuerter_spieler = -1;
  s.balljaeger = -1;
  s.balljaeger_reichweite = -1.0f;
  s.zweiter_jaeger[0] = s.zweiter_jaeger[1] = -1;
  s.kamera_spieler = -1;
  s.passempfaenger = -1;
  s.vorlage = -1;
  s.gefoulter = -1;
  s.ausfuehrender = -1;
  s.zweiter_ausfuehrender = -1;
  // No counter starting at 253 is kept: no routine of the engine reads one.
  for (Spielfeld_Spieler& sp : s.spieler) sp.Kraft = SPIELFELD_KRAFT_VOLL;

  seite_eintragen(s, 0, spiel.heim);
  seite_eintragen(s, 1, spiel.gast);
  for (int seite = 0; seite < 2; ++seite) {
    std::fill(std::begin(s.wechsel_rein[seite]), std::end(s.wechsel_rein[seite]), int8_t{-1});
    std::fill(std::begin(s.wechsel_raus[seite]), std::end(s.wechsel_raus[seite]), int8_t{-1});
  }
  staerke_ausgleichen(s);
  // A manager's side starts the match at the middle of the commitment scale,
  // where the tactics panel's slider stands until he moves it; a computer
  // side's tactics assistant sets its own (Wettbewerb_Haltung_Setzen).
  for (int seite = 0; seite < 2; ++seite)
    if (Team_Hat_Manager(s.team[seite])) s.Einsatz[seite] = kEinsatzManager;

  s.seiten_getauscht = static_cast<uint8_t>(Zufall(0, 1));
  Spielfeld_Tore_Setzen(&s);

  for (Spielfeld_Spieler& sp : s.spieler) sp.nummer = -1;
  for (int seite = 0; seite < 2; ++seite) {
    Spielfeld_Team_An_Positionen(&s, seite, s.seiten_getauscht ^ seite);
    std::fill(std::begin(s.schuetzen[seite]), std::end(s.schuetzen[seite]), -1);
  }
  spieler_eintragen(s);
  figuren_aufstellen(s);

  Spielfeld_Szene_Objekte_Setzen(&s);
  Spielfeld_Situation_Auswerten(&s);
  const auto bit = static_cast<uint8_t>(Zufall(0, 1));
  s.zufall_bit = bit;
  s.anstoss_wechsel = bit;  // the side 1 - bit kicks off first
  s.seed = static_cast<uint32_t>(Zufall_Get_Seed());
}

}  // namespace

void Spielfeld_Daten_Eintragen(Spielfeld* s, const Spiele_Spiel* spiel, int32_t spiel_id, int8_t erzwingen,
                               bool anpfiff) {
  const int32_t haupt = Zufall_Get_Seed();
  if (!beginnen(s, spiel, spiel_id, erzwingen)) return;
  Zufall_Set_Seed(static_cast<int32_t>(s->seed));
  fuellen(*s, *spiel);
  if (anpfiff && Spielfeld_Zeiger(spiel_id) == s) Spielfeld_Halbzeit_Anpfiff(spiel_id);
  s->startzeit = static_cast<int32_t>(Win95_Get_Zeit());
  M.aufruf_zeit = s->startzeit;
  Zufall_Set_Seed(haupt);
}

bool Spielfeld_Daten_Beginnen(Spielfeld* s, const Spiele_Spiel* spiel, int32_t spiel_id, int8_t erzwingen) {
  return beginnen(s, spiel, spiel_id, erzwingen);
}

void Spielfeld_Daten_Fuellen(Spielfeld* s, const Spiele_Spiel* spiel) {
  if (!Spielfeld_Modul_Bereit() || !s || !spiel) return;
  const int32_t haupt = Zufall_Get_Seed();
  Zufall_Set_Seed(static_cast<int32_t>(s->seed));
  fuellen(*s, *spiel);
  Zufall_Set_Seed(haupt);
}

void Spielfeld_Spieler_Eintragen(Spielfeld* s) {
  if (!Spielfeld_Modul_Bereit() || !s) return;
  const int32_t haupt = Zufall_Get_Seed();
  Zufall_Set_Seed(static_cast<int32_t>(s->seed));
  spieler_eintragen(*s);
  s->seed = static_cast<uint32_t>(Zufall_Get_Seed());
  Zufall_Set_Seed(haupt);
}

void Spielfeld_Tore_Setzen(Spielfeld* s) {
  if (!Spielfeld_Modul_Bereit() || !s) return;
  const int seite = s->seiten_getauscht ? 1 : 0;
  s->tor_x[seite] = laenge();
  s->tor_x[1 - seite] = 0;
  s->tor_y[0] = s->tor_y[1] = breite() / 2;
}

void Spielfeld_Zustand_Neutral(Spielfeld* s) {
  if (!Spielfeld_Modul_Bereit() || !s) return;
  s->Zustand = s->standard_offen > 0 ? ZUSTAND_STANDARD : ZUSTAND_SPIEL;
}

void Spielfeld_Szene_Objekte_Setzen(Spielfeld* s) {
  if (!Spielfeld_Modul_Bereit() || !s) return;
  for (int k = 0; k < 8; ++k) {
    Spielfeld_Akteur& netz = s->akteur[AKTEUR_NETZ + k];
    netz.ziel_akteur = -1;
    // A goal part comes to rest in its place at once: a swing still queued
    // from before the view turned held its old place, and the part went back
    // to the other end when the swing was done.
    for (Spielfeld_Aktion& e : netz.aktion) {
      e.animation = -1;
      e.halten = 0;
    }
    objekt_setzen(*s, AKTEUR_NETZ + k, ANIMATION_NETZ_RUHE + k);
  }
}

void Spielfeld_Torteile_Setzen(Spielfeld* s, const float (&pos_x)[8]) {
  for (int k = 0; k < 8; ++k)
    for (const int32_t satz : {ANIMATION_NETZ + k, ANIMATION_NETZ_RUHE + k})
      if (Animations_Satz* a = Animations_Satz_Holen(satz)) a->Pos_X = pos_x[k];
  if (s != nullptr) s->netz_ende = pos_x[0] < 5400.0f ? 0 : 1;
  Spielfeld_Szene_Objekte_Setzen(s);
}

void Spielfeld_Rollen_Loeschen(Spielfeld* s) {
  if (!Spielfeld_Modul_Bereit() || !s) return;
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    Spielfeld_Akteur& a = s->akteur[i];
    a.warte_timer = 0.0f;
    if (std::find(std::begin(kBleibendeRollen), std::end(kBleibendeRollen), a.rolle) == std::end(kBleibendeRollen))
      a.rolle = 0;
  }
}

void Spielfeld_Netz_Bewegen(Spielfeld* s, int32_t ende) {
  if (!Spielfeld_Modul_Bereit() || !s) return;
  const int erster = ende == s->netz_ende ? 0 : 4;
  for (int k = erster; k < erster + 4; ++k) {
    // The swing lasts the animation's own frame time.
    const Animations_Satz* satz = Animations_Satz_Holen(ANIMATION_NETZ + k);
    const float dauer = satz ? static_cast<float>(Mathe_Runden(satz->Ms_Pro_Bild)) : 0.0f;
    if (Spielfeld_Aktion_Setzen(s, AKTEUR_NETZ + k, -1.0f, -1.0f, 0.0f, 0, ANIMATION_NETZ + k, 0, dauer, 0, -1, 1, 1,
                                AKTION_AKTUELL, 0))
      Spielfeld_Aktion_Setzen(s, AKTEUR_NETZ + k, -1.0f, -1.0f, 0.0f, 0, ANIMATION_NETZ_RUHE + k, 0, 0.0f, 0, -1, 1, -1,
                              AKTION_AKTUELL, AKTION_ANHAENGEN);
  }
}
