// Popup choice lists driven like a player would: the panel's size and place,
// hovering, choosing, the marks, submenus and the ways a list closes.
#include "menu/liste_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bildschirm.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/haken.h"
#include "menu/liste_laender.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_zeichnen.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "support/png.h"
#include "support/umgebung.h"

namespace {

using namespace menu_test;

uint16_t grau(int v) { return static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, v, v, v)); }

struct Aufruf {
  char art;  // 'e' item procedure, 's' close procedure
  int eintrag;
  int32_t wert;
  bool panel_sichtbar;  // what the screen showed at the call
};
std::vector<Aufruf> aufrufe;
// The panel's place while a list is open, for the procedures to look at.
int panel_x = -1, panel_y = -1;

bool ring_bei(const std::vector<uint16_t>& s, int x, int y) { return s[y * 640 + x] == 0; }

uint8_t eintrag(int i, int32_t wert, int32_t, int32_t) {
  const std::vector<uint16_t> s = skript::seite();
  aufrufe.push_back({'e', i, wert, panel_x >= 0 && ring_bei(s, panel_x, panel_y)});
  return 0;
}
void schluss(int i, int32_t wert, int32_t, int32_t) { aufrufe.push_back({'s', i, wert, false}); }

// The panel as the player sees it: its rows' baselines and its size.
struct Plan {
  std::vector<int> zeile;  // baseline per entry, -1 without a row
  int w = 0, h = 0;
};

Plan plan(const Menue_Kontextmenue& k, bool unter) {
  Font* f = Font_Get(0);
  Plan p;
  int breit = k.titel ? Text_Breite(f, k.titel) : 0;
  int y = k.titel ? 36 : 16;
  p.h = k.titel ? 32 : 13;
  bool bilder = false;
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
    p.zeile.push_back(-1);
    if (!k.text[i]) continue;
    bilder |= k.bild[i] != nullptr;
    breit = std::max(breit, static_cast<int>(Text_Breite(f, k.text[i])));
    p.zeile[i] = y;
    const int mehr = (k.status[i] & EINTRAG_TRENNER) ? 8 : 0;
    y += 13 + mehr;
    p.h += 13 + mehr;
  }
  p.w = breit + (bilder ? 18 : 0) + (unter ? 30 : 45);
  return p;
}

class ListePopup : public Bildschirm_Mit_Installation {
 protected:
  void SetUp() override {
    Bildschirm_Mit_Installation::SetUp();
    Bitmap_Rechteck_Fuellen(Menue_Screen_Seite(), 0, 0, 640, 480, grau(128));
    aufrufe.clear();
    panel_x = panel_y = -1;
  }
  // Shows the list; what the list left of the script (the release of the
  // right button that closed it) is taken as the caller would.
  static int zeigen(Menue_Kontextmenue& k) {
    const int r = Liste_Popup(&k);
    while (skript::offen() > 0) Win95_Nachricht_Holen();
    return r;
  }
  // The mouse is there before the list opens.
  static void maus(int x, int y) {
    skript::maus_bewegen(x, y);
    Win95_Nachricht_Holen();
  }
  // Press and let go on the middle of a row of a panel at (x, y).
  static void klick_auf(int x, int y, const Plan& p, int i) {
    skript::maus_bewegen(x + p.w / 2, y + p.zeile[i] - 4);
    skript::maustaste(1, true);
    skript::maustaste(1, false);
  }
  static void rechtsklick() {
    skript::maustaste(2, true);
    skript::maustaste(2, false);
  }
  // The black ring of a panel at (x, y) of size (w, h) in a picture of the screen.
  static bool ring(const std::vector<uint16_t>& s, int x, int y, int w, int h) {
    for (int i = x; i < x + w; ++i)
      if (!ring_bei(s, i, y) || !ring_bei(s, i, y + h - 1)) return false;
    for (int j = y; j < y + h; ++j)
      if (!ring_bei(s, x, j) || !ring_bei(s, x + w - 1, j)) return false;
    return true;
  }
};

Menue_Kontextmenue menue(const char* titel, std::vector<const char*> texte, uint16_t status = EINTRAG_AN) {
  Menue_Kontextmenue k;
  Menue_Init_Kontextmenue(&k, titel, 0, status, &eintrag);
  for (std::size_t i = 0; i < texte.size(); ++i) {
    k.text[i] = texte[i];
    k.wert[i] = 100 + static_cast<int32_t>(i);
  }
  k.schluss = &schluss;
  return k;
}

