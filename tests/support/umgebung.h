// Helpers shared by the tests: temporary folders, demo installations and
// running the real program.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <string>

namespace testhilfe {

// A fresh, empty folder inside this test program's own folder below the
// system's temporary folder. That folder and all in it are removed when the
// program ends, so a test run leaves nothing behind.
std::string temp_ordner(const std::string& name);

// The demo installations the build generated for the tests, the small league
// set or the full one: their app folder and registry file. Shared by every
// test, so read only.
std::string demo_app(bool klein = true);
std::string demo_registry(bool klein = true);
// The large league system's installation (about a thousand clubs), read only as well.
std::string demo_app_gross();
std::string demo_registry_gross();

// A copy of the small demo installation at `ordner`, registered in its own
// registry file `registry`, for a test that changes its files or runs the
// program on it (the program writes into its folder); true on success.
bool demo_installation(const std::string& ordner, const std::string& registry);
// The same for any installation: its app folder and the registry file naming it.
bool installation_kopieren(const std::string& app, const std::string& app_registry, const std::string& ordner,
                           const std::string& registry);

// Runs a shell command and returns its exit code.
int ausfuehren(const std::string& befehl);

std::string datei_lesen(const std::string& pfad);

// Sets VELTRA_REGISTRY for this process.
void registry_setzen(const std::string& pfad);

// While it lives, no file of this process grows past `bytes`: a write beyond
// fails (EFBIG), as a write onto a full disk does, without filling one.
class Platte_Voll {
 public:
  explicit Platte_Voll(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &alt_);
    rlimit neu = alt_;
    neu.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~Platte_Voll() {
    ::setrlimit(RLIMIT_FSIZE, &alt_);
    std::signal(SIGXFSZ, signal_);
  }
  Platte_Voll(const Platte_Voll&) = delete;
  Platte_Voll& operator=(const Platte_Voll&) = delete;

 private:
  rlimit alt_{};
  void (*signal_)(int);
};

}  // namespace testhilfe
