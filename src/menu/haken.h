// The calls the menu toolkit makes into the game above it, as hooks that
// start-up points at the upper modules (setup/verdrahtung.cpp). A hook with a
// default starts out at it (it answers as the toolkit does without the game,
// so its callers need no check); the two toolkit structs below still start
// out empty, and their callers pass an unset entry by.
#pragma once

#include <cstdint>

struct Bitmap;

// Draws a club's information block into the picture of a club help text at
// (x, y). Default: the block stays empty and only the text below it shows.
void Hilfe_Verein_Info_Zeichnen_Standard(Bitmap* bild, int team, int x, int y);
extern void (*Hilfe_Verein_Info_Zeichnen)(Bitmap* bild, int team, int x, int y);

// What a file dialog's row shows of a save game beside its name: "club|day of
// the game", or null when the file tells nothing. Default: null.
const char* Menue_Datei_Dialog_Info_Standard(const char* pfad);
extern const char* (*Menue_Datei_Dialog_Info)(const char* pfad);

// A manager's navigation: the position in his list of 15 menus, their icon
// numbers (newest at 0) and his history of 100 visits (0xFFFF ends it).
struct Menue_Verlauf {
  int32_t* position = nullptr;
  uint16_t* liste = nullptr;    // 15 entries
  uint16_t* verlauf = nullptr;  // 100 entries
};
constexpr int MENUE_LISTE_LAENGE = 15;
constexpr int MENUE_VERLAUF_LAENGE = 100;

// What the toolkit asks of the club data model above it: the on/off state or
// value a manager keeps per icon number, his option bytes and navigation, and
// how many managers there are (the save section stores it). The top layer
// hands them in; unset, icons keep no per-manager state and no manager is
// counted.
struct Menue_Manager_Anbindung {
  uint32_t (*Manager_Icon_Button_Lesen)(int team, int icon) = nullptr;
  void (*Manager_Icon_Button_An_Aus)(int team, int icon, uint32_t status) = nullptr;
  int (*Manager_Anzahl)() = nullptr;
  uint16_t (*Manager_Icon_Word_Data_Lesen)(int team, int icon) = nullptr;
  void (*Manager_Icon_Word_Data_Schreiben)(int team, int icon, uint16_t wert) = nullptr;
  // The three option bytes of the team's manager (help, event animations,
  // music), null without one.
  uint8_t* (*Manager_Optionen)(int team) = nullptr;
  // false without a manager.
  bool (*Manager_Verlauf)(int team, Menue_Verlauf* verlauf) = nullptr;
  void (*Manager_Loeschen)(int team) = nullptr;
  // The clubs with a manager (at most 12) into `teams`; their count.
  int (*Manager_Teams)(int32_t* teams) = nullptr;
};
extern Menue_Manager_Anbindung Menue_Manager_Haken;

// Today's match of a club as the frame's name panels show it; every text is
// empty when the match has nothing to say.
struct Menue_Spiel_Heute {
  int heim = -1, gast = -1;
  char hinspiel[32] = "";   // the first leg's result
  char spieltag[128] = "";  // "match day competition" when a competition plays it
  char schiedsrichter[32] = "";
  char bewertung[2][32] = {};  // the referee's hardness and attention words
};

// What the frame, the options menu and the end-of-turn check ask of the game
// modules above the toolkit. Unset, a text is empty, a count 0 and a switch off.
struct Menue_Spiel_Anbindung {
  // A club's text by its field code (193 the name, 150 the decorated name,
  // 194 the short name, 300 its manager's name).
  const char* (*Team_String)(int code, int team) = nullptr;
  // Set from the start of a game on: the frame's name panels are filled, the
  // end-of-turn button ends turns and the options menu is offered.
  int (*Option_Bilder_Anzeigen)() = nullptr;
  // Set from the start of a game on: the name panels show their clubs.
  int (*Option_Werte_Anzeigen)() = nullptr;
  // The players in the club's line-up and in its squad (end-of-turn check).
  int (*Aufgestellte_Spieler)(int team) = nullptr;
  int (*Kader_Groesse)(int team) = nullptr;
  // Makes the line-up the manager leaves ready for the day (end of his turn).
  void (*Aufstellung_Abschliessen)(int team) = nullptr;
  // The club's first base competition (-1 none) and a competition's name.
  int32_t (*Wettbewerb_Von_Team)(int team) = nullptr;
  const char* (*Wettbewerb_Name)(int32_t id) = nullptr;
  // The club's place in a competition's table (0 = top), -1 when it has none.
  int32_t (*Wettbewerb_Tabellenplatz)(int32_t id, int team) = nullptr;
  // Whether the club's human manager plays at this machine (whether the club
  // has one at all: Team_Requester_Haken.Team_Hat_Manager).
  int (*Team_Ist_Lokal)(int team) = nullptr;
  // The opponent of the club's match today (-1 none) and whether the club
  // plays away (1) or at home (0).
  int (*Spieltag_Gegner)(int team, int* auswaerts) = nullptr;
  // The help text of a club's name panel (the help's club form).
  const char* (*Team_Hilfetext)(int team) = nullptr;
  // The club's balance as money text in its own currency.
  const char* (*Kontostand_Text)(int team) = nullptr;
  // The stored record of the club's match today, as the name panels show it;
  // false when the club plays no match today.
  bool (*Spiel_Heute)(int team, Menue_Spiel_Heute* heute) = nullptr;
  // Today's date as text.
  const char* (*Datum_Text)() = nullptr;
  // The two clubs' comparison, line against line (0..100 each, 50 equal):
  // defence, midfield, attack; false when it cannot be made.
  bool (*Team_Vergleich)(int team1, int team2, int32_t werte[3]) = nullptr;
  // Hands a save or load request to the game loop, which carries it out once
  // the menus are left (3 save under the last name, 2 save under a name the
  // player chooses, 1 load).
  int8_t (*Disk_Anforderung)(int32_t anforderung) = nullptr;
  // The top-level competitions drawn this season (only those decided by draws
  // when asked), at most `max` ids into `ids`; their count.
  int (*Ausgeloste_Wettbewerbe)(int32_t* ids, int max, bool nur_mit_auslosung) = nullptr;
  // Rule 1..5 of a competition, and its change (mode 8 on, 4 off, 2 toggle).
  int (*Wettbewerb_Regel)(int32_t id, int regel) = nullptr;
  void (*Wettbewerb_Regel_Setzen)(int32_t id, int regel, int modus) = nullptr;
  // A further manager joins the running game through the set-up screen; 1
  // when he joined.
  int (*Manager_Beitritt)() = nullptr;
  // When the managers' menus come back (1..4, 0 while not chosen) and its choice.
  int32_t (*Menue_Rueckkehr)() = nullptr;
  void (*Menue_Rueckkehr_Setzen)(int32_t modus) = nullptr;
};
extern Menue_Spiel_Anbindung Menue_Spiel_Haken;
