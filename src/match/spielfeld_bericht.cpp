#include "match/spielfeld_bericht.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "records/bank.h"
#include "economy/highscore.h"
#include "records/news.h"
#include "host/cp1252.h"
#include "records/statistik.h"
#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_noten.h"
#include "match/spielfeld_parallel.h"
#include "match/spielfeld_konstanten.h"
#include "menu/animation.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_staerke.h"
#include "model/spieler_training.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/liste.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "match/haken.h"

namespace {

Spielfeld_Modul_Daten& M = Spielfeld_Modul;

constexpr int kWettbewerbeMax = 128;
constexpr float kElfStart = 200.0f;  // above every rating: the search takes the lowest slot below it

// Per-player counters of a competition that the report reads and writes.
constexpr int kNotenSumme = 5;
constexpr int kGespielt = 6;
constexpr int kElfDesTages = 7;
// The rated matches are lowered in whole steps of this, so that their low
// bits still match the appearances' (see note_eintragen).
constexpr int kGespieltSchritt = 16;

constexpr int kBelastet = 775;  // a fitness counter above this wore the player out
constexpr int kAnimationBelastet = 20;
constexpr int kStreckeProPunkt = 2500;  // tenths of a metre run per point of exhaustion
constexpr int32_t kErfahrungAttribut = 20;
constexpr int32_t kErfahrungMax = 100;
constexpr int32_t kAttributGrenze = 75;
constexpr int32_t kKeineNote = 4;
constexpr float kKeineNoteProzent = 1.0f;
constexpr int32_t kNewsArt = 4;

// Attributes a match may raise: club loyalty and nerve.
constexpr int kVereinstreueAttribut = 18;
constexpr int kNervenAttribut = 16;

// The most a match's report notes down: for each player a new attribute from
// the match, his statistics, one from his experience, three counter writes,
// his place in the team of the day and the watchers' news; for each side a
// bonus, a fine, days off and the strained players. Made room for before the
// round, in buffers kept from day to day, so that neither the tasks nor the
// calling thread allocate for each match.
constexpr std::size_t kZaehlerJeSpiel = 3 * SPIELFELD_SPIELER;
constexpr std::size_t kVermerkeJeSpiel = 8 * SPIELFELD_SPIELER + 4 * 2;

// What a report does beyond its own match's players and their values: held
// while the reports run side by side, and carried out afterwards on the
// calling thread in the matches' order, as one report after another did it.
enum class Art : uint8_t {
  Statistik,   // a: player, b: minutes, c: mark (0: he did not play)
  Zaehler,     // a: competition, b: player, c: counter, d: value (-1 counts one up)
  Elf,         // a: position group, b: club, c: player; prozent: his rating
  Beobachtet,  // a: place in the match, b: club, c: player, d: mark
  Belastet,    // a: side
  Attribut,    // a: club, b: player, c: attribute
  Praemie,     // a: side, b: players, c: the morale the bonus may reach (drawn)
  Strafe,      // a: side, b: players
  Frei,        // a: club, b: days off
};
struct Vermerk {
  Art art;
  int32_t a, b, c, d;
  float prozent;
};

// One match's report: what the calling thread looks up before the round, and
// what the report leaves for it.
struct Spielbericht {
  Spielfeld* s = nullptr;
  int32_t wettbewerb = -1;
  int32_t wurzel = -1;  // the competition the per-player counters are kept under
  bool international = false;
  int32_t tag = 0;
  Vermerk* vermerke = nullptr;  // room for kVermerkeJeSpiel
  int anzahl = 0;
  int32_t belastet[2][kProSeite];  // strained players of each side
  int belastet_anzahl[2] = {0, 0};
};

// A competition counter a report of the same task wrote before, which the
// table itself gets only after the round.
struct Zaehlerstand {
  int32_t wurzel, spnr, art;
  int wert;
};

// The day's reports and what they need, kept from day to day (the reports
// run from the calling thread alone). The matches that share clubs or players
// form a task: their places in `reihe` from `anfang[k]` to `anfang[k + 1]`, in
// the day's order; the counters they wrote from `zaehler_anfang[k]` on.
struct Tag {
  std::vector<Spielbericht> berichte;
  std::vector<Vermerk> vermerke;
  std::vector<int> reihe, anfang;
  std::vector<Zaehlerstand> zaehler;
  std::vector<int> zaehler_anfang;
  std::vector<int> wurzel;
  std::vector<std::pair<int64_t, int>> schluessel;
};

// A report as it runs: its match, its record and the counters of its task.
struct Lauf {
  Spielbericht& bericht;
  Zaehlerstand* zaehler;
  int& zaehler_anzahl;

