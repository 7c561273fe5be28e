// The league and club chooser: the leagues of the current club's country and
// of every other country, each opening the list of its clubs, appended to a
// context menu. Screens that let the player pick any club use it.
#pragma once

struct Menue_Kontextmenue;

// Appends the chooser to the menu from entry `erster` on: a heading with the
// current club's country and one entry per league of that country, then a
// heading for the other countries and their leagues. Each league entry opens
// the list of its clubs, the current club ticked; choosing a club calls the
// handler with its number. The entries that do not fit are left out. Returns
// the number of the first entry after the chooser.
int Liga_Verein_Kontextmenue(Menue_Kontextmenue* menue, int erster, void (*handler)(int team), int aktuell);
