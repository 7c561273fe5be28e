// The in-match team screen: a whole page over the match view on which the
// manager looks at one running match and changes his side while it plays.
// It is one hot-spot list (menu/hotspot.h) whose element numbers are fixed
// (the handlers and the other parts of the screen find their elements by
// them); the formation pitch in its lower half is teamscreen_feld.h's.
//
// Whatever the manager changes goes straight into the match object, where
// the engine reads it on its next steps. The screen only ever asks to be left
// (Ansicht_Zustand 5002); the match view opens, runs and closes it.
#pragma once

#include <cstdint>

struct Bitmap;
struct Hotspot_Element;
struct Spielfeld;
struct Spielfeld_Werte;

constexpr int AUFSTELLUNG_ELEMENTE = 102;
constexpr uint32_t AUFSTELLUNG_GRUPPE = 1;

// Element numbers.
enum : int {
  AE_HINTERGRUND = 0,
  AE_FELD = 1,
  AE_ECKE_LINKS_OBEN = 2,
  AE_ECKE_LINKS_UNTEN = 3,
  AE_ECKE_RECHTS_OBEN = 4,
  AE_ECKE_RECHTS_UNTEN = 5,
  AE_DEFENSIV = 6,
  AE_OFFENSIV = 7,
  AE_TRIKOT_HEIM = 8,   // 8..18
  AE_TRIKOT_GAST = 19,  // 19..29
  AE_RAUM_LINKS = 30,
  AE_RAUM_RECHTS = 31,
  AE_GEGNER_TRIKOTS = 32,
  AE_PORTRAITS = 33,
  AE_ALLE_DEFENSIV = 34,
  AE_ALLE_OFFENSIV = 35,
  AE_OHR_LINKS = 36,
  AE_OHR_RECHTS = 37,
  AE_ZURUECK = 38,
  AE_RADAR = 51,
  AE_UHR = 66,
  AE_SEITE_0 = 67,  // 67..70, the page buttons
  AE_PAUSE = 96,
};
constexpr int AUFSTELLUNG_TRIKOTS = 11;  // per side

// What an element shows (its kind), kept beside the list.
constexpr int32_t ART_TRIKOT = 1000;
constexpr int32_t ART_MARKE = 1001;
constexpr int32_t ART_BANK = 1002;
constexpr int32_t ART_LISTE = 1003;

// The pages.
constexpr uint32_t SEITE_DATEN = 0;
constexpr uint32_t SEITE_AUFSTELLUNG = 1;
constexpr uint32_t SEITE_STATISTIK = 2;
constexpr uint32_t SEITE_MOTIVATION = 3;

// Fixed texts of the screen.
extern const char* const Aufstellung_Seiten_Namen[4];

struct Aufstellung_Screen_Zustand {
  Spielfeld* spiel = nullptr;                               // the match shown; null while closed
  uint8_t seite = 0;                                        // 0 home, 1 away: the side the manager works on
  uint8_t editierbar = 0;                                   // the shown side's club has a human manager
  uint8_t ende_gemerkt = 0;                                 // the match's ends flag at the last rebuild
  uint32_t seite_nr = SEITE_AUFSTELLUNG;                    // the page; kept between openings
  Hotspot_Element* gewaehlt = nullptr;                      // the shirt whose room is edited
  Hotspot_Element* schwebend = nullptr;                     // whose favourite position is shown
  int32_t spieler = -1;                                     // chosen player index 0..31
  uint32_t vor_spiel = 0, pause_phase = 0, nach_spiel = 0;  // the match day's phases
  uint8_t liste_neu = 0;                                    // a drag changed what the lists show
  uint8_t pause = 0;                                        // the pause button's state
  uint8_t blink_gemerkt = 0;
  // The elements' own words: user word 1 (a player number, or a toggle's
  // state), user word 2 (a player index) and the kind.
  int32_t wort1[AUFSTELLUNG_ELEMENTE] = {};
  int32_t wort2[AUFSTELLUNG_ELEMENTE] = {};
  int32_t art[AUFSTELLUNG_ELEMENTE] = {};
};
extern Aufstellung_Screen_Zustand Aufstellung_Screen;

// The list (its first element) and one element by number.
Hotspot_Element* Aufstellung_Liste();
Hotspot_Element* Aufstellung_Element(int nummer);
// The number of an element of the list, -1 for another.
int Aufstellung_Element_Nummer(const Hotspot_Element* e);

// Opening for a match: loads the list's pictures, takes the match and the
// side (home when its club has a human manager, else away when that one has
// one), draws the page and switches to the kept page. False when the pictures
// cannot be loaded (nothing is open then).
bool Aufstellung_Oeffnen(Spielfeld* s);
// Frees the list's pictures and the screen's own; the screen is closed.
void Aufstellung_Schliessen();
// Whether a club has a human manager.
bool Aufstellung_Team_Ist_Mensch(int32_t team);

// Once per frame while the screen is up: clock, score and mini pitch, the
// rebuild after an injury, a substitution, a card or the change of ends, and
// the pause button handed to and from the match module.
void Aufstellung_Screen_Update(Spielfeld_Werte* werte);
// True when a new event of the match asks for a rebuild; it is taken (Neu cleared).
bool Aufstellung_Flag_Pruefen(Spielfeld* s);

// Handlers of the list.
void Screen_Diode_LB(Hotspot_Element* e);
void Ohr_Links_LB(Hotspot_Element* e);
// The back button lit while the pointer rests on it.
void Mouse_Over_Start(Hotspot_Element* e);
void Mouse_Over_Stop(Hotspot_Element* e);
void Ohr_Rechts_LB(Hotspot_Element* e);
void Aufstellung_Zurueck_LB(Hotspot_Element* e);
void Aufstellung_Pause_LB(Hotspot_Element* e);
void Draw_HG_Func(Hotspot_Element* e);
void Aufstellung_Radar_Zeichnen(Hotspot_Element* e);
void Aufstellung_Zeit_Zeichnen(Hotspot_Element* e);
// The page's content drawn afresh (after the player's menu changed him).
void Aufstellung_Seite_Neu_Zeichnen();
// Chooses a player as if his list line had been clicked.
void Aufstellung_Spieler_Waehlen(int32_t index);

// Drawing helpers of the screen's parts: an element's picture onto the page
// (its second picture when lit), nothing for a hidden one.
void Aufstellung_Element_Zeigen(Hotspot_Element* e, bool hell = false);
void Aufstellung_Element_Verstecken(Hotspot_Element* e, bool versteckt);
bool Aufstellung_Versteckt(const Hotspot_Element* e);
// The page the screen draws on.
Bitmap* Aufstellung_Seite();

// For the parts of the screen that bring elements of their own: an element
// with the screen's defaults (picture from the screen's file, its help, its
// group), and its place in the list while the list is built.
Hotspot_Element Aufstellung_Neues_Element(int32_t x, int32_t y, int32_t bild, int32_t z, int32_t sprache);
void Aufstellung_Element_Setzen(int nummer, const Hotspot_Element& e);
