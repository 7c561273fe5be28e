#include "menu/liste_laender.h"

#include <string>
#include <vector>

#include "menu/haken.h"
#include "menu/liste_popup.h"
#include "menu/menue_kontextmenue.h"
#include "host/cp1252.h"

namespace {

// The regions: Europe is split at the letter M, so that its countries fit.
struct Region {
  const char* name;
  int kontinent;
  int teil;  // Europe: 1 names before "M", 2 the others; 0 the whole continent
};
// clang-format off
const Region kRegionen[LAENDER_REGIONEN] = {
    {"Europa A-L", 0, 1},       {"Europa M-Z", 0, 2}, {"Asien", 1, 0},      {"Südamerika"_w, 2, 0},
    {"Nordamerika", 3, 0}, {"Afrika", 4, 0},     {"Australien", 5, 0},
};
// clang-format on

constexpr int kFlagge = 12;  // the flags are 12 × 12 pictures
constexpr int kLaenderMax = 1024;

Menue_Kontextmenue region_menue;
std::string namen[KONTEXT_EINTRAEGE];  // the submenu's texts, kept while it is open
int32_t gewaehlt = -1;

uint8_t land_gewaehlt(int, int32_t, int32_t, int32_t land) {
  gewaehlt = land;
  return 1;
}

bool in_region(const Region& r, int team, const char* name) {
  if (Menue_Laender_Haken.Kontinent(team) != r.kontinent) return false;
  if (r.teil == 0) return true;
  // Ä, Ö and Ü and a lower-case first letter count as the letters they stand for.
  unsigned char c = name && name[0] ? static_cast<unsigned char>(name[0]) : 'A';
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  const bool vor_m = c < 'M' || c == 0xC4 || c == 0xE4;  // Ä ä
  return r.teil == 1 ? vor_m : !vor_m;
}

}  // namespace

int Liste_Laender_Fuellen(Menue_Kontextmenue* liste) {
  if (liste == nullptr) return 0;
  Menue_Init_Kontextmenue(liste, "Land wählen:"_w, 0, EINTRAG_AN, nullptr);
  for (int i = 0; i < LAENDER_REGIONEN; ++i) {
    liste->text[i] = kRegionen[i].name;
    liste->untermenue[i] = &Liste_Laender_Region;
  }
  return LAENDER_REGIONEN;
}

Menue_Kontextmenue* Liste_Laender_Region(Menue_Kontextmenue*, int eintrag) {
  if (eintrag < 0 || eintrag >= LAENDER_REGIONEN) return nullptr;
  const Region& r = kRegionen[eintrag];
  // The flags of the last region shown were freed when its submenu closed.
  Menue_Init_Kontextmenue(&region_menue, nullptr, 0, EINTRAG_AN | EINTRAG_BILD_FREI, &land_gewaehlt);
  std::vector<int32_t> laender(kLaenderMax);
  const int n = Menue_Laender_Haken.Laender(laender.data(), kLaenderMax);
  int k = 0;
  for (int i = 0; i < n && i < kLaenderMax && k < KONTEXT_EINTRAEGE; ++i) {
    const int32_t team = laender[static_cast<std::size_t>(i)];
    const char* name = Menue_Spiel_Haken.Team_String(193, team);
    if (name == nullptr || !in_region(r, team, name)) continue;
    namen[k] = name;
    region_menue.text[k] = namen[k].c_str();
    region_menue.bild[k] = Menue_Laender_Haken.Flagge(team, kFlagge, kFlagge);
    region_menue.index_2[k] = team;
    ++k;
  }
  return &region_menue;
}

int32_t Liste_Laender() {
  static Menue_Kontextmenue liste;
  gewaehlt = -1;
  Liste_Laender_Fuellen(&liste);
  Liste_Popup(&liste);
  return gewaehlt;
}
