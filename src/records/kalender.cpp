#include "records/kalender.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "records/news.h"
#include "host/cp1252.h"
#include "menu/menue_optionen.h"
#include "platform/array.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/le_bytes.h"
#include "platform/stopuhr.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender_bilder.h"
#include "records/wettbewerb.h"
#include "records/option.h"

namespace {

void quali_reparieren() { Kalender_Haken.quali_reparieren(); }

constexpr int32_t kErsterTag = 1;
constexpr int32_t kErsterMonat = 7;  // a season starts on 1 July
constexpr int32_t kErstesJahr = 1999;
// Our leap rule repeats every 1000 years: 365000 days, 250 leap years, minus
// the nine centuries that are not leap years.
constexpr int32_t kTageJahrtausend = 365000 + 250 - 9;
constexpr int kMaxPlanungstermine = 104;
constexpr uint8_t kMonatslaengen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const char* const kWochentage[7] = {"Samstag", "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"};
// clang-format off
const char* const kMonate[12] = {"Januar", "Februar", "März"_w,  "April",   "Mai",      "Juni",
                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// clang-format on

struct Kalender_Zustand {
  bool initialisiert = false;
  int32_t saisonstart = 0;
  int32_t saisonstart_wochentag = KALENDER_WOCHENTAG_TAG_0;
  int32_t saison = 0;
  Kalender_Datum heute;
  int32_t planungsgruppe = 0;
  uint32_t spieltage[KALENDER_WORTE][KALENDER_SAISONTAGE] = {};
  int32_t besitzer[KALENDER_SAISONTAGE] = {};
  uint8_t monatslaengen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int32_t reinit_set = -1;
  int32_t reinit_bilder = -1;
};

Kalender_Zustand k;
// The day step is writing its autosaves.
bool autosave_laeuft = false;
Kalender_Datum ergebnis[2];
int ergebnis_index = 0;
Kalender_Datum kopie;

bool ist_schaltjahr(int64_t jahr) { return jahr >= 2000 && jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 1000 == 0); }

// The twelve months from 1 July of `jahr` hold the February of the next year.
int32_t saisonlaenge(int64_t jahr) { return ist_schaltjahr(jahr + 1) ? 366 : 365; }

int32_t monatslaenge(int monat0, int64_t jahr) {
  return monat0 == 1 && ist_schaltjahr(jahr) ? 29 : kMonatslaengen[monat0];
}

void texte_bauen(Kalender_Datum& d, bool mit_wochentag) {
  String_Kopieren_Max(d.Wochentag_Name, kWochentage[d.Wochentag], 14);
  String_Kopieren_Max(d.Monat_Name, kMonate[d.Monat - 1], 14);
  if (mit_wochentag) {
    std::snprintf(d.Text, sizeof d.Text, "%s, %d.%s %d", d.Wochentag_Name, d.Tag, d.Monat_Name, d.Jahr);
    std::snprintf(d.Text_Zahlen, sizeof d.Text_Zahlen, "%s, %d.%d.%d", d.Wochentag_Name, d.Tag, d.Monat, d.Jahr);
  } else {
    std::snprintf(d.Text, sizeof d.Text, "%d.%s %d", d.Tag, d.Monat_Name, d.Jahr);
    std::snprintf(d.Text_Zahlen, sizeof d.Text_Zahlen, "%d.%d.%d", d.Tag, d.Monat, d.Jahr);
  }
}

// The date of day `tag` (0 or later), computed in whole millennia first so that
// even the largest day number takes only a few hundred steps.
void datum_berechnen(int32_t tag, bool mit_wochentag, Kalender_Datum& d) {
  int64_t rest = tag;
  int64_t saisonjahr = kErstesJahr + 1000 * (rest / kTageJahrtausend);
  rest %= kTageJahrtausend;
  while (rest >= saisonlaenge(saisonjahr)) {
    rest -= saisonlaenge(saisonjahr);
    ++saisonjahr;
  }
  k.monatslaengen[1] = ist_schaltjahr(saisonjahr + 1) ? 29 : 28;
  int monat0 = kErsterMonat - 1;
  int64_t jahr = saisonjahr;
  while (monatslaenge(monat0, jahr) <= rest) {
    rest -= monatslaenge(monat0, jahr);
    if (++monat0 == 12) {
      monat0 = 0;
      ++jahr;
    }
  }
  d.Tagnummer = tag;
  d.Tag = static_cast<int32_t>(rest) + 1;
  d.Monat = monat0 + 1;
  d.Jahr = static_cast<int32_t>(jahr);
  d.Wochentag = (KALENDER_WOCHENTAG_TAG_0 + tag % 7) % 7;
  d.Schaltjahr = ist_schaltjahr(saisonjahr + 1) ? 1 : 0;
  texte_bauen(d, mit_wochentag);
}

// Day number of 1 July of a season year (1999 or later).
int64_t saisonbeginn(int64_t saisonjahr) {
  const int64_t jahre = saisonjahr - kErstesJahr;
  int64_t tage = jahre / 1000 * kTageJahrtausend;
  for (int64_t j = kErstesJahr + jahre / 1000 * 1000; j < saisonjahr; ++j) tage += saisonlaenge(j);
  return tage;
}

// Season day of a day number (KALENDER_HEUTE = today); -1 outside the season's 366 days.
int32_t saisontag(int32_t tag) {
  if (tag == KALENDER_HEUTE) tag = k.heute.Tagnummer;
  const int64_t d = int64_t(tag) - k.saisonstart;
  return d >= 0 && d < KALENDER_SAISONTAGE ? static_cast<int32_t>(d) : -1;
}

bool slot_gesetzt(int32_t st, int32_t slot) { return (k.spieltage[slot / 32][st] >> (slot % 32)) & 1u; }

bool slot_gueltig(int32_t slot) { return slot >= 0 && slot < KALENDER_SLOTS; }

// The calendar slot of a competition, -1 when it has none.
int32_t slot_von(int32_t wettbewerb) {
  const int32_t slot = Wettbewerb_Get_Termin(wettbewerb);
  return slot_gueltig(slot) ? slot : -1;
}

// Rounds of several match days (two legs of a tie) count as one.
int32_t rundenlaenge(int32_t wettbewerb) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  return info && info->BEST_OF_X > 0 ? info->BEST_OF_X : 1;
}

