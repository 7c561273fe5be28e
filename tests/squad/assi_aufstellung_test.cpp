#include "squad/assi_aufstellung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "kleine_liga.h"
#include "records/haken.h"
#include "records/manager.h"
#include "model/team_aufstellung.h"
#include "squad/assis.h"
#include "squad/spieler_einsetzen_formation.h"

namespace {

using liga::KleineLiga;

constexpr uint32_t kElf = TEAMSP_FLAG_AUFGESTELLT;
constexpr uint32_t kBank = TEAMSP_FLAG_ERSATZBANK;

TEST(AssiEignung, FallsWithTheDistanceFromTheFavouriteCell) {
  int32_t attribute[SP_ATTRIBUT_BLOCK] = {};
  std::fill(attribute, attribute + SP_ANZAHL_HAUPTATTRIBUTE, 500);
  // Row 12 weighs the nine attributes 7900 in all: 500 x 7900 / 8000 = 493.75.
  struct Fall {
    int zeile, spalte;
    bool nur_torwart;
    int erwartet;
  };
  for (const Fall f : {
           Fall{12, 8, false, 493},                          // his favourite cell
           Fall{12, 9, false, 464},                          // one column across: 94 percent
           Fall{12, 16, false, 370},                         // eight columns across: 75 percent
           Fall{12, 0, false, 370}, Fall{8, 8, false, 372},  // four rows back into the defence: 82 x 92 percent
           Fall{12, 8, true, 493}, Fall{12, 9, true, 0},     // a keeper-only rating counts his own cell alone
       }) {
    SCOPED_TRACE(testing::Message() << f.zeile << "/" << f.spalte);
    EXPECT_EQ(Assi_Eignung(0, 12, 8, f.zeile, f.spalte, f.nur_torwart, attribute), f.erwartet);
  }
}

TEST(AssiGrobfeld, GathersThreeRowsAndThreeColumnsWithWiderTouchlineCells) {
  struct Fall {
    int zeile, spalte, grob_spalte, grob_zeile;
  };
  for (const Fall f : {Fall{0, 0, 0, 0}, Fall{2, 3, 0, 0}, Fall{3, 4, 1, 1}, Fall{13, 8, 4, 2}, Fall{26, 15, 8, 4},
                       Fall{26, 16, 8, 4}}) {
    int gs = -1, gz = -1;
    Assi_Grobfeld_Zelle(f.zeile, f.spalte, &gs, &gz);
    EXPECT_EQ(gs, f.grob_spalte) << f.zeile << "/" << f.spalte;
    EXPECT_EQ(gz, f.grob_zeile) << f.zeile << "/" << f.spalte;
  }
}

class AssiAufstellung : public KleineLiga {
 protected:
  struct Stand {
    int32_t flags, position, anweisung, zone[4], deckt;
    bool operator==(const Stand&) const = default;
  };
  std::vector<Stand> stand(int team) {
    std::vector<Stand> s;
    int32_t alle[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0);
    for (int i = 0; i < n; ++i) {
      Stand x{flags(team, alle[i]),
              tsp(TEAMSP_POSITION, team, alle[i]),
              tsp(TEAMSP_ANWEISUNGEN, team, alle[i]),
              {},
              tsp(TEAMSP_WERT_316, team, alle[i])};
      for (int z = 0; z < 4; ++z) x.zone[z] = tsp(TEAMSP_ZONE_1 + z, team, alle[i]);
      s.push_back(x);
    }
    return s;
  }
  static void aufstellen(int team, int gegner = -1, int flags = ASSI_ANFRAGE_AUFSTELLUNG) {
    Assi_Mannschaftsaufstellung(team, gegner, flags, 0, 50, -1, 0);
  }
  // The opponent's eleven as the test places it: the player at `position` in the line-up.
  static void einsetzen(int team, int spnr, int position) {
    Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, kElf, WERT_BITS_SETZEN);
    Teamspieler_Wert(TEAMSP_POSITION, team, spnr, position, WERT_SCHREIBEN);
    Teamspieler_Wert(TEAMSP_WERT_309, team, spnr, -1, WERT_SCHREIBEN);
  }
};

TEST_F(AssiAufstellung, TheSameDayGivesTheSameLineUpAndLeavesTheMainSequenceAlone) {
  kader(0);
  Zufall_Set_Seed(123456);
  aufstellen(0);
  EXPECT_EQ(Zufall_Get_Seed(), 123456);
  const std::vector<Stand> erster = stand(0);
  const int32_t formation = Team_Wert(TEAM_WERT_170, 0, 0, WERT_LESEN);

  Zufall_Set_Seed(987);
  aufstellen(0);
  EXPECT_EQ(Zufall_Get_Seed(), 987);
  EXPECT_EQ(stand(0), erster);
  EXPECT_EQ(Team_Wert(TEAM_WERT_170, 0, 0, WERT_LESEN), formation);
  EXPECT_GE(formation, 0);
  EXPECT_LT(formation, 8);
}

