// The youth page in the whole program, as a player reaches it: the frame's
// administration tab, its youth button, a free youth player clicked and the
// pre-contract agreed in the requester. The player, seventeen with his
// birthday tomorrow, joins the club's squad when the next day comes. The
// youth budget is raised on its rocker and taken over. The page goes into the
// build folder as a picture. On the same page the scouts: one hired for two
// years, a second refused while he is under contract. The bar panel under the
// list sets the budget, the pre-contracts' salaries and the scout's side by
// side; every scout's salary fits his contract field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/bank.h"
#include "graphics/haken.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/spieler.h"
#include "model/spieler_routinen.h"
#include "model/spieler_training.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "model/teamspieler_jugend.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "squad/assis.h"
#include "screens/squad/jugendarbeit.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/sonstige_screens.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0;
  int team = -1;
  int spieler = -1;
  int warten = 0;
  int32_t tag = -1;
  bool seite_offen = false;
  int eintraege = 0;
  bool eigene_jugend = false;  // the list holds the club's own youth side
  bool geburtstag_morgen = false;
  int vorvertrag_bei = -2;
  bool im_kader_vorher = true, im_kader_nachher = false;
  std::string vorvertrag_text;
  int32_t budget_vorher = -1, budget_nachher = -1;
  bool balken = false;  // the bar panel on the list page
  Jugendarbeit_Zahlen zahlen;
  int32_t vorvertrag_gehalt = -1;
  // What the club has paid him so far, as the weekly youth booking keeps it,
  // and the money text the pre-contract column shows for it.
  std::string investiert_soll;
};
Lauf lauf;

// The player's birthday moved to tomorrow: it follows from his name and face.
bool geburtstag_morgen(int spnr) {
  const int32_t morgen = (Kalender_Get_Tag() + 1) % 365;
  for (int32_t g = 0; g < 65536; ++g) {
    Spieler_Wert(SP_GESICHT, spnr, g, WERT_SCHREIBEN);
    if (Spieler_Hat_Geburtstag(spnr, morgen)) return true;
  }
  return false;
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the administration tab
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      klicken(120, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the frame; its youth button
      if (!Sonstige_Screen_Offen()) {
        if (++lauf.warten > 2000) return false;
        break;
      }
      klicken(603 + 17, 180 + 3 * 35 + 17);
      lauf.schritt = 2;
      break;
    case 2: {  // the first free player of the list: his pre-contract agreed
      if (!Jugendarbeit_Screen_Offen()) {
        if (++lauf.warten > 2000) return false;
        break;
      }
      lauf.seite_offen = true;
      const std::vector<int> liste = Jugendarbeit_Liste(lauf.team);
      lauf.eintraege = static_cast<int>(liste.size());
      for (int spnr : liste) {
        Jugend_Entwicklung e;
        if (Teamspieler_Get_Jugendspielerentwicklungs_Array(spnr, &e) && e.verein == lauf.team)
          lauf.eigene_jugend = true;
      }
      for (int i = 0; i < JUGEND_SICHTBAR && i < lauf.eintraege; ++i) {
        const int spnr = liste[static_cast<std::size_t>(i)];
        if (Teamspieler_Jugendspieler_Angebot_Von_Team(spnr) != -1) continue;
        lauf.spieler = spnr;
        // Seventeen, eighteen tomorrow.
        Spieler_Wert(SP_ALTER, spnr, 17, WERT_SCHREIBEN);
        lauf.geburtstag_morgen = geburtstag_morgen(spnr);
        lauf.im_kader_vorher = Teamspieler_Ist_Im_Team(lauf.team, spnr) == lauf.team;
        skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
        klicken(300, 96 + 52 * i + 20);
        skript::warten(100);
        klicken(150, 293);  // "Ja, der Junge ist klasse !"
        skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
        skript::maus_bewegen(620, 420);
        skript::warten(100);
        bild("jugend.png");
        break;
      }
      lauf.schritt = lauf.spieler >= 0 ? 5 : 9;
      break;
    }
    case 5: {  // the budget: down is refused, twice a hundred thousand up, taken over
      lauf.budget_vorher = Team_Wert(TEAM_JUGEND_BETRAG, lauf.team, 0, WERT_LESEN);
      const Menue_Icon* w = Menue_Screen_Icon_Aus_Nummer(JUGEND_ICON_BUDGET);
      if (w == nullptr) return false;
      testhilfe::tippen(w->x + 8, w->y + 10);
      testhilfe::tippen(w->x + w->breite - 9, w->y + 10);
      testhilfe::tippen(w->x + w->breite - 9, w->y + 10);
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
      klicken(w->x + w->breite / 2, 80);  // "Budget übernehmen"
      skript::warten(100);
      klicken(150, 293);  // "Ja, ich will !"
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
      lauf.schritt = 6;
      break;
    }
    case 6:
      lauf.budget_nachher = Team_Wert(TEAM_JUGEND_BETRAG, lauf.team, 0, WERT_LESEN);
      lauf.schritt = 3;
      break;
    case 3:  // the pre-contract stands, paid for some weeks; on to the next day
      lauf.vorvertrag_bei = Teamspieler_Jugendspieler_Angebot_Von_Team(lauf.spieler);
      Teamspieler_Wert(TEAMSP_VERSICHERUNGSSUMME, Team_Jugendteam(), lauf.spieler, 46000, WERT_SCHREIBEN);
      lauf.investiert_soll = Geld_String(46000, lauf.team, -1, 0);
      lauf.vorvertrag_text = Jugendarbeit_Vorvertrag_Text(lauf.team, lauf.spieler);
      lauf.balken = Menue_Screen_Icon_Ist_Vorhanden(JUGEND_ICON_BALKEN) != 0;
      lauf.zahlen = Jugendarbeit_Jahreszahlen(lauf.team);
      lauf.vorvertrag_gehalt = Teamspieler_Wert(TEAMSP_GEHALT, Team_Jugendteam(), lauf.spieler, 0, WERT_LESEN);
      lauf.tag = Kalender_Get_Tag();
      klicken(580, 460);
      lauf.schritt = 4;
      break;
    case 4:  // the next day's turn: he is one of the club's players
      if (!am_zug() || Kalender_Get_Tag() == lauf.tag) {
        if (++lauf.warten > 20000) return false;
        break;
      }
      lauf.im_kader_nachher = Teamspieler_Ist_Im_Team(lauf.team, lauf.spieler) == lauf.team;
      lauf.schritt = 9;
      break;
    case 9: return false;
    default: break;
  }
  return true;
}

