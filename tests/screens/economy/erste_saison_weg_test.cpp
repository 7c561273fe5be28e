// The road of a new player's first weeks, in the whole program with the
// default staff (the assistant looks after everything): at the first turn a
// club-less player is offered exactly the salary the contract page names as
// his demand (for four years), and a player whose contract runs out soon is
// released for transfer; the first mail says where the match days' results
// are; the mail page opens with the start's news, where a message is typed
// into its field; the finance page shows the whole balance; the advertising
// page says that the assistant negotiates. Then the days run (the menus come
// back every day) into August: the club-less player signs as offered, the
// released player is not renewed, and the staff's wages on the staff screen
// match what the books take. Every text drawn on the way stays inside its
// box. Pictures: weg_post.png, weg_bilanz.png, weg_werbung.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/finanzen.h"
#include "records/news.h"
#include "economy/richter.h"
#include "graphics/font.h"
#include "graphics/haken.h"
#include "graphics/text.h"
#include "host/input.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "model/team_routinen.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "screens/economy/post_screen.h"
#include "screens/economy/werbung_screen.h"
#include "screens/economy/wirtschaft_screens.h"
#include "screens/squad/spieler_screen.h"
#include "records/kalender.h"
#include "records/wettbewerb_abfragen.h"
#include "setup/zeit.h"
#include "squad/assis.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

constexpr int kAugust = 31;  // 1 August: the month's step has run

struct Weg {
  int schritt = 0, team = -1, warten = 0, tag = -1, tage = 0;
  bool assistent_transfers = false;
  int frei = -1;                // the club-less player offered his demand
  int32_t forderung = 0;        // his demand as the contract page shows it, thousands
  int frei_team = -1;           // where he plays in August
  int32_t frei_gehalt = 0;      // and at what salary
  bool freigegeben_da = false;  // the released player is still at the club in August
  int32_t freigegeben_gehalt_danach = 0;
  bool geplatzt = false;                 // the mail said the signing failed
  bool ergebnisse_hinweis = false;       // the first mail says where the match days' results are
  int freigegeben = -1;                  // the released player
  int32_t freigegeben_gehalt = 0;        // his salary when released
  bool verlaengerung_angeboten = false;  // his own club offered him a new contract
  std::string getippt;
  bool post = false, finanzen = false, werbung = false;
  bool werbung_assistent = false;  // the advertising page said the assistant negotiates
  int werbung_knopf_rest = -1;     // room left in its page button beside "Werbung" in the tiniest font
  std::vector<std::string> bilanz;
  double stab_lohn = 0, stab_gebucht = 0;  // the staff's yearly wages on the staff screen, a week as booked
};
Weg weg;

void (*lauf_beobachter)(const char*) = nullptr;
void bilanz_text(const char* t) {
  weg.bilanz.emplace_back(t);
  if (lauf_beobachter) lauf_beobachter(t);
}
void werbung_text(const char* t) {
  if (std::string(t).find("verhandelt die Vertr") != std::string::npos) weg.werbung_assistent = true;
  if (lauf_beobachter) lauf_beobachter(t);
}

const Menue_Icon* icon(int nr) { return Menue_Screen_Icon_Aus_Nummer(nr); }
void icon_klicken(int nr) {
  const Menue_Icon* i = icon(nr);
  klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool warte_auf(bool da) {
  if (da) {
    weg.warten = 0;
    return true;
  }
  if (++weg.warten > 3000) weg.schritt = 99;
  return false;
}

// A club-less player of working age, offered his demand for four years.
void angebot_abgeben() {
  const int markt = Team_Transfermarkt();
  std::vector<int32_t> spieler(MAX_SPIELER_PRO_TEAM);
  const int n = Teamspieler_Ins_Array(markt, spieler.data(), MAX_SPIELER_PRO_TEAM, 0);
  for (int i = 0; i < n && weg.frei < 0; ++i) {
    const int spnr = spieler[static_cast<std::size_t>(i)];
    if (Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN) > 29) continue;
    if (Spieler_Wert(SP_STATUS, spnr, 0, WERT_LESEN) & SP_STATUS_KARRIEREENDE) continue;
    Spieler_Screen_Marktwert(markt, spnr, &weg.forderung, nullptr);
    if (weg.forderung > 0) weg.frei = spnr;
  }
  if (weg.frei >= 0) Richter_Angebot_Eintragen(weg.team, markt, weg.frei, 0, 0, weg.forderung, 48, 100, true);
}

