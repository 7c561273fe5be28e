#include "model/teamspieler_jugend.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "records/stadion.h"
#include "host/cp1252.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "model/spieler_config.h"
#include "model/spieler_erzeugen.h"
#include "model/spieler_routinen.h"
#include "records/team.h"
#include "model/team_aufstellung.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/array.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "squad/assis.h"

namespace {

constexpr uint16_t kFrei = 0xFFFF;
constexpr int kVolljaehrig = 18;
constexpr int kMaxBeobachter = 9;  // a youth player known to nine clubs is not discovered again

int32_t lesen(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }
void schreiben(int code, int spnr, int32_t wert) { Spieler_Wert(code, spnr, wert, WERT_SCHREIBEN); }

bool team_gueltig(int teamnr) { return teamnr >= 0 && teamnr < Team_Anzahl(); }
bool spieler_gueltig(int spnr) { return spnr >= 0 && spnr < Spieler_Anzahl(); }

Jugend_Entwicklung* eintraege() { return Teamspieler_Jugend_Entwicklung(); }

Jugend_Entwicklung* eintrag_von(int spnr) {
  const int nr = Teamspieler_Jugend_Array_Nr(spnr);
  return nr < 0 ? nullptr : &eintraege()[nr];
}

int verein_von(const Jugend_Entwicklung& j) { return j.verein == kFrei ? -1 : j.verein; }

void ts_schreiben(int code, int spnr, int32_t wert) {
  Teamspieler_Wert(code, Team_Jugendteam(), spnr, wert, WERT_SCHREIBEN);
}
int32_t ts_lesen(int code, int spnr) { return Teamspieler_Wert(code, Team_Jugendteam(), spnr, 0, WERT_LESEN); }

const char* name(int spnr) { return Spieler_String(SP_VOLLNAME, spnr, nullptr, WERT_LESEN); }
const char* teamname(int teamnr) { return Team_String(TEAM_NAME_FELD, teamnr, nullptr, WERT_LESEN); }

int beobachter_anzahl(const Jugend_Entwicklung& j) {
  int n = 0;
  for (uint16_t b : j.beobachter) n += b != kFrei;
  return n;
}

bool beobachtet_von(const Jugend_Entwicklung& j, int teamnr) {
  for (uint16_t b : j.beobachter)
    if (b != kFrei && (teamnr == -1 || b == teamnr)) return true;
  return false;
}

void beobachter_eintragen(Jugend_Entwicklung& j, int teamnr) {
  for (uint16_t& b : j.beobachter)
    if (b == kFrei) {
      b = static_cast<uint16_t>(teamnr);
      return;
    }
}

// Months until his 18th birthday, at least one.
int32_t monate_bis_volljaehrig(int spnr) { return std::max(1, (kVolljaehrig - lesen(SP_ALTER, spnr)) * 12); }

// A favourite place: one youth player in nine keeps goal, the others play
// anywhere in the lines away from the touchlines.
int32_t zufallsposition() {
  if (Zufall(0, 8) == 0) return SP_POSITION_TORWART;
  // The row first, then the column: one draw after the other.
  const int32_t reihe = Zufall(1, 25);
  return reihe * 17 + Zufall(1, 15);
}

// The youth player's strengths: the lower part of his club's band, shifted by
// the club's youth value (team field 200); his talent by the other (201).
void staerke_setzen(int spnr, int teamnr) {
  int32_t lo = 0, hi = 999;
  Team_Staerke_Grenzen(teamnr, &lo, &hi);
  const int32_t w200 = team_gueltig(teamnr) && !Team_Ist_Pseudo(teamnr)
                           ? Team_Wert(TEAM_WERT_200, teamnr, 0, WERT_LESEN)
                           : 0;
  const int32_t unten = std::clamp(lo * 50 / 100 + w200 * 5, 10, 900);
  const int32_t oben = std::clamp(hi * 70 / 100 + w200 * 5, unten + 20, 990);
  Spieler_Zufallsstaerke_Fuer_Team(spnr, -1, unten, oben, teamnr);
}

void talent_setzen(int spnr, int teamnr) {
  Spieler_Talente_Setzen(spnr);
  const int32_t w201 = team_gueltig(teamnr) && !Team_Ist_Pseudo(teamnr)
                           ? Team_Wert(TEAM_WERT_201, teamnr, 0, WERT_LESEN)
                           : 0;
  auto* talent = static_cast<int16_t*>(Spieler_Zeiger(SP_TALENT, spnr, nullptr, WERT_LESEN));
  auto* haupt = static_cast<const int16_t*>(Spieler_Zeiger(SP_ATTRIBUT1024, spnr, nullptr, WERT_LESEN));
  if (talent == nullptr || haupt == nullptr || w201 == 0) return;
  const int letztes = lesen(SP_ART, spnr) == 0 ? 1 : SP_ANZAHL_HAUPTATTRIBUTE;
  for (int i = 0; i < letztes; ++i)
    talent[i] = static_cast<int16_t>(std::clamp(talent[i] + w201 * 10, int32_t{haupt[i]}, 999));
}

// The first free entry whose player has no club yet.
int freier_eintrag() {
  for (int i = 0; i < MAX_JUGENDSPIELER; ++i)
    if (eintraege()[i].spnr != kFrei && eintraege()[i].verein == kFrei) return i;
  return -1;
}

// Every watcher but `ausser` hears that the player is lost to him; all places become free.
void beobachtung_loeschen(int spnr, int ausser) {
  Jugend_Entwicklung* j = eintrag_von(spnr);
  if (j == nullptr) return;
  const int verein = verein_von(*j);
  for (uint16_t& b : j->beobachter) {
    if (b != kFrei && b != ausser && team_gueltig(b))
      Spieler_Melden(b,
                     "Der von Ihnen beobachtete Jugendspieler %s von %s hat ausdrücklich erklärt, daß er keinerlei "
                     "Interesse mehr an einem Stammplatz in Ihrer Elf hat. Er fällt damit als potentielle "
                     "Neuverpflichtung für Sie aus. Pech gehabt..."_w,
                     name(spnr), team_gueltig(verein) ? teamname(verein) : "");
    b = kFrei;
  }
}

// A new youth player of a random computer club in a new record, so that there
// are 100 again after one has left the youth team.
void nachruecken() {
  const int jt = Team_Jugendteam();
  const int spnr = Transferspieler_Erzeuge_Neuen_Jugendspieler(-1);
  if (spnr < 0 || jt < 0) return;
  if (!Teamspieler_Kommt_Oder_Geht(spnr, jt, 1, 0, 0, 12, -1, false)) return;
  Teamspieler_Erzeuge_Jugendspieler(Teamspieler_Zufall_Computerteam(), Teamspieler_Jugend_Array_Nr(spnr));
}

}  // namespace

