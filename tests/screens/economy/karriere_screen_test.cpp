// The career page: the medal lamp and its help text around the 90 % mark,
// and the page in the whole program as a manager reaches it from the
// administration frame's career button (karriere.png), a new career with no
// cups played showing the empty history; eight offers and seven seasons of
// competitions scrolled to their ends, the last offer taken
// (karriere_angebote.png, karriere_geblaettert.png); and the page after the
// club's first cup round of the season, which lists that cup with the round
// reached (karriere_pokal.png).
#include "screens/economy/karriere_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "economy/highscore.h"
#include "economy/sektion.h"
#include "graphics/haken.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "records/team.h"
#include "platform/le_bytes.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "screens/squad/sonstige_screens.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

TEST(KarriereScreen, TheMedalLampIsLitFromNinetyPercentOn) {
  struct Fall {
    int32_t prozent;
    bool an;
  };
  for (const Fall& f : {Fall{0, false}, Fall{89, false}, Fall{90, true}, Fall{100, true}}) {
    EXPECT_EQ(Karriere_Lampe_An(f.prozent), f.an) << f.prozent;
    const std::string hilfe = Karriere_Kategorie_Hilfe(3, f.prozent);
    EXPECT_NE(hilfe.find("Im Bereich Finanzen liegen Sie"), std::string::npos) << hilfe;
    EXPECT_NE(hilfe.find(std::to_string(f.prozent) + " %"), std::string::npos) << hilfe;
    EXPECT_EQ(hilfe.find("weiter über 89 %"_w) != std::string::npos, f.an) << hilfe;
    EXPECT_EQ(hilfe.find("Ab 90 % können Sie"_w) != std::string::npos, !f.an) << hilfe;
  }
}

TEST(KarriereScreen, CategoriesStandInTheirOrder) {
  const int erwartet[KARRIERE_KATEGORIEN] = {HIGHSCORE_MANNSCHAFT, HIGHSCORE_MOTIVATION, HIGHSCORE_VERTRAEGE,
                                             HIGHSCORE_FINANZEN,   HIGHSCORE_WERBUNG,    HIGHSCORE_MEISTERSCHAFT,
                                             HIGHSCORE_POKAL};
  for (int z = 0; z < KARRIERE_KATEGORIEN; ++z) EXPECT_EQ(Karriere_Kategorie(z), erwartet[z]) << z;
  EXPECT_STREQ(Karriere_Kategorie_Name(0), "Mannschaftsentwicklung");
  EXPECT_STREQ(Karriere_Kategorie_Name(6), "Pokalwettbewerbe");
}

struct Lauf {
  int schritt = 0, warten = 0;
  bool offen = false;
};
Lauf lauf;

