// The rules of the advertising screen that do not depend on its drawing:
// where a sponsor's offer picture may be dropped, the hint when it does not
// fit, and the help texts of the advertising spaces.
#pragma once

#include <string>

struct Werbung_Team_Daten;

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
