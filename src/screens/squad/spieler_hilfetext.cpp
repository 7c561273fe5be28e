/*
 * Composes the hover text of a player in one static buffer, append by append, and hands out a
 * pointer to it. The club named by the caller is checked first; if the player is not in it, the
 * club that has him now takes its place for the rest of the text. The blocks then read the player,
 * squad and match records, and a block whose condition fails adds nothing. Each append continues
 * at the current end of the text, so the order of the blocks is the order of reading, and the
 * buffer must be emptied before the first one.
 */
#include "screens/squad/spieler_hilfetext.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "records/bank.h"
#include "economy/richter.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "records/spieler.h"
#include "league/spieler_statistik.h"
#include "records/spieler_verletzungen.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "squad/assis.h"
#include "squad/spieler_versicherung.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/training_screen.h"

namespace {

// The buffer and its guard character, which an overrun would overwrite.
char puffer[SPIELER_HILFETEXT_GROESSE + 1];

const char* const kPosition[4] = {"Torhüter"_w, "Abwehrspieler", "Mittelfeldspieler", "Stürmer"_w};
// clang-format off
const char* const kTraining[17] = {"Kraft",   "Ausdauer", "Zweikampf",   "Übersicht"_w, "Takt. Verständnis"_w,
                                   "Teamgeist", "Spritzigkeit", "Dribbling", "Torschuß"_w,  "Flanken",
                                   "Freistöße"_w, "Elfmeter", "Ecken",     "Kopfball",     "Reflexe",
                                   "Herauslaufen", "Strafraumbeherrsch."};
// clang-format on

// Appends within the buffer: a text that does not fit is cut, never written past it.
void anhaengen(char* text, std::size_t groesse, const char* format, ...) __attribute__((format(printf, 3, 4)));
// `groesse` is the size of the whole buffer with its terminator, not the space left. The end is
// found with strlen, so the text must already be terminated, if only as an empty string.
void anhaengen(char* text, std::size_t groesse, const char* format, ...) {
  const std::size_t laenge = std::strlen(text);
  // No room for even one more character: leave the text alone. This also keeps the subtraction
  // below from wrapping around, as both operands are unsigned.
  if (laenge + 1 >= groesse) return;
  va_list a;
  va_start(a, format);
  std::vsnprintf(text + laenge, groesse - laenge, format, a);
  va_end(a);
}

int32_t sp(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }
int32_t tsp(int code, int team, int spnr) { return Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN); }
using seiten::team_name;
// Turns a missing string into an empty one, because the results go straight into %s.
const char* sp_text(int code, int spnr) {
  const char* t = Spieler_String(code, spnr, nullptr, WERT_LESEN);
  return t ? t : "";
}

// The league record of the player in the club's league, all of it from the
// league's match records: appearances (13), goals per match (12) with a
// decimal, and the others (a keeper's saved balls among them).
int32_t statistik(int art, int team, int spnr, int* stelle) {
  *stelle = -1;
  // Without a club there is no league to ask, and -1 stands for that in the tests below.
  const int32_t liga = team >= 0 ? Wettbewerb_Von_Team(team, true) : -1;
  const int32_t einsaetze = liga >= 0 ? Spiele_Get_Erweitertes_Ereignis(liga, spnr, ERWEITERT_EINSATZ) : 0;
  if (art == 13) return einsaetze > 0 ? einsaetze : 0;
  // Goals per match, a keeper's saves and the other figures come from the
  // league's match records alone, as their labels say.
  if (liga < 0) {
    // A decimal of 0 makes the caller print "0,0", so the figure keeps its form without a league.
    if (art == SPST_TORE_PRO_SPIEL) *stelle = 0;
    return 0;
  }
  int32_t zweiter = -1, weitere[3] = {};
  int anzahl = 0;
  // A negative answer is raised to 0 and never reaches the text.
  const int32_t wert = std::max(
      Spieler_Get_Spieler_Statistik(spnr, team, art, &liga, 1, -1, -1, -1, -1, &zweiter, &anzahl, weitere, true), 0);
  // The other figures are whole numbers; `stelle` stays -1, which tells the caller to print no
  // decimal.
  if (art != SPST_TORE_PRO_SPIEL) return wert;
  // Goals x 1000 per match: the whole goals and the tenth.
  *stelle = static_cast<int>(wert / 100 % 10);
  // 1370 gives a whole part of 1 and a decimal of 1370 / 100 % 10 = 3, printed as "1,3". The
  // hundredths are cut, not rounded.
  return wert / 1000;
}

