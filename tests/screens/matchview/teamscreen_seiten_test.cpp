// The pages of the in-match team screen on a match object of a small club
// world (the home club has a human manager): the rules of a substitution
// order dropped from the bench, the substitutions-left line, the player
// list and its colour scale, the instructions cycled by clicks and copied to
// the whole side, and the motivation page's talk, praise and choices with the
// phases in which they take clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "records/bank.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "platform/fenster.h"
#include "platform/timer.h"
#include "graphics/screen.h"
#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "match/spielfeld_bericht.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielwelt.h"
#include "screens/matchview/spieldaten.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_anweisungen.h"
#include "screens/matchview/teamscreen_bank.h"
#include "screens/matchview/teamscreen_feld.h"
#include "screens/matchview/teamscreen_liste.h"
#include "screens/matchview/teamscreen_motivation.h"
#include "menu/hotspot.h"
#include "records/manager.h"
#include "records/wettbewerb_abfragen.h"

namespace {

using spielwelt::kKader;

// Puts one match into the global screen state, with sixteen players a side: indices 0 to 15 at
// home, 16 to 31 away, the first eleven of each on the field. The tests read the elements that
// SetUp fills and call the click handlers directly, with no screen loop running. Fixed values such
// as strength 50 + i, instruction 2 and three substitutions are the starting points the tests
// count from.
class TeamscreenSeiten : public spielwelt::Spielwelt {
 protected:
  void SetUp() override {
    Spielwelt::SetUp();
    Manager_Neuer_Mitspieler(welt::kVerein, "Anna");
    s = std::make_unique<Spielfeld>();
    s->team[0] = welt::kVerein;
    s->team[1] = welt::kGegner;
    // Goals and cards are booked under this same match in the tests below, so that lookups through
    // `s` find them.
    s->spiel = lock;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
      Spielfeld_Spieler& sp = s->spieler[i];
      sp.nummer = i;
      // These fields hold player indices and 0 is the home keeper, so "nobody" has to be -1.
      sp.deckt = sp.gedeckt_von = sp.angreifer = -1;
      sp.status = i % kKader < 11 ? SPIELER_AUF_DEM_FELD : SPIELER_AUF_DER_BANK;
      // Each side runs from 50 to 65, so player 5 has 55. The colour scale test works its levels
      // out from these numbers.
      sp.grundwert = static_cast<int16_t>(50 + i % kKader);
      sp.Kraft = 10000;
      // Two lies inside the options of the lines the tests click, so a step up and a step down
      // both show without wrapping.
      std::fill(std::begin(sp.anweisung), std::end(sp.anweisung), int8_t{2});
      s->akteur[i].aktiv = 1;
      s->akteur[i].torwart = i % kKader == 0;
      // Lines by the favourite place: the keeper, then defence, midfield and attack in turn.
      if (i % kKader != 0) Spieler_Wert(SP_LIEBLINGSPOS, i, (i % kKader % 3) * 153 + 10, WERT_SCHREIBEN);
      // Five columns, 1800 apart, and rows 2000 apart: player 7 stands at x = 1500 + 2 * 1800 =
      // 5100 and y = 1200 + 1 * 2000 = 3200. Within a side no two players share a place, so each
      // shirt can be hit by its own centre.
      const int32_t x = 1500 + (i % kKader % 5) * 1800, y = 1200 + (i % kKader / 5) * 2000;
      sp.raum_x_min = x - 1000, sp.raum_x_max = x + 1000, sp.raum_y_min = y - 800, sp.raum_y_max = y + 800;
      // Both places are the same, so a shirt's position does not depend on which of the two the
      // screen draws.
      sp.defensiv_x = sp.offensiv_x = x, sp.defensiv_y = sp.offensiv_y = y;
    }
    // An empty slot is -1 in both arrays. A zeroed one would read as an order for player 0.
    for (auto& seite : s->wechsel_rein) std::fill(std::begin(seite), std::end(seite), int8_t{-1});
    for (auto& seite : s->wechsel_raus) std::fill(std::begin(seite), std::end(seite), int8_t{-1});
    s->wechsel_uebrig[0] = s->wechsel_uebrig[1] = 3;
    // The middle of the values 0 to 4, so that a click on the first or the last choice changes it
    // visibly.
    s->motivation[0] = s->motivation[1] = 2;

    // The screen's state is one global object, so it starts from scratch for each test. The
    // opponents' shirts flag has to be set after this reset, not before it.
    Aufstellung_Screen = Aufstellung_Screen_Zustand{};
    Aufstellung_Screen.wort1[AE_GEGNER_TRIKOTS] = 1;
    // The sizes are given by hand because mx() and my() aim at the centre: with 32 by 34 a drop
    // lands 16 and 17 pixels in from the shirt's corner. The loop relies on the away shirts
    // following the home shirts in the element numbers.
    for (int n = AE_TRIKOT_HEIM; n < AE_TRIKOT_GAST + AUFSTELLUNG_TRIKOTS; ++n) {
      Aufstellung_Element(n)->breite = 32;
      Aufstellung_Element(n)->hoehe = 34;
    }
    // The screen only borrows the match; `s` keeps owning it. TearDown clears this pointer before
    // the fixture's members are destroyed.
    Aufstellung_Screen.spiel = s.get();
    Aufstellung_Screen.seite = 0;
    Aufstellung_Screen.editierbar = 1;
    Aufstellung_Screen.seite_nr = SEITE_AUFSTELLUNG;
    // From here on the players, page and side must be complete: these calls fill `art` and `wort2`
    // for shirts, list lines and bench lines, which trikot(), zeile() and the tests look up.
    Aufstellung_Element_Verstecken(Aufstellung_Element(AE_FELD), false);
    Aufstellung_Trikots_Platzieren();
    Aufstellung_Liste_Zeigen(true);
    Update_Liste();
    Aufstellung_Bank_Zeichnen();
  }
  // Undone in reverse: first the screen lets go of the match, then the manager leaves his club,
  // and the club world goes last.
  void TearDown() override {
    Aufstellung_Screen = Aufstellung_Screen_Zustand{};
    Aufstellung_Screen.wort1[AE_GEGNER_TRIKOTS] = 1;
    Manager_Loeschen(welt::kVerein);
    Spielwelt::TearDown();
  }

