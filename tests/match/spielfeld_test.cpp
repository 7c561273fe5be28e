// The match module: creating match objects, their weather, crowd and stadium,
// and the module's save-game section.
#include "match/spielfeld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "match/spielfeld_schleife.h"
#include "model/konfig_ordner.h"
#include "records/personal.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "platform/disk.h"
#include "setup/zeit.h"
#include "spielfeld_hilfe.h"

namespace {

using spielfeld_hilfe::satz;

// The tests create the match object for game i with anlegen(i) and fetch it again through
// Spielfeld_Zeiger(lock(i)), so each index stands for one game of the day.
class SpielfeldTest : public spielfeld_hilfe::Spieltag {};

// A day holds as many matches as it can lock, and each of them gets its
// object: none is called off for want of room.
TEST_F(SpielfeldTest, EveryMatchADayCanHoldGetsItsObject) {
  // A smaller object pool than the day's lock slots stops the build here, before the loops below
  // could run short.
  static_assert(SPIELFELD_MAX_SPIELE >= SPIELE_LOCK_SLOTS);
  // The loop counts on the list's own size, so games already in it count toward the slots; k % 21
  // keeps the fourth argument within 0 to 20 however many are appended.
  for (int k = 0; Spiele_Anzahl(liste) < SPIELE_LOCK_SLOTS; ++k)
    ASSERT_GE(Spiele_Spiel_Anhaengen(true, liste, 0, k % 21, false, 0, 1), 0);
  // lock(i) needs an entry for each appended game; the new entries start at 0 until a match takes
  // its lock.
  locks.resize(static_cast<std::size_t>(Spiele_Anzahl(liste)), 0);
  for (int i = 0; i < SPIELE_LOCK_SLOTS; ++i) ASSERT_TRUE(anlegen(i)) << i;
  // Checking starts only after the last object exists, so a late creation that displaced or called
  // off an earlier match would show up here.
  for (int i = 0; i < SPIELE_LOCK_SLOTS; ++i) {
    ASSERT_NE(Spielfeld_Zeiger(lock(i)), nullptr) << i;
    EXPECT_EQ(Spiele_Get_Spiel(lock(i), true)->flags & SPIEL_ABGESAGT, 0) << i;
  }
  EXPECT_EQ(host::log_captured().find("Spielfeld_Anlegen: schon"), std::string::npos);
}

// Game numbers that have no locked record are refused, and the refusal leaves neither a pointer to
// find nor a node in the module's list.
TEST_F(SpielfeldTest, AGameWithoutRecordLeavesNoMatchBehind) {
  EXPECT_FALSE(Spielfeld_Anlegen(0, 0, 0, nullptr, -1, 0));
  EXPECT_FALSE(Spielfeld_Anlegen(499, 0, 0, nullptr, -1, 0));  // no lock held there
  EXPECT_EQ(Spielfeld_Zeiger(0), nullptr);
  EXPECT_EQ(Spielfeld_Zeiger(499), nullptr);
  EXPECT_EQ(Spielfeld_Modul.liste.naechstes, nullptr);

  // Once the module has ended, creation is refused even for a game that has a valid lock.
  Spielfeld_Exit();
  EXPECT_FALSE(Spielfeld_Anlegen(lock(0), 0, 0, nullptr, -1, 0));
}

// One row of the weather table: the record's weather and temperature go in, the kind of ground and
// its friction factor are expected back.
struct Wetterfall {
  int8_t wetter;
  int8_t temperatur;
  uint8_t art;
  float faktor;
};

// Weather 76 is still dry and 77 already wet; at 80, 1 degree gives snow and 5 degrees rain. The
// rain rows fit 1.15 plus 0.035 for each point above 76: 77 gives 1.185 and 80 gives 1.29, while
// 100 stays at 1.50 instead of reaching 1.99. Colder snow brakes more, 1.57 at -3 against 1.29 at
// 1.
TEST_F(SpielfeldTest, WeatherAndTemperatureGiveTheGroundAndItsFriction) {
  // clang-format off
  const Wetterfall faelle[] = {
      {80, 5, WETTER_REGEN, 1.29f},    {80, -3, WETTER_SCHNEE, 1.57f}, {80, 1, WETTER_SCHNEE, 1.29f},
      {100, 5, WETTER_REGEN, 1.50f},   {77, 20, WETTER_REGEN, 1.185f}, {76, -10, WETTER_TROCKEN, 1.2f},
      {-1, 30, WETTER_TROCKEN, 1.2f},  // no weather data yet
  };
  // clang-format on
  int i = 0;
  for (const Wetterfall& f : faelle) {
    // An int8_t would be streamed as a character, so both values are widened to print as numbers.
    SCOPED_TRACE(testing::Message() << "wetter " << int(f.wetter) << " temperatur " << int(f.temperatur));
    // This local pointer hides the function satz from the using declaration above for the rest of
    // the loop body.
    Spiele_Spiel* satz = Spiele_Get_Spiel(lock(i), true);
    // The weather must be in the record before anlegen, because the match derives its ground while
    // it is being created.
    satz->wetter = f.wetter;
    satz->temperatur = f.temperatur;
    ASSERT_TRUE(anlegen(i));
    // The increment moves the next row on to a game of its own, since this one now has its match.
    const Spielfeld* s = Spielfeld_Zeiger(lock(i++));
    EXPECT_EQ(s->wetter, f.art);
    EXPECT_NEAR(s->boden_faktor, f.faktor, 1e-5);
  }
}

// The rows sit on both sides of the limits: up to 8000 spectators give class 2, up to 25000 class
// 1, and more give class 0. With no figures per stand, the total is spread evenly over six stands.
TEST_F(SpielfeldTest, SpectatorsGiveTheCrowdClassAndFillTheStands) {
  const struct {
    uint32_t zuschauer;
    int32_t klasse;
  } faelle[] = {{0, 2}, {8000, 2}, {8001, 1}, {25000, 1}, {25001, 0}};
  int i = 0;
  for (const auto& f : faelle) {
    Spiele_Set_Zuschauer(lock(i), f.zuschauer);
    ASSERT_TRUE(anlegen(i));
    const Spielfeld* s = Spielfeld_Zeiger(lock(i++));
    EXPECT_EQ(s->zuschauer_klasse, f.klasse) << f.zuschauer;
    // The division drops the remainder: 8000 spectators put 1333 in a stand, 25001 put 4166.
    EXPECT_EQ(s->tribuene_zuschauer[5], static_cast<int32_t>(f.zuschauer / 6));
  }
  // Given figures are taken over as they are, although they add up to 21 and not 30000; the crowd
  // class still follows the total.
  const int32_t tribuenen[6] = {1, 2, 3, 4, 5, 6};
  Spiele_Set_Zuschauer(lock(i), 30000);
  ASSERT_TRUE(Spielfeld_Anlegen(lock(i), 0, 0, tribuenen, -1, 0));
  const Spielfeld* s = Spielfeld_Zeiger(lock(i));
  EXPECT_EQ(s->tribuene_zuschauer[0], 1);
  EXPECT_EQ(s->tribuene_zuschauer[5], 6);
  EXPECT_EQ(s->zuschauer_klasse, 0);
}

// Referee 1 is found in the staff file and brings his strictness and attention along; number 9 is
// unknown, so that match falls back to id 0 and the middle value 3 for both.
TEST_F(SpielfeldTest, ANewMatchTakesItsRefereeViewAndPacing) {
  datei(0, "personal.cfg",
        "NEUER_PERSONAL_TYP\r\nSCHIEDSRICHTER\r\nNAME \"Holger Brendt\"\r\nHAERTE 5\r\nAUFMERKSAMKEIT 2\r\n");
  Personal_Init();
  Personal_Laden(0);
  Spiele_Get_Spiel(lock(0), true)->schiedsrichter = 1;
  Spiele_Get_Spiel(lock(1), true)->schiedsrichter = 9;  // not in the staff list
  // The pace has to be set before the matches are created, which take their thinking interval from
  // it: 140 steps per minute give 2.0.
  Spieltag_Set_Schritte_Pro_Minute(140);
  Zufall_Set_Seed(31337);
  ASSERT_TRUE(Spielfeld_Anlegen(lock(0), 2, 0, nullptr, -1, 0));
  ASSERT_TRUE(anlegen(1));
  // The staff list is released before the checks, so the referee's values must already be stored
  // in the match itself.
  Personal_Freigeben();

  const Spielfeld* s = Spielfeld_Zeiger(lock(0));
  EXPECT_EQ(s->schiri_id, 1);
  EXPECT_EQ(s->schiri_haerte, 5);
  EXPECT_EQ(s->schiri_aufmerksamkeit, 2);
  EXPECT_EQ(s->ansicht, 2);
  EXPECT_FLOAT_EQ(s->denk_intervall, 2.0f);
  // The accumulator starts at a full interval rather than at zero.
  EXPECT_FLOAT_EQ(s->denk_akku, 2.0f);
  EXPECT_EQ(s->ansicht_tabelle[75], 255);
  EXPECT_EQ(Spielfeld_Modul.ansicht_oeffnen, 64);

  const Spielfeld* ohne = Spielfeld_Zeiger(lock(1));
  EXPECT_EQ(ohne->schiri_id, 0);
  EXPECT_EQ(ohne->schiri_haerte, 3);
  EXPECT_EQ(ohne->schiri_aufmerksamkeit, 3);
}

// One row of the pitch table: the model and finishing day of the pitch block and the team go in,
// the picture number is expected back.
struct Rasenfall {
  int8_t modell;
  int32_t fertig;
  int32_t team;
  uint8_t bild;
};

// Only models 28 to 31 have pictures of their own; others, negative ones included, show picture 1,
// as does a pitch that is not finished. Model 29 also depends on the team: 3 for team 7, 2 for
// team 9.
TEST_F(SpielfeldTest, ThePitchPictureComesFromAFinishedPitchOfAKnownModel) {
  // A block counts as finished when its day is not after today, so day 0 is ready and day 101 is
  // not.
  constexpr int32_t heute = 100;
  // clang-format off
  const Rasenfall faelle[] = {
      {27, 0, 7, 1},   {28, 0, 7, 0},   {29, 0, 7, 3},   {29, 0, 9, 2},  {30, 0, 7, 3},
      {31, 0, 7, 4},   {32, 0, 7, 1},   {127, 0, 7, 1},  {26, 0, 7, 1},  {-100, 0, 7, 1},
      {29, 101, 7, 1},  // not finished yet
  };
  // clang-format on
  ASSERT_TRUE(anlegen(0));
  Spielfeld* s = Spielfeld_Zeiger(lock(0));
  for (const Rasenfall& f : faelle) {
    Spielfeld_Stadion_Block bloecke[SPIELFELD_STADION_BLOECKE] = {};
    // Block 12 is the pitch; its fields are the finishing day, the model and the number of places.
    bloecke[12] = {f.fertig, f.modell, 0};
    // No row expects 99, so a call that left the picture untouched would fail.
    s->rasen_bild = 99;
    Spielfeld_Stadion_Eintragen(s, bloecke, f.team, heute);
    EXPECT_EQ(s->rasen_bild, f.bild) << "modell " << int(f.modell) << " team " << f.team;
  }
}

TEST_F(SpielfeldTest, FinishedStandsGiveTheViewTheirLevelAndHowFullTheyAre) {
  ASSERT_TRUE(anlegen(0));
  Spielfeld* s = Spielfeld_Zeiger(lock(0));
  Spielfeld_Stadion_Block bloecke[SPIELFELD_STADION_BLOECKE] = {};
  bloecke[0] = {50, 6, 1000};
  bloecke[1] = {50, 2, 0};     // no places known: as full as it gets
  bloecke[2] = {150, 4, 500};  // still being built
  bloecke[4] = {50, 3, 100};   // more came than it holds
  const int32_t da[6] = {500, 10, 300, 0, 250, 40};
  // This replaces the spectators that creation gave the stands, and must come before the call
  // below, which works out the filling from them.
  std::copy(std::begin(da), std::end(da), s->tribuene_zuschauer);
  Spielfeld_Stadion_Eintragen(s, bloecke, 4, 100);
  // Stand 0 has 500 of 1000 places taken, so 50 percent; stand 4 has 250 for 100 places and is
  // capped at 100. Stands 2, 3 and 5 have nothing finished to show: level -1 and filling 0,
  // although spectators are entered for two of them.
  const int stufe[6] = {6, 2, -1, -1, 3, -1}, fuellung[6] = {50, 100, 0, 0, 100, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(s->tribuene_stufe[i], stufe[i]) << i;
    EXPECT_EQ(s->publikum_fuellung[i], fuellung[i]) << i;
  }
}

// A finished heating in block 8 turns snow into the covered kind of ground with factor 1.25, but
// leaves a dry pitch alone. With a finishing day after today it changes nothing, and the snow
// stays.
TEST_F(SpielfeldTest, AHeatedPitchKeepsSnowOffAndStandsShowTheirBuildState) {
  Spiele_Spiel* satz = Spiele_Get_Spiel(lock(0), true);
  satz->wetter = 90;
  satz->temperatur = -5;
  ASSERT_TRUE(anlegen(0));
  ASSERT_TRUE(anlegen(1));
  Spielfeld_Stadion_Block bloecke[SPIELFELD_STADION_BLOECKE] = {};
  bloecke[8] = {50, 16, 0};
  bloecke[1] = {50, 3, 0};
  bloecke[4] = {150, 5, 0};

  Spielfeld* schnee = Spielfeld_Zeiger(lock(0));
  // This makes sure it really snowed beforehand; otherwise the change checked below would prove
  // nothing.
  ASSERT_EQ(schnee->wetter, WETTER_SCHNEE);
  Spielfeld_Stadion_Eintragen(schnee, bloecke, 4, 100);
  EXPECT_EQ(schnee->wetter, WETTER_UEBERDACHT);
  EXPECT_FLOAT_EQ(schnee->boden_faktor, 1.25f);
  // An empty block gives 0, a finished one its own level, and one still being built 255.
  EXPECT_EQ(schnee->tribuene_art[0], 0);
  EXPECT_EQ(schnee->tribuene_art[1], 3);
  EXPECT_EQ(schnee->tribuene_art[4], 255);  // under construction

  Spielfeld* trocken = Spielfeld_Zeiger(lock(1));
  Spielfeld_Stadion_Eintragen(trocken, bloecke, 4, 100);
  EXPECT_EQ(trocken->wetter, WETTER_TROCKEN);
  EXPECT_FLOAT_EQ(trocken->boden_faktor, 1.2f);

  bloecke[8].fertig = 101;  // the heating is not ready yet
  Spiele_Spiel* satz2 = Spiele_Get_Spiel(lock(2), true);
  satz2->wetter = 90;
  satz2->temperatur = -5;
  ASSERT_TRUE(anlegen(2));
  Spielfeld* kalt = Spielfeld_Zeiger(lock(2));
  Spielfeld_Stadion_Eintragen(kalt, bloecke, 4, 100);
  EXPECT_EQ(kalt->wetter, WETTER_SCHNEE);
}

// ---- save game ----

class SpielfeldSpeichern : public SpielfeldTest {
 protected:
  // A loaded section sets the engine's team values, which stay for the rest
  // of the process: the matches of later tests play with the defaults.
  void TearDown() override {
    Spielfeld_Modul.team_werte[0] = Spielfeld_Modul.team_werte[1] = 4000.0f;
    SpielfeldTest::TearDown();
  }
  std::string pfad() const { return ordner + "/spielfeld.bin"; }
  // The file is closed before the result goes back, so callers can measure or reload it at once.
  bool speichern() {
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad().c_str());
    const bool ok = Spielfeld_Speichern(d);
    Disk_Datei_Schliessen(d);
    return ok;
  }
  // The file is closed after a refused load too, so the next attempt can write the same path
  // again.
  bool laden() {
    Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad().c_str());
    const bool ok = Spielfeld_Laden(d);
    Disk_Datei_Schliessen(d);
    return ok;
  }
};