TEST_F(ListePopup, SizeFromEntriesAndTitleAndPlaceInsideTheScreen) {
  Bitmap* bild = Bitmap_Anlegen(12, 12, 16);
  Bitmap_Rechteck_Fuellen(bild, 0, 0, 12, 12, 0xF800);
  struct Fall {
    const char* name;
    int mx, my;
    bool titel, trenner, mit_bild, weich;
    int x, y;  // -1: from the size, 4 pixels inside the right or bottom edge
  };
  const Fall faelle[] = {
      {"bottom left corner", 5, 470, true, false, false, true, 0, -1},
      {"top right corner", 635, 3, false, true, false, true, -1, 0},
      {"free, darkened, with a picture", 200, 150, true, true, true, false, 180, 130},
  };
  for (const Fall& f : faelle) {
    Bitmap_Rechteck_Fuellen(Menue_Screen_Seite(), 0, 0, 640, 480, grau(128));
    Menue_Kontextmenue k = menue(f.titel ? "Verein wählen:"_w : nullptr, {"Tabelle", "Spielplan und Termine", "Kader"});
    if (f.trenner) k.status[0] |= EINTRAG_TRENNER;
    if (f.mit_bild) k.bild[1] = bild;
    if (!f.weich) k.flags &= ~KONTEXT_WEICH;
    const Plan p = plan(k, false);
    const int x = f.x >= 0 ? f.x : 636 - p.w, y = f.y >= 0 ? f.y : 476 - p.h;
    maus(f.mx, f.my);
    std::vector<uint16_t> offen;
    skript::aufruf([&] { offen = skript::seite(); });
    rechtsklick();
    EXPECT_EQ(zeigen(k), 1) << f.name;
    ASSERT_EQ(offen.size(), 640u * 480u);
    EXPECT_TRUE(ring(offen, x, y, p.w, p.h)) << f.name;
    // Just outside the panel the screen is as it was; inside, above the
    // title, it is blurred (flat grey to 80/128) or halved.
    if (x > 0) {
      EXPECT_EQ(offen[(y + 3) * 640 + x - 1], grau(128)) << f.name;
    }
    if (x + p.w < 640) {
      EXPECT_EQ(offen[(y + 3) * 640 + x + p.w], grau(128)) << f.name;
    }
    EXPECT_EQ(offen[(y + 2) * 640 + x + p.w - 3], f.weich ? grau(80) : grau(64)) << f.name;
    // Closing puts the screen back and chooses nothing.
    const std::vector<uint16_t> danach = skript::seite();
    EXPECT_EQ(std::count(danach.begin(), danach.end(), grau(128)), 640 * 480) << f.name;
    EXPECT_TRUE(aufrufe.empty()) << f.name;
    EXPECT_EQ(k.flags & KONTEXT_AUFROLLEN, KONTEXT_AUFROLLEN);
  }
  Bitmap_Befreien(bild);
}

TEST_F(ListePopup, EveryEntryPictureShowsAsA12By12Thumbnail) {
  // A picture of the thumbnail's size, a larger and a smaller one (the frame's
  // menu buttons that the history and favourite lists show are larger).
  std::vector<Bitmap*> bilder;
  for (int seite : {12, 40, 6}) {
    bilder.push_back(Bitmap_Anlegen(seite, seite, 16));
    Bitmap_Rechteck_Fuellen(bilder.back(), 0, 0, seite, seite, 0xF800);
  }
  Menue_Kontextmenue k = menue(nullptr, {"Gleich", "Groesser", "Kleiner"});
  for (int i = 0; i < 3; ++i) k.bild[i] = bilder[static_cast<std::size_t>(i)];
  maus(200, 150);
  std::vector<uint16_t> offen;
  skript::aufruf([&] { offen = skript::seite(); });
  rechtsklick();
  EXPECT_EQ(zeigen(k), 1);
  ASSERT_EQ(offen.size(), 640u * 480u);
  const int x = 180, y = 130;
  for (int i = 0; i < 3; ++i) {
    int rot = 0;
    for (int j = y + 16 + 13 * i - 10; j < y + 16 + 13 * i + 3; ++j)
      for (int n = x + 18; n < x + 36; ++n) {
        // Red, as far as averaging keeps it (it may add a little blue).
        const uint16_t px = offen[static_cast<std::size_t>(j * 640 + n)];
        rot += (px >> 11) >= 28 && ((px >> 5) & 0x3F) < 4;
      }
    EXPECT_EQ(rot, 12 * 12) << k.text[i];
  }
  for (Bitmap* b : bilder) Bitmap_Befreien(b);
}

