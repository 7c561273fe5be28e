/*
 * Turns a loan request into a question record stored with a news message to the lender, and gives
 * back the sentence the asker reads. No money is booked here: the record leaves with the answer
 * still open.
 */
#include "economy/bank_kredit.h"

#include <cmath>
#include <string>

#include "records/bank.h"
#include "records/news.h"
#include "host/cp1252.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/temp.h"
#include "records/kalender.h"

// Club number 0 is valid, so just negative numbers are refused, along with a club asking itself.
const char* Bank_Kredit_Anfragen(int32_t nehmer, int32_t geber, float betrag, int32_t zins, int32_t monate) {
  if (betrag <= 0 || nehmer == geber || nehmer < 0 || geber < 0) return nullptr;
  News_Frage frage;
  frage.art = 5;
  frage.fragender = nehmer;
  frage.gefragter = geber;
  frage.frist = Kalender_Get_Tag() + 30;
  // Stored rounded to the nearest whole unit, 1250.5 as 1251, while the message text is made from
  // the unrounded amount.
  frage.betrag = static_cast<int32_t>(std::lround(betrag));
  frage.zins = zins;
  frage.monate = monate;
  frage.antwort = -1;  // open until the lender answers
  const std::string name = Team_String(TEAM_NAME, nehmer, nullptr, WERT_LESEN);
  const std::string summe = Geld_String(betrag, geber, -1, -1);
  // The stored text is shown as it stands, never used as a format: one "%".
  if (!News_Schreiben(nehmer, geber, -1, NEWS_FRAGE | NEWS_NACHRICHT, &frage,
                      "%s bittet Sie um einen Kredit über %s, %d %s Laufzeit, %d%% Zinsen"_w, name.c_str(),
                      summe.c_str(), monate, "Monat", zins))
    return nullptr;
  return Temp_Sprintf("Ihre Kreditanfrage wird weitergeleitet. Sobald %s geantwortet hat, erhalten Sie eine Nachricht.",
                      Team_String(TEAM_NAME, geber, nullptr, WERT_LESEN));
}
