// The advertising page in the whole program, as a manager reaches it: the
// money frame opens on the mail page at the first turn; its "Werbung" page
// button shows the stadium with its spaces and the sponsors' logos. A logo of
// a sponsor who wants boards opens its offers, and the line under the box
// names the club's image with him and his demand; the board offer dropped on the
// player's shirt is answered with the board hint and signs nothing; dropped
// on a free board it signs the contract there (the page is captured as
// werbung.png, the mouse resting on that board); dropped on the now rented
// board it is answered with the rented notice. The page button belongs to
// the money frame: it goes with it to every other section, and back by the
// foot bar's arrow to the squad's training page.
#include "screens/economy/werbung_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "economy/werbung.h"
#include "screens/economy/wirtschaft_screens.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/league/statistik_screen.h"
#include "screens/squad/sonstige_screens.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/training_screen.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "graphics/haken.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "squad/assis.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

constexpr int kTrikot = WERBUNG_FLAECHEN - 1;

struct Lauf {
  int schritt = 0, team = -1, warten = 0;
  // The sponsors' tab on the other sections.
  bool tab_bei_team = true, tab_bei_verwaltung = true, tab_bei_liga = true, tab_bei_statistik = true;
  bool tab_beim_training = true;  // back from the money frame by the foot bar's arrow
  bool offen = false, angebote = false;
  int sponsor = -1, brett = -1;
  bool trikot_frei_danach = false;  // the shirt after the board offer was dropped on it
  Werbung_Team_Daten vorher{}, nachher{};
  bool zweites_mal = false;                                 // the sponsor still wanted boards after the first
  std::string hilfe_pfeil, hilfe_feld;                      // the season target's help over its arrow and its middle
  bool assistent_gesagt = false;                            // the page's heading said that the assistant negotiates
  bool assistent_vorher = false, assistent_nachher = true;  // his advertising task before and after the click
  bool frage_offen = false;
  std::string ansehen_zeile;  // the line under the box once the sponsor is chosen
  // The agency rows in which the task's grey runs into the agency's class
  // or the class into the price's gold.
  int agenturen_beruehrt = 0, agenturen = 0;
};
Lauf lauf;

// Each agency row: the task in grey from the left, the agency's class in
// the light colour after it, the price in gold at the right.
void agenturen_pruefen() {
  const auto grau = static_cast<uint16_t>(seiten::grau()), hell = static_cast<uint16_t>(seiten::blass()),
             gold = static_cast<uint16_t>(seiten::gold());
  for (int t = 0; t < 3; ++t) {
    const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(WERBUNG_ICON_AGENTUR + t);
    if (i == nullptr || i->bitmap == nullptr) continue;
    const Bitmap* b = i->bitmap;
    const auto* px = reinterpret_cast<const uint16_t*>(b->pixel);
    int grau_rechts = -1, hell_links = b->breite, hell_rechts = -1, gold_links = b->breite;
    for (int y = 2; y < b->hoehe - 2; ++y)  // inside the field's frame
      for (int x = 2; x < b->breite - 2; ++x) {
        const uint16_t p = px[y * b->breite + x];
        if (p == grau) grau_rechts = std::max(grau_rechts, x);
        if (p == hell) hell_links = std::min(hell_links, x), hell_rechts = std::max(hell_rechts, x);
        if (p == gold) gold_links = std::min(gold_links, x);
      }
    ++lauf.agenturen;
    if (grau_rechts >= hell_links || hell_rechts >= gold_links) ++lauf.agenturen_beruehrt;
  }
}

// The page's texts, passed on to the run's own watcher.
void (*lauf_beobachter)(const char*) = nullptr;
void seiten_text(const char* t) {
  if (std::string(t).find("verhandelt die Vertr") != std::string::npos) lauf.assistent_gesagt = true;
  if (lauf_beobachter) lauf_beobachter(t);
}

// The question under way is answered yes by the script's clicks.
bool frage_beantworten() {
  if (!lauf.frage_offen) return false;
  const int knopf = Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_JA)   ? REQUESTER_JA
                    : Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_OK) ? REQUESTER_OK
                                                                    : -1;
  if (knopf < 0) return false;
  lauf.frage_offen = false;
  const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(knopf);
  skript::maus_bewegen(ja->x + ja->breite / 2, ja->y + ja->hoehe / 2);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
  skript::maustaste(1, false);
  skript::warten(40);
  return true;
}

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

