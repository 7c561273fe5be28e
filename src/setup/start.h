// The spine of the program: the entry, the program start, the game set-up and
// the two ways out (the normal end and the fatal end).
#pragma once

#include <cstdint>

constexpr int RESOURCE_ZEILEN = 19;

struct Resource_Zeile {
  const char* name;  // "" = row unused
  int32_t ort;       // 0 resource folder, 1 media folder, -1 unused
  int32_t handle;    // -1 = not open
};

extern Resource_Zeile Resource_Datei_Tabelle[RESOURCE_ZEILEN];

constexpr int BEFEHLSZEILE_LAENGE = 256;
extern char Befehlszeilen_Spielstand[BEFEHLSZEILE_LAENGE];

// The product key name of the installation below "Software\tarn-glade".
extern const char* const PRODUKT_SCHLUESSEL;

// Set by Init_Game once the menu toolkit is initialised.
extern uint8_t Menue_Initialisiert;

// The entry: installation checks, then Spiel_Start. Returns the exit code:
// 0 after a normal run, 1 when the window or the installation failed.
int WinMain(void* instanz, void* vorige_instanz, const char* befehlszeile, int zeigen);

void Spiel_Start(const char* befehlszeile);
bool Init_Game(uint8_t unbenutzt);

// With null: the normal clean-up, which returns. With a format: the fatal end,
// which shows the text, frees the modules and ends the process with exit code 1
// (0 when the formatted text is empty).
void Programm_Ende(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Module_Freigeben();
[[noreturn]] void Programm_Beenden(int exit_code);

int Start_Speicher_Und_Resourcen();
void Resourcen_Schliessen();
