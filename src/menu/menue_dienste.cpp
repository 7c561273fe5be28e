/*
 * Puts the panel icon back on the screen, runs the five-entry sub-menu and moves the entries'
 * packed records to and from an open save file. Saving and loading walk the same number range in
 * the same order, so a record's place in the file and the number stored in it must agree.
 */
#include "menu/menue_dienste.h"

#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"

// Not called by the planning screens: here a screen coming up takes the start
// menu's panel off (its own panels take the place), so they keep no panel up.
void Menue_Icon_Sicherstellen() {
  Menue_Icon* panel = Menue_Screen_Icon_Aus_Nummer(MENUE_PANEL_ICON);
  if (panel == nullptr) {
    Debug_Printf("Menue_Icon_Sicherstellen: Icon %d fehlt!\n", MENUE_PANEL_ICON);
    return;
  }
  if (!Menue_Screen_Icon_Ist_Vorhanden(MENUE_PANEL_ICON)) {
    Menue_Screen_Icons_Im_Bereich_Loeschen(0, panel->x, panel->y, panel->x + panel->breite, panel->y + panel->hoehe);
    Menue_Screen_Icon_Hinzufuegen(panel);
  }
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, MENUE_PANEL_ICON);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, MENUE_PANEL_ICON);
}

int Menue_Untermenue_Fuenf(int icon, uint32_t flags) {
  // The five numbers must follow one another, since the result becomes an entry by subtraction:
  // icon 2504 gives entry 2.
  const int gewaehlt = Menue_Untermenue_Registrieren(icon, flags, MENUE_FUENF_TAB, MENUE_FUENF_ANZAHL,
                                                     MENUE_FUENF_ERSTES, MENUE_FUENF_ERSTES + 1, MENUE_FUENF_ERSTES + 2,
                                                     MENUE_FUENF_ERSTES + 3, MENUE_FUENF_ERSTES + 4);
  const int eintrag = gewaehlt - MENUE_FUENF_ERSTES;
  if (gewaehlt < 0 || eintrag < 0 || eintrag >= MENUE_FUENF_ANZAHL) return gewaehlt;
  Menue_Icon_Prozedur_Aufrufen(Menue_Screen_Icon_Aus_Nummer(gewaehlt), MENUE_OEFFNEN);
  return eintrag;
}

bool Menue_Spielstand_Speichern(Disk_Datei* datei) {
  uint8_t satz[MENUE_ICON_DATEI_GROESSE];
  for (int n = MENUE_FUENF_ERSTES; n < MENUE_FUENF_ERSTES + MENUE_FUENF_ANZAHL; ++n) {
    // A missing icon still writes a full-sized record under its own number, which keeps the later
    // records in place and passes the number test on loading.
    Menue_Icon leer;
    leer.nummer = static_cast<int16_t>(n);
    const Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(n);
    Menue_Icon_Packen(icon ? *icon : leer, satz);
    if (!Disk_Block_Schreiben(datei, satz, sizeof satz)) return false;
  }
  return true;
}

bool Menue_Spielstand_Laden(Disk_Datei* datei) {
  uint8_t satz[MENUE_ICON_DATEI_GROESSE];
  for (int n = MENUE_FUENF_ERSTES; n < MENUE_FUENF_ERSTES + MENUE_FUENF_ANZAHL; ++n) {
    if (!Disk_Block_Lesen(datei, satz, sizeof satz)) return false;
    if (static_cast<int16_t>(Le16_Lesen(satz)) != n) {
      Debug_Printf("Menue_Spielstand_Laden: Icon %d falsch!\n", static_cast<int16_t>(Le16_Lesen(satz)));
      return false;
    }
    Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(n);
    // Skipped only after its block was read, so the next read starts at the next record.
    if (icon == nullptr) continue;
    // Unpacking into a copy leaves this icon as it was when the record is refused; entries loaded
    // before it keep their new state.
    Menue_Icon stand = *icon;
    if (!Menue_Icon_Entpacken(satz, stand)) {
      Debug_Printf("Menue_Spielstand_Laden: Icon %d falsch!\n", n);
      return false;
    }
    *icon = stand;
  }
  return true;
}
