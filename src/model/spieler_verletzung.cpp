/*
 * Picks an injury by weighted lots, stores it with the player and his team entry, and outside a
 * match words a message with a drawn place. Refusals and existing injuries return before anything
 * is written; a match injury returns right after the writes, so the news, the animation and the
 * line-up request belong to everyday injuries alone.
 */
#include "model/spieler_verletzung.h"

#include <cstdio>
#include <vector>

#include "menu/animation.h"
#include "records/spieler.h"
#include "records/spieler_verletzungen.h"
#include "model/spieler_routinen.h"
#include "model/team_aufstellung.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/zufall.h"
#include "squad/assi_aufstellung.h"

namespace {

struct Ort {
  const char* text;
  int32_t gewicht;  // percent
};

constexpr Ort kTraining[] = {{"auf dem Trainingsplatz", 100}, {"im Kraftraum", 100}, {"in der Umkleidekabine", 20}};
constexpr Ort kPrivat[] = {{"beim Wochenendausflug", 30}, {"in der letzten Nacht", 50}, {"beim Feiern", 30},
                           {"beim Ausgehen", 30},         {"bei der Autofahrt", 20},    {"zu Hause", 80}};

// Draws a place evenly and keeps it only if its weight reaches a second draw, else starts over.
// The weights are therefore relative: with 100, 100 and 20 the last place comes up in about 9
// percent of cases.
template <std::size_t N>
const char* ort_ziehen(const Ort (&orte)[N]) {
  for (;;) {
    const Ort& o = orte[Zufall(0, static_cast<int32_t>(N) - 1)];
    if (o.gewicht >= Zufall(0, 100)) return o.text;
  }
}

}  // namespace

int Spieler_Verletzen(int teamnr, int spnr, bool im_spiel) {
  if (spnr < 0 || spnr >= Spieler_Anzahl()) {
    Debug_Printf("Spieler_Verletzen: spnr=%d falsch!\n", spnr);
    return -1;
  }
  if (Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, 0, WERT_LESEN) > 0)
    return Spieler_Wert(SP_VERLETZUNG, spnr, 0, WERT_LESEN);
  if (!im_spiel && Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0 && Zufall(0, 2) != 1) return -1;

  // One entry per lot, so three lots make an injury three times as likely as one; the byte limits
  // injury numbers to 255.
  std::vector<uint8_t> lose;
  lose.reserve(SP_VERLETZUNG_LOSE);
  for (int nr = 0; nr < SP_VERLETZUNGEN; ++nr) {
    const int n = Spieler_Verletzung_Lose(nr, im_spiel);
    for (int i = 0; i < n; ++i) {
      if (lose.size() == SP_VERLETZUNG_LOSE) {
        Debug_Printf("Spieler_Verletzen: mem zu klein!");
        break;
      }
      lose.push_back(static_cast<uint8_t>(nr));
    }
  }
  if (lose.empty()) return -1;
  const auto letztes = static_cast<int32_t>(lose.size()) - 1;
  int nr = lose[static_cast<std::size_t>(Zufall_Bereich(0, letztes))];
  // A rare injury survives each draw with an even chance: were a fifth of the lots rare, about 11
  // percent of results would be (0.1 / 0.9).
  while (Zufall(0, 1) == 1 && Spieler_Verletzung(nr)->selten)
    nr = lose[static_cast<std::size_t>(Zufall_Bereich(0, letztes))];
  if (nr < 0 || nr >= SP_VERLETZUNGEN) {
    Debug_Printf("Spieler_Verletzen: verl_nr falsch!");
    return -1;
  }
  const Spieler_Verletzung_Eintrag& v = *Spieler_Verletzung(nr);
  Teamspieler_Wert(TEAMSP_FLAGS, teamnr, spnr, static_cast<int32_t>(TEAMSP_FLAG_VERLETZT), WERT_BITS_SETZEN);
  Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, Zufall_Bereich(v.min_tage, v.max_tage), WERT_SCHREIBEN);
  // Reset because the recovery message reports this value as the days the doctors saved.
  Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, spnr, 0, WERT_SCHREIBEN);
  Spieler_Wert(SP_VERLETZUNG, spnr, nr, WERT_SCHREIBEN);
  if (im_spiel) return nr;

  const bool beides = (v.flags & SP_VERLETZUNG_TRAINING) && (v.flags & SP_VERLETZUNG_PRIVAT);
  const bool training = beides ? Zufall(0, 100) > 50 : (v.flags & SP_VERLETZUNG_TRAINING) != 0;
  const char* name = Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN);
  char text[256];
  if (training)
    std::snprintf(text, sizeof text, "Spieler %s verletzte sich %s (Art der Verletzung: %s)", name,
                  ort_ziehen(kTraining), v.name);
  else
    std::snprintf(text, sizeof text, "Spieler %s zog sich %s eine %s zu.", name, ort_ziehen(kPrivat), v.name);
  Spieler_Melden(teamnr, "%s", text);
  Animation_Abspielen(teamnr, 13, "%s", text);
  // Comes after the writes, so the assistant fills the gaps with the injury already on record.
  Team_Aufstellung_Melden(teamnr, ASSI_ANFRAGE_AUFFUELLEN);
  return nr;
}
