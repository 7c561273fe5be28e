// Whole seasons of a new game started by the real program, played headless by
// the season run: the season driver's same seed gives the same seasons, and two seasons of the
// demo keep the rules of the game (fixtures played, the right clubs up and
// down, one winner per cup, nobody twice on a day, nobody in a match of a
// competition in which he has a match to serve, no empty squad, balances
// moved by their bookings alone, every league club paid by its sponsors); a
// game saved in mid-season, loaded and continued ends that season as the
// unbroken game does; the large league system starts its season in every
// league; every club's record knows its competitions as the lists have them.
//
// The matches of the home leagues normally run in the match engine; here the
// competitions' rule for that is switched off, so that every match is played
// unseen by the match day alone and the seasons stay quick under the
// sanitizers. The season driver plays them with the engine.
#include "setup/saison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/bank_boerse.h"
#include "economy/richter.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/disk.h"
#include "platform/fenster.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "squad/assis.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_ergebnis.h"
#include "season/spiele_statistik.h"
#include "season/wettbewerb_saison.h"
#include "records/wettbewerb_spielplan.h"
#include "setup/spielstand.h"
#include "match/spielfeld_parallel.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

int saisons = 2;
Saison_Haken haken;
std::vector<Saison_Bilanz> bilanzen;
int gespielt = -1;

void saisons_spielen() {
  Wettbewerbe_Set_Regel(5, WERT_BITS_LOESCHEN);
  haken.saison = [](const Saison_Bilanz& b) { bilanzen.push_back(b); };
  gespielt = Saison_Spielen(saisons, haken);
}

// The installations a run plays: the small demo, the full one the game
// installs, the large league system.
enum class Demo { Klein, Voll, Gross };

// Runs with no window, as the season driver does: nothing is presented.
testhilfe::Programmlauf spielen(const std::string& name, int n, Demo demo = Demo::Klein,
                                void (*schleife)() = &saisons_spielen) {
  saisons = n;
  bilanzen.clear();
  gespielt = -1;
  host::set_windowless(true);
  testhilfe::eingabe_neu();
  testhilfe::Programmlauf lauf = demo == Demo::Gross ? testhilfe::programm_laufen_lassen_auf(
                                                           testhilfe::demo_app_gross(),
                                                           testhilfe::demo_registry_gross(), name, schleife)
                                 : demo == Demo::Voll
                                     ? testhilfe::programm_laufen_lassen_auf(
                                           testhilfe::demo_app(false), testhilfe::demo_registry(false), name, schleife)
                                     : testhilfe::programm_laufen_lassen(name, "", schleife);
  testhilfe::eingabe_neu();
  host::set_windowless(false);
  haken = {};
  return lauf;
}

// The season driver in a process of its own, its output into the file: what it printed.
std::string ausfuehren_headless(const std::string& argumente, const std::string& ausgabe) {
  const std::string befehl = "VELTRA_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"" VELTRA_SAISON "\" ";
  const int code = testhilfe::ausfuehren(befehl + argumente + " > \"" + ausgabe + "\"");
  EXPECT_EQ(code, 0) << argumente;
  return testhilfe::datei_lesen(ausgabe);
}

// The season driver, run twice with one seed on fresh copies of the demo:
// the same output but for the times it measured.
TEST(Saison, TwoRunsWithOneSeedEndTwoSeasonsWithTheSameTables) {
  std::string erster;
  for (int lauf = 0; lauf < 2; ++lauf) {
    const std::string ordner = testhilfe::temp_ordner("saison-seed-" + std::to_string(lauf));
    ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
    std::string text;
    std::istringstream zeilen(ausfuehren_headless(
        "--saisons 2 --seed 2024 --statistik --registry \"" + ordner + "/registry.txt\"", ordner + "/ausgabe.txt"));
    for (std::string z; std::getline(zeilen, z);)
      if (z.find(" s (") == std::string::npos && z.find("Speicherspitze") == std::string::npos) text += z + "\n";
    EXPECT_NE(text.find("=== Saison 2000/01 ==="), std::string::npos) << text;
    EXPECT_NE(text.find("Erste Liga"), std::string::npos);
    // After the tables, the statistics of both seasons' league matches: the
    // demo's four leagues a season.
    const std::size_t statistik = text.find("=== Statistik der Ligaspiele ===");
    EXPECT_GT(statistik, text.find("=== Saison 2000/01 ==="));
    EXPECT_NE(text.find("Tore je Spiel", statistik), std::string::npos);
    EXPECT_NE(text.find("Mittel über 8 Ligen", statistik), std::string::npos) << text.substr(statistik);
    if (lauf == 0)
      erster = text;
    else
      EXPECT_EQ(text, erster);
  }
}

// ---- a game saved in mid-season ----

// Where the seed puts the demo's match days, the autumn day lies inside the
// season of every league and cup, right after a match day; the winter day
// lies between match days. The game that is never broken off saves on both,
// which checks that they lie inside the season; the driver loads the autumn
// save and saves the winter day again.
std::vector<Saison_Speicherpunkt> speicherpunkte;
std::vector<std::string> nicht_mitten;
std::vector<std::string> tabellen;  // per season, as the driver prints them

// At a save: every league and cup has played and has still to play (a cup
// counts with all its stages), and the cups' matches are the engine's.
void mitten_in_der_saison(const Saison_Speicherpunkt& p) {
  std::map<int32_t, std::pair<bool, bool>> gespielt_offen;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!w || !w->Name[0] || w->Dummy || w->Id == Wettbewerb_Get_Freundschaftsspiele()) continue;
    auto& [gespielt, offen] = gespielt_offen[w->Haupt >= 0 ? w->Haupt : w->Id];
    gespielt = gespielt || w->Aktueller_Spieltag > 0;
    offen = offen || w->Aktueller_Spieltag < w->SPIELTAGE;
    if (!w->BASISLIGA && !Wettbewerb_Get_Regel(w->Id, 5)) nicht_mitten.push_back(std::string(w->Name) + " ohne Engine");
  }
  for (const auto& [id, stand] : gespielt_offen)
    if (!stand.first || !stand.second)
      nicht_mitten.push_back(std::string(Wettbewerb_Get_Name(id, false)) + " nicht mitten in der Saison am " +
                             std::to_string(p.tag) + "." + std::to_string(p.monat) + ".");
}

// The demo with the cups' matches in the engine, whose draws come from the
// game's random sequence; the leagues' are played by the match day alone,
// which keeps the seasons quick under the sanitizers. The save game carries
// that rule to the driver.
// The transfers and renewals are counted by the run that printed them, so a
// run from a save counts only what it played: their line is left out.
std::string ohne_wechsel(std::string text) {
  const std::size_t wechsel = text.find("\nWechsel: ");
  if (wechsel != std::string::npos) text.erase(wechsel + 1, text.find('\n', wechsel + 1) - wechsel);
  return text;
}

void mit_speicherpunkten_spielen() {
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    if (const Wettbewerb_Daten* w = Wettbewerb_Record(i); w && w->Name[0] && w->BASISLIGA)
      Wettbewerb_Set_Regel(w->Id, 5, WERT_BITS_LOESCHEN);
  haken.gespeichert = &mitten_in_der_saison;
  // As the driver plays: the manager's assistants run his club.
  haken.assistenten = true;
  haken.saison = [](const Saison_Bilanz& b) {
    tabellen.push_back(ohne_wechsel(veltra::cp1252_to_utf8(Saison_Bilanz_Text(b))));
  };
  gespielt = Saison_Spielen(saisons, haken, &speicherpunkte);
}

