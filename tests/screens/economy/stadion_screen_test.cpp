// The building orders of the stadium page and its mean-price rocker: what an
// order of a model at a capacity means for the block as it stands (building,
// demolition, both or nothing), the question that confirms it, the order
// booked whole, the rocker that stops where clamping makes the mean
// unreachable, and the top-match surcharge kept to its steps and places.
#include "screens/economy/stadion_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/news.h"
#include "records/stadion.h"
#include "economy/stadion_bau.h"
#include "economy/heute.h"
#include "host/cp1252.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "model/kleine_welt.h"
#include "records/manager.h"
#include "platform/haken.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "support/umgebung.h"

namespace {

using welt::kVerein;

struct Buchung {
  Betrag betrag;
  uint8_t kategorie;
};
std::vector<Buchung> buchungen;

class StadionScreenTest : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    ordner_ = testhilfe::temp_ordner("stadion_screen");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    testhilfe::heute_setzen(700);
    Bank_Listen_Anlegen();
    ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 10000000, 0));
    News_Datei_Oeffnen();
    Stadion_Init();
    Manager_Neuer_Mitspieler(kVerein, "Bauherr");
    for (int b = 0; b < STADION_BAUHERREN; ++b) Stadion_Bauherr_Setzen(b, 0, 0);
    buchungen.clear();
    Bank_Beobachter_Setzen([](int32_t, int32_t, Betrag b, uint8_t k, int8_t) {
      buchungen.push_back({b, static_cast<uint8_t>(k & BUCHUNG_KATEGORIE_MASKE)});
    });
    // The North stand: 20,000 terraces of model 1 by builder 2; a scoreboard.
    Stadion_Daten v;
    Stadion_Block_Bauen(&v, 1, 1, 20000);
    v.bloecke[1].bauherr = 2;
    Stadion_Block_Bauen(&v, STADION_ANZEIGETAFEL, 7, 1);
    v.bloecke[STADION_ANZEIGETAFEL].bauherr = 0;
    ASSERT_TRUE(Stadion_Anlegen(kVerein, v));
  }
  void TearDown() override {
    Menue_Requester_Unterdrueckt = 0;
    Bank_Beobachter_Setzen(nullptr);
    Stadion_Exit();
    News_Datei_Schliessen();
    Bank_Listen_Befreien();
    App_Pfade.anwendung[0] = 0;
    Kalender_Exit();
    KleineWelt::TearDown();
  }
  Stadion_Block& block(int i) { return Stadion_Zeiger(kVerein, true)->bloecke[i]; }
  int32_t bauherr_fuer(int32_t modell) {
    for (int b = 0; b < STADION_BAUHERREN; ++b)
      if (Stadion_Modell_Zeiger(modell)->bauherren[b]) return b;
    return -1;
  }
  std::string ordner_;
  // The order's question goes to the club's manager; the requester learns
  // who has one through this hook, which the program sets at start-up.
  Haken_Fuer<int (*)(int)> hat_manager_{Team_Requester_Haken.Team_Hat_Manager, &Team_Hat_Manager};
};

TEST_F(StadionScreenTest, AnOrderIsBuildingDemolitionBothOrNothingByWhatStandsThere) {
  int32_t anzahl = 0, erstes = 0;
  Stadion_Block_Modelle(1, &anzahl, &erstes);
  const int32_t anderes = erstes + 1;
  const int32_t b1 = bauherr_fuer(1);
  ASSERT_GE(b1, 0);
  struct Fall {
    const char* was;
    int32_t block, modell, plaetze;
    bool abriss, bau;
  };
  const Fall faelle[] = {
      {"the same stand at the same size", 1, 1, 20000, false, false},
      {"the same stand made larger", 1, 1, 25000, false, true},
      {"the same stand made smaller", 1, 1, 15000, true, false},
      {"the stand cleared", 1, 1, 0, true, false},
      {"another model in place of the stand", 1, anderes, 20000, true, true},
      {"an empty block built", 0, 1, 10000, false, true},
      {"an empty block at capacity 0", 0, 1, 0, false, false},
      {"a fixed-size facility rebuilt as it is", STADION_ANZEIGETAFEL, 7, 1, true, true},
  };
  for (const Fall& f : faelle) {
    const int32_t bh = f.modell == 1 ? b1 : bauherr_fuer(f.modell);
    const Stadion_Bau_Plan p = Stadion_Bau_Planen(block(f.block), f.block, f.modell, bh, f.plaetze);
    EXPECT_EQ(p.abriss, f.abriss) << f.was;
    EXPECT_EQ(p.bau, f.bau) << f.was;
    EXPECT_EQ(p.abriss_kosten > 0.0f, f.abriss) << f.was;
    EXPECT_EQ(p.bau_kosten > 0.0f, f.bau) << f.was;
  }
  // An extension is priced by the seats added, a smaller stand by the seats pulled down.
  EXPECT_FLOAT_EQ(Stadion_Bau_Planen(block(1), 1, 1, b1, 25000).bau_kosten, Stadion_Baukosten(1, 1, b1, 5000));
  EXPECT_FLOAT_EQ(Stadion_Bau_Planen(block(1), 1, 1, b1, 15000).abriss_kosten, Stadion_Abrisskosten(1, 1, 2, 5000));
}

