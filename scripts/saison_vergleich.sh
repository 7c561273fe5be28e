#!/usr/bin/env bash
# Plays the same seasons with two builds of veltra_saison and compares what
# they leave: every league's final table, the cup winners, the squads' summary
# and (with --statistik) the figures. Only the lines that carry times (the
# month lines, a season's wall time, the run's total and peak memory) are left
# out. A change to how fast the game runs must leave all of it as it was.
#
#   scripts/saison_vergleich.sh ALT NEU [veltra_saison options]
#
# ALT and NEU are veltra_saison programs (say, one copied aside before the
# change and the one of the build folder now), or the saved output of an
# earlier run with the same options (a file that is not executable); the
# options go to both, by
# default `--saisons 2 --seed 42` (the demo the build generates). The large
# league system with a fixed seed:
#
#   scripts/saison_vergleich.sh /tmp/veltra_saison_alt build-release/veltra_saison \
#     --registry build-release/gross/registry.txt --saisons 1 --seed 7
#
# Exit code 0 when both runs end alike, 1 with the differences otherwise.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "Aufruf: $0 ALT NEU [Optionen für veltra_saison]" >&2
  exit 2
fi
alt="$1"
neu="$2"
shift 2
optionen=("$@")
[ ${#optionen[@]} -gt 0 ] || optionen=(--saisons 2 --seed 42)

ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT

# Both at once: each is a whole season driver run of its own.
spielen() {
  if [ -f "$1" ] && [ ! -x "$1" ]; then
    cp "$1" "$2"
  else
    "$1" "${optionen[@]}" >"$2"
  fi
}
spielen "$alt" "$ordner/alt.txt" &
pid_alt=$!
spielen "$neu" "$ordner/neu.txt" &
pid_neu=$!
wait "$pid_alt"
wait "$pid_neu"

ohne_zeiten() {
  grep -v -E '^Saison [0-9]+/[0-9]+ |^Zeit der Saison:|Saisons gespielt in' "$1"
}
ohne_zeiten "$ordner/alt.txt" >"$ordner/alt.tabellen"
ohne_zeiten "$ordner/neu.txt" >"$ordner/neu.tabellen"

if diff -u "$ordner/alt.tabellen" "$ordner/neu.tabellen"; then
  echo "gleich: $(grep -c . "$ordner/neu.tabellen") Zeilen (${optionen[*]})"
  grep -E 'Zeit der Saison:|Saisons gespielt in' "$ordner/alt.txt" | sed 's/^/  alt: /'
  grep -E 'Zeit der Saison:|Saisons gespielt in' "$ordner/neu.txt" | sed 's/^/  neu: /'
else
  echo "VERSCHIEDEN (${optionen[*]})" >&2
  exit 1
fi
