#include "league/statistik.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/cp1252.h"
#include "model/satz_puffer.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/le_bytes.h"
#include "platform/liste.h"
#include "platform/speicher.h"

namespace {

// A player keeps his record for the whole game and player numbers are 16-bit,
// so a game never holds more records than that; with the growth by a fifth the
// capacity stays below this. Anything larger in a save game is damage.
constexpr uint32_t kKapazitaetMax = 100000;

struct Modul {
  bool initialisiert = false;
  Liste archiv{};  // final tables, kept for the history screens
  Statistik_Spieler* eintraege = nullptr;
  int anzahl = 0;
  int kapazitaet = 0;
};
Modul M;

Statistik_Spieler* anfordern(int kapazitaet) {
  return static_cast<Statistik_Spieler*>(
      Speicher_Anfordern_Leer(static_cast<std::size_t>(kapazitaet) * sizeof(Statistik_Spieler)));
}

Statistik_Spieler leerer_eintrag(uint32_t spnr) {
  Statistik_Spieler e;
  std::memset(&e, 0xFF, sizeof e);
  e.spieler = spnr;
  e.tore = e.einsaetze = e.int_einsaetze = e.minuten = 0;
  return e;
}

// The first record whose player number is not below `spnr`.
Statistik_Spieler* untergrenze(uint32_t spnr) {
  return std::lower_bound(M.eintraege, M.eintraege + M.anzahl, spnr,
                          [](const Statistik_Spieler& e, uint32_t nr) { return e.spieler < nr; });
}

// Room for one more record. The array keeps one spare slot, and it grows
// whenever that is used up, also when a loaded game filled it completely.
void wachsen() {
  if (M.anzahl + 1 < M.kapazitaet) return;
  Status_Text(0, "Statistik_Spieler-Array von %d ist zu klein!\n", M.kapazitaet);
  const int neu = std::max(M.kapazitaet * 120 / 100, M.anzahl + 2);
  Statistik_Spieler* groesser = anfordern(neu);
  if (groesser == nullptr) Programm_Ende("%s", "Speicher für Statistik_Spieler nicht vorhanden\n"_w);
  if (M.anzahl > 0) std::memcpy(groesser, M.eintraege, static_cast<std::size_t>(M.anzahl) * sizeof(Statistik_Spieler));
  M.eintraege = Speicher_Befreien(M.eintraege);
  M.eintraege = groesser;
  M.kapazitaet = neu;
}

// A history takes a new newest value: the others move one slot on, the oldest drops out.
template <typename T, std::size_t N>
void verlauf_eintragen(T (&verlauf)[N], T wert) {
  std::memmove(verlauf + 1, verlauf, (N - 1) * sizeof(T));
  verlauf[0] = wert;
}

void spiel_flags_eintragen(uint8_t (&flags)[STATISTIK_SPIELE], uint8_t delta) {
  // A substitution reported during a match opens the slot; the mark entered
  // after the match closes it. A slot already closed belongs to an earlier match.
  if (flags[0] == STATISTIK_LEER_8)
    flags[0] = 0;
  else if (flags[0] & STATISTIK_ABGESCHLOSSEN)
    verlauf_eintragen(flags, uint8_t{0});
  if (delta & STATISTIK_NOTE_MASKE) flags[0] |= (delta & STATISTIK_NOTE_MASKE) | STATISTIK_ABGESCHLOSSEN;
  if (delta & (STATISTIK_EINGEWECHSELT | STATISTIK_AUSGEWECHSELT))
    flags[0] |= delta & (STATISTIK_EINGEWECHSELT | STATISTIK_AUSGEWECHSELT);
}

void zaehler_addieren(uint16_t& zaehler, uint16_t delta) {
  if (delta != STATISTIK_LEER_16) zaehler = static_cast<uint16_t>(zaehler + delta);
}

// One record of the save game, field by field.
template <typename S, typename E>
void felder(S& s, E& e) {
  s.zahl(e.spieler);
  s.zahl(e.tore);
  s.zahl(e.einsaetze);
  s.zahl(e.int_einsaetze);
  s.zahl(e.minuten);
  s.zahlen(e.saison_tore);
  s.zahlen(e.saison_wert);
  s.zahlen(e.spiel_flags);
  s.zahlen(e.spiel_minuten);
}

}  // namespace

