// Auctions in the whole program, as a manager meets them. Two computer clubs
// bid for one of his players, the next day's arbiter opens the auction's
// window, a bar is marked and that club buys the player when the time has run
// out. The window is captured as auktion.png. Opened over the arbiter's
// progress bar, the window leaves the page as it found it. Marking a bar
// sounds: the mixer's capture holds every sound the run starts until the
// test takes its frames, so a sound begun while the window is up still plays.
//
// Whether the last look of an auction leaves a bar marked is the dice's
// affair: the auction throws them from a start of the test's own, so that
// whatever the game drew on the days before does not decide it.
#include "economy/auktion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "records/bank.h"
#include "graphics/bitmap.h"
#include "graphics/screen.h"
#include "economy/richter.h"
#include "host/audio.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/sound.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_vertrag.h"
#include "screens/squad/spielervergleich.h"
#include "setup/zeit.h"
#include "support/angebot_weg.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Lauf {
  int schritt = 0;
  int team = -1;
  int spnr = -1;
  int kaeufer[2] = {-1, -1};
  int32_t tag = -1;
  bool gezeigt = false;
  int neuer_verein = -1;
  int sieger = -2;
  Auktion_Verlauf verlauf;
  bool seite_wie_vorher = false;  // the window over an open progress bar leaves the page as it was
  bool seite_bemalt = false;      // ... after it drew over it
  std::vector<int> klang_vorher;  // the sounds playing as the window opened
  int neue_klaenge = -1;          // sounds begun while it was up
};
Lauf lauf;

// The dice of the auction from its window's opening on.
constexpr int32_t kAuktionsWuerfel = 4711;
bool (*fenster_oeffnen)(int32_t, bool) = nullptr;
bool mit_eigenen_wuerfeln(int32_t spnr, bool ueber_balken) {
  const bool offen = fenster_oeffnen(spnr, ueber_balken);
  Zufall_Set_Seed(kAuktionsWuerfel);
  return offen;
}

// The samples that play now.
std::vector<int> klingende() {
  std::vector<int> r;
  for (int s = 0; s < SOUND_SLOTS; ++s)
    if (Sound_Laeuft(s)) r.push_back(s);
  return r;
}

// The two computer clubs with the most money.
bool kaeufer_waehlen() {
  std::vector<std::pair<int32_t, int>> reich;
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (t != lauf.team && !Team_Hat_Manager(t) && !Team_Ist_Pseudo(t) && Team_Ist_Normal(t, 0))
      reich.push_back({Bank_Kontostand(t, true, -1), t});
  if (reich.size() < 2) return false;
  std::sort(reich.rbegin(), reich.rend());
  lauf.kaeufer[0] = reich[0].second;
  lauf.kaeufer[1] = reich[1].second;
  return reich[1].first > 100000;
}

