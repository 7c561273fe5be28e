// The menu event loop driven like a player would: move, hover, click, right
// click, drag and drop, hold a value arrow, turn the wheel.
#include "menu/menue_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "bildschirm.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "host/cp1252.h"
#include "menu/hilfe.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "platform/haken.h"
#include "platform/temp.h"
#include "platform/timer.h"

namespace {

using namespace menu_test;

struct Aufruf {
  int nummer;
  uint32_t flags;
  uint32_t zeit;
};
std::vector<Aufruf> klicks;
std::vector<int> kontexte;
struct Drop {
  int gezogen, ziel, modus;
};
std::vector<Drop> drops;

void klick(Menue_Icon* i, uint32_t flags) { klicks.push_back({i->nummer, flags, Win95_Get_Zeit()}); }
Menue_Kontextmenue* kontext(Menue_Icon* i) {
  kontexte.push_back(i->nummer);
  return nullptr;
}
void move(Menue_Icon* gezogen, Menue_Icon* ziel, int, int, uint32_t modus) {
  drops.push_back({gezogen->nummer, ziel ? ziel->nummer : -1, static_cast<int>(modus)});
}

class Ereignisse : public Bildschirm {
 protected:
  void SetUp() override {
    Bildschirm::SetUp();
    klicks.clear(), kontexte.clear(), drops.clear();
  }
  static void zeigen(std::vector<Menue_Icon>& t) { Menue_Screen_Icons_Hinzufuegen(t.data()); }
};

TEST_F(Ereignisse, HoverClickRightClickAndLeavingGiveTheirResults) {
  auto& t = tabelle({icon(801, 100, 100, 60, 30), icon(802, 300, 100, 60, 30), icon(803, 100, 300, 60, 30)});
  t[0].klick = &klick;
  t[1].klick = &klick, t[1].flags |= ICON_RECHTS_KLICK;
  t[2].klick = &klick, t[2].kontext = &kontext;
  zeigen(t);

  // Hover: nothing done, the icon is under the mouse.
  skript::maus_bewegen(120, 110);
  EXPECT_EQ(pass(), CHECK_NICHTS);
  EXPECT_EQ(Menue_Get_Aktives_Icon(), &t[0]);

  // Left click: the click procedure runs with the left flag.
  skript::maustaste(1, true);
  EXPECT_EQ(pass(), CHECK_GEKLICKT);
  skript::maustaste(1, false);
  pass();
  ASSERT_EQ(klicks.size(), 1u);
  EXPECT_EQ(klicks[0].nummer, 801);
  EXPECT_EQ(klicks[0].flags, KLICK_LINKS);

  // Leaving the active icon answers 1 in that pass; nothing is under the mouse then.
  skript::maus_bewegen(250, 250);
  EXPECT_EQ(pass(), CHECK_GEAENDERT);
  EXPECT_EQ(pass(), CHECK_NICHTS);
  EXPECT_EQ(Menue_Get_Aktives_Icon(), nullptr);

  // A right click counts as a click on an icon that takes the right button.
  skript::maus_bewegen(310, 110);
  pass();
  skript::maustaste(2, true);
  EXPECT_EQ(pass(), CHECK_GEKLICKT);
  skript::maustaste(2, false);
  pass();
  ASSERT_EQ(klicks.size(), 2u);
  EXPECT_EQ(klicks[1].flags, KLICK_RECHTS);

  // A right click on an icon with a context procedure asks for its menu, no click.
  skript::maus_bewegen(110, 310);
  EXPECT_EQ(pass(), CHECK_GEAENDERT);  // off the last icon
  EXPECT_EQ(pass(), CHECK_NICHTS);     // onto this one
  skript::maustaste(2, true);
  skript::maustaste(2, false);
  EXPECT_EQ(pass(), CHECK_GEKLICKT);
  EXPECT_EQ(kontexte, std::vector<int>{803});
  EXPECT_EQ(klicks.size(), 2u);
}

TEST_F(Ereignisse, HeldButtonClicksOnceUntilLetGo) {
  auto& t = tabelle({icon(801, 100, 100, 60, 30)});
  t[0].klick = &klick;
  zeigen(t);
  skript::maus_bewegen(120, 110);
  skript::maustaste(1, true);
  for (int i = 0; i < 6; ++i) skript::warten(30);
  skript::maustaste(1, false);
  skript::maus_bewegen(121, 110);
  skript::maustaste(1, true);
  alle_passes();
  EXPECT_EQ(klicks.size(), 2u);
}

TEST_F(Ereignisse, HigherLayerWinsOverANearerIconOfALowerLayer) {
  // The mouse rests on the centre of the low icon and on the edge of the high one.
  auto& t = tabelle({icon(801, 100, 100, 40, 40, 3), icon(802, 110, 70, 200, 100, 4)});
  t[0].klick = &klick, t[1].klick = &klick;
  zeigen(t);
  skript::maus_bewegen(120, 120);
  pass();
  EXPECT_EQ(Menue_Get_Aktives_Icon(), &t[1]);
  skript::maustaste(1, true);
  EXPECT_EQ(pass(), CHECK_GEKLICKT);
  ASSERT_EQ(klicks.size(), 1u);
  EXPECT_EQ(klicks[0].nummer, 802);
}

TEST_F(Ereignisse, HeldPastTheThresholdDragsAndTheDropReachesTheTarget) {
  Menue_Move_Struktur mv;
  mv.gruppe = 0x2;
  mv.flags = MOVE_NUR_GRUPPE;
  mv.prozedur = &move;
  auto& t = tabelle({icon(801, 100, 100, 40, 20), icon(802, 300, 300, 80, 40), icon(803, 300, 100, 80, 40)});
  t[0].klick = &klick, t[0].flags |= ICON_ZIEHBAR, t[0].move = &mv, t[0].fuellung = 14;
  t[1].drop_gruppe = 0x2;  // takes the group
  t[2].drop_gruppe = 0x1;  // another group
  zeigen(t);

  // A short press is a click.
  skript::maus_bewegen(110, 110);
  pass();
  skript::maustaste(1, true);
  skript::warten(50);
  skript::maustaste(1, false);
  pass();  // the press
  EXPECT_EQ(klicks.size(), 1u);
  EXPECT_EQ(Menue_Icon_Wird_Gezogen(), 0);
  alle_passes();

  // Held past 200 ms: a drag, no click.
  skript::maus_bewegen(111, 110);
  pass();
  skript::maustaste(1, true);
  skript::warten(CHECK_ZIEH_SCHWELLE_MS + 50);
  EXPECT_EQ(pass(), CHECK_NICHTS);
  EXPECT_EQ(Menue_Icon_Wird_Gezogen(), 1);
  EXPECT_EQ(klicks.size(), 1u);

  // Dropped on an icon of another group: refused, but the drag ends.
  skript::maus_bewegen(320, 110);
  pass();
  skript::maustaste(1, false);
  EXPECT_EQ(pass(), CHECK_GEAENDERT);
  EXPECT_EQ(Menue_Icon_Wird_Gezogen(), 0);
  EXPECT_TRUE(drops.empty());

  // Again, dropped on the icon that takes the group.
  skript::maus_bewegen(111, 110);
  alle_passes();
  skript::maustaste(1, true);
  skript::warten(CHECK_ZIEH_SCHWELLE_MS + 50);
  pass();
  ASSERT_EQ(Menue_Icon_Wird_Gezogen(), 1);
  skript::maus_bewegen(320, 310);
  pass();
  // The picture follows the mouse at the grab point (11, 10) ...
  const auto pixel = [] { return Screen_Seiten.speicher[305 * 640 + 315]; };
  const uint16_t unter = Screen_Seiten.speicher[250 * 640 + 250];
  EXPECT_EQ(pixel(), static_cast<uint16_t>(Menue_Farbe(14)));
  skript::maustaste(1, false);
  EXPECT_EQ(pass(), CHECK_GEAENDERT);
  // ... and at the drop its place shows what lay under it.
  EXPECT_EQ(pixel(), unter);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].gezogen, 801);
  EXPECT_EQ(drops[0].ziel, 802);
  EXPECT_EQ(drops[0].modus, static_cast<int>(MOVE_MODUS_DROP));
}