  void vermerken(Art art, int32_t a, int32_t b = 0, int32_t c = 0, int32_t d = 0, float prozent = 0.0f) {
    if (bericht.anzahl < static_cast<int>(kVermerkeJeSpiel))
      bericht.vermerke[bericht.anzahl++] = {art, a, b, c, d, prozent};
  }

  int zaehler_lesen(int32_t spnr, int art) const {
    if (bericht.wurzel >= 0)
      for (int k = zaehler_anzahl - 1; k >= 0; --k)
        if (zaehler[k].spnr == spnr && zaehler[k].art == art && zaehler[k].wurzel == bericht.wurzel)
          return zaehler[k].wert;
    return Spiele_Get_Erweitertes_Ereignis(bericht.wettbewerb, spnr, art);
  }

  // As Spiele_Erweitertes_Ereignis will write it after the round.
  void zaehler_schreiben(int32_t spnr, int art, int wert) {
    if (bericht.wurzel >= 0) {
      const int alt = zaehler_lesen(spnr, art);
      const int neu = wert != -1 ? std::clamp(wert, 0, 255) : std::min(alt + 1, 255);
      zaehler[zaehler_anzahl++] = Zaehlerstand{bericht.wurzel, spnr, art, neu};
    }
    vermerken(Art::Zaehler, bericht.wettbewerb, spnr, art, wert);
  }
};

struct Seite {
  int32_t gezaehlt = 0;
};

// The managers' clubs, found once for the day's reports: each player's report
// asks which of them watch him.
struct Manager_Teams {
  int32_t team[MANAGER_MAX] = {};
  int anzahl = 0;
};

const char* teamname(int32_t team) { return Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN); }

Spielfeld_Elf* elf_von(std::vector<Spielfeld_Elf>& elfen, int32_t wettbewerb) {
  for (Spielfeld_Elf& e : elfen)
    if (e.wettbewerb == wettbewerb) return &e;
  if (static_cast<int>(elfen.size()) >= kWettbewerbeMax) return nullptr;
  Spielfeld_Elf neu;
  neu.wettbewerb = wettbewerb;
  std::fill(std::begin(neu.team), std::end(neu.team), -1);
  std::fill(std::begin(neu.spieler), std::end(neu.spieler), -1);
  std::fill(std::begin(neu.prozent), std::end(neu.prozent), 0.0f);
  elfen.push_back(neu);
  return &elfen.back();
}

void minuten_eintragen(int32_t spnr, uint8_t minuten, int32_t note) {
  Statistik_Spieler d = Statistik_Spieler_Delta();
  d.spiel_minuten[0] = minuten;
  if (note > 0) {
    d.minuten = minuten;
    d.spiel_flags[0] = static_cast<uint8_t>(note & STATISTIK_NOTE_MASKE);
  }
  Statistik_Spieler_Eintragen(spnr, &d, true);
}

// The match wears a player out: the more he ran and the longer he played, the
// more; a strained player more still.
void erschoepfung(const Spielfeld& s, int32_t i, int32_t spnr) {
  const Spielfeld_Spieler& sp = s.spieler[i];
  const int32_t d = s.akteur[i].strecke / kStreckeProPunkt;
  int32_t g = 0;
  if (d > 0) g = (Zufall(d / 2, d + 1) / 6 + 2) * sp.minuten / std::max<int32_t>(1, s.minute);
  if (sp.fitness > Zufall(200, 300)) g += Zufall(1, sp.fitness / 120);
  const int32_t wert = Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_LESEN);
  Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, std::clamp(wert + g, 0, 99), WERT_SCHREIBEN);
}

