// The bank: every club's balance, the managers' accounts with their weekly
// bookings by category, the three currencies and the money texts. Every payment
// of the game goes through Bank_Buchen and every amount shown through Geld_String.
#pragma once

#include <cstdint>

struct Disk_Datei;

// A sum of money in some currency: whole units, cents as the fraction.
using Betrag = float;

constexpr int BANK_TEAMS = 1000;     // every team number 0..999 has a balance
constexpr int BANK_BUCHUNGEN = 500;  // the ring of bookings of one account
constexpr int BANK_WAEHRUNGEN = 3;
constexpr int BANK_ZINSSAETZE = 17;
// The table of interest rates (per cent a year), by index.
constexpr int BANK_ZINS_ANLAGE = 0;         // deposit rates by term class 0..6
constexpr int BANK_ZINS_KREDIT = 7;         // loan rates by term class 0..6
constexpr int BANK_ZINS_GUTHABEN = 14;      // on a positive current-account balance
constexpr int BANK_ZINS_DISPO = 15;         // overdraft within the credit line
constexpr int BANK_ZINS_UEBERZIEHUNG = 16;  // beyond it
constexpr int BANK_BOERSEN = 3;
constexpr int BANK_AKTIEN = 13;  // share slots of one exchange
constexpr int BANK_KURS_HISTORIE = 30;
constexpr float BANK_BETRAG_MAX = 1.2e9f;  // amounts shown and balances asked for are capped here
constexpr int32_t BANK_AUS = -1000000000;  // balance and assets while the bank is off

// Booking categories. A booking's category byte carries the category in its low
// seven bits and the direction in bit 7 (set: money in).
enum Buchungskategorie : uint8_t {
  BUCHUNG_OHNE = 0,  // the career module's bookings; only in the totals
  BUCHUNG_AKTIEN = 1,
  BUCHUNG_GELDANLAGE = 2,
  BUCHUNG_KREDIT = 3,
  BUCHUNG_BANDE = 4,
  BUCHUNG_UEBERTRAGUNGSRECHTE = 5,
  BUCHUNG_TEAM_AUSRUESTUNG = 6,
  BUCHUNG_TRIKOT = 7,
  BUCHUNG_OEFFENTLICHKEIT = 8,
  BUCHUNG_MERCHANDISING = 9,
  BUCHUNG_FANARBEIT = 10,
  BUCHUNG_DAUERKARTEN = 11,
  BUCHUNG_RENOVIERUNG = 12,
  BUCHUNG_EINTRITT = 13,
  BUCHUNG_NEUBAU = 14,
  BUCHUNG_EREIGNISSE = 15,
  BUCHUNG_IMBISSBUDEN = 16,
  BUCHUNG_17 = 17,
  BUCHUNG_STEUERZAHLUNG = 18,
  BUCHUNG_STEUERRUECKZAHLUNG = 19,
  BUCHUNG_GUTHABENZINSEN = 20,
  BUCHUNG_UEBERZIEHUNGSZINSEN = 21,
  BUCHUNG_STRAFEN = 22,
  BUCHUNG_TRAININGSLAGER = 23,
  BUCHUNG_FEIERN = 24,
  BUCHUNG_PSYCHOLOGE = 25,
  BUCHUNG_SPIELERGEHAELTER = 26,
  BUCHUNG_VERSICHERUNGSPRAEMIEN = 27,
  BUCHUNG_VERSICHERUNGSZAHLUNG = 28,
  BUCHUNG_SPIELERPRAEMIEN = 29,
  BUCHUNG_TRANSFEREINNAHMEN = 30,
  BUCHUNG_TRANSFERAUSGABEN = 31,
  BUCHUNG_SPIELERPRAEMIEN_2 = 32,
  BUCHUNG_ARZTGEHAELTER = 33,
  BUCHUNG_ASSIGEHAELTER = 34,
  BUCHUNG_JUGENDARBEIT = 35,
  BUCHUNG_PREISE = 36,
  BUCHUNG_JUGENDARBEIT_2 = 37,
  BUCHUNG_JUGENDARBEIT_3 = 38,
  BUCHUNG_FANARTIKELVERKAUF = 39,
  BUCHUNG_SPENDEN = 40,
  BUCHUNG_AUSGLEICHFOND_EIN = 41,
  BUCHUNG_AUSGLEICHFOND_AUS = 42,
  BUCHUNG_NIX = 255,
};
constexpr uint8_t BUCHUNG_EINGANG = 0x80;  // direction bit: money in
constexpr uint8_t BUCHUNG_KATEGORIE_MASKE = 0x7F;

// One booking of an account's ring.
struct Bank_Buchung {
  Betrag betrag;      // debits stored positive
  uint32_t tag;       // day number of its last change
  uint8_t kategorie;  // category and direction bit
};

// A club's account, an element of the account list keyed by its team number.
struct Bank_Konto {
  Bank_Buchung buchungen[BANK_BUCHUNGEN];
  uint32_t ring_index;    // the slot the next new booking takes
  Betrag dispo;           // how far the balance may go below 0
  Betrag steuer_gewinn;   // taxable profit since the last 1 July
  Betrag steuer_bezahlt;  // tax paid at the last 1 July
  uint8_t waehrung;
  uint8_t hinterziehung;  // tax-evasion flag
};

