#include "economy/richter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "economy/auktion.h"
#include "records/bank.h"
#include "economy/bank_anlage.h"
#include "economy/bank_kredit.h"
#include "economy/highscore.h"
#include "records/news.h"
#include "heute.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "records/haken.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "records/team.h"
#include "model/team_liga.h"
#include "records/teamspieler.h"
#include "records/kalender.h"
#include "platform/disk.h"
#include "platform/haken.h"
#include "platform/le_bytes.h"
#include "platform/liste.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "sektion.h"
#include "squad/assi_suche.h"
#include "squad/assis.h"
#include "support/umgebung.h"

namespace {

constexpr int kTeams = 40;  // 38 clubs, the market and the youth team
constexpr int kMarkt = 38;
constexpr int kJugend = 39;
constexpr int kSpieler = 800;
constexpr int kHeute = 40;
constexpr int kVerkaeufer = 0;
// Favourite places of the four position groups.
constexpr int32_t kPlatz[4] = {SP_POSITION_TORWART, 50, 200, 350};
constexpr int kGruppeStuermer = 3;

class RichterTest : public ::testing::Test {
 protected:
  // No camps' calendar: an answer is only logged (a test may catch it), and
  // the next test finds the hook as this one found it.
  Haken_Fuer<Richter_Termin_Haken> termine_{Richter_Termine, Richter_Termin_Haken{}};

  void SetUp() override {
    Zufall_Set_Seed(4711);
    Aktuelles_Team = -1;
    Spieler_Daten* s = Spieler_Array_Anfordern(kSpieler);
    for (int i = 0; i < kSpieler; ++i) {
      std::snprintf(s[i].name, sizeof s[i].name, "Spieler%d", i);
      std::snprintf(s[i].vorname, sizeof s[i].vorname, "Vn%d", i);
      s[i].lieblingspos = static_cast<int16_t>(kPlatz[i % 4]);
      s[i].status = SP_STATUS_NEU;
      s[i].angebotszaehler = -1;
      s[i].ligasystem = 0;
      s[i].alter = 25;
      for (int16_t& h : s[i].haupt) h = 500;
    }
    Spieler_Array_Setzen(s, kSpieler);
    ASSERT_TRUE(Team_Tabelle_Anlegen(kTeams));
    for (int t = 0; t < kTeams; ++t) {
      const std::string name = t == kMarkt    ? "TRANSFERMARKT"
                               : t == kJugend ? "JUGENDTEAM"
                                              : "Verein " + std::to_string(t);
      Team_String(TEAM_NAME, t, name.c_str(), WERT_SCHREIBEN);
      Team_Standardwerte_Setzen(t);
    }
    Team_Pseudo_Teams_Suchen();
    for (int t = 0; t < kMarkt; ++t) Team_Wert(TEAM_LIGA_NR, t, 0, WERT_SCHREIBEN);
    Team_Modul_Reset();

    ordner_ = testhilfe::temp_ordner("richter");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    testhilfe::heute_setzen(kHeute);
    Bank_Listen_Anlegen();
    for (int t = 0; t < kTeams; ++t) ASSERT_TRUE(Bank_Konto_Anlegen(t, 10000000, 0));
    News_Datei_Oeffnen();
    Richter_Init();
    Auktion_Init();
    // The seller's squad: four of each group and more, so he is above every minimum.
    for (int i = 0; i < 24; ++i) kommt(naechster(i % 4), kVerkaeufer);
    host::log_clear_captured();
  }

  void TearDown() override {
    Richter_Exit();
    Auktion_Exit();
    Bank_Beobachter_Setzen(nullptr);
    News_Datei_Schliessen();
    Bank_Listen_Befreien();
    App_Pfade.anwendung[0] = 0;
    testhilfe::heute_setzen(0);
    Team_Freigeben(1);
    Spieler_Freigeben();
    Team_Modul_Reset();
    Aktuelles_Team = -1;
  }

  // The next player of the group not yet in a club.
  int naechster(int gruppe) {
    for (int spnr = gruppe; spnr < kSpieler; spnr += 4)
      if (!vergeben_[static_cast<std::size_t>(spnr)]) {
        vergeben_[static_cast<std::size_t>(spnr)] = true;
        return spnr;
      }
    ADD_FAILURE() << "no player left in group " << gruppe;
    return -1;
  }

  static void kommt(int spnr, int team) {
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr, team, 1, 10, 0, 24, -1, false));
  }

  int spieler_von(int team, int gruppe) {
    int32_t kader[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
    for (int i = 0; i < n; ++i)
      if (Spieler_Wert(SP_ART, kader[i], 0, WERT_LESEN) == gruppe) return kader[i];
    return -1;
  }

  // Every text in the news of a team.
  static std::vector<std::string> news(int team) {
    std::vector<std::string> texte;
    std::vector<int> indizes;
    for (int i = News_Erste(team, NEWS_ALLE); i != -1; i = News_Naechste()) indizes.push_back(i);
    for (int i : indizes) texte.emplace_back(News_Text(i));
    return texte;
  }
  static int news_mit(int team, const std::string& teil) {
    const std::vector<std::string> texte = news(team);
    return static_cast<int>(std::count_if(texte.begin(), texte.end(),
                                          [&](const std::string& t) { return t.find(teil) != std::string::npos; }));
  }

  // The club's four search profiles look for any player of its league system.
  static void sucht_jeden(int b) {
    Team_Wert(TEAM_LIGA_NR_SAISONSTART, b, 0, WERT_SCHREIBEN);
    Team_Suchprofile* p = Team_Suchprofile_Von(b);
    ASSERT_NE(p, nullptr);
    *p = Team_Suchprofile{};
    for (int k = 0; k < 4; ++k) {
      p->alter_min[k] = 16, p->alter_max[k] = 40, p->staerke_min[k] = 0, p->staerke_max[k] = 2000;
      p->zone_von[k] = 0, p->zone_bis[k] = 27 * 17 - 1;  // the whole pitch
      p->spieler[k] = 0xFFFF, p->prioritaet[k] = 100;
      p->aktiv[k] = 1;
    }
  }
  static bool bietet(int bieter, int spnr) {
    Transfer_Angebot angebote[RICHTER_MAX_ANGEBOTE];
    const int n = Richter_Get_Spieler_Angebote(spnr, angebote, RICHTER_MAX_ANGEBOTE, nullptr);
    return std::any_of(angebote, angebote + n, [bieter](const Transfer_Angebot& a) { return a.bieter == bieter; });
  }

  static int32_t zaehler(int spnr) { return Spieler_Wert(SP_ANGEBOTSZAEHLER, spnr, 0, WERT_LESEN); }
  static void faellig(int spnr) { Spieler_Wert(SP_ANGEBOTSZAEHLER, spnr, 0, WERT_SCHREIBEN); }

  std::string ordner_;
  std::vector<bool> vergeben_ = std::vector<bool>(kSpieler, false);
};

