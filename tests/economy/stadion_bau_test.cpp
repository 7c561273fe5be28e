// Building in the stadium: costs and times of the worked examples, the
// renovation's short work, an order that is paid whole or not at all, wear
// and collapse, the crowd-trouble fine of a club deep in debt, the builders'
// weekly offers, and the completion news.
#include "economy/stadion_bau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/news.h"
#include "records/stadion.h"
#include "heute.h"
#include "host/cp1252.h"
#include "model/kleine_welt.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "support/umgebung.h"

namespace {

using welt::kGegner;
using welt::kVerein;

constexpr int32_t kHeute = 700;

struct Buchung {
  int32_t zahler;
  Betrag betrag;
  uint8_t kategorie;
};
std::vector<Buchung> buchungen;

class StadionBauTest : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    ordner_ = testhilfe::temp_ordner("stadion_bau");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    testhilfe::heute_setzen(kHeute);
    Bank_Listen_Anlegen();
    ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 10000000, 0));
    News_Datei_Oeffnen();
    Stadion_Init();
    // The club's manager has no staff: the computer never builds for him.
    Manager_Neuer_Mitspieler(kVerein, "Bauherr");
    buchungen.clear();
    Bank_Beobachter_Setzen([](int32_t z, int32_t, Betrag b, uint8_t k, int8_t) {
      buchungen.push_back({z, b, static_cast<uint8_t>(k & BUCHUNG_KATEGORIE_MASKE)});
    });
  }
  void TearDown() override {
    Bank_Beobachter_Setzen(nullptr);
    Stadion_Exit();
    News_Datei_Schliessen();
    Bank_Listen_Befreien();
    App_Pfade.anwendung[0] = 0;
    Kalender_Exit();
    KleineWelt::TearDown();
  }

  // A stadium with one stand of 25,000 open terraces (model 1) by builder 2,
  // a scoreboard, and surcharge settings.
  static Stadion_Daten& anlegen(int32_t team) {
    Stadion_Daten v;
    Stadion_Block_Bauen(&v, 1, 1, 25000);
    Stadion_Block_Bauen(&v, STADION_ANZEIGETAFEL, 7, 1);
    v.bloecke[1].bauherr = 2;
    v.bloecke[1].qualitaet = 100;
    Stadion_Zusatz z;
    v.zusatz = &z;
    EXPECT_TRUE(Stadion_Anlegen(team, v));
    return *Stadion_Zeiger(team, true);
  }

  static void stand_setzen(int32_t betrag) {
    const int32_t diff = betrag - Bank_Kontostand(kVerein, false, -1);
    if (diff > 0) Bank_Buchen(-1, kVerein, static_cast<Betrag>(diff), BUCHUNG_SPENDEN, 1, -1);
    if (diff < 0) Bank_Buchen(kVerein, -1, static_cast<Betrag>(-diff), BUCHUNG_SPENDEN, 1, -1);
    ASSERT_EQ(Bank_Kontostand(kVerein, false, -1), betrag);
    buchungen.clear();
  }

  static int news_mit(int32_t team, const std::string& teil) {
    std::vector<int> indizes;
    for (int i = News_Erste(team, NEWS_ALLE); i != -1; i = News_Naechste()) indizes.push_back(i);
    int n = 0;
    for (int i : indizes) n += std::string(News_Text(i)).find(teil) != std::string::npos;
    return n;
  }

  static int gebucht(uint8_t kategorie) {
    return static_cast<int>(
        std::count_if(buchungen.begin(), buchungen.end(), [&](const Buchung& b) { return b.kategorie == kategorie; }));
  }

  std::string ordner_;
};