bool spielt_heute(int team) { return team >= 0 && Spieltag_Get_Gegner(team, nullptr, nullptr, nullptr, nullptr) >= 0; }

}  // namespace

// Integer arithmetic throughout: form 50 takes off 50 * 20 / 100 = 10 percent, so a strength of
// 200 becomes 180. Form 0 leaves 80 percent, and form 99 takes off nothing because 20 / 100 is cut
// to 0.
int32_t Spieler_Staerke_Mit_Form(int32_t staerke, int32_t form) {
  return staerke * (100 - (100 - form) * 20 / 100) / 100;
}

// Every number but 1 takes the suffix, 0 included ("0 Monate"). The singular is the caller's own
// string, the plural a temporary one from Temp_Sprintf, so use the result at once.
const char* Spieler_Hilfetext_Einheit(int anzahl, const char* einzahl, const char* endung) {
  return anzahl == 1 ? einzahl : Temp_Sprintf("%s%s", einzahl, endung);
}

// Appends to what is already in `text`, which must therefore be a terminated string.
void Spieler_Screen_Hilfetext_Staerke(char* text, std::size_t groesse, int spnr) {
  const int32_t k = sp(SP_KO, spnr), i = sp(SP_IN, spnr), t = sp(SP_TE, spnr), f = Spieler_Form(spnr);
  anhaengen(text, groesse, "^lK=%3d", k);
  anhaengen(text, groesse, ", I=%3d", i);
  anhaengen(text, groesse, ", T=%3d", t);
  anhaengen(text, groesse, ", F=%2d%%", f);
  constexpr int teile = 3;
  // Form is applied to the sum and the division comes last, which loses less to rounding. With a
  // sum of 200 and form 50 this gives 180 / 3 = 60, while the cut average 66 would give 59.
  const int32_t summe = k + i + t;
  anhaengen(text, groesse, ", Schnitt ohne/mit Form=%d / %d", summe / teile,
            Spieler_Staerke_Mit_Form(summe, f) / teile);
}