  static Hotspot_Element* el(int n) { return Aufstellung_Element(n); }
  static int32_t mx(const Hotspot_Element* e) { return e->x + e->breite / 2; }
  static int32_t my(const Hotspot_Element* e) { return e->y + e->hoehe / 2; }
  // Finds the shirt by the player it carries, on either side. Returns null when no shirt shows
  // him, so check the result before passing it to mx() or my().
  static Hotspot_Element* trikot(int32_t index) {
    for (int n = AE_TRIKOT_HEIM; n < AE_TRIKOT_GAST + AUFSTELLUNG_TRIKOTS; ++n)
      if (Aufstellung_Screen.art[n] == ART_TRIKOT && Aufstellung_Screen.wort2[n] == index) return el(n);
    return nullptr;
  }
  // Finds a player's line as the last list update left it. After a change to who holds a place,
  // call Update_Liste() first.
  static Hotspot_Element* zeile(int32_t index) {
    for (int k = 0; k < AUFSTELLUNG_LISTE_ZEILEN; ++k)
      if (Aufstellung_Screen.art[AE_LISTE_ZEILE + k] == ART_LISTE &&
          Aufstellung_Screen.wort2[AE_LISTE_ZEILE + k] == index)
        return el(AE_LISTE_ZEILE + k);
    return nullptr;
  }
  // An empty spot of the screen: no shirt, no line.
  static bool ins_leere(int32_t rein) { return Aufstellung_Wechsel_Ablegen(rein, 320, 2); }
  // Writes a home order straight into slot `k`, past the rules a drop has to meet. With -1 for
  // `rein` the order only takes a player off; with -1 for both the slot is empty again.
  void auftrag(int k, int32_t rein, int32_t raus) {
    s->wechsel_rein[0][k] = static_cast<int8_t>(rein);
    s->wechsel_raus[0][k] = static_cast<int8_t>(raus);
  }
  // Player `i` leaves his place for good (taken off earlier).
  void vom_feld(int32_t i) {
    // The assignment replaces the whole status, unlike the `|=` used for hurt and sent-off
    // players, who go on holding their places.
    s->spieler[i].status = 0x80;
    s->akteur[i].aktiv = 0;
  }
  int belegt_auftraege() const {
    int n = 0;
    // A slot counts as taken when either half is set, so orders without a partner are counted too.
    for (int k = 0; k < 7; ++k) n += s->wechsel_rein[0][k] != -1 || s->wechsel_raus[0][k] != -1;
    return n;
  }

  std::unique_ptr<Spielfeld> s;
};

// The screen's texts are in code page 1252 while these literals are UTF-8. An "ö" is two bytes
// here and one there, so a plain comparison would fail.
std::string w(const char* utf8) { return veltra::utf8_to_cp1252(utf8); }

TEST_F(TeamscreenSeiten, TheSubstitutionsLeftLineCountsTheOrdersThatBringAPlayerOn) {
  struct Fall {
    uint8_t uebrig;
    int offen;       // pending orders with a player coming on
    bool vom_platz;  // and one that only takes a player off (a sending-off)
    const char* text;
  };
  // The number shown is `uebrig` less the orders that bring someone on. In the fourth case two
  // orders are pending, but one only takes a player off, so 3 - 1 = 2 remain. One left takes the
  // singular, none the "keine" text.
  const Fall faelle[] = {
      {3, 0, false, "3 Einwechslungen^z0008^tl0004möglich"},
      {3, 1, false, "2 Einwechslungen^z0008^tl0004möglich"},
      {2, 1, false, "1 Einwechslung^z0008^tl0004möglich"},
      {3, 1, true, "2 Einwechslungen^z0008^tl0004möglich"},
      {3, 3, false, "keine Einwechslungen^z0008^tl0004mehr möglich"},
      {0, 0, false, "keine Einwechslungen^z0008^tl0004mehr möglich"},
  };
  for (const Fall& f : faelle) {
    // Both queues are emptied for each case, or the orders of the case before would still count.
    for (auto& seite : s->wechsel_rein) std::fill(std::begin(seite), std::end(seite), int8_t{-1});
    for (auto& seite : s->wechsel_raus) std::fill(std::begin(seite), std::end(seite), int8_t{-1});
    s->wechsel_uebrig[0] = f.uebrig;
    for (int k = 0; k < f.offen; ++k) auftrag(k, 11 + k, 1 + k);
    // Slot 6 stays clear of the slots 0 to 2 that the loop above fills.
    if (f.vom_platz) auftrag(6, -1, 9);
    EXPECT_EQ(Aufstellung_Wechsel_Rest_Text(s.get(), 0), w(f.text)) << int(f.uebrig) << " " << f.offen;
  }
}

TEST_F(TeamscreenSeiten, ADropOnAShirtOrALineQueuesTheOrderForTheEngine) {
  ASSERT_NE(trikot(5), nullptr);
  EXPECT_TRUE(Aufstellung_Wechsel_Ablegen(11, mx(trikot(5)), my(trikot(5))));
  EXPECT_EQ(s->wechsel_rein[0][0], 11);
  EXPECT_EQ(s->wechsel_raus[0][0], 5);
  // Both players stand in an order now: neither takes part in another.
  EXPECT_FALSE(Aufstellung_Wechsel_Ablegen(12, mx(trikot(5)), my(trikot(5))));
  // Refused because 11 is already coming on; player 6 himself is free.
  EXPECT_FALSE(Aufstellung_Wechsel_Ablegen(11, mx(trikot(6)), my(trikot(6))));
  ASSERT_NE(zeile(7), nullptr);
  // A line takes the drop just as a shirt does, and the order goes into the next free slot, 1.
  EXPECT_TRUE(Aufstellung_Wechsel_Ablegen(12, mx(zeile(7)), my(zeile(7))));
  EXPECT_EQ(s->wechsel_rein[0][1], 12);
  EXPECT_EQ(s->wechsel_raus[0][1], 7);
  EXPECT_TRUE(Aufstellung_Spieler_Im_Wechsel(s.get(), 7));
  EXPECT_EQ(Aufstellung_Wechsel_Offen_Zaehlen(s.get(), 0), 2);
}