TEST_F(RichterTest, TheThirtyFirstOfferReplacesTheWeakestComputerOffer) {
  const int spnr = spieler_von(kVerkaeufer, kGruppeStuermer);
  for (int i = 0; i < RICHTER_MAX_ANGEBOTE; ++i)
    ASSERT_TRUE(Richter_Angebot_Eintragen(1 + i, kVerkaeufer, spnr, 100, 0, 50, 24, 40 - i));
  EXPECT_EQ(Richter_Get_Spieler_Angebote(spnr, nullptr, 0, nullptr), 30);

  // The bidder of the least means (club 30, means 11) gives way.
  EXPECT_TRUE(Richter_Angebot_Eintragen(31, kVerkaeufer, spnr, 100, 0, 50, 24, 60));
  EXPECT_EQ(Richter_Get_Spieler_Angebote(spnr, nullptr, 0, nullptr), 30);
  EXPECT_FALSE(Richter_Angebot_Suchen(spnr, -1, 30, -1));
  EXPECT_TRUE(Richter_Angebot_Suchen(spnr, -1, 31, -1));
  EXPECT_TRUE(Richter_Angebot_Suchen(spnr, -1, 29, -1));

  // A bidder who bids again replaces his own offer and takes no second place.
  EXPECT_TRUE(Richter_Angebot_Eintragen(31, kVerkaeufer, spnr, 200, 0, 50, 24, 70));
  EXPECT_EQ(Richter_Get_Spieler_Angebote(spnr, nullptr, 0, nullptr), 30);
}

TEST_F(RichterTest, AThirtyFirstOfferIsDroppedWhenNoOpenComputerOfferCanGiveWay) {
  const int spnr = spieler_von(kVerkaeufer, kGruppeStuermer);
  for (int i = 0; i < 12; ++i) Manager_Neuer_Mitspieler(1 + i, ("M" + std::to_string(i)).c_str());
  for (int i = 0; i < RICHTER_MAX_ANGEBOTE; ++i) {
    Transfer_Angebot a;
    a.tag = kHeute;
    a.mittel = 10;
    a.bieter = static_cast<int16_t>(1 + i);
    a.besitzer = kVerkaeufer;
    a.spnr = static_cast<int16_t>(spnr);
    a.abloese = 100;
    a.gehalt = 50;
    a.monate = 24;
    a.erledigt = i >= 12 ? 1 : 0;  // the computer clubs' offers are settled
    ASSERT_TRUE(Richter_Angebot_Abgeben(a));
  }
  EXPECT_FALSE(Richter_Angebot_Eintragen(31, kVerkaeufer, spnr, 60000, 0, 9000, 24, 400));
  EXPECT_FALSE(Richter_Angebot_Suchen(spnr, -1, 31, -1));
  EXPECT_EQ(Richter_Get_Spieler_Angebote(spnr, nullptr, 0, nullptr), 30);
}

TEST_F(RichterTest, TheDecisionCounterStartsByWhoBidsAndWithWhatMeans) {
  const int spnr = spieler_von(kVerkaeufer, 2);
  struct Fall {
    int bieter;
    int32_t mittel;
    int32_t tief, hoch;
  };
  const Fall faelle[] = {{kVerkaeufer, 50, 2, 4}, {5, 50, 4, 12}, {5, 100, 1, 1}, {kVerkaeufer, 400, 1, 1}};
  for (const Fall& f : faelle) {
    int32_t kleinster = 99, groesster = -99;
    for (int runde = 0; runde < 200; ++runde) {
      Richter_Transfer_Angebote_Loeschen(spnr);
      ASSERT_EQ(zaehler(spnr), -1);
      ASSERT_TRUE(Richter_Angebot_Eintragen(f.bieter, kVerkaeufer, spnr, 0, 0, 50, 24, f.mittel));
      kleinster = std::min(kleinster, zaehler(spnr));
      groesster = std::max(groesster, zaehler(spnr));
      EXPECT_TRUE(Richter_Spieler_Hat_Angebot(spnr));
    }
    EXPECT_EQ(kleinster, f.tief) << f.bieter << "/" << f.mittel;
    EXPECT_EQ(groesster, f.hoch) << f.bieter << "/" << f.mittel;
  }
  // A counter already running is not started again by another offer.
  Richter_Transfer_Angebote_Loeschen(spnr);
  ASSERT_TRUE(Richter_Angebot_Eintragen(5, kVerkaeufer, spnr, 0, 0, 50, 24, 50));
  const int32_t laufend = zaehler(spnr);
  ASSERT_TRUE(Richter_Angebot_Eintragen(6, kVerkaeufer, spnr, 0, 0, 50, 24, 50));
  EXPECT_EQ(zaehler(spnr), laufend);
  // Without offers the player rests.
  Richter_Transfer_Angebote_Loeschen(spnr);
  EXPECT_FALSE(Richter_Spieler_Hat_Angebot(spnr));
  EXPECT_EQ(zaehler(spnr), -1);
}

TEST_F(RichterTest, TheSquadMinimumOfEachGroupSetsWhatTheOwnerAsks) {
  int team = 1;
  for (int gruppe = 0; gruppe < 4; ++gruppe) {
    for (int abstand = -1; abstand <= 1; ++abstand, ++team) {
      std::vector<int> kader;
      for (int i = 0; i < RICHTER_KADER_MINIMUM[gruppe] + abstand; ++i) kader.push_back(naechster(gruppe));
      const int verletzt = naechster(gruppe);
      for (int spnr : kader) kommt(spnr, team);
      kommt(verletzt, team);
      // An injured player is not counted.
      Teamspieler_Wert(TEAMSP_FLAGS, team, verletzt, TEAMSP_FLAG_VERLETZT, WERT_BITS_SETZEN);
      for (int runde = 0; runde < 100; ++runde) {
        int32_t prozent = 0, rand = 0;
        ASSERT_TRUE(Richter_Get_Transfer_Artzahl(verletzt, &prozent, &rand));
        EXPECT_EQ(rand, abstand);
        if (abstand > 0)
          EXPECT_EQ(prozent, RICHTER_UEBER_MINIMUM);
        else if (abstand < 0)
          EXPECT_EQ(prozent, RICHTER_UNTER_MINIMUM);
        else if (gruppe == 0)
          EXPECT_TRUE(prozent >= 165 && prozent <= 195) << prozent;
        else
          EXPECT_TRUE(prozent >= 140 && prozent <= 170) << prozent;
      }
    }
  }
  int32_t rand = 0;
  EXPECT_FALSE(Richter_Get_Transfer_Artzahl(0, nullptr, &rand));
  EXPECT_NE(host::log_captured().find("Richter_Get_Transfer_Artzahl: pointer==NULL!"), std::string::npos);
}

// An owner at his minimum of goalkeepers: a low managed bid is refused with
// the squad's reason, and only that one; a generous one still buys.
TEST_F(RichterTest, AtTheMinimumOnlyTheLowBidIsRefused) {
  const int verein = 20, manager = 21, computer = 22;
  for (int i = 0; i < 2; ++i) kommt(naechster(0), verein);
  for (int i = 0; i < 16; ++i) kommt(naechster(1 + i % 3), verein);
  const int torwart = spieler_von(verein, 0);
  Manager_Neuer_Mitspieler(manager, "Niedrig");
  ASSERT_TRUE(Bank_Buchen(-1, computer, 200000000.0f, BUCHUNG_SPENDEN, 0, -1));
  ASSERT_TRUE(Richter_Angebot_Eintragen(manager, verein, torwart, 1, 0, 1, 24, 50));
  ASSERT_TRUE(Richter_Angebot_Eintragen(computer, verein, torwart, 60000, 0, 60000, 24, 50));
  faellig(torwart);
  Richter_Check_Spieler_Angebote(torwart);

  EXPECT_EQ(news_mit(manager, "nur über lediglich 1 Torhüter verfügen würde"_w), 1);
  EXPECT_EQ(Teamspieler_Ist_Im_Team(computer, torwart), computer);
  EXPECT_NE(Teamspieler_Ist_Im_Team(verein, torwart), verein);

  // Now below the minimum, the club sells its last keeper to nobody.
  const int letzter = spieler_von(verein, 0);
  ASSERT_TRUE(Richter_Angebot_Eintragen(computer, verein, letzter, 60000, 0, 60000, 24, 50));
  faellig(letzter);
  Richter_Check_Spieler_Angebote(letzter);
  EXPECT_EQ(Teamspieler_Ist_Im_Team(verein, letzter), verein);
  EXPECT_EQ(Richter_Anzahl(RICHTER_ANGEBOT), 0);
}

