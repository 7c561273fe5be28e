#include "menu/datei_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <strings.h>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/key_input.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "platform/anzeige.h"
#include "platform/datei.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "menu/haken.h"

namespace {

bool offen = false;

constexpr int X = DATEI_DIALOG_X, Y = DATEI_DIALOG_Y, B = DATEI_DIALOG_BREITE, H = DATEI_DIALOG_HOEHE;
constexpr int ZEILEN = DATEI_DIALOG_ZEILEN, ZY = DATEI_DIALOG_ZEILE_Y, ZH = DATEI_DIALOG_ZEILE_HOEHE;
constexpr int LISTE_X = X + 16, LISTE_B = B - 32 - 20;  // room for the scroll arrows at the right
constexpr int PFEIL_X = LISTE_X + LISTE_B + 4;
constexpr int NAME_B = 300, NAME_H = 20;
constexpr int KB = DATEI_DIALOG_KNOPF_BREITE, KH = DATEI_DIALOG_KNOPF_HOEHE;
// Columns: name, saved, club, day of the game; the day's column holds the
// longest date ("30.September 1999") whole.
constexpr int SPALTE[4] = {LISTE_X + 4, LISTE_X + 146, LISTE_X + 256, LISTE_X + 376};
constexpr int FONT_TITEL = 11, FONT_KOPF = 12, FONT_ZEILE = 3, FONT_KNOPF = 5;
// The file name of a new save: what may stand in a name, never a folder.
constexpr int NAME_LAENGE = 40;

struct Eintrag {
  std::string datei;  // with extension
  std::string name;   // without
  std::string gespeichert, verein, tag;
  // When it was written, in the file time's 100 ns steps: a game saved in the
  // same second as an autosave still comes before it.
  uint64_t stand = 0;
};

struct Dialog {
  bool laden = false;
  std::string titel, ordner, endung;
  std::vector<Eintrag> liste;
  int gewaehlt = -1, oben = 0;
  char name[NAME_LAENGE + 1] = "";
  uint32_t letzter_klick = 0;
  int letzte_zeile = -1;
};

uint32_t farbe(int r, int g, int b) { return Grafik_Farbe(r, g, b); }
uint32_t blau() { return farbe(1, 2, 6); }
uint32_t rahmen() { return farbe(11, 12, 14); }
uint32_t hell() { return farbe(14, 14, 15); }
uint32_t gold() { return farbe(15, 12, 3); }
uint32_t matt() { return farbe(7, 8, 11); }

// Text for the mark-up: what comes from files and the user prints as letters.
std::string sicher(const std::string& text) {
  char* t = Temp_Sprintf("%.200s", text.c_str());
  Text_Markup_Entschaerfen(t);
  return t;
}

void text(Bitmap* seite, int font, int x, int y, uint32_t f, const std::string& t) {
  Text_Ausgabe(seite, Font_Get(font), "^c%05u%s", x, y, f, sicher(t).c_str());
}

void text_mitte(Bitmap* seite, int font, int x, int y, int w, uint32_t f, const std::string& t) {
  const std::string s = sicher(t);
  const int tw = Text_Breite(Font_Get(font), s.c_str());
  Text_Ausgabe(seite, Font_Get(font), "^c%05u%s", x + (w - tw) / 2, y, f, s.c_str());
}

void kasten(Bitmap* seite, int x, int y, int w, int h, uint32_t fuellung, uint32_t linie) {
  Bitmap_Rechteck_Fuellen(seite, x, y, w, h, fuellung);
  Bitmap_Linie(seite, x, y, x + w - 1, y, linie);
  Bitmap_Linie(seite, x, y + h - 1, x + w - 1, y + h - 1, linie);
  Bitmap_Linie(seite, x, y, x, y + h - 1, linie);
  Bitmap_Linie(seite, x + w - 1, y, x + w - 1, y + h - 1, linie);
}

std::string zeit_text(int64_t sekunden) {
  if (sekunden <= 0) return "";
  const std::time_t t = static_cast<std::time_t>(sekunden);
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return "";
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d %02d:%02d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900,
                tm.tm_hour, tm.tm_min);
  return puffer;
}

