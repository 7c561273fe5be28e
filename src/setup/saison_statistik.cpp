/*
 * Measures what a season did to the game, in two halves that both end in text. The first counts
 * goals, cards, injuries and forfeits of the league matches and compares the clubs' strength at
 * the start with their final places. The second follows money, transfers, squads and player
 * condition. Counters that run on are read as differences from a snapshot held in file-level
 * state, so one run can be measured at a time. Saison_Welt_Beginnen goes before each season,
 * Saison_Welt_Monat adds samples during it, and Saison_Statistik_Sammeln and Saison_Welt_Ziehen
 * evaluate the Saison_Bilanz at its end.
 */
#include "setup/saison_statistik.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>

#include "records/bank.h"
#include "economy/richter.h"
#include "records/stadion.h"
#include "host/cp1252.h"
#include "match/spielfeld_ereignis.h"
#include "records/spieler.h"
#include "model/spieler_erzeugen.h"
#include "model/team_routinen.h"
#include "records/team.h"
#include "records/wettbewerb_abfragen.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "season/spiele_statistik.h"

namespace {

constexpr int kElf = 11;
constexpr int kSiebenTore = 7;

// The match records' count of suspended players in match squads, and of
// short ones, as the season began.
int64_t gesperrt_beim_start = 0;
Spiele_Kurze_Seiten kurz_beim_start;

// Ranks 1..n of the values, largest first; ties share their mean rank.
std::vector<double> raenge(const std::vector<int32_t>& werte) {
  const std::size_t n = werte.size();
  std::vector<std::size_t> ordnung(n);
  for (std::size_t i = 0; i < n; ++i) ordnung[i] = i;
  // The indices are sorted, not the values, so that each rank can be written back to the place its
  // value came from.
  std::stable_sort(ordnung.begin(), ordnung.end(), [&](std::size_t a, std::size_t b) { return werte[a] > werte[b]; });
  std::vector<double> rang(n);
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i;
    while (j + 1 < n && werte[ordnung[j + 1]] == werte[ordnung[i]]) ++j;
    // i and j are the first and last sorted position of a run of equal values. For 80, 90, 90, 70
    // the two 90s stand at 0 and 1 and both get 1.5; 80 gets 3 and 70 gets 4.
    const double mittel = (static_cast<double>(i) + static_cast<double>(j)) / 2.0 + 1.0;
    for (std::size_t k = i; k <= j; ++k) rang[ordnung[k]] = mittel;
    i = j + 1;
  }
  return rang;
}

// Also used for means such as goals per match. A total of zero gives 0.0, so callers need no check
// before dividing.
double anteil(int32_t teil, int32_t ganz) { return ganz > 0 ? static_cast<double>(teil) / ganz : 0.0; }

void zaehler_text(std::string& text, const char* titel, const Saison_Statistik_Zaehler& z) {
  char zeile[256];
  std::snprintf(zeile, sizeof zeile, "%-12s %6d Spiele, %.2f Tore je Spiel\n", titel, z.spiele,
                anteil(z.tore, z.spiele));
  text += zeile;
  // Without matches the rates below would be a row of zeros, so the block ends after its first
  // line.
  if (z.spiele == 0) return;
  std::snprintf(zeile, sizeof zeile, "             Heimsiege %.1f %%, Unentschieden %.1f %%, Auswärtssiege %.1f %%\n"_w,
                100.0 * anteil(z.heimsiege, z.spiele), 100.0 * anteil(z.unentschieden, z.spiele),
                100.0 * anteil(z.auswaertssiege, z.spiele));
  text += zeile;
  std::snprintf(zeile, sizeof zeile, "             0:0 %.1f %%, sieben Tore und mehr %.1f %%\n",
                100.0 * anteil(z.null_null, z.spiele), 100.0 * anteil(z.sieben_plus, z.spiele));
  text += zeile;
  // The visitors' yellow cards have no counter of their own; they are the total less the home
  // side's.
  std::snprintf(zeile, sizeof zeile,
                "             je Spiel: Gelb %.2f (Heim %.2f, Gast %.2f), Platzverweise %.2f, Verletzungen %.2f\n",
                anteil(z.gelb, z.spiele), anteil(z.gelb_heim, z.spiele), anteil(z.gelb - z.gelb_heim, z.spiele),
                anteil(z.platzverweise, z.spiele), anteil(z.verletzungen, z.spiele));
  text += zeile;
  std::snprintf(zeile, sizeof zeile, "             Spiele mit Forfait %d (von Computervereinen verschuldet %d)\n",
                z.forfaits, z.forfaits_computer);
  text += zeile;
}

}  // namespace

