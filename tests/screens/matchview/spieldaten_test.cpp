// The match data page's texts: the German plural endings of the counts, the
// crowd with its thousands point, and the slider that scrolls only a text
// taller than the window.
#include <gtest/gtest.h>

#include <string>

#include "host/cp1252.h"
#include "screens/matchview/spieldaten.h"

namespace {

std::string cp(const char* utf8) { return veltra::utf8_to_cp1252(utf8); }

TEST(SpieldatenText, CountsTakeTheirGermanEndings) {
  struct Fall {
    int zaehlung, anzahl;
    const char* text;
  };
  const Fall faelle[] = {
      {SPIELDATEN_FREISTOESSE, 1, "1 Freistoß"},
      {SPIELDATEN_FREISTOESSE, 2, "2 Freistöße"},
      {SPIELDATEN_FREISTOESSE, 0, "0 Freistöße"},
      {SPIELDATEN_GELB, 1, "1 Gelbe Karte"},
      {SPIELDATEN_GELB, 3, "3 Gelbe Karten"},
      {SPIELDATEN_FOULS, 1, "1 Foul"},
      {SPIELDATEN_FOULS, 12, "12 Fouls"},
      {SPIELDATEN_ROT, 2, "2 Rote Karten"},
      {SPIELDATEN_ELFMETER, 2, "2 Elfmeter"},
      {SPIELDATEN_CHANCEN, 1, "1 Chance"},
      {SPIELDATEN_GELBROT, 2, "2 Gelb-Rote Karten"},
      {SPIELDATEN_ECKEN, 1, "1 Ecke"},
      {SPIELDATEN_ECKEN, 7, "7 Ecken"},
      {SPIELDATEN_BALLBESITZ, 55, "55% Ballbesitz"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(Spieldaten_Zaehlung_Text(f.zaehlung, f.anzahl, 1234), "^c01234" + cp(f.text));
  }
}

TEST(SpieldatenText, TheCrowdTakesAThousandsPointFromOneThousand) {
  EXPECT_EQ(Spieldaten_Zuschauer_Text(999, 7), "^c00007 Zuschauer: 999");
  EXPECT_EQ(Spieldaten_Zuschauer_Text(1000, 7), "^c00007 Zuschauer: 1.000");
  EXPECT_EQ(Spieldaten_Zuschauer_Text(12345, 7), "^c00007 Zuschauer: 12.345");
  EXPECT_EQ(Spieldaten_Zuschauer_Text(0, 7), "^c00007 Zuschauer: 0");
}

TEST(SpieldatenText, TheRefereeLineNamesHisMannerOnlyWhenTheMatchHasAKnownReferee) {
  EXPECT_EQ(Spieldaten_Schiedsrichter_Text("Noltmann", "streng", "aufmerksam", 7),
            "^c00007Schiedsrichter: Noltmann, streng, aufmerksam");
  // A match without a referee of its own: no empty words behind commas.
  EXPECT_EQ(Spieldaten_Schiedsrichter_Text("unbekannt", "", "", 7), "^c00007Schiedsrichter: unbekannt");
  EXPECT_EQ(Spieldaten_Schiedsrichter_Text("Noltmann", nullptr, "aufmerksam", 7),
            "^c00007Schiedsrichter: Noltmann, aufmerksam");
}

TEST(SpieldatenScroll, OnlyATextTallerThanTheWindowScrollsAndTheSliderStaysOnItsTrack) {
  Spieldaten_Scroll kurz;
  kurz.text_hoehe = 100;
  EXPECT_FALSE(Scroll_Start(&kurz, 170));
  EXPECT_FALSE(Scroll_Serve(&kurz, 250));
  EXPECT_EQ(kurz.regler_y, 160);
  EXPECT_EQ(kurz.versatz, 0.0f);

  Spieldaten_Scroll lang;
  lang.text_hoehe = 500;                  // 400 rows beyond the window
  ASSERT_TRUE(Scroll_Start(&lang, 170));  // taken 10 rows below its top
  EXPECT_TRUE(Scroll_Serve(&lang, 258));  // the slider's top to 248: 88 of 176
  EXPECT_EQ(lang.regler_y, 248);
  EXPECT_FLOAT_EQ(lang.versatz, 200.0f);
  EXPECT_TRUE(Scroll_Serve(&lang, 1000));  // held at the track's end
  EXPECT_EQ(lang.regler_y, 160 + 200 - 24);
  EXPECT_FLOAT_EQ(lang.versatz, 400.0f);
  EXPECT_FALSE(Scroll_Serve(&lang, 1000));  // did not move
  EXPECT_TRUE(Scroll_Serve(&lang, 0));
  EXPECT_EQ(lang.regler_y, 160);
  EXPECT_FLOAT_EQ(lang.versatz, 0.0f);
  Scroll_Stop(&lang);
  EXPECT_FALSE(Scroll_Serve(&lang, 300));
}

}  // namespace
