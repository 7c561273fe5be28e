#include "match/spieltag.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "records/bank.h"
#include "economy/bank_boerse.h"
#include "records/news.h"
#include "records/stadion.h"
#include "economy/stadion_zuschauer.h"
#include "economy/werbung.h"
#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_abfragen.h"
#include "match/spielfeld_bericht.h"
#include "match/spielfeld_parallel.h"
#include "match/spielfeld_schleife.h"
#include "match/spielfeld_standard.h"
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielfeld_szene.h"
#include "menu/menue_optionen.h"
#include "records/personal.h"
#include "records/spieler.h"
#include "model/spieler_verletzung.h"
#include "records/team.h"
#include "model/team_aufstellung.h"
#include "model/team_saison.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "model/teamspieler_jugend.h"
#include "records/wert_zugriff.h"
#include "platform/array.h"
#include "platform/datei.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/liste.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "season/spiele_statistik.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_ergebnis.h"
#include "match/wettbewerb_haltung.h"
#include "season/wettbewerb_regeln.h"
#include "squad/assi_aufstellung.h"
#include "squad/assis.h"
#include "match/haken.h"
#include "match/klubtag.h"

namespace {

bool mit_bildschirm() { return Spieltag_Zeit_Haken.mit_bildschirm(); }

constexpr int kZweiDMax = 4;  // matches the 2-D view can show
// An unseen drawn match's injury comes once in so many minutes (at 70 steps a
// minute): some 0.7 a match, within the 0.5 to 1 of real leagues.
constexpr float kVerletzungMinuten = 130.0f;
constexpr int kSchiriZiehungen = 1000;
constexpr int32_t kStrafeOben = 200000;  // the fine of a club at the top level
constexpr int32_t kStrafeRaster = 10000;

// One element of the day's list: count, period counter, then per game its
// lock id, then per game its running state (i32 each).
struct Element {
  Liste_Element* knoten = nullptr;
  int32_t* d = nullptr;

  int n() const { return d[0]; }
  int32_t& halbzeit() const { return d[1]; }
  int32_t& lock(int i) const { return d[2 + i]; }
  int32_t& lauf(int i) const { return d[2 + n() + i]; }
  int32_t wettbewerb() const { return static_cast<int32_t>(knoten->schluessel); }
};

Element element(Liste_Element* e) { return {e, static_cast<int32_t*>(e->daten)}; }

// The shoot-out block in the list: the fields of Spieltag_Elfmeter in order.
constexpr int kElferWorte = 2 + 2 * SPIELTAG_SCHUETZEN + 2 + 2 + 5;

struct Modul {
  bool initialisiert = false;
  int32_t schritte = SPIELTAG_SCHRITTE_STANDARD;
  float faktor = 1.0f;
  float akku = SPIELTAG_SCHRITTE_STANDARD;
  int32_t minute = 0;
  // The minute the day's results show: the day's while a game is in play. It
  // stands while there is none, through the breaks' ends, the shoot-outs'
  // kicks and the run-out, where the day's minute counts on.
  int32_t uhr = 0;
  int32_t countdown = 0;
  Liste liste{};
  Liste elfer{};
  Liste_Element* cursor = nullptr;
  int cursor_spiel = 0;
  // Drawn once per day: temperature offset, general weather and local weight.
  int32_t wetter_d = 0, wetter_g = 0, wetter_l = 0;
};

Modul m;
// Nobody looks at the day between two of its passes (see Spieltag_Am_Stueck).
bool am_stueck = false;

bool bereit(const char* meldung = "Spieltag wurde nicht initialisiert!\n") {
  if (m.initialisiert) return true;
  Debug_Printf("%s", meldung);
  return false;
}

template <typename F>
void alle_elemente(F f) {
  for (Liste_Element* e = m.liste.naechstes; e; e = e->naechstes) f(element(e));
}

// The element and index of a game, false when it is not one of today's.
bool finde_spiel(int lock, Element* aus, int* index) {
  for (Liste_Element* e = m.liste.naechstes; e; e = e->naechstes) {
    const Element el = element(e);
    for (int i = 0; i < el.n(); ++i) {
      if (el.lock(i) != lock) continue;
      *aus = el;
      *index = i;
      return true;
    }
  }
  return false;
}

int32_t team_wert(int code, int team) { return Team_Wert(code, team, 0, WERT_LESEN); }
const char* team_name(int team) { return Team_String(TEAM_NAME, team, nullptr, WERT_LESEN); }

int aufstellung(int team, int32_t* spieler) {
  return std::min(Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, static_cast<int>(TEAMSP_FLAG_AUFGESTELLT)),
                  MAX_SPIELER_PRO_TEAM);
}

// The club's line-up less its players sent off in the match: they are not
// hurt and have no chance after their card.
int auf_dem_platz(int lock, int team, int32_t* spieler) {
  const int n = aufstellung(team, spieler);
  int k = 0;
  for (int i = 0; i < n; ++i)
    if (!(Spiele_Karten_Im_Spiel(lock, spieler[i]) & (EREIGNIS_GELBROT | EREIGNIS_ROT))) spieler[k++] = spieler[i];
  return k;
}

// The mean of a player value over the club's line-up.
int32_t aufstellungs_mittel(int team, int code) {
  return Team_Spieler_Summen_Staerke(team, code, -1, static_cast<int>(TEAMSP_FLAG_AUFGESTELLT), true);
}

bool mensch(int team) { return team >= 0 && team < Team_Anzahl() && Team_Hat_Manager(team); }

// The side the club plays the match on, as its assistants see it: 0 at home,
// and in a competition without home rights both sides are at home.
int spielseite(const Spiele_Spiel& s, int team) {
  return s.heim == team || !Wettbewerb_Hat_Heimrecht(s.wettbewerb) ? 0 : 1;
}

// ---- building the day ----

// The day's referees: the staff list and each one's country read once a day,
// and which of them already has a match today. A referee whose values are
// missing counts as given out from the start.
struct Schiris {
  std::vector<int32_t> ids;
  std::vector<int32_t> land;
  std::vector<uint8_t> vergeben;

  Schiris() {
    const int anzahl = Personal_Anzahl(PERSONAL_SCHIEDSRICHTER);
    if (anzahl < 1) return;
    ids.resize(static_cast<std::size_t>(anzahl));
    ids.resize(static_cast<std::size_t>(std::max(Personal_Liste(PERSONAL_SCHIEDSRICHTER, ids.data(), anzahl), 0)));
    land.resize(ids.size());
    vergeben.assign(ids.size(), 0);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const Personal_Werte* w = Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, ids[i]);
      land[i] = w ? static_cast<int32_t>(w->land) : 0;
      vergeben[i] = w ? 0 : 1;
    }
  }

  // A free referee: of the teams' association when both share one in a
  // national competition, else of neither team's. 0 when none is found. A
  // league with a single referee has him for its first match.
  int16_t ziehen(int32_t wettbewerb, int heim, int gast) {
    const int n = static_cast<int>(ids.size());
    if (n < 1) return 0;
    const int32_t nation_heim = team_wert(TEAM_NATION, heim);
    const int32_t nation_gast = team_wert(TEAM_NATION, gast);
    const bool eigener_verband = nation_heim == nation_gast && !Wettbewerb_Ist_International(wettbewerb);
    for (int z = 0; z < kSchiriZiehungen; ++z) {
      const auto i = static_cast<std::size_t>(Zufall(0, n - 1));
      if (vergeben[i]) continue;
      const bool passt = eigener_verband ? land[i] == nation_heim : land[i] != nation_heim && land[i] != nation_gast;
      if (!passt) continue;
      vergeben[i] = 1;
      return static_cast<int16_t>(ids[i]);
    }
    return 0;
  }
};

// A match's place in its competition's fixtures, the same whatever else the
// day holds: competition, round, leg and pairing.
uint32_t spiel_schluessel(const Spiele_Spiel& s) {
  return static_cast<uint32_t>(s.wettbewerb) << 24 | static_cast<uint32_t>(s.runde) << 16 |
         static_cast<uint32_t>(s.spiel) << 8 | static_cast<uint32_t>(s.paarung);
}

// Keep a match's weather and morale streams apart from each other and from
// the streams of its play.
constexpr uint32_t kWetterStrom = 0x57455454u;
constexpr uint32_t kMoralStrom = 0x4D4F5241u;

// The club whose climate the match is played in: the competition's host, else
// the home club.
int klima_team(int32_t wettbewerb, int heim) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(wettbewerb);
  const int ausrichter = w ? w->Ausrichter_Aktuell : -1;
  return ausrichter >= 0 && ausrichter < Team_Anzahl() ? ausrichter : heim;
}

// The match's temperature and weather from the day's weather words and the
// climate it is played in, drawn from the thread's stream.
void wetter(Spiele_Spiel& s) {
  static const int32_t kWinter[12] = {90, 100, 84, 66, 50, 34, 16, 0, 16, 33, 55, 76};
  static const int32_t kSommer[12] = {10, 0, 16, 33, 50, 66, 84, 100, 84, 66, 45, 24};
  const int team = klima_team(s.wettbewerb, s.heim);
  const auto* klima = static_cast<const uint8_t*>(Team_Zeiger(TEAM_KLIMA, team, nullptr, WERT_LESEN));
  // A club without climate values plays in a mild one.
  int32_t winter = -5, sommer = 25, regen = 50;
  if (klima && (klima[0] || klima[1] || klima[2])) {
    winter = klima[0] - 100;
    sommer = klima[1] - 100;
    regen = klima[2] * 100 / 40;
  }
  const int monat = std::clamp(Kalender_Get_Datum(Kalender_Get_Tag(), false)->Monat, 1, 12) - 1;
  int32_t temperatur = (winter * kWinter[monat] + sommer * kSommer[monat]) / 100 + Zufall(0, 4) + m.wetter_d - 2;
  temperatur = std::clamp(temperatur, -43, 50);
  int32_t w = ((100 - m.wetter_l) * m.wetter_g + regen * m.wetter_l) / 100 + Zufall(0, 20) - 10;
  w = std::clamp(w, 0, 100);
  if (temperatur < 2 && Zufall(0, 4) == 0 && w < 76) w = 77;
  s.temperatur = static_cast<int8_t>(temperatur);
  s.wetter = static_cast<int8_t>(w);
}

