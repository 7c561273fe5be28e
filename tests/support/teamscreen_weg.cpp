/*
 * Drives the program by scripted mouse input, from ending turns up to clicking entries in a
 * player's menu. The day kept in Spielweg carries progress from one look to the next, so the turn
 * functions can be called repeatedly. All input goes through host::skript as moves, button changes
 * and waits, and the menu clicks are built from halten.
 */
#include "support/teamscreen_weg.h"

#include <algorithm>
#include <string>

#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "match/spielfeld_szene.h"
#include "match/spielansicht.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/spielszene_panels.h"
#include "match/spielszene_ressourcen.h"
#include "screens/matchview/teamscreen.h"
#include "menu/hotspot.h"
#include "records/spieler.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace testhilfe {

bool runde_beendet(Spielweg& weg) {
  // The stored day is what stops a second press while the calendar still shows the day whose turn
  // was just ended.
  if (!am_zug() || Kalender_Get_Tag() == weg.letzter_tag) return false;
  if (weg.letzter_tag < 0) Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
  weg.letzter_tag = Kalender_Get_Tag();
  klicken(580, 460);  // the frame's end-of-turn button
  return true;
}

Spielfeld* gezeigtes_spiel() {
  if (!Spielszene_Geladen() || !Spielfeld_Echtzeit()) return nullptr;
  Spielfeld* s = Spielansichten[0].Spielfeld;
  return s != nullptr && Spielansichten[0].Sichtbar ? s : nullptr;
}

bool zum_teamscreen(Spielweg& weg) {
  // A look that ended a turn stops here, and -1 means that no turn has been ended yet.
  if (runde_beendet(weg) || weg.letzter_tag < 0) return false;
  const Spielfeld* s = gezeigtes_spiel();
  if (s == nullptr || s->minute < 2 || Spielszene.Ansicht_Zustand != ANSICHT_SZENE) return false;
  halten(MENUE_SPALTE_X + 14, Menue_Knopf_Y[4] + 14);
  return true;
}

void halten(int32_t x, int32_t y, int taste) {
  host::skript::maus_bewegen(x, y);
  host::skript::warten(60);
  host::skript::maustaste(taste, true);
  for (int i = 0; i < 10; ++i) host::skript::warten(30);
  host::skript::maustaste(taste, false);
  host::skript::warten(200);
}

void ziehen(int32_t x, int32_t y, int32_t nach_x, int32_t nach_y) {
  host::skript::maus_bewegen(x, y);
  host::skript::warten(60);
  host::skript::maustaste(1, true);
  for (int i = 0; i < 5; ++i) host::skript::warten(30);
  for (int k = 1; k <= 10; ++k) {
    // Multiplying before dividing keeps the integer steps even: from 100 to 150, k = 3 gives 115,
    // and k = 10 lands exactly on the target.
    host::skript::maus_bewegen(x + (nach_x - x) * k / 10, y + (nach_y - y) * k / 10);
    for (int i = 0; i < 3; ++i) host::skript::warten(30);
  }
  for (int i = 0; i < 5; ++i) host::skript::warten(30);
  host::skript::maustaste(1, false);
  host::skript::warten(200);
}

void spieler_menue_waehlen(const Hotspot_Element* e, int unter, int eintrag) {
  static const char* const kUnter[2][4] = {
      {"Manndeckung aufheben", "Raum zurücksetzen", "Auswechslung stoppen", "Spieler markieren"},
      {"Teamkapitän", "Freistoß Schütze", "Elfmeter Schütze", "Eckball Treter"}};
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  const int32_t index = a.wort2[Aufstellung_Element_Nummer(e)];
  Font* f = Font_Get(0);
  const char* name = Spieler_String(SP_NAME, a.spiel->spieler[index].nummer, nullptr, WERT_LESEN);
  const std::string titel = std::string("Spieler ") + (name != nullptr ? name : "");
  // The menu's place is worked out rather than queried, so these texts and the font must match
  // what the menu draws.
  const int32_t breit = std::max({Text_Breite(f, titel.c_str()), Text_Breite(f, "Status"), Text_Breite(f, "Aufgaben")});
  const int32_t w = breit + 45, h = 32 + 2 * 13;
  const int32_t mx = e->x + e->breite / 2, my = e->y + e->hoehe / 2;
  int32_t x = std::max(mx - 20, 0), y = std::max(my - 20, 0);
  // Shifts the menu back inside the 640 x 480 screen: with w = 145 and mx = 600, x goes from 580
  // to 495.
  if (x + w > 640) x = 640 - w;
  if (y + h > 480) y = 480 - h;
  int32_t unter_breit = 0;
  for (const char* t : kUnter[unter])
    unter_breit = std::max(unter_breit, Text_Breite(f, veltra::utf8_to_cp1252(t).c_str()));
  const int32_t uw = unter_breit + 30;
  // The submenu flips to the menu's left side when it would pass the right edge.
  const int32_t ux = x + w + uw > 640 ? x - uw : x + w;
  // Rows are 13 pixels high below a 32 pixel head, so `unter` 1 lies at y + 45.
  const int32_t zeile = y + 32 + 13 * unter;
  halten(mx, my, 2);                      // the menu
  halten(x + 30, zeile);                  // its submenu
  halten(ux + 20, zeile + 13 * eintrag);  // the entry
}

}  // namespace testhilfe
