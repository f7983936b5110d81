#!/usr/bin/python3
"""Finds accessible objects of one running program by name, over AT-SPI, as a screen reader
would: from the desktop through the program's application object down its whole tree.

Usage: atspi_find.py PID TIMEOUT_SECONDS NAME...
       atspi_find.py --extents PID TIMEOUT_SECONDS NAME...
       atspi_find.py --focus PID TIMEOUT_SECONDS NAME

Prints one line per name found, "name<TAB>role<TAB>states<TAB>description", and exits 0 once all are found;
exits 1 after TIMEOUT_SECONDS with the names still missing and those seen on standard error;
exits 2 when the program never showed up on the bus.

With --extents each line is instead "name<TAB>x<TAB>y<TAB>width<TAB>height": where the object
says it lies on the screen (its component's extents in screen coordinates).

With --focus it listens instead: it prints "ready" once its listener is registered, then exits
0 when the program's object NAME gains the focus, printing "focused<TAB>NAME", or 1 after
TIMEOUT_SECONDS."""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

POLL_SECONDS = 0.1


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def walk(node, seen, depth=0, nodes=None):
    # Deeper than any window of the game; a cycle would otherwise never end.
    if node is None or depth > 30:
        return
    try:
        name = node.get_name()
        role = node.get_role_name()
        states = sorted(
            Atspi.StateType(s).value_nick for s in node.get_state_set().get_states()
        )
        count = node.get_child_count()
        description = (node.get_description() or "").replace("\t", " ").replace("\n", " ")
    except GLib.Error:
        return
    if name and name not in seen:
        seen[name] = (role, ",".join(states), description)
        if nodes is not None:
            nodes[name] = node
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        walk(child, seen, depth + 1, nodes)


def await_focus(pid, timeout, name):
    result = {"code": 1}

    def on_focus(event):
        try:
            source = event.source
            if event.detail1 != 1 or source.get_process_id() != pid:
                return
            if source.get_name() == name:
                print("focused\t%s" % name, flush=True)
                result["code"] = 0
                Atspi.event_quit()
        except GLib.Error:
            pass

    def give_up():
        print("no focus event for %s within %s s" % (name, timeout), file=sys.stderr)
        Atspi.event_quit()
        return False

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    GLib.timeout_add(int(timeout * 1000), give_up)
    print("ready", flush=True)
    Atspi.event_main()
    return result["code"]


def main():
    if sys.argv[1] == "--focus":
        return await_focus(int(sys.argv[2]), float(sys.argv[3]), sys.argv[4])
    args = sys.argv[1:]
    extents = args[0] == "--extents"
    if extents:
        args = args[1:]
    pid = int(args[0])
    deadline = time.monotonic() + float(args[1])
    wanted = args[2:]
    seen = {}
    app = None
    while True:
        app = application(pid)
        if app is not None:
            # Every pass reads the program afresh, not a cached copy of an earlier pass.
            app.clear_cache()
            seen = {}
            nodes = {}
            walk(app, seen, nodes=nodes)
            if all(name in seen for name in wanted):
                for name in wanted:
                    if extents:
                        box = nodes[name].get_extents(Atspi.CoordType.SCREEN)
                        print("%s\t%d\t%d\t%d\t%d" % (name, box.x, box.y, box.width, box.height))
                    else:
                        print("%s\t%s\t%s\t%s" % (name, *seen[name]))
                return 0
        if time.monotonic() > deadline:
            break
        time.sleep(POLL_SECONDS)
    if app is None:
        print("process %d never registered on the accessibility bus" % pid, file=sys.stderr)
        return 2
    missing = [name for name in wanted if name not in seen]
    print("missing: %s" % ", ".join(missing), file=sys.stderr)
    print("seen: %s" % ", ".join(sorted(seen)), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
