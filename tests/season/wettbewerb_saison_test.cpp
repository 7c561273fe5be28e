// The competitions through a season: planning into the calendar, starts,
// qualified clubs, friendlies and the association's vote.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "records/news.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "model/kleine_welt.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_saison.h"
#include "records/wettbewerb_spielplan.h"
#include "support/umgebung.h"
#include "demo_saison.h"

namespace {

bool benutzt(const Wettbewerb_Daten* w) { return w && w->Name[0]; }

class DemoSaison : public demo::Saison {
 protected:
  // Entrants (list B) and participants (list A) of a record.
  static std::set<int> teams(const Wettbewerb_Daten& w) {
    std::set<int> t;
    for (int i = 0; i < std::min(w.Teams_Gemeldet, 128); ++i) t.insert(w.Liste_B[i]);
    for (int i = 0; i < std::min(w.Teams_Aktuell, 128); ++i) t.insert(w.Liste_A[i]);
    return t;
  }
  // Stages whose clubs are all known before the season (the rest come from
  // other competitions during it).
  static bool teams_bekannt(const Wettbewerb_Daten& w) {
    return w.Teams_Gemeldet >= w.TEAMS || w.Teams_Aktuell >= w.TEAMS;
  }
};

TEST_P(DemoSaison, EveryCompetitionHasItsDatesAndNoClubPlaysTwiceOnADay) {
  std::map<int32_t, std::vector<int32_t>> tage;  // slot -> season days
  auto tage_von = [&](int32_t slot) -> const std::vector<int32_t>& {
    if (!tage.count(slot))
      for (int32_t st = 0; st < KALENDER_SAISONTAGE; ++st)
        if (Kalender_Slot_Spielt(st, slot)) tage[slot].push_back(st);
    return tage[slot];
  };
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!benutzt(w) || w->Dummy) continue;
    ASSERT_GE(w->Termin, 0) << w->Name;
    const std::vector<int32_t>& eigene = tage_von(w->Termin);
    ASSERT_EQ(static_cast<int>(eigene.size()), w->SPIELTAGE * w->BEST_OF_X) << w->Name;
    // The calendar finds the competition by its slot.
    for (int32_t st : eigene) EXPECT_TRUE(Kalender_Wettbewerb_Spielt_Am_Tag(st, w->Id)) << w->Name;
    // A later stage plays after the one before it.
    const Wettbewerb_Daten* vor = Wettbewerb_Vorige_Runde(w);
    if (vor) {
      ASSERT_FALSE(tage_von(vor->Termin).empty());
      EXPECT_GT(eigene.front(), tage_von(vor->Termin).back()) << w->Name;
    }
  }
  // Every stage found its dates at the first try.
  const std::string log = host::log_captured();
  int eingetragen = 0;
  for (std::size_t p = log.find("wird eingetragen"); p != std::string::npos; p = log.find("wird eingetragen", p + 1))
    ++eingetragen;
  EXPECT_EQ(eingetragen, static_cast<int>(tage.size()));
  for (int32_t st = 0; st < KALENDER_SAISONTAGE; ++st) {
    int32_t ids[MAX_WETTBEWERBE];
    const int n = Kalender_Get_Spieltag(st, true, ids);
    for (int a = 0; a < n; ++a) {
      const Wettbewerb_Daten* wa = Wettbewerb_Zeiger(ids[a]);
      for (int b = a + 1; b < n; ++b) {
        const Wettbewerb_Daten* wb = Wettbewerb_Zeiger(ids[b]);
        if (wa->Termin == wb->Termin) continue;  // groups of one stage
        ASSERT_TRUE(teams_bekannt(*wa) && teams_bekannt(*wb)) << wa->Name << " / " << wb->Name << " day " << st;
        for (int t : teams(*wa)) EXPECT_FALSE(teams(*wb).count(t)) << wa->Name << " / " << wb->Name << " " << t;
      }
    }
  }
}

