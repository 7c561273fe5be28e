// The exchange's monitor on the bank page, in the whole program as a player
// reaches it: the frame's finance tab, the "Bank" button, the Frankfurt
// exchange it opens on, then New York. Every firm's row names it in whole
// words up to its price: the whole name where it fits ("Nordlicht Energie"),
// else without its last words ("Rheinstahl"), never stopping in a word
// ("Nordlicht Ener") (bank_aktien.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/bank_boerse.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "records/bank.h"
#include "screens/economy/wirtschaft_screens.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// A row's name as drawn beside the firm's name as stored.
struct Zeile {
  std::string gezeigt, name;
};

struct Lauf {
  int schritt = 0, warten = 0;
  std::vector<Zeile> frankfurt, new_york;
};
Lauf lauf;

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) testhilfe::klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool warten() { return ++lauf.warten < 2000; }

// Each share row of the monitor drawn again: the text that is no column of
// figures is its name.
std::vector<Zeile> zeilen_lesen(int boerse) {
  std::vector<Zeile> v;
  const Boerse* b = Bank_Boerse(boerse);
  for (int slot = 1; b && slot < BANK_AKTIEN; ++slot) {
    Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(BANK_ICON_AKTIE + slot - 1);
    if (i == nullptr || !i->refresh_prozedur || b->aktien_namen[slot][0] == '\0') continue;
    testhilfe::texte_mitschreiben();
    i->refresh_prozedur(i, 0);
    Zeile z{"", b->aktien_namen[slot]};
    for (const std::string& t : testhilfe::mitgeschrieben())
      if (t.find("^tr") == std::string::npos) z.gezeigt = t.substr(t.rfind("^c", 0) == 0 ? 7 : 0);
    v.push_back(z);
  }
  testhilfe::texte_mitschreiben();
  return v;
}

bool weiter() {
  if (skript::offen() > 0) return true;
  switch (lauf.schritt) {
    case 0:  // the first turn: the finance tab
      if (!testhilfe::am_zug()) return true;
      testhilfe::klicken(200, 460);
      lauf.schritt = 1;
      return true;
    case 1:  // the bank's button
      if (!Menue_Screen_Icon_Ist_Vorhanden(WIRTSCHAFT_ICON_BANK)) return warten();
      icon_klicken(WIRTSCHAFT_ICON_BANK);
      lauf.schritt = 2;
      return true;
    case 2:  // Frankfurt's firms; then New York
      if (!Bank_Screen_Offen()) return warten();
      lauf.frankfurt = zeilen_lesen(0);
      skript::maus_bewegen(620, 300);
      testhilfe::bild("bank_aktien.png");
      icon_klicken(BANK_ICON_BOERSE + 1);
      lauf.schritt = 3;
      return true;
    case 3:
      lauf.new_york = zeilen_lesen(1);
      lauf.schritt = 4;
      return false;
    default: return false;
  }
}

// Whole words of the name: all of it, or up to a blank.
void pruefen(const std::vector<Zeile>& zeilen) {
  ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(BANK_AKTIEN - 1));
  int ganz = 0;
  for (const Zeile& z : zeilen) {
    ganz += z.gezeigt == z.name;
    const bool woerter = !z.gezeigt.empty() && z.name.starts_with(z.gezeigt) &&
                         (z.gezeigt == z.name || z.name[z.gezeigt.size()] == ' ');
    EXPECT_TRUE(woerter) << z.gezeigt << " / " << z.name;
  }
  EXPECT_GT(ganz, 6);
}

TEST(BankAktienProgramm, EveryFirmOfTheExchangeIsNamedInWholeWords) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("bank_aktien", &weiter, 20000);
  ASSERT_EQ(ergebnis.ergebnis, 0);
  ASSERT_EQ(lauf.schritt, 4) << ergebnis.log;
  pruefen(lauf.frankfurt);
  pruefen(lauf.new_york);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