TEST_F(ListePopup, AnEntryWithoutTextTakesNoRow) {
  Menue_Kontextmenue k = menue(nullptr, {"Erster", nullptr, "Dritter"});
  const Plan p = plan(k, false);
  EXPECT_EQ(p.h, 13 + 2 * 13);
  maus(300, 200);
  panel_x = 280, panel_y = 180;
  // The second row belongs to the third entry.
  klick_auf(280, 180, p, 2);
  EXPECT_EQ(zeigen(k), 2);
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_EQ(aufrufe[0].art, 'e');
  EXPECT_EQ(aufrufe[0].eintrag, 2);
  EXPECT_EQ(aufrufe[0].wert, 102);
  EXPECT_FALSE(aufrufe[0].panel_sichtbar);  // the screen is back before the choice runs
  EXPECT_EQ(aufrufe[1].art, 's');
  EXPECT_EQ(aufrufe[1].eintrag, 2);
}

TEST_F(ListePopup, StaysOpen399MsOutsideAndClosesAt401WithNoChoice) {
  // What the list leaves of the script shows when it closed: coming back
  // onto the panel and a right click are taken only while it is still open.
  struct Fall {
    const char* name;
    std::vector<uint32_t> weg;  // time off the panel, with a visit back between each
    std::size_t uebrig;
  };
  const Fall faelle[] = {
      {"399 ms away", {399}, 1},
      {"401 ms away", {401}, 3},
      {"back in between", {300, 300, 300}, 1},
  };
  for (const Fall& f : faelle) {
    aufrufe.clear();
    Menue_Kontextmenue k = menue("Optionen", {"Eins", "Zwei"});
    maus(300, 200);
    for (uint32_t ms : f.weg) {
      skript::maus_bewegen(600, 20);
      skript::warten(ms);
      skript::maus_bewegen(300, 200);
    }
    rechtsklick();
    EXPECT_EQ(Liste_Popup(&k), 1) << f.name;
    EXPECT_EQ(skript::offen(), f.uebrig) << f.name;
    EXPECT_TRUE(aufrufe.empty()) << f.name;
    skript::leeren();
    skript::maustaste(2, false);
    Win95_Nachricht_Holen();
  }
}

TEST_F(ListePopup, ADisabledEntryChoosesNothingAndKeepsTheListOpen) {
  Menue_Kontextmenue k = menue("Mitspieler", {"Neuer Manager", "Manager rauswerfen"});
  k.status[1] = 0;
  const Plan p = plan(k, false);
  maus(300, 200);
  klick_auf(280, 180, p, 1);
  std::vector<uint16_t> danach;
  skript::aufruf([&] { danach = skript::seite(); });
  rechtsklick();
  EXPECT_EQ(zeigen(k), 1);
  EXPECT_TRUE(ring_bei(danach, 280, 180));
  EXPECT_TRUE(aufrufe.empty());
}

TEST_F(ListePopup, AnEntryThatRunsAtOnceGivesTheCloseProcedureMinusOne) {
  Menue_Kontextmenue k = menue("Laden/Speichern", {"Speichern", "Laden"});
  k.status[0] |= EINTRAG_SOFORT;
  const Plan p = plan(k, false);
  maus(300, 200);
  panel_x = 280, panel_y = 180;
  klick_auf(280, 180, p, 0);
  EXPECT_EQ(zeigen(k), 1);
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_EQ(aufrufe[0].art, 'e');
  EXPECT_TRUE(aufrufe[0].panel_sichtbar);
  EXPECT_EQ(aufrufe[1].art, 's');
  EXPECT_EQ(aufrufe[1].eintrag, -1);
}

