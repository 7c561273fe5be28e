// The line-up screen in the whole program, as a player opens it: the figures
// stand in frames of their position class, shaded by the line-up state; the
// club's hired assistants and doctors stand above the pitch with their names,
// and a click on one opens his card on the staff page; the other team's list
// has its own colour sort and quick sort, which leave the squad list's alone.
// Pictures: kader_aufstellung_stab.png, kader_stab_karte.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "screens/kit/kopf_blit.h"
#include "screens/squad/personal_screen.h"
#include "screens/squad/spieler_einsetzen.h"
#include "squad/assis.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0, team = -1;
  // Figures: frames right, and the ring's colour by frame.
  int figuren = 0, frame_falsch = 0, farbe_falsch = 0, frames_verschieden = 0;
  // Staff: hired ones shown by name, in slot order, the doctors' word.
  std::vector<std::string> assis_erwartet, assis_gezeigt, aerzte_erwartet, aerzte_gezeigt;
  std::vector<int> arzt_worte;
  std::string assi_hilfe;
  int erster_assi = -1;
  // Sorting.
  uint32_t links_vorher = 0, links_schnell_vorher = 0, rechts_schnell_vorher = 0;
  uint32_t links_schnell_danach = 0, rechts_schnell_danach = 0, links_nachher = 0, rechts_nachher = 0;
  bool rechts_nach_alter = false;
  int rechts_zeilen = 0;
  // Staff names on the cards that do not fit or lose a word.
  std::vector<std::string> namen_zu_breit;
  // The card.
  bool karte_offen = false;
  int karte_seite = -1, karte_slot = -1;
  // An injured player's row carries the word of his doctor; the other rows none.
  int verletzter = -1, arzt_erwartet = -2, arzt_zeile = -3, andere_mit_arzt = 0;
};
Lauf lauf;

void knopf_klicken(int nummer) {
  const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (k) klicken(k->x + k->breite / 2, k->y + k->hoehe / 2);
}

const Menue_Icon* auf_schirm(int nummer) {
  return Menue_Screen_Icon_Ist_Vorhanden(nummer) ? Menue_Screen_Icon_Aus_Nummer(nummer) : nullptr;
}

void figuren_pruefen() {
  std::map<int, uint16_t> ring;  // frame -> the pixel in the middle of the ring's left edge
  for (int n = EINSETZEN_ICON_FIGUR; n < EINSETZEN_ICON_FIGUR + EINSETZEN_FIGUREN; ++n) {
    const Menue_Icon* f = auf_schirm(n);
    const Bitmap* b = f ? Menue_Screen.bitmap[n] : nullptr;
    if (b == nullptr || f->frei_3 != lauf.team) continue;
    ++lauf.figuren;
    const uint32_t fl = static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, f->frei_1, 0, WERT_LESEN));
    const int frame = Kopf_Blit_Frame(Spieler_Art(f->frei_1), fl);
    lauf.frame_falsch += f->frei_2 != frame;
    const uint16_t px = reinterpret_cast<const uint16_t*>(b->pixel)[(b->hoehe / 2) * b->breite];
    if (ring.count(frame))
      lauf.farbe_falsch += ring[frame] != px;
    else
      ring[frame] = px;
  }
  std::map<uint16_t, int> farben;
  for (const auto& [frame, px] : ring) ++farben[px];
  lauf.frames_verschieden = static_cast<int>(farben.size()) == static_cast<int>(ring.size()) ? 1 : 0;
  lauf.frames_verschieden *= static_cast<int>(ring.size());
}

void stab_pruefen() {
  const Assis_Stab assis = Assis_Assistenten(lauf.team), aerzte = Assis_Aerzte(lauf.team);
  for (int s = 0; s < ASSI_PLAETZE; ++s) {
    if (Assis_Stab_Eingestellt(assis, s)) {
      lauf.assis_erwartet.push_back(Assis_Assistent_Profil(s)->name);
      if (lauf.erster_assi < 0) lauf.erster_assi = s;
    }
    if (Assis_Stab_Eingestellt(aerzte, s)) lauf.aerzte_erwartet.push_back(Assis_Arzt_Profil(s)->name);
  }
  for (int k = 0; k < EINSETZEN_STAB; ++k) {
    const Menue_Icon* i = auf_schirm(EINSETZEN_ICON_STAB + k);
    if (i == nullptr) continue;
    (k < 4 ? lauf.assis_gezeigt : lauf.aerzte_gezeigt).push_back(i->info ? i->info : "");
    if (k >= 4) lauf.arzt_worte.push_back(i->frei_1);
  }
  if (Menue_Icon* i = Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_STAB)
                          ? Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_STAB)
                          : nullptr)
    lauf.assi_hilfe = i->hilfe ? i->hilfe(i) : "";
}

