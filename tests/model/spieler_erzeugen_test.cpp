// Creating players: the configured squads placed into their clubs, dealing
// the players anew, random strengths by line, talents and the renewal of an
// old record.
#include "model/spieler_erzeugen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "kleine_welt.h"
#include "konfig_ordner.h"
#include "model/spieler_bewertung.h"
#include "model/spieler_config.h"
#include "model/team_transfer.h"
#include "records/team_config.h"
#include "records/team_staerke.h"
#include "platform/registry.h"
#include "support/umgebung.h"

namespace {

using welt::kGegner;
using welt::kTorwart;
using welt::kVerein;

std::vector<int32_t> kader_von(int team) {
  std::vector<int32_t> kader(MAX_TRANSFERMARKTSPIELER);
  kader.resize(static_cast<std::size_t>(Teamspieler_Ins_Array(team, kader.data(), MAX_TRANSFERMARKTSPIELER, 0)));
  return kader;
}

// The small demo league as the configuration files give it.
class DemoKader : public konfig::KonfigOrdner {
 protected:
  void SetUp() override {
    KonfigOrdner::SetUp();
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", testhilfe::demo_app(true).c_str());
    Team_Modul_Reset();
    ASSERT_EQ(Team(0), 1);
    ASSERT_EQ(Spieler(0), 1);
  }
  void TearDown() override {
    KonfigOrdner::TearDown();
    Team_Modul_Reset();
  }
  static bool ist_verein(int t) {
    return !Team_Ist_Pseudo(t) && !(Team_Wert(TEAM_STATUS, t, 0, WERT_LESEN) & TEAM_STATUS_NATIONALTEAM);
  }
};

TEST_F(DemoKader, EveryClubGetsItsListedPlayersWithContracts) {
  std::vector<std::vector<int32_t>> gelistet;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    const Team_Config_Daten* k = Team_Config(t);
    gelistet.emplace_back(k->spieler, k->spieler + k->spieleranzahl);
  }
  Spieler_Anpassen();
  EXPECT_FALSE(geloggt("Teamspieler_Kommt_Oder_Geht")) << log();

  std::set<int32_t> irgendwo;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    std::vector<int32_t> kader = kader_von(t);
    irgendwo.insert(kader.begin(), kader.end());
    EXPECT_EQ(kader, gelistet[static_cast<std::size_t>(t)]) << t;
    for (int32_t spnr : kader) {
      const int32_t monate = Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, t, spnr, 0, WERT_LESEN);
      const int32_t gehalt = Teamspieler_Wert(TEAMSP_GEHALT, t, spnr, 0, WERT_LESEN) / 1000;
      // The shirt number the player file gives him.
      EXPECT_EQ(Teamspieler_Wert(TEAMSP_RUECKENNUMMER, t, spnr, 0, WERT_LESEN),
                Spieler_Wert(SP_RUECKENNUMMER, spnr, 0, WERT_LESEN));
      if (!ist_verein(t)) {
        EXPECT_EQ(monate, 12);
        EXPECT_EQ(gehalt, 0);
        continue;
      }
      EXPECT_GE(monate, 4);
      EXPECT_LE(monate, 48);
      int32_t norm = 0;
      Spieler_Marktwert_Berechnen(t, spnr, -1, -1, monate, &norm, nullptr, 1);
      EXPECT_GE(gehalt, norm * 80 / 100 - 1);
      EXPECT_LE(gehalt, norm);
    }
  }
  // Nobody is left out.
  EXPECT_EQ(static_cast<int>(irgendwo.size()), Spieler_Anzahl());
}

TEST_F(DemoKader, AnUnlistedPlayerGoesToTheTransferMarket) {
  const int markt = Team_Transfermarkt();
  Team_Config(2)->spieleranzahl -= 1;  // the club's last listed player
  const int32_t weg = Team_Config(2)->spieler[Team_Config(2)->spieleranzahl];
  Spieler_Anpassen();
  EXPECT_EQ(Teamspieler_Ist_Im_Team(markt, weg), markt);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, markt, weg, 0, WERT_LESEN), 12);
}

TEST_F(DemoKader, ATeamFileNamingAnUndefinedPlayerEndsTheProgram) {
  Team_Set_Temp_Team_Spieler(2, Spieler_Anzahl(), 1);
  EXPECT_EXIT(Spieler_Anpassen(), ::testing::ExitedWithCode(1), "");
}