void tabelle_leeren() {
  std::memset(k.spieltage, 0, sizeof k.spieltage);
  std::fill(std::begin(k.besitzer), std::end(k.besitzer), -1);
  k.planungsgruppe = 0;
}

bool echte_gruppe(int32_t gruppe) { return gruppe != -1 && gruppe != -2; }

bool setzbar(int32_t st, int32_t slot, int32_t gruppe) {
  return !(k.spieltage[slot / 32][st] != 0 && echte_gruppe(gruppe) && k.besitzer[st] != gruppe);
}

void setzen(int32_t st, int32_t slot, int32_t gruppe) {
  k.spieltage[slot / 32][st] |= 1u << (slot % 32);
  if (echte_gruppe(gruppe)) k.besitzer[st] = gruppe;
}

// Season day of the planner's list entries: either a season day or a day number.
int32_t planer_saisontag(int32_t tag) {
  if (tag > KALENDER_SAISONTAGE - 1) tag -= k.saisonstart;
  return tag >= 0 && tag < KALENDER_SAISONTAGE ? tag : -1;
}

}  // namespace

// ---- date -----------------------------------------------------------------

Kalender_Datum* Kalender_Get_Datum(int32_t tag, bool mit_wochentag) {
  ergebnis_index ^= 1;
  Kalender_Datum& d = ergebnis[ergebnis_index];
  if (tag == KALENDER_HEUTE) tag = k.heute.Tagnummer;
  if (tag < 0) {
    Debug_Printf("Kalender_Get_Datum: Tag %d vor dem ersten Spieltag!\n", tag);
    tag = 0;
  }
  datum_berechnen(tag, mit_wochentag, d);
  return &d;
}

int32_t Kalender_Get_Tag() { return k.heute.Tagnummer; }
int32_t Kalender_Spielstand_Tag() { return k.heute.Tagnummer + (autosave_laeuft ? 1 : 0); }
int32_t Kalender_Get_Saisonstart() { return k.saisonstart; }
int32_t Kalender_Get_Saison() { return k.saison; }

Kalender_Datum* Kalender_Get_Datum_Kopie() {
  kopie = k.heute;
  return &kopie;
}

int32_t Kalender_Tag_Von_Datum(int32_t tag, int32_t monat, int32_t jahr) {
  // The search of old ran day by day until the date matched, which never ends
  // for a date that does not exist: the day number is computed directly.
  if (monat < 1 || monat > 12 || tag < 1) {
    Debug_Printf("Kalender_Tag_Von_Datum: Datum %d.%d.%d falsch!\n", tag, monat, jahr);
    return 0;
  }
  if (jahr < kErstesJahr || (jahr == kErstesJahr && monat < kErsterMonat)) return 0;
  tag = std::min(tag, monatslaenge(monat - 1, jahr));
  const int64_t saisonjahr = monat >= kErsterMonat ? jahr : int64_t(jahr) - 1;
  int64_t nummer = saisonbeginn(saisonjahr);
  for (int m0 = kErsterMonat - 1; m0 != monat - 1; m0 = (m0 + 1) % 12)
    nummer += monatslaenge(m0, m0 >= kErsterMonat - 1 ? saisonjahr : saisonjahr + 1);
  nummer += tag - 1;
  if (nummer > INT32_MAX) {
    Debug_Printf("Kalender_Tag_Von_Datum: Jahr %d zu groß!\n"_w, jahr);
    return 0;
  }
  return static_cast<int32_t>(nummer);
}