// Saison_Statistik_Text builds its "Alle" block with this sum. A counter added to the struct has
// to be added here too, or it would be missing from that block.
void Saison_Statistik_Zaehler::operator+=(const Saison_Statistik_Zaehler& z) {
  spiele += z.spiele;
  tore += z.tore;
  heimsiege += z.heimsiege;
  unentschieden += z.unentschieden;
  auswaertssiege += z.auswaertssiege;
  null_null += z.null_null;
  sieben_plus += z.sieben_plus;
  gelb += z.gelb;
  gelb_heim += z.gelb_heim;
  platzverweise += z.platzverweise;
  verletzungen += z.verletzungen;
  forfaits += z.forfaits;
  forfaits_computer += z.forfaits_computer;
}

// Rates each club by the mean strength of its eleven strongest players, whatever their position.
// To serve as the strength at the season's start it has to be taken before the season is played,
// since it reads the squads as they stand.
std::map<int32_t, int32_t> Saison_Statistik_Staerken() {
  std::map<int32_t, int32_t> staerken;
  std::vector<int32_t> spieler(static_cast<std::size_t>(MAX_SPIELER_PRO_TEAM));
  for (int team = 0; team < Team_Anzahl(); ++team) {
    const int n = std::min(Teamspieler_Ins_Array(team, spieler.data(), MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    std::vector<int32_t> werte;
    for (int i = 0; i < n; ++i) werte.push_back(Spieler_Staerke(spieler[static_cast<std::size_t>(i)]));
    std::sort(werte.begin(), werte.end(), std::greater<>());
    // A squad of fewer than eleven is averaged over the players it has, and an empty one gets 0.
    // The mean is cut to a whole number.
    const std::size_t k = std::min<std::size_t>(werte.size(), kElf);
    int64_t summe = 0;
    for (std::size_t i = 0; i < k; ++i) summe += werte[i];
    staerken[team] = k > 0 ? static_cast<int32_t>(summe / static_cast<int64_t>(k)) : 0;
  }
  return staerken;
}

// Expects the strengths in the order of the final table, champion first. The result is +1 when the
// table follows the strengths exactly and -1 when it reverses them. Fewer than two clubs, or clubs
// that are all equally strong, give 0.
double Saison_Statistik_Rangkorrelation(const std::vector<int32_t>& staerke_nach_platz) {
  const std::size_t n = staerke_nach_platz.size();
  if (n < 2) return 0.0;
  const std::vector<double> r = raenge(staerke_nach_platz);
  // Pearson over the ranks: the places are 1..n without ties.
  const double mittel = (static_cast<double>(n) + 1.0) / 2.0;
  // For strengths 70, 90, 80 the ranks are 3, 1, 2 and the mean is 2. The products of the
  // deviations sum to -1 and both square sums are 2, so the result is -0.5.
  double kov = 0.0, var_r = 0.0, var_p = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double dr = r[i] - mittel;
    const double dp = static_cast<double>(i + 1) - mittel;
    kov += dr * dp;
    var_r += dr * dr;
    var_p += dp * dp;
  }
  if (var_r <= 0.0 || var_p <= 0.0) return 0.0;
  return kov / std::sqrt(var_r * var_p);
}

void Saison_Statistik_Sammeln(const Saison_Bilanz& bilanz, const std::map<int32_t, int32_t>& staerken,
                              Saison_Statistik* statistik) {
  // Returning here leaves the two baselines where they are, so the counts are not lost to a later
  // call.
  if (!statistik) return;
  statistik->gesperrt_im_kader += Spiele_Gesperrt_Im_Kader() - gesperrt_beim_start;
  // The baseline moves up to the present reading, so that a second call does not add the same
  // counts again.
  gesperrt_beim_start = Spiele_Gesperrt_Im_Kader();
  const Spiele_Kurze_Seiten kurz = Spiele_Kurze_Seiten_Lesen();
  statistik->kurze_seiten.kader += kurz.kader - kurz_beim_start.kader;
  statistik->kurze_seiten.unter_sechzehn += kurz.unter_sechzehn - kurz_beim_start.unter_sechzehn;
  statistik->kurze_seiten.unter_elf += kurz.unter_elf - kurz_beim_start.unter_elf;
  kurz_beim_start = kurz;
  std::vector<Spiele_Ereignis_Daten> ereignisse(SPIELE_EREIGNISSE_PRO_SPIEL);
  for (const Saison_Liga& liga : bilanz.ligen) {
    int anzahl = 0;
    const Spiele_Spiel* spiele = Spiele_Liste_Spiele(Wettbewerb_Get_Spiele_Nummer(liga.wettbewerb), &anzahl);
    // Whether a league's matches run in the engine is the league's rule.
    Saison_Statistik_Zaehler& z = Wettbewerb_Get_Regel(liga.wettbewerb, 5) ? statistik->engine : statistik->gezogen;
    for (int i = 0; spiele && i < anzahl; ++i) {
      const Spiele_Spiel& s = spiele[i];
      // A match without a result or without two clubs has a negative value here and is not
      // counted.
      if (s.tore_heim < 0 || s.tore_gast < 0 || s.heim < 0 || s.gast < 0) continue;
      const int n = Spiele_Ereignisse_Kopieren(s, ereignisse.data(), SPIELE_EREIGNISSE_PRO_SPIEL);
      for (int k = 0; k < n; ++k) {
        const auto code = static_cast<uint32_t>(ereignisse[static_cast<std::size_t>(k)].code);
        // Dismissals are tested first, so an event that carries a yellow bit as well counts as a
        // dismissal and not as a yellow card too.
        if (code & (EREIGNIS_GELBROT | EREIGNIS_ROT)) {
          ++z.platzverweise;
        } else if (code & EREIGNIS_GELB) {
          ++z.gelb;
          if (code & EREIGNIS_HEIM) ++z.gelb_heim;
        }
        // Tested apart from the cards, since the injury bit is independent of the choice above.
        if (code & SPIELFELD_EREIGNIS_VERLETZUNG) ++z.verletzungen;
      }
      ++z.spiele;
      const int h = s.tore_heim, g = s.tore_gast;
      // A forfeit is marked so in the record: lost by one side, or called off
      // when both could not play. A 2:0 played out is none.
      const bool abgesagt = (s.flags & SPIEL_ABGESAGT) != 0;
      if (abgesagt || (s.flags & SPIEL_KAMPFLOS)) {
        ++z.forfaits;
        // In a forfeit the side without a goal is the one at fault: 0:2 puts it on the home club.
        // A match called off is put on both.
        const bool heim_schuld = abgesagt || h == 0;
        const bool gast_schuld = abgesagt || g == 0;
        // The match is counted once, even when two computer clubs share the fault.
        if ((heim_schuld && !Team_Hat_Manager(s.heim)) || (gast_schuld && !Team_Hat_Manager(s.gast)))
          ++z.forfaits_computer;
      }
      z.tore += h + g;
      if (h > g) ++z.heimsiege;
      if (h == g) ++z.unentschieden;
      if (h < g) ++z.auswaertssiege;
      if (h == 0 && g == 0) ++z.null_null;
      if (h + g >= kSiebenTore) ++z.sieben_plus;
    }
    // Built in table order because the rank correlation takes the position as the final place. A
    // club missing from the strengths taken earlier enters with 0 and so ranks last or ties there.
    std::vector<int32_t> staerke;
    for (const Saison_Zeile& zeile : liga.zeilen) {
      const auto it = staerken.find(zeile.team);
      staerke.push_back(it != staerken.end() ? it->second : 0);
    }
    statistik->ligen.push_back(
        {bilanz.jahr, liga.name, static_cast<int32_t>(staerke.size()), Saison_Statistik_Rangkorrelation(staerke)});
  }
}

std::string Saison_Statistik_Text(const Saison_Statistik& st) {
  std::string text = "=== Statistik der Ligaspiele ===\n\n";
  // A copy, so that adding the drawn matches leaves the engine's own figures intact for the
  // separate block below.
  Saison_Statistik_Zaehler alle = st.engine;
  alle += st.gezogen;
  zaehler_text(text, "Alle", alle);
  char zeile[256];
  std::snprintf(zeile, sizeof zeile, "davon von der Spielengine gespielt %d, mit gezogenen Ereignissen %d\n",
                st.engine.spiele, st.gezogen.spiele);
  text += zeile;
  std::snprintf(zeile, sizeof zeile,
                "Gesperrte in Elf oder Kader eines Spiels ihres Wettbewerbs (alle Wettbewerbe): %lld\n",
                static_cast<long long>(st.gesperrt_im_kader));
  text += zeile;
  std::snprintf(zeile, sizeof zeile,
                "Spielkader der Computervereine %lld, davon unter 16 Spielern %lld, mit weniger als elf "
                "beim Anpfiff %lld\n",
                static_cast<long long>(st.kurze_seiten.kader), static_cast<long long>(st.kurze_seiten.unter_sechzehn),
                static_cast<long long>(st.kurze_seiten.unter_elf));
  text += zeile;
  // With matches of one kind alone, the separate blocks would repeat the "Alle" block.
  if (st.engine.spiele > 0 && st.gezogen.spiele > 0) {
    zaehler_text(text, "Spielengine", st.engine);
    zaehler_text(text, "Gezogen", st.gezogen);
  }
  text += "\nRangkorrelation Stärke zu Saisonbeginn / Endplatz\n"_w;
  double summe = 0.0;
  int gezaehlt = 0;
  for (const Saison_Statistik_Liga& l : st.ligen) {
    // A league of one club has no order to compare; its 0.0 would pull the mean down.
    if (l.vereine < 2) continue;
    // The second year is shown with two digits: 1999 gives 1999/00.
    std::snprintf(zeile, sizeof zeile, "  %d/%02d %-28s %3d Vereine  %+.2f\n", l.jahr, (l.jahr + 1) % 100,
                  veltra::steuerzeichen_sichtbar(l.name, true).c_str(), l.vereine, l.korrelation);
    text += zeile;
    summe += l.korrelation;
    ++gezaehlt;
  }
  // A plain mean over the leagues listed, so a league of ten clubs weighs as much as one of
  // twenty.
  std::snprintf(zeile, sizeof zeile, "  Mittel über %d Ligen: %+.2f\n"_w, gezaehlt, gezaehlt ? summe / gezaehlt : 0.0);
  text += zeile;
  return text;
}

// ---- the world a season leaves ----

namespace {

// The players of every club on one day.
struct Monatsblick {
  // erschoepfung and form are means per player; the other three are shares from 0 to 1, which the
  // text multiplies by 100.
  double erschoepfung = 0.0, erschoepft = 0.0, form = 0.0, formschwach = 0.0, verletzt = 0.0;
};

constexpr int32_t kErschoepft = 90;   // match exhaustion from which a player is spent
constexpr int32_t kFormschwach = 60;  // form below which a player is out of form

// Holds values of three lifetimes. begonnen, median_start and topverein are set once and stay for
// the run. The sums, the monthly samples and the counter snapshots are renewed by
// Saison_Welt_Beginnen. unter_linie passes from one season's end to the next and must survive that
// renewal.
struct Welt_Lauf {
  bool begonnen = false;
  int64_t median_start = 0;
  int32_t topverein = -1;
  int64_t einnahmen = 0, gehaelter = 0, zinsen = 0;
  Richter_Zaehler richter;
  Spieler_Zaehler spieler;
  Team_Zaehler team;
  std::set<int32_t> unter_linie;    // clubs below their credit line at the last season's end
  std::vector<Monatsblick> monate;  // the season's 1sts of a month
};
Welt_Lauf lauf;

// Given to the bank as its observer; adds up the bookings of the one club chosen as topverein.
// Until that club is known, and for amounts of zero or less, nothing is added.
void buchung_sehen(int32_t zahler, int32_t empfaenger, Betrag betrag, uint8_t kategorie, int8_t /*waehrung*/) {
  const int32_t top = lauf.topverein;
  if (top < 0 || betrag <= 0) return;
  // The category byte carries more than the kind of booking, so it is masked before it is
  // compared.
  const uint8_t art = kategorie & BUCHUNG_KATEGORIE_MASKE;
  // A loan paid out is no income.
  if (empfaenger == top && art != BUCHUNG_KREDIT) lauf.einnahmen += static_cast<int64_t>(betrag);
  if (zahler == top && art == BUCHUNG_SPIELERGEHAELTER) lauf.gehaelter += static_cast<int64_t>(betrag);
  if (zahler == top && art == BUCHUNG_UEBERZIEHUNGSZINSEN) lauf.zinsen += static_cast<int64_t>(betrag);
}

// The computer clubs that play in a league now.
std::vector<int32_t> liga_computervereine() {
  std::vector<int32_t> vereine;
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (!Team_Ist_Pseudo(t) && !Team_Hat_Manager(t) && Wettbewerb_Von_Team(t, true) != -1) vereine.push_back(t);
  return vereine;
}

// Takes its own copy because it sorts. With an even count it returns the upper of the two middle
// values: 1, 2, 3, 4 gives 3. An empty list gives 0.
int64_t median(std::vector<int64_t> werte) {
  if (werte.empty()) return 0;
  std::sort(werte.begin(), werte.end());
  return werte[werte.size() / 2];
}

// The balances keep the order of the clubs passed in; Saison_Welt_Ziehen relies on this when it
// pairs the two lists by index.
std::vector<int64_t> salden(const std::vector<int32_t>& vereine) {
  std::vector<int64_t> s;
  for (const int32_t t : vereine) s.push_back(Bank_Kontostand(t, false, -1));
  return s;
}

std::vector<int32_t> kader(int32_t team) {
  std::vector<int32_t> spieler(static_cast<std::size_t>(MAX_SPIELER_PRO_TEAM));
  // The count is held to the size of the buffer in both directions before the vector is cut to it.
  const int n = std::clamp(Teamspieler_Ins_Array(team, spieler.data(), MAX_SPIELER_PRO_TEAM, 0), 0,
                           MAX_SPIELER_PRO_TEAM);
  spieler.resize(static_cast<std::size_t>(n));
  return spieler;
}

// Takes whole currency units and shows millions with one decimal: 12345678 gives "12.3 Mio".
std::string geld(int64_t betrag) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1f Mio", static_cast<double>(betrag) / 1e6);
  return text;
}

}  // namespace

