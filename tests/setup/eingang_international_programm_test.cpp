// The offer to start in an international cup, as a player alone in a top
// league reaches it: "Neues Spiel" on the start screen of the large demo, whose
// second international cup has its clubs from the start, the welcome question
// "Ja, ich starte sofort !", the start button and "Na los jetzt !!!", then the
// offer. "Davon hab' ich schon immer geträumt!" puts his club in that cup in
// the place of a club of its league, and its days are played until the club
// has played its first match there; "Nein, ich werde mich selbst dorthin
// hochkämpfen!" leaves the cup as it was. The page with the offer goes into
// the build folder.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/team.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_saison.h"
#include "setup/eingang.h"
#include "setup/zeit.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;
using testhilfe::klicken;
using veltra::operator""_w;

constexpr const char* kJa = "Davon hab' ich schon immer geträumt!"_w;
constexpr const char* kNein = "Nein, ich werde mich selbst dorthin hochkämpfen!"_w;

enum Schritt { EINRICHTEN, START, SPIEL, FERTIG };

struct Weg {
  bool ja = false;  // the answer to the offer
  Schritt schritt = EINRICHTEN;
  int blicke = 0;
  int angebote = 0;  // times the offer was put
  std::string nein_text;
  // At the offer: the manager's club, the club whose place it would take, the
  // competition and its clubs.
  int team = -1, partner = -1;
  int32_t ziel = -1;
  std::vector<int> vorher;
  // On the first day.
  bool international = false, partner_international = false;
  std::vector<int> am_ersten_tag;
  int32_t liga_vorher = -1, liga_danach = -1, partner_liga = -1;
  // The club's first match in the competition: played on day `tag` of the game.
  int tag = -1, heim = -1, gast = -1;
  std::map<std::string, std::vector<uint16_t>> bilder;
};
Weg weg;

std::vector<int> clubs(int32_t id) {
  int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
  const int n = Wettbewerb_Get_Teams(id, teams);
  return std::vector<int>(teams, teams + std::max(n, 0));
}

void weiter();
void nochmal() { testhilfe::nochmal_schauen(&weiter); }

void weiter() {
  // A road that stops somewhere ends the run instead of waiting for ever.
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  if (weg.schritt == SPIEL || weg.schritt == FERTIG) return;
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
    if (ja && ja->info && std::string(ja->info) == kJa) {
      ++weg.angebote;
      weg.nein_text = Menue_Screen_Icon_Aus_Nummer(REQUESTER_NEIN)->info;
      weg.team = Eingang_Slot_Team(0);
      weg.partner = Wettbewerb_Team_International_Partner(weg.team, &weg.ziel);
      weg.vorher = clubs(weg.ziel);
      weg.liga_vorher = Wettbewerb_Von_Team(weg.team, true);
      weg.partner_liga = Wettbewerb_Von_Team(weg.partner, true);
      skript::warten(100);
      skript::aufruf([] { weg.bilder["eingang_international.png"] = skript::seite(); });
      klicken(weg.ja ? 150 : 471, 293);
    } else {
      klicken(150, 293);  // the welcome question and the start question: yes
    }
    nochmal();
    return;
  }
  if (weg.schritt == EINRICHTEN && Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START)) {
    const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(EINGANG_ICON_START);
    klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
    weg.schritt = START;
  }
  nochmal();
}

// The match of the club in the competition's list that has a result.
bool gespielt(const Wettbewerb_Daten* w) {
  for (int i = 0; i < Spiele_Anzahl(w->Spiele_Nummer); ++i) {
    const int lock = Spiele_Lock_Index(w->Spiele_Nummer, i);
    if (lock == -1) continue;
    const Spiele_Spiel s = *Spiele_Get_Spiel(lock, false);
    Spiele_Unlock(lock);
    if ((s.heim == weg.team || s.gast == weg.team) && s.tore_heim >= 0) {
      weg.heim = s.heim, weg.gast = s.gast;
      return true;
    }
  }
  return false;
}

