/*
 * Maps booking categories onto the rows of a fixed table and adds them up by row and group. A
 * row's packed word is split into categories, the direction bit is set for income, and each
 * category is fetched either from the bank's bookings or, for a forecast, from the module that
 * knows its weekly figure. The last group is the grand total, a single row whose two words mean
 * all categories. Nothing is stored, so a call reflects the state at that moment.
 */
#include "economy/finanzen.h"

#include "records/bank.h"
#include "economy/bank_anlage.h"
#include "economy/stadion_zuschauer.h"
#include "economy/werbung.h"
#include "host/cp1252.h"
#include "model/team_routinen.h"

namespace {

// Has to be tested before a word is split, as its four bytes would otherwise be taken for
// categories.
constexpr uint32_t kAlle = 0xFFFFFFFFu;

// Packs the first category into the lowest byte: k(40, 36) is 40 + 36 * 256 = 9256, and summe
// takes out 40 and then 36. Unused places stay 0.
constexpr uint32_t k(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0) {
  return a | b << 8 | c << 16 | d << 24;
}

// The labels stand in the code page of the game's fonts.
const Finanzen_Gruppe kGruppen[FINANZEN_GRUPPEN] = {
    {"Finanzen",
     {{k(20), k(21), "Zinsen für Girokonto"_w, "Überziehungszinsen Girokonto"_w},
      {k(19), k(18), "Steuerrückzahlung"_w, "Steuerzahlung"},
      {k(1), k(1), "Aktien", "Aktien"},
      {k(3), k(3), "Kredit", "Kredit"},
      {k(2), k(2), "Geldanlage", "Geldanlage"},
      {k(40, 36), k(22), "Preise u. Spenden", "Strafen"},
      {k(41), k(42), "VELTRA Ausgleichfond", "VELTRA Ausgleichfond"}}},
    {"Werbung",
     {{k(39), k(9), "Fanartikelverkauf", "Merchandising"},
      {k(4), k(8), "Bande", "Öffentlichkeit"_w},
      {k(5), k(10), "Übertragungsrechte"_w, "Fanarbeit"},
      {k(6), 0, "Team-Ausrüstung", ""},
      {k(7), 0, "Trikot", ""}}},
    {"Team",
     {{k(30), k(31), "Transfereinnahmen", "Transferausgaben"},
      {k(28), k(27), "Versicherungszahlung", "Versicherungsprämien"_w},
      {0, k(26), "", "Spielergehälter"_w},
      {0, k(29, 32), "", "Spielerprämien"_w},
      {0, k(23, 24, 25), "", "Trainingsl., Feiern, Psycho"},
      {0, k(33, 34), "", "Arzt- u. Assigehälter"_w},
      {0, k(35, 37, 38), "", "Jugendarbeit"}}},
    {"Stadion",
     {{k(11), k(12), "Dauerkarten", "Renovierung"},
      {k(13), k(14), "Eintritt", "Neubau"},
      {k(16), k(15), "Imbissbuden", "Ereignisse"}}},
    {"Gesamt", {{kAlle, kAlle, "", ""}}},
};

// One past the highest category in the table, 42; a new category above that must raise it, or the
// total forecast leaves it out.
constexpr int kKategorien = 43;

float summe(int32_t team, int32_t woche, uint32_t wort, uint8_t richtung, bool prognose) {
  if (wort == 0) return 0;
  float s = 0;
  if (wort == kAlle) {
    // Category 0 asks for every category of the direction.
    if (!prognose) return Bank_Kategorie_Summe(team, woche, richtung);
    // The forecast has no shortcut for a total, so the categories are asked one by one.
    for (int k = 1; k < kKategorien; ++k) s += Finanzen_Prognose(team, static_cast<uint8_t>(k | richtung));
    return s;
  }
  for (int b = 0; b < 4; ++b) {
    const auto kategorie = static_cast<uint8_t>(static_cast<uint8_t>(wort >> (8 * b)) | richtung);
    // An empty byte must be skipped: with the direction bit alone it would ask the bank for the
    // total of that direction.
    if ((kategorie & BUCHUNG_KATEGORIE_MASKE) == 0) continue;
    s += prognose ? Finanzen_Prognose(team, kategorie) : Bank_Kategorie_Summe(team, woche, kategorie);
  }
  return s;
}

}  // namespace