TEST_F(DemoKader, DealingKeepsEachClubsLinesAndSendsTheRestToTheMarket) {
  Spieler_Anpassen();
  auto linien = [](int t) {
    std::vector<int> n(4, 0);
    for (int32_t spnr : kader_von(t)) ++n[static_cast<std::size_t>(Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN))];
    return n;
  };
  std::vector<std::vector<int>> vorher;
  std::vector<std::vector<int32_t>> kader_vorher;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    vorher.push_back(linien(t));
    kader_vorher.push_back(kader_von(t));
  }
  const std::vector<int32_t> jugend = kader_von(Team_Jugendteam());
  Spieler_Zulosen();
  EXPECT_FALSE(geloggt("zuwenig Spieler")) << log();
  std::set<int32_t> alle;
  int neu_gemischt = 0;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    const std::vector<int32_t> kader = kader_von(t);
    alle.insert(kader.begin(), kader.end());
    if (t == Team_Jugendteam()) {
      EXPECT_EQ(kader, jugend);
      continue;
    }
    if (!ist_verein(t)) continue;
    EXPECT_EQ(linien(t), vorher[static_cast<std::size_t>(t)]) << t;
    neu_gemischt += kader != kader_vorher[static_cast<std::size_t>(t)];
    // The club's list follows its new squad.
    EXPECT_EQ(std::vector<int32_t>(Team_Config(t)->spieler, Team_Config(t)->spieler + Team_Config(t)->spieleranzahl),
              kader);
  }
  EXPECT_GT(neu_gemischt, 0);
  EXPECT_EQ(static_cast<int>(alle.size()), Spieler_Anzahl());
  for (int32_t spnr : kader_von(Team_Transfermarkt()))
    ASSERT_EQ(Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, Team_Transfermarkt(), spnr, 0, WERT_LESEN), 12);
}

class SpielerErzeugen : public welt::KleineWelt {};

TEST_F(SpielerErzeugen, DealingThatRunsOutOfPlayersSaysSoAndLeavesPlacesEmpty) {
  // Six players: a keeper and five midfielders; the two clubs' squads want eight.
  Spieler_Daten* s = Spieler_Array_Anfordern(6);
  for (int i = 0; i < 6; ++i) {
    std::snprintf(s[i].name, sizeof s[i].name, "Spieler%d", i);
    s[i].lieblingspos = i == 0 ? SP_POSITION_TORWART : 200;
    s[i].alter = 25;
    for (int16_t& h : s[i].haupt) h = 500;
  }
  Spieler_Array_Setzen(s, 6);
  for (int spnr : {0, 1, 2, 3}) ASSERT_TRUE(kommt(spnr, kVerein));
  for (int spnr : {2, 3, 4, 5}) ASSERT_TRUE(kommt(spnr, kGegner));
  Spieler_Zulosen();
  EXPECT_TRUE(geloggt("SPIELER:Fehler beim Mischen: zuwenig Spieler da!\n"));
  EXPECT_EQ(kader_von(kVerein).size() + kader_von(kGegner).size(), 6u);
  EXPECT_EQ(Spieler_Wert(SP_LIEBLINGSPOS, kader_von(kVerein)[0], 0, WERT_LESEN), SP_POSITION_TORWART);
  EXPECT_TRUE(kader_von(welt::kMarkt).empty());
}

TEST_F(SpielerErzeugen, LineOffsetsFollowTheLineOfTheFavouritePlace) {
  // Places 152 and 153 are the last of defence and the first of midfield,
  // 305 and 306 the last of midfield and the first of attack.
  const int plaetze[4] = {152, 153, 305, 306};
  int32_t haupt[4][SP_ANZAHL_HAUPTATTRIBUTE];
  const int32_t oben = 300 + 600 * 80 / 100 - 1;
  // A seed whose draws keep every value off the band's edges, where the
  // clamp would eat part of an offset.
  bool am_rand = true;
  for (int32_t saat = 4711; am_rand && saat < 4811; ++saat) {
    am_rand = false;
    for (int k = 0; k < 4; ++k) {
      Spieler_Wert(SP_LIEBLINGSPOS, 10 + k, plaetze[k], WERT_SCHREIBEN);
      Zufall_Set_Seed(saat);
      Spieler_Zufallsstaerke_Fuer_Team(10 + k, -1, 300, 900, -1);
      for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) {
        haupt[k][i] = Spieler_Wert(SP_KRAFT + i, 10 + k, 0, WERT_LESEN);
        am_rand = am_rand || haupt[k][i] <= 300 || haupt[k][i] >= oben;
      }
    }
  }
  ASSERT_FALSE(am_rand);
  // Same draws: only the lines' offsets (defence +15/-9/-6, midfield -6/+15/-9,
  // attack -7/-7/+14) tell them apart.
  EXPECT_EQ(haupt[0][0] - haupt[1][0], 21);
  EXPECT_EQ(haupt[1][3] - haupt[0][3], 24);
  EXPECT_EQ(haupt[1][0] - haupt[2][0], 0);
  EXPECT_EQ(haupt[3][6] - haupt[2][6], 23);
  EXPECT_EQ(haupt[2][3] - haupt[3][3], 22);
  for (const auto& h : haupt)
    for (int32_t w : h) {
      EXPECT_GE(w, 300);
      EXPECT_LE(w, oben);
    }
}

