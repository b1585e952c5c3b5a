#!/usr/bin/env python3
"""Times the real editor under Xvfb, as a user meets it, on a file of many lines.

Each step is timed from the moment the editor starts working on its key (its
threads' run time, from /proc, grows) until its CPU goes quiet (unchanged for QUIET
seconds), so that the time xdotool takes to start does not count; the start from
the launch until the window shows the lines and the editor is quiet. Then Home,
then Shift+End from the first row (every line selected); Move down, Move up,
Renumber (the Number dialog answered) and Delete on all lines, then the Undo of the
Delete and its Redo. Peak memory (VmHWM) beyond an empty start is given per line, after
the file was read and again after the commands (whose undo history it then holds).
Last, the exit: the window is closed as a window manager's close button does, and
timed until the process has ended; the empty editor from the close, the one with the
file from the answer No to the save-changes question (the button's 0.1 s click
animation included). A clipboard manager that never answers stands by meanwhile, as
on an Xfce desktop, and the Number dialog's field had its text selected (Ctrl+A), so
that a wait on that manager at exit shows. A window manager (openbox) runs too, as on
any desktop: without one no window takes the focus back when a dialog closes, and Qt
waits 0.1 s for one to take it before it draws the window as inactive, which the
Renumber figure would count.

Vim opens the same file side by side, in the same round and under the same X server:
xterm -e vim -u NONE -i NONE -n FILE (no vimrc, no viminfo, no swap file), timed as the
editor's start is, from the launch until both xterm and Vim have used no CPU for QUIET
seconds, which they do once Vim has read the file and xterm has drawn its first
screen. The editor's start is judged as a share of Vim's doing the same job, showing
the lines' text: Vim in the ja_JP.UTF-8 locale told that the file is CP932 (--cmd "set
fileencodings=cp932"), so that it decodes the file as the editor does. Vim in the C
locale, which takes the bytes as they are and shows them undecoded, is timed beside it
for comparison only.

With --rounds N (default: ROUNDS from the environment, else 1) all of it runs N times;
each time is then given as the best and the median of the rounds, and judged by the
best (what a busy machine disturbs least), each memory figure by the largest.

Usage: bench/time-editor.py [--lines N [N ...]] [--editor PATH] [--data FOLDER] [--rounds N]
  --lines  the files' line counts, each timed in turn (default: 10,000,000 and 1,000,000)
Exit status: 0 when every target for those line counts is met, 1 when one is missed,
2 when the run failed. Needs xvfb, xdotool, openbox, xterm and vim (scripts/install-deps).
"""
import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from x11 import Display

QUIET = 0.4
HERE = os.path.dirname(os.path.abspath(__file__))

# Seconds per step, bytes per line and the start as a share of Vim's, by line count.
COMMANDS = ("Shift+End", "Move down", "Move up", "Renumber", "Delete", "Undo", "Redo")
TARGETS = {
    1_000_000: {name: 0.05 for name in COMMANDS},
    10_000_000: {"start / Vim's start": 0.4, "Shift+End": 0.2, "Move down": 0.2, "Move up": 0.2,
                 "Renumber": 0.3, "Delete": 0.2, "bytes/line": 64, "exit, empty": 0.3, "exit": 0.5},
    50_000_000: {"Shift+End": 0.2, "Move down": 1.0, "Move up": 1.0, "Renumber": 1.0, "Delete": 1.0},
}


def fail(message):
    print(f"time-editor: {message}", file=sys.stderr)
    sys.exit(2)


def run_ns(*pids):
    """CPU time of every thread of the processes, in nanoseconds."""
    total = 0
    for path in (p for pid in pids for p in glob.glob(f"/proc/{pid}/task/*/schedstat")):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def until_quiet(pids, since, used_before, from_since=False, limit=300):
    """Seconds from the first moment after since that the processes used the CPU (or
    from since itself) to the last, before they went quiet; used_before is their CPU
    time at since."""
    last, first, changed = used_before, None, since
    while True:
        time.sleep(0.001)
        now, used = time.monotonic(), run_ns(*pids)
        if used != last:
            last, changed = used, now
            if first is None:
                first = now
        elif now - changed >= QUIET:
            return changed - (since if from_since else first if first is not None else changed)
        if now - since > limit:
            fail(f"processes {pids} never went quiet")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def window_of(pid, limit=120):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        # The main window's title ends so; a progress dialog while reading is another.
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", " - Tavrin$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.005)
    fail("no window showed")