const char* Spieler_Hilfetext(int spnr, int team) {
  char* text = puffer;
  const std::size_t g = SPIELER_HILFETEXT_GROESSE;
  text[0] = '\0';
  puffer[SPIELER_HILFETEXT_GROESSE] = '?';

  // A player who has moved on since the list was made is shown at his new club.
  const char* mittlerweile = "";
  // A negative club or one that no longer has the player starts a search through the clubs. If
  // that finds none, `team` becomes -1, which is why later blocks test team >= 0.
  if (team < 0 || Teamspieler_Ist_Im_Team(team, spnr) < 0) {
    const int jetzt = Team_Finde_Spieler(spnr, -1);
    if (jetzt < 0)
      Debug_Printf("Spieler_Screen_Hilfetext_Spieler: team nicht gefunden!\n");
    else if (jetzt != team)
      mittlerweile = " mittlerweile ";
    team = jetzt;
  }
  const uint32_t flags = Teamspieler_Flags(team, spnr);
  const bool probe = flags & TEAMSP_FLAG_PROBESPIELER;
  const int32_t besitzer = Teamspieler_Von_Team(team, spnr);
  const int32_t art = Spieler_Art(spnr);
  const bool torwart = art == 0;

  // Only a loan contract makes him borrowed: a bought player keeps the club
  // he came from in the record too.
  char leihe[160] = "";
  // `leihe` stays empty without a lender, so it can be passed to the sentence below in every case.
  if (const int32_t leihgeber = Teamspieler_Leihgeber(team, spnr); leihgeber >= 0) {
    const int32_t monate = Teamspieler_Vertrag_Monate(team, spnr);
    std::snprintf(leihe, sizeof leihe, "^l(noch %d %s von %s ausgeliehen)", monate,
                  Spieler_Hilfetext_Einheit(monate, "Monat", "e"), team_name(leihgeber));
  }
  // The transfer market is where a club-less player waits, not a club of his.
  const bool vereinslos = team >= 0 && team == Team_Transfermarkt();
  // The position is left blank for a kind outside 0..3. For a player without a club, ",
  // vereinslos" replaces " von " and the club name becomes empty, so the number of arguments stays
  // the same.
  anhaengen(text, g, "%s ist %s%s%s%s%s^l%d Jahre", sp_text(SP_NAME_LAND, spnr), mittlerweile,
            art >= 0 && art < 4 ? kPosition[art] : "", vereinslos ? ", vereinslos" : " von ",
            vereinslos ? "" : team_name(team), leihe, Spieler_Alter(spnr));

  int stelle = -1;
  anhaengen(text, g, ", %s: %d%s", "Einsätze (nur Liga)"_w, statistik(13, team, spnr, &stelle), "");
  // A keeper is measured by saved balls, the others by goals per match. Just the latter sets
  // `stelle`, and that picks the format below.
  const int32_t wert = statistik(torwart ? 9 : 12, team, spnr, &stelle);
  const char* label = torwart ? "Gehaltene Bälle (nur Liga)"_w : "Tore pro Spiel (nur Liga)";
  if (stelle >= 0)
    anhaengen(text, g, ", %s: %d,%d%s", label, wert, stelle, "");
  else
    anhaengen(text, g, ", %s: %d%s", label, wert, "");

  // A player on the transfer market has no salary or contract term to show.
  if (team != Team_Transfermarkt()) {
    // A trial player's contract is the one with his own club.
    const int vertrag_team = probe && besitzer >= 0 ? besitzer : team;
    const int32_t monate = Teamspieler_Vertrag_Monate(vertrag_team, spnr);
    const Betrag gehalt = static_cast<Betrag>(Teamspieler_Gehalt(vertrag_team, spnr));
    anhaengen(text, g, "^l%s: %s (Vertragsdauer: noch %d %s)", "Gehalt", Geld_String(gehalt, team, -1, 0), monate,
              Spieler_Hilfetext_Einheit(monate, "Monat", "e"));
  }

  // A keeper has a single strength value, so form is applied to it directly instead of to the sum
  // of three.
  if (torwart) {
    const int32_t f = Spieler_Form(spnr), s = sp(SP_TORWART_STAERKE, spnr);
    anhaengen(text, g, "^lF=%2d%%, Stärke ohne/mit Form=%d / %d"_w, f, s, Spieler_Staerke_Mit_Form(s, f));
  } else {
    Spieler_Screen_Hilfetext_Staerke(text, g, spnr);
  }

  // Suspensions matter only on a day the manager's club plays.
  if (spielt_heute(Aktuelles_Team)) {
    // The first matching flag wins, so at most one suspension line appears: yellow, then
    // yellow-red, then red, and last the warning of a ban to come.
    if (flags & 0x80) {
      anhaengen(text, g, "%s", "^l(sitzt für's nächste Spiel eine GELB-SPERRE ab)"_w);
    } else if (flags & 0x100) {
      anhaengen(text, g, "%s", "^l(sitzt für's nächste Spiel eine GELB/ROT-SPERRE ab)"_w);
    } else if (flags & 0x200) {
      int32_t wettbewerb = -1;
      // A red-card ban is looked up per competition: the one the player's club plays in today, or
      // its league when it has no match.
      if (Spieltag_Get_Gegner(team, nullptr, nullptr, nullptr, &wettbewerb) < 0 || wettbewerb < 0)
        wettbewerb = Wettbewerb_Von_Team(team, true);
      const int32_t sperre = wettbewerb >= 0 ? Spiele_Get_Erweitertes_Ereignis(wettbewerb, spnr, ERWEITERT_SPERRE) : 0;
      if (sperre > 0) {
        const int spiele = sperre ^ 128;
        anhaengen(text, g, "^l(sitzt noch für %d %s eine ROT-SPERRE ab)"_w, spiele,
                  Spieler_Hilfetext_Einheit(spiele, "Spiel", "e"));
      }
    } else if (flags & 0x80000) {
      anhaengen(text, g, "%s", "^l(ihm droht bei der nächsten GELBEN KARTE eine Sperre)"_w);
    }
  }

  if (flags & TEAMSP_FLAG_VERLETZT) {
    // Started weeks, never 0: 6 days give 1 week, 7 days give 2.
    const int wochen = Spieler_Verletzung_Tage(spnr) / 7 + 1;
    const char* name = Spieler_Verletzung_Name(Spieler_Verletzung_Nr(spnr));
    anhaengen(text, g, "^lVerletzung: %s, noch ca. %d %s", name ? name : "", wochen,
              Spieler_Hilfetext_Einheit(wochen, "Woche", "n"));
    // The doctor is named just for players of the club whose manager is at play.
    if (team >= 0 && team == Aktuelles_Team && Team_Hat_Manager(team)) {
      int verletzungsart = -1;
      const int arzt = Assis_Arzt_Fuer_Spieler(team, spnr, &verletzungsart);
      if (const Arzt_Profil* p = arzt >= 0 ? Assis_Arzt_Profil(arzt) : nullptr)
        anhaengen(text, g, "^lDie Behandlung erfolgt durch %s", p->name);
    }
  }

  // Trial comes before release: a trial player who is also up for sale is described as a trial
  // player.
  if (probe)
    anhaengen(text, g, "^l(Probespieler von %s)", team_name(besitzer));
  else if (flags & TEAMSP_FLAG_ZUM_VERKAUF)
    anhaengen(text, g, "^l(der Spieler hat die FREIGABE erhalten)");

  // While the training screen is up, a player in individual training says
  // in which kind.
  int einzel_art = -1;
  // The search comes last in the condition and fills `einzel_art`, which is read only if the
  // search succeeded.
  if (Training_Screen_Offen() && team >= 0 && team == Aktuelles_Team &&
      Spieler_Einzeltraining_Suchen(team, spnr, &einzel_art, nullptr) >= 0)
    anhaengen(text, g, "^l(Einzeltraining im Bereich %s)", Training_Art_Name(einzel_art));

  // A negative insurer means he is not insured, and the company is then not looked up.
  const int32_t versicherer = tsp(TEAMSP_VERSICHERER, team, spnr);
  if (const Versicherung_Gesellschaft* v = versicherer >= 0 ? Spieler_Versicherung_Gesellschaft(versicherer)
                                                            : nullptr) {
    const int32_t monate = tsp(TEAMSP_WERT_303, team, spnr);
    anhaengen(text, g, "^lEr ist noch %d %s bei %s versichert.", monate,
              Spieler_Hilfetext_Einheit(monate, "Monat", "e"), v->name);
  }
  if (team >= 0 && Richter_Angebot_Suchen(spnr, team, -1, -1))
    anhaengen(text, g, "^lEs liegt mindestens ein Angebot für %s vor."_w, sp_text(SP_NAME, spnr));
  // Bit 0 of the status marks a player who retires when his contract ends.
  if (sp(SP_STATUS, spnr) & 1)
    anhaengen(text, g, "^l%s wird sich mit Vertragsablauf zur Ruhe setzen.", sp_text(SP_NAME, spnr));

  // Checked after the last append, so that the guard covers the whole composition.
  if (puffer[SPIELER_HILFETEXT_GROESSE] != '?') Debug_Printf("Spieler_Screen_Hilfetext_Spieler: Textschreiber!\n");
  return puffer;
}

const char* Spieler_Screen_Hilfetext_Spieler(Menue_Icon* icon) {
  if (icon == nullptr) return "";
  return Spieler_Hilfetext(icon->frei_1, icon->frei_3);
}

const char* Spieler_Einzeltraining_Hilfetext(Menue_Icon* icon) {
  if (icon == nullptr) return "";
  // Here the icon's third word is a training slot, not a club. Each kind has three slots in a row:
  // slot 25 gives 25 / 3 = 8, "Torschuß". From slot 51 on the kind is left blank.
  const int art = icon->frei_3 / 3;
  return Temp_Sprintf("%s trainiert %s", sp_text(SP_VOLLNAME, icon->frei_1), art < 17 ? kTraining[art] : "");
}
