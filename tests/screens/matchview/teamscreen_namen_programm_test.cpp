// Names on the in-match team screen as a manager reads them in the whole
// program: he opens the screen from his shown match, pauses it and turns to
// its "Aufstellung" page. A player of his eleven and the first substitute of
// each side bear the demo's long surname "Selmberger". Every name in the
// player list stands whole, in the smaller font where the larger cannot hold
// it (teamscreen_namen.png); every substitute's name stands whole and ends
// short of its line's label. The labels of both benches read alike: the
// whole words where every name has room beside them, else all in the
// two-letter forms of the line-up page's filter buttons ("Tw", "Ab", "Mi",
// "St"), as here beside the long name (teamscreen_bank.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/font.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "menu/hotspot.h"
#include "records/spieler.h"
#include "records/wert_zugriff.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_bank.h"
#include "screens/matchview/teamscreen_liste.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

using testhilfe::halten;

constexpr const char* kLang = "Selmberger";
constexpr int kBankSchrift = 4;  // the font of the substitutes' lines
constexpr int kNameX = 18, kGruppeX = 92;

struct Lauf {
  testhilfe::Spielweg weg;
  int schritt = 0, warten = 0;
  bool geoeffnet = false;
  std::vector<uint16_t> bild;
  std::vector<std::string> texte;
  std::vector<std::string> liste, bank;  // the names the list and the benches show
  // Per substitute's line: the width of its name's run and of its label as drawn.
  struct Bankzeile {
    std::string name, gruppe;
    int name_ende = 0, gruppe_anfang = 0;
  };
  std::vector<Bankzeile> bankzeilen;
};
Lauf lauf;

// The long name for one player of the shown side's eleven (not the keeper)
// and for the first substitute of each side.
void lange_namen(Spielfeld& s) {
  const int seite = Aufstellung_Screen.seite;
  bool elf = false, bank[2] = {false, false};
  for (int32_t i = 0; i < SPIELFELD_SPIELER; ++i) {
    const Spielfeld_Spieler& sp = s.spieler[i];
    if (sp.nummer < 0) continue;
    bool nehmen = false;
    if ((sp.status & SPIELER_AUF_DER_BANK) && s.akteur[i].aktiv && !bank[i / 16]) nehmen = bank[i / 16] = true;
    if ((sp.status & SPIELER_AUF_DEM_FELD) && i / 16 == seite && !elf && Aufstellung_Spieler_Gruppe(&s, i) != 0)
      nehmen = elf = true;
    if (nehmen) Spieler_String(SP_NAME, sp.nummer, kLang, WERT_SCHREIBEN);
  }
}

bool weiter() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  switch (lauf.schritt) {
    case 0:
      if (testhilfe::zum_teamscreen(lauf.weg)) lauf.schritt = 1;
      return true;
    case 1: {  // the screen is up: he pauses the match and turns to the line-up page
      if (Spielszene.Ansicht_Zustand != ANSICHT_TEAM_LAEUFT || a.spiel == nullptr) return ++lauf.warten < 20000;
      lauf.geoeffnet = true;
      lange_namen(*a.spiel);
      halten(556 + 10, 411 + 9);
      testhilfe::texte_mitschreiben();
      const Hotspot_Element* knopf = Aufstellung_Element(AE_SEITE_0 + SEITE_AUFSTELLUNG);
      halten(knopf->x + 6, knopf->y + 6);
      for (int i = 0; i < 10; ++i) host::skript::warten(40);
      host::skript::aufruf([] { lauf.bild = host::skript::seite(); });
      lauf.schritt = 2;
      return true;
    }
    case 2: {
      if (host::skript::offen() > 0) return true;
      lauf.texte = testhilfe::mitgeschrieben();
      for (int n = 0; n < AUFSTELLUNG_ELEMENTE; ++n) {
        if (a.art[n] != ART_LISTE && a.art[n] != ART_BANK) continue;
        const char* name = Spieler_Name(a.wort1[n]);
        (a.art[n] == ART_LISTE ? lauf.liste : lauf.bank).push_back(name ? name : "");
      }
      // The substitutes' lines as drawn: the name from its stop on, the
      // label right-aligned at its own.
      Font* f = Font_Get(kBankSchrift);
      Lauf::Bankzeile z;
      for (const std::string& t : lauf.texte) {
        if (t.size() < 14 || t.rfind("^c", 0) != 0 || f == nullptr) continue;
        const std::string text = t.substr(14);
        if (t.compare(7, 7, "^tl0018") == 0 && text.rfind("St\xe4rke", 0) != 0) {
          z = {};
          z.name = text;
          z.name_ende = kNameX + Text_Breite(f, text.c_str());
        } else if (t.compare(7, 7, "^tr0092") == 0 && !z.name.empty()) {
          z.gruppe = text;
          z.gruppe_anfang = kGruppeX - Text_Breite(f, text.c_str());
          lauf.bankzeilen.push_back(z);
          z = {};
        }
      }
      halten(556 + 10, 411 + 9);
      halten(602 + 18, 438 + 20);
      lauf.schritt = 3;
      return true;
    }
    default: return host::skript::offen() > 0;
  }
}

// A name drawn whole after its colour: in the list plain or bold, on the
// bench at its stop.
bool ganz_gezeichnet(const std::vector<std::string>& formen) {
  return std::any_of(lauf.texte.begin(), lauf.texte.end(), [&](const std::string& t) {
    return t.rfind("^c", 0) == 0 &&
           std::find(formen.begin(), formen.end(), t.substr(std::min<std::size_t>(7, t.size()))) != formen.end();
  });
}

TEST(TeamscreenNamenProgramm, NamesInTheListAndOnTheBenchesStandWhole) {
  lauf = Lauf{};
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("teamscreen_namen", &weiter, 600000);
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  ASSERT_TRUE(lauf.geoeffnet) << "the team button never opened the screen";
  ASSERT_EQ(lauf.bild.size(), 640u * 480u);
  testhilfe::png_schreiben("teamscreen_namen.png", lauf.bild.data(), 640, 480);
  // The benches, the rows below the list.
  const std::vector<uint16_t> bank(lauf.bild.begin() + 270 * 640, lauf.bild.begin() + 410 * 640);
  testhilfe::png_schreiben("teamscreen_bank.png", bank.data(), 640, 140);

  ASSERT_EQ(lauf.liste.size(), 11u);
  ASSERT_FALSE(lauf.bank.empty());
  EXPECT_NE(std::find(lauf.liste.begin(), lauf.liste.end(), kLang), lauf.liste.end());
  // The two given the name, and any of the demo's own players of that name.
  EXPECT_GE(std::count(lauf.bank.begin(), lauf.bank.end(), kLang), 2);
  for (const std::string& name : lauf.liste)
    EXPECT_TRUE(ganz_gezeichnet({name, "^bb" + name + "^be"})) << "list: " << name;
  for (const std::string& name : lauf.bank) EXPECT_TRUE(ganz_gezeichnet({"^tl0018" + name})) << "bench: " << name;
  // Each substitute's name ends two pixels short of his line's label, and
  // every label is of one form, the short one beside the long name.
  ASSERT_EQ(lauf.bankzeilen.size(), lauf.bank.size());
  for (const Lauf::Bankzeile& z : lauf.bankzeilen) {
    EXPECT_LE(z.name_ende + 2, z.gruppe_anfang) << z.name << " / " << z.gruppe;
    EXPECT_NE(std::string("Tw Ab Mi St ").find(z.gruppe + " "), std::string::npos) << z.name << " / " << z.gruppe;
  }
}

}  // namespace