// Two matches and the module's own values are changed, saved, wiped and loaded; the matches are
// then compared as whole records, the module's values one by one.
TEST_F(SpielfeldSpeichern, ASavedSectionLoadsToTheSameState) {
  ASSERT_TRUE(anlegen(0));
  ASSERT_TRUE(anlegen(1));
  Spielfeld& a = *Spielfeld_Zeiger(lock(0));
  a.minute = 17;
  a.spieler[3].Kraft = 4321;
  a.spieler[31].werte[21] = 999;
  a.spieler[7].heatmap[24] = 0xE4;
  a.akteur[AKTEUR_BALL].x = 1234.5f;
  a.akteur[50].aktion[3].animation = 99;
  a.akteur[50].aktion_index = 3;
  a.Kamera_Ziel[2] = -3.25f;
  a.anzeige_liste[1][34] = -7;
  a.ereignis.Neu = 1;
  a.seed = 123456;
  Spielfeld& b = *Spielfeld_Zeiger(lock(1));
  b.team_block[1][35] = 0x5A;
  b.ansicht_tabelle[0] = 3;
  // The link is set on purpose to a live address: it must not enter the record, since b's record
  // still matches after loading although the link is then null.
  b.naechstes = &a;
  Spielfeld_Modul.werte.Pause = 1;
  Spielfeld_Modul.werte.optionen[3] = 9;
  Spielfeld_Modul.werte.bilder_pro_sekunde = 28;
  Spielfeld_Modul.team_werte[1] = 3000.0f;
  const auto vorher_a = satz(a);
  const auto vorher_b = satz(b);
  Zufall_Set_Seed(777);
  ASSERT_TRUE(speichern());

  // Ending the module and changing the team value and seed afterwards means that whatever matches
  // below can only have come from the file.
  Spielfeld_Exit();
  Spielfeld_Modul.team_werte[1] = 4000.0f;
  Zufall_Set_Seed(1);
  ASSERT_TRUE(laden());
  ASSERT_TRUE(Spielfeld_Modul.initialisiert);
  const Spielfeld* a2 = Spielfeld_Zeiger(lock(0));
  const Spielfeld* b2 = Spielfeld_Zeiger(lock(1));
  ASSERT_NE(a2, nullptr);
  ASSERT_NE(b2, nullptr);
  EXPECT_EQ(satz(*a2), vorher_a);
  EXPECT_EQ(satz(*b2), vorher_b);
  EXPECT_EQ(Spielfeld_Modul.liste.naechstes->daten, a2);  // the order stays
  EXPECT_EQ(b2->naechstes, nullptr);
  EXPECT_EQ(Spielfeld_Modul.werte.Pause, 1);
  EXPECT_EQ(Spielfeld_Modul.werte.optionen[3], 9);
  EXPECT_EQ(Spielfeld_Modul.werte.bilder_pro_sekunde, 28);
  // The work block is memory of the running process, so loading has to provide one; likewise the
  // time of the last real-time step starts out as unset.
  EXPECT_NE(Spielfeld_Modul.werte.arbeitsblock, nullptr);
  EXPECT_EQ(Spielfeld_Modul.werte.letzter_echtzeit_schritt, SPIELFELD_KEINE_ZEIT);
  EXPECT_FLOAT_EQ(Spielfeld_Modul.team_werte[1], 3000.0f);
  EXPECT_EQ(Spielfeld_Modul.masse.strafraum_x[1], 9168);
  EXPECT_EQ(Zufall_Get_Seed(), 777);
}

