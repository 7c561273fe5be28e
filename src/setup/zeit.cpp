#include "setup/zeit.h"

#include <algorithm>
#include <cstring>

#include "records/bank.h"
#include "economy/highscore.h"
#include "records/news.h"
#include "match/spielfeld.h"
#include "match/spielfeld_abfragen.h"
#include "match/spielfeld_szene.h"
#include "screens/matchview/wettbewerb_screen.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_phasen.h"
#include "screens/economy/post_screen.h"
#include "screens/kit/uebergabe.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/fortschritt.h"
#include "graphics/screen.h"
#include "host/cp1252.h"
#include "host/ending.h"
#include "menu/animation.h"
#include "menu/icon_glow.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_navigation.h"
#include "menu/menue_optionen.h"
#include "menu/menue_rahmen.h"
#include "menu/menue_zeiger.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_verletzung.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/fenster.h"
#include "platform/le_bytes.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/kalender_anzeige.h"
#include "records/statistik_daten.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "season/spiele_statistik.h"
#include "season/wettbewerb_saison.h"
#include "setup/spielstand.h"
#include "squad/assi_aufstellung.h"

void (*Zeit_Runde_Beginnt)(int32_t team) = nullptr;

namespace {

constexpr int kTasteShift = 16;
constexpr int kTasteEscape = 27;
constexpr int kTasteLeer = 32;
constexpr int kTasteFrage = 63;  // also what the window's close request reads as
constexpr int kTasteWuerfeln = 113;
constexpr int kTasteLadenImSpiel = 104;
constexpr int kTasteSpeichernImSpiel = 105;
// The key with which a quick save asks for the save dialog after all.
constexpr int kTasteSpeichernUnter = 107;
constexpr uint32_t kStatuszeileMs = 5000;
// The longest the menus rest between two looks while nothing happens and
// nothing is due: input ends the wait at once, and what the screen must show
// in time (the series line, a help text, the time bar, a glow) shortens it.
constexpr uint32_t kMenueRuheMs = 250;

struct Zeit_Daten {
  int32_t zustand = ZEIT_TAG_LAEUFT;
  int32_t rueckkehr = RUECKKEHR_NICHT_GEWAEHLT;
  int32_t reihe[ZEIT_MAX_MANAGER] = {};
  int32_t reihe_anzahl = 0;
  int32_t reihe_index = 0;
  int32_t heute[ZEIT_MAX_WETTBEWERBE] = {};
  int32_t heute_anzahl = 0;
  int8_t letztes_ergebnis = 0;  // -1 the manager has finished, 0 stays, 1 first step after entry
  uint8_t auffrischen = 0;
  // The requests, in the order of the save game.
  uint8_t laden = 0, speichern = 0, beenden = 0, letzter_name = 0, behalten = 0, anstehend = 0;
  uint8_t spielt_heute = 0;
  int32_t status = 0;
  int32_t mogel_wort = -1;
  int32_t mogel_position = 0;
  // The managers told that they have not yet chosen when their menus come
  // back: each is told once, then his turn ends as he asks.
  int32_t erinnert[ZEIT_MAX_MANAGER] = {};
  int32_t erinnert_anzahl = 0;
};

Zeit_Daten z;
uint8_t statuszeile_phase = 0;
// A headless run of a number of days: no screen, and the days still to run.
bool ohne_bildschirm = false;
bool schleife_laeuft = false;  // the game loop runs (and may show what it does)
int32_t tage_uebrig = -1;
int32_t tage_gelaufen = 0;

struct Mogelwort {
  const char* wort;
  const char* status;  // status line, null for none
};

// Typed while Shift is held; entry 0 is empty so that no key selects it.
const Mogelwort kMogelwoerter[13] = {
    {"", nullptr},
    {"murk", "MURKMOGEL BESTÄTIGT"_w},
    {"tollmurk", "TOLLMURKMOGEL BESTÄTIGT"_w},
    {"quastbek", "QUASTBEKMOGEL BESTÄTIGT"_w},
    {"flunze", "FLUNZEMOGEL BESTÄTIGT"_w},
    {"zib", "VERLETZERMOGEL BESTÄTIGT"_w},
    {"wums", "VERTRAGSKILLERMOGEL BESTÄTIGT"_w},
    {"pladd", "VERTRAGLANGMOGEL BESTÄTIGT"_w},
    {"gox", "GOXMOGEL BESTÄTIGT"_w},
    {"drix", "DRIXMOGEL BESTÄTIGT"_w},
    {"qrvxj", nullptr},
    {"schmolt", nullptr},
    {"vvw", nullptr},
};

bool initialisiert() { return Kalender_Ist_Initialisiert(); }

// The Shift key as it was when the key went down (negative while held, -1
// after the release).
bool shift_gehalten() { return Eingabe_Zustand.shift < -1; }

bool aktiver_manager() { return Aktuelles_Team >= 0 && Team_Hat_Manager(Aktuelles_Team); }

bool aktives_icon_ist(int nummer) {
  const Menue_Icon* icon = Menue_Get_Aktives_Icon();
  return icon && icon->nummer == nummer;
}

// The player (and his team) an active icon shows: its two run-time words.
bool aktives_icon_spieler(int32_t* spieler, int32_t* team) {
  const Menue_Icon* icon = Menue_Get_Aktives_Icon();
  if (!icon) return false;
  *spieler = icon->laufzeit[0];
  *team = icon->laufzeit[1];
  return *spieler > 0 && *spieler < Spieler_Anzahl();
}

void mogeln(int wort) {
  const Mogelwort& m = kMogelwoerter[wort];
  if (wort <= 9 && !aktiver_manager()) return;
  if (m.status) Status_Text(0xF0000, "%s\n", m.status);
  int32_t spieler = -1, team = -1;
  switch (wort) {
    case 1:
    case 2:
      if (aktives_icon_ist(ZEIT_MOGEL_ICON))
        Bank_Buchen(-1, Aktuelles_Team, wort == 1 ? 1000000.0f : 10000000.0f, BUCHUNG_STEUERRUECKZAHLUNG, 1, -1);
      break;
    case 3:
    case 4:
      if (aktives_icon_ist(ZEIT_MOGEL_ICON)) Teamspieler_Werte_Skalieren(Aktuelles_Team, wort == 3 ? 100 : 1);
      break;
    case 5:
      if (aktives_icon_spieler(&spieler, &team) && team > 0 && team < Team_Anzahl())
        Spieler_Verletzen(team, spieler, false);
      break;
    case 6:
    case 7:
      if (aktives_icon_spieler(&spieler, &team) && team > 0 && team < Team_Anzahl())
        Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, spieler, wort == 6 ? 1 : 60, WERT_SCHREIBEN);
      break;
    case 8:
      if (aktives_icon_spieler(&spieler, &team)) {
        Spieler_Wert(SP_ALTER, spieler, 45, WERT_SCHREIBEN);
        Spieler_Wert(SP_STATUS, spieler, 1, WERT_BITS_SETZEN);
      }
      break;
    case 9:
      if (aktives_icon_spieler(&spieler, &team)) Spieler_Wert(SP_ALTER, spieler, 16, WERT_SCHREIBEN);
      break;
    case 10: Menue_Ereignis_Flags_Zuruecksetzen(1); break;
    case 11:
      if (aktives_icon_ist(ZEIT_MOGEL_ICON)) Highscore_Mogel_Aktion();
      break;
    default: break;
  }
  Menue_Zeiger_Blitzen();
}