const char* Kalender_Datum_Text_Monatsname(int32_t tag, bool mit_wochentag) {
  return Kalender_Get_Datum(tag, mit_wochentag)->Text;
}

const char* Kalender_Datum_Text_Zahlen(int32_t tag, bool mit_wochentag) {
  return Kalender_Get_Datum(tag, mit_wochentag)->Text_Zahlen;
}

const char* Kalender_Wochentag_Name(int32_t n) { return kWochentage[((n % 7) + 7) % 7]; }

const char* Kalender_Dauer_Text(const int32_t* von, const int32_t* bis) {
  if (!von || !bis) return Temp_Sprintf("%s", "");
  const int64_t d = std::max<int64_t>(int64_t(*bis) - *von, 0);
  if (d < 10) return Temp_Sprintf("%d Tag%s", static_cast<int>(d), d == 1 ? "" : "e");
  if (d < 42) {
    const int64_t w = (d + 4) / 7;
    return Temp_Sprintf("%d Woche%s", static_cast<int>(w), w == 1 ? "" : "n");
  }
  const int64_t m = (d + 15) / 30;
  return Temp_Sprintf("%d Monat%s", static_cast<int>(m), m == 1 ? "" : "e");
}

const char* Kalender_Wetter_Text(int32_t temperatur, int32_t wetter) {
  static const char* const kWetter[6] = {"starker Regen",    "Regen",    "Stark bewölkt"_w, "bewölkt"_w,
                                         "leicht bewölkt"_w, "wolkenlos"};
  const int index = (100 - std::clamp(wetter, 0, 100)) / 17;
  if (index < 2 && temperatur < 2) return index == 0 ? "starker Schneefall" : "Schneefall";
  return kWetter[index];
}

// ---- life cycle and season --------------------------------------------------

void Kalender_Init(const Kalender_Datum* datum) {
  tabelle_leeren();
  Kalender_Haken.neues_spiel();
  const int32_t tag = datum ? std::max(datum->Tagnummer, 0) : 0;
  datum_berechnen(tag, true, k.heute);
  // The season around the start day: its 1 July and the number of 1 Julys since day 0.
  const int64_t saisonjahr = k.heute.Monat >= kErsterMonat ? k.heute.Jahr : int64_t(k.heute.Jahr) - 1;
  k.saisonstart = static_cast<int32_t>(saisonbeginn(saisonjahr));
  k.saisonstart_wochentag = (KALENDER_WOCHENTAG_TAG_0 + k.saisonstart % 7) % 7;
  k.saison = static_cast<int32_t>(saisonjahr - kErstesJahr);
  k.initialisiert = true;
  // The pictures of a calendar before (another game's competitions) go.
  Kalender_Cache_Leeren();
}

void Kalender_Exit() {
  Kalender_Cache_Protokollieren();
  Kalender_Cache_Leeren();
  k.initialisiert = false;
  k.reinit_set = k.reinit_bilder = -1;
}

bool Kalender_Ist_Initialisiert() { return k.initialisiert; }

namespace {

// A set-up or editor change asks for a new calendar: when forced, or when the
// set or the picture option changed since the last one.
bool reinit_noetig(int32_t set, bool zwingen) {
  const int32_t bilder = Option_Bilder_Anzeigen();
  if (!zwingen && set == k.reinit_set && bilder == k.reinit_bilder) return false;
  k.reinit_set = set;
  k.reinit_bilder = bilder;
  return true;
}

}  // namespace

void Kalender_Re_Init_Ohne_Planung(int32_t set, int32_t alias_set) {
  if (!reinit_noetig(set, false)) return;
  Kalender_Init(nullptr);
  Wettbewerbe_Starten(set, alias_set);
}

void Kalender_Re_Init_Manager(int32_t set, int32_t alias_set, bool zwingen) {
  if (!reinit_noetig(set, zwingen)) return;
  Kalender_Init(nullptr);
  if (!Wettbewerbe_Starten(set, alias_set)) return;
  Kalender_Jedes_Jahr();
}

int Kalender_Saison_Neu_Planen() {
  Kalender_Jedes_Jahr();
  return 0;
}

