// The training-camp page in the whole program, as a manager reaches it: the
// planning menu's key opens it; a ball of the programme grid chooses the
// first priority; a camp's picture dropped on another camp is answered with
// the hint; dropped on a calendar day it opens the booking box, which offers
// no more days than the run of bookable days from the dropped one (the page
// with the box is captured as trainingslager.png); "Buchen" with every
// question answered yes records the stay with its programme.
#include "screens/economy/trainingslager_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/trainingslager.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "platform/timer.h"
#include "records/kalender.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;
using testhilfe::menue_ziehen;

struct Lauf {
  int schritt = 0, team = -1, warten = 0;
  bool offen = false;
  int lager = -1;
  int32_t tag = -1;
  int lauf_tage = 0;     // the bookable run the rules find from the day
  int hoechstens = -1;   // what the booking box offers
  int32_t gekappt = -1;  // the days after asking the box for far more
  int programm = -1;     // the grid's first priority after the ball's click
  int gebucht_lager = -1, gebucht_art = -1;
  Termin_Buchung buchung{};  // the recorded stay
  bool buchung_da = false;
};
Lauf lauf;

bool warten_auf(bool da) {
  if (da) {
    lauf.warten = 0;
    return true;
  }
  return ++lauf.warten < 2000;
}

const Menue_Icon* icon(int nummer) { return Menue_Screen_Icon_Aus_Nummer(nummer); }
int mitte_x(const Menue_Icon* i) { return i->x + i->breite / 2; }
int mitte_y(const Menue_Icon* i) { return i->y + i->hoehe / 2; }

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the planning menu's key
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      // Held over a few passes: the loop takes a key still down when it looks.
      skript::taste('L', true);
      for (int k = 0; k < 5; ++k) skript::warten(20);
      skript::taste('L', false);
      lauf.schritt = 1;
      break;
    case 1: {  // the page: the fourth item's ball in the first priority column
      if (!Trainingslager_Screen_Offen()) return warten_auf(false);
      lauf.offen = true;
      const Menue_Icon* zeile = icon(TRAININGSLAGER_ICON_PROGRAMM + 3);
      klicken(zeile->x + 124, mitte_y(zeile));
      lauf.schritt = 2;
      break;
    }
    case 2: {  // a camp and a shown day from which more than one day is bookable
      if (Trainingslager_Programm(0) != 3) return warten_auf(false);
      lauf.programm = Trainingslager_Programm(0);
      for (int l = 0; l < TRAININGSLAGER_ANZAHL && lauf.lager < 0; ++l)
        for (int i = 0; i < TRAININGSLAGER_KALENDER_TAGE && lauf.lager < 0; ++i) {
          const int32_t tag = Trainingslager_Erster_Tag() + i;
          const int n = Termin_Pruefen(lauf.team, l, tag, TERMIN_TRAININGSLAGER, false, true);
          if (n >= 2) lauf.lager = l, lauf.tag = tag, lauf.lauf_tage = n;
        }
      if (lauf.lager < 0) return false;
      // First onto another camp: the hint, nothing booked.
      const Menue_Icon* von = icon(TRAININGSLAGER_ICON_LAGER + lauf.lager);
      const Menue_Icon* andere = icon(TRAININGSLAGER_ICON_LAGER + (lauf.lager + 1) % TRAININGSLAGER_ANZAHL);
      menue_ziehen(mitte_x(von), mitte_y(von), mitte_x(andere), mitte_y(andere));
      lauf.schritt = 3;
      break;
    }
    case 3: {  // then onto the day
      const Menue_Icon* von = icon(TRAININGSLAGER_ICON_LAGER + lauf.lager);
      const Menue_Icon* tag = icon(TRAININGSLAGER_ICON_TAG + (lauf.tag - Trainingslager_Erster_Tag()));
      menue_ziehen(mitte_x(von), mitte_y(von), mitte_x(tag), mitte_y(tag));
      lauf.schritt = 4;
      break;
    }
    case 4:  // the booking box: never more than the run allows
      if (Trainingslager_Buchung_Hoechstens() <= 0) return warten_auf(false);
      lauf.hoechstens = Trainingslager_Buchung_Hoechstens();
      Trainingslager_Buchung_Tage_Setzen(lauf.hoechstens + 10);
      lauf.gekappt = Trainingslager_Buchung_Tage();
      skript::maus_bewegen(590, 430);
      bild("trainingslager.png");
      lauf.schritt = 5;
      break;
    case 5:  // "Buchen", every question answered yes
      Menue_Requester_Unterdrueckt = 1;
      klicken(mitte_x(icon(TRAININGSLAGER_ICON_BUCHEN)), mitte_y(icon(TRAININGSLAGER_ICON_BUCHEN)));
      lauf.schritt = 6;
      break;
    case 6: {
      if (Trainingslager_Buchung_Hoechstens() > 0) return warten_auf(false);
      Menue_Requester_Unterdrueckt = 0;
      int art = 0;
      lauf.gebucht_lager = Trainingslager_Buchung_Suchen(lauf.team, lauf.tag, &art);
      lauf.gebucht_art = art;
      for (int e = 0; e < TERMIN_ANZAHL && !lauf.buchung_da; ++e) {
        Termin_Buchung b;
        if (Termin_Lesen(lauf.team, e, &b) && b.benutzt && b.erster_tag == lauf.tag)
          lauf.buchung = b, lauf.buchung_da = true;
      }
      return false;
    }
    default: return false;
  }
  return true;
}

