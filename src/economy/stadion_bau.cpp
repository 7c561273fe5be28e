/*
 * Prices, times and orders work on a club's stadium blocks, and lets days and weeks act on them.
 * Orders check and book the money first and then change the block in the stadium record that
 * Stadion_Zeiger hands out, so a refused payment leaves it as it was. The daily and weekly steps
 * walk the clubs with a stadium and work on the same records, each block's dates telling later
 * steps what was done to it. The weekly step settles the builders' discounts and offers before the
 * computer's clubs choose what to build. The ratings at the end reckon with the same price and
 * wear functions.
 */
#include "economy/stadion_bau.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "records/bank.h"
#include "economy/highscore.h"
#include "records/news.h"
#include "records/stadion.h"
#include "economy/stadion_zuschauer.h"
#include "host/cp1252.h"
#include "menu/animation.h"
#include "menu/menue_requester.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb_abfragen.h"
#include "squad/assis.h"

namespace {

constexpr int kAnimFertig = 2;
constexpr int kAnimEinsturz = 18;
constexpr float kSchuldenGrenze = -1000000.0f;  // a club this deep in debt pays its fine later
constexpr int32_t kRuecklage = 500000;          // what the computer keeps back when it builds

bool block_gueltig(int32_t block) { return block >= 0 && block < STADION_BLOECKE; }
// Stands and parking are counted in seats and priced per 500 of them.
bool in_sitzen(int32_t block) { return (block >= 0 && block < STADION_TRIBUENEN) || block == STADION_PARKPLATZ; }
int32_t heute() { return Kalender_Get_Tag(); }
const char* teamname(int32_t team) { return Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN); }
bool mit_manager(int32_t team) { return team >= 0 && team < Team_Anzahl() && Team_Hat_Manager(team); }

// Clubs without a manager get no message, so callers need not ask first; their draws, bookings and
// changes to the block happen either way. The finished text goes through "%s", so a percent sign
// in it is not read as a format.
void an_club(int32_t team, int32_t art, const char* text) {
  if (mit_manager(team)) News_Schreiben(-1, team, -1, art, nullptr, "%s", text);
}

// False for a missing model or a builder number out of range, which lets callers probe freely.
bool bietet_an(int32_t modell, int32_t bauherr) {
  const Stadion_Modell* m = Stadion_Modell_Zeiger(modell);
  return m && bauherr >= 0 && bauherr < STADION_BAUHERREN && m->bauherren[bauherr];
}

// A block's models are numbered in one run: first 5 and count 3 give 7. The rating code takes this
// last one as the best the block can hold.
int32_t letztes_modell(int32_t block) {
  int32_t anzahl = 0, erstes = 0;
  Stadion_Block_Modelle(block, &anzahl, &erstes);
  return erstes + anzahl - 1;
}

// The article as it starts a sentence.
const char* gross(const char* artikel) {
  if (std::strcmp(artikel, "die") == 0) return "Die";
  if (std::strcmp(artikel, "das") == 0) return "Das";
  if (std::strcmp(artikel, "der") == 0) return "Der";
  return artikel;
}

// Whether the account covers a debit without going past its credit line. A
// club without an account (the computer's, in some set-ups) always pays.
bool gedeckt(int32_t team, double betrag) {
  if (!Bank_Konto_Suchen(team)) return true;
  return static_cast<double>(Bank_Kontostand(team, true, -1)) >= betrag;
}

// -1 means there is no assistant for the stadium, while a poor one gives at least 0. computer_baut
// relies on the difference.
int32_t assistent_faehigkeit(int32_t team) {
  const int slot = Assis_Finde_Assistent(team, ASSI_STADION);
  if (slot < 0) return -1;
  return std::max(Assistent_Faehigkeit(team, slot, ASSI_STADION), 0);
}

