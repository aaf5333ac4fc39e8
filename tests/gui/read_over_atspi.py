"""Reads the program over the accessibility bus, as a screen reader does.

editors: each exercise kind with an item grid (its kind.json says what
the grid shows) is opened from its fixture; every grid is read as a table
(its rows and columns, its headers, each cell's name and place, asked the
ways a screen reader asks), then the keys are followed through it: Tab to
the grid and the arrows in it, each move telling of the cell the keys are
on. The chooser's pictures and labels are read too.

session: a class session's window, on loopback (session_on_loopback
plays its students), has its table of results read the same ways with a
few students in it, then again while more students join and more items
come, and the keys followed through it before and after.

Any accessibility warning of the program, or its end, fails the test.

    read_over_atspi.py editors|session PROGRAM KINDS_TSV FIXTURES SCRATCH
"""
import json
import os
import select
import shutil
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

what, program, kinds_tsv, fixtures, scratch = sys.argv[1:6]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


class Timeout(Exception):
    pass


def pump(seconds):
    """Lets the bus' messages and events in for that long."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def until(found, what, seconds=15):
    end = time.monotonic() + seconds
    while True:
        value = found()
        if value:
            return value
        if time.monotonic() >= end:
            raise Timeout(what)
        pump(0.1)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def descendants(node, role):
    """Every descendant of that role, tables not entered."""
    found = []
    for child in children(node):
        if child is None:
            continue
        if child.get_role_name() == role:
            found.append(child)
        if child.get_role_name() != "table":
            found += descendants(child, role)
    return found


def has_state(node, state):
    return node.get_state_set().contains(state)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def give_keys_to(title):
    """The X keyboard focus to the window of that title (there is no
    window manager to give it)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                           capture_output=True, text=True, timeout=10).stdout.split()
    if not found:
        raise Timeout("a window named %r" % title)
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True, timeout=10)
    pump(0.3)


class Program:
    """The program on the test's display and buses, its messages kept.
    One that talks is given lines on its standard input and answers on
    its standard output."""

    def __init__(self, name, arguments, talks=False):
        self.log = os.path.join(scratch, name + ".log")
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        with open(self.log, "w") as log:
            self.process = subprocess.Popen([program] + arguments, env=environment,
                                            stdin=subprocess.PIPE if talks else subprocess.DEVNULL,
                                            stdout=subprocess.PIPE if talks else log, stderr=log)
        self.name = name
        self.heard = b""

    def tell(self, line):
        self.process.stdin.write(line.encode() + b"\n")
        self.process.stdin.flush()

    def answer(self, word, meanwhile=None, seconds=30):
        """What follows word on the next line the program prints that
        begins with it; meanwhile is called again and again until then."""
        end = time.monotonic() + seconds
        while True:
            while b"\n" in self.heard:
                line, self.heard = self.heard.split(b"\n", 1)
                if line.startswith(word.encode() + b" "):
                    return line[len(word) + 1:].decode()
            if time.monotonic() >= end or self.process.poll() is not None:
                raise Timeout("%s: a line %r" % (self.name, word))
            if select.select([self.process.stdout], [], [], 0.05)[0]:
                self.heard += os.read(self.process.stdout.fileno(), 1 << 16)
            pump(0)
            if meanwhile:
                meanwhile()

    def application(self):
        desktop = Atspi.get_desktop(0)
        for node in children(desktop):
            if node is not None and node.get_process_id() == self.process.pid:
                return node
        return None

    def frame(self, title):
        application = self.application()
        for node in children(application) if application else []:
            if node.get_role_name() == "frame" and node.get_name() == title and has_state(node, Atspi.StateType.SHOWING):
                return node
        return None

    def end(self):
        if self.process.poll() is not None:
            fail("%s: the program ended by itself (status %d) while it was read" % (self.name, self.process.returncode))
        else:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(10)
        if self.process.stdin:
            self.process.stdin.close()
            self.process.stdout.close()
        with open(self.log, errors="replace") as log:
            for line in log:
                if "ccessib" in line or "Invalid index" in line:
                    fail("%s: %s" % (self.name, line.rstrip()))


# The focus events the bus sends, newest last.
focus_events = []


def on_focus(event):
    if event.detail1 == 1:
        focus_events.append(event.source)


listener = Atspi.EventListener.new(on_focus)
listener.register("object:state-changed:focused")


