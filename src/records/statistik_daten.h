// Small services of the statistics screens and the player charts: the
// line-chart scaler, the spans of age, salary and contract over a club's
// squad, the club's coming matches, and its strength in words and figures.
#pragma once

#include <cstdint>
#include <string>

// Scales `anzahl` values into points inside the rectangle: each step at most
// `max_x_schritt` wide and each unit at most `max_y_schritt` high; fixed
// bounds (-1 none) keep the scale whatever the values; with `aufwaerts`
// large values are drawn higher. False (nothing written) without arrays or
// with fewer than two values.
bool Statistik_Kurve_Berechnen(const int32_t* werte, int anzahl, int32_t* x, int32_t* y, int links, int oben,
                               int rechts, int unten, float max_x_schritt, float max_y_schritt, int32_t fest_min,
                               int32_t fest_max, bool aufwaerts);

// The span of a value over the club's players (at most 50): the player with
// the lowest and the highest (the first one on a tie), and the average; 0
// without players, the lowest then 2,147,483,647 and the highest 0. Every out
// parameter may be null.
float Statistik_Team_Spielerwert_Spanne(int team, int* juengster, int32_t* min_alter, int* aeltester,
                                        int32_t* max_alter);
// Monthly salaries (the yearly one / 12); `summe` their total.
float Statistik_Team_Gehalt_Spanne(int team, int* geringster, int32_t* min_gehalt, int* hoechster, int32_t* max_gehalt,
                                   int32_t* summe);
// Contract months.
float Statistik_Team_Vertrag_Spanne(int team, int* kuerzester, int32_t* min_monate, int* laengster,
                                    int32_t* max_monate);

// The club's matches from today to the end of the season, day by day, in the
// calendar's order of the competitions within a day: opponent, day,
// competition and 0 home, 1 away or 2 (no home right). `ort` 1 keeps only
// home, 2 only away matches of competitions with a home right. Out arrays may
// be null; at most `max` rows.
int Statistik_Team_Spielplan(int32_t wettbewerb, int team, int ort, int32_t* gegner, int32_t* tage,
                             int32_t* wettbewerbe, int32_t* heim_auswaerts, int max);

// The club's overall strength x faktor / 11 over the players `auswahl` picks
// (the Team_Staerke selection; the parts are always counted), and in `text`
// its league's name (or "Keine Liga") with ", K=", ", I=", ", T=" and
// ", Schnitt=" and their values; with faktor 0 only the name and 0.
int32_t Statistik_Liga_Staerke(std::string* text, int auswahl, int faktor, int team, int optionen = 0);