TEST_F(AssiAufstellung, TwoGoalkeepersPlayAndSitOnTheBenchAThirdNeitherWhateverTheirValues) {
  struct Fall {
    int torwarte;
    int feldspieler;
  };
  for (const Fall f : {Fall{2, 14}, Fall{3, 10}, Fall{3, 14}}) {
    SCOPED_TRACE(testing::Message() << f.torwarte << " keepers, " << f.feldspieler << " field players");
    const int team = f.feldspieler == 10 ? 1 : (f.torwarte == 2 ? 0 : 2);
    std::vector<int> torwarte;
    // The keepers are far weaker than every field player.
    for (int i = 0; i < f.torwarte; ++i) torwarte.push_back(torwart(team, 50 + 20 * i));
    for (int i = 0; i < f.feldspieler; ++i) spieler(team, 4 + (i % 5) * 4, 2 + (i * 3) % 13, 700);
    aufstellen(team);

    int im_tor = 0, auf_der_bank = 0, ohne_platz = 0;
    for (int t : torwarte) {
      const auto fl = static_cast<uint32_t>(flags(team, t));
      if (fl & kElf) {
        ++im_tor;
        EXPECT_EQ(tsp(TEAMSP_POSITION, team, t), SP_POSITION_TORWART);
      }
      if (fl & kBank) ++auf_der_bank;
      if (!(fl & (kElf | kBank))) ++ohne_platz;
    }
    EXPECT_EQ(im_tor, 1);
    EXPECT_EQ(auf_der_bank, 1);
    EXPECT_EQ(ohne_platz, f.torwarte - 2);
    EXPECT_EQ(mit_flag(team, kElf).size(), 11u);
  }
}

TEST_F(AssiAufstellung, EightAvailablePlayersFillSevenFieldSlots) {
  struct Fall {
    bool mit_torwart;
    size_t elf, bank;
  };
  // Without a goalkeeper a field player stands in goal: the eighth plays too.
  for (const Fall f : {Fall{true, 8, 0}, Fall{false, 8, 0}}) {
    SCOPED_TRACE(f.mit_torwart);
    const int team = f.mit_torwart ? 0 : 1;
    if (f.mit_torwart) torwart(team);
    for (int i = f.mit_torwart ? 1 : 0; i < 8; ++i) spieler(team, 3 + 3 * i, 8);
    // Injured by flag, suspended, and injured by his days alone: none of them plays.
    const int verletzt = spieler(team, 13, 8, 900);
    const int gesperrt = spieler(team, 13, 9, 900);
    const int krank = spieler(team, 13, 7, 900);
    Teamspieler_Wert(TEAMSP_FLAGS, team, verletzt, TEAMSP_FLAG_VERLETZT, WERT_BITS_SETZEN);
    Teamspieler_Wert(TEAMSP_FLAGS, team, gesperrt, 0x200, WERT_BITS_SETZEN);
    Spieler_Wert(SP_VERLETZUNG_TAGE, krank, 5, WERT_SCHREIBEN);
    aufstellen(team);

    EXPECT_EQ(mit_flag(team, kElf).size(), f.elf);
    EXPECT_EQ(mit_flag(team, kBank).size(), f.bank);
    for (int s : {verletzt, gesperrt, krank}) EXPECT_EQ(flags(team, s) & (kElf | kBank), 0) << s;
    // Every bench player has a position and a zone around it inside the grid.
    for (int s : mit_flag(team, kBank)) {
      const int32_t pos = tsp(TEAMSP_POSITION, team, s);
      const int32_t tief = tsp(TEAMSP_ZONE_1, team, s), hoch = tsp(TEAMSP_ZONE_1 + 1, team, s);
      ASSERT_GE(tief, 0);
      ASSERT_LT(hoch, SP_POSITION_TORWART);
      EXPECT_TRUE(pos / 17 >= tief / 17 && pos / 17 <= hoch / 17 && pos % 17 >= tief % 17 && pos % 17 <= hoch % 17);
    }
  }
}

