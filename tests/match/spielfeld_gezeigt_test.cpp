// Whole matches played as the match day plays a shown one: the view runs in
// real time, the match is in view 1, each step comes when its 56 ms are due
// and asks for its frame. Every kick-off settles at once, without waiting
// for the clock, and play never stands round the ball for minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "demo_spiel.h"
#include "host/clock.h"
#include "match/haken.h"
#include "match/spielfeld.h"
#include "match/spielfeld_schleife.h"
#include "match/spielfeld_szene.h"
#include "platform/timer.h"
#include "support/umgebung.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizer = true;
#else
constexpr bool kSanitizer = false;
#endif
#else
constexpr bool kSanitizer = false;
#endif

// A kick-off takes a few steps, taken at once. Had it waited for the clock
// before each (56 ms), in real time it never settled in its bounded loop;
// headless each pass of that loop moves the virtual clock on, so the wait
// shows as time gone by.
constexpr uint32_t kAnstossHoechstensMs = SPIELFELD_SCHRITT_MS;
// Players within 15 m of a ball that stays within 3 m of one spot: a scrum
// lasts seconds, a ball nobody takes lasts till the whistle.
constexpr float kGedraengeRadius = 1500.0f;
constexpr int kGedraengeSpieler = 5;
constexpr float kStelle = 300.0f;
constexpr int kGedraengeHoechstens = 3 * 35;  // three minutes of open play

class GezeigtesSpiel : public ::testing::Test {
 protected:
  void TearDown() override {
    Spielfeld_Modul.echtzeit = 0;
    demo_spiel::abbauen();
  }
};

int gedraengt(const Spielfeld& s) {
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  int n = 0;
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    if (!(s.spieler[i].status & SPIELER_AUF_DEM_FELD) || s.akteur[i].torwart) continue;
    if (std::hypot(s.akteur[i].x - ball.x, s.akteur[i].y - ball.y) < kGedraengeRadius) ++n;
  }
  return n;
}

// A kick-off of the shown match settles, and without waiting for the clock.
template <typename Anstoss>
void anstoss_pruefen(const char* welcher, Anstoss anstoss, const Spielfeld*& s) {
  SCOPED_TRACE(welcher);
  const uint32_t vorher = Win95_Get_Zeit();
  anstoss();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL) << "the kick-off did not settle";
  EXPECT_LT(Win95_Get_Zeit() - vorher, kAnstossHoechstensMs) << "the kick-off waited for the clock";
}

TEST_F(GezeigtesSpiel, KickOffsSettleAtOnceAndPlayNeverStandsRoundTheBall) {
  // Seeds 2 and 5 once had a ball off the post lie untaken for minutes.
  const int32_t saaten = kSanitizer ? 3 : 16;
  for (int32_t seed = 1; seed <= saaten; ++seed) {
    SCOPED_TRACE(seed);
    demo_spiel::abbauen();
    const int lock = demo_spiel::aufbauen(testhilfe::demo_app(), testhilfe::temp_ordner("gezeigt"), seed);
    ASSERT_NE(lock, 0);
    Spiele_Ereignisse_Vorbereiten(lock);
    Spiele_Tore_Nullen(lock);
    // The view already runs in real time when the day sets the match up.
    Spielfeld_Modul.echtzeit = 1;
    const Spielfeld* feld = nullptr;
    anstoss_pruefen(
        "erster Anstoss",
        [&] {
          if (Spielfeld_Anlegen(lock, 1, 0, nullptr, Spiele_Get_Spiel(lock, false)->heim, 1))
            feld = Spielfeld_Zeiger(lock);
        },
        feld);
    ASSERT_NE(feld, nullptr);
    Spielfeld& s = *Spielfeld_Zeiger(lock);
    int am_laengsten = 0;
    float am_laengsten_x = 0.0f, am_laengsten_y = 0.0f;
    for (int halbzeit = 0; halbzeit < 2; ++halbzeit) {
      if (halbzeit == 1) {
        s.minute = 45;
        s.sekunde = 0;
        anstoss_pruefen(
            "zweiter Anstoss", [&] { Spielfeld_Halbzeit_Anpfiff(lock); }, feld);
      }
      int lang = 0;
      float x = 0.0f, y = 0.0f;
      for (int schritt = 0; schritt < 3 * 45 * 70 && !s.beendet && s.minute < 45 * (halbzeit + 1); ++schritt) {
        host::sleep_ms(SPIELFELD_SCHRITT_MS);
        Spielfeld_Hauptschleife(s.minute, 0, true, nullptr, nullptr, false);
        const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
        if (s.Zustand == ZUSTAND_SPIEL && gedraengt(s) >= kGedraengeSpieler &&
            std::hypot(ball.x - x, ball.y - y) < kStelle) {
          ++lang;
        } else {
          lang = 0;
          x = ball.x;
          y = ball.y;
        }
        if (lang > am_laengsten) {
          am_laengsten = lang;
          am_laengsten_x = x;
          am_laengsten_y = y;
        }
      }
    }
    EXPECT_LT(am_laengsten, kGedraengeHoechstens)
        << "players stood round the ball at " << am_laengsten_x << ", " << am_laengsten_y;
  }
}

