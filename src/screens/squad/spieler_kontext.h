// The player context menu: a right click on a player's row or figure opens it.
// It offers what the manager may do with that player: field him, bench him or
// send him to the extended squad, take a player of another club in for a
// trial, mark and zone, the tasks in the team, individual training, contract,
// insurance and release, the individual instructions, an injection cure, and
// for every player centring and watching. Every action works on the club of
// the manager whose turn it is, within the squad's limits.
#pragma once

#include <cstdint>

struct Menue_Icon;
struct Menue_Kontextmenue;

// Main menu entries.
enum Spieler_Kontext_Eintrag : int {
  KONTEXT_KADER,
  KONTEXT_STATUS,
  KONTEXT_AUFGABEN,
  KONTEXT_EINZELTRAINING,
  KONTEXT_VEREIN,
  KONTEXT_ZENTRIEREN,
  KONTEXT_INFORMATIONEN,
  KONTEXT_BEOBACHTEN,
  KONTEXT_ANWEISUNGEN,  // 8.. the instructions, then the injection cure
};
// The sub-menus, in the order of the main entries 0..4.
constexpr int KONTEXT_UNTERMENUES = 5;

// The menu for a player and the club whose list shows him; the icon's first
// user word is the player, the second the club. The sub-menus are filled
// with it (Spieler_Kontext_Untermenue).
Menue_Kontextmenue* Spieler_Kontext_Menue_Erzeugen(Menue_Icon* icon);
Menue_Kontextmenue* Spieler_Kontext_Menue_Fuer(int spnr, int team);
// Sub-menu 0..4 of the menu built last (Kader, Status, Aufgaben,
// Einzeltraining, Verein).
Menue_Kontextmenue* Spieler_Kontext_Untermenue(int nr);
// The instruction sub-menu of instruction n of the player of the menu built last.
Menue_Kontextmenue* Spieler_Kontext_Anweisung(int n);
// The entry of the injection cure in the main menu, -1 when there is none.
int Spieler_Kontext_Spritze_Eintrag();

// The club of the manager whose turn it is.
int Spieler_Kontext_Aktives_Team();

// Squad actions of the active team, also called by the line-up screen's drag
// and drop; `zeigen` shows refusals and confirmations as notices.
bool Spieler_Kontext_Aufstellen(int besitzer, int spnr, bool zeigen);
bool Spieler_Kontext_Auf_Bank(int besitzer, int spnr, bool zeigen);
// A player of another club taken into the active team's list for a trial.
bool Spieler_Probe_Aufnehmen(int besitzer, int spnr);
// The trial player sent back; his watch slot and offer count stay as they were.
bool Spieler_Probe_Entfernen(int spnr, bool zeigen);
// Release for transfer toggled; refused while an offer for the player lies.
bool Spieler_Freigabe(int team, int spnr, bool zeigen);
// Watching a player of another club, or no longer; at most 30 watched.
uint8_t Spieler_Kontext_Beobachten_Call(int eintrag, int32_t wert, int32_t spnr, int32_t team);
uint8_t Spieler_Kontext_Zentrieren_Call(int eintrag, int32_t wert, int32_t spnr, int32_t team);
// The injection cure after the question was answered yes: true when it worked.
bool Spieler_Gesundspritzen_Ausfuehren(int spnr);
// The tasks in the team (captain, free kicks, penalties, corners) by entry 0..3.
void Spieler_Kontext_Aufgabe(int team, int spnr, int aufgabe);
