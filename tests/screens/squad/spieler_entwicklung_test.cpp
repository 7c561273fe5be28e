// The development curves read from the manager's weekly records: a group is
// the average of its three attributes, the overall strength of the nine (a
// keeper's his strength alone), weeks before the records began stay empty,
// and a player who is not the manager's has no curve.
#include "screens/squad/spieler_entwicklung.h"

#include <gtest/gtest.h>

#include "graphics/bitmap.h"
#include "squad/kleine_liga.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/le_bytes.h"
#include "screens/squad/training_screen.h"

namespace {

class SpielerEntwicklung : public liga::KleineLiga {
 protected:
  void SetUp() override {
    KleineLiga::SetUp();
    Manager_Neuer_Mitspieler(0, "Trainer");
    feld_ = spieler(0, 13, 8);
    keeper_ = torwart(0, 600);
    fremd_ = spieler(1, 13, 8);
    Manager_Init_Zusatzspieler_Struktur(0);
  }

  // Writes attribute `a` of week `w` into the player's records.
  void eintragen(int spnr, int a, int w, int16_t wert) {
    auto* m = static_cast<Manager_Daten*>(Team_Zeiger(TEAM_MANAGER, 0, nullptr, WERT_LESEN));
    const int platz = Manager_Zusatzspieler_Array_Position(0, spnr);
    ASSERT_GE(platz, 0);
    Le16_Schreiben(m->zusatz[platz].daten + a * 2 * ENTWICKLUNG_WOCHEN + 2 * w, static_cast<uint16_t>(wert));
  }

  int feld_ = -1, keeper_ = -1, fremd_ = -1;
};

TEST_F(SpielerEntwicklung, CurvesAverageTheRecordedWeeks) {
  // Weeks 50 and 51 recorded: the nine main attributes 100..900 and 110..910,
  // the special attribute "Flanken" 40 and 45.
  for (int w : {50, 51})
    for (int a = 0; a < SP_ANZAHL_HAUPTATTRIBUTE; ++a) {
      eintragen(feld_, a, w, static_cast<int16_t>(100 * (a + 1) + (w - 50) * 10));
      eintragen(feld_, 9, w, static_cast<int16_t>(40 + (w - 50) * 5));
    }
  struct Fall {
    int tabelle, eintrag;
    int32_t woche_50, woche_51;
  } faelle[] = {
      {KURVEN_STAERKE, 0, 500, 510},   // overall: the nine
      {KURVEN_STAERKE, 1, 200, 210},   // Kondition: 100, 200, 300
      {KURVEN_STAERKE, 3, 200, 210},   // Ausdauer alone
      {KURVEN_STAERKE, 9, 800, 810},   // Technik: 700, 800, 900
      {KURVEN_STAERKE, 12, 900, 910},  // Torschuß
      {KURVEN_KATEGORIE, 0, 40, 45},   // Flanken
  };
  for (const Fall& f : faelle) {
    Spieler_Kurve k;
    ASSERT_TRUE(Spieler_Kurve_Lesen(0, feld_, f.tabelle, f.eintrag, &k));
    ASSERT_EQ(k.wochen.size(), static_cast<std::size_t>(ENTWICKLUNG_WOCHEN));
    EXPECT_EQ(k.wochen[0], -1) << f.eintrag;
    EXPECT_EQ(k.wochen[49], -1) << f.eintrag;
    EXPECT_EQ(k.wochen[50], f.woche_50) << f.eintrag;
    EXPECT_EQ(k.wochen[51], f.woche_51) << f.eintrag;
    EXPECT_EQ(k.vor_einem_jahr, f.woche_50) << f.eintrag;
    EXPECT_EQ(k.prozent, f.tabelle == KURVEN_KATEGORIE);
  }
  Spieler_Kurve k;
  ASSERT_TRUE(Spieler_Kurve_Lesen(0, feld_, KURVEN_STAERKE, 0, &k));
  EXPECT_EQ(k.aktuell, Spieler_Wert(SP_STAERKE, feld_, 0, WERT_LESEN));
  ASSERT_TRUE(Spieler_Kurve_Lesen(0, feld_, KURVEN_STAERKE, 5, &k));
  EXPECT_EQ(k.aktuell, Spieler_Wert(SP_IN, feld_, 0, WERT_LESEN));
}

TEST_F(SpielerEntwicklung, AKeepersOverallCurveIsHisStrength) {
  eintragen(keeper_, 0, 51, 640);
  for (int a = 1; a < SP_ANZAHL_HAUPTATTRIBUTE; ++a) eintragen(keeper_, a, 51, 100);
  Spieler_Kurve k;
  ASSERT_TRUE(Spieler_Kurve_Lesen(0, keeper_, KURVEN_STAERKE, 0, &k));
  EXPECT_EQ(k.wochen[51], 640);
  EXPECT_EQ(k.aktuell, Spieler_Wert(SP_TORWART_STAERKE, keeper_, 0, WERT_LESEN));
  // His line offers the keeper's attributes, a forward's not.
  EXPECT_TRUE(Spieler_Kurve_Angeboten(keeper_, KURVEN_KATEGORIE, 12));
  EXPECT_FALSE(Spieler_Kurve_Angeboten(feld_, KURVEN_KATEGORIE, 12));
}

TEST_F(SpielerEntwicklung, OnlyTheManagersOwnPlayersHaveCurves) {
  Spieler_Kurve k;
  EXPECT_FALSE(Spieler_Kurve_Lesen(0, fremd_, KURVEN_STAERKE, 0, &k));
  EXPECT_FALSE(Spieler_Kurve_Lesen(1, feld_, KURVEN_STAERKE, 0, &k));  // club 1 has no manager
}

TEST_F(SpielerEntwicklung, TheChoiceIsTheManagersAndFallsBackToAnOfferedEntry) {
  Spieler_Kurven_Icon_Daten_Setzen(0, KURVEN_KATEGORIE, 4);
  EXPECT_EQ(Spieler_Kurven_Wahl(0, feld_, KURVEN_KATEGORIE), 4);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(0, ENTWICKLUNG_ICON_KURVE_KATEGORIE), 4);
  EXPECT_EQ(Spieler_Kurven_Wahl(0, feld_, KURVEN_STAERKE), 0);
  // The keepers' own attribute is not a forward's: the first he has instead.
  Spieler_Kurven_Icon_Daten_Setzen(0, KURVEN_KATEGORIE, 13);
  const int wahl = Spieler_Kurven_Wahl(0, feld_, KURVEN_KATEGORIE);
  EXPECT_NE(wahl, 13);
  EXPECT_TRUE(Spieler_Kurve_Angeboten(feld_, KURVEN_KATEGORIE, wahl));
}

