// Transfer and contract offers: entering, ranking, refusing, the owner's squad
// check, the bidders' checks, the settlement and the computer clubs' weekly
// market. The admitted bidders for one player meet in the auction.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "economy/auktion.h"
#include "records/bank.h"
#include "records/news.h"
#include "economy/richter.h"
#include "economy/richter_intern.h"
#include "economy/vertragspunkte.h"
#include "graphics/fortschritt.h"
#include "host/host.h"
#include "host/cp1252.h"
#include "menu/animation.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "records/team.h"
#include "model/team_liga.h"
#include "squad/team_mittel.h"
#include "records/team_staerke.h"
#include "squad/assi_suche.h"
#include "model/team_transfer.h"
#include "records/teamspieler.h"
#include "platform/array.h"
#include "platform/debug.h"
#include "platform/le_bytes.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "squad/assis.h"

namespace {

constexpr const char* kPositionen[4] = {"Torhüter"_w, "Abwehrspieler", "Mittelfeldspieler", "Stürmer"_w};
constexpr uint32_t kNichtVerfuegbar = 0xFC0;  // injured, suspended or leaving
constexpr uint16_t kFrei = 0xFFFF;
constexpr int32_t kTorwartPosition = 459;  // the favourite place of a goalkeeper
constexpr int kZeilen = 27, kSpalten = 17;

int32_t lesen(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }
int32_t ts_lesen(int code, int team, int spnr) { return Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN); }

bool team_gueltig(int team) { return team >= 0 && team < Team_Anzahl(); }
bool spieler_gueltig(int spnr) { return spnr >= 0 && spnr < Spieler_Anzahl(); }
bool hat_manager(int team) { return team_gueltig(team) && Team_Hat_Manager(team); }
const char* teamname(int team) {
  return team_gueltig(team) ? Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN) : "";
}
const char* spielername(int spnr) { return Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN); }
const char* jahre(int32_t n) { return n == 1 ? "Jahr" : "Jahre"; }
const char* geld(int32_t tausend, int team) { return Geld_String(static_cast<Betrag>(tausend) * 1000.0f, team, -1, 0); }

uint16_t betrag16(int64_t tausend) {
  return static_cast<uint16_t>(std::clamp<int64_t>(tausend, 0, RICHTER_BETRAG_MAX));
}

void melden(int team, const std::string& text) {
  if (hat_manager(team)) News_Schreiben(-1, team, -1, 4, nullptr, "%s", text.c_str());
}

void anzeigen(int team, const std::string& text) {
  if (hat_manager(team)) Menue_Requester(REQUESTER_MELDUNG, team, text.c_str(), nullptr, nullptr, 0);
}

Transfer_Angebot angebot_von(const Liste_Element* e) {
  return Richter_Angebot_Entpacken(static_cast<const uint8_t*>(e->daten));
}

void angebot_speichern(Liste_Element* e, const Transfer_Angebot& a) {
  Richter_Angebot_Packen(a, static_cast<uint8_t*>(e->daten));
}

Liste_Element* angebot_finden(int bieter, int besitzer, int spnr) {
  for (Liste_Element* e = Richter_Liste()->naechstes; e; e = e->naechstes) {
    if (e->schluessel != RICHTER_ANGEBOT) continue;
    const Transfer_Angebot a = angebot_von(e);
    if (a.bieter == bieter && a.besitzer == besitzer && a.spnr == spnr) return e;
  }
  return nullptr;
}

Liste_Element* marke_finden(int spnr) {
  for (Liste_Element* e = Richter_Liste()->naechstes; e; e = e->naechstes)
    if (e->schluessel == RICHTER_MARKE &&
        static_cast<int16_t>(Le16_Lesen(static_cast<const uint8_t*>(e->daten))) == spnr)
      return e;
  return nullptr;
}

// The player's status bit tells whether anything lies with the arbiter for
// him; without offers his decision counter rests at -1.
void status_aktualisieren(int spnr) {
  if (!spieler_gueltig(spnr)) return;
  bool offen = marke_finden(spnr) != nullptr;
  bool angebote = false;
  for (const Liste_Element* e = Richter_Liste()->naechstes; e && !angebote; e = e->naechstes)
    angebote = e->schluessel == RICHTER_ANGEBOT && angebot_von(e).spnr == spnr;
  offen = offen || angebote;
  Spieler_Wert(SP_STATUS, spnr, SP_STATUS_ANGEBOT, offen ? WERT_BITS_SETZEN : WERT_BITS_LOESCHEN);
  if (!angebote) Spieler_Wert(SP_ANGEBOTSZAEHLER, spnr, -1, WERT_SCHREIBEN);
}

void angebot_entfernen(Liste_Element* e) {
  const Transfer_Angebot a = angebot_von(e);
  Liste_Element_Loeschen(Richter_Liste(), e);
  if (team_gueltig(a.bieter)) Team_Spieler_Beobachtung_Loeschen(a.bieter, a.spnr);
}

// A player's market value at his club for the ranking of fees.
int32_t marktwert(int besitzer, int spnr) {
  int32_t wert = 0;
  const int32_t monate = std::max(ts_lesen(TEAMSP_VERTRAG_MONATE, besitzer, spnr), int32_t{0});
  Spieler_Marktwert_Berechnen(besitzer, spnr, -1, -1, monate, nullptr, &wert, 1);
  return wert;
}

int64_t rangschluessel(const Transfer_Angebot& a) {
  if (a.abloese != 0) return static_cast<int64_t>(a.abloese) - marktwert(a.besitzer, a.spnr);
  if (a.leihgebuehr != 0) {
    int32_t hoch = 0;
    Spieler_Marktwert_Spanne(a.spnr, nullptr, &hoch);
    return static_cast<int64_t>(a.leihgebuehr) - hoch;
  }
  return -1000000;
}

bool ist_vertrag(const Transfer_Angebot& a) { return a.abloese == 0 && a.leihgebuehr == 0; }
int32_t summe(const Transfer_Angebot& a) { return static_cast<int32_t>(a.abloese) + a.leihgebuehr; }

// How the owner and the player take an offer, in percent: the lower of the
// player's rating of the salary and the fee against a random price for him
// (a contract without fee rates 10000 on that side).
int32_t bewerten(const Transfer_Angebot& a) {
  const int32_t s = Spieler_Bewerte_Angebot_Gehalt(a.bieter, a.besitzer, a.spnr, a.monate, a.gehalt);
  int32_t f = 10000;
  if (!ist_vertrag(a)) {
    const int32_t preis = Spieler_Zufalls_Marktwert(a.spnr, false);
    if (preis > 0) f = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(summe(a)) * 100 / preis, 10000));
  }
  return std::min(s, f);
}

struct Bieter {
  Transfer_Angebot a;
  int32_t bewertung = 0;
  bool raus = false;
};

void abgelehnt(Bieter& b, const std::string& text, bool als_requester) {
  b.raus = true;
  if (als_requester)
    anzeigen(b.a.bieter, text);
  else
    melden(b.a.bieter, text);
}

// The squad check of an owner short in the player's position group: every
// offer rated below what the shortage asks is refused, only that one. A
// computer club's low bid is refused as well, and the bidders who offered
// enough still meet in the auction: one low bid does not stop the sale of a
// player whom a better offer would buy.
void kader_pruefen(std::vector<Bieter>& bieter, int besitzer, int spnr) {
  int32_t prozent = RICHTER_UEBER_MINIMUM, rand = 0;
  if (!Richter_Get_Transfer_Artzahl(spnr, &prozent, &rand) || prozent <= RICHTER_UEBER_MINIMUM) return;
  const int32_t anzahl = rand + RICHTER_KADER_MINIMUM[std::clamp(lesen(SP_ART, spnr), 0, 3)] - 1;
  const char* position = kPositionen[std::clamp(lesen(SP_ART, spnr), 0, 3)];
  for (Bieter& b : bieter) {
    if (b.raus || b.a.bieter == besitzer || b.bewertung >= prozent) continue;
    const char* format =
        ist_vertrag(b.a)
            ? "%s kann den Vertrag von Spieler %s durch ein stark aufgebessertes Gehalt und weiteren Annehmlichkeiten "
              "verlängern. Ohne ihn würde der Verein momentan (abzüglich Verletzte, Gesperrte & Wechsler) auch nur "
              "über "
              "lediglich %d %s verfügen..."_w
            : "%s erklärt, daß Spieler %s für den von Ihnen gebotenen Betrag nicht abgegeben wird, da der Verein ohne "
              "ihn momentan (abzüglich Verletzte und Gesperrte) nur über lediglich %d %s verfügen würde..."_w;
    abgelehnt(b, Temp_Sprintf(format, teamname(besitzer), spielername(spnr), anzahl, position), false);
  }
}