TEST_F(TeamscreenSeiten, WithThreeLeftAndThreePendingAFourthDropIsRefused) {
  for (int k = 0; k < 3; ++k) auftrag(k, 11 + k, 1 + k);
  // Neither 14 nor 8 and 9 stand in an order, so the used-up count of three is the only ground for
  // refusing these drops.
  EXPECT_FALSE(Aufstellung_Wechsel_Ablegen(14, mx(zeile(8)), my(zeile(8))));
  EXPECT_FALSE(Aufstellung_Wechsel_Ablegen(14, mx(trikot(9)), my(trikot(9))));
  EXPECT_EQ(belegt_auftraege(), 3);
  EXPECT_EQ(Aufstellung_Wechsel_Rest_Text(s.get(), 0), w("keine Einwechslungen^z0008^tl0004mehr möglich"));
}

TEST_F(TeamscreenSeiten, OrdersAreRefusedBeforeAndAfterTheMatchAndTakenAtHalfTimeAndDuringPlay) {
  struct Fall {
    uint32_t vor, pause, nach;
    bool angenommen;
  };
  // All flags at zero means play is running. The queue is emptied before each case, so players 11
  // and 4 are free again and the phase alone decides.
  const Fall faelle[] = {{1, 0, 0, false}, {0, 0, 1, false}, {0, 1, 0, true}, {0, 0, 0, true}};
  for (const Fall& f : faelle) {
    for (auto& seite : s->wechsel_rein) std::fill(std::begin(seite), std::end(seite), int8_t{-1});
    for (auto& seite : s->wechsel_raus) std::fill(std::begin(seite), std::end(seite), int8_t{-1});
    Aufstellung_Screen.vor_spiel = f.vor, Aufstellung_Screen.pause_phase = f.pause,
    Aufstellung_Screen.nach_spiel = f.nach;
    EXPECT_EQ(Aufstellung_Wechsel_Ablegen(11, mx(zeile(4)), my(zeile(4))), f.angenommen) << f.vor << f.pause << f.nach;
  }
}

TEST_F(TeamscreenSeiten, ABenchPlayerComesOnWithoutAPartnerOnlyWhileFewerThanElevenHoldPlaces) {
  // Eleven on their places: a drop on nothing does nothing.
  EXPECT_FALSE(ins_leere(11));
  // A hurt player and one sent off who are out of play still hold their places.
  s->spieler[3].status |= SPIELER_VERLETZT;
  // Out of play, but his status still has him on the field. That status is why the count below
  // stays at eleven.
  s->akteur[3].aktiv = 0;
  s->spieler[4].status |= SPIELER_ROT;
  s->akteur[4].aktiv = 0;
  EXPECT_EQ(Aufstellung_Auf_Platz_Zaehlen(s.get(), 0), 11);
  EXPECT_FALSE(ins_leere(11));
  // Nobody comes on for the sent-off player from the list either.
  Update_Liste();
  // The sent-off player must still be listed, or the refusal below would come from a missing line
  // and not from the rule.
  ASSERT_NE(zeile(4), nullptr);
  EXPECT_FALSE(Aufstellung_Wechsel_Ablegen(11, mx(zeile(4)), my(zeile(4))));
  // The hurt one may be replaced.
  EXPECT_TRUE(Aufstellung_Wechsel_Ablegen(11, mx(zeile(3)), my(zeile(3))));
  // One player gone from his place: one, and only one, comes on without a partner.
  vom_feld(8);
  EXPECT_EQ(Aufstellung_Auf_Platz_Zaehlen(s.get(), 0), 10);
  // Slot 0 already holds 11 for player 3, so this order goes into slot 1. Ten places held and one
  // man coming on without a partner make eleven, which is why 13 is refused next; the exchange of
  // 11 for 3 changes nothing in that sum.
  EXPECT_TRUE(ins_leere(12));
  EXPECT_EQ(s->wechsel_rein[0][1], 12);
  EXPECT_EQ(s->wechsel_raus[0][1], -1);
  EXPECT_FALSE(ins_leere(13));
  EXPECT_EQ(belegt_auftraege(), 2);
}

TEST_F(TeamscreenSeiten, AFullQueueLeavesTheOrderUnwritten) {
  // Seven left, and orders that only take a player off do not use any up, so the drop can fail
  // only for want of a free slot. The indices 20 to 26 keep players 11 and 5 out of every order.
  s->wechsel_uebrig[0] = 7;
  for (int k = 0; k < 7; ++k) auftrag(k, -1, 20 + k);  // seven sendings-off of nobody in particular
  EXPECT_FALSE(Aufstellung_Wechsel_Ablegen(11, mx(trikot(5)), my(trikot(5))));
  for (int k = 0; k < 7; ++k) EXPECT_EQ(s->wechsel_rein[0][k], -1);
}

TEST_F(TeamscreenSeiten, TheBenchListsTheSubstitutesByTheirLines) {
  // Players 11..15: lines 3, 1, 2, 3, 1 (1 + i % 3), listed by line; the away bench alike.
  const int32_t erwartet[5] = {12, 15, 13, 11, 14};
  for (int i = 0; i < AUFSTELLUNG_BANK_ZEILEN; ++i) {
    EXPECT_EQ(Aufstellung_Screen.art[AE_BANK_HEIM + i], ART_BANK) << i;
    EXPECT_EQ(Aufstellung_Screen.wort2[AE_BANK_HEIM + i], erwartet[i]) << i;
    EXPECT_EQ(Aufstellung_Screen.wort2[AE_BANK_GAST + i], erwartet[i] + 16) << i;
  }
  // The human manager's substitutes take the instruction pointer, the computer's none.
  EXPECT_EQ(el(AE_BANK_HEIM)->mauszeiger, 7);
  EXPECT_EQ(el(AE_BANK_GAST)->mauszeiger, 0);
}