TEST_F(RichterTest, TheEighthBidderIsToldOnlyTheBestSevenTakePart) {
  const int spnr = spieler_von(kVerkaeufer, 2);
  int32_t normal = 0;
  Spieler_Marktwert_Berechnen(kVerkaeufer, spnr, -1, -1, 24, &normal, nullptr, 1);
  const auto gehalt_von = [&](int i) { return (2 * normal + 1) * (4 + i) / 4; };
  for (int i = 0; i < 8; ++i) {
    Manager_Neuer_Mitspieler(1 + i, ("M" + std::to_string(i)).c_str());
    // Contracts at the end of his present one, each salary a quarter above the first more than the last.
    ASSERT_TRUE(Richter_Angebot_Eintragen(1 + i, kVerkaeufer, spnr, 0, 0, gehalt_von(i), 24, 50));
  }
  faellig(spnr);
  Richter_Check_Spieler_Angebote(spnr);

  const std::string mehr_als = "Es haben mehr als 7 Vereine ein Angebot für den Spieler"_w;
  EXPECT_EQ(news_mit(1, mehr_als), 1);
  for (int t = 2; t <= 8; ++t) EXPECT_EQ(news_mit(t, mehr_als), 0) << t;
  // One of the seven wins the auction and moves when his contract ends, at
  // his own offer (a manager's bid rises only by his clicks); the other six
  // learn where.
  int neu = -1, gehalt = 0;
  ASSERT_TRUE(Richter_Spieler_Hat_Angebot(spnr, &neu, &gehalt));
  ASSERT_GE(neu, 2);
  ASSERT_LE(neu, 8);
  EXPECT_EQ(gehalt, gehalt_von(neu - 1));
  for (int t = 2; t <= 8; ++t) {
    if (t == neu) continue;
    EXPECT_EQ(news_mit(t, "ist leider abgelehnt worden. Der Mann wechselte"), 1) << t;
  }
  EXPECT_EQ(Teamspieler_Ist_Im_Team(kVerkaeufer, spnr), kVerkaeufer);
  EXPECT_EQ(Richter_Anzahl(RICHTER_ANGEBOT), 0);
}

// Bids the managers' assistants made rise in the auction; the winner whose
// offer was raised reads both figures in his mail, one signed as handed in
// reads none.
TEST_F(RichterTest, AnOfferTheAuctionRaisedIsToldInTheMailWithItsFigures) {
  for (int i = 0; i < 3; ++i) {
    const int team = 1 + i;
    Manager_Neuer_Mitspieler(team, ("M" + std::to_string(i)).c_str());
    const Assis_Stab stab = Assis_Assistenten(team);
    Assis_Stab_Setzen(stab, 0, true, 12, 900);
    Assis_Stab_Haken_Setzen(stab, 0, ASSI_TRANSFERS, true);
  }
  int erhoeht = 0, wie_geboten = 0;
  for (int runde = 0; runde < 8; ++runde) {
    const int spnr = naechster(kGruppeStuermer);
    kommt(spnr, kMarkt);
    int32_t normal = 0;
    Spieler_Marktwert_Berechnen(kMarkt, spnr, -1, -1, 24, &normal, nullptr, 1);
    for (int i = 0; i < 3; ++i)
      ASSERT_TRUE(Richter_Angebot_Eintragen(1 + i, kMarkt, spnr, 0, 0, normal * (100 + 5 * i) / 100, 24, 400));
    faellig(spnr);
    Richter_Check_Spieler_Angebote(spnr);
    int neu = -1;
    for (int t = 1; t <= 3; ++t)
      if (Teamspieler_Ist_Im_Team(t, spnr) == t) neu = t;
    if (neu < 0) continue;
    const int32_t gehalt = Teamspieler_Wert(TEAMSP_GEHALT, neu, spnr, 0, WERT_LESEN) / 1000;
    const int32_t geboten = normal * (100 + 5 * (neu - 1)) / 100;
    const std::string text = std::string("Spieler ") + Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN) +
                             " wurde in der Auktion erhöht"_w;
    if (gehalt == geboten) {
      ++wie_geboten;
      EXPECT_EQ(news_mit(neu, text), 0) << runde;
      continue;
    }
    ++erhoeht;
    ASSERT_EQ(news_mit(neu, text), 1) << runde;
    const std::vector<std::string> texte = news(neu);
    const std::string mail = *std::find_if(texte.begin(), texte.end(),
                                           [&](const std::string& t) { return t.find(text) != std::string::npos; });
    EXPECT_NE(mail.find(Geld_String(static_cast<Betrag>(gehalt) * 1000.0f, neu, -1, 0)), std::string::npos) << mail;
    EXPECT_NE(mail.find(Geld_String(static_cast<Betrag>(geboten) * 1000.0f, neu, -1, 0)), std::string::npos) << mail;
  }
  EXPECT_GT(erhoeht, 0) << "the assistants raised some winning bid (" << wie_geboten << " signed as handed in)";
}

struct Gebucht {
  int32_t zahler, empfaenger;
  Betrag betrag;
  uint8_t kategorie;
};
std::vector<Gebucht> gebucht;

// A player signed from the transfer market comes from no club: the news
// names him club-less, with the salary the manager offered.
TEST_F(RichterTest, ASigningFromTheMarketNamesNoClubItCameFrom) {
  const int kaeufer = 5;
  const int spnr = naechster(kGruppeStuermer);
  kommt(spnr, kMarkt);
  Manager_Neuer_Mitspieler(kaeufer, "Kaeufer");
  int32_t normal = 0;
  Spieler_Marktwert_Berechnen(kMarkt, spnr, -1, -1, 24, &normal, nullptr, 1);
  ASSERT_TRUE(Richter_Angebot_Eintragen(kaeufer, kMarkt, spnr, 0, 0, 2 * normal + 1, 24, 150, true));
  faellig(spnr);
  Richter_Check_Spieler_Angebote(spnr);
  ASSERT_EQ(Teamspieler_Ist_Im_Team(kaeufer, spnr), kaeufer);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_GEHALT, kaeufer, spnr, 0, WERT_LESEN), (2 * normal + 1) * 1000)
      << "signed as offered";
  EXPECT_EQ(news_mit(kaeufer, "als vereinsloser Spieler nach"), 1);
  EXPECT_EQ(news_mit(kaeufer, Team_String(TEAM_NAME, kMarkt, nullptr, WERT_LESEN)), 0);
}

