#include "economy/bank_anlage.h"

#include <algorithm>
#include <cmath>

#include "economy/bank_boerse.h"
#include "records/bank_intern.h"
#include "records/news.h"
#include "economy/stadion_zuschauer.h"
#include "host/cp1252.h"
#include "records/manager.h"
#include "platform/debug.h"
#include "platform/liste.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "records/team.h"

using bank_intern::anlagen;
using bank_intern::z;

namespace {

float& zins(int nummer) { return z.zinsen[nummer]; }

// Today moved on by whole months, the day of the month kept (a day the month
// does not have becomes its last).
int32_t faelliger_tag(int32_t monate) {
  const Kalender_Datum* d = Kalender_Get_Datum_Kopie();
  int32_t jahr = d->Jahr + monate / 12;
  int32_t monat = d->Monat - 1 + monate % 12;
  if (monat > 11) {
    monat -= 12;
    ++jahr;
  }
  return Kalender_Tag_Von_Datum(d->Tag, monat + 1, jahr);
}

// Puts the record into the list before the first one that falls due later,
// so that the list stays ordered by due day.
Liste_Element* einfuegen(int32_t team, const Bank_Anlage& a) {
  Liste_Element* nach = &anlagen;
  for (Liste_Element* e = anlagen.naechstes; e; e = e->naechstes) {
    if (static_cast<const Bank_Anlage*>(e->daten)->faellig > a.faellig) break;
    nach = e;
  }
  return Liste_Neues_Element(&anlagen, nach, &a, sizeof a, static_cast<uint32_t>(team));
}

const char* geld(Betrag betrag, int32_t team) { return Geld_String(betrag, team, -1, 0); }

bool anlegen(int32_t geber, Betrag betrag, int32_t monate, float satz) {
  const auto verfuegbar = static_cast<float>(Bank_Kontostand(geber, true, static_cast<int8_t>(z.standard_waehrung)));
  if (verfuegbar < betrag) {
    if (verfuegbar <= 0.0f) {
      Team_Requester(1, geber, "%s",
                     "Wenn man Ihren Kontostand betrachtet, gewinnt man nicht unbedingt den Eindruck, dass Sie Geld "
                     "anlegen sollten...");
      z.bildschirm.betrag = 0.0f;
    } else {
      z.bildschirm.betrag = std::floor(verfuegbar / 10000.0f) * 10000.0f;
    }
    return false;
  }
  Bank_Anlage a{};
  a.endbetrag = Bank_Zinseszins(betrag, monate, satz);
  a.betrag = betrag;
  a.faellig = static_cast<uint32_t>(faelliger_tag(monate));
  a.start = static_cast<uint32_t>(Kalender_Get_Tag());
  a.zins = satz;
  if (!einfuegen(geber, a)) return false;
  Bank_Buchen(geber, -1, betrag, BUCHUNG_GELDANLAGE, 1, static_cast<int8_t>(z.standard_waehrung));
  return true;
}

bool leihen(int32_t geber, int32_t nehmer, Betrag betrag, int32_t monate, float satz) {
  if (geber == -1 && Bank_Kreditrahmen_Frei(nehmer) < betrag) {
    z.bildschirm.betrag = Bank_Kreditrahmen_Frei(nehmer);
    return false;
  }
  Bank_Anlage kredit{};
  kredit.endbetrag = -Bank_Zinseszins(betrag, monate, satz);
  kredit.betrag = -betrag;
  kredit.faellig = static_cast<uint32_t>(faelliger_tag(monate));
  kredit.start = static_cast<uint32_t>(Kalender_Get_Tag());
  kredit.zins = satz;
  Bank_Anlage guthaben = kredit;
  guthaben.endbetrag = -kredit.endbetrag;
  guthaben.betrag = betrag;

  // The records first, so that no money moves without them.
  Liste_Element* beim_nehmer = einfuegen(nehmer, kredit);
  if (!beim_nehmer) return false;
  Liste_Element* beim_geber = geber == -1 ? nullptr : einfuegen(geber, guthaben);
  const auto waehrung = static_cast<int8_t>(z.standard_waehrung);
  // A club lends only what its account covers: its manager agreed to a loan,
  // not to an overdraft of any size.
  const bool gedeckt = geber == -1 || (beim_geber && Bank_Buchen(geber, -1, betrag, BUCHUNG_GELDANLAGE, 0, waehrung));
  if (!gedeckt) {
    if (beim_geber) Liste_Element_Loeschen(&anlagen, beim_geber);
    Liste_Element_Loeschen(&anlagen, beim_nehmer);
    return false;
  }
  Bank_Buchen(-1, nehmer, betrag, BUCHUNG_KREDIT, 1, waehrung);
  return true;
}

// Due loans and deposits are settled; the list is ordered by due day, so the
// walk ends at the first one still to come. A due day that passed unseen is
// settled too.
void faellige_settlen(uint32_t heute) {
  const auto waehrung = static_cast<int8_t>(z.standard_waehrung);
  for (Liste_Element* e = anlagen.naechstes; e;) {
    const Bank_Anlage a = *static_cast<const Bank_Anlage*>(e->daten);
    if (a.faellig > heute) break;
    const auto team = static_cast<int32_t>(e->schluessel);
    if (a.betrag > 0.0f) {
      Bank_Buchen(-1, team, a.endbetrag, BUCHUNG_GELDANLAGE, 1, waehrung);
      News_Schreiben(
          -1, team, -1, 4, nullptr,
          "Ihr Festgeld über ursprünglich %s wurde fällig. Samt Zinsen werden %s auf Ihr Konto überwiesen."_w,
          geld(a.betrag, team), geld(a.endbetrag, team));
    } else {
      Bank_Buchen(team, -1, -a.endbetrag, BUCHUNG_KREDIT, 1, waehrung);
      News_Schreiben(-1, team, -1, 4, nullptr,
                     "Ihr Kredit über %s wurde fällig. Samt Zinsen werden %s von Ihrem Konto abgebucht."_w,
                     geld(-a.betrag, team), geld(-a.endbetrag, team));
    }
    Liste_Element* weiter = e->naechstes;
    Liste_Element_Loeschen(&anlagen, e);
    e = weiter;
  }
}

void konto_zinsen(int32_t team, Bank_Konto& k, float b) {
  // The easiest level's safety net: an account that falls below ten million
  // is topped up by ten million. It comes again on every day the balance is
  // below, so on that level a manager can never run out of money.
  if (Manager_Schwierigkeit() == 0 && b < BANK_GESCHENK) {
    News_Schreiben(-1, team, -1, 4, nullptr, "Ein unbekannter Sponsor meint es gut mit Ihnen. Er überweist Ihnen %s."_w,
                   geld(BANK_GESCHENK, team));
    Bank_Buchen(-1, team, BANK_GESCHENK, BUCHUNG_SPENDEN, 1, -1);
  }
  if (b < 0.0f) {
    const double schuld = -static_cast<double>(b);
    double satz = zins(BANK_ZINS_DISPO);
    if (schuld > k.dispo) {
      // The part beyond the credit line costs the higher rate.
      const double f = (schuld - std::max(0.0, static_cast<double>(k.dispo))) / schuld;
      satz = zins(BANK_ZINS_DISPO) * (1.0 - f) + zins(BANK_ZINS_UEBERZIEHUNG) * f;
    }
    Bank_Buchen(team, -1, static_cast<float>(schuld * satz / 36500.0), BUCHUNG_UEBERZIEHUNGSZINSEN, 1, -1);
  }
  // The audit of last year's tax evasion.
  if (k.hinterziehung && Zufall(0, 200) == 0) k.hinterziehung = 0;
  if (k.hinterziehung && Zufall(0, 600) == 0) {
    News_Schreiben(-1, team, -1, 4, nullptr,
                   "Ihre Steuerhinterziehung aus dem letzten Jahr fiel bei einer Prüfung auf. Sie zahlen die "
                   "restlichen Steuern von %s plus %s Strafe."_w,
                   geld(k.steuer_bezahlt, team), geld(1000000.0f, team));
    Bank_Buchen(team, -1, k.steuer_bezahlt + 1000000.0f, BUCHUNG_STEUERZAHLUNG, 1, -1);
    k.hinterziehung = 0;
  }
}

}  // namespace

