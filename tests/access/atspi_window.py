#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader meets it, through AT-SPI (pyatspi).

Run under under_atspi.sh (a private accessibility bus and Xvfb):

    under_atspi.sh /usr/bin/python3 atspi_window.py BUILD_DIR

1. No interactive control of the main window or of a service window is
   without a name, or has its value for a name.
2. With the keyboard alone (keys typed through XTest by xdotool, as a
   keyboard would): Read the simulated radio, Open a channel file, Write it.
   The radio heard exactly the frames of those operations, and holds the
   file's plan afterwards.
3. The status panel's change to "Write OK" arrives as an AT-SPI event
   (object:property-change:accessible-name), as a screen reader hears it.
4. The bench ("Program(&P)" / "Bench..."), by keyboard alone: every control
   named, the table of radios with its column headers; a port taken off and
   added again; "Write All" over three simulated radios, one of which stops
   answering part-way; each row's result read through AT-SPI, the counts
   heard as they change; "Stop"; "Next Round" by Enter; Escape closes it.
   Each radio heard exactly the frames its row says.

Exit 77 (skipped) where pyatspi or xdotool is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time


def accessibility_bus_address():
    """The accessibility bus's address, once at-spi-bus-launcher has one."""
    for _ in range(100):
        answer = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                 "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
        if answer.returncode == 0 and "unix:" in answer.stdout:
            return answer.stdout
        time.sleep(0.1)
    return None


def registry_answers():
    """Whether a client can join the bus: pyatspi aborts the interpreter when
    it cannot, so a child process tries first (the registry may still be
    starting on a busy machine)."""
    for _ in range(5):
        probe = subprocess.run([sys.executable, "-c", "import pyatspi; pyatspi.Registry.getDesktop(0).childCount"],
                               capture_output=True, timeout=60)
        if probe.returncode == 0:
            return True
        time.sleep(2)
    return False


if not shutil.which("dbus-send") or not accessibility_bus_address():
    print("skipped: the accessibility bus did not start (under_atspi.sh starts it)")
    sys.exit(77)
if not shutil.which("xdotool"):
    print("skipped: xdotool is missing (scripts/setup installs it)")
    sys.exit(77)
if subprocess.run([sys.executable, "-c", "import pyatspi"], capture_output=True).returncode != 0:
    print("skipped: pyatspi is missing (scripts/setup installs python3-pyatspi)")
    sys.exit(77)
if not registry_answers():
    print("skipped: no client could join the accessibility bus")
    sys.exit(77)
import pyatspi  # noqa: E402  (only once the bus answers: it aborts otherwise)
from gi.repository import GLib  # noqa: E402

BUILD = os.path.abspath(sys.argv[1])
TIMEOUT = 60.0

# Roles a user acts on; each needs a name of its own.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
}
# The grid's cells carry the plan's values: the grid and its headers are named.
LEAVES = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST}

failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what, flush=True)


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, what, seconds=TIMEOUT):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        pump(0.1)
    raise TimeoutError(what)


def keys(*names):
    """Typed as one sequence: a menu opened by Alt+P takes the next key."""
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


def focus(title):
    """Gives the window the keyboard, as a desktop's window manager does when
    a window opens (Xvfb has none)."""
    subprocess.run(["xdotool", "search", "--name", "^" + title, "windowfocus", "--sync"], check=True,
                   stdout=subprocess.DEVNULL)
    pump(0.5)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def safely(call, otherwise=None):
    """Objects come and go (the splash, a closed box): one gone is no answer."""
    try:
        return call()
    except Exception:
        return otherwise


def showing(node, role=None, name=None):
    return safely(lambda: (role is None or node.getRole() == role) and (name is None or node.name == name)
                  and node.getState().contains(pyatspi.STATE_SHOWING), False)


def children(node):
    try:
        return [child for child in node if child is not None]
    except Exception:
        return []


def walk(node):
    yield node
    if node.getRole() in LEAVES:
        return
    for child in children(node):
        yield from walk(child)


def value_of(node):
    """What a control holds, as a screen reader would read it after the name."""
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    try:
        return str(node.queryValue().currentValue)
    except NotImplementedError:
        return None


