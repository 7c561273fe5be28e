#include "records/personal.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "graphics/fortschritt.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "records/satz_puffer.h"
#include "platform/debug.h"
#include "platform/liste.h"
#include "platform/read_config.h"
#include "platform/requester.h"
#include "platform/temp.h"

namespace {

bool initialisiert = false;
Liste liste = {};

// The officials decoded once: every match day draws referees by id and asks
// for the list of all of them per match, and walking and decoding the list
// each time cost more than the draw. Every change of the list goes through
// this file and builds the table anew when it is done, so that the lookups
// only read it (also from the match threads); only while the staff file is
// read does a lookup find it out of date and build it itself.
struct Tabelle {
  bool gueltig = false;
  // By id, the first element with that key (the one a search finds): its kind
  // (-1 none) and values.
  std::vector<int16_t> art;
  std::vector<Personal_Werte> werte;
  // By kind, the ids of its elements in list order.
  std::vector<int32_t> ids[256];
};
Tabelle tabelle;

void tabelle_verwerfen() { tabelle.gueltig = false; }

// A list element's data as it travels in the save game: kind, id, name, country
// and, for referees, hardness, attention and two reserved bytes.
constexpr uint32_t kGroesseAssistent = 1 + 32;
constexpr uint32_t kGroesseSchiedsrichter = 1 + 36;

uint32_t groesse_der_art(int art) {
  return art == PERSONAL_SCHIEDSRICHTER ? kGroesseSchiedsrichter : kGroesseAssistent;
}

template <typename P, typename W>
void felder(P&& p, uint8_t& art, W& w) {
  p.zahl(art);
  p.zahl(w.id);
  p.text(w.name, sizeof w.name);
  p.zahl(w.land);
  if (art == PERSONAL_SCHIEDSRICHTER) {
    p.zahl(w.haerte);
    p.zahl(w.aufmerksamkeit);
    p.leer(2);
  }
}

int art_von(const Liste_Element* e) { return static_cast<const uint8_t*>(e->daten)[0]; }

Personal_Werte werte_von(const Liste_Element* e) {
  Personal_Werte w{};
  uint8_t art = 0;
  felder(Satz_Leser{static_cast<const uint8_t*>(e->daten)}, art, w);
  return w;
}

const Tabelle& tabelle_bauen() {
  tabelle.art.clear();
  tabelle.werte.clear();
  for (std::vector<int32_t>& ids : tabelle.ids) ids.clear();
  for (const Liste_Element* e = liste.naechstes; e; e = e->naechstes) {
    const int art = art_von(e);
    tabelle.ids[art].push_back(static_cast<int32_t>(e->schluessel));
    if (e->schluessel > 0xFFFF) continue;  // no search reaches it
    const std::size_t id = e->schluessel;
    if (id >= tabelle.art.size()) {
      tabelle.art.resize(id + 1, -1);
      tabelle.werte.resize(id + 1);
    }
    if (tabelle.art[id] != -1) continue;
    tabelle.art[id] = static_cast<int16_t>(art);
    tabelle.werte[id] = werte_von(e);
  }
  tabelle.gueltig = true;
  return tabelle;
}

const Tabelle& tabelle_lesen() { return tabelle.gueltig ? tabelle : tabelle_bauen(); }

void werte_schreiben(Liste_Element* e, const Personal_Werte& w) {
  tabelle_verwerfen();
  uint8_t art = static_cast<uint8_t>(art_von(e));
  Personal_Werte kopie_w = w;
  kopie_w.name[sizeof kopie_w.name - 1] = 0;
  felder(Satz_Schreiber{static_cast<uint8_t*>(e->daten)}, art, kopie_w);
}

bool bereit() {
  if (!initialisiert) Debug_Printf("%s", "Personal-Modul muß initialisiert werden"_w);
  return initialisiert;
}

Liste_Element* suchen(int id) {
  if (id < 0 || id > 0xFFFF) return nullptr;
  return Liste_Suche_Element(&liste, static_cast<uint32_t>(id));
}

constexpr const char* kHaerte[7] = {
    "", "nimmt's locker", "sehr großzügig"_w, "eher großzügig"_w, "eher streng", "pfeift streng", "pfeift alles ab"};
constexpr const char* kAufmerksamkeit[7] = {
    "",           "übersieht viel"_w, "übersieht einiges"_w, "recht aufmerksam", "sehr aufmerksam", "sieht fast alles",
    "sieht alles"};

// The keywords of the staff file, in table order.
enum Befehl : int { NEUER_PERSONAL_TYP, SCHIEDSRICHTER, NAME, AUFMERKSAMKEIT, HAERTE, ASSISTENT, LAND, UNBEKANNT };
// clang-format off
constexpr const char* kBefehle[UNBEKANNT] = {"NEUER_PERSONAL_TYP", "SCHIEDSRICHTER", "NAME",   "AUFMERKSAMKEIT",
                                             "HAERTE",             "ASSISTENT",      "LAND"};
// clang-format on

Befehl befehl_von(const char* wort) {
  for (int i = 0; i < UNBEKANNT; ++i)
    if (std::strcmp(wort, kBefehle[i]) == 0) return static_cast<Befehl>(i);
  return UNBEKANNT;
}

bool erlaubt(Befehl b, int art) {
  switch (b) {
    case NAME:
    case LAND: return art == PERSONAL_SCHIEDSRICHTER || art == PERSONAL_ASSISTENT;
    case AUFMERKSAMKEIT:
    case HAERTE: return art == PERSONAL_SCHIEDSRICHTER;
    default: return true;
  }
}

void fehler_201() {
  Requester_Printf("%s", Temp_Sprintf("[%d] Syntax-Error in personal.cfg:\n - (201) Befehl für diese Personalart "
                                      "unzulässig! \n\n"_w,
                                      Read_Config_Zeilennummer()));
}

int32_t begrenzt(int32_t wert, int32_t min, int32_t max) { return wert < min ? min : (wert > max ? max : wert); }

}  // namespace

