// The frame's name panel of the manager's club in its detail view, and the
// clubs the comparison bars compare.
#include "menu/menue_rahmen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bildschirm.h"
#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/haken.h"
#include "menu/menue_zeichnen.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "support/png.h"

namespace {

using namespace menu_test;

const char* kontostand = "1.234.567 DM";

class Rahmen_Teamfeld : public Bildschirm_Mit_Installation {
 protected:
  void SetUp() override {
    Bildschirm_Mit_Installation::SetUp();
    Menue_Spiel_Anbindung& h = Menue_Spiel_Haken;
    h.Option_Bilder_Anzeigen = [] { return 1; };
    h.Option_Werte_Anzeigen = [] { return 1; };
    h.Team_String = [](int, int team) -> const char* { return team == 2 ? "FC Musterstadt" : "SV Beispiel"; };
    h.Kontostand_Text = [](int team) -> const char* { return team == 2 ? kontostand : "0 DM"; };
    Team_Requester_Haken.Team_Hat_Manager = [](int team) { return team == 2 ? 1 : 0; };
    Menue_Screen.gegner = 5;
    Menue_Screen.erster_gegner = 5;
    Menue_Screen.auswaerts = 0;
  }
  void TearDown() override {
    Menue_Statuszeile_Serien_Info(0);
    Menue_Spiel_Haken = {};
    Team_Requester_Haken = {};
    Menue_Screen.gegner = Menue_Screen.erster_gegner = -1;
    Bildschirm_Mit_Installation::TearDown();
  }
  Test_Manager manager{2};
};

// The pixels of the panel's corner of the page after the lines are drawn on a
// black page: by the panel's refresh, or by hand as the reference.
std::vector<uint16_t> zeile_lesen(const Bitmap* b) {
  std::vector<uint16_t> r;
  for (int y = 0; y < 45; ++y)
    for (int x = 0; x < 330; ++x) r.push_back(reinterpret_cast<const uint16_t*>(b->pixel)[y * b->breite + x]);
  return r;
}

TEST_F(Rahmen_Teamfeld, TheDetailViewOfTheManagersClubShowsHisBalance) {
  Menue_Icon feld = icon(MENUE_ICON_TEAMFELD_HEIM, 0, 0, 180, 45);
  auto& t = tabelle({feld});
  Menue_Screen_Icons_Hinzufuegen(t.data());
  Menue_Statuszeile_Serien_Info(1);
  ASSERT_EQ(Menue_Statuszeile_Phase(), 1);
  Bitmap* seite = Menue_Screen_Seite();
  ASSERT_NE(seite, nullptr);
  ASSERT_EQ(seite->bits, 16);
  std::memset(seite->pixel, 0, static_cast<std::size_t>(seite->breite) * seite->hoehe * 2);
  Menue_Rahmen_Teamfeld_Refresh(Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_TEAMFELD_HEIM), 0);
  testhilfe::png_schreiben("menue_rahmen_teamfeld.png", seite);
  const std::vector<uint16_t> gezeichnet = zeile_lesen(seite);

  // Light gold on the navy panel; the line under the name in the smaller font.
  const int farbe = static_cast<int>(Grafik_Farbe_256(240, 205, 110));
  auto referenz = [&](const char* betrag) {
    std::memset(seite->pixel, 0, static_cast<std::size_t>(seite->breite) * seite->hoehe * 2);
    Text_Ausgabe(seite, Font_Get(0), "^c%05d^tz0070%s", 63, 12, farbe, "FC Musterstadt");
    Text_Ausgabe(seite, Font_Get(4), "^c%05d^tz0070Kontostand: %s", 63, 21, farbe, betrag);
    return zeile_lesen(seite);
  };
  const std::vector<uint16_t> erwartet = referenz(kontostand);
  EXPECT_NE(erwartet, referenz("0 DM"));
  EXPECT_TRUE(gezeichnet == erwartet);
}