// A player of the club whose position group has players to spare, and two
// offers for him that the buyers' money covers.
bool angebote_abgeben() {
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(lauf.team, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  for (int i = 0; i < n && lauf.spnr < 0; ++i) {
    int32_t prozent = 0;
    if (Richter_Get_Transfer_Artzahl(kader[i], &prozent, nullptr) && prozent == RICHTER_UEBER_MINIMUM)
      lauf.spnr = kader[i];
  }
  if (lauf.spnr < 0 || !kaeufer_waehlen()) return false;
  int32_t gehalt = 0, wert = 0;
  Spieler_Marktwert_Berechnen(lauf.team, lauf.spnr, -1, -1, 24, &gehalt, &wert, 1);
  for (int k = 0; k < 2; ++k) {
    const int32_t kasse = Bank_Kontostand(lauf.kaeufer[k], true, -1) / 1000 - 10;
    const int32_t abloese = std::max(std::min(wert * 2, kasse), 1);
    if (!Richter_Angebot_Eintragen(lauf.kaeufer[k], lauf.team, lauf.spnr, abloese, 0, gehalt * 2 + 1, 36, 150))
      return false;
  }
  // The player decides on the next day.
  Spieler_Wert(SP_ANGEBOTSZAEHLER, lauf.spnr, 0, WERT_SCHREIBEN);
  return true;
}

// The window opened over the arbiter's progress bar: drawn over the page
// while it is up, the page as it was once it closes.
void ueber_balken_pruefen() {
  Bitmap* seite = Screen_Seiten.seite[1] != nullptr ? Screen_Seiten.seite[1] : Screen_Seiten.seite[0];
  if (seite == nullptr) return;
  const std::size_t n = Bitmap_Pixel_Groesse(seite);
  const std::vector<uint8_t> vorher(seite->pixel, seite->pixel + n);
  if (!Auktion_Fenster.oeffnen(lauf.spnr, true)) return;
  Auktion_Fenster.spieler(lauf.spnr);
  const Transfer_Angebot* angebote[AUKTION_SLOTS] = {};
  const int32_t werte[AUKTION_SLOTS] = {};
  const bool markiert[AUKTION_SLOTS] = {};
  Auktion_Fenster.zeichnen(angebote, werte, markiert, -1, AUKTION_DAUER_MS, 0, 250);
  lauf.seite_bemalt = std::memcmp(seite->pixel, vorher.data(), n) != 0;
  Auktion_Fenster.schliessen();
  lauf.seite_wie_vorher = std::memcmp(seite->pixel, vorher.data(), n) == 0;
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:
      if (!testhilfe::am_zug()) break;
      lauf.team = Menue_Screen.manager;
      if (!angebote_abgeben()) return false;
      ueber_balken_pruefen();
      fenster_oeffnen = Auktion_Fenster.oeffnen;
      Auktion_Fenster.oeffnen = &mit_eigenen_wuerfeln;
      lauf.tag = Kalender_Get_Tag();
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      testhilfe::klicken(580, 460);  // end of the turn
      lauf.schritt = 1;
      break;
    case 1:
      if (!Auktion_Wird_Gezeigt()) {
        // No auction by the next turn: the run is over.
        if (testhilfe::am_zug() && Kalender_Get_Tag() != lauf.tag) return false;
        break;
      }
      lauf.gezeigt = true;
      // What played before is played out; loops go on.
      skript::aufruf([] {
        host::audio_capture(5 * 44100);
        lauf.klang_vorher = klingende();
      });
      // The bars have risen for a while and a first bar is marked.
      for (int i = 0; i < 60; ++i) skript::warten(50);
      skript::aufruf([] {
        lauf.neue_klaenge = 0;
        for (int s : klingende())
          if (std::find(lauf.klang_vorher.begin(), lauf.klang_vorher.end(), s) == lauf.klang_vorher.end())
            ++lauf.neue_klaenge;
      });
      testhilfe::bild("auktion.png");
      lauf.schritt = 2;
      break;
    case 2:
      if (Auktion_Wird_Gezeigt() || !testhilfe::am_zug()) break;
      lauf.verlauf = Auktion_Letzter_Verlauf();
      lauf.sieger = lauf.verlauf.sieger;
      lauf.neuer_verein = Team_Finde_Spieler(lauf.spnr, -1);
      return false;
    default: break;
  }
  return true;
}

