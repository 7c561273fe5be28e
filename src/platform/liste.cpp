#include "platform/liste.h"

#include <cstring>
#include <memory>
#include <vector>

#include "host/cp1252.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/fenster.h"
#include "platform/le_bytes.h"
#include "platform/speicher.h"

namespace {

constexpr int kLogZeile = 0xF0000;

Liste* koepfe[LISTE_KOEPFE];
// Slots from here on have never held a head: searches stop here, so the size
// of the table costs nothing. Below the first free slot every slot is taken.
int benutzt_bis = 0;
int erster_freier = 0;
int letzter_index = 0;
Liste_Element* cursor = nullptr;

uint32_t daten_laenge(const Liste_Element* e) { return e->groesse - LISTE_KOPF_GROESSE; }

// ---- key index ----
//
// A list that grows long gets an index of its keys: an insertion that walks
// this many elements to its place makes one. Searches only read the index, so
// lists can be searched from several threads as before; every change keeps it.
constexpr int kIndexAb = 8;

// Per key the number of elements carrying it and the first of them in list order.
struct Schluessel_Eintrag {
  Liste_Element* erstes;
  uint32_t anzahl;  // 0: a free place of the table
  uint32_t schluessel;
};

// The keys of one list in open addressing: a power-of-two table, probed
// place by place, at most half full; a removed key pulls the keys probed
// past it back so that no probe stops short.
class Schluessel_Tabelle {
 public:
  Schluessel_Eintrag* finden(uint32_t schluessel) {
    if (plaetze_.empty()) return nullptr;
    for (std::size_t i = start(schluessel);; i = (i + 1) & maske()) {
      if (plaetze_[i].anzahl == 0) return nullptr;
      if (plaetze_[i].schluessel == schluessel) return &plaetze_[i];
    }
  }
  // The key's entry; a new one holds `erstes` and the count 0.
  Schluessel_Eintrag& holen(uint32_t schluessel, Liste_Element* erstes) {
    if (2 * (belegt_ + 1) > plaetze_.size()) wachsen();
    std::size_t i = start(schluessel);
    for (; plaetze_[i].anzahl != 0; i = (i + 1) & maske())
      if (plaetze_[i].schluessel == schluessel) return plaetze_[i];
    ++belegt_;
    plaetze_[i] = {erstes, 0, schluessel};
    return plaetze_[i];
  }
  void entfernen(Schluessel_Eintrag* eintrag) {
    std::size_t frei = static_cast<std::size_t>(eintrag - plaetze_.data());
    plaetze_[frei].anzahl = 0;
    --belegt_;
    for (std::size_t i = (frei + 1) & maske(); plaetze_[i].anzahl != 0; i = (i + 1) & maske()) {
      // A key stays where it is when its start lies cyclically in (frei, i].
      const std::size_t s = start(plaetze_[i].schluessel);
      if (frei <= i ? (frei < s && s <= i) : (frei < s || s <= i)) continue;
      plaetze_[frei] = plaetze_[i];
      plaetze_[i].anzahl = 0;
      frei = i;
    }
  }