// One draw decides whether anything happens, another which block is hit. If that block is empty or
// its model is out of the tested range, the event ends without picking another. The loss is a
// share of the present condition: 80 with a draw of 75 becomes 60.
void schaden(Stadion_Daten& s) {
  if (Zufall(0, 300) != 0) return;
  Zufall(0, 2);  // drawn and not used: the event's order of draws
  Stadion_Block* b = nullptr;
  const char* format = nullptr;
  switch (Zufall(0, 2)) {
    case 0:
      b = &s.bloecke[STADION_FLUTLICHT];
      if (b->modell <= 0 || b->modell >= 14) return;
      b->zustand = static_cast<float>(Zufall(60, 90)) * b->zustand / 100.0f;
      format =
          "Ein Kabelbrand in der Flutlichtanlage kann nur provisorisch behoben werden. Der Zustand sinkt auf "
          "%1.0f Prozent !";
      break;
    case 1:
      b = &s.bloecke[STADION_RASEN];
      if (b->modell <= 0 || b->modell >= 29) return;
      b->zustand = static_cast<float>(Zufall(40, 70)) * b->zustand / 100.0f;
      format = "Eine Maulwurfsfamilie futtert sich durch Ihr Stadion. Der Rasenzustand sinkt auf %1.0f Prozent !";
      break;
    default:
      b = &s.bloecke[STADION_ANZEIGETAFEL];
      if (b->modell <= 0) return;
      b->zustand = static_cast<float>(Zufall(80, 90)) * b->zustand / 100.0f;
      format = "Ein orkanartiger Sturm zerrt an Ihrer Anzeigetafel. Der Zustand sinkt auf %1.0f Prozent !";
      break;
  }
  // Sent after the condition was lowered, as the text names the new value, rounded to a whole
  // number.
  an_club(s.team, 4, Temp_Sprintf(format, static_cast<double>(b->zustand)));
}

// A build sets arbeit_ende and fertig to the same day, a renovation moves arbeit_ende alone. A
// build ending on day 200 has 200 in both; a renovation ending on day 340 leaves fertig at 200 and
// so gets the other message. The test is for the exact day, so a day on which this does not run
// loses its messages.
void fertigmeldungen(const Stadion_Daten& s) {
  const int32_t t = heute();
  for (int i = 0; i < STADION_BLOECKE; ++i) {
    const Stadion_Block& b = s.bloecke[i];
    if (b.modell <= 0 || b.arbeit_ende != t) continue;
    if (b.fertig == t) {
      Animation_Abspielen(s.team, kAnimFertig, "%s: Ihr Stadionausbau (%s) ist fertiggestellt.", teamname(s.team),
                          Stadion_Block_Name(i));
      an_club(s.team, 132, Temp_Sprintf("Ihr Stadionausbau (%s) wurde heute fertiggestellt.", Stadion_Block_Name(i)));
    } else if (b.fertig < t) {
      an_club(s.team, 132, Temp_Sprintf("Die Renovierung (%s) wurde heute abgeschlossen.", Stadion_Block_Name(i)));
    }
  }
}

// bauherren_woche draws the index with Zufall(0, 3); the number of slogans and that upper bound
// must change together.
const char* const kSlogans[4] = {
    "Die Zeit ist reif für einen Stadionausbau."_w,
    "Stadionausbau so günstig wie nie."_w,
    "Greifen Sie zu. Bauen Sie sich Ihr Traumstadion.",
    "Jetzt ist der Stadionausbau endlich erschwinglich.",
};

void bauherren_woche() {
  for (int i = 0; i < STADION_BAUHERREN; ++i) {
    const Stadion_Bauherr& h = *Stadion_Bauherr_Zeiger(i);
    int32_t rabatt = h.rabatt, angebot = h.angebot;
    // A discount below 10 is redrawn each week, without the second draw being made. One of 10 or
    // more stays until that draw gives 0.
    if (rabatt < 10 || Zufall(0, 1) == 0) {
      rabatt = Zufall(0, 5);
      if (Zufall(0, 50) == 0) {
        // Gives 10, 15 or 20; a draw of 1 gives 15. From 10 on, Stadion_Bauherr_Angebot counts the
        // discount as an offer.
        rabatt = Zufall(0, 2) * 5 + 10;
        News_Schreiben(-1, -1, -1, 4, nullptr,
                       "Denken Sie doch mal über einen Stadionausbau nach. %s hat für kurze Zeit die Preise um %d "
                       "Prozent gesenkt."_w,
                       h.name, rabatt);
      }
    }
    // A running offer ends when this draw is not 0. On 0 it stays, unless the next draw replaces
    // it with a new model.
    if (angebot == 0 || Zufall(0, 1) == 0) {
      if (Zufall_Bereich(0, 50) == 0) {
        // Every builder offers some model, so the draw ends.
        int32_t modell = Zufall(1, STADION_MODELLE - 1);
        while (!bietet_an(modell, i)) modell = Zufall(1, STADION_MODELLE - 1);
        angebot = modell;
        const Stadion_Modell& m = *Stadion_Modell_Zeiger(modell);
        News_Schreiben(-1, -1, -1, 4, nullptr, "%s %s hat für kurze Zeit das Modell %s (%s) im Angebot."_w,
                       kSlogans[Zufall(0, 3)], h.name, m.name, m.beschreibung);
      }
    } else {
      angebot = 0;
    }
    Stadion_Bauherr_Setzen(i, rabatt, angebot);
  }
}

