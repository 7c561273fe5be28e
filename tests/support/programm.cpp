#include "support/programm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/haken.h"
#include "graphics/resfile.h"
#include "graphics/text.h"
#include "host/ending.h"
#include "host/host.h"
#include "host/skript.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen.h"
#include "menu/animation.h"
#include "menu/hotspot.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "platform/fenster.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "setup/zeit.h"
#include "setup/eingang.h"
#include "setup/saison.h"
#include "setup/start.h"
#include "support/png.h"
#include "support/umgebung.h"

namespace testhilfe {

namespace {

std::vector<host::Input> zurueckgehalten;
void (*test_schleife)() = nullptr;
// Where the game's dice start in a run whose test put down no start of its own.
// With the game as it stands, the first days from here bring a cut-scene both
// to the new-game road and to the first-day test, so their way through one runs.
constexpr int32_t kZufallStart = 33;
// The installation the next run copies: empty for the small demo.
std::string quelle_app, quelle_registry;
// The installation the next run uses where it is: empty for a copy.
std::string ort_app, ort_registry;

// Texts of internal errors ("Spieler_String_Error" and its kin) that went onto
// a page during the run: a player must never read one.
std::vector<std::string> fehlertexte;
bool mitschreiben = false;
std::vector<std::string> mitgeschriebene;

// The notice of the manager pictures a first start converted waits for its
// button. In a run whose script serves the requesters it is clicked as a
// player clicks it, once it is drawn and before the script goes on, unless
// the test looks at it itself (koepfe_selbst).
bool koepfe_bedient = false;
void koepfe_meldung_bedienen() {
  if (koepfe_selbst || koepfe_bedient || !Menue_Requester_Skript_Bedient()) return;
  if (std::strstr(Menue_Requester_Frage(), "-Grafiken wurden erfolgreich konvertiert") == nullptr) return;
  const Menue_Icon* ok = Menue_Screen_Icon_Aus_Nummer(REQUESTER_OK);
  if (ok == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_OK)) return;
  koepfe_bedient = true;
  std::vector<host::Input> danach = host::skript::herausnehmen();
  klicken(ok->x + ok->breite / 2, ok->y + ok->hoehe / 2);
  host::skript::einreihen(std::move(danach));
}

void text_gesehen(const char* text) {
  if (std::string(text).find("_Error") != std::string::npos && fehlertexte.size() < 20) fehlertexte.emplace_back(text);
  if (mitschreiben && mitgeschriebene.size() < 100000) mitgeschriebene.emplace_back(text);
  koepfe_meldung_bedienen();
}

// Texts that ran past the box they were drawn into, each once: "text" in a
// box w wide at columns a..b. A text wholly outside its box shows nothing
// (one scrolling in from the side): only what is seen cut counts.
std::vector<std::string> ueberlaeufe;
void ueberlauf_gesehen(const Bitmap* ziel, const char* text, int32_t links, int32_t rechts) {
  if (rechts < 0 || links >= ziel->breite) return;
  const std::string kopf = "\"" + std::string(text) + "\" in a box " + std::to_string(ziel->breite) + " wide";
  const auto gleich = [&](const std::string& e) { return e.compare(0, kopf.size(), kopf) == 0; };
  if (ueberlaeufe.size() < 200 && std::none_of(ueberlaeufe.begin(), ueberlaeufe.end(), gleich))
    ueberlaeufe.push_back(kopf + " at columns " + std::to_string(links) + ".." + std::to_string(rechts));
}

// The game loop of a run that held the test's script back: now it is its turn.
void schleife_mit_skript() {
  Menue_Requester_Unterdrueckt = 0;
  // A new game asks the manager for the taker of each of his penalties in a
  // watched match, and the match stands until he picks one; a script that
  // does not look for the window would wait there for ever. Runs that want
  // the window switch the choice on again (option 8, the eighth byte).
  Menue_Screen.optionen[7] = 0;
  host::skript::einreihen(std::move(zurueckgehalten));
  zurueckgehalten.clear();
  if (test_schleife)
    test_schleife();
  else
    Zeit_Hauptschleife();
}

// The set-up of a new game with more than one manager: each further one
// comes from the "next manager" button, then the start button as ever.
void manager_einrichten();
// The next slot's screen, with its manager, comes up before the next look.
void manager_abwarten(int zahl) {
  if (Eingang_Manager_Zahl() > zahl && Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START)) {
    manager_einrichten();
    return;
  }
  host::skript::warten(1);
  host::skript::aufruf([zahl] { manager_abwarten(zahl); });
}
void manager_einrichten() {
  if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) ||
      !Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_NAECHSTER)) {
    host::skript::warten(1);
    host::skript::aufruf(&manager_einrichten);
    return;
  }
  const int zahl = Eingang_Manager_Zahl();
  if (zahl >= neue_manager) {
    Saison_Einrichtung_Starten();
    return;
  }
  host::skript::maus_bewegen(174 + 70, 424 + 20);
  host::skript::warten(20);
  host::skript::maustaste(1, true);
  host::skript::maustaste(1, false);
  host::skript::aufruf([zahl] { manager_abwarten(zahl); });
}

