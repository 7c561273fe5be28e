// The demo installation generator: writes a complete, fictional installation in
// the game's own formats. Each part of the installation is a step in a file of
// its own, registered with DEMOGEN_SCHRITT(order, name), so that adding what a
// new screen loads means adding a step, not editing the driver.
#pragma once

#include <string>

#include "demo_liga.h"

struct Demo_Ziel {
  std::string app;  // the application folder (native path)
  // The league system: the normal one, a small one for fast tests or the large one.
  Demo_Groesse groesse = Demo_Groesse::Normal;
};

using Demo_Schritt_Funktion = bool (*)(const Demo_Ziel&);

struct Demo_Schritt_Anmeldung {
  Demo_Schritt_Anmeldung(int reihenfolge, const char* name, Demo_Schritt_Funktion funktion);
};

#define DEMOGEN_CAT2(a, b) a##b
#define DEMOGEN_CAT(a, b) DEMOGEN_CAT2(a, b)
#define DEMOGEN_SCHRITT(reihenfolge, name)                                                                           \
  static bool DEMOGEN_CAT(demogen_schritt_, __LINE__)(const Demo_Ziel&);                                             \
  static Demo_Schritt_Anmeldung DEMOGEN_CAT(demogen_anmeldung_, __LINE__)(reihenfolge, name,                         \
                                                                          &DEMOGEN_CAT(demogen_schritt_, __LINE__)); \
  static bool DEMOGEN_CAT(demogen_schritt_, __LINE__)

// Writes a whole file; false (and a message on stderr) when it cannot.
bool Demo_Datei_Schreiben(const std::string& pfad, const std::string& inhalt);

// Width of the blank field after "CHECKSUMME " that Demo_Checksumme_Eintragen fills.
constexpr int DEMO_CHECKSUMMEN_FELD = 17;

// Writes the configuration file, reads it back through the game's own reader
// (kind `art`, alias set `alias_set`) and enters the checksum the reader computes
// into the "CHECKSUMME " field; the file on disk then carries it too.
bool Demo_Checksumme_Eintragen(const Demo_Ziel& ziel, int art, int alias_set, const std::string& pfad,
                               std::string& datei);
