#include "squad/assi_suche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "records/bank.h"
#include "records/manager.h"
#include "records/team_staerke.h"
#include "kleine_liga.h"
#include "squad/team_mittel.h"
#include "squad/assis.h"

namespace {

class AssiSuche : public liga::KleineLiga {
 protected:
  static constexpr int kVerein = 0;

  void SetUp() override {
    KleineLiga::SetUp();
    // The poorest club: it keeps 17 players and aims at 20.
    Team_Wert(TEAM_FINANZKRAFT, kVerein, 0, WERT_SCHREIBEN);
  }
  static Team_Suchprofile& profile(int team) {
    return *static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, team, nullptr, WERT_LESEN));
  }
  static std::vector<int> neue_profile(int team) {
    std::vector<int> neu;
    for (int i = 0; i < SUCHPROFILE; ++i)
      if (profile(team).prioritaet[i] != 0xFFFF && profile(team).prioritaet[i] != 0) neu.push_back(i);
    return neu;
  }
  static std::vector<uint8_t> bytes(int team) {
    const auto* p = reinterpret_cast<const uint8_t*>(&profile(team));
    return std::vector<uint8_t>(p, p + sizeof(Team_Suchprofile));
  }
  static void analysieren(int team) {
    Team_Wert(TEAM_FLAGS, team, ASSI_ANFRAGE_GROBFELD, WERT_BITS_SETZEN);
    Assi_Mannschaftsaufstellung(team, -1, ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_GROBFELD, 0, 50, -1, 0);
  }
  // A field squad of `n` players spread over the pitch, all in one region per line.
  void feld(int team, int abwehr, int mittelfeld, int angriff) {
    for (int i = 0; i < abwehr; ++i) spieler(team, 4, 2 + 3 * i % 15);
    for (int i = 0; i < mittelfeld; ++i) spieler(team, 13, 2 + 3 * i % 15);
    for (int i = 0; i < angriff; ++i) spieler(team, 22, 2 + 3 * i % 15);
  }
};

TEST_F(AssiSuche, TheSquadLimitsFollowTheFinancialStrength) {
  Team_Wert(TEAM_FINANZKRAFT, kVerein, 50, WERT_SCHREIBEN);
  EXPECT_EQ(Assi_Kader_Minimum(kVerein), 19);
  EXPECT_EQ(Assi_Wert_Skalieren(kVerein), 22);

  // A manager's club is as strong as its balance over a year's worth of its
  // league's divisor (250,000 for a club in no league).
  constexpr int kManager = 1;
  Manager_Neuer_Mitspieler(kManager, "Trainer");
  Bank_Listen_Anlegen();
  struct Fall {
    int32_t stand;
    int finanzkraft;
  };
  for (const Fall f : {Fall{1000000, 48}, Fall{10000000, 99}, Fall{-300000, 0}, Fall{20000, 0}}) {
    ASSERT_TRUE(Bank_Konto_Anlegen(kManager, f.stand, 0));
    EXPECT_EQ(Team_Finanzkraft(kManager), f.finanzkraft) << f.stand;
    EXPECT_EQ(Assi_Wert_Skalieren(kManager), f.finanzkraft / 17 + 20) << f.stand;
  }
  Bank_Listen_Befreien();
}

TEST_F(AssiSuche, AClubWithOneGoalkeeperLooksForAnotherFirst) {
  torwart(kVerein);
  feld(kVerein, 4, 5, 3);
  analysieren(kVerein);
  const Team_Suchprofile& p = profile(kVerein);
  // Profile 0 is the club's standing search; the first free one is 1.
  EXPECT_EQ(p.prioritaet[0], 0);
  EXPECT_EQ(p.torwart[1], 1);
  EXPECT_EQ(p.aktiv[1], 1);
  EXPECT_GE(p.prioritaet[1], 140);
  EXPECT_LT(p.prioritaet[1], 0xFFFF);
  EXPECT_EQ(p.alter_min[1], 16);
  EXPECT_EQ(p.alter_max[1], 35);
  EXPECT_GE(p.staerke_max[1] - p.staerke_min[1], 80);
}

