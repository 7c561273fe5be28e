#include "season/wettbewerb_regeln.h"

#include <algorithm>
#include <cstdlib>

#include "match/spielfeld.h"
#include "match/spielfeld_wechsel.h"
#include "model/team.h"
#include "platform/mathe.h"
#include "platform/zufall.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_abfragen.h"
#include "season/wettbewerb_ergebnis.h"
#include "squad/assis.h"

// Where this file names a routine in a "Later" note, that routine runs at that
// point once its module is part of the game.

namespace {

constexpr int kKette = MAX_WETTBEWERBE;
// What a match gains in importance as the competition goes on, by tenths of it played.
constexpr int kFortschrittBonus[11] = {0, 0, 0, 0, 2, 4, 5, 6, 7, 9, 12};
constexpr int kBonusNorm = 100 + 12;  // the highest importance with the bonus
constexpr int kMinEbenen = 4;
// The tactic settings of each attitude level; -1 leaves a setting as it is.
constexpr int8_t kHaltung[WETTBEWERB_HALTUNGEN][WETTBEWERB_HALTUNG_EINSTELLUNGEN] = {
    {2, 2, 0, 0, 2, 2, 2, 0},
    {-1, -1, -1, -1, -1, 0, -1, 0},
    {-1, -1, -1, -1, -1, 1, -1, 1},
    {1, 1, 1, -1, -1, 1, -1, 2},
    {2, 2, 2, 2, 2, 2, 2, 2},
};

int ebenen_abstand(int32_t id, int32_t* position) {
  int32_t ebenen = 1;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(id, &ebenen, position);
  return 100 / std::max(ebenen, kMinEbenen);
}

// A side's play stands still: at a half's end, in a shoot-out or over.
bool unterbrochen(const Spielfeld& s) {
  return s.beendet || s.halbzeit_flag != 0 || s.Zustand == ZUSTAND_ELFMETERSCHIESSEN;
}

// Who would be through now and with one more goal of either side, from the
// running match alone.
void nach_spielstand(int h, int a, int heim, int gast, int* sieger, int* mit_heimtor, int* mit_gasttor) {
  *sieger = h > a ? heim : h < a ? gast : -1;
  *mit_heimtor = h + 1 > a ? heim : h + 1 < a ? gast : -1;
  *mit_gasttor = a + 1 > h ? gast : a + 1 < h ? heim : -1;
}

}  // namespace

int32_t Wettbewerb_Spieldauer(int32_t id, bool mit_verlaengerung) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return 0;
  return w->ANZ_HALBZEITEN * w->HALBZEIT_LAENGE +
         (mit_verlaengerung ? w->ANZ_HALBZEITEN_VERL * w->HALBZEIT_LAENGE_VERL : 0);
}

int32_t Wettbewerb_Halbzeit_Ende(int32_t id, int minute, int halbzeit) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return 0;
  const int regulaer = w->ANZ_HALBZEITEN;
  int32_t ende;
  if (halbzeit >= 0 && halbzeit < regulaer)
    ende = (halbzeit + 1) * w->HALBZEIT_LAENGE;
  else if (halbzeit >= regulaer && halbzeit < regulaer + w->ANZ_HALBZEITEN_VERL)
    ende = regulaer * w->HALBZEIT_LAENGE + (halbzeit - regulaer + 1) * w->HALBZEIT_LAENGE_VERL;
  else
    return -1;
  return minute >= ende ? ende : -1;
}

int32_t Wettbewerb_Anz_Halbzeiten(int32_t id) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return 0;
  return w->ANZ_HALBZEITEN + ((w->Modus & VERLAENGERUNG) ? w->ANZ_HALBZEITEN_VERL : 0) +
         ((w->Modus & (ELFMETERSCHIESSEN | KO_SYSTEM)) ? 1 : 0);
}

bool Wettbewerb_Sudden_Death(int32_t id, int halbzeit) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  return w && (w->Modus & SUDDEN_DEATH) && halbzeit >= w->ANZ_HALBZEITEN;
}

