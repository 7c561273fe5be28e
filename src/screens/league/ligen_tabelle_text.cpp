// The texts of the league table screen: the table in its modes with its
// columns and trend letters, and the pairings and results of a match day or of
// one club.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "graphics/bitmap.h"
#include "host/cp1252.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/league/ligen_tabelle_intern.h"
#include "records/statistik.h"
#include "menu/menue_zeichnen.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_ergebnis.h"
#include "records/wettbewerb_spielplan.h"

namespace {

using namespace ligen_tabelle;

// The attribute stands on a separate declaration because GCC does not take it on a definition. It
// lets the compiler check the arguments against literal format strings; formats put together at
// run time, as some table titles are, escape that check and must be matched by hand.
std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* f, ...) {
  // Longer results are cut at 511 characters without notice, so a cell or title with much markup
  // and a long club name has to fit in here. Arguments go through C varargs: pass c_str(), not a
  // std::string.
  char puffer[512];
  va_list a;
  va_start(a, f);
  std::vsnprintf(puffer, sizeof puffer, f, a);
  va_end(a);
  return puffer;
}

// Literal texts are written in UTF-8 here and shown in the game's code page.
std::string cp(const char* utf8) { return veltra::utf8_to_cp1252(utf8); }

// Returned as int because the colour is printed through "%05d" into the "^c" mark of the cell
// texts.
int farbe_an(int paar) { return static_cast<int>(Menue_Farbe(paar, 0)); }

// The lines a table may take: clubs, their point gaps and past winners. The
// screen's row icons show a window of them and scroll.
constexpr int kZeilenBudget = 130;

// The two public text functions refill these objects and return references to them. A caller's
// reference therefore shows the new contents after the next call of the same function; whoever
// needs the old rows must copy them.
Ligen_Tabelle_Inhalt tabelle_inhalt;
Ligen_Paarungen_Inhalt paarungen_inhalt;

// A message or other free text as a whole row: one wide cell, with art 2 to tell it from club rows
// (the default art), gap lines (1) and past winners (3).
Ligen_Zeile text_zeile(const std::string& text, int x, int reihe) {
  Ligen_Zeile z;
  z.art = 2;
  z.reihe = reihe;
  z.zellen.push_back({x, 560, text});
  return z;
}

// The goals of a match seen from the home side, from the minute range or
// the forecast; false when it has none.
bool tore_von(const Spiele_Spiel& s, int von_minute, int bis_minute, bool prognose, int* h, int* g) {
  *h = s.tore_heim;
  *g = s.tore_gast;
  // One given bound is enough to recount the goals from the match events; with -1 for both, the
  // stored score stands. An unplayed match has no events to count, so it skips this and goes on to
  // the forecast, to which the minute range is not applied.
  if (*h >= 0 && (von_minute >= 0 || bis_minute >= 0)) Spiele_Tore_Aus_Ereignissen(s, von_minute, bis_minute, h, g);
  if (*h >= 0) return true;
  if (!prognose) return false;
  // The forecast works on a copy, so the record in the match list keeps its "not played" state
  // whatever the call writes.
  Spiele_Spiel kopie = s;
  return Spiele_Tipp_Berechnen(&kopie, h, g, nullptr);
}

// What the match record adds after its score: extra time or penalties; empty
// for an ordinary result.
std::string zusatz(const Spiele_Spiel& s) {
  // The text is split at its first blank: "2:1 abc" gives "abc", and "2:1" alone gives an empty
  // string. An unplayed match has no score to strip, so its text is handed on whole.
  const std::string text = Spiele_Ergebnis_Text_Von(s);
  if (s.tore_heim < 0) return text;
  const std::size_t nach = text.find(' ');
  return nach == std::string::npos ? std::string() : text.substr(nach + 1);
}

}  // namespace

// Looks for a cell that starts exactly at x and takes the first one. The static empty string lets
// a miss return a reference that stays valid.
const std::string& Ligen_Zeile::text_bei(int x) const {
  static const std::string leer;
  for (const Ligen_Zelle& z : zellen)
    if (z.x == x) return z.text;
  return leer;
}

// The result lies in a static buffer that the next call overwrites, so copy it before calling
// again. The number is set right-aligned in four places and a plus takes the last blank before the
// digits: 7 becomes "  +7", 0 stays "   0", -3 stays "  -3" and 1000 grows to "+1000".
const char* Ligen_Tabelle_Zahl_Mit_Vorzeichen(int n) {
  // Room for any int with its sign; "+1000" has no blank before its digits.
  static char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%4d", n);
  if (n > 0) {
    char* ziffer = puffer;
    while (*ziffer == ' ') ++ziffer;
    if (ziffer > puffer) {
      ziffer[-1] = '+';
    } else {
      // Source and target overlap, which memmove allows and memcpy does not. The extra byte moves
      // the terminator along.
      std::memmove(puffer + 1, puffer, std::strlen(puffer) + 1);
      puffer[0] = '+';
    }
  }
  return puffer;
}

// Counts the match days von to bis (0-based, both included) on which the table row has the result
// art: 0 for a win, 1 for a draw, 2 for a defeat, as the table's columns use it. wo is 1 for home
// matches, 2 for away matches, anything else for both. zeile is the row in the table's arrays, not
// the place; a range with von above bis gives 0.
int Ligen_Tabelle_Ergebnisse_Zaehlen(const Spiele_Tabelle* t, int zeile, int art, int von, int bis, int wo) {
  if (t == nullptr || zeile < 0 || zeile >= TABELLE_SORTIER_ZEILEN) return 0;
  von = std::max(von, 0);
  // Both ends are cut to the array's match days, so callers may pass a range that is wider than
  // the table.
  bis = std::min(bis, TABELLE_MAX_RUNDEN - 1);
  int n = 0;
  for (int d = von; d <= bis; ++d) {
    if (t->ergebnis[d][zeile] != art) continue;
    if (wo == 1 && t->heim[d][zeile] != 1) continue;
    if (wo == 2 && t->heim[d][zeile] != 0) continue;
    ++n;
  }
  return n;
}

