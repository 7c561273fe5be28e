// A club through the seasons: its season values, the prize money and texts at
// the season's end, and the premiums it pays its players.
#include "model/team_saison.h"

#include <gtest/gtest.h>

#include <string>

#include "records/bank.h"
#include "host/cp1252.h"
#include "platform/le_bytes.h"
#include "spieler_welt.h"

namespace {

using welt::kGegner;
using welt::kJugend;
using welt::kLiga;
using welt::kMarkt;
using welt::kVerein;

// The prize tests take the club's place from the order of Liste_C, so swapping its two entries is
// enough to turn the runner-up into the champion. Bookings go to the account opened here, and both
// players in the club count when premiums are paid.
class TeamSaison : public welt::SpielerWelt {
 protected:
  void SetUp() override {
    SpielerWelt::SetUp();
    Bank_Listen_Anlegen();
    ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
    for (int spnr : {1, 2}) ASSERT_TRUE(kommt(spnr, kVerein));
    // The league has played: the opponent first, the club second.
    Wettbewerb_Daten* w = Wettbewerb_Record(0);
    // Two places in the table matter to the amounts below: second of two is what earns half of the
    // place money.
    w->TEAMS = 2;
    w->Gestartet = 1;
    w->Aktueller_Spieltag = 2;
    w->Liste_C[0] = kGegner;
    w->Liste_C[1] = kVerein;
    host::log_clear_captured();
  }
  void TearDown() override {
    Bank_Listen_Befreien();
    // The difficulty is set without naming a club, so it is put back to 0 here rather than left
    // for the next test.
    Manager_Schwierigkeit_Setzen(0);
    SpielerWelt::TearDown();
  }
  // Joins the club's news into one string, so a test can look for a phrase without knowing which
  // item holds it.
  static std::string alles(int team) {
    std::string s;
    for (const std::string& t : nachrichten(team)) s += t + "\n";
    return s;
  }
  // Sums the prize money received so far, not just the latest payment, so expected values grow
  // with each Saison_Preisgelder call in a test.
  static Betrag preise() { return Bank_Kategorie_Summe(kVerein, -1, BUCHUNG_PREISE | BUCHUNG_EINGANG); }
};

TEST_F(TeamSaison, ARelegatedManagerGetsTheTextNoMoneyAndShorterTransferLocks) {
  Spieler_Wert(SP_TRANSFERSPERRE, 1, 9, WERT_SCHREIBEN);
  Spieler_Wert(SP_TRANSFERSPERRE, 2, 2, WERT_SCHREIBEN);
  Saison_Preisgelder(kVerein, SAISON_ABSTEIGER);
  EXPECT_NE(alles(kVerein).find(veltra::utf8_to_cp1252("daß Absteiger NICHT mit finanziellen Zuschüssen bedacht "
                                                       "werden. Schade für Sie.")),
            std::string::npos);
  EXPECT_FLOAT_EQ(preise(), 0.0f);
  // A lock of 9 is cut to 3, while one of 2 is already shorter and must not be raised.
  EXPECT_EQ(Spieler_Wert(SP_TRANSFERSPERRE, 1, 0, WERT_LESEN), 3);
  EXPECT_EQ(Spieler_Wert(SP_TRANSFERSPERRE, 2, 0, WERT_LESEN), 2);
  // A top league's runner-up: 0.8 x 100 + 0.2 x 50.
  EXPECT_EQ(Team_Wert(TEAM_FINANZKRAFT, kVerein, 0, WERT_LESEN), 90);
}

TEST_F(TeamSaison, ThePrizeFollowsThePlaceWithTheTextOfTheSeason) {
  Manager_Schwierigkeit_Setzen(2);
  // Level 100 (the top league): basis 100 x 15,000 + 1,500,000; the second of
  // two places earns half of 2,000,000.
  int32_t basis = 0;
  EXPECT_EQ(Saison_Tabelle_Platz(kVerein, &basis), 1000000 + 3000000);
  EXPECT_EQ(basis, 3000000);

  Saison_Preisgelder(kVerein, SAISON_NORMAL);
  EXPECT_NE(alles(kVerein).find("Ihr 2. Platz in der abgelaufenen Saison bringt Ihnen Preisgelder"), std::string::npos);
  EXPECT_FLOAT_EQ(preise(), 4000000.0f);

  // Promoted: half the basis on top.
  Saison_Preisgelder(kVerein, SAISON_AUFSTEIGER);
  EXPECT_NE(alles(kVerein).find("Zusätzlich wird Ihr Aufstieg mit 1.500.000"_w), std::string::npos);
  // The earlier 4,000,000 is still in the sum. The second call pays the same prize again plus half
  // the basis of 3,000,000, which makes 9,500,000 in all.
  EXPECT_FLOAT_EQ(preise(), 4000000.0f + 4000000.0f + 1500000.0f);

  // The champion of the top league.
  Wettbewerb_Record(0)->Liste_C[0] = kVerein;
  Wettbewerb_Record(0)->Liste_C[1] = kGegner;
  Saison_Preisgelder(kVerein, SAISON_NORMAL);
  // First place earns the whole 2,000,000 instead of half; with the basis of 3,000,000 that gives
  // the 5,000,000 in the text.
  EXPECT_NE(alles(kVerein).find("honoriert Ihre Meisterschaft mit 5.000.000"), std::string::npos);
}

TEST_F(TeamSaison, ThePrizeBasisIsDefinedForEveryDifficulty) {
  // The part of the basis that depends on the difficulty, for levels 0 to 4; the fixed 1,500,000
  // is added in the check below.
  const int32_t basis[5] = {3000000, 2300000, 1500000, 500000, 500000};
  for (int stufe = 0; stufe < 5; ++stufe) {
    Manager_Schwierigkeit_Setzen(stufe);
    int32_t b = 0;
    const int32_t preis = Saison_Tabelle_Platz(kVerein, &b);
    EXPECT_EQ(b, 1500000 + basis[stufe]) << stufe;
    // From level 3 on only a quarter of the basis is paid.
    EXPECT_EQ(preis, 1000000 + (stufe >= 3 ? b / 4 : b)) << stufe;
  }
}

TEST_F(TeamSaison, SeasonValuesOfOneClubLeaveTheOthersAlone) {
  // This points at the club's own premiums, so reading through it after the call shows what the
  // season start left there.
  auto* praemien = static_cast<uint8_t*>(Team_Zeiger(TEAM_PRAEMIEN, kVerein, nullptr, WERT_LESEN));
  Le32_Schreiben(praemien, 5000);
  Team_Wert(TEAM_JUGEND_BETRAG, kVerein, 20000, WERT_SCHREIBEN);
  // 7 is not the league the opponent plays in, so it shows whether a call touched him: it must
  // survive the call for one club and give way to 10 in the call for all.
  Team_Wert(TEAM_LIGA_NR, kGegner, 7, WERT_SCHREIBEN);
  Team_Saisonstart_Werte(kVerein, -1);
  EXPECT_EQ(Team_Wert(TEAM_LIGA_NR, kVerein, 0, WERT_LESEN), kLiga);
  EXPECT_EQ(Team_Wert(TEAM_LIGA_NR_SAISONSTART, kVerein, 0, WERT_LESEN), kLiga);
  EXPECT_EQ(Le32_Lesen(praemien), 0u);
  EXPECT_EQ(Team_Wert(TEAM_JUGEND_BETRAG, kVerein, 0, WERT_LESEN), 0);
  EXPECT_EQ(Team_Wert(TEAM_LIGA_NR, kGegner, 0, WERT_LESEN), 7);
  // For every club at once each takes its own base league.
  Team_Saisonstart_Werte(-1, -1);
  EXPECT_EQ(Team_Wert(TEAM_LIGA_NR, kGegner, 0, WERT_LESEN), kLiga);
}

TEST_F(TeamSaison, APremiumIsPaidToEveryPlayer) {
  auto* praemien = static_cast<uint8_t*>(Team_Zeiger(TEAM_PRAEMIEN, kVerein, nullptr, WERT_LESEN));
  // The premiums lie one after another as 4-byte little-endian numbers, so the premium's number
  // times 4 is its offset.
  Le32_Schreiben(praemien + 4 * PRAEMIE_NICHTABSTIEG, 1500);
  Team_Schuette_Praemie_Aus(kVerein, PRAEMIE_NICHTABSTIEG);
  // Two players joined in SetUp, so the promise of 1,500 costs the club 3,000.
  EXPECT_FLOAT_EQ(Bank_Kategorie_Summe(kVerein, -1, BUCHUNG_SPIELERPRAEMIEN), 2 * 1500.0f);
  Team_Schuette_Praemie_Aus(kVerein, PRAEMIE_MEISTERSCHAFT);  // nothing promised
  EXPECT_FLOAT_EQ(Bank_Kategorie_Summe(kVerein, -1, BUCHUNG_SPIELERPRAEMIEN), 2 * 1500.0f);
  // 8 is not a valid premium number, and the call must report that in the log.
  Team_Schuette_Praemie_Aus(kVerein, 8);
  EXPECT_TRUE(geloggt("Team_Schuette_Praemie_Aus: praemie_nr falsch!"));
}

TEST_F(TeamSaison, ContractsAtSetUpFollowTheKindOfClub) {
  Manager_Schwierigkeit_Setzen(1);
  ASSERT_TRUE(kommt(3, kGegner));
  ASSERT_TRUE(kommt(4, kMarkt));
  ASSERT_TRUE(kommt(5, kJugend));
  // No club is passed, so one call covers all four kinds; the players must have joined before it.
  Team_Computer_Spieler_Variieren();
  const struct {
    int team, spnr, min, max;
    bool gehalt;
  } faelle[] = {
      {kVerein, 1, 12, 22, true}, {kGegner, 3, 10, 48, true}, {kMarkt, 4, 12, 12, false}, {kJugend, 5, 12, 12, false}};
  // Lengths may vary within a range for the two clubs, but equal bounds pin the market and the
  // youth to exactly 12 months. The last column says whether a salary above 0 is expected, so a
  // false row fails if one is paid.
  for (const auto& f : faelle) {
    const int32_t monate = Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, f.team, f.spnr, 0, WERT_LESEN);
    EXPECT_GE(monate, f.min) << f.team;
    EXPECT_LE(monate, f.max) << f.team;
    EXPECT_EQ(Teamspieler_Wert(TEAMSP_GEHALT, f.team, f.spnr, 0, WERT_LESEN) > 0, f.gehalt) << f.team;
  }
}

}  // namespace
