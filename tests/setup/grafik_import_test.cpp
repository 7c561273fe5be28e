// The picture conversion of start-up: the user's manager pictures are
// converted while the program starts, and the user is told how many.
#include "setup/grafik_import.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/pic.h"
#include "graphics/spieler_gesicht.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "support/programm.h"

namespace {

int bilder_im_lauf = -1;
bool teile_im_lauf = false;

void nachsehen() {
  bilder_im_lauf = Pic_Bilder_Zaehlen(PIC_MANAGER);
  teile_im_lauf = Spieler_Gesicht_Teil(3, 0, nullptr, nullptr) != nullptr;
}

TEST(GrafikImport, StartUpConvertsTheManagerPicturesAndSaysHowMany) {
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("grafik-import", "", &nachsehen);
  EXPECT_EQ(lauf.ergebnis, 0);
  EXPECT_EQ(bilder_im_lauf, 3);  // the installation's three, one of them shrunk and one stretched
  EXPECT_TRUE(teile_im_lauf);
  EXPECT_NE(
      lauf.log.find("3 Managerköpfe-Grafiken wurden erfolgreich konvertiert und stehen nun zu Ihrer Verfügung."_w),
      std::string::npos)
      << lauf.log;
  EXPECT_EQ(Spieler_Gesicht_Teil(3, 0, nullptr, nullptr), nullptr);  // freed at the end
  testhilfe::eingabe_neu();
}

TEST(GrafikImport, MessagesNamingFilesCarryNoMarkUp) {
  host::log_clear_captured();
  EXPECT_EQ(Grafik_Import_Rueckmeldung("\"^x0x00010001.pcx\" ist kein gültiger Bilddateiname."_w, 1), 1);
  const std::string log = host::log_captured();
  EXPECT_NE(log.find("\"x0x00010001.pcx\" ist kein"), std::string::npos) << log;
  EXPECT_EQ(log.find("^x"), std::string::npos) << log;
}

}  // namespace