bool weiter() {
  switch (lauf.schritt) {
    case 0:
      if (!testhilfe::am_zug()) break;
      testhilfe::klicken(120, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the frame's career button
      if (!Sonstige_Screen_Offen()) return ++lauf.warten < 2000;
      testhilfe::klicken(603 + 17, 180 + 17);
      lauf.schritt = 2;
      break;
    case 2:
      if (!Karriere_Screen_Offen()) return ++lauf.warten < 2000;
      lauf.offen = true;
      host::skript::maus_bewegen(590, 300);
      testhilfe::bild("karriere.png");
      lauf.schritt = 3;
      break;
    default: return false;
  }
  return true;
}

TEST(KarriereProgramm, AManagerLooksAtHisCareer) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("karriere", &weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(lauf.offen) << ergebnis.log;
  EXPECT_EQ(lauf.schritt, 3) << ergebnis.log;
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
  EXPECT_EQ(ergebnis.log.find("Menue_Noch_Nicht_Da"), std::string::npos) << ergebnis.log;
}

// ---- Eight offers and seven seasons of competitions, each list scrolled to
// its end and the offer of the last rank taken.

constexpr int kAngebote = 8;
constexpr int32_t kErstesJahr = 1990, kJahre = 7;

struct Blaettern {
  int schritt = 0, warten = 0;
  int raenge_vorher[KARRIERE_ANGEBOTE] = {}, raenge_danach[KARRIERE_ANGEBOTE] = {};
  int32_t jahre_vorher[KARRIERE_POKAL_REIHEN] = {}, jahre_danach[KARRIERE_POKAL_REIHEN] = {};
  int anzahl = 0;
  bool geklickt = false;
  std::string letzter_verein;
};
Blaettern blaettern;

// The offer table as a save game brings it: clubs without a manager, the
// last rank the only one within the manager's reach.
bool angebote_pflanzen() {
  const std::string pfad = ::testing::TempDir() + "karriere_angebote.sec";
  if (!testhilfe::sektion_speichern(pfad, &Highscore_Speichern)) return false;
  std::FILE* f = std::fopen(pfad.c_str(), "r+b");
  if (!f) return false;
  std::fseek(f, -HIGHSCORE_ANGEBOTE * HIGHSCORE_ANGEBOT_BYTES, SEEK_END);
  int rang = 0;
  for (int c = 0; c < Team_Anzahl() && rang < kAngebote; ++c) {
    if (c == Aktuelles_Team || Team_Hat_Manager(c) || !Team_Ist_Normal(c, 0)) continue;
    uint8_t zeile[HIGHSCORE_ANGEBOT_BYTES] = {};
    Le32_Schreiben(zeile, rang + 1 < kAngebote ? 999999u : 0u);
    Le32_Schreiben(zeile + 16, static_cast<uint32_t>(rang));
    Le16_Schreiben(zeile + 20, static_cast<uint16_t>(c));
    std::fwrite(zeile, 1, sizeof zeile, f);
    if (rang + 1 == kAngebote) blaettern.letzter_verein = Team_Name(c);
    ++rang;
  }
  // The empty rows keep their own places in the order.
  for (int i = rang; i < HIGHSCORE_ANGEBOTE; ++i) {
    uint8_t zeile[HIGHSCORE_ANGEBOT_BYTES] = {};
    Le32_Schreiben(zeile + 16, static_cast<uint32_t>(i));
    Le16_Schreiben(zeile + 20, 0xFFFF);
    std::fwrite(zeile, 1, sizeof zeile, f);
  }
  std::fclose(f);
  if (rang < kAngebote || !testhilfe::sektion_laden(pfad, &Highscore_Laden)) return false;
  // Seven league seasons before this one, oldest first as the history keeps them.
  uint8_t* d = Highscore_Daten_Holen(Aktuelles_Team);
  if (!d) return false;
  const int n = Highscore_Eintraege_Anzahl(d);
  if (n + kJahre > HIGHSCORE_EINTRAEGE) return false;
  for (int32_t j = 0; j < kJahre; ++j) {
    uint8_t* b = d + HS_EINTRAEGE + (n + j) * HIGHSCORE_EINTRAG_BYTES;
    Le16_Schreiben(b, static_cast<uint16_t>(Wettbewerb_Von_Team(Aktuelles_Team, true)));
    Le32_Schreiben(b + 4, static_cast<uint32_t>(Aktuelles_Team + 1));
    Le32_Schreiben(b + 8, static_cast<uint32_t>(kErstesJahr + j));
    b[15] = static_cast<uint8_t>(j + 1);
    b[16] = 1;
  }
  return true;
}

void reihen_merken(int* raenge, int32_t* jahre) {
  for (int r = 0; r < KARRIERE_ANGEBOTE; ++r) raenge[r] = Karriere_Angebot_Rang(r);
  for (int r = 0; r < KARRIERE_POKAL_REIHEN; ++r) jahre[r] = Karriere_Pokal_Jahr(r);
}

constexpr int kBalkenX = 584;  // the scroll bars' knobs, beside the lists

bool blaettern_weiter() {
  Blaettern& l = blaettern;
  switch (l.schritt) {
    case 0:
      if (!testhilfe::am_zug()) break;
      if (!angebote_pflanzen()) return false;
      testhilfe::klicken(120, 460);
      l.schritt = 1;
      break;
    case 1:
      if (!Sonstige_Screen_Offen()) return ++l.warten < 2000;
      testhilfe::klicken(603 + 17, 180 + 17);
      l.schritt = 2;
      break;
    case 2:
      if (!Karriere_Screen_Offen()) return ++l.warten < 2000;
      l.anzahl = Karriere_Angebote_Anzahl();
      reihen_merken(l.raenge_vorher, l.jahre_vorher);
      testhilfe::bild("karriere_angebote.png");
      testhilfe::menue_ziehen(kBalkenX, 386, kBalkenX, 436);
      l.schritt = 3;
      break;
    case 3:  // the offers scrolled to the last rank
      if (Karriere_Angebot_Rang(KARRIERE_ANGEBOTE - 1) != kAngebote - 1) return ++l.warten < 20000;
      testhilfe::menue_ziehen(kBalkenX, 292, kBalkenX, 356);
      l.schritt = 4;
      break;
    case 4:  // the cup history scrolled to its oldest season
      if (Karriere_Pokal_Jahr(KARRIERE_POKAL_REIHEN - 1) != kErstesJahr) return ++l.warten < 20000;
      reihen_merken(l.raenge_danach, l.jahre_danach);
      testhilfe::bild("karriere_geblaettert.png");
      testhilfe::klicken(400, 378 + 12 * (KARRIERE_ANGEBOTE - 1) + 5);
      host::skript::aufruf([] { blaettern.geklickt = true; });
      l.schritt = 5;
      break;
    case 5:  // the club change has asked its question
      return !l.geklickt && ++l.warten < 40000;
    default: return false;
  }
  return true;
}

TEST(KarriereProgramm, EveryOfferAndEveryCompetitionCanBeScrolledTo) {
  blaettern = Blaettern{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("karriere_blaettern",
                                                                                 &blaettern_weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(blaettern.schritt, 5) << ergebnis.log;
  EXPECT_EQ(blaettern.anzahl, kAngebote);
  for (int r = 0; r < KARRIERE_ANGEBOTE; ++r) {
    EXPECT_EQ(blaettern.raenge_vorher[r], r) << r;
    EXPECT_EQ(blaettern.raenge_danach[r], kAngebote - KARRIERE_ANGEBOTE + r) << r;
  }
  // Newest first; at the end the oldest seasons.
  for (int r = 0; r < KARRIERE_POKAL_REIHEN; ++r) {
    EXPECT_EQ(blaettern.jahre_vorher[r], kErstesJahr + kJahre - 1 - r) << r;
    EXPECT_EQ(blaettern.jahre_danach[r], kErstesJahr + KARRIERE_POKAL_REIHEN - 1 - r) << r;
  }
  // The last rank, out of sight at first, is the one taken.
  ASSERT_FALSE(blaettern.letzter_verein.empty());
  EXPECT_NE(ergebnis.log.find(blaettern.letzter_verein + " zu suchen ?"), std::string::npos) << ergebnis.log;
  EXPECT_EQ(ergebnis.log.find("Sie erfüllen leider momentan nicht"_w), std::string::npos);
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
}

// ---- The page after the club's first round in its cup: the manager plays
// on, his menus back on his match days, until the cup of his country has
// played its first round; then he looks at his career.

struct Pokalrunde {
  int schritt = 0, warten = 0, team = -1, blicke = 0;
  int32_t pokal = -1;  // the cup of the club's country
  std::string pokal_name;
  int32_t tag = -1;               // the day of the turn last ended
  bool nie_teilgenommen = false;  // the page said he never took part in a cup
  bool pokal_zeile = false;       // a row of the page names the cup
  int32_t erste_reihe = -1;       // the season of the list's first row
  int32_t saison = -1;            // the first year of the season played
};
Pokalrunde pokalrunde;

void (*voriger_beobachter)(const char*) = nullptr;
void pokal_texte(const char* t) {
  const std::string s = t;
  if (s.find("Pokalwettbewerb teilgenommen") != std::string::npos) pokalrunde.nie_teilgenommen = true;
  if (!pokalrunde.pokal_name.empty() && s.find(pokalrunde.pokal_name + ", ") != std::string::npos)
    pokalrunde.pokal_zeile = true;
  if (voriger_beobachter) voriger_beobachter(t);
}

// The main cup (no base league) the club takes part in, -1 none.
int32_t pokal_von(int team) {
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!w || !w->Name[0] || w->Dummy || w->BASISLIGA || Wettbewerb_Get_Haupt_Id(w->Id) != w->Id) continue;
    if (Team_In_Wettbewerb(w->Id, team)) return w->Id;
  }
  return -1;
}

// The cup's first match day is over.
bool erste_runde_gespielt(int32_t pokal) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(pokal);
  return w && w->Gestartet && w->Aktueller_Spieltag >= 1;
}