TEST_F(SpielerErzeugen, TalentsLieAboveTheValuesAndAKeeperHasOnlyOne) {
  for (int spnr : {kTorwart, 5}) {
    Spieler_Wert(SP_FLANKEN, spnr, 60, WERT_SCHREIBEN);
    Spieler_Talente_Setzen(spnr);
    const auto* talent = static_cast<const int16_t*>(Spieler_Zeiger(SP_TALENT, spnr, nullptr, WERT_LESEN));
    EXPECT_GE(talent[0], 520);
    EXPECT_LE(talent[0], 999);
    for (int i = 1; i < SP_ANZAHL_TALENTE; ++i) {
      if (spnr == kTorwart) {
        EXPECT_EQ(talent[i], 0) << i;
      } else {
        const int32_t wert = i < SP_ANZAHL_HAUPTATTRIBUTE ? 500 : (i == 9 ? 60 : 0);
        EXPECT_GE(talent[i], wert + (i < SP_ANZAHL_HAUPTATTRIBUTE ? 20 : 5)) << i;
        EXPECT_LE(talent[i], i < SP_ANZAHL_HAUPTATTRIBUTE ? 999 : 99) << i;
      }
    }
  }
}

TEST_F(SpielerErzeugen, ARenewedPlayerIsYoungAndFitsAComputerClubsSearch) {
  constexpr int kSystem = 10;
  auto* prio = static_cast<Teamspieler_Prioritaet*>(Teamspieler_Zeiger(TEAMSP_TRANSFER_PRIORITY_LISTE, WERT_LESEN));
  auto* profil = static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, kGegner, nullptr, WERT_LESEN));
  const int spnr = 5;
  Spieler_Wert(SP_LIGASYSTEM, spnr, kSystem, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, spnr, 38, WERT_SCHREIBEN);

  Spieler_Setze_Alten_Sack_Neu(spnr);
  EXPECT_TRUE(geloggt("Spieler_Setze_Alten_Sack_Neu: PRIOR-Liste leer!"));

  prio[0] = {1, 50, kGegner, kSystem};
  profil->aktiv[1] = 0;
  Spieler_Setze_Alten_Sack_Neu(spnr);
  EXPECT_TRUE(geloggt("Spieler_Setze_Alten_Sack_Neu: Suche_Aktiv==FALSE!"));

  // The club looks for a keeper of 300 to 400.
  profil->aktiv[1] = 1;
  profil->staerke_min[1] = 300;
  profil->staerke_max[1] = 400;
  profil->zone_von[1] = SP_POSITION_TORWART;
  Spieler_Wert(SP_STATUS, spnr, SP_STATUS_KARRIEREENDE | SP_STATUS_ANGEBOT, WERT_BITS_SETZEN);
  Spieler_Setze_Alten_Sack_Neu(spnr);
  EXPECT_EQ(Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN), SP_POSITION_TORWART);
  const int32_t staerke = Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN);
  EXPECT_GE(staerke, 300);
  EXPECT_LE(staerke, 400);
  const int32_t alter = Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN);
  EXPECT_GE(alter, 16);
  EXPECT_LE(alter, 21);
  EXPECT_EQ(Spieler_Wert(SP_STATUS, spnr, 0, WERT_LESEN) & (SP_STATUS_KARRIEREENDE | SP_STATUS_ANGEBOT), 0);
}

