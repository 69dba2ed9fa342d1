#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the program under the Orca screen reader and checks what a blind user hears during a
keyboard run with two clicks in it: every band a radio button of a group of four, the band named
when the focus enters the colour list, and the result, once, after each change of a colour or of
the unit, a click heard as a key is: what was chosen, selected, then the result; then values
typed: the colours they give and the result, the warning for a value out of its series, and why
a value the bands cannot carry is refused.

Usage: orca_client.py PROGRAM
Runs inside a D-Bus session with the AT-SPI bus on, on a display with a window manager
(check_atspi.sh sets them up). Orca writes everything it would say to its debug log, one line
"SPEECH OUTPUT: '...'" an utterance; the client reads those lines."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import design  # noqa: E402  (found through the path above)

# Bounds on waits for what Orca says; a loaded machine (a sanitizer build beside other work)
# needs many seconds for what takes a fraction of one on an idle one.
TIMEOUT = 30
MAIN_TITLE = "Программа расшифровки цветовой маркеровки резисторов"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


class Orca:
    """Orca with a private settings folder and its debug log, speaking to no speech server."""

    def __init__(self, scratch):
        prefs = os.path.join(scratch, "orca")
        os.makedirs(prefs)
        # Orca says "2 of 4" only where the user asked for positions; ask, as the test checks it.
        settings = {"general": {"enablePositionSpeaking": True},
                    "profiles": {"default": {"profile": ["Default", "default"],
                                             "enablePositionSpeaking": True}},
                    "pronunciations": {}, "keybindings": {}}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump(settings, f)
        self.log = os.path.join(scratch, "orca.log")
        # No speech server: Orca then only writes what it would say.
        env = dict(os.environ, SPEECHD_ADDRESS="unix_socket:/nonexistent/speechd.sock")
        # Orca writes its log through a block buffer; opened line-buffered, each utterance can
        # be read as soon as it is said.
        line_buffered_log = (
            "import builtins, runpy, sys\n"
            "plain_open = builtins.open\n"
            "def log_open(name, mode='r', *args, **kwargs):\n"
            "    if name == sys.argv[-1] and 'w' in mode:\n"
            "        kwargs['buffering'] = 1\n"
            "    return plain_open(name, mode, *args, **kwargs)\n"
            "builtins.open = log_open\n"
            "sys.argv[0] = '/usr/bin/orca'\n"
            "runpy.run_path('/usr/bin/orca', run_name='__main__')\n")
        self.process = subprocess.Popen(
            [sys.executable, "-c", line_buffered_log, "--replace", "-u", prefs,
             "--debug-file", self.log],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def ready(self):
        return "ORCA: Starting" in self.text()

    def speech(self):
        """Every utterance so far, in order. Orca 43 writes the voice right after the closing
        quote, Orca 48 after a blank."""
        return re.findall(r"SPEECH OUTPUT: '(.*)'(?:\{.*\}| .*)?$", self.text(), re.M)

    def stop(self):
        self.process.kill()
        self.process.wait()


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.time() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.time() > end:
            sys.exit(f"FAIL: timed out waiting for {what() if callable(what) else what}")
        time.sleep(0.05)


def window(pid, title=None):
    """A shown window of the program, the one with the title if one is given."""
    search = ["xdotool", "search", "--onlyvisible", "--pid", str(pid)]
    if title:
        search += ["--name", title]
    found = subprocess.run(search, capture_output=True, text=True).stdout.split()
    # A tooltip shown over the window also matches the search; only the window has the title.
    for candidate in found:
        name = subprocess.run(["xdotool", "getwindowname", candidate], capture_output=True,
                              text=True).stdout.strip()
        if not title or name == title:
            return candidate
    return None


def click_point(name):
    """Where a click on a control lands, in the main window: a colour next to its circle, a band
    in the middle of its frame."""
    container, left, top, width, height = design.DESIGN[name].split()
    x, y = int(left), int(top)
    if container != "FrmGeneral":
        _, cx, cy, _, _ = design.DESIGN[container].split()
        border = design.numbers("PICTURE1_BORDER")[0]
        x, y = x + int(cx) + border, y + int(cy) + border
    return (x + 8 if name.startswith("swc") else x + int(width) // 2), y + int(height) // 2


def main():
    scratch = tempfile.mkdtemp()
    orca = Orca(scratch)
    process = None
    try:
        wait_for("Orca to start", orca.ready)
        # In the sanitizer build, whole allocation stacks, so that the leak suppressions can
        # tell the key events Qt's accessibility bridge holds for Orca at the exit
        # (tests/sanitizers/qt-leaks.supp); other builds ignore the setting.
        asan = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "fast_unwind_on_malloc=0"]))
        process = subprocess.Popen([sys.argv[1]],
                                   env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                            ASAN_OPTIONS=asan))
        run(orca, process.pid)
        if process.wait(timeout=TIMEOUT) != 0:
            sys.exit(f"FAIL: the program ended with exit code {process.returncode}")
    finally:
        if process and process.poll() is None:
            process.kill()
        orca.stop()
        print("Orca said:")
        for line in orca.speech():
            print("   ", line)
        # RESISTOR_ORCA_LOG=FILE keeps Orca's whole log, for a look at what it did and why.
        if os.environ.get("RESISTOR_ORCA_LOG"):
            shutil.copy(orca.log, os.environ["RESISTOR_ORCA_LOG"])
        shutil.rmtree(scratch)
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")


