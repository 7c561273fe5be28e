/*
 * Books money between clubs, answers questions about balances and wealth, formats amounts and
 * carries all of it through the save game. Balances stand in an array of the shared state `z`, so
 * a team without an account record still has one; the account, share and deposit lists are keyed
 * by team number. Bank_Listen_Anlegen has to run before bookings and balance queries, which refuse
 * while the bank is not initialised. Bank_Buchen debits the payer, credits the receiver and then
 * tells the observer. Saving and loading run the same field functions, once with a writer and once
 * with a reader, so both follow one layout.
 */
#include "records/bank.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "records/bank_intern.h"
#include "host/cp1252.h"
#include "records/manager.h"
#include "records/satz_puffer.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/liste.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"

namespace {

// Sizes of the bank's save section.
constexpr uint32_t kZustandBytes = 4192;
// The field functions below must add up to these sizes: writer and reader get a bare pointer and
// cannot tell where the buffer ends, and a stored list element of another size is refused on load.
constexpr uint32_t kBoerseBytes = 2212;
constexpr uint32_t kKontoBytes = 6024;
constexpr uint32_t kAnlageBytes = 20;
constexpr uint32_t kAktieBytes = 16;
// Goes into a zeroed 27-byte field; Bank_Laden refuses a section that does not carry exactly this
// text.
constexpr char kKennung[] = "Bank";

using bank_intern::aktien;
using bank_intern::anlagen;
using bank_intern::konten;
using bank_intern::z;
using bank_intern::Zustand;

// True from Bank_Listen_Anlegen until Bank_Listen_Befreien.
bool initialisiert = false;

Bank_Beobachter beobachter = nullptr;

bool bank_check() {
  if (!initialisiert) Debug_Printf("%s", "Bank muß initialisiert werden"_w);
  return initialisiert;
}

// Refuses -1 as well, so a caller for whom -1 means "no club" has to test for it first, as
// Bank_Buchen does.
bool team_gueltig(int32_t team, const char* wo) {
  if (team >= 0 && team < BANK_TEAMS) return true;
  Debug_Printf("%s: falsche Teamnummer %d\n", wo, team);
  return false;
}

// -1 is "not given"; anything else must name one of the three currencies.
bool waehrung_gueltig(int8_t waehrung, const char* wo) {
  if (waehrung >= -1 && waehrung < BANK_WAEHRUNGEN) return true;
  Debug_Printf("%s: falsche Währung %d\n"_w, wo, waehrung);
  return false;
}

// Halves away from zero, as every amount shown or compared as a whole number.
// Callers cap the value first.
int32_t runden(float wert) {
  // Converting a NaN to an integer is undefined, so it becomes 0 first. Otherwise 2.5 gives 3 and
  // -2.5 gives -3.
  if (std::isnan(wert)) return 0;
  return static_cast<int32_t>(wert > 0.0f ? wert + 0.5f : wert - 0.5f);
}

// A NaN passes through unchanged, since both comparisons are false for it; runden and Geld_String
// catch it themselves.
float begrenzen(float wert) {
  if (wert > BANK_BETRAG_MAX) return BANK_BETRAG_MAX;
  if (wert < -BANK_BETRAG_MAX) return -BANK_BETRAG_MAX;
  return wert;
}

// An amount in currency `von` expressed in currency `nach`.
float umrechnen(float betrag, int von, int nach) { return betrag * z.faktor[von] / z.faktor[nach]; }

// Null means that the team has no account record; its balance in `z` still counts, in the default
// currency.
Bank_Konto* konto(int32_t team) {
  Liste_Element* e = Liste_Suche_Element(&konten, static_cast<uint32_t>(team));
  return e ? static_cast<Bank_Konto*>(e->daten) : nullptr;
}

int eigene_waehrung(int32_t team) {
  const Bank_Konto* k = konto(team);
  return k ? k->waehrung : z.standard_waehrung;
}

// With a season start on day 100, day 110 lies in week 1. The 64-bit signed type keeps a day
// before the start from wrapping round.
int64_t woche_von(uint32_t tag, int64_t saisonstart) { return (static_cast<int64_t>(tag) - saisonstart) / 7; }

// Books into the account's ring. Within the bookings of this week a booking of
// the same category and direction takes the amount, so that an account keeps
// one booking per category, direction and week.
void ring_buchen(Bank_Konto& k, float betrag, uint8_t kategorie, bool eingang) {
  const uint32_t heute = static_cast<uint32_t>(Kalender_Get_Tag());
  const int64_t saisonstart = Kalender_Get_Saisonstart();
  const int64_t diese_woche = woche_von(heute, saisonstart);
  const uint8_t art = kategorie & BUCHUNG_KATEGORIE_MASKE;
  const auto richtung = [](float b) { return b >= 0.0f ? BUCHUNG_EINGANG : uint8_t{0}; };
  // The index names the slot written next. The modulo keeps it inside the array before it is used.
  k.ring_index %= BANK_BUCHUNGEN;

  // Walks back from the newest booking and ends at an empty slot, at a booking of another week or
  // after a full round. Ending at the first foreign week relies on the ring being in order of
  // time; merging keeps that order, as it moves a date only within its week.
  uint32_t i = k.ring_index;
  for (;;) {
    i = i == 0 ? BANK_BUCHUNGEN - 1 : i - 1;
    if (i == k.ring_index) break;
    Bank_Buchung& b = k.buchungen[i];
    const bool leer = b.betrag == 0.0f && b.kategorie == 0;
    if (leer || woche_von(b.tag, saisonstart) != diese_woche) break;
    const bool b_eingang = (b.kategorie & BUCHUNG_EINGANG) != 0;
    if ((b.kategorie & BUCHUNG_KATEGORIE_MASKE) == art && b_eingang == eingang) {
      b.betrag += betrag;
      b.tag = heute;
      // A credit may be negative and turn the sum: an incoming 100 joined by -150 becomes -50 and
      // loses its incoming bit. Bank_Kategorie_Summe then counts it as 50 on the outgoing side.
      if (eingang) b.kategorie = art | richtung(b.betrag);
      return;
    }
  }
  Bank_Buchung& neu = k.buchungen[k.ring_index];
  neu.betrag = betrag;
  neu.tag = heute;
  neu.kategorie = eingang ? art | richtung(betrag) : art;
  // Once the ring is full, the slot this points to holds the oldest booking, which the next new
  // one overwrites.
  k.ring_index = (k.ring_index + 1) % BANK_BUCHUNGEN;
}

// Takes the amount from the team, false when the account does not cover it. A currency of -1 means
// that the amount is already in the account's own. Without an account record the balance just
// falls: no cover check, no tax figure and no entry in a ring.
bool lastschrift(int32_t team, float betrag, uint8_t kategorie, bool zwingen, int8_t waehrung) {
  Bank_Konto* k = konto(team);
  if (!k) {
    z.kontostand[team] -= waehrung == -1 ? betrag : umrechnen(betrag, waehrung, z.standard_waehrung);
    return true;
  }
  const float a = waehrung == -1 ? betrag : umrechnen(betrag, waehrung, k->waehrung);
  // A balance of 100 with a credit line of 50 covers exactly 150; 151 is refused unless the
  // booking is forced.
  if (z.kontostand[team] + k->dispo < a && !zwingen) {
    // The message goes to the manager being served; for other teams the refusal shows in the
    // return value alone.
    if (team == Aktuelles_Team)
      Team_Requester(0, team, "Ihre Bank konnte den Auftrag über %s nicht ausführen, da Ihr Konto nicht gedeckt ist."_w,
                     Geld_String(a, team, -1, 0));
    return false;
  }
  z.kontostand[team] -= a;
  if (Bank_Kategorie_Steuerrelevant(kategorie)) k->steuer_gewinn -= a;
  ring_buchen(*k, a, kategorie, false);
  return true;
}

// The counterpart of lastschrift, with the same currency rule and the same short way for a team
// without an account. It cannot refuse, so Bank_Buchen may call it after the debit without having
// to undo anything.
void gutschrift(int32_t team, float betrag, uint8_t kategorie, int8_t waehrung) {
  Bank_Konto* k = konto(team);
  if (!k) {
    z.kontostand[team] += waehrung == -1 ? betrag : umrechnen(betrag, waehrung, z.standard_waehrung);
    return;
  }
  const float a = waehrung == -1 ? betrag : umrechnen(betrag, waehrung, k->waehrung);
  // Both messages are hints for the log; the amount is booked all the same.
  if (kategorie == BUCHUNG_OHNE) Debug_Printf("Buchung ohne Kategorie\n");
  if (kategorie == BUCHUNG_NIX) Debug_Printf("Buchung hat NIX-Kategorie\n");
  z.kontostand[team] += a;
  if (Bank_Kategorie_Steuerrelevant(kategorie)) k->steuer_gewinn += a;
  ring_buchen(*k, a, kategorie, true);
}

// Leaves the ring of bookings and the balance alone; Bank_Konto_Anlegen deals with the balance
// itself.
void konto_zuruecksetzen(Bank_Konto& k, uint8_t waehrung) {
  k.dispo = 0.0f;
  k.steuer_gewinn = 0.0f;
  k.steuer_bezahlt = 0.0f;
  k.waehrung = waehrung;
}

// ---- The save section, field by field ----

// Set when a loaded number is no finite number: no amount, rate or price of a
// sound save game is one.
bool nicht_endlich_gelesen = false;

// Passes a float through the reader or writer as its 32-bit pattern, so the value returns bit for
// bit. A bad number does not stop the reading: it raises the flag, which Bank_Laden clears at its
// start and tests after the fixed blocks and again after the lists.
template <typename P>
void gleitzahl(P& p, float& wert) {
  uint32_t bits = std::bit_cast<uint32_t>(wert);
  p.zahl(bits);
  if constexpr (P::liest) {
    wert = std::bit_cast<float>(bits);
    if (!std::isfinite(wert)) nicht_endlich_gelesen = true;
  }
}

// The order of the calls is the file layout, for this function and the four below. Moving, adding
// or resizing a field changes the format for writing and reading at once, and old save games no
// longer fit.
template <typename P, typename Z>
void zustand_felder(P& p, Z& s, char (&kennung)[27]) {
  p.bytes(kennung, sizeof kennung);
  p.leer(3);
  p.zahl(s.standard_waehrung);
  p.zahl(s.bildschirm.boerse);
  p.zahl(s.bildschirm.aktie);
  p.leer(3);
  gleitzahl(p, s.bildschirm.betrag);
  p.zahl(s.bildschirm.laufzeit);
  p.zahl(s.bildschirm.anzahl);
  p.zahl(s.boersen_wettbewerb);
  p.leer(3 * LISTE_KOPF_GROESSE);  // the list heads: rebuilt on load
  for (float& b : s.kontostand) gleitzahl(p, b);
  for (float& r : s.zinsen) gleitzahl(p, r);
}

template <typename P, typename B>
void boerse_felder(P& p, B& b) {
  p.text(b.name, sizeof b.name);
  p.zahl(b.waehrung);
  for (auto& n : b.aktien_namen) p.text(n, sizeof n);
  p.zahlen(b.teams);
  p.leer(2);
  for (float& k : b.kurs) gleitzahl(p, k);
  for (auto& h : b.historie)
    for (float& k : h) gleitzahl(p, k);
  for (float& k : b.ziel) gleitzahl(p, k);
  for (float& t : b.trend) gleitzahl(p, t);
  p.zahlen(b.tage);
  gleitzahl(p, b.boersen_trend);
  p.zahl(b.index_punkte);
}

template <typename P, typename K>
void konto_felder(P& p, K& k) {
  for (Bank_Buchung& b : k.buchungen) {
    gleitzahl(p, b.betrag);
    p.zahl(b.tag);
    p.zahl(b.kategorie);
    p.leer(3);
  }
  p.zahl(k.ring_index);
  gleitzahl(p, k.dispo);
  p.leer(4);
  gleitzahl(p, k.steuer_gewinn);
  gleitzahl(p, k.steuer_bezahlt);
  p.zahl(k.waehrung);
  p.zahl(k.hinterziehung);
  p.leer(2);
}

template <typename P, typename A>
void anlage_felder(P& p, A& a) {
  gleitzahl(p, a.endbetrag);
  gleitzahl(p, a.betrag);
  p.zahl(a.faellig);
  p.zahl(a.start);
  gleitzahl(p, a.zins);
}

template <typename P, typename A>
void aktie_felder(P& p, A& a) {
  p.zahl(a.boerse);
  p.zahl(a.slot);
  p.zahl(a.anzahl);
  gleitzahl(p, a.kosten);
}

// Writes a list of records in the list format, each record in its file layout.
template <typename T, typename Felder>
bool liste_speichern(Disk_Datei* datei, Liste& liste, uint32_t bytes, Felder felder) {
  // The records are converted into a temporary list of file-layout buffers, so that the layout of
  // the structures in memory never reaches the file.
  Liste kopie = {};
  Liste_Neu(&kopie);
  std::vector<uint8_t> puffer(bytes);
  Liste_Element* letztes = &kopie;
  bool ok = true;
  for (Liste_Element* e = liste.naechstes; e && ok; e = e->naechstes) {
    // Works on a copy because the field functions take their record by non-const reference, to
    // serve the reader too.
    T satz = *static_cast<const T*>(e->daten);
    Satz_Schreiber s{puffer.data()};
    felder(s, satz);
    letztes = Liste_Neues_Element(&kopie, letztes, puffer.data(), bytes, e->schluessel);
    ok = letztes != nullptr;
  }
  // If an element could not be added, nothing of this list is written; the temporary list is
  // released either way.
  ok = ok && Liste_Speichern(datei, &kopie);
  Liste_Alle_Loeschen(&kopie);
  return ok;
}

// Reads a stored list into records; every element must be one whole record of
// a team number the bank knows, and pass the record's own check.
template <typename T, typename Felder, typename Pruefung>
bool liste_laden(Disk_Datei* datei, uint32_t bytes, Felder felder, Pruefung gut,
                 std::vector<std::pair<uint32_t, T>>& ziel) {
  Liste gelesen = {};
  Liste_Neu(&gelesen);
  bool ok = Liste_Laden(datei, &gelesen);
  for (Liste_Element* e = gelesen.naechstes; ok && e; e = e->naechstes) {
    // An element's size includes its list header, so the header is taken off before the
    // comparison. The key is unsigned: a negative team number would show up as a huge one and fail
    // the same test.
    if (e->groesse - LISTE_KOPF_GROESSE != bytes || e->schluessel >= static_cast<uint32_t>(BANK_TEAMS)) {
      ok = false;
      break;
    }
    T satz{};
    Satz_Leser l{static_cast<const uint8_t*>(e->daten)};
    felder(l, satz);
    // The failed record still lands in `ziel`, but the loop ends and the caller must drop the
    // whole vector on false.
    if (!gut(satz)) ok = false;
    ziel.emplace_back(e->schluessel, satz);
  }
  Liste_Alle_Loeschen(&gelesen);
  return ok;
}

// Replaces the contents of a live list, so pointers into its old elements end here. A record whose
// element cannot be had is left out, and the next one follows the last that succeeded.
template <typename T>
void liste_fuellen(Liste& liste, const std::vector<std::pair<uint32_t, T>>& saetze) {
  Liste_Alle_Loeschen(&liste);
  Liste_Neu(&liste);
  Liste_Element* letztes = &liste;
  for (const auto& [team, satz] : saetze) {
    Liste_Element* e = Liste_Neues_Element(&liste, letztes, &satz, sizeof satz, team);
    if (e) letztes = e;
  }
}

// Start data of the exchanges: two of firms, whose slot 12 carries the name
// of the reference share in slot 0, and the league's, whose names and prices
// Bank_Init sets from the clubs.
constexpr const char* kFirmen[2][BANK_AKTIEN] = {
    {"Rheinstahl Holding", "Mainauto", "Taunus Chemie", "Hansa Versand", "Elbwerft", "Nordlicht Energie",
     "Spessart Brauerei", "Alpenbahn", "Weser Textil", "Pfalz Pharma", "Isar Elektrik", "Kurpfalz Kredit",
     "Rheinstahl Holding"},
    {"Hudson Holdings", "Liberty Motors", "Empire Oil", "Brooklyn Foods", "Atlantic Airways", "Cascade Timber",
     "Prairie Rail", "Lakeside Steel", "Bayou Chemicals", "Mesa Mining", "Harbor Shipping", "Golden Gate Data",
     "Hudson Holdings"},
};

void boersen_vorbelegen(Boerse (&boersen)[BANK_BOERSEN]) {
  constexpr const char* kNamen[BANK_BOERSEN] = {"Frankfurt", "New York", "Liga"};
  constexpr float kReferenz[2] = {100000.0f, 182000.0f};
  for (int b = 0; b < BANK_BOERSEN; ++b) {
    Boerse& x = boersen[b];
    std::snprintf(x.name, sizeof x.name, "%s", kNamen[b]);
    // The exchange number doubles as its currency number: Frankfurt 0, New York 1, Liga 2.
    x.waehrung = static_cast<uint8_t>(b);
    for (int s = 0; s < BANK_AKTIEN; ++s) {
      x.teams[s] = 255;
      if (b < 2) {
        std::snprintf(x.aktien_namen[s], sizeof x.aktien_namen[s], "%s", kFirmen[b][s]);
        // Slot 0 takes the reference value; the others rise by 10 a slot, from 50 in slot 1 to 160
        // in slot 12.
        x.kurs[s] = s == 0 ? kReferenz[b] : static_cast<float>(40 + 10 * s);
      } else {
        std::snprintf(x.aktien_namen[s], sizeof x.aktien_namen[s], "Verein %d", s);
        x.kurs[s] = s == 0 ? 200.0f : static_cast<float>(400 + 100 * s);
      }
    }
  }
}

}  // namespace

