/*
 * Runs the training camps and the managers' appointments: camp stays, friendlies, club parties and
 * psychologist visits. Termin_Pruefen counts the free days, Termin_Eintragen stores an entry and,
 * for camps and friendlies, sends a request to the arbiter, whose answer comes back through
 * Termin_Antwort. Trainingslager_Termine_Abschliessen then carries out the entry that covers
 * today. The camp offers live in one static table, the appointments as packed bytes in the
 * manager's area, so computer clubs have none. The work waits for initialisiert, which
 * Trainingslager_Saison_Init or Trainingslager_Laden sets.
 */
#include "economy/trainingslager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "records/bank.h"
#include "economy/highscore.h"
#include "records/news.h"
#include "economy/richter.h"
#include "host/cp1252.h"
#include "menu/animation.h"
#include "menu/menue_requester.h"
#include "records/haken.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/requester.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_saison.h"
#include "records/wettbewerb_spielplan.h"

namespace {

// Fixed data copied into the live offer at each season start. basispreis is the starting price per
// player and day, anreise is paid once per stay and scaled by the league level; the three ratings
// multiply the columns of kGewichte.
struct Lager_Vorlage {
  const char* name;
  const char* ort;
  int32_t basispreis;
  int32_t anreise;
  uint8_t bewertung[3];
};

const Lager_Vorlage kVorlagen[TRAININGSLAGER_ANZAHL] = {
    {"Schlammhof", "Oggerstadt", 1350, 97500, {2, 0, 1}},
    {"Balli-Land", "Bolzhausen", 2250, 130000, {1, 2, 2}},
    {"Sportschule Alm-Kick", "Dunkelwald", 3150, 162500, {0, 2, 5}},
    {"Trainingscenter Gernegut", "Sandstett", 3600, 195000, {3, 2, 3}},
    {"Ballparadies Hartlein", "Tupflingen", 4050, 227500, {4, 3, 2}},
    {"Luxushotel Le Prox", "St. Opienne", 4275, 260000, {4, 3, 5}},
    {"Club Costa del Sol", "Tangun", 4050, 390000, {5, 5, 5}},
};

// Weights of the items for the camp's three ratings.
const int32_t kGewichte[TRAININGSLAGER_POSTEN][3] = {
    {100, 50, 0}, {100, 50, 0}, {100, 50, 0}, {0, 100, 30}, {0, 100, 30}, {0, 100, 30},
    {75, 75, 0},  {75, 75, 0},  {75, 75, 0},  {50, 100, 0}, {75, 75, 0},  {75, 75, 0},
    {75, 75, 0},  {75, 75, 0},  {75, 75, 0},  {60, 90, 0},  {60, 90, 0},
};

// Effect in percent by day of the stay: it falls from 120 on the first day to 0 on the fifteenth,
// and Trainingslager_Tagesfaktor holds later days at that 0.
const int32_t kTagesfaktor[15] = {120, 110, 100, 90, 80, 80, 70, 70, 60, 60, 50, 40, 30, 20, 0};

Trainingslager_Angebot lager[TRAININGSLAGER_ANZAHL];
// One shared copy for Trainingslager_Lesen: callers cannot change the table through it, and the
// next read overwrites what an earlier pointer shows.
Trainingslager_Angebot lager_kopie;
bool initialisiert = false;

bool bereit() {
  if (!initialisiert) Debug_Printf("Trainingslager Objekt nicht initialisiert.\n");
  return initialisiert;
}

bool lager_gueltig(int nr) { return nr >= 0 && nr < TRAININGSLAGER_ANZAHL; }

// Player attribute index of a training item.
int attribut_von(int posten) { return posten < 14 ? posten : posten + 7; }

const char* teamname(int team) {
  if (team < 0 || team >= Team_Anzahl()) return "";
  return Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN);
}

// "12.3." as the appointments name a day; the text lives in the temporary ring.
const char* tag_text(int32_t tag) {
  const Kalender_Datum* d = Kalender_Get_Datum(tag, false);
  return Temp_Sprintf("%d.%d.", d ? d->Tag : 0, d ? d->Monat : 0);
}

int32_t saison_letzter_tag() {
  const Kalender_Datum* d = Kalender_Get_Datum(KALENDER_HEUTE, false);
  return Kalender_Get_Saisonstart() + 365 + (d ? d->Schaltjahr : 0);
}

// ---- the appointments in the manager's area ----

Termin_Buchung entpacken(const uint8_t* b) {
  // Byte layout of an entry: kind, used flag, request number, five programme bytes, then nine
  // 32-bit little-endian values from byte 8. The order of felder must match the list in packen, or
  // stored appointments would swap their values.
  Termin_Buchung t;
  t.art = b[0];
  t.benutzt = b[1];
  t.anfrage = static_cast<int8_t>(b[2]);
  for (int i = 0; i < 5; ++i) t.programm[i] = static_cast<int8_t>(b[3 + i]);
  int32_t* felder[] = {&t.partner, &t.lager,        &t.erster_tag, &t.letzter_tag,   &t.preis,
                       &t.punkte,  &t.erschoepfung, &t.form,       &t.staerke_vorher};
  for (int i = 0; i < 9; ++i) *felder[i] = static_cast<int32_t>(Le32_Lesen(b + 8 + 4 * i));
  return t;
}

void packen(const Termin_Buchung& t, uint8_t* b) {
  std::memset(b, 0, TERMIN_BYTES);
  b[0] = t.art;
  b[1] = t.benutzt;
  b[2] = static_cast<uint8_t>(t.anfrage);
  for (int i = 0; i < 5; ++i) b[3 + i] = static_cast<uint8_t>(t.programm[i]);
  const int32_t felder[] = {t.partner, t.lager,        t.erster_tag, t.letzter_tag,   t.preis,
                            t.punkte,  t.erschoepfung, t.form,       t.staerke_vorher};
  for (int i = 0; i < 9; ++i) Le32_Schreiben(b + 8 + 4 * i, static_cast<uint32_t>(felder[i]));
}

// Gate to the appointment bytes. A club outside the range or without a manager gets null, which
// makes lesen fail, schreiben do nothing and erster_freier return -1.
uint8_t* block_von(int team) {
  if (team < 0 || team >= Team_Anzahl() || !Team_Hat_Manager(team)) return nullptr;
  return static_cast<uint8_t*>(Team_Zeiger(MANAGER_BEREICH_307, team, nullptr, WERT_LESEN));
}