// The flag is cleared only once the fine is booked, so a club too deep in debt keeps it and is
// looked at again next week. The fine grows with the league value: a draw of 4 at a value of 50
// gives 4 * 40000 * 50 / 100 = 80000.
void randale_strafe(Stadion_Daten& s) {
  if (!s.zusatz || !s.zusatz->randale) return;
  if (static_cast<float>(Bank_Kontostand(s.team, false, -1)) <= kSchuldenGrenze) return;
  const float strafe = static_cast<float>(Zufall(2, 6) * 40000 * static_cast<int64_t>(Wettbewerb_Liga_Stufe(s.team)) /
                                          100);
  an_club(s.team, 4,
          Temp_Sprintf("Bei Ihrem letzten Heimspiel kam es zu Zuschauerausschreitungen. Sie werden zu einer "
                       "Geldstrafe von %s verurteilt.",
                       Geld_String(strafe, s.team, -1, 0)));
  Bank_Buchen(s.team, -1, strafe, BUCHUNG_STRAFEN, 1, -1);
  s.zusatz->randale = 0;
}

// A block collapses when this week's wear would use up its condition, or by chance when it is low.
// The chance starts below 30: at 30 the left side is 900, which no draw up to 900 exceeds, while
// at 20 it is 800 and draws from 801 on bring the block down.
void verschleiss(Stadion_Daten& s) {
  for (int i = 0; i < STADION_BLOECKE; ++i) {
    Stadion_Block& b = s.bloecke[i];
    if (!Stadion_Block_Nutzbar(b)) continue;
    const float w = Stadion_Verschleiss(b);
    const float alt = b.zustand;
    if (alt - w <= 0.0f || alt * 10.0f + 600.0f < static_cast<float>(Zufall(0, 900))) {
      const char* name = Stadion_Block_Name(i);
      const char* artikel = Stadion_Block_Artikel(i);
      Animation_Abspielen(s.team, kAnimEinsturz, "%s",
                          Temp_Sprintf("%s: Der Zahn der Zeit hinterläßt seine Spuren. Leider stürzte %s %s ein."_w,
                                       teamname(s.team), artikel, name));
      // Reckoned before the block is emptied below, since the price needs its model, builder and
      // capacity.
      const float kosten = Stadion_Abrisskosten(i, b.modell, b.bauherr, b.plaetze);
      Bank_Buchen(s.team, -1, kosten, BUCHUNG_EREIGNISSE, 1, -1);
      an_club(s.team, 4,
              Temp_Sprintf("Nun ist %s %s baufällig. Abrißkosten in Höhe von %s wurden vom Konto abgebucht."_w, artikel,
                           name, Geld_String(kosten, s.team, -1, 0)));
      an_club(s.team, 128, Temp_Sprintf("Leider mußte %s %s wegen Baufälligkeit abgerissen werden."_w, artikel, name));
      b = Stadion_Block{};
      continue;
    }
    b.zustand = alt - w;
    // Warns in the week the condition crosses 30, where the risk of collapse begins, and not again
    // until the block has been above it once more.
    if (b.zustand < 30.0f && alt >= 30.0f)
      an_club(s.team, 4,
              Temp_Sprintf("%s %s wird eventuell wegen Baufälligkeit abgerissen, wenn der Zustand weiter sinken "
                           "sollte."_w,
                           gross(Stadion_Block_Artikel(i)), Stadion_Block_Name(i)));
  }
}

