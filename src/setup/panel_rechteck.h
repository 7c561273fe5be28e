// The controls of the editors' modal panels (player editor, club editor):
// rectangles relative to the panel's corner, and the hit test that finds the
// shown control under a point.
#pragma once

struct Panel_Rechteck {
  int x, y, breite, hoehe;
  bool enthaelt(int px, int py) const { return px >= x && px < x + breite && py >= y && py < y + hoehe; }
};

// The first of `anzahl` controls that contains the point and is shown, -1 for none.
template <typename Gezeigt>
int Panel_Knopf_Bei(const Panel_Rechteck* plaetze, int anzahl, int x, int y, Gezeigt gezeigt) {
  for (int k = 0; k < anzahl; ++k)
    if (plaetze[k].enthaelt(x, y) && gezeigt(k)) return k;
  return -1;
}
