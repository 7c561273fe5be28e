// The clubs' share of the day step's weekly block: what their assistants do
// every week for every ordinary club.
#pragma once

// Every seventh day: the weekly training plan, in turn a fresh line-up,
// transfer search and match tactics or fresh basic tactics, and the squad
// growing used to the tactics it trains.
void Team_Assistenten_Jede_Woche();
