// A cut-scene of the day's events as a player meets it in the whole program:
// the days run from the menus until the dice bring one to the manager's club;
// it waits for the player, who ends it with its end button, and the menus come
// back. The scene stands over the day's page darkened, and its frame hides
// the day's panel whole: beside the frame nothing of it shows. Nothing drawn
// on the way runs past its box. Picture: zwischenszene.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/skript.h"
#include "records/kalender_anzeige.h"
#include "menu/hotspot.h"
#include "menu/animation.h"
#include "menu/haken.h"
#include "menu/menue.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

using testhilfe::am_zug;
using testhilfe::klicken;

struct Lauf {
  int tage = 0;                        // turns ended with "Weiter"
  int gesehen = 0;                     // looks at the scene while it stood
  bool beendet = false;                // the end button was clicked
  bool zurueck = false;                // the menus came back after it
  std::vector<uint16_t> seite;         // the screen while the scene stood
  int rx = 0, ry = 0, rb = 0, rh = 0;  // the scene's frame on it
};
Lauf lauf;

// The points of the screen beside the scene's frame (above the pointer's
// rows) that differ from the page's background in its corner.
int fremde_punkte_neben_dem_rahmen(int* erster_x, int* erster_y) {
  int n = 0;
  if (lauf.seite.size() != 640u * 480u) return -1;
  const uint16_t grund = lauf.seite[0];
  for (int y = 0; y < 440; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool im_rahmen = x >= lauf.rx && x < lauf.rx + lauf.rb && y >= lauf.ry && y < lauf.ry + lauf.rh;
      if (im_rahmen || lauf.seite[static_cast<std::size_t>(y) * 640 + x] == grund) continue;
      if (n++ == 0) *erster_x = x, *erster_y = y;
    }
  return n;
}

bool weiter() {
  if (testhilfe::szene_offen()) {
    // The scene waits for the player: looked at a while, then ended.
    if (++lauf.gesehen == 1) {
      testhilfe::bild("zwischenszene.png");
      host::skript::aufruf([] {
        lauf.seite = host::skript::seite();
        const Hotspot_Element& rahmen = Animation_Liste()[0];
        lauf.rx = rahmen.x, lauf.ry = rahmen.y, lauf.rb = rahmen.breite, lauf.rh = rahmen.hoehe;
      });
    } else if (lauf.gesehen == 40 && !lauf.beendet) {
      testhilfe::szene_beenden();
      lauf.beendet = true;
    }
    return true;
  }
  if (lauf.beendet) {
    if (!am_zug()) return true;
    lauf.zurueck = true;
    return false;
  }
  if (am_zug()) {
    if (lauf.tage >= 40) return false;
    // The menus come back every day.
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
    ++lauf.tage;
    klicken(580, 460);  // the turn's end
    host::skript::warten(100);
  }
  return true;
}

TEST(ZwischenszeneProgramm, ASceneOfTheDayStandsOverTheMenusUntilThePlayerEndsIt) {
  lauf = Lauf{};
  testhilfe::szenen_selbst = true;
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("zwischenszene", &weiter, 600000);
  ASSERT_EQ(l.ergebnis, 0);
  ASSERT_GT(lauf.gesehen, 0) << "no scene in " << lauf.tage << " days";
  EXPECT_GE(lauf.gesehen, 40) << "the scene did not wait for the player";
  EXPECT_TRUE(lauf.zurueck);
  // The day's panel, over which the day runs, lies under the frame.
  EXPECT_LE(lauf.rx, KALENDER_PANEL_X);
  EXPECT_GE(lauf.rx + lauf.rb, KALENDER_PANEL_X + KALENDER_PANEL_BREITE);
  EXPECT_LE(lauf.ry, KALENDER_PANEL_Y);
  EXPECT_GE(lauf.ry + lauf.rh, KALENDER_PANEL_Y + KALENDER_PANEL_HOEHE);
  int x = -1, y = -1;
  EXPECT_EQ(fremde_punkte_neben_dem_rahmen(&x, &y), 0) << "first at " << x << ", " << y;
  EXPECT_EQ(testhilfe::ueberlaeufe_zeilen(l), "");
  EXPECT_EQ(l.bilder.size(), 1u);
}

// Scenes of the days as they end without their end button: the first by a
// click on the darkened page beside its frame, the second by a key, the third
// left alone: it ends by itself once its caption has stood a while.
struct Enden {
  int tage = 0;
  int szenen = 0;               // scenes met
  int blicke = 0;               // looks at the scene that is up
  uint32_t anfang = 0;          // the clock when it was first seen
  std::vector<uint32_t> dauer;  // how long each stood
  bool festgehalten = false;    // the third one's picture taken
};
Enden enden;

