// Injuries: the lottery that picks one of the injuries a player can suffer
// (records/spieler_verletzungen.h), in a match or in everyday life, and what
// it does to the player and tells his manager.
#pragma once

// Injures the player of `teamnr` and returns the injury's number; an injured
// player keeps the injury he has. Outside a match a keeper is spared two times
// in three (-1), and the manager of a team reads where it happened; in a match
// only the injuries that a match can cause are drawn, without a message.
int Spieler_Verletzen(int teamnr, int spnr, bool im_spiel);
