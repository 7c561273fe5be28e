// One statistics figure of a player over chosen competitions, match days and
// minutes: goals, assists, chances, cards and the other events of the match
// records, his appearances, marks and team-of-the-day nominations, and the
// money, contract and strength values of his record. The player comparison
// ranks every player of a competition by one of these kinds.
#pragma once

#include <cstdint>

// The kinds.
enum Spieler_Statistik_Art : int {
  SPST_TORE = 0,
  SPST_VORLAGEN = 1,
  SPST_SCORES = 2,  // goals + assists; further values: goals, assists
  SPST_FREISTOSSTORE = 3,
  SPST_ELFMETERTORE = 4,
  SPST_KOPFBALLTORE = 5,
  SPST_ECKENTORE = 6,
  SPST_ALLE_KARTEN = 7,  // all cards; further values: red, yellow-red, yellow
  SPST_EIGENTORE = 8,
  SPST_GEHALTEN = 9,
  SPST_VORBEI = 10,
  SPST_HOLZ = 11,
  SPST_TORE_PRO_SPIEL = 12,  // goals x 1000 per appearance
  SPST_EINSAETZE = 13,
  SPST_GEHALT = 14,
  SPST_ALTER = 15,
  SPST_ERSCHOEPFUNG = 16,
  SPST_VERSICHERUNG_DAUER = 17,
  SPST_VERSICHERUNG_KOSTEN = 18,
  SPST_VERTRAG = 19,
  SPST_NOTEN = 20,  // (average mark x 1000) << 8 | (255 - rated matches); 0 without one
  SPST_ELF_DES_TAGES = 21,
  SPST_GELB = 22,
  SPST_GELBROT = 23,
  SPST_ROT = 24,
  SPST_VERLETZUNGEN = 25,
  SPST_AUSWECHSLUNGEN = 27,
  SPST_TRANSFERS = 28,  // the comparison lists the transfer records itself
  SPST_VERSICHERUNG_PRAEMIE = 29,
  SPST_CHANCENVERWERTUNG = 30,  // rate (per cent) x 10000 + goals x 100 + chances
  SPST_STAERKE = 31,
  SPST_KONDITION = 32,
  SPST_INTELLIGENZ = 33,
  SPST_TECHNIK = 34,
  SPST_KRAFT = 35,  // 35..43: the nine main attributes in record order
  SPST_TORSCHUSS = 43,
};
constexpr int SPIELER_STATISTIK_ARTEN = 44;

// The figure of kind `art` for player `spnr` of club `team` (-1: looked up,
// which the money and contract kinds need) over the `anzahl` competitions
// (each counted with all stages and groups of its root), the match days
// von..bis over the competition's stages (0-based, -1 open) and the minutes
// von..bis (0-based, -1 open). `zweiter` receives a secondary value (-1
// none), `wert_anzahl` how many further values `weitere` (room for three)
// holds. The event kinds query the match records of every player at once
// when `erster_aufruf` is set and answer from that until the next first call
// with other arguments. A bad kind logs and gives 0.
int32_t Spieler_Get_Spieler_Statistik(int spnr, int team, int art, const int32_t* wettbewerbe, int anzahl,
                                      int von_spieltag, int bis_spieltag, int von_minute, int bis_minute,
                                      int32_t* zweiter, int* wert_anzahl, int32_t* weitere, bool erster_aufruf);

// The marks kind's value from a mark sum and the number of rated matches.
int32_t Spieler_Statistik_Noten_Wert(int32_t summe, int32_t spiele);
// The chance-conversion kind's value from goals and chances (each at most 99).
int32_t Spieler_Statistik_Chancen_Wert(int32_t tore, int32_t chancen);

// Drops the kept query (module exit, tests).
void Spieler_Statistik_Vergessen();
