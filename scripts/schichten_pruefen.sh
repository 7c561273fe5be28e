#!/usr/bin/env bash
# Checks that the includes of the sources run one way through the layers:
#  - an engine layer (host < platform < graphics < menu) includes only its own
#    headers and those of the layers below it, never a game subsystem's;
#  - the game's folders stand in layers above the engine (records < rules <
#    course of the game < screens < start-up), and a module includes only its
#    own layer's headers and those below (a call that must go up is a hook
#    set at start-up);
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
  cp -r docs "$kopie/docs"
  if ! scripts/schichten_pruefen.sh "$kopie" >/dev/null 2>"$kopie/log"; then
    cat "$kopie/log" >&2
    echo "Self-test: the check fails on the sources as they are." >&2
    exit 1
  fi
  # Each case: a file, the line put into it, what the check must say.
  faelle=(
    "src/records/spieler.cpp|#include \"match/spieltag.h\"|the records layer includes \"match/spieltag.h\" from the course layer above it"
    "src/records/spieler.cpp|#include \"model/spieler_routinen.h\"|the records layer includes \"model/spieler_routinen.h\" from the rules layer above it"
    "src/squad/assi_taktik.cpp|#include \"setup/saison.h\"|the rules layer includes \"setup/saison.h\" from the start layer above it"
    "src/squad/assi_taktik.cpp|#include \"model/team_routinen.h\"|the rules folder squad includes \"model/team_routinen.h\" from the rules folder model above it"
    "src/match/spielfeld_linien.cpp|#include \"screens/squad/spieler_einsetzen.h\"|the course layer includes \"screens/squad/spieler_einsetzen.h\" from the screens layer above it"
    "src/screens/kit/bild_wappen.cpp|#include \"setup/spielstand.h\"|the screens layer includes \"setup/spielstand.h\" from the start layer above it"
    "src/records/bank.cpp|#include \"graphics/mauszeiger.h\"|a module of the game's logic sets the mouse pointer"
    "src/setup/zeit.cpp|#include \"graphics/mauszeiger.h\"|a module of the game's logic sets the mouse pointer"
    "src/graphics/font.cpp|#include \"records/team.h\"|the graphics layer includes \"records/team.h\" from above it"
    "src/match/haken.h|extern void (*Spielfeld_Neuer_Haken)();|the hook Spielfeld_Neuer_Haken has no row in the hook table"
    "src/match/spieltag.h|extern void (*Spieltag_Neuer_Haken)();|a hook declared outside the layers' haken.h"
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
# The game's folders stand in layers above the engine, and the build gives
# each only the include folders of its own layer and those below
# (CMakeLists.txt), so most wrong includes do not even compile:
#  records  the records of clubs, players, managers, staff, competitions and
#           matches, the date, the bank's and the news store's records, with
#           their accessors, configuration readers and save blocks, and the
#           plain queries over them (src/records);
#  rules    the routines that change them: player, team and money routines, the
#           assistants, the results of a competition and its rules (src/model,
#           season, economy, squad, league);
#  course   the calendar's table of routines, the match day, the match engine
#           and the match view's engine side (src/match);
#  screens  screens a player works in, above the logic they show (src/screens);
#  start    start-up, the set-up of a new game and the editor, saving and
#           loading, the season driver and the game loop (src/setup).
schichten=(records rules course screens start)
declare -A schicht_von=(
  [records]=records [model]=rules [season]=rules [economy]=rules [squad]=rules [league]=rules
  [match]=course [screens]=screens [setup]=start
)

declare -A nummer_von=()
for i in "${!schichten[@]}"; do nummer_von[${schichten[$i]}]=$i; done

# Within the rules the folders stand in one order too, from the bottom: the
# assistants (squad) below the player and club routines (model) that call
# them, below a competition's results and season (season), below money,
# the arbiter, stadiums and careers (economy), below the statistics over all
# of it (league). A rule includes rules of its own folder and those below.
# The calls against that order, each with its reason (the module that calls,
# the module it calls); a new one needs its row here and in
# docs/architektur.md, or a hook.
regel_ordner=(squad model season economy league)
declare -A regel_rang=()
for i in "${!regel_ordner[@]}"; do regel_rang[${regel_ordner[$i]}]=$i; done
declare -A gegen_die_ordnung=(
  # A new or removed player takes the arbiter's open offers for him along.
  ["model/spieler_erzeugen economy/richter"]=1
  # A player's day files and settles the offers for him (a contract's end).
  ["model/spieler_routinen economy/richter"]=1
  # A computer club's wage budget counts its sponsor's flat sum.
  ["model/team_liga economy/werbung"]=1
  # The club's week and month close its camps and its sponsor contracts.
  ["model/team_routinen economy/trainingslager"]=1
  ["model/team_routinen economy/werbung"]=1
  # The assistants sell and search through the arbiter.
  ["squad/assis economy/richter"]=1
  ["squad/spieler_suche economy/richter"]=1
)
# Sets `schicht` to the layer of the folder of file `$1` (folder/name.ext),
# empty when it is no game module. No subshells: the check runs often.
modul_schicht() {
  schicht=${schicht_von[${1%%/*}]:-}
}

spiel_ordner=()
for ordner in "${!schicht_von[@]}"; do
  [ -d "$wurzel/src/$ordner" ] && spiel_ordner+=("$wurzel/src/$ordner")
done
# One pass over every include of the game's folders: "path:folder/name".
while IFS= read -r treffer; do
  pfad=${treffer%%:*}
  inc=${treffer#*:}
  datei=${pfad#"$wurzel"/src/}
  modul_schicht "$datei"
  von=$schicht
  if [[ $inc == graphics/mauszeiger.h && ( $von == records || $von == rules || $von == course ||
    ${datei%.*} == setup/zeit ) ]]; then
    melden "src/$datei" "a module of the game's logic sets the mouse pointer"
    continue
  fi
  modul_schicht "$inc"
  [ -n "$schicht" ] || continue
  if [[ $von == rules && $schicht == rules ]]; then
    unten=${datei%%/*}
    oben=${inc%%/*}
    [ "${regel_rang[$oben]}" -le "${regel_rang[$unten]}" ] && continue
    if [ -n "${gegen_die_ordnung["${datei%.*} ${inc%.*}"]:-}" ]; then
      gegen_die_ordnung["${datei%.*} ${inc%.*}"]=2
      continue
    fi
    melden "src/$datei" "the rules folder $unten includes \"$inc\" from the rules folder $oben above it"
    continue
  fi
  [ "${nummer_von[$schicht]}" -le "${nummer_von[$von]}" ] && continue
  melden "src/$datei" "the $von layer includes \"$inc\" from the $schicht layer above it"
done < <(includes "${spiel_ordner[@]}")
# A row whose call is gone goes too, so that the table names only calls there are.
for zeile in "${!gegen_die_ordnung[@]}"; do
  [ "${gegen_die_ordnung[$zeile]}" = 2 ] ||
    melden scripts/schichten_pruefen.sh "the row \"$zeile\" of gegen_die_ordnung names no include"
done

while IFS= read -r treffer; do
  melden "${treffer%%:*}" "SDL outside the host layer"
done < <(cd "$wurzel" && grep -rEn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' \
           src tests tools fuzz bench 2>/dev/null | grep -Ev '^(src|tests)/host/')

while IFS= read -r treffer; do
  datei=${treffer%%:*}
  [[ $datei == src/main.cpp || $datei == src/saison_main.cpp || $datei == src/setup/start.cpp ]] && continue
  melden "$datei" "a module includes the top-level start-up"
done < <(cd "$wurzel" && grep -rEln --include='*.h' --include='*.cpp' '#[[:space:]]*include[[:space:]]*"setup/start\.h"' src)

# Every hook declared in a layer's haken.h has its row in the architecture
# notes' hook table, and no header outside the haken.h files declares one (the
# start-up's own seams in src/setup excepted: nothing stands above it).
if [ -f "$wurzel/docs/architektur.md" ]; then
  while IFS= read -r treffer; do
    name=${treffer#*:}
    grep -qF "| \`$name\` |" "$wurzel/docs/architektur.md" ||
      melden "${treffer%%:*}" "the hook $name has no row in the hook table of docs/architektur.md"
  done < <(cd "$wurzel" && grep -HE '^extern ' src/*/haken.h src/*/*/haken.h 2>/dev/null |
             sed -E 's/^([^:]*):extern .*\(\*([A-Za-z_0-9]+)\).*/\1:\2/; s/^([^:]*):extern [A-Za-z_0-9]+ ([A-Za-z_0-9]+);.*/\1:\2/')
fi
while IFS= read -r treffer; do
  melden "${treffer%%:*}" "a hook declared outside the layers' haken.h"
done < <(cd "$wurzel" && grep -rEn --include='*.h' '^extern [^"]*(\(\*|Anbindung |_Haken )' src |
           grep -Ev '^src/([^:]*/)?haken\.h:|^src/setup/')

if [ "$fehler" -eq 0 ]; then
  echo "Layers: every include runs one way."
fi
exit "$fehler"
