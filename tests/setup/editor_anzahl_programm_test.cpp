// The editor's counts switch as a player uses it: "Editor" on the start
// screen, then the switch beside the league rows ("+/-") clicked. The switch
// shows its gold frame, every league symbol its field with the difference of
// its clubs to its configured number, and every crest its field with the
// squad's size; all of it stands on the page over the pictures. The page goes
// into the build folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/host.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "screens/kit/eingang_farben.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_vereine.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Weg {
  int schritt = 0;
  int blicke = 0;
  bool an = false;        // the switch is on
  bool rahmen = false;    // ... and its frame is on the page
  int symbole = 0;        // league symbols on the page
  int symbol_felder = 0;  // ... showing their count field
  int wappen = 0;         // crests on the page
  int wappen_felder = 0;  // ... showing their count field
  std::vector<uint16_t> bild;
  bool zu = false;
};
Weg weg;

uint16_t pixel(const std::vector<uint16_t>& b, int x, int y) {
  return x >= 0 && x < 640 && y >= 0 && y < 480 ? b[static_cast<std::size_t>(y) * 640 + x] : 0;
}

// The page read where the fields stand: the frame of the field (light) and
// its inside (dark or the text's colour), never the picture under it.
void seite_lesen() {
  weg.bild = skript::seite();
  if (weg.bild.size() != 640u * 480u) return;
  weg.an = Eingang_Editor_Anzahl_Zeigen();
  const auto gold = static_cast<uint16_t>(eingang_farben::gold());
  const Menue_Icon* schalter = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_ANZAHL);
  weg.rahmen = pixel(weg.bild, schalter->x, schalter->y) == gold &&
               pixel(weg.bild, schalter->x + 3, schalter->y + schalter->hoehe - 1) == gold;
  const auto hell = static_cast<uint16_t>(Grafik_Farbe(9, 9, 15));
  const auto dunkel = static_cast<uint16_t>(Grafik_Farbe(0, 0, 5));
  const auto rot = static_cast<uint16_t>(Grafik_Farbe(13, 1, 1));
  const auto feld = [&](int x, int y, int breite) {
    // The field's light top line, and inside it only its own colours.
    for (int dx = 0; dx < breite; ++dx)
      if (pixel(weg.bild, x + dx, y) != hell) return false;
    for (int dx = 1; dx < breite - 1; ++dx) {
      const uint16_t p = pixel(weg.bild, x + dx, y + 1);
      if (p != hell && p != dunkel && p != rot) return false;
    }
    return true;
  };
  for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s) {
    const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_LIGA + s);
    if (Eingang_Editor_Slot_Liga(s) < 0 || i == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) continue;
    ++weg.symbole;
    weg.symbol_felder += feld(i->x + 2, i->y + i->hoehe - 11, i->breite - 4);
  }
  for (int n = VEREINE_ICON_WAPPEN; n < VEREINE_ICON_WAPPEN + VEREINE_MAX_WAPPEN; ++n) {
    const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(n);
    if (i == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(n)) break;
    ++weg.wappen;
    weg.wappen_felder += feld(i->x + 1, i->y + i->hoehe - 11, i->breite - 2);
  }
}

void weiter();
void nochmal() { testhilfe::nochmal_schauen(&weiter); }

void weiter() {
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  switch (weg.schritt) {
    case 0: {  // the editor is up: the counts switch
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) ||
          !Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_WAPPEN))
        break;
      const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_ANZAHL);
      testhilfe::klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
      // The pointer away from every icon, so that no glow covers a field.
      skript::maus_bewegen(620, 250);
      skript::warten(300);
      skript::aufruf(&seite_lesen);
      weg.schritt = 1;
      break;
    }
    case 1:
      if (weg.bild.empty()) break;
      weg.zu = true;
      testhilfe::ohne_fragen_schliessen();
      return;
    default: return;
  }
  nochmal();
}

TEST(EditorAnzahlProgramm, TheCountsStandOnEverySymbolAndCrest) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_anzahl", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  if (weg.bild.size() == 640u * 480u) testhilfe::png_schreiben("editor_anzahl.png", weg.bild.data(), 640, 480);
  ASSERT_TRUE(weg.zu) << lauf.log;
  EXPECT_TRUE(weg.an);
  EXPECT_TRUE(weg.rahmen);
  EXPECT_GT(weg.symbole, 0);
  EXPECT_EQ(weg.symbol_felder, weg.symbole);
  EXPECT_GT(weg.wappen, 0);
  EXPECT_EQ(weg.wappen_felder, weg.wappen);
}

}  // namespace