// The builder the computer hires for a model: one with it on special offer,
// else by how much money there is: the dearest-placed of those offering it,
// any of them by chance, or the first.
int32_t bauherr_waehlen(int32_t modell, int32_t r1, int32_t r2) {
  for (int b = 0; b < STADION_BAUHERREN; ++b)
    if (bietet_an(modell, b) && Stadion_Bauherr_Zeiger(b)->angebot == modell) return b;
  // Stays -1 when no builder offers the model; computer_baut then passes the block over.
  int32_t gewaehlt = -1;
  for (int b = 0; b < STADION_BAUHERREN; ++b) {
    if (!bietet_an(modell, b)) continue;
    gewaehlt = b;
    // Must be tested before r1, which is also 10 whenever r2 is 20. If builders 1, 3 and 5 offer
    // the model, a rich club runs on to 5, a middling one stops at each with a draw of 0 and ends
    // at 5 at the latest, and a poorer one takes 1.
    if (r2 == 20) continue;
    if (r1 == 10) {
      if (Zufall(0, 1) == 0) break;
      continue;
    }
    break;
  }
  return gewaehlt;
}

// The best candidate so far; block -1 means none was found. It is held back until the loop over
// the blocks is done, because a build under way in a later block calls the whole thing off.
struct Wahl {
  int32_t block = -1, modell = 0, bauherr = 0, plaetze = 0;
  float kosten = 0.0f;
};

// Without a stadium assistant the club does nothing. Otherwise it renovates at most one block and
// then orders at most one build, for the block that rates lowest among those it can improve and
// afford.
void computer_baut(Stadion_Daten& s) {
  const int32_t team = s.team;
  const int32_t a = assistent_faehigkeit(team);
  if (a < 0) return;
  // Money beyond the reserve: a balance of 4200000 leaves 3700000, which sets r1 to 10 and r2 to
  // 0. The steps then raise the standards below.
  const int32_t m = Bank_Kontostand(team, false, -1) - kRuecklage;
  const int32_t r1 = m >= 3500000 ? 10 : 0;
  const int32_t r2 = m >= 7000000 ? 20 : 0;
  const int32_t t = heute();

  for (int i = 0; i < STADION_BLOECKE; ++i) {
    const Stadion_Block& b = s.bloecke[i];
    if (b.modell <= 0 || b.arbeit_ende > t) continue;
    // Richer clubs renovate earlier, better assistants let them wait longer. With ability 50 the
    // limit is 80 for the richest and 50 for the poorest.
    if (b.zustand >= static_cast<float>(r1 + r2 + 60 - a / 5)) continue;
    // The first renovation that goes through ends the loop; after a refused one the next block is
    // tried.
    if (Stadion_Renovieren(team, i, Stadion_Renovierungskosten(team, i))) break;
  }

  const int32_t stufe = Wettbewerb_Liga_Stufe(team);
  Wahl wahl;
  int32_t bestes = INT32_MAX;
  for (int i = 0; i < STADION_BLOECKE; ++i) {
    const Stadion_Block& b = s.bloecke[i];
    // A club builds one thing at a time.
    if (b.modell > 0 && b.fertig > t) return;
    // Also passes over the block renovated just above, whose work ends tomorrow at the earliest.
    if (b.arbeit_ende > t) continue;
    // The rating the block should reach, on the scale of Stadion_Bau_Preisleistung: r2 of 20 at a
    // league value of 50 gives 90 * 50 / 100 = 45.
    int32_t ziel = (r2 / 2 + 80) * stufe / 100;
    // Now and then a random target replaces it, more often with an able assistant. The later draws
    // are made only if the earlier ones succeed.
    if (Zufall(0, 30) == 0 && Zufall(0, 100) < a) ziel = Zufall(0, 100);
    const int32_t jetzt = Stadion_Bau_Preisleistung(b.modell, b.plaetze);
    if (jetzt >= ziel || jetzt >= bestes) continue;

    int32_t anzahl = 0, erstes = 0;
    Stadion_Block_Modelle(i, &anzahl, &erstes);
    const int32_t start = in_sitzen(i) ? 2000 : 1;
    // Seats grow by 500, the unit they are priced in; fan shop and snack bar grow by one. Step 0
    // means the block has a single size, so the search goes straight to the next model.
    const int32_t schritt = in_sitzen(i) ? 500 : (i == STADION_FANSHOP || i == STADION_IMBISS ? 1 : 0);
    // The search starts from what stands there, which is known to rate below the target, so
    // whatever is found is a real change. Later models start again from the smallest size.
    int32_t modell = b.modell > 0 ? b.modell : erstes;
    int32_t plaetze = b.modell > 0 ? b.plaetze : start;
    bool gefunden = false;
    for (; modell < erstes + anzahl && !gefunden; ++modell, plaetze = start) {
      const int32_t hoechstens = Stadion_Modell_Plaetze(modell);
      for (;;) {
        if (Stadion_Bau_Preisleistung(modell, plaetze) >= ziel) {
          gefunden = true;
          break;
        }
        if (schritt == 0 || plaetze + schritt > hoechstens) break;
        plaetze += schritt;
      }
      // Leaves before the loop's own step, which would move on to the next model and reset the
      // capacity just found.
      if (gefunden) break;
    }
    if (!gefunden) continue;
    const int32_t bauherr = bauherr_waehlen(modell, r1, r2);
    if (bauherr < 0) continue;
    float kosten = Stadion_Baukosten(i, modell, bauherr, plaetze);
    // Changing the model means pulling the old block down first; extending the same model does
    // not.
    if (b.modell > 0 && b.modell != modell) kosten += Stadion_Abrisskosten(i, b.modell, b.bauherr, b.plaetze);
    if (kosten >= static_cast<float>(m)) continue;
    wahl = {i, modell, bauherr, plaetze, kosten};
    bestes = jetzt;
  }
  if (wahl.block >= 0 && Stadion_Attraktivitaet(team) < r2 + 90)
    Stadion_Bau_Auftrag(team, wahl.block, wahl.modell, wahl.bauherr, wahl.plaetze, wahl.kosten);
}

