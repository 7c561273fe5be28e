#include "model/spieler_routinen.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/news.h"
#include "economy/richter.h"
#include "host/cp1252.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "model/spieler_erzeugen.h"
#include "model/spieler_training.h"
#include "records/team.h"
#include "model/team_transfer.h"
#include "model/team_liga.h"
#include "records/teamspieler.h"
#include "model/teamspieler_jugend.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/statistik.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_abfragen.h"
#include "records/wettbewerb.h"
#include "squad/assi_suche.h"
#include "squad/assis.h"

namespace {

constexpr int kJahr = 365;

int32_t lesen(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }
void schreiben(int code, int spnr, int32_t wert) { Spieler_Wert(code, spnr, wert, WERT_SCHREIBEN); }
int32_t ts_lesen(int code, int team, int spnr) { return Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN); }
void ts_schreiben(int code, int team, int spnr, int32_t wert) {
  Teamspieler_Wert(code, team, spnr, wert, WERT_SCHREIBEN);
}
// Contract months count down past their end while an offer holds the player,
// or by more than one on a crowded market; the field keeps -1 as "run out".
void monate_schreiben(int team, int spnr, int32_t monate) {
  ts_schreiben(TEAMSP_VERTRAG_MONATE, team, spnr, std::max(monate, int32_t{-1}));
}

bool angebot_offen(int spnr) { return (lesen(SP_STATUS, spnr) & SP_STATUS_ANGEBOT) != 0; }

const char* vollname(int spnr) { return Spieler_String(SP_VOLLNAME, spnr, nullptr, WERT_LESEN); }
const char* name(int spnr) { return Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN); }
const char* teamname(int team) { return Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN); }

int markt_spieler(int32_t* spieler) {
  return std::min(Teamspieler_Ins_Array(Team_Transfermarkt(), spieler, MAX_TRANSFERMARKTSPIELER, 0),
                  MAX_TRANSFERMARKTSPIELER);
}

// The most players of each line (keeper, defence, midfield, attack) a club
// wants to keep.
constexpr int32_t kMaximum[4] = {3, 6, 8, 5};
// The months the contract of a club's last player of a line runs on when it
// ends under its assistant.
constexpr int32_t kLetzterMonate = 12;
// A computer club promotes a youth player only into a squad smaller than this.
constexpr int32_t kJugendKader = 24;

