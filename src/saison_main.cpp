// veltra_saison: starts a new game of an installation through the program's
// own start-up, with no window, and plays seasons with every match unseen;
// prints the progress month by month, each season's final tables and cup
// winners, the time each season took and the peak memory. It saves the game
// at given days and starts from a save game, through the game's own saving
// and loading.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "host/registry_file.h"
#include "host/video.h"
#include "match/spielfeld_szene.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "setup/saison.h"
#include "setup/saison_statistik.h"
#include "setup/spielstand.h"
#include "setup/start.h"

namespace {

constexpr int kBalkenBreite = 30;
constexpr double kMiB = 1024.0 * 1024.0;

int saisons = 1;
int gespielt = 0;
bool balken = false;
std::vector<Saison_Speicherpunkt> speicherpunkte;
double sekunden_gesamt = 0.0;
bool statistik = false;
Saison_Statistik ergebnisse;
std::map<int32_t, int32_t> staerken_beim_start;
Saison_Welt erste_welt;
bool erste_welt_da = false;

void hilfe(std::FILE* aus) {
  std::fputs(
      "Aufruf: veltra_saison [--saisons N] [--seed ZAHL] [--registry DATEI]\n"
      "                      [--laden DATEI] [--speichern DATUM DATEI]...\n"
      "                      [--statistik]\n"
      "  --saisons N       so viele Saisons spielen (1), jede bis zu ihrem 30. Juni\n"
      "  --seed ZAHL       Startwert des Zufalls: derselbe Wert spielt dieselben Saisons\n"
      "  --registry DATEI  die Registry-Datei der Installation (sonst VELTRA_REGISTRY,\n"
      "                    sonst die Demo-Installation des Builds)\n"
      "  --laden DATEI     statt eines neuen Spiels diesen Spielstand laden und\n"
      "                    von seinem Tag an weiterspielen (der Zufall kommt aus ihm)\n"
      "  --speichern DATUM DATEI\n"
      "                    das Spiel am Ende des Tages DATUM (wie 15.10.1999), nach\n"
      "                    seinen Spielen, als Spielstand DATEI speichern; mehrmals\n"
      "                    angebbar\n"
      "  --statistik       nach jeder Saison die Welt: Kontostände, Wechsel, Stärke\n"
      "                    und Alter je Ligastufe, neue Spieler, Zuschauer; am Ende\n"
      "                    die Statistik aller Ligaspiele des Laufs: Tore, Heimsiege,\n"
      "                    Karten je Seite, Verletzungen, Forfaits und wie gut die\n"
      "                    Stärke den Endplatz vorhersagt\n",
      aus);
}

bool zahl(const char* text, long min, long max, long* wert) {
  char* ende = nullptr;
  const long n = std::strtol(text, &ende, 10);
  if (ende == text || *ende != '\0' || n < min || n > max) return false;
  *wert = n;
  return true;
}

void ausgeben(const std::string& cp1252) { std::fputs(veltra::cp1252_to_utf8(cp1252).c_str(), stdout); }

const char* monatsname(int32_t monat, int32_t jahr) {
  return Kalender_Datum_Text_Monatsname(Kalender_Tag_Von_Datum(1, monat, jahr), false);
}

void monat(int saison, int32_t m, int32_t jahr, double anteil) {
  // A new season starts on 1 July: the clubs' strengths it starts with.
  if (statistik && m == 7) {
    staerken_beim_start = Saison_Statistik_Staerken();
    Saison_Welt_Beginnen();
  }
  if (statistik) Saison_Welt_Monat();
  // "1.Oktober 1999" without its day.
  std::string datum = monatsname(m, jahr);
  if (const std::size_t punkt = datum.find('.'); punkt != std::string::npos) datum.erase(0, punkt + 1);
  // Padded by letters, not by the bytes of their UTF-8 form.
  datum = veltra::cp1252_to_utf8(datum + std::string(datum.size() < 16 ? 16 - datum.size() : 0, ' '));
  if (!balken) {
    std::printf("Saison %d/%d  %s %5.1f %%\n", saison + 1, saisons, datum.c_str(), anteil * 100.0);
    std::fflush(stdout);
    return;
  }
  const int voll = static_cast<int>(anteil * kBalkenBreite + 0.5);
  std::printf("\r[%s%s] %3.0f %%  Saison %d/%d  %s", std::string(voll, '#').c_str(),
              std::string(kBalkenBreite - voll, '.').c_str(), anteil * 100.0, saison + 1, saisons, datum.c_str());
  std::fflush(stdout);
}

void saison_ende(const Saison_Bilanz& b) {
  if (balken) std::printf("\r%*s\r", kBalkenBreite + 45, "");
  std::printf("\n=== Saison %d/%02d ===\n\n", b.jahr, (b.jahr + 1) % 100);
  ausgeben(Saison_Bilanz_Text(b));
  if (statistik) {
    Saison_Statistik_Sammeln(b, staerken_beim_start, &ergebnisse);
    const Saison_Welt welt = Saison_Welt_Ziehen(b);
    if (!erste_welt_da) erste_welt = welt, erste_welt_da = true;
    ausgeben(Saison_Welt_Text(welt, erste_welt));
  }
  const double je_verein = b.vereine > 0 ? b.sekunden * 1000.0 / b.vereine : 0.0;
  std::printf("\nZeit der Saison: %.2f s (%d Vereine in Ligen, %.3f ms je Verein)\n\n", b.sekunden, b.vereine,
              je_verein);
  std::fflush(stdout);
  sekunden_gesamt += b.sekunden;
}

void gespeichert(const Saison_Speicherpunkt& p) {
  if (balken) std::printf("\r%*s\r", kBalkenBreite + 45, "");
  const char* datum = Kalender_Datum_Text_Zahlen(Kalender_Tag_Von_Datum(p.tag, p.monat, p.jahr), false);
  if (p.ergebnis == 1)
    std::printf("Spielstand vom %s gespeichert: %s\n", datum, p.datei.c_str());
  else
    std::printf("Spielstand vom %s konnte nicht gespeichert werden: %s\n", datum, p.datei.c_str());
  std::fflush(stdout);
}

// The game loop of this program: the seasons.
void saisons_spielen() {
  if (statistik) {
    staerken_beim_start = Saison_Statistik_Staerken();
    Saison_Welt_Beginnen();
  }
  Saison_Haken haken;
  haken.monat = &monat;
  haken.saison = &saison_ende;
  haken.gespeichert = &gespeichert;
  // Nobody plays the driver's manager: his assistants run his club.
  haken.assistenten = true;
  gespielt = Saison_Spielen(saisons, haken, &speicherpunkte);
}

// A file named on the command line, absolute: the program changes into the
// installation's folder before it saves or loads. Empty when the path does
// not fit the game's path buffers.
std::string datei_pfad(const char* name) {
  std::error_code fehler;
  const std::string pfad = std::filesystem::absolute(name, fehler).lexically_normal().string();
  if (fehler || pfad.size() >= static_cast<std::size_t>(SPIELSTAND_PFAD_LAENGE)) return {};
  return pfad;
}

}  // namespace

