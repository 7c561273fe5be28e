#!/usr/bin/env bash
# Checks that the includes of the sources run one way through the layers:
#  - an engine layer (host < platform < graphics < menu) includes only its own
#    headers and those of the layers below it, never a game subsystem's;
#  - the game's modules stand in layers above the engine (records < rules <
#    course of the game < screens < start-up), and a module includes only its
#    own layer's headers and those below (the table below says which module
#    stands where; a call that must go up is a hook set at start-up);
#  - no module of the game's logic, nor the game loop, sets the mouse
#    pointer: that is the screens' business (the loop says what goes on
#    through menu/menue_zeiger.h);
#  - SDL is included in the host layer (and its tests) only;
#  - the top-level start-up (setup/start.h) is included by the programs' entries (main.cpp, saison_main.cpp)
#    alone, so that no module needs it to run or to save.
# Prints each wrong include and fails when there is one.
#
#   scripts/schichten_pruefen.sh               checks this checkout
#   scripts/schichten_pruefen.sh ORDNER        checks the sources under ORDNER/src
#   scripts/schichten_pruefen.sh --selbsttest  shows that the check passes on this
#                                              checkout and fails on an include put
#                                              the wrong way into a copy of it
set -uo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--selbsttest" ]; then
  kopie=$(mktemp -d)
  trap 'rm -rf "$kopie"' EXIT
  cp -r src "$kopie/src"
  if ! scripts/schichten_pruefen.sh "$kopie" >/dev/null 2>"$kopie/log"; then
    cat "$kopie/log" >&2
    echo "Self-test: the check fails on the sources as they are." >&2
    exit 1
  fi
  # Each case: a file, the line put into it, what the check must say.
  faelle=(
    "src/model/spieler.cpp|#include \"season/spieltag.h\"|the records layer includes \"season/spieltag.h\" from the course layer above it"
    "src/squad/assi_taktik.cpp|#include \"setup/saison.h\"|the rules layer includes \"setup/saison.h\" from the start layer above it"
    "src/match/spielfeld_linien.cpp|#include \"squad/spieler_einsetzen.h\"|the course layer includes \"squad/spieler_einsetzen.h\" from the screens layer above it"
    "src/economy/bank.cpp|#include \"graphics/mauszeiger.h\"|a module of the game's logic sets the mouse pointer"
    "src/season/zeit.cpp|#include \"graphics/mauszeiger.h\"|a module of the game's logic sets the mouse pointer"
    "src/graphics/font.cpp|#include \"model/team.h\"|the graphics layer includes \"model/team.h\" from above it"
  )
  for fall in "${faelle[@]}"; do
    IFS='|' read -r datei zeile erwartet <<<"$fall"
    printf '%s\n' "$zeile" >>"$kopie/$datei"
    if scripts/schichten_pruefen.sh "$kopie" >/dev/null 2>"$kopie/log"; then
      echo "Self-test: the check passes with $zeile in $datei." >&2
      exit 1
    fi
    if ! grep -qF "$datei: $erwartet" "$kopie/log"; then
      echo "Self-test: for $zeile in $datei the check said:" >&2
      cat "$kopie/log" >&2
      exit 1
    fi
    cp "$datei" "$kopie/$datei"
  done
  echo "Self-test: the check passes on the sources and fails on each wrong include."
  exit 0
fi

wurzel=${1:-.}

engine=(host platform graphics menu)
fehler=0

melden() {
  echo "$1: $2" >&2
  fehler=1
}

# Every project include of the files under the given folders, one
# "path:folder/name" a line, in one pass (the check runs often, on a busy machine).
includes() {
  grep -rHE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' "$@" |
    sed 's/^\([^:]*\):[^"]*"\([^"]*\)".*/\1:\2/'
}

