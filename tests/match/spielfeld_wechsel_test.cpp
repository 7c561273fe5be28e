// Substitutions during a match: the queue carried out at a kick-off and at
// other restarts, the goalkeeper's gloves, what the statistics learn, and the
// co-trainer's choice of who comes on and who goes off.
#include "match/spielfeld_wechsel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "feld_hilfe.h"
#include "match/spielfeld_standard_verhalten.h"
#include "records/statistik.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_verhalten.h"
#include "platform/zufall.h"
#include "spielwelt.h"

namespace {

class Wechsel : public feld_hilfe::Spielerfeld {
 protected:
  void SetUp() override {
    Spielerfeld::SetUp();
    for (int seite = 0; seite < 2; ++seite) {
      std::fill(std::begin(s->wechsel_rein[seite]), std::end(s->wechsel_rein[seite]), int8_t{-1});
      std::fill(std::begin(s->wechsel_raus[seite]), std::end(s->wechsel_raus[seite]), int8_t{-1});
      s->wechsel_uebrig[seite] = 3;
    }
    s->standard_offen = -1;
    s->kamera_spieler = 9;
    s->foul_spieler = -1;
    // Each side: a keeper and ten on the pitch, five on the bench.
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
      Spielfeld_Akteur& a = stellen(i, 1000.0f + 300.0f * (i % 16), 2000.0f);
      a.aktiv = 1;
      a.torwart = i % 16 == 0;
      s->spieler[i].nummer = 100 + i;
      if (i % 16 > 10) {
        s->spieler[i].status = SPIELER_AUF_DER_BANK;
        a.aktiv = 0;
        a.y = -600.0f;
      }
    }
  }

  void paar(int seite, int k, int rein, int raus) {
    s->wechsel_rein[seite][k] = static_cast<int8_t>(rein);
    s->wechsel_raus[seite][k] = static_cast<int8_t>(raus);
  }
};

TEST_F(Wechsel, AtAKickOffThePlayerGoingOffIsOnTheBenchAtOnce) {
  s->Zustand = ZUSTAND_ANSTOSS;
  Spielfeld_Spieler& alt = s->spieler[5];
  alt.raum_x_min = 1200;
  alt.raum_x_max = 3400;
  alt.defensiv_x = 1500;
  alt.offensiv_y = 2600;
  alt.defensiv_stufe = 1;
  paar(0, 0, 12, 5);
  Spielfeld_Auswechseln(s.get());

  const Spielfeld_Spieler& neu = s->spieler[12];
  EXPECT_EQ(neu.status, SPIELER_AUF_DEM_FELD);
  EXPECT_EQ(s->akteur[12].aktiv, 1);
  EXPECT_EQ(s->akteur[12].rolle, 0);  // nobody walks: the kick-off places him
  EXPECT_EQ(neu.raum_x_min, 1200);
  EXPECT_EQ(neu.raum_x_max, 3400);
  EXPECT_EQ(neu.defensiv_x, 1500);
  EXPECT_EQ(neu.offensiv_y, 2600);
  EXPECT_EQ(neu.defensiv_stufe, 1);  // he plays on the line of the man he replaces

  EXPECT_EQ(alt.status, SPIELER_HAT_FELD_VERLASSEN);
  EXPECT_EQ(s->akteur[5].aktiv, 0);
  int32_t x = 0, y = 0;
  Spielfeld_Bankplatz_Punkt(0, alt.bankplatz, &x, &y);
  EXPECT_FLOAT_EQ(s->akteur[5].x, static_cast<float>(x));
  EXPECT_FLOAT_EQ(s->akteur[5].y, static_cast<float>(y));

  EXPECT_EQ(s->wechsel_uebrig[0], 2);
  EXPECT_EQ(s->wechsel_zaehler[0], 1);
  EXPECT_EQ(s->wechsel_rein[0][0], -1);
  EXPECT_EQ(s->wechsel_raus[0][0], -1);
  EXPECT_EQ(s->standard_offen, -1);
  EXPECT_EQ(s->kamera_spieler, -1);
  EXPECT_EQ(s->ereignis.wort & SPIELFELD_EREIGNIS_WECHSEL, SPIELFELD_EREIGNIS_WECHSEL);
  EXPECT_EQ(s->ereignis.spieler, 12);
  EXPECT_EQ(s->ereignis.zweiter_spieler, 5);
  EXPECT_EQ(s->ereignis.Neu, 1);
}

