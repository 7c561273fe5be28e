// The club comparison in the whole program, as a player reaches it: the
// frame's league tab opens the table, the chart button on the planning strip
// beside the frame the comparison of the league's clubs by their players'
// strength. Then the clubs are put in table order and only the goalkeepers
// are counted. The chart goes into the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/font.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/league/teamvergleich.h"
#include "menu/menue.h"
#include "model/manager.h"
#include "model/team.h"
#include "model/wert_zugriff.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_abfragen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0;
  int team = -1;
  int32_t wettbewerb = -1;
  int vereine = 0;
  bool offen = false;
  Teamvergleich_Chart nach_werten, nach_platz, torhueter;
  std::vector<int32_t> plaetze;
  int positionen = -1;
  bool platz_knopf = false, wert_knopf = true;
  // The names under the clubs' arms and the widest of them in the chart's font.
  std::vector<std::vector<std::string>> namen;
  std::vector<std::string> volle_namen;
  int spaltenbreite_text = 0;
};
Lauf lauf;

constexpr int kChartFont = 9;  // the chart's small font

int spalten_text_breite() {
  int breite = 0;
  for (const auto& zeilen : lauf.namen)
    for (const std::string& z : zeilen) breite = std::max(breite, Text_Breite(Font_Get(kChartFont), z.c_str()));
  return breite;
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      klicken(280, 460);  // the frame's league tab
      lauf.schritt = 1;
      break;
    case 1:
      if (!Ligen_Tabelle_Offen()) break;
      klicken(620, 291);  // the chart button under the calendar's
      lauf.schritt = 2;
      break;
    case 2: {
      if (!Ligen_Teamvergleich_Offen()) break;
      lauf.offen = true;
      lauf.wettbewerb = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
      int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
      lauf.vereine = Wettbewerb_Get_Teams_Super(lauf.wettbewerb, teams);
      lauf.nach_werten = Ligen_Teamvergleich_Angezeigt();
      for (int32_t t : lauf.nach_werten.teams) {
        lauf.namen.push_back(Ligen_Teamvergleich_Vereinsname(t));
        lauf.volle_namen.push_back(Team_String(TEAM_NAME_FELD, t, nullptr, WERT_LESEN));
      }
      lauf.spaltenbreite_text = spalten_text_breite();
      skript::maus_bewegen(620, 420);
      bild("teamvergleich.png");
      klicken(437, 108);  // "Nach Tabellenplatz"
      lauf.schritt = 3;
      break;
    }
    case 3:
      if (!Manager_Icon_Button_Lesen(lauf.team, TEAMVERGLEICH_ICON_NACH_PLATZ)) break;
      lauf.platz_knopf = true;
      lauf.wert_knopf = Manager_Icon_Button_Lesen(lauf.team, TEAMVERGLEICH_ICON_NACH_WERT) != 0;
      lauf.nach_platz = Ligen_Teamvergleich_Angezeigt();
      for (int32_t t : lauf.nach_platz.teams)
        lauf.plaetze.push_back(Wettbewerb_Get_Tabellenplatz(lauf.wettbewerb, t, -1, 0));
      klicken(112, 82);  // "Torhüter"
      lauf.schritt = 4;
      break;
    case 4:
      if (!Manager_Icon_Button_Lesen(lauf.team, TEAMVERGLEICH_ICON_TORHUETER)) break;
      Ligen_Teamvergleich_Sortierung_Holen(lauf.team, &lauf.positionen, nullptr, nullptr, nullptr);
      lauf.torhueter = Ligen_Teamvergleich_Angezeigt();
      lauf.schritt = 9;
      break;
    case 9: return false;
    default: break;
  }
  return true;
}

TEST(TeamvergleichProgramm, ThePlanningStripOpensTheChartOfTheLeaguesClubs) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("teamvergleich", &weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.offen) << "step " << lauf.schritt;
  EXPECT_EQ(ergebnis.bilder.size(), 1u);

  // Every club of the league stands on the chart with its players' strength,
  // the strongest on top, ranked left to right.
  const Teamvergleich_Chart& c = lauf.nach_werten;
  ASSERT_GT(lauf.vereine, 1);
  ASSERT_EQ(static_cast<int>(c.teams.size()), lauf.vereine);
  EXPECT_NE(std::find(c.teams.begin(), c.teams.end(), lauf.team), c.teams.end());
  for (int32_t w : c.werte) EXPECT_GT(w, 0);
  for (std::size_t i = 0; i < c.teams.size(); ++i) {
    EXPECT_GE(c.y[i], TEAMVERGLEICH_Y_OBEN);
    EXPECT_LE(c.y[i], TEAMVERGLEICH_Y_UNTEN);
    for (std::size_t j = 0; j < c.teams.size(); ++j)
      if (c.spalte[i] < c.spalte[j]) {
        EXPECT_GE(c.werte[i], c.werte[j]);
      }
  }
  EXPECT_EQ(*std::min_element(c.y.begin(), c.y.end()), TEAMVERGLEICH_Y_OBEN);

  // Each club's name fits its column, on one or two lines: the name broken
  // at a blank, or its longest word whole or hyphenated, as read from the name.
  ASSERT_EQ(lauf.namen.size(), c.teams.size());
  ASSERT_EQ(lauf.volle_namen.size(), c.teams.size());
  EXPECT_LE(lauf.spaltenbreite_text, TEAMVERGLEICH_SPALTE - 2);
  int zweizeilig = 0;
  for (std::size_t i = 0; i < c.teams.size(); ++i) {
    const std::vector<std::string>& n = lauf.namen[i];
    const std::string& voll = lauf.volle_namen[i];
    ASSERT_GE(n.size(), 1u);
    ASSERT_LE(n.size(), 2u);
    EXPECT_FALSE(n[0].empty());
    if (n.size() == 1) {
      EXPECT_NE(voll.find(n[0]), std::string::npos) << n[0] << " for " << voll;
      continue;
    }
    ++zweizeilig;
    const bool getrennt = n[0].back() == '-';
    const std::string gelesen = getrennt ? n[0].substr(0, n[0].size() - 1) + n[1] : n[0] + " " + n[1];
    EXPECT_NE(voll.find(gelesen), std::string::npos) << n[0] << "|" << n[1] << " for " << voll;
  }
  // The demo league's names are too wide for one line of a column.
  EXPECT_GT(zweizeilig, 0);

  // In table order the columns are the table's places; the two sort buttons
  // exclude each other.
  EXPECT_TRUE(lauf.platz_knopf);
  EXPECT_FALSE(lauf.wert_knopf);
  ASSERT_EQ(lauf.nach_platz.teams.size(), c.teams.size());
  ASSERT_EQ(lauf.plaetze.size(), c.teams.size());
  for (std::size_t i = 0; i < c.teams.size(); ++i)
    if (lauf.plaetze[i] >= 0) {
      EXPECT_EQ(lauf.nach_platz.spalte[i], lauf.plaetze[i]);
    }

  // Only the goalkeepers: "all" goes off and the values change.
  EXPECT_EQ(lauf.positionen, 1);
  EXPECT_NE(lauf.torhueter.werte, lauf.nach_platz.werte);
}

}  // namespace