// The cheat matcher: true when the key was one letter of a word being typed.
// A key that breaks the word is swallowed: `taste` becomes 0.
bool mogelwort_pruefen(int& taste) {
  if (z.mogel_wort != -1) {
    const char* wort = kMogelwoerter[z.mogel_wort].wort;
    if (taste != static_cast<unsigned char>(wort[z.mogel_position])) {
      z.mogel_wort = -1;
      z.mogel_position = 0;
      taste = 0;
      return false;
    }
  } else {
    for (int i = 0; i < 13; ++i)
      if (taste != 0 && taste == static_cast<unsigned char>(kMogelwoerter[i].wort[0])) z.mogel_wort = i;
    if (z.mogel_wort == -1) return false;
    z.mogel_position = 0;
  }
  if (kMogelwoerter[z.mogel_wort].wort[z.mogel_position + 1] != '\0') {
    ++z.mogel_position;
    return true;
  }
  const int wort = z.mogel_wort;
  z.mogel_wort = -1;
  z.mogel_position = 0;
  mogeln(wort);
  taste = 0;
  return false;
}

const char* einheit(uint32_t n, const char* name) { return Temp_Sprintf("%u %s%s", n, name, n == 1 ? "" : "n"); }

// The quit question. -1 leave, 1 the game goes on.
int32_t beenden_fragen(uint32_t start_ms) {
  // An end from outside (a signal, the window or display gone) is no question
  // for anyone: the game ends in order at once.
  if (host::end_cause() != host::End_Cause::none) {
    z.beenden = 0;
    Beenden_Flag = 1;
    return -1;
  }
  const uint32_t sekunden = (Win95_Get_Zeit() - start_ms) / 1000;
  // A quit asked for by a menu shows the real play time too.
  z.beenden = 0;
  const char* spielzeit = Zeit_Spielzeit_Text(sekunden);
  const int32_t schliessen = Beenden_Flag.exchange(0);
  Menue_Hilfe_Text_Schliessen();
  Menue_Icon_Glow_Loeschen();
  // The running matches are shown from the front page: the question stands
  // over the frame the player sees, taken onto the screen page.
  if (z.zustand == ZEIT_SPIELE_LAUFEN) {
    Bitmap* vorne = Screen_Seiten.seite[1];
    Bitmap* seite = Screen_Seiten.seite[0];
    if (vorne != nullptr && seite != nullptr) Bitmap_Blit(vorne, 0, 0, vorne->breite, vorne->hoehe, seite, 0, 0);
    Screen_Seite_Zeigen(0);
  }
  if (Screen_Bits() > 8 &&
      Team_Requester(2, Aktuelles_Team, "Wollen Sie Veltra Rirudozidizidur wirklich nach erst %s Spielzeit verlassen ?",
                     spielzeit) != 1) {
    // The question took the page of the menus, where an open team screen
    // (before kick-off, at the break, in the view) stands too: it comes back
    // whole.
    if (Aufstellung_Screen.spiel != nullptr) {
      Screen_Ziel_Setzen(0);
      Screen_Diode_LB(Aufstellung_Element(AE_SEITE_0 + static_cast<int>(Aufstellung_Screen.seite_nr)));
    }
    if (z.zustand == ZEIT_SPIELE_LAUFEN) Screen_Seite_Zeigen(0);
    return 1;
  }
  Beenden_Flag = schliessen;
  if (z.zustand == ZEIT_SPIELE_LAUFEN) Screen_Seite_Zeigen(0);
  return -1;
}

void seite_leeren() {
  for (Bitmap* seite : Screen_Seiten.seite)
    if (seite) Bitmap_Rechteck_Fuellen(seite, 0, 0, seite->breite, seite->hoehe, 0);
  Screen_Seite_Zeigen(0);
}

// The managers with a club, in team order or shuffled. A list that does not
// match the number of managers counts as none.
void reihe_bauen(bool mischen) { z.reihe_anzahl = std::max(Manager_Ist_Dran(z.reihe, mischen), 0); }

