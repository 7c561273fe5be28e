// Helpers shared by the tests: temporary folders, demo installations and
// running the real program.
#pragma once

#include <string>

namespace testhilfe {

// A fresh, empty folder below the system's temporary folder.
std::string temp_ordner(const std::string& name);

// Runs the demo generator into `ordner` (small league set) with the registry
// file `registry`; true on success.
bool demo_installation(const std::string& ordner, const std::string& registry);

// Runs a shell command and returns its exit code.
int ausfuehren(const std::string& befehl);

std::string datei_lesen(const std::string& pfad);

// Sets VELTRA_REGISTRY for this process.
void registry_setzen(const std::string& pfad);

}  // namespace testhilfe
