// Scrollscreens and scroll bars: the arithmetic, and the wheel moving a list.
#include "menu/menue_scroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "bildschirm.h"
#include "host/host.h"
#include "menu/menue.h"

namespace {

using namespace menu_test;

TEST(ScrollRechnung, ProportionsAndConversions) {
  struct Fall {
    int32_t wert, direkt, von_min, von_max, nach_min, nach_max, erwartet;
  };
  // clang-format off
  const Fall faelle[] = {
      {50, 1, 0, 100, 0, 200, 100},  // half way
      {0, 1, 0, 100, 10, 20, 10},
      {100, 1, 0, 100, 10, 20, 20},
      {25, 0, 0, 100, 0, 100, 76},  // reversed: 100 - 25 + 1
      {7, 1, 5, 5, 30, 60, 30},     // empty range: no division by zero
      {7, 1, 9, 5, 30, 60, 30},
  };
  // clang-format on
  for (const Fall& f : faelle)
    EXPECT_EQ(Menue_Scroll_Verhaeltnis(f.wert, f.direkt, f.von_min, f.von_max, f.nach_min, f.nach_max), f.erwartet)
        << f.wert << " " << f.von_min << ".." << f.von_max;
}

TEST(ScrollRechnung, WheelStepPerNotch) {
  struct Fall {
    float rate;
    int8_t scrollscreen;
    int pixel;
  };
  // clang-format off
  const Fall faelle[] = {
      {100, -1, 10},  // 3000 / 300
      {1, -1, 7},     // 3000 / 400
      {100, 0, 30},
      {1000, 0, 12},  // the rate is capped at 250
      {0.3f, 0, 0},   // rounds to 0: nothing to scroll, no division by zero
      {0, -1, 0},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    Menue_Scrollbar_Daten sc;
    sc.rate = f.rate;
    sc.scrollscreen = f.scrollscreen;
    Menue_Icon b;
    b.flags = ICON_SCROLLBUTTON;
    b.daten = &sc;
    EXPECT_EQ(Menue_Scroll_Radschritt(&b), f.pixel) << f.rate;
  }
  Menue_Icon ohne;
  EXPECT_EQ(Menue_Scroll_Radschritt(&ohne), 60);  // no scroll data: 3000 / 50
}

TEST(ScrollRechnung, AButtonThatIsNotThereIsNamedInTheLog) {
  Menue_Scrollbuttonpos_Zuweisen(nullptr);
  EXPECT_NE(host::log_captured().find("Menue_Scrollbuttonpos_Zuweisen: icon==NULL!"), std::string::npos);
}

class Scroll : public Bildschirm {
 protected:
  Menue_Scrollbar_Daten sc;
  std::vector<Menue_Icon>* tabelle_zeiger = nullptr;
  Menue_Scrollscreen* ss = nullptr;