// A side fields eleven while it has eleven who can play, whatever its
// goalkeepers: with too few field players a goalkeeper beyond the one in goal
// plays in the field, and with no goalkeeper who can play (none in the squad,
// or all hurt) a field player stands in goal. As the assistant chooses the
// line-up and as the match day fills its formation.
TEST_F(AssiAufstellung, ASideFieldsElevenWhileItHasThemWhateverItsGoalkeepers) {
  struct Fall {
    int torwarte, verletzte_torwarte, feldspieler;
    size_t elf, bank;
  };
  constexpr int team = 0;
  for (const Fall f : {Fall{2, 0, 9, 11, 0}, Fall{3, 0, 7, 10, 0}, Fall{3, 0, 8, 11, 0}, Fall{2, 2, 15, 11, 4},
                       Fall{0, 0, 10, 10, 0}, Fall{0, 0, 12, 11, 1}}) {
    std::vector<int> torwarte;
    for (int i = 0; i < f.torwarte; ++i) torwarte.push_back(torwart(team, 600 - 50 * i));
    for (int i = 0; i < f.verletzte_torwarte; ++i)
      Teamspieler_Wert(TEAMSP_FLAGS, team, torwarte[static_cast<size_t>(i)], TEAMSP_FLAG_VERLETZT, WERT_BITS_SETZEN);
    // Field players all over the pitch, from the own goal line up.
    for (int i = 0; i < f.feldspieler; ++i) spieler(team, 1 + (3 * i) % 25, 2 + (i * 5) % 13, 700);
    // The assistant's line-up, then the match day filling the formation it chose.
    for (const int anfrage : {ASSI_ANFRAGE_AUFSTELLUNG, ASSI_ANFRAGE_AUFFUELLEN}) {
      SCOPED_TRACE(testing::Message() << f.torwarte << " keepers (" << f.verletzte_torwarte << " hurt), "
                                      << f.feldspieler << " field players, request " << anfrage);
      aufstellen(team, -1, anfrage);
      const std::vector<int> elf = mit_flag(team, kElf);
      EXPECT_EQ(elf.size(), f.elf);
      EXPECT_EQ(mit_flag(team, kBank).size(), f.bank);
      std::vector<int> im_tor;
      for (int s : elf)
        if (tsp(TEAMSP_POSITION, team, s) == SP_POSITION_TORWART) im_tor.push_back(s);
      ASSERT_EQ(im_tor.size(), 1u);
      // The best goalkeeper who can play, else a field player.
      if (f.torwarte > f.verletzte_torwarte)
        EXPECT_EQ(im_tor[0], torwarte[static_cast<size_t>(f.verletzte_torwarte)]);
      else
        EXPECT_NE(Spieler_Wert(SP_ART, im_tor[0], 0, WERT_LESEN), 0);
      // A goalkeeper in the field has a field cell and a field player's instructions.
      for (int s : elf) {
        if (s == im_tor[0] || Spieler_Wert(SP_ART, s, 0, WERT_LESEN) != 0) continue;
        EXPECT_LT(tsp(TEAMSP_POSITION, team, s), SP_POSITION_TORWART);
        EXPECT_EQ(tsp(TEAMSP_ANWEISUNGEN, team, s), Teamspieler_Max_Array(0));
      }
    }
    int32_t alle[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0);
    for (int i = 0; i < n; ++i) Teamspieler_Kommt_Oder_Geht(alle[i], team, 0, 0, 0, 0, -1, false);
  }
}

TEST_F(AssiAufstellung, EveryClubOfTheLeagueFieldsElevenBeforeAMatchDay) {
  // Club 3 belongs to a human manager whose assistant does everything.
  Manager_Schwierigkeit_Setzen(0);
  Manager_Neuer_Mitspieler(3, "Trainer");
  Assistenten_Managerpersonal_Vorbelegen(3);
  for (int team = 0; team < liga::kVereine; ++team) {
    kader(team);
    Team_Wert(TEAM_FLAGS, team, ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_SPIELTAKTIK, WERT_BITS_SETZEN);
  }
  ASSERT_TRUE(Kalender_Ist_Initialisiert());
  Kalender_Tag_Weiter();

  for (int team = 0; team < liga::kVereine; ++team) {
    SCOPED_TRACE(team);
    const std::vector<int> elf = mit_flag(team, kElf);
    ASSERT_EQ(elf.size(), 11u);
    EXPECT_EQ(std::count_if(elf.begin(), elf.end(),
                            [&](int s) { return tsp(TEAMSP_POSITION, team, s) == SP_POSITION_TORWART; }),
              1);
    EXPECT_EQ(mit_flag(team, kBank).size(), 5u);
    // No two field players share a cell.
    std::vector<int32_t> plaetze;
    for (int s : elf) plaetze.push_back(tsp(TEAMSP_POSITION, team, s));
    std::sort(plaetze.begin(), plaetze.end());
    EXPECT_EQ(std::adjacent_find(plaetze.begin(), plaetze.end()), plaetze.end());
    EXPECT_EQ(Team_Wert(TEAM_FLAGS, team, 0, WERT_LESEN) & 0x67, 0);
  }
  EXPECT_LT(Team_Wert(TEAM_WERT_170, 3, 0, WERT_LESEN), 6);
}