// The first call's result sizes the list, a negative one counting as 0, and the second call fills
// it.
std::vector<int32_t> stadion_teams() {
  std::vector<int32_t> teams(static_cast<std::size_t>(std::max(Stadion_Teams(nullptr, 0), 0)));
  Stadion_Teams(teams.data(), static_cast<int32_t>(teams.size()));
  return teams;
}

}  // namespace

// 10 weeks at a time factor of 95 are 9.5 weeks or 66.5 days, cut to 66; cutting the weeks first
// would give 63. An unknown model or builder gives 0.
int32_t Stadion_Bauzeit(int32_t modell, int32_t bauherr) {
  const Stadion_Modell* m = Stadion_Modell_Zeiger(modell);
  const Stadion_Bauherr* h = Stadion_Bauherr_Zeiger(bauherr);
  if (!m || !h) return 0;
  // A fraction of weeks: the days are cut only at the end.
  return static_cast<int32_t>(static_cast<double>(m->wochen) * h->zeit / 100.0 * 7.0);
}

// Price times units times the builder's percentage, then the discount. A stand of 2500 seats is 5
// units: at a price of 100000, a builder at 110 and a discount of 10 that is 550000, then 495000.
// Seats short of a full 500 are not charged. The products are 64 bits wide so that large stands do
// not overflow.
float Stadion_Baukosten(int32_t block, int32_t modell, int32_t bauherr, int32_t plaetze) {
  const Stadion_Modell* m = Stadion_Modell_Zeiger(modell);
  const Stadion_Bauherr* h = Stadion_Bauherr_Zeiger(bauherr);
  if (!m || !h || !block_gueltig(block)) return 0.0f;
  const int64_t einheiten = in_sitzen(block) ? plaetze / 500 : plaetze;
  const int64_t basis = static_cast<int64_t>(m->preis) * einheiten * h->preis / 100;
  return static_cast<float>(basis * (100 - h->rabatt) / 100);
}

// Blocks not counted in seats are one unit here whatever their capacity, unlike in
// Stadion_Baukosten. The stand from the example there would cost 550000 / 20 = 27500.
float Stadion_Abrisskosten(int32_t block, int32_t modell, int32_t bauherr, int32_t plaetze) {
  const Stadion_Modell* m = Stadion_Modell_Zeiger(modell);
  const Stadion_Bauherr* h = Stadion_Bauherr_Zeiger(bauherr);
  if (!m || !h || !block_gueltig(block)) return 0.0f;
  const int64_t einheiten = in_sitzen(block) ? plaetze / 500 : 1;
  return static_cast<float>(static_cast<int64_t>(m->preis) * einheiten * h->preis / 100 / 20);
}

