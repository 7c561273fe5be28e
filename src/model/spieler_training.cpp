#include "model/spieler_training.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include "records/haken.h"
#include "records/karriere.h"
#include "records/stadion.h"
#include "host/cp1252.h"
#include "menu/animation.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_routinen.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/le_bytes.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

namespace {

constexpr int kStufen = 5;
// The training units a day that keep a player where he is, by difficulty.
constexpr double kZiel[kStufen] = {1.8, 1.9, 2.0, 2.1, 2.2};
// Chance of a step by the tenth of the value: main attributes gain easily
// when low, special attributes when high.
constexpr int32_t kHauptGewinn[10] = {25, 35, 45, 55, 60, 65, 75, 85, 100, 120};
constexpr int32_t kSpezialGewinn[10] = {45, 45, 45, 40, 40, 40, 38, 35, 30, 30};

constexpr int kFeldArten = 14;
constexpr int kTorwartArten = 3;
constexpr int kPlaetzeProArt = 3;
constexpr int kErstesTorwartAttribut = 21;
constexpr uint32_t kFlagsGeschwaecht = 0x780;  // bits 0x80 .. 0x400
constexpr int kNeuesAttribut = 75;
constexpr int kGewichteteAttribute = SPIELER_GEWICHTETE_ATTRIBUTE;
constexpr double kBandAbzug = 0.2;  // the least pull down on a league above its band

constexpr const char* kAttributNamen[29] = {
    "Kraft",
    "Ausdauer",
    "Zweikampf",
    "Übersicht"_w,
    "Taktisches Verständnis"_w,
    "Teamgeist",
    "Spritzigkeit",
    "Dribbling",
    "Torschuß"_w,
    "Flanken",
    "Freistoß"_w,
    "Elfmeter",
    "Ecken",
    "Kopfballstärke"_w,
    "Torinstinkt",
    "Robustheit",
    "Nervenstärke"_w,
    "Aggressivität"_w,
    "Vereinstreue",
    "Allrounder",
    "Erfahrung",
    "Reflexe (TW)",
    "Herauslaufen (TW)",
    "Strafraumbeh. (TW)",
    "Kondition (Kraft + Ausdauer + Zweikampf)",
    "Intelligenz (Übersicht + Takt.Verst. + Teamgeist)"_w,
    "Technik (Spritzigkeit + Dribbling + Torschuß)"_w,
    "Torwart-Stärke"_w,
    "Gesamt-Stärke"_w,
};

struct Teamtraining {
  int team;
  uint8_t feld[kFeldArten];
  uint8_t torwart[kTorwartArten];
  const uint16_t* einzel;  // per training kind three player numbers
  int einzel_anzahl;
  double ziel;          // D
  double erschoepfung;  // X, what the plan's units are measured against
  int32_t feld_zug;     // what the field plan's units add to a field player's exhaustion a day
  double band_zug;      // the pull of the league's strength band on R
  int stufe;
  int32_t vorzeichen;
  int32_t jahrestag;
  bool trainingsgelaende = false;  // the club's stadium has a training ground in use
  // What a step of an attribute works out from the plan's units as they
  // stand, once per team instead of per player: the units over the target
  // (r) and the pull towards the target (f), for field players by attribute
  // 0..13, for keepers by their attributes 0, 21, 22, 23.
  double r_feld[kFeldArten], f_feld[kFeldArten];
  double r_torwart[4], f_torwart[4];
  // The line's weight of each attribute as the step uses it, by line 0..3.
  double linie[4][kGewichteteAttribute];
};

double plan_r(const Teamtraining& tt, double einheiten) { return einheiten / tt.ziel; }

double plan_f(const Teamtraining& tt, double einheiten) {
  return std::clamp((tt.ziel - einheiten) / (5 - tt.ziel), -1.0, 0.7);
}

double linien_gewicht(int32_t w) { return ((w - 100) * 0.25 + 100) / 100; }

// The parts of a step that depend on the team's plan alone.
void plan_vorbereiten(Teamtraining& tt) {
  for (int i = 0; i < kFeldArten; ++i) {
    const double einheiten = tt.feld[i];
    tt.r_feld[i] = plan_r(tt, einheiten);
    tt.f_feld[i] = plan_f(tt, einheiten);
  }
  for (int k = 0; k < 4; ++k) {
    const double einheiten = k == 0 ? tt.ziel : tt.torwart[k - 1];
    tt.r_torwart[k] = plan_r(tt, einheiten);
    tt.f_torwart[k] = plan_f(tt, einheiten);
  }
}

// The attribute a player trains on his own, -1 none: the field kinds train
// attributes 0..13, the keeper kinds 21..23.
int einzel_attribut(const uint16_t* einzel, int spnr) {
  for (int art = 0; einzel && art < kFeldArten + kTorwartArten; ++art)
    for (int p = 0; p < kPlaetzeProArt; ++p)
      if (einzel[art * kPlaetzeProArt + p] == spnr)
        return art < kFeldArten ? art : kErstesTorwartAttribut + art - kFeldArten;
  return -1;
}

int32_t kader(int team, int32_t* spieler) {
  return std::min(Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
}

// A team outside every competition rests: its players only get fresh values.
void ausruhen(int team) {
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = kader(team, spieler);
  for (int i = 0; i < n; ++i) {
    Spieler_Wert(SP_ERSCHOEPFUNG, spieler[i], Zufall(20, 65), WERT_SCHREIBEN);
    Spieler_Wert(SP_SPIELERSCHOEPFUNG, spieler[i], Zufall(0, 5) == 0 ? Zufall(40, 60) : Zufall(0, 40), WERT_SCHREIBEN);
  }
}

// One step of attribute `i` towards the plan's direction, or none. `art` is
// the player's line (-1: look it up), `form_auf` and `form_ab` his form's part
// of the chances.
int32_t schritt(const Teamtraining& tt, int spnr, int art, int i, int32_t wert, bool torwart, int einzel,
                uint32_t flags, double form_auf, double form_ab) {
  const double linie = art >= 0 && art < 4 ? tt.linie[art][i] : linien_gewicht(Spieler_Attribut_Vorhanden(spnr, i, -1));
  const bool haupt = i < SP_ANZAHL_HAUPTATTRIBUTE;
  // A special attribute (a keeper's keeping) moves at a tenth of the chance.
  // The division by one is left out: it changes no value and was the longest
  // wait of the step, run for most of a season's million attribute steps.
  const bool zehntel_chance = torwart ? i >= kErstesTorwartAttribut : !haupt;
  const auto durch_s = [zehntel_chance](double x) { return zehntel_chance ? x / 10 : x; };

  // Units as the plan has them, unless drawn otherwise below.
  const int k = torwart ? (i == 0 ? 0 : i - kErstesTorwartAttribut + 1) : i;
  bool wie_geplant = true;
  double einheiten;
  if (torwart) {
    einheiten = i == 0 ? tt.ziel : tt.torwart[i - kErstesTorwartAttribut];
  } else {
    einheiten = tt.feld[i];
    if (Zufall(0, 14) == 0) {
      einheiten = std::clamp(tt.feld[i] + tt.vorzeichen * Zufall(0, 2), 0, 5);
      wie_geplant = false;
    }
  }
  // A training ground in the stadium now and then gives extra units.
  if (tt.trainingsgelaende && Zufall(0, 100) > 90) {
    einheiten += Zufall(0, 100) / 100.0;
    wie_geplant = false;
  }
  double r = wie_geplant ? (torwart ? tt.r_torwart[k] : tt.r_feld[k]) : plan_r(tt, einheiten);
  if (r >= 0.97 && r <= 1.03 && Zufall(0, 3) == 0) {
    if (Zufall(0, 100) > tt.stufe + 50)
      einheiten += Zufall(0, 100) / 100.0;
    else
      einheiten -= Zufall(0, 100) / 100.0;
    r = plan_r(tt, einheiten);
    wie_geplant = false;
  }
  const double f = wie_geplant ? (torwart ? tt.f_torwart[k] : tt.f_feld[k]) : plan_f(tt, einheiten);
  r += tt.band_zug;
  // A league above its band declines. Lowering R alone never let one fall:
  // the decline's chance follows the plan's pull f, which is 0 or negative
  // for every plan at or above the target, so the second division, fed
  // every summer with relegated squads, grew season after season. Pulled
  // down, a step only declines, with at least a small pull of its own.
  const bool herab = tt.band_zug < 0;

  const int32_t zehntel = std::clamp(haupt ? wert / 100 : wert / 10, 0, 9);
  const double gewinn = haupt ? kHauptGewinn[zehntel] : kSpezialGewinn[zehntel];
  int32_t richtung;
  double chance;
  if (r > 1.03 && !herab) {
    const double g = std::trunc(std::trunc(gewinn * 0.65 * r * linie) * std::fabs(f));
    chance = durch_s(g) * form_auf;
    richtung = 1;
  } else if (r < 0.97 || herab) {
    const double g = std::trunc((2 - linie) * (2 - std::min(r, 0.97)) * gewinn * 1.2);
    chance = durch_s(g * (herab ? std::max(f, kBandAbzug) : f)) * form_ab;
    richtung = -1;
  } else {
    return 0;
  }
  double bonus = 0;
  if (flags & TEAMSP_FLAG_VERLETZT) bonus -= durch_s(Zufall(36, 146));
  if (flags & kFlagsGeschwaecht) bonus -= durch_s(Zufall(36, 73));
  if (einzel == i) bonus += durch_s(Zufall(36, 109));
  if (richtung < 0) bonus = -bonus;
  return Zufall(0, 365) < chance + bonus ? richtung : 0;
}

void form_treiben(const Teamtraining& tt, int spnr, Teamspieler_Daten& ts, int32_t& form) {
  int32_t tendenz = Spieler_Wert(SP_FORMTENDENZ, spnr, 0, WERT_LESEN);
  if (tt.jahrestag % Zufall(15, 25) == 0) tendenz = std::clamp(tendenz + Zufall(0, 40) - 20, 0, 99);
  if (Zufall(0, 2) == 0) {
    int32_t t = form / 2 + Zufall(0, 50);
    if (tt.stufe == 4) t += Zufall(15, 30);
    if (tendenz < t && form > 0) {
      --form;
      if (form < Zufall(40 + 3 * (4 - tt.stufe), 60)) ++form;
    } else if (tendenz > t && form < 99) {
      ++form;
    }
  }
  Spieler_Wert(SP_FORMTENDENZ, spnr, tendenz, WERT_SCHREIBEN);
  if (Zufall(0, 4) == 0) {
    int32_t w306 = ts.wert_306;
    w306 += Zufall(40, 60) > w306 ? 1 : 1 - Zufall(0, 2);
    ts.wert_306 = static_cast<int8_t>(std::clamp(w306, 5, 99));
  }
}

// The training exhaustion after the day; returns the value that decides
// whether exhaustion costs attribute points.
int32_t erschoepfen(const Teamtraining& tt, int spnr, bool torwart, int einzel) {
  int32_t e = Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 0, WERT_LESEN);
  if (torwart) {
    if (Zufall(40, 60) < e)
      e -= Zufall(2, 4);
    else if (Zufall(10, 30) > e)
      e += Zufall(1, 3);
  } else {
    e += Zufall(0, e < 75 ? 2 : 1) + tt.feld_zug - 1;
    if (einzel >= 0 && tt.einzel_anzahl > 4 && Zufall(0, 2) == 0) e += Zufall(0, tt.einzel_anzahl - 3);
  }
  e = std::clamp(e, 0, 99);
  Spieler_Wert(SP_ERSCHOEPFUNG, spnr, e, WERT_SCHREIBEN);
  // A keeper's own training tires him less than its figure says.
  return torwart ? Zufall(30, 70) : e;
}

// What a year does to a body beyond the training plan, in points a year of
// each main attribute: a young player still grows into his strength, one
// past his late twenties loses speed and power whatever he trains. Without
// it every age gained alike, thirty-five-year-olds too, and the leagues grew
// stronger season after season.
int32_t alters_trend(int32_t alter) {
  struct Stufe {
    int32_t bis_alter, punkte;
  };
  static constexpr Stufe kTrend[] = {{20, 14}, {23, 7}, {27, 0}, {29, -6}, {31, -12}, {33, -20}};
  for (const Stufe& s : kTrend)
    if (alter <= s.bis_alter) return s.punkte;
  return -28;
}

void spieler_trainieren(const Teamtraining& tt, int spnr, Teamspieler_Daten& ts) {
  // The read fills the whole block; zeroing it first for each player of each
  // day took a tenth of the training's time.
  int32_t block[SP_ATTRIBUT_BLOCK];
  if (spnr >= 0 && spnr < Spieler_Anzahl()) {
    Spieler_Attribut(spnr, block, WERT_LESEN);
  } else {
    std::fill(block, block + SP_ATTRIBUT_BLOCK, 0);
  }
  int32_t alt[SP_ATTRIBUT_BLOCK];
  std::copy(block, block + SP_ATTRIBUT_BLOCK, alt);
  const int art = Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN);
  const bool torwart = art == 0;
  // The line's weights come from the table only for a player who has a record.
  const int linie = spnr >= 0 && spnr < Spieler_Anzahl() ? art : -1;
  const int einzel = einzel_attribut(tt.einzel, spnr);
  const uint32_t flags = ts.flags;
  int32_t form = block[27];

