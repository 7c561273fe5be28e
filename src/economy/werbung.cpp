/*
 * Runs the advertising income of the clubs: a shared table of sponsors offers prices, terms and a
 * demanded image, and each managed club's record holds its signed slots, its agencies and the
 * sponsors' interest in it. The market is filled by Werbung_Angebote_Erzeugen and thinned out
 * weekly, while a daily check renews, expires and, with an assistant, replaces contracts. The
 * monthly run books the money and shifts the interest, which feeds the image that decides the next
 * signing. Club functions read the record into a copy, change it and write it back. Werbung_Init
 * has to come first, as most public calls refuse to work without it.
 */
#include "economy/werbung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "records/bank.h"
#include "economy/highscore.h"
#include "records/news.h"
#include "records/stadion.h"
#include "host/cp1252.h"
#include "menu/animation.h"
#include "records/manager.h"
#include "records/satz_puffer.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_saison.h"
#include "squad/assis.h"

// Indexed by the kind of slot, 0 to 3. The price tables, a sponsor's offers and the booking
// categories counted from BUCHUNG_BANDE share this order.
const char* const WERBUNG_ART_NAMEN[WERBUNG_ARTEN] = {"Bandenwerbung", "TV-Rechte", "Ausrüstungspartner"_w,
                                                      "Trikotwerbung"};

namespace {

// Base price per kind of slot, before the difficulty's percentage and the sponsor's own factor are
// applied.
constexpr int32_t kBasispreis[WERBUNG_ARTEN] = {4500, 32500, 15000, 30000};
// Percentage per difficulty, so an easier game pays more: boards start from 6750 at difficulty 0
// (4500 * 150 / 100) and from 3600 at difficulty 4.
constexpr int32_t kStufenProzent[WERBUNG_STUFEN] = {150, 130, 110, 90, 80};
// The usual image each sponsor demands, as a percentage of the club's league factor. The market
// draws the actual demand around this figure.
constexpr int32_t kAnspruchBasis[WERBUNG_SPONSOREN] = {50,  70,  75,  80,  80,  85, 90, 95,  100, 100,
                                                       115, 120, 130, 145, 155, 70, 90, 100, 125, 155};
// Percentage added to the base price: 770 makes a price 8.7 times the base. The row runs parallel
// to kAnspruchBasis and kSponsorNamen, so a sponsor has to be moved in all three.
constexpr int32_t kPreisFaktor[WERBUNG_SPONSOREN] = {770, 780, 790, 810, 820,  830, 850, 880, 890, 900,
                                                     930, 950, 970, 980, 1000, 650, 700, 730, 760, 800};
// Sponsors from this number on rent only the broadcast rights.
constexpr int kErsterTvSponsor = 15;
// Contract terms in months. Werbung_Laden rejects a term above 48, so a longer entry here needs
// that limit raised too.
constexpr int kLaufzeiten[7] = {1, 3, 6, 12, 24, 36, 48};
// The assistant who looks after advertising covers this task.
constexpr int kAssiAufgabe = 4;
// Limits the assistant's search alone; a manager signing through Werbung_Vertrag_Abschliessen is
// not held to it.
constexpr int kMaxVertraegeJeSponsor = 5;
// Days before a contract's end on which its renewal comes up.
constexpr int32_t kErneuerungVorlauf = 28;
// A computer club's monthly advertising lump per point of its league level.
constexpr int32_t kPauschaleJePunkt = 15000;

const char* const kSponsorNamen[WERBUNG_SPONSOREN] = {
    "Bäckerei Hollmann"_w,    "Autohaus Krämer"_w,   "Brauerei Kaltenstein", "Feldmann Möbel"_w,
    "Kreditbank Vororaza",    "Ostwind Energie",     "Lindqvist Reisen",     "Pelzer Baustoffe",
    "Nordlicht Versicherung", "Alpenbrunn Quelle",   "Telos Mobilfunk",      "Marbach Motoren",
    "Helion Elektronik",      "Solvaro Chemie",      "Aerolinea Vento",      "Kanal Acht",
    "Sportwelle TV",          "Rundfunk Mittelland", "Arena Fernsehen",      "Satelliten-Sport Plus"};

// Ordered from the cheapest to the dearest agency. agenturen_waehlen takes the first that is good
// enough and relies on this order to find the cheapest one.
const Werbung_Agentur kAgenturen[WERBUNG_AGENTUREN] = {
    {"Klasse 8b der Realschule am Markt", "Klasse 8b", {200, 5000, 100}, {20, 20, 10}},
    {"Werbegruppe Campus e.V.", "Campus", {4000, 10000, 6000}, {40, 20, 50}},
    {"Agentur Brandt & Sohn", "Brandt & Sohn", {6000, 30000, 8000}, {50, 30, 60}},
    {"Medienhaus Kessler", "Kessler", {8000, 60000, 12000}, {70, 50, 80}},
    {"Globus Kommunikation AG", "Globus AG", {25000, 100000, 28000}, {100, 100, 100}},
};

// Tells whether the tables below may be used. Werbung_Exit merely clears this flag and leaves the
// contents standing until the next Werbung_Init.
bool initialisiert = false;
// Base prices with the difficulty already applied, filled once by Werbung_Init.
int32_t basis[WERBUNG_STUFEN][WERBUNG_ARTEN] = {};
Werbung_Sponsor sponsoren[WERBUNG_SPONSOREN] = {};

// Guard at the head of the public functions: it logs the missing Werbung_Init, and the caller then
// returns its neutral value.
bool bereit() {
  if (!initialisiert) Debug_Printf("%s", "Werbung muß initialisiert werden\n"_w);
  return initialisiert;
}

// Clamped because the result indexes basis and kStufenProzent directly.
int stufe() { return std::clamp(Manager_Schwierigkeit(), 0, WERBUNG_STUFEN - 1); }

// The boards take the slots from 0, and each other kind has exactly one slot after them, so first
// and last are equal for kinds 1 to 3. Werbung_Flaeche_Art is the inverse and has to change
// together with these two.
int erste_flaeche(int art) { return art == 0 ? 0 : WERBUNG_BANDEN + art - 1; }
int letzte_flaeche(int art) { return art == 0 ? WERBUNG_BANDEN - 1 : WERBUNG_BANDEN + art - 1; }

// A slot counts as rented while its amount's bits other than the sign are set.
bool vermietet(const Werbung_Team_Daten& d, int slot) {
  // Works on the raw bits, so both 0.0 and -0.0 mean a free slot, while a negative amount still
  // counts as rented. Setting the amount to 0 is therefore all it takes to free a slot.
  uint32_t bits = 0;
  std::memcpy(&bits, &d.betrag[slot], sizeof bits);
  return (bits & 0x7FFFFFFFu) != 0;
}

const char* teamname(int team) { return Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN); }

bool team_gueltig(int team) { return team >= 0 && team < Team_Anzahl(); }

// The club's league: its base league, else any competition it plays in.
int32_t liga_von(int team) {
  const int32_t basis_liga = Wettbewerb_Von_Team(team, true);
  return basis_liga >= 0 ? basis_liga : Wettbewerb_Von_Team(team, false);
}

// By the records' places, not the competitions' walk: a caller may be in the
// middle of that walk (a match day's results).
bool international_dabei(int team) {
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (w && w->Name[0] && Wettbewerb_Ist_International(w->Id) && Wettbewerb_Hat_Team(w->Id, team)) return true;
  }
  return false;
}