// The difficulty level the player picks on the set-up screen before its
// start button: a right click on the level's field and the level's entry of
// the menu that opens, as a player chooses it.
void stufe_waehlen() {
  const Menue_Icon* feld = Menue_Screen_Icon_Aus_Nummer(EINGANG_ICON_SCHWIERIGKEIT);
  if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) || feld == nullptr ||
      !Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_SCHWIERIGKEIT)) {
    host::skript::warten(1);
    host::skript::aufruf(&stufe_waehlen);
    return;
  }
  const int x = feld->x + std::max<int>(feld->breite, 2) / 2, y = feld->y + std::max<int>(feld->hoehe, 2) / 2;
  rechts_klicken(x, y);
  Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(EINGANG_ICON_SCHWIERIGKEIT);
  if (const Menue_Kontextmenue* menue = Eingang_Kontextmenue(icon)) menue_eintrag_waehlen(*menue, neue_stufe, x, y);
  if (neue_manager > 1)
    host::skript::aufruf(&manager_einrichten);
  else
    host::skript::aufruf(&Saison_Einrichtung_Starten);
}

// The step-by-step run under way.
bool (*lauf_schritt)() = nullptr;
int lauf_blicke = 0, lauf_hoechstens = 0;
std::map<std::string, std::vector<uint16_t>> lauf_bilder;

void schliessen() {
  host::skript::aufruf([] { Menue_Requester_Unterdrueckt = 1; });
  host::skript::schliessen();
}

void naechster_schritt() {
  if (++lauf_blicke > lauf_hoechstens) {
    schliessen();
    return;
  }
  if (!szenen_selbst && szene_offen()) {
    szene_beenden();
  } else if (!phasen_selbst && phase_offen() && !Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    // (A box standing over the screen, a manager's hand-over, is the step's.)
    klicken(602 + 18, 438 + 20);  // the team screen's back button
  } else if (!lauf_schritt()) {
    schliessen();
    return;
  }
  host::skript::warten(5);
  host::skript::aufruf(&naechster_schritt);
}

}  // namespace

Programmlauf schrittweise_laufen_lassen(const std::string& name, bool (*schritt)(), int hoechstens,
                                        const std::string& app, const std::string& registry) {
  eingabe_neu();
  lauf_schritt = schritt;
  lauf_blicke = 0, lauf_hoechstens = hoechstens;
  lauf_bilder.clear();
  host::skript::warten(200);
  host::skript::aufruf(&naechster_schritt);
  Programmlauf lauf = app.empty() ? programm_laufen_lassen(name) : programm_laufen_lassen_auf(app, registry, name);
  Menue_Requester_Unterdrueckt = 0;
  eingabe_neu();
  lauf_schritt = nullptr;
  phasen_selbst = false;
  szenen_selbst = false;
  for (const auto& [bildname, seite] : lauf_bilder) {
    if (seite.size() != 640u * 480u) continue;
    png_schreiben(bildname, seite.data(), 640, 480);
    lauf.bilder.push_back(bildname);
  }
  lauf_bilder.clear();
  return lauf;
}

bool am_zug() {
  return Zeit_Ist_Menue_Phase() && Menue_Screen.aktiv && Menue_Screen.manager >= 0 &&
         Menue_Screen_Icon_Ist_Vorhanden(MENUE_ICON_RUNDE_ENDE);
}