// A manager's assistant for transfers who signs a player or renews a
// contract with the club's money tells the manager what he agreed to: fee,
// salary and years. What the manager offered himself the assistant does
// not claim.
TEST_F(RichterTest, AnAssistantsSigningAndRenewalAreToldInTheMail) {
  const int kaeufer = 5;
  Manager_Neuer_Mitspieler(kaeufer, "Kaeufer");
  Manager_Neuer_Mitspieler(kVerkaeufer, "Verkaeufer");
  for (const int team : {kaeufer, kVerkaeufer}) {
    const Assis_Stab stab = Assis_Assistenten(team);
    Assis_Stab_Setzen(stab, 0, true, 12, 900);
    Assis_Stab_Haken_Setzen(stab, 0, ASSI_TRANSFERS, true);
  }
  const std::string assistent = std::string("Ihr Assistent ") + Assis_Assistent_Profil(0)->name;
  struct Fall {
    bool vom_manager;
    int erwartet;
  };
  for (const Fall f : {Fall{false, 1}, Fall{true, 0}}) {
    SCOPED_TRACE(f.vom_manager ? "the manager's own offer" : "the assistant's offer");
    const int spnr = naechster(kGruppeStuermer);
    kommt(spnr, kMarkt);
    int32_t normal = 0;
    Spieler_Marktwert_Berechnen(kMarkt, spnr, -1, -1, 36, &normal, nullptr, 1);
    const int32_t gehalt = 2 * normal + 1;
    ASSERT_TRUE(Richter_Angebot_Eintragen(kaeufer, kMarkt, spnr, 0, 0, gehalt, 36, 150, f.vom_manager));
    faellig(spnr);
    Richter_Check_Spieler_Angebote(spnr);
    ASSERT_EQ(Teamspieler_Ist_Im_Team(kaeufer, spnr), kaeufer);
    const std::string geld = Geld_String(static_cast<Betrag>(gehalt) * 1000.0f, kaeufer, -1, 0);
    EXPECT_EQ(news_mit(kaeufer, assistent + " hat " + Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN) +
                                    " ablösefrei verpflichtet. Das Jahresgehalt beträgt "_w + geld +
                                    ", der Vertrag läuft über 3 Jahre."_w),
              f.erwartet);
  }

  // His renewal of the club's own player: the new salary, the old one and the years.
  const int spnr = spieler_von(kVerkaeufer, kGruppeStuermer);
  ASSERT_GE(spnr, 0);
  int32_t normal = 0;
  Spieler_Marktwert_Berechnen(kVerkaeufer, spnr, -1, -1, 24, &normal, nullptr, 1);
  const int32_t alt = Teamspieler_Wert(TEAMSP_GEHALT, kVerkaeufer, spnr, 0, WERT_LESEN) / 1000;
  const int32_t gehalt = 3 * normal + 1;
  ASSERT_TRUE(Richter_Angebot_Eintragen(kVerkaeufer, kVerkaeufer, spnr, 0, 0, gehalt, 24, 150));
  faellig(spnr);
  Richter_Check_Spieler_Angebote(spnr);
  ASSERT_EQ(Teamspieler_Wert(TEAMSP_GEHALT, kVerkaeufer, spnr, 0, WERT_LESEN), gehalt * 1000) << "renewed";
  const std::string neu = Geld_String(static_cast<Betrag>(gehalt) * 1000.0f, kVerkaeufer, -1, 0);
  const std::string bisher = Geld_String(static_cast<Betrag>(alt) * 1000.0f, kVerkaeufer, -1, 0);
  EXPECT_EQ(
      news_mit(kVerkaeufer, assistent + " hat den Vertrag von " + Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN) +
                                " verlängert. Das neue Jahresgehalt beträgt "_w + neu + " (bisher " + bisher +
                                "), der Vertrag läuft über 2 Jahre."_w),
      1);
}

TEST_F(RichterTest, ASettledTransferMovesThePlayerTheFeeAndTheSalaryOnce) {
  const int kaeufer = 5;
  const int spnr = spieler_von(kVerkaeufer, 1);
  Manager_Neuer_Mitspieler(kaeufer, "Kaeufer");
  int32_t wert = 0, normal = 0;
  Spieler_Marktwert_Berechnen(kVerkaeufer, spnr, -1, -1, 24, &normal, &wert, 1);
  const int32_t abloese = 2 * wert + 1, gehalt = 2 * normal + 1;
  ASSERT_GT(abloese, 1);
  ASSERT_LT(abloese, 10000);  // the buyer's account covers it
  ASSERT_TRUE(Richter_Angebot_Eintragen(kaeufer, kVerkaeufer, spnr, abloese, 0, gehalt, 24, 50));
  const int32_t vorher_verkaeufer = Bank_Kontostand(kVerkaeufer, false, -1);
  const int32_t vorher_kaeufer = Bank_Kontostand(kaeufer, false, -1);
  gebucht.clear();
  Bank_Beobachter_Setzen([](int32_t z, int32_t e, Betrag b, uint8_t k, int8_t) { gebucht.push_back({z, e, b, k}); });
  faellig(spnr);
  Richter_Check_Spieler_Angebote(spnr);
  Richter_Check_Spieler_Angebote(spnr);  // nothing is left to settle a second time

  EXPECT_EQ(Teamspieler_Ist_Im_Team(kaeufer, spnr), kaeufer);
  EXPECT_NE(Teamspieler_Ist_Im_Team(kVerkaeufer, spnr), kVerkaeufer);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_GEHALT, kaeufer, spnr, 0, WERT_LESEN), gehalt * 1000);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kaeufer, spnr, 0, WERT_LESEN), 24);
  EXPECT_EQ(Bank_Kontostand(kVerkaeufer, false, -1) - vorher_verkaeufer, abloese * 1000);
  EXPECT_EQ(vorher_kaeufer - Bank_Kontostand(kaeufer, false, -1), abloese * 1000);
  ASSERT_EQ(gebucht.size(), 2u);
  int einnahmen = 0, ausgaben = 0;
  for (const Gebucht& g : gebucht) {
    EXPECT_EQ(g.betrag, static_cast<Betrag>(abloese) * 1000.0f);
    einnahmen += g.empfaenger == kVerkaeufer && g.kategorie == BUCHUNG_TRANSFEREINNAHMEN;
    ausgaben += g.zahler == kaeufer && g.kategorie == BUCHUNG_TRANSFERAUSGABEN;
  }
  EXPECT_EQ(einnahmen, 1);
  EXPECT_EQ(ausgaben, 1);
  EXPECT_EQ(news_mit(kaeufer, "wechselt für die Ablösesumme von"_w), 1);
  EXPECT_EQ(Richter_Anzahl(RICHTER_ANGEBOT), 0);
  EXPECT_FALSE(Richter_Spieler_Hat_Angebot(spnr));
  // A manager's new player is not sold on at once.
  const int32_t sperre = Spieler_Wert(SP_TRANSFERSPERRE, spnr, 0, WERT_LESEN);
  EXPECT_TRUE(sperre >= 48 && sperre <= 90) << sperre;
  EXPECT_EQ(Richter_Zaehler_Lesen().transfers, 1);
}

// The search's buyers bid for a player on the transfer market, offers or
// not, but a buyer who bid for him already keeps his offer as he made it.
TEST_F(RichterTest, TheSearchLeavesABuyersOpenOfferAsItStands) {
  const int spnr = naechster(kGruppeStuermer);
  kommt(spnr, kMarkt);
  const int hat_geboten = 3, bietet_neu = 4;
  for (int b : {hat_geboten, bietet_neu}) sucht_jeden(b);
  ASSERT_TRUE(Richter_Angebot_Eintragen(hat_geboten, kMarkt, spnr, 1234, 0, 56, 36, 120));

  const int32_t teams[] = {kMarkt, hat_geboten, bietet_neu};
  Richter_Spieler_Transfer_Suche_Spieler(teams, 3);

  Transfer_Angebot angebote[RICHTER_MAX_ANGEBOTE];
  const int n = Richter_Get_Spieler_Angebote(spnr, angebote, RICHTER_MAX_ANGEBOTE, nullptr);
  bool alt = false, neu = false;
  for (int i = 0; i < n; ++i) {
    if (angebote[i].bieter == hat_geboten) {
      alt = true;
      EXPECT_EQ(angebote[i].abloese, 1234);
      EXPECT_EQ(angebote[i].gehalt, 56);
      EXPECT_EQ(angebote[i].monate, 36);
      EXPECT_EQ(angebote[i].mittel, 120);
    }
    neu = neu || angebote[i].bieter == bietet_neu;
  }
  EXPECT_TRUE(alt);
  EXPECT_TRUE(neu) << "the search reached no buyer: the case shows nothing";
}

