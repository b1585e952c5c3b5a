#!/usr/bin/env python3
"""The editor's start with a settings file of 63 MB (3,000,000 keys) beside its start
with an empty one: time until its window shows, and peak memory. Run by hand, under a
virtual X display of its own:  bench/time-settings-start.py [--editor build/qt/app/tavrin]"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROUNDS = 5
KEYS = 3_000_000


def start(editor, env):
    """Seconds until the main window shows, and the peak memory in MB by then."""
    since = time.monotonic()
    process = subprocess.Popen([editor], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", " - Tavrin$"], env=env,
                       check=True, capture_output=True, timeout=60)
        took = time.monotonic() - since
        with open(f"/proc/{process.pid}/status") as f:
            peak = next(int(line.split()[1]) for line in f if line.startswith("VmHWM:"))
        return took, peak / 1024
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--editor", default="build/qt/app/tavrin")
    editor = parser.parse_args().editor
    display = ":%d" % (90 + os.getpid() % 800)
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    home = tempfile.mkdtemp(prefix="tavrin-settings-")
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home, XDG_RUNTIME_DIR=home)
    env.pop("QT_QPA_PLATFORM", None)
    settings = os.path.join(home, "Morrowen", "tavrin.conf")
    os.makedirs(os.path.dirname(settings))
    try:
        time.sleep(1)
        results = {}
        for name in ("empty", "60 MB"):
            with open(settings, "w") as f:
                if name != "empty":
                    # Keys of no meaning in the recent-file group itself.
                    f.write("[Recent%20File%20List]\n")
                    f.write("".join(f"K{n:07d}=/x/{n:08d}\n" for n in range(KEYS)))
            size = os.path.getsize(settings)
            runs = sorted(start(editor, env) for _ in range(ROUNDS))
            results[name] = runs[ROUNDS // 2]
            print(f"{name:>6} settings ({size / 1e6:5.1f} MB): start {results[name][0]:.3f} s, "
                  f"peak {results[name][1]:.0f} MB (median of {ROUNDS})")
    finally:
        server.kill()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)
    extra = results["60 MB"][0] - results["empty"][0]
    print(f"the 60 MB file costs {extra:+.3f} s at start (floor: 0.5 s)")
    return 0 if extra <= 0.5 else 1


if __name__ == "__main__":
    sys.exit(main())