// Through the season day by day: competitions start in their qualification
// weeks and enter their matches; on no day does a club play twice.
TEST_P(DemoSaison, ASeasonOfStartedCompetitionsPlaysEveryClubOnceADay) {
  while (!Kalender_Tag_Weiter()) {
  }
  int ligaspiele = 0, pokalspiele = 0, heimrecht_amateur = 0;
  for (int32_t st = 0; st < KALENDER_SAISONTAGE; ++st) {
    const int32_t tag = Kalender_Get_Saisonstart() + st;
    int32_t ids[MAX_WETTBEWERBE];
    const int n = Kalender_Get_Spieltag(tag, true, ids);
    std::set<int> heute;
    for (int k = 0; k < n; ++k) {
      const Wettbewerb_Daten* w = Wettbewerb_Zeiger(ids[k]);
      int32_t leg = 0;
      const int32_t spieltag = Kalender_Get_Spieltag_Nummer(tag, ids[k], &leg);
      ASSERT_GE(spieltag, 0);
      for (int i = 0; i < Wettbewerb_Spiele_Pro_Spieltag(w, spieltag); ++i) {
        const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, spieltag, leg, i);
        ASSERT_NE(lock, 0) << w->Name;
        const Spiele_Spiel s = *Spiele_Get_Spiel(lock, true);
        Spiele_Unlock(lock);
        if (s.heim < 0) continue;  // not drawn yet
        EXPECT_TRUE(heute.insert(s.heim).second) << s.heim << " twice on day " << st;
        EXPECT_TRUE(heute.insert(s.gast).second) << s.gast << " twice on day " << st;
        (w->BASISLIGA ? ligaspiele : pokalspiele)++;
        if (w->Modus & AMATEUR_HEIMRECHT) {
          EXPECT_FALSE(Wettbewerb_Team_Amateur(s.gast) && !Wettbewerb_Team_Amateur(s.heim)) << w->Name;
          heimrecht_amateur += Wettbewerb_Team_Amateur(s.heim) && !Wettbewerb_Team_Amateur(s.gast);
        }
      }
    }
  }
  // Four leagues of a whole season; the first round of both cups, the two legs
  // of the qualification's two ties and the two international groups.
  const int pro_liga = GetParam() ? 4 : 18;
  EXPECT_EQ(ligaspiele, 4 * pro_liga * (pro_liga - 1));
  const int pokal = GetParam() ? 8 : 64;
  const int gruppe = GetParam() ? 2 : 4;
  EXPECT_EQ(pokalspiele, 2 * (pokal / 2) + 2 * 2 + 2 * gruppe * (gruppe - 1));
  if (!GetParam()) {
    EXPECT_GT(heimrecht_amateur, 0);
  }
}

// A new game started after another in the same run starts its competitions
// as the first one did: none of the first game's match lists, events or
// all-time records stay behind (they shifted the new game's list numbers and
// its days' results by what had been played before).
TEST_P(DemoSaison, ANewStartInTheSameRunKeepsNothingOfTheGameBefore) {
  const auto listen = [] {
    std::vector<int32_t> nummern;
    for (int i = 0; i < MAX_WETTBEWERBE; ++i)
      if (const Wettbewerb_Daten* w = Wettbewerb_Record(i); benutzt(w)) nummern.push_back(w->Spiele_Nummer);
    return nummern;
  };
  // The first game plays its first match.
  const std::vector<int32_t> erste = listen();
  ASSERT_FALSE(erste.empty());
  const auto erstes_spiel = [&] { return Spiele_Get_Spiel(Spiele_Lock_Index(erste.front(), 0), true); };
  Spiele_Spiel* spiel = erstes_spiel();
  ASSERT_NE(spiel, nullptr);
  Spiele_Set_Ergebnis(Spiele_Lock_Index(erste.front(), 0), 3, 1, 0);
  ASSERT_EQ(spiel->tore_heim, 3);

  Kalender_Init(nullptr);
  ASSERT_TRUE(Wettbewerbe_Starten(0, 0));
  Kalender_Jedes_Jahr();
  EXPECT_EQ(listen(), erste);
  spiel = erstes_spiel();
  ASSERT_NE(spiel, nullptr);
  EXPECT_LT(spiel->tore_heim, 0);
}

