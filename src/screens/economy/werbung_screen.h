// The advertising screen, a page of the money frame: the stadium with its 17
// advertising spaces, the sponsors' logos, the club's image, the season
// target and the international switch that feed it, the three marketing
// agencies and a panel telling about the space or sponsor under the mouse.
// A sponsor's logo opens its offers; an offer's picture dropped on a free
// space of its kind signs the contract. The rules of that drop, the help
// texts of the spaces and the sponsors' readiness do not depend on the
// drawing and are open to the callers.
#pragma once

#include <cstdint>
#include <string>

struct Menue_Icon;
struct Werbung_Team_Daten;

constexpr int WERBUNG_ICON_SEITE = 2071;  // the money frame's page button
constexpr int WERBUNG_ICON_PANEL = 2072;
constexpr int WERBUNG_ICON_SUMME = 2073;    // the total income line
constexpr int WERBUNG_ICON_STADION = 2074;  // the stadium picture under the spaces
constexpr int WERBUNG_ICON_FLAECHE = 2075;  // 2075..2091, one per contract slot
constexpr int WERBUNG_ICON_ANSEHEN = 2092;  // the image bar
constexpr int WERBUNG_ICON_ZIEL = 2093;     // the season target field
constexpr int WERBUNG_ICON_INTERNATIONAL = 2094;
constexpr int WERBUNG_ICON_AGENTUR = 2095;  // 2095..2097, one per task
constexpr int WERBUNG_ICON_INFO = 2098;
constexpr int WERBUNG_ICON_LOGO = 2100;         // 2100..2119, one per sponsor
constexpr int WERBUNG_ICON_ANGEBOTE = 2120;     // the offers window's heading
constexpr int WERBUNG_ICON_ANGEBOT = 2121;      // 2121..2124, one offer picture per kind
constexpr int WERBUNG_ICON_ANGEBOTE_ZU = 2125;  // closes the offers window
constexpr int WERBUNG_ICON_STATUS = 2126;

// The hint for an offer picture of kind `art` dropped on contract slot `slot`
// (-1: not on a space): the kind's hint on a space of another kind or off
// the spaces, the rented notice on a rented space, empty when it fits.
std::string Werbung_Ablage_Hinweis(const Werbung_Team_Daten& daten, int art, int slot);
// The drop as the screen takes it: the hint in the club's requester, or the
// contract signed. True when signed.
bool Werbung_Screen_Ablegen(int team, int sponsor, int art, int slot);
// The help text of a space of that kind, rented or free; null for an
// unknown kind (logged).
const char* Werbung_Flaechen_Hilfe(int art, bool vermietet);

// Whether the sponsor takes the club on at all: its image with the club
// meets the sponsor's demand scaled by the club's league factor, and it
// holds fewer than five of the club's spaces.
bool Werbung_Sponsor_Bereit(int team, int sponsor);
// Whether the sponsor's offer picture of that kind is live: it takes the club
// on and still wants spaces of the kind.
bool Werbung_Angebot_Aktiv(int team, int sponsor, int art);
// Why an offer picture is not live, as the club's requester says it.
std::string Werbung_Angebot_Absage(int team, int sponsor, int art);

// Opens the page in the money frame (its page button), or refreshes it.
void Werbung_Screen_Bauen(Menue_Icon* icon, uint32_t flags);
bool Werbung_Screen_Offen();
// Puts the page button up beside the money frame's other page buttons.
void Werbung_Screen_Knopf_Zeigen();
// The sponsor whose logo was clicked last (-1 none), and that click: the
// refusal when none of its offers is live, else its offers window.
int Werbung_Screen_Sponsor();
void Werbung_Screen_Sponsor_Waehlen(int sponsor);
bool Werbung_Screen_Angebote_Offen();
void Werbung_Screen_Init();