// ---- The wait between two turns ---------------------------------------------
//
// From the end of the turns to the next manager's turn the loop runs the
// day's matches and the days after them. Where nothing shows that (no match
// shown, no results viewer, no team screen of a match-day phase) for over two
// seconds, the progress bar comes up: while the day's matches run its figure
// follows their minute, on the days between the days run toward the day of
// the next turn. It sits below the calendar's panel, which the day step
// draws anew every morning.
constexpr uint32_t kWartenBalkenNachMs = 2000;
constexpr int32_t kWartenBalkenY = 330;
// The title of the progress bar over the day's matches when nothing shows them.
constexpr const char* kTagBalkenText = "Die Spiele des Tages werden berechnet.";

struct Warten {
  bool laeuft = false;  // between two turns
  int32_t erster_tag = -1;
  int32_t zug_tag = -1;  // the day of the next turn, -1 unknown
  bool ohne_zeichen = false;
  uint32_t ohne_zeichen_seit = 0;
  bool balken = false;
  bool tage = false;  // the bar follows the days, else the day's matches
  int32_t prozent = -1;
  int32_t status_tag = -1;
  int szenen = -1;  // the cut-scenes shown when the loop last looked
};
Warten w;

// The day after `tag` on which a club of `teams` plays, -1 when none.
int32_t naechster_spieltag(const int32_t* teams, int anzahl, int32_t tag) {
  constexpr int kZeilen = 8;
  int32_t naechster = -1;
  for (int i = 0; i < anzahl; ++i) {
    int32_t tage[kZeilen];
    const int n = Statistik_Team_Spielplan(-1, teams[i], 0, nullptr, tage, nullptr, nullptr, kZeilen);
    for (int k = 0; k < n; ++k)
      if (tage[k] > tag) {
        if (naechster < 0 || tage[k] < naechster) naechster = tage[k];
        break;
      }
    // A club whose league has not drawn it into its pairs yet.
    const Kalender_Naechster_Spieltag_Text t = Kalender_Naechster_Spieltag_Ermitteln(teams[i]);
    if (t.spieltag && t.tag > tag && (naechster < 0 || t.tag < naechster)) naechster = t.tag;
  }
  return naechster;
}

// The day on which the managers' next turn comes, as far as it can be told
// at the end of a turn on day `tag`: the menus come back on a day the
// return mode names, and on the season's last day at the latest. News that
// bring them back earlier are not foreseen.
int32_t zug_tag_schaetzen(int32_t tag) {
  const Kalender_Datum* d = Kalender_Get_Datum(tag, false);
  const int32_t saisonende = Kalender_Tag_Von_Datum(1, 7, d->Monat >= 7 ? d->Jahr + 1 : d->Jahr) - 1;
  if (saisonende <= tag) return -1;
  int32_t zug = -1;
  switch (z.rueckkehr) {
    case RUECKKEHR_SPIELTAGE:
      for (int32_t t = tag + 1; t < saisonende && zug < 0; ++t)
        if (Kalender_Get_Spieltag(t, true, nullptr) > 0) zug = t;
      break;
    case RUECKKEHR_EIGENES_SPIEL:
    case RUECKKEHR_SPIEL_ODER_POST: {
      int32_t teams[ZEIT_MAX_MANAGER];
      zug = naechster_spieltag(teams, std::max(Manager_Ist_Dran(teams, false), 0), tag);
      break;
    }
    default: zug = tag + 1; break;
  }
  return zug < 0 || zug > saisonende ? saisonende : zug;
}

bool etwas_gezeigt() {
  return Spielfeld_Echtzeit() || Wettbewerb_Screen_Offen() || Spielansicht_Phase_Spiele(nullptr) > 0;
}

void balken_schliessen() {
  if (w.balken && Fortschritt_Offen()) Fortschritt_Ende();
  w.balken = false;
}

void warten_ende() {
  balken_schliessen();
  w = Warten{};
}

// The menus came back by another way than a manager's turn (a loaded game):
// the bar goes at once, as it is where a screen was drawn over it.
void warten_abbrechen() {
  if (w.balken && Fortschritt_Offen()) {
    if (Fortschritt_Uebermalt())
      Fortschritt_Aufgeben();
    else
      Fortschritt_Ende_Sofort();
  }
  w = Warten{};
}

// After every pass between two turns.
void warten_zeigen() {
  if (!Zeit_Mit_Bildschirm()) return;
  const int32_t heute = Kalender_Get_Tag();
  if (!w.laeuft) {
    w.laeuft = true;
    w.erster_tag = heute;
    w.zug_tag = zug_tag_schaetzen(heute);
  }
  // A screen drawn over the bar owns the page now: the bar goes as it is
  // and the wait starts anew. A bar another long step of the day opened has
  // closed this one: it comes back at once.
  if (w.balken && Fortschritt_Offen() && Fortschritt_Uebermalt()) {
    Fortschritt_Aufgeben();
    w.balken = w.ohne_zeichen = false;
  }
  if (w.balken && !Fortschritt_Offen()) w.balken = false;
  // A cut-scene of the day's events was a sign: the wait starts after it.
  if (Animation_Gezeigt() != w.szenen) {
    w.szenen = Animation_Gezeigt();
    w.ohne_zeichen = false;
  }
  // A match day about to start is shown by the results viewer, the match view
  // or the team screens, which draw on the other page: the bar makes room at
  // once, so that no closing fade runs over them.
  if (etwas_gezeigt() || (Spieltag_Initialisiert() && (z.zustand == ZEIT_SPIELTAG || z.zustand == ZEIT_SZENEN))) {
    if (w.balken && Fortschritt_Offen()) Fortschritt_Ende_Sofort();
    w.balken = w.ohne_zeichen = false;
    return;
  }
  const uint32_t jetzt = Win95_Get_Zeit();
  if (!w.ohne_zeichen) {
    w.ohne_zeichen = true;
    w.ohne_zeichen_seit = jetzt;
  }
  // While the day's matches run the bar follows their minute; on the days
  // between, the days run toward the next turn. A bar of the other kind
  // makes way for this one at once.
  const bool spiele = Spieltag_Initialisiert() && z.zustand == ZEIT_SPIELE_LAUFEN;
  const bool tage = !spiele && w.zug_tag > heute;
  if (w.balken && w.tage != tage) {
    Fortschritt_Ende();
    w.balken = false;
  }
  if (!w.balken && jetzt - w.ohne_zeichen_seit > kWartenBalkenNachMs) {
    const char* titel = tage ? Temp_Sprintf("Die Tage bis zum %s werden berechnet.",
                                            Kalender_Datum_Text_Monatsname(w.zug_tag, false))
                             : kTagBalkenText;
    w.balken = Fortschritt_Start(titel, -1, kWartenBalkenY, 0) != 0;
    w.tage = tage;
    w.prozent = w.status_tag = -1;
  }
  if (!w.balken) return;
  // The figure never goes back.
  const int32_t prozent = std::clamp(tage ? (heute - w.erster_tag) * 100 / (w.zug_tag - w.erster_tag)
                                          : std::clamp(Spieltag_Minute(), 0, 90) * 100 / 90,
                                     std::max(w.prozent, 0), 100);
  if (prozent == w.prozent && heute == w.status_tag) return;
  w.prozent = prozent;
  w.status_tag = heute;
  const int32_t rest = w.zug_tag - heute;
  Fortschritt_Setzen(prozent, tage ? Temp_Sprintf("Noch %d Tag%s", rest, rest == 1 ? "" : "e") : nullptr);
}