// Gives the club's result on a 0-based match day as one letter: u, n and s for draw, defeat and
// win at home, the capitals for the same away. "-" means no match or no score yet. The table
// filters its home and away views by the letter's case, so the case is part of the contract. farbe
// may be null.
char Ligen_Tabelle_Trend_Buchstabe(int32_t wettbewerb, int spieltag, int team, int von_minute, int bis_minute,
                                   bool prognose, uint32_t* farbe) {
  // "-", "u", "U", "n", "s", "N", "S". The classic colours of these letters
  // ((1, 1, 1) for "-", "u" and "U"; (10, 1, 1), (1, 12, 1), (14, 1, 1) and
  // (1, 14, 1) for the others) are meant for a light table ground: on this
  // screen's deep blue rows the near-black ones vanish and the dark red and
  // green hardly read. So each keeps its hue and order (draws grey, defeats
  // red, wins green, away brighter than home), lightened for the blue rows.
  static constexpr uint8_t kFarben[7][3] = {{6, 7, 10}, {11, 11, 12}, {14, 14, 15}, {12, 4, 4},
                                            {4, 12, 4}, {15, 6, 6},   {6, 15, 6}};
  // Every return goes through here, so a letter cannot leave without its colour.
  auto ergebnis = [&](char c, int f) {
    if (farbe) *farbe = Grafik_Farbe(kFarben[f][0], kFarben[f][1], kFarben[f][2]);
    return c;
  };
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  int anzahl = 0;
  const Spiele_Spiel* spiele = info ? Spiele_Liste_Spiele(info->Spiele_Nummer, &anzahl) : nullptr;
  if (spiele == nullptr || spieltag < 0) return ergebnis('-', 0);
  const Spiele_Spiel* hin = nullptr;
  const Spiele_Spiel* rueck = nullptr;
  // Searches the first leg (spiel 0) the club plays on this match day, at home or away; its second
  // leg is the match with spiel 1, the same day number and the same pairing number. The search
  // stops at the first hit.
  for (int i = 0; i < anzahl; ++i) {
    const Spiele_Spiel& s = spiele[i];
    if (s.runde != spieltag || s.spiel != 0 || (s.heim != team && s.gast != team)) continue;
    hin = &s;
    for (int j = 0; j < anzahl; ++j)
      if (spiele[j].runde == spieltag && spiele[j].spiel == 1 && spiele[j].paarung == s.paarung) rueck = &spiele[j];
    break;
  }
  if (hin == nullptr) return ergebnis('-', 0);
  int h = 0, g = 0;
  if (!tore_von(*hin, von_minute, bis_minute, prognose, &h, &g)) return ergebnis('-', 0);
  // With several legs the letter tells the total of both, so it stays "-" until each leg has a
  // score, real or forecast.
  if (info->BEST_OF_X > 1) {
    int h2 = 0, g2 = 0;
    if (rueck == nullptr || !tore_von(*rueck, von_minute, bis_minute, prognose, &h2, &g2)) return ergebnis('-', 0);
    // The clubs change sides in the second leg, hence the crossed addition. After 2:1 and then 0:1
    // the first leg's home club has 2 + 1 = 3 goals and the other 1 + 0 = 1, which is a win for
    // the former.
    h += g2;
    g += h2;
  }
  // Home or away is taken from the first leg, also when the total of two legs decides.
  const bool heim = hin->heim == team;
  const int eigene = heim ? h : g, andere = heim ? g : h;
  if (eigene == andere) return heim ? ergebnis('u', 1) : ergebnis('U', 2);
  if (eigene < andere) return heim ? ergebnis('n', 3) : ergebnis('N', 5);
  return heim ? ergebnis('s', 4) : ergebnis('S', 6);
}

// Starts from all five bits and takes off what the view or order must not count. Subtracting needs
// each constant to be a separate bit of 31, taken off at most once; the else chains see to the
// latter. If several switches are on, heim goes before auswaerts, and tordifferenz before tore
// before gegentore.
int Ligen_Tabelle_Sortier_Flags(bool heim, bool auswaerts, bool tordifferenz, bool tore, bool gegentore) {
  int flags = 31;
  // The log names the view and the order asked for, as the table is sorted.
  if (heim) {
    // A home table is made by taking the away matches out, not by setting a home bit; the other
    // branch mirrors it.
    flags -= TABELLE_AUSWAERTS;
    Debug_Printf("Nur Heimspiele\n");
  } else if (auswaerts) {
    flags -= TABELLE_HEIM;
    Debug_Printf("%s\n", cp("Nur Auswärtspiele").c_str());
  }
  if (tordifferenz) {
    // Without the points, goals and goals against both remain, which orders by their difference.
    // The next two branches also take off one of these two, leaving the other as the criterion.
    flags -= TABELLE_PUNKTE;
    Debug_Printf("Tordifferenz\n");
  } else if (tore) {
    flags -= TABELLE_PUNKTE | TABELLE_GEGENTORE;
    Debug_Printf("Tore\n");
  } else if (gegentore) {
    flags -= TABELLE_PUNKTE | TABELLE_TORE;
    Debug_Printf("Nach Gegentore\n");
  } else {
    Debug_Printf("Standard Tabelle\n");
  }
  Debug_Printf("modus=%d\n", flags);
  return flags;
}

// --- The table ---------------------------------------------------------------------

