#include "screens/economy/post_screen.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "records/news.h"
#include "economy/post.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "graphics/key_input.h"
#include "graphics/text_kuerzen.h"
#include "host/cp1252.h"
#include "menu/liste_popup.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_optionen.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "records/kalender.h"

using namespace seiten;

namespace {

// Messages and questions: answers on their way back belong to the arbiter of offers.
constexpr uint32_t FILTER = NEWS_NACHRICHT | NEWS_FRAGE;
constexpr int TEXT_LAENGE = 400;
constexpr int TEXT_BREITE = 560;  // wrap width of the shown item

struct Zustand {
  std::vector<int> liste;
  int position = -1;
  int32_t team = -1;     // whose items the list holds
  bool geladen = false;  // a game was loaded since: the list is of the game before
  int gezeigt = -1;      // the item last put before the player
  bool neu = false;      // it was unread when it came
  int32_t empfaenger = -1;
  std::string text;
  bool listenansicht = false;            // the news list in place of the shown item
  std::vector<News_Listenzeile> zeilen;  // its rows as built
  std::vector<std::string> umbrochen;    // and as wrapped for the page
};
Zustand z;

// The news list: a row's text column starts at 110 pixels and is broken
// where it passes 290; rows stand 3 apart.
constexpr int LISTE_X = 6, LISTE_Y = 46, LISTE_B = 570, LISTE_H = 300;
constexpr int LISTE_TEXTBREITE = 290, LISTE_ABSTAND = 3;

// The items' font, and the pitch of its lines: its sheet's height, which
// holds the highest accent and the deepest descender, so that a line's
// descenders stand a row clear of the next line's capitals; the 10 rows of
// "^l" cut them.
Font* schrift() { return Font_Get(2); }
int zeilen_abstand() {
  const Font* f = schrift();
  return f && f->bogen ? f->bogen->hoehe : 10;
}

// A text with its breaks ("^l") at that pitch.
std::string mit_zeilen_abstand(const std::string& t) {
  const std::string bruch = seiten::zeile("^z%04d", zeilen_abstand());
  std::string aus;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '^' && i + 1 < t.size() && t[i + 1] == 'l') {
      aus += bruch;
      ++i;
    } else {
      aus += t[i];
    }
  }
  return aus;
}

int aktuell() {
  return z.position >= 0 && z.position < static_cast<int>(z.liste.size())
             ? z.liste[static_cast<std::size_t>(z.position)]
             : -1;
}

bool ungelesen(int item, int32_t team) {
  const uint32_t w = item >= 0 ? News_Wort(item, team) : NEWS_ALLE;
  return w != NEWS_ALLE && (w & NEWS_UNGELESEN) != 0;
}

// The item the page now shows comes before the player: the page keeps
// whether it was unread, for its status line, and with `lesen` showing it
// counts as reading it. A refresh only draws: the page drawn again, behind
// a requester or for a page the player never saw, reads nothing.
void kommt(int32_t team, bool lesen) {
  const int item = aktuell();
  if (item != z.gezeigt) {
    z.gezeigt = item;
    z.neu = ungelesen(item, team);
  }
  if (lesen && item >= 0) News_Post_Gelesen(item, team);
}

// The player goes on from the item shown: he had it before him.
void gelesen(int32_t team) {
  if (z.gezeigt >= 0 && z.gezeigt == aktuell()) News_Post_Gelesen(z.gezeigt, team);
}

// The list anew, staying on the item shown (or the nearest later one).
void liste_bauen(int32_t team) {
  const int vorher = aktuell();
  const uint32_t tag = vorher >= 0 ? News_Tag(vorher) : 0;
  z.team = team;
  z.liste = News_Post_Liste(team, FILTER);
  if (z.liste.empty()) {
    z.position = -1;
    return;
  }
  const auto it = std::find(z.liste.begin(), z.liste.end(), vorher);
  if (it != z.liste.end()) {
    z.position = static_cast<int>(it - z.liste.begin());
    return;
  }
  z.position = static_cast<int>(z.liste.size()) - 1;
  for (std::size_t i = 0; i < z.liste.size(); ++i)
    if (vorher >= 0 && News_Tag(z.liste[i]) >= tag) {
      z.position = static_cast<int>(i);
      break;
    }
}

