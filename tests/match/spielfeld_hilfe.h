// A match day for the match module's tests: 231 stored matches of one league,
// locked by index, and a running match module. Where a test needs a match in
// open play it makes it active and sets what the first kick-off leaves, as far
// as the engine's routines that settle a kick-off are not part of the game yet.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "match/spielfeld.h"
#include "model/konfig_ordner.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "match/spieltag.h"

namespace spielfeld_hilfe {

inline std::vector<uint8_t> satz(const Spielfeld& s) {
  std::vector<uint8_t> b(SPIELFELD_BYTES);
  Spielfeld_Satz_Schreiben(s, b.data());
  return b;
}

class Spieltag : public konfig::KonfigOrdner {
 protected:
  void SetUp() override {
    KonfigOrdner::SetUp();
    Zufall(0, 0);  // the generator is running before any seed is set
    Zufall_Set_Seed(4711);
    Spiele_Init();
    liste = Spiele_Wettbewerb_Anlegen(true, 22, 21, 1, 0, -1);
    locks.assign(static_cast<std::size_t>(Spiele_Anzahl(liste)), 0);
    Spieltag_Set_Schritte_Pro_Minute(70);
    ASSERT_TRUE(Spielfeld_Init());
    host::log_clear_captured();
  }
  void TearDown() override {
    Spielfeld_Exit();
    Spielfeld_Modul.echtzeit = 0;
    Spiele_Free();
    KonfigOrdner::TearDown();
  }

  // The lock id of stored match `index`, taken once.
  int lock(int index) {
    int& l = locks[static_cast<std::size_t>(index)];
    if (l == 0) l = Spiele_Lock_Index(liste, index);
    return l;
  }
  bool anlegen(int index, uint8_t ansicht = 0) { return Spielfeld_Anlegen(lock(index), ansicht, 0, nullptr, -1, 0); }

  // A match in open play, as the data entry and the first kick-off leave it.
  Spielfeld& laufend(int index, uint8_t ansicht = 0) {
    EXPECT_TRUE(anlegen(index, ansicht));
    Spielfeld& s = *Spielfeld_Zeiger(lock(index));
    s.aktiv = 1;
    s.Zustand = ZUSTAND_SPIEL;
    s.halbzeit = 1;
    s.minuten_zaehler = 70.0f;
    s.unterbrechung_faktor = 5.0f;
    s.ballhalter = -1;
    s.animation_ballhalter = -1;
    s.balljaeger = -1;
    s.kamera_spieler = -1;
    for (Spielfeld_Spieler& sp : s.spieler) sp.Kraft = SPIELFELD_KRAFT_VOLL;
    return s;
  }

  int32_t liste = -1;
  std::vector<int> locks;
};

}  // namespace spielfeld_hilfe