void Personal_Init() {
  if (initialisiert) Liste_Alle_Loeschen(&liste);
  initialisiert = true;
  Liste_Neu(&liste);
  tabelle_bauen();
}

void Personal_Freigeben() {
  if (!bereit()) return;
  Liste_Alle_Loeschen(&liste);
  initialisiert = false;
  tabelle_bauen();
}

void Personal_Laden(int set) {
  if (!bereit()) return;
  Debug_Printf("Personal wird gelesen.");
  if (!Read_Config_Open(CONFIG_PERSONAL, set, set)) {
    Debug_Printf("PERSONALCONFIG NICHT DA !\n");
    // A file that is there but unreadable or empty was named already.
    const char* name = Read_Config_Get_Filenamen(CONFIG_PERSONAL, set);
    if (name && !std::filesystem::exists(host::native_path(name))) Read_Config_Datei_Defekt(name, "fehlt");
    return;
  }
  Fortschritt_Start("Personal wird gelesen.", -1, -1, 0);
  const int32_t laenge = Read_Config_Get_Laenge();
  int id = 0;
  int art = -1;                   // the current record's kind, -1 while unset
  Liste_Element* satz = nullptr;  // the current record's element
  bool begonnen = false;          // a NEUER_PERSONAL_TYP has been read
  for (;;) {
    const char* wort = Read_Config_Next_Line(nullptr, true);
    if (!wort[0]) break;
    if (laenge > 0)
      Fortschritt_Setzen(static_cast<int32_t>(int64_t{Read_Config_Get_Position()} * 100 / laenge), nullptr);
    const Befehl b = befehl_von(wort);
    if (b == UNBEKANNT) {
      if (std::strcmp(wort, "INFOTEXT") == 0) continue;
      if (!begonnen) {
        fehler_201();
      } else {
        const int zeile = Read_Config_Zeilennummer();
        Requester_Printf("%s", Temp_Sprintf("[%d] Syntax-Error in personal.cfg:\n - (101) Unbekannter Befehl (%s)\n\n",
                                            zeile, wort));
      }
      continue;
    }
    if (b == NEUER_PERSONAL_TYP) {
      begonnen = true;
      ++id;
      art = -1;
      satz = nullptr;
      continue;
    }
    if (!begonnen || (art != -1 && !erlaubt(b, art))) {
      fehler_201();
      continue;
    }
    switch (b) {
      case SCHIEDSRICHTER:
      case ASSISTENT: {
        // The first kind line of a record decides; later ones change nothing.
        if (art != -1) break;
        art = b == SCHIEDSRICHTER ? PERSONAL_SCHIEDSRICHTER : PERSONAL_ASSISTENT;
        if (id > 0xFFFF) break;
        tabelle_verwerfen();
        satz = Liste_Neues_Element(&liste, Liste_Letztes_Element(&liste), nullptr, groesse_der_art(art),
                                   static_cast<uint32_t>(id));
        if (satz) {
          Personal_Werte w{};
          w.id = static_cast<uint16_t>(id);
          static_cast<uint8_t*>(satz->daten)[0] = static_cast<uint8_t>(art);
          werte_schreiben(satz, w);
        }
        break;
      }
      case NAME: {
        const char* text = Read_Config_Get_Token();
        if (!satz) break;
        Personal_Werte w = werte_von(satz);
        String_Kopieren_Max(w.name, text, PERSONAL_NAME_LAENGE - 1);
        werte_schreiben(satz, w);
        break;
      }
      case AUFMERKSAMKEIT:
      case HAERTE:
      case LAND: {
        const int32_t wert = Read_Config_Get_Int();
        if (!satz) break;
        Personal_Werte w = werte_von(satz);
        if (b == LAND)
          w.land = static_cast<uint32_t>(begrenzt(wert, 0, 65535));
        else if (b == HAERTE)
          w.haerte = static_cast<uint8_t>(begrenzt(wert, PERSONAL_NOTE_MIN, PERSONAL_NOTE_MAX));
        else
          w.aufmerksamkeit = static_cast<uint8_t>(begrenzt(wert, PERSONAL_NOTE_MIN, PERSONAL_NOTE_MAX));
        werte_schreiben(satz, w);
        break;
      }
      default: break;
    }
  }
  Fortschritt_Ende();
  Read_Config_Close();
  tabelle_bauen();
  // Without a referee no match can be staffed: a file that gave none is damaged.
  if (Personal_Anzahl(PERSONAL_SCHIEDSRICHTER) == 0)
    Read_Config_Datei_Defekt(Read_Config_Get_Filenamen(CONFIG_PERSONAL, set), "enthält keinen Schiedsrichter");
  Status_Text(0, "PERSONAL AUSGELESEN !\n");
}

