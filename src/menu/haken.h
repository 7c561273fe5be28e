// The calls the menu toolkit makes into the game above it, as hooks that
// start-up points at the upper modules (setup/verdrahtung.cpp). Every hook
// and every entry of the two structs below starts out at its default: it
// answers as the toolkit does without the game, so its callers need no check.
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
// hands them in. Defaults: icons keep no per-manager state (they read 0 and
// forget what is written), no manager has options or navigation, none is
// counted, deleted or listed.
uint32_t Menue_Manager_Icon_Button_Lesen_Standard(int team, int icon);
void Menue_Manager_Icon_Button_An_Aus_Standard(int team, int icon, uint32_t status);
int Menue_Manager_Anzahl_Standard();
uint16_t Menue_Manager_Icon_Word_Data_Lesen_Standard(int team, int icon);
void Menue_Manager_Icon_Word_Data_Schreiben_Standard(int team, int icon, uint16_t wert);
uint8_t* Menue_Manager_Optionen_Standard(int team);
bool Menue_Manager_Verlauf_Standard(int team, Menue_Verlauf* verlauf);
void Menue_Manager_Loeschen_Standard(int team);
int Menue_Manager_Teams_Standard(int32_t* teams);
struct Menue_Manager_Anbindung {
  uint32_t (*Manager_Icon_Button_Lesen)(int team, int icon) = &Menue_Manager_Icon_Button_Lesen_Standard;
  void (*Manager_Icon_Button_An_Aus)(int team, int icon, uint32_t status) = &Menue_Manager_Icon_Button_An_Aus_Standard;
  int (*Manager_Anzahl)() = &Menue_Manager_Anzahl_Standard;
  uint16_t (*Manager_Icon_Word_Data_Lesen)(int team, int icon) = &Menue_Manager_Icon_Word_Data_Lesen_Standard;
  void (*Manager_Icon_Word_Data_Schreiben)(int team, int icon,
                                           uint16_t wert) = &Menue_Manager_Icon_Word_Data_Schreiben_Standard;
  // The three option bytes of the team's manager (help, event animations,
  // music), null without one.
  uint8_t* (*Manager_Optionen)(int team) = &Menue_Manager_Optionen_Standard;
  // false without a manager.
  bool (*Manager_Verlauf)(int team, Menue_Verlauf* verlauf) = &Menue_Manager_Verlauf_Standard;
  void (*Manager_Loeschen)(int team) = &Menue_Manager_Loeschen_Standard;
  // The clubs with a manager (at most 12) into `teams`; their count.
  int (*Manager_Teams)(int32_t* teams) = &Menue_Manager_Teams_Standard;
};
extern Menue_Manager_Anbindung Menue_Manager_Haken;
// Whether the managers keep the icons' on/off states at all (both entries
// set). Without them a toggle icon is not drawn in its other state around a
// click, a scroll knob keeps the place the screen gave it and a tab group
// leaves the frame's colours alone: no answer of a default could say that.
bool Menue_Manager_Icons_Gesetzt();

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
// modules above the toolkit. Defaults: a text is null (shown empty), a count
// or switch 0, a club or competition -1 (none), a request or change does
// nothing. Whether a club's manager plays at this machine the toolkit asks
// the team requester's hooks (Team_Requester_Haken.Team_Ist_Lokal).
const char* Menue_Spiel_Team_String_Standard(int code, int team);
int Menue_Spiel_Aus_Standard();
int Menue_Spiel_Team_Zahl_Standard(int team);
void Menue_Spiel_Team_Nichts_Standard(int team);
int32_t Menue_Spiel_Wettbewerb_Von_Team_Standard(int team);
const char* Menue_Spiel_Wettbewerb_Name_Standard(int32_t id);
int32_t Menue_Spiel_Wettbewerb_Tabellenplatz_Standard(int32_t id, int team);
int Menue_Spiel_Spieltag_Gegner_Standard(int team, int* auswaerts);
const char* Menue_Spiel_Team_Text_Standard(int team);
bool Menue_Spiel_Spiel_Heute_Standard(int team, Menue_Spiel_Heute* heute);
const char* Menue_Spiel_Datum_Text_Standard(bool zahlen);
bool Menue_Spiel_Team_Vergleich_Standard(int team1, int team2, int32_t werte[3]);
int8_t Menue_Spiel_Disk_Anforderung_Standard(int32_t anforderung);
int Menue_Spiel_Ausgeloste_Wettbewerbe_Standard(int32_t* ids, int max, bool nur_mit_auslosung);
int Menue_Spiel_Wettbewerb_Regel_Standard(int32_t id, int regel);
void Menue_Spiel_Wettbewerb_Regel_Setzen_Standard(int32_t id, int regel, int modus);
int32_t Menue_Spiel_Menue_Rueckkehr_Standard();
void Menue_Spiel_Menue_Rueckkehr_Setzen_Standard(int32_t modus);
struct Menue_Spiel_Anbindung {
  // A club's text by its field code (193 the name, 150 the decorated name,
  // 194 the short name, 300 its manager's name).
  const char* (*Team_String)(int code, int team) = &Menue_Spiel_Team_String_Standard;
  // Set from the start of a game on: the frame's name panels are filled, the
  // end-of-turn button ends turns and the options menu is offered.
  int (*Option_Bilder_Anzeigen)() = &Menue_Spiel_Aus_Standard;
  // Set from the start of a game on: the name panels show their clubs.
  int (*Option_Werte_Anzeigen)() = &Menue_Spiel_Aus_Standard;
  // The players in the club's line-up and in its squad (end-of-turn check).
  int (*Aufgestellte_Spieler)(int team) = &Menue_Spiel_Team_Zahl_Standard;
  int (*Kader_Groesse)(int team) = &Menue_Spiel_Team_Zahl_Standard;
  // Makes the line-up the manager leaves ready for the day (end of his turn).
  void (*Aufstellung_Abschliessen)(int team) = &Menue_Spiel_Team_Nichts_Standard;
  // Fills the empty places of the club's line-up from its squad (end-of-turn check).
  void (*Aufstellung_Auffuellen)(int team) = &Menue_Spiel_Team_Nichts_Standard;
  // The club's first base competition (-1 none) and a competition's name.
  int32_t (*Wettbewerb_Von_Team)(int team) = &Menue_Spiel_Wettbewerb_Von_Team_Standard;
  const char* (*Wettbewerb_Name)(int32_t id) = &Menue_Spiel_Wettbewerb_Name_Standard;
  // The club's place in a competition's table (0 = top), -1 when it has none.
  int32_t (*Wettbewerb_Tabellenplatz)(int32_t id, int team) = &Menue_Spiel_Wettbewerb_Tabellenplatz_Standard;
  // The opponent of the club's match today (-1 none) and whether the club
  // plays away (1) or at home (0).
  int (*Spieltag_Gegner)(int team, int* auswaerts) = &Menue_Spiel_Spieltag_Gegner_Standard;
  // The help text of a club's name panel (the help's club form).
  const char* (*Team_Hilfetext)(int team) = &Menue_Spiel_Team_Text_Standard;
  // The club's balance as money text in its own currency.
  const char* (*Kontostand_Text)(int team) = &Menue_Spiel_Team_Text_Standard;
  // The stored record of the club's match today, as the name panels show it;
  // false when the club plays no match today.
  bool (*Spiel_Heute)(int team, Menue_Spiel_Heute* heute) = &Menue_Spiel_Spiel_Heute_Standard;
  // Today's date as text, with the weekday; with `zahlen` its month by
  // number ("Donnerstag, 30.9.1999"), else by name.
  const char* (*Datum_Text)(bool zahlen) = &Menue_Spiel_Datum_Text_Standard;
  // The two clubs' comparison, line against line (0..100 each, 50 equal):
  // defence, midfield, attack; false when it cannot be made.
  bool (*Team_Vergleich)(int team1, int team2, int32_t werte[3]) = &Menue_Spiel_Team_Vergleich_Standard;
  // Hands a save or load request to the game loop, which carries it out once
  // the menus are left (3 save under the last name, 2 save under a name the
  // player chooses, 1 load).
  int8_t (*Disk_Anforderung)(int32_t anforderung) = &Menue_Spiel_Disk_Anforderung_Standard;
  // The top-level competitions drawn this season (only those decided by draws
  // when asked), at most `max` ids into `ids`; their count.
  int (*Ausgeloste_Wettbewerbe)(int32_t* ids, int max,
                                bool nur_mit_auslosung) = &Menue_Spiel_Ausgeloste_Wettbewerbe_Standard;
  // Rule 1..5 of a competition, and its change (mode 8 on, 4 off, 2 toggle).
  int (*Wettbewerb_Regel)(int32_t id, int regel) = &Menue_Spiel_Wettbewerb_Regel_Standard;
  void (*Wettbewerb_Regel_Setzen)(int32_t id, int regel, int modus) = &Menue_Spiel_Wettbewerb_Regel_Setzen_Standard;
  // A further manager joins the running game through the set-up screen; 1
  // when he joined.
  int (*Manager_Beitritt)() = &Menue_Spiel_Aus_Standard;
  // When the managers' menus come back (1..4, 0 while not chosen) and its choice.
  int32_t (*Menue_Rueckkehr)() = &Menue_Spiel_Menue_Rueckkehr_Standard;
  void (*Menue_Rueckkehr_Setzen)(int32_t modus) = &Menue_Spiel_Menue_Rueckkehr_Setzen_Standard;
  // Non-zero when the club has an assistant who sets its line-up (end-of-turn check).
  int (*Aufstellungs_Assistent)(int team) = &Menue_Spiel_Team_Zahl_Standard;
};
extern Menue_Spiel_Anbindung Menue_Spiel_Haken;

