#include "economy/motivation_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/motivation.h"
#include "economy/rollbalken.h"
#include "economy/trainingslager.h"
#include "host/cp1252.h"
#include "karriere_welt.h"
#include "model/manager.h"

namespace {

using welt::kVerein;

class MotivationKalender : public welt::KarriereWelt {};

// The symbols dropped on the calendar: a friendly needs an opponent other
// than the club itself; the party is booked after the question of its cost
// (answered yes) and shows in the list of
// appointments; a day already taken or gone takes nothing more.
TEST_F(MotivationKalender, ASymbolDroppedOnADayBooksItsAppointment) {
  const int32_t tag = kHeute + 10;
  ASSERT_EQ(static_cast<int32_t>(Manager_Icon_Button_Lesen(kVerein, MOTIVATION_GEGNER)), -1);
  EXPECT_EQ(Ligen_Motivation_Ablegen(kVerein, MOTIVATION_GEGNER, tag), -1) << "no opponent chosen";
  Manager_Icon_Button_An_Aus(kVerein, MOTIVATION_GEGNER, static_cast<uint32_t>(kVerein));
  EXPECT_EQ(Ligen_Motivation_Ablegen(kVerein, MOTIVATION_GEGNER, tag), -1) << "a friendly against itself";
  EXPECT_TRUE(Ligen_Motivation_Termine(kVerein).empty());

  ASSERT_GE(Ligen_Motivation_Ablegen(kVerein, MOTIVATION_VEREINSFEST, tag), 0);
  int art = 0;
  Trainingslager_Buchung_Suchen(kVerein, tag, &art);
  EXPECT_EQ(art, TERMIN_VEREINSFEST);
  const auto termine = Ligen_Motivation_Termine(kVerein);
  ASSERT_EQ(termine.size(), 1u);
  EXPECT_NE(termine[0].text.find("^bbVereinsfest^be"), std::string::npos) << termine[0].text;
  EXPECT_EQ(termine[0].hilfe, "Ein rauschendes Vereisfest soll die Stimmung im Team heben");

  EXPECT_EQ(Ligen_Motivation_Ablegen(kVerein, MOTIVATION_PSYCHOLOGE, tag), -1) << "the day is taken";
  EXPECT_EQ(Ligen_Motivation_Ablegen(kVerein, MOTIVATION_PSYCHOLOGE, kHeute), -1) << "today is too late";
  ASSERT_GE(Ligen_Motivation_Ablegen(kVerein, MOTIVATION_PSYCHOLOGE, tag - 3), 0);
  const auto beide = Ligen_Motivation_Termine(kVerein);
  ASSERT_EQ(beide.size(), 2u);
  EXPECT_NE(beide[0].text.find("Dr. Hypno"), std::string::npos) << "the list runs by day";
}

// The lists' knobs: a position kept in the manager's block, a preset made
// for a longer bar standing at this bar's end, and a list that fits showing
// from its first row.
TEST_F(MotivationKalender, AListsKnobPositionGivesItsFirstRow) {
  struct Fall {
    uint32_t knauf;
    int zeilen, sichtbar, erste;
  };
  // A bar of 62 pixels: 20 rows of which 5 fit give a knob of 15 and 47 free pixels.
  for (const Fall& f :
       {Fall{0, 20, 5, 0}, Fall{24, 20, 5, 8}, Fall{47, 20, 5, 15}, Fall{105, 20, 5, 15}, Fall{105, 4, 5, 0}}) {
    Manager_Icon_Button_An_Aus(kVerein, MOTIVATION_TERMINE_KNAUF, f.knauf);
    EXPECT_EQ(rollbalken::erste_zeile(kVerein, MOTIVATION_TERMINE_KNAUF, 62, f.zeilen, f.sichtbar), f.erste)
        << f.knauf << " " << f.zeilen;
  }
  EXPECT_EQ(Manager_Icon_Button_Lesen(kVerein, MOTIVATION_TERMINE_KNAUF), 105u) << "reading leaves the state";
}

}  // namespace
