#include "match/wettbewerb_haltung.h"

#include <algorithm>

#include "match/spielfeld.h"
#include "match/spielfeld_wechsel.h"
#include "records/team.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_ergebnis.h"
#include "squad/assis.h"

namespace {

// The tactic settings of each attitude level; -1 leaves a setting as it is.
// clang-format off
constexpr int8_t kHaltung[WETTBEWERB_HALTUNGEN][WETTBEWERB_HALTUNG_EINSTELLUNGEN] = {
    {2, 2, 0, 0, 2, 2, 2, 0},
    {-1, -1, -1, -1, -1, 0, -1, 0},
    {-1, -1, -1, -1, -1, 1, -1, 1},
    {1, 1, 1, -1, -1, 1, -1, 2},
    {2, 2, 2, 2, 2, 2, 2, 2},
};
// clang-format on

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
    s->ereignis = Spielfeld_Ereignis{WETTBEWERB_TAKTIK_EREIGNIS,  s->minute, s->sekunde, static_cast<int16_t>(gepackt),
                                     static_cast<uint8_t>(seite), 1};
  }
  return true;
}