// The panels keep their view while the mouse rests on a drawn pixel of a
// frame picture, so that what the player reads does not change under him;
// anywhere else, a clear pixel of the picture too, the phase changes.
TEST_F(Rahmen_Teamfeld, ThePhaseHoldsOnlyWhileTheMouseIsOnTheFramesPicture) {
  // The frame's two panels, each picture drawn on its left half and clear on
  // its right half; the toolkit keeps and frees them.
  struct Fall {
    int x, y;
    bool haelt;
  };
  std::vector<Fall> faelle = {{300, 300, false}};  // beside both panels
  for (int nr : {MENUE_ICON_TEAMFELD_HEIM, MENUE_ICON_TEAMFELD_GAST}) {
    Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nr);
    ASSERT_NE(i, nullptr);
    ASSERT_GT(i->breite, 20);
    Menue_Einzel_Icon_Speicher_Befreien(i);
    Bitmap* bild = Bitmap_Anlegen(i->breite, i->hoehe, 16);
    ASSERT_NE(bild, nullptr);
    auto* pixel = reinterpret_cast<uint16_t*>(bild->pixel);
    for (int y = 0; y < bild->hoehe; ++y)
      for (int x = 0; x < bild->breite; ++x) pixel[y * bild->breite + x] = x < bild->breite / 2 ? 0x1234 : 0;
    Menue_Screen.bitmap[nr] = bild;
    Menue_Screen_Icon_Hinzufuegen(i);
    i->bitmap = bild;                                           // as drawing it leaves it
    faelle.push_back({i->x + 5, i->y + 5, true});               // on the picture
    faelle.push_back({i->x + i->breite - 5, i->y + 5, false});  // on its clear half
  }
  int phase = 0;
  for (const Fall& f : faelle) {
    Menue_Statuszeile_Serien_Info(phase);
    ASSERT_EQ(Menue_Statuszeile_Phase(), phase);
    skript::maus_bewegen(f.x, f.y);
    Win95_Nachricht_Holen();
    ASSERT_EQ(Maus_X(), f.x);
    Menue_Statuszeile_Serien_Info(1 - phase);
    EXPECT_EQ(Menue_Statuszeile_Phase(), f.haelt ? phase : 1 - phase) << f.x << "," << f.y;
    skript::maus_bewegen(300, 300);
    Win95_Nachricht_Holen();
    phase = 1 - phase;
  }
  for (int nr : {MENUE_ICON_TEAMFELD_HEIM, MENUE_ICON_TEAMFELD_GAST}) {
    Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nr);
    Menue_Screen_Icon_Loeschen(nr, i, 0);
    Menue_Einzel_Icon_Speicher_Befreien(i);
  }
}

