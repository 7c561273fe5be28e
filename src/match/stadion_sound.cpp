/*
 * Plays the crowd and effect sounds of a match and fades the looping ones out.
 * Spielszene_Soundsatz_Laden gives sounds their samples and sets aktuell, the index that the
 * playing functions test before they do anything. A crowd request picks a sound number from a
 * group of that set; when it starts as a fading one, its entry in Stadion_Sounds records the start
 * time and volume offset. Stadion_Sound_Abblenden then works from those entries on each call,
 * until the sound is quiet enough to stop.
 */
#include "match/stadion_sound.h"

#include <random>

#include "graphics/resfile.h"
#include "match/spielszene_ressourcen.h"
#include "platform/sound.h"
#include "platform/speicher.h"
#include "platform/timer.h"

namespace {

constexpr int kErsterCrowdSound = 17;
constexpr uint32_t kHaltezeit = 5000;  // ms before a fading sound starts to fade
constexpr int32_t kFadeSchritt = 20;
constexpr int32_t kStille = -1500;

// Used entries must stand at the front of a group and Anzahl must count them, because zufaelliger
// draws among the first Anzahl. Chants: 19, 20, 31 and 32, so 4.
constexpr Stadion_Soundsatz kSatz = {{
    {{17, 18, -1, -1, -1, -1}, 2},  // background
    {{19, 20, 31, 32, -1, -1}, 4},  // chants
    {{24, -1, -1, -1, -1, -1}, 1},  // applause
    {{22, 23, -1, -1, -1, -1}, 2},  // whistling
    {{21, 29, -1, -1, -1, -1}, 2},  // foul
    {{25, -1, -1, -1, -1, -1}, 1},  // miss
    {{26, 27, 34, -1, -1, -1}, 3},  // reaction, the third the goal roar
    {{28, 30, -1, -1, -1, -1}, 2},  // reaction
    {{33, -1, -1, -1, -1, -1}, 1},  // encore chant
}};

int32_t aktuell = -1;
// The crowd's choices draw from a generator of their own: a shown match must
// draw the same numbers from the shared generators as an unseen one.
std::minstd_rand wuerfel;

bool gueltig(int32_t k) { return k >= 0 && k < STADION_SOUNDS; }

int32_t pegel_begrenzen(int32_t pegel) { return pegel > 4 ? 4 : pegel; }

void einmal(int32_t k, int32_t lautstaerke, int32_t pan) {
  if (!gueltig(k) || Stadion_Sounds[k].Sample < 0) return;
  Sound_Play(Stadion_Sounds[k].Sample, 0, 0, lautstaerke, pan);
}

// Callers check that aktuell is a set before this indexes by it. An unused entry comes back as -1.
int32_t eintrag(int32_t gruppe, int32_t i) {
  const Stadion_Soundgruppe& g = Stadion_Soundsaetze[aktuell].Gruppe[gruppe];
  return i >= 0 && i < STADION_GRUPPE_MAX ? g.Sound[i] : -1;
}

int32_t zufaelliger(int32_t gruppe) {
  const Stadion_Soundgruppe& g = Stadion_Soundsaetze[aktuell].Gruppe[gruppe];
  return g.Anzahl > 0 ? g.Sound[wuerfel() % static_cast<uint32_t>(g.Anzahl)] : -1;
}

}  // namespace

const Stadion_Soundsatz Stadion_Soundsaetze[STADION_SOUNDSAETZE] = {kSatz, kSatz, kSatz};

int32_t Stadion_Soundsatz_Aktuell() { return aktuell; }

void Stadion_Soundsatz_Vergessen() { aktuell = -1; }

int Spielszene_Soundsatz_Laden(int32_t satz) {
  if (satz < 0 || satz >= STADION_SOUNDSAETZE) satz = 0;
  if (satz == aktuell) return 1;
  if (aktuell >= 0) {
    for (const Stadion_Soundgruppe& g : Stadion_Soundsaetze[aktuell].Gruppe)
      for (int32_t k : g.Sound) {
        if (!gueltig(k)) continue;
        Stadion_Sound& s = Stadion_Sounds[k];
        if (s.Sample >= 0) Sound_Free(s.Sample);
        // Sample goes to -1 so that the loading loop below sees the sound as unloaded and fetches
        // it again.
        s.Sample = -1;
        s.Laeuft = 0;
      }
  }
  const int handle = Resource_Datei_Tabelle[0].handle;
  for (const Stadion_Soundgruppe& g : Stadion_Soundsaetze[satz].Gruppe)
    for (int32_t k : g.Sound) {
      if (!gueltig(k) || Stadion_Sounds[k].Sample >= 0) continue;
      Stadion_Sound& s = Stadion_Sounds[k];
      const int nummer = static_cast<int>(s.Ressource);
      // A sound that cannot be loaded is skipped and keeps Sample -1, so it stays silent while the
      // set still becomes current.
      if (handle < 0 || ResFile_Typ(handle, nummer) != RESF_SOUND) continue;
      uint32_t laenge = 0;
      void* daten = Load_Resource(handle, nummer, 0, &laenge);
      if (daten == nullptr) continue;
      s.Sample = Sound_Load_Wav(daten, laenge);
      Speicher_Befreien(daten);
    }
  aktuell = satz;
  return 1;
}