  static constexpr int kTorwartAttribute[4] = {0, 21, 22, 23};
  int attribute[kFeldArten];
  int anzahl = 0;
  if (torwart)
    for (int i : kTorwartAttribute) attribute[anzahl++] = i;
  else
    for (int i = 0; i < kFeldArten; ++i) attribute[anzahl++] = i;

  const double form_auf = form / 500.0 + 0.9;
  const double form_ab = 1.1 - form / 500.0;
  for (int k = 0; k < anzahl; ++k) {
    const int i = attribute[k];
    block[i] += schritt(tt, spnr, linie, i, block[i], torwart, einzel, flags, form_auf, form_ab);
  }
  // Age works on the main attributes (a keeper's on his keeping) a day at a
  // time, its year's points spread over the days.
  const int32_t trend = alters_trend(Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN));
  if (trend != 0) {
    const int letztes = torwart ? 1 : SP_ANZAHL_HAUPTATTRIBUTE;
    for (int i = 0; i < letztes; ++i)
      if (Zufall(0, 364) < std::abs(trend)) block[i] += trend > 0 ? 1 : -1;
  }
  form_treiben(tt, spnr, ts, form);
  const int32_t e = erschoepfen(tt, spnr, torwart, einzel);
  if (Zufall(75, 99) <= e) {
    for (int k = 0; k < anzahl; ++k) {
      const int i = attribute[k];
      if (i >= kFeldArten || (i >= SP_ANZAHL_HAUPTATTRIBUTE && Zufall(0, 7) != 0)) continue;
      if (Zufall(0, 23) < e - 75 && block[i] > 0) --block[i];
    }
  }

  const auto* talent = static_cast<const int16_t*>(Spieler_Zeiger(SP_TALENT, spnr, nullptr, WERT_LESEN));
  for (int k = 0; k < anzahl; ++k) {
    const int i = attribute[k];
    if (block[i] == alt[i]) continue;
    const bool haupt = i < SP_ANZAHL_HAUPTATTRIBUTE;
    bool gilt = haupt ? block[i] >= 5 && block[i] <= 995 : block[i] >= 0 && block[i] <= 99;
    if (gilt && !haupt) gilt = Zufall(0, 100) < 76;
    if (gilt && i < SP_ANZAHL_TALENTE && talent) gilt = block[i] <= talent[i];
    if (!gilt) {
      block[i] = alt[i];
      continue;
    }
    if (!haupt && alt[i] < kNeuesAttribut && block[i] >= kNeuesAttribut) {
      block[i] = 99;
      Spieler_Neues_Attribut_Melden(tt.team, spnr, i);
    }
  }
  block[27] = form;
  Spieler_Attribut(spnr, block, WERT_SCHREIBEN);
}