// ---- the youth team at game start ----

void Teamspieler_Init_Jugendteam() {
  const int jt = Team_Jugendteam();
  int32_t spieler[MAX_TRANSFERMARKTSPIELER];
  const int n = jt < 0 ? 0
                       : std::min(Teamspieler_Ins_Array(jt, spieler, MAX_TRANSFERMARKTSPIELER, 0),
                                  MAX_TRANSFERMARKTSPIELER);
  for (int i = 0; i < n; ++i) {
    ts_schreiben(TEAMSP_VON_TEAM, spieler[i], -1);
    if (Jugend_Entwicklung* j = eintrag_von(spieler[i])) j->verein = kFrei;
  }
  if (n != MAX_JUGENDSPIELER) Debug_Printf("zu wenig/zu viel Jugendspieler!");
}

int Teamspieler_Check_Manager_Jugendspieler(bool* fehler, int32_t* anzahl_pro_team) {
  std::vector<int32_t> eigene;
  if (anzahl_pro_team == nullptr) {
    eigene.assign(static_cast<std::size_t>(std::max(Team_Anzahl(), 0)), 0);
    anzahl_pro_team = eigene.data();
    if (anzahl_pro_team == nullptr) {
      Debug_Printf("Teamspieler_Check_Manager_Jugendspieler: mem-Fehler!");
      return 0;
    }
  }
  std::fill(anzahl_pro_team, anzahl_pro_team + std::max(Team_Anzahl(), 0), 0);
  int gesamt = 0;
  for (int i = 0; i < MAX_JUGENDSPIELER; ++i) {
    const Jugend_Entwicklung& j = eintraege()[i];
    if (j.spnr == kFrei) continue;
    ++gesamt;
    if (team_gueltig(verein_von(j))) ++anzahl_pro_team[j.verein];
  }
  bool falsch = false;
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (Team_Hat_Manager(t) && anzahl_pro_team[t] != JUGEND_PRO_MANAGERTEAM) falsch = true;
  if (fehler) *fehler = falsch;
  return gesamt;
}

