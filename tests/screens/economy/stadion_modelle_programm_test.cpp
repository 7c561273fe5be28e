// The models of a block in the stadium's build window, in the whole program
// as a manager reaches them: the administration tab, the stadium button, the
// safety block in the stadium's picture and "Neubau". Every model's button
// names it with its description as far as the button holds it whole: a
// description too long for it loses its last parts rather than stopping in
// a word ("…mit Panikentrieg…"), and the button's help has it all
// (stadion_modelle.png). So do the stands' models (their neighbour).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/stadion.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "screens/economy/stadion_screen.h"
#include "screens/squad/sonstige_screens.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::klicken;

// What the build window's buttons drew, each with its model's name,
// description and help.
struct Knopf {
  std::string text, name, beschreibung, hilfe;
};

struct Lauf {
  int schritt = 0, warten = 0;
  std::vector<Knopf> sicherheit, tribuene;
};
Lauf lauf;

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool warten() { return ++lauf.warten < 2000; }

// Each model button drawn again, its text read.
std::vector<Knopf> knoepfe_lesen(int32_t block) {
  std::vector<Knopf> v;
  int32_t anzahl = 0, erstes = 0;
  Stadion_Block_Modelle(block, &anzahl, &erstes);
  for (int k = 0; k < anzahl && k < STADION_MODELL_KNOEPFE; ++k) {
    Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(STADION_ICON_MODELL + k);
    const Stadion_Modell* m = Stadion_Modell_Zeiger(erstes + k);
    if (i == nullptr || m == nullptr || !i->refresh_prozedur) continue;
    testhilfe::texte_mitschreiben();
    i->refresh_prozedur(i, 0);
    Knopf kn{"", m->name, m->beschreibung, i->hilfe ? (i->hilfe(i) ? i->hilfe(i) : "") : ""};
    for (const std::string& t : testhilfe::mitgeschrieben())
      if (t.find(m->name) != std::string::npos) kn.text = t.substr(t.find(m->name));
    v.push_back(kn);
  }
  testhilfe::texte_mitschreiben();
  return v;
}

bool weiter() {
  if (skript::offen() > 0) return true;
  switch (lauf.schritt) {
    case 0:  // the first turn: the administration tab
      if (!am_zug()) return true;
      klicken(120, 460);
      lauf.schritt = 1;
      return true;
    case 1:  // the frame's stadium button
      if (!Sonstige_Screen_Offen()) return warten();
      klicken(603 + 17, 180 + 35 * 2 + 17);
      lauf.schritt = 2;
      return true;
    case 2:  // the safety block in the picture
      if (!Stadion_Screen_Offen() || !Menue_Screen_Icon_Ist_Vorhanden(STADION_ICON_BLOCK + STADION_SICHERHEIT))
        return warten();
      icon_klicken(STADION_ICON_BLOCK + STADION_SICHERHEIT);
      lauf.schritt = 3;
      return true;
    case 3:  // "Neubau"
      if (Stadion_Screen_Block() != STADION_SICHERHEIT) return warten();
      icon_klicken(STADION_ICON_NEUBAU);
      lauf.schritt = 4;
      return true;
    case 4:  // the models' buttons; then a stand's
      if (!Stadion_Screen_Bau_Offen()) return warten();
      lauf.sicherheit = knoepfe_lesen(STADION_SICHERHEIT);
      skript::maus_bewegen(590, 420);
      testhilfe::bild("stadion_modelle.png");
      icon_klicken(STADION_ICON_BLOCK + 0);
      lauf.schritt = 5;
      return true;
    case 5:
      if (Stadion_Screen_Block() != 0) return warten();
      icon_klicken(STADION_ICON_NEUBAU);
      lauf.schritt = 6;
      return true;
    case 6:
      if (!Stadion_Screen_Bau_Offen()) return warten();
      lauf.tribuene = knoepfe_lesen(0);
      lauf.schritt = 7;
      return false;
    default: return false;
  }
}

void pruefen(const std::vector<Knopf>& knoepfe, bool gekuerzt_erwartet) {
  ASSERT_GE(knoepfe.size(), 2u);
  bool gekuerzt = false;
  for (const Knopf& k : knoepfe) {
    // Whole words: the name, then the description or its first parts.
    EXPECT_EQ(k.text.find('\x85'), std::string::npos) << k.text;
    const std::string ganz = k.name + " (" + k.beschreibung + ")";
    if (k.text == ganz) continue;
    gekuerzt = true;
    const bool teile = k.text.size() > k.name.size() + 2 && k.text.back() == ')' &&
                       ganz.starts_with(k.text.substr(0, k.text.size() - 1)) && ganz[k.text.size() - 1] == ',';
    EXPECT_TRUE(k.text == k.name || teile) << k.text;
    EXPECT_EQ(k.hilfe, "Modell " + ganz);
  }
  EXPECT_EQ(gekuerzt, gekuerzt_erwartet);
}

TEST(StadionModelleProgramm, EveryModelNamesItselfInWholeWordsAndItsHelpHasItAll) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("stadion_modelle", &weiter, 20000);
  ASSERT_EQ(ergebnis.ergebnis, 0);
  ASSERT_EQ(lauf.schritt, 7) << ergebnis.log;
  // The safety block's models with the longest descriptions lose parts.
  pruefen(lauf.sicherheit, true);
  pruefen(lauf.tribuene, false);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