TEST(AuktionProgramm, ABidForAManagersPlayerIsAuctionedInItsWindow) {
  lauf = Lauf{};
  host::audio_capture_begin();
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("auktion", &weiter, 200000);
  host::audio_capture_end();
  if (fenster_oeffnen) Auktion_Fenster.oeffnen = fenster_oeffnen;

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(lauf.spnr, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.gezeigt) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 2) << ergebnis.log;
  // The manager's assistant looks after transfers in a new game, so the
  // player chose among the bars; the marked one won and he went there.
  EXPECT_FALSE(lauf.verlauf.besitzer_klickt);
  EXPECT_GE(lauf.verlauf.wahlen, 1);
  ASSERT_GE(lauf.sieger, 0);
  EXPECT_LT(lauf.sieger, 2);
  EXPECT_TRUE(lauf.neuer_verein == lauf.kaeufer[0] || lauf.neuer_verein == lauf.kaeufer[1]) << lauf.neuer_verein;
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
  EXPECT_TRUE(lauf.seite_bemalt);
  EXPECT_TRUE(lauf.seite_wie_vorher) << "the page under the arbiter's progress bar comes back";
  EXPECT_GE(lauf.neue_klaenge, 1) << "marking a bar plays no sound";
}

// A club-less player's auction with two bidders who both pay what he asks:
// the manager offers exactly the salary his contract page shows as the
// player's demand, the richest computer club more for four years. The
// manager bid himself, so the auction is shown; it ends with a buyer, one of
// the two. Picture: auktion_forderung.png.
struct Forderungslauf {
  int schritt = 0, team = -1, spnr = -1, rivale = -1;
  int32_t forderung = 0, tag = -1;
  bool gezeigt = false;
  int sieger = -2, neuer_verein = -1;
};
Forderungslauf fl;

