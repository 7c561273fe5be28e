/*
 * Holds the catalogues of assistants, doctors and youth scouts and works out what a club's staff
 * does for it. Who is hired is stored per club in byte blocks whose slot number is also the
 * catalogue row, so the order of the tables must stay fixed. Assis_Assistenten and Assis_Aerzte
 * wrap such a block with its tick width, and the Assis_Stab functions work through that view.
 * Assis_Finde_Assistent turns a task into a slot and Assistent_Faehigkeit turns both into an
 * ability; for computer clubs they answer without a block. Daily healing, the starting staff and
 * the spending check build on these.
 */
#include "squad/assis.h"

#include <cstring>

#include "records/bank.h"
#include "records/news.h"
#include "economy/richter.h"
#include "records/stadion.h"
#include "host/cp1252.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/spieler_verletzungen.h"
#include "squad/team_mittel.h"
#include "records/team.h"
#include "platform/debug.h"
#include "platform/le_bytes.h"
#include "platform/zufall.h"
#include "squad/assi_aufstellung.h"
#include "squad/assi_suche.h"

// The index is the task number, which also selects the tick and the entry in faehigkeit, so these
// orders must change together.
const char* const Assi_Aufgabe_Text[ASSI_AUFGABEN] = {
    "Aufstellung+Spielerauswahl", "Taktik", "Training", "Transfers", "Werbung", "Stadion",
};

const char* const Assi_Aufgabe_Text_Zweizeilig[ASSI_AUFGABEN] = {
    "   Aufstellung+^lSpielerauswahl", "Taktik", "Training", "Transfers", "Werbung", "Stadion",
};

const char* const Assi_Verletzungsart_Text[ASSI_VERLETZUNGSARTEN] = {
    "Wehwehchen",
    "Viruserkrankungen",
    "Vergiftungen",
    "Leichte Wunden",
    "Schwere Wunden",
    "Leichte Brüche"_w,
    "Schwere Brüche"_w,
    "Leichte Muskelprobleme",
    "Schwere Muskelschäden"_w,
    "Leichte Bänderprobleme"_w,
    "Schwere Bänderschäden"_w,
};

