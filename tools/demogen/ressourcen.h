// The generator's resource catalogue: one entry per resource that the game
// loads by number, with its container, kind, size and the recipe that draws
// it. Later parts of the installation add their entries to the table in
// ressourcen.cpp; the containers are written from it in one step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/resf_schreiber.h"

enum class Demo_Container { Resf_Scr, Data_Bin, Werbung };

struct Demo_Ressource {
  int nummer;  // the number the game asks for
  Demo_Container container;
  int16_t art;         // entry type of the container
  int breite, hoehe;   // 0 where the kind has no size
  const char* rezept;  // what is drawn, for people reading the table
  Resf_Bytes (*bauen)(const Demo_Ressource&);
  int variante;  // recipe parameter (which pointer, which banner, ...)
};

const std::vector<Demo_Ressource>& Demo_Katalog();

// Entries drawn in other files of the generator join the catalogue through a
// static registration there: static Demo_Katalog_Teil teil(&eintraege);
struct Demo_Katalog_Teil {
  explicit Demo_Katalog_Teil(void (*eintragen)(std::vector<Demo_Ressource>& katalog));
};

// The house palette of the installation (16-bit pixels, RGB565).
namespace demo_farben {
uint16_t rgb(int r, int g, int b);
extern const uint16_t kDunkel;     // outlines: the darkest visible colour
extern const uint16_t kPanel;      // deep blue panels
extern const uint16_t kPanelHell;  // lighter blue for bevels
extern const uint16_t kRahmen;     // light frame
extern const uint16_t kText;       // pale text
extern const uint16_t kGold;       // active or chosen
extern const uint16_t kRot;        // warnings
}  // namespace demo_farben