TEST_F(StadionBauTest, CostsAndTimesOfTheWorkedExamples) {
  Stadion_Daten& s = anlegen(kVerein);
  // Weeks scaled as a fraction: 17 weeks at 60 % are 71.4 days, not 70.
  EXPECT_EQ(Stadion_Bauzeit(2, 2), 133);
  EXPECT_EQ(Stadion_Bauzeit(1, 0), 71);
  EXPECT_EQ(Stadion_Bauzeit(35, 1), 782);

  EXPECT_FLOAT_EQ(Stadion_Baukosten(1, 1, 2, 25000), 2250000.0f);
  EXPECT_FLOAT_EQ(Stadion_Abrisskosten(1, 1, 2, 25000), 112500.0f);
  // Facilities are priced per unit; the airport's price does not overflow.
  EXPECT_FLOAT_EQ(Stadion_Baukosten(STADION_FANSHOP, 33, 0, 4), 4320000.0f);
  EXPECT_FLOAT_EQ(Stadion_Baukosten(STADION_FLUGHAFEN, 35, 4, 1), 560000000.0f);

  struct Fall {
    float zustand, kosten;
  };
  for (const Fall f : {Fall{90.0f, 135000.0f}, Fall{100.0f, 0.0f}, Fall{50.0f, 450000.0f}}) {
    s.bloecke[1].zustand = f.zustand;
    EXPECT_FLOAT_EQ(Stadion_Renovierungskosten(kVerein, 1), f.kosten) << f.zustand;
  }
  EXPECT_FLOAT_EQ(Stadion_Renovierungskosten(kVerein, 0), 0.0f);  // an empty block

  // A discount lowers the build, not the demolition; 10 % or more is a bargain.
  EXPECT_FALSE(Stadion_Bauherr_Angebot(1, 2));
  Stadion_Bauherr_Setzen(2, 10, 0);
  EXPECT_FLOAT_EQ(Stadion_Baukosten(1, 1, 2, 25000), 2025000.0f);
  EXPECT_FLOAT_EQ(Stadion_Abrisskosten(1, 1, 2, 25000), 112500.0f);
  EXPECT_TRUE(Stadion_Bauherr_Angebot(1, 2));
  Stadion_Bauherr_Setzen(3, 0, 4);
  EXPECT_TRUE(Stadion_Bauherr_Angebot(4, 3));
  EXPECT_FALSE(Stadion_Bauherr_Angebot(5, 3));
}

TEST_F(StadionBauTest, RenovationEndsAfterASeventhOfTheBuildTime) {
  Stadion_Daten& s = anlegen(kVerein);
  s.bloecke[1].modell = 2;  // 133 days by builder 2
  s.bloecke[1].zustand = 90.0f;
  const float kosten = Stadion_Renovierungskosten(kVerein, 1);
  ASSERT_TRUE(Stadion_Renovieren(kVerein, 1, kosten));
  EXPECT_EQ(s.bloecke[1].arbeit_ende, kHeute + 19);
  EXPECT_EQ(s.bloecke[1].zustand, 100.0f);
  EXPECT_EQ(Stadion_Block_Plaetze(kVerein, 1), 25000);  // usable throughout
  ASSERT_EQ(gebucht(BUCHUNG_RENOVIERUNG), 1);
  EXPECT_EQ(buchungen[0].betrag, kosten);

  testhilfe::heute_setzen(kHeute + 19);
  Stadion_Bau_Tagesschritt();
  EXPECT_EQ(news_mit(kVerein, "Die Renovierung (Nord-Tribüne) wurde heute abgeschlossen."_w), 1);

  // Money the account does not cover leaves the block as it was.
  stand_setzen(0);
  s.bloecke[1].zustand = 40.0f;
  EXPECT_FALSE(Stadion_Renovieren(kVerein, 1, Stadion_Renovierungskosten(kVerein, 1)));
  EXPECT_EQ(s.bloecke[1].zustand, 40.0f);
  EXPECT_TRUE(buchungen.empty());
}

// The cost ratings reckon the renovations a month of wear from now: a worn
// stand costs more than a fresh one, the sum stands against a stadium of the
// best models, and the blocks are left as they were.
TEST_F(StadionBauTest, TheCostRatingsWeighAMonthsWearAgainstTheBestStadium) {
  Stadion_Daten& s = anlegen(kVerein);
  // The best stadium holds an airport: a worn stand barely shows against it.
  struct Fall {
    float zustand;
    bool kosten;  // the rating shows at least 1 %
  };
  int32_t vorher_summe = -1, vorher_prozent = 0;
  for (const Fall f : {Fall{100.0f, false}, Fall{70.0f, true}, Fall{40.0f, true}}) {
    s.bloecke[1].zustand = f.zustand;
    s.bloecke[STADION_ANZEIGETAFEL].zustand = f.zustand;
    const Stadion_Daten vorher = s;
    const int32_t summe = Stadion_Bewertung_Prozent(kVerein, 3);
    const int32_t prozent = Stadion_Bewertung_Prozent(kVerein, 1);
    // Even a stadium at 100 % will need work in a month.
    EXPECT_GT(summe, vorher_summe) << f.zustand;
    EXPECT_GE(prozent, vorher_prozent) << f.zustand;
    EXPECT_EQ(prozent > 0, f.kosten) << f.zustand;
    EXPECT_LE(prozent, 100) << f.zustand;
    EXPECT_EQ(std::memcmp(&vorher.bloecke, &s.bloecke, sizeof s.bloecke), 0) << f.zustand;
    vorher_summe = summe;
    vorher_prozent = prozent;
  }
  // Two built blocks against nineteen of the best: far from the whole scale.
  EXPECT_LT(vorher_prozent, 50);
  EXPECT_EQ(Stadion_Bewertung_Prozent(kVerein, 4), 0);
  EXPECT_EQ(Stadion_Bewertung_Prozent(kGegner, 1), 0);  // no stadium
}

