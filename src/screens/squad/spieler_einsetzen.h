// The line-up screen: the sub-menu where a manager sets up his club for the
// next match. The pitch is a grid of 27 rows by 17 columns on which each
// starting field player has his place, his zone and a defensive and an
// offensive place; the goalkeeper stands in the goal and the substitutes on
// the bench beside the pitch. The manager drags players between the list of
// his squad, the bench and the pitch, selects a field player to reshape his
// zone with its corner buttons, and stores and applies line-ups.
//
// Everything the screen changes lives in the club's team-player records (the
// line-up flags 0x10 and 0x20, the places 310..314, the marked player 316, the
// instructions 329) and the manager's icon-state block, so that the match day
// plays what was set here and every manager finds the screen as he left it.
//
// The menu frame of this program keeps its tab bar at the bottom (y 440 to
// 480), so the whole screen stands 40 pixels higher than its first layout:
// every screen position below is the layout's minus SPIELER_EINSETZEN_DY.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bitmap;
struct Font;
struct Menue_Icon;
struct Menue_Kontextmenue;

constexpr int SPIELER_EINSETZEN_DY = 40;
// The grid's origin and the pitch rectangle redrawn after changes.
constexpr int SPIELFELD_X = 226, SPIELFELD_Y = 134 - SPIELER_EINSETZEN_DY;
constexpr int SPIELFELD_X2 = 433, SPIELFELD_Y2 = 451 - SPIELER_EINSETZEN_DY;
constexpr double SPIELFELD_SPALTE = 201.0 / 17.0;
constexpr int SPIELFELD_ZEILE = 11;
// The goal area where the goalkeeper is fielded and the bench area.
constexpr int TORRAUM_X1 = 294, TORRAUM_X2 = 356;
constexpr int TORRAUM_Y1 = 431 - SPIELER_EINSETZEN_DY, TORRAUM_Y2 = 449 - SPIELER_EINSETZEN_DY;
constexpr int BANK_X1 = 195, BANK_X2 = 222;
constexpr int BANK_Y1 = 312 - SPIELER_EINSETZEN_DY, BANK_Y2 = 429 - SPIELER_EINSETZEN_DY;