// A player of the club whose contract ends in three months: the month's step
// of 1 August brings it to the two months at which the assistant renews.
void spieler_freigeben() {
  std::vector<int32_t> spieler(MAX_SPIELER_PRO_TEAM);
  const int n = Teamspieler_Ins_Array(weg.team, spieler.data(), MAX_SPIELER_PRO_TEAM, 0);
  for (int i = 0; i < n && weg.freigegeben < 0; ++i) {
    const int spnr = spieler[static_cast<std::size_t>(i)];
    if (Teamspieler_Wert(TEAMSP_VERTRAGSART, weg.team, spnr, 0, WERT_LESEN) == 2) continue;
    if (Spieler_Wert(SP_STATUS, spnr, 0, WERT_LESEN) & SP_STATUS_KARRIEREENDE) continue;
    weg.freigegeben = spnr;
  }
  if (weg.freigegeben < 0) return;
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, weg.team, weg.freigegeben, 3, WERT_SCHREIBEN);
  Teamspieler_Flags_Setzen(weg.team, weg.freigegeben, TEAMSP_FLAG_ZUM_VERKAUF);
  weg.freigegeben_gehalt = Teamspieler_Wert(TEAMSP_GEHALT, weg.team, weg.freigegeben, 0, WERT_LESEN);
}

bool offen(int spnr) {
  Transfer_Angebot a[RICHTER_MAX_ANGEBOTE];
  return Richter_Get_Spieler_Angebote(spnr, a, RICHTER_MAX_ANGEBOTE, nullptr) > 0;
}

void verlaengerung_beobachten() {
  if (weg.freigegeben < 0) return;
  Transfer_Angebot a[RICHTER_MAX_ANGEBOTE];
  const int n = Richter_Get_Spieler_Angebote(weg.freigegeben, a, RICHTER_MAX_ANGEBOTE, nullptr);
  for (int i = 0; i < n; ++i)
    if (a[i].bieter == weg.team && a[i].besitzer == weg.team) weg.verlaengerung_angeboten = true;
}

void stab_merken() {
  const Assis_Stab assis = Assis_Assistenten(weg.team);
  const Assis_Stab aerzte = Assis_Aerzte(weg.team);
  const int32_t stufe = Wettbewerb_Liga_Stufe(weg.team);
  for (int slot = 0; slot < 8; ++slot)
    weg.stab_lohn += static_cast<double>(Assis_Stab_Jahreslohn(assis, slot, false, stufe) +
                                         Assis_Stab_Jahreslohn(aerzte, slot, true, stufe));
  weg.stab_gebucht = Team_Wochenkosten_Berechnen(weg.team, BUCHUNG_ASSIGEHAELTER) +
                     Team_Wochenkosten_Berechnen(weg.team, BUCHUNG_ARZTGEHAELTER);
}

// What August holds, read while the game still runs.
void august_merken() {
  if (weg.frei >= 0) {
    weg.frei_team = Teamspieler_Ist_Im_Team(weg.team, weg.frei);
    weg.frei_gehalt = Teamspieler_Wert(TEAMSP_GEHALT, weg.team, weg.frei, 0, WERT_LESEN);
  }
  if (weg.freigegeben >= 0) {
    weg.freigegeben_da = Teamspieler_Ist_Im_Team(weg.team, weg.freigegeben) == weg.team;
    weg.freigegeben_gehalt_danach = Teamspieler_Wert(TEAMSP_GEHALT, weg.team, weg.freigegeben, 0, WERT_LESEN);
  }
  for (int i = News_Erste(weg.team, NEWS_ALLE); i != -1; i = News_Naechste())
    if (const char* t = News_Text(i); t && std::string(t).find("ist leider geplatzt") != std::string::npos)
      weg.geplatzt = true;
}

