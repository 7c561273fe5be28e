/*
 * Writes German sentences about a club's form, its record against an opponent and its goals and
 * chances. The work has two halves: Statistik_Serien_Text collects the figures from the match
 * records into one data struct, and Statistik_Serien_Zeilen turns that struct into text without
 * looking anything up. Every sentence passes through one writer that stops at the caller's limit,
 * so the order of the blocks is also their priority, and a small limit cuts off the later ones.
 * The tests in front of the blocks hold back sentences based on too few figures and also keep zero
 * out of the divisors.
 */
#include "league/statistik_serien.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "host/cp1252.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

namespace {

// The run table in the order the sentences come, each with its run.
struct Lauf {
  // Also the index of this run's length in the array from Spiele_Get_Serie, so the rows can be
  // reordered without touching the data.
  Spiele_Serie art;
  // A format that takes the length and then the place word, in this order. The place word brings
  // its own trailing blank or is empty, hence no blank after the %s.
  const char* text;
};
// Every row needs a text: a row missing from the initialiser would be zero-filled and hand a null
// format to snprintf.
const Lauf LAEUFE[SPIELE_SERIEN] = {
    {SERIE_OHNE_TOR, "%d Spiele in Folge %skein Tor erzielt."},
    {SERIE_OHNE_GEGENTOR, "%d Spiele in Folge %skein Tor kassiert."},
    {SERIE_SIEGE, "%d Spiele in Folge %sgewonnen."},
    {SERIE_UNENTSCHIEDEN, "%d Spiele in Folge %sunentschieden."},
    {SERIE_NIEDERLAGEN, "%d Spiele in Folge %sverloren."},
    {SERIE_OHNE_SIEG, "%d Spiele in Folge %snicht gewonnen."},
    {SERIE_OHNE_NIEDERLAGE, "%d Spiele in Folge %snicht verloren."},
};

// The minute intervals: first and last minute, and the shares (in percent)
// above which they count as many and below which as few goals or chances.
struct Intervall {
  int erste, letzte, viele, wenige;
};
// The two halves have to stay in front: the sentence code recognises a half by an index below 2
// and prints index + 1 as its number.
const Intervall INTERVALLE[8] = {{0, 45, 70, 30}, {45, 90, 70, 30}, {0, 15, 35, 5},  {15, 30, 35, 5},
                                 {30, 45, 35, 5}, {45, 60, 35, 5},  {60, 75, 35, 5}, {75, 90, 35, 5}};

// Rounds down, so 2 of 3 is 66, and the shares of wins, draws and defeats may add up to less than
// 100. An empty total gives 0.
int prozent(int n, int gesamt) { return gesamt != 0 ? n * 100 / gesamt : 0; }

// Sums a per-minute array over an interval. The interval takes the minutes
// after its first up to its last, so that no minute counts in two intervals
// and "zwischen der 1. und der 15.Minute" means what it says.
int summe(const int32_t* minuten, const Intervall& iv) {
  // The interval {15, 30} adds minutes 16 to 30. Index 0 belongs to no interval, and the second
  // bound stops the loop at the end of the array.
  int s = 0;
  for (int m = iv.erste + 1; m <= iv.letzte && m < SPIELE_STATISTIK_MINUTEN; ++m) s += minuten[m];
  return s;
}

// Collects finished sentences up to a limit and silently drops the rest, so the code that writes
// them need not check for room.
class Schreiber {
 public:
  // A negative limit counts as 0 and lets nothing through.
  Schreiber(int max) : max_(std::max(max, 0)) {}
  // The format is argument 2 and the values start at 3 because the object itself counts as the
  // first argument.
  __attribute__((format(printf, 2, 3))) void zeile(const char* format, ...) {
    if (voll_) return;
    if (static_cast<int>(zeilen_.size()) >= max_) {
      voll_ = true;
      return;
    }
    char puffer[512];
    va_list a;
    va_start(a, format);
    // Cuts a longer sentence at 511 characters instead of writing past the buffer.
    std::vsnprintf(puffer, sizeof puffer, format, a);
    va_end(a);
    zeilen_.emplace_back(puffer);
  }
  std::vector<std::string> zeilen_;

 private:
  int max_;
  bool voll_ = false;
};

}  // namespace