bool pokalrunde_weiter() {
  Pokalrunde& l = pokalrunde;
  if (testhilfe::blicke_erschoepft(l.blicke, 400000)) return false;
  if (host::skript::offen() > 0) return true;
  switch (l.schritt) {
    case 0:  // his turns, each ended at once, until the cup's first round is over
      if (!testhilfe::am_zug() || Kalender_Get_Tag() == l.tag) return true;
      if (l.team < 0) {
        l.team = Menue_Screen.manager;
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      }
      // The cup lists its clubs once it has begun.
      if (l.pokal < 0 && (l.pokal = pokal_von(l.team)) >= 0) {
        const char* name = Wettbewerb_Get_Name(l.pokal, false);
        l.pokal_name = name ? name : "";
      }
      if (Kalender_Get_Tag() > 320) return false;
      if (l.pokal < 0 || !erste_runde_gespielt(l.pokal)) {
        l.tag = Kalender_Get_Tag();
        testhilfe::klicken(580, 460);  // "Weiter"
        return true;
      }
      voriger_beobachter = Text_Beobachter;
      Text_Beobachter = &pokal_texte;
      testhilfe::klicken(120, 460);
      l.schritt = 1;
      return true;
    case 1:  // the frame's career button
      if (!Sonstige_Screen_Offen()) return ++l.warten < 2000;
      testhilfe::klicken(603 + 17, 180 + 17);
      l.schritt = 2;
      return true;
    case 2:  // the page, the pointer on the cup history's first row
      if (!Karriere_Screen_Offen()) return ++l.warten < 2000;
      l.erste_reihe = Karriere_Pokal_Jahr(0);
      if (const Kalender_Datum* start = Kalender_Get_Datum(Kalender_Get_Saisonstart(), false)) l.saison = start->Jahr;
      host::skript::maus_bewegen(400, 311);
      testhilfe::bild("karriere_pokal.png");
      l.schritt = 3;
      return true;
    default: return false;
  }
}

TEST(KarriereProgramm, AfterACupRoundTheCupStandsInTheHistoryWithItsRound) {
  pokalrunde = Pokalrunde{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("karriere_pokal", &pokalrunde_weiter,
                                                                                 400000);
  // The run gave the text output its own observer back.
  voriger_beobachter = nullptr;
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(pokalrunde.pokal, 0) << "the manager's club plays in no cup";
  ASSERT_EQ(pokalrunde.schritt, 3) << "the cup's first round was not reached or the page did not open";
  EXPECT_FALSE(pokalrunde.nie_teilgenommen) << "the page says he never took part in a cup";
  EXPECT_TRUE(pokalrunde.pokal_zeile) << pokalrunde.pokal_name;
  // The first row is this season's.
  EXPECT_EQ(pokalrunde.erste_reihe, pokalrunde.saison);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
