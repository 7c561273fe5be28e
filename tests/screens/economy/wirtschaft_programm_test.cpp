// The money screens in the whole program, as a player reaches them: the
// mailbox opens the mail page at the first turn (the start's news are
// unread), where a message is typed and sent to all managers; the page
// button of the bank, where a loan is taken with the amount rocker and the
// question answered yes, and the loans' knob is dragged; the page button of
// the finance overview, where a week is chosen on the chart, the season view
// shows the week under the mouse while it rests on the chart and the season
// again once it leaves, and the "Team" group's forecast is shown with the
// week's wages; and the league tab's
// motivation button, where the proposed premiums are confirmed, a party is
// booked by dragging its symbol onto the calendar and then dragged on to
// another day. The screens go into the build folder as pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/bank_anlage.h"
#include "economy/finanzen.h"
#include "economy/motivation.h"
#include "screens/economy/motivation_screen.h"
#include "records/news.h"
#include "economy/post.h"
#include "screens/economy/post_screen.h"
#include "economy/trainingslager.h"
#include "screens/economy/wirtschaft_screens.h"
#include "host/input.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/team.h"
#include "model/team_saison.h"
#include "records/wert_zugriff.h"
#include "graphics/bitmap.h"
#include "graphics/haken.h"
#include "graphics/screen.h"
#include "screens/kit/seiten_zeichnen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0, team = -1, warten = 0, klicks = 0;
  bool frage_offen = false;
  float betrag = -1;      // the amount rocker's value at the loan button
  std::string meldungen;  // messages met where a question was awaited
  bool bank = false, finanzen = false, post = false, motivation = false;
  int kredite = 0;  // loans of the club after the loan button
  int32_t woche = -2;
  int32_t woche_unter_maus = -2;  // the week the table showed with the mouse on the chart
  int32_t woche_danach = -2;      // and once the mouse left it
  std::string getippt;            // what the mail page holds after the typing
  std::string erwartet;           // the typed message as it must arrive
  bool angekommen = false;        // it stands in the manager's mail, as typed
  int32_t bestaetigt[TEAM_PRAEMIEN_ANZAHL] = {};
  uint32_t lampen[TEAM_PRAEMIEN_ANZAHL] = {};
  bool prognose = false;            // the forecast toggle went on
  float prognose_gehaelter = 0.0f;  // the wages the forecast of the "Team" group shows
  bool ziehbar_ohne_gegner = true;  // the friendly symbol before an opponent is chosen
  bool ziehbar_mit_gegner = false;  // and after
  int liste_zeilen = 0;             // rows of the news list
  std::string liste_letzte;         // its last row, as the page wraps it
  int32_t fest_tag = -1;            // the day the party was dropped on
  int fest_art = 0;                 // the appointment found there
  int termine = 0;                  // rows of the appointments list
  int knauf_vorher = -1;            // the loans knob's position before it was dragged
  uint32_t knauf_gemerkt = 0;       // and the one kept for the manager after
  int knauf_y = -1, balken_y = -2;  // the knob after the drag and its bar's top
  bool freundschaft_ohne_gegner = true, freundschaft_mit_gegner = false;  // the plain friendly symbol 2248
  int32_t fest_neu = -1;                                                  // the day the party was dragged on to
  int grau_im_feld = -1;            // pixels of the "(Ihre Nachricht)" grey in the mail field while typing
  std::vector<std::string> bilanz;  // the texts of the finance table's "Gesamt" group
  std::vector<std::string> zinsen;  // the bank page's texts with a rate
  int art_alt = -1;                 // what the old day holds then
  int art_neu = 0;                  // and the new one
};
Lauf lauf;