TEST_F(Ereignisse, HeldValueArrowRepeatsFasterDownToItsFloor) {
  int32_t wert = 0;
  Menue_Icon_Wert w;
  w.ziel_i32 = &wert;
  auto& t = tabelle({icon(801, 100, 100, 80, 30)});
  t[0].klick = &klick, t[0].flags |= ICON_WERT, t[0].daten = &w;
  zeigen(t);
  skript::maus_bewegen(100 + 67, 100 + 14);  // on the last arrow: one step up
  pass();
  skript::maustaste(1, true);
  Win95_Nachricht_Holen();
  // The loop waits inside each step; the button stays held without new messages.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Menue_Icons_Check(-1), CHECK_GEAENDERT);
  ASSERT_EQ(klicks.size(), 15u);
  const int erwartet[] = {250, 240, 229, 217, 204, 190, 175, 159, 142, 124, 105, 85, 64, 64};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(klicks[i + 1].zeit - klicks[i].zeit, static_cast<uint32_t>(erwartet[i])) << i;
  EXPECT_EQ(klicks[0].flags, KLICK_LINKS | KLICK_OBEN);
  EXPECT_EQ(t[0].laufzeit[1], 0x1010);

  // Let go: the next press starts slow again.
  skript::maustaste(1, false);
  pass();
  EXPECT_EQ(Menue_Wippe_Verzoegerung(), 250);
  EXPECT_EQ(t[0].laufzeit[1], -1);
  skript::maus_bewegen(100 + 5, 100 + 14);  // the first arrow: one step down
  skript::maustaste(1, true);
  alle_passes();
  EXPECT_EQ(klicks.back().flags, KLICK_LINKS | KLICK_UNTEN);
}

