// The whole program on the demo installation: the first start leaves its mark,
// the frame is drawn from the installation's pictures, and a click on the
// end-of-turn button ends the turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "host/skript.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_optionen.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/fenster.h"
#include "platform/registry.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;

int ergebnis_der_runde = -1;
std::string app_ordner;

// A screen with a labelled button, a text field and a panel with two texts,
// the second one a number in a field three characters wide.
Menue_Text_Beschreibung feld_text{0, 14, 20, "Tabellenplatz 3", 0};
Menue_Text_Kette zahl_text{3, TEXT_MITTE_X, 42, 14, 6, nullptr, 7, 3, 0, 20, nullptr, nullptr};
Menue_Text_Kette titel_text{3, TEXT_SCHATTEN, 42, 6, 6, "Punkte", 0, 0, 4, 2, nullptr, &zahl_text};
Menue_Icon bildschirm[4];

// Numbers no screen of the game owns: a game screen registers its icon table
// at start-up, and a second record under its number would share its picture.
void bildschirm_bauen() {
  Menue_Icon& knopf = bildschirm[0];
  knopf.nummer = 2391, knopf.flags = ICON_TABELLE | ICON_TEXT_MITTE;
  knopf.x = 100, knopf.y = 100, knopf.breite = 120, knopf.hoehe = 30, knopf.ebene = 5, knopf.fuellung = 20;
  knopf.daten = const_cast<char*>("Aufstellung");
  Menue_Icon& feld = bildschirm[1];
  feld.nummer = 2392, feld.flags = ICON_TABELLE | ICON_TEXT, feld.bild = 300;
  feld.x = 100, feld.y = 200, feld.breite = 150, feld.hoehe = 16, feld.ebene = 5;
  feld.refresh_prozedur = &Menue_Universaler_Text_Refresh;
  feld.daten = &feld_text;
  Menue_Change_Slave_Rastport(300, {-1, 150, 16, 0, 20});
  Menue_Icon& tafel = bildschirm[2];
  tafel.nummer = 2393, tafel.flags = ICON_TABELLE | ICON_TEXTKETTE;
  tafel.x = 300, tafel.y = 100, tafel.breite = 80, tafel.hoehe = 40, tafel.ebene = 5, tafel.fuellung = 20;
  tafel.daten = &titel_text;
  Menue_Screen_Icons_Hinzufuegen(bildschirm);
}

// Pixels of the colour inside the rectangle.
int zaehlen(const std::vector<uint16_t>& seite, int x, int y, int w, int h, uint16_t farbe) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += seite[j * 640 + i] == farbe;
  return n;
}

// The turn, pass by pass, until it ends.
void bis_zum_ende() {
  int neu = 1;
  while (!Beenden_Flag) {
    Win95_Nachricht_Holen();
    const int r = Menue_Schleife_Schritt(neu, -1);
    neu = 0;
    if (r == CHECK_RUNDE_ENDE) {
      ergebnis_der_runde = r;
      return;
    }
  }
}

// A turn of the first manager.
void menue_runde() {
  app_ordner = App_Pfade.anwendung;
  Menue_Rein(0, 1);
  bildschirm_bauen();
  bis_zum_ende();
}

