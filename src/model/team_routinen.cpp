#include "model/team_routinen.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "economy/werbung.h"
#include "economy/trainingslager.h"
#include "host/cp1252.h"
#include "records/haken.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_routinen.h"
#include "model/spieler_staerke.h"
#include "model/spieler_verletzung.h"
#include "records/spieler_verletzungen.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "model/teamspieler_jugend.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/le_bytes.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb_abfragen.h"
#include "squad/assi_aufstellung.h"
#include "squad/assi_taktik.h"
#include "squad/assis.h"
#include "squad/spieler_versicherung.h"

namespace {

constexpr int kWochen = 52;
constexpr int kEntwicklungen = 24;  // development entries of an additional-player slot
// The clubs take turns: each week one club in eight redoes its line-up, its
// transfer search and its match tactics, one in eleven its basic tactics.
constexpr int kAufstellungTakt = 8;
constexpr int kBasisTakt = 11;
constexpr int kAnfrage = ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_GROBFELD | ASSI_ANFRAGE_SPIELTAKTIK |
                         ASSI_ANFRAGE_MIT_TAKTIK;

int32_t ts_lesen(int code, int team, int spnr) { return Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN); }
void ts_schreiben(int code, int team, int spnr, int32_t wert) {
  Teamspieler_Wert(code, team, spnr, wert, WERT_SCHREIBEN);
}

int kader(int team, int32_t* spieler) {
  return std::min(Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
}

const char* tage(int32_t n) { return n == 1 ? "Tag" : "Tage"; }

// ---- the league tables ----

// A club's strength as the day begins, for its league's table.
struct Liga_Staerke {
  int32_t liga = -1;
  int32_t werte[TEAM_STAERKE_FELDER];
};

void staerke_messen(int team, Liga_Staerke& s) {
  s.liga = Team_Wert(TEAM_LIGA_NR, team, 0, WERT_LESEN);
  if (s.liga >= 0 && s.liga < TEAM_ANZAHL_LIGEN) Team_Staerke(team, TEAM_STAERKE_ALLES | TEAM_STAERKE_FORM, 0, s.werte);
}

void liga_eintragen(const Liga_Staerke& s) {
  const int32_t liga = s.liga;
  if (liga < 0 || liga >= TEAM_ANZAHL_LIGEN) return;
  Team_Liga_Tabellen* l = Team_Ligen();
  ++l->teams[liga];
  const int32_t* werte = s.werte;
  for (int g = 0; g < TEAM_STAERKE_GRUPPEN; ++g)
    for (int k = 0; k < TEAM_STAERKE_WERTE - 1; ++k)
      l->staerke[liga][g * TEAM_STAERKE_WERTE + k] += werte[g * TEAM_STAERKE_WERTE + k];
  const int32_t* alle = werte + (TEAM_STAERKE_GRUPPEN - 1) * TEAM_STAERKE_WERTE;
  l->staerke[liga][TEAM_LIGA_BALANCE] += (alle[0] + alle[1] + alle[2]) / 3 - alle[3];
}

// ---- injuries ----

// Each day's rest sheds a tenth of a player's match exhaustion above 30, at
// least a point, as a match he sits out on the bench does: without it only
// a rest on match days lowered it, and a squad that played week after week
// stood spent by the winter. Every day, not by the chance of a match he is
// left out of: with that, a regular of a match a week stood at the 50 from
// which the line-up assistant spares a player. The injury risk reads what
// is left.
void erholen(int team, int spnr) {
  const int32_t erschoepfung = Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_LESEN);
  if (erschoepfung > 0) Spieler_Form_Nach_Spiel(team, spnr, 0, erschoepfung, true);
}

void verletzen_vielleicht(int team, int spnr) {
  const int32_t r = (Team_Verletzungsrisiko(spnr) + Zufall(0, 100)) / 2 * 35;
  if (Zufall(0, r) == 0) Spieler_Verletzen(team, spnr, false);
}

