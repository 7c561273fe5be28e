// Deleting the chosen league, as a player does it: "Editor" on the start
// screen, the second level's league clicked, its menu's "Liga löschen" and the
// question answered "Weg damit!". The league whose symbol takes the deleted
// one's place is chosen then, and the crest row shows its clubs, never the
// clubs of the league that is gone. The page goes into the build folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/wettbewerb.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_ligasystem.h"
#include "setup/eingang_vereine.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Weg {
  int schritt = 0;
  int blicke = 0;
  int32_t liga = -1;  // the league deleted
  int slot = -1;      // its symbol's slot
  bool frage = false;
  int32_t aktuell = -2, im_slot = -2;  // afterwards: the chosen league, the slot's league
  std::vector<int32_t> wappen_ligen;   // the leagues of the clubs the crest row shows
  std::vector<uint16_t> bild;
  bool zu = false;
};
Weg weg;

Menue_Icon* slot_icon(int32_t id, int* slot) {
  for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s)
    if (Eingang_Editor_Slot_Liga(s) == id) {
      if (slot) *slot = s;
      return Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_LIGA + s);
    }
  return nullptr;
}

void weiter();
void nochmal() { testhilfe::nochmal_schauen(&weiter); }

void weiter() {
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  const bool requester = Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL);
  switch (weg.schritt) {
    case 0: {  // the editor is up: the second level's league chosen
      if (requester || !Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
      if (r.ligen[1].empty()) break;
      weg.liga = r.ligen[1].front();
      const Menue_Icon* i = slot_icon(weg.liga, &weg.slot);
      if (i == nullptr) break;
      testhilfe::klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
      weg.schritt = 1;
      break;
    }
    case 1: {  // chosen: its menu, "Liga löschen"
      if (requester || Eingang_Editor_Aktuelle_Liga() != weg.liga) break;
      Menue_Icon* i = slot_icon(weg.liga, nullptr);
      Menue_Kontextmenue* m = i && i->kontext ? i->kontext(i) : nullptr;
      if (m == nullptr) break;
      const Menue_Kontextmenue menue = *m;
      const int x = i->x + i->breite / 2, y = i->y + i->hoehe / 2;
      testhilfe::rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(menue, 8, x, y);  // "Liga löschen"
      weg.schritt = 2;
      break;
    }
    case 2:  // the question: "Weg damit!"
      if (!requester) break;
      weg.frage = true;
      testhilfe::klicken(150, 293);
      weg.schritt = 3;
      break;
    case 3:  // gone: what the editor shows now
      if (requester || Eingang_Editor_Slot_Liga(weg.slot) == weg.liga) break;
      skript::warten(100);
      skript::aufruf([] {
        weg.aktuell = Eingang_Editor_Aktuelle_Liga();
        weg.im_slot = Eingang_Editor_Slot_Liga(weg.slot);
        for (int n = VEREINE_ICON_WAPPEN; n < VEREINE_ICON_WAPPEN + VEREINE_MAX_WAPPEN; ++n) {
          Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(n);
          if (i == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(n)) break;
          Menue_Kontextmenue* m = Eingang_Verein_Kontextmenue(i);
          if (m) weg.wappen_ligen.push_back(Wettbewerb_Von_Team(m->index_1[0], true));
        }
        weg.bild = skript::seite();
      });
      weg.schritt = 4;
      break;
    case 4:  // the window closes (the league system may not fit together now)
      if (weg.bild.empty()) break;
      weg.zu = true;
      testhilfe::ohne_fragen_schliessen();
      return;
    default: return;
  }
  nochmal();
}

TEST(EditorLigaLoeschenProgramm, TheLeagueTakingTheDeletedOnesPlaceIsChosen) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_liga_loeschen", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  if (weg.bild.size() == 640u * 480u) testhilfe::png_schreiben("editor_liga_geloescht.png", weg.bild.data(), 640, 480);
  ASSERT_TRUE(weg.zu) << lauf.log;
  EXPECT_TRUE(weg.frage);
  ASSERT_GE(weg.im_slot, 0);  // the small system has a foreign league behind the second level
  EXPECT_NE(weg.im_slot, weg.liga);
  EXPECT_EQ(weg.aktuell, weg.im_slot);
  ASSERT_FALSE(weg.wappen_ligen.empty());
  for (int32_t liga : weg.wappen_ligen) EXPECT_EQ(liga, weg.im_slot);
}

}  // namespace
