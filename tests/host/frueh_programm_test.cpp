// What a hasty hand does before a question or a dialog stands on the screen
// is no answer to it, in the whole program: the window closed at the menus
// and a click made on the place of "Okay" while the question was still being
// drawn (or a right click, which answers a question with its default
// button) leave the question standing until the player answers it himself;
// on the start screen, "Spielstand laden" and at once a click where the
// dialog's "Laden" was to come leave the dialog standing, and the player's
// own click on "Laden" then loads the game, which goes on to the frame by
// itself; a Return made while the save dialog was being drawn saves nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/input.h"
#include "host/skript.h"
#include "menu/datei_dialog.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "platform/dialog.h"
#include "setup/spielstand.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;

constexpr int kOkayX = 150, kAbbruchX = 470, kKnopfY = 293;
// Looks at a question or dialog while it waits for its answer.
constexpr int kBlickeDarauf = 8;

int vorkommen(const std::string& text, const std::string& teil) {
  int n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

// ---- The quit question ---------------------------------------------------------

struct Frage_Lauf {
  int taste = 1;  // the hasty click's button
  int schritt = 0;
  int blicke = 0;
  int stand = 0;  // looks at which the question stood, unanswered
  std::vector<uint16_t> bild;
  bool weiter = false;  // the game went on at the menus after "Abbruch"
};
Frage_Lauf frage;

bool frage_schritt() {
  if (testhilfe::blicke_erschoepft(frage.blicke, 4000)) return false;
  switch (frage.schritt) {
    case 0:  // at the turn: the window closed, and a click at once
      if (!testhilfe::am_zug() || skript::offen() != 0) return true;
      Menue_Requester_Skript_Bedienen(true);
      skript::schliessen();
      skript::frueh([] { skript::klicken(kOkayX, kKnopfY, frage.taste); });
      frage.schritt = 1;
      return true;
    case 1:  // the question stands, look after look
      if (*Menue_Requester_Frage() == '\0') return skript::offen() != 0 || frage.stand > 0;
      if (++frage.stand == 2) frage.bild = skript::gezeigt();
      if (frage.stand < kBlickeDarauf) return true;
      testhilfe::klicken(kAbbruchX, kKnopfY);
      frage.schritt = 2;
      return true;
    case 2:  // "Abbruch": the menus again
      if (*Menue_Requester_Frage() != '\0' || skript::offen() != 0 || !testhilfe::am_zug()) return true;
      frage.weiter = true;
      Menue_Requester_Skript_Bedienen(false);
      return false;
    default: return false;
  }
}

TEST(FruehProgramm, AQuestionTakesNoClickMadeBeforeItStoodOnTheScreen) {
  for (const int taste : {1, 2}) {
    SCOPED_TRACE(taste == 1 ? "a left click on Okay" : "a right click");
    frage = Frage_Lauf{};
    frage.taste = taste;
    const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("frueh_frage", &frage_schritt, 100000);
    Menue_Requester_Skript_Bedienen(false);
    EXPECT_EQ(frage.stand, kBlickeDarauf) << "the question was answered unseen";
    EXPECT_TRUE(frage.weiter) << "step " << frage.schritt;
    // Answered once, by "Abbruch".
    EXPECT_EQ(vorkommen(l.log, "Menue_Requester: Antwort \"Ja\""), 0);
    EXPECT_EQ(vorkommen(l.log, "Menue_Requester: Antwort \"Nein\""), 1);
    EXPECT_EQ(vorkommen(l.log, "Menue_Datei_Dialog"), 0);
    if (taste == 1 && frage.bild.size() == 640u * 480u)
      testhilfe::png_schreiben("frage_nach_fruehem_klick.png", frage.bild.data(), 640, 480);
  }
}

// ---- The dialogs ---------------------------------------------------------------

bool gespeichert = false;
bool speichern_am_zug() {
  if (!testhilfe::am_zug()) return true;
  gespeichert = Disk_Spiel_Speichern_Unter("am_zug.wqs") == 1;
  return false;
}

struct Dialog_Lauf {
  int schritt = 0;
  int blicke = 0;
  int stand = 0;  // looks at which the dialog stood, nothing chosen
  std::vector<uint16_t> bild_dialog, bild_frame;
  bool am_zug = false;
};
Dialog_Lauf dialog;

void dialog_schauen() {
  if (++dialog.blicke > 20000) {
    testhilfe::ohne_fragen_schliessen();
    return;
  }
  switch (dialog.schritt) {
    case 0:  // the load dialog stands, look after look
      if (!Menue_Datei_Dialog_Offen()) {
        if (dialog.stand > 0) dialog.schritt = 9;
        break;
      }
      if (++dialog.stand == 2) dialog.bild_dialog = skript::gezeigt();
      if (dialog.stand < kBlickeDarauf) break;
      // The player's own click on "Laden".
      testhilfe::klicken(DATEI_DIALOG_OK_X + 20, DATEI_DIALOG_KNOPF_Y + 10);
      dialog.schritt = 1;
      break;
    case 1:  // the game loaded goes on to the frame with no further input
      if (!testhilfe::am_zug()) break;
      dialog.am_zug = true;
      dialog.bild_frame = skript::gezeigt();
      // The save dialog opened by its key, a Return made while it is drawn.
      skript::taste('I', true);
      for (int i = 0; i < 5; ++i) skript::warten(10);
      skript::frueh([] {
        skript::taste('I', false);
        skript::tippen(host::VK_RETURN);
      });
      dialog.stand = 0;
      dialog.schritt = 2;
      break;
    case 2:  // the save dialog stands; cancelled
      if (!Menue_Datei_Dialog_Offen()) {
        if (dialog.stand > 0) dialog.schritt = 9;
        break;
      }
      if (++dialog.stand < kBlickeDarauf) break;
      testhilfe::klicken(DATEI_DIALOG_ABBRUCH_X + 20, DATEI_DIALOG_KNOPF_Y + 10);
      dialog.schritt = 3;
      break;
    case 3:
      if (Menue_Datei_Dialog_Offen() || !testhilfe::am_zug()) break;
      testhilfe::ohne_fragen_schliessen();
      return;
    default: testhilfe::ohne_fragen_schliessen(); return;
  }
  testhilfe::nochmal_schauen(&dialog_schauen);
}

TEST(FruehProgramm, ALoadDialogTakesNoClickMadeBeforeItStoodAndTheLoadGoesOnByItself) {
  gespeichert = false;
  const testhilfe::Programmlauf erster = testhilfe::schrittweise_laufen_lassen("frueh_dialog", &speichern_am_zug,
                                                                               100000);
  ASSERT_TRUE(gespeichert);

  dialog = Dialog_Lauf{};
  testhilfe::eingabe_neu();
  Datei_Dialog_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_LADEN);
  // At once, where "Laden" is to come.
  skript::frueh([] { skript::klicken(DATEI_DIALOG_OK_X + 20, DATEI_DIALOG_KNOPF_Y + 10); });
  skript::warten(20);
  skript::aufruf(&dialog_schauen);
  const testhilfe::Programmlauf l = testhilfe::programm_nochmal_laufen_lassen(erster, "frueh_dialog", nullptr,
                                                                              testhilfe::SKRIPT_VON_ANFANG);
  Datei_Dialog_Skript_Bedienen(false);

  EXPECT_EQ(dialog.stand, kBlickeDarauf) << "a dialog was answered unseen; step " << dialog.schritt;
  EXPECT_TRUE(dialog.am_zug) << "the loaded game did not come to the frame; step " << dialog.schritt;
  EXPECT_EQ(vorkommen(l.log, "Menue_Datei_Dialog: gewählt"_w), 1);
  EXPECT_EQ(vorkommen(l.log, "Binaeren Spielstand gespeichert"), 0);
  EXPECT_EQ(vorkommen(l.log, "Menue_Datei_Dialog: abgebrochen"), 1);
  if (dialog.bild_dialog.size() == 640u * 480u)
    testhilfe::png_schreiben("ladedialog_nach_fruehem_klick.png", dialog.bild_dialog.data(), 640, 480);
  if (dialog.bild_frame.size() == 640u * 480u)
    testhilfe::png_schreiben("geladen_ohne_weitere_eingabe.png", dialog.bild_frame.data(), 640, 480);
}

}  // namespace
