// A shown match left in the whole program: the manager's first match day is
// shown, the player leaves the view with its last button a few minutes in,
// and the day's matches play on without the view. The player is never left
// for long without a sign of the day: the results viewer takes over, and
// where nothing shows the matches (the viewer cannot open) the progress bar
// comes up after two seconds and follows the day's minute. The page with the
// bar goes into the build folder as spieltag_fortschritt.png.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/fortschritt.h"
#include "host/skript.h"
#include "match/haken.h"
#include "match/spielansicht.h"
#include "match/spielfeld.h"
#include "match/spielfeld_szene.h"
#include "match/spielszene_ressourcen.h"
#include "match/spieltag.h"
#include "records/kalender.h"
#include "screens/matchview/wettbewerb_screen.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Lauf {
  bool ohne_betrachter = false;  // the results viewer cannot open
  int schritt = 0;
  int32_t letzter_tag = -1;
  int blicke_gezeigt = 0;
  int blicke_danach = 0;  // looks at the running matches after the view had gone
  int mit_balken = 0;     // ... of them with the progress bar up
  int32_t balken_minute = -1, balken_minute_zuletzt = -1;
  // The longest stretch of the program's clock with nothing showing the day.
  bool ohne_zeichen = false;
  uint32_t ohne_seit = 0, laengste_ohne = 0;
};
Lauf lauf;

Spielfeld* gezeigt() {
  if (!Spielszene_Geladen() || !Spielfeld_Echtzeit()) return nullptr;
  Spielfeld* s = Spielansichten[0].Spielfeld;
  return s != nullptr && Spielansichten[0].Sichtbar ? s : nullptr;
}

void runde_beenden() {
  lauf.letzter_tag = Kalender_Get_Tag();
  testhilfe::klicken(580, 460);
}

void ansehen() {
  ++lauf.blicke_danach;
  const bool balken = Fortschritt_Offen() != 0;
  if (balken) {
    if (lauf.mit_balken++ == 0) {
      lauf.balken_minute = Spieltag_Minute();
      testhilfe::bild("spieltag_fortschritt.png");
    }
    lauf.balken_minute_zuletzt = Spieltag_Minute();
  }
  const bool zeichen = balken || Wettbewerb_Screen_Offen() || gezeigt() != nullptr;
  const uint32_t jetzt = skript::uhr();
  if (zeichen) {
    lauf.ohne_zeichen = false;
  } else if (!lauf.ohne_zeichen) {
    lauf.ohne_zeichen = true;
    lauf.ohne_seit = jetzt;
  } else {
    lauf.laengste_ohne = std::max(lauf.laengste_ohne, jetzt - lauf.ohne_seit);
  }
}

bool weiter() {
  const bool neuer_zug = testhilfe::am_zug() && Kalender_Get_Tag() != lauf.letzter_tag;
  switch (lauf.schritt) {
    case 0:  // the menus come back on the club's match days
      if (!neuer_zug) return true;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      runde_beenden();
      lauf.schritt = 1;
      return true;
    case 1: {  // the match day: its match shown a few minutes, then left
      if (neuer_zug) {
        runde_beenden();  // a turn before the match day
        return true;
      }
      Spielfeld* s = gezeigt();
      if (s == nullptr || ++lauf.blicke_gezeigt < 2 || s->minute < 6) return true;
      // The results viewer's pictures missing: it stays closed.
      if (lauf.ohne_betrachter) Spielfeld_Ticker_Frame = &Spielfeld_Ticker_Frame_Standard;
      testhilfe::klicken(612 + 14, 445 + 14);  // the view's last button: leave the view
      lauf.schritt = 2;
      return true;
    }
    case 2:  // the view goes
      if (gezeigt() != nullptr) return true;
      lauf.schritt = 3;
      [[fallthrough]];
    case 3:  // the rest of the day's matches
      if (neuer_zug || !Spieltag_Initialisiert()) return false;
      if (Zeit_Get_Zustand() == ZEIT_SPIELE_LAUFEN) ansehen();
      return true;
    default: return false;
  }
}

TEST(SpieltagFortschrittProgramm, TheDayAfterALeftMatchIsNeverLongWithoutASign) {
  for (const bool ohne_betrachter : {false, true}) {
    SCOPED_TRACE(ohne_betrachter ? "without the results viewer" : "with the results viewer");
    lauf = Lauf{};
    lauf.ohne_betrachter = ohne_betrachter;
    const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen(
        ohne_betrachter ? "spieltag_ohne_betrachter" : "spieltag_verlassen", &weiter, 400000);
    ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
    EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
    ASSERT_EQ(lauf.schritt, 3);
    ASSERT_GT(lauf.blicke_danach, 0);
    // The bar comes after two seconds without a sign, fading in: never much
    // longer than that without one.
    EXPECT_LT(lauf.laengste_ohne, 3000u);
    if (ohne_betrachter) {
      // The bar stood over the rest of the day and went on with its minute.
      ASSERT_GT(lauf.mit_balken, 0);
      EXPECT_GT(lauf.balken_minute_zuletzt, lauf.balken_minute);
    } else {
      // The viewer shows the day: no bar flashes up beside it.
      EXPECT_EQ(lauf.mit_balken, 0);
    }
  }
}

}  // namespace
