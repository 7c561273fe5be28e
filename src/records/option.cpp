#include "records/option.h"

namespace {

// As at program start; a game start turns the first two on.
uint8_t bilder = 0;
uint8_t werte = 0;
uint8_t dauerkarten = 1;
uint8_t staerke_mitteln = 0;

}  // namespace

void Option_Programmstart() {
  bilder = 0;
  werte = 0;
  dauerkarten = 1;
  staerke_mitteln = 0;
}

// Face pictures and true values have no setter: the new-game set-up offers no
// switch for them and turns both on at every start or load.
void Option_Vorbelegen() {
  bilder = 1;
  werte = 1;
}

int Option_Bilder_Anzeigen() { return bilder; }
int Option_Werte_Anzeigen() { return werte; }
int Option_Dauerkarten() { return dauerkarten; }
int Option_Staerke_Mitteln() { return staerke_mitteln; }

void Option_Gespeicherte_Setzen(uint8_t neu_dauerkarten, uint8_t neu_staerke_mitteln) {
  dauerkarten = neu_dauerkarten;
  staerke_mitteln = neu_staerke_mitteln;
}
