// A manager's way through the menus: his menu list with back and forward, the
// history menu, the favourites (by hand and chosen from the history), and the
// handlers of value icons.
#include "menu/menue_navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bildschirm.h"
#include "menu/menue_kontextmenue.h"
#include "platform/temp.h"

namespace {

using namespace menu_test;

std::vector<int> geoeffnet;
void oeffnen(Menue_Icon* i, uint32_t flags) {
  geoeffnet.push_back(i->nummer);
  EXPECT_EQ(flags, KLICK_BIT29);
}

class Navigation : public Bildschirm {
 protected:
  void SetUp() override {
    Bildschirm::SetUp();
    geoeffnet.clear();
    // Five menus of the game, registered without being shown.
    auto& t = tabelle({icon(801, 0, 0, 10, 10), icon(802, 0, 0, 10, 10), icon(803, 0, 0, 10, 10),
                       icon(804, 0, 0, 10, 10), icon(805, 0, 0, 10, 10)});
    for (Menue_Icon& i : t)
      if (i.nummer != -1) i.klick = &oeffnen, i.info = "Menue";
    Menue_Icon_Tabelle_Registrieren(t.data());
    // The manager sits at this machine, so his questions are asked.
    Team_Requester_Haken.Team_Anzahl = [] { return 10; };
    Team_Requester_Haken.Team_Hat_Manager = [](int team) { return team == 7 ? 1 : 0; };
  }
  void TearDown() override {
    Team_Requester_Haken = {};
    Bildschirm::TearDown();
  }
  Test_Manager manager{7};
  static Menue_Icon* nr(int n) { return Menue_Screen_Icon_Aus_Nummer(n); }
};

TEST_F(Navigation, VisitsGoIntoTheListAndBackAndForwardWalkIt) {
  for (int n : {801, 802, 802, 803}) Menue_Historie_Eintragen(7, nr(n));
  EXPECT_EQ(std::vector<int>(manager.liste, manager.liste + 4), (std::vector<int>{803, 802, 801, 0xFFFF}));
  EXPECT_EQ(std::vector<int>(manager.verlauf, manager.verlauf + 4), (std::vector<int>{803, 802, 801, 0xFFFF}));

  Menue_Icon* zurueck = &Menue_System_Icons[9];
  Menue_Icon* vor = &Menue_System_Icons[10];
  ASSERT_EQ(zurueck->nummer, MENUE_ICON_ZURUECK);
  ASSERT_EQ(vor->nummer, MENUE_ICON_VOR);
  Menue_Zurueck_Vor_Klick(zurueck, KLICK_LINKS);
  Menue_Zurueck_Vor_Klick(zurueck, KLICK_LINKS);
  Menue_Zurueck_Vor_Klick(zurueck, KLICK_LINKS);  // no older menu
  EXPECT_EQ(geoeffnet, (std::vector<int>{802, 801}));
  EXPECT_EQ(manager.position, 2);
  Menue_Zurueck_Vor_Info(zurueck, 0);
  EXPECT_STREQ(zurueck->info, "Hier geht's nicht weiter...");
  Menue_Zurueck_Vor_Klick(vor, KLICK_LINKS);
  EXPECT_EQ(geoeffnet.back(), 802);
  EXPECT_EQ(manager.position, 1);

  // A new visit from there goes in at the position; the menu already there changes nothing.
  Menue_Historie_Eintragen(7, nr(802));
  EXPECT_EQ(manager.liste[1], 802);
  Menue_Historie_Eintragen(7, nr(805));
  EXPECT_EQ(std::vector<int>(manager.liste, manager.liste + 5), (std::vector<int>{803, 805, 802, 801, 0xFFFF}));
}

TEST_F(Navigation, TheHistoryMenuListsTheOldestFirstAndOpensAChoice) {
  for (int n : {801, 802}) Menue_Historie_Eintragen(7, nr(n));
  Menue_Kontextmenue* k = Menue_Historie_Kontextmenue(nullptr);
  EXPECT_STREQ(k->titel, "Zuletzt besucht:");
  EXPECT_STREQ(k->text[32], "Menue");
  EXPECT_TRUE(k->status[32] & EINTRAG_MARKIERT);
  EXPECT_STREQ(k->text[30], "  (noch nicht belegt)");
  EXPECT_EQ(k->status[30], EINTRAG_OHNE_HELL);
  EXPECT_EQ(k->text[17], nullptr);
  k->prozedur[31](31, 0, -1, -1);
  EXPECT_EQ(geoeffnet, (std::vector<int>{801}));
  EXPECT_EQ(manager.position, 1);
  Menue_Kontext_History_Call(17, 0, -1, -1);
  EXPECT_TRUE(geloggt("Menue_Kontext_History_Call: item_nr zu gro"));
}

TEST_F(Navigation, AutomaticFavouritesWeighRecentVisitsMore) {
  struct Fall {
    const char* name;
    std::vector<int> verlauf;  // newest first
    std::vector<int> favoriten;
  };
  const Fall faelle[] = {
      {"A 100 + 95 + 85 = 280 before B 90", {801, 801, 802, 801}, {801, 802}},
      {"a tie goes to the lower number", {803, 802, 802, 803}, {802, 803}},
      {"weights stop falling at 20", std::vector<int>(20, 804), {804}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    for (int i = 0; i < MENUE_VERLAUF_LAENGE; ++i)
      manager.verlauf[i] = i < static_cast<int>(f.verlauf.size()) ? f.verlauf[i] : 0xFFFF;
    Menue_Lieblingsmenues();
    for (int s = 0; s < FAVORITEN; ++s)
      EXPECT_EQ(Menue_Lieblingsmenue(s), s < static_cast<int>(f.favoriten.size()) ? f.favoriten[s] : -1) << s;
  }
  manager.verlauf[0] = 2999;
  Menue_Lieblingsmenues();
  EXPECT_TRUE(geloggt("Menue_Lieblingsmenues: s_nr=2999"));
}

TEST_F(Navigation, FavouritesAreFilledByHandIntoTheirTenSlotsOnly) {
  Menue_Lieblingsmenues_Leeren();
  Menue_Kontextmenue* k = Menue_Make_Lieblingsmenue_Kontextmenue(nr(803));
  EXPECT_STREQ(k->text[4], "  (noch leer)");
  EXPECT_TRUE(k->status[4] & EINTRAG_AN);
  k->prozedur[4](4, k->wert[4], -1, -1);
  EXPECT_EQ(Menue_Lieblingsmenue(4), 803);
  // An entry beyond the slots would land in other icons' states.
  Menue_Kontext_Lieblingsmenue_Call(12, 803, -1, -1);
  Menue_Kontext_Lieblingsmenue_Call(33, 803, -1, -1);
  EXPECT_TRUE(geloggt("Menue_Kontext_Lieblingsmenue_Call: item-error!"));
  for (int icon = FAVORIT_ERSTER + FAVORITEN; icon < 760; ++icon) EXPECT_NE(manager.status[icon], 803u) << icon;

  // The jump menu opens it; the next favourite wraps round.
  k = Menue_Make_Lieblingsmenue_Jump_Kontextmenue(nullptr);
  EXPECT_EQ(k->status[0], EINTRAG_OHNE_HELL);
  k->prozedur[4](4, k->wert[4], -1, -1);
  Menue_Naechstes_Lieblingsmenue();
  EXPECT_EQ(geoeffnet, (std::vector<int>{803, 803}));

  // Switching automatic on asks first; headless the answer is no.
  Menue_Lieblingsmenue_Modus(11);
  EXPECT_EQ(manager.status[FAVORIT_AUTOMATISCH], 0u);
  EXPECT_EQ(Menue_Lieblingsmenue(4), 803);
  Menue_Lieblingsmenue_Modus(12);
  EXPECT_EQ(Menue_Lieblingsmenue(4), -1);
  Menue_Lieblingsmenue_Modus(10);
  EXPECT_EQ(manager.wort[FAVORIT_AUTOMATISCH], 1);
}

TEST_F(Navigation, TheNextFavouriteFollowsTheSlotsAsTheyStand) {
  // Automatic favourites are on, but the slots were last filled from an older
  // history: only the jump menu recomputes them, the next-favourite button
  // walks them as the manager sees them.
  manager.status[FAVORIT_AUTOMATISCH] = 1;
  for (int s = 0; s < FAVORITEN; ++s) manager.status[FAVORIT_ERSTER + s] = static_cast<uint32_t>(-1);
  manager.status[FAVORIT_ERSTER + 0] = 801;
  manager.status[FAVORIT_ERSTER + 1] = 802;
  for (int i = 0; i < 5; ++i) manager.verlauf[i] = 805;
  manager.liste[0] = 801;
  Menue_Naechstes_Lieblingsmenue();
  EXPECT_EQ(geoeffnet, (std::vector<int>{802}));
  EXPECT_EQ(Menue_Lieblingsmenue(0), 801);

  Menue_Make_Lieblingsmenue_Jump_Kontextmenue(nullptr);
  EXPECT_EQ(Menue_Lieblingsmenue(0), 805);
}

TEST_F(Navigation, ARockerStepsByTheMousesDistanceFromItsCentre) {
  Menue_Icon i = icon(901, 100, 50, 80, 20);
  Menue_Icon_Wert w;
  w.schritt = 1;
  i.daten = &w;
  // Half-width 40, centre 140: the distance counts from two pixels left of it.
  struct Fall {
    int maus_x;
    float schritt;
  };
  for (const Fall& f : {Fall{138, 1}, Fall{148, 1}, Fall{149, 10}, Fall{159, 10}, Fall{160, 100}, Fall{170, 100},
                        Fall{108, 100}, Fall{118, 10}}) {
    EXPECT_EQ(Menue_Wippe_Schritt(&i, f.maus_x), f.schritt) << f.maus_x;
  }
  // A rocker too narrow for zones steps once instead of dividing by nothing.
  i.breite = 1;
  EXPECT_EQ(Menue_Wippe_Schritt(&i, 300), 1);

  int32_t ziel = 5;
  i.breite = 80;
  w.ziel_i32 = &ziel;
  w.minimum = 0, w.maximum = 50;
  skript::maus_bewegen(168, 55);
  Win95_Nachricht_Holen();
  Menue_Universaler_Wippe_Weiterschalter(&i, KLICK_OBEN);
  EXPECT_EQ(ziel, 50);
  EXPECT_EQ(i.refresh, REFRESH_SCROLL);
  Menue_Universaler_Wippe_Weiterschalter(&i, KLICK_OBEN);
  EXPECT_EQ(i.refresh, 0);
  Menue_Universaler_Wippe_Weiterschalter(&i, KLICK_UNTEN);
  EXPECT_EQ(ziel, 0);
}

TEST_F(Navigation, AnInputFieldOffersRoundValuesOfItsRange) {
  Menue_Icon i = icon(902, 100, 50, 80, 20);
  Menue_Icon_Wert w;
  int32_t ziel = 370;
  w.ziel_i32 = &ziel;
  w.minimum = 0, w.maximum = 1000, w.schritt = 10, w.vorgabe_i32 = 300;
  i.daten = &w;
  Menue_Kontextmenue* k = Menue_Eingabefeld_Kontextmenue(&i);
  EXPECT_TRUE(k->status[2] & EINTRAG_TRENNER);
  std::vector<std::string> texte;
  for (int e = 3; e < KONTEXT_EINTRAEGE && k->text[e]; ++e) texte.push_back(k->text[e]);
  EXPECT_EQ(texte, (std::vector<std::string>{"Setzen auf 200", "Setzen auf 400", "Setzen auf 600", "Setzen auf 800"}));
  struct Fall {
    int eintrag, wert;
  };
  for (const Fall& f : {Fall{4, 400}, Fall{0, 300}, Fall{1, 0}, Fall{2, 1000}}) {
    k->prozedur[f.eintrag](f.eintrag, 0, k->index_1[f.eintrag], -1);
    EXPECT_EQ(ziel, f.wert);
  }
  EXPECT_EQ(i.refresh, REFRESH_SCROLL | REFRESH_OHNE_SICHERN);
  Menue_Kontext_Eingabefeld_Jump_Call(8, 0, -1, -1);
  EXPECT_TRUE(geloggt("Menue_Kontext_Eingabefeld_Jump_Call: item/icon-error!"));
  // A field stepping by one offers no values in between.
  w.schritt = 1;
  EXPECT_EQ(Menue_Eingabefeld_Kontextmenue(&i)->text[3], nullptr);
}

}  // namespace
