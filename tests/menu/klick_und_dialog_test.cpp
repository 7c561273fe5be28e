// The whole program as a player meets it: a press counts once on the screen
// it was made on, however long it is held; games are saved under a typed name
// and loaded again through the drawn file dialogs, an overwrite is asked
// first; the options menu ends the game; typed text keeps its umlauts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "host/skript.h"
#include "menu/datei_dialog.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/dialog.h"
#include "platform/registry.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "setup/eingang.h"
#include "setup/eingang_konfig.h"
#include "setup/spielstand.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

using testhilfe::druecken;

// A run driven step by step: each look at the program calls the current step,
// which returns true when it has done its part and the next one is due.
struct Ablauf {
  std::vector<std::function<bool()>> schritte;
  // The steps that answer the questions themselves; at the others every
  // question is answered with its yes or only button.
  std::vector<std::size_t> fragen_selbst;
  std::size_t schritt = 0;
  int blicke = 0;
  std::vector<std::string> bilder_namen;
  std::vector<std::vector<uint16_t>> bilder;
};
Ablauf ablauf;

void schauen() {
  // A road that stops somewhere ends the run instead of waiting for ever.
  if (++ablauf.blicke > 30000 || ablauf.schritt >= ablauf.schritte.size()) {
    testhilfe::ohne_fragen_schliessen();
    return;
  }
  const bool selbst = std::find(ablauf.fragen_selbst.begin(), ablauf.fragen_selbst.end(), ablauf.schritt) !=
                      ablauf.fragen_selbst.end();
  if (!selbst && Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
    druecken(ja && !(ja->status & STATUS_AUS) ? 150 : 471, 293, 10);
  } else if (ablauf.schritte[ablauf.schritt]()) {
    ++ablauf.schritt;
  }
  skript::warten(5);
  skript::aufruf(&schauen);
}

void bild(const std::string& name) {
  skript::warten(60);  // the screen is drawn whole
  skript::aufruf([name] {
    ablauf.bilder_namen.push_back(name);
    ablauf.bilder.push_back(skript::seite());
  });
}

void bilder_schreiben() {
  for (std::size_t i = 0; i < ablauf.bilder.size(); ++i)
    if (ablauf.bilder[i].size() == 640u * 480u)
      testhilfe::png_schreiben(ablauf.bilder_namen[i], ablauf.bilder[i].data(), 640, 480);
}

bool requester_offen() { return Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) != 0; }
// A key held over a few looks (one pressed and let go between two is lost).
void taste(int code) {
  skript::taste(code, true);
  for (int i = 0; i < 5; ++i) skript::warten(10);
  skript::taste(code, false);
}

void requester_ja() { druecken(150, 293, 10); }
void requester_nein() { druecken(471, 293, 10); }

// The managers' menus are up and waiting for a move.
bool an_den_menues() {
  return !requester_offen() && !Menue_Datei_Dialog_Offen() && Zeit_Ist_Menue_Phase() && Menue_Screen.aktiv &&
         Menue_Screen.manager >= 0 && Menue_Screen_Icon_Ist_Vorhanden(MENUE_ICON_RUNDE_ENDE);
}

// A cut-scene the day brings to the manager's club is ended as a player ends it.
bool szene_weg() {
  if (!testhilfe::szene_offen()) return true;
  testhilfe::szene_beenden();
  return false;
}

struct Fixture : ::testing::Test {
  void SetUp() override {
    testhilfe::eingabe_neu();
    ablauf = Ablauf{};
    Menue_Requester_Skript_Bedienen(true);
    Datei_Dialog_Skript_Bedienen(true);
  }
  void TearDown() override {
    Menue_Requester_Skript_Bedienen(false);
    Datei_Dialog_Skript_Bedienen(false);
    Menue_Requester_Unterdrueckt = 0;
    testhilfe::eingabe_neu();
  }
};

using KlickTest = Fixture;