// ---- preparing the matches ----

// The random stream of the day's match at `platz` in the day's list: from the
// day's stream as its matches are prepared and the place alone, so that a
// match draws the same whatever else the day's preparation draws.
int32_t spiel_strom(uint32_t tag, int platz) {
  uint32_t x = tag ^ (static_cast<uint32_t>(platz + 1) * 0x85EBCA6Bu);
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return static_cast<int32_t>(x);
}

// A side that cannot field enough players pays a fine by its league level and
// is told so.
void strafe(int team) {
  const int32_t stufe = std::clamp(Wettbewerb_Liga_Stufe(team), 0, 100);
  const auto strafe = static_cast<Betrag>(stufe * kStrafeOben / 100 / kStrafeRaster * kStrafeRaster);
  News_Schreiben(-1, team, -1, NEWS_NACHRICHT, nullptr,
                 "Ihr Spiel wurde abgesagt, da Sie zu wenig Spieler eingesetzt haben! Sie zahlen %s Strafe."_w,
                 Geld_String(strafe, team, -1, 0));
  Bank_Buchen(team, -1, strafe, BUCHUNG_STRAFEN, 1, -1);
}

int32_t kapazitaet(int team) {
  return team_wert(TEAM_STADION_STEHPLAETZE, team) + team_wert(TEAM_STADION_SITZPLAETZE, team);
}

// The club whose stadium the match is played in.
int spielort(int32_t wettbewerb, int heim, int gast) {
  if (Wettbewerb_Hat_Heimrecht(wettbewerb)) return heim;
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(wettbewerb);
  const int ausrichter = w ? w->Ausrichter_Aktuell : -1;
  if (ausrichter >= 0 && ausrichter < Team_Anzahl() && kapazitaet(ausrichter) > 0) return ausrichter;
  const int teams = Team_Anzahl();
  if (teams <= 0) return heim;
  const bool international = Wettbewerb_Ist_International(wettbewerb);
  const int32_t nation_heim = team_wert(TEAM_NATION, heim);
  const int32_t nation_gast = team_wert(TEAM_NATION, gast);
  int32_t gewuenscht = std::max(Wettbewerb_Gesamtspieltag(wettbewerb), 0) * 700;
  // The wanted size drops by 1,000 after every 100 failed draws; once nothing
  // is asked of the stadium any more, 100 more draws decide.
  const int versuche = (gewuenscht / 1000 + 2) * 100;
  for (int v = 1; v <= versuche; ++v) {
    const int t = Zufall(0, teams - 1);
    if (Team_Ist_Normal(t, 0)) {
      const int32_t nation = team_wert(TEAM_NATION, t);
      const bool verband = international ? nation != nation_heim && nation != nation_gast
                                         : nation_heim != nation_gast || nation == nation_heim;
      if (verband && kapazitaet(t) >= gewuenscht) return t;
    }
    if (v % 100 == 0) gewuenscht -= 1000;
  }
  return heim;
}

void vorfreude(const Spiele_Spiel& s) {
  if (s.wettbewerb == Wettbewerb_Get_Freundschaftsspiele()) {
    News_Schreiben(-1, s.heim, s.gast, NEWS_NACHRICHT, nullptr,
                   "%d Zuschauer freuen sich auf das Freundschaftsspiel zwischen %s und %s",
                   static_cast<int>(s.zuschauer), team_name(s.heim), team_name(s.gast));
    return;
  }
  const int32_t s1 = aufstellungs_mittel(s.heim, SP_STAERKE);
  const int32_t s2 = aufstellungs_mittel(s.gast, SP_STAERKE);
  const int32_t n1 = std::max(team_wert(TEAM_MORAL, s.heim), 35);
  const int32_t n2 = std::max(team_wert(TEAM_MORAL, s.gast), 35);
  int team = -1, gegner = -1;
  if (n1 * 4 + s1 - 100 < s2) team = s.heim, gegner = s.gast;
  if (n2 * 4 + s2 < s1) team = s.gast, gegner = s.heim;
  if (team < 0) return;
  News_Schreiben(-1, team, -1, NEWS_NACHRICHT, nullptr,
                 "Beim Gedanken an das nun folgende Spiel gegen %s bekommen die Spieler von %s ein etwas flaues "
                 "Gefühl im Magen..."_w,
                 team_name(gegner), team_name(team));
}

// ---- the running day ----

bool gezeigt(const Spielfeld* s) { return s && s->ansicht != 0; }

// Play is calm enough for the referee to end a half.
bool ruhig(const Spielfeld* s) { return !s || !s->aktiv || s->Zustand == ZUSTAND_SPIEL; }

// The game is over: the players' exhaustion of the match and the final
// whistle, at once, so that a match nobody watches adds nothing after it.
void beenden(const Element& el, int i) {
  el.lauf(i) = SPIELTAG_BEENDET;
  const int lock = el.lock(i);
  const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
  if (!s) return;
  if (Spielfeld* feld = Spielfeld_Zeiger(lock)) {
    if (feld->beendet) return;
    Spielfeld_Team_Form_Anheben(*feld, 0);
    Spielfeld_Team_Form_Anheben(*feld, 1);
  }
  Spielfeld_Abpfiff(lock);
}

// The shoot-out block of a game, null when there is none.
Liste_Element* elfer_knoten(int lock) { return Liste_Suche_Element(&m.elfer, static_cast<uint32_t>(lock)); }

void elfer_lesen(const int32_t* q, Spieltag_Elfmeter& b) {
  int k = 0;
  for (int32_t& t : b.tore_vorher) t = q[k++];
  for (auto& seite : b.schuetzen)
    for (int32_t& s : seite) s = q[k++];
  for (int32_t& a : b.anzahl) a = q[k++];
  for (int32_t& a : b.naechster) a = q[k++];
  b.seite = q[k++];
  b.anfang = q[k++];
  b.runde = q[k++];
  b.runden_uebrig = q[k++];
  b.schuss_laeuft = q[k++];
}

void elfer_schreiben(const Spieltag_Elfmeter& b, int32_t* z) {
  int k = 0;
  for (int32_t t : b.tore_vorher) z[k++] = t;
  for (const auto& seite : b.schuetzen)
    for (int32_t s : seite) z[k++] = s;
  for (int32_t a : b.anzahl) z[k++] = a;
  for (int32_t a : b.naechster) z[k++] = a;
  z[k++] = b.seite;
  z[k++] = b.anfang;
  z[k++] = b.runde;
  z[k++] = b.runden_uebrig;
  z[k++] = b.schuss_laeuft;
}

// The shoot-out of a game that ended level: its takers (the players on the
// pitch at the final whistle, shuffled) from the match's own random stream. A
// player sent off, or one hurt (down, limping off, gone), keeps his mark of the
// pitch (so that nobody takes his place, and for his walk off and the
// records), but takes no kick; nor does one who has left the pitch. Counted,
// such a player made a twelfth and cut one of the eleven.
bool elfer_aufstellen(int lock, Spieltag_Elfmeter& b) {
  b = Spieltag_Elfmeter{};
  const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
  Spielfeld* feld = Spielfeld_Zeiger(lock);
  if (!s) return false;
  b.tore_vorher[0] = std::max<int>(s->tore_heim, 0);
  b.tore_vorher[1] = std::max<int>(s->tore_gast, 0);
  const int32_t haupt = Zufall_Get_Seed();
  if (feld) Zufall_Set_Seed(static_cast<int32_t>(feld->seed));
  for (int seite = 0; seite < 2; ++seite) {
    int32_t auf_dem_feld[SPIELFELD_SPIELER / 2];
    int n = 0;
    for (int i = 0; feld && i < SPIELFELD_SPIELER / 2; ++i) {
      const Spielfeld_Spieler& sp = feld->spieler[seite * SPIELFELD_SPIELER / 2 + i];
      if (sp.nummer >= 0 && (sp.status & SPIELER_AUF_DEM_FELD) &&
          !(sp.status & (SPIELER_GELBROT | SPIELER_ROT | SPIELER_VERLETZT | SPIELER_HAT_FELD_VERLASSEN)))
        auf_dem_feld[n++] = sp.nummer;
    }
    Array_Mischen(auf_dem_feld, n);
    if (n > SPIELTAG_SCHUETZEN) {
      Debug_Printf("Team %d spielt mit zu vielen Spielern\n", seite == 0 ? s->heim : s->gast);
      n = SPIELTAG_SCHUETZEN;
    }
    std::copy(auf_dem_feld, auf_dem_feld + n, b.schuetzen[seite]);
    b.anzahl[seite] = n;
  }
  b.seite = b.anfang = Zufall(0, 1);
  b.runde = 5;
  b.runden_uebrig = 5;
  if (feld) feld->seed = static_cast<uint32_t>(Zufall_Get_Seed());
  Zufall_Set_Seed(haupt);
  return true;
}

// The shoot-out of a game the day plays minute by minute, in the day's list.
void elfer_vorbereiten(int lock) {
  Spieltag_Elfmeter b{};
  if (!elfer_aufstellen(lock, b)) return;
  int32_t worte[kElferWorte];
  elfer_schreiben(b, worte);
  if (Liste_Element* alt = elfer_knoten(lock)) Liste_Element_Loeschen(&m.elfer, alt);
  if (!Liste_Neues_Element(&m.elfer, Liste_Letztes_Element(&m.elfer), worte, sizeof worte, static_cast<uint32_t>(lock)))
    Debug_Printf("%s", "So ein Quatsch, kein Elferschiessen möglich\n"_w);
}