int Bank_Laufzeit_Klasse(int32_t monate) {
  if (monate >= 48) return 6;
  if (monate >= 36) return 5;
  if (monate >= 24) return 4;
  if (monate >= 12) return 3;
  if (monate >= 6) return 2;
  if (monate >= 3) return 1;
  return 0;
}

Betrag Bank_Zinseszins(Betrag wert, int32_t monate, float satz) {
  double v = wert;
  for (int32_t m = 0; m < monate; ++m) v = (satz / 12.0 + 100.0) * v / 100.0;
  return static_cast<Betrag>(v);
}

float Bank_Zinssatz(int nummer) {
  if (!bank_intern::bereit() || nummer < 0 || nummer >= BANK_ZINSSAETZE) return 0.0f;
  return zins(nummer);
}

Betrag Bank_Kreditrahmen_Frei(int32_t team) {
  if (!bank_intern::bereit()) return 0.0f;
  double geliehen = 0.0;
  for (Liste_Element* e = anlagen.naechstes; e; e = e->naechstes) {
    const auto* a = static_cast<const Bank_Anlage*>(e->daten);
    if (e->schluessel == static_cast<uint32_t>(team) && a->betrag < 0.0f) geliehen -= a->betrag;
  }
  return static_cast<Betrag>(std::max(0.0, static_cast<double>(BANK_KREDIT_GRENZE) - geliehen));
}