TEST_F(Wechsel, AtAnyOtherRestartBothWalkAndPlayWaitsForThem) {
  s->Zustand = ZUSTAND_EINWURF;
  paar(1, 2, 27, 21);
  Spielfeld_Auswechseln(s.get());
  // They meet on the touch line: 5400 - 800 + 100 k + 900 t.
  const float treffpunkt = 4600.0f + 200.0f + 900.0f;
  const Spielfeld_Aktion& rein = aktion(27);
  EXPECT_EQ(s->akteur[27].rolle, ROLLE_KOMMT_REIN);
  EXPECT_EQ(s->akteur[27].aktiv, 1);
  EXPECT_EQ(s->spieler[27].status, SPIELER_AUF_DEM_FELD);
  EXPECT_FLOAT_EQ(rein.ziel_x, treffpunkt);
  EXPECT_FLOAT_EQ(rein.ziel_y, 0.0f);
  EXPECT_FLOAT_EQ(rein.tempo, 600.0f);
  const Spielfeld_Aktion& raus = aktion(21);
  EXPECT_EQ(s->akteur[21].rolle, ROLLE_GEHT_RAUS);
  EXPECT_EQ(s->akteur[21].aktiv, 1);  // he is off once he has walked off
  EXPECT_FLOAT_EQ(raus.ziel_x, treffpunkt);
  EXPECT_FLOAT_EQ(raus.ziel_y, 200.0f);
  EXPECT_EQ(s->akteur[21].denken, 0);
  EXPECT_EQ(s->kamera_spieler, 21);
  EXPECT_EQ(s->standard_offen, 2);  // two players still on their way
  EXPECT_EQ(s->wechsel_uebrig[1], 2);
}

TEST_F(Wechsel, TheKeepersGlovesPassOnlyWhenNoOtherKeeperIsLeft) {
  struct Fall {
    const char* name;
    int32_t zustand;
    bool ersatztorwart;  // a keeper waits on the bench
    bool neuer_ist_torwart;
    bool erwartet;
  };
  for (const Fall& f : {Fall{"anstoss", ZUSTAND_ANSTOSS, false, false, true},
                        Fall{"einwurf: er geht noch", ZUSTAND_EINWURF, false, false, false},
                        Fall{"ersatztorwart auf der bank", ZUSTAND_ANSTOSS, true, false, false},
                        Fall{"torwart fuer torwart", ZUSTAND_EINWURF, false, true, true}}) {
    SetUp();
    s->Zustand = f.zustand;
    s->akteur[15].torwart = f.ersatztorwart;
    s->akteur[12].torwart = f.neuer_ist_torwart;
    paar(0, 0, 12, 0);
    Spielfeld_Auswechseln(s.get());
    EXPECT_EQ(s->akteur[12].torwart != 0, f.erwartet) << f.name;
  }
  // A second keeper coming on plays in the field while the first stays.
  SetUp();
  s->Zustand = ZUSTAND_EINWURF;
  s->akteur[12].torwart = 1;
  paar(0, 0, 12, 4);
  Spielfeld_Auswechseln(s.get());
  EXPECT_EQ(s->akteur[12].torwart, 0);
  EXPECT_EQ(s->akteur[0].torwart, 1);
}