int start_anzahl(const std::string& log) {
  int n = 0;
  for (std::size_t p = log.find("Intro_Setup 1"); p != std::string::npos; p = log.find("Intro_Setup 1", p + 1)) ++n;
  return n;
}

void klicken(int x, int y) {
  host::skript::maus_bewegen(x, y);
  host::skript::warten(20);
  host::skript::warten(20);
  host::skript::maustaste(1, true);
  for (int i = 0; i < 5; ++i) host::skript::warten(10);
  host::skript::maustaste(1, false);
  host::skript::warten(CHECK_ZIEH_SCHWELLE_MS + 50);
}

void mit_ja_klicken(int x, int y) {
  host::skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
  klicken(x, y);
  host::skript::maus_bewegen(150, 293);  // "Ja"
  host::skript::warten(20);
  host::skript::warten(20);
  host::skript::maustaste(1, true);
  host::skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
  host::skript::maustaste(1, false);
  host::skript::warten(300);
}

void druecken(int x, int y, uint32_t halten, int taste) {
  host::skript::maus_bewegen(x, y);
  host::skript::warten(20);
  host::skript::warten(20);
  host::skript::maustaste(taste, true);
  host::skript::warten(halten);
  host::skript::maustaste(taste, false);
  host::skript::warten(20);
}

void tippen(int x, int y) {
  host::skript::maus_bewegen(x, y);
  host::skript::warten(20);
  host::skript::warten(20);
  host::skript::maustaste(1, true);
  host::skript::warten(10);
  host::skript::maustaste(1, false);
  host::skript::warten(60);
}

void rechts_klicken(int x, int y) {
  host::skript::maus_bewegen(x, y);
  for (int i = 0; i < 10; ++i) host::skript::warten(20);
  host::skript::maustaste(2, true);
  for (int i = 0; i < 5; ++i) host::skript::warten(10);
  host::skript::maustaste(2, false);
  host::skript::warten(300);
}

void menue_eintrag_waehlen(const Menue_Kontextmenue& k, int eintrag, int mx, int my) {
  Font* f = Font_Get(0);
  int breit = k.titel && f ? Text_Breite(f, k.titel) : 0;
  int y = k.titel ? 36 : 16, h = k.titel ? 32 : 13, zeile = -1;
  bool bilder = false;
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
    if (!k.text[i]) continue;
    bilder |= k.bild[i] != nullptr;
    if (f) breit = std::max(breit, static_cast<int>(Text_Breite(f, k.text[i])));
    if (i == eintrag) zeile = y;
    const int mehr = (k.status[i] & EINTRAG_TRENNER) ? 8 : 0;
    y += 13 + mehr, h += 13 + mehr;
  }
  if (zeile < 0) return;
  const int w = breit + (bilder ? 18 : 0) + 45;
  int px = std::max(mx - 20, 0), py = std::max(my - 20, 0);
  // Pushed back from the right and bottom edges, it keeps 4 pixels of the page beside it.
  if (px + w > 636) px = 636 - w;
  if (py + h > 476) py = 476 - h;
  host::skript::maus_bewegen(px + w / 2, py + zeile - 4);
  host::skript::warten(60);
  host::skript::maustaste(1, true);
  host::skript::warten(10);
  host::skript::maustaste(1, false);
  host::skript::warten(300);
}

bool icon_menue_waehlen(int nummer, int eintrag) {
  Menue_Icon* knopf = Menue_Screen_Icon_Aus_Nummer(nummer);
  Menue_Kontextmenue* m = knopf && knopf->kontext ? knopf->kontext(knopf) : nullptr;
  if (m == nullptr) return false;
  const int x = knopf->x + knopf->breite / 2, y = knopf->y + knopf->hoehe / 2;
  rechts_klicken(x, y);
  menue_eintrag_waehlen(*m, eintrag, x, y);
  return true;
}