// One day of an injury: the insurer pays, the doctors treat, and when it is
// over the manager hears of it.
void verletzung_tag(int team, int spnr) {
  int32_t dauer = Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, 0, WERT_LESEN);
  if (dauer == -1) {
    Debug_Printf("Team_Jeden_Tag: dauer==NIX!");
    dauer = 0;
  }
  if (dauer <= 0) return;
  const auto flags = static_cast<uint32_t>(ts_lesen(TEAMSP_FLAGS, team, spnr));
  const bool verletzt = flags & TEAMSP_FLAG_VERLETZT;
  const Versicherung_Gesellschaft* versicherer = Spieler_Versicherung_Gesellschaft(
      ts_lesen(TEAMSP_VERSICHERER, team, spnr));
  if (versicherer) {
    if (!Team_Hat_Manager(team)) {
      Debug_Printf("Team_Jeden_Tag: Partner ohne Manager!");
    } else if (verletzt) {
      const int32_t summe = ts_lesen(TEAMSP_VERSICHERUNGSSUMME, team, spnr);
      const int32_t heute = summe * Zufall(versicherer->prozent, 100) / 100;
      Bank_Buchen(-1, team, static_cast<Betrag>(heute), BUCHUNG_VERSICHERUNGSZAHLUNG, 0, -1);
      // The paid sum is kept in steps of 500: rounding keeps the total true.
      ts_schreiben(TEAMSP_VERSICHERUNG_BEZAHLT, team, spnr,
                   ts_lesen(TEAMSP_VERSICHERUNG_BEZAHLT, team, spnr) + heute + 250);
      ts_schreiben(TEAMSP_VERSICHERUNG_TAGE, team, spnr, ts_lesen(TEAMSP_VERSICHERUNG_TAGE, team, spnr) + 1);
    }
  }
  if (!verletzt) Debug_Printf("Team_Jeden_Tag: dauer!=0 && status==nicht verletzt!");

  Assi_Arzt_Verletzung(team, spnr, &dauer);
  Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, dauer, WERT_SCHREIBEN);
  if (dauer > 0) return;

  const char* name = Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN);
  const int32_t bezahlte_tage = ts_lesen(TEAMSP_VERSICHERUNG_TAGE, team, spnr);
  std::string text;
  if (versicherer && bezahlte_tage > 0) {
    const int32_t gesamt = ts_lesen(TEAMSP_VERSICHERUNG_BEZAHLT, team, spnr);
    int32_t summe = ts_lesen(TEAMSP_VERSICHERUNGSSUMME, team, spnr);
    if (summe == 0) {
      Debug_Printf("Team_Jeden_Tag: Versicherungsbetrag==0!");
      summe = 1;
    }
    const int32_t pro_tag = gesamt / bezahlte_tage;
    text = Temp_Sprintf(
        "Spieler %s hat seine %d %s dauernde Verletzung auskuriert. Die Versicherung %s zahlte ca. %s "
        "(%s pro Tag), das sind %d Prozent der Vertragssumme.",
        name, bezahlte_tage, tage(bezahlte_tage), versicherer->name,
        Geld_String(static_cast<Betrag>(gesamt), team, -1, 0), Geld_String(static_cast<Betrag>(pro_tag), team, -1, 0),
        static_cast<int32_t>(int64_t{pro_tag} * 100 / summe));
  } else {
    text = Temp_Sprintf("Spieler %s hat seine Verletzung (%s) auskuriert.", name,
                        Spieler_Verletzung_Name(Spieler_Wert(SP_VERLETZUNG, spnr, 0, WERT_LESEN)));
  }
  const int32_t gespart = Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, spnr, 0, WERT_LESEN);
  if (gespart > 0) {
    const int32_t ca = std::max(1, gespart * Zufall(80, 120) / 100);
    text += Temp_Sprintf(
        " Durch vorbildlichen Einsatz Ihres Ärzteteams konnte die Verletzungsdauer um ca. %d %s "
        "verringert werden."_w,
        ca, tage(ca));
  }
  Spieler_Melden(team, "%s", text.c_str());
  ts_schreiben(TEAMSP_VERSICHERUNG_BEZAHLT, team, spnr, 0);
  ts_schreiben(TEAMSP_VERSICHERUNG_TAGE, team, spnr, 0);
  Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(TEAMSP_FLAG_VERLETZT), WERT_BITS_LOESCHEN);
}