void erfahrung(Lauf& l, int32_t team, int32_t spnr, bool international) {
  if (Zufall(0, 3 - (international ? 1 : 0)) != 0) return;
  const int32_t alt = Spieler_Wert(SP_ERFAHRUNG, spnr, 0, WERT_LESEN);
  if (alt < 0) return;
  int32_t neu = std::clamp(alt + 1, 0, kErfahrungMax);
  if (neu >= kAttributGrenze && alt < kAttributGrenze) {
    neu = kErfahrungMax;
    l.vermerken(Art::Attribut, team, spnr, kErfahrungAttribut);
  }
  Spieler_Wert(SP_ERFAHRUNG, spnr, neu, WERT_SCHREIBEN);
}

// The managers who watch the player hear how he did.
void beobachter_melden(const Spielfeld& s, int32_t i, int32_t team, int32_t spnr, int32_t note,
                       const Manager_Teams& manager_teams) {
  const int32_t* manager = manager_teams.team;
  const int n = manager_teams.anzahl;
  const uint8_t* c = s.statistik[i];
  const int minuten = s.spieler[i].minuten;
  const int tore_0 = s.tore[0];
  const int tore_1 = s.tore[1];
  for (int m = 0; m < n; ++m) {
    if (!Team_Spieler_Wird_Beobachtet(manager[m], spnr)) continue;
    const char* name = Spieler_String(SP_VOLLNAME, spnr, nullptr, WERT_LESEN);
    const char* heim = teamname(s.team[0]);
    const char* gast = teamname(s.team[1]);
    if (s.akteur[i].torwart)
      News_Schreiben(-1, manager[m], -1, kNewsArt, nullptr,
                     "Der beobachtete Torhüter %s (%s) spielte im Spiel %s-%s (%d:%d) %d Minuten. Er hielt %d "
                     "Bälle. %d Schüsse wurden auf sein Tor abgegeben. In %d von %d Fällen konnte er dem Gegner den "
                     "Ball abnehmen. %d von %d mal kam der Abschlag beim Mitspieler an. Insgesamt wurde er mit der "
                     "Note %d bewertet."_w,
                     name, teamname(team), heim, gast, tore_0, tore_1, minuten, c[6], c[7], c[4] - c[3], c[4],
                     c[1] - c[0], c[1], note);
    else
      News_Schreiben(-1, manager[m], -1, kNewsArt, nullptr,
                     "Der beobachtete Spieler %s (%s) spielte im Spiel %s-%s (%d:%d) %d Minuten. Er gewann %d von %d "
                     "Zweikämpfen, %d von %d Pässe kamen an. Insgesamt wurde er mit der Note %d bewertet. Sein "
                     "Laufpensum betrug %d km."_w,
                     name, teamname(team), heim, gast, tore_0, tore_1, minuten, c[4] - c[3], c[4], c[1] - c[0], c[1],
                     note, s.akteur[i].strecke / 10000);
  }
}

void belastet_melden(const Spielfeld& s, int seite, const int32_t* spieler, int anzahl) {
  if (anzahl <= 0) return;
  std::string namen;
  for (int k = 0; k < anzahl; ++k) {
    const int32_t spnr = spieler[k];
    if (!namen.empty()) namen += ", ";
    namen += Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN);
  }
  Animation_Abspielen(s.team[seite], kAnimationBelastet, "Folgende Spieler von %s wurden sehr stark belastet: %s",
                      teamname(s.team[seite]), namen.c_str());
}

// Side `seite`'s bonus on a win or fine after a defeat, and the days off on a
// win: the draw of the morale's bound is the report's, the rest is left.
void praemie_strafe_vermerken(Lauf& l, const Spielfeld& s, int32_t seite, int32_t spieler) {
  const bool sieg = s.tore[seite] > s.tore[1 - seite];
  const bool niederlage = s.tore[seite] < s.tore[1 - seite];
  if (s.ansprache[seite][ANSPRACHE_PRAEMIE] != 0 && sieg)
    l.vermerken(Art::Praemie, seite, spieler, Zufall_Bereich(80, 99));
  if (s.ansprache[seite][ANSPRACHE_STRAFE] != 0 && niederlage) l.vermerken(Art::Strafe, seite, spieler);
  const int32_t frei = s.ansprache[seite][ANSPRACHE_FREI];
  if (frei != 0 && sieg) l.vermerken(Art::Frei, s.team[seite], frei);
}