TEST_F(TeamscreenSeiten, TheListShowsThePlayersOnTheirPlacesAndAnEmptyLineTakesNoClick) {
  vom_feld(9);
  Aufstellung_Screen.seite_nr = SEITE_STATISTIK;
  Update_Liste();
  int gezeigt = 0;
  for (int k = 0; k < AUFSTELLUNG_LISTE_ZEILEN; ++k) gezeigt += Aufstellung_Screen.art[AE_LISTE_ZEILE + k] == ART_LISTE;
  EXPECT_EQ(gezeigt, 10);
  EXPECT_EQ(Aufstellung_Screen.wort2[AE_LISTE_ZEILE], 0) << "the keeper heads the list";
  // A known choice set beforehand, so that a click on the empty line would show if it changed
  // anything.
  Aufstellung_Screen.spieler = 3;
  Liste_LB(el(AE_LISTE_ZEILE + 10));
  EXPECT_EQ(Aufstellung_Screen.spieler, 3);
  Liste_LB(el(AE_LISTE_ZEILE + 4));
  EXPECT_EQ(Aufstellung_Screen.spieler, Aufstellung_Screen.wort2[AE_LISTE_ZEILE + 4]);
}

TEST_F(TeamscreenSeiten, TheColourScaleSpansAllSixteenRecordsOfTheSideEmptyOnesIncluded) {
  // Strengths 50..65 with every record full.
  const int32_t schwaechster = 0;
  // The weakest player is 0 above the lowest value, which would give level 0; levels below 3 are
  // raised to 3.
  EXPECT_EQ(Aufstellung_Staerke_Stufe(s.get(), schwaechster), 3);
  // The strongest reaches the top: 15 * 128 / 15 / 8 = 16.
  EXPECT_EQ(Aufstellung_Staerke_Stufe(s.get(), 15), 16);
  EXPECT_EQ(Aufstellung_Staerke_Stufe(s.get(), 5), 5);  // (55 - 50) * 128 / 15 / 8
  // Four records of the side hold nobody (strength 0): they count, the scale
  // runs from 0, and the weakest player (50) stands at level 13.
  for (int i = 12; i < 16; ++i) {
    // The number alone marks the record as empty. The strength has to go to 0 as well, since it is
    // what stretches the scale.
    s->spieler[i].nummer = -1;
    s->spieler[i].grundwert = 0;
  }
  EXPECT_EQ(Aufstellung_Staerke_Stufe(s.get(), schwaechster), 13);  // 50 * 128 / 61 / 8
  // With 12 to 15 emptied, player 11 is the strongest at 61, so 61 * 128 / 61 / 8 = 16.
  EXPECT_EQ(Aufstellung_Staerke_Stufe(s.get(), 11), 16);
  // The other side's records stay out of it.
  EXPECT_EQ(Aufstellung_Staerke_Stufe(s.get(), 16), 3);
  struct Fall {
    int32_t wert, tief, spanne, stufe;
  };
  // Value, lowest value, span, level. A span of 0 (all equally strong) gives 3 and must not be
  // divided by; 20 in 10 to 30 gives 10 * 128 / 20 / 8 = 8; a value below the lowest is held at 3
  // too.
  const Fall faelle[] = {{10, 10, 0, 3}, {10, 10, 20, 3}, {30, 10, 20, 16}, {20, 10, 20, 8}, {-5, 10, 20, 3}};
  for (const Fall& f : faelle) EXPECT_EQ(Aufstellung_Farbstufe(f.wert, f.tief, f.spanne), f.stufe) << f.wert;
  EXPECT_EQ(Aufstellung_Stufen_Farbe(16), Aufstellung_Stufen_Farbe(15)) << "white at the top";
}

TEST_F(TeamscreenSeiten, TheShotsColumnCountsThePlayersGoalsButNoOwnGoals) {
  // The match's event list has to be prepared before anything is entered in it.
  ASSERT_TRUE(Spiele_Ereignisse_Vorbereiten(lock));
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, 5, -1, 10);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, 5, -1, 20);
  // Player 5 has four entries, but the own goal and the booking must not count, which leaves two.
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | SPIELFELD_EREIGNIS_EIGENTOR, 5, -1, 30);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_GELB | EREIGNIS_HEIM, 5, -1, 40);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, 6, -1, 50);
  EXPECT_EQ(Aufstellung_Tore_Von(s.get(), 5), 2);
  EXPECT_EQ(Aufstellung_Tore_Von(s.get(), 6), 1);
  EXPECT_EQ(Aufstellung_Tore_Von(s.get(), 7), 0);
}

TEST_F(TeamscreenSeiten, APlayersPictureCarriesHisMarksInTheirOrder) {
  // hurt, sent off (red), sent off (yellow-red), booked, warned, pending substitution
  struct Fall {
    uint32_t status;
    uint8_t karte;
    bool im_wechsel;
    std::vector<int> marken;
  };
  // The numbers are places in the list above, counted from 0. Card bit 0x10 gives mark 3 and 0x08
  // gives mark 4, so the last case, hurt with both bits and a pending order, yields 0, 3, 4, 5.
  const Fall faelle[] = {
      {SPIELER_AUF_DEM_FELD, 0, false, {}},
      {SPIELER_AUF_DEM_FELD | SPIELER_VERLETZT, 0, false, {0}},
      {SPIELER_AUF_DEM_FELD | SPIELER_ROT, 0x40, false, {1}},
      {SPIELER_AUF_DEM_FELD | SPIELER_GELBROT, 0x20, false, {2}},
      {SPIELER_AUF_DEM_FELD, 0x10, true, {3, 5}},
      {SPIELER_AUF_DEM_FELD | SPIELER_VERLETZT, 0x08 | 0x10, true, {0, 3, 4, 5}},
  };
  for (const Fall& f : faelle) {
    s->spieler[4].status = f.status;
    s->spieler[4].karte = f.karte;
    // Slot 0 is rewritten for each case; -1 in both halves takes back the order of the case
    // before.
    auftrag(0, f.im_wechsel ? 12 : -1, f.im_wechsel ? 4 : -1);
    int marken[AUFSTELLUNG_MARKEN] = {};
    const int n = Aufstellung_Marken(s.get(), 4, marken);
    // Only the first `n` entries are compared, since the return value says how many marks were
    // written.
    EXPECT_EQ(std::vector<int>(marken, marken + n), f.marken) << f.status << " " << int{f.karte};
  }
  int marken[AUFSTELLUNG_MARKEN];
  // No player and no match both give zero marks.
  EXPECT_EQ(Aufstellung_Marken(s.get(), -1, marken), 0);
  EXPECT_EQ(Aufstellung_Marken(nullptr, 4, marken), 0);
}