def next_focus(what, role):
    """The object the next focus event names, of that role."""

    def arrived():
        while focus_events:
            source = focus_events.pop(0)
            if source is not None and source.get_role_name() == role:
                return source
        return None

    return until(arrived, what, 5)


def grid_kinds():
    """(extension, fixture, captions) of each kind whose editor has an item grid."""
    found = []
    with open(kinds_tsv) as table:
        for line in table:
            extension, _mime, fixture, folder = line.rstrip("\n").split("\t")
            with open(os.path.join(fixtures, folder, "kind.json")) as expected:
                grid = json.load(expected).get("grid")
            if grid:
                # A copy: the editor may keep what it opened.
                copy = os.path.join(scratch, os.path.basename(fixture))
                shutil.copyfile(os.path.join(fixtures, fixture), copy)
                found.append((extension, copy, grid["captions"]))
    return found


def rect(box):
    return "(%d, %d, %d x %d)" % (box.x, box.y, box.width, box.height)


def cell_place(grid, cell):
    """Where a screen reader finds the cell: from its index among the
    table's children, each of the bus' ways."""
    index = cell.get_index_in_parent()
    extents = grid.get_row_column_extents_at_index(index)
    return {
        "rows and columns of the index": (grid.get_row_at_index(index), grid.get_column_at_index(index)),
        "extents of the index": (extents[1], extents[2]) if extents[0] else None,
    }, index


def read_table(kind, grid, captions, numbers, texts=None):
    """The table read whole: its shape, its headers, every cell. The
    column headers read the captions; the row headers the numbers (none:
    the table has none); the cells the texts, row by row, when given.
    Returns the cells' names, row by row."""
    rows, columns = grid.get_n_rows(), grid.get_n_columns()
    shape = (len(texts) if texts is not None else len(numbers), len(captions))
    if (rows, columns) != shape:
        fail("%s: a table of %d rows and %d columns, not %d and %d" % ((kind, rows, columns) + shape))
        return []
    headers = [grid.get_column_header(column) for column in range(columns)]
    row_headers = [grid.get_row_header(row) for row in range(rows)]
    for column, header in enumerate(headers):
        if header is None or header.get_name() != captions[column] \
                or header.get_role_name() != "table column header":
            fail("%s: column %d's header is %r, not the caption %r"
                 % (kind, column, header and header.get_name(), captions[column]))
            return []
        if grid.get_column_description(column) != captions[column]:
            fail("%s: column %d is described as %r" % (kind, column, grid.get_column_description(column)))
    for row, header in enumerate(row_headers):
        if numbers is None:
            if header is not None:
                fail("%s: row %d has a header %r, for a table without" % (kind, row, header.get_name()))
        elif header is None or header.get_name() != numbers[row] or header.get_role_name() != "table row header":
            fail("%s: row %d's header is %r, not its number" % (kind, row, header and header.get_name()))
            return []
    names = []
    for row in range(rows):
        names.append([])
        for column in range(columns):
            cell = grid.get_accessible_at(row, column)
            if cell is None or cell.get_role_name() != "table cell":
                fail("%s: no cell at (%d, %d)" % (kind, row, column))
                continue
            names[-1].append(cell.get_name())
            if texts is not None and cell.get_name() != texts[row][column]:
                fail("%s: the cell at (%d, %d) reads %r, the window shows %r"
                     % (kind, row, column, cell.get_name(), texts[row][column]))
            places, index = cell_place(grid, cell)
            if index != grid.get_index_at(row, column):
                fail("%s: the cell at (%d, %d) is child %d, the table says %d"
                     % (kind, row, column, index, grid.get_index_at(row, column)))
            child = grid.get_child_at_index(index)
            if child is None or child.get_name() != cell.get_name():
                fail("%s: child %d is not the cell at (%d, %d)" % (kind, index, row, column))
            for way, place in places.items():
                if place != (row, column):
                    fail("%s: the cell at (%d, %d) is at %s by the %s" % (kind, row, column, place, way))
            # Each cell lies under its caption and beside its number.
            box = cell.get_extents(Atspi.CoordType.SCREEN)
            over = headers[column].get_extents(Atspi.CoordType.SCREEN)
            beside = row_headers[row].get_extents(Atspi.CoordType.SCREEN) if numbers else None
            across = box.x + box.width // 2
            down = box.y + box.height // 2
            if not (over.x <= across < over.x + over.width) \
                    or (beside and not beside.y <= down < beside.y + beside.height):
                fail("%s: the cell at (%d, %d) %s is not under its caption %s and beside its number %s"
                     % (kind, row, column, rect(box), rect(over), beside and rect(beside)))
    if grid.get_child_count() != rows * columns:
        fail("%s: the table has %d children for %d cells" % (kind, grid.get_child_count(), rows * columns))
    # Places outside the table, as a screen reader may ask of a table that
    # changed since it looked: each is answered, and no cell is there.
    for index in (-1, rows * columns, (rows + 1) * columns):
        grid.get_row_column_extents_at_index(index)
    for row, column in ((rows, 0), (0, columns), (-1, 0), (0, -1)):
        grid.get_row_extent_at(row, column)
        grid.get_column_extent_at(row, column)
        grid.is_selected(row, column)
        outside = grid.get_accessible_at(row, column)
        if outside is not None and (outside.get_name() or outside.get_index_in_parent() != -1):
            fail("%s: at (%d, %d), outside the table, reads %r, child %d"
                 % (kind, row, column, outside.get_name(), outside.get_index_in_parent()))
    return names