// Icon numbers.
constexpr int EINSETZEN_ICON_DEKO = 1267;
constexpr int EINSETZEN_ICON_SLOT = 1268;  // 1268..1273
constexpr int EINSETZEN_ICON_GRUPPE_A = 1285, EINSETZEN_ICON_GRUPPE_B = 1286;
constexpr int EINSETZEN_ICON_SPIELFELD = 1287;  // button bits: 1 own figures, 2 other team's, 4 centre lists
constexpr int EINSETZEN_ICON_DEFENSIV = 1288, EINSETZEN_ICON_OFFENSIV = 1289;
constexpr int EINSETZEN_ICON_RAUM_EIGEN = 1290, EINSETZEN_ICON_RAUM_ANDERE = 1291;
constexpr int EINSETZEN_ICON_AUSWAHL = 1292;  // word: the selected player, 0xFFFF none
constexpr int EINSETZEN_ICON_KOEPFE = 1299;
// The staff icons above the pitch: 1274..1277 assistants, 1278..1281 doctors.
constexpr int EINSETZEN_ICON_STAB = 1274, EINSETZEN_STAB = 8;
constexpr int EINSETZEN_ICON_FIGUR = 1300;  // 1300..1326
constexpr int EINSETZEN_FIGUREN = 27;
constexpr int EINSETZEN_ICON_LISTE_KOPF = 1327;
constexpr int EINSETZEN_ICON_LISTE_KOPF_RECHTS = 1328;
constexpr int EINSETZEN_ICON_BANK = 1329;
constexpr int EINSETZEN_ICON_RAUM = 1338;  // 1338..1343: four corners, defensive and offensive marker
// Right of the slot buttons: which stored line-up of the group in use is chosen.
constexpr int EINSETZEN_ICON_GESPEICHERT = 1344;
// The panel of the club's run at the venue of its next match, below the
// other team's list.
constexpr int EINSETZEN_ICON_SERIEN = 1257;
constexpr int EINSETZEN_ICON_ZEILE = 201;  // 201..250: the rows of the squad list
constexpr int EINSETZEN_ZEILEN = 50;
// The left list's colour sort, quick sort and "only the fielded" buttons and
// its five position filters; the right list's "only the fielded" button.
constexpr int EINSETZEN_ICON_FARBSORT = 1238, EINSETZEN_ICON_SCHNELL = 1241, EINSETZEN_ICON_NUR_ELF = 1242;
constexpr int EINSETZEN_ICON_STUERMER = 1245, EINSETZEN_ICON_MITTELFELD = 1246, EINSETZEN_ICON_ALLE = 1247;
constexpr int EINSETZEN_ICON_ABWEHR = 1248, EINSETZEN_ICON_TORHUETER = 1249;
constexpr int EINSETZEN_ICON_NUR_ELF_RECHTS = 1254;
// The right list's own colour sort and quick sort (field kept like the left's).
constexpr int EINSETZEN_ICON_FARBSORT_RECHTS = 1250, EINSETZEN_ICON_SCHNELL_RECHTS = 1253;
// The scroll bars of the two lists and their knobs.
constexpr int EINSETZEN_ICON_BALKEN = 1239, EINSETZEN_ICON_KNAUF = 1243;
constexpr int EINSETZEN_ICON_BALKEN_RECHTS = 1244, EINSETZEN_ICON_KNAUF_RECHTS = 1251;
// The display buttons ("eyes") of the two lists: their state and word hold the
// display bits of the picker "Anzeige von:".
constexpr int EINSETZEN_ICON_ANZEIGE = 1240, EINSETZEN_ICON_ANZEIGE_RECHTS = 1252;
// The strength panel above the tactics.
constexpr int EINSETZEN_ICON_STAERKE = 1284;
constexpr int EINSETZEN_ICON_ZEILE_RECHTS = 251;  // 251..300: the rows of the other team's list
// The word of a slot button: per group g the switch that binds the stored
// players to their places (1 << g) and the one that keeps their instructions (4 << g).
constexpr uint16_t SLOT_POSITIONEN = 1, SLOT_ANWEISUNGEN = 4;
// The squad tab strip beside the frame and its line-up button.
constexpr int KADER_ICON_EINSETZEN = 804;

// Zone buttons, in icon order.
enum Raum_Knopf : int {
  RAUM_LINKS_OBEN,
  RAUM_RECHTS_OBEN,
  RAUM_LINKS_UNTEN,
  RAUM_RECHTS_UNTEN,
  RAUM_DEFENSIV,
  RAUM_OFFENSIV
};

// --- Pitch geometry ----------------------------------------------------------

// A screen point to a grid place: x in, row out; y in, column out.
void Spieler_Interne_Pos_Aus_Screenpos(int* x_zeile, int* y_spalte);
// A grid place of a team's player to a screen point: mode 1 on the pitch,
// mode 0 on the small pitch picture.
void Spieler_Screenpos_Aus_Interne_Pos(int modus, int zeile, int spalte, int team, int spnr, int* x, int* y);
// The fielded player of the team at the figure placed at (x, y), -1 when none.
int Spieler_Einsetzen_Spieler_An_Screenpos(int team, int x, int y);
// The grid value shown for a player: his marked player's place, or the place
// of the mode (313 DEFENSIV, 314 OFFENSIV, 310 otherwise).
int32_t Spieler_Einsetzen_Gezeigte_Pos(int team, int spnr, bool defensiv, bool offensiv);

// --- Zones ---------------------------------------------------------------------

