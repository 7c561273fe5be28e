// The bank's state as its own modules see it: the money records keep it, the
// loans, the yearly taxes and the stock exchange change it. Nothing outside
// the bank includes this.
#pragma once

#include <cstdint>

#include "records/bank.h"
#include "platform/liste.h"

namespace bank_intern {

// The bank screen's controls, kept with the bank and saved with it.
struct Bildschirm_Zustand {
  uint8_t boerse = 0;
  uint8_t aktie = 1;
  float betrag = 0.0f;
  int32_t laufzeit = 0;
  int32_t anzahl = 0;
};

// Everything of the bank except its three lists, at its game-start values.
struct Zustand {
  uint8_t standard_waehrung = 0;
  Bildschirm_Zustand bildschirm;
  int32_t boersen_wettbewerb = -1;
  float kontostand[BANK_TEAMS] = {};
  float zinsen[BANK_ZINSSAETZE] = {3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f,  6.5f, 8.5f, 8.3f,
                                   8.1f, 8.0f, 7.8f, 7.5f, 7.2f, 10.5f, 2.5f, 16.5f};
  Boerse boersen[BANK_BOERSEN] = {};
  float faktor[BANK_WAEHRUNGEN] = {100.0f, 182.0f, 20.0f};
};

extern Zustand z;
extern Liste konten;   // Bank_Konto by team number
extern Liste aktien;   // Bank_Aktie by team number
extern Liste anlagen;  // Bank_Anlage by owner, earliest due day first

// False (and said in the log) while the bank is off.
bool bereit();
bool team_gueltig(int32_t team, const char* wo);
Bank_Konto* konto(int32_t team);
// An amount in currency `von` expressed in currency `nach`.
float umrechnen(float betrag, int von, int nach);
// Tells the booking watcher of a balance that changed without a booking (the
// debt interest of a club without account).
void melden(int32_t zahler, int32_t empfaenger, Betrag betrag, uint8_t kategorie);
// The credit line that a club's standing gives: its result in its
// competitions plus its league's prestige, times 50,000.
float kreditlinie_nach_stand(int32_t team);
// The club's credit line: its account's, or for a club without account the
// one its standing gives.
float kreditlinie(int32_t team);

}  // namespace bank_intern
