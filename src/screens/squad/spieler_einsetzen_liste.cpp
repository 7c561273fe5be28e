/*
 * Builds the player list of the line-up screen: which players it shows, the colour value and order
 * of its rows, the text of its cells, where its columns stand and the small marks behind the
 * names. A colour value is the mean of one 0 to 100 percentage for each chosen sort bit, and it
 * orders the players within their position group. The cell functions turn a display entry into
 * text, and the column layout measures those same texts, so a change to a cell format also moves
 * the columns. The menu functions fill the pickers from tables that the functions handling a pick
 * use too, which keeps entry numbers and bits in step. Goals, scores and cards share one flag, set
 * when the rows are built, that makes the next such query read the match records anew.
 */
#include "screens/squad/spieler_einsetzen_liste.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <utility>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "league/spieler_statistik.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/spieler_einsetzen.h"
#include "records/wettbewerb.h"
#include "records/option.h"

namespace {

// Short form for reading one value of a player; it never writes.
int32_t sp(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }

// Places a value between low and high as 0 to 100: 800 between 750 and 999 gives 50 * 100 / 249 =
// 20. The 64-bit arithmetic keeps a large salary times 100 from overflowing.
int prozent_aus(int64_t wert, int64_t low, int64_t high) {
  // Equal bounds would divide by zero. It also means that a list whose players all have the same
  // figure gives each of them 0.
  if (high <= low) return 0;
  return static_cast<int>(std::clamp<int64_t>((wert - low) * 100 / (high - low), 0, 100));
}

}  // namespace

// Set when a list is built: its first statistics query reads the match
// records anew.
static bool statistik_frisch = true;

int32_t Spieler_Einsetzen_Statistik(int art, int team, int spnr) {
  // The salary comes from the squad record and needs no league, so it is settled before the league
  // lookup. A player who is not in the team counts as 0.
  if (art == STATISTIK_GEHALT)
    return team >= 0 && Teamspieler_Ist_Im_Team(team, spnr) >= 0 ? Teamspieler_Gehalt(team, spnr) : 0;
  // Goals, appearances and scores (goals and assists) count in the club's
  // league, from its match records. Goals and scores come from one query
  // of both event kinds, kept while a list is drawn; a list built anew asks
  // the records again.
  const int32_t liga = team >= 0 && team < Team_Anzahl() ? Wettbewerb_Von_Team(team, true) : -1;
  if (liga < 0) return 0;
  int32_t zweiter = -1, weitere[3] = {};
  int anzahl = 0;
  // This query passes false and leaves the flag alone, so a goals or scores query that follows it
  // still reads the records anew.
  if (art == STATISTIK_EINSAETZE)
    return std::max(Spieler_Get_Spieler_Statistik(spnr, team, SPST_EINSAETZE, &liga, 1, -1, -1, -1, -1, &zweiter,
                                                  &anzahl, weitere, false),
                    0);
  const int32_t scores = Spieler_Get_Spieler_Statistik(spnr, team, SPST_SCORES, &liga, 1, -1, -1, -1, -1, &zweiter,
                                                       &anzahl, weitere, statistik_frisch);
  // Cleared after the first query, so the remaining rows and the second pass over the list do not
  // ask for a new read.
  statistik_frisch = false;
  switch (art) {
    case STATISTIK_TORE: return std::max(weitere[0], 0);
    case STATISTIK_SCORES: return std::max(scores, 0);
    default: return 0;
  }
}

// Turns one sort bit into 0 to 100, where more means a better or higher place in the list. Only
// bits 0 to 8 use low and high, and only bits 28 to 31 use the range in b; the other bits have
// fixed scales. An unknown bit gives 0.
int Spieler_Einsetzen_Prozent(int bit, int spnr, int team, int low, int high, const Farbwert_Bereich& b) {
  int p = 0;
  if (bit >= 0 && bit <= 8) {
    // A goalkeeper's one strength stands in for each of the nine main attributes.
    const int32_t wert = Spieler_Art(spnr) == 0 ? sp(SP_TORWART_STAERKE, spnr) : sp(SP_KRAFT + bit, spnr);
    p = prozent_aus(wert, low, high);
  } else if ((bit >= 9 && bit <= 19) || (bit >= 21 && bit <= 23)) {
    // An attribute the player does not have counts as 0, whatever value is stored for it.
    p = Spieler_Attribut_Vorhanden(spnr, bit, -1) > 0 ? sp(SP_KRAFT + bit, spnr) : 0;
  } else if (bit == 20) {
    p = sp(SP_ERFAHRUNG, spnr) / 3;
  } else if (bit == 24) {
    // 160 cm gives 0 and 200 cm gives 100, so 180 cm gives 50. Heights outside that span are
    // caught by the clamp at the end.
    p = (Spieler_Groesse(spnr) - 160) * 100 / 40;
  } else if (bit == 25) {
    // Younger is better: 35 years give 0, 20 years give 100, and 23 years give 12 * 100 / 15 = 80.
    p = (35 - Spieler_Alter(spnr)) * 100 / 15;
  } else if (bit == FARBSORT_ERSCHOEPFUNG) {
    // Turned round, so that the most rested player gets the highest value.
    p = 100 - Spieler_Erschoepfung(spnr);
  } else if (bit == FARBSORT_FORM) {
    // Form 50 or less gives 0, 75 gives 50 and 100 gives 100.
    p = (Spieler_Form(spnr) - 50) * 2;
  } else if (bit >= 28 && bit <= 31) {
    // Bits 28 to 31 stand for the statistics kinds 0 to 3, the same numbering that indexes min and
    // max.
    const int art = bit - 28;
    p = prozent_aus(Spieler_Einsetzen_Statistik(art, team, spnr), b.min[art], b.max[art]);
  }
  return std::clamp(p, 0, 100);
}