TEST_F(Wechsel, PairsOutOfRangeStayAndAPlayerTakenOffAloneCostsNoSubstitution) {
  s->Zustand = ZUSTAND_EINWURF;
  paar(0, 0, 40, 5);
  paar(0, 1, -1, 6);
  // A player sent off goes without a word: his card was the event.
  s->spieler[22].status |= SPIELER_ROT;
  paar(1, 0, -1, 22);
  Spielfeld_Auswechseln(s.get());
  EXPECT_EQ(s->wechsel_rein[0][0], 40);
  EXPECT_EQ(s->wechsel_raus[0][0], 5);
  EXPECT_EQ(s->akteur[6].rolle, ROLLE_GEHT_RAUS);
  EXPECT_EQ(s->wechsel_raus[0][1], -1);
  EXPECT_EQ(s->wechsel_uebrig[0], 3);
  EXPECT_EQ(s->wechsel_zaehler[0], 0);
  EXPECT_EQ(s->akteur[22].rolle, ROLLE_GEHT_RAUS);
  // The only event is the one of player 6.
  EXPECT_EQ(s->ereignis.spieler, 6);
  EXPECT_EQ(s->ereignis.zweiter_spieler, -1);
}

TEST_F(Wechsel, NobodyComesOnForAPlayerSentOffNorOnceTheSubstitutionsAreUsedUp) {
  s->Zustand = ZUSTAND_EINWURF;
  // Side 0: the order was made before player 5 was sent off; he walks off alone.
  s->spieler[5].status |= SPIELER_ROT;
  paar(0, 0, 12, 5);
  // Side 1 has no substitution left: its order lapses and both stay.
  s->wechsel_uebrig[1] = 0;
  paar(1, 0, 28, 20);
  Spielfeld_Auswechseln(s.get());
  EXPECT_EQ(s->spieler[12].status, SPIELER_AUF_DER_BANK);
  EXPECT_EQ(s->akteur[12].aktiv, 0);
  EXPECT_EQ(s->akteur[5].rolle, ROLLE_GEHT_RAUS);
  EXPECT_EQ(s->wechsel_uebrig[0], 3);
  EXPECT_EQ(s->spieler[28].status, SPIELER_AUF_DER_BANK);
  EXPECT_EQ(s->akteur[20].rolle, 0);
  EXPECT_EQ(s->wechsel_zaehler[1], 0);
  for (int t = 0; t < 2; ++t) {
    EXPECT_EQ(s->wechsel_rein[t][0], -1) << t;
    EXPECT_EQ(s->wechsel_raus[t][0], -1) << t;
  }
}

// ---- the statistics of a substitution in a stored match ----

class WechselStatistik : public spielwelt::Spielwelt {
 protected:
  void SetUp() override {
    Spielwelt::SetUp();
    wettbewerbe();
    Statistik_Spieler_Init();
  }
  void TearDown() override {
    Statistik_Spieler_Exit();
    Spielwelt::TearDown();
  }
};

TEST_F(WechselStatistik, ThePlayerComingOnCountsAnAppearanceAndBothTheirSubstitution) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  s->Zustand = ZUSTAND_EINWURF;
  int rein = -1;
  int raus = -1;
  for (int i = 1; i < 16; ++i) {
    if (s->spieler[i].status == SPIELER_AUF_DER_BANK && rein < 0) rein = i;
    if (s->spieler[i].status == SPIELER_AUF_DEM_FELD && raus < 0) raus = i;
  }
  ASSERT_GE(rein, 0);
  ASSERT_GE(raus, 0);
  const int nr_rein = s->spieler[rein].nummer;
  const int nr_raus = s->spieler[raus].nummer;
  const int32_t wettbewerb = Spiele_Get_Spiel(lock, false)->wettbewerb;
  const int einsaetze = Spiele_Get_Erweitertes_Ereignis(wettbewerb, nr_rein, ERWEITERT_EINSATZ);
  s->wechsel_rein[0][0] = rein;
  s->wechsel_raus[0][0] = raus;
  Spielfeld_Auswechseln(s);

  Statistik_Spieler e{};
  ASSERT_TRUE(Statistik_Spieler_Get(nr_rein, &e));
  EXPECT_EQ(e.einsaetze, 1);
  EXPECT_EQ(e.spiel_flags[0], STATISTIK_EINGEWECHSELT);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(wettbewerb, nr_rein, ERWEITERT_EINSATZ), einsaetze + 1);
  ASSERT_TRUE(Statistik_Spieler_Get(nr_raus, &e));
  EXPECT_EQ(e.einsaetze, 1);  // the one of the line-up, booked when the match began
  EXPECT_EQ(e.spiel_flags[0], STATISTIK_AUSGEWECHSELT);
}