bool lesen(int team, int i, Termin_Buchung& t) {
  uint8_t* b = block_von(team);
  if (!b || i < 0 || i >= TERMIN_ANZAHL) return false;
  t = entpacken(b + i * TERMIN_BYTES);
  return true;
}

void schreiben(int team, int i, const Termin_Buchung& t) {
  uint8_t* b = block_von(team);
  if (!b || i < 0 || i >= TERMIN_ANZAHL) return;
  packen(t, b + i * TERMIN_BYTES);
}

// Clears the used flag in the stored bytes alone. A copy the caller read before still says used,
// so writing it back books the entry again; Termin_Verschieben relies on that.
void freigeben(int team, int i) {
  Termin_Buchung t;
  if (!lesen(team, i, t)) return;
  t.benutzt = 0;
  schreiben(team, i, t);
}

int erster_freier(int team) {
  for (int i = 0; i < TERMIN_ANZAHL; ++i) {
    Termin_Buchung t;
    if (!lesen(team, i, t)) return -1;
    if (!t.benutzt) return i;
  }
  return -1;
}

// The entry covering the day, -1 when none.
int eintrag_am(int team, int32_t tag) {
  for (int i = 0; i < TERMIN_ANZAHL; ++i) {
    Termin_Buchung t;
    if (!lesen(team, i, t)) return -1;
    if (t.benutzt && tag >= t.erster_tag && tag <= t.letzter_tag) return i;
  }
  return -1;
}

// Whether a competition the club plays in has a match day then.
bool spielt_am(int team, int32_t tag) {
  int32_t ids[128];
  const int n = Kalender_Get_Spieltag(tag, true, ids);
  for (int i = 0; i < n && i < 128; ++i)
    if (Team_In_Wettbewerb(ids[i], team)) return true;
  return false;
}

void meldung(bool zeigen, const char* text) {
  if (zeigen) Requester_Printf("%s", text);
}

int32_t spieler_anzahl(int team) { return Team_Wert(TEAM_SPIELERANZAHL, team, 0, WERT_LESEN); }

// Spreads a value by a quarter to both sides: 12 gives 9 to 15. From 0 to 3 the quarter is 0 and
// the value stays as it is.
int32_t zufall_um(int32_t a) { return Zufall_Bereich(a - a / 4, a + a / 4); }

// ---- the arbiter's calls ----

void richter_antwort(int team, const Richter_Anfrage& a, bool angenommen) {
  // Slot 0xFF marks an invitation made by einladung, which has no entry to confirm. For that the
  // match is entered directly, unless its day has come already.
  if (a.slot != 0xFF) {
    Termin_Antwort(team, a.slot, angenommen);
    return;
  }
  // An invitation of a computer club to a managed one: nothing was booked.
  if (!angenommen || a.letzter_tag <= Kalender_Get_Tag()) return;
  Wettbewerb_Freundschaftsspiel_Eintragen(a.letzter_tag, team, a.partner);
  News_Schreiben(-1, a.partner, -1, 4, nullptr, "Das Freundschaftsspiel bei %s findet wie geplant am %s statt.",
                 teamname(team), tag_text(a.letzter_tag));
}

void richter_freigeben(int team, const Richter_Anfrage& a) {
  if (a.slot != 0xFF) Termin_Freigeben(team, a.slot);
}

bool richter_pruefen(int partner, int team, int32_t tag) {
  if (!Team_Hat_Manager(partner)) return !spielt_am(partner, tag);
  return Termin_Pruefen(partner, team, tag, TERMIN_FREUNDSCHAFT, false, false) > 0;
}

void einladung(int team) {
  const int32_t eigen = Wettbewerb_Ansehen(team);
  const int anzahl = Team_Anzahl();
  int anderer = -1;
  // Up to 50 draws for an inviting club whose prestige is less than 20 above the club's own; at 50
  // that means 69 at the most. If the club found has a manager, the attempt ends without a new
  // draw.
  for (int versuch = 0; versuch < 50; ++versuch) {
    const int c = Zufall(0, anzahl - 1);
    if (c == team || !Team_Ist_Normal(c, 0)) continue;
    // A club of the other kind (amateurs for professionals and the other way
    // round) invites only one time in six.
    if (Wettbewerb_Ansehen(c) - 20 < eigen &&
        (Wettbewerb_Team_Amateur(c) == Wettbewerb_Team_Amateur(team) || Zufall(0, 5) > 4)) {
      anderer = c;
      break;
    }
  }
  if (anderer < 0 || Team_Hat_Manager(anderer)) return;
  const int32_t heute = Kalender_Get_Tag();
  const int32_t ende = Kalender_Get_Saisonstart() + 350;
  // Takes the first day, from ten days ahead to 350 days after the season start, that
  // Termin_Pruefen finds free, and sends one request. Nothing is booked yet, which slot 0xFF tells
  // richter_antwort.
  for (int32_t tag = heute + 10; tag <= ende; ++tag) {
    if (Termin_Pruefen(team, anderer, tag, TERMIN_FREUNDSCHAFT, false, false) <= 0) continue;
    Richter_Anfrage a;
    a.slot = 0xFF;
    a.team = anderer;
    a.partner = team;
    a.erster_tag = a.letzter_tag = tag;
    Richter_Spielanfrage(a, -1, anderer);
    return;
  }
}