bool Bank_Anlage_Oder_Kredit(int32_t geber, int32_t nehmer, Betrag betrag, int32_t monate, int8_t anlage, float satz) {
  if (!bank_intern::bereit() || betrag == 0.0f) return false;
  if (!std::isfinite(betrag) || betrag < 0.0f || monate < 1 || !std::isfinite(satz)) {
    Debug_Printf("Bank_Anlage_Oder_Kredit: Betrag %f, %d Monate, Zins %f\n", static_cast<double>(betrag), monate,
                 static_cast<double>(satz));
    return false;
  }
  const int klasse = Bank_Laufzeit_Klasse(monate);
  if (anlage != 0) {
    if (!bank_intern::team_gueltig(geber, "Bank_Anlage_Oder_Kredit")) return false;
    return anlegen(geber, betrag, monate, satz < 0.0f ? zins(BANK_ZINS_ANLAGE + klasse) : satz);
  }
  if ((geber != -1 && !bank_intern::team_gueltig(geber, "Bank_Anlage_Oder_Kredit")) ||
      !bank_intern::team_gueltig(nehmer, "Bank_Anlage_Oder_Kredit") || geber == nehmer)
    return false;
  return leihen(geber, nehmer, betrag, monate, satz < 0.0f ? zins(BANK_ZINS_KREDIT + klasse) : satz);
}

const Bank_Anlage* Bank_Anlage_Naechste(int32_t team, Liste_Element** cursor) {
  if (!cursor || !bank_intern::bereit()) return nullptr;
  Liste_Element* e = *cursor ? (*cursor)->naechstes : anlagen.naechstes;
  while (e && e->schluessel != static_cast<uint32_t>(team)) e = e->naechstes;
  *cursor = e;
  return e ? static_cast<const Bank_Anlage*>(e->daten) : nullptr;
}

// The bank's rates follow the central bank's. Loans run from the central
// rate for the shortest term toward 7 % for the longest. Deposits run from a
// short-term rate d (the central rate less 4, give or take a point, within 2
// to 6 %) toward a long-run rate of 4 %: when money is dear (d above 4) a
// long deposit pays less than a short one, when it is cheap it pays more.
// Every rate is a fraction of a per cent, so the draws are divided as floats.
void Bank_Leitzins_Setzen(float leitzins) {
  if (!bank_intern::bereit() || !std::isfinite(leitzins)) return;
  const float alt = zins(BANK_ZINS_KREDIT);
  if (leitzins < alt) {
    News_Schreiben(-1, -1, -1, 4, nullptr, "%s",
                   "Die Bundesbank nahm eine Senkung der Leitzinsen vor. Das wirkt sich auch auf Ihre Finanzierungs- "
                   "und Anlagemöglichkeiten aus."_w);
    z.boersen[0].boersen_trend = static_cast<float>(Zufall(0, 20) * 10);
  } else if (leitzins > alt) {
    News_Schreiben(-1, -1, -1, 4, nullptr, "%s",
                   "Die Bundesbank nahm eine Anhebung der Leitzinsen vor. Das wirkt sich auch auf Ihre Finanzierungs- "
                   "und Anlagemöglichkeiten aus."_w);
    z.boersen[0].boersen_trend = static_cast<float>(-Zufall(0, 20) * 10);
  }
  const float neu = std::clamp(leitzins, 5.0f, 9.0f);
  for (int i = 0; i < BANK_LAUFZEIT_KLASSEN; ++i)
    zins(BANK_ZINS_KREDIT + i) = neu * static_cast<float>(7 - i) / 7.0f + static_cast<float>(i);
  zins(BANK_ZINS_DISPO) = zins(BANK_ZINS_KREDIT) + 3.0f + static_cast<float>(Zufall(0, 10)) / 10.0f;
  zins(BANK_ZINS_UEBERZIEHUNG) = zins(BANK_ZINS_KREDIT) + 8.0f + static_cast<float>(Zufall(0, 15)) / 10.0f;
  const float d = std::clamp(neu - 4.0f + static_cast<float>(Zufall(0, 20)) / 10.0f, 2.0f, 6.0f);
  for (int i = 0; i < BANK_LAUFZEIT_KLASSEN; ++i)
    zins(BANK_ZINS_ANLAGE + i) = d * static_cast<float>(7 - i) / 7.0f + static_cast<float>(i) * 4.0f / 7.0f;
  zins(BANK_ZINS_GUTHABEN) = zins(BANK_ZINS_ANLAGE) - static_cast<float>(Zufall_Bereich(0, 10)) / 10.0f - 1.0f;
}