// The club's players of a line.
int32_t in_linie(int team, int linie) {
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int k = std::min(Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  int32_t n = 0;
  for (int i = 0; i < k; ++i)
    if (std::clamp(lesen(SP_ART, kader[i]), 0, 3) == linie) ++n;
  return n;
}

// The players whose contracts run beyond the next half year, all and those
// of one line: the squad a club keeps without renewing the contracts that
// end before.
int32_t bleibende(int team, int linie, int32_t* in_der_linie) {
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int k = std::min(Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  int32_t n = 0;
  *in_der_linie = 0;
  for (int i = 0; i < k; ++i) {
    if (ts_lesen(TEAMSP_VERTRAG_MONATE, team, kader[i]) <= 6) continue;
    ++n;
    if (std::clamp(lesen(SP_ART, kader[i]), 0, 3) == linie) ++*in_der_linie;
  }
  return n;
}

// A player whose birthday it is today: a year older, and what his age brings.
void geburtstag(int spnr) {
  const int32_t alter = lesen(SP_ALTER, spnr) + 1;
  schreiben(SP_ALTER, spnr, alter);

  if (lesen(SP_STATUS, spnr) & SP_STATUS_JUGEND) {
    if (alter < 18) return;
    const int jt = Team_Jugendteam();
    if (ts_lesen(TEAMSP_VON_TEAM, jt, spnr) == -1) Debug_Printf("Spieler_Jeden_Tag: Jugendspieler-Team==NIX!");
    // A computer club's youth side promotes its own when his line and the
    // squad have room:
    // unless a manager signed him first, the youth player joins the club he
    // grew up in. Computer clubs make no pre-contracts, so without this not
    // one youth player ever joined a club and the leagues were renewed from
    // the market alone; a club with its line full lets him go, or squads
    // would grow by every year's youth.
    const int verein = ts_lesen(TEAMSP_VON_TEAM, jt, spnr);
    if (Teamspieler_Jugendspieler_Angebot_Von_Team(spnr) < 0 && verein >= 0 && verein < Team_Anzahl() &&
        !Team_Ist_Pseudo(verein) && !Team_Hat_Manager(verein)) {
      const int linie = std::clamp(lesen(SP_ART, spnr), 0, 3);
      const int32_t kader = Team_Wert(TEAM_SPIELERANZAHL, verein, 0, WERT_LESEN);
      if (in_linie(verein, linie) < kMaximum[linie] && kader < kJugendKader)
        Teamspieler_Jugendspieler_Vorvertrag(spnr, verein);
    }
    // At 18 the youth player joins the club of his pre-contract when it pays
    // him, else a new youth player takes his place.
    if (Teamspieler_Jugendspieler_Angebot_Von_Team(spnr) >= 0 && ts_lesen(TEAMSP_GEHALT, jt, spnr) > 0)
      Teamspieler_Uebernehme_Jugendspieler(spnr);
    else
      Teamspieler_Replace_18_Jaehrigen(spnr);
    return;
  }

  const int32_t r = Zufall(0, 2);
  if (alter < 35 + r) return;
  const int markt = Team_Transfermarkt();
  if (markt >= 0 && Teamspieler_Ist_Im_Team(markt, spnr) == markt) {
    Spieler_Setze_Alten_Sack_Neu(spnr);
    ts_schreiben(TEAMSP_VERTRAG_MONATE, markt, spnr, Zufall(9, 15));
    return;
  }
  // A club that plays in no league renews its old players in place. The clubs
  // entered only in a cup play in a competition too: asked for no competition
  // at all, theirs were never renewed and aged to a mean of 34 and beyond.
  // His club is looked up only for a player that old: the lookup walks every
  // club's squad.
  if (alter < 37 + r) return;
  const int team = Team_Finde_Spieler(spnr, -1);
  if (team >= 0 && Wettbewerb_Von_Team(team, true) == -1) Spieler_Verjuengen(spnr);
}

// ---- the monthly contract walk ----

constexpr const char* kPositionen[4] = {"Torhüter"_w, "Abwehrspieler", "Mittelfeldspieler", "Stürmer"_w};

constexpr const char* kGruende[10] = {
    "sich nach Ablauf seines Vertrages anderen Dingen widmen...",
    "sich nach Ablauf seines Vertrages auf einer Karibikinsel die Sonne auf den Bauch scheinen lassen...",
    "sich nach Ablauf seines Vertrages intensiv um seine Restaurantkette kümmern..."_w,
    "nach Ablauf seinen Hobbys (Tiefseetauchen und Hochbergklettern) nachgehen...",
    "nach Ablauf seines Vertrages den Hauptteil seines Lebens mit Kinobesuchen und Fernsehschauen verbringen...",
    "nach Ablauf seines Vertrages als Jugendtrainer bei einem Verbandsligisten tätig sein..."_w,
    "nach Ablauf seines Vertrages in Amerika seiner Berufung als multimedialer geistlicher Fernsehprediger "
    "nachgehen...",
    "nach Ablauf seines Vertrages viel Zeit mit seiner Familien und Freunden verbringen...",
    "nach Ablauf seines Vertrages versuchen, in Abendkursen die mittlere Reife nachzuholen...",
    "nach Ablauf seines Vertrages bei der Software-Qualitätskontrolle von tarn-glade als Junior-Tester "
    "einsteigen..."_w,
};

void karriereende_pruefen(int team, int spnr) {
  if (!Spieler_Karriereende_Ziehen(spnr) || (lesen(SP_STATUS, spnr) & SP_STATUS_KARRIEREENDE)) return;
  const int linie = std::clamp(lesen(SP_ART, spnr), 0, 3);
  const char* grund = Zufall(0, 3) == 0 ? kGruende[Zufall(1, 9)] : kGruende[0];
  Spieler_Melden(team, "Ihr %s %s hat sich unwiederruflich entschieden, seine Karriere zu beenden. Er wird %s",
                 kPositionen[linie], vollname(spnr), grund);
  Spieler_Wert(SP_STATUS, spnr, SP_STATUS_KARRIEREENDE, WERT_BITS_SETZEN);
}

// His normal salary for a year, as the transfer market asks it.
int32_t marktgehalt(int spnr) {
  int32_t gehalt = 0;
  Spieler_Marktwert_Berechnen(Team_Transfermarkt(), spnr, -1, -1, 12, &gehalt, nullptr, 1);
  return gehalt;
}

void auf_den_markt(int team, int spnr) {
  const int markt = Team_Transfermarkt();
  Teamspieler_Kommt_Oder_Geht(spnr, team, 0, 0, 0, 0, -1, true);
  if (markt >= 0) Teamspieler_Kommt_Oder_Geht(spnr, markt, 1, marktgehalt(spnr), 0, 12, team, true);
}

// Whether the team can take one more player (or has him already).
bool hat_platz(int team, int spnr, int max) {
  return team >= 0 &&
         (Teamspieler_Ist_Im_Team(team, spnr) == team || Team_Wert(TEAM_SPIELERANZAHL, team, 0, WERT_LESEN) < max);
}

void vertrag_zu_ende(int team, int spnr) {
  // A player whose next team is full stays where he is, his contract run out,
  // and goes when a later month finds room: he would belong to no team at all.
  const bool karriereende = lesen(SP_STATUS, spnr) & SP_STATUS_KARRIEREENDE;
  const int alt = ts_lesen(TEAMSP_VERTRAGSART, team, spnr) == 2 ? ts_lesen(TEAMSP_VON_TEAM, team, spnr) : -1;
  const bool zurueck = !karriereende && alt >= 0 && alt < Team_Anzahl() && alt != team;
  // A club whose contracts an assistant looks after (every computer club, and
  // a manager's who gave him the transfers) does not let the last player of a
  // line go, even when he turned its renewals down: without a goalkeeper a
  // field player would stand in goal, without a line others would play out
  // of place, until the transfer search found one. His contract runs on for a
  // year as it stood, and a manager is told.
  const int linie = std::clamp(lesen(SP_ART, spnr), 0, 3);
  const int assistent = Assis_Finde_Assistent(team, ASSI_TRANSFERS);
  if (!karriereende && !zurueck && assistent >= 0 && in_linie(team, linie) == 1) {
    ts_schreiben(TEAMSP_VERTRAG_MONATE, team, spnr, kLetzterMonate);
    if (const Assistenten_Profil* p = Team_Hat_Manager(team) ? Assis_Assistent_Profil(assistent) : nullptr)
      Spieler_Melden(team,
                     "Der Vertrag mit Ihrem Spieler %s ist ausgelaufen. Da er Ihr einziger %s ist, hat Ihr Assistent "
                     "%s ihn zu den bisherigen Bedingungen für ein weiteres Jahr an den Verein gebunden."_w,
                     name(spnr), kPositionen[linie], p->name);
    return;
  }
  if (zurueck ? !hat_platz(alt, spnr, MAX_SPIELER_PRO_TEAM)
              : !hat_platz(Team_Transfermarkt(), spnr, MAX_TRANSFERMARKTSPIELER))
    return;
  Team_Suchprofil_Loeschen(team, spnr);
  if (karriereende) {
    Spieler_Melden(team,
                   "%s hat entschieden, daß er im reifen Alter von %d Jahren die Fußballschuhe an den Nagel hängt. Er "
                   "lehnt daher Ihr Vertragsangebot ab und kehrt dem Fußball ab sofort den Rücken..."_w,
                   name(spnr), lesen(SP_ALTER, spnr));
    // His number lives on as a young player on the transfer market.
    auf_den_markt(team, spnr);
    Spieler_Setze_Alten_Sack_Neu(spnr);
    return;
  }
  if (ts_lesen(TEAMSP_VERTRAGSART, team, spnr) == 2) {
    const int alt = ts_lesen(TEAMSP_VON_TEAM, team, spnr);
    const int32_t rest = ts_lesen(TEAMSP_LEIH_MONATE, team, spnr);
    if (alt >= 0 && alt < Team_Anzahl() && alt != team) {
      const int32_t gehalt = ts_lesen(TEAMSP_GEHALT, team, spnr) / 1000;
      const char* text = Temp_Sprintf(
          "Die Leihdauer von %s ist abgelaufen. Er wechselt von %s zu seinem alten Club %s, wo er noch %d %s unter "
          "Vertrag ist.",
          name(spnr), teamname(team), teamname(alt), rest, rest == 1 ? "Monat" : "Monate");
      Spieler_Melden(team, "%s", text);
      Spieler_Melden(alt, "%s", text);
      Teamspieler_Kommt_Oder_Geht(spnr, team, 0, 0, 0, 0, -1, true);
      if (Teamspieler_Ist_Im_Team(alt, spnr) == alt)
        ts_schreiben(TEAMSP_VERTRAG_MONATE, alt, spnr, rest);
      else
        Teamspieler_Kommt_Oder_Geht(spnr, alt, 1, gehalt, 0, rest, team, true);
      return;
    }
  }
  Spieler_Melden(team,
                 "Der Vertrag mit Ihrem (Ex-)Spieler %s ist ausgelaufen. Er sieht sich jetzt nach einem anderen Verein "
                 "um und bevölkert solange die Transferliste..."_w,
                 name(spnr));
  auf_den_markt(team, spnr);
}

// The months before the end of a manager's last goalkeeper's contract in
// which he is told, each month, that his club would be left without one.
constexpr int32_t kTorwartWarnung = 3;
constexpr const char* kMonateText[kTorwartWarnung] = {"EINEM Monat", "ZWEI Monaten", "DREI Monaten"};

// The longest contract among the club's goalkeepers, in months; -1 without one.
int32_t torwart_vertrag_laengster(int team) {
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int k = std::min(Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  int32_t laengster = -1;
  for (int i = 0; i < k; ++i)
    if (lesen(SP_ART, kader[i]) == 0) laengster = std::max(laengster, ts_lesen(TEAMSP_VERTRAG_MONATE, team, kader[i]));
  return laengster;
}

// Two to six months before the end of his contract, a club whose assistant
// looks after transfers (every computer club) offers him a new one: the more
// it needs a player of his line, the better the offer.
void verlaengerung_anbieten(int team, int spnr, int32_t monate) {
  if (monate != Zufall(2, 6) && monate != 2) return;
  if ((lesen(SP_STATUS, spnr) & SP_STATUS_KARRIEREENDE) || Assis_Finde_Assistent(team, ASSI_TRANSFERS) < 0) return;
  // A player his manager released may go: the assistant does not keep him.
  if (Team_Hat_Manager(team) && (ts_lesen(TEAMSP_FLAGS, team, spnr) & TEAMSP_FLAG_ZUM_VERKAUF) != 0) return;
  int neu = -1, wert = 0;
  if (Richter_Spieler_Hat_Angebot(spnr, &neu, &wert)) return;

  static constexpr int32_t kIdeal[4] = {2, 4, 5, 3};
  const int linie = std::clamp(lesen(SP_ART, spnr), 0, 3);
  // A computer club in debt or beyond its wage budget renews a contract only
  // while the players it keeps anyway (contracts beyond the next half year)
  // fall short of the squad its match days need, or of his line's need: the
  // others run out. Renewing every contract at the normal salary kept its
  // wages above its income, and its debt grew season on season; waiting until
  // the credit line was spent left it paying the overdraft rate on debts it
  // could not earn back. The squad its assistant wishes for (up to 22 at a
  // rich club) let a third of a squad's contracts be renewed past the budget
  // every season. Short of that squad but not of his line, it renews only at
  // a salary its budget carries for one player of the squad.
  bool nur_tragbar = false;
  if (!Team_Hat_Manager(team)) {
    const int32_t mittel = Bank_Kontostand(team, false, -1);
    int32_t linie_bleibt = 0;
    if ((mittel != BANK_AUS && mittel < 0) || Team_Gehaelter_Ueber_Budget(team, 0)) {
      const bool kader_reicht = bleibende(team, linie, &linie_bleibt) >=
                                std::min(Assi_Kader_Minimum(team), TEAM_KADER_BEDARF);
      if (linie_bleibt >= kIdeal[linie]) {
        if (kader_reicht) return;
        nur_tragbar = true;
      }
    }
  }
  const int32_t n = in_linie(team, linie);
  int32_t interesse = n > kMaximum[linie] ? Zufall(20, 70) : Zufall(50, 90);
  if (kIdeal[linie] + Zufall(0, 1) >= n) {
    interesse = n < kIdeal[linie] ? Zufall(100, 100 + 10 * (kIdeal[linie] - n)) : Zufall(95, 105);
    if (linie == 0) interesse += 50;
  }
  int32_t laenge;
  if (Team_Hat_Manager(team)) {
    laenge = Zufall(2, 4) * 12;
    if (interesse >= 95) interesse += Zufall(10, 30);
  } else {
    laenge = Zufall(1, 4) * 12;
  }
  int32_t normal = 0;
  Spieler_Marktwert_Berechnen(team, spnr, -1, -1, laenge, &normal, nullptr, 1);
  const int32_t auf = Zufall(0, 10);
  int32_t p = interesse + auf - Zufall(0, 10);
  const int32_t boden = Zufall(10, 20);
  if (p < boden) p = boden;
  p = Team_Gehalt_Interesse(team, p);
  const int64_t s = normal;
  const int64_t gehalt = s * 8 / 10 + ((s * 2 * Zufall(90, 110) / 10) / 100) * (p + 100) / 100;
  if (nur_tragbar && !Team_Gehalt_Fuer_Den_Bedarf(team, gehalt * 1000)) return;
  Richter_Angebot_Eintragen(team, team, spnr, 0, 0, static_cast<int32_t>(std::min<int64_t>(gehalt, INT32_MAX)), laenge,
                            interesse);
}

// `torwart_laengster`: the longest of the club's goalkeepers' contracts as the
// month began (-1 when nobody is told about them).
void monat_spieler(int team, int spnr, int32_t torwart_laengster) {
  if (lesen(SP_LIGASYSTEM, spnr) == -1) Debug_Printf("Spieler_Jeden_Monat: Spieler_Ligasystem==NIX!");

  const int32_t w324 = ts_lesen(TEAMSP_WERT_324, team, spnr);
  if (w324 > 0) ts_schreiben(TEAMSP_WERT_324, team, spnr, w324 - 1);
  const int32_t versichert = ts_lesen(TEAMSP_WERT_303, team, spnr);
  if (versichert > 0) {
    ts_schreiben(TEAMSP_WERT_303, team, spnr, versichert - 1);
    if (versichert == 1) {
      Spieler_Melden(team,
                     "Die Versicherungspolice für Ihren Spieler %s ist abgelaufen. Sie sollten sich evtl. nach einem "
                     "neuen Versicherungspartner umsehen."_w,
                     name(spnr));
      ts_schreiben(TEAMSP_VERSICHERER, team, spnr, -1);
    }
  }
  const int32_t monate = ts_lesen(TEAMSP_VERTRAG_MONATE, team, spnr) - 1;
  monate_schreiben(team, spnr, monate);

  karriereende_pruefen(team, spnr);

  const bool eigener_club = ts_lesen(TEAMSP_VERTRAGSART, team, spnr) != 2;
  // A goalkeeper whose contract no other keeper's outlasts leaves the club
  // without one: his manager hears of it while there is time to act.
  const bool letzter_torwart = lesen(SP_ART, spnr) == 0 && monate + 1 == torwart_laengster;
  if (eigener_club && letzter_torwart && monate >= 1 && monate <= kTorwartWarnung)
    Spieler_Melden(team,
                   "Der Vertrag mit Ihrem Torhüter %s wird in %s auslaufen, und danach stünde Ihnen kein Torhüter "
                   "mehr zur Verfügung. Sie sollten ihm rechtzeitig ein neues Angebot unterbreiten oder sich nach "
                   "einem anderen Torhüter umsehen..."_w,
                   name(spnr), kMonateText[monate - 1]);
  else if (monate == 1 && eigener_club && !angebot_offen(spnr))
    Spieler_Melden(team,
                   "Der Vertrag mit Ihrem Spieler %s wird in EINEM Monat auslaufen. Es bleibt also nicht mehr viel "
                   "Zeit, ihm ein neues Angebot zu unterbreiten...",
                   name(spnr));
  if (eigener_club) verlaengerung_anbieten(team, spnr, monate);

  if (monate > 0) return;
  // A move agreed for the end of his contract happens now; while his new club
  // has no room, or while offers for him wait, he stays.
  int neu = -1, gehalt = 0;
  if (Richter_Vertragsende_Wechsel(team, spnr) || Richter_Spieler_Hat_Angebot(spnr, &neu, &gehalt)) return;
  if (!angebot_offen(spnr)) vertrag_zu_ende(team, spnr);
}

// Whether the player's birthday counts: a youth player's, or a player's in a
// league system.
bool ist_dran(int spnr) { return (lesen(SP_STATUS, spnr) & SP_STATUS_JUGEND) || lesen(SP_LIGASYSTEM, spnr) != -1; }

}  // namespace

void Spieler_Melden(int teamnr, const char* format, ...) {
  if (teamnr < 0 || teamnr >= Team_Anzahl() || !Team_Hat_Manager(teamnr)) return;
  va_list args;
  va_start(args, format);
  va_list laenge;
  va_copy(laenge, args);
  const int n = std::vsnprintf(nullptr, 0, format, laenge);
  va_end(laenge);
  std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  News_Schreiben(-1, teamnr, -1, 4, nullptr, "%s", text.c_str());
}

bool Spieler_Hat_Geburtstag(int spnr, int32_t jahrestag) {
  const char* n = Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN);
  const auto erstes = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(n[0])));
  const auto gesicht = static_cast<uint32_t>(lesen(SP_GESICHT, spnr));
  return static_cast<int32_t>((erstes * gesicht) % kJahr) == jahrestag;
}

