// Turning the heat maps at half-time: every cell of every player's map goes to
// the cell opposite, whatever the maps hold.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "feld_hilfe.h"
#include "match/spielfeld_verteiler.h"

namespace {

class Heatmap : public feld_hilfe::Feld {};

TEST_F(Heatmap, EveryCellOfEveryMapGoesToTheOppositeCell) {
  // Maps of every kind of byte: empty, full, single cells at each of the four
  // places in a byte, and mixed counts; each player's differs.
  uint32_t x = 12345;
  for (std::size_t i = 0; i < std::size(s->spieler); ++i)
    for (std::size_t k = 0; k < sizeof s->spieler[i].heatmap; ++k) {
      x = x * 1103515245u + 12345u;
      s->spieler[i].heatmap[k] = i == 0   ? 0
                                 : i == 1 ? 0xFF
                                 : i == 2 ? static_cast<uint8_t>(1u << (2 * (k % 4)))
                                          : static_cast<uint8_t>(x >> 16);
    }
  std::vector<Spielfeld_Spieler> vorher(std::begin(s->spieler), std::end(s->spieler));
  Spielfeld_Heatmap_Spiegeln(s.get());
  for (std::size_t i = 0; i < vorher.size(); ++i)
    for (int zeile = 0; zeile < HEATMAP_ZEILEN; ++zeile)
      for (int spalte = 0; spalte < HEATMAP_SPALTEN; ++spalte)
        ASSERT_EQ(Spielfeld_Heatmap_Zelle(&s->spieler[i], HEATMAP_SPALTEN - 1 - spalte, HEATMAP_ZEILEN - 1 - zeile),
                  Spielfeld_Heatmap_Zelle(&vorher[i], spalte, zeile))
            << "player " << i << " cell " << spalte << "," << zeile;
  // The last cell entered stays: the next visit of it is no new one.
  for (std::size_t i = 0; i < vorher.size(); ++i) {
    EXPECT_EQ(s->spieler[i].heatmap_spalte, vorher[i].heatmap_spalte) << i;
    EXPECT_EQ(s->spieler[i].heatmap_zeile, vorher[i].heatmap_zeile) << i;
  }
}

}  // namespace
