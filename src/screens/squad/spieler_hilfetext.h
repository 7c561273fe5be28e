// The hover text of a player icon: who he is and where he plays, his league
// record, contract, form and strength, suspension, injury and doctor, trial or
// release, individual training, insurance, offers and retirement, in one text.
// The icon's first user word is the player, the second the club in whose list
// the icon stands.
#pragma once

#include <cstddef>
#include <cstdint>

struct Menue_Icon;

constexpr std::size_t SPIELER_HILFETEXT_GROESSE = 1020;

// The composed text, in one buffer that the next call overwrites.
const char* Spieler_Screen_Hilfetext_Spieler(Menue_Icon* icon);
// The same for a player and club given directly.
const char* Spieler_Hilfetext(int spnr, int team);
// Appends the field player's strength line ("^lK=..., Schnitt ohne/mit Form=")
// to a text of at most `groesse` bytes.
void Spieler_Screen_Hilfetext_Staerke(char* text, std::size_t groesse, int spnr);
// Strength with form: form F (0..99) takes off at most a fifth.
int32_t Spieler_Staerke_Mit_Form(int32_t staerke, int32_t form);
// The unit with its plural suffix ("Monat"/"Monate", "Woche"/"Wochen").
const char* Spieler_Hilfetext_Einheit(int anzahl, const char* einzahl, const char* endung);
// The help text of an individual-training slot: "%s trainiert %s".
const char* Spieler_Einzeltraining_Hilfetext(Menue_Icon* icon);
