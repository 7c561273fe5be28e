#include "screens/squad/sonstige_screens.h"

#include <vector>

#include "screens/economy/karriere_screen.h"
#include "screens/economy/stadion_screen.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_navigation.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/squad/jugendarbeit.h"
#include "screens/squad/personal_screen.h"

namespace {

// Pictures of the page buttons: career, staff, stadium, youth.
constexpr int BILD_SEITE = 4240;  // 4240..4243
constexpr int BILD_RAHMEN = 4244;
constexpr int SEITEN_KNOEPFE = 4;
constexpr int TABELLE_EINTRAEGE = 1 + SEITEN_KNOEPFE;  // the frame's panel and the buttons

// The page area's panel first: the pages stand on it, and its presence tells
// that the frame is shown.
std::vector<Menue_Icon>& knoepfe() {
  // clang-format off
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = SONSTIGE_ICON_RAHMEN, .bild = BILD_RAHMEN, .x = 0, .y = 40, .w = 596, .h = 400, .ebene = 1},
      {.nummer = SONSTIGE_ICON_KARRIERE, .bild = BILD_SEITE, .x = 603, .y = 180, .w = 34, .h = 34, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &Seiten_Auswahl_Requester, .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue,
       .info = "Ihre Erfolge als Manager"},
      {.nummer = SONSTIGE_ICON_KARRIERE + 1, .bild = BILD_SEITE + 1, .x = 603, .y = 215, .w = 34, .h = 34, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &Seiten_Auswahl_Requester, .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue,
       .info = "Ihr Personal (außer Spieler)"_w},
      {.nummer = SONSTIGE_ICON_KARRIERE + 2, .bild = BILD_SEITE + 2, .x = 603, .y = 250, .w = 34, .h = 34, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &Seiten_Auswahl_Requester, .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue,
       .info = "Ihr Stadion"},
      {.nummer = SONSTIGE_ICON_KARRIERE + 3, .bild = BILD_SEITE + 3, .x = 603, .y = 285, .w = 34, .h = 34, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &Seiten_Auswahl_Requester, .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue,
       .info = "Jugendarbeit"},
  });
  // clang-format on
  return t;
}

}  // namespace

bool Sonstige_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(SONSTIGE_ICON_RAHMEN) != 0; }

void Sonstige_Screen_Oeffnen() {
  if (!Sonstige_Screen_Offen()) {
    Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
    Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, SEITENSPALTE_X, 176, 640, 440);
    Menue_Screen_Icons_Hinzufuegen(knoepfe().data());
  }
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, MENUE_ICON_TEAMFELD_HEIM);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, MENUE_ICON_TEAMFELD_GAST);
}

void Seiten_Auswahl_Requester(Menue_Icon* icon, uint32_t) {
  const int nummer = icon ? icon->nummer : SONSTIGE_ICON_PERSONAL;
  // A page button clears the page that was shown: the new page opens the
  // frame again on an empty page area.
  if (icon && nummer >= SONSTIGE_ICON_KARRIERE && nummer < SONSTIGE_ICON_KARRIERE + SEITEN_KNOEPFE &&
      Sonstige_Screen_Offen()) {
    Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
    // The stadium page's own button below the page buttons goes with it.
    if (nummer != SONSTIGE_ICON_STADION) Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 600, 320, 640, 440);
  }
  Menue_Untermenue_Registrieren(nummer, MENUE_OEFFNEN, SONSTIGE_TAB, SEITEN_KNOEPFE, SONSTIGE_ICON_KARRIERE,
                                SONSTIGE_ICON_PERSONAL, SONSTIGE_ICON_STADION, SONSTIGE_ICON_JUGEND);
  for (int n = SONSTIGE_ICON_KARRIERE; n < SONSTIGE_ICON_KARRIERE + SEITEN_KNOEPFE; ++n)
    if (Menue_Screen_Icon_Ist_Vorhanden(n)) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, n);
  switch (nummer) {
    case SONSTIGE_ICON_PERSONAL: Personal_Screen_Bauen(icon, MENUE_OEFFNEN); break;
    case SONSTIGE_ICON_STADION: Stadion_Screen_Bauen(icon, MENUE_OEFFNEN); break;
    case SONSTIGE_ICON_JUGEND: Jugendarbeit_Screen_Bauen(icon, MENUE_OEFFNEN); break;
    case SONSTIGE_ICON_KARRIERE: Karriere_Screen_Bauen(icon, MENUE_OEFFNEN); break;
    // The club-analysis page has no button on any screen (no table holds
    // its number): a call with another number leaves the frame standing with
    // its buttons, and the toolkit says the page is not there.
    default:
      Sonstige_Screen_Oeffnen();
      Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
      Menue_Screen_Refresh(0, 0, -1, -1);
      Menue_Noch_Nicht_Da(icon);
      break;
  }
}

void Sonstige_Screens_Init() {
  Menue_Icon_Tabelle_Registrieren(knoepfe().data());
  Personal_Screen_Init();
  Stadion_Screen_Init();
  Jugendarbeit_Init();
  Karriere_Screen_Init();
}

// The section: the frame's five records (92 bytes each, in table order), then
// the staff page's wished years of the assistants and of the doctors and the
// doctors' offers, eight 16-bit words each.
bool Sonstige_Screens_Speichern(Disk_Datei* datei) {
  Menue_Icon* satz[TABELLE_EINTRAEGE];
  for (int i = 0; i < TABELLE_EINTRAEGE; ++i) satz[i] = &knoepfe()[static_cast<std::size_t>(i)];
  if (!Menue_Icons_Schreiben(datei, satz, TABELLE_EINTRAEGE)) return false;
  uint8_t block[16];
  for (int teil = 0; teil < 3; ++teil) {
    for (int slot = 0; slot < 8; ++slot) {
      const uint16_t w = teil == 0   ? Personal_Wunschjahre(PERSONAL_ASSISTENTEN, slot)
                         : teil == 1 ? Personal_Wunschjahre(PERSONAL_AERZTE, slot)
                                     : Personal_Angebot(PERSONAL_AERZTE, slot);
      Le16_Schreiben(block + 2 * slot, w);
    }
    if (!Disk_Block_Schreiben(datei, block, sizeof block)) return false;
  }
  return true;
}

bool Sonstige_Screens_Laden(Disk_Datei* datei) {
  Menue_Icon* satz[TABELLE_EINTRAEGE];
  for (int i = 0; i < TABELLE_EINTRAEGE; ++i) satz[i] = &knoepfe()[static_cast<std::size_t>(i)];
  Menue_Icon gelesen[TABELLE_EINTRAEGE];
  if (!Menue_Icons_Lesen(datei, satz, TABELLE_EINTRAEGE, gelesen, "Sonstige_Screens_Laden")) return false;
  uint16_t werte[3][8];
  uint8_t block[16];
  for (auto& teil : werte) {
    if (!Disk_Block_Lesen(datei, block, sizeof block)) return false;
    for (int slot = 0; slot < 8; ++slot) teil[slot] = Le16_Lesen(block + 2 * slot);
  }
  // Nothing changes until the whole section was read.
  Menue_Icons_Uebernehmen(satz, TABELLE_EINTRAEGE, gelesen);
  for (int slot = 0; slot < 8; ++slot) {
    Personal_Wunschjahre_Setzen(PERSONAL_ASSISTENTEN, slot, werte[0][slot]);
    Personal_Wunschjahre_Setzen(PERSONAL_AERZTE, slot, werte[1][slot]);
    Personal_Angebot_Setzen(PERSONAL_AERZTE, slot, werte[2][slot]);
  }
  return true;
}
