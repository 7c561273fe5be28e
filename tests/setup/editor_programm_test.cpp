// The configuration editor as a player reaches it: "Editor" on the start
// screen, a league chosen and its menu opened, a league inserted by dragging
// the insert symbol onto a level (its dialog asking for its number of clubs)
// and thrown into the bin again, and the
// editor left, which asks about the changed leagues before the start screen
// comes back. The pictures go into the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/input.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/wettbewerb.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_ligasystem.h"
#include "setup/eingang_verein_edit.h"
#include "setup/eingang_vereine.h"
#include "setup/spieler_edit.h"
#include "records/option.h"
#include "menu/menue_kontextmenue.h"
#include "records/spieler.h"
#include "records/wert_zugriff.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

void klicken(int x, int y, int taste = 1) {
  skript::maus_bewegen(x, y);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(taste, true);
  skript::maustaste(taste, false);
  skript::warten(20);
}

// The centre of the league slot that shows a league, or of none.
bool slot_mitte(int32_t id, int* x, int* y) {
  for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s) {
    if (Eingang_Editor_Slot_Liga(s) != id) continue;
    const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_LIGA + s);
    if (!i || !Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) return false;
    *x = i->x + i->breite / 2, *y = i->y + i->hoehe / 2;
    return true;
  }
  return false;
}

// How often the start screen came up.
struct Weg {
  std::map<std::string, std::vector<uint16_t>> bilder;
  std::vector<std::string> fragen;  // the questions and notices, in order
  int schritt = 0;
  int blicke = 0;
  int32_t liga = -1;      // the league chosen
  int ligen_vorher = 0;   // leagues of the second level before the insertion
  int ligen_danach = -1;  // ... with the new one
  int32_t neu = -1;
  bool neu_rot = true;   // the new league shown as faulty
  bool dialog = false;   // the create-league dialog came up
  int neu_vereine = -1;  // the clubs it takes
  int neu_clubs = -1;    // ... and the new clubs made for it
  std::string neu_info;
  int ligen_zum_schluss = -1;
  bool zurueck = false;  // the editor is gone again
};
Weg weg;

void bild(const std::string& name) {
  skript::warten(60);
  skript::aufruf([name] { weg.bilder[name] = skript::seite(); });
}

void weiter();
void nochmal() { testhilfe::nochmal_schauen(&weiter); }

void weiter() {
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  // Questions: the bin's with yes, leaving's with no (nothing is saved); a
  // notice with its button.
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
    const bool frage = ja && Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_JA) && !(ja->status & STATUS_AUS);
    weg.fragen.push_back(frage ? "frage" : "meldung");
    klicken(frage && weg.schritt == 3 ? 150 : 471, 293);
    nochmal();
    return;
  }
  switch (weg.schritt) {
    case 0: {  // the editor is up: the second level's first league chosen
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
      int x = 0, y = 0;
      if (r.ligen[1].empty() || !slot_mitte(r.ligen[1].front(), &x, &y)) break;
      weg.liga = r.ligen[1].front();
      weg.ligen_vorher = static_cast<int>(r.ligen[1].size());
      klicken(x, y);
      skript::maus_bewegen(400, 330);
      for (int k = 0; k < 20; ++k) skript::warten(20);
      bild("editor_ligasystem.png");
      // Its menu, with the club counts open beside it.
      klicken(x, y, 2);
      skript::warten(200);
      skript::maus_bewegen(x + 40, y + 8);
      skript::warten(100);
      bild("editor_wettbewerb.png");
      skript::tippen(host::VK_ESCAPE);
      skript::warten(60);
      klicken(620, 300, 2);
      skript::warten(60);
      weg.schritt = 1;
      break;
    }
    case 1: {  // a new league dropped onto the second level: its dialog set to 18 clubs
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      testhilfe::menue_ziehen(265, 80, 60, 124);
      skript::warten(100);
      skript::aufruf([] { weg.dialog = Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_NEU_PANEL); });
      klicken(180, 211);  // the clubs' rocker, its lower half twice
      klicken(180, 211);
      skript::maus_bewegen(400, 330);
      bild("editor_neue_liga_dialog.png");
      klicken(305, 263);  // "Okay !"
      skript::warten(100);
      skript::aufruf([] {
        const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
        weg.ligen_danach = static_cast<int>(r.ligen[1].size());
        weg.neu = r.ligen[1].back();
        weg.neu_vereine = Wettbewerb_Zeiger(weg.neu) ? Wettbewerb_Zeiger(weg.neu)->TEAMS : -1;
        weg.neu_clubs = Eingang_Liga_Vereine(weg.neu);
        for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s)
          if (Eingang_Editor_Slot_Liga(s) == weg.neu) {
            weg.neu_info = Eingang_Editor_Slot_Info(s);
            weg.neu_rot = weg.neu_info.find("Ok.") == std::string::npos;
          }
      });
      bild("editor_neue_liga.png");
      weg.schritt = 2;
      break;
    }
    case 2: {  // ... and thrown into the bin, the question answered yes
      int x = 0, y = 0;
      if (weg.neu < 0 || !slot_mitte(weg.neu, &x, &y)) break;
      weg.schritt = 3;
      testhilfe::menue_ziehen(x, y, 265, 245);
      skript::warten(100);
      break;
    }
    case 3:  // the bin's question answered: the editor left
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || Wettbewerb_Zeiger(weg.neu) != nullptr) break;
      weg.ligen_zum_schluss = static_cast<int>(Eingang_Ligasystem_Reihen(nullptr).ligen[1].size());
      weg.schritt = 4;
      klicken(548, 466);
      break;
    case 4:  // back on the start screen: the window closes
      if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || testhilfe::start_anzahl(host::log_captured()) < 2)
        break;
      weg.zurueck = true;
      skript::warten(300);
      testhilfe::ohne_fragen_schliessen();
      weg.schritt = 5;
      return;
    default: return;
  }
  nochmal();
}

