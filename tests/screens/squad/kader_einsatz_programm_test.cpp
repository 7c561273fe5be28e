// The effort of the line-up screen in the whole program, as a player meets
// it: his assistant sets the tactics, not the line-up; the player opens the
// line-up screen from the team tab and chooses a stored line-up. Laying it
// out sets the effort for the next match too, which is the tactics
// assistant's: the bar moves to about the middle. Without a tactics
// assistant choosing another stored line-up leaves the effort as it was.
// The game started with face pictures and true values shown.
// Picture: kader_einsatz_assistent.png (the bar after the assistant set it).
#include <gtest/gtest.h>

#include <cstdint>

#include "graphics/bitmap.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_zeichnen.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_einsetzen_taktik.h"
#include "squad/assis.h"
#include "records/option.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

constexpr int kVorher = 5;  // the effort the player left

struct Lauf {
  int schritt = 0, team = -1, warten = 0, slot = -1;
  bool bilder = false, werte = false, taktik_assi = false, aufstellung_assi = true;
  int einsatz_offen = -1, einsatz_assi = -1, einsatz_ohne = -1;
  uint64_t balken_vorher = 0, balken_assi = 0;
};
Lauf lauf;

// A checksum of what the page shows where an icon stands, 0 without it.
uint64_t summe(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  const Bitmap* seite = Menue_Screen_Seite();
  if (i == nullptr || seite == nullptr || seite->bits != 16) return 0;
  const auto* p = reinterpret_cast<const uint16_t*>(seite->pixel);
  uint64_t s = 1469598103934665603ull;
  for (int y = i->y; y < i->y + i->hoehe && y < seite->hoehe; ++y)
    for (int x = i->x; x < i->x + i->breite && x < seite->breite; ++x)
      s = (s ^ p[y * seite->breite + x]) * 1099511628211ull;
  return s;
}

int einsatz() { return Team_Wert(TEAM_WERT_152, lauf.team, 0, WERT_LESEN); }

// A stored line-up of the group in use that is not the chosen one, clicked.
void anderen_slot_waehlen() {
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(lauf.team);
  const int32_t gewaehlt = Team_Wert(TEAM_WERT_170 + gruppe, lauf.team, 0, WERT_LESEN);
  lauf.slot = gewaehlt == 1 ? 2 : 1;
  const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_SLOT + lauf.slot);
  if (k) klicken(k->x + k->breite / 2, k->y + k->hoehe / 2);
}

bool weiter() {
  switch (lauf.schritt) {
    case 0: {  // the first hired assistant does the tactics only; the team tab
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      lauf.bilder = Option_Bilder_Anzeigen() != 0;
      lauf.werte = Option_Werte_Anzeigen() != 0;
      const Assis_Stab stab = Assis_Assistenten(lauf.team);
      int erster = -1;
      for (int slot = 0; slot < ASSI_PLAETZE; ++slot) {
        if (!Assis_Stab_Eingestellt(stab, slot)) continue;
        if (erster < 0) erster = slot;
        for (int aufgabe = 0; aufgabe < ASSI_AUFGABEN; ++aufgabe) Assis_Stab_Haken_Setzen(stab, slot, aufgabe, false);
      }
      if (erster < 0) return false;
      Assis_Stab_Haken_Setzen(stab, erster, ASSI_TAKTIK, true);
      lauf.taktik_assi = Spieler_Einsetzen_Assi_Taktik(lauf.team);
      lauf.aufstellung_assi = Assis_Finde_Assistent(lauf.team, ASSI_AUFSTELLUNG) >= 0;
      Team_Wert(TEAM_WERT_152, lauf.team, kVorher, WERT_SCHREIBEN);
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    }
    case 1:  // the line-up screen; another stored line-up
      if (!Spieler_Einsetzen_Offen()) {
        if (++lauf.warten > 2000) return false;
        break;
      }
      // Opening the screen laid out the chosen stored line-up already.
      lauf.einsatz_offen = einsatz();
      Team_Wert(TEAM_WERT_152, lauf.team, kVorher, WERT_SCHREIBEN);
      Spieler_Einsetzen_Taktik_Sperren(lauf.team);
      lauf.schritt = 11;
      break;
    case 11:  // the bar at the player's effort; another stored line-up
      lauf.balken_vorher = summe(EINSETZEN_ICON_EINSATZ_KNOPF);
      anderen_slot_waehlen();
      lauf.schritt = 2;
      break;
    case 2: {  // the assistant's effort on the bar; then without him
      lauf.einsatz_assi = einsatz();
      lauf.balken_assi = summe(EINSETZEN_ICON_EINSATZ_KNOPF);
      skript::maus_bewegen(620, 300);
      bild("kader_einsatz_assistent.png");
      const Assis_Stab stab = Assis_Assistenten(lauf.team);
      for (int slot = 0; slot < ASSI_PLAETZE; ++slot) Assis_Stab_Haken_Setzen(stab, slot, ASSI_TAKTIK, false);
      Spieler_Einsetzen_Taktik_Sperren(lauf.team);
      Team_Wert(TEAM_WERT_152, lauf.team, kVorher, WERT_SCHREIBEN);
      anderen_slot_waehlen();
      lauf.schritt = 3;
      break;
    }
    case 3:
      lauf.einsatz_ohne = einsatz();
      lauf.schritt = 4;
      return false;
    default: return false;
  }
  return true;
}

TEST(KaderEinsatzProgramm, LayingOutAStoredLineUpLetsTheTacticsAssistantSetTheEffort) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("kader_einsatz", &weiter, 30000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 4) << ergebnis.log;
  EXPECT_TRUE(lauf.bilder);
  EXPECT_TRUE(lauf.werte);
  ASSERT_TRUE(lauf.taktik_assi);
  ASSERT_FALSE(lauf.aufstellung_assi);
  // The match day's value of a stored line-up is the middle of the season,
  // spoiled a little by the assistant's error.
  EXPECT_GE(lauf.einsatz_offen, 40);
  EXPECT_LE(lauf.einsatz_offen, 60);
  EXPECT_GE(lauf.einsatz_assi, 40);
  EXPECT_LE(lauf.einsatz_assi, 60);
  EXPECT_NE(lauf.balken_assi, lauf.balken_vorher);
  EXPECT_EQ(lauf.einsatz_ohne, kVorher);
}

}  // namespace