// Inside each position class the other team's rows go youngest first (ages
// at 20 and below, and at 35 and above, rate alike and keep their order).
void rechte_liste_pruefen() {
  lauf.rechts_nach_alter = true;
  int klasse = -1, wert = 101;
  for (int k = 0; k < EINSETZEN_ZEILEN; ++k) {
    const Menue_Icon* r = auf_schirm(EINSETZEN_ICON_ZEILE_RECHTS + k);
    if (r == nullptr || r->frei_1 >= 0xFFF0) continue;
    ++lauf.rechts_zeilen;
    const int kl = Spieler_Art(r->frei_1);
    const int w = std::clamp((35 - Spieler_Alter(r->frei_1)) * 100 / 15, 0, 100);
    if (kl == klasse && w > wert) lauf.rechts_nach_alter = false;
    klasse = kl, wert = w;
  }
}

bool weiter() {
  switch (lauf.schritt) {
    case 0: {
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      // A player of the squad hurt for a few weeks before the screen opens.
      int32_t kader[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(lauf.team, kader, MAX_SPIELER_PRO_TEAM, 0);
      if (n < 12) return false;
      lauf.verletzter = kader[n - 1];
      Spieler_Wert(SP_VERLETZUNG, lauf.verletzter, 0, WERT_SCHREIBEN);
      Spieler_Wert(SP_VERLETZUNG_TAGE, lauf.verletzter, 20, WERT_SCHREIBEN);
      Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, lauf.verletzter, TEAMSP_FLAG_VERLETZT, WERT_BITS_SETZEN);
      Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, lauf.verletzter, 0x30, WERT_BITS_LOESCHEN);
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    }
    case 1:  // the screen: figures and staff; then the right list's colour sort
      if (!Spieler_Einsetzen_Offen()) break;
      lauf.arzt_erwartet = Assis_Arzt_Fuer_Spieler(lauf.team, lauf.verletzter, nullptr);
      for (int k = 0; k < EINSETZEN_ZEILEN; ++k) {
        const Menue_Icon* r = auf_schirm(EINSETZEN_ICON_ZEILE + k);
        if (r == nullptr) continue;
        const int wort = Spieler_Einsetzen_Zeile_Arzt(r->nummer);
        if (r->frei_1 == lauf.verletzter)
          lauf.arzt_zeile = wort;
        else
          lauf.andere_mit_arzt += wort != -1;
      }
      // Before the first match day there is no opponent: a club is chosen
      // for the other side, as the pitch's menu does.
      if (Spieler_Einsetzen_Andere() < 0)
        for (int t = 0; t < Team_Anzahl(); ++t) {
          int32_t spieler[MAX_SPIELER_PRO_TEAM];
          if (t == lauf.team || Teamspieler_Ins_Array(t, spieler, MAX_SPIELER_PRO_TEAM, 0) < 16) continue;
          Spieler_Einsetzen_Andere_Setzen(t);
          break;
        }
      figuren_pruefen();
      stab_pruefen();
      lauf.links_vorher = Spieler_Einsetzen_Farbsort(lauf.team);
      lauf.links_schnell_vorher = Manager_Icon_Button_Lesen(lauf.team, EINSETZEN_ICON_SCHNELL);
      lauf.rechts_schnell_vorher = Manager_Icon_Button_Lesen(lauf.team, EINSETZEN_ICON_SCHNELL_RECHTS);
      knopf_klicken(EINSETZEN_ICON_FARBSORT_RECHTS);
      lauf.schritt = 2;
      break;
    case 2: {  // the quick sort of the right list: by age
      lauf.links_schnell_danach = Manager_Icon_Button_Lesen(lauf.team, EINSETZEN_ICON_SCHNELL);
      lauf.rechts_schnell_danach = Manager_Icon_Button_Lesen(lauf.team, EINSETZEN_ICON_SCHNELL_RECHTS);
      Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_SCHNELL_RECHTS);
      if (k == nullptr) return false;
      const int x = k->x + k->breite / 2, y = k->y + k->hoehe / 2;
      testhilfe::rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(*Spieler_Einsetzen_Schnell_Menue(k), 15, x, y);  // "Alter"
      lauf.schritt = 3;
      break;
    }
    case 3:
      lauf.links_nachher = Spieler_Einsetzen_Farbsort(lauf.team);
      lauf.rechts_nachher = Spieler_Einsetzen_Farbsort(lauf.team, EINSETZEN_ICON_FARBSORT_RECHTS);
      rechte_liste_pruefen();
      // The pointer rests on the empty panel below the tactics.
      skript::maus_bewegen(520, 432);
      bild("kader_aufstellung_stab.png");
      knopf_klicken(EINSETZEN_ICON_STAB);
      lauf.schritt = 4;
      break;
    case 4:  // the first assistant's card on the staff page
      lauf.karte_offen = Personal_Screen_Offen();
      lauf.karte_slot = Personal_Detail_Slot(&lauf.karte_seite);
      // Every name of both catalogues whole on an 80-pixel card: the first
      // line beside the 14-pixel detail button, the second across the card.
      for (int seite = 0; seite < 2; ++seite)
        for (int s = 0; s < ASSI_PLAETZE; ++s) {
          const char* name = seite == 0 ? Assis_Assistent_Profil(s)->name : Assis_Arzt_Profil(s)->name;
          const std::vector<std::string> z = Personal_Karte_Zeilen(name, 80 - 14 - 8, 80 - 4);
          // The smallest font of the cards.
          Font* klein = Font_Get(4);
          std::string ganz;
          bool passt = klein && !z.empty() && z.size() <= 3;
          for (std::size_t i = 0; passt && i < z.size(); ++i) {
            passt = Text_Breite(klein, z[i].c_str()) <= (i == 0 ? 80 - 14 - 8 : 80 - 4);
            if (!z[i].empty()) ganz += (ganz.empty() ? "" : " ") + z[i];
          }
          if (!passt || ganz != name) lauf.namen_zu_breit.push_back(name);
        }
      bild("kader_stab_karte.png");
      lauf.schritt = 5;
      break;
    default: return false;
  }
  return true;
}