void praemie_buchen(const Spielfeld& s, int32_t seite, int32_t spieler, int32_t grenze) {
  const int32_t team = s.team[seite];
  const int32_t praemie = s.ansprache[seite][ANSPRACHE_PRAEMIE];
  const auto betrag = static_cast<Betrag>(Spielfeld_Praemie_Pro_Spieler(praemie, Wettbewerb_Liga_Stufe(team)) *
                                          spieler);
  Bank_Buchen(team, -1, betrag, BUCHUNG_SPIELERPRAEMIEN, 1, -1);
  News_Schreiben(-1, team, -1, kNewsArt, nullptr,
                 "Die zusätzliche Prämie von ingesamt %s sorgt für gute Stimmung in Ihrer Mannschaft."_w,
                 Geld_String(betrag, team, -1, 0));
  const int32_t moral = Team_Wert(TEAM_MORAL, team, 0, WERT_LESEN);
  if (moral + praemie < grenze) Team_Wert(TEAM_MORAL, team, moral + praemie, WERT_SCHREIBEN);
}

void strafe_melden(const Spielfeld& s, int32_t seite, int32_t spieler) {
  const int32_t team = s.team[seite];
  const auto betrag = static_cast<Betrag>(
      Spielfeld_Praemie_Pro_Spieler(s.ansprache[seite][ANSPRACHE_STRAFE], Wettbewerb_Liga_Stufe(team)) * spieler);
  News_Schreiben(-1, team, -1, kNewsArt, nullptr,
                 "Die Strafe, von %s, die Ihre Spieler zahlen mussten, wird vom Vorstand für wohltätige Zwecke "
                 "gespendet."_w,
                 Geld_String(betrag, team, -1, 0));
}

// Whether the player took part since his last report: his appearances (raised
// for the match squad and for a substitute coming on, at most once a match)
// are ahead of his rated matches. Both are bytes; only their low bits are
// compared, which lets note_eintragen lower the rated matches in whole steps.
// The appearances stop at 255; from there on they tell nothing, and the
// match's own record says whether he came on.
bool eingesetzt_seit_bericht(const Lauf& l, const Spielfeld_Spieler& sp) {
  const int einsaetze = l.zaehler_lesen(sp.nummer, ERWEITERT_EINSATZ);
  if (einsaetze >= 255) return sp.minuten > 0 || (sp.status & SPIELER_AUF_DEM_FELD) != 0;
  const int gespielt = l.zaehler_lesen(sp.nummer, kGespielt);
  return einsaetze % kGespieltSchritt != gespielt % kGespieltSchritt;
}

// One more rated match with its mark. The mark average is the byte sum of
// the marks over the byte count of rated matches; a sum that would pass 255
// (after some 40 to 80 matches, since the counters run over the seasons)
// would stop there while the count goes on, and the average would drift to
// the best mark. Instead the sum and the count are first lowered in the same
// proportion, the count by whole steps of kGespieltSchritt: the average
// stays, later matches weigh a little more, and the save's bytes keep their
// meaning.
void note_eintragen(Lauf& l, int32_t spnr, int32_t note) {
  int summe = l.zaehler_lesen(spnr, kNotenSumme);
  const int anzahl = l.zaehler_lesen(spnr, kGespielt);
  const int weg = anzahl / (2 * kGespieltSchritt) * kGespieltSchritt;
  if (summe + note > 255 && weg > 0) {
    summe = (summe * (anzahl - weg) + anzahl / 2) / anzahl;
    l.zaehler_schreiben(spnr, kGespielt, anzahl - weg);
  }
  l.zaehler_schreiben(spnr, kGespielt, -1);
  l.zaehler_schreiben(spnr, kNotenSumme, summe + note);
}

