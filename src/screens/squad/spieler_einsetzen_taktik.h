// The controls of the line-up screen that are not about single players: the
// eight tactic settings of the team, each stepping through three values, the
// commitment bar, and the button that passes the tactics on to training.
// While an assistant handles the tactics they are shown locked, and a click
// asks whether the manager takes the task back.
#pragma once

#include <cstdint>

struct Menue_Icon;

constexpr int TAKTIK_REGLER = 8;
constexpr int EINSETZEN_ICON_TAKTIK = 1258;  // 1258..1265
constexpr int EINSETZEN_ICON_TAKTIK_TRAINING = 1266;
constexpr int EINSETZEN_ICON_EINSATZ_BALKEN = 1282, EINSETZEN_ICON_EINSATZ_KNOPF = 1283;
constexpr int EINSETZEN_ICON_EINSATZ_TEXT = 1298;
// The training screen shows the eight controls twice: the current tactics
// (the same click as here) and the tactics the players practise.
constexpr int TRAINING_ICON_SPIEL_TAKTIK = 1609;       // 1609..1616
constexpr int TRAINING_ICON_TRAINIERTE_TAKTIK = 1617;  // 1617..1624

// The control's name ("Kurze bis lange Bälle" ...) and the name of its value 0..2.
const char* Spieler_Einsetzen_Taktik_Name(int regler);
const char* Spieler_Einsetzen_Taktik_Wert_Name(int regler, int wert);
// The team's current setting of a control, 0..2 (0 when the team has none).
int Spieler_Einsetzen_Taktik_Lesen(int team, int regler);
// Steps the control to its next value, 2 wrapping to 0; the new value.
int Spieler_Einsetzen_Taktik_Weiter(int team, int regler);
// Copies the eight current settings into the trained ones.
void Spieler_Einsetzen_Taktik_Trainieren(int team);
// The commitment 0..99 from a place on the bar (0 at its left end).
int Spieler_Einsetzen_Einsatz_Aus_Position(int x, int breite);
// Whether an assistant handles the team's tactics.
bool Spieler_Einsetzen_Assi_Taktik(int team);

// The icon table of the controls, ended by a record numbered -1; their
// enabled state follows the tactics assistant.
Menue_Icon* Spieler_Einsetzen_Taktik_Tabelle();
void Spieler_Einsetzen_Taktik_Sperren(int team);
// The help of all the tactic controls: the line-up screen's and the
// training screen's current ones, and the training screen's practised ones.
const char* Spieler_Einsetzen_Taktik_Hilfetext_Procedure(Menue_Icon* icon);
// The help text drawn into a picture with the quality bar below it: (quality
// + 5) / 10 blocks, TAKTIK_BALKEN_DX pixels apart from x TAKTIK_BALKEN_X. The
// help panel's picture form of it; the text itself without the fonts (no
// screen yet).
constexpr int TAKTIK_BALKEN_X = 38, TAKTIK_BALKEN_DX = 11, TAKTIK_BALKEN_H = 6;
const char* Spieler_Einsetzen_Taktik_Hilfebild(const char* text, int qualitaet);
// An assistant of the club set its training plan or its effort: the
// training screen or the line-up screen's effort bar show it at once when
// they are up for that club.
void Spieler_Einsetzen_Assi_Anzeige(int team);
// The click of a current-tactics control (line-up or training screen): steps
// it on, or under a tactics assistant asks for the task back; true when the
// assistant gave it back.
bool Spieler_Einsetzen_Taktik_Klick(Menue_Icon* icon, uint32_t flags);
