#include "setup/verdrahtung.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/auktion.h"
#include "screens/economy/auktion_fenster.h"
#include "records/bank.h"
#include "economy/bank_boerse.h"
#include "economy/highscore.h"
#include "economy/motivation.h"
#include "records/news.h"
#include "economy/richter.h"
#include "records/stadion.h"
#include "screens/economy/stadion_statistik.h"
#include "economy/stadion_zuschauer.h"
#include "economy/werbung.h"
#include "screens/economy/wirtschaft_screens.h"
#include "screens/economy/motivation_screen.h"
#include "economy/trainingslager.h"
#include "screens/economy/trainingslager_screen.h"
#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/fortschritt.h"
#include "graphics/key_input.h"
#include "graphics/mauszeiger.h"
#include "graphics/meldung.h"
#include "graphics/pic.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "graphics/spieler_bild_daten.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/team_bild.h"
#include "graphics/text.h"
#include "host/absturz.h"
#include "host/cp1252.h"
#include "host/ending.h"
#include "host/host.h"
#include "host/input.h"
#include "host/registry_file.h"
#include "records/statistik.h"
#include "screens/league/statistik_screen.h"
#include "match/spielfeld.h"
#include "match/rasen_bild.h"
#include "match/spielansicht.h"
#include "screens/matchview/spielszene.h"
#include "screens/league/auslosung.h"
#include "records/kalender_anzeige.h"
#include "screens/league/kalender_screen.h"
#include "screens/league/teamvergleich.h"
#include "screens/matchview/wettbewerb_screen.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/league/praesentation.h"
#include "screens/league/saison_ende.h"
#include "match/spielfeld_bericht.h"
#include "match/spielfeld_szene.h"
#include "season/wettbewerb_ergebnis.h"
#include "menu/datei_dialog.h"
#include "menu/hilfe.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_optionen.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/personal.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "model/team_aufstellung.h"
#include "records/team_config.h"
#include "records/team_staerke.h"
#include "model/team_saison.h"
#include "model/team_transfer.h"
#include "records/teamspieler.h"
#include "model/teamspieler_jugend.h"
#include "platform/anzeige.h"
#include "platform/datei.h"
#include "platform/datei_packer.h"
#include "platform/debug.h"
#include "platform/dialog.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/fenster.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "platform/speicher.h"
#include "platform/stopuhr.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "platform/zufall.h"
#include "platform/zusatzbloecke.h"
#include "records/kalender.h"
#include "match/kalender_routinen.h"
#include "match/klubtag.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "records/wettbewerb_spielplan.h"
#include "season/wettbewerb_saison.h"
#include "setup/zeit.h"
#include "screens/kit/bild_wappen.h"
#include "setup/eingang.h"
#include "setup/eingang_konfig.h"
#include "setup/grafik_import.h"
#include "setup/spielstand.h"
#include "setup/spielstand_info.h"
#include "squad/assi_aufstellung.h"
#include "squad/assis.h"
#include "records/option.h"
#include "match/runde_abschluss.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_einsetzen_taktik.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_suche_screen.h"
#include "screens/squad/spielervergleich.h"
#include "screens/squad/personal_screen.h"
#include "screens/squad/sonstige_screens.h"
#include "screens/squad/training_screen.h"

#include "setup/sektionen.h"
#include "screens/kit/manager_kopf.h"
#include "graphics/bitmap_blit.h"

namespace {

// The name panels' help: the club's help text with strengths as the
// comparison screen counts them.
const char* team_hilfetext(int team) { return Team_Hilfetext_Bauen(team, -1); }

Manager_Daten* manager_von(int team) {
  if (team < 0 || team >= Team_Anzahl()) return nullptr;
  return Team_Manager(team);
}

}  // namespace

