// Filling a match object: both clubs' strengths and tactics, the players'
// instructions, takers and man-marking, the figures on the pitch, the match's
// own random stream; and a match of the demo league.
#include "match/spielfeld_daten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "model/konfig_ordner.h"
#include "records/manager.h"
#include "model/spieler_config.h"
#include "records/team_config.h"
#include "platform/zufall.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "spielwelt.h"
#include "support/umgebung.h"

namespace {

using spielwelt::kKader;

class Spieldaten : public spielwelt::Spielwelt {
 protected:
  // Every player of a club at strength `staerke`.
  static void staerke(int team, int staerke) {
    for (int spnr = 0; spnr < 2 * kKader; ++spnr)
      if (team_von(spnr) == team) spieler(spnr, spnr % kKader == 0, staerke);
  }
  static int32_t flags(int spnr) { return Teamspieler_Wert(TEAMSP_FLAGS, team_von(spnr), spnr, 0, WERT_LESEN); }
  static void pflicht(int spnr, uint32_t bits) {
    Teamspieler_Wert(TEAMSP_FLAGS, team_von(spnr), spnr, static_cast<int32_t>(bits), WERT_BITS_SETZEN);
  }
};

struct Staerkefall {
  const char* name;
  int staerke[2];
  int moral[2];
  int spielstaerke[2];
};

TEST_F(Spieldaten, TheStrongerClubGainsAndTheSideAheadGetsItsBonus) {
  const Staerkefall faelle[] = {
      // 900 is more than 40 above 800: 999 blended with 39 gives 81, the other
      // 640 gives 56; 25 ahead is a bonus of 1 % each way.
      {"deutlich staerker", {900, 800}, {66, 66}, {81, 55}},
      {"deutlich schwaecher", {800, 900}, {66, 66}, {55, 81}},
      // Within 40 no factor; a difference below 15 gives no bonus.
      {"fast gleich", {700, 720}, {50, 50}, {58, 59}},
  };
  for (const Staerkefall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(Spielfeld_Init());
    for (int seite = 0; seite < 2; ++seite) {
      staerke(seite, f.staerke[seite]);
      Team_Wert(TEAM_MORAL, seite, f.moral[seite], WERT_SCHREIBEN);
    }
    const Spielfeld* s = anlegen(-1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->team_staerke[0], f.staerke[0]);
    EXPECT_EQ(s->team_staerke[1], f.staerke[1]);
    EXPECT_EQ(s->spielstaerke[0], f.spielstaerke[0]);
    EXPECT_EQ(s->spielstaerke[1], f.spielstaerke[1]);
  }
}

TEST_F(Spieldaten, EachSideTakesItsClubsColoursTacticsAndManager) {
  uint8_t farben[36];
  for (int i = 0; i < 36; ++i) farben[i] = static_cast<uint8_t>(i + 1);
  Team_Zeiger(TEAM_FARBEN, welt::kGegner, farben, WERT_SCHREIBEN);
  const uint8_t wahl[8] = {0, 1, 2, 0, 1, 2, 7, 1};  // 7: a damaged record
  Team_Zeiger(TEAM_SPIEL_TAKTIK, welt::kGegner, const_cast<uint8_t*>(wahl), WERT_SCHREIBEN);
  uint8_t gewohnheit[24];
  for (int i = 0; i < 24; ++i) gewohnheit[i] = static_cast<uint8_t>(10 * i);
  Team_Zeiger(TEAM_TAKTIK_GEWOHNHEIT, welt::kGegner, gewohnheit, WERT_SCHREIBEN);
  Manager_Neuer_Mitspieler(welt::kVerein, "Mensch");
  Team_Wert(TEAM_WERT_152, welt::kVerein, 85, WERT_SCHREIBEN);
  Team_Wert(TEAM_WERT_152, welt::kGegner, 85, WERT_SCHREIBEN);

  const Spielfeld* s = anlegen(-1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->team[0], welt::kVerein);
  EXPECT_EQ(s->team[1], welt::kGegner);
  EXPECT_EQ(s->spiel, lock);
  EXPECT_EQ(std::memcmp(s->team_block[1], farben, sizeof farben), 0);
  EXPECT_EQ(std::memcmp(s->taktik_wahl[1], wahl, sizeof wahl), 0);
  const uint8_t werte[8] = {0, 40, 80, 90, 130, 170, 200, 220};  // option k of tactic t at 3 t + k
  EXPECT_EQ(std::memcmp(s->taktik_wert[1], werte, sizeof werte), 0);
  EXPECT_EQ(s->manager_wert[0], 85);
  EXPECT_EQ(s->manager_wert[1], 70);  // a computer club's
  // The computer club's all-round assistant coaches; the manager hired nobody.
  EXPECT_EQ(s->cotrainer[1], 1);
  EXPECT_EQ(s->cotrainer_faehigkeit[1], 75 + 5 * Manager_Schwierigkeit());
  EXPECT_EQ(s->zweiter_assistent[1], 1);
  EXPECT_EQ(s->cotrainer[0], 0);
  EXPECT_EQ(s->zweiter_assistent[0], 0);
  for (int seite = 0; seite < 2; ++seite) {
    EXPECT_EQ(s->wechsel_uebrig[seite], 3);
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(s->wechsel_rein[seite][k], -1);
      EXPECT_EQ(s->wechsel_raus[seite][k], -1);
    }
    EXPECT_EQ(s->haltung[seite], 2);
  }
  // The manager's commitment stands mid-scale, where his tactics slider shows
  // it; the computer club's is its tactics assistant's to set during the match.
  EXPECT_EQ(s->Einsatz[0], 50);
  EXPECT_EQ(s->Einsatz[1], 0);
  EXPECT_FLOAT_EQ(s->tempo_faktor, 1.0f);
}