namespace {

// The number after the text is the yearly salary in thousands, and the six values that follow are
// the abilities in task order: the second row has 90 for training.
const Assistenten_Profil kAssistenten[ASSI_PLAETZE] = {
    {"Heinz Brettschneider",
     "Heinz Brettschneider^lEin solider Allrounder ohne große Stärken.^lPreiswert und zuverlässig."_w,
     500,
     {60, 50, 60, 50, 40, 40}},
    {"Ulf Kramerbusch",
     "Ulf Kramerbusch^lEhemaliger Konditionstrainer.^lSeine Trainingspläne sind gefürchtet."_w,
     800,
     {75, 65, 90, 40, 30, 30}},
    {"Gerd Plattenhauer",
     "Gerd Plattenhauer^lGelernter Bauingenieur.^lKennt jedes Stadion von innen und außen."_w,
     900,
     {50, 50, 50, 50, 60, 99}},
    {"Bodo Wendtland",
     "Bodo Wendtland^lTaktikfuchs mit Trainerlizenz.^lStellt jede Mannschaft richtig ein."_w,
     1100,
     {80, 99, 60, 50, 40, 40}},
    {"Ralf Sonnemann",
     "Ralf Sonnemann^lFrüher Werbefachmann einer großen Agentur.^lVerkauft jede Bandenfläche."_w,
     1150,
     {50, 70, 50, 50, 99, 60}},
    {"Egon Marschalk",
     "Egon Marschalk^lSpielerberater a.D.^lKennt jeden Spieler und jeden Preis."_w,
     1250,
     {65, 60, 60, 99, 60, 60}},
    {"Kurt Allmendinger",
     "Kurt Allmendinger^lErfahrener Co-Trainer.^lIn allen Bereichen gleich gut."_w,
     1500,
     {75, 75, 75, 75, 75, 75}},
    {"Dr. Viktor Lindqvist",
     "Dr. Viktor Lindqvist^lPromovierter Sportwissenschaftler.^lDer Beste, den man für Geld bekommt."_w,
     2000,
     {90, 80, 90, 80, 85, 85}},
};

// After the salary comes the miracle value, tested against a draw up to 10000, so 70 means about
// 0.7 percent; then the ability for each of the eleven injury kinds.
const Arzt_Profil kAerzte[ASSI_PLAETZE] = {
    // clang-format off
    {"Dr. Hanna Petersen",
     "Dr. Hanna Petersen^lAllgemeinmedizinerin aus der Nachbarschaft.^lSpezialgebiete: Wehwehchen, Vergiftungen", 400,
     70, {100, 40, 100, 50, 20, 10, 10, 60, 20, 30, 20}},
    {"Dr. Otto Kleinschmidt",
     "Dr. Otto Kleinschmidt^lErfahrener Notarzt.^lSpezialgebiet: Leichte Wunden", 520,
     90, {80, 40, 80, 100, 70, 50, 20, 60, 30, 40, 20}},
    {"Dr. Ilse Bergmann",
     "Dr. Ilse Bergmann^lUnfallchirurgin.^lSpezialgebiete: Leichte und schwere Brüche"_w, 720,
     5, {50, 50, 50, 50, 50, 100, 100, 40, 40, 50, 50}},
    {"Dr. Jens Holtkamp",
     "Dr. Jens Holtkamp^lSportmediziner.^lSpezialgebiete: Leichte Wunden, Brüche, Muskel- und Bänderprobleme"_w, 800,
     10, {20, 20, 20, 100, 50, 100, 50, 100, 50, 100, 50}},
    {"Dr. Paul Wiesinger",
     "Dr. Paul Wiesinger^lOrthopäde.^lSpezialgebiete: Muskeln und Bänder"_w, 880,
     20, {20, 20, 20, 60, 60, 60, 60, 100, 100, 100, 100}},
    {"Dr. Carla Neumeyer",
     "Dr. Carla Neumeyer^lInternistin mit Sportpraxis.^lSpezialgebiete: Wehwehchen, Vergiftungen, Leichte Wunden", 1000,
     90, {100, 90, 100, 100, 70, 70, 60, 90, 70, 90, 70}},
    {"Dr. Frank Osterloh",
     "Dr. Frank Osterloh^lChefarzt einer Sportklinik.^lSpezialgebiete: Wunden, Muskeln und Bänder", 1240,
     20, {50, 50, 30, 100, 100, 30, 30, 100, 100, 100, 100}},
    {"Prof. Dr. Emil Rauschenbach",
     "Prof. Dr. Emil Rauschenbach^lKapazität von Weltruf.^lSpezialgebiete: alle Verletzungen außer Viren"_w, 1760,
     10, {100, 80, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    // clang-format on
};

const Scout_Profil kScouts[ASSI_SCOUTS] = {
    {"Willi Sandmann", "Willi Sandmann^lSchaut sich jedes Kreisligaspiel an.", 450, 50},
    {"Rudi Kamphausen", "Rudi Kamphausen^lKennt die Jugendabteilungen der Region.", 765, 60},
    {"Hannes Voigtländer"_w, "Hannes Voigtländer^lHat schon manchen Nationalspieler entdeckt."_w, 1440, 75},
    {"Manfred Eichhorn", "Manfred Eichhorn^lSein Netz reicht über alle Grenzen."_w, 2340, 90},
};

// Layout of a staff block: hired flags, months, yearly salaries, ticks.
constexpr int kMonate = ASSI_PLAETZE;
constexpr int kGehalt = 2 * ASSI_PLAETZE;
// With eight slots the months start at byte 8, the salaries at 16 and the ticks at 48. Six ticks
// per slot end the assistants' block at 96 bytes, eleven end the doctors' at 136.
constexpr int kHaken = kGehalt + 4 * ASSI_PLAETZE;

// The youth scouts' block: hired flags, months and yearly salaries of the four
// catalogue rows, as the other staff blocks hold theirs.
constexpr int kScoutOhneFaehigkeit = 25;
constexpr int kScoutMonate = ASSI_SCOUTS;
constexpr int kScoutGehalt = 2 * ASSI_SCOUTS;

// Checks the slot as well as fetching the block, so a caller needs just the null test before
// indexing.
uint8_t* scout_block(int team, int slot) {
  if (slot < 0 || slot >= ASSI_SCOUTS) return nullptr;
  return static_cast<uint8_t*>(Team_Zeiger(TEAM_JUGEND_PERSONAL, team, nullptr, WERT_LESEN));
}

bool platz_gueltig(int slot) { return slot >= 0 && slot < ASSI_PLAETZE; }

bool computer(int team) { return !Team_Hat_Manager(team); }

Assis_Stab stab(int team, int code, int haken) {
  return {static_cast<uint8_t*>(Team_Zeiger(code, team, nullptr, WERT_LESEN)), haken};
}

// The first hired slot whose tick `nr` is set, -1 when none.
int erster_mit_haken(const Assis_Stab& s, int nr) {
  // The lowest slot wins, whatever the abilities, when several hired people carry the same tick.
  for (int slot = 0; slot < ASSI_PLAETZE; ++slot)
    if (Assis_Stab_Eingestellt(s, slot) && Assis_Stab_Haken(s, slot, nr)) return slot;
  return -1;
}

const char* tage_wort(int n) { return n == 1 ? "Tag" : "Tage"; }

void wunder_melden(int team, int spnr, int arzt, int gespart, int tage) {
  News_Schreiben(-1, team, -1, 4, nullptr,
                 "Auf wundersame Weise gelangt es %s, die Verletzungsdauer von %s um %d %s auf %d %s zu senken.",
                 kAerzte[arzt].name, Spieler_String(SP_VOLLNAME, spnr, nullptr, WERT_LESEN), gespart,
                 tage_wort(gespart), tage, tage_wort(tage));
}

int schwierigkeit() {
  const int stufe = Manager_Schwierigkeit();
  return stufe < 0 ? 0 : (stufe > 4 ? 4 : stufe);
}

}  // namespace

const Assistenten_Profil* Assis_Assistent_Profil(int slot) {
  return platz_gueltig(slot) ? &kAssistenten[slot] : nullptr;
}
const Arzt_Profil* Assis_Arzt_Profil(int slot) { return platz_gueltig(slot) ? &kAerzte[slot] : nullptr; }
const Scout_Profil* Assis_Scout_Profil(int slot) { return slot >= 0 && slot < ASSI_SCOUTS ? &kScouts[slot] : nullptr; }

// The assistants sit in the club's area 811 (six task ticks, 96 bytes), the
// doctors in area 812 (eleven kind ticks, 136 bytes).
Assis_Stab Assis_Assistenten(int team) { return stab(team, TEAM_PERSONAL, ASSI_AUFGABEN); }
// Doctors are reached through TEAM_ASSISTENTEN and assistants through TEAM_PERSONAL. Exchanging
// the two by their names would read one block with the other's tick width.
Assis_Stab Assis_Aerzte(int team) { return stab(team, TEAM_ASSISTENTEN, ASSI_VERLETZUNGSARTEN); }

bool Assis_Stab_Eingestellt(const Assis_Stab& s, int slot) { return s.block && platz_gueltig(slot) && s.block[slot]; }

int Assis_Stab_Monate(const Assis_Stab& s, int slot) {
  return s.block && platz_gueltig(slot) ? s.block[kMonate + slot] : 0;
}

int32_t Assis_Stab_Gehalt(const Assis_Stab& s, int slot) {
  return s.block && platz_gueltig(slot) ? static_cast<int32_t>(Le32_Lesen(s.block + kGehalt + 4 * slot)) : 0;
}

// Yearly pay in full units. A stored salary above 0 is an agreed one and counts as it is; 0 falls
// back on the catalogue, scaled by liga_stufe in percent: 1500 at 80 gives 1,200,000.
int64_t Assis_Stab_Jahreslohn(const Assis_Stab& s, int slot, bool aerzte, int32_t liga_stufe) {
  if (!Assis_Stab_Eingestellt(s, slot)) return 0;
  const int32_t vereinbart = Assis_Stab_Gehalt(s, slot);
  if (vereinbart > 0) return int64_t{vereinbart} * 1000;
  const int32_t katalog = aerzte ? Assis_Arzt_Profil(slot)->gehalt : Assis_Assistent_Profil(slot)->gehalt;
  return int64_t{katalog} * 1000 * liga_stufe / 100;
}

bool Assis_Stab_Haken(const Assis_Stab& s, int slot, int nr) {
  // Without the upper limit on nr, tick 6 of an assistant in slot 0 would be byte 54, which is
  // tick 0 of slot 1.
  return s.block && platz_gueltig(slot) && nr >= 0 && nr < s.haken && s.block[kHaken + slot * s.haken + nr];
}

// Leaves the ticks alone, so a person set here keeps those of the slot until
// Assis_Stab_Haken_Setzen changes them. Months are cut to 0 to 255 because one byte holds them.
void Assis_Stab_Setzen(const Assis_Stab& s, int slot, bool eingestellt, int monate, int32_t gehalt) {
  if (!s.block || !platz_gueltig(slot)) return;
  s.block[slot] = eingestellt ? 1 : 0;
  s.block[kMonate + slot] = static_cast<uint8_t>(monate < 0 ? 0 : (monate > 255 ? 255 : monate));
  Le32_Schreiben(s.block + kGehalt + 4 * slot, static_cast<uint32_t>(gehalt));
}

void Assis_Stab_Haken_Setzen(const Assis_Stab& s, int slot, int nr, bool an) {
  if (s.block && platz_gueltig(slot) && nr >= 0 && nr < s.haken) s.block[kHaken + slot * s.haken + nr] = an ? 1 : 0;
}

// A computer club gets the same place whatever the task; Assistent_Faehigkeit then ignores that
// slot.
int Assis_Finde_Assistent(int team, int aufgabe) {
  if (computer(team)) return ASSI_COMPUTER_PLATZ;
  return erster_mit_haken(Assis_Assistenten(team), aufgabe);
}

int Assistent_Faehigkeit(int team, int slot, int aufgabe) {
  // This gives 75 on level 0 up to 95 on level 4, alike for all tasks.
  if (computer(team)) return 75 + 5 * schwierigkeit();
  const Assis_Stab s = Assis_Assistenten(team);
  if (!Assis_Stab_Eingestellt(s, slot) || !Assis_Stab_Haken(s, slot, aufgabe)) {
    Debug_Printf("Assistent_Faehigkeit: Assi nicht gefunden!");
    return -1;
  }
  return kAssistenten[slot].faehigkeit[aufgabe];
}

int Assis_Record_Holen(int team, int aufgabe) { return Assis_Finde_Assistent(team, aufgabe); }

int Assis_Finde_Arzt(int team, int art) {
  if (computer(team)) return 0;
  return erster_mit_haken(Assis_Aerzte(team), art);
}

int Assis_Arzt_Fuer_Spieler(int team, int spnr, int* art) {
  // A player is injured while he has injury days left: injury number 0 is a real
  // injury. A number outside the table has no kind.
  const Spieler_Verletzung_Eintrag* v = Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, 0, WERT_LESEN) > 0
                                            ? Spieler_Verletzung(Spieler_Wert(SP_VERLETZUNG, spnr, 0, WERT_LESEN))
                                            : nullptr;
  const int k = v ? v->grad : -1;
  if (art) *art = k;
  return k < 0 ? -1 : erster_mit_haken(Assis_Aerzte(team), k);
}

// The first hired scout counts, not the ablest. Without one the ability is still set, to 25,
// beside the result -1.
int Assis_Finde_Personal(int team, int* faehigkeit) {
  const auto* scouts = static_cast<const uint8_t*>(Team_Zeiger(TEAM_JUGEND_PERSONAL, team, nullptr, WERT_LESEN));
  for (int slot = 0; scouts && slot < ASSI_SCOUTS; ++slot) {
    if (!scouts[slot]) continue;
    if (faehigkeit) *faehigkeit = kScouts[slot].faehigkeit;
    return slot;
  }
  if (faehigkeit) *faehigkeit = kScoutOhneFaehigkeit;
  return -1;
}

bool Assis_Scout_Eingestellt(int team, int slot) {
  const uint8_t* b = scout_block(team, slot);
  return b && b[slot];
}

int Assis_Scout_Monate(int team, int slot) {
  const uint8_t* b = scout_block(team, slot);
  return b ? b[kScoutMonate + slot] : 0;
}

void Assis_Scout_Setzen(int team, int slot, bool eingestellt, int monate, int32_t gehalt) {
  uint8_t* b = scout_block(team, slot);
  if (b == nullptr) return;
  b[slot] = eingestellt ? 1 : 0;
  b[kScoutMonate + slot] = static_cast<uint8_t>(monate < 0 ? 0 : (monate > 255 ? 255 : monate));
  Le32_Schreiben(b + kScoutGehalt + 4 * slot, static_cast<uint32_t>(gehalt));
}

// Takes one day off an injury and, for a managed club, what doctor and rehab centre add. `tage` is
// read and written in place, while the injury is looked up from the player's stored days, which
// must still be above 0 for a doctor to be found.
void Assi_Arzt_Verletzung(int team, int spnr, int* tage) {
  if (tage == nullptr) return;
  int rest = *tage - 1;
  if (!computer(team)) {
    // A rehab centre in the stadium raises the treatment's chances and lets
    // the club heal without a doctor.
    const int stufe = Stadion_Initialisiert() ? Stadion_Block_Plaetze(team, STADION_REHAZENTRUM) : 0;
    int art = -1;
    const int arzt = Assis_Arzt_Fuer_Spieler(team, spnr, &art);
    if (arzt >= 0) {
      const int vorher = rest < 0 ? 0 : rest;
      // A higher stufe narrows the draw: ability 60 succeeds about half the time at stufe 0 and
      // about three times in four at stufe 1. A found doctor implies a valid art, because his tick
      // for it was set.
      if (Zufall_Bereich(0, 120 - 40 * stufe) < kAerzte[arzt].faehigkeit[art]) {
        --rest;
        // Passing the first draw means more than 15 days remain, so the range from 10 to rest
        // below is in order.
        if (Zufall_Bereich(15, 50) < rest && Zufall_Bereich(0, 10000) < kAerzte[arzt].wunder) {
          // From 42 days: ordinary healing leaves 41, the treatment 40; a draw of 12 then reports
          // 29 days saved.
          rest = Zufall_Bereich(10, rest);
          wunder_melden(team, spnr, arzt, vorher - rest, rest);
        }
        // Must come before gespart: with one day left, rest would be -1 and a day counted that
        // nobody saved.
        if (rest < 0) rest = 0;
        // What the treatment saved today counts from the day's ordinary healing:
        // the days before it minus the days after it.
        const int gespart = vorher - rest;
        const int32_t bisher = Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, spnr, 0, WERT_LESEN);
        Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, spnr, bisher + gespart, WERT_SCHREIBEN);
      }
    } else if (stufe != 0 && Zufall_Bereich(0, 100) > 85) {
      // The centre alone saves a day about one time in seven, and that day is not added to
      // SP_VERLETZUNG_BEHANDLUNG.
      --rest;
    }
  }
  *tage = rest < 0 ? 0 : (rest > 255 ? 255 : rest);
}