void spieler_bericht(Lauf& l, int32_t i, Seite& seite) {
  Spielfeld& s = *l.bericht.s;
  Spielfeld_Spieler& sp = s.spieler[i];
  const int32_t team = s.team[i < kProSeite ? 0 : 1];
  const int32_t spnr = sp.nummer;
  if (spnr < 0) return;
  if (sp.neues_attribut != 0) {
    l.vermerken(Art::Attribut, team, spnr, sp.neues_attribut - 1);
    sp.neues_attribut = 0;
  }
  if (sp.trikot == 0) return;
  // A player of the squad who never came on has as many appearances as matches played.
  const bool gespielt = eingesetzt_seit_bericht(l, sp);
  if (!gespielt) {
    Spieler_Form_Nach_Spiel(team, spnr, Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN),
                            Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_LESEN), true);
  } else {
    ++seite.gezaehlt;
    if (Zufall(0, 6) == 0) Spieler_Attribut_Steigern(SP_VEREINSTREUE, kVereinstreueAttribut, team, spnr, 1, &s, i);
    if (Zufall(0, 3 - (l.bericht.international ? 1 : 0)) == 0 && Zufall(60, 90) < l.bericht.tag)
      Spieler_Attribut_Steigern(SP_NERVENST, kNervenAttribut, team, spnr, Zufall(1, 2), &s, i);
    if (sp.fitness > kBelastet) {
      const int seite_nr = i < kProSeite ? 0 : 1;
      l.bericht.belastet[seite_nr][l.bericht.belastet_anzahl[seite_nr]++] = spnr;
    }
    erschoepfung(s, i, spnr);
  }

  float prozent = 0.0f;
  int32_t note = Spielfeld_Get_Spielernote(&s, i, &prozent);
  if (note == -1) {
    note = kKeineNote;
    prozent = kKeineNoteProzent;
  }
  if (!gespielt) {
    l.vermerken(Art::Statistik, spnr, 0, 0);
    return;
  }
  l.vermerken(Art::Statistik, spnr, sp.minuten, note);
  erfahrung(l, team, spnr, l.bericht.international);
  note_eintragen(l, spnr, note);
  // A player who left the club since has no position group there.
  const int32_t gruppe = Teamspieler_Wert(TEAMSP_ART, team, spnr, 0, WERT_LESEN);
  if (gruppe >= 0) l.vermerken(Art::Elf, gruppe, team, spnr, 0, prozent);
  l.vermerken(Art::Beobachtet, i, team, spnr, note);
}

// A match's report on the match's own random stream: it changes the values of
// the match's players and notes down the rest.
void spiel_bericht(Lauf& l) {
  Spielfeld& s = *l.bericht.s;
  Zufall_Set_Seed(static_cast<int32_t>(s.seed));
  Seite seiten[2];
  for (int32_t i = 0; i < SPIELFELD_SPIELER; ++i) {
    if (i == kProSeite) {
      praemie_strafe_vermerken(l, s, 0, seiten[0].gezaehlt);
      l.vermerken(Art::Belastet, 0);
    }
    spieler_bericht(l, i, seiten[i < kProSeite ? 0 : 1]);
  }
  praemie_strafe_vermerken(l, s, 1, seiten[1].gezaehlt);
  l.vermerken(Art::Belastet, 1);
  s.seed = static_cast<uint32_t>(Zufall_Get_Seed());
}

void aufgabe_laufen(int k, void* daten) {
  Tag& t = *static_cast<Tag*>(daten);
  const auto aufgabe = static_cast<std::size_t>(k);
  int anzahl = 0;
  Zaehlerstand* zaehler = t.zaehler.data() + t.zaehler_anfang[aufgabe];
  for (int j = t.anfang[aufgabe]; j < t.anfang[aufgabe + 1]; ++j) {
    Lauf l{t.berichte[static_cast<std::size_t>(t.reihe[static_cast<std::size_t>(j)])], zaehler, anzahl};
    spiel_bericht(l);
  }
}

// What the report left, carried out in its order.
void ausfuehren(const Spielbericht& b, Spielfeld_Elf* elf, const Manager_Teams& manager) {
  const Spielfeld& s = *b.s;
  for (int k = 0; k < b.anzahl; ++k) {
    const Vermerk& v = b.vermerke[k];
    switch (v.art) {
      case Art::Statistik: minuten_eintragen(v.a, static_cast<uint8_t>(v.b), v.c); break;
      case Art::Zaehler: Spiele_Erweitertes_Ereignis(v.a, v.b, v.c, v.d); break;
      case Art::Elf: Spielfeld_Elf_Eintragen(elf, v.a, v.b, v.c, v.prozent); break;
      case Art::Beobachtet: beobachter_melden(s, v.a, v.b, v.c, v.d, manager); break;
      case Art::Belastet: belastet_melden(s, v.a, b.belastet[v.a], b.belastet_anzahl[v.a]); break;
      case Art::Attribut: Spieler_Neues_Attribut_Melden(v.a, v.b, v.c); break;
      case Art::Praemie: praemie_buchen(s, v.a, v.b, v.c); break;
      case Art::Strafe: strafe_melden(s, v.a, v.b); break;
      case Art::Frei: Highscore_Zaehler_Addieren(v.a, v.b); break;
    }
  }
}

