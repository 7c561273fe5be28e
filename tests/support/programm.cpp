#include "support/programm.h"

#include <filesystem>

#include "host/host.h"
#include "host/skript.h"
#include "platform/fenster.h"
#include "setup/start.h"
#include "support/umgebung.h"

namespace testhilfe {

void eingabe_neu() {
  host::skript::zuruecksetzen();
  Eingabe_Zustand_Daten& e = Eingabe_Zustand;
  e.taste = -1, e.shift = -1, e.rad = 0, e.doppelklick = 0, e.aktiv = 1, e.meldung_offen = 0;
  e.dialog_fenster = nullptr;
  Beenden_Flag = 0;
}

Programmlauf programm_laufen_lassen(const std::string& name, const std::string& befehlszeile,
                                    void (*spielschleife)()) {
  Programmlauf lauf;
  const std::string ordner = temp_ordner(name);
  if (!demo_installation(ordner + "/app", ordner + "/registry.txt")) return lauf;
  registry_setzen(ordner + "/registry.txt");

  Beenden_Flag = 0;
  Menue_Initialisiert = 0;
  Module_Verdrahten();
  if (spielschleife) Spiel_Schleife = spielschleife;
  host::log_clear_captured();
  const std::filesystem::path arbeitsordner = std::filesystem::current_path();

  lauf.ergebnis = WinMain(nullptr, nullptr, befehlszeile.c_str(), 1);

  std::filesystem::current_path(arbeitsordner);
  lauf.log = host::log_captured();
  Spiel_Schleife = nullptr;
  return lauf;
}

}  // namespace testhilfe