TEST(MenueProgramm, FrameFromTheInstallationAndTheEndOfTurnButton) {
  testhilfe::eingabe_neu();
  std::vector<uint16_t> seite;
  skript::warten(300);
  skript::warten(20);  // the turn's first pass draws the screen
  skript::aufruf([&] { seite = skript::seite(); });
  // Onto the end-of-turn button (the loop takes a pass to leave the icon under
  // the mouse and one to settle on the new one), then a click.
  skript::maus_bewegen(580, 460);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(50);
  skript::schliessen();  // should the turn not end

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("menue_runde", "", &menue_runde);

  EXPECT_EQ(lauf.ergebnis, 0);
  EXPECT_EQ(ergebnis_der_runde, CHECK_RUNDE_ENDE);
  EXPECT_EQ(testhilfe::datei_lesen(app_ordner + "/started.txt"), "MoinMoin!");
  ASSERT_EQ(seite.size(), 640u * 480u);
  // For people to look at: the frame as the player sees it.
  testhilfe::png_schreiben("menue_rahmen.png", seite.data(), 640, 480);
  // The end-of-turn button's gold frame, the light frame of a tab and the
  // field of the menu background behind the screens.
  const uint16_t gold = seite[440 * 640 + 530], tab = seite[440 * 640 + 10], feld = seite[240 * 640 + 300];
  EXPECT_NE(gold, 0);
  EXPECT_NE(gold, tab);
  EXPECT_NE(tab, feld);
  EXPECT_NE(feld, 0);
  // The button's label and the text field's text in their colours.
  EXPECT_GT(zaehlen(seite, 100, 100, 120, 30, static_cast<uint16_t>(Menue_Farbe(6))), 20);
  EXPECT_GT(zaehlen(seite, 100, 200, 150, 16, static_cast<uint16_t>(Menue_Farbe(14))), 20);
  EXPECT_EQ(zaehlen(seite, 100, 200, 150, 16, static_cast<uint16_t>(Menue_Farbe(20))) +
                zaehlen(seite, 100, 200, 150, 16, static_cast<uint16_t>(Menue_Farbe(14))) +
                zaehlen(seite, 100, 200, 150, 16, 1),
            150 * 16);
  // The chain: the title at the top left over its shadow, the number centred below it.
  EXPECT_GT(zaehlen(seite, 300, 100, 80, 18, static_cast<uint16_t>(Menue_Farbe(6))), 10);
  EXPECT_GT(zaehlen(seite, 300, 100, 80, 18, 1), 10);
  EXPECT_EQ(zaehlen(seite, 300, 100, 80, 18, static_cast<uint16_t>(Menue_Farbe(14))), 0);
  EXPECT_GT(zaehlen(seite, 325, 120, 30, 20, static_cast<uint16_t>(Menue_Farbe(14))), 10);
  testhilfe::eingabe_neu();
}

// A club's context menu on the frame's name panel: a title, a separator, a
// ticked entry, a submenu and one entry that cannot be chosen now.
Menue_Kontextmenue verein_menue, vergleich_menue;
Menue_Kontextmenue* vergleich(Menue_Kontextmenue*, int) {
  Menue_Init_Kontextmenue(&vergleich_menue, nullptr, 0, EINTRAG_AN, nullptr);
  vergleich_menue.text[0] = "Tabellennachbar";
  vergleich_menue.text[1] = "Pokalgegner";
  return &vergleich_menue;
}
Menue_Kontextmenue* verein_kontext(Menue_Icon*) {
  Menue_Init_Kontextmenue(&verein_menue, "FC Musterstadt", 0, EINTRAG_AN, nullptr);
  const char* texte[] = {"Vereinsinfo",       "Kader ansehen",   "Spielplan",
                         "Verein beobachten", "Vergleichen mit", "Transfer anbieten"};
  for (int i = 0; i < 6; ++i) verein_menue.text[i] = texte[i];
  verein_menue.status[2] |= EINTRAG_TRENNER;
  verein_menue.status[3] |= EINTRAG_HAKEN | EINTRAG_MARKIERT | EINTRAG_BLEIBT;
  verein_menue.untermenue[4] = &vergleich;
  verein_menue.status[5] = 0;
  return &verein_menue;
}

