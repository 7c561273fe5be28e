// The line-up screen's view buttons in the whole program, as a player
// presses them: heads instead of shirts change the figures, the own team's
// zones light the pitch, and the other team's button brings its figures.
// With nobody fielded, "only the eleven" leaves the list with the one row
// that says it is empty. Under a line-up assistant a row's help names him.
// A tactic control's help draws the quality bar under its text.
// Pictures: kader_aufstellung_koepfe.png, kader_aufstellung_raeume.png,
// kader_taktik_qualitaet.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/hilfe.h"
#include "menu/menue.h"
#include "records/manager.h"
#include "squad/assis.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_einsetzen_taktik.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0, team = -1;
  uint64_t figur_vorher = 0, figur_koepfe = 0, feld_vorher = 0, feld_raeume = 0;
  uint32_t koepfe = 0, raeume = 0, andere_vorher = 0, andere_danach = 0;
  int leer_zeile = -1;  // the first row's player after the eleven were cleared
  bool leer_info = false;
  std::string hilfe_ohne, hilfe_mit, assi_name;
  int warten = 0, bloecke = -1;
  bool bild_form = false;
};

// The help text of the first row of the squad list.
std::string zeilen_hilfe() {
  Menue_Icon* r = Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_ZEILE)
                      ? Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE)
                      : nullptr;
  const char* t = r && r->hilfe ? r->hilfe(r) : nullptr;
  return t ? t : "";
}
Lauf lauf;

// A checksum of an icon's picture on the screen, 0 without one.
uint64_t summe(int nummer) {
  const Bitmap* b = Menue_Screen.bitmap[nummer];
  if (b == nullptr) return 0;
  const auto* p = reinterpret_cast<const uint16_t*>(b->pixel);
  uint64_t s = 1469598103934665603ull;
  for (int i = 0; i < b->breite * b->hoehe; ++i) s = (s ^ p[i]) * 1099511628211ull;
  return s;
}