void bieter_pruefen(std::vector<Bieter>& bieter, int besitzer, int spnr) {
  const bool karriereende = lesen(SP_STATUS, spnr) & SP_STATUS_KARRIEREENDE;
  for (Bieter& b : bieter) {
    if (b.raus) continue;
    const Transfer_Angebot& a = b.a;
    if (karriereende) {
      // He plays for nobody after this contract: every bidder is out.
      b.raus = true;
      anzeigen(a.bieter,
               Temp_Sprintf("%s (%s) hatte sich bereits vor der Auktion entschieden, seine Karriere zu "
                            "beenden. Er steht daher nach Ablauf seines jetzigen Vertrages keinem Verein "
                            "mehr als %s zur Verfügung."_w,
                            spielername(spnr), teamname(besitzer), kPositionen[std::clamp(lesen(SP_ART, spnr), 0, 3)]));
      continue;
    }
    if (a.bieter == besitzer) continue;
    const int32_t betrag = summe(a);
    if (!hat_manager(a.bieter)) {
      // A computer club pays only what its account covers.
      if (betrag > 0 && static_cast<int64_t>(Bank_Kontostand(a.bieter, true, -1)) / 1000 < betrag) b.raus = true;
      continue;
    }
    if (!Assis_Ausgabe_Erlaubt(a.bieter, static_cast<Betrag>(betrag) * 1000.0f, a.mittel)) {
      const int assi = Assis_Finde_Assistent(a.bieter, ASSI_TRANSFERS);
      const Assistenten_Profil* p = Assis_Assistent_Profil(assi);
      abgelehnt(b,
                Temp_Sprintf("Ihr Assistent %s hat entschieden, das Angebot für Spieler %s von %s aus finanziellen "
                             "Gründen zurückzuziehen. Sie nehmen daher an der Auktion nicht teil."_w,
                             p ? p->name : "", spielername(spnr), teamname(besitzer)),
                true);
      continue;
    }
    const int32_t stand = Bank_Kontostand(a.bieter, false, -1);
    if (stand < 0 && betrag > 0) {
      abgelehnt(b,
                Temp_Sprintf("Da Sie momentan mit %s bei Ihrer Hausbank in der Kreide stehen werden Sie nicht zur "
                             "Auktion von Spieler %s (%s) zugelassen.",
                             Geld_String(static_cast<Betrag>(-stand), a.bieter, -1, 0), spielername(spnr),
                             teamname(besitzer)),
                true);
      continue;
    }
    const int32_t mit_kredit = Bank_Kontostand(a.bieter, true, -1);
    if (mit_kredit / 1000 < betrag) {
      abgelehnt(b,
                Temp_Sprintf("Sie haben für den Spieler %s von %s zwar %s geboten, weisen aber einen Kontostand von %s "
                             "(inkl. Kreditrahmen) auf. Daher findet die Auktion ohne Sie statt."_w,
                             spielername(spnr), teamname(besitzer), geld(betrag, a.bieter),
                             Geld_String(static_cast<Betrag>(mit_kredit), a.bieter, -1, 0)),
                true);
    }
  }
}

// The admitted bidders, best rated first, at most seven; the managed ones
// beyond the seventh are told.
std::vector<Bieter*> zulassen(std::vector<Bieter>& bieter, int besitzer, int spnr) {
  std::vector<Bieter*> zugelassen;
  for (Bieter& b : bieter)
    if (!b.raus) zugelassen.push_back(&b);
  std::stable_sort(zugelassen.begin(), zugelassen.end(),
                   [](const Bieter* x, const Bieter* y) { return x->bewertung > y->bewertung; });
  for (std::size_t i = RICHTER_MAX_BIETER; i < zugelassen.size(); ++i) {
    zugelassen[i]->raus = true;
    melden(zugelassen[i]->a.bieter,
           Temp_Sprintf("Es haben mehr als %d Vereine ein Angebot für den Spieler %s von %s abgegeben. Sie nehmen an "
                        "der Auktion nicht teil, da Ihr Angebot nicht unter den besten %d ist."_w,
                        RICHTER_MAX_BIETER, spielername(spnr), teamname(besitzer), RICHTER_MAX_BIETER));
  }
  if (zugelassen.size() > static_cast<std::size_t>(RICHTER_MAX_BIETER)) zugelassen.resize(RICHTER_MAX_BIETER);
  return zugelassen;
}

void marke_eintragen(int spnr, int team, int32_t wert) {
  uint8_t bytes[RICHTER_MARKE_BYTES];
  Le16_Schreiben(bytes, static_cast<uint16_t>(spnr));
  Le16_Schreiben(bytes + 2, static_cast<uint16_t>(team));
  Le16_Schreiben(bytes + 4, static_cast<uint16_t>(std::clamp<int32_t>(wert, 0, INT16_MAX)));
  Liste* l = Richter_Liste();
  Liste_Neues_Element(l, Liste_Letztes_Element(l), bytes, sizeof bytes, RICHTER_MARKE);
}

// The team-player salary field keeps thousands in 16 signed bits.
int32_t gehalt_feld(int32_t tausend) { return std::clamp<int32_t>(tausend, 0, INT16_MAX); }

void verlaengern(const Transfer_Angebot& a) {
  const int32_t alt = ts_lesen(TEAMSP_GEHALT, a.besitzer, a.spnr) / 1000;
  const int32_t jahre_neu = a.monate / 12;
  if (hat_manager(a.besitzer))
    Animation_Abspielen(
        a.besitzer, 27, "%s",
        Temp_Sprintf("%s bleibt Ihrem Verein länger erhalten. Er verlängerte soeben seinen Vertrag bei "
                     "%s auf %d %s. Sein neues Jahresgehalt beträgt %s (das bisherige Gehalt lag bei %s)."_w,
                     spielername(a.spnr), teamname(a.besitzer), jahre_neu, jahre(jahre_neu), geld(a.gehalt, a.besitzer),
                     geld(alt, a.besitzer)));
  melden(a.besitzer, Temp_Sprintf("%s bleibt Ihrem Verein länger erhalten. Er verlängerte soeben seinen Vertrag bei %s "
                                  "auf %d %s. Sein neues Jahresgehalt beträgt %s (das bisherige Gehalt lag bei %s)."_w,
                                  spielername(a.spnr), teamname(a.besitzer), jahre_neu, jahre(jahre_neu),
                                  geld(a.gehalt, a.besitzer), geld(alt, a.besitzer)));
  Teamspieler_Wert(TEAMSP_GEHALT, a.besitzer, a.spnr, gehalt_feld(a.gehalt) * 1000, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, a.besitzer, a.spnr, a.monate, WERT_SCHREIBEN);
  Teamspieler_Vertragspunkte_Machen(a.besitzer, a.besitzer, 0, a.gehalt, a.monate, a.spnr, VERTRAGSPUNKTE_KAUF);
  ++Richter_Zaehler_Schreiben().verlaengerungen;
}

// A manager's assistant for transfers who signed a player or renewed a
// contract with the club's money tells him what he agreed to.
void assistent_melden(const Transfer_Angebot& a, const char* abloese_text) {
  if (a.vom_manager != 0 || !hat_manager(a.bieter)) return;
  const Assistenten_Profil* p = Assis_Assistent_Profil(Assis_Finde_Assistent(a.bieter, ASSI_TRANSFERS));
  if (p == nullptr) return;
  const int32_t j = a.monate / 12;
  if (a.bieter == a.besitzer)
    melden(a.bieter, Temp_Sprintf("Ihr Assistent %s hat den Vertrag von %s verlängert. Das neue Jahresgehalt beträgt "
                                  "%s (bisher %s), der Vertrag läuft über %d %s."_w,
                                  p->name, spielername(a.spnr), geld(a.gehalt, a.bieter),
                                  geld(ts_lesen(TEAMSP_GEHALT, a.besitzer, a.spnr) / 1000, a.bieter), j, jahre(j)));
  else
    melden(a.bieter, Temp_Sprintf("Ihr Assistent %s hat %s %s verpflichtet. Das Jahresgehalt beträgt %s, der Vertrag "
                                  "läuft über %d %s."_w,
                                  p->name, spielername(a.spnr), abloese_text, geld(a.gehalt, a.bieter), j, jahre(j)));
}