const Ligen_Tabelle_Inhalt& Ligen_Tabelle_Tabelle_Text() {
  // Cleared first, because several returns below leave with what has been filled in so far.
  Ligen_Tabelle_Inhalt& inhalt = tabelle_inhalt;
  inhalt = Ligen_Tabelle_Inhalt{};
  Runde r;
  const bool hat_runde = runde_holen(&r);
  const bool sieger = knopf(LIGA_ICON_SIEGER), ewig_knopf = knopf(LIGA_ICON_EWIG);
  // The eternal table and a past season have no forecast; their buttons switch it off here, and
  // likewise the half-time ranges below.
  const bool hist = knopf(LIGA_ICON_HISTORISCH), prognose = knopf(LIGA_ICON_PROGNOSE) && !ewig_knopf && !hist;
  const bool split_layout = knopf(LIGA_ICON_SPLIT);
  // The split layout has room only for the narrow columns.
  const bool schmal = knopf(LIGA_ICON_ZWEI_SPALTEN) || split_layout;
  const bool zwei_spalten = knopf(LIGA_ICON_ZWEI_SPALTEN) && !split_layout;
  const bool details = knopf(LIGA_ICON_DETAILS);
  const bool heim = knopf(LIGA_ICON_HEIM), auswaerts = !heim && knopf(LIGA_ICON_AUSWAERTS);
  // One number serves two uses: the first index of the table's points, matches and goals (0 all, 1
  // home, 2 away) and the wo argument when results are counted.
  const int sicht = heim ? 1 : auswaerts ? 2 : 0;
  const int flags = Ligen_Tabelle_Sortier_Flags(heim, auswaerts, knopf(LIGA_ICON_TORDIFFERENZ), knopf(LIGA_ICON_TORE),
                                                knopf(LIGA_ICON_GEGENTORE));
  int von_minute = -1, bis_minute = -1;
  // The first half runs from minute 0 to halbzeit, the second from the next minute to the end
  // including extra time. With 45 minutes, two halves and no extra time that is 0 to 45 and 46 to
  // 91; two periods of 15 more move the end to 45 * 2 + 15 * 2 + 1 = 121.
  if (knopf(LIGA_ICON_HALBZEIT_1) && !ewig_knopf && !hist) {
    von_minute = 0;
    bis_minute = hat_runde ? r.halbzeit : 45;
  } else if (knopf(LIGA_ICON_HALBZEIT_2) && !ewig_knopf && !hist) {
    von_minute = hat_runde ? r.halbzeit + 1 : 46;
    bis_minute = hat_runde ? r.halbzeit * r.halbzeiten + r.halbzeit_verl * r.halbzeiten_verl + 1 : 200;
  }
  // The range is 1-based and bis is held at or above von. In a stage of 34 match days, an entry of
  // 40 to 10 becomes 34 to 34. The inner max keeps clamp's lower limit from passing its upper one
  // when a stage has no match days.
  int von = hat_runde ? std::clamp(wort(LIGA_ICON_VON), 1, std::max(r.spieltage, 1)) : 1;
  int bis = hat_runde ? std::clamp(wort(LIGA_ICON_BIS), von, std::max(r.spieltage, 1)) : 1;
  const bool drei_punkte = r.modus & ENGLISCHE_TABELLE;
  const std::string name = hat_runde ? Wettbewerb_Get_Name(r.haupt, true) : "";

  // Past winners.
  if (sieger) {
    inhalt.titel = format("^ubHistorische Sieger im Wettbewerb \"%s\":^ue", name.c_str());
    int32_t teams[100], jahre[100];
    // The count is limited to the size of the two arrays before it is used as a loop bound.
    const int n = hat_runde ? std::clamp(Spiele_Sieger_Liste(r.haupt, teams, jahre, 100), 0, 100) : 0;
    for (int i = 0; i < n && static_cast<int>(inhalt.zeilen.size()) < kZeilenBudget; ++i) {
      Ligen_Zeile z;
      z.art = 3;
      z.team = teams[i];
      z.reihe = i;
      z.zellen.push_back({12, 35, format("^fb0006%d:^fe", jahre[i])});
      z.zellen.push_back({52, 160, team_text(178, teams[i])});
      inhalt.zeilen.push_back(z);
    }
    if (inhalt.zeilen.empty())
      inhalt.zeilen.push_back(text_zeile(cp("Für diesen Wettbewerb gibt es keine Tabelle."), 22, 0));
    return inhalt;
  }

  // A past season's final table from the archive; a year without one shows
  // the eternal table.
  const int hist_jahr = wort(LIGA_ICON_HISTORISCH);
  // Stays null when no past season is asked for, when memory is short or when the archive has no
  // table; in each of these cases with the history button on, the eternal table takes over.
  std::unique_ptr<Spiele_Tabelle> archiv_tabelle;
  if (hist && hat_runde) {
    archiv_tabelle.reset(new (std::nothrow) Spiele_Tabelle{});
    if (archiv_tabelle && !Statistik_Archiv_Tabelle_Holen(archiv_tabelle.get(), r.haupt, hist_jahr))
      archiv_tabelle.reset();
  }
  const bool archiv = archiv_tabelle != nullptr;
  const bool ewig = ewig_knopf || (hist && !archiv);
  // The archive shows a whole season, so the manager's chosen range is widened; otherwise the win,
  // draw and defeat columns would count just a part of it.
  if (archiv) {
    von = 1;
    bis = std::max(r.spieltage, 1);
  }
  // A knock-out stage has no table of its own, but its competition may still show the eternal or
  // an archived one.
  if (!hat_runde || (r.ko() && !ewig && !archiv)) {
    inhalt.zeilen.push_back(text_zeile(cp(hat_runde && !r.ko() ? "Für diesen Wettbewerb gibt es noch keine Tabelle."
                                                               : "Für diesen Wettbewerb gibt es keine Tabelle."),
                                       22, 0));
    return inhalt;
  }

  // The title.
  const int vor = r.gespielt == 0;
  if (archiv) {
    // hist_jahr is the year in which the season ends: 1995 is titled 1994/1995. The narrow
    // headings come twice, the second set 270 pixels right of the first (140 and 410, 191 and 461,
    // 248 and 518), the same 270 by which the rows of the second column are moved at the end.
    // Change them together.
    inhalt.titel = schmal
                       ? format(
                             cp("^ub^tl0010Abschlußtabelle %d/%d:^tz%04dSpiele^tz%04dTorverh.^tz%04dPunkte^tz%04dSpiele"
                                "^tz%04dTorverh.^tz%04dPunkte^ue")
                                 .c_str(),
                             hist_jahr - 1, hist_jahr, 140, 191, 248, 410, 461, 518)
                       : format(
                             cp("^ub^tl0025Abschlußtabelle %d/%d:^tz%04dSpiele^tz%04d  S      U      N  ^tz%04dTorverh."
                                "^tz%04dTordiff.^tz%04dPunkte^ue")
                                 .c_str(),
                             hist_jahr - 1, hist_jahr, 172, 229, 298, 354, 403);
  } else if (ewig) {
    inhalt.titel =
        schmal ? format(cp("^ub^tl0020Ewige Tabelle:^tz%04dSpiele^tz%04dTorverh.^tz%04dPunkte^tz%04dSpiele"
                           "^tz%04dTorverh.^tz%04dPunkte^ue")
                            .c_str(),
                        140, 191, 248, 410, 461, 518)
               : format(
                     "^ub^tl0030Ewige Tabelle:^tz%04dSpiele^tz%04d  S      U      N  ^tz%04dTorverh.^tz%04dTordiff."
                     "^tz%04dPunkte^ue",
                     172, 234, 305, 354, 403);
  } else if (schmal) {
    const char* spalten = "^tz%04dSpiele^tz%04dTorverh.^tz%04dPunkte^tz%04dSpiele^tz%04dTorverh.^tz%04dPunkte^ue";
    // The wording decides how many day numbers the format takes: two for a range, one for a single
    // day or the state before the first. The calls below branch on the same conditions; if they
    // disagree, the column positions slip into the wrong places.
    const std::string f = vor          ? std::string("^ubTabelle vor dem %2d. Spieltag:") + spalten
                          : von != bis ? std::string("^ubTabelle vom %2d bis %2d. Spieltag:") + spalten
                                       : std::string("^ubTabelle vom %2d. Spieltag:") + spalten;
    if (vor || von == bis)
      inhalt.titel = format(f.c_str(), vor ? 1 : von, 140, 191, 248, 410, 461, 518);
    else
      inhalt.titel = format(f.c_str(), von, bis, 140, 191, 248, 410, 461, 518);
  } else {
    const char* spalten =
        "^tz%04dSpiele^tz%04d  S      U      N  ^tz%04dTorverh.^tz%04dTordiff.^tz%04dPunkte^tz%04dTendenz^ue";
    if (prognose)
      inhalt.titel = format((std::string("^ubPrognostozierte ENDTABELLE:") + spalten).c_str(), 172, 229, 298, 354, 403,
                            492);
    else if (vor)
      inhalt.titel = format((std::string("^ubTabelle vor dem %2d. Spieltag:") + spalten).c_str(), 1, 172, 229, 298, 354,
                            403, 492);
    else if (von != bis)
      inhalt.titel = format((std::string("^ubTabelle vom %2d bis %2d. Spieltag:") + spalten).c_str(), von, bis, 172,
                            229, 298, 354, 403, 492);
    else
      inhalt.titel = format((std::string("^ubTabelle vom %2d. Spieltag:") + spalten).c_str(), von, 172, 229, 298, 354,
                            403, 492);
  }

  // Beside the fixtures the table has one column of clubs: the labels of the
  // second column would run past its heading.
  if (schmal && !zwei_spalten) {
    // Steps to the fourth "^tz", the first label of the second set, and cuts the title there. p +
    // 1 moves past the mark just found. The cut also removes the closing "^ue", so it is put back.
    std::size_t p = 0;
    for (int n = 0; n < 4 && p != std::string::npos; ++n) p = inhalt.titel.find("^tz", p + (n ? 1 : 0));
    if (p != std::string::npos) inhalt.titel = inhalt.titel.substr(0, p) + "^ue";
  }

  // The rows.
  std::unique_ptr<Spiele_Tabelle> t(archiv ? archiv_tabelle.release() : new (std::nothrow) Spiele_Tabelle{});
  // Without memory for the table the title stands alone, with no rows.
  if (!t) return inhalt;
  // From here on match days are 0-based with both ends included: 1 to 10 becomes 0 to 9. The
  // forecast final table spans the whole stage whatever range is set.
  const int von_runde = prognose ? 0 : von - 1, bis_runde = prognose ? r.spieltage - 1 : bis - 1;
  // An archived table brings its figures along and is just put in order. A live one is set up for
  // the stage first and then worked out over the chosen days and minutes, in the same order as for
  // the graph.
  if (archiv) {
    Spiele_Tabelle_Sortieren(t.get(), flags, drei_punkte);
  } else {
    Wettbewerb_Tabelle_Berechnen(r.id, t.get());
    Spiele_Tabelle_Berechnen(r.id, r.liste, von_runde, bis_runde, drei_punkte, flags, t.get(), -1, von_minute,
                             bis_minute, prognose, ewig, -1);
  }
  Debug_Printf("t_off=%d\n", von_runde);
  // The rows are read through the sort order, so their number must not exceed the rows that order
  // can hold.
  const int zeilen = std::clamp(t->zeilen, 0, TABELLE_SORTIER_ZEILEN);
  // One row with a club is enough. If there is none, the title is dropped as well, as its column
  // headings would stand over a mere message.
  bool gueltig = false;
  for (int z = 0; z < zeilen; ++z) gueltig = gueltig || t->team[z] >= 0;
  if (!gueltig) {
    inhalt.titel.clear();
    inhalt.zeilen.push_back(text_zeile(cp("Für diesen Wettbewerb gibt es noch keine Tabelle."), 22, 0));
    return inhalt;
  }
  int meiste = 0;
  // The highest goal figure of the view shown sets the digits for all rows, so that the colons
  // stand under each other: up to 9 gives class 1, 10 to 99 class 2, from 100 on class 3.
  for (int z = 0; z < zeilen; ++z) meiste = std::max({meiste, t->tore[sicht][z], t->gegentore[sicht][z]});
  inhalt.torklasse = meiste >= 100 ? 3 : meiste >= 10 ? 2 : 1;

  // Lines: club rows and, with details, the point gaps after them. The place
  // ends just before the club's crest and name.
  std::vector<Ligen_Zeile> zeilen_liste;
  for (int p = 0; p < zeilen; ++p) {
    // p is the place, z the row in the table's arrays. All figures are read with z; the printed
    // place, the place colour and the row shading go by p.
    const int z = t->ordnung[p];
    const int team = t->team[z];
    Ligen_Zeile zeile;
    zeile.team = team;
    zeile.wettbewerb = r.id;
    const int reihe = p & 1 ? 34 : 33;
    const int zeilenfarbe = farbe_an(reihe);
    // Place colours belong to the running competition. For the eternal and archived tables, and
    // where a place has no colour, the number takes the colour of its row.
    const int32_t platzfarbe = ewig || archiv ? -1 : Wettbewerb_Platz_Farbe(r.id, p);
    const int pf = platzfarbe >= 0 ? static_cast<int>(platzfarbe) : zeilenfarbe;
    const int spiele = t->spiele[sicht][z], punkte = t->punkte[sicht][z];
    const int tore = t->tore[sicht][z], gegen = t->gegentore[sicht][z];
    const std::string farbe = format("^c%05d", zeilenfarbe);
    if (schmal)
      zeile.zellen.push_back(
          {10, 120, format("^fb0006^c%05d^tr0022%d.^c%05d^fe^tl0026%s", pf, p + 1, zeilenfarbe, team_text(185, team))});
    else
      zeile.zellen.push_back(
          {10, 160, format("^fb0006^c%05d^tr0028%d.^c%05d^fe^tl0032%s", pf, p + 1, zeilenfarbe, team_text(178, team))});
    // The eternal table adds up many seasons, so its match count gets four digits and a wider cell
    // that starts further left.
    if (ewig)
      zeile.zellen.push_back({schmal ? 137 : 168, 30, farbe + format("^fb0006^tr0024%4d^fe", spiele)});
    else
      zeile.zellen.push_back({schmal ? 140 : 174, 20, farbe + format("^fb0006^tr0014%2d^fe", spiele)});
    if (!schmal) {
      int s = 0, u = 0, n = 0;
      if (ewig) {
        int pk = 0, tk = 0, gk = 0;
        // This call numbers the views differently: 0 home, 1 away, 2 all, so sicht 0, 1, 2 becomes
        // 2, 0, 1. Its points and goals are not used, since the row takes those from the table.
        Spiele_Ewige_Tabelle_Get(r.haupt, team, &pk, &tk, &gk, &s, &u, &n, sicht == 0 ? 2 : sicht - 1);
        zeile.zellen.push_back({200, 110, farbe + format("^fb0006^tr0018%d^tr0040%d^tr0062%d^fe", s, u, n)});
      } else {
        const int a = von_runde, b = bis_runde;
        s = Ligen_Tabelle_Ergebnisse_Zaehlen(t.get(), z, 0, a, b, sicht);
        u = Ligen_Tabelle_Ergebnisse_Zaehlen(t.get(), z, 1, a, b, sicht);
        n = Ligen_Tabelle_Ergebnisse_Zaehlen(t.get(), z, 2, a, b, sicht);
        zeile.zellen.push_back({200, 80, farbe + format("^fb0006^tr0012%2d^tr0030%2d^tr0048%2d^fe", s, u, n)});
      }
    }
    // Each further digit takes 6 pixels off the left margin (12, 6, 0), which holds the colon in
    // its place. The classes count from 1, the array from 0.
    static const char* const kTore[3] = {"^tl0012^fb0006%1d:%1d", "^tl0006^fb0006%2d:%2d", "^fb0006%3d:%3d"};
    const char* tf = kTore[std::clamp(inhalt.torklasse, 1, 3) - 1];
    if (schmal) {
      zeile.zellen.push_back({180, 50, farbe + format(tf, tore, gegen)});
    } else {
      // Copied into a string at once, because the function's static buffer is used again for the
      // next row.
      const std::string diff = Ligen_Tabelle_Zahl_Mit_Vorzeichen(tore - gegen);
      zeile.zellen.push_back({288, 90, farbe + format(tf, tore, gegen) + "^tr0084" + diff + "^fe"});
    }
    // Under the two-point rule the points are shown as won and lost. Each match gives out two, so
    // 13 points from 10 matches leave 2 * 10 - 13 = 7 and read "13:7".
    const std::string pt = drei_punkte ? format("^fb0006%3d^fe", punkte)
                                       : format("^fb0006%2d:%2d^fe", punkte, 2 * spiele - punkte);
    zeile.zellen.push_back({schmal ? 244 : 400, 40, farbe + pt});
    if (!schmal) {
      std::string trend = "^fb0008";
      if (ewig || archiv) {
        trend += farbe + "------------";
      } else {
        const int grenze = prognose ? r.spieltage : bis;
        // The trend shows twelve match days up to the end of the range and may begin before von.
        // With the end at day 20 it runs from 9 to 20; with the end at day 5 it begins at 1, and
        // days 6 to 12 remain "-".
        const int erster = std::max(1, grenze - 11);
        for (int d = erster; d < erster + 12; ++d) {
          uint32_t f = 0;
          char c = '-';
          if (d <= grenze && d <= r.spieltage)
            c = Ligen_Tabelle_Trend_Buchstabe(r.id, d - 1, team, von_minute, bis_minute, prognose, &f);
          // In the home view the capitals (away results) are blanked, in the away view the small
          // letters.
          if ((sicht == 1 && c >= 'A' && c <= 'Z') || (sicht == 2 && c >= 'a' && c <= 'z')) c = '-';
          // Needed for the days not looked up, where f is still 0, and for the letters just
          // blanked, which would keep the colour of their result.
          if (c == '-') f = Grafik_Farbe(6, 7, 10);
          trend += format("^c%05d%c", static_cast<int>(f), c);
        }
      }
      zeile.zellen.push_back({454, 120, trend + "^fe"});
    }
    zeilen_liste.push_back(zeile);
    // The point gaps to the next club.
    if (details && p + 1 < zeilen) {
      const int naechster = t->punkte[sicht][t->ordnung[p + 1]];
      // When the table is ordered by goals or goal difference the next club may have more points;
      // the gap then counts as none instead of going below zero.
      const int luecke = std::max(punkte - naechster, 0);
      // One line per point: 30 points above 27 give three gap lines, which are merged below if the
      // list grows too long.
      for (int k = 0; k < luecke; ++k) {
        Ligen_Zeile l;
        l.art = 1;
        l.zellen.push_back({schmal ? 38 : 44, 10, ""});
        zeilen_liste.push_back(l);
      }
    }
  }
  // Too many gap lines for the budget: each gap becomes one line of markers.
  if (static_cast<int>(zeilen_liste.size()) > kZeilenBudget) {
    // Gap lines that follow each other lie between the same two clubs, so they are merged into the
    // first of them. Every further point adds a marker 10 pixels right of the last: a gap of three
    // in the narrow layout has markers at 38, 48 and 58.
    std::vector<Ligen_Zeile> dicht;
    for (const Ligen_Zeile& z : zeilen_liste) {
      if (z.art != 1) {
        dicht.push_back(z);
      } else if (!dicht.empty() && dicht.back().art == 1) {
        const int x = dicht.back().zellen.back().x + 10;
        dicht.back().zellen.push_back({x, 10, ""});
      } else {
        dicht.push_back(z);
        dicht.back().paarung = 1;  // marks the added form for its help text
      }
    }
    zeilen_liste.swap(dicht);
  }
  // Two columns: from half the rows on, again from the top, 270 pixels right.
  const int n = static_cast<int>(zeilen_liste.size());
  // Gap lines count like club rows here. With an odd number the left column gets the extra line:
  // 19 lines make 10 and 9.
  const int haelfte = zwei_spalten ? (n + 1) / 2 : n;
  // Club rows are not merged, so the budget is still enforced here and the lines beyond it are
  // left out.
  for (int i = 0; i < n && i < kZeilenBudget; ++i) {
    Ligen_Zeile& z = zeilen_liste[static_cast<std::size_t>(i)];
    z.reihe = i < haelfte ? i : i - haelfte;
    z.x = i < haelfte ? 0 : 270;
    inhalt.zeilen.push_back(z);
  }
  return inhalt;
}