const Menue_Icon* icon(int nr) { return Menue_Screen_Icon_Aus_Nummer(nr); }
void icon_klicken(int nr) {
  const Menue_Icon* i = icon(nr);
  klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

// The next question is answered by the script's clicks.
void frage_erwarten() {
  skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
  lauf.frage_offen = true;
}

bool frage_beantworten() {
  if (!lauf.frage_offen) return false;
  // A message instead of the question is ended with its button, and told.
  const bool frage = Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_JA) != 0;
  if (!frage && !Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_OK)) return false;
  if (!frage) lauf.meldungen += " (a message in its place)";
  lauf.frage_offen = false;
  const Menue_Icon* ja = icon(frage ? REQUESTER_JA : REQUESTER_OK);
  skript::maus_bewegen(ja->x + ja->breite / 2, ja->y + ja->hoehe / 2);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
  skript::maustaste(1, false);
  skript::warten(40);
  return true;
}

// Pixels of the colour in an icon's rectangle of the shown page.
int pixel_der_farbe(int nr, Farbe_16 farbe) {
  const Menue_Icon* i = icon(nr);
  const Bitmap* seite = Screen_Seiten.seite[0];
  if (i == nullptr || seite == nullptr || seite->bits < 15) return -1;
  int n = 0;
  for (int y = i->y; y < i->y + i->hoehe && y < seite->hoehe; ++y)
    for (int x = i->x; x < i->x + i->breite && x < seite->breite; ++x) {
      uint16_t p = 0;
      std::memcpy(&p, seite->pixel + (static_cast<std::size_t>(y) * seite->breite + x) * 2, 2);
      n += p == farbe;
    }
  return n;
}

// The texts drawn while the finance table shows its "Gesamt" group, passed
// on to the run's own watcher.
void (*lauf_beobachter)(const char*) = nullptr;
void bilanz_text(const char* t) {
  lauf.bilanz.emplace_back(t);
  if (lauf_beobachter) lauf_beobachter(t);
}

bool warte_auf(bool da) {
  if (da) {
    lauf.warten = 0;
    return true;
  }
  return ++lauf.warten > 2000 ? (lauf.schritt = 99, false) : false;
}

int kredite(int team) {
  int n = 0;
  Liste_Element* cursor = nullptr;
  while (const Bank_Anlage* a = Bank_Anlage_Naechste(team, &cursor)) n += a->betrag < 0 ? 1 : 0;
  return n;
}