INSTANTIATE_TEST_SUITE_P(KleinUndVoll, DemoSaison, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Klein" : "Voll"; });

// A started calendar, forty clubs without players and an empty competition table.
class Saison : public ::testing::Test {
 protected:
  void SetUp() override {
    Zufall_Init();  // seeds from the clock on its first use otherwise
    Zufall_Set_Seed(4711);
    // A whole-program test before wires the requester to the game, which logs
    // a message to all once more: the messages counted here are the module's.
    Team_Requester_Haken = {};
    Kalender_Init(nullptr);
    ASSERT_TRUE(Team_Tabelle_Anlegen(40));
    ASSERT_TRUE(Wettbewerb_Init());
    host::log_clear_captured();
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Kalender_Exit();
    Team_Freigeben(1);
  }
  // Record `index` (id = index) of its own kind, named "W<index>".
  static Wettbewerb_Daten* record(int index, int teams) {
    Wettbewerb_Daten* w = Wettbewerb_Record(index);
    Wettbewerb_Standard_Record(*w);
    std::snprintf(w->Name, sizeof w->Name, "W%d", index);
    w->Id = index;
    w->Art = index;
    w->TEAMS = teams;
    return w;
  }
  static void melden(Wettbewerb_Daten* w, std::initializer_list<int> teams) {
    for (int t : teams) w->Liste_B[w->Teams_Gemeldet++] = static_cast<uint16_t>(t);
  }
  static std::set<int> liste_a(const Wettbewerb_Daten* w) {
    return std::set<int>(w->Liste_A, w->Liste_A + w->Teams_Aktuell);
  }
  static int zaehlen(const std::string& text) {
    const std::string log = host::log_captured();
    int n = 0;
    for (std::size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + 1)) ++n;
    return n;
  }
};

TEST(WettbewerbFindetStatt, FromItsStartYearEveryIntervalAndNeverOnceStopped) {
  // clang-format off
  struct Fall {
    int startjahr, alle;
    std::set<int> saisons;
  } faelle[] = {
      {3, 4, {3, 7, 11}},
      {10, 1, {10, 11, 12}},
      {0, 5, {0, 5, 10}},
      {2, -1, {}},  // stopped: not every season
      {0, 0, {}},   // no interval: never, and no division by zero
  };
  // clang-format on
  for (const Fall& f : faelle) {
    Wettbewerb_Daten w;
    Wettbewerb_Standard_Record(w);
    w.STARTJAHR = f.startjahr;
    w.ALLE_X_JAHRE = f.alle;
    for (int s = 0; s <= 12; ++s)
      EXPECT_EQ(Wettbewerb_Findet_Statt(&w, s), f.saisons.count(s) == 1) << f.startjahr << "/" << f.alle << " " << s;
  }
}

TEST_F(Saison, RuleChangeNeedsAMajorityOfTheVotesCast) {
  struct Fall {
    std::vector<bool> stimmen;
    bool angenommen;
  } faelle[] = {
      {{true, true, false}, true},
      {{true, false, false}, false},
      {{}, false},  // nobody answered: unattended seasons keep their rules
      {{true, false}, false},
      {{true}, true},
  };
  Wettbewerb_Abstimmung* a = Wettbewerb_Abstimmung_Zustand();
  ASSERT_NE(a, nullptr);
  for (const Fall& f : faelle) {
    *a = {12, 0, 0};
    for (bool ja : f.stimmen) Wettbewerb_Regel_Stimme(ja);
    EXPECT_EQ(Wettbewerb_Regel_Auswerten(), f.angenommen ? 12 : 0) << f.stimmen.size();
    EXPECT_EQ(a->vorschlag, 0);
  }
}

TEST_F(Saison, BestOfTwoIsProposedInSeasonFifteenAndHalvesALeaguesMatchDays) {
  EXPECT_EQ(Wettbewerb_Regel_Vorschlagen(), 0);
  Kalender_Datum datum;
  datum.Tagnummer = Kalender_Tag_Von_Datum(1, 7, 2014);
  Kalender_Init(&datum);
  ASSERT_EQ(Kalender_Get_Saison(), 15);
  EXPECT_EQ(Wettbewerb_Regel_Vorschlagen(), 1);
  EXPECT_STREQ(Wettbewerb_Regel_Text(1),
               "Die Best-Of-2-Regel. Die Punkte in der Ligatabelle werden nur noch nach einem Hin- und Rückspiel "
               "vergeben."_w);

  Wettbewerb_Daten* liga = record(0, 18);
  liga->BASISLIGA = 1;
  liga->Modus = RUECKSPIELE | HEIMRECHT | RUECKSPIEL_SOFORT;
  liga->SPIELTAGE = 34;
  Wettbewerb_Daten* pokal = record(1, 16);
  pokal->Modus = KO_SYSTEM;
  pokal->SPIELTAGE = 4;
  Wettbewerbe_Vorbereiten();
  for (Wettbewerb_Daten* w : {liga, pokal}) Wettbewerb_Regel_Anwenden(w, 1);
  EXPECT_EQ(liga->BEST_OF_X, 2);
  EXPECT_EQ(liga->SPIELTAGE, 17);
  EXPECT_FALSE(liga->Modus & RUECKSPIEL_SOFORT);
  EXPECT_EQ(Spiele_Anzahl(liga->Spiele_Nummer), 17 * 9 * 2);
  EXPECT_EQ(pokal->BEST_OF_X, 1);
  // Its abolition brings the 34 single match days back.
  Wettbewerb_Regel_Anwenden(liga, 2);
  EXPECT_EQ(liga->BEST_OF_X, 1);
  EXPECT_EQ(liga->SPIELTAGE, 34);
  EXPECT_EQ(Spiele_Anzahl(liga->Spiele_Nummer), 34 * 9);
}