bool Wettbewerb_Elfmeterschiessen_Faellig(int32_t id, int halbzeit, int spieltag, int paarung) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || !(w->Modus & ELFMETERSCHIESSEN)) return false;
  const int halbzeiten = w->ANZ_HALBZEITEN + ((w->Modus & VERLAENGERUNG) ? w->ANZ_HALBZEITEN_VERL : 0);
  if (halbzeit + 1 < halbzeiten) return false;
  // Only a tie that is level after its last leg goes to penalties; a first leg
  // that ends level leaves the tie open.
  return Wettbewerb_Paarung_Pruefen(w, spieltag, paarung, -1, 0, 0, nullptr, nullptr) ==
         WETTBEWERB_KEINE_ENTSCHEIDUNG;
}

int Wettbewerb_Abpfiff(int32_t id, int minute, int halbzeit, bool erzwungen, bool ruhig) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return WETTBEWERB_WEITER;
  const int32_t ende = Wettbewerb_Halbzeit_Ende(id, minute, halbzeit);
  if (ende == -1) return WETTBEWERB_WEITER;
  const int ueber = std::min(std::abs(ende - minute), 5);
  const bool zufall = Zufall(ueber, 5) == 5 || Zufall(0, 2) == 0;
  if (!(zufall && ruhig) && !erzwungen && ueber <= 4) return WETTBEWERB_WEITER;
  const int naechste = halbzeit + 1;
  return naechste == w->ANZ_HALBZEITEN || naechste == w->ANZ_HALBZEITEN + w->ANZ_HALBZEITEN_VERL
             ? WETTBEWERB_SPIELENDE
             : WETTBEWERB_HALBZEIT;
}

bool Wettbewerb_Gelbsperre_Faellig(int32_t id, int gelbe_karten) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || w->ERSTE_GELBSPERRE == 0 || gelbe_karten < w->ERSTE_GELBSPERRE) return false;
  // Without an interval only the first threshold suspends.
  if (w->INTERVALL_GELBSPERRE == 0) return gelbe_karten == w->ERSTE_GELBSPERRE;
  return (gelbe_karten - w->ERSTE_GELBSPERRE) % w->INTERVALL_GELBSPERRE == 0;
}

int32_t Wettbewerb_Spiel_Bedeutung(int32_t id, int spieltag) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return 0;
  if (spieltag == -1 || spieltag > w->SPIELTAGE) spieltag = w->Aktueller_Spieltag;
  int wichtig = w->WICHTIG;
  // Match days count over all stages of the competition.
  int davor = 0;
  const Wettbewerb_Daten* vor = Wettbewerb_Vorige_Runde(w);
  for (int n = 0; n < kKette && vor; ++n, vor = Wettbewerb_Vorige_Runde(vor)) davor += std::max(vor->SPIELTAGE, 0);
  const int gesamt = w->SPIELTAGE + davor;
  spieltag += davor;
  if (w->SPIELTAGE > 2) wichtig += kFortschrittBonus[std::clamp(spieltag * 100 / gesamt / 10, 0, 10)];
  wichtig = wichtig * 100 / kBonusNorm;
  int32_t position = 0;
  const int schritt = ebenen_abstand(id, &position);
  const int basis = 100 - position * schritt - schritt / 2;
  return Wert_Begrenzen(basis + basis * (2 * wichtig - 100) / 100, 0, 100, -1);
}

