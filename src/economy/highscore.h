// The managers' careers, scored from their records (records/karriere): the
// points the other modules award for a manager's decisions, and from the
// records a season score of seven categories, up to three medals a year, the
// table of clubs that would take the manager on, and the check of a mission at
// its deadline (a failed mission ends the game).
#pragma once

#include <cstdint>

#include "records/karriere.h"

struct Disk_Datei;

// Point kinds of Highscore_Punkte_Machen (value 100 neutral).
constexpr int HIGHSCORE_VERTRAG = 2;
constexpr int HIGHSCORE_TRANSFER = 3;
constexpr int HIGHSCORE_TRAININGSLAGER = 5;
constexpr int HIGHSCORE_PSYCHOLOGE = 6;
constexpr int HIGHSCORE_VEREINSFEST = 7;
constexpr int HIGHSCORE_WERBEVERTRAG = 9;

// Categories of Highscore_Get_Wert.
constexpr int HIGHSCORE_MEISTERSCHAFT = 0;
constexpr int HIGHSCORE_POKAL = 1;
constexpr int HIGHSCORE_MANNSCHAFT = 4;
constexpr int HIGHSCORE_FINANZEN = 8;
constexpr int HIGHSCORE_WERBUNG = 9;
constexpr int HIGHSCORE_VERTRAEGE = 10;
constexpr int HIGHSCORE_MOTIVATION = 11;

bool Highscore_Team_Anlegen(int team);
bool Highscore_Team_Wechseln(int alt, int neu);

bool Highscore_Punkte_Machen(int team, int art, int32_t wert);
int32_t Highscore_Get_Wert(int team, int kategorie, bool prozent);
int32_t Highscore_Saisonwert(int team);
int32_t Highscore_Punktestand(int team);
int Highscore_Medaillen_Zaehlen(int team, int art);
int Highscore_Verlauf_Holen(int team, int32_t* aus);
// The offer row of that rank, null when it is empty.
const Highscore_Angebot_Zeile* Highscore_Angebot(int rang);
// Whether the manager of the club meets the row's points and medals.
bool Highscore_Angebot_Erfuellt(int team, int rang);
// The manager of the club (the one whose turn it is) takes the row's offer:
// the club change with its own questions. True when he moved.
bool Highscore_Angebot_Annehmen(int team, int rang);

bool Highscore_Aufgabe_Aktiv(int team);
void Highscore_Aufgabe_Frist_Zeigen(int team, bool erzwingen);
// The mission text of a save game's first career record (read from the
// file's career section), or the note that it holds none.
const char* Highscore_Aufgabe_Info(Disk_Datei* datei);
// Checks the mission once its deadline has come; a failed one ends the game.
bool Highscore_Aufgabe_Pruefen(int team);

void Highscore_Jeden_Monat();
void Highscore_Jedes_Jahr();
void Highscore_Saisonstart_Init();

// The in-match rating of the manager's work on the touchline (0..100).
void Highscore_Spiel_Bonus_Start(int team, int32_t heim, int32_t gast, int32_t tore_heim, int32_t tore_gast,
                                 bool heimrecht, int32_t spieltag, int32_t x);
int32_t Highscore_Spiel_Bonus_Schritt(int team, const uint8_t* klicks);
int32_t Highscore_Bewertung(int team);
void Highscore_Bewertung_Setzen(int team, int32_t wert);

// The cheat: a mission with the typed text and no conditions for every
// career, and the club's balance brought to 1,000,000.
void Highscore_Mogel_Aktion();