// Completes a zone from one dragged corner: rows and columns of middle, low
// corner, high corner, defensive and offensive place, with the edges that were
// not dragged marked -1. False (nothing written) when it cannot be completed.
bool Spieler_Einsetzen_Raumecken_Mitte_Anpassen(int team, int spnr, int32_t zeilen[5], int32_t spalten[5]);
// A zone button of the player dragged to the grid place (zeile, spalte): the
// corner is accepted only on its side of the middle and the opposite edge;
// the markers are kept inside the zone. True when the zone changed.
bool Spieler_Einsetzen_Raum_Ziehen(int team, int spnr, int knopf, int zeile, int spalte);
// Moves a field player's middle and zone by the grid step to (zeile, spalte),
// cut at the grid's border; refused (false) when another fielded player stands
// on the new place or nothing changes.
bool Spieler_Einsetzen_Live_Verschieben(int team, int spnr, int zeile, int spalte);

// --- Squad actions -------------------------------------------------------------

// Fields a player: at most eleven, one goalkeeper; `zeigen` shows refusals.
bool Spieler_Einsetzen_Pruefen(int team, int spnr, bool zeigen);
// Puts a player on the bench: at most five.
bool Spieler_Auf_Ersatzbank(int team, int spnr, bool zeigen);
// Takes a player out of the eleven and off the bench.
void Spieler_Ersatzbank_Status(int team, int spnr);
// Exchanges two players' places in the line-up; refused with a notice when
// exactly one of them is a goalkeeper.
bool Spieler_Einsetzen_Tauschen(int team, int a, int b, bool zeigen);
// Man-marking of an opponent; refused with the notice for goalkeepers or a
// marker outside the eleven.
bool Spieler_Einsetzen_Manndeckung(int team, int spnr, int gegner_team, int gegner, bool zeigen);
// A player of the club dropped at the pitch point (x, y) (the figure's centre):
// onto the bench, onto the pitch (the goalkeeper only into the goal area), or
// out of the line-up. `ziel` is the player dropped onto (-1 none) and his team.
void Spieler_Einsetzen_Ablegen(int team, int spnr, int ziel_team, int ziel, int x, int y);
// A player of another club `besitzer`, dragged from that club's list, dropped
// at (x, y): onto the bench or the pitch (a goalkeeper only into the goal
// area) he is taken in as a trial player when the squad's limits let him,
// and stands where he was dropped; anywhere else nothing happens. True when
// he came in.
bool Spieler_Einsetzen_Probe_Ablegen(int team, int besitzer, int spnr, int x, int y);
// The transfer view's icons (the player search page): a player of the club
// dropped on one is let go for a transfer, a trial player sent back to his
// club. True when that happened.
constexpr int EINSETZEN_TRANSFER_ICON_ERSTES = 1385, EINSETZEN_TRANSFER_ICON_LETZTES = 1476;
bool Spieler_Einsetzen_Transfer_Ablegen(int team, int spnr, int ziel_icon);
// Stores the eleven into slot icon 1268..1273 of the group in use; refused with
// the count when fewer than eleven are fielded. True when stored.
bool Spieler_Einsetzen_Move_Spielfeld(int team, int slot_icon);
// The number of fielded players with the flag 0x10.
int Spieler_Einsetzen_Anzahl(int team, uint32_t flag);

// --- The screen ----------------------------------------------------------------