// --- Pairings ------------------------------------------------------------------------

int Ligen_Tabelle_Paarung_Von_Team(int32_t wettbewerb, int spieltag, int team) {
  // Searches the first legs alone, as both legs carry the same pairing number. The result is -1
  // when the stage, its match list or a match of the club on that day is missing.
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  int anzahl = 0;
  const Spiele_Spiel* spiele = info ? Spiele_Liste_Spiele(info->Spiele_Nummer, &anzahl) : nullptr;
  for (int i = 0; spiele && i < anzahl; ++i)
    if (spiele[i].runde == spieltag && spiele[i].spiel == 0 && (spiele[i].heim == team || spiele[i].gast == team))
      return spiele[i].paarung;
  return -1;
}

// Counts the club's matches in the whole competition, whichever of its stages is passed in: it
// goes to the main competition, then through each stage and each parallel group of it. Second legs
// and matches not yet played count too.
int Ligen_Tabelle_Anz_Spiele_Team(int32_t wettbewerb, int team) {
  int n = 0;
  const int32_t haupt = Wettbewerb_Get_Haupt_Id(wettbewerb);
  for (int32_t stufe = Wettbewerb_Get_Erste_Runde(haupt); stufe != -1; stufe = Wettbewerb_Get_Nachfolgerunde(stufe))
    for (int32_t g = Wettbewerb_Get_Erste_Parallelgruppe(stufe); g != -1;
         g = Wettbewerb_Get_Naechste_Parallelgruppe(g)) {
      const Wettbewerb_Info* info = Wettbewerb_Get_Info(g);
      int anzahl = 0;
      const Spiele_Spiel* spiele = info ? Spiele_Liste_Spiele(info->Spiele_Nummer, &anzahl) : nullptr;
      for (int i = 0; spiele && i < anzahl; ++i)
        if (spiele[i].heim == team || spiele[i].gast == team) ++n;
    }
  return n;
}

