// The team routines of the day step: league tables, injuries with their
// insurance, morale, the weekly bookings, the assistants' turns, tactic
// familiarity and the staff's contracts.
#include "model/team_routinen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "records/bank.h"
#include "host/cp1252.h"
#include "model/spieler_verletzung.h"
#include "records/team_staerke.h"
#include "model/teamspieler_jugend.h"
#include "spieler_welt.h"
#include "squad/assi_aufstellung.h"
#include "squad/assis.h"
#include "squad/kleine_liga.h"

namespace {

using welt::kGegner;
using welt::kJugend;
using welt::kTorwart;
using welt::kVerein;

class TeamRoutinen : public welt::SpielerWelt {
 protected:
  void SetUp() override {
    SpielerWelt::SetUp();
    Bank_Listen_Anlegen();
    ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
    for (int spnr : {1, 2}) ASSERT_TRUE(kommt(spnr, kVerein));
    ASSERT_TRUE(kommt(3, kGegner));
    host::log_clear_captured();
  }
  void TearDown() override {
    Bank_Listen_Befreien();
    SpielerWelt::TearDown();
  }
  static void heute(int32_t tag) {
    Kalender_Datum d;
    d.Tagnummer = tag;
    Kalender_Init(&d);
  }
  static bool gemeldet(int team, const std::string& teil) {
    for (const std::string& t : nachrichten(team))
      if (t.find(teil) != std::string::npos) return true;
    return false;
  }
  static int32_t ts(int code, int spnr) { return Teamspieler_Wert(code, kVerein, spnr, 0, WERT_LESEN); }
};

TEST(TeamVerletzungsrisiko, RobustFreshAndYoungPlayersAreSafest) {
  struct Fall {
    int32_t robustheit, spiel, training, alter, risiko;
  };
  const Fall faelle[] = {
      {99, 0, 0, 20, (40 * 99 + 45 * 100 + 15 * 40) / 100},
      {0, 99, 99, 40, (45 * 1 + 15 * 1) / 100},  // age counts up to 33
      {50, 50, 50, 25, (40 * 50 + 45 * 50 + 15 * 25) / 100},
      {50, 80, 30, 25, (40 * 50 + 45 * 40 + 15 * 25) / 100},  // match exhaustion weighs 3:2
  };
  Spieler_Daten* s = Spieler_Array_Anfordern(1);
  Spieler_Array_Setzen(s, 1);
  for (const Fall& f : faelle) {
    Spieler_Wert(SP_ROBUSTHEIT, 0, f.robustheit, WERT_SCHREIBEN);
    Spieler_Wert(SP_SPIELERSCHOEPFUNG, 0, f.spiel, WERT_SCHREIBEN);
    Spieler_Wert(SP_ERSCHOEPFUNG, 0, f.training, WERT_SCHREIBEN);
    Spieler_Wert(SP_ALTER, 0, f.alter, WERT_SCHREIBEN);
    EXPECT_EQ(Team_Verletzungsrisiko(0), f.risiko) << f.robustheit << " " << f.spiel << " " << f.alter;
  }
  Spieler_Freigeben();
}

TEST_F(TeamRoutinen, TheLeagueTableAveragesItsClubs) {
  Team_Jeden_Tag();
  const Team_Liga_Tabellen* l = Team_Ligen();
  EXPECT_EQ(l->teams[0], 2);
  // Every player's attributes are 500 and his form 0, which takes a fifth off.
  EXPECT_EQ(l->staerke[0][TEAM_STAERKE_SCHNITT], 400);
  EXPECT_EQ(l->staerke[0][TEAM_LIGA_BALANCE], 500);
  EXPECT_EQ(l->teams[1], 0);
}

// Each day a league club begins with no goalkeeper at all is counted for it;
// a hurt goalkeeper is one.
TEST_F(TeamRoutinen, EachDayAClubBeginsWithoutAnyGoalkeeperIsCounted) {
  const Team_Zaehler vorher = Team_Zaehler_Lesen();
  const auto tage = [&](int team) {
    const auto zahl = [team](const Team_Zaehler& z) {
      const auto it = z.tage_ohne_torwart.find(team);
      return it == z.tage_ohne_torwart.end() ? 0 : it->second;
    };
    return zahl(Team_Zaehler_Lesen()) - zahl(vorher);
  };
  Team_Jeden_Tag();
  EXPECT_EQ(tage(kVerein), 1);
  EXPECT_EQ(tage(kGegner), 1);
  ASSERT_TRUE(kommt(kTorwart, kVerein));
  Spieler_Verletzen(kVerein, kTorwart, true);
  Spieler_Wert(SP_VERLETZUNG_TAGE, kTorwart, 5, WERT_SCHREIBEN);
  Team_Jeden_Tag();
  EXPECT_EQ(tage(kVerein), 1);
  EXPECT_EQ(tage(kGegner), 2);
}

// Each day's rest sheds a tenth of a player's match exhaustion above 30, at
// least a point, down to none at all: from 99 (spent) he is below 50 after
// two weeks and fresh after nine. A fresh player stays fresh.
TEST_F(TeamRoutinen, EachDayOfRestShedsSomeMatchExhaustion) {
  const auto erschoepfung = [](int spnr) { return Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_LESEN); };
  Spieler_Wert(SP_SPIELERSCHOEPFUNG, 1, 99, WERT_SCHREIBEN);
  Spieler_Wert(SP_SPIELERSCHOEPFUNG, 2, 0, WERT_SCHREIBEN);
  for (int tag = 1; tag <= 63; ++tag) {
    const int32_t vorher = erschoepfung(1);
    Team_Jeden_Tag();
    ASSERT_EQ(erschoepfung(1), vorher - std::min(std::max((vorher - 30) / 10, 1), vorher)) << "day " << tag;
    if (tag == 14) EXPECT_EQ(erschoepfung(1), 49);
    ASSERT_EQ(erschoepfung(2), 0) << "day " << tag;
  }
  EXPECT_EQ(erschoepfung(1), 0);
}