def run(orca, pid):
    splash = wait_for("the splash window", lambda: window(pid))
    subprocess.run(["xdotool", "mousemove", "--window", splash, "100", "100", "click", "1"],
                   check=True)
    main_window = wait_for("the main window", lambda: window(pid, MAIN_TITLE))
    wait_for("the main window active", lambda: subprocess.run(
        ["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip() == main_window)
    wait_for(lambda: f"band 1 read at the start (heard: {orca.speech()})",
             lambda: any("Полоса 1: Голубой" in line for line in orca.speech()))

    # Each step: a key, then what must be heard from it on (in order, each once), and texts that
    # must not be heard from it on.
    steps = [
        # The arrows select among the bands; the bands are one Tab stop.
        ("Down", ["Полоса 2: Красный", "selected", "2 of 4"], ["6200", "not selected"]),
        ("Down", ["Полоса 3: Зеленый", "selected", "3 of 4"], ["not selected"]),
        ("Up", ["Полоса 2: Красный", "selected", "2 of 4"], ["not selected"]),
        ("Tab", ["Полоса 2", "Красный"], ["6200"]),
        ("Down", ["Оранжевый", "6300 kOm ±5%"], []),
        ("Down", ["Желтый", "6400 kOm ±5%"], []),
        # A click is told as what it chose, then the result, and is never heard as "not
        # selected" on the way. (Whether Orca also reads the control the click gave the focus
        # depends on when it handles the mouse button: Orca 43 often takes the new focus
        # silently.)
        ("click picLine_3", ["Полоса 3: Зеленый"], ["not selected", "Om ±"]),
        ("click swcColor_3", ["Оранжевый: 64 kOm ±5%"], ["not selected"]),
        ("Tab", ["Выход"], []),
        ("Tab", ["Om"], []),
        ("space", ["64000 Om ±5%"], []),
        ("Tab", ["kOm"], []),
        ("Return", ["64 kOm ±5%"], []),
        # A digit opens the entry for a value; Enter gives its colours and the result, or says
        # why the bands cannot carry it; a value out of its series is warned of once.
        ("type 4k7", ["Значение для подбора цветов"], []),
        ("Return", ["Желтый, Сиреневый, Красный: 4.7 kOm ±5%"], ["не из ряда"]),
        ("type 6k5", ["Значение для подбора цветов"], []),
        ("Return", ["Голубой, Зеленый, Красный: 6.5 kOm ±5%",
                    "не из ряда E24: ближайшие 6.2 и 6.8 kOm"], []),
        ("type 4.75k", ["Значение для подбора цветов"], []),
        ("Return", ["Полосы несут две значащие цифры. Ближайшие: 4.7k или 4.8k"], ["Om ±"]),
        ("Escape", ["kOm"], ["Om ±"]),
    ]
    for key, expected, unexpected in steps:
        before = len(orca.speech())
        if key.startswith("click "):
            x, y = click_point(key.split()[1])
            subprocess.run(["xdotool", "mousemove", "--window", main_window, str(x), str(y),
                            "click", "1"], check=True)
        elif key.startswith("type "):
            subprocess.run(["xdotool", "type", "--delay", "80", key.split()[1]], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)

        def heard():
            return orca.speech()[before:]

        def in_order():
            # Orca 43 says a control's name and its state in two utterances, Orca 48 in one.
            said, position = "\n".join(heard()), 0
            for text in expected:
                position = said.find(text, position)
                if position < 0:
                    return False
                position += len(text)
            return True

        if not wait_for_quietly(in_order):
            check(False, f"{key}: expected {expected} in order, heard {heard()}")
        # What else this key makes Orca say arrives within a moment.
        time.sleep(0.5)
        for text in unexpected:
            check(not any(text in line for line in heard()),
                  f"{key}: '{text}' should not be heard, heard {heard()}")
        for text in expected:
            if re.search(r"\d+ \w?Om", text):
                count = sum(text in line for line in heard())
                check(count == 1, f"{key}: '{text}' heard {count} times: {heard()}")

    everything = orca.speech()
    check(not any("check box" in line for line in everything),
          "a band is still read as a check box")
    check(not any(re.fullmatch(r"Полоса \d panel\.?", line) for line in everything),
          "a band's own grouping is read")
    # Enter on "Выход" ends the program, as a click does.
    # (Orca 43 says "push button", Orca 48 "button".)
    for focus in ["Om", "Выход"]:
        before = len(orca.speech())
        subprocess.run(["xdotool", "key", "shift+Tab"], check=True)
        wait_for(lambda: f"shift+Tab: {focus} (heard: {orca.speech()[before:]})",
                 lambda: any(re.match(f"{focus} (push )?button", line)
                             for line in orca.speech()[before:]))
    subprocess.run(["xdotool", "key", "Return"], check=True)


def wait_for_quietly(probe, timeout=TIMEOUT):
    end = time.time() + timeout
    while time.time() < end:
        if probe():
            return True
        time.sleep(0.05)
    return probe()


main()