// Matches that share a club or a player (a club may play twice a day) go into
// one task, in the day's order; the others each into a task of their own.
void aufgaben_bilden(Tag& t) {
  const int n = static_cast<int>(t.berichte.size());
  std::vector<int>& wurzel = t.wurzel;
  wurzel.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) wurzel[static_cast<std::size_t>(i)] = i;
  auto finden = [&](int i) {
    while (wurzel[static_cast<std::size_t>(i)] != i) {
      wurzel[static_cast<std::size_t>(i)] = wurzel[static_cast<std::size_t>(wurzel[static_cast<std::size_t>(i)])];
      i = wurzel[static_cast<std::size_t>(i)];
    }
    return i;
  };
  // Each club and player with the matches he is in, side by side once sorted.
  constexpr int64_t kTeam = int64_t{1} << 40;
  t.schluessel.clear();
  for (int i = 0; i < n; ++i) {
    const Spielfeld& s = *t.berichte[static_cast<std::size_t>(i)].s;
    for (const int32_t team : s.team) t.schluessel.emplace_back(kTeam + team, i);
    for (const Spielfeld_Spieler& sp : s.spieler)
      if (sp.nummer >= 0) t.schluessel.emplace_back(sp.nummer, i);
  }
  std::sort(t.schluessel.begin(), t.schluessel.end());
  for (std::size_t k = 1; k < t.schluessel.size(); ++k) {
    if (t.schluessel[k].first != t.schluessel[k - 1].first) continue;
    const int a = finden(t.schluessel[k - 1].second);
    const int b = finden(t.schluessel[k].second);
    if (a != b) wurzel[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
  }
  // A task's root is its first match: the tasks in the order of their first
  // matches, each task's matches in the day's order.
  std::vector<int>& aufgabe = t.reihe;  // first each match's task, then the order
  aufgabe.resize(static_cast<std::size_t>(n));
  t.anfang.assign(1, 0);
  for (int i = 0; i < n; ++i) {
    const int w = finden(i);
    if (w == i) {
      aufgabe[static_cast<std::size_t>(i)] = static_cast<int>(t.anfang.size()) - 1;
      t.anfang.push_back(0);
    } else {
      aufgabe[static_cast<std::size_t>(i)] = aufgabe[static_cast<std::size_t>(w)];
    }
    ++t.anfang[static_cast<std::size_t>(aufgabe[static_cast<std::size_t>(i)]) + 1];
  }
  for (std::size_t k = 1; k < t.anfang.size(); ++k) t.anfang[k] += t.anfang[k - 1];
  t.wurzel.assign(t.anfang.begin(), t.anfang.end() - 1);  // each task's next place
  std::vector<int> reihe(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    reihe[static_cast<std::size_t>(t.wurzel[static_cast<std::size_t>(aufgabe[static_cast<std::size_t>(i)])]++)] = i;
  t.reihe.swap(reihe);
  const std::size_t aufgaben = t.anfang.size() - 1;
  t.zaehler_anfang.resize(aufgaben);
  std::size_t zaehler = 0;
  for (std::size_t k = 0; k < aufgaben; ++k) {
    t.zaehler_anfang[k] = static_cast<int>(zaehler);
    zaehler += static_cast<std::size_t>(t.anfang[k + 1] - t.anfang[k]) * kZaehlerJeSpiel;
  }
  if (t.zaehler.size() < zaehler) t.zaehler.resize(zaehler);
}

}  // namespace

void Spielfeld_Elf_Slots(int32_t gruppe, int* erster, int* ende) {
  static constexpr int kGrenzen[5] = {0, 1, 4, 8, ELF_DES_TAGES};
  const int g = std::clamp<int32_t>(gruppe, 0, 3);
  *erster = kGrenzen[g];
  *ende = kGrenzen[g + 1];
}