// An unseen kick by `schuetze` of side `seite`, drawn from the match's own
// stream and booked at `minute` when it goes in.
void elfer_ungesehen(int lock, Spielfeld* feld, int seite, int32_t schuetze, int32_t minute) {
  const int32_t haupt = Zufall_Get_Seed();
  if (feld) Zufall_Set_Seed(static_cast<int32_t>(feld->seed));
  const bool tor = Zufall(0, 3) != 0;
  if (feld) feld->seed = static_cast<uint32_t>(Zufall_Get_Seed());
  Zufall_Set_Seed(haupt);
  if (tor)
    Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_ZUSATZ | (seite == 0 ? EREIGNIS_HEIM : 0), schuetze, -1,
                              std::clamp(minute, 0, 254));
}

// The taker of the coming kick of shoot-out b, -1 when his side has none.
int32_t elfer_schuetze(const Spieltag_Elfmeter& b) {
  const int seite = b.seite & 1;
  return b.anzahl[seite] > 0 ? b.schuetzen[seite][b.naechster[seite] % b.anzahl[seite]] : -1;
}

// The shoot-out goals of both sides after a kick of shoot-out b.
bool elfer_gewertet(Spieltag_Elfmeter& b, const Spiele_Spiel& s) {
  const int32_t tore[2] = {std::max<int>(s.tore_heim, 0) - b.tore_vorher[0],
                           std::max<int>(s.tore_gast, 0) - b.tore_vorher[1]};
  return Spieltag_Elfmeter_Werten(b, tore);
}

// One kick of a game's shoot-out, when the engine is ready for it.
void elfer_schuss(const Element& el, int i) {
  const int lock = el.lock(i);
  Liste_Element* knoten = elfer_knoten(lock);
  Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
  if (!knoten || !s) {
    Debug_Printf("Elferschiessen nicht mehr da??\n");
    beenden(el, i);
    return;
  }
  if (!Spielfeld_Elfmeterschiessen_Bereit(lock)) return;
  Spieltag_Elfmeter b{};
  elfer_lesen(static_cast<const int32_t*>(knoten->daten), b);
  const int seite = b.seite & 1;
  const int32_t schuetze = elfer_schuetze(b);
  Spielfeld* feld = Spielfeld_Zeiger(lock);
  if (gezeigt(feld)) {
    // The engine plays a shown match's kick; its goal is in the record when
    // the engine is ready again.
    if (!b.schuss_laeuft) {
      b.schuss_laeuft = 1;
      elfer_schreiben(b, static_cast<int32_t*>(knoten->daten));
      Spielfeld_Elfmeterschiessen_Starten(lock, seite, schuetze);
      return;
    }
    b.schuss_laeuft = 0;
  } else {
    elfer_ungesehen(lock, feld, seite, schuetze, m.minute);
  }
  const bool vorbei = elfer_gewertet(b, *s);
  elfer_schreiben(b, static_cast<int32_t*>(knoten->daten));
  if (vorbei) beenden(el, i);
}

// The end of a half (the game's `halbzeit`-th) reached in this minute: break,
// extra time or the end.
void halbzeit_ende(const Element& el, int i, const Spiele_Spiel& s, Spielfeld* feld, int minute, int halbzeit) {
  const int32_t wb = s.wettbewerb;
  const bool gepfiffen = gezeigt(feld) && feld->halbzeit_flag == 2;
  if (Wettbewerb_Halbzeit_Ende(wb, minute, halbzeit) < 0 && !gepfiffen) return;
  const int pfiff = Wettbewerb_Abpfiff(wb, minute, halbzeit, gepfiffen, ruhig(feld));
  if (pfiff != WETTBEWERB_HALBZEIT && pfiff != WETTBEWERB_SPIELENDE) return;
  // Every match leaves the pitch, so that one nobody watches plays on no
  // further than the one shown.
  if (feld && feld->halbzeit_flag != 2) Spielfeld_Halbzeitpfiff(el.lock(i));
  if (pfiff == WETTBEWERB_SPIELENDE &&
      Wettbewerb_Paarung_Auswerten(wb, -1, s.paarung, 0, 0, nullptr, nullptr) != WETTBEWERB_KEINE_ENTSCHEIDUNG) {
    beenden(el, i);
    return;
  }
  if (halbzeit + 1 < Wettbewerb_Anz_Halbzeiten(wb)) {
    el.lauf(i) = SPIELTAG_PAUSE;
    if (pfiff == WETTBEWERB_SPIELENDE) {
      // Only a competition that plays extra time marks the match so; one that
      // goes straight to penalties has none.
      const Wettbewerb_Info* info = Wettbewerb_Get_Info(wb);
      const bool verlaengerung = info && (info->Modus & VERLAENGERUNG) && info->ANZ_HALBZEITEN_VERL > 0 &&
                                 halbzeit + 1 < info->ANZ_HALBZEITEN + info->ANZ_HALBZEITEN_VERL;
      if (verlaengerung)
        if (Spiele_Spiel* satz = Spiele_Get_Spiel(el.lock(i), true)) satz->flags |= SPIEL_NACH_VERLAENGERUNG;
    }
  } else {
    beenden(el, i);
  }
}

// The step of the engine with the day's clock; the clock advance it returns.
float engine_schritt() {
  const float pro_minute = static_cast<float>(m.schritte);
  const auto sekunde = static_cast<int32_t>((pro_minute - m.akku) * 60.0f / pro_minute);
  int32_t elfer = 0;
  return Spielfeld_Hauptschleife(m.uhr, std::clamp(sekunde, 0, 59), true, nullptr, &elfer, false);
}

// A shown match's real-time step is not due yet: the day's clock stands and
// the program waits for the step instead of asking again and again.
bool warten() {
  const int32_t ms = Spielfeld_Warten_Ms();
  if (ms <= 0) return false;
  Win95_Warten(static_cast<uint32_t>(ms));
  return true;
}

// The day's run-out after the last match: the views get their last steps.
bool auslauf() {
  const float vorschub = engine_schritt();
  if (vorschub == VORSCHUB_NICHTS && warten()) return true;
  // Nothing left to step: no view is waiting for its steps either.
  if (vorschub == VORSCHUB_NICHTS) m.countdown = 0;
  if (vorschub > 0.0f) m.countdown -= static_cast<int32_t>(std::ceil(vorschub));
  if (m.countdown <= 0) {
    m.countdown = 0;
    return false;
  }
  return true;
}

// The match day's minute of one game in its half `halbzeit`: its end of
// half, shoot-out kick and random events, at the day's minute `tag_minute` (a
// shown match keeps its own). Its draws come from the match's own stream, so
// that a game draws the same whether the day's games are played side by side
// or one after another, and whatever else the day holds.
void spiel_minute(const Element& el, int i, const Spiele_Spiel& s, int32_t tag_minute, int halbzeit) {
  const int lock = el.lock(i);
  Spielfeld* feld = Spielfeld_Zeiger(lock);
  const int minute = gezeigt(feld) ? feld->minute : tag_minute;
  // The match's own stream in, for the draws of this game alone (the
  // referee's whistle, the random events); the calling thread's back after.
  const int32_t haupt = Zufall_Get_Seed();
  const auto eigener_strom = [&](bool an) {
    if (!feld) return;
    if (an) {
      Zufall_Set_Seed(static_cast<int32_t>(feld->seed));
    } else {
      feld->seed = static_cast<uint32_t>(Zufall_Get_Seed());
      Zufall_Set_Seed(haupt);
    }
  };
  if (el.lauf(i) == SPIELTAG_LAEUFT) {
    eigener_strom(true);
    halbzeit_ende(el, i, s, feld, minute, halbzeit);
    eigener_strom(false);
  }
  // A shoot-out kick switches to the match's stream itself.
  if (el.lauf(i) == SPIELTAG_ELFMETER) elfer_schuss(el, i);
  if (el.lauf(i) == SPIELTAG_LAEUFT && !gezeigt(feld)) {
    // A match the engine plays unseen writes its own events at its own
    // minute, which keeps pace with the day's but may stand a step apart
    // from it: the random ones are stamped as the engine stamps the coming
    // minute's, so that the match's events stay in time order.
    const bool engine = feld && feld->aktiv && !feld->beendet;
    const int naechste = engine ? feld->minute : minute + 1;
    const int32_t ende = Wettbewerb_Halbzeit_Ende(s.wettbewerb, naechste, halbzeit);
    const int stempel = ende >= 0 ? ende : naechste;
    eigener_strom(true);
    const bool tor = Spieltag_Minute_Ohne_Ansicht(lock, std::clamp(stempel, 0, 254), halbzeit);
    eigener_strom(false);
    if (tor) beenden(el, i);
  }
}

// After a minute of the day: when no game plays on any more, the day goes
// into the break view or, with every game over, into its run-out.
bool minute_ende(bool laeuft_noch, bool pause) {
  if (laeuft_noch) return true;
  if (pause) {
    Spieltag_Zeit_Haken.pause_ansicht();
    return true;
  }
  m.countdown = SPIELTAG_AUSLAUF;
  Spielfeld_Schnelllauf_Setzen();
  return true;
}

// A whole minute has passed: every game's minute, then the day's.
bool minute_vorbei() {
  bool laeuft_noch = false;
  bool im_spiel = false;
  bool pause = false;
  for (Liste_Element* e = m.liste.naechstes; e; e = e->naechstes) {
    const Element el = element(e);
    for (int i = 0; i < el.n(); ++i) {
      const Spiele_Spiel* satz = Spiele_Get_Spiel(el.lock(i), true);
      if (!satz) {
        // The element's games cannot be played on: the day ends without them.
        Debug_Printf("Spieltag_Run: sp==NULL!");
        break;
      }
      spiel_minute(el, i, *satz, m.minute, el.halbzeit());
      const int32_t lauf = el.lauf(i);
      if (lauf == SPIELTAG_LAEUFT || lauf == SPIELTAG_ELFMETER) laeuft_noch = true;
      if (lauf == SPIELTAG_LAEUFT) im_spiel = true;
      if (lauf == SPIELTAG_PAUSE) pause = true;
    }
  }
  if (im_spiel) m.uhr = m.minute;
  return minute_ende(laeuft_noch, pause);
}

