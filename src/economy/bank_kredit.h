// A loan asked of another manager's club from the bank screen: the lender gets
// a question that the daily arbiter of offers settles once he has answered.
#pragma once

#include <cstdint>

// Sends the lender the question (kind 5, answer due in 30 days) and returns the
// text that tells the asker it went out; null when nothing could be sent (no
// amount, the asker himself, or no store).
const char* Bank_Kredit_Anfragen(int32_t nehmer, int32_t geber, float betrag, int32_t zins, int32_t monate);