// Called before each season. The first call also fixes the run's points of comparison: the
// starting median and the club whose money is followed. Without a call between two seasons, the
// differences of the second would include the first.
void Saison_Welt_Beginnen() {
  if (!lauf.begonnen) {
    lauf.begonnen = true;
    const std::vector<int32_t> vereine = liga_computervereine();
    lauf.median_start = median(salden(vereine));
    const std::map<int32_t, int32_t> staerken = Saison_Statistik_Staerken();
    int32_t beste = -1;
    for (const int32_t t : vereine) {
      // The club followed is the strongest computer club of the top level. beste starts at -1, so
      // even a strength of 0 is accepted, and on a tie the club found first stays.
      if (Team_Liga_Stufe(t) != 0) continue;
      const auto it = staerken.find(t);
      if (it != staerken.end() && it->second > beste) beste = it->second, lauf.topverein = t;
    }
    // Installed with the first call alone; later seasons just reset the sums it writes to.
    Bank_Beobachter_Setzen(&buchung_sehen);
  }
  lauf.einnahmen = lauf.gehaelter = lauf.zinsen = 0;
  lauf.monate.clear();
  // These two baselines serve Saison_Statistik_Sammeln. Setting them here keeps out what was
  // counted before the run.
  gesperrt_beim_start = Spiele_Gesperrt_Im_Kader();
  kurz_beim_start = Spiele_Kurze_Seiten_Lesen();
  lauf.richter = Richter_Zaehler_Lesen();
  lauf.spieler = Spieler_Zaehler_Lesen();
  lauf.team = Team_Zaehler_Lesen();
}

