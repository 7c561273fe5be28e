// The clubs, players and officials of the demo league system: "1_team.cfg",
// "1_spieler.cfg" and "1_personal.cfg". The clubs and their numbers come from
// the shared league list, so the team file agrees with the competition file.
// Every person is made up from invented syllables.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_liga.h"
#include "demogen.h"
#include "records/bank.h"
#include "host/cp1252.h"
#include "records/team_config.h"
#include "platform/read_config.h"
#include "platform/zufall.h"

namespace {

constexpr int kSpielerProVerein = 22;
constexpr int kJugendspieler = 100;

int zufall(int lo, int hi) { return Zufall_Bereich(lo, hi); }

// Per language: beginnings and endings of surnames, and first names.
const char* const kNamenVorne[4][16] = {{"Brem", "Dorn", "Falk", "Gund", "Hels", "Karb", "Lind", "Merk", "Nolt", "Prag",
                                         "Rost", "Selm", "Tamm", "Wend", "Zorb", "Ulf"},
                                        {"Alv", "Bel", "Corv", "Dal", "Esc", "Ferr", "Gal", "Ibar", "Lor", "Mald",
                                         "Nav", "Orv", "Pel", "Ruv", "Sal", "Tov"},
                                        {"Skar", "Berk", "Hagl", "Sund", "Ask", "Dahv", "Engh", "Fjel", "Holv", "Lunk",
                                         "Nors", "Rosk", "Sjov", "Strov", "Vikk", "Ekv"},
                                        {"Nov", "Kov", "Petr", "Mar", "Hor", "Jan", "Rad", "Pav", "Zel", "Dvor", "Bren",
                                         "Kral", "Sed", "Mil", "Stan", "Vuk"}};
const char* const kNamenHinten[4][12] = {
    {"ke", "mann", "berger", "ler", "ing", "rich", "horst", "wald", "hoff", "ert", "inger", "sen"},
    {"aro", "ez", "ino", "ales", "edo", "illa", "ondo", "ura", "ente", "isco", "ado", "eira"},
    {"qvist", "gren", "strom", "berg", "lund", "man", "sen", "dal", "ner", "holm", "by", "son"},
    {"ak", "ic", "ovic", "enko", "ski", "ek", "an", "ar", "cek", "ko", "uk", "ev"}};
const char* const kVornamen[4][16] = {{"Jonas", "Lukas", "Felix", "Timo", "Marek", "Sven", "Nils", "Jannik", "Oskar",
                                       "Henrik", "Malte", "Till", "Bastian", "Ole", "Kai", "Ruben"},
                                      {"Mateo", "Iker", "Dario", "Sergio", "Alvaro", "Hugo", "Teo", "Ramiro", "Bruno",
                                       "Elio", "Gael", "Nico", "Marco", "Lisandro", "Tomas", "Adrian"},
                                      {"Arvid", "Bjarne", "Eskil", "Frode", "Gunnar", "Halvar", "Ivar", "Jarl", "Kjell",
                                       "Leif", "Magnus", "Njal", "Olav", "Rune", "Sigurd", "Torben"},
                                      {"Anton", "Bohdan", "Dusan", "Filip", "Goran", "Igor", "Jakub", "Karel", "Luka",
                                       "Marko", "Ondrej", "Pavel", "Radek", "Stefan", "Vojta", "Zoran"}};
const char* const kStadien[4] = {"Stadion an der %s", "%s-Arena", "Sportpark %s", "Waldstadion %s"};

std::string nachname(int sprache) {
  // The ending is drawn before the stem, one draw after the other: the string's
  // operator+ is a call, and the order of a call's arguments is the
  // compiler's choice (gcc took the ending first), so the demo's names would
  // depend on the compiler that built the generator.
  const int hinten = zufall(0, 11);
  const int vorne = zufall(0, 15);
  return std::string(kNamenVorne[sprache][vorne]) + kNamenHinten[sprache][hinten];
}
std::string vorname(int sprache) { return kVornamen[sprache][zufall(0, 15)]; }
int sprache(const Demo_Ligasystem& s, int nation) { return s.nationen[static_cast<std::size_t>(nation)].sprache; }

struct Text {
  std::string text;
  Text& zeile(const std::string& befehl, const std::string& wert = "") {
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "\t%-24s", befehl.c_str());
    text += (wert.empty() ? "\t" + befehl : puffer + wert) + "\r\n";
    return *this;
  }
  Text& zahl(const std::string& befehl, int wert) { return zeile(befehl, std::to_string(wert)); }
  Text& name(const std::string& befehl, const std::string& wert) { return zeile(befehl, "\"" + wert + "\""); }
};

