#include "records/option.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/disk.h"
#include "setup/eingang.h"

namespace {

// The set-up's save-game section as a save writes it with the switches given.
std::vector<uint8_t> sektion_mit(uint8_t dauerkarten, uint8_t staerke_mitteln) {
  Option_Gespeicherte_Setzen(dauerkarten, staerke_mitteln);
  Disk_Datei* d = Disk_Speicher_Oeffnen();
  EXPECT_TRUE(Eingang_Speichern(d));
  uint32_t n = 0;
  const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
  std::vector<uint8_t> b(p, p + n);
  Disk_Datei_Schliessen(d);
  return b;
}

// A game carries its season tickets and strength mixing in its save; the
// face pictures and true values are shown in every game set up or loaded.
TEST(Option, ALoadedGameKeepsItsSwitchesAndShowsFacesAndTrueValues) {
  struct Fall {
    uint8_t dauerkarten, staerke_mitteln;
  };
  for (const Fall f : {Fall{0, 1}, Fall{1, 0}, Fall{0, 0}, Fall{1, 1}}) {
    SCOPED_TRACE(testing::Message() << int{f.dauerkarten} << "/" << int{f.staerke_mitteln});
    const std::vector<uint8_t> gespeichert = sektion_mit(f.dauerkarten, f.staerke_mitteln);
    // Another game in between had the other settings.
    Option_Gespeicherte_Setzen(!f.dauerkarten, !f.staerke_mitteln);

    Disk_Datei* d = Disk_Speicher_Oeffnen_Lesen(gespeichert.data(), static_cast<uint32_t>(gespeichert.size()));
    ASSERT_TRUE(Eingang_Laden(d));
    Disk_Datei_Schliessen(d);
    Eingang_Spiel_Geladen();
    EXPECT_EQ(Option_Dauerkarten() != 0, f.dauerkarten != 0);
    EXPECT_EQ(Option_Staerke_Mitteln() != 0, f.staerke_mitteln != 0);
    EXPECT_NE(Option_Bilder_Anzeigen(), 0);
    EXPECT_NE(Option_Werte_Anzeigen(), 0);
  }
  // As a program start has them.
  Option_Gespeicherte_Setzen(1, 0);
  Eingang_Zuruecksetzen();
}

}  // namespace