// On the set-up screen "Nächster" adds one manager per press, whether the
// press lasts a millisecond or 200; the typed name keeps its umlauts.
TEST_F(KlickTest, APressOnTheSetUpCountsOnceOnItsScreen) {
  int slot_nach_kurz = -1, slot_nach_lang = -1;
  std::string name;
  auto& s = ablauf.schritte;
  // The welcome question: "Nein, erst ändern !"; the start options: "Weiter".
  s.push_back([] {
    if (!requester_offen()) return false;
    requester_nein();
    return true;
  });
  s.push_back([] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER)) return false;
    druecken(538, 444, 10);
    return true;
  });
  // The first manager: a name typed as text, then a 1 ms press on "Nächster".
  s.push_back([] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) || Eingang_Aktueller_Slot() != 0) return false;
    druecken(180, 96, 10);
    skript::text("Jürgen Großmann");
    skript::tippen(host::VK_RETURN);
    skript::warten(40);
    druecken(244, 444, 1);
    skript::warten(200);
    return true;
  });
  s.push_back([&] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) || requester_offen()) return false;
    slot_nach_kurz = Eingang_Aktueller_Slot();
    name = Team_String(MANAGER_NAME, Eingang_Slot_Team(0), nullptr, WERT_LESEN);
    // The second manager: a press held for 200 ms.
    druecken(244, 444, 200);
    skript::warten(300);
    return true;
  });
  s.push_back([&] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) || requester_offen()) return false;
    slot_nach_lang = Eingang_Aktueller_Slot();
    testhilfe::ohne_fragen_schliessen();
    return true;
  });
  ablauf.fragen_selbst = {0};
  skript::warten(300);
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::aufruf(&schauen);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("klick_eingang", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);

  ASSERT_EQ(ablauf.schritt, ablauf.schritte.size()) << lauf.log;
  EXPECT_EQ(slot_nach_kurz, 1);
  EXPECT_EQ(slot_nach_lang, 2);
  EXPECT_EQ(name, "Jürgen Großmann"_w);
}

// At the menus "Weiter" ends the turn of one day per press, short or long;
// "Spiel beenden" in the options menu ends the program after the quit and
// the save questions, with status 0.
TEST_F(KlickTest, WeiterMovesOneDayPerPressAndTheOptionsMenuEndsTheGame) {
  std::vector<int32_t> tage;
  auto& s = ablauf.schritte;
  const auto weiter = [&](uint32_t halten) {
    return [&tage, halten] {
      if (!szene_weg() || !an_den_menues()) return false;
      if (!tage.empty() && Kalender_Get_Tag() == tage.back()) return false;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      tage.push_back(Kalender_Get_Tag());
      druecken(580, 460, halten);
      skript::warten(300);
      return true;
    };
  };
  s.push_back(weiter(1));
  s.push_back(weiter(200));
  s.push_back(weiter(1));
  // On to the club's next match day: the frame's top bar shows today's
  // opponent with his referee.
  bool spieltag = false;
  s.push_back([&] {
    if (!szene_weg() || !an_den_menues() || Kalender_Get_Tag() == tage.back()) return false;
    tage.push_back(Kalender_Get_Tag());
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
    if (Menue_Screen.gegner < 0) druecken(580, 460, 1);
    skript::warten(300);
    return true;
  });
  s.push_back([&] {
    if (!szene_weg() || !an_den_menues() || Menue_Screen.gegner < 0) return false;
    spieltag = true;
    bild("kopfzeile_spieltag.png");
    return true;
  });
  // The options menu (a right click on the empty screen), its last entry.
  s.push_back([&] {
    if (!szene_weg() || !an_den_menues()) return false;
    // The mouse leaves the button the last step may have pressed first: while
    // an icon is the active one a right click is that icon's, not the menu's.
    skript::maus_bewegen(300, 100);
    skript::warten(100);
    druecken(300, 100, 10, 2);
    skript::warten(60);
    // The list opens 20 pixels up and left of the mouse; "Spiel beenden" is its
    // last row, 306 rows below its top.
    skript::maus_bewegen(320, 80 + 306);
    skript::warten(40);
    skript::maustaste(1, true);
    skript::warten(10);
    skript::maustaste(1, false);
    return true;
  });
  // "... trennen ?" yes, the game loop's quit question yes, and the save
  // dialog at the end cancelled.
  int fragen = 0;
  s.push_back([&] {
    if (Menue_Datei_Dialog_Offen()) {
      druecken(DATEI_DIALOG_ABBRUCH_X + 20, DATEI_DIALOG_KNOPF_Y + 10, 10);
      return true;
    }
    if (requester_offen()) {
      ++fragen;
      requester_ja();
    }
    return false;
  });
  ablauf.fragen_selbst = {s.size() - 1};
  skript::warten(100);
  skript::aufruf(&schauen);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("klick_weiter");

  ASSERT_EQ(ablauf.schritt, ablauf.schritte.size()) << lauf.log;
  bilder_schreiben();
  ASSERT_EQ(tage.size(), 4u);
  EXPECT_EQ(tage[1], tage[0] + 1);
  EXPECT_EQ(tage[2], tage[1] + 1);
  EXPECT_EQ(tage[3], tage[2] + 1);
  EXPECT_TRUE(spieltag);
  EXPECT_EQ(fragen, 2);
  EXPECT_NE(lauf.log.find("Menue_Datei_Dialog: Spiel speichern"), std::string::npos);
  EXPECT_NE(lauf.log.find("Menue_Datei_Dialog: abgebrochen"), std::string::npos);
  EXPECT_EQ(lauf.ergebnis, 0);
}