float bank_intern::kreditlinie_nach_stand(int32_t team) {
  const int32_t platz = std::max(Wettbewerb_Suche_Team_Platz(team, false, nullptr, nullptr), 0);
  const int32_t ansehen = std::max(Wettbewerb_Ansehen(team), 0);
  return static_cast<float>((platz + ansehen) * 50000);
}

float bank_intern::kreditlinie(int32_t team) {
  if (const Bank_Konto* k = konto(team)) return k->dispo;
  // A club without account (every computer club) has no line that a 1 July
  // could have set; it stands on its standing as it is now, so that its debt
  // costs the overdraft rate up to the line from the first day, not the rate
  // beyond it on every mark it owes.
  if (team < 0 || team >= Team_Anzahl() || Team_Ist_Pseudo(team)) return 0.0f;
  return kreditlinie_nach_stand(team);
}

void Bank_Zinsen_Und_Faelligkeiten() {
  if (!bank_intern::bereit()) return;
  faellige_settlen(static_cast<uint32_t>(Kalender_Get_Tag()));
  for (int32_t team = 0; team < BANK_TEAMS; ++team) {
    float b = z.kontostand[team];
    if (b > 0.0f) {
      if (b > BANK_REICHTUM_GRENZE) {
        News_Schreiben(-1, team, -1, 4, nullptr,
                       "Entsprechend dem neuen Gesetz zur Relativierung von Reichtum wird Ihr Guthaben über %s einem "
                       "gemeinnützigen Zweck zugeführt."_w,
                       geld(BANK_REICHTUM_REST, team));
        Bank_Buchen(team, -1, b - BANK_REICHTUM_REST, BUCHUNG_STEUERZAHLUNG, 1, -1);
        // The interest is paid on what the club keeps, not on what it gave away.
        b = z.kontostand[team];
      }
      const double i = static_cast<double>(b) * zins(BANK_ZINS_GUTHABEN) / 36500.0;
      if (i >= 1.0) Bank_Buchen(-1, team, static_cast<float>(i), BUCHUNG_GUTHABENZINSEN, 1, -1);
    }
    if (Bank_Konto* k = bank_intern::konto(team)) {
      konto_zinsen(team, *k, b);
    } else if (b < 0.0f) {
      // A club without account pays its debt interest without a booking, at
      // the overdraft rate up to its credit line and the higher rate beyond,
      // as an account does: the higher rate on all of it made every computer
      // club's first debt grow by a sixth a year on its own.
      const double schuld = -static_cast<double>(b);
      const double linie = std::max(0.0, static_cast<double>(bank_intern::kreditlinie(team)));
      double satz = zins(BANK_ZINS_DISPO);
      if (schuld > linie) {
        const double f = (schuld - linie) / schuld;
        satz = zins(BANK_ZINS_DISPO) * (1.0 - f) + zins(BANK_ZINS_UEBERZIEHUNG) * f;
      }
      const auto i = static_cast<float>(schuld * satz / 36500.0);
      z.kontostand[team] = b - i;
      bank_intern::melden(team, -1, i, BUCHUNG_UEBERZIEHUNGSZINSEN);
    }
  }
}

void Bank_Jeden_Tag() {
  if (!bank_intern::bereit()) return;
  Bank_Kurse_Tagesschritt();
  // The central bank moves its rate on one day in 201 by up to a point either
  // way; the bank's rates stay until it does.
  if (Zufall(0, 200) == 0)
    Bank_Leitzins_Setzen(zins(BANK_ZINS_KREDIT) + static_cast<float>(Zufall(0, 20)) / 10.0f - 1.0f);
  Bank_Zinsen_Und_Faelligkeiten();
}