// A profile that names the prospect bids for him only while he fits it; one
// he has outgrown is passed over, and the log says so.
TEST_F(RichterTest, AProfileNamingAPlayerWhoNoLongerFitsIsIgnoredAndLogged) {
  const int spnr = naechster(kGruppeStuermer);
  kommt(spnr, kMarkt);
  const int kaeufer = 4;
  sucht_jeden(kaeufer);
  Team_Suchprofile* p = Team_Suchprofile_Von(kaeufer);
  const int32_t alter = Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN);
  for (int k = 0; k < 4; ++k) {
    p->spieler[k] = static_cast<uint16_t>(spnr);
    p->alter_min[k] = alter + 1, p->alter_max[k] = alter + 5;
  }
  host::log_clear_captured();
  const int32_t teams[] = {kMarkt, kaeufer};
  Richter_Spieler_Transfer_Suche_Spieler(teams, 2);
  EXPECT_FALSE(bietet(kaeufer, spnr));
  EXPECT_NE(host::log_captured().find("Richter_Spieler_Transfer_Suche_Spieler: Extra-Spieler ignoriert!"),
            std::string::npos);

  // Within the profile he is bid for, without the note.
  for (int k = 0; k < 4; ++k) p->alter_min[k] = alter;
  host::log_clear_captured();
  Richter_Spieler_Transfer_Suche_Spieler(teams, 2);
  EXPECT_TRUE(bietet(kaeufer, spnr));
  EXPECT_EQ(host::log_captured().find("Extra-Spieler ignoriert!"), std::string::npos);
}

// A computer club with the squad its assistant looks for at most bids for
// nobody more, from the transfer market or another club, but for the player
// a club beyond its credit line sells; one player fewer and it bids again.
TEST_F(RichterTest, AFullSquadBidsForNobodyMore) {
  const int voll = 6;
  const int gross = Assi_Wert_Skalieren(voll);
  for (int i = 0; i < gross; ++i) kommt(naechster(i % 4), voll);
  const int vom_markt = naechster(kGruppeStuermer);
  kommt(vom_markt, kMarkt);
  const int zu_kaufen = spieler_von(kVerkaeufer, kGruppeStuermer);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerkaeufer, zu_kaufen, static_cast<int32_t>(TEAMSP_FLAG_ZUM_VERKAUF),
                   WERT_BITS_SETZEN);
  const int32_t teams[] = {kMarkt, kVerkaeufer, voll};

  sucht_jeden(voll);
  Richter_Spieler_Transfer_Suche_Spieler(teams, 3);
  EXPECT_FALSE(bietet(voll, vom_markt));
  EXPECT_FALSE(bietet(voll, zu_kaufen));

  ASSERT_TRUE(Bank_Buchen(kVerkaeufer, -1, static_cast<Betrag>(Bank_Kontostand(kVerkaeufer, true, -1)) + 1000000.0f,
                          BUCHUNG_STRAFEN, 1, -1));
  ASSERT_LT(Bank_Kontostand(kVerkaeufer, true, -1), 0);
  Richter_Spieler_Transfer_Suche_Spieler(teams, 3);
  EXPECT_FALSE(bietet(voll, vom_markt));
  EXPECT_TRUE(bietet(voll, zu_kaufen));

  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(spieler_von(voll, 1), voll, 0, 0, 0, 0, -1, false));
  sucht_jeden(voll);
  Richter_Spieler_Transfer_Suche_Spieler(teams, 3);
  EXPECT_TRUE(bietet(voll, vom_markt));
  EXPECT_TRUE(bietet(voll, zu_kaufen));
}

// A player whose contract runs out may come for no fee when his club lets
// him; the market and the youth team have no finances to be asked about, and
// asking them logged a warning for every such player on the market.
TEST_F(RichterTest, TheSearchAsksTheMarketAndTheYouthTeamNothingOfTheirFinances) {
  const int kaeufer = 6;
  const int vom_markt = naechster(kGruppeStuermer);
  kommt(vom_markt, kMarkt);
  const int aus_der_jugend = naechster(kGruppeStuermer);
  kommt(aus_der_jugend, kJugend);
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kMarkt, vom_markt, 0, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kJugend, aus_der_jugend, 0, WERT_SCHREIBEN);
  const int32_t teams[] = {kMarkt, kaeufer};
  sucht_jeden(kaeufer);
  Richter_Spieler_Transfer_Suche_Spieler(teams, 2);
  EXPECT_TRUE(bietet(kaeufer, vom_markt));
  EXPECT_EQ(host::log_captured().find("Transfermarkt-/Jugend-Team"), std::string::npos) << host::log_captured();
}

// A keeper short is a need: a computer club with its squad full but one
// keeper still bids for the keeper its profile asks for, and for nobody
// else; with two keepers it bids for neither.
TEST_F(RichterTest, AFullSquadShortOfAKeeperStillBidsForOne) {
  const int ein_torwart = 6, zwei_torwarte = 7;
  const int32_t teams[] = {kMarkt, ein_torwart, zwei_torwarte};
  for (const int b : {ein_torwart, zwei_torwarte}) {
    const int torwarte = b == ein_torwart ? 1 : 2;
    const int gross = Assi_Wert_Skalieren(b);
    for (int i = 0; i < gross; ++i) kommt(naechster(i < torwarte ? 0 : 1 + i % 3), b);
    sucht_jeden(b);
    Team_Suchprofile_Von(b)->torwart[0] = 1;
  }
  const int torwart = naechster(0), stuermer = naechster(kGruppeStuermer);
  for (const int spnr : {torwart, stuermer}) kommt(spnr, kMarkt);

  Richter_Spieler_Transfer_Suche_Spieler(teams, 3);
  EXPECT_TRUE(bietet(ein_torwart, torwart));
  EXPECT_FALSE(bietet(ein_torwart, stuermer));
  EXPECT_FALSE(bietet(zwei_torwarte, torwart));
  EXPECT_FALSE(bietet(zwei_torwarte, stuermer));
}