void menue_rein(int32_t team) {
  // The bar goes before the manager's screen comes.
  warten_ende();
  if (Zeit_Runde_Beginnt) Zeit_Runde_Beginnt(team);
  if (!ohne_bildschirm) Menue_Rein(team, 0);
}

void menue_raus() {
  if (!ohne_bildschirm) Menue_Raus();
}

void naechster_manager();

// The manager at reihe_index takes his turn.
void manager_dran() {
  const int32_t team = z.reihe[z.reihe_index];
  if (!Team_Hat_Manager(team)) {
    // A turn list from a damaged save game.
    Debug_Printf("Zeit: Team %d hat keinen Manager!\n", team);
    naechster_manager();
    return;
  }
  Aktuelles_Team = team;
  // His squad shows who is suspended for his next match, whatever
  // competition his last one was in.
  const Kalender_Naechster_Spieltag_Text naechster = Kalender_Naechster_Spieltag_Ermitteln(team);
  if (naechster.spieltag) Spiele_Sperren_Fuer_Spiel(team, naechster.wettbewerb);
  // Several managers share the mouse: each turn begins with a box naming
  // whose it is, over his screen darkened, so that nobody plays another's club.
  const bool uebergabe = !ohne_bildschirm && z.reihe_anzahl > 1;
  // The welcome of a first start is for the manager whose turn it is: it
  // waits until the box has called him to the machine.
  const bool willkommen = uebergabe && Menue_Willkommen_Aufschieben();
  // The league screens' buttons (Ligen_Tabelle_Button_An_Aus) and the calendar's
  // magnifier (Kalender_Lupe_Tag_Setzen(today)) follow the new manager.
  menue_rein(team);
  if (uebergabe) Uebergabe_Ansagen(team);
  if (willkommen) Menue_Willkommen_Zeigen(team);
  // Then his career goal's deadline shows.
  Highscore_Aufgabe_Frist_Zeigen(team, false);
  z.auffrischen = 1;
  z.letztes_ergebnis = 1;
}

void menues_zu_ende() {
  z.zustand = ZEIT_SPIELTAG;
  Aktuelles_Team = -1;
  Menue_Zeiger_Zeigen(Menue_Zeiger::Bereit);
  Menue_Schirm_Abdunkeln_Aufheben(nullptr, 1);
}

void naechster_manager() {
  ++z.reihe_index;
  menue_raus();
  if (z.reihe_index >= z.reihe_anzahl)
    menues_zu_ende();
  else
    manager_dran();
}

// With no screen a manager can only end his turn: his assistant sets his
// line-up for today's match as a computer club's is set, so that injuries and
// suspensions do not empty it match by match.
void aufstellung_ohne_bildschirm(int32_t team) {
  if (!Spieltag_Initialisiert() || team < 0 || team >= Team_Anzahl()) return;
  int ort = 0, bedeutung = 50;
  const int gegner = Spieltag_Get_Gegner(team, &ort, &bedeutung, nullptr, nullptr);
  if (gegner >= 0) Assi_Mannschaftsaufstellung(team, gegner, ASSI_ANFRAGE_AUFSTELLUNG, ort, bedeutung, -1, 1);
}

bool erinnert(int32_t team) {
  return std::find(z.erinnert, z.erinnert + z.erinnert_anzahl, team) != z.erinnert + z.erinnert_anzahl;
}