def check_names(window, where):
    checked = 0
    for node in walk(window):
        role = node.getRole()
        if role not in INTERACTIVE:
            continue
        checked += 1
        name = (node.name or "").strip()
        label = f"{where}: {node.getRoleName()} {name!r}"
        if not name:
            fail(f"{label} has no name (parent {node.parent.getRoleName()} {node.parent.name!r})")
            continue
        value = value_of(node)
        if role in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON) \
                and value and value.strip() == name:
            fail(f"{label} is named by its value")
        if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
            table = node.queryTable()
            for column in range(table.nColumns):
                header = table.getColumnHeader(column)
                if header is None or not (header.name or "").strip():
                    fail(f"{label}: column {column} has no header")
    if checked == 0:
        fail(f"{where}: no interactive control found")
    return checked


class Radio:
    """The simulated radio on a pseudo-terminal, its requests collected."""

    def __init__(self, *options):
        self.process = subprocess.Popen([f"{BUILD}/sim/tarvex-radio-sim", "--verbose", *options],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.device = self.process.stdout.readline().strip()
        self.requests = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stderr:
            if line.startswith("received "):
                self.requests.append(line[len("received "):].split())

    def heads(self):
        return [request[0] for request in self.requests]

    def stop(self):
        self.process.terminate()
        self.process.wait(10)
        self.reader.join(5)


def read_heads():
    return ["53"] + ["52"] * 25


def write_heads():
    return ["58"] + ["57"] * 25 + ["45"]


def backed_up_write_heads():
    """A write after its backup: the backup's read, the radio's ID ("["), the write."""
    return read_heads() + ["5B"] + write_heads()


# The bench's third radio stops answering after this many requests: in the
# middle of its write, at channel 24, so that "Stop" finds it waiting.
BENCH_STALL_AFTER = 51


def main():
    scratch = tempfile.mkdtemp(prefix="tarvex-atspi-")
    radios = [Radio(), Radio(), Radio("--stop-after", str(BENCH_STALL_AFTER))]
    try:
        return run(scratch, radios)
    finally:
        for radio in radios:
            radio.stop()
        shutil.rmtree(scratch, ignore_errors=True)


def run(scratch, radios):
    radio = radios[0]
    plan_file = os.path.join(scratch, "frs.txt")
    subprocess.run([f"{BUILD}/src/cli/tarvex-cli", "import", "--list", "frs-gmrs", "-o", plan_file], check=True,
                   stderr=subprocess.DEVNULL)
    environment = dict(os.environ, TARVEX_COM1=radio.device, TARVEX_COM2=radios[1].device,
                       TARVEX_COM3=radios[2].device, LANG="C.UTF-8", LANGUAGE="",
                       XDG_CONFIG_HOME=os.path.join(scratch, "config"), XDG_DATA_HOME=os.path.join(scratch, "data"),
                       HOME=scratch)
    environment.pop("LC_ALL", None)
    window = subprocess.Popen([f"{BUILD}/src/app/tarvex"], env=environment)

    status_names = []
    counts_heard = []

    def heard(event):
        try:
            if event.source.description == "Status of the radio link":
                status_names.append(event.source.name)
            elif event.source.description == "Radios counted":
                counts_heard.append(event.source.name)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
    try:
        def application():
            for app in children(pyatspi.Registry.getDesktop(0)):
                if (app.name or "").lower() == "tarvex":
                    return app
            return None

        def top(role, name=None):
            app = application()
            for node in children(app) if app else []:
                if showing(node, role, name):
                    return node
            return None

        main_window = wait_for(lambda: top(pyatspi.ROLE_FRAME, "Program   "), "the main window")
        # The splash closes on a key or after two seconds; then the main
        # window takes the keyboard, as a desktop's window manager gives it.
        wait_for(lambda: not top(pyatspi.ROLE_FILLER), "the splash to close", 10)
        focus("Program")

        checked = check_names(main_window, "main window")
        print(f"main window: {checked} controls named", flush=True)

        def other_window():
            """A window of the program's own over the main window."""
            return next((node for node in children(application()) if node != main_window and showing(node)
                         and safely(node.getRole) in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILLER,
                                                      pyatspi.ROLE_WINDOW, pyatspi.ROLE_FILE_CHOOSER,
                                                      pyatspi.ROLE_ALERT)), None)

        # The service windows, from the keyboard: Program(P), then down past
        # Read and Write to each entry.
        for downs, title_part in ((2, "Engineering"), (3, "Test"), (4, "Write ID")):
            keys("alt+p", *(["Down"] * downs), "Return")
            service = wait_for(other_window, f"the {title_part} window")
            checked = check_names(service, service.name)
            print(f"{service.name}: {checked} controls named", flush=True)
            focus(service.name)
            keys("Escape")
            wait_for(lambda: not showing(service), f"the {title_part} window to close", 10)
            focus("Program")

        def box(name):
            return top(pyatspi.ROLE_ALERT, name) or top(pyatspi.ROLE_DIALOG, name)

        # Read: Program(P) / Read(R); its box closes with Enter.
        keys("alt+p", "r")
        wait_for(lambda: box("Read OK"), "the Read OK box")
        focus("Read OK")
        keys("Return")
        wait_for(lambda: not box("Read OK"), "the Read OK box to close")
        if radio.heads() != read_heads():
            fail(f"the read sent {radio.heads()}")

        # Open: File(F) / Open(O), the file's name typed into the dialog.
        focus("Program")   # back from the box that closed
        keys("alt+f", "o")
        dialog = wait_for(other_window, "the file dialog")
        print(f"file dialog: {dialog.getRoleName()} {dialog.name!r}", flush=True)
        focus(dialog.name)
        pump(0.5)
        type_text(plan_file)
        keys("Return")
        wait_for(lambda: not showing(dialog), "the file dialog to close")
        pump(0.5)
        grid = next(node for node in walk(main_window) if node.getRole() == pyatspi.ROLE_TABLE)
        table = grid.queryTable()
        first_row = [safely(lambda: table.getAccessibleAt(0, column).name, "") for column in range(table.nColumns)]
        if "462.56250" not in first_row:   # FRS/GMRS channel 1
            fail(f"after Open the grid's first row reads {first_row}")

        # Write: Program(P) / Write(W).
        status_names.clear()
        before = len(radio.requests)
        focus("Program")   # back from the box that closed
        keys("alt+p", "w")
        wait_for(lambda: box("Write OK"), "the Write OK box")
        focus("Write OK")
        keys("Return")
        wait_for(lambda: not box("Write OK"), "the Write OK box to close")
        written = radio.heads()[before:]
        # The backup read ("Back up before Write") and the radio's ID ("["),
        # then the write.
        if written != read_heads() + ["5B"] + write_heads():
            fail(f"the write sent {written}")
        if "Write OK" not in status_names:
            fail(f"the status panel announced {status_names}, not Write OK")
        else:
            print(f"status panel announced: {status_names}", flush=True)

        focus("Program")
        bench_by_keyboard(radios, application, other_window, counts_heard)
    except TimeoutError as waited:
        fail(f"timed out waiting for {waited}")
    finally:
        window.terminate()
        try:
            window.wait(10)
        except subprocess.TimeoutExpired:
            window.kill()

    # What the radio holds now is the file's plan.
    if not failures:
        compared = subprocess.run([f"{BUILD}/src/cli/tarvex-cli", "--port", radio.device, "diff", plan_file],
                                  capture_output=True, text=True)
        if compared.returncode != 0:
            fail(f"the radio does not hold the file's plan: {compared.stdout}{compared.stderr}")
    if failures:
        print(f"{len(failures)} failures")
        return 1
    print("the window reads and works as a screen reader user meets it")
    return 0


