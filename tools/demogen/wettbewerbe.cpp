// The competitions of the demo league system ("1_wettbewerb.cfg") and the alias
// file they and the other configuration files refer to ("1_wettbewerb_alias.cfg").
//
// Per nation: its leagues, one per level, with promotion and relegation between
// neighbouring levels, and a knock-out cup with extra time and penalties. Above
// them an international cup: a two-legged qualification round, a group stage of
// one group per nation played in parallel and knock-out rounds, fed by the
// places of the first leagues. The large system adds a second international
// cup, a knock-out of the first leagues' next places.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "demo_liga.h"
#include "demogen.h"
#include "host/cp1252.h"
#include "platform/read_config.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_config.h"

namespace {

struct Block {
  std::string text;

  Block& zeile(const std::string& befehl, const std::string& wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "\t%-29s", befehl.c_str());
    text += puffer + wert + "\r\n";
    return *this;
  }
  Block& zahl(const std::string& befehl, int wert) { return zeile(befehl, std::to_string(wert)); }
  Block& schalter(const std::string& befehl, bool an) { return zeile(befehl, an ? "JA" : "NEIN"); }
  Block& verweis(const std::string& befehl, const std::string& alias) {
    return zeile(befehl, alias.empty() ? "NIX" : "#" + alias);
  }
  Block& liste(const std::string& befehl, const std::vector<std::string>& teile) {
    std::string wert;
    for (std::size_t i = 0; i < teile.size(); ++i) wert += (i ? "," : "") + teile[i];
    return zeile(befehl, wert);
  }
};

// The settings every competition states, whatever it is.
struct Regeln {
  std::string name, gruppe, alias, super_art;
  int teams = 0;
  std::vector<const char*> modus;
  int wochentag = 0;
  int quote = 80;
  int startwoche = 5, endwoche = 45, spielfrei_start = 24, spielfrei_ende = 27;
  int spieltage = -1;  // -1: derived by the game
  int parallel = 1;
  std::vector<int> weiterkomm;
  std::vector<std::vector<std::string>> quali_fuer;
  int sieger = -1;
  std::string visuell_nachfolger, visuell_parallel, parallelgruppe, nachfolgerunde;
  std::vector<int> startteilnehmer;
  std::vector<std::string> auffuellen;
  std::vector<std::string> quali_land;
  int best_of = 1;
  int halbzeit = 45, halbzeit_verl = 15, halbzeiten = 2, halbzeiten_verl = 2;
  int alle_x_jahre = 1, startjahr = 0, land = 0;
  std::vector<int> wer_gegen_wen;
  std::vector<const char*> rundentext;
  int erste_gelb = 5, intervall_gelb = 3;
  int grafik = 0, audio = 0;
  int ausrichter = -1, ausrichter_stadion = -1;
  int wichtig = 50;
  int sieg_praemie = 0, unentschieden_praemie = 0;
  bool pokal_praemie = false, basisliga = false, amateur_liga = false, mischen = false;
  int aus_ligabaum = 0;
  bool quali_zu_saisonstart = false, mehrmals = false, golden_goal = false, zwei_wochen = false;
  int kalender_position = 0;
  int qualiwoche = 0;
};

std::string alias_von_team(int nummer, const Demo_Ligasystem& s) {
  for (const auto& n : s.nationen)
    if (n.nummer == nummer) return n.alias;
  for (const auto& v : s.vereine)
    if (v.nummer == nummer) return v.alias;
  return std::to_string(nummer);
}