 private:
  std::size_t maske() const { return plaetze_.size() - 1; }
  std::size_t start(uint32_t schluessel) const {
    return static_cast<std::size_t>((schluessel * 0x9E3779B1u) >> 8) & maske();
  }
  void wachsen() {
    std::vector<Schluessel_Eintrag> alt(plaetze_.empty() ? 16 : 2 * plaetze_.size(), Schluessel_Eintrag{});
    alt.swap(plaetze_);
    belegt_ = 0;
    for (const Schluessel_Eintrag& e : alt)
      if (e.anzahl != 0) holen(e.schluessel, e.erstes).anzahl = e.anzahl;
  }
  std::vector<Schluessel_Eintrag> plaetze_;
  std::size_t belegt_ = 0;
};

struct Schluessel_Index {
  const Liste* kopf;  // the head the index belongs to; a copy of the head has none
  Schluessel_Tabelle eintraege;
  // The list's last element (the head while it is empty): appending behind it
  // neither walks to the end nor walks to check that it belongs to the list.
  Liste_Element* letztes;
};

// Indexes by number - 1; the head's `benutzer` holds the number.
std::vector<std::unique_ptr<Schluessel_Index>> indizes;
std::vector<uint32_t> freie_indizes;

Schluessel_Index* index_von(const Liste* kopf) {
  if (!kopf || kopf->vorher || kopf->benutzer == 0 || kopf->benutzer > indizes.size()) return nullptr;
  Schluessel_Index* ix = indizes[kopf->benutzer - 1].get();
  return ix && ix->kopf == kopf ? ix : nullptr;
}

void index_freigeben(Liste* kopf) {
  if (!kopf) return;
  if (index_von(kopf)) {
    indizes[kopf->benutzer - 1].reset();
    freie_indizes.push_back(kopf->benutzer);
  }
  kopf->benutzer = 0;
}

// The first element with the key from `e` on, null when there is none.
Liste_Element* erstes_ab(Liste_Element* e, uint32_t schluessel) {
  while (e && e->schluessel != schluessel) e = e->naechstes;
  return e;
}

void index_eintragen(Schluessel_Index& ix, Liste* kopf, Liste_Element* e) {
  Schluessel_Eintrag& s = ix.eintraege.holen(e->schluessel, e);
  if (s.anzahl++ == 0) return;
  // It is the new first when it stands before the old one: at the front,
  // directly before it, or found before it by walking on; at the end it is not.
  if (e->vorher == kopf || e->naechstes == s.erstes) {
    s.erstes = e;
  } else if (e->naechstes != nullptr) {
    Liste_Element* k = e->naechstes;
    while (k && k != s.erstes) k = k->naechstes;
    if (k) s.erstes = e;
  }
}

// Before `e` leaves the list: the next element with its key becomes the first.
void index_austragen(Schluessel_Index& ix, Liste_Element* e) {
  Schluessel_Eintrag* s = ix.eintraege.finden(e->schluessel);
  if (!s) return;
  if (--s->anzahl == 0) {
    ix.eintraege.entfernen(s);
  } else if (s->erstes == e) {
    s->erstes = erstes_ab(e->naechstes, e->schluessel);
    if (!s->erstes) ix.eintraege.entfernen(s);
  }
}

void index_anlegen(Liste* kopf) {
  uint32_t nummer;
  if (!freie_indizes.empty()) {
    nummer = freie_indizes.back();
    freie_indizes.pop_back();
  } else {
    indizes.emplace_back();
    nummer = static_cast<uint32_t>(indizes.size());
  }
  auto ix = std::make_unique<Schluessel_Index>();
  ix->kopf = kopf;
  ix->letztes = kopf;
  for (Liste_Element* e = kopf->naechstes; e; e = e->naechstes) {
    ++ix->eintraege.holen(e->schluessel, e).anzahl;
    ix->letztes = e;
  }
  indizes[nummer - 1] = std::move(ix);
  kopf->benutzer = nummer;
}

Liste_Element* index_suchen(Schluessel_Index& ix, uint32_t schluessel) {
  const Schluessel_Eintrag* s = ix.eintraege.finden(schluessel);
  return s ? s->erstes : nullptr;
}

void kopf_leeren(Liste* kopf) {
  kopf->vorher = nullptr;
  kopf->naechstes = nullptr;
  kopf->daten = nullptr;
  kopf->groesse = 0;
}

// The header of one element in the list format. Pointers are written as 0 and the
// data field as 1 ("data follows"); readers take only the data flag, key and size.
void kopf_schreiben(uint8_t* p, const Liste_Element* e) {
  Le32_Schreiben(p, LISTE_MARKE_ELEMENT);
  Le32_Schreiben(p + 4, 0);
  Le32_Schreiben(p + 8, 0);
  Le32_Schreiben(p + 12, e->daten ? 1 : 0);
  Le32_Schreiben(p + 16, e->schluessel);
  Le32_Schreiben(p + 20, e->groesse);
  Le32_Schreiben(p + 24, e->benutzer);
}

struct Gelesener_Kopf {
  bool hat_daten;
  uint32_t schluessel;
  uint32_t groesse;
};

Gelesener_Kopf kopf_lesen(const uint8_t* p) { return {Le32_Lesen(p + 8) != 0, Le32_Lesen(p + 12), Le32_Lesen(p + 16)}; }

// A stored element is taken only with a size that covers its header and stays
// below the limit, so a damaged file can neither underflow nor allocate without bound.
bool groesse_gueltig(uint32_t groesse) { return groesse >= LISTE_KOPF_GROESSE && groesse <= LISTE_ELEMENT_MAX; }

// Reads stored elements from a source until the end word. The source reads
// exactly n bytes into a buffer or fails. On damage the list is left empty.
template <typename Quelle>
bool elemente_lesen(Liste* kopf, Quelle&& lesen) {
  Liste_Element* letztes = kopf;
  for (;;) {
    uint8_t wort[4];
    if (!lesen(wort, 4)) break;
    const uint32_t marke = Le32_Lesen(wort);
    if (marke == LISTE_MARKE_ENDE) return true;
    if (marke != LISTE_MARKE_ELEMENT) break;
    uint8_t kopf_bytes[LISTE_KOPF_GROESSE];
    if (!lesen(kopf_bytes, LISTE_KOPF_GROESSE)) break;
    const Gelesener_Kopf k = kopf_lesen(kopf_bytes);
    if (!groesse_gueltig(k.groesse)) break;
    const uint32_t laenge = k.groesse - LISTE_KOPF_GROESSE;
    Liste_Element* e = Liste_Neues_Element(kopf, letztes, nullptr, laenge, k.schluessel);
    if (!e) break;
    letztes = e;
    if (k.hat_daten && laenge > 0 && !lesen(e->daten, laenge)) break;
  }
  Liste_Alle_Loeschen(kopf);
  Liste_Neu(kopf);
  return false;
}

}  // namespace

