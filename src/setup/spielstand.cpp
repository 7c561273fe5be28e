#include "setup/spielstand.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>
#include <system_error>

#include "graphics/fortschritt.h"
#include "graphics/mauszeiger.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "menu/menue.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "model/team_saison.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/dialog.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/fenster.h"
#include "platform/registry.h"
#include "platform/requester.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "setup/eingang.h"

bool Disk_Meldungen_Auf_Stderr = true;
bool Disk_Autosaves_An = true;

namespace {

constexpr const char* kLetzterName = "letzter_spielstand.txt";
constexpr const char* kUnbenannt = "unbenannt.wqs";
constexpr const char* kSzenarioEndung = ".vsz";
constexpr const char* kVersionFalsch =
    "Sie versuchten einen Spielstand einer unterschiedlichen Veltra-Version zu laden! "
    "Diesen Spielstand können Sie leider nicht einladen."_w;
// The icon of the managers' menu frame: the save notice shows only over it.
constexpr int kMenueRahmen = 701;

// "%s\%s%s" (folder, name, extension) into a path buffer; false when it does
// not fit, since a cut path would name another file.
bool pfad_bauen(char* ziel, const char* ordner, const char* name, const char* endung = "") {
  // Without an installation there is no folder, and "\name" would be the root's.
  if (ordner[0] == '\0') {
    Debug_Printf("Disk: kein Ordner für %s%s\n"_w, name, endung);
    ziel[0] = '\0';
    return false;
  }
  const int n = std::snprintf(ziel, SPIELSTAND_PFAD_LAENGE, "%s\\%s%s", ordner, name, endung);
  if (n >= 0 && n < SPIELSTAND_PFAD_LAENGE) return true;
  Debug_Printf("Disk: Pfad zu lang: %s\\%s%s\n", ordner, name, endung);
  ziel[0] = '\0';
  return false;
}

bool endet_mit(const char* text, const char* ende) {
  const std::size_t n = std::strlen(text), m = std::strlen(ende);
  return n >= m && strcasecmp(text + n - m, ende) == 0;
}

// A path to show in a requester: as the system writes it (the game's own
// paths join their folders with "\\"), and, since it comes from the user,
// printed as letters.
char* pfad_text(const char* pfad) {
  char* text = Temp_Sprintf("%s", host::native_path(pfad).c_str());
  Text_Markup_Entschaerfen(text);
  return text;
}

// Why a pipe, a device or a socket at a save game's name is neither written
// nor read.
const char* keine_datei_text(const char* pfad) {
  return Temp_Sprintf("'%s' ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein Socket)."_w, pfad_text(pfad));
}

// Why a save failed, in the player's words.
const char* ursache_text(int ursache, const char* pfad) {
  switch (ursache) {
    case ENOSPC:
    case EDQUOT:
    // No more room for this file there (a file system's or the user's limit).
    case EFBIG: return "Auf dem Datenträger ist kein Platz mehr frei."_w;
    case EROFS: return "Der Datenträger ist schreibgeschützt."_w;
    case EACCES:
    case EPERM: return "Dort darf nicht geschrieben werden (keine Schreibrechte)."_w;
    case ENOENT:
    case ENOTDIR: return Temp_Sprintf("Den Ordner von '%s' gibt es nicht.", pfad_text(pfad));
    case EISDIR: return Temp_Sprintf("'%s' ist ein Ordner.", pfad_text(pfad));
    case ENAMETOOLONG: return "Der Name ist zu lang."_w;
    case EINVAL: {
      // Only a file is replaced by a save: a pipe, a device or a socket of
      // that name stays.
      std::error_code fehler;
      const auto art = std::filesystem::symlink_status(host::native_path(pfad), fehler).type();
      if (!fehler && art != std::filesystem::file_type::regular && art != std::filesystem::file_type::not_found &&
          art != std::filesystem::file_type::symlink)
        return keine_datei_text(pfad);
      return Temp_Sprintf("Fehler %d des Systems.", ursache);
    }
    case 0: return "";
    default: return Temp_Sprintf("Fehler %d des Systems.", ursache);
  }
}

// The temporary files a save left when the program was killed while it wrote
// them go at the next save: this save game's own and the last save name's,
// beside them. Nothing else in the folder is ours to delete, however it is
// named, and only plain files are: anything else was put there on purpose.
void alte_temp_dateien_loeschen(const char* pfad) {
  std::string ordner(pfad);
  const std::size_t trenner = ordner.find_last_of("\\/");
  ordner = trenner == std::string::npos ? std::string(".") : ordner.substr(0, trenner);
  for (const std::string& ziel : {std::string(pfad), ordner + "\\" + kLetzterName})
    if (const int n = host::remove_stale_replacements(ziel); n > 0)
      Debug_Printf("Disk: %d alte Datei(en) von %s entfernt\n", n, ziel.c_str());
}

int datei_dialog(char* pfad, const char* titel, const char* filter, bool laden) {
  const bool vollbild = Anzeige_Modus < 104;
  if (vollbild) Mauszeiger_Aus();
  const int gewaehlt = laden ? Datei_Dialog_Laden(pfad, titel, filter) : Datei_Dialog_Speichern(pfad, titel, filter);
  if (vollbild) {
    Win95_Hide_Windows_Cursor();
    Mauszeiger_Ein();
  }
  return gewaehlt;
}

// A refused load or a failed save is told in the requester and, for whoever
// started the program from a shell or a script, on standard error: headless
// nobody sees a requester. Standard error names the file first.
void sagen(const char* pfad, const char* format, ...) __attribute__((format(printf, 2, 3)));
void sagen(const char* pfad, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::string zeile = "Veltra: ";
  if (pfad) zeile += host::native_path(pfad) + ": ";
  // One line on standard error; the requester keeps its line breaks.
  zeile += text;
  for (char& c : zeile)
    if (c == '\r') c = ' ';
  // Said once: the requester below does not repeat it on standard error (as
  // it would headless, with its own line breaks). Switched off (a fuzzer),
  // the requester and the log keep the cause and the terminal is not told.
  if (Disk_Meldungen_Auf_Stderr) std::fprintf(stderr, "%s\n", veltra::cp1252_to_utf8(zeile).c_str());
  Debug_Printf("Requester_Printf: %s\n", text);
  Team_Requester(0, -1, "%s", text);
}

// Why the file cannot be a save game of this game, found before any of it is
// read whole: missing, a folder, unreadable, larger than any save the game
// writes, or without the save game's mark at its start. Says it and returns
// false; true when the file may be read.
bool vorpruefen(const char* pfad) {
  const std::string nativ = host::native_path(pfad);
  std::error_code fehler;
  const std::filesystem::file_status art = std::filesystem::status(nativ, fehler);
  if (std::filesystem::is_directory(art)) {
    sagen(pfad, "'%s' ist ein Ordner und kein Veltra-Spielstand!", pfad_text(pfad));
    return false;
  }
  if (!std::filesystem::exists(art)) {
    sagen(pfad, "Den Spielstand '%s' gibt es nicht!", pfad_text(pfad));
    return false;
  }
  if (!std::filesystem::is_regular_file(art)) {
    sagen(pfad, "'%s' kann nicht gelesen werden!\r%s", pfad_text(pfad), keine_datei_text(pfad));
    return false;
  }
  std::FILE* f = host::open_file(pfad, "rb");
  if (f == nullptr) {
    sagen(pfad, "'%s' kann nicht gelesen werden!", pfad_text(pfad));
    return false;
  }
  off_t groesse = -1;
  if (::fseeko(f, 0, SEEK_END) == 0) groesse = ::ftello(f);
  // The mark and the version: a file of another version is told from its
  // head, before a large file is read whole.
  char kopf[sizeof DISK_MAGIC - 1 + 5] = {};
  const bool kopf_da = groesse >= 0 && ::fseeko(f, 0, SEEK_SET) == 0 &&
                       std::fread(kopf, 1, sizeof kopf, f) == sizeof kopf;
  const bool marke_da = kopf_da && std::memcmp(kopf, DISK_MAGIC, sizeof DISK_MAGIC - 1) == 0;
  const bool version_da = marke_da && std::memcmp(kopf + sizeof DISK_MAGIC - 1, DISK_VERSION, 4) == 0;
  std::fclose(f);
  if (groesse < 0) {
    sagen(pfad, "'%s' kann nicht gelesen werden!", pfad_text(pfad));
    return false;
  }
  if (static_cast<uint64_t>(groesse) > DISK_SPIELSTAND_MAX) {
    sagen(pfad, "'%s' ist mit %llu MB zu groß für einen Veltra-Spielstand!"_w, pfad_text(pfad),
          static_cast<unsigned long long>(groesse) >> 20);
    return false;
  }
  if (!marke_da) {
    sagen(pfad, "'%s' ist leider kein gültiger Veltra-Spielstand!"_w, pfad_text(pfad));
    return false;
  }
  if (!version_da) {
    sagen(pfad, "%s", kVersionFalsch);
    return false;
  }
  return true;
}

// The club a save is listed with: the one whose manager's menus are open, or,
// saved between turns (an autosave in the day step), the first human
// manager's.
const char* anhang_verein() {
  if (Aktuelles_Team >= 0 && Aktuelles_Team < Team_Anzahl()) return Team_Name(Aktuelles_Team);
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (Team_Hat_Manager(t)) return Team_Name(t);
  return "";
}

// The load's progress bar before each section: 0 % before the first, 100 %
// before the last.
void fortschritt_vor_sektion(int index) { Fortschritt_Setzen(index * 100 / (DISK_SEKTIONEN - 1), nullptr); }

}  // namespace

