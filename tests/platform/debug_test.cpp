// The log outputs: whatever a caller gives, the log holds whole lines.
#include "platform/debug.h"

#include <gtest/gtest.h>

#include "host/host.h"

namespace {

// A text written without its line end ran into the next line: a report of
// a side with too many players glued onto the next one, and a reader of the
// log could not tell one fault from another.
TEST(Log, EveryOutputEndsItsLine) {
  host::log_clear_captured();
  Debug_Printf("Team %d spielt mit zu vielen Spielern", 11);
  Debug_Printf("Team %d spielt mit zu vielen Spielern\n", 41);
  Log_Ausgabe(0, "Stream Sound: %s", "Reentrant!");
  Debug_Konsole_Schreiben("Konsole");
  Status_Text(0, "Status %d", 1);
  Status_Text(0xF0000, "CHK:%u", 7u);
  Debug_Ausgabe("Ausgabe");
  Debug_Printf("%s", "");  // nothing to tell: no empty line
  EXPECT_EQ(host::log_captured(),
            "Team 11 spielt mit zu vielen Spielern\n"
            "Team 41 spielt mit zu vielen Spielern\n"
            "Stream Sound: Reentrant!\n"
            "Konsole\n"
            "Status 1\n"
            "CHK:7\n"
            "Ausgabe\n");
  host::log_clear_captured();
}

}  // namespace