bool Spielfeld_Elf_Eintragen(Spielfeld_Elf* elf, int32_t gruppe, int32_t team, int32_t spnr, float prozent) {
  if (!elf) return false;
  int erster = 0;
  int ende = 0;
  Spielfeld_Elf_Slots(gruppe, &erster, &ende);
  float niedrigster = kElfStart;
  int platz = -1;
  for (int k = erster; k < ende; ++k) {
    if (elf->prozent[k] <= prozent && elf->prozent[k] <= niedrigster) {
      niedrigster = elf->prozent[k];
      platz = k;
    }
  }
  if (platz < 0) return false;
  elf->team[platz] = team;
  elf->spieler[platz] = spnr;
  elf->prozent[platz] = prozent;
  return true;
}

void Spielfeld_Spielbericht() {
  if (!M.initialisiert) return;
  static Tag t;
  t.berichte.clear();
  for (Liste_Element* e = Liste_Erstes_Element(&M.liste); e; e = Liste_Next_Element(&M.liste, e)) {
    Spielfeld& s = *static_cast<Spielfeld*>(e->daten);
    const Spiele_Spiel* gespeichert = Spiele_Get_Spiel(s.spiel, false);
    if (!gespeichert || !s.aktiv) continue;
    Spielbericht& b = t.berichte.emplace_back();
    b.s = &s;
    b.wettbewerb = gespeichert->wettbewerb;
    b.wurzel = Wettbewerb_Get_Haupt_Id(b.wettbewerb);
    b.international = Wettbewerb_Ist_International(b.wettbewerb);
    b.tag = Wettbewerb_Gesamtspieltag(b.wettbewerb);
  }
  if (t.berichte.empty()) return;
  if (t.vermerke.size() < t.berichte.size() * kVermerkeJeSpiel) t.vermerke.resize(t.berichte.size() * kVermerkeJeSpiel);
  for (std::size_t i = 0; i < t.berichte.size(); ++i) t.berichte[i].vermerke = t.vermerke.data() + i * kVermerkeJeSpiel;
  // The round reads the competition counters and writes none: one read here
  // brings their keys in line with the number of players first.
  Spiele_Get_Erweitertes_Ereignis(t.berichte.front().wettbewerb, 0, ERWEITERT_EINSATZ);
  aufgaben_bilden(t);
  const int32_t haupt = Zufall_Get_Seed();
  Spielfeld_Parallel_Buendel(static_cast<int>(t.anfang.size()) - 1, &aufgabe_laufen, &t);
  Zufall_Set_Seed(haupt);

  std::vector<Spielfeld_Elf> elfen;
  elfen.reserve(kWettbewerbeMax);
  Manager_Teams manager;
  manager.anzahl = Manager_Ist_Dran(manager.team, false);
  for (const Spielbericht& b : t.berichte) ausfuehren(b, elf_von(elfen, b.wettbewerb), manager);
  for (const Spielfeld_Elf& elf : elfen) {
    for (int k = 0; k < ELF_DES_TAGES; ++k)
      if (elf.spieler[k] >= 0) Spiele_Erweitertes_Ereignis(elf.wettbewerb, elf.spieler[k], kElfDesTages, -1);
    // With rule 2 of the competition its team of the day is presented.
    if (Wettbewerb_Get_Regel(elf.wettbewerb, 2)) Spielfeld_Elf_Des_Tages(elf.wettbewerb, elf.spieler, elf.team);
  }
  // The matches end after the reports: nothing of theirs is kept.
  t.berichte.clear();
}

int32_t Spielfeld_Praemie_Pro_Spieler(int32_t zaehler, int32_t liga_stufe) {
  // The level counts in whole tenths (67 % pays as 60 %): the promise is a
  // thousand a counter point at the top level, in steps of a hundred.
  return zaehler * (liga_stufe * 1000 / 10000) * 100;
}

void Spielfeld_Praemie_Strafe(Spielfeld* s, int32_t seite, int32_t spieler) {
  if (!s || seite < 0 || seite > 1 || !Spielfeld_Modul_Bereit()) return;
  Vermerk vermerke[6];
  Spielbericht b;
  b.s = s;
  b.vermerke = vermerke;
  int zaehler = 0;
  Lauf l{b, nullptr, zaehler};
  praemie_strafe_vermerken(l, *s, seite, spieler);
  ausfuehren(b, nullptr, Manager_Teams{});
}
