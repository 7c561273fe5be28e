// The set-piece taker window's logic: when it opens, which players it lists in
// which order, the ranges its bars are drawn from, and where it may be dragged.
#include "screens/matchview/standard_fenster.h"

#include <gtest/gtest.h>

#include <memory>

#include "match/spielfeld.h"
#include "match/spielfeld_standard.h"
#include "match/spielansicht.h"
#include "screens/matchview/spielszene.h"
#include "model/kleine_welt.h"
#include "records/teamspieler.h"

namespace {

constexpr int kVerteidiger = 50, kMittelfeld = 200, kStuermer = 400;

// Club 0 with a keeper and thirteen field players on the pitch (more than a
// side can have, as a damaged line-up might), listed forwards first, and one
// on the bench; club 1 with a keeper on the pitch.
class Standard_Welt : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    s = std::make_unique<Spielfeld>();
    for (Spielfeld_Spieler& p : s->spieler) p.nummer = -1;
    s->team[0] = welt::kVerein;
    s->team[1] = welt::kGegner;
    const int positionen[15] = {kStuermer,    kStuermer,   kMittelfeld, kMittelfeld,         kVerteidiger,
                                kVerteidiger, kMittelfeld, kStuermer,   kVerteidiger,        kMittelfeld,
                                kVerteidiger, kMittelfeld, kStuermer,   SP_POSITION_TORWART, kMittelfeld};
    for (int i = 0; i < 15; ++i) {
      const int spnr = 10 + i;
      ASSERT_TRUE(kommt(spnr, welt::kVerein));
      Teamspieler_Wert(TEAMSP_POSITION, welt::kVerein, spnr, positionen[i], WERT_SCHREIBEN);
      Spielfeld_Spieler& p = s->spieler[i];
      p.nummer = spnr;
      p.status = i == 14 ? SPIELER_AUF_DER_BANK : SPIELER_AUF_DEM_FELD;
      p.grundwert = static_cast<int16_t>(400 + 10 * i);
      p.attribute[0] = static_cast<uint8_t>(20 + i);  // free kick
      p.attribute[1] = static_cast<uint8_t>(90 - i);  // penalty
      p.attribute[2] = 50;                            // corner
      p.attribute[3] = 70;                            // nerve: all alike
    }
    ASSERT_TRUE(kommt(40, welt::kGegner));
    Teamspieler_Wert(TEAMSP_POSITION, welt::kGegner, 40, SP_POSITION_TORWART, WERT_SCHREIBEN);
    s->spieler[16].nummer = 40;
    s->spieler[16].status = SPIELER_AUF_DEM_FELD;

    Spielszene_Ansichten_Freigeben();
    Spielszene_Zuruecksetzen();
    Spielansicht& a = Spielansichten[0];
    a.Spielfeld = s.get();
    a.Eigene_Seite = 0;
    a.Aktiv = 1;
    werte = Spielfeld_Werte{};
  }
  void TearDown() override {
    Spielansichten[0] = Spielansicht{};
    Standard_Fenster_Freigeben();
    KleineWelt::TearDown();
  }
  std::unique_ptr<Spielfeld> s;
  Spielfeld_Werte werte{};
};

TEST_F(Standard_Welt, TheListShowsAtMostElevenPlayersOnThePitchInGroupOrder) {
  int liste[STANDARD_ZEILEN];
  const int n = Standard_Liste(s.get(), 0, liste);
  ASSERT_EQ(n, STANDARD_ZEILEN);
  // The keeper, the four defenders, then the midfield as the records list it;
  // the bench player never, the forwards no more.
  const int erwartet[STANDARD_ZEILEN] = {13, 4, 5, 8, 10, 2, 3, 6, 9, 11, 0};
  for (int r = 0; r < n; ++r) EXPECT_EQ(liste[r], erwartet[r]) << r;
  EXPECT_EQ(Standard_Liste(s.get(), 1, liste), 1);
  EXPECT_EQ(liste[0], 16);
  EXPECT_EQ(Standard_Liste(s.get(), 2, liste), 0);
}

