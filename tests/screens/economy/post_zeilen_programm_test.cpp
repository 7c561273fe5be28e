// The lines of a long mail, in the whole program: the mail comes, the
// mailbox opens the mail page on it, and "Nachrichtenliste" shows the list. In
// the single view (post_zeilen.png) and in the list (post_zeilen_liste.png)
// every line of text stands clear of the next: each line's ink is a band of
// rows of its own, with a row of nothing between it and the next, for a text
// whose every line has capitals with umlauts and letters that reach below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/grafik_bild.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "economy/post.h"
#include "records/news.h"
#include "screens/economy/post_screen.h"
#include "screens/kit/seiten_zeichnen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// Every word has a capital with an umlaut or a letter that reaches below.
const std::string kText =
    "Äußerst günstige Übungsplätze gegen Jugendliga Ägypten Öffnung gepflegt Übergang Jäger Ärger Öl "
    "Gruppe Übungsgelände Ägäis Gjörg Äpfel Übung jung Ökologie gegen Quäler Ägypten Jugendfragen"_w;

struct Band {
  int zeilen = 0;   // lines drawn, by the breaks in the texts the page drew
  int baender = 0;  // runs of rows with ink of the text's colours
};

struct Weg {
  int schritt = 0, blicke = 0, team = -1;
  Band einzeln, liste;
};
Weg weg;

// The rows of the icon's picture with a pixel in one of the colours, from
// row `von` to row `bis`, counted as runs.
int baender(const Bitmap* b, std::vector<uint16_t> farben, int von, int bis) {
  if (b == nullptr || b->bits < 15) return -1;
  const auto* p = reinterpret_cast<const uint16_t*>(b->pixel);
  int n = 0;
  bool vorher = false;
  for (int y = std::max(von, 0); y < std::min(bis, static_cast<int>(b->hoehe)); ++y) {
    bool tinte = false;
    for (int x = 0; x < b->breite && !tinte; ++x)
      for (uint16_t f : farben) tinte = tinte || p[y * b->breite + x] == f;
    n += tinte && !vorher;
    vorher = tinte;
  }
  return n;
}

// The lines of the drawn texts that hold the mail: one more than their breaks.
int zeilen(const std::vector<std::string>& texte, const std::string& teil) {
  int n = 0;
  for (const std::string& t : texte) {
    if (t.find(teil) == std::string::npos) continue;
    ++n;
    for (std::size_t p = t.find("^z"); p != std::string::npos; p = t.find("^z", p + 2)) ++n;
    for (std::size_t p = t.find("^l"); p != std::string::npos; p = t.find("^l", p + 2)) ++n;
  }
  return n;
}

// The icon drawn again, the texts it drew kept.
std::vector<std::string> neu_zeichnen(Menue_Icon* i) {
  testhilfe::texte_mitschreiben();
  if (i && i->refresh_prozedur) i->refresh_prozedur(i, 0);
  std::vector<std::string> t = testhilfe::mitgeschrieben();
  testhilfe::texte_mitschreiben();
  return t;
}

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) testhilfe::klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool weiter() {
  if (++weg.blicke > 20000) return false;
  if (skript::offen() > 0) return true;
  switch (weg.schritt) {
    case 0:  // the turn settles
      if (!testhilfe::am_zug()) return true;
      skript::warten(300);
      weg.schritt = 1;
      return true;
    case 1:  // the mail comes, the only one unread; the mailbox
      weg.team = Menue_Screen.manager;
      News_Post_Alle_Gelesen(weg.team);
      News_Printf(weg.team, "%s", kText.c_str());
      icon_klicken(MENUE_ICON_BRIEFKASTEN);
      weg.schritt = 2;
      return true;
    case 2: {  // the page on it
      if (!Post_Screen_Offen()) return true;
      const int item = Post_Screen_Aktuell();
      if (item < 0 || kText != News_Text(item)) return false;
      Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(POST_ICON_ANZEIGE);
      weg.einzeln.zeilen = zeilen(neu_zeichnen(i), "Jugendliga");
      // The item's text stands below the status line and above the counters.
      weg.einzeln.baender = baender(i ? i->bitmap : nullptr, {seiten::blass()}, 34, i ? i->hoehe - 32 : 0);
      skript::maus_bewegen(600, 300);
      testhilfe::bild("post_zeilen.png");
      icon_klicken(POST_ICON_ANSICHT);
      weg.schritt = 3;
      return true;
    }
    case 3: {  // the list, its last row the mail
      if (!Post_Screen_Liste_An()) return false;
      Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(POST_ICON_LISTE);
      const std::vector<std::string> texte = neu_zeichnen(i);
      for (const std::string& t : texte) weg.liste.zeilen += zeilen({t}, "^tl0110");
      weg.liste.baender = baender(i ? i->bitmap : nullptr, {seiten::blass(), seiten::gold()}, 2, i ? i->hoehe - 2 : 0);
      skript::maus_bewegen(600, 300);
      testhilfe::bild("post_zeilen_liste.png");
      weg.schritt = 4;
      return false;
    }
    default: return false;
  }
}

TEST(PostZeilenProgramm, EveryLineOfAMailStandsClearOfTheNextInTheItemAndInTheList) {
  weg = Weg{};
  const testhilfe::Programmlauf lauf = testhilfe::schrittweise_laufen_lassen("post_zeilen", &weiter, 20000);
  ASSERT_EQ(lauf.ergebnis, 0);
  ASSERT_EQ(weg.schritt, 4) << lauf.log;
  ASSERT_GE(weg.einzeln.zeilen, 2);
  EXPECT_EQ(weg.einzeln.baender, weg.einzeln.zeilen);
  ASSERT_GE(weg.liste.zeilen, 4);
  EXPECT_EQ(weg.liste.baender, weg.liste.zeilen);
  EXPECT_EQ(lauf.bilder.size(), 2u);
}

}  // namespace