// The whole-number mean of the percentages of all set bits, each with equal weight: 20 for one
// property and 81 for another give 50. Without any set bit there is nothing to divide by, and the
// result is 0.
int Spieler_Einsetzen_Sort_Farbwert(int spnr, int team, int low, int high, uint32_t bits, const Farbwert_Bereich& b) {
  int summe = 0, anzahl = 0;
  for (int bit = 0; bit < FARBSORT_BITS; ++bit)
    if (bits & (1u << bit)) {
      summe += Spieler_Einsetzen_Prozent(bit, spnr, team, low, high, b);
      ++anzahl;
    }
  if (anzahl == 0) {
    Debug_Printf("Spieler_Einsetzen_Sort_Farbwert: sortzahl==0!\n");
    return 0;
  }
  const int wert = summe / anzahl;
  if (wert < 0 || wert > 100) Debug_Printf("Spieler_Einsetzen_Sort_Farbwert: wert falsch!\n");
  return std::clamp(wert, 0, 100);
}

// Fills farben with one colour value per player. The three arrays run in parallel and must hold at
// least anzahl entries; with a null array or an empty list nothing is written.
void Spieler_Einsetzen_Server_Send_Scrollscreen_Data(int low, int high, uint32_t bits, int anzahl, int* farben,
                                                     const int32_t* spieler, const int32_t* teams) {
  if (anzahl <= 0 || farben == nullptr || spieler == nullptr || teams == nullptr) return;
  Farbwert_Bereich b;
  // The range of each chosen statistic has to be complete before the first percentage is taken,
  // hence the separate pass. Goals of 0, 5 and 10 in the list become 0, 50 and 100, so these
  // values compare players within this list only.
  for (int art = 0; art < 4; ++art) {
    if (!(bits & (1u << (28 + art)))) continue;
    for (int i = 0; i < anzahl; ++i) {
      const int32_t v = Spieler_Einsetzen_Statistik(art, teams[i], spieler[i]);
      if (i == 0 || v < b.min[art]) b.min[art] = v;
      if (i == 0 || v > b.max[art]) b.max[art] = v;
    }
  }
  for (int i = 0; i < anzahl; ++i)
    farben[i] = Spieler_Einsetzen_Sort_Farbwert(spieler[i], teams[i], low, high, bits, b);
}

// Picks the bits that really colour the list. Quick mode uses only the quick-sort bits and may
// return 0; otherwise those are masked out, and bit 0 (Kraft) steps in when nothing else is
// chosen, so the mean has something to work on.
uint32_t Spieler_Einsetzen_Farbsort_Wirksam(uint32_t bits, bool schnell) {
  if (schnell) return bits & FARBSORT_SCHNELL;
  bits &= ~FARBSORT_SCHNELL;
  return bits ? bits : 1u;
}

void Spieler_Einsetzen_Zeilen_Ordnen(std::vector<Liste_Zeile>& zeilen) {
  // Forwards first, then midfielders, defenders and goalkeepers.
  auto rang = [](const Liste_Zeile& z) { return 3 - std::clamp<int32_t>(Spieler_Art(z.spnr), 0, 3); };
  // Within a position the higher colour value comes first. The stable sort leaves players with
  // equal values in the order the team list gave them.
  std::stable_sort(zeilen.begin(), zeilen.end(), [&](const Liste_Zeile& a, const Liste_Zeile& b) {
    const int ra = rang(a), rb = rang(b);
    return ra != rb ? ra < rb : a.farbe > b.farbe;
  });
}

// The strength span that the main attributes are measured against: 80 points either side of the
// team's average, cut to 0 to 999. An average of 600 gives 520 to 680, one of 950 gives 870 to
// 999. A negative team keeps the zeroed average and so gets 0 to 80.
void Spieler_Einsetzen_Staerke_Bereich(int team, int* low, int* high) {
  if (low == nullptr || high == nullptr) return;
  if (team >= 0 && team == Team_Transfermarkt()) {
    *low = 750, *high = 999;
    return;
  }
  int32_t werte[TEAM_STAERKE_FELDER] = {};
  if (team >= 0) Team_Staerke(team, TEAM_STAERKE_ALLES, 0, werte);
  const int32_t mitte = werte[TEAM_STAERKE_SCHNITT];
  *low = std::clamp(mitte - 80, 0, 999);
  *high = std::clamp(mitte + 80, 0, 999);
}