// The tables and cup winners the driver printed, per season.
std::vector<std::string> gedruckte_tabellen(const std::string& ausgabe) {
  std::vector<std::string> v;
  for (std::size_t von = ausgabe.find("=== Saison "); von != std::string::npos;
       von = ausgabe.find("=== Saison ", von + 1)) {
    const std::size_t anfang = ausgabe.find("\n\n", von);
    const std::size_t ende = ausgabe.find("\nZeit der Saison", von);
    if (anfang == std::string::npos || ende == std::string::npos || ende < anfang) break;
    v.push_back(ohne_wechsel(ausgabe.substr(anfang + 2, ende - anfang - 2)));
  }
  return v;
}

// ---- a game saved, loaded and played on ----

// The game's sections plain, as its writers hand them to a save.
std::vector<std::string> sektionen() {
  std::vector<std::string> teile;
  for (int i = 1; i <= DISK_SEKTIONEN; ++i) {
    Disk_Datei* d = Disk_Speicher_Oeffnen();
    Disk_Sektion_Schreiben(i, d);
    uint32_t n = 0;
    const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
    teile.emplace_back(reinterpret_cast<const char*>(p), n);
    Disk_Datei_Schliessen(d);
  }
  return teile;
}

// The sections in which two games differ, with the bytes they differ by;
// empty when every section is equal. The menus' section (2) ends with the
// 4 bytes of the time the manager's turn has taken, kept so that a loaded turn
// goes on against its time limit where it stood; it is read off the real
// clock, which the two games spend differently, so those bytes alone are set
// equal.
std::string unterschiede(std::vector<std::string> a, std::vector<std::string> b) {
  for (auto* v : {&a, &b})
    if (v->size() > 1 && (*v)[1].size() >= 4) (*v)[1].replace((*v)[1].size() - 4, 4, 4, '\0');
  std::string text;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] == b[i]) continue;
    std::size_t n = std::max(a[i].size(), b[i].size()) - std::min(a[i].size(), b[i].size());
    for (std::size_t k = 0; k < std::min(a[i].size(), b[i].size()); ++k) n += a[i][k] != b[i][k];
    text += " section " + std::to_string(i + 1) + " (" + std::to_string(n) + " bytes)";
  }
  return a.size() == b.size() ? text : text + " and a section more";
}

// The game played straight from a day A to a day B, saving at A; then the
// save of A loaded twice, each time played on to B, the first time on one
// thread and the second on eight (the day's unseen matches and the clubs' day
// run side by side): the sections of the three games at B.
struct Weiter {
  Saison_Speicherpunkt start;
  Saison_Speicherpunkt bis;
  std::vector<std::string> gerade;
  std::vector<std::vector<std::string>> geladen;
  int ladungen = 0;
} weiter;

std::vector<std::string> bis_zum_tag(std::vector<Saison_Speicherpunkt>* punkte) {
  const int32_t bis = Kalender_Tag_Von_Datum(weiter.bis.tag, weiter.bis.monat, weiter.bis.jahr);
  Saison_Haken h;
  // As the driver plays: the manager's assistants run his club.
  h.assistenten = true;
  h.tag = [bis] {
    if (Kalender_Get_Tag() >= bis) Beenden_Flag = 1;
  };
  Saison_Spielen(1, h, punkte);
  Beenden_Flag = 0;
  if (Kalender_Get_Tag() != bis) return {};
  return sektionen();
}

void gerade_und_geladen_spielen() {
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    if (const Wettbewerb_Daten* w = Wettbewerb_Record(i); w && w->Name[0] && w->BASISLIGA)
      Wettbewerb_Set_Regel(w->Id, 5, WERT_BITS_LOESCHEN);
  std::vector<Saison_Speicherpunkt> punkte = {weiter.start};
  weiter.gerade = bis_zum_tag(&punkte);
  if (punkte[0].ergebnis != 1) return;
  for (const int threads : {1, 8}) {
    if (Disk_Spielstand_Laden(weiter.start.datei.c_str()) != 1) break;
    ++weiter.ladungen;
    Spielfeld_Threads_Setzen(threads);
    weiter.geladen.push_back(bis_zum_tag(nullptr));
  }
  Spielfeld_Threads_Setzen(0);
}

// The sections of the three games at B for a start A and an end B: empty
// when they agree, else where they differ.
std::string weiter_spielen(const std::string& name, bool gross, const Saison_Speicherpunkt& start,
                           const Saison_Speicherpunkt& bis) {
  const std::string ordner = testhilfe::temp_ordner("saison-weiter-" + name);
  weiter = {};
  weiter.start = start;
  weiter.start.datei = ordner + "/start.wqs";
  weiter.bis = bis;
  Zufall_Start_Festlegen(99);
  const testhilfe::Programmlauf lauf = spielen("saison-weiter-" + name, 1, gross ? Demo::Gross : Demo::Klein,
                                               &gerade_und_geladen_spielen);
  Zufall_Start_Festlegen(-1);
  if (lauf.ergebnis != 0 || weiter.ladungen != 2) return "the game did not run: " + std::to_string(lauf.ergebnis);
  for (const auto* v : {&weiter.gerade, &weiter.geladen[0], &weiter.geladen[1]})
    if (v->size() != std::size_t{DISK_SEKTIONEN}) return "a game did not reach B";
  std::string text;
  if (const std::string u = unterschiede(weiter.gerade, weiter.geladen[0]); !u.empty())
    text += "straight and loaded:" + u + "\n";
  if (const std::string u = unterschiede(weiter.geladen[0], weiter.geladen[1]); !u.empty())
    text += "loaded on 1 and on 8 threads:" + u + "\n";
  return text;
}

// Every section of the game saved at B is the same whether the game was
// played straight from A or saved at A, loaded and played on; and two games
// loaded from that save are the same at B: nothing a day draws comes from a
// state the save does not hold (the exchanges' daily prices included). The
// demo with the cups in the engine, and the large league system.
TEST(Saison, AGameSavedLoadedAndPlayedOnIsTheUnbrokenGameInEverySection) {
  EXPECT_EQ(weiter_spielen("demo", false, {7, 8, 1999, ""}, {28, 8, 1999, ""}), "");
  EXPECT_EQ(weiter_spielen("large", true, {24, 7, 1999, ""}, {7, 8, 1999, ""}), "");
}

// The clubs' day (training, each club's day, line-ups) and the day's unseen
// matches run side by side on the match day's threads: a week of the demo
// ends alike on one thread and on eight.
TEST(SaisonFaeden, AWeekEndsAlikeOnOneThreadAndOnEight) {
  EXPECT_EQ(weiter_spielen("faeden", false, {24, 7, 1999, ""}, {31, 7, 1999, ""}), "");
}