// ---- the co-trainer ----

class CoTrainer : public Wechsel {
 protected:
  void SetUp() override {
    Wechsel::SetUp();
    s->cotrainer[0] = 1;
    s->Zustand = ZUSTAND_SPIEL;
    // On the pitch a defender (1), a midfielder (2) and a forward (3) of low
    // weight; on the bench one of each of high weight; everybody else out of
    // the reckoning.
    for (int i = 1; i < 16; ++i) s->spieler[i].status = 0x30;
    linie(1, 1, SPIELER_AUF_DEM_FELD, 100);
    linie(2, 2, SPIELER_AUF_DEM_FELD, 100);
    linie(3, 3, SPIELER_AUF_DEM_FELD, 100);
    linie(11, 1, SPIELER_AUF_DER_BANK, 900);
    linie(12, 2, SPIELER_AUF_DER_BANK, 900);
    linie(13, 3, SPIELER_AUF_DER_BANK, 900);
  }

  // Player i plays in line l (by his anchor points) with every match value `w`.
  void linie(int i, int l, uint32_t status, int16_t w) {
    Spielfeld_Spieler& sp = s->spieler[i];
    sp.status = status;
    sp.defensiv_x = sp.offensiv_x = 1500 + 3000 * (l - 1);
    std::fill(std::begin(sp.werte), std::end(sp.werte), w);
  }

  std::pair<int, int> erstes_paar() const { return {s->wechsel_rein[0][0], s->wechsel_raus[0][0]}; }
};

TEST_F(CoTrainer, EachKindTriesTheLinesInItsOrder) {
  struct Fall {
    const char* name;
    int32_t art;
    int ohne;  // a player left out of the reckoning, -1 none
    int rein;
    int raus;
  };
  for (const Fall& f :
       {Fall{"defensiv", WECHSEL_DEFENSIV, -1, 11, 3}, Fall{"mittelfeld", WECHSEL_MITTELFELD, -1, 12, 2},
        Fall{"ohne verteidiger auf der bank", WECHSEL_DEFENSIV, 11, 12, 3},
        Fall{"ohne stuermer auf dem platz", WECHSEL_DEFENSIV, 3, 11, 2},
        Fall{"mittelfeld ohne mittelfeld", WECHSEL_MITTELFELD, 12, 11, 2}}) {
    SetUp();
    if (f.ohne >= 0) s->spieler[f.ohne].status = 0x30;
    Spielfeld_Auswechslung_Pruefen(s.get(), 0, f.art, -1);
    EXPECT_EQ(erstes_paar(), std::make_pair(f.rein, f.raus)) << f.name;
    EXPECT_EQ(s->wechsel_wunsch[0], 1) << f.name;
  }
  // Without a bench defender and midfielder the forward comes on.
  SetUp();
  s->spieler[11].status = s->spieler[12].status = 0x30;
  Spielfeld_Auswechslung_Pruefen(s.get(), 0, WECHSEL_DEFENSIV, -1);
  EXPECT_EQ(erstes_paar(), std::make_pair(13, 3));
  // The strongest of a line comes on, the weakest goes off; a player with a
  // set-piece role stays out of it.
  SetUp();
  linie(14, 1, SPIELER_AUF_DER_BANK, 950);
  linie(4, 3, SPIELER_AUF_DEM_FELD, 50);
  s->akteur[4].rolle = 10;
  Spielfeld_Auswechslung_Pruefen(s.get(), 0, WECHSEL_DEFENSIV, -1);
  EXPECT_EQ(erstes_paar(), std::make_pair(14, 3));
}