using DateiDialogTest = Fixture;

// A game saved under a typed name is listed with its club and day and loaded
// again; saving over it asks first; closing the window offers the save.
TEST_F(DateiDialogTest, SaveUnderATypedNameListItAndLoadItAgain) {
  std::string ordner, letzter_name;
  auto& s = ablauf.schritte;
  // The save dialog ("Speichern unter neuem Namen", key i), a name typed.
  s.push_back([&] {
    if (!szene_weg() || !an_den_menues()) return false;
    ordner = App_Pfade.spielstand;
    taste('I');
    return true;
  });
  s.push_back([&] {
    if (!Menue_Datei_Dialog_Offen()) return false;
    druecken(DATEI_DIALOG_NAME_X + 20, DATEI_DIALOG_NAME_Y + 10, 10);
    skript::text("Meine Saison");
    skript::warten(20);
    bild("dialog_speichern.png");
    skript::tippen(host::VK_RETURN);
    return true;
  });
  // The notice that it was saved.
  s.push_back([] {
    if (!requester_offen()) return false;
    requester_ja();
    return true;
  });
  // Saved again over it: the row chosen, "Speichern", the question answered
  // no (the dialog stays), then yes.
  s.push_back([&] {
    if (!an_den_menues()) return false;
    taste('I');
    return true;
  });
  s.push_back([] {
    if (!Menue_Datei_Dialog_Offen()) return false;
    druecken(DATEI_DIALOG_X + 60, DATEI_DIALOG_ZEILE_Y + 8, 10);
    druecken(DATEI_DIALOG_OK_X + 20, DATEI_DIALOG_KNOPF_Y + 10, 10);
    return true;
  });
  s.push_back([] {
    if (!requester_offen()) return false;
    requester_nein();
    return true;
  });
  s.push_back([] {
    if (!Menue_Datei_Dialog_Offen() || requester_offen()) return false;
    druecken(DATEI_DIALOG_OK_X + 20, DATEI_DIALOG_KNOPF_Y + 10, 10);
    return true;
  });
  s.push_back([] {
    if (!requester_offen()) return false;
    requester_ja();  // overwrite
    return true;
  });
  s.push_back([] {
    if (!requester_offen()) return false;
    requester_ja();  // the notice
    return true;
  });
  // The load dialog (key j): the game listed, chosen with a double click. A
  // pipe named like a save, and a link to it, lie in the folder: the list is
  // made from the entries' metadata and opens neither (an open would wait for
  // a writer for good).
  s.push_back([&] {
    if (!an_den_menues()) return false;
    const std::string rohr = host::native_path(ordner + "\\rohr.wqs");
    EXPECT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    std::filesystem::create_symlink(rohr, host::native_path(ordner + "\\verweis.wqs"));
    taste('J');
    return true;
  });
  s.push_back([&] {
    if (!Menue_Datei_Dialog_Offen()) return false;
    bild("dialog_laden.png");
    skript::maus_bewegen(DATEI_DIALOG_X + 60, DATEI_DIALOG_ZEILE_Y + 8);
    skript::warten(20);
    skript::maustaste(1, true);
    skript::maustaste(1, false);
    skript::maustaste(1, true);
    skript::maustaste(1, false);
    skript::warten(50);
    return true;
  });
  // Back at the menus: the window closed, the save dialog asks, cancelled.
  s.push_back([&] {
    if (!szene_weg() || !an_den_menues()) return false;
    char puffer[SPIELSTAND_PFAD_LAENGE];
    if (Disk_Lade_Letzten_Spielstand_Namen(puffer)) letzter_name = puffer;
    skript::schliessen();
    return true;
  });
  s.push_back([] {
    if (requester_offen()) {
      requester_ja();  // "wirklich verlassen ?"
      return false;
    }
    if (!Menue_Datei_Dialog_Offen()) return false;
    druecken(DATEI_DIALOG_ABBRUCH_X + 20, DATEI_DIALOG_KNOPF_Y + 10, 10);
    return true;
  });
  ablauf.fragen_selbst = {2, 5, 7, 8, 12};
  skript::warten(100);
  skript::aufruf(&schauen);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("datei_dialog");
  bilder_schreiben();

  ASSERT_EQ(ablauf.schritt, ablauf.schritte.size()) << lauf.log;
  EXPECT_EQ(lauf.ergebnis, 0);
  EXPECT_NE(lauf.log.find("Binaeren Spielstand geladen"), std::string::npos);
  EXPECT_NE(letzter_name.find("Meine Saison.wqs"), std::string::npos) << letzter_name;
  // Only the one game (and no temporary file) lies in the save folder.
  ASSERT_FALSE(ordner.empty());
  EXPECT_NE(lauf.log.find("Menue_Datei_Dialog: Spiel laden, 1 Spielst"), std::string::npos) << lauf.log;
  EXPECT_EQ(lauf.ergebnis, 0);
}

