// The stadium's statistics page in the whole program, as a manager reaches it:
// the frame's administration tab, the stadium button, then the statistics
// button that the stadium page puts beside the page buttons. The club has
// played a few league home matches by then (entered as the match days enter
// them), so the board draws its curve; the income button switches the board,
// the page is captured as stadion_statistik.png, the mouse rests on the curve
// for a point's panel (stadion_statistik_punkt.png), the button again
// leads back to the stadium page, and the staff page takes the button off the
// strip. The captured page rates the stadium's costs above 0 %.
#include "screens/economy/stadion_statistik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "records/stadion.h"
#include "economy/stadion_bau.h"
#include "screens/economy/stadion_screen.h"
#include "economy/stadion_zuschauer.h"
#include "graphics/bitmap.h"
#include "host/skript.h"
#include "menu/hilfe.h"
#include "menu/menue.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "screens/league/praesentation.h"
#include "screens/league/praesentation_bild.h"
#include "screens/squad/sonstige_screens.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

constexpr int HEIMSPIELE = 6;

struct Lauf {
  int schritt = 0, team = -1, warten = 0;
  bool knopf_auf_stadion = false, seite = false, zurueck = false;
  int art = -1;
  int32_t historie = 0;
  int32_t kosten = 0;
  bool knopf_weg =
      false;  // another page took the statistics button off the strip  // the "Kosten" rating the captured page shows
  bool punkt_hilfe = false;
  int punkt_hilfe_hoehe = 0;
  std::string punkt_text;
  // The club's own name while a name as long as a name may be stands in for
  // the point's panel.
  std::string name;
  // The league logo panel: the pixels of the competition's logo it shows,
  // of all the logo has.
  int logo_pixel = 0, logo_gleich = 0;
  // The two logos' help texts: the league's, and the cup's while no cup
  // home match was played.
  std::string liga_hilfe, pokal_hilfe, liga_name;
  // The four cup panels with something written on them (no cup match yet).
  int pokal_panels_beschrieben = 0;
  // The start menu's background drawn for two stadium views.
  bool hintergrund = false, hintergrund_anders = false, hintergrund_bild = false;
};
Lauf lauf;

uint16_t pixel(const Bitmap* b, int x, int y) { return reinterpret_cast<const uint16_t*>(b->pixel)[y * b->breite + x]; }

// The league logo panel against the competition's logo picture, centred at
// its top.
void logo_vergleichen() {
  const Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(STADION_STATISTIK_ICON_LIGA_LOGO);
  const int32_t liga = Wettbewerb_Von_Team(lauf.team, true);
  const int32_t haupt = Wettbewerb_Get_Haupt_Id(liga);
  Bitmap* logo = Praesentation_Bild_Laden(PRAESENTATION_LOGO +
                                          Wettbewerb_Get_Grafik_Nummer(haupt >= 0 ? haupt : liga, nullptr));
  if (icon == nullptr || icon->bitmap == nullptr || logo == nullptr) {
    Bitmap_Befreien(logo);
    return;
  }
  const int x0 = (icon->bitmap->breite - logo->breite) / 2;
  for (int y = 0; y < logo->hoehe; ++y)
    for (int x = 0; x < logo->breite; ++x)
      if (const uint16_t p = pixel(logo, x, y); p != 0) {
        ++lauf.logo_pixel;
        if (pixel(icon->bitmap, x0 + x, 1 + y) == p) ++lauf.logo_gleich;
      }
  Bitmap_Befreien(logo);
}

// The start menu's stadium panel: the arena's picture over the whole panel,
// and another one for the club's grounds.
void hintergrund_pruefen() {
  Bitmap* seite = Menue_Screen_Seite();
  if (seite == nullptr) return;
  auto ansicht = [](int k) {
    for (int i = 0; i < STADION_ANSICHTEN; ++i) Manager_Icon_Button_An_Aus(lauf.team, STADION_ICON_ANSICHT + i, i == k);
  };
  // The panel spans the page here, so its corners are the page's.
  Menue_Icon panel{};
  panel.bitmap = seite;
  panel.fuellung = 0;
  auto ecken_wie = [seite](int bild_nr) {
    Bitmap* bild = Praesentation_Bild_Laden(bild_nr);
    const bool gleich = bild && pixel(seite, 0, 0) == pixel(bild, 0, 0) &&
                        pixel(seite, seite->breite - 1, seite->hoehe - 1) ==
                            pixel(bild, bild->breite - 1, bild->hoehe - 1);
    Bitmap_Befreien(bild);
    return gleich;
  };
  ansicht(0);
  Stadion_Statistik_Hintergrund_Zeichnen(&panel, 0);
  lauf.hintergrund = ecken_wie(STADION_ANSICHT_BILD + 0);
  const std::vector<uint16_t> arena(reinterpret_cast<const uint16_t*>(seite->pixel),
                                    reinterpret_cast<const uint16_t*>(seite->pixel) + seite->breite * seite->hoehe);
  ansicht(2);
  Stadion_Statistik_Hintergrund_Zeichnen(&panel, 0);
  lauf.hintergrund_anders = !std::equal(arena.begin(), arena.end(), reinterpret_cast<const uint16_t*>(seite->pixel));
  lauf.hintergrund_bild = ecken_wie(STADION_ANSICHT_BILD + 2);
  ansicht(0);
}