// A training kind's row shows the history of the attribute it trains: the
// last 51 recorded weeks, and the trend of today's value against the first
// recorded one (a tenth of the limits for the one-byte attributes).
TEST_F(SpielerEntwicklung, ATrainingKindShowsItsAttributesHistoryAndTrend) {
  EXPECT_EQ(Training_Art_Attribut(1), 1);
  EXPECT_EQ(Training_Art_Attribut(13), 13);
  EXPECT_EQ(Training_Art_Attribut(14), 21);
  EXPECT_EQ(Training_Art_Attribut(16), 23);
  EXPECT_EQ(Training_Art_Attribut(17), -1);
  // All 52 weeks recorded: "Ausdauer" 300 + w, "Flanken" 40 + w / 10.
  for (int w = 0; w < ENTWICKLUNG_WOCHEN; ++w) {
    eintragen(feld_, 0, w, 500);
    eintragen(feld_, 1, w, static_cast<int16_t>(300 + w));
    eintragen(feld_, 9, w, static_cast<int16_t>(40 + w / 10));
  }
  struct Fall {
    int art;
    int32_t jetzt;
    int trend;
  } faelle[] = {
      {1, 300 - 41, 0}, {1, 300 - 40, 1}, {1, 300 - 11, 1}, {1, 300 - 10, 2}, {1, 310, 2},
      {1, 311, 3},      {1, 340, 3},      {1, 341, 4},      {9, 40 - 5, 0},   {9, 40 - 4, 1},
      {9, 40 - 1, 2},   {9, 41, 2},       {9, 42, 3},       {9, 44, 3},       {9, 45, 4},
  };
  int32_t block[SP_ATTRIBUT_BLOCK] = {};
  for (const Fall& f : faelle) {
    Spieler_Attribut(feld_, block, WERT_LESEN);
    block[Training_Art_Attribut(f.art)] = f.jetzt;
    Spieler_Attribut(feld_, block, WERT_SCHREIBEN);
    Training_Verlauf v;
    ASSERT_TRUE(Training_Verlauf_Lesen(0, feld_, f.art, &v));
    ASSERT_EQ(v.werte.size(), static_cast<std::size_t>(TRAINING_VERLAUF_WOCHEN));
    EXPECT_EQ(v.werte.front(), f.art == 1 ? 301 : 40) << "the oldest week left out";
    EXPECT_EQ(v.werte.back(), f.art == 1 ? 351 : 45);
    EXPECT_EQ(v.trend, f.trend) << f.art << " at " << f.jetzt;
  }
  // A player who is not among the manager's records has no history.
  Training_Verlauf v;
  EXPECT_FALSE(Training_Verlauf_Lesen(0, fremd_, 1, &v));
}

// Each row of the two choosers leads with its own symbol: the overall strength
// and the groups their badges, every attribute the badge of its number.
TEST(SpielerAttributSymbole, EachChoiceRowHasTheSymbolOfItsAttribute) {
  const int staerke[KURVEN_STAERKE_EINTRAEGE] = {24, 25, 0, 1, 2, 26, 3, 4, 5, 27, 6, 7, 8};
  for (int e = 0; e < KURVEN_STAERKE_EINTRAEGE; ++e)
    EXPECT_EQ(Spieler_Kurven_Symbol(KURVEN_STAERKE, e), staerke[e]) << Spieler_Kurven_Name(KURVEN_STAERKE, e);
  for (int e = 0; e < KURVEN_KATEGORIE_EINTRAEGE; ++e)
    EXPECT_EQ(Spieler_Kurven_Symbol(KURVEN_KATEGORIE, e), 9 + e) << Spieler_Kurven_Name(KURVEN_KATEGORIE, e);
  // A number outside the sheet or no target draws nothing.
  Bitmap* ziel = Bitmap_Anlegen(20, 20, 16);
  ASSERT_NE(ziel, nullptr);
  for (int nr : {-1, SPIELER_ATTRIBUT_SYMBOLE}) EXPECT_FALSE(Spieler_Attribute_Blit(ziel, nr, 10, 10)) << nr;
  EXPECT_FALSE(Spieler_Attribute_Blit(nullptr, 0, 10, 10));
  Bitmap_Befreien(ziel);
}

}  // namespace
