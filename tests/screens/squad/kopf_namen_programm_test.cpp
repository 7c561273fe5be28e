// Club names in the narrow boxes of the frame and of the team page, in the
// whole program as a player reaches them: the opponent's name over the
// right-hand list of the team page, and the line of the first leg's result
// ("Hin: ...") in the frame's panel of the manager's club on the day of a
// return match. Each stands whole in its box: the text drawn is the whole
// text, and its ink keeps clear of the box's edges, where the page around
// the box used to cut it off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/skript.h"
#include "menu/haken.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_rahmen.h"
#include "records/kalender.h"
#include "records/team.h"
#include "screens/squad/spieler_einsetzen.h"
#include "setup/zeit.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
// The eye menu's entry " -Alter".
constexpr int kAnzeigeAlter = 20;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

// The columns of the box's rows [y0, y1) where the page shows the colour.
struct Tinte {
  int links = -1, rechts = -1;
};
Tinte tinte(const std::vector<uint16_t>& seite, int x0, int x1, int y0, int y1, uint16_t farbe) {
  Tinte t;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (seite[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] == farbe) {
        if (t.links < 0 || x < t.links) t.links = x;
        t.rechts = std::max(t.rechts, x);
      }
  return t;
}

// A drawn text that is `ganz` after its colour code ("^c12345") and, where
// given, the code of its place (`platz`, "^tz0070"): the whole text, not
// a part of another.
bool ganz_gezeichnet(const std::vector<std::string>& texte, const std::string& ganz, const std::string& platz = "") {
  for (const std::string& t : texte)
    if (t.size() == 7 + platz.size() + ganz.size() && t.rfind("^c", 0) == 0 && t.compare(7, platz.size(), platz) == 0 &&
        t.compare(7 + platz.size(), ganz.size(), ganz) == 0)
      return true;
  return false;
}

// ---- The team page: the opponent's name over the right-hand list ----------------------------

struct Gegnerlauf {
  int schritt = 0, team = -1, andere = -1, runden = 0;
  int32_t letzter_tag = -1;
  std::string name, kurz;
  std::vector<std::string> texte;
  std::vector<uint16_t> seite;
  int box_x = 0, box_y = 0, box_b = 0, box_h = 0;
};
Gegnerlauf gl;

bool gegner_weiter() {
  switch (gl.schritt) {
    case 0:  // the turns until the club has a next opponent; then the team tab
      if (!am_zug() || Kalender_Get_Tag() == gl.letzter_tag) break;
      gl.team = Menue_Screen.manager;
      if (Menue_Screen.gegner < 0) {
        if (++gl.runden > 20) return false;
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
        gl.letzter_tag = Kalender_Get_Tag();
        klicken(580, 460);
        break;
      }
      testhilfe::texte_mitschreiben();
      klicken(40, 460);
      gl.schritt = 1;
      break;
    case 1: {
      if (!Spieler_Einsetzen_Offen()) break;
      skript::maus_bewegen(520, 20);
      skript::warten(100);
      bild("aufstellung_gegner_name.png");
      skript::aufruf([] { gl.seite = skript::seite(); });
      gl.schritt = 2;
      break;
    }
    case 2: {
      if (skript::offen() > 0) break;
      gl.andere = Spieler_Einsetzen_Andere();
      gl.name = gl.andere >= 0 && Team_Name(gl.andere) ? Team_Name(gl.andere) : "";
      gl.kurz = gl.andere >= 0 && Team_Kurzname(gl.andere) ? Team_Kurzname(gl.andere) : "";
      gl.texte = testhilfe::mitgeschrieben();
      if (const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_LISTE_KOPF_RECHTS))
        gl.box_x = i->x, gl.box_y = i->y, gl.box_b = i->breite, gl.box_h = i->hoehe;
      return false;
    }
    default: break;
  }
  return true;
}

