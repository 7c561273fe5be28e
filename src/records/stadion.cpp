/*
 * Keeps the stadiums of the teams in one list keyed by team number, beside fixed catalogues of
 * models, blocks and builders. Stadion_Vorlage_Bauen fills a template block by block,
 * Stadion_Anlegen turns a template into a stored record, and the queries then look it up by team.
 * Stadion_Init has to run before stadiums can be added or queried; Stadion_Laden calls it itself
 * when needed. Saving and loading go through the same field templates, so both directions share
 * one byte layout. The list, the rotation and the builders' live values are shared by all threads,
 * while the copy handed out by Stadion_Zeiger belongs to the calling thread.
 */
#include "records/stadion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/cp1252.h"
#include "records/satz_puffer.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/liste.h"
#include "platform/zufall.h"
#include "records/kalender.h"

namespace {

// One stored stadium: the record and its two optional parts in one element;
// the record's pointers name the parts it has.
struct Satz {
  // The list receives a Satz as an address and a byte count, so it must stay trivially copyable:
  // no strings or vectors among its members.
  Stadion_Daten d;
  Stadion_Zusatz z;
  Stadion_Saison s;
};

constexpr int32_t kFormatMarke = -1;
constexpr int kVorlageBytes = 30;

// Picture numbers of the models run from 805 to 970 over the catalogue.
constexpr int32_t bild(int nr) { return nr == 0 ? 0 : 805 + (nr - 1) * 165 / 34; }

// The last argument is the block the model belongs to. All stand models pass 0, because the six
// stand blocks 0..5 share them, and any value up to 5 is stored as 0. The 1000 is set for stands
// and for the parking block 10 and is 0 for the other facilities.
#define M(nr, name, text, verschleiss, komfort, plaetze, preis, b0, b1, b2, b3, b4, art, wochen, block)   \
  {                                                                                                       \
    name, text, verschleiss, bild(nr), komfort, plaetze, preis, (block) <= 5 || (block) == 10 ? 1000 : 0, \
        static_cast<uint8_t>((block) <= 5 ? 0 : (block)), {b0, b1, b2, b3, b4}, art, wochen               \
  }

// The row index is the model number that blocks store and save games carry, and kBloecke refers to
// runs of these rows. Moving or inserting a row therefore changes what existing stadiums consist
// of.
const Stadion_Modell kModelle[STADION_MODELLE] = {
    {"Nichts"_w, "Wirklich leer"_w, 0.0f, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0}, 0, 0},
    M(1, "Sisi"_w, "Einfache Betontribüne"_w, 0.15f, 1, 25000, 50000, 1, 1, 1, 0, 0, 10, 17, 0),
    M(2, "Sergo"_w, "Betontribüne mit Dach"_w, 0.2f, 2, 25000, 90000, 1, 1, 1, 0, 0, 6, 19, 0),
    M(3, "Jolli"_w, "Tribüne mit Schalensitzen"_w, 0.25f, 2, 18000, 80000, 1, 1, 1, 1, 0, 9, 19, 0),
    M(4, "Wullo"_w, "Überdachte Tribüne mit Schalensitzen"_w, 0.25f, 3, 18000, 125000, 1, 0, 0, 1, 1, 5, 21, 0),
    M(5, "Örno"_w, "Komfortsitze"_w, 0.3f, 3, 16000, 120000, 0, 1, 0, 1, 1, 5, 21, 0),
    M(6, "Leto"_w, "Ledersitze überdacht"_w, 0.4f, 4, 14000, 190000, 0, 0, 0, 1, 1, 5, 26, 0),
    M(7, "Manu"_w, "Anzeigetafel, handbetrieben"_w, 0.05f, 2, 0, 400000, 1, 1, 1, 0, 0, 0, 2, 6),
    M(8, "Elek"_w, "Anzeigetafel, elektrisch"_w, 0.2f, 4, 0, 800000, 1, 1, 1, 1, 0, 0, 3, 6),
    M(9, "Suporo"_w, "Elektronische Anzeigetafel"_w, 0.4f, 6, 0, 1300000, 0, 1, 0, 1, 1, 0, 3, 6),
    M(10, "Videlino"_w, "Hi-Tech-Videowand"_w, 0.6f, 8, 0, 2500000, 0, 0, 0, 1, 1, 0, 6, 6),
    M(11, "Lito"_w, "Kleine Flutlichtanlage"_w, 0.7f, 4, 0, 400000, 1, 1, 1, 0, 0, 0, 3, 7),
    M(12, "Lumi"_w, "Flutlichtanlage für gehobene Ansprüche"_w, 0.5f, 6, 0, 900000, 1, 1, 0, 1, 0, 0, 4, 7),
    M(13, "Fulmen"_w, "Großmast Flutlichtanlage"_w, 0.4f, 8, 0, 1400000, 0, 1, 0, 1, 1, 0, 6, 7),
    M(14, "Solfomp"_w, "Die Flutlichtanlage mit dem Tag-Hell-Effekt"_w, 0.4f, 10, 0, 2200000, 0, 0, 1, 1, 1, 0, 6, 7),
    M(15, "Heizi"_w, "Rasenheizung für kleine Geldbeutel"_w, 1.0f, 2, 0, 800000, 1, 1, 1, 1, 0, 0, 12, 8),
    M(16, "Prowarmo"_w, "Selbstregulierende Rasenheizung"_w, 0.5f, 5, 0, 1300000, 1, 1, 1, 1, 1, 0, 10, 8),
    M(17, "Vippo"_w, "Komfortable Sitzschalen"_w, 0.15f, 1, 0, 200000, 1, 1, 1, 0, 0, 0, 2, 9),
    M(18, "Vippino"_w, "Komfortable Sitzschalen mit Textilbezug"_w, 0.6f, 3, 0, 350000, 1, 1, 1, 1, 0, 0, 4, 9),
    M(19, "Susitzi"_w, "Ledersessel mit Getränkehalter"_w, 0.8f, 5, 0, 900000, 0, 0, 1, 1, 1, 0, 5, 9),
    M(20, "Schlaraffi"_w, "Beheizte Ledersessel mit LCD-Monitor und Internet"_w, 1.2f, 9, 0, 1600000, 0, 0, 0, 1, 1, 0,
      8, 9),
    M(21, "Parko"_w, "Parkplatz mit gezeichneter Parkbuchtmarkierung"_w, 0.15f, 1, 25000, 50000, 1, 1, 1, 0, 0, 0, 14,
      10),
    M(22, "Caro"_w, "Parkplatz mit Grünstreifen Parkbuchtmarkierung"_w, 0.2f, 2, 20000, 75000, 0, 1, 1, 1, 1, 0, 19,
      10),
    M(23, "Plazo"_w, "Parkhaus "_w, 0.2f, 2, 40000, 150000, 0, 0, 0, 1, 1, 0, 32, 10),
    M(24, "Sekuro"_w, "Verzinkte Zaunanlage"_w, 0.05f, 4, 0, 700000, 1, 1, 1, 0, 0, 0, 4, 11),
    M(25, "Polizo"_w, "Verzinkte Zaunanlage, erhöht, mit Panikentriegelung"_w, 0.15f, 8, 0, 1100000, 1, 1, 1, 0, 1, 0,
      4, 11),
    M(26, "Randalo"_w, "Vollverzinkt, Kameras,automatische Panikentriegelung"_w, 0.4f, 12, 0, 2600000, 0, 0, 1, 1, 1, 0,
      4, 11),
    M(27, "Graso"_w, "Strapazierfähige Rasenkultur"_w, 0.1f, 1, 0, 200000, 1, 1, 0, 0, 0, 0, 5, 12),
    M(28, "Vegato"_w, "Hochwertige Rasenkultur für große Belastungen"_w, 0.2f, 3, 0, 450000, 1, 1, 1, 1, 1, 0, 6, 12),
    M(29, "Billi"_w, "Der Profirasen, gentechnisch optimiert, Import aus den USA"_w, 0.05f, 6, 0, 1200000, 0, 0, 1, 1,
      1, 0, 2, 12),
    M(30, "Schuli"_w, "Nach neuesten Erkenntnissen konzipierte Sportschule"_w, 0.2f, 8, 0, 4000000, 1, 1, 1, 1, 1, 0,
      20, 13),
    M(31, "Traino"_w, "Das ultimative Gelände mit allem Schnick-Schnack"_w, 0.3f, 8, 0, 6000000, 1, 1, 1, 1, 1, 0, 23,
      14),
    M(32, "Sanato"_w, "Staatlich subventionierte Rehaklinik"_w, 0.2f, 8, 0, 2000000, 1, 1, 1, 1, 1, 0, 40, 15),
    M(33, "Schoppi"_w, "Verkaufsstelle für Merchandisingartikel aller Art"_w, 0.6f, 8, 4, 1200000, 1, 1, 1, 1, 1, 0, 3,
      16),
    M(34, "Lofoli"_w, "Die Snack-Station gegen jeden Hunger"_w, 0.6f, 8, 4, 1200000, 1, 1, 1, 1, 1, 0, 3, 17),
    M(35, "Lufti"_w, "Hochmoderner Flughafen mit 3 Landebahnen"_w, 0.01f, 8, 0, 400000000, 1, 1, 1, 1, 1, 0, 86, 18),
};
#undef M