bool Spieler_Karriereende_Ziehen(int spnr) {
  const char* n = Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN);
  const int32_t drittes = n[0] && n[1] ? static_cast<int8_t>(n[2]) : 0;
  const int32_t alter = lesen(SP_ALTER, spnr);
  const auto produkt = static_cast<int32_t>(
      static_cast<uint32_t>(drittes) * static_cast<uint32_t>(lesen(SP_GESICHT, spnr)) * static_cast<uint32_t>(alter));
  const int32_t seitenseed = static_cast<int32_t>(std::llabs(static_cast<int64_t>(produkt)) % 4000) + 1000;
  const int32_t grenze = lesen(SP_ART, spnr) == 0 ? 40 : 35;
  Zufall_Seed_Merken();
  Zufall_Set_Seed(seitenseed);
  const int32_t r = Zufall(grenze - 2, grenze + 1);
  Zufall_Seed_Wiederherstellen();
  return r < alter;
}

void Spieler_Jeden_Tag() {
  const int32_t jahrestag = Kalender_Get_Tag() % kJahr;
  Team_Transfer_Prioritaeten();
  // The birthdays come before the training: a player trains on his birthday
  // at his new age, and a youth player who joins his club at 18 trains with
  // it that day. They run on the calling thread, in the players' order, and
  // a player made anew by an earlier birthday is looked at too. Looking at
  // every player's record costs some half a millisecond a day on the large
  // system, less than a round of the clubs' threads of its own costs in
  // waking them and waiting for them. The date is asked first: it rules out
  // all but one player in 365 with two reads, where whether his birthday
  // counts at all takes two for most players.
  for (int spnr = 0; spnr < Spieler_Anzahl(); ++spnr)
    if (Spieler_Hat_Geburtstag(spnr, jahrestag) && ist_dran(spnr)) geburtstag(spnr);
  Spieler_Training_Auswirken(jahrestag);
  if (jahrestag % 7 == 0)
    for (int t = 0; t < Team_Anzahl(); ++t)
      if (Team_Hat_Manager(t)) Teamspieler_Bewerte_Jugendtraining(t);
}