// The list anew at the oldest unread item, else the newest.
void erstes_item(int32_t team, bool lesen) {
  z.position = -1;
  z.gezeigt = -1;
  liste_bauen(team);
  z.position = z.liste.empty() ? -1 : static_cast<int>(z.liste.size()) - 1;
  for (std::size_t i = 0; i < z.liste.size(); ++i)
    if (ungelesen(z.liste[i], team)) {
      z.position = static_cast<int>(i);
      break;
    }
  kommt(team, lesen);
}

void liste_bauen_fuer_seite(int32_t team);

// A page that stands on after a load, or into another manager's turn, holds
// the items of another store or club: it starts anew, and what it then
// shows stands as the save left it, unread until the player goes on.
void stand_pruefen() {
  const int32_t team = aktuelles_team();
  if (!team_gueltig(team) || (!z.geladen && z.team == team)) return;
  z.geladen = false;
  erstes_item(team, false);
  if (z.listenansicht) liste_bauen_fuer_seite(team);
}

void briefkasten(int32_t team) { Menue_Briefkasten_Anzeige(News_Post_Liste(team, NEWS_UNGELESEN).empty() ? 0 : 1, 1); }

void alles_auffrischen() {
  for (int n = POST_ICON_ANZEIGE; n <= POST_ICON_ALLE; ++n) auffrischen(n);
  for (int n = POST_ICON_LISTE; n <= POST_ICON_ANSICHT; ++n) auffrischen(n);
  zeigen();
}

// A list row's text broken into lines: at the last blank or "`" before the
// text column passes its width, "^l^tl0110" goes in; breaks of the text
// itself start their line in the text column too.
std::string listenzeile_umbrechen(Font* f, const std::string& zeile_text) {
  const std::size_t tab = zeile_text.find("^tl0110");
  if (f == nullptr || tab == std::string::npos) return zeile_text;
  const std::string kopf = zeile_text.substr(0, tab + 7);
  std::string rest = zeile_text.substr(tab + 7);
  for (std::size_t p = rest.find("^l"); p != std::string::npos; p = rest.find("^l", p + 9))
    rest.replace(p, 2, "^l^tl0110");
  std::string aus, zeile_jetzt;
  std::size_t i = 0;
  while (i < rest.size()) {
    // Up to and with the next blank or "`".
    std::size_t ende = rest.find_first_of(" `", i);
    ende = ende == std::string::npos ? rest.size() : ende + 1;
    const std::string wort = rest.substr(i, ende - i);
    const std::size_t bruch = (zeile_jetzt + wort).rfind("^l^tl0110");
    const std::string letzte = bruch == std::string::npos ? zeile_jetzt + wort : (zeile_jetzt + wort).substr(bruch + 9);
    if (!zeile_jetzt.empty() && Text_Breite(f, letzte.c_str()) > LISTE_TEXTBREITE) {
      // The blank (or "`") at the end of the line gives way to the break.
      if (zeile_jetzt.back() == ' ' || zeile_jetzt.back() == '`') zeile_jetzt.pop_back();
      aus += zeile_jetzt + "^l^tl0110";
      zeile_jetzt = wort;
    } else {
      zeile_jetzt += wort;
    }
    i = ende;
  }
  return kopf + aus + zeile_jetzt;
}

int zeilen_von(const std::string& t) {
  int n = 1;
  for (std::size_t p = t.find("^l"); p != std::string::npos; p = t.find("^l", p + 2)) ++n;
  return n;
}
int hoehe_von(const std::string& t) { return zeilen_von(t) * zeilen_abstand() + LISTE_ABSTAND; }

void liste_bauen_fuer_seite(int32_t team) {
  z.zeilen = News_Bauen(team, NEWS_NACHRICHT);
  z.umbrochen.clear();
  Font* f = schrift();
  for (const News_Listenzeile& r : z.zeilen) z.umbrochen.push_back(listenzeile_umbrechen(f, r.text));
}

