// Loads the toolkit's save-game section from untrusted bytes. Whatever loads
// leaves every frame icon with the program's own procedures, texts and data,
// in a layer of the screen, and a second load of the same bytes agrees.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "menu/menue.h"
#include "platform/dienste.h"

namespace {

struct Lesepuffer {
  const uint8_t* daten;
  std::size_t laenge, pos;
};

bool lesen(Disk_Datei* datei, void* ziel, uint32_t n) {
  auto* p = reinterpret_cast<Lesepuffer*>(datei);
  if (n > p->laenge - p->pos) return false;
  std::memcpy(ziel, p->daten + p->pos, n);
  p->pos += n;
  return true;
}

Menue_Icon vorher[MENUE_SYSTEM_ICONS + 1];

bool zeiger_gleich(const Menue_Icon& a, const Menue_Icon& b) {
  return a.text == b.text && a.daten == b.daten && a.move == b.move && a.info == b.info && a.klick == b.klick &&
         a.refresh_prozedur == b.refresh_prozedur && a.kontext == b.kontext && a.hilfe == b.hilfe &&
         a.bitmap == nullptr && a.nummer == b.nummer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  static const bool bereit = [] {
    Dienste_Tabelle.Disk_Block_Lesen = &lesen;
    std::memcpy(static_cast<void*>(vorher), Menue_System_Icons, sizeof vorher);
    return true;
  }();
  (void)bereit;

  Lesepuffer p{daten, laenge, 0};
  if (!Menue_Laden(reinterpret_cast<Disk_Datei*>(&p))) return 0;
  for (int n = 0; n <= MENUE_SYSTEM_ICONS; ++n) {
    const Menue_Icon& i = Menue_System_Icons[n];
    if (!zeiger_gleich(i, vorher[n]) || i.ebene >= MENUE_EBENEN) std::abort();
    if (n < MENUE_SYSTEM_ICONS && Menue_Screen_Icon_Aus_Nummer(i.nummer) != &i) std::abort();
  }
  Lesepuffer zweite{daten, laenge, 0};
  if (!Menue_Laden(reinterpret_cast<Disk_Datei*>(&zweite)) || zweite.pos != p.pos) std::abort();
  return 0;
}