// The save points' dates are written as the game writes them.
TEST(Saison, ASavePointIsADateAsTheGameWritesIt) {
  struct Fall {
    const char* text;
    bool datum;
    int32_t tag, monat, jahr;
  };
  // clang-format off
  const Fall faelle[] = {
      {"15.10.1999", true, 15, 10, 1999}, {"01.07.2000", true, 1, 7, 2000}, {"29.2.2000", true, 29, 2, 2000},
      {"29.2.2001", false, 0, 0, 0},      {"31.4.2000", false, 0, 0, 0},    {"0.1.2000", false, 0, 0, 0},
      {"1.13.2000", false, 0, 0, 0},      {"15.10.", false, 0, 0, 0},       {"15.10.99", false, 0, 0, 0},
      {"15-10-1999", false, 0, 0, 0},     {"1..2000", false, 0, 0, 0},      {"1.1.2000x", false, 0, 0, 0},
      {"1.1.20000", false, 0, 0, 0},      {"", false, 0, 0, 0},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    Saison_Speicherpunkt p;
    EXPECT_EQ(Saison_Datum_Lesen(f.text, &p), f.datum) << f.text;
    if (f.datum) {
      EXPECT_EQ(std::vector<int32_t>({p.tag, p.monat, p.jahr}), std::vector<int32_t>({f.tag, f.monat, f.jahr}));
    }
  }
}

// A new game saved in the autumn; the season driver, in a process of its own,
// loads it, plays on to the season's end and saves in the winter; it loads
// that save and plays two seasons to their end: every season ends with the
// tables and cup winners of the game that was never broken off.
// The summary's last two lines with the largest counts a long game reaches:
// no figure is cut off.
TEST(Saison, TheSummarysClosingLinesKeepEveryFigure) {
  Saison_Bilanz b;
  b.transfers = 123456789;
  b.verlaengerungen = 987654321;
  b.kader = Saison_Kader{1000, 99, 123.4, 1000, 4321};
  const std::string text = veltra::cp1252_to_utf8(Saison_Bilanz_Text(b));
  EXPECT_NE(text.find("Wechsel: 123456789, Vertragsverlängerungen: 987654321\n"), std::string::npos) << text;
  EXPECT_NE(text.find("ohne fitten Torwart: 1000, mit nur einem Torwart: 4321\n"), std::string::npos) << text;
}

TEST(Saison, AGameSavedInMidSeasonLoadedAndContinuedEndsAsTheUnbrokenGame) {
  const std::string ordner = testhilfe::temp_ordner("saison-speichern");
  const std::string herbst = ordner + "/herbst.wqs", winter = ordner + "/winter.wqs";
  speicherpunkte = {{27, 11, 1999, herbst}, {19, 2, 2000, winter}};
  nicht_mitten.clear();
  tabellen.clear();
  Zufall_Start_Festlegen(2025);
  const testhilfe::Programmlauf lauf = spielen("saison-speichern-lauf", 2, Demo::Klein, &mit_speicherpunkten_spielen);
  Zufall_Start_Festlegen(-1);
  ASSERT_EQ(lauf.ergebnis, 0);
  ASSERT_EQ(gespielt, 2);
  for (const Saison_Speicherpunkt& p : speicherpunkte) ASSERT_EQ(p.ergebnis, 1) << p.datei;
  for (const std::string& f : nicht_mitten) ADD_FAILURE() << f;
  ASSERT_EQ(tabellen.size(), 2u);
  ASSERT_NE(tabellen[0].find("Erste Liga"), std::string::npos);

  const std::string registry = "--registry \"" +
                               (std::filesystem::path(lauf.app).parent_path() / "registry.txt").string() + "\" ";
  // The player's own game and "continue" in the installation the driver plays
  // on: the driver writes only the files its options name.
  const std::string speicherordner = lauf.app + "/spielstand";
  std::filesystem::create_directories(speicherordner);
  std::filesystem::copy_file(herbst, speicherordner + "/spielstand.wqs");
  std::ofstream(speicherordner + "/letzter_spielstand.txt", std::ios::binary) << "C:\\mein\\spielstand.wqs" << '\0';
  const auto speicherordner_inhalt = [&] {
    std::map<std::string, std::string> inhalt;
    for (const auto& e : std::filesystem::directory_iterator(speicherordner))
      inhalt[e.path().filename().string()] = testhilfe::datei_lesen(e.path().string());
    return inhalt;
  };
  const auto vorher = speicherordner_inhalt();
  const std::string weiter = ordner + "/winter-weiter.wqs";
  const std::string bis_sommer = ausfuehren_headless(
      registry + "--saisons 1 --laden \"" + herbst + "\" --speichern 19.2.2000 \"" + weiter + "\"",
      ordner + "/herbst.txt");
  EXPECT_EQ(gedruckte_tabellen(bis_sommer), std::vector<std::string>{tabellen[0]});
  EXPECT_NE(bis_sommer.find("Spielstand vom 19.2.2000 gespeichert"), std::string::npos) << bis_sommer;
  const std::string zwei_saisons = ausfuehren_headless(registry + "--saisons 2 --laden \"" + weiter + "\"",
                                                       ordner + "/winter.txt");
  EXPECT_EQ(gedruckte_tabellen(zwei_saisons), tabellen);
  EXPECT_TRUE(speicherordner_inhalt() == vorher) << "the driver changed the player's save folder";
  for (const auto& e : std::filesystem::recursive_directory_iterator(lauf.app))
    EXPECT_NE(e.path().extension(), ".nws") << e.path();
}

// A save game the driver cannot load: its reason on standard error, a failed
// exit, and no season played.
TEST(Saison, ASaveGameTheDriverCannotLoadIsRefusedWithItsReason) {
  const std::string ordner = testhilfe::temp_ordner("saison-fehlt");
  const std::string befehl = "VELTRA_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"" VELTRA_SAISON
                             "\" --laden \"" +
                             ordner + "/fehlt.wqs\" > \"" + ordner + "/aus.txt\" 2> \"" + ordner + "/fehler.txt\"";
  EXPECT_NE(testhilfe::ausfuehren(befehl), 0);
  const std::string fehler = testhilfe::datei_lesen(ordner + "/fehler.txt");
  EXPECT_NE(fehler.find(ordner + "/fehlt.wqs: Den Spielstand"), std::string::npos) << fehler;
  EXPECT_NE(fehler.find("gibt es nicht"), std::string::npos) << fehler;
  EXPECT_NE(testhilfe::datei_lesen(ordner + "/aus.txt").find("0 von 1 Saisons gespielt"), std::string::npos);
}

// A save named by a relative path is the one in the folder the program was
// started in, though the game runs in its installation's: this one is found,
// and refused for what it holds.
TEST(Saison, ASaveNamedByARelativePathIsTheOneWhereTheProgramWasStarted) {
  const std::string ordner = testhilfe::temp_ordner("saison-relativ");
  ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
  std::filesystem::create_directories(ordner + "/start/unter");
  std::ofstream(ordner + "/start/unter/kaputt.wqs", std::ios::binary) << "kein Spielstand";
  const std::string befehl = "cd \"" + ordner +
                             "/start\" && VELTRA_HEADLESS=1 SDL_VIDEODRIVER=dummy "
                             "SDL_AUDIODRIVER=dummy \"" VELTRA_SAISON "\" --registry \"" +
                             ordner + "/registry.txt\" --laden unter/kaputt.wqs > /dev/null 2> \"" + ordner +
                             "/fehler.txt\"";
  EXPECT_NE(testhilfe::ausfuehren(befehl), 0);
  const std::string fehler = testhilfe::datei_lesen(ordner + "/fehler.txt");
  EXPECT_EQ(fehler.find("gibt es nicht"), std::string::npos) << fehler;
  EXPECT_NE(fehler.find(ordner + "/start/unter/kaputt.wqs: "), std::string::npos) << fehler;
  EXPECT_NE(fehler.find("kein gültiger Veltra-Spielstand"), std::string::npos) << fehler;
}