// A league whose clubs fall below the strength band that fits it trains
// better until it has risen to a threshold drawn inside the band; one above
// the band trains worse until it has fallen below another. The band is the
// middle fifth of the club's band, centred in the first season on the league
// system's average at the start of the game.
double band_zug(int team, int32_t basisliga) {
  const int32_t liga = Team_Wert(TEAM_LIGA_NR, team, 0, WERT_LESEN);
  if (liga < 0 || liga >= TEAM_ANZAHL_LIGEN) return 0;
  const int32_t s = Team_Ligen()->staerke[liga][TEAM_STAERKE_SCHNITT];
  int32_t min = 0, max = 999;
  Team_Staerke_Grenzen_In_Liga(team, basisliga, &min, &max);
  const int32_t zehntel = (max - min) / 10;
  int32_t mitte = (min + max) / 2;
  // The league system's start average is a league's middle only in a system
  // of one level. With several it lies between the levels: the first season
  // flagged every lower league as below it, and the flag, with its threshold
  // drawn up there, pulled the second division towards the first for seasons.
  const int32_t system = Team_Wert(TEAM_LIGA_NR_SAISONSTART, team, 0, WERT_LESEN);
  int32_t ebenen = 1, stufe = 0;
  if (basisliga != -1) Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(basisliga, &ebenen, &stufe);
  if (Kalender_Get_Saison() == 0 && ebenen <= 1 && system >= 0 && system < TEAM_ANZAHL_LIGEN &&
      Team_Ligen()->schnitt_start[system] > 0)
    mitte = Team_Ligen()->schnitt_start[system];
  const int32_t unten = mitte - zehntel;
  const int32_t oben = mitte + zehntel;
  Spieler_Training_Tabellen* t = Spieler_Training();
  uint8_t* schwelle_a = t->b + 2 * liga;
  uint8_t* schwelle_c = t->d + 2 * liga;
  if (t->a[liga] && s > static_cast<int16_t>(Le16_Lesen(schwelle_a))) t->a[liga] = 0;
  if (t->c[liga] && s < static_cast<int16_t>(Le16_Lesen(schwelle_c))) t->c[liga] = 0;
  double zug = 0;
  if (s > 0 && (s < unten || t->a[liga])) {
    if (!t->a[liga]) Le16_Schreiben(schwelle_a, static_cast<uint16_t>(Zufall_Bereich(unten, oben)));
    t->a[liga] = 1;
    zug += 0.5;
  }
  if (s > oben || t->c[liga]) {
    if (!t->c[liga]) Le16_Schreiben(schwelle_c, static_cast<uint16_t>(Zufall_Bereich(unten, oben)));
    t->c[liga] = 1;
    zug -= 0.5;
  }
  return zug;
}