void Assistenten_Managerpersonal_Vorbelegen(int team) {
  const Assis_Stab assis = Assis_Assistenten(team);
  const Assis_Stab aerzte = Assis_Aerzte(team);
  if (assis.block == nullptr || aerzte.block == nullptr) {
    Debug_Printf("Assistenten_Managerpersonal_Vorbelegen: NULL-Pointer!");
    return;
  }
  struct Vorgabe {
    int arzt;  // -1: no doctor
    int arzt_monate;
    int assi;
    int assi_monate;
  };
  // One row per level. Level 1 starts with doctor 4 and assistant 6 for 24 months each; levels 3
  // and 4 have no doctor. Salaries are stored as 0, so Assis_Stab_Jahreslohn uses the catalogue.
  static constexpr Vorgabe kStufen[5] = {
      {7, 88, 7, 88}, {4, 24, 6, 24}, {0, 12, 3, 24}, {-1, 0, 3, 12}, {-1, 0, 0, 12}};
  const int stufe = schwierigkeit();
  const Vorgabe& v = kStufen[stufe];
  if (v.arzt >= 0) {
    Assis_Stab_Setzen(aerzte, v.arzt, true, v.arzt_monate, 0);
    for (int art = 0; art < ASSI_VERLETZUNGSARTEN; ++art) Assis_Stab_Haken_Setzen(aerzte, v.arzt, art, true);
  }
  // On the easiest level the assistant does everything; otherwise the manager
  // hands out the tasks himself on the staff screen.
  Assis_Stab_Setzen(assis, v.assi, true, v.assi_monate, 0);
  for (int aufgabe = 0; aufgabe < ASSI_AUFGABEN; ++aufgabe) Assis_Stab_Haken_Setzen(assis, v.assi, aufgabe, stufe == 0);
  // Given the transfers from the start, he searches with profiles of his own,
  // as when the manager hands them to him on the staff screen: the club's
  // standing search (any player, any age, anywhere) is the manager's view of
  // the market, and taken for a wish it had him sign whoever came first.
  if (Team_Suchprofile* p = stufe == 0 ? Team_Suchprofile_Von(team) : nullptr) {
    // Switches the profiles off and opens their zones to the whole field without the goal before
    // the line-up run below.
    for (int i = 0; i < SUCHPROFILE; ++i) p->aktiv[i] = 0, p->zone_von[i] = 0, p->zone_bis[i] = SP_POSITION_TORWART - 1;
    Assi_Mannschaftsaufstellung(team, -1, ASSI_ANFRAGE_GROBFELD, 0, 50, -1, 1);
  }
}