// The rows that fit at the list's foot: the scroll bar's page.
int liste_sichtbar() {
  int platz = LISTE_H - 8, n = 0;
  for (auto it = z.umbrochen.rbegin(); it != z.umbrochen.rend(); ++it) {
    platz -= hoehe_von(*it);
    if (platz < 0) break;
    ++n;
  }
  return std::max(n, 1);
}

Menue_Scrollbar_Daten liste_balken;
int liste_gezeigt = -1;  // the first row the list last drew

int liste_erste(int32_t team) {
  return Menue_Listen_Erste_Zeile(team, POST_ICON_LISTE_KNAUF, &liste_balken, static_cast<int>(z.umbrochen.size()),
                                  liste_sichtbar());
}

// The row under the mouse, -1 none.
int liste_zeile_unter_maus(const Menue_Icon* icon, int32_t team) {
  int y = icon->y + 4;
  const int my = Maus_Y();
  for (int r = liste_erste(team); r < static_cast<int>(z.umbrochen.size()); ++r) {
    const int h = hoehe_von(z.umbrochen[static_cast<std::size_t>(r)]);
    if (my >= y && my < y + h) return r;
    y += h;
    if (y > icon->y + icon->hoehe) break;
  }
  return -1;
}

void liste_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  stand_pruefen();
  const int32_t team = aktuelles_team();
  if (b == nullptr || !team_gueltig(team)) return;
  monitor_grund(b);
  Font* f = schrift();
  if (f == nullptr) return;
  if (z.umbrochen.empty()) {
    text(b, 0, 40, zeile("^c%05d^tz%04dKeine Nachricht vorhanden.", farbwert(blass()), b->breite / 2), 3);
    return;
  }
  int y = 4;
  liste_gezeigt = liste_erste(team);
  for (int r = liste_gezeigt; r < static_cast<int>(z.umbrochen.size()); ++r) {
    const std::string& t = z.umbrochen[static_cast<std::size_t>(r)];
    const int h = hoehe_von(t);
    if (y + h > b->hoehe - 2) break;
    const int item = z.zeilen[static_cast<std::size_t>(r)].index;
    const uint32_t wort = News_Wort(item, team);
    const bool ungelesen = wort != NEWS_ALLE && (wort & NEWS_UNGELESEN) != 0;
    // A row's text as it stands: it is no format. Its first line's top at
    // the row's top.
    Text_Ausgabe(b, f, "^c%05d%s", 6, y + f->grundlinie, farbwert(ungelesen ? gold() : blass()),
                 mit_zeilen_abstand(t).c_str());
    y += h;
  }
}

void liste_scroll(Menue_Icon*, int32_t, uint32_t) {
  liste_folgen(POST_ICON_LISTE, liste_erste(aktuelles_team()), liste_gezeigt);
}

void alles_auffrischen();

// A row clicked: its item, one at a time.
void liste_klick(Menue_Icon* icon, uint32_t) {
  const int32_t team = aktuelles_team();
  if (icon == nullptr || !team_gueltig(team)) return;
  const int r = liste_zeile_unter_maus(icon, team);
  if (r < 0) return;
  const int item = z.zeilen[static_cast<std::size_t>(r)].index;
  Post_Screen_Liste_Zeigen(false);
  const auto it = std::find(z.liste.begin(), z.liste.end(), item);
  if (it != z.liste.end()) z.position = static_cast<int>(it - z.liste.begin());
  kommt(team, true);
  briefkasten(team);
  alles_auffrischen();
}

Menue_Kontextmenue ereignis_menue;
News_Listenzeile ereignis_zeile;

uint8_t ereignis_call(int, int32_t, int32_t, int32_t team) {
  News_Zeile_Loeschen(ereignis_zeile, team);
  liste_bauen_fuer_seite(team);
  Menue_Briefkasten_Anzeige(News_Post_Liste(team, NEWS_UNGELESEN).empty() ? 0 : 1, 1);
  auffrischen(POST_ICON_LISTE);
  auffrischen(POST_ICON_LISTE_BALKEN);
  zeigen();
  return 1;
}