void menue_ziehen(int x1, int y1, int x2, int y2) {
  host::skript::maus_bewegen(x1, y1);
  host::skript::warten(20);
  host::skript::warten(20);
  host::skript::maustaste(1, true);
  for (int k = 0; k < 40; ++k) host::skript::warten(10);
  for (int k = 1; k <= 6; ++k) {
    host::skript::maus_bewegen(x1 + (x2 - x1) * k / 6, y1 + (y2 - y1) * k / 6);
    host::skript::warten(20);
  }
  host::skript::warten(20);
  host::skript::maustaste(1, false);
  host::skript::warten(40);
}

void bild(const std::string& name) {
  host::skript::warten(40);
  host::skript::aufruf([name] { lauf_bilder[name] = host::skript::seite(); });
}

void startknopf_klicken(int knopf) {
  host::skript::warten(300);
  host::skript::maus_bewegen(INTRO_KNOPF_X[knopf] + 60, INTRO_KNOPF_Y + 20);
  host::skript::maustaste(1, true);
  host::skript::maustaste(1, false);
}

int neue_manager = 1;
int neue_stufe = -1;
bool phasen_selbst = false;
bool szenen_selbst = false;
bool koepfe_selbst = false;

bool phase_offen() {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  return a.spiel != nullptr && (a.vor_spiel || a.pause_phase || a.nach_spiel) &&
         Spielszene.Ansicht_Zustand == ANSICHT_TEAM_LAEUFT;
}

std::string ueberlaeufe_zeilen(const Programmlauf& lauf) {
  std::string zeilen;
  for (const std::string& u : lauf.ueberlaeufe) zeilen += u + "\n";
  return zeilen;
}

bool szene_offen() {
  // A scene holds its pictures only while it runs.
  for (const Animation_Eintrag& e : Animation_Tabelle)
    if (e.bilder) return true;
  return false;
}

void szene_beenden() {
  // The end button, the last of the scene's list, with the size its picture gave it.
  const Hotspot_Element& ende = Animation_Liste()[3];
  host::skript::maus_bewegen(ende.x + ende.breite / 2, ende.y + ende.hoehe / 2);
  host::skript::warten(20);
  host::skript::maustaste(1, true);
  host::skript::warten(30);
  host::skript::maustaste(1, false);
  host::skript::warten(20);
}

void eingabe_neu() {
  host::skript::zuruecksetzen();
  host::end_reset();
  Eingabe_Zustand_Daten& e = Eingabe_Zustand;
  e.taste = -1, e.shift = -1, e.rad = 0, e.doppelklick = 0, e.aktiv = 1, e.meldung_offen = 0;
  e.dialog_fenster = nullptr;
  Beenden_Flag = 0;
}