namespace {

// A save that could not be written, told as the player hears of it.
void fehlschlag_sagen(const char* pfad, int ursache) {
  // The save game that was there before is left as it was. The player hears
  // of every failed save, an autosave's too: he may rely on it.
  const char* warum = ursache_text(ursache, pfad);
  Debug_Printf("Disk_Spielstand_Speichern: '%s' konnte nicht gespeichert werden! %s\n", pfad, warum);
  sagen(pfad, "Spielstand konnte nicht gespeichert werden!%s%s", warum[0] ? "\r" : "", warum);
}

// The save proper; `nebenher`: finished on a thread of its own while the
// game goes on (Disk_Datei_Oeffnen_Nebenher), its failure told when it is
// waited for.
int speichern(const char* pfad, int still, bool nebenher) {
  if (pfad == nullptr || pfad[0] == '\0') return 0;
  // The saves reach the disk in the order they were made, and a save never
  // meets its own target half renamed.
  Spielstand_Nebenher_Abwarten();
  std::string temp;
  alte_temp_dateien_loeschen(pfad);
  bool ok = false;
  int ursache = 0;
  // A folder of the save's name would only show as a failed rename.
  std::error_code fehler;
  if (std::filesystem::is_directory(host::native_path(pfad), fehler)) {
    ursache = EISDIR;
  } else if (Disk_Datei* datei = nebenher ? Disk_Datei_Oeffnen_Nebenher(pfad, &temp)
                                          : Disk_Datei_Oeffnen_Ersatz(pfad, &temp)) {
    if (still) Disk_Meldungen_Aus(datei);
    Disk_Kopf_Schreiben(datei, true);
    Disk_Sektionen_Schreiben(datei);
    Disk_Anhang_Schreiben(
        datei, anhang_verein(),
        Kalender_Ist_Initialisiert() ? Kalender_Datum_Text_Monatsname(Kalender_Spielstand_Tag(), false) : "");
    ok = nebenher ? Disk_Datei_Einsetzen_Nebenher(datei, temp, pfad, &ursache)
                  : Disk_Datei_Einsetzen(datei, temp, pfad, &ursache);
  } else {
    ursache = errno;
  }
  if (!ok) {
    fehlschlag_sagen(pfad, ursache);
    return 0;
  }
  Status_Text(0, "Binaeren Spielstand gespeichert!\n");
  if (!still && Menue_Screen_Icon_Ist_Vorhanden(kMenueRahmen))
    Team_Requester(1, -1, "Der Veltra-Spielstand \"%s\" wurde erfolgreich gespeichert.",
                   pfad_text(Disk_Dateiname_Ohne_Endung(pfad)));
  return 1;
}

}  // namespace