// A club's current runs (Spiele_Serie order: no goal, clean sheet, defeats,
// wins, draws, no win, no defeat) in view 0 home or 1 away, in its league
// (liga true) or over all competitions; false when it has none there.
// Default: false.
bool Menue_Serien_Laeufe_Standard(int team, bool liga, int sicht, int32_t laeufe[7]);
extern bool (*Menue_Serien_Laeufe)(int team, bool liga, int sicht, int32_t laeufe[7]);

// The refresh procedure of the start menu's main panel for the section of a
// sub-tab button (0: the entry picture), null when the section has no picture
// of its own. Default: null (the panel stays plain).
struct Menue_Icon;
using Menue_Panel_Prozedur = void (*)(Menue_Icon* icon, uint32_t flags);
Menue_Panel_Prozedur Menue_Startmenue_Panel_Standard(int knopf);
extern Menue_Panel_Prozedur (*Menue_Startmenue_Panel)(int knopf);

// Shows the deadline notice of the career goal of the club's manager, unless
// he has seen it already. Default: nothing.
void Menue_Frist_Zeigen_Standard(int team);
extern void (*Menue_Frist_Zeigen)(int team);

// The countries of the country list: the team numbers of the countries in
// team order (at most `max`), a country's continent (0 Europe, 1 Asia, 2 South
// America, 3 North America, 4 Africa, 5 Australia) and its flag as a new
// picture of the size asked, or null (the list frees it). Defaults: no
// countries, continent 0, no flag.
struct Menue_Laender_Anbindung {
  int (*Laender)(int32_t* teams, int max) = [](int32_t*, int) { return 0; };
  int (*Kontinent)(int team) = [](int) { return 0; };
  Bitmap* (*Flagge)(int team, int breite, int hoehe) = [](int, int, int) -> Bitmap* { return nullptr; };
};
extern Menue_Laender_Anbindung Menue_Laender_Haken;

// The head of a club's manager fitted into the box at (x, y) of the page, as
// the requester shows who is asked; false when no picture of him could be
// drawn. Default: nothing drawn, false.
bool Menue_Manager_Kopf_Zeichnen_Standard(Bitmap* ziel, int team, int x, int y, int breite, int hoehe);
extern bool (*Menue_Manager_Kopf_Zeichnen)(Bitmap* ziel, int team, int x, int y, int breite, int hoehe);
