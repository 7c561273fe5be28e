/*
 * Derives the grid places of every formation's field players from their middle positions. The
 * table names just those middles; a constexpr helper works out the other four places of each
 * player and keeps them on the grid. A caller asks by number and gets a pointer to ten consecutive
 * players in static storage, or null, so there is nothing to free.
 */
#include "squad/spieler_einsetzen_formation.h"

#include <array>

#include "records/spieler_raum.h"

namespace {

// Clamps while the value is still an int: as a uint8_t, row -1 would wrap to 255 instead of
// becoming 0.
constexpr uint8_t begrenzt(int wert, int max) { return static_cast<uint8_t>(wert < 0 ? 0 : (wert > max ? max : wert)); }

// A player's places follow from his middle position: a zone five rows and three
// columns to either side, and three rows back or forward for the two modes.
constexpr Formation_Spieler spieler(int zeile, int spalte) {
  constexpr int zmax = RAUM_ZEILEN - 1;
  constexpr int smax = RAUM_SPALTEN - 1;
  // spieler(4, 8) gives the middle (4, 8), corners (0, 5) and (9, 11), then (1, 8) and (7, 8); the
  // low corner's row 4 - 5 = -1 is held at 0.
  return {{{begrenzt(zeile, zmax), begrenzt(spalte, smax)},
           {begrenzt(zeile - 5, zmax), begrenzt(spalte - 3, smax)},
           {begrenzt(zeile + 5, zmax), begrenzt(spalte + 3, smax)},
           {begrenzt(zeile - 3, zmax), begrenzt(spalte, smax)},
           {begrenzt(zeile + 3, zmax), begrenzt(spalte, smax)}}};
}

using Formation = std::array<Formation_Spieler, FORMATION_FELDSPIELER>;

// The index is the formation number, so the entries must keep their order. Players within an entry
// need not run from defence to attack: "4 - 4 - 2" starts with (16, 14) and has its two foremost
// players in third and sixth place.
constexpr Formation kFormationen[FORMATION_ANZAHL] = {
    // "5 - 4 - 1  (extrem defensiv)"
    {spieler(4, 8), spieler(5, 4), spieler(5, 12), spieler(7, 1), spieler(7, 15), spieler(12, 5), spieler(12, 11),
     spieler(15, 2), spieler(15, 14), spieler(22, 8)},
    // "4 - 5 - 1  (sehr defensiv)"
    {spieler(4, 6), spieler(4, 10), spieler(6, 2), spieler(6, 14), spieler(10, 8), spieler(13, 5), spieler(13, 11),
     spieler(16, 2), spieler(16, 14), spieler(22, 8)},
    // "5 - 3 - 2  (defensiv)"
    {spieler(4, 8), spieler(5, 4), spieler(5, 12), spieler(8, 1), spieler(8, 15), spieler(12, 8), spieler(14, 4),
     spieler(14, 12), spieler(22, 5), spieler(22, 11)},
    // "4 - 4 - 2  (normal)"
    {spieler(16, 14), spieler(12, 11), spieler(23, 12), spieler(16, 2), spieler(6, 2), spieler(23, 4), spieler(6, 14),
     spieler(12, 5), spieler(4, 6), spieler(4, 10)},
    // "5 - 2 - 3  (normal)"
    {spieler(4, 8), spieler(5, 4), spieler(5, 12), spieler(8, 1), spieler(8, 15), spieler(13, 5), spieler(13, 11),
     spieler(21, 2), spieler(23, 8), spieler(21, 14)},
    // "4 - 3 - 3  (offensiv)"
    {spieler(4, 6), spieler(4, 10), spieler(6, 2), spieler(6, 14), spieler(12, 8), spieler(14, 4), spieler(14, 12),
     spieler(21, 2), spieler(23, 8), spieler(21, 14)},
    // "3 - 4 - 3  (sehr offensiv)"
    {spieler(4, 4), spieler(4, 8), spieler(4, 12), spieler(12, 5), spieler(12, 11), spieler(15, 1), spieler(15, 15),
     spieler(21, 2), spieler(23, 8), spieler(21, 14)},
    // "3 - 3 - 4  (extrem offensiv)"
    {spieler(4, 4), spieler(4, 8), spieler(4, 12), spieler(11, 8), spieler(13, 3), spieler(13, 13), spieler(20, 2),
     spieler(22, 6), spieler(22, 10), spieler(20, 14)},
};

}  // namespace

const Formation_Spieler* Spieler_Einsetzen_Formation(int nr) {
  return nr >= 0 && nr < FORMATION_ANZAHL ? kFormationen[nr].data() : nullptr;
}
