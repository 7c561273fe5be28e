// The match days that the league table and the scorers' page count, in the
// whole program as a player reads them: the turns pass until the club's
// league has played two match days; the frame's league tab shows the table
// "vom 1 bis 2. Spieltag"; the team tab and the squad strip's comparison
// button show the scorers, whose line under the list must say "Spieltage 1
// bis 2" as well (it said "1 bis 3", a match day not played). Then the turns
// pass on to four match days and both pages, opened again, count to the
// fourth: the range left at the last match day played grows with the season.
// Pictures: spieltage_tabelle_2.png, spieltage_torschuetzen_2.png and the
// same with _4.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "host/skript.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spielervergleich.h"
#include "support/liga_weg.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::bild;
using testhilfe::klicken;

constexpr int kSpieltage[2] = {2, 4};

struct Lauf {
  testhilfe::Ligaweg weg;
  int schritt = 0, warten = 0, runde = 0;
  int gespielt[2] = {-1, -1};
  std::string tabelle[2], torschuetzen[2];
};
Lauf lauf;

bool warten() { return ++lauf.warten < 3000; }

bool weiter() {
  const int r = lauf.runde;
  switch (lauf.schritt) {
    case 0:  // the turns pass; then the frame's league tab
      if (!testhilfe::zur_ligatabelle(lauf.weg, kSpieltage[r])) break;
      lauf.gespielt[r] = testhilfe::gespielte_spieltage(lauf.weg.liga);
      lauf.warten = 0;
      lauf.schritt = 1;
      break;
    case 1:  // the table's title; then the team tab
      if (!Ligen_Tabelle_Offen()) return warten();
      lauf.tabelle[r] = Ligen_Tabelle_Tabelle_Text().titel;
      skript::maus_bewegen(620, 430);
      bild("spieltage_tabelle_" + std::to_string(kSpieltage[r]) + ".png");
      klicken(40, 460);
      lauf.warten = 0;
      lauf.schritt = 2;
      break;
    case 2:  // the squad strip's comparison button: the scorers
      if (!Spieler_Einsetzen_Offen()) return warten();
      testhilfe::texte_mitschreiben();
      klicken(603 + 17, 310 + 17);
      lauf.warten = 0;
      lauf.schritt = 3;
      break;
    case 3:  // the line under the list, as drawn
      if (!Spieler_Spielervergleich_Offen()) return warten();
      skript::maus_bewegen(620, 430);
      bild("spieltage_torschuetzen_" + std::to_string(kSpieltage[r]) + ".png");
      skript::aufruf([r] {
        for (const std::string& t : testhilfe::mitgeschrieben())
          if (t.find(", Spieltage ") != std::string::npos || t.find(", alle Spieltage") != std::string::npos)
            lauf.torschuetzen[r] = t;
      });
      lauf.schritt = 4;
      break;
    case 4:
      if (lauf.torschuetzen[r].empty()) return warten();
      if (r == 1) return false;
      lauf.runde = 1;
      lauf.warten = 0;
      lauf.schritt = 0;
      break;
    default: return false;
  }
  return true;
}

// The first and last match day a text names after `vor` ("vom  1 bis  2").
std::pair<int, int> spanne(const std::string& text, const std::string& vor) {
  const std::size_t p = text.find(vor);
  int von = -1, bis = -1;
  if (p != std::string::npos) std::sscanf(text.c_str() + p + vor.size(), "%d bis %d", &von, &bis);
  return {von, bis};
}

TEST(SpieltageProgramm, TheScorersCountTheMatchDaysTheTableCounts) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("spieltage", &weiter, 600000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(kSpieltage[r]);
    ASSERT_EQ(lauf.gespielt[r], kSpieltage[r]) << ergebnis.log;
    EXPECT_EQ(spanne(lauf.tabelle[r], "Tabelle vom "), std::make_pair(1, kSpieltage[r])) << lauf.tabelle[r];
    EXPECT_EQ(spanne(lauf.torschuetzen[r], ", Spieltage "), std::make_pair(1, kSpieltage[r])) << lauf.torschuetzen[r];
  }
  EXPECT_EQ(ergebnis.bilder.size(), 4u);
}

}  // namespace
