// Every death test runs its child as the program started again, never as a
// bare fork. A test program has threads (the match days' pool, the timer, the
// headless harness), and a fork copies only the calling one: a lock another
// thread held at that moment, the allocator's among them, stays locked in the
// child for good, and a child that allocates or starts a thread of its own
// may wait on it for ever. Set before the first test, so that no test's style
// depends on which tests ran before it in the same process.
#include <gtest/gtest.h>

namespace {

class NeuGestartet : public ::testing::Environment {
 public:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

[[maybe_unused]] ::testing::Environment* const stil = ::testing::AddGlobalTestEnvironment(new NeuGestartet);

}  // namespace
