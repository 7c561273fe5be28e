// The mail page across a save and a load, in the whole program: a pile of
// mail comes to the manager, and his next turn opens the mail page on the
// first of it, which the page calls unread ("noch nicht gelesen!") however often it
// is drawn, and which counts as read. He saves the game there and loads it
// again through the options menu: the load brings him back to his mail page
// with every mail read or unread as it was saved, the item shown unread
// until he goes on from it, and the counter of unread mail as before
// (post_geladen.png). "Nächste >>" then reads both. Saved from the team
// page and loaded, the game opens the mail page by itself, and again the
// load reads nothing (post_geladen_geoeffnet.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "graphics/haken.h"
#include "host/skript.h"
#include "menu/datei_dialog.h"
#include "menu/menue.h"
#include "menu/menue_optionen.h"
#include "platform/dialog.h"
#include "platform/registry.h"
#include "records/kalender.h"
#include "records/news.h"
#include "screens/economy/post_screen.h"
#include "setup/spielstand.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

constexpr int kMails = 36;

// What the page showed at one point of the road: the counter and status
// lines it drew last, the item it shows and every mail's mark.
struct Blick {
  std::string zaehler, status, gezeigt;
  std::map<std::string, bool> post;  // each mail's text: unread
};

struct Weg {
  int schritt = 0, blicke = 0, team = -1;
  int32_t tag = -1;  // of the turn the mail came
  bool gespeichert = false, geladen = false, zweimal_gespeichert = false;
  std::string zaehler, status;  // the counter and status lines the page drew last
  Blick erster, vor_laden, nach_laden, weiter, nach_laden_zu, nach_laden_auf;
};
Weg weg;

void (*voriger_beobachter)(const char*) = nullptr;
void zeilen_sehen(const char* t) {
  const std::string s = t;
  if (s.find("ungelesene Mails vorhanden") != std::string::npos) weg.zaehler = s;
  if (s.find("gelesen") != std::string::npos && s.find("ungelesene") == std::string::npos) weg.status = s;
  if (voriger_beobachter) voriger_beobachter(t);
}

// The mail of the manager's club, by its text: whether it is unread.
std::map<std::string, bool> post_lesen(int32_t team) {
  std::map<std::string, bool> m;
  for (int i = News_Erste(team, NEWS_NACHRICHT); i != -1; i = News_Naechste()) {
    const std::string text = News_Text(i);
    m[text] = (News_Wort(i, team) & NEWS_UNGELESEN) != 0;
  }
  return m;
}

int ungelesen(const std::map<std::string, bool>& m) {
  int n = 0;
  for (const auto& [text, neu] : m) n += neu;
  return n;
}

int zahl(const std::string& zaehler) {
  const std::size_t p = zaehler.find("(noch ");
  return p == std::string::npos ? -1 : std::atoi(zaehler.c_str() + p + 6);
}

Blick blick() {
  Blick b{weg.zaehler, weg.status, "", post_lesen(weg.team)};
  if (const int item = Post_Screen_Aktuell(); item >= 0) b.gezeigt = News_Text(item);
  return b;
}

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) testhilfe::klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool speichern() {
  return Disk_Spielstand_Speichern((std::string(App_Pfade.spielstand) + "\\post.wqs").c_str(), 1) == 1;
}

// The options menu's load, the only save chosen in its dialog.
void laden_oeffnen() { Menue_Optionen_Untermenue_Prozedur(2, 1, 0, 0); }
void laden_waehlen() {
  testhilfe::klicken(DATEI_DIALOG_X + 60, DATEI_DIALOG_ZEILE_Y + DATEI_DIALOG_ZEILE_HOEHE / 2);
  testhilfe::klicken(DATEI_DIALOG_OK_X + DATEI_DIALOG_KNOPF_BREITE / 2,
                     DATEI_DIALOG_KNOPF_Y + DATEI_DIALOG_KNOPF_HOEHE / 2);
  weg.zaehler.clear();
  weg.status.clear();
}