namespace {

// One pairing with its legs. The pointers lead into the match list and own nothing, so a Paarung
// must not outlive a change to that list. hin is set for each listed pairing; rueck is null for a
// single match or when no second leg is found.
struct Paarung {
  int32_t wettbewerb;
  int runde;
  const Spiele_Spiel* hin;
  const Spiele_Spiel* rueck;
};

// One pairing's line: home, away and result, as the layout asks.
void paarung_zeilen(const Paarung& p, bool filter, bool split, bool prognose, bool details, bool ko, int& reihe,
                    std::vector<Ligen_Zeile>& aus) {
  const bool zwei = p.rueck != nullptr;
  const Spiele_Spiel* haupt = p.hin;
  // Once the second leg has both its clubs and a score it leads the line, so home and away appear
  // in its order. Until then the first leg does.
  if (zwei && p.rueck->heim > 0 && p.rueck->gast > 0 && p.rueck->tore_heim >= 0) haupt = p.rueck;
  int sieger = WETTBEWERB_OFFEN;
  if (ko) {
    int verlierer = -1, gewinner = -1;
    // Asked for in knock-out stages alone, to highlight the club that goes through. In a league
    // stage sieger keeps its starting value.
    sieger = Wettbewerb_Paarung_Pruefen(Wettbewerb_Zeiger(p.wettbewerb), p.runde, p.hin->paarung, zwei ? 1 : 0, 0, 0,
                                        &verlierer, &gewinner);
  }
  auto farbe = [&](int team) { return format("^c%05d", farbe_an(team == sieger ? 33 : 34)); };
  Ligen_Zeile z;
  z.team = haupt->heim;
  z.zweites_team = haupt->gast;
  z.wettbewerb = p.wettbewerb;
  z.runde = p.runde;
  z.paarung = p.hin->paarung;
  // The split layout shows one leg per line, so the line does not count as a two-leg one there;
  // leg tells which of the two it is.
  z.zwei_spiele = zwei && !split;
  z.leg = haupt == p.rueck ? 1 : 0;
  z.reihe = reihe++;
  const int code = split ? 185 : 178;
  // The result of two legs needs more room and starts further left, so the club columns give way.
  // These widths belong with rx and rb below.
  const int heim_breite = split ? 90 : zwei ? 106 : 138;
  const int gast_x = split || zwei ? 120 : 150, gast_breite = split ? 90 : zwei ? 110 : 142;
  z.zellen.push_back({5, heim_breite, farbe(haupt->heim) + team_text(code, haupt->heim)});
  z.zellen.push_back({gast_x - 8, gast_breite, farbe(haupt->gast) + "- " + team_text(code, haupt->gast)});
  // The result.
  int h = 0, g = 0, h1 = 0, g1 = 0;
  const bool erstes = tore_von(*p.hin, -1, -1, prognose, &h1, &g1);
  const Spiele_Spiel* zweites_spiel = zwei ? p.rueck : nullptr;
  const bool zweites = zweites_spiel && tore_von(*zweites_spiel, -1, -1, prognose, &h, &g);
  const std::string extra = zusatz(*haupt);
  const std::string datum = Kalender_Datum_Text_Zahlen(Kalender_Get_Spieltag_Datum(p.wettbewerb, p.runde), false);
  std::string ergebnis;
  int rx = 292, rb = 49;
  if (!zwei || split) {
    // Each leg on its own (the split layout shows the second leg's record alone).
    const Spiele_Spiel* s = split && zwei ? haupt : p.hin;
    int a = 0, b = 0;
    const bool hat = tore_von(*s, -1, -1, prognose, &a, &b);
    // Goes by the record, not by hat: a forecast score is displayed but does not make the match a
    // played one.
    z.gespielt = s->tore_heim >= 0;
    // In a single club's list the matches fall on different days, so one without a score shows its
    // date. In a match day's list the title or the calendar tells it.
    if (!hat)
      ergebnis = filter ? "^tr0042" + datum : "^fb0006-:-^fe";
    else
      ergebnis = format("^fb0006%1d:%1d^fe %s", a, b, s->tore_heim >= 0 ? zusatz(*s).c_str() : "");
    if (split) rx = 220, rb = 50;
  } else {
    rx = filter ? 234 : 239, rb = filter ? 110 : 115;
    z.gespielt = erstes;
    // After the second leg the first one stands in brackets, turned round to fit the line's home
    // club: 2:1 and then 0:1 reads "0:1 (1:2)". With a score for the first leg alone, a full list
    // shows "-:-" with that score in brackets, and a single club's list just the score.
    if (!erstes && !zweites)
      ergebnis = "^fb0006-:-^fe";
    else if (!zweites)
      ergebnis = filter ? format("^fb0006%1d:%1d^fe", h1, g1)
                        : format("^tr0080^fb0006-:- (%1d:%1d)^fe^tl0068%s", h1, g1, extra.c_str());
    else
      ergebnis = filter ? format("^tr0080^fb0006%1d:%1d (%1d:%1d)^fe^tr0094%s", h, g, g1, h1, extra.c_str())
                        : format("^tr0080^fb0006%1d:%1d (%1d:%1d)^fe^tl0068%s", h, g, g1, h1, extra.c_str());
  }
  z.zellen.push_back({rx - 8, rb, format("^c%05d", farbe_an(34)) + ergebnis});
  aus.push_back(z);
  // The added line takes its own row number, so the pairings are two rows apart, and it has the
  // same columns as the line above it.
  if (details) {
    Ligen_Zeile d;
    d.art = 2;
    d.reihe = reihe++;
    const std::string f = format("^c%05d", farbe_an(z.reihe & 1 ? 34 : 33));
    auto staerke = [&](int team) {
      std::string s = cp("        Stärke: ") + std::to_string(Team_Wert(TEAM_STAERKE_GESAMT, team, 0, WERT_LESEN));
      // Opponents in a knock-out stage may come from different leagues, so each club's league is
      // named there.
      if (ko) {
        const int32_t liga = Wettbewerb_Von_Team(team, true);
        if (liga >= 0) s += std::string(", ") + Wettbewerb_Get_Name(liga, false);
      }
      return s;
    };
    d.zellen.push_back({5, heim_breite, f + "^y0004" + staerke(haupt->heim)});
    d.zellen.push_back({gast_x - 8, gast_breite + 60, f + "^y0004  " + staerke(haupt->gast)});
    aus.push_back(d);
  }
}

}  // namespace

