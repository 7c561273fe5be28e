// The series facts of a club before a match: German sentences on its record
// against the opponent, its current runs, chances and goals, the results of
// its last matches, leads and comebacks, and the minutes in which it scores
// or concedes. The match view's pre-match page and the series page of the
// club statistics read them; nothing here changes a record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/spiele.h"
#include "records/spiele_abfragen.h"

// One match behind a sentence ("Zuletzt beim 2:1 im Spiel gegen ...").
struct Statistik_Serien_Spiel {
  bool gefunden = false;
  int tore = 0, gegentore = 0;
  std::string gegner;
};

// Everything the sentences are made of, gathered by Statistik_Serien_Text;
// tests fill it by hand.
struct Statistik_Serien_Daten {
  std::string team, gegner;  // names; the opponent's empty without one
  int ort = 3;               // 1 home matches, 2 away matches, 3 all
  bool mit_wettbewerb = false;
  bool mit_vergleich = false;  // the head-to-head below is read (a match is given)
  int siege = 0, unentschieden = 0, niederlagen = 0;
  bool team_serien = false, gegner_serien = false;
  int32_t serien[SPIELE_SERIEN] = {};  // Spiele_Serie order
  int32_t gegner_serie[SPIELE_SERIEN] = {};
  Spiele_Team_Statistik st{};
  // The newest match with a lead, with a deficit, a deficit turned into a
  // win and a defeat after a lead.
  Statistik_Serien_Spiel fuehrung, rueckstand, wende, fuehrung_verloren;
  // Minutes since the last goal scored and conceded (-1 unknown).
  int minuten_ohne_tor = -1, minuten_ohne_gegentor = -1;
};

// The sentences of the facts, at most `max` lines; a sentence that finds the
// maximum reached is dropped, and every later one too.
std::vector<std::string> Statistik_Serien_Zeilen(const Statistik_Serien_Daten& d, int max);

// Gathers the club's figures in the competition (-1 all) and venue (1 home,
// 2 away, 3 or -1 all; with a match and -1 the club's side of it), against
// the opponent (-1 none) of the stored match `lock` (-1 none), and writes
// its facts into `zeilen`; returns their number.
int Statistik_Serien_Text(int32_t wettbewerb, int team, int gegner, int ort, int lock, std::vector<std::string>* zeilen,
                          int max);