void team_trainieren(Teamtraining& tt) {
  const auto* feld = static_cast<const uint8_t*>(Team_Zeiger(TEAM_TRAINING, tt.team, nullptr, WERT_LESEN));
  const auto* torwart = static_cast<const uint8_t*>(Team_Zeiger(TEAM_TORWART_TRAINING, tt.team, nullptr, WERT_LESEN));
  if (feld == nullptr || torwart == nullptr) return;
  std::copy(feld, feld + kFeldArten, tt.feld);
  std::copy(torwart, torwart + kTorwartArten, tt.torwart);
  tt.einzel = static_cast<const uint16_t*>(Team_Zeiger(TEAM_EINZELTRAINING, tt.team, nullptr, WERT_LESEN));
  tt.einzel_anzahl = Spieler_Training_Einzel_Anzahl(tt.team, true) + Spieler_Training_Einzel_Anzahl(tt.team, false);
  // Days off the manager promised for a win: one is taken today, and the
  // plan's units count as none.
  if (Highscore_Zaehler(tt.team) > 0) {
    Highscore_Zaehler_Abziehen(tt.team);
    std::fill(tt.feld, tt.feld + kFeldArten, uint8_t{0});
    std::fill(tt.torwart, tt.torwart + kTorwartArten, uint8_t{0});
  }
  tt.trainingsgelaende = Stadion_Initialisiert() && Stadion_Block_Plaetze(tt.team, STADION_TRAININGSGELAENDE) > 0;
  plan_vorbereiten(tt);

  // Each player's record in the club is read and written directly: a search
  // of the squad's list for each of his values cost more than his training.
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  Teamspieler_Daten* saetze[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Saetze_Ins_Array(tt.team, spieler, saetze, MAX_SPIELER_PRO_TEAM);
  tt.erschoepfung = 2.28;
  if (!Team_Hat_Manager(tt.team)) {
    int32_t summe = 0;
    int feld = 0;
    for (int i = 0; i < n; ++i) {
      if (Spieler_Wert(SP_ART, spieler[i], 0, WERT_LESEN) == 0) continue;
      summe += Spieler_Wert(SP_ERSCHOEPFUNG, spieler[i], 0, WERT_LESEN);
      ++feld;
    }
    const double schnitt = feld ? static_cast<double>(summe) / feld : 0;
    if (schnitt > 55) tt.erschoepfung = schnitt / 100 + 2;
  }
  int32_t summe = 0;
  for (uint8_t u : tt.feld) summe += u;
  tt.feld_zug = static_cast<int32_t>(std::trunc((summe / 14.0 / tt.ziel - 1) * 2 - tt.erschoepfung));
  for (int i = 0; i < n; ++i) spieler_trainieren(tt, spieler[i], *saetze[i]);
}

}  // namespace

