#!/usr/bin/env bash
# Makes the README's pictures again: the start screen and a run a little later, played by
# the bot headless with a fixed seed on fresh saves.
# Usage: scripts/readme-pictures.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
cmake --build "$build" --target frostlark >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/frostlark" --headless --autoplay --seed 7 --frames 1500 --data-dir "$work/saves" \
  --shots "$work/shots" --shot-frames 40,1500 >/dev/null
mkdir -p "$here/docs"
cp "$work/shots/frame-000040.png" "$here/docs/start.png"
cp "$work/shots/frame-001500.png" "$here/docs/run.png"
echo "wrote docs/start.png and docs/run.png"
