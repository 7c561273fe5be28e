#include "match/spielfeld_partie.h"

#include <algorithm>

#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_schleife.h"
#include "platform/debug.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "season/spiele_statistik.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_ergebnis.h"
#include "season/wettbewerb_regeln.h"

namespace {

// A competition that does not know its rules plays two halves of 45 minutes.
constexpr int32_t kHalbzeitLaenge = 45;
constexpr int kHalbzeiten = 2;
// No match lasts this long: extra time and the referee's five minutes over
// each half stay far below it. A competition whose halves add up to more ends
// here.
constexpr int32_t kMinutenHoechstens = 300;
// Play is calm for the referee's final whistle while the ball is in the middle third.
constexpr float kRuhigVon = SPIELFELD_LAENGE / 3.0f;
constexpr float kRuhigBis = 2.0f * SPIELFELD_LAENGE / 3.0f;

bool ruhig(const Spielfeld& s) {
  const float x = s.akteur[AKTEUR_BALL].x;
  return s.Zustand != ZUSTAND_SPIEL || (x >= kRuhigVon && x <= kRuhigBis);
}

// What the referee decides at the end of a match minute: play on, the half
// is over, or regular or extra time is.
int abpfiff(const Spielfeld& s, int32_t wettbewerb, int32_t minute, int halbzeit) {
  if (minute >= kMinutenHoechstens) return WETTBEWERB_SPIELENDE;
  if (Wettbewerb_Spieldauer(wettbewerb, false) > 0)
    return Wettbewerb_Abpfiff(wettbewerb, minute, halbzeit, false, ruhig(s));
  if (minute < (halbzeit + 1) * kHalbzeitLaenge) return WETTBEWERB_WEITER;
  return halbzeit + 1 >= kHalbzeiten ? WETTBEWERB_SPIELENDE : WETTBEWERB_HALBZEIT;
}

// Another half of play follows half `halbzeit`: a regular one, or extra time
// where the competition plays it. The shoot-out is no half of play.
bool weitere_halbzeit(int32_t wettbewerb, int halbzeit) {
  if (Wettbewerb_Spieldauer(wettbewerb, false) <= 0) return halbzeit + 1 < kHalbzeiten;
  const Wettbewerb_Info* w = Wettbewerb_Get_Info(wettbewerb);
  if (!w) return false;
  const int32_t halbzeiten = w->ANZ_HALBZEITEN + ((w->Modus & VERLAENGERUNG) ? w->ANZ_HALBZEITEN_VERL : 0);
  return halbzeit + 1 < halbzeiten;
}

}  // namespace

bool Spielfeld_Spiel_Austragen(int32_t lock, bool* elfmeterschiessen) {
  if (elfmeterschiessen) *elfmeterschiessen = false;
  if (!Spielfeld_Modul_Bereit()) return false;
  const Spiele_Spiel* satz = Spiele_Get_Spiel(lock, false);
  if (!satz) return false;
  const Spiele_Spiel spiel = *satz;
  // A match object lives until the module ends: a match is played once.
  if (Spielfeld_Zeiger(lock)) {
    Debug_Printf("Spielfeld_Spiel_Austragen: Spiel %d wurde schon gespielt\n", lock);
    return false;
  }
  // The match draws from its own stream; the game's sequence goes on afterwards
  // as if it had not been played.
  const int32_t haupt = Zufall_Get_Seed();
  // As the match day prepares it: its events start afresh at 0:0, and the
  // squads count their appearance.
  Spiele_Ereignisse_Vorbereiten(lock);
  Spiele_Tore_Nullen(lock);
  Spiele_Einsaetze_Eintragen(spiel.wettbewerb, spiel.heim);
  Spiele_Einsaetze_Eintragen(spiel.wettbewerb, spiel.gast);
  Spielfeld* s = Spielfeld_Anlegen(lock, 0, 0, nullptr, spiel.heim, 1) ? Spielfeld_Zeiger(lock) : nullptr;
  if (!s) {
    Zufall_Set_Seed(haupt);
    return false;
  }

  const int32_t wettbewerb = spiel.wettbewerb;
  const float pro_minute = static_cast<float>(Spieltag_Schritte_Pro_Minute());
  float rest = pro_minute;
  int32_t minute = 0;
  int halbzeit = 0;
  uint8_t flags = 0;
  for (;;) {
    const auto sekunde = static_cast<int32_t>((pro_minute - rest) * 60.0f / pro_minute);
    const float vorschub = Spielfeld_Hauptschleife(minute, sekunde, false, nullptr, nullptr, false);
    // Without a step the match cannot go on.
    if (vorschub <= VORSCHUB_NICHTS) {
      Debug_Printf("Spielfeld_Spiel_Austragen: Spiel %d steht in Minute %d\n", lock, minute);
      break;
    }
    rest -= vorschub;
    if (rest > 0.001f) continue;
    rest = pro_minute;
    ++minute;

    const int pfiff = abpfiff(*s, wettbewerb, minute, halbzeit);
    if (pfiff == WETTBEWERB_WEITER) continue;
    // After regular or extra time a decided tie (or a match of a league) ends.
    if (pfiff == WETTBEWERB_SPIELENDE &&
        Wettbewerb_Paarung_Auswerten(wettbewerb, spiel.runde, spiel.paarung, 0, 0, nullptr, nullptr) !=
            WETTBEWERB_KEINE_ENTSCHEIDUNG)
      break;
    if (Wettbewerb_Elfmeterschiessen_Faellig(wettbewerb, halbzeit, spiel.runde, spiel.paarung)) {
      if (elfmeterschiessen) *elfmeterschiessen = true;
      break;
    }
    if (!weitere_halbzeit(wettbewerb, halbzeit) || minute >= kMinutenHoechstens) break;
    if (pfiff == WETTBEWERB_SPIELENDE) flags |= SPIEL_NACH_VERLAENGERUNG;
    // As on a match day, the next half starts at the end of the last one's
    // regular time, however long the referee let it run over.
    if (Wettbewerb_Spieldauer(wettbewerb, false) > 0) {
      const int32_t ende = Wettbewerb_Halbzeit_Ende(wettbewerb, kMinutenHoechstens, halbzeit);
      if (ende > 0) minute = ende;
    } else {
      minute = std::min(minute, (halbzeit + 1) * kHalbzeitLaenge);
    }
    ++halbzeit;
    s->minute = static_cast<int16_t>(std::min(minute, int32_t{255}));
    s->sekunde = 0;
    Spielfeld_Halbzeit_Anpfiff(lock);
  }
  Spielfeld_Abpfiff(lock);
  Spiele_Set_Ergebnis(lock, s->tore[0], s->tore[1], flags);
  Zufall_Set_Seed(haupt);
  return true;
}
