// The stadium page in the whole program, as a manager reaches it: the
// frame's administration tab, the stadium button, a built stand chosen and
// its build window opened; the capacity rocker one step down and a builder's
// line asks only to confirm the demolition (the headless requester says no
// and nothing changes); then another stand ordered with every question
// answered yes, which the stadium record holds and the bank books. The page
// with its build window is captured as stadion.png; with the window shut the
// ticket prices stand in its place, and the mean's rocker moves them all
// (stadion_preise.png).
#include "screens/economy/stadion_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/stadion.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "platform/mathe.h"
#include "screens/squad/sonstige_screens.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0, team = -1, warten = 0;
  int32_t gebaut = -1, ziel = -1;  // the stand made smaller, the one ordered
  Stadion_Block vorher_gebaut{}, vorher_ziel{}, nachher_gebaut{}, nachher_ziel{};
  int32_t modell = -1, bauherr = -1, plaetze = -1;
  float kosten = -1.0f;
  bool seite = false, fenster = false;
  float preise_vorher[STADION_TRIBUENEN] = {}, preise_nachher[STADION_TRIBUENEN] = {};
  std::vector<float> neubau;  // the club's building payments
};
Lauf lauf;

int32_t bauherr_fuer(int32_t modell) {
  const Stadion_Modell* m = Stadion_Modell_Zeiger(modell);
  for (int b = 0; m && b < STADION_BAUHERREN; ++b)
    if (m->bauherren[b]) return b;
  return -1;
}
void zeile_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool warten_auf(bool da) {
  if (da) {
    lauf.warten = 0;
    return true;
  }
  return ++lauf.warten < 2000;
}