TEST(EditorProgramm, FromTheStartScreenIntoTheLeagueSystemAndBack) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_ablauf", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  for (const auto& [name, seite] : weg.bilder)
    if (seite.size() == 640u * 480u) testhilfe::png_schreiben(name, seite.data(), 640, 480);
  EXPECT_EQ(weg.bilder.size(), 4u);

  ASSERT_EQ(weg.schritt, 5) << lauf.log;
  EXPECT_GE(weg.liga, 0);
  // The insertion asked how many clubs the new league takes: the level holds
  // one league more, with 18 new clubs made for it. The bin took it away again.
  EXPECT_TRUE(weg.dialog);
  EXPECT_EQ(weg.ligen_danach, weg.ligen_vorher + 1);
  EXPECT_EQ(weg.neu_vereine, 18);
  EXPECT_EQ(weg.neu_clubs, 18);
  EXPECT_FALSE(weg.neu_rot) << weg.neu_info;
  EXPECT_EQ(weg.ligen_zum_schluss, weg.ligen_vorher);
  // The bin asked; leaving explained each changed kind (the new clubs changed
  // players and clubs too) and asked twice before it let go.
  const std::vector<std::string> fragen = {"frage", "meldung", "frage",   "frage", "meldung",
                                           "frage", "frage",   "meldung", "frage", "frage"};
  EXPECT_EQ(weg.fragen, fragen);
  EXPECT_TRUE(weg.zurueck);
  EXPECT_EQ(testhilfe::start_anzahl(lauf.log), 2);
  EXPECT_EQ(lauf.log.find("Der Aufbau des Ligasystems ist noch nicht in Ordnung"), std::string::npos);
  EXPECT_NE(lauf.log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
}

// ---- The club and player rows and the player editor -----------------------------------

struct Reihen {
  std::map<std::string, std::vector<uint16_t>> bilder;
  int schritt = 0;
  int blicke = 0;
  int wappen = 0, spieler = 0;  // icons in the rows once the strengths are shown
  bool hoehen_verschieden = false;
  int spnr = -1;
  uint32_t gesicht_vorher = 0, gesicht_nachher = 0;
  bool editor_zu = false;  // the player editor gave the screen back
  bool zurueck = false;
  std::string hilfe;  // what the help panel said while a player was lifted
  bool hilfe_gezeigt = false, hilfe_danach = true;
  int karte_x = 0, karte_y = 0, karte_b = 0, karte_h = 0;  // the first player's card
  int32_t nation = -1;                                     // the edited player's
};
Reihen reihen;

void reihen_bild(const std::string& name) {
  skript::warten(60);
  skript::aufruf([name] { reihen.bilder[name] = skript::seite(); });
}

void reihen_weiter();
void reihen_nochmal() { testhilfe::nochmal_schauen(&reihen_weiter); }

int icons_ab(int erstes, int max) {
  int n = 0;
  while (n < max && Menue_Screen_Icon_Ist_Vorhanden(erstes + n)) ++n;
  return n;
}

