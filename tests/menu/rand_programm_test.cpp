// The whole program as a player meets it at the page's edges: what opens
// near the right or the bottom edge (a help, a player's menu) stands whole on
// the 640 x 480 page with a little of the page beside it; a submenu opens
// beside its parent as far as the page allows; a notice's text keeps out of
// its buttons' row.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "graphics/text_block.h"
#include "host/skript.h"
#include "menu/hilfe.h"
#include "menu/intro.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_optionen.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "screens/squad/spieler_einsetzen.h"
#include "setup/eingang.h"
#include "setup/eingang_konfig.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

using testhilfe::druecken;

struct Ablauf {
  std::vector<std::function<bool()>> schritte;
  std::size_t schritt = 0;
  int blicke = 0;
};
Ablauf ablauf;

void schauen() {
  if (++ablauf.blicke > 30000 || ablauf.schritt >= ablauf.schritte.size()) {
    testhilfe::ohne_fragen_schliessen();
    return;
  }
  if (ablauf.schritte[ablauf.schritt]()) ++ablauf.schritt;
  skript::warten(5);
  skript::aufruf(&schauen);
}

bool requester_offen() { return Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) != 0; }

struct Hilfe_Lage {
  bool da = false;
  int x = -1, y = -1, breite = -1, hoehe = -1;
  std::vector<uint16_t> seite;
};

}  // namespace

// On the set-up screen the pointer rests on "Spiel beginnen!" at the page's
// lower right corner: its two-line help is pushed left and up and stands
// whole with a little of the page beside and below it, not flush against
// the window's edges, where it looked cut off; its letters stay inside it.
// Picture: tooltip_rand.png.
TEST(RandProgramm, TheStartButtonsHelpStandsWholeInsideThePagesCorner) {
  testhilfe::eingabe_neu();
  ablauf = Ablauf{};
  Menue_Requester_Skript_Bedienen(true);
  Hilfe_Lage lage;
  auto& s = ablauf.schritte;
  // The welcome question: "Nein, erst ändern !"; the start options: "Weiter".
  s.push_back([] {
    if (!requester_offen()) return false;
    druecken(471, 293, 10);
    return true;
  });
  s.push_back([] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER)) return false;
    druecken(538, 444, 10);
    return true;
  });
  s.push_back([] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) || requester_offen()) return false;
    skript::maus_bewegen(612, 460);
    return true;
  });
  // The help up: where it lies, and a second later the page as it stays.
  s.push_back([&] {
    if (!Hilfe_Text_Aktiv()) return false;
    lage.da = Hilfe_Panel_Lage(&lage.x, &lage.y, &lage.breite, &lage.hoehe);
    for (int i = 0; i < 20; ++i) skript::warten(50);
    return true;
  });
  s.push_back([&] {
    lage.seite = skript::seite();
    return true;
  });
  skript::warten(300);
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::aufruf(&schauen);
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("rand_hilfe", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  testhilfe::eingabe_neu();
  ASSERT_EQ(ablauf.schritt, ablauf.schritte.size()) << lauf.log;
  ASSERT_TRUE(lage.da);
  ASSERT_EQ(lage.seite.size(), 640u * 480u);
  testhilfe::png_schreiben("tooltip_rand.png", lage.seite.data(), 640, 480);
  EXPECT_GE(lage.x, 0);
  EXPECT_GE(lage.y, 0);
  EXPECT_EQ(lage.x + lage.breite, 636);
  EXPECT_LE(lage.y + lage.hoehe, 476);
  // The help's white letters: all inside the panel, short of its edges.
  int rechts = -1, unten = -1;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (lage.seite[y * 640 + x] == 0xFFFF && x >= lage.x && y >= lage.y)
        rechts = std::max(rechts, x), unten = std::max(unten, y);
  ASSERT_GE(rechts, lage.x) << "the help's text is drawn";
  EXPECT_LT(rechts, lage.x + lage.breite - 1);
  EXPECT_LT(unten, lage.y + lage.hoehe - 1);
}

// The third notice of the very first start ends in "(Diese Meldung erscheint
// ab jetzt nicht mehr)": every line of it stands above the line over the
// buttons, none in the buttons' row, and the text is set whole.
// Picture: meldung_nicht_mehr.png.
namespace {

struct Meldung_Lauf {
  int blicke = 0;
  bool gesehen = false;
  bool ganz = false;  // the last text block drawn, the notice's, was set to its end
  std::vector<uint16_t> seite;
};
Meldung_Lauf ml;

bool meldung_schritt() {
  if (++ml.blicke > 20000 || ml.gesehen) return false;
  if (!Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) || skript::offen() > 0) return true;
  if (std::string(Menue_Requester_Frage()).find("(Diese Meldung erscheint ab jetzt nicht mehr)") != std::string::npos) {
    // The pointer away from the panel, the page drawn whole.
    skript::maus_bewegen(300, 470);
    skript::warten(60);
    skript::aufruf([] {
      ml.ganz = Text_Block_Ueberlauf() == 0;
      ml.seite = skript::seite();
    });
    ml.gesehen = true;
  }
  const Menue_Icon* ok = Menue_Screen_Icon_Aus_Nummer(REQUESTER_OK);
  druecken(ok->x + ok->breite / 2, ok->y + ok->hoehe / 2, 10);
  return true;
}