// The live fields (discount, offer) change weekly and travel in the save game.
const Stadion_Bauherr kBauherrenStart[STADION_BAUHERREN] = {
    {"Blitzbau GmbH"_w, "Baut schnell, aber nicht jeder Handwerker ist vom Fach."_w, 60, 60, 90, 0, 0, 0},
    {"Gebrüder Gründlich"_w, "Familienbetrieb: gründlich, aber langsam."_w, 80, 130, 80, 0, 0, 0},
    {"Solide Bau AG"_w, "Gute Arbeit zum fairen Preis."_w, 100, 100, 90, 0, 0, 0},
    {"Meisterhaus Bau"_w, "Überdurchschnittliche Arbeit."_w, 120, 90, 110, 0, 0, 0},
    {"Arena Royal Konstrukt"_w, "Hervorragend und teuer."_w, 150, 70, 140, 0, 0, 0},
};

// The models a block accepts are one consecutive run in kModelle, given by its first number and
// its length. Flutlicht with 11 and 4 accepts the models 11..14.
struct Block_Text {
  const char* name;
  const char* artikel;
  int8_t erstes;
  int8_t anzahl;
};
// clang-format off
const Block_Text kBloecke[STADION_BLOECKE] = {
    {"Nord-West-Kurve", "die", 1, 6},   {"Nord-Tribüne"_w, "die", 1, 6},    {"Nord-Ost-Kurve", "die", 1, 6},
    {"Süd-Ost-Kurve"_w, "die", 1, 6},   {"Süd-Tribüne"_w, "die", 1, 6},     {"Süd-West-Kurve"_w, "die", 1, 6},
    {"Anzeigetafel", "die", 7, 4},      {"Flutlicht", "das", 11, 4},         {"Rasenheizung", "die", 15, 2},
    {"VIP-Tribüne"_w, "die", 17, 4},    {"Parkplatzanlage", "die", 21, 3},   {"Sicherheit", "die", 24, 3},
    {"Rasen", "der", 27, 3},            {"Sportschule", "die", 30, 1},       {"Trainingsgelände"_w, "das", 31, 1},
    {"Rehazentrum", "das", 32, 1},      {"Fanshop", "der", 33, 1},           {"Imbißbude"_w, "die", 34, 1},
    {"Flughafen", "der", 35, 1},
};
// clang-format on

