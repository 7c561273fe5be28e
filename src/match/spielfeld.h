// The match module: every match played today in the two-dimensional engine is
// one match object (Spielfeld) in the list of running matches, with its 32
// squad places, its 51 actors and each actor's ring of four queued actions.
// The engine's behaviour routines, the match view and the match day read and
// write these records directly; the module owns the list, a ring of scene
// records the view replays, and the pacing values shared by all matches.
//
// Records in memory are ordinary structs; in the save game a match object is a
// fixed block of SPIELFELD_BYTES written field by field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "match/spielfeld_masse.h"
#include "platform/liste.h"
#include "records/spiele.h"

struct Disk_Datei;

// Every team the game keeps accounts for (1,000 numbers) can play on one day:
// a match beyond the limit would be called off without a result.
constexpr int SPIELFELD_MAX_SPIELE = 500;
constexpr int SPIELFELD_SPIELER = 32;  // squad places: 0-15 home, 16-31 away
constexpr int SPIELFELD_AKTEURE = 51;
constexpr int SPIELFELD_AKTIONEN = 4;  // the ring of queued actions of an actor
constexpr int SPIELFELD_WERTE = 22;    // match values of a player
constexpr int SPIELFELD_STATISTIK = 8;
constexpr int SPIELFELD_SZENEN = 100;

// Actor numbers: 0-31 the players in squad order, then these.
constexpr int AKTEUR_SCHIEDSRICHTER = 32;
constexpr int AKTEUR_LINIENRICHTER_1 = 33;
constexpr int AKTEUR_LINIENRICHTER_2 = 34;
constexpr int AKTEUR_BALL = 35;
constexpr int AKTEUR_TRAINER = 49;  // 49 the home coach, 50 the away coach

// Match states (Zustand).
constexpr int32_t ZUSTAND_SPIEL = 0;
constexpr int32_t ZUSTAND_EINWURF = 1;
constexpr int32_t ZUSTAND_ABSTOSS = 2;
constexpr int32_t ZUSTAND_ECKE = 3;
constexpr int32_t ZUSTAND_ANSTOSS = 4;  // the players take their places
constexpr int32_t ZUSTAND_ABGANG = 5;   // the players walk off
constexpr int32_t ZUSTAND_ELFMETER = 6;
constexpr int32_t ZUSTAND_ELFMETERSCHIESSEN = 7;
constexpr int32_t ZUSTAND_FREISTOSS = 8;
constexpr int32_t ZUSTAND_STANDARD = 9;  // a set piece is pending
constexpr int32_t ZUSTAND_FOUL = 10;
constexpr int32_t ZUSTAND_TOR = 11;

// State flags of a squad place.
constexpr uint32_t SPIELER_AUF_DEM_FELD = 0x10;
constexpr uint32_t SPIELER_AUF_DER_BANK = 0x20;
constexpr uint32_t SPIELER_HALBZEIT_MASKE = 0x1003F0;  // what a half-time whistle keeps

constexpr int32_t SPIELFELD_KRAFT_VOLL = 10000;
constexpr int32_t SPIELFELD_KEINE_ZEIT = 2147483647;  // "no step yet" of the step times

// Weather kinds of a match.
constexpr uint8_t WETTER_TROCKEN = 0;
constexpr uint8_t WETTER_REGEN = 1;
constexpr uint8_t WETTER_UEBERDACHT = 2;
constexpr uint8_t WETTER_SCHNEE = 3;

// Sizes of the records in the save game.
constexpr std::size_t SPIELFELD_BYTES = 25120;
constexpr std::size_t SPIELFELD_SPIELER_BYTES = 160;
constexpr std::size_t SPIELFELD_AKTEUR_BYTES = 292;
constexpr std::size_t SPIELFELD_AKTION_BYTES = 44;
constexpr std::size_t SPIELFELD_WERTE_BYTES = 44;
constexpr std::size_t SPIELFELD_MASSE_BYTES = 104;
constexpr std::size_t SPIELFELD_SZENEN_BYTES = 85612;
constexpr std::size_t SPIELFELD_ARBEITSBLOCK_BYTES = 26380;