bool Assis_Ausgabe_Erlaubt(int team, Betrag betrag, int prozent) {
  // Without an assistant for transfers the manager decides alone, so nothing is held back.
  if (Assis_Finde_Assistent(team, ASSI_TRANSFERS) < 0) return true;
  const int32_t stand = Bank_Kontostand(team, false, -1);
  const int32_t d = Team_Liga_Divisor(team);
  // Short of a reserve the league expects, a large sum against a small balance, or in debt.
  const bool ohne_reserve = betrag > 0 && 500000 + 5 * d > stand && prozent < 100;
  // With the same d, a sum of 150,000 needs a balance of at least 800,000. This test also holds
  // when prozent lifts the reserve.
  const bool zu_gross = betrag > static_cast<Betrag>(d) && stand / d < 8;
  const bool in_schulden = stand < 0 && betrag > 0;
  return !(ohne_reserve || zu_gross || in_schulden);
}

// Overwrites the match tactics with the basic ones, undoing what Assis_Setze_Spiel_Taktik chose. A
// club whose manager handles the tactics himself keeps its match settings.
void Assis_Taktik_Zuruecksetzen(int team) {
  if (Assis_Finde_Assistent(team, ASSI_TAKTIK) < 0) return;
  const auto* basis = static_cast<const uint8_t*>(Team_Zeiger(TEAM_BASIS_TAKTIK, team, nullptr, WERT_LESEN));
  auto* spiel = static_cast<uint8_t*>(Team_Zeiger(TEAM_SPIEL_TAKTIK, team, nullptr, WERT_LESEN));
  if (basis && spiel) std::memcpy(spiel, basis, 8);
}

void Assis_Init() {}
void Assis_Exit() {}

void Assis_Jeden_Tag() { Assi_Alle_Aufstellungen(); }

// The weekly transfer market of the computer clubs.
void Assis_Jede_Woche() { Richter_Spieler_Transfer_Marktplatz(); }

void Assis_Jeden_Monat() {}

// Nothing to store: the hired staff lies in the club's own areas, and this code keeps only
// constant tables.
bool Assis_Speichern(Disk_Datei*) { return true; }

bool Assis_Laden(Disk_Datei*) {
  Assis_Exit();
  return true;
}