void Spieler_Transferzaehler_Jede_Woche() {
  for (int spnr = 0; spnr < Spieler_Anzahl(); ++spnr) {
    if (lesen(SP_LIGASYSTEM, spnr) == -1) continue;
    for (int code : {SP_ANGEBOTSZAEHLER, SP_TRANSFERSPERRE}) {
      const int32_t wert = lesen(code, spnr);
      if (wert > 0) schreiben(code, spnr, wert - 1);
    }
  }
  int32_t spieler[MAX_TRANSFERMARKTSPIELER];
  const int n = markt_spieler(spieler);
  for (int i = 0; i < n; ++i) {
    const int32_t wert = lesen(SP_ANGEBOTSZAEHLER, spieler[i]);
    if (n > 255 && wert > 1)
      schreiben(SP_ANGEBOTSZAEHLER, spieler[i], wert - 2);
    else if (n > 150 && wert > 0)
      schreiben(SP_ANGEBOTSZAEHLER, spieler[i], wert - 1);
  }
}

void Spieler_Freistellen() {
  const int markt = Team_Transfermarkt();
  if (markt < 0) return;
  for (int team = 0; team < Team_Anzahl(); ++team) {
    if (team == markt || team == Team_Jugendteam() || Team_Hat_Manager(team) || Team_Ist_Pseudo(team) ||
        Wettbewerb_Von_Team(team, true) < 0)
      continue;
    const int32_t stand = Bank_Kontostand(team, false, -1);
    if (stand == BANK_AUS) continue;
    const bool ohne_kredit = Bank_Kontostand(team, true, -1) < 0;
    if (!ohne_kredit && stand >= 0 && !Team_Gehaelter_Ueber_Budget(team, 0)) continue;
    int32_t kader[MAX_SPIELER_PRO_TEAM];
    const int k = std::min(Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    const int boden = ohne_kredit ? Assi_Kader_Minimum(team) : std::min(Assi_Kader_Minimum(team), TEAM_KADER_BEDARF);
    // Beyond its credit line with no player to spare (or no room on the
    // market), it still offers its best-paid player for sale, down to a squad
    // of TEAM_KADER_NOTVERKAUF: a relegated club with a top league's wages
    // and a short squad could neither let anyone go nor earn back its debt.
    const bool nur_verkauf = ohne_kredit && (k <= boden || !hat_platz(markt, -1, MAX_TRANSFERMARKTSPIELER));
    if (k <= (nur_verkauf ? TEAM_KADER_NOTVERKAUF : boden)) continue;
    int torhueter = 0;
    bool angeboten = false;
    for (int i = 0; i < k; ++i) {
      torhueter += lesen(SP_ART, kader[i]) == 0 ? 1 : 0;
      angeboten |= (static_cast<uint32_t>(ts_lesen(TEAMSP_FLAGS, team, kader[i])) & TEAMSP_FLAG_ZUM_VERKAUF) != 0;
    }
    // In debt or over its wage budget, one player at a time is for sale.
    if ((!ohne_kredit || nur_verkauf) && angeboten) continue;
    int bester = -1;
    int32_t hoechstes = 0;
    for (int i = 0; i < k; ++i) {
      const int spnr = kader[i];
      if (ts_lesen(TEAMSP_VON_TEAM, team, spnr) != team || (lesen(SP_ART, spnr) == 0 && torhueter <= 2) ||
          angebot_offen(spnr))
        continue;
      const int32_t gehalt = ts_lesen(TEAMSP_GEHALT, team, spnr);
      if (gehalt > hoechstes) hoechstes = gehalt, bester = spnr;
    }
    if (bester < 0) continue;
    if (ohne_kredit && !nur_verkauf) {
      Team_Suchprofil_Loeschen(team, bester);
      auf_den_markt(team, bester);
    } else {
      Teamspieler_Wert(TEAMSP_FLAGS, team, bester, static_cast<int32_t>(TEAMSP_FLAG_ZUM_VERKAUF), WERT_BITS_SETZEN);
    }
  }
}

void Spieler_Jeden_Monat() {
  Team_Transfer_Prioritaeten();
  const int markt = Team_Transfermarkt();
  int32_t spieler[MAX_TRANSFERMARKTSPIELER];
  const int n = markt >= 0 ? markt_spieler(spieler) : 0;
  // A crowded market sends its players away sooner.
  const int32_t weniger = (n > 255 ? 2 : 1) + (n >= 151 ? 1 : 0);
  for (int i = 0; i < n; ++i) {
    const int spnr = spieler[i];
    const int32_t monate = ts_lesen(TEAMSP_VERTRAG_MONATE, markt, spnr) - weniger;
    monate_schreiben(markt, spnr, monate);
    if (monate > 0 || angebot_offen(spnr)) continue;
    Spieler_Setze_Alten_Sack_Neu(spnr);
    ts_schreiben(TEAMSP_VERTRAG_MONATE, markt, spnr, Zufall(9, 15));
  }

  // Every squad as it stands at the start: a player who moves on today is
  // not counted again at his new club.
  struct Vertrag {
    int team;
    int spnr;
  };
  std::vector<Vertrag> vertraege;
  std::map<int, int32_t> torwart_laengster;  // a manager's club -> its keepers' longest contract
  int32_t systeme[MAX_WETTBEWERBE];
  std::vector<int32_t> teams(static_cast<std::size_t>(MAX_WETTBEWERBE) * MAX_TEAMS_PRO_WETTBEWERB);
  const int anzahl_systeme = Wettbewerb_Get_Ligasysteme(systeme);
  for (int s = 0; s < anzahl_systeme; ++s) {
    const int anzahl_teams = Wettbewerb_Get_Ligasystem_Teams(systeme[s], teams.data(), static_cast<int>(teams.size()));
    for (int t = 0; t < anzahl_teams; ++t) {
      const int team = teams[static_cast<std::size_t>(t)];
      int32_t kader[MAX_SPIELER_PRO_TEAM];
      const int k = std::min(Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
      for (int i = 0; i < k; ++i) vertraege.push_back({team, kader[i]});
      if (Team_Hat_Manager(team)) torwart_laengster[team] = torwart_vertrag_laengster(team);
    }
  }
  for (const Vertrag& v : vertraege) {
    const auto laengster = torwart_laengster.find(v.team);
    monat_spieler(v.team, v.spnr, laengster != torwart_laengster.end() ? laengster->second : -1);
  }
  Spieler_Freistellen();
}

void Spieler_Statistik_Jedes_Jahr() {
  const int anzahl = std::max(Spieler_Anzahl(), 0);
  // The season's goals of every player in the top-level competitions, read
  // while the match lists still hold the season that ended.
  std::vector<int32_t> tore(static_cast<std::size_t>(anzahl), 0);
  int32_t wettbewerbe[MAX_WETTBEWERBE];
  const int n = Wettbewerb_Get_Liste(-1, wettbewerbe);
  const uint32_t abfrage = EREIGNIS_TOR;
  if (anzahl > 0 && n > 0)
    Spiele_Get_Statistik(true, false, wettbewerbe, n, &abfrage, 1, -1, -1, -1, -1, tore.data(), 0);
  const bool buchen = Statistik_Initialisiert();
  for (int spnr = 0; spnr < anzahl; ++spnr) {
    for (int code : {SP_ZAEHLER_A, SP_ZAEHLER_B, SP_ZAEHLER_C}) schreiben(code, spnr, 0);
    if (!buchen) continue;
    // The goals and the strength of a season go into their histories together.
    Statistik_Spieler saison = Statistik_Spieler_Delta();
    saison.saison_tore[0] = static_cast<uint8_t>(tore[static_cast<std::size_t>(spnr)] & 0xFF);
    const bool torwart = lesen(SP_ART, spnr) == 0;
    saison.saison_wert[0] = static_cast<uint16_t>(lesen(torwart ? SP_TORWART_STAERKE : SP_STAERKE, spnr));
    Statistik_Spieler_Eintragen(spnr, &saison, false);
  }
}