// One entry of an actor's ring of queued actions.
struct Spielfeld_Aktion {
  float bild_zeit;      // ms per frame; 0 = idle. For the ball its roll value
  uint8_t parameter_1;  // the three parameter bytes are the action step's
  uint8_t bild_byte;    // the animation's own frame byte
  uint8_t parameter_2;
  int8_t schleifen;  // loop count, -1 none
  float tempo;       // cm/s; for the ball its nominal speed
  float vz0;         // vertical launch speed
  float ziel_x;
  float ziel_y;
  float ziel_hoehe;
  uint8_t parameter_3;
  uint8_t halten;      // while non-zero the action is not replaced before its animation ends
  uint8_t warten;      // waits for its animation
  uint8_t ziel_links;  // ziel_x lay below x when the target was set
  uint8_t ziel_unten;  // ziel_y lay below y
  uint8_t kein_kontakt;
  int32_t animation;  // action template, -1 = empty slot
  uint8_t variante;   // variant of the template
  uint8_t bild;       // current frame
  int16_t ruhe;       // frame counter; 35 when a resting action is chosen
};

struct Spielfeld_Akteur {
  float vx;
  float vy;
  float vz;
  float brems_luft_x;
  float brems_boden_x;
  float brems_luft_y;
  float brems_boden_y;
  // Think timer (seconds): while not 0 it grows each step; past its limit the
  // actor thinks again.
  float reaktion;
  float bild_timer;     // ms
  float warte_timer;    // ms: while it runs no behaviour is started for him
  float beruehr_timer;  // ms: while it runs he does not take the ball
  float flug_start;     // ms
  float flug_uhr;       // ms
  uint32_t statistik_timer;
  int32_t strecke;  // distance run, tenths of a metre
  uint8_t denken;   // think request
  uint8_t fertig;
  uint8_t ist_ball;
  uint8_t ball_anspruch;  // claims the ball
  uint8_t torwart;
  uint8_t rolle;   // set-piece role, or the action that keeps him busy
  int32_t bild_x;  // screen position, written by the view
  int32_t bild_y;
  float x;
  float y;
  float hoehe;
  float letzte_x;  // last logged position
  float letzte_y;
  int8_t aktion_index;  // 0..3, the current entry of the ring
  Spielfeld_Aktion aktion[SPIELFELD_AKTIONEN];
  uint8_t aktiv;        // only active actors are stepped
  int32_t ziel_akteur;  // -1 none
  // The view's picture hold, written only by the view.
  uint16_t halte_animation;
  uint8_t halte_richtung;
  uint8_t halte_bild;
  int32_t halte_zeit;
  uint16_t halte_fuer_animation;
  uint16_t halte_fuer_richtung;
};

// One squad place of a match.
struct Spielfeld_Spieler {
  int32_t nummer;      // player number, -1 = empty place
  int32_t gegner_nah;  // near opponents; also the position search's load penalty
  int8_t angreifer;    // the actor who last went for him (attacking, pressing), -1 none
  int8_t deckt;        // the place he marks, -1 none
  int8_t gedeckt_von;  // the place of the opponent who marks him
  uint8_t markiert;
  int32_t Kraft;  // energy, 10000 = fresh
  int16_t fitness;
  uint8_t minuten;         // minutes on the pitch in this match
  uint8_t neues_attribut;  // attribute number + 1 gained in this match, 0 none
  int32_t raum_x_min;      // his room on the pitch
  int32_t raum_x_max;
  int32_t raum_y_min;
  int32_t raum_y_max;
  int32_t defensiv_x;  // anchor points: defensive and offensive position
  int32_t offensiv_x;
  int32_t defensiv_y;
  int32_t offensiv_y;
  uint32_t status;  // SPIELER_AUF_DEM_FELD, SPIELER_AUF_DER_BANK, ...
  uint8_t karte;    // 0 none, 8 warned, 0x10 yellow, 0x20 yellow-red, 0x40 red
  int16_t grundwert;
  int16_t werte[SPIELFELD_WERTE];  // 0..999
  uint8_t attribute[4];            // free kick, penalty, corner, nerve
  int8_t bankplatz;                // 0..7
  uint8_t trikot;
  uint8_t dabei;          // takes part: counts his minutes
  int8_t defensiv_stufe;  // 0..4
  int8_t vorstoss;
  int8_t anweisung[8];  // A-E field player, F-H goalkeeper; 2 by default
  uint8_t anweisung_ende;
  int8_t lob;  // -10..10
  uint8_t aussehen;
  uint8_t heatmap[25];  // 10 x 10 cells of 2 bits
  uint8_t heatmap_spalte;
  uint8_t heatmap_zeile;
};

// The last event the engine announced to the view and the team screen.
struct Spielfeld_Ereignis {
  uint32_t wort;
  int16_t minute;
  int16_t sekunde;
  int16_t zweiter_spieler;
  uint8_t spieler;
  uint8_t Neu;  // set with every announced event, cleared by whoever reacted
};