// A number outside the table gives the last group, the grand total, so the reference is valid for
// any input.
const Finanzen_Gruppe& Finanzen_Gruppe_Von(int gruppe) {
  return kGruppen[gruppe >= 0 && gruppe < FINANZEN_GRUPPEN ? gruppe : FINANZEN_GRUPPEN - 1];
}

// A row with one side filled still counts, such as the wages with no income beside them; the first
// group has 7 rows.
int Finanzen_Zeilen_Anzahl(int gruppe) {
  const Finanzen_Gruppe& g = Finanzen_Gruppe_Von(gruppe);
  int n = 0;
  while (n < FINANZEN_ZEILEN && (g.zeilen[n].einnahmen != 0 || g.zeilen[n].ausgaben != 0)) ++n;
  return n;
}

// A category asked for in the direction it is not booked gives 0 instead of the module's figure,
// so ticket income does not turn up again as an expense.
float Finanzen_Prognose(int32_t team, uint8_t kategorie) {
  const bool eingang = (kategorie & BUCHUNG_EINGANG) != 0;
  switch (kategorie & BUCHUNG_KATEGORIE_MASKE) {
    case BUCHUNG_DAUERKARTEN:
    case BUCHUNG_EINTRITT:
    case BUCHUNG_IMBISSBUDEN:
      return eingang ? static_cast<float>(Stadion_Wert_Berechnen(team, kategorie & BUCHUNG_KATEGORIE_MASKE)) : 0.0f;
    case BUCHUNG_RENOVIERUNG:
    case BUCHUNG_NEUBAU:
    case BUCHUNG_EREIGNISSE:
      return eingang ? 0.0f : static_cast<float>(Stadion_Wert_Berechnen(team, kategorie & BUCHUNG_KATEGORIE_MASKE));
    // The sponsors' money and the agencies' fees.
    case BUCHUNG_BANDE:
    case BUCHUNG_UEBERTRAGUNGSRECHTE:
    case BUCHUNG_TEAM_AUSRUESTUNG:
    case BUCHUNG_TRIKOT:
      return eingang ? static_cast<float>(Werbung_Wochenbetrag(team, kategorie & BUCHUNG_KATEGORIE_MASKE)) : 0.0f;
    case BUCHUNG_OEFFENTLICHKEIT:
    case BUCHUNG_MERCHANDISING:
    case BUCHUNG_FANARBEIT:
      return eingang ? 0.0f : static_cast<float>(Werbung_Wochenbetrag(team, kategorie & BUCHUNG_KATEGORIE_MASKE));
    // What the club's week costs: wages, insurance, staff and youth, as the
    // weekly routine books them.
    case BUCHUNG_SPIELERGEHAELTER:
    case BUCHUNG_VERSICHERUNGSPRAEMIEN:
    case BUCHUNG_ARZTGEHAELTER:
    case BUCHUNG_ASSIGEHAELTER:
    case BUCHUNG_JUGENDARBEIT:
    case BUCHUNG_JUGENDARBEIT_2:
    case BUCHUNG_JUGENDARBEIT_3:
      return eingang ? 0.0f : Team_Wochenkosten_Berechnen(team, kategorie & BUCHUNG_KATEGORIE_MASKE);
    default: return Bank_Prognose(team, kategorie);
  }
}

// A row past the group's end gives two zeros, but a bad group number falls back to the grand
// total, whose row 0 is valid.
Finanzen_Summe Finanzen_Zeile_Summe(int32_t team, int gruppe, int zeile, int32_t woche, bool prognose) {
  Finanzen_Summe s;
  if (zeile < 0 || zeile >= Finanzen_Zeilen_Anzahl(gruppe)) return s;
  const Finanzen_Zeile& z = Finanzen_Gruppe_Von(gruppe).zeilen[zeile];
  s.einnahmen = summe(team, woche, z.einnahmen, BUCHUNG_EINGANG, prognose);
  s.ausgaben = summe(team, woche, z.ausgaben, 0, prognose);
  return s;
}

Finanzen_Summe Finanzen_Gruppe_Summe(int32_t team, int gruppe, int32_t woche, bool prognose) {
  Finanzen_Summe s;
  for (int z = 0; z < Finanzen_Zeilen_Anzahl(gruppe); ++z) {
    const Finanzen_Summe t = Finanzen_Zeile_Summe(team, gruppe, z, woche, prognose);
    s.einnahmen += t.einnahmen;
    s.ausgaben += t.ausgaben;
  }
  return s;
}
