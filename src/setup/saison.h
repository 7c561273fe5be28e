// Whole seasons of a running game, played headless: the game loop's own day
// step and match days with every match unseen, month by month, and at each
// 30 June every league's final table and every cup's winner. The season driver
// (veltra_saison) runs it as its game loop; tests and the season benchmark call
// it on a game they have started.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A row of a final table, best first.
struct Saison_Zeile {
  int32_t team;
  int32_t spiele, tore, gegentore, punkte;
};

struct Saison_Liga {
  int32_t wettbewerb;
  std::string name;  // Windows-1252, as the game keeps it
  std::vector<Saison_Zeile> zeilen;
};

// A cup, national or international, that finished its last stage this season;
// its winner -1 when the final found none.
struct Saison_Pokal {
  int32_t wettbewerb;
  std::string name;
  int32_t sieger;
};

// The squads of the computer clubs that play in a league, as they stand.
struct Saison_Kader {
  int32_t vereine = 0;
  int32_t kleinster = 0;     // players of the smallest squad
  double schnitt = 0.0;      // mean players per squad
  int32_t ohne_torwart = 0;  // clubs without a fit goalkeeper
  int32_t ein_torwart = 0;   // clubs with only one goalkeeper
};
Saison_Kader Saison_Kader_Zaehlen();

// What a season left at its last day: the year it started in, the tables of
// the leagues that played, the cups that ended, the clubs in a league, the
// wall time the season took to play (seconds, 0 before it is known), the
// season's moves and contract renewals (filled by Saison_Spielen) and the
// computer league clubs' squads.
struct Saison_Bilanz {
  int32_t jahr = 0;
  std::vector<Saison_Liga> ligen;
  std::vector<Saison_Pokal> pokale;
  int32_t vereine = 0;
  double sekunden = 0.0;
  int64_t transfers = 0;  // for a fee, on loan, from the market, or at a contract's end
  int64_t verlaengerungen = 0;
  Saison_Kader kader;
};

// A save of the running game when a day is over, its match day played, through
// the game's own save; the loaded game goes on with the next day.
struct Saison_Speicherpunkt {
  int32_t tag = 0, monat = 0, jahr = 0;
  std::string datei;
  // Set by Saison_Spielen: 1 saved, 0 the save failed, -1 the day was not played.
  int ergebnis = -1;
};

struct Saison_Haken {
  // At every 1st of a month, with the season's number in the run (0..) and the
  // part of the run's days played (0..1). A hook that sets Beenden_Flag ends
  // the run on that day.
  std::function<void(int saison, int32_t monat, int32_t jahr, double anteil)> monat;
  // After every day and its match day. When set, the run steps day by day.
  std::function<void()> tag;
  // On each 30 June, after its match day.
  std::function<void(const Saison_Bilanz&)> saison;
  // After each save of a save point, with its result.
  std::function<void(const Saison_Speicherpunkt&)> gespeichert;
  // Nobody sits at the managers' desks: while the run plays, their clubs are
  // run by their assistants in everything as the computer runs its clubs
  // (line-ups, contracts, signings, stadium, money); each save point's save
  // and the end of the run have the managers back at their clubs.
  bool assistenten = false;
};

// A date as the game writes it, "15.10.1999" (leading zeros allowed), into
// the save point's day, month and year; false when it is no date.
bool Saison_Datum_Lesen(const char* text, Saison_Speicherpunkt* punkt);

// Puts into the input script what a player does who starts a new game with
// the set-up's defaults: "Neues Spiel starten" on the start screen, then the
// set-up's start button (one manager), every question answered yes until the
// game loop begins (Saison_Spielen lets the questions be asked again). Before
// WinMain, for a run with no window.
void Saison_Neues_Spiel_Bedienen();
// The set-up's part of it: once the set-up screen is up, its start button.
// For the input script (host::skript::aufruf).
void Saison_Einrichtung_Starten();

// Plays the running game on from today to the 30 June of the `saisons`-th
// season end ahead (a game on 30 June ends its first season a year later).
// Returns the seasons finished: fewer when the program is ending, -1 when no
// game is running (the calendar is not started). The game is saved at the end
// of each save point's day that the run plays.
int Saison_Spielen(int saisons, const Saison_Haken& haken, std::vector<Saison_Speicherpunkt>* speichern = nullptr);

// The final tables and the cups' winners as they stand today.
Saison_Bilanz Saison_Bilanz_Ziehen();

// The season's tables and winners as text (Windows-1252), a table per league
// and a line per cup, with the clubs' names.
std::string Saison_Bilanz_Text(const Saison_Bilanz& bilanz);
