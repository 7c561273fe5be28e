// The goals and cards of the shown match in the small floating window of the
// 2-D view ("Ereignisse zum Spiel."): which events it lists, how high its list
// is, and the text of each line in the match-day ticker's format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Spiele_Ereignis_Daten;

constexpr int32_t EREIGNISSE_ZEILE = 12;
constexpr int32_t EREIGNISSE_LEER_HOEHE = 24;
constexpr int32_t EREIGNISSE_BREITE = 350;

// Goals and cards are listed; the rest of a match's events is not.
bool Ereignisse_Gelistet(uint32_t code);
// 12 pixels a listed event and 12 more, or 24 when there is none.
int32_t Ereignisse_Listen_Hoehe(int32_t anzahl);

// Colours of the lines (packed for the target).
struct Ereignisse_Farben {
  int32_t spielstand, minute, name, vorlage;
};
// One line per listed event, in order; a goal counts the running score.
// `name` gives a player's name by his number (0 and 32767 name nobody).
std::vector<std::string> Ereignisse_Zeilen(const std::vector<Spiele_Ereignis_Daten>& ereignisse,
                                           const Ereignisse_Farben& farben, const char* (*name)(int32_t spieler));
// The line of a match without goals or cards.
const char* Ereignisse_Keine();

// The window itself, over the active view while its events are switched on
// (the view slot's Ticker_An): it can be dragged by its title bar and is
// closed with its button.
constexpr int32_t EREIGNISSE_BILD_OBEN = 1788;
constexpr int32_t EREIGNISSE_BILD_UNTEN = 1790;
constexpr int32_t EREIGNISSE_BILD_SCHLIESSEN = 1779;
constexpr int32_t EREIGNISSE_SYMBOLE = 1658;  // five: 1660 red, 1661 yellow, 1662 yellow-red
constexpr int32_t EREIGNISSE_SCHLIESSEN_X = 313;
constexpr int32_t EREIGNISSE_SCHLIESSEN_BREITE = 32, EREIGNISSE_SCHLIESSEN_HOEHE = 38;

struct Ereignisse_Fenster {
  int32_t x = 140, y = 120;  // top left corner of the list
  int32_t listen_hoehe = EREIGNISSE_LEER_HOEHE;
  bool ziehen = false;
  int32_t zieh_dx = 0, zieh_dy = 0;
  bool taste_vorher = false;
};
Ereignisse_Fenster& Ereignisse_Fenster_Holen();

// Keeps the window on the page: its left edge 5 pixels in, its top below 5,
// its right edge left of the menu column, its bottom above 475.
void Ereignisse_Begrenzen(int32_t* x, int32_t* y, int32_t oben_breite, int32_t oben_hoehe, int32_t listen_hoehe,
                          int32_t unten_hoehe);

// One frame of the window of view slot `slot` on the page: mouse, limits and
// drawing. A click on its close button clicks, switches it off and frees its
// pictures. Returns the pointer shape the window asks for while the mouse is
// over it (the view sets it), else -1.
constexpr int EREIGNISSE_ZEIGER_FENSTER = 2;
constexpr int EREIGNISSE_ZEIGER_TITEL = 6;
struct Bitmap;
int Spielszene_Ereignisse_Fenster(int slot, Bitmap* seite);
void Spielszene_Ereignisse_Freigeben();