// The day's line-ups take only the clubs that ask for one into their round;
// every club's requests end cleared. The round still comes whenever there are
// clubs, one club in it when none asks: the clubs' round draws its word from
// the game's stream, and the days after must see that draw as before.
TEST_F(AssiAufstellung, TheDaysRoundTakesTheClubsThatAskAndComesWhenNoneAsks) {
  static std::vector<std::vector<int32_t>> runden;
  struct Fall {
    const char* name;
    int32_t anfrage[liga::kVereine];
    std::vector<int32_t> runde;
  };
  constexpr int32_t kNur = ASSI_ANFRAGE_GROBFELD | ASSI_ANFRAGE_MIT_TAKTIK;
  const Fall faelle[] = {
      {"nobody asks", {0, kNur, 0, kNur}, {0}},
      {"two clubs ask for their eleven", {kNur, ASSI_ANFRAGE_AUFSTELLUNG, 0, ASSI_ANFRAGE_AUFFUELLEN}, {1, 3}},
      {"tactics alone", {ASSI_ANFRAGE_SPIELTAKTIK, 0, 0, 0}, {0}},
  };
  const auto vorher = Vereine_Einzeln;
  Vereine_Einzeln = [](const int32_t* teams, int anzahl, Verein_Aufgabe verein, void* daten) {
    runden.emplace_back(teams, teams + anzahl);
    Vereine_Einzeln_Standard(teams, anzahl, verein, daten);
  };
  for (int team = 0; team < liga::kVereine; ++team) kader(team);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    runden.clear();
    for (int team = 0; team < liga::kVereine; ++team) {
      Team_Wert(TEAM_FLAGS, team, 0x67, WERT_BITS_LOESCHEN);
      Team_Wert(TEAM_FLAGS, team, f.anfrage[team], WERT_BITS_SETZEN);
    }
    Assi_Alle_Aufstellungen();
    ASSERT_EQ(runden.size(), 1u);
    EXPECT_EQ(runden[0], f.runde);
    for (int team = 0; team < liga::kVereine; ++team) {
      SCOPED_TRACE(team);
      EXPECT_EQ(Team_Wert(TEAM_FLAGS, team, 0, WERT_LESEN) & 0x67, 0);
      if (f.anfrage[team] & (ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_AUFFUELLEN)) {
        EXPECT_EQ(mit_flag(team, kElf).size(), 11u);
      }
    }
  }
  Vereine_Einzeln = vorher;
}

class AssiManndeckung : public AssiAufstellung {
 protected:
  // The opponent (club 1) fields three forwards; the two strong ones are dangerous.
  void SetUp() override {
    AssiAufstellung::SetUp();
    stark_links = spieler(1, 22, 4, 900);
    stark_rechts = spieler(1, 22, 12, 900);
    schwach = spieler(1, 22, 8, 100);
    einsetzen(1, stark_links, 22 * 17 + 4);
    einsetzen(1, stark_rechts, 22 * 17 + 12);
    einsetzen(1, schwach, 22 * 17 + 8);
  }
  int stark_links = 0, stark_rechts = 0, schwach = 0;
};

TEST_F(AssiManndeckung, TheNearestFieldedPlayersMarkTheTwoDangerousForwards) {
  kader(0);
  // Defenders standing exactly where the two forwards play, seen from the own goal.
  const int gegen_links = spieler(0, 4, 12, 700);
  const int gegen_rechts = spieler(0, 4, 4, 700);
  Team_Wert(TEAM_WERT_170, 0, 0, WERT_SCHREIBEN);
  aufstellen(0, 1, ASSI_ANFRAGE_AUFFUELLEN);
  ASSERT_TRUE(flags(0, gegen_links) & kElf);
  ASSERT_TRUE(flags(0, gegen_rechts) & kElf);

  EXPECT_EQ(tsp(TEAMSP_WERT_316, 0, gegen_links), stark_links);
  EXPECT_EQ(tsp(TEAMSP_WERT_309, 1, stark_links), gegen_links);
  EXPECT_EQ(tsp(TEAMSP_WERT_316, 0, gegen_rechts), stark_rechts);
  EXPECT_EQ(tsp(TEAMSP_WERT_309, 1, stark_rechts), gegen_rechts);
  EXPECT_EQ(tsp(TEAMSP_WERT_309, 1, schwach), -1);

  // Without an opponent the earlier markings are gone.
  aufstellen(0, -1, ASSI_ANFRAGE_AUFFUELLEN);
  for (const Stand& s : stand(0)) EXPECT_EQ(s.deckt, -1);
}

TEST_F(AssiManndeckung, WithoutASecondMarkerOnlyTheMarkingStopsTheRunGoesOn) {
  torwart(0);
  const int einziger = spieler(0, 4, 8);
  Team_Wert(TEAM_FLAGS, 0, ASSI_ANFRAGE_GROBFELD, WERT_BITS_SETZEN);
  aufstellen(0, 1, ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_GROBFELD);

  EXPECT_EQ(tsp(TEAMSP_WERT_316, 0, einziger), stark_links);
  EXPECT_TRUE(geloggt("Assi_Mannschaftsaufstellung: keinen Manndecker gefunden!"));
  // The coarse pitch was still analysed and the request cleared.
  const auto* grob = static_cast<const uint8_t*>(Team_Zeiger(TEAM_ASSISTENT_DATEN, 0, nullptr, WERT_LESEN));
  EXPECT_GT(grob[2 * ASSI_GROBFELD_MITTEL] | grob[2 * ASSI_GROBFELD_MITTEL + 1] << 8, 0);
  EXPECT_EQ(Team_Wert(TEAM_FLAGS, 0, 0, WERT_LESEN) & ASSI_ANFRAGE_GROBFELD, 0);
}