TEST(KopfNamenProgramm, TheOpponentsNameStandsWholeOverTheRightHandListOfTheTeamPage) {
  gl = Gegnerlauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("aufstellung_gegner_name",
                                                                                 &gegner_weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(gl.schritt, 2);
  ASSERT_GE(gl.andere, 0);
  ASSERT_FALSE(gl.name.empty());
  ASSERT_EQ(gl.seite.size(), 640u * 480u);
  ASSERT_GT(gl.box_b, 0);
  // The whole name, or the club's short name where even the tiny font
  // cannot hold it (as the demo's "SV Elskarbrueck").
  EXPECT_TRUE(ganz_gezeichnet(gl.texte, gl.name) || ganz_gezeichnet(gl.texte, gl.kurz)) << gl.name;
  // The name's gold ink ends inside its box, short of the buttons beside it.
  const Tinte t = tinte(gl.seite, gl.box_x, gl.box_x + gl.box_b + 62, gl.box_y, gl.box_y + gl.box_h,
                        static_cast<uint16_t>(Grafik_Farbe_256(240, 200, 60)));
  ASSERT_GE(t.rechts, 0) << "no name on the page";
  EXPECT_LE(t.rechts, gl.box_x + gl.box_b - 3) << gl.name;
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

// ---- The frame: the first leg's result on the day of the return match ----------------------

struct Hinlauf {
  int schritt = 0, team = -1, runden = 0, gewartet = 0;
  int32_t letzter_tag = -1;
  std::string zeile;              // "Hin: ..." as the frame has it
  std::string namen[2], kurz[2];  // today's clubs: name and short name
  std::vector<std::string> texte;
  std::vector<uint16_t> seite;
  int box_x = 0, box_b = 0;
};
Hinlauf hl;

bool hin_weiter() {
  switch (hl.schritt) {
    case 0: {  // the turns on the club's match days until one has a first leg
      if (!am_zug() || Kalender_Get_Tag() == hl.letzter_tag) break;
      hl.team = Menue_Screen.manager;
      Menue_Spiel_Heute heute;
      if (!Menue_Spiel_Haken.Spiel_Heute(hl.team, &heute) || !heute.hinspiel[0]) {
        if (++hl.runden > 60) return false;
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
        hl.letzter_tag = Kalender_Get_Tag();
        // What the next turn's frame draws is kept.
        testhilfe::texte_mitschreiben();
        klicken(580, 460);
        break;
      }
      for (int k = 0; k < 2; ++k) {
        const int t = k == 0 ? heute.heim : heute.gast;
        hl.namen[k] = Team_Name(t) ? Team_Name(t) : "";
        hl.kurz[k] = Team_Kurzname(t) ? Team_Kurzname(t) : "";
      }
      hl.zeile = std::string("Hin: ") + Team_Kurzname(heute.gast) + "-" + Team_Kurzname(heute.heim) + " " +
                 heute.hinspiel;
      skript::maus_bewegen(320, 300);
      hl.schritt = 1;
      break;
    }
    case 1:  // the turn's first second, while its first passes draw the frame
      if (skript::offen() > 0) break;
      skript::warten(250);
      if (++hl.gewartet == 4) hl.schritt = 2;
      break;
    case 2:  // the panel of the manager's club shows its balance and the first leg by turns
      if (skript::offen() > 0 || Menue_Statuszeile_Phase() != 1) break;
      hl.seite = skript::seite();
      hl.schritt = 3;
      break;
    case 3: {
      if (skript::offen() > 0) break;
      hl.texte = testhilfe::mitgeschrieben();
      // The manager's own club is in the panel of its side of today's match.
      const bool heim = Menue_Screen.auswaerts == 0;
      if (const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(heim ? MENUE_ICON_TEAMFELD_HEIM
                                                                  : MENUE_ICON_TEAMFELD_GAST))
        hl.box_x = i->x, hl.box_b = i->breite;
      hl.schritt = 4;
      return false;
    }
    default: break;
  }
  return true;
}

TEST(KopfNamenProgramm, TheFirstLegsLineStandsWholeInTheFramesPanel) {
  hl = Hinlauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("kopf_hinspiel", &hin_weiter, 2000000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(hl.schritt, 4) << "turns: " << hl.runden;
  ASSERT_EQ(hl.seite.size(), 640u * 480u);
  testhilfe::png_schreiben("kopf_hinspiel.png", hl.seite.data(), 640, 480);
  ASSERT_GT(hl.box_b, 0);
  std::string hin_texte;
  for (const std::string& t : hl.texte)
    if (t.find("Hin:") != std::string::npos) hin_texte += t + "\n";
  EXPECT_TRUE(ganz_gezeichnet(hl.texte, hl.zeile, "^tz0070")) << hl.zeile << "\n" << hin_texte << hl.texte.size();
  // Each short name is a whole word of the club's name ("Arvenbrueck"), or
  // says with its dot that it is shortened ("Arvenbru."): never cut off
  // in mid-word ("Arvenbrue").
  for (int k = 0; k < 2; ++k) {
    const std::string& kurz = hl.kurz[k];
    ASSERT_FALSE(kurz.empty());
    const std::string wort = " " + hl.namen[k] + " ";
    const bool ganzes_wort = wort.find(" " + kurz + " ") != std::string::npos;
    const bool mit_punkt = kurz.back() == '.' && wort.find(" " + kurz.substr(0, kurz.size() - 1)) != std::string::npos;
    EXPECT_TRUE(ganzes_wort || mit_punkt) << kurz << " of " << hl.namen[k];
  }
  // The line's ink (rows under the balance's line) keeps off the panel's edges.
  const Tinte t = tinte(hl.seite, hl.box_x, hl.box_x + hl.box_b, 25, 33,
                        static_cast<uint16_t>(Grafik_Farbe_256(160, 225, 130)));
  const Tinte g = tinte(hl.seite, hl.box_x, hl.box_x + hl.box_b, 25, 33,
                        static_cast<uint16_t>(Grafik_Farbe_256(240, 205, 110)));
  const Tinte zeile = t.rechts >= 0 ? t : g;
  ASSERT_GE(zeile.rechts, 0) << "no line on the panel";
  EXPECT_GE(zeile.links, hl.box_x + 2) << hl.zeile;
  EXPECT_LE(zeile.rechts, hl.box_x + hl.box_b - 3) << hl.zeile;
}

// ---- The team page: its title and a second column chosen with the eye ----------------------

// Turns until the club has a next opponent, then the team tab: the title over
// the left-hand list names the club and its counts whole, in the smaller font
// or with the short name where the whole line would not fit, never cut with
// dots (aufstellung_titel.png). Then the eye over the other team's list adds
// the players' age to their form: each of its rows shows both whole, the
// columns closing up where the list is narrow (auge_menue.png); nothing drawn
// runs past its box.
struct Titellauf {
  int schritt = 0, runden = 0, team = -1;
  int32_t letzter_tag = -1;
  std::string namen[2];  // the club's name and short name
  std::vector<std::string> titel_texte, liste_texte;
  std::vector<uint16_t> seite;
  int box_x = 0, box_y = 0, box_b = 0, box_h = 0;
  int zeilen = 0;  // rows of the other team's list
};
Titellauf tl;

bool titel_weiter() {
  switch (tl.schritt) {
    case 0:
      if (!am_zug() || Kalender_Get_Tag() == tl.letzter_tag) break;
      tl.team = Menue_Screen.manager;
      if (Menue_Screen.gegner < 0) {
        if (++tl.runden > 20) return false;
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
        tl.letzter_tag = Kalender_Get_Tag();
        klicken(580, 460);
        break;
      }
      tl.namen[0] = Team_Name(tl.team) ? Team_Name(tl.team) : "";
      tl.namen[1] = Team_Kurzname(tl.team) ? Team_Kurzname(tl.team) : "";
      testhilfe::texte_mitschreiben();
      klicken(40, 460);
      tl.schritt = 1;
      break;
    case 1:
      if (!Spieler_Einsetzen_Offen()) break;
      skript::maus_bewegen(520, 20);
      skript::warten(100);
      bild("aufstellung_titel.png");
      skript::aufruf([] {
        tl.seite = skript::seite();
        tl.titel_texte = testhilfe::mitgeschrieben();
      });
      tl.schritt = 2;
      break;
    case 2: {  // the eye over the other team's list: "-Alter" beside "-Form"
      if (skript::offen() > 0) break;
      if (const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_LISTE_KOPF))
        tl.box_x = i->x, tl.box_y = i->y, tl.box_b = i->breite, tl.box_h = i->hoehe;
      Menue_Icon* auge = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ANZEIGE_RECHTS);
      if (auge == nullptr) return false;
      const Menue_Kontextmenue menue = *Spieler_Einsetzen_Anzeige_Menue(auge);
      const int x = auge->x + auge->breite / 2, y = auge->y + auge->hoehe / 2;
      testhilfe::texte_mitschreiben();
      testhilfe::rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(menue, kAnzeigeAlter, x, y);
      skript::maus_bewegen(520, 20);
      skript::warten(300);
      bild("auge_menue.png");
      tl.schritt = 3;
      break;
    }
    case 3:
      if (skript::offen() > 0) break;
      tl.liste_texte = testhilfe::mitgeschrieben();
      for (int i = 0; i < EINSETZEN_ZEILEN; ++i)
        if (const Menue_Icon* z = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE_RECHTS + i))
          if (Menue_Screen.auf_schirm[z->nummer] && z->frei_1 < 0xFFFE) ++tl.zeilen;
      tl.schritt = 4;
      return false;
    default: break;
  }
  return true;
}

