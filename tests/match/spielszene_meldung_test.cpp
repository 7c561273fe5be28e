// The sentences of the message line: which event of a record is told, how a
// tactics change reads, and where a line too wide for its view is split.
#include "match/spielszene_meldung.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "match/spielfeld.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielansicht.h"
#include "model/kleine_welt.h"
#include "records/spieler_verletzungen.h"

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

// Six pixels a character: a stand-in for the font, enough to lay out lines.
int32_t sechs(const char* t) { return static_cast<int32_t>(std::string(t).size()) * 6; }

TEST(MeldungZeilen, ALineStaysWholeSplitsInTwoAsUsualAndBreaksFurtherOnlyWhereAHalfStillOverruns) {
  struct Fall {
    std::string text;
    int32_t platz;
    std::vector<std::string> zeilen;
  };
  const std::string lang = "Aalen-Bergheim 1:0 (35.Min Wendler-Hohenstein fuer Aalen)";  // 57 characters
  // clang-format off
  const Fall faelle[] = {
      {"Torschuetze: Wendler", 200, {"Torschuetze: Wendler"}},  // 120 + 20 fits
      {"Spieler wurde von Gegner gefoult.", 150, {"Spieler wurde", "von Gegner gefoult."}},
      // The usual two halves, split at the last space before the middle.
      {lang, 300, {"Aalen-Bergheim 1:0 (35.Min", "Wendler-Hohenstein fuer Aalen)"}},
      // A quarter view's room: each half breaks again, no line overruns.
      {lang, 140, {"Aalen-Bergheim 1:0", "(35.Min", "Wendler-Hohenstein", "fuer Aalen)"}},
      // No space at all: cut at the middle, then wherever the room ends.
      {std::string(30, 'x'), 110, {std::string(15, 'x'), std::string(15, 'x')}},
      {std::string(30, 'x'), 80, {std::string(10, 'x'), std::string(5, 'x'), std::string(10, 'x'), std::string(5, 'x')}},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text + " in " + std::to_string(f.platz));
    const std::vector<std::string> z = Spielszene_Meldung_Zeilen(f.text.c_str(), f.platz, &sechs);
    EXPECT_EQ(z, f.zeilen);
    for (const std::string& l : z) EXPECT_LE(sechs(l.c_str()) + 20, f.platz) << l;
  }
}

TEST(MeldungZeilen, TheLinesStandOnThePanelsThatWouldCoverThem) {
  // A full-screen view (603 x 471) with its view panel at the bottom right
  // and the steering panel at the bottom left, in the view's coordinates.
  const Meldung_Deckel deckel[2] = {{458, 445, 144, 26}, {0, 443, 186, 28}};
  struct Fall {
    std::vector<int32_t> breiten;
    int anzahl;
    int32_t abstand;
  };
  const Fall faelle[] = {
      {{200}, 2, 8},        // between the panels: where it always stood
      {{240}, 1, 8},        // only the view panel: still clear of it
      {{240}, 2, 34},       // reaches the steering panel: stands on it (top 443)
      {{100, 400}, 2, 34},  // the lower of two lines is too wide
      {{400, 100}, 2, 18},  // the upper one: it clears them, the lower stays
      {{400}, 0, 8},        // no panels shown
  };
  for (const Fall& f : faelle) {
    const int32_t unten = Spielszene_Meldung_Abstand(603, 471, f.breiten, deckel, f.anzahl);
    EXPECT_EQ(unten, f.abstand) << f.breiten.front() << " " << f.anzahl;
    // Each strip that reaches a panel's columns ends above its top.
    const int n = static_cast<int>(f.breiten.size());
    for (int i = 0; i < n; ++i) {
      const int32_t b = f.breiten[static_cast<std::size_t>(i)], x = 603 / 2 - b / 2;
      const int32_t fuss = 471 - unten - 16 * (n - 1 - i) + 4;
      for (int d = 0; d < f.anzahl; ++d)
        if (x < deckel[d].x + deckel[d].breite && deckel[d].x < x + b) {
          EXPECT_LE(fuss, deckel[d].y - 2) << i;
        }
    }
  }
}

}  // namespace
