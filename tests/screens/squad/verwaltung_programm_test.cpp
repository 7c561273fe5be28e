// The administration pages and the training screen in the whole program, as
// a player reaches them: the frame's administration tab, its staff button, a
// contract length set on a rocker, and the training task taken back from the
// assistant through his card's menu; then the team tab, the squad strip's
// training button, a ball dragged off its kind into the reservoir and a
// player dragged from the list into individual training (the field kinds lit
// while he is carried), and the staff page's detail window with its arrow;
// a hired member's salary stands whole inside his card.
// The screens go into the build folder as pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/haken.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/liste_popup.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "squad/assis.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/personal_screen.h"
#include "screens/squad/sonstige_screens.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/training_screen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;
using testhilfe::rechts_klicken;

struct Lauf {
  int schritt = 0, team = -1, warten = 0;
  bool gesperrt = true;
  int art = -1, einheiten_vorher = -1, einheiten_danach = -1;
  int spieler = -1, einzel_art = -1;
  int von_x = 0, von_y = 0, nach_x = 0, nach_y = 0;
  bool verwaltung = false, personal = false;
  int wunschjahre = -1;
  int64_t angebot = -1, preis = -2;     // the offer the page keeps and the price for the years
  int assistent = -1;                   // who covered the training before the manager took it back
  bool zurueck = false;                 // nobody covers it afterwards
  int detail = -1, detail_weiter = -1;  // the member the detail window showed, after the arrow
  bool detail_zu = false;
  int hervorgehoben = -1;  // the kinds lit while a field player is dragged
  // The hired members' cards: the rows of their salary's gold letters, the
  // card's height.
  struct Lohnzeile {
    int links = -1, rechts = -1, oben = -1, unten = -1, hoehe = 0;
    int ganz = -1;  // the letters' height when the same salary is drawn with room around it
  };
  std::vector<Lohnzeile> lohn;
  std::vector<std::string> lohntexte;  // the salaries the page wrote
};
Lauf lauf;

int einheiten(int art) {
  const auto* plan = static_cast<const uint8_t*>(Team_Zeiger(TEAM_TRAINING, lauf.team, nullptr, WERT_LESEN));
  return plan ? plan[art] : -1;
}

// Presses on (x, y) and holds the button past the drag threshold.
void ziehen_starten(int x, int y) {
  skript::maus_bewegen(x, y);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  for (int k = 0; k < 40; ++k) skript::warten(10);
  lauf.warten = 0;
}

// Once the drag runs: moves there in steps and lets go.
void ziehen_bis_loslassen() {
  for (int k = 1; k <= 6; ++k) {
    skript::maus_bewegen(lauf.von_x + (lauf.nach_x - lauf.von_x) * k / 6,
                         lauf.von_y + (lauf.nach_y - lauf.von_y) * k / 6);
    skript::warten(20);
  }
  skript::maustaste(1, false);
  skript::warten(40);
}

// The box of a bitmap's pixels of one colour (-1 when there is none).
void tinte(const Bitmap* b, uint16_t farbe, int* links, int* rechts, int* oben, int* unten) {
  int l = -1, r = -1, o = -1, u = -1;
  const auto* px = reinterpret_cast<const uint16_t*>(b->pixel);
  for (int y = 0; y < b->hoehe; ++y)
    for (int x = 0; x < b->breite; ++x)
      if (px[y * b->breite + x] == farbe) {
        l = l < 0 ? x : std::min(l, x), r = std::max(r, x);
        o = o < 0 ? y : o, u = y;
      }
  if (links) *links = l;
  if (rechts) *rechts = r;
  if (oben) *oben = o;
  if (unten) *unten = u;
}

void (*lauf_beobachter)(const char*) = nullptr;
void seiten_text(const char* t) {
  const std::string s = t;
  // Centred on the middle of the room it is drawn in below.
  const auto mitte = s.find("^tz");
  if (s.find(" / Jahr") != std::string::npos && mitte != std::string::npos)
    lauf.lohntexte.push_back(s.substr(0, mitte) + "^tz0150" + s.substr(mitte + 7));
  if (lauf_beobachter) lauf_beobachter(t);
}

