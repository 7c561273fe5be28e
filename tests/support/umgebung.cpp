#include "support/umgebung.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace testhilfe {

namespace {

namespace fs = std::filesystem;

// A death test's child is the test program started again by the test's own
// process, to run that one death test: it works in the folders its parent
// made and reads afterwards.
bool todestest_kind() { return !GTEST_FLAG_GET(internal_run_death_test).empty(); }

// The program's folder below the temporary folder, removed at its end by the
// process that made it (a death test's child ends without touching it).
struct Programm_Ordner {
  pid_t besitzer = todestest_kind() ? ::getppid() : ::getpid();
  fs::path pfad = fs::temp_directory_path() / ("veltra-test-" + std::to_string(besitzer));
  ~Programm_Ordner() {
    if (::getpid() != besitzer) return;
    std::error_code fehler;
    fs::remove_all(pfad, fehler);
  }
};

const fs::path& programm_ordner() {
  static const Programm_Ordner ordner;
  return ordner.pfad;
}

std::string demo_ordner(bool klein) { return std::string(VELTRA_TEST_DEMO) + (klein ? "/klein" : "/voll"); }

}  // namespace

std::string temp_ordner(const std::string& name) {
  const fs::path p = programm_ordner() / name;
  // The child finds the folder as its parent left it just before.
  if (todestest_kind()) {
    fs::create_directories(p);
    return p.string();
  }
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

std::string demo_app(bool klein) { return demo_ordner(klein) + "/app"; }

std::string demo_app_gross() { return std::string(VELTRA_GROSS) + "/app"; }

std::string demo_registry(bool klein) { return demo_ordner(klein) + "/registry.txt"; }

std::string demo_registry_gross() { return std::string(VELTRA_GROSS) + "/registry.txt"; }

int ausfuehren(const std::string& befehl) {
  int status = std::system(befehl.c_str());
  if (status == -1) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool demo_installation(const std::string& ordner, const std::string& registry) {
  return installation_kopieren(demo_app(), demo_registry(), ordner, registry);
}

bool installation_kopieren(const std::string& app, const std::string& app_registry, const std::string& ordner,
                           const std::string& registry) {
  std::error_code fehler;
  fs::remove_all(ordner, fehler);
  fs::copy(app, ordner, fs::copy_options::recursive, fehler);
  if (fehler) return false;
  // The registry names the copy's folder where the shared one names its own.
  std::string text = datei_lesen(app_registry);
  const std::string neu = fs::absolute(ordner).string();
  const auto stelle = text.find(app);
  if (stelle == std::string::npos) return false;
  text.replace(stelle, app.size(), neu);
  std::ofstream aus(registry, std::ios::binary | std::ios::trunc);
  aus << text;
  return static_cast<bool>(aus);
}

std::string datei_lesen(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void registry_setzen(const std::string& pfad) { ::setenv("VELTRA_REGISTRY", pfad.c_str(), 1); }

}  // namespace testhilfe