// Handles one day of a stay: payment on the first, the training effect on each, the report on the
// last. A stay of one day runs through all three at once. t is the caller's copy, so the running
// sums are written back daily for the next call.
void lager_tag(int team, int i, Termin_Buchung& t, int32_t heute) {
  const Trainingslager_Angebot& l = lager[t.lager];
  const int32_t spieler = spieler_anzahl(team);
  if (heute == t.erster_tag) {
    // The travel cost falls with the league level: 97500 at level 50 is 48750, added once to the
    // daily price for the whole stay.
    const int32_t stufe = Wettbewerb_Liga_Stufe(team);
    // The price the manager was shown when he booked holds for the stay.
    const int64_t kosten = static_cast<int64_t>(Wettbewerb_Mischwert(team, t.preis * spieler, 50)) *
                               (t.letzter_tag - t.erster_tag + 1) +
                           static_cast<int64_t>(l.anreise) * stufe / 100;
    if (!Bank_Buchen(team, -1, static_cast<Betrag>(kosten), BUCHUNG_TRAININGSLAGER, 0, -1)) {
      News_Schreiben(-1, team, -1, 4, nullptr,
                     "Der Besuch des Trainingslagers '%s' scheiterte leider an akutem Geldmangel...", l.name);
      freigeben(team, i);
      return;
    }
    t.punkte = t.erschoepfung = t.form = 0;
    t.staerke_vorher = Termin_Team_Wert(team, 0);
    schreiben(team, i, t);
  }
  int32_t haupt = 0, neben = 0, erschoepfung = 0, moral = 0, form = 0;
  Trainingslager_Mache_Team_Staerker(team, i, heute - t.erster_tag, &haupt, &neben, &erschoepfung, &moral, &form);
  t.punkte += haupt + neben;
  t.erschoepfung += erschoepfung;
  t.form += form;
  schreiben(team, i, t);
  if (heute != t.letzter_tag) return;
  const int32_t vorher = t.staerke_vorher;
  // The cast drops the 0.1 again, so the reported strength is at least the one from before.
  const int32_t nachher = std::max(Termin_Team_Wert(team, 0), static_cast<int32_t>(vorher + 0.1));
  const int32_t n = std::max(spieler, 1);
  // The report needs gains, so sums without one get a small value: 20 players make 2 points, shown
  // as 0.10 each. Exhaustion works the other way round, as recovery is negative.
  if (t.punkte <= 0) t.punkte = static_cast<int32_t>(spieler * 0.1);
  if (t.erschoepfung >= 0) t.erschoepfung = static_cast<int32_t>(spieler * -0.1);
  if (t.form <= 0) t.form = static_cast<int32_t>(spieler * 0.1);
  schreiben(team, i, t);
  News_Schreiben(-1, team, -1, 4, nullptr,
                 "Der Besuch des Trainingslagers \"%s\" steigerte Ihre Teamstärke um %s Punkte pro Spieler. Die "
                 "Teamstärke veränderte sich von %d auf %d. Die Mannschaft erholte sich zudem um %s Punkte pro "
                 "Spieler; die Form jedes Spielers stieg im Schnitt um %s Punkte."_w,
                 l.name, Temp_Dezimal(static_cast<double>(t.punkte) / n, 2), vorher, nachher,
                 Temp_Dezimal(static_cast<double>(-t.erschoepfung) / n, 2),
                 Temp_Dezimal(static_cast<double>(t.form) / n, 2));
  Animation_Abspielen(team, 7, "%s kehrt aus dem Trainingslager %s zurück."_w, teamname(team), l.name);
  if (vorher != 0) Highscore_Punkte_Machen(team, HIGHSCORE_TRAININGSLAGER, nachher * 120 / vorher);
}

void fest_wirkung(int team) {
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
  for (int i = 0; i < n; ++i) {
    const int sp = kader[i];
    // Form rises no further than the drawn mark t, and players at or above it keep theirs. The
    // tendency can move from -25 to +50, so a party may also lower it.
    const int32_t t = Zufall_Bereich(85, 99);
    const int32_t form = Spieler_Wert(SP_FORM, sp, 0, WERT_LESEN);
    if (form < t) Spieler_Wert(SP_FORM, sp, std::clamp(form + Zufall_Bereich(0, t - form), 0, 99), WERT_SCHREIBEN);
    const int32_t u = Zufall_Bereich(60, 90);
    const int32_t tendenz = Spieler_Wert(SP_FORMTENDENZ, sp, 0, WERT_LESEN);
    if (tendenz < u) {
      const int32_t auf = Zufall_Bereich(0, 50);
      const int32_t neu = tendenz + auf - Zufall_Bereich(0, 25);
      Spieler_Wert(SP_FORMTENDENZ, sp, std::clamp(neu, 0, 99), WERT_SCHREIBEN);
    }
  }
}

void psychologe_wirkung(int team) {
  int32_t m = Team_Wert(TEAM_MORAL, team, 0, WERT_LESEN);
  // Up to three changes in a row: a large lift below 95, a further rise towards 99, and now and
  // then a setback of up to 10. The second test fails for m of 100 and more, so its range 0 to 99
  // - m cannot turn negative.
  if (m < 95) m += Zufall(30, 50);
  if (Zufall(90, 100) > m) m += Zufall_Bereich(0, 99 - m);
  if (Zufall(0, 2) == 0 && Zufall(50, 70) < m) m -= Zufall_Bereich(0, 10);
  Team_Wert(TEAM_MORAL, team, std::clamp(m, 0, 99), WERT_SCHREIBEN);
}

// A party or a psychologist's visit: the change in per cent of the value it works on.
int32_t prozent(int32_t vorher, int32_t nachher) {
  const int32_t p = vorher != 0 ? nachher * 100 / vorher : 1;
  return p;
}

}  // namespace

int32_t Trainingslager_Tagesfaktor(int tag_index) { return kTagesfaktor[std::clamp(tag_index, 0, 14)]; }

bool Trainingslager_Initialisiert() { return initialisiert; }

void Trainingslager_Richter_Antwort(int team, const Richter_Anfrage& a, bool angenommen) {
  if (initialisiert)
    richter_antwort(team, a, angenommen);
  else
    Richter_Antwort_Standard(team, a, angenommen);
}

void Trainingslager_Richter_Freigeben(int team, const Richter_Anfrage& a) {
  if (initialisiert)
    richter_freigeben(team, a);
  else
    Richter_Freigeben_Standard(team, a);
}

bool Trainingslager_Richter_Pruefen(int partner, int team, int32_t tag) {
  return initialisiert ? richter_pruefen(partner, team, tag) : Richter_Pruefen_Standard(partner, team, tag);
}