// The team values a loaded game brought stay with that game: a new game
// started afterwards plays from the clean ones.
TEST_F(SpielfeldSpeichern, ANewGameStartsFromCleanTeamValuesAfterALoadedOne) {
  ASSERT_TRUE(anlegen(0));
  Spielfeld_Modul.team_werte[0] = 2500.0f;
  Spielfeld_Modul.team_werte[1] = 3000.0f;
  ASSERT_TRUE(speichern());
  // Back at the default before loading, so the 2500 checked next is proof that the file brought
  // it.
  Spielfeld_Modul.team_werte[0] = Spielfeld_Modul.team_werte[1] = SPIELFELD_TEAM_WERT;
  ASSERT_TRUE(laden());
  EXPECT_FLOAT_EQ(Spielfeld_Modul.team_werte[0], 2500.0f);
  Zeit_Neues_Spiel();
  EXPECT_FLOAT_EQ(Spielfeld_Modul.team_werte[0], SPIELFELD_TEAM_WERT);
  EXPECT_FLOAT_EQ(Spielfeld_Modul.team_werte[1], SPIELFELD_TEAM_WERT);
}

// Without a running module the section is a single byte, and loading it ends a module that is
// running, matches included.
TEST_F(SpielfeldSpeichern, ASaveWithoutRunningMatchesEndsTheModule) {
  Spielfeld_Exit();
  ASSERT_TRUE(speichern());
  EXPECT_EQ(std::filesystem::file_size(pfad()), 1u);
  // The module is started again with a match, so that loading has something to clear away.
  ASSERT_TRUE(Spielfeld_Init());
  ASSERT_TRUE(anlegen(0));
  ASSERT_TRUE(laden());
  EXPECT_FALSE(Spielfeld_Modul.initialisiert);
  EXPECT_EQ(Spielfeld_Zeiger(lock(0)), nullptr);
}