TEST(TrainingslagerProgramm, AStayIsBookedByDroppingACampOnTheCalendar) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("trainingslager", &weiter, 200000);
  Menue_Requester_Unterdrueckt = 0;
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.offen) << ergebnis.log;
  ASSERT_GE(lauf.lager, 0) << "no camp bookable in the shown weeks";
  EXPECT_EQ(lauf.programm, 3);
  // The camp dropped on a camp: the hint.
  EXPECT_NE(ergebnis.log.find("Sie Schlingel!"), std::string::npos) << ergebnis.log;
  // The box offers the run of bookable days from the dropped one, no more.
  EXPECT_EQ(lauf.hoechstens, lauf.lauf_tage);
  EXPECT_EQ(lauf.gekappt, lauf.lauf_tage);
  // The stay is recorded from that day for those days, with the programme.
  ASSERT_TRUE(lauf.buchung_da) << ergebnis.log;
  EXPECT_EQ(lauf.gebucht_lager, lauf.lager);
  EXPECT_EQ(lauf.gebucht_art, TERMIN_TRAININGSLAGER);
  EXPECT_EQ(lauf.buchung.lager, lauf.lager);
  EXPECT_EQ(lauf.buchung.letzter_tag - lauf.buchung.erster_tag + 1, lauf.lauf_tage);
  EXPECT_EQ(lauf.buchung.programm[0], 3);
  EXPECT_EQ(lauf.buchung.programm[1], -1);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

// The panel over the camps shows the camp the mouse rests on, once it has
// rested there half a second, and the chosen camp again once the mouse has
// left the camps (captured as trainingslager_verweilen.png).
struct Verweilen {
  int schritt = 0, warten = 0;
  int gewaehlt = -1;          // the chosen camp
  int lager = -1;             // the camp the mouse goes to
  uint32_t angekommen = 0;    // when it got there
  uint32_t gezeigt_nach = 0;  // how long it rested before the panel showed it
  int danach = -1;            // the panel's camp after the mouse left
};
Verweilen verweilen;

bool verweilen_weiter() {
  switch (verweilen.schritt) {
    case 0:
      if (!am_zug()) break;
      skript::taste('L', true);
      for (int k = 0; k < 5; ++k) skript::warten(20);
      skript::taste('L', false);
      verweilen.schritt = 1;
      break;
    case 1: {  // the page: the mouse onto a camp other than the chosen one
      if (!Trainingslager_Screen_Offen()) return ++verweilen.warten < 2000;
      verweilen.warten = 0;
      verweilen.gewaehlt = Trainingslager_Panel_Lager();
      verweilen.lager = (verweilen.gewaehlt + 3) % TRAININGSLAGER_ANZAHL;
      const Menue_Icon* l = icon(TRAININGSLAGER_ICON_LAGER + verweilen.lager);
      skript::maus_bewegen(mitte_x(l), mitte_y(l));
      skript::aufruf([] { verweilen.angekommen = Win95_Get_Zeit(); });
      verweilen.schritt = 2;
      break;
    }
    case 2:  // the panel turns to it
      if (verweilen.angekommen == 0 || Trainingslager_Panel_Lager() != verweilen.lager)
        return ++verweilen.warten < 20000;
      verweilen.warten = 0;
      verweilen.gezeigt_nach = Win95_Get_Zeit() - verweilen.angekommen;
      bild("trainingslager_verweilen.png");
      skript::maus_bewegen(300, 420);  // off the camps, onto the programme grid
      verweilen.schritt = 3;
      break;
    case 3:  // and back to the chosen camp
      if (Trainingslager_Panel_Lager() != verweilen.gewaehlt) return ++verweilen.warten < 20000;
      verweilen.danach = Trainingslager_Panel_Lager();
      return false;
    default: return false;
  }
  return true;
}

TEST(TrainingslagerProgramm, ThePanelShowsTheCampTheMouseRestsOn) {
  verweilen = Verweilen{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("trainingslager-verweilen",
                                                                                 &verweilen_weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(verweilen.gewaehlt, 0) << ergebnis.log;
  ASSERT_EQ(verweilen.schritt, 3) << ergebnis.log;
  EXPECT_GE(verweilen.gezeigt_nach, 500u);
  EXPECT_EQ(verweilen.danach, verweilen.gewaehlt);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
