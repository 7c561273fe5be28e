// Kit colours of the match figures. The figures are 8-bit pictures whose kit,
// skin and hair pixels use fixed palette entries: before a match is drawn the
// kit entries of both clubs are filled in shades from the clubs' colour
// records, and every figure gets a 256-byte translation table that sends its
// kit entries to its side's range and gives it its own skin and hair.
#pragma once

#include <cstdint>

// A club's colour record: 12 colours of (red, green, blue), 0..255 each;
// 0..2 the main colours of its three kits, 3..5 their second colours, 6..11
// further kit parts.
constexpr int TRIKOT_FARBEN = 12;
constexpr int TRIKOT_FARBEN_BYTES = TRIKOT_FARBEN * 3;

// Palette entries of a figure picture (home range; the away range is the
// same parts a fixed distance lower, see Trikot_Farben_Waehlen).
constexpr int TRIKOT_HAUPT_HEIM = 236;   // main colour, 5 shades
constexpr int TRIKOT_HAUPT_GAST = 222;   // the away side's main colour
constexpr int TRIKOT_ZWEIT_HEIM = 241;   // second colour, 5 shades
constexpr int TRIKOT_TEIL7_HEIM = 232;   // 2 shades
constexpr int TRIKOT_TEIL6_HEIM = 234;   // 2 shades
constexpr int TRIKOT_TEIL11_HEIM = 185;  // 2 shades
constexpr int TRIKOT_TEIL10_HEIM = 188;  // 4 shades
constexpr int TRIKOT_TEIL8_HEIM = 202;   // 5 shades
constexpr int TRIKOT_TEIL9_HEIM = 200;   // 2 shades
constexpr int TRIKOT_HAUT_ERSTE = 162;   // the picture's skin shades 162..168
constexpr int TRIKOT_HAUT_LETZTE = 168;
constexpr int TRIKOT_HAUT_GRENZE = 174;  // a darker skin never runs past this entry
constexpr int TRIKOT_HAAR_BILD = 216;    // the picture's hair pixels
// The 16 hair colours, one entry per step. They lie apart from every kit
// range, so that no hair takes on the away side's shirt colour.
constexpr int TRIKOT_HAAR_ERSTE = 138;
constexpr int TRIKOT_NEUTRAL = 193;  // kit entries of a neutral figure

// max(0, channel / 4 - k): a 0..255 channel as a 6-bit palette value, k steps darker.
int Farbe_Schattieren(int kanal, int k);

// The appearance byte of a figure: low nibble skin tone step, high nibble hair colour step.
int Farbe_Nibble_Lesen_Niedrig(uint8_t wert);
int Farbe_Nibble_Lesen_Hoch(uint8_t wert);
uint8_t Farbe_Nibble_Setzen_Niedrig(uint8_t wert, int nibble);
uint8_t Farbe_Nibble_Setzen_Hoch(uint8_t wert, int nibble);

// Which of the away club's kits it wears against the home club: 0, 1 or 2,
// the first whose main colour differs from the home main colour by at least
// 300 (summed over the three channels); the first kit when none does.
int Trikot_Auswaerts_Wahl(const uint8_t* heim, const uint8_t* gast);

// Fills the kit entries of the 256 x 3 palette (6-bit values) for the home
// colours and, when `gast` is not null, the away colours in the chosen kit.
void Trikot_Palette_Bauen(const uint8_t* heim, const uint8_t* gast, uint8_t* palette);

// Fills a figure's translation table for its appearance byte, side (0 home,
// 1 away) and mode (0 kit colours, 1 neutral: all kit entries one grey).
void Trikot_Farben_Waehlen(uint8_t aussehen, uint8_t* tabelle, int seite, int modus);