// The match object. Side 0 is the home team of the stored match, side 1 the
// away team; per-side pairs are indexed by side.
struct Spielfeld {
  uint32_t kopf[3];
  Spielfeld_Spieler spieler[SPIELFELD_SPIELER];
  Spielfeld_Akteur akteur[SPIELFELD_AKTEURE];

  // Identity and clocks.
  int32_t team[2];
  uint8_t team_block[2][36];
  int32_t spiel;  // game handle (lock id) of the stored match
  uint8_t aktiv;  // only active matches are stepped
  uint8_t beendet;
  int32_t startzeit;  // clock ms of this match's last step
  int32_t ansicht_startzeit;
  int32_t spieluhr;  // match clock of the view's messages
  int16_t minute;
  int16_t sekunde;
  float minuten_zaehler;  // steps left in this match minute
  int32_t halbzeit;       // 0 before the first kick-off, 1, 2, 3 and 4 in extra time
  uint8_t halbzeit_flag;  // 0 playing, 1 half-time due, 2 whistled
  uint8_t tag_zaehler;
  int8_t nachspielzeit;
  float tempo_faktor;  // steps per match minute / 70, at least 1
  float denk_akku;
  float denk_intervall;
  float unterbrechung_faktor;  // how fast the clock runs while play stands
  int32_t denk_cursor;         // 0..32
  int32_t denk_countdown;
  uint32_t seed;  // the match's own random stream
  // Seed of the view's crowd choices. Nothing is known to set it: every match
  // starts from 0, so the crowd is dealt the same way in each.
  int32_t szene_seed;
  uint8_t zufall_bit;

  // Strength, staff and tactics per side.
  uint8_t spielstaerke[2];  // 0..99
  int32_t team_staerke[2];
  uint8_t manager_wert[2];
  uint8_t taktik_wahl[2][8];  // 0..2
  uint8_t taktik_wert[2][8];
  uint8_t Einsatz[2];  // 0..100
  uint8_t wechsel_auf_einmal[2];
  uint8_t taktik_flags[2][2];
  uint8_t cotrainer[2];
  uint8_t cotrainer_faehigkeit[2];
  uint8_t zweiter_assistent[2];
  uint8_t motivation[2];  // 0..4
  uint8_t ansprache[2][10];
  int8_t praemien[2][38];  // -1 free
  uint8_t praemien_prozent[2];
  int8_t haltung[2];  // playing attitude 0..4
  uint8_t taktik_geaendert[2];
  uint8_t taktik_aenderungen[2][7];

  // Play state.
  int32_t Zustand;
  int32_t Ballphase;
  uint8_t ballbesitz;  // side in possession
  int8_t ballhalter;   // actor, -1 none
  int8_t letzter_ballhalter;
  int8_t animation_ballhalter;  // holds the ball in an animation, -1 none; the camera follows him
  int32_t ball_ereignis;        // pending ball event: 0 none, 1 goal, 2-5 ball out
  int32_t ball_ereignis_wert;
  int32_t balljaeger;  // designated ball chaser, -1 none
  float balljaeger_reichweite;
  int32_t jaeger[2];          // designated chaser per side; he presses the ball
  int32_t zweiter_jaeger[2];  // the second player per side who presses it, -1 none
  uint8_t letzte_seite;       // side that touched the ball last
  float halter_abstand;
  int32_t tor_x[2];  // the goal each side attacks
  int32_t tor_y[2];
  int32_t halter_tor_x;
  uint8_t seiten_getauscht;  // toggled at every kick-off
  uint8_t anstoss_wechsel;   // side 1 - this value kicks off; toggled at every kick-off
  float ball_voraus_x;       // ball look-ahead point
  float ball_voraus_y;
  float boden_faktor;    // ball friction of the ground, 1.2 on a dry pitch
  int32_t naechster[2];  // nearest player to the ball per side
  float naechster_abstand[2];
  uint8_t ballkontakt;
  uint8_t anspruch[SPIELFELD_SPIELER];
  uint8_t reihenfolge;
  int8_t zaehler_4;
  int8_t zaehler_3;
  int8_t kurz_zaehler[2];
  int8_t denkpause;  // no-think counter
  uint8_t reichweite;
  // The end whose net the first four net objects belong to: 0 until the view
  // places the goal parts; a turned view puts them at end 1.
  int32_t netz_ende;