TEST(RandProgramm, TheLastWelcomeNoticeStandsAboveItsButton) {
  ml = Meldung_Lauf{};
  Menue_Requester_Skript_Bedienen(true);
  const testhilfe::Programmlauf lauf = testhilfe::schrittweise_laufen_lassen("rand_meldung", &meldung_schritt, 20000);
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_TRUE(ml.gesehen) << lauf.log;
  ASSERT_EQ(ml.seite.size(), 640u * 480u);
  testhilfe::png_schreiben("meldung_nicht_mehr.png", ml.seite.data(), 640, 480);
  EXPECT_TRUE(ml.ganz);
  // The notice's yellow letters: many above the buttons' row, none in it.
  const uint16_t gelb = Grafik_Farbe(15, 15, 0);
  int oben = 0, in_der_knopfzeile = 0;
  for (int y = 150; y < 326; ++y)
    for (int x = 100; x < 518; ++x)
      if (ml.seite[y * 640 + x] == gelb) ++(y < 272 ? oben : in_der_knopfzeile);
  EXPECT_GT(oben, 500);
  EXPECT_EQ(in_der_knopfzeile, 0);
}

}  // namespace

// The options menu opened by a right click near the page's left edge; the
// pointer rests on "Menü einblenden", whose submenu (its four modes) is too
// wide for either side of its parent. It opens on the side with more room, at
// the page's edge, and covers as little of the parent as the page allows
// (it used to open on the left and, pushed onto the page, covered most of
// the parent). Picture: optionen_untermenue.png.
namespace {

struct Unter_Lauf {
  int schritt = 0, warten = 0;
  int eltern_breite = 0, unter_breite = 0;
  std::vector<uint16_t> vorher, nachher;
};
Unter_Lauf ul;

// A list's width as the popup measures it: its widest text and its margin.
int listen_breite(const Menue_Kontextmenue& k, int rand) {
  Font* f = Font_Get(0);
  int b = k.titel ? Text_Breite(f, k.titel) : 0;
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i)
    if (k.text[i]) b = std::max(b, static_cast<int>(Text_Breite(f, k.text[i])));
  return b + rand;
}

constexpr int KLICK_X = 120, KLICK_Y = 150, EINBLENDEN = 12;

bool unter_schritt() {
  switch (ul.schritt) {
    case 0: {
      if (!testhilfe::am_zug() || skript::offen() > 0) return ++ul.warten < 3000;
      Menue_Kontextmenue* haupt = Menue_Optionen_Kontextmenue();
      ul.eltern_breite = listen_breite(*haupt, 45);
      ul.unter_breite = listen_breite(*Menue_Optionen_Kontext_Untermenue_Erzeugen(haupt, EINBLENDEN), 30);
      testhilfe::rechts_klicken(KLICK_X, KLICK_Y);
      // On the row of "Menü einblenden" (separators below rows 0 and 12 of 19),
      // the page taken before its submenu opens and once it is open.
      skript::maus_bewegen(KLICK_X - 20 + 60, KLICK_Y - 20 + 36 + 13 * EINBLENDEN + 8 - 4);
      skript::warten(40);
      skript::aufruf([] { ul.vorher = skript::seite(); });
      skript::warten(POPUP_UNTERMENUE_MS + 100);
      skript::aufruf([] { ul.nachher = skript::seite(); });
      skript::maus_bewegen(300, 470);
      skript::warten(POPUP_AUSSEN_MS + 100);
      skript::warten(POPUP_AUSSEN_MS + 100);
      ul.schritt = 1;
      return true;
    }
    case 1: return skript::offen() > 0;
  }
  return false;
}

}  // namespace