void menue_schritt(int taste, uint32_t* status_timer) {
  if (ohne_bildschirm) {
    aufstellung_ohne_bildschirm(Aktuelles_Team);
    naechster_manager();
    return;
  }
  if (Win95_Get_Zeit() - *status_timer >= kStatuszeileMs) {
    *status_timer = Win95_Get_Zeit();
    statuszeile_phase ^= 1;
    Menue_Statuszeile_Serien_Info(statuszeile_phase);
  }
  // The whole screen is drawn anew after the entry and after a change, not
  // in every pass a requester is up.
  const int neu_zeichnen = z.letztes_ergebnis == 1;
  z.letztes_ergebnis = static_cast<int8_t>(Menue_Schleife_Schritt(neu_zeichnen, Zeit_Tasten_Zu_Icons(taste)));
  if (z.auffrischen) {
    // The mailbox shows new mail, and is opened, when the manager has unread news.
    Menue_Screen_Refresh(1, -1, -1, -1);
    const bool post = News_Erste(Aktuelles_Team, NEWS_UNGELESEN | NEWS_NACHRICHT) != -1;
    Menue_Briefkasten_Anzeige(post, 1);
    // A turn that opened on the mail page (a loaded game, or the page his last
    // turn ended on) shows his oldest unread item already: opened anew it would
    // go on to the next one, and the one shown would count as read unseen.
    if (post && !Post_Screen_Offen()) Menue_Icon_Klick_Ausloesen(MENUE_ICON_BRIEFKASTEN, KLICK_LINKS);
    Menue_Screen_Refresh(1, -1, -1, -1);
    z.auffrischen = 0;
  }
  // A manager who ends his turn before choosing when his menus come back is
  // told how once and stays; ending it again he goes on, and until someone
  // chooses the menus come back every day.
  if (z.letztes_ergebnis == -1 && z.rueckkehr == RUECKKEHR_NICHT_GEWAEHLT && !erinnert(Aktuelles_Team)) {
    Team_Requester(1, Aktuelles_Team, "%s",
                   "Sie haben noch nicht eingestellt, wann Sie das nächste Mal in dieses Menü kommen möchten!^l^l"
                   "Klicken Sie hierzu bitte Ihren Namen oder den Namen Ihres Vereins am oberen Rand des "
                   "Bildschirms mit der rechten Maustaste an.^l^lSie können diese Einstellung jederzeit wieder "
                   "ändern."_w);
    if (z.erinnert_anzahl < ZEIT_MAX_MANAGER) z.erinnert[z.erinnert_anzahl++] = Aktuelles_Team;
    z.letztes_ergebnis = 0;
  }
  if (z.letztes_ergebnis == -1) naechster_manager();
}

// The results of the moment are booked and the match day ends.
void spieltag_schliessen() {
  Spieltag_Ergebnisse();
  Spieltag_Exit();
  z.zustand = ZEIT_SPIELTAG_ENDE;
}

// The states of a match day. Where the match view decides when a state ends,
// its step is asked; without a screen each of its scenes is over at once.
void spieltag_schritt() {
  switch (z.zustand) {
    case ZEIT_SPIELTAG:
      if (z.heute_anzahl == 0) {
        z.zustand = ZEIT_TAG_LAEUFT;
        break;
      }
      Spieltag_Ereignisse_Abschliessen();
      Spieltag_Spiel_Vorbereiten(0);
      Menue_Zeiger_Zeigen(Menue_Zeiger::Bereit);
      z.zustand = ZEIT_SZENEN;
      // The managers look at their matches' team screens before kick-off.
      if (Zeit_Mit_Bildschirm()) Spielansicht_Szene_Start();
      break;
    case ZEIT_SZENEN:
      if (!Spielansicht_Szene_Schritt()) break;
      Spiele_Staerke_Verhaeltnis();
      // Where the matches are shown, the day step's autosave, finished beside
      // the game, is in its place before they run (the team screens before
      // kick-off gave it the time): an end from outside during them finds
      // the files as they were at kick-off. Where nobody looks (the season
      // run) it goes on beside the match day.
      if (Zeit_Mit_Bildschirm()) Spielstand_Nebenher_Abwarten();
      z.zustand = ZEIT_SPIELE_LAUFEN;
      Debug_Printf("Zeit: Anpfiff am Tag %d\n", Kalender_Get_Tag());
      break;
    case ZEIT_SPIELE_LAUFEN:
      // The match day may switch to the break view from inside its pass.
      if (Spieltag_Run(0)) break;
      z.zustand = ZEIT_NACH_DEN_SPIELEN;
      if (Zeit_Mit_Bildschirm()) Spielansicht_Modus3_Start();
      break;
    case ZEIT_NACH_DEN_SPIELEN:
      if (!Spielansicht_Modus3_Schritt()) break;
      spieltag_schliessen();
      break;
    case ZEIT_PAUSENANSICHT:
      if (!Spielansicht_Modus2_Schritt()) break;
      if (Spieltag_Vorbereiten())
        z.zustand = ZEIT_SPIELE_LAUFEN;
      else
        spieltag_schliessen();
      break;
    case ZEIT_SPIELTAG_ENDE:
      Menue_Zeiger_Zeigen(Menue_Zeiger::Bereit);
      z.zustand = ZEIT_TAG_LAEUFT;
      break;
    default: break;
  }
}

