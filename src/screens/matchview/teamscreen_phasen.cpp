#include "screens/matchview/teamscreen_phasen.h"

#include <algorithm>
#include <cstring>

#include "economy/highscore.h"
#include "graphics/mauszeiger.h"
#include "graphics/screen.h"
#include "host/host.h"
#include "host/input.h"
#include "match/spielfeld.h"
#include "match/spielfeld_abfragen.h"
#include "match/spielfeld_werte.h"
#include "screens/matchview/spielszene.h"
#include "match/spielszene_ressourcen.h"
#include "screens/matchview/spielszene_team.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_motivation.h"
#include "screens/kit/uebergabe.h"
#include "menu/hotspot.h"
#include "menu/menue_optionen.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/timer.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

namespace {

enum Phase { VOR_DEM_SPIEL, PAUSE, NACH_DEM_SPIEL, PHASEN };

constexpr int kOption[PHASEN] = {OPTION_VOR_DEM_SPIEL, OPTION_PAUSE, OPTION_NACH_DEM_SPIEL};
constexpr uint32_t kSeite[PHASEN] = {SEITE_AUFSTELLUNG, SEITE_AUFSTELLUNG, SEITE_STATISTIK};

struct Phasen_Zustand {
  int32_t spiele[PHASEN_MAX_SPIELE] = {};
  int anzahl = 0;
  int naechstes = 0;  // the index of the next match to show
  bool laeuft[PHASEN] = {};
  bool bonus_gestartet[2] = {};  // the shown match's sides whose rating counts
};
Phasen_Zustand p;

// A headless run with nothing left in its script has nobody to look at the
// screen: the phase does not wait for him.
bool niemand_schaut() { return host::headless() && host::input_pending() == 0; }

void flags_setzen(int phase, uint32_t wert) {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  a.vor_spiel = phase == VOR_DEM_SPIEL ? wert : 0;
  a.pause_phase = phase == PAUSE ? wert : 0;
  a.nach_spiel = phase == NACH_DEM_SPIEL ? wert : 0;
}

bool mit_mensch(const Spielfeld* s) {
  return s != nullptr && (Aufstellung_Team_Ist_Mensch(s->team[0]) || Aufstellung_Team_Ist_Mensch(s->team[1]));
}

void aufnehmen(int32_t spiel) {
  if (p.anzahl < PHASEN_MAX_SPIELE && mit_mensch(Spielfeld_Zeiger(spiel))) p.spiele[p.anzahl++] = spiel;
}

// The day's matches of human managers' clubs while a match is shown in the
// view: a day followed on the ticker has no phases. Before kick-off the view
// has shown nothing yet; then it is the managers' matches that the view will
// show: chosen for it already, or contenders for it (a manager's match with
// the game's screens up), not those left to the ticker.
void spiele_sammeln(int phase) {
  p.anzahl = p.naechstes = 0;
  int32_t alle[PHASEN_MAX_SPIELE] = {};
  if (phase == VOR_DEM_SPIEL) {
    const int n = Spiele_Laufende_Sammeln(alle, PHASEN_MAX_SPIELE);
    for (int i = 0; i < n; ++i)
      if (const Spielfeld* s = Spielfeld_Zeiger(alle[i]); s != nullptr && s->ansicht != 0) aufnehmen(alle[i]);
    return;
  }
  const int n = Spiele_Mit_Manager(alle, PHASEN_MAX_SPIELE, false);
  for (int i = 0; i < n; ++i) aufnehmen(alle[i]);
}

// ---- The manager's rating at the break -----------------------------------
//
// While the screen is open at the break, the motivation page's sweep asks for
// the next entry of the shown side's list now and then; each is a step of the
// club's in-match rating, fed with the team talk's counters. When the screen
// closes, the lists that were begun are filled up and the side plays the
// second half with its values scaled by what the manager made of the break.

int8_t* freier_eintrag(Spielfeld* s, int seite) {
  for (int8_t& e : s->praemien[seite])
    if (e < 0) return &e;
  return nullptr;
}

void bonus_starten(Spielfeld* s, int seite) {
  const int32_t team = s->team[seite];
  const Spiele_Spiel* satz = Spiele_Get_Spiel(s->spiel, false);
  int32_t heim = s->team[0], gast = s->team[1], spieltag = 0;
  bool heimrecht = true;
  if (satz != nullptr) {
    heim = satz->heim, gast = satz->gast;
    if (const Wettbewerb_Info* info = Wettbewerb_Get_Info(satz->wettbewerb)) heimrecht = (info->Modus & HEIMRECHT) != 0;
    spieltag = Wettbewerb_Gesamtspieltag(satz->wettbewerb);
  }
  // How far the side is the stronger one: 50 for two equal sides.
  const int32_t summe = s->spielstaerke[0] + s->spielstaerke[1];
  const int32_t anteil = summe > 0 ? s->spielstaerke[seite] * 100 / summe : 50;
  Highscore_Spiel_Bonus_Start(team, heim, gast, s->tore[0], s->tore[1], heimrecht, spieltag, anteil);
}

void bonus_eintragen(Spielfeld* s, int seite) {
  int8_t* e = freier_eintrag(s, seite);
  if (e == nullptr) return;
  *e = static_cast<int8_t>(Highscore_Spiel_Bonus_Schritt(s->team[seite], s->ansprache[seite]));
}

// One pass of the open screen at the break.
void bonus_schritt() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  Spielfeld* s = a.spiel;
  if (s == nullptr || !Aufstellung_Team_Ist_Mensch(s->team[a.seite])) return;
  if (!p.bonus_gestartet[a.seite]) {
    p.bonus_gestartet[a.seite] = true;
    bonus_starten(s, static_cast<int>(a.seite));
  }
  if (!Aufstellung_Kurve.naechster) return;
  Aufstellung_Kurve.naechster = 0;
  bonus_eintragen(s, static_cast<int>(a.seite));
}