// ---- replays inside the shown match ------------------------------------------

// What the view was given to draw, frame by frame: the ball of the match it
// draws (the replay's copy while a replay runs).
struct Bild {
  bool wiederholung;
  float ball_x, ball_y;
  int16_t minute;
};
std::vector<Bild> bilder;

void zuschauen(Spielfeld* s, Spielfeld_Werte*, int wiederholung) {
  const Spielfeld& b = *Spielfeld_Szene_Bild(s);
  bilder.push_back({wiederholung != 0, b.akteur[AKTEUR_BALL].x, b.akteur[AKTEUR_BALL].y, b.minute});
}

// How the match stands at the end of the played time.
struct Ende {
  uint8_t tore[2];
  int16_t minute;
  std::vector<Spiele_Ereignis_Daten> ereignisse;
  float x[SPIELFELD_AKTEURE], y[SPIELFELD_AKTEURE];
  int32_t kraft[SPIELFELD_SPIELER];
  uint32_t status[SPIELFELD_SPIELER];
  uint8_t statistik[SPIELFELD_SPIELER][SPIELFELD_STATISTIK];
  int wiederholte_bilder = 0;
  bool bis_zum_ende = false;  // the first replay ran out by itself
};

class Wiederholung : public ::testing::Test {
 protected:
  void TearDown() override {
    Spielfeld_Szene_Frame = &Spielfeld_Szene_Frame_Standard;
    Spielfeld_Modul.grafik_geladen = 0;
    Spielfeld_Modul.echtzeit = 0;
    Spielfeld_Modul.werte.Pause = 0;
    demo_spiel::abbauen();
    bilder.clear();
  }

  // The first `minuten` of a shown match from `seed`. With `zurueck` set the
  // user asks for the replay at minute 6 and watches it to its end, and asks
  // again at minute 12 and cancels it after 25 frames.
  static Ende spielen(int32_t seed, int32_t minuten, bool zurueck) {
    Spielfeld_Modul.grafik_geladen = 0;
    demo_spiel::abbauen();
    bilder.clear();
    Ende e{};
    const int lock = demo_spiel::aufbauen(testhilfe::demo_app(), testhilfe::temp_ordner("wiederholung"), seed);
    EXPECT_NE(lock, 0);
    if (lock == 0) return e;
    Spiele_Ereignisse_Vorbereiten(lock);
    Spiele_Tore_Nullen(lock);
    // The view is up: its frame is the test's, and it draws in real time.
    Spielfeld_Szene_Frame = &zuschauen;
    Spielfeld_Modul.grafik_geladen = 1;
    Spielfeld_Modul.echtzeit = 1;
    Spielfeld_Modul.werte.Pause = 0;
    EXPECT_TRUE(Spielfeld_Anlegen(lock, 1, 0, nullptr, Spiele_Get_Spiel(lock, false)->heim, 1));
    Spielfeld* feld = Spielfeld_Zeiger(lock);
    if (feld == nullptr) return e;
    Spielfeld& s = *feld;
    const Spielfeld_Szenen& ring = *Spielfeld_Modul.szenen;
    bool erste = false, zweite = false;
    int abbrechen_nach = -1;
    for (int schritt = 0; schritt < 4 * minuten * 70 && !s.beendet && s.minute < minuten; ++schritt) {
      host::sleep_ms(SPIELFELD_SCHRITT_MS);
      Spielfeld_Hauptschleife(s.minute, 0, true, nullptr, nullptr, false);
      if (!zurueck) continue;
      if (!erste && s.minute >= 6) {
        // Menu command 8 as the view carries it out.
        erste = true;
        Spielfeld_Szene_Suchen(&s);
        EXPECT_EQ(ring.gefunden, 1);
      } else if (erste && !zweite && !ring.gefunden && e.wiederholte_bilder == 0) {
        for (const Bild& b : bilder) e.wiederholte_bilder += b.wiederholung ? 1 : 0;
        e.bis_zum_ende = true;
      }
      if (!zweite && e.bis_zum_ende && s.minute >= 12) {
        zweite = true;
        Spielfeld_Szene_Suchen(&s);
        abbrechen_nach = static_cast<int>(bilder.size()) + 25;
      }
      if (abbrechen_nach >= 0 && static_cast<int>(bilder.size()) >= abbrechen_nach) {
        EXPECT_EQ(ring.gefunden, 1) << "the second replay ended before it was cancelled";
        abbrechen_nach = -1;
        Spielfeld_Szene_Loeschen(&s);
      }
    }
    EXPECT_EQ(s.minute, minuten);
    e.tore[0] = s.tore[0];
    e.tore[1] = s.tore[1];
    e.minute = s.minute;
    Spiele_Ereignis_Daten d{};
    for (bool da = Spiele_Erstes_Ereignis(lock, &d); da; da = Spiele_Naechstes_Ereignis(&d)) e.ereignisse.push_back(d);
    for (int i = 0; i < SPIELFELD_AKTEURE; ++i) e.x[i] = s.akteur[i].x, e.y[i] = s.akteur[i].y;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
      e.kraft[i] = s.spieler[i].Kraft;
      e.status[i] = s.spieler[i].status;
      std::copy(std::begin(s.statistik[i]), std::end(s.statistik[i]), e.statistik[i]);
    }
    return e;
  }
};