bool schritt() {
  verlaengerung_beobachten();

  switch (weg.schritt) {
    case 0:  // the first turn
      if (!am_zug()) break;
      weg.team = Menue_Screen.manager;
      weg.tag = Kalender_Get_Tag();
      weg.assistent_transfers = Assis_Finde_Assistent(weg.team, ASSI_TRANSFERS) >= 0;
      for (int i = News_Erste(weg.team, NEWS_ALLE); i != -1; i = News_Naechste())
        if (const char* t = News_Text(i); t && std::string(t).find("Ergebnisse und Tabellen") != std::string::npos)
          weg.ergebnisse_hinweis = true;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      angebot_abgeben();
      spieler_freigeben();
      stab_merken();
      weg.schritt = 1;
      break;
    case 1:  // the mail page with the start's news: a message typed into its field
      if (!warte_auf(Post_Screen_Offen())) break;
      weg.post = true;
      icon_klicken(POST_ICON_SCHREIBEN);
      skript::warten(100);
      skript::text("Gruss an alle Manager der Liga");
      skript::warten(40);
      skript::aufruf([] { bild("weg_post.png"); });
      skript::tippen(host::VK_RETURN);
      skript::warten(100);
      weg.schritt = 2;
      break;
    case 2:
      weg.getippt = Post_Screen_Text();
      if (!warte_auf(weg.getippt.find("Gruss an alle Manager der Liga") != std::string::npos)) break;
      icon_klicken(WIRTSCHAFT_ICON_FINANZEN);
      weg.schritt = 3;
      break;
    case 3:  // the finance page: the whole balance
      if (!warte_auf(Finanzen_Screen_Offen())) break;
      weg.finanzen = true;
      lauf_beobachter = Text_Beobachter;
      Text_Beobachter = &bilanz_text;
      icon_klicken(FINANZEN_ICON_GRUPPE + FINANZEN_GRUPPEN - 1);  // "Gesamt"
      weg.schritt = 4;
      break;
    case 4:
      if (!warte_auf(Manager_Icon_Button_Lesen(weg.team, FINANZEN_ICON_GRUPPE + FINANZEN_GRUPPEN - 1) == 1)) break;
      skript::maus_bewegen(620, 300);
      bild("weg_bilanz.png");
      Text_Beobachter = &werbung_text;
      icon_klicken(WERBUNG_ICON_SEITE);
      weg.schritt = 5;
      break;
    case 5:  // the advertising page, which the assistant runs
      if (!warte_auf(Werbung_Screen_Offen())) break;
      weg.werbung = true;
      if (const Menue_Icon* knopf = Menue_Screen_Icon_Aus_Nummer(WERBUNG_ICON_SEITE); knopf && Font_Get(13))
        weg.werbung_knopf_rest = knopf->breite - 4 - static_cast<int>(Text_Breite(Font_Get(13), "Werbung"));
      skript::maus_bewegen(620, 300);
      bild("weg_werbung.png");
      weg.schritt = 6;
      break;
    case 6:
      Text_Beobachter = lauf_beobachter;
      klicken(580, 460);  // the turn's end
      weg.schritt = 7;
      break;
    case 7:  // day after day into August, until the offer is settled
      if (!am_zug() || Kalender_Get_Tag() == weg.tag) break;
      weg.tag = Kalender_Get_Tag();
      if (++weg.tage > 60) return false;
      if (weg.tag >= kAugust && (weg.frei < 0 || !offen(weg.frei))) {
        august_merken();
        weg.schritt = 8;
        break;
      }
      klicken(580, 460);
      break;
    default: return false;
  }
  return true;
}

TEST(ErsteSaisonWeg, AnOfferStandsTheAssistantSaysWhatHeRunsAndNoTextIsCut) {
  weg = Weg{};
  const testhilfe::Programmlauf lauf = testhilfe::schrittweise_laufen_lassen("erste_saison_weg", &schritt, 400000);
  ASSERT_EQ(lauf.ergebnis, 0) << lauf.log;
  ASSERT_TRUE(weg.assistent_transfers) << "the default staff looks after transfers";
  EXPECT_TRUE(weg.post && weg.finanzen && weg.werbung) << weg.schritt;
  EXPECT_EQ(weg.schritt, 8) << "the days ran into August";

  // Offered exactly his demand, the club-less player signs as offered.
  ASSERT_GE(weg.frei, 0);
  EXPECT_EQ(weg.frei_team, weg.team) << weg.forderung;
  EXPECT_EQ(weg.frei_gehalt, weg.forderung * 1000);
  EXPECT_FALSE(weg.geplatzt);

  // The released player is left alone.
  ASSERT_GE(weg.freigegeben, 0);
  EXPECT_FALSE(weg.verlaengerung_angeboten);
  if (weg.freigegeben_da) {
    EXPECT_EQ(weg.freigegeben_gehalt_danach, weg.freigegeben_gehalt);
  }

  // No results page follows a match day by default: the mail says where they are.
  EXPECT_TRUE(weg.ergebnisse_hinweis);

  // The page the assistant runs says so.
  EXPECT_TRUE(weg.werbung_assistent);
  // Its page button has room for its caption.
  EXPECT_GE(weg.werbung_knopf_rest, 0);

  // The balance's heads stand over its two amount columns; the balance has a
  // line of its own, and the tax line no stray comma.
  bool kopf = false, saldo = false, steuer = false;
  for (const std::string& t : weg.bilanz) {
    if (t.find("Einnahmen") != std::string::npos && t.find("Ausgaben") != std::string::npos) {
      kopf = true;
      EXPECT_EQ(t.find("Saldo"), std::string::npos) << t;
    }
    saldo = saldo || t.find("Saldo") != std::string::npos;
    if (t.find("Steuerrelevanter Gewinn") != std::string::npos) {
      steuer = true;
      EXPECT_EQ(t.find(" ,"), std::string::npos) << t;
    }
  }
  EXPECT_TRUE(kopf && saldo && steuer) << weg.bilanz.size() << " texts";

  // The staff's wages as the staff screen shows them are what the books take.
  EXPECT_GT(weg.stab_lohn, 0.0);
  EXPECT_NEAR(weg.stab_gebucht * 52, weg.stab_lohn, 52.0);

  // Nothing drawn on the way ran past its box.
  std::string alle;
  for (const std::string& u : lauf.ueberlaeufe) alle += u + "\n";
  EXPECT_EQ(alle, "");
  EXPECT_EQ(lauf.bilder.size(), 3u);
}

}  // namespace
