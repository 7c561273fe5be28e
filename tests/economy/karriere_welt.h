// A managed club with a squad, an account and its career record, for the tests
// of the appointments and the career: the small world's first club has a
// manager, the second is run by the computer.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/highscore.h"
#include "records/news.h"
#include "economy/richter.h"
#include "economy/trainingslager.h"
#include "heute.h"
#include "sektion.h"
#include "model/kleine_welt.h"
#include "records/manager.h"
#include "platform/haken.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "support/umgebung.h"

namespace welt {

class KarriereWelt : public KleineWelt {
 protected:
  static constexpr int32_t kHeute = 20;
  static constexpr int kKader = 20;

  void SetUp() override {
    KleineWelt::SetUp();
    ordner_ = testhilfe::temp_ordner("karriere");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    testhilfe::heute_setzen(kHeute);
    Bank_Listen_Anlegen();
    for (int t = 0; t < 4; ++t) ASSERT_TRUE(Bank_Konto_Anlegen(t, 10000000, 0));
    News_Datei_Oeffnen();
    Richter_Init();
    Manager_Neuer_Mitspieler(kVerein, "Trainer");
    for (int i = 0; i < kKader; ++i) ASSERT_TRUE(kommt(i, kVerein));
    for (int i = kKader; i < 2 * kKader; ++i) ASSERT_TRUE(kommt(i, kGegner));
    Trainingslager_Saison_Init();
    Highscore_Init();
    ASSERT_TRUE(Highscore_Team_Anlegen(kVerein));
    host::log_clear_captured();
  }

  void TearDown() override {
    Manager_Karriere = {};
    Trainingslager_Exit();
    Highscore_Liste_Befreien();
    Richter_Exit();
    News_Datei_Schliessen();
    Bank_Listen_Befreien();
    for (int t = 0; t < 4; ++t)
      if (Team_Hat_Manager(t)) Manager_Loeschen(t);
    App_Pfade.anwendung[0] = 0;
    testhilfe::heute_setzen(0);
    KleineWelt::TearDown();
  }

  static std::vector<std::string> news(int team) {
    std::vector<int> indizes;
    for (int i = News_Erste(team, NEWS_ALLE); i != -1; i = News_Naechste()) indizes.push_back(i);
    std::vector<std::string> texte;
    for (int i : indizes) texte.emplace_back(News_Text(i));
    return texte;
  }
  static bool news_mit(int team, const std::string& teil) {
    for (const std::string& t : news(team))
      if (t.find(teil) != std::string::npos) return true;
    return false;
  }

  std::string ordner_;
  // A whole-program run earlier in the process leaves the start-up's hooks
  // set, and with them the headless requester says no: the questions here
  // are answered as in a process that never started it.
  Haken_Fuer<Team_Requester_Anbindung> requester_{Team_Requester_Haken, {}};
};

}  // namespace welt
