// A configuration folder of its own for the loaders' tests: files are written
// into it by set and kind, and the log is captured from a clean start.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/host.h"
#include "records/personal.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_config.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "support/umgebung.h"

namespace konfig {

class KonfigOrdner : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner = testhilfe::temp_ordner("konfig");
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s", ordner.c_str());
    std::snprintf(App_Pfade.spieler_bilder, sizeof App_Pfade.spieler_bilder, "%s", ordner.c_str());
    Zufall_Set_Seed(4711);
    host::log_clear_captured();
  }
  void TearDown() override {
    Team_Freigeben(1);
    Team_Config_Array_Freigeben();
    Spieler_Freigeben();
  }

  // "<set + 1>_<name>" in the configuration folder.
  void datei(int set, const std::string& name, const std::string& inhalt) const {
    std::FILE* f = std::fopen((ordner + "/" + std::to_string(set + 1) + "_" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
  }
  static std::string log() { return host::log_captured(); }
  static bool geloggt(const std::string& text) { return log().find(text) != std::string::npos; }
  static bool requester_gezeigt() { return geloggt("Requester_Printf:"); }

  std::string ordner;
};

// A faulty file and the message it must bring, for tables of error cases.
struct Fehlerfall {
  const char* name;
  std::string datei;
  std::string meldung;
};

inline std::string fall_name(const ::testing::TestParamInfo<Fehlerfall>& info) { return info.param.name; }
// A failing case names itself in the report, not its bytes.
inline void PrintTo(const Fehlerfall& fall, std::ostream* aus) { *aus << fall.name; }

}  // namespace konfig
