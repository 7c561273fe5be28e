// The window closed while a new game is being made, in the whole program: the
// managers' entries would be lost, so the player is asked, as he is in the
// game. Closed on the welcome question of the set-up, "Abbruch" brings the
// welcome back; closed on the managers' screen with a name typed, "Abbruch"
// keeps the screen and the name, and the game started then has that manager.
// Closed in the moment the start screen's "Neues Spiel starten" was chosen,
// while the configuration is read, the question comes as soon as the set-up
// stands, and "Okay" ends the program with no game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "setup/eingang.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

constexpr int kOkayX = 150, kAbbruchX = 471, kKnopfY = 293;

bool frage_ist(const char* teil) { return std::string(Menue_Requester_Frage()).find(teil) != std::string::npos; }
bool verlassen_frage() { return frage_ist("wirklich verlassen"); }
bool begruessung() { return frage_ist("Sie beginnen ein neues Spiel"_w); }
bool manager_screen() {
  return *Menue_Requester_Frage() == '\0' && Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START);
}

// A step of the road: true when it is done and the next one is due.
using Schritt = bool (*)();

struct Lauf {
  std::vector<Schritt> schritte;
  std::size_t schritt = 0;
  int blicke = 0;
  std::vector<uint16_t> bild;
  std::string name_im_spiel;
};
Lauf lauf;

void schauen() {
  if (++lauf.blicke > 20000 || lauf.schritt >= lauf.schritte.size()) {
    testhilfe::ohne_fragen_schliessen();
    return;
  }
  if (skript::offen() == 0 && lauf.schritte[lauf.schritt]()) ++lauf.schritt;
  testhilfe::nochmal_schauen(&schauen);
}

void laufen_lassen(const std::string& name) {
  testhilfe::eingabe_neu();
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::aufruf(&schauen);
  const testhilfe::Programmlauf l = testhilfe::programm_laufen_lassen(name, "", nullptr, testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  EXPECT_EQ(lauf.schritt, lauf.schritte.size()) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  EXPECT_EQ(l.ergebnis, 0);
}

}  // namespace

TEST(EinrichtungBeendenProgramm, AskedOnNoTheSetUpGoesOnWithWhatWasEntered) {
  lauf = Lauf{};
  lauf.schritte = {
      // The welcome question stands: the window closed.
      [] {
        if (!begruessung()) return false;
        skript::schliessen();
        return true;
      },
      // Asked; "Abbruch", and the welcome comes back: "Ja, ich starte sofort !".
      [] {
        if (!verlassen_frage()) return false;
        testhilfe::klicken(kAbbruchX, kKnopfY);
        return true;
      },
      [] {
        if (!begruessung()) return false;
        testhilfe::klicken(kOkayX, kKnopfY);
        return true;
      },
      // The managers' screen: a name typed, then the window closed.
      [] {
        if (!manager_screen()) return false;
        testhilfe::klicken(180, 96);
        skript::text("Jürgen Großmann");
        skript::tippen(host::VK_RETURN);
        skript::warten(40);
        skript::schliessen();
        return true;
      },
      [] {
        if (!verlassen_frage()) return false;
        skript::aufruf([] { lauf.bild = skript::gezeigt(); });
        testhilfe::klicken(kAbbruchX, kKnopfY);
        return true;
      },
      // The screen again, the name kept: the game begins.
      [] {
        if (!manager_screen()) return false;
        testhilfe::klicken(535, 443);
        return true;
      },
      [] {
        if (!frage_ist("Spiel nun beginnen")) return false;
        testhilfe::klicken(kOkayX, kKnopfY);
        return true;
      },
      // The first turn's notices are clicked away.
      [] {
        if (*Menue_Requester_Frage() != '\0') {
          testhilfe::klicken(kAbbruchX, kKnopfY);
          return false;
        }
        if (!testhilfe::am_zug()) return false;
        const char* name = Team_String(MANAGER_NAME, Menue_Screen.manager, nullptr, WERT_LESEN);
        lauf.name_im_spiel = name ? name : "";
        return true;
      },
  };
  laufen_lassen("einrichtung_beenden");
  EXPECT_EQ(lauf.name_im_spiel, "Jürgen Großmann"_w);
  ASSERT_EQ(lauf.bild.size(), 640u * 480u);
  testhilfe::png_schreiben("einrichtung_beenden_frage.png", lauf.bild.data(), 640, 480);
}

TEST(EinrichtungBeendenProgramm, ClosedWhileTheConfigurationIsReadTheSetUpAsksFirst) {
  lauf = Lauf{};
  lauf.schritte = {
      [] {
        if (!verlassen_frage()) return false;
        testhilfe::klicken(kOkayX, kKnopfY);
        return true;
      },
  };
  testhilfe::eingabe_neu();
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  // The close comes right behind the start screen's choice.
  skript::schliessen();
  skript::aufruf(&schauen);
  const testhilfe::Programmlauf l = testhilfe::programm_laufen_lassen("einrichtung_beenden_start", "", nullptr,
                                                                      testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  EXPECT_EQ(lauf.schritt, lauf.schritte.size()) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  EXPECT_EQ(l.ergebnis, 0);
  // No game was begun.
  EXPECT_EQ(l.log.find("Zeit: "), std::string::npos);
}