int32_t schleife() {
  const uint32_t start_ms = Win95_Get_Zeit();
  Wettbewerb_Teams_Saisonstart();
  if (!initialisiert()) return -1;
  if (tage_uebrig < 0 && Manager_Anzahl() <= 0) {
    // Without a human manager nobody would ever be asked anything.
    Debug_Printf("Zeit_Hauptschleife: keine Manager!\n");
    return -1;
  }
  Menue_Zeiger_Zeigen(Menue_Zeiger::Warten);
  // The start screen's picture still stands on the page: a scene of the
  // first day's events must not be drawn over it.
  if (Zeit_Mit_Bildschirm() && z.zustand != ZEIT_MENUES) seite_leeren();
  if (z.zustand == ZEIT_MENUES && Aktuelles_Team >= 0)
    z.auffrischen = 1;  // a loaded game resumes at the menus
  else if (z.zustand != ZEIT_MENUES)
    Aktuelles_Team = -1;
  Uebergabe_Am_Geraet(Aktuelles_Team);
  uint32_t status_timer = Win95_Get_Zeit();
  z.status = 0;
  while (Eingabe_Taste_Oder_Maus(1)) Eingabe_Taste_Holen();
  for (int i = 0; i < 2; ++i)
    while (Taste_Wartet()) Taste_Klein();
  z.anstehend = 0;

  for (;;) {
    if (tage_uebrig == 0 && z.zustand == ZEIT_TAG_LAEUFT) return -2;
    // An end from outside waits for no key: the loop goes at once. The log
    // says where the day stood, which stays unbooked and unsaved.
    if (Beenden_Flag && host::end_cause() != host::End_Cause::none) {
      Debug_Printf("Zeit: Ende von aussen im Zustand %d, Spieltagsminute %d\n", z.zustand,
                   Spieltag_Initialisiert() ? Spieltag_Minute() : -1);
      return -2;
    }
    int taste = 0;
    const bool eingabe = Eingabe_Taste_Oder_Maus(1);
    // An end from outside heard just now ends the loop where it is, above.
    if (Beenden_Flag && host::end_cause() != host::End_Cause::none) continue;
    // The window's close request is asked about in the pass that hears of it:
    // the key readers' '?' comes only on some of their calls, and with the
    // menus resting between passes that kept the question away for a second
    // and more, while the page under it went on taking clicks.
    if (eingabe || z.anstehend || Beenden_Flag) {
      z.anstehend = 0;
      taste = Beenden_Flag ? kTasteFrage : Eingabe_Taste_Holen();
      const int32_t r = Zeit_Tasten_Global(taste, start_ms, &status_timer);
      if (r == -1) return -2;
      if (r == 1) continue;
      while (Taste_Wartet()) Taste_Klein();
    }
    if (z.zustand == ZEIT_TAG_LAEUFT)
      Zeit_Schritt();
    else if (z.zustand == ZEIT_MENUES) {
      menue_schritt(taste, &status_timer);
      // The manager thinks: the loop waits for his next move instead of
      // spinning. A pass that changed something looks again at once (the
      // icon under the mouse is chosen on the pass after the old one is left).
      if (!ohne_bildschirm && z.zustand == ZEIT_MENUES && z.letztes_ergebnis == 0) {
        const auto bis_status = static_cast<int32_t>(status_timer + kStatuszeileMs - Win95_Get_Zeit());
        const uint32_t hoechstens = std::min<uint32_t>(kMenueRuheMs, bis_status > 0 ? bis_status : 0);
        Win95_Auf_Eingabe_Warten(Menue_Ruhe_Ms(hoechstens));
      }
    } else
      spieltag_schritt();
    if (z.zustand != ZEIT_MENUES)
      warten_zeigen();
    else if (w.laeuft)
      warten_abbrechen();
  }
}

}  // namespace

int32_t Zeit_Hauptschleife() {
  schleife_laeuft = true;
  const int32_t r = schleife();
  warten_ende();
  schleife_laeuft = false;
  // A team screen a phase left open when the game was quit goes with it.
  Spielansicht_Phase_Abbrechen();
  return r;
}

int32_t Zeit_Hauptschleife_Tage(int32_t tage) {
  if (!initialisiert()) return -1;
  ohne_bildschirm = true;
  Spieltag_Am_Stueck(true);
  tage_uebrig = std::max(tage, 0);
  tage_gelaufen = 0;
  schleife();
  Spieltag_Am_Stueck(false);
  ohne_bildschirm = false;
  tage_uebrig = -1;
  return tage_gelaufen;
}

void Zeit_Schritt() {
  if (!initialisiert()) return;
  const bool saisonende = Kalender_Tag_Weiter();
  if (tage_uebrig > 0) {
    --tage_uebrig;
    ++tage_gelaufen;
  }
  if (saisonende || Kalender_Get_Tag() == 0) z.zustand = ZEIT_MENUES;
  Status_Text(0xF0000, "%s\n", Kalender_Get_Datum(Kalender_Get_Tag(), true)->Text);
  Kalender_Get_Spieltag(KALENDER_HEUTE, false, nullptr);

  bool faellig = z.heute_anzahl > 0 || z.rueckkehr <= RUECKKEHR_JEDEN_TAG || z.zustand == ZEIT_MENUES;
  bool post = false;  // unread news make the day due in mode 4
  if (!faellig && z.rueckkehr == RUECKKEHR_SPIEL_ODER_POST) {
    reihe_bauen(false);
    for (int i = 0; i < z.reihe_anzahl && !post; ++i)
      post = News_Erste(z.reihe[i], NEWS_UNGELESEN | NEWS_NACHRICHT) != -1;
    faellig = post;
  }
  if (!faellig) {
    Menue_Zeiger_Zeigen(Menue_Zeiger::Warten);
    return;
  }
  if (z.heute_anzahl > 0) {
    Spieltag_Init(z.heute, z.heute_anzahl, 0);
    for (int i = 0; i < z.heute_anzahl; ++i) Status_Text(0xF0000, "%s\n", Wettbewerb_Get_Name(z.heute[i], true));
  }
  reihe_bauen(true);
  z.spielt_heute = z.rueckkehr <= RUECKKEHR_SPIELTAGE || post;
  if (z.rueckkehr >= RUECKKEHR_EIGENES_SPIEL && !post) {
    z.spielt_heute = 0;
    for (int i = 0; i < z.reihe_anzahl && !z.spielt_heute; ++i)
      z.spielt_heute = Spieltag_Get_Gegner(z.reihe[i], nullptr, nullptr, nullptr, nullptr) != -1;
  }
  reihe_bauen(true);
  if (!z.spielt_heute && z.zustand != ZEIT_MENUES) {
    z.zustand = ZEIT_SPIELTAG;
    return;
  }
  z.zustand = ZEIT_MENUES;
  z.spielt_heute = 0;
  z.reihe_index = 0;
  Menue_Zeiger_Zeigen(Menue_Zeiger::Bereit);
  if (z.reihe_anzahl == 0)
    menues_zu_ende();
  else
    manager_dran();
}