void schreiben(std::string& datei, const Regeln& r, const Demo_Ligasystem& s) {
  Block b;
  b.zeile("NAME", "\"" + r.name + "\"");
  if (!r.gruppe.empty()) b.zeile("GRUPPEN_NAME", "\"" + r.gruppe + "\"");
  b.zeile("IDENTIFIKATION", r.alias).zahl("TEAMS", r.teams);
  for (const char* m : r.modus) b.zeile("MODUS", m);
  b.verweis("SUPER_ART", r.super_art).zeile("WOCHENTAG", Wettbewerb_Wochentag_Namen[r.wochentag]);
  b.zahl("QUOTE_WOCHENTAG", r.quote).zahl("STARTWOCHE", r.startwoche).zahl("ENDWOCHE", r.endwoche);
  b.zahl("SPIELFREI_START", r.spielfrei_start).zahl("SPIELFREI_ENDE", r.spielfrei_ende);
  if (r.spieltage >= 0) b.zahl("SPIELTAGE", r.spieltage);
  b.zahl("ANZ_PARALLEL_GRUPPEN", r.parallel);
  for (int w : r.weiterkomm) b.zahl("WEITERKOMM_ANZ", w);
  for (const auto& q : r.quali_fuer) {
    std::vector<std::string> teile;
    for (const auto& a : q) teile.push_back(a.empty() ? "NIX" : "#" + a);
    b.liste("QUALI_FUER", teile);
  }
  if (r.sieger >= 0) b.zeile("SIEGER", "#" + alias_von_team(r.sieger, s));
  b.verweis("VISUELL_NACHFOLGER", r.visuell_nachfolger).verweis("VISUELL_PARALLEL", r.visuell_parallel);
  b.verweis("PARALLELGRUPPE", r.parallelgruppe).verweis("NACHFOLGERUNDE", r.nachfolgerunde);
  // At most 64 entrants a line: a line of a configuration file holds 2999 characters.
  for (std::size_t von = 0; von < r.startteilnehmer.size(); von += 64) {
    std::vector<std::string> teile;
    for (std::size_t i = von; i < von + 64 && i < r.startteilnehmer.size(); ++i)
      teile.push_back("#" + alias_von_team(r.startteilnehmer[i], s));
    b.liste("STARTTEILNEHMER", teile);
  }
  for (const auto& a : r.auffuellen) b.zeile("AUFFUELL_MIT_TEAMS", a);
  for (const auto& q : r.quali_land) b.zeile("QUALI_LAND", q);
  b.zahl("BEST_OF_X", r.best_of).zahl("HALBZEIT_LAENGE", r.halbzeit).zahl("HALBZEIT_LAENGE_VERL", r.halbzeit_verl);
  b.zahl("ANZ_HALBZEITEN", r.halbzeiten).zahl("ANZ_HALBZEITEN_VERL", r.halbzeiten_verl);
  b.zahl("ALLE_X_JAHRE", r.alle_x_jahre).zahl("STARTJAHR", r.startjahr);
  b.zeile("LAND", "#" + alias_von_team(r.land, s));
  if (!r.wer_gegen_wen.empty()) {
    std::vector<std::string> teile;
    for (int p : r.wer_gegen_wen) teile.push_back(std::to_string(p));
    b.liste("WER_GEGEN_WEN", teile);
  }
  for (const char* t : r.rundentext) b.zeile("RUNDENTEXT", t);
  b.zahl("ERSTE_GELBSPERRE", r.erste_gelb).zahl("INTERVALL_GELBSPERRE", r.intervall_gelb);
  b.zahl("GRAFIK_NUMMER", r.grafik).zahl("AUDIO_NUMMER", r.audio);
  b.zahl("AUSRICHTER", r.ausrichter).zahl("AUSRICHTER_STADION", r.ausrichter_stadion).zahl("WICHTIG", r.wichtig);
  b.zahl("SIEG_PRAEMIE", r.sieg_praemie).zahl("UNENTSCHIEDEN_PRAEMIE", r.unentschieden_praemie);
  b.schalter("POKAL_PRAEMIE", r.pokal_praemie).schalter("BASISLIGA", r.basisliga);
  b.schalter("AMATEUR_LIGA", r.amateur_liga).schalter("QUALIFIKANTEN_MISCHEN", r.mischen);
  b.zahl("ANZ_QUALI_AUS_LIGABAUM", r.aus_ligabaum).schalter("QUALI_ZU_SAISONSTART", r.quali_zu_saisonstart);
  b.schalter("MEHRMALS_PRO_JAHR", r.mehrmals).schalter("GOLDEN_GOAL", r.golden_goal);
  b.schalter("RUECKSPIEL_NACH_ZWEI_WOCHEN", r.zwei_wochen).zahl("KALENDER_POSITION", r.kalender_position);
  b.zahl("QUALIWOCHE", r.qualiwoche);
  datei += "\r\nNEUER_WETTBEWERB\r\n" + b.text;
}

// Qualification targets of a league's places: `ziele` gives the target per
// place, from place 0.
std::vector<std::string> plaetze(int teams, const std::vector<std::pair<int, std::string>>& bereiche,
                                 const std::string& sonst) {
  std::vector<std::string> ziele(static_cast<std::size_t>(teams), sonst);
  int p = 0;
  for (const auto& [anzahl, ziel] : bereiche)
    for (int i = 0; i < anzahl && p < teams; ++i) ziele[static_cast<std::size_t>(p++)] = ziel;
  return ziele;
}

