// The eye over the squad list, in the whole program as a player uses it: the
// team tab, a right click on the eye and "K+I+T (ges.)" ticked beside the
// form the list shows from the start; then "Erschöpfung" as well, for which
// the row has no room left. The page says so at once, naming the column
// (kader_spalten_voll.png), and the eye's menu marks it (kader_spalten_menue.png);
// with "K+I+T" ticked off again it stands in every row (kader_spalten.png).
// Each time, every row of a player shows each column the list keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/spieler.h"
#include "screens/squad/spieler_einsetzen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;
using testhilfe::rechts_klicken;

// The eye over the squad list, and the entries of its menu the road takes.
constexpr int AUGE_X = 9 + 170, AUGE_Y = 82 + 8;
constexpr int KIT = 1, FORM = 18, ERSCHOEPFUNG = 19;

// The columns a row of the squad list drew for its player, as the figures
// read: by what their cells start with ("KIT ", "F ", "Ersch. "), whether
// the number behind agrees with the player's.
struct Spalten {
  int zeilen = 0;                           // rows of a player
  int kit = 0, form = 0, erschoepfung = 0;  // rows that show the column with his figure
  int falsch = 0;                           // cells whose figure is not the player's
};

struct Lauf {
  int schritt = 0, team = -1, blicke = 0;
  Spalten zwei, danach;         // with K+I+T and form; with form and exhaustion
  uint32_t anzeige_voll = 0;    // the display bits once exhaustion is ticked
  std::string meldung;          // what the page said then
  std::string menue_text;       // the exhaustion entry of the eye's menu after it
  bool meldung_danach = false;  // a notice came after K+I+T was ticked off
};
Lauf lauf;

void popup_schliessen() {
  skript::maus_bewegen(20, 300);
  skript::warten(POPUP_AUSSEN_MS + 100);
  skript::warten(POPUP_AUSSEN_MS + 100);
}

// A right click on the eye and a click on an entry of its menu.
void ankreuzen(int eintrag) {
  Menue_Icon* auge = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ANZEIGE);
  Menue_Kontextmenue* m = auge ? Spieler_Einsetzen_Anzeige_Menue(auge) : nullptr;
  if (m == nullptr) return;
  const Menue_Kontextmenue kopie = *m;
  rechts_klicken(AUGE_X, AUGE_Y);
  testhilfe::menue_eintrag_waehlen(kopie, eintrag, AUGE_X, AUGE_Y);
  popup_schliessen();
}

// A drawn text without its leading colour code.
std::string ohne_farbe(const std::string& t) { return t.starts_with("^c") ? t.substr(7) : t; }

// Each shown row of the squad list drawn again, its texts read.
Spalten spalten_lesen() {
  Spalten s;
  for (int k = 0; k < EINSETZEN_ZEILEN; ++k) {
    Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE + k);
    if (r == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(r->nummer) || r->frei_1 >= 0xFFFE || !r->refresh_prozedur)
      continue;
    const int spnr = r->frei_1;
    testhilfe::texte_mitschreiben();
    r->refresh_prozedur(r, 0);
    ++s.zeilen;
    const int32_t kit = Spieler_Art(spnr) == 0 ? Spieler_Wert(SP_TORWART_STAERKE, spnr, 0, WERT_LESEN)
                                               : Spieler_Staerke(spnr);
    for (const std::string& roh : testhilfe::mitgeschrieben()) {
      const std::string t = ohne_farbe(roh);
      const auto zahl = [&](const char* vor, int32_t soll, int& zaehler) {
        if (!t.starts_with(vor)) return;
        ++zaehler;
        s.falsch += t != vor + std::to_string(soll);
      };
      zahl(Spieler_Art(spnr) == 0 ? "TW " : "KIT ", kit, s.kit);
      zahl("F ", Spieler_Form(spnr), s.form);
      zahl("Ersch. ", Spieler_Erschoepfung(spnr), s.erschoepfung);
    }
  }
  testhilfe::texte_mitschreiben();
  return s;
}

bool notiz_oben() { return Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) && *Menue_Requester_Frage() != '\0'; }

void notiz_bestaetigen() {
  const Menue_Icon* ok = Menue_Screen_Icon_Aus_Nummer(REQUESTER_OK);
  if (ok) klicken(ok->x + ok->breite / 2, ok->y + ok->hoehe / 2);
}