void Kalender_Jedes_Jahr() {
  if (!k.initialisiert) {
    Debug_Printf("Kalender_Jedes_Jahr: Kalender nicht initialisiert!\n");
    return;
  }
  Status_Text(7001, "Kalender_Jedes_Jahr\n");
  tabelle_leeren();
  quali_reparieren();
  Kalender_Haken.saison_planen();
}

void Kalender_Re_Init() {
  Status_Text(7001, "Kalender_Re_Init\n");
  tabelle_leeren();
}

// ---- match-day calendar -------------------------------------------------------

int Kalender_Get_Spieltag(int32_t tag, bool in_array, int32_t* ids) {
  if (!k.initialisiert) return 0;
  int32_t liste[MAX_WETTBEWERBE];
  int n = 0;
  const int32_t st = saisontag(tag);
  for (int32_t slot = 0; st >= 0 && slot < KALENDER_SLOTS; ++slot) {
    if (!slot_gesetzt(st, slot)) continue;
    const int32_t id = Wettbewerb_Id_Von_Termin(slot);
    // A chain that a damaged file made circular ends with the list.
    for (int32_t g = Wettbewerb_Get_Erste_Parallelgruppe(id); g != -1 && n < MAX_WETTBEWERBE;
         g = Wettbewerb_Get_Naechste_Parallelgruppe(g))
      liste[n++] = g;
  }
  if (!in_array) {
    Kalender_Haken.heutige_wettbewerbe(liste, n);
  } else if (ids) {
    std::copy(liste, liste + n, ids);
  }
  return n;
}

int32_t Kalender_Get_Spieltag_Nummer(int32_t tag, int32_t wettbewerb, int32_t* rest) {
  const int32_t slot = slot_von(wettbewerb);
  if (!k.initialisiert || slot < 0) return -1;
  if (tag == KALENDER_HEUTE) tag = k.heute.Tagnummer;
  const int64_t bis = std::min<int64_t>(int64_t(tag) - k.saisonstart, KALENDER_SAISONTAGE - 1);
  int32_t nummer = -1;
  for (int32_t st = 0; st <= bis; ++st) nummer += slot_gesetzt(st, slot);
  if (nummer < 0) return -1;
  const int32_t runde = rundenlaenge(wettbewerb);
  if (rest) *rest = nummer % runde;
  return nummer / runde;
}

int32_t Kalender_Get_Spieltag_Datum(int32_t wettbewerb, int32_t n, int32_t leg) {
  const int32_t slot = slot_von(wettbewerb);
  if (!k.initialisiert || slot < 0 || n < 0) return k.saisonstart;
  const int32_t runde = rundenlaenge(wettbewerb);
  int64_t gesucht = int64_t(n) * runde + std::clamp(leg, 0, runde - 1);
  for (int32_t st = 0; st < KALENDER_SAISONTAGE; ++st)
    if (slot_gesetzt(st, slot) && gesucht-- == 0) return k.saisonstart + st;
  return k.saisonstart;
}

void Kalender_Spieltage_Loeschen(int32_t wettbewerb) {
  const int32_t slot = slot_von(wettbewerb);
  if (!k.initialisiert || slot < 0) return;
  for (uint32_t& wort : k.spieltage[slot / 32]) wort &= ~(1u << (slot % 32));
}

int32_t Kalender_Neue_Planungsgruppe() {
  if (!k.initialisiert) return 0;
  return k.planungsgruppe++;
}

bool Kalender_Spieltag_Setzen(int32_t tag, int32_t slot, int32_t gruppe) {
  if (!k.initialisiert || !slot_gueltig(slot)) return false;
  const int32_t st = planer_saisontag(tag);
  if (st < 0) {
    Debug_Printf("Kalender_Spieltag_Setzen: Tag %d nicht in der Saison!\n", tag);
    return false;
  }
  if (!setzbar(st, slot, gruppe)) return false;
  setzen(st, slot, gruppe);
  return true;
}

bool Kalender_Wettbewerb_Spielt_Am_Tag(int32_t tag, int32_t wettbewerb) {
  int32_t ids[MAX_WETTBEWERBE];
  const int n = Kalender_Get_Spieltag(tag, true, ids);
  return std::find(ids, ids + n, wettbewerb) != ids + n;
}

bool Kalender_Slot_Spielt(int32_t st, int32_t slot) {
  return st >= 0 && st < KALENDER_SAISONTAGE && slot_gueltig(slot) && slot_gesetzt(st, slot);
}

int32_t Kalender_Tag_Besitzer(int32_t st) { return st >= 0 && st < KALENDER_SAISONTAGE ? k.besitzer[st] : -1; }

// ---- the planner ----------------------------------------------------------------