TEST_F(TeamRoutinen, AnInsuredInjuryIsPaidDailyAndSummedUpWhenItIsOver) {
  Spieler_Verletzen(kVerein, 1, true);
  Spieler_Wert(SP_VERLETZUNG_TAGE, 1, 3, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VERSICHERER, kVerein, 1, 1, WERT_SCHREIBEN);  // pays all of it, every day
  Teamspieler_Wert(TEAMSP_VERSICHERUNGSSUMME, kVerein, 1, 1000, WERT_SCHREIBEN);
  Spieler_Verletzen(kVerein, 2, true);
  Spieler_Wert(SP_VERLETZUNG_TAGE, 2, 1, WERT_SCHREIBEN);

  Team_Jeden_Tag();
  EXPECT_EQ(ts(TEAMSP_VERSICHERUNG_TAGE, 1), 1);
  EXPECT_EQ(ts(TEAMSP_VERSICHERUNG_BEZAHLT, 1), 1000);
  EXPECT_TRUE(gemeldet(kVerein, "Spieler Spieler2 hat seine Verletzung ("));
  EXPECT_FALSE(ts(TEAMSP_FLAGS, 2) & TEAMSP_FLAG_VERLETZT);
  Team_Jeden_Tag();
  Team_Jeden_Tag();
  EXPECT_EQ(Spieler_Wert(SP_VERLETZUNG_TAGE, 1, 0, WERT_LESEN), 0);
  EXPECT_TRUE(gemeldet(kVerein,
                       "Spieler Spieler1 hat seine 3 Tage dauernde Verletzung auskuriert. Die Versicherung "
                       "Bieder, Mann & Partner zahlte ca. 3.000"));
  EXPECT_TRUE(gemeldet(kVerein, "das sind 100 Prozent der Vertragssumme."));
  EXPECT_FLOAT_EQ(Bank_Kategorie_Summe(kVerein, -1, BUCHUNG_VERSICHERUNGSZAHLUNG | BUCHUNG_EINGANG), 3000.0f);
  EXPECT_EQ(ts(TEAMSP_VERSICHERUNG_TAGE, 1), 0);
  EXPECT_EQ(ts(TEAMSP_VERSICHERUNG_BEZAHLT, 1), 0);
  EXPECT_FALSE(ts(TEAMSP_FLAGS, 1) & TEAMSP_FLAG_VERLETZT);
}

TEST_F(TeamRoutinen, MoraleDriftsToTheMiddleAndNeverPastIt) {
  const struct { int32_t start, ende; } faelle[] = {{0, 46}, {45, 46}, {50, 50}, {55, 54}, {99, 54}};
  for (const auto& f : faelle) {
    Team_Wert(TEAM_MORAL, kGegner, f.start, WERT_SCHREIBEN);
    int32_t vorher = f.start;
    for (int tag = 0; tag < 200; ++tag) {
      Team_Jeden_Tag();
      const int32_t moral = Team_Wert(TEAM_MORAL, kGegner, 0, WERT_LESEN);
      if (f.start < 50) {
        ASSERT_GE(moral, vorher) << f.start;
        ASSERT_LE(moral, 46) << f.start;
      } else {
        ASSERT_LE(moral, vorher) << f.start;
        ASSERT_GE(moral, std::min(f.start, 54)) << f.start;
      }
      vorher = moral;
    }
    EXPECT_EQ(vorher, f.ende) << f.start;
  }
}

