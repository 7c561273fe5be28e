// The career page: the medal lamp and its help text around the 90 % mark,
// and the page in the whole program as a manager reaches it from the
// administration frame's career button (karriere.png), a new career with no
// cups played showing the empty history.
#include "screens/economy/karriere_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/highscore.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "screens/squad/sonstige_screens.h"
#include "support/programm.h"

namespace {

TEST(KarriereScreen, TheMedalLampIsLitFromNinetyPercentOn) {
  struct Fall {
    int32_t prozent;
    bool an;
  };
  for (const Fall& f : {Fall{0, false}, Fall{89, false}, Fall{90, true}, Fall{100, true}}) {
    EXPECT_EQ(Karriere_Lampe_An(f.prozent), f.an) << f.prozent;
    const std::string hilfe = Karriere_Kategorie_Hilfe(3, f.prozent);
    EXPECT_NE(hilfe.find("Im Bereich Finanzen liegen Sie"), std::string::npos) << hilfe;
    EXPECT_NE(hilfe.find(std::to_string(f.prozent) + " %"), std::string::npos) << hilfe;
    EXPECT_EQ(hilfe.find("weiter über 89 %"_w) != std::string::npos, f.an) << hilfe;
    EXPECT_EQ(hilfe.find("Ab 90 % können Sie"_w) != std::string::npos, !f.an) << hilfe;
  }
}

TEST(KarriereScreen, CategoriesStandInTheirOrder) {
  const int erwartet[KARRIERE_KATEGORIEN] = {HIGHSCORE_MANNSCHAFT, HIGHSCORE_MOTIVATION, HIGHSCORE_VERTRAEGE,
                                             HIGHSCORE_FINANZEN,   HIGHSCORE_WERBUNG,    HIGHSCORE_MEISTERSCHAFT,
                                             HIGHSCORE_POKAL};
  for (int z = 0; z < KARRIERE_KATEGORIEN; ++z) EXPECT_EQ(Karriere_Kategorie(z), erwartet[z]) << z;
  EXPECT_STREQ(Karriere_Kategorie_Name(0), "Mannschaftsentwicklung");
  EXPECT_STREQ(Karriere_Kategorie_Name(6), "Pokalwettbewerbe");
}

struct Lauf {
  int schritt = 0, warten = 0;
  bool offen = false;
};
Lauf lauf;

bool weiter() {
  switch (lauf.schritt) {
    case 0:
      if (!testhilfe::am_zug()) break;
      testhilfe::klicken(120, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the frame's career button
      if (!Sonstige_Screen_Offen()) return ++lauf.warten < 2000;
      testhilfe::klicken(603 + 17, 180 + 17);
      lauf.schritt = 2;
      break;
    case 2:
      if (!Karriere_Screen_Offen()) return ++lauf.warten < 2000;
      lauf.offen = true;
      host::skript::maus_bewegen(590, 300);
      testhilfe::bild("karriere.png");
      lauf.schritt = 3;
      break;
    default: return false;
  }
  return true;
}

TEST(KarriereProgramm, AManagerLooksAtHisCareer) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("karriere", &weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(lauf.offen) << ergebnis.log;
  EXPECT_EQ(lauf.schritt, 3) << ergebnis.log;
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
  EXPECT_EQ(ergebnis.log.find("Menue_Noch_Nicht_Da"), std::string::npos) << ergebnis.log;
}

}  // namespace