// The bench, one choice at a time: once a line has its substitute, a second
// one of that line counts at 60 percent, so a weaker player of another line
// may take the seat ahead of him.
TEST_F(AssiAufstellung, ASecondDefenderSitsOnTheBenchOnlyWhenHeBeatsTheOthersByMoreThanTheCut) {
  struct Fall {
    int team, mittelfeld;  // the midfielder's attributes against four defenders at 400
    bool mittelfeld_auf_der_bank;
  };
  const Formation_Spieler* f = Spieler_Einsetzen_Formation(0);
  ASSERT_NE(f, nullptr);
  for (const Fall fall : {Fall{2, 300, true}, Fall{3, 200, false}}) {
    SCOPED_TRACE(fall.mittelfeld);
    // Ten strong field players on the formation's own cells play; two keepers.
    for (int i = 0; i < FORMATION_FELDSPIELER; ++i) spieler(fall.team, f[i].platz[0].zeile, f[i].platz[0].spalte, 950);
    torwart(fall.team);
    torwart(fall.team);
    // Four seats are left for four defenders and one midfielder.
    std::vector<int> verteidiger;
    for (int s : {2, 5, 11, 14}) verteidiger.push_back(spieler(fall.team, 4, s, 400));
    const int mittelfeld = spieler(fall.team, 13, 8, fall.mittelfeld);
    Assi_Mannschaftsaufstellung(fall.team, -1, ASSI_ANFRAGE_AUFFUELLEN, 0, 50, 0, 0);

    ASSERT_EQ(mit_flag(fall.team, kElf).size(), 11u);
    ASSERT_EQ(mit_flag(fall.team, kBank).size(), 5u);
    const auto auf_der_bank = [&](int s) { return (flags(fall.team, s) & kBank) != 0; };
    EXPECT_EQ(auf_der_bank(mittelfeld), fall.mittelfeld_auf_der_bank);
    EXPECT_EQ(std::count_if(verteidiger.begin(), verteidiger.end(), auf_der_bank),
              fall.mittelfeld_auf_der_bank ? 3 : 4);
  }
}

// Every formation has wide slots. A squad of strong central players and one
// weak player on each wing (a late signing, a youngster): the strong play the
// wings too, out of place as they are, and the weak sit on the bench or out,
// whether the assistant chooses the formation or fills the one he has.
TEST_F(AssiAufstellung, StrongCentralPlayersTakeTheWingsFromWeakWingers) {
  struct Fall {
    int team, flags;
  };
  // With no request the run completes the line-up: an empty eleven is filled
  // as the formation is.
  for (const Fall fall : {Fall{0, ASSI_ANFRAGE_AUFSTELLUNG}, Fall{1, ASSI_ANFRAGE_AUFFUELLEN}, Fall{2, 0}}) {
    SCOPED_TRACE(fall.flags);
    torwart(fall.team, 800);
    torwart(fall.team, 700);
    std::vector<int> stark;
    for (int zeile : {4, 7, 10, 13, 16, 19, 22})
      for (int spalte : {7, 9}) stark.push_back(spieler(fall.team, zeile, spalte, 900));
    const int links = spieler(fall.team, 6, 1, 80);
    const int rechts = spieler(fall.team, 15, 15, 420);
    Team_Wert(TEAM_WERT_170, fall.team, 3, WERT_SCHREIBEN);
    aufstellen(fall.team, -1, fall.flags);

    ASSERT_EQ(mit_flag(fall.team, kElf).size(), 11u);
    EXPECT_FALSE(flags(fall.team, links) & kElf);
    EXPECT_FALSE(flags(fall.team, rechts) & kElf);
    EXPECT_EQ(std::count_if(stark.begin(), stark.end(), [&](int s) { return (flags(fall.team, s) & kElf) != 0; }), 10);
  }
}

// A player whose favourite cell lies far from every place of the formation,
// in a corner of the pitch, suits each of them worse than a far weaker player
// of his line who stands near one. He plays all the same, in the place of his
// line's weakest, unless the last match wore him out.
TEST_F(AssiAufstellung, ALinesStrongPlayerFarFromEveryPlacePlaysInPlaceOfItsWeakest) {
  struct Fall {
    int team, zeile, spalte, erschoepfung;
    bool spielt;
  };
  const Formation_Spieler* f = Spieler_Einsetzen_Formation(0);
  ASSERT_NE(f, nullptr);
  for (const Fall fall : {
           Fall{0, 0, 16, 0, true},    // a defender in the corner of his own goal line
           Fall{1, 26, 0, 0, true},    // a forward in the opponent's corner
           Fall{2, 0, 16, 60, false},  // worn out by the last match, he rests
       }) {
    SCOPED_TRACE(testing::Message() << "team " << fall.team);
    torwart(fall.team, 800);
    // Each place of the formation taken by a player standing on it; the
    // weakest of the strong one's line on the place nearest to him.
    const int nah = fall.zeile < 9 ? 4 : 9;  // (7, 15) for a defender, (22, 8) for a forward
    int schwach = -1;
    for (int i = 0; i < FORMATION_FELDSPIELER; ++i) {
      const int s = spieler(fall.team, f[i].platz[0].zeile, f[i].platz[0].spalte, i == nah ? 780 : 850);
      if (i == nah) schwach = s;
    }
    const int stark = spieler(fall.team, fall.zeile, fall.spalte, 950);
    Spieler_Wert(SP_SPIELERSCHOEPFUNG, stark, fall.erschoepfung, WERT_SCHREIBEN);
    Team_Wert(TEAM_WERT_170, fall.team, 0, WERT_SCHREIBEN);
    aufstellen(fall.team, -1, ASSI_ANFRAGE_AUFFUELLEN);

    ASSERT_EQ(mit_flag(fall.team, kElf).size(), 11u);
    EXPECT_EQ((flags(fall.team, stark) & kElf) != 0, fall.spielt);
    EXPECT_EQ((flags(fall.team, schwach) & kElf) != 0, !fall.spielt);
    if (fall.spielt)
      EXPECT_EQ(tsp(TEAMSP_POSITION, fall.team, stark), f[nah].platz[0].zeile * 17 + f[nah].platz[0].spalte);
  }
}