// ---- the games played alone ----

// A running game that a task plays whole on one thread: its halves, its
// breaks, extra time and its shoot-out, with its own copy of the day's clock
// and its own half counter. What it writes outside its own match and its own
// players (the league's statistics, the lock of a tie's match) goes under the
// round's lock and ends alike in any order, so the day ends the same for
// every number of threads and every timing.
struct Allein {
  Element el;
  int i = 0;
  Spielfeld* feld = nullptr;
  float akku = 0.0f;
  int32_t minute = 0;
  int32_t halbzeit = 0;
  bool tor_szene = false;
  bool elfer_da = false;
  Spieltag_Elfmeter elfer{};
};
std::vector<Allein> allein;

// The game's steps and minutes as the day would take them, until its half
// (or the game) ends; false when its record is gone.
bool halbzeit_allein(Allein& a) {
  const float pro_minute = static_cast<float>(m.schritte);
  // A game the engine does not play does nothing but its minutes, each under
  // the round's lock: it takes the lock once for its half, not once a
  // minute, which spares the threads the kernel's wake-ups of a lock passed
  // back and forth.
  const bool nur_minuten = !a.feld->aktiv || a.feld->beendet;
  if (nur_minuten) Spielfeld_Der_Reihe_Nach();
  bool da = true;
  while (da && a.el.lauf(a.i) == SPIELTAG_LAEUFT) {
    // Only the match day ends a match: a game the engine does not play has
    // no steps, its minute passes at once.
    const bool engine = a.feld->aktiv && !a.feld->beendet;
    for (; engine && a.akku > 0.001f; a.akku -= VORSCHUB_SCHRITT) {
      if (Spielfeld_Schritt_Allein(a.feld)) a.tor_szene = true;
      Spielfeld_Reihe_Freigeben();
    }
    a.akku = pro_minute;
    ++a.minute;
    Spielfeld_Der_Reihe_Nach();
    const Spiele_Spiel* satz = Spiele_Get_Spiel(a.el.lock(a.i), true);
    if (satz) spiel_minute(a.el, a.i, *satz, a.minute, a.halbzeit);
    if (!nur_minuten) Spielfeld_Reihe_Freigeben();
    da = satz != nullptr;
  }
  Spielfeld_Reihe_Freigeben();
  return da;
}

// The game's break, as the day's break takes it for every game: into its
// shoot-out, or into its next half from the minute its last one ended. False
// when its record is gone.
bool pause_allein(Allein& a) {
  const int lock = a.el.lock(a.i);
  Spielfeld_Der_Reihe_Nach();
  Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
  bool elfer = false;
  int32_t ende = -1;
  if (s) {
    elfer = Wettbewerb_Elfmeterschiessen_Faellig(s->wettbewerb, a.halbzeit, -1, s->paarung);
    if (elfer) s->flags |= SPIEL_NACH_ELFMETERN;
    ende = Wettbewerb_Halbzeit_Ende(s->wettbewerb, 255, a.halbzeit);
  }
  Spielfeld_Reihe_Freigeben();
  if (!s) return false;
  if (elfer) {
    a.elfer_da = elfer_aufstellen(lock, a.elfer);
    a.el.lauf(a.i) = SPIELTAG_ELFMETER;
  } else {
    a.el.lauf(a.i) = SPIELTAG_LAEUFT;
    a.akku = 1.0f;
    if (ende >= 0) a.minute = ende;
    a.feld->minute = static_cast<int16_t>(a.minute);
    a.feld->sekunde = 0;
    Spielfeld_Halbzeit_Anpfiff_Allein(a.feld);
    Spielfeld_Reihe_Freigeben();
    a.feld->minuten_zaehler = a.akku;
  }
  ++a.feld->tag_zaehler;
  ++a.halbzeit;
  return true;
}

// A kick of the game's shoot-out in the next minute; the game ends once it is
// decided.
void elfer_allein(Allein& a) {
  const int lock = a.el.lock(a.i);
  Spielfeld_Der_Reihe_Nach();
  const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
  if (!a.elfer_da || !s) {
    beenden(a.el, a.i);
  } else {
    ++a.minute;
    elfer_ungesehen(lock, a.feld, a.elfer.seite & 1, elfer_schuetze(a.elfer), a.minute);
    if (elfer_gewertet(a.elfer, *s)) beenden(a.el, a.i);
  }
  Spielfeld_Reihe_Freigeben();
}

// Task k: the game whole, until it ends.
void allein_spielen(int k, int, void*) {
  Allein& a = allein[static_cast<std::size_t>(k)];
  for (bool weiter = true; weiter;) {
    switch (a.el.lauf(a.i)) {
      case SPIELTAG_LAEUFT: weiter = halbzeit_allein(a); break;
      case SPIELTAG_PAUSE: weiter = pause_allein(a); break;
      case SPIELTAG_ELFMETER: elfer_allein(a); break;
      default: weiter = false; break;
    }
  }
}

// With nobody looking at the day, its running games play whole each on a
// thread of its own: every game is unseen and has its match object, no club
// plays twice, no shoot-out runs. False when the day must take its minutes
// together.
bool allein_moeglich() {
  allein.clear();
  std::vector<int32_t> teams;
  for (Liste_Element* e = m.liste.naechstes; e; e = e->naechstes) {
    const Element el = element(e);
    for (int i = 0; i < el.n(); ++i) {
      if (el.lauf(i) == SPIELTAG_ELFMETER) return false;
      if (el.lauf(i) != SPIELTAG_LAEUFT) continue;
      const Spiele_Spiel* satz = Spiele_Get_Spiel(el.lock(i), true);
      Spielfeld* feld = Spielfeld_Zeiger(el.lock(i));
      if (!satz || !feld || gezeigt(feld)) return false;
      teams.push_back(satz->heim);
      teams.push_back(satz->gast);
      Allein a{el, i, feld, m.akku, m.minute, el.halbzeit()};
      allein.push_back(a);
    }
  }
  if (allein.empty()) return false;
  std::sort(teams.begin(), teams.end());
  if (std::adjacent_find(teams.begin(), teams.end()) != teams.end()) return false;
  return Spielfeld_Allein_Beginnen();
}

// The running games to their ends, side by side; then the day takes up the
// clock where the last of them stopped, and each competition's half counter
// where its longest game left it.
bool allein_spielen_alle() {
  // A thread of the round draws from the streams of the matches it plays;
  // the day's own stream goes on afterwards as if nothing had drawn.
  const int32_t haupt = Zufall_Get_Seed();
  Spielfeld_Parallel_Schritte(static_cast<int>(allein.size()), 1, allein_spielen, nullptr);
  Zufall_Set_Seed(haupt);
  bool tor_szene = false;
  int32_t minute = m.minute;
  for (const Allein& a : allein) {
    tor_szene = tor_szene || a.tor_szene;
    minute = std::max(minute, a.minute);
    a.el.halbzeit() = std::max(a.el.halbzeit(), a.halbzeit);
  }
  Spielfeld_Allein_Abschliessen(tor_szene);
  allein.clear();
  m.minute = minute;
  m.akku = static_cast<float>(m.schritte);
  bool laeuft_noch = false;
  bool im_spiel = false;
  bool pause = false;
  alle_elemente([&](const Element& el) {
    for (int i = 0; i < el.n(); ++i) {
      if (el.lauf(i) == SPIELTAG_LAEUFT || el.lauf(i) == SPIELTAG_ELFMETER) laeuft_noch = true;
      if (el.lauf(i) == SPIELTAG_LAEUFT) im_spiel = true;
      if (el.lauf(i) == SPIELTAG_PAUSE) pause = true;
    }
  });
  // The last of them ended in its last minute, which the clock shows.
  m.uhr = im_spiel ? m.minute : std::max(m.uhr, minute - 1);
  return minute_ende(laeuft_noch, pause);
}

// ---- results ----

void naechste_aufstellung(int team, void*) {
  if (!mensch(team)) {
    // One run is enough: it draws from the day's own side sequence and its
    // line-up follows from the squad alone, so a second run on the same day
    // would set the same line-up again.
    Assi_Mannschaftsaufstellung(team, -1, ASSI_ANFRAGE_AUFSTELLUNG, 0, 50, -1, 0);
  } else {
    // His assistant, when he has one for the line-up, fills the formation he
    // plays, in the line-up group his line-up screen uses.
    Assi_Mannschaftsaufstellung(team, -1, ASSI_ANFRAGE_AUFFUELLEN, Spieltag_Aufstellung_Gruppe(team), 50, -1, 0);
  }
  // A club whose assistant sets its tactics plays its trained ones again.
  if (Assis_Record_Holen(team, ASSI_TAKTIK) >= 0) Assis_Taktik_Zuruecksetzen(team);
}

void praemien(int32_t wettbewerb, int sieger, int verlierer, bool unentschieden) {
  if (unentschieden) {
    for (int team : {sieger, verlierer}) {
      Team_Schuette_Praemie_Aus(team, PRAEMIE_PUNKT);
      Wettbewerb_Praemie_Buchen(wettbewerb, team, 0);
    }
    return;
  }
  Team_Schuette_Praemie_Aus(sieger, PRAEMIE_SIEG);
  Wettbewerb_Praemie_Buchen(wettbewerb, sieger, 1);
  // After the competition's 30th match day both clubs' shares follow the result.
  if (Wettbewerb_Gesamtspieltag(wettbewerb) >= 30) {
    Bank_Aktien_Nach_Ergebnis(sieger, 1);
    Bank_Aktien_Nach_Ergebnis(verlierer, 2);
  }
}

// The clubs whose line-up is due after an ordered loop over the day's
// matches, each once in the order of their matches, run afterwards as one
// round of the clubs side by side (Klubtag_Vereine_Ohne_Wort). The work for a
// club reads and sets its own records and its players' alone, draws only from
// the assistant's side sequence, and nothing else in the loop reads a line-up
// but the line-ups of a match's own clubs. A club due again (it plays twice
// that day) has the round run first, so that each club's runs keep their order
// towards its matches.
class Aufstellungsrunde {
 public:
  explicit Aufstellungsrunde(Verein_Aufgabe verein)
      : verein_(verein), offen_(static_cast<std::size_t>(std::max(Team_Anzahl(), 0)), 0) {}
  Aufstellungsrunde(const Aufstellungsrunde&) = delete;
  Aufstellungsrunde& operator=(const Aufstellungsrunde&) = delete;