// The name of a nation's league of a level.
std::string liga_name(std::size_t nation, const Demo_Nation& n, int ebene) {
  static const char* const kDeutsch[5] = {"Erste Liga", "Zweite Liga", "Dritte Liga", "Regionalliga", "Oberliga"};
  static const char* const kSued[5] = {"Primera", "Segunda", "Tercera", "Cuarta", "Quinta"};
  if (nation == 0) return kDeutsch[ebene];
  if (nation == 1) return std::string(kSued[ebene]) + " Sudavia";
  return n.name + " Liga " + std::to_string(ebene + 1);
}

// Round names of a knock-out of `runden` rounds, the final last.
std::vector<const char*> ko_runden(int runden) {
  static const char* const kFrueh[3] = {"1.RUNDE", "2.RUNDE", "3.RUNDE"};
  static const char* const kSpaet[4] = {"ACHTELFINALE", "VIERTELFINALE", "HALBFINALE", "FINALE"};
  std::vector<const char*> namen;
  for (int r = 0; r < runden - 4 && r < 3; ++r) namen.push_back(kFrueh[r]);
  for (int r = runden < 4 ? 4 - runden : 0; r < 4; ++r) namen.push_back(kSpaet[r]);
  return namen;
}

int runden_von(int teams) {
  int runden = 0;
  for (int t = teams; t > 1; t /= 2) ++runden;
  return runden;
}