// Collects, colours, orders and then cuts the rows, in that order. Bit n of positionen lets in
// players whose Spieler_Art is n, from goalkeepers (1) to forwards (8). A max of 0 or less means
// no limit, and voll may be null. An invalid team or the youth team gives an empty list.
std::vector<Liste_Zeile> Spieler_Einsetzen_Liste_Zeilen(int team, int positionen, bool nur_eingesetzt, uint32_t bits,
                                                        int max, bool* voll) {
  if (voll) *voll = false;
  statistik_frisch = true;
  std::vector<Liste_Zeile> zeilen;
  if (team < 0 || team >= Team_Anzahl() || team == Team_Jugendteam()) return zeilen;
  std::vector<int32_t> alle(MAX_TRANSFERMARKTSPIELER);
  const int filter = nur_eingesetzt ? static_cast<int>(TEAMSP_FLAG_AUFGESTELLT) : 0;
  // The count is held to the buffer's size, and a negative result is treated as no players, so the
  // loop stays inside the array.
  const int n = std::clamp(Teamspieler_Ins_Array(team, alle.data(), static_cast<int>(alle.size()), filter), 0,
                           static_cast<int>(alle.size()));
  for (int i = 0; i < n; ++i) {
    const int32_t art = Spieler_Art(alle[static_cast<std::size_t>(i)]);
    // The range check must come before the shift, which is undefined for a negative count.
    if (art < 0 || art > 3 || !(positionen & (1 << art))) continue;
    // The colour stays 0 until the whole list is known, since the statistics need their range over
    // all rows.
    zeilen.push_back({alle[static_cast<std::size_t>(i)], team, 0});
  }
  int low = 0, high = 999;
  Spieler_Einsetzen_Staerke_Bereich(team, &low, &high);
  std::vector<int32_t> sp_nr, teams;
  for (const Liste_Zeile& z : zeilen) sp_nr.push_back(z.spnr), teams.push_back(z.team);
  std::vector<int> farben(zeilen.size());
  Spieler_Einsetzen_Server_Send_Scrollscreen_Data(low, high, bits, static_cast<int>(zeilen.size()), farben.data(),
                                                  sp_nr.data(), teams.data());
  for (std::size_t i = 0; i < zeilen.size(); ++i) zeilen[i].farbe = farben[i];
  // Ordered before it is cut: a full list loses the last of its goalkeepers,
  // never forwards who happen to stand late in the club's list.
  Spieler_Einsetzen_Zeilen_Ordnen(zeilen);
  // With a max of 50, a list of 51 players keeps 49 rows and sets voll.
  if (max > 0 && static_cast<int>(zeilen.size()) > max) {
    // The last place is the row that says the list is full. A list that
    // holds exactly its maximum shows every player: a full squad of fifty
    // must not lose its last goalkeeper to the note.
    zeilen.resize(static_cast<std::size_t>(max - 1));
    if (voll) *voll = true;
  }
  return zeilen;
}

// The players of a managed team's list in row order, chosen by the state of the manager's icon
// buttons. A team without a manager gives an empty list.
std::vector<int32_t> Spieler_Einsetzen_Liste_Spieler(int team) {
  std::vector<int32_t> v;
  if (team < 0 || team >= Team_Anzahl() || !Team_Hat_Manager(team)) return v;
  auto an = [team](int icon) { return Manager_Icon_Button_Lesen(team, icon) != 0; };
  // 15 is all four positions. It also stays in force when neither the button for all nor a single
  // position is pressed, so the list does not come out empty just because no filter is set.
  int positionen = 15;
  if (!an(EINSETZEN_ICON_ALLE)) {
    const int p = (an(EINSETZEN_ICON_TORHUETER) ? 1 : 0) | (an(EINSETZEN_ICON_ABWEHR) ? 2 : 0) |
                  (an(EINSETZEN_ICON_MITTELFELD) ? 4 : 0) | (an(EINSETZEN_ICON_STUERMER) ? 8 : 0);
    if (p) positionen = p;
  }
  const uint32_t bits = Spieler_Einsetzen_Farbsort_Wirksam(Spieler_Einsetzen_Farbsort(team),
                                                           an(EINSETZEN_ICON_SCHNELL));
  bool voll = false;
  for (const Liste_Zeile& z :
       Spieler_Einsetzen_Liste_Zeilen(team, positionen, an(EINSETZEN_ICON_NUR_ELF), bits, EINSETZEN_ZEILEN, &voll))
    v.push_back(z.spnr);
  return v;
}