TEST_F(SpielfeldSpeichern, ADamagedMatchIsRefusedAndTheRunningDayStays) {
  ASSERT_TRUE(anlegen(0));
  Spielfeld& s = *Spielfeld_Zeiger(lock(0));
  s.akteur[12].aktion_index = 4;  // past the ring of four
  ASSERT_TRUE(speichern());
  // Only the file keeps the bad index. The live match is repaired, moved on to minute 44 and
  // joined by a second match the file does not know, so a load that replaced anything before
  // refusing would be noticed.
  s.akteur[12].aktion_index = 0;
  s.minute = 44;
  ASSERT_TRUE(anlegen(1));

  EXPECT_FALSE(laden());
  ASSERT_NE(Spielfeld_Zeiger(lock(0)), nullptr);
  EXPECT_EQ(Spielfeld_Zeiger(lock(0))->minute, 44);
  EXPECT_NE(Spielfeld_Zeiger(lock(1)), nullptr);
}

TEST_F(SpielfeldSpeichern, APitchBeyondAnyMeasureOrANegativeFrameRateIsRefused) {
  ASSERT_TRUE(anlegen(0));
  // The unary plus turns each lambda into a plain function pointer; without it the four would have
  // different types and could not share one initializer list.
  for (auto verderben : {+[](Spielfeld_Modul_Daten& m) { m.masse.laenge = 0; },
                         +[](Spielfeld_Modul_Daten& m) { m.masse.breite = -6806; },
                         +[](Spielfeld_Modul_Daten& m) { m.masse.strafraum_x[1] = 2147483000; },
                         +[](Spielfeld_Modul_Daten& m) { m.werte.bilder_pro_sekunde = -128; }}) {
    const int32_t bilder = Spielfeld_Modul.werte.bilder_pro_sekunde;
    // The damage goes into the live module because saving writes from there; it is undone before
    // loading, so the checks afterwards show that a refused file changed nothing.
    verderben(Spielfeld_Modul);
    ASSERT_TRUE(speichern());
    Spielfeld_Masse_Init(&Spielfeld_Modul.masse);
    Spielfeld_Modul.werte.bilder_pro_sekunde = bilder;
    EXPECT_FALSE(laden());
    EXPECT_EQ(Spielfeld_Modul.masse.laenge, SPIELFELD_LAENGE);
    EXPECT_EQ(Spielfeld_Modul.werte.bilder_pro_sekunde, bilder);
    EXPECT_NE(Spielfeld_Zeiger(lock(0)), nullptr);
  }
}