TEST_F(Spieldaten, OnlyAMatchThatIsShownOrMustBeSimulatedRuns) {
  wettbewerbe();
  // clang-format off
  const struct {
    const char* name;
    int8_t erzwingen;
    uint8_t ansicht;
    bool regel_5;
    uint8_t aktiv;
  } faelle[] = {
      {"nicht gezeigt", 0, 0, false, 0},       {"gezeigt", 0, 1, false, 1},
      {"in weiterer Ansicht", 0, 2, false, 1}, {"Regel 5", 0, 0, true, 1},
      {"erzwungen", 1, 0, false, 1},           {"nie, auch gezeigt", -1, 1, true, 0},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(Spielfeld_Init());
    Wettbewerb_Zeiger(0)->Regel_Bits = f.regel_5 ? 2 : 0;
    const Spielfeld* s = anlegen(f.erzwingen, f.ansicht);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->aktiv, f.aktiv);
    EXPECT_EQ(s->ansicht, f.ansicht);
    EXPECT_EQ(s->halbzeit, 1);  // the first kick-off has run
  }
}

TEST_F(Spieldaten, PlayersTakeTheirInstructionsFromTheLineUp) {
  Spielfeld& s = *anlegen(-1);
  aufstellen(s);
  for (int k = 0; k < 5; ++k) Teamspieler_Wert(TEAMSP_ANWEISUNG_1 + k, welt::kVerein, 3, k, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_ANWEISUNG_3B, welt::kGegner, kKader, 0, WERT_SCHREIBEN);      // F
  Teamspieler_Wert(TEAMSP_ANWEISUNG_1B, welt::kGegner, kKader, 4, WERT_SCHREIBEN);      // G
  Teamspieler_Wert(TEAMSP_ANWEISUNG_1B + 1, welt::kGegner, kKader, 3, WERT_SCHREIBEN);  // H
  s.spieler[20].nummer = 500;  // a player no longer in the club: the defaults
  Spielfeld_Spieler_Eintragen(&s);

  const int8_t feld[8] = {0, 1, 2, 3, 4, 2, 2, 2};
  const int8_t torwart[8] = {2, 2, 2, 2, 2, 0, 4, 3};
  const int8_t fehlt[8] = {2, 2, 2, 2, 2, 2, 2, 2};
  EXPECT_EQ(std::memcmp(s.spieler[3].anweisung, feld, 8), 0);
  EXPECT_EQ(std::memcmp(s.spieler[kKader].anweisung, torwart, 8), 0);
  EXPECT_EQ(std::memcmp(s.spieler[20].anweisung, fehlt, 8), 0);
  s.akteur[0].torwart = 1;
  s.spieler[0].nummer = 501;
  Spielfeld_Spieler_Eintragen(&s);
  EXPECT_EQ(s.spieler[0].anweisung[5], 1);  // a keeper's F defaults to 1
  EXPECT_EQ(s.spieler[0].anweisung_ende, 2);
}