// The week's attribute values of a manager's player enter the last of the 52
// weekly places of his development entries; the oldest week drops out.
void entwicklung_eintragen(int team, int spnr) {
  auto* m = static_cast<Manager_Daten*>(Team_Zeiger(TEAM_MANAGER, team, nullptr, WERT_LESEN));
  Manager_Zusatzspieler* platz = nullptr;
  for (int i = 0; m && i < MANAGER_ZUSATZ_PLAETZE && !platz; ++i)
    if (m->zusatz[i].spnr == spnr) platz = &m->zusatz[i];
  if (platz == nullptr) {
    Debug_Printf("Team_Jeden_Tag: spnr nicht gefunden!");
    return;
  }
  int32_t block[SP_ATTRIBUT_BLOCK] = {};
  Spieler_Attribut(spnr, block, WERT_LESEN);
  constexpr int kEintrag = 2 * kWochen;
  for (int i = 0; i < kEntwicklungen; ++i) {
    uint8_t* e = platz->daten + i * kEintrag;
    std::memmove(e, e + 2, kEintrag - 2);
    Le16_Schreiben(e + kEintrag - 2, static_cast<uint16_t>(block[i]));
  }
}

// A value of the club drifts now and then by up to four either way.
void schwanken(int code, int team) {
  if (Zufall(0, 14) != 10) return;
  const int32_t wert = Team_Wert(code, team, 0, WERT_LESEN) + Zufall_Bereich(-4, 4);
  Team_Wert(code, team, std::clamp(wert, -20, 20), WERT_SCHREIBEN);
}

// Morale drifts back towards the middle, never beyond it.
void moral_treiben(int team) {
  if (Zufall(0, 1) == 0) return;
  const int32_t moral = Team_Wert(TEAM_MORAL, team, 0, WERT_LESEN);
  if (moral <= 45)
    Team_Wert(TEAM_MORAL, team, moral + Zufall(1, 46 - moral), WERT_SCHREIBEN);
  else if (moral >= 55)
    Team_Wert(TEAM_MORAL, team, moral - Zufall(1, moral - 54), WERT_SCHREIBEN);
}

// The day of one club: what it does reaches only its own records and its
// players', and for a manager's club its sponsor, camps and youth players.
struct Team_Tag {
  bool woche;
  std::vector<Liga_Staerke> staerke;  // by club
};

void team_tag(int team, void* daten) {
  auto& tag = *static_cast<Team_Tag*>(daten);
  staerke_messen(team, tag.staerke[static_cast<std::size_t>(team)]);
  const bool woche = tag.woche;
  const bool manager = Team_Hat_Manager(team);
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = kader(team, spieler);
  for (int i = 0; i < n; ++i) {
    erholen(team, spieler[i]);
    verletzen_vielleicht(team, spieler[i]);
    verletzung_tag(team, spieler[i]);
    if (woche && manager) entwicklung_eintragen(team, spieler[i]);
  }
  if (manager) {
    Werbung_Team_Vertraege_Pruefen(team);
    Trainingslager_Termine_Abschliessen(team);
    Teamspieler_Change_Jugendspieler(team);
    schwanken(TEAM_WERT_200, team);
    schwanken(TEAM_WERT_201, team);
  }
  moral_treiben(team);
  // Now and then the assistants look at the club again.
  if (Zufall(0, 4) == 0) Team_Wert(TEAM_FLAGS, team, ASSI_ANFRAGE_MIT_TAKTIK, WERT_BITS_SETZEN);
}

// ---- the week ----

// A staff member's weekly wage: his yearly salary, scaled by the level of the
// club's league, over 52 weeks.
Betrag wochenlohn(int32_t jahresgehalt_tausend, int32_t stufe) {
  return static_cast<Betrag>(jahresgehalt_tausend) * 1000.0f * static_cast<Betrag>(stufe) / 100.0f / kWochen;
}

Betrag stab_kosten(const Assis_Stab& stab, bool aerzte, int32_t stufe) {
  Betrag summe = 0;
  // The salary the staff screen shows for him, over 52 weeks.
  for (int slot = 0; slot < ASSI_PLAETZE; ++slot)
    summe += static_cast<Betrag>(Assis_Stab_Jahreslohn(stab, slot, aerzte, stufe)) / kWochen;
  return summe;
}

// A squad grows used to the options it trains and forgets the others.
void gewohnheit_anpassen(int team) {
  const auto* basis = static_cast<const uint8_t*>(Team_Zeiger(TEAM_BASIS_TAKTIK, team, nullptr, WERT_LESEN));
  auto* gewohnheit = static_cast<uint8_t*>(Team_Zeiger(TEAM_TAKTIK_GEWOHNHEIT, team, nullptr, WERT_LESEN));
  if (basis == nullptr || gewohnheit == nullptr) return;
  for (int k = 0; k < TAKTIK_EINSTELLUNGEN; ++k) {
    const int gewaehlt = std::min<int>(basis[k], TAKTIK_OPTIONEN - 1);
    for (int option = 0; option < TAKTIK_OPTIONEN; ++option) {
      uint8_t& wert = gewohnheit[TAKTIK_OPTIONEN * k + option];
      if (option == gewaehlt) {
        if (wert < Zufall(0, 99)) wert = static_cast<uint8_t>(std::min(wert + Zufall(1, 3), 99));
      } else if (wert > Zufall(0, 99)) {
        wert = static_cast<uint8_t>(std::max(wert - Zufall(0, 2), 5));
      }
    }
  }
}