bool initialisiert = false;
// The head of the list holds no stadium itself; walks start at its naechstes.
Liste liste = {};
int32_t rotation = 0;
Stadion_Bauherr bauherren[STADION_BAUHERREN] = {};
// Each thread's own: a match is set up on a thread of the day's round.
thread_local Satz kopie;
Satz unbekannt;

bool stadion_check() {
  if (!initialisiert) Debug_Printf("%s", "Stadion muß initialisiert werden"_w);
  return initialisiert;
}

// A copied Satz still points at the parts of its source. This has to run after each copy whose
// parts will be used, so that d refers to the z and s lying beside it. The caller passes which
// parts exist, since the old pointers serve only for that answer.
void zeiger_richten(Satz& s, bool zusatz, bool saison) {
  s.d.zusatz = zusatz ? &s.z : nullptr;
  s.d.saison = saison ? &s.s : nullptr;
}

// A negative team is turned away first, because the cast to the unsigned key would make 4294967295
// of -1.
Satz* satz_suchen(int32_t team) {
  if (team < 0) return nullptr;
  Liste_Element* e = Liste_Suche_Element(&liste, static_cast<uint32_t>(team));
  return e ? static_cast<Satz*>(e->daten) : nullptr;
}

// Model 0, the empty block, belongs to no run and gives false here, so callers treat it
// separately.
bool modell_von_block(int32_t block, int32_t modell) {
  if (block < 0 || block >= STADION_BLOECKE) return false;
  const Block_Text& b = kBloecke[block];
  return modell >= b.erstes && modell < b.erstes + b.anzahl;
}

// ---- the save section, field by field ----

template <typename P, typename F>
void gleitzahl(P& p, F& wert, bool& ungueltig) {
  Satz_Gleitzahl(p, wert);
  // The flag is only ever set, never cleared, so one call chain can collect the result of many
  // fields and the caller tests it once at the end. When writing, the check is not compiled in.
  if constexpr (P::liest) {
    if (!std::isfinite(wert)) ungueltig = true;
  }
}

template <typename P>
void block_felder(P& p, Stadion_Block& b, bool& ungueltig) {
  p.zahl(b.arbeit_ende);
  p.zahl(b.fertig);
  gleitzahl(p, b.zustand, ungueltig);
  p.zahl(b.plaetze);
  p.zahl(b.bauherr);
  p.zahl(b.modell);
  p.zahl(b.qualitaet);
  p.zahl(b.frei);
}

// The 456 bytes of the record; the two pointer words say only whether a part
// follows.
template <typename P>
void daten_felder(P& p, Stadion_Daten& d, uint32_t& mit_zusatz, uint32_t& mit_saison, bool& ungueltig) {
  // The order of these calls is the save layout. A field moved, added or resized here shifts
  // everything behind it and no longer agrees with STADION_DATEN_BYTES, against which
  // Stadion_Laden checks the length.
  p.zahl(d.team);
  p.text(d.name, kVorlageBytes);
  p.zahl(d.stimmung);
  p.zahl(d.frei);
  for (Stadion_Block& b : d.bloecke) block_felder(p, b, ungueltig);
  for (float& f : d.preise) gleitzahl(p, f, ungueltig);
  p.zahl(d.dauerkarten);
  gleitzahl(p, d.dauerkarten_preis, ungueltig);
  p.zahl(mit_zusatz);
  p.zahl(mit_saison);
}

template <typename P>
void zusatz_felder(P& p, Stadion_Zusatz& z, bool& ungueltig) {
  gleitzahl(p, z.zuschlag, ungueltig);
  p.zahl(z.ab_platz);
  p.zahl(z.immer);
  p.zahl(z.nur_top);
  p.zahl(z.randale);
  p.zahl(z.frei);
}

