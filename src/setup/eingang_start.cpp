// The initialisation that turns the set-up's choices into a running game.
#include <vector>

#include "records/bank.h"
#include "records/news.h"
#include "economy/werbung.h"
#include "economy/highscore.h"
#include "records/stadion.h"
#include "host/cp1252.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "model/team_saison.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "records/wettbewerb_modify.h"
#include "season/wettbewerb_saison.h"
#include "setup/eingang.h"
#include "setup/eingang_konfig.h"
#include "squad/assis.h"
#include "records/option.h"

namespace {

// The rule that lets every match of a competition run in the match engine.
constexpr int kRegelSpielengine = 5;
constexpr int kRegelSetzen = 8, kRegelLoeschen = 4;

std::vector<int> manager_teams() {
  std::vector<int> teams;
  for (int s = 0; s < EINGANG_SLOTS; ++s)
    if (Eingang_Slot_Team(s) >= 0) teams.push_back(Eingang_Slot_Team(s));
  return teams;
}

// A manager whose club plays elsewhere than the league he chose to start in
// swaps places with a club of that league in every competition.
void ligen_tauschen() {
  for (int team : manager_teams()) {
    const uint16_t wort = Manager_Icon_Word_Data_Lesen(team, EINGANG_ICON_LIGA);
    const int32_t ziel = wort == 0xFFFF ? -1 : wort;
    const int32_t liga = Wettbewerb_Von_Team(team, true);
    if (ziel < 0 || liga < 0 || ziel == liga || Wettbewerb_Hat_Team(ziel, team)) continue;
    const int partner = Eingang_Verein_Tauschen_Dialog(team, ziel);
    if (partner >= 0) Wettbewerb_Teams_Tauschen(liga, ziel, team, partner);
  }
}

// A manager who plays alone and whose club stands in a top league may start
// in an international cup at once: his club takes the place of a club of its
// country there. Without such a place the offer is not made.
void international_anbieten() {
  const std::vector<int> teams = manager_teams();
  if (teams.size() != 1) return;
  const int team = teams[0];
  if (Wettbewerb_Von_Team(team, true) == -1 || Wettbewerb_Liga_Stufe(team) != 100) return;
  if (!Wettbewerb_Internationale_Vorhanden() || Wettbewerb_Team_International_Partner(team, nullptr) < 0) return;
  // A set-up that runs unattended, every question put aside with yes, takes
  // no offer: a wish is the player's own, and yes would change his season.
  if (Menue_Requester_Unterdrueckt) {
    Debug_Printf("Eingang_Spiel_Einrichten: kein Angebot international (unbeaufsichtigt)\n");
    return;
  }
  if (!Menue_Requester(REQUESTER_FRAGE, team,
                       "Da Sie alleine spielen, können Sie auf Wunsch direkt im internationalen Geschäft dabei "
                       "sein.^l^lMöchten Sie in einem internationen Pokal starten ?"_w,
                       "Davon hab' ich schon immer geträumt!"_w, "Nein, ich werde mich selbst dorthin hochkämpfen!"_w,
                       0))
    return;
  const int32_t id = Wettbewerb_Team_International_Eintragen(team);
  Debug_Printf("Eingang_Spiel_Einrichten: %s startet international (%s)\n", Team_Name(team),
               Wettbewerb_Get_Name(id, true));
}

}  // namespace

void Eingang_Start_Finanzen(int team) {
  Eingang_Team_Stadion_Anlegen(team, false);
  Bank_Konto_Anlegen(team, Eingang_Startgeld(Manager_Icon_Word_Data_Lesen(team, EINGANG_ICON_GELD)), 0);
  // A manager starts with the contracts his club has signed already.
  Werbung_Team_Init(team, true);
  Bank_Dispo_Setzen(team, 1000000.0f, -1);
  // The career starts from the club as the manager finds it, money included.
  Highscore_Team_Anlegen(team);
  // The staff a manager finds at his new club, by the difficulty.
  Assistenten_Managerpersonal_Vorbelegen(team);
}