void Teamspieler_Set_Jugendspieler() {
  std::vector<int32_t> anzahl(static_cast<std::size_t>(std::max(Team_Anzahl(), 0)), 0);
  Teamspieler_Check_Manager_Jugendspieler(nullptr, anzahl.data());

  // One youth player at a time to the first manager's club still short of
  // five, the clubs in a new order each round, so that none is favoured.
  std::vector<int32_t> manager(anzahl.size());
  const int m = Team_Manager_Teams(manager.data());
  for (;;) {
    Array_Mischen(manager.data(), m);
    int kurz = -1;
    for (int i = 0; i < m && kurz < 0; ++i) {
      const int32_t n = anzahl[static_cast<std::size_t>(manager[i])];
      if (n > JUGEND_PRO_MANAGERTEAM) Debug_Printf("Teamspieler_Set_Jugendspieler: anzahl-Fehler");
      if (n < JUGEND_PRO_MANAGERTEAM) kurz = manager[i];
    }
    if (kurz < 0) break;
    const int frei = freier_eintrag();
    if (frei < 0) {
      Debug_Printf("Teamspieler_Set_Jugendspieler: ts_frei==NULL!");
      break;
    }
    Teamspieler_Erzeuge_Jugendspieler(kurz, frei);
    ++anzahl[static_cast<std::size_t>(kurz)];
  }
  for (int frei; (frei = freier_eintrag()) >= 0;) {
    const int team = Teamspieler_Zufall_Computerteam();
    if (team < 0) break;
    Teamspieler_Erzeuge_Jugendspieler(team, frei);
  }
}

// ---- creation ----

int Transferspieler_Erzeuge_Neuen_Jugendspieler(int spnr) {
  if (spnr == -1) {
    const int alt = Spieler_Anzahl();
    Spieler_Array_Erweitern(1);
    if (Spieler_Anzahl() != alt + 1) {
      Debug_Printf("Transferspieler_Erzeuge_Neuen_Jugendspieler: Mem-Fehler!");
      return -1;
    }
    spnr = alt;
    // A record of its own kind: no line-up wish, a picture number of its own.
    Spieler_Wert(SP_STATUS, spnr, SP_STATUS_NEU, WERT_BITS_SETZEN);
    schreiben(SP_GRAFIK_NR, spnr, std::min(spnr, 32000));
    schreiben(SP_NATION, spnr, lesen(SP_NATION, Zufall_Bereich(0, alt > 0 ? alt - 1 : 0)));
  }
  if (!spieler_gueltig(spnr)) {
    Debug_Printf("Transferspieler_Erzeuge_Neuen_Jugendspieler: Mem-Fehler!");
    return -1;
  }
  // Name and first name are borrowed from two players of the game, so that
  // the new one sounds like the rest.
  const int anzahl = Spieler_Anzahl();
  char vorname[16];
  char nachname[20];
  String_Kopieren_Max(vorname, Spieler_String(SP_VORNAME, Zufall_Bereich(0, anzahl - 1), nullptr, WERT_LESEN), 15);
  String_Kopieren_Max(nachname, Spieler_String(SP_NAME, Zufall_Bereich(0, anzahl - 1), nullptr, WERT_LESEN), 19);
  Spieler_String(SP_VORNAME, spnr, vorname, WERT_SCHREIBEN);
  Spieler_String(SP_NAME, spnr, nachname, WERT_SCHREIBEN);
  Spieler_Wert(SP_GESICHT, spnr, static_cast<int32_t>(Spieler_Gesicht_Zufaellig()), WERT_SCHREIBEN);
  Spieler_Gesicht_Klasse(spnr, 0);
  schreiben(SP_HAUTFARBE, spnr, Zufall_Bereich(0, 4));
  schreiben(SP_GROESSE, spnr, Zufall_Bereich(165, 195));
  schreiben(SP_RUECKENNUMMER, spnr, 0);
  schreiben(SP_ALTER, spnr, 16);
  schreiben(SP_ERFAHRUNG, spnr, 0);
  for (int code : {SP_VERLETZUNG, SP_VERLETZUNG_TAGE, SP_VERLETZUNG_BEHANDLUNG, SP_TRANSFERSPERRE, SP_ZAEHLER_A,
                   SP_ZAEHLER_B, SP_ZAEHLER_C})
    schreiben(code, spnr, 0);
  return spnr;
}

