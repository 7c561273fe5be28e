#include "setup/eingang.h"

#include <cstdint>

#include "platform/disk.h"
#include "squad/option.h"

namespace {

uint8_t gestartet = 0;

}  // namespace

bool Eingang_Speichern(Disk_Datei* datei) {
  const auto dauerkarten = static_cast<uint8_t>(Option_Dauerkarten());
  const auto staerke = static_cast<uint8_t>(Option_Staerke_Mitteln());
  return Disk_Block_Schreiben(datei, &dauerkarten, 1) && Disk_Block_Schreiben(datei, &staerke, 1);
}

bool Eingang_Laden(Disk_Datei* datei) {
  uint8_t dauerkarten = 0, staerke = 0;
  if (!Disk_Block_Lesen(datei, &dauerkarten, 1) || !Disk_Block_Lesen(datei, &staerke, 1)) return false;
  Option_Gespeicherte_Setzen(dauerkarten, staerke);
  return true;
}

void Eingang_Spiel_Geladen() {
  gestartet = 1;
  Option_Vorbelegen();
}

int Eingang_Gestartet() { return gestartet; }
