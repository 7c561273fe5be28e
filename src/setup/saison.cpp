/*
 * Plays a running game from its current day to the end of one or more seasons and reports what was
 * left at each end. Two functions queue the mouse input that starts a new game. Saison_Spielen
 * then advances the game loop in stretches, each ending at the next day worth stopping for, where
 * it saves and calls the hooks. At a season's last day it draws a Saison_Bilanz from the
 * competition and squad records, which Saison_Bilanz_Text turns into text.
 * Menue_Requester_Unterdrueckt is shared: queueing the start sets it, Saison_Spielen clears it.
 */
#include "setup/saison.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include "economy/richter.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "platform/fenster.h"
#include "records/kalender.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "setup/zeit.h"
#include "setup/eingang.h"
#include "setup/spielstand.h"

namespace {

constexpr int32_t kLetzterTag = 30;
constexpr int32_t kLetzterMonat = 6;  // a season ends on 30 June

// The 30 June that ends the season of the day.
int32_t saisonende(int32_t tag) {
  const Kalender_Datum* d = Kalender_Get_Datum(tag, false);
  // July to December belong to the season that ends in the next year: 15.10.1999 gives 30.06.2000,
  // and so does 12.03.2000. For a 30 June the result is that same day, which Saison_Spielen has to
  // allow for.
  const int32_t jahr = d->Monat >= 7 ? d->Jahr + 1 : d->Jahr;
  return Kalender_Tag_Von_Datum(kLetzterTag, kLetzterMonat, jahr);
}

// The 1st of the month after the day's.
int32_t naechster_monat(int32_t tag) {
  const Kalender_Datum* d = Kalender_Get_Datum(tag, false);
  return d->Monat == 12 ? Kalender_Tag_Von_Datum(1, 1, d->Jahr + 1) : Kalender_Tag_Von_Datum(1, d->Monat + 1, d->Jahr);
}

std::string teamname(int32_t team) {
  // An id outside the team table gives "?" instead of reading a record. strnlen stops at the size
  // of the field, so a name that fills it without a terminator is still read within bounds.
  const Team_Daten* t = team >= 0 && team < Team_Anzahl() ? Team_Satz(team) : nullptr;
  // A name from a save game is printed on a terminal: as letters only.
  return t ? veltra::steuerzeichen_sichtbar(std::string_view(t->name, strnlen(t->name, sizeof t->name)), true)
           : std::string("?");
}

// Copies the table in its sorted order: ordnung[k] is the row index z of place k + 1, and the club
// and its figures are read at z. A competition without a table gives a league with its name and no
// rows.
Saison_Liga tabelle(const Wettbewerb_Daten& w) {
  Saison_Liga liga{w.Id, Wettbewerb_Get_Name(w.Id, false), {}};
  const std::unique_ptr<Spiele_Tabelle> t = Wettbewerb_Tabelle_Erstellen(w.Id);
  if (!t) return liga;
  // The row count and the row indices are both held to TABELLE_MAX_ZEILEN, so a bad value drops
  // rows and does not read past the arrays.
  for (int k = 0; k < std::clamp(t->zeilen, 0, TABELLE_MAX_ZEILEN); ++k) {
    const int z = t->ordnung[k];
    if (z < 0 || z >= TABELLE_MAX_ZEILEN) continue;
    liga.zeilen.push_back({t->team[z], t->spiele[TABELLE_ALLE][z], t->tore[TABELLE_ALLE][z],
                           t->gegentore[TABELLE_ALLE][z], t->punkte[TABELLE_ALLE][z]});
  }
  return liga;
}

// The last stage of a cup has ended this season (its first group speaks for all).
bool pokal_beendet(const Wettbewerb_Daten& w) {
  // SPIELTAGE > 0 matters because a stage without match days would otherwise pass as finished with
  // 0 >= 0.
  return !w.BASISLIGA && w.Gestartet && w.Vorgruppe == -1 && w.SPIELTAGE > 0 && w.Aktueller_Spieltag >= w.SPIELTAGE &&
         Wettbewerb_Naechste_Runde(&w) == nullptr;
}

}  // namespace

