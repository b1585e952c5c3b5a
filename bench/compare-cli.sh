#!/usr/bin/env bash
# Times tavrin-cli against perl and cp, side by side in one run, and checks its targets,
# each twice: on all cores, then pinned to one core (taskset -c 0). The targets are the
# floor the tool keeps: renumbering every line at least 10 times faster than perl and at
# most 3 times cp's time, --match=WORD --renumber=1 at least 5 times faster than perl,
# the stream within 16 MB whatever the file's shape.
#
# Usage: bench/compare-cli.sh [TAVRIN_CLI [DATA_FOLDER]]
#   TAVRIN_CLI   the tool to time (default: build/cli/tavrin-cli)
#   DATA_FOLDER  scratch folder: the generated 1,000,000-line CP932 file is kept there
#                between runs; the large files made for the memory figures and their
#                outputs are removed at the end (default: build/bench-data)
# The timed commands write their results into a folder in memory (/dev/shm, or
# OUT_FOLDER), removed at the end: a disk's flush, which other programs' writing slows
# down at random, would count more than the work compared (without one, DATA_FOLDER).
# Each timed command runs ROUNDS times (default 7), the commands interleaved round by
# round; a ratio is taken of the best times (what a busy machine disturbs least), and
# the ratio of the medians is shown beside it. Peak memory is GNU time's %M.
# Exit status: 0 when every target is met, 1 when one is missed, 2 when the run failed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-build/cli/tavrin-cli}
data=${2:-build/bench-data}
rounds=${ROUNDS:-7}
lines=1000000

fail() { echo "compare-cli: $*" >&2; exit 2; }
[ -x "$cli" ] || fail "no tavrin-cli at $cli (build it first)"
[ -x /usr/bin/time ] || fail "/usr/bin/time is missing (Debian package: time)"
command -v perl >/dev/null || fail "perl is missing"
command -v taskset >/dev/null || fail "taskset is missing (Debian package: util-linux)"

mkdir -p "$data"
input=$data/lines-cp932.txt
if [ ! -s "$input" ] || [ "$here/gen-cp932.pl" -nt "$input" ]; then
  echo "Generating $lines lines of CP932 text into $input ..."
  perl "$here/gen-cp932.pl" "$lines" "$input.part" && mv "$input.part" "$input"
fi
size=$(stat -c %s "$input")

in_memory=${OUT_FOLDER:-/dev/shm}
[ -d "$in_memory" ] && [ -w "$in_memory" ] || in_memory=$data
work=$(mktemp -d "$in_memory/tavrin-bench.XXXXXX")
shapes=$(mktemp -d "$data/run.XXXXXX")
trap 'rm -rf "$work" "$shapes"' EXIT
out=$work/out  # every result replaces this file, as a user's result replaces theirs
: >"$out"

# Files of one shape the stream must take in bounded memory: 2 GB without any line end,
# 1 GB of lines that end in CR alone (which ends no line). Made from yes, which is quick;
# on disk, with their results, for their size.
no_line_end=$shapes/no-line-end.txt
cr_only=$shapes/cr-only.txt
# (head ends the pipe early, which set -o pipefail would take for a failure.)
head -c $((2 << 30)) <(yes 'item 12345 ' | tr -d '\n') >"$no_line_end"
head -c $((1 << 30)) <(yes $'item 12345\r' | tr -d '\n') >"$cr_only"

# 20,000 single lines in decreasing order (so that sorting them is part of the cost),
# against one range of as many lines. An argument holds at most 128 KB, which keeps the
# lines below 40,000.
ranges=$(seq 39999 -2 1 | paste -sd,)

# The same renumbering as --renumber=100: the last digit run of every line becomes a
# counter from 100, in decimal; lines without a digit are passed over.
perl_renumber='BEGIN { $n = 100 } s/[0-9]+(?=[^0-9]*$)/$n++/e'
perl_match='BEGIN{$n=1} if (/item/) { s/[0-9]+(?=[^0-9]*\r?$)/$n++/e }'

# tavrin-cli --output makes its result durable before it replaces the file (fsync of the
# file and of its folder); cp and perl are given the same finish (sync FILE FOLDER), so
# that a flush, where the folder has one to do, counts on both sides.
pin=()  # empty: all cores; (taskset -c 0): one core
durable() { sync "$out" "$work"; }
run_cp() { "${pin[@]}" cp "$input" "$out" && durable; }
run_perl() { "${pin[@]}" perl -pe "$perl_renumber" "$input" >"$out" && durable; }
run_tavrin() { "${pin[@]}" "$cli" --renumber=100 "$input" --output="$out"; }
run_stdout() { "${pin[@]}" "$cli" --renumber=100 "$input" >"$out"; }
run_one_range() { "${pin[@]}" "$cli" --select=1-20000 --renumber=100 "$input" --output="$out"; }
run_ranges() { "${pin[@]}" "$cli" --select="$ranges" --renumber=100 "$input" --output="$out"; }
run_perl_match() { "${pin[@]}" perl -pe "$perl_match" "$input" >"$out" && durable; }
run_match() { "${pin[@]}" "$cli" --match=item --renumber=1 "$input" --output="$out"; }
timed=(cp perl tavrin stdout one_range ranges perl_match match)