std::string kopf(const char* was) {
  return std::string("; ") + was + " des Demo-Ligasystems\r\n; Alle Namen sind frei erfunden.\r\n\r\nCHECKSUMME " +
         std::string(DEMO_CHECKSUMMEN_FELD, ' ') + "\r\n";
}

// What a club's players are made of: the band of their main attributes.
struct Stufe {
  int lo, hi;
};
// The band the game fits a league's players into at a new game: the league
// system's levels (at least four) share the scale from the top down, each
// widened a little at both ends.
Stufe stufe_von(int ebenen, int liga) {
  if (liga < 0) return {260, 480};
  const int l = std::max(ebenen, 4);
  const int schritt = 999 / l;
  const int weite = 1 + 100 / l;
  const int unten = (l - liga - 1) * schritt;
  return {std::max(unten - weite, 1), std::min(unten + schritt + weite, 999)};
}
// The band of one club's players within its league's.
constexpr int kVereinsBreite = 60;

// A club's own band within its league's: the league's clubs range from the
// champions to the strugglers, as real leagues do. Its clubs are spread evenly
// over the league's band in an order of their own (not their numbers), and a
// club's players lie within its band.
Stufe verein_stufe(const Demo_Ligasystem& s, const Demo_Verein& v) {
  if (v.liga < 0) return stufe_von(0, v.liga);
  const std::vector<std::vector<int>>& ebenen = s.nationen[static_cast<std::size_t>(v.nation)].ligen;
  const Stufe liga = stufe_von(static_cast<int>(ebenen.size()), v.liga);
  const std::vector<int>& vereine = ebenen[static_cast<std::size_t>(v.liga)];
  const int n = static_cast<int>(vereine.size());
  int platz = 0;
  for (int i = 0; i < n; ++i)
    if (vereine[static_cast<std::size_t>(i)] == v.nummer) platz = i;
  if (n < 2) return liga;
  // A fixed shuffle of the places: 7 is prime to every league size but 7, 14
  // and 21, for which 11 serves.
  const int schritt = n % 7 == 0 ? 11 : 7;
  const int rang = (platz * schritt + v.nation) % n;
  // The clubs' bands stay inside the league's, off its edges.
  const int breite = kVereinsBreite;
  const int rand = 10;
  const int mitte = liga.hi - rand - breite / 2 - (liga.hi - liga.lo - 2 * rand - breite) * rang / (n - 1);
  return {mitte - breite / 2, mitte + breite / 2};
}

struct Spieler_Plan {
  int nummer;
  int nation;
  int alter_lo, alter_hi;
  Stufe stufe;
  int position;  // 0 keeper, 1 defence, 2 midfield, 3 attack
  int rueckennummer;
};