int Disk_Spielstand_Speichern(const char* pfad, int still) { return speichern(pfad, still, false); }

void Spielstand_Nebenher_Abwarten() {
  std::string ziel;
  int ursache = 0;
  if (!Disk_Nebenher_Abwarten(&ziel, &ursache)) fehlschlag_sagen(ziel.c_str(), ursache);
}

namespace {

// The load proper, from the header on, of a save game open in `datei` (closed
// here); `pfad` names it in what is said.
int laden(Disk_Datei* datei, const char* pfad) {
  // A file cut short is said below as a refused load, once: the transfer
  // error's own box goes to the log only.
  Disk_Meldungen_Aus(datei);
  char version[6] = "";
  const Disk_Kopf kopf = Disk_Kopf_Lesen(datei, version);
  if (kopf != Disk_Kopf::Ok) {
    Disk_Datei_Schliessen(datei);
    if (kopf == Disk_Kopf::Magic_Falsch)
      sagen(pfad, "'%s' ist leider kein gültiger Veltra-Spielstand!"_w, pfad_text(pfad));
    else
      sagen(pfad, "%s", kVersionFalsch);
    return 0;
  }
  Fortschritt_Start("Spielstand laden...", -1, -1, 0);
  const Disk_Laden ergebnis = Disk_Sektionen_Lesen(datei, version, &fortschritt_vor_sektion);
  Fortschritt_Ende();
  Disk_Datei_Schliessen(datei);
  // The match records' player counters read from the file, or read back after
  // it was refused, wait for the players they were written with.
  Spiele_Erweitert_Spieler_Uebernehmen();
  switch (ergebnis) {
    case Disk_Laden::Ok: break;
    // The game was put back as it was, so it goes on: only the first line of
    // each message holds.
    case Disk_Laden::Pruefsumme_Falsch:
      sagen(pfad, "Der Spielstand ist leider defekt und kann nicht geladen werden!");
      return 0;
    case Disk_Laden::Fehler: sagen(pfad, "Der Spielstand konnte nicht korrekt geladen werden!"); return 0;
    case Disk_Laden::Gemischt:
      sagen(pfad, "'%s' ist aus Teilen verschiedener Spielstände zusammengesetzt und kann nicht geladen werden!\r%s"_w,
            pfad_text(pfad), Disk_Zusammenhang_Grund());
      return 0;
    case Disk_Laden::Nicht_Zurueck:
      sagen(pfad, "%s",
            "Der Spielstand konnte nicht korrekt geladen werden!\r Um Folgefehler zu vermeiden, "
            "muss der Veltra Rirudozidizidur nun leider beendet werden.");
      Programm_Beenden(1);
  }
  Status_Text(0, "Binaeren Spielstand geladen!\n");
  Eingang_Spiel_Geladen();
  Spieler_Markierungen_Setzen();
  Team_Wettbewerb_Zuordnen();
  // The frame of the turn the game resumes names today's opponent of the
  // loaded day, not one of the game it replaced.
  Menue_Spielstand_Geladen();
  return 1;
}

}  // namespace