TEST_F(TeamRoutinen, EachWeekTheCostsAreBookedByCategory) {
  heute(7);
  // Salaries of 10,000 a year each (joined with 10 thousands); one player insured.
  Teamspieler_Wert(TEAMSP_VERSICHERER, kVerein, 1, 0, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VERSICHERUNG_PRAEMIE, kVerein, 1, 52000, WERT_SCHREIBEN);
  Assis_Stab_Setzen(Assis_Aerzte(kVerein), 0, true, 12, 0);
  Assis_Stab_Setzen(Assis_Assistenten(kVerein), 1, true, 12, 0);
  // One hired on the staff screen at the salary agreed there.
  Assis_Stab_Setzen(Assis_Assistenten(kVerein), 2, true, 12, 777);
  Assis_Scout_Setzen(kVerein, 2, true, 12, 0);
  Team_Wert(TEAM_JUGEND_BETRAG, kVerein, 104000, WERT_SCHREIBEN);
  // A youth player under pre-contract with the club.
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(20, kJugend, 1, 0, 0, 12, -1, false));
  Teamspieler_Erzeuge_Jugendspieler(kGegner, Teamspieler_Jugend_Array_Nr(20));
  Teamspieler_Jugendspieler_Vorvertrag(20, kVerein);
  const int32_t jugendgehalt = Teamspieler_Wert(TEAMSP_GEHALT, kJugend, 20, 0, WERT_LESEN);
  ASSERT_GT(jugendgehalt, 0);

  const struct {
    uint8_t kategorie;
    Betrag betrag;
  } faelle[] = {
      {BUCHUNG_SPIELERGEHAELTER, 2 * 10000.0f / 52},
      {BUCHUNG_VERSICHERUNGSPRAEMIEN, 1000.0f},
      // Staff the club was given earn their catalogue salary in full in a
      // top league; one hired earns what was agreed, as the staff screen shows.
      {BUCHUNG_ARZTGEHAELTER, Assis_Arzt_Profil(0)->gehalt * 1000.0f / 52},
      {BUCHUNG_ASSIGEHAELTER, (Assis_Assistent_Profil(1)->gehalt + 777) * 1000.0f / 52},
      {BUCHUNG_JUGENDARBEIT, Assis_Scout_Profil(2)->gehalt * 1000.0f / 52},
      {BUCHUNG_JUGENDARBEIT_2, static_cast<Betrag>(jugendgehalt / 52)},
      {BUCHUNG_JUGENDARBEIT_3, 2000.0f},
  };
  for (const auto& f : faelle)
    EXPECT_NEAR(Team_Wochenkosten_Berechnen(kVerein, f.kategorie), f.betrag, 0.5f) << int{f.kategorie};
  Team_Assistenten_Jede_Woche();
  const int32_t woche = 1;
  for (const auto& f : faelle)
    EXPECT_NEAR(Bank_Kategorie_Summe(kVerein, woche, f.kategorie), f.betrag, 0.5f) << int{f.kategorie};
  // What the club paid for the youth player is kept with him.
  EXPECT_NEAR(Teamspieler_Wert(TEAMSP_VERSICHERUNGSSUMME, kJugend, 20, 0, WERT_LESEN), jugendgehalt / 52, 250);
  // The players tire from a week's training.
  EXPECT_GE(Spieler_Wert(SP_ERSCHOEPFUNG, 1, 0, WERT_LESEN), 12);
}

TEST_F(TeamRoutinen, StaffContractsRunOutWithANoticeAMonthBefore) {
  Assis_Stab_Setzen(Assis_Aerzte(kVerein), 3, true, 2, 0);
  Assis_Stab_Setzen(Assis_Assistenten(kVerein), 4, true, 2, 0);
  Assis_Scout_Setzen(kVerein, 1, true, 1, 0);
  Team_Jeden_Monat();
  const std::string arzt = Assis_Arzt_Profil(3)->name;
  const std::string assi = Assis_Assistent_Profil(4)->name;
  const std::string scout = Assis_Scout_Profil(1)->name;
  EXPECT_TRUE(gemeldet(kVerein, "Der Vertrag mit Ihrem Arzt " + arzt + " wird in EINEM Monat auslaufen."));
  EXPECT_TRUE(gemeldet(kVerein, "Der Vertrag mit Ihrem Assistenten " + assi + " wird in EINEM Monat auslaufen."));
  EXPECT_TRUE(gemeldet(
      kVerein, veltra::utf8_to_cp1252("Der Vertrag mit Ihrem Jugendspäher ") + scout + " ist soeben ausgelaufen."));
  EXPECT_FALSE(Assis_Scout_Eingestellt(kVerein, 1));
  EXPECT_TRUE(Assis_Stab_Eingestellt(Assis_Aerzte(kVerein), 3));
  Team_Jeden_Monat();
  EXPECT_TRUE(gemeldet(kVerein, "Der Vertrag mit Ihrem Arzt " + arzt + " ist soeben ausgelaufen."));
  EXPECT_FALSE(Assis_Stab_Eingestellt(Assis_Aerzte(kVerein), 3));
  EXPECT_FALSE(Assis_Stab_Eingestellt(Assis_Assistenten(kVerein), 4));
}