// The right button on a row: "Ereignis löschen".
Menue_Kontextmenue* liste_kontext(Menue_Icon* icon) {
  const int32_t team = aktuelles_team();
  if (icon == nullptr || !team_gueltig(team)) return nullptr;
  const int r = liste_zeile_unter_maus(icon, team);
  if (r < 0) return nullptr;
  ereignis_zeile = z.zeilen[static_cast<std::size_t>(r)];
  Menue_Init_Kontextmenue(&ereignis_menue, "Optionen für dieses Ereignis"_w, 0, EINTRAG_AN, &ereignis_call);
  ereignis_menue.text[0] = "Ereignis löschen"_w;
  ereignis_menue.index_2[0] = team;
  return &ereignis_menue;
}

void anzeige_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  monitor_grund(b);
  stand_pruefen();
  const int32_t team = aktuelles_team();
  const int item = aktuell();
  const int bl = farbwert(blass()), go = farbwert(gold());
  if (item < 0) {
    text(b, 0, 40, zeile("^c%05d^tz%04dKeine Nachricht vorhanden !", bl, b->breite / 2), 3);
    return;
  }
  const bool neu = item == z.gezeigt ? z.neu : ungelesen(item, team);
  const int32_t absender = News_Absender(item);
  const char* von = team_gueltig(absender) ? team_name(absender) : "VELTRA";
  text(b, 0, 14,
       zeile("^c%05d^tz%04dvon %s  %s", go, b->breite / 2, von,
             Kalender_Datum_Text_Zahlen(static_cast<int32_t>(News_Tag(item)), false)),
       3);
  text(b, 0, 28,
       zeile("^c%05d^tz%04d%s", neu ? farbwert(rot()) : farbwert(grau()), b->breite / 2,
             neu ? "(^ubnoch nicht gelesen!^ue)" : "(bereits gelesen)"));
  int ungelesene = 0;
  for (int i : z.liste) ungelesene += ungelesen(i, team);
  text(b, 0, b->hoehe - 8,
       zeile("^c%05d^tz%04d(noch %d ungelesene Mails vorhanden)", farbwert(grau()), b->breite / 2, ungelesene));
  text(
      b, 0, b->hoehe - 20,
      zeile("^c%05d^tz%04d%d / %d", farbwert(grau()), b->breite / 2, z.position + 1, static_cast<int>(z.liste.size())));
  Font* f = schrift();
  if (f == nullptr) return;
  const std::string inhalt = Text_Umbrechen(f, News_Text(item) ? News_Text(item) : "", TEXT_BREITE);
  // The text as it stands: a typed "%" is no format.
  Text_Ausgabe(b, f, "^c%05d%s", 12, 48, bl, mit_zeilen_abstand(inhalt).c_str());
}

bool ist_frage(int item, int32_t team) {
  const uint32_t w = item >= 0 ? News_Wort(item, team) : NEWS_ALLE;
  return w != NEWS_ALLE && (w & NEWS_FRAGE) != 0;
}

void knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  stand_pruefen();
  const int32_t team = aktuelles_team();
  const int item = aktuell();
  const bool frage = ist_frage(item, team);
  switch (icon->nummer) {
    case POST_ICON_ZURUECK: knopf(b, "<< Vorige", false, z.position <= 0); break;
    case POST_ICON_VOR: knopf(b, "Nächste >>"_w, false, z.position + 1 >= static_cast<int>(z.liste.size())); break;
    case POST_ICON_LOESCHEN: knopf(b, "Löschen"_w, false, item < 0 || frage); break;
    case POST_ICON_JA: knopf(b, "Ja", frage, !frage); break;
    case POST_ICON_NEIN: knopf(b, "Nein", frage, !frage); break;
    case POST_ICON_SCHREIBEN: knopf(b, "Schreiben", false); break;
    case POST_ICON_EMPFAENGER:
      knopf(b, z.empfaenger < 0 ? std::string("An alle") : std::string("An ") + team_name(z.empfaenger), true);
      break;
    case POST_ICON_SENDEN: knopf(b, "Abschicken", false, z.text.empty()); break;
    case POST_ICON_ANSICHT: knopf(b, z.listenansicht ? "Einzelansicht" : "Nachrichtenliste", z.listenansicht); break;
    default: knopf(b, "Nachrichten löschen"_w, false); break;
  }
}

