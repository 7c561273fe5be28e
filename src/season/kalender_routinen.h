// The routines of every module that the day step runs, in the one order in
// which it runs them. A module joins the day by putting its function into its
// row; a row without a function marks the place of a module that the game does
// not have yet, and the day step passes it by.
#pragma once

#include <cstdint>

enum class Kalender_Takt : uint8_t {
  Morgens,       // every day, right after the date has moved on
  Taeglich,      // every day
  Woechentlich,  // on day numbers divisible by 7 (Thursdays)
  Monatlich,     // on the first day of a month
  Jaehrlich,     // on 1 July, after the monthly block
};

struct Kalender_Routine {
  Kalender_Takt takt;
  const char* name;
  // Rows with a log line are the long ones: the line goes to the log and the
  // window's messages are pumped before them, the stopwatch runs around them.
  const char* logzeile;
  void (*routine)();
  bool pumpen_danach;  // the window's messages are pumped after the row
};

extern const Kalender_Routine Kalender_Routinen[];
extern const int Kalender_Routinen_Anzahl;

// The next-match-day panel is a screen: start-up hands it in; unset (headless
// logic, tools) the day step passes its row by.
extern void (*Kalender_Naechster_Spieltag_Haken)();