bool Wettbewerb_Haltung_Setzen(int32_t id, int spieltag, int paarung, int heim, int gast, int minute,
                               int gesamt_minuten, Spielfeld* s) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || !s) return false;
  minute = std::min(minute, gesamt_minuten);
  const int fortschritt = gesamt_minuten > 0 ? minute * 100 / gesamt_minuten : 100;
  if (spieltag == -1) spieltag = w->Aktueller_Spieltag;
  int sieger = Wettbewerb_Paarung_Pruefen(w, spieltag, paarung, -1, 0, 0, nullptr, nullptr);
  int mit_heimtor = Wettbewerb_Paarung_Pruefen(w, spieltag, paarung, -1, 1, 0, nullptr, nullptr);
  int mit_gasttor = Wettbewerb_Paarung_Pruefen(w, spieltag, paarung, -1, 0, 1, nullptr, nullptr);
  if (sieger == WETTBEWERB_OFFEN && (w->Modus & KO_SYSTEM)) {
    // An open knock-out tie: the running match decides the attitude.
    const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, spieltag, w->Spiel_Nr, paarung);
    if (const Spiele_Spiel* spiel = lock ? Spiele_Get_Spiel(lock, true) : nullptr)
      nach_spielstand(std::max<int>(spiel->tore_heim, 0), std::max<int>(spiel->tore_gast, 0), heim, gast, &sieger,
                      &mit_heimtor, &mit_gasttor);
    if (lock) Spiele_Unlock(lock);
  }
  for (int seite = 0; seite < 2; ++seite) {
    const int eigen = seite == 0 ? heim : gast;
    const int gegner = seite == 0 ? gast : heim;
    const int mit_eigenem = seite == 0 ? mit_heimtor : mit_gasttor;  // through if we score once more
    const int mit_gegner = seite == 0 ? mit_gasttor : mit_heimtor;   // through if they score once more
    const int assistent = Assis_Finde_Assistent(eigen, ASSI_TAKTIK);
    if (assistent < 0 || Team_Hat_Manager(eigen) || unterbrochen(*s)) continue;
    const int faehigkeit = Assistent_Faehigkeit(eigen, assistent, ASSI_TAKTIK);
    int stufe = 2, einsatz = 60;
    if (sieger == eigen) {
      if (mit_gegner == gegner)
        stufe = 0, einsatz = 75;
      else if (mit_gegner == eigen)
        stufe = 2, einsatz = 45;
      else
        stufe = 1, einsatz = 65;
    } else if (sieger == gegner) {
      if (mit_eigenem == eigen)
        stufe = 4, einsatz = 85;
      else if (mit_eigenem == gegner)
        stufe = 2, einsatz = 55;
      else
        stufe = 4, einsatz = 75;
    } else {
      if (mit_eigenem != sieger) ++stufe, einsatz += 10;
      if (mit_gegner != sieger) --stufe, einsatz += 10;
    }
    // Commitment counts as much as the competition matters, and its peaks grow late in the match.
    einsatz = (einsatz - 30) * w->WICHTIG / 100 + 30;
    if (einsatz > 60) einsatz = 60 + (einsatz - 60) * (fortschritt + 10) / 100;
    einsatz = std::clamp(einsatz, 0, 100);
    // All out only late in the match, and then only as far as the assistant dares.
    if (fortschritt >= 50) {
      if (stufe > 3 && Zufall(0, 100) > faehigkeit) stufe = 3;
    } else {
      stufe = std::min(stufe, 3);
    }
    stufe = std::clamp(stufe, 0, WETTBEWERB_HALTUNGEN - 1);

    const int alt_einsatz = s->Einsatz[seite];
    uint8_t alt[WETTBEWERB_HALTUNG_EINSTELLUNGEN];
    std::copy(s->taktik_wahl[seite], s->taktik_wahl[seite] + WETTBEWERB_HALTUNG_EINSTELLUNGEN, alt);
    s->Einsatz[seite] = static_cast<uint8_t>(einsatz);
    s->haltung[seite] = static_cast<int8_t>(stufe);
    for (int i = 0; i < WETTBEWERB_HALTUNG_EINSTELLUNGEN; ++i)
      if (kHaltung[stufe][i] != -1) s->taktik_wahl[seite][i] = static_cast<uint8_t>(kHaltung[stufe][i]);
    // While play runs, now and then, and the later the likelier, the co-trainer
    // looks for a substitution that suits the level.
    if (s->Zustand == ZUSTAND_SPIEL && Zufall(0, 90 - fortschritt / 2) == 0)
      Spielfeld_Auswechslung_Pruefen(s, seite, stufe, -1);

    uint32_t maske = einsatz > alt_einsatz ? 1u : einsatz < alt_einsatz ? 2u : 0u;
    for (int i = 0; i < WETTBEWERB_HALTUNG_EINSTELLUNGEN; ++i) {
      const int neu = s->taktik_wahl[seite][i];
      if (neu != alt[i]) maske |= 1u << (2 + 2 * i + (neu > alt[i] ? 1 : 0));
    }
    if (maske == 0) continue;
    s->taktik_geaendert[seite] = 1;
    // The event slot has 16 bits for the changes: the last setting's two bits take those of the fifth.
    const uint32_t gepackt = (maske & 0xF3FF) | ((maske >> 16) << 10);
    s->ereignis = Spielfeld_Ereignis{WETTBEWERB_TAKTIK_EREIGNIS, s->minute, s->sekunde,
                                      static_cast<int16_t>(gepackt), static_cast<uint8_t>(seite), 1};
  }
  return true;
}