class Editor:
    def __init__(self, editor, env, path=None):
        self.since = time.monotonic()
        self.process = subprocess.Popen([editor] + ([path] if path else []), env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window_of(self.process.pid)
        self.started = until_quiet([self.process.pid], self.since, 0, from_since=True)
        self.window = window_of(self.process.pid)

    def key(self, *keys):
        xdotool("windowfocus", "--sync", self.window)
        return self.timed("key", *keys)

    def timed(self, *command):
        since, used = time.monotonic(), run_ns(self.process.pid)
        sender = subprocess.Popen(["xdotool", *command])
        busy = until_quiet([self.process.pid], since, used)
        if sender.wait() != 0:
            fail(f"xdotool {' '.join(command)} failed")
        return busy

    def renumber(self):
        self.key("ctrl+r")
        dialog = xdotool("search", "--sync", "--onlyvisible", "--name", "番号を入れて下さい").split()[0]
        xdotool("windowfocus", "--sync", dialog)
        xdotool("key", "ctrl+a", "1")
        return self.timed("key", "Return")

    def close(self, display, answer=None):
        """Seconds from the close (or from the key answer to the save-changes question,
        when given) until the process has ended."""
        since = time.monotonic()
        display.close_window(int(self.window))
        if answer:
            question = xdotool("search", "--sync", "--onlyvisible", "--name", "^tavrin$").split()[0]
            xdotool("windowfocus", "--sync", question)
            since = time.monotonic()
            xdotool("key", answer)
        try:
            self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the editor did not end after its window was closed")
        return time.monotonic() - since


def child_of(pid, limit=10):
    """The first child process of pid, once it has one."""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        for stat in glob.glob("/proc/[0-9]*/stat"):
            try:
                with open(stat) as f:
                    # The parent follows the command's name in parentheses.
                    if int(f.read().rsplit(")", 1)[1].split()[1]) == pid:
                        return int(stat.split("/")[2])
            except (OSError, ValueError, IndexError):
                pass
        time.sleep(0.005)
    fail("xterm started no Vim")


def vim_start(env, path, locale, options=()):
    """Seconds from the launch of Vim in an xterm on the file until its first screen is
    drawn and both processes are quiet."""
    since = time.monotonic()
    terminal = subprocess.Popen(["xterm", "-e", "vim", "-u", "NONE", "-i", "NONE", "-n", *options, path],
                                env=dict(env, LC_ALL=locale), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        xdotool("search", "--sync", "--onlyvisible", "--class", "xterm")
        vim = child_of(terminal.pid)
        started = until_quiet([terminal.pid, vim], since, 0, from_since=True)
        if terminal.poll() is not None:
            fail("Vim ended before it showed the file")
        return started
    finally:
        terminal.terminate()
        terminal.wait()


def session(editor_path, env, path, lines, desktop):
    """One round: the empty editor, then the one with the file and its steps, then Vim
    on the same file."""
    empty = Editor(editor_path, env)
    empty_kb = peak_kb(empty.process.pid)
    empty_exit = empty.close(desktop)

    editor = Editor(editor_path, env, path)
    results = {"start": editor.started}
    results["bytes/line"] = (peak_kb(editor.process.pid) - empty_kb) * 1024 / lines
    editor.key("Home")
    results["Shift+End"] = editor.key("shift+End")
    results["Move down"] = editor.key("ctrl+d")
    results["Move up"] = editor.key("ctrl+u")
    results["Renumber"] = editor.renumber()
    results["Delete"] = editor.key("Delete")
    results["Undo"] = editor.key("ctrl+z")
    results["Redo"] = editor.key("ctrl+y")
    # With the undo history the commands kept.
    results["bytes/line at end"] = (peak_kb(editor.process.pid) - empty_kb) * 1024 / lines
    results["exit, empty"] = empty_exit
    results["exit"] = editor.close(desktop, answer="n")
    results["Vim's start"] = vim_start(env, path, "ja_JP.UTF-8", ("--cmd", "set fileencodings=cp932"))
    results["Vim's start, bytes"] = vim_start(env, path, "C")
    return results


def data_file(folder, lines):
    """The bench file of that many lines, made on first use."""
    path = os.path.abspath(os.path.join(folder, f"lines-{lines}.txt"))
    if not os.path.exists(path):
        print(f"Generating {lines:,} lines into {path} ...")
        subprocess.run(["perl", os.path.join(HERE, "gen-cp932.pl"), str(lines), path + ".part"], check=True)
        os.rename(path + ".part", path)
    return path


def report(lines, rounds):
    """Prints each figure of the rounds on that many lines beside its target; returns
    whether every target was met. A time is judged by its best, a memory figure by its
    largest, the start against Vim's by the ratio of the best starts."""
    targets = TARGETS.get(lines, {})
    figures = {name: [r[name] for r in rounds] for name in rounds[0]}
    figures["start / Vim's start"] = [r["start"] / r["Vim's start"] for r in rounds]
    met = True
    print(f"{lines:,} lines" + (f", best and median of {len(rounds)} rounds" if len(rounds) > 1 else ""))
    for name, values in figures.items():
        share = name == "start / Vim's start"
        memory = "bytes/line" in name
        if share:
            value = min(figures["start"]) / min(figures["Vim's start"])
        else:
            value = max(values) if memory else min(values)
        unit = "" if memory else " x" if share else " s"
        median = f"  (median {statistics.median(values):.3f})" if len(rounds) > 1 and not memory else ""
        target = targets.get(name)
        verdict = ""
        if target is not None:
            ok = value <= target
            met &= ok
            verdict = f"  (target {target}{unit}: {'met' if ok else 'MISSED'})"
        print(f"  {name:<22} {value:8.3f}{unit}{median}{verdict}")
    return met


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lines", type=int, nargs="+", default=[10_000_000, 1_000_000])
    parser.add_argument("--editor", default="build/qt/app/tavrin")
    parser.add_argument("--data", default="build/bench-data")
    parser.add_argument("--rounds", type=int, default=int(os.environ.get("ROUNDS", "1")))
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "openbox", "xterm", "vim"):
        if shutil.which(tool) is None:
            fail(f"{tool} is missing (scripts/install-deps)")
    if not os.access(args.editor, os.X_OK):
        fail(f"no editor at {args.editor} (build it first)")
    if args.rounds < 1:
        fail("--rounds must be at least 1")
    os.makedirs(args.data, exist_ok=True)
    paths = {lines: data_file(args.data, lines) for lines in args.lines}

    display = ":%d" % (90 + os.getpid() % 800)
    os.environ["DISPLAY"] = display  # for xdotool too
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    home = tempfile.mkdtemp(prefix="tavrin-bench-")
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home, XDG_RUNTIME_DIR=home,
               TAVRIN_CODEPAGE="932")
    env.pop("QT_QPA_PLATFORM", None)
    manager = None
    try:
        time.sleep(1)
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        if manager.poll() is not None:
            fail("the window manager (openbox) did not start")
        desktop = Display(display)
        desktop.own_clipboard_manager()
        results = {lines: [session(args.editor, env, path, lines, desktop) for _ in range(args.rounds)]
                   for lines, path in paths.items()}
    finally:
        for process in (manager, server):
            if process is not None:
                process.kill()
                process.wait()
        shutil.rmtree(home, ignore_errors=True)

    met = [report(lines, rounds) for lines, rounds in results.items()]
    return 0 if all(met) else 1


if __name__ == "__main__":
    sys.exit(main())