  // Before the loop reads the club's line-up.
  void lesen(int team) {
    if (offen(team)) laufen();
  }
  // A club outside the records has no line-up to set.
  void vormerken(int team) {
    if (team < 0 || team >= static_cast<int>(offen_.size())) return;
    lesen(team);
    offen_[static_cast<std::size_t>(team)] = 1;
    teams_.push_back(team);
  }
  void laufen() {
    Klubtag_Vereine_Ohne_Wort(teams_.data(), static_cast<int>(teams_.size()), verein_, nullptr);
    for (const int32_t team : teams_) offen_[static_cast<std::size_t>(team)] = 0;
    teams_.clear();
  }

 private:
  bool offen(int team) const {
    return team >= 0 && team < static_cast<int>(offen_.size()) && offen_[static_cast<std::size_t>(team)] != 0;
  }

  Verein_Aufgabe verein_;
  std::vector<uint8_t> offen_;
  std::vector<int32_t> teams_;
};

void spiel_buchen(int lock, Aufstellungsrunde& runde) {
  Spiele_Ereignisse_Verdichten(lock);
  const Spiele_Spiel* satz = Spiele_Get_Spiel(lock, true);
  if (!satz || satz->heim < 0 || satz->gast < 0) return;
  const Spiele_Spiel s = *satz;
  runde.lesen(s.heim);
  runde.lesen(s.gast);
  Stadion_Spiel_Eintragen(s);
  Spiele_Karten_Auswerten(lock, s.heim, true);
  Spiele_Karten_Auswerten(lock, s.gast, true);
  if (s.tore_heim >= 0) {
    Spieltag_Moral_Nach_Spiel(lock);
    Spiele_Statistik_Nach_Spiel(lock);
    const int differenz = s.tore_heim - s.tore_gast;
    // The home crowd's mood follows the result.
    Stadion_Prozentwert_Mitteln(s.heim, differenz * 4 + 50);
    const Wettbewerb_Daten* w = Wettbewerb_Zeiger(s.wettbewerb);
    for (int seite = 0; seite < 2 && w; ++seite) {
      const int team = seite == 0 ? s.heim : s.gast;
      const int eigene = seite == 0 ? differenz : -differenz;
      if (Wettbewerb_Von_Team(team, true) == s.wettbewerb)
        Teamspieler_Set_Jugendspieler_Ergebnis(team, s.runde, eigene > 0 ? 1 : eigene == 0 ? 0 : 2);
    }
    // A match both sides lost by forfeit has no winner.
    if (!(s.flags & SPIEL_ABGESAGT))
      praemien(s.wettbewerb, differenz >= 0 ? s.heim : s.gast, differenz >= 0 ? s.gast : s.heim, differenz == 0);
  }
  runde.vormerken(s.heim);
  runde.vormerken(s.gast);
  Debug_Printf(" %20s - %20s  %s\n", team_name(s.heim), team_name(s.gast), Spiele_Ergebnis_Text(lock));
}

// ---- save game ----

// An element read from a save game: its size fits its count, its lock ids and
// running states lie in their ranges.
bool element_gueltig(const Liste_Element* e) {
  if (e->groesse < LISTE_KOPF_GROESSE + 8) return false;
  const uint32_t bytes = e->groesse - LISTE_KOPF_GROESSE;
  const auto* d = static_cast<const int32_t*>(e->daten);
  if (d[0] < 0 || d[0] > SPIELE_LOCK_SLOTS || bytes != static_cast<uint32_t>(2 + 2 * d[0]) * 4) return false;
  if (d[1] < 0 || d[1] > 255) return false;
  for (int i = 0; i < d[0]; ++i) {
    if (d[2 + i] < 1 || d[2 + i] > SPIELE_LOCK_SLOTS) return false;
    if (d[2 + d[0] + i] < SPIELTAG_LAEUFT || d[2 + d[0] + i] > SPIELTAG_ELFMETER) return false;
  }
  return true;
}

bool elfer_gueltig(const Liste_Element* e) {
  if (e->groesse != LISTE_KOPF_GROESSE + kElferWorte * 4) return false;
  Spieltag_Elfmeter b{};
  elfer_lesen(static_cast<const int32_t*>(e->daten), b);
  for (int seite = 0; seite < 2; ++seite)
    if (b.anzahl[seite] < 0 || b.anzahl[seite] > SPIELTAG_SCHUETZEN || b.naechster[seite] < 0) return false;
  return (b.seite == 0 || b.seite == 1) && (b.anfang == 0 || b.anfang == 1) && b.runden_uebrig >= 0 &&
         b.runden_uebrig <= 5;
}

// The running state (or the lock id) of game i of the cursor's element; null,
// logged with the message, outside its games.
int32_t* am_cursor(int i, bool lock_id, const char* meldung) {
  if (m.cursor && i >= 0 && i < element(m.cursor).n()) {
    const Element el = element(m.cursor);
    return lock_id ? &el.lock(i) : &el.lauf(i);
  }
  Debug_Printf(meldung, i);
  return nullptr;
}

void listen_leeren() {
  Liste_Alle_Loeschen(&m.liste);
  Liste_Alle_Loeschen(&m.elfer);
  m.cursor = nullptr;
  m.cursor_spiel = 0;
}

}  // namespace

// ---- life cycle ----

void Spieltag_Init(const int32_t* wettbewerbe, int anzahl, int) {
  if (m.initialisiert) Spieltag_Exit();
  Liste_Neu(&m.liste);
  Liste_Neu(&m.elfer);
  Spielfeld_Init();
  // The match options of the day: the view's choices and the steps per minute.
  // Only after the match module started afresh, which empties its values.
  Spielfeld_Optionen_Uebernehmen();
  m.faktor = 70.0f / static_cast<float>(m.schritte);
  m.minute = 0;
  m.uhr = 0;
  m.countdown = 0;
  m.initialisiert = true;
  for (int i = anzahl - 1; wettbewerbe && i >= 0; --i) Wettbewerb_Spiele_Sammeln(wettbewerbe[i], &m.liste);
  m.cursor = m.liste.naechstes;
  m.cursor_spiel = 0;
  Spieltag_Aufbauen();
  m.akku = static_cast<float>(m.schritte);
}

void Spieltag_Aufbauen() {
  if (!bereit()) return;
  m.wetter_d = Zufall(0, 6) - 3;
  m.wetter_g = Zufall(0, 100);
  m.wetter_l = Zufall(0, 50);
  // Each match's weather draws from a stream of its own, made from this word
  // and the match's place in its fixtures, so that it stays what it is
  // whatever else the day holds.
  const auto tag = static_cast<uint32_t>(Zufall(INT32_MIN, INT32_MAX));
  // The referees cross the matches (one match a day each): they draw from the
  // day's stream in the matches' order.
  Schiris schiris;
  std::vector<int32_t> teams;
  // Each club's opponent and side in its first match of the day, as
  // Spieltag_Get_Gegner names them, found here once rather than by each club.
  struct Gegner {
    bool da = false;
    int32_t gegner = -1;
    int32_t ort = 0;
    int32_t wettbewerb = -1;
    int32_t gruppe = 0;  // the line-up group it fills
  };
  std::vector<Gegner> gegner(static_cast<std::size_t>(std::max(Team_Anzahl(), 0)));
  alle_elemente([&](const Element& el) {
    for (int i = 0; i < el.n(); ++i) {
      Spiele_Spiel* s = Spiele_Get_Spiel(el.lock(i), true);
      if (!s) continue;
      s->schiedsrichter = schiris.ziehen(s->wettbewerb, s->heim, s->gast);
      const int32_t haupt = Zufall_Get_Seed();
      Zufall_Set_Seed(Zufall_Aus(tag, spiel_schluessel(*s), kWetterStrom, INT32_MIN, INT32_MAX));
      wetter(*s);
      Zufall_Set_Seed(haupt);
      for (int seite = 0; seite < 2; ++seite) {
        const int team = seite == 0 ? s->heim : s->gast;
        const int andere = seite == 0 ? s->gast : s->heim;
        if (team < 0 || team >= static_cast<int>(gegner.size())) continue;
        Gegner& g = gegner[static_cast<std::size_t>(team)];
        if (g.da) continue;
        g = {true, andere, spielseite(*s, team), s->wettbewerb};
        teams.push_back(team);
      }
    }
  });
  // Whom a club has for the match: a suspension counts in its own
  // competition alone, whatever the club's last match left on its records.
  // A manager's club whose line-up is one of its stored ones then takes up
  // those of the match's venue; one he set by hand stays as he left it.
  for (const int32_t team : teams) {
    Gegner& g = gegner[static_cast<std::size_t>(team)];
    Spiele_Sperren_Fuer_Spiel(team, g.wettbewerb);
    if (!mensch(team)) continue;
    if (Team_Wert(TEAM_WERT_170 + Spieltag_Aufstellung_Gruppe(team), team, 0, WERT_LESEN) >= 0)
      Spieltag_Aufstellung_Gruppe_Waehlen(team, g.ort, g.gegner);
    g.gruppe = Spieltag_Aufstellung_Gruppe(team);
  }
  // The tactics against today's opponent, a club a task, each from a stream of
  // its own: a club sets its own tactics and reads the opponent's squad,
  // which no task of the round changes. A club that plays twice today sets
  // them once, against the opponent it meets first.
  Klubtag_Vereine(
      teams.data(), static_cast<int>(teams.size()),
      +[](int team, void* daten) {
        const Gegner& g = (*static_cast<const std::vector<Gegner>*>(daten))[static_cast<std::size_t>(team)];
        Team_Vor_Spiel_Taktik(team, g.gegner, g.ort);
      },
      &gegner);
  // Then the line-ups are filled side by side; the requests of the day's
  // line-ups read what the filling left. A manager's club fills the group it
  // plays; a computer club the formation it chose for this match after its
  // last one, which its assistant keeps in the home group.
  Klubtag_Vereine_Ohne_Wort(
      teams.data(), static_cast<int>(teams.size()),
      +[](int team, void* daten) {
        const Gegner& g = (*static_cast<const std::vector<Gegner>*>(daten))[static_cast<std::size_t>(team)];
        Team_Vor_Spiel_Aufstellung(team, g.gruppe);
      },
      &gegner);
  Assi_Alle_Aufstellungen();
}

