// What the arbiter's two halves share: the list of pending entries and the
// byte layouts of its entries. Not for other modules.
#pragma once

#include <cstdint>

#include "economy/richter.h"
#include "platform/liste.h"

Liste* Richter_Liste();

void Richter_Angebot_Packen(const Transfer_Angebot& a, uint8_t* bytes);
Transfer_Angebot Richter_Angebot_Entpacken(const uint8_t* bytes);
void Richter_Anfrage_Packen(const Richter_Anfrage& a, uint8_t* bytes);
Richter_Anfrage Richter_Anfrage_Entpacken(const uint8_t* bytes);

// Counts what the offers' settlement did.
Richter_Zaehler& Richter_Zaehler_Schreiben();