// A hired member's card shows the months in pale letters over the salary in
// gold; the gold letters' rows of each.
void lohnzeilen_messen() {
  const auto gold = static_cast<uint16_t>(seiten::gold()), blass = static_cast<uint16_t>(seiten::blass());
  for (int erste : {PERSONAL_ICON_ASSI_WIPPE, PERSONAL_ICON_ARZT_WIPPE})
    for (int n = erste; n < erste + 8; ++n) {
      const Menue_Icon* w = Menue_Screen_Icon_Aus_Nummer(n);
      if (w == nullptr || w->bitmap == nullptr || w->bitmap->bits != 16) continue;
      const Bitmap* b = w->bitmap;
      Lauf::Lohnzeile z;
      int monate_oben = -1, monate_unten = -1;
      tinte(b, blass, nullptr, nullptr, &monate_oben, &monate_unten);
      tinte(b, gold, &z.links, &z.rechts, &z.oben, &z.unten);
      // The months stand above the salary; an open post shows its price in
      // pale letters between gold arrows.
      if (monate_oben < 0 || z.oben < 0 || monate_oben >= z.oben || monate_unten >= z.unten) continue;
      z.hoehe = b->hoehe;
      // The same salary drawn with room around it in the font of the same
      // width: the height its letters have when none is cut.
      for (const std::string& t : lauf.lohntexte)
        for (int slot : {2, 3, 4, 9, 13}) {
          Font* f = Font_Get(slot);
          Bitmap* frei = f ? Bitmap_Anlegen(300, 80, 16) : nullptr;
          if (frei == nullptr) continue;
          Bitmap_Rechteck_Fuellen(frei, 0, 0, frei->breite, frei->hoehe, 0);
          Text_Ausgabe(frei, f, "^c%05d%s", 10, 40, static_cast<int>(gold), t.c_str());
          int l = -1, r = -1, o = -1, u = -1;
          tinte(frei, gold, &l, &r, &o, &u);
          if (o >= 0 && r - l == z.rechts - z.links) z.ganz = u - o;
          Bitmap_Befreien(frei);
        }
      lauf.lohn.push_back(z);
    }
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the administration tab
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      klicken(120, 460);
      lauf.schritt = 7;
      break;
    case 1:  // the line-up screen; the squad strip's training button
      if (!Spieler_Einsetzen_Offen()) break;
      klicken(603 + 17, 238 + 17);
      lauf.schritt = 2;
      break;
    case 2: {  // a ball of the first kind that has one, dragged into the reservoir
      if (!Training_Screen_Offen()) break;
      lauf.gesperrt = Assis_Finde_Assistent(lauf.team, ASSI_TRAINING) >= 0;
      const Menue_Icon* ball = nullptr;
      for (int i = 0; i < TRAINING_MAX_BAELLE && ball == nullptr; ++i) {
        const Menue_Icon* b = Menue_Screen_Icon_Aus_Nummer(TRAINING_ICON_BALL + i);
        if (b && Menue_Screen_Icon_Ist_Vorhanden(b->nummer) && b->frei_1 < TRAINING_FELD_ARTEN) ball = b;
      }
      if (ball == nullptr || lauf.gesperrt) return false;
      lauf.art = ball->frei_1;
      lauf.einheiten_vorher = einheiten(lauf.art);
      lauf.von_x = ball->x + 6, lauf.von_y = ball->y + 6;
      lauf.nach_x = 300, lauf.nach_y = 392;
      ziehen_starten(lauf.von_x, lauf.von_y);
      lauf.schritt = 3;
      break;
    }
    case 3:
    case 5:  // the drag runs
      if (!Menue_Icon_Wird_Gezogen()) {
        if (++lauf.warten > 200) return false;
        break;
      }
      if (lauf.schritt == 5) {
        // The player is carried a little way over the page first.
        skript::maus_bewegen(lauf.von_x + 30, lauf.von_y + 4);
        skript::warten(20);
        skript::warten(20);
        lauf.schritt = 14;
        break;
      }
      ziehen_bis_loslassen();
      ++lauf.schritt;
      break;
    case 14:  // the field kinds light up while he is dragged
      lauf.hervorgehoben = Training_Hervorhebung();
      ziehen_bis_loslassen();
      lauf.schritt = 6;
      break;
    case 4: {  // the first field player of the list dragged onto "Teamgeist"
      lauf.einheiten_danach = einheiten(lauf.art);
      for (int i = 0; i < TRAINING_ZEILEN && lauf.spieler < 0; ++i) {
        const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(TRAINING_ICON_ZEILE + i);
        if (!r || !Menue_Screen_Icon_Ist_Vorhanden(r->nummer)) continue;
        if (Spieler_Wert(SP_ART, r->frei_1, 0, WERT_LESEN) == 0) continue;
        lauf.spieler = r->frei_1;
        lauf.von_x = r->x + 20, lauf.von_y = r->y + 6;
      }
      if (lauf.spieler < 0) return false;
      const Menue_Icon* teamgeist = Menue_Screen_Icon_Aus_Nummer(TRAINING_ICON_ART + 5);
      lauf.nach_x = teamgeist->x + 30, lauf.nach_y = teamgeist->y + 9;
      ziehen_starten(lauf.von_x, lauf.von_y);
      lauf.schritt = 5;
      break;
    }
    case 6:  // the screen as the manager left it
      Spieler_Einzeltraining_Suchen(lauf.team, lauf.spieler, &lauf.einzel_art, nullptr);
      skript::maus_bewegen(620, 300);
      bild("training.png");
      lauf.schritt = 99;
      break;
    case 7:  // the frame with its page buttons; the staff button
      if (!Sonstige_Screen_Offen()) {
        if (++lauf.warten > 2000) return false;
        break;
      }
      lauf.verwaltung = true;
      lauf_beobachter = Text_Beobachter;
      Text_Beobachter = &seiten_text;
      skript::maus_bewegen(620, 300);
      bild("verwaltung.png");
      klicken(603 + 17, 215 + 17);
      lauf.schritt = 8;
      break;
    case 8: {  // the staff page: the first assistant's rocker one year up
      if (!Personal_Screen_Offen()) {
        if (++lauf.warten > 2000) return false;
        break;
      }
      lauf.personal = true;
      const Menue_Icon* w = Menue_Screen_Icon_Aus_Nummer(PERSONAL_ICON_ASSI_WIPPE);
      klicken(w->x + w->breite - 6, w->y + w->hoehe / 2);
      lauf.schritt = 9;
      break;
    }
    case 9: {  // the page; then a closer look at the first assistant
      lauf.wunschjahre = Personal_Wunschjahre(PERSONAL_ASSISTENTEN, 0);
      lauf.angebot = Personal_Angebot(PERSONAL_ASSISTENTEN, 0);
      lauf.preis = Personal_Preis(lauf.team, PERSONAL_ASSISTENTEN, 0, lauf.wunschjahre) / 1000;
      skript::maus_bewegen(620, 300);
      bild("personal.png");
      Text_Beobachter = lauf_beobachter;
      lohnzeilen_messen();
      const Menue_Icon* knopf = Menue_Screen_Icon_Aus_Nummer(PERSONAL_ICON_DETAIL_ASSI);
      if (knopf == nullptr) return false;
      klicken(knopf->x + knopf->breite / 2, knopf->y + knopf->hoehe / 2);
      lauf.warten = 0;
      lauf.schritt = 11;
      break;
    }
    case 11: {  // the window; its arrow to the next assistant
      if (Personal_Detail_Slot(nullptr) < 0) {
        if (++lauf.warten > 2000) return false;
        break;
      }
      lauf.detail = Personal_Detail_Slot(nullptr);
      const Menue_Icon* pfeil = Menue_Screen_Icon_Aus_Nummer(PERSONAL_ICON_NAECHSTER);
      klicken(pfeil->x + pfeil->breite / 2, pfeil->y + pfeil->hoehe / 2);
      lauf.schritt = 12;
      break;
    }
    case 12: {  // the second assistant; the window closed
      int seite = -1;
      lauf.detail_weiter = Personal_Detail_Slot(&seite);
      if (seite != PERSONAL_ASSISTENTEN) return false;
      skript::maus_bewegen(620, 300);
      bild("personal_detail.png");
      const Menue_Icon* zu = Menue_Screen_Icon_Aus_Nummer(PERSONAL_ICON_SCHLIESSEN);
      klicken(zu->x + zu->breite / 2, zu->y + zu->hoehe / 2);
      lauf.schritt = 13;
      break;
    }
    case 13: {  // the training assistant's menu, its entry "Training"
      lauf.detail_zu = Personal_Detail_Slot(nullptr) < 0 && !Menue_Screen_Icon_Ist_Vorhanden(PERSONAL_ICON_FENSTER);
      lauf.assistent = Assis_Finde_Assistent(lauf.team, ASSI_TRAINING);
      if (lauf.assistent < 0) {
        klicken(40, 460);
        lauf.schritt = 1;
        break;
      }
      const Menue_Icon* karte = Menue_Screen_Icon_Aus_Nummer(PERSONAL_ICON_ASSI_KARTE + lauf.assistent);
      const int mx = karte->x + 40, my = karte->y + 28;
      rechts_klicken(mx, my);
      // The list opens 20 pixels up and left of the mouse, kept on the screen:
      // a title, six tasks, a separator and the proposal.
      const int hoehe = 32 + 7 * 13 + 8;
      const int oben = std::min(my - 20, 480 - hoehe), links = mx - 20;
      skript::maus_bewegen(links + 40, oben + 36 + 13 * ASSI_TRAINING - 4);
      for (int i = 0; i < 5; ++i) skript::warten(20);
      skript::maustaste(1, true);
      for (int i = 0; i < 5; ++i) skript::warten(10);
      skript::maustaste(1, false);
      for (int i = 0; i < 10; ++i) skript::warten(20);
      lauf.schritt = 10;
      break;
    }
    case 10:  // the manager trains his team himself now: the team tab
      lauf.zurueck = Assis_Finde_Assistent(lauf.team, ASSI_TRAINING) < 0;
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    default: return false;
  }
  return true;
}

