#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
# With no display it says so and runs the headless demo: the bot plays for three minutes and
# the pictures it takes go to demo/ in the data folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
"$here/scripts/setup.sh" "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target frostlark
exec "$build/frostlark" "$@"