// The news of a move to the managed owner and buyer; the other managed
// bidders learn where the player went.
void wechsel_melden(const Transfer_Angebot& a, const std::vector<Bieter>& bieter, const char* abloese_text) {
  // The transfer market is no club a player comes from: a club-less player
  // is named as such.
  const std::string text =
      a.besitzer == Team_Transfermarkt()
          ? Temp_Sprintf(
                "%s wechselt %s als vereinsloser Spieler nach %s. Das Jahresgehalt von %s wird %s "
                "betragen. Der Vertrag läuft über %d %s."_w,
                spielername(a.spnr), abloese_text, teamname(a.bieter), spielername(a.spnr), geld(a.gehalt, a.bieter),
                a.monate / 12, jahre(a.monate / 12))
          : Temp_Sprintf(
                "%s wechselt %s von %s nach %s. Das Jahresgehalt von %s wird %s betragen. Der Vertrag läuft über %d "
                "%s."_w,
                spielername(a.spnr), abloese_text, teamname(a.besitzer), teamname(a.bieter), spielername(a.spnr),
                geld(a.gehalt, a.bieter), a.monate / 12, jahre(a.monate / 12));
  const bool leihe = a.abloese == 0 && a.leihgebuehr != 0;
  if (hat_manager(a.besitzer) || hat_manager(a.bieter)) {
    const int32_t empfaenger = hat_manager(a.besitzer) ? a.besitzer : a.bieter;
    const int32_t zweiter = hat_manager(a.besitzer) && hat_manager(a.bieter) ? a.bieter : -1;
    News_Schreiben(-1, empfaenger, zweiter, 4, nullptr, "%s", text.c_str());
    if (hat_manager(a.bieter)) Animation_Abspielen(a.bieter, leihe ? 12 : 11, "%s", text.c_str());
    if (hat_manager(a.besitzer)) Animation_Abspielen(a.besitzer, leihe ? 10 : 9, "%s", text.c_str());
  }
  for (const Bieter& b : bieter) {
    if (b.a.bieter == a.bieter || b.a.bieter == a.besitzer) continue;
    melden(b.a.bieter, Temp_Sprintf("Ihr Angebot für Spieler %s ist leider abgelehnt worden. Der Mann wechselte "
                                    "stattdessen %s nach %s, wo er %d %s lang %s per anno verdienen wird."_w,
                                    spielername(a.spnr), abloese_text, teamname(a.bieter), a.monate / 12,
                                    jahre(a.monate / 12), geld(a.gehalt, a.bieter)));
  }
}

// Moves the player for a fee, on loan, or from the transfer market. False when
// the buyer has no room: the player stays.
bool wechseln(const Transfer_Angebot& a, const std::vector<Bieter>& bieter) {
  if (Team_Wert(TEAM_SPIELERANZAHL, a.bieter, 0, WERT_LESEN) >= MAX_SPIELER_PRO_TEAM) return false;
  const bool leihe = a.abloese == 0 && a.leihgebuehr != 0;
  const int32_t betrag = summe(a);
  const bool mit_manager = hat_manager(a.besitzer) || hat_manager(a.bieter);
  std::string abloese_text;
  if (mit_manager)
    abloese_text = betrag > 0 ? Temp_Sprintf("für die Ablösesumme von %s%s"_w, geld(betrag, a.bieter),
                                             leihe ? " LEIHWEISE" : "")
                              : "ablösefrei"_w;

  const int32_t gehalt = gehalt_feld(a.gehalt);
  // His value at the club he leaves, for the season statistics' fees against values.
  int32_t wert_beim_wechsel = 0;
  Spieler_Marktwert_Berechnen(a.besitzer, a.spnr, -1, -1,
                              std::max(0, ts_lesen(TEAMSP_VERTRAG_MONATE, a.besitzer, a.spnr)), nullptr,
                              &wert_beim_wechsel, 0);
  if (leihe) {
    // A loan: he joins first, so that the loan months are reckoned from his
    // contract at the old club; he returns when they are over.
    if (!Teamspieler_Kommt_Oder_Geht(a.spnr, a.bieter, 1, gehalt, 2, a.monate, a.besitzer, true)) return false;
    Teamspieler_Kommt_Oder_Geht(a.spnr, a.besitzer, 0, 0, 0, 0, -1, true);
  } else {
    if (!Teamspieler_Kommt_Oder_Geht(a.spnr, a.besitzer, 0, 0, 0, 0, -1, true)) return false;
    if (!Teamspieler_Kommt_Oder_Geht(a.spnr, a.bieter, 1, gehalt, 0, a.monate, a.besitzer, true)) {
      // Never a player without a club: he goes back where he came from.
      Teamspieler_Kommt_Oder_Geht(a.spnr, a.besitzer, 1, gehalt, 0, a.monate, -1, true);
      return false;
    }
  }
  // The fee is booked with the transfer entry: paid by the buyer, received by the seller.
  Teamspieler_Transfer_Eintragen(a.besitzer, a.bieter, a.spnr, betrag, a.gehalt);
  if (mit_manager) wechsel_melden(a, bieter, abloese_text.c_str());
  assistent_melden(a, abloese_text.c_str());
  Teamspieler_Vertragspunkte_Machen(a.bieter, a.besitzer, betrag, a.gehalt, a.monate, a.spnr,
                                    leihe ? VERTRAGSPUNKTE_LEIHE : VERTRAGSPUNKTE_KAUF);
  Team_Suchprofil_Loeschen(a.bieter, a.spnr);
  if (hat_manager(a.bieter)) {
    const int32_t m = a.monate;
    Spieler_Wert(SP_TRANSFERSPERRE, a.spnr, std::clamp(4 * Zufall_Bereich(m / 2, m), 0, 90), WERT_SCHREIBEN);
  }
  Richter_Zaehler& z = Richter_Zaehler_Schreiben();
  ++z.transfers;
  ++z.zugaenge[a.bieter];
  if (a.besitzer == Team_Transfermarkt()) {
    ++z.vom_markt;
  } else if (!leihe && a.abloese > 0) {
    ++z.mit_abloese;
    z.abloese_summe += a.abloese;
    z.marktwert_summe += wert_beim_wechsel;
  }
  return true;
}

// An offer the auction raised (the assistant bidding on, or the manager's
// own clicks) is signed at other figures than handed in: the mail names both.
void erhoehung_melden(const Transfer_Angebot& vorher, const Transfer_Angebot& nachher) {
  if (vorher.gehalt == nachher.gehalt && summe(vorher) == summe(nachher)) return;
  melden(
      nachher.bieter,
      Temp_Sprintf("Ihr Angebot für Spieler %s wurde in der Auktion erhöht: Ablösesumme %s statt %s, Jahresgehalt "
                   "%s statt %s."_w,
                   spielername(nachher.spnr), geld(summe(nachher), nachher.bieter), geld(summe(vorher), nachher.bieter),
                   geld(nachher.gehalt, nachher.bieter), geld(vorher.gehalt, nachher.bieter)));
}

void alle_entfernen(int spnr) {
  Richter_Transfer_Angebote_Loeschen(spnr);
  Team_Suchprofil_Loeschen(-1, spnr);
}

void spieler_entscheiden(int spnr, std::vector<Transfer_Angebot>& angebote, bool balken) {
  const int besitzer = angebote.front().besitzer;
  const int markt = Team_Transfermarkt();
  if (!team_gueltig(besitzer) || Teamspieler_Ist_Im_Team(besitzer, spnr) != besitzer) {
    // He left the club the offers were made to: they are void.
    alle_entfernen(spnr);
    return;
  }
  if (besitzer == Team_Jugendteam()) Debug_Printf("Richter_Check_Spieler_Angebote: Jugend-Team!");

  std::vector<Bieter> bieter;
  for (const Transfer_Angebot& a : angebote) {
    if (a.besitzer != besitzer || !team_gueltig(a.bieter)) continue;
    bieter.push_back({a, bewerten(a), false});
  }
  if (besitzer != markt) kader_pruefen(bieter, besitzer, spnr);
  bieter_pruefen(bieter, besitzer, spnr);
  std::vector<Bieter*> zugelassen = zulassen(bieter, besitzer, spnr);

  // An offer the owner's manager accepted on the offer screen stands as
  // agreed; otherwise the admitted bidders meet in the auction.
  Transfer_Angebot gewinner;
  bool gewonnen = false;
  const auto zugesagt = std::find_if(zugelassen.begin(), zugelassen.end(),
                                     [](const Bieter* b) { return b->a.akzeptiert != 0; });
  if (zugesagt != zugelassen.end()) {
    gewinner = (*zugesagt)->a;
    gewonnen = true;
  } else if (!zugelassen.empty()) {
    std::vector<Transfer_Angebot> runde;
    for (const Bieter* b : zugelassen) runde.push_back(b->a);
    const int32_t sieger = Auktion_Durchfuehren(spnr, runde.data(), static_cast<int32_t>(runde.size()), balken);
    if (sieger >= 0 && sieger < static_cast<int32_t>(runde.size())) {
      gewinner = runde[static_cast<std::size_t>(sieger)];
      gewonnen = true;
      erhoehung_melden(zugelassen[static_cast<std::size_t>(sieger)]->a, gewinner);
    }
  }

  if (gewonnen) {
    const Transfer_Angebot& a = gewinner;
    if (ist_vertrag(a) && besitzer != markt) {
      if (a.bieter == besitzer) {
        assistent_melden(a, "");
        verlaengern(a);
      } else {
        // A move free of fee when his contract ends: he stays until then.
        Richter_Transfer_Angebote_Loeschen(spnr);
        marke_eintragen(spnr, a.bieter, a.gehalt);
        status_aktualisieren(spnr);
        if (hat_manager(a.besitzer) || hat_manager(a.bieter))
          wechsel_melden(a, bieter, "ablösefrei zum Vertragsende"_w);
        assistent_melden(a, "ablösefrei zum Vertragsende"_w);
        Team_Suchprofil_Loeschen(a.bieter, spnr);
        return;
      }
      alle_entfernen(spnr);
      return;
    }
    if (wechseln(a, bieter)) {
      alle_entfernen(spnr);
      return;
    }
  }

  ++Richter_Zaehler_Schreiben().geplatzt;
  for (const Bieter& b : bieter) {
    if (!hat_manager(b.a.bieter) || b.raus) continue;
    melden(b.a.bieter,
           Temp_Sprintf(b.a.bieter == besitzer
                            ? "Die Vertragsverlängerung des Spielers %s von %s ist leider geplatzt, da die "
                              "Vertragsparteien bei den finanziellen Fragen keine Einigung erzielen konnten."_w
                            : "Der Transfer des Spielers %s von %s ist leider geplatzt, da die Vertragsparteien bei "
                              "den finanziellen Fragen keine Einigung erzielen konnten."_w,
                        spielername(spnr), teamname(besitzer)));
    break;
  }
  alle_entfernen(spnr);
}

