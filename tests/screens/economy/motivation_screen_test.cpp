#include "screens/economy/motivation_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/motivation.h"
#include "economy/trainingslager.h"
#include "host/cp1252.h"
#include "economy/karriere_welt.h"
#include "records/manager.h"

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

// A party or the psychologist still to come is dragged to another day: it
// keeps its entry, its old day comes free, and a day that is taken, gone or
// the same keeps it where it was.
TEST_F(MotivationKalender, ABookedPartyMovesToAnotherFreeDay) {
  const int32_t tag = kHeute + 10;
  ASSERT_GE(Ligen_Motivation_Ablegen(kVerein, MOTIVATION_VEREINSFEST, tag), 0);
  ASSERT_GE(Ligen_Motivation_Ablegen(kVerein, MOTIVATION_PSYCHOLOGE, tag + 2), 0);
  const int frei = Termin_Freie_Eintraege(kVerein);

  EXPECT_FALSE(Termin_Verschieben(kVerein, tag, tag + 2, false)) << "the psychologist's day";
  EXPECT_FALSE(Termin_Verschieben(kVerein, tag, kHeute, false)) << "a day gone";
  EXPECT_FALSE(Termin_Verschieben(kVerein, tag, tag, false));
  EXPECT_FALSE(Termin_Verschieben(kVerein, tag + 1, tag + 5, false)) << "nothing booked there";
  int art = 0;
  Trainingslager_Buchung_Suchen(kVerein, tag, &art);
  EXPECT_EQ(art, TERMIN_VEREINSFEST) << "a refused move leaves it";

  ASSERT_TRUE(Termin_Verschieben(kVerein, tag, tag + 1, false));
  art = 0;
  EXPECT_EQ(Trainingslager_Buchung_Suchen(kVerein, tag, &art), -1);
  EXPECT_EQ(art, 0) << "the old day is free";
  Trainingslager_Buchung_Suchen(kVerein, tag + 1, &art);
  EXPECT_EQ(art, TERMIN_VEREINSFEST);
  EXPECT_EQ(Termin_Freie_Eintraege(kVerein), frei) << "no second entry";
  ASSERT_EQ(Ligen_Motivation_Termine(kVerein).size(), 2u);
}

}  // namespace
