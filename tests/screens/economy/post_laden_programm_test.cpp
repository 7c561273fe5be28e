// The mail page across a save and a load, in the whole program: the manager
// has a pile of unread mail, reads the first of it on the mail page, saves
// the game there and loads it again through the options menu. The load
// brings him back to his mail page; of all his mail only the item that page
// shows him may count as read that did not before, and the page's counter of
// unread mail says what the store holds. Picture: post_geladen.png.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "graphics/haken.h"
#include "host/skript.h"
#include "menu/datei_dialog.h"
#include "menu/menue.h"
#include "menu/menue_optionen.h"
#include "platform/dialog.h"
#include "platform/registry.h"
#include "records/news.h"
#include "screens/economy/post_screen.h"
#include "setup/spielstand.h"
#include "support/programm.h"

namespace {

constexpr int kMails = 36;

struct Weg {
  int schritt = 0, blicke = 0, team = -1;
  bool gespeichert = false, geladen = false;
  std::string zaehler;  // the counter line the page drew last
  std::string zaehler_vorher, zaehler_danach;
  std::map<std::string, bool> vorher, danach;  // each mail's text: unread
  std::string gezeigt_danach;                  // the text of the item the page shows after the load
  bool gezeigt_war_ungelesen = false;
};
Weg weg;

void (*voriger_beobachter)(const char*) = nullptr;
void zaehler_sehen(const char* t) {
  if (std::string(t).find("ungelesene Mails vorhanden") != std::string::npos) weg.zaehler = t;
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

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) testhilfe::klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool weiter() {
  if (++weg.blicke > 20000) return false;
  if (host::skript::offen() > 0) return true;
  switch (weg.schritt) {
    case 0:  // the first turn: a pile of mail, the mailbox
      if (!testhilfe::am_zug()) return true;
      weg.team = Menue_Screen.manager;
      for (int n = 1; n <= kMails; ++n) News_Printf(weg.team, "Mitteilung Nr. %d an den Manager: bitte lesen.", n);
      voriger_beobachter = Text_Beobachter;
      Text_Beobachter = &zaehler_sehen;
      icon_klicken(MENUE_ICON_BRIEFKASTEN);
      weg.schritt = 1;
      return true;
    case 1:  // the page shows the oldest unread item: the game saved there, then "Laden"
      if (!Post_Screen_Offen() || weg.zaehler.empty()) return true;
      weg.zaehler_vorher = weg.zaehler;
      weg.vorher = post_lesen(weg.team);
      weg.gespeichert = Disk_Spielstand_Speichern((std::string(App_Pfade.spielstand) + "\\post.wqs").c_str(), 1) == 1;
      Menue_Optionen_Untermenue_Prozedur(2, 1, 0, 0);
      weg.schritt = 2;
      return weg.gespeichert;
    case 2:  // the load dialog: the only save
      if (!Menue_Datei_Dialog_Offen()) return true;
      testhilfe::klicken(DATEI_DIALOG_X + 60, DATEI_DIALOG_ZEILE_Y + DATEI_DIALOG_ZEILE_HOEHE / 2);
      testhilfe::klicken(DATEI_DIALOG_OK_X + DATEI_DIALOG_KNOPF_BREITE / 2,
                         DATEI_DIALOG_KNOPF_Y + DATEI_DIALOG_KNOPF_HOEHE / 2);
      weg.zaehler.clear();
      weg.schritt = 3;
      return true;
    case 3:  // back at the menus: a few passes for the page to settle
      if (Menue_Datei_Dialog_Offen() || !testhilfe::am_zug()) return true;
      weg.geladen = true;
      host::skript::warten(300);
      weg.schritt = 4;
      return true;
    case 4:
      if (!Post_Screen_Offen() || weg.zaehler.empty()) return false;
      weg.zaehler_danach = weg.zaehler;
      weg.danach = post_lesen(weg.team);
      if (const int item = Post_Screen_Aktuell(); item >= 0) {
        weg.gezeigt_danach = News_Text(item);
        weg.gezeigt_war_ungelesen = weg.vorher[weg.gezeigt_danach];
      }
      host::skript::maus_bewegen(600, 300);
      testhilfe::bild("post_geladen.png");
      weg.schritt = 5;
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
  ASSERT_EQ(weg.schritt, 5) << "the mail page did not come back after the load";
  ASSERT_EQ(weg.vorher.size(), weg.danach.size());
  ASSERT_GE(ungelesen(weg.vorher), kMails - 1);

  // Every mail but the one on the page is as read or unread as when saved.
  for (const auto& [text, neu] : weg.vorher) {
    if (text == weg.gezeigt_danach) continue;
    EXPECT_EQ(weg.danach[text], neu) << text;
  }
  const int erwartet = ungelesen(weg.vorher) - (weg.gezeigt_war_ungelesen ? 1 : 0);
  EXPECT_EQ(ungelesen(weg.danach), erwartet);
  EXPECT_NE(weg.zaehler_vorher.find("(noch " + std::to_string(ungelesen(weg.vorher)) + " ungelesene"),
            std::string::npos)
      << weg.zaehler_vorher;
  EXPECT_NE(weg.zaehler_danach.find("(noch " + std::to_string(erwartet) + " ungelesene"), std::string::npos)
      << weg.zaehler_danach;
  EXPECT_EQ(lauf.bilder.size(), 1u);
}

}  // namespace