void liste_lesen(Dialog& d, const std::string& muster) {
  d.liste.clear();
  const int anzahl = Datei_Liste_Anzahl(d.ordner.c_str(), muster.c_str());
  if (anzahl <= 0) return;
  std::vector<char> tabelle(static_cast<std::size_t>(anzahl) * DATEI_NAME_LAENGE);
  const int n = Datei_Liste_Name(d.ordner.c_str(), muster.c_str(), anzahl,
                                 reinterpret_cast<char(*)[DATEI_NAME_LAENGE]>(tabelle.data()));
  for (int i = 0; i < n; ++i) {
    Eintrag e;
    e.datei = &tabelle[static_cast<std::size_t>(i) * DATEI_NAME_LAENGE];
    e.name = e.datei;
    if (const std::size_t punkt = e.name.rfind('.'); punkt != std::string::npos) e.name.resize(punkt);
    const std::string pfad = d.ordner + "\\" + e.datei;
    uint8_t zeiten[16];
    if (Datei_Zeit_Holen(pfad.c_str(), zeiten)) {
      for (int k = 7; k >= 0; --k) e.stand = (e.stand << 8) | zeiten[8 + k];
      // File times count 100 ns steps from 1601.
      e.gespeichert = zeit_text(static_cast<int64_t>(e.stand / 10000000ULL) - 11644473600LL);
    }
    if (const char* info = Menue_Datei_Dialog_Info(pfad.c_str())) {
      const std::string s = info;
      const std::size_t strich = s.find('|');
      e.verein = s.substr(0, strich);
      if (strich != std::string::npos) e.tag = s.substr(strich + 1);
    }
    d.liste.push_back(std::move(e));
  }
  // The newest first; equal times by name.
  std::sort(d.liste.begin(), d.liste.end(), [](const Eintrag& a, const Eintrag& b) {
    return a.stand != b.stand ? a.stand > b.stand : strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
  });
}

bool in(int mx, int my, int x, int y, int w, int h) { return mx >= x && mx < x + w && my >= y && my < y + h; }

void knopf(Bitmap* seite, int x, const char* beschriftung, bool an) {
  kasten(seite, x, DATEI_DIALOG_KNOPF_Y, KB, KH, an ? farbe(2, 4, 9) : farbe(2, 3, 6), an ? gold() : matt());
  text_mitte(seite, FONT_KNOPF, x, DATEI_DIALOG_KNOPF_Y + 19, KB, an ? hell() : matt(), beschriftung);
}

void pfeil(Bitmap* seite, int y, bool hoch, bool an) {
  const uint32_t f = an ? gold() : matt();
  for (int k = 0; k < 6; ++k) {
    const int zeile = hoch ? y + 4 + k : y + 14 - k;
    Bitmap_Linie(seite, PFEIL_X + 8 - k, zeile, PFEIL_X + 8 + k, zeile, f);
  }
}

bool ok_moeglich(const Dialog& d) { return d.laden ? d.gewaehlt >= 0 : d.name[0] != '\0'; }

void name_feld(Bitmap* seite, const Dialog& d, bool mit_text) {
  kasten(seite, DATEI_DIALOG_NAME_X, DATEI_DIALOG_NAME_Y, NAME_B, NAME_H, farbe(0, 1, 3), rahmen());
  if (mit_text) text(seite, FONT_ZEILE, DATEI_DIALOG_NAME_X + 4, DATEI_DIALOG_NAME_Y + 15, hell(), d.name);
}