bool Kalender_Spieltage_Verteilen(int32_t anzahl, int32_t slot, int32_t moegliche, int32_t* liste, int32_t gruppe,
                                  bool paare) {
  if (!k.initialisiert || !slot_gueltig(slot)) return false;
  if (anzahl <= 0) return true;
  const int32_t breite = paare ? 2 : 1;
  const int32_t plaetze = moegliche / breite;
  if (!liste || plaetze < anzahl) return false;
  // Spread the entries over the list with a half step in tenths, so that the
  // chosen dates lie evenly across the possible ones.
  const int32_t halbschritt = (plaetze * 10 / anzahl) / 2;
  int32_t position = 0, rest = 0, offen = plaetze;
  while (anzahl > 0) {
    // Stop once nothing left can be entered rather than search for ever.
    if (offen == 0) return false;
    rest += halbschritt;
    position = (position + rest / 10) % plaetze;
    rest %= 10;
    int32_t* eintrag = liste + position * breite;
    if (eintrag[0] < 0) continue;  // entered (-1) or refused (-2)
    bool ok = true;
    int32_t tage[2];
    for (int32_t i = 0; i < breite && ok; ++i) {
      tage[i] = planer_saisontag(eintrag[i]);
      ok = tage[i] >= 0 && setzbar(tage[i], slot, gruppe);
    }
    if (ok)
      for (int32_t i = 0; i < breite; ++i) setzen(tage[i], slot, gruppe);
    position = (position + 1) % plaetze;
    for (int32_t i = 0; i < breite; ++i) eintrag[i] = ok ? -1 : -2;
    --offen;
    if (ok) --anzahl;
  }
  return true;
}

namespace {

struct Planung {
  int32_t anzahl;
  int32_t anderswo;
  int32_t erste_woche;
  int32_t letzte_woche;
  int32_t sperre_von;
  int32_t sperre_bis;
  int32_t gruppe;
  bool paare;
};

bool woche_gesperrt(const Planung& p, int32_t woche) {
  return p.sperre_von >= 0 && woche >= p.sperre_von && woche <= p.sperre_bis;
}

bool tag_frei(const Planung& p, int32_t st, bool ganz_frei) {
  if (st < 0 || st >= KALENDER_SAISONTAGE) return false;
  if (k.besitzer[st] != -1 && k.besitzer[st] != p.gruppe) return false;
  if (!ganz_frei) return true;
  for (const auto& wort : k.spieltage)
    if (wort[st]) return false;
  return true;
}

// One pass over the weeks on one weekday; the dates (pairs with two legs) go
// to `termine`, at most `platz` of them. Later passes take only days on which
// nothing plays yet.
void termine_sammeln(const Planung& p, int32_t versatz, bool ganz_frei, int platz, std::vector<int32_t>& termine) {
  std::vector<int32_t> neu;
  int32_t woche = p.erste_woche;
  while (woche <= p.letzte_woche && static_cast<int>(neu.size()) < platz) {
    const int32_t st = woche * 7 + versatz;
    if (woche_gesperrt(p, woche) || !tag_frei(p, st, ganz_frei)) {
      ++woche;
      continue;
    }
    if (!p.paare) {
      neu.push_back(st);
      ++woche;
      continue;
    }
    const int32_t rueck = st + 14;
    if (woche + 2 > p.letzte_woche || woche_gesperrt(p, woche + 2) || !tag_frei(p, rueck, ganz_frei) ||
        static_cast<int>(neu.size()) + 2 > platz) {
      ++woche;
      continue;
    }
    neu.push_back(st);
    neu.push_back(rueck);
    woche += 4;
  }
  // A competition sharing its weeks with the match days of later stages takes
  // only its share of what the pass found.
  int32_t behalten = static_cast<int32_t>(neu.size());
  if (p.anderswo > 0) {
    const int32_t gefunden = behalten;
    behalten = static_cast<int32_t>(int64_t(gefunden) * p.anzahl / (p.anzahl + p.anderswo));
    if (behalten == gefunden && behalten > 0) --behalten;
    if (p.paare && (gefunden - behalten) % 2 != 0) --behalten;
  }
  termine.insert(termine.end(), neu.begin(), neu.begin() + behalten);
}

// Sorts a list of single dates or of pairs by their (first) day.
void nach_tag_sortieren(std::vector<int32_t>& termine, bool paare) {
  if (!paare) {
    std::sort(termine.begin(), termine.end());
    return;
  }
  std::vector<std::pair<int32_t, int32_t>> p;
  for (std::size_t i = 0; i + 1 < termine.size(); i += 2) p.emplace_back(termine[i], termine[i + 1]);
  std::sort(p.begin(), p.end());
  termine.clear();
  for (const auto& [hin, rueck] : p) termine.insert(termine.end(), {hin, rueck});
}

}  // namespace