// Asked for nothing, the run completes the line-up: a whole eleven stays as it
// is, even one the assistant would not choose; one who cannot play leaves a
// gap that is filled again.
TEST_F(AssiAufstellung, ACompletionKeepsAWholeElevenAndFillsAGap) {
  kader(0);
  aufstellen(0);
  const std::vector<int> elf = mit_flag(0, kElf), bank = mit_flag(0, kBank);
  ASSERT_EQ(elf.size(), 11u);
  int raus = -1, rein = -1;
  for (int s : elf)
    if (Spieler_Wert(SP_ART, s, 0, WERT_LESEN) != 0) raus = s;
  for (int s : bank)
    if (Spieler_Wert(SP_ART, s, 0, WERT_LESEN) != 0) rein = s;
  ASSERT_GE(raus, 0);
  ASSERT_GE(rein, 0);
  Teamspieler_Wert(TEAMSP_FLAGS, 0, raus, kElf, WERT_BITS_LOESCHEN);
  Teamspieler_Wert(TEAMSP_FLAGS, 0, raus, kBank, WERT_BITS_SETZEN);
  Teamspieler_Wert(TEAMSP_FLAGS, 0, rein, kBank, WERT_BITS_LOESCHEN);
  Teamspieler_Wert(TEAMSP_FLAGS, 0, rein, kElf, WERT_BITS_SETZEN);
  const std::vector<Stand> vorher = stand(0);
  aufstellen(0, -1, 0);
  EXPECT_EQ(stand(0), vorher);

  Teamspieler_Wert(TEAMSP_FLAGS, 0, rein, TEAMSP_FLAG_VERLETZT, WERT_BITS_SETZEN);
  aufstellen(0, -1, 0);
  EXPECT_EQ(mit_flag(0, kElf).size(), 11u);
  EXPECT_FALSE(flags(0, rein) & (kElf | kBank));
}

