// The small game world with a season around it, for the player routines: a
// calendar, a league (id 10) of the two clubs, a human manager at the first
// club and the news store in a folder of the test's own.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "records/news.h"
#include "kleine_welt.h"
#include "records/manager.h"
#include "platform/registry.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "support/umgebung.h"

namespace welt {

constexpr int32_t kLiga = 10;

class SpielerWelt : public KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    ordner_ = testhilfe::temp_ordner(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    Kalender_Init(nullptr);
    News_Datei_Oeffnen();
    ASSERT_TRUE(Wettbewerb_Init());
    Wettbewerb_Daten* w = Wettbewerb_Record(0);
    Wettbewerb_Standard_Record(*w);
    std::strcpy(w->Name, "Liga");
    w->Id = kLiga;
    w->BASISLIGA = 1;
    w->Liste_A[0] = kVerein;
    w->Liste_A[1] = kGegner;
    w->Liste_A[2] = WETTBEWERB_LISTE_ENDE;
    w->Teams_Aktuell = 2;
    Wettbewerb_Teams_Zuordnen();
    Manager_Neuer_Mitspieler(kVerein, "Anna");
    host::log_clear_captured();
  }
  void TearDown() override {
    Manager_Loeschen(kVerein);
    Wettbewerb_Exit();
    News_Datei_Schliessen();
    Kalender_Exit();
    App_Pfade.anwendung[0] = 0;
    KleineWelt::TearDown();
  }

  // The texts of the news items to the team, oldest first.
  static std::vector<std::string> nachrichten(int team) {
    std::vector<std::string> texte;
    for (int n = News_Erste(team, NEWS_NACHRICHT); n >= 0; n = News_Naechste()) texte.emplace_back(News_Text(n));
    return texte;
  }

  std::string ordner_;
};

}  // namespace welt