TEST_F(StadionScreenTest, TheQuestionAsksToConfirmADemolitionWhenNothingIsBuilt) {
  const int32_t b1 = bauherr_fuer(1);
  const Stadion_Bau_Plan kleiner = Stadion_Bau_Planen(block(1), 1, 1, b1, 15000);
  const std::string abriss = Stadion_Bau_Frage(kVerein, 1, 1, kleiner);
  EXPECT_EQ(abriss.rfind("Sie haben keinen Neubau in Auftrag gegeben.\r^lDie Kosten für den Abriß der alten Anlagen "
                         "betragen "_w,
                         0),
            0u)
      << abriss;
  EXPECT_NE(abriss.find("^l^lBitte bestätigen Sie den Abriss der Anlagen!"_w), std::string::npos) << abriss;

  const std::string neu = Stadion_Bau_Frage(kVerein, 0, 1, Stadion_Bau_Planen(block(0), 0, 1, b1, 10000));
  EXPECT_EQ(neu.find("Abri"), std::string::npos) << neu;
  EXPECT_NE(neu.find("\rWollen Sie den Neubau in Auftrag geben?\rDie Kosten hierfür betragen "_w), std::string::npos)
      << neu;
  EXPECT_TRUE(Stadion_Bau_Frage(kVerein, 1, 1, Stadion_Bau_Planen(block(1), 1, 1, b1, 20000)).empty());
}

TEST_F(StadionScreenTest, AnOrderGoesIntoTheRecordWithItsCostBookedOnlyWhenConfirmed) {
  const int32_t b1 = bauherr_fuer(1);
  // The headless requester says no: nothing changes, nothing is paid.
  EXPECT_FALSE(Stadion_Bau_Bestellen(kVerein, 0, 1, b1, 10000));
  EXPECT_EQ(block(0).modell, 0);
  EXPECT_TRUE(buchungen.empty());

  // A builder who does not offer the model is no order at all, even asked yes.
  Menue_Requester_Unterdrueckt = 1;
  for (int b = 0; b < STADION_BAUHERREN; ++b) {
    if (!Stadion_Modell_Zeiger(1)->bauherren[b]) {
      EXPECT_FALSE(Stadion_Bau_Bestellen(kVerein, 0, 1, b, 10000));
    }
  }
  EXPECT_TRUE(buchungen.empty());

  const float kosten = Stadion_Baukosten(0, 1, b1, 10000);
  ASSERT_TRUE(Stadion_Bau_Bestellen(kVerein, 0, 1, b1, 10000));
  EXPECT_EQ(block(0).modell, 1);
  EXPECT_EQ(block(0).plaetze, 10000);
  EXPECT_EQ(block(0).bauherr, b1);
  EXPECT_GT(block(0).fertig, 700);
  ASSERT_EQ(buchungen.size(), 1u);
  EXPECT_EQ(buchungen[0].kategorie, BUCHUNG_NEUBAU);
  EXPECT_FLOAT_EQ(buchungen[0].betrag, std::trunc(kosten));
}

