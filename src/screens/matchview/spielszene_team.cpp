/*
 * Carries the team screen over a running match, steered by the view's state field. Opening takes
 * the requests left in the shared view state, hands them to the screen and clears them, so that
 * they count for one opening. Each step then updates the screen and handles its input, and asks
 * for closing once the screen holds no match. Closing discards the clicks made on it before the
 * view can read them.
 */
#include "screens/matchview/spielszene_team.h"

#include "graphics/mauszeiger.h"
#include "graphics/screen.h"
#include "match/spielfeld.h"
#include "match/spielansicht.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen.h"
#include "menu/hotspot.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/timer.h"

namespace {

// Falls back to `s` when no view is active (a negative index) or the active view has no match.
Spielfeld* aktives_spiel(Spielfeld* s) {
  const int aktiv = Spielszene_Aktive_Ansicht();
  if (aktiv >= 0 && Spielansichten[aktiv].Spielfeld != nullptr) return Spielansichten[aktiv].Spielfeld;
  return s;
}

}  // namespace

void Spielszene_Teamscreen_Oeffnen(Spielfeld* s) {
  Spielszene_Zustand& z = Spielszene;
  Spielfeld* spiel = aktives_spiel(s);
  Mauszeiger_Auftauen();
  if (!Aufstellung_Oeffnen(spiel)) {
    Debug_Printf("Spielszene_Teamscreen: Grafik fehlt\n");
    // The refused requests are cleared too, or the next opening would apply them.
    z.Team_Seite_Wunsch = z.Team_Spieler_Wunsch = z.Team_Seite = -1;
    z.Ansicht_Zustand = ANSICHT_SZENE;
    z.Neu_Laden = 1;
    return;
  }
  if (z.Team_Seite_Wunsch >= 0 && z.Team_Seite_Wunsch <= 3)
    Screen_Diode_LB(Aufstellung_Element(AE_SEITE_0 + z.Team_Seite_Wunsch));
  int32_t seite = z.Team_Seite;
  // Without a requested side the active view's own side decides, but only when both teams are
  // human; otherwise seite stays -1 and neither ear is called.
  if (seite < 0 && Aufstellung_Team_Ist_Mensch(spiel->team[0]) && Aufstellung_Team_Ist_Mensch(spiel->team[1])) {
    const int aktiv = Spielszene_Aktive_Ansicht();
    if (aktiv >= 0) seite = Spielansichten[aktiv].Eigene_Seite;
  }
  if (seite == 0) Ohr_Links_LB(Aufstellung_Element(AE_OHR_LINKS));
  if (seite == 1) Ohr_Rechts_LB(Aufstellung_Element(AE_OHR_RECHTS));
  if (z.Team_Spieler_Wunsch >= 0) Aufstellung_Spieler_Waehlen(z.Team_Spieler_Wunsch);
  z.Team_Seite_Wunsch = z.Team_Spieler_Wunsch = z.Team_Seite = -1;
  z.Ansicht_Zustand = ANSICHT_TEAM_LAEUFT;
}

void Spielszene_Teamscreen_Schritt(Spielfeld_Werte* werte) {
  Spielfeld* s = Aufstellung_Screen.spiel;
  if (s == nullptr) {
    Spielszene.Ansicht_Zustand = ANSICHT_TEAM_SCHLIESSEN;
    return;
  }
  // The match plays on behind the screen: it counts as watched.
  s->gezeigt = s->gezeichnet = 1;
  Spielszene_Blink_Takt(Spielszene_Uhr(s));
  Screen_Ziel_Setzen(0);
  Aufstellung_Screen_Update(werte);
  Hotspot_Uhr_Setzen(Win95_Get_Zeit());
  Hotspot_Liste_Bearbeiten(Aufstellung_Liste());
}

void Spielszene_Teamscreen_Schliessen() {
  Aufstellung_Schliessen();
  Maus_Loslassen_Abwarten(3);
  // The presses made on the screen were its own: the view's panels, which read
  // the click queue, would take the back button's press for the menu button
  // under it.
  Maus_Klicks_Verwerfen();
}

void Spielszene_Teamscreen_Aufraeumen() {
  if (Aufstellung_Screen.spiel != nullptr) Aufstellung_Schliessen();
}