TEST_F(CoTrainer, TheRandomKindTakesBothFromOneShuffledOrder) {
  std::set<int> linien;
  for (int32_t seed = 1; seed <= 40; ++seed) {
    SetUp();
    Zufall_Set_Seed(static_cast<int32_t>(int64_t{seed} * 2654435761LL % ZUFALL_MODUL));
    Spielfeld_Auswechslung_Pruefen(s.get(), 0, WECHSEL_ZUFALL, -1);
    const auto [rein, raus] = erstes_paar();
    ASSERT_GE(rein, 11);
    EXPECT_EQ(rein - 10, raus) << seed;  // bench player 10 + l for pitch player l
    linien.insert(raus);
    EXPECT_EQ(s->wechsel_wunsch[0], 0);
  }
  EXPECT_EQ(linien.size(), 3u);
}

TEST_F(CoTrainer, HeQueuesOnlyWhenHeMayAndTheSideHasSubstitutionsLeft) {
  struct Fall {
    const char* name;
    void (*vorher)(Spielfeld&);
    bool erwartet;
  };
  for (const Fall& f : {
           Fall{"ohne co-trainer", [](Spielfeld& s) { s.cotrainer[0] = 0; }, false},
           Fall{"ball im aus", [](Spielfeld& s) { s.Ballphase = 4; }, false},
           Fall{"einwurf", [](Spielfeld& s) { s.Zustand = ZUSTAND_EINWURF; }, false},
           Fall{"standard in vorbereitung", [](Spielfeld& s) { s.standard_offen = 1; }, false},
           Fall{"standard wartet",
                [](Spielfeld& s) {
                  s.Zustand = ZUSTAND_STANDARD;
                  s.standard_offen = 1;
                },
                true},
           Fall{"verletzung", [](Spielfeld& s) { s.Zustand = ZUSTAND_FOUL; }, true},
           Fall{"drei gewuenscht",
                [](Spielfeld& s) {
                  for (int k = 0; k < 3; ++k) s.wechsel_rein[0][k] = static_cast<int8_t>(20 + k);
                },
                false},
       }) {
    SetUp();
    f.vorher(*s);
    Spielfeld_Auswechslung_Pruefen(s.get(), 0, WECHSEL_DEFENSIV, -1);
    const bool gewechselt = std::count(std::begin(s->wechsel_raus[0]), std::end(s->wechsel_raus[0]), 3) == 1;
    EXPECT_EQ(gewechselt, f.erwartet) << f.name;
  }
}

// The last foul's fouler stays named long after the foul: only one sent off
// goes without his replacement. One booked keeps his; stripped of him, the
// pair took a fit man off alone and the side played on one short.
TEST_F(CoTrainer, APlayerNamedToGoOffReplacesHisChoiceAndOnlyAFoulerSentOffGoesAlone) {
  struct Fall {
    const char* name;
    uint32_t karte;  // the fouler's state bits of his card
    int8_t rein;     // who comes on for him
  };
  for (const Fall& f : {Fall{"vom Platz gestellt", SPIELER_ROT, -1}, Fall{"verwarnt", 0, 14}}) {
    SCOPED_TRACE(f.name);
    SetUp();
    s->foul_spieler = 6;
    s->spieler[6].status = SPIELER_AUF_DEM_FELD | f.karte;
    s->spieler[6].karte = f.karte ? KARTE_ROT : KARTE_GELB;
    paar(0, 0, 14, 6);
    Spielfeld_Auswechslung_Pruefen(s.get(), 0, WECHSEL_DEFENSIV, 1);
    EXPECT_EQ(s->wechsel_rein[0][0], f.rein);
    EXPECT_EQ(s->wechsel_raus[0][0], 6);
    EXPECT_EQ(s->wechsel_rein[0][1], 11);  // the new pair goes behind
    EXPECT_EQ(s->wechsel_raus[0][1], 1);

    // Made at a kick-off, the side keeps its numbers, a man sent off aside.
    const auto spielen = [this] {
      int n = 0;
      for (int i = 0; i < 16; ++i) n += s->spieler[i].status == SPIELER_AUF_DEM_FELD ? 1 : 0;
      return n;
    };
    const int vorher = spielen();
    s->Zustand = ZUSTAND_ANSTOSS;
    Spielfeld_Auswechseln(s.get());
    EXPECT_EQ(spielen(), vorher);
  }
}

}  // namespace
