// The league presentation's rules: the results page's layout by the number
// of matches, the table's trend arrows, and the season-end message lines for
// a champion, a cup winner, a promoted and a relegated club.
#include "screens/league/praesentation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "screens/league/saison_ende.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "support/umgebung.h"
#include "league/demo_wettbewerbe.h"

namespace {

// The rows sit on both sides of each change of layout: 9 and 10, 12 and 13, 16 and 17, 32 and 33
// matches. A moved limit therefore fails at the row beside it.
TEST(Praesentation, TheResultsLayoutFollowsTheNumberOfMatches) {
  struct Fall {
    int n;
    int spalten, zeilenabstand, wappen, name_font, ergebnis_font, ziffer_breite, erste_zeile;
  };
  // The last column is written as a sum to show the centring: half the height of the rows is taken
  // from a middle line, 296 up to nine matches and 286 above. Nine matches give 296 - 9 * 43 / 2 =
  // 296 - 193 = 103. With two columns the rows are half the matches, rounded down, so 17 matches
  // count 8 rows and start at 286 - 96 = 190.
  const Fall faelle[] = {
      {1, 1, 43, 0, 7, 6, 16, 296 - 43 / 2},
      {9, 1, 43, 0, 7, 6, 16, 296 - 9 * 43 / 2},
      {10, 1, 34, 30, 7, 6, 16, 286 - 170},
      {12, 1, 34, 30, 7, 6, 16, 286 - 204},
      {13, 1, 24, 22, 7, 7, 8, 286 - 156},
      {16, 1, 24, 22, 7, 7, 8, 286 - 192},
      {17, 2, 24, 22, 0, 0, 6, 286 - 8 * 12},
      {32, 2, 24, 22, 0, 0, 6, 286 - 16 * 12},
      {33, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.n);
    const Praesentation_Layout l = Praesentation_Ergebnis_Layout(f.n);
    EXPECT_EQ(l.spalten, f.spalten);
    // Zero columns means that there is no layout for this number, so the zeros in the rest of such
    // a row are fillers and are not compared.
    if (f.spalten == 0) continue;
    EXPECT_EQ(l.zeilenabstand, f.zeilenabstand);
    EXPECT_EQ(l.wappen, f.wappen);
    EXPECT_EQ(l.name_font, f.name_font);
    EXPECT_EQ(l.ergebnis_font, f.ergebnis_font);
    EXPECT_EQ(l.ziffer_breite, f.ziffer_breite);
    EXPECT_EQ(l.erste_zeile, f.erste_zeile);
    EXPECT_EQ(l.x[0], f.spalten == 2 ? 44 : 120);
    // The second column's x is checked only when there are two columns; a single column makes no
    // promise about x[1].
    if (f.spalten == 2) {
      EXPECT_EQ(l.x[1], 364);
    }
  }
}

TEST(Praesentation, TheTrendArrowTellsHowFarAClubMoved) {
  struct Fall {
    int jetzt, vorher, pfeil;
  };
  // A smaller number is the better place. One or two places give the slight arrow, three or more
  // the steep one: 4 to 2 is 6236, 4 to 1 is 6237.
  const Fall faelle[] = {
      {4, 4, 6235}, {4, -1, 6235},                               // level, or no earlier place
      {3, 4, 6236}, {2, 4, 6236},  {1, 4, 6237}, {0, 10, 6237},  // up
      {5, 4, 6234}, {6, 4, 6234},  {7, 4, 6233}, {17, 0, 6233},  // down
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Praesentation_Trendpfeil(f.jetzt, f.vorher), f.pfeil) << f.jetzt << " from " << f.vorher;
}

// The demo league system at its start: a league with a successor league
// below it and a cup.
class SaisonEnde : public DemoWettbewerbe {
 protected:
  SaisonEnde() : DemoWettbewerbe(true) {}
  void SetUp() override {
    DemoWettbewerbe::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it must be asked for
    // here before the competitions are walked.
    if (HasFatalFailure()) return;
    for (int32_t id = Wettbewerb_Get_Erster(); id != -1; id = Wettbewerb_Get_Naechster(id)) {
      const Wettbewerb_Info* info = Wettbewerb_Get_Info(id);
      // Only a competition that is its own main competition counts; parts that belong to another
      // one are passed over.
      if (info == nullptr || Wettbewerb_Get_Haupt_Id(id) != id) continue;
      if (info->Modus & KO_SYSTEM) {
        if (pokal_ < 0) pokal_ = id;
      } else if (liga_ < 0) {
        // The first league met is the upper one and the second the lower, so the roles depend on
        // the order of the walk.
        liga_ = id;
      } else if (zweite_ < 0) {
        zweite_ = id;
      }
    }
    ASSERT_GE(liga_, 0);
    ASSERT_GE(zweite_, 0);
    ASSERT_GE(pokal_, 0);
  }
  static std::string name(int32_t id) { return Wettbewerb_Get_Name(id, false); }
  static std::string verein(int team) { return Team_String(TEAM_NAME_WAPPEN, team, nullptr, WERT_LESEN); }