void Stadion_Sound_Zufall(int32_t gruppe, int32_t abblenden, int32_t /*x*/, int32_t pegel, int32_t variante) {
  if (aktuell < 0 || gruppe < 0 || gruppe >= STADION_SOUND_GRUPPEN) return;
  pegel = pegel_begrenzen(pegel);
  if (variante > 5) variante = -1;
  int32_t k = variante >= 0 ? eintrag(gruppe, variante) : -1;
  if (k < 0) k = zufaelliger(gruppe);
  if (!gueltig(k)) return;
  Stadion_Sound& s = Stadion_Sounds[k];
  if (abblenden && !s.Abblendbar) abblenden = 0;
  if (abblenden && s.Laeuft) return;
  if (s.Sample < 0) return;
  Sound_Play(s.Sample, abblenden ? 1 : 0, 0, s.Lautstaerke - (4 - pegel) * 100, 0);
  if (abblenden) {
    s.Laeuft = 1;
    // Starts the fade from the volume just played: level 3 gives -100 here and in the call above.
    s.Abblenden = -(4 - pegel) * 100;
    s.Startzeit = Win95_Get_Zeit();
  }
}

void Stadion_Sound_Ereignis(int32_t ereignis, int32_t pegel) {
  if (aktuell < 0) return;
  pegel = pegel_begrenzen(pegel);
  int32_t erster = -1, zweiter = -1;
  switch (ereignis) {
    case 0:  // a good move: a reaction and applause
      erster = eintrag(7, 0);
      zweiter = zufaelliger(2);
      break;
    case 1:  // a bad one: in set 0 only the whistling, the reaction entry is empty
      erster = eintrag(7, aktuell == 0 ? 2 : 0);
      zweiter = eintrag(3, 0);
      break;
    case 2:  // a near miss that pleases
      erster = zufaelliger(5);
      zweiter = zufaelliger(2);
      break;
    case 3:  // a near miss that annoys
      erster = zufaelliger(5);
      zweiter = eintrag(3, 0);
      break;
    case 4:  // a goal: the roar and applause
      erster = eintrag(6, 2);
      zweiter = zufaelliger(2);
      break;
    default: return;
  }
  // The number is tested here as well as in einmal, because the volume is read from the table
  // first. Level 2 takes 200 off this sound; the second one keeps its full volume.
  if (gueltig(erster)) einmal(erster, Stadion_Sounds[erster].Lautstaerke - (4 - pegel) * 100, 0);
  if (gueltig(zweiter)) einmal(zweiter, Stadion_Sounds[zweiter].Lautstaerke, 0);
}

void Stadion_Sound_Play(int32_t k, int32_t x, int32_t mitte) {
  if (aktuell < 0 || !gueltig(k)) return;
  einmal(k, Stadion_Sounds[k].Lautstaerke, (x - mitte) * 15);
}

void Stadion_Sound_Abblenden() {
  const uint32_t jetzt = Win95_Get_Zeit();
  for (int k = kErsterCrowdSound; k < STADION_SOUNDS; ++k) {
    Stadion_Sound& s = Stadion_Sounds[k];
    if (!s.Laeuft || s.Endlos) continue;
    if (jetzt - s.Startzeit <= kHaltezeit) continue;
    s.Abblenden -= kFadeSchritt;
    const int32_t lautstaerke = s.Lautstaerke + s.Abblenden;
    if (s.Sample >= 0) Sound_Volume_Setzen(s.Sample, lautstaerke);
    // With volume 0 and level 4, step 75 of the fade reaches -1500 and step 76, at -1520, stops
    // the sound. Clearing Laeuft lets Stadion_Sound_Zufall start it again.
    if (lautstaerke < kStille) {
      if (s.Sample >= 0) Sound_Stop(s.Sample);
      s.Laeuft = 0;
    }
  }
}

void Stadion_Sound_Start() {
  // The set must be current first, or the next call would return at once. Variant 0 of group 0 is
  // sound 17.
  Spielszene_Soundsatz_Laden(0);
  Stadion_Sound_Zufall(0, 1, 320, 4, 0);
}