// A loan (negative amounts) or fixed-term deposit, an element of the loan/deposit
// list keyed by the owner's team number.
struct Bank_Anlage {
  Betrag endbetrag;  // paid or taken on the due day
  Betrag betrag;     // the principal
  uint32_t faellig;  // due day number
  uint32_t start;    // start day number
  float zins;        // per cent a year
};

// A share holding, an element of the holdings list keyed by the club's team number.
struct Bank_Aktie {
  uint32_t boerse;
  uint32_t slot;
  int32_t anzahl;
  float kosten;  // total purchase cost of the shares still held
};

// One stock exchange; prices are in the exchange's currency.
struct Boerse {
  char name[30];
  uint8_t waehrung;
  char aktien_namen[BANK_AKTIEN][30];
  uint8_t teams[BANK_AKTIEN];  // listed clubs of the league exchange, 255 none
  float kurs[BANK_AKTIEN];
  float historie[BANK_AKTIEN][BANK_KURS_HISTORIE];  // oldest first
  float ziel[BANK_AKTIEN];
  float trend[BANK_AKTIEN];   // per cent a day
  int32_t tage[BANK_AKTIEN];  // days left in the current trend
  float boersen_trend;
  int32_t index_punkte;
};

// Money and number texts. Both live in the temporary string ring, so that one
// message can carry as many of them as it needs.
// cents: 1 always, 0 when not zero, -1 never; currency -1: that of the team's account.
const char* Geld_String(Betrag betrag, int32_t team, int8_t waehrung, int8_t cents);
// flags: width in bits 0..5, bit 6 no thousands dots, bit 7 clears the target
// before the text is appended to it.
const char* Zahl_String(char* ziel, int32_t wert, uint8_t flags);

// Moves money from payer to payee (-1: outside the game). currency: the one the
// amount is given in, -1 the accounts' own. force: take it even beyond the
// payer's balance and credit line. False when the bank is off, the amount is
// zero or the debit is refused; a refused debit changes nothing.
bool Bank_Buchen(int32_t zahler, int32_t empfaenger, Betrag betrag, uint8_t kategorie, int8_t zwingen, int8_t waehrung);

// Told of every booking that went through, as it was asked for, and of the
// debt interest that a club without account pays without a booking (the
// season runs check that balances move by nothing else); null for none.
using Bank_Beobachter = void (*)(int32_t zahler, int32_t empfaenger, Betrag betrag, uint8_t kategorie, int8_t waehrung);
void Bank_Beobachter_Setzen(Bank_Beobachter beobachter);

int32_t Bank_Kontostand(int32_t team, bool mit_dispo, int8_t waehrung);
// The credit line: an account's, set every 1 July; a club without account has
// the one its standing gives at the time.
Betrag Bank_Dispo(int32_t team, int8_t waehrung);
// True when the club has an account.
bool Bank_Dispo_Setzen(int32_t team, Betrag betrag, int8_t waehrung);
int32_t Bank_Steuer_Gewinn(int32_t team);
int32_t Bank_Vermoegen(int32_t team, int8_t waehrung);
int8_t Bank_Waehrung(int32_t team);

bool Bank_Konto_Anlegen(int32_t team, int32_t startguthaben, int8_t waehrung);
bool Bank_Konto_Loeschen(int32_t team);
Bank_Konto* Bank_Konto_Suchen(int32_t team);

// Sum of the bookings of one week of the season (-1: every day up to today) in
// one category (0: any) and direction (bit 7 of the category: money in).
Betrag Bank_Kategorie_Summe(int32_t team, int32_t woche, uint8_t kategorie);
bool Bank_Kategorie_Steuerrelevant(uint8_t kategorie);

// The control states a new human manager starts with on the economy and
// planning screens (tabs, chosen buttons, scroll knobs in pixels), written into
// his icon-state block; the manager module calls it once for every new
// manager, after its own presets.
void Bank_Icons_Vorbelegen(int32_t team);

// The bank screen's controls, kept with the bank so that they travel with it
// in the save game: the chosen exchange (0..2) and share slot, the amount and
// share count of its rockers and the term index 0..6.
struct Bank_Screen_Steuerung {
  uint8_t* boerse;
  uint8_t* aktie;
  float* betrag;
  int32_t* laufzeit;
  int32_t* anzahl;
};
Bank_Screen_Steuerung Bank_Screen_Werte();

// The competition whose clubs the league exchange lists, -1 none.
int32_t Bank_Boersen_Wettbewerb();

void Bank_Listen_Anlegen();
void Bank_Listen_Befreien();

// Told the number of teams of a league system being loaded: more than the
// bank keeps balances for is logged once, since the teams beyond could
// neither pay nor be paid. False then.
bool Bank_Teams_Pruefen(int32_t team_anzahl);

bool Bank_Speichern(Disk_Datei* datei);
bool Bank_Laden(Disk_Datei* datei);