// The driver leaves the installation as it was: its log goes into the folder
// it was started in.
TEST(Saison, TheDriversLogStaysWhereItWasStarted) {
  const std::string ordner = testhilfe::temp_ordner("saison-log");
  ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
  const std::string befehl = "cd \"" + ordner +
                             "\" && VELTRA_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"" VELTRA_SAISON
                             "\" --registry \"" +
                             ordner + "/registry.txt\" --laden \"" + ordner + "/fehlt.wqs\" > /dev/null 2>&1";
  EXPECT_NE(testhilfe::ausfuehren(befehl), 0);
  EXPECT_FALSE(std::filesystem::exists(ordner + "/app/veltra.log"));
  EXPECT_NE(testhilfe::datei_lesen(ordner + "/veltra.log").find("fehlt.wqs"), std::string::npos);
}

// A path the game's buffers cannot hold is named as the fault it is, not as
// an unknown option.
TEST(Saison, APathTooLongForTheGameIsNamedAsSuch) {
  const std::string ordner = testhilfe::temp_ordner("saison-lang");
  const std::string lang = ordner + "/" + std::string(300, 'x') + ".wqs";
  const std::string befehl = "\"" VELTRA_SAISON "\" --laden \"" + lang + "\" > /dev/null 2> \"" + ordner +
                             "/fehler.txt\"";
  EXPECT_NE(testhilfe::ausfuehren(befehl), 0);
  const std::string fehler = testhilfe::datei_lesen(ordner + "/fehler.txt");
  EXPECT_NE(fehler.find("Pfad bei --laden ist zu lang"), std::string::npos) << fehler;
  EXPECT_EQ(fehler.find("unbekannte"), std::string::npos) << fehler;
}

// ---- two seasons of the demo, watched day by day ----

struct Beobachtung {
  // Per competition: match day and leg it stands at, to read what a day played.
  std::map<int32_t, std::pair<int32_t, int32_t>> stand;
  std::vector<std::string> fehler;
  int spiele = 0;
  int kleinster_kader = 1000;
  std::vector<Betrag> eintritt_manager;  // per season: the managers' gate money in their weekly bookings
  std::map<int32_t, double> gebucht;     // per club
  std::map<int32_t, int32_t> kontostand_start;
  std::map<uint8_t, int> kategorien;    // bookings by category, direction bit dropped
  std::map<int32_t, double> sponsoren;  // per club: money from its sponsors and advertising spaces
  std::map<int32_t, double> rundung;    // per club: how far its single-precision balance may have drifted
  // Where each club of a league must play next season, by its final place.
  std::map<int32_t, int32_t> naechste_liga;
  int auf_und_ab = 0;
  // The players with a match to serve in a competition that plays the next
  // day, with their appearances in it and the matches left.
  struct Gesperrt {
    int32_t wettbewerb;
    int spnr, einsaetze, rest;
  };
  std::vector<Gesperrt> gesperrt;
  int abgesessen = 0;  // matches served
  int64_t gesperrt_im_kader = 0;
};
Beobachtung b;

// Nobody who had a match to serve in a competition played in it on the day
// (his appearances there, booked at kick-off, stay as they were). Then those
// of the next day's competitions.
void sperren_pruefen(int32_t heute) {
  for (const Beobachtung::Gesperrt& g : b.gesperrt) {
    if (Spiele_Get_Erweitertes_Ereignis(g.wettbewerb, g.spnr, ERWEITERT_EINSATZ) != g.einsaetze)
      b.fehler.push_back("Spieler " + std::to_string(g.spnr) + " spielt am Tag " + std::to_string(heute) +
                         " im Wettbewerb " + std::to_string(g.wettbewerb) + ", in dem er noch " +
                         std::to_string(g.rest) + " Spiele gesperrt ist");
    b.abgesessen += (Spiele_Get_Erweitertes_Ereignis(g.wettbewerb, g.spnr, ERWEITERT_SPERRE) & 0x1F) < g.rest;
  }
  b.gesperrt.clear();
  int32_t ids[MAX_WETTBEWERBE];
  std::set<int32_t> wurzeln;
  for (int i = 0, n = Kalender_Get_Spieltag(heute + 1, true, ids); i < n; ++i)
    wurzeln.insert(Wettbewerb_Get_Haupt_Id(ids[i]));
  for (int t = 0; t < Team_Anzahl() && !wurzeln.empty(); ++t) {
    if (!Team_Ist_Normal(t, 0)) continue;
    int32_t spieler[MAX_SPIELER_PRO_TEAM];
    const int n = std::min(Teamspieler_Ins_Array(t, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    for (int i = 0; i < n; ++i)
      for (const int32_t w : wurzeln)
        if (const int rest = Spiele_Get_Erweitertes_Ereignis(w, spieler[i], ERWEITERT_SPERRE) & 0x1F; rest > 0)
          b.gesperrt.push_back(
              {w, spieler[i], Spiele_Get_Erweitertes_Ereignis(w, spieler[i], ERWEITERT_EINSATZ), rest});
  }
}

void stand_merken() {
  b.stand.clear();
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    if (const Wettbewerb_Daten* w = Wettbewerb_Record(i); w && w->Name[0])
      b.stand[w->Id] = {w->Aktueller_Spieltag, w->Spiel_Nr};
}

struct Spiel {
  int heim, gast, tore_heim, tore_gast;
  uint32_t zuschauer = 0;
  int ereignisse = 0;
};

// The matches a competition has in its lists for a match day and leg.
std::vector<Spiel> spiele_von(const Wettbewerb_Daten& w, int32_t spieltag, int32_t leg) {
  std::vector<Spiel> v;
  if (w.Spiele_Nummer < 0) return v;
  for (int p = 0; p < MAX_TEAMS_PRO_WETTBEWERB / 2; ++p) {
    const int lock = Spiele_Lock_Spiel(w.Spiele_Nummer, spieltag, leg, p);
    if (!lock) break;
    if (const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true); s && s->heim >= 0 && s->gast >= 0)
      v.push_back({s->heim, s->gast, s->tore_heim, s->tore_gast, s->zuschauer, s->ereignisse});
    Spiele_Unlock(lock);
  }
  return v;
}

void tag_pruefen() {
  const int32_t heute = Kalender_Get_Tag();
  std::set<int> heute_gespielt;
  for (const auto& [id, vorher] : b.stand) {
    const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
    // A competition that played has moved on by a leg or a match day.
    if (!w || (w->Aktueller_Spieltag == vorher.first && w->Spiel_Nr == vorher.second)) continue;
    for (const Spiel& sp : spiele_von(*w, vorher.first, vorher.second)) {
      ++b.spiele;
      // A side short of players forfeits (2:0 without events): nobody comes then.
      const bool abgesagt = sp.ereignisse == 0 && sp.tore_heim + sp.tore_gast == 2 && sp.tore_heim != 1;
      if (sp.zuschauer == 0 && !abgesagt)
        b.fehler.push_back("Spiel ohne Zuschauer: " + std::to_string(sp.heim) + " - " + std::to_string(sp.gast) + " " +
                           std::to_string(sp.tore_heim) + ":" + std::to_string(sp.tore_gast) + " am Tag " +
                           std::to_string(heute));
      for (int team : {sp.heim, sp.gast})
        if (!heute_gespielt.insert(team).second)
          b.fehler.push_back("Team " + std::to_string(team) + " spielt zweimal am Tag " + std::to_string(heute));
    }
  }
  sperren_pruefen(heute);
  // The computer clubs' squads. The manager, who never takes his turn, starts
  // with contracts of six to sixteen months on the easiest level; only his
  // assistant's contract offers, settled by the arbiter of offers, keep his
  // players, and that arbiter is not in the game yet.
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (Team_Ist_Normal(t, 0) && !Team_Hat_Manager(t))
      b.kleinster_kader = std::min<int>(b.kleinster_kader, Team_Wert(TEAM_SPIELERANZAHL, t, 0, WERT_LESEN));
  // The manager trades shares as a player would: he buys in autumn and sells
  // in spring.
  const Kalender_Datum* d = Kalender_Get_Datum(heute, false);
  if (d->Tag == 1 && (d->Monat == 10 || d->Monat == 3))
    for (int t = 0; t < Team_Anzahl(); ++t)
      if (Team_Hat_Manager(t)) {
        const int32_t anzahl = d->Monat == 10 ? 100 : -Bank_Aktien_Max(t, 0, 5, true);
        if (!Bank_Aktien_Handel(t, anzahl, 0, 5, true))
          b.fehler.push_back("Aktienhandel von Team " + std::to_string(t));
      }
  stand_merken();
}

// A league's fixtures over all its match days and legs, every one played,
// each club's matches in the table as many as it has fixtures.
void spielplan_pruefen(const Saison_Liga& liga) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(liga.wettbewerb);
  ASSERT_NE(w, nullptr);
  SCOPED_TRACE(liga.name);
  std::map<int, int> spiele;
  int anzahl = 0;
  for (int32_t tag = 0; tag < w->SPIELTAGE; ++tag)
    for (int32_t leg = 0; leg < std::max(w->BEST_OF_X, 1); ++leg)
      for (const Spiel& sp : spiele_von(*w, tag, leg)) {
        EXPECT_GE(sp.tore_heim, 0);
        EXPECT_GE(sp.tore_gast, 0);
        ++spiele[sp.heim], ++spiele[sp.gast], ++anzahl;
      }
  EXPECT_GT(anzahl, 0);
  int im_plan = 0;
  for (const Saison_Zeile& z : liga.zeilen) {
    EXPECT_EQ(z.spiele, spiele[z.team]) << z.team;
    im_plan += z.spiele;
  }
  EXPECT_EQ(im_plan, 2 * anzahl);
}