void Trainingslager_Saison_Init() {
  const int32_t start = Kalender_Get_Saisonstart();
  // Must be set before the loop: Trainingslager_Tag_Setzen does nothing while it is false, and the
  // camps would stay closed all season.
  initialisiert = true;
  for (int c = 0; c < TRAININGSLAGER_ANZAHL; ++c) {
    Trainingslager_Angebot& l = lager[c];
    const Lager_Vorlage& v = kVorlagen[c];
    std::memset(&l, 0, sizeof l);
    std::snprintf(l.name, sizeof l.name, "%s", v.name);
    std::snprintf(l.ort, sizeof l.ort, "%s", v.ort);
    l.basispreis = v.basispreis;
    l.anreise = v.anreise;
    std::memcpy(l.bewertung, v.bewertung, 3);
    // Spells of 4 to 14 days follow each other, and a draw settles each one: offen = 0 closes, 1
    // and 2 open, so about two spells in three are open.
    int32_t lauf = Zufall(4, 14);
    int32_t offen = Zufall(0, 2);
    for (int tag = 0; tag < TRAININGSLAGER_TAGE; ++tag) {
      if (offen != 0) Trainingslager_Tag_Setzen(c, start + tag, true);
      if (--lauf == 0) {
        lauf = Zufall(4, 14);
        offen = Zufall(0, 2);
      }
    }
    l.preis = l.basispreis;
    l.saison_byte = static_cast<uint8_t>(Zufall(5, 35));
    l.zaehler = 0;
    // -1 means no favoured item. The list ends at the first 0 out of 0 to 3, so it may stay empty,
    // and the inner loop draws again until the item is not among those before it.
    for (int8_t& f : l.foerderung) f = -1;
    for (int i = 0; i < 4; ++i) {
      if (Zufall(0, 3) == 0) break;
      int32_t posten;
      do {
        posten = Zufall_Bereich(0, 16);
      } while (std::find(l.foerderung, l.foerderung + i, posten) != l.foerderung + i);
      l.foerderung[i] = static_cast<int8_t>(posten);
    }
  }
  for (int t = 0; t < Team_Anzahl(); ++t) {
    uint8_t* b = block_von(t);
    if (!b) continue;
    // Byte 1 is the used flag of a packed entry; clearing it frees the appointments of the past
    // season without unpacking them.
    for (int i = 0; i < TERMIN_ANZAHL; ++i) b[i * TERMIN_BYTES + 1] = 0;
  }
}

void Trainingslager_Jedes_Jahr() {
  // The new season's calendars, for a game that started the camps.
  if (bereit()) Trainingslager_Saison_Init();
}

void Trainingslager_Exit() { initialisiert = false; }

// Writes fixed offsets that Trainingslager_Laden reads back; both must change together. The block
// starts zeroed, so the unused bytes 129 to 131 and 151 are written as 0.
bool Trainingslager_Speichern(Disk_Datei* datei) {
  uint8_t block[TRAININGSLAGER_BLOCK] = {};
  for (int c = 0; c < TRAININGSLAGER_ANZAHL; ++c) {
    const Trainingslager_Angebot& l = lager[c];
    uint8_t* b = block + c * TRAININGSLAGER_SATZ;
    for (int w = 0; w < 12; ++w) Le32_Schreiben(b + 4 * w, l.offen[w]);
    std::memcpy(b + 48, l.name, 40);
    std::memcpy(b + 88, l.ort, 40);
    b[128] = l.saison_byte;
    Le32_Schreiben(b + 132, static_cast<uint32_t>(l.preis));
    Le32_Schreiben(b + 136, static_cast<uint32_t>(l.basispreis));
    Le32_Schreiben(b + 140, static_cast<uint32_t>(l.anreise));
    std::memcpy(b + 144, l.bewertung, 3);
    for (int i = 0; i < 4; ++i) b[147 + i] = static_cast<uint8_t>(l.foerderung[i]);
    Le32_Schreiben(b + 152, static_cast<uint32_t>(l.zaehler));
  }
  return Disk_Block_Schreiben(datei, block, sizeof block);
}

bool Trainingslager_Laden(Disk_Datei* datei) {
  uint8_t block[TRAININGSLAGER_BLOCK];
  if (!Disk_Block_Lesen(datei, block, sizeof block)) return false;
  // Filled and checked aside first: a bad value returns false while the live offers are still
  // untouched.
  Trainingslager_Angebot neu[TRAININGSLAGER_ANZAHL];
  for (int c = 0; c < TRAININGSLAGER_ANZAHL; ++c) {
    Trainingslager_Angebot& l = neu[c];
    const uint8_t* b = block + c * TRAININGSLAGER_SATZ;
    std::memset(&l, 0, sizeof l);
    for (int w = 0; w < 12; ++w) l.offen[w] = Le32_Lesen(b + 4 * w);
    std::memcpy(l.name, b + 48, 40);
    std::memcpy(l.ort, b + 88, 40);
    if (!std::memchr(l.name, 0, 40) || !std::memchr(l.ort, 0, 40)) return false;
    l.saison_byte = b[128];
    l.preis = static_cast<int32_t>(Le32_Lesen(b + 132));
    l.basispreis = static_cast<int32_t>(Le32_Lesen(b + 136));
    l.anreise = static_cast<int32_t>(Le32_Lesen(b + 140));
    if (l.preis < 0 || l.basispreis < 0 || l.anreise < 0) return false;
    for (int i = 0; i < 3; ++i) {
      l.bewertung[i] = b[144 + i];
      if (l.bewertung[i] > 5) return false;
    }
    for (int i = 0; i < 4; ++i) {
      l.foerderung[i] = static_cast<int8_t>(b[147 + i]);
      if (l.foerderung[i] < -1 || l.foerderung[i] >= TRAININGSLAGER_POSTEN) return false;
    }
    l.zaehler = static_cast<int32_t>(Le32_Lesen(b + 152));
  }
  std::memcpy(lager, neu, sizeof lager);
  initialisiert = true;
  return true;
}

// Items 0 to 13 are the attributes of the same number, 14 to 16 are 21 to 23; outside the list the
// result is -1.
int Trainingslager_Posten_Attribut(int posten) {
  return posten >= 0 && posten < TRAININGSLAGER_POSTEN ? attribut_von(posten) : -1;
}

const Trainingslager_Angebot* Trainingslager_Lesen(int nr) {
  if (!bereit()) return nullptr;
  if (!lager_gueltig(nr)) {
    Debug_Printf("%s", "Trainingslager_Lesen: falsche Nummer!"_w);
    return nullptr;
  }
  lager_kopie = lager[nr];
  return &lager_kopie;
}

bool Tr_lag_L(int nr, int32_t tag) {
  if (!bereit()) return false;
  const int32_t d = tag - Kalender_Get_Saisonstart();
  if (!lager_gueltig(nr) || d < 0 || d >= TRAININGSLAGER_TAGE) {
    Debug_Printf("%s", "Tr_lag_L: Parameter außerhalb Grenzen"_w);
    return false;
  }
  // One bit per day counted from the season start: day 40 is bit 8 of word 1.
  return (lager[nr].offen[d / 32] >> (d % 32)) & 1u;
}