void text_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(10, 16, 44));
  rahmen(b, farbe(120, 140, 200));
  if (Font* f = Font_Get(2))
    Text_Ausgabe(b, f, "^c%05d%s", 6, b->hoehe / 2 + 4, farbwert(z.text.empty() ? grau() : blass()),
                 z.text.empty() ? "(Ihre Nachricht)" : z.text.c_str());
}

void schreiben(Menue_Icon* feld, int32_t team) {
  if (z.text.empty()) z.text = News_Post_Anfang(team) + ": ";
  char puffer[TEXT_LAENGE + 1];
  std::snprintf(puffer, sizeof puffer, "%s", z.text.c_str());
  if (feld && feld->bitmap) {
    // The field types over its empty ground, not over the page that still
    // shows "(Ihre Nachricht)" or the text before.
    Bitmap_Rechteck_Fuellen(feld->bitmap, 0, 0, feld->breite, feld->hoehe, farbe(10, 16, 44));
    rahmen(feld->bitmap, farbe(120, 140, 200));
    Key_Input_String(Font_Get(2), puffer, sizeof puffer, TEXT_LAENGE, KEY_INPUT_ALLGEMEIN, feld->x + 2, feld->y + 2,
                     feld->breite - 4, feld->hoehe - 4, 4, 4, feld->bitmap, 2, 2, nullptr);
  }
  z.text = puffer;
}

Menue_Kontextmenue empfaenger_menue, loeschen_menue;
std::string empfaenger_texte[KONTEXT_EINTRAEGE];

uint8_t empfaenger_call(int, int32_t, int32_t wer, int32_t) {
  Post_Screen_Empfaenger_Setzen(wer);
  alles_auffrischen();
  return 1;
}

void empfaenger_waehlen(int32_t team) {
  Menue_Init_Kontextmenue(&empfaenger_menue, "Empfänger wählen"_w, 0, EINTRAG_AN, &empfaenger_call);
  empfaenger_menue.text[0] = "An alle";
  empfaenger_menue.index_1[0] = -1;
  int n = 1;
  for (int t = 0; t < Team_Anzahl() && n < KONTEXT_EINTRAEGE; ++t) {
    if (!Team_Hat_Manager(t)) continue;
    auto* m = Team_Manager(t);
    const char* name = m ? Manager_String(MANAGER_NAME, m, nullptr, WERT_LESEN) : nullptr;
    empfaenger_texte[n] = zeile("%s, %s", name ? name : "", team_name(t));
    empfaenger_menue.text[n] = empfaenger_texte[n].c_str();
    empfaenger_menue.index_1[n] = t;
    // His own entry cannot be chosen.
    if (t == team) empfaenger_menue.status[n] &= static_cast<uint16_t>(~EINTRAG_AN);
    ++n;
  }
  Liste_Popup(&empfaenger_menue);
}

uint8_t loeschen_call(int eintrag, int32_t, int32_t, int32_t team) {
  if (eintrag == 0) {
    if (Team_Requester(REQUESTER_FRAGE, team, "%s", "Möchten Sie wirklich alle Ihre Nachrichten löschen?"_w) == 1)
      News_Post_Alle_Loeschen(team);
  } else {
    News_Post_Alle_Gelesen(team);
  }
  liste_bauen(team);
  briefkasten(team);
  alles_auffrischen();
  return 1;
}