int Liste_Index(const Liste* kopf) {
  if (!kopf) return -1;
  if (koepfe[letzter_index] == kopf) return letzter_index;
  for (int i = 0; i < benutzt_bis; ++i) {
    if (koepfe[i] == kopf) {
      letzter_index = i;
      return i;
    }
  }
  return -1;
}

void Liste_Registrieren(Liste* kopf) {
  if (Liste_Index(kopf) >= 0) Liste_Alle_Loeschen(kopf);
  index_freigeben(kopf);
  for (int i = erster_freier; i < LISTE_KOEPFE; ++i) {
    if (!koepfe[i]) {
      koepfe[i] = kopf;
      erster_freier = i + 1;
      if (i >= benutzt_bis) benutzt_bis = i + 1;
      return;
    }
  }
  Programm_Ende("%s", "Listen-Verwaltung ist übergelaufen..."_w);
}

void Liste_Neu(Liste* kopf) {
  if (!kopf) return;
  Liste_Registrieren(kopf);
  kopf_leeren(kopf);
  cursor = kopf;
}

Liste_Element* Liste_Neues_Element(Liste* kopf, Liste_Element* nach, const void* daten, uint32_t groesse,
                                   uint32_t schluessel) {
  if (Liste_Index(kopf) < 0) return nullptr;
  Liste_Element* knoten = kopf;
  int schritte = 0;
  Schluessel_Index* index = index_von(kopf);
  if (nach && index && nach == index->letztes) {
    knoten = nach;
  } else if (nach) {
    while (knoten && knoten != nach) {
      knoten = knoten->naechstes;
      ++schritte;
    }
    if (!knoten) return nullptr;
  }
  if (groesse == 0) groesse = 1;
  if (groesse > UINT32_MAX - LISTE_KOPF_GROESSE) return nullptr;
  auto* e = static_cast<Liste_Element*>(Speicher_Anfordern(sizeof(Liste_Element) + groesse));
  if (!e) return nullptr;
  e->daten = reinterpret_cast<uint8_t*>(e) + sizeof(Liste_Element);
  if (daten)
    std::memcpy(e->daten, daten, groesse);
  else
    std::memset(e->daten, 0, groesse);
  e->schluessel = schluessel;
  e->groesse = groesse + LISTE_KOPF_GROESSE;
  e->benutzer = 0;
  e->vorher = knoten;
  e->naechstes = knoten->naechstes;
  if (knoten->naechstes) knoten->naechstes->vorher = e;
  knoten->naechstes = e;
  if (index) {
    index_eintragen(*index, kopf, e);
    if (!e->naechstes) index->letztes = e;
  } else if (schritte >= kIndexAb) {
    index_anlegen(kopf);
  }
  return e;
}