void reihen_weiter() {
  if (testhilfe::blicke_erschoepft(reihen.blicke)) return;
  // Leaving asks about the changed players: no, nothing is saved.
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    klicken(471, 293);
    reihen_nochmal();
    return;
  }
  switch (reihen.schritt) {
    case 0: {  // the editor is up: the strengths shown as heights
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) ||
          !Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_SPIELER))
        break;
      const Menue_Icon* staerke = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_KATEGORIE + 2);
      klicken(staerke->x + staerke->breite / 2, staerke->y + staerke->hoehe / 2);
      skript::maus_bewegen(620, 200);
      skript::warten(100);
      reihen_bild("editor_vereine.png");
      skript::aufruf([] {
        const Menue_Icon* karte = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_SPIELER);
        reihen.karte_x = karte->x, reihen.karte_y = karte->y;
        reihen.karte_b = karte->breite, reihen.karte_h = karte->hoehe;
      });
      reihen_bild("editor_spielerkarten.png");
      reihen.schritt = 1;
      break;
    }
    case 1: {  // the first player lifted above his height: the help panel tells the value there
      const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_SPIELER);
      const int x = i->x + i->breite / 2, y = i->y + 10;
      skript::maus_bewegen(x, y);
      skript::warten(20);
      skript::maustaste(1, true);
      for (int k = 0; k < 40; ++k) skript::warten(10);
      for (int k = 1; k <= 4; ++k) {
        skript::maus_bewegen(x, y - 3 * k);
        skript::warten(20);
      }
      skript::warten(60);
      skript::aufruf([] {
        reihen.hilfe = Eingang_Hilfe_Text();
        reihen.hilfe_gezeigt = Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_HILFE);
      });
      reihen_bild("editor_hilfe.png");
      skript::maustaste(1, false);
      skript::warten(60);
      skript::aufruf([] { reihen.hilfe_danach = Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_HILFE); });
      reihen.schritt = 2;
      break;
    }
    case 2: {  // the first player's menu: "Daten ändern" opens the player editor
      reihen.wappen = icons_ab(VEREINE_ICON_WAPPEN, VEREINE_MAX_WAPPEN);
      reihen.spieler = icons_ab(VEREINE_ICON_SPIELER, VEREINE_MAX_SPIELER);
      for (int k = 1; k < reihen.spieler; ++k)
        if (Menue_Screen_Icon_Aus_Nummer(k)->y != Menue_Screen_Icon_Aus_Nummer(0)->y) reihen.hoehen_verschieden = true;
      Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_SPIELER);
      Menue_Kontextmenue* m = Eingang_Spieler_Kontextmenue(icon);
      if (m == nullptr) return;
      reihen.spnr = m->index_1[0];
      reihen.gesicht_vorher = static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, reihen.spnr, 0, WERT_LESEN));
      reihen.nation = Spieler_Nation(reihen.spnr);
      reihen.schritt = 3;
      // What the player does in the editor, queued before it takes the input:
      // the face type one step on, a look, and "done".
      const Panel_Rechteck teil = Spieler_Edit_Platz(SPEDIT_TEIL + 2);
      const Panel_Rechteck fertig = Spieler_Edit_Platz(SPEDIT_FERTIG);
      skript::warten(40);
      klicken(SPIELER_EDIT_X + teil.x + 5, SPIELER_EDIT_Y + teil.y + 5);
      skript::maus_bewegen(620, 20);
      reihen_bild("editor_spieler.png");
      skript::aufruf(
          [] { reihen.gesicht_nachher = static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, reihen.spnr, 0, WERT_LESEN)); });
      klicken(SPIELER_EDIT_X + fertig.x + 10, SPIELER_EDIT_Y + fertig.y + 10);
      reihen_nochmal();
      m->prozedur[0](0, m->wert[0], m->index_1[0], m->index_2[0]);
      reihen.editor_zu = true;
      return;
    }
    case 3:  // back in the editor: leave it
      if (!reihen.editor_zu || !Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      reihen.schritt = 4;
      klicken(548, 466);
      break;
    case 4:  // on the start screen again: the window closes
      if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || testhilfe::start_anzahl(host::log_captured()) < 2)
        break;
      reihen.zurueck = true;
      skript::warten(300);
      testhilfe::ohne_fragen_schliessen();
      reihen.schritt = 5;
      return;
    default: return;
  }
  reihen_nochmal();
}

