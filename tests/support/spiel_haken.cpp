// Every test program plays days, match days and transfers the way the program
// does: the calls the game's logic makes up through its own layers (the
// calendar to its routines, the line-ups to the match day, ...) are hooks that
// start-up sets, and the tests that drive those modules alone do not run
// start-up. So the hooks are set before the first test; a test that needs one
// of them unset saves and clears it.
#include "setup/start.h"

namespace {

[[maybe_unused]] const bool gesetzt = (Spiel_Haken_Setzen(), true);

}  // namespace
