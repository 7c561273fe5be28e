/*
 * Turns a match's events into marked-up text lines for goals and cards. Ereignisse_Zeilen skips
 * what Ereignisse_Gelistet refuses and counts the score as it goes, so it needs the events from
 * the start of the match and in order. Names come through a callback, and name_von makes an empty
 * text of a missing one.
 */
#include "matchview/spielszene_ereignisse.h"

#include <cstdio>

#include "match/spielfeld_ereignis.h"
#include "season/spiele.h"

namespace {

constexpr uint32_t kTor = SPIELFELD_EREIGNIS_TORSCHUETZE;
constexpr uint32_t kKarten = SPIELFELD_EREIGNIS_GELB | SPIELFELD_EREIGNIS_GELBROT | SPIELFELD_EREIGNIS_ROT;

const char* name_von(const char* (*name)(int32_t), int32_t spieler) {
  if (spieler == 0 || spieler == 32767 || name == nullptr) return "";
  const char* n = name(spieler);
  return n != nullptr ? n : "";
}

}  // namespace

bool Ereignisse_Gelistet(uint32_t code) { return (code & (kTor | kKarten)) != 0; }

int32_t Ereignisse_Listen_Hoehe(int32_t anzahl) {
  // The extra row makes one event as high as the empty list, 24; three events take 48.
  return anzahl <= 0 ? EREIGNISSE_LEER_HOEHE : anzahl * EREIGNISSE_ZEILE + EREIGNISSE_ZEILE;
}

const char* Ereignisse_Keine() { return "Noch keine Ereignisse..."; }

std::vector<std::string> Ereignisse_Zeilen(const std::vector<Spiele_Ereignis_Daten>& ereignisse,
                                           const Ereignisse_Farben& f, const char* (*name)(int32_t spieler)) {
  std::vector<std::string> zeilen;
  int heim = 0, gast = 0;
  char z[512];
  for (const Spiele_Ereignis_Daten& e : ereignisse) {
    const uint32_t code = static_cast<uint32_t>(e.code);
    if (!Ereignisse_Gelistet(code)) continue;
    const bool heim_seite = (code & SPIELFELD_EREIGNIS_SEITE_0) != 0;
    const char* tab = heim_seite ? "^tl0115" : "^tl0230";
    if (code & kTor) {
      (heim_seite ? heim : gast) += 1;
      // The assist is copied before name is called for the scorer, so a callback may reuse its
      // buffer. Without an assist the brackets are left out too.
      char vorlage[64] = "";
      if (const char* v = name_von(name, e.zweiter_spieler); *v != '\0')
        std::snprintf(vorlage, sizeof vorlage, " (%s)", v);
      std::snprintf(z, sizeof z, "^c%05d^tr0035%d^tl0037:^tl0041%d^c%05d^tr0068%d^tl0070.Minute%s^c%05d%s^c%05d%s",
                    f.spielstand, heim, gast, f.minute, e.minute, tab, f.name, name_von(name, e.spieler), f.vorlage,
                    vorlage);
    } else {
      std::snprintf(z, sizeof z, "^tr0068%d^tl0070.Minute%s^c%05d%s", e.minute, tab, f.name, name_von(name, e.spieler));
    }
    zeilen.emplace_back(z);
  }
  return zeilen;
}