// The procedure of the line-up button: with the open code 0x20000000 it builds
// the screen; otherwise it registers the squad sub-menu and opens it.
void Spieler_Einsetzen_Screen_Bauen(Menue_Icon* icon, uint32_t flags);
// The frame's team tab: the squad strip and the line-up screen.
void Spieler_Einsetzen_Team_Tab_Klick(Menue_Icon* icon, uint32_t flags);
// The squad strip's line-up button, as a table for the strip's other screens.
Menue_Icon* Spieler_Einsetzen_Kader_Leiste();
// Registers the squad strip's table and binds the frame's team tab.
void Spieler_Einsetzen_Init();
void Spieler_Einsetzen_Exit();
// The doctor's word a row of a list carries: for an injured player of the
// club whose line-up is shown, 32000 + the slot of the doctor who treats his
// kind of injury (the word his staff icon over the pitch carries); -1 for
// any other row, and for one not on the screen.
int Spieler_Einsetzen_Zeile_Arzt(int nummer);
// The text beside the slot buttons: the stored line-up chosen in the group in
// use ("Gespeichert: A Nr. 3"), or "Gespeichert: keine".
std::string Spieler_Einsetzen_Gespeichert_Text(int team);
// The lines of the runs panel: the club's series text for the venue of its
// next match (away when it plays away, else at home), broken at blanks into
// lines no wider than `breite` in `font`.
std::vector<std::string> Spieler_Einsetzen_Serien_Zeilen(Font* font, int breite);
// The group of stored line-ups in use, 0 (A) or 1 (B).
int Spieler_Einsetzen_Modus_Abfrage(int team);
void Spieler_Einsetzen_Modus_Wechseln(int platzieren);
// Scrolls the list that shows the player so that his row stands in the
// middle of its window; false when no open list shows him.
bool Spieler_Einsetzen_Zentrieren(int spnr);
void Spieler_Einsetzen_Aktualisieren(int slot, int neu);
void Spieler_Einsetzen_Modus_Buttons();
void Spieler_Einsetzen_Slot_Loesen();
void Spieler_Einsetzen_Move(Menue_Icon* gezogen, Menue_Icon* ziel, int x, int y, uint32_t modus);
void Spieler_Aufs_Spielfeld_Setzen(int nur_refresh);
void Spieler_Einsetzen_Auffem_Spielfeld_Klick(Menue_Icon* icon, uint32_t flags);
void Screen_Neu_Zeichnen(int spnr);
void Spieler_Einsetzen_Raum_Malen();
// Draws the frame's three comparison bars (defence, midfield, attack) again at once.
void Spieler_Einsetzen_Refresh();
void Spieler_Einsetzen_Raum_Buttons(int spnr);
// Copies the places of formation 0..7 into stored slot 0..5 of the group;
// the stored players and instructions stay.
void Spieler_Einsetzen_Formation_In_Slot(int team, int gruppe, int slot, int formation);
// The group buttons: the line-up of the group left is kept (as its manual
// line-up when no slot is chosen there) and the other group's is applied.
void Spieler_Einsetzen_Gruppe_Wechseln(int gruppe);
// The same for a manager's club against `gegner` (-1 none), on the screen or
// not: the match day takes up the group of the match's venue with it.
void Spieler_Einsetzen_Gruppe_Waehlen(int team, int gruppe, int gegner);
// The slot buttons' menu "Aufstellung ändern:" and the pitch's menu
// "Feldspieler-Anzeige ändern:" with the league and club chooser.
Menue_Kontextmenue* Spieler_Einsetzen_Slot_Menue(Menue_Icon* icon);
Menue_Kontextmenue* Spieler_Einsetzen_Feld_Menue(Menue_Icon* icon);
// The club shown at the top of the pitch and in the right-hand list, -1 none.
// Another club can be chosen; the current team itself never.
int Spieler_Einsetzen_Andere();
void Spieler_Einsetzen_Andere_Setzen(int team);
// The DEFENSIV and OFFENSIV buttons: each switches the other off; the first
// press after the program started explains the modes.
void Spieler_Einsetzen_Modus_Knopf(int icon);
// A view button pressed: the own (1290) or the other team's zones (1291)
// painted on the pitch, the other team's figures (1292), heads instead of
// shirts (1299); the pitch is drawn again.
void Spieler_Einsetzen_Ansicht_Knopf(int nummer);
// Whether the two modes were explained already; the save game keeps it, so
// that a loaded game does not explain them again.
bool Spieler_Einsetzen_Modi_Erklaert();
void Spieler_Einsetzen_Modi_Erklaert_Setzen(bool erklaert);
// The position classes the left list shows, a bit per class (1 goalkeeper,
// 2 defender, 4 midfielder, 8 forward), and a click on one of its five
// filter buttons: "Alle" or a class; all four classes or none mean "Alle".
int Spieler_Einsetzen_Positionen();
void Spieler_Einsetzen_Filter(int icon);
// The left list's colour-sort field (the button state holds its low half,
// the word its high half) and the two pickers that change it.
// The right list keeps its own field in its button (icon 1250).
uint32_t Spieler_Einsetzen_Farbsort(int team, int icon = EINSETZEN_ICON_FARBSORT);
void Spieler_Einsetzen_Farbsort_Setzen(int team, uint32_t bits, int icon = EINSETZEN_ICON_FARBSORT);
Menue_Kontextmenue* Spieler_Einsetzen_Farbsort_Menue(Menue_Icon* icon);
// The colour-sort button's caption as it fits a button of that width in the
// font: whole, or cut and ending in "...".
std::string Spieler_Einsetzen_Farbsort_Beschriftung(Font* font, int knopf_breite);
Menue_Kontextmenue* Spieler_Einsetzen_Schnell_Menue(Menue_Icon* icon);
// The display bits of a list (display icon 1240 or 1252) and the picker
// "Anzeige von:" on that icon; never none.
uint32_t Spieler_Einsetzen_Anzeige(int team, int icon);
void Spieler_Einsetzen_Anzeige_Setzen(int team, int icon, uint32_t bits);
Menue_Kontextmenue* Spieler_Einsetzen_Anzeige_Menue(Menue_Icon* icon);
// The players of the eleven who can really play: fielded, available and not
// on trial.
int Spieler_Einsetzen_Echte_Spieler(int team);
// The strength panel's help text: the league and strength of the fielded
// players of the team and of the other team, and a warning below eleven.
const char* Spieler_Einsetzen_Staerke_Hilfetext(Menue_Icon* icon);
// The selected player, -1 none.
int Spieler_Einsetzen_Auswahl();
// Whether the screen is up.
bool Spieler_Einsetzen_Offen();
// The assistant who has the task of the view (ASSI_AUFSTELLUNG on the
// line-up, ASSI_TRAINING on the training, ASSI_TRANSFERS on the transfer
// view) is asked whether the manager takes it back; on yes the task is
// taken from him and true returned (the caller rebuilds its screen).
bool Spieler_Einsetzen_Assi_Uebernehmen_Fragen(int team, int aufgabe);
// The colour a player's position group (0..3) is shown in: a dark shade on
// the extended squad, the bright one in the eleven, a middle one on the bench
// (team-player flags 0x10 and 0x20). The index into the twelve colours
// (group x 3 + shade); the colour, a pixel in the screen's format, through `farbe`
// when it is not null.
int32_t Spieler_Positionsfarbe_Index(int32_t gruppe, uint32_t flags, uint16_t* farbe);
// Sets the figure frame of a player's icon (position class x 3 + line-up
// state, see screens/kit/kopf_blit.h) into its second user word; the class
// is read from the player when -1 is given.
void Spieler_Einsetzen_Kopffarbe_Setzen(Menue_Icon* icon, int spnr, int team, int32_t klasse);
// After the squad changed elsewhere (the player context menu): the figures
// and the lists are placed anew when the screen is up.
void Spieler_Einsetzen_Neu_Aufbauen();

// The width of a list row's small picture for a row of the given height (the
// face's proportions, at least 6 pixels).
int Spieler_Einsetzen_Bild_Breite(int hoehe);
// A list row's small picture at its left end: the player's face while face
// pictures are on, else his shirt in the club's colours.
void Spieler_Einsetzen_Zeilen_Bild(Bitmap* b, int spnr, int team);