int Disk_Spielstand_Laden(const char* pfad) {
  // The file may be the autosave still being finished.
  Spielstand_Nebenher_Abwarten();
  if (pfad == nullptr || pfad[0] == '\0' || !vorpruefen(pfad)) return 0;
  // Read as far as its sections go, block by block: a file larger than they
  // and their trailer is refused for the bytes beyond them, which are never
  // read, and a damaged one where its damage begins. Whatever a refusal
  // leaves half-read, the game is put back.
  Disk_Datei* datei = Disk_Datei_Oeffnen_Lesen(pfad);
  if (datei == nullptr) {
    sagen(pfad, "'%s' kann nicht gelesen werden!", pfad_text(pfad));
    return 0;
  }
  return laden(datei, pfad);
}

int Disk_Spielstand_Laden_Aus_Speicher(const void* daten, std::size_t laenge, const char* name) {
  if (name == nullptr || name[0] == '\0' || (daten == nullptr && laenge > 0)) return 0;
  // What the file's own tests refuse before it is read (vorpruefen).
  if (laenge > DISK_SPIELSTAND_MAX) {
    sagen(name, "'%s' ist mit %llu MB zu groß für einen Veltra-Spielstand!"_w, pfad_text(name),
          static_cast<unsigned long long>(laenge) >> 20);
    return 0;
  }
  if (laenge < sizeof DISK_MAGIC - 1 || std::memcmp(daten, DISK_MAGIC, sizeof DISK_MAGIC - 1) != 0) {
    sagen(name, "'%s' ist leider kein gültiger Veltra-Spielstand!"_w, pfad_text(name));
    return 0;
  }
  Disk_Datei* datei = Disk_Speicher_Oeffnen_Lesen(daten, static_cast<uint32_t>(laenge));
  if (datei == nullptr) {
    sagen(name, "'%s' kann nicht gelesen werden!", pfad_text(name));
    return 0;
  }
  return laden(datei, name);
}