  // Passes and shots.
  int32_t passempfaenger;  // actor, -1 none
  int32_t passgeber;
  uint8_t pass_offen;
  uint8_t pass_marke;
  uint8_t pass_sound;
  int32_t vorlage;  // actor, -1 none
  int32_t letzter_schuetze;
  uint8_t hoher_ball;
  uint8_t torwart_beruehrung;
  float abschuss_x;  // where the ball was last kicked from
  float abschuss_y;
  uint8_t torwart_bereit;  // a keeper near the ball walks straight to it; choosing a catch clears it
  uint8_t elfer_tipp;      // a keeper guessed a penalty's corner and goes the other way

  // Offside.
  uint8_t abseits;  // 0 none, 1 pending, 2 called: a free kick at the stored place
  float abseitslinie;
  float vorderster_x;
  float vorderster_y;
  int32_t vorderster;
  uint8_t abseitsfalle;  // the defenders step up to leave the attackers offside

  // Restarts and set pieces.
  uint8_t neustart;            // restart after a goal
  uint8_t neustart_countdown;  // at 0 the centre restart runs
  int8_t standard_offen;       // above 0 a set piece is being prepared, -1 none
  uint8_t standard_flag[3];    // free kick near goal, penalty, corner
  int32_t schuetzen[2][3];     // takers of free kicks, penalties, corners; -1 none
  int32_t ausfuehrender;
  int32_t zweiter_ausfuehrender;
  int8_t standard_seite;
  uint8_t freistoss_art;
  uint8_t schuss_phase;
  int32_t kamera_spieler;  // actor, -1 none
  // The camera jumps instead of gliding while set. The engine is said to set
  // it, but not when: it stays 0 and the camera always glides.
  uint8_t kamera_einrasten;

  // Penalty shoot-out.
  uint8_t elfer_stand;      // 0 no kick, 1 a kick under way, 2 the kick decided
  uint8_t elfer_countdown;  // steps; 15 at the start of a kick

  // Fouls, penalties and the referee.
  uint8_t foul;  // counted down after a whistle; 1 = pending
  // Where offside was given, and the side awarded the free kick.
  float strafstoss_x;
  float strafstoss_y;
  int32_t strafstoss_seite;
  float foul_x;
  float foul_y;
  uint8_t foul_seite;   // side awarded the foul
  int8_t foul_spieler;  // the place that fouled
  int8_t gefoulter;     // -1 none
  uint8_t foul_strafraum;
  uint8_t foul_anzahl;
  uint8_t foul_bilanz[2];
  uint8_t schiri_haerte;
  uint8_t schiri_aufmerksamkeit;
  int32_t schiri_id;  // 0 none

  // Counters per side and per player.
  uint8_t tore[2];
  uint8_t gelb[2];
  uint8_t rot[2];
  uint8_t ecken[2];
  uint8_t freistoesse[2];
  uint8_t fouls[2];
  uint8_t elfmeter[2];
  uint8_t wechsel_zaehler[2];
  uint8_t statistik[SPIELFELD_SPIELER][SPIELFELD_STATISTIK];

  // Substitutions.
  uint8_t wechsel_uebrig[2];
  int8_t wechsel_rein[2][7];  // -1 empty
  int8_t wechsel_raus[2][7];
  uint8_t wechsel_wunsch[2];
  uint8_t wechsel_stufe[2];

  // Crowd and sound.
  int32_t publikum_reaktion[2];
  int32_t publikum_stimmung[2];  // 0..100
  // Non-zero while the crowd celebrates. Nothing in the engine is known to set
  // it or the strength below, so the crowd does not celebrate yet.
  int32_t publikum_ereignis;
  // Strength of the crowd's reaction while it celebrates: its absolute value is
  // the chance in percent that a spectator reacts in a frame.
  int32_t publikum_staerke;
  uint8_t sound;  // sound effects allowed in this step

  Spielfeld_Ereignis ereignis;

  // Weather and stadium.
  uint8_t wetter;           // WETTER_*
  uint8_t rasen_bild;       // pitch picture kind 0..4
  uint8_t tribuene_art[6];  // 0 none, 255 under construction
  int32_t tribuene_zuschauer[6];
  uint8_t banden[14];        // sponsor number + 1, 0 empty
  int32_t zuschauer_klasse;  // 2 up to 8,000, 1 up to 25,000, 0 more

