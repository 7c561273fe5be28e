// The events of a match: which are announced and which stored, goals and own
// goals, the crowd's reaction by a goal's weight, and the referee's cards.
#include "match/spielfeld_ereignis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/spielansicht.h"
#include "match/spielszene_ereignisse.h"
#include "records/spieler.h"
#include "records/team.h"

#include "records/statistik.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_noten.h"
#include "platform/zufall.h"
#include "spielwelt.h"

namespace {

class Ereignisse : public spielwelt::Spielwelt {
 protected:
  void SetUp() override {
    Spielwelt::SetUp();
    s = anlegen();
    ASSERT_NE(s, nullptr);
    aufstellen(*s);
    ASSERT_TRUE(Spiele_Ereignisse_Vorbereiten(lock));
    s->seiten_getauscht = 0;  // side 0 attacks the goal at x = 10800
    Spielfeld_Tore_Setzen(s);
    s->kurz_zaehler[0] = s->kurz_zaehler[1] = 0;
    s->denkpause = 0;
    s->minute = 33;
    s->foul = 0;
    s->ereignis = Spielfeld_Ereignis{};
  }

  // The events stored for the match so far.
  std::vector<Spiele_Ereignis_Daten> gespeichert() const {
    std::vector<Spiele_Ereignis_Daten> liste;
    Spiele_Ereignis_Daten d{};
    for (bool da = Spiele_Erstes_Ereignis(lock, &d); da; da = Spiele_Naechstes_Ereignis(&d)) liste.push_back(d);
    return liste;
  }
  const Spiele_Spiel& spiel() const { return *Spiele_Get_Spiel(lock, false); }