TEST(EditorProgramm, ClubsAndPlayersInRowsAndOnePlayerEdited) {
  testhilfe::eingabe_neu();
  reihen = Reihen{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&reihen_weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_reihen", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  for (const auto& [name, seite] : reihen.bilder)
    if (seite.size() == 640u * 480u) testhilfe::png_schreiben(name, seite.data(), 640, 480);
  EXPECT_EQ(reihen.bilder.size(), 4u);

  ASSERT_EQ(reihen.schritt, 5) << lauf.log;
  // While the player was in the air the panel named his value at that height; it went with the drop.
  EXPECT_TRUE(reihen.hilfe_gezeigt);
  EXPECT_NE(reihen.hilfe.find("-Wert von "), std::string::npos) << reihen.hilfe;
  EXPECT_NE(reihen.hilfe.find("Prozent)"), std::string::npos) << reihen.hilfe;
  EXPECT_FALSE(reihen.hilfe_danach);
  // Lifting the player left the rest of the screen as it was: the league
  // levels at the top left look as before the drag.
  const std::vector<uint16_t>& vorher = reihen.bilder["editor_vereine.png"];
  const std::vector<uint16_t>& waehrend = reihen.bilder["editor_hilfe.png"];
  ASSERT_EQ(vorher.size(), waehrend.size());
  int anders = 0;
  for (int y = 65; y < 160; ++y)
    for (int x = 10; x < 170; ++x) anders += vorher[y * 640 + x] != waehrend[y * 640 + x];
  EXPECT_EQ(anders, 0);
  // The first player's card is more than a coloured box: a tinted ground
  // with a stronger band, a figure (face or shirt) and the frame.
  const std::vector<uint16_t>& karten = reihen.bilder["editor_spielerkarten.png"];
  ASSERT_EQ(karten.size(), 640u * 480u);
  ASSERT_GT(reihen.karte_b, 2);
  std::set<uint16_t> farben;
  for (int y = reihen.karte_y + 1; y < reihen.karte_y + reihen.karte_h - 1; ++y)
    for (int x = reihen.karte_x + 1; x < reihen.karte_x + reihen.karte_b - 1; ++x) farben.insert(karten[y * 640 + x]);
  EXPECT_GE(farben.size(), 4u);
  EXPECT_GT(reihen.wappen, 0);
  EXPECT_GT(reihen.spieler, 1);
  EXPECT_TRUE(reihen.hoehen_verschieden);
  // One step of the face type, as the editor left it.
  ASSERT_GE(reihen.spnr, 0);
  EXPECT_EQ(Spieler_Edit_Teil(reihen.gesicht_nachher, 2),
            Spieler_Edit_Teil(Spieler_Edit_Teil_Schritt(reihen.gesicht_vorher, 2, 1), 2));
  // His nation's flag stands beside its name: more than the panel's ground.
  const std::vector<uint16_t>& editor = reihen.bilder["editor_spieler.png"];
  ASSERT_EQ(editor.size(), 640u * 480u);
  ASSERT_GE(reihen.nation, 0);
  std::set<uint16_t> flagge;
  for (int y = SPIELER_EDIT_Y + 118; y < SPIELER_EDIT_Y + 132; ++y)
    for (int x = SPIELER_EDIT_X + 202; x < SPIELER_EDIT_X + 216; ++x) flagge.insert(editor[y * 640 + x]);
  EXPECT_GE(flagge.size(), 3u);
  EXPECT_TRUE(reihen.zurueck);
}

// ---- The club editor -------------------------------------------------------------------

struct Vereinsweg {
  std::map<std::string, std::vector<uint16_t>> bilder;
  int schritt = 0;
  int blicke = 0;
  int team = -1;
  int farbe_vorher[3] = {}, farbe_nachher[3] = {};
  std::string kurzname_vorher, kurzname_nachher;
  int fragen = 0;  // questions on leaving the editor
  bool editor_zu = false;
  bool zurueck = false;
};
Vereinsweg verein;

void verein_bild_aufnehmen() {
  skript::warten(60);
  skript::aufruf([] { verein.bilder["vereinseditor.png"] = skript::seite(); });
}

// The centre of a control of the club editor, or a point inside it.
void verein_klicken(int knopf, int dx = -1, int dy = -1) {
  const Panel_Rechteck r = Verein_Edit_Platz(knopf);
  klicken(VEREIN_EDIT_X + r.x + (dx < 0 ? r.breite / 2 : dx), VEREIN_EDIT_Y + r.y + (dy < 0 ? r.hoehe / 2 : dy));
}

void verein_weiter();
void verein_nochmal() { testhilfe::nochmal_schauen(&verein_weiter); }

void verein_weiter() {
  if (testhilfe::blicke_erschoepft(verein.blicke)) return;
  // Leaving asks about the changed clubs: no, nothing is saved.
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    if (verein.schritt == 2) ++verein.fragen;
    klicken(471, 293);
    verein_nochmal();
    return;
  }
  switch (verein.schritt) {
    case 0: {  // the first crest's menu by the right button: "Daten ändern" opens the club editor
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) ||
          !Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_WAPPEN))
        break;
      const Menue_Icon* wappen = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_WAPPEN);
      verein.team = Eingang_Verein_Kontextmenue(Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_WAPPEN))->index_1[0];
      Verein_Edit_Farbe(verein.team, 8, &verein.farbe_vorher[0], &verein.farbe_vorher[1], &verein.farbe_vorher[2]);
      verein.kurzname_vorher = Verein_Edit_Text(verein.team, VEDIT_KURZNAME);
      verein.schritt = 1;
      const int mx = wappen->x + wappen->breite / 2, my = wappen->y + wappen->hoehe / 2;
      testhilfe::rechts_klicken(mx, my);
      // The menu opens 20 pixels up and left of the pointer, kept on the
      // screen: its title, then "Daten ändern" over a separator.
      const int hoehe = 32 + 2 * 13 + 8;
      klicken(mx + 20, std::min(my - 20, 480 - hoehe) + 32);
      // In the editor: a new short name typed, the goalkeeper's shirt chosen,
      // the away kit shown, a colour of the picker's dark row taken, a look,
      // and "Fertig".
      skript::warten(200);
      verein_klicken(VEDIT_KURZNAME);
      skript::warten(200);
      for (int i = 0; i < 12; ++i) skript::tippen(host::VK_BACK);
      skript::text("Adler");
      skript::tippen(host::VK_RETURN);
      skript::warten(60);
      verein_klicken(VEDIT_TEIL + 8);
      verein_klicken(VEDIT_SATZ + 1);
      verein_klicken(VEDIT_FARBEN, 4 * 12 + 5, 2 * 12 + 5);
      skript::maus_bewegen(620, 20);
      for (int i = 0; i < 5; ++i) skript::warten(60);
      verein_bild_aufnehmen();
      skript::aufruf([] {
        Verein_Edit_Farbe(verein.team, 8, &verein.farbe_nachher[0], &verein.farbe_nachher[1], &verein.farbe_nachher[2]);
        verein.kurzname_nachher = Verein_Edit_Text(verein.team, VEDIT_KURZNAME);
      });
      verein_klicken(VEDIT_FERTIG);
      skript::aufruf([] { verein.editor_zu = true; });
      break;
    }
    case 1:  // back in the editor: leave it
      if (!verein.editor_zu || !Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      verein.schritt = 2;
      klicken(548, 466);
      break;
    case 2:  // on the start screen again: the window closes
      if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || testhilfe::start_anzahl(host::log_captured()) < 2)
        break;
      verein.zurueck = true;
      skript::warten(300);
      testhilfe::ohne_fragen_schliessen();
      verein.schritt = 3;
      return;
    default: return;
  }
  verein_nochmal();
}

