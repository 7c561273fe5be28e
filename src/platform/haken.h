// The calls the platform makes into the layers above it. Each one is a hook:
// a function pointer (or a struct of them) that start-up points at the upper
// module (setup/verdrahtung.cpp). Until then, and in a program or test that
// lacks the upper module, every hook points at its default here, which
// answers as the game does without that module; so no hook is ever null and
// no caller checks one.
#pragma once

#include <cstdint>

// Sets a hook for the life of a scope and puts the old value back when the
// scope ends: a test that hands a hook its own function leaves the next test
// the hook as it found it, whatever the test's outcome.
template <class T>
class Haken_Fuer {
 public:
  Haken_Fuer(T& haken, T wert) : haken_(haken), alt_(haken) { haken_ = wert; }
  ~Haken_Fuer() { haken_ = alt_; }
  Haken_Fuer(const Haken_Fuer&) = delete;
  Haken_Fuer& operator=(const Haken_Fuer&) = delete;

 private:
  T& haken_;
  T alt_;
};
// Deduces the hook's type from the hook, so that a lambda converts to it.
template <class T>
Haken_Fuer(T&, T) -> Haken_Fuer<T>;

// ---- the team requester (platform/temp.h) -------------------------------------
// What the team requester asks of the layers above: the clubs of the club data
// model, the toolkit's requester screen and the screen's depth, and the message
// to every manager when no club can be asked. Defaults: no clubs, every club
// local, no requester screen (answer 1), the message is dropped, no screen.
int Team_Requester_Team_Anzahl_Standard();
int Team_Requester_Team_Frage_Standard(int team);  // "no": not normal, no manager
int Team_Requester_Team_Ist_Lokal_Standard(int team);
int Team_Requester_Menue_Requester_Standard(int modus, int team, const char* text, int* team_gewechselt);
void Team_Requester_Meldung_An_Alle_Standard(const char* text);
int Team_Requester_Screen_Bits_Standard();
struct Team_Requester_Anbindung {
  int (*Team_Anzahl)() = &Team_Requester_Team_Anzahl_Standard;
  int (*Team_Ist_Normal)(int team) = &Team_Requester_Team_Frage_Standard;
  int (*Team_Hat_Manager)(int team) = &Team_Requester_Team_Frage_Standard;
  int (*Team_Ist_Lokal)(int team) = &Team_Requester_Team_Ist_Lokal_Standard;
  int (*Menue_Requester)(int modus, int team, const char* text,
                         int* team_gewechselt) = &Team_Requester_Menue_Requester_Standard;
  void (*Meldung_An_Alle)(const char* text) = &Team_Requester_Meldung_An_Alle_Standard;
  int (*Screen_Bits)() = &Team_Requester_Screen_Bits_Standard;  // depth of the open screen page, 0 when none
};
extern Team_Requester_Anbindung Team_Requester_Haken;

// ---- the configuration reader (platform/read_config.h) ------------------------
// Warnings about unknown aliases wait until the entry screens have started.
// Default: never started, so no alias warning is shown.
int Read_Config_Eingang_Gestartet_Standard();
extern int (*Read_Config_Eingang_Gestartet)();

// ---- the program's end (platform/ende.h) --------------------------------------
// Frees every module above the platform, in the program's order. `fatal`: the
// end shows an error text and waits for a key after the modules are freed.
// Default: nothing above the platform is freed.
void Programm_Ende_Aufraeumen_Standard(bool fatal);
extern void (*Programm_Ende_Aufraeumen)(bool fatal);

// ---- the dialogs (platform/dialog.h) ------------------------------------------
// The file dialog drawn on the screen: (path buffer, title, pattern, load) ->
// 1 chosen, 0 cancelled, -1 not shown (the dialog then answers as headless).
// Default: -1, never shown.
int Datei_Dialog_Feld_Standard(char* pfad, const char* titel, const char* muster, bool laden);
extern int (*Datei_Dialog_Feld)(char* pfad, const char* titel, const char* muster, bool laden);
// The drawn text entry: (buffer, size) -> the number of characters entered, 0
// when cancelled, -1 not shown (the entry then answers as headless, with the
// proposal). Default: -1, never shown.
int Dialog_Text_Eingabe_Feld_Standard(char* puffer, int groesse);
extern int (*Dialog_Text_Eingabe_Feld)(char* puffer, int groesse);

// ---- the long reads' progress bar (platform/disk.h) ---------------------------
// The graphics layer's progress bar. Default: long reads show none.
int Disk_Fortschritt_Start_Standard(const char* titel, int32_t x, int32_t y, int32_t unbenutzt);
int Disk_Fortschritt_Setzen_Standard(int32_t prozent, const char* status);
void Disk_Fortschritt_Ende_Standard();
struct Disk_Fortschritt_Anbindung {
  int (*Start)(const char* titel, int32_t x, int32_t y, int32_t unbenutzt) = &Disk_Fortschritt_Start_Standard;
  int (*Setzen)(int32_t prozent, const char* status) = &Disk_Fortschritt_Setzen_Standard;
  void (*Ende)() = &Disk_Fortschritt_Ende_Standard;
};
extern Disk_Fortschritt_Anbindung Disk_Fortschritt_Haken;