// Rebuilding the only stand leaves all 20,000 season-ticket holders without a
// seat: the order is paid whole (build and compensation) or not at all.
TEST_F(StadionBauTest, ABuildOrderIsPaidWholeOrNotAtAll) {
  Stadion_Daten& s = anlegen(kVerein);
  s.dauerkarten = 20000;
  s.dauerkarten_preis = 100.0f;  // 2,000,000 compensation
  const float kosten = Stadion_Baukosten(1, 2, 2, 25000) + Stadion_Abrisskosten(1, 1, 2, 25000);

  // Enough for the build, not for both: nothing is booked, nothing changes.
  stand_setzen(static_cast<int32_t>(kosten) + 1000000);
  const Stadion_Block vorher = s.bloecke[1];
  EXPECT_FALSE(Stadion_Bau_Auftrag(kVerein, 1, 2, 2, 25000, kosten));
  EXPECT_TRUE(buchungen.empty());
  EXPECT_EQ(s.dauerkarten, 20000);
  EXPECT_EQ(s.bloecke[1].modell, vorher.modell);
  EXPECT_EQ(s.bloecke[1].fertig, vorher.fertig);

  stand_setzen(static_cast<int32_t>(kosten) + 2000000);
  // The manager agrees to compensate the holders.
  Menue_Requester_Unterdrueckt = 1;
  const bool gebaut = Stadion_Bau_Auftrag(kVerein, 1, 2, 2, 25000, kosten);
  Menue_Requester_Unterdrueckt = 0;
  ASSERT_TRUE(gebaut);
  EXPECT_EQ(gebucht(BUCHUNG_NEUBAU), 1);
  EXPECT_EQ(gebucht(BUCHUNG_EREIGNISSE), 1);
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), 0);
  EXPECT_EQ(s.dauerkarten, 0);
  const Stadion_Block& b = s.bloecke[1];
  EXPECT_EQ(b.modell, 2);
  EXPECT_EQ(b.zustand, 100.0f);
  EXPECT_EQ(b.fertig, kHeute + 133);
  EXPECT_EQ(b.arbeit_ende, kHeute + 133);
  EXPECT_GE(b.qualitaet, 90);  // builder 2's base 100, -10..+10
  EXPECT_LE(b.qualitaet, 110);

  // Not usable until the day it is finished, which brings the news.
  testhilfe::heute_setzen(kHeute + 132);
  EXPECT_EQ(Stadion_Block_Plaetze(kVerein, 1), 0);
  testhilfe::heute_setzen(kHeute + 133);
  EXPECT_EQ(Stadion_Block_Plaetze(kVerein, 1), 25000);
  Stadion_Bau_Tagesschritt();
  EXPECT_EQ(news_mit(kVerein, "Ihr Stadionausbau (Nord-Tribüne) wurde heute fertiggestellt."_w), 1);
}

TEST_F(StadionBauTest, AnExtensionOfTheSameModelKeepsConditionAndQuality) {
  Stadion_Daten& s = anlegen(kVerein);
  s.bloecke[1].zustand = 70.0f;
  s.bloecke[1].qualitaet = 33;
  for (const int32_t plaetze : {30000, 20000}) {
    ASSERT_TRUE(Stadion_Bau_Auftrag(kVerein, 1, 1, 0, plaetze, 1000.0f)) << plaetze;
    EXPECT_EQ(s.bloecke[1].zustand, 70.0f) << plaetze;
    EXPECT_EQ(s.bloecke[1].qualitaet, 33) << plaetze;
    EXPECT_EQ(s.bloecke[1].plaetze, plaetze);
  }
  // Capacity 0 clears the block.
  ASSERT_TRUE(Stadion_Bau_Auftrag(kVerein, 1, 0, 0, 0, 1000.0f));
  EXPECT_EQ(s.bloecke[1].modell, 0);
}

TEST_F(StadionBauTest, WearGrowsWithAgeAndLowQuality) {
  Stadion_Block b;
  b.modell = 2;  // 0.2 a week
  b.arbeit_ende = kHeute;
  b.qualitaet = 100;
  EXPECT_FLOAT_EQ(Stadion_Verschleiss(b), 0.2f);
  b.qualitaet = 50;
  EXPECT_FLOAT_EQ(Stadion_Verschleiss(b), 0.4f);
  b.arbeit_ende = kHeute - 1000;
  EXPECT_FLOAT_EQ(Stadion_Verschleiss(b), 2.4f);
  b.qualitaet = 0;  // no quality byte: the model's wear as it is
  EXPECT_FLOAT_EQ(Stadion_Verschleiss(b), 2.2f);
}