TEST_F(ListePopup, ExclusiveAndToggleMarksKeepToTheirGroups) {
  // Three groups: 0..2 and the toggle 3 end with a separator; 4..5 runs on
  // over the separator of entry 4, which does not end its group.
  const uint16_t punkt = EINTRAG_AN | EINTRAG_PUNKT | EINTRAG_BLEIBT;
  Menue_Kontextmenue k = menue("Einstellungen", {"Kurz", "Mittel", "Lang", "Ton", "Musik", "Licht"}, punkt);
  k.status[0] |= EINTRAG_MARKIERT;
  k.status[2] |= EINTRAG_TRENNER;
  k.status[3] = EINTRAG_AN | EINTRAG_HAKEN | EINTRAG_BLEIBT | EINTRAG_TRENNER;
  k.status[4] |= EINTRAG_MARKIERT | EINTRAG_TRENNER | EINTRAG_GRUPPE_WEITER;
  const Plan p = plan(k, false);
  maus(300, 100);
  klick_auf(280, 80, p, 1);
  klick_auf(280, 80, p, 5);
  klick_auf(280, 80, p, 3);
  std::vector<uint16_t> status_danach;
  skript::aufruf([&] { status_danach.assign(k.status, k.status + 6); });
  klick_auf(280, 80, p, 3);
  rechtsklick();
  EXPECT_EQ(zeigen(k), 1);
  auto markiert = [&](const uint16_t* s) {
    std::string m;
    for (int i = 0; i < 6; ++i) m += (s[i] & EINTRAG_MARKIERT) ? 'x' : '.';
    return m;
  };
  ASSERT_EQ(status_danach.size(), 6u);
  EXPECT_EQ(markiert(status_danach.data()), ".x.x.x");
  EXPECT_EQ(markiert(k.status), ".x...x");
  // Every choice ran its item procedure at once; the close procedure heard of the last.
  ASSERT_EQ(aufrufe.size(), 5u);
  EXPECT_EQ(aufrufe[3].eintrag, 3);
  EXPECT_EQ(aufrufe[4].art, 's');
  EXPECT_EQ(aufrufe[4].eintrag, 3);
}

TEST_F(ListePopup, AfterAChoiceTheMarksOfAllEntriesCanBeCleared) {
  Menue_Kontextmenue k = menue(nullptr, {"A", "B", "C"}, EINTRAG_AN | EINTRAG_HAKEN | EINTRAG_BLEIBT);
  k.status[0] |= EINTRAG_MARKIERT;
  k.status[1] |= EINTRAG_MARKIERT;
  k.status[2] |= EINTRAG_ALLE_LOESCHEN | EINTRAG_NEU_ZEICHNEN;
  const Plan p = plan(k, false);
  maus(300, 100);
  klick_auf(280, 80, p, 2);
  rechtsklick();
  zeigen(k);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(k.status[i] & EINTRAG_MARKIERT) << i;
}

Menue_Kontextmenue untermenue_liste;
Menue_Kontextmenue* regionen(Menue_Kontextmenue*, int eintrag) {
  untermenue_liste = menue(nullptr, {"Europa A-L", "Europa M-Z", "Asien"});
  untermenue_liste.wert[1] = 10 * eintrag;
  return &untermenue_liste;
}

TEST_F(ListePopup, SubmenusOpenBesideTheirEntryAndAChoiceClosesTheWholeMenu) {
  struct Fall {
    const char* name;
    int mx;
    bool rechts;
  };
  const Fall faelle[] = {{"room on the right", 100, true}, {"at the right edge", 630, false}};
  for (const Fall& f : faelle) {
    aufrufe.clear();
    Menue_Kontextmenue k = menue("Land wählen:"_w, {"Regionen", "Alle"});
    k.untermenue[0] = &regionen;
    const Plan p = plan(k, false);
    maus(f.mx, 200);
    const int x = std::min(f.mx - 20, 636 - p.w), y = 180;
    // Resting on the entry opens its submenu.
    skript::maus_bewegen(x + p.w / 2, y + p.zeile[0] - 4);
    skript::warten(POPUP_UNTERMENUE_MS);
    std::vector<uint16_t> offen;
    int ux = 0, uy = 0;
    Plan up;
    skript::aufruf([&] {
      offen = skript::seite();
      up = plan(untermenue_liste, true);
      ux = f.rechts ? x + p.w : x - up.w;
      uy = y + p.zeile[0] - 10 - 6;
      // Choose its second entry: over the parent's row and into the submenu.
      skript::maus_bewegen(ux + up.w / 2, uy + up.zeile[1] - 4);
      skript::maustaste(1, true);
      skript::maustaste(1, false);
    });
    EXPECT_EQ(zeigen(k), 2) << f.name;
    ASSERT_EQ(offen.size(), 640u * 480u) << f.name;
    EXPECT_TRUE(ring(offen, x, y, p.w, p.h)) << f.name;
    EXPECT_TRUE(ring(offen, ux, uy, up.w, up.h)) << f.name;
    ASSERT_EQ(aufrufe.size(), 2u) << f.name;
    EXPECT_EQ(aufrufe[0].eintrag, 1);
    EXPECT_EQ(aufrufe[0].wert, 0);  // made for entry 0
    EXPECT_EQ(aufrufe[1].art, 's');
    const std::vector<uint16_t> danach = skript::seite();
    EXPECT_EQ(std::count(danach.begin(), danach.end(), grau(128)), 640 * 480) << f.name;
  }
}

