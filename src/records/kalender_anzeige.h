// The next-match-day panel that the day step draws after every day: the next
// match day of the active manager's club and today's date with its weekday.
#pragma once

#include <cstdint>
#include <string>

// What the panel says for a club: with a coming match day its day, its
// competition and the two lines "Nächster Spieltag: <date>" and the
// competition's name; without one the note that the next season begins on
// 1 July (second line empty).
struct Kalender_Naechster_Spieltag_Text {
  bool spieltag = false;
  int32_t tag = -1;
  int32_t wettbewerb = -1;
  std::string zeile1;
  std::string zeile2;
};
Kalender_Naechster_Spieltag_Text Kalender_Naechster_Spieltag_Ermitteln(int team);

// Draws the panel for the active club onto the screen page; nothing while no
// screen is open or the calendar is not set up.
void Kalender_Naechster_Spieltag_Anzeigen();

// The panel's picture is kept between days; freed with the screen.
void Kalender_Anzeige_Exit();

// Where the panel sits on the page.
constexpr int32_t KALENDER_PANEL_X = 107;
constexpr int32_t KALENDER_PANEL_Y = 129;
constexpr int32_t KALENDER_PANEL_BREITE = 426;
constexpr int32_t KALENDER_PANEL_HOEHE = 150;