  // View.
  uint8_t ansicht;            // 0 not shown, 1 in the 2-D scene, 2 in a further view slot
  uint8_t ansicht_countdown;  // view end countdown
  uint8_t ueberblendung;
  uint8_t neu_zeichnen;
  uint8_t wiederholung;  // replay request
  uint8_t gezeigt;
  uint8_t gezeichnet;
  uint8_t animation_reduziert;
  uint8_t tor_szene;
  uint8_t ball_sichtbar;  // 0 while an actor holds the ball in an animation
  Spielfeld* naechstes;   // next match of the view chain
  float Kamera_Ziel[3];
  float kamera_ziel_alt[2];
  int32_t Kamera_Position[3];
  int32_t Scroll_Position[2];
  uint8_t Ansicht_Gedreht;
  int32_t rasen_variante;    // 0/1
  uint8_t stadion_typ;       // 0..4
  uint8_t stadion_muster;    // 0..1
  uint8_t stadion_streifen;  // nothing is known to set it: 0
  int8_t tribuene_stufe[6];  // -1 none
  uint8_t tribuene_aussehen[2];
  int32_t publikum_fuellung[6];  // per cent
  int32_t banden_bild[15];       // the view's board pictures; none set here, 0 is drawn as 2
  int32_t anzeige_liste[2][35];
  uint8_t anzeige_byte;
  int8_t spieler_beschriftung;
  int8_t gesteuerter_spieler;
  uint8_t steuerung;
  uint8_t verhalten_byte;
  uint8_t ansicht_byte;
  uint8_t neue_halbzeit;  // 1 at every kick-off
  uint8_t ansicht_tabelle[76];
  uint8_t reserve;
};

// The module values block: its address is handed to the match view and the
// competition results viewer, which read and set some of its fields.
struct Spielfeld_Werte {
  uint8_t* arbeitsblock;
  uint8_t taste;  // last key code from the global key handler; 32 leaves the view
  uint8_t tor_szene;
  uint8_t takt_ausgelassen;  // a step was not due yet, or a frame was shown
  int32_t letzter_echtzeit_schritt;
  int32_t bilder_pro_sekunde;
  uint8_t Pause;  // no match takes a live step and the minute clocks stand
  uint8_t schnelllauf;
  uint8_t betrachter_schliessen;  // the results viewer asked to close
  uint8_t regel_4;
  uint8_t Zeitraffer;  // matches step without waiting for their 56 ms
  uint8_t Ansicht_Verlassen;
  uint8_t optionen[4];
};

// A step of the shown match as the view replays it.
struct Spielfeld_Szene {
  uint32_t zeit;
  Spielfeld* spiel;
  float kamera_x;
  float kamera_y;
  int8_t liste[2][35];
  int8_t animation[SPIELFELD_AKTEURE];
  uint8_t bild[SPIELFELD_AKTEURE];
  int16_t x[SPIELFELD_AKTEURE];
  int16_t y[SPIELFELD_AKTEURE];
  int16_t hoehe[SPIELFELD_AKTEURE];
  int16_t ziel_x[SPIELFELD_AKTEURE];
  int16_t ziel_y[SPIELFELD_AKTEURE];
  uint16_t animation_wort[SPIELFELD_AKTEURE];
  uint8_t aktiv[SPIELFELD_AKTEURE];
  int16_t minute;
  uint8_t tore[2];
  uint8_t sekunde;
  uint8_t anzeige;
};

struct Spielfeld_Szenen {
  Spielfeld_Szene szene[SPIELFELD_SZENEN];
  uint16_t abspiel_zaehler;
  uint16_t reserviert;
  uint16_t schreib_index;  // 0..99
  uint16_t such_cursor;    // 0..99, the scene replayed next
  uint8_t gefunden;        // stored scenes are being replayed
  int32_t abspiel_zeit;    // the replaying match's clock at the last scene replayed
};

// The per-team engine value a game starts with (the defenders' depth).
constexpr float SPIELFELD_TEAM_WERT = 4000.0f;

