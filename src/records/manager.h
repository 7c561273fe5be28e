// The human managers. Each one is a Manager_Daten record owned by the team he
// runs (the team's manager pointer); a team with a manager is a manager team,
// every other team is run by the computer. The module gives the game loop its
// turn list, moves managers between clubs and keeps each manager's own menu
// state, line-up memories, additional-player slots and training weights.
#pragma once

#include <cstdint>
#include "records/haken.h"

struct Disk_Datei;

enum Manager_Code : int {
  MANAGER_NAME = 300,
  MANAGER_AUFSTELLUNG_A = 301,
  MANAGER_AUFSTELLUNG_B = 302,
  MANAGER_ICON_STATUS = 303,
  MANAGER_BEREICH_304 = 304,
  MANAGER_GEWICHTE = 305,
  MANAGER_KOPF = 306,
  MANAGER_BEREICH_307 = 307,
  MANAGER_ZUSATZSPIELER = 308,
  MANAGER_EINSTELLUNGEN = 309,
};

constexpr int MANAGER_MAX = 12;
constexpr int MANAGER_KOEPFE = 45;
constexpr int MANAGER_ICONS = 2701;  // icon numbers 0..2700
constexpr int MANAGER_ZUSATZ_PLAETZE = 50;
constexpr int MANAGER_TRAININGSARTEN = 14;
constexpr int MANAGER_DATEN_GROESSE = 159332;  // bytes of one record in the save game

struct Manager_Aufstellung {
  uint16_t spieler[11];  // 0xFFFF = empty place
  uint16_t wert[11];
  uint8_t rest[100];
};

// One player's places in the two manual line-ups.
struct Manager_Manuell {
  struct Teil {
    int16_t position;
    int16_t zone[4];
    uint16_t anweisungen;
    uint8_t flags;  // the player's flag bits 0x10 and 0x20
  } teil[2];
  uint16_t spnr;  // 0xFFFF ends the list
};

struct Manager_Zusatzspieler {
  uint16_t spnr;            // 0xFFFF = free slot
  uint8_t daten[24 * 104];  // the weekly development entries
};

// The manager's own state of every menu icon.
struct Manager_Icon_Status {
  uint32_t status[MANAGER_ICONS];
  uint16_t wort[MANAGER_ICONS];
  int32_t verlauf_position;
  uint32_t rahmen_status[15];
  uint16_t rahmen_icon[15];  // 0xFFFF = none
  uint32_t verlauf_status[100];
  uint16_t verlauf_icon[100];  // 0xFFFF = none
};
static_assert(sizeof(Manager_Icon_Status) == 16904);

struct Manager_Daten {
  char name[20];
  uint8_t kopf;  // face number 0..44, unique among the managers
  Manager_Aufstellung aufstellung_a[6];
  Manager_Aufstellung aufstellung_b[6];
  Manager_Manuell manuell[MANAGER_ZUSATZ_PLAETZE];
  Manager_Zusatzspieler zusatz[MANAGER_ZUSATZ_PLAETZE];
  Manager_Icon_Status icons;
  uint8_t bereich_304[456];
  uint8_t bereich_307[1320];
  float gewichte[MANAGER_TRAININGSARTEN];
  uint8_t einstellungen[3];
};

int Manager_Anzahl();
int Manager_Schwierigkeit();
void Manager_Schwierigkeit_Setzen(int stufe);

// The teams with a manager in team order (at most 12), shuffled with `mischen`;
// -1 on a null array or when the count disagrees with the manager count.
int Manager_Ist_Dran(int32_t* array, bool mischen);
bool Team_Ist_Lokal(int teamnr);

void Manager_Neuer_Mitspieler(int teamnr, const char* name);
void Manager_Loeschen(int teamnr);
bool Manager_Team_Wechsel(int alt, int neu);
void Manager_Vereinswechsel(int neu);
// Frees every manager record of the teams (the teams are being freed).
void Manager_Alle_Freigeben();
// Frees a record that no team holds any more.
void Manager_Verwaist_Freigeben(Manager_Daten* m);

// The managers leave their clubs to their assistants: every record is set
// aside and its club, a club without a manager for the time, is run by the
// computer's routines in everything (line-ups, contracts, signings, stadium,
// money), as it is after a manager leaves the game. The count of managers is
// 0 meanwhile. Manager_Zurueckkehren gives every record back to the club it
// left (a club that has a manager by then keeps him; the record is freed).
// Returns the managers set aside by this call.
int Manager_Assistenten_Ueberlassen();
void Manager_Zurueckkehren();

int32_t Manager_Wert(int code, Manager_Daten* m, int32_t wert, int modus);
void* Manager_Zeiger(int code, Manager_Daten* m, void* puffer, int modus);
const char* Manager_String(int code, Manager_Daten* m, const char* text, int modus);

void Manager_Aufstellung_Vorbelegen(int teamnr, int modus);

// A new manager's icon block: every state and word cleared, no frame or
// history entries.
void Manager_Icon_Status_Vorbelegen(int teamnr);
void Manager_Icon_Word_Data_Vorbelegen(int teamnr);
// Presets of one icon's state and word in the manager's block.
void Manager_Icon_Status_Vorbelegen(int teamnr, int iconnr, uint32_t wert);
void Manager_Icon_Word_Data_Vorbelegen(int teamnr, int iconnr, uint16_t wert);
// The icon settings a new manager starts with (menus, rockers, lists).
void Manager_Optionen_Vorbelegen(int teamnr);
void Manager_Icon_Button_An_Aus(int teamnr, int iconnr, uint32_t status);
uint32_t Manager_Icon_Button_Lesen(int teamnr, int iconnr);
void Manager_Icon_Word_Data_Schreiben(int teamnr, int iconnr, uint16_t wert);
uint16_t Manager_Icon_Word_Data_Lesen(int teamnr, int iconnr);
void Manager_Icon_Word_Data_Null(int teamnr, int iconnr);
int Manager_Icon_Welcher_Togglebutton_Ist_An(int teamnr, int n, ...);
void Manager_Icon_Togglebutton_An_Aus(int teamnr, int iconnr, int n, ...);
uint32_t Manager_Icon_Buttons_In_Bitfeld(int teamnr, bool schieben, int n, ...);

void Manager_Manuelle_Aufstellung_Speichern(int nr);
void Manager_Manuelle_Aufstellung_Lesen(int nr);

int Manager_Zusatzspieler_Array_Position(int teamnr, int spnr);
// Whether the manager of the club keeps the player's records, asked without a
// fault: a page that shows only his own players asks it of any player.
bool Manager_Zusatzspieler_Vorhanden(int teamnr, int spnr);
void Manager_Init_Zusatzspieler_Struktur(int teamnr);
void Manager_Zusatzspieler_Eintragen(int spnr, Manager_Zusatzspieler* platz);

void Manager_Gewichte_Normieren(int teamnr);
void Manager_Trainingseinheiten_Verteilen(int teamnr, int gesamt, bool ohne_auffuellen);
void Manager_Torwarttraining_Vorbelegen(int teamnr);
void Manager_Training_Vorbelegen(int teamnr);

bool Manager_Modul_Write_Bin_Block(Disk_Datei* datei);
bool Manager_Modul_Read_Bin_Block(Disk_Datei* datei);
bool Manager_Team_Write_Bin_Block(Disk_Datei* datei, const Manager_Daten* m);
// A new record read from the team block, or null when it cannot be read.
Manager_Daten* Manager_Team_Read_Bin_Block(Disk_Datei* datei);