TEST_F(Spieldaten, TheLastTakerOnThePitchWinsAndTheBenchOnlyFillsAGap) {
  Spielfeld& s = *anlegen(-1);
  aufstellen(s);
  pflicht(2, 0x4000);  // free kicks: two on the pitch
  pflicht(5, 0x4000);
  pflicht(12, 0x4000 | 0x8000);  // on the bench: free kicks, and penalties that nobody else takes
  pflicht(4, 0x10000);           // corners: one on the pitch and one on the bench
  pflicht(13, 0x10000);
  pflicht(kKader + 14, 0x8000);  // away: a penalty taker on the bench only
  Spielfeld_Spieler_Eintragen(&s);
  EXPECT_EQ(s.schuetzen[0][SCHUETZE_FREISTOSS], 5);
  EXPECT_EQ(s.schuetzen[0][SCHUETZE_ELFMETER], 12);
  EXPECT_EQ(s.schuetzen[0][SCHUETZE_ECKE], 4);
  EXPECT_EQ(s.schuetzen[1][SCHUETZE_FREISTOSS], -1);
  EXPECT_EQ(s.schuetzen[1][SCHUETZE_ELFMETER], kKader + 14);
  EXPECT_EQ(s.schuetzen[1][SCHUETZE_ECKE], -1);
}

TEST_F(Spieldaten, ManMarkingLinksBothRecordsWhenTheMarkedManPlays) {
  Spielfeld& s = *anlegen(-1);
  aufstellen(s);
  Teamspieler_Wert(TEAMSP_WERT_316, welt::kVerein, 4, kKader + 9, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_WERT_316, welt::kVerein, 6, 450, WERT_SCHREIBEN);  // not in this match
  Spielfeld_Spieler_Eintragen(&s);
  EXPECT_EQ(s.spieler[4].deckt, kKader + 9);
  EXPECT_EQ(s.spieler[kKader + 9].gedeckt_von, 4);
  EXPECT_EQ(s.spieler[6].deckt, -1);
  for (int i = 0; i < SPIELFELD_SPIELER; ++i)
    if (i != kKader + 9) {
      EXPECT_EQ(s.spieler[i].gedeckt_von, -1) << i;
    }
}

TEST_F(Spieldaten, BallOfficialsAndPitchObjectsStandWithTheirFirstActions) {
  const Spielfeld& s = *anlegen(-1);
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  EXPECT_TRUE(ball.aktiv && ball.ist_ball);
  EXPECT_FLOAT_EQ(ball.x, SPIELFELD_LAENGE / 2);
  EXPECT_FLOAT_EQ(ball.y, SPIELFELD_BREITE / 2);
  EXPECT_FLOAT_EQ(ball.aktion[0].tempo, 0.0f);

  const struct {
    int akteur;
    float x;
    float y;
    int32_t animation;  // the sprint of each
  } offizielle[] = {{AKTEUR_SCHIEDSRICHTER, 5400.0f, 3253.0f, 80},
                    {AKTEUR_LINIENRICHTER_1, 2700.0f, 0.0f, 81},
                    {AKTEUR_LINIENRICHTER_2, 8100.0f, 6806.0f, 81}};
  for (const auto& o : offizielle) {
    SCOPED_TRACE(o.akteur);
    const Spielfeld_Akteur& a = s.akteur[o.akteur];
    const Spielfeld_Aktion& e = a.aktion[a.aktion_index];
    EXPECT_TRUE(a.aktiv);
    EXPECT_FLOAT_EQ(e.ziel_x, o.x);
    EXPECT_FLOAT_EQ(e.ziel_y, o.y);
    EXPECT_FLOAT_EQ(a.x, o.x);
    EXPECT_FLOAT_EQ(a.y, o.y);
    EXPECT_FLOAT_EQ(e.tempo, 830.0f);
    EXPECT_EQ(e.animation, o.animation);
  }
  for (int n = 0; n < 4; ++n) {
    const Spielfeld_Akteur& fahne = s.akteur[AKTEUR_ECKFAHNE + n];
    EXPECT_TRUE(fahne.aktiv);
    EXPECT_EQ(fahne.aktion[fahne.aktion_index].animation, ANIMATION_ECKFAHNE + n);
  }
  for (int k = 0; k < 8; ++k) {
    const Spielfeld_Akteur& netz = s.akteur[AKTEUR_NETZ + k];
    EXPECT_TRUE(netz.aktiv);
    EXPECT_EQ(netz.ziel_akteur, -1);
    EXPECT_EQ(netz.aktion[netz.aktion_index].animation, ANIMATION_NETZ_RUHE + k);
  }
  EXPECT_TRUE(s.akteur[AKTEUR_TRAINER].aktiv && s.akteur[AKTEUR_TRAINER + 1].aktiv);
  // The kick-off turned the ends once more; each side attacks the goal away from its own.
  EXPECT_EQ(s.tor_x[0], s.seiten_getauscht ? 0 : SPIELFELD_LAENGE);
  EXPECT_EQ(s.tor_x[1], SPIELFELD_LAENGE - s.tor_x[0]);
  EXPECT_EQ(s.tor_y[0], SPIELFELD_BREITE / 2);
  // The side in possession kicks off: its taker holds the ball.
  ASSERT_GE(s.ballhalter, 0);
  EXPECT_EQ(s.ballhalter / 16, s.ballbesitz);
  EXPECT_EQ(s.akteur[s.ballhalter].rolle, 15);
}

