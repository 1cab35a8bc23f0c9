#!/usr/bin/python3
"""Reads the running program's accessibility tree from outside, as a screen reader does.

Starts Xvfb and a private D-Bus session bus (which starts the AT-SPI bus and registry on
demand), runs a copy of the program from a temporary folder with Qt's AT-SPI bridge on, and
checks over AT-SPI: every interactive object of the main window has a name, the lists, the
decimals box and the log's icon buttons are named, the result field reports its new text,
and the calculator's keypad holds 27 named key buttons whose press action works the keypad.
Prints what a screen reader is given for the main window and the keypad.

Usage: atspi_check.py PROGRAM. Exit 0: passed; 1: failed; 77: a prerequisite is missing.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIP)


failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what)
    return condition


def start_xvfb():
    """Xvfb on a free display; returns (process, display)."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=True)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number


def start_session_bus(folder, env):
    """A private session bus in its own process group, with the environment the program gets
    (the AT-SPI bus launcher it starts on demand inherits it); returns (process, address)."""
    config = os.path.join(folder, "session.conf")
    with open(config, "w") as f:
        f.write("""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%s</listen>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""" % folder)
    bus = subprocess.Popen(
        ["dbus-daemon", "--nofork", "--print-address=1", "--config-file=" + config],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, start_new_session=True,
        env=env)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        raise RuntimeError("dbus-daemon did not start")
    return bus, address


