// The instruction page of the in-match team screen: the chosen player's
// skills, coloured among his side's, and his instructions, each a small set
// of options the manager cycles by clicks (forward with the left button,
// back with the right). The options live in the player's record of the match
// object, where the engine reads them; nothing goes back into the club's
// data. While "alle Spieler" is on, a field player's five instructions are
// copied to every player of his side.
#pragma once

#include <cstdint>

struct Bitmap;
struct Hotspot_Element;
struct Spielfeld;

enum : int {
  AE_ANWEISUNG_SEITE = 71,
  AE_ANWEISUNG = 72,  // 72..76
  AE_ALLE_SPIELER = 101,
};
constexpr int AUFSTELLUNG_ANWEISUNGEN = 5;
// The pictures of a field player's options, 5 x line + option from 1674 on,
// loaded from the screen's resource file when the page is first drawn and
// freed when the screen closes; the goalkeeper's lines show their text alone.
constexpr int32_t AUFSTELLUNG_OPTION_BILD = 1674, AUFSTELLUNG_OPTION_BILDER = 25;
// The sheet of the skill block's small attribute symbols (16 x 10 each, side
// by side in attribute order: the 18 field player's skills, three more, then
// the goalkeeper's three).
constexpr int32_t AUFSTELLUNG_SYMBOL_BOGEN = 433, AUFSTELLUNG_SYMBOL_BREITE = 16, AUFSTELLUNG_SYMBOL_HOEHE = 10;

// A picture of the screen's resource file at the screen's depth, unpacked,
// loaded into `b` when it is still empty and kept there until its page frees
// it; null when the file has no such picture.
Bitmap* Aufstellung_Bild_Laden(Bitmap*& b, int32_t nummer);

// Puts the page's elements into the screen's list (while it is built).
void Aufstellung_Anweisungen_Elemente();
// Hides the page's elements (on the other pages).
void Aufstellung_Anweisungen_Verstecken();

// The player the page shows: the chosen player when he belongs to the shown
// side, else the shown side's first listed player, else its first place.
int32_t Aufstellung_Anweisung_Spieler();
// The option text of an instruction line (0..4; a goalkeeper's 0..2) at `wert`.
const char* Aufstellung_Anweisung_Text(bool torwart, int zeile, int32_t wert);
// The number of options of a line.
int32_t Aufstellung_Anweisung_Optionen(bool torwart, int zeile);
// The picture of an option: its resource number, -1 for a goalkeeper's line
// and for a value outside the line's options.
int32_t Aufstellung_Anweisung_Bild(bool torwart, int zeile, int32_t wert);
// The symbol of a skill column (0..20) on the sheet: the column itself for a
// field player's skill, three further on for a goalkeeper's.
int Aufstellung_Fertigkeit_Symbol(int spalte);
// Frees the loaded option pictures and the symbol sheet.
void Aufstellung_Anweisungen_Freigeben();
// The byte of the player's record a line sets.
int Aufstellung_Anweisung_Byte(bool torwart, int zeile);
bool Aufstellung_Ist_Torwart_Gruppe(const Spielfeld* s, int32_t index);

void Aufstellung_Anweisungen_Aktivieren();
void Aufstellung_Anweisungen_Zeichnen();
void Anweisung_LB(Hotspot_Element* e);
void Anweisung_RB(Hotspot_Element* e);
void Aufstellung_Alle_Spieler_LB(Hotspot_Element* e);