// The base league of the same league system a place sends its club to; the
// league itself when the place moves nobody.
int32_t ziel_liga(int32_t liga, int platz) {
  const int32_t* ziele = Wettbewerb_Get_Qualifikationen(liga, platz);
  for (int l = 0; ziele && l < WETTBEWERB_QUALI_LISTEN && ziele[l] != -1; ++l) {
    const Wettbewerb_Daten* z = Wettbewerb_Zeiger(ziele[l]);
    if (z && z->BASISLIGA && z->Id != liga && Wettbewerb_Get_Wurzel(z->Id) == Wettbewerb_Get_Wurzel(liga)) return z->Id;
  }
  return liga;
}

// The cup's final: one tie whose winner is the cup's.
void pokal_pruefen(const Saison_Pokal& p) {
  SCOPED_TRACE(p.name);
  ASSERT_GE(p.sieger, 0);
  EXPECT_TRUE(Team_Ist_Normal(p.sieger, 0));
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(p.wettbewerb);
  ASSERT_NE(w, nullptr);
  const std::vector<Spiel> finale = spiele_von(*w, w->SPIELTAGE - 1, 0);
  ASSERT_EQ(finale.size(), 1u);
  EXPECT_TRUE(finale[0].heim == p.sieger || finale[0].gast == p.sieger);
}

void saison_pruefen(const Saison_Bilanz& bilanz) {
  bilanzen.push_back(bilanz);
  Betrag eintritt = 0;
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (Team_Hat_Manager(t))
      for (int32_t woche = 0; woche < 53; ++woche)
        eintritt += Bank_Kategorie_Summe(t, woche, BUCHUNG_EINTRITT | BUCHUNG_EINGANG);
  b.eintritt_manager.push_back(eintritt);
  for (const Saison_Liga& liga : bilanz.ligen) {
    spielplan_pruefen(liga);
    // Where the clubs were sent at the end of the season before.
    for (const Saison_Zeile& z : liga.zeilen) {
      const auto vorher = b.naechste_liga.find(z.team);
      if (vorher != b.naechste_liga.end()) {
        EXPECT_EQ(liga.wettbewerb, vorher->second) << z.team;
      }
    }
  }
  b.naechste_liga.clear();
  for (const Saison_Liga& liga : bilanz.ligen)
    for (int p = 0; p < static_cast<int>(liga.zeilen.size()); ++p) {
      const int32_t ziel = ziel_liga(liga.wettbewerb, p);
      b.naechste_liga[liga.zeilen[p].team] = ziel;
      b.auf_und_ab += ziel != liga.wettbewerb;
    }
  std::set<int32_t> pokale;
  for (const Saison_Pokal& p : bilanz.pokale) {
    EXPECT_TRUE(pokale.insert(p.wettbewerb).second) << p.name;
    pokal_pruefen(p);
  }
}

void buchung(int32_t zahler, int32_t empfaenger, Betrag betrag, uint8_t kategorie, int8_t waehrung) {
  // Every booking of these seasons is in the clubs' own currency.
  for (int32_t team : {zahler, empfaenger})
    if (team >= 0 && waehrung != -1 && waehrung != Bank_Waehrung(team))
      b.fehler.push_back("Buchung in Währung " + std::to_string(waehrung));
  if (zahler >= 0) b.gebucht[zahler] -= betrag;
  if (empfaenger >= 0) b.gebucht[empfaenger] += betrag;
  // Each booking rounds the balance it leaves to the last place of a float
  // of that size: large sums passing through a club leave more than a small
  // final balance shows.
  for (int32_t t : {zahler, empfaenger}) {
    const auto start = b.kontostand_start.find(t);
    if (start != b.kontostand_start.end()) b.rundung[t] += std::abs(start->second + b.gebucht[t]) * 6e-8;
  }
  ++b.kategorien[kategorie & BUCHUNG_KATEGORIE_MASKE];
  const uint8_t k = kategorie & BUCHUNG_KATEGORIE_MASKE;
  if (empfaenger >= 0 && zahler < 0 && k >= BUCHUNG_BANDE && k <= BUCHUNG_TRIKOT) b.sponsoren[empfaenger] += betrag;
}