// The week's bookings, in the order they are made.
constexpr int kWochenKategorien[] = {BUCHUNG_SPIELERGEHAELTER, BUCHUNG_VERSICHERUNGSPRAEMIEN, BUCHUNG_ARZTGEHAELTER,
                                     BUCHUNG_ASSIGEHAELTER,    BUCHUNG_JUGENDARBEIT,          BUCHUNG_JUGENDARBEIT_3};
constexpr int kWochenBuchungen = sizeof kWochenKategorien / sizeof kWochenKategorien[0];

// The week of the clubs: each club's own part runs as a task of its own, and
// what it owes is kept here by club for the bank, which books in club order.
struct Team_Woche {
  int32_t woche;
  std::vector<std::array<Betrag, kWochenBuchungen>> kosten;  // by club
};

// One club's week: its training plan, its players' exhaustion, its tactics
// and what it owes, all from its own records and its players'.
void team_woche(int team, void* daten) {
  auto& w = *static_cast<Team_Woche*>(daten);
  auto& kosten = w.kosten[static_cast<std::size_t>(team)];
  Assis_Wochenplan_Setzen(team);
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = kader(team, spieler);
  // The week's training tires the players.
  for (int i = 0; i < n; ++i) {
    const int32_t e = Spieler_Wert(SP_ERSCHOEPFUNG, spieler[i], 0, WERT_LESEN) + Zufall(12, 14);
    Spieler_Wert(SP_ERSCHOEPFUNG, spieler[i], std::min(e, 99), WERT_SCHREIBEN);
  }
  for (int k = 0; k < kWochenBuchungen - 1; ++k) kosten[k] = Team_Wochenkosten_Berechnen(team, kWochenKategorien[k]);
  if (Assis_Finde_Assistent(team, ASSI_TAKTIK) >= 0) {
    if (team % kAufstellungTakt == w.woche % kAufstellungTakt) Team_Wert(TEAM_FLAGS, team, kAnfrage, WERT_BITS_SETZEN);
    if (team % kBasisTakt == w.woche % kBasisTakt) Assis_Setze_Basis_Taktik(team);
  }
  gewohnheit_anpassen(team);
  kosten[kWochenBuchungen - 1] = Team_Wochenkosten_Berechnen(team, BUCHUNG_JUGENDARBEIT_3);
}

// What the club owes for the week, booked. Wages are owed: they are paid even
// beyond the club's credit line.
void woche_buchen(int team, const std::array<Betrag, kWochenBuchungen>& kosten) {
  for (int k = 0; k < kWochenBuchungen; ++k)
    if (kosten[k] > 0) Bank_Buchen(team, -1, kosten[k], static_cast<uint8_t>(kWochenKategorien[k]), 1, -1);
}

// The youth players under pre-contract are paid by the club that holds it; what
// it has paid so far is kept with the player.
void jugend_woche() {
  const int jt = Team_Jugendteam();
  const Jugend_Entwicklung* j = Teamspieler_Jugend_Entwicklung();
  for (int i = 0; jt >= 0 && i < MAX_JUGENDSPIELER; ++i) {
    if (j[i].spnr == 0xFFFF) continue;
    const int spnr = j[i].spnr;
    const int zahler = Teamspieler_Jugendspieler_Angebot_Von_Team(spnr);
    const int32_t gehalt = ts_lesen(TEAMSP_GEHALT, jt, spnr);
    if (zahler < 0 || gehalt <= 0) continue;
    const int32_t rate = gehalt / kWochen;
    Bank_Buchen(zahler, -1, static_cast<Betrag>(rate), BUCHUNG_JUGENDARBEIT_2, 1, -1);
    ts_schreiben(TEAMSP_VERSICHERUNGSSUMME, jt, spnr, ts_lesen(TEAMSP_VERSICHERUNGSSUMME, jt, spnr) + rate + 250);
  }
}