def stop_group(process):
    """Ends a process started here and every process it started in its group."""
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(5)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    for tool, package in (("Xvfb", "xvfb"), ("dbus-daemon", "dbus-daemon")):
        if shutil.which(tool) is None:
            skip("%s is not installed (Debian package %s)" % (tool, package))
    if not any(os.path.exists(p) for p in ("/usr/libexec/at-spi-bus-launcher",
                                           "/usr/lib/at-spi2-core/at-spi-bus-launcher")):
        skip("the AT-SPI bus launcher is not installed (Debian package at-spi2-core)")
    try:
        import gi  # noqa: F401
        import importlib.util
        if importlib.util.find_spec("pyatspi") is None:
            raise ImportError
    except ImportError:
        skip("pyatspi is not installed for %s (Debian package python3-pyatspi)" % sys.executable)

    folder = tempfile.mkdtemp(prefix="dravenholm-atspi-")
    xvfb = bus = app = None
    try:
        xvfb, display = start_xvfb()
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ)
        env.update({
            "DISPLAY": display,
            "XDG_RUNTIME_DIR": runtime,
            "HOME": folder,
            "XDG_CONFIG_HOME": os.path.join(folder, "config"),
            "XDG_DATA_HOME": os.path.join(folder, "data"),
            "XDG_CACHE_HOME": os.path.join(folder, "cache"),
            "LC_ALL": "C.UTF-8",
            "LANG": "C.UTF-8",
            "NO_AT_BRIDGE": "0",
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        env.pop("QT_QPA_PLATFORMTHEME", None)
        env.setdefault("PATH", "/usr/sbin:/usr/bin:/sbin:/bin")
        bus, address = start_session_bus(folder, env)
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.update(env)  # this process reads the same bus

        # The program keeps its files beside itself: run a copy from the temporary folder,
        # with the window program it becomes.
        copy = os.path.join(folder, "dravenholm")
        shutil.copy2(program, copy)
        shutil.copy2(os.path.join(os.path.dirname(program), "dravenholm-window"), folder)
        app = subprocess.Popen([copy], env=env, cwd=folder, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, start_new_session=True)
        run_checks(app)
    except RuntimeError as error:
        failures.append(str(error))
        print("FAILED: " + str(error))
    finally:
        stop_group(app)
        stop_group(bus)
        stop_group(xvfb)
        shutil.rmtree(folder, ignore_errors=True)
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


# ---- Reading the tree ------------------------------------------------------------------

def run_checks(process):
    import pyatspi
    from gi.repository import GLib

    def pump(seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def accessibility_bus_state():
        """What stands between the program and a screen reader, for a failure message."""
        try:
            reply = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--reply-timeout=5000",
                 "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                capture_output=True, text=True, timeout=10)
            bus = reply.stdout.strip().splitlines()[-1].strip() if reply.returncode == 0 \
                else "none (%s)" % reply.stderr.strip()
        except (OSError, subprocess.TimeoutExpired, IndexError) as error:
            bus = "not asked (%s)" % error
        try:
            names = [a.name for a in children(pyatspi.Registry.getDesktop(0)) if a is not None]
        except Exception as error:  # the registry itself may be what is missing
            names = ["the registry did not answer: %s" % error]
        return "accessibility bus: %s; applications on it: %s" % (bus, names or "none")

    def wait_for(what, find, timeout=30):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                found = find()
            except Exception:  # objects come and go while windows open
                found = None
            if found:
                return found
            if process.poll() is not None:
                raise RuntimeError("the program ended (status %s) while waiting for %s: %s" % (
                    process.returncode, what,
                    process.stderr.read().decode(errors="replace").strip()))
            pump(0.2)
        raise RuntimeError("timed out after %d s waiting for %s; %s" % (
            timeout, what, accessibility_bus_state()))

    def children(node):
        try:
            return [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            return []

    def walk(node, depth=0):
        yield node, depth
        for child in children(node):
            if child is not None:
                yield from walk(child, depth + 1)

    def showing(node):
        return node.getState().contains(pyatspi.STATE_SHOWING)

    def role(node):
        return node.getRoleName()

    def find(root, role_name, name):
        for node, _ in walk(root):
            if role(node) == role_name and node.name == name:
                return node
        return None

    def press(node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for i, n in enumerate(names):
            if n.lower() in ("press", "click"):
                return action.doAction(i)
        raise RuntimeError("%s '%s' has no press action (%s)" % (role(node), node.name, names))

    def text_of(node):
        t = node.queryText()
        return t.getText(0, t.characterCount)

    def describe(root, title):
        print("---- %s: what a screen reader is given ----" % title)
        for node, depth in walk(root):
            if not showing(node) and depth > 0:
                continue
            line = "  " * depth + role(node)
            if node.name:
                line += " '%s'" % node.name
            if node.description:
                line += " — %s" % node.description
            print(line)

    def application():
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app is not None and app.name.lower() == "dravenholm":
                return app
        return None

    # The first start of the accessibility bus and registry, and the program's own start, can
    # take long on a loaded two-core machine: a minute is allowed for each.
    app = wait_for("the program on the accessibility bus", application, timeout=60)

    def main_window():
        frames = [w for w in children(app) if w is not None and showing(w)]
        # The splash has gone and the main window stands alone.
        if len(frames) == 1 and frames[0].name == "Dravenholm" and \
                find(frames[0], "push button", "Convert") is not None:
            return frames[0]
        return None

    window = wait_for("the main window alone on the screen", main_window, timeout=60)
    describe(window, "main window")

    interactive = {"push button", "text", "list", "list item", "combo box", "menu", "menu item",
                   "check menu item", "radio menu item", "toggle button", "check box",
                   "page tab", "slider", "spin button", "label"}
    unnamed = [role(n) for n, _ in walk(window)
               if role(n) in interactive and showing(n) and not n.name.strip()]
    check(not unnamed, "every control of the main window has a name (unnamed: %s)" % unnamed)

    for list_name in ("Category", "Convert from Unit", "Convert to Unit"):
        check(find(window, "list", list_name) is not None, "a list named '%s'" % list_name)
    categories = find(window, "list", "Category")
    if categories is not None:
        rows = [c.name for c in children(categories) if c is not None]
        check(len(rows) == 24 and rows[0] == "Acceleration" and "Temperature" in rows,
              "the category rows carry their names (%s)" % rows[:3])
    decimals = next((n for n, _ in walk(window) if role(n) == "combo box"), None)
    labels = []
    if decimals is not None:
        for relation in decimals.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    check(labels == ["Decimal places"], "the decimals box labelled 'Decimal places' (%s)" % labels)
    for button in ("Open Results Log file", "Save Results Log file", "Email Results Log",
                   "Print Results Log", "Clear Results Log", "Copy Results Log to clipboard",
                   "Delete selected text", "Calculate entry for Results Log", "Edit Results Log",
                   "Calculate value for entry", "Multiply by 2", "Divide by 10"):
        check(find(window, "push button", button) is not None, "a button named '%s'" % button)
    bar = next((n for n, _ in walk(window) if role(n) == "menu bar"), window)
    menus = [m.name for m in children(bar) if m is not None and role(m) in ("menu", "menu item")]
    check(menus[:4] == ["File", "Edit", "Settings", "Help"], "the menus (%s)" % menus)

    # The result field reports its new text when a conversion writes it.
    value = find(window, "text", "Value")
    result = find(window, "text", "Result")
    convert = find(window, "push button", "Convert")
    if check(None not in (value, result, convert), "the value, result and Convert"):
        written = []

        def on_text(event):
            if event.source.name == "Result" and event.type.startswith("object:text-changed:insert"):
                written.append(event.any_data)

        pyatspi.Registry.registerEventListener(on_text, "object:text-changed")
        value.queryEditableText().setTextContents("25")
        press(convert)
        wait_for("the result", lambda: text_of(result) != "", timeout=10)
        pump(1.0)
        pyatspi.Registry.deregisterEventListener(on_text, "object:text-changed")
        check(text_of(result) in written,
              "the result field announced its text (%r, events %r)" % (text_of(result), written))

    # The calculator: its keypad keys, and a sum worked out through their press actions.
    try:
        press(find(window, "push button", "Calculate value for entry"))
    except Exception:
        pass  # the answer comes only when the modal calculator closes; the call gives up first

    def calculator():
        for w in children(app):
            if w is not None and w.name == "Calculator" and showing(w):
                return w
        return None

    calc = wait_for("the calculator window", calculator, timeout=10)
    describe(calc, "calculator")
    keypad = find(calc, "panel", "Keypad") or find(calc, "grouping", "Keypad")
    if check(keypad is not None, "a keypad group in the calculator"):
        keys = [k for k in children(keypad) if k is not None]
        check(len(keys) == 27 and all(role(k) == "push button" for k in keys),
              "27 key buttons (%d)" % len(keys))
        names = [k.name for k in keys]
        for spoken in ("seven", "decimal separator", "memory recall", "square root"):
            check(spoken in names, "a key named '%s'" % spoken)
        display = find(calc, "text", "Display")
        if check(display is not None, "the display named 'Display'"):
            for spoken in ("seven", "plus", "two", "equals"):
                press(next(k for k in keys if k.name == spoken))
            wait_for("the sum in the display", lambda: text_of(display) == "9", timeout=5)
            press(find(calc, "push button", "OK"))
            wait_for("the calculator to close", lambda: calculator() is None, timeout=5)
            wait_for("the sum in the value field", lambda: text_of(value) == "9", timeout=5)


if __name__ == "__main__":
    sys.exit(main())