// Clubs of a league for the season target: half for a knock-out competition.
int32_t liga_teams(int32_t wettbewerb, int32_t ohne_info) {
  const Wettbewerb_Info* info = wettbewerb >= 0 ? Wettbewerb_Get_Info(wettbewerb) : nullptr;
  if (!info) return ohne_info;
  return (info->Modus & KO_SYSTEM) ? info->TEAMS / 2 : info->TEAMS;
}

// 1-based table place, 1 when the club stands in no table.
int32_t tabellenplatz(int32_t liga, int team, int flags) {
  return std::max(Wettbewerb_Get_Tabellenplatz(liga, team, -1, flags) + 1, 1);
}

// League level as a percentage factor, shifted by 10 percent per difficulty step: level 100 gives
// 120 at difficulty 0, 100 at difficulty 2 and 80 at difficulty 4. It scales both the price paid
// and the image demanded.
float liga_faktor(int team) {
  return static_cast<float>((100 + (2 - stufe()) * 10) * Wettbewerb_Liga_Stufe(team)) / 100.0f;
}

// ---- the club record in the manager's area ----

template <typename P, typename D>
void team_felder(P&& p, D& d) {
  // One field list serves Satz_Leser and Satz_Schreiber, so reading and writing cannot drift
  // apart. The order and the gaps given by leer are the layout of the record: a field inserted or
  // moved here shifts everything behind it.
  p.zahlen(d.sponsor);
  p.leer(3);
  for (auto& b : d.betrag) Satz_Gleitzahl(p, b);
  p.zahlen(d.ende);
  p.zahlen(d.ziel_bei_abschluss);
  p.zahlen(d.liga_bei_abschluss);
  p.zahlen(d.international_bei_abschluss);
  p.leer(1);
  p.zahlen(d.interesse);
  p.zahlen(d.agentur);
  p.leer(1);
  p.zahl(d.fanartikel);
  p.zahl(d.siege);
  p.zahl(d.saisonziel);
  p.zahl(d.international);
  p.leer(2);
}

// Null for an invalid team or a club without a manager. Reading and writing a record both depend
// on this, which is how computer clubs stay out of the contract functions.
uint8_t* team_bereich(int team) {
  if (!team_gueltig(team) || !Team_Hat_Manager(team)) return nullptr;
  return static_cast<uint8_t*>(Team_Zeiger(MANAGER_BEREICH_304, team, nullptr, WERT_LESEN));
}

// ---- sponsor table in the save game ----

template <typename P, typename S>
void sponsor_felder(P&& p, S& s) {
  // Layout of one sponsor in the save game, shared by Werbung_Speichern and Werbung_Laden. Any
  // change of order, type or gap makes existing saves unreadable.
  p.text(s.name, sizeof s.name);
  p.zahlen(s.gewollt);
  p.leer(2);
  for (auto& x : s.preis) Satz_Gleitzahl(p, x);
  for (auto& x : s.laufzeit) Satz_Gleitzahl(p, x);
  Satz_Gleitzahl(p, s.anspruch);
  p.zahl(s.timer);
  p.leer(3);
}

// ---- image and signing on a record in hand ----

float image(int team, const Werbung_Team_Daten& d, int sponsor, float* aus) {
  // Mixes 40 percent sponsor interest with 60 percent placement value. The placement comes from
  // the announced season target in `d`, not from the table, so a bolder target raises the image at
  // once. With a value of 100 and interest 80, v is (80 + 20) * 100 / 100 = 100 and the image is
  // 100.
  const float p = static_cast<float>(Werbung_Platzierungswert(d.saisonziel, liga_von(team), d.international));
  const int erster = sponsor < 0 ? 0 : sponsor;
  const int letzter = sponsor < 0 ? WERBUNG_SPONSOREN - 1 : sponsor;
  float summe = 0.0f;
  for (int s = erster; s <= letzter; ++s) {
    const float v = std::clamp(static_cast<float>(d.interesse[s] + 20) * p / 100.0f, 0.0f, 150.0f);
    // Stored under the sponsor's number even when a single sponsor is asked for, so `aus` needs
    // room for the whole sponsor table.
    if (aus) aus[s] = v;
    summe += v;
  }
  const float schnitt = summe / static_cast<float>(letzter - erster + 1);
  // Interest can lift the image at most 20 percent above the placement value: at a value of 50 the
  // result stops at 60.
  return std::min((schnitt * 40.0f + p * 60.0f) / 100.0f, p * 120.0f / 100.0f);
}

// Compares the image with the demand scaled by the league factor: a demand of 100 at factor 120
// needs an image of 120. The result depends on d.saisonziel and d.interesse as they stand in the
// copy passed in, which verhandeln uses to try out targets.
bool akzeptiert(int team, const Werbung_Team_Daten& d, int s) {
  return image(team, d, s, nullptr) >= sponsoren[s].anspruch * liga_faktor(team) / 100.0f;
}

// What a deal with the sponsor is worth by the market's standard, with the
// league scaled by `faktor` and the sponsor's demand by `anspruch_basis`;
// `ganz` cuts the standard price to whole units first, as the renewals do.
float fairer_preis(int art, int s, float faktor, float anspruch_basis, bool ganz) {
  // The surcharge of 15 percent is the middle of the 0 to 30 percent that
  // Werbung_Angebote_Erzeugen draws. For a base of 4950 this gives 742 + 4950 = 5692, and with
  // price factor 770 at league factor 100 about 49520.
  const int32_t b = basis[stufe()][art];
  float fair0 = static_cast<float>(b * 15 / 100 + b) *
                (static_cast<float>(kPreisFaktor[s]) * faktor / 100.0f + 100.0f) / 100.0f;
  if (ganz) fair0 = std::trunc(fair0);
  // A sponsor who demands less than usual is expected to pay less. With a usual demand of 50 and
  // an actual one of 30 the deduction is 2 + 50 - 40 = 12 percent; with an actual demand of 50 it
  // is -8, a surcharge.
  const float abschlag = std::trunc(anspruch_basis / 20.0f) + anspruch_basis - (sponsoren[s].anspruch + 10.0f);
  return (100.0f - abschlag) * fair0 / 100.0f;
}

// Turns a term in months into a day number of the calendar, counted from today. Whole years and
// remaining months are added apart, so November plus 3 months gives month 14, which becomes
// February of the next year.
int32_t ende_berechnen(int32_t monate) {
  const Kalender_Datum* heute = Kalender_Get_Datum_Kopie();
  int32_t jahr = heute->Jahr + monate / 12;
  int32_t monat = heute->Monat + monate % 12;
  // A contract signed late in the year runs into the next one by the months
  // left over, not to its January.
  if (monat > 12) {
    monat -= 12;
    ++jahr;
  }
  // The day is capped at 28 so that it exists in every month: a contract signed on the 31st ends
  // on the 28th.
  return Kalender_Tag_Von_Datum(std::min(heute->Tag, 28), monat, jahr);
}