// The pixels of a page in one colour (the exact 16-bit value) within a
// rectangle: how many, and the box they lie in.
struct Goldpixel {
  int anzahl = 0;
  int x1 = 640, x2 = -1, y1 = 480, y2 = -1;
};
Goldpixel gold_suchen(const std::vector<uint16_t>& seite, uint16_t farbe, int x_von, int x_bis, int y_von, int y_bis) {
  Goldpixel g;
  if (seite.size() != 640u * 480u) return g;
  for (int y = y_von; y < y_bis; ++y)
    for (int x = x_von; x < x_bis; ++x)
      if (seite[static_cast<std::size_t>(y) * 640 + x] == farbe) {
        ++g.anzahl;
        g.x1 = std::min(g.x1, x), g.x2 = std::max(g.x2, x), g.y1 = std::min(g.y1, y), g.y2 = std::max(g.y2, y);
      }
  return g;
}

using EinrichtungTest = Fixture;

// The set-up as a player meets it: the start options' title stands whole
// between the frame's name panels, and a choice list of the set-up screen
// shows its current entry in gold, the mark following the choice.
TEST_F(EinrichtungTest, TheTitleStandsWholeAndChoiceListsMarkTheCurrentChoice) {
  std::vector<uint16_t> startoptionen, liste_vorher, liste_nachher;
  auto& s = ablauf.schritte;
  s.push_back([] {
    if (!requester_offen()) return false;
    requester_nein();  // "Nein, erst ändern !"
    return true;
  });
  s.push_back([&] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER) || requester_offen()) return false;
    skript::maus_bewegen(320, 380);
    skript::warten(60);
    skript::aufruf([&] { startoptionen = skript::seite(); });
    druecken(538, 444, 10);
    return true;
  });
  // The starting money's list opened, the pointer taken off it for the
  // picture (the list closes by itself soon after); then the choice changed
  // as the list's entry would change it, and the list opened again.
  const auto liste_zeigen = [](std::vector<uint16_t>* bild) {
    druecken(450, 345, 10);
    skript::maus_bewegen(5, 200);
    skript::warten(100);
    skript::aufruf([bild] { *bild = skript::seite(); });
    skript::warten(800);
  };
  s.push_back([&, liste_zeigen] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) || requester_offen()) return false;
    liste_zeigen(&liste_vorher);
    skript::aufruf([] { Eingang_Start(0, 2, EINGANG_ICON_GELD, 0); });
    liste_zeigen(&liste_nachher);
    testhilfe::ohne_fragen_schliessen();
    return true;
  });
  ablauf.fragen_selbst = {0, 1, 2};
  skript::warten(300);
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::aufruf(&schauen);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("einrichtung_marken", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);

  ASSERT_EQ(ablauf.schritt, ablauf.schritte.size()) << lauf.log;
  testhilfe::png_schreiben("start_einstellungen.png", startoptionen.data(), 640, 480);
  testhilfe::png_schreiben("einrichtung_liste.png", liste_nachher.data(), 640, 480);
  // The title's gold (searched between the frame's gold-framed corner
  // squares) ends clear of the name panel that begins at x 387.
  const auto titel_farbe = static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, 232, 184, 48));
  const Goldpixel titel = gold_suchen(startoptionen, titel_farbe, 60, 540, 10, 50);
  ASSERT_GT(titel.anzahl, 0);
  EXPECT_GT(titel.x1, 212);
  EXPECT_LT(titel.x2, 382);
  // One row of the list is gold, one row further down once the next choice
  // is the current one.
  const auto gold = static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, 255, 204, 68));
  const Goldpixel vorher = gold_suchen(liste_vorher, gold, 0, 640, 0, 480);
  const Goldpixel nachher = gold_suchen(liste_nachher, gold, 0, 640, 0, 480);
  ASSERT_GT(vorher.anzahl, 0);
  ASSERT_GT(nachher.anzahl, 0);
  EXPECT_LT(vorher.y2 - vorher.y1, 16);
  EXPECT_LT(nachher.y2 - nachher.y1, 16);
  EXPECT_GT(nachher.y1, vorher.y2);
  EXPECT_LT(nachher.y1 - vorher.y1, 30);
}

