#!/usr/bin/env bash
# Long headless runs of the autoplay bot: an hour of play (216,000 frames) and six minutes
# (21,600 frames), the same seed and fresh saves for both, each under /usr/bin/time -v.
# Reports peak memory (max RSS), the memory held at the end of the run, and the mean time per
# frame of the frame loop (leaving out the frames that load a scene: the hour restarts more
# often), and checks the targets: the hour peaks at no more than 64 MB and no more than 5 %
# above the six minutes (at its peak and at its end), and is no slower per frame (within 3 %,
# the spread left between the fastest of a few runs of the same thing). Exits 1 when a target
# is missed.
# Usage: scripts/long-run.sh [build-dir]   (SEED=n picks the run, default 1; REPEATS=n how
# often each is run, default 3)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
seed="${SEED:-1}"
repeats="${REPEATS:-3}"

"$here/scripts/setup.sh" "$build" >/dev/null
if [ ! -x /usr/bin/time ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends time
fi
cmake --build "$build" -j "$(nproc)" --target frostlark
exe="$build/frostlark"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# once NAME FRAMES: one run; sets rss_kb, end_kb, us_per_frame, wall, crashes, most_placed
once() {
  local name="$1" frames="$2"
  /usr/bin/time -v -o "$work/$name.time" \
    "$exe" --headless --autoplay --frames "$frames" --seed "$seed" --data-dir "$work/$name-saves" \
    >"$work/$name.log" 2>&1 &
  local timer=$! game=""
  # The peak comes at start-up, when the sounds are rendered; what the run holds once it
  # plays is read every second, and the last reading is kept.
  end_kb=0
  while kill -0 "$timer" 2>/dev/null; do
    [ -z "$game" ] && game="$(pgrep -P "$timer" || true)"
    if [ -n "$game" ]; then
      end_kb="$(awk '/^VmRSS:/ {print $2}' "/proc/$game/status" 2>/dev/null || echo "$end_kb")"
    fi
    sleep 1
  done
  wait "$timer"
  rss_kb="$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/$name.time")"
  wall="$(awk -F': ' '/Elapsed \(wall clock\) time/ {print $2}' "$work/$name.time")"
  us_per_frame="$(sed -n 's/^frostlark: stopped after [0-9]* frames, [0-9.]* us a frame (\([0-9.]*\) us without .*$/\1/p' "$work/$name.log")"
  crashes="$(grep -c '^autoplay: crash' "$work/$name.log" || true)"
  most_placed="$(sed -n 's/^autoplay: crash .*, \([0-9]*\) obstacles placed$/\1/p' "$work/$name.log" | sort -n | tail -1)"
  local errors
  errors="$(grep -c '^\[error\]' "$work/$name.log" || true)"
  if [ "$errors" -gt 0 ]; then
    echo "$name: $errors error lines in the log, the first:" >&2
    grep -m 3 '^\[error\]' "$work/$name.log" >&2
  fi
}

# run NAME FRAMES: the same run (same seed, fresh saves) $repeats times, as speed on a shared
# machine wavers by a tenth or more from one run to the next: the memory is the most any
# repeat held, the time per frame the fastest repeat's, the least disturbed.
run() {
  local name="$1" frames="$2" r best_us="" most_rss=0 most_end=0
  for r in $(seq "$repeats"); do
    echo "$name, run $r of $repeats: $frames frames of autoplay (seed $seed)..." >&2
    once "$name-$r" "$frames"
    most_rss=$(( rss_kb > most_rss ? rss_kb : most_rss ))
    most_end=$(( end_kb > most_end ? end_kb : most_end ))
    if [ -z "$best_us" ] || awk "BEGIN { exit !($us_per_frame < $best_us) }"; then best_us=$us_per_frame; fi
  done
  rss_kb=$most_rss end_kb=$most_end us_per_frame=$best_us
}

run six-minutes 21600
short_rss=$rss_kb short_end=$end_kb short_us=$us_per_frame short_wall=$wall short_crashes=$crashes short_placed=$most_placed
run hour 216000
long_rss=$rss_kb long_end=$end_kb long_us=$us_per_frame long_wall=$wall long_crashes=$crashes long_placed=$most_placed

mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
printf '\n%-12s %10s %13s %11s %10s %8s  %s\n' run "max RSS" "RSS at end" "us a frame" "wall (last)" crashes \
  "most obstacles placed in a run"
printf '%-12s %7s MB %10s MB %11s %10s %8s  %s\n' "six minutes" "$(mb "$short_rss")" "$(mb "$short_end")" "$short_us" \
  "$short_wall" "$short_crashes" "${short_placed:-no crash}"
printf '%-12s %7s MB %10s MB %11s %10s %8s  %s\n' "hour" "$(mb "$long_rss")" "$(mb "$long_end")" "$long_us" \
  "$long_wall" "$long_crashes" "${long_placed:-no crash}"

missed=0
check() {  # check DESCRIPTION AWK-CONDITION
  if awk "BEGIN { exit !($2) }"; then echo "ok:     $1"; else echo "MISSED: $1"; missed=1; fi
}
percent() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f", (b > 0 ? 100 * (a - b) / b : 0) }'; }
growth="$(percent "$long_rss" "$short_rss")"
end_growth="$(percent "$long_end" "$short_end")"
echo
check "the hour peaks at no more than 64 MB ($(mb "$long_rss") MB)" "$long_rss <= 64 * 1024"
check "the hour peaks no more than 5 % above the six minutes ($growth %)" "$long_rss <= 1.05 * $short_rss"
check "the hour ends holding no more than 5 % above the six minutes ($end_growth %)" "$long_end <= 1.05 * $short_end"
check "the hour is no slower per frame ($long_us against $short_us us)" "$long_us <= 1.03 * $short_us"
exit $missed
