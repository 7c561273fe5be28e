// The scroll bars of the money and planning pages' lists: a bar beside the
// list with a knob whose position, in pixels from the bar's top, is kept as
// the knob icon's state in the manager's icon block, so that each manager
// finds his lists where he left them. A click on the bar puts the knob's
// middle under the mouse. A position beyond the bar (a preset made for
// another layout) stands at the bar's end.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/manager.h"
#include "platform/maus.h"
#include "squad/seiten_zeichnen.h"

namespace rollbalken {

// The knob's length on a bar `hoehe` pixels long: the whole bar while every
// row is seen, else the share of the rows seen, never below 8 pixels.
inline int knauf_laenge(int hoehe, int zeilen, int sichtbar) {
  if (zeilen <= sichtbar || zeilen <= 0) return hoehe;
  return std::min(hoehe, std::max(hoehe * sichtbar / zeilen, 8));
}

// The knob's position along the bar, within it.
inline int knauf_lage(int team, int knauf, int hoehe, int zeilen, int sichtbar) {
  const int frei = hoehe - knauf_laenge(hoehe, zeilen, sichtbar);
  const auto wert = static_cast<int32_t>(Manager_Icon_Button_Lesen(team, knauf));
  return std::clamp<int32_t>(wert, 0, std::max(frei, 0));
}

// The first row shown for the knob's position.
inline int erste_zeile(int team, int knauf, int hoehe, int zeilen, int sichtbar) {
  const int frei = hoehe - knauf_laenge(hoehe, zeilen, sichtbar);
  if (frei <= 0) return 0;
  const int lage = knauf_lage(team, knauf, hoehe, zeilen, sichtbar);
  return (lage * (zeilen - sichtbar) + frei / 2) / frei;
}

inline void zeichnen(Bitmap* b, int team, int knauf, int zeilen, int sichtbar) {
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::farbe(14, 24, 64));
  seiten::rahmen(b, seiten::farbe(70, 86, 140));
  if (zeilen <= sichtbar) return;
  const int lang = knauf_laenge(b->hoehe, zeilen, sichtbar);
  const int y = knauf_lage(team, knauf, b->hoehe, zeilen, sichtbar);
  Bitmap_Rechteck_Fuellen(b, 1, y, b->breite - 2, lang, seiten::gold());
}

// The bar's click: the knob's middle to the mouse. True when it moved.
inline bool klicken(const Menue_Icon* balken, int team, int knauf, int zeilen, int sichtbar) {
  if (balken == nullptr || zeilen <= sichtbar) return false;
  const int lang = knauf_laenge(balken->hoehe, zeilen, sichtbar);
  const int vorher = knauf_lage(team, knauf, balken->hoehe, zeilen, sichtbar);
  const int neu = std::clamp(Maus_Y() - balken->y - lang / 2, 0, balken->hoehe - lang);
  if (neu == vorher) return false;
  Manager_Icon_Button_An_Aus(team, knauf, static_cast<uint32_t>(neu));
  return true;
}

}  // namespace rollbalken