TEST_F(Ereignisse, RightClickOnAModalPanelPressesItsDefaultButton) {
  // The requester's button first, its panel over it on the same layer.
  auto& t = tabelle(
      {icon(801, 100, 100, 60, 30, 3), icon(741, 200, 250, 80, 30, 22), icon(740, 150, 150, 300, 150, 22)});
  t[0].klick = &klick;
  t[1].klick = &klick;
  t[2].flags |= ICON_RECHTS_DEFAULT, t[2].default_icon = 741;
  zeigen(t);
  skript::maus_bewegen(110, 110);  // on an icon under the panel's layer, outside it
  EXPECT_EQ(pass(), CHECK_NICHTS);
  skript::maustaste(2, true);
  skript::maustaste(2, false);
  EXPECT_EQ(pass(), CHECK_MODAL);
  ASSERT_EQ(klicks.size(), 1u);
  EXPECT_EQ(klicks[0].nummer, 741);
}

// On a modal screen an icon of its own with a menu opens the menu; a right
// click elsewhere is still the panel's default button.
TEST_F(Ereignisse, RightClickOnAModalScreensMenuIconOpensItsMenu) {
  // The requester's button, a menu icon of the screen beside the panel, the panel on top.
  auto& t = tabelle({icon(801, 100, 100, 60, 30, 3), icon(741, 200, 250, 80, 30, 22), icon(742, 470, 170, 80, 30, 22),
                     icon(740, 150, 150, 300, 150, 22)});
  t[0].klick = &klick;
  t[1].klick = &klick;
  t[2].kontext = &kontext;
  t[3].flags |= ICON_RECHTS_DEFAULT, t[3].default_icon = 741;
  zeigen(t);
  const auto rechts = [](int x, int y) {
    skript::maus_bewegen(x, y);
    pass();
    pass();
    skript::maustaste(2, true);
    skript::maustaste(2, false);
    return pass();
  };
  EXPECT_EQ(rechts(480, 180), CHECK_GEKLICKT);
  EXPECT_EQ(kontexte, std::vector<int>{742});
  EXPECT_TRUE(klicks.empty());
  alle_passes();

  EXPECT_EQ(rechts(110, 110), CHECK_MODAL);
  EXPECT_EQ(kontexte, std::vector<int>{742});
  ASSERT_EQ(klicks.size(), 1u);
  EXPECT_EQ(klicks[0].nummer, 741);
}