// A manager who plays a stored line-up without a line-up assistant may bind
// its players and instructions to the slots: the assistant then only lays
// them out, leaves the place of one who cannot play empty, keeps the stored
// goalkeeper in goal and marks nobody; asked to fill the gaps, he gives the
// empty place to another and the stored players keep theirs.
TEST_F(AssiManndeckung, AManagersStoredPlayersAndInstructionsBindTheSlots) {
  constexpr int kSlot = 2;
  Manager_Neuer_Mitspieler(0, "Trainer");
  ASSERT_LT(Assis_Finde_Assistent(0, ASSI_AUFSTELLUNG), 0);
  const std::vector<int> k = kader(0);  // keepers 600 and 400, then sixteen field players
  const int verletzt = k[2 + 3];
  const Formation_Spieler* f = Spieler_Einsetzen_Formation(kSlot);
  ASSERT_NE(f, nullptr);

  struct Fall {
    uint16_t wort;  // the slot's switches: stored players (1) and instructions (4) at home
    bool binden;
  };
  for (const Fall fall : {Fall{1 | 4, true}, Fall{4, false}, Fall{0, false}}) {
    SCOPED_TRACE(fall.wort);
    // The slot holds the last ten field players, in reverse, and the weaker keeper.
    Manager_Aufstellung* a = Team_Aufstellungsarray(0, kSlot, 0);
    ASSERT_NE(a, nullptr);
    std::memset(a, 0, sizeof *a);
    std::vector<int> gespeichert;
    for (int i = 0; i < FORMATION_FELDSPIELER; ++i) {
      gespeichert.push_back(k[k.size() - 1 - static_cast<size_t>(i)]);
      a->spieler[i] = static_cast<uint16_t>(gespeichert.back());
      a->wert[i] = static_cast<uint16_t>(100 + i);
    }
    gespeichert[4] = verletzt;
    a->spieler[4] = static_cast<uint16_t>(verletzt);
    a->spieler[FORMATION_FELDSPIELER] = static_cast<uint16_t>(k[1]);
    a->wert[FORMATION_FELDSPIELER] = 77;
    Manager_Icon_Word_Data_Schreiben(0, 1268 + kSlot, fall.wort);
    Teamspieler_Wert(TEAMSP_FLAGS, 0, verletzt, TEAMSP_FLAG_VERLETZT, WERT_BITS_SETZEN);
    Assi_Mannschaftsaufstellung(0, 1, ASSI_ANFRAGE_AUFFUELLEN, 0, 50, kSlot, 1);
    Teamspieler_Wert(TEAMSP_FLAGS, 0, verletzt, TEAMSP_FLAG_VERLETZT, WERT_BITS_LOESCHEN);

    int markiert = 0;
    for (const Stand& s : stand(0)) markiert += s.deckt != -1;
    if (fall.binden) {
      for (int i = 0; i < FORMATION_FELDSPIELER; ++i) {
        SCOPED_TRACE(i);
        const int s = gespeichert[static_cast<size_t>(i)];
        if (s == verletzt) {
          EXPECT_EQ(flags(0, s) & (kElf | kBank), 0);
          continue;
        }
        ASSERT_TRUE(flags(0, s) & kElf);
        EXPECT_EQ(tsp(TEAMSP_POSITION, 0, s), f[i].platz[0].zeile * 17 + f[i].platz[0].spalte);
        EXPECT_EQ(tsp(TEAMSP_ANWEISUNGEN, 0, s), 100 + i);
      }
      // Nobody else took the empty place: nine field players and the keeper.
      EXPECT_EQ(mit_flag(0, kElf).size(), 10u);
      EXPECT_TRUE(flags(0, k[1]) & kElf);
      EXPECT_EQ(tsp(TEAMSP_ANWEISUNGEN, 0, k[1]), 77);
      EXPECT_TRUE(flags(0, k[0]) & kBank);
      EXPECT_EQ(markiert, 0);

      // Asked to fill the gaps of the line-up he plays, the stored players
      // keep their slots and the empty one goes to another: eleven again.
      Team_Wert(TEAM_WERT_170, 0, kSlot, WERT_SCHREIBEN);
      Teamspieler_Wert(TEAMSP_FLAGS, 0, verletzt, TEAMSP_FLAG_VERLETZT, WERT_BITS_SETZEN);
      Assi_Aufstellung_Luecken_Fuellen(0);
      Teamspieler_Wert(TEAMSP_FLAGS, 0, verletzt, TEAMSP_FLAG_VERLETZT, WERT_BITS_LOESCHEN);
      EXPECT_EQ(mit_flag(0, kElf).size(), 11u);
      EXPECT_EQ(flags(0, verletzt) & (kElf | kBank), 0);
      const int luecke = f[4].platz[0].zeile * 17 + f[4].platz[0].spalte;
      int an_der_luecke = 0;
      for (int s : mit_flag(0, kElf)) an_der_luecke += tsp(TEAMSP_POSITION, 0, s) == luecke;
      EXPECT_EQ(an_der_luecke, 1);
      for (int i = 0; i < FORMATION_FELDSPIELER; ++i) {
        const int s = gespeichert[static_cast<size_t>(i)];
        if (s == verletzt) continue;
        ASSERT_TRUE(flags(0, s) & kElf) << i;
        EXPECT_EQ(tsp(TEAMSP_POSITION, 0, s), f[i].platz[0].zeile * 17 + f[i].platz[0].spalte) << i;
      }
    } else {
      // Free, the assistant fields eleven, the better keeper, and marks the two forwards.
      EXPECT_EQ(mit_flag(0, kElf).size(), 11u);
      EXPECT_TRUE(flags(0, k[0]) & kElf);
      EXPECT_EQ(markiert, 2);
      // Stored instructions alone go with the slot whoever plays it.
      const bool anweisungen = fall.wort & 4;
      EXPECT_EQ(tsp(TEAMSP_ANWEISUNGEN, 0, k[0]), anweisungen ? 77 : 18);
      for (int s : mit_flag(0, kElf)) {
        if (s == k[0]) continue;
        int platz = -1;
        for (int i = 0; i < FORMATION_FELDSPIELER; ++i)
          if (tsp(TEAMSP_POSITION, 0, s) == f[i].platz[0].zeile * 17 + f[i].platz[0].spalte) platz = i;
        ASSERT_GE(platz, 0) << s;
        EXPECT_EQ(tsp(TEAMSP_ANWEISUNGEN, 0, s), anweisungen ? 100 + platz : 9362) << s;
      }
    }
  }
}

