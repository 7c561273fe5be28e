#!/usr/bin/env bash
# Checks that the includes of the sources run one way through the layers:
#  - an engine layer (host < platform < graphics < menu) includes only its own
#    headers and those of the layers below it, never a game subsystem's;
#  - SDL is included in the host layer (and its tests) only;
#  - the top-level start-up (setup/start.h) is included by the programs' entries (main.cpp, saison_main.cpp)
#    alone, so that no module needs it to run or to save.
# Prints each wrong include and fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."

engine=(host platform graphics menu)
fehler=0

melden() {
  echo "$1: $2" >&2
  fehler=1
}

# The project includes of a file, one folder/name per line.
includes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"; }

for i in "${!engine[@]}"; do
  schicht=${engine[$i]}
  erlaubt=" ${engine[*]:0:$((i + 1))} "
  while IFS= read -r -d '' datei; do
    while IFS= read -r inc; do
      ordner=${inc%%/*}
      if [[ $inc == *..* ]]; then
        melden "$datei" "relative include \"$inc\""
      elif [[ $inc == */* && $erlaubt != *" $ordner "* ]]; then
        melden "$datei" "the $schicht layer includes \"$inc\" from above it"
      fi
    done < <(includes "$datei")
  done < <(find "src/$schicht" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

while IFS= read -r treffer; do
  melden "${treffer%%:*}" "SDL outside the host layer"
done < <(grep -rEn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' \
           src tests tools fuzz bench 2>/dev/null | grep -Ev '^(src|tests)/host/')

while IFS= read -r treffer; do
  datei=${treffer%%:*}
  [[ $datei == src/main.cpp || $datei == src/saison_main.cpp || $datei == src/setup/start.cpp ]] && continue
  melden "$datei" "a module includes the top-level start-up"
done < <(grep -rEln --include='*.h' --include='*.cpp' '#[[:space:]]*include[[:space:]]*"setup/start\.h"' src)

if [ "$fehler" -eq 0 ]; then echo "Layers: every include runs one way."; fi
exit "$fehler"