int32_t Kalender_Spieltage_Planen(int32_t anzahl, int32_t protokoll_wert, int32_t anderswo, int32_t wochentag,
                                  int32_t quote, int32_t erste_woche, int32_t letzte_woche, int32_t slot,
                                  int32_t sperre_von, int32_t sperre_bis, int32_t gruppe, bool reihenfolge_halten,
                                  bool hin_und_rueck) {
  if (!k.initialisiert) return -1;
  if (anzahl <= 0) return gruppe;
  if (!slot_gueltig(slot)) {
    Debug_Printf("Kalender_Spieltage_Planen: Slot %d falsch!\n", slot);
    return -1;
  }
  (void)protokoll_wert;
  const bool neue_gruppe = gruppe == -1;
  Planung p{anzahl,
            std::max(anderswo, 0),
            std::max(erste_woche, 0),
            letzte_woche,
            sperre_von,
            sperre_bis,
            neue_gruppe ? k.planungsgruppe : gruppe,
            hin_und_rueck};
  if (p.letzte_woche < 1 || p.letzte_woche > 52) p.letzte_woche = 52;
  // Not before the slot's last match day so far, and not in the week already under way.
  for (int32_t st = KALENDER_SAISONTAGE - 1; st >= 0; --st) {
    if (slot_gesetzt(st, slot)) {
      p.erste_woche = std::max(p.erste_woche, st / 7 + 1);
      break;
    }
  }
  p.erste_woche = std::max(p.erste_woche, (k.heute.Tagnummer - k.saisonstart + 6) / 7);
  quote = std::clamp(quote, 0, 100);
  if (wochentag < 0) wochentag = 0;
  int32_t versatz = wochentag % 7 - k.saisonstart_wochentag;
  if (versatz < 0) versatz += 7;

  // The wanted weekday first; when it yields too few, or a share of the match
  // days may lie elsewhere, three more weekdays two days apart.
  std::vector<int32_t> muster, weitere;
  termine_sammeln(p, versatz, false, kMaxPlanungstermine, muster);
  if (static_cast<int32_t>(muster.size()) < anzahl || quote < 100) {
    for (int durchgang = 1; durchgang <= 3; ++durchgang) {
      const int platz = kMaxPlanungstermine - static_cast<int>(muster.size() + weitere.size());
      termine_sammeln(p, (versatz + 2 * durchgang) % 7, true, platz, weitere);
    }
    nach_tag_sortieren(weitere, p.paare);
  }
  const int32_t moeglich = static_cast<int32_t>(muster.size() + weitere.size());

  // Match days counted in entries (pairs count once with two legs).
  const int32_t breite = p.paare ? 2 : 1;
  const int32_t noetig = (anzahl + breite - 1) / breite;
  const int32_t im_muster = static_cast<int32_t>(muster.size()) / breite;
  const int32_t ausserhalb = static_cast<int32_t>(weitere.size()) / breite;
  const int32_t abseits = (100 - quote) * anzahl / 100 / breite;
  const int32_t aus_weiteren = std::max(noetig - im_muster, std::min(ausserhalb, abseits));
  if (moeglich == 0 || im_muster + ausserhalb < noetig || aus_weiteren > ausserhalb) return -1;

  if (!reihenfolge_halten) {
    for (std::vector<int32_t>* liste : {&muster, &weitere}) {
      const auto n = static_cast<int32_t>(liste->size());
      if (p.paare)
        Array_Mischen_Paare(liste->data(), n);
      else
        Array_Mischen(liste->data(), n);
    }
  }
  Status_Text(0xF0000, "Sptge:%d Art:%d Super_Art:%d Mgl:%d\n", anzahl, p.gruppe, slot, moeglich);

  // A distribution that cannot be completed leaves the calendar as it was.
  uint32_t spieltage[KALENDER_WORTE][KALENDER_SAISONTAGE];
  int32_t besitzer[KALENDER_SAISONTAGE];
  std::memcpy(spieltage, k.spieltage, sizeof spieltage);
  std::memcpy(besitzer, k.besitzer, sizeof besitzer);
  const bool ok = Kalender_Spieltage_Verteilen(noetig - aus_weiteren, slot, static_cast<int32_t>(muster.size()),
                                               muster.data(), p.gruppe, p.paare) &&
                  Kalender_Spieltage_Verteilen(aus_weiteren, slot, static_cast<int32_t>(weitere.size()), weitere.data(),
                                               p.gruppe, p.paare);
  if (!ok) {
    std::memcpy(k.spieltage, spieltage, sizeof spieltage);
    std::memcpy(k.besitzer, besitzer, sizeof besitzer);
    return -1;
  }
  if (neue_gruppe) ++k.planungsgruppe;
  return p.gruppe;
}