void Trainingslager_Tag_Setzen(int nr, int32_t tag, bool offen) {
  if (!bereit()) return;
  const int32_t d = tag - Kalender_Get_Saisonstart();
  if (!lager_gueltig(nr) || d < 0 || d >= TRAININGSLAGER_TAGE) {
    Debug_Printf("%s", "Tr_lag_L: Parameter außerhalb Grenzen"_w);
    return;
  }
  if (offen)
    lager[nr].offen[d / 32] |= 1u << (d % 32);
  else
    lager[nr].offen[d / 32] &= ~(1u << (d % 32));
}

// Returns how many days in a row from erster_tag are free, up to the season's end; 0 means the day
// cannot be booked. The count does not look at the length of a planned stay, that is left to the
// caller. anderer is a camp number or a club, depending on art.
int Termin_Pruefen(int team, int anderer, int32_t erster_tag, int art, bool zeigen, bool kurzfristig) {
  if (!bereit()) return 0;
  const int32_t heute = Kalender_Get_Tag();
  if (erster_tag <= heute) {
    meldung(zeigen, "Leider sind Zeitreisen noch nicht möglich. Dieser Tag ist schon vorbei."_w);
    return 0;
  }
  // On day 10 the days 11 to 14 are refused and 15 is the first allowed, which matches the date
  // named in the message.
  if (kurzfristig && heute >= erster_tag - 4) {
    if (zeigen)
      Requester_Printf("Dieser Termin ist zu kurzfristig. Suchen Sie sich bitte ein Datum nach dem %s.",
                       tag_text(heute + 4));
    return 0;
  }
  if (art == TERMIN_TRAININGSLAGER && !lager_gueltig(anderer)) return 0;
  if (erster_freier(team) < 0) {
    meldung(zeigen, "Der Vereinsvorstand genehmigt leider keine weiteren Termine in dieser Saison.");
    return 0;
  }
  const int32_t ende = saison_letzter_tag();
  int tage = 0;
  for (int32_t tag = erster_tag; tag <= ende; ++tag) {
    const bool erster = tag == erster_tag;
    const char* grund = nullptr;
    // The order of the tests decides which reason is shown. The camp number must be valid by now,
    // because its name goes into the text; the check above the loop sees to that.
    if (art == TERMIN_TRAININGSLAGER && !Tr_lag_L(anderer, tag)) {
      grund = Temp_Sprintf(
          "Sicherlich haben Sie übersehen, daß das Trainingslager '%s' an diesem Tag geschlossen "
          "hat."_w,
          lager[anderer].name);
    } else if (eintrag_am(team, tag) >= 0) {
      grund = "An diesem Tag haben Sie bereits Termine.";
    } else if (spielt_am(team, tag) || (art == TERMIN_FREUNDSCHAFT && spielt_am(anderer, tag))) {
      grund = "An diesem Tag finden leider Spiele statt.";
    } else if (art == TERMIN_FREUNDSCHAFT && block_von(anderer)) {
      // A friendly still waiting for its answer is an appointment and not yet a match, so a
      // managed opponent's entries are searched too.
      int partner_art = 0;
      if (Trainingslager_Buchung_Suchen(anderer, tag, &partner_art) >= 0 && partner_art == TERMIN_FREUNDSCHAFT)
        grund = Temp_Sprintf("%s hat an diesem Tag bereits ein Freundschaftsspiel.", teamname(anderer));
    }
    if (grund) {
      if (erster) meldung(zeigen, grund);
      break;
    }
    ++tage;
  }
  return tage;
}

int Termin_Eintragen(int art, int team, int anderer, int32_t erster_tag, int tage) {
  if (!bereit()) return -1;
  const int i = erster_freier(team);
  if (i < 0 || tage < 1 || (art == TERMIN_TRAININGSLAGER && !lager_gueltig(anderer))) return -1;
  const int32_t letzter = erster_tag + tage - 1;
  const char* frage = nullptr;
  if (art == TERMIN_TRAININGSLAGER && tage == 1)
    frage = Temp_Sprintf("Möchten Sie wirklich am %s^lins Trainingslager '%s' ?"_w, tag_text(erster_tag),
                         lager[anderer].name);
  else if (art == TERMIN_TRAININGSLAGER)
    frage = Temp_Sprintf("Möchten Sie wirklich vom^l%s bis zum %s^lins Trainingslager '%s' ?"_w, tag_text(erster_tag),
                         tag_text(letzter), lager[anderer].name);
  else if (art == TERMIN_FREUNDSCHAFT)
    frage = Temp_Sprintf("Möchten Sie am %s ein Freundschaftsspiel gegen %s spielen?"_w, tag_text(erster_tag),
                         teamname(anderer));
  // Parties and psychologist visits have no question and are booked at once. Nothing has been
  // stored up to here, so a refusal needs no clean-up.
  if (frage && Menue_Requester(REQUESTER_FRAGE, team, frage, nullptr, nullptr, 0) != 1) return -1;
  Termin_Buchung t;
  t.art = static_cast<uint8_t>(art);
  t.benutzt = 1;
  t.anfrage = static_cast<int8_t>(i);
  t.erster_tag = erster_tag;
  t.letzter_tag = letzter;
  if (art == TERMIN_FREUNDSCHAFT)
    t.partner = anderer;
  else
    t.lager = anderer;
  // The price is fixed now, because Trainingslager_Sonderangebot may change the offer before the
  // stay begins.
  if (art == TERMIN_TRAININGSLAGER) t.preis = lager[anderer].preis;
  // Stored before the request goes out: Termin_Antwort finds the entry by its index and ignores an
  // unused one.
  schreiben(team, i, t);
  Richter_Anfrage a;
  a.partner = anderer;
  a.erster_tag = erster_tag;
  a.letzter_tag = letzter;
  if (art == TERMIN_TRAININGSLAGER) Richter_Camp_Anfrage(a, i, team);
  if (art == TERMIN_FREUNDSCHAFT) Richter_Spielanfrage(a, i, team);
  return i;
}

