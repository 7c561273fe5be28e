// A player's strength at his place in a team: the penalties for playing away
// from his favourite place and for poor form, and what keepers and field
// players bring in for each other's fields.
#include "model/spieler_staerke.h"

#include <gtest/gtest.h>

#include <iterator>

#include "kleine_welt.h"
#include "platform/zufall.h"

namespace {

using welt::kFeldspieler;
using welt::kTorwart;
using welt::kVerein;

constexpr int kLieblingsplatz = 200;  // row 11, column 13

class SpielerStaerke : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    for (int spnr : {kTorwart, kFeldspieler}) {
      ASSERT_TRUE(kommt(spnr, kVerein));
      for (int code = SP_KRAFT; code <= SP_TORSCHUSS; ++code) Spieler_Wert(code, spnr, 600, WERT_SCHREIBEN);
      Spieler_Wert(SP_FORM, spnr, 99, WERT_SCHREIBEN);
      Spieler_Wert(SP_ALLROUNDER, spnr, 40, WERT_SCHREIBEN);
    }
    platz(kLieblingsplatz);
  }
  static void platz(int position) {
    Teamspieler_Wert(TEAMSP_POSITION, kVerein, kFeldspieler, position, WERT_SCHREIBEN);
  }
};

struct Staerkefall {
  const char* name;
  int position;
  int form;
  int allrounder;
  int32_t wert;  // of his strength 600
};

TEST_F(SpielerStaerke, PlaceAndFormPenaltiesLowerAMainAttribute) {
  // The penalty q = (place + form) / 2 takes q * 999 / 60 / 10 off.
  const Staerkefall faelle[] = {
      {"eigener Platz", kLieblingsplatz, 99, 40, 600},                // form 99: q = 0
      {"drei Reihen weiter", kLieblingsplatz + 3 * 17, 99, 40, 586},  // 3 * 6 = 18: q = 9
      {"ganz woanders", 0, 99, 40, 551},                              // distance 17 counts 10: 60, q = 30
      {"Allrounder ganz woanders", 0, 99, 99, 584},                   // 10 * 2: q = 10
      {"schwache Form", kLieblingsplatz, 50, 40, 559},                // 50: q = 25
      {"sehr schwache Form", kLieblingsplatz, 10, 40, 551},           // counts 60 at most: q = 30
  };
  for (const Staerkefall& f : faelle) {
    SCOPED_TRACE(f.name);
    platz(f.position);
    Spieler_Wert(SP_FORM, kFeldspieler, f.form, WERT_SCHREIBEN);
    Spieler_Wert(SP_ALLROUNDER, kFeldspieler, f.allrounder, WERT_SCHREIBEN);
    EXPECT_EQ(Spieler_Spiel_Staerke(kVerein, kFeldspieler, SP_KRAFT), f.wert);
    // A field player asked for the keeper's strength brings his own.
    EXPECT_EQ(Spieler_Spiel_Staerke(kVerein, kFeldspieler, SP_TORWART_STAERKE), f.wert);
  }
  // A keeper's place always costs 30.
  EXPECT_EQ(Spieler_Spiel_Staerke(kVerein, kTorwart, SP_TORWART_STAERKE), 576);
  EXPECT_EQ(Spieler_Spiel_Staerke(kVerein, kTorwart, SP_KRAFT), 576);
}

// Far from his place a player learns: each time his strength is asked for, his
// all-rounder value grows by 2; a nearer place or another value teaches nothing.
TEST_F(SpielerStaerke, PlayingFarFromHisPlaceMakesAPlayerMoreOfAnAllRounder) {
  platz(0);
  Spieler_Spiel_Staerke(kVerein, kFeldspieler, SP_KRAFT);
  EXPECT_EQ(Spieler_Wert(SP_ALLROUNDER, kFeldspieler, 0, WERT_LESEN), 42);
  Spieler_Spiel_Staerke(kVerein, kFeldspieler, SP_DRIBBLING);
  platz(kLieblingsplatz + 3 * 17);
  Spieler_Spiel_Staerke(kVerein, kFeldspieler, SP_KRAFT);
  EXPECT_EQ(Spieler_Wert(SP_ALLROUNDER, kFeldspieler, 0, WERT_LESEN), 42);
}