template <typename P>
void saison_felder(P& p, Stadion_Saison& s, bool& ungueltig) {
  p.zahl(s.frei);
  p.zahlen(s.wettbewerb);
  p.leer(1);
  for (float& f : s.hoechste_einnahme) gleitzahl(p, f, ungueltig);
  p.zahlen(s.hoechste_zuschauer);
  // Spectators and receipts alternate slot by slot in this loop and the two after it, whereas the
  // fields before and behind are written as whole arrays. Merging the loops would change the
  // layout.
  for (int i = 0; i < STADION_SLOTS; ++i) {
    p.zahl(s.tag_zuschauer[i]);
    p.zahl(s.tag_einnahme[i]);
  }
  for (int i = 0; i < STADION_SLOTS; ++i) {
    p.text(s.gast_zuschauer[i], STADION_NAME_LAENGE);
    p.text(s.gast_einnahme[i], STADION_NAME_LAENGE);
  }
  for (int i = 0; i < STADION_SLOTS; ++i) {
    p.zahlen(s.tore_zuschauer[i]);
    p.zahlen(s.tore_einnahme[i]);
  }
  p.zahlen(s.heimspiele);
  p.zahlen(s.zuschauer);
  p.zahlen(s.einnahmen);
  for (auto& reihe : s.historie) p.zahlen(reihe);
  p.zahlen(s.historie_spiel);
  p.zahl(s.historie_anzahl);
  p.zahlen(s.auslastung);
  p.zahlen(s.raten);
  p.leer(2);
}

// A record read from a save game keeps its numbers in their ranges; names are
// always terminated.
// Places, tickets and prices stay far below what their sums and products in
// the attendance could overflow.
constexpr int32_t kPlaetzeMax = 1000000;
constexpr float kPreisMax = 1.0e6f;

bool satz_gueltig(Satz& s, uint32_t team) {
  Stadion_Daten& d = s.d;
  d.name[STADION_NAME_LAENGE - 1] = 0;
  // The number inside the record has to equal the key of its list element, because lookups go by
  // the key while Stadion_Teams reports the number in the record.
  if (d.team != static_cast<int32_t>(team) || d.stimmung > 100) return false;
  if (d.dauerkarten < 0 || d.dauerkarten > kPlaetzeMax * STADION_TRIBUENEN) return false;
  // The negated form also refuses NaN, for which each comparison is false; d.zustand-style tests
  // with < and > would let it through and rely on the finite check made while reading.
  if (!(d.dauerkarten_preis >= 0.0f && d.dauerkarten_preis <= kPreisMax * 100)) return false;
  for (float p : d.preise)
    if (!(p >= 0.0f && p <= kPreisMax)) return false;
  for (int b = 0; b < STADION_BLOECKE; ++b) {
    const Stadion_Block& k = d.bloecke[b];
    // A stored model must fit its own block: model 12 is accepted in the floodlight block but
    // refused in the scoreboard block, whose run is 7..10.
    if (k.modell != 0 && !modell_von_block(b, k.modell)) return false;
    if (k.modell < 0 || k.bauherr >= STADION_BAUHERREN || k.plaetze < 0 || k.plaetze > kPlaetzeMax ||
        k.zustand < 0.0f || k.zustand > 100.0f)
      return false;
  }
  // The optional parts are tested only where the record has them, so zeiger_richten must have run
  // before this function is called.
  if (d.zusatz && !(s.z.zuschlag >= 0.0f && s.z.zuschlag <= 1000.0f)) return false;
  if (d.saison) {
    Stadion_Saison& z = s.s;
    if (z.historie_anzahl < 0 || z.historie_anzahl > STADION_HISTORIE) return false;
    for (int i = 0; i < STADION_SLOTS; ++i) {
      z.gast_zuschauer[i][STADION_NAME_LAENGE - 1] = 0;
      z.gast_einnahme[i][STADION_NAME_LAENGE - 1] = 0;
      if (z.heimspiele[i] < 0 || z.zuschauer[i] < 0 || z.einnahmen[i] < 0 || z.hoechste_zuschauer[i] < 0) return false;
      if (z.auslastung[i] > 100) return false;
    }
  }
  return true;
}

}  // namespace

const Stadion_Modell* Stadion_Modell_Zeiger(int32_t modell) {
  return modell >= 0 && modell < STADION_MODELLE ? &kModelle[modell] : nullptr;
}

const Stadion_Bauherr* Stadion_Bauherr_Zeiger(int32_t bauherr) {
  return bauherr >= 0 && bauherr < STADION_BAUHERREN ? &bauherren[bauherr] : nullptr;
}

const char* Stadion_Block_Name(int32_t block) {
  return block >= 0 && block < STADION_BLOECKE ? kBloecke[block].name : "";
}

const char* Stadion_Block_Artikel(int32_t block) {
  return block >= 0 && block < STADION_BLOECKE ? kBloecke[block].artikel : "";
}

void Stadion_Init() {
  // Emptying the module first lets Stadion_Init be called again for a fresh start without leaving
  // the old elements behind.
  Stadion_Exit();
  Liste_Neu(&liste);
  rotation = 0;
  std::copy(std::begin(kBauherrenStart), std::end(kBauherrenStart), std::begin(bauherren));
  unbekannt = Satz{};
  std::snprintf(unbekannt.d.name, sizeof unbekannt.d.name, "%s", "Unbekanntes Stadion");
  initialisiert = true;
}

