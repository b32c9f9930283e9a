#!/usr/bin/env bash
# Plays two levels with the bot from a fresh launch, logging every sound request, and fails
# when any request found no file ("play -1 <file>" in the log), listing those files.
set -euo pipefail
runner="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
"$runner" --headless --size 450x800 --seed 2 --bot 2 --data-dir "$out/data" --sound-log "$out/sounds.log" >"$out/run.txt" 2>&1
requests=$(grep -c '^play ' "$out/sounds.log" || true)
missing=$(grep '^play -1 ' "$out/sounds.log" | awk '{print $3}' | sort -u || true)
echo "sound requests: $requests, distinct files: $(grep '^play ' "$out/sounds.log" | awk '{print $3}' | sort -u | wc -l)"
if [ -n "$missing" ]; then
  echo "requests that found no file:"
  echo "$missing"
  exit 1
fi
if [ "$requests" -eq 0 ]; then
  echo "the run asked for no sound at all"
  exit 1
fi