bool weiter() {
  if (++weg.blicke > 20000) return false;
  if (host::skript::offen() > 0) return true;
  switch (weg.schritt) {
    case 0:  // the first turn: a pile of mail comes, the turn ends
      if (!testhilfe::am_zug()) return true;
      weg.team = Menue_Screen.manager;
      for (int n = 1; n <= kMails; ++n) News_Printf(weg.team, "Mitteilung Nr. %d an den Manager: bitte lesen.", n);
      voriger_beobachter = Text_Beobachter;
      Text_Beobachter = &zeilen_sehen;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      weg.tag = Kalender_Get_Tag();
      testhilfe::klicken(580, 460);
      weg.schritt = 1;
      return true;
    case 1:  // the next turn opens the page on the oldest unread item: the game saved there, then "Laden"
      if (!testhilfe::am_zug() || Kalender_Get_Tag() == weg.tag || !Post_Screen_Offen() || weg.zaehler.empty())
        return true;
      host::skript::warten(300);
      weg.schritt = 2;
      return true;
    case 2:
      weg.erster = blick();
      weg.gespeichert = speichern();
      weg.vor_laden = blick();
      laden_oeffnen();
      weg.schritt = 3;
      return weg.gespeichert;
    case 3:  // the load dialog: the only save
      if (!Menue_Datei_Dialog_Offen()) return true;
      laden_waehlen();
      weg.schritt = 4;
      return true;
    case 4:  // back at the menus: a few passes for the page to settle
      if (Menue_Datei_Dialog_Offen() || !testhilfe::am_zug()) return true;
      weg.geladen = true;
      host::skript::warten(300);
      weg.schritt = 5;
      return true;
    case 5:  // the page as the load left it; then the next item
      if (!Post_Screen_Offen() || weg.zaehler.empty()) return false;
      weg.nach_laden = blick();
      host::skript::maus_bewegen(600, 300);
      testhilfe::bild("post_geladen.png");
      icon_klicken(POST_ICON_VOR);
      host::skript::warten(300);
      weg.schritt = 6;
      return true;
    case 6:  // to the team page, saved there, loaded
      weg.weiter = blick();
      testhilfe::klicken(40, 460);
      host::skript::warten(300);
      weg.schritt = 7;
      return true;
    case 7:
      if (Post_Screen_Offen()) return true;
      weg.nach_laden_zu = blick();
      weg.zweimal_gespeichert = speichern();
      laden_oeffnen();
      weg.schritt = 8;
      return weg.zweimal_gespeichert;
    case 8:
      if (!Menue_Datei_Dialog_Offen()) return true;
      laden_waehlen();
      weg.schritt = 9;
      return true;
    case 9:  // the game opens the mail page by itself
      if (Menue_Datei_Dialog_Offen() || !testhilfe::am_zug() || !Post_Screen_Offen() || weg.zaehler.empty())
        return true;
      host::skript::warten(300);
      weg.schritt = 10;
      return true;
    case 10:
      weg.nach_laden_auf = blick();
      host::skript::maus_bewegen(600, 300);
      testhilfe::bild("post_geladen_geoeffnet.png");
      weg.schritt = 11;
      return true;
    default: return false;
  }
}

TEST(PostLadenProgramm, ALoadKeepsWhichMailsWereReadAndTheCounterSaysSo) {
  weg = Weg{};
  Datei_Dialog_Skript_Bedienen(true);
  const testhilfe::Programmlauf lauf = testhilfe::schrittweise_laufen_lassen("post_laden", &weiter, 200000);
  Datei_Dialog_Skript_Bedienen(false);
  // The run gave the text output its own observer back.
  voriger_beobachter = nullptr;
  ASSERT_EQ(lauf.ergebnis, 0);
  ASSERT_TRUE(weg.gespeichert);
  ASSERT_TRUE(weg.geladen) << lauf.log;
  ASSERT_EQ(weg.schritt, 11) << "the mail page did not come back after a load\n" << lauf.log;

  // The mailbox opened the page on the oldest unread item: unread on the
  // page, read in the store, and the counter counts the rest.
  const Blick& e = weg.erster;
  ASSERT_GE(ungelesen(e.post), kMails - 1);
  EXPECT_NE(e.status.find("noch nicht gelesen!"), std::string::npos) << e.status;
  EXPECT_FALSE(e.post.at(e.gezeigt)) << e.gezeigt;
  EXPECT_EQ(zahl(e.zaehler), ungelesen(e.post)) << e.zaehler;

  // Loaded, every mail is as it was saved; the counter says as much as
  // before, and the page calls the item it shows what the save holds.
  const Blick& l = weg.nach_laden;
  EXPECT_EQ(l.post, weg.vor_laden.post);
  EXPECT_EQ(zahl(l.zaehler), zahl(e.zaehler)) << l.zaehler;
  ASSERT_TRUE(l.post.count(l.gezeigt)) << l.gezeigt;
  EXPECT_EQ(l.status.find("noch nicht gelesen!") != std::string::npos, l.post.at(l.gezeigt)) << l.status;

  // Going on reads the item left and the one come.
  const Blick& w = weg.weiter;
  ASSERT_NE(w.gezeigt, l.gezeigt);
  EXPECT_FALSE(w.post.at(l.gezeigt));
  EXPECT_FALSE(w.post.at(w.gezeigt));
  EXPECT_EQ(ungelesen(w.post), ungelesen(l.post) - l.post.at(l.gezeigt) - l.post.at(w.gezeigt));
  EXPECT_NE(w.status.find("noch nicht gelesen!"), std::string::npos) << w.status;
  EXPECT_EQ(zahl(w.zaehler), ungelesen(w.post)) << w.zaehler;

  // Saved away from the page: the page the loaded game opens reads nothing.
  ASSERT_TRUE(weg.zweimal_gespeichert);
  const Blick& a = weg.nach_laden_auf;
  EXPECT_EQ(a.post, weg.nach_laden_zu.post);
  EXPECT_EQ(zahl(a.zaehler), ungelesen(weg.nach_laden_zu.post)) << a.zaehler;
  ASSERT_TRUE(a.post.count(a.gezeigt)) << a.gezeigt;
  EXPECT_TRUE(a.post.at(a.gezeigt));
  EXPECT_NE(a.status.find("noch nicht gelesen!"), std::string::npos) << a.status;
  EXPECT_EQ(lauf.bilder.size(), 2u);
}

}  // namespace