void demo_beobachten() {
  b = {};
  b.gesperrt_im_kader = Spiele_Gesperrt_Im_Kader();
  sperren_pruefen(Kalender_Get_Tag());
  stand_merken();
  for (int t = 0; t < std::min(Team_Anzahl(), BANK_TEAMS); ++t)
    if (Team_Ist_Normal(t, 0)) b.kontostand_start[t] = Bank_Kontostand(t, false, -1);
  Bank_Beobachter_Setzen(&buchung);
  haken.tag = &tag_pruefen;
}

void demo_spielen() {
  demo_beobachten();
  Wettbewerbe_Set_Regel(5, WERT_BITS_LOESCHEN);
  haken.saison = &saison_pruefen;
  gespielt = Saison_Spielen(saisons, haken);
  Bank_Beobachter_Setzen(nullptr);
  b.gesperrt_im_kader = Spiele_Gesperrt_Im_Kader() - b.gesperrt_im_kader;
  for (const auto& [team, start] : b.kontostand_start) {
    const double erwartet = start + b.gebucht[team];
    // Balances are kept in single precision: a few units per ten million.
    const double spiel = 2.0 + std::abs(erwartet) * 2e-6 + b.rundung[team];
    if (std::abs(Bank_Kontostand(team, false, -1) - erwartet) > spiel)
      b.fehler.push_back("Kontostand von Team " + std::to_string(team) + ": " +
                         std::to_string(Bank_Kontostand(team, false, -1)) + " statt " + std::to_string(erwartet));
  }
}

TEST(Saison, TwoSeasonsOfTheDemoKeepTheRulesOfTheGame) {
  saisons = 2;
  bilanzen.clear();
  host::set_windowless(true);
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("saison-demo", "", &demo_spielen);
  testhilfe::eingabe_neu();
  host::set_windowless(false);
  haken = {};
  ASSERT_EQ(lauf.ergebnis, 0);
  ASSERT_EQ(gespielt, 2);
  ASSERT_EQ(bilanzen.size(), 2u);
  for (const std::string& f : b.fehler) ADD_FAILURE() << f;
  EXPECT_GT(b.spiele, 100);
  EXPECT_GT(b.kleinster_kader, 0);
  EXPECT_GT(b.auf_und_ab, 0);
  // Suspensions are served, and nobody sits on a bench he is suspended from either.
  EXPECT_GT(b.abgesessen, 20);
  EXPECT_EQ(b.gesperrt_im_kader, 0);
  for (const Saison_Bilanz& s : bilanzen) {
    EXPECT_EQ(s.ligen.size(), 4u);
    // The two national cups and the continental one.
    EXPECT_EQ(s.pokale.size(), 3u);
  }
  // Every match has its crowd, and the gate money reaches the clubs.
  EXPECT_GT(b.kategorien[BUCHUNG_EINTRITT], b.spiele / 2);
  EXPECT_GT(b.kategorien[BUCHUNG_IMBISSBUDEN], b.spiele / 2);
  EXPECT_GT(b.kategorien[BUCHUNG_DAUERKARTEN], 0);
  ASSERT_FALSE(b.eintritt_manager.empty());
  EXPECT_GT(b.eintritt_manager[0], 0.0f);
  // Wages every week and the prizes of the season's end.
  EXPECT_GT(b.kategorien[BUCHUNG_SPIELERGEHAELTER], 100);
  EXPECT_GT(b.kategorien[BUCHUNG_PREISE], 0);
  // Every league club earns its sponsors' money, the manager's club by its
  // contracts as every computer club by its lump sum.
  for (const Saison_Liga& liga : bilanzen[0].ligen)
    for (const Saison_Zeile& z : liga.zeilen) EXPECT_GT(b.sponsoren[z.team], 0.0) << "Team " << z.team;
  // Interest every day, the taxes of 1 July and the manager's share trades.
  EXPECT_GT(b.kategorien[BUCHUNG_GUTHABENZINSEN] + b.kategorien[BUCHUNG_UEBERZIEHUNGSZINSEN], 300);
  EXPECT_GT(b.kategorien[BUCHUNG_STEUERZAHLUNG] + b.kategorien[BUCHUNG_STEUERRUECKZAHLUNG], 0);
  EXPECT_GE(b.kategorien[BUCHUNG_AKTIEN], 4);
}

// ---- the squads over several seasons ----

// Players retire and contracts run out every season; the computer clubs must
// fill their squads again from the market and from each other.
constexpr int kKaderSaisons = 3;
constexpr int kKaderMindestens = 16;
std::vector<std::string> kader_fehler;
int kader_pruefungen = 0;