TEST_F(Ereignisse, PressByNumberAndTheEndOfTurnButton) {
  auto& t = tabelle({icon(801, 100, 100, 60, 30)});
  t[0].klick = &klick;
  zeigen(t);
  EXPECT_EQ(Menue_Icons_Check(801), CHECK_GEKLICKT);
  ASSERT_EQ(klicks.size(), 1u);
  EXPECT_EQ(klicks[0].nummer, 801);
  EXPECT_EQ(klicks[0].flags, KLICK_LINKS);

  Menue_Rein(0, 1);  // the frame with the end-of-turn button
  EXPECT_EQ(Menue_Icons_Check(MENUE_ICON_RUNDE_ENDE), CHECK_RUNDE_ENDE);
  // Once a game runs, the button (and the ask that presses it) ends the turn.
  Haken_Fuer spiel(Menue_Spiel_Haken, Menue_Spiel_Anbindung{});
  Menue_Spiel_Haken.Option_Bilder_Anzeigen = [] { return 1; };
  Menue_Runde_Beenden();
  EXPECT_EQ(pass(), CHECK_RUNDE_ENDE);
}

TEST_F(Ereignisse, AShortLineUpIsTheManagersToConfirm) {
  // A program run leaves its game's hooks behind.
  Haken_Fuer requester(Team_Requester_Haken, Team_Requester_Anbindung{});
  Haken_Fuer spiel(Menue_Spiel_Haken, Menue_Spiel_Anbindung{});
  Team_Requester_Haken.Team_Anzahl = [] { return 10; };
  Team_Requester_Haken.Team_Hat_Manager = [](int team) { return team == 4 ? 1 : 0; };
  static int aufgestellt = 0;
  static int assistent = 0;
  static bool fuellt = false;  // the squad has players for the gaps
  static int gefuellt = 0;
  Menue_Spiel_Haken.Aufgestellte_Spieler = [](int) { return aufgestellt; };
  Menue_Spiel_Haken.Kader_Groesse = [](int) { return 20; };
  Menue_Spiel_Haken.Aufstellungs_Assistent = [](int) { return assistent; };
  Menue_Spiel_Haken.Aufstellung_Auffuellen = [](int team) {
    EXPECT_EQ(team, 4);
    ++gefuellt;
    if (fuellt) aufgestellt = 11;
  };
  Menue_Screen.manager = 4;
  Menue_Screen.runde_ende_anfrage = 0;  // a turn ended by an earlier run is no question
  Menue_Requester_Skript_Bedienen(false);
  Menue_Aufstellung_Aenderbar = true;
  struct Fall {
    int aufgestellt;
    uint8_t unterdrueckt;
    int assistent;
    bool fuellt;
    int ende;
    bool gefuellt;
    bool unterzahl_gefragt;  // asked whether he plays on short
  };
  // Nobody at the screen answers no: the gaps stay and the turn goes on. Yes
  // fills them and ends the turn; when the squad cannot fill them he is asked
  // whether he plays short. A full eleven is not asked about, nor is a
  // manager whose line-up assistant fills the side.
  for (const Fall& f :
       {Fall{9, 0, 0, true, 0, false, true}, Fall{9, 1, 0, true, 1, true, false}, Fall{9, 1, 0, false, 1, true, true},
        Fall{11, 0, 0, true, 1, false, false}, Fall{9, 0, 1, true, 1, false, false}}) {
    aufgestellt = f.aufgestellt;
    assistent = f.assistent;
    fuellt = f.fuellt;
    gefuellt = 0;
    Menue_Requester_Unterdrueckt = f.unterdrueckt;
    host::log_clear_captured();
    EXPECT_EQ(Menue_Runde_Ende_Pruefen(), f.ende) << f.aufgestellt << " " << f.assistent;
    EXPECT_EQ(gefuellt, f.gefuellt ? 1 : 0) << f.aufgestellt << " " << f.assistent;
    EXPECT_EQ(geloggt("aufgefüllt werden"_w), f.aufgestellt < 11 && !f.unterdrueckt && !f.assistent);
    EXPECT_EQ(geloggt("in Unterzahl bestreiten"), f.unterzahl_gefragt && !f.unterdrueckt);
  }
  assistent = 0;
  // While no screen lets the manager change his line-up nobody is asked.
  Menue_Aufstellung_Aenderbar = false;
  aufgestellt = 9;
  Menue_Requester_Unterdrueckt = 0;
  host::log_clear_captured();
  EXPECT_EQ(Menue_Runde_Ende_Pruefen(), 1);
  EXPECT_FALSE(geloggt("weniger als ELF Spieler"));
  Menue_Requester_Unterdrueckt = 0;
  Menue_Runde_Beenden();
  aufgestellt = 0;
  EXPECT_EQ(Menue_Runde_Ende_Pruefen(), 1);  // asked for: no question
  Menue_Screen.runde_ende_anfrage = 0;
  Menue_Screen.manager = -1;
  Menue_Aufstellung_Aenderbar = false;
}