bool weiter() {
  if (++lauf.blicke > 20000) return false;
  if (skript::offen() > 0) return true;
  switch (lauf.schritt) {
    case 0:  // the first turn: the team tab
      if (!am_zug()) return true;
      lauf.team = Menue_Screen.manager;
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
      klicken(40, 460);
      lauf.schritt = 1;
      return true;
    case 1:  // the eye: K+I+T beside the form
      if (!Spieler_Einsetzen_Offen()) return true;
      ankreuzen(KIT);
      lauf.schritt = 2;
      return true;
    case 2:  // both stand; the eye again: exhaustion as well
      lauf.zwei = spalten_lesen();
      ankreuzen(ERSCHOEPFUNG);
      lauf.schritt = 3;
      return true;
    case 3:  // the notice that there is no room for it
      if (!notiz_oben()) return ++lauf.blicke < 3000;
      lauf.anzeige_voll = Spieler_Einsetzen_Anzeige(lauf.team, EINSETZEN_ICON_ANZEIGE);
      lauf.meldung = veltra::cp1252_to_utf8(Menue_Requester_Frage());
      bild("kader_spalten_voll.png");
      notiz_bestaetigen();
      lauf.schritt = 4;
      return true;
    case 4: {  // the eye's menu says which column has no room; K+I+T off
      if (notiz_oben()) return true;
      Menue_Icon* auge = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ANZEIGE);
      Menue_Kontextmenue* m = auge ? Spieler_Einsetzen_Anzeige_Menue(auge) : nullptr;
      if (m == nullptr) return false;
      lauf.menue_text = veltra::cp1252_to_utf8(m->text[ERSCHOEPFUNG] ? m->text[ERSCHOEPFUNG] : "");
      const Menue_Kontextmenue kopie = *m;
      rechts_klicken(AUGE_X, AUGE_Y);
      bild("kader_spalten_menue.png");
      testhilfe::menue_eintrag_waehlen(kopie, KIT, AUGE_X, AUGE_Y);
      popup_schliessen();
      lauf.schritt = 5;
      return true;
    }
    case 5:  // form and exhaustion in every row
      lauf.meldung_danach = notiz_oben();
      if (lauf.meldung_danach) notiz_bestaetigen();
      lauf.danach = spalten_lesen();
      skript::maus_bewegen(520, 20);
      bild("kader_spalten.png");
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
      lauf.schritt = 6;
      return true;
    default: return false;
  }
}

TEST(KaderSpaltenProgramm, ATickedColumnStandsInEveryRowOrThePageSaysThereIsNoRoom) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("kader_spalten", &weiter, 30000);
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 6) << ergebnis.log;

  // K+I+T and the form: both in every row.
  ASSERT_GT(lauf.zwei.zeilen, 15);
  EXPECT_EQ(lauf.zwei.kit, lauf.zwei.zeilen);
  EXPECT_EQ(lauf.zwei.form, lauf.zwei.zeilen);
  EXPECT_EQ(lauf.zwei.erschoepfung, 0);

  // Exhaustion found no room: it stays chosen, and the page names it.
  EXPECT_EQ(lauf.anzeige_voll, (1u << KIT) | (1u << FORM) | (1u << ERSCHOEPFUNG));
  EXPECT_NE(lauf.meldung.find("kein Platz"), std::string::npos) << lauf.meldung;
  EXPECT_NE(lauf.meldung.find("\"Erschöpfung\""), std::string::npos) << lauf.meldung;
  EXPECT_EQ(lauf.menue_text, " -Erschöpfung (kein Platz)");

  // With K+I+T off it stands in every row, and nothing more is said.
  EXPECT_FALSE(lauf.meldung_danach);
  ASSERT_GT(lauf.danach.zeilen, 15);
  EXPECT_EQ(lauf.danach.kit, 0);
  EXPECT_EQ(lauf.danach.form, lauf.danach.zeilen);
  EXPECT_EQ(lauf.danach.erschoepfung, lauf.danach.zeilen);
  EXPECT_EQ(lauf.zwei.falsch + lauf.danach.falsch, 0);
  EXPECT_EQ(ergebnis.bilder.size(), 3u);
}

}  // namespace