// Presses on the picture, holds past the drag threshold, moves in steps and lets go.
void ziehen(const Menue_Icon* von, const Menue_Icon* nach) {
  testhilfe::menue_ziehen(mitte_x(von), mitte_y(von), mitte_x(nach), mitte_y(nach));
}

Werbung_Team_Daten daten() {
  Werbung_Team_Daten d{};
  Werbung_Team_Lesen(lauf.team, &d);
  return d;
}

bool weiter() {
  if (frage_beantworten()) return true;
  switch (lauf.schritt) {
    case 0:  // the first turn: the money frame with its page buttons
      if (!am_zug()) break;
      if (!Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_SEITE)) return warten_auf(false);
      lauf.team = Menue_Screen.manager;
      lauf.assistent_vorher = Assis_Finde_Assistent(lauf.team, ASSI_WERBUNG) >= 0;
      lauf_beobachter = Text_Beobachter;
      Text_Beobachter = &seiten_text;
      klicken(mitte_x(icon(WERBUNG_ICON_SEITE)), mitte_y(icon(WERBUNG_ICON_SEITE)));
      lauf.schritt = 1;
      break;
    case 1: {  // the page: a sponsor who wants boards, and a free board
      if (!Werbung_Screen_Offen()) return warten_auf(false);
      lauf.offen = true;
      Text_Beobachter = lauf_beobachter;
      skript::maus_bewegen(620, 300);
      bild("bild_werbung_start.png");
      agenturen_pruefen();
      lauf.vorher = daten();
      for (int s = 0; s < WERBUNG_SPONSOREN && lauf.sponsor < 0; ++s)
        if (Werbung_Angebot_Aktiv(lauf.team, s, WERBUNG_BANDE)) lauf.sponsor = s;
      for (int b = 0; b < WERBUNG_BANDEN && lauf.brett < 0; ++b)
        if (lauf.vorher.betrag[b] == 0.0f) lauf.brett = b;
      // The assistant may have rented every board at the start: the last
      // one's contract is ended for the test.
      if (lauf.brett < 0) {
        lauf.brett = WERBUNG_BANDEN - 1;
        lauf.vorher.betrag[lauf.brett] = 0.0f;
        lauf.vorher.sponsor[lauf.brett] = -1;
        Werbung_Team_Schreiben(lauf.team, lauf.vorher);
      }
      if (lauf.sponsor < 0 || lauf.brett < 0) return false;
      testhilfe::texte_mitschreiben();
      klicken(mitte_x(icon(WERBUNG_ICON_LOGO + lauf.sponsor)), mitte_y(icon(WERBUNG_ICON_LOGO + lauf.sponsor)));
      lauf.schritt = 2;
      break;
    }
    case 2:  // its offers: the board offer onto the player's shirt first
      if (!Werbung_Screen_Angebote_Offen()) return warten_auf(false);
      lauf.angebote = Werbung_Screen_Sponsor() == lauf.sponsor;
      for (const std::string& t : testhilfe::mitgeschrieben())
        if (t.find("verlangt") != std::string::npos) lauf.ansehen_zeile = t;
      ziehen(icon(WERBUNG_ICON_ANGEBOT + WERBUNG_BANDE), icon(WERBUNG_ICON_FLAECHE + kTrikot));
      lauf.schritt = 3;
      break;
    case 3:  // then onto the free board
      lauf.trikot_frei_danach = daten().betrag[kTrikot] == lauf.vorher.betrag[kTrikot];
      ziehen(icon(WERBUNG_ICON_ANGEBOT + WERBUNG_BANDE), icon(WERBUNG_ICON_FLAECHE + lauf.brett));
      lauf.schritt = 4;
      break;
    case 4:  // signed: the mouse rests on the board, and the page is captured
      if (daten().betrag[lauf.brett] == 0.0f) return warten_auf(false);
      lauf.nachher = daten();
      skript::maus_bewegen(mitte_x(icon(WERBUNG_ICON_FLAECHE + lauf.brett)),
                           mitte_y(icon(WERBUNG_ICON_FLAECHE + lauf.brett)));
      for (int k = 0; k < 30; ++k) skript::warten(20);
      lauf.schritt = 5;
      break;
    case 5:
      bild("werbung.png");
      // Once more onto the same board, when the sponsor still wants one.
      lauf.zweites_mal = Werbung_Angebot_Aktiv(lauf.team, lauf.sponsor, WERBUNG_BANDE);
      if (lauf.zweites_mal) ziehen(icon(WERBUNG_ICON_ANGEBOT + WERBUNG_BANDE), icon(WERBUNG_ICON_FLAECHE + lauf.brett));
      lauf.schritt = 6;
      break;
    case 6:
      for (int k = 0; k < 10; ++k) skript::warten(20);
      skript::maus_bewegen(icon(WERBUNG_ICON_ZIEL)->x + 4, mitte_y(icon(WERBUNG_ICON_ZIEL)));
      for (int k = 0; k < 5; ++k) skript::warten(20);
      lauf.schritt = 7;
      break;
    case 7: {  // the season target: its arrow is the button, its middle the field
      Menue_Icon* ziel = Menue_Screen_Icon_Aus_Nummer(WERBUNG_ICON_ZIEL);
      if (ziel->hilfe != nullptr) lauf.hilfe_pfeil = ziel->hilfe(ziel);
      skript::maus_bewegen(mitte_x(ziel), mitte_y(ziel));
      for (int k = 0; k < 5; ++k) skript::warten(20);
      lauf.schritt = 8;
      break;
    }
    case 8: {
      Menue_Icon* ziel = Menue_Screen_Icon_Aus_Nummer(WERBUNG_ICON_ZIEL);
      if (ziel->hilfe != nullptr) lauf.hilfe_feld = ziel->hilfe(ziel);
      lauf.schritt = lauf.assistent_vorher ? 9 : 11;
      break;
    }
    case 9:  // a click on the heading hands the assistant's task back, asked first
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
      lauf.frage_offen = true;
      klicken(mitte_x(icon(WERBUNG_ICON_PANEL)), mitte_y(icon(WERBUNG_ICON_PANEL)));
      lauf.schritt = 10;
      break;
    case 10:
      lauf.assistent_nachher = Assis_Finde_Assistent(lauf.team, ASSI_WERBUNG) >= 0;
      if (lauf.frage_offen) return warten_auf(false);
      if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_OK)) {
        // The message that the task is his now is ended with its button.
        skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
        lauf.frage_offen = true;
        return true;
      }
      if (lauf.assistent_nachher) return warten_auf(false);
      lauf.schritt = 11;
      break;
    case 11:             // the other sections: the sponsors' tab stays with the money frame
      klicken(40, 460);  // "Team"
      lauf.schritt = 12;
      break;
    case 12:
      if (Werbung_Screen_Offen()) return warten_auf(false);
      skript::maus_bewegen(300, 300);
      for (int k = 0; k < 5; ++k) skript::warten(20);
      lauf.tab_bei_team = Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_SEITE) != 0;
      bild("werbung_tab_team.png");
      klicken(603 + 17, 238 + 17);  // the squad strip's training page
      lauf.warten = 0;
      lauf.schritt = 13;
      break;
    case 13:
      if (!Training_Screen_Offen()) return warten_auf(false);
      klicken(200, 460);  // "Finanzen", and from its page the foot bar's arrow back
      lauf.warten = 0;
      lauf.schritt = 14;
      break;
    case 14: {
      if (!Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_SEITE)) return warten_auf(false);
      const Menue_Icon* zurueck = icon(MENUE_ICON_ZURUECK);
      if (zurueck == nullptr) return false;
      klicken(mitte_x(zurueck), mitte_y(zurueck));
      lauf.warten = 0;
      lauf.schritt = 15;
      break;
    }
    case 15:
      if (!Training_Screen_Offen() || Werbung_Screen_Offen()) return warten_auf(false);
      skript::maus_bewegen(300, 300);
      for (int k = 0; k < 5; ++k) skript::warten(20);
      lauf.tab_beim_training = Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_SEITE) != 0;
      bild("werbung_tab_training.png");
      klicken(120, 460);  // "Verwaltung"
      lauf.warten = 0;
      lauf.schritt = 16;
      break;
    case 16:
      if (!Sonstige_Screen_Offen()) return warten_auf(false);
      lauf.tab_bei_verwaltung = Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_SEITE) != 0;
      bild("werbung_tab_verwaltung.png");
      klicken(200, 460);  // "Finanzen": the tab comes back with the money frame
      lauf.schritt = 17;
      break;
    case 17:
      if (!Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_SEITE)) return warten_auf(false);
      klicken(280, 460);  // "Liga"
      lauf.schritt = 18;
      break;
    case 18:
      if (!Ligen_Tabelle_Offen()) return warten_auf(false);
      lauf.tab_bei_liga = Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_SEITE) != 0;
      bild("werbung_tab_liga.png");
      klicken(200, 460);  // "Finanzen"
      lauf.schritt = 19;
      break;
    case 19:
      if (!Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_SEITE)) return warten_auf(false);
      klicken(360, 460);  // "Statistik"
      lauf.schritt = 20;
      break;
    case 20:
      if (!Statistik_Screen_Offen()) return warten_auf(false);
      lauf.tab_bei_statistik = Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_SEITE) != 0;
      bild("werbung_tab_statistik.png");
      lauf.schritt = 21;
      break;
    default: return false;
  }
  return true;
}