def read_grid(kind, grid, captions):
    names = read_table(kind, grid, captions[1:], [str(row + 1) for row in range(10)])
    if names and (names[0] == captions[1:] or not any(names[0])):
        fail("%s: the first row of the table reads %r, not the first item" % (kind, names[0]))


def follow_keys(kind, title, grid, read_right, several_rows):
    """Tab to the table, then the arrows: each move tells of the cell the
    keys are on, with its place, and read_right(move, cell, row, column)
    checks what it reads; the keys' row is selected, and with Shift the
    next one too where several_rows can be."""
    give_keys_to(title)
    cell = None
    for _ in range(40):
        focus_events.clear()
        key("Tab")
        until(lambda: focus_events, "focus on something after Tab", 5)
        # The grid is told of first, then its current cell.
        pump(0.3)
        last = focus_events[-1]
        if last is not None and last.get_role_name() == "table cell":
            cell = last
            break
    if cell is None:
        raise Timeout("%s: focus on a cell after Tab comes to the grid" % kind)
    rows, columns = grid.get_n_rows(), grid.get_n_columns()
    row, column = cell_place(grid, cell)[0]["rows and columns of the index"]
    moves = [("Down", 1, 0), ("Down", 1, 0), ("Right", 0, 1), ("End", 0, None), ("Left", 0, -1), ("Up", -1, 0),
             ("ctrl+End", None, None), ("Home", 0, 0), ("ctrl+Home", 0, 0)]
    for name, down, across in moves:
        was = (row, column)
        if name == "ctrl+End":
            row, column = rows - 1, columns - 1
        elif name.endswith("Home"):
            row, column = (0 if name.startswith("ctrl") else row), 0
        elif across is None:
            column = columns - 1
        else:
            row, column = row + down, column + across
        focus_events.clear()
        key(name)
        if (row, column) == was:
            # A key that does not move tells of nothing.
            pump(0.5)
            if any(source is not None and source.get_role_name() == "table cell" for source in focus_events):
                fail("%s: %s did not move, yet told of a cell" % (kind, name))
            continue
        cell = next_focus("%s: focus on a cell after %s" % (kind, name), "table cell")
        places, _index = cell_place(grid, cell)
        for way, place in places.items():
            if place != (row, column):
                fail("%s: after %s the keys are on (%d, %d); the %s says %s" % (kind, name, row, column, way, place))
        if not has_state(cell, Atspi.StateType.FOCUSED):
            fail("%s: after %s the cell told of is not focused" % (kind, name))
        at = grid.get_accessible_at(row, column)
        if at is None or at.get_name() != cell.get_name():
            fail("%s: after %s the cell told of is not the cell at (%d, %d)" % (kind, name, row, column))
        read_right(name, cell, row, column)
        # The keys' row is the one selected.
        if list(grid.get_selected_rows()) != [row] or not has_state(cell, Atspi.StateType.SELECTED):
            fail("%s: after %s the rows selected are %s, not %d" % (kind, name, list(grid.get_selected_rows()), row))
    # Shift and an arrow select the next row too.
    focus_events.clear()
    key("shift+Down")
    next_focus("%s: focus on a cell after Shift+Down" % kind, "table cell")
    selected = [row, row + 1] if several_rows else [row + 1]
    if list(grid.get_selected_rows()) != selected:
        fail("%s: Shift+Down from row %d selects %s" % (kind, row, list(grid.get_selected_rows())))