bool ohne_endknopf() {
  if (testhilfe::szene_offen()) {
    if (enden.blicke++ == 0) {
      ++enden.szenen;
      enden.anfang = host::skript::uhr();
    }
    // Given a moment to start, then ended by the player, or not.
    if (enden.blicke == 20 && enden.szenen == 1) klicken(30, 30);
    if (enden.blicke == 20 && enden.szenen == 2) host::skript::tippen('X');
    if (enden.szenen == 3 && !enden.festgehalten && host::skript::uhr() - enden.anfang > ANIMATION_SELBST_ENDE_MS / 2) {
      enden.festgehalten = true;
      testhilfe::bild("zwischenszene_selbst.png");
    }
    // A scene that never ends is given up on.
    return host::skript::uhr() - enden.anfang < 20 * ANIMATION_SELBST_ENDE_MS;
  }
  if (enden.blicke > 0) {
    enden.dauer.push_back(host::skript::uhr() - enden.anfang);
    enden.blicke = 0;
  }
  if (enden.szenen >= 3) return false;
  if (am_zug() && host::skript::offen() == 0) {
    if (enden.tage >= 200) return false;
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
    ++enden.tage;
    klicken(580, 460);  // the turn's end
    host::skript::warten(100);
  }
  return true;
}

TEST(ZwischenszeneProgramm, AClickAnywhereOrAKeyEndsASceneAndLeftAloneItEndsByItself) {
  enden = Enden{};
  testhilfe::szenen_selbst = true;
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("zwischenszene_enden", &ohne_endknopf,
                                                                          600000);
  ASSERT_EQ(l.ergebnis, 0);
  ASSERT_EQ(enden.dauer.size(), 3u) << enden.szenen << " scenes in " << enden.tage << " days";
  EXPECT_LT(enden.dauer[0], ANIMATION_SELBST_ENDE_MS) << "the click beside the frame did not end the scene";
  EXPECT_LT(enden.dauer[1], ANIMATION_SELBST_ENDE_MS) << "the key did not end the scene";
  EXPECT_GE(enden.dauer[2], ANIMATION_SELBST_ENDE_MS) << "the scene left alone ended before its caption was read";
  EXPECT_LT(enden.dauer[2], 20 * ANIMATION_SELBST_ENDE_MS) << "the scene left alone did not end";
  EXPECT_EQ(l.bilder.size(), 1u);
}

// The club's name in the strip under a scene of the day, the road as above:
// "FC Arvenbrueck" is too long for the strip in its font; it takes the
// smaller font or the club's short name, whole, never cut with "\x85"
// (szene_name.png).
struct Namenslauf {
  int tage = 0, gesehen = 0;
  std::string name, kurz;
  std::vector<std::string> texte;
};
Namenslauf nl;

bool namen_weiter() {
  if (testhilfe::szene_offen()) {
    if (++nl.gesehen == 1) {
      testhilfe::bild("szene_name.png");
      host::skript::aufruf([] { nl.texte = testhilfe::mitgeschrieben(); });
    } else if (nl.gesehen == 10) {
      testhilfe::szene_beenden();
      return false;
    }
    return true;
  }
  if (am_zug() && host::skript::offen() == 0) {
    if (nl.tage >= 40) return false;
    const int team = Menue_Screen.manager;
    const Menue_Spiel_Anbindung& spiel = Menue_Spiel_Haken;
    nl.name = spiel.Team_String(193, team) ? spiel.Team_String(193, team) : "";
    nl.kurz = spiel.Team_String(194, team) ? spiel.Team_String(194, team) : "";
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
    ++nl.tage;
    testhilfe::texte_mitschreiben();
    klicken(580, 460);
    host::skript::warten(100);
  }
  return true;
}

TEST(ZwischenszeneProgramm, TheClubsNameUnderASceneStandsWhole) {
  nl = Namenslauf{};
  testhilfe::szenen_selbst = true;
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("szene_name", &namen_weiter, 600000);
  ASSERT_EQ(l.ergebnis, 0);
  ASSERT_GT(nl.gesehen, 0) << "no scene in " << nl.tage << " days";
  ASSERT_FALSE(nl.name.empty());
  // The strip's text: the name or the short name as a whole, after its colour.
  bool ganz = false, gekuerzt = false;
  for (const std::string& t : nl.texte) {
    if (t.size() < 7 || t.rfind("^c", 0) != 0) continue;
    const std::string text = t.substr(7);
    ganz = ganz || text == nl.name || text == nl.kurz;
    gekuerzt = gekuerzt ||
               (!text.empty() && text.back() == '\x85' && nl.name.rfind(text.substr(0, text.size() - 1), 0) == 0);
  }
  EXPECT_TRUE(ganz) << nl.name << " / " << nl.kurz;
  EXPECT_FALSE(gekuerzt);
  EXPECT_EQ(l.bilder.size(), 1u);
}

}  // namespace