// Signs on the copy `d`; the caller has to write it back. Slot -1 takes the first free slot of the
// kind, while a given slot must belong to the kind and be free. False means that neither the copy
// nor the sponsor's remaining demand was changed.
bool abschliessen(int team, Werbung_Team_Daten& d, int s, int art, int slot) {
  Werbung_Sponsor& sp = sponsoren[s];
  if (sp.gewollt[art] == 0 || !akzeptiert(team, d, s)) return false;
  if (slot == -1) {
    for (int i = erste_flaeche(art); i <= letzte_flaeche(art) && slot == -1; ++i)
      if (!vermietet(d, i)) slot = i;
    if (slot == -1) return false;
  } else if (slot < erste_flaeche(art) || slot > letzte_flaeche(art) || vermietet(d, slot)) {
    return false;
  }
  const float f = liga_faktor(team);
  // Cut down to whole thousands: 43065 at factor 100 becomes 43000. An offer below 1000 becomes 0
  // and is refused further down, since a slot with amount 0 would count as free.
  const auto betrag = static_cast<int32_t>(sp.preis[art] * f / 100.0f) / 1000 * 1000;
  // Nothing of the contract is written before every check has passed: a
  // refused signing must leave the slot free (a half-written one would later
  // pay once and be reported as expired).
  const int32_t liga = liga_von(team);
  if (liga < 0 || betrag <= 0) return false;
  d.sponsor[slot] = static_cast<int8_t>(s);
  d.betrag[slot] = static_cast<float>(betrag);
  d.ende[slot] = ende_berechnen(static_cast<int32_t>(sp.laufzeit[art]));
  // Target, league and international state are frozen with the contract. zufriedenheit later
  // measures the club's real standing against them, so announcing a high target to win a sponsor
  // makes him harder to please.
  d.liga_bei_abschluss[slot] = static_cast<uint8_t>(liga);
  d.ziel_bei_abschluss[slot] = static_cast<uint8_t>(d.saisonziel);
  d.international_bei_abschluss[slot] = d.international;
  --sp.gewollt[art];

  const float fair = fairer_preis(art, s, f, static_cast<float>(kAnspruchBasis[s]), false);
  // Fair price in percent of the amount paid: 50 means the sponsor pays double the fair price. The
  // career score is 190 minus this, so a fair deal gives 90 and books nothing, a double price
  // gives 140, and half the fair price gives -10.
  const float r = fair * 100.0f / static_cast<float>(betrag);
  if (r < 50.0f) Animation_Abspielen(team, 8, "%s schliesst einen sehr guten Werbevertrag ab.", teamname(team));
  // A deal well above or below the market counts in the manager's career.
  const float r_strich = 190.0f - r;
  if (r_strich < 90.0f || r_strich > 110.0f)
    Highscore_Punkte_Machen(team, HIGHSCORE_WERBEVERTRAG, static_cast<int32_t>(std::trunc(r_strich)));
  return true;
}

// Present placement value in percent of the value promised at signing, from 20 to 110, and 0 for a
// free slot. The present value comes from the table and the promised one from the figures stored
// with the contract.
int32_t zufriedenheit(int team, const Werbung_Team_Daten& d, int slot) {
  if (!vermietet(d, slot)) return 0;
  const int32_t jetzt = Werbung_Team_Platzierungswert(team);
  int32_t damals = Werbung_Platzierungswert(d.ziel_bei_abschluss[slot], d.liga_bei_abschluss[slot],
                                            d.international_bei_abschluss[slot]);
  // The promised value is used as a divisor.
  if (damals == 0) damals = 1;
  float s = static_cast<float>(jetzt) / static_cast<float>(damals) * 100.0f;
  // A missed promise counts harder: 90 percent drops to 72. No result therefore falls between 80
  // and 99, and tests against 100 ask whether the promise was kept.
  if (s < 100.0f) s = s * 80.0f / 100.0f;
  return static_cast<int32_t>(std::clamp(s, 20.0f, 110.0f));
}

// The higher the league, the less the same agency achieves: quality 40 gives 80 at level 50 but 40
// at level 100. The level is raised to at least 1 because it divides.
int32_t agentur_qualitaet(int team, const Werbung_Team_Daten& d, int aufgabe) {
  const int a = std::clamp<int>(d.agentur[aufgabe], 0, WERBUNG_AGENTUREN - 1);
  const int32_t l = std::max(Wettbewerb_Liga_Stufe(team), 1);
  return std::clamp(kAgenturen[a].qualitaet[aufgabe] * 100 / l, 0, 120);
}

// ---- the daily check ----

struct Assistent {
  // Working state of one daily check of one club, built anew at each run. `vermietet` and `frei`
  // count slots, `fuellung` is the percentage rented. A better skill lowers `schlechter`, raises
  // `schritte` and shrinks `k1`, which makes the assistant bolder and more choosy.
  bool da = false;
  int32_t faehigkeit = 0;
  int32_t vermietet = 0;
  int32_t frei[WERBUNG_ARTEN] = {};
  int32_t fuellung = 0;
  int32_t schlechter = 0;
  int32_t schritte = 0;
  float k1 = 1.25f;
};

// Percentage of rented slots, lowered when the account is overdrawn. A lower figure lowers grenze,
// so a club in debt accepts poorer offers.
void fuellung_rechnen(int team, Assistent& a) {
  a.fuellung = a.vermietet * 100 / WERBUNG_FLAECHEN;
  const int32_t stand = Bank_Kontostand(team, false, -1);
  if (stand >= 0) return;
  // Widened to 64 bits before the sign is turned, so the smallest int32 cannot overflow, and
  // capped at 5 million so the reduced figure does not fall below zero.
  const int32_t schuld = static_cast<int32_t>(std::min<int64_t>(-static_cast<int64_t>(stand), 5000000));
  // Takes off the share that the debt has in 5 million, then averages with the plain figure: 80
  // percent rented and 2.5 million of debt give 40, and the mean is 60. With nothing rented the
  // division is skipped.
  const int32_t f2 = a.fuellung != 0 ? static_cast<int32_t>(a.fuellung - schuld / (5000000.0 / a.fuellung)) : 0;
  a.fuellung = std::clamp((a.fuellung * 50 + f2 * 50) / 100, 0, 100);
}

// The lowest deal rating the assistant is content with. At 80 percent rented and skill 50, k1 is
// 1.0 and the limit 80; fully rented at skill 100 gives 133, cut to 130.
int32_t grenze(const Assistent& a) {
  return std::clamp(static_cast<int32_t>(static_cast<float>(a.fuellung) / a.k1), 0, 130);
}

// Picks for each task the first agency whose quality plus a random bonus reaches the league level,
// eased or raised by up to 20 for the sponsors' mean interest around 80. Skill shrinks the bonus:
// at skill 100 it is 0, and level 60 with mean interest 80 takes agency 3 (quality 70) for task 0.
// If none qualifies, the last one is kept.
void agenturen_waehlen(const Assistent& a, Werbung_Team_Daten& d, int32_t l) {
  int32_t summe = 0;
  for (int32_t i : d.interesse) summe += i;
  const int32_t mittel = std::clamp(summe / WERBUNG_SPONSOREN - 80, -20, 20);
  for (int t = 0; t < WERBUNG_AUFGABEN; ++t) {
    int wahl = WERBUNG_AGENTUREN - 1;
    for (int g = 0; g < WERBUNG_AGENTUREN; ++g) {
      if (l - mittel <= Zufall(0, 50 - a.faehigkeit / 2) + kAgenturen[g].qualitaet[t]) {
        wahl = g;
        break;
      }
    }
    d.agentur[t] = static_cast<int8_t>(wahl);
  }
}