TEST(KopfNamenProgramm, TheTitleOfTheTeamPageAndAnAddedColumnStandWhole) {
  tl = Titellauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("aufstellung_titel", &titel_weiter,
                                                                                 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(tl.schritt, 4) << "turns: " << tl.runden;
  // The title: the club's name or short name with both counts, as a whole.
  std::string titel;
  for (const std::string& t : tl.titel_texte)
    if (t.find(" im Team, ") != std::string::npos) titel = t.substr(std::min<std::size_t>(7, t.size()));
  ASSERT_FALSE(titel.empty());
  const bool mit_namen = titel.rfind(tl.namen[0] + ": ", 0) == 0 || titel.rfind(tl.namen[1] + ": ", 0) == 0;
  EXPECT_TRUE(mit_namen) << titel;
  EXPECT_EQ(titel.find("..."), std::string::npos) << titel;
  EXPECT_NE(titel.find(" Bank"), std::string::npos) << titel;
  // Its gold ink stays inside its box.
  ASSERT_EQ(tl.seite.size(), 640u * 480u);
  const Tinte t = tinte(tl.seite, tl.box_x, tl.box_x + tl.box_b + 20, tl.box_y, tl.box_y + tl.box_h,
                        static_cast<uint16_t>(Grafik_Farbe_256(240, 200, 60)));
  ASSERT_GE(t.rechts, 0);
  EXPECT_LE(t.rechts, tl.box_x + tl.box_b - 3) << titel;
  // Every row of the other team's list shows an age cell, whole.
  ASSERT_GT(tl.zeilen, 0);
  int alter = 0;
  for (const std::string& z : tl.liste_texte)
    if (z.size() > 3 && z.compare(z.size() - 3, 3, " J.") == 0) ++alter;
  EXPECT_GE(alter, tl.zeilen);
  EXPECT_EQ(testhilfe::ueberlaeufe_zeilen(ergebnis), "");
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
}

}  // namespace