// Depends on nothing but d and max, so the same data gives the same lines. The place d.ort is 1
// for home, 2 for away and anything else for both, and it chooses the wording throughout.
std::vector<std::string> Statistik_Serien_Zeilen(const Statistik_Serien_Daten& d, int max) {
  Schreiber w(max);
  const char* team = d.team.c_str();
  const char* gegner = d.gegner.c_str();
  const char* gegen = d.ort == 1 ? "zuhause gegen" : d.ort == 2 ? "bei" : "gegen";
  // Kept in the singular because the sentences append "e" or "en" to it, as in "Heimspielen".
  const char* spiel = d.ort == 1 ? "Heimspiel" : d.ort == 2 ? "Auswärtsspiel"_w : "Spiel";
  const char* lauf = d.ort == 1 ? "zuhause " : d.ort == 2 ? "auswärts "_w : "";
  const Spiele_Team_Statistik& st = d.st;
  const int N = st.spiele;
  // Adds the line about the latest match of the kind just described. The caller has to check that
  // the match was found, since this does not.
  auto zuletzt = [&](const Statistik_Serien_Spiel& s, const char* einzug) {
    if (d.mit_wettbewerb)
      w.zeile("%sZuletzt beim %d:%d im %s gegen %s.", einzug, s.tore, s.gegentore, spiel, s.gegner.c_str());
  };

  // Head-to-head.
  const int W = d.siege, D = d.unentschieden, L = d.niederlagen, T = W + D + L;
  // At most one sentence comes out of this chain. The cases with a zero come first, so wins, draws
  // and defeats are all above 0 once the shares are compared. 5 wins, 4 draws and 1 defeat give 50
  // + 40 = 90 and "verlor nur 1 von 10", while 4, 3 and 3 reach no threshold and say nothing.
  if (d.mit_vergleich && T >= 2) {
    const int wp = prozent(W, T), dp = prozent(D, T), lp = prozent(L, T);
    if (W == 0 && L == 0)
      w.zeile("%s spielte %s %s bislang nur unentschieden.", team, gegen, gegner);
    else if (W == 0 && D == 0)
      w.zeile("%s verlor bislang jedes Spiel %s %s.", team, gegen, gegner);
    else if (W == 0)
      w.zeile("%s konnte %s %s noch nie gewinnen.", team, gegen, gegner);
    else if (L == 0 && D == 0)
      w.zeile("%s gewann bislang jedes Spiel %s %s.", team, gegen, gegner);
    else if (L == 0)
      w.zeile("%s verlor noch kein Spiel %s %s.", team, gegen, gegner);
    else if (D == 0)
      w.zeile("%s spielte noch nie unentschieden %s %s.", team, gegen, gegner);
    else if (wp >= 76)
      w.zeile("%s konnte %s %s %d von %d Spielen gewinnen.", team, gegen, gegner, W, T);
    else if (lp >= 76)
      w.zeile("%s verlor %s %s %d von %d Spielen.", team, gegen, gegner, L, T);
    else if (wp + dp >= 81)
      w.zeile("%s verlor nur %d von %d direkten Vergleichen %s %s.", team, L, T, gegen, gegner);
    else if (lp + dp >= 81)
      w.zeile("%s konnte nur %d von %d direkten Vergleichen %s %s für sich entscheiden."_w, team, W, T, gegen, gegner);
    else if (dp >= 76)
      w.zeile("%d von %d Spiele %s %s %s endeten unentschieden.", D, T, team, gegen, gegner);
  }

  // Runs longer than one match.
  auto serien = [&](const char* name, const int32_t* laeufe) {
    for (const Lauf& l : LAEUFE) {
      const int n = laeufe[l.art];
      if (n <= 1) continue;
      // The run's text is completed first and then placed behind the club's name, because the
      // table's formats have no place for a name.
      char text[160];
      std::snprintf(text, sizeof text, l.text, n, lauf);
      w.zeile("%s hat %s", name, text);
    }
  };
  // The opponent's runs also need its name, as each sentence starts with it.
  if (d.team_serien) serien(team, d.serien);
  if (d.gegner_serien && !d.gegner.empty()) serien(gegner, d.gegner_serie);

  // Chances and goals.
  const int G = st.tore, C = st.chancen, GA = st.gegentore, CA = st.gegner_chancen;
  // Both chance totals are divisors below, so neither may be 0.
  const bool genug = C + CA != 0 && N > 2 && C != 0 && CA != 0;
  if (genug) {
    if (2 * CA < C)
      w.zeile("%s spielte sich bislang mehr als doppelt so viele Chancen heraus, wie die jeweiligen Gegner.", team);
    if (2 * C < CA)
      w.zeile("%s spielte sich bislang weniger als halb so viele Chancen heraus, wie die jeweiligen Gegner", team);
    // Whole per cents are compared: 3 goals from 14 chances are 21 and get a sentence, while 5 to
    // 20 get none.
    if (G * 100 / C > 20) w.zeile("%s konnte %d Prozent der Chancen verwerten.", team, G * 100 / C);
    if (G * 100 / C < 5) w.zeile("%s konnte nur %d Prozent der Chancen verwerten.", team, G * 100 / C);
    if (GA * 100 / CA > 20)
      w.zeile("Die Gegner von %s konnten jeweils %d Prozent ihrer Chancen verwerten.", team, GA * 100 / CA);
    if (GA * 100 / CA < 5)
      w.zeile("Die Gegner von %s konnten nur jeweils %d Prozent der Chancen verwerten.", team, GA * 100 / CA);
    if (2 * GA < G) w.zeile("%s erzielte bislang mehr als doppelt so viele Tore, wie der jeweilige Gegner.", team);
    if (2 * G < GA) w.zeile("%s kassierte bislang mehr als doppelt so viele Tore, wie der jeweilige Gegner.", team);
  }

  // The last results.
  if (genug && d.mit_wettbewerb) {
    // The two chains below are independent, so several sentences can describe the same matches.
    // With 0 wins, 9 draws and 1 defeat the text says that only 1 was lost, that 9 were drawn and
    // that none was won.
    const int wp = prozent(st.siege, N), dp = prozent(st.unentschieden, N), lp = prozent(st.niederlagen, N);
    if (wp >= 81)
      w.zeile("%s konnte bislang %d der letzten %d %se gewinnen.", team, st.siege, N, spiel);
    else if (lp < 20)
      w.zeile("%s verlor nur %d der letzten %d %se.", team, st.niederlagen, N, spiel);
    if (dp > 60) w.zeile("%s spielte %d der letzten %d %se unentschieden.", team, st.unentschieden, N, spiel);
    if (lp >= 81)
      w.zeile("%s verlor %d der letzten %d %se.", team, st.niederlagen, N, spiel);
    else if (wp < 20 && st.siege == 0)
      w.zeile("%s gewann keins der letzten %d %se.", team, N, spiel);
    else if (wp < 20)
      w.zeile("%s gewann nur %d der letzten %d %se.", team, st.siege, N, spiel);
  }

  // Goals per match.
  const int32_t* s = st.spiele_mit_toren;
  // Index k holds the number of matches with k goals, here conceded, above scored.
  const int32_t* c = st.spiele_mit_gegentoren;
  int S = 0, SC = 0;
  // The totals come from the tables themselves, so the shares below refer to exactly the matches
  // counted in them.
  for (int k = 0; k < SPIELE_STATISTIK_TORZAHLEN; ++k) S += s[k], SC += c[k];
  // "At least two" is claimed from 5 matches on, the weaker "at least one" only from 9.
  if (S >= 5 && s[0] == 0 && s[1] == 0)
    w.zeile("%s erzielte bisher in jedem %s mindestens zwei Tore.", team, spiel);
  else if (S > 8 && s[0] == 0)
    w.zeile("%s erzielte bisher in jedem %s mindestens ein Tor.", team, spiel);
  if (SC >= 5 && c[0] == 0 && c[1] == 0)
    w.zeile("%s kassierte bisher in jedem %s mindestens zwei Gegentore.", team, spiel);
  else if (SC > 8 && c[0] == 0)
    w.zeile("%s kassierte bisher in jedem %s mindestens ein Gegentor.", team, spiel);
  if (S != 0 && SC != 0 && N > 2) {
    for (int k = 0; k < SPIELE_STATISTIK_TORZAHLEN; ++k) {
      // The share a goal count must exceed falls by 10 points per goal, 65, 55, 45 and so on, and
      // stays at 5 from six goals on. Three goals in 4 of 10 matches are 40 per cent, above the 35
      // asked for there.
      const int t = std::max(65 - 10 * k, 5);
      if (s[k] > 1 && s[k] * 100 / S > t) {
        // For one goal the sentence says "fewer than two", so the goalless matches are added to
        // the number even though the test looked at s[1] alone.
        if (k == 0)
          w.zeile("%s blieb bisher in %d %sen ohne Torerfolg.", team, s[0], spiel);
        else if (k == 1)
          w.zeile("%s erzielte bisher in %d %sen weniger als zwei Tore.", team, s[0] + s[1], spiel);
        else
          w.zeile("%s erzielte bisher in %d %sen %d Tore.", team, s[k], spiel, k);
      }
      // Conceded goals are shares of the matches counted for them.
      if (c[k] > 1 && c[k] * 100 / SC > t) {
        if (k == 0)
          w.zeile("%s blieb bislang in %d %sen ohne Gegentor.", team, c[0], spiel);
        else if (k == 1)
          w.zeile("%s ließ bisher in %d %sen weniger als zwei Gegentore zu."_w, team, c[0] + c[1], spiel);
        else
          w.zeile("%s kassierte bislang bereits in %d %sen %d Gegentore.", team, c[k], spiel, k);
      }
    }
  }

  // The last win and defeat.
  if (d.mit_wettbewerb) {
    if (st.letzter_sieg_position > 3)
      w.zeile("Den letzen Sieg in einem %s konnte %s in dieser Saison vor %d Spielen feiern.", spiel, team,
              st.letzter_sieg_position);
    if (st.letzte_niederlage_position > 3)
      w.zeile("Die letzte Niederlage in einem %s liegt für %s in dieser Saison %d Spiele zurück."_w, spiel, team,
              st.letzte_niederlage_position);
  }

  // Leads and deficits.
  if (d.mit_wettbewerb && N > 3) {
    // Shares of the matches in which the club, or its opponent, scored first.
    const int fp = prozent(st.erstes_tor, N), rp = prozent(st.erstes_gegentor, N);
    // The match quoted below the sentence: at a lead share of 80 the latest lead, at a lead share
    // of 50 with a deficit share of 80 the latest deficit. With 50 and 40 it stays null and
    // nothing is said about either.
    const Statistik_Serien_Spiel* letztes = nullptr;
    if (fp > 75 || fp < 25) letztes = &d.fuehrung;
    if (fp < 76 && (rp < 25 || (fp > 24 && rp > 75))) letztes = &d.rueckstand;
    // Without a match to quote, the sentence itself is left out too.
    const bool da = letztes && letztes->gefunden;
    if (fp >= 76 && da) {
      w.zeile("In %d von %d %sen ging %s in Führung."_w, st.erstes_tor, N, spiel, team);
      zuletzt(*letztes, "    ");
    }
    // A low lead share takes precedence over a high deficit share: at 10 and 80 only the rare
    // leads are mentioned.
    if (fp < 25) {
      if (da) {
        w.zeile("Nur in %d von %d %sen ging %s in Führung."_w, st.erstes_tor, N, spiel, team);
        zuletzt(*letztes, "    ");
      }
    } else if (rp > 75 && da) {
      w.zeile("In %d von %d %sen ging %s in Rückstand."_w, st.erstes_gegentor, N, spiel, team);
      zuletzt(*letztes, "    ");
    }
    if (fp < 76 && rp < 25 && da) {
      w.zeile("In nur %d von %d %sen ging %s in Rückstand."_w, st.erstes_gegentor, N, spiel, team);
      zuletzt(*letztes, "    ");
    }
    // Comebacks: a sentence about a match needs that match; "never" needs none.
    const int wende = st.sieg_nach_rueckstand, wp = prozent(wende, N);
    // Shares from 5 to 30 per cent stay unmentioned. "Nur" needs at least 21 matches, because 1 of
    // 20 is already 5 per cent while 1 of 21 rounds down to 4.
    if (wp > 30 && d.wende.gefunden) {
      w.zeile("%s konnte bereits %d Mal einen Rückstand in einem %s noch in einen Sieg verwandeln."_w, team, wende,
              spiel);
      zuletzt(d.wende, "    ");
    } else if (wp < 5 && wende == 0) {
      w.zeile("%s konnte noch nie einen Rückstand in einem %s noch in einen Sieg verwandeln."_w, team, spiel);
    } else if (wp < 5 && d.wende.gefunden) {
      w.zeile("%s konnte nur %d Mal einen Rückstand in einem %s noch in einen Sieg verwandeln."_w, team, wende, spiel);
      zuletzt(d.wende, "    ");
    }
    const int verloren = st.niederlage_nach_fuehrung, lp = prozent(verloren, N);
    // The same thresholds as for the comebacks, applied to matches lost after leading.
    if (lp > 30 && d.fuehrung_verloren.gefunden) {
      w.zeile("%s verlor nach einer Führung bereits %d Mal ein %s."_w, team, verloren, spiel);
      zuletzt(d.fuehrung_verloren, "  ");
    } else if (lp < 5 && verloren == 0) {
      w.zeile("%s verlor noch nie nach einer Führung ein %s."_w, team, spiel);
    } else if (lp < 5 && d.fuehrung_verloren.gefunden) {
      w.zeile("%s verlor nach einer Führung nur %d Mal ein %s."_w, team, verloren, spiel);
      zuletzt(d.fuehrung_verloren, "    ");
    }
  }

  // The club's minute intervals.
  if ((G > 15 && C != 0 && CA != 0) || (G != 0 && C > 40 && CA != 0)) {
    // Remembers that the first half was reported as poor in goals. With 2 of 20 goals before the
    // break and 18 after it, "many in the second half" would only repeat that.
    bool erste_wenig_tore = false;
    // Either way into this block guarantees that G, C and CA are not 0, so they can be divided by
    // freely.
    for (int f = 0; f < 8; ++f) {
      const Intervall& iv = INTERVALLE[f];
      const bool halb = f < 2;
      const int g = summe(st.tore_minute, iv), ch = summe(st.chancen_minute, iv);
      const int ca = summe(st.gegner_chancen_minute, iv);
      // Picks the wording for a half or a quarter of an hour. The first format takes the club and
      // one number, the second the club and two, and a new pair must keep to that. The interval
      // {15, 30} is printed as 16 and 30.
      auto satz = [&](const char* halbzeit, const char* zwischen) {
        if (halb)
          w.zeile(halbzeit, team, f + 1);
        else
          w.zeile(zwischen, team, iv.erste + 1, iv.letzte);
      };
      if (g * 100 / G > iv.viele && G > 10) {
        // The chances sentence is not tried as a substitute when this one is held back, because
        // the else belongs to the outer test.
        if (!(f == 1 && erste_wenig_tore)) {
          satz("Besonders viele Tore gelangen %s in der %d.Halbzeit.",
               "Besonders viele Tore gelangen %s zwischen der %d. und der %d.Minute.");
          w.zeile("    In diesen Minuten erzielte %s %d von %d Toren.", team, g, G);
        }
      } else if (ch * 100 / C > iv.viele && C > 10) {
        satz("Besonders viele Chancen erspielt sich %s in der %d.Halbzeit.",
             "Besonders viele Chancen erspielt sich %s zwischen der %d. und der %d.Minute.");
        w.zeile("    In diesen Minuten hatte %s %d von %d Chancen.", team, ch, C);
      }
      // Goals come before chances here as well, so an interval gets at most one "few" sentence.
      // For a quarter of an hour, 0 of 12 goals qualifies.
      if (g * 100 / G < iv.wenige && G > 10) {
        satz("Besonders wenig Tore gelangen %s in der %d.Halbzeit.",
             "Besonders wenig Tore gelangen %s zwischen der %d. und der %d.Minute.");
        w.zeile("    In diesen Minuten erzielte %s %d von %d Toren.", team, g, G);
        if (f == 0) erste_wenig_tore = true;
      } else if (ch * 100 / C < iv.wenige && C > 10) {
        satz("Besonders wenig Chancen erspielt sich %s in der %d.Halbzeit.",
             "Besonders wenig Chancen erspielt sich %s zwischen der %d. und der %d.Minute.");
        w.zeile("    In diesen Minuten hatte %s %d von %d Chancen.", team, ch, C);
      }
      // Compares the club's chances per 100 of the opponents' in the interval with the same ratio
      // over the whole time. With 50 against 50 overall the ratio is 100, so 15 against 10 (150)
      // is dominance and 5 against 10 (50) is weakness. 14 against 10 stays just within the margin
      // of 40.
      if (ch != 0 && ca != 0) {
        if (C * 100 / CA + 40 < ch * 100 / ca)
          satz("Ein starkes Feldübergewicht erspielte sich %s in der %d.Halbzeit."_w,
               "Ein starkes Feldübergewicht erspielte sich %s bislang zwischen der %d. und der %d.Minute."_w);
        else if (ch * 100 / ca + 40 < C * 100 / CA)
          satz("Besonders schwach spielte %s in der %d.Halbzeit.",
               "Besonders schwach spielte %s bislang zwischen der %d. und der %d.Minute.");
      }
      // An interval without a goal gets no conversion sentence.
      if (g != 0 && ch != 0) {
        // 20 goals from 100 chances make 20 per cent overall, so 5 goals from 10 chances (50)
        // count as high, being more than 25 points above.
        const bool hoch = G * 100 / C + 25 < g * 100 / ch;
        const bool tief = g * 100 / ch + 25 < G * 100 / C;
        if (hoch && halb) {
          w.zeile("Eine besonders hohe Chancenverwertung gelang %s bisher in der %d.Halbzeit.", team, f + 1);
        } else if (hoch) {
          w.zeile("Eine besonders hohe Chancenverwertung gelang %s", team);
          w.zeile("    bislang zwischen der %d. und der %d.Minute.", iv.erste + 1, iv.letzte);
        } else if (tief && halb) {
          w.zeile("Eine besonders schlechte Chancenverwertung erreichte %s bisher in der %d.Halbzeit.", team, f + 1);
        } else if (tief) {
          w.zeile("Eine besonders schlechte Chancenverwertung erreichte %s", team);
          w.zeile("    bislang zwischen der %d. und der %d.Minute.", iv.erste + 1, iv.letzte);
        }
      }
    }
  }

  // The opponents' minute intervals.
  if ((GA > 15 && CA != 0) || (GA != 0 && CA > 40)) {
    // GA and CA are both above 0 here, whichever condition let the block run.
    for (int f = 0; f < 8; ++f) {
      const Intervall& iv = INTERVALLE[f];
      const int ga = summe(st.gegentore_minute, iv), ca = summe(st.gegner_chancen_minute, iv);
      auto satz = [&](const char* halbzeit, const char* zwischen) {
        if (f < 2)
          w.zeile(halbzeit, team, f + 1);
        else
          w.zeile(zwischen, team, iv.erste + 1, iv.letzte);
      };
      // Unlike in the club's own block, the single sentences have no minimum total, and the second
      // half is reported whatever was said about the first.
      if (ga * 100 / GA > iv.viele) {
        satz("Besonders viele Tore gelangen den Gegnern von %s in der %d.Halbzeit.",
             "Besonders viele Tore gelangen den Gegnern von %s zwischen der %d. und der %d.Minute.");
        w.zeile("    In diesen Minuten erzielten die Gegner %d von %d Toren.", ga, GA);
      } else if (ca * 100 / CA > iv.viele) {
        satz("Besonders viele Chancen erspielten sich die Gegner von %s in der %d.Halbzeit.",
             "Besonders viele Chancen erspielten sich die Gegner von %s zwischen der %d. und der %d.Minute.");
        w.zeile("    In diesen Minuten hatten die Gegner %d von %d Chancen.", ca, CA);
      }
      if (ga * 100 / GA < iv.wenige) {
        satz("Besonders wenig Tore gelangen den Gegnern von %s in der %d.Halbzeit.",
             "Besonders wenig Tore gelangen den Gegnern von %s zwischen der %d. und der %d.Minute.");
        w.zeile("    In diesen Minuten erzielten die Gegner %d von %d Toren.", ga, GA);
      } else if (ca * 100 / CA < iv.wenige) {
        satz("Besonders wenig Chancen erspielten sich die Gegner von %s in der %d.Halbzeit.",
             "Besonders wenig Chancen erspielten sich die Gegner von %s zwischen der %d. und der %d.Minute.");
        w.zeile("    In diesen Minuten hatten sie %d von %d Chancen.", ca, CA);
      }
    }
  }

  // Goal droughts.
  if (d.mit_wettbewerb) {
    // More than two full matches of 90 minutes, so the first value reported is 181.
    if (d.minuten_ohne_tor > 180) w.zeile("%s ist nunmehr seit %d Minuten ohne Torerfolg.", team, d.minuten_ohne_tor);
    if (d.minuten_ohne_gegentor > 180)
      w.zeile("%s ist bereits seit %d Minuten ohne Gegentor.", team, d.minuten_ohne_gegentor);
  }
  // The lines are a member of the writer, which a plain return would copy. The writer ends here
  // anyway.
  return std::move(w.zeilen_);
}