// Takes one sample of the players' condition, meant for the 1st of a month. It covers the clubs
// with and without a manager or a league, but not the transfer market or the youth team, which are
// held as teams too.
void Saison_Welt_Monat() {
  int64_t erschoepfung = 0, form = 0;
  int32_t spieler = 0, erschoepft = 0, formschwach = 0, verletzt = 0;
  const int markt = Team_Transfermarkt(), jugend = Team_Jugendteam();
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (t == markt || t == jugend) continue;
    for (const int32_t sp : kader(t)) {
      const int32_t e = Spieler_Wert(SP_SPIELERSCHOEPFUNG, sp, 0, WERT_LESEN);
      const int32_t f = Spieler_Wert(SP_FORM, sp, 0, WERT_LESEN);
      ++spieler;
      erschoepfung += e;
      form += f;
      // The limits differ in kind: an exhaustion of exactly 90 counts as spent, a form of exactly
      // 60 does not count as weak.
      if (e >= kErschoepft) ++erschoepft;
      if (f < kFormschwach) ++formschwach;
      if (Spieler_Wert(SP_VERLETZUNG_TAGE, sp, 0, WERT_LESEN) > 0) ++verletzt;
    }
  }
  // Without players there is no mean, and a sample of zeros would distort the season's figures.
  if (spieler == 0) return;
  const double n = spieler;
  lauf.monate.push_back({static_cast<double>(erschoepfung) / n, erschoepft / n, static_cast<double>(form) / n,
                         formschwach / n, verletzt / n});
}

