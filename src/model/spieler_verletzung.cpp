#include "model/spieler_verletzung.h"

#include <cstdio>
#include <vector>

#include "host/cp1252.h"
#include "menu/animation.h"
#include "records/spieler.h"
#include "model/spieler_routinen.h"
#include "model/team_aufstellung.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/zufall.h"
#include "squad/assi_aufstellung.h"

namespace {

const Spieler_Verletzung_Eintrag kTabelle[SP_VERLETZUNGEN] = {
    {"Erkältung"_w, 2, 9, 4, 0, 0},
    {"Grippe", 4, 17, 4, 0, 0},
    {"Leichte Zerrung", 3, 12, 7, 9, 0},
    {"Schwere Bronchitis", 8, 19, 4, 0, 0},
    {"Schürfwunde am Bein"_w, 1, 2, 6, 0, 0},
    {"Rückenverspannung"_w, 2, 10, 4, 0, 0},
    {"Gehirnerschütterung"_w, 8, 20, 7, 5, 0},
    {"Windpockenerkrankung", 8, 25, 4, 1, 1},
    {"Scharlacherkrankung", 7, 29, 4, 1, 0},
    {"Fischvergiftung", 3, 19, 4, 2, 0},
    {"Pilzvergiftung", 7, 26, 4, 2, 0},
    {"Fleischvergiftung", 9, 30, 4, 2, 0},
    {"Zwerchfellentzündung"_w, 5, 15, 4, 0, 0},
    {"Platzwunde am Kopf", 1, 6, 7, 3, 0},
    {"Bluterguss am Knie", 2, 10, 3, 3, 0},
    {"Nasenbeinbruch", 7, 21, 3, 5, 0},
    {"Prellung am Knie", 4, 14, 3, 7, 0},
    {"Rißwunde am Bein"_w, 3, 10, 3, 3, 0},
    {"Sehnenzerrung", 7, 19, 7, 7, 0},
    {"Oberschenkelzerrung", 6, 17, 3, 7, 0},
    {"Prellung des Knöchels"_w, 4, 14, 3, 5, 0},
    {"Stauchung des Fußgelenkes"_w, 3, 10, 3, 5, 0},
    {"Sprunggelenkprellung", 5, 14, 3, 7, 0},
    {"Bänderdehnung"_w, 6, 21, 3, 9, 0},
    {"Bauchmuskelzerrung", 5, 19, 3, 7, 0},
    {"Außenbandanriß"_w, 17, 33, 3, 9, 0},
    {"Schienbeinbruch", 90, 180, 11, 6, 0},
    {"Muskelfaserriß"_w, 17, 60, 3, 10, 0},
    {"Meniskusverletzung", 85, 152, 3, 10, 0},
    {"Innenbandabriß"_w, 55, 130, 3, 10, 0},
    {"Wadenbeinbruch", 80, 190, 11, 6, 0},
    {"Kapselriß"_w, 85, 180, 11, 10, 0},
    {"Leistenbruch", 70, 95, 11, 6, 0},
    {"Kreuzbandriß"_w, 170, 255, 11, 10, 0},
    {"Ohrenerkrankung", 35, 110, 4, 0, 0},
    {"Steißbeinprellung"_w, 7, 28, 7, 0, 0},
    {"Salmonellenerkrankung", 14, 45, 4, 1, 0},
    {"Zahnwurzelentzündung"_w, 7, 21, 4, 0, 0},
    {"Angina", 4, 20, 4, 1, 0},
    {"Hydrocephalus Magnus Internus", 230, 253, 6, 5, 1},
    {"Perforierte Appendicitis", 40, 80, 4, 2, 0},
    {"Blinddarmentzündung"_w, 30, 60, 4, 1, 0},
};

struct Ort {
  const char* text;
  int32_t gewicht;  // percent
};

constexpr Ort kTraining[] = {{"auf dem Trainingsplatz", 100}, {"im Kraftraum", 100}, {"in der Umkleidekabine", 20}};
constexpr Ort kPrivat[] = {{"beim Wochenendausflug", 30}, {"in der letzten Nacht", 50}, {"beim Feiern", 30},
                           {"beim Ausgehen", 30},         {"bei der Autofahrt", 20},    {"zu Hause", 80}};

template <std::size_t N>
const char* ort_ziehen(const Ort (&orte)[N]) {
  for (;;) {
    const Ort& o = orte[Zufall(0, static_cast<int32_t>(N) - 1)];
    if (o.gewicht >= Zufall(0, 100)) return o.text;
  }
}

}  // namespace