// The surcharge buttons set the club's settings only where it has them; the
// percentage keeps to its 5 % steps' range, the place to the clubs of the
// league (at most the 33 a list holds).
TEST_F(StadionScreenTest, TheSurchargeIsSetWithinItsStepsAndTheLeaguesPlaces) {
  EXPECT_FALSE(Stadion_Zuschlag_Setzen(kVerein, 10.0f));
  EXPECT_FALSE(Stadion_Zuschlag_Platz_Setzen(kVerein, 3));
  Stadion_Daten v = *Stadion_Zeiger(kVerein, true);
  Stadion_Zusatz zusatz;
  v.zusatz = &zusatz;
  v.saison = nullptr;
  ASSERT_TRUE(Stadion_Anlegen(kVerein, v));
  const int32_t plaetze = Stadion_Zuschlag_Plaetze(kVerein);
  EXPECT_GE(plaetze, 1);
  EXPECT_LE(plaetze, KONTEXT_EINTRAEGE);
  struct Fall {
    float prozent, erwartet;
  };
  for (const Fall& f : {Fall{15.0f, 15.0f}, Fall{35.0f, 35.0f}, Fall{0.0f, 5.0f}, Fall{80.0f, 35.0f}}) {
    ASSERT_TRUE(Stadion_Zuschlag_Setzen(kVerein, f.prozent));
    EXPECT_EQ(Stadion_Zeiger(kVerein, true)->zusatz->zuschlag, f.erwartet) << f.prozent;
  }
  for (int32_t platz : {1, plaetze, plaetze + 5, 0}) {
    ASSERT_TRUE(Stadion_Zuschlag_Platz_Setzen(kVerein, platz));
    EXPECT_EQ(Stadion_Zeiger(kVerein, true)->zusatz->ab_platz, std::clamp(platz, 1, plaetze)) << platz;
  }
}

TEST(StadionPreise, TheMeanRockerMovesAllPricesAndStopsWhereClampingBlocksIt) {
  struct Fall {
    const char* was;
    float vorher[6];
    int32_t ziel, erreicht, abweichung;  // rounding each price at the end may move the mean by one
  };
  const Fall faelle[] = {
      {"up", {10, 12, 14, 16, 18, 20}, 20, 20, 0},
      {"down", {10, 12, 14, 16, 18, 20}, 8, 8, 0},
      {"down against 0 for some", {0, 1, 2, 30, 40, 50}, 10, 10, 1},
      {"above every price's limit", {40, 45, 50, 50, 48, 42}, 60, 50, 0},
      {"below 0", {3, 4, 5, 6, 7, 8}, -5, 0, 0},
  };
  for (const Fall& f : faelle) {
    float p[6];
    std::copy(std::begin(f.vorher), std::end(f.vorher), p);
    EXPECT_LE(std::abs(Stadion_Preise_Mitteln(p, f.ziel) - f.erreicht), f.abweichung) << f.was;
    for (float x : p) {
      EXPECT_GE(x, 0.0f) << f.was;
      EXPECT_LE(x, 50.0f) << f.was;
      EXPECT_EQ(x, std::round(x)) << f.was;
    }
  }
  // The prices keep their spread while none is clamped.
  float p[6] = {10, 12, 14, 16, 18, 20};
  Stadion_Preise_Mitteln(p, 20);
  EXPECT_EQ(p[5] - p[0], 10.0f);
}

}  // namespace

// The needed average: nothing while the income covers the expenses or the
// club plays no league, "not yet" while the stands have no prices, and the
// shortfall over a season spread over the prices, the six stands and the
// season tickets otherwise.
TEST(StadionSchnitt, TheNeededAverageFollowsTheShortfallAndThePrices) {
  struct Fall {
    const char* was;
    float einnahmen, ausgaben;
    bool liga;
    int32_t saisongeld;
    float preise[6];
    int32_t dauerkarten, erwartet;
  };
  const Fall faelle[] = {
      {"income covers the expenses", 50000, 40000, true, 0, {10, 10, 10, 10, 10, 10}, 0, 0},
      {"no league", 10000, 40000, false, 0, {10, 10, 10, 10, 10, 10}, 0, 0},
      {"no prices yet", 10000, 40000, true, 0, {0, 0, 0, 0, 0, 0}, 0, -1},
      // (30000 x 52 / 60 x 6 + 0) / 17 = 156000 / 17 = 9176
      {"a shortfall", 10000, 40000, true, 0, {10, 10, 10, 10, 10, 10}, 0, 9176},
      // The season money of 520,000 is 10,000 a week: (1040000 / 60 x 6) / 17 = 103998 / 17 = 6117.
      {"the season money helps", 10000, 40000, true, 520000, {10, 10, 10, 10, 10, 10}, 0, 6117},
      // The price sum is cut to whole numbers as it grows: 0.5 six times is 0.
      {"prices below one each", 10000, 40000, true, 0, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 0, -1},
      // (1560000 / 60 x 6 + 5000 x 80 / 100) / 17 = (156000 + 4000) / 17 = 9411
      {"season tickets count", 10000, 40000, true, 0, {10, 10, 10, 10, 10, 10}, 5000, 9411},
      {"the season money covers more than the shortfall", 10000, 11000, true, 5200000, {10, 10, 10, 10, 10, 10}, 0, 0},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Stadion_Schnitt_Rechnen(f.einnahmen, f.ausgaben, f.liga, f.saisongeld, f.preise, f.dauerkarten),
              f.erwartet)
        << f.was;
}

