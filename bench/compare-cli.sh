#!/usr/bin/env bash
# Times tavrin-cli against perl and cp on a 1,000,000-line CP932 file, side by side in
# one run, and checks the targets: at least 10 times faster than the perl line, at most
# 5 times the time of cp, peak memory at most 2.5 times the file's size.
#
# Usage: bench/compare-cli.sh [TAVRIN_CLI [DATA_FOLDER]]
#   TAVRIN_CLI   the tool to time (default: build/cli/tavrin-cli)
#   DATA_FOLDER  where the generated file is kept between runs (default: build/bench-data)
# Each command runs ROUNDS times (default 5), interleaved; the best time counts, so that
# a busy machine disturbs the comparison as little as it can.
# Exit status: 0 when every target is met, 1 when one is missed, 2 when the run failed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-build/cli/tavrin-cli}
data=${2:-build/bench-data}
rounds=${ROUNDS:-5}
lines=1000000

fail() { echo "compare-cli: $*" >&2; exit 2; }
[ -x "$cli" ] || fail "no tavrin-cli at $cli (build it first)"
[ -x /usr/bin/time ] || fail "/usr/bin/time is missing (Debian package: time)"
command -v perl >/dev/null || fail "perl is missing"

mkdir -p "$data"
input=$data/lines-cp932.txt
if [ ! -s "$input" ] || [ "$here/gen-cp932.pl" -nt "$input" ]; then
  echo "Generating $lines lines of CP932 text into $input ..."
  perl "$here/gen-cp932.pl" "$lines" "$input.part" && mv "$input.part" "$input"
fi
size=$(stat -c %s "$input")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same renumbering as --renumber=100: the last digit run of every line becomes a
# counter from 100, in decimal; lines without a digit are passed over. (The counter
# stays far below 2^31 here, where %d would turn negative.)
perl_renumber='BEGIN { $n = 100 } s/[0-9]+(?=[^0-9]*$)/$n++/e'

run_cp() { cp "$input" "$work/cp.out"; }
run_perl() { perl -pe "$perl_renumber" "$input" >"$work/perl.out"; }
run_tavrin() { "$cli" --renumber=100 "$input" --output="$work/tavrin.out"; }

# Milliseconds that one run of a command takes, wall clock.
time_ms() {
  local start end
  start=$(date +%s%N)
  "$@"
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

best_cp=999999 best_perl=999999 best_tavrin=999999
for ((round = 1; round <= rounds; round++)); do
  t=$(time_ms run_cp); ((t < best_cp)) && best_cp=$t
  t=$(time_ms run_perl); ((t < best_perl)) && best_perl=$t
  t=$(time_ms run_tavrin); ((t < best_tavrin)) && best_tavrin=$t
done

cmp -s "$work/perl.out" "$work/tavrin.out" ||
  fail "perl's output differs from tavrin-cli's: the comparison would not be fair"

peak_kb=$(/usr/bin/time -v "$cli" --renumber=100 "$input" --output="$work/tavrin.out" 2>&1 >/dev/null |
  awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }')
[ -n "$peak_kb" ] || fail "could not read tavrin-cli's peak memory"

# Ratio a/b with two decimals, and whether it meets a target (ge or le).
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
meets() { awk -v r="$1" -v t="$3" -v op="$2" 'BEGIN { exit !(op == "ge" ? r >= t : r <= t) }'; }

speedup=$(ratio "$best_perl" "$best_tavrin")
vs_cp=$(ratio "$best_tavrin" "$best_cp")
memory=$(ratio $((peak_kb * 1024)) "$size")

status=0
verdict() { # name ratio op target: sets the variable name to "met" or "MISSED"
  if meets "$2" "$3" "$4"; then printf -v "$1" met; else printf -v "$1" MISSED; status=1; fi
}
verdict v_perl "$speedup" ge 10
verdict v_cp "$vs_cp" le 5
verdict v_memory "$memory" le 2.5

echo
echo "File: $lines lines, $size bytes of CP932 ($input); best of $rounds runs each"
printf '  %-44s %8s ms\n' "cp FILE OUT" "$best_cp" \
  "perl -pe (same renumbering, same output)" "$best_perl" \
  "tavrin-cli --renumber=100 FILE --output=OUT" "$best_tavrin"
printf '  %-44s %8s KB\n' "tavrin-cli peak memory (max RSS)" "$peak_kb"
echo
printf '  %-34s %8s   target %-8s %s\n' \
  "perl time / tavrin-cli time" "${speedup}x" ">= 10x" "$v_perl" \
  "tavrin-cli time / cp time" "${vs_cp}x" "<= 5x" "$v_cp" \
  "tavrin-cli peak memory / file size" "${memory}x" "<= 2.5x" "$v_memory"
exit $status