void Termin_Antwort(int team, int anfrage, bool angenommen) {
  if (!bereit()) return;
  Termin_Buchung t;
  if (!lesen(team, anfrage, t) || !t.benutzt) return;
  // An answer on or after the first day counts as a refusal, even if it was a yes.
  const bool spaet = Kalender_Get_Tag() >= t.erster_tag;
  if (spaet) angenommen = false;
  if (!angenommen) {
    if (t.art == TERMIN_TRAININGSLAGER && lager_gueltig(t.lager))
      News_Schreiben(-1, team, -1, 4, nullptr,
                     "Ihre Buchung des Trainingslagers \"%s\" wurde leider wegen Überbelegung storniert."_w,
                     lager[t.lager].name);
    else if (t.art == TERMIN_FREUNDSCHAFT && spaet)
      News_Schreiben(-1, team, -1, 4, nullptr,
                     "Ihre Anfrage nach einem Freundschaftsspiel am %s gegen %s wurde leider nicht rechtzeitig "
                     "beantwortet.",
                     tag_text(t.erster_tag), teamname(t.partner));
    else if (t.art == TERMIN_FREUNDSCHAFT)
      News_Schreiben(-1, team, -1, 4, nullptr,
                     "Ihre Anfrage nach einem Freundschaftsspiel am %s gegen %s wurde leider abgelehnt.",
                     tag_text(t.erster_tag), teamname(t.partner));
    freigeben(team, anfrage);
    return;
  }
  if (t.art == TERMIN_TRAININGSLAGER && lager_gueltig(t.lager)) {
    News_Schreiben(-1, team, -1, 4, nullptr, "Ihre Buchung des Trainingslagers '%s' wurde bestätigt."_w,
                   lager[t.lager].name);
    // The camp is full on the days of the stay.
    for (int32_t tag = t.erster_tag; tag <= t.letzter_tag; ++tag) Trainingslager_Tag_Setzen(t.lager, tag, false);
  } else if (t.art == TERMIN_FREUNDSCHAFT) {
    // Once accepted, the match is handed to the competition side and the entry is freed for other
    // appointments. t is a copy, so the news below can still read it.
    Wettbewerb_Freundschaftsspiel_Eintragen(t.erster_tag, team, t.partner);
    freigeben(team, anfrage);
    News_Schreiben(-1, team, -1, 4, nullptr,
                   "Das Freundschaftsspiel gegen %s wurde bestätigt. Es findet wie geplant am %s statt."_w,
                   teamname(t.partner), tag_text(t.erster_tag));
    News_Schreiben(-1, t.partner, -1, 4, nullptr, "Das Freundschaftsspiel bei %s findet wie geplant am %s statt.",
                   teamname(team), tag_text(t.erster_tag));
  }
}

void Termin_Freigeben(int team, int anfrage) {
  if (!bereit()) return;
  freigeben(team, anfrage);
}

// Moves parties and psychologist visits; camps and friendlies are tied to an answer from the
// arbiter and stay put. The entry must lie in the future.
bool Termin_Verschieben(int team, int32_t von, int32_t nach, bool zeigen) {
  if (!bereit() || von == nach) return false;
  const int i = eintrag_am(team, von);
  Termin_Buchung t;
  if (i < 0 || !lesen(team, i, t) || (t.art != TERMIN_VEREINSFEST && t.art != TERMIN_PSYCHOLOGE)) return false;
  if (t.erster_tag <= Kalender_Get_Tag()) return false;
  // Checked as if it were not booked: its day is free and so is its entry.
  freigeben(team, i);
  const bool frei = Termin_Pruefen(team, -1, nach, t.art, zeigen, false) > 0;
  if (frei) {
    // The last day is worked out before erster_tag changes, because the length comes from the old
    // pair: 20 to 22 moved to 30 ends on 32.
    t.letzter_tag = nach + (t.letzter_tag - t.erster_tag);
    t.erster_tag = nach;
  }
  // Runs in both cases: t still carries the used flag, so this books the entry again, on the new
  // days or on the old ones.
  schreiben(team, i, t);
  return frei;
}

int Trainingslager_Buchung_Suchen(int team, int32_t tag, int* art) {
  if (!bereit()) return -1;
  const int i = eintrag_am(team, tag);
  Termin_Buchung t;
  if (i < 0 || !lesen(team, i, t)) return -1;
  // The number returned is a club for a friendly and otherwise the lager field, so a caller needs
  // art to read it. Without an entry art is left unchanged.
  if (art) *art = t.art;
  return t.art == TERMIN_FREUNDSCHAFT ? t.partner : t.lager;
}

bool Termin_Programm_Setzen(int team, int eintrag, int platz, int posten) {
  if (!bereit()) return false;
  Termin_Buchung t;
  if (!lesen(team, eintrag, t) || !t.benutzt || platz < 0 || platz > 4 || posten < -1 ||
      posten >= TRAININGSLAGER_POSTEN)
    return false;
  // -1 empties the place. The same item may stand in several places; each repeat adds less in
  // Trainingslager_Mache_Team_Staerker.
  t.programm[platz] = static_cast<int8_t>(posten);
  schreiben(team, eintrag, t);
  return true;
}

int Termin_Programm_Lesen(int team, int eintrag, int platz) {
  if (!bereit()) return -1;
  Termin_Buchung t;
  if (!lesen(team, eintrag, t) || !t.benutzt || platz < 0 || platz > 4) return -1;
  return t.programm[platz];
}

int Termin_Freie_Eintraege(int team) {
  if (!bereit()) return 0;
  const int i = erster_freier(team);
  return i < 0 ? 0 : TERMIN_ANZAHL - i;
}

uint8_t* Termin_Block(int team) {
  if (!bereit()) return nullptr;
  return block_von(team);
}

bool Termin_Lesen(int team, int eintrag, Termin_Buchung* buchung) {
  if (!bereit() || !buchung) return false;
  return lesen(team, eintrag, *buchung);
}

