// Icon screens: the icon records every menu screen is made of, the registry of
// icon numbers and the 27 drawing layers, entering and leaving a manager's turn
// and the toolkit's part of the save game.
//
// A screen is a static table of Menue_Icon records ended by a record numbered -1;
// the callbacks belong to the module that owns the screen. The toolkit writes
// into the records while they are on the screen (position, refresh bits, bitmap,
// size, run-time words). In memory they are ordinary structs; the 92-byte record
// layout exists only inside the save game, where pointers are written as 0 and
// re-bound from the static tables by icon number when the game is loaded.
#pragma once

#include <cstdint>

#include "menu/haken.h"

struct Bitmap;
struct Disk_Datei;
struct Menue_Icon;
struct Menue_Kontextmenue;

constexpr int MENUE_ICON_MAX = 2700;  // numbers 0..2700
constexpr int MENUE_ICONS = MENUE_ICON_MAX + 1;
constexpr int MENUE_EBENEN = 27;  // layers 0..26; 20..26 are modal
constexpr int MENUE_EBENE_MODAL = 20;
constexpr int MENUE_EBENE_STARK_MODAL = 24;
constexpr int MENUE_SLOTS = 600;  // icons per layer
constexpr int MENUE_SLAVE_RASTPORTS = 450;
constexpr int MENUE_SCROLLSCREENS = 23;
constexpr int MENUE_FARBPAARE = 47;
constexpr int MENUE_ICON_DATEI_GROESSE = 92;  // bytes of one record in the save game
constexpr int MENUE_SYSTEM_ICONS = 18;

// Icon numbers of the frame.
constexpr int MENUE_ICON_TEAMFELD_HEIM = 701;
constexpr int MENUE_ICON_TEAMFELD_GAST = 702;
constexpr int MENUE_ICON_SYSTEMTAB_ERSTER = 703;  // 703..707
constexpr int MENUE_ICON_SYSTEMTAB_LETZTER = 707;
constexpr int MENUE_ICON_FAVORITEN = 708;
constexpr int MENUE_ICON_BRIEFKASTEN = 712;
constexpr int MENUE_ICON_VERLAUF = 713;
constexpr int MENUE_ICON_VERGLEICH_ERSTER = 714;  // 714..716: defence, midfield, attack
constexpr int MENUE_ICON_ZURUECK = 721;
constexpr int MENUE_ICON_VOR = 722;
constexpr int MENUE_ICON_RUNDE_ENDE = 723;
constexpr int MENUE_ICON_WAPPENRAHMEN_HEIM = 759;
constexpr int MENUE_ICON_WAPPENRAHMEN_GAST = 760;

// Record flags.
enum : uint32_t {
  ICON_TABELLE = 0x1,
  ICON_TEXT = 0x2,
  ICON_TEXTKETTE = 0x4,
  ICON_TEXT_MITTE = 0x8,
  ICON_WERT = 0x10,
  ICON_SCROLLBUTTON = 0x20,
  ICON_ZIEHBAR = 0x40,
  ICON_KLICK_BIT29 = 0x80,
  ICON_OHNE_MAUS = 0x100,
  ICON_BEREICH_BLEIBT = 0x200,
  ICON_RECHTS_DEFAULT = 0x400,
  ICON_VERSTECKT = 0x800,
  ICON_RECHTS_KLICK = 0x1000,
  ICON_SPEICHER_FREI = 0x4000,
  ICON_SOUND_5 = 0x8000,
  ICON_ZEIGER_15 = 0x10000,
  ICON_WIPPE_WEITER = 0x40000,
  ICON_SLAVE_GROESSE = 0x80000,
  ICON_PIXELGENAU = 0x100000,
  ICON_UNGETOENT = 0x200000,
  ICON_DAUERAKTIV = 0x400000,
  ICON_SOFORT_INFO = 0x800000,
  ICON_GEFILTERT = 0x1000000,
  ICON_ABDUNKELN = 0x2000000,
  ICON_ZEIGER_EGAL = 0x8000000,
  ICON_OHNE_SOUND = 0x10000000,
  ICON_TOENEN_TRANSPARENT = 0x20000000,
};