TEST(JugendProgramm, APreContractMadeOnTheYouthPageBringsThePlayerIntoTheSquadAtEighteen) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("jugend", &weiter, 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.seite_offen);
  EXPECT_GT(lauf.eintraege, 0);
  EXPECT_TRUE(lauf.eigene_jugend);
  ASSERT_GE(lauf.spieler, 0);
  ASSERT_TRUE(lauf.geburtstag_morgen);
  EXPECT_EQ(lauf.vorvertrag_bei, lauf.team);
  EXPECT_EQ(lauf.vorvertrag_text.rfind("^tl0014Vorvertrag:^l", 0), 0u) << lauf.vorvertrag_text;
  EXPECT_EQ(lauf.vorvertrag_text.find("Noch keiner"), std::string::npos);
  // "Insg." is what the club has paid him so far.
  EXPECT_NE(lauf.vorvertrag_text.find("^lInsg. " + lauf.investiert_soll), std::string::npos) << lauf.vorvertrag_text;
  EXPECT_FALSE(lauf.im_kader_vorher);
  EXPECT_TRUE(lauf.im_kader_nachher);
  // The budget rose by what the rocker added; it could not fall below the old one.
  EXPECT_EQ(lauf.budget_nachher, lauf.budget_vorher + 200000);
  // The panel's columns: the budget taken over, the one pre-contract's salary, no scout yet.
  EXPECT_TRUE(lauf.balken);
  EXPECT_EQ(lauf.zahlen.budget, lauf.budget_nachher);
  EXPECT_GT(lauf.vorvertrag_gehalt, 0);
  EXPECT_EQ(lauf.zahlen.vorvertraege, lauf.vorvertrag_gehalt);
  EXPECT_EQ(lauf.zahlen.spaeher, 0);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