// A block collapses by chance only below 30 %; a block at 25 % does in time.
TEST_F(StadionBauTest, ABlockCollapsesOnlyBelowThirtyPercent) {
  Stadion_Daten& s = anlegen(kVerein);
  s.bloecke[STADION_ANZEIGETAFEL] = Stadion_Block{};
  Stadion_Block& b = s.bloecke[1];
  b.arbeit_ende = b.fertig = kHeute;
  for (int woche = 0; woche < 300; ++woche) {
    b.zustand = 30.2f;  // stays at 30 or above after this week's 0.15
    Stadion_Wochenereignisse();
    ASSERT_EQ(b.modell, 1) << woche;
  }
  EXPECT_EQ(gebucht(BUCHUNG_EREIGNISSE), 0);

  int wochen = 0;
  while (b.modell != 0 && wochen < 300) {
    b.zustand = 25.0f;
    Stadion_Wochenereignisse();
    ++wochen;
  }
  ASSERT_EQ(b.modell, 0) << "no collapse in 300 weeks at 25 %";
  ASSERT_EQ(gebucht(BUCHUNG_EREIGNISSE), 1);
  EXPECT_FLOAT_EQ(buchungen.back().betrag, 112500.0f);
  EXPECT_EQ(news_mit(kVerein, "Leider mußte die Nord-Tribüne wegen Baufälligkeit abgerissen werden."_w), 1);
  EXPECT_EQ(news_mit(kVerein, "Nun ist die Nord-Tribüne baufällig."_w), 1);
}

TEST_F(StadionBauTest, FallingBelowThirtyPercentIsToldOnce) {
  Stadion_Daten& s = anlegen(kVerein);
  Stadion_Block& b = s.bloecke[STADION_ANZEIGETAFEL];
  b.qualitaet = 100;
  b.zustand = 30.04f;  // 0.05 a week
  Stadion_Wochenereignisse();
  Stadion_Wochenereignisse();
  EXPECT_EQ(news_mit(kVerein, "Die Anzeigetafel wird eventuell wegen Baufälligkeit abgerissen"_w), 1);
}

TEST_F(StadionBauTest, TheCrowdTroubleFineWaitsWhileTheClubIsDeepInDebt) {
  Stadion_Daten& s = anlegen(kVerein);
  s.zusatz->randale = 1;
  const std::string strafe = "kam es zu Zuschauerausschreitungen";
  for (const int32_t stand : {-1000000, -2500000}) {
    stand_setzen(stand);
    Stadion_Wochenereignisse();
    EXPECT_EQ(s.zusatz->randale, 1) << stand;
    EXPECT_EQ(news_mit(kVerein, strafe), 0) << stand;
  }
  stand_setzen(-999000);
  Stadion_Wochenereignisse();
  EXPECT_EQ(s.zusatz->randale, 0);
  EXPECT_EQ(news_mit(kVerein, strafe), 1);
}

TEST_F(StadionBauTest, BuildersOffersAreTheirOwnModelsAndDiscountsStayInRange) {
  anlegen(kVerein);
  bool rabatt_gesehen = false, angebot_gesehen = false;
  for (int woche = 0; woche < 400; ++woche) {
    Stadion_Wochenereignisse();
    EXPECT_EQ(Stadion_Rotation(), (woche + 1) % 4);
    for (int i = 0; i < STADION_BAUHERREN; ++i) {
      const Stadion_Bauherr& h = *Stadion_Bauherr_Zeiger(i);
      const bool gewoehnlich = h.rabatt >= 0 && h.rabatt <= 5;
      const bool aktion = h.rabatt == 10 || h.rabatt == 15 || h.rabatt == 20;
      EXPECT_TRUE(gewoehnlich || aktion) << h.rabatt;
      rabatt_gesehen = rabatt_gesehen || aktion;
      if (h.angebot != 0) {
        angebot_gesehen = true;
        ASSERT_GT(h.angebot, 0);
        ASSERT_LT(h.angebot, STADION_MODELLE);
        EXPECT_TRUE(Stadion_Modell_Zeiger(h.angebot)->bauherren[i]) << "builder " << i << " model " << h.angebot;
      }
    }
  }
  EXPECT_TRUE(rabatt_gesehen);
  EXPECT_TRUE(angebot_gesehen);
  EXPECT_GT(news_mit(kVerein, " im Angebot."), 0);
}

}  // namespace
