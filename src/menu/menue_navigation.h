// A manager's way through the menus: his list of the last 15 menus with back
// and forward, the history of his last 100 visits and the "Zuletzt besucht:"
// menu, ten favourite menus filled by hand or chosen from the history, the
// system tabs; the generic handlers of value icons (rocker stepping by the
// mouse's distance from the centre and the input field's context menu); and
// the glue that shows an icon's help for the current manager.
//
// Menus are kept by icon number and looked up in the registry, so a loaded
// game finds them again. Favourite slots are the manager's button states of
// icons 724..733: the icon number of the menu, or -1 when empty.
#pragma once

#include <cstdint>

#include "menu/menue.h"

constexpr int FAVORIT_ERSTER = 724;  // 724..733
constexpr int FAVORITEN = 10;
constexpr int FAVORIT_AUTOMATISCH = 758;  // button: automatic; word: start with the first favourite
constexpr uint32_t FAVORIT_LEER = 0xFFFFFFFFu;

void Menue_Historie_Eintragen(int manager, Menue_Icon* menue);
void Menue_Zurueck_Vor_Klick(Menue_Icon* icon, uint32_t flags);
// Refresh procedure of back and forward: their mouse-over text names the menu they lead to.
void Menue_Zurueck_Vor_Info(Menue_Icon* icon, uint32_t flags);
Menue_Kontextmenue* Menue_Historie_Kontextmenue(Menue_Icon* icon);
uint8_t Menue_Kontext_History_Call(int eintrag, int32_t wert, int32_t index_1, int32_t index_2);
// The click of the frame's history button: the "Zuletzt besucht:" menu.
void Menue_Verlauf_Klick(Menue_Icon* icon, uint32_t flags);

// The automatic favourites: the ten menus visited most, recent visits weighing more.
void Menue_Lieblingsmenues();
Menue_Kontextmenue* Menue_Make_Lieblingsmenue_Kontextmenue(Menue_Icon* icon);
uint8_t Menue_Kontext_Lieblingsmenue_Call(int eintrag, int32_t wert, int32_t index_1, int32_t index_2);
Menue_Kontextmenue* Menue_Make_Lieblingsmenue_Jump_Kontextmenue(Menue_Icon* icon);
uint8_t Menue_Kontext_Lieblingsmenue_Jump_Call(int eintrag, int32_t wert, int32_t index_1, int32_t index_2);
void Menue_Lieblingsmenue_Modus(int eintrag);
void Menue_Lieblingsmenues_Leeren();
void Menue_Naechstes_Lieblingsmenue();
// The click of the frame's favourites button: the next favourite.
void Menue_Favoriten_Klick(Menue_Icon* icon, uint32_t flags);
// The favourite in slot 0..9 of the current manager, -1 when empty.
int Menue_Lieblingsmenue(int slot);

void Menue_Systemtab_Klick(Menue_Icon* icon, uint32_t flags);
// The notice of an icon whose screen is not in this version yet.
void Menue_Noch_Nicht_Da(const Menue_Icon* icon);
// Accepts the system tabs 703..707; logs any other number.
void Menue_Rahmenfarben_Wechsel(int tab);

// The step of a rocker for the mouse at x: taken once near the centre, ten
// times beyond 26 % of the half-width from it and a hundred times beyond 52 %.
float Menue_Wippe_Schritt(const Menue_Icon* icon, int maus_x);
void Menue_Universaler_Wippe_Weiterschalter(Menue_Icon* icon, uint32_t flags);
Menue_Kontextmenue* Menue_Eingabefeld_Kontextmenue(Menue_Icon* icon);
uint8_t Menue_Kontext_Eingabefeld_Jump_Call(int eintrag, int32_t wert, int32_t index_1, int32_t index_2);

// The current manager's help option byte (5 without a manager).
uint8_t Menue_Hilfe_Optionen();
void Menue_Icon_Hilfe_Zeigen(Menue_Icon* icon, const char* text, int x, int y, int schnell);
void Menue_Hilfe_Text_Schliessen();
void Menue_Hilfe_Sound_Spielen(int nummer);