TEST_F(SpielfeldSpeichern, AMatchObjectFillsItsFixedBlock) {
  ASSERT_TRUE(anlegen(0));
  Spielfeld& s = *Spielfeld_Zeiger(lock(0));
  s.reserve = 0x77;
  s.abschuss_y = 1234.5f;  // the behaviours' fields come last
  s.abseitsfalle = 1;
  s.seed = 0xFFFFFFFFu;  // every word is a state the generator goes on from
  // One extra byte behind the block acts as a guard: it must still hold 0xCC after writing.
  std::vector<uint8_t> block(SPIELFELD_BYTES + 1, 0xCC);
  Spielfeld_Satz_Schreiben(s, block.data());
  EXPECT_EQ(block[SPIELFELD_BYTES], 0xCC);  // nothing written past the block
  // The target starts zeroed, so the values found in it afterwards were read from the block.
  Spielfeld gelesen{};
  ASSERT_TRUE(Spielfeld_Satz_Lesen(gelesen, block.data()));
  EXPECT_EQ(gelesen.reserve, 0x77);
  EXPECT_FLOAT_EQ(gelesen.abschuss_y, 1234.5f);
  EXPECT_EQ(gelesen.abseitsfalle, 1);
  EXPECT_EQ(gelesen.seed, 0xFFFFFFFFu);
}

