// veltra_demogen FOLDER [--small | --large] [--registry FILE]
//
// Writes the demo installation into FOLDER (with the small league system for
// fast tests, or the large one of about a thousand clubs) and registers it in the registry file
// (FILE, else VELTRA_REGISTRY, else the user's default registry file).
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "demogen.h"
#include "host/registry_file.h"

namespace {

// Runs the registered generator steps against one target. Constructing a Demo_Schritt_Anmeldung
// adds a step to a shared list, which main copies, sorts by number and works through until one
// fails. Registration must therefore happen before main takes its copy.
struct Schritt {
  int reihenfolge;
  const char* name;
  Demo_Schritt_Funktion funktion;
};

// The list is created on the first call, so constructors of global objects in other source files
// can register regardless of initialisation order.
std::vector<Schritt>& schritte() {
  static std::vector<Schritt> liste;
  return liste;
}

// With /home/x as the working directory, "demo" becomes "/home/x/demo"; ".." is not resolved.
// getcwd allocates the buffer here, hence the free.
std::string absolute(const std::string& pfad) {
  if (!pfad.empty() && pfad[0] == '/') return pfad;
  char* cwd = ::getcwd(nullptr, 0);
  std::string result = std::string(cwd ? cwd : ".") + "/" + pfad;
  std::free(cwd);
  return result;
}

}  // namespace

Demo_Schritt_Anmeldung::Demo_Schritt_Anmeldung(int reihenfolge, const char* name, Demo_Schritt_Funktion funktion) {
  schritte().push_back({reihenfolge, name, funktion});
}

bool Demo_Datei_Schreiben(const std::string& pfad, const std::string& inhalt) {
  std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
  out.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  if (!out) {
    std::fprintf(stderr, "veltra_demogen: cannot write %s\n", pfad.c_str());
    return false;
  }
  return true;
}

int main(int argc, char** argv) {
  std::string ordner;
  std::string registry;
  Demo_Ziel ziel;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--small") == 0) {
      ziel.groesse = Demo_Groesse::Klein;
    } else if (std::strcmp(argv[i], "--large") == 0) {
      ziel.groesse = Demo_Groesse::Gross;
    } else if (std::strcmp(argv[i], "--registry") == 0 && i + 1 < argc) {
      // As the last argument, --registry has no value and falls through to the usage message.
      registry = argv[++i];
    } else if (argv[i][0] != '-' && ordner.empty()) {
      ordner = argv[i];
    } else {
      std::fprintf(stderr, "usage: veltra_demogen FOLDER [--small | --large] [--registry FILE]\n");
      return 2;
    }
  }
  if (ordner.empty()) {
    std::fprintf(stderr, "usage: veltra_demogen FOLDER [--small | --large] [--registry FILE]\n");
    return 2;
  }
  ziel.app = absolute(ordner);
  // Set before any step runs, replacing an inherited value.
  if (!registry.empty()) ::setenv("VELTRA_REGISTRY", absolute(registry).c_str(), 1);

  std::vector<Schritt> liste = schritte();
  // Steps with equal numbers keep their registration order.
  std::stable_sort(liste.begin(), liste.end(),
                   [](const Schritt& a, const Schritt& b) { return a.reihenfolge < b.reihenfolge; });
  for (const Schritt& s : liste) {
    // A failure ends the run with 1, leaving earlier steps' output in place; usage errors return
    // 2.
    if (!s.funktion(ziel)) {
      std::fprintf(stderr, "veltra_demogen: step '%s' failed\n", s.name);
      return 1;
    }
  }
  std::printf("veltra_demogen: installation written to %s (registry %s)\n", ziel.app.c_str(),
              host::registry_file_path().c_str());
  return 0;
}