int aufrufe = 0;

// Once a week a computer club waiting for a manager's answer loses a week of
// patience; at the end it withdraws.
void geduld_pruefen() {
  std::vector<Transfer_Angebot> zurueck;
  for (Liste_Element* e = Richter_Liste()->naechstes; e; e = e->naechstes) {
    if (e->schluessel != RICHTER_ANGEBOT) continue;
    Transfer_Angebot a = angebot_von(e);
    if (a.geduld <= 0 || a.bieter == a.besitzer) continue;
    --a.geduld;
    angebot_speichern(e, a);
    if (a.geduld == 0) zurueck.push_back(a);
  }
  for (const Transfer_Angebot& a : zurueck) {
    melden(a.besitzer, Temp_Sprintf("Die Geduld von %s ist am Ende. Der Verein zieht sein Angebot für %s zurück."_w,
                                    teamname(a.bieter), spielername(a.spnr)));
    Richter_Angebot_Ablehnen(a, false);
    const int32_t sperre = Zufall_Bereich(20, 40);
    if (spieler_gueltig(a.spnr) && lesen(SP_TRANSFERSPERRE, a.spnr) < sperre)
      Spieler_Wert(SP_TRANSFERSPERRE, a.spnr, sperre, WERT_SCHREIBEN);
  }
}

// ---- the weekly market ----

