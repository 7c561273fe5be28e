// The scene ring: the shown match's steps stored and replayed at the view's
// pace, the oldest scene giving way, and a player's tooltip.
#include "match/spielfeld_szene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "feld_hilfe.h"
#include "host/host.h"

namespace {

class Szenen : public feld_hilfe::Feld {
 protected:
  void SetUp() override {
    Feld::SetUp();
    anderes = std::make_unique<Spielfeld>();
    Spielfeld_Modul.werte.Pause = 0;
  }

  Spielfeld_Szenen& ring() { return *Spielfeld_Modul.szenen; }

  // Step n of the match: the minute, the ball's place and the clock move on.
  void schritt(Spielfeld& m, int n) {
    m.minute = static_cast<int16_t>(n);
    m.startzeit = 1000 + 100 * n;
    m.akteur[AKTEUR_BALL].x = static_cast<float>(n);
    m.akteur[AKTEUR_BALL].aktion[0].animation = 10;
    Spielfeld_Szene_Speichern(&m);
  }

  std::unique_ptr<Spielfeld> anderes;
};

TEST_F(Szenen, A101stSceneOverwritesTheOldestAndLeavesTheReaderAlone) {
  ring().such_cursor = 17;
  for (int n = 0; n < 101; ++n) schritt(*s, n);
  EXPECT_EQ(ring().schreib_index, 1);
  EXPECT_EQ(ring().such_cursor, 17);
  EXPECT_EQ(ring().szene[0].minute, 100);  // scene 0 gave way to the newest
  EXPECT_EQ(ring().szene[1].minute, 1);
  EXPECT_EQ(ring().szene[0].x[AKTEUR_BALL], 100);
  EXPECT_EQ(ring().szene[0].animation[AKTEUR_BALL], 10);
  EXPECT_EQ(ring().szene[0].spiel, s.get());

  // The replay starts at the oldest scene still there.
  Spielfeld_Szene_Suchen(s.get());
  EXPECT_EQ(ring().gefunden, 1);
  EXPECT_EQ(ring().such_cursor, 2);
}

TEST_F(Szenen, TheReplayShowsItsScenesInACopyAndPassesOverAnotherMatchsScenes) {
  for (int n = 0; n < 3; ++n) {
    schritt(*s, n);
    schritt(*anderes, 50 + n);
  }
  // The match has gone on since its last stored step.
  s->minute = 77;
  s->akteur[AKTEUR_BALL].x = 5000.0f;
  s->akteur[AKTEUR_BALL].aktion_index = 2;
  s->akteur[AKTEUR_BALL].aktion[0].animation = 11;
  s->tore[1] = 2;
  const Spielfeld vorher = *s;
  EXPECT_EQ(Spielfeld_Szene_Bild(s.get()), s.get());  // no replay: the view draws the match
  Spielfeld_Szene_Suchen(s.get());
  ASSERT_EQ(ring().such_cursor, 0);
  EXPECT_EQ(Spielfeld_Szene_Wiederholt(), s.get());
  const Spielfeld* bild = Spielfeld_Szene_Bild(s.get());
  ASSERT_NE(bild, s.get());
  EXPECT_EQ(Spielfeld_Szene_Bild(anderes.get()), anderes.get());
  s->startzeit = 2000;

  // The view draws the stored scene; the match stays as it stood.
  const auto unberuehrt = [&] {
    EXPECT_EQ(s->minute, 77);
    EXPECT_EQ(s->tore[1], 2);
    EXPECT_FLOAT_EQ(s->akteur[AKTEUR_BALL].x, 5000.0f);
    EXPECT_EQ(s->akteur[AKTEUR_BALL].aktion_index, 2);
    EXPECT_EQ(s->akteur[AKTEUR_BALL].aktion[0].animation, 11);
    EXPECT_EQ(std::memcmp(s->akteur, vorher.akteur, sizeof vorher.akteur), 0);
    EXPECT_EQ(std::memcmp(s->anzeige_liste, vorher.anzeige_liste, sizeof vorher.anzeige_liste), 0);
  };
  ASSERT_TRUE(Spielfeld_Szene_Abspielen(s.get(), false));
  unberuehrt();
  EXPECT_EQ(bild->minute, 0);
  EXPECT_EQ(bild->tore[1], 0);
  EXPECT_FLOAT_EQ(bild->akteur[AKTEUR_BALL].x, 0.0f);
  EXPECT_EQ(bild->akteur[AKTEUR_BALL].aktion_index, 0);
  EXPECT_EQ(bild->akteur[AKTEUR_BALL].aktion[0].animation, 10);
  EXPECT_EQ(ring().such_cursor, 1);  // 83 ms had passed

  // The other match's scene moves the reader on and shows nothing new.
  ASSERT_TRUE(Spielfeld_Szene_Abspielen(s.get(), false));
  EXPECT_EQ(bild->minute, 0);
  EXPECT_EQ(ring().such_cursor, 2);
  EXPECT_EQ(anderes->minute, 52);

  // Within 83 ms of the match's clock the same scene shows again.
  ASSERT_TRUE(Spielfeld_Szene_Abspielen(s.get(), false));
  EXPECT_EQ(bild->minute, 1);
  EXPECT_FLOAT_EQ(bild->akteur[AKTEUR_BALL].x, 1.0f);
  EXPECT_EQ(ring().such_cursor, 2);
  s->startzeit += 84;
  // Paused, the reader waits.
  Spielfeld_Modul.werte.Pause = 1;
  ASSERT_TRUE(Spielfeld_Szene_Abspielen(s.get(), false));
  EXPECT_EQ(ring().such_cursor, 2);
  Spielfeld_Modul.werte.Pause = 0;
  s->startzeit += 84;
  ASSERT_TRUE(Spielfeld_Szene_Abspielen(s.get(), false));
  EXPECT_EQ(ring().such_cursor, 3);

  // At the writer the ring is drained, the replay ends and the view draws the
  // match again, which no scene has touched.
  for (int n = 0; n < 3; ++n) {
    s->startzeit += 84;
    ASSERT_TRUE(Spielfeld_Szene_Abspielen(s.get(), false));
  }
  EXPECT_EQ(ring().such_cursor, ring().schreib_index);
  EXPECT_EQ(ring().gefunden, 0);
  EXPECT_FALSE(Spielfeld_Szene_Abspielen(s.get(), false));
  EXPECT_EQ(Spielfeld_Szene_Wiederholt(), nullptr);
  EXPECT_EQ(Spielfeld_Szene_Bild(s.get()), s.get());
  unberuehrt();
}

TEST_F(Szenen, WithoutAMatchNothingIsStoredOrReplayed) {
  Spielfeld_Szene_Speichern(nullptr);
  EXPECT_NE(host::log_captured().find("ACHTUNG: KEIN AKTIVES SPIELFELD!!"), std::string::npos);
  EXPECT_EQ(ring().schreib_index, 0);
  ring().gefunden = 1;
  EXPECT_FALSE(Spielfeld_Szene_Abspielen(nullptr, false));
  Spielfeld_Szene_Loeschen(s.get());
  EXPECT_FALSE(Spielfeld_Szene_Abspielen(s.get(), false));
  // A ring without a scene of the match starts no replay.
  schritt(*anderes, 1);
  Spielfeld_Szene_Suchen(s.get());
  EXPECT_EQ(ring().gefunden, 0);
}

TEST_F(Szenen, ThePlayersTooltipShowsHisEnergyAndFitness) {
  Spielfeld_Spieler& sp = s->spieler[4];
  sp.nummer = -1;
  sp.trikot = 9;
  sp.Kraft = 8123;
  sp.fitness = 240;
  Spielfeld_Info_Zeile zeilen[SPIELFELD_INFO_ZEILEN];
  ASSERT_TRUE(Spielfeld_Spieler_Info(s.get(), 4, zeilen));
  EXPECT_EQ(zeilen[0].wert, 9);
  EXPECT_STREQ(zeilen[1].text, "Kraft:");
  EXPECT_EQ(zeilen[1].wert, 8123);
  EXPECT_STREQ(zeilen[2].text, "Fitness:");
  EXPECT_EQ(zeilen[2].wert, 240);
  EXPECT_STREQ(zeilen[4].text, "");
  EXPECT_FALSE(Spielfeld_Spieler_Info(s.get(), 32, zeilen));
  EXPECT_FALSE(Spielfeld_Spieler_Info(nullptr, 4, zeilen));
}

}  // namespace