// Every computer club of a league has its players and two keepers.
void kader_pruefen() {
  ++kader_pruefungen;
  const Kalender_Datum* d = Kalender_Get_Datum(Kalender_Get_Tag(), false);
  const std::string wann = std::to_string(d->Tag) + "." + std::to_string(d->Monat) + "." + std::to_string(d->Jahr);
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (!Team_Ist_Normal(t, 0) || Team_Hat_Manager(t) || Team_Wert(TEAM_LIGA_NR, t, 0, WERT_LESEN) < 0) continue;
    int32_t spieler[MAX_SPIELER_PRO_TEAM];
    const int n = std::min(Teamspieler_Ins_Array(t, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    int torwarte = 0;
    for (int i = 0; i < n; ++i) torwarte += Spieler_Wert(SP_ART, spieler[i], 0, WERT_LESEN) == 0;
    if (n < kKaderMindestens || torwarte < 2)
      kader_fehler.push_back(wann + ": Team " + std::to_string(t) + " mit " + std::to_string(n) + " Spielern, " +
                             std::to_string(torwarte) + " Torhütern"_w);
  }
}

void kader_saisons_spielen() {
  kader_fehler.clear();
  kader_pruefungen = 0;
  kader_pruefen();  // the first season's start
  haken.tag = [] {
    const Kalender_Datum* d = Kalender_Get_Datum(Kalender_Get_Tag(), false);
    if (d->Tag == 1 && d->Monat == 7) kader_pruefen();
  };
  saisons_spielen();
  // Nobody is left without a club: every player stands in some list, the
  // market and the youth team included.
  for (int spnr = 0; spnr < Spieler_Anzahl(); ++spnr)
    if (Team_Finde_Spieler(spnr, -1) < 0) kader_fehler.push_back("Spieler " + std::to_string(spnr) + " ohne Verein");
}

TEST(Saison, ComputerClubsKeepTheirSquadsWholeSeasonAfterSeason) {
  const testhilfe::Programmlauf lauf = spielen("saison-kader", kKaderSaisons, Demo::Klein, &kader_saisons_spielen);
  ASSERT_EQ(lauf.ergebnis, 0);
  ASSERT_EQ(gespielt, kKaderSaisons);
  EXPECT_EQ(kader_pruefungen, kKaderSaisons);
  for (const std::string& f : kader_fehler) ADD_FAILURE() << f;
  ASSERT_EQ(bilanzen.size(), static_cast<std::size_t>(kKaderSaisons));
  for (const Saison_Bilanz& s : bilanzen) {
    SCOPED_TRACE(s.jahr);
    EXPECT_GT(s.transfers, 0);
    EXPECT_GT(s.verlaengerungen, 0);
    // Bought as fast as they leave: the squads stay near what the clubs aim at.
    EXPECT_GE(s.kader.kleinster, kKaderMindestens);
    EXPECT_GE(s.kader.schnitt, 20.0);
    EXPECT_LE(s.kader.schnitt, 25.0);
  }
}

// ---- the manager nobody plays ----

// A manager who never takes his turn, whose staff has left (their contracts
// ran out and nobody renewed them, as after some seasons of the driver) and
// whose players' contracts all end with September. Left to himself nobody
// offers his players a new contract, and by the middle of October his club
// has nobody left; run by his assistants as the computer runs its clubs, it
// keeps a squad with every contract running on. The run stops then and
// leaves the manager at his club.
struct Verlassen {
  int team = -1;
  int kader = -1;
  int vertrag_aus = 0;  // players whose contract has run out
  bool manager_zurueck = false;
};
Verlassen verlassen;

void verlassen_spielen() {
  int32_t teams[12];
  if (Manager_Ist_Dran(teams, false) != 1) return;
  const int team = verlassen.team = teams[0];
  const Assis_Stab stab = Assis_Assistenten(team);
  for (int slot = 0; slot < ASSI_PLAETZE; ++slot)
    if (Assis_Stab_Eingestellt(stab, slot)) Assis_Stab_Setzen(stab, slot, false, 0, 0);
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  for (int i = 0; i < n; ++i) Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, kader[i], 3, WERT_SCHREIBEN);
  haken.tag = [team] {
    const Kalender_Datum* d = Kalender_Get_Datum(Kalender_Get_Tag(), false);
    if (d->Tag != 15 || d->Monat != 10) return;
    int32_t jetzt[MAX_SPIELER_PRO_TEAM];
    const int k = std::min(Teamspieler_Ins_Array(team, jetzt, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    verlassen.kader = k;
    for (int i = 0; i < k; ++i)
      // A contract whose renewal still lies with the arbiter runs on until
      // the player has decided.
      verlassen.vertrag_aus += Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, jetzt[i], 0, WERT_LESEN) <= 0 &&
                               !Richter_Spieler_Hat_Angebot(jetzt[i]);
    Beenden_Flag = 1;
  };
  saisons_spielen();
  verlassen.manager_zurueck = Team_Hat_Manager(team) != 0 && Manager_Anzahl() == 1;
}

TEST(Saison, AManagerNobodyPlaysKeepsASquadWhenHisAssistantsRunHisClub) {
  for (const bool assistenten : {false, true}) {
    SCOPED_TRACE(assistenten ? "run by his assistants" : "left to himself");
    verlassen = {};
    haken.assistenten = assistenten;
    spielen(assistenten ? "saison-assistenten" : "saison-verlassen", 1, Demo::Klein, &verlassen_spielen);
    ASSERT_GE(verlassen.team, 0);
    ASSERT_GE(verlassen.kader, 0) << "the run did not reach 15 October";
    EXPECT_TRUE(verlassen.manager_zurueck);
    if (assistenten) {
      EXPECT_GE(verlassen.kader, kKaderMindestens);
      EXPECT_EQ(verlassen.vertrag_aus, 0);
    } else {
      EXPECT_LT(verlassen.kader, 11);
    }
  }
}

// ---- the clubs' competitions on their records ----

// The day's routines read a club's competition, its base league with its level
// and the weight of its important competitions from the club's record; the
// competition code writes them wherever the lists change. Checked against a
// walk over the lists after every day of two demo seasons (cups drawn and
// played, international places given, promotion and relegation at the season's
// start), and after loading a game saved in the first spring once the second
// season is over.
std::vector<std::string> zuordnung_fehler;
int zuordnung_pruefungen = 0;
std::set<int32_t> zuordnung_ligawechsel;  // clubs whose base league changed
std::map<int, int32_t> zuordnung_liga;
Saison_Speicherpunkt zuordnung_fruehling;

void zuordnung_pruefen(const std::string& wann) {
  ++zuordnung_pruefungen;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    const int32_t liga = Wettbewerb_Von_Team_Suchen(t, true);
    const std::vector<int32_t> gemerkt = {Wettbewerb_Von_Team(t, false), Wettbewerb_Von_Team(t, true),
                                          Wettbewerb_Liga_Stufe(t),
                                          Wettbewerb_Suche_Team_Platz(t, false, nullptr, nullptr)};
    const std::vector<int32_t> gesucht = {Wettbewerb_Von_Team_Suchen(t, false), liga,
                                          Wettbewerb_Liga_Stufe_Von_Liga(liga), Wettbewerb_Gewicht_Suchen(t, false)};
    if (gemerkt != gesucht && zuordnung_fehler.size() < 20)
      zuordnung_fehler.push_back(wann + ": Team " + std::to_string(t) + " " + ::testing::PrintToString(gemerkt) +
                                 " statt " + ::testing::PrintToString(gesucht));
    const auto vorher = zuordnung_liga.find(t);
    if (vorher != zuordnung_liga.end() && vorher->second != -1 && liga != -1 && vorher->second != liga)
      zuordnung_ligawechsel.insert(t);
    zuordnung_liga[t] = liga;
  }
}

void zuordnung_spielen() {
  zuordnung_pruefen("Start");
  haken.tag = [] {
    const Kalender_Datum* d = Kalender_Get_Datum(Kalender_Get_Tag(), false);
    zuordnung_pruefen(std::to_string(d->Tag) + "." + std::to_string(d->Monat) + "." + std::to_string(d->Jahr));
  };
  Wettbewerbe_Set_Regel(5, WERT_BITS_LOESCHEN);
  std::vector<Saison_Speicherpunkt> punkte = {zuordnung_fruehling};
  gespielt = Saison_Spielen(saisons, haken, &punkte);
  zuordnung_fruehling = punkte[0];
  if (zuordnung_fruehling.ergebnis != 1) return;
  // The lists of the spring before the second season: the records follow them.
  if (Disk_Spielstand_Laden(zuordnung_fruehling.datei.c_str()) != 1) {
    zuordnung_fehler.push_back("Spielstand nicht geladen");
    return;
  }
  zuordnung_pruefen("geladen");
}

TEST(Saison, EveryClubsRecordKnowsItsCompetitionsAsTheListsHaveThemDayByDay) {
  zuordnung_fehler.clear();
  zuordnung_ligawechsel.clear();
  zuordnung_liga.clear();
  zuordnung_pruefungen = 0;
  zuordnung_fruehling = {1, 4, 2000, testhilfe::temp_ordner("saison-zuordnung") + "/fruehling.wqs"};
  const testhilfe::Programmlauf lauf = spielen("saison-zuordnung", 2, Demo::Klein, &zuordnung_spielen);
  ASSERT_EQ(lauf.ergebnis, 0);
  ASSERT_EQ(gespielt, 2);
  EXPECT_EQ(zuordnung_fruehling.ergebnis, 1);
  for (const std::string& f : zuordnung_fehler) ADD_FAILURE() << f;
  // Every day of both seasons, the start and the load.
  EXPECT_GT(zuordnung_pruefungen, 2 * 365);
  // Promotion and relegation moved clubs between the leagues.
  EXPECT_GE(zuordnung_ligawechsel.size(), 2u);
}

