// The player's hover text: its pieces in their order, the plural units, the
// strength with form, loans, trial players, injuries and the transfer market.
#include <gtest/gtest.h>

#include <string>

#include "economy/richter.h"
#include "host/cp1252.h"
#include "records/statistik.h"
#include "records/spieler.h"
#include "records/teamspieler.h"
#include "squad/kleine_liga.h"
#include "screens/squad/spieler_hilfetext.h"

namespace {

using liga::KleineLiga;
using namespace std::string_literals;

// The malus is (100 - form) * 20 / 100, cut to a whole percent before it is applied, so small
// shortfalls in form cost nothing.
TEST(SpielerHilfetext, FormTakesOffAtMostAFifthInWholeNumbers) {
  struct Fall {
    int staerke, form, erwartet;
  };
  // Form 99 gives 1 * 20 / 100 = 0, so 500 stays 500. Form 4 gives 96 * 20 / 100 = 19, and 123 *
  // 81 / 100 is cut to 99. The value 1500 shows that strengths above 999 are not capped.
  for (const Fall& f : {Fall{500, 99, 500}, Fall{500, 0, 400}, Fall{500, 50, 450}, Fall{999, 95, 989}, Fall{123, 4, 99},
                        Fall{1500, 51, 1365}})
    EXPECT_EQ(Spieler_Staerke_Mit_Form(f.staerke, f.form), f.erwartet) << f.staerke << " " << f.form;
}

// The caller passes the plural ending because it differs by noun. Zero and negative numbers take
// the plural too.
TEST(SpielerHilfetext, OnlyExactlyOneTakesTheSingular) {
  EXPECT_STREQ(Spieler_Hilfetext_Einheit(1, "Monat", "e"), "Monat");
  EXPECT_STREQ(Spieler_Hilfetext_Einheit(2, "Monat", "e"), "Monate");
  EXPECT_STREQ(Spieler_Hilfetext_Einheit(0, "Woche", "n"), "Wochen");
  EXPECT_STREQ(Spieler_Hilfetext_Einheit(-1, "Spiel", "e"), "Spiele");
}

class Hilfetext : public KleineLiga {
 protected:
  // The base class sets up first, since the players are then put into its clubs. Position 22 reads
  // as "Stürmer" in the text, 13 as "Mittelfeldspieler".
  void SetUp() override {
    KleineLiga::SetUp();
    stuermer_ = spieler(0, 22, 8, 600);
    torwart_ = torwart(0, 500);
    fremder_ = spieler(1, 13, 8);
  }
  // Returns a position so that callers can compare the order of pieces. A missing piece is
  // reported with the whole text and the test runs on, as gtest's ASSERT macros cannot be used in
  // a function that returns a value.
  static std::size_t pos(const std::string& text, const std::string& teil) {
    const std::size_t p = text.find(teil);
    EXPECT_NE(p, std::string::npos) << "\"" << teil << "\" fehlt in: " << text;
    return p;
  }
  int stuermer_ = -1, torwart_ = -1, fremder_ = -1;
};

TEST_F(Hilfetext, AFieldPlayersTextRunsFromHisNameToHisRetirement) {
  Spieler_Wert(SP_FORM, stuermer_, 60, WERT_SCHREIBEN);
  Spieler_Wert(SP_VERLETZUNG_TAGE, stuermer_, 7, WERT_SCHREIBEN);
  // Bit 0x40 goes with the injury line and 0x20000 with the release line. Without them neither
  // piece can be expected below.
  Teamspieler_Wert(TEAMSP_FLAGS, 0, stuermer_, 0x40 | 0x20000, WERT_BITS_SETZEN);
  Teamspieler_Wert(TEAMSP_VERSICHERER, 0, stuermer_, 2, WERT_SCHREIBEN);
  // One month of insurance against 24 of contract: the different numbers show that each line reads
  // its own field, and the 1 also tests the singular.
  Teamspieler_Wert(TEAMSP_WERT_303, 0, stuermer_, 1, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, 0, stuermer_, 24, WERT_SCHREIBEN);
  Spieler_Wert(SP_STATUS, stuermer_, SP_STATUS_KARRIEREENDE, WERT_BITS_SETZEN);
  const std::string text = Spieler_Hilfetext(stuermer_, 0);

  const int32_t k = Spieler_Wert(SP_KO, stuermer_, 0, WERT_LESEN), i = Spieler_Wert(SP_IN, stuermer_, 0, WERT_LESEN),
                t = Spieler_Wert(SP_TE, stuermer_, 0, WERT_LESEN);
  const int32_t f = Spieler_Wert(SP_FORM, stuermer_, 0, WERT_LESEN);
  // The sum is scaled by form before it is divided by 3, and the order matters for rounding. With
  // form 60 the factor is 92: a sum of 500 gives 460 / 3 = 153, while 500 / 3 = 166 scaled
  // afterwards would give 152.
  const std::string staerke = "Schnitt ohne/mit Form=" + std::to_string((k + i + t) / 3) + " / " +
                              std::to_string((k + i + t) * (100 - (100 - f) * 20 / 100) / 100 / 3);
  const std::size_t a = pos(text, " ist "s + "Stürmer"_w + " von Verein 0^l");
  // Spelt through the converter: clang 14 crashes on this literal with _w here.
  const std::size_t b = pos(text, veltra::utf8_to_cp1252("Einsätze (nur Liga): 0"));
  const std::size_t c = pos(text, "Tore pro Spiel (nur Liga): 0,0");
  const std::size_t d = pos(text, "^lGehalt: ");
  const std::size_t e = pos(text, "(Vertragsdauer: noch 24 Monate)");
  // Values below 100 are padded with a blank, so the expected text has to pad them as well.
  const std::size_t g = pos(text, "^lK=" + std::string(k < 100 ? " " : "") + std::to_string(k));
  const std::size_t h = pos(text, staerke);
  const std::size_t j = pos(text, "^lVerletzung: ");
  // Seven days already count as two weeks; six are still one, as a later test checks.
  const std::size_t l = pos(text, "noch ca. 2 Wochen");
  const std::size_t m = pos(text, "^l(der Spieler hat die FREIGABE erhalten)");
  const std::size_t n = pos(text, "^lEr ist noch 1 Monat bei Rouletti Inc. versichert.");
  const std::size_t o = pos(text,
                            "^lSpieler" + std::to_string(stuermer_) + " wird sich mit Vertragsablauf zur Ruhe setzen.");
  EXPECT_TRUE(a < b && b < c && c < d && d < e && e < g && g < h && h < j && j < l && l < m && m < n && n < o) << text;
  // No match today for anybody: no suspension line, whatever the flags say.
  Teamspieler_Wert(TEAMSP_FLAGS, 0, stuermer_, 0x80, WERT_BITS_SETZEN);
  EXPECT_EQ(std::string(Spieler_Hilfetext(stuermer_, 0)).find("SPERRE"), std::string::npos);
}

// Goals per match are the league's, as the label says: goals in other
// competitions, which his career record counts, stay out.
TEST_F(Hilfetext, GoalsPerMatchCountTheLeagueOnly) {
  Statistik_Spieler_Init();
  Statistik_Spieler d = Statistik_Spieler_Delta();
  // Ten goals in five matches would read as 2,0 if the career record were used, which is the text
  // ruled out below.
  d.tore = 10;
  d.einsaetze = 5;
  Statistik_Spieler_Eintragen(stuermer_, &d, true);
  const std::string text = Spieler_Hilfetext(stuermer_, 0);
  Statistik_Spieler_Exit();
  pos(text, "Tore pro Spiel (nur Liga): 0,0");
  EXPECT_EQ(text.find("Tore pro Spiel (nur Liga): 2,0"), std::string::npos) << text;
}

TEST_F(Hilfetext, AnOpenOfferForHisClubIsToldBeforeTheRetirement) {
  Richter_Init();
  Spieler_Wert(SP_STATUS, stuermer_, SP_STATUS_KARRIEREENDE, WERT_BITS_SETZEN);
  // Spelt through the converter: clang 14 crashes on this literal with _w here.
  const std::string satz = veltra::utf8_to_cp1252("^lEs liegt mindestens ein Angebot für ") + Spieler_Name(stuermer_) +
                           " vor.";
  // Checked before the offer is entered, with the retirement flag already set, so the sentence can
  // only come from the offer.
  EXPECT_EQ(std::string(Spieler_Hilfetext(stuermer_, 0)).find(satz), std::string::npos);
  ASSERT_TRUE(Richter_Angebot_Eintragen(1, 0, stuermer_, 100000, 0, 50000, 24, 1000000));
  const std::string text = Spieler_Hilfetext(stuermer_, 0);
  EXPECT_LT(pos(text, satz), pos(text, "zur Ruhe setzen."));
  // An offer for another club's player is not his.
  EXPECT_EQ(std::string(Spieler_Hilfetext(fremder_, 1)).find("Angebot"), std::string::npos);
  Richter_Exit();
}

TEST_F(Hilfetext, SixDaysOfInjuryReadAsOneWeek) {
  Spieler_Wert(SP_VERLETZUNG_TAGE, stuermer_, 6, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_FLAGS, 0, stuermer_, 0x40, WERT_BITS_SETZEN);
  EXPECT_NE(std::string(Spieler_Hilfetext(stuermer_, 0)).find("noch ca. 1 Woche"), std::string::npos);
}

TEST_F(Hilfetext, AGoalkeeperShowsSavedBallsAndHisKeeperStrength) {
  // Form 0 takes the full fifth: a keeper strength of 500 would read "500 / 400". The form itself
  // is padded to "F= 0%".
  Spieler_Wert(SP_FORM, torwart_, 0, WERT_SCHREIBEN);
  const std::string text = Spieler_Hilfetext(torwart_, 0);
  const int32_t s = Spieler_Wert(SP_TORWART_STAERKE, torwart_, 0, WERT_LESEN);
  pos(text, "Torhüter"_w);
  pos(text, "Gehaltene Bälle (nur Liga): 0"_w);
  pos(text, "^lF= 0%, Stärke ohne/mit Form="_w + std::to_string(s) + " / " + std::to_string(s * 80 / 100));
  // A keeper has one strength instead of the three averaged values, so the line that starts with K
  // must be missing.
  EXPECT_EQ(text.find("^lK="), std::string::npos);
}

TEST_F(Hilfetext, ALoanForOneMoreMonatAndATrialPlayersOwnClub) {
  // A loan contract from club 1, as a loan offer's settlement writes it.
  Teamspieler_Wert(TEAMSP_VON_TEAM, 0, stuermer_, 1, WERT_SCHREIBEN);
  // Contract kind 2 together with the lending club's number makes the loan line. The single month
  // is used both there and in the contract line.
  Teamspieler_Wert(TEAMSP_VERTRAGSART, 0, stuermer_, 2, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, 0, stuermer_, 1, WERT_SCHREIBEN);
  std::string text = Spieler_Hilfetext(stuermer_, 0);
  pos(text, "^l(noch 1 Monat von Verein 1 ausgeliehen)^l");
  pos(text, "(Vertragsdauer: noch 1 Monat)");
  // As a trial player: no loan part, his own club's contract, the trial line.
  Teamspieler_Wert(TEAMSP_FLAGS, 0, stuermer_, 0x1000 | 0x20000, WERT_BITS_SETZEN);
  text = Spieler_Hilfetext(stuermer_, 0);
  // The contract is still of the loan kind here; the trial bit 0x1000 alone suppresses the loan
  // line.
  EXPECT_EQ(text.find("ausgeliehen"), std::string::npos) << text;
  pos(text, "^l(Probespieler von Verein 1)");
  // The release bit 0x20000 was set along with the trial bit, so its absence shows that a trial
  // player's release is not mentioned.
  EXPECT_EQ(text.find("FREIGABE"), std::string::npos);
}

TEST_F(Hilfetext, ATransferMarketPlayerIsClubLessWithNoContractLine) {
  // The market is addressed like a club, by its own number, but must not appear in the text as
  // one.
  const int markt = spieler(liga::kMarkt, 13, 8);
  const std::string text = Spieler_Hilfetext(markt, liga::kMarkt);
  pos(text, "Mittelfeldspieler, vereinslos^l");
  EXPECT_EQ(text.find("TRANSFERMARKT"), std::string::npos) << text;
  EXPECT_EQ(text.find("Gehalt"), std::string::npos) << text;
}

TEST_F(Hilfetext, APlayerWhoMovedOnIsShownAtHisNewClub) {
  // The club passed in is 0 although he plays for club 1, so the text has to find his present club
  // itself.
  const std::string text = Spieler_Hilfetext(fremder_, 0);
  // The two blanks after "ist" belong to the expected text, as the search is exact.
  pos(text, " ist  mittlerweile Mittelfeldspieler von Verein 1");
}

}  // namespace