// ---- the month ----

struct Vertrag_Text {
  const char* bald;
  const char* aus;  // null: the contract ends without a word
};

// One month less on a staff contract; true when it has just ended.
bool monat_weniger(int team, const char* name, int monate, const Vertrag_Text& t) {
  if (monate <= 0) return false;  // an open-ended contract
  --monate;
  if (monate == 1) Spieler_Melden(team, t.bald, name);
  if (monate == 0 && t.aus) Spieler_Melden(team, t.aus, name);
  return monate == 0;
}

}  // namespace

int32_t Team_Verletzungsrisiko(int spnr) {
  const int32_t a = Spieler_Wert(SP_ROBUSTHEIT, spnr, 0, WERT_LESEN);
  const int32_t b = (3 * Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_LESEN) +
                     2 * Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 0, WERT_LESEN)) /
                    5;
  const int32_t c = std::min(Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN), 33);
  return (40 * a + 45 * (100 - b) + 15 * (100 - 3 * c)) / 100;
}

Team_Zaehler& Team_Zaehler_Schreiben() {
  static Team_Zaehler zaehler;
  return zaehler;
}

void Team_Jeden_Tag() {
  Team_Liga_Tabellen* l = Team_Ligen();
  std::memset(l->staerke, 0, sizeof l->staerke);
  std::memset(l->teams, 0, sizeof l->teams);
  Team_Tag tag{Kalender_Get_Tag() % 7 == 0, std::vector<Liga_Staerke>(std::max(Team_Anzahl(), 0))};
  std::vector<int32_t> teams;
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (Team_Ist_Normal(t, 0)) teams.push_back(t);
  Vereine_Einzeln(teams.data(), static_cast<int>(teams.size()), &team_tag, &tag);
  // The league tables sum their clubs in the clubs' order.
  for (const int32_t t : teams) {
    const Liga_Staerke& s = tag.staerke[static_cast<std::size_t>(t)];
    liga_eintragen(s);
    // A club whose keepers' group counts nobody has no goalkeeper at all.
    if (s.liga >= 0 && s.liga < TEAM_ANZAHL_LIGEN && s.werte[TEAM_STAERKE_WERTE - 1] == 0)
      ++Team_Zaehler_Schreiben().tage_ohne_torwart[t];
  }
  for (int liga = 0; liga < TEAM_ANZAHL_LIGEN; ++liga)
    if (l->teams[liga] > 0)
      for (int32_t& w : l->staerke[liga]) w /= l->teams[liga];
}

void Team_Assistenten_Jede_Woche() {
  jugend_woche();
  // Counted from the game's first day (day 7 starts week 0), so that a loaded
  // game keeps the turns.
  Team_Woche w{Kalender_Get_Tag() / 7 - 1,
               std::vector<std::array<Betrag, kWochenBuchungen>>(std::max(Team_Anzahl(), 0))};
  std::vector<int32_t> teams;
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (Team_Ist_Normal(t, 0)) teams.push_back(t);
  Vereine_Einzeln(teams.data(), static_cast<int>(teams.size()), &team_woche, &w);
  // The bank books in club order, on this thread.
  for (const int32_t t : teams) woche_buchen(t, w.kosten[static_cast<std::size_t>(t)]);
}

