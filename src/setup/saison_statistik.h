// The result statistics of whole seasons over every league match: goals, home
// and away wins, cards, injuries and forfeits, the matches the engine played
// told apart from those whose events were drawn, and per league how well the
// clubs' strength at the season start foretold their final place. The season
// driver prints it after the tables (veltra_saison --statistik).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "season/spiele_statistik.h"
#include "setup/saison.h"

// The counts of a set of league matches.
struct Saison_Statistik_Zaehler {
  int32_t spiele = 0;  // played, forfeits included
  int32_t tore = 0;
  int32_t heimsiege = 0, unentschieden = 0, auswaertssiege = 0;
  int32_t null_null = 0;
  int32_t sieben_plus = 0;  // seven goals or more
  int32_t gelb = 0;
  int32_t gelb_heim = 0;      // of these, the home side's
  int32_t platzverweise = 0;  // yellow-red and red
  int32_t verletzungen = 0;
  int32_t forfaits = 0;           // matches a side lost for too few players
  int32_t forfaits_computer = 0;  // of these, those a computer club gave away
  void operator+=(const Saison_Statistik_Zaehler& z);
};

// One league's rank correlation in one season.
struct Saison_Statistik_Liga {
  int32_t jahr = 0;
  std::string name;  // Windows-1252
  int32_t vereine = 0;
  double korrelation = 0.0;  // Spearman: 1 = the strongest club first, and so on
};

struct Saison_Statistik {
  Saison_Statistik_Zaehler engine;   // matches the match engine played
  Saison_Statistik_Zaehler gezogen;  // matches whose events were drawn minute by minute
  std::vector<Saison_Statistik_Liga> ligen;
  // Players in the eleven or on the bench of a match, of any competition,
  // with matches left to serve in it: none, where suspensions hold.
  int64_t gesperrt_im_kader = 0;
  // The computer clubs' match squads, and those short of a full one.
  Spiele_Kurze_Seiten kurze_seiten;
};

// The strength of every club as it stands now: the mean strength of its eleven
// best players. Taken at each season start.
std::map<int32_t, int32_t> Saison_Statistik_Staerken();

// Adds the league matches of the season that ends today, with the tables of
// `bilanz` and the strengths taken at its start, to `statistik`, and the
// suspended players in match squads and the short match squads since the
// season began (Saison_Welt_Beginnen).
void Saison_Statistik_Sammeln(const Saison_Bilanz& bilanz, const std::map<int32_t, int32_t>& staerken,
                              Saison_Statistik* statistik);

// Spearman's rank correlation of the clubs' strength with their place (best
// first): 1 when the strongest finished first, the next second and so on.
// Tied strengths share their mean rank. 0 for fewer than two clubs or equal
// strengths throughout.
double Saison_Statistik_Rangkorrelation(const std::vector<int32_t>& staerke_nach_platz);

// The block as text (Windows-1252).
std::string Saison_Statistik_Text(const Saison_Statistik& statistik);

// ---- the world a season leaves ----

// One league level's clubs: their players' mean strength and age.
struct Saison_Welt_Stufe {
  int32_t vereine = 0;
  int32_t spieler = 0;
  double staerke = 0.0;
  double alter = 0.0;
};

struct Saison_Welt {
  int32_t jahr = 0;
  // Computer clubs in the leagues: balances in whole currency units.
  int32_t vereine = 0;
  int64_t saldo_median = 0, saldo_schlechtester = 0, saldo_median_start = 0;
  int32_t unter_kreditlinie = 0;        // below their credit line at the season's end
  int32_t unter_kreditlinie_folge = 0;  // of these, also at the end of the season before
  // The strongest computer club of the top league at the run's start.
  int32_t topverein = -1;
  int64_t top_einnahmen = 0, top_gehaelter = 0, top_zinsen = 0;
  // The arbiter's moves of the season.
  int64_t mit_abloese = 0, abloese_summe = 0, marktwert_summe = 0, vom_markt = 0, vertragsende = 0;
  int32_t zugaenge_max = 0, zugaenge_max_verein = -1;
  // Computer clubs in the leagues that began a day of the season with no
  // goalkeeper at all, and those days summed over the clubs.
  int32_t ohne_torwart_vereine = 0, ohne_torwart_tage = 0;
  std::vector<Saison_Welt_Stufe> stufen;  // by league level, the top first
  int32_t spieler = 0, spieler_34 = 0;    // in every club's squad
  double alter_ohne_liga = 0.0;           // mean age at clubs in no league
  int64_t neu = 0, jugend = 0;            // young bodies in old records; youth players who joined
  int64_t zuschauer = 0, plaetze = 0;     // league matches' crowds and their home grounds' capacity
  // Every club's players on each 1st of a month the season played: their
  // match exhaustion (mean, and the share at 90 or more), their form (mean,
  // and the share under 60), over the months and at the month that was worst,
  // and the share hurt.
  int32_t monate = 0;
  double erschoepfung = 0.0, erschoepfung_hoechst = 0.0;
  double erschoepft = 0.0, erschoepft_hoechst = 0.0;  // shares, 0..1
  double form = 0.0, form_tiefst = 0.0;
  double formschwach = 0.0, formschwach_hoechst = 0.0;  // shares, 0..1
  double verletzt = 0.0;                                // share, 0..1
};

// Begins a season's world figures: today's balances, counters and the
// bookings that follow. The first call also sets the run's start figures.
void Saison_Welt_Beginnen();
// On each 1st of a month: the players' match exhaustion and form as they stand.
void Saison_Welt_Monat();
// The world as the season that ends today left it.
Saison_Welt Saison_Welt_Ziehen(const Saison_Bilanz& bilanz);
// The world block as text (Windows-1252); `erste` is the run's first season,
// whose level strengths the others are measured against.
std::string Saison_Welt_Text(const Saison_Welt& welt, const Saison_Welt& erste);