// Four older wishes that the market does not fit must not keep a club with one
// keeper from looking for another: the least important wish that waits for
// no player made for it gives way.
TEST_F(AssiSuche, AClubWithOneGoalkeeperMakesRoomForTheKeeperWish) {
  torwart(kVerein);
  feld(kVerein, 4, 5, 3);
  Team_Suchprofile& p = profile(kVerein);
  const uint16_t wichtig[SUCHPROFILE] = {90, 20, 10, 60};
  for (int i = 0; i < SUCHPROFILE; ++i) {
    p.aktiv[i] = 1;
    p.torwart[i] = 0;
    p.prioritaet[i] = wichtig[i];
    p.spieler[i] = 0xFFFF;
  }
  p.spieler[2] = 7;  // the least important wish waits for a player made for it
  analysieren(kVerein);
  EXPECT_EQ(p.torwart[1], 1);
  EXPECT_EQ(p.aktiv[1], 1);
  EXPECT_GE(p.prioritaet[1], 140);
  for (int i : {0, 2, 3}) {
    EXPECT_EQ(p.torwart[i], 0) << i;
    EXPECT_EQ(p.prioritaet[i], wichtig[i]) << i;
  }
  // With two keepers and the squad at its minimum nothing gives way.
  torwart(kVerein);
  feld(kVerein, 1, 1, 1);
  ASSERT_EQ(Assi_Kader_Minimum(kVerein), 17);
  p.torwart[1] = 0;
  p.prioritaet[1] = 20;
  analysieren(kVerein);
  for (int i = 0; i < SUCHPROFILE; ++i) EXPECT_EQ(p.prioritaet[i], i == 1 ? 20 : wichtig[i]) << i;
}

