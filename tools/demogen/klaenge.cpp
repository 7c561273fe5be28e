// The sounds of the installation, synthesised: the menus' and the match's
// effect sounds (clicks, chimes, a referee's whistle, a crowd murmur from
// filtered noise, ...) and the seven background tunes, each a WAV image (22,050
// frames a second, 16-bit mono) in the main resource file where the sound
// slots and the background sound look for them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/resfile.h"
#include "graphics/resf_schreiber.h"
#include "graphics/sound_slots.h"
#include "ressourcen.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Spur = std::vector<float>;

// The generator's own noise, so that every build makes the same sounds.
struct Rauschen {
  uint32_t zustand;
  explicit Rauschen(uint32_t saat) : zustand(saat ? saat : 1) {}
  float naechstes() {
    zustand ^= zustand << 13;
    zustand ^= zustand >> 17;
    zustand ^= zustand << 5;
    return static_cast<float>(zustand) / 2147483648.0f - 1.0f;
  }
};

int frames(double sekunden) { return static_cast<int>(sekunden * kRate); }

// A tone that starts at `start` seconds: frequency sliding from f0 to f1, a
// short attack and an exponential decay; `form` 0 sine, 1 triangle, 2 square.
void ton(Spur& s, double start, double dauer, double f0, double f1, float pegel, double abklingen, int form = 0) {
  const int a = frames(start), n = frames(dauer);
  double phase = 0;
  for (int i = 0; i < n && a + i < static_cast<int>(s.size()); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = f0 + (f1 - f0) * i / n;
    phase += 2 * kPi * f / kRate;
    double w = std::sin(phase);
    if (form == 1) w = 2 / kPi * std::asin(w);
    if (form == 2) w = w >= 0 ? 0.6 : -0.6;
    const double huelle = std::min(1.0, t / 0.004) * std::exp(-t * abklingen) * std::min(1.0, (dauer - t) / 0.01);
    s[static_cast<std::size_t>(a + i)] += static_cast<float>(w * huelle * pegel);
  }
}

// Noise through a band of two one-pole filters, shaped by an attack and a release.
void rauschen(Spur& s, double start, double dauer, double tief, double hoch, float pegel, double an, double ab,
              uint32_t saat) {
  Rauschen r(saat);
  const int a = frames(start), n = frames(dauer);
  const double kt = 1 - std::exp(-2 * kPi * hoch / kRate), kh = 1 - std::exp(-2 * kPi * tief / kRate);
  double tp = 0, hp = 0;
  for (int i = 0; i < n && a + i < static_cast<int>(s.size()); ++i) {
    const double t = static_cast<double>(i) / kRate;
    tp += kt * (r.naechstes() - tp);
    hp += kh * (tp - hp);
    const double huelle = std::min(1.0, t / an) * std::min(1.0, (dauer - t) / ab);
    s[static_cast<std::size_t>(a + i)] += static_cast<float>((tp - hp) * huelle * pegel);
  }
}

Resf_Bytes wav(Spur s, float spitze) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  const float faktor = m > 0 ? spitze / m : 0;
  Resf_Bytes b;
  auto u32 = [&b](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&b](uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto text = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
  const uint32_t daten = static_cast<uint32_t>(s.size() * 2);
  text("RIFF");
  u32(36 + daten);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  text("data");
  u32(daten);
  for (float v : s) {
    const long wert = std::lround(std::clamp(v * faktor, -1.0f, 1.0f) * 32767);
    u16(static_cast<uint16_t>(static_cast<int16_t>(wert)));
  }
  return b;
}

// A loop without a seam: the part made past its end is faded into its start.
Spur schleife(Spur s, int laenge, int ueberblendung) {
  for (int i = 0; i < ueberblendung && laenge + i < static_cast<int>(s.size()); ++i) {
    const float w = static_cast<float>(i) / ueberblendung;
    const std::size_t j = static_cast<std::size_t>(i);
    s[j] = s[j] * w + s[static_cast<std::size_t>(laenge) + j] * (1 - w);
  }
  s.resize(static_cast<std::size_t>(laenge));
  return s;
}