std::string wettbewerbe(const Demo_Ligasystem& s, Demo_Groesse groesse) {
  const bool klein = groesse == Demo_Groesse::Klein, gross = groesse == Demo_Groesse::Gross;
  const int nationen = static_cast<int>(s.nationen.size());
  const int auf_ab = klein ? 1 : 3;              // promoted and relegated clubs
  const int direkt = klein ? 1 : 3;              // first-league places straight into the groups
  const int quali = 2;                           // first-league places into the qualification
  const int stern = gross ? 4 : 0;               // first-league places into the second international cup
  const int gruppen_teams = direkt + quali / 2;  // per group: a nation's direct places and one qualifier
  const int int_grafik = DEMO_INT_GRAFIK;
  std::string datei;
  datei +=
      "; DIESES FILE ERLAUBT DIE KONFIGURATION DER AUSGESPIELTEN WETTBEWERBE\r\n"
      "; IM 'VELTRA RIRUDOZIDIZIDUR'.\r\n"
      "; \xC4NDERUNGEN K\xD6NNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES F\xDCHREN!\r\n"
      "; BITTE SICHERN SIE SICH VOR EVENTUELLEN \xC4NDERUNGEN DIESES ORIGINALFILE.\r\n\r\n";
  datei += "CHECKSUMME " + std::string(DEMO_CHECKSUMMEN_FELD, ' ') + "\r\n";
  if (gross)
    datei +=
        "INFOTEXT \"Gro\xDF"
        "es Demo-Ligasystem: acht Nationen mit vier oder f\xFC"
        "nf Ligen und Pokal, dazu zwei "
        "Kontinentalwettbewerbe\"\r\n";
  else
    datei += "INFOTEXT \"Demo-Ligasystem: zwei Nationen mit je zwei Ligen und Pokal, dazu der Kontinentalpokal\"\r\n";
  datei += "VERSION \"" + std::to_string(200) + "\"\r\n";

  static constexpr int kWichtig[5] = {80, 60, 45, 35, 25};
  static constexpr int kSieg[5] = {50000, 20000, 8000, 4000, 2000};
  static constexpr int kUnentschieden[5] = {15000, 6000, 2500, 1200, 600};
  for (std::size_t nat = 0; nat < s.nationen.size(); ++nat) {
    const Demo_Nation& n = s.nationen[nat];
    const int ebenen = static_cast<int>(n.ligen.size());
    const std::string pokal = "POKAL_" + n.kuerzel;
    auto liga_alias = [&](int ebene) { return "LIGA" + std::to_string(ebene + 1) + "_" + n.kuerzel; };
    for (int ebene = 0; ebene < ebenen; ++ebene) {
      const std::vector<int>& liga = n.ligen[static_cast<std::size_t>(ebene)];
      const int teams = static_cast<int>(liga.size());
      const std::string hier = liga_alias(ebene);
      Regeln a;
      a.name = liga_name(nat, n, ebene);
      a.alias = hier;
      a.super_art = "LIGEN_" + n.kuerzel;
      a.teams = teams;
      a.modus = {"RUECKSPIELE", "HEIMRECHT", "ENGLISCHE_TABELLE"};
      // Twenty clubs play 38 match days: more than the Saturdays between weeks
      // 5 and 45, and the weekdays between are the cups' of every nation.
      if (teams > 18) a.startwoche = 3, a.endwoche = 47;
      // Next season's league: the best go up, the last go down, the others stay.
      std::vector<std::string> liga_ziele(static_cast<std::size_t>(teams), hier);
      for (int p = 0; p < auf_ab; ++p) {
        if (ebene > 0) liga_ziele[static_cast<std::size_t>(p)] = liga_alias(ebene - 1);
        if (ebene + 1 < ebenen) liga_ziele[static_cast<std::size_t>(teams - 1 - p)] = liga_alias(ebene + 1);
      }
      a.weiterkomm = {teams};
      a.quali_fuer = {liga_ziele};
      if (ebene == 0) {
        a.weiterkomm.push_back(direkt + quali + stern);
        std::vector<std::pair<int, std::string>> int_plaetze = {{direkt, "INT_GRUPPE_A"}, {quali, "INT_QUALI"}};
        if (stern > 0) int_plaetze.push_back({stern, "STERNPOKAL"});
        a.quali_fuer.push_back(plaetze(teams, int_plaetze, ""));
      }
      // Every club of the cup's levels plays next season's cup.
      if (ebene < n.pokal_ebenen) {
        a.weiterkomm.push_back(teams);
        a.quali_fuer.push_back(plaetze(teams, {}, pokal));
      }
      a.sieger = liga[ebene == 0 ? 1 : 0];
      if (ebene + 1 < ebenen) a.visuell_nachfolger = liga_alias(ebene + 1);
      a.startteilnehmer = liga;
      a.land = n.nummer;
      a.grafik = ebene;
      a.audio = 1;
      a.wichtig = kWichtig[ebene];
      a.sieg_praemie = kSieg[ebene];
      a.unentschieden_praemie = kUnentschieden[ebene];
      if (ebene > 0) a.erste_gelb = a.intervall_gelb = 5;
      a.basisliga = true;
      a.kalender_position = 0;
      a.qualiwoche = 3;
      schreiben(datei, a, s);
    }

    Regeln c;
    c.name = nat == 0 ? WETTBEWERB_POKAL_NAME : nat == 1 ? "Copa Sudavia" : n.name + " Pokal";
    c.alias = pokal;
    c.super_art = "POKAL_" + n.kuerzel;
    for (int ebene = 0; ebene < n.pokal_ebenen; ++ebene) {
      const std::vector<int>& liga = n.ligen[static_cast<std::size_t>(ebene)];
      c.startteilnehmer.insert(c.startteilnehmer.end(), liga.begin(), liga.end());
    }
    c.startteilnehmer.insert(c.startteilnehmer.end(), n.pokal.begin(), n.pokal.end());
    c.teams = static_cast<int>(c.startteilnehmer.size());
    c.modus = {"KO_SYSTEM", "VERLAENGERUNG", "ELFMETERSCHIESSEN", "LOSEN", "AMATEUR_HEIMRECHT", "HEIMRECHT"};
    c.wochentag = 4;
    c.quote = 100;
    c.startwoche = 6;
    c.endwoche = 44;
    c.weiterkomm = {1};
    c.quali_fuer = {{""}};
    c.sieger = n.ligen[0][0];
    // The league clubs come from the league tables; the cup clubs are drawn anew each season.
    if (!n.pokal.empty())
      c.auffuellen = {std::to_string(n.pokal.front()) + "," + std::to_string(n.pokal.back()) + "," +
                      std::to_string(n.pokal.size())};
    c.land = n.nummer;
    c.rundentext = ko_runden(runden_von(c.teams));
    c.erste_gelb = 2;
    c.intervall_gelb = 2;
    c.grafik = DEMO_POKAL_GRAFIK;
    c.audio = 2;
    c.ausrichter = -1;
    c.wichtig = 65;
    c.sieg_praemie = 100000;
    c.pokal_praemie = true;
    c.kalender_position = 1;
    c.qualiwoche = 2;
    schreiben(datei, c, s);
  }

  // The international cup.
  const std::string int_art = "KONTINENTAL";
  Regeln q;
  q.name = "Kontinentalpokal";
  q.gruppe = "Qualifikation";
  q.alias = "INT_QUALI";
  q.super_art = int_art;
  q.teams = nationen * quali;  // the qualifiers of every nation
  q.modus = {"KO_SYSTEM", "RUECKSPIELE", "AUSWTORE_DOPPELT", "VERLAENGERUNG", "LOSEN", "SCHIRI_NICHT_AUS_TEAMLAND"};
  q.wochentag = 3;
  q.startwoche = 4;
  q.endwoche = 8;
  q.spieltage = 1;
  q.weiterkomm = {q.teams / 2};
  q.quali_fuer = {std::vector<std::string>(static_cast<std::size_t>(q.teams / 2), "INT_GRUPPE_A")};
  q.nachfolgerunde = "INT_GRUPPE_A";
  for (const Demo_Nation& n : s.nationen) q.quali_land.push_back("#" + n.alias + "," + std::to_string(quali));
  q.auffuellen = {std::to_string(s.vereine.front().nummer) + "," + std::to_string(s.vereine.back().nummer) + ",2"};
  q.best_of = 2;
  q.land = s.nationen[0].nummer;
  q.rundentext = {"QUALIFIKATIONSRUNDE"};
  q.grafik = int_grafik;
  q.audio = 3;
  q.wichtig = 70;
  q.sieg_praemie = 150000;
  q.unentschieden_praemie = 50000;
  q.pokal_praemie = true;
  q.mischen = true;
  q.quali_zu_saisonstart = true;
  q.zwei_wochen = true;
  q.kalender_position = 2;
  q.qualiwoche = 1;
  schreiben(datei, q, s);

  // One group per nation, played in parallel.
  const int gruppen = nationen;
  auto gruppe = [](int g) { return std::string("INT_GRUPPE_") + static_cast<char>('A' + g); };
  for (int g = 0; g < gruppen; ++g) {
    Regeln r;
    r.name = "Kontinentalpokal";
    r.gruppe = std::string("Gruppe ") + static_cast<char>('A' + g);
    r.alias = gruppe(g);
    r.super_art = int_art;
    r.teams = gruppen_teams;
    // Drawn: the groups' entrants are mixed when they start, and the draw is shown.
    r.modus = {"RUECKSPIELE",      "HEIMRECHT", "ENGLISCHE_TABELLE", "SCHIRI_NICHT_AUS_TEAMLAND",
               "EINNAHMEN_TEILEN", "LOSEN"};
    r.wochentag = 3;
    r.startwoche = 10;
    r.endwoche = 30;
    r.parallel = gruppen;
    // The two best of each group, ranked across the groups.
    r.weiterkomm = {2 * gruppen};
    r.quali_fuer = {plaetze(gruppen_teams, {{2, "INT_KO"}}, "")};
    r.visuell_parallel = gruppe((g + 1) % gruppen);
    if (g + 1 < gruppen) r.parallelgruppe = gruppe(g + 1);
    r.nachfolgerunde = "INT_KO";
    // In the first season no league table has sent clubs yet: drawn clubs take the places.
    r.auffuellen = {std::to_string(s.vereine.front().nummer) + "," + std::to_string(s.vereine.back().nummer) + "," +
                    std::to_string(gruppen_teams)};
    r.land = s.nationen[0].nummer;
    r.rundentext = {"VORRUNDE"};
    r.erste_gelb = 3;
    r.intervall_gelb = 2;
    r.grafik = int_grafik + 1;
    r.audio = 3;
    r.wichtig = 85;
    r.sieg_praemie = 300000;
    r.unentschieden_praemie = 100000;
    r.mischen = true;
    r.kalender_position = 2;
    // A qualification week ends on the first day of the calendar week of the
    // same number: starting in week 10, the groups start after the last match
    // of the qualification round (calendar week 8) and before their own first.
    r.qualiwoche = 10;
    schreiben(datei, r, s);
  }

  Regeln k;
  k.name = "Kontinentalpokal";
  k.gruppe = "Endrunde";
  k.alias = "INT_KO";
  k.super_art = int_art;
  k.teams = 2 * gruppen;
  k.modus = {"KO_SYSTEM",        "RUECKSPIELE",  "VERLAENGERUNG",
             "AUSWTORE_DOPPELT", "SUDDEN_DEATH", "SCHIRI_NICHT_AUS_TEAMLAND",
             "AUSRICHTER_DABEI"};
  k.wochentag = 3;
  k.startwoche = 32;
  k.endwoche = 46;
  k.weiterkomm = {1};
  // Ranked across the groups, winners first: the best winner meets the weakest
  // runner-up, and so on, alternating home and away.
  for (int i = 0; i < gruppen; ++i) {
    const int oben = i, unten = k.teams - 1 - i;
    k.wer_gegen_wen.push_back(i % 2 == 0 ? oben : unten);
    k.wer_gegen_wen.push_back(i % 2 == 0 ? unten : oben);
  }
  k.land = s.nationen[0].nummer;
  k.best_of = 2;
  k.halbzeit_verl = 15;
  k.rundentext = ko_runden(runden_von(k.teams));
  k.erste_gelb = 2;
  k.intervall_gelb = 1;
  k.grafik = int_grafik + 2;
  k.audio = 4;
  k.ausrichter = s.nationen[1].ligen[0][0];
  k.ausrichter_stadion = 0;
  k.wichtig = 95;
  k.sieg_praemie = 500000;
  k.unentschieden_praemie = 150000;
  k.pokal_praemie = true;
  k.golden_goal = true;
  k.kalender_position = 2;
  k.qualiwoche = 32;  // after the groups' last match day, as above
  schreiben(datei, k, s);

  if (stern > 0) {
    // The second international cup: the next places of every first league, in
    // its first season the clubs standing there in the team file.
    Regeln st;
    st.name = "Sternpokal";
    st.alias = "STERNPOKAL";
    st.super_art = "STERN";
    for (const Demo_Nation& n : s.nationen)
      st.startteilnehmer.insert(st.startteilnehmer.end(), n.ligen[0].begin() + direkt + quali,
                                n.ligen[0].begin() + direkt + quali + stern);
    st.teams = static_cast<int>(st.startteilnehmer.size());
    st.modus = {"KO_SYSTEM", "RUECKSPIELE", "AUSWTORE_DOPPELT", "VERLAENGERUNG", "LOSEN", "SCHIRI_NICHT_AUS_TEAMLAND"};
    st.wochentag = 5;
    st.startwoche = 6;
    st.endwoche = 44;
    st.weiterkomm = {1};
    st.quali_fuer = {{""}};
    st.sieger = s.nationen[2].ligen[0][0];
    st.best_of = 2;
    st.land = s.nationen[0].nummer;
    st.rundentext = ko_runden(runden_von(st.teams));
    st.erste_gelb = 3;
    st.intervall_gelb = 2;
    st.grafik = int_grafik + 3;
    st.audio = 3;
    st.wichtig = 75;
    st.sieg_praemie = 200000;
    st.unentschieden_praemie = 60000;
    st.pokal_praemie = true;
    st.mischen = true;
    st.kalender_position = 2;
    st.qualiwoche = 2;
    schreiben(datei, st, s);
  }
  return datei;
}