TEST(KaderStabProgramm, FramesStaffAndTheRightListsOwnSortOnTheLineUpScreen) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("kader_stab", &weiter, 30000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 5) << ergebnis.log;
  EXPECT_EQ(ergebnis.bilder.size(), 2u);

  // Figures: each in the frame of his class and state; one colour per frame.
  EXPECT_GE(lauf.figuren, 11);
  EXPECT_EQ(lauf.frame_falsch, 0);
  EXPECT_EQ(lauf.farbe_falsch, 0) << "figures of one frame share the ring's colour";
  EXPECT_GE(lauf.frames_verschieden, 4) << "goalkeeper, defenders, midfielders, forwards, bench differ";

  // Staff: the new game's club has hired some; all shown, by name, in slot order.
  ASSERT_FALSE(lauf.assis_erwartet.empty());
  EXPECT_EQ(lauf.assis_gezeigt, lauf.assis_erwartet);
  EXPECT_EQ(lauf.aerzte_gezeigt, lauf.aerzte_erwartet);
  for (int w : lauf.arzt_worte) EXPECT_GE(w, 32000);
  // The hurt player's row carries the word of the doctor who treats him.
  ASSERT_GE(lauf.arzt_erwartet, 0) << "a doctor of the new game's club treats every kind";
  EXPECT_EQ(lauf.arzt_zeile, 32000 + lauf.arzt_erwartet);
  EXPECT_EQ(lauf.andere_mit_arzt, 0);
  EXPECT_EQ(lauf.assi_hilfe.rfind(lauf.assis_erwartet.front(), 0), 0u) << lauf.assi_hilfe;

  // The right list's colour-sort button toggles its own quick sort only.
  EXPECT_NE(lauf.rechts_schnell_danach, lauf.rechts_schnell_vorher);
  EXPECT_EQ(lauf.links_schnell_danach, lauf.links_schnell_vorher);
  // Its quick-sort picker sets its own field: age; the squad list's stays.
  EXPECT_NE(lauf.rechts_nachher & (1u << 25), 0u);
  EXPECT_EQ(lauf.links_nachher, lauf.links_vorher);
  EXPECT_GT(lauf.rechts_zeilen, 10);
  EXPECT_TRUE(lauf.rechts_nach_alter);

  EXPECT_TRUE(lauf.namen_zu_breit.empty()) << lauf.namen_zu_breit.front();

  // A click on the assistant opens his card.
  EXPECT_TRUE(lauf.karte_offen);
  EXPECT_EQ(lauf.karte_seite, PERSONAL_ASSISTENTEN);
  EXPECT_EQ(lauf.karte_slot, lauf.erster_assi);
}

}  // namespace