void Spiel_Haken_Setzen() {
  // The day step runs the routines' table and, around its rows and at a new
  // season, mends the qualification places; 1 July plans the season.
  Kalender_Haken.routinen = Kalender_Routinen;
  Kalender_Haken.routinen_anzahl = Kalender_Routinen_Anzahl;
  Kalender_Haken.quali_reparieren = &Wettbewerb_Quali_Reparieren;
  Kalender_Haken.saison_planen = &Wettbewerbe_Saison_Planen;
  // The day's routines that keep to one club at a time run the clubs side by side.
  Vereine_Einzeln = &Klubtag_Vereine;
  // A new calendar starts the game loop afresh and tells it today's competitions.
  Kalender_Haken.neues_spiel = &Zeit_Neues_Spiel;
  Kalender_Haken.heutige_wettbewerbe = &Zeit_Heutige_Wettbewerbe_Setzen;
  // The match day asks the game loop for its screens and hands it the break.
  Spieltag_Zeit_Haken = {&Zeit_Mit_Bildschirm, &Zeit_Spielansicht_Wechseln};
  // The line-ups ask the match day for today's opponent.
  Team_Gegner_Haken = [](int teamnr, int* seite, int* bedeutung) {
    return Spieltag_Get_Gegner(teamnr, seite, bedeutung, nullptr, nullptr);
  };
  // A changed squad reaches the transfer routines and the line-up.
  Teamspieler_Haken = {&Team_Suchprofil_Loeschen, &Team_Transfer_Prioritaeten, &Team_Aufstellung_Melden};
  // A stadium's records ask the spectators' rules for the season-ticket price.
  Stadion_Haken = {&Stadion_Dauerkarten_Preis_Standard};
  // A club's match strength asks the motivation rules what its premiums promise.
  Team_Praemien_Motivation = &Ligen_Motivation_Spiel;
  // The arbiter's camp and friendly answers go to the camps' calendar, which
  // answers as the hook's default while the camps do not run.
  Richter_Termine = {&Trainingslager_Richter_Antwort, &Trainingslager_Richter_Freigeben,
                     &Trainingslager_Richter_Pruefen};
  // The final table of the exchange's league delists and lists its clubs.
  Wettbewerb_Aktien_Saisonende = &Bank_Aktien_Saisonende;
}

