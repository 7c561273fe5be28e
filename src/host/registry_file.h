// The registry stand-in: a small text file of keys and string values.
//
//   [Software\tarn-glade\Veltra_Vororaza_Manager\app_path]
//   @=/home/me/veltra
//   [Software\tarn-glade\Veltra_Vororaza_Manager\a_value]
//   Installation=TRUE
//
// "@" is a key's default (unnamed) value. Key paths compare without case, as on
// the system the game was made for; values are kept byte for byte (a trailing
// blank is part of the value). The file is found through VELTRA_REGISTRY, else
// $XDG_CONFIG_HOME/veltra/registry.txt, else ~/.config/veltra/registry.txt.
#pragma once

#include <optional>
#include <string>

namespace host {

std::string registry_file_path();

// True when the key or any key below it is present.
bool registry_key_exists(const std::string& key);

// The value, or nothing when the key or the value is missing.
std::optional<std::string> registry_read(const std::string& key, const std::string& value_name);

// Sets a value, creating the key and the file (and its folder) as needed.
bool registry_write(const std::string& key, const std::string& value_name, const std::string& value);

// The file is read once and kept; it is read again when it changed on disk, when
// another file is named, and after this call (each start of the program).
void registry_reload();

// Names the file for the rest of the run, as VELTRA_REGISTRY does (a program
// that takes the file as an argument).
void registry_use_file(const std::string& path);

}  // namespace host