// The squad module finishes the line-up when the turn ends, and only then: a
// manager who keeps his turn to field more players has nothing finished.
TEST_F(Ereignisse, TheLineUpIsFinishedWhenTheTurnEnds) {
  Haken_Fuer requester(Team_Requester_Haken, Team_Requester_Anbindung{});
  Haken_Fuer spiel(Menue_Spiel_Haken, Menue_Spiel_Anbindung{});
  Team_Requester_Haken.Team_Anzahl = [] { return 10; };
  Team_Requester_Haken.Team_Hat_Manager = [](int team) { return team == 4 ? 1 : 0; };
  static int aufgestellt = 0;
  static std::vector<int> abgeschlossen;
  abgeschlossen.clear();
  Menue_Spiel_Haken.Aufgestellte_Spieler = [](int) { return aufgestellt; };
  Menue_Spiel_Haken.Kader_Groesse = [](int) { return 20; };
  Menue_Spiel_Haken.Aufstellung_Abschliessen = [](int team) { abgeschlossen.push_back(team); };
  Menue_Screen.manager = 4;
  Menue_Screen.runde_ende_anfrage = 0;
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  Menue_Aufstellung_Aenderbar = true;
  aufgestellt = 9;  // the short line-up question, answered no
  EXPECT_EQ(Menue_Runde_Ende_Pruefen(), 0);
  EXPECT_TRUE(abgeschlossen.empty());
  aufgestellt = 11;
  EXPECT_EQ(Menue_Runde_Ende_Pruefen(), 1);
  EXPECT_EQ(abgeschlossen, std::vector<int>{4});
  Menue_Screen.manager = -1;
  Menue_Aufstellung_Aenderbar = false;
}

TEST_F(Ereignisse, TimeBarEndsTheTurnUnlessAModalPanelIsUp) {
  // An hour of a two-hour turn is half the bar: no 32-bit overflow on the way.
  EXPECT_EQ(Menue_Zeitbalken_Laenge(3600u * 1000u, 7200u * 1000u), 319);
  EXPECT_EQ(Menue_Zeitbalken_Laenge(20ull * 24 * 3600 * 1000, 40u * 24 * 3600 * 1000), 319);
  EXPECT_EQ(Menue_Zeitbalken_Laenge(9000, 1000), 639);

  auto& t = tabelle({icon(801, 100, 100, 60, 30, 0), icon(740, 200, 200, 100, 100, 21)});
  zeigen(t);
  Menue_Zeitlimit_Setzen(1000);
  Menue_Zeitbalken_Start_Setzen(0);
  skript::warten(1200);
  EXPECT_EQ(pass(), CHECK_NICHTS);  // the panel keeps the turn
  Menue_Screen_Icon_Loeschen(740, nullptr, 0);
  EXPECT_EQ(pass(), CHECK_RUNDE_ENDE);
  Menue_Zeitlimit_Setzen(0);
}

// Dragging with the installation's pictures and fonts.
class Ziehen : public Bildschirm_Mit_Installation {
 protected:
  // Presses on (x, y) and holds past the drag threshold.
  static void greifen(int x, int y) {
    skript::maus_bewegen(x, y);
    pass();
    skript::maustaste(1, true);
    skript::warten(CHECK_ZIEH_SCHWELLE_MS + 50);
    pass();
  }
  static void loslassen() {
    skript::maustaste(1, false);
    alle_passes();
  }
};