Statistik_Spieler Statistik_Spieler_Delta() {
  Statistik_Spieler d;
  std::memset(&d, 0xFF, sizeof d);
  return d;
}

bool Statistik_Initialisiert() {
  if (M.initialisiert) return true;
  Debug_Printf("%s", "Statistik-Modul muß initialisiert werden"_w);
  return false;
}

void Statistik_Spieler_Init() {
  if (M.initialisiert) Statistik_Spieler_Exit();
  M.initialisiert = true;
  Liste_Neu(&M.archiv);
  M.eintraege = anfordern(STATISTIK_START_KAPAZITAET);
  if (M.eintraege == nullptr) {
    Liste_Alle_Loeschen(&M.archiv);
    M.initialisiert = false;
  }
  M.anzahl = 0;
  M.kapazitaet = STATISTIK_START_KAPAZITAET;
}

void Statistik_Spieler_Exit() {
  if (!M.initialisiert) return;
  Liste_Alle_Loeschen(&M.archiv);
  M.initialisiert = false;
  M.eintraege = Speicher_Befreien(M.eintraege);
  M.anzahl = 0;
}

int Statistik_Spieler_Suchen(int spnr) {
  if (!Statistik_Initialisiert() || spnr < 0) return -1;
  const Statistik_Spieler* e = untergrenze(static_cast<uint32_t>(spnr));
  return e != M.eintraege + M.anzahl && e->spieler == static_cast<uint32_t>(spnr) ? static_cast<int>(e - M.eintraege)
                                                                                  : -1;
}

void Statistik_Spieler_Eintragen(int spnr, const Statistik_Spieler* delta, bool anlegen) {
  if (!Statistik_Initialisiert() || delta == nullptr || spnr < 0) return;
  const auto nr = static_cast<uint32_t>(spnr);
  Statistik_Spieler* e = untergrenze(nr);
  if (e == M.eintraege + M.anzahl || e->spieler != nr) {
    if (!anlegen) return;
    wachsen();
    e = untergrenze(nr);
    std::memmove(e + 1, e, static_cast<std::size_t>(M.eintraege + M.anzahl - e) * sizeof(Statistik_Spieler));
    *e = leerer_eintrag(nr);
    ++M.anzahl;
  }

  zaehler_addieren(e->tore, delta->tore);
  zaehler_addieren(e->einsaetze, delta->einsaetze);
  zaehler_addieren(e->int_einsaetze, delta->int_einsaetze);
  zaehler_addieren(e->minuten, delta->minuten);
  if (delta->saison_tore[0] != STATISTIK_LEER_8) verlauf_eintragen(e->saison_tore, delta->saison_tore[0]);
  if (delta->saison_wert[0] != STATISTIK_LEER_16) verlauf_eintragen(e->saison_wert, delta->saison_wert[0]);
  if (delta->spiel_minuten[0] != STATISTIK_LEER_8) verlauf_eintragen(e->spiel_minuten, delta->spiel_minuten[0]);
  if (delta->spiel_flags[0] != STATISTIK_LEER_8) spiel_flags_eintragen(e->spiel_flags, delta->spiel_flags[0]);
}

bool Statistik_Spieler_Get(int spnr, Statistik_Spieler* eintrag) {
  if (!Statistik_Initialisiert() || eintrag == nullptr) return false;
  const int i = Statistik_Spieler_Suchen(spnr);
  if (i < 0) return false;
  *eintrag = M.eintraege[i];
  return true;
}

