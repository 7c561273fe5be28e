// The editor's check of promotion and relegation between the levels of a
// league system.
#include "setup/eingang_ligasystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_modify.h"
#include "support/umgebung.h"

namespace {

// Top league L1 (4 clubs), below it the row L2 and L2B (4 clubs each).
// L1 relegates its last place to L2; L2 promotes its first place, L2B none.
const char* const kLigasystem =
    "NEUER_WETTBEWERB\n NAME \"Erste Liga\"\n IDENTIFIKATION L1\n TEAMS 4\n LAND 0\n BASISLIGA JA\n"
    " VISUELL_NACHFOLGER #L2\n QUALI_FUER #L1,#L1,#L1,#L2\n"
    "NEUER_WETTBEWERB\n NAME \"Zweite Nord\"\n IDENTIFIKATION L2\n TEAMS 4\n LAND 0\n BASISLIGA JA\n"
    " VISUELL_PARALLEL #L2\n QUALI_FUER #L1,#L2,#L2,#L2\n"
    "NEUER_WETTBEWERB\n NAME \"Zweite Sued\"\n IDENTIFIKATION L2B\n TEAMS 4\n LAND 0\n BASISLIGA JA\n"
    " VISUELL_PARALLEL #L2\n QUALI_FUER #L2B,#L2B,#L2B,#L2B\n";

class EingangLigasystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string ordner = testhilfe::temp_ordner("eingang_ligasystem");
    String_Kopieren_Max(App_Pfade.config, ordner.c_str(), sizeof App_Pfade.config);
    Read_Config_Set_Checksumme(true);
    std::ofstream(ordner + "/1_wettbewerb_alias.cfg", std::ios::binary) << "DEUTSCHLAND 0\n";
    std::ofstream(ordner + "/1_wettbewerb.cfg", std::ios::binary) << kLigasystem;
    ASSERT_TRUE(Config_Modify_Init(0));
  }
  void TearDown() override {
    Config_Modify_Free();
    Wettbewerb_Exit();
  }
  static std::string text(int32_t id, int vereine, bool* ok = nullptr) {
    char puffer[200];
    const bool r = Eingang_Liga_Pruefen(id, vereine, puffer, sizeof puffer);
    if (ok) *ok = r;
    return puffer;
  }
};

TEST_F(EingangLigasystemTest, LevelsAndPlacesFollowTheDisplayTree) {
  EXPECT_EQ(Eingang_Liga_Ebene(0), 0);
  EXPECT_EQ(Eingang_Liga_Ebene(1), 1);
  EXPECT_EQ(Eingang_Liga_Ebene(2), 1);
  int ab = -1, auf = -1;
  ASSERT_TRUE(Eingang_Get_Absteiger_Aufsteiger(0, &ab, &auf));
  EXPECT_EQ(ab, 1);
  EXPECT_EQ(auf, 0);
  ASSERT_TRUE(Eingang_Get_Absteiger_Aufsteiger(1, &ab, &auf));
  EXPECT_EQ(ab, 0);
  EXPECT_EQ(auf, 1);
  EXPECT_FALSE(Eingang_Get_Absteiger_Aufsteiger(1, nullptr, &auf));
}

TEST_F(EingangLigasystemTest, InfoTextNamesEachProblemOrSaysOk) {
  bool ok = false;
  // The top league cannot be moved; its relegation matches the row below.
  EXPECT_EQ(text(0, 4, &ok), "Erste Liga (nicht bewegbar) : Ok.");
  EXPECT_TRUE(ok);
  EXPECT_EQ(text(1, 4, &ok), "Zweite Nord: Ok.");
  EXPECT_TRUE(ok);
  EXPECT_EQ(text(1, 6, &ok), "Zweite Nord:  2 Vereine zuviel");
  EXPECT_FALSE(ok);
  EXPECT_EQ(text(2, 3), "Zweite Sued:  1 Vereine zuwenig");
  // A second promotion place in the row below: one relegated club too few above,
  // one promoted club too many below.
  ASSERT_TRUE(Config_Modify_Teamanzahl(2, 4));
  Wettbewerb_Zeiger(2)->Quali_Fuer[0][0] = 0;
  EXPECT_EQ(text(0, 4, &ok), "Erste Liga (nicht bewegbar) :  1 Absteiger zuwenig");
  EXPECT_FALSE(ok);
  EXPECT_EQ(text(2, 5), "Zweite Sued:  1 Vereine zuviel bzw.  1 Aufsteiger zuviel");
}

}  // namespace