void Saison_Einrichtung_Starten() {
  // Until the start icon exists, the function waits one step and queues itself again, so the click
  // at the fixed position below is not spent on an earlier screen.
  if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START)) {
    host::skript::warten(1);
    host::skript::aufruf(&Saison_Einrichtung_Starten);
    return;
  }
  host::skript::maus_bewegen(538, 444);
  host::skript::warten(20);
  host::skript::maustaste(1, true);
  host::skript::maustaste(1, false);
  for (int i = 0; i < 5; ++i) host::skript::warten(20);
}

void Saison_Neues_Spiel_Bedienen() {
  host::skript::warten(300);
  host::skript::maus_bewegen(INTRO_KNOPF_X[INTRO_NEUES_SPIEL] + 60, INTRO_KNOPF_Y + 20);
  host::skript::maustaste(1, true);
  host::skript::maustaste(1, false);
  // Set at once, not as a step of the script, so it already holds when the queued clicks are
  // played.
  Menue_Requester_Unterdrueckt = 1;
  host::skript::aufruf(&Saison_Einrichtung_Starten);
}

Saison_Bilanz Saison_Bilanz_Ziehen() {
  Saison_Bilanz b;
  if (!Kalender_Ist_Initialisiert()) return b;
  const Kalender_Datum* heute = Kalender_Get_Datum(Kalender_Get_Tag(), false);
  // The year is the one the season began in: on 30.06.2000 the month is 6, so it is 1999.
  b.jahr = heute->Monat >= 7 ? heute->Jahr : heute->Jahr - 1;
  const int32_t freundschaft = Wettbewerb_Get_Freundschaftsspiele();
  std::set<int32_t> vereine;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!w || !w->Name[0] || w->Dummy || w->Id == freundschaft) continue;
    if (w->BASISLIGA) {
      // A base league played as a knockout has no final table to show and is left out, as is one
      // that has not started.
      if (!w->Gestartet || (w->Modus & KO_SYSTEM)) continue;
      b.ligen.push_back(tabelle(*w));
      for (const Saison_Zeile& z : b.ligen.back().zeilen) vereine.insert(z.team);
    } else if (pokal_beendet(*w)) {
      b.pokale.push_back({w->Id, Wettbewerb_Get_Name(w->Id, false), w->SIEGER});
    }
  }
  b.vereine = static_cast<int32_t>(vereine.size());
  b.kader = Saison_Kader_Zaehlen();
  return b;
}

// Collects the unmanaged clubs from the tables of the started leagues first, then counts their
// squads. The set keeps a club that turns up in two tables from being counted twice.
Saison_Kader Saison_Kader_Zaehlen() {
  Saison_Kader k;
  std::set<int32_t> vereine;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!w || !w->Name[0] || w->Dummy || !w->BASISLIGA || !w->Gestartet || (w->Modus & KO_SYSTEM)) continue;
    for (const Saison_Zeile& z : tabelle(*w).zeilen)
      if (z.team >= 0 && z.team < Team_Anzahl() && !Team_Hat_Manager(z.team)) vereine.insert(z.team);
  }
  int64_t summe = 0;
  // The minimum starts at the largest value so that the first squad replaces it; with no clubs it
  // has to be 0, as nothing would lower it.
  k.kleinster = vereine.empty() ? 0 : INT32_MAX;
  for (const int32_t team : vereine) {
    int32_t spieler[MAX_SPIELER_PRO_TEAM];
    const int n = std::min(Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    int torwarte = 0, fit = 0;
    for (int i = 0; i < n; ++i) {
      if (Spieler_Art(spieler[i]) != 0) continue;
      ++torwarte;
      // A goalkeeper counts as fit when none of the flag bits in 0xFC0 is set. A club whose
      // goalkeepers all carry one of them therefore ends up in ohne_torwart.
      if ((Teamspieler_Flags(team, spieler[i]) & 0xFC0) == 0) ++fit;
    }
    summe += n;
    k.kleinster = std::min(k.kleinster, static_cast<int32_t>(n));
    if (fit == 0) ++k.ohne_torwart;
    if (torwarte < 2) ++k.ein_torwart;
  }
  k.vereine = static_cast<int32_t>(vereine.size());
  k.schnitt = vereine.empty() ? 0.0 : static_cast<double>(summe) / static_cast<double>(vereine.size());
  return k;
}