void Spieltag_Ereignisse_Abschliessen() {
  if (!bereit()) return;
  alle_elemente([](const Element& el) {
    for (int i = 0; i < el.n(); ++i) {
      Spiele_Ereignisse_Vorbereiten(el.lock(i));
      Spiele_Tore_Nullen(el.lock(i));
    }
  });
}

void Spieltag_Spiel_Vorbereiten(int) {
  if (!bereit()) return;
  std::vector<int> zweid, kandidaten;
  const auto tag = static_cast<uint32_t>(Zufall_Get_Seed());
  // Each unseen match's first kick-off is taken on a task of its own once the
  // loop has set every match up, unless the view runs in real time (a
  // kick-off there waits for the clock). A kick-off moves the match's own
  // players alone, and the loop's later matches read nothing of them.
  const bool nebeneinander = !Spielfeld_Echtzeit();
  std::vector<Spielfeld_Anlage> anlagen;
  int platz = 0;
  alle_elemente([&](const Element& el) {
    for (int i = 0; i < el.n(); ++i) {
      const int lock = el.lock(i);
      const int32_t strom = spiel_strom(tag, platz++);
      Spiele_Spiel* satz = Spiele_Get_Spiel(lock, true);
      if (!satz) continue;
      const int heim = satz->heim, gast = satz->gast;
      int32_t spieler[MAX_SPIELER_PRO_TEAM];
      const bool heim_fehlt = aufstellung(heim, spieler) < SPIELTAG_MIN_SPIELER;
      const bool gast_fehlt = aufstellung(gast, spieler) < SPIELTAG_MIN_SPIELER;
      if (heim_fehlt || gast_fehlt) {
        if (heim_fehlt) strafe(heim);
        if (gast_fehlt) strafe(gast);
        // When neither side can play, both lose: the match is called off
        // without a winner.
        if (heim_fehlt && gast_fehlt)
          Spiele_Set_Ergebnis(lock, 0, 0, SPIEL_ABGESAGT);
        else
          Spiele_Set_Ergebnis(lock, heim_fehlt ? 0 : 2, heim_fehlt ? 2 : 0, SPIEL_KAMPFLOS);
        Spiele_Set_Zuschauer(lock, 0);
        el.lauf(i) = SPIELTAG_BEENDET;
        continue;
      }
      const int ort = spielort(satz->wettbewerb, heim, gast);
      const int32_t teams[2] = {heim, gast};
      int32_t spannung[2] = {0, 0};
      Wettbewerb_Spiel_Spannung(satz->wettbewerb, teams, 2, spannung);
      // The crowd from both clubs' tension and the venue; the home club's
      // prices are set first by its assistant. A competition that shares the
      // gate pays both clubs half.
      const int32_t reiz = (spannung[0] + spannung[1]) / 2;
      Stadion_Assistent_Preise(ort, satz, reiz);
      const Wettbewerb_Info* info = Wettbewerb_Get_Info(satz->wettbewerb);
      const bool teilen = info && (info->Modus & EINNAHMEN_TEILEN);
      int32_t tribuenen[6] = {};
      Spiele_Set_Zuschauer(
          lock, Stadion_Zuschauer_Berechnen(ort, satz, reiz, teilen ? 50 : 100, teilen ? 50 : 0, tribuenen, false,
                                            Stadion_Topzuschlag(heim, gast, satz->wettbewerb)));
      Spiele_Einsaetze_Eintragen(satz->wettbewerb, heim);
      Spiele_Einsaetze_Eintragen(satz->wettbewerb, gast);
      vorfreude(*satz);

      const int32_t flags = team_wert(TEAM_FLAGS, heim) | team_wert(TEAM_FLAGS, gast);
      const bool manager = mensch(heim) || mensch(gast);
      uint8_t ansicht = 0;
      if (flags & TEAM_FLAG_MARKE_A)
        ansicht = 1;
      else if (((flags & TEAM_FLAG_MARKE_B) || (mit_bildschirm() && Spielfeld_Szene_Gesetzt())) && manager)
        // A manager's match is his to watch: with the game's screens up it is
        // a contender for the view like a ticker match.
        kandidaten.push_back(lock);
      // The match sets itself up, and then draws, from its own stream. An
      // unseen one kicks off on a task of its own after the loop; one of two
      // computer clubs is also filled there from the clubs' records, which the
      // loop's later matches leave alone (a club plays once a day). A
      // manager's players may earn news in the filling: his stays here.
      const int32_t haupt = Zufall_Get_Seed();
      Zufall_Set_Seed(strom);
      const int8_t team_daten = manager ? 1 : 0;
      bool angelegt = false;
      if (ansicht || !nebeneinander) {
        angelegt = Spielfeld_Anlegen(lock, ansicht, 0, tribuenen, ort, team_daten);
      } else {
        Spielfeld_Anlage a;
        angelegt = Spielfeld_Anlegen_Ohne_Anpfiff(lock, tribuenen, ort, team_daten, &a, !manager);
        if (angelegt) anlagen.push_back(a);
      }
      Zufall_Set_Seed(haupt);
      if (!angelegt) {
        // A match without its object is called off and played by nobody.
        if (Spiele_Spiel* s = Spiele_Get_Spiel(lock, true); s && s->tore_heim < 0)
          Spiele_Set_Ergebnis(lock, 0, 0, SPIEL_ABGESAGT);
        el.lauf(i) = SPIELTAG_BEENDET;
        continue;
      }
      if (ansicht) zweid.push_back(lock);
    }
  });
  Spielfeld_Anpfiffe_Nebeneinander(anlagen);
  // The managers' ticker matches fill the free places of the view while the
  // live option asks for them.
  for (auto k = kandidaten.rbegin(); k != kandidaten.rend() && static_cast<int>(zweid.size()) < kZweiDMax; ++k) {
    if (!Globale_Optionen(1)) break;
    if (Spielfeld_Ansicht_Setzen(*k, 2)) zweid.push_back(*k);
  }
  if (zweid.empty()) Spielfeld_Ansichten_Loeschen();
}

// The steps before the minute's last one that the matches take in a row; the
// clock moves by each of them as a pass of its own would move it.
void vorweg_schritte() {
  int32_t n = 0;
  for (float a = m.akku; a - VORSCHUB_SCHRITT > 0.001f; a -= VORSCHUB_SCHRITT) ++n;
  if (n < 2) return;
  const int32_t gemacht = Spielfeld_Schritte_Vorweg(n);
  for (int32_t i = 0; i < gemacht; ++i) m.akku -= VORSCHUB_SCHRITT;
}

bool Spieltag_Run(int8_t) {
  if (!m.initialisiert) return false;
  if (m.countdown > 0) return auslauf();
  if (m.countdown < 0) return false;
  if (am_stueck && allein_moeglich()) return allein_spielen_alle();
  if (am_stueck) vorweg_schritte();
  const float vorschub = engine_schritt();
  bool angehalten = false;
  if (vorschub >= VORSCHUB_SCHLIESSEN) {
    m.akku = 0.0f;
    angehalten = true;
  } else if (vorschub == VORSCHUB_STEHT) {
    return true;
  } else if (vorschub == VORSCHUB_NICHTS) {
    if (warten()) return true;
    // No match took a step: nothing holds the clock back.
    m.akku = 0.0f;
  } else {
    m.akku -= vorschub;
  }
  if (m.akku > 0.001f) return true;
  m.akku = static_cast<float>(m.schritte);
  if (!angehalten) ++m.minute;
  return minute_vorbei();
}

bool Spieltag_Vorbereiten() {
  if (!bereit()) return false;
  bool weiter = false;
  alle_elemente([&](const Element& el) {
    for (int i = 0; i < el.n(); ++i) {
      const int lock = el.lock(i);
      if (el.lauf(i) != SPIELTAG_PAUSE) continue;
      Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
      if (!s) continue;
      if (Wettbewerb_Elfmeterschiessen_Faellig(s->wettbewerb, el.halbzeit(), -1, s->paarung)) {
        s->flags |= SPIEL_NACH_ELFMETERN;
        elfer_vorbereiten(lock);
        el.lauf(i) = SPIELTAG_ELFMETER;
        continue;
      }
      el.lauf(i) = SPIELTAG_LAEUFT;
      m.akku = 1.0f;
      const int32_t ende = Wettbewerb_Halbzeit_Ende(s->wettbewerb, 255, el.halbzeit());
      if (ende >= 0) m.minute = ende;
      m.uhr = m.minute;
      if (Spielfeld* feld = Spielfeld_Zeiger(lock)) {
        feld->minute = static_cast<int16_t>(m.minute);
        feld->sekunde = 0;
        Spielfeld_Halbzeit_Anpfiff(lock);
        // An unseen match's minute keeps pace with the day's, which ends its
        // halves: its clock starts where the day's does. Started on a whole
        // minute it stood a minute behind for the rest of the match, and a
        // whistle on time left everyone a minute short.
        if (!gezeigt(feld)) feld->minuten_zaehler = m.akku;
      }
    }
  });
  alle_elemente([&](const Element& el) {
    for (int i = 0; i < el.n(); ++i) {
      Spielfeld_Zaehler_Erhoehen(el.lock(i));
      if (el.lauf(i) == SPIELTAG_LAEUFT || el.lauf(i) == SPIELTAG_ELFMETER) weiter = true;
    }
    ++el.halbzeit();
  });
  // With the matches running in real time and none chosen for the view, the
  // managers' matches that play on are shown.
  if (weiter && Spielfeld_Echtzeit() && Spiele_Mit_Manager(nullptr, kZweiDMax, true) == 0) {
    int32_t laufende[kZweiDMax];
    const int n = Spiele_Laufende_Sammeln(laufende, kZweiDMax);
    for (int k = 0; k < n; ++k) Spielfeld_Ansicht_Setzen(laufende[k], 1);
  }
  return weiter;
}