bool Stadion_Bauherr_Angebot(int32_t modell, int32_t bauherr) {
  const Stadion_Bauherr* h = Stadion_Bauherr_Zeiger(bauherr);
  return h && (h->angebot == modell || h->rabatt >= 10);
}

// Based on the full price from the first builder who offers the model, not the one who built the
// block, and so on his present discount too. The cost rises with the square of the lost condition:
// at a full price of 1000000 and condition 80 it is (50000 + 36 * 10000) / 4 = 102500.
float Stadion_Renovierungskosten(int32_t team, int32_t block) {
  const Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s || !block_gueltig(block)) return 0.0f;
  const Stadion_Block& b = s->bloecke[block];
  // The formula would still charge its fixed twentieth at full condition, hence the early 0. The
  // exact comparison holds because builds and renovations store precisely 100.
  if (b.modell <= 0 || b.zustand == 100.0f) return 0.0f;
  int32_t bauherr = 0;
  while (bauherr < STADION_BAUHERREN && !bietet_an(b.modell, bauherr)) ++bauherr;
  const double voll = Stadion_Baukosten(block, b.modell, bauherr, b.plaetze);
  const double z = b.zustand / 10.0;
  return static_cast<float>((voll / 20.0 + (100.0 - z * z) * voll / 100.0) * 0.25);
}

bool Stadion_Renovieren(int32_t team, int32_t block, float kosten) {
  Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s || !block_gueltig(block) || s->bloecke[block].modell <= 0) return false;
  if (kosten > 0.0f) {
    // With a stadium assistant the booking is forced; without one the bank may refuse it, and the
    // block stays untouched.
    const bool zwingen = Assis_Finde_Assistent(team, ASSI_STADION) >= 0;
    if (!Bank_Buchen(team, -1, kosten, BUCHUNG_RENOVIERUNG, zwingen ? 1 : 0, -1)) return false;
  }
  Stadion_Block& b = s->bloecke[block];
  // 71 days of building make 10 of renovation, and anything under a week still takes one day.
  // fertig is left alone, which is how fertigmeldungen knows a renovation.
  b.arbeit_ende = std::max(heute() + Stadion_Bauzeit(b.modell, b.bauherr) / 7, heute() + 1);
  b.zustand = 100.0f;
  return true;
}