class TeamscreenAnweisungen : public TeamscreenSeiten {
 protected:
  // The page number must be set before the activation. Tests that switch to the other side have to
  // call the activation again.
  void SetUp() override {
    TeamscreenSeiten::SetUp();
    Aufstellung_Screen.seite_nr = SEITE_STATISTIK;
    Aufstellung_Anweisungen_Aktivieren();
  }
  // Returns a reference, so the tests use it both to set an instruction and to read it back.
  int8_t& byte(int32_t i, int b) { return s->spieler[i].anweisung[b]; }
};

TEST_F(TeamscreenAnweisungen, TheKeepersPenaltyLineCyclesBackAfterFourClicks) {
  Aufstellung_Screen.spieler = 0;
  byte(0, 7) = 0;
  std::string texte;
  for (int k = 0; k < 4; ++k) {
    Anweisung_LB(el(AE_ANWEISUNG + 2));
    texte += Aufstellung_Anweisung_Text(true, 2, byte(0, 7)) + std::string("|");
  }
  EXPECT_EQ(texte,
            w("Versuche eine Ecke zu ahnen|Springe nach Links|Springe nach Rechts|Suche Dir vorher eine Ecke aus|"));
  // The keeper's goal kick line has three options.
  byte(0, 5) = 2;
  Anweisung_LB(el(AE_ANWEISUNG));
  EXPECT_EQ(byte(0, 5), 0);
  EXPECT_EQ(byte(0, 0), 2) << "the field players' byte stays";
}

TEST_F(TeamscreenAnweisungen, ARightClickStepsBackAndWrapsToTheLastOption) {
  Aufstellung_Screen.spieler = 4;
  byte(4, 0) = 0;
  Anweisung_RB(el(AE_ANWEISUNG));
  // Five options, 0 to 4: one step back from 0 lands on 4, and the left click below wraps forward
  // to 0 again.
  EXPECT_EQ(byte(4, 0), 4);
  EXPECT_EQ(std::string(Aufstellung_Anweisung_Text(false, 0, byte(4, 0))), "Spiele nicht aggressiv");
  Anweisung_LB(el(AE_ANWEISUNG));
  EXPECT_EQ(byte(4, 0), 0);
}

TEST_F(TeamscreenAnweisungen, WithAllPlayersOnOneChangeGoesToTheWholeSideAndStaysWhenSwitchedOff) {
  Aufstellung_Screen.spieler = 2;
  Aufstellung_Alle_Spieler_LB(el(AE_ALLE_SPIELER));
  Anweisung_LB(el(AE_ANWEISUNG));      // aggression 2 -> 3
  Anweisung_RB(el(AE_ANWEISUNG + 4));  // shooting 2 -> 1
  // All sixteen records of the side take the change, the bench included, not just the eleven on
  // the field.
  for (int32_t i = 0; i < 16; ++i) {
    EXPECT_EQ(byte(i, 0), 3) << i;
    EXPECT_EQ(byte(i, 4), 1) << i;
  }
  EXPECT_EQ(byte(16, 0), 2) << "the opponents keep theirs";
  Aufstellung_Alle_Spieler_LB(el(AE_ALLE_SPIELER));
  Anweisung_LB(el(AE_ANWEISUNG));
  EXPECT_EQ(byte(2, 0), 4);
  EXPECT_EQ(byte(3, 0), 3) << "switching off leaves the copied values";
}

TEST_F(TeamscreenAnweisungen, AComputerClubsInstructionsAreNeitherShownNorChanged) {
  Aufstellung_Screen.seite = 1;
  Aufstellung_Screen.spieler = 20;
  Aufstellung_Anweisungen_Aktivieren();
  for (int i = 0; i < AUFSTELLUNG_ANWEISUNGEN; ++i) EXPECT_TRUE(Aufstellung_Versteckt(el(AE_ANWEISUNG + i))) << i;
  Anweisung_LB(el(AE_ANWEISUNG));
  // The handler is called although its line is hidden, so it has to refuse by itself; the byte
  // keeps the fixture's 2.
  EXPECT_EQ(byte(20, 0), 2);
}

TEST_F(TeamscreenAnweisungen, ABenchPlayerDraggedOnThisPageBecomesThePlayerShown) {
  // The drag ends on the bench line it started from, so no order is dropped. The choice of the
  // player shown must come from the drag itself.
  Auswechsel_Drag_Start(el(AE_BANK_HEIM));
  Auswechsel_Drag_Stop(el(AE_BANK_HEIM));
  EXPECT_EQ(Aufstellung_Anweisung_Spieler(), Aufstellung_Screen.wort2[AE_BANK_HEIM]);
}

class TeamscreenMotivation : public TeamscreenSeiten {
 protected:
  void SetUp() override {
    TeamscreenSeiten::SetUp();
    Aufstellung_Screen.seite_nr = SEITE_MOTIVATION;
    // Set before the activation, because the match phase decides which elements of the page are
    // shown.
    Aufstellung_Screen.pause_phase = 1;
    Aufstellung_Motivation_Aktivieren();
  }
  // Calls the handler directly, even on a hidden element. That lets the tests check that the
  // handler itself refuses in the wrong phase.
  void klicken(int n, int mal) {
    for (int k = 0; k < mal; ++k) Aufstellung_Ansprache_LB(el(n));
  }
};

TEST_F(TeamscreenMotivation, TheBonusLineShowsWhatEachPlayerIsPaidAndStopsAtTen) {
  wettbewerbe();
  // At level 100 each click is worth 1,000 per player, so five clicks make 5,000. The amounts
  // below hold only for this level.
  ASSERT_EQ(Wettbewerb_Liga_Stufe(welt::kVerein), 100);
  klicken(AE_ANSPRACHE, 5);
  EXPECT_EQ(s->ansprache[0][0], 5);
  EXPECT_EQ(Spielfeld_Praemie_Pro_Spieler(5, 100), 5000);
  const std::string geld = Geld_String(5000, welt::kVerein, -1, 0);
  EXPECT_EQ(std::string(Aufstellung_Ansprache_Text(s.get(), 0, 0)), geld + w(" Prämie bei einem Sieg!"));
  // Five clicks came before, so these six would make eleven; the value stops at 10.
  klicken(AE_ANSPRACHE, 6);
  EXPECT_EQ(s->ansprache[0][0], 10) << "the eleventh click changes nothing";
  klicken(AE_ANSPRACHE + 9, 2);
  EXPECT_EQ(std::string(Aufstellung_Ansprache_Text(s.get(), 0, 9)),
            std::string(Geld_String(2000, welt::kVerein, -1, 0)) + " Geldstrafe bei einer Niederlage!");
}