TEST_F(Spieldaten, ANewSetPieceClearsRolesButAKeepersStanceOrDive) {
  Spielfeld& s = *anlegen(-1);
  const uint8_t rollen[] = {36, 46, 48, 5, 88, 47};
  const uint8_t bleiben[] = {36, 46, 48, 0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    s.akteur[i].rolle = rollen[i];
    s.akteur[i].warte_timer = 500.0f;
  }
  s.akteur[AKTEUR_SCHIEDSRICHTER].rolle = 5;
  Spielfeld_Rollen_Loeschen(&s);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(s.akteur[i].rolle, bleiben[i]) << i;
    EXPECT_FLOAT_EQ(s.akteur[i].warte_timer, 0.0f) << i;
  }
  EXPECT_EQ(s.akteur[AKTEUR_SCHIEDSRICHTER].rolle, 5);  // only the players'
}

TEST_F(Spieldaten, EachMatchDrawsFromItsOwnStreamAndTheMainSequenceStays) {
  auto zustand = [](const Spielfeld& s) {
    std::vector<uint8_t> b(SPIELFELD_BYTES);
    Spielfeld kopie = s;
    kopie.startzeit = 0;
    Spielfeld_Satz_Schreiben(kopie, b.data());
    return b;
  };
  Zufall_Set_Seed(99);
  Spielfeld* s = anlegen(1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Zufall_Get_Seed(), 99);
  aufstellen(*s);
  Spielfeld_Spieler_Eintragen(s);
  EXPECT_EQ(Zufall_Get_Seed(), 99);
  const auto erster = zustand(*s);

  // The same match from the same state of the game comes out the same ...
  ASSERT_TRUE(Spielfeld_Init());
  s = anlegen(1);
  aufstellen(*s);
  Spielfeld_Spieler_Eintragen(s);
  EXPECT_EQ(zustand(*s), erster);

  // ... and another one set up from it draws other numbers.
  const int anderes = Spiele_Lock_Index(Spiele_Wettbewerb_Anlegen(true, 2, 1, 1, 0, -1), 0);
  Spiele_Set_Teams(anderes, welt::kVerein, welt::kGegner);
  Zufall_Set_Seed(99);
  ASSERT_TRUE(Spielfeld_Anlegen(anderes, 0, 0, nullptr, -1, 1));
  EXPECT_NE(Spielfeld_Zeiger(anderes)->seed, Spielfeld_Zeiger(lock)->seed);
  EXPECT_EQ(Zufall_Get_Seed(), 99);
}

// ---- a match of the demo league ----

class DemoSpiel : public konfig::KonfigOrdner {
 protected:
  void SetUp() override {
    KonfigOrdner::SetUp();
    const std::string app = testhilfe::demo_app();
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", app.c_str());
    ASSERT_EQ(Team(0), 1);
    ASSERT_EQ(Spieler(0), 1);
    ASSERT_TRUE(Wettbewerb_Init());
    Wettbewerb_Config_Befehle_Lesen(0, 0);
    Spieltag_Set_Schritte_Pro_Minute(70);
    ASSERT_TRUE(Spielfeld_Init());
  }
  void TearDown() override {
    Spielfeld_Exit();
    Wettbewerb_Exit();
    KonfigOrdner::TearDown();
  }