  // A list of 1000 rows in a window of 100 at (100, 100), its bar at x 300
  // from y 100 to 190, and a row icon living in the list.
  void SetUp() override {
    Bildschirm::SetUp();
    ss = Menue_Get_Scrollscreen(3);
    ss->inhalt_breite = 150, ss->inhalt_hoehe = 1000;
    ss->fenster_breite = 150, ss->fenster_hoehe = 100;
    ss->fenster_x = 100, ss->fenster_y = 100;
    ss->scrollbutton = 901;
    ss->laenge = 1000;
    ss->erste_zeile = 0;
    ss->flags = 0;
    sc.prozedur = &Menue_Universale_Scroll_Prozedur;
    sc.y_von = 100, sc.y_bis = 190, sc.x_balken = 300;
    sc.scrollscreen = 3;
    tabelle_zeiger = &tabelle(
        {icon(901, 300, 100, 16, 10, 6), icon(902, 300, 100, 16, 100, 5), icon(903, 110, 150, 100, 10, 4)});
    std::vector<Menue_Icon>& t = *tabelle_zeiger;
    t[0].flags |= ICON_SCROLLBUTTON | ICON_ZIEHBAR, t[0].daten = &sc, t[0].default_icon = 902;
    t[1].klick = &Menue_Scrollbar_Klick, t[1].default_icon = 901;
    t[2].scrollscreen = 3;
    Menue_Screen_Icons_Hinzufuegen(t.data());
    Menue_Scrollscreen_Rasterbreite_Festlegen(3, 901);
    Menue_Universale_Scroll_Blit_Prozedur(3);
  }
  void TearDown() override {
    Menue_Kill_Scrollscreen(3, 0);
    *ss = Menue_Scrollscreen{};
    Bildschirm::TearDown();
  }
};

TEST_F(Scroll, WheelMovesTheListAndItsIcons) {
  std::vector<Menue_Icon>& t = *tabelle_zeiger;
  // (1000 - 100) rows over 90 pixels of bar: 1000 per 100 pixels, capped at 250.
  EXPECT_FLOAT_EQ(sc.rate, 1000.0f);
  skript::maus_bewegen(200, 120);
  skript::rad(1);
  alle_passes();
  EXPECT_EQ(t[0].y, 100 + 3000 / 250);
  EXPECT_EQ(ss->position, 120);  // 12 pixels at 1000 per 100
  EXPECT_EQ(t[2].y, 150 - 120);
  EXPECT_EQ(Eingabe_Zustand.rad, 0);

  // Turning back past the top stops at the top.
  skript::rad(-1);
  skript::rad(-1);
  alle_passes();
  EXPECT_EQ(t[0].y, 100);
  EXPECT_EQ(ss->position, 0);
  EXPECT_EQ(t[2].y, 150);
}

TEST_F(Scroll, ContentThatFitsSwitchesTheBarOffAndAKillTakesItAllAway) {
  std::vector<Menue_Icon>& t = *tabelle_zeiger;
  ss->laenge = 80;
  ss->position = 40;
  Menue_Scrollscreen_Rasterbreite_Festlegen(3, 901);
  EXPECT_EQ(sc.rate, 0.0f);
  EXPECT_EQ(ss->position, 0);
  EXPECT_TRUE(t[0].status & STATUS_AUS);
  EXPECT_TRUE(t[1].status & STATUS_AUS);
  // A bar without length scrolls nothing either.
  ss->laenge = 1000;
  sc.y_bis = sc.y_von;
  Menue_Scrollscreen_Rasterbreite_Festlegen(3, 901);
  EXPECT_EQ(sc.rate, 0.0f);
  EXPECT_EQ(Menue_Scrollpos_In_Wert_Umrechnen(-1, &t[0], 0, 50, -1, -1), 0);

  Menue_Kill_Scrollscreen(3, 1);
  for (int n : {901, 902, 903}) EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(n), 0) << n;
  EXPECT_EQ(ss->rastport, nullptr);
  EXPECT_EQ(ss->position_vorher, -1);
}

TEST_F(Scroll, BarClickAndDragPlaceTheButton) {
  std::vector<Menue_Icon>& t = *tabelle_zeiger;
  skript::maus_bewegen(305, 170);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  std::vector<int> r = alle_passes();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[1], CHECK_GEAENDERT);
  EXPECT_EQ(t[0].y, 170 - 5);  // centred on the mouse
  EXPECT_EQ(ss->position, 650);

  // Dragging the button down to the end.
  skript::maus_bewegen(305, 168);
  alle_passes();
  skript::maustaste(1, true);
  skript::warten(250);
  skript::maus_bewegen(305, 400);
  skript::maustaste(1, false);
  alle_passes();
  EXPECT_EQ(Menue_Icon_Wird_Gezogen(), 0);
  EXPECT_EQ(t[0].y, 190);
  EXPECT_EQ(ss->position, 900);
}

}  // namespace