TEST_F(Standard_Welt, TheRangesSpanThePlayersOnThePitchAndNeverFallBelowOne) {
  const Standard_Spanne sp = Standard_Spannen(s.get(), 0);
  EXPECT_EQ(sp.min[0], 400);
  EXPECT_EQ(sp.spanne[0], 130);  // the bench player's 540 does not count
  EXPECT_EQ(sp.min[1], 20);
  EXPECT_EQ(sp.spanne[1], 13);
  EXPECT_EQ(sp.min[2], 77);
  EXPECT_EQ(sp.spanne[2], 13);
  // Alike values leave an empty bar, not a division by nothing.
  EXPECT_EQ(sp.min[3], 50);
  EXPECT_EQ(sp.spanne[3], 1);
  EXPECT_EQ(sp.spanne[4], 1);
}

TEST_F(Standard_Welt, ASetPieceOpensTheWindowOnlyForTheViewsOwnSide) {
  struct Fall {
    int flag;
    int seite;
    bool beide_menschlich;
    uint8_t option;
    bool offen;
    int art;
  };
  const Fall faelle[] = {
      {STANDARD_ECKE, 1, false, 1, false, STANDARD_ART_ECKE},
      {STANDARD_ECKE, 0, false, 1, true, STANDARD_ART_ECKE},
      {STANDARD_ELFMETER, 0, false, 1, true, STANDARD_ART_ELFMETER},
      {STANDARD_FREISTOSS_TORNAH, 0, false, 1, true, STANDARD_ART_FREISTOSS},
      // Without the option only a press at that moment opens it.
      {STANDARD_ECKE, 0, false, 0, false, STANDARD_ART_ECKE},
      // Both clubs human: it opens for whoever has the set piece.
      {STANDARD_ECKE, 1, true, 1, true, STANDARD_ART_ECKE},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "flag " << f.flag << " side " << f.seite << " both " << f.beide_menschlich);
    Spielansicht& a = Spielansichten[0];
    a.Eigene_Seite = 0;
    a.Standard_Wahl = 0;
    a.Beide_Menschlich = f.beide_menschlich;
    werte = Spielfeld_Werte{};
    for (uint8_t& o : werte.optionen) o = f.option;
    std::fill(std::begin(s->standard_flag), std::end(s->standard_flag), 0);
    s->standard_flag[f.flag] = 1;
    s->standard_seite = static_cast<int8_t>(f.seite);
    EXPECT_EQ(Standard_Art(s.get()), f.art);
    Standard_Pruefen(0, &werte, 0);
    EXPECT_EQ(a.Standard_Wahl != 0, f.offen);
    EXPECT_EQ(werte.Pause != 0, f.offen);
    EXPECT_EQ(a.Eigene_Seite, f.beide_menschlich ? f.seite : 0);
    // A replayed scene never opens it.
    a.Standard_Wahl = 0;
    werte.Pause = 0;
    Standard_Pruefen(0, &werte, 1);
    EXPECT_EQ(a.Standard_Wahl, 0);
  }
  // No set piece: nothing open, nothing pending.
  std::fill(std::begin(s->standard_flag), std::end(s->standard_flag), 0);
  Spielansichten[0].Standard_Wahl = 1;
  Standard_Pruefen(0, &werte, 0);
  EXPECT_EQ(Spielansichten[0].Standard_Wahl, 0);
  EXPECT_EQ(Standard_Anstehend(), 0);
  // Several flags: the free kick before the penalty before the corner.
  s->standard_flag[STANDARD_ECKE] = s->standard_flag[STANDARD_ELFMETER] = 1;
  EXPECT_EQ(Standard_Art(s.get()), STANDARD_ART_ELFMETER);
  s->standard_flag[STANDARD_FREISTOSS_TORNAH] = 1;
  EXPECT_EQ(Standard_Art(s.get()), STANDARD_ART_FREISTOSS);
}

TEST_F(Standard_Welt, TheWindowIsKeptInsideTheViewsWhenDragged) {
  struct Fall {
    int32_t x, y, x_danach, y_danach;
  };
  // The title bar (36 high) stays 5 below the top, the list's bottom at 475.
  const Fall faelle[] = {
      {100, 100, 100, 100}, {1000, 100, 606 - STANDARD_BREITE, 100},     {2, 100, 12, 100},
      {100, 0, 100, 41},    {100, 470, 100, 475 - STANDARD_LISTE_HOEHE},
  };
  for (const Fall& f : faelle) {
    Standard_Position_Setzen(f.x, f.y);
    int32_t x = 0, y = 0;
    Standard_Position(&x, &y);
    EXPECT_EQ(x, f.x_danach) << f.x;
    EXPECT_EQ(y, f.y_danach) << f.y;
  }
  Standard_Position_Setzen(100, 100);
}

}  // namespace
