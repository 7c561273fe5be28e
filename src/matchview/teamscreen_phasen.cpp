#include "matchview/teamscreen_phasen.h"

#include "graphics/mauszeiger.h"
#include "graphics/screen.h"
#include "host/host.h"
#include "host/input.h"
#include "match/spielfeld.h"
#include "match/spielfeld_abfragen.h"
#include "matchview/spielszene.h"
#include "matchview/spielszene_ressourcen.h"
#include "matchview/spielszene_team.h"
#include "matchview/teamscreen.h"
#include "menu/hotspot.h"
#include "menu/menue_optionen.h"
#include "platform/debug.h"
#include "platform/timer.h"

namespace {

enum Phase { VOR_DEM_SPIEL, PAUSE, NACH_DEM_SPIEL, PHASEN };

constexpr int kOption[PHASEN] = {OPTION_VOR_DEM_SPIEL, OPTION_PAUSE, OPTION_NACH_DEM_SPIEL};
constexpr uint32_t kSeite[PHASEN] = {SEITE_AUFSTELLUNG, SEITE_AUFSTELLUNG, SEITE_STATISTIK};

struct Phasen_Zustand {
  int32_t spiele[PHASEN_MAX_SPIELE] = {};
  int anzahl = 0;
  int naechstes = 0;  // the index of the next match to show
  bool laeuft[PHASEN] = {};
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
// view: a day followed on the ticker has no phases. Before kick-off that is
// a day whose view has chosen its match already (a club marked for it); the
// managers' matches that are only contenders for the view are chosen once
// the matches run.
void spiele_sammeln() {
  p.anzahl = p.naechstes = 0;
  int32_t alle[PHASEN_MAX_SPIELE] = {};
  const int n = Spiele_Mit_Manager(alle, PHASEN_MAX_SPIELE, false);
  for (int i = 0; i < n; ++i) aufnehmen(alle[i]);
}

// Opens the screen for the next match that still exists; false when none is left.
bool naechstes_oeffnen(int phase) {
  while (p.naechstes < p.anzahl) {
    Spielfeld* s = Spielfeld_Zeiger(p.spiele[p.naechstes++]);
    if (s == nullptr) continue;
    // A screen the view left open when the half ended is its own.
    if (Aufstellung_Screen.spiel != nullptr) Aufstellung_Schliessen();
    Screen_Ziel_Setzen(0);
    Mauszeiger_Auftauen();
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
  spiele_sammeln();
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
    Hotspot_Uhr_Setzen(Win95_Get_Zeit());
    Hotspot_Liste_Bearbeiten(Aufstellung_Liste());
  }
  if (niemand_schaut() || Aufstellung_Screen.spiel == nullptr) Spielszene.Ansicht_Zustand = ANSICHT_TEAM_SCHLIESSEN;
  if (Spielszene.Ansicht_Zustand != ANSICHT_TEAM_SCHLIESSEN) return false;
  Spielszene_Teamscreen_Schliessen();
  if (naechstes_oeffnen(phase)) return false;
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