// A manager's assistant for transfers signs players up to the squad it
// aims at, counting its open offers; a full squad gets no more. The offers
// it makes are its own, not the manager's.
TEST_F(RichterTest, AManagersAssistantFillsTheSquadNoFurther) {
  const int kaeufer = 6;
  Manager_Neuer_Mitspieler(kaeufer, "Kaeufer");
  const Assis_Stab stab = Assis_Assistenten(kaeufer);
  Assis_Stab_Setzen(stab, 0, true, 12, 900);
  Assis_Stab_Haken_Setzen(stab, 0, ASSI_TRANSFERS, true);
  ASSERT_TRUE(Bank_Buchen(-1, kaeufer, 50000000.0f, BUCHUNG_PREISE, 1, -1));
  ASSERT_GT(Bank_Kontostand(kaeufer, false, -1), 40000000);
  const int gross = Assi_Wert_Skalieren(kaeufer);
  for (int i = 0; i < gross - 1; ++i) kommt(naechster(i % 4), kaeufer);
  std::vector<int> markt;
  for (int i = 0; i < 3; ++i) {
    markt.push_back(naechster(kGruppeStuermer));
    kommt(markt.back(), kMarkt);
  }
  const int32_t teams[] = {kMarkt, kaeufer};
  sucht_jeden(kaeufer);
  Richter_Spieler_Transfer_Suche_Spieler(teams, 2);
  int angebote = 0;
  for (int spnr : markt) {
    angebote += bietet(kaeufer, spnr);
    Transfer_Angebot a[RICHTER_MAX_ANGEBOTE];
    const int n = Richter_Get_Spieler_Angebote(spnr, a, RICHTER_MAX_ANGEBOTE, nullptr);
    for (int i = 0; i < n; ++i) EXPECT_EQ(a[i].vom_manager, 0);
  }
  EXPECT_EQ(angebote, 1) << "one place left in a squad of " << gross;

  for (int spnr : markt) Richter_Transfer_Angebote_Loeschen(spnr);
  kommt(naechster(kGruppeStuermer), kaeufer);
  sucht_jeden(kaeufer);
  Richter_Spieler_Transfer_Suche_Spieler(teams, 2);
  for (int spnr : markt) EXPECT_FALSE(bietet(kaeufer, spnr)) << "the squad is full";
}

// A computer club's signings of this season and its open offers together
// stop its search at ten; last season's signings do not count, and short of
// its match days' squad it signs on.
TEST_F(RichterTest, TenSigningsAndOffersOfASeasonEndAComputerClubsSearch) {
  struct Fall {
    int bieter, kader, diese_saison, letzte_saison, offen;
    bool bietet;
  };
  const int voll = TEAM_KADER_BEDARF, kurz = TEAM_KADER_BEDARF - 1;
  const Fall faelle[] = {{3, voll, 9, 0, 0, true},
                         {4, voll, 10, 0, 0, false},
                         {5, voll, 9, 0, 1, false},
                         {6, voll, 0, 12, 0, true},
                         {7, kurz, 10, 0, 0, true}};
  for (const Fall& f : faelle)
    for (int n = 0; n < f.kader; ++n) kommt(naechster(n % 3), f.bieter);
  auto* liste = static_cast<Teamspieler_Transfer*>(Teamspieler_Zeiger(TEAMSP_TRANSFERLISTE, WERT_LESEN));
  ASSERT_NE(liste, nullptr);
  for (int i = 0; i < TEAMSP_TRANSFERS; ++i) liste[i] = {0xFFFF, 0, 0, 0, 0, 0};
  // Newest first: this season's moves, then last season's.
  const int32_t start = Kalender_Get_Saisonstart();
  int i = 0;
  for (const bool diese : {true, false})
    for (const Fall& f : faelle)
      for (int n = 0; n < (diese ? f.diese_saison : f.letzte_saison); ++n, ++i)
        liste[i] = {static_cast<uint16_t>(700 + i), kMarkt, static_cast<uint16_t>(f.bieter), 0, 0,
                    diese ? start : start - 1};
  std::vector<int32_t> teams = {kMarkt};
  for (const Fall& f : faelle) {
    sucht_jeden(f.bieter);
    teams.push_back(f.bieter);
    for (int n = 0; n < f.offen; ++n)
      ASSERT_TRUE(Richter_Angebot_Eintragen(f.bieter, kVerkaeufer, spieler_von(kVerkaeufer, 1), 100, 0, 50, 24, 100));
  }
  const int spnr = naechster(kGruppeStuermer);
  kommt(spnr, kMarkt);
  Richter_Spieler_Transfer_Suche_Spieler(teams.data(), static_cast<int>(teams.size()));
  for (const Fall& f : faelle)
    EXPECT_EQ(bietet(f.bieter, spnr), f.bietet)
        << f.bieter << ": " << f.kader << " players, " << f.diese_saison << " signings, " << f.offen << " open";
  for (int k = 0; k < TEAMSP_TRANSFERS; ++k) liste[k] = {0xFFFF, 0, 0, 0, 0, 0};
}

TEST_F(RichterTest, FeesAndSalariesBeyondWhatAnOfferHoldsAreClampedNotWrapped) {
  const int spnr = spieler_von(kVerkaeufer, 1);
  ASSERT_TRUE(Richter_Angebot_Eintragen(5, kVerkaeufer, spnr, 70000, 65536 + 10, 100000, 24, 50));
  Transfer_Angebot a;
  ASSERT_EQ(Richter_Get_Spieler_Angebote(spnr, &a, 1, nullptr), 1);
  EXPECT_EQ(a.abloese, 65535);
  EXPECT_EQ(a.leihgebuehr, 65535);
  EXPECT_EQ(a.gehalt, 65535);
}

// Questions in the news that the arbiter settles, by their state on the day.
TEST_F(RichterTest, CreditQuestionsThatExpireOrComeBackAreSettledAndTheAskerIsTold) {
  const int fragt = 3, gefragt = 4;
  Manager_Neuer_Mitspieler(fragt, "Fragt");
  Manager_Neuer_Mitspieler(gefragt, "Gefragt");
  struct Fall {
    int32_t frist, antwort;
    const char* meldung;
  };
  const Fall faelle[] = {
      {kHeute, -1, "Ihre Anfrage nach einem Kredit von Verein 4 wurde nicht beantwortet."},
      {kHeute - 1, 1, "Ihre Anfrage nach einem Kredit von Verein 4 wurde nicht rechtzeitig beantwortet."},
      {kHeute + 5, 0, "Ihre Anfrage nach einem Kredit von Verein 4 wurde leider abgelehnt."},
  };
  for (const Fall& f : faelle) {
    News_Frage frage;
    frage.art = 5;
    frage.fragender = fragt;
    frage.gefragter = gefragt;
    frage.frist = f.frist;
    frage.betrag = 100000;
    frage.monate = 12;
    frage.antwort = f.antwort;
    ASSERT_TRUE(
        News_Schreiben(fragt, gefragt, -1, static_cast<int32_t>(NEWS_FRAGE | NEWS_NACHRICHT), &frage, "Kredit?"));
    // A question of another kind is not the arbiter's.
    News_Frage fremd = frage;
    fremd.art = 2;
    fremd.frist = kHeute - 3;
    ASSERT_TRUE(News_Schreiben(fragt, gefragt, -1, static_cast<int32_t>(NEWS_FRAGE), &fremd, "Etwas anderes?"));

    Richter_Jeden_Tag();
    EXPECT_EQ(news_mit(fragt, f.meldung), 1) << f.meldung;
    EXPECT_EQ(news_mit(gefragt, "Kredit?"), 0) << f.meldung;
    EXPECT_EQ(news_mit(gefragt, "Etwas anderes?"), 1) << f.meldung;
    // Nothing is said twice.
    Richter_Jeden_Tag();
    EXPECT_EQ(news_mit(fragt, f.meldung), 1) << f.meldung;
    for (int i = News_Erste(-1, NEWS_ALLE); i != -1; i = News_Erste(-1, NEWS_ALLE)) News_Set(i, -1, NEWS_ALLE, 0);
  }
  // An open question before its deadline waits.
  News_Frage offen;
  offen.art = 5;
  offen.fragender = fragt;
  offen.gefragter = gefragt;
  offen.frist = kHeute + 3;
  offen.antwort = -1;
  ASSERT_TRUE(News_Schreiben(fragt, gefragt, -1, static_cast<int32_t>(NEWS_FRAGE), &offen, "Kredit?"));
  Richter_Jeden_Tag();
  EXPECT_EQ(news_mit(gefragt, "Kredit?"), 1);
}