void spieler_schreiben(std::string& datei, const Spieler_Plan& p, const Demo_Ligasystem& s) {
  Text t;
  t.text = "\r\nNEUER_SPIELER\r\n";
  // Now and then a player from another nation.
  const int nationen = static_cast<int>(s.nationen.size());
  int herkunft = p.nation;
  if (zufall(1, 10) == 1) herkunft = nationen == 2 ? 1 - p.nation : (p.nation + zufall(1, nationen - 1)) % nationen;
  t.zahl("NUMMER", p.nummer)
      .name("NAME", nachname(sprache(s, herkunft)))
      .name("VORNAME", vorname(sprache(s, herkunft)));
  t.zahl("GRAFIK_NR", p.nummer).name("NATION", s.nationen[static_cast<std::size_t>(herkunft)].name);
  t.zahl("GROESSE", p.position == 0 ? zufall(182, 200) : zufall(168, 194));
  t.zahl("ALTER", zufall(p.alter_lo, p.alter_hi));
  static constexpr int kZeilen[4][2] = {{99, 99}, {1, 8}, {9, 17}, {18, 25}};
  const int zeile = p.position == 0 ? 99 : zufall(kZeilen[p.position][0], kZeilen[p.position][1]);
  const int spalte = p.position == 0 ? 99 : zufall(1, 15);
  t.zeile("LIEBLINGSPOS", std::to_string(zeile) + "," + std::to_string(spalte));
  t.zahl("RUECKENNUMMER", p.rueckennummer);
  // Every face part by chance; glasses for one player in three, a beard for one in four.
  const uint32_t augen = static_cast<uint32_t>(zufall(0, 15));
  const uint32_t brille = zufall(0, 2) == 2 ? 1 : 0;
  const uint32_t haare = static_cast<uint32_t>(zufall(0, 20)), kopf = static_cast<uint32_t>(zufall(0, 7));
  const uint32_t nase = static_cast<uint32_t>(zufall(0, 13)), mund = static_cast<uint32_t>(zufall(0, 10));
  const uint32_t bart = zufall(0, 3) == 3 ? 1 + (augen & 1) : 0;
  const uint32_t gesicht = augen | brille << 4 | haare << 8 | kopf << 13 | nase << 16 | mund << 20 | bart << 24;
  t.zahl("GESICHT", static_cast<int>(gesicht) | 1);
  t.zahl("HAUTFARBE", zufall(0, 4)).zahl("HAARFARBE", zufall(0, 4));
  // Main attributes around one base, the player's own line a little stronger.
  const int basis = zufall(p.stufe.lo, p.stufe.hi);
  // clang-format off
  static const char* const kHaupt[9] = {"KRAFT",        "AUSDAUER",  "ZWEIKAMPF", "ÜBERSICHT"_w, "TAKT_VERST",
                                        "TEAMGEIST",    "SPRITZIGKEIT", "DRIBBLING", "TORSCHUSS"};
  // clang-format on
  static constexpr int kVersatz[4][3] = {{0, 0, 0}, {40, -20, -20}, {-15, 40, -20}, {-20, -20, 45}};
  for (int i = 0; i < 9; ++i) {
    const int wert = basis + kVersatz[p.position][i / 3] + zufall(-40, 40);
    t.zahl(kHaupt[i], wert < 1 ? 1 : (wert > 999 ? 999 : wert));
  }
  // The skills follow the player's base as his main attributes do: a strong
  // player crosses, heads and finishes better. Temper and loyalty do not.
  const auto koennen = [&](int lo, int hi) {
    const int wert = basis / 10 + zufall(-25, 25);
    return wert < lo ? lo : (wert > hi ? hi : wert);
  };
  static const char* const kSpezial[8] = {"FLANKEN",    "FREISTOß"_w,  "ELFMETER",   "ECKEN",
                                          "KOPFBALLST", "TORINSTINKT", "ROBUSTHEIT", "NERVENST"};
  for (const char* name : kSpezial) t.zahl(name, koennen(5, 95));
  t.zahl("AGGRESSIV", zufall(5, 95)).zahl("VEREINSTREUE", zufall(5, 95));
  t.zahl("ALLROUNDER", zufall(1, 45));
  if (p.position == 0) {
    t.zahl("TORWART_STAERKE", basis);
    t.zahl("REFLEXE", koennen(30, 95)).zahl("HERAUSLAUFEN", koennen(30, 95)).zahl("STRAFRAUM", koennen(30, 95));
  }
  datei += t.text;
}

struct Bestand {
  std::string spieler;
  std::vector<std::vector<int>> kader;  // per team number: its players
  int naechster = 0;
};

// A squad: two keepers, seven defenders, seven midfielders, six forwards.
void kader_bauen(Bestand& b, int team, int nation, Stufe stufe, const Demo_Ligasystem& s) {
  static constexpr int kLinien[kSpielerProVerein] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};
  for (int i = 0; i < kSpielerProVerein; ++i) {
    const Spieler_Plan p{b.naechster, nation, 17, 35, stufe, kLinien[i], i + 1};
    spieler_schreiben(b.spieler, p, s);
    b.kader[static_cast<std::size_t>(team)].push_back(b.naechster++);
  }
}

std::string liste(const std::vector<int>& nummern, std::size_t von, std::size_t bis) {
  std::string text;
  for (std::size_t i = von; i < bis && i < nummern.size(); ++i)
    text += (i > von ? "," : "") + std::to_string(nummern[i]);
  return text;
}

void spieler_zeilen(Text& t, const std::vector<int>& kader) {
  // Several lines, as an editor would write a long list.
  for (std::size_t i = 0; i < kader.size(); i += 25) t.zeile("SPIELER", liste(kader, i, i + 25));
}

