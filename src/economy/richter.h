// The daily arbiter: everything one party asked of another and that waits for
// an answer or for competing requests is settled here once a day, in a fixed
// order. It keeps one list of pending entries (transfer and contract offers,
// training-camp bookings, friendly-match requests, agreed moves at contract
// end) and walks the managers' question items in the news store.
//
// Transfer offers: clubs bid for players (a manager, his assistant, or a
// computer club on the weekly market); on the player's decision day the owning
// club checks its squad, the bidders are checked, and the best offer wins.
// Money inside an offer is kept in thousands as unsigned 16-bit numbers, so
// every amount is clamped to 65,535 thousand when an offer is built.
#pragma once

#include <cstdint>
#include <map>

#include "records/haken.h"

struct Disk_Datei;

// Kinds of arbiter entries (the list key).
constexpr uint32_t RICHTER_ANGEBOT = 1;       // a transfer or contract offer
constexpr uint32_t RICHTER_CAMP = 2;          // a training-camp booking
constexpr uint32_t RICHTER_FREUNDSCHAFT = 3;  // an accepted friendly-match request
constexpr uint32_t RICHTER_SPIELANFRAGE = 4;  // a friendly-match proposal
constexpr uint32_t RICHTER_MARKE = 7;         // a move at contract end agreed

constexpr int RICHTER_ANGEBOT_BYTES = 28;
constexpr int RICHTER_ANFRAGE_BYTES = 44;
constexpr int RICHTER_MARKE_BYTES = 6;
constexpr int RICHTER_MAX_ANGEBOTE = 30;       // open offers per player
constexpr int RICHTER_MAX_BIETER = 7;          // bidders that meet for one player
constexpr int32_t RICHTER_BETRAG_MAX = 65535;  // thousands an offer can carry

// Squad minimum per position group (goalkeepers, defenders, midfielders, strikers).
constexpr int RICHTER_KADER_MINIMUM[4] = {2, 4, 5, 3};
// Results of Richter_Get_Transfer_Artzahl above and below the minimum.
constexpr int32_t RICHTER_UEBER_MINIMUM = 100;
constexpr int32_t RICHTER_UNTER_MINIMUM = 9999;

// A transfer or contract offer; 28 bytes in the list and the save game.
//  - fee 0 and loan fee 0: a contract; an extension when bidder = owner,
//    otherwise a move free of fee when the present contract ends;
//  - fee 0 and loan fee > 0: a loan;  - fee > 0: a transfer.
struct Transfer_Angebot {
  int32_t tag = 0;     // day of the offer
  int32_t mittel = 0;  // the bidder's means, 0..400; 100 and more: decided at once
  int16_t bieter = -1;
  int16_t besitzer = -1;
  int16_t spnr = -1;
  uint16_t abloese = 0;      // thousands
  uint16_t leihgebuehr = 0;  // thousands
  uint16_t gehalt = 0;       // thousands a year
  uint16_t monate = 0;
  uint8_t erledigt = 0;
  int8_t geduld = -1;      // weeks a computer club waits for a manager's answer; -1 none
  uint8_t akzeptiert = 0;  // the owner's manager accepted it
  // The bidder's manager made it himself on the offer screen: it stands as he
  // made it, and only his own clicks raise it in an auction, even when an
  // assistant looks after the club's transfers.
  uint8_t vom_manager = 0;
};

// The camp module's request row (44 bytes): its slot, the requesting club, the
// camp (or the friendly's partner) and the first and last day; the rest of the
// row is the camp module's and travels unchanged.
struct Richter_Anfrage {
  uint8_t slot = 0;
  int32_t team = -1;
  int32_t partner = -1;  // the camp, or the partner club
  int32_t erster_tag = 0;
  int32_t letzter_tag = 0;
  uint8_t rest[24] = {};
};

// What the arbiter settled since the game started (not saved): for the season
// driver's figures.
struct Richter_Zaehler {
  int64_t transfers = 0;        // moves for a fee or on loan, and signings from the market
  int64_t vertragsende = 0;     // moves agreed for the end of a contract, when they happen
  int64_t verlaengerungen = 0;  // contracts renewed at the same club
  int64_t geplatzt = 0;         // players whose offers found no agreement
  // Of `transfers`: moves for a fee (loans apart), their fees and the
  // players' market values at the move (thousands), and signings from the market.
  int64_t mit_abloese = 0;
  int64_t abloese_summe = 0;
  int64_t marktwert_summe = 0;
  int64_t vom_markt = 0;
  // Players each club took in (moves, market signings, ends of contracts).
  std::map<int32_t, int32_t> zugaenge;
};
Richter_Zaehler Richter_Zaehler_Lesen();

