// The wait between two turns in the whole program: after "Weiter" the game
// runs the days (and the match days of other clubs) up to the next turn.
// A short wait shows nothing new; a long one never leaves the player more
// than about two seconds without a sign: the progress bar comes up, its
// figure follows the days toward the next turn, it stands neither beside the
// results viewer nor beside a shown match, and it is gone before the manager's
// screen comes back. The page with the bar goes into the build folder as
// weiter_fortschritt.png.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/bitmap.h"
#include "graphics/fortschritt.h"
#include "graphics/screen.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "match/spielfeld_szene.h"
#include "records/kalender.h"
#include "screens/matchview/teamscreen_phasen.h"
#include "screens/matchview/wettbewerb_screen.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Warten {
  int32_t von_tag = -1, bis_tag = -1;
  int blicke = 0;
  int mit_balken = 0;
  int balken_neben_anderem = 0;  // looks with the bar beside the viewer or a shown match
  int erste_felder = -1, meiste_felder = -1, volle_felder = 0;
  bool ohne_zeichen = false;
  uint32_t ohne_seit = 0, laengste_ohne = 0;
};

struct Lauf {
  int schritt = 0;
  Warten kurz, lang;
  bool balken_beim_zug = false;  // the bar still up when a manager's screen came
};
Lauf lauf;

// The bar's segments that stand filled on the page, and how many it has.
int gefuellte_felder(int* alle) {
  int32_t x = 0, y = 0, breite = 0;
  const Bitmap* seite = Screen_Seiten.seite[0];
  if (!Fortschritt_Lage(&x, &y, &breite) || seite == nullptr || seite->bits < 15) return -1;
  *alle = (breite - 20) / 11;
  const auto* pixel = reinterpret_cast<const uint16_t*>(seite->pixel);
  int n = 0;
  // Squares of 8 pixels, 11 apart: a square's middle against the gap after it.
  const uint16_t* zeile = pixel + static_cast<std::ptrdiff_t>(y + 46) * seite->breite + x + 10;
  for (int i = 0; i < *alle; ++i)
    if (zeile[11 * i + 4] != zeile[11 * i + 9]) ++n;
  return n;
}

void ansehen(Warten& w) {
  ++w.blicke;
  const bool balken = Fortschritt_Offen() != 0;
  const bool anderes = Wettbewerb_Screen_Offen() || Spielfeld_Echtzeit() || Spielansicht_Phase_Spiele(nullptr) > 0;
  if (balken) {
    int alle = 0;
    const int felder = gefuellte_felder(&alle);
    if (w.mit_balken++ == 0) {
      w.erste_felder = felder;
      if (&w == &lauf.lang) testhilfe::bild("weiter_fortschritt.png");
    }
    w.meiste_felder = std::max(w.meiste_felder, felder);
    w.volle_felder = alle;
    if (anderes) ++w.balken_neben_anderem;
  }
  const uint32_t jetzt = skript::uhr();
  if (balken || anderes) {
    w.ohne_zeichen = false;
  } else if (!w.ohne_zeichen) {
    w.ohne_zeichen = true;
    w.ohne_seit = jetzt;
  } else {
    w.laengste_ohne = std::max(w.laengste_ohne, jetzt - w.ohne_seit);
  }
}

void weiter_klicken(Warten& w, int32_t modus) {
  Zeit_Set_Menue_Rueckkehr(modus);
  w.von_tag = Kalender_Get_Tag();
  testhilfe::klicken(580, 460);
}

bool schritt() {
  // A cut-scene of the day's events is a sign too; it is ended as a player ends it.
  if (testhilfe::szene_offen()) {
    if (lauf.schritt == 2) lauf.lang.ohne_zeichen = false;
    testhilfe::szene_beenden();
    return true;
  }
  const bool zug = testhilfe::am_zug();
  if (zug && Fortschritt_Offen()) lauf.balken_beim_zug = true;
  Warten* w = lauf.schritt == 1 ? &lauf.kurz : lauf.schritt == 2 ? &lauf.lang : nullptr;
  const bool neuer_zug = zug && (w == nullptr || Kalender_Get_Tag() != w->von_tag);
  if (!neuer_zug) {
    if (w != nullptr && !zug) ansehen(*w);
    return true;
  }
  if (w != nullptr) w->bis_tag = Kalender_Get_Tag();
  switch (lauf.schritt++) {
    case 0:  // a short wait: the menus come back the next day
      weiter_klicken(lauf.kurz, RUECKKEHR_JEDEN_TAG);
      return true;
    case 1:  // a long one: up to the club's first match day
      weiter_klicken(lauf.lang, RUECKKEHR_EIGENES_SPIEL);
      return true;
    default: return false;
  }
}

TEST(WeiterFortschrittProgramm, ALongWaitBetweenTurnsShowsTheDaysOnTheProgressBar) {
  lauf = Lauf{};
  testhilfe::szenen_selbst = true;
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("weiter_fortschritt", &schritt,
                                                                                 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  ASSERT_EQ(lauf.schritt, 3);
  // The short wait: one day, no bar flashing up.
  EXPECT_EQ(lauf.kurz.bis_tag, lauf.kurz.von_tag + 1);
  EXPECT_EQ(lauf.kurz.mit_balken, 0);
  // The long one: weeks of days, some of them other clubs' match days shown
  // in the results viewer.
  ASSERT_GT(lauf.lang.bis_tag - lauf.lang.von_tag, 14);
  ASSERT_GT(lauf.lang.mit_balken, 0);
  // The bar comes after two seconds without a sign, fading in.
  EXPECT_LT(lauf.lang.laengste_ohne, 3000u);
  EXPECT_EQ(lauf.lang.balken_neben_anderem, 0);
  // Its figure went on with the days and stood nearly full before the turn.
  EXPECT_LT(lauf.lang.erste_felder, lauf.lang.meiste_felder);
  EXPECT_GE(lauf.lang.meiste_felder * 10, lauf.lang.volle_felder * 8);
  EXPECT_FALSE(lauf.balken_beim_zug);
}

}  // namespace