// Evaluates the season against the state kept in lauf. Call it once per season, after the last day
// and before the next Saison_Welt_Beginnen: it replaces unter_linie, so a second call would find
// the same clubs below their line and report them as repeats.
Saison_Welt Saison_Welt_Ziehen(const Saison_Bilanz& bilanz) {
  Saison_Welt w;
  w.jahr = bilanz.jahr;
  const std::vector<int32_t> vereine = liga_computervereine();
  w.vereine = static_cast<int32_t>(vereine.size());
  const std::vector<int64_t> s = salden(vereine);
  w.saldo_median = median(s);
  w.saldo_schlechtester = s.empty() ? 0 : *std::min_element(s.begin(), s.end());
  w.saldo_median_start = lauf.median_start;
  std::set<int32_t> unter;
  // s[i] is the balance of vereine[i]. With a credit line of 500000, a balance of -500000 is still
  // within it and -500001 is below.
  for (std::size_t i = 0; i < vereine.size(); ++i)
    if (s[i] < -static_cast<int64_t>(Bank_Dispo(vereine[i], -1))) unter.insert(vereine[i]);
  w.unter_kreditlinie = static_cast<int32_t>(unter.size());
  // Compared with the previous season's set before that set is replaced on the next line; in the
  // first season it is empty and the count stays 0.
  for (const int32_t t : unter) w.unter_kreditlinie_folge += lauf.unter_linie.count(t) ? 1 : 0;
  lauf.unter_linie = unter;

  w.topverein = lauf.topverein;
  w.top_einnahmen = lauf.einnahmen;
  w.top_gehaelter = lauf.gehaelter;
  w.top_zinsen = lauf.zinsen;

  // The counters run on for the whole game, so each figure is the present reading less the
  // snapshot taken at the season's start.
  const Richter_Zaehler r = Richter_Zaehler_Lesen();
  w.mit_abloese = r.mit_abloese - lauf.richter.mit_abloese;
  w.abloese_summe = r.abloese_summe - lauf.richter.abloese_summe;
  w.marktwert_summe = r.marktwert_summe - lauf.richter.marktwert_summe;
  w.vom_markt = r.vom_markt - lauf.richter.vom_markt;
  w.vertragsende = r.vertragsende - lauf.richter.vertragsende;
  for (const auto& [team, n] : r.zugaenge) {
    // A club missing from the snapshot had no arrivals then and counts from 0. With 12 now and 5
    // then, the season brought 7.
    const auto alt = lauf.richter.zugaenge.find(team);
    const int32_t diese = n - (alt != lauf.richter.zugaenge.end() ? alt->second : 0);
    // Only a larger number replaces the leader, so on a tie the club that comes first in the map
    // stays.
    if (diese > w.zugaenge_max) w.zugaenge_max = diese, w.zugaenge_max_verein = team;
  }
  // Counted day by day: a club may lack a goalkeeper for days and have one
  // again by the season's end.
  const Team_Zaehler tz = Team_Zaehler_Lesen();
  for (const int32_t t : vereine) {
    const auto jetzt = tz.tage_ohne_torwart.find(t);
    if (jetzt == tz.tage_ohne_torwart.end()) continue;
    const auto alt = lauf.team.tage_ohne_torwart.find(t);
    const int32_t tage = jetzt->second - (alt != lauf.team.tage_ohne_torwart.end() ? alt->second : 0);
    // Days from earlier seasons cancel out in the difference; a club without new ones is not
    // counted.
    if (tage <= 0) continue;
    ++w.ohne_torwart_vereine;
    // Days are summed over the clubs: one club with 3 days and another with 5 give 8.
    w.ohne_torwart_tage += tage;
  }

  // Levels and ages: every club in a league, managed or not.
  std::set<int32_t> in_liga;
  for (const Saison_Liga& liga : bilanz.ligen)
    for (const Saison_Zeile& z : liga.zeilen) in_liga.insert(z.team);
  std::vector<double> staerke(TEAM_LIGA_STUFEN, 0.0), alter(TEAM_LIGA_STUFEN, 0.0);
  w.stufen.assign(TEAM_LIGA_STUFEN, {});
  double alter_ohne = 0.0;
  int32_t spieler_ohne = 0;
  const int markt = Team_Transfermarkt(), jugend = Team_Jugendteam();
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (t == markt || t == jugend) continue;
    const std::vector<int32_t> k = kader(t);
    const bool liga = in_liga.count(t) > 0;
    // Points into w.stufen, which keeps its size until the loop is done, so the pointer stays
    // valid. The level is clamped to the vector's range. Clubs outside a league have no level and
    // go into alter_ohne instead.
    Saison_Welt_Stufe* st =
        liga ? &w.stufen[static_cast<std::size_t>(std::clamp(Team_Liga_Stufe(t), 0, TEAM_LIGA_STUFEN - 1))] : nullptr;
    if (st) ++st->vereine;
    for (const int32_t sp : k) {
      const int32_t a = Spieler_Alter(sp);
      ++w.spieler;
      if (a >= 34) ++w.spieler_34;
      if (st) {
        ++st->spieler;
        // staerke and alter hold sums during this loop and become means in the next one.
        st->staerke += Spieler_Staerke(sp);
        st->alter += a;
      } else {
        alter_ohne += a;
        ++spieler_ohne;
      }
    }
  }
  for (Saison_Welt_Stufe& st : w.stufen) {
    // A level without players keeps its zeros and is not divided.
    if (st.spieler == 0) continue;
    st.staerke /= st.spieler;
    st.alter /= st.spieler;
  }
  while (!w.stufen.empty() && w.stufen.back().vereine == 0) w.stufen.pop_back();
  // Empty levels are dropped from the end only, above, so an index keeps its meaning and
  // Saison_Welt_Text can compare the same level with the first season.
  w.alter_ohne_liga = spieler_ohne > 0 ? alter_ohne / spieler_ohne : 0.0;

  const Spieler_Zaehler z = Spieler_Zaehler_Lesen();
  w.neu = z.neu - lauf.spieler.neu;
  w.jugend = z.jugend - lauf.spieler.jugend;

  for (const Saison_Liga& liga : bilanz.ligen) {
    int anzahl = 0;
    const Spiele_Spiel* spiele = Spiele_Liste_Spiele(Wettbewerb_Get_Spiele_Nummer(liga.wettbewerb), &anzahl);
    for (int i = 0; spiele && i < anzahl; ++i) {
      const Spiele_Spiel& sp = spiele[i];
      // Called-off matches are left out because they would add seats without spectators.
      if (sp.tore_heim < 0 || sp.heim < 0 || sp.gast < 0 || (sp.flags & SPIEL_ABGESAGT)) continue;
      w.zuschauer += sp.zuschauer;
      // The seats are those of the home club's stadium at the time of this call, not on the day of
      // the match.
      w.plaetze += Stadion_Plaetze_Art(sp.heim, STADION_MASKE_ALLE);
    }
  }

  w.monate = static_cast<int32_t>(lauf.monate.size());
  // Starts from a real sample: from 0.0, the minimum below could not rise to the lowest form seen.
  w.form_tiefst = lauf.monate.empty() ? 0.0 : lauf.monate.front().form;
  for (const Monatsblick& m : lauf.monate) {
    // Dividing each sample by the count adds up to the mean. The loop runs only when there are
    // samples, so w.monate is not 0 here.
    w.erschoepfung += m.erschoepfung / w.monate;
    w.erschoepft += m.erschoepft / w.monate;
    w.form += m.form / w.monate;
    w.formschwach += m.formschwach / w.monate;
    w.verletzt += m.verletzt / w.monate;
    w.erschoepfung_hoechst = std::max(w.erschoepfung_hoechst, m.erschoepfung);
    w.erschoepft_hoechst = std::max(w.erschoepft_hoechst, m.erschoepft);
    w.form_tiefst = std::min(w.form_tiefst, m.form);
    w.formschwach_hoechst = std::max(w.formschwach_hoechst, m.formschwach);
  }
  return w;
}