void zeichnen(const Dialog& d) {
  Bitmap* seite = Menue_Screen_Seite();
  if (seite == nullptr) return;
  Grafik_Ziel = seite;
  kasten(seite, X, Y, B, H, blau(), rahmen());
  Bitmap_Linie(seite, X + 2, Y + 2, X + B - 3, Y + 2, rahmen());
  text_mitte(seite, FONT_TITEL, X, Y + 30, B, gold(), d.titel);
  const char* koepfe[4] = {"Spielstand", "Gespeichert", "Verein", "Spieltag"};
  for (int k = 0; k < 4; ++k) text(seite, FONT_KOPF, SPALTE[k], ZY - 6, gold(), koepfe[k]);
  kasten(seite, LISTE_X, ZY - 2, LISTE_B, ZEILEN * ZH + 4, farbe(0, 1, 4), matt());
  if (d.liste.empty())
    text_mitte(seite, FONT_ZEILE, LISTE_X, ZY + 3 * ZH, LISTE_B, matt(), "Keine Spielstände vorhanden."_w);
  for (int z = 0; z < ZEILEN; ++z) {
    const int i = d.oben + z;
    if (i >= static_cast<int>(d.liste.size())) break;
    const Eintrag& e = d.liste[static_cast<std::size_t>(i)];
    const int y = ZY + z * ZH;
    const bool an = i == d.gewaehlt;
    if (an) Bitmap_Rechteck_Fuellen(seite, LISTE_X + 1, y, LISTE_B - 2, ZH, farbe(3, 4, 9));
    const uint32_t f = an ? gold() : hell();
    const std::string spalten[4] = {e.name, e.gespeichert, e.verein, e.tag};
    for (int k = 0; k < 4; ++k) {
      // Each column stays in its place: a long text ends in "…" before the next one.
      const int platz = (k < 3 ? SPALTE[k + 1] : LISTE_X + LISTE_B) - SPALTE[k] - 6;
      const std::string s = Text_Mit_Punkten(Font_Get(FONT_ZEILE), sicher(spalten[k]), platz);
      Text_Ausgabe(seite, Font_Get(FONT_ZEILE), "^c%05u%s", SPALTE[k], y + 13, f, s.c_str());
    }
  }
  const int ganz = static_cast<int>(d.liste.size());
  pfeil(seite, ZY, true, d.oben > 0);
  pfeil(seite, ZY + ZEILEN * ZH - 18, false, d.oben + ZEILEN < ganz);
  if (!d.laden) {
    text(seite, FONT_KOPF, X + 24, DATEI_DIALOG_NAME_Y + 15, gold(), "Name:");
    name_feld(seite, d, true);
  }
  knopf(seite, DATEI_DIALOG_OK_X, d.laden ? "Laden" : "Speichern", ok_moeglich(d));
  knopf(seite, DATEI_DIALOG_ABBRUCH_X, "Abbrechen", true);
  Screen_Rechteck_Zeigen(X, Y, B, H);
}

void pumpen() {
  const uint32_t vorher = Win95_Get_Zeit();
  if (Win95_Nachricht_Holen()) return;
  // Nothing came: a wait for the next input, waking now and then to look
  // for the end of the program.
  Win95_Auf_Eingabe_Warten(100);
  // A clock that stands still (the tests' own) moves on by a step.
  if (Win95_Get_Zeit() == vorher) Win95_Sleep_Eins();
}

// What may stand in a file name of the save folder: no folder, no device, no
// wildcard, nothing that hides it.
void name_saeubern(char* name) {
  std::string s;
  for (const char* p = name; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c < 32 || std::strchr("\\/:*?\"<>|^", c) != nullptr) continue;
    s.push_back(static_cast<char>(c));
  }
  while (!s.empty() && (s.front() == '.' || s.front() == ' ')) s.erase(s.begin());
  while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
  std::snprintf(name, NAME_LAENGE + 1, "%s", s.c_str());
}

void name_eingeben(Dialog& d) {
  Bitmap* seite = Menue_Screen_Seite();
  if (seite == nullptr) return;
  // The field is empty under the entry, so that typing never draws over the old text.
  name_feld(seite, d, false);
  Key_Input_String(Font_Get(FONT_ZEILE), d.name, sizeof d.name, NAME_LAENGE,
                   KEY_INPUT_ALLGEMEIN | KEY_INPUT_MAUS | KEY_INPUT_MARKIERT, DATEI_DIALOG_NAME_X + 1,
                   DATEI_DIALOG_NAME_Y + 1, NAME_B - 2, NAME_H - 2, 2, 1, nullptr, 0, 0, nullptr);
  name_saeubern(d.name);
}

// The chosen file, or empty when none may be taken yet.
std::string ziel(Dialog& d) {
  if (d.laden) {
    if (d.gewaehlt < 0 || d.gewaehlt >= static_cast<int>(d.liste.size())) return "";
    return d.ordner + "\\" + d.liste[static_cast<std::size_t>(d.gewaehlt)].datei;
  }
  name_saeubern(d.name);
  if (d.name[0] == '\0') return "";
  std::string datei = std::string(d.name) + d.endung;
  for (const Eintrag& e : d.liste)
    if (strcasecmp(e.datei.c_str(), datei.c_str()) == 0) {
      // The file is there: overwriting it is the player's decision.
      if (!Menue_Requester(REQUESTER_FRAGE, -1,
                           Temp_Sprintf("%s \"%s\" %s", "Es gibt schon einen Spielstand namens"_w,
                                        sicher(e.name).c_str(), "Möchten Sie ihn überschreiben ?"_w),
                           "Ja, überschreiben"_w, "Nein, anderen Namen wählen"_w, 1))
        return "";
      datei = e.datei;
      break;
    }
  return d.ordner + "\\" + datei;
}