void Haken_Verdrahten(void (*aufraeumen)(bool fatal)) {
  Programm_Ende_Aufraeumen = aufraeumen;
  Spiel_Haken_Setzen();

  // Long reads and the text dialog show the graphics layer's bar and entry field.
  Disk_Fortschritt_Haken = {&Fortschritt_Start, &Fortschritt_Setzen, &Fortschritt_Ende};
  Dialog_Text_Eingabe_Feld = &Key_Input_Dialog;
  // The calendar's day step writes its autosaves through the save game.
  Kalender_Autosave_Schreiben = &Disk_Autosave_Nebenher;
  // After every day the next match day of the club at the menus is shown.
  Kalender_Naechster_Spieltag_Haken = &Kalender_Naechster_Spieltag_Anzeigen;
  // A manager's next line-up is filled in the group his line-up screen uses.
  Spieltag_Aufstellung_Gruppe = &Spieler_Einsetzen_Modus_Abfrage;
  // Before a match day his club takes up the group of the match's venue.
  Spieltag_Aufstellung_Gruppe_Waehlen = &Spieler_Einsetzen_Gruppe_Waehlen;
  // Drawn knock-out rounds are presented to the players who asked for it.
  Wettbewerb_Auslosung_Haken = &Auslosung_Zeigen;
  // A manager's club in a new competition: his player comparison's trophy
  // buttons take it in.
  Team_Pokale_Haken = &Spieler_Spielervergleich_Pokale_Den_Icons_Zuordnen;
  // What an assistant set shows at once on the training and line-up screens.
  Team_Assi_Anzeige = &Spieler_Einsetzen_Assi_Anzeige;
  Menue_Datei_Dialog_Info = &Spielstand_Kurzinfo;
  // The frame's series texts read a club's runs from the match records.
  Menue_Serien_Laeufe = [](int team, bool liga, int sicht, int32_t laeufe[7]) {
    const int32_t wettbewerb = liga ? Wettbewerb_Von_Team(team, true) : SPIELE_ALLE_WETTBEWERBE;
    if (team < 0 || (liga && wettbewerb < 0)) return false;
    return Spiele_Get_Serie(wettbewerb, team, laeufe, sicht);
  };
  // A menu change shows the career goal's deadline to a manager who has not seen it.
  Menue_Frist_Zeigen = [](int team) { Highscore_Aufgabe_Frist_Zeigen(team, false); };
  // The start menu's main panel shows the picture of the section chosen.
  Menue_Startmenue_Panel = [](int knopf) -> Menue_Panel_Prozedur {
    switch (knopf) {
      case 0: return &Eingang_Bild_Zeigen;
      case TRAINING_ICON_KNOPF: return &Training_Panel_Zeichnen;
      case SONSTIGE_ICON_PERSONAL: return &Personal_Panel_Zeichnen;
      case SONSTIGE_ICON_STADION: return &Stadion_Statistik_Hintergrund_Zeichnen;
      case MOTIVATION_TAB: return &Ligen_Motivation_Hintergrund;
      default: return nullptr;
    }
  };
  // The load and save dialogs are drawn with the toolkit while it runs.
  Datei_Dialog_Feld = [](char* pfad, const char* titel, const char* muster, bool laden) {
    return Menue_Ist_Initialisiert() ? Menue_Datei_Dialog(pfad, titel, muster, laden)
                                     : Datei_Dialog_Feld_Standard(pfad, titel, muster, laden);
  };

  // The team requester asks about ordinary clubs: those in a league.
  Team_Requester_Anbindung& requester = Team_Requester_Haken;
  requester.Team_Anzahl = &Team_Anzahl;
  requester.Team_Ist_Normal = [](int team) -> int { return Team_Ist_Normal(team, 0); };
  requester.Team_Hat_Manager = &Team_Hat_Manager;
  requester.Team_Ist_Lokal = [](int team) -> int { return Team_Ist_Lokal(team); };
  requester.Screen_Bits = &Screen_Bits;
  // A message to all while questions are put aside (an unattended set-up), or
  // headless where nobody is there to read it, goes to the log instead of
  // waiting for a key: a script that drives the program waits for screens, and
  // would keep the wait going for ever.
  requester.Meldung_An_Alle = [](const char* text) {
    if (Menue_Requester_Unterdrueckt || host::headless()) {
      Debug_Printf("An Alle: %s\n", text);
      return;
    }
    Meldung_An_Alle("%s", text);
  };
  // A club whose manager was replaced by another one is asked without portrait.
  requester.Menue_Requester = [](int modus, int team, const char* text, int* team_gewechselt) -> int {
    return Menue_Requester(modus, team, text, nullptr, nullptr, team_gewechselt ? *team_gewechselt : 0);
  };

  Menue_Manager_Anbindung& menue = Menue_Manager_Haken;
  menue.Manager_Icon_Button_Lesen = &Manager_Icon_Button_Lesen;
  menue.Manager_Icon_Button_An_Aus = &Manager_Icon_Button_An_Aus;
  menue.Manager_Anzahl = &Manager_Anzahl;
  menue.Manager_Icon_Word_Data_Lesen = &Manager_Icon_Word_Data_Lesen;
  menue.Manager_Icon_Word_Data_Schreiben = &Manager_Icon_Word_Data_Schreiben;
  menue.Manager_Optionen = [](int team) -> uint8_t* {
    Manager_Daten* m = manager_von(team);
    return m ? m->einstellungen : nullptr;
  };
  menue.Manager_Verlauf = [](int team, Menue_Verlauf* v) -> bool {
    Manager_Daten* m = manager_von(team);
    if (m == nullptr || v == nullptr) return false;
    v->position = &m->icons.verlauf_position;
    v->liste = m->icons.rahmen_icon;
    v->verlauf = m->icons.verlauf_icon;
    return true;
  };
  menue.Manager_Loeschen = &Manager_Loeschen;
  menue.Manager_Teams = [](int32_t* teams) { return std::max(Manager_Ist_Dran(teams, false), 0); };

  Menue_Spiel_Anbindung& spiel = Menue_Spiel_Haken;
  spiel.Team_String = [](int code, int team) -> const char* { return Team_String(code, team, nullptr, WERT_LESEN); };
  spiel.Option_Bilder_Anzeigen = &Option_Bilder_Anzeigen;
  spiel.Option_Werte_Anzeigen = &Option_Werte_Anzeigen;
  spiel.Aufgestellte_Spieler = [](int team) { return Menue_Wirklich_Raus(team, nullptr, nullptr, false); };
  spiel.Kader_Groesse = [](int team) { return static_cast<int>(Team_Spieleranzahl(team)); };
  spiel.Aufstellung_Abschliessen = &Runde_Aufstellung_Abschliessen;
  spiel.Aufstellung_Auffuellen = &Assi_Aufstellung_Luecken_Fuellen;
  spiel.Aufstellungs_Assistent = [](int team) { return Assis_Finde_Assistent(team, ASSI_AUFSTELLUNG) >= 0 ? 1 : 0; };
  spiel.Wettbewerb_Von_Team = [](int team) { return Wettbewerb_Von_Team(team, true); };
  spiel.Wettbewerb_Name = [](int32_t id) -> const char* { return Wettbewerb_Get_Name(id, false); };
  spiel.Wettbewerb_Tabellenplatz = [](int32_t id, int team) { return Wettbewerb_Get_Tabellenplatz(id, team, -1, 0); };
  spiel.Team_Hilfetext = &team_hilfetext;
  spiel.Spieltag_Gegner = [](int team, int* auswaerts) {
    return Spieltag_Get_Gegner(team, auswaerts, nullptr, nullptr, nullptr);
  };
  spiel.Kontostand_Text = [](int team) -> const char* {
    const int8_t waehrung = Bank_Waehrung(team);
    return Geld_String(static_cast<Betrag>(Bank_Kontostand(team, false, waehrung)), team, waehrung, 0);
  };
  spiel.Spiel_Heute = [](int team, Menue_Spiel_Heute* heute) {
    int lock = -1;
    if (heute == nullptr || Spieltag_Get_Gegner(team, nullptr, nullptr, &lock, nullptr) < 0) return false;
    const Spiele_Spiel* gelockt = Spiele_Get_Spiel(lock, true);
    if (gelockt == nullptr) return false;
    const Spiele_Spiel spiel_heute = *gelockt;
    const Spiele_Spiel* s = &spiel_heute;
    *heute = Menue_Spiel_Heute{};
    heute->heim = s->heim;
    heute->gast = s->gast;
    if (const int hin = Spiele_Get_Hinspiel(lock)) {
      std::snprintf(heute->hinspiel, sizeof heute->hinspiel, "%s", Spiele_Ergebnis_Text(hin));
      Spiele_Unlock(hin);
    }
    if (s->wettbewerb != 255) {
      const std::string tag = Wettbewerb_Get_Spieltag_Name(s->wettbewerb, -1);
      std::snprintf(heute->spieltag, sizeof heute->spieltag, "%s %s", tag.c_str(),
                    Wettbewerb_Get_Name(s->wettbewerb, false));
    }
    std::snprintf(heute->schiedsrichter, sizeof heute->schiedsrichter, "%s",
                  Personal_Get_Name(PERSONAL_SCHIEDSRICHTER, s->schiedsrichter));
    for (int k = 0; k < 2; ++k)
      std::snprintf(heute->bewertung[k], sizeof heute->bewertung[k], "%s",
                    Personal_Get_Bewertung_Text(k, s->schiedsrichter));
    return true;
  };
  spiel.Datum_Text = [](bool zahlen) -> const char* {
    const Kalender_Datum* d = Kalender_Get_Datum_Kopie();
    return Temp_Sprintf("%s", zahlen ? d->Text_Zahlen : d->Text);
  };
  spiel.Team_Vergleich = [](int team1, int team2, int32_t werte[3]) {
    return Team_Vergleiche_Abw_Mit_Stu(team1, team2, &werte[0], &werte[1], &werte[2], -1);
  };
  spiel.Disk_Anforderung = &Zeit_Disk_Anforderung;
  spiel.Ausgeloste_Wettbewerbe = &Wettbewerbe_Ausgelost;
  spiel.Wettbewerb_Regel = &Wettbewerb_Get_Regel;
  spiel.Wettbewerb_Regel_Setzen = &Wettbewerb_Set_Regel;
  spiel.Manager_Beitritt = [] { return Eingang_Manager_Kontextmenue(EINGANG_BEITRITT); };
  spiel.Menue_Rueckkehr = &Zeit_Get_Geschwindigkeit;
  spiel.Menue_Rueckkehr_Setzen = [](int32_t modus) { Zeit_Set_Menue_Rueckkehr(modus); };

  // A manager who changes clubs finds the new club's sponsors.
  Manager_Neuer_Verein = [](int team) { Werbung_Team_Init(team, true); };
  Manager_Wettbewerbe_Aktualisieren = &Eingang_Team_Wettbewerbe_Aktualisieren;

  // A match takes its pitch, heating and stands from the home club's stadium.
  Spielfeld_Stadion_Holen = [](int32_t team, Spielfeld_Stadion_Block(&bloecke)[SPIELFELD_STADION_BLOECKE]) {
    const Stadion_Daten* s = Stadion_Zeiger(team, false);
    if (!s) return false;
    for (int i = 0; i < SPIELFELD_STADION_BLOECKE; ++i)
      bloecke[i] = {s->bloecke[i].fertig, s->bloecke[i].modell, s->bloecke[i].plaetze};
    return true;
  };

  // Inline pictures by number are clubs' crests; portraits and shirts ask the
  // club data model about players and kits.
  Text_Bild_Wappen_Zeichnen = &Bild_Wappen_Zeichnen;
  // A club's help text shows the club's information block above its text.
  Hilfe_Verein_Info_Zeichnen = &Team_Info_Text;
  // The requester shows the asked club's manager.
  Menue_Manager_Kopf_Zeichnen = [](Bitmap* ziel, int team, int x, int y, int breite, int hoehe) {
    if (ziel == nullptr || !Team_Hat_Manager(team)) return false;
    Bitmap* kopf = Manager_Kopf_Zeichnen(Resource_Datei_Tabelle[0].handle, nullptr, ziel->bits, team, 0, 0, 0, breite,
                                         hoehe);
    if (kopf == nullptr) return false;
    Bitmap_Blit(kopf, 0, 0, kopf->breite, kopf->hoehe, ziel, x, y);
    Bitmap_Befreien(kopf);
    return true;
  };

  // A watched match is shown in the 2-D view.
  Spielfeld_Szene_Start = &Spielszene_Zuruecksetzen;
  Spielfeld_Szene_Frame = &Spielszene_Frame;
  Spielfeld_Szene_Ende = &Spielszene_Beenden;
  // A match day nobody watches is followed on the ticker.
  Spielfeld_Ticker_Frame = &Wettbewerb_Screen;
  Spielfeld_Ticker_Schliessen = &Wettbewerb_Screen_Schliessen;

  // The league screens present a match day and a season's end.
  Spielfeld_Elf_Des_Tages = &Elf_Des_Tages;
  Spielfeld_Hintergrund_Dunkel_Zeigen = &Hintergrund_Dunkel_Zeigen;
  Spieltag_Ergebnisse_Tabelle_Zeigen = &Ergebnisse_Tabelle_Zeigen;
  Wettbewerb_Saison_Ende_Meldungen = &Saison_Ende_Meldungen;
  Spieler_Bild_Daten.lieblingsposition = [](int spnr) { return Spieler_Lieblingspos(spnr); };
  Spieler_Bild_Daten.bildnummer = [](int spnr) { return Spieler_Grafik_Nr(spnr); };
  Spieler_Bild_Daten.rueckennummer = [](int team, int spnr) { return Teamspieler_Rueckennummer(team, spnr); };
  Spieler_Bild_Daten.trikotfarben = [](int team) -> const uint8_t* {
    if (team < 0 || team >= Team_Anzahl()) return nullptr;
    return Team_Farben(team);
  };

  // A shown auction draws in its window.
  Auktion_Fenster = {&Auktion_Fenster_Oeffnen,  &Auktion_Fenster_Schliessen, &Auktion_Fenster_Spieler,
                     &Auktion_Fenster_Zeichnen, &Auktion_Fenster_Eingabe,    &Auktion_Fenster_Uhr};
  // The configuration reader's alias warnings wait until a game has started.
  Read_Config_Eingang_Gestartet = &Eingang_Gestartet;

  // The career records follow their manager.
  Manager_Karriere.loeschen = &Highscore_Team_Loeschen;
  Manager_Karriere.wechseln = &Highscore_Team_Wechseln;
  // The country list shows the countries of the club data with their flags:
  // those with a national team as well as those without one.
  Menue_Laender_Haken.Laender = [](int32_t* teams, int max) {
    std::vector<int32_t> alle(static_cast<std::size_t>(std::max(Team_Laender_Teams(nullptr, false), 0)));
    const int n = std::min(Team_Laender_Teams(alle.data(), false), std::min(max, static_cast<int>(alle.size())));
    std::copy_n(alle.begin(), std::max(n, 0), teams);
    return std::max(n, 0);
  };
  Menue_Laender_Haken.Kontinent = [](int team) {
    return static_cast<int>(Team_Wert(TEAM_KONTINENT, team, 0, WERT_LESEN));
  };
  Menue_Laender_Haken.Flagge = [](int team, int breite, int hoehe) {
    return Bild_Wappen_Zeichnen(team, nullptr, 0, 0, 0, breite, hoehe);
  };
}

void Haken_Bildschirme_Loesen() {
  Wettbewerb_Auslosung_Haken = &Wettbewerb_Auslosung_Standard;
  Team_Pokale_Haken = &Team_Pokale_Standard;
  Team_Assi_Anzeige = &Team_Assi_Anzeige_Standard;
  Menue_Startmenue_Panel = &Menue_Startmenue_Panel_Standard;
}