struct Suche {
  std::vector<int32_t> teams;
  std::map<int32_t, std::vector<int32_t>> kaeufer;  // by league system
  std::vector<uint8_t> bedient;                     // by club, a bit per profile slot
  // The players with an agreed move, in order: the search only makes offers,
  // no agreement comes or goes during it, and the arbiter's list it would
  // otherwise walk for every player holds every offer of the world.
  std::vector<int32_t> markiert;
  bool hat_marke(int spnr) const { return std::binary_search(markiert.begin(), markiert.end(), spnr); }
  // What is read once per buyer stands in rows by club, as the squad size
  // above: a search asks for every prospect and every buyer of his league
  // system, and looking the buyer up in a tree was a third of its own time.
  // The buyers are valid clubs (a club number from 0 on).
  template <typename T>
  static T& platz(std::vector<T>& zeile, int b, T ungelesen) {
    const std::size_t i = static_cast<std::size_t>(std::max(b, 0));
    if (i >= zeile.size())
      zeile.resize(std::max(i + 1, static_cast<std::size_t>(std::max(Team_Anzahl(), 1))), ungelesen);
    return zeile[i];
  }
  // The market club, read once for the whole search.
  int markt = -1;
  // A buyer's search profiles, squad size and whether a manager runs it,
  // read once per buyer: a search asks every buyer of a league system about
  // every prospect of it, thousands of times a week, and offers move no
  // player and no manager. The profiles are the club's own record, written
  // through the pointer as before.
  struct Kaeufer {
    bool gelesen = false;
    bool manager = false;
    int32_t kader = 0;
    Team_Suchprofile* profile = nullptr;
  };
  std::vector<Kaeufer> kaeufer_zeilen;
  // What the quick check below reads of a buyer's profiles, copied side by
  // side once per search: the profiles lie in the clubs' records, far apart,
  // and every prospect is checked against every buyer of his system. During
  // the search only the search frees a profile (profil_freigeben), and then
  // the copy follows.
  struct Profile_Kurz {
    bool gelesen = false;
    uint8_t aktiv = 0;  // a bit per profile
    uint16_t spieler[4] = {}, alter_min[4] = {}, alter_max[4] = {}, staerke_min[4] = {}, staerke_max[4] = {};
  };
  std::vector<Profile_Kurz> profile_kurz;
  const Profile_Kurz& profile_kurz_von(int b, const Team_Suchprofile& p) {
    Profile_Kurz& k = platz(profile_kurz, b, Profile_Kurz{});
    if (!k.gelesen) {
      k.gelesen = true;
      for (int i = 0; i < 4; ++i) {
        k.aktiv = static_cast<uint8_t>(k.aktiv | (p.aktiv[i] ? 1u << i : 0u));
        k.spieler[i] = p.spieler[i];
        k.alter_min[i] = p.alter_min[i], k.alter_max[i] = p.alter_max[i];
        k.staerke_min[i] = p.staerke_min[i], k.staerke_max[i] = p.staerke_max[i];
      }
    }
    return k;
  }
  void profil_freigegeben(int b, int i) {
    Profile_Kurz& k = platz(profile_kurz, b, Profile_Kurz{});
    k.aktiv = static_cast<uint8_t>(k.aktiv & ~(1u << i));
    k.spieler[i] = kFrei;
  }
  const Kaeufer& kaeufer_von(int b) {
    Kaeufer& k = platz(kaeufer_zeilen, b, Kaeufer{});
    if (!k.gelesen)
      k = Kaeufer{true, Team_Hat_Manager(b) != 0, Team_Wert(TEAM_SPIELERANZAHL, b, 0, WERT_LESEN),
                  static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, b, nullptr, WERT_LESEN))};
    return k;
  }
  // A computer buyer's yearly wages and wage budget, read once: offers move
  // no money and no player during the search.
  struct Lohn {
    bool gelesen = false;
    int64_t summe = 0, budget = 0;
  };
  std::vector<Lohn> loehne;
  bool ueber_budget(int b, int64_t gehalt) {
    Lohn& l = platz(loehne, b, Lohn{});
    if (!l.gelesen) l = Lohn{true, Team_Lohnsumme(b), Team_Lohnbudget(b)};
    return l.summe + gehalt > l.budget;
  }
  // Every club's signings of this season and its open offers, read from the
  // transfer list and the arbiter's list once; each offer the search makes
  // counts at once.
  std::vector<int32_t> zugaenge;
  int32_t zugaenge_von(int b) {
    if (zugaenge.empty()) zugaenge_lesen();
    return b >= 0 && static_cast<std::size_t>(b) < zugaenge.size() ? zugaenge[static_cast<std::size_t>(b)] : 0;
  }
  void zugang_zaehlen(int b) {
    if (zugaenge.empty()) zugaenge_lesen();
    if (b >= 0 && static_cast<std::size_t>(b) < zugaenge.size()) ++zugaenge[static_cast<std::size_t>(b)];
  }
  // A managed club's open offers for other clubs' players, counted once.
  static constexpr int32_t kUngezaehlt = -1;
  std::vector<int32_t> offen;
  int32_t& offen_von(int b) {
    int32_t& n = platz(offen, b, kUngezaehlt);
    if (n != kUngezaehlt) return n;
    n = 0;
    for (const Liste_Element* e = Richter_Liste()->naechstes; e; e = e->naechstes) {
      if (e->schluessel != RICHTER_ANGEBOT) continue;
      const Transfer_Angebot a = angebot_von(e);
      n += !a.erledigt && a.bieter == b && a.besitzer != b;
    }
    return n;
  }
  // The squad size each buyer's assistant aims at, from its financial
  // strength: the search moves no money, so it is read once per buyer and not
  // once per prospect and buyer.
  static constexpr int32_t kUngelesen = INT32_MIN;
  std::vector<int32_t> kader_ziele;
  int32_t kader_ziel(int b) {
    if (kader_ziele.empty()) kader_ziele.assign(static_cast<std::size_t>(std::max(Team_Anzahl(), 1)), kUngelesen);
    if (b < 0 || static_cast<std::size_t>(b) >= kader_ziele.size()) return Assi_Wert_Skalieren(b);
    int32_t& ziel = kader_ziele[static_cast<std::size_t>(b)];
    if (ziel == kUngelesen) ziel = Assi_Wert_Skalieren(b);
    return ziel;
  }
  // Whether a computer buyer holds fewer than two keepers, read once per
  // buyer: offers move no player during the search.
  std::vector<int8_t> torwart_mangel;  // -1 unread
  bool torwart_fehlt(int b) {
    int8_t& mangel = platz(torwart_mangel, b, int8_t{-1});
    if (mangel >= 0) return mangel != 0;
    int32_t kader[MAX_SPIELER_PRO_TEAM];
    const int n = std::min(Teamspieler_Ins_Array(b, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    int torwarte = 0;
    for (int i = 0; i < n; ++i) torwarte += lesen(SP_ART, kader[i]) == 0;
    mangel = torwarte < 2 ? 1 : 0;
    return mangel != 0;
  }
  // The players a computer buyer can field (none of them hurt, suspended or
  // leaving), counted once per buyer: offers move no player during the search.
  std::vector<int16_t> fit;  // -1 uncounted
  int32_t fit_von(int b) {
    int16_t& n = platz(fit, b, int16_t{-1});
    if (n >= 0) return n;
    int32_t kader[MAX_SPIELER_PRO_TEAM];
    const int k = std::min(Teamspieler_Ins_Array(b, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    n = 0;
    for (int i = 0; i < k; ++i)
      n += (static_cast<uint32_t>(ts_lesen(TEAMSP_FLAGS, b, kader[i])) & kNichtVerfuegbar) == 0;
    return n;
  }
  void zugaenge_lesen() {
    zugaenge.assign(static_cast<std::size_t>(std::max(Team_Anzahl(), 1)), 0);
    const auto* t = static_cast<const Teamspieler_Transfer*>(Teamspieler_Zeiger(TEAMSP_TRANSFERLISTE, WERT_LESEN));
    const int32_t start = Kalender_Get_Saisonstart();
    // The list is newest first.
    for (int i = 0; t != nullptr && i < TEAMSP_TRANSFERS && t[i].spnr != 0xFFFF && t[i].tag >= start; ++i)
      if (t[i].nach < zugaenge.size() && t[i].von != t[i].nach) ++zugaenge[t[i].nach];
    for (const Liste_Element* e = Richter_Liste()->naechstes; e; e = e->naechstes) {
      if (e->schluessel != RICHTER_ANGEBOT) continue;
      const Transfer_Angebot a = angebot_von(e);
      if (!a.erledigt && a.bieter != a.besitzer && a.bieter >= 0 &&
          static_cast<std::size_t>(a.bieter) < zugaenge.size())
        ++zugaenge[static_cast<std::size_t>(a.bieter)];
    }
  }
};

// A computer club with the squad its match days need brings in at most about
// ten players a season: its signings and open offers together stop its
// search there. With every squad's room used, a club that sold a player
// bought again week on week, up to 15 in a season. Short of that squad it
// still signs, or it could not field a side.
constexpr int32_t kZugaengeJeSaison = 10;

// A computer club beyond its credit line that offers a player for sale.
bool notverkauf(int c, int spnr) {
  if (Team_Hat_Manager(c) || !(static_cast<uint32_t>(ts_lesen(TEAMSP_FLAGS, c, spnr)) & TEAMSP_FLAG_ZUM_VERKAUF))
    return false;
  const int32_t mittel = Bank_Kontostand(c, true, -1);
  return mittel != BANK_AUS && mittel < 0;
}

// A prospect's values the buyers' profiles look at, read once for all buyers.
struct Kandidat {
  int spnr;
  bool gelesen = false;
  int32_t alter = 0, staerke = 0, ort = 0;
  void lesen_wenn_noetig() {
    if (gelesen) return;
    alter = lesen(SP_ALTER, spnr), staerke = lesen(SP_STAERKE, spnr), ort = lesen(SP_LIEBLINGSPOS, spnr);
    gelesen = true;
  }
  // Whether his club c sells him out of need, asked by every full buyer:
  // neither his flags nor c's balance move during the search.
  int8_t notverkauf_gelesen = -1;
  bool notverkauf_von(int c) {
    if (notverkauf_gelesen < 0) notverkauf_gelesen = notverkauf(c, spnr) ? 1 : 0;
    return notverkauf_gelesen != 0;
  }
  // Whether a manager's club c has him on its sale list, asked by every
  // computer buyer: the list moves no player's flags during the search.
  int8_t verkauf_durch_manager = -1;
  bool verkauf_durch_manager_von(int c) {
    if (verkauf_durch_manager < 0)
      verkauf_durch_manager = Team_Hat_Manager(c) &&
                                      (static_cast<uint32_t>(ts_lesen(TEAMSP_FLAGS, c, spnr)) & TEAMSP_FLAG_ZUM_VERKAUF)
                                  ? 1
                                  : 0;
    return verkauf_durch_manager != 0;
  }
};

// The seller's willingness to let a player go without a fee near his
// contract's end, on the 75..95 scale of the draw it is compared with: a
// richer club holds out for its fee more often.
// A youth team has no finances to ask about: it counts as the poorest.
int32_t bereitschaft(int team) {
  return 60 + (Team_Ist_Pseudo(team) ? 0 : std::clamp(Team_Finanzkraft(team), 0, 99) * 35 / 99);
}

bool ist_interessent(const Suche& s, int c, int spnr) {
  const int markt = Team_Transfermarkt();
  if (c == markt || c == Team_Jugendteam()) return true;
  if (lesen(SP_TRANSFERSPERRE, spnr) > 0 || (lesen(SP_STATUS, spnr) & 0x07) != 0) return false;
  if (lesen(SP_ALTER, spnr) > Zufall_Bereich(31, 35)) return false;
  if (ts_lesen(TEAMSP_VON_TEAM, c, spnr) != c || s.hat_marke(spnr)) return false;
  const bool auf_liste = static_cast<uint32_t>(ts_lesen(TEAMSP_FLAGS, c, spnr)) & TEAMSP_FLAG_ZUM_VERKAUF;
  if (!Team_Hat_Manager(c)) return auf_liste;
  if (!auf_liste && Zufall(0, 1000) < 950) return false;
  const int32_t finanzkraft = Team_Finanzkraft(c);
  int32_t monate = std::max(ts_lesen(TEAMSP_VERTRAG_MONATE, c, spnr), int32_t{0});
  if (finanzkraft == 0) monate /= 2;
  return Zufall(0, 2 * monate + 20) <= 15 - finanzkraft / 10;
}

bool profil_enthaelt(const Team_Suchprofile& p, int k, Kandidat& kandidat, bool weiter);

// A profile that names the prospect but no longer holds him is passed over,
// and the log says so.
bool profil_passt(const Team_Suchprofile& p, int k, Kandidat& kandidat, bool weiter) {
  if (!p.aktiv[k] || (p.spieler[k] != kFrei && p.spieler[k] != kandidat.spnr)) return false;
  if (profil_enthaelt(p, k, kandidat, weiter)) return true;
  if (p.spieler[k] == kandidat.spnr) Debug_Printf("Richter_Spieler_Transfer_Suche_Spieler: Extra-Spieler ignoriert!");
  return false;
}

bool profil_enthaelt(const Team_Suchprofile& p, int k, Kandidat& kandidat, bool weiter) {
  kandidat.lesen_wenn_noetig();
  const int32_t alter = kandidat.alter, staerke = kandidat.staerke, ort = kandidat.ort;
  if (alter < p.alter_min[k] || alter > p.alter_max[k]) return false;
  if (staerke < p.staerke_min[k] || staerke > p.staerke_max[k]) return false;
  if (p.torwart[k]) return ort == kTorwartPosition;
  int32_t z1 = p.zone_von[k] / kSpalten, s1 = p.zone_von[k] % kSpalten;
  int32_t z2 = p.zone_bis[k] / kSpalten, s2 = p.zone_bis[k] % kSpalten;
  if (weiter) {
    const int32_t w = (5 - std::clamp(Manager_Schwierigkeit(), 0, 4)) / 2;
    z1 = std::clamp(z1 - w - 3, 0, kZeilen), z2 = std::clamp(z2 + w + 3, 0, kZeilen);
    s1 = std::clamp(s1 - w, 0, kSpalten), s2 = std::clamp(s2 + w, 0, kSpalten);
  }
  const int32_t zeile = ort / kSpalten, spalte = ort % kSpalten;
  return zeile >= z1 && zeile <= z2 && spalte >= s1 && spalte <= s2;
}

void profil_freigeben(Team_Suchprofile& p, int k) {
  p.spieler[k] = kFrei;
  p.aktiv[k] = 0;
  p.prioritaet[k] = kFrei;
}

int32_t bedingung(int64_t x, int32_t r) {
  const int64_t y = x * 8 / 10 + ((x * 2 * Zufall_Bereich(90, 110) / 10) / 100) * (r + 100) / 100;
  return static_cast<int32_t>(std::clamp<int64_t>(y, 0, RICHTER_BETRAG_MAX));
}

// Whether one of b's profiles not yet served this search might take the
// prospect: active, free or naming him, and (when free) of his age and
// strength. Reads nothing the search moves and draws nothing.
bool koennte_bieten(Suche& s, int b, const Team_Suchprofile& profile, Kandidat& kandidat) {
  const Suche::Profile_Kurz& p = s.profile_kurz_von(b, profile);
  const uint8_t schon = s.bedient[static_cast<std::size_t>(b)];
  for (int k = 0; k < 4; ++k) {
    if ((schon & (1u << k)) || !(p.aktiv & (1u << k))) continue;
    if (p.spieler[k] == kandidat.spnr) return true;
    if (p.spieler[k] != kFrei) continue;
    kandidat.lesen_wenn_noetig();
    if (kandidat.alter >= p.alter_min[k] && kandidat.alter <= p.alter_max[k] && kandidat.staerke >= p.staerke_min[k] &&
        kandidat.staerke <= p.staerke_max[k])
      return true;
  }
  return false;
}

// Tries b's profiles for prospect p of club c; true when b made an offer.
bool anbieten(Suche& s, int b, int c, Kandidat& kandidat) {
  const int spnr = kandidat.spnr;
  const Suche::Kaeufer zeile = s.kaeufer_von(b);
  Team_Suchprofile* p = zeile.profile;
  // Offers move no player: the buyer's squad is as large all through.
  const int32_t kader = zeile.kader;
  if (p == nullptr || kader >= MAX_SPIELER_PRO_TEAM) return false;
  // Most buyers have no open profile this prospect could fill: with every
  // club's signings read (the one read whose moment counts), such a buyer is
  // passed over at once, as the checks below would pass him over without a
  // draw. A profile naming this very prospect still goes the whole way.
  if (!s.zugaenge.empty() && !koennte_bieten(s, b, *p, kandidat)) return false;
  const int markt = s.markt;
  const bool b_manager = zeile.manager;
  // A computer club with the squad its assistant looks for at most bids for
  // nobody more: the offers of its four profiles, all settled, took squads to
  // 29 and a club's signings to 15 in a season. A player a club beyond its
  // credit line sells it still bids for: with every rich club's squad full,
  // nobody bought him, and the seller stayed in debt season after season.
  // A keeper short is a need, though: full or not, such a club still bids
  // for a keeper its profile names. Turned away here, a club of 28 with one
  // keeper left the keeper made for its wish on the market a whole season.
  const bool voll = !b_manager && ((kader >= s.kader_ziel(b) && (c == markt || !kandidat.notverkauf_von(c))) ||
                                   (kader >= TEAM_KADER_BEDARF && s.zugaenge_von(b) >= kZugaengeJeSaison));
  if (voll && !s.torwart_fehlt(b)) return false;
  // A manager's assistant fills a squad up to the size it aims at, counting
  // the offers it has open, never beyond: a squad of 28 got five more
  // signings in its first summer.
  if (b_manager && kader + s.offen_von(b) >= s.kader_ziel(b)) return false;
  const bool weiter = !b_manager && kandidat.verkauf_durch_manager_von(c);
  for (int k = 0; k < 4; ++k) {
    if (s.bedient[static_cast<std::size_t>(b)] & (1u << k)) continue;
    if (voll && !p->torwart[k]) continue;
    if (!profil_passt(*p, k, kandidat, weiter)) continue;
    // What the club bid already stands: the search never rewrites an open
    // offer, least of all one its manager made himself.
    if (const Liste_Element* e = angebot_finden(b, c, spnr); e != nullptr && !angebot_von(e).erledigt) return false;
    int32_t m = p->prioritaet[k] == kFrei ? 100 : p->prioritaet[k];
    if (Zufall_Bereich(150, 200) < m) m = Zufall_Bereich(150, 200);
    const int32_t rest = std::max(ts_lesen(TEAMSP_VERTRAG_MONATE, c, spnr), int32_t{0});
    bool ohne_abloese = false;
    // The market always asks a fee; it has no finances to be asked about.
    if (rest < Zufall_Bereich(3, 7)) {
      const int32_t wurf = Zufall_Bereich(0, 20);
      ohne_abloese = c != markt && wurf + 75 > bereitschaft(c);
    }
    int32_t monate;
    if (b_manager) {
      monate = Zufall_Bereich(2, 4) * 12;
      if (m >= 95) m += Zufall_Bereich(10, 30);
    } else {
      monate = Zufall_Bereich(1, 4) * 12;
    }
    int32_t f = 0, gehalt = 0;
    Spieler_Marktwert_Berechnen(c, spnr, -1, -1, rest, nullptr, &f, 1);
    Spieler_Marktwert_Berechnen(c, spnr, -1, -1, monate, &gehalt, nullptr, 1);
    // A computer club signs beyond the squad its match days need only while
    // its wages stay within what its income carries; short of that squad, a
    // player its budget cannot carry it looks for elsewhere. So it does while
    // too few of its players are fit to name a match squad: a club of 18 with
    // four hurt or suspended named no full bench, week on week, and signed
    // nobody. There a profile
    // that asks for more than its league's band (drawn while the club had
    // money, or before a relegation) is given up, and the assistant's next
    // look at the squad draws it anew from its means as they are now: kept,
    // it was never served, and the club fielded seven.
    if (!b_manager && !Team_Ist_Pseudo(b) && s.ueber_budget(b, int64_t{gehalt} * 1000)) {
      // A keeper short counts as short of the squad.
      const bool bedarf = kader < std::min(Assi_Kader_Minimum(b), TEAM_KADER_BEDARF) ||
                          s.fit_von(b) < TEAM_SPIELKADER || (p->torwart[k] && s.torwart_fehlt(b));
      if (!bedarf) continue;
      if (!Team_Gehalt_Fuer_Den_Bedarf(b, int64_t{gehalt} * 1000)) {
        int32_t band_max = 999;
        Team_Staerke_Grenzen(b, nullptr, &band_max);
        if (p->staerke_min[k] > band_max) {
          profil_freigeben(*p, k);
          s.profil_freigegeben(b, k);
        }
        continue;
      }
    }
    if (b_manager && (Assis_Finde_Assistent(b, ASSI_TRANSFERS) < 0 ||
                      !Assis_Ausgabe_Erlaubt(b, static_cast<Betrag>(f) * 1000.0f, m)))
      continue;
    const int32_t auf = Zufall_Bereich(0, 10);
    int32_t r = m + auf - Zufall_Bereich(0, 10);
    if (Zufall_Bereich(10, 20) > r) r = Zufall_Bereich(10, 20);
    const int32_t abloese = ohne_abloese ? 0 : bedingung(f, r);
    Richter_Angebot_Eintragen(b, c, spnr, abloese, 0, bedingung(gehalt, Team_Gehalt_Interesse(b, r)), monate,
                              std::min(m, 400));
    if (!b_manager) s.zugang_zaehlen(b);
    if (b_manager) ++s.offen_von(b);
    // The profile has done its work: deactivated and free, so that the
    // assistant's next look at the squad can fill it again.
    profil_freigeben(*p, k);
    s.profil_freigegeben(b, k);
    s.bedient[static_cast<std::size_t>(b)] |= static_cast<uint8_t>(1u << k);
    return true;
  }
  return false;
}

}  // namespace

bool Richter_Angebot_Eintragen(int bieter, int besitzer, int spnr, int32_t abloese, int32_t leihgebuehr, int32_t gehalt,
                               int32_t monate, int32_t mittel, bool vom_manager) {
  Transfer_Angebot a;
  a.tag = Kalender_Get_Tag();
  a.mittel = std::clamp(mittel, 0, 400);
  a.bieter = static_cast<int16_t>(bieter);
  a.besitzer = static_cast<int16_t>(besitzer);
  a.spnr = static_cast<int16_t>(spnr);
  a.abloese = betrag16(abloese);
  a.leihgebuehr = betrag16(leihgebuehr);
  a.gehalt = betrag16(gehalt);
  a.monate = static_cast<uint16_t>(std::clamp(monate, 0, 0xFFFF));
  a.geduld = static_cast<int8_t>(hat_manager(besitzer) && !hat_manager(bieter) ? Zufall_Bereich(12, 25) : -1);
  a.vom_manager = vom_manager && hat_manager(bieter) ? 1 : 0;
  if (spnr > INT16_MAX || bieter > INT16_MAX || besitzer > INT16_MAX) return false;
  return Richter_Angebot_Abgeben(a);
}

bool Richter_Angebot_Abgeben(const Transfer_Angebot& a) {
  if (!spieler_gueltig(a.spnr) || !team_gueltig(a.bieter) || !team_gueltig(a.besitzer)) {
    Debug_Printf("Richter_Angebot_Abgeben: Angebot fehlerhaft!\n");
    return false;
  }
  Liste* l = Richter_Liste();
  uint8_t bytes[RICHTER_ANGEBOT_BYTES];
  Richter_Angebot_Packen(a, bytes);

  Liste_Element* schwaechstes = nullptr;
  int32_t wenigste_mittel = INT32_MAX;
  int anzahl = 0;
  for (Liste_Element* e = l->naechstes; e; e = e->naechstes) {
    if (e->schluessel != RICHTER_ANGEBOT) continue;
    const Transfer_Angebot b = angebot_von(e);
    if (b.spnr != a.spnr) continue;
    if (b.bieter == a.bieter && b.besitzer == a.besitzer && !b.erledigt) {
      std::memcpy(e->daten, bytes, sizeof bytes);
      return true;
    }
    ++anzahl;
    if (!b.erledigt && !hat_manager(b.bieter) && b.mittel < wenigste_mittel) {
      wenigste_mittel = b.mittel;
      schwaechstes = e;
    }
  }
  if (anzahl >= RICHTER_MAX_ANGEBOTE) {
    if (schwaechstes == nullptr) return false;
    Team_Spieler_Beobachtung_Loeschen(angebot_von(schwaechstes).bieter, a.spnr);
    std::memcpy(schwaechstes->daten, bytes, sizeof bytes);
  } else if (Liste_Neues_Element(l, Liste_Letztes_Element(l), bytes, sizeof bytes, RICHTER_ANGEBOT) == nullptr) {
    return false;
  }

  if (lesen(SP_ANGEBOTSZAEHLER, a.spnr) == -1)
    Spieler_Wert(SP_ANGEBOTSZAEHLER, a.spnr, a.bieter == a.besitzer ? Zufall(2, 4) : Zufall(4, 12), WERT_SCHREIBEN);
  if (a.mittel >= 100) Spieler_Wert(SP_ANGEBOTSZAEHLER, a.spnr, 1, WERT_SCHREIBEN);
  Spieler_Wert(SP_STATUS, a.spnr, SP_STATUS_ANGEBOT, WERT_BITS_SETZEN);

  if (hat_manager(a.besitzer) && a.bieter != a.besitzer) {
    const int assi = Assis_Finde_Assistent(a.besitzer, ASSI_TRANSFERS);
    const Assistenten_Profil* p = Assis_Assistent_Profil(assi);
    if (assi >= 0 && p)
      News_Schreiben(-1, a.besitzer, a.bieter, 4, nullptr,
                     "Der Assistent %s von %s hat soeben ein Angebot für den Spieler %s (%s) abgegeben."_w, p->name,
                     teamname(a.bieter), spielername(a.spnr), teamname(a.besitzer));
    else
      News_Schreiben(-1, a.besitzer, a.bieter, 4, nullptr,
                     "%s hat soeben ein Angebot für den Spieler %s von %s abgegeben."_w, teamname(a.bieter),
                     spielername(a.spnr), teamname(a.besitzer));
  }
  return true;
}

int Richter_Get_Spieler_Angebote(int spnr, Transfer_Angebot* angebote, int max, int* zugesagt) {
  if (zugesagt) *zugesagt = -1;
  std::vector<Transfer_Angebot> gefunden;
  for (const Liste_Element* e = Richter_Liste()->naechstes; e; e = e->naechstes) {
    if (e->schluessel != RICHTER_ANGEBOT) continue;
    const Transfer_Angebot a = angebot_von(e);
    if (a.spnr != spnr) continue;
    if (a.akzeptiert && zugesagt) *zugesagt = a.bieter;
    gefunden.push_back(a);
  }
  if (gefunden.size() > static_cast<std::size_t>(RICHTER_MAX_ANGEBOTE))
    Debug_Printf("Richter_Get_Spieler_Angebote: index-fehler!");
  if (angebote && max > 0) {
    std::vector<std::pair<int64_t, std::size_t>> rang;
    for (std::size_t i = 0; i < gefunden.size(); ++i) rang.push_back({-rangschluessel(gefunden[i]), i});
    std::stable_sort(rang.begin(), rang.end());
    for (std::size_t i = 0; i < rang.size() && i < static_cast<std::size_t>(max); ++i)
      angebote[i] = gefunden[rang[i].second];
  }
  return static_cast<int>(gefunden.size());
}

bool Richter_Angebot_Suchen(int spnr, int besitzer, int bieter, int ausser) {
  for (const Liste_Element* e = Richter_Liste()->naechstes; e; e = e->naechstes) {
    if (e->schluessel != RICHTER_ANGEBOT) continue;
    const Transfer_Angebot a = angebot_von(e);
    if (a.spnr == spnr && (besitzer == -1 || a.besitzer == besitzer) && (bieter == -1 || a.bieter == bieter) &&
        (ausser == -1 || a.bieter != ausser))
      return true;
  }
  return false;
}

bool Richter_Angebot_Ablehnen(const Transfer_Angebot& angebot, bool melden_an) {
  Liste_Element* e = angebot_finden(angebot.bieter, angebot.besitzer, angebot.spnr);
  if (e == nullptr || angebot_von(e).akzeptiert) return false;
  angebot_entfernen(e);
  if (melden_an)
    melden(angebot.bieter, Temp_Sprintf("Ihr Angebot an %s für Spieler %s wurde leider abgelehnt."_w,
                                        teamname(angebot.besitzer), spielername(angebot.spnr)));
  status_aktualisieren(angebot.spnr);
  return true;
}

void Richter_Transfer_Angebote_Loeschen(int spnr) {
  Liste* l = Richter_Liste();
  for (Liste_Element* e = l->naechstes; e;) {
    Liste_Element* weiter = e->naechstes;
    if (e->schluessel == RICHTER_ANGEBOT) {
      const Transfer_Angebot a = angebot_von(e);
      if (a.spnr == spnr && !a.erledigt) angebot_entfernen(e);
    }
    e = weiter;
  }
  status_aktualisieren(spnr);
}

bool Richter_Spieler_Hat_Angebot(int spnr, int* team, int* wert) {
  if (!spieler_gueltig(spnr)) return false;
  if (team == nullptr && wert == nullptr) return (lesen(SP_STATUS, spnr) & SP_STATUS_ANGEBOT) != 0;
  const Liste_Element* e = marke_finden(spnr);
  if (e == nullptr) return false;
  const auto* b = static_cast<const uint8_t*>(e->daten);
  if (team) *team = static_cast<int16_t>(Le16_Lesen(b + 2));
  if (wert) *wert = static_cast<int16_t>(Le16_Lesen(b + 4));
  return true;
}

void Richter_Spieler_Angebot_Loeschen(int spnr) {
  for (Liste_Element* e = marke_finden(spnr); e; e = marke_finden(spnr)) Liste_Element_Loeschen(Richter_Liste(), e);
  status_aktualisieren(spnr);
}

bool Richter_Get_Transfer_Artzahl(int spnr, int32_t* prozent, int32_t* rand) {
  if (prozent == nullptr) {
    Debug_Printf("Richter_Get_Transfer_Artzahl: pointer==NULL!");
    return false;
  }
  *prozent = RICHTER_UEBER_MINIMUM;
  if (!spieler_gueltig(spnr)) return false;
  const int besitzer = Team_Finde_Spieler(spnr, -1);
  if (!team_gueltig(besitzer)) return false;
  const int art = std::clamp(lesen(SP_ART, spnr), 0, 3);
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(besitzer, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  int32_t anzahl = 0;
  for (int i = 0; i < n; ++i) {
    if (std::clamp(lesen(SP_ART, kader[i]), 0, 3) != art) continue;
    if (static_cast<uint32_t>(ts_lesen(TEAMSP_FLAGS, besitzer, kader[i])) & kNichtVerfuegbar) continue;
    if (marke_finden(kader[i])) continue;
    ++anzahl;
  }
  const int32_t minimum = RICHTER_KADER_MINIMUM[art];
  if (rand) *rand = anzahl - minimum;
  if (anzahl > minimum)
    *prozent = RICHTER_UEBER_MINIMUM;
  else if (anzahl < minimum)
    *prozent = RICHTER_UNTER_MINIMUM;
  else
    *prozent = art == 0 ? Zufall(165, 195) : Zufall(140, 170);
  return true;
}

void Richter_Internet_Client_Akzeptiere_Spieler_Angebot(int team, int spnr) {
  for (Liste_Element* e = Richter_Liste()->naechstes; e; e = e->naechstes) {
    if (e->schluessel != RICHTER_ANGEBOT) continue;
    Transfer_Angebot a = angebot_von(e);
    if (a.bieter != team || a.spnr != spnr) continue;
    a.akzeptiert = 1;
    angebot_speichern(e, a);
    // The owner agreed: the player decides now.
    Spieler_Wert(SP_ANGEBOTSZAEHLER, spnr, 0, WERT_SCHREIBEN);
    Richter_Check_Spieler_Angebote(spnr);
    return;
  }
  Debug_Printf("Richter_Internet_Client_Akzeptiere_Spieler_Angebot: team/spnr falsch!");
}

bool Richter_Check_Spieler_Angebote(int spnr) {
  ++aufrufe;
  if (spnr == -1 && aufrufe % 7 == 0) geduld_pruefen();

  // The players with an agreed move, gathered in the same walk: looking each
  // player up in the list walked every offer of the world once per player.
  // Until the first decision below, nothing enters or leaves the list but
  // the offers for invalid players.
  std::map<int, std::vector<Transfer_Angebot>> je_spieler;
  std::vector<int> markiert;
  for (const Liste_Element* e = Richter_Liste()->naechstes; e; e = e->naechstes) {
    if (e->schluessel == RICHTER_MARKE)
      markiert.push_back(static_cast<int16_t>(Le16_Lesen(static_cast<const uint8_t*>(e->daten))));
    if (e->schluessel != RICHTER_ANGEBOT) continue;
    const Transfer_Angebot a = angebot_von(e);
    if ((spnr == -1 || a.spnr == spnr) && !a.erledigt) je_spieler[a.spnr].push_back(a);
  }
  std::sort(markiert.begin(), markiert.end());
  std::vector<int> faellig;
  for (auto& [s, angebote] : je_spieler) {
    if (!spieler_gueltig(s)) {
      Debug_Printf("Richter_Check_Spieler_Angebote: Spieler nicht normal!");
      Richter_Transfer_Angebote_Loeschen(s);
      continue;
    }
    if (angebote.size() > static_cast<std::size_t>(RICHTER_MAX_ANGEBOTE)) {
      Debug_Printf("Richter_Check_Spieler_Angebote: Angebot_Anzahl-Error!");
      continue;
    }
    if (!(lesen(SP_STATUS, s) & SP_STATUS_ANGEBOT) || std::binary_search(markiert.begin(), markiert.end(), s) ||
        lesen(SP_ANGEBOTSZAEHLER, s) > 0)
      continue;
    faellig.push_back(s);
  }
  // A run without a window shows nobody the bar: drawing and fading it cost
  // more than many of the auctions it stands for.
  const bool balken = faellig.size() > 20 && !host::windowless() &&
                      Fortschritt_Start(Temp_Sprintf("%d Spieler werden versteigert", static_cast<int>(faellig.size())),
                                        -1, -1, 0) == 1;
  for (std::size_t i = 0; i < faellig.size(); ++i) {
    if (balken) Fortschritt_Setzen(static_cast<int32_t>(i * 100 / faellig.size()), nullptr);
    spieler_entscheiden(faellig[i], je_spieler[faellig[i]], balken);
  }
  if (balken) Fortschritt_Ende();
  return !faellig.empty();
}

bool Richter_Vertragsende_Wechsel(int team, int spnr) {
  int neu = -1, gehalt = 0;
  if (!Richter_Spieler_Hat_Angebot(spnr, &neu, &gehalt)) return false;
  // A player who retires plays for nobody: the agreement lapses.
  if (!team_gueltig(neu) || neu == team || (lesen(SP_STATUS, spnr) & SP_STATUS_KARRIEREENDE)) {
    Richter_Spieler_Angebot_Loeschen(spnr);
    return false;
  }
  if (Team_Wert(TEAM_SPIELERANZAHL, neu, 0, WERT_LESEN) >= MAX_SPIELER_PRO_TEAM) return false;
  Richter_Spieler_Angebot_Loeschen(spnr);
  if (!Teamspieler_Kommt_Oder_Geht(spnr, team, 0, 0, 0, 0, -1, true)) return false;
  // The agreed contract runs for two to four years.
  const int32_t monate = 12 * Zufall_Bereich(2, 4);
  if (!Teamspieler_Kommt_Oder_Geht(spnr, neu, 1, gehalt_feld(gehalt), 0, monate, team, true)) {
    Teamspieler_Kommt_Oder_Geht(spnr, team, 1, 0, 0, 0, -1, true);
    return false;
  }
  const char* name = spielername(spnr);
  if (hat_manager(team)) {
    const std::string text = Temp_Sprintf(
        "Der Vertrag mit Ihrem Spieler %s ist ausgelaufen. Wie Sie ja bereits wissen, "
        "wechselt er nun zu %s, wo er %s pro Jahr verdienen wird.",
        name, teamname(neu), geld(gehalt, team));
    melden(team, text);
    Animation_Abspielen(team, 11, "%s", text.c_str());
  }
  if (hat_manager(neu)) {
    const std::string text = Temp_Sprintf(
        "Spieler %s hat seine vertraglichen Verpflichtungen bei seinem alten Club %s "
        "erfüllt. Er freut sich, ab sofort für ein Salär von %s pro Jahr für Ihrem "
        "Verein zu kicken."_w,
        name, teamname(team), geld(gehalt, neu));
    melden(neu, text);
    Animation_Abspielen(neu, 9, "%s", text.c_str());
  }
  Teamspieler_Transfer_Eintragen(team, neu, spnr, 0, gehalt);
  Teamspieler_Vertragspunkte_Machen(neu, team, 0, gehalt, monate, spnr, VERTRAGSPUNKTE_KAUF);
  Spieler_Wert(SP_TRANSFERSPERRE, spnr, std::clamp(4 * Zufall_Bereich(monate / 2, monate), 0, 90), WERT_SCHREIBEN);
  ++Richter_Zaehler_Schreiben().vertragsende;
  ++Richter_Zaehler_Schreiben().zugaenge[neu];
  return true;
}

void Richter_Spieler_Transfer_Marktplatz() {
  Debug_Printf("Richter_Spieler_Transfer_Marktplatz: REIN!\n");
  Team_Transfer_Prioritaeten();
  std::vector<int32_t> teams;
  const int markt = Team_Transfermarkt();
  if (markt >= 0) teams.push_back(markt);
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (t != markt && !Team_Ist_Pseudo(t) && Team_Ist_Normal(t, 0)) teams.push_back(t);
  if (!teams.empty()) Array_Mischen(teams.data(), static_cast<int32_t>(teams.size()));
  Richter_Spieler_Transfer_Suche_Spieler(teams.data(), static_cast<int>(teams.size()));
  Debug_Printf("Richter_Spieler_Transfer_Marktplatz: RAUS!\n");
}

void Richter_Spieler_Transfer_Suche_Spieler(const int32_t* teams, int anzahl) {
  if (teams == nullptr || anzahl <= 0) return;
  Suche s;
  const int markt = Team_Transfermarkt();
  s.markt = markt;
  s.teams.assign(teams, teams + anzahl);
  for (int32_t t : s.teams)
    if (t != markt && team_gueltig(t)) s.kaeufer[Team_Wert(TEAM_LIGA_NR_SAISONSTART, t, 0, WERT_LESEN)].push_back(t);
  s.bedient.assign(static_cast<std::size_t>(std::max(Team_Anzahl(), 0)), 0);
  for (const Liste_Element* e = Richter_Liste()->naechstes; e; e = e->naechstes)
    if (e->schluessel == RICHTER_MARKE)
      s.markiert.push_back(static_cast<int16_t>(Le16_Lesen(static_cast<const uint8_t*>(e->daten))));
  std::sort(s.markiert.begin(), s.markiert.end());

  std::vector<int32_t> kader(MAX_TRANSFERMARKTSPIELER);
  for (int32_t c : s.teams) {
    if (!team_gueltig(c)) continue;
    if (c == Team_Jugendteam()) {
      Debug_Printf("Richter_Spieler_Transfer_Suche_Spieler: Jugend-Team!");
      continue;
    }
    const int n = std::min(Teamspieler_Ins_Array(c, kader.data(), MAX_TRANSFERMARKTSPIELER, 0),
                           MAX_TRANSFERMARKTSPIELER);
    if (n <= 0) continue;
    Array_Mischen(kader.data(), n);
    for (int i = 0; i < n; ++i) {
      const int spnr = kader[static_cast<std::size_t>(i)];
      if (!ist_interessent(s, c, spnr)) continue;
      const auto it = s.kaeufer.find(lesen(SP_LIGASYSTEM, spnr));
      if (it == s.kaeufer.end()) continue;
      Kandidat kandidat{spnr};
      for (int32_t b : it->second) {
        if (b == c) continue;
        anbieten(s, b, c, kandidat);
      }
    }
  }
}