int vertraege_mit(const Werbung_Team_Daten& d, int s) {
  int n = 0;
  for (int i = 0; i < WERBUNG_FLAECHEN; ++i) n += vermietet(d, i) && d.sponsor[i] == s;
  return n;
}

// The assistant finds a sponsor for a free slot of kind `art`: he announces
// the best target the sponsors still believe, signs the first that accepts
// unless a better deal is in sight, and leaves the club's own target as it was.
void verhandeln(int team, Werbung_Team_Daten& d, Assistent& a, int art, int32_t liga, int32_t p0, int32_t p1) {
  const int8_t ziel_vorher = d.saisonziel;
  const uint8_t international_vorher = d.international;
  // `p1` is the table place used as the announced target and `p0` the one from which the easier
  // targets are tried. The target and the international flag in `d` are overwritten for the
  // search, because akzeptiert and abschliessen read them from there.
  const int32_t anspruch = p1;
  d.saisonziel = static_cast<int8_t>(anspruch);
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(liga);
  const int32_t schlechtester = info && info->TEAMS > 0 ? info->TEAMS : 10;
  d.international = international_dabei(team) ? 1 : 0;
  const float f = liga_faktor(team);
  bool erster = true;
  // Runs from the highest sponsor number down and may sign several contracts, one per sponsor,
  // until no slot of the kind is free.
  for (int s = WERBUNG_SPONSOREN - 1; s >= 0 && a.frei[art] > 0; --s) {
    if (vertraege_mit(d, s) >= kMaxVertraegeJeSponsor || sponsoren[s].gewollt[art] == 0) continue;
    bool ja = false;
    if (akzeptiert(team, d, s)) {
      ja = true;
      int32_t z = p0;
      // The sponsor already agrees, so easier targets are tried, up to `schritte` places further
      // down, and the last one accepted is kept. The lower promise is stored with the contract and
      // is easier to fulfil later.
      for (int i = 0; i < a.schritte && z < schlechtester; ++i) {
        d.saisonziel = static_cast<int8_t>(z);
        if (!akzeptiert(team, d, s)) {
          d.saisonziel = static_cast<int8_t>(z - 1);
          break;
        }
        ++z;
      }
    } else {
      // The sponsor refuses, so better places are promised step by step. Skill 50 gives
      // `schlechter` -3: from place 10 the targets 10, 9 and 8 are tried. Skill 100 goes five
      // places up.
      for (int32_t z = d.saisonziel; z > 1 && z - p1 > a.schlechter; --z) {
        d.saisonziel = static_cast<int8_t>(z);
        if (akzeptiert(team, d, s)) {
          ja = true;
          break;
        }
      }
    }
    if (!ja) continue;
    const int32_t lim = grenze(a);
    const float fair = std::trunc(fairer_preis(art, s, f, static_cast<float>(kAnspruchBasis[s]) * f / 100.0f, true));
    const float angebot = sponsoren[s].preis[art] * f / 100.0f;
    // Deal rating where 100 means the fair price and more is better: an offer at 125 percent of
    // the fair price gives 200 - 80 = 120. An offer of 0 rates 0.
    int32_t r = 200 - (angebot > 0.0f ? static_cast<int32_t>(fair * 100.0f / angebot) : 200);
    const float laufzeit = sponsoren[s].laufzeit[art];
    // Long terms need a better price and short ones are favoured, the two short steps adding up: a
    // rating of 120 becomes 102 at 24 months, 138 at 12 months and 151 at 6 months.
    if (laufzeit > 23.0f) r = r * 85 / 100;
    if (laufzeit < 13.0f) r = r * 115 / 100;
    if (laufzeit < 7.0f) r = r * 110 / 100;
    // The value the club could show a little further down the table, weighted from 0.75 to 1.25 by
    // skill. If it clearly exceeds what this sponsor usually demands, a bigger sponsor seems
    // within reach.
    const auto v = static_cast<int32_t>(
        static_cast<float>(Werbung_Platzierungswert(p1 - a.schlechter / 2, liga, d.international)) *
        (0.75f + static_cast<float>(a.faehigkeit) / 200.0f));
    const auto w = static_cast<int32_t>(static_cast<float>(kAnspruchBasis[s]) / 20.0f + kAnspruchBasis[s]);
    // Signs when the price beats the limit and the club's value, less a markdown for empty slots
    // (40 when 40 percent are rented), lies below the sponsor's usual demand. The first sponsor to
    // agree is signed whatever the price, unless he is the last in the table.
    if (((r > lim && v - (100 - a.fuellung) * 10 / 15 < w) || (erster && s != WERBUNG_SPONSOREN - 1)) &&
        abschliessen(team, d, s, art, -1)) {
      ++a.vermietet;
      --a.frei[art];
      // Each signing raises the percentage and with it the limit, so later offers in the same
      // search have to be better.
      a.fuellung = std::min(a.vermietet * 100 / WERBUNG_FLAECHEN, 100);
    }
    erster = false;
    d.saisonziel = static_cast<int8_t>(anspruch);
  }
  // The contracts keep the targets stored at their signing; the club's own announced target must
  // survive the search.
  d.saisonziel = ziel_vorher;
  d.international = international_vorher;
}

}  // namespace

// ---- life cycle ----

void Werbung_Init() {
  if (initialisiert) Werbung_Exit();
  // Set before the market is filled, because Werbung_Angebote_Erzeugen refuses to run without it.
  // The base prices have to be ready by then as well, since the offers are computed from them.
  initialisiert = true;
  for (int d = 0; d < WERBUNG_STUFEN; ++d)
    for (int k = 0; k < WERBUNG_ARTEN; ++k) basis[d][k] = kStufenProzent[d] * kBasispreis[k] / 100;
  // Clears the remaining demand too, which Werbung_Angebote_Erzeugen adds to rather than resets.
  std::memset(sponsoren, 0, sizeof sponsoren);
  for (int s = 0; s < WERBUNG_SPONSOREN; ++s)
    std::snprintf(sponsoren[s].name, sizeof sponsoren[s].name, "%s", kSponsorNamen[s]);
  // The first market at start-up leaves the game's sequence where it was: a
  // new game plans its season from that sequence (and fills the market again
  // for its managers), a loaded game reads its market from the save.
  const int32_t gemerkt = Zufall_Get_Seed();
  Werbung_Angebote_Erzeugen();
  Zufall_Set_Seed(gemerkt);
}

void Werbung_Exit() { initialisiert = false; }

bool Werbung_Speichern(Disk_Datei* datei) {
  if (!bereit()) return false;
  // Starts as zeros, so bytes the writer leaves alone have a fixed value in the file.
  uint8_t puffer[WERBUNG_SEKTION_BYTES] = {};
  for (int s = 0; s < WERBUNG_SPONSOREN; ++s)
    sponsor_felder(Satz_Schreiber{puffer + s * WERBUNG_SPONSOR_BYTES}, sponsoren[s]);
  return Disk_Block_Schreiben(datei, puffer, sizeof puffer);
}