// The game loop: the first day looked at, then, after a yes, the days played
// until the club has played in the competition.
void spielen() {
  weg.schritt = SPIEL;
  Menue_Requester_Skript_Bedienen(false);
  // A watched match would wait for the manager's penalty takers.
  Menue_Screen.optionen[7] = 0;
  weg.international = Wettbewerb_Team_International(weg.team);
  weg.partner_international = Wettbewerb_Team_International(weg.partner);
  weg.am_ersten_tag = clubs(weg.ziel);
  weg.liga_danach = Wettbewerb_Von_Team(weg.team, true);
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(weg.ziel);
  // The leagues' matches are played by the match day alone, the cups' in the
  // engine: the days to the cup's first round take a fraction of the time
  // under the sanitizers, and the cup is played as the game plays it.
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    if (const Wettbewerb_Daten* l = Wettbewerb_Record(i); l && l->Name[0] && l->BASISLIGA)
      Wettbewerb_Set_Regel(l->Id, 5, WERT_BITS_LOESCHEN);
  if (weg.ja && w) {
    for (int tag = 1; tag <= 120 && !gespielt(w); ++tag) {
      if (Zeit_Hauptschleife_Tage(1) != 1) return;
      weg.tag = tag;
    }
  }
  weg.schritt = FERTIG;
}

testhilfe::Programmlauf laufen(bool ja, const char* name) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  weg.ja = ja;
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::aufruf(&weiter);
  testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen_auf(
      testhilfe::demo_app_gross(), testhilfe::demo_registry_gross(), name, &spielen, testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();
  return lauf;
}

TEST(EingangInternationalProgramm, YesPutsTheClubInTheCupWhereItPlaysItsFirstRound) {
  const testhilfe::Programmlauf lauf = laufen(true, "eingang_international_ja");
  for (const auto& [name, seite] : weg.bilder)
    if (seite.size() == 640u * 480u) testhilfe::png_schreiben(name, seite.data(), 640, 480);
  EXPECT_EQ(weg.bilder.size(), 1u);
  ASSERT_EQ(weg.schritt, FERTIG) << "step " << weg.schritt << "\n" << lauf.log;

  // The offer once, with its two answers, and a place of the club's own
  // league to take in the cup.
  EXPECT_EQ(weg.angebote, 1);
  EXPECT_EQ(weg.nein_text, kNein);
  ASSERT_GE(weg.team, 0);
  ASSERT_GE(weg.partner, 0);
  ASSERT_GE(weg.ziel, 0);
  EXPECT_EQ(weg.partner_liga, weg.liga_vorher);
  EXPECT_FALSE(weg.vorher.empty());

  // On the first day the club stands in the cup in the partner's place; the
  // partner plays no international cup, and the club's league is its own still.
  EXPECT_TRUE(weg.international);
  EXPECT_FALSE(weg.partner_international);
  std::vector<int> erwartet = weg.vorher;
  for (int& t : erwartet)
    if (t == weg.partner) t = weg.team;
  EXPECT_EQ(weg.am_ersten_tag, erwartet);
  EXPECT_EQ(weg.liga_danach, weg.liga_vorher);

  // It plays its first match of the cup.
  EXPECT_GT(weg.tag, 0);
  EXPECT_TRUE(weg.heim == weg.team || weg.gast == weg.team) << weg.heim << ":" << weg.gast;
  EXPECT_NE(lauf.log.find("startet international"), std::string::npos);
}

TEST(EingangInternationalProgramm, NoLeavesTheCupAsItWas) {
  const testhilfe::Programmlauf lauf = laufen(false, "eingang_international_nein");
  ASSERT_EQ(weg.schritt, FERTIG) << "step " << weg.schritt << "\n" << lauf.log;
  EXPECT_EQ(weg.angebote, 1);
  ASSERT_GE(weg.partner, 0);
  EXPECT_FALSE(weg.international);
  EXPECT_TRUE(weg.partner_international);
  EXPECT_EQ(weg.am_ersten_tag, weg.vorher);
  EXPECT_EQ(weg.liga_danach, weg.liga_vorher);
  EXPECT_EQ(lauf.log.find("startet international"), std::string::npos);
}

// A set-up run unattended (every question put aside with yes, as the test
// runs and the season runner set up a game) takes no offer: the game is the
// one the configuration gives.
TEST(EingangInternationalProgramm, AnUnattendedSetUpTakesNoOffer) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen_auf(
      testhilfe::demo_app_gross(), testhilfe::demo_registry_gross(), "eingang_international_ohne", [] {
        weg.team = Eingang_Slot_Team(0);
        weg.partner = Wettbewerb_Team_International_Partner(weg.team, &weg.ziel);
        weg.international = Wettbewerb_Team_International(weg.team);
        weg.schritt = FERTIG;
      });
  ASSERT_EQ(weg.schritt, FERTIG) << lauf.log;
  EXPECT_NE(lauf.log.find("kein Angebot international (unbeaufsichtigt)"), std::string::npos);
  EXPECT_FALSE(weg.international);
  EXPECT_GE(weg.partner, 0);  // the place was there to take
}

}  // namespace