// Each row spoils one field of an otherwise valid match, just past its range or far beyond it, and
// reading must refuse the whole record.
TEST_F(SpielfeldSpeichern, ReadingRefusesValuesTheEngineWouldIndexOrCountWith) {
  ASSERT_TRUE(anlegen(0));
  const Spielfeld& gut = *Spielfeld_Zeiger(lock(0));
  const struct {
    const char* name;
    void (*verderben)(Spielfeld&);
  } faelle[] = {
      {"action index", [](Spielfeld& s) { s.akteur[50].aktion_index = -1; }},
      {"energy", [](Spielfeld& s) { s.spieler[9].Kraft = SPIELFELD_KRAFT_VOLL + 1; }},
      {"near opponents", [](Spielfeld& s) { s.spieler[9].gegner_nah = 16777216; }},
      {"think cursor", [](Spielfeld& s) { s.denk_cursor = 33; }},
      {"side of a penalty", [](Spielfeld& s) { s.strafstoss_seite = 2; }},
      {"side of a foul", [](Spielfeld& s) { s.foul_seite = 2; }},
      {"ends", [](Spielfeld& s) { s.seiten_getauscht = 2; }},
      {"kick-off alternation", [](Spielfeld& s) { s.anstoss_wechsel = 2; }},
      {"half", [](Spielfeld& s) { s.halbzeit = -1; }},
      {"minute counter", [](Spielfeld& s) { s.minuten_zaehler = 281.0f; }},
      {"interruption factor", [](Spielfeld& s) { s.unterbrechung_faktor = std::numeric_limits<float>::quiet_NaN(); }},
      // Positions become whole numbers for the heat map and the searches.
      {"position beyond any pitch", [](Spielfeld& s) { s.akteur[3].x = 3.0e38f; }},
      {"position not a number", [](Spielfeld& s) { s.akteur[35].y = std::numeric_limits<float>::quiet_NaN(); }},
      {"endless speed", [](Spielfeld& s) { s.akteur[35].vx = std::numeric_limits<float>::infinity(); }},
      // Rooms are mirrored and halved: corners far out overflow the sums.
      {"room beyond any pitch", [](Spielfeld& s) { s.spieler[4].raum_x_max = -1778374091; }},
      {"anchor beyond any pitch", [](Spielfeld& s) { s.spieler[20].offensiv_y = 2000000000; }},
      {"camera beyond any pitch", [](Spielfeld& s) { s.Kamera_Position[1] = -2146216385; }},
  };
  for (const auto& f : faelle) {
    // A fresh copy for each row keeps the damages apart, so a refusal belongs to the named field
    // alone.
    Spielfeld kaputt = gut;
    f.verderben(kaputt);
    Spielfeld gelesen{};
    // The temporary record lives until the end of the full expression, so its data pointer is
    // valid throughout the call.
    EXPECT_FALSE(Spielfeld_Satz_Lesen(gelesen, satz(kaputt).data())) << f.name;
  }
  Spielfeld gelesen{};
  // The undamaged match must be accepted; otherwise a reader that refused everything would pass
  // the loop above.
  EXPECT_TRUE(Spielfeld_Satz_Lesen(gelesen, satz(gut).data()));
}

}  // namespace
