/*
 * Colours the figures in two steps that share kTeile. Trikot_Palette_Bauen writes shades of both
 * clubs' colours into the palette entries the table names, with the away kit picked by
 * Trikot_Auswaerts_Wahl. Trikot_Farben_Waehlen then fills a figure's index table, which redirects
 * home entries to the away ones for side 1. Both read a part's entries from that one table, so
 * they stay in step.
 */
#include "match/trikot_farben.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Where the away side's parts lie: (home entry, away entry, shades).
struct Teil {
  int heim, gast, schattierungen, farbe;  // farbe: colour of the record, -1 main, -2 second
};
// clang-format off
constexpr Teil kTeile[] = {
    {TRIKOT_HAUPT_HEIM, TRIKOT_HAUPT_GAST, 5, -1}, {TRIKOT_ZWEIT_HEIM, 227, 5, -2},  {TRIKOT_TEIL7_HEIM, 218, 2, 7},
    {TRIKOT_TEIL6_HEIM, 220, 2, 6},  {TRIKOT_TEIL11_HEIM, 177, 2, 11}, {TRIKOT_TEIL10_HEIM, 180, 4, 10},
    {TRIKOT_TEIL8_HEIM, 157, 5, 8},  {TRIKOT_TEIL9_HEIM, 154, 2, 9},
};
// clang-format on

void schattierungen(const uint8_t* farbe, int erster, int anzahl, uint8_t* palette) {
  // Each shade is 6 steps darker and stops at 0: channel 200 gives 50, 44, 38, 32, 26.
  for (int i = 0; i < anzahl; ++i)
    for (int k = 0; k < 3; ++k)
      palette[3 * (erster + i) + k] = static_cast<uint8_t>(Farbe_Schattieren(farbe[k], 6 * i));
}

int abstand(const uint8_t* a, const uint8_t* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

}  // namespace

int Farbe_Schattieren(int kanal, int k) { return std::max(0, kanal / 4 - k); }

int Farbe_Nibble_Lesen_Niedrig(uint8_t wert) { return wert & 0x0F; }
int Farbe_Nibble_Lesen_Hoch(uint8_t wert) { return wert >> 4; }
uint8_t Farbe_Nibble_Setzen_Niedrig(uint8_t wert, int nibble) {
  return static_cast<uint8_t>((wert & 0xF0) | (nibble & 0x0F));
}
uint8_t Farbe_Nibble_Setzen_Hoch(uint8_t wert, int nibble) {
  return static_cast<uint8_t>((wert & 0x0F) | ((nibble & 0x0F) << 4));
}

int Trikot_Auswaerts_Wahl(const uint8_t* heim, const uint8_t* gast) {
  // Each kit is measured against the home shirt on its own: a sum carried
  // over from kits already refused would let a kit as alike as the first pass.
  for (int kit = 0; kit < 3; ++kit)
    if (abstand(heim, gast + 3 * kit) >= 300) return kit;
  return 0;
}

void Trikot_Palette_Bauen(const uint8_t* heim, const uint8_t* gast, uint8_t* palette) {
  if (heim == nullptr || palette == nullptr) return;
  const int wahl = gast != nullptr ? Trikot_Auswaerts_Wahl(heim, gast) : 0;
  for (const Teil& t : kTeile) {
    const int heim_farbe = t.farbe == -1 ? 0 : t.farbe == -2 ? 3 : t.farbe;
    schattierungen(heim + 3 * heim_farbe, t.heim, t.schattierungen, palette);
    if (gast == nullptr) continue;
    // The main colour follows the chosen kit and the second lies 3 colours further: kit 1 takes
    // colours 1 and 4. Home stays with 0 and 3.
    const int gast_farbe = t.farbe == -1 ? wahl : t.farbe == -2 ? wahl + 3 : t.farbe;
    schattierungen(gast + 3 * gast_farbe, t.gast, t.schattierungen, palette);
  }
}

void Trikot_Farben_Waehlen(uint8_t aussehen, uint8_t* tabelle, int seite, int modus) {
  if (tabelle == nullptr) return;
  // Start from identity, so entries not changed below keep their own colour.
  for (int i = 0; i < 256; ++i) tabelle[i] = static_cast<uint8_t>(i);
  const int haut = Farbe_Nibble_Lesen_Niedrig(aussehen);
  const int haar = Farbe_Nibble_Lesen_Hoch(aussehen);
  // Skin step 10 sends 162 to 172, while 165 would reach 175 and is held at 174.
  for (int i = TRIKOT_HAUT_ERSTE; i <= TRIKOT_HAUT_LETZTE; ++i)
    tabelle[i] = static_cast<uint8_t>(std::min(i + haut, TRIKOT_HAUT_GRENZE));
  tabelle[TRIKOT_HAAR_BILD] = static_cast<uint8_t>(TRIKOT_HAAR_ERSTE + haar);
  if (modus == 1) {
    for (int i = 232; i <= 245; ++i) tabelle[i] = TRIKOT_NEUTRAL;
    return;
  }
  if (seite != 1) return;
  // The shift differs by part: 236 goes to 222, but 202 goes to 157.
  for (const Teil& t : kTeile)
    for (int i = 0; i < t.schattierungen; ++i) tabelle[t.heim + i] = static_cast<uint8_t>(t.gast + i);
}