void farben(Text& t, int team) {
  static const char* const kFarben[12] = {"F_TRIKOT_SPIELER", "F_AUSW_TRIKOT_SPIELER", "F_ALTERN_TRIKOT_SPIELER",
                                          "F_HOSE_SPIELER",   "F_AUSW_HOSE_SPIELER",   "F_ALTERN_HOSE_SPIELER",
                                          "F_TRIKOT_WERBUNG", "F_HOSE_STREIFEN",       "F_TRIKOT_TORWART",
                                          "F_HOSE_TORWART",   "F_TRIKOT_TRAINER",      "F_HOSE_TRAINER"};
  const Demo_Vereinsfarben f = Demo_Farben_Von(team);
  const Demo_Farbe schwarz{30, 30, 30}, weiss{240, 240, 240};
  // clang-format off
  const Demo_Farbe teile[12] = {f.hemd,   f.zweite, f.dritte, f.zweite, f.hemd,  f.zweite,
                                f.zweite, f.hemd,   f.torwart, schwarz, schwarz, weiss};
  // clang-format on
  for (int i = 0; i < 12; ++i)
    t.zeile(kFarben[i],
            std::to_string(teile[i].r) + "," + std::to_string(teile[i].g) + "," + std::to_string(teile[i].b));
}

void staerken(Text& t, Stufe stufe) {
  const int mitte = (stufe.lo + stufe.hi) / 2;
  // A line a little stronger or weaker than the club, on the file's scale.
  const auto linie = [mitte] { return std::clamp(mitte + zufall(-60, 60), 10, 990); };
  t.zahl("STAERKE_TOR", linie()).zahl("STAERKE_ABW", linie());
  t.zahl("STAERKE_MIT", linie()).zahl("STAERKE_STU", linie());
  t.zahl("STAERKE_VARIANZ", zufall(5, 30));
  t.zahl("KONDITION", zufall(35, 65)).zahl("TECHNIK", zufall(35, 65)).zahl("INTELLIGENZ", zufall(35, 65));
}

std::string team_datei(const Demo_Ligasystem& s, const Bestand& b, int markt, int jugend, const std::string& info) {
  std::string datei = kopf("Vereine und Nationalteams");
  datei += "INFOTEXT \"" + info + "\"\r\n";
  datei += "LETZTES_TEAM " + std::to_string(jugend) + "\r\n";
  for (const Demo_Nation& n : s.nationen) {
    Text t;
    t.zahl("NUMMER", n.nummer).name("NAME", n.name).name("KURZNAME", Demo_Kurzname(n.name));
    t.zeile("NATIONALTEAM").zeile("LANDNAME").name("NATION", n.name).name("KONTINENT", "Europa");
    t.name("STADT", n.name).name("STADION_NAME", "Nationalstadion " + n.name);
    t.zahl("STADION_SITZPL", 60000).zahl("STADION_STEHPL", 10000).zahl("GRAFIK_NR", n.nummer);
    staerken(t, {650, 850});
    farben(t, n.nummer);
    datei += "\r\nNEUES_TEAM\r\n" + t.text;
  }
  for (const Demo_Verein& v : s.vereine) {
    const Demo_Nation& n = s.nationen[static_cast<std::size_t>(v.nation)];
    const std::string ort = v.name.substr(v.name.find(' ') + 1);
    Text t;
    t.zahl("NUMMER", v.nummer).name("NAME", v.name).name("KURZNAME", v.kurzname);
    t.name("STADT", ort.substr(0, 15)).name("NATION", n.name).name("KONTINENT", "Europa");
    char stadion[64];
    std::snprintf(stadion, sizeof stadion, kStadien[v.nummer % 4], ort.c_str());
    t.name("STADION_NAME", std::string(stadion).substr(0, 29));
    static constexpr int kPlaetze[5] = {30000, 15000, 9000, 7000, 5000};
    const int plaetze = v.liga >= 0 ? kPlaetze[v.liga] : 5000;
    t.zahl("STADION_SITZPL", plaetze + 500 * zufall(0, 20)).zahl("STADION_STEHPL", plaetze / 2 + 250 * zufall(0, 20));
    // The climate: winter and summer temperature, each + 100, and the rain
    // (times 100); the clubs of the southern languages play further south.
    t.zahl("GRAFIK_NR", v.wappen).zeile("KLIMA", n.sprache % 2 == 0 ? "98,121,2000" : "104,126,1200");
    staerken(t, verein_stufe(s, v));
    farben(t, v.wappen);
    spieler_zeilen(t, b.kader[static_cast<std::size_t>(v.nummer)]);
    datei += "\r\nNEUES_TEAM\r\n" + t.text;
  }
  for (int pseudo : {markt, jugend}) {
    Text t;
    t.zahl("NUMMER", pseudo).name("NAME", pseudo == markt ? "TRANSFERMARKT" : "JUGENDTEAM");
    spieler_zeilen(t, b.kader[static_cast<std::size_t>(pseudo)]);
    datei += "\r\nNEUES_TEAM\r\n" + t.text;
  }
  return datei;
}

