// What the squad module does when a manager ends his turn: the line-up he
// leaves is made ready for the day's match.
#pragma once

// Finishes the club's line-up at the end of its manager's turn: the line-up
// assistant, where the club has one, completes it; a club that plays today
// and has no captain gets one from its eleven (the manager is told when no
// assistant looks after the line-up); more than five individual training
// units are warned about, once.
void Runde_Aufstellung_Abschliessen(int team);
// Forgets that the training warning was shown (a new game, and tests).
void Runde_Abschluss_Zuruecksetzen();
