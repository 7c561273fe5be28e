// Every test program starts the game's generator before its first test. The
// generator's first draw makes a number of warm-up draws that comes from the
// clock; a test that sets a seed before that first draw would continue from a
// different point in each run, and since every test runs in a process of its
// own, such a test would pass or fail by the second it started in.
#include "platform/zufall.h"

namespace {

[[maybe_unused]] const int32_t gestartet = Zufall(0, 0);

}  // namespace