TEST(MenueProgramm, RightClickOnAFramePanelOpensItsMenuOverTheBlurredScreen) {
  testhilfe::eingabe_neu();
  ergebnis_der_runde = -1;
  const Menue_Kontext_Prozedur panel_menue = Menue_System_Icons[0].kontext;
  Menue_System_Icons[0].kontext = &verein_kontext;
  std::vector<uint16_t> vorher, offen, nachher;
  skript::warten(300);
  skript::warten(20);
  skript::aufruf([&] { vorher = skript::seite(); });
  // Onto the name panel, a right click; the list opens at the mouse and the
  // mouse rests on its second entry.
  skript::maus_bewegen(100, 20);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(2, true);
  skript::maustaste(2, false);
  skript::maus_bewegen(150, 45);
  skript::warten(50);
  skript::aufruf([&] { offen = skript::seite(); });
  // Away from it: it closes, and the turn ends as usual.
  skript::maus_bewegen(300, 300);
  skript::warten(POPUP_AUSSEN_MS + 50);
  skript::aufruf([&] { nachher = skript::seite(); });
  skript::klicken(580, 460);
  skript::warten(50);
  skript::schliessen();

  testhilfe::programm_laufen_lassen("menue_kontext", "", &menue_runde);
  Menue_System_Icons[0].kontext = panel_menue;

  EXPECT_EQ(ergebnis_der_runde, CHECK_RUNDE_ENDE);
  ASSERT_EQ(offen.size(), 640u * 480u);
  ASSERT_EQ(vorher.size(), offen.size());
  ASSERT_EQ(nachher.size(), offen.size());
  // For people to look at: the club's menu over the frame.
  testhilfe::png_schreiben("menue_kontextmenue.png", offen.data(), 640, 480);
  // The panel opens 20 pixels up and left of the mouse (kept on the screen):
  // its black edge runs down from (80, 0) over 32 rows of title, six rows of
  // 13 and one separator of 8; inside, the frame shows blurred.
  const int hoehe = 32 + 6 * 13 + 8;
  for (int y = 0; y < hoehe; ++y) EXPECT_EQ(offen[y * 640 + 80], 0) << y;
  EXPECT_NE(offen[hoehe * 640 + 80], 0);
  EXPECT_NE(offen[2 * 640 + 120], vorher[2 * 640 + 120]);
  EXPECT_EQ(offen[400 * 640 + 300], vorher[400 * 640 + 300]);
  // Closed, the screen under it is back.
  for (int y = 0; y < hoehe + 10; ++y)
    for (int x = 80; x < 260; ++x) ASSERT_EQ(nachher[y * 640 + x], vorher[y * 640 + x]) << x << "," << y;
  testhilfe::eingabe_neu();
}

// A manager's turn at a club of the demo league: the options menu and the
// questions are his.
constexpr int VEREIN = 2;
// Set: the questions of the turn wait for the script (the greetings of the
// first start before it never do).
bool fragen_bedienen = false;
void manager_runde() {
  Manager_Neuer_Mitspieler(VEREIN, "Hans Trainer");
  // Eleven of the club's squad play, so that ending the turn asks nothing.
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(VEREIN, kader, MAX_SPIELER_PRO_TEAM, 0);
  for (int i = 0; i < 11 && i < n; ++i)
    Teamspieler_Wert(TEAMSP_FLAGS, VEREIN, kader[i], static_cast<int32_t>(TEAMSP_FLAG_AUFGESTELLT), WERT_BITS_SETZEN);
  Menue_Rein(VEREIN, 1);
  Menue_Requester_Skript_Bedienen(fragen_bedienen);
  bis_zum_ende();
  Menue_Raus();
  Manager_Loeschen(VEREIN);
}

// The options menu (19 rows, separators below rows 0, 12, 13, 16 and 17)
// opens 20 pixels up and left of a right click at (300, 150).
constexpr int OPTIONEN_X = 280, OPTIONEN_Y = 130;
int optionen_zeile(int eintrag) {
  int y = 36 + 13 * eintrag;
  for (int trenner : {0, 12, 13, 16, 17})
    if (eintrag > trenner) y += 8;
  return OPTIONEN_Y + y - 4;
}

// Onto the end-of-turn button (a pass to leave what was under the mouse, one
// to settle), a click; the window closes should the turn not end.
void runde_beenden() {
  skript::maus_bewegen(580, 460);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(50);
  skript::schliessen();
}