namespace {

// clang-format off
const char* const kAnzeigeNamen[ANZEIGE_EINTRAEGE] = {
    "HAUPTATTRIBUTE",        "K+I+T (ges.)",          "Kondition (ges.)",     " -Kraft",
    " -Ausdauer",            " -Zweikampf",           "Intelligenz (ges.)",   " -Übersicht"_w,
    " -Takt. Verständnis"_w, " -Teamgeist",           "Technik (ges.)",       " -Spritzigkeit",
    " -Dribbling",           " -Torschuß"_w,          "SONSTIGES",            " -Gesicht",
    " -Vorname",             " -Rückennummer"_w,      " -Form",               " -Erschöpfung"_w,
    " -Alter",               " -Größe"_w,             " -Scores (Tore+Vorlagen)", " -Tore     (nur Liga)",
    " -Einsätze (nur Liga)"_w, " -Karten   (nur Liga)", " -Gehalt",           " -Bestes Attribut",
    " -Gelernte Attribute",  " -Extra-Kategorie (auf Button)"};
// clang-format on
constexpr int ANZEIGE_UEBERSCHRIFT = 14, ANZEIGE_GESICHT = 15, ANZEIGE_KARTEN = 25;

// A cell's text around its number: "Kraft " 512 "", "" 24 " J.".
struct Zellformat {
  // The text before the number carries its own trailing space, and the text after it its leading
  // one; the formatting adds none.
  const char* vor;
  const char* nach;
};

// The value columns 1..13 and 18..26: the player field and its format (the
// statistics columns name a statistics kind as a negative field: -1 - kind).
struct Wertspalte {
  // eintrag is the index into kAnzeigeNamen and also the bit number in the display mask. The -1 in
  // the negative form is needed so that statistics kind 0 differs from player field 0.
  int eintrag, feld;
  Zellformat format;
};
// Entries that have no row here and are not headings or the face get their text in the switch of
// Spieler_Einsetzen_Zelle. Inserting a name into kAnzeigeNamen shifts the numbers here, in that
// switch, in verdeckbar and in the ANZEIGE_ constants.
const Wertspalte kWertspalten[] = {
    {1, SP_STAERKE, {"KIT ", ""}},
    {2, SP_KO, {"K ", ""}},
    {3, SP_KRAFT, {"Kraft ", ""}},
    {4, SP_AUSDAUER, {"Ausd. ", ""}},
    {5, SP_ZWEIKAMPF, {"Zweik. ", ""}},
    {6, SP_IN, {"I ", ""}},
    {7, SP_UEBERSICHT, {"Übers. "_w, ""}},
    {8, SP_TAKT_VERST, {"Takt.V. ", ""}},
    {9, SP_TEAMGEIST, {"Teamg. ", ""}},
    {10, SP_TE, {"T ", ""}},
    {11, SP_SPRITZIGKEIT, {"Sprtz. ", ""}},
    {12, SP_DRIBBLING, {"Dribbl. ", ""}},
    {13, SP_TORSCHUSS, {"Torsch. ", ""}},
    {18, SP_FORM, {"F ", ""}},
    {19, SP_ERSCHOEPFUNG, {"Ersch. ", ""}},
    {20, SP_ALTER, {"", " J."}},
    {21, SP_GROESSE, {"", " cm"}},
    {22, -1 - STATISTIK_SCORES, {"Scrs ", ""}},
    {23, -1 - STATISTIK_TORE, {"Tore ", ""}},
    {24, -1 - STATISTIK_EINSAETZE, {"Eins. ", ""}},
    {26, -1 - STATISTIK_GEHALT, {"", " TDM"}},
};

// The quick-sort property's cell, by sort bit.
// clang-format off
const Zellformat kSchnellFormate[FARBSORT_BITS] = {
    {"Kraft ", ""}, {"Ausd. ", ""},   {"Zweik. ", ""}, {"Übers. "_w, ""}, {"Takt.V. ", ""}, {"Teamg. ", ""},
    {"Sprtzk. ", ""}, {"Dribbl. ", ""}, {"Torsch. ", ""}, {"Flnk ", ""},  {"Frst ", ""},     {"Elfm ", ""},
    {"Eckn ", ""},  {"Kpfb ", ""},    {"Tori ", ""},   {"Rbst ", ""},     {"Nrvn ", ""},     {"Aggr ", ""},
    {"Vrnt ", ""},  {"Allr ", ""},    {"Erfg ", ""},   {"Rflx ", ""},     {"Hrsl ", ""},     {"Strm ", ""},
    {"", " cm"},    {"", " J."},      {"Ersch. ", ""}, {"F ", ""},        {"Tore ", ""},     {"Eins. ", ""},
    {"", " TDM"},   {"Scrs ", ""}};
// clang-format on

// The byte attributes 9..23 by their names for the best-attribute column.
// clang-format off
const char* const kSpezialNamen[SP_ANZAHL_SPEZIALATTRIBUTE] = {
    "Flanken",      "Freistoß"_w,   "Elfmeter",   "Ecken",     "Kopfballst.", "Torinstinkt",  "Robustheit",
    "Nervenstärke"_w, "Aggressivität"_w, "Vereinstreue", "Allrounder", "Erfahrung", "Reflexe", "Herauslaufen",
    "Strafr.beh."};
// clang-format on
constexpr int SPEZIAL_ERSTES = 9;
// A special attribute counts as learned from this value on.
constexpr int GELERNT_AB = 60;

// Joins prefix, number and suffix, as in "Ausd. 512" or "24 J.". A text longer than the buffer is
// cut, not written past its end.
std::string zelle(const Zellformat& f, int32_t wert) {
  char puffer[48];
  std::snprintf(puffer, sizeof puffer, "%s%d%s", f.vor, wert, f.nach);
  return puffer;
}

// The salary column shows thousands.
int32_t statistik_wert(int art, int team, int spnr) {
  // 1250000 becomes 1250, shown as "1250 TDM". Sorting works on the full amount, not on this one.
  const int32_t w = Spieler_Einsetzen_Statistik(art, team, spnr);
  return art == STATISTIK_GEHALT ? w / 1000 : w;
}

// The value of a quick-sort property as its cell shows it.
int32_t schnell_wert(int bit, int team, int spnr) {
  // Bits 0 to 23 follow the player fields from SP_KRAFT on in the same order. The cell shows the
  // stored value, whereas the colour percentage may be scaled, as with experience, or use the
  // goalkeeper strength instead.
  if (bit <= 23) return sp(SP_KRAFT + bit, spnr);
  switch (bit) {
    case 24: return Spieler_Groesse(spnr);
    case 25: return Spieler_Alter(spnr);
    case FARBSORT_ERSCHOEPFUNG: return Spieler_Erschoepfung(spnr);
    case FARBSORT_FORM: return Spieler_Form(spnr);
    default: return statistik_wert(bit - 28, team, spnr);
  }
}

// The test that also decides whether a special attribute counts towards the colour value.
bool spezial_gilt(int spnr, int bit) { return Spieler_Attribut_Vorhanden(spnr, bit, -1) > 0; }

// The name of the highest special attribute the player has. The strict comparison lets the first
// one in table order win a tie; a player with none gets an empty string.
std::string bestes_attribut(int spnr) {
  int bestes = -1;
  int32_t hoechster = -1;
  for (int bit = SPEZIAL_ERSTES; bit < SPEZIAL_ERSTES + SP_ANZAHL_SPEZIALATTRIBUTE; ++bit) {
    if (!spezial_gilt(spnr, bit)) continue;
    const int32_t w = sp(SP_KRAFT + bit, spnr);
    if (w > hoechster) hoechster = w, bestes = bit;
  }
  return bestes < 0 ? std::string() : kSpezialNamen[bestes - SPEZIAL_ERSTES];
}

// The short names of the learned special attributes, at most three, the best first.
std::string gelernte_attribute(int spnr) {
  // Values are stored negated, so ascending order puts the highest first. With 65, 90, 72 and 80
  // the attributes at 90, 80 and 72 are named, and equal values stay in bit order.
  std::vector<std::pair<int32_t, int>> gelernt;
  for (int bit = SPEZIAL_ERSTES; bit < SPEZIAL_ERSTES + SP_ANZAHL_SPEZIALATTRIBUTE; ++bit) {
    const int32_t w = sp(SP_KRAFT + bit, spnr);
    if (spezial_gilt(spnr, bit) && w >= GELERNT_AB) gelernt.emplace_back(-w, bit);
  }
  std::stable_sort(gelernt.begin(), gelernt.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (std::size_t i = 0; i < gelernt.size() && i < 3; ++i) {
    // Borrows the cell prefix as short name and strips its trailing space, which gives texts such
    // as "Flnk,Tori".
    std::string kurz = kSchnellFormate[gelernt[i].second].vor;
    while (!kurz.empty() && kurz.back() == ' ') kurz.pop_back();
    text += (text.empty() ? "" : ",") + kurz;
  }
  return text;
}

}  // namespace

const char* Spieler_Einsetzen_Anzeige_Name(int eintrag) {
  return eintrag >= 0 && eintrag < ANZEIGE_EINTRAEGE ? kAnzeigeNamen[eintrag] : "";
}

bool Spieler_Einsetzen_Anzeige_Waehlbar(int eintrag) {
  // Entry 0 and ANZEIGE_UEBERSCHRIFT are headings. The face can be chosen although it yields no
  // cell text.
  return eintrag > 0 && eintrag < ANZEIGE_EINTRAEGE && eintrag != ANZEIGE_UEBERSCHRIFT;
}

// The cards a player got in his club's league, from its match records:
// yellow, yellow-red and red.
static std::string liga_karten(int team, int spnr) {
  const int32_t liga = team >= 0 && team < Team_Anzahl() ? Wettbewerb_Von_Team(team, true) : -1;
  if (liga < 0) return {};
  int32_t zweiter = -1, weitere[3] = {};
  int anzahl = 0;
  // For cards the further results arrive as red, yellow-red, yellow, so they are read backwards
  // for the printed order. The query shares the fresh-read flag with goals and scores.
  Spieler_Get_Spieler_Statistik(spnr, team, SPST_ALLE_KARTEN, &liga, 1, -1, -1, -1, -1, &zweiter, &anzahl, weitere,
                                statistik_frisch);
  statistik_frisch = false;
  return std::to_string(std::max(weitere[2], 0)) + " GK," + std::to_string(std::max(weitere[1], 0)) + " GRK," +
         std::to_string(std::max(weitere[0], 0)) + " RK";
}

// Flips one display entry. Switching off the last one is refused and returns the old mask, so at
// least one entry stays chosen; a heading changes nothing.
uint32_t Spieler_Einsetzen_Anzeige_Umschalten(uint32_t bits, int eintrag) {
  if (!Spieler_Einsetzen_Anzeige_Waehlbar(eintrag)) return bits;
  const uint32_t neu = bits ^ (1u << eintrag);
  return neu == 0 ? bits : neu;
}

// Whether a list shows a player's attributes as they are: the own club's
// always, another club's only while the option to show true values is on.
static bool werte_offen(int team) {
  // A manager number of 0 or more in Menue_Screen takes precedence; otherwise the current team is
  // the own club.
  const int eigen = Menue_Screen.manager >= 0 ? Menue_Screen.manager : Aktuelles_Team;
  return Option_Werte_Anzeigen() != 0 || team == eigen;
}

// The attribute cells (the main attributes, form, exhaustion) that another
// club's player hides while true values are off.
static bool verdeckbar(int eintrag) { return (eintrag >= 1 && eintrag <= 13) || eintrag == 18 || eintrag == 19; }

// The text of one cell, or an empty string where there is nothing to show. The column layout
// relies on that: a column whose cells are all empty gets no place. sortbits matters only for
// entry 29, which shows the quick-sort property.
std::string Spieler_Einsetzen_Zelle(int eintrag, int spnr, int team, uint32_t sortbits) {
  // The face is a picture at the row's start, no cell.
  if (!Spieler_Einsetzen_Anzeige_Waehlbar(eintrag) || eintrag == ANZEIGE_GESICHT || spnr < 0) return {};
  const bool offen = werte_offen(team);
  auto verdeckt = [](const Zellformat& f) { return std::string(f.vor) + "??" + f.nach; };
  // A goalkeeper shows his one strength under "TW" in place of the combined value. This has to
  // come before the table, which would match entry 1 as well.
  if (eintrag == 1 && Spieler_Art(spnr) == 0)
    return offen ? zelle({"TW ", ""}, sp(SP_TORWART_STAERKE, spnr)) : verdeckt({"TW ", ""});
  for (const Wertspalte& s : kWertspalten)
    if (s.eintrag == eintrag) {
      // Only attribute cells are masked here; age, height and the league figures of another club's
      // player stay readable.
      if (!offen && verdeckbar(eintrag)) return verdeckt(s.format);
      return zelle(s.format, s.feld >= 0 ? sp(s.feld, spnr) : statistik_wert(-1 - s.feld, team, spnr));
    }
  switch (eintrag) {
    case 16: {
      const char* vorname = Spieler_Vorname(spnr);
      return vorname ? vorname : "";
    }
    case 17:
      return team >= 0 && Teamspieler_Ist_Im_Team(team, spnr) >= 0
                 ? std::to_string(Teamspieler_Rueckennummer(team, spnr))
                 : std::string();
    case ANZEIGE_KARTEN: return liga_karten(team, spnr);
    case 27: return offen ? bestes_attribut(spnr) : "??";
    case 28: return offen ? gelernte_attribute(spnr) : "??";
    case 29:
      // The lowest set quick-sort bit decides the cell, and with none set it stays empty.
      for (int bit = 0; bit < FARBSORT_BITS; ++bit)
        if ((sortbits & FARBSORT_SCHNELL) & (1u << bit)) {
          // Height, age and the league's figures are no secret; the attributes are.
          const bool geheim = bit <= 23 || bit == FARBSORT_ERSCHOEPFUNG || bit == FARBSORT_FORM;
          return !offen && geheim ? verdeckt(kSchnellFormate[bit])
                                  : zelle(kSchnellFormate[bit], schnell_wert(bit, team, spnr));
        }
      return {};
    default: return {};
  }
}

namespace {

// clang-format off
const char* const kFarbsortNamen[LISTE_FARBSORT_EINTRAEGE] = {
    "KONDITION", " -Kraft",          " -Ausdauer",  " -Zweikampf", "INTELLIGENZ", " -Übersicht"_w,
    " -Takt. Verständnis"_w, " -Teamgeist", "TECHNIK", " -Spritzigkeit", " -Dribbling", " -Torschuß"_w,
    "SONSTIGES", " -Form", " -Erschöpfung"_w, "Alle aus"};
// clang-format on
constexpr int kFarbsortBits[LISTE_FARBSORT_EINTRAEGE] = {
    -1, 0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, FARBSORT_FORM, FARBSORT_ERSCHOEPFUNG, -2};
const char* const kSchnellNamen[LISTE_SCHNELL_EINTRAEGE] = {
    "Flanken",        "Freistoß"_w,      "Elfmeter",     "Ecken",      "Kopfballst.", "Torinstinkt", "Robustheit",
    "Nervenstärke"_w, "Aggressivität"_w, "Vereinstreue", "Allrounder", "Erfahrung",   "Reflexe",     "Herauslaufen",
    "Strafr.beh.",    "Alter",           "Größe"_w,      "Scores",     "Tore",        "Einsätze"_w,  "Gehalt"};
// Runs in parallel with kSchnellNamen, so both must change together. Menu order is not bit order:
// age is bit 25 and stands before height with 24, and scores with 31 stand before goals with 28.
constexpr int kSchnellBits[LISTE_SCHNELL_EINTRAEGE] = {9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                       20, 21, 22, 23, 25, 24, 31, 28, 29, 30};

}  // namespace

// Gives the name and sort bit of a menu entry. Headings and numbers out of range give -1, "Alle
// aus" gives -2, so a caller must check the sign before shifting by it.
const char* Spieler_Einsetzen_Farbsort_Eintrag(int eintrag, int* bit) {
  const bool gut = eintrag >= 0 && eintrag < LISTE_FARBSORT_EINTRAEGE;
  if (bit) *bit = gut ? kFarbsortBits[eintrag] : -1;
  return gut ? kFarbsortNamen[eintrag] : "";
}

const char* Spieler_Einsetzen_Schnell_Eintrag(int eintrag, int* bit) {
  const bool gut = eintrag >= 0 && eintrag < LISTE_SCHNELL_EINTRAEGE;
  if (bit) *bit = gut ? kSchnellBits[eintrag] : -1;
  return gut ? kSchnellNamen[eintrag] : "";
}

// The label for the current quick sort. If several bits are set, the first in menu order wins;
// without any, the general word is returned.
const char* Spieler_Einsetzen_Schnell_Name(uint32_t bits) {
  for (int k = 0; k < LISTE_SCHNELL_EINTRAEGE; ++k)
    if (bits & (1u << kSchnellBits[k])) return kSchnellNamen[k];
  return "Schnell";
}

void Spieler_Einsetzen_Farbsort_Menue_Bauen(Menue_Kontextmenue* m, uint32_t bits, Liste_Eintrag_Prozedur eintrag,
                                            Liste_Schluss_Prozedur schluss) {
  Menue_Init_Kontextmenue(m, "Farbliche Sortierung nach:", 0, EINTRAG_AN, eintrag);
  for (int k = 0; k < LISTE_FARBSORT_EINTRAEGE; ++k) {
    const int bit = kFarbsortBits[k];
    m->text[k] = kFarbsortNamen[k];
    // Headings cannot be highlighted. "Alle aus" is an active entry but gets no tick, because its
    // bit is -2.
    m->status[k] = bit == -1 ? EINTRAG_OHNE_HELL : EINTRAG_AN;
    if (bit >= 0) {
      m->status[k] |= EINTRAG_HAKEN;
      if (bits & (1u << bit)) m->status[k] |= EINTRAG_MARKIERT;
    }
  }
  // Marks the entry just before "Alle aus". It must follow the loop, which assigns each status
  // afresh and would wipe the flag.
  m->status[LISTE_FARBSORT_EINTRAEGE - 2] |= EINTRAG_TRENNER;
  m->schluss = schluss;
}

void Spieler_Einsetzen_Schnell_Menue_Bauen(Menue_Kontextmenue* m, uint32_t bits, Liste_Eintrag_Prozedur eintrag,
                                           Liste_Schluss_Prozedur schluss) {
  Menue_Init_Kontextmenue(m, "Nur farblich sortieren nach:", 0, EINTRAG_AN | EINTRAG_PUNKT, eintrag);
  for (int k = 0; k < LISTE_SCHNELL_EINTRAEGE; ++k) {
    m->text[k] = kSchnellNamen[k];
    // The status is only added to here, so the flags handed to Menue_Init_Kontextmenue stay in
    // place beside the mark.
    if (bits & (1u << kSchnellBits[k])) m->status[k] |= EINTRAG_MARKIERT;
  }
  m->schluss = schluss;
}

// Applies a pick to the colour sort: a property is flipped, "Alle aus" clears everything but the
// quick-sort bits. Returns false and leaves the mask unchanged for a heading or an invalid entry.
bool Spieler_Einsetzen_Farbsort_Waehlen(uint32_t* bits, int eintrag) {
  int bit = -1;
  Spieler_Einsetzen_Farbsort_Eintrag(eintrag, &bit);
  if (bits == nullptr || bit == -1) return false;
  if (bit == -2)
    *bits &= FARBSORT_SCHNELL;
  else
    *bits ^= 1u << bit;
  return true;
}

// Quick sorting knows one property at a time: the pick replaces the earlier quick-sort bit and
// leaves the ordinary sort bits untouched.
bool Spieler_Einsetzen_Schnell_Waehlen(uint32_t* bits, int eintrag) {
  int bit = -1;
  Spieler_Einsetzen_Schnell_Eintrag(eintrag, &bit);
  if (bits == nullptr || bit < 0) return false;
  *bits = (*bits & ~FARBSORT_SCHNELL) | (1u << bit);
  return true;
}

// The name of a display entry as a message names it: without the picker's
// dash, its words single spaced ("Tore (nur Liga)").
static std::string anzeige_wort(int eintrag) {
  std::string t;
  // A space is taken only after a character that is not one. " -Tore     (nur Liga)" thus becomes
  // "-Tore (nur Liga)", and the dash is removed afterwards.
  for (const char* p = Spieler_Einsetzen_Anzeige_Name(eintrag); *p; ++p)
    if (*p != ' ' || (!t.empty() && t.back() != ' ')) t += *p;
  if (t.starts_with('-')) t.erase(0, 1);
  if (t.ends_with(' ')) t.pop_back();
  return t;
}

// Names every entry set in ohne_platz, quoted and separated by commas, and picks singular or
// plural by their number. An empty mask gives an empty string, so there is no message to show.
std::string Spieler_Einsetzen_Ohne_Platz_Meldung(uint32_t ohne_platz) {
  std::string namen;
  int anzahl = 0;
  for (int e = 0; e < ANZEIGE_EINTRAEGE; ++e)
    if (ohne_platz & (1u << e)) namen += std::string(anzahl++ ? ", \"" : "\"") + anzeige_wort(e) + "\"";
  if (anzahl == 0) return {};
  return "In der Spielerliste ist kein Platz mehr für "_w + namen + ".^l" +
         (anzahl == 1 ? "Die Spalte erscheint" : "Die Spalten erscheinen") +
         ", sobald Sie mit dem \"Auge-Symbol\" eine andere abwählen."_w;
}

void Spieler_Einsetzen_Anzeige_Menue_Bauen(Menue_Kontextmenue* m, uint32_t bits, Liste_Eintrag_Prozedur eintrag,
                                           Liste_Schluss_Prozedur schluss, uint32_t ohne_platz) {
  // The texts of the entries without room live as long as the picker.
  static std::string ohne_platz_texte[ANZEIGE_EINTRAEGE];
  Menue_Init_Kontextmenue(m, "Anzeige von:", 0, 0, eintrag);
  for (int e = 0; e < ANZEIGE_EINTRAEGE; ++e) {
    m->text[e] = Spieler_Einsetzen_Anzeige_Name(e);
    // The menu keeps only a pointer to the text, hence the static strings. They are shared by all
    // calls, so building the picker again overwrites the notes of an earlier one. Only an entry
    // that is both chosen and without room gets the note.
    if ((bits & ohne_platz) & (1u << e)) {
      ohne_platz_texte[e] = std::string(m->text[e]) + " (kein Platz)";
      m->text[e] = ohne_platz_texte[e].c_str();
    }
    if (!Spieler_Einsetzen_Anzeige_Waehlbar(e)) {
      m->status[e] = EINTRAG_OHNE_HELL;
      continue;
    }
    m->status[e] = EINTRAG_AN | EINTRAG_HAKEN;
    if (bits & (1u << e)) m->status[e] |= EINTRAG_MARKIERT;
  }
  // Set after the loop because the loop assigns each status; it falls on the last main attribute,
  // right before the second heading.
  m->status[ANZEIGE_UEBERSCHRIFT - 1] |= EINTRAG_TRENNER;
  m->schluss = schluss;
}

// --- The rows' layout -------------------------------------------------------------

namespace {

constexpr int SPALTEN_ABSTAND = 6, SPALTEN_ABSTAND_ENG = 3;
// The flags that have a mark behind the name (see Spieler_Einsetzen_Marken_Malen).
constexpr uint32_t MARKEN_FLAGS = 0x9F3C0u;

// The row's squad flags, or 0 for a player who is not in that team, who then gets no flag marks.
uint32_t zeilen_flags(int team, int spnr) {
  return team >= 0 && team < Team_Anzahl() && Teamspieler_Ist_Im_Team(team, spnr) >= 0 ? Teamspieler_Flags(team, spnr)
                                                                                       : 0;
}

}  // namespace

// Returns the entry number and left edge of each column that fits, in entry order. All rows share
// these positions, so the columns start behind the widest name with its marks. Entries that had to
// be left out are reported in ohne_platz, which may be null.
std::vector<std::pair<int, int>> Spieler_Einsetzen_Spalten_Messen(Font* font, int name_x, uint32_t anzeige,
                                                                  uint32_t sortbits, int beobachter,
                                                                  const std::vector<Liste_Zeile>& zeilen, int breite,
                                                                  uint32_t* ohne_platz) {
  std::vector<std::pair<int, int>> spalten;
  if (ohne_platz) *ohne_platz = 0;
  if (font == nullptr) return spalten;
  int namen_ende = name_x;
  for (const Liste_Zeile& z : zeilen) {
    const char* name = Spieler_Name(z.spnr);
    // One mark for each flag in MARKEN_FLAGS and one for a watched player. Each takes 7 pixels
    // after a gap of 2, so three marks need 23.
    const int marken = std::popcount(zeilen_flags(z.team, z.spnr) & MARKEN_FLAGS) +
                       (Team_Spieler_Wird_Beobachtet(beobachter, z.spnr) ? 1 : 0);
    // An eighth of the name's width is added as slack.
    namen_ende = std::max(namen_ende, name_x + (name ? Text_Breite(font, name) + Text_Breite(font, name) / 8 : 0) +
                                          (marken ? 2 + 7 * marken : 0));
  }
  // Each chosen column as wide as its widest cell.
  std::vector<std::pair<int, int>> breiten;
  for (int e = 0; e < ANZEIGE_EINTRAEGE; ++e) {
    if (!(anzeige & (1u << e))) continue;
    int b = 0;
    for (const Liste_Zeile& z : zeilen)
      b = std::max(b, Text_Breite(font, Spieler_Einsetzen_Zelle(e, z.spnr, z.team, sortbits).c_str()));
    // Headings, the face and columns without any text end here. They are not counted as lacking
    // room.
    if (b > 0) breiten.emplace_back(e, b);
  }
  // The usual gaps where the columns fit the row; narrow ones where only
  // they let the columns stand whole; with those, a column that still runs
  // past the row's end is left out rather than cut there.
  const auto legen = [&](int abstand, bool auslassen) {
    // Each attempt starts from nothing, since a failed one leaves some columns behind. With names
    // ending at 100, a row of 190 and widths 40, 50 and 30, both full attempts fail at the second
    // column; the last one puts the first at 103, leaves out the second and still fits the third
    // at 146.
    spalten.clear();
    int x = namen_ende + abstand;
    for (const auto& [e, b] : breiten) {
      if (x + b > breite) {
        if (!auslassen) return false;
        if (ohne_platz) *ohne_platz |= 1u << e;
        continue;
      }
      spalten.emplace_back(e, x);
      x += b + abstand;
    }
    return true;
  };
  // The second and third attempts run only if the one before failed. Only the third can set bits
  // in ohne_platz.
  if (!legen(SPALTEN_ABSTAND, false) && !legen(SPALTEN_ABSTAND_ENG, false)) legen(SPALTEN_ABSTAND_ENG, true);
  return spalten;
}

// Draws the marks from mx to the right, in table order, and none that would reach past bis. A null
// bitmap draws nothing.
void Spieler_Einsetzen_Marken_Malen(Bitmap* b, int mx, int bis, uint32_t flags, bool beobachtet) {
  if (b == nullptr) return;
  using seiten::farbe;
  // Centres the 5-pixel mark in the row but keeps at least one pixel above it: a height of 15
  // gives 5.
  const int my = std::max(1, (b->hoehe - 5) / 2);
  struct Marke {
    uint32_t flag;
    Farbe_16 farbe;
  };
  // The flags here together make up MARKEN_FLAGS (0x9F3C0). A mark added to only one of the two
  // would be drawn without reserved room, or get room without being drawn.
  const Marke marken[] = {
      {0x40, farbe(230, 40, 40)},     {0x80, farbe(200, 20, 60)},     {0x100, farbe(240, 120, 40)},
      {0x200, farbe(250, 200, 40)},   {0x1000, farbe(120, 220, 120)}, {0x2000, farbe(255, 230, 120)},
      {0x4000, farbe(160, 120, 240)}, {0x8000, farbe(90, 200, 230)},  {0x10000, farbe(200, 200, 200)},
      {0x80000, farbe(250, 150, 60)},
  };
  for (const Marke& m : marken) {
    if (!(flags & m.flag) || mx + 5 > bis) continue;
    Bitmap_Rechteck_Fuellen(b, mx, my, 5, 5, m.farbe);
    if (m.flag == 0x40) {  // a white cross for the hurt
      Bitmap_Rechteck_Fuellen(b, mx + 2, my + 1, 1, 3, farbe(255, 255, 255));
      Bitmap_Rechteck_Fuellen(b, mx + 1, my + 2, 3, 1, farbe(255, 255, 255));
    }
    // 5 pixels of mark and 2 of gap, the same 7 that the column layout reserves. Only drawn marks
    // advance the position, so unset flags leave no holes.
    mx += 7;
  }
  if (beobachtet && mx + 5 <= bis) {
    // An eye: a light ring round a dark pupil.
    Bitmap_Rechteck_Fuellen(b, mx, my + 1, 5, 3, farbe(200, 230, 255));
    Bitmap_Rechteck_Fuellen(b, mx + 2, my + 1, 1, 3, farbe(20, 30, 60));
  }
}
