// Typing in the program's real window, as a player types: keys pressed on the
// keyboard reach a name field as the letters the keyboard's layout gives them,
// umlauts, ß and capitals included.
#include <gtest/gtest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "menu/intro.h"
#include "support/umgebung.h"
#include "x_anzeige.h"

namespace {

class TippenImFenster : public x_anzeige::Fenster_Test {
 protected:
  void SetUp() override {
    Fenster_Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ordner = testhilfe::temp_ordner(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  bool klicken(int x, int y) { return x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, x, y); }
  // The log line appears once more than `vorher` times.
  bool warten(const std::string& text, int vorher) { return x_anzeige::log_warten(programm.log, text, vorher + 1); }
  int zaehlen(const std::string& text) { return x_anzeige::log_zaehlen(programm.log, text); }

  std::string ordner;
};

// The first manager's name on the new game's set-up, typed on a keyboard whose
// layout has keys of their own for ä, ö, ü and ß (a German one). The log
// shows the field's text as UTF-8, as it shows all the game's texts.
TEST_F(TippenImFenster, ANameWithUmlautsAndCapitalsTypedOnTheKeyboardReachesTheField) {
  ASSERT_TRUE(x_anzeige::tasten_belegen(server, {{XK_adiaeresis, XK_Adiaeresis},
                                                 {XK_odiaeresis, XK_Odiaeresis},
                                                 {XK_udiaeresis, XK_Udiaeresis},
                                                 {XK_ssharp, XK_ssharp}}));
  ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
  programm = x_anzeige::programm_starten(server, ordner + "/registry.txt", ordner + "/veltra.log", "", true);
  ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_TRUE(warten("Intro_Setup 2", 0)) << testhilfe::datei_lesen(programm.log);

  // "Neues Spiel starten".
  const int fragen = zaehlen("Menue_Requester (Team");
  ASSERT_TRUE(klicken(INTRO_KNOPF_X[0] + 60, INTRO_KNOPF_Y + 20));
  // The first start converts the installation's manager pictures and says so
  // in the game's requester, which its button ends (clicked once it waits:
  // one that comes before is taken for a press held from before).
  ASSERT_TRUE(warten("wurden erfolgreich konvertiert", 0));
  ASSERT_TRUE(warten("Menue_Requester (Team", fragen)) << testhilfe::datei_lesen(programm.log);
  const int nach_koepfen = zaehlen("Menue_Requester: Antwort");
  ASSERT_TRUE(klicken(471, 293));
  ASSERT_TRUE(warten("Menue_Requester: Antwort", nach_koepfen));
  // The welcome question answered "Nein, erst ändern !".
  ASSERT_TRUE(warten("Menue_Requester (Team", fragen + 1)) << testhilfe::datei_lesen(programm.log);
  const int antworten = zaehlen("Menue_Requester: Antwort");
  const int schirme = zaehlen("Menue_Screen_Ganz_Neu_Zeichnen");
  ASSERT_TRUE(klicken(471, 293));
  ASSERT_TRUE(warten("Menue_Requester: Antwort", antworten));
  // The start options, left with "Weiter"; the manager's screen comes up.
  ASSERT_TRUE(warten("Menue_Screen_Ganz_Neu_Zeichnen", schirme));
  const int schirme_weiter = zaehlen("Menue_Screen_Ganz_Neu_Zeichnen");
  ASSERT_TRUE(klicken(538, 444));
  ASSERT_TRUE(warten("Menue_Screen_Ganz_Neu_Zeichnen", schirme_weiter));

  // Into the name field, and the name typed key by key.
  ASSERT_TRUE(klicken(180, 96));
  ASSERT_TRUE(warten("Key_Input_String: Eingabe offen", 0)) << testhilfe::datei_lesen(programm.log);
  struct Taste {
    unsigned long zeichen;
    bool shift;
  };
  // clang-format off
  const Taste name[] = {{XK_j, true},         {XK_udiaeresis, false}, {XK_r, false},  {XK_g, false},
                        {XK_e, false},        {XK_n, false},          {XK_space, false}, {XK_odiaeresis, true},
                        {XK_ssharp, false},   {XK_adiaeresis, false}, {XK_l, false}};
  // clang-format on
  for (const Taste& t : name) ASSERT_TRUE(x_anzeige::taste(server, t.zeichen, t.shift));
  ASSERT_TRUE(x_anzeige::taste(server, XK_Return));
  ASSERT_TRUE(warten("Key_Input_String: Ende", 0)) << testhilfe::datei_lesen(programm.log);

  const std::string log = testhilfe::datei_lesen(programm.log);
  EXPECT_NE(log.find("Key_Input_String: Ende Enter \"J\xC3\xBCrgen \xC3\x96\xC3\x9F\xC3\xA4l\"\n"), std::string::npos)
      << log.substr(log.rfind("Key_Input_String"));

  ::kill(programm.pid, SIGTERM);
  EXPECT_EQ(x_anzeige::ende_abwarten(programm.pid), 128 + SIGTERM);
}

}  // namespace