  // -1 means not found; 0 is a valid id, which is why SetUp asks for at least 0.
  int32_t liga_ = -1, zweite_ = -1, pokal_ = -1;
};

TEST_F(SaisonEnde, EachMessageNamesThePlaceOrTheWinnerAndWhereTheClubGoes) {
  const int jahr = Kalender_Get_Datum_Kopie()->Jahr;
  struct Fall {
    const char* was;
    int32_t wettbewerb;
    int team, platz;
    // Null when no next competition is given, otherwise the address of a fixture member.
    const int32_t* naechster;
    // The third line needs both values to be non-zero. With art 1 a club goes up; art 2 reads as
    // relegation from a league but as qualification from the cup.
    int ankuendigen, art;
    std::string zeilen[3];
  };
  const Fall faelle[] = {
      {"champion", liga_, 3, 1, nullptr, 0, 0, {"1.Platz, " + name(liga_), verein(3), ""}},
      {"cup winner",
       pokal_,
       5,
       1,
       nullptr,
       0,
       0,
       {"Der Sieger " + std::to_string(jahr) + " im Wettbewerb " + name(pokal_), verein(5), ""}},
      {"promoted",
       zweite_,
       7,
       2,
       &liga_,
       1,
       1,
       {"2.Platz, " + name(zweite_), verein(7), verein(7) + " steigt in die " + name(liga_) + " auf."}},
      {"relegated",
       liga_,
       8,
       10,
       &zweite_,
       1,
       2,
       {"10.Platz, " + name(liga_), verein(8), verein(8) + " steigt in die " + name(zweite_) + " ab."}},
      {"cup qualification",
       pokal_,
       5,
       1,
       &liga_,
       1,
       2,
       {"Der Sieger " + std::to_string(jahr) + " im Wettbewerb " + name(pokal_), verein(5),
        verein(5) + " qualifiziert sich damit f\xFCr den Wettbewerb " + name(liga_) + "."}},
      {"not announced", zweite_, 7, 2, &liga_, 0, 1, {"2.Platz, " + name(zweite_), verein(7), ""}},
      {"no move", liga_, 4, 6, &zweite_, 1, 0, {"6.Platz, " + name(liga_), verein(4), ""}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    char zeilen[3][256] = {};
    const int n = Saison_Ende_Zeilen(f.wettbewerb, f.team, f.platz, f.naechster, f.ankuendigen, f.art, zeilen);
    // This must be fatal: the loop below uses n as its bound on arrays of three lines.
    ASSERT_EQ(n, f.zeilen[2].empty() ? 2 : 3);
    for (int i = 0; i < n; ++i) EXPECT_EQ(zeilen[i], f.zeilen[i]);
  }
  // The club's name carries its crest for the text output.
  EXPECT_EQ(verein(3).rfind("^gll0003", 0), 0u) << verein(3);
}

}  // namespace
