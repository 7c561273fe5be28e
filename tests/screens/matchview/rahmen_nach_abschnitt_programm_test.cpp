// The frame after a left match view, in the whole program, whatever section
// of the foot bar the manager had open when he ended his match day's turn.
// The road of the issue first: "Statistik", its "Fertig", "Weiter", the team
// screen's "Spiel" before kick-off, the view left with its lowest right
// button; then the menus of the next turn. Its neighbours: each other section
// open when the turn ends, the statistics left with the click where "Weiter"
// stands, and each of them with a cut-scene after the match (a signing, with
// its mail). The frame that comes back is whole: every foot icon is on the
// screen and shows its picture with its label where no screen lies over it,
// and the page shows what drawing it whole shows. Pictures:
// rahmen_nach_statistik.png (the road), rahmen_nach_szene.png (the
// same with the scene), rahmen_nach_<section>[_szene].png for the others.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/skript.h"
#include "match/spielansicht.h"
#include "match/spielfeld.h"
#include "match/spielfeld_szene.h"
#include "match/spielszene_ressourcen.h"
#include "match/spieltag.h"
#include "menu/animation.h"
#include "menu/menue.h"
#include "menu/menue_zeichnen.h"
#include "records/haken.h"
#include "records/kalender.h"
#include "records/news.h"
#include "screens/league/statistik_screen.h"
#include "setup/zeit.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::klicken;

// The frame's foot bar: the five section tabs, back, forward and "Weiter".
constexpr int kFussIcons[] = {703, 704, 705, 706, 707, MENUE_ICON_ZURUECK, MENUE_ICON_VOR, MENUE_ICON_RUNDE_ENDE};
constexpr int kFussOben = 440;

// How the section's screen is left before the turn ends.
enum class Schluss {
  Weiter,         // "Weiter" ends the turn over the screen
  Fertig,         // the screen's "Fertig", then "Weiter"
  WeiterZweimal,  // a click where "Weiter" stands (the statistics' "Fertig" lies there), then "Weiter"
};