// A list's bar without a scrollscreen: rows 0..29 of which 5 show, the bar
// at (300, 100), 100 high, its knob 16 high, so the knob runs 84 pixels.
class ListenBalken : public Bildschirm {
 protected:
  Menue_Scrollbar_Daten sc;
  std::vector<Menue_Icon>* t = nullptr;
  static int& gerufen() {
    static int n = 0;
    return n;
  }

  void SetUp() override {
    Bildschirm::SetUp();
    gerufen() = 0;
    Menue_Icon balken = icon(911, 300, 100, 12, 100, 4), knauf = icon(912, 0, 0, 12, 16, 4);
    Menue_Listen_Scrollbar(&balken, &knauf, &sc, [](Menue_Icon*, int32_t, uint32_t) { ++gerufen(); });
    t = &tabelle({balken, knauf});
  }
};

TEST_F(ListenBalken, TheKnobsPositionPicksTheFirstRow) {
  EXPECT_EQ(sc.y_von, 100);
  EXPECT_EQ(sc.y_bis, 184);
  EXPECT_GT((*t)[1].ebene, (*t)[0].ebene) << "the knob lies over its bar";
  Test_Manager m(2);
  struct Fall {
    uint32_t knauf;
    int zeilen, erste;
  };
  // A preset made for another bar stands at this bar's end or top; a list
  // that fits starts at its first row.
  for (const Fall& f : {Fall{100, 30, 0}, Fall{142, 30, 13}, Fall{184, 30, 25}, Fall{299, 30, 25}, Fall{13, 30, 0},
                        Fall{184, 5, 0}, Fall{184, 3, 0}}) {
    m.status[912] = f.knauf;
    EXPECT_EQ(Menue_Listen_Erste_Zeile(2, 912, &sc, f.zeilen, 5), f.erste) << f.knauf << " " << f.zeilen;
  }
  EXPECT_EQ(m.status[912], 184u) << "reading leaves the position";
  EXPECT_EQ(Menue_Scroll_Radschritt(&(*t)[1]), 0) << "the wheel leaves a list that fits";
  Menue_Listen_Erste_Zeile(2, 912, &sc, 30, 5);
  EXPECT_EQ(Menue_Scroll_Radschritt(&(*t)[1]), 12) << "a notch: a row's share of the bar, 12 pixels at least";
  Menue_Listen_Erste_Zeile(2, 912, &sc, 9, 5);
  EXPECT_EQ(Menue_Scroll_Radschritt(&(*t)[1]), 20) << "84 pixels for 4 rows";
}

TEST_F(ListenBalken, TheKnobIsDraggedAndTheBarClickedAndTheManagerKeepsIt) {
  Test_Manager m(2);
  m.status[912] = 120;
  Menue_Screen_Icons_Hinzufuegen(t->data());
  Menue_Icon* knauf = Menue_Screen_Icon_Aus_Nummer(912);
  ASSERT_NE(knauf, nullptr);
  EXPECT_EQ(knauf->y, 120) << "the knob stands where the manager left it";
  EXPECT_EQ(knauf->x, 300);

  // Dragged by its middle to the foot of the bar and beyond.
  skript::maus_bewegen(306, 128);
  alle_passes();
  skript::maustaste(1, true);
  skript::warten(250);
  skript::maus_bewegen(306, 150);
  skript::maus_bewegen(306, 400);
  skript::maustaste(1, false);
  alle_passes();
  EXPECT_EQ(Menue_Icon_Wird_Gezogen(), 0);
  EXPECT_EQ(knauf->y, 184);
  EXPECT_EQ(m.status[912], 184u);
  EXPECT_GT(gerufen(), 0) << "the list heard of the move";
  EXPECT_EQ(Menue_Listen_Erste_Zeile(2, 912, &sc, 30, 5), 25);

  // A click on the bar puts the knob's middle under the mouse.
  skript::maus_bewegen(306, 120);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  alle_passes();
  EXPECT_EQ(knauf->y, 112);
  EXPECT_EQ(Menue_Listen_Erste_Zeile(2, 912, &sc, 30, 5), 4);
}