// A request sent from the bank screen waits for the lender's answer: the
// arbiter's next days leave it alone and the asker hears nothing.
TEST_F(RichterTest, ACreditRequestStaysOpenUntilTheLenderAnswers) {
  const int fragt = 3, gefragt = 4;
  Manager_Neuer_Mitspieler(fragt, "Fragt");
  Manager_Neuer_Mitspieler(gefragt, "Gefragt");
  ASSERT_NE(Bank_Kredit_Anfragen(fragt, gefragt, 250000.0f, 6, 12), nullptr);
  for (int tag = 1; tag <= 2; ++tag) {
    testhilfe::heute_setzen(kHeute + tag);
    Richter_Jeden_Tag();
    const int i = News_Erste(gefragt, NEWS_FRAGE);
    ASSERT_GE(i, 0) << "day " << tag;
    EXPECT_EQ(News_Frage_Von(i)->antwort, -1);
    EXPECT_EQ(news_mit(fragt, "Kredit von"), 0) << "day " << tag;
  }
}

// A yes opens the loan between the two clubs when the lender's account
// covers it; otherwise nothing moves and the asker learns why.
TEST_F(RichterTest, AnAcceptedCreditIsPaidOutOnlyWhenTheLenderCanCoverIt) {
  const int fragt = 3, gefragt = 4;
  Manager_Neuer_Mitspieler(fragt, "Fragt");
  Manager_Neuer_Mitspieler(gefragt, "Gefragt");
  struct Fall {
    int32_t betrag;
    bool gedeckt;
    const char* meldung;
  };
  const Fall faelle[] = {
      {1000000, true,
       "Verein 4 stellte Ihnen den gewünschten Kredit zur Verfügung. Das Geld ist bereits auf Ihrem Konto eingegangen."_w},
      {20000000, false,
       "Verein 4 wollte den gewünschten Kredit zur Verfügung stellen, das Konto war aber leider nicht gedeckt."},
  };
  for (const Fall& f : faelle) {
    Bank_Konto_Anlegen(fragt, 10000000, 0);
    Bank_Konto_Anlegen(gefragt, 10000000, 0);
    News_Frage frage;
    frage.art = 5;
    frage.fragender = fragt;
    frage.gefragter = gefragt;
    frage.frist = kHeute + 5;
    frage.betrag = f.betrag;
    frage.zins = 6;
    frage.monate = 12;
    frage.antwort = 1;
    ASSERT_TRUE(
        News_Schreiben(fragt, gefragt, -1, static_cast<int32_t>(NEWS_FRAGE | NEWS_NACHRICHT), &frage, "Kredit?"));
    Richter_Jeden_Tag();
    EXPECT_EQ(news_mit(fragt, f.meldung), 1) << f.betrag;
    const int32_t geliehen = f.gedeckt ? f.betrag : 0;
    EXPECT_EQ(Bank_Kontostand(fragt, false, -1), 10000000 + geliehen) << f.betrag;
    EXPECT_EQ(Bank_Kontostand(gefragt, false, -1), 10000000 - geliehen) << f.betrag;
    Liste_Element* cursor = nullptr;
    const Bank_Anlage* kredit = Bank_Anlage_Naechste(fragt, &cursor);
    EXPECT_EQ(kredit != nullptr, f.gedeckt) << f.betrag;
    if (kredit) {
      EXPECT_EQ(kredit->betrag, -static_cast<float>(f.betrag));
      EXPECT_EQ(kredit->zins, 6.0f);
    }
    Bank_Listen_Anlegen();
    for (int i = News_Erste(-1, NEWS_ALLE); i != -1; i = News_Erste(-1, NEWS_ALLE)) News_Set(i, -1, NEWS_ALLE, 0);
  }
}

struct Antwort {
  int team;
  int32_t camp;
  bool gewaehrt;
};
std::vector<Antwort> antworten;

TEST_F(RichterTest, OfTwoOverlappingCampBookingsExactlyOneIsGranted) {
  Richter_Termine.antwort = [](int team, const Richter_Anfrage& a, bool gewaehrt) {
    antworten.push_back({team, a.partner, gewaehrt});
  };
  const auto anfrage = [](int32_t camp, int32_t von, int32_t bis) {
    Richter_Anfrage a;
    a.partner = camp;
    a.erster_tag = von;
    a.letzter_tag = bis;
    return a;
  };
  bool erster_gewann = false, zweiter_gewann = false;
  for (int runde = 0; runde < 20; ++runde) {
    antworten.clear();
    Richter_Camp_Anfrage(anfrage(1, 100, 106), 0, 1);
    Richter_Camp_Anfrage(anfrage(1, 104, 110), 0, 2);
    Richter_Camp_Anfrage(anfrage(2, 100, 106), 0, 3);  // another camp
    Richter_Camp_Anfrage(anfrage(1, 120, 126), 0, 4);  // the same camp, later
    // A short stay inside a long one overlaps it too, though neither end of
    // the long one lies inside the short one: one camp, one club.
    Richter_Camp_Anfrage(anfrage(3, 100, 120), 0, 5);
    Richter_Camp_Anfrage(anfrage(3, 105, 110), 0, 6);
    Richter_Jeden_Tag();
    ASSERT_EQ(antworten.size(), 6u);
    int gewaehrt_1_2 = 0, gewaehrt_5_6 = 0;
    for (const Antwort& a : antworten) {
      if (a.team == 1 || a.team == 2) gewaehrt_1_2 += a.gewaehrt;
      if (a.team == 5 || a.team == 6) gewaehrt_5_6 += a.gewaehrt;
      if (a.team == 3 || a.team == 4) {
        EXPECT_TRUE(a.gewaehrt) << a.team;
      }
      if (a.team == 1 && a.gewaehrt) erster_gewann = true;
      if (a.team == 2 && a.gewaehrt) zweiter_gewann = true;
    }
    EXPECT_EQ(gewaehrt_1_2, 1);
    EXPECT_EQ(gewaehrt_5_6, 1);
    EXPECT_EQ(Richter_Anzahl(RICHTER_CAMP), 0);
  }
  EXPECT_TRUE(erster_gewann && zweiter_gewann);
}

