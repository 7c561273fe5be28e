// The line-up assistant's request bits. They live in the club record's flags
// field (team field 169): a changed squad asks there for its line-up to be
// filled, and the assistant's daily pass reads them. They also serve as the
// flags of one of its runs.
#pragma once

constexpr int ASSI_ANFRAGE_AUFSTELLUNG = 0x01;  // choose the formation and the players
constexpr int ASSI_ANFRAGE_AUFFUELLEN = 0x02;   // fill the current formation only
constexpr int ASSI_ANFRAGE_GROBFELD = 0x04;     // coarse pitch and transfer search profiles
constexpr int ASSI_ANFRAGE_SPIELTAKTIK = 0x20;  // match tactics
constexpr int ASSI_ANFRAGE_MIT_TAKTIK = 0x40;   // cleared together with the tactics request