// State word.
enum : uint16_t {
  STATUS_AUS = 0x1,
  STATUS_GESPERRT = 0x2,
  STATUS_SCHALTER = 0x4,
  STATUS_GLUEHEN = 0x8,
  STATUS_SCROLL_RP = 0x10,
  STATUS_TRANSPARENT = 0x20,
  STATUS_HINTERGRUND = 0x40,
  STATUS_AUF_SICH = 0x80,
  STATUS_SPAET = 0x100,
  STATUS_PASS_ZEILE = 0x200,
  STATUS_MARKE_DECKEND = 0x400,
  STATUS_MULTILAYER = 0x800,
  STATUS_NIE_GEDRUECKT = 0x1000,
  STATUS_OHNE_MASKE = 0x2000,
  STATUS_SCHATTIERT = 0x4000,
  STATUS_UMSCHALTEN = 0x8000,
};

// Refresh bits.
enum : uint8_t {
  REFRESH_BITTE = 0x1,
  REFRESH_SCROLL = 0x2,
  REFRESH_OHNE_SICHERN = 0x4,
  REFRESH_HINTERGRUND_NEU = 0x8,
  REFRESH_HINTERGRUND_ZURUECK = 0x10,
  REFRESH_AUSSERHALB = 0x20,
};

// Button flags of a click.
enum : uint32_t {
  KLICK_UNTEN = 0x1,  // lower arrow half of a value icon
  KLICK_OBEN = 0x2,   // upper arrow half
  KLICK_LINKS = 0x4,
  KLICK_RECHTS = 0x8,
  KLICK_BIT29 = 0x20000000,
};

using Menue_Icon_Prozedur = void (*)(Menue_Icon* icon, uint32_t flags);
using Menue_Kontext_Prozedur = Menue_Kontextmenue* (*)(Menue_Icon* icon);
using Menue_Hilfe_Prozedur = const char* (*)(Menue_Icon* icon);
// Move procedure: (dragged icon, target icon, picture x, picture y, mode); mode
// 0x40 while moving (target = the dragged icon), 0x80 on an accepted drop.
using Menue_Move_Prozedur = void (*)(Menue_Icon* gezogen, Menue_Icon* ziel, int x, int y, uint32_t modus);
using Menue_Zieh_Start_Prozedur = void (*)(Menue_Icon* icon, Bitmap* bild);
// Scroll procedure of a scroll button: (icon, -1, mode) with mode 0 while
// moving and 0x4000000 at the drop.
using Menue_Scroll_Prozedur = void (*)(Menue_Icon* icon, int32_t eins, uint32_t modus);
using Menue_Hook_Prozedur = void (*)(int maus_x, int maus_y, int tasten);

constexpr uint32_t SCROLL_MODUS_DROP = 0x4000000;
constexpr uint32_t MOVE_MODUS_BEWEGEN = 0x40;
constexpr uint32_t MOVE_MODUS_DROP = 0x80;

struct Menue_Move_Struktur {
  int8_t gruppe = -1;  // bit mask; -1 droppable anywhere
  uint8_t flags = 0;   // MOVE_* below
  Menue_Move_Prozedur prozedur = nullptr;
  Menue_Zieh_Start_Prozedur start_prozedur = nullptr;
  int16_t x1 = -1, y1 = 0, x2 = 0, y2 = 0;  // x1 = -1: the default area
  Bitmap* bild = nullptr;
  int16_t bild_slave = -1;
};

enum : uint8_t {
  MOVE_BLEIBT = 0x1,
  MOVE_OHNE_HINTERGRUND = 0x2,
  MOVE_PROZEDUR = 0x4,
  MOVE_FREI = 0x8,
  MOVE_HILFE_BLEIBT = 0x10,
  MOVE_NUR_GRUPPE = 0x20,
  MOVE_GRIFF_MAUS = 0x40,
  MOVE_ZEIGER_BLEIBT = 0x80,
};

// User data of a value icon (rocker switch or input field).
struct Menue_Icon_Wert {
  int16_t pfeil_x[6] = {-1, -1, -1, -1, -1, -1};
  int16_t pfeil_y[6] = {-1, -1, -1, -1, -1, -1};
  int16_t pfeil_slave[6] = {-1, -1, -1, -1, -1, -1};
  float* ziel_f32 = nullptr;
  int32_t* ziel_i32 = nullptr;
  uint16_t* ziel_u16 = nullptr;
  float minimum = 0, maximum = 0, schritt = 1;
  float vorgabe_f32 = 0;
  int32_t vorgabe_i32 = 0;
  uint16_t vorgabe_u16 = 0;
};