TEST(VerwaltungProgramm, TheTrainingScreenAndTheStaffPageAsAPlayerReachesThem) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("verwaltung", &weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(lauf.verwaltung);
  EXPECT_TRUE(lauf.personal);
  // The button held over a few passes steps the rocker on.
  EXPECT_GT(lauf.wunschjahre, 1);
  EXPECT_LE(lauf.wunschjahre, 4);
  EXPECT_EQ(lauf.angebot, lauf.preis);
  if (lauf.assistent >= 0) {
    EXPECT_TRUE(lauf.zurueck) << ergebnis.log;
  }
  ASSERT_FALSE(lauf.gesperrt) << "the manager plans his training himself";
  ASSERT_GE(lauf.art, 0) << ergebnis.log;
  EXPECT_EQ(lauf.einheiten_danach, lauf.einheiten_vorher - 1) << "the ball went back into the reservoir";
  EXPECT_EQ(lauf.einzel_art, 5) << ergebnis.log;
  EXPECT_EQ(lauf.hervorgehoben, 1) << "a field player lights the field kinds";
  // The detail window: the first assistant, the arrow to the second, closed.
  EXPECT_EQ(lauf.detail, 0);
  EXPECT_EQ(lauf.detail_weiter, 1);
  EXPECT_TRUE(lauf.detail_zu);
  EXPECT_EQ(ergebnis.bilder.size(), 4u);
  // A hired member's salary stands whole inside his card, under the months.
  ASSERT_FALSE(lauf.lohn.empty()) << "the demo club has hired staff";
  for (const Lauf::Lohnzeile& z : lauf.lohn) {
    ASSERT_GE(z.ganz, 0) << "the salary's font";
    EXPECT_EQ(z.unten - z.oben, z.ganz) << "rows " << z.oben << ".." << z.unten << " of " << z.hoehe;
  }
}

}  // namespace