void Spieltag_Ergebnisse() {
  if (!bereit()) return;
  Spielfeld_Ansicht_Beenden();
  // The reports read the match objects: they come before the engine ends.
  Spielfeld_Spielbericht();
  Spielfeld_Exit();
  // Each club's next line-up, after all of the day's bookings.
  Aufstellungsrunde runde(&naechste_aufstellung);
  alle_elemente([&](const Element& el) {
    for (int i = 0; i < el.n(); ++i) spiel_buchen(el.lock(i), runde);
    Spieltag_Ergebnisse_Tabelle_Zeigen(el.wettbewerb());
  });
  runde.laufen();
  alle_elemente([](const Element& el) { Wettbewerb_Spieltag_Abschliessen(el.wettbewerb()); });
}

void Spieltag_Exit() {
  if (!m.initialisiert) return;
  alle_elemente([](const Element& el) {
    for (int i = 0; i < el.n(); ++i) Spiele_Unlock(el.lock(i));
  });
  listen_leeren();
  Spielfeld_Exit();
  m.initialisiert = false;
}

bool Spieltag_Initialisiert() { return m.initialisiert; }

void Spieltag_Set_Schritte_Pro_Minute(int32_t schritte) {
  if (schritte < SPIELTAG_SCHRITTE_MIN || schritte > SPIELTAG_SCHRITTE_MAX) return;
  m.schritte = schritte;
  m.faktor = 70.0f / static_cast<float>(schritte);
}

int32_t Spieltag_Schritte_Pro_Minute() { return m.schritte; }
void Spieltag_Am_Stueck(bool an) { am_stueck = an; }
int32_t Spieltag_Minute() { return m.minute; }

// ---- queries ----

int Spieltag_Get_Gegner(int team, int* seite, int* bedeutung, int* lock, int32_t* wettbewerb) {
  if (lock) *lock = -1;
  if (bedeutung) *bedeutung = 0;
  if (!m.initialisiert || team < 0) return -1;
  for (Liste_Element* e = m.liste.naechstes; e; e = e->naechstes) {
    const Element el = element(e);
    for (int i = 0; i < el.n(); ++i) {
      const Spiele_Spiel* s = Spiele_Get_Spiel(el.lock(i), true);
      if (!s || (s->heim != team && s->gast != team)) continue;
      const bool heim = s->heim == team;
      if (seite) *seite = spielseite(*s, team);
      if (bedeutung) *bedeutung = Wettbewerb_Spiel_Bedeutung(s->wettbewerb, -1);
      if (lock) *lock = el.lock(i);
      if (wettbewerb) *wettbewerb = s->wettbewerb;
      return heim ? s->gast : s->heim;
    }
  }
  return -1;
}

int Spieltag_Anzahl_Spiele(int32_t* ids) {
  if (!m.initialisiert) return 0;
  int n = 0;
  alle_elemente([&](const Element& el) {
    if (ids) ids[n] = el.wettbewerb();
    ++n;
  });
  return n;
}

bool Spieltag_Spiele_Holen(int32_t wettbewerb, int32_t* out) {
  if (!bereit("Spieltag-Modul nicht initialisiert!")) return false;
  if (!out) return true;
  out[0] = 0;
  Liste_Element* e = Liste_Suche_Element(&m.liste, static_cast<uint32_t>(wettbewerb));
  if (!e) return true;
  const Element el = element(e);
  out[0] = el.n();
  for (int i = 0; i < el.n(); ++i) out[1 + i] = el.lock(i);
  return true;
}

bool Spieltag_Spiel_Weiter(Spielfeld* s) {
  if (!gezeigt(s) || !m.initialisiert) return false;
  const Spiele_Spiel* satz = Spiele_Get_Spiel(s->spiel, true);
  if (!satz || s->halbzeit_flag == 2) return true;
  Element el;
  int i = 0;
  const int halbzeit = finde_spiel(s->spiel, &el, &i) ? el.halbzeit() : 0;
  const int minute = s->minute - s->nachspielzeit;
  const int32_t ende = Wettbewerb_Halbzeit_Ende(satz->wettbewerb, minute + 1, halbzeit);
  if (ende >= 0) s->halbzeit_flag = 1;
  if (ende < 0 && s->halbzeit_flag == 1) return false;
  if (Wettbewerb_Abpfiff(satz->wettbewerb, minute, halbzeit, false, ruhig(s)) == WETTBEWERB_WEITER) return false;
  Spielfeld_Halbzeitpfiff(s->spiel);
  return true;
}

// ---- the cursor ----

int Spieltag_Erstes_Spiel() {
  if (!bereit()) return 0;
  m.cursor = m.liste.naechstes;
  m.cursor_spiel = 0;
  while (m.cursor && element(m.cursor).n() == 0) m.cursor = m.cursor->naechstes;
  return m.cursor ? element(m.cursor).lock(0) : 0;
}

int Spieltag_Naechstes_Spiel() {
  if (!bereit() || !m.cursor) return 0;
  ++m.cursor_spiel;
  while (m.cursor && m.cursor_spiel >= element(m.cursor).n()) {
    m.cursor = m.cursor->naechstes;
    m.cursor_spiel = 0;
  }
  return m.cursor ? element(m.cursor).lock(m.cursor_spiel) : 0;
}

int32_t Spieltag_Get_Laeuft() {
  if (!bereit()) return 0;
  const int32_t* z = am_cursor(m.cursor_spiel, false, "Get_Läuft-Überlauf: %d\n"_w);
  return z ? *z : 0;
}

void Spieltag_Set_Laeuft(int32_t zustand) {
  if (!bereit()) return;
  if (int32_t* z = am_cursor(m.cursor_spiel, false, "Set_Läuft-Überlauf: %d\n"_w)) *z = zustand;
}

int32_t Spieltag_Get_Laeuft_Spiel(int i) {
  if (!bereit()) return 0;
  const int32_t* z = am_cursor(i, false, "Get_Läuft-Überlauf2: %d\n"_w);
  return z ? *z : 0;
}

void Spieltag_Set_Laeuft_Spiel(int i, int32_t zustand) {
  if (!bereit()) return;
  if (int32_t* z = am_cursor(i, false, "Set_Läuft-Überlauf2: %d\n"_w)) *z = zustand;
}

int Spieltag_Get_Spiel(int i) {
  if (!bereit()) return 0;
  const int32_t* lock = am_cursor(i, true, "Set_Get_Spiel-Überlauf: %d\n"_w);
  return lock ? *lock : 0;
}

int32_t Spieltag_Get_Halbzeit() { return bereit() && m.cursor ? element(m.cursor).halbzeit() : 0; }

void Spieltag_Halbzeit_Erhoehen() {
  if (bereit() && m.cursor) ++element(m.cursor).halbzeit();
}

// ---- the matches nobody watches ----

bool Spieltag_Minute_Ohne_Ansicht(int lock, int minute, int halbzeit) {
  const Spiele_Spiel* satz = Spiele_Get_Spiel(lock, true);
  if (!satz || satz->heim < 0 || satz->gast < 0) return false;
  const Spiele_Spiel s = *satz;
  const int teams[2] = {s.heim, s.gast};
  if (Zufall(0, 5) == 0)
    Wettbewerb_Haltung_Setzen(s.wettbewerb, -1, s.paarung, s.heim, s.gast, minute,
                              Wettbewerb_Spieldauer(s.wettbewerb, (s.flags & SPIEL_NACH_VERLAENGERUNG) != 0),
                              Spielfeld_Zeiger(lock));
  // A match the engine plays makes its own cards, chances and goals; drawn on
  // top of them every match had its goals and cards twice over.
  if (const Spielfeld* feld = Spielfeld_Zeiger(lock); feld && feld->aktiv) return false;
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  // Every match of a day has its match object, active or not; a match the
  // engine plays has returned above. Asking for no object here kept every
  // drawn match of a day without a single card.
  if (Zufall(0, static_cast<int32_t>(m.faktor * 30.0f)) == 0) {
    const int seite = Zufall(1, 5) > 2 ? 0 : 1;
    const int n = aufstellung(teams[seite], spieler);
    if (n > 0) {
      const int32_t spnr = spieler[Zufall(0, n - 1)];
      uint32_t art = Zufall(0, 7) == 0 ? EREIGNIS_ROT : EREIGNIS_GELB;
      // His second yellow card of the match sends him off; a player sent off
      // is shown no further card.
      const uint32_t gezeigt = Spiele_Karten_Im_Spiel(lock, spnr);
      if (art == EREIGNIS_GELB && (gezeigt & EREIGNIS_GELB)) art = EREIGNIS_GELBROT;
      if (!(gezeigt & (EREIGNIS_GELBROT | EREIGNIS_ROT)))
        Spiele_Ereignis_Eintragen(lock, art | (seite == 0 ? EREIGNIS_HEIM : 0), spnr, -1, minute);
    }
  }
  // An injury, as the engine's matches have one now and then (some two in
  // three matches): without it a drawn league never lost a player in a match.
  if (Zufall(0, static_cast<int32_t>(m.faktor * kVerletzungMinuten)) == 0) {
    const int seite = Zufall(0, 1);
    const int n = auf_dem_platz(lock, teams[seite], spieler);
    if (n > 0) {
      const int32_t spnr = spieler[Zufall(0, n - 1)];
      const int nr = Spieler_Verletzen(teams[seite], spnr, true);
      if (nr >= 0)
        Spiele_Ereignis_Eintragen(lock, SPIELFELD_EREIGNIS_VERLETZUNG | (seite == 0 ? EREIGNIS_HEIM : 0), spnr, nr,
                                  minute);
    }
  }
  if (Zufall(0, static_cast<int32_t>(m.faktor * 4.0f)) != 0 || Zufall(0, 15) <= 4) return false;
  // Who has the chance follows the line-ups' form and strength (strength in
  // twentieths, so that a league's champions and strugglers lie some ten
  // apart); both sides start from 10 and the home side has one more. Read from
  // form alone, with the 10 for the home side only, the home side had three
  // chances in four between equals, and the stronger side none the more.
  const int32_t form = aufstellungs_mittel(s.heim, SP_FORM) - aufstellungs_mittel(s.gast, SP_FORM);
  const int32_t staerke = aufstellungs_mittel(s.heim, SP_STAERKE) - aufstellungs_mittel(s.gast, SP_STAERKE);
  const int32_t vorsprung = form + staerke / 20;
  int32_t a = std::clamp(vorsprung + 11, 5, 20);
  int32_t b = std::clamp(-vorsprung + 10, 5, 20);
  a = Zufall(0, 3 * a);
  b = Zufall(0, 3 * b);
  uint32_t art = EREIGNIS_TOR | EREIGNIS_ZUSATZ;
  if (Zufall_Bereich(0, 10) == 0)
    art = 0x86;
  else if (Zufall_Bereich(0, 17) == 0)
    art = 0x8006;
  else if (Zufall_Bereich(0, 12) == 0)
    art = 0x2006;
  else if (Zufall_Bereich(0, 10) == 0)
    art = 0x4006;
  const int seite = a >= b ? 0 : 1;
  if (seite == 0) art |= EREIGNIS_HEIM;
  if (Zufall(0, 7) < 6) art &= ~EREIGNIS_TOR;
  const int n = auf_dem_platz(lock, teams[seite], spieler);
  if (n <= 0) return false;
  const int k = Zufall(0, n - 1);
  int32_t zweiter = -1;
  if ((art & 0xC000) && n > 1) {
    int j = Zufall(0, n - 2);
    if (j >= k) ++j;
    zweiter = spieler[j];
  }
  Spiele_Ereignis_Eintragen(lock, art, spieler[k], zweiter, minute);
  return (art & EREIGNIS_TOR) != 0 && Wettbewerb_Sudden_Death(s.wettbewerb, halbzeit);
}

