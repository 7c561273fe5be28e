// The check after a load that the sections read make one game together: what
// one section names must exist in the others, and the counts one section
// keeps of another's records must agree. A save spliced from several saves,
// or edited by hand, fails it whatever its trailer's hash says.
#pragma once

// Null when the sections hold together; else what does not, naming the
// section and the reference (a text that lives until the next call).
const char* Spielstand_Zusammenhang_Pruefen();
