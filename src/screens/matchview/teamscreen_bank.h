// The benches of the in-match team screen and substitutions by drag and drop.
// The manager drags one of his substitutes from his bench onto a shirt on the
// pitch or onto a line of the player list; the screen only queues the order
// in the match object's substitution queue, and the engine carries it out at
// the next stop of play. A drop that hits nothing brings the player on
// without taking one off, but only while the side has fewer than eleven on
// their places (a player sent off keeps his place: he is never replaced).
#pragma once

#include <cstdint>

struct Hotspot_Element;
struct Spielfeld;

// Element numbers of the benches.
enum : int {
  AE_BANK_HEIM = 39,  // 39..43
  AE_BANK_HEIM_REST = 44,
  AE_BANK_GAST = 45,  // 45..49
  AE_BANK_GAST_REST = 50,
  AE_BANK_PANEL_HEIM = 52,
  AE_BANK_PANEL_GAST = 53,
};
constexpr int AUFSTELLUNG_BANK_ZEILEN = 5;  // per side

// Puts the bench elements into the screen's list (while it is built).
void Aufstellung_Bank_Elemente();

// Fills and draws both benches and both substitutions-left lines.
void Aufstellung_Bank_Zeichnen();
// The text of a side's substitutions-left line.
const char* Aufstellung_Wechsel_Rest_Text(const Spielfeld* s, int seite);

// The drag handlers of the bench lines.
void Auswechsel_Drag_Start(Hotspot_Element* e);
void Auswechsel_Drag_Serve(Hotspot_Element* e, int32_t x, int32_t y);
void Auswechsel_Drag_Stop(Hotspot_Element* e);
// The drop of bench player `rein` with the dragged picture's centre at
// (cx, cy): the rules of a substitution order. True when an order was queued.
bool Aufstellung_Wechsel_Ablegen(int32_t rein, int32_t cx, int32_t cy);

// The side's players that hold one of the eleven places.
int32_t Aufstellung_Auf_Platz_Zaehlen(const Spielfeld* s, int seite);
// On the pitch and active, or out of play but still on his place (hurt, sent off).
bool Aufstellung_Spieler_Belegt_Platz(const Spielfeld* s, int32_t index);
// Stands in a pending order of either side, coming on or going off.
bool Aufstellung_Spieler_Im_Wechsel(const Spielfeld* s, int32_t index);
// The side's pending orders that bring a player on.
int32_t Aufstellung_Wechsel_Offen_Zaehlen(const Spielfeld* s, int seite);
// The player's line: 0 goalkeeper, 1 defence, 2 midfield, 3 attack.
int32_t Aufstellung_Spieler_Gruppe(const Spielfeld* s, int32_t index);
extern const char* const Aufstellung_Gruppen_Namen[4];

struct Bitmap;
// The mark of a player in a pending order, centred at (x, y).
void Aufstellung_Wechsel_Marke_Zeichnen(Bitmap* ziel, int32_t x, int32_t y);
// Ends a drag cut off by the closing of the screen and frees its pictures.
void Aufstellung_Bank_Freigeben();