for i in "${!engine[@]}"; do
  schicht=${engine[$i]}
  erlaubt=" ${engine[*]:0:$((i + 1))} "
  while IFS= read -r treffer; do
    datei=${treffer%%:*}
    datei=${datei#"$wurzel"/}
    inc=${treffer#*:}
    ordner=${inc%%/*}
    if [[ $inc == *..* ]]; then
      melden "$datei" "relative include \"$inc\""
    elif [[ $inc == */* && $erlaubt != *" $ordner "* ]]; then
      melden "$datei" "the $schicht layer includes \"$inc\" from above it"
    fi
  done < <(includes "$wurzel/src/$schicht")
done

# ---- the game's layers ----------------------------------------------------------
#
# A module (its .h and .cpp) stands in one layer; a folder's modules stand in
# the layer of the folder unless they are named on their own. The folders
# mix layers, so the cut goes by module:
#  records  the records of clubs, players, managers, staff, competitions and
#           matches, the date, the bank's and the news store's records, and the
#           plain queries over them (a team's strength, a table);
#  rules    the routines that change them: player, team and money routines, the
#           assistants, the results of a competition and its rules;
#  course   the calendar's table of routines, the match day, the match engine;
#  screens  screens a player works in, above the logic they show;
#  start    start-up, the set-up of a new game, saving and loading, the season
#           driver and the game loop.
schichten=(records rules course screens start)
declare -A schicht_von=(
  [model]=rules [season]=records [match]=course [matchview]=course
  [squad]=rules [economy]=rules [league]=records [setup]=start
)
module_setzen() {
  local schicht=$1
  shift
  for m in "$@"; do schicht_von[$m]=$schicht; done
}
module_setzen records model/team model/assi_anfrage model/spieler model/teamspieler model/manager model/personal model/satz_puffer \
  model/wert_zugriff model/spieler_raum model/team_staerke economy/bank economy/news economy/stadion squad/option
# The bank's state, shared by its records and the routines that change it.
module_setzen records economy/bank_intern
module_setzen rules season/wettbewerb_regeln season/wettbewerb_ergebnis season/wettbewerb_saison season/spiele_statistik
module_setzen rules league/statistik_serien
module_setzen course season/kalender_routinen season/spieltag squad/runde_abschluss
module_setzen course season/wettbewerb_haltung
module_setzen screens squad/spieler_einsetzen squad/spieler_hilfetext setup/bild_wappen setup/manager_kopf \
  squad/spieler_einsetzen_liste squad/spieler_einsetzen_taktik squad/spieler_kontext league/ligen_tabelle \
  league/ligen_tabelle_text league/ligen_tabelle_grafik league/ligen_tabelle_intern
module_setzen screens league/praesentation league/praesentation_bild league/saison_ende
module_setzen screens squad/spieler_screen squad/spieler_vertrag squad/spieler_versicherung_seite squad/spieler_seiten_intern squad/seiten_zeichnen
module_setzen screens squad/spieler_entwicklung
module_setzen screens economy/auktion_fenster
module_setzen screens economy/stadion_screen economy/karriere_screen economy/werbung_screen economy/trainingslager_screen
module_setzen screens economy/wirtschaft_screens economy/post_screen economy/motivation_screen economy/rollbalken
module_setzen screens squad/training_screen squad/personal_screen squad/sonstige_screens
module_setzen screens squad/jugendarbeit
module_setzen screens squad/spieler_suche_screen squad/spielervergleich
module_setzen screens league/statistik_screen
module_setzen screens matchview/spielszene matchview/spielszene_akteure matchview/stadion_szene
module_setzen screens league/kalender_screen league/auslosung
module_setzen screens league/teamvergleich economy/stadion_statistik
module_setzen screens matchview/teamscreen matchview/teamscreen_feld matchview/spielszene_team
module_setzen screens matchview/spielszene_panels matchview/standard_fenster matchview/spielszene_tabelle
module_setzen screens matchview/teamscreen_bank matchview/teamscreen_liste matchview/teamscreen_anweisungen matchview/teamscreen_motivation
module_setzen screens matchview/wettbewerb_screen matchview/wettbewerb_liste matchview/spieldaten matchview/spieler_kontext_menue
module_setzen screens matchview/teamscreen_daten matchview/teamscreen_phasen
module_setzen screens setup/trikot_figur
module_setzen start season/zeit

declare -A nummer_von=()
for i in "${!schichten[@]}"; do nummer_von[${schichten[$i]}]=$i; done
# Sets `schicht` to the layer of the module of file `$1` (folder/name.ext),
# empty when it is no game module. No subshells: the check runs often.
modul_schicht() {
  local modul=${1%.*}
  schicht=${schicht_von[$modul]:-${schicht_von[${modul%%/*}]:-}}
}

spiel_ordner=()
for ordner in "${!schicht_von[@]}"; do
  [[ $ordner != */* && -d "$wurzel/src/$ordner" ]] && spiel_ordner+=("$wurzel/src/$ordner")
done
# One pass over every include of the game's folders: "path:folder/name".
while IFS= read -r treffer; do
  pfad=${treffer%%:*}
  inc=${treffer#*:}
  datei=${pfad#"$wurzel"/src/}
  modul_schicht "$datei"
  von=$schicht
  if [[ $inc == graphics/mauszeiger.h && ( $von == records || $von == rules || $von == course ||
    ${datei%.*} == season/zeit ) ]]; then
    melden "src/$datei" "a module of the game's logic sets the mouse pointer"
    continue
  fi
  modul_schicht "$inc"
  [ -n "$schicht" ] || continue
  [ "${nummer_von[$schicht]}" -le "${nummer_von[$von]}" ] && continue
  melden "src/$datei" "the $von layer includes \"$inc\" from the $schicht layer above it"
done < <(includes "${spiel_ordner[@]}")

while IFS= read -r treffer; do
  melden "${treffer%%:*}" "SDL outside the host layer"
done < <(cd "$wurzel" && grep -rEn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' \
           src tests tools fuzz bench 2>/dev/null | grep -Ev '^(src|tests)/host/')

while IFS= read -r treffer; do
  datei=${treffer%%:*}
  [[ $datei == src/main.cpp || $datei == src/saison_main.cpp || $datei == src/setup/start.cpp ]] && continue
  melden "$datei" "a module includes the top-level start-up"
done < <(cd "$wurzel" && grep -rEln --include='*.h' --include='*.cpp' '#[[:space:]]*include[[:space:]]*"setup/start\.h"' src)

if [ "$fehler" -eq 0 ]; then
  echo "Layers: every include runs one way."
fi
exit "$fehler"
