#!/usr/bin/env bash
# Measures how much of a core the game takes while the player thinks: starts
# the program on a private X display with a save game that resumes at the
# managers' menus, lets it settle, then reads its CPU time over a span of wall
# time. Prints the share of one core in per cent.
#   scripts/leerlauf_messen.sh <veltra binary> <registry file> <save game> [seconds]
set -euo pipefail
programm=$1 registry=$2 spielstand=$3 sekunden=${4:-10}
command -v Xvfb >/dev/null || { echo "Xvfb fehlt" >&2; exit 2; }
nummer=$((90 + RANDOM % 100))
Xvfb ":$nummer" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=":$nummer" SDL_AUDIODRIVER=dummy VELTRA_REGISTRY="$registry" "$programm" "$spielstand" >/dev/null 2>&1 &
spiel=$!
# Loading and the first drawing of the menus.
sleep 8
takte=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$spiel/stat"; }
vorher=$(cpu)
sleep "$sekunden"
nachher=$(cpu)
kill -TERM "$spiel" 2>/dev/null || true
wait "$spiel" 2>/dev/null || true
awk -v d=$((nachher - vorher)) -v t="$takte" -v s="$sekunden" 'BEGIN { printf "%.1f %% eines Kerns im Leerlauf (%d Takte in %d s)\n", 100 * d / t / s, d, s }'
