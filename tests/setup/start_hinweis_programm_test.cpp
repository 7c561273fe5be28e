// The start notice as a new player meets it: he presses "Neues Spiel
// starten", the game shows its notice picture while it gets ready, and the
// set-up's first note (the manager heads it took over) stands over its
// middle. The picture keeps that middle plain, so the note does not sit on
// the picture's title or drawing.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "support/png.h"
#include "support/programm.h"

namespace skript = host::skript;

namespace {

constexpr int kStartHinweis = 1238;

struct Weg {
  std::vector<uint16_t> seite;          // the page the player saw then
  std::set<uint16_t> farben_der_mitte;  // the notice picture's colours where notes stand
} weg;

// The colours of the notice picture in the band where the set-up's centred
// questions and notes stand (their boxes are 300 wide, up to 150 high).
void mitte_lesen() {
  const int handle = Resource_Datei_Tabelle[0].handle;
  auto* bild = static_cast<Bitmap*>(Load_Resource(handle, kStartHinweis, 16, nullptr));
  if (bild != nullptr && bild->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(bild, bild->bits);
    Bitmap_Befreien(bild);
    bild = offen;
  }
  if (bild == nullptr) return;
  for (int y = 160; y < 320 && y < bild->hoehe; ++y)
    for (int x = 160; x < 480 && x < bild->breite; ++x) {
      uint16_t p = 0;
      std::memcpy(&p, bild->pixel + (static_cast<std::size_t>(y) * bild->breite + x) * 2, 2);
      weg.farben_der_mitte.insert(p);
    }
  Bitmap_Befreien(bild);
}

// The first look after the start button: the set-up's note waits for the
// player over the notice.
void schauen() {
  weg.seite = skript::seite();
  mitte_lesen();
  testhilfe::ohne_fragen_schliessen();
}

TEST(StartHinweisProgramm, TheSetUpsFirstNoteStandsOnAPlainMiddleOfTheNotice) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::warten(1);
  skript::aufruf(&schauen);
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("start_hinweis", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();
  if (weg.seite.size() == 640u * 480u) testhilfe::png_schreiben("spiel_vorbereitung.png", weg.seite.data(), 640, 480);
  // The note of the manager heads the set-up took over from the installation.
  ASSERT_NE(lauf.log.find("Grafiken wurden erfolgreich konvertiert"), std::string::npos) << lauf.log;
  // One colour: the notice's plain panel, nothing of its title or drawing.
  EXPECT_EQ(weg.farben_der_mitte.size(), 1u);
  EXPECT_TRUE(lauf.fehlertexte.empty()) << lauf.fehlertexte.front();
}

}  // namespace
