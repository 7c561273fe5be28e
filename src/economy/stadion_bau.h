// Building in the stadium: what a build, a demolition and a renovation cost
// and how long they take, the building orders themselves, and the stadium's
// daily and weekly events (damage, finished works, the builders' offers,
// crowd-trouble fines, wear and collapse, the computer clubs' building).
#pragma once

#include <cstdint>

struct Stadion_Block;

// Days a builder needs for a model: the weeks scaled by his time factor, as
// a fraction, then cut to whole days (model 1 by builder 0: 71).
int32_t Stadion_Bauzeit(int32_t modell, int32_t bauherr);
// What the block with that model and capacity costs from the builder, after
// his present discount. Stands and parking are priced per 500 seats.
float Stadion_Baukosten(int32_t block, int32_t modell, int32_t bauherr, int32_t plaetze);
// Pulling down such a block: a twentieth of its price without discount.
float Stadion_Abrisskosten(int32_t block, int32_t modell, int32_t bauherr, int32_t plaetze);
// Whether the builder has the model on special offer or gives 10 % or more.
bool Stadion_Bauherr_Angebot(int32_t modell, int32_t bauherr);
// What renovating the club's block costs now; 0 at 100 % and for an empty block.
float Stadion_Renovierungskosten(int32_t team, int32_t block);
// Renovates the block for that money: a seventh of the build time (at least a
// day), condition 100, usable throughout. False when nothing was done (no such
// block, or the money was refused).
bool Stadion_Renovieren(int32_t team, int32_t block, float kosten);
// A new build, an extension or (capacity 0) the clearing of a block, for a
// cost the caller reckoned. When the work leaves season-ticket holders without
// seats the manager is asked whether to compensate them; the order goes
// through only when the account covers compensation and cost together, and
// then both are booked. False when the order did not go through.
bool Stadion_Bau_Auftrag(int32_t team, int32_t block, int32_t modell, int32_t bauherr, int32_t plaetze, float kosten);
// A block's wear in condition points this week: its model's, scaled by the
// build quality, and a point more for every 500 days since its last work.
float Stadion_Verschleiss(const Stadion_Block& block);
// How far a block configuration goes toward the best the block can hold, on
// a scale where the best model at its standard capacity is 120.
int32_t Stadion_Bau_Preisleistung(int32_t modell, int32_t plaetze);

// A rating of the club's stadium in percent. Kind 0: the blocks' mean
// condition. Kind 3: what renovating every built block would cost a month from
// now; kind 1 ("Kosten"): that sum against the same for a stadium of the best
// models at their full size, at most 100. Kind 2 ("Fans"): appeal, condition,
// atmosphere and the manager's career value. Any other kind: 0. Begrenzt
// clamps the rating into 0..100.
int32_t Stadion_Bewertung_Prozent(int32_t team, int32_t art);
int32_t Stadion_Bewertung_Begrenzt(int32_t team, int32_t art);

void Stadion_Bau_Tagesschritt();
void Stadion_Wochenereignisse();
