// The staff page of the administration pages ("Ihr Personal (außer
// Spieler)"): the eight assistants of the catalogue on the left half, the
// eight doctors on the right. The manager hires them for one to four years at
// a price that falls with the length, sees the contracts of those he has, and
// hands out the six assistant tasks and the eleven injury kinds through each
// hired member's context menu. A task handed to an assistant starts his work
// at once (line-up, tactics, training plan, search profiles).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Menue_Icon;
struct Menue_Kontextmenue;

constexpr int PERSONAL_ICON_ASSI_KARTE = 1062;   // 1062..1069
constexpr int PERSONAL_ICON_ASSI_WIPPE = 1070;   // 1070..1077
constexpr int PERSONAL_ICON_ARZT_KARTE = 1078;   // 1078..1085
constexpr int PERSONAL_ICON_ARZT_WIPPE = 1086;   // 1086..1093
constexpr int PERSONAL_ICON_AUFGABE = 1094;      // 1094..1099: the task legend
constexpr int PERSONAL_ICON_VERLETZUNG = 1101;   // 1101..1111: the injury-kind legend
constexpr int PERSONAL_ICON_DETAIL_ASSI = 1112;  // 1112..1119: a closer look at an assistant
constexpr int PERSONAL_ICON_DETAIL_ARZT = 1120;  // 1120..1127: ... at a doctor
constexpr int PERSONAL_ICON_FENSTER = 1128;      // the detail window
constexpr int PERSONAL_ICON_VORIGER = 1129;
constexpr int PERSONAL_ICON_NAECHSTER = 1130;
constexpr int PERSONAL_ICON_SCHLIESSEN = 1131;
// The members' large pictures: the assistants', then the doctors'.
constexpr int PERSONAL_BILD_GROSS = 4380;  // 4380..4395
constexpr int PERSONAL_BILD_B = 96, PERSONAL_BILD_H = 112;
constexpr int PERSONAL_BILD_SEITE = 4261;  // the staff page's picture

// The two halves of the page.
enum Personal_Seite : int { PERSONAL_ASSISTENTEN = 0, PERSONAL_AERZTE = 1 };

// The yearly price (money) of a member not hired yet for the wished years:
// catalogue salary x length factor (1 year 115 %, 2 years 105 %, 3 years 93 %,
// 4 years 80 %) x the club's league level in percent.
int64_t Personal_Preis(int team, int seite, int slot, int jahre);
// The wished years and the offered yearly salary (thousands) of a slot, as
// the page keeps them; the save game carries them.
uint16_t Personal_Wunschjahre(int seite, int slot);
void Personal_Wunschjahre_Setzen(int seite, int slot, uint16_t jahre);
uint16_t Personal_Angebot(int seite, int slot);
void Personal_Angebot_Setzen(int seite, int slot, uint16_t tausend);

// Hiring the member of catalogue row `slot` for the club, at the offer of the
// page's rocker: refused with a notice when four are hired already; asked
// first. True when he was hired.
// The lines of a name on a card: the first beside the detail button (width
// `breite_oben`) takes the leading words that fit there, the surname stands
// last; the rest of a long title or first name joins the surname when both
// fit across the card (`breite_unten`), else stands between: two or three
// lines, every word kept.
std::vector<std::string> Personal_Karte_Zeilen(const char* name, int breite_oben, int breite_unten);
bool Assi_Anheuern(int team, int slot);
bool Arzt_Anheuern(int team, int slot);
// A menu item: flips the assistant's task (6: "Aufstellung vorschlagen") or
// the doctor's injury kind; one member per task or kind.
void Assi_Aufgabe_Umschalten(int team, int aufgabe, int slot);
// The slot of the assistant who holds the task, once the manager said he
// takes it over himself; -1 when nobody holds it or he said no.
int Assi_Aufgabe_Uebernehmen_Frage(int team, int aufgabe);
// The question above, and on yes the task goes back to the manager as the
// staff screen's menu takes it. True when he took it.
bool Assi_Aufgabe_Selbst_Uebernehmen(int team, int aufgabe);
// What a page says while an assistant holds its task, with the click that
// takes it over; empty while the manager holds it himself.
std::string Assi_Aufgabe_Hinweis(int team, int aufgabe);
// A click on a task's legend: a task nobody holds goes to the hired
// assistant ablest at it (a notice when none is hired), one an assistant
// holds the manager may take over.
void Assi_Legende_Klick(int team, int aufgabe);
void Arzt_Aufgabe_Umschalten(int team, int art, int slot);
// The context menus of a hired member's card.
Menue_Kontextmenue* Assi_Aufgaben_Menue(Menue_Icon* karte);
Menue_Kontextmenue* Arzt_Aufgaben_Menue(Menue_Icon* karte);
// Redraws the task legend (assistants) or the injury-kind legend (doctors).
void Personal_Legende_Zeichnen(int seite);

// The detail window of a member: his large picture and his information
// text, with arrows to the previous and next member of the same side (8
// wraps to 0 and back) and a button that closes it. The side and slot shown,
// -1 while the window is closed.
void Personal_Detail_Zeigen(int seite, int slot);
void Personal_Detail_Schliessen();
int Personal_Detail_Slot(int* seite);

// The page's handler: builds the page on the open message, hands any other
// to the page selector.
void Personal_Screen_Bauen(Menue_Icon* icon, uint32_t flags);
bool Personal_Screen_Offen();
// Registers the page's icon table.
void Personal_Screen_Init();
// The start menu's main panel while the staff button is chosen: the staff
// page's picture, centred on the page.
void Personal_Panel_Zeichnen(Menue_Icon* icon, uint32_t flags);