bool weiter() {
  const Stadion_Daten* s = lauf.team >= 0 ? Stadion_Zeiger(lauf.team, true) : nullptr;
  switch (lauf.schritt) {
    case 0:  // the first turn: the administration tab
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      klicken(120, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the frame's stadium button
      if (!Sonstige_Screen_Offen()) return warten_auf(false);
      klicken(603 + 17, 180 + 35 * 2 + 17);
      lauf.schritt = 2;
      break;
    case 2: {  // a built stand of more than one step, and another stand to order
      if (!Stadion_Screen_Offen()) return warten_auf(false);
      lauf.seite = true;
      if (!s) return false;
      for (int i = 0; i < STADION_TRIBUENEN; ++i) {
        const Stadion_Block& b = s->bloecke[i];
        if (lauf.gebaut < 0 && b.modell > 0 && b.plaetze > 500) lauf.gebaut = i;
      }
      for (int i = STADION_TRIBUENEN - 1; i >= 0 && lauf.ziel < 0; --i)
        if (i != lauf.gebaut) lauf.ziel = i;
      if (lauf.gebaut < 0) return false;
      lauf.vorher_gebaut = s->bloecke[lauf.gebaut];
      zeile_klicken(STADION_ICON_BLOCK + lauf.gebaut);
      lauf.schritt = 3;
      break;
    }
    case 3:  // "Neubau"
      if (Stadion_Screen_Block() != lauf.gebaut) return warten_auf(false);
      zeile_klicken(STADION_ICON_NEUBAU);
      lauf.schritt = 4;
      break;
    case 4: {  // the capacity rocker's arrow down
      if (!Stadion_Screen_Bau_Offen()) return warten_auf(false);
      lauf.fenster = true;
      const Menue_Icon* w = Menue_Screen_Icon_Aus_Nummer(STADION_ICON_KAPAZITAET);
      klicken(w->x + 6, w->y + w->hoehe / 2);
      lauf.schritt = 5;
      break;
    }
    case 5:  // a builder of the stand's model: the question, answered no
      zeile_klicken(STADION_ICON_BAUHERR + bauherr_fuer(lauf.vorher_gebaut.modell));
      lauf.schritt = 6;
      break;
    case 6:  // the page with its build window; the other stand
      skript::maus_bewegen(590, 420);
      bild("stadion.png");
      lauf.vorher_ziel = s->bloecke[lauf.ziel];
      zeile_klicken(STADION_ICON_BLOCK + lauf.ziel);
      lauf.schritt = 7;
      break;
    case 7: {  // the block's first other model, from its builder, every question answered yes
      if (Stadion_Screen_Block() != lauf.ziel) return warten_auf(false);
      int32_t anzahl = 0, erstes = 0;
      Stadion_Block_Modelle(lauf.ziel, &anzahl, &erstes);
      const int knopf = lauf.vorher_ziel.modell == erstes ? 1 : 0;
      lauf.modell = erstes + knopf;
      zeile_klicken(STADION_ICON_MODELL + knopf);
      lauf.schritt = 8;
      break;
    }
    case 8: {
      if (Stadion_Screen_Kapazitaet() < 0) return warten_auf(false);
      lauf.plaetze = Stadion_Screen_Kapazitaet();
      lauf.bauherr = bauherr_fuer(lauf.modell);
      const Stadion_Bau_Plan p = Stadion_Bau_Planen(lauf.vorher_ziel, lauf.ziel, lauf.modell, lauf.bauherr,
                                                    lauf.plaetze);
      lauf.kosten = std::trunc(p.bau_kosten + p.abriss_kosten);
      // Enough money for the order, whatever the demo club holds.
      Bank_Buchen(-1, lauf.team, lauf.kosten + 10000000.0f, 1, 1, -1);
      Bank_Beobachter_Setzen([](int32_t z, int32_t, Betrag b, uint8_t k, int8_t) {
        if (z == lauf.team && (k & BUCHUNG_KATEGORIE_MASKE) == BUCHUNG_NEUBAU) lauf.neubau.push_back(b);
      });
      Menue_Requester_Unterdrueckt = 1;
      zeile_klicken(STADION_ICON_BAUHERR + lauf.bauherr);
      lauf.schritt = 9;
      break;
    }
    case 9:
      if (Stadion_Screen_Bau_Offen()) return warten_auf(false);
      Menue_Requester_Unterdrueckt = 0;
      Bank_Beobachter_Setzen(nullptr);
      lauf.nachher_gebaut = s->bloecke[lauf.gebaut];
      lauf.nachher_ziel = s->bloecke[lauf.ziel];
      for (int i = 0; i < STADION_TRIBUENEN; ++i) lauf.preise_vorher[i] = s->preise[i];
      lauf.schritt = 10;
      break;
    case 10: {  // with the window shut the prices stand there: the mean's rocker one up
      if (!Menue_Screen_Icon_Ist_Vorhanden(STADION_ICON_PREIS + STADION_TRIBUENEN)) return warten_auf(false);
      const Menue_Icon* w = Menue_Screen_Icon_Aus_Nummer(STADION_ICON_PREIS + STADION_TRIBUENEN);
      klicken(w->x + w->breite / 2 + 8, w->y + w->hoehe / 2);
      lauf.schritt = 11;
      break;
    }
    case 11: {
      bool anders = false;
      for (int i = 0; i < STADION_TRIBUENEN; ++i) anders = anders || s->preise[i] != lauf.preise_vorher[i];
      if (!anders) return warten_auf(false);
      skript::maus_bewegen(590, 420);
      bild("stadion_preise.png");
      for (int i = 0; i < STADION_TRIBUENEN; ++i) lauf.preise_nachher[i] = s->preise[i];
      lauf.schritt = 12;
      break;
    }
    case 12: return false;
    default: return false;
  }
  return true;
}

TEST(StadionProgramm, AManagerOrdersAStandOnTheStadiumPage) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("stadion", &weiter, 200000);
  Menue_Requester_Unterdrueckt = 0;
  Bank_Beobachter_Setzen(nullptr);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.seite) << ergebnis.log;
  ASSERT_TRUE(lauf.fenster) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 12) << ergebnis.log;
  // The ordered stand stands in the record, its cost booked as one building payment.
  EXPECT_EQ(lauf.nachher_ziel.modell, lauf.modell);
  EXPECT_EQ(lauf.nachher_ziel.plaetze, lauf.plaetze);
  EXPECT_EQ(lauf.nachher_ziel.bauherr, lauf.bauherr);
  EXPECT_GT(lauf.plaetze, 0);
  ASSERT_EQ(lauf.neubau.size(), 1u);
  EXPECT_FLOAT_EQ(lauf.neubau[0], lauf.kosten);
  EXPECT_GT(lauf.kosten, 0.0f);
  // The refused demolition left the first stand as it was.
  EXPECT_EQ(lauf.nachher_gebaut.modell, lauf.vorher_gebaut.modell);
  EXPECT_EQ(lauf.nachher_gebaut.plaetze, lauf.vorher_gebaut.plaetze);
  // Smaller and refused: the question asked only for the demolition.
  EXPECT_NE(ergebnis.log.find("Sie haben keinen Neubau in Auftrag gegeben."), std::string::npos) << ergebnis.log;
  EXPECT_NE(ergebnis.log.find("Bitte bestätigen Sie den Abriss der Anlagen!"_w), std::string::npos);
  // The mean's rocker moved every price together, one up in the rounded mean,
  // each price a whole number.
  float vorher = 0.0f, nachher = 0.0f;
  for (int i = 0; i < STADION_TRIBUENEN; ++i) {
    vorher += lauf.preise_vorher[i];
    nachher += lauf.preise_nachher[i];
    EXPECT_EQ(lauf.preise_nachher[i], std::round(lauf.preise_nachher[i])) << i;
  }
  EXPECT_EQ(Mathe_Runden(nachher / STADION_TRIBUENEN), Mathe_Runden(vorher / STADION_TRIBUENEN) + 1);
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
}

// The window's views as a manager switches them: the arena lists its stands
// together in one row, whose renovation asks for all stands at once and, said
// yes to, renovates every built stand; the grounds show the blocks around the
// stadium, and the stands' view lists each stand on its own. The arena with
// its stands chosen is captured as stadion_tribuenen.png, the grounds as
// stadion_gelaende.png.
struct Ansichten {
  int schritt = 0, team = -1, warten = 0;
  int ansicht_am_anfang = -1;
  bool tribuenen = false, gelaende = false, einzeln = false;
  int gebaut = 0, renoviert = 0;
};
Ansichten ansichten;