void Teamspieler_Erzeuge_Jugendspieler(int teamnr, int array_nr) {
  if (array_nr < 0 || array_nr >= MAX_JUGENDSPIELER || eintraege()[array_nr].spnr == kFrei) {
    Debug_Printf("Teamspieler_Erzeuge_Jugendspieler: array_nr==NIX!");
    return;
  }
  if (!team_gueltig(teamnr) || Team_Ist_Pseudo(teamnr)) {
    Debug_Printf("Teamspieler_Erzeuge_Jugendspieler: teamnr=%d falsch!\n", teamnr);
    return;
  }
  Jugend_Entwicklung& j = eintraege()[array_nr];
  const int spnr = j.spnr;
  Transferspieler_Erzeuge_Neuen_Jugendspieler(spnr);
  schreiben(SP_NATION, spnr, Team_Wert(TEAM_NATION, teamnr, 0, WERT_LESEN));
  const int32_t alter = Zufall(15, 17);
  schreiben(SP_ALTER, spnr, alter);
  schreiben(SP_LIEBLINGSPOS, spnr, zufallsposition());
  schreiben(SP_ERFAHRUNG, spnr, Zufall(0, alter - 15));
  staerke_setzen(spnr, teamnr);
  Spieler_Setze_Unsichtbare_Attribute_Zufaellig(spnr);
  talent_setzen(spnr, teamnr);
  schreiben(SP_FORM, spnr, Zufall(85, 95));
  schreiben(SP_FORMTENDENZ, spnr, Zufall(30, 70));
  schreiben(SP_SPIELERSCHOEPFUNG, spnr, Zufall(10, 35));
  schreiben(SP_ERSCHOEPFUNG, spnr, Zufall(20, 40));

  // A new youth player: his club, nobody watching him, no pre-contract.
  j.verein = static_cast<uint16_t>(teamnr);
  std::memset(j.beobachter, 0xFF, sizeof j.beobachter);
  j.vorvertrag = kFrei;
  for (int8_t& z : j.zufall) z = static_cast<int8_t>(Zufall(-1, 9));
  // A club with a stadium of its own gives the third one a second chance.
  if (j.zufall[2] == -1 && Stadion_Initialisiert() && Stadion_Zeiger(teamnr, true))
    j.zufall[2] = static_cast<int8_t>(Zufall(-1, 9));
  ts_schreiben(TEAMSP_VON_TEAM, spnr, teamnr);
  ts_schreiben(TEAMSP_GEHALT, spnr, 0);
  ts_schreiben(TEAMSP_VERSICHERUNGSSUMME, spnr, 0);
  ts_schreiben(TEAMSP_VERTRAG_MONATE, spnr, 12);  // as every youth team record starts
  Teamspieler_Wert(TEAMSP_FLAGS, Team_Jugendteam(), spnr, static_cast<int32_t>(TEAMSP_FLAG_EIGENER_VORVERTRAG),
                   WERT_BITS_LOESCHEN);
  Teamspieler_Jugend_Entwicklung_Setzen(array_nr, spnr);
}

