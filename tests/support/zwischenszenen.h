// The cut-scenes a game module plays for a manager, as a test sees them: the
// managers of the given clubs play at this machine with every scene switched
// on, and a headless run only logs each scene it shows, with its caption.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"
#include "menu/menue.h"
#include "platform/haken.h"

namespace testhilfe {

// `lokal` tells the clubs whose manager sits at this machine.
inline void zwischenszenen_an(int (*lokal)(int team)) {
  Team_Requester_Haken.Team_Hat_Manager = lokal;
  Team_Requester_Haken.Team_Ist_Lokal = lokal;
  Menue_Manager_Haken.Manager_Optionen = [](int) -> uint8_t* {
    static uint8_t alle[3] = {0xFF, 0xFF, 0xFF};
    return alle;
  };
}

inline void zwischenszenen_aus() {
  Menue_Spiel_Haken = {};
  Menue_Manager_Haken = {};
  Team_Requester_Haken.Team_Hat_Manager = Team_Requester_Anbindung{}.Team_Hat_Manager;
  Team_Requester_Haken.Team_Ist_Lokal = Team_Requester_Anbindung{}.Team_Ist_Lokal;
}

// The captions of the scene shown since the log was last cleared, in order.
inline std::vector<std::string> zwischenszenen(int szene) {
  const std::string log = host::log_captured();
  const std::string kopf = "Animation_Abspielen: Szene " + std::to_string(szene) + ": ";
  std::vector<std::string> texte;
  for (std::size_t p = log.find(kopf); p != std::string::npos; p = log.find(kopf, p + 1)) {
    const std::size_t anfang = p + kopf.size();
    texte.push_back(log.substr(anfang, log.find('\n', anfang) - anfang));
  }
  return texte;
}

}  // namespace testhilfe