void Richter_Init();
void Richter_Exit();
// The save-game section: the arbiter list in the list format. The reader
// refuses entries of an unknown kind or size.
bool Richter_Speichern(Disk_Datei* datei);
bool Richter_Laden(Disk_Datei* datei);
// Entries of one kind (all with 0) in the list.
int Richter_Anzahl(uint32_t art);

// The daily step: offers of all due players, expired and answered questions,
// camp bookings and accepted friendlies, then friendly proposals.
void Richter_Jeden_Tag();

// Requests of the camp module: the row takes slot and team and goes in as a
// camp booking or a friendly proposal (slot -1 leaves the row as it is).
void Richter_Camp_Anfrage(const Richter_Anfrage& anfrage, int slot, int team);
void Richter_Spielanfrage(const Richter_Anfrage& anfrage, int slot, int team);

// ---- transfer offers ----

// Builds an offer dated today (amounts in thousands, clamped to what an offer
// holds) and hands it in. A computer club bidding for a manager's player has
// 12..25 weeks of patience. `vom_manager`: the bidder's manager made it.
bool Richter_Angebot_Eintragen(int bieter, int besitzer, int spnr, int32_t abloese, int32_t leihgebuehr, int32_t gehalt,
                               int32_t monate, int32_t mittel, bool vom_manager = false);
// Enters an offer: one of the same bidder to the same owner for the player is
// replaced; with 30 offers the computer offer of least means that is not
// settled gives way, else the new one is dropped (false). Starts the player's
// decision counter and tells a managed owner.
bool Richter_Angebot_Abgeben(const Transfer_Angebot& angebot);
// The number of open offers for the player; with `angebote` up to `max` of
// them, best first (fee against the player's value). `zugesagt`: the bidder
// whose offer the owner accepted, -1 none.
int Richter_Get_Spieler_Angebote(int spnr, Transfer_Angebot* angebote, int max, int* zugesagt);
// Whether an open offer for the player exists from that owner (-1 any) and
// bidder (-1 any), not counting `ausser` (-1 none).
bool Richter_Angebot_Suchen(int spnr, int besitzer, int bieter, int ausser);
// Removes the offer of the same bidder, owner and player unless it was
// accepted (false then); a managed bidder is told when `melden`.
bool Richter_Angebot_Ablehnen(const Transfer_Angebot& angebot, bool melden);
// Removes every open offer for the player that is not settled.
void Richter_Transfer_Angebote_Loeschen(int spnr);
// Without outputs: whether anything lies with the arbiter for the player
// (status bit 0x04). With them: whether a move at contract end is agreed, to
// which club and at what salary (thousands).
bool Richter_Spieler_Hat_Angebot(int spnr, int* team = nullptr, int* wert = nullptr);
void Richter_Spieler_Angebot_Loeschen(int spnr);
// The owner's count of available players in the player's position group:
// `prozent` 100 above the minimum, 9999 below it, at the minimum a random
// 140..170 (goalkeepers 165..195); `rand` = count - minimum. False without a
// result pointer or owner.
bool Richter_Get_Transfer_Artzahl(int spnr, int32_t* prozent, int32_t* rand);
// The owner's manager accepted the offer of `team` for the player.
void Richter_Internet_Client_Akzeptiere_Spieler_Angebot(int team, int spnr);
// Settles the offers of every due player (-1, the daily step) or of one.
bool Richter_Check_Spieler_Angebote(int spnr);
// A move agreed for the end of the contract, due now that the contract at
// `team` ran out: the player joins his new club. False when none is agreed
// (or the new club has no room; he then waits).
bool Richter_Vertragsende_Wechsel(int team, int spnr);

// The computer clubs' weekly transfer market: the market and every ordinary
// club, shuffled, look for buyers for their players.
void Richter_Spieler_Transfer_Marktplatz();
void Richter_Spieler_Transfer_Suche_Spieler(const int32_t* teams, int anzahl);