const Ligen_Paarungen_Inhalt& Ligen_Tabelle_Paarungen_Text() {
  Ligen_Paarungen_Inhalt& inhalt = paarungen_inhalt;
  inhalt = Ligen_Paarungen_Inhalt{};
  Runde r;
  if (!runde_holen(&r)) return inhalt;
  Debug_Printf("akt_pokalrunde=%d\n", r.id);
  Debug_Printf(r.ko() ? "paar.: ko_mode\n" : "paar.: tab_mode\n");
  if (r.zwei_spiele) Debug_Printf("%s", cp("Rückspiele!\n").c_str());
  const bool split = knopf(LIGA_ICON_SPLIT), prognose = knopf(LIGA_ICON_TIPP);
  const bool details = knopf(LIGA_ICON_PAARUNG_DETAILS);
  // The entry is switch and club number in one: zero means off, any other value is the club to
  // list.
  const int filter_team = knopf(LIGA_ICON_NUR_TEAM) ? wort(LIGA_ICON_NUR_TEAM) : -1;
  const std::string name = Wettbewerb_Get_Name(r.haupt, true);
  // The entry counts match days from 1 over the whole competition, the match list from 0 within
  // the stage. Entry 10 with 6 days in earlier stages gives 10 - 1 - 6 = 3. Entries outside the
  // stage end at its first or last day.
  const int spieltag = std::clamp(wort(LIGA_ICON_SPIELTAG) - 1 - r.davor, 0, std::max(r.spieltage - 1, 0));

  std::vector<Paarung> liste;
  // Collects the pairings of one stage or group, one entry for both legs. A negative runde_nr
  // takes all its match days.
  auto paarungen_von = [&](int32_t id, int runde_nr) {
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(id);
    int anzahl = 0;
    const Spiele_Spiel* spiele = info ? Spiele_Liste_Spiele(info->Spiele_Nummer, &anzahl) : nullptr;
    const bool zwei = info && info->BEST_OF_X > 1;
    std::vector<Paarung> v;
    for (int i = 0; spiele && i < anzahl; ++i) {
      const Spiele_Spiel& s = spiele[i];
      if (s.spiel != 0 || (runde_nr >= 0 && s.runde != runde_nr)) continue;
      // A pairing without both clubs is not listed.
      if (s.heim <= 0 || s.gast <= 0) continue;
      if (filter_team >= 0 && s.heim != filter_team && s.gast != filter_team) continue;
      Paarung p{id, s.runde, &s, nullptr};
      if (zwei)
        for (int j = 0; j < anzahl; ++j)
          if (spiele[j].runde == s.runde && spiele[j].spiel == 1 && spiele[j].paarung == s.paarung)
            p.rueck = &spiele[j];
      v.push_back(p);
    }
    // The match list need not be in display order; the pairings go by match day and then by
    // pairing number.
    std::stable_sort(v.begin(), v.end(), [](const Paarung& a, const Paarung& b) {
      return a.runde != b.runde ? a.runde < b.runde : a.hin->paarung < b.hin->paarung;
    });
    return v;
  };

  if (filter_team >= 0) {
    inhalt.titel = format("^ubNur Spiele von %s, %s^ue", team_text(150, filter_team), name.c_str());
    Debug_Printf("Nur Spiele Von: %d\n", Ligen_Tabelle_Anz_Spiele_Team(r.haupt, filter_team));
    // A club's list covers every stage and group of the competition, not just the stage on screen,
    // in the order in which they are played.
    for (int32_t stufe = Wettbewerb_Get_Erste_Runde(r.haupt); stufe != -1; stufe = Wettbewerb_Get_Nachfolgerunde(stufe))
      for (int32_t g = Wettbewerb_Get_Erste_Parallelgruppe(stufe); g != -1;
           g = Wettbewerb_Get_Naechste_Parallelgruppe(g)) {
        const std::vector<Paarung> v = paarungen_von(g, -1);
        liste.insert(liste.end(), v.begin(), v.end());
      }
  } else {
    const std::string datum = Kalender_Datum_Text_Zahlen(Kalender_Get_Spieltag_Datum(r.id, spieltag), false);
    // A stage of parallel groups names the group shown.
    const bool gruppen = Wettbewerb_Anz_Parallelgruppen(Wettbewerb_Get_Erste_Parallelgruppe(r.id)) > 1;
    const std::string tag_name = gruppen ? Wettbewerb_Get_Name(r.id, true) : name;
    // The round in brackets, unless the name says it already (a stage named
    // "Qualifikation" playing its qualification round).
    const std::string runde = Wettbewerb_Get_Spieltag_Name(r.id, spieltag);
    // For example "Pokal" in the round "Finale" gives "Pokal (Finale)".
    const std::string kopf = tag_name.find(runde) == std::string::npos ? tag_name + " (" + runde + ")" : tag_name;
    // The calendar beside the list tells the date itself.
    inhalt.titel = knopf(LIGA_ICON_KALENDER_MODUS) ? format("^ub%s^ue", kopf.c_str())
                                                   : format("^ub%s, %s:^ue", kopf.c_str(), datum.c_str());
    liste = paarungen_von(r.id, spieltag);
    // The manager's own pairing first, then those of clubs of his country.
    const int m = manager();
    const int32_t land = m >= 0 ? Team_Nation(m) : -1;
    // Lower ranks come first. Outside a manager's turn every pairing gets 2, which leaves the
    // order as it was.
    auto rang = [&](const Paarung& p) {
      if (m >= 0 && (p.hin->heim == m || p.hin->gast == m)) return 0;
      if (m >= 0 && (Team_Nation(p.hin->heim) == land || Team_Nation(p.hin->gast) == land)) return 1;
      return 2;
    };
    // The stable sort keeps the order by pairing number within each rank.
    std::stable_sort(liste.begin(), liste.end(), [&](const Paarung& a, const Paarung& b) { return rang(a) < rang(b); });
  }

  int reihe = 0;
  for (const Paarung& p : liste) {
    // With details a pairing needs room for two lines, so it is taken whole or not at all. The
    // pairings after the limit are left out.
    if (static_cast<int>(inhalt.zeilen.size()) + (details ? 2 : 1) > LIGA_PAARUNGEN_MAX) break;
    paarung_zeilen(p, filter_team >= 0, split, prognose, details, r.ko(), reihe, inhalt.zeilen);
  }
  // The list then holds one message row, so the screen has something to show for a club that takes
  // no part or a day without pairings.
  if (inhalt.zeilen.empty()) {
    const std::string t = filter_team >= 0 ? format("%s spielt nicht mit!", team_text(150, filter_team))
                                           : std::string("Noch keine Paarungen an diesem Spieltag!");
    inhalt.zeilen.push_back(text_zeile(format("^c%05d", farbe_an(34)) + t, 5, 0));
  }
  return inhalt;
}