void Stadion_Exit() {
  // Before the first Stadion_Init the list has not been set up, so it is left alone then. The flag
  // makes a second call do nothing.
  if (initialisiert) Liste_Alle_Loeschen(&liste);
  initialisiert = false;
}

bool Stadion_Initialisiert() { return initialisiert; }

// Replaces any stadium the team already has. The template must not be the team's own live record,
// because that is deleted before the template is read; the copy from Stadion_Zeiger without direkt
// is a separate record. False means no module, a negative team or no new element.
bool Stadion_Anlegen(int32_t team, const Stadion_Daten& vorlage) {
  if (!stadion_check() || team < 0) return false;
  Stadion_Loeschen(team);
  Satz neu;
  neu.d = vorlage;
  // This price comes from the hook and the template's own value is dropped; mood and team are
  // likewise set anew below.
  neu.d.dauerkarten_preis = Stadion_Haken.dauerkarten_preis_standard(team, false);
  if (vorlage.zusatz) neu.z = *vorlage.zusatz;
  if (vorlage.saison) neu.s = *vorlage.saison;
  Liste_Element* e = Liste_Neues_Element(&liste, Liste_Letztes_Element(&liste), &neu, sizeof neu,
                                         static_cast<uint32_t>(team));
  if (!e) return false;
  // From here on the work is done on the record in the list, not on neu. Its pointers still lead
  // to the template's parts until zeiger_richten runs, and s.s below is the stored season part.
  Satz& s = *static_cast<Satz*>(e->daten);
  s.d.team = team;
  s.d.stimmung = 50;
  zeiger_richten(s, vorlage.zusatz != nullptr, vorlage.saison != nullptr);
  if (s.d.saison) {
    // Slot 0 keeps the competition of the template; the other slots are marked with -1.
    for (int i = 1; i < STADION_SLOTS; ++i) s.s.wettbewerb[i] = -1;
    std::fill(std::begin(s.s.heimspiele), std::end(s.s.heimspiele), 0);
  }
  return true;
}

bool Stadion_Loeschen(int32_t team) {
  if (!stadion_check() || team < 0) return false;
  Liste_Element* e = Liste_Suche_Element(&liste, static_cast<uint32_t>(team));
  if (!e) return false;
  Liste_Element_Loeschen(&liste, e);
  return true;
}

// With direkt the caller gets the live record and changes take effect at once; the pointer lasts
// until the stadium is deleted or replaced. Otherwise he gets the thread's single copy, which the
// next such call on the same thread overwrites, and changes to it do not reach the list.
Stadion_Daten* Stadion_Zeiger(int32_t team, bool direkt) {
  if (!stadion_check()) return nullptr;
  Satz* s = satz_suchen(team);
  if (!s) return nullptr;
  if (direkt) return &s->d;
  const bool zusatz = s->d.zusatz != nullptr, saison = s->d.saison != nullptr;
  kopie = *s;
  zeiger_richten(kopie, zusatz, saison);
  return &kopie.d;
}

// Resets the whole additional part to the defaults of the chosen operator. A team without a
// stadium, or whose stadium lacks this part, gives false, and none is created.
bool Stadion_Betreiber_Setzen(int32_t team, bool manager) {
  if (!initialisiert) return false;
  Satz* s = satz_suchen(team);
  if (!s || !s->d.zusatz) return false;
  Stadion_Zusatz& z = *s->d.zusatz;
  // The crowd trouble of the last home match stays: it is fined all the same.
  const uint8_t randale = z.randale;
  z = manager ? Stadion_Zusatz{10.0f, 4, 0, 1, 0, 0} : Stadion_Zusatz{};
  z.randale = randale;
  return true;
}

const Stadion_Daten* Stadion_Unbekannt() { return &unbekannt.d; }

int32_t Stadion_Anzahl() { return initialisiert ? Liste_Anzahl(&liste) : 0; }

int32_t Stadion_Modell_Plaetze(int32_t modell) {
  if (modell < 0 || modell >= STADION_MODELLE) return 0;
  // Facilities with no places in the catalogue count as one piece: model 7 gives 1, model 33 gives
  // its 4, a stand such as model 1 its 25000. Only a number outside the table gives 0.
  return std::max(kModelle[modell].plaetze, 1);
}

void Stadion_Block_Modelle(int32_t block, int32_t* anzahl, int32_t* erstes) {
  const bool gut = block >= 0 && block < STADION_BLOECKE;
  if (anzahl) *anzahl = gut ? kBloecke[block].anzahl : 0;
  if (erstes) *erstes = gut ? kBloecke[block].erstes : 0;
}

bool Stadion_Block_Nutzbar(const Stadion_Block& b) {
  // A block counts from its day of completion on, that day included. Until then its places are
  // missing from the sums, whatever b.plaetze holds.
  return b.modell > 0 && b.modell < STADION_MODELLE && b.fertig <= Kalender_Get_Tag();
}