bool Stadion_Bau_Auftrag(int32_t team, int32_t block, int32_t modell, int32_t bauherr, int32_t plaetze, float kosten) {
  Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s || !block_gueltig(block) || plaetze < 0) return false;
  if (plaetze > 0 && (!Stadion_Modell_Zeiger(modell) || !Stadion_Bauherr_Zeiger(bauherr))) return false;
  Stadion_Block& b = s->bloecke[block];

  // Season-ticket holders who would be left without a seat while the stand is
  // rebuilt are compensated; the order goes through only when the account
  // covers that and the build together, so nothing is paid for a build that
  // is then refused.
  double entschaedigung = 0.0;
  int32_t rest = 0;
  if (block < STADION_TRIBUENEN && b.modell > 0) {
    // Seats left while the stand is closed: 30000 in all less a stand of 8000 leaves 22000, so
    // with 25000 season tickets 3000 holders are paid the ticket price.
    rest = std::max(Stadion_Plaetze_Art(team, STADION_MASKE_ALLE) - b.plaetze, 0);
    if (rest < s->dauerkarten)
      entschaedigung = static_cast<double>(s->dauerkarten - rest) * static_cast<double>(s->dauerkarten_preis);
  }
  if (!gedeckt(team, entschaedigung + kosten)) return false;
  if (entschaedigung > 0.0) {
    const char* frage = Temp_Sprintf(
        "Da während des Ausbaus nicht alle Dauerkartenbesitzer Plätze finden müßten "
        "Sie %s Entschädigung zahlen."_w,
        Geld_String(static_cast<Betrag>(entschaedigung), team, -1, 0));
    // Any answer but 1 cancels the order, before money or block has been touched.
    if (Menue_Requester(REQUESTER_FRAGE, team, frage, nullptr, nullptr, 0) != 1) return false;
  }
  // Booked before the compensation because this debit can still be refused, while the one for the
  // compensation is forced.
  if (kosten > 0.0f && !Bank_Buchen(team, -1, kosten, BUCHUNG_NEUBAU, 0, -1)) return false;
  if (entschaedigung > 0.0) {
    s->dauerkarten = rest;
    Bank_Buchen(team, -1, static_cast<Betrag>(entschaedigung), BUCHUNG_EREIGNISSE, 1, -1);
  }

  // Clearing needs no valid model or builder, which is why the check above looks at them only for
  // a capacity above 0.
  if (plaetze == 0) {
    b = Stadion_Block{};
    return true;
  }
  // Must be read before the block's model is overwritten below; the old capacity is likewise
  // stored over only after its last test.
  const bool gleiches = b.modell == modell;
  // A smaller stand of the same model is what is left of the old one: it
  // keeps its condition and its quality.
  if (!(gleiches && b.plaetze > 1)) b.zustand = 100.0f;
  // Setting both dates to one day marks this as a build, for fertigmeldungen and for the
  // one-build-at-a-time rule in computer_baut.
  b.arbeit_ende = b.fertig = heute() + Stadion_Bauzeit(modell, bauherr);
  b.bauherr = static_cast<uint8_t>(bauherr);
  // The builder's quality give or take 10: 90 gives 80 to 100. The draw is made even when the old
  // quality is kept, and the limit of 127 is what the stored 8-bit value can hold.
  int32_t qualitaet = Zufall(0, 20) + Stadion_Bauherr_Zeiger(bauherr)->qualitaet - 10;
  if (gleiches && b.plaetze > 0) qualitaet = b.qualitaet;
  b.qualitaet = static_cast<int8_t>(std::clamp(qualitaet, 20, 127));
  b.plaetze = plaetze;
  b.modell = static_cast<int8_t>(modell);
  return true;
}

// Good quality slows the wear: a model's 0.5 becomes 0.625 at quality 80. Quality 0 leaves the
// model's value as it is and avoids a division by zero.
float Stadion_Verschleiss(const Stadion_Block& block) {
  const Stadion_Modell* m = Stadion_Modell_Zeiger(block.modell);
  if (!m) return 0.01f;
  float basis = m->verschleiss;
  if (block.qualitaet != 0) basis = basis * 100.0f / static_cast<float>(block.qualitaet);
  // Whole-number division: 499 days since the last work add nothing, 1000 days add 2.
  const float w = static_cast<float>((heute() - block.arbeit_ende) / 500) + basis;
  return std::max(w, 0.01f);
}

// Capacity times comfort against the same for the block's last model. If that one has 20000 seats
// and comfort 100, then 10000 seats at comfort 80 give 2 * 80 * 120 / (4 * 100) = 48. An empty
// block, model 0, rates 0.
int32_t Stadion_Bau_Preisleistung(int32_t modell, int32_t plaetze) {
  const Stadion_Modell* m = Stadion_Modell_Zeiger(modell);
  if (!m || modell == 0) return 0;
  const Stadion_Modell& best = *Stadion_Modell_Zeiger(letztes_modell(m->block));
  // From 2 on, capacity counts in full steps of 5000, so 9999 seats rate like 5000; 0 and 1 count
  // as they are.
  const int64_t c = plaetze >= 2 ? plaetze / 5000 : plaetze;
  const int64_t einheit = std::max(best.plaetze / 5000, 1);
  return static_cast<int32_t>(c * m->komfort * 120 / (einheit * std::max<int32_t>(best.komfort, 1)));
}

// Meant to run once per calendar day, because the messages about finished works compare with
// today's date exactly.
void Stadion_Bau_Tagesschritt() {
  if (!Stadion_Initialisiert()) {
    Debug_Printf("%s", "Stadion muß initialisiert werden"_w);
    return;
  }
  for (const int32_t team : stadion_teams()) {
    Stadion_Daten* s = Stadion_Zeiger(team, true);
    if (!s) continue;
    schaden(*s);
    fertigmeldungen(*s);
  }
}

