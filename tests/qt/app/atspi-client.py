#!/usr/bin/python3
"""The editor as a screen reader reads it on Linux, through AT-SPI.

atspi-client.py TAVRIN: starts the editor on a file of its own and, as an assistive
tool in another process, reads its menu items and toolbar buttons and follows the
focused line while keys (xdotool) move the focus. Runs inside an X display and a
session bus: run-atspi-client. Exit status 0 when all holds; each failure is
printed.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: got {got!r}, wanted {wanted!r}")


def wait_for(condition, seconds=10):
    """Polls condition, handling the bus's events meanwhile, until it gives a value."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while GLib.MainContext.default().iteration(False):
            pass
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find(node, role, name=None):
    for child in children(node):
        if child is not None and child.getRole() == role and (name is None or child.name == name):
            return child
    return None


def key_binding(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return None
    return action.getKeyBinding(0) if action.nActions > 0 else None


def states(node):
    state = node.getState()
    return {name for name, kind in (("selected", pyatspi.STATE_SELECTED), ("focused", pyatspi.STATE_FOCUSED))
            if state.contains(kind)}


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="tavrin-atspi-")
    path = os.path.join(folder, "lines.txt")
    with open(path, "wb") as f:
        f.write("一行目\r\n二行目 10\r\n三行目\r\n".encode())
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=folder,
               XDG_RUNTIME_DIR=folder)
    editor = subprocess.Popen([program, path], env=env)
    focused_lines = []

    def on_focus(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_LIST_ITEM:
            focused_lines.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    try:
        def app():
            for a in pyatspi.Registry.getDesktop(0):
                if a is not None and a.get_process_id() == editor.pid:
                    return a
            return None

        frame = wait_for(lambda: (a := app()) and a.childCount and a.getChildAtIndex(0))
        if not frame:
            failures.append("the editor is not on the accessibility bus")
            return

        # Menu items and toolbar buttons: their labels, and the keys as their shortcut.
        menus = {item.name: item.getChildAtIndex(0) for item in children(find(frame, pyatspi.ROLE_MENU_BAR))}
        file_menu, edit_menu = menus.get("ﾌｧｲﾙ(F)"), menus.get("編集(E)")
        if file_menu is None or edit_menu is None:
            failures.append(f"menus: {sorted(menus)}")
            return
        named = {item.name: item for menu in (file_menu, edit_menu) for item in children(menu)
                 if item.getRole() == pyatspi.ROLE_MENU_ITEM}
        for name, keys in (("開く(O)...", "Ctrl+O"), ("上書き保存(S)", "Ctrl+S"),
                           ("名前を付けて保存(A)...", "Ctrl+A"), ("削除(L)", "Del"), ("元に戻す(Z)", "Ctrl+Z")):
            item = named.get(name)
            if item is None:
                failures.append(f"no menu item {name!r} in {sorted(named)}")
                continue
            check(f"shortcut of menu item {name}", key_binding(item), keys)
        toolbar = find(frame, pyatspi.ROLE_TOOL_BAR)
        buttons = [b for b in children(toolbar) if b.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX)]
        check("toolbar buttons without a name", [b.getRoleName() for b in buttons if not b.name], [])
        check("names with key text", [n.name for n in list(named.values()) + buttons if "\t" in n.name], [])
        open_button = find(toolbar, pyatspi.ROLE_PUSH_BUTTON, "開く(O)...")
        check("shortcut of the Open button", open_button and key_binding(open_button), "Ctrl+O")

        # The focused line as keys move the focus.
        lines = find(frame, pyatspi.ROLE_LIST)
        check("name of the line view", lines.name, "行の一覧")
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(editor.pid)],
                                capture_output=True, text=True).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)

        def line():
            return lines.childCount and lines.getChildAtIndex(0)

        for keys, name, wanted in ((["Home"], "一行目", {"selected", "focused"}),
                                   (["ctrl+Down"], "二行目 10", {"focused"}),
                                   (["ctrl+space"], "二行目 10", {"selected", "focused"}),
                                   (["End"], "三行目", {"selected", "focused"})):
            subprocess.run(["xdotool", "key", *keys], check=True)
            shown = wait_for(lambda: (l := line()) and l.name == name and states(l) == wanted and l)
            if not shown:
                current = line()
                failures.append(f"after {keys}: the focused line is "
                                f"{current and (current.name, states(current))!r}, wanted {(name, wanted)!r}")
        wait_for(lambda: focused_lines[-1:] == ["三行目"], 2)
        check("lines told as focused", [n for i, n in enumerate(focused_lines) if n not in focused_lines[:i]],
              ["一行目", "二行目 10", "三行目"])
    finally:
        editor.terminate()
        editor.wait()
        shutil.rmtree(folder, ignore_errors=True)


main()
for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