Liste_Element* Liste_Element_Loeschen(Liste* kopf, Liste_Element* element) {
  if (Liste_Index(kopf) < 0) return nullptr;
  if (!element) {
    Liste_Alle_Loeschen(kopf);
    Liste_Neu(kopf);
    return nullptr;
  }
  if (element == kopf) {
    Status_Text(kLogZeile, "%s", "Listenkopf nicht löschen"_w);
    Eingabe_Warte_Auf_Taste();
    return kopf;
  }
  Liste_Element* knoten = kopf->naechstes;
  while (knoten && knoten != element) knoten = knoten->naechstes;
  if (!knoten) {
    Status_Text(kLogZeile, "%s", "Löschelement nicht da"_w);
    return element;
  }
  Liste_Element* vorher = element->vorher;
  if (Schluessel_Index* ix = index_von(kopf)) {
    index_austragen(*ix, element);
    if (ix->letztes == element) ix->letztes = vorher;
  }
  cursor = vorher;
  vorher->naechstes = element->naechstes;
  if (element->naechstes) element->naechstes->vorher = vorher;
  if (element->groesse == 0) Programm_Ende("%s", "Element Löschen: Liste wurde manipuliert!"_w);
  Speicher_Befreien(element);
  return vorher;
}

bool Liste_Alle_Loeschen(Liste* kopf) {
  const int index = Liste_Index(kopf);
  if (index < 0) return false;
  index_freigeben(kopf);
  while (kopf->naechstes) {
    if (!Liste_Element_Loeschen(kopf, kopf->naechstes)) Programm_Ende("%s", "Alle löschen: Liste wurde manipuliert!"_w);
  }
  koepfe[index] = nullptr;
  if (index < erster_freier) erster_freier = index;
  cursor = nullptr;
  return true;
}

bool Liste_Kopf_Verschieben(Liste* neu, Liste* alt) {
  const int index = Liste_Index(alt);
  if (index < 0 || !neu) return false;
  if (neu != alt) index_freigeben(neu);
  Schluessel_Index* ix = index_von(alt);
  koepfe[index] = neu;
  std::memmove(neu, alt, sizeof(Liste));
  if (neu->naechstes) neu->naechstes->vorher = neu;
  // The index goes with the list; the old head keeps none.
  if (ix) {
    ix->kopf = neu;
    if (ix->letztes == alt) ix->letztes = neu;
  }
  if (neu != alt) alt->benutzer = 0;
  return true;
}

bool Liste_Anhaengen(Liste* ziel, Liste_Element* nach, Liste* quelle) {
  if (Liste_Index(ziel) < 0 || Liste_Index(quelle) < 0) return false;
  for (Liste_Element* e = Liste_Erstes_Element(quelle); e; e = Liste_Next_Element(quelle, e)) {
    if (!Liste_Neues_Element(ziel, nach, e->daten, daten_laenge(e), e->schluessel)) return false;
  }
  return true;
}

bool Liste_Kopieren(Liste* quelle, Liste* ziel) {
  if (Liste_Index(ziel) < 0 || Liste_Index(quelle) < 0) return false;
  Liste_Element* letztes = Liste_Letztes_Element(ziel);
  for (Liste_Element* e = quelle->naechstes; e; e = e->naechstes) {
    letztes = Liste_Neues_Element(ziel, letztes, e->daten, daten_laenge(e), e->schluessel);
    if (!letztes) return false;
  }
  return true;
}

int Liste_Anzahl(const Liste_Element* knoten) {
  if (!knoten) knoten = cursor;
  int anzahl = 0;
  for (const Liste_Element* e = knoten ? knoten->naechstes : nullptr; e; e = e->naechstes) ++anzahl;
  return anzahl;
}

Liste_Element* Liste_Letztes_Element(Liste_Element* knoten) {
  if (!knoten) knoten = cursor;
  if (!knoten) return nullptr;
  if (const Schluessel_Index* ix = index_von(knoten)) return ix->letztes;
  while (knoten->naechstes) knoten = knoten->naechstes;
  return knoten;
}

Liste_Element* Liste_Suche_Element(Liste_Element* knoten, uint32_t schluessel) {
  if (!knoten) knoten = cursor;
  if (!knoten) return nullptr;
  if (Schluessel_Index* ix = index_von(knoten)) return index_suchen(*ix, schluessel);
  return erstes_ab(knoten->naechstes, schluessel);
}

Liste_Element* Liste_Suche_String(Liste_Element* knoten, const char* text) {
  if (!knoten) knoten = cursor;
  if (!text) return nullptr;
  const std::size_t n = std::strlen(text);
  for (Liste_Element* e = knoten ? knoten->naechstes : nullptr; e; e = e->naechstes) {
    // The data need not hold a terminator: compare only within the element.
    if (e->daten && daten_laenge(e) > n && std::memcmp(e->daten, text, n + 1) == 0) return e;
  }
  return nullptr;
}