bool Werbung_Laden(Disk_Datei* datei) {
  if (!bereit()) return false;
  uint8_t puffer[WERBUNG_SEKTION_BYTES];
  if (!Disk_Block_Lesen(datei, puffer, sizeof puffer)) return false;
  // Read into a table of its own and copied over after the last sponsor has passed: a damaged
  // section leaves the present market as it was.
  Werbung_Sponsor neu[WERBUNG_SPONSOREN] = {};
  for (int s = 0; s < WERBUNG_SPONSOREN; ++s) {
    sponsor_felder(Satz_Leser{puffer + s * WERBUNG_SPONSOR_BYTES}, neu[s]);
    // Prices and demands from a file are used as factors and divisors: a
    // value no game writes makes the section damaged rather than the market.
    const Werbung_Sponsor& n = neu[s];
    bool gut = std::isfinite(n.anspruch) && n.anspruch >= 0.0f;
    // The bounds follow what the game itself produces: demand up to the cap used when offers are
    // made, and terms up to the 48 months of kLaufzeiten. Infinite and NaN values are refused.
    for (int k = 0; k < WERBUNG_ARTEN; ++k)
      gut = gut && n.gewollt[k] <= WERBUNG_GEWOLLT_MAX && std::isfinite(n.preis[k]) && n.preis[k] >= 0.0f &&
            n.preis[k] < 1e9f && std::isfinite(n.laufzeit[k]) && n.laufzeit[k] >= 0.0f && n.laufzeit[k] <= 48.0f;
    if (!gut) {
      Debug_Printf("Werbung_Laden: Sponsor %d fehlerhaft!\n", s);
      return false;
    }
  }
  std::memcpy(sponsoren, neu, sizeof sponsoren);
  return true;
}

// ---- tables ----

Werbung_Sponsor* Werbung_Sponsor_Zeiger(int sponsor) {
  // Hands out the live entry, so a change through the pointer changes the market. Werbung_Init and
  // Werbung_Laden overwrite the same entries in place.
  if (!bereit() || sponsor < 0 || sponsor >= WERBUNG_SPONSOREN) return nullptr;
  return &sponsoren[sponsor];
}

const Werbung_Agentur* Werbung_Agentur_Zeiger(int agentur) {
  return agentur >= 0 && agentur < WERBUNG_AGENTUREN ? &kAgenturen[agentur] : nullptr;
}

int32_t Werbung_Basispreis(int stufe_, int art) {
  if (!bereit() || stufe_ < 0 || stufe_ >= WERBUNG_STUFEN || art < 0 || art >= WERBUNG_ARTEN) return 0;
  return basis[stufe_][art];
}

// Adds up the comparisons: slots 0 to 13 give 0, slot 14 gives 1, 15 gives 2 and 16 gives 3. The
// slot is not checked, and a number above 16 also gives 3.
int Werbung_Flaeche_Art(int slot) { return (slot > 13) + (slot > 14) + (slot > 15); }

// Fills a copy; changes reach the club only through Werbung_Team_Schreiben. Two copies of the same
// club must not be open at once, as the later write would undo the earlier one. On failure `aus`
// is left untouched.
bool Werbung_Team_Lesen(int team, Werbung_Team_Daten* aus) {
  const uint8_t* b = team_bereich(team);
  if (!b || !aus) return false;
  team_felder(Satz_Leser{b}, *aus);
  return true;
}

bool Werbung_Team_Schreiben(int team, const Werbung_Team_Daten& daten) {
  uint8_t* b = team_bereich(team);
  if (!b) return false;
  team_felder(Satz_Schreiber{b}, daten);
  return true;
}

// ---- the market ----

void Werbung_Team_Init(int team, bool mit_vertraegen) {
  // Replaces the whole record, so running contracts, agencies and fan article income are lost.
  // With `mit_vertraegen` the club starts with interest of 85 to 95 and some signed slots,
  // otherwise with interest 80 and none.
  if (!bereit()) return;
  Werbung_Team_Daten d{};
  if (!team_gueltig(team) || !Team_Hat_Manager(team)) {
    Debug_Printf("Werbung_Team_Init: Team %d ohne Manager!\n", team);
    return;
  }
  for (int32_t& i : d.interesse) i = mit_vertraegen ? 85 + Zufall(0, 10) : 80;
  if (mit_vertraegen) {
    int32_t id = Wettbewerb_Von_Team(team, true);
    if (id < 0) id = Wettbewerb_Von_Team(team, false);
    // A club whose competition has no table of its own aims at tenth place.
    const Wettbewerb_Info* info = id >= 0 ? Wettbewerb_Get_Info(id) : nullptr;
    int32_t teams = info && !(info->Modus & KO_SYSTEM) ? info->TEAMS : 20;
    if (teams == 0) teams = 1;
    // Set before the signings, since the image depends on it. The target is the middle of the
    // table: 18 clubs give place 9, and the fallback of 20 gives place 10.
    d.saisonziel = static_cast<int8_t>(std::clamp(teams / 2, 0, 127));
    for (int k = 0; k < WERBUNG_ARTEN; ++k) {
      const int anzahl = letzte_flaeche(k) - erste_flaeche(k) + 1;
      // Two random tries per slot. A try fails when the sponsor does not want this kind or refuses
      // the club, so slots may stay free.
      for (int i = 0; i < 2 * anzahl; ++i) abschliessen(team, d, Zufall(0, WERBUNG_SPONSOREN - 1), k, -1);
    }
  }
  Werbung_Team_Schreiben(team, d);
}

void Werbung_Angebote_Erzeugen() {
  if (!bereit()) return;
  if (Kalender_Get_Tag() == 0) Wettbewerb_Teams_Saisonstart();
  // At least one manager is assumed, so a market exists even before any manager does.
  const int h = std::max(Manager_Anzahl(), 1);
  const int d = stufe();
  for (int i = 0; i < WERBUNG_SPONSOREN; ++i) {
    Werbung_Sponsor& s = sponsoren[i];
    // Number of slots the sponsor asks for, falling with his number and rising with the managers:
    // with one manager, sponsor 0 gets 90 to 100 and sponsor 19 gets 1 to 11.
    const int n = (i < kErsterTvSponsor ? h * 5 + 85 : h / 2 + 20) - i + Zufall(0, 10);
    for (int j = 0; j < n; ++j) {
      // Value 14 stands for the broadcast rights. The last five sponsors keep it, and the others
      // draw again until they get something else, so they ask for boards in 14 of 16 cases and for
      // kinds 2 and 3 in one each.
      int r = 14;
      if (i < kErsterTvSponsor) do
          r = Zufall(0, 16);
        while (r == 14);
      const int art = r < 14 ? 0 : r - 13;
      if (s.gewollt[art] < WERBUNG_GEWOLLT_MAX) ++s.gewollt[art];
    }
    for (int k = 0; k < WERBUNG_ARTEN; ++k) {
      const int32_t b = basis[d][k];
      // Up to 30 percent above the base price, then times the sponsor's factor: a base of 4950 at
      // factor 770 gives 43065 to 55984. The league factor is not in here; it is applied at
      // signing.
      s.preis[k] = static_cast<float>((Zufall(0, 30) * b / 100 + b) * (kPreisFaktor[i] + 100) / 100);
      s.laufzeit[k] = static_cast<float>(kLaufzeiten[Zufall(0, 6)]);
    }
    s.timer = static_cast<uint8_t>(Zufall(2, 8));
    s.anspruch = static_cast<float>(kAnspruchBasis[i] + Zufall(0, kAnspruchBasis[i] / 10));
    // In two of three cases the demand is lowered by up to 30 percent, which opens some larger
    // sponsors to smaller clubs.
    if (Zufall(0, 2) != 0) s.anspruch = s.anspruch * static_cast<float>(100 - Zufall(0, 30)) / 100.0f;
  }
}