void knopf_klicken(int nummer) {
  const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (k) klicken(k->x + k->breite / 2, k->y + k->hoehe / 2);
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    case 1:  // heads on
      if (!Spieler_Einsetzen_Offen()) break;
      lauf.figur_vorher = summe(EINSETZEN_ICON_FIGUR);
      lauf.feld_vorher = summe(EINSETZEN_ICON_SPIELFELD);
      lauf.andere_vorher = Manager_Icon_Button_Lesen(lauf.team, EINSETZEN_ICON_SPIELFELD) & 2;
      knopf_klicken(EINSETZEN_ICON_KOEPFE);
      lauf.schritt = 2;
      break;
    case 2:  // the heads; then the own zones
      lauf.koepfe = Manager_Icon_Button_Lesen(lauf.team, EINSETZEN_ICON_KOEPFE);
      lauf.figur_koepfe = summe(EINSETZEN_ICON_FIGUR);
      skript::maus_bewegen(520, 20);
      bild("kader_aufstellung_koepfe.png");
      knopf_klicken(EINSETZEN_ICON_RAUM_EIGEN);
      lauf.schritt = 3;
      break;
    case 3:  // the zones; then the other team's figures
      lauf.raeume = Manager_Icon_Button_Lesen(lauf.team, EINSETZEN_ICON_RAUM_EIGEN);
      lauf.feld_raeume = summe(EINSETZEN_ICON_SPIELFELD);
      {
        // The help with and without a line-up assistant; his task as it was after.
        const Assis_Stab stab = Assis_Assistenten(lauf.team);
        int slot = Assis_Finde_Assistent(lauf.team, ASSI_AUFSTELLUNG);
        const bool hatte = slot >= 0;
        for (int k = 0; k < ASSI_PLAETZE && slot < 0; ++k)
          if (Assis_Stab_Eingestellt(stab, k)) slot = k;
        if (slot >= 0) {
          Assis_Stab_Haken_Setzen(stab, slot, ASSI_AUFSTELLUNG, false);
          lauf.hilfe_ohne = zeilen_hilfe();
          Assis_Stab_Haken_Setzen(stab, slot, ASSI_AUFSTELLUNG, true);
          lauf.hilfe_mit = zeilen_hilfe();
          Assis_Stab_Haken_Setzen(stab, slot, ASSI_AUFSTELLUNG, hatte);
          if (const Assistenten_Profil* p = Assis_Assistent_Profil(slot)) lauf.assi_name = p->name;
        }
      }
      skript::maus_bewegen(520, 20);
      bild("kader_aufstellung_raeume.png");
      knopf_klicken(EINSETZEN_ICON_AUSWAHL);
      lauf.schritt = 4;
      break;
    case 4: {  // nobody fielded; only the eleven shown
      lauf.andere_danach = Manager_Icon_Button_Lesen(lauf.team, EINSETZEN_ICON_SPIELFELD) & 2;
      int32_t alle[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(lauf.team, alle, MAX_SPIELER_PRO_TEAM, 0);
      for (int i = 0; i < n; ++i) Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, alle[i], 0x10, WERT_BITS_LOESCHEN);
      if (Manager_Icon_Button_Lesen(lauf.team, EINSETZEN_ICON_NUR_ELF))
        Spieler_Einsetzen_Neu_Aufbauen();
      else
        knopf_klicken(EINSETZEN_ICON_NUR_ELF);
      lauf.schritt = 5;
      break;
    }
    case 5: {
      const Menue_Icon* r = Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_ZEILE)
                                ? Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE)
                                : nullptr;
      lauf.leer_zeile = r ? r->frei_1 : -1;
      lauf.leer_info = r && r->info && std::string(r->info) == "Kein Eintrag vorhanden.";
      // The first tactic control masters its value to 47 %: the pointer
      // rests on it until its help opens.
      const int wert = Spieler_Einsetzen_Taktik_Lesen(lauf.team, 0);
      if (auto* q = static_cast<int8_t*>(Team_Zeiger(TEAM_TAKTIK_GEWOHNHEIT, lauf.team, nullptr, WERT_LESEN)))
        q[wert] = 47;
      const Menue_Icon* t = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_TAKTIK);
      if (t == nullptr) return false;
      skript::maus_bewegen(t->x + 10, t->y + t->hoehe / 2);
      lauf.schritt = 6;
      break;
    }
    case 6: {  // the help panel shows the text and its bar
      if (!Hilfe_Text_Aktiv()) return ++lauf.warten < 3000;
      bild("kader_taktik_qualitaet.png");
      // The help's picture: the blocks of the bar counted by their colour.
      Menue_Icon* t = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_TAKTIK);
      const char* h = t->hilfe ? t->hilfe(t) : nullptr;
      lauf.bild_form = h && static_cast<uint8_t>(h[0]) == HILFE_ZEICHEN && h[1] == 'r' && h[2] == 'p';
      if (!lauf.bild_form) return false;
      Bitmap* b = Text_Bild_Uebernehmen(static_cast<uint32_t>(std::stoul(std::string(h + 5, 8), nullptr, 16)));
      if (b == nullptr) return false;
      const uint16_t gold = seiten::farbe(240, 200, 60);
      const auto* px = reinterpret_cast<const uint16_t*>(b->pixel);
      lauf.bloecke = 0;
      for (int k = 0; k < 10; ++k) {
        const int x = TAKTIK_BALKEN_X + TAKTIK_BALKEN_DX * k + 2;
        bool da = false;
        for (int y = 0; y < b->hoehe && x < b->breite; ++y) da = da || px[y * b->breite + x] == gold;
        lauf.bloecke += da;
      }
      Bitmap_Befreien(b);
      lauf.schritt = 7;
      break;
    }
    default: return false;
  }
  return true;
}

TEST(KaderAnsichtProgramm, TheViewButtonsShowHeadsZonesAndTheOtherTeam) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("kader_ansicht", &weiter, 30000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 7) << ergebnis.log;
  EXPECT_NE(lauf.koepfe, 0u);
  EXPECT_NE(lauf.figur_vorher, 0u);
  EXPECT_NE(lauf.figur_koepfe, lauf.figur_vorher) << "a head is drawn instead of the shirt";
  EXPECT_NE(lauf.raeume, 0u);
  EXPECT_NE(lauf.feld_raeume, lauf.feld_vorher) << "the own zones light the pitch";
  EXPECT_NE(lauf.andere_danach, lauf.andere_vorher);
  EXPECT_EQ(ergebnis.bilder.size(), 3u);
  // The tactic help draws its quality bar: 47 % is five blocks.
  EXPECT_TRUE(lauf.bild_form);
  EXPECT_EQ(lauf.bloecke, 5);
  EXPECT_EQ(lauf.leer_zeile, 0xFFFE) << "an empty list keeps one row that says so";
  EXPECT_TRUE(lauf.leer_info);
  ASSERT_FALSE(lauf.assi_name.empty()) << "the new game has a hired assistant";
  EXPECT_EQ(lauf.hilfe_ohne.find("Aufstellung)"), std::string::npos);
  EXPECT_NE(lauf.hilfe_mit.find("^l(" + lauf.assi_name + veltra::utf8_to_cp1252(" übernimmt die Aufstellung)")),
            std::string::npos)
      << lauf.hilfe_mit;
}

}  // namespace