def read_grid_cell(kind, grid, captions):
    def read_right(move, _cell, row, column):
        caption = grid.get_column_header(column)
        number = grid.get_row_header(row)
        if caption.get_name() != captions[column + 1] or number.get_name() != str(row + 1):
            fail("%s: after %s the cell is read under %r, row %r" % (kind, move, caption.get_name(), number.get_name()))

    return read_right


def descriptions(grid):
    return [grid.get_column_description(column) for column in range(grid.get_n_columns())]


def read_editors():
    kinds = grid_kinds()
    if not kinds:
        fail("no kind has an item grid: kinds.tsv or kind.json was not read")
        return
    editors = Program("editors", [fixture for _extension, fixture, _captions in kinds])
    try:
        until(editors.application, "the program on the accessibility bus")
        tables = {}

        def every_grid():
            application = editors.application()
            for frame in children(application):
                if frame is None or frame.get_role_name() != "frame":
                    continue
                for grid in descendants(frame, "table"):
                    tables[frame.get_name()] = grid
            return len(tables) >= len(kinds)

        until(every_grid, "a grid in each editor")
        for extension, _fixture, captions in kinds:
            # Its captions, also when a hidden first column comes before them.
            found = [(title, grid) for title, grid in tables.items()
                     if descriptions(grid)[-len(captions) + 1:] == captions[1:]]
            if len(found) != 1:
                fail("%s: %d editors show its grid's captions" % (extension, len(found)))
                continue
            title, grid = found[0]
            try:
                read_grid(extension, grid, captions)
                follow_keys(extension, title, grid, read_grid_cell(extension, grid, captions), True)
            except Timeout as missing:
                fail("no %s" % missing)
    except (Timeout, GLib.Error) as error:
        fail("editors: %s" % error)
    finally:
        editors.end()


def read_chooser():
    """The chooser's pictures are buttons with a name and a description,
    each named again by its label; Tab and the arrows go from picture to
    picture."""
    with open(kinds_tsv) as table:
        kind_count = sum(1 for line in table if line.strip())
    chooser = Program("chooser", [])
    title = "Tavrona Lexima - Exercices"
    try:
        until(chooser.application, "the program on the accessibility bus")
        # The splash first: its first key only leaves it.
        shown = until(lambda: [frame for frame in children(chooser.application())
                               if frame is not None and has_state(frame, Atspi.StateType.SHOWING)],
                      "the splash")
        if shown[0].get_name() != title:
            give_keys_to(shown[0].get_name())
            key("Return")
        frame = until(lambda: chooser.frame(title), "the chooser")
        buttons = [button for button in descendants(frame, "push button")]
        labels = [label for label in descendants(frame, "label") if label.get_name() != title]
        if len(buttons) != kind_count:
            fail("chooser: %d pictures are buttons, for %d kinds" % (len(buttons), kind_count))
        for button in buttons:
            if not button.get_name() or not button.get_description():
                fail("chooser: a picture reads %r, %r" % (button.get_name(), button.get_description()))
        named = set()
        for label in labels:
            for relation in label.get_relation_set():
                if relation.get_relation_type() == Atspi.RelationType.LABEL_FOR:
                    target = relation.get_target(0)
                    if target is not None and target.get_role_name() == "push button" and label.get_name():
                        named.add(target.get_name())
        if named != {button.get_name() for button in buttons}:
            fail("chooser: the labels name %s, the pictures are %s"
                 % (sorted(named), sorted(button.get_name() for button in buttons)))
        # A picture or a label drawn on a frame of its own reads as an
        # empty frame, or a label without a name.
        for node in descendants(frame, "frame"):
            if node.get_child_count() == 0:
                fail("chooser: an empty frame %r" % node.get_name())
        for label in labels:
            if not label.get_name():
                fail("chooser: a label without a name")
        give_keys_to(title)
        focus_events.clear()
        reached = []
        for name in ["Tab", "Down", "Down", "Up"]:
            key(name)
            reached.append(next_focus("chooser: focus on a picture after %s" % name, "push button").get_name())
        if len(set(reached)) < 3 or not all(reached):
            fail("chooser: Tab and the arrows reached %r" % reached)
    except (Timeout, GLib.Error) as error:
        fail("chooser: %s" % error)
    finally:
        chooser.end()