TEST(RandProgramm, ASubmenuTooWideForEitherSideCoversAsLittleOfItsParentAsThePageAllows) {
  ul = Unter_Lauf{};
  const testhilfe::Programmlauf lauf = testhilfe::schrittweise_laufen_lassen("rand_untermenue", &unter_schritt, 20000);
  ASSERT_EQ(ul.nachher.size(), 640u * 480u) << lauf.log;
  ASSERT_EQ(ul.vorher.size(), 640u * 480u);
  testhilfe::png_schreiben("optionen_untermenue.png", ul.nachher.data(), 640, 480);
  // The parent stands 20 pixels up and left of the click; the submenu fits on neither side.
  const int eltern_x = KLICK_X - 20, eltern_rechts = eltern_x + ul.eltern_breite;
  ASSERT_GT(eltern_rechts + ul.unter_breite, 640);
  ASSERT_LT(eltern_x, ul.unter_breite);
  // Where the page changed when the submenu opened: the submenu's columns.
  int links = 640, rechts = -1;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (ul.vorher[y * 640 + x] != ul.nachher[y * 640 + x]) links = std::min(links, x), rechts = std::max(rechts, x);
  ASSERT_GE(rechts, 0) << "the submenu opened";
  // The right side has more room: the submenu stands whole, 4 pixels inside the page's right edge.
  EXPECT_EQ(rechts, 635);
  EXPECT_EQ(links, 636 - ul.unter_breite);
}

// On the team tab a right click on the squad list's lowest row opens the
// player's menu, too tall for the room below the pointer: it is pushed up
// and stands whole on the page with a little of the page below and beside
// it, not flush against the window's bottom, where its last row ("Abschluß"
// for a field player) looked like one of many running off it.
// Picture: kontextmenue_unten.png.
namespace {

struct Kontext_Lauf {
  int schritt = 0, warten = 0;
  int zeile_y = -1;  // the lowest row's middle
  std::vector<uint16_t> vorher, nachher;
};
Kontext_Lauf kl;

bool kontext_schritt() {
  switch (kl.schritt) {
    case 0:
      if (!testhilfe::am_zug() || skript::offen() > 0) return ++kl.warten < 3000;
      testhilfe::klicken(40, 460);
      kl.schritt = 1;
      return true;
    case 1: {
      if (!Spieler_Einsetzen_Offen() || skript::offen() > 0) return ++kl.warten < 6000;
      const Menue_Icon* unten = nullptr;
      for (int n = EINSETZEN_ICON_ZEILE; n < EINSETZEN_ICON_ZEILE + EINSETZEN_ZEILEN; ++n) {
        const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(n);
        if (r == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(n) || r->frei_1 == 0xFFFF) continue;
        if (unten == nullptr || r->y > unten->y) unten = r;
      }
      if (unten == nullptr) return false;
      kl.zeile_y = unten->y + unten->hoehe / 2;
      skript::maus_bewegen(unten->x + 30, kl.zeile_y);
      skript::warten(60);
      skript::aufruf([] { kl.vorher = skript::seite(); });
      testhilfe::rechts_klicken(unten->x + 30, kl.zeile_y);
      skript::aufruf([] { kl.nachher = skript::seite(); });
      skript::maus_bewegen(20, 300);
      skript::warten(POPUP_AUSSEN_MS + 100);
      skript::warten(POPUP_AUSSEN_MS + 100);
      kl.schritt = 2;
      return true;
    }
    case 2: return skript::offen() > 0;
  }
  return false;
}

}  // namespace

TEST(RandProgramm, APlayersMenuAtTheFootOfTheListStandsWholeAboveThePagesEdge) {
  kl = Kontext_Lauf{};
  const testhilfe::Programmlauf lauf = testhilfe::schrittweise_laufen_lassen("rand_kontext", &kontext_schritt, 30000);
  ASSERT_EQ(kl.nachher.size(), 640u * 480u) << lauf.log;
  ASSERT_EQ(kl.vorher.size(), 640u * 480u);
  testhilfe::png_schreiben("kontextmenue_unten.png", kl.nachher.data(), 640, 480);
  // Where the page changed when the menu opened: the menu (the rows and
  // columns with many changed pixels; a small sign elsewhere may change too).
  std::vector<int> je_zeile(480), je_spalte(640);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (kl.vorher[y * 640 + x] != kl.nachher[y * 640 + x]) ++je_zeile[y], ++je_spalte[x];
  int oben = 480, unten = -1, rechts = -1;
  for (int y = 0; y < 480; ++y)
    if (je_zeile[y] >= 40) oben = std::min(oben, y), unten = y;
  for (int x = 0; x < 640; ++x)
    if (je_spalte[x] >= 40) rechts = x;
  ASSERT_GE(unten, 0) << "the menu opened";
  // Pushed up from below the pointer (it would open 20 pixels above it) ...
  EXPECT_LT(oben, kl.zeile_y - 20);
  // ... it ends 4 pixels above the page's foot.
  EXPECT_EQ(unten, 475);
  EXPECT_LE(rechts, 635);
}
