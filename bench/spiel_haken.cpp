// The benchmarks play days and match days as the program does: the calls the
// game's logic makes up through its own layers are hooks that start-up sets
// (without them the calendar never draws a league's fixtures), so they are
// set before the first benchmark.
#include "setup/start.h"

namespace {

[[maybe_unused]] const bool gesetzt = (Spiel_Haken_Setzen(), true);

}  // namespace