  Spielfeld* s = nullptr;
};

TEST_F(Ereignisse, EachKindIsAnnouncedStoredBothOrNeither) {
  s->akteur[AKTEUR_BALL].x = 1000.0f;  // a save at the goal of side 0
  const int8_t tore = spiel().tore_heim;
  const struct {
    const char* name;
    uint32_t wort;
    int32_t spieler, zweiter;
    bool angesagt, gespeichert;
    uint32_t seite_0;  // the side bit the classifier gives
  } faelle[] = {
      {"Foul", SPIELFELD_EREIGNIS_FOUL, 3, 20, true, true, 1},
      {"Abseits", SPIELFELD_EREIGNIS_ABSEITS, 20, -1, true, false, 0},
      {"Wechsel", SPIELFELD_EREIGNIS_WECHSEL, 25, 27, true, true, 0},
      {"Parade", SPIELFELD_EREIGNIS_PARADE | SPIELFELD_EREIGNIS_TOR, 0, 18, false, true, 0},
      {"Foul ohne Opfer", SPIELFELD_EREIGNIS_FOUL_OHNE_OPFER, 6, -1, false, false, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->ereignis.Neu = 0;
    const std::size_t vorher = gespeichert().size();
    Spielfeld_Statistik_Ereignis(s, f.wort | SPIELFELD_EREIGNIS_SEITE_0, f.spieler, f.zweiter);
    EXPECT_EQ(s->ereignis.Neu, f.angesagt ? 1 : 0);
    if (f.angesagt) {
      EXPECT_EQ(s->ereignis.wort, f.wort | f.seite_0);
      EXPECT_EQ(s->ereignis.spieler, f.spieler);
      EXPECT_EQ(s->ereignis.zweiter_spieler, f.zweiter);
      EXPECT_EQ(s->ereignis.minute, 33);
    }
    const std::vector<Spiele_Ereignis_Daten> liste = gespeichert();
    ASSERT_EQ(liste.size(), vorher + (f.gespeichert ? 1 : 0));
    if (f.gespeichert) {
      // The records hold player numbers.
      EXPECT_EQ(liste.back().code, static_cast<int32_t>(f.wort | f.seite_0));
      EXPECT_EQ(liste.back().spieler, s->spieler[f.spieler].nummer);
      EXPECT_EQ(liste.back().zweiter_spieler, f.zweiter < 0 ? -1 : s->spieler[f.zweiter].nummer);
      EXPECT_EQ(liste.back().minute, 33);
    }
  }
  // A save is no goal of the records.
  EXPECT_EQ(spiel().tore_heim, tore);
}

TEST_F(Ereignisse, TheShortCountersMarkTheWordAndTheNoThinkCounterDropsTheSecondPlayer) {
  s->kurz_zaehler[0] = 1;
  s->denkpause = 2;
  Spielfeld_Statistik_Ereignis(s, SPIELFELD_EREIGNIS_FOUL, 4, 21);
  EXPECT_EQ(s->ereignis.wort, SPIELFELD_EREIGNIS_FOUL | SPIELFELD_EREIGNIS_KURZ_1 | SPIELFELD_EREIGNIS_DENKPAUSE | 1);
  EXPECT_EQ(s->ereignis.zweiter_spieler, -1);

  // An injury keeps its injury number: it names no player.
  Spielfeld_Statistik_Ereignis(s, SPIELFELD_EREIGNIS_VERLETZUNG, 4, 17);
  EXPECT_EQ(s->ereignis.zweiter_spieler, 17);
  EXPECT_NE(s->ereignis.wort & SPIELFELD_EREIGNIS_VERLETZUNG, 0u);
  EXPECT_EQ(gespeichert().back().zweiter_spieler, 17);
}

TEST_F(Ereignisse, AGoalIsCountedCreditedAndStoredAnOwnGoalWithoutAssist) {
  Statistik_Spieler_Init();
  // Side 0 scores at x = 10800: player 9, his pass from player 7.
  s->akteur[AKTEUR_BALL].x = 10900.0f;
  s->letzter_schuetze = 9;
  s->vorlage = 7;
  s->letzte_seite = 0;
  s->hoher_ball = 1;
  Spielfeld_Tor_Zaehlen(s, 1);
  EXPECT_EQ(s->tore[0], 1);
  const uint32_t tor = SPIELFELD_EREIGNIS_TOR | SPIELFELD_EREIGNIS_TORSCHUETZE | SPIELFELD_EREIGNIS_KOPFBALL | 1;
  EXPECT_EQ(s->ereignis.wort, tor);
  EXPECT_EQ(s->ereignis.spieler, 9);
  EXPECT_EQ(s->ereignis.zweiter_spieler, 7);
  EXPECT_EQ(s->statistik[16][STATISTIK_AUFS_TOR], 1);  // the keeper of side 1 faced it
  EXPECT_EQ(spiel().tore_heim, 1);

  // Player 5 of side 0 puts the ball into his own goal at x = 0.
  s->akteur[AKTEUR_BALL].x = -80.0f;
  s->letzter_schuetze = 5;
  s->vorlage = 3;
  s->letzte_seite = 0;
  s->torwart_beruehrung = 1;  // the assist would survive the change of side
  s->hoher_ball = 0;
  Spielfeld_Tor_Zaehlen(s, 0);
  EXPECT_EQ(s->tore[1], 1);
  EXPECT_EQ(s->letzte_seite, 1);
  EXPECT_EQ(s->ereignis.wort, SPIELFELD_EREIGNIS_TOR | SPIELFELD_EREIGNIS_TORSCHUETZE | SPIELFELD_EREIGNIS_EIGENTOR);
  EXPECT_EQ(s->ereignis.spieler, 5);
  EXPECT_EQ(s->ereignis.zweiter_spieler, -1);
  const Spiele_Ereignis_Daten e = gespeichert().back();
  EXPECT_EQ(e.spieler, 5);
  EXPECT_EQ(e.zweiter_spieler, -1);
  EXPECT_EQ(spiel().tore_gast, 1);
  EXPECT_EQ(s->statistik[0][STATISTIK_AUFS_TOR], 1);

  // The scorer's career counts his goal; the own goal counts for nobody.
  Statistik_Spieler karriere;
  ASSERT_TRUE(Statistik_Spieler_Get(s->spieler[9].nummer, &karriere));
  EXPECT_EQ(karriere.tore, 1);
  EXPECT_EQ(Statistik_Spieler_Suchen(s->spieler[5].nummer), -1);
  EXPECT_EQ(Statistik_Spieler_Suchen(s->spieler[7].nummer), -1);
  Statistik_Spieler_Exit();
}

TEST_F(Ereignisse, AfterAWhistledFoulOnlyAGoalIntoTheAwardedSidesNetCounts) {
  s->akteur[AKTEUR_BALL].x = 10900.0f;
  s->letzter_schuetze = 9;
  s->foul = 4;
  s->foul_seite = 0;  // side 0 was fouled; its goal at x = 10800 belongs to side 1
  s->foul_spieler = 20;
  s->gefoulter = 9;
  s->akteur[20].rolle = 43;
  Spielfeld_Tor_Zaehlen(s, 1);
  EXPECT_EQ(s->tore[0], 0);
  EXPECT_EQ(s->foul, 4);

  s->foul_seite = 1;
  Spielfeld_Tor_Zaehlen(s, 1);
  EXPECT_EQ(s->tore[0], 1);
  EXPECT_EQ(s->foul, 0);
  EXPECT_EQ(s->akteur[20].rolle, 0);
}

TEST_F(Ereignisse, AGoalMovesTheCrowdByItsWeight) {
  const int32_t heim = welt::kVerein;
  const int32_t gast = welt::kGegner;
  // clang-format off
  const struct {
    const char* name;
    int32_t vorher, danach, zwei_mehr;
    int32_t gewicht;
  } gewichte[] = {
      {"dreht das Spiel", -1, heim, heim, 5},       {"bleibt weiter", heim, heim, heim, 4},
      {"zwei fehlen noch", gast, gast, heim, 3},    {"bleibt offen", -2, -2, -1, 1},
      {"hilft nicht mehr", gast, gast, gast, 0},
  };
  // clang-format on
  for (const auto& g : gewichte) {
    SCOPED_TRACE(g.name);
    EXPECT_EQ(Spielfeld_Tor_Gewicht(g.vorher, g.danach, g.zwei_mehr, heim), g.gewicht);
  }

  const struct {
    const char* name;
    int32_t gewicht, danach;
    uint8_t tore_eigene, tore_andere;
    int32_t reaktion, eigene, andere;
  } faelle[] = {
      // The goal that takes the scorers through a knock-out tie.
      {"entscheidend", 5, heim, 1, 1, 3, 75, 38},
      // League matches: a lead of one, an equaliser, any other goal.
      {"Fuehrung", 1, -2, 1, 1, 3, 75, 38},
      {"Ausgleich", 1, -2, 0, 1, 3, 70, 41},
      {"sonst", 1, -2, 3, 0, 2, 60, 47},
      {"ohne Gewicht", 0, -2, 1, 1, 0, 50, 50},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->publikum_stimmung[0] = s->publikum_stimmung[1] = 50;
    s->publikum_reaktion[0] = 0;
    s->tore[0] = f.tore_eigene;
    s->tore[1] = f.tore_andere;
    Spielfeld_Torjubel_Gewichtet(s, 0, f.gewicht, f.danach);
    EXPECT_EQ(s->publikum_reaktion[0], f.reaktion);
    EXPECT_EQ(s->publikum_stimmung[0], f.eigene);
    EXPECT_EQ(s->publikum_stimmung[1], f.andere);
  }
  s->publikum_stimmung[0] = 95;
  s->publikum_stimmung[1] = 5;
  Spielfeld_Torjubel_Gewichtet(s, 0, 5, heim);
  EXPECT_EQ(s->publikum_stimmung[0], 100);
  EXPECT_EQ(s->publikum_stimmung[1], 0);
}

// The stored match is the single leg of a cup tie (competition 1), level at 0:0.
TEST_F(Ereignisse, TheTieGivesAGoalItsWeightAndStoppageTimeItsMinute) {
  wettbewerbe();
  Wettbewerb_Daten* pokal = Wettbewerb_Zeiger(1);
  pokal->SPIELTAGE = 1;
  pokal->Spiele_Nummer = Spiele_Wettbewerb_Anlegen(false, 2, 1, 1, 1, -1);
  lock = Spiele_Lock_Index(pokal->Spiele_Nummer, 0);
  Spiele_Set_Teams(lock, welt::kVerein, welt::kGegner);
  Spiele_Tore_Nullen(lock);
  s = anlegen();
  ASSERT_NE(s, nullptr);
  aufstellen(*s);
  ASSERT_TRUE(Spiele_Ereignisse_Vorbereiten(lock));
  s->publikum_stimmung[0] = s->publikum_stimmung[1] = 50;
  // The goal takes side 0 through a tie that still needed its decision.
  Spielfeld_Torjubel(s, 0);
  EXPECT_EQ(s->publikum_reaktion[0], 3);
  EXPECT_EQ(s->publikum_stimmung[0], 75);
  EXPECT_EQ(s->publikum_stimmung[1], 38);

  // A foul two minutes into the first half's stoppage time is kept at its end.
  s->halbzeit = 1;
  s->minute = 47;
  Spielfeld_Statistik_Ereignis(s, SPIELFELD_EREIGNIS_FOUL, 3, 20);
  EXPECT_EQ(s->ereignis.minute, 47);
  EXPECT_EQ(gespeichert().back().minute, 45);
  s->halbzeit = 2;
  s->minute = 60;
  Spielfeld_Statistik_Ereignis(s, SPIELFELD_EREIGNIS_FOUL, 3, 20);
  EXPECT_EQ(gespeichert().back().minute, 60);
}

class Karten : public Ereignisse {
 protected:
  // Player i fouls player `opfer` in a match that passes the foul to the referee.
  void foul(int32_t i, int32_t opfer, int32_t seed) {
    Zufall_Set_Seed(seed * 7919 % ZUFALL_MODUL);
    s->tempo_faktor = 1.0f;
    s->foul_spieler = static_cast<int8_t>(i);
    s->gefoulter = static_cast<int8_t>(opfer);
    Spielfeld_Foul_Ahnden(s);
  }
};

TEST_F(Karten, AFoulTheRefereeLetsGoUnjudgedStillGoesOnRecord) {
  // At four times the steps a minute the referee judges only some fouls;
  // every one of them brings its free kick and belongs in the record.
  int ohne_entscheidung = 0;
  for (int32_t seed = 1; seed <= 40; ++seed) {
    s->spieler[5].karte = KARTE_KEINE;
    s->spieler[5].status = SPIELER_AUF_DEM_FELD;
    const std::size_t vorher = gespeichert().size();
    Zufall_Set_Seed(seed * 7919 % ZUFALL_MODUL);
    s->tempo_faktor = 4.0f;
    s->foul_spieler = 5;
    s->gefoulter = 20;
    s->ereignis.Neu = 0;
    Spielfeld_Foul_Ahnden(s);
    const std::vector<Spiele_Ereignis_Daten> liste = gespeichert();
    ASSERT_EQ(liste.size(), vorher + 1) << seed;
    EXPECT_NE(static_cast<uint32_t>(liste.back().code) & SPIELFELD_EREIGNIS_FOUL, 0u) << seed;
    EXPECT_EQ(s->ereignis.Neu, 1) << seed;
    if (s->spieler[5].karte == KARTE_KEINE) ++ohne_entscheidung;
  }
  EXPECT_GT(ohne_entscheidung, 0);
}

TEST_F(Karten, AGoalkeeperIsNeverSentOffAndKeepsHisYellowCard) {
  s->schiri_haerte = 6;
  s->pass_marke = 1;
  bool gelb = false;
  for (int32_t seed = 1; seed <= 200; ++seed) {
    foul(0, 20, seed);
    const uint8_t karte = s->spieler[0].karte;
    ASSERT_TRUE(karte == KARTE_KEINE || karte == KARTE_VERWARNT || karte == KARTE_GELB) << seed;
    if (gelb) {
      ASSERT_EQ(karte, KARTE_GELB) << "seed " << seed << ": his booking was lost";
    }
    gelb = gelb || karte == KARTE_GELB;
  }
  EXPECT_TRUE(gelb);
  EXPECT_EQ(s->gelb[0], 1);
  EXPECT_EQ(s->rot[0], 0);
  EXPECT_EQ(s->spieler[0].status & (SPIELER_GELBROT | SPIELER_ROT), 0u);
}

TEST_F(Karten, AFoulInThePenaltyAreaNeverBringsARedCard) {
  s->foul_strafraum = 1;
  s->schiri_haerte = 6;
  s->pass_marke = 1;
  for (int32_t seed = 1; seed <= 200; ++seed) {
    s->spieler[5].karte = KARTE_KEINE;
    foul(5, 20, seed);
    ASSERT_NE(s->spieler[5].karte, KARTE_ROT) << seed;
  }
  EXPECT_EQ(s->rot[0], 0);
}

TEST_F(Karten, ASecondYellowSendsAFieldPlayerOffIntoTheSubstitutionList) {
  // A foul that stopped a pass always brings a card, and in the penalty area
  // never a red one.
  s->pass_marke = 1;
  s->foul_strafraum = 1;
  s->wechsel_raus[0][0] = 2;
  s->wechsel_raus[0][1] = 5;
  s->wechsel_rein[0][1] = 12;
  foul(5, 20, 11);
  ASSERT_EQ(s->spieler[5].karte, KARTE_GELB);
  EXPECT_EQ(s->ereignis.wort, SPIELFELD_EREIGNIS_GELB | SPIELFELD_EREIGNIS_FOUL | 1);
  EXPECT_EQ(s->wechsel_rein[0][1], 12);
  foul(5, 20, 12);
  ASSERT_EQ(s->spieler[5].karte, KARTE_GELBROT);
  EXPECT_EQ(s->ereignis.wort, SPIELFELD_EREIGNIS_GELBROT | SPIELFELD_EREIGNIS_FOUL | 1);
  EXPECT_EQ(s->ereignis.spieler, 5);
  EXPECT_EQ(s->ereignis.zweiter_spieler, 20);
  EXPECT_NE(s->spieler[5].status & SPIELER_GELBROT, 0u);
  EXPECT_NE(Teamspieler_Wert(TEAMSP_FLAGS, welt::kVerein, 5, 0, WERT_LESEN) & SPIELER_GELBROT, 0);
  // He stood in the list already: his incoming player is dropped.
  EXPECT_EQ(s->wechsel_raus[0][1], 5);
  EXPECT_EQ(s->wechsel_rein[0][1], -1);
  EXPECT_EQ(s->gelb[0], 2);
  EXPECT_EQ(gespeichert().back().code & SPIELFELD_EREIGNIS_GELBROT, SPIELFELD_EREIGNIS_GELBROT);

  // A red card takes the first free place.
  s->foul_strafraum = 0;
  for (int32_t seed = 1; s->spieler[6].karte != KARTE_ROT && seed < 5000; ++seed) {
    s->spieler[6].karte = KARTE_KEINE;
    foul(6, 20, seed);
  }
  ASSERT_EQ(s->spieler[6].karte, KARTE_ROT);
  EXPECT_EQ(s->wechsel_raus[0][2], 6);
  EXPECT_NE(s->spieler[6].status & SPIELER_ROT, 0u);
  EXPECT_EQ(s->rot[0], 1);
}

TEST_F(Karten, WithoutACardTheFoulIsStillAnEvent) {
  s->schiri_haerte = 0;  // Zufall(0, 0) > 2 never: m = 3
  int32_t seed = 1;
  for (; seed < 500; ++seed) {
    s->spieler[7].karte = KARTE_KEINE;
    s->ereignis = Spielfeld_Ereignis{};
    foul(7, 21, seed);
    if (s->spieler[7].karte == KARTE_KEINE) break;
  }
  ASSERT_EQ(s->spieler[7].karte, KARTE_KEINE);
  EXPECT_EQ(s->ereignis.wort, SPIELFELD_EREIGNIS_FOUL | 1);
  EXPECT_EQ(s->ereignis.zweiter_spieler, 21);

  // No fouled player: nothing to announce.
  for (; seed < 1000; ++seed) {
    s->spieler[7].karte = KARTE_KEINE;
    s->ereignis = Spielfeld_Ereignis{};
    foul(7, -1, seed);
    if (s->spieler[7].karte == KARTE_KEINE) break;
  }
  EXPECT_EQ(s->ereignis.Neu, 0);
}

// A goal of a match the manager follows beside the shown one reaches the
// message line of the active view; a match nobody follows says nothing there.
TEST_F(Ereignisse, AGoalOfAFollowedMatchIsAnnouncedInTheActiveView) {
  Statistik_Spieler_Init();
  auto gezeigt = std::make_unique<Spielfeld>();
  gezeigt->startzeit = 5000;
  for (Spielansicht& a : Spielansichten) a.Aktiv = 0, a.Meldung[0] = '\0';
  Spielansichten[1].Aktiv = 1;
  Spielansichten[1].Spielfeld = gezeigt.get();
  struct Fall {
    uint8_t ansicht;
    int32_t schuetze;
    std::string meldung;
  };
  const std::string heim = Team_Name(s->team[0]), gast = Team_Name(s->team[1]);
  const std::string schuetze = Spieler_Name(s->spieler[9].nummer);
  const Fall faelle[] = {
      {0, 9, ""},
      {2, 9, heim + "-" + gast + " 2:0 (33.Min " + schuetze + " f\xfcr " + heim + ")"},
      {2, -1, heim + "-" + gast + " 3:0 (33.Min f\xfcr " + heim + ")"},
  };
  s->tore[0] = s->tore[1] = 0;
  for (const Fall& f : faelle) {
    Spielansichten[1].Meldung[0] = '\0';
    s->ansicht = f.ansicht;
    s->akteur[AKTEUR_BALL].x = 10900.0f;
    s->letzter_schuetze = f.schuetze;
    s->vorlage = -1;
    s->letzte_seite = 0;
    if (f.ansicht == 0) s->tore[0] = 0;
    Spielfeld_Tor_Zaehlen(s, 1);
    EXPECT_EQ(std::string(Spielansichten[1].Meldung), f.meldung) << int{f.ansicht} << " " << f.schuetze;
    if (!f.meldung.empty()) {
      EXPECT_EQ(Spielansichten[1].Meldung_Zeit, 5000u);
    }
  }
  s->ansicht = 0;
  for (Spielansicht& a : Spielansichten) a.Aktiv = 0, a.Spielfeld = nullptr, a.Meldung[0] = '\0';
}

// The events window lists a goal without an assist without a name in
// brackets, never the model's error text for a missing player.
TEST_F(Ereignisse, TheEventsWindowNamesNoAssistWhereThereWasNone) {
  const Ereignisse_Farben farben{1, 2, 3, 4};
  const auto name = [](int32_t spnr) { return Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN); };
  const uint32_t tor = SPIELFELD_EREIGNIS_TOR | SPIELFELD_EREIGNIS_TORSCHUETZE | SPIELFELD_EREIGNIS_SEITE_0;
  const std::vector<Spiele_Ereignis_Daten> ereignisse = {{9, -1, static_cast<int32_t>(tor), 35},
                                                         {9, 7, static_cast<int32_t>(tor), 40}};
  const std::vector<std::string> zeilen = Ereignisse_Zeilen(ereignisse, farben, name);
  ASSERT_EQ(zeilen.size(), 2u);
  for (const std::string& z : zeilen) EXPECT_EQ(z.find("_Error"), std::string::npos) << z;
  EXPECT_EQ(zeilen[0].find('('), std::string::npos) << zeilen[0];
  EXPECT_NE(zeilen[1].find(std::string("(") + Spieler_Name(7) + ")"), std::string::npos) << zeilen[1];
}

}  // namespace