// The first club-less player with a demand, and the two offers for him.
bool forderung_bieten() {
  const int markt = Team_Transfermarkt();
  int32_t frei[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(markt, frei, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  for (int i = 0; i < n && fl.spnr < 0; ++i) {
    const int32_t monate = std::max(Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, markt, frei[i], 0, WERT_LESEN), 0);
    int32_t gehalt = 0;
    Spieler_Marktwert_Berechnen(markt, frei[i], -1, -1, monate, &gehalt, nullptr, 0);
    if (gehalt > 0 && gehalt * 117 / 100 < RICHTER_BETRAG_MAX) fl.spnr = frei[i], fl.forderung = gehalt;
  }
  lauf.team = fl.team;
  if (fl.spnr < 0 || !kaeufer_waehlen()) return false;
  fl.rivale = lauf.kaeufer[0];
  if (!Richter_Angebot_Eintragen(fl.team, markt, fl.spnr, 0, 0, fl.forderung, 24, 100, true) ||
      !Richter_Angebot_Eintragen(fl.rivale, markt, fl.spnr, 0, 0, fl.forderung * 117 / 100, 48, 150))
    return false;
  // He decides on the next day.
  Spieler_Wert(SP_ANGEBOTSZAEHLER, fl.spnr, 0, WERT_SCHREIBEN);
  return true;
}

bool forderung_schritt() {
  switch (fl.schritt) {
    case 0:
      if (!testhilfe::am_zug()) break;
      fl.team = Menue_Screen.manager;
      if (!forderung_bieten()) return false;
      fenster_oeffnen = Auktion_Fenster.oeffnen;
      Auktion_Fenster.oeffnen = &mit_eigenen_wuerfeln;
      fl.tag = Kalender_Get_Tag();
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      testhilfe::klicken(580, 460);  // end of the turn
      fl.schritt = 1;
      break;
    case 1:
      if (!Auktion_Wird_Gezeigt()) {
        if (testhilfe::am_zug() && Kalender_Get_Tag() != fl.tag) return false;
        break;
      }
      fl.gezeigt = true;
      for (int i = 0; i < 60; ++i) skript::warten(50);
      testhilfe::bild("auktion_forderung.png");
      fl.schritt = 2;
      break;
    case 2:
      if (Auktion_Wird_Gezeigt() || !testhilfe::am_zug()) break;
      fl.sieger = Auktion_Letzter_Verlauf().sieger;
      fl.neuer_verein = Team_Finde_Spieler(fl.spnr, -1);
      return false;
    default: break;
  }
  return true;
}

TEST(AuktionProgramm, TwoBidsAtAClubLessPlayersAskFindABuyer) {
  fl = Forderungslauf{};
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("auktion_forderung",
                                                                                 &forderung_schritt, 200000);
  if (fenster_oeffnen) Auktion_Fenster.oeffnen = fenster_oeffnen;

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(fl.spnr, 0) << ergebnis.log;
  ASSERT_TRUE(fl.gezeigt) << ergebnis.log;
  ASSERT_EQ(fl.schritt, 2) << ergebnis.log;
  EXPECT_EQ(ergebnis.log.find("Leider fand sich kein K"), std::string::npos);
  ASSERT_GE(fl.sieger, 0);
  EXPECT_TRUE(fl.neuer_verein == fl.team || fl.neuer_verein == fl.rivale) << fl.neuer_verein;
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

// A club-less player's auction between the manager and a computer club that
// pays more: the manager bids the salary the player asks, the richest
// computer club 6 % more, and the manager takes part (every question answered
// yes). The bars weigh the club's image beside the money, so that the money
// alone puzzled when the lower salary won; each bidder's row shows its bid's
// worth, the figure the player chooses by (auktion_zuschlag.png), and the
// winner is the club whose row stood marked when the time ran out.
struct Zuschlagslauf {
  int schritt = 0, team = -1, spnr = -1, rivale = -1;
  int32_t forderung = 0, tag = -1;
  bool gezeigt = false;
  int sieger = -2, neuer_verein = -1;
  std::string kurz_ich, kurz_rivale;  // the clubs' short names, as the rows have them
  std::vector<std::string> texte;
};
Zuschlagslauf zl;

bool zuschlag_bieten() {
  const int markt = Team_Transfermarkt();
  int32_t frei[MAX_TRANSFERMARKTSPIELER];
  const int n = std::min(Teamspieler_Ins_Array(markt, frei, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
  for (int i = 0; i < n && zl.spnr < 0; ++i) {
    const int32_t monate = std::max(Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, markt, frei[i], 0, WERT_LESEN), 0);
    int32_t gehalt = 0;
    Spieler_Marktwert_Berechnen(markt, frei[i], -1, -1, monate, &gehalt, nullptr, 0);
    if (gehalt > 0 && gehalt * 106 / 100 < RICHTER_BETRAG_MAX) zl.spnr = frei[i], zl.forderung = gehalt;
  }
  lauf.team = zl.team;
  if (zl.spnr < 0 || !kaeufer_waehlen()) return false;
  zl.rivale = lauf.kaeufer[0];
  if (!Richter_Angebot_Eintragen(zl.team, markt, zl.spnr, 0, 0, zl.forderung, 24, 100, true) ||
      !Richter_Angebot_Eintragen(zl.rivale, markt, zl.spnr, 0, 0, zl.forderung * 106 / 100, 24, 100))
    return false;
  Spieler_Wert(SP_ANGEBOTSZAEHLER, zl.spnr, 0, WERT_SCHREIBEN);
  return true;
}

bool zuschlag_schritt() {
  switch (zl.schritt) {
    case 0:
      if (!testhilfe::am_zug()) break;
      zl.team = Menue_Screen.manager;
      if (!zuschlag_bieten()) return false;
      fenster_oeffnen = Auktion_Fenster.oeffnen;
      Auktion_Fenster.oeffnen = &mit_eigenen_wuerfeln;
      zl.tag = Kalender_Get_Tag();
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      // The manager takes part in the auction and reads its hints.
      Menue_Requester_Unterdrueckt = 1;
      testhilfe::klicken(580, 460);  // end of the turn
      zl.schritt = 1;
      break;
    case 1:
      if (!Auktion_Wird_Gezeigt()) {
        if (testhilfe::am_zug() && Kalender_Get_Tag() != zl.tag) return false;
        break;
      }
      zl.gezeigt = true;
      // The texts are kept anew every 50 ms while the window is up: the
      // last keeping holds the auction's last frames.
      for (int i = 0; i < 500; ++i) {
        skript::warten(50);
        skript::aufruf([] {
          if (Auktion_Wird_Gezeigt()) testhilfe::texte_mitschreiben();
        });
        if (i == 360) testhilfe::bild("auktion_zuschlag.png");
      }
      zl.schritt = 2;
      break;
    case 2:
      if (Auktion_Wird_Gezeigt() || !testhilfe::am_zug() || skript::offen() > 0) break;
      zl.texte = testhilfe::mitgeschrieben();
      zl.sieger = Auktion_Letzter_Verlauf().sieger;
      zl.neuer_verein = Team_Finde_Spieler(zl.spnr, -1);
      zl.kurz_ich = Team_Kurzname(zl.team);
      zl.kurz_rivale = Team_Kurzname(zl.rivale);
      return false;
    default: break;
  }
  return true;
}

// A bidder's row as its last frame drew it: salary in thousands, worth, marked.
struct Zeile {
  int32_t gehalt = -1, wertung = -1;
  bool markiert = false;
};

TEST(AuktionProgramm, TheRowsOfAClubLessPlayersAuctionShowTheWorthThatDecides) {
  zl = Zuschlagslauf{};
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("auktion_zuschlag", &zuschlag_schritt,
                                                                                 200000);
  if (fenster_oeffnen) Auktion_Fenster.oeffnen = fenster_oeffnen;
  Menue_Requester_Unterdrueckt = 0;

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(zl.spnr, 0) << ergebnis.log;
  ASSERT_TRUE(zl.gezeigt) << ergebnis.log;
  ASSERT_EQ(zl.schritt, 2) << ergebnis.log;
  ASSERT_GE(zl.sieger, 0);
  EXPECT_TRUE(zl.neuer_verein == zl.team || zl.neuer_verein == zl.rivale) << zl.neuer_verein;
  // The rows of the last frame, by club: each names its club, then shows its
  // worth, its salary per year. The marked row is drawn in gold.
  char gold[8];
  std::snprintf(gold, sizeof gold, "%05d", static_cast<int>(Grafik_Farbe_256(240, 200, 80)));
  std::map<std::string, Zeile> zeilen;
  std::string verein;
  for (const std::string& t : zl.texte) {
    if (t.size() < 8 || t.rfind("^c", 0) != 0) continue;
    const std::string text = t.substr(7);
    if (text.size() > 2 && text[0] >= '1' && text[0] <= '7' && text[1] == ' ') {
      verein = text.substr(2);
      zeilen[verein].markiert = t.compare(2, 5, gold) == 0;
    } else if (!verein.empty() && text.rfind("Wertung ", 0) == 0) {
      zeilen[verein].wertung = std::atoi(text.c_str() + 8);
    } else if (!verein.empty() && text.rfind("Gehalt/J. ", 0) == 0) {
      std::string ziffern;
      for (char c : text.substr(10))
        if (c >= '0' && c <= '9') ziffern += c;
      zeilen[verein].gehalt = ziffern.size() > 3 ? std::atoi(ziffern.substr(0, ziffern.size() - 3).c_str()) : 0;
      verein.clear();
    }
  }
  const std::string &ich = zl.kurz_ich, &rivale = zl.kurz_rivale;
  ASSERT_EQ(zeilen.count(ich), 1u) << ich;
  ASSERT_EQ(zeilen.count(rivale), 1u) << rivale;
  const Zeile& z_ich = zeilen[ich];
  const Zeile& z_rivale = zeilen[rivale];
  // Both rows show their worth, and the rival pays more.
  EXPECT_GT(z_ich.wertung, 0);
  EXPECT_GT(z_rivale.wertung, 0);
  EXPECT_GT(z_rivale.gehalt, z_ich.gehalt);
  // The club whose row stood marked in gold when the time ran out won.
  const bool ich_gewann = zl.neuer_verein == zl.team;
  EXPECT_EQ(z_ich.markiert, ich_gewann);
  EXPECT_EQ(z_rivale.markiert, !ich_gewann);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace

namespace {

// An offer for a computer club's contracted player, made on his contract page,
// leads to an auction on a later day. The manager reads the first auction's
// hints and clicks through every box at the place of its "OK"; the question
// whether he takes part comes in the same row. A click at that place keeps his
// offer: "Ja" stands there (and is the default), "Nein" at the other side, and
// the auction runs with his bar. Pictures: auktion_frage.png (the question
// after the notices), auktion_nach_frage.png (the auction's end: his offer won the player).
constexpr int kOkX = 431 + 40, kOkY = 282 + 11;

struct Fragelauf {
  int schritt = 0, team = -1, spnr = -1, besitzer = -1;
  int warten = 0;
  int32_t tag = -1;
  int runden = 0;
  int ok_vorher = 0;           // notices clicked through at the OK's place before the question
  bool gefragt = false;        // the question whether he takes part came
  int ja_x = -1, nein_x = -1;  // where its buttons stood
  int standard = -1;           // its default button
  bool gezeigt = false;        // the auction ran in its window
  int32_t durchgaenge = 0;
  std::string stand;
};
Fragelauf fr;

using testhilfe::klicken;

bool frage_schritt() {
  if (skript::offen() > 0) return true;
  const std::string frage = Menue_Requester_Frage();
  if (fr.schritt >= 8 && Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) && !frage.empty()) {
    if (frage.find("Hinweise zum Ablauf") != std::string::npos) {
      klicken(110 + 40, kOkY);  // "Ja": he reads them
      return true;
    }
    if (frage.find("an der Auktion teilnehmen") != std::string::npos && !fr.gefragt) {
      fr.gefragt = true;
      const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
      const Menue_Icon* nein = Menue_Screen_Icon_Aus_Nummer(REQUESTER_NEIN);
      fr.ja_x = ja ? ja->x : -1;
      fr.nein_x = nein ? nein->x : -1;
      fr.standard = ja ? ja->default_icon : -1;
      testhilfe::bild("auktion_frage.png");
    } else if (!fr.gefragt) {
      ++fr.ok_vorher;
    }
    klicken(kOkX, kOkY);  // where every "OK" before it stood
    return true;
  }
  switch (fr.schritt) {
    case 0:  // the first turn: the team tab opens the line-up screen
      if (!testhilfe::am_zug()) break;
      fr.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      klicken(40, 460);
      fr.schritt = 1;
      break;
    case 1:  // the squad strip's comparison button
      if (!Spieler_Einsetzen_Offen()) return ++fr.warten < 3000;
      klicken(603 + 17, 310 + 17);
      fr.schritt = 2;
      break;
    case 2: {  // sorted by age from the sort button's menu
      if (!Spieler_Spielervergleich_Offen()) return ++fr.warten < 3000;
      if (!testhilfe::icon_menue_waehlen(VERGLEICH_ICON_SORTIEREN, 6)) return false;
      fr.schritt = 3;
      break;
    }
    case 3: {  // a computer club's contracted player of the list: his information
      if (Manager_Icon_Word_Data_Lesen(fr.team, VERGLEICH_ICON_KRITERIUM) != 6) return ++fr.warten < 3000;
      const int r = testhilfe::angebot_kandidat_zeile(fr.team, &fr.spnr, &fr.besitzer);
      const Menue_Icon* liste = Menue_Screen_Icon_Aus_Nummer(VERGLEICH_ICON_LISTE);
      Menue_Kontextmenue* m = r >= 0 ? Spieler_Kontext_Menue_Fuer(fr.spnr, fr.besitzer) : nullptr;
      if (liste == nullptr || m == nullptr) {
        fr.stand = "kein Spieler in der Liste";
        return false;
      }
      const int x = liste->x + 40, y = liste->y + 3 + 14 * r + 7;
      const Menue_Kontextmenue kopie = *m;
      testhilfe::rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(kopie, KONTEXT_INFORMATIONEN, x, y);
      fr.schritt = 4;
      break;
    }
    case 4:  // his screen; the contract tab
      if (!Spieler_Screen_Offen() || Spieler_Screen_Spieler() != fr.spnr) return ++fr.warten < 3000;
      klicken(525, testhilfe::spieler_tab_y(SPIELER_SEITE_VERTRAG));
      fr.schritt = 5;
      break;
    case 5: {  // salary and fee raised above what he and his club ask
      if (Spieler_Screen_Seite_Lesen() != SPIELER_SEITE_VERTRAG ||
          !Menue_Screen_Icon_Ist_Vorhanden(VERTRAG_ICON_ABGEBEN))
        return ++fr.warten < 3000;
      const Vertrag_Entwurf& e = Spieler_Vertrag_Entwurf();
      int32_t wert = 0;
      Spieler_Screen_Marktwert(fr.besitzer, fr.spnr, nullptr, &wert);
      testhilfe::wippe_erhoehen(15, e.werte[WIPPE_GEHALT], e.werte[WIPPE_GEHALT] * 5 / 4 + 1);
      testhilfe::wippe_erhoehen(125, e.werte[WIPPE_ABLOESE], wert * 5 / 4 + 1);
      fr.schritt = 6;
      break;
    }
    case 6:  // the offer handed in
      klicken(432, 428);
      fr.schritt = 7;
      break;
    case 7:  // in the list: the screen closed, the turn ended; from now on he sees every box
      if (!Richter_Angebot_Suchen(fr.spnr, fr.besitzer, fr.team, -1)) return ++fr.warten < 3000;
      Menue_Requester_Skript_Bedienen(true);
      klicken(573, 462);
      fr.tag = Kalender_Get_Tag();
      skript::warten(100);
      klicken(580, 460);
      fr.schritt = 8;
      break;
    case 8:  // the auction, when it comes, with his bar
      if (Auktion_Wird_Gezeigt()) {
        if (!fr.gezeigt) {
          fr.gezeigt = true;
          for (int i = 0; i < 40; ++i) skript::warten(50);
          testhilfe::bild("auktion_nach_frage.png");
        }
        break;
      }
      if (fr.gezeigt) {
        fr.durchgaenge = Auktion_Letzter_Verlauf().durchgaenge;
        return false;
      }
      if (!testhilfe::am_zug() || Kalender_Get_Tag() == fr.tag) break;
      // Turns end until the arbiter has decided.
      if (++fr.runden > 60 || !Richter_Angebot_Suchen(fr.spnr, fr.besitzer, fr.team, -1)) return false;
      fr.tag = Kalender_Get_Tag();
      klicken(580, 460);
      break;
    default: break;
  }
  return true;
}

TEST(AuktionProgramm, TheQuestionAfterTheNoticesKeepsTheOfferAtThePlaceOfTheirOk) {
  fr = Fragelauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("auktion_frage", &frage_schritt,
                                                                                 200000);
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(fr.spnr, 0) << fr.stand;
  ASSERT_TRUE(fr.gefragt) << ergebnis.log;
  EXPECT_GE(fr.ok_vorher, 4) << "the hints' notices come before the question";
  // "Ja" where every "OK" before stood, and the default; "Nein" on the other side.
  EXPECT_EQ(fr.ja_x, 431);
  EXPECT_EQ(fr.nein_x, 110);
  EXPECT_EQ(fr.standard, REQUESTER_JA);
  // The click kept his offer: the auction ran with his bar.
  EXPECT_TRUE(fr.gezeigt);
  EXPECT_GT(fr.durchgaenge, 0);
  EXPECT_EQ(ergebnis.log.find("Leider fand sich kein K"), std::string::npos);
}

}  // namespace