def exercise_of_first_kind():
    with open(kinds_tsv) as table:
        return os.path.join(fixtures, table.readline().split("\t")[2])


def read_results(grid, shown):
    """The table as the window shows it: the headers and cells of shown."""
    grid.clear_cache()
    read_table("session", grid, shown["headers"], None, shown["rows"])


def read_result_cell(grid, shown):
    def read_right(move, cell, row, column):
        caption = grid.get_column_header(column)
        if cell.get_name() != shown["rows"][row][column] or caption.get_name() != shown["headers"][column]:
            fail("session: after %s the cell reads %r under %r, the window shows %r under %r"
                 % (move, cell.get_name(), caption.get_name(), shown["rows"][row][column], shown["headers"][column]))

    return read_right


def read_loosely(grid, cells):
    """All a screen reader may ask while the table changes: the answers
    are not checked, but each must come."""
    for index in range(grid.get_child_count()):
        grid.get_row_column_extents_at_index(index)
        grid.get_row_at_index(index)
        grid.get_column_at_index(index)
        child = grid.get_child_at_index(index)
        if child is not None:
            child.get_name()
    for column in range(grid.get_n_columns()):
        grid.get_column_header(column)
        for row in range(grid.get_n_rows()):
            cell = grid.get_accessible_at(row, column)
            if cell is not None:
                cell.get_name()
    for cell in cells:
        cell.get_name()
        cell.get_state_set()
        cell.get_index_in_parent()


def read_session():
    """A class session's table of results read whole with three students,
    read again and again while four more join with one item more, then
    read whole again; the keys are followed through it before, and go on
    from where they were after."""
    title = "Séance en classe"
    session = Program("session", [exercise_of_first_kind()], talks=True)
    try:
        session.answer("adresse")
        session.tell("eleves 3 3")
        shown = json.loads(session.answer("tableau"))
        until(session.application, "the program on the accessibility bus")
        frame = until(lambda: session.frame(title), "the session window, a frame")
        grid = until(lambda: descendants(frame, "table"), "its table of results")[0]
        read_results(grid, shown)
        follow_keys("session", title, grid, read_result_cell(grid, shown), False)
        before = [grid.get_accessible_at(row, column)
                  for row in range(grid.get_n_rows()) for column in range(grid.get_n_columns())]
        session.tell("eleves 4 4")
        shown = json.loads(session.answer("tableau", lambda: read_loosely(grid, before)))
        pump(0.5)
        read_results(grid, shown)
        # The cells read before still answer, each for its place.
        for cell in before:
            cell.clear_cache()
            places, index = cell_place(grid, cell)
            row, column = places["rows and columns of the index"]
            if not (0 <= row < len(shown["rows"])) or cell.get_name() != shown["rows"][row][column]:
                fail("session: a cell read before, child %d, now reads %r at %s" % (index, cell.get_name(), (row, column)))
        # The keys are on one cell still, and go on from it.
        focused = [(row, column) for row in range(grid.get_n_rows()) for column in range(grid.get_n_columns())
                   if has_state(grid.get_accessible_at(row, column), Atspi.StateType.FOCUSED)]
        if len(focused) != 1:
            fail("session: after the students joined, the cells focused are %s" % focused)
            return
        row, column = focused[0]
        move, row = ("Down", row + 1) if row + 1 < len(shown["rows"]) else ("Up", row - 1)
        focus_events.clear()
        key(move)
        cell = next_focus("session: focus on a cell after %s" % move, "table cell")
        if cell_place(grid, cell)[0]["rows and columns of the index"] != (row, column):
            fail("session: after %s the keys are on (%d, %d); the cell told of is at %s"
                 % (move, row, column, cell_place(grid, cell)[0]["rows and columns of the index"]))
        read_result_cell(grid, shown)(move, cell, row, column)
    except (Timeout, GLib.Error) as error:
        fail("session: %s" % error)
    finally:
        session.end()


if what == "editors":
    read_editors()
    read_chooser()
else:
    read_session()
if failures:
    sys.exit(1)
print("%s: read over the accessibility bus" % what)