namespace {

// The club's played matches of the competition (all its stages and groups)
// on the chosen sides, newest first, in the order the club's statistics count
// their positions.
struct Gespielt {
  // A copy of the match, so the list does not depend on the records' own array.
  Spiele_Spiel s;
  // The stage or group the match belongs to, not the root, because the playing time is asked for
  // by it.
  int32_t wettbewerb;
  // The match day counted across the stages: round 2 of a stage with 6 days before it is 8.
  int tag;
};

// The positions in the club's statistics are used directly as indexes into this list, so its
// filter and order have to agree with theirs. An unknown competition gives an empty list.
std::vector<Gespielt> gespielte(int32_t wettbewerb, int team, int seiten) {
  std::vector<Gespielt> g;
  const int32_t wurzel = Wettbewerb_Get_Haupt_Id(wettbewerb);
  if (wurzel < 0) return g;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    // Slots without a name are skipped, and every stage or group with the same root is taken in.
    if (!w || !w->Name[0] || Wettbewerb_Get_Haupt_Id(w->Id) != wurzel) continue;
    int n = 0;
    const Spiele_Spiel* spiele = Spiele_Liste_Spiele(w->Spiele_Nummer, &n);
    for (int k = 0; spiele && k < n; ++k) {
      const Spiele_Spiel& s = spiele[k];
      // Negative home goals mean that the match has no result yet, and a negative club that the
      // pairing is incomplete.
      if (s.tore_heim < 0 || s.heim < 0 || s.gast < 0) continue;
      // With 0 for the sides both halves of the test are open, and the match is still added only
      // once.
      if ((s.heim == team && seiten != STATISTIK_NUR_AUSWAERTS) || (s.gast == team && seiten != STATISTIK_NUR_HEIM))
        g.push_back({s, w->Id, w->Spieltage_Davor + s.runde});
    }
  }
  // The later match day comes first, then the higher match number.
  std::stable_sort(g.begin(), g.end(), [](const Gespielt& a, const Gespielt& b) {
    return a.tag != b.tag ? a.tag > b.tag : a.s.spiel > b.s.spiel;
  });
  return g;
}