int32_t Stadion_Block_Plaetze(int32_t team, int32_t block) {
  if (!stadion_check() || block < 0 || block >= STADION_BLOECKE) return 0;
  const Satz* s = satz_suchen(team);
  if (!s) return 0;
  const Stadion_Block& b = s->d.bloecke[block];
  return Stadion_Block_Nutzbar(b) ? b.plaetze : 0;
}

int32_t Stadion_Plaetze_Art_Von(const Stadion_Daten& s, uint8_t maske) {
  int32_t summe = 0;
  for (int i = 0; i < STADION_TRIBUENEN; ++i) {
    const Stadion_Block& b = s.bloecke[i];
    if (!Stadion_Block_Nutzbar(b)) continue;
    const uint8_t art = kModelle[b.modell].art;
    // A stand counts only when every bit of its kind lies in the mask; sharing one bit is not
    // enough. Mask 7 takes the kinds 5 and 6 but not 9 or 10, and mask 15 takes all four.
    if ((art & maske) == art) summe += b.plaetze;
  }
  return summe;
}

int32_t Stadion_Plaetze_Art(int32_t team, uint8_t maske) {
  if (!stadion_check()) return 0;
  const Satz* s = satz_suchen(team);
  return s ? Stadion_Plaetze_Art_Von(s->d, maske) : 0;
}

// Puts a finished model into a block of the given record, which may be a template outside the
// list; the module need not be initialised for it. Model 0 clears the block, and a model that does
// not fit leaves it as it was.
void Stadion_Block_Bauen(Stadion_Daten* stadion, int32_t block, int32_t modell, int32_t plaetze) {
  if (!stadion || block < 0 || block >= STADION_BLOECKE) return;
  Stadion_Block& b = stadion->bloecke[block];
  if (modell == 0) {
    b = Stadion_Block{};
    return;
  }
  if (!modell_von_block(block, modell)) return;
  const Stadion_Modell& m = kModelle[modell];
  b.zustand = static_cast<float>(Zufall(90, 100));
  // Facilities are passed with 0 places and become one piece. The count is not compared with the
  // catalogue's maximum, so the caller has to keep to it.
  b.plaetze = plaetze == 0 ? 1 : plaetze;
  // Every model is offered by some builder, so the draw ends.
  int32_t bauherr = Zufall(0, STADION_BAUHERREN - 1);
  while (!m.bauherren[bauherr]) bauherr = Zufall(0, STADION_BAUHERREN - 1);
  b.bauherr = static_cast<uint8_t>(bauherr);
  // The draw of 0..20 less 10 varies the builder's basic quality by up to 10 either way: 100
  // becomes 90..110. The upper limit of 127 is the largest value the int8_t field holds.
  const int32_t q = Zufall(0, 20) + kBauherrenStart[bauherr].qualitaet - 10;
  b.qualitaet = static_cast<int8_t>(std::clamp(q, 20, 127));
  b.modell = static_cast<int8_t>(modell);
  b.arbeit_ende = b.fertig = Kalender_Get_Tag();
}

void Stadion_Vorlage_Bauen(Stadion_Daten* vorlage, int32_t sitzplaetze, int32_t stehplaetze, int32_t stufe,
                           float preis) {
  if (!vorlage) return;
  stufe = std::clamp(stufe, 0, 100);
  sitzplaetze = std::max(sitzplaetze, 0);
  stehplaetze = std::max(stehplaetze, 0);
  // Emptying all blocks first keeps facilities of an earlier, higher level from surviving when a
  // template is filled again.
  for (int b = 0; b < STADION_BLOECKE; ++b) Stadion_Block_Bauen(vorlage, b, 0, 0);
  // Stands in steps of 500 places; the curves take the terraces, the two main
  // stands the seats (all six when there are no terraces).
  constexpr int kKurven[4] = {0, 2, 3, 5};
  constexpr int kHaupt[2] = {1, 4};
  const bool dach = stufe >= 50;
  const int32_t steh_modell = dach ? 2 : 1;
  const int32_t sitz_modell = stufe >= 90 ? 5 : stufe >= 50 ? 4 : 3;
  // Shares places out in units of 500, and the leftover units go to the first blocks in the list.
  // For 7300 places on 4 blocks je is 1500 and rest 7000 - 6000 = 1000, so the blocks get 2000,
  // 2000, 1500 and 1500; the odd 300 are dropped.
  auto verteilen = [&](const int* bloecke, int n, int32_t plaetze, int32_t modell) {
    const int32_t je = plaetze / n / 500 * 500;
    int32_t rest = plaetze / 500 * 500 - je * n;
    for (int i = 0; i < n; ++i) {
      int32_t p = je;
      if (rest > 0) {
        p += 500;
        rest -= 500;
      }
      // Without this test Stadion_Block_Bauen would turn 0 places into a stand with one. With 1500
      // places on four blocks the fourth stays empty.
      if (p > 0) Stadion_Block_Bauen(vorlage, bloecke[i], modell, p);
    }
  };
  if (stehplaetze >= 500) {
    verteilen(kKurven, 4, stehplaetze, steh_modell);
    verteilen(kHaupt, 2, sitzplaetze, sitz_modell);
  } else {
    // The main stands come first here, so leftover units reach them before the curves.
    constexpr int kAlle[6] = {1, 4, 0, 2, 3, 5};
    verteilen(kAlle, 6, sitzplaetze, sitz_modell);
  }
  // Facilities by level: a scoreboard, floodlight, pitch, parking and snack
  // bar everywhere; more and better ones the higher the league.
  const int32_t plaetze = sitzplaetze + stehplaetze;
  Stadion_Block_Bauen(vorlage, STADION_ANZEIGETAFEL, stufe >= 75 ? 9 : stufe >= 50 ? 8 : 7, 0);
  Stadion_Block_Bauen(vorlage, STADION_FLUTLICHT, stufe >= 75 ? 13 : stufe >= 50 ? 12 : 11, 0);
  Stadion_Block_Bauen(vorlage, STADION_RASEN, stufe >= 75 ? 28 : 27, 0);
  // Parking is half of the requested places, rounded down to 500: 30000 places give 15000. The
  // upper limits 20000 and 25000 are the catalogue's maxima for the models 22 and 21, so the limit
  // has to change with the model.
  Stadion_Block_Bauen(vorlage, STADION_PARKPLATZ, stufe >= 75 ? 22 : 21,
                      std::clamp(plaetze / 2 / 500 * 500, 500, stufe >= 75 ? 20000 : 25000));
  Stadion_Block_Bauen(vorlage, STADION_IMBISS, 34, stufe >= 75 ? 4 : stufe >= 50 ? 3 : 2);
  if (stufe >= 50) {
    Stadion_Block_Bauen(vorlage, STADION_SICHERHEIT, stufe >= 75 ? 25 : 24, 0);
    Stadion_Block_Bauen(vorlage, STADION_VIP, stufe >= 75 ? 18 : 17, 0);
    Stadion_Block_Bauen(vorlage, STADION_FANSHOP, 33, stufe >= 75 ? 3 : 1);
  }
  if (stufe >= 75) Stadion_Block_Bauen(vorlage, STADION_RASENHEIZUNG, 15, 0);
  // As stufe is clamped to 100 above, this holds for the top level alone.
  if (stufe >= 100) Stadion_Block_Bauen(vorlage, STADION_TRAININGSGELAENDE, 31, 0);
  std::fill(std::begin(vorlage->preise), std::end(vorlage->preise), preis);
}