TEST(WerbungProgramm, AnOfferDroppedOnAFreeBoardSignsTheContract) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("werbung", &weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.offen) << ergebnis.log;
  ASSERT_GE(lauf.sponsor, 0) << "no sponsor wants a board of the demo club";
  ASSERT_GE(lauf.brett, 0) << "no free board";
  EXPECT_TRUE(lauf.angebote);
  // Under the box: the club's image with the sponsor and what he demands,
  // named, with German decimal commas (it read "93.47 -> 70.22").
  const std::size_t farbe = lauf.ansehen_zeile.find("Ansehen ");
  ASSERT_NE(farbe, std::string::npos) << lauf.ansehen_zeile;
  int a = -1, b = -1, c = -1, d = -1;
  EXPECT_EQ(std::sscanf(lauf.ansehen_zeile.c_str() + farbe, "Ansehen %d,%d (verlangt %d,%d)", &a, &b, &c, &d), 4)
      << lauf.ansehen_zeile;
  EXPECT_EQ(lauf.ansehen_zeile.find('.'), std::string::npos) << lauf.ansehen_zeile;
  // Each agency row keeps its task, the agency's class and the price apart.
  EXPECT_EQ(lauf.agenturen, 3);
  EXPECT_EQ(lauf.agenturen_beruehrt, 0);
  // On the shirt: the board hint, and the shirt stays as it was.
  EXPECT_NE(ergebnis.log.find("Bitte legen Sie die Bandenwerbung auf eine freie Bande."), std::string::npos)
      << ergebnis.log;
  EXPECT_TRUE(lauf.trikot_frei_danach);
  // On the free board: that sponsor's contract on exactly that board.
  EXPECT_EQ(lauf.nachher.sponsor[lauf.brett], lauf.sponsor);
  EXPECT_GT(lauf.nachher.betrag[lauf.brett], 0.0f);
  for (int slot = 0; slot < WERBUNG_FLAECHEN; ++slot) {
    if (slot != lauf.brett) {
      EXPECT_EQ(lauf.nachher.betrag[slot], lauf.vorher.betrag[slot]) << slot;
    }
  }
  if (lauf.zweites_mal) {
    EXPECT_NE(ergebnis.log.find("Diese Werbefl"), std::string::npos) << ergebnis.log;
  }
  EXPECT_EQ(ergebnis.bilder.size(), 7u);
  // The sponsors' tab belongs to the money frame: gone with it.
  EXPECT_FALSE(lauf.tab_bei_team);
  EXPECT_FALSE(lauf.tab_bei_verwaltung);
  EXPECT_FALSE(lauf.tab_bei_liga);
  EXPECT_FALSE(lauf.tab_bei_statistik);
  EXPECT_EQ(lauf.schritt, 21) << ergebnis.log.substr(ergebnis.log.size() > 3000 ? ergebnis.log.size() - 3000 : 0);
  EXPECT_FALSE(lauf.tab_beim_training);
  // The assistant let the spaces at the start; the page says so, and one
  // click on its heading hands the task back.
  ASSERT_TRUE(lauf.assistent_vorher) << "the default staff negotiates advertising";
  EXPECT_TRUE(lauf.assistent_gesagt);
  EXPECT_FALSE(lauf.assistent_nachher);
  EXPECT_EQ(veltra::cp1252_to_utf8(lauf.hilfe_pfeil), "Der Knopf um Ihr Saisonziel einstellen zu können.");
  EXPECT_EQ(lauf.hilfe_feld, "Der Tabellenplatz, den Sie am Ende^lder Saison erreichen wollen.");
}

}  // namespace
