// Loads the toolkit's save-game section from untrusted bytes. Whatever loads
// leaves every frame icon with the program's own procedures, texts and data,
// in a layer of the screen, and a second load of the same bytes agrees.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_ordner.h"
#include "menu/menue.h"
#include "platform/disk.h"

namespace {

std::string pfad;
Menue_Icon vorher[MENUE_SYSTEM_ICONS + 1];
Menue_Icon erste[MENUE_SYSTEM_ICONS + 1];

bool zeiger_gleich(const Menue_Icon& a, const Menue_Icon& b) {
  return a.text == b.text && a.daten == b.daten && a.move == b.move && a.info == b.info && a.klick == b.klick &&
         a.refresh_prozedur == b.refresh_prozedur && a.kontext == b.kontext && a.hilfe == b.hilfe &&
         a.bitmap == nullptr && a.nummer == b.nummer;
}

// The section read plain from the file of the input's bytes.
bool laden() {
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  const bool ok = Menue_Laden(d);
  Disk_Datei_Schliessen(d);
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  static const bool bereit = [] {
    pfad = fuzz_ordner::pfad("menue") + "/menue.bin";
    std::memcpy(static_cast<void*>(vorher), Menue_System_Icons, sizeof vorher);
    return true;
  }();
  (void)bereit;

  if (!Disk_Datei_Schreiben(pfad.c_str(), daten, uint32_t(laenge))) return 0;
  if (!laden()) return 0;
  for (int n = 0; n <= MENUE_SYSTEM_ICONS; ++n) {
    const Menue_Icon& i = Menue_System_Icons[n];
    if (!zeiger_gleich(i, vorher[n]) || i.ebene >= MENUE_EBENEN) std::abort();
    if (n < MENUE_SYSTEM_ICONS && Menue_Screen_Icon_Aus_Nummer(i.nummer) != &i) std::abort();
  }
  std::memcpy(static_cast<void*>(erste), Menue_System_Icons, sizeof erste);
  if (!laden() || std::memcmp(static_cast<const void*>(erste), Menue_System_Icons, sizeof erste) != 0) std::abort();
  return 0;
}