// On a match day the plain view shows the match day and the date on the
// manager's panel and the referee on the opponent's, spaced as people write
// them; a referee's name too long for the panel keeps his first initial.
TEST_F(Rahmen_Teamfeld, TheMatchDayLinesAreSpacedAndFitThePanel) {
  struct Fall {
    const char* schiedsrichter;
    const char* erwartet;  // the referee's line
    const char* spieltag;
    std::string spieltag_zeile;  // as it shows; empty: as the test works it out
  };
  Fall faelle[] = {
      {"Friedrich-Wilhelm Noltmann", "Schiedsrichter: F. Noltmann", "1.Spieltag Erste Liga", "1. Spieltag Erste Liga"},
      {"Kurz", "Schiedsrichter: Kurz", "1.Spieltag Erste Liga", "1. Spieltag Erste Liga"},
      // Too long for the panel even in the tiny font: cut there, with "…" to
      // show that it goes on.
      {"Kurz", "Schiedsrichter: Kurz", "Qualifikation Kontinentalpokal der Landesmeister, Hinspiel", ""},
  };
  for (Fall& f : faelle) {
    if (!f.spieltag_zeile.empty()) continue;
    std::string s = f.spieltag;
    while (Text_Breite(Font_Get(13), (s + "\x85").c_str()) > 150) s.pop_back();
    f.spieltag_zeile = s + "\x85";
    EXPECT_LT(f.spieltag_zeile.size(), std::strlen(f.spieltag));
    EXPECT_GT(f.spieltag_zeile.size(), 20u);
  }
  static const char* schiri = "";
  static const char* spieltag = "";
  Menue_Spiel_Haken.Spiel_Heute = [](int, Menue_Spiel_Heute* h) {
    *h = Menue_Spiel_Heute{};
    h->heim = 2, h->gast = 5;
    std::snprintf(h->spieltag, sizeof h->spieltag, "%s", spieltag);
    std::snprintf(h->schiedsrichter, sizeof h->schiedsrichter, "%s", schiri);
    std::snprintf(h->bewertung[0], sizeof h->bewertung[0], "eher streng");
    std::snprintf(h->bewertung[1], sizeof h->bewertung[1], "sieht fast alles");
    return true;
  };
  // Too long for the panel, the date names its month by number.
  Menue_Spiel_Haken.Datum_Text = [](bool zahlen) -> const char* {
    return zahlen ? "Donnerstag, 30.9.1999" : "Donnerstag, 30.September 1999";
  };
  Menue_Icon heim = icon(MENUE_ICON_TEAMFELD_HEIM, 0, 0, 180, 45);
  Menue_Icon gast = icon(MENUE_ICON_TEAMFELD_GAST, 340, 0, 180, 45);
  auto& t = tabelle({heim, gast});
  Menue_Screen_Icons_Hinzufuegen(t.data());
  Menue_Statuszeile_Serien_Info(0);
  Bitmap* seite = Menue_Screen_Seite();
  ASSERT_NE(seite, nullptr);
  const auto leeren = [&] { std::memset(seite->pixel, 0, static_cast<std::size_t>(seite->breite) * seite->hoehe * 2); };
  const auto lesen = [&] {
    std::vector<uint16_t> r;
    for (int y = 0; y < 45; ++y)
      for (int x = 0; x < 600; ++x) r.push_back(reinterpret_cast<const uint16_t*>(seite->pixel)[y * seite->breite + x]);
    return r;
  };
  const int gold = static_cast<int>(Grafik_Farbe_256(240, 205, 110));
  const int gruen = static_cast<int>(Grafik_Farbe_256(160, 225, 130));
  for (const Fall& f : faelle) {
    schiri = f.schiedsrichter;
    spieltag = f.spieltag;
    leeren();
    Menue_Rahmen_Teamfeld_Refresh(Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_TEAMFELD_HEIM), 0);
    Menue_Rahmen_Teamfeld_Refresh(Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_TEAMFELD_GAST), 0);
    const std::vector<uint16_t> gezeichnet = lesen();
    leeren();
    Text_Ausgabe(seite, Font_Get(0), "^c%05d^tz0070%s", 63, 12, gold, "FC Musterstadt");
    Text_Ausgabe(seite, Font_Get(f.spieltag_zeile.ends_with("\x85") ? 13 : 4), "^c%05d^tz0070%s", 63, 21, gold,
                 f.spieltag_zeile.c_str());
    Text_Ausgabe(seite, Font_Get(4), "^c%05d^tz0070%s", 63, 30, gold, "Donnerstag, 30.9.1999");
    Text_Ausgabe(seite, Font_Get(0), "^c%05d^tz0070%s", 394, 12, gruen, "SV Beispiel");
    Text_Ausgabe(seite, Font_Get(4), "^c%05d^tz0070%s", 394, 21, gruen, f.erwartet);
    Text_Ausgabe(seite, Font_Get(4), "^c%05d^tz0070%s", 394, 30, gruen, "eher streng, sieht fast alles");
    EXPECT_TRUE(gezeichnet == lesen()) << f.schiedsrichter;
  }
  testhilfe::png_schreiben("menue_rahmen_spieltag.png", seite);
}