TEST_F(TeamscreenMotivation, TheDaysOffLineSaysTagForOneDayAndTageOtherwise) {
  const char* texte[] = {"0 Tage Trainingsfrei bei einem Sieg!", "1 Tag Trainingsfrei bei einem Sieg!",
                         "2 Tage Trainingsfrei bei einem Sieg!"};
  for (int k = 0; k < 3; ++k) {
    // The text is read before the click, so on pass `k` the line stands at exactly `k` days.
    EXPECT_EQ(std::string(Aufstellung_Ansprache_Text(s.get(), 0, 1)), texte[k]) << k;
    klicken(AE_ANSPRACHE + 1, 1);
  }
}

TEST_F(TeamscreenMotivation, PraiseStopsAtTenAndScoldingAtMinusTen) {
  Aufstellung_Screen.spieler = 6;
  for (int k = 0; k < 11; ++k) Aufstellung_Loben_Tadeln_LB(el(AE_LOBEN));
  EXPECT_EQ(s->spieler[6].lob, 10);
  // Twenty clicks lead from 10 down to -10; the last five must change nothing.
  for (int k = 0; k < 25; ++k) Aufstellung_Loben_Tadeln_LB(el(AE_TADELN));
  EXPECT_EQ(s->spieler[6].lob, -10);
}

TEST_F(TeamscreenMotivation, DuringPlayThePageTakesNoClicksAndBeforeTheMatchOnlyTheChoices) {
  Aufstellung_Screen.pause_phase = 0;
  Aufstellung_Screen.spieler = 6;
  Aufstellung_Motivation_Aktivieren();
  for (int n = AE_ANSPRACHE; n <= AE_VOR_SPIEL_WAHL + 4; ++n) {
    if (n == AE_VOR_SPIEL_SEITE) continue;
    EXPECT_TRUE(Aufstellung_Versteckt(el(n))) << n;
  }
  klicken(AE_ANSPRACHE, 1);
  Aufstellung_Loben_Tadeln_LB(el(AE_LOBEN));
  Team_Motivation_vs_LB(el(AE_VOR_SPIEL_WAHL));
  EXPECT_EQ(s->ansprache[0][0], 0);
  EXPECT_EQ(s->spieler[6].lob, 0);
  EXPECT_EQ(s->motivation[0], 2);

  Aufstellung_Screen.vor_spiel = 1;
  Aufstellung_Motivation_Aktivieren();
  EXPECT_TRUE(Aufstellung_Versteckt(el(AE_ANSPRACHE)));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Aufstellung_Versteckt(el(AE_VOR_SPIEL_WAHL + i))) << i;
  klicken(AE_ANSPRACHE, 1);
  EXPECT_EQ(s->ansprache[0][0], 0);
  Team_Motivation_vs_LB(el(AE_VOR_SPIEL_WAHL));
  // The choices run against the stored value: the first stores 4, the last stores 0.
  EXPECT_EQ(s->motivation[0], 4);
  EXPECT_EQ(Aufstellung_Screen.wort1[AE_VOR_SPIEL_WAHL], 1);
  Team_Motivation_vs_LB(el(AE_VOR_SPIEL_WAHL + 4));
  EXPECT_EQ(s->motivation[0], 0);
  // Only one choice is marked at a time, so taking the fifth clears the first one's mark.
  EXPECT_EQ(Aufstellung_Screen.wort1[AE_VOR_SPIEL_WAHL], 0);
}

// Both clubs run by human managers at the break: the home side's curve is
// full when the back button turns to the away side, whose sweep must run for
// its own list to fill.
TEST_F(TeamscreenMotivation, AtTheBreakTheAwaySidesSweepRunsAfterTheHomeSidesCurveIsFull) {
  // Without a manager on the away side the back button would have no second human side to turn to.
  Manager_Neuer_Mitspieler(welt::kGegner, "Bert");
  // The page the curve goes onto.
  Bitmap* seite = Screen_Seiten.seite[0];
  // A page is made only if none exists, and only then is it freed at the end; a page that was
  // already there belongs to someone else.
  if (seite == nullptr) Screen_Seiten.seite[0] = Bitmap_Anlegen(640, 480, 16);
  ASSERT_NE(Aufstellung_Seite(), nullptr);
  std::fill(std::begin(s->praemien[0]), std::end(s->praemien[0]), int8_t{50});
  std::fill(std::begin(s->praemien[1]), std::end(s->praemien[1]), int8_t{-1});
  // One entry only, so the away curve has a beginning but is far from full and its sweep still has
  // to run.
  s->praemien[1][0] = 50;
  Aufstellung_Kurve = Aufstellung_Kurve_Zustand{};
  Aufstellung_Motivation_Kurve();
  ASSERT_EQ(Aufstellung_Kurve.voll, 1u);
  // Here the back button turns to the other side and must clear `voll`, which would otherwise hold
  // the away sweep still.
  Aufstellung_Zurueck_LB(el(AE_ZURUECK));
  EXPECT_EQ(Aufstellung_Screen.seite, 1);
  EXPECT_EQ(Aufstellung_Kurve.voll, 0u);
  // A sweep step is due at once when its last step lies far back (the
  // program's clock may stand near 0 in a process of its own).
  Aufstellung_Kurve.zeit = Win95_Get_Zeit() - 100000u;
  const int32_t vorher = Aufstellung_Kurve.position;
  Aufstellung_Motivation_Kurve();
  // One sweep step moves the curve on by 4.
  EXPECT_EQ(Aufstellung_Kurve.position, vorher + 4);
  // The talk goes to the away side now.
  klicken(AE_ANSPRACHE, 2);
  EXPECT_EQ(s->ansprache[1][0], 2);
  // The fixture removes only the home manager, so the one added here has to go by hand.
  Manager_Loeschen(welt::kGegner);
  Aufstellung_Motivation_Freigeben();
  if (seite == nullptr) Screen_Seiten.seite[0] = Bitmap_Befreien(Screen_Seiten.seite[0]);
}

