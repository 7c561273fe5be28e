// The player screen's texts, the contract page's rules (what can be offered
// to whom, the squad surcharge, what a hand-in becomes, the order of the
// offers list) and the insurance page's prices and policies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "economy/auktion.h"
#include "records/bank.h"
#include "economy/sektion.h"
#include "economy/richter.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "squad/kleine_liga.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_hilfetext.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_suche_screen.h"
#include "screens/squad/spieler_versicherung_seite.h"
#include "screens/squad/spieler_vertrag.h"
#include "screens/squad/spielervergleich.h"
#include "screens/squad/training_screen.h"
#include "support/umgebung.h"

namespace {

using liga::KleineLiga;

TEST(SpielerScreen, ContractLengthReadsInYearsAndMonths) {
  struct Fall {
    int monate;
    const char* text;
  };
  for (const Fall& f : {Fall{12, "1 Jahr"}, Fall{13, "1 Jahr und 1 Monat"}, Fall{11, "11 Monate"}, Fall{24, "2 Jahre"},
                        Fall{26, "2 Jahre und 2 Monate"}, Fall{1, "1 Monat"}, Fall{0, ""}})
    EXPECT_EQ(Spieler_Screen_Vertragsdauer_Text(f.monate), f.text) << f.monate;
}

TEST(SpielerScreen, SatisfactionBandsMeetAtTheirEdges) {
  struct Fall {
    int wert;
    std::string wort;
  };
  // Spelt through the converter: clang 14 crashes on _w literals in this list.
  const std::string gross = veltra::utf8_to_cp1252("groß"), sehr_gross = "sehr " + gross;
  for (const Fall& f :
       {Fall{0, "sehr gering"}, Fall{24, "sehr gering"}, Fall{25, "gering"}, Fall{39, "gering"}, Fall{40, "mittel"},
        Fall{60, "mittel"}, Fall{61, gross}, Fall{79, gross}, Fall{80, sehr_gross}, Fall{100, sehr_gross}})
    EXPECT_EQ(std::string(Spieler_Screen_Zufriedenheit_Text(f.wert)), "Zufriedenheit^tl0190: " + f.wort) << f.wert;
}

TEST(SpielerVersicherung, PremiumsAndPayoutsAreRoundedDownToFiveHundred) {
  struct Fall {
    int firma;
    int32_t staerke, jahre, preis, zahlung;
  };
  // Price: factor x strength / 10 x discount / 100; payout: factor x strength / 10.
  for (const Fall& f : {Fall{0, 500, 1, 86000, 23000}, Fall{0, 500, 4, 60000, 23000}, Fall{3, 333, 2, 146500, 16500},
                        Fall{2, 123, 3, 27000, 7000}, Fall{4, 1, 1, 500, 0}, Fall{5, 700, 2, 242500, 35000}}) {
    EXPECT_EQ(Spieler_Versicherung_Preis(f.firma, f.staerke, f.jahre), f.preis) << f.firma << " " << f.staerke;
    EXPECT_EQ(Spieler_Versicherung_Zahlung(f.firma, f.staerke), f.zahlung) << f.firma << " " << f.staerke;
  }
}

// The save game's section: the squad strip's four buttons and the closing
// record (92 bytes each), then the line-up screen's byte; read back, it gives
// the same bytes again, and a record of another number changes nothing.
TEST(SpielerScreenSpielstand, TheStripButtonsAndTheExplainedModesComeBack) {
  Menue_Icon* const leiste[4] = {Spieler_Spielervergleich_Leiste(), Training_Screen_Leiste(), Spieler_Suche_Leiste(),
                                 Spieler_Einsetzen_Kader_Leiste()};
  Menue_Icon vorher[4];
  for (int i = 0; i < 4; ++i) vorher[i] = *leiste[i];
  const std::string ordner = testhilfe::temp_ordner("spieler_screen_sektion");
  const std::string a = ordner + "/a.bin", b = ordner + "/b.bin", c = ordner + "/c.bin";

  leiste[1]->status = STATUS_GLUEHEN | STATUS_GESPERRT;
  leiste[3]->x = 605;
  Spieler_Einsetzen_Modi_Erklaert_Setzen(true);
  ASSERT_TRUE(testhilfe::sektion_speichern(a, &Spieler_Screen_Speichern));
  const std::string bytes = testhilfe::datei_lesen(a);
  ASSERT_EQ(bytes.size(), 5u * MENUE_ICON_DATEI_GROESSE + 1);
  EXPECT_EQ(bytes.back(), 1);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(static_cast<uint8_t>(bytes[92 * i]) | static_cast<uint8_t>(bytes[92 * i + 1]) << 8, 801 + i) << i;
  EXPECT_EQ(bytes.substr(4 * 92, 2), std::string("\xFF\xFF"));

  leiste[1]->status = STATUS_GLUEHEN;
  leiste[3]->x = 603;
  Spieler_Einsetzen_Modi_Erklaert_Setzen(false);
  ASSERT_TRUE(testhilfe::sektion_laden(a, &Spieler_Screen_Laden));
  EXPECT_EQ(leiste[1]->status, STATUS_GLUEHEN | STATUS_GESPERRT);
  EXPECT_EQ(leiste[3]->x, 605);
  EXPECT_TRUE(Spieler_Einsetzen_Modi_Erklaert());
  EXPECT_NE(leiste[0]->klick, nullptr);  // the program's procedures stay
  ASSERT_TRUE(testhilfe::sektion_speichern(b, &Spieler_Screen_Speichern));
  EXPECT_EQ(testhilfe::datei_lesen(b), bytes);

  // The training button's place holds another number: refused, nothing taken.
  std::string falsch = bytes;
  falsch[92] = 0x05, falsch[93] = 0x03;
  falsch.back() = 0;
  std::FILE* f = std::fopen(c.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(falsch.data(), 1, falsch.size(), f);
  std::fclose(f);
  leiste[3]->x = 603;
  EXPECT_FALSE(testhilfe::sektion_laden(c, &Spieler_Screen_Laden));
  EXPECT_EQ(leiste[3]->x, 603);
  EXPECT_TRUE(Spieler_Einsetzen_Modi_Erklaert());

  for (int i = 0; i < 4; ++i) *leiste[i] = vorher[i];
  Spieler_Einsetzen_Modi_Erklaert_Setzen(false);
}

class Vertrag : public KleineLiga {
 protected:
  static constexpr int kComputer = 0, kManager = 1, kZweiter = 2;

  void SetUp() override {
    KleineLiga::SetUp();
    Richter_Init();
    Auktion_Init();
    Manager_Neuer_Mitspieler(kManager, "Trainer");
    Manager_Neuer_Mitspieler(kZweiter, "Zweiter");
    Aktuelles_Team = kManager;
    eigene_ = kader(kManager);
    fremde_ = kader(kComputer);
  }
  void TearDown() override {
    Menue_Requester_Unterdrueckt = 0;
    Spieler_Vertrag_Vergessen();
    Richter_Exit();
    Auktion_Exit();
    KleineLiga::TearDown();
  }
  static void monate(int team, int spnr, int32_t m) {
    Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, spnr, m, WERT_SCHREIBEN);
  }
  static bool enthaelt(const std::vector<std::string>& zeilen, const std::string& teil) {
    return std::any_of(zeilen.begin(), zeilen.end(),
                       [&](const std::string& z) { return z.find(teil) != std::string::npos; });
  }
  std::vector<int> eigene_, fremde_;
};

TEST_F(Vertrag, OwnPlayersShowValueAndSatisfactionOthersTheFeeEstimate) {
  const int eigener = eigene_[4], fremder = fremde_[4];
  Teamspieler_Wert(TEAMSP_WERT_306, kManager, eigener, 70, WERT_SCHREIBEN);
  const std::vector<std::string> e = Spieler_Screen_Vertragsblock(kManager, eigener);
  EXPECT_TRUE(enthaelt(e, "Marktwert^tl0190: ca. "));
  EXPECT_TRUE(enthaelt(e, "Zufriedenheit^tl0190: groß"_w));
  EXPECT_FALSE(enthaelt(e, "Ablösesumme"_w));
  const std::vector<std::string> f = Spieler_Screen_Vertragsblock(kComputer, fremder);
  EXPECT_TRUE(enthaelt(f, "Akt. Ablösesumme^tl0190: ca. "_w));
  EXPECT_FALSE(enthaelt(f, "Zufriedenheit"));
  EXPECT_TRUE(enthaelt(f, "Vertragsdauer^tl0190: 2 Jahre"));
  EXPECT_TRUE(enthaelt(f, "Vorliegende Angebote^tl0190: 0"));
  // A market player has no contract at all: his wish and no fee.
  const int arbeitslos = spieler(liga::kMarkt, 13, 8);
  const std::vector<std::string> m = Spieler_Screen_Allgemein_Zeilen(liga::kMarkt, arbeitslos);
  EXPECT_TRUE(enthaelt(m, "Gehaltsvorstellung^tl0190: "));
  EXPECT_TRUE(enthaelt(m, "Akt. Ablösesumme^tl0190: keine"_w));
  EXPECT_FALSE(enthaelt(m, "Vertragsdauer"));
  EXPECT_FALSE(enthaelt(m, "Aktueller Status"));
}

// Only a loan contract makes a player borrowed: one bought keeps the club he
// came from in his record as well, and reads as the club's own on his card,
// in his help text and on his contract page, where his manager can renew him.
TEST_F(Vertrag, APlayerIsOnLoanByHisContractNotByTheClubHeCameFrom) {
  struct Fall {
    const char* wie;
    int32_t art;
    bool geliehen;
  };
  for (const Fall& f : {Fall{"bought", 0, false}, Fall{"on loan", 2, true}}) {
    SCOPED_TRACE(f.wie);
    const int spnr = eigene_[5];
    Teamspieler_Wert(TEAMSP_VON_TEAM, kManager, spnr, kComputer, WERT_SCHREIBEN);
    Teamspieler_Wert(TEAMSP_VERTRAGSART, kManager, spnr, f.art, WERT_SCHREIBEN);
    const std::string verleiher = Team_Name(kComputer);
    EXPECT_EQ(
        enthaelt(Spieler_Screen_Vertragsblock(kManager, spnr), "Ausgeliehen / Freigegeben^tl0190: von " + verleiher),
        f.geliehen);
    EXPECT_EQ(std::string(Spieler_Hilfetext(spnr, kManager)).find("ausgeliehen") != std::string::npos, f.geliehen);
    const Vertrag_Entwurf e = Spieler_Vertrag_Vorbereiten(kManager, spnr, kManager);
    EXPECT_EQ(e.frei[WIPPE_GEHALT], !f.geliehen);
    EXPECT_EQ(e.frei[WIPPE_MONATE], !f.geliehen);
  }
}

// A twelfth of a salary is shown rounded to whole units, without cents.
TEST_F(Vertrag, TheMonthlySalaryIsAWholeTwelfthOfTheYearly) {
  const int eigener = eigene_[4];
  Teamspieler_Wert(TEAMSP_GEHALT, kManager, eigener, 100000, WERT_SCHREIBEN);
  const std::vector<std::string> e = Spieler_Screen_Vertragsblock(kManager, eigener);
  const auto zeile = std::find_if(e.begin(), e.end(),
                                  [](const std::string& z) { return z.rfind("Jahresgehalt", 0) == 0; });
  ASSERT_NE(zeile, e.end());
  const std::string monat = Geld_String(8333.0f, kManager, -1, -1);
  EXPECT_NE(zeile->find("(" + monat + " pro Monat)"), std::string::npos) << *zeile;
  EXPECT_EQ(zeile->find(','), std::string::npos) << *zeile;
}

TEST_F(Vertrag, ALoanNeedsEighteenMonthsAndRunsWithinThem) {
  const int spnr = fremde_[8];
  monate(kComputer, spnr, 17);
  Vertrag_Entwurf kurz = Spieler_Vertrag_Vorbereiten(kComputer, spnr, kManager);
  EXPECT_FALSE(kurz.frei[WIPPE_LEIHE]);
  EXPECT_TRUE(kurz.frei[WIPPE_ABLOESE]);

  monate(kComputer, spnr, 18);
  Vertrag_Entwurf e = Spieler_Vertrag_Vorbereiten(kComputer, spnr, kManager);
  ASSERT_TRUE(e.frei[WIPPE_LEIHE]);
  EXPECT_EQ(e.werte[WIPPE_MONATE], 12);
  e.werte[WIPPE_LEIHE] = 50;
  e.werte[WIPPE_MONATE] = 36;
  Spieler_Vertrag_Wippen_Pruefen(e);
  // Borrowed for at most the whole years left; salary and fee are fixed meanwhile.
  EXPECT_EQ(e.werte[WIPPE_MONATE], 12);
  EXPECT_EQ(e.werte[WIPPE_ABLOESE], 0);
  EXPECT_FALSE(e.frei[WIPPE_GEHALT]);
  EXPECT_FALSE(e.frei[WIPPE_ABLOESE]);
  // Without the loan fee the offer is a purchase again.
  e.werte[WIPPE_LEIHE] = 0;
  Spieler_Vertrag_Wippen_Pruefen(e);
  EXPECT_TRUE(e.frei[WIPPE_GEHALT]);
  EXPECT_TRUE(e.frei[WIPPE_ABLOESE]);
}

TEST_F(Vertrag, AnOwnPlayerIsOnlyOfferedSalaryAndLength) {
  const int spnr = eigene_[9];
  monate(kManager, spnr, 31);
  const Vertrag_Entwurf e = Spieler_Vertrag_Vorbereiten(kManager, spnr, kManager);
  EXPECT_TRUE(e.frei[WIPPE_GEHALT]);
  EXPECT_TRUE(e.frei[WIPPE_MONATE]);
  EXPECT_FALSE(e.frei[WIPPE_ABLOESE]);
  EXPECT_FALSE(e.frei[WIPPE_LEIHE]);
  EXPECT_EQ(e.werte[WIPPE_ABLOESE], 0);
  EXPECT_EQ(e.werte[WIPPE_MONATE], 24);

  const Vertrag_Abgabe a = Spieler_Vertrag_Abgeben(e);
  EXPECT_NE(a.meldung.find("seinen jetzigen Vertrag auf 2 Jahre zu verlängern"_w), std::string::npos) << a.meldung;
  EXPECT_TRUE(a.eingereicht);
  EXPECT_TRUE(Richter_Angebot_Suchen(spnr, kManager, kManager, -1));
}

TEST_F(Vertrag, AClubAtItsSquadMinimumAsksSeventyFiveForAKeeperAndFiftyForOthers) {
  // Club 3: two goalkeepers and four defenders, both at the minimum.
  std::vector<int> torhueter = {torwart(3, 500), torwart(3, 500)};
  std::vector<int> abwehr;
  for (int s : {2, 5, 8, 11}) abwehr.push_back(spieler(3, 4, s));
  struct Fall {
    int spnr;
    int32_t prozent;
    const char* aufschlag;
    const char* uebrig;  // the players of his kind the club keeps without him
  };
  for (const Fall& f : {Fall{torhueter[0], 175, "ca. ^bb75 Prozent^be", "lediglich ^bb1 "},
                        Fall{abwehr[0], 150, "ca. ^bb50 Prozent^be", "lediglich ^bb3 "}}) {
    const Vertrag_Entwurf e = Spieler_Vertrag_Vorbereiten(3, f.spnr, kManager);
    EXPECT_EQ(e.aufschlag, f.prozent);
    int32_t gehalt = 0, schaetzung = 0;
    Spieler_Screen_Marktwert(3, f.spnr, &gehalt, &schaetzung);
    EXPECT_EQ(e.werte[WIPPE_ABLOESE], std::min<int32_t>(schaetzung * f.prozent / 100, 9999));
    const std::string text = Spieler_Vertrag_Kader_Text(e);
    EXPECT_NE(text.find(f.aufschlag), std::string::npos) << text;
    EXPECT_NE(text.find(f.uebrig), std::string::npos) << text;
  }
  // Above the minimum nothing is added; below it the club does not sell.
  EXPECT_EQ(Spieler_Vertrag_Vorbereiten(kComputer, fremde_[4], kManager).aufschlag, 100);
  Teamspieler_Kommt_Oder_Geht(torhueter[1], 3, 0, 0, 0, 0, -1, false);
  const Vertrag_Entwurf nie = Spieler_Vertrag_Vorbereiten(3, torhueter[0], kManager);
  EXPECT_GE(nie.aufschlag, VERTRAG_VERKAUFT_NICHT);
  EXPECT_FALSE(nie.frei[WIPPE_ABLOESE]);
  EXPECT_FALSE(nie.frei[WIPPE_LEIHE]);
  EXPECT_NE(Spieler_Vertrag_Kader_Text(nie).find("sicherlich nicht eingehen"), std::string::npos);
}

TEST_F(Vertrag, AHandInBecomesTheOfferItsTermsDescribe) {
  const int spnr = fremde_[12];
  Vertrag_Entwurf e = Spieler_Vertrag_Vorbereiten(kComputer, spnr, kManager);
  ASSERT_GT(e.werte[WIPPE_ABLOESE], 0);
  Vertrag_Abgabe kauf = Spieler_Vertrag_Abgeben(e);
  EXPECT_NE(kauf.meldung.find("SOFORTIGEN Verpflichtung"), std::string::npos) << kauf.meldung;
  Transfer_Angebot liste[RICHTER_MAX_ANGEBOTE];
  ASSERT_EQ(Richter_Get_Spieler_Angebote(spnr, liste, RICHTER_MAX_ANGEBOTE, nullptr), 1);
  EXPECT_EQ(liste[0].abloese, e.werte[WIPPE_ABLOESE]);

  // A fee of 0 asks him to come when his contract ends; it replaces the first offer.
  e.werte[WIPPE_ABLOESE] = 0;
  const Vertrag_Abgabe uebernahme = Spieler_Vertrag_Abgeben(e);
  EXPECT_NE(uebernahme.meldung.find("nächster Brötchengeber"_w), std::string::npos) << uebernahme.meldung;
  ASSERT_EQ(Richter_Get_Spieler_Angebote(spnr, liste, RICHTER_MAX_ANGEBOTE, nullptr), 1);
  EXPECT_EQ(liste[0].abloese, 0);
  EXPECT_EQ(liste[0].leihgebuehr, 0);

  // A club that plays in no league takes no such offer: refused at once.
  Team_Wert(TEAM_LIGA_NR, kComputer, -1, WERT_SCHREIBEN);
  Richter_Transfer_Angebote_Loeschen(spnr);
  const Vertrag_Abgabe nein = Spieler_Vertrag_Abgeben(e);
  EXPECT_FALSE(nein.eingereicht);
  EXPECT_NE(nein.meldung.find("Direktkauf"), std::string::npos);
  EXPECT_EQ(Richter_Get_Spieler_Angebote(spnr, nullptr, RICHTER_MAX_ANGEBOTE, nullptr), 0);
}

// A withdrawn offer's terms come back into the rockers for the same player
// and clubs only, and only into rockers that may be changed now.
TEST_F(Vertrag, AWithdrawnOffersTermsComeBackIntoTheDraft) {
  using Werte = std::array<int32_t, VERTRAG_WIPPEN>;
  const auto werte = [](const Vertrag_Entwurf& e) { return Werte{e.werte[0], e.werte[1], e.werte[2], e.werte[3]}; };
  // The draft the page opens with for the player after the offer was withdrawn.
  const auto danach = [](const Transfer_Angebot& a, int spnr, int bieter) {
    Spieler_Vertrag_Zurueckgezogen(a);
    Vertrag_Entwurf e = Spieler_Vertrag_Vorbereiten(kComputer, spnr, bieter);
    Spieler_Vertrag_Entwurf_Wiederholen(e);
    return e;
  };
  const int spnr = fremde_[10];
  monate(kComputer, spnr, 30);
  Transfer_Angebot kauf;
  kauf.bieter = kManager, kauf.besitzer = kComputer, kauf.spnr = static_cast<int16_t>(spnr);
  kauf.gehalt = 321, kauf.abloese = 777, kauf.monate = 36;
  EXPECT_EQ(werte(danach(kauf, spnr, kManager)), (Werte{321, 777, 0, 36}));

  // Another player, or the same player's draft for another bidder, starts afresh.
  for (const auto& [s, bieter] : {std::pair{fremde_[11], kManager}, std::pair{spnr, kZweiter}})
    EXPECT_EQ(werte(danach(kauf, s, bieter)), werte(Spieler_Vertrag_Vorbereiten(kComputer, s, bieter)))
        << s << " " << bieter;

  // A loan comes back with its fee and length, salary and buy fee locked; once
  // fewer than 18 months are left it cannot, and the buy fee is the estimate.
  Transfer_Angebot leihe = kauf;
  leihe.abloese = 0, leihe.leihgebuehr = 40, leihe.monate = 24;
  const Vertrag_Entwurf l = danach(leihe, spnr, kManager);
  EXPECT_EQ(werte(l), (Werte{321, 0, 40, 24}));
  EXPECT_FALSE(l.frei[WIPPE_GEHALT]);
  EXPECT_FALSE(l.frei[WIPPE_ABLOESE]);
  monate(kComputer, spnr, 17);
  const int32_t schaetzung = Spieler_Vertrag_Vorbereiten(kComputer, spnr, kManager).werte[WIPPE_ABLOESE];
  const Vertrag_Entwurf k = danach(leihe, spnr, kManager);
  EXPECT_EQ(werte(k), (Werte{321, schaetzung, 0, 24}));
  EXPECT_TRUE(k.frei[WIPPE_ABLOESE]);
}

TEST_F(Vertrag, TheOffersListPutsTheManagerFirstThenHumansThenNames) {
  const int spnr = spieler(liga::kMarkt, 13, 8);
  // A name with an umlaut sorts by its letter, not ahead of everybody.
  Team_String(TEAM_NAME, 0, "Ölstadt"_w, WERT_SCHREIBEN);
  Team_String(TEAM_NAME, 3, "Alpha", WERT_SCHREIBEN);
  for (int bieter : {0, 3, kZweiter, kManager})
    ASSERT_TRUE(Richter_Angebot_Eintragen(bieter, liga::kMarkt, spnr, 0, 0, 100 + bieter, 24, 0));
  const std::vector<Transfer_Angebot> v = Spieler_Vertrag_Angebote_Sortiert(spnr, kManager, nullptr);
  std::vector<int> reihe;
  for (const Transfer_Angebot& a : v) reihe.push_back(a.bieter);
  EXPECT_EQ(reihe, (std::vector<int>{kManager, kZweiter, 3, 0}));
  const std::string zeile = Spieler_Vertrag_Zeile(v[0], 1, true);
  EXPECT_EQ(zeile.rfind("Angebot Nr.  1 von Verein 1:^lGehalt: ", 0), 0u) << zeile;
  EXPECT_NE(zeile.find("für 2 Jahre. (FIXIERT!)"_w), std::string::npos) << zeile;
}

TEST_F(Vertrag, APolicyIsTakenOnlyForAHealthyUninsuredPlayer) {
  Menue_Requester_Unterdrueckt = 1;  // every question answered yes
  const int spnr = eigene_[5];
  Spieler_Wert(SP_VERLETZUNG, spnr, 3, WERT_SCHREIBEN);
  EXPECT_FALSE(Spieler_Versicherung_Abschliessen(kManager, spnr, 1, 2));
  EXPECT_EQ(tsp(TEAMSP_VERSICHERER, kManager, spnr), -1);
  EXPECT_EQ(Spieler_Versicherung_Zeilen(kManager, spnr).front(), "Momentane Versicherung^tl0190: keine");

  Spieler_Wert(SP_VERLETZUNG, spnr, 0, WERT_SCHREIBEN);
  const int32_t st = Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN);
  ASSERT_TRUE(Spieler_Versicherung_Abschliessen(kManager, spnr, 1, 2));
  EXPECT_EQ(tsp(TEAMSP_VERSICHERER, kManager, spnr), 1);
  EXPECT_EQ(tsp(TEAMSP_WERT_303, kManager, spnr), 24);
  EXPECT_EQ(tsp(TEAMSP_VERSICHERUNG_PRAEMIE, kManager, spnr), Spieler_Versicherung_Preis(1, st, 2));
  EXPECT_EQ(tsp(TEAMSP_VERSICHERUNGSSUMME, kManager, spnr), Spieler_Versicherung_Zahlung(1, st));
  const std::vector<std::string> z = Spieler_Versicherung_Zeilen(kManager, spnr);
  EXPECT_EQ(z[0], "Momentane Versicherung^tl0190: Bieder, Mann & Partner");
  EXPECT_EQ(z[1], "Dauer^tl0190: noch 24 Monate");

  // Insured: no second policy, and every company's help says why.
  EXPECT_FALSE(Spieler_Versicherung_Abschliessen(kManager, spnr, 4, 1));
  EXPECT_EQ(tsp(TEAMSP_VERSICHERER, kManager, spnr), 1);
  for (int i = 0; i < 6; ++i)
    EXPECT_NE(Spieler_Versicherung_Hilfe(kManager, spnr, i).find("(gesperrt, da der Spieler noch versichert ist...)"),
              std::string::npos);
}

}  // namespace
