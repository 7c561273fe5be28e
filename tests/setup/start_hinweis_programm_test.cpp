// The start notice as a new player meets it: he presses "Neues Spiel
// starten", and the game shows its notice picture while it gets ready. The
// picture keeps its middle plain, where a box of the preparation stands, so
// that none sits on the picture's title or drawing. On a fresh installation
// the first note, that the manager heads were taken over, is the game's own
// requester with its button: a click beside the button leaves it standing,
// its button goes on, and the notice picture comes back
// (koepfe_konvertiert.png).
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

// The notice picture as the resource file holds it, unpacked; null when it
// does not load.
Bitmap* hinweis_laden() {
  const int handle = Resource_Datei_Tabelle[0].handle;
  auto* bild = static_cast<Bitmap*>(Load_Resource(handle, kStartHinweis, 16, nullptr));
  if (bild != nullptr && bild->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(bild, bild->bits);
    Bitmap_Befreien(bild);
    bild = offen;
  }
  return bild;
}

// The colours of the notice picture in the band where the set-up's centred
// questions and notes stand (their boxes are 300 wide, up to 150 high).
void mitte_lesen() {
  Bitmap* bild = hinweis_laden();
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

struct Meldung {
  int schritt = 0;
  int blicke = 0;
  std::vector<uint16_t> seite;      // the page while the note stood
  bool knopf = false;               // its button was on the screen
  bool nach_klick_daneben = false;  // it still stood after clicks beside the button
  bool weg = false;                 // it was gone after the click on its button
  int titel_anders = -1;            // pixels of the notice picture's title band not shown then
  int ok_x = 0, ok_y = 0;
} meldung;

bool koepfe_meldung() { return std::strstr(Menue_Requester_Frage(), "-Grafiken wurden erfolgreich konvertiert"); }

void meldung_ansehen() {
  Meldung& m = meldung;
  if (testhilfe::blicke_erschoepft(m.blicke, 5000)) return;
  switch (m.schritt) {
    case 0:  // the note comes once the start button's second has passed
      if (!koepfe_meldung()) break;
      if (const Menue_Icon* ok = Menue_Screen_Icon_Aus_Nummer(REQUESTER_OK)) {
        m.knopf = Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_OK) && !(ok->status & STATUS_AUS);
        m.ok_x = ok->x + ok->breite / 2, m.ok_y = ok->y + ok->hoehe / 2;
      }
      skript::warten(40);
      skript::aufruf([] { meldung.seite = skript::seite(); });
      // Beside the button: on the note's text, and on the page around it.
      testhilfe::klicken(320, 200);
      testhilfe::klicken(40, 40);
      m.schritt = 1;
      break;
    case 1:
      if (skript::offen() > 0) break;
      m.nach_klick_daneben = koepfe_meldung();
      testhilfe::klicken(m.ok_x, m.ok_y);
      m.schritt = 2;
      break;
    case 2:
      if (skript::offen() > 0) break;
      m.weg = !koepfe_meldung();
      // The notice picture stands again, its title band whole (the bars of
      // the preparation come below it).
      if (Bitmap* bild = hinweis_laden()) {
        const std::vector<uint16_t> seite = skript::seite();
        m.titel_anders = 0;
        for (int y = 60; y < 150; ++y)
          for (int x = 0; x < 640; ++x) {
            uint16_t p = 0;
            std::memcpy(&p, bild->pixel + (static_cast<std::size_t>(y) * bild->breite + x) * 2, 2);
            m.titel_anders += seite[static_cast<std::size_t>(y * 640 + x)] != p;
          }
        Bitmap_Befreien(bild);
      }
      testhilfe::ohne_fragen_schliessen();
      return;
    default: break;
  }
  testhilfe::nochmal_schauen(&meldung_ansehen);
}

TEST(StartHinweisProgramm, TheConvertedHeadsNoteWaitsForItsButton) {
  testhilfe::eingabe_neu();
  meldung = Meldung{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::koepfe_selbst = true;
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::aufruf(&meldung_ansehen);
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("koepfe_konvertiert", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();
  ASSERT_EQ(meldung.seite.size(), 640u * 480u) << "the note of the converted heads never stood";
  testhilfe::png_schreiben("koepfe_konvertiert.png", meldung.seite.data(), 640, 480);
  EXPECT_NE(lauf.log.find("3 Managerk"), std::string::npos);
  EXPECT_TRUE(meldung.knopf);
  EXPECT_TRUE(meldung.nach_klick_daneben);
  EXPECT_TRUE(meldung.weg);
  EXPECT_EQ(meldung.titel_anders, 0);
  EXPECT_TRUE(lauf.fehlertexte.empty()) << lauf.fehlertexte.front();
}

}  // namespace