double note(int halbton) { return 440.0 * std::pow(2.0, (halbton - 9) / 12.0); }  // 0 = middle C

// The thirteen effect sounds of the sound slots, in slot order, then the cut-scenes' three.
Resf_Bytes effekt(const Demo_Ressource& r) {
  Spur s;
  float spitze = 0.7f;
  switch (r.variante) {
    case 0:  // hover: a soft, short blip
      s.assign(frames(0.06), 0);
      ton(s, 0, 0.06, 1250, 1350, 1, 60);
      spitze = 0.35f;
      break;
    case 1:  // page: a whoosh of noise
      s.assign(frames(0.2), 0);
      rauschen(s, 0, 0.2, 400, 3000, 1, 0.06, 0.12, 11);
      spitze = 0.45f;
      break;
    case 2:  // notice: a two-note chime
      s.assign(frames(0.45), 0);
      ton(s, 0, 0.45, 880, 880, 1, 7);
      ton(s, 0.09, 0.36, 1320, 1320, 0.8f, 8);
      break;
    case 3:  // question: a rising pair
      s.assign(frames(0.35), 0);
      ton(s, 0, 0.16, 660, 660, 1, 14, 1);
      ton(s, 0.14, 0.21, 880, 880, 1, 12, 1);
      break;
    case 4:  // click
      s.assign(frames(0.03), 0);
      ton(s, 0, 0.03, 2100, 1700, 1, 160);
      rauschen(s, 0, 0.008, 1500, 8000, 0.6f, 0.0005, 0.006, 4);
      spitze = 0.6f;
      break;
    case 5:  // toggle: two clicks
      s.assign(frames(0.07), 0);
      ton(s, 0, 0.025, 1500, 1400, 1, 180);
      ton(s, 0.035, 0.03, 2500, 2300, 1, 180);
      spitze = 0.6f;
      break;
    case 6:  // switch: a lower click
      s.assign(frames(0.04), 0);
      ton(s, 0, 0.04, 950, 800, 1, 120, 1);
      spitze = 0.6f;
      break;
    case 7: {  // crowd murmur: voices as band-limited noise that swells slowly
      const int laenge = frames(3.0), blende = frames(0.3);
      s.assign(static_cast<std::size_t>(laenge + blende), 0);
      rauschen(s, 0, 3.3, 250, 1100, 1, 0.001, 0.001, 77);
      rauschen(s, 0, 3.3, 90, 400, 0.6f, 0.001, 0.001, 78);
      for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] *= static_cast<float>(0.75 + 0.15 * std::sin(2 * kPi * t / 3.0) + 0.1 * std::sin(2 * kPi * t / 1.5 + 1));
      }
      s = schleife(s, laenge, blende);
      spitze = 0.5f;
      break;
    }
    case 8:  // referee's whistle: a high tone with the pea's trill
      s.assign(frames(0.6), 0);
      for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double triller = 1 + 0.5 * std::sin(2 * kPi * 28 * t);
        const double huelle = std::min(1.0, t / 0.02) * std::min(1.0, (0.6 - t) / 0.05);
        const double ton_jetzt = std::sin(2 * kPi * (2900 * t + 4 * std::sin(2 * kPi * 28 * t)));
        s[static_cast<std::size_t>(i)] = static_cast<float>(ton_jetzt * triller * huelle);
      }
      rauschen(s, 0, 0.6, 2000, 6000, 0.15f, 0.02, 0.05, 8);
      spitze = 0.55f;
      break;
    case 9:  // cheer: the crowd rising and falling
      s.assign(frames(1.4), 0);
      rauschen(s, 0, 1.4, 300, 2500, 1, 0.35, 0.7, 99);
      break;
    case 10:  // kick: a thump with a click on top
      s.assign(frames(0.14), 0);
      ton(s, 0, 0.14, 110, 45, 1, 25);
      rauschen(s, 0, 0.01, 1000, 6000, 0.4f, 0.0005, 0.008, 10);
      break;
    case 11:  // refusal: a low buzz
      s.assign(frames(0.25), 0);
      ton(s, 0, 0.25, 180, 170, 1, 6, 2);
      spitze = 0.45f;
      break;
    case 13:  // cut-scene jingle: a rising major arpeggio on a warm tone
      s.assign(frames(1.2), 0);
      for (int n = 0; n < 4; ++n) {
        const int stufen[4] = {0, 4, 7, 12};
        ton(s, n * 0.12, 1.2 - n * 0.12, note(stufen[n]), note(stufen[n]), 1, 3, 1);
      }
      break;
    case 14:  // cut-scene drum roll and a closing hit
      s.assign(frames(1.3), 0);
      for (int n = 0; n < 22; ++n) rauschen(s, n * 0.045, 0.05, 300, 4000, 0.5f + n * 0.02f, 0.002, 0.04, 200 + n);
      ton(s, 1.0, 0.3, 110, 50, 1, 12);
      rauschen(s, 1.0, 0.3, 2000, 9000, 0.6f, 0.002, 0.25, 240);
      break;
    case 15:  // cut-scene fanfare over a cheering crowd
      s.assign(frames(2.0), 0);
      rauschen(s, 0, 2.0, 300, 2500, 0.7f, 0.3, 0.8, 303);
      ton(s, 0.0, 0.25, note(7), note(7), 1, 2, 2);
      ton(s, 0.25, 0.25, note(12), note(12), 1, 2, 2);
      ton(s, 0.5, 1.0, note(16), note(16), 1, 1.5, 2);
      break;
    default:  // coins: three quick pings
      s.assign(frames(0.3), 0);
      ton(s, 0, 0.12, 2600, 2600, 1, 30);
      ton(s, 0.07, 0.12, 3100, 3100, 1, 30);
      ton(s, 0.14, 0.16, 3500, 3500, 1, 25);
      spitze = 0.45f;
      break;
  }
  return Resf_Sound_Payload(wav(std::move(s), spitze));
}