// Players renewed on the same day go to the wishes in turn: the wish a player
// was made for names him, so the next one is made for the next wish instead
// of a second player nobody else would want. A keeper wish gets a keeper even
// when its zone still holds the field zone it had before.
TEST_F(SpielerErzeugen, RenewedPlayersGoToOneWishEachAndAKeeperWishGetsAKeeper) {
  constexpr int kSystem = 10;
  auto* prio = static_cast<Teamspieler_Prioritaet*>(Teamspieler_Zeiger(TEAMSP_TRANSFER_PRIORITY_LISTE, WERT_LESEN));
  auto* profil = static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, kGegner, nullptr, WERT_LESEN));
  prio[0] = {1, 150, kGegner, kSystem};
  prio[1] = {2, 120, kGegner, kSystem};
  profil->aktiv[1] = profil->aktiv[2] = 1;
  profil->spieler[1] = profil->spieler[2] = 0xFFFF;
  profil->torwart[1] = 1;
  profil->zone_von[1] = 3 * 17 + 4;
  profil->zone_bis[1] = 5 * 17 + 6;
  profil->staerke_min[1] = 300;
  profil->staerke_max[1] = 400;
  profil->torwart[2] = 0;
  profil->zone_von[2] = 9 * 17 + 4;
  profil->zone_bis[2] = 11 * 17 + 6;
  profil->staerke_min[2] = 500;
  profil->staerke_max[2] = 600;
  for (int spnr : {5, 6}) {
    Spieler_Wert(SP_LIGASYSTEM, spnr, kSystem, WERT_SCHREIBEN);
    Spieler_Setze_Alten_Sack_Neu(spnr);
  }

  EXPECT_EQ(profil->spieler[1], 5);
  EXPECT_EQ(Spieler_Wert(SP_LIEBLINGSPOS, 5, 0, WERT_LESEN), SP_POSITION_TORWART);
  EXPECT_EQ(profil->spieler[2], 6);
  const int32_t ort = Spieler_Wert(SP_LIEBLINGSPOS, 6, 0, WERT_LESEN);
  EXPECT_GE(ort / 17, 9);
  EXPECT_LE(ort / 17, 11);
  EXPECT_GE(ort % 17, 4);
  EXPECT_LE(ort % 17, 6);
  const int32_t staerke = Spieler_Wert(SP_STAERKE, 6, 0, WERT_LESEN);
  EXPECT_GE(staerke, 500);
  EXPECT_LE(staerke, 600);

  // Both wishes wait for their players: a third renewal finds none open.
  Spieler_Wert(SP_LIGASYSTEM, 7, kSystem, WERT_SCHREIBEN);
  Spieler_Setze_Alten_Sack_Neu(7);
  EXPECT_TRUE(geloggt("Spieler_Setze_Alten_Sack_Neu: Suche_Aktiv==FALSE!"));
  // Once the keeper is gone elsewhere the wish is open again.
  Team_Suchprofil_Loeschen(-1, 5);
  EXPECT_EQ(profil->spieler[1], 0xFFFF);
}