// A position outside the list leaves gefunden unset, and the text code then drops the sentence
// that needs the match.
Statistik_Serien_Spiel spiel_an(const std::vector<Gespielt>& g, int position, int team) {
  Statistik_Serien_Spiel r;
  if (position < 0 || position >= static_cast<int>(g.size())) return r;
  const Spiele_Spiel& s = g[static_cast<std::size_t>(position)].s;
  // The result is turned to the club's side: a 1:3 away from home becomes 3 goals for and 1
  // against.
  const bool heim = s.heim == team;
  r.gefunden = true;
  r.tore = heim ? s.tore_heim : s.tore_gast;
  r.gegentore = heim ? s.tore_gast : s.tore_heim;
  const char* name = Team_String(TEAM_NAME, heim ? s.gast : s.heim, nullptr, WERT_LESEN);
  r.gegner = name ? name : "";
  return r;
}

// Minutes played since the club's last goal (or since the last one against
// it), walking back from its newest match.
int minuten_seit(const std::vector<Gespielt>& g, int team, bool gegentor) {
  // Whole matches without such a goal are added up until one has it, and from that one only the
  // time after the goal counts. A goalless newest match of 90 minutes and a goal in minute 70 of
  // the one before give 90 + 20 = 110. If no match has one, the result is all the time played.
  int minuten = 0;
  std::vector<Spiele_Ereignis_Daten> e(SPIELE_EREIGNISSE_PRO_SPIEL);
  for (const Gespielt& x : g) {
    const bool heim = x.s.heim == team;
    const int ende = Wettbewerb_Spieldauer(x.wettbewerb, (x.s.flags & SPIEL_NACH_VERLAENGERUNG) != 0);
    const int n = Spiele_Ereignisse_Kopieren(x.s, e.data(), SPIELE_EREIGNISSE_PRO_SPIEL);
    int letztes = -1;
    for (int i = 0; i < n; ++i) {
      const uint32_t code = static_cast<uint32_t>(e[static_cast<std::size_t>(i)].code);
      // The event's home bit equals the club's own side exactly when the event is the club's.
      const bool eigen = ((code & EREIGNIS_HEIM) != 0) == heim;
      // Accepts own goals scored when gegentor is false and the opponents' when it is true. The
      // last hit wins, so the events have to come in order of time.
      if ((code & EREIGNIS_TOR) && eigen != gegentor) letztes = e[static_cast<std::size_t>(i)].minute;
    }
    // A goal minute beyond the nominal end counts as 0 minutes, not as a negative time.
    if (letztes >= 0) return minuten + std::max(ende - letztes, 0);
    minuten += ende;
  }
  return minuten;
}