// ---- after the match ----

void Spieltag_Moral_Nach_Spiel(int lock) {
  const Spiele_Spiel* satz = Spiele_Get_Spiel(lock, true);
  if (!satz || satz->tore_heim < 0 || satz->heim < 0 || satz->gast < 0) return;
  const Spiele_Spiel s = *satz;
  const int32_t s1 = aufstellungs_mittel(s.heim, SP_STAERKE);
  const int32_t s2 = aufstellungs_mittel(s.gast, SP_STAERKE);
  const int g = s.tore_heim - s.tore_gast;
  const int d1 = g + (s2 > s1) + (s2 - 100 > s1);
  const int d2 = -g + (s1 - 30 > s2) + (s1 - 130 > s2);
  // The morale's dice come from a stream of the match's own, so that a match
  // moves its clubs alike whatever else the day holds and in whatever order
  // the day books. Its words outlive a save in the middle of the day: the
  // date, the match's place in its fixtures, its clubs, and its weather,
  // drawn at set-up from the day's stream.
  const int32_t haupt = Zufall_Get_Seed();
  const auto paar = static_cast<uint32_t>(static_cast<uint16_t>(s.heim)) << 16 | static_cast<uint16_t>(s.gast);
  const auto wetter_wort = static_cast<uint32_t>(static_cast<uint8_t>(s.temperatur)) << 8 |
                           static_cast<uint8_t>(s.wetter);
  const auto mix = static_cast<uint32_t>(Zufall_Aus(paar, wetter_wort, kMoralStrom, INT32_MIN, INT32_MAX));
  Zufall_Set_Seed(
      Zufall_Aus(static_cast<uint32_t>(Kalender_Get_Tag()), spiel_schluessel(s), mix, INT32_MIN, INT32_MAX));
  int32_t moral_heim = team_wert(TEAM_MORAL, s.heim) + 4 * d1;
  if (g > 0) moral_heim += Zufall(0, 2);
  if (g < 0) moral_heim -= Zufall(0, 7);
  int32_t moral_gast = team_wert(TEAM_MORAL, s.gast) + 4 * d2;
  if (g < 0) moral_gast += Zufall(0, 7);
  if (g > 0) moral_gast -= Zufall(0, 2);
  Zufall_Set_Seed(haupt);
  Team_Wert(TEAM_MORAL, s.heim, std::clamp(moral_heim, 0, 99), WERT_SCHREIBEN);
  Team_Wert(TEAM_MORAL, s.gast, std::clamp(moral_gast, 0, 99), WERT_SCHREIBEN);
  // The sponsors' match bonus goes to the winner, with a draw to both; the
  // home club's fan shop counts the crowd.
  if (g > 0) Werbung_Spiel_Bonus(1, s.heim, static_cast<int32_t>(s.zuschauer));
  if (g < 0) Werbung_Spiel_Bonus(1, s.gast, 0);
  if (g == 0) {
    Werbung_Spiel_Bonus(0, s.heim, static_cast<int32_t>(s.zuschauer));
    Werbung_Spiel_Bonus(0, s.gast, 0);
  }
  int verlierer = -1;
  if (g <= -3 && std::abs(g) * 30 + s1 - 170 > s2) verlierer = s.heim;
  if (g >= 3 && std::abs(g) * 30 + s2 - 220 > s1) verlierer = s.gast;
  if (verlierer >= 0)
    News_Schreiben(-1, verlierer, -1, NEWS_NACHRICHT, nullptr,
                   "Presse, Funk und Fernsehen berichten ausführlich über die schwache Leistung von %s."_w,
                   team_name(verlierer));
}

// ---- penalty shoot-out ----

bool Spieltag_Elfmeter_Werten(Spieltag_Elfmeter& b, const int32_t tore[2]) {
  const int seite = b.seite & 1;
  const int32_t a = tore[seite];
  const int32_t g = tore[1 - seite];
  const int komplett = seite != b.anfang ? 1 : 0;
  // Decided early: the kicking side cannot catch up with its kicks left, or the
  // other side cannot with its own.
  const bool vorzeitig = b.runden_uebrig > 0 && (b.runden_uebrig + a - 1 < g || b.runden_uebrig + g - komplett < a);
  if (vorzeitig || (b.runden_uebrig == 0 && komplett && a != g)) return true;
  if (b.anzahl[seite] > 0) b.naechster[seite] = (b.naechster[seite] + 1) % b.anzahl[seite];
  if (komplett && b.runden_uebrig > 0 && --b.runden_uebrig == 0) b.runde = 1;
  b.seite = 1 - seite;
  return false;
}

// ---- save game ----

bool Spieltag_Speichern(Disk_Datei* datei) {
  const uint8_t flag = m.initialisiert ? 1 : 0;
  if (!Disk_Block_Schreiben(datei, &flag, 1)) return false;
  if (!flag) return true;
  if (!Liste_Speichern(datei, &m.liste) || !Liste_Speichern(datei, &m.elfer)) return false;
  uint32_t worte[5] = {static_cast<uint32_t>(m.minute), static_cast<uint32_t>(m.schritte), 0, 0,
                       static_cast<uint32_t>(m.countdown)};
  std::memcpy(&worte[2], &m.faktor, 4);
  std::memcpy(&worte[3], &m.akku, 4);
  for (uint32_t w : worte) {
    uint8_t block[4];
    Le32_Schreiben(block, w);
    if (!Disk_Block_Schreiben(datei, block, 4)) return false;
  }
  return true;
}

bool Spieltag_Laden(Disk_Datei* datei) {
  uint8_t flag = 0;
  if (!Disk_Block_Lesen(datei, &flag, 1)) return false;
  if (!flag) {
    Spieltag_Exit();
    return true;
  }
  if (m.initialisiert) Spieltag_Exit();
  Liste_Neu(&m.liste);
  Liste_Neu(&m.elfer);
  uint32_t worte[5] = {};
  bool ok = Liste_Laden(datei, &m.liste) && Liste_Laden(datei, &m.elfer);
  for (uint32_t& w : worte) {
    uint8_t block[4] = {};
    ok = ok && Disk_Block_Lesen(datei, block, 4);
    w = Le32_Lesen(block);
  }
  float faktor = 0.0f, akku = 0.0f;
  std::memcpy(&faktor, &worte[2], 4);
  std::memcpy(&akku, &worte[3], 4);
  const auto schritte = static_cast<int32_t>(worte[1]);
  const auto minute = static_cast<int32_t>(worte[0]);
  const auto countdown = static_cast<int32_t>(worte[4]);
  for (Liste_Element* e = m.liste.naechstes; ok && e; e = e->naechstes) ok = element_gueltig(e);
  for (Liste_Element* e = m.elfer.naechstes; ok && e; e = e->naechstes) ok = elfer_gueltig(e);
  ok = ok && schritte >= SPIELTAG_SCHRITTE_MIN && schritte <= SPIELTAG_SCHRITTE_MAX && minute >= 0 && minute <= 255 &&
       countdown >= 0 && countdown <= SPIELTAG_AUSLAUF && std::isfinite(faktor) && faktor > 0.0f &&
       std::isfinite(akku) && akku >= 0.0f && akku <= static_cast<float>(SPIELTAG_SCHRITTE_MAX);
  if (!ok) {
    Debug_Printf("Spieltag_Laden: Spieltag defekt!\n");
    listen_leeren();
    return false;
  }
  m.minute = minute;
  m.uhr = minute;
  m.schritte = schritte;
  m.faktor = faktor;
  m.akku = akku;
  m.countdown = countdown;
  m.cursor = m.liste.naechstes;
  m.cursor_spiel = 0;
  m.initialisiert = true;
  return true;
}