// The large league system under the sanitizers: the start-up and the season's
// first two months, every league under way with each club's first matches.
// The whole season, its tables full and played and every cup with its winner,
// is checked in the plain build, where test.sh has the season driver play it
// with every match in the engine (and the benchmarks of the large season check
// it too): here it took two and a half minutes and set the length of the suite.
Saison_Bilanz gross_herbst;

void gross_spielen() {
  haken.monat = [](int, int32_t monat, int32_t, double) {
    if (monat != 9) return;
    gross_herbst = Saison_Bilanz_Ziehen();
    Beenden_Flag = 1;
  };
  saisons_spielen();
}

TEST(Saison, TheLargeLeagueSystemStartsItsSeasonInEveryLeague) {
  gross_herbst = {};
  const testhilfe::Programmlauf lauf = spielen("saison-gross", 1, Demo::Gross, &gross_spielen);
  ASSERT_EQ(lauf.ergebnis, 0);
  EXPECT_EQ(gespielt, 0);
  EXPECT_EQ(gross_herbst.ligen.size(), 36u);
  EXPECT_EQ(gross_herbst.vereine, 4 * 96 + 4 * 76);
  for (const Saison_Liga& l : gross_herbst.ligen) {
    ASSERT_FALSE(l.zeilen.empty()) << l.name;
    for (const Saison_Zeile& z : l.zeilen) EXPECT_GT(z.spiele, 0) << l.name;
  }
  EXPECT_EQ(lauf.log.find("Programm_Ende"), std::string::npos);
}

}  // namespace

namespace {

// ---- who goes on in a competition ----

// Every round of every competition of a season: a club that a round knocked
// out (the loser of a tie; a club of a group or league stage whose place
// sends it to no later stage) plays in no later round of that competition:
// in no tie of a later match day of the stage and in no later stage. Looked at
// on the season's 30 June, before the new season clears the records. The
// default new game on the installation the game sets up, whose manager
// starts in the international cup.
struct Ausgeschieden {
  int32_t team;
  int stufe, spieltag;  // the stage (0 first) and its match day; a league stage's last
};
std::vector<std::string> runden_fehler;
int runden_verlierer = 0;  // clubs knocked out, over all competitions

// The first group of each stage of the competition whose main record is
// `haupt`, in order.
std::vector<const Wettbewerb_Daten*> stufen_von(int32_t haupt) {
  std::vector<const Wettbewerb_Daten*> stufen;
  for (const Wettbewerb_Daten* s = Wettbewerb_Record(haupt); s != nullptr && stufen.size() < MAX_WETTBEWERBE;
       s = Wettbewerb_Naechste_Runde(s)) {
    while (const Wettbewerb_Daten* vor = Wettbewerb_Vorige_Gruppe(s)) s = vor;
    stufen.push_back(s);
  }
  return stufen;
}

template <typename F>
void gruppen_von(const Wettbewerb_Daten* erste, F f) {
  for (const Wettbewerb_Daten* g = erste; g != nullptr; g = Wettbewerb_Naechste_Gruppe(g)) f(*g);
}

bool in_liste_a(const Wettbewerb_Daten& w, int32_t team) {
  for (int i = 0; i < std::min(w.Teams_Aktuell, MAX_TEAMS_PRO_WETTBEWERB); ++i)
    if (w.Liste_A[i] == team) return true;
  return false;
}

void runden_pruefen(const Saison_Bilanz&) {
  std::set<int32_t> gesehen;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!w || !w->Name[0] || w->Dummy || !w->Gestartet || w->Haupt < 0 || !gesehen.insert(w->Haupt).second) continue;
    const std::vector<const Wettbewerb_Daten*> stufen = stufen_von(w->Haupt);
    // Who each round knocked out, and who played where.
    std::vector<Ausgeschieden> raus;
    std::map<std::pair<int, int>, std::set<int32_t>> ko_teams;  // (stage, match day): the clubs of its ties
    for (int s = 0; s < static_cast<int>(stufen.size()); ++s) {
      gruppen_von(stufen[s], [&](const Wettbewerb_Daten& g) {
        if (!g.Gestartet) return;
        if (g.Modus & KO_SYSTEM) {
          for (int d = 0; d < g.SPIELTAGE; ++d)
            for (int p = 0; p < Wettbewerb_Spiele_Pro_Spieltag(&g, d); ++p) {
              int verlierer = -1, sieger = -1;
              if (Wettbewerb_Paarung_Pruefen(&g, d, p, -1, 0, 0, &verlierer, &sieger) < 0) continue;
              raus.push_back({verlierer, s, d});
              ko_teams[{s, d}].insert({verlierer, sieger});
            }
          return;
        }
        if (s + 1 >= static_cast<int>(stufen.size()) || g.Aktueller_Spieltag < g.SPIELTAGE) return;
        // A finished group: the places that lead to no group of the next stage.
        std::set<int> weiter;
        gruppen_von(stufen[s + 1], [&](const Wettbewerb_Daten& n) { weiter.insert(Wettbewerb_Index_Von_Zeiger(&n)); });
        for (int p = 0; p < std::min(g.TEAMS, MAX_TEAMS_PRO_WETTBEWERB); ++p) {
          bool geht_weiter = false;
          for (int l = 0; l < 5; ++l) geht_weiter = geht_weiter || weiter.count(g.Quali_Fuer[l][p]) > 0;
          if (!geht_weiter) raus.push_back({g.Liste_C[p], s, g.SPIELTAGE});
        }
      });
    }
    runden_verlierer += static_cast<int>(raus.size());
    for (const Ausgeschieden& a : raus) {
      const std::string wer = std::string(Team_Name(a.team)) + " (" +
                              Wettbewerb_Get_Name(Wettbewerb_Record(w->Haupt)->Id, false) + ")";
      for (const auto& [wann, teams] : ko_teams)
        if (wann.first == a.stufe && wann.second > a.spieltag && teams.count(a.team))
          runden_fehler.push_back(wer + " spielt nach dem Aus am Spieltag " + std::to_string(a.spieltag + 1) +
                                  " noch am Spieltag " + std::to_string(wann.second + 1));
      for (int s = a.stufe + 1; s < static_cast<int>(stufen.size()); ++s)
        gruppen_von(stufen[s], [&](const Wettbewerb_Daten& g) {
          if (g.Gestartet && in_liste_a(g, a.team))
            runden_fehler.push_back(wer + " spielt nach dem Aus in Runde " + std::to_string(a.stufe + 1) + " in " +
                                    Wettbewerb_Get_Name(g.Id, true));
        });
    }
  }
}

void runden_spielen() {
  Wettbewerbe_Set_Regel(5, WERT_BITS_LOESCHEN);
  haken.saison = &runden_pruefen;
  gespielt = Saison_Spielen(saisons, haken);
}

TEST(Saison, NoClubKnockedOutOfARoundPlaysALaterRoundOfThatCompetition) {
  runden_fehler.clear();
  runden_verlierer = 0;
  const testhilfe::Programmlauf lauf = spielen("saison-runden", 1, Demo::Voll, &runden_spielen);
  ASSERT_EQ(lauf.ergebnis, 0);
  ASSERT_EQ(gespielt, 1);
  // The cups' rounds and the international cup's stages knocked clubs out.
  EXPECT_GT(runden_verlierer, 10);
  for (const std::string& f : runden_fehler) ADD_FAILURE() << f;
}

}  // namespace