const Spieler_Verletzung_Eintrag* Spieler_Verletzung(int nr) {
  return nr >= 0 && nr < SP_VERLETZUNGEN ? &kTabelle[nr] : nullptr;
}

int Spieler_Verletzung_Lose(int nr, bool im_spiel) {
  if (nr < 0 || nr >= SP_VERLETZUNGEN) return 0;
  const Spieler_Verletzung_Eintrag& v = kTabelle[nr];
  if (im_spiel && !(v.flags & SP_VERLETZUNG_IM_SPIEL)) return 0;
  return 255 - v.max_tage;
}

const char* Spieler_Verletzung_Name(int nr) {
  if (nr < 0 || nr >= SP_VERLETZUNGEN) return "";
  return kTabelle[nr].name;
}

int Spieler_Verletzen(int teamnr, int spnr, bool im_spiel) {
  if (spnr < 0 || spnr >= Spieler_Anzahl()) {
    Debug_Printf("Spieler_Verletzen: spnr=%d falsch!\n", spnr);
    return -1;
  }
  if (Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, 0, WERT_LESEN) > 0)
    return Spieler_Wert(SP_VERLETZUNG, spnr, 0, WERT_LESEN);
  if (!im_spiel && Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0 && Zufall(0, 2) != 1) return -1;

  std::vector<uint8_t> lose;
  lose.reserve(SP_VERLETZUNG_LOSE);
  for (int nr = 0; nr < SP_VERLETZUNGEN; ++nr) {
    const int n = Spieler_Verletzung_Lose(nr, im_spiel);
    for (int i = 0; i < n; ++i) {
      if (lose.size() == SP_VERLETZUNG_LOSE) {
        Debug_Printf("Spieler_Verletzen: mem zu klein!");
        break;
      }
      lose.push_back(static_cast<uint8_t>(nr));
    }
  }
  if (lose.empty()) return -1;
  const auto letztes = static_cast<int32_t>(lose.size()) - 1;
  int nr = lose[static_cast<std::size_t>(Zufall_Bereich(0, letztes))];
  while (Zufall(0, 1) == 1 && kTabelle[nr].selten) nr = lose[static_cast<std::size_t>(Zufall_Bereich(0, letztes))];
  if (nr < 0 || nr >= SP_VERLETZUNGEN) {
    Debug_Printf("Spieler_Verletzen: verl_nr falsch!");
    return -1;
  }
  const Spieler_Verletzung_Eintrag& v = kTabelle[nr];
  Teamspieler_Wert(TEAMSP_FLAGS, teamnr, spnr, static_cast<int32_t>(TEAMSP_FLAG_VERLETZT), WERT_BITS_SETZEN);
  Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, Zufall_Bereich(v.min_tage, v.max_tage), WERT_SCHREIBEN);
  Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, spnr, 0, WERT_SCHREIBEN);
  Spieler_Wert(SP_VERLETZUNG, spnr, nr, WERT_SCHREIBEN);
  if (im_spiel) return nr;

  const bool beides = (v.flags & SP_VERLETZUNG_TRAINING) && (v.flags & SP_VERLETZUNG_PRIVAT);
  const bool training = beides ? Zufall(0, 100) > 50 : (v.flags & SP_VERLETZUNG_TRAINING) != 0;
  const char* name = Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN);
  char text[256];
  if (training)
    std::snprintf(text, sizeof text, "Spieler %s verletzte sich %s (Art der Verletzung: %s)", name,
                  ort_ziehen(kTraining), v.name);
  else
    std::snprintf(text, sizeof text, "Spieler %s zog sich %s eine %s zu.", name, ort_ziehen(kPrivat), v.name);
  Spieler_Melden(teamnr, "%s", text);
  Animation_Abspielen(teamnr, 13, "%s", text);
  Team_Aufstellung_Melden(teamnr, ASSI_ANFRAGE_AUFFUELLEN);
  return nr;
}