TEST_F(ListePopup, LeavingASubmenuReturnsToItsParent) {
  Menue_Kontextmenue k = menue("Land wählen:"_w, {"Regionen", "Alle"});
  k.untermenue[0] = &regionen;
  const Plan p = plan(k, false);
  maus(300, 200);
  skript::klicken(280 + p.w / 2, 180 + p.zeile[0] - 4);  // a press opens it too
  // Back on the parent's row the submenu stays; a click on the other row,
  // the submenu still open, closes it and chooses that row at once.
  skript::warten(1000);
  klick_auf(280, 180, p, 1);
  EXPECT_EQ(zeigen(k), 2);
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_EQ(aufrufe[0].eintrag, 1);
  EXPECT_EQ(aufrufe[0].wert, 101);
}

// A press outside an open list is not the list's: it closes the list (a
// submenu closes down to the list that holds the press) and waits in the
// queue, where it was made, for what lies under it. A click made while the
// list was still being drawn chooses nothing in it.
TEST_F(ListePopup, APressOutsideClosesTheListAndIsLeftForWhatLiesUnder) {
  struct Fall {
    const char* name;
    bool untermenue;  // the press comes while the first entry's submenu is open
    int taste;
    bool frueh;  // a click on the second row, made before the list stood
  };
  const Fall faelle[] = {
      {"left press beside the list", false, 1, false},
      {"right press beside the list", false, 2, false},
      {"left press beside list and submenu", true, 1, false},
      {"a click before the list stood", false, 1, true},
  };
  for (const Fall& f : faelle) {
    aufrufe.clear();
    Menue_Kontextmenue k = menue("Land wählen:"_w, {"Regionen", "Alle"});
    if (f.untermenue) k.untermenue[0] = &regionen;
    const Plan p = plan(k, false);
    maus(300, 200);
    if (f.frueh) skript::frueh([&] { klick_auf(280, 180, p, 1); });
    if (f.untermenue) skript::klicken(280 + p.w / 2, 180 + p.zeile[0] - 4);
    skript::maus_bewegen(40, 400);
    if (!f.frueh) {
      skript::maustaste(f.taste, true);
      skript::maustaste(f.taste, false);
    }
    skript::warten(POPUP_AUSSEN_MS + 100);
    EXPECT_EQ(Liste_Popup(&k), 1) << f.name;
    // Nothing was chosen.
    EXPECT_TRUE(aufrufe.empty()) << f.name;
    Maus_Klick klick;
    if (f.frueh) {
      EXPECT_FALSE(Maus_Klick_Ansehen(&klick)) << f.name;
    } else {
      ASSERT_TRUE(Maus_Klick_Ansehen(&klick)) << f.name;
      EXPECT_EQ(klick.taste, f.taste) << f.name;
      EXPECT_TRUE(klick.runter) << f.name;
      EXPECT_EQ(klick.x, 40) << f.name;
      EXPECT_EQ(klick.y, 400) << f.name;
    }
    skript::leeren();
    Maus_Klicks_Verwerfen();
    skript::maustaste(f.taste, false);
    Win95_Nachricht_Holen();
  }
}