const char* Spieler_Attribut_Name(int attr_nr) {
  if (attr_nr < 0 || attr_nr > 28) return "";
  return kAttributNamen[attr_nr];
}

void Spieler_Neues_Attribut_Melden(int teamnr, int spnr, int attr_nr) {
  // Only a manager hears of it. A computer club's match may be set up on a
  // thread of the day's round: its players' names are not even formatted
  // (the text ring is the main thread's).
  if (teamnr < 0 || teamnr >= Team_Anzahl() || !Team_Hat_Manager(teamnr)) return;
  char text[256];
  std::snprintf(text, sizeof text,
                "Ihr Spieler %s hat es geschafft: ab sofort verfügt er über das Attribut \"^bb%s^be\". Diese "
                "Eigenschaft wird ihm so schnell niemand mehr nehmen."_w,
                Spieler_String(SP_VOLLNAME, spnr, nullptr, WERT_LESEN), Spieler_Attribut_Name(attr_nr));
  Spieler_Melden(teamnr, "%s", text);
  Animation_Abspielen(teamnr, 21, "%s", text);
}

void Spieler_Training_Tag_Vorbereiten(int32_t jahrestag, Spieler_Trainingstag* tag) {
  tag->stufe = std::clamp(Manager_Schwierigkeit(), 0, kStufen - 1);
  tag->jahrestag = jahrestag;
  for (int art = 0; art < 4; ++art)
    for (int i = 0; i < kGewichteteAttribute; ++i)
      tag->linie[art][i] = linien_gewicht(Spieler_Attribut_Vorhanden(-1, i, art));
  Spieler_Training_Tabellen* tabellen = Spieler_Training();
  if (jahrestag % Zufall(7, 9) == 0) tabellen->wert = Zufall(0, 1) * 2 - 1;
  tag->vorzeichen = tabellen->wert;
  // Training changes no competition: every club's is looked up once.
  const auto teams = static_cast<std::size_t>(std::max(Team_Anzahl(), 0));
  std::vector<int32_t> basisliga(teams);
  tag->wettbewerb.assign(teams, -1);
  tag->band_zug.assign(teams, 0);
  tag->teams.clear();
  Wettbewerb_Von_Teams(tag->wettbewerb.data(), static_cast<int>(teams), false);
  Wettbewerb_Von_Teams(basisliga.data(), static_cast<int>(teams), true);
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (!Team_Ist_Normal(t, TEAM_FILTER_OHNE_LIGA)) continue;
    tag->teams.push_back(t);
    const auto k = static_cast<std::size_t>(t);
    if (tag->wettbewerb[k] != -1) tag->band_zug[k] = band_zug(t, basisliga[k]);
  }
}

