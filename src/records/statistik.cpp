#include "records/statistik.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/cp1252.h"
#include "records/satz_puffer.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/le_bytes.h"
#include "platform/liste.h"
#include "platform/speicher.h"
#include "platform/datei_packer.h"
#include "records/teamspieler.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"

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

// The array a load replaced (some 130 KB), kept for the next load of the same
// capacity: a refused load puts the game back through this reader, and a
// fuzzer loads thousands of games.
Speicher_Vorrat ersatz{1};

std::size_t bytes(int kapazitaet) { return static_cast<std::size_t>(kapazitaet) * sizeof(Statistik_Spieler); }

// An empty array of that capacity.
Statistik_Spieler* anfordern(int kapazitaet) {
  return static_cast<Statistik_Spieler*>(Speicher_Vorrat_Nehmen(ersatz, bytes(kapazitaet)));
}

// An array no longer used becomes the one kept (the one kept before goes).
void abgeben(Statistik_Spieler* e, int kapazitaet) { Speicher_Vorrat_Abgeben(ersatz, e, bytes(kapazitaet)); }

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
// whenever that is used up, also when a loaded game filled it completely:
// its ordinary course, not a fault, and not logged.
void wachsen() {
  if (M.anzahl + 1 < M.kapazitaet) return;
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
  Speicher_Vorrat_Leeren(ersatz);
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
      abgeben(neu, neu_kapazitaet);
      Liste_Alle_Loeschen(&archiv);
      return false;
    }
  }

  Liste_Alle_Loeschen(&M.archiv);
  Liste_Kopf_Verschieben(&M.archiv, &archiv);
  abgeben(M.eintraege, M.kapazitaet);
  M.eintraege = neu;
  M.anzahl = static_cast<int>(anzahl);
  M.kapazitaet = neu_kapazitaet;
  return true;
}

// ---- the archive of final tables ----

namespace {

constexpr int kKopfWorte = 2;
constexpr int kZeilenWorte = 15;

int archiv_jahr_0() { return Kalender_Get_Datum(0, false)->Jahr; }

uint32_t archiv_schluessel(int32_t wettbewerb, int jahr) {
  return static_cast<uint32_t>(wettbewerb) + STATISTIK_ARCHIV_JAHR_FAKTOR * static_cast<uint32_t>(jahr);
}

// The match days of a competition, -1 when it is unknown.
int spieltage(int32_t wettbewerb) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  return info ? std::clamp(info->SPIELTAGE, 0, TABELLE_MAX_RUNDEN) : -1;
}

int16_t wort(const uint8_t* p, uint32_t i) { return static_cast<int16_t>(Le16_Lesen(p + 2 * i)); }

// The words of an element's block, unpacked; empty when it is damaged.
std::vector<uint8_t> element_entpacken(const Liste_Element* e) {
  std::vector<uint8_t> worte;
  if (e->groesse <= LISTE_KOPF_GROESSE) return worte;
  uint32_t laenge = 0;
  uint8_t* offen = Datei_Entpacken(e->daten, e->groesse - LISTE_KOPF_GROESSE, &laenge);
  if (offen == nullptr) return worte;
  worte.assign(offen, offen + laenge);
  Speicher_Befreien(offen);
  return worte;
}

// Rows and match days of a packed block, checked against its length, so that
// nothing is read past it nor written past a table: false when they disagree.
bool block_pruefen(const uint8_t* gepackt, uint32_t laenge, int* n, int* m) {
  if (gepackt == nullptr || laenge < 2 * kKopfWorte) return false;
  *n = wort(gepackt, 1);
  *m = spieltage(wort(gepackt, 0));
  if (*n < 0 || *n > TABELLE_SORTIER_ZEILEN || *m < 0) return false;
  if (laenge != Statistik_Tabelle_Packen_Groesse(*n, *m)) return false;
  for (int i = 0; i < *n; ++i) {
    const int rang = wort(gepackt, static_cast<uint32_t>(kKopfWorte + kZeilenWorte * i));
    if (rang < 0 || rang >= *n) return false;
  }
  return true;
}

}  // namespace

uint32_t Statistik_Tabelle_Packen_Groesse(int n, int m) {
  const uint32_t bits = static_cast<uint32_t>(std::max(n, 0)) * static_cast<uint32_t>(std::max(m, 0));
  return 2 * (kKopfWorte + kZeilenWorte * static_cast<uint32_t>(std::max(n, 0)) + (bits + 15) / 16 + (bits + 7) / 8);
}