void waehlen(Dialog& d, int i) {
  d.gewaehlt = i;
  if (!d.laden && i >= 0) std::snprintf(d.name, sizeof d.name, "%s", d.liste[static_cast<std::size_t>(i)].name.c_str());
  const int n = static_cast<int>(d.liste.size());
  if (d.gewaehlt >= 0 && d.gewaehlt < d.oben) d.oben = d.gewaehlt;
  if (d.gewaehlt >= d.oben + ZEILEN) d.oben = d.gewaehlt - ZEILEN + 1;
  d.oben = std::clamp(d.oben, 0, std::max(0, n - ZEILEN));
}

void rollen(Dialog& d, int schritte) {
  const int n = static_cast<int>(d.liste.size());
  d.oben = std::clamp(d.oben + schritte, 0, std::max(0, n - ZEILEN));
}

}  // namespace

bool Menue_Datei_Dialog_Offen() { return offen; }

int Menue_Datei_Dialog(char* pfad, const char* titel, const char* muster, bool laden) {
  Bitmap* seite = Menue_Screen_Seite();
  if (pfad == nullptr || seite == nullptr || seite->breite < X + B || seite->hoehe < Y + H) return -1;
  Dialog d;
  d.laden = laden;
  d.titel = titel ? titel : (laden ? "Spiel laden" : "Spiel speichern");
  const std::string start(pfad);
  const std::size_t schnitt = start.find_last_of("\\/");
  d.ordner = schnitt == std::string::npos ? "." : start.substr(0, schnitt);
  std::string vorschlag = schnitt == std::string::npos ? start : start.substr(schnitt + 1);
  const std::string m = muster && std::strncmp(muster, "*.", 2) == 0 ? muster : "*.*";
  d.endung = m == "*.*" ? "" : m.substr(1);
  if (!d.endung.empty() && vorschlag.size() >= d.endung.size() &&
      strcasecmp(vorschlag.c_str() + vorschlag.size() - d.endung.size(), d.endung.c_str()) == 0)
    vorschlag.resize(vorschlag.size() - d.endung.size());
  liste_lesen(d, m);
  if (laden) {
    for (std::size_t i = 0; i < d.liste.size(); ++i)
      if (strcasecmp(d.liste[i].name.c_str(), vorschlag.c_str()) == 0) waehlen(d, static_cast<int>(i));
    // Without the proposed game the newest is chosen.
    if (d.gewaehlt < 0 && !d.liste.empty()) waehlen(d, 0);
  } else {
    std::snprintf(d.name, sizeof d.name, "%s", vorschlag.c_str());
    name_saeubern(d.name);
  }

  Bitmap* sicherung = Bitmap_Anlegen(seite->breite, seite->hoehe, seite->bits);
  if (sicherung) Bitmap_Blit(seite, 0, 0, seite->breite, seite->hoehe, sicherung, 0, 0);
  // A close request of the window while the dialog is up cancels it; one from
  // before (the end of the game) stays for after it.
  const int32_t beenden_vorher = Beenden_Flag.exchange(0);
  Menue_Aktiv_Vergessen();
  Eingabe_Bild_Zurueckhalten();
  zeichnen(d);
  offen = true;
  // What was pressed before the dialog stood on the screen is no answer to
  // it: a click where its button was to come would load or save unseen, and
  // a Return still in the key buffer from the question before it would save
  // at once.
  Eingabe_Vor_Dem_Bild_Verwerfen();
  // From here on it waits for the player.
  Debug_Printf("Menue_Datei_Dialog: %s, %d Spielstände in %s\n"_w, d.titel.c_str(), static_cast<int>(d.liste.size()),
               d.ordner.c_str());

  std::string gewaehlt;
  bool fertig = false;
  while (!fertig) {
    if (Beenden_Flag) break;
    // Headless, nobody answers unless the script says so: cancelled.
    if (host::headless() && host::input_pending() == 0) break;
    pumpen();
    bool neu = false, ok = false;
    if (const int rad = Eingabe_Zustand.rad.exchange(0)) {
      rollen(d, rad * 3);
      neu = true;
    }
    Maus_Klick k;
    if (Maus_Klick_Ansehen(&k)) {
      Maus_Klick_Nehmen();
      if (k.runter && k.taste == 2) break;
      if (k.runter && k.taste == 1) {
        neu = true;
        const uint32_t jetzt = Win95_Get_Zeit();
        if (in(k.x, k.y, LISTE_X, ZY, LISTE_B, ZEILEN * ZH)) {
          const int i = d.oben + (k.y - ZY) / ZH;
          if (i < static_cast<int>(d.liste.size())) {
            const bool doppelt = i == d.letzte_zeile && jetzt - d.letzter_klick < MENUE_DOPPELKLICK_MS;
            waehlen(d, i);
            d.letzte_zeile = doppelt ? -1 : i;
            d.letzter_klick = jetzt;
            ok = doppelt;
          }
        } else if (in(k.x, k.y, PFEIL_X, ZY, 20, 20)) {
          rollen(d, -1);
        } else if (in(k.x, k.y, PFEIL_X, ZY + ZEILEN * ZH - 20, 20, 20)) {
          rollen(d, 1);
        } else if (!laden && in(k.x, k.y, DATEI_DIALOG_NAME_X, DATEI_DIALOG_NAME_Y, NAME_B, NAME_H)) {
          name_eingeben(d);
          d.gewaehlt = -1;
          ok = Key_Input_Letztes_Ende() == Key_Input_Ende::Enter;
        } else if (in(k.x, k.y, DATEI_DIALOG_OK_X, DATEI_DIALOG_KNOPF_Y, KB, KH)) {
          ok = true;
        } else if (in(k.x, k.y, DATEI_DIALOG_ABBRUCH_X, DATEI_DIALOG_KNOPF_Y, KB, KH)) {
          Sound_Slot_Spielen(5, DATEI_DIALOG_ABBRUCH_X + KB / 2);
          break;
        }
      }
    }
    if (Taste_Wartet()) {
      const int taste = Taste_Abholen();
      neu = true;
      const int n = static_cast<int>(d.liste.size());
      if (taste == host::VK_ESCAPE) break;
      if (taste == host::VK_RETURN) ok = true;
      if (n > 0 && taste == host::VK_UP) waehlen(d, std::max(0, d.gewaehlt - 1));
      if (n > 0 && taste == host::VK_DOWN) waehlen(d, std::min(n - 1, d.gewaehlt + 1));
      if (taste == host::VK_PRIOR) rollen(d, -ZEILEN);
      if (taste == host::VK_NEXT) rollen(d, ZEILEN);
    }
    if (ok && ok_moeglich(d)) {
      gewaehlt = ziel(d);
      fertig = !gewaehlt.empty();
      if (!fertig) {
        // The question put the screen under it back: the dialog comes up
        // again, and what was pressed before it stood there is no answer.
        Menue_Aktiv_Vergessen();
        Eingabe_Bild_Zurueckhalten();
        zeichnen(d);
        Eingabe_Vor_Dem_Bild_Verwerfen();
        neu = false;
      } else {
        Sound_Slot_Spielen(4, DATEI_DIALOG_OK_X + KB / 2);
      }
    }
    if (neu && !fertig) zeichnen(d);
  }

  offen = false;
  if (sicherung) {
    Bitmap_Blit(sicherung, 0, 0, seite->breite, seite->hoehe, seite, 0, 0);
    Bitmap_Befreien(sicherung);
    Screen_Rechteck_Zeigen(0, 0, seite->breite, seite->hoehe);
  }
  Maus_Klicks_Verwerfen();
  const bool abgebrochen = !fertig;
  if (Beenden_Flag == 0) Beenden_Flag = beenden_vorher;
  if (abgebrochen || gewaehlt.size() >= 256) {
    Debug_Printf("Menue_Datei_Dialog: abgebrochen\n");
    return 0;
  }
  std::snprintf(pfad, 256, "%s", gewaehlt.c_str());
  Debug_Printf("Menue_Datei_Dialog: gewählt \"%s\"\n"_w, pfad);
  return 1;
}
