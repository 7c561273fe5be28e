// The options: the global options and their save block, the options menu's
// entries and what choosing them does; and the frame's comparison bars and
// mouse pointer.
#include "menu/menue_optionen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bildschirm.h"
#include "graphics/mauszeiger.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_rahmen.h"
#include "menu/menue_zeichnen.h"
#include "platform/disk.h"
#include "platform/temp.h"
#include "support/umgebung.h"

namespace {

using namespace menu_test;

// Fixture for the options tests: team 2 has the only manager, the hooks answer as in a running
// game, and the global options start from their presets. Tests pick entries with waehlen, which
// runs the entry's own procedure, then read the outcome from the options, the manager's bytes or
// markiert.
class Optionen : public Bildschirm {
 protected:
  void SetUp() override {
    Bildschirm::SetUp();
    // The global options outlive a test, so each one starts by presetting them again.
    Globale_Optionen_Vorbelegen();
    // With 0 here the options menu is not built at all and waehlen would stop at its null check.
    Menue_Spiel_Haken.Option_Bilder_Anzeigen = [] { return 1; };
    Menue_Spiel_Haken.Team_String = [](int, int) -> const char* { return "FC Musterstadt"; };
    Team_Requester_Haken.Team_Anzahl = [] { return 10; };
    // Has to name the same team as the Test_Manager below.
    Team_Requester_Haken.Team_Hat_Manager = [](int team) { return team == 2 ? 1 : 0; };
  }
  void TearDown() override {
    // The hooks are shared by the whole program; emptying them keeps these answers out of later
    // tests.
    Menue_Spiel_Haken = {};
    Team_Requester_Haken = {};
    Bildschirm::TearDown();
  }
  Test_Manager manager{2};
  // Chooses an entry of a submenu of the options menu.
  static void waehlen(int untermenue, int eintrag) {
    // The procedure gets the values stored with its entry, so the test covers what the menu filled
    // in as well as what the procedure does. A failed ASSERT leaves only this helper; the calling
    // test runs on.
    Menue_Kontextmenue* k = Menue_Optionen_Kontext_Untermenue_Erzeugen(Menue_Optionen_Kontextmenue(), untermenue);
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->prozedur[eintrag], nullptr);
    k->prozedur[eintrag](eintrag, k->wert[eintrag], k->index_1[eintrag], k->index_2[eintrag]);
  }
  static bool markiert(int untermenue, int eintrag) {
    // Builds the submenu afresh, so the mark reflects the current option values. The result is
    // used unchecked: ask only for submenus that exist.
    return Menue_Optionen_Kontext_Untermenue_Erzeugen(nullptr, untermenue)->status[eintrag] & EINTRAG_MARKIERT;
  }
};

TEST_F(Optionen, ANewGameStartsWithItsOptionValues) {
  // Submenu 3 sets the time limit. Choosing there first lets the last check show that presetting
  // clears the limit too.
  waehlen(3, 2);
  Globale_Optionen_Vorbelegen();
  const int start[GLOBALE_OPTIONEN] = {2, 1, 0, 1, 1, 1, 0, 0, 1, 1};
  for (int n = 0; n < GLOBALE_OPTIONEN; ++n) EXPECT_EQ(Globale_Optionen(n), start[n]) << n;
  // Valid numbers end at 9; the next one reads as 0 and is logged.
  EXPECT_EQ(Globale_Optionen(10), 0);
  EXPECT_TRUE(geloggt("Globale_Optionen:unbek. Modus"));
  EXPECT_EQ(Menue_Screen.zeitlimit, 0u);
}

TEST_F(Optionen, TheMenuIsOfferedOnlyOnceAGameRuns) {
  Menue_Kontextmenue* k = Menue_Optionen_Kontextmenue();
  ASSERT_NE(k, nullptr);
  EXPECT_STREQ(k->titel, "Optionen (2.00):");
  // The text is in the one-byte Windows character set, where \xfc is the u umlaut. The escape ends
  // before the r because r is no hexadecimal digit.
  EXPECT_EQ(std::string(k->text[13]), "--- Optionen NUR f\xfcr FC Musterstadt ---");
  EXPECT_STREQ(k->text[18], "Spiel beenden (snief...)");
  EXPECT_EQ(k->status[0], EINTRAG_TRENNER | EINTRAG_OHNE_HELL);
  Menue_Spiel_Haken.Option_Bilder_Anzeigen = [] { return 0; };
  EXPECT_EQ(Menue_Optionen_Kontextmenue(), nullptr);
  EXPECT_EQ(Menue_Einblenden_Kontextmenue(nullptr), nullptr);
  EXPECT_EQ(Menue_Optionen_Kontext_Untermenue_Erzeugen(nullptr, 17), nullptr);
  EXPECT_TRUE(geloggt("falsches flag!"));
}