int32_t Zeit_Tasten_Global(int taste, uint32_t start_ms, uint32_t* status_timer) {
  if (!initialisiert()) return 0;
  if (z.zustand == ZEIT_SPIELE_LAUFEN) {
    if (taste == kTasteEscape && shift_gehalten()) {
      // The running matches end with the results of the moment.
      spieltag_schliessen();
      return 1;
    }
    if (taste > 0) Spielfeld_Startzeit(static_cast<uint8_t>(taste));
    if (taste == kTasteLadenImSpiel) Zeit_Disk_Anforderung(1);
    if (taste == kTasteSpeichernImSpiel) Zeit_Disk_Anforderung(2);
  }
  if (shift_gehalten()) {
    if (taste == kTasteShift) return 0;
    if (mogelwort_pruefen(taste)) return 1;
  }
  if (taste == kTasteFrage || z.beenden) return beenden_fragen(start_ms);
  if (taste == kTasteLeer) {
    if (status_timer) *status_timer = 0;
    return 1;
  }
  if (z.laden) {
    z.laden = 0;
    // The dialog comes in the bar's place.
    warten_ende();
    // A loaded game brings its own state of this loop.
    Disk_Spiel_Laden_Dialog("spielstand", 0);
    if (z.zustand == ZEIT_MENUES) z.auffrischen = 1;
    return 1;
  }
  if (z.speichern) {
    z.speichern = 0;
    if (z.letzter_name && taste != kTasteSpeichernUnter) {
      // A quick save under the last save name; once it worked the next one
      // asks again, unless it is to stay quick.
      char letzter[SPIELSTAND_PFAD_LAENGE];
      Disk_Lade_Letzten_Spielstand_Namen(letzter);
      if (Disk_Spielstand_Speichern(letzter, 0) && !z.behalten) z.letzter_name = 0;
    } else {
      Disk_Spiel_Speichern_Dialog("spielstand");
    }
    return 1;
  }
  if (taste == kTasteWuerfeln) {
    Zufall_Init();
    Status_Text(0xF0000, "%s", "WÜRFELN...\n"_w);
    return 1;
  }
  return 0;
}

int16_t Zeit_Tasten_Zu_Icons(int taste) {
  switch (taste) {
    case 'a': return 2001;
    case 'b': return 2002;
    case 'w': return 2003;
    case 't': return 2502;
    case 'c': return 2503;
    case 'k': return 2504;
    case 'l': return 2505;
    case 'f': return 2506;
    case 'm': return 1058;
    case 'n': return 803;
    case 'p': return 1059;
    case 's': return 1060;
    case 'v': return 801;
    case 'r': return 802;
    case 'e': return 804;
    case 'd': return 761;
    case 13: return 759;
    case 226: return 721;
    case 189: return 722;
    case 'j':
    case 'i':
      // Only where the menu allows it: no modal layer is up.
      if (!Menue_Modale_Ebene_Aktiv()) Zeit_Disk_Anforderung(taste == 'j' ? 1 : 2);
      return -1;
    default: return -1;
  }
}

int32_t Zeit_Set_Menue_Rueckkehr(int32_t modus) {
  if (!initialisiert()) return 0;
  if (modus < RUECKKEHR_JEDEN_TAG || modus > RUECKKEHR_SPIEL_ODER_POST) return 1;
  z.rueckkehr = modus;
  return modus;
}

int32_t Zeit_Get_Geschwindigkeit() { return initialisiert() ? z.rueckkehr : -1; }

int8_t Zeit_Disk_Anforderung(int32_t anforderung) {
  if (!initialisiert()) return 0;
  switch (anforderung) {
    case 1: z.laden = 1; break;
    case 2: z.speichern = 1, z.letzter_name = 0, z.behalten = 0; break;
    case 3: z.speichern = 1, z.letzter_name = 1, z.behalten = 0; break;
    case 4: z.speichern = 1, z.letzter_name = 1, z.behalten = 1; break;
    case 5: z.beenden = 1; break;
    default: return 0;
  }
  z.anstehend = 1;
  return 1;
}

bool Zeit_Ist_Menue_Phase() { return z.zustand == ZEIT_MENUES; }
bool Zeit_Mit_Bildschirm() { return schleife_laeuft && !ohne_bildschirm; }
int32_t Zeit_Get_Status_Byte() { return z.status; }
void Zeit_Dummy(uint8_t) {}

void Zeit_Abgelaufen(int32_t modus, int32_t wert) {
  Debug_Printf("Zeit abgelaufen: Falscher Modus (%d, %d)\n", modus, wert);
}

void Zeit_Spielansicht_Wechseln() {
  if (z.zustand != ZEIT_SPIELE_LAUFEN) return;
  z.zustand = ZEIT_PAUSENANSICHT;
  if (Zeit_Mit_Bildschirm()) Spielansicht_Modus2_Start();
}

int32_t Zeit_Get_Zustand() { return z.zustand; }
void Zeit_Set_Zustand(int32_t zustand) { z.zustand = zustand; }

int Zeit_Get_Reihe(int32_t* teams) {
  if (teams) std::copy(z.reihe, z.reihe + z.reihe_anzahl, teams);
  return z.reihe_anzahl;
}

const char* Zeit_Spielzeit_Text(uint32_t sekunden) {
  const uint32_t h = sekunden / 3600, m = sekunden / 60 % 60, s = sekunden % 60;
  if (sekunden < 60) return einheit(s, "Sekunde");
  if (sekunden < 3600) return Temp_Sprintf("%s, %s", einheit(m, "Minute"), einheit(s, "Sekunde"));
  return Temp_Sprintf("%s, %s, %s", einheit(h, "Stunde"), einheit(m, "Minute"), einheit(s, "Sekunde"));
}

void Zeit_Neues_Spiel() {
  z = Zeit_Daten{};
  Spielfeld_Neues_Spiel();
}

void Zeit_Heutige_Wettbewerbe_Setzen(const int32_t* ids, int anzahl) {
  z.heute_anzahl = std::clamp(anzahl, 0, ZEIT_MAX_WETTBEWERBE);
  std::copy(ids, ids + z.heute_anzahl, z.heute);
}

int Zeit_Heutige_Wettbewerbe(int32_t* ids) {
  if (ids) std::copy(z.heute, z.heute + z.heute_anzahl, ids);
  return z.heute_anzahl;
}