// User data of a scroll button.
struct Menue_Scrollbar_Daten {
  Menue_Scroll_Prozedur prozedur = nullptr;
  uint8_t flags = 0;               // 0x1: after a drag step the move structure is not served
  int16_t x_von = -1, x_bis = -1;  // horizontal bars
  int16_t y_balken = -1;           // y of a horizontal bar
  int16_t y_von = -1, y_bis = -1;  // vertical bars
  int16_t x_balken = -1;           // x of a vertical bar
  float rate = 0;                  // content units per 100 pixels of bar
  int8_t scrollscreen = -1;
};

struct Menue_Icon {
  int16_t nummer = -1;
  uint16_t frei_1 = 0;
  int32_t bild = -1;  // slave rastport (flags 0x2, 0x80000), resource (>= 4000) or plain (< 4000)
  uint32_t flags = 0;
  int16_t x = 0, y = 0;
  const char* text = nullptr;
  int16_t clip_x1 = 0, clip_y1 = 0, clip_x2 = 640, clip_y2 = 480;
  void* daten = nullptr;
  Menue_Move_Struktur* move = nullptr;
  int8_t drop_gruppe = -1;
  uint8_t refresh = 0;
  uint16_t status = 0;
  const char* info = nullptr;
  int16_t hilfe_nr = -1;
  int16_t frei_2 = 0;
  Menue_Icon_Prozedur klick = nullptr;
  Menue_Icon_Prozedur refresh_prozedur = nullptr;
  uint8_t ebene = 0;
  Bitmap* bitmap = nullptr;
  int8_t scrollscreen = -1;
  int8_t fuellung = -1;
  int16_t breite = 0, hoehe = 0;
  uint16_t frei_3 = 0;
  Menue_Kontext_Prozedur kontext = nullptr;
  Menue_Hilfe_Prozedur hilfe = nullptr;
  int32_t glow_gruppe = -1;
  int16_t default_icon = -1;
  int16_t laufzeit[2] = {-1, -1};
};

// The whole state of the toolkit.
struct Menue_Screen_Daten {
  // Registry by icon number.
  Menue_Icon* icon[MENUE_ICONS] = {};
  Bitmap* bitmap[MENUE_ICONS] = {};
  Bitmap* hintergrund[MENUE_ICONS] = {};
  uint8_t gesichert[MENUE_ICONS] = {};
  uint8_t auf_schirm[MENUE_ICONS] = {};
  // What is on the screen.
  Menue_Icon* ebene[MENUE_EBENEN][MENUE_SLOTS] = {};
  int16_t frei_hinweis[MENUE_EBENEN] = {};
  int16_t hoechster[MENUE_EBENEN] = {};
  int8_t abgedunkelt = 0;
  uint8_t abgedunkelt_null = 0;
  // The turn.
  int32_t manager = -1;  // team of the current manager, -1 outside a turn
  int32_t gegner = -1;
  uint8_t auswaerts = 0;
  uint8_t aktiv = 0;         // menu active
  uint8_t runde_laeuft = 0;  // turn-in-progress marker
  uint8_t wechsel = 0;       // menu change pending
  uint8_t erster_start = 0;
  uint8_t runde_ende_anfrage = 0;
  uint8_t runde_ende_anfrage_2 = 0;  // the frame's second end-of-turn flag
  int32_t erster_gegner = -1;        // the turn's first opponent
  uint8_t dunkel = 0;                // the screen behind a darkening panel is darkened
  uint32_t zeitlimit = 0;            // ms per turn, 0 none
  // The ten global options as they travel in the save game: options 1..9,
  // option 0, two spare bytes (menu/menue_optionen.h reads them).
  uint8_t optionen[12] = {};
  Menue_Hook_Prozedur hook = nullptr;
  uint8_t hook_anzahl = 0;
};

extern Menue_Screen_Daten Menue_Screen;
// The toolkit's own icons (frame, system tabs, navigation, end of turn,
// requester), ended by a record numbered -1. Game modules may bind their
// procedures to the records whose screens they own.
extern Menue_Icon Menue_System_Icons[MENUE_SYSTEM_ICONS + 1];

void Menue_Init(int flag);
void Menue_DeInit();
int Menue_Ist_Initialisiert();

