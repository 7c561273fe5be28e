#include "squad/option.h"

#include <cstdint>

namespace {

// As at program start; a game start turns the first two on.
uint8_t bilder = 0;
uint8_t werte = 0;
uint8_t dauerkarten = 1;
uint8_t staerke_mitteln = 0;

}  // namespace

void Option_Vorbelegen() {
  bilder = 1;
  werte = 1;
}

int Option_Bilder_Anzeigen() { return bilder; }
int Option_Werte_Anzeigen() { return werte; }
int Option_Dauerkarten() { return dauerkarten; }
int Option_Staerke_Mitteln() { return staerke_mitteln; }