TEST_F(TeamRoutinen, EveryWeekAManagersPlayersEnterTheirDevelopment) {
  Manager_Init_Zusatzspieler_Struktur(kVerein);
  Spieler_Wert(SP_KRAFT, 1, 640, WERT_SCHREIBEN);
  heute(6);
  Team_Jeden_Tag();
  const Manager_Zusatzspieler& platz = static_cast<Manager_Daten*>(
                                           Team_Zeiger(TEAM_MANAGER, kVerein, nullptr, WERT_LESEN))
                                           ->zusatz[Manager_Zusatzspieler_Array_Position(kVerein, 1)];
  EXPECT_EQ(platz.daten[102] | platz.daten[103] << 8, 0);  // not on a sixth day
  heute(7);
  Team_Jeden_Tag();
  EXPECT_EQ(platz.daten[102] | platz.daten[103] << 8, 640);  // the newest week of attribute 0
  EXPECT_EQ(platz.daten[104 + 102] | platz.daten[104 + 103] << 8, 500);
}

class TeamWoche : public liga::KleineLiga {
 protected:
  // The weekly block of week `w` of the game (day 7 is the first).
  static void woche(int w) {
    Kalender_Exit();
    Kalender_Datum tag;
    tag.Tagnummer = 7 * (w + 1);
    Kalender_Init(&tag);
    Team_Assistenten_Jede_Woche();
  }
  static constexpr int kAnfrage = ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_GROBFELD | ASSI_ANFRAGE_SPIELTAKTIK |
                                  ASSI_ANFRAGE_MIT_TAKTIK;
};

TEST_F(TeamWoche, ClubsTakeTurnsToRedoLineUpTransferSearchAndMatchTactics) {
  for (int w = 0; w < 10; ++w) {
    for (int team = 0; team < liga::kVereine; ++team) Team_Wert(TEAM_FLAGS, team, kAnfrage, WERT_BITS_LOESCHEN);
    woche(w);
    for (int team = 0; team < liga::kVereine; ++team)
      EXPECT_EQ(Team_Wert(TEAM_FLAGS, team, 0, WERT_LESEN) & kAnfrage, team == w % 8 ? kAnfrage : 0)
          << "week " << w << ", club " << team;
  }
  // The weekly plan of a club with players is its assistant's.
  for (int i = 0; i < 11; ++i) spieler(0, 4 + 2 * i, 8);
  auto* plan = static_cast<uint8_t*>(Team_Zeiger(TEAM_TRAINING, 0, nullptr, WERT_LESEN));
  std::memset(plan, 0, 14);
  woche(20);
  int einheiten = 0;
  for (int k = 0; k < 14; ++k) einheiten += plan[k];
  EXPECT_GT(einheiten, 0);
}

TEST_F(TeamWoche, ASquadGrowsUsedToTheTacticsItTrainsAndForgetsTheRest) {
  // The manager sets his basic tactics himself, so they stay as they are.
  constexpr int kManager = 3;
  Manager_Neuer_Mitspieler(kManager, "Trainer");
  const uint8_t basis[8] = {0, 1, 2, 0, 1, 2, 0, 1};
  std::memcpy(Team_Zeiger(TEAM_BASIS_TAKTIK, kManager, nullptr, WERT_LESEN), basis, sizeof basis);
  for (int w = 0; w < 60; ++w) woche(w);
  const auto* gewohnheit = static_cast<const uint8_t*>(
      Team_Zeiger(TEAM_TAKTIK_GEWOHNHEIT, kManager, nullptr, WERT_LESEN));
  for (int k = 0; k < 8; ++k) {
    for (int option = 0; option < 3; ++option) {
      const uint8_t wert = gewohnheit[3 * k + option];
      if (option == basis[k]) {
        EXPECT_GT(wert, 60) << k;
        EXPECT_LE(wert, 99) << k;
      } else {
        EXPECT_LT(wert, 33) << k << "/" << option;
        EXPECT_GE(wert, 5) << k << "/" << option;
      }
    }
  }
}

}  // namespace
