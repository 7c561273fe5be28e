// Whole matches played as the match day plays a shown one: the view runs in
// real time, the match is in view 1, each step comes when its 56 ms are due
// and asks for its frame. Every kick-off settles at once, without waiting
// for the clock, and play never stands round the ball for minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "demo_spiel.h"
#include "host/clock.h"
#include "match/spielfeld.h"
#include "match/spielfeld_schleife.h"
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

}  // namespace