// The loop also visits the terminator, which closes the third part. "15.10.1999" fills 15 and 10
// at the two dots and 1999 at the end, so teil reaches 3. An empty part, a fifth digit, a third
// dot or a null text gives false, and punkt is written only on success.
bool Saison_Datum_Lesen(const char* text, Saison_Speicherpunkt* punkt) {
  int32_t teile[3] = {0, 0, 0};
  int teil = 0, ziffern = 0;
  for (const char* c = text; c && teil < 3; ++c) {
    if (*c >= '0' && *c <= '9' && ziffern < 4) {
      teile[teil] = teile[teil] * 10 + (*c - '0');
      ++ziffern;
    } else if (ziffern > 0 && ((*c == '.' && teil < 2) || (*c == '\0' && teil == 2))) {
      ++teil, ziffern = 0;
      if (*c == '\0') break;
    } else {
      return false;
    }
  }
  const auto [tag, monat, jahr] = teile;
  if (teil != 3 || monat < 1 || monat > 12 || tag < 1 || jahr < 1000) return false;
  static constexpr int32_t kTage[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
  // The table grants February 29 days, so 29 February needs the leap year test as well: 2000
  // passes, 1900 does not.
  if (tag > kTage[monat - 1] || (monat == 2 && tag == 29 && !schaltjahr)) return false;
  punkt->tag = tag, punkt->monat = monat, punkt->jahr = jahr;
  return true;
}

int Saison_Spielen(int saisons, const Saison_Haken& haken, std::vector<Saison_Speicherpunkt>* speichern) {
  Menue_Requester_Unterdrueckt = 0;
  if (!Kalender_Ist_Initialisiert()) return -1;
  // Hands the clubs to the assistants for the run and takes them back in the destructor, so each
  // return below, early ones included, has the managers at their clubs again.
  struct Assistenten {
    bool an;
    explicit Assistenten(bool a) : an(a) {
      if (an) Manager_Assistenten_Ueberlassen();
    }
    ~Assistenten() {
      if (an) Manager_Zurueckkehren();
    }
  } assistenten(haken.assistenten);
  const int32_t start = Kalender_Get_Tag();
  int32_t ende = saisonende(start);
  // Started on a 30 June, the season's end would be today and no day would be played; counting
  // from 1 July gives the next year's.
  if (ende <= start) ende = saisonende(start + 1);
  const int32_t letzter = saisons > 0 ? Kalender_Tag_Von_Datum(kLetzterTag, kLetzterMonat,
                                                               Kalender_Get_Datum(ende, false)->Jahr + saisons - 1)
                                      : start;
  // At least 1, because the month hook's share is divided by it.
  const double gesamt = std::max(letzter - start, 1);
  std::vector<Saison_Speicherpunkt> keine;
  std::vector<Saison_Speicherpunkt>& punkte = speichern ? *speichern : keine;
  std::vector<int32_t> speichertage;
  for (Saison_Speicherpunkt& p : punkte) {
    p.ergebnis = -1;
    speichertage.push_back(Kalender_Tag_Von_Datum(p.tag, p.monat, p.jahr));
  }
  // The run stops at the end of each save point's day.
  const auto naechster_speichertag = [&](int32_t heute) {
    int32_t n = INT32_MAX;
    for (const int32_t t : speichertage)
      if (t > heute) n = std::min(n, t);
    return n;
  };
  for (int s = 0; s < saisons; ++s) {
    const auto beginn = std::chrono::steady_clock::now();
    const Richter_Zaehler vorher = Richter_Zaehler_Lesen();
    for (int32_t heute = Kalender_Get_Tag(); heute < ende;) {
      // Each candidate lies after today, so the loop moves on by at least one day. With a day hook
      // the stretch is a single day.
      const int32_t ziel = haken.tag ? heute + 1
                                     : std::min({ende, naechster_monat(heute), naechster_speichertag(heute)});
      // Fewer days played than asked for means that the game loop was left early; the season under
      // way is not counted.
      if (Zeit_Hauptschleife_Tage(ziel - heute) != ziel - heute || Beenden_Flag) return s;
      heute = Kalender_Get_Tag();
      if (haken.tag) haken.tag();
      for (std::size_t i = 0; i < punkte.size(); ++i) {
        // Days are compared after a stretch has been played, so a save point on the starting day
        // keeps its -1.
        if (speichertage[i] != heute) continue;
        // The managers go back before the save and leave again after it, so that the file holds
        // them at their clubs.
        if (haken.assistenten) Manager_Zurueckkehren();
        punkte[i].ergebnis = Disk_Spielstand_Speichern(punkte[i].datei.c_str(), 1) ? 1 : 0;
        if (haken.assistenten) Manager_Assistenten_Ueberlassen();
        if (haken.gespeichert) haken.gespeichert(punkte[i]);
      }
      const Kalender_Datum* d = Kalender_Get_Datum(heute, false);
      if (d->Tag == 1 && haken.monat) haken.monat(s, d->Monat, d->Jahr, (heute - start) / gesamt);
      // A hook that asked for the end has the run stop on its day.
      if (Beenden_Flag) return s;
    }
    Saison_Bilanz b = Saison_Bilanz_Ziehen();
    b.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    const Richter_Zaehler nachher = Richter_Zaehler_Lesen();
    // The counters run on across seasons, so the season's share is the difference of two readings.
    // Moves at a contract's end are counted apart and added here.
    b.transfers = nachher.transfers + nachher.vertragsende - vorher.transfers - vorher.vertragsende;
    b.verlaengerungen = nachher.verlaengerungen - vorher.verlaengerungen;
    if (haken.saison) haken.saison(b);
    ende = saisonende(ende + 1);
  }
  return saisons;
}

std::string Saison_Bilanz_Text(const Saison_Bilanz& bilanz) {
  std::string text;
  // The closing lines hold two counts of up to ten digits each and the
  // squad figures: room for all of them.
  char zeile[320];
  for (const Saison_Liga& liga : bilanz.ligen) {
    text += veltra::steuerzeichen_sichtbar(liga.name, true) + "\n";
    text += "  Pl. Verein                    Sp.   Tore   Diff. Pkt.\n";
    int platz = 0;
    for (const Saison_Zeile& z : liga.zeilen) {
      // The width of 24 pads short names but does not cut long ones; snprintf limits the line to
      // the buffer.
      std::snprintf(zeile, sizeof zeile, "  %2d. %-24s %4d %4d:%-4d %+4d %4d\n", ++platz, teamname(z.team).c_str(),
                    z.spiele, z.tore, z.gegentore, z.tore - z.gegentore, z.punkte);
      text += zeile;
    }
    text += "\n";
  }
  for (const Saison_Pokal& p : bilanz.pokale)
    text += veltra::steuerzeichen_sichtbar(p.name, true) + ": " +
            (p.sieger >= 0 ? teamname(p.sieger) : std::string("kein Sieger")) + "\n";
  const Saison_Kader& k = bilanz.kader;
  std::snprintf(
      zeile, sizeof zeile,
      "\nWechsel: %lld, Vertragsverlängerungen: %lld\n"
      "Kader der %d Computervereine in Ligen: kleinster %d, Schnitt %.1f; ohne fitten Torwart: %d, mit nur einem Torwart: %d\n"_w,
      static_cast<long long>(bilanz.transfers), static_cast<long long>(bilanz.verlaengerungen), k.vereine, k.kleinster,
      k.schnitt, k.ohne_torwart, k.ein_torwart);
  text += zeile;
  return text;
}