// ---- queries ----

int32_t Teamspieler_Jugend_Position(int spnr) {
  const Jugend_Entwicklung* j = eintrag_von(spnr);
  const int32_t alter = lesen(SP_ALTER, spnr);
  int32_t wert = 0;
  Spieler_Marktwert_Berechnen(j ? verein_von(*j) : -1, spnr, -1, alter, (kVolljaehrig - alter) * 12 - 6, nullptr, &wert,
                              0);
  return wert * 82 / 100;
}

void Teamspieler_Jugend_Entwicklung_Setzen(int array_nr, int spnr) {
  if (array_nr < 0 || array_nr >= MAX_JUGENDSPIELER) return;
  const auto wert = static_cast<uint16_t>(lesen(SP_STAERKE, spnr));
  for (uint16_t& w : eintraege()[array_nr].werte) w = wert;
}

// No caller in the game, whose routines work on the entry in place
// (Teamspieler_Jugend_Array_Nr).
bool Teamspieler_Get_Jugendspielerentwicklungs_Array(int spnr, Jugend_Entwicklung* aus) {
  const Jugend_Entwicklung* j = eintrag_von(spnr);
  if (j == nullptr) {
    Debug_Printf("Teamspieler_Get_Jugendspielerentwicklungs_Array: array_nr==NIX!");
    return false;
  }
  if (aus) *aus = *j;
  return true;
}

int Teamspieler_Jugend_Array_Nr(int spnr) {
  if (spnr < 0 || spnr >= kFrei) return -1;
  for (int i = 0; i < MAX_JUGENDSPIELER; ++i)
    if (eintraege()[i].spnr == spnr) return i;
  return -1;
}

int Teamspieler_Jugend_Suchen(int teamnr, int wert, int* aus) {
  const int jt = teamnr >= 0 ? teamnr : Team_Jugendteam();
  int32_t spieler[MAX_TRANSFERMARKTSPIELER];
  const int n = jt < 0 ? 0
                       : std::min(Teamspieler_Ins_Array(jt, spieler, MAX_TRANSFERMARKTSPIELER, 0),
                                  MAX_TRANSFERMARKTSPIELER);
  int ohne = -1;
  for (int i = 0; i < n; ++i) {
    const int32_t von = Teamspieler_Wert(TEAMSP_VON_TEAM, jt, spieler[i], 0, WERT_LESEN);
    if (von == wert) {
      if (aus) *aus = Teamspieler_Jugend_Array_Nr(spieler[i]);
      return spieler[i];
    }
    if (von == -1 && ohne < 0) ohne = spieler[i];
  }
  if (aus) *aus = ohne < 0 ? -1 : Teamspieler_Jugend_Array_Nr(ohne);
  return ohne;
}

// ---- watching ----

bool Teamspieler_Jugendspieler_Wird_Beobachtet(int teamnr, int spnr) {
  const Jugend_Entwicklung* j = eintrag_von(spnr);
  if (j == nullptr) {
    Debug_Printf("Teamspieler_Jugendspieler_Wird_Beobachtet: Spieler nicht gefunden!");
    return false;
  }
  return beobachtet_von(*j, teamnr);
}

void Teamspieler_Loesche_Jugendspieler_Beobachtung(int spnr) { beobachtung_loeschen(spnr, -1); }