// ---- the day step ----------------------------------------------------------------

namespace {

Kalender_Beobachter beobachter = nullptr;

void melden(int32_t tag, const char* eintrag, bool vorhanden) {
  if (beobachter) beobachter(tag, eintrag, vorhanden);
}

// The day's work is long: the window keeps answering between the modules.
void nachrichten_pumpen() {
  for (int i = 0; i < 20; ++i) Win95_Nachricht_Holen();
}

// Greetings from the club's friends, to every manager, one time in nine on
// their days: 19 April from the third season on, 12 November, and 20 July from
// day 601 on.
struct Gruss {
  int32_t tag, monat, nach_tag;
  const char* text;
};
constexpr Gruss kGruesse[] = {
    {19, 4, 730,
     "Herzliche Grüße von Ihren Freunden aus der Fankurve! Sie halten Ihnen und der Mannschaft weiter fest die "
     "Treue."_w},
    {12, 11, -1,
     "Ihre Freunde vom Stammtisch lassen schön grüßen und wünschen Ihnen für die nächsten Spiele viel Glück!"_w},
    {20, 7, 600,
     "Ihre Freunde aus dem Förderverein grüßen Sie zur neuen Saison und drücken Ihnen ganz fest die Daumen!"_w},
};

void freunde_gruessen(const Kalender_Datum& heute) {
  for (const Gruss& g : kGruesse)
    if (heute.Tag == g.tag && heute.Monat == g.monat && heute.Tagnummer > g.nach_tag && Zufall(0, 8) == 0)
      News_Schreiben(-1, -1, -1, 4, nullptr, "%s", g.text);
}

void routinen_laufen_lassen(Kalender_Takt takt) {
  for (int i = 0; i < Kalender_Haken.routinen_anzahl; ++i) {
    const Kalender_Routine& r = Kalender_Haken.routinen[i];
    if (r.takt != takt) continue;
    if (r.logzeile) {
      Status_Text(0xF0000, "%s\n", r.logzeile);
      nachrichten_pumpen();
    }
    melden(k.heute.Tagnummer, r.name, r.routine != nullptr);
    // The competition module's qualification check runs around each of the
    // day's module rows.
    // The monthly and yearly routines are checked after each of them.
    if (r.routine) {
      if (r.logzeile) {
        quali_reparieren();
        Stopuhr_Start();
      }
      r.routine();
      if (r.logzeile) Stopuhr_Stop(1);
      if (r.logzeile || takt == Kalender_Takt::Monatlich || takt == Kalender_Takt::Jaehrlich) quali_reparieren();
    }
    if (r.pumpen_danach) nachrichten_pumpen();
  }
}

}  // namespace

void Kalender_Beobachter_Setzen(Kalender_Beobachter b) { beobachter = b; }

int Kalender_Autosaves(int32_t heute, int optionen, const char* namen[2]) {
  int n = 0;
  const int32_t monat = Kalender_Get_Datum(heute, false)->Monat;
  const bool monatswechsel = Kalender_Get_Datum(heute + 1, false)->Monat != monat;
  if ((int64_t(heute) + 1) % 7 == 0 && (optionen & 1)) namen[n++] = "autosave_woche.wqs";
  if (monatswechsel && (optionen & 2)) namen[n++] = "autosave_monat.wqs";
  return n;
}

bool Kalender_Tag_Weiter() {
  if (!k.initialisiert) {
    Debug_Printf("Kalender_Tag_Weiter: Kalender nicht initialisiert!\n");
    return false;
  }
  const int32_t heute = k.heute.Tagnummer;
  const Kalender_Datum morgen = *Kalender_Get_Datum(heute + 1, true);
  const bool monatswechsel = morgen.Monat != k.heute.Monat;
  const bool neue_saison = morgen.Tag == kErsterTag && morgen.Monat == kErsterMonat;
  if (neue_saison) ++k.saison;

  // The autosaves hold the game as it was before the step, so loading one
  // replays the coming day. They go silently into the save folder.
  const char* namen[2];
  const int autosaves = Kalender_Autosaves(heute, Globale_Optionen(OPTION_AUTOSAVE), namen);
  for (int i = 0; i < autosaves; ++i) {
    melden(heute, namen[i], true);
    autosave_laeuft = true;
    Kalender_Autosave_Schreiben(namen[i]);
    autosave_laeuft = false;
  }

  k.heute = morgen;
  routinen_laufen_lassen(Kalender_Takt::Morgens);
  freunde_gruessen(k.heute);
  Status_Text(0xF0000, "JEDEN TAG\n");
  routinen_laufen_lassen(Kalender_Takt::Taeglich);
  if (k.heute.Tagnummer % 7 == 0) {
    Status_Text(0xF0000, "JEDE WOCHE\n");
    routinen_laufen_lassen(Kalender_Takt::Woechentlich);
  }
  if (monatswechsel) {
    Status_Text(0xF0000, "JEDEN MONAT\n");
    routinen_laufen_lassen(Kalender_Takt::Monatlich);
  }
  if (neue_saison) {
    Status_Text(0xF0000, "JEDES JAHR\n");
    k.saisonstart = k.heute.Tagnummer;
    k.saisonstart_wochentag = k.heute.Wochentag;
    routinen_laufen_lassen(Kalender_Takt::Jaehrlich);
  }
  const Kalender_Datum* naechster = Kalender_Get_Datum(k.heute.Tagnummer + 1, false);
  return naechster->Tag == kErsterTag && naechster->Monat == kErsterMonat;
}