// The league compensation fund: a league whose clubs play more or fewer than
// 17 home matches a season evens out what that means for the season tickets.
void Bank_Jeden_Monat() {
  if (!bank_intern::bereit()) return;
  for (int32_t team = 0; team < BANK_TEAMS; ++team) {
    Bank_Konto* k = bank_intern::konto(team);
    if (!k) continue;
    k->hinterziehung = 0;
    const int32_t liga = Wettbewerb_Von_Team(team, true);
    const Wettbewerb_Info* info = liga >= 0 ? Wettbewerb_Get_Info(liga) : nullptr;
    if (!info || info->Spiele_Nummer == -1) continue;
    const int64_t heimspiele = int64_t{std::max(info->Spieltage_Gesamt, 0)} * std::max(info->BEST_OF_X, 1) / 2;
    int32_t raten = 0;
    const int64_t rate = Stadion_Dauerkarten_Monatsrate(team, &raten, true);
    if (rate == 0) continue;
    int64_t a = 17 * rate;
    int64_t b = heimspiele * rate;
    if (heimspiele != 17) {
      a += Stadion_Einnahmen(team, true);
      b += Stadion_Einnahmen(team, false);
    }
    const int64_t betrag = (a - b) / 12 * raten;
    if (betrag > 0)
      Bank_Buchen(-1, team, static_cast<float>(betrag), BUCHUNG_AUSGLEICHFOND_EIN, 1, -1);
    else if (betrag < 0)
      Bank_Buchen(team, -1, static_cast<float>(-betrag), BUCHUNG_AUSGLEICHFOND_AUS, 1, -1);
  }
}

Betrag Bank_Prognose(int32_t team, uint8_t kategorie) {
  if (!bank_intern::bereit() || team < 0 || team >= BANK_TEAMS || !bank_intern::konto(team)) return 0.0f;
  const bool eingang = (kategorie & BUCHUNG_EINGANG) != 0;
  const uint8_t art = kategorie & BUCHUNG_KATEGORIE_MASKE;
  const double b = z.kontostand[team];
  switch (art) {
    case BUCHUNG_GELDANLAGE:
    case BUCHUNG_KREDIT: {
      // A deposit's gain comes in, a loan's interest goes out; the principals
      // move once and are no weekly figure.
      const bool kredit = art == BUCHUNG_KREDIT;
      if (eingang == kredit) return 0.0f;
      double summe = 0.0;
      Liste_Element* cursor = nullptr;
      while (const Bank_Anlage* a = Bank_Anlage_Naechste(team, &cursor)) {
        if ((a->betrag < 0.0f) != kredit || a->faellig <= a->start) continue;
        summe += std::fabs(static_cast<double>(a->endbetrag) - a->betrag) / (a->faellig - a->start) * 7.0;
      }
      return static_cast<Betrag>(summe);
    }
    case BUCHUNG_GUTHABENZINSEN:
      if (!eingang || b <= 0.0) return 0.0f;
      return static_cast<Betrag>(((zins(BANK_ZINS_GUTHABEN) / 365.0 + 100.0) * b / 100.0 - b) * 7.0);
    case BUCHUNG_UEBERZIEHUNGSZINSEN: {
      if (eingang || b >= 0.0) return 0.0f;
      const double schuld = -b;
      const double dispo = std::max(0.0, static_cast<double>(bank_intern::konto(team)->dispo));
      double satz = zins(BANK_ZINS_DISPO);
      if (schuld > dispo) {
        const double f = (schuld - dispo) / schuld;
        satz = zins(BANK_ZINS_DISPO) * (1.0 - f) + zins(BANK_ZINS_UEBERZIEHUNG) * f;
      }
      return static_cast<Betrag>(schuld * satz / 36500.0 * 7.0);
    }
    case BUCHUNG_AUSGLEICHFOND_EIN:
    case BUCHUNG_AUSGLEICHFOND_AUS: {
      if (eingang != (art == BUCHUNG_AUSGLEICHFOND_EIN)) return 0.0f;
      const int32_t monat = Stadion_Dauerkarten_Monatsrate(team, nullptr, false);
      if (art == BUCHUNG_AUSGLEICHFOND_EIN) return monat > 0 ? static_cast<Betrag>(monat) : 0.0f;
      return monat < 0 ? static_cast<Betrag>(-monat) : 0.0f;
    }
    default: return 0.0f;
  }
}