bool ansichten_warten(bool da) {
  if (da) {
    ansichten.warten = 0;
    return true;
  }
  return ++ansichten.warten < 2000;
}

bool ansichten_weiter() {
  Stadion_Daten* s = ansichten.team >= 0 ? Stadion_Zeiger(ansichten.team, true) : nullptr;
  switch (ansichten.schritt) {
    case 0:
      if (!am_zug()) break;
      ansichten.team = Menue_Screen.manager;
      klicken(120, 460);
      ansichten.schritt = 1;
      break;
    case 1:
      if (!Sonstige_Screen_Offen()) return ansichten_warten(false);
      klicken(603 + 17, 180 + 35 * 2 + 17);
      ansichten.schritt = 2;
      break;
    case 2:  // the arena: its first row holds the stands together
      if (!Stadion_Screen_Offen() || !Menue_Screen_Icon_Ist_Vorhanden(STADION_ICON_ZEILE))
        return ansichten_warten(false);
      if (!s) return false;
      ansichten.ansicht_am_anfang = Stadion_Ansicht_Modus(ansichten.team);
      // Worn stands, so that their renovation costs something.
      for (int i = 0; i < STADION_TRIBUENEN; ++i)
        if (s->bloecke[i].modell > 0) {
          s->bloecke[i].zustand = 70.0f;
          ++ansichten.gebaut;
        }
      Bank_Buchen(-1, ansichten.team, 50000000.0f, 1, 1, -1);
      zeile_klicken(STADION_ICON_ZEILE);
      ansichten.schritt = 3;
      break;
    case 3:  // "Instandsetzen": the question, answered no by the headless requester
      if (!Stadion_Screen_Tribuenen()) return ansichten_warten(false);
      ansichten.tribuenen = true;
      zeile_klicken(STADION_ICON_RENOVIEREN);
      ansichten.schritt = 4;
      break;
    case 4:  // the picture, then the same asked yes
      skript::maus_bewegen(590, 420);
      bild("stadion_tribuenen.png");
      Menue_Requester_Unterdrueckt = 1;
      zeile_klicken(STADION_ICON_RENOVIEREN);
      ansichten.schritt = 5;
      break;
    case 5:  // the grounds
      for (int i = 0; i < STADION_TRIBUENEN; ++i)
        if (s->bloecke[i].modell > 0 && s->bloecke[i].zustand >= 100.0f) ++ansichten.renoviert;
      Menue_Requester_Unterdrueckt = 0;
      zeile_klicken(STADION_ICON_ANSICHT + 2);
      ansichten.schritt = 6;
      break;
    case 6:
      if (!Menue_Screen_Icon_Ist_Vorhanden(STADION_ICON_BLOCK + STADION_FLUGHAFEN)) return ansichten_warten(false);
      ansichten.gelaende = !Menue_Screen_Icon_Ist_Vorhanden(STADION_ICON_BLOCK + 1) && !Stadion_Screen_Tribuenen();
      skript::maus_bewegen(590, 420);
      bild("stadion_gelaende.png");
      zeile_klicken(STADION_ICON_ANSICHT + 1);
      ansichten.schritt = 7;
      break;
    case 7: {  // the stands one by one: a row each, the first the first stand
      if (Stadion_Ansicht_Modus(ansichten.team) != 1 || !Menue_Screen_Icon_Ist_Vorhanden(STADION_ICON_BLOCK + 1))
        return ansichten_warten(false);
      const bool sechs = Menue_Screen_Icon_Ist_Vorhanden(STADION_ICON_ZEILE + STADION_TRIBUENEN - 1) &&
                         !Menue_Screen_Icon_Ist_Vorhanden(STADION_ICON_ZEILE + STADION_TRIBUENEN);
      ansichten.einzeln = sechs && !Menue_Screen_Icon_Ist_Vorhanden(STADION_ICON_BLOCK + STADION_FLUGHAFEN);
      zeile_klicken(STADION_ICON_ZEILE);
      ansichten.schritt = 8;
      break;
    }
    case 8:
      if (Stadion_Screen_Block() != 0) return ansichten_warten(false);
      ansichten.schritt = 9;
      return false;
    default: return false;
  }
  return true;
}

TEST(StadionProgramm, TheViewsShowTheirBlocksAndTheStandsTogether) {
  ansichten = Ansichten{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("stadion_ansichten", &ansichten_weiter,
                                                                                 200000);
  Menue_Requester_Unterdrueckt = 0;
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(ansichten.schritt, 9) << ergebnis.log;
  EXPECT_EQ(ansichten.ansicht_am_anfang, 0);
  EXPECT_TRUE(ansichten.tribuenen);
  EXPECT_NE(ergebnis.log.find("Wollen Sie alle Tribünen wieder vollständig instandsetzen?"_w), std::string::npos)
      << ergebnis.log;
  EXPECT_GT(ansichten.gebaut, 0);
  EXPECT_EQ(ansichten.renoviert, ansichten.gebaut);
  EXPECT_TRUE(ansichten.gelaende);
  EXPECT_TRUE(ansichten.einzeln);
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
}

}  // namespace