bool weiter() {
  if (frage_beantworten()) return true;
  switch (lauf.schritt) {
    case 0:  // the first turn: the news of the start are unread, so the mailbox opened the mail page
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      lauf.schritt = 1;
      break;
    case 1:  // a message typed, with what looks like a format in it
      if (!warte_auf(Post_Screen_Offen())) break;
      lauf.post = true;
      lauf.erwartet = News_Post_Anfang(lauf.team) + ": Gruss %s%n";
      icon_klicken(POST_ICON_SCHREIBEN);
      skript::warten(100);
      skript::text("Gruss %s%n");
      // While the field is open: nothing of "(Ihre Nachricht)" shows under the typing.
      skript::warten(40);
      skript::aufruf([] {
        lauf.grau_im_feld = pixel_der_farbe(POST_ICON_TEXT, seiten::grau());
        bild("bild_post_tippen.png");
      });
      skript::tippen(host::VK_RETURN);
      skript::warten(100);
      lauf.schritt = 2;
      break;
    case 2:
      lauf.getippt = Post_Screen_Text();
      if (!warte_auf(lauf.getippt == lauf.erwartet)) break;
      icon_klicken(POST_ICON_SENDEN);
      lauf.schritt = 3;
      break;
    case 3: {  // sent to all managers: it arrives with him too; shown as the last item
      for (int i : News_Post_Liste(lauf.team, NEWS_NACHRICHT))
        if (News_Text(i) && lauf.erwartet == News_Text(i)) lauf.angekommen = true;
      if (!warte_auf(lauf.angekommen)) break;
      const std::vector<int> liste = News_Post_Liste(lauf.team, NEWS_NACHRICHT | NEWS_FRAGE);
      if (!liste.empty() && Post_Screen_Aktuell() != liste.back()) {
        if (++lauf.klicks > 200) return false;
        icon_klicken(POST_ICON_VOR);
        break;
      }
      skript::maus_bewegen(620, 300);
      bild("nachrichten.png");
      icon_klicken(POST_ICON_ANSICHT);
      lauf.schritt = 31;
      break;
    }
    case 31: {  // the news list in place of the one item: the message stands in its last row
      if (!warte_auf(Post_Screen_Liste_An() && !Post_Screen_Listenzeilen().empty())) break;
      const std::vector<std::string> zeilen = Post_Screen_Listenzeilen();
      lauf.liste_zeilen = static_cast<int>(zeilen.size());
      lauf.liste_letzte = zeilen.back();
      skript::maus_bewegen(620, 300);
      bild("nachrichtenliste.png");
      icon_klicken(WIRTSCHAFT_ICON_BANK);
      lauf.schritt = 4;
      break;
    }
    case 4: {  // the bank page: the amount rocker up, far right, a few times
      if (!warte_auf(Bank_Screen_Offen())) break;
      lauf.bank = true;
      testhilfe::texte_mitschreiben();
      const Menue_Icon* w = icon(BANK_ICON_BETRAG);
      for (int k = 0; k < 3; ++k) klicken(w->x + w->breite - 4, w->y + w->hoehe / 2);
      lauf.schritt = 5;
      break;
    }
    case 5:  // the loan from the bank, the question answered yes
      lauf.betrag = *Bank_Screen_Werte().betrag;
      frage_erwarten();
      icon_klicken(BANK_ICON_KREDIT);
      lauf.schritt = 6;
      break;
    case 6:
      if (lauf.frage_offen || !warte_auf(kredite(lauf.team) > 0)) break;
      lauf.kredite = kredite(lauf.team);
      {  // the loans' knob dragged up past the top of its bar
        const Menue_Icon* k = icon(BANK_ICON_ANLAGEN_KNAUF);
        lauf.knauf_vorher = k->y;
        testhilfe::menue_ziehen(k->x + k->breite / 2, k->y + k->hoehe / 2, k->x + k->breite / 2, k->y - 150);
      }
      lauf.schritt = 61;
      break;
    case 61:
      lauf.knauf_gemerkt = Manager_Icon_Button_Lesen(lauf.team, BANK_ICON_ANLAGEN_KNAUF);
      if (!warte_auf(static_cast<int>(lauf.knauf_gemerkt) != lauf.knauf_vorher)) break;
      lauf.knauf_y = icon(BANK_ICON_ANLAGEN_KNAUF)->y;
      lauf.balken_y = icon(BANK_ICON_ANLAGEN_BALKEN)->y;
      skript::maus_bewegen(620, 300);
      bild("bank.png");
      skript::aufruf([] {
        for (const std::string& t : testhilfe::mitgeschrieben())
          if (t.find('%') != std::string::npos) lauf.zinsen.push_back(t);
      });
      icon_klicken(WIRTSCHAFT_ICON_FINANZEN);
      lauf.schritt = 7;
      break;
    case 7: {  // the finance page: the first week chosen on the chart
      if (!warte_auf(Finanzen_Screen_Offen())) break;
      const Menue_Icon* d = icon(FINANZEN_ICON_DIAGRAMM);
      klicken(d->x + 24 + 4, d->y + d->hoehe / 2);
      lauf.schritt = 8;
      break;
    }
    case 8:
      lauf.finanzen = true;
      lauf.woche = Finanzen_Screen_Woche();
      if (!warte_auf(lauf.woche == 0)) break;
      skript::maus_bewegen(620, 300);
      bild("finanzen.png");
      icon_klicken(FINANZEN_ICON_SAISON);  // the season view: no week chosen
      lauf.schritt = 83;
      break;
    case 83: {  // the mouse on the chart's first week: the table shows it
      if (!warte_auf(Finanzen_Screen_Woche() == -1)) break;
      const Menue_Icon* d = icon(FINANZEN_ICON_DIAGRAMM);
      skript::maus_bewegen(d->x + 24 + 4, d->y + d->hoehe / 2);
      lauf.schritt = 84;
      break;
    }
    case 84:  // then off the chart: the season again
      if (!warte_auf(Finanzen_Screen_Gezeigte_Woche() == 0)) break;
      lauf.woche_unter_maus = 0;
      bild("finanzen_woche_unter_maus.png");
      skript::maus_bewegen(620, 300);
      lauf.schritt = 85;
      break;
    case 85:
      if (!warte_auf(Finanzen_Screen_Gezeigte_Woche() == -1)) break;
      lauf.woche_danach = -1;
      icon_klicken(FINANZEN_ICON_PROGNOSE);
      lauf.schritt = 81;
      break;
    case 81:  // the forecast on, then on to the league tab: the table with the motivation button
      lauf.prognose = Manager_Icon_Button_Lesen(lauf.team, FINANZEN_ICON_PROGNOSE) == 1;
      if (!warte_auf(lauf.prognose)) break;
      icon_klicken(FINANZEN_ICON_GRUPPE + 2);  // "Team"
      lauf.schritt = 82;
      break;
    case 82:  // the team's week ahead: wages among the expenses
      if (!warte_auf(Manager_Icon_Button_Lesen(lauf.team, FINANZEN_ICON_GRUPPE + 2) == 1)) break;
      lauf.prognose_gehaelter = Finanzen_Zeile_Summe(lauf.team, 2, 2, -1, true).ausgaben;
      skript::maus_bewegen(620, 300);
      bild("finanzen_prognose.png");
      lauf_beobachter = Text_Beobachter;
      Text_Beobachter = &bilanz_text;
      lauf.bilanz.clear();
      icon_klicken(FINANZEN_ICON_GRUPPE + FINANZEN_GRUPPEN - 1);  // "Gesamt"
      lauf.schritt = 87;
      break;
    case 87:  // the whole balance with its sums, its balance line and the tax line
      if (!warte_auf(Manager_Icon_Button_Lesen(lauf.team, FINANZEN_ICON_GRUPPE + FINANZEN_GRUPPEN - 1) == 1)) break;
      skript::maus_bewegen(620, 300);
      bild("bild_bilanz.png");
      Text_Beobachter = lauf_beobachter;
      icon_klicken(FINANZEN_ICON_GRUPPE);  // "Finanzen": the prizes and gifts beside the start money
      lauf.schritt = 88;
      break;
    case 88:
      if (!warte_auf(Manager_Icon_Button_Lesen(lauf.team, FINANZEN_ICON_GRUPPE) == 1)) break;
      skript::maus_bewegen(620, 300);
      bild("bild_bilanz_finanzen.png");
      klicken(280, 460);
      lauf.schritt = 9;
      break;
    case 9:
      if (!warte_auf(Menue_Screen_Icon_Ist_Vorhanden(MOTIVATION_TAB) != 0)) break;
      icon_klicken(MOTIVATION_TAB);
      lauf.schritt = 10;
      break;
    case 10:  // the motivation screen: the proposal, then confirmed
      if (!warte_auf(Ligen_Motivation_Offen())) break;
      lauf.motivation = true;
      lauf.ziehbar_ohne_gegner = (icon(MOTIVATION_GEGNER)->flags & ICON_ZIEHBAR) != 0;
      lauf.freundschaft_ohne_gegner = (icon(MOTIVATION_FREUNDSCHAFT)->flags & ICON_ZIEHBAR) != 0;
      icon_klicken(MOTIVATION_VORSCHLAG);
      lauf.schritt = 11;
      break;
    case 11:
      frage_erwarten();
      icon_klicken(MOTIVATION_UEBERNEHMEN);
      lauf.schritt = 12;
      break;
    case 12: {
      if (lauf.frage_offen) break;
      const auto* tabelle = static_cast<const uint8_t*>(Team_Zeiger(TEAM_PRAEMIEN, lauf.team, nullptr, WERT_LESEN));
      int32_t erste = 0;
      if (tabelle) std::memcpy(&erste, tabelle, 4);
      if (!warte_auf(erste != 0)) break;
      for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) {
        std::memcpy(&lauf.bestaetigt[k], tabelle + 4 * k, 4);
        lauf.lampen[k] = Manager_Icon_Button_Lesen(lauf.team, MOTIVATION_LAMPE_ERSTE + k);
      }
      // An opponent as the chooser sets one: the next club after his own.
      skript::aufruf([] {
        Manager_Icon_Button_An_Aus(lauf.team, MOTIVATION_GEGNER,
                                   static_cast<uint32_t>((lauf.team + 1) % Team_Anzahl()));
        for (int n : {MOTIVATION_FREUNDSCHAFT, MOTIVATION_GEGNER, MOTIVATION_GEGNER_WAHL})
          Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, n);
        Menue_Screen_Refresh(0, 0, -1, -1);
      });
      skript::warten(20);
      lauf.schritt = 13;
      break;
    }
    case 13: {  // the club party dragged onto the first day it may take place, its cost agreed
      lauf.ziehbar_mit_gegner = (icon(MOTIVATION_GEGNER)->flags & ICON_ZIEHBAR) != 0;
      lauf.freundschaft_mit_gegner = (icon(MOTIVATION_FREUNDSCHAFT)->flags & ICON_ZIEHBAR) != 0;
      if (!warte_auf(lauf.ziehbar_mit_gegner)) break;
      int tag = -1;
      for (int i = 0; i < MOTIVATION_KAL_TAGE && tag < 0; ++i)
        if (Termin_Pruefen(lauf.team, -1, Ligen_Motivation_Erster_Tag() + i, TERMIN_VEREINSFEST, false, false) > 0)
          tag = i;
      if (tag < 0) return false;
      lauf.fest_tag = Ligen_Motivation_Erster_Tag() + tag;
      const Menue_Icon* fest = icon(MOTIVATION_VEREINSFEST);
      const Menue_Icon* ziel = icon(MOTIVATION_KAL_TAG + tag);
      frage_erwarten();
      testhilfe::menue_ziehen(fest->x + 20, fest->y + fest->hoehe / 2, ziel->x + ziel->breite / 2,
                              ziel->y + ziel->hoehe / 2);
      lauf.schritt = 14;
      break;
    }
    case 14: {
      if (lauf.frage_offen) break;
      int art = 0;
      if (!warte_auf(Trainingslager_Buchung_Suchen(lauf.team, lauf.fest_tag, &art) >= 0 || art != 0)) break;
      lauf.fest_art = art;
      lauf.termine = static_cast<int>(Ligen_Motivation_Termine(lauf.team).size());
      // The booked day dragged on to the next day that is free for it.
      const int von = lauf.fest_tag - Ligen_Motivation_Erster_Tag();
      int nach = -1;
      for (int i = von + 1; i < MOTIVATION_KAL_TAGE && nach < 0; ++i)
        if (Termin_Pruefen(lauf.team, -1, Ligen_Motivation_Erster_Tag() + i, TERMIN_VEREINSFEST, false, false) > 0)
          nach = i;
      if (nach < 0) return false;
      lauf.fest_neu = Ligen_Motivation_Erster_Tag() + nach;
      const Menue_Icon* alt = icon(MOTIVATION_KAL_TAG + von);
      const Menue_Icon* neu = icon(MOTIVATION_KAL_TAG + nach);
      testhilfe::menue_ziehen(alt->x + alt->breite / 2, alt->y + alt->hoehe / 2, neu->x + neu->breite / 2,
                              neu->y + neu->hoehe / 2);
      lauf.schritt = 15;
      break;
    }
    case 15: {
      int art = 0;
      Trainingslager_Buchung_Suchen(lauf.team, lauf.fest_neu, &art);
      if (!warte_auf(art != 0)) break;
      lauf.art_neu = art;
      lauf.art_alt = 0;
      Trainingslager_Buchung_Suchen(lauf.team, lauf.fest_tag, &lauf.art_alt);
      skript::maus_bewegen(620, 300);
      bild("motivation.png");
      lauf.schritt = 99;
      break;
    }
    default: return false;
  }
  return true;
}