std::string personal_datei(const Demo_Ligasystem& s, int schiedsrichter) {
  std::string datei = kopf("Schiedsrichter und Assistenten");
  datei += "INFOTEXT \"Unparteiische des Demo-Ligasystems\"\r\n";
  for (int i = 0; i < 3 * schiedsrichter; ++i) {
    const bool ist_schiri = i < schiedsrichter;
    const int nation = i % static_cast<int>(s.nationen.size());
    const int sp = sprache(s, nation);
    Text t;
    // The family name is drawn before the first name (as gcc took the
    // operands of the joined name): one draw after the other.
    const std::string familie = nachname(sp);
    const std::string name = vorname(sp) + " " + familie;
    t.zeile(ist_schiri ? "SCHIEDSRICHTER" : "ASSISTENT").name("NAME", name);
    if (ist_schiri) t.zahl("HAERTE", zufall(1, 6)).zahl("AUFMERKSAMKEIT", zufall(1, 6));
    t.zahl("LAND", s.nationen[static_cast<std::size_t>(nation)].nummer);
    datei += "\r\nNEUER_PERSONAL_TYP\r\n" + t.text;
  }
  return datei;
}

}  // namespace

DEMOGEN_SCHRITT(21, "clubs, players and officials")(const Demo_Ziel& ziel) {
  const Demo_Ligasystem& s = Demo_Liga_System(ziel.groesse);
  const bool klein = ziel.groesse == Demo_Groesse::Klein, gross = ziel.groesse == Demo_Groesse::Gross;
  const int nationen = static_cast<int>(s.nationen.size());
  // Started first: the generator's first draw would otherwise start it then,
  // warming it up by a number of draws taken from the clock, and the same
  // installation would come out different from run to run.
  Zufall_Init();
  Zufall_Set_Seed(1999);
  const int markt = s.team_anzahl;
  const int jugend = s.team_anzahl + 1;
  // A club beyond the bank's balances could neither pay nor be paid.
  if (jugend >= BANK_TEAMS) {
    std::fprintf(stderr, "veltra_demogen: %d teams, but the bank keeps balances for %d\n", jugend + 1, BANK_TEAMS);
    return false;
  }
  Bestand b;
  b.kader.resize(static_cast<std::size_t>(jugend + 1));
  for (const Demo_Verein& v : s.vereine) kader_bauen(b, v.nummer, v.nation, verein_stufe(s, v), s);
  const int marktspieler = klein ? 40 : (gross ? TEAM_CONFIG_MAX_TRANSFERMARKT : 200);
  for (int i = 0; i < marktspieler; ++i) {
    const Spieler_Plan p{b.naechster, i % nationen, 18, 34, {250, 650}, i % 8 == 0 ? 0 : 1 + i % 3, 1 + i % 40};
    spieler_schreiben(b.spieler, p, s);
    b.kader[static_cast<std::size_t>(markt)].push_back(b.naechster++);
  }
  for (int i = 0; i < kJugendspieler; ++i) {
    const Spieler_Plan p{b.naechster, i % nationen, 16, 18, {120, 360}, i % 10 == 0 ? 0 : 1 + i % 3, 1 + i % 40};
    spieler_schreiben(b.spieler, p, s);
    b.kader[static_cast<std::size_t>(jugend)].push_back(b.naechster++);
  }

  const std::string ordner = ziel.app + "/config_files/";
  std::string spieler = kopf("Spieler") + "INFOTEXT \"Spieler des Demo-Ligasystems\"\r\nLETZTER_SPIELER " +
                        std::to_string(b.naechster - 1) + "\r\n" + b.spieler;
  const std::string info = gross ? "Gro\xDF"
                                   "es Demo-Ligasystem: acht Nationen mit vier oder f\xFC"
                                   "nf Ligen, Pokalen "
                                   "und Kontinentalwettbewerben"
                                 : "Demo-Ligasystem: zwei Nationen mit je zwei Ligen und Pokal";
  std::string teams = team_datei(s, b, markt, jugend, info);
  std::string personal = personal_datei(s, klein ? 8 : (gross ? 80 : 24));
  return Demo_Checksumme_Eintragen(ziel, CONFIG_SPIELER, -1, ordner + "1_spieler.cfg", spieler) &&
         Demo_Checksumme_Eintragen(ziel, CONFIG_TEAM, -1, ordner + "1_team.cfg", teams) &&
         Demo_Checksumme_Eintragen(ziel, CONFIG_PERSONAL, -1, ordner + "1_personal.cfg", personal);
}