TEST_F(Rahmen_Teamfeld, TheBarsCompareTheHomeSideWithTheAwaySide) {
  static std::pair<int, int> verglichen;
  Menue_Spiel_Haken.Team_Vergleich = [](int a, int b, int32_t werte[3]) {
    verglichen = {a, b};
    werte[0] = werte[1] = werte[2] = 50;
    return true;
  };
  Menue_Icon balken = icon(MENUE_ICON_VERGLEICH_ERSTER + 1, 250, 20, VERGLEICH_BREITE, 7);
  for (uint8_t auswaerts : {0, 1}) {
    Menue_Screen.auswaerts = auswaerts;
    verglichen = {-1, -1};
    Menue_Rahmen_Vergleich_Refresh(&balken, 0);
    EXPECT_EQ(verglichen, auswaerts ? std::make_pair(5, 2) : std::make_pair(2, 5));
  }
}

// The series texts pick the longest run of two matches or more per side,
// from the league first and over all competitions otherwise, and say so
// when a side or the whole club has none.
TEST_F(Rahmen_Teamfeld, TheSeriesTextsNameTheLongestRunOfEachSide) {
  struct Fall {
    const char* name;
    bool liga_bekannt, alle_bekannt;
    int32_t liga[2][7], alle[2][7];  // [home/away][run]
    const char* heim;
    const char* auswaerts;
  };
  static const Fall* fall = nullptr;
  static int gefragtes_team = -1;
  Menue_Serien_Laeufe = [](int team, bool liga, int sicht, int32_t laeufe[7]) {
    gefragtes_team = team;
    if (!(liga ? fall->liga_bekannt : fall->alle_bekannt)) return false;
    for (int n = 0; n < 7; ++n) laeufe[n] = (liga ? fall->liga : fall->alle)[sicht][n];
    return true;
  };
  const Fall faelle[] = {
      {"no record", false, false, {}, {}, "Keine Serie vorhanden.", ""},
      {"single matches are no run",
       true,
       true,
       {{1, 1, 0, 1, 0, 0, 1}, {1, 0, 1, 0, 0, 1, 0}},
       {},
       "Keine Heim-Serie vorhanden.",
       "Keine Auswärts-Serie vorhanden."_w},
      {"league runs, the longest wins",
       true,
       false,
       {{0, 2, 0, 3, 0, 0, 5}, {2, 0, 4, 0, 0, 4, 0}},
       {},
       "5 Spiele in Folge zuhause nicht verloren (Liga)",
       "4 Spiele in Folge auswärts verloren (Liga)"_w},
      {"no league run: all competitions, unmarked",
       true,
       true,
       {{0, 0, 0, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0}},
       {{0, 0, 0, 2, 0, 0, 2}, {3, 0, 0, 0, 0, 0, 0}},
       "2 Spiele in Folge zuhause gewonnen",
       "3 Spiele in Folge auswärts kein Tor erzielt"_w},
  };
  for (const Fall& f : faelle) {
    fall = &f;
    const Menue_Serien_Texte t = Menue_Serien_Text(2);
    EXPECT_EQ(t.heim, f.heim) << f.name;
    EXPECT_EQ(t.auswaerts, f.auswaerts) << f.name;
  }
  // The game loop's phase change looks them up for the manager's club.
  fall = &faelle[2];
  Menue_Icon feld = icon(MENUE_ICON_TEAMFELD_HEIM, 0, 0, 180, 45);
  auto& tab = tabelle({feld});
  Menue_Screen_Icons_Hinzufuegen(tab.data());
  Menue_Statuszeile_Serien_Info(1);
  EXPECT_EQ(gefragtes_team, 2);
  EXPECT_EQ(Menue_Serien_Text_Aktuell().heim, "5 Spiele in Folge zuhause nicht verloren (Liga)");
  Menue_Serien_Laeufe = &Menue_Serien_Laeufe_Standard;
  EXPECT_EQ(Menue_Serien_Text(-1).heim, "Keine Serie vorhanden.");
}

}  // namespace