using KopfbilderTest = Fixture;

// The user's manager pictures are converted on the first start and told of
// then; a second start of the same installation has nothing to convert and
// says nothing.
TEST_F(KopfbilderTest, ConvertedHeadsAreToldOnlyWhenSomethingWasConverted) {
  const auto beenden = [] {
    skript::warten(100);
    testhilfe::ohne_fragen_schliessen();
  };
  beenden();
  const testhilfe::Programmlauf erster = testhilfe::programm_laufen_lassen("koepfe_erster_start");
  testhilfe::eingabe_neu();
  beenden();
  const testhilfe::Programmlauf zweiter = testhilfe::programm_nochmal_laufen_lassen(erster, "koepfe_zweiter_start");

  const std::string meldung = "Grafiken wurden erfolgreich konvertiert";
  EXPECT_NE(erster.log.find("3 Manager"), std::string::npos) << erster.log;
  EXPECT_NE(erster.log.find(meldung), std::string::npos);
  EXPECT_EQ(zweiter.log.find(meldung), std::string::npos) << zweiter.log;
  EXPECT_NE(zweiter.log.find("Menue_Init"), std::string::npos);
}

using LeerlaufTest = Fixture;

// Waiting for input at the menus: how long the frame may rest before its next
// look, as what it shows asks. Resting off the icons it waits as long as it
// is let; an icon just reached is looked at again at once (its glow grows);
// resting on it, the wait ends when its help text is due; a time limit
// wakes it for the next pixel of its bar.
TEST_F(LeerlaufTest, TheFrameRestsUntilSomethingIsDue) {
  struct Blick {
    const char* was;
    uint32_t ruhe = 0;
  };
  std::vector<Blick> blicke;
  const auto messen = [&blicke](const char* was) {
    skript::aufruf([&blicke, was] { blicke.push_back({was, Menue_Ruhe_Ms(5000)}); });
  };
  auto& s = ablauf.schritte;
  s.push_back([&, messen] {
    if (!szene_weg() || !an_den_menues()) return false;
    skript::maus_bewegen(300, 200);
    skript::warten(100);
    messen("abseits");
    // A look is a pass of the loop, one per item of input.
    skript::maus_bewegen(580, 460);
    skript::warten(1);
    skript::warten(1);
    messen("angekommen");
    for (int i = 0; i < 20; ++i) skript::warten(30);
    messen("geruht");
    skript::aufruf([] { Menue_Zeitlimit_Setzen(60000); });
    skript::maus_bewegen(300, 200);
    skript::warten(100);
    messen("zeitlimit");
    skript::aufruf([] {
      Menue_Zeitlimit_Setzen(0);
      Menue_Requester_Unterdrueckt = 1;
    });
    skript::schliessen();
    return true;
  });
  skript::warten(100);
  skript::aufruf(&schauen);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("leerlauf");

  ASSERT_EQ(ablauf.schritt, ablauf.schritte.size()) << lauf.log;
  ASSERT_EQ(blicke.size(), 4u);
  EXPECT_EQ(blicke[0].ruhe, 5000u) << blicke[0].was;
  EXPECT_EQ(blicke[1].ruhe, 0u) << blicke[1].was;
  EXPECT_GT(blicke[2].ruhe, 0u) << blicke[2].was;
  EXPECT_LE(blicke[2].ruhe, 1500u - 600u + 1u) << blicke[2].was;
  EXPECT_LE(blicke[3].ruhe, 60000u / 639u + 1u) << blicke[3].was;
}

}  // namespace
