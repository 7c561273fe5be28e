// The player's menu of the in-match team screen (and of a player in the 2-D
// view): titled with his name, two entries that open submenus. "Status" is
// his state in this match (end his man-marking, stop his pending
// substitution, mark him); "Aufgaben" his duties in his club (captain,
// free-kick, penalty and corner taker), kept in his club record's flags.
#pragma once

#include <cstdint>

struct Hotspot_Element;
struct Menue_Kontextmenue;
struct Spielfeld;

constexpr uint32_t AUFGABE_KAPITAEN = 0x2000;
constexpr uint32_t AUFGABE_FREISTOSS = 0x4000;
constexpr uint32_t AUFGABE_ELFMETER = 0x8000;
constexpr uint32_t AUFGABE_ECKE = 0x10000;

// The entries of the two submenus, in their order.
enum Status_Eintrag {
  STATUS_MANNDECKUNG_AUFHEBEN,
  STATUS_RAUM_ZURUECKSETZEN,
  STATUS_WECHSEL_STOPPEN,
  STATUS_MARKIEREN
};
enum Aufgaben_Eintrag {
  AUFGABE_EINTRAG_KAPITAEN,
  AUFGABE_EINTRAG_FREISTOSS,
  AUFGABE_EINTRAG_ELFMETER,
  AUFGABE_EINTRAG_ECKE
};

// The player the menu is about: the running match, the side the team screen
// shows, and his record in the match (0..31).
struct Spieler_Kontext_Ziel {
  Spielfeld* spiel = nullptr;
  int seite = 0;
  int index = -1;
};

// Opens the menu for the player: only one of the shown side whose club has a
// human manager. False when no menu opens.
bool Spieler_Kontext_Menue(const Spieler_Kontext_Ziel& ziel);
// The right click on a shirt, bench line or list line of the team screen:
// the menu for the player the element shows, on the screen's shown side;
// after a change of his state the page is drawn afresh.
void Aufstellung_Spieler_Menue_RB(Hotspot_Element* e);
// The entries chosen in the last menu's submenus, -1 for none.
int Spieler_Kontext_Status_Wahl();
int Spieler_Kontext_Aufgaben_Wahl();
// Whether it would open.
bool Spieler_Kontext_Erlaubt(const Spieler_Kontext_Ziel& ziel);

// Sets the player the submenus act on (the menu does it before it opens).
void Spieler_Kontext_Setzen(const Spieler_Kontext_Ziel& ziel);
// Fill the shared submenu descriptor for the set player.
Menue_Kontextmenue* Aufstellung_Status_Menue(Menue_Kontextmenue* liste, int eintrag);
Menue_Kontextmenue* Aufstellung_Aufgaben_Menue(Menue_Kontextmenue* liste, int eintrag);
// The submenus' actions: (entry, value, player number, record index) -> true.
uint8_t Aufstellung_Status_Waehlen(int eintrag, int32_t wert, int32_t spnr, int32_t index);
uint8_t Aufstellung_Aufgabe_Waehlen(int eintrag, int32_t wert, int32_t spnr, int32_t index);

// The partner of the player's pending substitution, -1 when he stands in no
// order with one.
int32_t Aufstellung_Wechsel_Partner(const Spielfeld* s, int32_t index);