namespace bank_intern {

Zustand z;
Liste konten = {};
Liste aktien = {};
Liste anlagen = {};

bool bereit() { return bank_check(); }
bool team_gueltig(int32_t team, const char* wo) { return ::team_gueltig(team, wo); }
Bank_Konto* konto(int32_t team) { return ::konto(team); }
float umrechnen(float betrag, int von, int nach) { return ::umrechnen(betrag, von, nach); }

// Tells the observer of a payment without booking anything; the currency goes out as -1, "not
// given".
void melden(int32_t zahler, int32_t empfaenger, Betrag betrag, uint8_t kategorie) {
  if (beobachter) beobachter(zahler, empfaenger, betrag, kategorie, -1);
}

}  // namespace bank_intern

// ---- Texts ----

const char* Zahl_String(char* ziel, int32_t wert, uint8_t flags) {
  // The low six bits are the minimum width, 64 leaves out the thousands dots and 128 empties the
  // target before the text is appended.
  const int breite = flags & 63;
  const bool punkte = (flags & 64) == 0;
  // The characters are produced from the right and turned round at the end.
  char r[160];
  int n = 0;
  int punkte_gesetzt = 0;
  const bool negativ = wert < 0;
  // Widened first, because the smallest 32-bit number has no positive counterpart in 32 bits.
  int64_t v = negativ ? -static_cast<int64_t>(wert) : wert;
  while (v != 0) {
    // The positions count the dots already set: 1234567 is built as 765.432.1 with dots at 3 and
    // 7, and turns into 1.234.567.
    if (punkte && (n == 3 || n == 7 || n == 11 || n == 15)) {
      r[n++] = '.';
      ++punkte_gesetzt;
    }
    r[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  // Zero produces no digit above, so its "0" comes from here and needs a width of at least 1; with
  // width 0 the text is empty. Dots do not count towards the width, and a minus takes one place of
  // it.
  while (n < breite + punkte_gesetzt - (negativ ? 1 : 0)) {
    r[n] = n == 0 ? '0' : ' ';
    ++n;
  }
  // Blanks stand in for the dots a number of full width would have, so that columns line up. With
  // width 7, 42 is filled to 7 characters and gets 2 more, the 9 characters of 1.234.567.
  if (punkte && breite > 3)
    for (int extra = (breite - 4) / 3 + 1 - punkte_gesetzt; extra > 0; --extra) r[n++] = ' ';
  // Appended last, the sign ends up at the far left, in front of any blanks.
  if (negativ) r[n++] = '-';

  char* text = Temp_String_Buffer();
  for (int i = 0; i < n; ++i) text[i] = r[n - 1 - i];
  text[n] = 0;
  // The target receives the text by appending and must have room for it; the return value is the
  // ring buffer, not the target.
  if (ziel) {
    if (flags & 128) ziel[0] = 0;
    std::strcat(ziel, text);
  }
  return text;
}

const char* Geld_String(Betrag betrag, int32_t team, int8_t waehrung, int8_t cents) {
  if (waehrung == -1) waehrung = Bank_Waehrung(team);
  const char* vor = "";
  const char* nach = "";
  if (waehrung == 0 || waehrung == 2) nach = " DM";
  if (waehrung == 1) vor = "$ ";

  // Capped before the whole part is converted to an integer below.
  float a = std::isnan(betrag) ? 0.0f : begrenzen(betrag);
  const float ganz = std::trunc(a);
  const float rest = std::fabs(a) - std::trunc(std::fabs(a));
  const int c = static_cast<int>(rest * 100.0f);
  // With `cents` 1 they are shown even when zero, with -1 not at all, otherwise when they are not
  // zero: 12.5 gives "12,50 DM" and 12 gives "12 DM".
  const bool mit_cents = (c != 0 || cents == 1) && cents != -1;
  // Between 0 and -1 the whole part has no minus of its own.
  const char* minus = mit_cents && a < 0.0f && ganz == 0.0f ? "-" : "";
  const char* zahl = Zahl_String(nullptr, static_cast<int32_t>(ganz), 1);
  char* text = Temp_String_Buffer();
  if (mit_cents)
    std::snprintf(text, TEMP_STRING_LAENGE, "%s%s%s,%d%d%s", vor, minus, zahl, c / 10, c % 10, nach);
  else
    std::snprintf(text, TEMP_STRING_LAENGE, "%s%s%s", vor, zahl, nach);
  return text;
}

// ---- Bookings and queries ----

bool Bank_Buchen(int32_t zahler, int32_t empfaenger, Betrag betrag, uint8_t kategorie, int8_t zwingen,
                 int8_t waehrung) {
  if (!bank_check() || betrag == 0.0f) return false;
  if (!std::isfinite(betrag)) {
    Debug_Printf("Bank_Buchen: Betrag ist keine Zahl\n");
    return false;
  }
  // Both numbers are checked before any money moves, so a wrong receiver cannot leave the payer
  // debited. -1 means no club on that side, and its booking is skipped.
  if ((zahler != -1 && !team_gueltig(zahler, "Bank_Buchen")) ||
      (empfaenger != -1 && !team_gueltig(empfaenger, "Bank_Buchen")) || !waehrung_gueltig(waehrung, "Bank_Buchen"))
    return false;
  // The debit comes first because it can fail: an uncovered payer ends the call before the
  // receiver gets anything or the observer hears of it.
  if (zahler != -1 && !lastschrift(zahler, betrag, kategorie, zwingen != 0, waehrung)) return false;
  if (empfaenger != -1) gutschrift(empfaenger, betrag, kategorie, waehrung);
  if (beobachter) beobachter(zahler, empfaenger, betrag, kategorie, waehrung);
  return true;
}

void Bank_Beobachter_Setzen(Bank_Beobachter b) { beobachter = b; }

// Gives BANK_AUS while the bank is not initialised, but 0 for a wrong team or currency, which
// looks like an empty account.
int32_t Bank_Kontostand(int32_t team, bool mit_dispo, int8_t waehrung) {
  if (!bank_check()) return BANK_AUS;
  if (!team_gueltig(team, "Bank_Kontostand") || !waehrung_gueltig(waehrung, "Bank_Kontostand")) return 0;
  float b = z.kontostand[team];
  if (mit_dispo) b += bank_intern::kreditlinie(team);
  if (waehrung != -1) b = umrechnen(b, eigene_waehrung(team), waehrung);
  // The cap follows the conversion, as it is the converted figure that has to fit the integer.
  return runden(begrenzen(b));
}

Betrag Bank_Dispo(int32_t team, int8_t waehrung) {
  if (!bank_check() || !team_gueltig(team, "Bank_Dispo") || !waehrung_gueltig(waehrung, "Bank_Dispo")) return 0.0f;
  const float linie = bank_intern::kreditlinie(team);
  return waehrung == -1 ? linie : umrechnen(linie, eigene_waehrung(team), waehrung);
}

// True when the credit line was set: a caller that checks the answer must not
// read a success as a failure.
bool Bank_Dispo_Setzen(int32_t team, Betrag betrag, int8_t waehrung) {
  if (!bank_check() || !team_gueltig(team, "Bank_Dispo_Setzen") || !waehrung_gueltig(waehrung, "Bank_Dispo_Setzen"))
    return false;
  Bank_Konto* k = konto(team);
  // The credit line lives in the account record, so a team without one cannot have it set.
  if (!k) return false;
  // The amount is given in `waehrung` and kept in the account's own currency.
  k->dispo = waehrung == -1 ? betrag : umrechnen(betrag, waehrung, k->waehrung);
  return true;
}

int32_t Bank_Steuer_Gewinn(int32_t team) {
  if (!bank_check() || !team_gueltig(team, "Bank_Steuer_Gewinn")) return 0;
  const Bank_Konto* k = konto(team);
  return k ? runden(begrenzen(k->steuer_gewinn)) : 0;
}

int32_t Bank_Vermoegen(int32_t team, int8_t waehrung) {
  if (!bank_check()) return BANK_AUS;
  if (!team_gueltig(team, "Bank_Vermoegen") || !waehrung_gueltig(waehrung, "Bank_Vermoegen")) return 0;
  // Everything is summed in the team's own currency first and converted once at the end, if
  // another was asked for.
  const int eigene = eigene_waehrung(team);
  float v = z.kontostand[team];
  // Loans and deposits are made in the game's default currency, shares are
  // priced in their exchange's currency.
  for (Liste_Element* e = anlagen.naechstes; e; e = e->naechstes) {
    if (e->schluessel != static_cast<uint32_t>(team)) continue;
    v += umrechnen(static_cast<const Bank_Anlage*>(e->daten)->betrag, z.standard_waehrung, eigene);
  }
  for (Liste_Element* e = aktien.naechstes; e; e = e->naechstes) {
    if (e->schluessel != static_cast<uint32_t>(team)) continue;
    const auto* a = static_cast<const Bank_Aktie*>(e->daten);
    const Boerse& b = z.boersen[a->boerse];
    // 10 shares at 50, with a factor of 2 for the exchange's currency and 1 for the team's own,
    // add 1000.
    v += umrechnen(static_cast<float>(a->anzahl) * b.kurs[a->slot], b.waehrung, eigene);
  }
  if (waehrung != -1) v = umrechnen(v, eigene, waehrung);
  return runden(begrenzen(v));
}

// A number outside the teams quietly gets the default currency, so Geld_String can be called
// without a real team. -1 comes back while the bank is not initialised.
int8_t Bank_Waehrung(int32_t team) {
  if (!bank_check()) return -1;
  if (team < 0 || team >= BANK_TEAMS) return static_cast<int8_t>(z.standard_waehrung);
  return static_cast<int8_t>(eigene_waehrung(team));
}

// Opens an account or resets an existing one. An existing balance is converted from the old
// currency into the new one; for a new record the balance in `z` stays as it stands.
bool Bank_Konto_Anlegen(int32_t team, int32_t startguthaben, int8_t waehrung) {
  if (!bank_check() || !team_gueltig(team, "Bank_Konto_Anlegen") || !waehrung_gueltig(waehrung, "Bank_Konto_Anlegen"))
    return false;
  const uint8_t neu = waehrung == -1 ? z.standard_waehrung : static_cast<uint8_t>(waehrung);
  Bank_Konto* k = konto(team);
  if (k) {
    z.kontostand[team] = umrechnen(z.kontostand[team], k->waehrung, neu);
  } else {
    Liste_Element* e = Liste_Neues_Element(&konten, Liste_Letztes_Element(&konten), nullptr, sizeof(Bank_Konto),
                                           static_cast<uint32_t>(team));
    if (!e) return false;
    k = static_cast<Bank_Konto*>(e->daten);
  }
  konto_zuruecksetzen(*k, neu);
  // -1 keeps the balance and therefore cannot serve as a starting amount.
  if (startguthaben != -1) z.kontostand[team] = static_cast<float>(startguthaben);
  return true;
}

// Removes the record with its bookings, credit line and tax figures; the balance in `z` remains.
// True also when there was no account.
bool Bank_Konto_Loeschen(int32_t team) {
  if (!bank_check()) return false;
  Liste_Element* e = Liste_Suche_Element(&konten, static_cast<uint32_t>(team));
  if (e) Liste_Element_Loeschen(&konten, e);
  return true;
}

// The pointer leads into the list and ends when the account is deleted or a load rebuilds the
// list.
Bank_Konto* Bank_Konto_Suchen(int32_t team) {
  if (!bank_check()) return nullptr;
  return konto(team);
}

// Hands out pointers into `z` itself, so callers change the saved values directly. They outlive a
// load, which assigns into the same object.
Bank_Screen_Steuerung Bank_Screen_Werte() {
  bank_intern::Bildschirm_Zustand& b = z.bildschirm;
  return {&b.boerse, &b.aktie, &b.betrag, &b.laufzeit, &b.anzahl};
}

int32_t Bank_Boersen_Wettbewerb() { return bank_intern::bereit() ? z.boersen_wettbewerb : -1; }

Betrag Bank_Kategorie_Summe(int32_t team, int32_t woche, uint8_t kategorie) {
  if (!bank_check() || woche < -1) return 0.0f;
  const Bank_Konto* k = konto(team);
  if (!k) return 0.0f;
  const int64_t heute = Kalender_Get_Tag();
  const int64_t saisonstart = Kalender_Get_Saisonstart();
  // Half-open bounds: with a season start on day 100, week 2 covers days 114 to 120. Week -1 takes
  // in every booking up to and including today.
  const int64_t von = woche == -1 ? std::numeric_limits<int64_t>::min() : saisonstart + 7 * int64_t{woche};
  const int64_t bis = woche == -1 ? heute + 1 : von + 7;
  const uint8_t art = kategorie & BUCHUNG_KATEGORIE_MASKE;
  float summe = 0.0f;
  for (const Bank_Buchung& b : k->buchungen) {
    if (b.betrag == 0.0f || (b.kategorie & BUCHUNG_EINGANG) != (kategorie & BUCHUNG_EINGANG)) continue;
    // Category 0 sums all categories of the asked direction.
    if (art != 0 && (b.kategorie & BUCHUNG_KATEGORIE_MASKE) != art) continue;
    if (b.tag < von || b.tag >= bis) continue;
    summe += std::fabs(b.betrag);
  }
  return summe;
}

// Categories count towards the taxable profit unless they are listed here. The whole byte is
// compared, without masking out the direction bit.
bool Bank_Kategorie_Steuerrelevant(uint8_t kategorie) {
  // clang-format off
  static constexpr uint8_t kSteuerfrei[] = {BUCHUNG_AKTIEN,        BUCHUNG_GELDANLAGE,         BUCHUNG_KREDIT,
                                            BUCHUNG_STEUERZAHLUNG, BUCHUNG_STEUERRUECKZAHLUNG, BUCHUNG_GUTHABENZINSEN,
                                            BUCHUNG_UEBERZIEHUNGSZINSEN};
  // clang-format on
  for (uint8_t k : kSteuerfrei)
    if (k == kategorie) return false;
  return true;
}

// ---- Life cycle ----

void Bank_Listen_Anlegen() {
  // A second call starts afresh: the old lists are released before the state is reset.
  if (initialisiert) Bank_Listen_Befreien();
  z = Zustand{};
  boersen_vorbelegen(z.boersen);
  initialisiert = true;
  // Gives a trend from -200 to 200 in steps of 10; a draw of 25 makes 50. Each exchange takes one
  // draw from the game's generator, so changing their number shifts all later draws.
  for (Boerse& b : z.boersen) b.boersen_trend = static_cast<float>(Zufall(0, 40) * 10 - 200);
  Liste_Neu(&konten);
  Liste_Neu(&aktien);
  Liste_Neu(&anlagen);
}

void Bank_Listen_Befreien() {
  Liste_Alle_Loeschen(&konten);
  Liste_Alle_Loeschen(&aktien);
  Liste_Alle_Loeschen(&anlagen);
  initialisiert = false;
}

// ---- Save section ----

bool Bank_Teams_Pruefen(int32_t team_anzahl) {
  if (team_anzahl <= BANK_TEAMS) return true;
  Debug_Printf(
      "Bank: %d Teams, aber Kontostände nur für %d! Die Teams ab Nummer %d können weder zahlen noch Geld "
      "bekommen.\n"_w,
      team_anzahl, BANK_TEAMS, BANK_TEAMS);
  return false;
}

bool Bank_Speichern(Disk_Datei* datei) {
  if (!bank_check()) return false;
  std::vector<uint8_t> zustand(kZustandBytes);
  char kennung[27] = {};
  std::memcpy(kennung, kKennung, sizeof kKennung);
  Satz_Schreiber s{zustand.data()};
  zustand_felder(s, z, kennung);

  std::vector<uint8_t> boersen(BANK_BOERSEN * kBoerseBytes);
  Satz_Schreiber sb{boersen.data()};
  for (Boerse& b : z.boersen) boerse_felder(sb, b);

  uint8_t faktoren[4 * BANK_WAEHRUNGEN];
  Satz_Schreiber sf{faktoren};
  for (float& f : z.faktor) gleitzahl(sf, f);

  // Each write stands before `&& ok`, so the later parts are still attempted after a failure and
  // the result stays false. The order of the parts must match Bank_Laden.
  bool ok = Disk_Block_Schreiben(datei, zustand.data(), kZustandBytes);
  ok = Disk_Block_Schreiben(datei, boersen.data(), static_cast<uint32_t>(boersen.size())) && ok;
  ok = Disk_Block_Schreiben(datei, faktoren, sizeof faktoren) && ok;
  ok = liste_speichern<Bank_Konto>(datei, konten, kKontoBytes, [](auto& p, auto& k) { konto_felder(p, k); }) && ok;
  ok = liste_speichern<Bank_Aktie>(datei, aktien, kAktieBytes, [](auto& p, auto& a) { aktie_felder(p, a); }) && ok;
  ok = liste_speichern<Bank_Anlage>(datei, anlagen, kAnlageBytes, [](auto& p, auto& a) { anlage_felder(p, a); }) && ok;
  return ok;
}

// Everything is read and checked before anything of the running game changes,
// so a damaged section leaves the bank as it was.
bool Bank_Laden(Disk_Datei* datei) {
  if (!bank_check()) return true;
  nicht_endlich_gelesen = false;
  // Filled aside and copied over `z` at the very end.
  auto neu = std::make_unique<Zustand>();
  std::vector<uint8_t> puffer(kZustandBytes);
  if (!Disk_Block_Lesen(datei, puffer.data(), kZustandBytes)) return false;
  char kennung[27] = {};
  Satz_Leser l{puffer.data()};
  zustand_felder(l, *neu, kennung);
  // Currency, exchange and share numbers serve as array indexes later, so values out of range are
  // refused here.
  bool ok = std::strncmp(kennung, kKennung, sizeof kennung) == 0 && neu->standard_waehrung < BANK_WAEHRUNGEN &&
            neu->bildschirm.boerse < BANK_BOERSEN && neu->bildschirm.aktie < BANK_AKTIEN;

  puffer.assign(BANK_BOERSEN * kBoerseBytes, 0);
  ok = ok && Disk_Block_Lesen(datei, puffer.data(), static_cast<uint32_t>(puffer.size()));
  Satz_Leser lb{puffer.data()};
  for (Boerse& b : neu->boersen) {
    boerse_felder(lb, b);
    ok = ok && b.waehrung < BANK_WAEHRUNGEN;
  }

  uint8_t faktoren[4 * BANK_WAEHRUNGEN];
  ok = ok && Disk_Block_Lesen(datei, faktoren, sizeof faktoren);
  Satz_Leser lf{faktoren};
  for (float& f : neu->faktor) {
    gleitzahl(lf, f);
    // umrechnen divides by these factors, so zero and negative ones are refused.
    ok = ok && f > 0.0f;
  }
  if (!ok || nicht_endlich_gelesen) {
    Debug_Printf("Bank_Laden: Bankdaten fehlerhaft\n");
    return false;
  }

  std::vector<std::pair<uint32_t, Bank_Konto>> neue_konten;
  std::vector<std::pair<uint32_t, Bank_Aktie>> neue_aktien;
  std::vector<std::pair<uint32_t, Bank_Anlage>> neue_anlagen;
  // As soon as one list fails, the ones behind it are not read. The checks cover the fields used
  // as indexes; a deposit has none, so its check accepts every record.
  ok = liste_laden<Bank_Konto>(
      datei, kKontoBytes, [](auto& p, auto& k) { konto_felder(p, k); },
      [](const Bank_Konto& k) { return k.ring_index < BANK_BUCHUNGEN && k.waehrung < BANK_WAEHRUNGEN; }, neue_konten);
  ok = ok && liste_laden<Bank_Aktie>(
                 datei, kAktieBytes, [](auto& p, auto& a) { aktie_felder(p, a); },
                 [](const Bank_Aktie& a) { return a.boerse < BANK_BOERSEN && a.slot < BANK_AKTIEN; }, neue_aktien);
  ok = ok && liste_laden<Bank_Anlage>(
                 datei, kAnlageBytes, [](auto& p, auto& a) { anlage_felder(p, a); },
                 [](const Bank_Anlage&) { return true; }, neue_anlagen);
  if (!ok || nicht_endlich_gelesen) {
    Debug_Printf("Bank_Laden: Kontendaten fehlerhaft\n");
    return false;
  }

  // From here on nothing returns false: the state and the three lists are replaced together.
  z = *neu;
  liste_fuellen(konten, neue_konten);
  liste_fuellen(aktien, neue_aktien);
  liste_fuellen(anlagen, neue_anlagen);
  return true;
}

void Bank_Icons_Vorbelegen(int32_t team) {
  struct Vorgabe {
    int icon;
    int32_t wert;
  };
  // The order is kept: a later screen's preset may share an icon number.
  static constexpr Vorgabe kVorgaben[] = {{2002, 1},   {2026, 1},   {2010, 1},   {2018, 5},  {2014, 299}, {2022, 299},
                                          {2127, 1},   {2129, -1},  {2201, 1},   {2164, 1},  {1163, 1},   {2239, 286},
                                          {2233, 355}, {2099, 313}, {2323, 255}, {2325, 17}, {2246, 13},  {2242, 0},
                                          {2240, 2},   {2243, 1},   {2262, 105}};
  // The conversion is well defined for the -1 entry as well, which arrives as 4294967295.
  for (const Vorgabe& v : kVorgaben) Manager_Icon_Status_Vorbelegen(team, v.icon, static_cast<uint32_t>(v.wert));
}