// --- Background tunes --------------------------------------------------------

struct Stil {
  int bpm;
  int tonart;        // semitones from C
  int akkorde[4];    // roots of the four bars, in semitones above the key
  bool moll[4];      // minor chords
  bool septime;      // sevenths in the chords
  int melodie_form;  // waveform of the arpeggio
  int achtel;        // arpeggio notes per beat
  bool treibend;     // a kick on every beat
  bool synkopen;     // funk bass
  float flaeche;     // level of the held chord
};

const Stil kStile[MUSIK_EINGEBAUT] = {
    {120, 0, {0, 7, 9, 5}, {false, false, true, false}, false, 2, 2, false, false, 0.25f},  // Veltra-Sound I
    {100, 9, {0, 8, 3, 10}, {true, false, false, false}, false, 1, 2, false, false, 0.3f},  // Veltra-Sound II
    {132, 7, {0, 5, 7, 5}, {false, false, false, false}, false, 2, 4, true, false, 0.2f},   // Veltra-Sound III
    {112, 5, {2, 7, 0, 9}, {true, false, false, false}, true, 0, 3, false, false, 0.35f},   // Jazz
    {84, 2, {0, 9, 5, 7}, {false, true, false, false}, true, 0, 1, false, false, 0.45f},    // Soft
    {124, 4, {0, 0, 8, 10}, {true, true, false, false}, false, 2, 4, true, false, 0.2f},    // Modern
    {104, 10, {0, 0, 5, 0}, {false, false, false, false}, true, 1, 4, false, true, 0.25f},  // Funk
};

