// A fuzz target's scratch folder below the system's temporary folder, made on
// first use and removed when the target ends, so that fuzzing leaves nothing behind.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz_ordner {

struct Ordner {
  std::filesystem::path pfad;
  explicit Ordner(const std::string& name)
      : pfad(std::filesystem::temp_directory_path() / ("veltra_fuzz_" + name + "_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(pfad);
  }
  ~Ordner() {
    std::error_code fehler;
    std::filesystem::remove_all(pfad, fehler);
  }
};

// The folder of this target; the first call names it.
inline std::string pfad(const std::string& name) {
  static const Ordner ordner(name);
  return ordner.pfad.string();
}

// Writes a whole file (nothing when it cannot be made).
inline void schreiben(const std::string& datei, const void* daten, std::size_t laenge) {
  std::FILE* f = std::fopen(datei.c_str(), "wb");
  if (!f) return;
  if (laenge) std::fwrite(daten, 1, laenge, f);
  std::fclose(f);
}

}  // namespace fuzz_ordner