bool Teamspieler_Suche_Bestes_Jugendspieler_Opfer(int* spnr) {
  if (spnr == nullptr) {
    Debug_Printf("Teamspieler_Suche_Bestes_Jugendspieler_Opfer: spnr==NULL!");
    return false;
  }
  int32_t reihe[MAX_JUGENDSPIELER];
  for (int i = 0; i < MAX_JUGENDSPIELER; ++i) reihe[i] = i;
  Array_Mischen(reihe, MAX_JUGENDSPIELER);
  auto suche = [&](auto passt) {
    for (int32_t i : reihe) {
      const Jugend_Entwicklung& j = eintraege()[i];
      if (j.spnr != kFrei && j.spnr != *spnr && passt(j)) return static_cast<int>(j.spnr);
    }
    return -1;
  };
  auto computer = [](const Jugend_Entwicklung& j) {
    return team_gueltig(verein_von(j)) && !Team_Hat_Manager(j.verein);
  };
  int opfer = suche([&](const Jugend_Entwicklung& j) { return computer(j) && !beobachtet_von(j, -1); });
  if (opfer < 0) {
    Debug_Printf("Teamspieler_Suche_Bestes_Jugendspieler_Opfer: NOTFALL!");
    opfer = suche(computer);
  }
  if (opfer < 0) opfer = suche([](const Jugend_Entwicklung&) { return true; });
  if (opfer < 0) {
    Debug_Printf("Teamspieler_Suche_Bestes_Jugendspieler_Opfer: KEINEN GEFUNDEN!");
    return false;
  }
  *spnr = opfer;
  return true;
}

int Teamspieler_Zufall_Computerteam() { return Team_Zufall_Nach_Flags(TEAM_AUSWAHL_COMPUTER, -1); }

// ---- discovery ----