Betrag Team_Wochenkosten_Berechnen(int teamnr, int kategorie) {
  if (teamnr < 0 || teamnr >= Team_Anzahl() || Team_Ist_Pseudo(teamnr)) return 0;
  const int32_t stufe = Wettbewerb_Liga_Stufe(teamnr);
  Betrag summe = 0;
  switch (kategorie) {
    case BUCHUNG_SPIELERGEHAELTER:
    case BUCHUNG_VERSICHERUNGSPRAEMIEN: {
      int32_t spieler[MAX_SPIELER_PRO_TEAM];
      const int n = kader(teamnr, spieler);
      for (int i = 0; i < n; ++i) {
        if (kategorie == BUCHUNG_SPIELERGEHAELTER)
          summe += static_cast<Betrag>(ts_lesen(TEAMSP_GEHALT, teamnr, spieler[i])) / kWochen;
        else if (ts_lesen(TEAMSP_VERSICHERER, teamnr, spieler[i]) != -1)
          summe += static_cast<Betrag>(ts_lesen(TEAMSP_VERSICHERUNG_PRAEMIE, teamnr, spieler[i])) / kWochen;
      }
      return summe;
    }
    case BUCHUNG_ARZTGEHAELTER: return stab_kosten(Assis_Aerzte(teamnr), true, stufe);
    case BUCHUNG_ASSIGEHAELTER: return stab_kosten(Assis_Assistenten(teamnr), false, stufe);
    case BUCHUNG_JUGENDARBEIT:
      for (int slot = 0; slot < ASSI_SCOUTS; ++slot)
        if (Assis_Scout_Eingestellt(teamnr, slot)) summe += wochenlohn(Assis_Scout_Profil(slot)->gehalt, stufe);
      return summe;
    case BUCHUNG_JUGENDARBEIT_2: {
      const int jt = Team_Jugendteam();
      const Jugend_Entwicklung* j = Teamspieler_Jugend_Entwicklung();
      for (int i = 0; jt >= 0 && i < MAX_JUGENDSPIELER; ++i)
        if (j[i].spnr != 0xFFFF && Teamspieler_Jugendspieler_Angebot_Von_Team(j[i].spnr) == teamnr)
          summe += static_cast<Betrag>(std::max(ts_lesen(TEAMSP_GEHALT, jt, j[i].spnr), 0) / kWochen);
      return summe;
    }
    case BUCHUNG_JUGENDARBEIT_3:
      if (!Team_Hat_Manager(teamnr)) return 0;
      return static_cast<Betrag>(Team_Wert(TEAM_JUGEND_BETRAG, teamnr, 0, WERT_LESEN)) / kWochen;
    default: return 0;
  }
}

void Team_Personal_Vertraege_Pruefen(int teamnr) {
  if (teamnr < 0 || teamnr >= Team_Anzahl() || !Team_Hat_Manager(teamnr)) return;
  static constexpr Vertrag_Text kScout = {
      "Der Vertrag mit Ihrem Jugendspäher %s wird in EINEM Monat auslaufen. Möglicherweise sollten Sie danach einen "
      "neuen Mann verpflichten oder den Vertrag erneuern..."_w,
      "Der Vertrag mit Ihrem Jugendspäher %s ist soeben ausgelaufen. Einer Neuverpflichtung steht aber natürlich "
      "nichts im Wege..."_w};
  static constexpr Vertrag_Text kAssistent = {
      "Der Vertrag mit Ihrem Assistenten %s wird in EINEM Monat auslaufen. Sie können sich also schonmal über einen "
      "Ersatz Gedanken machen..."_w,
      nullptr};
  static constexpr Vertrag_Text kArzt = {
      "Der Vertrag mit Ihrem Arzt %s wird in EINEM Monat auslaufen. Sie können sich also schonmal über einen Ersatz "
      "Gedanken machen..."_w,
      "Der Vertrag mit Ihrem Arzt %s ist soeben ausgelaufen. Einer Neuverpflichtung steht aber natürlich nichts im "
      "Wege..."_w};
  for (int slot = 0; slot < ASSI_SCOUTS; ++slot) {
    if (!Assis_Scout_Eingestellt(teamnr, slot)) continue;
    const int monate = Assis_Scout_Monate(teamnr, slot);
    const bool aus = monat_weniger(teamnr, Assis_Scout_Profil(slot)->name, monate, kScout);
    if (monate > 0) Assis_Scout_Setzen(teamnr, slot, !aus, monate - 1, 0);
  }
  for (bool aerzte : {false, true}) {
    const Assis_Stab stab = aerzte ? Assis_Aerzte(teamnr) : Assis_Assistenten(teamnr);
    for (int slot = 0; slot < ASSI_PLAETZE; ++slot) {
      if (!Assis_Stab_Eingestellt(stab, slot)) continue;
      const int monate = Assis_Stab_Monate(stab, slot);
      const char* name = aerzte ? Assis_Arzt_Profil(slot)->name : Assis_Assistent_Profil(slot)->name;
      const bool aus = monat_weniger(teamnr, name, monate, aerzte ? kArzt : kAssistent);
      if (monate > 0) Assis_Stab_Setzen(stab, slot, !aus, monate - 1, Assis_Stab_Gehalt(stab, slot));
    }
  }
}

void Team_Jeden_Monat() {
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (Team_Hat_Manager(t)) Team_Personal_Vertraege_Pruefen(t);
    // The month's advertising money: a manager's contracts and fan goods, a
    // computer club's lump sum.
    if (Team_Ist_Normal(t, 0)) Werbung_Fanartikel_Monat(t);
  }
}