TEST_F(Optionen, ATimeLimitIsStoredInMillisecondsAndOnlyAChangeRestartsTheClock) {
  waehlen(3, 4);
  // Entry 4 stands for five minutes: 5 * 60 * 1000 = 300000.
  EXPECT_EQ(Menue_Screen.zeitlimit, 300000u);
  EXPECT_TRUE(markiert(3, 4));
  skript::warten(5000);
  Win95_Nachricht_Holen();
  const uint32_t verbraucht = Menue_Zeit_Verbraucht();
  EXPECT_GE(verbraucht, 5000u);
  // Choosing the limit already in force must leave the used time exactly as it was, while entry 0
  // below changes the limit and puts it back to 0.
  waehlen(3, 4);
  EXPECT_EQ(Menue_Zeit_Verbraucht(), verbraucht);
  waehlen(3, 0);
  EXPECT_EQ(Menue_Screen.zeitlimit, 0u);
  EXPECT_EQ(Menue_Zeit_Verbraucht(), 0u);
}

TEST_F(Optionen, HelpTextAndSpokenHelpGoTogether) {
  // The cases show the bits of the first option byte: 0x1 normal text, 0x2 fast text, 0x4 normal
  // sound, 0x8 fast sound. Each pair excludes itself, and sound needs a text. From 0x9, entry 4
  // swaps 0x8 for 0x4 and keeps 0x1, giving 0x5.
  struct Fall {
    const char* name;
    uint8_t vorher;
    int eintrag;
    uint8_t nachher;
  };
  // clang-format off
  const Fall faelle[] = {
      {"spoken help switches the text on", 0x0, 4, 0x5},
      {"no help text also silences it", 0x5, 0, 0x0},
      {"fast replaces normal text", 0x1, 2, 0x2},
      {"normal replaces fast sound", 0x9, 4, 0x5},
      {"no sound keeps the text", 0x6, 3, 0x2},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Written directly, so no case depends on the one before it.
    manager.optionen[0] = f.vorher;
    waehlen(14, f.eintrag);
    EXPECT_EQ(manager.optionen[0], f.nachher);
  }
  waehlen(16, 1);
  EXPECT_EQ(manager.optionen[1], 1);  // the rare sequences off, the frequent ones still on
  EXPECT_EQ(Menue_Manager_Option_Lesen(2, 2), 1);
  EXPECT_EQ(Menue_Manager_Option_Lesen(5, 2), 0);
}

TEST_F(Optionen, GlobalSwitchesAndAutosaves) {
  // Option 1 is preset to 1, so one choice switches it off and its mark goes with it.
  waehlen(4, 6);  // the manager's live automatic
  EXPECT_EQ(Globale_Optionen(1), 0);
  EXPECT_FALSE(markiert(4, 6));
  // In this submenu the entry's index is itself the stored duration.
  waehlen(10, 9);
  EXPECT_EQ(Globale_Optionen(OPTION_LIVE_DAUER), 9);
  // Switching the weekly save on asks; nobody at the screen says no.
  waehlen(11, 0);
  // The refused question leaves the value at 2; the next choice takes it to 0.
  EXPECT_EQ(Globale_Optionen(OPTION_AUTOSAVE), 2);
  EXPECT_TRUE(geloggt("autosave_woche.zml"));
  waehlen(11, 1);  // off without a question
  EXPECT_EQ(Globale_Optionen(OPTION_AUTOSAVE), 0);
  for (int u = 5; u <= 9; ++u) {
    Menue_Kontextmenue* k = Menue_Optionen_Kontext_Untermenue_Erzeugen(nullptr, u);
    EXPECT_STREQ(k->text[0], "(kein ausgeloster Wettbewerb vorhanden)");
    EXPECT_EQ(k->status[0], EINTRAG_OHNE_HELL);
  }
}

// What the game loop keeps of when the menus come back.
int32_t rueckkehr_modus = 0;