bool Statistik_Spieler_Loeschen(int spnr) {
  if (!Statistik_Initialisiert()) return false;
  const int i = Statistik_Spieler_Suchen(spnr);
  if (i < 0) return false;
  std::memmove(M.eintraege + i, M.eintraege + i + 1,
               static_cast<std::size_t>(M.anzahl - i - 1) * sizeof(Statistik_Spieler));
  --M.anzahl;
  return true;
}

int Statistik_Spieler_Anzahl() { return Statistik_Initialisiert() ? M.anzahl : 0; }
int Statistik_Spieler_Kapazitaet() { return Statistik_Initialisiert() ? M.kapazitaet : 0; }

bool Statistik_Spieler_Speichern(Disk_Datei* datei) {
  if (!Statistik_Initialisiert()) return false;
  bool ok = Liste_Speichern(datei, &M.archiv);
  std::vector<uint8_t> puffer(8 + static_cast<std::size_t>(M.anzahl) * STATISTIK_EINTRAG_BYTES);
  Satz_Schreiber s{puffer.data()};
  s.zahl(static_cast<uint32_t>(M.anzahl));
  s.zahl(static_cast<uint32_t>(M.kapazitaet));
  for (int i = 0; i < M.anzahl; ++i) felder(s, M.eintraege[i]);
  return Disk_Block_Schreiben(datei, puffer.data(), static_cast<uint32_t>(puffer.size())) && ok;
}

bool Statistik_Spieler_Laden(Disk_Datei* datei) {
  if (!Statistik_Initialisiert()) return false;
  // Everything is read and checked before the module takes any of it, so a
  // damaged section leaves the running game as it was.
  Liste archiv{};
  Liste_Neu(&archiv);
  uint8_t kopf[8];
  if (!Liste_Laden(datei, &archiv) || !Disk_Block_Lesen(datei, kopf, sizeof kopf)) {
    Liste_Alle_Loeschen(&archiv);
    return false;
  }
  const uint32_t anzahl = Le32_Lesen(kopf);
  const uint32_t kapazitaet = Le32_Lesen(kopf + 4);
  if (anzahl > kapazitaet || kapazitaet > kKapazitaetMax) {
    Debug_Printf("Statistik_Spieler_Laden: %u Eintraege bei Kapazitaet %u!\n", anzahl, kapazitaet);
    Liste_Alle_Loeschen(&archiv);
    return false;
  }
  std::vector<uint8_t> puffer(static_cast<std::size_t>(anzahl) * STATISTIK_EINTRAG_BYTES);
  if (!Disk_Block_Lesen(datei, puffer.data(), static_cast<uint32_t>(puffer.size()))) {
    Liste_Alle_Loeschen(&archiv);
    return false;
  }

  // The loaded game keeps the capacity it was saved with (never less than a new
  // game starts with), not the larger one of the game before: it is written
  // back as it was read, and a refused load leaves no trace of it.
  const int neu_kapazitaet = std::max(STATISTIK_START_KAPAZITAET, static_cast<int>(kapazitaet));
  Statistik_Spieler* neu = anfordern(neu_kapazitaet);
  if (neu == nullptr) Programm_Ende("Statistik_Spieler: Out of Memory\n");
  Satz_Leser l{puffer.data()};
  for (uint32_t i = 0; i < anzahl; ++i) {
    felder(l, neu[i]);
    // The lookups rely on ascending player numbers, each at most once.
    if (i > 0 && neu[i].spieler <= neu[i - 1].spieler) {
      Debug_Printf("Statistik_Spieler_Laden: Eintraege nicht sortiert!\n");
      Speicher_Befreien(neu);
      Liste_Alle_Loeschen(&archiv);
      return false;
    }
  }

  Liste_Alle_Loeschen(&M.archiv);
  Liste_Kopf_Verschieben(&M.archiv, &archiv);
  M.eintraege = Speicher_Befreien(M.eintraege);
  M.eintraege = neu;
  M.anzahl = static_cast<int>(anzahl);
  M.kapazitaet = neu_kapazitaet;
  return true;
}