// The scouts' page, reached by the button below the youth list.
struct Spaeherlauf {
  int schritt = 0;
  int team = -1;
  int warten = 0;
  bool vorher_keiner = false;
  bool gezeigt = false, danach_liste = false;
  bool eingestellt = false, zweiter = true;
  int monate = -1, gefunden = -1;
  std::string angebot;
  int32_t spaeher_kosten = -1;
  std::vector<std::string> zu_breit;  // salaries wider than their contract field
};
Spaeherlauf sp;

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool spaeher_weiter() {
  switch (sp.schritt) {
    case 0:
      if (!am_zug()) break;
      sp.team = Menue_Screen.manager;
      klicken(120, 460);
      sp.schritt = 1;
      break;
    case 1:
      if (!Sonstige_Screen_Offen()) {
        if (++sp.warten > 2000) return false;
        break;
      }
      klicken(603 + 17, 180 + 3 * 35 + 17);
      sp.schritt = 2;
      break;
    case 2:  // the button below the list turns the page to the scouts
      if (!Jugendarbeit_Screen_Offen()) {
        if (++sp.warten > 2000) return false;
        break;
      }
      sp.vorher_keiner = Assis_Finde_Personal(sp.team, nullptr) == -1;
      icon_klicken(JUGEND_ICON_SPAEHER);
      sp.schritt = 3;
      break;
    case 3: {  // the third scout for two years, agreed in the requester
      if (!Jugendarbeit_Spaeher_Gezeigt() || !Menue_Screen_Icon_Ist_Vorhanden(JUGEND_ICON_SPAEHER_DAUER)) {
        if (++sp.warten > 2000) return false;
        break;
      }
      sp.gezeigt = true;
      sp.angebot = Jugendarbeit_Spaeher_Angebot_Text(sp.team, 2, 2);
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
      icon_klicken(JUGEND_ICON_SPAEHER_DAUER + 3 * 2 + 1);
      skript::warten(100);
      klicken(150, 293);  // yes
      skript::warten(100);
      // The first scout as well: only one may be under contract, the requester says so.
      icon_klicken(JUGEND_ICON_SPAEHER_DAUER);
      skript::warten(100);
      klicken(470, 293);  // OK
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
      skript::maus_bewegen(620, 420);
      skript::warten(100);
      bild("jugend_spaeher.png");
      sp.schritt = 4;
      break;
    }
    case 4:  // back to the players
      sp.eingestellt = Assis_Scout_Eingestellt(sp.team, 2);
      sp.monate = Assis_Scout_Monate(sp.team, 2);
      sp.zweiter = Assis_Scout_Eingestellt(sp.team, 0);
      sp.gefunden = Assis_Finde_Personal(sp.team, nullptr);
      sp.spaeher_kosten = Jugendarbeit_Jahreszahlen(sp.team).spaeher;
      for (int slot = 0; slot < ASSI_SCOUTS; ++slot) {
        const Scout_Profil* p = Assis_Scout_Profil(slot);
        const std::string t = std::string(Geld_String(static_cast<Betrag>(p->gehalt * 1000), sp.team, -1, 0)) + " / J.";
        const int frei = JUGEND_SPAEHER_VERTRAG_BREITE - 6;
        if (Text_Breite(seiten::passend(t, frei), t.c_str()) > frei) sp.zu_breit.push_back(t);
      }
      icon_klicken(JUGEND_ICON_SPAEHER);
      sp.schritt = 5;
      break;
    case 5:
      if (!Menue_Screen_Icon_Ist_Vorhanden(JUGEND_ICON_ZEILE)) {
        if (++sp.warten > 2000) return false;
        break;
      }
      sp.danach_liste = !Jugendarbeit_Spaeher_Gezeigt() && !Menue_Screen_Icon_Ist_Vorhanden(JUGEND_ICON_SPAEHER_KARTE);
      return false;
    default: break;
  }
  return true;
}