// No club or no name gives an empty string, which also switches off the opponent's runs in the
// text.
std::string name_von(int team) {
  if (team < 0) return {};
  const char* n = Team_String(TEAM_NAME, team, nullptr, WERT_LESEN);
  return n ? n : "";
}

}  // namespace

int Statistik_Serien_Text(int32_t wettbewerb, int team, int gegner, int ort, int lock, std::vector<std::string>* zeilen,
                          int max) {
  if (!zeilen) return 0;
  // Emptied before the remaining checks, so a refused call leaves no lines from an earlier one.
  zeilen->clear();
  if (team < 0 || max <= 0) return 0;
  Statistik_Serien_Daten d;
  const Spiele_Spiel* spiel = lock >= 0 ? Spiele_Get_Spiel(lock, false) : nullptr;
  // With -1 for the place, the match decides it. Without a match it falls through to 3, home and
  // away together.
  if (spiel && ort == -1) ort = spiel->heim == team ? 1 : 2;
  d.ort = ort == 1 || ort == 2 ? ort : 3;
  // -1 stands for all competitions; the sentences that depend on one competition's list of matches
  // are then left out.
  d.mit_wettbewerb = wettbewerb != -1;
  d.team = name_von(team);
  d.gegner = name_von(gegner);
  const int seiten = d.ort == 1 ? STATISTIK_NUR_HEIM : d.ort == 2 ? STATISTIK_NUR_AUSWAERTS : 0;
  Spiele_Get_Team_Statistik(team, -1, wettbewerb, -1, seiten, &d.st);

  // The record of the two clubs of the match, seen from the club's side.
  if (spiel && spiel->heim >= 0 && spiel->gast >= 0) {
    uint8_t letzte[SPIELE_LETZTE_ERGEBNISSE];
    int s = 0, u = 0, n = 0;
    const int32_t bereich = wettbewerb != -1 ? wettbewerb : SPIELE_ALLE_WETTBEWERBE;
    if (Spiele_Get_Gegen(bereich, spiel->heim, spiel->gast, &s, &u, &n, letzte, SPIELE_LETZTE_ERGEBNISSE)) {
      // The figures come from the home club's point of view. For the guest, 3 wins, 1 draw and 5
      // defeats become 5 wins, 1 draw and 3 defeats.
      if (spiel->gast == team) std::swap(s, n);
      d.mit_vergleich = true;
      d.siege = s, d.unentschieden = u, d.niederlagen = n;
    }
  }

  const int32_t bereich = wettbewerb != -1 ? wettbewerb : SPIELE_ALLE_WETTBEWERBE;
  const int sicht = d.ort == 1 ? 0 : d.ort == 2 ? 1 : 2;
  d.team_serien = Spiele_Get_Serie(bereich, team, d.serien, sicht);
  // The opponent is looked at from the other side: if the club is at home (0), the opponent's away
  // runs (1) are taken. For both sides together the value stays 2.
  if (gegner >= 0) d.gegner_serien = Spiele_Get_Serie(bereich, gegner, d.gegner_serie, sicht == 2 ? 2 : 1 - sicht);

  if (d.mit_wettbewerb) {
    // Has to use the same sides as the statistics call above, or the positions in d.st would point
    // at other matches.
    const std::vector<Gespielt> g = gespielte(wettbewerb, team, seiten);
    d.fuehrung = spiel_an(g, d.st.erstes_tor_position, team);
    d.rueckstand = spiel_an(g, d.st.erstes_gegentor_position, team);
    d.wende = spiel_an(g, d.st.sieg_nach_rueckstand_position, team);
    d.fuehrung_verloren = spiel_an(g, d.st.niederlage_nach_fuehrung_position, team);
    // Without a played match the two minute counts keep their initial values.
    if (!g.empty()) {
      d.minuten_ohne_tor = minuten_seit(g, team, false);
      d.minuten_ohne_gegentor = minuten_seit(g, team, true);
    }
  }
  *zeilen = Statistik_Serien_Zeilen(d, max);
  return static_cast<int>(zeilen->size());
}
