// Running the real program inside a test, headless, driven by the input script
// (host/skript.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Menue_Kontextmenue;

namespace testhilfe {

// The window's input state, the quit flag and the input script as at the start
// of a run: application active, no key or button held, nothing scripted, no
// end from outside recorded.
void eingabe_neu();

struct Programmlauf {
  int ergebnis = -1;                // what WinMain returned
  std::string log;                  // everything the run logged
  std::string app;                  // the installation's folder, with what the run wrote there
  std::vector<std::string> bilder;  // the pictures `bild` took, written into the build folder
  // Texts of internal errors ("..._Error") drawn onto a page, each with the
  // first bad call the run logged. Each one fails the test that ran the
  // program (ADD_FAILURE at the end of the run), whatever else it checks.
  std::vector<std::string> fehlertexte;
  // Texts whose glyphs ran past the left or right edge of the box (bitmap)
  // they were drawn into, each once with its columns. Each one fails the test
  // that ran the program, as an error text does.
  std::vector<std::string> ueberlaeufe;
};

// The texts drawn from this call on, formatted as they go onto a bitmap (the
// program thread's, called from a step or the script), are kept until the
// next call or the next run; `mitgeschrieben` gives them in order.
void texte_mitschreiben();
std::vector<std::string> mitgeschrieben();

// A run's texts past their box, one a line: empty when every text fitted.
std::string ueberlaeufe_zeilen(const Programmlauf& lauf);

// For `startwahl`: the test's script drives the program from its very start,
// the start screen included.
constexpr int SKRIPT_VON_ANFANG = -1;

// Runs the whole program in this process on a fresh demo installation, with
// every built module wired in. Its input is what the test put into the script
// before the call. `spielschleife`, when given, runs in place of the game loop.
// Unless `startwahl` is SKRIPT_VON_ANFANG, the run first clicks that button of
// the start screen (0: "Neues Spiel starten"), sets up the new game with its
// defaults (one manager, every question answered yes) and holds the test's
// script back until the game loop begins, so that the set-up's progress bars,
// which pump messages, take none of it. Otherwise the program pumps messages for 150 ms
// while it opens its screen, so a script for what follows starts with a longer wait.
Programmlauf programm_laufen_lassen(const std::string& name, const std::string& befehlszeile = "",
                                    void (*spielschleife)() = nullptr, int startwahl = 0);

// How many managers the set-up of the next run's new game enters before its
// start button, each on the set-up's "next manager" button (1: the default,
// the one manager). Set back to 1 after each run.
extern int neue_manager;
// The difficulty level (0 "Babyleicht" .. 4) the player of the next run's new
// game picks on the set-up screen before he starts it; -1 (the default)
// leaves the set-up's own. Set back to -1 after each run.
extern int neue_stufe;

// The same on a copy of another installation (its app folder and the registry
// file naming it), the large league system for one.
Programmlauf programm_laufen_lassen_auf(const std::string& app, const std::string& registry, const std::string& name,
                                        void (*spielschleife)() = nullptr, int startwahl = 0);

// The program started again on the installation an earlier run left, as it
// is (no copy: its files keep their times).
Programmlauf programm_nochmal_laufen_lassen(const Programmlauf& vorher, const std::string& name,
                                            void (*spielschleife)() = nullptr, int startwahl = 0);

// The script of a click on a button of the start screen, after the screen opened.
void startknopf_klicken(int knopf);
// How often the start screen came up in a run's log ("Intro_Setup 1").
int start_anzahl(const std::string& log);

// ---- The program played step by step, as a player plays it -----------------
//
// The test's `schritt` is called again and again while the program runs, a few
// milliseconds apart, from the game loop's start on; it looks at what the
// player sees, puts the clicks it wants into the script and says whether the
// run goes on. A cut-scene of the day's events is ended before the step is
// called, as a player ends it. When the step says no, or after `hoechstens`
// calls (a run that hangs), the window closes and the quit question answers
// yes. The run starts as programm_laufen_lassen's does (a new game with its
// defaults), on a copy of the installation `app` with its `registry` when
// given, else of the small demo; the input state is fresh before and after.
Programmlauf schrittweise_laufen_lassen(const std::string& name, bool (*schritt)(), int hoechstens,
                                        const std::string& app = "", const std::string& registry = "");

// The team screen of a match-day phase (before kick-off, the break, after
// the results) is left with its back button before the step is called, as a
// player leaves it who does not want to change anything; a test that looks
// at the phases sets this before its run (it is cleared after each run).
extern bool phasen_selbst;
// Likewise a cut-scene is left to the step of a test that looks at it.
extern bool szenen_selbst;
// In a run whose script serves the requesters (Menue_Requester_Skript_Bedienen),
// the notice of the manager pictures converted at a first start is clicked
// away with its button as it comes, before the script goes on; a test that
// looks at the notice sets this before its run (cleared after each run).
extern bool koepfe_selbst;
// The team screen of a match-day phase is up.
bool phase_offen();

// A manager sits at his menus, the end-of-turn button there.
bool am_zug();
// The script of a click as a player makes it: the button held over a few
// passes (one pass takes one message), then the drag threshold waited out, so
// that the click is not taken for the start of a drag.
void klicken(int x, int y);
// A click at (x, y) that asks a question the player answers "Ja": the
// script serves the requesters for the click, presses "Ja" once the question
// stands, and lets the requesters answer themselves again as the button is
// let go.
void mit_ja_klicken(int x, int y);
// The script of a right click as a player makes it: the pointer rests on the
// icon until it is the active one, then the button goes down and up, and the
// menu it opens has time to unroll.
void rechts_klicken(int x, int y);
// A press held for `halten` ms after the mouse has settled on the place.
void druecken(int x, int y, uint32_t halten, int taste = 1);
// A short press on a rocker's arrow (held longer it counts on).
void tippen(int x, int y);
// The script of a click on an entry of the menu that a right click at
// (mx, my) opened: the list stands 20 pixels up and left of the pointer, kept
// on the screen 4 pixels from its right and bottom edges, under its title, its rows 13 pixels apart and 8 more after a
// separator. Nothing for an entry the menu leaves out.
void menue_eintrag_waehlen(const Menue_Kontextmenue& menue, int eintrag, int mx, int my);
// The script of a right click on the middle of the icon `nummer` of the screen
// and a click on `eintrag` of the menu it opens; false (nothing scripted)
// when no such icon with a menu stands.
bool icon_menue_waehlen(int nummer, int eintrag);
// A drag on a menu screen: presses at (x1, y1), holds past the drag
// threshold, moves to (x2, y2) in steps and lets go there.
void menue_ziehen(int x1, int y1, int x2, int y2);
// The script of a picture of the screen as it is when the script gets there;
// it goes into the build folder under `name` when the run ends.
void bild(const std::string& name);

// A cut-scene is up: the program waits in it for the player. The day's events
// bring one to a manager's club when the dice say so (a player hurt in
// training, a new ability), so a run that goes through days meets one on
// some starts of the generator and not on others.
bool szene_offen();
// The script of a click on the end button of the scene that is up, as a player
// ends it; called while it is up (from a call of the script).
void szene_beenden();

// The script's end for a test's own step machine: questions are put aside
// and the window closes.
void ohne_fragen_schliessen();
// For a test's own step machine on the script: `schritt` looks at the page
// again a few frames on.
void nochmal_schauen(void (*schritt)());
// Counts a look of such a step machine. Past `grenze` looks (a road that
// stops somewhere) it gives up instead of waiting for ever, as
// ohne_fragen_schliessen ends. True when it gave up.
bool blicke_erschoepft(int& blicke, int grenze = 20000);

}  // namespace testhilfe