int Personal_Anzahl(int art) { return bereit() ? Personal_Liste(art, nullptr, -1) : 0; }

int Personal_Liste(int art, int32_t* array, int max) {
  if (!bereit() || art < 0 || art > 255) return 0;
  const std::vector<int32_t>& ids = tabelle_lesen().ids[art];
  const std::size_t n = max < 0 ? ids.size() : std::min(ids.size(), static_cast<std::size_t>(max));
  if (array && n > 0) std::copy_n(ids.begin(), n, array);
  return static_cast<int>(n);
}

int Personal_Werte_Liste(int art, Personal_Werte* array, int max) {
  if (!bereit()) return 0;
  int n = 0;
  for (Liste_Element* e = liste.naechstes; e && n < max; e = e->naechstes) {
    if (art_von(e) != art) continue;
    if (array) array[n] = werte_von(e);
    ++n;
  }
  return n;
}

const Personal_Werte* Personal_Get_Werte(int art, int id) {
  if (!bereit()) return nullptr;
  const Tabelle& t = tabelle_lesen();
  if (id < 0 || static_cast<std::size_t>(id) >= t.art.size() || t.art[static_cast<std::size_t>(id)] != art)
    return nullptr;
  return &t.werte[static_cast<std::size_t>(id)];
}

bool Personal_Set_Werte(int art, int id, const Personal_Werte* werte) {
  if (!bereit() || !werte) return false;
  Liste_Element* e = suchen(id);
  if (!e || art_von(e) != art) return false;
  Personal_Werte w = *werte;
  w.id = static_cast<uint16_t>(id);  // the id is the element's key
  werte_schreiben(e, w);
  tabelle_bauen();
  return true;
}

const char* Personal_Get_Name(int art, int id) {
  if (!bereit()) return "";
  const Personal_Werte* w = Personal_Get_Werte(art, id);
  return w ? Temp_Sprintf("%s", w->name) : "unbekannt";
}

const char* Personal_Get_Bewertung_Text(int art, int id) {
  if (!bereit()) return "";
  Liste_Element* e = suchen(id);
  if (!e) return "";
  if (art_von(e) == PERSONAL_ASSISTENT) return "nicht definiert";
  const Personal_Werte w = werte_von(e);
  if (art == 0) return w.haerte <= PERSONAL_NOTE_MAX ? kHaerte[w.haerte] : "";
  if (art == 1) return w.aufmerksamkeit <= PERSONAL_NOTE_MAX ? kAufmerksamkeit[w.aufmerksamkeit] : "";
  return "";
}

bool Personal_Write_Bin_Block(Disk_Datei* datei) {
  if (!initialisiert) Personal_Init();
  return Liste_Speichern(datei, &liste);
}

bool Personal_Read_Bin_Block(Disk_Datei* datei) {
  Personal_Init();
  const bool gelesen = Liste_Laden(datei, &liste);
  tabelle_verwerfen();
  if (!gelesen) {
    tabelle_bauen();
    return false;
  }
  // Every element must be a whole record of its kind, or the lookups would read past it.
  for (Liste_Element* e = liste.naechstes; e; e = e->naechstes) {
    const uint32_t daten = e->groesse - LISTE_KOPF_GROESSE;
    const bool art_gut = e->groesse > LISTE_KOPF_GROESSE && art_von(e) <= PERSONAL_ASSISTENT;
    if (!art_gut || daten != groesse_der_art(art_von(e))) {
      Debug_Printf("Personal_Read_Bin_Block: Personaldaten fehlerhaft!\n");
      Liste_Alle_Loeschen(&liste);
      Liste_Neu(&liste);
      tabelle_bauen();
      return false;
    }
  }
  tabelle_bauen();
  return true;
}
