#!/usr/bin/env bash
# Times the Windows editor under Wine on a 1,000,000-line CP932 file: opening and showing
# it (target 1 s), then selecting every line and each command with its repaint (target
# 0.3 s each), in the Japanese locale on a virtual X display.
#
# Usage: bench/win-editor.sh [WINDOWS_BUILD]   (default: build-windows)
# Exit status: 0 when every target is met, 1 when one is missed, 2 when the run failed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-windows}" && pwd)
bench=$build/bench/win_editor_bench.exe
lines=1000000

[ -f "$bench" ] || { echo "win-editor: no $bench (make windows first)" >&2; exit 2; }
data=$build/bench-data
mkdir -p "$data"
input=$data/lines-cp932.txt
if [ ! -s "$input" ] || [ "$here/gen-cp932.pl" -nt "$input" ]; then
  echo "Generating $lines lines of CP932 text into $input ..."
  perl "$here/gen-cp932.pl" "$lines" "$input.part" && mv "$input.part" "$input"
fi
# The editor saves over the file it times: it works on a copy.
cp "$input" "$data/editor-copy.txt"
"$here/../tests/win32/run-under-xvfb" "$here/../cmake/wine-run" "$build/wine-windows" "$bench" "$data/editor-copy.txt"
