// The day's unseen matches step side by side on several threads: the matches,
// their stored events, the players' statistics and counters, the log and the
// main thread's random stream end exactly as when one thread steps them all.
#include "match/spielfeld_parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "demo_spiel.h"
#include "host/host.h"
#include "records/statistik.h"
#include "match/spielfeld.h"
#include "match/spielfeld_schleife.h"
#include "records/spieler.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "records/spiele.h"
#include "season/spiele_statistik.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "support/umgebung.h"

namespace {

constexpr int32_t kSeed = 4711;
// Steps of the day, a whole match of 90 minutes at 35 steps a minute.
constexpr int kSchritte = 90 * 35;

class Nebeneinander : public ::testing::Test {
 protected:
  void TearDown() override {
    demo_spiel::abbauen();
    Spielfeld_Threads_Setzen(0);
  }

  // The first match day of the demo's first league, every match in the
  // engine unseen, stepped with `threads` threads: everything it leaves. With
  // `am_stueck` the steps before each minute's last are taken in one go, each
  // match's in a row, as the match day takes them when nobody looks; the
  // main thread's stream is then seen only at the minutes' ends.
  std::string tag(int threads, bool am_stueck = false) {
    demo_spiel::abbauen();
    const int erstes = demo_spiel::aufbauen(testhilfe::demo_app(), testhilfe::temp_ordner("nebeneinander"), kSeed);
    EXPECT_NE(erstes, 0);
    if (erstes == 0) return {};
    const std::vector<int> locks = demo_spiel::erste_spieltage(erstes);
    EXPECT_GE(locks.size(), 4u);
    std::vector<int> teams;
    for (int lock : locks) {
      const Spiele_Spiel s = *Spiele_Get_Spiel(lock, false);
      Spiele_Ereignisse_Vorbereiten(lock);
      Spiele_Tore_Nullen(lock);
      Spiele_Einsaetze_Eintragen(s.wettbewerb, s.heim);
      Spiele_Einsaetze_Eintragen(s.wettbewerb, s.gast);
      EXPECT_TRUE(Spielfeld_Anlegen(lock, 0, 0, nullptr, s.heim, 1));
      teams.push_back(s.heim);
      teams.push_back(s.gast);
    }
    for (Liste_Element* e = Spielfeld_Modul.liste.naechstes; e; e = e->naechstes)
      EXPECT_EQ(static_cast<const Spielfeld*>(e->daten)->ansicht, 0);
    Spielfeld_Threads_Setzen(threads);
    host::log_clear_captured();

    // The main thread's stream after each step, and the clock advance.
    std::string text;
    uint64_t verlauf = 0;
    uint64_t minuten = 0;
    int32_t elfer = 0;
    const float pro_minute = static_cast<float>(Spieltag_Schritte_Pro_Minute());
    float rest = pro_minute;
    int32_t minute = 0;
    for (int i = 0; i < kSchritte; ++i) {
      if (am_stueck) {
        int n = 0;
        for (float a = rest; a - VORSCHUB_SCHRITT > 0.001f && i + n + 1 < kSchritte; a -= VORSCHUB_SCHRITT) ++n;
        const int32_t gemacht = Spielfeld_Schritte_Vorweg(n);
        EXPECT_EQ(gemacht, n);
        for (int32_t k = 0; k < gemacht; ++k) rest -= VORSCHUB_SCHRITT;
        i += gemacht;
      }
      const auto sekunde = static_cast<int32_t>((pro_minute - rest) * 60.0f / pro_minute);
      const float vorschub = Spielfeld_Hauptschleife(minute, sekunde, true, nullptr, &elfer, false);
      verlauf = verlauf * 1000003u + static_cast<uint32_t>(Zufall_Get_Seed()) + static_cast<uint32_t>(vorschub * 8);
      rest -= vorschub;
      if (rest <= 0.001f) {
        rest = pro_minute;
        ++minute;
        minuten = minuten * 1000003u + static_cast<uint32_t>(Zufall_Get_Seed());
      }
    }
    char zeile[160];
    if (!am_stueck) {
      std::snprintf(zeile, sizeof zeile, "Verlauf %llu\n", static_cast<unsigned long long>(verlauf));
      text += zeile;
    }
    std::snprintf(zeile, sizeof zeile, "Minuten %d %llu, Elfer %d, zuletzt Spiel %d, Ball %.3f %.3f\n", minute,
                  static_cast<unsigned long long>(minuten), elfer,
                  Spielfeld_Modul.aktuelles ? Spielfeld_Modul.aktuelles->spiel : -1,
                  static_cast<double>(Spielfeld_Modul.ball_x), static_cast<double>(Spielfeld_Modul.ball_y));
    text += zeile;
    std::vector<uint8_t> bytes(SPIELFELD_BYTES);
    for (int lock : locks) {
      text += demo_spiel::ereignisse(lock);
      // Its clock time is the wall clock's.
      Spielfeld s = *Spielfeld_Zeiger(lock);
      s.startzeit = 0;
      Spielfeld_Satz_Schreiben(s, bytes.data());
      text.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    for (int team : teams) {
      int32_t kader[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
      for (int k = 0; k < n; ++k) {
        Statistik_Spieler st{};
        const bool da = Statistik_Spieler_Get(kader[k], &st);
        std::snprintf(zeile, sizeof zeile, "%d: %d %d %d %d %d | %d %d | %d\n", kader[k], da, st.tore, st.einsaetze,
                      st.int_einsaetze, st.minuten, Spieler_Wert(SP_ZAEHLER_A, kader[k], 0, WERT_LESEN),
                      Spieler_Wert(SP_ZAEHLER_B, kader[k], 0, WERT_LESEN),
                      Teamspieler_Wert(TEAMSP_FLAGS, team, kader[k], 0, WERT_LESEN));
        text += zeile;
      }
    }
    text += host::log_captured();
    return text;
  }
};

TEST_F(Nebeneinander, ADayOfUnseenMatchesEndsAlikeOnOneThreadAndOnSeveral) {
  const std::string eins = tag(1);
  ASSERT_FALSE(eins.empty());
  // The day had something to share: goals, cards or substitutions stored.
  EXPECT_NE(eins.find(". 0x"), std::string::npos);
  for (int threads : {4, 3}) {
    SCOPED_TRACE(threads);
    const std::string mehrere = tag(threads);
    EXPECT_EQ(mehrere.size(), eins.size());
    EXPECT_TRUE(mehrere == eins);
  }
}

// Each match taking the steps up to a minute's last in a row, on one thread
// or side by side, leaves the day as the matches taking turns step by step.
TEST_F(Nebeneinander, MatchesTakingTheirStepsInARowEndTheDayAlike) {
  const std::string verlauf = "Verlauf ";
  std::string schrittweise = tag(1);
  ASSERT_EQ(schrittweise.rfind(verlauf, 0), 0u);
  schrittweise.erase(0, schrittweise.find('\n') + 1);
  ASSERT_NE(schrittweise.find(". 0x"), std::string::npos);
  for (int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    const std::string am_stueck = tag(threads, true);
    EXPECT_EQ(am_stueck.size(), schrittweise.size());
    EXPECT_TRUE(am_stueck == schrittweise);
  }
}

// Each task takes its steps in their order on one thread; the shared writes
// after Spielfeld_Der_Reihe_Nach never overlap; the log comes step by step
// in the tasks' order.
TEST(SpielfeldParallel, StepsOfATaskRunInARowOnOneThread) {
  constexpr int kAufgaben = 12;
  constexpr int kSchritteJe = 30;
  for (int threads : {1, 3, 8}) {
    SCOPED_TRACE(threads);
    Spielfeld_Threads_Setzen(threads);
    host::log_clear_captured();
    struct Daten {
      std::vector<std::thread::id> thread = std::vector<std::thread::id>(kAufgaben);
      std::vector<int> naechster = std::vector<int>(kAufgaben, 0);
      std::vector<int> fehler = std::vector<int>(kAufgaben, 0);  // out of order or on another thread
      long geteilt = 0;                                          // written only after Spielfeld_Der_Reihe_Nach
    } d;
    Spielfeld_Parallel_Schritte(
        kAufgaben, kSchritteJe,
        [](int i, int t, void* p) {
          auto& d = *static_cast<Daten*>(p);
          const auto k = static_cast<std::size_t>(i);
          if (t == 0) d.thread[k] = std::this_thread::get_id();
          if (d.thread[k] != std::this_thread::get_id() || d.naechster[k] != t) ++d.fehler[k];
          d.naechster[k] = t + 1;
          if ((i + t) % 3 != 0) return;
          Spielfeld_Der_Reihe_Nach();
          Spielfeld_Der_Reihe_Nach();  // a second call in the same step holds on
          const long vorher = d.geteilt;
          std::this_thread::yield();
          d.geteilt = vorher + 1;
          Spielfeld_Log("Aufgabe %d Schritt %d", i, t);
        },
        &d);
    for (int i = 0; i < kAufgaben; ++i) {
      EXPECT_EQ(d.fehler[static_cast<std::size_t>(i)], 0) << i;
      EXPECT_EQ(d.naechster[static_cast<std::size_t>(i)], kSchritteJe) << i;
    }
    EXPECT_EQ(d.geteilt, kAufgaben * kSchritteJe / 3);
    EXPECT_FALSE(Spielfeld_In_Runde());
    const std::string log = host::log_captured();
    std::size_t pos = 0;
    for (int t = 0; t < kSchritteJe; ++t) {
      for (int i = 0; i < kAufgaben; ++i) {
        if ((i + t) % 3 != 0) continue;
        const std::size_t da = log.find("Aufgabe " + std::to_string(i) + " Schritt " + std::to_string(t) + "\n", pos);
        ASSERT_NE(da, std::string::npos) << i << " " << t;
        pos = da;
      }
    }
  }
  Spielfeld_Threads_Setzen(0);
}

// Tasks that wait for their turn do what they do in the order of their
// numbers, on any number of threads.
TEST(SpielfeldParallel, TasksWaitingForTheirTurnRunInTheirOrder) {
  for (int threads : {1, 2, 8}) {
    SCOPED_TRACE(threads);
    Spielfeld_Threads_Setzen(threads);
    EXPECT_EQ(Spielfeld_Threads(), threads);
    host::log_clear_captured();
    struct Daten {
      std::vector<int> reihe;
      std::atomic<int> summe{0};
    } d;
    Spielfeld_Parallel(
        40,
        [](int i, void* p) {
          auto& d = *static_cast<Daten*>(p);
          d.summe += i;  // work of the task's own
          EXPECT_TRUE(Spielfeld_In_Runde() || Spielfeld_Threads() == 1);
          Spielfeld_Der_Reihe_Nach();
          d.reihe.push_back(i);
          Spielfeld_Log("Aufgabe %d", i);
        },
        &d);
    ASSERT_EQ(d.reihe.size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(d.reihe[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(d.summe.load(), 40 * 39 / 2);
    EXPECT_FALSE(Spielfeld_In_Runde());
    // The log lines, held back in a round, come in the tasks' order.
    const std::string log = host::log_captured();
    std::size_t pos = 0;
    for (int i = 0; i < 40; ++i) {
      const std::size_t da = log.find("Aufgabe " + std::to_string(i) + "\n", pos);
      ASSERT_NE(da, std::string::npos) << i;
      pos = da;
    }
  }
  Spielfeld_Threads_Setzen(0);
}

// A round of many small tasks hands them out several at a time: each task
// still runs exactly once and the round ends only when all have ended, for
// rounds of every size, one after another (a helper woken late for one round
// must neither miss the next nor run a task twice). Tasks that wait for their
// turn keep their order there too.
TEST(SpielfeldParallel, BundledTasksRunOnceEachAndInTurnWhenAsked) {
  struct Daten {
    std::vector<std::atomic<int>> laeufe = std::vector<std::atomic<int>>(1000);
    std::vector<int> reihe;
    bool der_reihe_nach = false;
  };
  for (int threads : {1, 2, 8}) {
    Spielfeld_Threads_Setzen(threads);
    for (int runde = 0; runde < 60; ++runde) {
      static constexpr int kGroessen[] = {1, 2, 7, 8, 9, 33, 688, 1000};
      const int anzahl = kGroessen[runde % 8];
      SCOPED_TRACE(testing::Message() << threads << " threads, round " << runde << " of " << anzahl);
      Daten d;
      d.der_reihe_nach = runde % 3 == 0;
      host::log_clear_captured();
      Spielfeld_Parallel_Buendel(
          anzahl,
          [](int i, void* p) {
            auto& d = *static_cast<Daten*>(p);
            d.laeufe[static_cast<std::size_t>(i)].fetch_add(1);
            if (!d.der_reihe_nach) return;
            Spielfeld_Der_Reihe_Nach();
            d.reihe.push_back(i);
            Spielfeld_Log("Aufgabe %d", i);
          },
          &d);
      for (int i = 0; i < 1000; ++i) ASSERT_EQ(d.laeufe[static_cast<std::size_t>(i)].load(), i < anzahl ? 1 : 0) << i;
      EXPECT_FALSE(Spielfeld_In_Runde());
      if (!d.der_reihe_nach) continue;
      ASSERT_EQ(d.reihe.size(), static_cast<std::size_t>(anzahl));
      for (int i = 0; i < anzahl; ++i) ASSERT_EQ(d.reihe[static_cast<std::size_t>(i)], i);
      const std::string log = host::log_captured();
      std::size_t pos = 0;
      for (int i = 0; i < anzahl; ++i) {
        const std::size_t da = log.find("Aufgabe " + std::to_string(i) + "\n", pos);
        ASSERT_NE(da, std::string::npos) << i;
        pos = da;
      }
    }
  }
  Spielfeld_Threads_Setzen(0);
}

// The helpers stay awake a while after a round for the next one, then sleep:
// rounds right after one another, rounds after a pause, rounds of steps and
// bundles in turn, and a pool torn down while its helpers wait awake each run
// every task once and end.
TEST(SpielfeldParallel, RoundsBackToBackOrAfterAPauseRunEveryTaskOnce) {
  struct Daten {
    std::vector<std::atomic<int>> laeufe = std::vector<std::atomic<int>>(64);
  };
  for (int threads : {2, 8}) {
    Spielfeld_Threads_Setzen(threads);
    for (int runde = 0; runde < 300; ++runde) {
      const int anzahl = 1 + runde % 64;
      SCOPED_TRACE(testing::Message() << threads << " threads, round " << runde << " of " << anzahl);
      // Now and then long enough for the helpers to fall asleep.
      if (runde % 50 == 49) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // A new pool whose helpers have just ended their first round.
      if (runde % 97 == 96) Spielfeld_Threads_Setzen(threads == 2 ? 3 : 7);
      Daten d;
      if (runde % 2 == 0)
        Spielfeld_Parallel_Buendel(
            anzahl, [](int i, void* p) { static_cast<Daten*>(p)->laeufe[static_cast<std::size_t>(i)].fetch_add(1); },
            &d);
      else
        Spielfeld_Parallel_Schritte(
            anzahl, 2,
            [](int i, int t, void* p) {
              if (t == 1) static_cast<Daten*>(p)->laeufe[static_cast<std::size_t>(i)].fetch_add(1);
            },
            &d);
      for (int i = 0; i < 64; ++i) ASSERT_EQ(d.laeufe[static_cast<std::size_t>(i)].load(), i < anzahl ? 1 : 0) << i;
    }
  }
  Spielfeld_Threads_Setzen(0);
}

// A death test's child is the program started again: it makes a pool of its
// own, runs its rounds on it and ends, its helpers joined.
TEST(SpielfeldParallelDeathTest, ADeathTestsChildRunsItsRoundsAndEnds) {
  const auto zaehlen = [](int, void* p) { static_cast<std::atomic<int>*>(p)->fetch_add(1); };
  Spielfeld_Threads_Setzen(4);
  std::atomic<int> n{0};
  Spielfeld_Parallel(8, zaehlen, &n);
  ASSERT_EQ(n.load(), 8);
  EXPECT_EXIT(
      {
        std::atomic<int> m{0};
        Spielfeld_Parallel(8, zaehlen, &m);
        std::exit(m.load() == 8 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  Spielfeld_Threads_Setzen(0);
}

}  // namespace