std::string alias_datei(const Demo_Ligasystem& s) {
  std::string datei = "; Namen der Nationen und Vereine des Demo-Ligasystems\r\n";
  for (const auto& n : s.nationen) datei += n.alias + " " + std::to_string(n.nummer) + "\r\n";
  for (const auto& v : s.vereine) datei += v.alias + " " + std::to_string(v.nummer) + "\r\n";
  return datei;
}

}  // namespace

DEMOGEN_SCHRITT(20, "competitions")(const Demo_Ziel& ziel) {
  const Demo_Ligasystem& s = Demo_Liga_System(ziel.groesse);
  // An alias named twice would send every reference to it to the first team.
  std::set<std::string> aliase;
  for (const auto& n : s.nationen) aliase.insert(n.alias);
  for (const auto& v : s.vereine) {
    if (aliase.insert(v.alias).second) continue;
    std::fprintf(stderr, "veltra_demogen: the alias %s is made twice\n", v.alias.c_str());
    return false;
  }
  const std::string ordner = ziel.app + "/config_files/";
  std::string datei = wettbewerbe(s, ziel.groesse);
  return Demo_Datei_Schreiben(ordner + "1_wettbewerb_alias.cfg", alias_datei(s)) &&
         Demo_Checksumme_Eintragen(ziel, CONFIG_WETTBEWERB, 0, ordner + "1_wettbewerb.cfg", datei);
}