// Every block stands in the picture of some view, inside the picture and
// clear of the others of that view; every view's list reaches the blocks of
// its picture (the arena's stands through their common row) and fits its rows.
TEST(StadionAnsicht, EveryBlockIsReachableInAViewAndTheBlocksDoNotOverlap) {
  bool gezeigt[STADION_BLOECKE] = {};
  for (int a = 0; a < STADION_ANSICHTEN; ++a) {
    int32_t bloecke[STADION_BLOECKE];
    const int n = Stadion_Ansicht_Bloecke(a, bloecke);
    int32_t zeilen[STADION_ZEILEN];
    const int reihen = Stadion_Ansicht_Zeilen(a, zeilen);
    ASSERT_GT(n, 0) << a;
    ASSERT_LE(reihen, STADION_ZEILEN) << a;
    for (int i = 0; i < n; ++i) {
      const int32_t b = bloecke[i];
      gezeigt[b] = true;
      const Stadion_Bild_Platz p = Stadion_Block_Platz(b);
      EXPECT_GE(p.x, 0) << b;
      EXPECT_GE(p.y, 0) << b;
      EXPECT_LE(p.x + p.w, STADION_BILD_BREITE) << b;
      EXPECT_LE(p.y + p.h, STADION_BILD_HOEHE) << b;
      for (int j = 0; j < i; ++j) {
        const Stadion_Bild_Platz q = Stadion_Block_Platz(bloecke[j]);
        const bool trennt = p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
        EXPECT_TRUE(trennt) << "view " << a << ": blocks " << b << " and " << bloecke[j];
      }
      const bool als_tribuene = b < STADION_TRIBUENEN &&
                                std::find(zeilen, zeilen + reihen, STADION_ZEILE_TRIBUENEN) != zeilen + reihen;
      EXPECT_TRUE(als_tribuene || std::find(zeilen, zeilen + reihen, b) != zeilen + reihen)
          << "view " << a << " lists no row for block " << b;
    }
  }
  for (int b = 0; b < STADION_BLOECKE; ++b) EXPECT_TRUE(gezeigt[b]) << b;
}

// The stands together: the renovation costs only the stands not in work, and
// the condition is the mean of the built ones.
TEST_F(StadionScreenTest, TheStandsTogetherCountOnlyTheBuiltAndThoseNotInWork) {
  EXPECT_FLOAT_EQ(Stadion_Tribuenen_Zustand(kVerein), block(1).zustand);
  Stadion_Block_Bauen(Stadion_Zeiger(kVerein, true), 4, 1, 10000);
  block(1).zustand = 60.0f;
  block(4).zustand = 80.0f;
  EXPECT_FLOAT_EQ(Stadion_Tribuenen_Zustand(kVerein), 70.0f);
  const float beide = Stadion_Renovierungskosten(kVerein, 1) + Stadion_Renovierungskosten(kVerein, 4);
  EXPECT_GT(Stadion_Renovierungskosten(kVerein, 4), 0.0f);
  EXPECT_FLOAT_EQ(Stadion_Tribuenen_Renovierungskosten(kVerein), beide);
  block(4).arbeit_ende = 720;  // in work until day 720
  EXPECT_FLOAT_EQ(Stadion_Tribuenen_Renovierungskosten(kVerein), Stadion_Renovierungskosten(kVerein, 1));
  for (int i = 0; i < STADION_TRIBUENEN; ++i) block(i) = Stadion_Block{};
  EXPECT_LT(Stadion_Tribuenen_Zustand(kVerein), 0.0f);
  EXPECT_FLOAT_EQ(Stadion_Tribuenen_Renovierungskosten(kVerein), 0.0f);
}