struct Spielfeld_Modul_Daten {
  uint8_t initialisiert;
  Liste liste;  // the running matches, keyed by game handle
  Spielfeld_Szenen* szenen;
  Spielfeld_Werte werte;
  // The match being stepped, and below its ball: each thread that steps
  // matches has its own (the unseen matches of a day step side by side).
  static thread_local Spielfeld* aktuelles;
  Spielfeld_Masse masse;
  int32_t ansicht_oeffnen;  // view-opening countdown
  int32_t aufruf_zeit;
  int32_t takt_zeit;
  static thread_local float ball_x;
  static thread_local float ball_y;
  uint8_t echtzeit;        // one step per 56 ms of real time, with the 2-D scene shown
  uint8_t grafik_geladen;  // the 2-D scene's graphics are loaded
  uint8_t erstes_bild;
  int32_t bild_zaehler;
  int32_t letztes_zehntel;
  int32_t letzte_minute;
  int32_t messung_zeit;
  int32_t reserviert[3];
  float team_werte[2] = {SPIELFELD_TEAM_WERT, SPIELFELD_TEAM_WERT};  // per-team engine values of the game
  // The ball of the match being stepped and its current action.
  static thread_local Spielfeld_Akteur* ball;
  static thread_local Spielfeld_Aktion* ball_aktion;
};

extern Spielfeld_Modul_Daten Spielfeld_Modul;

// Creates the empty list of running matches, the scene ring and the work block;
// true when the module is initialised.
bool Spielfeld_Init();
void Spielfeld_Exit();
// A new game: the engine's per-team values start clean, whatever a game
// loaded before brought with it.
void Spielfeld_Neues_Spiel();

// Creates the match object of a stored match (game handle = its lock id). The
// third argument is not used. `tribuenen` (six spectator counts) may be null.
bool Spielfeld_Anlegen(int32_t spiel, uint8_t ansicht, int32_t unbenutzt, const int32_t* tribuenen, int32_t heim_team,
                       int8_t team_daten);

// What a match takes from the home team's stadium: per block (by block number)
// its completion day and its model, 0 = empty.
constexpr int SPIELFELD_STADION_BLOECKE = 19;
struct Spielfeld_Stadion_Block {
  int32_t fertig;
  int8_t modell;
  int32_t plaetze;
};

// What a match's set-up holds between its data entry and its first kick-off:
// the object, and what the rest of the set-up reads of the other records.
struct Spielfeld_Anlage {
  Spielfeld* s = nullptr;
  // The object's filling (Spielfeld_Daten_Fuellen) is left to the kick-off's task.
  bool fuellen = false;
  Spiele_Spiel daten{};
  int32_t tribuenen[6] = {};
  int32_t heim_team = -1;
  int32_t heute = 0;
  bool stadion = false;
  Spielfeld_Stadion_Block bloecke[SPIELFELD_STADION_BLOECKE] = {};
  bool banden = false;
  uint8_t banden_belegung[sizeof(Spielfeld::banden)] = {};
  bool schiri = false;
  int32_t schiri_id = 0;
  uint8_t schiri_aufmerksamkeit = 3;
  uint8_t schiri_haerte = 3;
};
// Spielfeld_Anlegen of an unseen match (view 0) up to its first kick-off, on
// the calling thread: what it reads and writes beyond its object is done.
// With `fuellen_nebenher` the object's filling from the clubs' records is left
// to the kick-off's task; only for a match without a manager's club, whose
// players' news would otherwise be written there. False, with the match
// called off, when it has no object.
bool Spielfeld_Anlegen_Ohne_Anpfiff(int32_t spiel, const int32_t* tribuenen, int32_t heim_team, int8_t team_daten,
                                    Spielfeld_Anlage* aus, bool fuellen_nebenher = false);
// The rest of those set-ups side by side, each on a task of a round: the
// object's filling where it was left, its first kick-off, from the match's own
// stream, and what follows it, which touch the match's own object (and its
// players' own values) alone. Not while the view runs in real time (a kick-off
// there waits for the clock).
void Spielfeld_Anpfiffe_Nebeneinander(std::vector<Spielfeld_Anlage>& anlagen);

// Pitch picture, covered pitch, stand kinds, stand levels and crowd fill
// (from the stands' spectators) of a match from the home
// stadium (team = the home team's number, heute = today's day number).
void Spielfeld_Stadion_Eintragen(Spielfeld* s, const Spielfeld_Stadion_Block (&bloecke)[SPIELFELD_STADION_BLOECKE],
                                 int32_t team, int32_t heute);

// The match object of a game, or null.
Spielfeld* Spielfeld_Zeiger(int32_t spiel);

// Save-game section.
bool Spielfeld_Speichern(Disk_Datei* datei);
bool Spielfeld_Laden(Disk_Datei* datei);

// A match object in its save-game form (SPIELFELD_BYTES) and back. Reading
// refuses a block whose indexes lie outside their records.
void Spielfeld_Satz_Schreiben(const Spielfeld& s, uint8_t* ziel);
bool Spielfeld_Satz_Lesen(Spielfeld& s, const uint8_t* quelle);