// The rating's mean over the break, 0..100, as the second half's percent:
// 90 for the worst, 100 for a middling, 110 for the best.
int32_t bonus_prozent(const Spielfeld* s, int seite) {
  int32_t summe = 0, n = 0;
  for (const int8_t e : s->praemien[seite])
    if (e >= 0) summe += e, ++n;
  return n > 0 ? 90 + summe / n / 5 : 100;
}

void bonus_abschliessen(Spielfeld* s) {
  for (int seite = 0; seite < 2; ++seite) {
    if (!p.bonus_gestartet[seite]) continue;
    p.bonus_gestartet[seite] = false;
    if (s == nullptr || s->praemien[seite][0] < 0) continue;
    while (freier_eintrag(s, seite) != nullptr) bonus_eintragen(s, seite);
    s->praemien_prozent[seite] = static_cast<uint8_t>(bonus_prozent(s, seite));
    Spielfeld_Team_Werte_Skalieren(s, seite, s->praemien_prozent[seite]);
  }
}

// The screen goes to the manager of a side: when several managers play at
// this machine and another one holds the mouse, a box names him first. True
// when it came.
bool uebergeben(const Spielfeld* s, int seite) {
  const int32_t team = s->team[seite];
  return Aufstellung_Team_Ist_Mensch(team) && Uebergabe_Wenn_Noetig(team);
}

// The back button handed the open screen to the other human side: the box
// comes over it, and the screen is drawn whole again after it.
void seite_uebergeben() {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  if (a.spiel == nullptr || a.seite > 1 || !uebergeben(a.spiel, a.seite)) return;
  Screen_Ziel_Setzen(0);
  Screen_Diode_LB(Aufstellung_Element(AE_SEITE_0 + static_cast<int>(a.seite_nr)));
}

// Opens the screen for the next match that still exists; false when none is left.
bool naechstes_oeffnen(int phase) {
  while (p.naechstes < p.anzahl) {
    Spielfeld* s = Spielfeld_Zeiger(p.spiele[p.naechstes++]);
    if (s == nullptr) continue;
    // A screen the view left open when the half ended is its own.
    if (Aufstellung_Screen.spiel != nullptr) Aufstellung_Schliessen();
    // The screen opens on the home side when its club has a manager.
    uebergeben(s, Aufstellung_Team_Ist_Mensch(s->team[0]) ? 0 : 1);
    Screen_Ziel_Setzen(0);
    Mauszeiger_Auftauen();
    // The curve's sweep starts afresh for every match.
    Aufstellung_Kurve = {};
    p.bonus_gestartet[0] = p.bonus_gestartet[1] = false;
    if (!Aufstellung_Oeffnen(s)) {
      Debug_Printf("Teamscreen-Phase: Grafik fehlt\n");
      return false;
    }
    Screen_Diode_LB(Aufstellung_Element(AE_SEITE_0 + static_cast<int>(kSeite[phase])));
    Spielszene.Ansicht_Zustand = ANSICHT_TEAM_LAEUFT;
    return true;
  }
  return false;
}