// Lets the market shrink: demand falls for each sponsor, and whoever's timer runs out raises his
// prices and may lower his demand. The price rises compound over the season.
void Werbung_Jede_Woche() {
  if (!bereit()) return;
  for (Werbung_Sponsor& s : sponsoren) {
    if (s.timer > 0) --s.timer;
    const int n = Zufall(2, 5);
    for (int j = 0; j < n; ++j) {
      // Draws a slot rather than a kind, so demand for boards falls far more often than for the
      // single slots.
      const int art = Werbung_Flaeche_Art(Zufall_Bereich(0, WERBUNG_FLAECHEN));
      if (s.gewollt[art] > 0) --s.gewollt[art];
    }
    if (s.timer != 0) continue;
    for (float& p : s.preis) p = std::trunc(static_cast<float>(Zufall(0, 10) + 100) * p / 100.0f);
    // The timer is renewed only after it has reached 0, so a sponsor keeps his terms for several
    // weeks unless a 2 follows soon after.
    s.timer = static_cast<uint8_t>(Zufall(2, 10));
    if (Zufall(0, 2) != 0) s.anspruch = s.anspruch * static_cast<float>(100 - Zufall(0, 15)) / 100.0f;
  }
}

// Goes through the slots in a fixed order of steps: renewal, expiry, then search for a successor.
// All of it happens on one copy, written once at the end. Without an assistant the manager gets
// messages instead of automatic deals.
void Werbung_Team_Vertraege_Pruefen(int team) {
  if (!bereit()) return;
  Werbung_Team_Daten d;
  if (!Werbung_Team_Lesen(team, &d)) return;
  const int32_t heute = Kalender_Get_Tag();
  const int32_t liga = liga_von(team);
  const int32_t l = Wettbewerb_Liga_Stufe(team);
  Assistent a;
  // A club without a league gets no assistant's work, because table places and signing need one.
  const int slot_assi = liga >= 0 ? Assis_Finde_Assistent(team, kAssiAufgabe) : -1;
  if (slot_assi >= 0) {
    a.da = true;
    a.faehigkeit = std::max(Assistent_Faehigkeit(team, slot_assi, kAssiAufgabe), 0);
    for (int i = 0; i < WERBUNG_FLAECHEN; ++i) {
      if (vermietet(d, i))
        ++a.vermietet;
      else
        ++a.frei[Werbung_Flaeche_Art(i)];
    }
    fuellung_rechnen(team, a);
    a.schlechter = -6 * a.faehigkeit / 100;
    a.schritte = 10 * a.faehigkeit / 100;
    a.k1 = 1.25f - static_cast<float>(a.faehigkeit) / 200.0f;
  }
  int32_t p0 = 1, p1 = 1;
  if (a.da) {
    p0 = tabellenplatz(liga, team, 0);
    p1 = tabellenplatz(liga, team, TABELLE_PUNKTE);
    // The agencies are reconsidered on about one day in eleven.
    if (Zufall(0, 10) == 0) agenturen_waehlen(a, d, l);
  }
  bool verhandelt = false;
  for (int slot = 0; slot < WERBUNG_FLAECHEN; ++slot) {
    const int art = Werbung_Flaeche_Art(slot);
    // Tests for the exact day, so a contract comes up for renewal once; if the check does not run
    // that day, the chance is gone. The promise also has to be kept in full.
    if (vermietet(d, slot) && d.ende[slot] - kErneuerungVorlauf == heute && zufriedenheit(team, d, slot) >= 100 &&
        Zufall_Bereich(0, 1) == 0) {
      const int s = d.sponsor[slot];
      const char* sponsor_name = s >= 0 && s < WERBUNG_SPONSOREN ? sponsoren[s].name : "";
      if (!a.da) {
        // The question carries what Werbung_Vertrag_Verlaengern needs: the slot, the new end in
        // `betrag` and the unchanged amount in `zins`. It closes two days before the contract
        // ends.
        News_Frage frage;
        frage.art = 6;
        frage.fragender = team;
        frage.gefragter = slot;
        frage.frist = heute + 26;
        frage.betrag = d.ende[slot] + 365;
        frage.zins = static_cast<int32_t>(d.betrag[slot]);
        frage.antwort = -1;  // open until the manager answers
        News_Schreiben(-1, team, -1, NEWS_FRAGE | NEWS_NACHRICHT, &frage,
                       "Ihr Werbevertrag mit %s, %s (%s) wird in vier Wochen auslaufen. Möchten Sie den Vertrag um "
                       "ein Jahr verlängern ?"_w,
                       sponsor_name, Geld_String(d.betrag[slot], team, -1, -1), WERBUNG_ART_NAMEN[art]);
      } else if (s >= 0 && s < WERBUNG_SPONSOREN) {
        const int32_t lim = grenze(a);
        const float faktor = verhandelt ? liga_faktor(team) : static_cast<float>(l);
        const float ds = std::trunc(static_cast<float>(kAnspruchBasis[s]) * faktor / 100.0f);
        const float fair = std::trunc(fairer_preis(art, s, faktor, ds, true));
        // Rated like the offers in verhandeln, with 100 as the fair price, but for the amount
        // already agreed.
        const int32_t r = 200 - static_cast<int32_t>(fair * 100.0f / d.betrag[slot]);
        // Satisfaction is 100 to 110 here, so the limit must be above 100, which takes a skill
        // over 50 and nearly full slots. At skill 100 and all slots rented the limit is 130, and
        // the deal must rate above that.
        if (r > lim && zufriedenheit(team, d, slot) < lim) d.ende[slot] += 365;
      }
    }
    if (d.ende[slot] <= heute) {
      if (vermietet(d, slot) && !a.da) {
        const int s = d.sponsor[slot];
        News_Schreiben(-1, team, -1, NEWS_NACHRICHT, nullptr,
                       "Ihr Werbevertrag mit %s (%s) ist ausgelaufen. Sie sollten sich um Ersatz bemühen."_w,
                       s >= 0 && s < WERBUNG_SPONSOREN ? sponsoren[s].name : "", WERBUNG_ART_NAMEN[art]);
      }
      // Frees the slot; the other contract fields may keep their old values, as nothing reads them
      // while the amount is 0.
      d.betrag[slot] = 0.0f;
    }
    // The free slots were counted before the loop. One that ran out just now gets its successor in
    // a later run, unless another slot of its kind was free already.
    if (!vermietet(d, slot) && a.da && a.frei[art] > 0) {
      verhandeln(team, d, a, art, liga, p0, p1);
      verhandelt = true;
    }
  }
  Werbung_Team_Schreiben(team, d);
}

// Sets end and amount as given, without asking the sponsor again. Target and league from the first
// signing stay, so satisfaction is still measured against the old promise.
bool Werbung_Vertrag_Verlaengern(int team, int slot, int32_t ende, int32_t betrag) {
  if (!bereit()) return false;
  Werbung_Team_Daten d;
  if (slot < 0 || slot >= WERBUNG_FLAECHEN || !Werbung_Team_Lesen(team, &d) || !vermietet(d, slot)) return false;
  d.ende[slot] = ende;
  d.betrag[slot] = static_cast<float>(betrag);
  Werbung_Team_Schreiben(team, d);
  const int s = d.sponsor[slot];
  News_Schreiben(-1, team, -1, NEWS_NACHRICHT, nullptr,
                 "Ihr Werbevertrag mit %s, %s (%s) wurde um ein Jahr verlängert."_w,
                 s >= 0 && s < WERBUNG_SPONSOREN ? sponsoren[s].name : "", WERBUNG_ART_NAMEN[Werbung_Flaeche_Art(slot)],
                 Geld_String(static_cast<Betrag>(betrag), team, -1, -1));
  return true;
}