void Stadion_Prozentwert_Mitteln(int32_t team, int32_t wert) {
  if (!stadion_check() || wert < 0 || wert > 100) return;
  Satz* s = satz_suchen(team);
  if (!s) return;
  // The new value weighs 20 percent and the old one 80, with 50 added to the new value first. At
  // 50 a value of 50 leads to (100 * 20 + 50 * 80) / 100 = 60, while 0 leaves it at 50. At 100
  // with a value of 100 the sum gives 110, hence the cap.
  s->d.stimmung = static_cast<uint8_t>(std::min(100, ((wert + 50) * 20 + s->d.stimmung * 80) / 100));
}

// A module that is off writes a section without stadiums, so that the game
// still loads.
void Stadion_Bauherr_Setzen(int32_t bauherr, int32_t rabatt, int32_t angebot) {
  // The two values are stored unchecked, but Stadion_Laden refuses a save game whose discount is
  // outside 0..100 or whose offer is no model number. Callers must keep to these ranges.
  if (!stadion_check() || bauherr < 0 || bauherr >= STADION_BAUHERREN) return;
  bauherren[bauherr].rabatt = rabatt;
  bauherren[bauherr].angebot = angebot;
}

int32_t Stadion_Rotation() { return initialisiert ? rotation : 0; }

void Stadion_Rotation_Setzen(int32_t wert) {
  // Stadion_Laden accepts only 0..3 for this value, so a number beyond that would make the saved
  // game unreadable.
  if (stadion_check()) rotation = wert;
}

// Returns the number of all stadiums even when only max of them fit, so a caller can pass null to
// learn the size and then call again with an array.
int32_t Stadion_Teams(int32_t* teams, int32_t max) {
  if (!stadion_check()) return 0;
  int32_t n = 0;
  for (const Liste_Element* e = liste.naechstes; e; e = e->naechstes, ++n)
    if (teams && n < max) teams[n] = static_cast<const Satz*>(e->daten)->d.team;
  return n;
}

bool Stadion_Speichern(Disk_Datei* datei) {
  stadion_check();
  uint8_t kopf[4 * (2 + 2 * STADION_BAUHERREN)];
  // The header is the mark, the rotation and two words for each builder. Stadion_Laden reads the
  // words in the same order, offer before discount.
  Satz_Schreiber k{kopf};
  k.zahl(kFormatMarke);
  k.zahl(rotation);
  for (const Stadion_Bauherr& b : bauherren) {
    k.zahl(b.angebot);
    k.zahl(b.rabatt);
  }
  bool ok = Disk_Block_Schreiben(datei, kopf, sizeof kopf);

  Liste aus = {};
  Liste_Neu(&aus);
  Liste_Element* letztes = &aus;
  std::vector<uint8_t> puffer(STADION_DATEN_BYTES + STADION_ZUSATZ_BYTES + STADION_SAISON_BYTES);
  for (Liste_Element* e = initialisiert ? liste.naechstes : nullptr; e && ok; e = e->naechstes) {
    // The field templates take references that a reader could write to, so they work on a copy.
    // Its pointers merely tell which parts exist; the data is taken from the copy's own z and s.
    Satz s = *static_cast<const Satz*>(e->daten);
    uint32_t mit_zusatz = s.d.zusatz ? 1 : 0, mit_saison = s.d.saison ? 1 : 0;
    bool egal = false;
    Satz_Schreiber p{puffer.data()};
    daten_felder(p, s.d, mit_zusatz, mit_saison, egal);
    if (mit_zusatz) zusatz_felder(p, s.z, egal);
    if (mit_saison) saison_felder(p, s.s, egal);
    // The buffer has room for a record with both parts, but only the bytes actually written go
    // into the element. Loading needs this exact length to check the parts.
    letztes = Liste_Neues_Element(&aus, letztes, puffer.data(), static_cast<uint32_t>(p.pos), e->schluessel);
    ok = letztes != nullptr;
  }
  ok = ok && Liste_Speichern(datei, &aus);
  Liste_Alle_Loeschen(&aus);
  return ok;
}