uint32_t Statistik_Tabelle_Packen(const Spiele_Tabelle* t, uint8_t* ziel) {
  if (t == nullptr || ziel == nullptr) return 0;
  const int m = spieltage(t->besitzer);
  // Home flags and results exist for the first 24 rows only.
  if (m < 0 || t->zeilen < 0 || t->zeilen > TABELLE_SORTIER_ZEILEN) return 0;
  const int n = t->zeilen;
  uint32_t w = 0;
  auto schreiben = [&](int32_t wert) { Le16_Schreiben(ziel + 2 * w++, static_cast<uint16_t>(wert)); };
  schreiben(t->besitzer);
  schreiben(n);
  for (int i = 0; i < n; ++i) {
    schreiben(t->ordnung[i]);
    schreiben(t->rang[i]);
    schreiben(t->team[i]);
    for (int sicht = 0; sicht < 3; ++sicht) {
      schreiben(t->spiele[sicht][i]);
      schreiben(t->punkte[sicht][i]);
      schreiben(t->tore[sicht][i]);
      schreiben(t->gegentore[sicht][i]);
    }
  }
  // Bit fields filled from bit 0 up; a partly filled last word is stored too.
  auto bitfeld = [&](int breite, auto wert) {
    uint32_t akku = 0;
    int belegt = 0;
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < m; ++k) {
        akku |= (static_cast<uint32_t>(wert(k, i)) & ((1u << breite) - 1)) << belegt;
        belegt += breite;
        if (belegt == 16) {
          schreiben(static_cast<int32_t>(akku));
          akku = 0;
          belegt = 0;
        }
      }
    if (belegt > 0) schreiben(static_cast<int32_t>(akku));
  };
  bitfeld(1, [&](int k, int i) { return t->heim[k][i]; });
  bitfeld(2, [&](int k, int i) { return t->ergebnis[k][i]; });
  return 2 * w;
}

uint32_t Statistik_Tabelle_Entpacken(Spiele_Tabelle* t, const uint8_t* gepackt, uint32_t laenge) {
  int n = 0, m = 0;
  if (t == nullptr || !block_pruefen(gepackt, laenge, &n, &m)) return 0;
  uint32_t w = 0;
  auto lesen = [&]() { return static_cast<int32_t>(wort(gepackt, w++)); };
  t->besitzer = lesen();
  t->zeilen = lesen();
  for (int i = 0; i < n; ++i) {
    t->ordnung[i] = lesen();
    t->rang[i] = lesen();
    t->team[i] = lesen();
    for (int sicht = 0; sicht < 3; ++sicht) {
      t->spiele[sicht][i] = lesen();
      t->punkte[sicht][i] = lesen();
      t->tore[sicht][i] = lesen();
      t->gegentore[sicht][i] = lesen();
    }
  }
  auto bitfeld = [&](int breite, auto setzen) {
    uint32_t akku = 0;
    int frei = 0;
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < m; ++k) {
        if (frei == 0) {
          akku = static_cast<uint16_t>(lesen());
          frei = 16;
        }
        setzen(k, i, akku & ((1u << breite) - 1));
        akku >>= breite;
        frei -= breite;
      }
  };
  bitfeld(1, [&](int k, int i, uint32_t v) { t->heim[k][i] = static_cast<uint8_t>(v); });
  bitfeld(2, [&](int k, int i, uint32_t v) { t->ergebnis[k][i] = static_cast<uint16_t>(v); });
  return 2 * w;
}

bool Statistik_Saison_Tabelle_Archivieren(const Spiele_Tabelle* t) {
  if (!Statistik_Initialisiert() || t == nullptr) return false;
  const int32_t wettbewerb = t->besitzer;
  if (wettbewerb < 0 || wettbewerb >= static_cast<int32_t>(STATISTIK_ARCHIV_JAHR_FAKTOR)) return false;
  const int jahr = Kalender_Get_Datum_Kopie()->Jahr;
  // Older seasons drop out: the years Y - 20 ... Y of a competition remain.
  for (int y = archiv_jahr_0(); y <= jahr - STATISTIK_ARCHIV_SAISONS; ++y)
    while (Liste_Element* e = Liste_Suche_Element(&M.archiv, archiv_schluessel(wettbewerb, y)))
      Liste_Element_Loeschen(&M.archiv, e);
  // A second final table in one year is another season's (a league whose
  // season ends before the new year ends twice in one): it goes under the
  // next free year. Replacing the first lost the season before.
  int unter = jahr;
  while (Liste_Suche_Element(&M.archiv, archiv_schluessel(wettbewerb, unter)) != nullptr) ++unter;
  std::vector<uint8_t> puffer(Statistik_Tabelle_Packen_Groesse(TABELLE_SORTIER_ZEILEN, TABELLE_MAX_RUNDEN));
  const uint32_t laenge = Statistik_Tabelle_Packen(t, puffer.data());
  if (laenge == 0) return false;
  uint32_t groesse = 0;
  uint8_t* block = Datei_Packen(puffer.data(), laenge, &groesse);
  if (block == nullptr) return false;
  const Liste_Element* e = Liste_Neues_Element(&M.archiv, Liste_Letztes_Element(&M.archiv), block, groesse,
                                               archiv_schluessel(wettbewerb, unter));
  Speicher_Befreien(block);
  return e != nullptr;
}

