#include "support/umgebung.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testhilfe {

std::string temp_ordner(const std::string& name) {
  std::filesystem::path p = std::filesystem::temp_directory_path() /
                            ("veltra-test-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p.string();
}

int ausfuehren(const std::string& befehl) {
  int status = std::system(befehl.c_str());
  if (status == -1) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool demo_installation(const std::string& ordner, const std::string& registry) {
  return ausfuehren(std::string(VELTRA_DEMOGEN) + " '" + ordner + "' --small --registry '" + registry +
                    "' >/dev/null") == 0;
}

std::string datei_lesen(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void registry_setzen(const std::string& pfad) { ::setenv("VELTRA_REGISTRY", pfad.c_str(), 1); }

}  // namespace testhilfe