TEST_F(RichterTest, TheListTravelsInTheSaveGameAndADamagedOneIsRefused) {
  const int spnr = spieler_von(kVerkaeufer, 3);
  ASSERT_TRUE(Richter_Angebot_Eintragen(5, kVerkaeufer, spnr, 1234, 0, 321, 36, 77));
  Richter_Anfrage camp;
  camp.partner = 3;
  camp.erster_tag = 50;
  camp.letzter_tag = 56;
  Richter_Camp_Anfrage(camp, 2, 7);
  const std::string pfad = ordner_ + "/richter.sec";
  ASSERT_TRUE(testhilfe::sektion_speichern(pfad, &Richter_Speichern));

  Richter_Init();
  ASSERT_EQ(Richter_Anzahl(0), 0);
  ASSERT_TRUE(testhilfe::sektion_laden(pfad, &Richter_Laden));
  EXPECT_EQ(Richter_Anzahl(RICHTER_ANGEBOT), 1);
  EXPECT_EQ(Richter_Anzahl(RICHTER_CAMP), 1);
  Transfer_Angebot a;
  ASSERT_EQ(Richter_Get_Spieler_Angebote(spnr, &a, 1, nullptr), 1);
  EXPECT_EQ(a.bieter, 5);
  EXPECT_EQ(a.abloese, 1234);
  EXPECT_EQ(a.gehalt, 321);
  EXPECT_EQ(a.monate, 36);
  EXPECT_EQ(a.mittel, 77);

  // An entry of a kind the arbiter does not know: the load is refused and
  // the list stays as it was.
  {
    Liste fremd = {};
    Liste_Neu(&fremd);
    uint8_t bytes[RICHTER_ANGEBOT_BYTES] = {};
    ASSERT_NE(Liste_Neues_Element(&fremd, &fremd, bytes, sizeof bytes, 9), nullptr);
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
    ASSERT_TRUE(d && Liste_Speichern(d, &fremd));
    Disk_Datei_Schliessen(d);
    Liste_Alle_Loeschen(&fremd);
  }
  EXPECT_FALSE(testhilfe::sektion_laden(pfad, &Richter_Laden));
  EXPECT_EQ(Richter_Anzahl(0), 2);
}

// ---- the managers' career points for a deal ----

// The career's sums of transfer and contract points of a managed club.
struct Karriere {
  float transfers = 0.0f, vertraege = 0.0f;
};
float summe_lesen(const uint8_t* d, int off) {
  const uint32_t bits = Le32_Lesen(d + off);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}
Karriere karriere(int team) {
  const uint8_t* d = Highscore_Daten_Holen(team);
  if (d == nullptr) return {};
  return {summe_lesen(d, HS_TRANSFERS), summe_lesen(d, HS_VERTRAEGE)};
}

// The deal's value v (the club's rating plus 30 to 55) went in as transfer
// points, (v - 100) / 100, and as contract points, twice that: v lies in lo..hi.
void gebucht_zwischen(const Karriere& vorher, const Karriere& nachher, int32_t lo, int32_t hi) {
  const float t = nachher.transfers - vorher.transfers;
  EXPECT_NEAR(nachher.vertraege - vorher.vertraege, 2.0f * t, 1e-4f);
  EXPECT_GE(t, static_cast<float>(lo - 100) / 100.0f - 1e-4f);
  EXPECT_LE(t, static_cast<float>(hi - 100) / 100.0f + 1e-4f);
}

class RichterKarriere : public RichterTest {
 protected:
  void SetUp() override {
    RichterTest::SetUp();
    Highscore_Init();
  }
  void TearDown() override {
    Highscore_Liste_Befreien();
    for (int t = 0; t < kMarkt; ++t)
      if (Team_Hat_Manager(t)) Manager_Loeschen(t);
    RichterTest::TearDown();
  }
  static void managen(int team, const char* name) {
    Manager_Neuer_Mitspieler(team, name);
    ASSERT_TRUE(Highscore_Team_Anlegen(team));
  }
};

TEST_F(RichterKarriere, ATransferCountsInTheManagersCareers) {
  const int kaeufer = 5;
  const int spnr = spieler_von(kVerkaeufer, 1);
  managen(kVerkaeufer, "Verkaeufer");
  managen(kaeufer, "Kaeufer");
  int32_t wert = 0, normal = 0;
  Spieler_Marktwert_Berechnen(-1, spnr, -1, -1, 24, &normal, &wert, 0);
  ASSERT_GT(wert, 0);
  ASSERT_LT(2 * wert, 10000);  // the buyer's account covers it
  // Twice his worth as fee at his normal salary: the buyer's fee rates 50,
  // his salary 100, the deal their mean; the seller's fee rates 200.
  ASSERT_TRUE(Richter_Angebot_Eintragen(kaeufer, kVerkaeufer, spnr, 2 * wert, 0, normal, 24, 50));
  const Karriere verkaeufer = karriere(kVerkaeufer), kaeufer_vorher = karriere(kaeufer);
  Richter_Internet_Client_Akzeptiere_Spieler_Angebot(kaeufer, spnr);
  ASSERT_EQ(Teamspieler_Ist_Im_Team(kaeufer, spnr), kaeufer);
  {
    SCOPED_TRACE("seller");
    gebucht_zwischen(verkaeufer, karriere(kVerkaeufer), 200 + 30, 200 + 55);
  }
  {
    SCOPED_TRACE("buyer");
    gebucht_zwischen(kaeufer_vorher, karriere(kaeufer), 75 + 30, 75 + 55);
  }
}

TEST_F(RichterKarriere, AnExtensionCountsInTheOwnClubsCareerAtItsSalary) {
  const int spnr = spieler_von(kVerkaeufer, 2);
  managen(kVerkaeufer, "Verein");
  int32_t normal = 0;
  Spieler_Marktwert_Berechnen(-1, spnr, -1, -1, 36, &normal, nullptr, 0);
  ASSERT_GT(normal, 0);
  ASSERT_TRUE(Richter_Angebot_Eintragen(kVerkaeufer, kVerkaeufer, spnr, 0, 0, normal, 36, 50));
  const Karriere vorher = karriere(kVerkaeufer);
  Richter_Internet_Client_Akzeptiere_Spieler_Angebot(kVerkaeufer, spnr);
  ASSERT_EQ(Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kVerkaeufer, spnr, 0, WERT_LESEN), 36);
  // His normal salary rates 100; keeping a player brings no bonus of a free move.
  gebucht_zwischen(vorher, karriere(kVerkaeufer), 100 + 30, 100 + 55);
}

TEST_F(RichterKarriere, AFreeMoveAtTheContractsEndCountsInTheNewClubsCareer) {
  const int kaeufer = 5;
  const int spnr = spieler_von(kVerkaeufer, 3);
  managen(kaeufer, "Kaeufer");
  int32_t normal[3] = {};
  for (int i = 0; i < 3; ++i) Spieler_Marktwert_Berechnen(-1, spnr, -1, -1, 24 + 12 * i, &normal[i], nullptr, 0);
  const int32_t gehalt = normal[0] * 5 / 4;
  ASSERT_GT(gehalt, 0);
  ASSERT_TRUE(Richter_Angebot_Eintragen(kaeufer, kVerkaeufer, spnr, 0, 0, gehalt, 24, 50));
  const Karriere vorher = karriere(kaeufer);
  faellig(spnr);
  Richter_Check_Spieler_Angebote(spnr);
  int neu = -1, g = 0;
  ASSERT_TRUE(Richter_Spieler_Hat_Angebot(spnr, &neu, &g));
  ASSERT_EQ(neu, kaeufer);
  ASSERT_EQ(g, gehalt);
  // Agreed, not yet done: nothing counts before he moves.
  EXPECT_EQ(karriere(kaeufer).transfers, vorher.transfers);
  EXPECT_EQ(karriere(kaeufer).vertraege, vorher.vertraege);

  ASSERT_TRUE(Richter_Vertragsende_Wechsel(kVerkaeufer, spnr));
  ASSERT_EQ(Teamspieler_Ist_Im_Team(kaeufer, spnr), kaeufer);
  // His salary against the normal one of the new contract (two to four
  // years), 10 to 35 for a player had without a fee, and 30 to 55.
  gebucht_zwischen(vorher, karriere(kaeufer), normal[0] * 100 / gehalt + 10 + 30, normal[2] * 100 / gehalt + 35 + 55);
  EXPECT_GT(karriere(kaeufer).transfers, vorher.transfers);
}

}  // namespace