float Werbung_Computer_Pauschale(int team) {
  const int64_t stufe = Wettbewerb_Liga_Stufe(team);
  // The square overtakes the straight line at level 75: level 50 gives 750000 + 80000, level 100
  // gives 2000000 + 80000. Computed in 64 bits because of the square.
  return static_cast<float>(std::max(stufe * kPauschaleJePunkt, stufe * stufe * kPauschaleJePunkt / 75) + 80000);
}

void Werbung_Fanartikel_Monat(int team) {
  if (!bereit() || !team_gueltig(team)) return;
  if (!Team_Hat_Manager(team)) {
    // A computer club stays out of the sponsor market and gets a lump sum in
    // its place, about what its 17 spaces fetch at the sponsors' middle price
    // (boards, broadcast rights, equipment and shirt: some 1.5 million a month
    // in the top league). At a quarter of that (370,000 a point) no computer
    // club's income covered the normal salaries of its squad, and every one
    // sank into debt from the first season. Above the second level the sum
    // grows with the square of the level, as a top league's players' salaries
    // grow with their market values: at a straight line the top league's
    // clubs paid some five million a season more than they took and a third
    // of them ended below their credit line; the lower levels keep the line.
    Bank_Buchen(-1, team, Werbung_Computer_Pauschale(team), BUCHUNG_BANDE, 1, -1);
    return;
  }
  Werbung_Team_Daten d;
  if (!Werbung_Team_Lesen(team, &d)) return;
  // The agencies' effect on sponsors: 80 percent from task 0 and 20 percent from task 1.
  const int32_t s_wert = (agentur_qualitaet(team, d, 0) * 80 + agentur_qualitaet(team, d, 1) * 20) / 100;
  for (int slot = 0; slot < WERBUNG_FLAECHEN; ++slot) {
    if (!vermietet(d, slot)) continue;
    // Relies on the booking categories following BUCHUNG_BANDE in the order of the kinds of slot.
    Bank_Buchen(-1, team, d.betrag[slot], static_cast<uint8_t>(BUCHUNG_BANDE + Werbung_Flaeche_Art(slot)), 1, -1);
    const int32_t q = zufriedenheit(team, d, slot);
    // A disappointed sponsor damages the interest of all of them, once per such contract. At
    // satisfaction 50, interest 100 falls to 90 + 5 = 95, and the sponsor himself then goes to 76
    // + 10 = 86.
    if (q < 75)
      for (int32_t& i : d.interesse) i = static_cast<int32_t>(i * 90 / 100 + (i * q / 100) * 10 / 100);
    const int s = d.sponsor[slot];
    if (s >= 0 && s < WERBUNG_SPONSOREN) d.interesse[s] = d.interesse[s] * 80 / 100 + q * 20 / 100;
  }
  const int32_t p = Werbung_Team_Platzierungswert(team);
  for (int s = 0; s < WERBUNG_SPONSOREN; ++s) {
    int32_t& i = d.interesse[s];
    // First a tenth of the way towards the present placement value, then towards the agencies'
    // effect. The second pair of weights always adds up to 100: 79 to 21 for sponsor 0, 98 to 2
    // for sponsor 19, so publicity moves mainly the small sponsors.
    i = (i * 90 + p * 10) / 100;
    i = (i * (s + 79) + (21 - s) * s_wert) / 100;
  }
  // The agencies' fees are due each month. The task number is added to BUCHUNG_OEFFENTLICHKEIT, so
  // those categories have to follow the order of the tasks.
  for (int t = 0; t < WERBUNG_AUFGABEN; ++t) {
    const int a = std::clamp<int>(d.agentur[t], 0, WERBUNG_AGENTUREN - 1);
    Bank_Buchen(team, -1, static_cast<Betrag>(kAgenturen[a].preis[t]),
                static_cast<uint8_t>(BUCHUNG_OEFFENTLICHKEIT + t), 1, -1);
  }
  if (d.fanartikel != 0) {
    Bank_Buchen(-1, team, static_cast<Betrag>(d.fanartikel), BUCHUNG_FANARTIKELVERKAUF, 1, -1);
    News_Schreiben(-1, team, -1, NEWS_NACHRICHT, nullptr,
                   "Durch den Verkauf von Fanartikeln nahmen Sie im letzten Monat %s ein.",
                   Geld_String(static_cast<Betrag>(d.fanartikel), team, -1, -1));
  }
  // Reset only after the past month's income has been paid. The new month starts with a base
  // amount, 4000 to 8000 at a placement value of 80; the inner maximum keeps the range in order
  // for a negative value.
  d.fanartikel = Zufall(p / 2, std::max(p, p / 2)) * 100;
  d.siege = 0;
  Werbung_Team_Schreiben(team, d);
}

void Werbung_Spiel_Bonus(int ergebnis, int team, int32_t zuschauer) {
  if (!bereit()) return;
  Werbung_Team_Daten d;
  if (!Werbung_Team_Lesen(team, &d)) return;
  // A match not won starts from 15, a win from 50.
  int32_t b = 15;
  if (ergebnis == 1) {
    b = 50;
    ++d.siege;
  }
  if (zuschauer > 0) {
    const int64_t plaetze = Stadion_Block_Plaetze(team, STADION_FANSHOP);
    // Spectators count up to 10000 per place of the fan shop, so without a shop this part falls to
    // 0.
    const auto z = static_cast<int32_t>(std::min<int64_t>(zuschauer, std::max<int64_t>(plaetze, 0) * 10000));
    // 8000 spectators leave the figure as it is; 40000 multiply it by five.
    b = b * (z / 80) / 100;
  }
  // A win before 8000 spectators with agency quality 100 and placement value 100 gives (4000 +
  // 3000 + 4000) / 100 = 110, which adds 44000.
  b = (b * 80 + agentur_qualitaet(team, d, 1) * 30 + Werbung_Team_Platzierungswert(team) * 40) / 100;
  d.fanartikel += b * 400;
  // From the third win of the month on, every further match adds half as much again, won or not,
  // until the monthly run clears the count.
  if (d.siege > 2) d.fanartikel += b * 200;
  Werbung_Team_Schreiben(team, d);
}

// ---- values ----

float Werbung_Liga_Faktor(int team) { return liga_faktor(team); }

// Sponsor -1 gives the mean over all sponsors. `aus` may be null; otherwise it is filled by
// sponsor number.
float Werbung_Berechne_Image(int team, int sponsor, float* aus) {
  if (!bereit()) return 0.0f;
  Werbung_Team_Daten d;
  if (sponsor < -1 || sponsor >= WERBUNG_SPONSOREN || !Werbung_Team_Lesen(team, &d)) {
    Debug_Printf("Werbung_Berechne_Image\n");
    return 0.0f;
  }
  return image(team, d, sponsor, aus);
}

bool Werbung_Sponsor_Akzeptiert(int team, int sponsor) {
  if (!bereit()) return false;
  Werbung_Team_Daten d;
  if (sponsor < 0 || sponsor >= WERBUNG_SPONSOREN || !Werbung_Team_Lesen(team, &d)) return false;
  return akzeptiert(team, d, sponsor);
}