// The offers come first so that the computer's clubs choose among this week's prices.
void Stadion_Wochenereignisse() {
  if (!Stadion_Initialisiert()) {
    Debug_Printf("%s", "Stadion muß initialisiert werden"_w);
    return;
  }
  bauherren_woche();
  // Runs through 0 to 3 and is stored, so a club's turn to build comes every fourth week while
  // fines and wear are dealt with weekly.
  const int32_t runde = (Stadion_Rotation() + 1) % 4;
  Stadion_Rotation_Setzen(runde);
  int32_t k = 0;
  for (const int32_t team : stadion_teams()) {
    // Counted before the check for a missing stadium, so that a skipped club does not shift the
    // turns of those after it.
    ++k;
    Stadion_Daten* s = Stadion_Zeiger(team, true);
    if (!s) continue;
    if (k % 4 == runde) computer_baut(*s);
    randale_strafe(*s);
    verschleiss(*s);
  }
}

namespace {

// The sum of the renovation costs of the blocks a month of wear from now. With
// `bestes` every block is thought to hold its block's best model at that
// model's full size, at 91.4 %. The stored blocks are changed for the
// reckoning and restored before returning.
double renovierung_in_einem_monat(int32_t team, bool bestes) {
  // Stadion_Renovierungskosten reads the stored blocks, so the supposed state has to be written
  // there for a while. Nothing may leave the function between the two copies, or the club would
  // keep the supposed stadium.
  Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s) return 0.0;
  Stadion_Block gesichert[STADION_BLOECKE];
  std::memcpy(gesichert, s->bloecke, sizeof gesichert);
  double summe = 0.0;
  for (int32_t i = 0; i < STADION_BLOECKE; ++i) {
    Stadion_Block& b = s->bloecke[i];
    if (bestes) {
      // Builder, quality and date of last work stay the block's own, so its quality and age still
      // shape the wear of the supposed best model.
      b.modell = static_cast<int8_t>(letztes_modell(i));
      b.plaetze = Stadion_Modell_Plaetze(b.modell);
      b.zustand = 91.4f;
    } else if (b.modell <= 0) {
      continue;
    }
    // 52 / 12 is about 4.33 weeks: at a weekly wear of 0.6 a condition of 80 falls to 77.4.
    b.zustand = std::max(0.0f, b.zustand - Stadion_Verschleiss(b) * 52.0f / 12.0f);
    summe += Stadion_Renovierungskosten(team, i);
  }
  std::memcpy(s->bloecke, gesichert, sizeof gesichert);
  return summe;
}

}  // namespace

// Kind 3 gives a sum of money, not a percentage. The others are whole numbers with fractions cut;
// a club without a stadium record gets 0.
int32_t Stadion_Bewertung_Prozent(int32_t team, int32_t art) {
  const Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s) return 0;
  int32_t zustand = 0;
  int32_t n = 0;
  for (const Stadion_Block& b : s->bloecke) {
    if (b.modell == 0) continue;
    // Cut for each block before the mean is taken: 79.9 and 60.2 give 139 / 2 = 69.
    zustand += static_cast<int32_t>(b.zustand);
    ++n;
  }
  const int32_t mittel = n ? zustand / n : 0;
  switch (art) {
    case 0: return mittel;
    case 1: {
      const double voll = renovierung_in_einem_monat(team, true);
      if (voll <= 0.0) return 0;
      return static_cast<int32_t>(std::min(100.0, renovierung_in_einem_monat(team, false) * 100.0 / voll));
    }
    case 2:
      // The weights add up to 100: values of 60, 70, 50 and 40 give (1200 + 700 + 2000 + 1200) /
      // 100 = 51.
      return (Stadion_Attraktivitaet(team) * 20 + mittel * 10 + s->stimmung * 40 +
              Highscore_Get_Wert(team, HIGHSCORE_MEISTERSCHAFT, true) * 30) /
             100;
    // Capped before the conversion, as a value beyond the 32-bit range has no defined result
    // there.
    case 3: return static_cast<int32_t>(std::min(renovierung_in_einem_monat(team, false), double{INT32_MAX}));
    default: return 0;
  }
}

// For kind 3 this turns a sum above 100 into 100.
int32_t Stadion_Bewertung_Begrenzt(int32_t team, int32_t art) {
  return std::clamp(Stadion_Bewertung_Prozent(team, art), 0, 100);
}
