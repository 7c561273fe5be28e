/*
 * Builds the name bar's text and turns clicks and slider positions into settings stored in the
 * caller's Spielfeld. The functions keep no state of their own; the setters check the side first
 * and leave everything untouched when it is invalid. Each accepted change zeroes one of that
 * side's two flags: the first for choices and the substitution switch, the second for the slider.
 */
#include "matchview/spielszene_panels.h"

#include <algorithm>
#include <cstdio>

#include "match/spielfeld.h"

namespace {

constexpr int32_t kKnopfLinks = 7;
constexpr int32_t kKnopfRechts = 195;

bool seite_gueltig(const Spielfeld* s, int seite) { return s != nullptr && (seite == 0 || seite == 1); }

}  // namespace

const char* const Taktik_Wahl_Texte[TAKTIK_WAHLEN][3] = {
    {"Kurze Pässe", "Kurz/Lang", "Lange Bälle"},     {"Flache Bälle", "Flach/Hoch", "Hohe Bälle"},
    {"Mitte", "Mitte/Außen", "Über Außen"},          {"K.Abseitsf.", "Selt.Abseitsf.", "Mit Abseitsf."},
    {"Ohne Regeln", "Normal Fair", "Nur Fair-Play"}, {"Keine Konter", "Selt.Konter", "Viele Konter"},
    {"Kein Zweik.", "Norm.Härte", "Hart spielen"},   {"Verteidigen!", "Vor & zurück", "Angreifen!"},
};

int Spielszene_Anzeige_Zeile(char* ziel, std::size_t groesse, int32_t farbe, int32_t minute, int32_t sekunde,
                             int32_t tore_heim, int32_t tore_gast, int32_t zuschauer) {
  // The remainder is padded to three digits so that its zeros survive: 12005 gives "12.005
  // Zusch.".
  if (zuschauer >= 1000)
    return std::snprintf(ziel, groesse, "^c%05d^tl%04d%d:%02d^tz%04d%d:%d^tl%04d%d.%03d Zusch.", farbe, 44, minute,
                         sekunde, 150, tore_heim, tore_gast, 230, zuschauer / 1000, zuschauer % 1000);
  return std::snprintf(ziel, groesse, "^c%05d^tl%04d%d:%02d^tz%04d%d:%d^tl%04d%d Zuschauer", farbe, 44, minute, sekunde,
                       150, tore_heim, tore_gast, 230, zuschauer);
}

int32_t Spielszene_Taktik_Wahl_Klick(Spielfeld* s, int seite, int wahl) {
  if (!seite_gueltig(s, seite) || wahl < 0 || wahl >= TAKTIK_WAHLEN) return 0;
  uint8_t& w = s->taktik_wahl[seite][wahl];
  // Steps 0, 1, 2 and back to 0; a stored value above 2 also returns to 0.
  w = static_cast<uint8_t>(w >= 2 ? 0 : w + 1);
  s->taktik_flags[seite][0] = 0;
  // Valid choices give 2 to 9, so 0 is left to mean a refused click.
  return wahl + 2;
}

void Spielszene_Taktik_Wechsel_Klick(Spielfeld* s, int seite) {
  if (!seite_gueltig(s, seite)) return;
  s->wechsel_auf_einmal[seite] = s->wechsel_auf_einmal[seite] ? 0 : 1;
  s->taktik_flags[seite][0] = 0;
}

int32_t Spielszene_Einsatz_Schieben(Spielfeld* s, int seite, int32_t fenster_x, int32_t knopf_x) {
  if (!seite_gueltig(s, seite)) return 0;
  // Clamping first keeps the result within 0 to 100, so the narrowing to uint8_t below loses
  // nothing.
  const int32_t knopf = std::clamp(knopf_x, fenster_x + kKnopfLinks, fenster_x + kKnopfRechts);
  // The knob's 188 pixels of travel make the whole scale, so that the right
  // stop gives 100.
  const int32_t wert = (knopf - (fenster_x + kKnopfLinks)) * 100 / (kKnopfRechts - kKnopfLinks);
  if (s->Einsatz[seite] != wert) {
    s->Einsatz[seite] = static_cast<uint8_t>(wert);
    s->taktik_flags[seite][1] = 0;
  }
  return wert;
}