bool gleich(const Spiele_Ereignis_Daten& a, const Spiele_Ereignis_Daten& b) {
  return a.spieler == b.spieler && a.zweiter_spieler == b.zweiter_spieler && a.code == b.code && a.minute == b.minute;
}

TEST_F(Wiederholung, AReplayWatchedWholeOrCancelledLeavesTheMatchAsItWouldHaveGoneUnseen) {
  // Long enough for the replays and for what they might have changed to show.
  constexpr int32_t minuten = 45;
  for (const int32_t seed : {3, 7}) {
    SCOPED_TRACE(seed);
    const Ende ohne = spielen(seed, minuten, false);
    const Ende mit = spielen(seed, minuten, true);

    // The replay showed the match as it had been: it ran out by itself, and
    // the balls it showed are those the view drew before it, in their order.
    ASSERT_TRUE(mit.bis_zum_ende) << "the replay never ran out";
    EXPECT_GT(mit.wiederholte_bilder, 50);
    std::vector<Bild> davor, gezeigt;
    for (const Bild& b : bilder) {
      if (!b.wiederholung && gezeigt.empty()) davor.push_back(b);
      if (b.wiederholung && static_cast<int>(gezeigt.size()) < mit.wiederholte_bilder) gezeigt.push_back(b);
    }
    ASSERT_FALSE(gezeigt.empty());
    std::size_t k = 0;
    for (const Bild& b : gezeigt) {
      while (k < davor.size() &&
             !(std::lround(davor[k].ball_x) == std::lround(b.ball_x) &&
               std::lround(davor[k].ball_y) == std::lround(b.ball_y) && davor[k].minute == b.minute))
        ++k;
      ASSERT_LT(k, davor.size()) << "a replayed ball at " << b.ball_x << ", " << b.ball_y << " was never shown live";
    }
    EXPECT_LT(gezeigt.front().minute, 6) << "the replay did not go back";

    // The match went on as it would have without anybody looking back.
    EXPECT_EQ(mit.minute, ohne.minute);
    EXPECT_EQ(mit.tore[0], ohne.tore[0]);
    EXPECT_EQ(mit.tore[1], ohne.tore[1]);
    ASSERT_EQ(mit.ereignisse.size(), ohne.ereignisse.size());
    for (std::size_t i = 0; i < mit.ereignisse.size(); ++i)
      EXPECT_TRUE(gleich(mit.ereignisse[i], ohne.ereignisse[i])) << "event " << i;
    for (int i = 0; i < SPIELFELD_AKTEURE; ++i) {
      EXPECT_EQ(mit.x[i], ohne.x[i]) << "actor " << i;
      EXPECT_EQ(mit.y[i], ohne.y[i]) << "actor " << i;
    }
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
      EXPECT_EQ(mit.kraft[i], ohne.kraft[i]) << "player " << i;
      EXPECT_EQ(mit.status[i], ohne.status[i]) << "player " << i;
      EXPECT_TRUE(std::equal(std::begin(mit.statistik[i]), std::end(mit.statistik[i]), std::begin(ohne.statistik[i])))
          << "player " << i;
    }
  }
}

}  // namespace