bool Statistik_Archiv_Tabelle_Holen(Spiele_Tabelle* t, int32_t wettbewerb, int jahr) {
  if (!Statistik_Initialisiert() || t == nullptr || wettbewerb < 0 || jahr < 0) return false;
  const Liste_Element* e = Liste_Suche_Element(&M.archiv, archiv_schluessel(wettbewerb, jahr));
  if (e == nullptr) return false;
  const std::vector<uint8_t> worte = element_entpacken(e);
  return Statistik_Tabelle_Entpacken(t, worte.data(), static_cast<uint32_t>(worte.size())) > 0;
}

int Statistik_Archiv_Jahre(int32_t wettbewerb, int32_t* jahre, int max) {
  if (!Statistik_Initialisiert() || wettbewerb < 0) return 0;
  int n = 0;
  const int bis = Kalender_Get_Datum_Kopie()->Jahr;
  for (int y = archiv_jahr_0(); y <= bis && n < max; ++y)
    if (Liste_Suche_Element(&M.archiv, archiv_schluessel(wettbewerb, y)) != nullptr) {
      if (jahre) jahre[n] = y;
      ++n;
    }
  return n;
}

bool Statistik_Archiv_Team_Zeile(int team, const uint8_t* gepackt, uint32_t laenge, int32_t* platz, int32_t* punkte,
                                 int32_t* minuspunkte, int32_t* tore, int32_t* gegentore) {
  int n = 0, m = 0;
  if (team < 0 || !block_pruefen(gepackt, laenge, &n, &m)) return false;
  auto feld = [&](int zeile, int k) {
    return static_cast<int32_t>(wort(gepackt, kKopfWorte + kZeilenWorte * zeile + k));
  };
  for (int r = 0; r < n; ++r) {
    if (feld(r, 2) != team) continue;
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(wort(gepackt, 0));
    const int32_t spiele = feld(r, 3), p = feld(r, 4);
    if (punkte) *punkte = p;
    if (tore) *tore = feld(r, 5);
    if (gegentore) *gegentore = feld(r, 6);
    if (minuspunkte) *minuspunkte = info && (info->Modus & ENGLISCHE_TABELLE) ? -1 : 2 * spiele - p;
    if (platz) {
      *platz = -1;
      for (int k = 0; k < n; ++k)
        if (feld(k, 0) == r) *platz = k;
    }
    return true;
  }
  return false;
}

int Statistik_Archiv_Team_Platzierungen(int team, int32_t* jahre, int32_t* wettbewerbe, int32_t* plaetze,
                                        int32_t* punkte, int32_t* minuspunkte, int32_t* tore, int32_t* gegentore,
                                        int max) {
  if (!Statistik_Initialisiert()) return 0;
  int n = 0;
  for (Liste_Element* e = Liste_Erstes_Element(&M.archiv); e && n < max; e = Liste_Next_Element(&M.archiv, e)) {
    const std::vector<uint8_t> worte = element_entpacken(e);
    int32_t platz = 0, p = 0, minus = 0, t = 0, g = 0;
    if (!Statistik_Archiv_Team_Zeile(team, worte.data(), static_cast<uint32_t>(worte.size()), &platz, &p, &minus, &t,
                                     &g))
      continue;
    if (jahre) jahre[n] = static_cast<int32_t>(e->schluessel / STATISTIK_ARCHIV_JAHR_FAKTOR);
    if (wettbewerbe) wettbewerbe[n] = static_cast<int32_t>(e->schluessel % STATISTIK_ARCHIV_JAHR_FAKTOR);
    if (plaetze) plaetze[n] = platz;
    if (punkte) punkte[n] = p;
    if (minuspunkte) minuspunkte[n] = minus;
    if (tore) tore[n] = t;
    if (gegentore) gegentore[n] = g;
    ++n;
  }
  return n;
}

int Statistik_Team_Erfolge(int team, int32_t wettbewerb, int32_t* wettbewerbe, int32_t* jahre, int32_t* wert_1,
                           int32_t* wert_2, int32_t* wert_3, int max) {
  if (!Statistik_Initialisiert() || team < 0) return 0;
  int32_t ids[MAX_WETTBEWERBE];
  const int anzahl = Wettbewerb_Get_Liste(-1, ids);
  int n = 0;
  for (int y = Kalender_Get_Datum_Kopie()->Jahr + 30; y >= archiv_jahr_0(); --y)
    for (int i = 0; i < anzahl && n < max; ++i) {
      if (wettbewerb != -1 && ids[i] != wettbewerb) continue;
      int a = -1, b = 0, c = 0;
      if (Spiele_Get_Sieger(ids[i], y, &a, &b, &c) != team) continue;
      if (wettbewerbe) wettbewerbe[n] = ids[i];
      if (jahre) jahre[n] = y;
      if (wert_1) wert_1[n] = a;
      if (wert_2) wert_2[n] = b;
      if (wert_3) wert_3[n] = c;
      ++n;
    }
  return n;
}

int Statistik_Team_Spieleranzahl(int team) {
  if (!Statistik_Initialisiert()) return 0;
  return Teamspieler_Ins_Array(team, nullptr, 0, 0);
}