TEST_F(Optionen, WhenTheMenusComeBackIsChosenInTheOptionsAndOnTheNamePanels) {
  rueckkehr_modus = 0;
  // The lambdas capture nothing and reach the mode because it stands at namespace scope.
  Menue_Spiel_Haken.Menue_Rueckkehr = [] { return rueckkehr_modus; };
  Menue_Spiel_Haken.Menue_Rueckkehr_Setzen = [](int32_t modus) { rueckkehr_modus = modus; };
  // Mode 0 belongs to no entry. Entry i sets mode i + 1, so entry 1 gives 2 and entry 3 gives 4.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(markiert(12, i)) << i;
  waehlen(12, 1);
  EXPECT_EQ(rueckkehr_modus, 2);
  EXPECT_TRUE(markiert(12, 1));
  // The name panels offer the same choice, with the current mode marked.
  ASSERT_NE(Menue_System_Icons[0].kontext, nullptr);
  Menue_Kontextmenue* k = Menue_System_Icons[0].kontext(&Menue_System_Icons[0]);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(std::string(k->titel), "Men\xfc einblenden...");
  EXPECT_TRUE(k->status[1] & EINTRAG_MARKIERT);
  EXPECT_FALSE(k->status[3] & EINTRAG_MARKIERT);
  ASSERT_NE(k->prozedur[3], nullptr);
  k->prozedur[3](3, k->wert[3], k->index_1[3], k->index_2[3]);
  EXPECT_EQ(rueckkehr_modus, 4);
}

TEST_F(Optionen, OptionsTravelInTheSaveSectionAndComeBackInTheirRanges) {
  const std::string pfad = testhilfe::temp_ordner("menue_optionen") + "/menue.bin";
  waehlen(10, 7);
  waehlen(3, 6);
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  ASSERT_NE(d, nullptr);
  // The bytes are edited by offset further down, so they have to lie plain in the file; laden
  // switches the encryption off in the same way for reading.
  Disk_Verschluesselung_Aus(d);
  ASSERT_TRUE(Menue_Speichern(d));
  Disk_Datei_Schliessen(d);
  auto laden = [&] {
    Disk_Datei* l = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
    ASSERT_NE(l, nullptr);
    Disk_Verschluesselung_Aus(l);
    EXPECT_TRUE(Menue_Laden(l));
    Disk_Datei_Schliessen(l);
  };
  // Back to the presets first, so that 7 and 900000 (fifteen minutes) can only come from the file.
  Globale_Optionen_Vorbelegen();
  laden();
  EXPECT_EQ(Globale_Optionen(OPTION_LIVE_DAUER), 7);
  EXPECT_EQ(Menue_Screen.zeitlimit, 900000u);

  // Damaged values: a negative limit, a duration of 50, unknown autosave bits, a flag of 7.
  std::string b = testhilfe::datei_lesen(pfad);
  // Ten bytes precede the time limit, which takes four; the option bytes follow it.
  const int block = 4 + 1 + 1 + 4;
  // Gives F6 FF FF FF, which is -10 as a signed little-endian number.
  for (int k = 0; k < 4; ++k) b[block + k] = static_cast<char>(0xF6 | (k ? 0xFF : 0));
  b[block + 4 + 1] = 50;
  b[block + 4 + 9] = 0x7F;
  b[block + 4 + 2] = 7;
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  std::fwrite(b.data(), 1, b.size(), f);
  std::fclose(f);
  laden();
  EXPECT_EQ(Menue_Screen.zeitlimit, 0u);
  EXPECT_EQ(Globale_Optionen(OPTION_LIVE_DAUER), 9);
  // Of 0x7F only the two lowest bits remain, hence 3; the duration of 50 is cut to 9 and the flag
  // of 7 becomes 1.
  EXPECT_EQ(Globale_Optionen(OPTION_AUTOSAVE), 3);
  EXPECT_EQ(Globale_Optionen(3), 1);
}

TEST(Rahmen, ComparisonBarsLightASegmentPerStepOfTheRoot) {
  struct Fall {
    int v, n;
  };
  // The expected counts fit 10 plus or minus 1.5 times the root of the distance from 50, cut to a
  // whole number: 75 gives 10 + 7.5, so 17, and 25 gives 2. The last two cases show the ends, 0
  // and 22.
  for (const Fall& f : {Fall{50, 10}, Fall{51, 11}, Fall{25, 2}, Fall{75, 17}, Fall{30, 3}, Fall{100, 20}, Fall{0, 0},
                        Fall{-200, 0}, Fall{400, 22}})
    EXPECT_EQ(Menue_Vergleich_Segmente(f.v), f.n) << f.v;
}

