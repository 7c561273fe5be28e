// A signal while a match day runs, in the whole program: the day loop sees
// the end at its next pass and plays no further minute, the program ends in
// order with the signal's status, and nothing of the half-played day is
// written (no save, no autosave, no last-save note).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "host/ending.h"
#include "host/host.h"
#include "match/spieltag.h"
#include "menu/menue.h"
#include "platform/registry.h"
#include "screens/matchview/wettbewerb_screen.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

namespace fs = std::filesystem;

enum class Tag { eigenes_spiel, eigenes_spiel_ohne_live, fremde_spiele };

// Every file of the installation but the log, with its size and time.
using Stand = std::map<std::string, std::pair<std::uintmax_t, int64_t>>;
Stand stand_von(const std::string& ordner) {
  Stand s;
  std::error_code fehler;
  for (const auto& e : fs::recursive_directory_iterator(ordner, fehler)) {
    if (!e.is_regular_file() || e.path().extension() == ".log") continue;
    struct stat st {};
    if (::stat(e.path().c_str(), &st) != 0) continue;
    s[fs::relative(e.path(), ordner).string()] = {e.file_size(),
                                                  int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
  return s;
}

struct Lauf {
  Tag tag = Tag::eigenes_spiel;
  int schritt = 0;
  int team = -1;
  int32_t letzter_tag = -1;
  int32_t minute_beim_signal = -1;
  bool ticker = false;
  Stand vorher;
  std::chrono::steady_clock::time_point signal_zeit;
};
Lauf lauf;

void runde_beenden() {
  lauf.letzter_tag = Kalender_Get_Tag();
  testhilfe::klicken(580, 460);
}

// The manager ends his turns until the day of the case runs; in its 20th
// minute the signal comes.
bool weiter() {
  if (lauf.schritt == 2) return true;
  const bool neuer_zug = testhilfe::am_zug() && Kalender_Get_Tag() != lauf.letzter_tag;
  if (lauf.schritt == 0) {
    if (!neuer_zug) return true;
    lauf.team = Menue_Screen.manager;
    Zeit_Set_Menue_Rueckkehr(lauf.tag == Tag::fremde_spiele ? RUECKKEHR_JEDEN_TAG : RUECKKEHR_EIGENES_SPIEL);
    if (lauf.tag == Tag::eigenes_spiel_ohne_live) Menue_Screen.optionen[1] = 0;
    runde_beenden();
    lauf.schritt = 1;
    return true;
  }
  if (neuer_zug) {
    runde_beenden();
    return true;
  }
  if (!Spieltag_Initialisiert() || Zeit_Get_Zustand() != ZEIT_SPIELE_LAUFEN || Spieltag_Minute() < 20) return true;
  const bool spielt = Spieltag_Get_Gegner(lauf.team, nullptr, nullptr, nullptr, nullptr) >= 0;
  if (spielt != (lauf.tag != Tag::fremde_spiele)) return true;
  lauf.minute_beim_signal = Spieltag_Minute();
  lauf.ticker = Spieltag_Ticker_Zustand().offen;
  lauf.vorher = stand_von(host::native_path(App_Pfade.anwendung));
  lauf.schritt = 2;
  lauf.signal_zeit = std::chrono::steady_clock::now();
  ::raise(SIGTERM);
  return true;
}

// The day's minute the game loop logged when it ended from outside, -1 when
// it logged none, and the state it stood in.
std::pair<int, int> ende_im_log(const std::string& log) {
  const std::string kopf = "Zeit: Ende von aussen im Zustand ";
  const std::size_t p = log.find(kopf);
  if (p == std::string::npos) return {-1, -1};
  int zustand = -1, minute = -1;
  if (std::sscanf(log.c_str() + p + kopf.size(), "%d, Spieltagsminute %d", &zustand, &minute) != 2) return {-1, -1};
  return {zustand, minute};
}

TEST(EndeImSpieltagProgramm, ASignalStopsTheRunningDayAtItsNextPassAndWritesNothing) {
  const struct {
    const char* name;
    Tag tag;
  } faelle[] = {
      {"the club's match, live", Tag::eigenes_spiel},
      {"the club's match, live matches off", Tag::eigenes_spiel_ohne_live},
      {"a day of other clubs' matches", Tag::fremde_spiele},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    lauf = Lauf{};
    lauf.tag = f.tag;
    const testhilfe::Programmlauf p = testhilfe::schrittweise_laufen_lassen("ende_im_spieltag", &weiter, 200000);
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - lauf.signal_zeit).count();
    ASSERT_EQ(lauf.schritt, 2) << "the day of the case never ran";
    std::fprintf(stderr, "%s (ticker %d): ended %.3f s after the signal\n", f.name, lauf.ticker, sekunden);

    EXPECT_EQ(p.ergebnis, 128 + SIGTERM);
    EXPECT_NE(p.log.find("End from outside: signal 15"), std::string::npos);
    EXPECT_NE(p.log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
    // The loop ended in the running day, at most the minute it was in when
    // the signal came further on.
    const auto [zustand, minute] = ende_im_log(p.log);
    EXPECT_EQ(zustand, ZEIT_SPIELE_LAUFEN);
    EXPECT_GE(minute, lauf.minute_beim_signal);
    EXPECT_LE(minute, lauf.minute_beim_signal + 1);
    // Nothing was saved of the day: every file is as it was at the signal.
    EXPECT_EQ(stand_von(p.app), lauf.vorher);
    host::end_reset();
  }
}

}  // namespace