void beenden(int phase) {
  p.laeuft[phase] = false;
  p.anzahl = p.naechstes = 0;
  flags_setzen(phase, 0);
  Spielszene.Ansicht_Zustand = ANSICHT_SZENE;
  // The view under the screen is drawn whole when it shows again.
  if (Spielszene_Geladen()) Spielszene.Neu_Laden = 1;
}

bool start(int phase) {
  if (p.laeuft[phase] || !Globale_Optionen(kOption[phase])) return false;
  spiele_sammeln(phase);
  if (p.anzahl == 0) return false;
  if (phase == PAUSE) {
    // Only the break between the halves: before extra time the matches go on.
    const Spielfeld* erstes = Spielfeld_Zeiger(p.spiele[0]);
    if (erstes == nullptr || erstes->halbzeit > 1) {
      p.anzahl = 0;
      return false;
    }
  }
  flags_setzen(phase, 1);
  if (!naechstes_oeffnen(phase)) {
    beenden(phase);
    return false;
  }
  p.laeuft[phase] = true;
  return true;
}

bool schritt(int phase) {
  if (!p.laeuft[phase]) return true;
  Spielszene_Blink_Takt(Win95_Get_Zeit());
  if (Aufstellung_Screen.spiel != nullptr) {
    Screen_Ziel_Setzen(0);
    Aufstellung_Screen_Update(nullptr);
    const uint32_t jetzt = Win95_Get_Zeit();
    Hotspot_Uhr_Setzen(jetzt);
    // The matches stand: the screen changes by itself only when the blink
    // turns (the list's marks) and while the motivation curve sweeps. Until
    // then the loop waits for the player's hand.
    Hotspot_Ruhe_Erlauben(
        std::min({HOTSPOT_RUHE_MS, Spielszene_Blink_Ruhe_Ms(jetzt), Aufstellung_Kurve_Ruhe_Ms(jetzt)}));
    Hotspot_Liste_Bearbeiten(Aufstellung_Liste());
    if (Spielszene.Ansicht_Zustand != ANSICHT_TEAM_SCHLIESSEN) seite_uebergeben();
  }
  if (niemand_schaut() || Aufstellung_Screen.spiel == nullptr) Spielszene.Ansicht_Zustand = ANSICHT_TEAM_SCHLIESSEN;
  if (Spielszene.Ansicht_Zustand != ANSICHT_TEAM_SCHLIESSEN) {
    if (phase == PAUSE) bonus_schritt();
    return false;
  }
  if (phase == PAUSE) bonus_abschliessen(Aufstellung_Screen.spiel);
  Spielszene_Teamscreen_Schliessen();
  // A closing window opens no further screens.
  if (!Beenden_Flag && naechstes_oeffnen(phase)) return false;
  beenden(phase);
  return true;
}

}  // namespace

bool Spielansicht_Szene_Start() { return start(VOR_DEM_SPIEL); }
bool Spielansicht_Szene_Schritt() { return schritt(VOR_DEM_SPIEL); }
bool Spielansicht_Modus2_Start() { return start(PAUSE); }
bool Spielansicht_Modus2_Schritt() { return schritt(PAUSE); }
bool Spielansicht_Modus3_Start() { return start(NACH_DEM_SPIEL); }
bool Spielansicht_Modus3_Schritt() { return schritt(NACH_DEM_SPIEL); }

int Spielansicht_Phase_Spiele(int32_t* spiele) {
  if (spiele != nullptr)
    for (int i = 0; i < p.anzahl; ++i) spiele[i] = p.spiele[i];
  return p.anzahl;
}

int Spielansicht_Phase_Index() { return p.naechstes - 1; }

void Spielansicht_Phase_Abbrechen() {
  for (int phase = 0; phase < PHASEN; ++phase)
    if (p.laeuft[phase]) {
      if (Aufstellung_Screen.spiel != nullptr) Aufstellung_Schliessen();
      beenden(phase);
    }
}