TEST(EditorProgramm, AClubEditedFromItsCrestsMenu) {
  testhilfe::eingabe_neu();
  verein = Vereinsweg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&verein_weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_verein", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  for (const auto& [name, seite] : verein.bilder)
    if (seite.size() == 640u * 480u) testhilfe::png_schreiben(name, seite.data(), 640, 480);
  EXPECT_EQ(verein.bilder.size(), 1u);

  ASSERT_EQ(verein.schritt, 3) << lauf.log;
  ASSERT_GE(verein.team, 0);
  EXPECT_EQ(verein.kurzname_nachher, "Adler") << verein.kurzname_vorher;
  // The picker's fifth hue in its dark row: a dark green, on the goalkeeper's shirt.
  EXPECT_LT(verein.farbe_nachher[0], 100);
  EXPECT_GT(verein.farbe_nachher[1], 90);
  EXPECT_LT(verein.farbe_nachher[2], 100);
  EXPECT_NE(std::vector<int>(verein.farbe_nachher, verein.farbe_nachher + 3),
            std::vector<int>(verein.farbe_vorher, verein.farbe_vorher + 3));
  // The editor took the changed club for one to be written: leaving asked.
  EXPECT_GE(verein.fragen, 1);
  EXPECT_TRUE(verein.zurueck);
}