// Giving a substitute his place: a player without one takes the first cell on
// the middle column that nobody of the eleven holds; a zone kept in shape
// moves along with him, and one too narrow gives way to a fixed zone.
TEST_F(AssiAufstellung, ASubstitutesZoneFindsAFreeCellMovesAlongOrFallsBackToTheFixedOne) {
  const auto zone = [&](int s) {
    std::vector<int32_t> z;
    for (int i = 0; i < 4; ++i) z.push_back(tsp(TEAMSP_ZONE_1 + i, 0, s));
    return z;
  };
  const auto setzen = [&](int s, int32_t pos, std::vector<int32_t> z) {
    Teamspieler_Wert(TEAMSP_POSITION, 0, s, pos, WERT_SCHREIBEN);
    for (int i = 0; i < 4; ++i) Teamspieler_Wert(TEAMSP_ZONE_1 + i, 0, s, z[static_cast<size_t>(i)], WERT_SCHREIBEN);
  };
  // Two of the eleven stand on rows 8 and 10 of column 8.
  for (int zeile : {8, 10}) {
    const int s = spieler(0, zeile, 8);
    Teamspieler_Wert(TEAMSP_FLAGS, 0, s, kElf, WERT_BITS_SETZEN);
    Teamspieler_Wert(TEAMSP_POSITION, 0, s, zeile * 17 + 8, WERT_SCHREIBEN);
  }

  const int ohne_platz = spieler(0, 13, 3);
  setzen(ohne_platz, -1, {-1, -1, -1, -1});
  Assi_Zone_Setzen(0, ohne_platz, -1, -1, false, false);
  EXPECT_EQ(tsp(TEAMSP_POSITION, 0, ohne_platz), 12 * 17 + 8);
  const std::vector<int32_t> z = zone(ohne_platz);
  EXPECT_TRUE(z[0] / 17 <= 12 && z[1] / 17 >= 12 && z[0] % 17 <= 8 && z[1] % 17 >= 8);
  EXPECT_GE(z[1] / 17 - z[0] / 17, 2);
  EXPECT_GE(z[1] % 17 - z[0] % 17, 2);

  const int mitgehen = spieler(0, 10, 8);
  setzen(mitgehen, 10 * 17 + 8, {6 * 17 + 5, 14 * 17 + 11, 6 * 17 + 8, 14 * 17 + 8});
  Assi_Zone_Setzen(0, mitgehen, 12, 9, false, true);
  EXPECT_EQ(tsp(TEAMSP_POSITION, 0, mitgehen), 12 * 17 + 9);
  EXPECT_EQ(zone(mitgehen), (std::vector<int32_t>{8 * 17 + 6, 16 * 17 + 12, 8 * 17 + 9, 16 * 17 + 9}));

  const int schmal = spieler(0, 10, 8);
  setzen(schmal, 10 * 17 + 8, {10 * 17 + 5, 10 * 17 + 9, 10 * 17 + 7, 10 * 17 + 7});
  Assi_Zone_Setzen(0, schmal, 12, 8, false, true);
  EXPECT_EQ(tsp(TEAMSP_POSITION, 0, schmal), 247);
  EXPECT_EQ(zone(schmal), (std::vector<int32_t>{8 * 17 + 5, 20 * 17 + 13, 8 * 17 + 9, 20 * 17 + 9}));

  // A goalkeeper keeps what he has.
  const int torhueter = torwart(0);
  setzen(torhueter, SP_POSITION_TORWART, {6, 27, 8, 25});
  Assi_Zone_Setzen(0, torhueter, 12, 8, true, false);
  EXPECT_EQ(tsp(TEAMSP_POSITION, 0, torhueter), SP_POSITION_TORWART);
  EXPECT_EQ(zone(torhueter), (std::vector<int32_t>{6, 27, 8, 25}));
}

// Before a line-up is built, whoever cannot play leaves the eleven and the
// bench and marks nobody; the others keep their places.
TEST_F(AssiAufstellung, TheUnavailableLoseTheirPlacesAndMarkingsTheOthersKeepThem) {
  const int gesund = spieler(0, 4, 8);
  const int verletzt = spieler(0, 4, 9);
  const int gesperrt = spieler(0, 4, 10);
  const int krank = spieler(0, 4, 11);
  for (int s : {gesund, verletzt, gesperrt, krank}) {
    Teamspieler_Wert(TEAMSP_FLAGS, 0, s, s == gesperrt ? kBank : kElf, WERT_BITS_SETZEN);
    Teamspieler_Wert(TEAMSP_WERT_316, 0, s, 7, WERT_SCHREIBEN);
  }
  Teamspieler_Wert(TEAMSP_FLAGS, 0, verletzt, TEAMSP_FLAG_VERLETZT, WERT_BITS_SETZEN);
  Teamspieler_Wert(TEAMSP_FLAGS, 0, gesperrt, 0x100, WERT_BITS_SETZEN);
  Spieler_Wert(SP_VERLETZUNG_TAGE, krank, 3, WERT_SCHREIBEN);
  Assi_Positionen_Zuruecksetzen(0);

  EXPECT_TRUE(flags(0, gesund) & kElf);
  EXPECT_EQ(tsp(TEAMSP_WERT_316, 0, gesund), 7);
  for (int s : {verletzt, gesperrt, krank}) {
    SCOPED_TRACE(s);
    EXPECT_EQ(flags(0, s) & (kElf | kBank), 0);
    EXPECT_EQ(tsp(TEAMSP_WERT_316, 0, s), -1);
  }
}

}  // namespace