void knopf_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int32_t team = aktuelles_team();
  if (!team_gueltig(team)) return;
  const int item = aktuell();
  switch (icon->nummer) {
    case POST_ICON_ZURUECK:
      if (z.position <= 0) break;
      gelesen(team);
      --z.position;
      break;
    case POST_ICON_VOR:
      if (z.position + 1 >= static_cast<int>(z.liste.size())) break;
      gelesen(team);
      ++z.position;
      break;
    case POST_ICON_LOESCHEN:
      if (item < 0) break;
      if (const char* nein = News_Post_Loeschen(item, team)) {
        Team_Requester(REQUESTER_MELDUNG, team, "%s", nein);
        break;
      }
      z.liste.erase(z.liste.begin() + z.position);
      z.position = std::min(z.position, static_cast<int>(z.liste.size()) - 1);
      liste_bauen(team);
      break;
    case POST_ICON_JA:
    case POST_ICON_NEIN:
      if (item >= 0 && News_Post_Beantworten(item, team, icon->nummer == POST_ICON_JA)) {
        z.position = -1;
        liste_bauen(team);
        z.position = z.liste.empty() ? -1 : static_cast<int>(z.liste.size()) - 1;
      }
      break;
    case POST_ICON_SCHREIBEN: schreiben(Menue_Screen_Icon_Aus_Nummer(POST_ICON_TEXT), team); break;
    case POST_ICON_EMPFAENGER: empfaenger_waehlen(team); break;
    case POST_ICON_ANSICHT:
      if (!z.listenansicht) gelesen(team);
      Post_Screen_Liste_Zeigen(!z.listenansicht);
      break;
    case POST_ICON_SENDEN:
      if (!z.text.empty() && News_Post_Senden(team, z.empfaenger, z.text)) z.text.clear();
      liste_bauen(team);
      break;
    default:
      Menue_Init_Kontextmenue(&loeschen_menue, "Nachrichten löschen"_w, 0, EINTRAG_AN, &loeschen_call);
      loeschen_menue.text[0] = "Alle Nachrichten löschen"_w;
      loeschen_menue.text[1] = "Alle Nachrichten als gelesen kennzeichnen";
      loeschen_menue.index_2[0] = loeschen_menue.index_2[1] = team;
      Liste_Popup(&loeschen_menue);
      break;
  }
  if (!z.listenansicht) kommt(team, true);
  briefkasten(team);
  alles_auffrischen();
}

std::vector<Menue_Icon>& listen_tabelle() {
  static std::vector<Menue_Icon> v;
  if (!v.empty()) return v;
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = POST_ICON_LISTE, .x = LISTE_X, .y = LISTE_Y, .w = LISTE_B, .h = LISTE_H, .ebene = 2, .fuellung = 23,
       .klick = &liste_klick, .refresh = &liste_refresh, .kontext = &liste_kontext,
       .info = "Klicken Sie eine Nachricht an, um sie zu lesen"},
  });
  // clang-format on
  rollbalken_eintragen(v, POST_ICON_LISTE_BALKEN, POST_ICON_LISTE_KNAUF, LISTE_X + LISTE_B + 2, LISTE_Y, LISTE_H,
                       &liste_balken, &liste_scroll, "Nachrichten scrollen");
  v.push_back(Menue_Icon{});
  return v;
}

void text_klick(Menue_Icon* i, uint32_t) { schreiben(i, aktuelles_team()), alles_auffrischen(); }

std::vector<Menue_Icon>& tabelle() {
  // The display only shows the item: the mouse passes through to the
  // screen's own menu.
  static std::vector<Menue_Icon> v = Icon_Tabelle({
      // clang-format off
      {.nummer = POST_ICON_ANZEIGE, .x = 6, .y = 46, .w = 584, .h = 300, .ebene = 2, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &anzeige_refresh},
      {.nummer = POST_ICON_ZURUECK, .x = 6, .y = 352, .w = 90, .h = 24, .ebene = 2, .fuellung = 23, .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = POST_ICON_VOR, .x = 100, .y = 352, .w = 90, .h = 24, .ebene = 2, .fuellung = 23, .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = POST_ICON_LOESCHEN, .x = 194, .y = 352, .w = 90, .h = 24, .ebene = 2, .fuellung = 23, .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = POST_ICON_JA, .x = 288, .y = 352, .w = 60, .h = 24, .ebene = 2, .fuellung = 23, .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = POST_ICON_NEIN, .x = 352, .y = 352, .w = 60, .h = 24, .ebene = 2, .fuellung = 23, .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = POST_ICON_ALLE, .x = 436, .y = 352, .w = 154, .h = 24, .ebene = 2, .fuellung = 23, .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = POST_ICON_SCHREIBEN, .x = 6, .y = 382, .w = 90, .h = 24, .ebene = 2, .fuellung = 23, .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = POST_ICON_EMPFAENGER, .x = 100, .y = 382, .w = 184, .h = 24, .ebene = 2, .fuellung = 23, .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = POST_ICON_SENDEN, .x = 500, .y = 382, .w = 90, .h = 24, .ebene = 2, .fuellung = 23, .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = POST_ICON_ANSICHT, .x = 290, .y = 382, .w = 204, .h = 24, .ebene = 2, .fuellung = 23, .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = POST_ICON_TEXT, .x = 6, .y = 410, .w = 584, .h = 24, .ebene = 2, .fuellung = 23,
       .klick = &text_klick, .refresh = &text_refresh},
      // clang-format on
  });
  return v;
}

}  // namespace