// Four older wishes that the market does not fit must not keep a club with
// fewer players than its squad minimum from looking for more: the least
// important wish that waits for no player made for it gives way to a search
// of the squad's need. A search made for a need stays, and so does every
// wish of a club at its minimum.
TEST_F(AssiSuche, AClubBelowItsSquadMinimumMakesRoomForItsNeed) {
  struct Fall {
    const char* name;
    int abwehr, mittelfeld, angriff;
    uint16_t wichtig[SUCHPROFILE];
    int weicht;  // the profile that gives way, -1 none
  } const faelle[] = {
      {"14 players, four wishes", 5, 4, 3, {90, 20, 10, 60}, 1},
      {"14 players, one search for a need among the wishes", 5, 4, 3, {90, 130, 10, 60}, 3},
      {"14 players, four searches for needs", 5, 4, 3, {150, 130, 120, 110}, -1},
      {"17 players, the minimum", 6, 6, 3, {90, 20, 10, 60}, -1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    KleineLiga::TearDown();
    SetUp();
    torwart(kVerein);
    torwart(kVerein);
    feld(kVerein, f.abwehr, f.mittelfeld, f.angriff);
    ASSERT_EQ(Assi_Kader_Minimum(kVerein), 17);
    Team_Suchprofile& p = profile(kVerein);
    for (int i = 0; i < SUCHPROFILE; ++i) {
      p.aktiv[i] = 1;
      p.torwart[i] = 0;
      p.prioritaet[i] = f.wichtig[i];
      p.spieler[i] = 0xFFFF;
    }
    p.spieler[2] = 7;  // the least important one waits for a player made for it
    analysieren(kVerein);
    for (int i = 0; i < SUCHPROFILE; ++i) {
      if (i != f.weicht) {
        EXPECT_EQ(p.prioritaet[i], f.wichtig[i]) << i;
        continue;
      }
      // Three players short: (17 - 14) x 10 + 100 and more.
      EXPECT_GE(p.prioritaet[i], 130) << i;
      EXPECT_LT(p.prioritaet[i], 0xFFFF) << i;
      EXPECT_EQ(p.aktiv[i], 1) << i;
      EXPECT_EQ(p.spieler[i], 0xFFFF) << i;
    }
  }
}

// A club in debt aims at 20 players; with 21 and one keeper it once never
// looked for another and played a season with one. The keeper comes first,
// and only he: no field player is wished for beyond the maximum.
TEST_F(AssiSuche, AClubAtItsSquadMaximumWithOneGoalkeeperStillLooksForAnother) {
  torwart(kVerein);
  feld(kVerein, 7, 8, 5);
  ASSERT_EQ(Assi_Wert_Skalieren(kVerein), 20);
  analysieren(kVerein);
  const std::vector<int> neu = neue_profile(kVerein);
  ASSERT_EQ(neu.size(), 1u);
  EXPECT_EQ(profile(kVerein).torwart[neu[0]], 1);
  EXPECT_EQ(profile(kVerein).aktiv[neu[0]], 1);
}

TEST_F(AssiSuche, AClubAtItsSquadMaximumOrWithoutATransferAssistantKeepsItsProfiles) {
  torwart(kVerein);
  torwart(kVerein);
  feld(kVerein, 6, 7, 5);
  ASSERT_EQ(Assi_Wert_Skalieren(kVerein), 20);
  const std::vector<uint8_t> vorher = bytes(kVerein);
  analysieren(kVerein);
  EXPECT_EQ(bytes(kVerein), vorher);

  // A manager's club whose assistant does only the line-up.
  constexpr int kManager = 1;
  Manager_Neuer_Mitspieler(kManager, "Trainer");
  const Assis_Stab s = Assis_Assistenten(kManager);
  Assis_Stab_Setzen(s, 0, true, 12, 0);
  Assis_Stab_Haken_Setzen(s, 0, ASSI_AUFSTELLUNG, true);
  torwart(kManager);
  feld(kManager, 2, 2, 2);
  profile(kManager).aktiv[3] = 1;
  const std::vector<uint8_t> manager_vorher = bytes(kManager);
  analysieren(kManager);
  EXPECT_EQ(bytes(kManager), manager_vorher);
}

TEST_F(AssiSuche, AShortLineIsFilledOnceAndThenCountsAsFull) {
  // Every coarse cell holds a player but two in the attack's third, and the
  // attack is one player short: the profile for it fills the line, and
  // nowhere else are enough empty cells for a further search.
  uint16_t grob[ASSI_GROBFELD_WERTE];
  std::fill(grob, grob + ASSI_GROBFELD_TORWARTE, uint16_t{500});
  grob[0 * ASSI_GROBFELD_SPALTEN + 8] = 0;
  grob[1 * ASSI_GROBFELD_SPALTEN + 8] = 0;
  grob[ASSI_GROBFELD_TORWARTE] = 1200;
  grob[ASSI_GROBFELD_MITTEL] = 500;
  Assi_Kader_Zahlen zahlen{};
  zahlen.spieler = 13;
  zahlen.torwarte = 2;
  const int je_art[4] = {2, 4, 5, 2};
  std::copy(je_art, je_art + 4, zahlen.je_art);
  Assi_Suche_Analysiere_Grobes_Spielfeld(kVerein, grob, zahlen);

  const std::vector<int> neu = neue_profile(kVerein);
  ASSERT_EQ(neu.size(), 1u);
  const Team_Suchprofile& p = profile(kVerein);
  const int i = neu[0];
  EXPECT_EQ(p.torwart[i], 0);
  // Coarse column 8 is fine rows 24..26; coarse rows 0 and 1 are columns 0..3 and 4..6.
  EXPECT_EQ(p.zone_von[i] / 17, 24);
  EXPECT_EQ(p.zone_bis[i] / 17, 26);
  EXPECT_TRUE(p.zone_von[i] % 17 == 0 || p.zone_von[i] % 17 == 4);
  // Short of the squad minimum by 4 and of the line by 1.
  EXPECT_GE(p.prioritaet[i], 150);
  EXPECT_LE(p.prioritaet[i], 170);
}

// Keepers whose mean is below 70 % of the squad's cells are looked to while
// the line has room for one more (three at most); a club below its squad
// minimum, which lets nobody go, otherwise signed keeper after keeper. Its
// attack one short, it looks for a field player either way.
TEST_F(AssiSuche, AClubLooksForAStrongerKeeperOnlyWhileItsLineHasRoom) {
  struct Fall {
    int torwarte;
    int torwart_profile;
  } const faelle[] = {{2, 1}, {3, 0}, {4, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.torwarte);
    KleineLiga::TearDown();
    SetUp();
    uint16_t grob[ASSI_GROBFELD_WERTE];
    std::fill(grob, grob + ASSI_GROBFELD_TORWARTE, uint16_t{500});
    grob[0 * ASSI_GROBFELD_SPALTEN + 8] = 0;
    grob[ASSI_GROBFELD_TORWARTE] = static_cast<uint16_t>(200 * f.torwarte);  // a mean of 200
    grob[ASSI_GROBFELD_MITTEL] = 500;
    Assi_Kader_Zahlen zahlen{};
    zahlen.spieler = 11 + f.torwarte;
    zahlen.torwarte = f.torwarte;
    const int je_art[4] = {f.torwarte, 4, 5, 2};
    std::copy(je_art, je_art + 4, zahlen.je_art);
    ASSERT_LT(zahlen.spieler, Assi_Kader_Minimum(kVerein));
    Assi_Suche_Analysiere_Grobes_Spielfeld(kVerein, grob, zahlen);
    const Team_Suchprofile& p = profile(kVerein);
    int torwart = 0, feldspieler = 0;
    for (const int i : neue_profile(kVerein)) (p.torwart[i] ? torwart : feldspieler) += 1;
    EXPECT_EQ(torwart, f.torwart_profile);
    EXPECT_GE(feldspieler, 1);
  }
}

TEST_F(AssiSuche, AProfileDescribesItsRegionAndAStrengthRangeForTheClub) {
  spieler(kVerein, 13, 8, 600);
  struct Fall {
    int zelle;  // coarse row x 9 + coarse column, -1 goalkeeper (his place: the goal, 459)
    int zeile_von, zeile_bis, spalte_von, spalte_bis;
  };
  for (const Fall f : {Fall{0, 0, 2, 0, 3}, Fall{2 * 9 + 4, 12, 14, 7, 9}, Fall{4 * 9 + 8, 24, 26, 13, 16},
                       Fall{3 * 9 + 1, 3, 5, 10, 12}, Fall{-1, 27, 27, 0, 0}}) {
    SCOPED_TRACE(f.zelle);
    Team_Suchprofile& p = profile(kVerein);
    std::memset(p.rest, 0xAA, sizeof p.rest);
    p.spieler[2] = 7;
    p.zone_von[2] = p.zone_bis[2] = 0;
    Assi_Suchprofil_Setzen(kVerein, 2, 321, f.zelle);
    EXPECT_EQ(p.prioritaet[2], 321);
    EXPECT_EQ(p.aktiv[2], 1);
    EXPECT_EQ(p.spieler[2], 0xFFFF);
    EXPECT_EQ(p.torwart[2], f.zelle < 0 ? 1 : 0);
    for (int b = 0; b < SUCHPROFIL_ZUSTAND; ++b) ASSERT_EQ(p.rest[2 * SUCHPROFIL_ZUSTAND + b], 0);
    EXPECT_EQ(p.rest[3 * SUCHPROFIL_ZUSTAND], 0xAA);
    EXPECT_GE(p.staerke_min[2], 1);
    EXPECT_LE(p.staerke_max[2], 999);
    EXPECT_GE(p.staerke_max[2] - p.staerke_min[2], 80);
    EXPECT_EQ(p.zone_von[2], f.zeile_von * 17 + f.spalte_von);
    EXPECT_EQ(p.zone_bis[2], f.zeile_bis * 17 + f.spalte_bis);
  }
}

// The poorest club looks far below its own strength for a player, whether a
// manager or the computer runs it: with no financial strength its range runs
// from its band's floor plus three tenths of the way up to its strength, and
// from 80 to 100 below that. Now and then a profile aims at a strength drawn
// off the club's (a few in a hundred).
TEST_F(AssiSuche, APoorClubLooksFarBelowItsStrengthWithOrWithoutAManager) {
  Manager_Schwierigkeit_Setzen(0);
  for (const bool manager : {false, true}) {
    SCOPED_TRACE(manager);
    const int team = manager ? 1 : kVerein;
    Team_Wert(TEAM_FINANZKRAFT, team, 0, WERT_SCHREIBEN);
    if (manager) {
      Manager_Neuer_Mitspieler(team, "Trainer");
      Assistenten_Managerpersonal_Vorbelegen(team);
      ASSERT_EQ(Team_Finanzkraft(team), 0);
    }
    for (int i = 0; i < 16; ++i) spieler(team, 4 + i, 2 + i % 13, 900);
    int32_t staerke[TEAM_STAERKE_FELDER];
    Team_Staerke(team, TEAM_STAERKE_ALLES, 0, staerke);
    int32_t lo = 0, hi = 0;
    Team_Staerke_Grenzen(team, &lo, &hi);
    const int32_t s = std::clamp(staerke[TEAM_STAERKE_SCHNITT], lo, hi);
    const int32_t oben = lo + 3 * (s - lo) / 10;
    ASSERT_LT(oben - 80, s - 200);
    int32_t tiefste = 999, daneben = 0;
    for (int i = 0; i < 40; ++i) {
      Assi_Suchprofil_Setzen(team, 2, 200, 2 * 9 + 4);
      const int32_t min = profile(team).staerke_min[2], max = profile(team).staerke_max[2];
      tiefste = std::min(tiefste, min);
      EXPECT_GE(max - min, 80);
      if (max == oben)
        EXPECT_TRUE(min >= oben - 100 && min <= oben - 80) << min;
      else
        ++daneben;
    }
    EXPECT_LE(daneben, 3);
    EXPECT_LT(tiefste, s - 200);
  }
}

TEST_F(AssiSuche, TheClubsMeansDecideWhichGoalkeeperGoes) {
  // Strength 800 aged 30, 800 aged 20, 500 aged 25; the strongest of all is injured.
  const int alt = torwart(kVerein, 800), jung = torwart(kVerein, 800), mittel = torwart(kVerein, 500);
  const int verletzt = torwart(kVerein, 990);
  Spieler_Wert(SP_ALTER, alt, 30, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, jung, 20, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, mittel, 25, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, verletzt, 30, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, verletzt, TEAMSP_FLAG_VERLETZT, WERT_BITS_SETZEN);
  // Field players too old to be sold, whose age can make the squad old.
  const int veteran = spieler(kVerein, 13, 8);
  const uint8_t keine[ASSI_GROBFELD_TORWARTE] = {};
  struct Fall {
    int finanzkraft, veteranen_alter, erwartet;
  };
  for (const Fall f : {Fall{10, 36, alt}, Fall{90, 36, mittel}, Fall{50, 45, alt}}) {
    SCOPED_TRACE(testing::Message() << f.finanzkraft << "/" << f.veteranen_alter);
    Team_Wert(TEAM_FINANZKRAFT, kVerein, f.finanzkraft, WERT_SCHREIBEN);
    Spieler_Wert(SP_ALTER, veteran, f.veteranen_alter, WERT_SCHREIBEN);
    for (int s : mit_flag(kVerein, TEAMSP_FLAG_ZUM_VERKAUF))
      Teamspieler_Wert(TEAMSP_FLAGS, kVerein, s, static_cast<int32_t>(TEAMSP_FLAG_ZUM_VERKAUF), WERT_BITS_LOESCHEN);
    EXPECT_TRUE(Assi_Spieler_Abgeben(kVerein, true, -1, -1, keine));
    EXPECT_EQ(mit_flag(kVerein, TEAMSP_FLAG_ZUM_VERKAUF), std::vector<int>{f.erwartet});
  }
}

TEST_F(AssiSuche, AFieldPlayerGoesFromTheStrongRegionUnlessTheSquadIsOld) {
  Team_Wert(TEAM_FINANZKRAFT, kVerein, 10, WERT_SCHREIBEN);
  // The window of coarse columns 0..2 and rows 0..2 covers fine rows 0..8, columns 0..9.
  const int drinnen = spieler(kVerein, 4, 5, 500);
  const int draussen = spieler(kVerein, 4, 12, 900);
  const int alter_mann = spieler(kVerein, 13, 8);
  for (int s : {drinnen, draussen}) Spieler_Wert(SP_ALTER, s, 30, WERT_SCHREIBEN);
  const uint8_t keine[ASSI_GROBFELD_TORWARTE] = {};
  for (const bool alt : {false, true}) {
    SCOPED_TRACE(alt);
    Spieler_Wert(SP_ALTER, alter_mann, alt ? 45 : 20, WERT_SCHREIBEN);
    for (int s : {drinnen, draussen})
      Teamspieler_Wert(TEAMSP_FLAGS, kVerein, s, static_cast<int32_t>(TEAMSP_FLAG_ZUM_VERKAUF), WERT_BITS_LOESCHEN);
    EXPECT_TRUE(Assi_Spieler_Abgeben(kVerein, false, 0, 0, keine));
    EXPECT_EQ(mit_flag(kVerein, TEAMSP_FLAG_ZUM_VERKAUF), std::vector<int>{alt ? draussen : drinnen});
  }
}

TEST_F(AssiSuche, ASquadWithTooManyGoalkeepersOffersOne) {
  Team_Wert(TEAM_FINANZKRAFT, kVerein, 10, WERT_SCHREIBEN);
  for (int i = 0; i < 4; ++i) torwart(kVerein, 400 + 100 * i);
  feld(kVerein, 6, 6, 4);
  analysieren(kVerein);
  const std::vector<int> angeboten = mit_flag(kVerein, TEAMSP_FLAG_ZUM_VERKAUF);
  ASSERT_EQ(angeboten.size(), 1u);
  EXPECT_EQ(Spieler_Wert(SP_LIEBLINGSPOS, angeboten[0], 0, WERT_LESEN), SP_POSITION_TORWART);
}

}  // namespace