// The level in whole tenths, as the booking after the match counts it: two
// thirds up, five clicks promise 3,000.
TEST_F(TeamscreenMotivation, TheBonusFollowsTheLeagueLevelInWholeTenths) {
  // 67 counts as six whole tenths: 5 * 1,000 * 6 / 10 = 3,000. Taken to the exact percent it would
  // be 3,350.
  EXPECT_EQ(Spielfeld_Praemie_Pro_Spieler(5, 67), 3000);
  EXPECT_EQ(Spielfeld_Praemie_Pro_Spieler(10, 67), 6000);
}

// The curve's list is full once its 27th entry is drawn: with the 26th set
// it runs on flat, and the sweep stops. The curve, 158 rows tall, leaves the
// scold row under it as it was.
TEST_F(TeamscreenMotivation, TheCurveIsFullWhenItsLastEntryIsDrawnAndLeavesTheScoldRowFree) {
  Bitmap* seite = Screen_Seiten.seite[0];
  if (seite == nullptr) Screen_Seiten.seite[0] = Bitmap_Anlegen(640, 480, 16);
  Bitmap* p = Aufstellung_Seite();
  ASSERT_NE(p, nullptr);
  const Hotspot_Element* tadel = el(AE_TADELN);
  constexpr uint16_t kMarke = 0x1234;
  // Looks at the scold row's first four rows over the curve's width of 147 pixels; a single pixel
  // other than the mark colour means the curve ran into it.
  const auto zeile_unberuehrt = [&] {
    const auto* px = reinterpret_cast<const uint16_t*>(p->pixel);
    for (int32_t y = tadel->y; y < tadel->y + 4; ++y)
      for (int32_t x = tadel->x; x < tadel->x + 147; ++x)
        if (px[y * p->breite + x] != kMarke) return false;
    return true;
  };
  struct Fall {
    int gesetzt;  // entries 0 .. gesetzt - 1 set
    bool voll;
  };
  // With 26 set the last entry is index 25, one short. Index 26, the 27th, completes the curve,
  // and further entries keep it complete.
  for (const Fall f : {Fall{26, false}, Fall{27, true}, Fall{38, true}}) {
    SCOPED_TRACE(f.gesetzt);
    std::fill(std::begin(s->praemien[0]), std::end(s->praemien[0]), int8_t{-1});
    for (int i = 0; i < f.gesetzt; ++i) s->praemien[0][i] = 40;
    // The whole page is painted again for each case, so that a stray pixel can only come from this
    // case's drawing.
    Bitmap_Rechteck_Fuellen(p, 0, 0, p->breite, p->hoehe, kMarke);
    // Without the reset `voll` and the sweep's position would carry over from the case before.
    Aufstellung_Kurve = Aufstellung_Kurve_Zustand{};
    Aufstellung_Motivation_Kurve();
    EXPECT_EQ(Aufstellung_Kurve.voll != 0, f.voll);
    EXPECT_TRUE(zeile_unberuehrt());
  }
  Aufstellung_Motivation_Freigeben();
  if (seite == nullptr) Screen_Seiten.seite[0] = Bitmap_Befreien(Screen_Seiten.seite[0]);
}

TEST_F(TeamscreenSeiten, ASideSwitchLeavesTheAllOffensiveAndAllDefensiveTogglesOff) {
  Aufstellung_Screen.wort1[AE_ALLE_OFFENSIV] = 1;
  Aufstellung_Screen.wort1[AE_ALLE_DEFENSIV] = 1;
  // Turns the screen to the other side; the toggles set above must not carry over to its players.
  Ohr_Rechts_LB(el(AE_OHR_RECHTS));
  EXPECT_EQ(Aufstellung_Screen.wort1[AE_ALLE_OFFENSIV], 0u);
  EXPECT_EQ(Aufstellung_Screen.wort1[AE_ALLE_DEFENSIV], 0u);
}

// The back button lights while the pointer rests on it: the hot-spot list
// calls its mouse-over pair as the pointer comes and goes.
TEST_F(TeamscreenSeiten, TheBackButtonLightsWhileThePointerRestsOnIt) {
  Bitmap* seite = Screen_Seiten.seite[0];
  if (seite == nullptr) Screen_Seiten.seite[0] = Bitmap_Anlegen(640, 480, 16);
  Hotspot_Element* e = el(AE_ZURUECK);
  // The element is global, so its own pictures are kept here and put back at the end. Two plain
  // colours stand in for them, and one pixel then tells which picture was drawn.
  Bitmap* bild = e->bild;
  Bitmap* bild2 = e->bild2;
  e->bild = Bitmap_Anlegen(20, 20, 16);
  e->bild2 = Bitmap_Anlegen(20, 20, 16);
  Bitmap_Rechteck_Fuellen(e->bild, 0, 0, 20, 20, 0x0010);
  Bitmap_Rechteck_Fuellen(e->bild2, 0, 0, 20, 20, 0x07E0);
  // Reads the page five pixels inside the button, well within both 20 by 20 pictures.
  const auto punkt = [&] {
    const Bitmap* p = Aufstellung_Seite();
    return reinterpret_cast<const uint16_t*>(p->pixel)[(e->y + 5) * p->breite + e->x + 5];
  };
  ASSERT_NE(e->maus_rein, nullptr);
  ASSERT_NE(e->maus_raus, nullptr);
  // Called through the element's own pointers, as the hot-spot list does, so the test also covers
  // that they are set up.
  e->maus_rein(e);
  EXPECT_EQ(punkt(), 0x07E0);
  e->maus_raus(e);
  EXPECT_EQ(punkt(), 0x0010);
  Bitmap_Befreien(e->bild);
  Bitmap_Befreien(e->bild2);
  e->bild = bild;
  e->bild2 = bild2;
  if (seite == nullptr) Screen_Seiten.seite[0] = Bitmap_Befreien(Screen_Seiten.seite[0]);
}