void optionen_oeffnen() {
  skript::warten(300);
  skript::warten(20);
  skript::maus_bewegen(300, 150);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(2, true);
  skript::maustaste(2, false);
}

TEST(MenueProgramm, ARightClickOutsideEveryIconOpensTheOptionsMenu) {
  testhilfe::eingabe_neu();
  ergebnis_der_runde = -1;
  std::vector<uint16_t> offen;
  optionen_oeffnen();
  // On "Zeitbeschränkung" until its submenu opens beside it.
  skript::maus_bewegen(OPTIONEN_X + 40, optionen_zeile(3));
  skript::warten(POPUP_UNTERMENUE_MS + 100);
  skript::aufruf([&] { offen = skript::seite(); });
  std::string kopf, verein;
  skript::aufruf([&] {
    kopf = Menue_Optionen_Kontextmenue()->text[13];
    verein = Team_String(TEAM_NAME_FELD, VEREIN, nullptr, WERT_LESEN);
  });
  skript::maus_bewegen(20, 300);
  // The submenu closes first, then the menu.
  skript::warten(POPUP_AUSSEN_MS + 100);
  skript::warten(POPUP_AUSSEN_MS + 100);
  runde_beenden();

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("menue_optionen", "", &manager_runde);
  EXPECT_EQ(ergebnis_der_runde, CHECK_RUNDE_ENDE);
  // The manager's own options are headed with his club's name.
  EXPECT_FALSE(verein.empty());
  EXPECT_EQ(kopf, "--- Optionen NUR f\xFCr " + verein + " ---");
  ASSERT_EQ(offen.size(), 640u * 480u);
  // For people to look at: the options menu with the time limits.
  testhilfe::png_schreiben("menue_optionen.png", offen.data(), 640, 480);
  // The panel's black edge runs down from its corner over its 319 rows.
  for (int y = OPTIONEN_Y; y < OPTIONEN_Y + 319; ++y) EXPECT_EQ(offen[y * 640 + OPTIONEN_X], 0) << y;
  // The first start greeted the manager three times, nobody at the screen.
  EXPECT_NE(lauf.log.find("Lieber Kunde"), std::string::npos);
  EXPECT_NE(lauf.log.find("(Diese Meldung erscheint ab jetzt nicht mehr)"), std::string::npos);
  testhilfe::eingabe_neu();
}

TEST(MenueProgramm, QuittingAsksTheManagerWhoMaySayNo) {
  testhilfe::eingabe_neu();
  ergebnis_der_runde = -1;
  std::vector<uint16_t> frage;
  optionen_oeffnen();
  skript::maus_bewegen(OPTIONEN_X + 40, optionen_zeile(18));
  skript::warten(20);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(60);
  skript::aufruf([&] { frage = skript::seite(); });
  skript::klicken(470, 293);  // "Ich kann es einfach nicht !!!"
  skript::warten(50);
  runde_beenden();

  fragen_bedienen = true;
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("menue_beenden", "", &manager_runde);
  fragen_bedienen = false;
  Menue_Requester_Skript_Bedienen(false);
  EXPECT_EQ(ergebnis_der_runde, CHECK_RUNDE_ENDE);
  ASSERT_EQ(frage.size(), 640u * 480u);
  // For people to look at: the question over the darkened frame.
  testhilfe::png_schreiben("requester_beenden.png", frage.data(), 640, 480);
  // The club's crest frame and the no button's light frame stand out of the dark.
  const uint16_t dunkel = frage[460 * 640 + 10];
  EXPECT_NE(frage[282 * 640 + 440], dunkel);
  EXPECT_NE(frage[97 * 640 + 132], dunkel);
  // Only the greetings went without waiting.
  EXPECT_NE(lauf.log.find("Lieber Kunde"), std::string::npos);
  EXPECT_EQ(lauf.log.find("trennen ?"), std::string::npos);
  testhilfe::eingabe_neu();
}

}  // namespace