TEST_F(ListePopup, WithoutAScreenNothingIsShownOrChosen) {
  Screen_Schliessen();
  Menue_Kontextmenue k = menue("Wettbewerbe:", {"Liga"});
  EXPECT_EQ(zeigen(k), 1);
  EXPECT_TRUE(geloggt("Liste_Popup: ohne Bildschirm: Wettbewerbe:"));
  EXPECT_TRUE(aufrufe.empty());
  ASSERT_EQ(Screen_Oeffnen(640, 480, 16), 1);
}

TEST(Kontextmenue, InitFillsEveryEntryAndRefusesMinusOneAsStatus) {
  host::log_clear_captured();
  Menue_Kontextmenue k;
  k.text[5] = "alt";
  Menue_Init_Kontextmenue(&k, "Titel", 7, -1, &eintrag);
  EXPECT_NE(host::log_captured().find("Menue_Init_Kontextmenue: default_status: falscher Wert!"), std::string::npos);
  EXPECT_EQ(k.art, 1);
  EXPECT_EQ(k.flags, KONTEXT_WEICH);
  EXPECT_STREQ(k.titel, "Titel");
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
    EXPECT_EQ(k.text[i], nullptr);
    EXPECT_EQ(k.status[i], 0);
    EXPECT_EQ(k.index_1[i], -1);
    EXPECT_EQ(k.index_2[i], -1);
    EXPECT_EQ(k.wert[i], 7);
    EXPECT_EQ(k.prozedur[i], &eintrag);
  }
  Menue_Init_Kontextmenue(nullptr, "x", 0, 0, nullptr);
  EXPECT_NE(host::log_captured().find("Menue_Init_Kontextmenue: k==NULL!"), std::string::npos);
}

}  // namespace

namespace {

using namespace menu_test;

// The countries of a test world: name and continent, in team order.
struct Land {
  std::string name;
  int kontinent;
};
std::vector<Land> welt;
int flaggen = 0;  // flags made and not yet freed by the list

class LaenderListe : public ListePopup {
 protected:
  void SetUp() override {
    ListePopup::SetUp();
    // clang-format off
    welt = {{"Albanien", 0}, {"Malta", 0}, {"Japan", 1},           {"Lettland", 0}, {"\xC4gypten", 4},
            {"Zypern", 0},   {"Brasilien", 2}, {"\xD6sterreich", 0}, {"Kanada", 3},   {"Neuseeland", 5}};
    // clang-format on
    flaggen = 0;
    Menue_Laender_Haken.Laender = [](int32_t* teams, int max) {
      int n = 0;
      for (std::size_t i = 0; i < welt.size() && n < max; ++i) teams[n++] = static_cast<int32_t>(i);
      return n;
    };
    Menue_Laender_Haken.Kontinent = [](int team) { return welt[static_cast<std::size_t>(team)].kontinent; };
    Menue_Laender_Haken.Flagge = [](int, int breite, int hoehe) {
      ++flaggen;
      Bitmap* b = Bitmap_Anlegen(breite, hoehe, 16);
      if (b) Bitmap_Rechteck_Fuellen(b, 0, 0, breite, hoehe, Grafik_Farbe_Tiefe(16, 200, 40, 40));
      return b;
    };
    Menue_Spiel_Haken.Team_String = [](int code, int team) -> const char* {
      return code == 193 ? welt[static_cast<std::size_t>(team)].name.c_str() : nullptr;
    };
  }
  void TearDown() override {
    Menue_Laender_Haken = {};
    Menue_Spiel_Haken = {};
    ListePopup::TearDown();
  }
  static std::vector<std::string> texte(const Menue_Kontextmenue& k) {
    std::vector<std::string> t;
    for (int i = 0; i < KONTEXT_EINTRAEGE && k.text[i]; ++i) t.emplace_back(k.text[i]);
    return t;
  }
  // What a region's submenu shows, without making its flags.
  static std::vector<std::string> region(int r) {
    auto flagge = Menue_Laender_Haken.Flagge;
    Menue_Laender_Haken.Flagge = [](int, int, int) -> Bitmap* { return nullptr; };
    const std::vector<std::string> t = texte(*Liste_Laender_Region(nullptr, r));
    Menue_Laender_Haken.Flagge = flagge;
    return t;
  }
};

TEST_F(LaenderListe, SevenRegionsEuropeSplitAtMAndAtMost33CountriesEach) {
  Menue_Kontextmenue k;
  ASSERT_EQ(Liste_Laender_Fuellen(&k), LAENDER_REGIONEN);
  EXPECT_STREQ(k.titel, "Land w\xE4hlen:");
  EXPECT_EQ(texte(k), (std::vector<std::string>{"Europa A-L", "Europa M-Z", "Asien",
                                                "S\xFC"
                                                "damerika",
                                                "Nordamerika", "Afrika", "Australien"}));
  for (int i = 0; i < LAENDER_REGIONEN; ++i) {
    EXPECT_TRUE(k.status[i] & EINTRAG_AN) << i;
    EXPECT_NE(k.untermenue[i], nullptr) << i;
  }
  // clang-format off
  const std::vector<std::vector<std::string>> erwartet = {
      {"Albanien", "Lettland"}, {"Malta", "Zypern", "\xD6sterreich"}, {"Japan"}, {"Brasilien"}, {"Kanada"},
      {"\xC4gypten"},          {"Neuseeland"}};
  // clang-format on
  for (int r = 0; r < LAENDER_REGIONEN; ++r) EXPECT_EQ(region(r), erwartet[static_cast<std::size_t>(r)]) << r;
  EXPECT_EQ(Liste_Laender_Region(nullptr, 7), nullptr);
  // Each country: enabled, its flag the list's own, the country as second index.
  Menue_Kontextmenue* m = Liste_Laender_Region(nullptr, 1);
  ASSERT_NE(m, nullptr);
  const int32_t teams[] = {1, 5, 7};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m->status[i] & (EINTRAG_AN | EINTRAG_BILD_FREI), EINTRAG_AN | EINTRAG_BILD_FREI) << i;
    ASSERT_NE(m->bild[i], nullptr);
    EXPECT_EQ(m->bild[i]->breite, 12);
    EXPECT_EQ(m->bild[i]->hoehe, 12);
    EXPECT_EQ(m->index_2[i], teams[i]);
    m->bild[i] = Bitmap_Befreien(m->bild[i]);
  }
  // A region with more countries than a list holds shows the first 33.
  welt.assign(40, Land{"Belgien", 0});
  EXPECT_EQ(region(0).size(), static_cast<std::size_t>(KONTEXT_EINTRAEGE));
}

