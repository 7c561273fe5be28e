// The sentences of the message line: which event of a record is told, how a
// tactics change reads, and where a line too wide for its view is split.
#include "match/spielszene_meldung.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/cp1252.h"
#include "host/host.h"
#include "match/spielfeld.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielansicht.h"
#include "model/kleine_welt.h"
#include "model/spieler_verletzung.h"

namespace {

class MeldungTest : public welt::KleineWelt {
 protected:
  void SetUp() override {
    welt::KleineWelt::SetUp();
    s = std::make_unique<Spielfeld>();
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) s->spieler[i].nummer = 100 + i;
    s->team[0] = 0;
    s->team[1] = 1;
  }

  void melden(uint32_t wort, int16_t zweiter, uint8_t spieler) {
    s->ereignis = Spielfeld_Ereignis{};
    s->ereignis.wort = wort;
    s->ereignis.zweiter_spieler = zweiter;
    s->ereignis.spieler = spieler;
    s->ereignis.Neu = 1;
  }

  std::unique_ptr<Spielfeld> s;
};

TEST_F(MeldungTest, OneRecordTellsOnlyItsFirstEventInTheOrderOfTheTable) {
  const std::string verletzung = Spieler_Verletzung(3)->name;
  struct Fall {
    uint32_t wort;
    int16_t zweiter;
    std::string text;
    const char* log;
  };
  const Fall faelle[] = {
      {SPIELFELD_EREIGNIS_FOUL | SPIELFELD_EREIGNIS_GELB, 7, "Spieler107 wurde von Spieler102 gefoult.",
       "E: Foulspiel"},
      {SPIELFELD_EREIGNIS_FOUL, -1, "Spieler102 wurde gefoult.", "E: Foulspiel"},
      {SPIELFELD_EREIGNIS_VERLETZUNG, 3, "Spieler102 ist verletzt: " + verletzung, "E: Verletzter"},
      {SPIELFELD_EREIGNIS_VERLETZUNG, 42, "Spieler102 ist verletzt.", "E: Verletzter"},
      {SPIELFELD_EREIGNIS_VERLETZUNG, -1, "Spieler102 ist verletzt.", "E: Verletzter"},
      {SPIELFELD_EREIGNIS_WECHSEL | SPIELFELD_EREIGNIS_ROT, -1, "Spieler102 wird eingewechselt.", "E: Wechsel"},
      {SPIELFELD_EREIGNIS_TOR | SPIELFELD_EREIGNIS_TORSCHUETZE | SPIELFELD_EREIGNIS_EIGENTOR, -1,
       "Eigentor von Spieler102!", "E: Eigentor"},
      {SPIELFELD_EREIGNIS_TOR | SPIELFELD_EREIGNIS_TORSCHUETZE, -1, "Torschütze: Spieler102"_w, "E: Tor"},
      {SPIELFELD_EREIGNIS_GELB | SPIELFELD_EREIGNIS_GELBROT, -1, "Gelbe Karte für Spieler102."_w, "E: Gelbe Karte"},
      {SPIELFELD_EREIGNIS_GELBROT, -1, "Gelbe-Rote Karte für Spieler102."_w, "E: GelbRote Karte"},
      {SPIELFELD_EREIGNIS_ROT, -1, "Rote Karte für Spieler102."_w, "E: Rote Karte"},
      {SPIELFELD_EREIGNIS_ABSEITS, -1, "Abseits! (Spieler102)", "E: Abseits"},
      {SPIELFELD_EREIGNIS_FOUL_OHNE_OPFER, -1, "Spieler102, Schwalbe, kein Foul!", "E: Schwalbe"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    host::log_clear_captured();
    melden(f.wort, f.zweiter, 2);
    ASSERT_EQ(Spielszene_Ereignis_Bauen(s.get()), 1);
    EXPECT_EQ(std::string(Spielszene_Ereignis_Puffer()), f.text);
    EXPECT_TRUE(geloggt(f.log));
    EXPECT_EQ(s->ereignis.Neu, 0);
    // The record stays as it was, but it has been told.
    EXPECT_EQ(s->ereignis.wort, f.wort);
    EXPECT_EQ(Spielszene_Ereignis_Bauen(s.get()), 0);
  }
}

TEST_F(MeldungTest, ARecordWithoutAToldFlagOrAlreadyShownGivesNoSentence) {
  melden(SPIELFELD_EREIGNIS_TOR | SPIELFELD_EREIGNIS_PARADE, -1, 2);  // a save
  EXPECT_EQ(Spielszene_Ereignis_Bauen(s.get()), 0);
  EXPECT_EQ(s->ereignis.Neu, 1);
  melden(SPIELFELD_EREIGNIS_ROT, -1, 2);
  s->ereignis.Neu = 0;
  EXPECT_EQ(Spielszene_Ereignis_Bauen(s.get()), 0);
  EXPECT_EQ(Spielszene_Ereignis_Bauen(nullptr), 0);
}

TEST_F(MeldungTest, ATacticsChangeNamesTheClubOnceAndJoinsItsChanges) {
  struct Fall {
    int32_t bits;
    const char* text;
  };
  const Fall faelle[] = {
      {0, ""},
      {0x1, "FC Nordheim erhöht den Einsatz"_w},
      // Less effort replaces more; the changes follow it.
      {0x1 | 0x2 | 0x4 | 0x200,
       "FC Nordheim verringert den Einsatz, spielt mit kürzeren Pässen, spielt ohne Abseitsfalle"_w},
      {0x8 | 0x8000, "FC Nordheim spielt mit längeren Pässen, geht härter in die Zweikämpfe"_w},
      {0x40 | 0x80, "FC Nordheim spielt mehr durch die Mitte, spielt mehr über die Flügel"_w},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.bits);
    melden(EREIGNIS_TAKTIK, static_cast<int16_t>(f.bits), 0);
    ASSERT_EQ(Spielszene_Ereignis_Bauen(s.get()), 1);
    EXPECT_EQ(std::string(Spielszene_Ereignis_Puffer()), f.text);
  }
  // The side names the club: the away side's change reads with its name.
  melden(EREIGNIS_TAKTIK, 0x400, 1);
  ASSERT_EQ(Spielszene_Ereignis_Bauen(s.get()), 1);
  EXPECT_EQ(std::string(Spielszene_Ereignis_Puffer()), "SV Suedhafen spielt nun defensiver");
}

TEST_F(MeldungTest, ALongTacticsSentenceIsCutToTheLine) {
  std::string verein(300, 'x');
  char ziel[MELDUNG_LAENGE];
  Spielszene_Taktik_Text(verein.c_str(), 0x7FFC, ziel, sizeof ziel);
  EXPECT_EQ(std::string(ziel).size(), static_cast<size_t>(MELDUNG_LAENGE - 1));
}

TEST(MeldungTeilen, AWideLineSplitsAtTheLastSpaceBeforeItsMiddle) {
  struct Fall {
    const char* text;
    int teil;
  };
  const Fall faelle[] = {
      {"Spieler wurde von Gegner gefoult.", 13},  // middle 16: the space at 13
      {"abc defghijklmnop", 3},
      {"abcdefgh ij", 5},  // the only space after the middle: cut at the middle
      {" abcdefgh", 4},    // a space at index 0 is no place to split
      {"Torschuetze:Niemand", 9},
      {"ab cd", 2},  // a space right at the middle
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(Spielszene_Meldung_Teilen(f.text), f.teil);
  }
}

}  // namespace