// ---- save game ---------------------------------------------------------------------

namespace {

constexpr uint32_t kBlockGroessen[13] = {KALENDER_BLOCK_BYTES, 4, 6, 4, 4, 4, 4 * ZEIT_MAX_WETTBEWERBE, 12, 4, 4, 1, 1,
                                         4 * ZEIT_MAX_MANAGER};

void woerter_packen(uint8_t* ziel, const int32_t* werte, int n) {
  for (int i = 0; i < n; ++i) Le32_Schreiben(ziel + 4 * i, static_cast<uint32_t>(werte[i]));
}

int32_t wort(const uint8_t* quelle) { return static_cast<int32_t>(Le32_Lesen(quelle)); }

}  // namespace

bool Zeit_Speichern(Disk_Datei* datei) {
  if (!initialisiert()) return true;
  uint8_t kalender[KALENDER_BLOCK_BYTES], monate[12];
  Kalender_Block_Packen(kalender, monate);
  uint8_t rueckkehr[4], anforderungen[6] = {z.laden, z.speichern, z.beenden, z.letzter_name, z.behalten, z.anstehend};
  uint8_t status[4], zustand[4], anzahl[4], heute[4 * ZEIT_MAX_WETTBEWERBE], reihe_anzahl[4], reihe_index[4];
  uint8_t letztes = static_cast<uint8_t>(z.letztes_ergebnis), reihe[4 * ZEIT_MAX_MANAGER];
  woerter_packen(rueckkehr, &z.rueckkehr, 1);
  woerter_packen(status, &z.status, 1);
  woerter_packen(zustand, &z.zustand, 1);
  woerter_packen(anzahl, &z.heute_anzahl, 1);
  woerter_packen(heute, z.heute, ZEIT_MAX_WETTBEWERBE);
  woerter_packen(reihe_anzahl, &z.reihe_anzahl, 1);
  woerter_packen(reihe_index, &z.reihe_index, 1);
  woerter_packen(reihe, z.reihe, ZEIT_MAX_MANAGER);
  const uint8_t* bloecke[13] = {kalender, rueckkehr,    anforderungen, status,   zustand,        anzahl, heute,
                                monate,   reihe_anzahl, reihe_index,   &letztes, &z.auffrischen, reihe};
  for (int i = 0; i < 13; ++i)
    if (!Disk_Block_Schreiben(datei, bloecke[i], kBlockGroessen[i])) return false;
  return true;
}

bool Zeit_Zusammenhang_Pruefen() {
  if (!initialisiert()) return true;
  for (int i = 0; i < z.heute_anzahl; ++i) {
    if (Wettbewerb_Zeiger(z.heute[i]) == nullptr) {
      Debug_Printf("Zeit_Laden: Wettbewerb %d von heute gibt es nicht\n", z.heute[i]);
      return false;
    }
  }
  for (int i = 0; i < z.reihe_anzahl; ++i) {
    const int32_t team = z.reihe[i];
    if (team < 0 || team >= Team_Anzahl() || !Team_Hat_Manager(team)) {
      Debug_Printf("Zeit_Laden: Verein %d der Reihe hat keinen Manager\n", team);
      return false;
    }
  }
  return true;
}

bool Zeit_Laden(Disk_Datei* datei) {
  if (!initialisiert()) return true;
  uint8_t kalender[KALENDER_BLOCK_BYTES], rueckkehr[4], anforderungen[6], status[4], zustand[4], anzahl[4];
  uint8_t heute[4 * ZEIT_MAX_WETTBEWERBE], monate[12], reihe_anzahl[4], reihe_index[4], letztes, auffrischen;
  uint8_t reihe[4 * ZEIT_MAX_MANAGER];
  // clang-format off
  uint8_t* bloecke[13] = {kalender, rueckkehr, anforderungen, status,      zustand,  anzahl,      heute,
                          monate,   reihe_anzahl, reihe_index, &letztes, &auffrischen, reihe};
  // clang-format on
  for (int i = 0; i < 13; ++i)
    if (!Disk_Block_Lesen(datei, bloecke[i], kBlockGroessen[i])) return false;

  Zeit_Daten neu;
  neu.rueckkehr = wort(rueckkehr);
  neu.status = wort(status);
  neu.zustand = wort(zustand);
  neu.heute_anzahl = wort(anzahl);
  neu.reihe_anzahl = wort(reihe_anzahl);
  neu.reihe_index = wort(reihe_index);
  if (neu.rueckkehr < RUECKKEHR_NICHT_GEWAEHLT || neu.rueckkehr > RUECKKEHR_SPIEL_ODER_POST || neu.heute_anzahl < 0 ||
      neu.heute_anzahl > ZEIT_MAX_WETTBEWERBE || neu.reihe_anzahl < 0 || neu.reihe_anzahl > ZEIT_MAX_MANAGER ||
      neu.reihe_index < 0 || neu.reihe_index > neu.reihe_anzahl ||
      (neu.zustand == ZEIT_MENUES && neu.reihe_index >= neu.reihe_anzahl)) {
    Debug_Printf("Zeit_Laden: Spielzustand defekt!\n");
    return false;
  }
  for (int i = 0; i < ZEIT_MAX_WETTBEWERBE; ++i) neu.heute[i] = wort(heute + 4 * i);
  for (int i = 0; i < ZEIT_MAX_MANAGER; ++i) neu.reihe[i] = wort(reihe + 4 * i);
  uint8_t* flags[6] = {&neu.laden, &neu.speichern, &neu.beenden, &neu.letzter_name, &neu.behalten, &neu.anstehend};
  for (int i = 0; i < 6; ++i) *flags[i] = anforderungen[i] != 0;
  neu.letztes_ergebnis = static_cast<int8_t>(letztes);
  neu.auffrischen = auffrischen != 0;
  if (!Kalender_Block_Entpacken(kalender, monate)) return false;
  z = neu;
  return true;
}
