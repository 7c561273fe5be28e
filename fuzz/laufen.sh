#!/bin/sh
# laufen.sh TARGET CORPUS NAME (replay | SECONDS) [TARGET OPTIONS...]
#
# replay: runs TARGET once over each input of its saved corpus. SECONDS: fuzzes
# it that long on a scratch copy of the corpus. Further arguments go to the
# target (a larger -max_len for inputs of more than 1 MB). Everything happens below the
# current folder (the build tree): the target's temporary files (TMPDIR) stay
# there and go when it ends, and what it finds (crash-, leak-, timeout- and
# slow-unit- inputs) is kept in funde/NAME/ and printed, for CI to show and keep.
set -u
ziel=$1 korpus=$2 name=$3 art=$4
shift 4
arbeit="arbeit_$name"
rm -rf "$arbeit" "funde/$name"
mkdir -p "$arbeit/korpus" "$arbeit/tmp" "funde/$name"
if [ "$art" = replay ]; then
  TMPDIR="$PWD/$arbeit/tmp" "$ziel" -runs=0 -artifact_prefix="funde/$name/" "$@" "$korpus"
else
  cp -r "$korpus/." "$arbeit/korpus/" 2>/dev/null
  TMPDIR="$PWD/$arbeit/tmp" "$ziel" -max_total_time="$art" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="funde/$name/" "$@" "$arbeit/korpus"
fi
rc=$?
rm -rf "$arbeit"
for f in "funde/$name"/*; do
  [ -f "$f" ] || continue
  echo "== found by fuzz_$name, kept as $PWD/$f:"
  od -A x -t x1z -v "$f" | head -n 64
done
exit $rc
