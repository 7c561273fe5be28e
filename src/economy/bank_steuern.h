// The yearly taxes on 1 July: the tax on last season's taxable profit (which
// a manager may halve by evading it), the refund after a loss, the credit
// line of the new season and the clearing of the past season's bookings.
#pragma once

#include "records/bank.h"

constexpr float BANK_STEUER_FREIBETRAG = 500000.0f;

// 40 % of the profit above 500,000; 0 below.
Betrag Bank_Steuer_Berechnen(Betrag gewinn);
void Bank_Steuern_Jaehrlich();
