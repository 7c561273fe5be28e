#include "setup/spielstand_info.h"

#include <cstdint>
#include <cstring>

#include "menu/menue.h"
#include "model/team.h"
#include "model/wert_zugriff.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/temp.h"
#include "season/kalender.h"

namespace {

// The save game's head: magic, version, then the info words, whose second
// names the club whose manager's menus were open.
constexpr uint32_t kInfoWort1 = 16 + 5 + 4;
// Sections 1 (empty until the career list is kept) and 2 (the menu frame:
// manager count, two flags, manager, time limit and options, the system
// icons, the time used) come before the calendar's block of section 3.
constexpr uint32_t kSektion1 = 0;
constexpr uint32_t kSektion2 = 4 + 1 + 1 + 4 + 16 + (MENUE_SYSTEM_ICONS + 1) * MENUE_ICON_DATEI_GROESSE + 4;
// In the calendar's block: three words, then the date's five words and its
// leap flag, then its text.
constexpr uint32_t kDatumText = 12 + 20 + 1;
constexpr uint32_t kDatumTextLaenge = 50;

const char* tag_lesen(Disk_Datei* datei) {
  char version[6] = "";
  if (Disk_Kopf_Lesen(datei, version) != Disk_Kopf::Ok) return nullptr;
  static uint8_t block[kSektion2 > kDatumText + kDatumTextLaenge ? kSektion2 : kDatumText + kDatumTextLaenge];
  uint8_t summe = 0;
  const auto sektion_ueberspringen = [&](uint32_t laenge) {
    if (!Disk_Block_Lesen(datei, block, laenge)) return false;
    // The section's checksum byte is stored as it is.
    Disk_Verschluesselung_Aus(datei);
    const bool ok = Disk_Block_Lesen(datei, &summe, 1);
    Disk_Verschluesselung_An(datei);
    return ok;
  };
  if (!sektion_ueberspringen(kSektion1) || !sektion_ueberspringen(kSektion2)) return nullptr;
  if (!Disk_Block_Lesen(datei, block, kDatumText + kDatumTextLaenge)) return nullptr;
  const char* text = reinterpret_cast<const char*>(block + kDatumText);
  const std::size_t n = strnlen(text, kDatumTextLaenge);
  // Anything but a whole, printable date text means the layout is another.
  if (n == 0 || n == kDatumTextLaenge) return nullptr;
  for (std::size_t i = 0; i < n; ++i)
    if (static_cast<unsigned char>(text[i]) < 32) return nullptr;
  return Temp_Sprintf("%s", text);
}

}  // namespace

const char* Spielstand_Kurzinfo(const char* pfad) {
  Disk_Datei* datei = pfad ? Disk_Datei_Ganz_Oeffnen(pfad) : nullptr;
  if (datei == nullptr) return nullptr;
  // A short or strange file is simply not listed with details: no message.
  Disk_Meldungen_Aus(datei);
  uint32_t laenge = 0;
  const uint8_t* bytes = Disk_Speicher_Inhalt(datei, &laenge);
  const char* verein = "";
  if (bytes && laenge >= kInfoWort1 + 4) {
    const int32_t team = static_cast<int32_t>(Le32_Lesen(bytes + kInfoWort1));
    if (team >= 0 && team < Team_Anzahl())
      if (const char* name = Team_Name(team)) verein = Temp_Sprintf("%s", name);
  }
  const char* tag = tag_lesen(datei);
  const bool fehler = Disk_Fehler_Status(datei);
  Disk_Datei_Schliessen(datei);
  if (tag == nullptr && fehler && verein[0] == '\0') return nullptr;
  char* info = Temp_Sprintf("%s|%s", verein, tag ? tag : "");
  Text_Markup_Entschaerfen(info);
  return info;
}