// ---- save game ------------------------------------------------------------------

namespace {

// A text field as its text and zero bytes after it: what a longer text left
// behind its end in the buffer is not part of the date, and a section read
// and written again must come back as it was.
void text_packen(uint8_t*& z, const char* text, std::size_t n) {
  const std::size_t laenge = strnlen(text, n);
  std::memcpy(z, text, laenge);
  std::memset(z + laenge, 0, n - laenge);
  z += n;
}

void wort_packen(uint8_t*& z, int32_t wert) {
  Le32_Schreiben(z, static_cast<uint32_t>(wert));
  z += 4;
}

int32_t wort_lesen(const uint8_t*& q) {
  const auto wert = static_cast<int32_t>(Le32_Lesen(q));
  q += 4;
  return wert;
}

}  // namespace

void Kalender_Block_Packen(uint8_t* z, uint8_t* monatslaengen) {
  wort_packen(z, k.saisonstart);
  wort_packen(z, k.saisonstart_wochentag);
  wort_packen(z, k.saison);
  const Kalender_Datum& d = k.heute;
  for (int32_t wert : {d.Tagnummer, d.Tag, d.Wochentag, d.Monat, d.Jahr}) wort_packen(z, wert);
  *z++ = d.Schaltjahr;
  text_packen(z, d.Text, sizeof d.Text);
  text_packen(z, d.Text_Zahlen, sizeof d.Text_Zahlen);
  text_packen(z, d.Wochentag_Name, sizeof d.Wochentag_Name);
  text_packen(z, d.Monat_Name, sizeof d.Monat_Name);
  wort_packen(z, k.planungsgruppe);
  for (const auto& wort : k.spieltage)
    for (uint32_t bits : wort) wort_packen(z, static_cast<int32_t>(bits));
  for (int32_t b : k.besitzer) wort_packen(z, b);
  std::memcpy(monatslaengen, k.monatslaengen, sizeof k.monatslaengen);
}

bool Kalender_Block_Entpacken(const uint8_t* q, const uint8_t* monatslaengen) {
  const int32_t saisonstart = wort_lesen(q);
  const int32_t wochentag = wort_lesen(q);
  const int32_t saison = wort_lesen(q);
  const int32_t heute = wort_lesen(q);
  // The rest of the stored date follows from its day number.
  q += KALENDER_DATUM_BYTES - 4;
  const int32_t gruppe = wort_lesen(q);
  if (saisonstart < 0 || wochentag < 0 || wochentag > 6 || saison < 0 || gruppe < 0 || heute < saisonstart ||
      int64_t(heute) - saisonstart >= KALENDER_SAISONTAGE) {
    Debug_Printf("Kalender_Laden: Kalenderdaten defekt!\n");
    return false;
  }
  for (int m = 0; m < 12; ++m) {
    if (monatslaengen[m] != kMonatslaengen[m] && !(m == 1 && monatslaengen[m] == 29)) {
      Debug_Printf("Kalender_Laden: Monatslänge %d falsch!\n"_w, monatslaengen[m]);
      return false;
    }
  }
  k.saisonstart = saisonstart;
  k.saisonstart_wochentag = wochentag;
  k.saison = saison;
  datum_berechnen(heute, true, k.heute);
  k.planungsgruppe = gruppe;
  for (auto& wort : k.spieltage)
    for (uint32_t& bits : wort) bits = static_cast<uint32_t>(wort_lesen(q));
  for (int32_t& b : k.besitzer) b = wort_lesen(q);
  std::memcpy(k.monatslaengen, monatslaengen, sizeof k.monatslaengen);
  k.initialisiert = true;
  k.reinit_set = k.reinit_bilder = -1;
  return true;
}
