// The editor's club data in the program's real window, with a German
// keyboard, as a player goes: "Zum Editor", a right click on a club's crest,
// its menu's "Daten ändern", the club's new name typed key by key with
// umlauts and ß, "Fertig"; leaving the editor saves the teams as a new
// configuration set; a new game takes that set, its manager the club by its
// new name, and starts with it. The club's menu, its editor with the new name and the
// game's first page go into the build folder as pictures.
#include <gtest/gtest.h>
#include <X11/keysym.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "graphics/bitmap.h"
#include "menu/intro.h"
#include "setup/eingang_verein_edit.h"
#include "setup/eingang_vereine.h"
#include "support/png.h"
#include "support/umgebung.h"
#include "x_anzeige.h"

namespace {

using Bild = std::vector<uint16_t>;
using x_anzeige::frage_text;

struct Rechteck {
  int x, y, w, h;
};

// Pixels of the rectangle in which two pictures differ.
int unterschied(const Bild& a, const Bild& b, Rechteck r) {
  if (a.size() != 640u * 480u || b.size() != a.size()) return 0;
  int n = 0;
  for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, 480); ++y)
    for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, 640); ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * 640 + x;
      n += a[i] != b[i];
    }
  return n;
}

// The box of the club shown, framed in gold in the crest row; false when
// there is none.
bool gerahmtes_wappen(const Bild& bild, Rechteck* kasten) {
  if (bild.size() != 640u * 480u) return false;
  const auto gold = static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, 232, 184, 48));
  const auto ist_gold = [&](int x, int y) { return bild[static_cast<std::size_t>(y) * 640 + x] == gold; };
  // The frame's top edge: a gold line with gold edges running down from both
  // its ends to a gold bottom line (a crest may have gold in it, but no frame).
  for (int y = WAPPEN_Y_MAX; y < WAPPEN_Y_MIN + 40; ++y)
    for (int x0 = 0; x0 < 300; ++x0) {
      int x1 = x0;
      while (x1 + 1 < 310 && ist_gold(x1 + 1, y)) ++x1;
      if (!ist_gold(x0, y) || x1 - x0 < 8) continue;
      int y1 = y;
      while (y1 + 1 < 480 && ist_gold(x0, y1 + 1) && ist_gold(x1, y1 + 1)) ++y1;
      bool unten = y1 - y >= 8;
      for (int x = x0; unten && x <= x1; ++x) unten = ist_gold(x, y1);
      if (!unten) continue;
      *kasten = {x0, y, x1 - x0 + 1, y1 - y + 1};
      return true;
    }
  return false;
}

// The grey line under a list's title: a run of 90 pixels in a row near the
// point the list was opened at, which nothing else there draws.
bool menue_offen(const Bild& bild, int x, int y) {
  if (bild.size() != 640u * 480u) return false;
  const auto grau = static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, 136, 136, 136));
  for (int zy = std::max(y - 30, 0); zy < std::min(y + 30, 480); ++zy)
    for (int zx = std::max(x - 30, 0), lauf = 0; zx < std::min(x + 260, 640); ++zx) {
      lauf = bild[static_cast<std::size_t>(zy) * 640 + zx] == grau ? lauf + 1 : 0;
      if (lauf >= 90) return true;
    }
  return false;
}

// The requesters' "Okay" and "Nein".
constexpr int kOkay = 150, kNein = 471;

