// The officials of the game world: referees and assistant referees, read from
// the staff file "personal.cfg" of the configuration set and looked up by kind
// and id. The match set-up picks its officials here; the screens show their
// names and the words that describe a referee.
#pragma once

#include <cstdint>

struct Disk_Datei;

enum Personal_Art : int {
  PERSONAL_SCHIEDSRICHTER = 0,
  PERSONAL_ASSISTENT = 1,
};

constexpr int PERSONAL_NAME_LAENGE = 26;  // 25 characters and the terminator
constexpr int PERSONAL_NOTE_MIN = 1;
constexpr int PERSONAL_NOTE_MAX = 6;

// One official's data as the lookups hand it out.
struct Personal_Werte {
  uint16_t id;
  char name[PERSONAL_NAME_LAENGE];
  uint32_t land;           // 0..65535
  uint8_t haerte;          // referees only, 1..6
  uint8_t aufmerksamkeit;  // referees only, 1..6
};

void Personal_Init();
void Personal_Freigeben();
// Reads the staff file of configuration set `set`; errors are shown and skipped.
void Personal_Laden(int set);

int Personal_Anzahl(int art);
int Personal_Liste(int art, int32_t* array, int max);
// The records of the kind themselves, in the list's order; for a caller that
// reads every one (the referee draw looks at only a few, by id).
int Personal_Werte_Liste(int art, Personal_Werte* array, int max);
// The record, or null when no record of that kind has the id; it stays as it
// is until the list changes (a file read, a save block loaded, a record set).
const Personal_Werte* Personal_Get_Werte(int art, int id);
// True when a record of kind `art` with the id took the data: for an editor of
// the staff (the game's own staff changes go through their fields).
bool Personal_Set_Werte(int art, int id, const Personal_Werte* werte);
const char* Personal_Get_Name(int art, int id);
// For a referee the hardness word (art 0) or the attention word (art 1).
const char* Personal_Get_Bewertung_Text(int art, int id);

bool Personal_Write_Bin_Block(Disk_Datei* datei);
bool Personal_Read_Bin_Block(Disk_Datei* datei);
