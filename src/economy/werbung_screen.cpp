/*
 * Decides whether a sponsor's offer dropped on an advertising space can become a contract, and
 * supplies the texts shown about the spaces. A drop reads the club's record into a local copy,
 * asks the hint function for an objection, and goes on to signing only when the hint is empty. The
 * copy serves the check alone and is not written back here.
 */
#include "economy/werbung_screen.h"

#include "economy/werbung.h"
#include "host/cp1252.h"
#include "menu/menue_requester.h"
#include "platform/debug.h"
#include "platform/temp.h"

namespace {

// A slot is rented while it holds an amount, as the contract rules count it.
bool frei(const Werbung_Team_Daten& d, int slot) { return d.betrag[slot] == 0.0f; }

}  // namespace

std::string Werbung_Ablage_Hinweis(const Werbung_Team_Daten& daten, int art, int slot) {
  static const char* const kWohin[WERBUNG_ARTEN] = {"die Bandenwerbung auf eine freie Bande.",
                                                    "die Kamera auf die Kamera.", "das Symbol auf die Tasche.",
                                                    "das Trikot auf die Brust des Spielers."};
  // Tested first because kWohin is indexed with the kind in the next step.
  if (art < 0 || art >= WERBUNG_ARTEN) return "";
  // The range test stands before the kind test, so a drop off the spaces (-1) gets the same hint
  // as a shirt offer on board slot 5.
  if (slot < 0 || slot >= WERBUNG_FLAECHEN || Werbung_Flaeche_Art(slot) != art)
    return std::string("Bitte legen Sie ") + kWohin[art];
  // Reads betrag[slot], which is only valid after the range test above.
  if (!frei(daten, slot)) return "Diese Werbefläche ist bereits vermietet"_w;
  return "";
}

bool Werbung_Screen_Ablegen(int team, int sponsor, int art, int slot) {
  Werbung_Team_Daten d{};
  if (!Werbung_Team_Lesen(team, &d)) return false;
  const std::string hinweis = Werbung_Ablage_Hinweis(d, art, slot);
  if (!hinweis.empty()) {
    Menue_Requester(REQUESTER_MELDUNG, team, hinweis.c_str(), nullptr, nullptr, 0);
    return false;
  }
  return Werbung_Vertrag_Abschliessen(team, sponsor, art, slot);
}

// The caller states whether the space is rented; the club's record is not consulted.
const char* Werbung_Flaechen_Hilfe(int art, bool vermietet) {
  switch (art) {
    case WERBUNG_BANDE:
      return vermietet ? "Glückwunsch ! Diese Bande ist vermietet."_w
                       : "Das ist eine Bande, die Sie noch vermieten können !"_w;
    case WERBUNG_TV:
      return vermietet ? "Die Übertragungsrechte haben Sie momentan vergeben!"_w
                       : "Hier können Sie noch Übertragungsrechte verkaufen !"_w;
    case WERBUNG_AUSRUESTUNG:
      return vermietet ? "Ihre sportliche Ausrüstung ziert das Logo eines Werbepartners !"_w
                       : "Ein Logo auf Ihrer sportlichen Ausrüstung ist vielen Werbepartnern einiges wert !"_w;
    case WERBUNG_TRIKOT:
      return vermietet ? "Für die finanziell wichtige Trikotwerbung haben Sie derzeit einen Werbepartner!"_w
                       : "Mit Trikotwerbung könnten Sie viel Geld einnehmen !"_w;
    default: Debug_Printf("Werbung_Screen_Hilfetext_Flaechen: FEHLER!\n"); return nullptr;
  }
}