// erste is the first season's result and serves as the base for the change in strength. Passing
// the same season twice shows +0.0 %.
std::string Saison_Welt_Text(const Saison_Welt& w, const Saison_Welt& erste) {
  std::string text = "\nWelt der Saison:\n";
  char zeile[320];
  std::snprintf(zeile, sizeof zeile,
                "  Kontostände der %d Computervereine in Ligen: Median %s (zu Beginn %s), schlechtester %s;\n"
                "    unter ihrer Kreditlinie %d (%.0f %%), davon schon zum letzten Saisonende %d\n"_w,
                w.vereine, geld(w.saldo_median).c_str(), geld(w.saldo_median_start).c_str(),
                geld(w.saldo_schlechtester).c_str(), w.unter_kreditlinie,
                100.0 * anteil(w.unter_kreditlinie, w.vereine), w.unter_kreditlinie_folge);
  text += zeile;
  // No club was chosen when the run began without a computer club in the top level; the line is
  // then left out.
  if (w.topverein >= 0) {
    const Team_Daten* t = Team_Satz(w.topverein);
    // Names come from a save anyone can hand the driver: printed, they must
    // not steer the terminal.
    const std::string name = t ? veltra::steuerzeichen_sichtbar(std::string(t->name, strnlen(t->name, sizeof t->name)),
                                                                true)
                               : "?";
    std::snprintf(zeile, sizeof zeile,
                  "  Spitzenverein %s: Einnahmen %s, Spielergehälter %s, Überziehungszinsen %s\n"_w, name.c_str(),
                  geld(w.top_einnahmen).c_str(), geld(w.top_gehaelter).c_str(), geld(w.top_zinsen).c_str());
    text += zeile;
  }
  const Team_Daten* zt = w.zugaenge_max_verein >= 0 ? Team_Satz(w.zugaenge_max_verein) : nullptr;
  // The two sums are kept in thousands, while geld expects whole units: 2500 becomes 2500000 and
  // prints as "2.5 Mio".
  std::snprintf(
      zeile, sizeof zeile,
      "  Wechsel gegen Ablöse %lld (Ablösen %s bei Marktwerten von %s), vom Transfermarkt %lld,\n"
      "    zum Vertragsende %lld; die meisten Zugänge eines Vereins %d (%s)\n"_w,
      static_cast<long long>(w.mit_abloese), geld(w.abloese_summe * 1000).c_str(),
      geld(w.marktwert_summe * 1000).c_str(), static_cast<long long>(w.vom_markt),
      static_cast<long long>(w.vertragsende), w.zugaenge_max,
      zt ? veltra::steuerzeichen_sichtbar(std::string(zt->name, strnlen(zt->name, sizeof zt->name)), true).c_str()
         : "-");
  text += zeile;
  std::snprintf(zeile, sizeof zeile, "  Computervereine ohne jeden Torwart im Lauf der Saison %d, an %d Tagen\n",
                w.ohne_torwart_vereine, w.ohne_torwart_tage);
  text += zeile;
  for (std::size_t i = 0; i < w.stufen.size(); ++i) {
    const Saison_Welt_Stufe& st = w.stufen[i];
    // A level the first season did not have gets a base of 0, and its change is shown as 0 instead
    // of dividing by it. A strength of 520 against 500 gives +4.0 %.
    const double basis = i < erste.stufen.size() ? erste.stufen[i].staerke : 0.0;
    std::snprintf(zeile, sizeof zeile,
                  "  Ligastufe %zu: %3d Vereine, %4d Spieler, Stärke %.0f (%+.1f %% zur ersten Saison), Alter %.1f\n"_w,
                  i + 1, st.vereine, st.spieler, st.staerke, basis > 0 ? 100.0 * (st.staerke / basis - 1.0) : 0.0,
                  st.alter);
    text += zeile;
  }
  // Attendance is the season's spectators over the seats offered: 30000 on 40000 seats give 75 %.
  // Without seats it is 0.
  std::snprintf(zeile, sizeof zeile,
                "  Spieler 34 und älter %d von %d (%.1f %%); Alter bei Vereinen ohne Liga %.1f\n"
                "  neu erschaffene Spieler %lld, Jugendspieler in einen Kader übernommen %lld\n"
                "  Zuschauer der Ligaspiele %.0f %% der Plätze\n"_w,
                w.spieler_34, w.spieler, 100.0 * anteil(w.spieler_34, w.spieler), w.alter_ohne_liga,
                static_cast<long long>(w.neu), static_cast<long long>(w.jugend),
                w.plaetze > 0 ? 100.0 * static_cast<double>(w.zuschauer) / static_cast<double>(w.plaetze) : 0.0);
  text += zeile;
  // Without a monthly sample the means would be zeros that look like measurements, so the block is
  // left out.
  if (w.monate > 0) {
    // The limits 90 and 60 stand in the text itself and have to be changed together with
    // kErschoepft and kFormschwach.
    std::snprintf(
        zeile, sizeof zeile,
        "  an %d Monatsersten: Spiel-Erschöpfung im Mittel %.0f (höchstens %.0f), bei 90 oder mehr %.1f %% "
        "(höchstens %.1f %%);\n"
        "    Form im Mittel %.0f (niedrigstens %.0f), unter 60 %.1f %% (höchstens %.1f %%); verletzt %.1f %%\n"_w,
        w.monate, w.erschoepfung, w.erschoepfung_hoechst, 100.0 * w.erschoepft, 100.0 * w.erschoepft_hoechst, w.form,
        w.form_tiefst, 100.0 * w.formschwach, 100.0 * w.formschwach_hoechst, 100.0 * w.verletzt);
    text += zeile;
  }
  return text;
}
