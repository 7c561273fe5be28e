// The needed average in the stadium page's header, in the whole program at
// the manager's first turn: the header names a figure, and it is 0 exactly
// when the week's expected income with a 52nd of the league's season money
// covers the week's expected costs (less the compensation fund's debit), as
// the finance page's forecast has them. Picture: stadion_schnitt.png.
#include <gtest/gtest.h>

#include <string>

#include "economy/finanzen.h"
#include "graphics/haken.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "model/team_saison.h"
#include "records/bank.h"
#include "screens/economy/stadion_screen.h"
#include "screens/squad/sonstige_screens.h"
#include "support/programm.h"

namespace {

struct Lauf {
  int schritt = 0, warten = 0, team = -1;
  std::string kopf;                    // the header as the page drew it last
  double einnahmen = 0, ausgaben = 0;  // the week's forecast, the season money's share in
};
Lauf lauf;

void (*voriger_beobachter)(const char*) = nullptr;
void kopf_sehen(const char* t) {
  if (std::string(t).find("Benötigter Schnitt"_w) != std::string::npos) lauf.kopf = t;
  if (voriger_beobachter) voriger_beobachter(t);
}

bool weiter() {
  if (host::skript::offen() > 0) return true;
  switch (lauf.schritt) {
    case 0:  // the first turn: the administration tab
      if (!testhilfe::am_zug()) return true;
      lauf.team = Menue_Screen.manager;
      voriger_beobachter = Text_Beobachter;
      Text_Beobachter = &kopf_sehen;
      testhilfe::klicken(120, 460);
      lauf.schritt = 1;
      return true;
    case 1:  // the frame's stadium button
      if (!Sonstige_Screen_Offen()) return ++lauf.warten < 2000;
      testhilfe::klicken(603 + 17, 180 + 35 * 2 + 17);
      lauf.schritt = 2;
      return true;
    case 2:
      if (!Stadion_Screen_Offen() || lauf.kopf.empty()) return ++lauf.warten < 2000;
      for (uint8_t k = 1; k <= BUCHUNG_AUSGLEICHFOND_AUS; ++k) {
        lauf.einnahmen += Finanzen_Prognose(lauf.team, static_cast<uint8_t>(k | BUCHUNG_EINGANG));
        if (k != BUCHUNG_AUSGLEICHFOND_AUS) lauf.ausgaben += Finanzen_Prognose(lauf.team, k);
      }
      lauf.einnahmen += Saison_Tabelle_Platz(lauf.team, nullptr) / 52;
      host::skript::maus_bewegen(590, 420);
      testhilfe::bild("stadion_schnitt.png");
      lauf.schritt = 3;
      return true;
    default: return false;
  }
}

TEST(StadionSchnittProgramm, TheHeaderNamesNoNeedOnlyWhileTheForecastCoversTheCosts) {
  lauf = Lauf{};
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("stadion_schnitt", &weiter, 200000);
  // The run gave the text output its own observer back.
  voriger_beobachter = nullptr;
  ASSERT_EQ(l.ergebnis, 0);
  ASSERT_EQ(lauf.schritt, 3) << l.log;
  const std::string marke = "Benötigter Schnitt: "_w;
  const std::size_t p = lauf.kopf.find(marke);
  ASSERT_NE(p, std::string::npos) << lauf.kopf;
  const std::string zahl = lauf.kopf.substr(p + marke.size());
  ASSERT_FALSE(zahl.empty());
  ASSERT_TRUE(zahl[0] >= '0' && zahl[0] <= '9') << lauf.kopf;  // the prices are set: a figure
  const long schnitt = std::stol(zahl);
  EXPECT_EQ(schnitt == 0, lauf.einnahmen >= lauf.ausgaben)
      << lauf.kopf << ": income " << lauf.einnahmen << ", costs " << lauf.ausgaben;
  EXPECT_EQ(l.bilder.size(), 1u);
}

}  // namespace