// The match asks for 25 fields of a player at once: each value, each draw of
// chance and each all-rounder gain (one that reaches 75 makes him a true
// all-rounder, whose place then costs less) as the calls one at a time give
// them, for a keeper and a field player, near and far from his place.
TEST_F(SpielerStaerke, SeveralFieldsAtOnceGiveWhatOneAtATimeGives) {
  // clang-format off
  const int codes[] = {SP_KRAFT,   SP_FLANKEN, SP_REFLEXE,           SP_TORWART_STAERKE, SP_KRAFT,
                       SP_STRAFRAUM, SP_FREISTOSS, SP_SPIELERSCHOEPFUNG, SP_DRIBBLING,       SP_KRAFT};
  // clang-format on
  constexpr int kAnzahl = static_cast<int>(std::size(codes));
  const struct {
    const char* name;
    int spnr;
    int position;
    int allrounder;
  } faelle[] = {
      {"Torwart", kTorwart, 0, 40},
      {"eigener Platz", kFeldspieler, kLieblingsplatz, 40},
      {"ganz woanders", kFeldspieler, 0, 40},
      {"ganz woanders, wird Allrounder", kFeldspieler, 0, 71},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    platz(f.position);
    int32_t einzeln[kAnzahl];
    int32_t zusammen[kAnzahl];
    Spieler_Wert(SP_ALLROUNDER, f.spnr, f.allrounder, WERT_SCHREIBEN);
    Zufall_Set_Seed(4711);
    for (int i = 0; i < kAnzahl; ++i) einzeln[i] = Spieler_Spiel_Staerke(kVerein, f.spnr, codes[i]);
    const int32_t allrounder_einzeln = Spieler_Wert(SP_ALLROUNDER, f.spnr, 0, WERT_LESEN);
    const int32_t seed_einzeln = Zufall_Get_Seed();

    Spieler_Wert(SP_ALLROUNDER, f.spnr, f.allrounder, WERT_SCHREIBEN);
    Zufall_Set_Seed(4711);
    Spieler_Spiel_Staerken(kVerein, f.spnr, codes, kAnzahl, zusammen);
    for (int i = 0; i < kAnzahl; ++i) EXPECT_EQ(zusammen[i], einzeln[i]) << "Feld " << i;
    EXPECT_EQ(Spieler_Wert(SP_ALLROUNDER, f.spnr, 0, WERT_LESEN), allrounder_einzeln);
    EXPECT_EQ(Zufall_Get_Seed(), seed_einzeln);
  }
  // The last case gained all three times and became an all-rounder.
  EXPECT_EQ(Spieler_Wert(SP_ALLROUNDER, kFeldspieler, 0, WERT_LESEN), 99);
}

TEST_F(SpielerStaerke, SpecialAttributesCarryALittleChanceAndStayBelow100) {
  Spieler_Wert(SP_FLANKEN, kFeldspieler, 80, WERT_SCHREIBEN);
  Spieler_Wert(SP_FREISTOSS, kFeldspieler, 50, WERT_SCHREIBEN);
  const struct {
    const char* name;
    int spnr;
    int code;
    int32_t min;
    int32_t max;
  } faelle[] = {
      {"75 und mehr zaehlt 100", kFeldspieler, SP_FLANKEN, 99, 99},
      {"Freistoss 50", kFeldspieler, SP_FREISTOSS, 55, 60},
      {"Feldspieler als Torwart", kFeldspieler, SP_REFLEXE, 15, 20},  // a quarter of his all-rounder value
      {"Torwart im Feld", kTorwart, SP_FLANKEN, 58, 63},              // a tenth of his strength, less 7
      {"Erschoepfung", kFeldspieler, SP_SPIELERSCHOEPFUNG, 5, 10},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    for (int n = 0; n < 20; ++n) {
      const int32_t w = Spieler_Spiel_Staerke(kVerein, f.spnr, f.code);
      ASSERT_GE(w, f.min);
      ASSERT_LE(w, f.max);
    }
  }
}

TEST_F(SpielerStaerke, GroupSumsWithAndWithoutForm) {
  // Kondition 600 * 3, Technik 300 * 3; the keeper counts his strength 600 three times per group.
  for (int code = SP_SPRITZIGKEIT; code <= SP_TORSCHUSS; ++code) Spieler_Wert(code, kFeldspieler, 300, WERT_SCHREIBEN);
  Spieler_Wert(SP_FORM, kFeldspieler, 50, WERT_SCHREIBEN);
  const struct {
    int spnr;
    int maske;
    int32_t summe;
  } faelle[] = {
      {kFeldspieler, SP_GRUPPE_KONDITION, 1800},
      {kFeldspieler, SP_GRUPPE_KONDITION | SP_GRUPPE_TECHNIK, 2700},
      {kFeldspieler, SP_GRUPPE_KONDITION | SP_GRUPPE_TECHNIK | SP_GRUPPE_FORM, 2430},  // form 50: 90 %
      {kFeldspieler, SP_GRUPPE_FORM, 150},                                             // the form alone, three times
      {kTorwart, SP_GRUPPE_KONDITION | SP_GRUPPE_INTELLIGENZ, 3600},
  };
  for (const auto& f : faelle) EXPECT_EQ(Spieler_Staerke_Nach_Gruppen(f.spnr, f.maske), f.summe) << f.maske;
}

TEST_F(SpielerStaerke, BestAttributesAreThoseAbove75BestFirst) {
  Spieler_Wert(SP_FLANKEN, kFeldspieler, 80, WERT_SCHREIBEN);
  Spieler_Wert(SP_ECKEN, kFeldspieler, 95, WERT_SCHREIBEN);
  Spieler_Wert(SP_ELFMETER, kFeldspieler, 75, WERT_SCHREIBEN);    // not above 75
  Spieler_Wert(SP_ERFAHRUNG, kFeldspieler, 270, WERT_SCHREIBEN);  // counts 90
  int32_t beste[4] = {-1, -1, -1, -1};
  ASSERT_EQ(Spieler_Beste_Attribute_Ermitteln(kFeldspieler, beste, 4), 3);
  EXPECT_EQ(beste[0], 12);
  EXPECT_EQ(beste[1], 20);
  EXPECT_EQ(beste[2], 9);
  EXPECT_EQ(Spieler_Beste_Attribute_Ermitteln(kFeldspieler, beste, 2), 2);
}

}  // namespace
