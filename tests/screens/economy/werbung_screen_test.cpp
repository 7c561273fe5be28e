// Where the advertising screen takes a dropped offer picture: each kind on
// its own kind of free space only, with the kind's hint elsewhere and the
// rented notice on a taken space; and the spaces' help texts.
#include "screens/economy/werbung_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/werbung.h"
#include "host/cp1252.h"

namespace {

TEST(WerbungScreen, AnOfferPictureFitsOnlyAFreeSpaceOfItsKind) {
  Werbung_Team_Daten d{};
  d.betrag[3] = 12000.0f;  // board 3 rented
  d.sponsor[3] = 5;
  const std::string brett = "Bitte legen Sie die Bandenwerbung auf eine freie Bande.";
  const std::string kamera = "Bitte legen Sie die Kamera auf die Kamera.";
  const std::string tasche = "Bitte legen Sie das Symbol auf die Tasche.";
  const std::string trikot = "Bitte legen Sie das Trikot auf die Brust des Spielers.";
  const std::string vermietet = "Diese Werbefläche ist bereits vermietet"_w;
  struct Fall {
    int art, slot;
    std::string hinweis;
  };
  const Fall faelle[] = {
      {WERBUNG_BANDE, 0, ""},       {WERBUNG_BANDE, 13, ""},       {WERBUNG_BANDE, 3, vermietet},
      {WERBUNG_BANDE, 14, brett},   {WERBUNG_BANDE, -1, brett},    {WERBUNG_TV, 14, ""},
      {WERBUNG_TV, 0, kamera},      {WERBUNG_AUSRUESTUNG, 15, ""}, {WERBUNG_AUSRUESTUNG, 16, tasche},
      {WERBUNG_TRIKOT, 16, ""},     {WERBUNG_TRIKOT, 3, trikot},   {WERBUNG_TRIKOT, 0, trikot},
      {WERBUNG_TRIKOT, 17, trikot},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Werbung_Ablage_Hinweis(d, f.art, f.slot), f.hinweis) << f.art << "/" << f.slot;
  // A rented shirt is rented too, even for the shirt.
  d.betrag[16] = 90000.0f;
  EXPECT_EQ(Werbung_Ablage_Hinweis(d, WERBUNG_TRIKOT, 16), vermietet);
}

TEST(WerbungScreen, EachKindOfSpaceHasItsHelpText) {
  EXPECT_STREQ(Werbung_Flaechen_Hilfe(WERBUNG_BANDE, true), "Glückwunsch ! Diese Bande ist vermietet."_w);
  EXPECT_STREQ(Werbung_Flaechen_Hilfe(WERBUNG_BANDE, false), "Das ist eine Bande, die Sie noch vermieten können !"_w);
  EXPECT_STREQ(Werbung_Flaechen_Hilfe(WERBUNG_TRIKOT, false), "Mit Trikotwerbung könnten Sie viel Geld einnehmen !"_w);
  for (int art = 0; art < WERBUNG_ARTEN; ++art)
    EXPECT_STRNE(Werbung_Flaechen_Hilfe(art, true), Werbung_Flaechen_Hilfe(art, false)) << art;
  EXPECT_EQ(Werbung_Flaechen_Hilfe(WERBUNG_ARTEN, true), nullptr);
}

}  // namespace