TEST_F(LaenderListe, TheCountryChosenInItsRegionIsGivenAndNoChoiceGivesMinusOne) {
  Menue_Kontextmenue k;
  Liste_Laender_Fuellen(&k);
  const Plan p = plan(k, false);
  // The submenu of "Europa M-Z" as it will stand: three countries with flags.
  Menue_Kontextmenue u;
  Menue_Init_Kontextmenue(&u, nullptr, 0, EINTRAG_AN, nullptr);
  const std::vector<std::string> namen = region(1);
  for (std::size_t i = 0; i < namen.size(); ++i) {
    u.text[i] = namen[i].c_str();
    u.bild[i] = Menue_Screen_Seite();  // only "has a picture" counts for the plan
  }
  const Plan up = plan(u, true);
  maus(300, 200);
  const int x = 280, y = 180;
  skript::klicken(x + p.w / 2, y + p.zeile[1] - 4);  // a press opens the region
  const int ux = x + p.w, uy = y + p.zeile[1] - 10 - 6;
  skript::maus_bewegen(ux + up.w / 2, uy + up.zeile[2] - 4);
  skript::aufruf([&] {
    const std::vector<uint16_t> offen = skript::seite();
    testhilfe::png_schreiben("rahmen_laenderliste.png", offen.data(), 640, 480);
    EXPECT_TRUE(ring(offen, ux, uy, up.w, up.h));
  });
  skript::klicken(ux + up.w / 2, uy + up.zeile[2] - 4);
  EXPECT_EQ(Liste_Laender(), 7);  // Österreich
  while (skript::offen() > 0) Win95_Nachricht_Holen();
  EXPECT_EQ(flaggen, 3);
  // Closed with the right button: nothing chosen, whatever was chosen before.
  maus(300, 200);
  rechtsklick();
  EXPECT_EQ(Liste_Laender(), -1);
  while (skript::offen() > 0) Win95_Nachricht_Holen();
  const std::vector<uint16_t> danach = skript::seite();
  EXPECT_EQ(std::count(danach.begin(), danach.end(), grau(128)), 640 * 480);
}

}  // namespace