void Eingang_Team_Wettbewerbe_Aktualisieren(int team) {
  // A manager's matches are played on the pitch, in a quick game too.
  Wettbewerbe_Set_Regel_Team(team, kRegelSpielengine, kRegelSetzen);
  // The manager's player comparison starts on his club's competitions.
  Team_Pokale_Den_Icons_Zuordnen(team);
  Debug_Printf("Eingang_Team_Wettbewerbe_Aktualisieren: %s\n", Team_Name(team));
}

void Eingang_Beitritt_Einrichten(int team) {
  Eingang_Start_Finanzen(team);
  if (!Stadion_Betreiber_Setzen(team, true))
    Debug_Printf("Eingang_Beitritt_Einrichten: Managerteam (%s) ohne Topzuschlag!\n", Team_Name(team));
  Manager_Init_Zusatzspieler_Struktur(team);
  Eingang_Team_Wettbewerbe_Aktualisieren(team);
}

void Eingang_Spiel_Einrichten() {
  const std::vector<int> teams = manager_teams();
  if (teams.empty()) return;
  Aktuelles_Team = teams[0];
  if (Eingang_Startoption(START_OPTION_MISCHEN)) Spieler_Zulosen();

  // The competitions start from their set again, with the managers' clubs
  // replaced in the international ones; then the clubs change leagues, and a
  // manager alone may take an international place. All of it before the
  // season is planned, which builds the fixtures from these lists.
  const int32_t wettbewerbe = Eingang_Konfiguration_Geladen(KONFIG_WETTBEWERBE);
  Kalender_Re_Init_Ohne_Planung(wettbewerbe, wettbewerbe);
  Wettbewerb_Teams_Ersetzen();
  ligen_tauschen();
  international_anbieten();

  Kalender_Saison_Neu_Planen();
  Team_Saisonstart_Werte(-1, -1);
  if (Eingang_Schnellspiel()) {
    Wettbewerbe_Set_Regel(kRegelSpielengine, kRegelLoeschen);
    for (int team : teams) Wettbewerbe_Set_Regel_Team(team, kRegelSpielengine, kRegelSetzen);
  } else {
    Wettbewerbe_Set_Regel(kRegelSpielengine, kRegelSetzen);
  }

  Option_Gespeicherte_Setzen(static_cast<uint8_t>(Eingang_Startoption(START_OPTION_DAUERKARTEN)),
                             static_cast<uint8_t>(Eingang_Startoption(START_OPTION_STAERKEN_HALTEN)));
  if (!Eingang_Startoption(START_OPTION_RAEUME)) Spieler_Alle_Positionen_Zufaellig();
  if (!Eingang_Startoption(START_OPTION_ATTRIBUTE)) Spieler_Setze_Unsichtbare_Attribute_Zufaellig(-1);
  if (!Eingang_Startoption(START_OPTION_ALTER)) Spieler_Alle_Alter_Zufaellig();
  Spieler_Vereine_Anpassen();

  for (int team : teams) Eingang_Start_Finanzen(team);
  Eingang_Team_Stadien_Zuweisen();
  for (int team : teams) {
    Manager_Init_Zusatzspieler_Struktur(team);
    Eingang_Team_Wettbewerbe_Aktualisieren(team);
    // No results page follows a match day unless the manager asks for it:
    // the first mail says where the results are, and how to have them shown.
    News_Printf(team, "%s",
                "Die Ergebnisse und Tabellen Ihrer Wettbewerbe finden Sie nach jedem Spieltag unter dem Reiter "
                "\"Liga\". Sollen sie nach jedem Spieltag von selbst erscheinen, schalten Sie sie im Optionsmenü "
                "(rechte Maustaste neben den Symbolen) unter \"Ergebnisse und Tabellen\" für Ihren Wettbewerb ein."_w);
  }
  // The sponsors' offers are drawn anew for the game's managers. Every club's
  // players sign the contracts a new game starts with: a computer club's run
  // ten months to four years, a manager's by the difficulty.
  Werbung_Angebote_Erzeugen();
  Team_Computer_Spieler_Variieren();
}