int Menue_Screen_Icon_Ist_Vorhanden(int nummer);
// Whether an icon of a game's screen is on the screen (the frame's own and
// the start menu's lie below them).
bool Menue_Spielscreen_Offen();
// Takes the icons of every screen off the page, the frame's stay: what a
// screen that takes the place of the one up does first. Where they lay, the
// icons that stay (the frame's buttons under a screen that covered them) are
// drawn again with the next refresh.
void Menue_Screens_Entfernen();
int Menue_Icon_Ist_Vorhanden(int nummer);
Menue_Icon* Menue_Screen_Icon_Aus_Nummer(int nummer);
Menue_Icon* Menue_Icon_In_Tabelle_Suchen(int nummer, Menue_Icon* tabelle);
// A record of a screen's static table: number, picture, place, size and layer;
// everything else as a fresh record has it.
Menue_Icon Menue_Icon_Tabelleneintrag(int nummer, int32_t bild, int x, int y, int w, int h, uint8_t ebene);
// 1 when the icon was placed (or already was on the screen), 0 when refused.
int Menue_Screen_Icon_Hinzufuegen(Menue_Icon* icon);
void Menue_Screen_Icons_Hinzufuegen(Menue_Icon* tabelle);
// mode 0 leaves the pixels, 0x10 restores the menu background, 8 the saved background.
void Menue_Screen_Icon_Loeschen(int nummer, Menue_Icon* icon, int modus);
void Menue_Screen_Icon_Entfernen(Menue_Icon* icon);
void Menue_Screen_Icons_Loeschen(Menue_Icon* tabelle);
void Menue_Screen_Icons_Im_Bereich_Loeschen(uint32_t flags, int x1, int y1, int x2, int y2);
// Registers (overwriting) every record of a table ended by -1, without showing it.
void Menue_Icon_Tabelle_Registrieren(Menue_Icon* tabelle);
void Menue_Init_Icon(Menue_Icon* ziel, const Menue_Icon* vorlage, void* daten, int slave);
// Left out, Menue_Init_Icon_Liste: no screen re-initialises a whole list of icons from templates.

// Calls a record's procedure when it has one.
void Menue_Icon_Prozedur_Aufrufen(Menue_Icon* icon, uint32_t flags);

void Menue_Rahmen_Aufbauen(int flag);
// The menu background and every icon on the screen drawn anew.
void Menue_Screen_Ganz_Neu_Zeichnen();
// Reports a record added or bound under a number that another record holds.
void Menue_Icon_Definition_Pruefen(int nummer, const Menue_Icon* icon);
void Menue_Rein(int manager, int zwingen);
void Menue_Raus();
int Menue_Schleife_Schritt(int neu_zeichnen, int nummer);
void Menue_Started_Datei_Pruefen();
// The welcome of a first start (three notices, then the whole screen drawn
// anew) is shown by the next Menue_Rein. A caller that has a manager told
// first that it is his turn takes it out of that entry (true when it was
// due) and shows it to him after that with Menue_Willkommen_Zeigen.
bool Menue_Willkommen_Aufschieben();
void Menue_Willkommen_Zeigen(int team);
bool Menue_Speichern(Disk_Datei* datei);
// A record's plain fields in the 92-byte layout of the save game (pointers 0),
// and back into the program's own record of that number, whose procedures,
// texts and data stay; false when the stored layer or scroll screen is out of range.
void Menue_Icon_Packen(const Menue_Icon& icon, uint8_t* block);
bool Menue_Icon_Entpacken(const uint8_t* block, Menue_Icon& icon);
// A screen's records in a save game, one 92-byte block each in the order
// given. The reader takes them into copies of the records (`gelesen`) and
// refuses a record whose number is not the one expected there; only
// Uebernehmen puts them in place, keeping the pictures the records have now.
bool Menue_Icons_Schreiben(Disk_Datei* datei, const Menue_Icon* const* icons, int anzahl);
bool Menue_Icons_Lesen(Disk_Datei* datei, const Menue_Icon* const* icons, int anzahl, Menue_Icon* gelesen,
                       const char* wer);
void Menue_Icons_Uebernehmen(Menue_Icon* const* icons, int anzahl, const Menue_Icon* gelesen);
bool Menue_Laden(Disk_Datei* datei);
// The number of managers the menu section last read was written with (-1
// before any), for the load's check that the sections make one game.
int Menue_Geladene_Manager_Anzahl();
// Once a whole game is loaded: the turn it resumes faces the opponent of the
// loaded game's day, from the first page the game draws (a note of the start
// may come before the turn is entered anew), and its comparison bars follow
// him, not the opponent of a turn of the game the load replaced.
void Menue_Spielstand_Geladen();

// The ask to end the turn (the end-of-turn request of the frame).
void Menue_Runde_Beenden();
// The turn's time limit in ms (0 none) and the ms already used of the turn.
void Menue_Zeitlimit_Setzen(uint32_t ms);
uint32_t Menue_Zeit_Verbraucht();