// The window closes while the screen is up: the screen asks to leave.
TEST_F(TeamscreenSeiten, AClosingWindowMakesTheScreenAskToLeave) {
  Spielszene.Ansicht_Zustand = ANSICHT_TEAM_LAEUFT;
  // First a pass with the window open: the state must stay, so that the change below is due to the
  // flag alone.
  Aufstellung_Screen_Update(nullptr);
  EXPECT_EQ(Spielszene.Ansicht_Zustand, ANSICHT_TEAM_LAEUFT);
  Beenden_Flag = 1;
  Aufstellung_Screen_Update(nullptr);
  // Cleared before the check, and the view's state is put back after it, because both are global
  // and would reach later tests.
  Beenden_Flag = 0;
  EXPECT_EQ(Spielszene.Ansicht_Zustand, ANSICHT_TEAM_SCHLIESSEN);
  Spielszene.Ansicht_Zustand = ANSICHT_SZENE;
}

TEST_F(TeamscreenSeiten, TheRunningColumnStartsAtTheKickOff) {
  s->akteur[5].strecke = 1234;  // the walk onto the pitch
  s->halbzeit = 0;
  EXPECT_EQ(Aufstellung_Laufpensum(s.get(), 5), 0);
  s->halbzeit = 1;
  EXPECT_EQ(Aufstellung_Laufpensum(s.get(), 5), 1234);
  // Before the match the column shows 0 even with a half already set, so the phase flag outweighs
  // `halbzeit`.
  Aufstellung_Screen.vor_spiel = 1;
  EXPECT_EQ(Aufstellung_Laufpensum(s.get(), 5), 0);
}

// The pending-substitution mark goes onto the portrait and leaves the
// strength at the line's right end free; it goes when the order goes. A
// shirt the pointer rests on lights its player's list line.
TEST_F(TeamscreenSeiten, TheListMarksAPendingOrderOnThePortraitAndLightsTheHoveredShirtsLine) {
  Bitmap* seite = Screen_Seiten.seite[0];
  if (seite == nullptr) Screen_Seiten.seite[0] = Bitmap_Anlegen(640, 480, 16);
  Hotspot_Element* k = el(AE_LISTE_KOPF);
  Bitmap* kopf_bild = k->bild;
  // A black background for the list: what the update restores from it is 0, so each mark or light
  // stands out as a pixel other than 0.
  k->bild = Bitmap_Anlegen(560, 220, 16);
  Bitmap_Rechteck_Fuellen(k->bild, 0, 0, 560, 220, 0);
  const auto punkt = [](int32_t x, int32_t y) {
    const Bitmap* p = Aufstellung_Seite();
    return reinterpret_cast<const uint16_t*>(p->pixel)[y * p->breite + x];
  };
  s->halbzeit = 1;
  Update_Liste();
  Hotspot_Element* z = zeile(5);
  ASSERT_NE(z, nullptr);
  const int32_t y = z->y;
  // Paints the place of the strength in a colour of its own. If the mark reached that far, the
  // pixels read below would no longer be 0x1234.
  Bitmap_Rechteck_Fuellen(Aufstellung_Seite(), 180, y, 20, 16, 0x1234);
  auftrag(0, 12, 5);
  Update_Liste_Variabel();
  EXPECT_NE(punkt(62, y + 8), 0) << "no mark on the portrait";
  for (int32_t x = 180; x < 196; ++x) EXPECT_EQ(punkt(x, y + 8), 0x1234) << "the mark covers the strength at " << x;
  auftrag(0, -1, -1);
  // The portrait's place is painted over, so a pixel still at 0x4321 afterwards would mean that it
  // was not drawn again once the order had gone.
  Bitmap_Rechteck_Fuellen(Aufstellung_Seite(), 55, y, 14, 16, 0x4321);
  Update_Liste_Variabel();
  EXPECT_NE(punkt(62, y + 8), 0x4321) << "the portrait did not come back";

  Hotspot_Element* t = trikot(5);
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->maus_rein, nullptr);
  t->maus_rein(t);
  // Hovering links the shirt to its player's line.
  EXPECT_EQ(t->verbunden, z);
  // One pixel up and left of the line's corner, outside the line itself, where the light's frame
  // shows.
  const uint16_t licht = punkt(z->x - 1, z->y - 1);
  EXPECT_NE(licht, 0) << "the line is not lit";
  EXPECT_EQ(punkt(zeile(6)->x - 1, zeile(6)->y - 1), 0) << "another line is lit";
  t->maus_raus(t);
  EXPECT_EQ(punkt(z->x - 1, z->y - 1), 0) << "the light stays after the pointer went";

  Bitmap_Befreien(k->bild);
  k->bild = kopf_bild;
  if (seite == nullptr) Screen_Seiten.seite[0] = Bitmap_Befreien(Screen_Seiten.seite[0]);
}

// The match data page knows its card lines: each carries its card's kind and
// side so that the card's picture stands before the club's column.
TEST_F(TeamscreenSeiten, TheMatchDataPageMarksEachCardLineWithItsCard) {
  ASSERT_TRUE(Spiele_Ereignisse_Vorbereiten(lock));
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, 5, -1, 10);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_GELB | EREIGNIS_HEIM, 6, -1, 20);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_ROT, 20, -1, 30);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_GELBROT, 21, -1, 40);
  std::vector<uint32_t> karten;
  const std::vector<std::string> zeilen = Aufstellung_Spieldaten_Text(s.get(), &karten);
  // The two lists run side by side: entry `i` of `karten` belongs to text line `i` and is 0 where
  // the line is about no card.
  ASSERT_EQ(karten.size(), zeilen.size());
  std::vector<uint32_t> gefunden;
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    if (karten[i] != 0) {
      gefunden.push_back(karten[i]);
      EXPECT_NE(zeilen[i].find(".Minute"), std::string::npos) << zeilen[i];
    }
  // The cards come in the order they were entered. The goal is missing because its line carries no
  // card.
  const std::vector<uint32_t> erwartet = {EREIGNIS_GELB | EREIGNIS_HEIM, EREIGNIS_ROT, EREIGNIS_GELBROT};
  EXPECT_EQ(gefunden, erwartet);
  int x = 0, y = 0;
  Spieldaten_Karte_Ort(EREIGNIS_GELB | EREIGNIS_HEIM, 3, &x, &y);
  EXPECT_EQ(x, 4 + 115 - 12);
  EXPECT_EQ(y, 4 * SPIELDATEN_ZEILENHOEHE - 12);
  Spieldaten_Karte_Ort(EREIGNIS_ROT, 3, &x, &y);
  EXPECT_EQ(x, 4 + 230 - 12);
}

}  // namespace