TEST_F(Optionen, ThePointerShowsWhatTheIconUnderTheMouseDoes) {
  // The handlers do nothing because only their presence counts for the choice of pointer. Flags
  // are added to those icon() has set, not put in their place.
  auto ziel = [](uint32_t flags, bool klick, bool kontext, uint16_t status = 0) {
    Menue_Icon i = icon(901, 0, 0, 10, 10);
    i.flags |= flags;
    i.status = status;
    if (klick) i.klick = [](Menue_Icon*, uint32_t) {};
    if (kontext) i.kontext = [](Menue_Icon*) -> Menue_Kontextmenue* { return nullptr; };
    return i;
  };
  struct Fall {
    const char* name;
    Menue_Icon unter;
    int bild;
  };
  Menue_Icon ende = icon(MENUE_ICON_RUNDE_ENDE, 0, 0, 10, 10);
  const Fall faelle[] = {
      {"click", ziel(0, true, false), 6},
      {"click and context menu", ziel(0, true, true), 7},
      {"context menu", ziel(0, false, true), 8},
      {"draggable", ziel(ICON_ZIEHBAR, false, false), 10},
      {"draggable click", ziel(ICON_ZIEHBAR, true, false), 12},
      {"a click that does not count", ziel(ICON_ZEIGER_EGAL, true, false), 0},
      {"disabled", ziel(0, true, false, STATUS_GESPERRT), 1},
      {"special", ziel(ICON_ZEIGER_15, true, false), 15},
      {"end of turn", ende, 17},
  };
  for (const Fall& f : faelle) {
    // The cases are const, so the function gets a copy it can take as a changeable icon.
    Menue_Icon i = f.unter;
    EXPECT_EQ(Menue_Mauszeiger_Waehlen(nullptr, &i, 0), f.bild) << f.name;
  }
  EXPECT_EQ(Menue_Mauszeiger_Waehlen(nullptr, nullptr, 0), 19);
  Menue_Icon unten = ziel(0, true, false);
  // The same icon gives picture 6 when the last argument is 0; with 1 it shows the picture of a
  // disabled icon.
  EXPECT_EQ(Menue_Mauszeiger_Waehlen(nullptr, &unten, 1), 1);
  // Dragging: over an icon that takes the drop, or that does not.
  Menue_Move_Struktur mv;
  mv.gruppe = 0x2;
  mv.flags = MOVE_NUR_GRUPPE;
  Menue_Icon gezogen = ziel(ICON_ZIEHBAR, false, false);
  gezogen.move = &mv;
  Menue_Icon nimmt = ziel(0, false, false), nimmt_nicht = ziel(0, false, false);
  // A drop is taken when the groups share a bit: 0x6 and 0x2 do, 0x1 and 0x2 do not.
  nimmt.drop_gruppe = 0x6;
  nimmt_nicht.drop_gruppe = 0x1;
  EXPECT_EQ(Menue_Mauszeiger_Waehlen(&gezogen, &nimmt, 0), 18);
  EXPECT_EQ(Menue_Mauszeiger_Waehlen(&gezogen, &nimmt_nicht, 0), 0);
  mv.flags |= MOVE_ZEIGER_BLEIBT;
  // -1 is no picture number: with this flag set, no picture is chosen even over an icon that takes
  // the drop.
  EXPECT_EQ(Menue_Mauszeiger_Waehlen(&gezogen, &nimmt, 0), -1);
}

}  // namespace

namespace {

using namespace menu_test;

// The event reset (the cheat word "qrvxj" calls it with 1): -1 only asks
// whether events are pending, 1 also clears every manager's option bytes,
// 0 only clears the pending flags. Each answers what was pending before.
TEST_F(Optionen, TheEventResetClearsEveryManagersOptionBytesAndOnlyAskingChangesNothing) {
  // Names team 2 as the only manager, so the reset reaches the option bytes checked below.
  Menue_Manager_Haken.Manager_Teams = [](int32_t* teams) {
    teams[0] = 2;
    return 1;
  };
  struct Fall {
    int modus;
    bool anstehend;
    uint8_t danach[3];
  };
  const Fall faelle[] = {
      {-1, false, {5, 3, 1}}, {-1, true, {5, 3, 1}}, {0, true, {5, 3, 1}}, {1, true, {0, 0, 0}}, {1, false, {0, 0, 0}}};
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.modus);
    manager.optionen[0] = 5, manager.optionen[1] = 3, manager.optionen[2] = 1;
    // Clears what the previous case left, so only c.anstehend decides whether an event is pending.
    Menue_Ereignis_Flags_Zuruecksetzen(0);
    if (c.anstehend) Menue_Ereignis_Flag_Setzen(1);
    // The answer is the state before the call, so even a clearing call reports the event it
    // removes.
    EXPECT_EQ(Menue_Ereignis_Flags_Zuruecksetzen(c.modus), c.anstehend);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(manager.optionen[k], c.danach[k]) << k;
    // Only asking leaves a pending event pending; a reset takes it away.
    EXPECT_EQ(Menue_Ereignis_Flags_Zuruecksetzen(-1), c.anstehend && c.modus == -1);
  }
  // The pending flags are not part of the fixture; clearing them leaves nothing for the next test.
  Menue_Ereignis_Flags_Zuruecksetzen(0);
}

}  // namespace