TEST(JugendProgramm, AScoutIsHiredOnTheYouthPageAndASecondRefused) {
  sp = Spaeherlauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("jugend_spaeher", &spaeher_weiter,
                                                                                 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(sp.gezeigt);
  EXPECT_TRUE(sp.vorher_keiner);
  EXPECT_EQ(sp.angebot.rfind("2 J. a ", 0), 0u) << sp.angebot;
  EXPECT_TRUE(sp.eingestellt);
  EXPECT_EQ(sp.monate, 24);
  EXPECT_FALSE(sp.zweiter);
  EXPECT_EQ(sp.gefunden, 2);
  EXPECT_EQ(sp.spaeher_kosten, Assis_Scout_Profil(2)->gehalt * 1000);
  for (const std::string& t : sp.zu_breit) ADD_FAILURE() << "zu breit: " << t;
  EXPECT_TRUE(sp.danach_liste);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

// A pre-contract signed and cancelled again on the youth page: the entry then
// says so, and its first line names what he plays and how tall he is.
struct Kuendigungslauf {
  int schritt = 0, team = -1, spieler = -1, zeile = -1, warten = 0;
  std::vector<std::string> texte;  // every text drawn once the cancel was answered
  int32_t gehalt_danach = -1;
  int bei_danach = -2;
  int32_t groesse = -1;                       // his height in cm
  bool gesehen = false;                       // the page was captured after the cancel
  void (*beobachter)(const char*) = nullptr;  // the run's own watcher, passed on
};
Kuendigungslauf kl;
void kuendigung_text(const char* t) {
  kl.texte.emplace_back(t);
  if (kl.beobachter) kl.beobachter(t);
}

void requester_ja() {
  skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
  klicken(300, 96 + 52 * kl.zeile + 20);
  skript::warten(100);
  klicken(150, 293);
  skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
  skript::maus_bewegen(620, 420);
  skript::warten(100);
}

bool kuendigung_weiter() {
  switch (kl.schritt) {
    case 0:
      if (!am_zug()) break;
      kl.team = Menue_Screen.manager;
      klicken(120, 460);
      kl.schritt = 1;
      break;
    case 1:
      if (!Sonstige_Screen_Offen()) return ++kl.warten < 2000;
      klicken(603 + 17, 180 + 3 * 35 + 17);
      kl.schritt = 2;
      break;
    case 2: {  // the first free player signed, then cancelled
      if (!Jugendarbeit_Screen_Offen()) return ++kl.warten < 2000;
      const std::vector<int> liste = Jugendarbeit_Liste(kl.team);
      for (int i = 0; i < JUGEND_SICHTBAR && i < static_cast<int>(liste.size()); ++i) {
        const int spnr = liste[static_cast<std::size_t>(i)];
        if (Teamspieler_Jugendspieler_Angebot_Von_Team(spnr) != -1) continue;
        kl.spieler = spnr;
        kl.zeile = i;
        break;
      }
      if (kl.spieler < 0) return false;
      requester_ja();  // "Ja, der Junge ist klasse !"
      skript::aufruf([] {
        kl.beobachter = Text_Beobachter;
        Text_Beobachter = &kuendigung_text;
      });
      requester_ja();  // "Ja, weg mit ihm !"
      bild("jugend_gekuendigt.png");
      skript::aufruf([] {
        Text_Beobachter = kl.beobachter;
        kl.gesehen = true;
      });
      kl.schritt = 3;
      break;
    }
    case 3:
      if (!kl.gesehen) return ++kl.warten < 20000;
      kl.gehalt_danach = Teamspieler_Wert(TEAMSP_GEHALT, Team_Jugendteam(), kl.spieler, 0, WERT_LESEN);
      kl.bei_danach = Teamspieler_Jugendspieler_Angebot_Von_Team(kl.spieler);
      kl.groesse = Spieler_Groesse(kl.spieler);
      return false;
    default: break;
  }
  return true;
}

TEST(JugendProgramm, ACancelledPreContractIsShownAsCancelled) {
  kl = Kuendigungslauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("jugend_gekuendigt",
                                                                                 &kuendigung_weiter, 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(kl.spieler, 0);
  // The club keeps him unpaid: nobody else signs him, at 18 he is gone.
  EXPECT_EQ(kl.bei_danach, kl.team);
  EXPECT_EQ(kl.gehalt_danach, 0);
  const auto gezeichnet = [](const std::string& teil) {
    for (const std::string& t : kl.texte)
      if (t.find(teil) != std::string::npos) return true;
    return false;
  };
  // The state's three lines, each drawn on its own.
  EXPECT_TRUE(gezeichnet("wurde bereits") && gezeichnet("gek\xfc"
                                                        "ndigt."));
  const std::string groesse = std::to_string(kl.groesse) + " cm";
  EXPECT_TRUE(gezeichnet(std::string(", ^tl0289") + groesse)) << "the entry's first line lacks his height " << groesse;
  EXPECT_TRUE(gezeichnet(", ^tl0187")) << "the entry's first line lacks his position";
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace

namespace {

// The youth list's attributes as the page draws them: every name of a long
// list stands whole on the page, none ends in "…". The demo's youth players
// bring eight to ten attributes each, more than one line holds (the list was
// cut after "Taktisches Verständnis, Tea…").
struct Attributlauf {
  int schritt = 0, team = -1, warten = 0;
  std::vector<int> spieler;                     // the entries on the page, top down
  std::vector<std::vector<std::string>> namen;  // each one's attributes
  std::vector<std::string> texte;               // what the page drew
};
Attributlauf al;

bool attribute_weiter() {
  switch (al.schritt) {
    case 0:  // the first turn: the administration tab
      if (!am_zug()) break;
      al.team = Menue_Screen.manager;
      klicken(120, 460);
      al.schritt = 1;
      break;
    case 1:  // the frame: its youth button
      if (!Sonstige_Screen_Offen()) {
        if (++al.warten > 2000) return false;
        break;
      }
      testhilfe::texte_mitschreiben();
      klicken(603 + 17, 180 + 3 * 35 + 17);
      al.schritt = 2;
      break;
    case 2: {  // the page as it stands
      if (!Jugendarbeit_Screen_Offen()) {
        if (++al.warten > 2000) return false;
        break;
      }
      skript::maus_bewegen(620, 420);
      skript::warten(100);
      bild("jugend_attribute.png");
      al.schritt = 3;
      break;
    }
    case 3: {
      if (skript::offen() > 0) break;
      al.texte = testhilfe::mitgeschrieben();
      const std::vector<int> liste = Jugendarbeit_Liste(al.team);
      for (int i = 0; i < JUGEND_SICHTBAR && i < static_cast<int>(liste.size()); ++i) {
        const int spnr = liste[static_cast<std::size_t>(i)];
        al.spieler.push_back(spnr);
        std::vector<std::string> namen;
        for (int a = 0; a < SP_ATTRIBUT_BLOCK - 4; ++a)
          if (Spieler_Attribut_Vorhanden(spnr, a, -1) && Spieler_Wert(SP_KRAFT + a, spnr, 0, WERT_LESEN_PROZENT) >= 75)
            namen.emplace_back(Spieler_Attribut_Name(a));
        al.namen.push_back(namen);
      }
      return false;
    }
    default: break;
  }
  return true;
}

TEST(JugendProgramm, EveryAttributeOfALongListStandsWholeOnTheYouthPage) {
  al = Attributlauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("jugend_attribute", &attribute_weiter,
                                                                                 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(al.schritt, 3);
  ASSERT_FALSE(al.namen.empty());
  std::size_t laengste = 0;
  for (const auto& namen : al.namen) laengste = std::max(laengste, namen.size());
  EXPECT_GE(laengste, 8u);
  // What the rows drew, as one text: each attribute's name stands in it whole,
  // followed by a comma or at a line's end.
  std::string seite;
  for (const std::string& t : al.texte) seite += t + "\n";
  EXPECT_EQ(seite.find('\x85'), std::string::npos) << seite;
  for (std::size_t i = 0; i < al.namen.size(); ++i) {
    for (const std::string& name : al.namen[i]) {
      const bool ganz = seite.find(name + ",") != std::string::npos || seite.find(name + "\n") != std::string::npos;
      EXPECT_TRUE(ganz) << "entry " << i << ": " << name;
    }
  }
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
