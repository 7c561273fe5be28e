// What the player lists' value cells show of another club's player: while
// the option to show true values is off, his attributes, form and exhaustion
// are "??" (and so is the quick-sort cell of an attribute), his age and the
// league's figures stay; the own club's players always show their values.
#include <gtest/gtest.h>

#include <string>

#include "records/spieler.h"
#include "platform/temp.h"
#include "screens/squad/spieler_einsetzen_liste.h"
#include "squad/kleine_liga.h"
#include "records/option.h"

namespace {

class ListenWerte : public liga::KleineLiga {
 protected:
  void SetUp() override {
    KleineLiga::SetUp();
    Aktuelles_Team = 0;
    eigener_ = spieler(0, 10, 8, 640);
    fremder_ = spieler(1, 10, 8, 640);
  }
  void TearDown() override {
    Option_Vorbelegen();
    KleineLiga::TearDown();
  }
  int eigener_ = -1, fremder_ = -1;
};

TEST_F(ListenWerte, AnotherClubsAttributesAreHiddenWhileTrueValuesAreOff) {
  struct Fall {
    int eintrag;
    uint32_t sortbits;
    bool verdeckt;
  };
  const Fall faelle[] = {
      {3, 0, true},           // " -Kraft"
      {1, 0, true},           // "K+I+T (ges.)"
      {18, 0, true},          // " -Form"
      {27, 0, true},          // " -Bestes Attribut"
      {20, 0, false},         // " -Alter"
      {29, 1u << 9, true},    // the quick-sort cell of "Flanken"
      {29, 1u << 25, false},  // and of "Alter"
  };
  for (const Fall& f : faelle) {
    Option_Vorbelegen();
    const std::string wahr = Spieler_Einsetzen_Zelle(f.eintrag, fremder_, 1, f.sortbits);
    const std::string eigen = Spieler_Einsetzen_Zelle(f.eintrag, eigener_, 0, f.sortbits);
    Option_Programmstart();
    const std::string aus = Spieler_Einsetzen_Zelle(f.eintrag, fremder_, 1, f.sortbits);
    EXPECT_EQ(aus.find("??") != std::string::npos, f.verdeckt) << f.eintrag << ": " << aus;
    if (!f.verdeckt) EXPECT_EQ(aus, wahr) << f.eintrag;
    EXPECT_EQ(Spieler_Einsetzen_Zelle(f.eintrag, eigener_, 0, f.sortbits), eigen) << f.eintrag;
    EXPECT_EQ(eigen.find("??"), std::string::npos) << f.eintrag;
  }
  // The cell keeps its words around the placeholder.
  Option_Programmstart();
  EXPECT_EQ(Spieler_Einsetzen_Zelle(3, fremder_, 1, 0), "Kraft ??");
}

}  // namespace