Resf_Bytes musik(const Demo_Ressource& r) {
  const Stil& st = kStile[r.variante];
  const double schlag = 60.0 / st.bpm;
  const double takt = 4 * schlag;
  const int laenge = frames(4 * takt);
  Spur s(static_cast<std::size_t>(laenge + frames(1.0)), 0);
  for (int t = 0; t < 4; ++t) {
    const double anfang = t * takt;
    const int grund = st.tonart + st.akkorde[t];
    const int terz = st.moll[t] ? 3 : 4;
    const int stufen[4] = {0, terz, 7, st.septime ? (st.moll[t] ? 10 : 11) : 12};
    // The held chord.
    for (int k = 0; k < (st.septime ? 4 : 3); ++k) {
      const double f = note(grund + stufen[k]);
      ton(s, anfang, takt, f, f, st.flaeche, 0.4);
    }
    // Bass: roots on the beats, or a syncopated figure.
    for (int b = 0; b < 4; ++b) {
      const double zeit = anfang + b * schlag;
      ton(s, zeit, schlag * 0.9, note(grund - 24), note(grund - 24), 0.9f, 4, 1);
      if (st.synkopen) ton(s, zeit + schlag * 0.75, schlag * 0.25, note(grund - 12), note(grund - 12), 0.6f, 10, 1);
    }
    // The arpeggio up and down the chord.
    const int schritte = 4 * st.achtel;
    for (int i = 0; i < schritte; ++i) {
      const int muster[6] = {0, 1, 2, 3, 2, 1};
      const int stufe = stufen[muster[i % 6]];
      const double f = note(grund + 12 + stufe);
      ton(s, anfang + i * schlag / st.achtel, schlag / st.achtel * 0.95, f, f, 0.35f, 6, st.melodie_form);
    }
    // Drums: kick and hat made of a falling tone and a burst of noise.
    for (int b = 0; b < 4; ++b) {
      const double zeit = anfang + b * schlag;
      if (st.treibend || b % 2 == 0) ton(s, zeit, 0.12, 120, 45, 0.9f, 22);
      const uint32_t saat = static_cast<uint32_t>(1000 + t * 4 + b);
      if (st.bpm > 90) rauschen(s, zeit + schlag / 2, 0.04, 5000, 10000, 0.25f, 0.001, 0.03, saat);
    }
  }
  // What rings on past the end is faded into the start, so the loop has no seam.
  return Resf_Sound_Payload(wav(schleife(std::move(s), laenge, frames(1.0)), 0.75f));
}

void eintragen(std::vector<Demo_Ressource>& k) {
  // clang-format off
  static const char* const kEffekte[SOUND_SLOT_ANZAHL] = {
      "sound: hover blip", "sound: page whoosh", "sound: notice chime", "sound: question chime",
      "sound: click",      "sound: toggle click", "sound: switch click", "sound: crowd murmur (loop)",
      "sound: referee's whistle", "sound: cheer", "sound: kick", "sound: refusal buzz", "sound: coins"};
  // clang-format on
  for (int i = 0; i < SOUND_SLOT_ANZAHL; ++i) {
    const int nummer = i < 7 ? SOUND_SLOT_RESOURCE_ERSTE + i
                             : (i == 7 ? SOUND_SLOT_RESOURCE_SCHLEIFE : SOUND_SLOT_RESOURCE_ZWEITE + i - 8);
    k.push_back({nummer, Demo_Container::Resf_Scr, RESF_SOUND, 0, 0, kEffekte[i], &effekt, i});
  }
  // The match-day ticker's murmur (SPIELTAG_SOUND) is the match view's crowd
  // background 0, drawn with the stadium's sounds.
  // The cut-scenes' sounds (3730 + the scene's sound number).
  static const char* const kSzenen[3] = {"sound: cut-scene jingle", "sound: cut-scene drum roll",
                                         "sound: cut-scene fanfare and cheer"};
  for (int i = 0; i < 3; ++i)
    k.push_back({3730 + i, Demo_Container::Resf_Scr, RESF_SOUND, 0, 0, kSzenen[i], &effekt, 13 + i});
  // clang-format off
  static const char* const kTitel[MUSIK_EINGEBAUT] = {
      "tune: Veltra-Sound I", "tune: Veltra-Sound II", "tune: Veltra-Sound III", "tune: Jazz",
      "tune: Soft",           "tune: Modern",          "tune: Funk"};
  // clang-format on
  for (int i = 0; i < MUSIK_EINGEBAUT; ++i)
    k.push_back({MUSIK_RESOURCE_ERSTE + i, Demo_Container::Resf_Scr, RESF_SOUND, 0, 0, kTitel[i], &musik, i});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