int main(int argc, char** argv) {
  // No window, renderer or presenting: what the game draws stays in memory.
  host::set_windowless(true);
  long seed = -1;
  std::string registry, laden;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool wert_da = i + 1 < argc;
    long n = 0;
    Saison_Speicherpunkt punkt;
    if (a == "--hilfe" || a == "--help" || a == "-h") {
      hilfe(stdout);
      return 0;
    } else if (a == "--saisons" && wert_da && zahl(argv[i + 1], 1, 1000, &n)) {
      saisons = static_cast<int>(n);
      ++i;
    } else if (a == "--seed" && wert_da && zahl(argv[i + 1], 0, ZUFALL_MODUL - 1, &n)) {
      seed = n;
      ++i;
    } else if (a == "--statistik") {
      statistik = true;
    } else if (a == "--registry" && wert_da) {
      registry = argv[++i];
    } else if (a == "--laden" && wert_da && !(laden = datei_pfad(argv[i + 1])).empty()) {
      ++i;
    } else if (a == "--speichern" && i + 2 < argc && Saison_Datum_Lesen(argv[i + 1], &punkt) &&
               !(punkt.datei = datei_pfad(argv[i + 2])).empty()) {
      speicherpunkte.push_back(punkt);
      i += 2;
    } else if ((a == "--laden" && wert_da) || (a == "--speichern" && i + 2 < argc)) {
      // The option is known; what is wrong is its path (or the date before it).
      const char* pfad = argv[a == "--laden" ? i + 1 : i + 2];
      if (a == "--speichern" && !Saison_Datum_Lesen(argv[i + 1], &punkt))
        std::fprintf(stderr, "veltra_saison: unbekanntes Datum \"%s\" bei --speichern\n", argv[i + 1]);
      else
        std::fprintf(stderr, "veltra_saison: der Pfad bei %s ist zu lang (höchstens %d Zeichen): \"%s\"\n", a.c_str(),
                     SPIELSTAND_PFAD_LAENGE - 1, pfad);
      return 2;
    } else {
      std::fprintf(stderr, "veltra_saison: unbekannte oder unvollständige Angabe \"%s\"\n", a.c_str());
      hilfe(stderr);
      return 2;
    }
  }
  if (!registry.empty())
    host::registry_use_file(registry);
  else if (const char* env = std::getenv("VELTRA_REGISTRY"); !env || !*env)
    host::registry_use_file(VELTRA_SAISON_DEMO "/registry.txt");
  if (seed >= 0) Zufall_Start_Festlegen(static_cast<int32_t>(seed));
  balken = host::stdout_is_terminal();

  Module_Verdrahten();
  // Nobody follows the match days here: they run without the ticker, whose
  // page would only be drawn into memory.
  Spielfeld_Ticker_Frame = &Spielfeld_Ticker_Frame_Standard;
  Spiel_Schleife = &saisons_spielen;
  // The installation's save folder is the player's: no autosave goes there.
  Disk_Autosaves_An = false;
  // A save game named on the command line is loaded by the start-up itself.
  if (laden.empty()) Saison_Neues_Spiel_Bedienen();
  const int code = WinMain(nullptr, nullptr, laden.c_str(), 1);
  host::window_close();

  if (statistik && gespielt > 0) {
    ausgeben(Saison_Statistik_Text(ergebnisse));
    std::printf("\n");
  }
  // A save the game refused was said on standard error, with its reason.
  bool alle_gespeichert = true;
  for (const Saison_Speicherpunkt& p : speicherpunkte) {
    if (p.ergebnis != -1) {
      alle_gespeichert = alle_gespeichert && p.ergebnis == 1;
      continue;
    }
    std::printf("Der %d.%d.%d wurde nicht gespielt: %s nicht gespeichert\n", p.tag, p.monat, p.jahr, p.datei.c_str());
    alle_gespeichert = false;
  }
  std::printf("%d von %d Saisons gespielt in %.2f s; Speicherspitze %.1f MiB\n", gespielt, saisons, sekunden_gesamt,
              static_cast<double>(host::peak_memory()) / kMiB);
  if (code != 0) return code;
  return gespielt == saisons && alle_gespeichert ? 0 : 1;
}