  // The club's squad joins it as its configuration lists it: the first keeper
  // and ten others on the pitch, five on the bench, each at his favourite place.
  static std::vector<int> aufstellen(int team) {
    const Team_Config_Daten& k = *Team_Config(team);
    const auto torwart = [](int spnr) {
      return Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN) == SP_POSITION_TORWART;
    };
    std::vector<int> kader;
    for (int i = 0; i < k.spieleranzahl && kader.empty(); ++i)
      if (torwart(k.spieler[i])) kader.push_back(k.spieler[i]);
    for (int i = 0; i < k.spieleranzahl; ++i)
      if (!torwart(k.spieler[i])) kader.push_back(k.spieler[i]);
    EXPECT_GE(kader.size(), static_cast<std::size_t>(kKader));
    kader.resize(kKader);
    for (std::size_t i = 0; i < kader.size(); ++i) {
      const int spnr = kader[i];
      EXPECT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr, team, 1, 10, 0, 24, -1, false));
      Teamspieler_Wert(TEAMSP_POSITION, team, spnr, Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN), WERT_SCHREIBEN);
      Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, i < 11 ? 0x10 : 0x20, WERT_BITS_SETZEN);
    }
    return kader;
  }
};

TEST_F(DemoSpiel, AMatchOfTheLeagueIsFilledFromItsStoredRecord) {
  // Two clubs of the first league and a match between them.
  int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
  int32_t liga = -1;
  for (int32_t id = Wettbewerb_Get_Erster(); id != -1 && liga == -1; id = Wettbewerb_Get_Naechster(id))
    if (Wettbewerb_Zeiger(id)->BASISLIGA && Wettbewerb_Get_Teams(id, teams) >= 2) liga = id;
  ASSERT_NE(liga, -1);
  const std::vector<int> heim = aufstellen(teams[0]);
  const std::vector<int> gast = aufstellen(teams[1]);
  const int32_t liste = Spiele_Wettbewerb_Anlegen(true, 2, 1, 1, liga, -1);
  const int lock = Spiele_Lock_Index(liste, 0);
  Spiele_Set_Teams(lock, teams[0], teams[1]);
  Spiele_Spiel* satz = Spiele_Get_Spiel(lock, true);
  satz->temperatur = 12;
  satz->zuschauer = 23000;

  Zufall_Set_Seed(31337);
  ASSERT_TRUE(Spielfeld_Anlegen(lock, 0, 0, nullptr, -1, 1));
  Spielfeld& s = *Spielfeld_Zeiger(lock);
  EXPECT_EQ(Zufall_Get_Seed(), 31337);
  EXPECT_EQ(s.aktiv, 1);
  EXPECT_EQ(s.team[0], teams[0]);
  EXPECT_GT(s.team_staerke[0], 0);
  EXPECT_GT(s.spielstaerke[1], 0);

  // The squads in their records, as the formation placement leaves them.
  for (int seite = 0; seite < 2; ++seite) {
    const std::vector<int>& kader = seite ? gast : heim;
    for (int i = 0; i < kKader; ++i) {
      Spielfeld_Spieler& sp = s.spieler[seite * kKader + i];
      sp.nummer = kader[static_cast<std::size_t>(i)];
      sp.status = i < 11 ? SPIELER_AUF_DEM_FELD : SPIELER_AUF_DER_BANK;
      sp.deckt = sp.gedeckt_von = -1;
      s.akteur[seite * kKader + i].torwart = i == 0;
    }
  }
  Spielfeld_Spieler_Eintragen(&s);
  EXPECT_EQ(Zufall_Get_Seed(), 31337);

  int auf_dem_platz = 0;
  for (const Spielfeld_Spieler& sp : s.spieler) {
    if (!(sp.status & SPIELER_AUF_DEM_FELD)) continue;
    ++auf_dem_platz;
    for (int16_t v : sp.werte) {
      EXPECT_GE(v, 0) << sp.nummer;
      EXPECT_LE(v, 999) << sp.nummer;
    }
    EXPECT_GT(sp.werte[0], 0) << sp.nummer;
    EXPECT_GT(sp.Kraft, 0);
    EXPECT_LE(sp.Kraft, SPIELFELD_KRAFT_VOLL);
  }
  EXPECT_EQ(auf_dem_platz, 22);
}

}  // namespace