TEST_F(Saison, StartTakesTheEntrantsFillsFromNumberRangesOrStopsTheCompetition) {
  Wettbewerb_Daten* a = record(0, 4);
  melden(a, {5, 6, 7, 8});
  EXPECT_TRUE(Wettbewerb_Starten(a, false));
  EXPECT_TRUE(a->Gestartet);
  EXPECT_EQ(a->Teams_Aktuell, 4);
  EXPECT_EQ(a->Teams_Gemeldet, 0);
  EXPECT_EQ(liste_a(a), (std::set<int>{5, 6, 7, 8}));
  EXPECT_EQ(a->Los_Reihenfolge[3], 3);
  EXPECT_FALSE(Wettbewerb_Starten(a, false));

  // Clubs 5..12 of which the kind holds 5..8 and 11 already.
  Wettbewerb_Daten* b = record(1, 4);
  b->Art = a->Art;
  melden(b, {11});
  b->Auffuellen[0] = {5, 12, 3};
  b->Anz_Auffuellen = 1;
  EXPECT_TRUE(Wettbewerb_Starten(b, false));
  EXPECT_EQ(liste_a(b), (std::set<int>{9, 10, 11, 12}));

  Wettbewerb_Daten* c = record(2, 4);
  melden(c, {20, 21});
  EXPECT_FALSE(Wettbewerb_Starten(c, false));
  EXPECT_FALSE(c->Gestartet);
  EXPECT_EQ(zaehlen("Wettbewerb W2 angehalten: Zu wenig Teams"), 1);
  EXPECT_FALSE(Wettbewerb_Findet_Statt(c, 1));
}

// A stage that fills its places from a number range takes no club that an
// earlier stage of its competition knocked out: the qualification has played,
// its winners 5 and 6 are entered, and it collects its entrants for the next
// season (as its qualification run leaves it), while its losers 7 and 8 lie in
// the range beside the free clubs 9 and 10.
TEST_F(Saison, AStageFillsWithNoClubThatAnEarlierStageKnockedOut) {
  Wettbewerb_Daten* quali = record(0, 4);
  melden(quali, {5, 6, 7, 8});
  ASSERT_TRUE(Wettbewerb_Starten(quali, false));
  quali->Meldung_Offen = 1;
  Wettbewerb_Daten* gruppe = record(1, 4);
  gruppe->Art = quali->Art;
  melden(gruppe, {5, 6});
  gruppe->Auffuellen[0] = {7, 10, 2};
  gruppe->Anz_Auffuellen = 1;
  EXPECT_TRUE(Wettbewerb_Starten(gruppe, false));
  EXPECT_EQ(liste_a(gruppe), (std::set<int>{5, 6, 9, 10}));
}

TEST_F(Saison, DailyStepStartsACompetitionInItsQualificationWeekOnly) {
  Wettbewerb_Daten* woche_2 = record(0, 2);
  melden(woche_2, {1, 2});
  woche_2->QUALIWOCHE = 2;
  Wettbewerb_Daten* ohne = record(1, 2);
  melden(ohne, {3, 4});
  int32_t start = -1;
  while (Kalender_Get_Tag() < 30) {
    Kalender_Tag_Weiter();
    if (woche_2->Gestartet && start < 0) start = Kalender_Get_Tag();
  }
  EXPECT_EQ(start, 8);  // the first day of the season's week 2
  EXPECT_FALSE(ohne->Gestartet);
  EXPECT_TRUE(Wettbewerb_Starten(ohne, false));
  EXPECT_TRUE(ohne->Gestartet);
}