void Post_Screen_Bauen(int32_t team) {
  if (!team_gueltig(team)) return;
  // The page opens on one item at a time.
  z.listenansicht = false;
  for (Menue_Icon* i = listen_tabelle().data(); i->nummer != -1; ++i)
    if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(-1, i, 0x10);
  if (!Post_Screen_Offen()) {
    Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 42, 596, 438);
    if (Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(2004)) Menue_Screen_Icon_Hinzufuegen(r);
    Menue_Screen_Icons_Hinzufuegen(tabelle().data());
  }
  // Opened, the page shows the oldest unread item, and so reads it; opened
  // by a loaded game it leaves it as the save did.
  erstes_item(team, !std::exchange(z.geladen, false));
  for (Menue_Icon* i = tabelle().data(); i->nummer != -1; ++i) auffrischen(i->nummer);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  zeigen();
  briefkasten(team);
}

bool Post_Screen_Offen() {
  return Menue_Screen_Icon_Ist_Vorhanden(POST_ICON_ANZEIGE) != 0 ||
         Menue_Screen_Icon_Ist_Vorhanden(POST_ICON_LISTE) != 0;
}

bool Post_Screen_Liste_An() { return z.listenansicht; }

void Post_Screen_Liste_Zeigen(bool an) {
  const int32_t team = aktuelles_team();
  z.listenansicht = an;
  if (an) liste_bauen_fuer_seite(team);
  Menue_Icon* anzeige = Menue_Screen_Icon_Aus_Nummer(POST_ICON_ANZEIGE);
  if (an) {
    if (anzeige && Menue_Screen_Icon_Ist_Vorhanden(POST_ICON_ANZEIGE)) Menue_Screen_Icon_Loeschen(-1, anzeige, 0x10);
    Menue_Screen_Icons_Hinzufuegen(listen_tabelle().data());
  } else {
    for (Menue_Icon* i = listen_tabelle().data(); i->nummer != -1; ++i)
      if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(-1, i, 0x10);
    if (anzeige && !Menue_Screen_Icon_Ist_Vorhanden(POST_ICON_ANZEIGE)) Menue_Screen_Icon_Hinzufuegen(anzeige);
    liste_bauen(team);
  }
  alles_auffrischen();
}

std::vector<std::string> Post_Screen_Listenzeilen() { return z.umbrochen; }
int Post_Screen_Liste_Erste() { return liste_erste(aktuelles_team()); }
int Post_Screen_Aktuell() { return aktuell(); }
std::string& Post_Screen_Text() { return z.text; }
int32_t Post_Screen_Empfaenger() { return z.empfaenger; }
void Post_Screen_Empfaenger_Setzen(int32_t team) { z.empfaenger = team_gueltig(team) ? team : -1; }
void Post_Screen_Spiel_Geladen() { z.geladen = true; }
void Post_Screen_Init() {
  z = Zustand{};
  News_Liste_Zuruecksetzen();
  Menue_Icon_Tabelle_Registrieren(tabelle().data());
  Menue_Icon_Tabelle_Registrieren(listen_tabelle().data());
}