void Spieler_Training_Verein(const Spieler_Trainingstag& tag, int team) {
  const auto k = static_cast<std::size_t>(team);
  if (k >= tag.wettbewerb.size() || tag.wettbewerb[k] == -1) {
    ausruhen(team);
    return;
  }
  Teamtraining tt{};
  tt.team = team;
  tt.stufe = tag.stufe;
  tt.ziel = kZiel[tag.stufe];
  tt.jahrestag = tag.jahrestag;
  tt.vorzeichen = tag.vorzeichen;
  tt.band_zug = tag.band_zug[k];
  std::copy(&tag.linie[0][0], &tag.linie[0][0] + 4 * kGewichteteAttribute, &tt.linie[0][0]);
  team_trainieren(tt);
}

void Spieler_Training_Auswirken(int32_t jahrestag) {
  Spieler_Trainingstag tag;
  Spieler_Training_Tag_Vorbereiten(jahrestag, &tag);
  Vereine_Einzeln(
      tag.teams.data(), static_cast<int>(tag.teams.size()),
      [](int team, void* daten) { Spieler_Training_Verein(*static_cast<const Spieler_Trainingstag*>(daten), team); },
      &tag);
}

int Spieler_Training_Einzel_Anzahl(int team, bool feld) {
  if (team < 0 || team >= Team_Anzahl()) return 0;
  const auto* e = static_cast<const uint16_t*>(Team_Zeiger(TEAM_EINZELTRAINING, team, nullptr, WERT_LESEN));
  if (e == nullptr) return 0;
  const int von = feld ? 0 : kFeldArten, bis = feld ? kFeldArten : kFeldArten + kTorwartArten;
  int n = 0;
  for (int p = von * kPlaetzeProArt; p < bis * kPlaetzeProArt; ++p) n += e[p] != 0xFFFF;
  return n;
}
