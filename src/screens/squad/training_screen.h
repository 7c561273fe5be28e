// The training screen of the squad strip: the manager drags training units
// ("Bälle") onto the fourteen field-player training kinds and the seven
// goalkeeper units ("Handschuhe") onto the three goalkeeper kinds, puts up to
// three players per kind into individual training, steps the tactic settings
// his players practise and watches the squad's training exhaustion. The plan
// lives in the club's team record, where the daily training reads it. While an
// assistant covers the training, balls and gloves stay where he put them;
// individual training stays the manager's.
#pragma once

#include <cstdint>
#include <vector>

#include "model/spieler_training.h"  // Spieler_Training_Einzel_Anzahl

struct Menue_Icon;
struct Menue_Kontextmenue;

constexpr int TRAINING_FELD_ARTEN = 14;
constexpr int TRAINING_TORWART_ARTEN = 3;
constexpr int TRAINING_ALLE_ARTEN = TRAINING_FELD_ARTEN + TRAINING_TORWART_ARTEN;
constexpr int TRAINING_PLAETZE = 3;  // players in individual training per kind
constexpr int TRAINING_MAX_EINHEITEN = 5;
constexpr int TRAINING_HANDSCHUHE = 7;
constexpr int TRAINING_MAX_BAELLE = 49;

// Icons of the screen.
constexpr int TRAINING_ICON_ART = 1477;        // 1477..1493: the kinds' labels
constexpr int TRAINING_ICON_HANDSCHUH = 1499;  // 1499..1506
constexpr int TRAINING_ICON_BALL = 1507;       // 1507..1555
constexpr int TRAINING_ICON_MARKE = 1557;      // 1557..1607: kind x 3 + place
constexpr int TRAINING_ICON_TAKTIK = 1617;     // 1617..1624: the practised tactics
constexpr int TRAINING_ICON_FELD = 1625;       // 1625..1638 field kinds, 1640..1642 goalkeeper kinds
constexpr int TRAINING_ICON_VORRAT = 1639;     // the balls not placed
constexpr int TRAINING_ICON_VORRAT_TEXT = 1643;
constexpr int TRAINING_ICON_ERSCHOEPFUNG = 1644;
constexpr int TRAINING_ICON_INTENSITAET = 1645;  // the intensity bar: how many balls the manager may place
constexpr int TRAINING_ICON_PANEL = 1646;
constexpr int TRAINING_ICON_ZEILE = 2420;  // 2420..2442: the squad list's rows on the screen
constexpr int TRAINING_ZEILEN = 23;
// The squad list's scroll bar and knob (shown when the squad outgrows the
// rows), and the heading over the two columns of tactic controls.
constexpr int TRAINING_ICON_BALKEN = 1494, TRAINING_ICON_KNAUF = 1495;
constexpr int TRAINING_ICON_TAKTIK_KOPF = 1496;
constexpr int TRAINING_BILD_PANEL = 4246;  // the page's panel picture
constexpr int TRAINING_ICON_KNOPF = 802;   // the squad strip's training button

// Names of the training kinds 0..16 ("" outside).
const char* Training_Art_Name(int art);
// The attribute a kind trains: the field kinds their own number, the
// goalkeeper kinds the keepers' three from 21 on; -1 outside.
constexpr int TRAINING_ERSTES_TORWART_ATTRIBUT = 21;
int Training_Art_Attribut(int art);

// A kind's history for a player of the manager's club, from the manager's
// development records: his recorded weekly values of the kind's attribute,
// the last 51 at most, oldest first, and the trend 0 (steeply down) .. 4
// (steeply up) of his value now against the first recorded one, at the
// limits -40, -10, 10 and 40 (a tenth of them for the one-byte attributes
// of kinds 9 and up). False when the player is not among the records.
constexpr int TRAINING_VERLAUF_WOCHEN = 51;
struct Training_Verlauf {
  std::vector<int32_t> werte;
  int trend = 2;
};
bool Training_Verlauf_Lesen(int team, int spnr, int art, Training_Verlauf* verlauf);

// The kind of a kind label, field, ball, glove or marker icon, -1 for any
// other; `torwart` tells a goalkeeper kind (or a glove, or the marker of a
// goalkeeper kind). A null `torwart` is logged and gives -1.
int Spieler_Einsetzen_Get_Training_Nummer_Aus_Icon(const Menue_Icon* icon, bool* torwart);
// Kind and place of the player in the club's individual training; -1 (both)
// when he has none.
int Spieler_Einzeltraining_Suchen(int team, int spnr, int* art, int* platz);
// A unit (a ball, or a glove with `handschuh`) lying on kind `von` (-1 the
// reservoir) dropped on kind `ziel` (-1 outside every kind). Refusals are told
// in a requester; true when the plan changed.
bool Spieler_Training_Einheit_Ablegen(int team, bool handschuh, int von, int ziel);
// The player put into individual training of kind `ziel` (-1: out of it).
// True when the table changed.
bool Spieler_Training_Einzeltraining_Move(int team, int spnr, int ziel);
// A player dragged from a list onto kind `ziel`: only the club's own players
// who are not on trial, a goalkeeper only to a goalkeeper kind and a field
// player only to a field kind, and nobody who already trains alone in some
// kind (moving between kinds is his marker's business). Refusals are told;
// true when he was entered.
bool Spieler_Training_Einzeltraining_Aufnehmen(int team, int spnr, int ziel);
// Goalkeepers only to goalkeeper kinds, field players never to them; the
// refusal is told. True when allowed.
bool Spieler_Training_Torwart_Pruefen(int team, int spnr, bool torwart_art);
// The context menu's action: the field plan (or with `handschuh` the
// goalkeeper plan) spread anew by the manager's preset.
void Spieler_Training_Verteilen(int team, bool handschuh);
// The squad's training exhaustion: the mean over its available players, 0 without any.
int Spieler_Training_Erschoepfung(int team);
// The balls the manager may place (the intensity bar, 0..49).
int Training_Intensitaet(int team);
void Training_Intensitaet_Setzen(int team, int baelle);

// The squad strip's training button: with the open message it builds the
// screen; otherwise it registers the squad strip and opens it.
void Training_Screen_Bauen(Menue_Icon* icon, uint32_t flags);
bool Training_Screen_Offen();
// The kinds lit while a player is dragged over the page: 1 the field kinds,
// 2 the goalkeeper kinds, 0 none.
int Training_Hervorhebung();
// Lays out and redraws the screen when it is open (after a change elsewhere).
void Training_Screen_Neu();
// The players of the squad list in their order (goalkeepers first), and the
// first of them the rows show now.
const std::vector<int32_t>& Training_Liste();
int Training_Liste_Erste();
// The squad strip's training button, as a table for the line-up screen.
Menue_Icon* Training_Screen_Leiste();
void Training_Screen_Init();
// The start menu's main panel while the training button is chosen: the page's
// panel picture, centred on the page.
void Training_Panel_Zeichnen(Menue_Icon* icon, uint32_t flags);
