#include "platform/datei.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "host/clock.h"
#include "host/host.h"

namespace {

// File times count 100 ns steps from 1601; the host's from 1970.
constexpr int64_t kDateizeit1970 = 116444736000000000;

// The folder and the name pattern of "%s\%s"; the pattern may carry folders of its own.
void teilen(const char* ordner, const char* muster, std::string& wo, std::string& was) {
  const std::string pfad = std::string(ordner ? ordner : "") + "\\" + (muster ? muster : "");
  const std::size_t schnitt = pfad.find_last_of("\\/");
  wo = pfad.substr(0, schnitt);
  was = pfad.substr(schnitt + 1);
}

std::vector<std::string> passende(const char* ordner, const char* muster) {
  std::string wo, was;
  teilen(ordner, muster, wo, was);
  std::vector<std::string> namen;
  for (const std::string& name : host::list_files(wo))
    if (Datei_Muster_Passt(was.c_str(), name.c_str())) namen.push_back(name);
  return namen;
}

void le64(uint8_t* p, uint64_t wert) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(wert >> (8 * i));
}

uint64_t dateizeit(int64_t ns) {
  const int64_t t = ns / 100 + kDateizeit1970;
  return t < 0 ? 0 : static_cast<uint64_t>(t);
}

}  // namespace

bool Datei_Muster_Passt(const char* muster, const char* name) {
  if (muster == nullptr || name == nullptr) return false;
  // Iterative matching with one backtrack point for the last "*".
  const char* stern = nullptr;
  const char* nach_stern = nullptr;
  while (*name) {
    if (*muster == '*') {
      stern = muster++;
      nach_stern = name;
    } else if (*muster == '?' || (*muster && std::tolower(static_cast<unsigned char>(*muster)) ==
                                                 std::tolower(static_cast<unsigned char>(*name)))) {
      ++muster;
      ++name;
    } else if (stern) {
      muster = stern + 1;
      name = ++nach_stern;
    } else {
      return false;
    }
  }
  while (*muster == '*') ++muster;
  return *muster == '\0';
}

int Datei_Liste_Anzahl(const char* ordner, const char* muster) {
  return static_cast<int>(passende(ordner, muster).size());
}

int Datei_Liste_Name(const char* ordner, const char* muster, int maximum, char (*tabelle)[DATEI_NAME_LAENGE]) {
  if (tabelle == nullptr || maximum <= 0) return 0;
  int n = 0;
  for (const std::string& name : passende(ordner, muster)) {
    if (n >= maximum) break;
    // A longer name would not name the file any more once cut.
    if (name.size() >= DATEI_NAME_LAENGE) continue;
    std::snprintf(tabelle[n], DATEI_NAME_LAENGE, "%s", name.c_str());
    ++n;
  }
  return n;
}

int Datei_Zeit_Holen(const char* pfad, uint8_t* bereich) {
  if (bereich) std::memset(bereich, 0, 16);
  if (pfad == nullptr || bereich == nullptr) return 0;
  // From the file's metadata: a pipe would hold an open up for good.
  int64_t erstellt = 0, geschrieben = 0;
  if (!host::file_times(pfad, &erstellt, &geschrieben)) return 0;
  le64(bereich, dateizeit(erstellt));
  le64(bereich + 8, dateizeit(geschrieben));
  return 1;
}

void Win95_Warten(uint32_t millisekunden) { host::sleep_ms(millisekunden); }

int Datei_Kopieren(const char* quelle, const char* ziel) {
  if (quelle == nullptr || ziel == nullptr) return 0;
  std::error_code fehler;
  // Opening the target for writing would empty the source first.
  if (std::filesystem::equivalent(host::native_path(quelle), host::native_path(ziel), fehler)) return 0;
  std::FILE* ein = host::open_file(quelle, "rb");
  if (ein == nullptr) return 0;
  // The copy takes the target's place only once whole.
  std::string temp;
  std::FILE* aus = host::open_replacement(ziel, &temp);
  if (aus == nullptr) {
    std::fclose(ein);
    return 0;
  }
  bool ok = true;
  uint8_t puffer[16384];
  std::size_t n = 0;
  while (ok && (n = std::fread(puffer, 1, sizeof puffer, ein)) > 0) ok = std::fwrite(puffer, 1, n, aus) == n;
  if (std::ferror(ein)) ok = false;
  std::fclose(ein);
  // Buffered bytes reach the disk only here; a full disk shows up now.
  if (!ok) {
    host::drop_replacement(aus, temp);
    return 0;
  }
  return host::put_replacement(aus, temp, ziel) ? 1 : 0;
}

uint64_t Datei_Freier_Platz(char) { return host::free_space("."); }

int Datei_Loeschen(const char* pfad) { return pfad && host::remove_file(pfad) ? 1 : 0; }

uint32_t Datei_Laenge_Holen(const char* name) {
  std::FILE* f = name ? host::open_file(name, "rb") : nullptr;
  if (f == nullptr) return 0;
  long laenge = 0;
  if (std::fseek(f, 0, SEEK_END) == 0) laenge = std::ftell(f);
  std::fclose(f);
  return laenge > 0 ? static_cast<uint32_t>(laenge) : 0;
}