bool Trainingslager_Termine_Abschliessen(int team) {
  if (!bereit() || !block_von(team)) return false;
  // Drawn before today's entry is looked up, so an invitation can also come on a day without an
  // appointment. The return value tells whether an entry covered today, even if the money was
  // missing.
  if (Zufall(0, 60) == 0) einladung(team);
  const int32_t heute = Kalender_Get_Tag();
  const int i = eintrag_am(team, heute);
  Termin_Buchung t;
  if (i < 0 || !lesen(team, i, t)) return false;
  const int32_t spieler = spieler_anzahl(team);
  switch (t.art) {
    case TERMIN_TRAININGSLAGER:
      if (lager_gueltig(t.lager)) lager_tag(team, i, t, heute);
      break;
    case TERMIN_VEREINSFEST: {
      const auto kosten = static_cast<Betrag>(Wettbewerb_Mischwert(team, spieler * 15000, 50));
      if (!Bank_Buchen(team, -1, kosten, BUCHUNG_FEIERN, 0, -1)) {
        News_Schreiben(-1, team, -1, 4, nullptr, "%s", "Für Ihr geplantes Vereinsfest ist leider kein Geld da..."_w);
        freigeben(team, i);
        break;
      }
      // Measured before and after, as fest_wirkung returns nothing: a mean form of 60 rising to 66
      // gives p = 110, reported as 10 percent, and 130 highscore points.
      const int32_t vorher = Termin_Team_Wert(team, 2);
      fest_wirkung(team);
      const int32_t nachher = Termin_Team_Wert(team, 2);
      const int32_t p = prozent(vorher, nachher);
      if (p < 100)
        News_Schreiben(-1, team, -1, 4, nullptr,
                       "Ihre Spieler amüsierten sich prächtig auf dem Vereinsfest. Das 'Wir-Gefühl' Ihrer Truppe wurde "
                       "weiter gestärkt%s um circa %d Prozent."_w,
                       ", jedoch führte zu intensives Feiern einiger Spieler zu einem ABSINKEN der Form"_w, 100 - p);
      else
        News_Schreiben(-1, team, -1, 4, nullptr,
                       "Ihre Spieler amüsierten sich prächtig auf dem Vereinsfest. Das 'Wir-Gefühl' Ihrer Truppe wurde "
                       "weiter gestärkt%s um circa %d Prozent."_w,
                       " und die Form des Teams STIEG", p - 100);
      Animation_Abspielen(team, 23, "Die Spieler von %s feierten ausgiebig.", teamname(team));
      if (vorher != 0) Highscore_Punkte_Machen(team, HIGHSCORE_VEREINSFEST, nachher * 100 / vorher + 20);
      break;
    }
    case TERMIN_PSYCHOLOGE: {
      const auto kosten = static_cast<Betrag>(Wettbewerb_Mischwert(team, spieler * 20000, 50));
      if (!Bank_Buchen(team, -1, kosten, BUCHUNG_PSYCHOLOGE, 0, -1)) {
        News_Schreiben(-1, team, -1, 4, nullptr, "%s",
                       "Der Termin im Psychostudio mußte mangels Kleingeld abgesagt werden."_w);
        freigeben(team, i);
        break;
      }
      const int32_t vorher = Termin_Team_Wert(team, 1);
      psychologe_wirkung(team);
      const int32_t nachher = Termin_Team_Wert(team, 1);
      const int32_t p = prozent(vorher, nachher);
      News_Schreiben(-1, team, -1, 4, nullptr,
                     "Die Psychologie ist eine gar wundersame Kunst... Die Moral Ihres Teams %s um circa %d Prozent.",
                     p < 100 ? "SANK" : "STIEG", p < 100 ? 100 - p : p - 100);
      Animation_Abspielen(team, 24, "Dr. Hypno nahm sich den Spielern von %s an.", teamname(team));
      if (vorher != 0) Highscore_Punkte_Machen(team, HIGHSCORE_PSYCHOLOGE, nachher * 100 / vorher + 20);
      break;
    }
    default:
      // A friendly is a match of the friendlies' competition.
      break;
  }
  return true;
}

void Trainingslager_Sonderangebot() {
  if (!bereit()) return;
  for (Trainingslager_Angebot& l : lager) {
    // The draw stands first in the condition, so it is made for camps at the base price too. An
    // offer is reckoned from basispreis and does not pile up: n = 4 on 1350 gives 1080. Stays
    // already booked keep their stored price.
    if (Zufall(0, 3) == 0 && l.preis != l.basispreis) {
      l.preis = l.basispreis;
    } else if (Zufall_Bereich(0, 84) == 0) {
      const int32_t n = Zufall(3, 6);
      l.preis = (100 - 5 * n) * l.basispreis / 100;
      News_Schreiben(-1, -1, -1, 4, nullptr, "Buchen Sie jetzt das Trainingslager %s. Sie sparen %d Prozent!", l.name,
                     5 * n);
    }
  }
}

