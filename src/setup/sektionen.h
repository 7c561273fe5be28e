// The save game's sections: which module writes and reads each, in the file's
// fixed order.
#pragma once

// Registers every module's section with the save game, and the checks that
// look across sections. Module_Verdrahten calls it once before the program runs.
void Spielstand_Sektionen_Registrieren();