bool Werbung_Vertrag_Abschliessen(int team, int sponsor, int art, int slot) {
  if (!bereit()) return false;
  Werbung_Team_Daten d;
  if (sponsor < 0 || sponsor >= WERBUNG_SPONSOREN || art < 0 || art >= WERBUNG_ARTEN || !Werbung_Team_Lesen(team, &d)) {
    Debug_Printf("Werbung_Vertrag_Abschliessen\n");
    return false;
  }
  // The copy is written back only after a successful signing.
  if (!abschliessen(team, d, sponsor, art, slot)) return false;
  Werbung_Team_Schreiben(team, d);
  return true;
}

// Worth of a table place in a competition, used for announced targets as well as real places. With
// n = 4, m = 0, 18 clubs and difficulty 2, first place gives a = 22, b = 92, c = 112 and the
// result 100, or 134 when international; last place gives 66.
int32_t Werbung_Platzierungswert(int32_t platz, int32_t wettbewerb, int32_t international) {
  if (!bereit()) return 0;
  int32_t n = 0, m = 0;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(wettbewerb, &n, &m);
  // At least four steps, which also keeps the division from meeting a zero.
  n = std::max(n, 4);
  const int32_t schritt = 100 / n;
  const int32_t teams = std::max(liga_teams(wettbewerb, 18), 1);
  platz = std::max(platz, 1);
  // Spreads the places from +75 for the first down to nearly -75 for the last.
  int32_t a = static_cast<int32_t>(static_cast<double>(teams - platz + 1) * 150.0 / teams - 75.0);
  a = (schritt / 5 + schritt) * a / 100;
  int32_t b = static_cast<int32_t>((n - m) * schritt - schritt * 0.5 + 5.0);
  b = b * ((2 - stufe()) * 5 + 100) / 100;
  const int32_t c = (a + 100) * b / 100;
  return (international * c * 30 + c * 90) / 100;
}

// Uses the present table and fixtures, unlike the image, which uses the announced target. A
// computer club gets 0.
int32_t Werbung_Team_Platzierungswert(int team) {
  if (!bereit() || !team_gueltig(team) || !Team_Hat_Manager(team)) return 0;
  const int32_t liga = liga_von(team);
  return Werbung_Platzierungswert(tabellenplatz(liga, team, 0), liga, international_dabei(team) ? 1 : 0);
}

int32_t Werbung_Vertrag_Zufriedenheit(int team, int slot) {
  if (!bereit()) return 0;
  Werbung_Team_Daten d;
  if (slot < 0 || slot >= WERBUNG_FLAECHEN || !Werbung_Team_Lesen(team, &d)) return 0;
  return zufriedenheit(team, d, slot);
}

// Answers 80 instead of 0 when there is nothing to read, and tests the flag directly, so no
// message is logged.
int32_t Werbung_Agentur_Qualitaet(int team, int aufgabe) {
  if (!initialisiert) return 80;
  Werbung_Team_Daten d;
  if (aufgabe < 0 || aufgabe >= WERBUNG_AUFGABEN || !Werbung_Team_Lesen(team, &d)) return 80;
  return agentur_qualitaet(team, d, aufgabe);
}

// Converts the monthly sum of one booking category to a week: 43000 a month become 43000 * 12 / 52
// = 9923. A category that belongs neither to the slots nor to the agencies gives 0.
int32_t Werbung_Wochenbetrag(int team, int kategorie) {
  if (!bereit()) return 0;
  Werbung_Team_Daten d;
  if (!Werbung_Team_Lesen(team, &d)) return 0;
  float summe = 0.0f;
  if (kategorie >= BUCHUNG_BANDE && kategorie <= BUCHUNG_TRIKOT) {
    for (int slot = 0; slot < WERBUNG_FLAECHEN; ++slot)
      if (vermietet(d, slot) && Werbung_Flaeche_Art(slot) == kategorie - BUCHUNG_BANDE) summe += d.betrag[slot];
  } else if (kategorie >= BUCHUNG_OEFFENTLICHKEIT && kategorie <= BUCHUNG_FANARBEIT) {
    const int t = kategorie - BUCHUNG_OEFFENTLICHKEIT;
    summe = static_cast<float>(kAgenturen[std::clamp<int>(d.agentur[t], 0, WERBUNG_AGENTUREN - 1)].preis[t]);
  }
  return static_cast<int32_t>(summe) * 12 / 52;
}

// Writes sponsor number plus 1 for each board, with 0 for an empty one. False does not mean that
// `aus` is empty: for a computer club it holds drawn boards, and false tells that they are not
// contracts.
bool Werbung_Banden_Belegung(int team, uint8_t* aus, int anzahl) {
  if (!bereit() || !aus || anzahl <= 0) return false;
  Werbung_Team_Daten d;
  if (Werbung_Team_Lesen(team, &d)) {
    for (int i = 0; i < std::min(WERBUNG_BANDEN, anzahl); ++i)
      aus[i] = vermietet(d, i) ? static_cast<uint8_t>(d.sponsor[i] + 1) : 0;
    return true;
  }
  if (!team_gueltig(team)) return false;
  // A computer club shows the same boards all season: drawn from a seed of
  // the season and its name, the game's own sequence left where it was.
  const int32_t gemerkt = Zufall_Get_Seed();
  int32_t seed = Kalender_Get_Saison() * 100;
  // The unsigned cast keeps characters above 127 from going negative. For season 2 and the name
  // "AB" the seed runs 200, 850, 1510.
  for (const char* c = teamname(team); *c; ++c) seed = (static_cast<uint8_t>(*c) * 10 + seed) % 9999;
  Zufall_Set_Seed(seed);
  // Stops at 15, so the sponsors of broadcast rights do not appear on boards.
  for (int i = 0; i < std::min(WERBUNG_BANDEN, anzahl); ++i) aus[i] = static_cast<uint8_t>(Zufall(0, 15));
  Zufall_Set_Seed(gemerkt);
  return false;
}

const char* Werbung_Agentur_Text(int agentur, int aufgabe) {
  if (agentur < 0 || agentur >= WERBUNG_AGENTUREN || aufgabe < 0 || aufgabe >= WERBUNG_AUFGABEN) return "";
  return Temp_Sprintf("Die %s^lverlangt für diese Aufgabe %s pro Monat."_w, kAgenturen[agentur].name,
                      Geld_String(static_cast<Betrag>(kAgenturen[agentur].preis[aufgabe]), Aktuelles_Team, -1, -1));
}

// The task is checked although the short name does not depend on it, so the three text functions
// return an empty string for the same arguments.
const char* Werbung_Agentur_Kuerzel(int agentur, int aufgabe) {
  if (agentur < 0 || agentur >= WERBUNG_AGENTUREN || aufgabe < 0 || aufgabe >= WERBUNG_AUFGABEN) return "";
  return kAgenturen[agentur].kuerzel;
}

const char* Werbung_Agentur_Preis_Text(int agentur, int aufgabe) {
  if (agentur < 0 || agentur >= WERBUNG_AGENTUREN || aufgabe < 0 || aufgabe >= WERBUNG_AUFGABEN) return "";
  return Temp_Sprintf("%s/Mon.",
                      Geld_String(static_cast<Betrag>(kAgenturen[agentur].preis[aufgabe]), Aktuelles_Team, -1, -1));
}