# Peak memory in KB of one run of a command, its standard output into a file.
peak_kb() {
  /usr/bin/time -f %M -o "$work/peak" "${pin[@]}" "$@" >"$work/stdout"
  rm -f "$work/stdout"
  tail -n 1 "$work/peak"
}

# The result of a command, kept for comparing with another's.
keep() { "run_$1"; mv "$out" "$work/$1.result"; : >"$out"; }
same() { cmp -s "$work/$1.result" "$work/$2.result" || fail "$1 and $2 give different results: the comparison would not be fair"; }

# Best and median of a list of milliseconds.
best() { sort -n "$1" | head -n 1; }
median() { sort -n "$1" | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

# Ratio a/b with two decimals, and whether it meets a target (ge or le).
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
meets() { awk -v r="$1" -v t="$3" -v op="$2" 'BEGIN { exit !(op == "ge" ? r >= t : r <= t) }'; }

status=0
# report FIGURE VALUE UNIT OP TARGET [NOTE]: one line of the report.
report() {
  local verdict=met sign='>='
  [ "$4" = le ] && sign='<='
  meets "$2" "$4" "$5" || { verdict=missed; status=1; }
  printf '  %-50s %9s%-2s target %-10s %-6s %s\n' "$1" "$2" "$3" "$sign $5$3" "$verdict" "${6:-}"
}
# report_times FIGURE SLOWER FASTER OP TARGET: the ratio of two commands' times.
report_times() {
  local r m
  r=$(ratio "$(best "$work/$2.ms")" "$(best "$work/$3.ms")")
  m=$(ratio "$(median "$work/$2.ms")" "$(median "$work/$3.ms")")
  report "$1" "$r" x "$4" "$5" "(medians: ${m}x)"
}

measure() { # MODE: times every command, then reports
  local mode=$1 name round start end
  for name in "${timed[@]}"; do : >"$work/$name.ms"; done
  for ((round = 1; round <= rounds; round++)); do
    for name in "${timed[@]}"; do
      start=$(date +%s%N)
      "run_$name"
      end=$(date +%s%N)
      echo $(((end - start) / 1000000)) >>"$work/$name.ms"
    done
  done

  echo
  echo "$mode: best / median of $rounds runs, in ms"
  for name in "${timed[@]}"; do
    printf '  %-12s %6s / %-6s\n' "$name" "$(best "$work/$name.ms")" "$(median "$work/$name.ms")"
  done
  echo
  report_times "perl time / tavrin-cli time (renumber all)" perl tavrin ge 10
  report_times "tavrin-cli time / cp time" tavrin cp le 3
  report_times "20,000 --select ranges / one range" ranges one_range le 1.5
  report_times "to standard output / --output" stdout tavrin le 1.2
  report_times "perl time / tavrin-cli time (--match=item)" perl_match match ge 5

  local mb=$((16 * 1024)) kb
  kb=$(peak_kb "$cli" --renumber=100 "$input" --output="$out")
  report "peak memory, stream, the 32 MB file (KB)" "$kb" "" le $mb
  kb=$(peak_kb "$cli" --renumber=100 "$input")
  report "peak memory, stream to standard output (KB)" "$kb" "" le $mb
  kb=$(peak_kb "$cli" --renumber=100 "$no_line_end" --output="$shapes/out")
  report "peak memory, stream, 2 GB without a line end (KB)" "$kb" "" le $mb
  kb=$(peak_kb "$cli" --renumber=100 "$cr_only" --output="$shapes/out")
  report "peak memory, stream, 1 GB of CR-only lines (KB)" "$kb" "" le $mb
  rm -f "$shapes/out"
  kb=$(peak_kb "$cli" --up "$input" --output="$out")
  report "peak memory, line list (--up) / file size" "$(ratio $((kb * 1024)) "$size")" x le 2
}

# The timed commands must do the same work as the ones they are compared with.
keep perl && keep tavrin && keep stdout && same perl tavrin && same tavrin stdout
keep perl_match && keep match && same perl_match match
rm -f "$work"/*.result

echo "File: $lines lines, $size bytes of CP932 ($input); results into $work"
pin=()
measure "All cores"
pin=(taskset -c 0)
measure "One core (taskset -c 0)"
exit $status