struct Fall {
  const char* name;
  int tab_x;  // the section's tab in the foot bar
  Schluss schluss;
  bool szene;    // a cut-scene (a signing, with its mail) on the day after the match
  bool gelesen;  // the manager has read his mail: the next turn does not open on it
  const char* bild;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

struct Lauf {
  const Fall* fall = nullptr;
  int schritt = 0;
  int32_t letzter_tag = -1;
  int32_t team = -1;
  bool verlassen = false;       // the view was left with its button
  bool szene_faellig = false;   // the match is over: the next day's step plays the scene
  bool nach_spiel = false;      // the match day is over
  int szenen = 0;               // scenes the test's routine played
  std::vector<uint16_t> seite;  // the page as the player saw it when the menus came back
  std::vector<uint16_t> ganz;   // ... and drawn whole
  std::string fehlend;          // foot icons not on the screen
  std::string falsch;           // foot icons whose rectangle does not show their picture
};
Lauf lauf;

bool spielt_heute() {
  int seite = 0;
  return Spieltag_Get_Gegner(Menue_Screen.manager, &seite, nullptr, nullptr, nullptr) >= 0;
}

// A routine of the day step, after the game's own: once the match is over,
// the manager's club signs a player, as the arbiter tells it: the mail and
// the scene; or the manager has read his mail every day.
std::vector<Kalender_Routine> routinen;
void unterschrift() {
  if (lauf.fall->gelesen && lauf.nach_spiel)
    for (int n = News_Erste(lauf.team, NEWS_UNGELESEN | NEWS_NACHRICHT); n != -1;
         n = News_Erste(lauf.team, NEWS_UNGELESEN | NEWS_NACHRICHT))
      News_Set(n, lauf.team, NEWS_UNGELESEN, NEWS_SET_LOESCHEN);
  if (!lauf.szene_faellig || lauf.team < 0) return;
  lauf.szene_faellig = false;
  const char* text = "Paul Testmann wechselt ablösefrei als vereinsloser Spieler zu Ihnen.";
  News_Schreiben(-1, lauf.team, -1, 4, nullptr, "%s", text);
  lauf.szenen += Animation_Abspielen(lauf.team, 11, "%s", text);
}

// An icon of a game's screen over the foot icon (on a higher layer).
bool bedeckt(const Menue_Icon* fuss) {
  const Menue_Screen_Daten& s = Menue_Screen;
  for (int e = fuss->ebene + 1; e < MENUE_EBENEN; ++e)
    for (int slot = 0; slot <= s.hoechster[e]; ++slot) {
      const Menue_Icon* i = s.ebene[e][slot];
      if (i != nullptr && i->x < fuss->x + fuss->breite && i->x + i->breite > fuss->x && i->y < fuss->y + fuss->hoehe &&
          i->y + i->hoehe > fuss->y)
        return true;
    }
  return false;
}

void fuss_ansehen() {
  lauf.seite = skript::seite();
  for (int n : kFussIcons) {
    Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(n);
    if (i == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(n)) {
      lauf.fehlend += " " + std::to_string(n);
      continue;
    }
    if (bedeckt(i)) continue;
    // The picture with its label, as the resource file holds it.
    Bitmap* bild = Menue_Bild_Laden(i->bild);
    ASSERT_NE(bild, nullptr) << n;
    const auto* p = reinterpret_cast<const uint16_t*>(bild->pixel);
    int anders = 0;
    for (int y = 0; y < bild->hoehe; ++y)
      for (int x = 0; x < bild->breite; ++x)
        if (lauf.seite[static_cast<std::size_t>((i->y + y) * 640 + i->x + x)] != p[y * bild->breite + x]) ++anders;
    Bitmap_Befreien(bild);
    if (anders > 0) lauf.falsch += " " + std::to_string(n) + " (" + std::to_string(anders) + " pixels)";
  }
  Menue_Screen_Ganz_Neu_Zeichnen();
  lauf.ganz = skript::seite();
}

bool weiter() {
  const Fall& fall = *lauf.fall;
  const bool neuer_zug = am_zug() && Kalender_Get_Tag() != lauf.letzter_tag;
  switch (lauf.schritt) {
    case 0:  // the menus come back on the club's match days; the days before the first go by
      if (!neuer_zug) break;
      if (routinen.empty()) {
        // The wiring is done once the game loop runs: the test's routine joins the day's.
        routinen.assign(Kalender_Haken.routinen, Kalender_Haken.routinen + Kalender_Haken.routinen_anzahl);
        routinen.push_back({Kalender_Takt::Taeglich, "Unterschrift", nullptr, &unterschrift, false});
        Kalender_Haken.routinen = routinen.data();
        Kalender_Haken.routinen_anzahl = static_cast<int>(routinen.size());
      }
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      lauf.letzter_tag = Kalender_Get_Tag();
      if (!spielt_heute()) {
        klicken(580, 460);
        break;
      }
      lauf.team = Menue_Screen.manager;
      klicken(fall.tab_x, 460);  // the section's tab
      skript::warten(200);
      lauf.schritt = 1;
      break;
    case 1:  // the section's screen is up
      if (skript::offen() > 0 || !am_zug()) break;
      if (fall.schluss == Schluss::Weiter) {
        klicken(580, 460);
        lauf.schritt = 3;
      } else {
        if (fall.tab_x == 360 && !Statistik_Screen_Offen()) break;
        klicken(fall.schluss == Schluss::Fertig ? 553 + 20 : 580, fall.schluss == Schluss::Fertig ? 450 + 12 : 460);
        lauf.schritt = 2;
      }
      break;
    case 2:  // the screen closed: "Weiter" ends the turn
      if (Statistik_Screen_Offen() || !am_zug() || skript::offen() > 0) break;
      klicken(580, 460);
      lauf.schritt = 3;
      break;
    case 3: {  // the team screen before kick-off left with "Spiel"; the match shown, then the view left
      Spielfeld* s = testhilfe::gezeigtes_spiel();
      if (s == nullptr || s->minute < 3) break;
      klicken(612 + 14, 445 + 14);
      lauf.verlassen = true;
      lauf.schritt = 4;
      break;
    }
    case 4:  // the match day ends: the scene comes with the next day, and so do the menus
      if (Zeit_Ist_Menue_Phase() || testhilfe::gezeigtes_spiel() != nullptr || Spieltag_Initialisiert()) break;
      lauf.szene_faellig = fall.szene;
      lauf.nach_spiel = true;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      lauf.schritt = 5;
      break;
    case 5:  // the next turn's menus, as the player finds them
      if (!am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) break;
      skript::maus_bewegen(5, 300);
      for (int i = 0; i < 10; ++i) skript::warten(50);
      lauf.schritt = 6;
      break;
    case 6:
      if (skript::offen() > 0) break;
      skript::aufruf(&fuss_ansehen);
      lauf.schritt = 7;
      break;
    case 7: return lauf.ganz.empty();
    default: return false;
  }
  return true;
}

class RahmenNachAbschnittProgramm : public testing::TestWithParam<Fall> {};

TEST_P(RahmenNachAbschnittProgramm, TheFrameAfterTheLeftViewIsWhole) {
  const Fall& fall = GetParam();
  lauf = Lauf{};
  lauf.fall = &fall;
  routinen.clear();
  const Kalender_Anbindung vorher = Kalender_Haken;
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen(fall.name, &weiter, 400000);
  Kalender_Haken = vorher;
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  ASSERT_TRUE(lauf.verlassen);
  ASSERT_EQ(lauf.schritt, 7);
  ASSERT_EQ(lauf.seite.size(), 640u * 480u);
  ASSERT_EQ(lauf.ganz.size(), 640u * 480u);
  testhilfe::png_schreiben(fall.bild, lauf.seite.data(), 640, 480);
  if (fall.szene) EXPECT_EQ(lauf.szenen, 1);
  EXPECT_EQ(lauf.fehlend, "") << "foot icons not on the screen";
  EXPECT_EQ(lauf.falsch, "") << "foot icons not shown";
  int anders = 0, erster = -1;
  for (std::size_t p = static_cast<std::size_t>(kFussOben) * 640; p < lauf.seite.size(); ++p)
    if (lauf.seite[p] != lauf.ganz[p] && anders++ == 0) erster = static_cast<int>(p);
  EXPECT_EQ(anders, 0) << "the foot bar differs from it drawn whole, first at " << erster % 640 << "," << erster / 640;
}

const Fall kFaelle[] = {
    {"statistik", 360, Schluss::Fertig, false, false, "rahmen_nach_statistik.png"},
    {"statistik_szene", 360, Schluss::Fertig, true, false, "rahmen_nach_szene.png"},
    {"statistik_gelesen", 360, Schluss::Fertig, false, true, "rahmen_nach_statistik_gelesen.png"},
    {"statistik_weiter", 360, Schluss::WeiterZweimal, false, false, "rahmen_nach_statistik_weiter.png"},
    {"statistik_weiter_szene", 360, Schluss::WeiterZweimal, true, false, "rahmen_nach_statistik_weiter_szene.png"},
    {"team", 40, Schluss::Weiter, false, false, "rahmen_nach_team.png"},
    {"team_szene", 40, Schluss::Weiter, true, false, "rahmen_nach_team_szene.png"},
    {"verwaltung", 120, Schluss::Weiter, false, false, "rahmen_nach_verwaltung.png"},
    {"verwaltung_szene", 120, Schluss::Weiter, true, false, "rahmen_nach_verwaltung_szene.png"},
    {"finanzen", 200, Schluss::Weiter, false, false, "rahmen_nach_finanzen.png"},
    {"finanzen_szene", 200, Schluss::Weiter, true, false, "rahmen_nach_finanzen_szene.png"},
    {"liga", 280, Schluss::Weiter, false, false, "rahmen_nach_liga.png"},
    {"liga_szene", 280, Schluss::Weiter, true, false, "rahmen_nach_liga_szene.png"},
};

INSTANTIATE_TEST_SUITE_P(Abschnitte, RahmenNachAbschnittProgramm, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
