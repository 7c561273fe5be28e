// The contract page of the player screen: the active manager offers for
// another club's player (to buy him at once, to take him over when his
// contract ends, to borrow him), signs a transfer-market player, or offers
// one of his own a new contract. The page composes the offer, checks what it
// can at once and hands it to the arbiter of offers, which decides on a
// later day and answers by mail. It also lists every offer that lies for the
// player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/richter.h"

// Icons of the page.
constexpr int VERTRAG_ICON_GEHALT = 806;
constexpr int VERTRAG_ICON_ABLOESE = 807;
constexpr int VERTRAG_ICON_LEIHE = 808;
constexpr int VERTRAG_ICON_MONATE = 809;
constexpr int VERTRAG_ICON_ABGEBEN = 810;
constexpr int VERTRAG_ICON_ASSISTENT =
    811;                                 // while the assistant holds the transfers: says so, a click takes them over
constexpr int VERTRAG_ICON_ZEILE = 830;  // 830..859: rows of the offers list
constexpr int VERTRAG_ZEILEN = 30;
constexpr int VERTRAG_BILD_ABGEBEN = 5471;

// A loan needs this many contract months left.
constexpr int32_t VERTRAG_LEIHE_MIN_MONATE = 18;
// The means an offer of the manager's own carries to the arbiter.
constexpr int32_t VERTRAG_MITTEL_MANAGER = 100;
// The club would not sell at any price.
constexpr int32_t VERTRAG_VERKAUFT_NICHT = 9999;

// The rockers in the order salary, buy fee, loan fee, length.
enum Vertrag_Wippe : int { WIPPE_GEHALT, WIPPE_ABLOESE, WIPPE_LEIHE, WIPPE_MONATE, VERTRAG_WIPPEN };

// The offer in preparation and what the page lets the manager change.
struct Vertrag_Entwurf {
  int team = -1;      // the club the screen shows
  int besitzer = -1;  // the club the offer goes to
  int spnr = -1;
  int aktiv = -1;                      // the bidding club
  int32_t aufschlag = 100;             // the squad-shortage surcharge in percent
  int32_t rest_monate = 0;             // the present contract's months left
  int32_t schaetzung = 0;              // fee estimate with the surcharge (thousands)
  int32_t werte[VERTRAG_WIPPEN] = {};  // salary, buy fee, loan fee (thousands), months
  int32_t minimum[VERTRAG_WIPPEN] = {10, 0, 0, 12};
  int32_t maximum[VERTRAG_WIPPEN] = {9999, 9999, 9999, 60};
  bool frei[VERTRAG_WIPPEN] = {};        // the rocker can be changed
  bool frei_basis[VERTRAG_WIPPEN] = {};  // ... while no loan fee is offered
  bool leihe_moeglich = false;           // the loan rocker is in play at all
};

// The surcharge percentage for the player of the club, as the bidding club
// sees it: 100 for the market and the youth team and for the bidder's own
// club; a club at its squad minimum asks 175 for a goalkeeper and 150 for
// any other player; 9999 and more: it does not sell.
int32_t Spieler_Vertrag_Aufschlag(int team, int spnr, int aktiv);
// The offer as the page starts it for the player of the club shown.
Vertrag_Entwurf Spieler_Vertrag_Vorbereiten(int team, int spnr, int aktiv);
// Applies what a loan fee above 0 locks (salary, buy fee, the length within
// the remaining contract) after a rocker changed.
void Spieler_Vertrag_Wippen_Pruefen(Vertrag_Entwurf& e);
// An offer the manager took back: the page keeps its terms, and when it opens
// again for the same player and the same clubs, Wiederholen puts them back
// into the rockers that may be changed (a loan only while one is possible),
// until an offer for the player is handed in.
void Spieler_Vertrag_Zurueckgezogen(const Transfer_Angebot& a);
void Spieler_Vertrag_Entwurf_Wiederholen(Vertrag_Entwurf& e);
// While the bidding club's own offer for the player lies with the arbiter,
// the rockers that may be changed show its terms: the page set up again
// after an offer, or opened later, shows what was offered, not what the
// player asks.
void Spieler_Vertrag_Eigenes_Angebot_Zeigen(Vertrag_Entwurf& e);
// Forgets the terms kept (another game is loaded).
void Spieler_Vertrag_Vergessen();
// Hands the offer in: the notice the manager reads, and whether the offer
// went to the arbiter. A takeover offer to a club without a real league is
// refused at once.
struct Vertrag_Abgabe {
  std::string meldung;
  bool eingereicht = false;
};
Vertrag_Abgabe Spieler_Vertrag_Abgeben(const Vertrag_Entwurf& e);
// The offers that lie for the player, in the list's order: the active
// club's own first, then those of human managers, then the others by the
// bidder's name.
std::vector<Transfer_Angebot> Spieler_Vertrag_Angebote_Sortiert(int spnr, int aktiv, int* zugesagt);
// One row of the offers list (numbered from 1).
std::string Spieler_Vertrag_Zeile(const Transfer_Angebot& a, int nummer, bool fixiert);
// The squad situation of the club shown (empty when it asks no surcharge).
std::string Spieler_Vertrag_Kader_Text(const Vertrag_Entwurf& e);

// The page on the player screen.
void Spieler_Vertrag_Seite_Oeffnen(int team, int spnr);
void Spieler_Vertrag_Seite_Schliessen();
// The page body below the contract block (the player screen draws it).
std::vector<std::string> Spieler_Vertrag_Seite_Zeilen(int team, int spnr);
const Vertrag_Entwurf& Spieler_Vertrag_Entwurf();
