// The services the game's screens share: the panel icon, the five-entry
// planning sub-menu and its icons in the save game.
#include "menu/menue_dienste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bildschirm.h"
#include "platform/disk.h"
#include "support/umgebung.h"

namespace {

using namespace menu_test;

constexpr int TEAM = 2;

// Each call of oeffnen leaves one number and flags pair here. The vector outlives a single test,
// so SetUp empties it and the size checks count only the current test's calls.
std::vector<std::pair<int, uint32_t>> geoeffnet;
// Only records the call and puts no icon on the screen, so a test that needs the opened screen to
// stand has to add its icon itself.
void oeffnen(Menue_Icon* icon, uint32_t flags) { geoeffnet.emplace_back(icon->nummer, flags); }

class MenueDienste : public Bildschirm {
 protected:
  void SetUp() override {
    Bildschirm::SetUp();
    geoeffnet.clear();
  }
  // The planning screens' five entries, as their module registers them.
  std::vector<Menue_Icon>& fuenf() {
    std::vector<Menue_Icon> icons;
    for (int i = 0; i < MENUE_FUENF_ANZAHL; ++i) {
      // Numbers run on from MENUE_FUENF_ERSTES. The tops lie 30 apart (100, 130, up to 220) with a
      // height of 26, which leaves 4 pixels between neighbours.
      Menue_Icon e = icon(static_cast<int16_t>(MENUE_FUENF_ERSTES + i), static_cast<int16_t>(540),
                          static_cast<int16_t>(100 + 30 * i), 90, 26);
      e.klick = &oeffnen;
      icons.push_back(e);
    }
    // The tests change entries through this reference after registering and expect saving to see
    // it, so it has to be the registered table and not the local icons.
    auto& t = tabelle(icons);
    Menue_Icon_Tabelle_Registrieren(t.data());
    return t;
  }
};

TEST_F(MenueDienste, TheFiveEntrySubMenuOpensTheChosenScreenWithTheOpenFlag) {
  Test_Manager manager(TEAM);
  fuenf();
  // The result is the entry's index within the five, here 3, or -1 when nothing was opened.
  EXPECT_EQ(Menue_Untermenue_Fuenf(MENUE_FUENF_ERSTES + 3, 0), 3);
  ASSERT_EQ(geoeffnet.size(), 1u);
  EXPECT_EQ(geoeffnet[0], std::make_pair(MENUE_FUENF_ERSTES + 3, MENUE_OEFFNEN));
  EXPECT_EQ(manager.status[MENUE_FUENF_ERSTES + 3], 1u);
  EXPECT_EQ(manager.status[MENUE_FUENF_ERSTES], 0u);
  EXPECT_EQ(manager.status[MENUE_FUENF_TAB], 1u);
  // Its screen stands already: nothing to open.
  Menue_Screen_Icon_Hinzufuegen(Menue_Screen_Icon_Aus_Nummer(MENUE_FUENF_ERSTES + 3));
  EXPECT_EQ(Menue_Untermenue_Fuenf(MENUE_FUENF_ERSTES + 3, 0), -1);
  EXPECT_EQ(geoeffnet.size(), 1u);
}

TEST_F(MenueDienste, ThePanelIconTakesItsPlaceOnce) {
  auto& panel = tabelle({icon(MENUE_PANEL_ICON, 600, 0, 40, 40)});
  Menue_Icon_Tabelle_Registrieren(panel.data());
  // Icon 950 lies inside the panel icon's area (x 600 to 640, y 0 to 40) and has to give way; 951
  // lies outside and stays.
  auto& im_weg = tabelle({icon(950, 610, 10, 20, 20), icon(951, 100, 100, 20, 20)});
  Menue_Screen_Icons_Hinzufuegen(im_weg.data());
  Menue_Icon_Sicherstellen();
  EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(MENUE_PANEL_ICON), 1);
  EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(950), 0);
  EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(951), 1);
  EXPECT_NE(panel[0].refresh & REFRESH_BITTE, 0);
  // Standing already, it is only redrawn.
  Menue_Screen_Icon_Hinzufuegen(&im_weg[0]);
  // Icon 950 overlaps again but survives, because room is made only when the panel icon is newly
  // placed.
  Menue_Icon_Sicherstellen();
  EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(950), 1);
}

TEST_F(MenueDienste, TheEntriesStateTravelsInTheSaveGame) {
  auto& t = fuenf();
  t[1].status = 0x41;
  t[4].x = 17;
  const std::string pfad = testhilfe::temp_ordner("menue_dienste") + "/abschnitt.bin";
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  ASSERT_TRUE(Menue_Spielstand_Speichern(d));
  Disk_Datei_Schliessen(d);
  // The section is exactly the records, with no header before them.
  EXPECT_EQ(testhilfe::datei_lesen(pfad).size(), std::size_t(MENUE_FUENF_ANZAHL * MENUE_ICON_DATEI_GROESSE));

  // Wiped so that the values checked below can only come from the file.
  t[1].status = 0, t[4].x = 0;
  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  ASSERT_TRUE(Menue_Spielstand_Laden(d));
  Disk_Datei_Schliessen(d);
  EXPECT_EQ(t[1].status, 0x41);
  EXPECT_EQ(t[4].x, 17);
  EXPECT_EQ(t[4].klick, &oeffnen);  // the program's procedures stay

  // A record under another number is not taken.
  std::string datei = testhilfe::datei_lesen(pfad);
  // Skipping two whole records lands on the first byte of the third.
  datei[2 * MENUE_ICON_DATEI_GROESSE] = 0x01;
  ASSERT_TRUE(Disk_Datei_Schreiben(pfad.c_str(), datei.data(), uint32_t(datei.size())));
  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  EXPECT_FALSE(Menue_Spielstand_Laden(d));
  Disk_Datei_Schliessen(d);
  EXPECT_TRUE(geloggt("Menue_Spielstand_Laden: Icon "));
}

}  // namespace