Liste_Element* Liste_Erstes_Element(Liste* kopf) {
  if (Liste_Index(kopf) < 0) return nullptr;
  cursor = kopf->naechstes;
  return cursor;
}

Liste_Element* Liste_Next_Element(Liste*, Liste_Element* element) {
  cursor = element ? element->naechstes : nullptr;
  return cursor;
}

Liste_Element* Liste_Cursor_Weiter() {
  if (cursor) cursor = cursor->naechstes;
  return cursor;
}

void Liste_Cursor_Setzen(Liste_Element* element) { cursor = element; }

bool Liste_Cursor_Auf_Element(Liste* kopf, Liste_Element* element) {
  if (!kopf) {
    cursor = element;
    return true;
  }
  if (Liste_Index(kopf) < 0) return false;
  Liste_Element* knoten = kopf;
  for (;;) {
    if (knoten == element) {
      cursor = element;
      return true;
    }
    if (!knoten->naechstes) break;
    knoten = knoten->naechstes;
  }
  cursor = knoten;
  return false;
}

Liste_Element* Liste_Get_Element(Liste*, Liste_Element* element) {
  Status_Text(kLogZeile, "Liste_Get_Element ist sinnlos...");
  Status_Text(kLogZeile, "%s", "Liste_Next_Element liefert das Element zurück..."_w);
  return element;
}

uint32_t Liste_In_Speicher(uint8_t** block, Liste* kopf, uint32_t filter) {
  if (!block) return 0;
  *block = nullptr;
  if (Liste_Index(kopf) < 0) return 0;
  auto passt = [filter](const Liste_Element* e) { return filter == LISTE_ALLE_SCHLUESSEL || e->schluessel == filter; };
  uint64_t laenge = 4;
  for (const Liste_Element* e = kopf->naechstes; e; e = e->naechstes)
    if (passt(e)) laenge += 4 + LISTE_KOPF_GROESSE + (e->daten ? daten_laenge(e) : 0);
  if (laenge > UINT32_MAX) return 0;
  auto* p = static_cast<uint8_t*>(Speicher_Anfordern(laenge));
  if (!p) return 0;
  uint8_t* w = p;
  for (const Liste_Element* e = kopf->naechstes; e; e = e->naechstes) {
    if (!passt(e)) continue;
    kopf_schreiben(w, e);
    w += 4 + LISTE_KOPF_GROESSE;
    if (e->daten) {
      std::memcpy(w, e->daten, daten_laenge(e));
      w += daten_laenge(e);
    }
  }
  Le32_Schreiben(w, LISTE_MARKE_ENDE);
  *block = p;
  return static_cast<uint32_t>(laenge);
}

bool Liste_Aus_Speicher(const uint8_t* block, uint32_t laenge, Liste* kopf) {
  if (Liste_Index(kopf) < 0) return false;
  Liste_Alle_Loeschen(kopf);
  Liste_Neu(kopf);
  if (!block) return false;
  uint32_t position = 0;
  return elemente_lesen(kopf, [&](void* ziel, uint32_t n) {
    if (n > laenge - position) return false;
    std::memcpy(ziel, block + position, n);
    position += n;
    return true;
  });
}

bool Liste_Speichern(Disk_Datei* datei, Liste* kopf) {
  if (Liste_Index(kopf) < 0) return false;
  bool ok = true;
  for (const Liste_Element* e = kopf->naechstes; e; e = e->naechstes) {
    uint8_t kopf_bytes[4 + LISTE_KOPF_GROESSE];
    kopf_schreiben(kopf_bytes, e);
    ok = Disk_Block_Schreiben(datei, kopf_bytes, sizeof kopf_bytes) && ok;
    if (e->daten) ok = Disk_Block_Schreiben(datei, e->daten, daten_laenge(e)) && ok;
  }
  uint8_t ende[4];
  Le32_Schreiben(ende, LISTE_MARKE_ENDE);
  return Disk_Block_Schreiben(datei, ende, 4) && ok;
}

bool Liste_Laden(Disk_Datei* datei, Liste* kopf) {
  if (Liste_Index(kopf) < 0) return false;
  Liste_Alle_Loeschen(kopf);
  Liste_Neu(kopf);
  // A short read sets the file's error flag and fails every later read, so the
  // loop ends at the first one.
  return elemente_lesen(kopf, [&](void* ziel, uint32_t n) { return Disk_Block_Lesen(datei, ziel, n); });
}