// Two drawn groups of one stage starting on one day: the later group swaps
// clubs with the earlier one, so the earlier group's matches may be entered
// only after that, or a club swapped away still plays in both.
TEST_F(Saison, DrawnGroupsStartingOnOneDayEnterTheirMatchesWithTheirFinalClubs) {
  Wettbewerb_Daten* a = record(0, 4);
  Wettbewerb_Daten* b = record(1, 4);
  a->Parallelgruppe = 1;
  b->Vorgruppe = 0;
  b->Art = a->Art;
  for (Wettbewerb_Daten* g : {a, b}) {
    g->Modus = RUECKSPIELE | LOSEN;
    g->SPIELTAGE = 6;
    g->QUALIWOCHE = 2;
  }
  melden(a, {1, 2, 3, 4});
  melden(b, {5, 6, 7, 8});
  Wettbewerbe_Vorbereiten();
  while (Kalender_Get_Tag() < 20) Kalender_Tag_Weiter();
  ASSERT_TRUE(a->Gestartet && b->Gestartet);
  // The clubs of every match of a group, all its match days and legs.
  auto spielende = [](const Wettbewerb_Daten* g) {
    std::set<int> t;
    for (int d = 0; d < g->SPIELTAGE; ++d)
      for (int leg = 0; leg < std::max(g->BEST_OF_X, 1); ++leg)
        for (int i = 0; i < Wettbewerb_Spiele_Pro_Spieltag(g, d); ++i) {
          const int lock = Spiele_Lock_Spiel(g->Spiele_Nummer, d, leg, i);
          if (!lock) continue;
          const Spiele_Spiel s = *Spiele_Get_Spiel(lock, true);
          Spiele_Unlock(lock);
          t.insert(s.heim);
          t.insert(s.gast);
        }
    return t;
  };
  const std::set<int> in_a = liste_a(a), in_b = liste_a(b);
  std::set<int> alle = in_a;
  alle.insert(in_b.begin(), in_b.end());
  EXPECT_EQ(alle, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The draw mixed them (with this seed it does), and every group plays its own clubs.
  EXPECT_NE(in_a, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(spielende(a), in_a);
  EXPECT_EQ(spielende(b), in_b);
}

TEST_F(Saison, MoreImportantCompetitionTakesAClubFromTheEntrantsOfAnother) {
  // Table 2 sent club 7 to competition 1; its next clubs are 8 and 9.
  Wettbewerb_Daten* quelle = record(2, 3);
  quelle->Liste_C[0] = 7, quelle->Liste_C[1] = 8, quelle->Liste_C[2] = 9;
  Wettbewerb_Daten* ich = record(0, 4);
  Wettbewerb_Daten* andere = record(1, 4);
  andere->Art = ich->Art;
  melden(andere, {7, 30});
  andere->Herkunft[0] = 2;
  melden(ich, {8});

  ich->WICHTIG = 60, andere->WICHTIG = 70;
  EXPECT_TRUE(Wettbewerb_Team_Gemeldet_Pruefen(0, 7, true, -1));
  EXPECT_EQ(andere->Liste_B[0], 7);
  EXPECT_TRUE(Wettbewerb_Team_Gemeldet_Pruefen(0, 8, true, -1));

  // The other way round the club is free; the first club of its table that
  // neither competition holds takes its place.
  ich->WICHTIG = 80;
  EXPECT_FALSE(Wettbewerb_Team_Gemeldet_Pruefen(0, 7, true, -1));
  EXPECT_EQ(andere->Liste_B[0], 9);
  EXPECT_EQ(andere->Teams_Gemeldet, 2);
  // Without a table to come from the place is given up.
  EXPECT_FALSE(Wettbewerb_Team_Gemeldet_Pruefen(0, 30, true, -1));
  EXPECT_EQ(andere->Teams_Gemeldet, 1);
  EXPECT_EQ(andere->Liste_B[0], 9);
}

TEST_F(Saison, QualifiedClubGoesToAGroupWithRoomOrIsLeftOutWithoutWaiting) {
  Wettbewerb_Daten* a = record(0, 2);
  Wettbewerb_Daten* b = record(1, 2);
  a->Parallelgruppe = 1;
  b->Vorgruppe = 0;
  b->Art = a->Art;
  Team_Qualifiziert(b, 1, 9);
  EXPECT_EQ(b->Teams_Gemeldet, 1);
  Wettbewerb_Quelle_Setzen(5);
  for (int team = 10; team < 13; ++team) Team_Qualifiziert(a, -1, team);
  EXPECT_EQ(a->Teams_Gemeldet, 2);
  EXPECT_EQ(b->Teams_Gemeldet, 2);
  EXPECT_EQ(a->Herkunft[0], 5);
  EXPECT_EQ(Wettbewerb_Freie_Plaetze(b), 0);
  Team_Qualifiziert(a, -1, 13);
  Team_Qualifiziert(a, 0, 14);
  EXPECT_EQ(zaehlen("Team_Qualifiziert: kein Platz mehr!"), 2);
  EXPECT_EQ(a->Teams_Gemeldet + b->Teams_Gemeldet, 4);
}

TEST_F(Saison, FriendliesOfOneDayShareItsMatchDay) {
  Kalender_Jedes_Jahr();
  const int32_t id = Wettbewerb_Get_Freundschaftsspiele();
  ASSERT_EQ(id, WETTBEWERB_ERSTE_DUMMY_ID);
  EXPECT_TRUE(Wettbewerb_Freundschaftsspiel_Eintragen(20, 1, 2));
  EXPECT_TRUE(Wettbewerb_Freundschaftsspiel_Eintragen(20, 3, 4));
  // An earlier day comes first.
  EXPECT_TRUE(Wettbewerb_Freundschaftsspiel_Eintragen(10, 5, 6));
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  EXPECT_EQ(w->SPIELTAGE, 2);
  EXPECT_EQ(Wettbewerb_Anz_Spiele_Spieltag(id, 0), 1);
  EXPECT_EQ(Wettbewerb_Anz_Spiele_Spieltag(id, 1), 2);
  EXPECT_TRUE(Kalender_Wettbewerb_Spielt_Am_Tag(10, id));
  EXPECT_EQ(Kalender_Get_Spieltag_Nummer(20, id, nullptr), 1);
  const uint8_t* paare = Wettbewerb_Paarungen_Holen(w, 1, 0);
  EXPECT_EQ(std::vector<int>(paare, paare + 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(Wettbewerb_Get_Info(id)->Modus & KO_SYSTEM);
  EXPECT_FALSE(Wettbewerb_Freundschaftsspiel_Eintragen(400, 1, 2));
  // A new season starts with new friendlies.
  Kalender_Jedes_Jahr();
  EXPECT_EQ(Wettbewerb_Zeiger(Wettbewerb_Get_Freundschaftsspiele())->SPIELTAGE, 0);
}

TEST_F(Saison, PlanningThatFindsNoDatesStartsAfreshFiftyTimesThenStopsTheCompetition) {
  Wettbewerb_Daten* gut = record(0, 4);
  gut->SPIELTAGE = 6;
  gut->STARTWOCHE = 5;
  gut->ENDWOCHE = 30;
  // 34 match days in three weeks cannot be.
  Wettbewerb_Daten* eng = record(1, 18);
  eng->SPIELTAGE = 34;
  eng->STARTWOCHE = 10;
  eng->ENDWOCHE = 12;
  for (Wettbewerb_Daten* w : {gut, eng}) w->QUALIWOCHE = 1;
  Kalender_Jedes_Jahr();
  // The first try and fifty fresh starts.
  EXPECT_EQ(zaehlen("WETTBEWERB 'W1' wird eingetragen"), WETTBEWERB_PLANUNG_NEUSTARTS + 1);
  EXPECT_EQ(zaehlen("Wettbewerb W1 konnte nicht eingetragen werden"), 1);
  EXPECT_EQ(eng->ALLE_X_JAHRE, -1);
  EXPECT_EQ(eng->Termin, -1);
  ASSERT_EQ(gut->Termin, 0);
  int tage = 0;
  for (int32_t st = 0; st < KALENDER_SAISONTAGE; ++st) tage += Kalender_Slot_Spielt(st, 0);
  EXPECT_EQ(tage, 6);
  EXPECT_NE(Wettbewerb_Get_Freundschaftsspiele(), -1);
  // The next season leaves it out at once.
  host::log_clear_captured();
  Kalender_Jedes_Jahr();
  EXPECT_EQ(zaehlen("WETTBEWERB 'W1' wird eingetragen"), 0);
  EXPECT_EQ(gut->Termin, 0);
}

TEST_F(Saison, RuleSettingsHoldForEveryStageOfACompetition) {
  Wettbewerb_Daten* a = record(0, 4);
  Wettbewerb_Daten* b = record(1, 4);
  Wettbewerb_Daten* c = record(2, 4);
  a->Haupt = b->Haupt = 0;
  c->Haupt = 2;
  Wettbewerb_Set_Regel(1, 5, WERT_BITS_SETZEN);
  EXPECT_EQ(Wettbewerb_Get_Regel(0, 5), 1);
  EXPECT_EQ(Wettbewerb_Get_Regel(1, 5), 1);
  EXPECT_EQ(Wettbewerb_Get_Regel(2, 5), 0);
  EXPECT_EQ(Wettbewerb_Get_Regel(1, 4), 0);
  Wettbewerb_Set_Regel(0, 3, WERT_UMSCHALTEN);
  EXPECT_EQ(Wettbewerb_Get_Regel(1, 3), 1);
  Wettbewerb_Set_Regel(0, 3, WERT_BITS_LOESCHEN);
  EXPECT_EQ(Wettbewerb_Get_Regel(1, 3), 0);
  // By club: the competitions it plays in.
  melden(c, {9});
  Wettbewerbe_Set_Regel_Team(9, 1, WERT_BITS_SETZEN);
  EXPECT_EQ(Wettbewerb_Get_Regel(2, 1), 1);
  EXPECT_EQ(Wettbewerb_Get_Regel(0, 1), 0);
  Wettbewerbe_Set_Regel(1, WERT_BITS_SETZEN);
  EXPECT_EQ(Wettbewerb_Get_Regel(0, 1), 1);
}

}  // namespace

namespace {

// Two managers in the small world, with their news, in the season of the best-of-2 proposal.
class Verbandsabstimmung : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    ordner_ = testhilfe::temp_ordner("abstimmung");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    Kalender_Datum datum;
    datum.Tagnummer = Kalender_Tag_Von_Datum(1, 7, 2014);
    Kalender_Init(&datum);
    ASSERT_TRUE(Wettbewerb_Init());
    Manager_Neuer_Mitspieler(welt::kVerein, "Erste");
    Manager_Neuer_Mitspieler(welt::kGegner, "Zweite");
    News_Datei_Oeffnen();
  }
  void TearDown() override {
    News_Datei_Schliessen();
    Wettbewerb_Exit();
    Kalender_Exit();
    App_Pfade.anwendung[0] = 0;
    KleineWelt::TearDown();
  }
  // The texts of a manager's news, in order.
  static std::vector<std::string> texte(int team) {
    std::vector<std::string> t;
    for (int i = News_Erste(team, NEWS_ALLE); i != -1; i = News_Naechste()) t.emplace_back(News_Text(i));
    return t;
  }
  std::string ordner_;
};

TEST_F(Verbandsabstimmung, EveryManagerIsAskedAndToldTheResult) {
  ASSERT_EQ(Wettbewerb_Regel_Vorschlagen(), 1);
  const std::string frage =
      "Der Verband schlägt folgende Regeländerung vor:^l^l"_w + std::string(Wettbewerb_Regel_Text(1)) +
      "^l^lDie Änderung tritt nächste Saison in Kraft, wenn der Vorschlag die Mehrheit der Stimmen erhält. "_w +
      "Bitte entscheiden Sie mit 'Ja oder 'Nein'!";
  for (int team : {welt::kVerein, welt::kGegner}) {
    ASSERT_EQ(texte(team), std::vector<std::string>{frage});
    const int item = News_Erste(team, NEWS_ALLE);
    EXPECT_TRUE(News_Wort(item, team) & NEWS_FRAGE);
    EXPECT_EQ(News_Frage_Von(item)->art, 8);
    EXPECT_EQ(News_Frage_Von(item)->frist, Kalender_Get_Tag() + 300);
  }
  // One for, one against: no majority.
  Wettbewerb_Regel_Stimme(true);
  Wettbewerb_Regel_Stimme(false);
  EXPECT_EQ(Wettbewerb_Regel_Auswerten(), 0);
  EXPECT_EQ(texte(welt::kGegner).back(),
            "Neue Regel:^l^l"_w + std::string(Wettbewerb_Regel_Text(1)) +
                "^l^lDie Änderung wurde mehrheitlich abgelehnt und tritt nicht in Kraft."_w);
}

}  // namespace