bool warten_auf(bool da) {
  if (da) {
    lauf.warten = 0;
    return true;
  }
  return ++lauf.warten < 2000;
}

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

// Home matches of the club's league with rising and falling crowds, entered
// through the stadium's own bookkeeping of a home match.
bool heimspiele_eintragen(int32_t team) {
  Stadion_Daten* s = Stadion_Zeiger(team, true);
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  if (!s || !s->saison || liga < 0) return false;
  // The visitors: the other clubs of the league in turn.
  int32_t teams[MAX_TEAMS_PRO_WETTBEWERB] = {};
  const int n = std::clamp(Wettbewerb_Get_Teams_Super(liga, teams), 0, MAX_TEAMS_PRO_WETTBEWERB);
  std::vector<int32_t> gaeste;
  for (int i = 0; i < n; ++i)
    if (teams[i] != team) gaeste.push_back(teams[i]);
  if (gaeste.empty()) return false;
  static const int32_t kZuschauer[HEIMSPIELE] = {9000, 12500, 11000, 16000, 14200, 18800};
  for (int i = 0; i < HEIMSPIELE; ++i) {
    Spiele_Spiel spiel{};
    spiel.heim = static_cast<int16_t>(team);
    spiel.gast = static_cast<int16_t>(gaeste[static_cast<std::size_t>(i) % gaeste.size()]);
    spiel.wettbewerb = static_cast<uint8_t>(liga);
    spiel.runde = static_cast<uint8_t>(2 * i);
    spiel.tore_heim = spiel.tore_gast = -1;
    int32_t zuschauer[6] = {};
    for (int b = 0; b < STADION_TRIBUENEN; ++b) zuschauer[b] = kZuschauer[i] / STADION_TRIBUENEN;
    Stadion_Spiel_Statistik(s, spiel, zuschauer, 100, static_cast<float>(kZuschauer[i]) * 18.0f);
  }
  lauf.historie = s->saison->historie_anzahl;
  return true;
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the home matches, then the administration tab
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      if (!heimspiele_eintragen(lauf.team)) return false;
      klicken(120, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the frame's stadium button
      if (!Sonstige_Screen_Offen()) return warten_auf(false);
      klicken(603 + 17, 180 + 35 * 2 + 17);
      lauf.schritt = 2;
      break;
    case 2:  // the statistics button beside the page buttons
      if (!Stadion_Screen_Offen()) return warten_auf(false);
      lauf.knopf_auf_stadion = Menue_Screen_Icon_Ist_Vorhanden(STADION_STATISTIK_ICON_SEITE) != 0;
      if (!lauf.knopf_auf_stadion) return false;
      icon_klicken(STADION_STATISTIK_ICON_SEITE);
      lauf.schritt = 3;
      break;
    case 3:  // the board's income button
      if (!Stadion_Statistik_Offen()) return warten_auf(false);
      lauf.seite = !Stadion_Screen_Offen();
      icon_klicken(STADION_STATISTIK_ICON_KNOPF + 1);
      lauf.schritt = 4;
      break;
    case 4:
      if (Stadion_Statistik_Art() != 1) return warten_auf(false);
      lauf.art = Manager_Icon_Button_Lesen(lauf.team, STADION_STATISTIK_ICON_KNOPF + 1) ? 1 : -1;
      skript::maus_bewegen(590, 430);
      lauf.kosten = Stadion_Bewertung_Prozent(lauf.team, 1);
      bild("stadion_statistik.png");
      logo_vergleichen();
      for (auto [nummer, text] : {std::pair{STADION_STATISTIK_ICON_LIGA_LOGO, &lauf.liga_hilfe},
                                  std::pair{STADION_STATISTIK_ICON_POKAL_LOGO, &lauf.pokal_hilfe}})
        if (Menue_Icon* logo = Menue_Screen_Icon_Aus_Nummer(nummer); logo && logo->hilfe)
          if (const char* t = logo->hilfe(logo)) *text = t;
      if (const char* name = Wettbewerb_Get_Name(Wettbewerb_Von_Team(lauf.team, true), false)) lauf.liga_name = name;
      for (int nummer : {STADION_STATISTIK_ICON_POKAL_SPIELE, STADION_STATISTIK_ICON_POKAL_SCHNITT,
                         STADION_STATISTIK_ICON_POKAL_ZUSCHAUER, STADION_STATISTIK_ICON_POKAL_EINNAHME})
        if (const Menue_Icon* panel = Menue_Screen_Icon_Aus_Nummer(nummer); panel && panel->bitmap) {
          const Bitmap* b = panel->bitmap;
          bool text = false;
          for (int y = 0; y < b->hoehe && !text; ++y)
            for (int x = 0; x < b->breite && !text; ++x) text = pixel(b, x, y) != pixel(b, 0, 0);
          lauf.pokal_panels_beschrieben += text ? 1 : 0;
        }
      // The mouse rests on the board's curve; the panel it opens names the
      // club, under a name as long as a name may be (the run fails on a text
      // past its box).
      lauf.name = Team_Name(lauf.team);
      Team_String(TEAM_NAME_FELD, lauf.team, "Sportfreunde Wendelsteg", WERT_SCHREIBEN);
      if (const Menue_Icon* brett = Menue_Screen_Icon_Aus_Nummer(STADION_STATISTIK_ICON_BRETT)) {
        skript::maus_bewegen(brett->x + brett->breite / 2, brett->y + brett->hoehe / 2);
        for (int i = 0; i < 90; ++i) skript::warten(50);
      }
      lauf.schritt = 6;
      break;
    case 6: {  // the point's panel: the club's information block above the figures
      skript::aufruf([] {
        int hoehe = 0;
        lauf.punkt_hilfe = Hilfe_Text_Aktiv() != 0 && Hilfe_Panel_Lage(nullptr, nullptr, nullptr, &hoehe);
        lauf.punkt_hilfe_hoehe = hoehe;
      });
      Menue_Icon* brett = Menue_Screen_Icon_Aus_Nummer(STADION_STATISTIK_ICON_BRETT);
      if (brett && brett->hilfe)
        if (const char* t = brett->hilfe(brett)) lauf.punkt_text = t;
      bild("stadion_statistik_punkt.png");
      Team_String(TEAM_NAME_FELD, lauf.team, lauf.name.c_str(), WERT_SCHREIBEN);
      skript::maus_bewegen(590, 430);
      icon_klicken(STADION_STATISTIK_ICON_SEITE);
      lauf.schritt = 5;
      break;
    }
    case 5:  // the button again: the stadium page
      if (Stadion_Statistik_Offen() || !Stadion_Screen_Offen()) return warten_auf(false);
      lauf.zurueck = Menue_Screen_Icon_Ist_Vorhanden(STADION_STATISTIK_ICON_SEITE) != 0;
      icon_klicken(SONSTIGE_ICON_PERSONAL);
      lauf.schritt = 7;
      break;
    case 7:  // the staff page: the stadium's statistics button has gone with the stadium page
      if (Stadion_Screen_Offen()) return warten_auf(false);
      lauf.knopf_weg = Menue_Screen_Icon_Ist_Vorhanden(STADION_STATISTIK_ICON_SEITE) == 0;
      hintergrund_pruefen();
      return false;
    default: return false;
  }
  return true;
}