def focused(node):
    return safely(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), False)


def enabled(node):
    return safely(lambda: node.getState().contains(pyatspi.STATE_ENABLED), False)


def bench_by_keyboard(radios, application, other_window, counts_heard):
    """The bench over the file's plan, from the keyboard alone."""
    # Program(P), down past Read, Write and the three service windows.
    keys("alt+p", *(["Down"] * 5), "Return")
    bench = wait_for(lambda: (lambda window: window if window and window.name == "Bench" else None)(other_window()),
                     "the bench window")
    focus("Bench")
    checked = check_names(bench, "Bench")
    print(f"Bench: {checked} controls named", flush=True)

    def control(role, name):
        return next((node for node in walk(bench) if safely(node.getRole) == role and node.name == name), None)

    rows = control(pyatspi.ROLE_TABLE, "Radios on the bench")
    counts = next((node for node in walk(bench) if safely(lambda: node.description) == "Radios counted"), None)
    next_round = control(pyatspi.ROLE_PUSH_BUTTON, "&Next Round") or control(pyatspi.ROLE_PUSH_BUTTON, "Next Round")
    if rows is None or counts is None or next_round is None:
        fail(f"the bench lacks its rows ({rows}), counts ({counts}) or Next Round ({next_round})")
        return
    table = rows.queryTable()
    headers = [safely(lambda: table.getColumnHeader(column).name, "") for column in range(table.nColumns)]
    if headers != ["Port", "Device", "Radio ID", "Progress", "Status", "Result"]:
        fail(f"the bench's columns are {headers}")

    def column(number):
        return [safely(lambda: table.getAccessibleAt(row, number).name, "") for row in range(table.nRows)]

    # The ports the radios are on, found as the cables are.
    if column(0) != ["COM1", "COM2", "COM3"]:
        fail(f"the bench opened with the rows {column(0)}")

    # Tab reaches the rows; COM3 is taken off ("Remove Port") and put back
    # from the port chooser, its label's buddy ("Port:", Alt+P).
    for _ in range(20):
        if focused(rows):
            break
        keys("Tab")
        pump(0.2)
    if not focused(rows):
        fail("Tab does not reach the bench's rows")
    keys("ctrl+End", "alt+m")
    wait_for(lambda: table.nRows == 2, "COM3 to be taken off the bench", 10)
    keys("alt+p", "Down", "Down", "alt+a")
    wait_for(lambda: table.nRows == 3, "COM3 to be on the bench again", 10)
    if column(0) != ["COM1", "COM2", "COM3"]:
        fail(f"after Add Port the rows are {column(0)}")

    before = [len(radio.requests) for radio in radios]

    def heard_since(index):
        return [radio.heads()[before[index]:] for index, radio in enumerate(radios)][index]

    # Write All: the first two radios are written, the third stops answering part-way.
    counts_heard.clear()
    keys("alt+w")
    wait_for(lambda: column(5)[:2] == ["Written", "Written"], "the first two radios to be written")
    wait_for(lambda: len(heard_since(2)) == BENCH_STALL_AFTER + 1, "the third radio to stop answering")
    keys("alt+s")
    wait_for(lambda: column(5)[2].startswith("Stopped"), "the third radio's row to say it was stopped")
    wait_for(lambda: enabled(next_round), "the round to end")
    print(f"bench rows after Stop: {column(5)}", flush=True)
    for index in (0, 1):
        if heard_since(index) != backed_up_write_heads():
            fail(f"bench radio {index + 1} heard {heard_since(index)}")
    if heard_since(2) != backed_up_write_heads()[:BENCH_STALL_AFTER + 1]:
        fail(f"bench radio 3 heard {heard_since(2)}")
    if column(5)[2] != "Stopped: The radio may hold part of the new plan: write it again.":
        fail(f"the stopped row says {column(5)[2]!r}")
    counted = "Radios written: 2, verified: 0, read: 0, IDs written: 0, failed: 0"
    if counts.name != counted or counted not in counts_heard:
        fail(f"the counts read {counts.name!r}, heard {counts_heard}")

    # Next Round by Enter: the same write again; the third radio, silent
    # now, is not written, since it could not be backed up.
    before = [len(radio.requests) for radio in radios]
    keys("Return")
    wait_for(lambda: not enabled(next_round), "the next round to begin", 10)
    wait_for(lambda: enabled(next_round), "the next round to end")
    print(f"bench rows after Next Round: {column(5)}", flush=True)
    if column(5)[:2] != ["Written", "Written"] or not column(5)[2].startswith("Failed"):
        fail(f"after Next Round the rows say {column(5)}")
    for index in (0, 1):
        if heard_since(index) != backed_up_write_heads():
            fail(f"bench radio {index + 1} heard {heard_since(index)} in the next round")
    silent = heard_since(2)
    if not silent or set(silent) != {"53"}:
        fail(f"the silent radio heard {silent} in the next round: only the backup's settings request")
    if "Radios written: 4" not in counts.name or "failed: 1" not in counts.name:
        fail(f"after Next Round the counts read {counts.name!r}")

    # Escape closes the bench.
    keys("Escape")
    wait_for(lambda: not showing(bench), "the bench to close", 10)


if __name__ == "__main__":
    sys.exit(main())