// A renewed player is young and starts below the league he is made for:
// made anywhere in a club's wish, the renewals of every season lifted the
// leagues. The wish still takes him, at its lower end.
TEST_F(SpielerErzeugen, ARenewedPlayerStartsBelowHisLeaguesMean) {
  constexpr int kSystem = 10;
  auto* prio = static_cast<Teamspieler_Prioritaet*>(Teamspieler_Zeiger(TEAMSP_TRANSFER_PRIORITY_LISTE, WERT_LESEN));
  auto* profil = static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, kGegner, nullptr, WERT_LESEN));
  Team_Wert(TEAM_LIGA_NR, kGegner, 3, WERT_SCHREIBEN);
  Team_Ligen()->staerke[3][TEAM_STAERKE_SCHNITT] = 600;
  prio[0] = {1, 50, kGegner, kSystem};
  profil->aktiv[1] = 1;
  profil->torwart[1] = 0;
  profil->zone_von[1] = 9 * 17 + 4;
  profil->zone_bis[1] = 11 * 17 + 6;
  profil->staerke_min[1] = 560;
  profil->staerke_max[1] = 700;
  for (int runde = 0; runde < 20; ++runde) {
    profil->spieler[1] = 0xFFFF;
    Spieler_Wert(SP_LIGASYSTEM, 5, kSystem, WERT_SCHREIBEN);
    Spieler_Setze_Alten_Sack_Neu(5);
    const int32_t alter = Spieler_Wert(SP_ALTER, 5, 0, WERT_LESEN);
    // 70 % of the mean at 16 up to 85 % at 21: below the wish, which then
    // gets a player from its lowest 30 points.
    ASSERT_EQ(Spieler_Neuling_Ziel(600, alter), 600 * (70 + 3 * (alter - 16)) / 100);
    const int32_t staerke = Spieler_Wert(SP_STAERKE, 5, 0, WERT_LESEN);
    ASSERT_GE(staerke, 560);
    ASSERT_LE(staerke, 590);
    ASSERT_EQ(profil->spieler[1], 5);
    // His talent leaves room to grow.
    const auto* talent = static_cast<const int16_t*>(Spieler_Zeiger(SP_TALENT, 5, nullptr, WERT_LESEN));
    ASSERT_GT(talent[0], Spieler_Wert(SP_KRAFT, 5, 0, WERT_LESEN));
  }
  // Without a club wanting him the old player's strength is the level.
  prio[0].prioritaet = -1;
  for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) Spieler_Wert(SP_KRAFT + i, 6, 800, WERT_SCHREIBEN);
  Spieler_Wert(SP_LIGASYSTEM, 6, kSystem, WERT_SCHREIBEN);
  Spieler_Setze_Alten_Sack_Neu(6);
  EXPECT_LE(Spieler_Wert(SP_STAERKE, 6, 0, WERT_LESEN), 800 * 85 / 100 + 30);
  Team_Ligen()->staerke[3][TEAM_STAERKE_SCHNITT] = 0;
}

TEST_F(SpielerErzeugen, VaryingBringsAGroupOrAKeeperIntoTheBand) {
  Spieler_K_I_T_Variieren(5, SP_TE, 300, 10);
  EXPECT_NEAR(Spieler_Wert(SP_TE, 5, 0, WERT_LESEN), 300, 10);
  EXPECT_EQ(Spieler_Wert(SP_KO, 5, 0, WERT_LESEN), 500);  // the other groups stay
  Spieler_K_I_T_Variieren(kTorwart, SP_TORWART_STAERKE, 800, 5);
  EXPECT_NEAR(Spieler_Wert(SP_TORWART_STAERKE, kTorwart, 0, WERT_LESEN), 800, 5);
  Spieler_K_I_T_Variieren(5, SP_TORWART_STAERKE, 800, 5);
  EXPECT_TRUE(geloggt("Spieler_K_I_T_Variieren: TW-Modus-Fehler!"));
}

}  // namespace

namespace {

// Fitting a club to its band: a computer club's lines meet the strengths its
// configuration gives them, so two clubs of one league differ as configured;
// a strength outside the band counts as the band's nearer end.
TEST_F(SpielerErzeugen, FittingPullsAComputerClubsLinesToItsConfiguredStrengths) {
  constexpr int32_t kLo = 722, kHi = 999;
  struct Fall {
    int team;
    int32_t konfiguriert;  // every line's configured strength
    int32_t ziel;
  };
  const Fall faelle[] = {{kVerein, 950, 950}, {kGegner, 500, kLo}};
  int spnr = 0;
  for (const Fall& f : faelle) {
    for (int linie = 0; linie < 4; ++linie) Team_Wert(TEAM_STAERKE_TOR + linie, f.team, f.konfiguriert, WERT_SCHREIBEN);
    Team_Wert(TEAM_STAERKE_VARIANZ, f.team, 10, WERT_SCHREIBEN);
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(kommt(spnr++, f.team));
  }
  for (const Fall& f : faelle) {
    Spieler_Verein_Anpassen(f.team, kLo, kHi);
    for (int32_t s : kader_von(f.team)) {
      if (Spieler_Wert(SP_ART, s, 0, WERT_LESEN) == 0) {
        EXPECT_NEAR(Spieler_Wert(SP_TORWART_STAERKE, s, 0, WERT_LESEN), f.ziel, 10) << f.team;
        continue;
      }
      for (int code : {SP_KO, SP_IN, SP_TE}) EXPECT_NEAR(Spieler_Wert(code, s, 0, WERT_LESEN), f.ziel, 10) << f.team;
    }
  }
  EXPECT_FALSE(geloggt("Counter-Overflow")) << host::log_captured();
}

}  // namespace