char* Disk_Dateiname_Ohne_Endung(const char* pfad) {
  const char* name = pfad ? pfad : "";
  for (const char* p = name; *p; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  char* text = Temp_Sprintf("%s", name);
  if (char* punkt = std::strrchr(text, '.')) *punkt = '\0';
  return text;
}

void Disk_Spiel_Speichern_Dialog(const char* name) {
  char pfad[SPIELSTAND_PFAD_LAENGE];
  char filter[32];
  std::snprintf(filter, sizeof filter, "*%s", App_Pfade.extension);
  if (!pfad_bauen(pfad, App_Pfade.spielstand, name ? name : "")) return;
  if (!Disk_Dialog_Speichern(pfad, "Spiel speichern", filter)) return;
  // "Continue" must never be pointed at a save that failed.
  if (Disk_Spielstand_Speichern(pfad, 0)) Disk_Speichere_Letzten_Spielstand_Namen(pfad);
}

namespace {

int unter_speichern(const char* name, bool nebenher) {
  char pfad[SPIELSTAND_PFAD_LAENGE];
  if (!Disk_Autosaves_An) {
    Debug_Printf("Disk_Spiel_Speichern_Unter: %s nicht gespeichert (Autosaves aus)\n", name ? name : "");
    return 0;
  }
  if (name == nullptr || !pfad_bauen(pfad, App_Pfade.spielstand, name)) return 0;
  return speichern(pfad, 1, nebenher);
}

}  // namespace

int Disk_Spiel_Speichern_Unter(const char* name) { return unter_speichern(name, false); }

int Disk_Autosave_Nebenher(const char* name) { return unter_speichern(name, true); }

int Disk_Spiel_Laden_Dialog(const char* name, int szenario) {
  if (name == nullptr) return 0;
  char pfad[SPIELSTAND_PFAD_LAENGE];
  char filter[32];
  bool passt;
  if (szenario) {
    std::snprintf(filter, sizeof filter, "*%s", kSzenarioEndung);
    passt = pfad_bauen(pfad, App_Pfade.szenario, name, kSzenarioEndung);
  } else {
    std::snprintf(filter, sizeof filter, "*%s", App_Pfade.extension);
    const char* endung = endet_mit(name, App_Pfade.extension) ? "" : App_Pfade.extension;
    passt = pfad_bauen(pfad, App_Pfade.spielstand, name, endung);
  }
  if (!passt) return 0;
  char misslungen[SPIELSTAND_PFAD_LAENGE] = "";
  for (;;) {
    if (!szenario && !Disk_Dialog_Laden(pfad, "Spiel laden", filter)) return 0;
    // The same file chosen again after it failed would only fail again.
    if (std::strcmp(pfad, misslungen) == 0) return 0;
    if (Disk_Spielstand_Laden(pfad)) {
      Disk_Speichere_Letzten_Spielstand_Namen(pfad);
      return 1;
    }
    // A scenario has no dialog to cancel: one try.
    if (szenario || Beenden_Flag) return 0;
    std::snprintf(misslungen, sizeof misslungen, "%s", pfad);
  }
}

void Disk_Speichere_Letzten_Spielstand_Namen(const char* pfad) {
  char ziel[SPIELSTAND_PFAD_LAENGE];
  if (pfad == nullptr || !pfad_bauen(ziel, App_Pfade.spielstand, kLetzterName)) return;
  // A cut name would send "continue" to another file.
  const std::size_t laenge = strnlen(pfad, SPIELSTAND_PFAD_LAENGE);
  if (laenge >= SPIELSTAND_PFAD_LAENGE) {
    Debug_Printf("Disk_Speichere_Letzten_Spielstand_Namen: Pfad zu lang\n");
    return;
  }
  std::string temp;
  Disk_Datei* datei = Disk_Datei_Oeffnen_Ersatz(ziel, &temp);
  if (datei == nullptr) return;
  Disk_Meldungen_Aus(datei);
  // The name and its zero byte.
  Disk_Block_Schreiben(datei, pfad, static_cast<uint32_t>(laenge + 1));
  if (!Disk_Datei_Einsetzen(datei, temp, ziel, nullptr))
    Debug_Printf("Disk_Speichere_Letzten_Spielstand_Namen: %s nicht geschrieben\n", ziel);
}

bool Disk_Lade_Letzten_Spielstand_Namen(char* puffer) {
  if (puffer == nullptr) {
    Debug_Printf("Disk_Lade_Letzten_Spielstand_Namen: parameter==NULL!\n");
    return false;
  }
  puffer[0] = '\0';
  char pfad[SPIELSTAND_PFAD_LAENGE];
  std::FILE* datei = pfad_bauen(pfad, App_Pfade.spielstand, kLetzterName) ? host::open_file(pfad, "rb") : nullptr;
  // The name ends at its zero byte inside the buffer and is a path: not empty,
  // no control characters. Anything else is not a name this game wrote.
  char text[SPIELSTAND_PFAD_LAENGE] = {};
  const std::size_t gelesen = datei ? std::fread(text, 1, sizeof text, datei) : 0;
  if (datei) std::fclose(datei);
  const std::size_t n = strnlen(text, gelesen);
  bool gut = n > 0 && n < SPIELSTAND_PFAD_LAENGE;
  for (std::size_t i = 0; gut && i < n; ++i) gut = static_cast<unsigned char>(text[i]) >= 32;
  if (gut)
    std::memcpy(puffer, text, n + 1);
  else
    pfad_bauen(puffer, App_Pfade.spielstand, kUnbenannt);
  return gut;
}

const char* Disk_Spielstand_Info_Lesen(const char* pfad) {
  // Only a regular file is read for its mission text (a pipe named like a
  // scenario would hold the list up for ever), and none larger than any save.
  std::error_code fehler;
  if (pfad == nullptr || !std::filesystem::is_regular_file(host::native_path(pfad), fehler)) return nullptr;
  if (std::filesystem::file_size(host::native_path(pfad), fehler) > DISK_SPIELSTAND_MAX || fehler) return nullptr;
  // Only the head and the first section's mission text are read.
  Disk_Datei* datei = Disk_Datei_Oeffnen_Lesen(pfad);
  if (datei == nullptr) return nullptr;
  char version[6] = "";
  const Disk_Kopf kopf = Disk_Kopf_Lesen(datei, version);
  if (kopf == Disk_Kopf::Magic_Falsch)
    Requester_Printf("'%s' ist leider kein gültiger Veltra-Spielstand!"_w, pfad_text(pfad));
  else if (kopf == Disk_Kopf::Version_Falsch)
    Requester_Printf("%s",
                     "Sie Informationen eines älteren Spielstands zu laden! Diesen Spielstand können Sie "
                     "leider nicht mehr einladen."_w);
  char* ergebnis = nullptr;
  const Disk_Mission_Leser leser = Disk_Mission_Leser_Holen();
  if (kopf == Disk_Kopf::Ok && leser) {
    const char* text = leser(datei);
    // The text comes from a file anyone can hand us: bounded, and shown as letters.
    if (text && !Disk_Fehler_Status(datei)) {
      ergebnis = Temp_Sprintf("%.*s", static_cast<int>(strnlen(text, TEMP_STRING_LAENGE - 1)), text);
      Text_Markup_Entschaerfen(ergebnis);
    }
  }
  Disk_Verschluesselung_Aus(datei);
  Disk_Datei_Schliessen(datei);
  return ergebnis;
}

const char* Disk_Szenario_Info_Lesen(const char* name) {
  char pfad[SPIELSTAND_PFAD_LAENGE];
  if (name == nullptr || !pfad_bauen(pfad, App_Pfade.szenario, name, kSzenarioEndung)) return nullptr;
  return Disk_Spielstand_Info_Lesen(pfad);
}

int Disk_Dialog_Speichern(char* pfad, const char* titel, const char* filter) {
  return datei_dialog(pfad, titel, filter, false);
}

int Disk_Dialog_Laden(char* pfad, const char* titel, const char* filter) {
  return datei_dialog(pfad, titel, filter, true);
}