void Trainingslager_Mache_Team_Staerker(int team, int eintrag, int tag_index, int32_t* haupt_aus, int32_t* neben_aus,
                                        int32_t* erschoepfung_aus, int32_t* moral_aus, int32_t* form_aus) {
  int32_t dummy[5];
  // Null outputs are pointed at dummies and the values zeroed before the first return, so callers
  // do not read stale numbers.
  int32_t* aus[] = {haupt_aus ? haupt_aus : &dummy[0], neben_aus ? neben_aus : &dummy[1],
                    erschoepfung_aus ? erschoepfung_aus : &dummy[2], moral_aus ? moral_aus : &dummy[3],
                    form_aus ? form_aus : &dummy[4]};
  for (int32_t* a : aus) *a = 0;
  if (!bereit()) return;
  Termin_Buchung t;
  if (!lesen(team, eintrag, t)) return;
  if (!lager_gueltig(t.lager)) {
    Debug_Printf("Trainingslager_Mache_Team_Staerker: array-index falsch!\n");
    return;
  }
  const Trainingslager_Angebot& l = lager[t.lager];
  const int32_t f = Trainingslager_Tagesfaktor(tag_index);
  const int32_t r0 = l.bewertung[0], r1 = l.bewertung[1], r2 = l.bewertung[2];

  int32_t wirkung[TRAININGSLAGER_POSTEN];
  int treffer = 0;
  for (int i = 0; i < TRAININGSLAGER_POSTEN; ++i) {
    int32_t w = Zufall_Bereich(5, 20);
    // Each place in the programme with this item adds less than the one before: 50, 40, 30. Two
    // places on a base of 10 make 100; items nobody chose start from 5 to 20.
    int32_t bonus = 50;
    for (int8_t p : t.programm)
      if (p == i) {
        w += bonus;
        bonus -= 10;
        ++treffer;
      }
    for (int8_t g : l.foerderung)
      if (g == i) w = w * (Zufall_Bereich(25, 40) + 100) / 100;
    // Ratings of 5 with weights 100 and 50 would reach 750, so 700 is the cap. Ratings 4, 3, 2
    // with weights 100, 50, 0 give 550, and w = 100 then makes 550.
    const int32_t q = std::clamp(kGewichte[i][0] * r0 + kGewichte[i][1] * r1 + kGewichte[i][2] * r2, 0, 700);
    wirkung[i] = w * q / 100;
  }
  const int32_t frei = 17 - treffer;
  // a1 is the recovery from exhaustion. treffer counts the filled places, so an emptier programme
  // means more rest. With r2 = 5, an empty programme, a draw of 120 and f = 120 the steps are 30,
  // 21, 25 and 12.
  const int32_t a1 = ((5 * r2 * Zufall_Bereich(75 + 2 * frei, 115 + 2 * frei) / 100) * 7 / 10 * f / 100) / 2;
  // Each line's two draws one after the other (the world must not depend on
  // the order a compiler takes the operands of one expression in).
  const int32_t z2 = r0 + r1 + r2 + Zufall_Bereich(2, 5);
  const int32_t a2 = ((z2 * Zufall_Bereich(45, 60) / 100) * f / 100) / 2;
  const int32_t z3 = r0 + r1 + r2 + Zufall_Bereich(3, 7);
  const int32_t a3 = (((z3 * Zufall_Bereich(80, 100) / 100) * 7 / 10) * f / 100) / 2;
  const int32_t z4 = r0 + r1 + r2 + Zufall_Bereich(2, 5);
  const int32_t a4 = ((z4 * Zufall_Bereich(30, 50) / 100) * f / 100) / 2;
  const int schwierigkeit = Manager_Schwierigkeit();

  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
  for (int k = 0; k < n; ++k) {
    const int sp = kader[k];
    int32_t attr[SP_ATTRIBUT_BLOCK];
    Spieler_Attribut(sp, attr, WERT_LESEN);
    const bool torwart = Spieler_Wert(SP_ART, sp, 0, WERT_LESEN) == 0;
    // Goalkeepers train the items 14 to 16, the others 0 to 13. Main attributes run on a scale ten
    // times as fine, 10 to 995, the others from 0 to 99.
    for (int i = torwart ? 14 : 0; i < (torwart ? 17 : 14); ++i) {
      const int a = attribut_von(i);
      const bool wort = a < SP_ANZAHL_HAUPTATTRIBUTE;
      const int32_t e = wirkung[i] * f / 100;
      const int32_t v = attr[a];
      // s is the room left to grow: a value of 70 gives 55, one of 95 gives 19. The loop below
      // goes on while a draw exceeds 92 - s, thus 37 against 73, so weak attributes climb further.
      int32_t s = wort ? v / 10 : v;
      s = 100 - s * s / 100;
      s = std::clamp(s * 90 / 100 + 10, 0, 70);
      // The gate to the growth loop. At e = 20 and difficulty 0 a draw from 0 to 900 has to be
      // below 600; a higher difficulty widens the range by 500 a step.
      if (Zufall_Bereich(0, 900 + 500 * schwierigkeit) >= 30 * e) continue;
      int32_t neu = v;
      while (Zufall_Bereich(0, 100) > 92 - s) {
        // An attribute at its top rises no further and earns no point.
        if (wort) {
          if (neu >= 995) break;
          ++neu;
          ++*aus[0];
        } else if (Zufall_Bereich(0, std::max(0, 9 - e / 150)) == 1) {
          if (neu >= 99) break;
          ++neu;
          ++*aus[1];
        }
      }
      neu = wort ? std::clamp(neu, 10, 995) : std::clamp(neu, 0, 99);
      // Written one by one: the whole block would also write back the
      // experience, which it carries capped.
      if (neu != v) Spieler_Wert(SP_KRAFT + a, sp, neu, WERT_SCHREIBEN);
    }
    const int32_t ersch = Spieler_Wert(SP_ERSCHOEPFUNG, sp, 0, WERT_LESEN);
    // The sum takes the change after clamping: 5 minus 12 ends at 0 and counts as -5. Recovery is
    // therefore negative in the output, as lager_tag expects.
    const int32_t ersch_neu = std::clamp(ersch - zufall_um(a1), 0, 99);
    Spieler_Wert(SP_ERSCHOEPFUNG, sp, ersch_neu, WERT_SCHREIBEN);
    *aus[2] += ersch_neu - ersch;
    const int32_t spiel = Spieler_Wert(SP_SPIELERSCHOEPFUNG, sp, 0, WERT_LESEN);
    Spieler_Wert(SP_SPIELERSCHOEPFUNG, sp, std::clamp(spiel - zufall_um(a1) * Zufall_Bereich(40, 70) / 100, 0, 99),
                 WERT_SCHREIBEN);
    const int32_t form = Spieler_Wert(SP_FORM, sp, 0, WERT_LESEN);
    const int32_t form_neu = std::clamp(form + zufall_um(a3), 0, 99);
    Spieler_Wert(SP_FORM, sp, form_neu, WERT_SCHREIBEN);
    *aus[4] += form_neu - form;
    const int32_t tendenz = Spieler_Wert(SP_FORMTENDENZ, sp, 0, WERT_LESEN);
    Spieler_Wert(SP_FORMTENDENZ, sp, std::clamp(tendenz + zufall_um(a4), 0, 99), WERT_SCHREIBEN);
  }
  int32_t summe = 0;
  // Morale is one value for the team. The mean of ten draws keeps the rise close to a2.
  for (int i = 0; i < 10; ++i) summe += zufall_um(a2);
  const int32_t moral = Team_Wert(TEAM_MORAL, team, 0, WERT_LESEN);
  const int32_t moral_neu = std::clamp(moral + summe / 10, 0, 99);
  Team_Wert(TEAM_MORAL, team, moral_neu, WERT_SCHREIBEN);
  *aus[3] = moral_neu - moral;
}

// 0 asks for the mean strength, 1 for morale, other values for the mean form. It gives 0 for a bad
// team number or, with form, an empty squad, so callers test for 0 before they divide by it.
int32_t Termin_Team_Wert(int team, int was) {
  if (!bereit() || team < 0 || team >= Team_Anzahl()) return 0;
  if (was == 0) {
    int32_t werte[TEAM_STAERKE_FELDER];
    Team_Staerke(team, TEAM_STAERKE_ALLES, 0, werte);
    return werte[TEAM_STAERKE_SCHNITT];
  }
  if (was == 1) return Team_Wert(TEAM_MORAL, team, 0, WERT_LESEN);
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
  if (n <= 0) return 0;
  int32_t summe = 0;
  for (int i = 0; i < n; ++i) summe += Spieler_Wert(SP_FORM, kader[i], 0, WERT_LESEN);
  return summe / n;
}
