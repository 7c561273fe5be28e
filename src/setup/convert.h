// The configuration file writers: the players and the clubs of the club data
// model written as the numbered player file "<n>_spieler.cfg" and team file
// "<n>_team.cfg" (with the set's alias file) in the game's own text format,
// which the player and team loaders read back into the same model.
//
// A file is written whole into a temporary file beside it and put in its place
// only when every byte arrived, so a failed save never leaves half a file over
// a good one. Set number 1 is the configuration delivered with the game: it is
// never written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/speicher_allokator.h"

// Set index n writes the files of set number n + 1. The info text is the one
// the configuration lists show. With `umnummerieren` the players get new
// numbers without gaps in the order in which the team file lists them (the
// team writer hands them out, so it runs first); players in no club are left
// out. True when the file was written.
bool Convert_Spieler_Config_Speichern(int set, const char* infotext, bool umnummerieren);
// Also writes the alias file of the set, also after a failed team file.
bool Convert_Team_Config_Speichern(int set, const char* infotext, bool umnummerieren);

// ---- The older configuration format -----------------------------------------------
//
// Optional tooling, reached from nothing in the game: the clubs and players
// of a working memory written as "spieler.cfg" and "team.cfg" into the folder
// "Config" under the application path; the working memory filled from the
// loaded configuration or from the older data file "config\m3d.man".
//
// The older file: the four bytes "BMTY", then through the block layer without
// scrambling the team and player counts (u16 each), the name tables (team
// names, short names, player names, first names: a length byte and the bytes
// in the older code page each), per team its kind bits, nation, picture,
// strengths and player list, per player his nation, favourite position, age,
// height and word attributes. What the format lacks is drawn at random.

struct Convert_Spieler_Satz {
  std::string name, vorname;
  int32_t nation = -1;
  int32_t position = 0;  // 459: a keeper, with only the first word attribute
  int32_t wort[9] = {};
  int32_t byte[15] = {};
  int32_t groesse = 180, alter = 25, nummer = 0, grafik = 0, haut = 0, haar = 0;
  uint32_t gesicht = 0;
};
struct Convert_Team_Satz {
  std::string name, kurzname, stadion, stadt;
  int32_t grafik = 0;
  int32_t werte[8] = {};  // keeper, defence, midfield, attack, variance, condition, technique, intelligence
  std::vector<int32_t> spieler;
  uint8_t art = 0;  // bit 0 national team, bit 1 country
  int32_t nation = -1, kontinent = 0, sitzplaetze = 0, stehplaetze = 0;
  uint8_t farben[36] = {};
};
// The working memory comes from the game's allocator, so that a shortage
// reaches it as it reaches the rest of the game: the converter then logs
// "Kein Speicher" and gives up with nothing written.
struct Convert_Speicher {
  int32_t letztes_team = -1;
  int32_t spieler_anzahl = 0;
  std::vector<Convert_Spieler_Satz, Speicher_Allokator<Convert_Spieler_Satz>> spieler;
  std::vector<Convert_Team_Satz, Speicher_Allokator<Convert_Team_Satz>> teams;
};

Convert_Speicher* Convert_Speicher_Holen();
bool Convert_Config_Dateien_Schreiben(const Convert_Speicher* speicher);
void Convert_Speicher_Befreien(Convert_Speicher* speicher);
// The older file's 8-bit letters in the Windows code page.
std::string Convert_Umlaute(const std::string& text);
// The older file read into a new working memory (null when it is missing or
// faulty, with the log line).
Convert_Speicher* Convert_Alte_Datei_Lesen(const char* pfad);
// The start-up's switch for writing the loaded configuration as
// "spieler.cfg" and "team.cfg" into "Config" (off; nothing in the game turns
// it on), and that road: the working memory taken, written and freed, with
// the log line "Aktuelle Config-Files gespeichert!" when both were written.
extern bool Convert_Beim_Start;
bool Convert_Aktuelle_Config_Speichern();
// The whole older road: "config\m3d.man" under the application path into the
// configuration files. True when both were written.
bool Convert_Alte_Konfiguration();