// A help text that comes up while an icon is dragged goes with the next step
// of the drag, unless the move asks it to stay.
TEST_F(Ziehen, AHelpTextClosesWithTheNextStepUnlessTheMoveKeepsIt) {
  for (bool bleibt : {false, true}) {
    SCOPED_TRACE(bleibt ? "kept" : "closed");
    Menue_Move_Struktur mv;
    mv.flags = bleibt ? MOVE_HILFE_BLEIBT : 0;
    auto& t = tabelle({icon(801, 100, 100, 40, 20)});
    t[0].flags |= ICON_ZIEHBAR;
    t[0].move = &mv;
    Menue_Screen_Icons_Hinzufuegen(t.data());
    greifen(110, 110);
    ASSERT_EQ(Menue_Icon_Wird_Gezogen(), 1);
    Hilfe_Text_Ausgabe("Ein Hilfetext", 300, 300, 0, 1);
    ASSERT_EQ(Hilfe_Text_Aktiv(), 1);
    skript::maus_bewegen(200, 200);
    alle_passes();
    ASSERT_EQ(Menue_Icon_Wird_Gezogen(), 1);
    EXPECT_EQ(Hilfe_Text_Aktiv(), bleibt ? 1 : 0);
    loslassen();
    Hilfe_Text_Schliessen(1);
    Menue_Screen_Icons_Loeschen(t.data());
  }
}

// A picture icon tinted with its fill colour is dragged in that colour: the
// picture under the mouse looks as the icon did.
TEST_F(Ziehen, TheDraggedPictureIsTintedWithTheIconsFillColour) {
  Menue_Move_Struktur mv;
  auto& t = tabelle({icon(801, 100, 100, 34, 34)});
  t[0].bild = 4182;
  t[0].fuellung = 14;
  t[0].status |= STATUS_TRANSPARENT;
  t[0].flags |= ICON_ZIEHBAR;
  t[0].move = &mv;
  Menue_Screen_Icons_Hinzufuegen(t.data());
  Menue_Screen_Refresh(0, 0, -1, -1);
  const Bitmap* bild = t[0].bitmap;
  ASSERT_NE(bild, nullptr);
  const int w = bild->breite, h = bild->hoehe;
  // The page where the picture will stand, and the tinted picture over it.
  Bitmap* erwartet = Bitmap_Anlegen(w, h, 16);
  ASSERT_NE(erwartet, nullptr);
  Bitmap_Blit(Menue_Screen_Seite(), 400, 300, w, h, erwartet, 0, 0);
  Bitmap_Blit_Einfaerben_Maske(bild, 0, 0, w, h, erwartet, 0, 0, Menue_Farbe(14));
  Bitmap* schlicht = Bitmap_Anlegen(w, h, 16);
  ASSERT_NE(schlicht, nullptr);
  Bitmap_Blit(Menue_Screen_Seite(), 400, 300, w, h, schlicht, 0, 0);
  Bitmap_Blit_Transparent(bild, 0, 0, w, h, schlicht, 0, 0);
  const auto lesen = [&](const Bitmap* b, int x0, int y0) {
    std::vector<uint16_t> r;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        r.push_back(reinterpret_cast<const uint16_t*>(b->pixel)[(y0 + y) * b->breite + x0 + x]);
    return r;
  };
  ASSERT_NE(lesen(erwartet, 0, 0), lesen(schlicht, 0, 0)) << "the tint must show";

  greifen(110, 110);
  ASSERT_EQ(Menue_Icon_Wird_Gezogen(), 1);
  skript::maus_bewegen(410, 310);
  alle_passes();
  ASSERT_EQ(Menue_Icon_Wird_Gezogen(), 1);
  EXPECT_EQ(lesen(Menue_Screen_Seite(), 400, 300), lesen(erwartet, 0, 0));
  loslassen();
  Bitmap_Befreien(erwartet);
  Bitmap_Befreien(schlicht);
}

}  // namespace