// ---- A home league dropped on the foreign leagues' row ---------------------------------

struct Ausland {
  std::vector<uint16_t> bild;
  int schritt = 0;
  int blicke = 0;
  int32_t liga = -1;
  int meldungen = 0;           // notices that came up after the drop
  bool noch_in_reihe = false;  // the league still stands on the second level
  int auslaendische = -1, auslaendische_danach = -1;
  bool zurueck = false;
};
Ausland ausland;

void ausland_weiter();
void ausland_nochmal() { testhilfe::nochmal_schauen(&ausland_weiter); }

void ausland_weiter() {
  if (testhilfe::blicke_erschoepft(ausland.blicke)) return;
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
    const bool frage = ja && Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_JA) && !(ja->status & STATUS_AUS);
    if (!frage && ausland.schritt == 1) {
      ++ausland.meldungen;
      if (ausland.bild.empty()) {
        skript::maus_bewegen(400, 400);
        skript::warten(60);
        skript::aufruf([] { ausland.bild = skript::seite(); });
      }
    }
    // A notice is closed; a question (none is expected) answered no.
    klicken(471, 293);
    ausland_nochmal();
    return;
  }
  switch (ausland.schritt) {
    case 0: {  // the second level's first league dragged onto the foreign row
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
      int x = 0, y = 0;
      if (r.ligen[1].empty() || !slot_mitte(r.ligen[1].front(), &x, &y)) break;
      ausland.liga = r.ligen[1].front();
      ausland.auslaendische = static_cast<int>(r.ligen[EINGANG_REIHE_AUSLAND].size());
      const Menue_Icon* reihe = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_EBENE + EINGANG_REIHE_AUSLAND);
      if (!reihe) break;
      ausland.schritt = 1;
      testhilfe::menue_ziehen(x, y, reihe->x + 20, reihe->y + reihe->hoehe / 2);
      skript::warten(200);
      break;
    }
    case 1: {  // the notice is gone: the league stands where it stood
      const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
      ausland.noch_in_reihe = std::find(r.ligen[1].begin(), r.ligen[1].end(), ausland.liga) != r.ligen[1].end();
      ausland.auslaendische_danach = static_cast<int>(r.ligen[EINGANG_REIHE_AUSLAND].size());
      ausland.schritt = 2;
      klicken(548, 466);
      break;
    }
    case 2:
      if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || testhilfe::start_anzahl(host::log_captured()) < 2)
        break;
      ausland.zurueck = true;
      skript::warten(300);
      testhilfe::ohne_fragen_schliessen();
      ausland.schritt = 3;
      return;
    default: return;
  }
  ausland_nochmal();
}

TEST(EditorProgramm, AHomeLeagueDroppedOnTheForeignRowIsRefusedWithAWord) {
  testhilfe::eingabe_neu();
  ausland = Ausland{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&ausland_weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_ausland", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  if (ausland.bild.size() == 640u * 480u)
    testhilfe::png_schreiben("editor_ausland_verweigert.png", ausland.bild.data(), 640, 480);
  ASSERT_EQ(ausland.schritt, 3) << lauf.log;
  EXPECT_GE(ausland.liga, 0);
  EXPECT_EQ(ausland.meldungen, 1);
  EXPECT_TRUE(ausland.noch_in_reihe);
  EXPECT_EQ(ausland.auslaendische_danach, ausland.auslaendische);
  EXPECT_TRUE(ausland.zurueck);
}

}  // namespace

// ---- A second start in one process ------------------------------------------------------

// A game of an earlier start leaves its switches on: the next start's screens
// must not take it for running (a right click there would open the game's
// options menu and swallow the next press).
TEST(EditorProgramm, AStartAfterAGameKnowsNoRunningGame) {
  Option_Vorbelegen();
  testhilfe::eingabe_neu();
  int bilder = -1;
  static int* ziel = nullptr;
  ziel = &bilder;
  skript::warten(300);
  skript::aufruf([] { *ziel = Option_Bilder_Anzeigen(); });
  testhilfe::ohne_fragen_schliessen();
  testhilfe::programm_laufen_lassen("editor_zweiter_start", "", nullptr, testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();
  EXPECT_EQ(bilder, 0);
}