TEST(WirtschaftProgramm, BankFinanceMailAndMotivationScreensAsAPlayerReachesThem) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("wirtschaft", &weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(lauf.bank) << "step " << lauf.schritt << ergebnis.log;
  EXPECT_EQ(lauf.kredite, 1) << "the loan the rocker's amount asked for, " << lauf.betrag << lauf.meldungen;
  // The bank's rates with German decimal commas ("7,5%"), never a point.
  int mit_komma = 0;
  for (const std::string& t : lauf.zinsen)
    for (std::size_t p = t.find('%'); p != std::string::npos; p = t.find('%', p + 1)) {
      const std::size_t zahl = t.find_last_not_of("0123456789 ", p - 1);
      EXPECT_NE(t[zahl], '.') << t;
      mit_komma += t[zahl] == ',';
    }
  EXPECT_GT(mit_komma, 0);
  EXPECT_TRUE(lauf.finanzen);
  EXPECT_EQ(lauf.woche, 0) << "the week clicked on the chart";
  EXPECT_EQ(lauf.woche_unter_maus, 0) << "the week under the mouse in the season view";
  EXPECT_EQ(lauf.woche_danach, -1) << "the season again once the mouse left the chart";
  EXPECT_TRUE(lauf.prognose) << "the forecast toggle";
  EXPECT_GT(lauf.prognose_gehaelter, 0.0f) << "the week's wages in the forecast";
  EXPECT_TRUE(lauf.post);
  EXPECT_TRUE(lauf.angekommen) << "the typed text arrives as it stands: " << lauf.erwartet << " / " << lauf.getippt
                               << " step " << lauf.schritt;
  EXPECT_TRUE(lauf.motivation);
  EXPECT_FALSE(lauf.ziehbar_ohne_gegner) << "a friendly cannot be dragged without an opponent";
  EXPECT_TRUE(lauf.ziehbar_mit_gegner);
  EXPECT_FALSE(lauf.freundschaft_ohne_gegner) << "the plain friendly symbol either";
  EXPECT_TRUE(lauf.freundschaft_mit_gegner);
  EXPECT_EQ(lauf.knauf_y, lauf.balken_y) << "the knob dragged to the top of its bar, from " << lauf.knauf_vorher;
  EXPECT_EQ(static_cast<int>(lauf.knauf_gemerkt), lauf.balken_y) << "and kept for the manager";
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) {
    EXPECT_GT(lauf.bestaetigt[k], 0) << k;
    EXPECT_EQ(lauf.lampen[k], 1u) << "the rocker shows the confirmed premium " << k;
  }
  EXPECT_GT(lauf.liste_zeilen, 0) << "the news list";
  EXPECT_NE(lauf.liste_letzte.find("%s%n"), std::string::npos)
      << "the sent message is the list's newest row, as typed: " << lauf.liste_letzte;
  EXPECT_EQ(lauf.fest_art, TERMIN_VEREINSFEST) << "the party dropped on day " << lauf.fest_tag << lauf.meldungen;
  EXPECT_EQ(lauf.termine, 1) << "the appointments list";
  EXPECT_EQ(lauf.art_neu, TERMIN_VEREINSFEST) << "the party dragged on to day " << lauf.fest_neu;
  EXPECT_EQ(lauf.art_alt, 0) << "its old day is free";
  EXPECT_EQ(lauf.grau_im_feld, 0) << "the placeholder stays under the typed text";
  // The balance's heads stand over the two amount columns its rows have; the
  // balance has a line of its own, and the tax line no stray comma.
  bool kopf = false, saldo = false, steuer = false;
  for (const std::string& t : lauf.bilanz) {
    if (t.find("Einnahmen") != std::string::npos && t.find("Ausgaben") != std::string::npos) {
      kopf = true;
      EXPECT_EQ(t.find("Saldo"), std::string::npos) << "a head over no column of its own: " << t;
    }
    saldo = saldo || t.find("Saldo") != std::string::npos;
    if (t.find("Steuerrelevanter Gewinn") != std::string::npos) {
      steuer = true;
      EXPECT_EQ(t.find(" ,"), std::string::npos) << t;
    }
  }
  EXPECT_TRUE(kopf && saldo && steuer) << lauf.bilanz.size() << " texts";
  EXPECT_EQ(ergebnis.bilder.size(), 10u);
}

}  // namespace