// The whole section is read and checked before the running stadiums change.
bool Stadion_Laden(Disk_Datei* datei) {
  int32_t erstes = 0;
  uint8_t wort[4];
  if (!Disk_Block_Lesen(datei, wort, 4)) return false;
  Satz_Leser w{wort};
  w.zahl(erstes);
  // A section whose first word is not the mark has its rotation in that word and no builder
  // values; the running builders then keep theirs.
  int32_t neue_rotation = erstes;
  int32_t angebote[STADION_BAUHERREN][2] = {};
  bool mit_bauherren = false;
  if (erstes == kFormatMarke) {
    uint8_t rest[4 * (1 + 2 * STADION_BAUHERREN)];
    if (!Disk_Block_Lesen(datei, rest, sizeof rest)) return false;
    Satz_Leser l{rest};
    l.zahl(neue_rotation);
    for (auto& a : angebote) {
      l.zahl(a[0]);
      l.zahl(a[1]);
    }
    mit_bauherren = true;
  }
  bool ok = neue_rotation >= 0 && neue_rotation <= 3;
  for (const auto& a : angebote) ok = ok && a[0] >= 0 && a[0] < STADION_MODELLE && a[1] >= 0 && a[1] <= 100;

  Liste gelesen = {};
  Liste_Neu(&gelesen);
  // The list is read before ok is looked at, so a bad header value does not leave the reading
  // stopped in front of it.
  ok = Liste_Laden(datei, &gelesen) && ok;
  std::vector<Satz> saetze;
  for (Liste_Element* e = gelesen.naechstes; ok && e; e = e->naechstes) {
    const uint32_t bytes = e->groesse - LISTE_KOPF_GROESSE;
    // The length is checked twice: here before the fixed record is read, and again below once its
    // two words tell which parts must follow. Neither step may read past the element.
    if (bytes < STADION_DATEN_BYTES) {
      ok = false;
      break;
    }
    Satz s;
    uint32_t mit_zusatz = 0, mit_saison = 0;
    bool ungueltig = false;
    Satz_Leser p{static_cast<const uint8_t*>(e->daten)};
    daten_felder(p, s.d, mit_zusatz, mit_saison, ungueltig);
    const uint32_t erwartet = STADION_DATEN_BYTES + (mit_zusatz ? STADION_ZUSATZ_BYTES : 0) +
                              (mit_saison ? STADION_SAISON_BYTES : 0);
    if (bytes != erwartet) {
      ok = false;
      break;
    }
    if (mit_zusatz) zusatz_felder(p, s.z, ungueltig);
    if (mit_saison) saison_felder(p, s.s, ungueltig);
    // The pointers must be set before satz_gueltig, which uses them to decide what to test. Once s
    // is copied into the vector they only show which parts exist.
    zeiger_richten(s, mit_zusatz != 0, mit_saison != 0);
    ok = !ungueltig && satz_gueltig(s, e->schluessel);
    saetze.push_back(s);
  }
  Liste_Alle_Loeschen(&gelesen);
  if (!ok) {
    Debug_Printf("Stadion_Laden: Stadiondaten fehlerhaft\n");
    return false;
  }
  // With the module off this also puts the builders at their start values, which remain when the
  // section brings none.
  if (!initialisiert) Stadion_Init();
  Liste_Alle_Loeschen(&liste);
  Liste_Neu(&liste);
  rotation = neue_rotation;
  if (mit_bauherren) {
    for (int i = 0; i < STADION_BAUHERREN; ++i) {
      bauherren[i].angebot = angebote[i][0];
      bauherren[i].rabatt = angebote[i][1];
    }
  }
  Liste_Element* letztes = &liste;
  for (const Satz& s : saetze) {
    Liste_Element* e = Liste_Neues_Element(&liste, letztes, &s, sizeof s, static_cast<uint32_t>(s.d.team));
    if (!e) return false;
    letztes = e;
    Satz& neu = *static_cast<Satz*>(e->daten);
    // The new element is a byte copy whose pointers still lead to the temporary record, so they
    // are turned to its own parts here.
    zeiger_richten(neu, s.d.zusatz != nullptr, s.d.saison != nullptr);
  }
  return true;
}