Programmlauf programm_laufen_lassen(const std::string& name, const std::string& befehlszeile, void (*spielschleife)(),
                                    int startwahl) {
  Programmlauf lauf;
  if (!ort_app.empty()) {
    lauf.app = ort_app;
    registry_setzen(ort_registry);
  } else {
    const std::string ordner = temp_ordner(name);
    lauf.app = ordner + "/app";
    const bool kopiert = quelle_app.empty()
                             ? demo_installation(lauf.app, ordner + "/registry.txt")
                             : installation_kopieren(quelle_app, quelle_registry, lauf.app, ordner + "/registry.txt");
    if (!kopiert) return lauf;
    registry_setzen(ordner + "/registry.txt");
  }

  // The resource slots and the font slots empty, as at a program start: the
  // program opens its rows into their own slots and fills the font slots,
  // whatever other tests of this process left there.
  for (int h = 0; h < RESFILE_SLOTS; ++h) DeInit_ResFile(h);
  Font_Tabelle_Befreien();
  Beenden_Flag = 0;
  Menue_Bildschirme_Gestartet = 0;
  // No active club and no game set up, as at a program start.
  Aktuelles_Team = -1;
  Eingang_Zuruecksetzen();
  Module_Verdrahten();
  if (startwahl != SKRIPT_VON_ANFANG) {
    zurueckgehalten = host::skript::herausnehmen();
    startknopf_klicken(startwahl);
    Menue_Requester_Unterdrueckt = 1;
    if (neue_stufe >= 0)
      host::skript::aufruf(&stufe_waehlen);
    else if (neue_manager > 1)
      host::skript::aufruf(&manager_einrichten);
    else
      host::skript::aufruf(&Saison_Einrichtung_Starten);
    test_schleife = spielschleife;
    Spiel_Schleife = &schleife_mit_skript;
  } else if (spielschleife) {
    Spiel_Schleife = spielschleife;
  }
  host::log_clear_captured();
  const std::filesystem::path arbeitsordner = std::filesystem::current_path();
  // The dice start where the test put them, else at a fixed place rather than
  // at the second the run began: a run with the same script repeats exactly.
  const bool hier_festgelegt = !Zufall_Start_Ist_Fest();
  if (hier_festgelegt) Zufall_Start_Festlegen(kZufallStart);

  fehlertexte.clear();
  ueberlaeufe.clear();
  koepfe_bedient = false;
  mitschreiben = false;
  mitgeschriebene.clear();
  Text_Beobachter = &text_gesehen;
  Text_Ueberlauf = &ueberlauf_gesehen;
  lauf.ergebnis = WinMain(nullptr, nullptr, befehlszeile.c_str(), 1);
  Text_Beobachter = &Text_Beobachter_Standard;
  Text_Ueberlauf = &Text_Ueberlauf_Standard;
  lauf.fehlertexte = fehlertexte;
  lauf.ueberlaeufe = ueberlaeufe;

  if (hier_festgelegt) Zufall_Start_Festlegen(-1);

  std::filesystem::current_path(arbeitsordner);
  lauf.log = host::log_captured();
  // The model logs the bad call behind each such text: it says where to look.
  for (std::string& t : lauf.fehlertexte) {
    const std::size_t p = lauf.log.find("Fehler: Aufruf von");
    if (p != std::string::npos) t += " (" + lauf.log.substr(p, lauf.log.find('\n', p) - p) + ")";
  }
  // Whatever a test looks at, a page that showed a player such a text fails
  // it, and so does a text that ran past its box (one drawn so on purpose is
  // marked where it is drawn: Text_Ueberlauf_Gewollt).
  for (const std::string& t : lauf.fehlertexte)
    ADD_FAILURE() << "internal error text on a page of run " << name << ": " << t;
  for (const std::string& u : lauf.ueberlaeufe) ADD_FAILURE() << "text past its box in run " << name << ": " << u;
  Spiel_Schleife = nullptr;
  neue_manager = 1;
  koepfe_selbst = false;
  neue_stufe = -1;
  Menue_Requester_Unterdrueckt = 0;
  // A run that ended before its game loop leaves the held-back script untaken.
  host::skript::einreihen(std::move(zurueckgehalten));
  zurueckgehalten.clear();
  test_schleife = nullptr;
  return lauf;
}

Programmlauf programm_laufen_lassen_auf(const std::string& app, const std::string& registry, const std::string& name,
                                        void (*spielschleife)(), int startwahl) {
  quelle_app = app, quelle_registry = registry;
  Programmlauf lauf = programm_laufen_lassen(name, "", spielschleife, startwahl);
  quelle_app.clear(), quelle_registry.clear();
  return lauf;
}

Programmlauf programm_nochmal_laufen_lassen(const Programmlauf& vorher, const std::string& name,
                                            void (*spielschleife)(), int startwahl) {
  if (vorher.app.empty()) return Programmlauf{};
  // Every run keeps its registry file beside its installation's folder.
  ort_app = vorher.app;
  ort_registry = (std::filesystem::path(vorher.app).parent_path() / "registry.txt").string();
  Programmlauf lauf = programm_laufen_lassen(name, "", spielschleife, startwahl);
  ort_app.clear(), ort_registry.clear();
  return lauf;
}

void nochmal_schauen(void (*schritt)()) {
  host::skript::warten(5);
  host::skript::aufruf(schritt);
}

void texte_mitschreiben() {
  mitschreiben = true;
  mitgeschriebene.clear();
}

std::vector<std::string> mitgeschrieben() { return mitgeschriebene; }

void ohne_fragen_schliessen() {
  host::skript::aufruf([] { Menue_Requester_Unterdrueckt = 1; });
  host::skript::schliessen();
}

bool blicke_erschoepft(int& blicke, int grenze) {
  if (++blicke <= grenze) return false;
  ohne_fragen_schliessen();
  return true;
}

}  // namespace testhilfe