class EditorImFenster : public x_anzeige::Fenster_Test {
 protected:
  void SetUp() override {
    Fenster_Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ordner = testhilfe::temp_ordner(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  Bild bild() {
    Bild b;
    x_anzeige::fenster_bild(server, x_anzeige::PROGRAMM_FENSTER, b);
    return b;
  }
  // Waits until the window shows what the test looks for; false only after
  // the outer bound.
  bool bis(const std::function<bool(const Bild&)>& sieht) {
    const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(x_anzeige::GEDULD_MS);
    while (std::chrono::steady_clock::now() < frist) {
      if (sieht(bild())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  bool klicken(int x, int y, unsigned knopf = 1) {
    return x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, x, y, knopf);
  }
  int zaehlen(const std::string& text) { return x_anzeige::log_zaehlen(programm.log, text); }
  // The log line appears once more than `vorher` times.
  bool warten(const std::string& text, int vorher) { return x_anzeige::log_warten(programm.log, text, vorher + 1); }
  std::string log() { return testhilfe::datei_lesen(programm.log); }
  void speichern(const std::string& name, const Bild& b) {
    if (b.size() == 640u * 480u) testhilfe::png_schreiben(name, b.data(), 640, 480);
  }

  // The next requester of the run, once its question stands in the window,
  // answered by the button at (x, 293).
  bool antworten(int fragen, int x) {
    if (!warten("Menue_Requester (Team", fragen)) return false;
    if (!bis([](const Bild& b) { return frage_text(b) > 150; })) return false;
    const int antworten_vorher = zaehlen("Menue_Requester: Antwort");
    return klicken(x, 293) && warten("Menue_Requester: Antwort", antworten_vorher);
  }

  // From the start screen to the editor: "Zum Editor", the first start's
  // notice of the converted heads, then the editor's page.
  void zum_editor() {
    ASSERT_TRUE(warten("Intro_Setup 2", 0)) << log();
    ASSERT_TRUE(klicken(INTRO_KNOPF_X[INTRO_EDITOR] + 60, INTRO_KNOPF_Y + 20));
    ASSERT_TRUE(antworten(0, kNein)) << log();
    ASSERT_TRUE(warten("Menue_Screen_Ganz_Neu_Zeichnen: Icons 893..1054", 0)) << log();
  }

  std::string ordner;
};

TEST_F(EditorImFenster, AClubRenamedWithUmlautsIsSavedAndPlayedUnderItsNewName) {
  // A German keyboard: the layout where the server has it, else keys of their
  // own for the umlauts and ß, as the layout gives them.
  if (!x_anzeige::tastatur_belegen(server, "de"))
    ASSERT_TRUE(x_anzeige::tasten_belegen(server, {{XK_adiaeresis, XK_Adiaeresis},
                                                   {XK_odiaeresis, XK_Odiaeresis},
                                                   {XK_udiaeresis, XK_Udiaeresis},
                                                   {XK_ssharp, XK_ssharp}}));
  const std::string app = ordner + "/app";
  ASSERT_TRUE(testhilfe::demo_installation(app, ordner + "/registry.txt"));
  programm = x_anzeige::programm_starten(server, ordner + "/registry.txt", ordner + "/veltra.log");
  ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_NO_FATAL_FAILURE(zum_editor());

  // The right click on the crest of the club shown, the league's first.
  Rechteck wappen{};
  ASSERT_TRUE(bis([&](const Bild& b) { return gerahmtes_wappen(b, &wappen); })) << "no club shown in the crest row";
  const Bild editor = bild();
  const int wx = wappen.x + wappen.w / 2, wy = wappen.y + wappen.h * 3 / 4;
  ASSERT_TRUE(klicken(wx, wy, 3));
  // The menu stands where the pointer is, its title under it, "Daten ändern" below.
  const int px = std::max(0, wx - 20), py = std::min(wy - 20, 480 - 4 - 66);
  ASSERT_TRUE(bis([&](const Bild& b) {
    return unterschied(editor, b, {px, py, 120, 66}) > 1500;
  })) << "the club's menu did not open\n"
      << log();
  speichern("editor_verein_menue_fenster.png", bild());
  ASSERT_TRUE(klicken(px + 40, py + 32));
  // The club editor: its name field takes the new name, key by key.
  const Panel_Rechteck name = Verein_Edit_Platz(VEDIT_NAME);
  const int eingaben = zaehlen("Key_Input_String: Eingabe offen");
  ASSERT_TRUE(bis([&](const Bild& b) {
    return unterschied(editor, b, {VEREIN_EDIT_X, VEREIN_EDIT_Y, VEREIN_EDIT_BREITE, VEREIN_EDIT_HOEHE}) > 40000;
  })) << "\"Daten ändern\" opened nothing\n"
      << log();
  ASSERT_TRUE(klicken(VEREIN_EDIT_X + name.x + name.breite / 2, VEREIN_EDIT_Y + name.y + name.hoehe / 2));
  ASSERT_TRUE(warten("Key_Input_String: Eingabe offen", eingaben)) << log();
  struct Taste {
    unsigned long zeichen;
    bool shift;
  };
  // clang-format off
  const Taste neu[] = {{XK_b, true},  {XK_adiaeresis, false}, {XK_r, false}, {XK_e, false}, {XK_n, false},
                       {XK_s, false}, {XK_t, false},          {XK_adiaeresis, false},       {XK_d, false},
                       {XK_t, false}, {XK_space, false},      {XK_s, true},  {XK_udiaeresis, false},
                       {XK_ssharp, false}};
  // clang-format on
  const int enden = zaehlen("Key_Input_String: Ende");
  for (const Taste& t : neu) ASSERT_TRUE(x_anzeige::taste(server, t.zeichen, t.shift));
  ASSERT_TRUE(x_anzeige::taste(server, XK_Return));
  ASSERT_TRUE(warten("Key_Input_String: Ende", enden)) << log();
  const std::string neuer_name =
      "B\xC3\xA4renst\xC3\xA4"
      "dt S\xC3\xBC\xC3\x9F";  // as the log shows it
  EXPECT_NE(log().find("Key_Input_String: Ende Enter \"" + neuer_name + "\""), std::string::npos) << log();
  ASSERT_TRUE(bis([&](const Bild& b) { return unterschied(editor, b, {VEREIN_EDIT_X, VEREIN_EDIT_Y, 200, 40}) > 0; }));
  speichern("editor_verein_fenster.png", bild());

  // "Fertig", then "Editor beenden": the teams saved as a new set.
  const Panel_Rechteck fertig = Verein_Edit_Platz(VEDIT_FERTIG);
  ASSERT_TRUE(klicken(VEREIN_EDIT_X + fertig.x + fertig.breite / 2, VEREIN_EDIT_Y + fertig.y + fertig.hoehe / 2));
  ASSERT_TRUE(bis([&](const Bild& b) {
    return unterschied(editor, b, {VEREIN_EDIT_X, VEREIN_EDIT_Y + 60, VEREIN_EDIT_BREITE, 200}) < 2000;
  })) << "the club editor stayed";
  const Bild ohne_dialog = bild();
  const int fragen = zaehlen("Menue_Requester (Team");
  ASSERT_TRUE(klicken(548, 466));
  ASSERT_TRUE(antworten(fragen, kNein)) << log();      // "Sie haben Team-Daten geändert."
  ASSERT_TRUE(antworten(fragen + 1, kOkay)) << log();  // "... die Team-Daten nun speichern ?"
  // The save dialog: "NEUES erzeugen".
  ASSERT_TRUE(bis([&](const Bild& b) {
    return frage_text(b) < 50 && unterschied(ohne_dialog, b, {165, 214, 90, 38}) > 1000;
  })) << log();
  ASSERT_TRUE(klicken(210, 233));
  ASSERT_TRUE(antworten(fragen + 2, kNein)) << log();  // "... erfolgreich gespeichert."
  ASSERT_TRUE(warten("Intro_Setup 2", 1)) << log();
  const std::string satz = testhilfe::datei_lesen(app + "/config_files/2_team.cfg");
  EXPECT_NE(satz.find("B\xE4renst\xE4"
                      "dt S\xFC\xDF"),
            std::string::npos)
      << "the new set lacks the new name";

  // A new game on the start settings: the new team set chosen from its menu.
  const int fragen_spiel = zaehlen("Menue_Requester (Team");
  ASSERT_TRUE(klicken(INTRO_KNOPF_X[INTRO_NEUES_SPIEL] + 60, INTRO_KNOPF_Y + 20));
  ASSERT_TRUE(antworten(fragen_spiel, kNein)) << log();  // "Nein, erst ändern !"
  ASSERT_TRUE(warten("Menue_Screen_Ganz_Neu_Zeichnen: Icons 946..979", 0)) << log();
  const Bild einstellungen = bild();
  ASSERT_TRUE(klicken(240, 182, 3));
  ASSERT_TRUE(bis([&](const Bild& b) { return unterschied(einstellungen, b, {220, 190, 400, 30}) > 1500; }));
  const Bild liste = bild();
  ASSERT_TRUE(klicken(300, 208));  // the second set: its menu beside it
  ASSERT_TRUE(bis([&](const Bild& b) { return unterschied(liste, b, {130, 200, 80, 30}) > 300; }));
  const int eingelesen = zaehlen("Teams werden eingelesen.");
  const int fragen_satz = zaehlen("Menue_Requester (Team");
  ASSERT_TRUE(klicken(175, 208));  // "Auswählen"
  ASSERT_TRUE(warten("Teams werden eingelesen.", eingelesen)) << log();
  // The manager's club has a new name there: he is told that he has the first
  // free club of a league, which is the renamed one.
  ASSERT_TRUE(antworten(fragen_satz, kNein)) << log();

  // "Weiter" to the manager's page.
  const int schirme = zaehlen("Menue_Screen_Ganz_Neu_Zeichnen: Icons 939..1044");
  ASSERT_TRUE(klicken(538, 444));
  ASSERT_TRUE(warten("Menue_Screen_Ganz_Neu_Zeichnen: Icons 939..1044", schirme)) << log();
  // "Spiel beginnen", and "Okay": the game starts with the club of the new name.
  const int fragen_start = zaehlen("Menue_Requester (Team");
  ASSERT_TRUE(klicken(580, 444));
  ASSERT_TRUE(antworten(fragen_start, kOkay)) << log();
  ASSERT_TRUE(warten("Eingang_Team_Wettbewerbe_Aktualisieren: " + neuer_name, 0)) << log();
  ASSERT_TRUE(warten("Menue_Requester (Team", fragen_start + 1)) << log();
  ASSERT_TRUE(bis([](const Bild& b) { return frage_text(b) > 150; }));
  speichern("editor_spiel_fenster.png", bild());

  ::kill(programm.pid, SIGTERM);
  EXPECT_EQ(x_anzeige::ende_abwarten(programm.pid), 128 + SIGTERM);
  programm.pid = -1;
}

// A window larger than the page, as a maximized window or the full screen
// is: the page scaled by an odd factor, with bands above and below it. The
// club's menu opens on each right click on its crest, closed by Escape or by
// a right click on it, and its "Daten ändern" opens the club's editor.
TEST_F(EditorImFenster, AnEnlargedWindowOpensTheClubsMenuOnEachRightClickAndItsData) {
  ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
  programm = x_anzeige::programm_starten(server, ordner + "/registry.txt", ordner + "/veltra.log");
  ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_TRUE(x_anzeige::fenster_groesse(server, x_anzeige::PROGRAMM_FENSTER, 780, 590));
  ASSERT_NO_FATAL_FAILURE(zum_editor());

  Rechteck wappen{};
  ASSERT_TRUE(bis([&](const Bild& b) { return gerahmtes_wappen(b, &wappen); })) << "no club shown in the crest row";
  const Bild editor = bild();
  const int wx = wappen.x + wappen.w / 2, wy = wappen.y + wappen.h * 3 / 4;
  ASSERT_FALSE(menue_offen(editor, wx, wy));
  for (int mal = 1; mal <= 3; ++mal) {
    ASSERT_TRUE(klicken(wx, wy, 3));
    ASSERT_TRUE(bis([&](const Bild& b) { return menue_offen(b, wx, wy); }))
        << "right click " << mal << ": the club's menu did not open\n"
        << log();
    if (mal == 3) break;
    ASSERT_TRUE(mal == 1 ? x_anzeige::taste(server, XK_Escape) : klicken(wx, wy, 3));
    ASSERT_TRUE(bis([&](const Bild& b) { return !menue_offen(b, wx, wy); })) << "the menu stayed open";
  }
  speichern("editor_verein_menue_gross.png", bild());
  const int px = std::max(0, wx - 20), py = std::min(wy - 20, 480 - 4 - 66);
  ASSERT_TRUE(klicken(px + 40, py + 32));
  ASSERT_TRUE(bis([&](const Bild& b) {
    return unterschied(editor, b, {VEREIN_EDIT_X, VEREIN_EDIT_Y, VEREIN_EDIT_BREITE, VEREIN_EDIT_HOEHE}) > 40000;
  })) << "\"Daten ändern\" opened nothing\n"
      << log();
  speichern("editor_verein_gross.png", bild());
}

}  // namespace