void Teamspieler_Change_Jugendspieler(int teamnr) {
  const int jt = Team_Jugendteam();
  if (!team_gueltig(teamnr) || jt < 0) return;
  int faehigkeit = 25;
  const int scout = Assis_Finde_Personal(teamnr, &faehigkeit);
  if (Zufall(0, 11862) >= faehigkeit + Team_Wert(TEAM_WERT_200, teamnr, 0, WERT_LESEN)) return;
  if (scout < 0 && Zufall(0, 1000) > 650) return;

  int32_t jugend[MAX_TRANSFERMARKTSPIELER];
  const int n = std::min(Teamspieler_Ins_Array(jt, jugend, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
  if (n == 0) return;
  int32_t werte[TEAM_STAERKE_FELDER];
  Team_Staerke(teamnr, TEAM_STAERKE_ALLES, 0, werte);
  const int32_t staerke = werte[TEAM_STAERKE_SCHNITT];
  const int32_t nation = Team_Wert(TEAM_NATION, teamnr, 0, WERT_LESEN);
  int32_t toleranz = 150;
  int ziehungen = 0;
  int gefunden = -1;
  for (int runde = 0; gefunden < 0; ++runde) {
    if (runde == 1000) {
      Debug_Printf("Teamspieler_Change_Jugendspieler:Notcounter=1000");
      return;
    }
    const int spnr = jugend[Zufall_Bereich(0, n - 1)];
    Jugend_Entwicklung* j = eintrag_von(spnr);
    if (j == nullptr) continue;
    const int verein = verein_von(*j);
    if (!team_gueltig(verein) || verein == teamnr || Team_Wert(TEAM_NATION, verein, 0, WERT_LESEN) != nation) continue;
    if (beobachtet_von(*j, teamnr) || beobachter_anzahl(*j) >= kMaxBeobachter) continue;
    if (++ziehungen > 700) return;
    // A computer club's talent shows as the scout sees him: well below the
    // manager's own players.
    if (!Team_Hat_Manager(verein)) {
      const int32_t lo = std::max(50, staerke - 400);
      Spieler_Zufallsstaerke_Fuer_Team(spnr, Zufall_Bereich(lo, std::max(lo, staerke - 150)), -1, -1, verein);
    }
    if (staerke - lesen(SP_STAERKE, spnr) > toleranz) {
      ++toleranz;
      continue;
    }
    gefunden = spnr;
  }
  Jugend_Entwicklung* j = eintrag_von(gefunden);
  const char* verein = teamname(verein_von(*j));
  if (scout >= 0)
    Spieler_Melden(teamnr,
                   "Ihr Jugendspäher %s meldet Ihnen die Entdeckung des (seiner Meinung nach) hoffnungsvollen "
                   "Talentes %s. Momentan spielt der Junge bei dem Jugendteam \"%s\", aber er scheint auch Angeboten "
                   "von anderen Vereinen gegenüber nicht abgeneigt zu sein..."_w,
                   Assis_Scout_Profil(scout)->name, name(gefunden), verein);
  else
    Spieler_Melden(teamnr,
                   "Ein Jugendspieler klopft an Ihre Tür. %s von der Jugendmannschaft \"%s\" stellt sich Ihnen vor. "
                   "Schauen Sie doch einmal Ihre Jugendspieler-Liste durch..."_w,
                   name(gefunden), verein);
  beobachter_eintragen(*j, teamnr);
}

void Teamspieler_Bewerte_Jugendtraining(int teamnr) {
  const int jt = Team_Jugendteam();
  if (!team_gueltig(teamnr) || jt < 0) return;
  for (int i = 0; i < MAX_JUGENDSPIELER; ++i) {
    Jugend_Entwicklung& j = eintraege()[i];
    if (j.spnr == kFrei || verein_von(j) != teamnr || beobachtet_von(j, teamnr)) continue;
    // A player the youth coach has marked stands out sooner than the others.
    const bool markiert = static_cast<uint32_t>(ts_lesen(TEAMSP_FLAGS, j.spnr)) & TEAMSP_FLAG_ERSATZBANK;
    const bool gewaehlt = markiert ? Zufall(0, 9) == 0 : Zufall(0, 9) == 0 && Zufall(0, 9) == 0;
    if (!gewaehlt) continue;
    beobachter_eintragen(j, teamnr);
    Spieler_Melden(teamnr,
                   "Ihr Jugendtrainer berichtet: %s hat sich im Training der eigenen Jugend hervorgetan und gehört ab "
                   "sofort zum Kreis Ihrer talentierten Jugendspieler."_w,
                   name(j.spnr));
    return;
  }
}

// ---- pre-contracts and coming of age ----

void Teamspieler_Jugendspieler_Vorvertrag(int spnr, int teamnr) {
  Jugend_Entwicklung* j = eintrag_von(spnr);
  if (j == nullptr) {
    Debug_Printf("Teamspieler_Jugendspieler_Vorvertrag: array_nr==NIX!");
    return;
  }
  const int jt = Team_Jugendteam();
  const auto eigener = static_cast<int32_t>(TEAMSP_FLAG_EIGENER_VORVERTRAG);
  if (!team_gueltig(teamnr) || Team_Ist_Pseudo(teamnr)) {
    j->vorvertrag = kFrei;
    ts_schreiben(TEAMSP_GEHALT, spnr, 0);
    Teamspieler_Wert(TEAMSP_FLAGS, jt, spnr, eigener, WERT_BITS_LOESCHEN);
    return;
  }
  int32_t gehalt = 0;
  Spieler_Marktwert_Berechnen(teamnr, spnr, -1, -1, 12, &gehalt, nullptr, 1);
  j->vorvertrag = static_cast<uint16_t>(teamnr);
  ts_schreiben(TEAMSP_GEHALT, spnr, std::max(gehalt, 1) * 1000);
  ts_schreiben(TEAMSP_VERSICHERUNGSSUMME, spnr, 0);
  ts_schreiben(TEAMSP_VERTRAG_MONATE, spnr, monate_bis_volljaehrig(spnr));
  Teamspieler_Wert(TEAMSP_FLAGS, jt, spnr, eigener, teamnr == verein_von(*j) ? WERT_BITS_SETZEN : WERT_BITS_LOESCHEN);
}

int Teamspieler_Jugendspieler_Angebot_Von_Team(int spnr) {
  const Jugend_Entwicklung* j = eintrag_von(spnr);
  if (j == nullptr) {
    // Once this answered 1, a real club; without an entry nobody holds him.
    Debug_Printf("Teamspieler_Jugendspieler_Angebot_Von_Team: array_nr==NIX!");
    return -1;
  }
  return j->vorvertrag == kFrei || !team_gueltig(j->vorvertrag) ? -1 : j->vorvertrag;
}

void Teamspieler_Uebernehme_Jugendspieler(int spnr) {
  const Jugend_Entwicklung* j = eintrag_von(spnr);
  if (j == nullptr) {
    Debug_Printf("Teamspieler_Uebernehme_Jugendspieler: array_nr==NIX!");
    return;
  }
  const int ziel = Teamspieler_Jugendspieler_Angebot_Von_Team(spnr);
  if (ziel < 0) {
    Teamspieler_Replace_18_Jaehrigen(spnr);
    return;
  }
  const int jt = Team_Jugendteam();
  const char* n = name(spnr);
  const int32_t jahre = Zufall(2, 4);
  Team_Requester(1, ziel,
                 "Ein Jugendspieler wird volljährig ! Nun ernten Sie die Früchte Ihrer Jugendarbeit und nehmen den "
                 "Spieler %s in Ihren Profi-Kader auf, auf das er Ihrem Team nutze !"_w,
                 n);
  Team_Requester(1, ziel, "%s schließt einen %djährigen Vertrag mit Ihrem Verein ab !"_w, n, jahre);
  Spieler_Melden(ziel,
                 "Ein Jugendspieler wird volljährig ! Nun ernten Sie die Früchte Ihrer Jugendarbeit und nehmen den "
                 "Spieler %s in Ihren Profi-Kader auf, auf das er Ihrem Team nutze ! Er schließt einen Vertrag über "
                 "%d Jahre ab !"_w,
                 n, jahre);
  schreiben(SP_LIGASYSTEM, spnr, std::max(0, Team_Wert(TEAM_LIGA_NR_SAISONSTART, ziel, 0, WERT_LESEN)));
  const int32_t gehalt = ts_lesen(TEAMSP_GEHALT, spnr) / 1000;
  beobachtung_loeschen(spnr, ziel);
  Teamspieler_Kommt_Oder_Geht(spnr, jt, 0, 0, 0, 0, -1, false);
  if (!Teamspieler_Kommt_Oder_Geht(spnr, ziel, 1, gehalt, 0, jahre * 12, jt, true)) {
    // A full squad cannot take him: he looks for a club on the transfer market.
    const int markt = Team_Transfermarkt();
    if (markt >= 0) Teamspieler_Kommt_Oder_Geht(spnr, markt, 1, gehalt, 0, 12, jt, true);
  } else {
    ++Spieler_Zaehler_Schreiben().jugend;
    Team_Wert(TEAM_JUGENDARBEIT, ziel, std::min(Team_Wert(TEAM_JUGENDARBEIT, ziel, 0, WERT_LESEN) + 1, 255),
              WERT_SCHREIBEN);
  }
  nachruecken();
}

void Teamspieler_Replace_18_Jaehrigen(int spnr) {
  const int nr = Teamspieler_Jugend_Array_Nr(spnr);
  if (nr < 0 || Teamspieler_Ist_Im_Team(Team_Jugendteam(), spnr) < 0) {
    Debug_Printf("Teamspieler_Replace_18_Jaehrigen: ts==NULL!");
    return;
  }
  Teamspieler_Loesche_Jugendspieler_Beobachtung(spnr);
  Teamspieler_Erzeuge_Jugendspieler(Teamspieler_Zufall_Computerteam(), nr);
}

void Teamspieler_Set_Jugendspieler_Ergebnis(int teamnr, int spieltag, int ergebnis) {
  if (spieltag < 0 || spieltag >= JUGEND_ERGEBNISSE) {
    Debug_Printf("Teamspieler_Set_Jugendspieler_Ergebnis: falscher Spieltag!");
    return;
  }
  auto* ergebnisse = static_cast<int8_t*>(Team_Zeiger(TEAM_JUGEND_ERGEBNISSE, teamnr, nullptr, WERT_LESEN));
  if (ergebnisse) ergebnisse[spieltag] = static_cast<int8_t>(ergebnis);
}