TEST(StadionStatistikProgramm, TheStatisticsPageOpensFromTheStadiumPageAndLeadsBack) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("stadion_statistik", &weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_EQ(lauf.historie, HEIMSPIELE);
  // The club's stadium wears: renovating it costs something, so its cost
  // rating is above nothing and within the scale.
  EXPECT_GT(lauf.kosten, 0);
  EXPECT_LE(lauf.kosten, 100);
  EXPECT_TRUE(lauf.knopf_auf_stadion) << ergebnis.log;
  // The page stands in the stadium page's place, the chosen board kept in the manager's buttons.
  EXPECT_TRUE(lauf.seite) << ergebnis.log;
  EXPECT_EQ(lauf.art, 1);
  EXPECT_TRUE(lauf.zurueck) << ergebnis.log;
  EXPECT_TRUE(lauf.knopf_weg) << ergebnis.log;
  // A point of the curve: its match day under the club's information block.
  EXPECT_TRUE(lauf.punkt_hilfe);
  EXPECT_GE(lauf.punkt_hilfe_hoehe, 60);
  // The league logo names its competition and says what the panels beside
  // it hold; the cup logo says no cup match was played yet.
  ASSERT_FALSE(lauf.liga_name.empty());
  EXPECT_EQ(lauf.liga_hilfe, lauf.liga_name + "^lHier sehen Sie Ihre Rekorde in den Ligaspielen^.");
  EXPECT_EQ(lauf.pokal_hilfe, "Sie haben noch in keinem Pokalwettbewerb gespielt.");
  // The cup panels say so too: no matches, no average, no records yet.
  EXPECT_EQ(lauf.pokal_panels_beschrieben, 4);
  char kopf[16];
  std::snprintf(kopf, sizeof kopf, "\xB0vh%04d", lauf.team);
  EXPECT_EQ(lauf.punkt_text.rfind(kopf, 0), 0u) << lauf.punkt_text;
  EXPECT_NE(lauf.punkt_text.find("Stadionstatistik"), std::string::npos) << lauf.punkt_text;
  // The entered home matches have no result in the match lists: the point
  // tells no figures of a match that was not played.
  EXPECT_NE(lauf.punkt_text.find("Keine Informationen verf\xFCgbar."), std::string::npos) << lauf.punkt_text;
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
  // The league panel shows the competition's logo.
  EXPECT_GT(lauf.logo_pixel, 100);
  EXPECT_EQ(lauf.logo_gleich, lauf.logo_pixel);
  // The start menu's background follows the stadium view.
  EXPECT_TRUE(lauf.hintergrund);
  EXPECT_TRUE(lauf.hintergrund_anders);
  EXPECT_TRUE(lauf.hintergrund_bild);
}

}  // namespace
