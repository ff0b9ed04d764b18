"""The terminal stepper of scripts/run --debug: the source with the line about
to run marked, every variable with its type and value, and keys to step
through the run. dosrun runs the program line by line under its orders
(dosrun --debug-fds, tools/dosrun/src/stepper.hpp).

Keys: s or F7 step a line; o or F8 step over the block that opens on the line;
c or F4 run to the cursor line (moved with the arrow keys, PgUp, PgDn); g or
F9 run to a break or to the end; b or F2 set or clear a break on the cursor
line; p or F5 the program's screen (any key returns); q or F10 quit.

With the window (dosrun --window) the program's screen is shown live there,
and keys typed into it are the program's; closing the window ends the run
and the stepper."""
import curses
import os
import select
import subprocess
import sys
import tempfile

HELP = "s step  o over  c to cursor  g go  b break  p screen  q quit"
WINDOW_HELP = "s step  o over  c to cursor  g go  b break  q quit  (the screen: in the window)"
# How the runner says that its window was closed.
WINDOW_CLOSED = "the window was closed"


def block_ends(text):
    """For each line that opens a block with "{", the line of the "}" that
    closes it (following an ELSE block that opens there), from the source
    text: literals and /* comments */ left out."""
    closing, stack, line, i = {}, [], 1, 0
    while i < len(text):
        c = text[i]
        skipped = "*/" if text.startswith("/*", i) else '"' if c == '"' else None
        if skipped:
            end = text.find(skipped, i + 1 + (skipped == "*/"))
            end = len(text) if end < 0 else end + len(skipped)
            line += text.count("\n", i, end)
            i = end
            continue
        if c == "\n":
            line += 1
        elif c == "{":
            stack.append(line)
        elif c == "}" and stack:
            opened = stack.pop()
            closing[opened] = max(closing.get(opened, 0), line)
        i += 1
    ends = {}
    for opened in closing:
        end = closing[opened]
        while end in closing and closing[end] > end:
            end = closing[end]
        ends[opened] = end
    return ends


class Session:
    """dosrun running the program under orders."""

    def __init__(self, command):
        orders_read, self.orders_write = os.pipe()
        self.reports_read, reports_write = os.pipe()
        self.windowed = "--window" in command
        # What the runner says, shown when it ends without its report.
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            command + ["--debug-fds", f"{orders_read},{reports_write}"],
            pass_fds=(orders_read, reports_write), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=self.errors)
        os.close(orders_read)
        os.close(reports_write)
        self.orders = os.fdopen(self.orders_write, "w", encoding="utf-8")
        self.reports = os.fdopen(self.reports_read, encoding="utf-8", errors="replace")
        self.ended = None  # how the run ended, once it has
        self.final_variables = []
        self.screen_lines = []

    def has_report(self):
        """Whether the runner has written (the end of the run, say, when the
        window was closed) while waiting for an order."""
        if self.ended is not None:
            return False
        return bool(select.select([self.reports], [], [], 0)[0])

    def read_line(self):
        line = self.reports.readline()
        if not line:
            self.ended = self.ended or "the runner ended"
            return None
        return line.rstrip("\n")

    def read_screen(self):
        lines = []
        while True:
            line = self.read_line()
            if line is None or line == ".":
                return lines
            lines.append(line[1:])

    def wait(self):
        """(line, [(name, type, value)]) at the next stop, or None at the end."""
        while True:
            line = self.read_line()
            if line is None:
                return None
            if line.startswith("end "):
                self.ended = line[4:]
                self.final_variables = self.read_variables()
                if self.read_line() == "screen":
                    self.screen_lines = self.read_screen()
                return None
            if line.startswith("stop "):
                return int(line[5:]), self.read_variables()

    def read_variables(self):
        """[(name, type, value)] up to the "." that ends them."""
        variables = []
        while True:
            record = self.read_line()
            if record is None or record == ".":
                return variables
            _, name, kind, value = (record.split(" ", 3) + ["", ""])[:4]
            variables.append((name, kind, value))

    def order(self, text):
        try:
            self.orders.write(text + "\n")
            self.orders.flush()
        except (BrokenPipeError, ValueError):
            self.ended = self.ended or "the runner ended"

    def answer(self, text):
        self.order(text)
        return self.read_line()

    def screen(self):
        if self.ended is not None:
            return self.screen_lines
        if self.answer("screen") != "screen":
            return []
        return self.read_screen()

    def close(self):
        if self.ended is None:
            self.order("quit")
        try:
            self.orders.close()
        except OSError:
            pass
        try:
            return self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return self.process.wait()

    def unreported_errors(self):
        """What the runner wrote to standard error when it ended without
        saying how the run ended (it could not open its window, say)."""
        if self.ended != "the runner ended":
            return ""
        self.errors.seek(0)
        return self.errors.read(4096).decode("utf-8", errors="replace")


class Stepper:
    def __init__(self, window, session, source_lines, name):
        self.window, self.session, self.lines, self.name = window, session, source_lines, name
        self.ends = block_ends("\n".join(source_lines))
        self.current, self.variables, self.cursor, self.top = None, [], 1, 1
        self.breaks = set()

    def advance(self, order):
        if self.session.ended is not None:
            return
        self.session.order(order)
        self.current = None
        self.draw()  # "running" while the program runs (and reads keys in its window)
        self.take_stop()

    def take_stop(self, stop=None):
        stop = stop or self.session.wait()
        if stop is None:
            self.current = None
            self.variables = self.session.final_variables or self.variables
        else:
            self.current, self.variables = stop
            self.cursor = self.current

    def put(self, row, column, text, attribute=0):
        height, width = self.window.getmaxyx()
        if 0 <= row < height and column < width:
            self.window.addstr(row, column, text[:max(0, width - column - 1)], attribute)

    def draw(self):
        self.window.erase()
        height, width = self.window.getmaxyx()
        shown_variables = min(len(self.variables), max(3, height // 3))
        source_rows = max(1, height - shown_variables - 3)
        if self.cursor < self.top:
            self.top = self.cursor
        if self.cursor >= self.top + source_rows:
            self.top = self.cursor - source_rows + 1
        if self.current:
            state = f"line {self.current}"
        elif self.session.ended is None:
            state = "running" + (" (its keys are typed into the window)" if self.session.windowed
                                 else "")
        else:
            state = f"ended, {self.session.ended}"
        title = f" {self.name}: {state}"
        self.put(0, 0, title.ljust(width), curses.A_REVERSE)
        for row in range(source_rows):
            number = self.top + row
            if number > len(self.lines):
                break
            mark = ("*" if number in self.breaks else " ") + ("=>" if number == self.current else "  ")
            text = f"{mark}{number:4} {self.lines[number - 1]}"
            attribute = curses.A_BOLD if number == self.current else 0
            if number == self.cursor:
                attribute |= curses.A_UNDERLINE
            self.put(1 + row, 0, text, attribute)
        self.put(1 + source_rows, 0, "-" * (width - 1))
        for k, (name, kind, value) in enumerate(self.variables[:shown_variables]):
            self.put(2 + source_rows + k, 0, f"{name}: {kind} = {value}")
        shown_help = WINDOW_HELP if self.session.windowed else HELP
        self.put(height - 1, 0, shown_help.ljust(width), curses.A_REVERSE)
        self.window.refresh()

    def show_screen(self):
        self.window.erase()
        for row, line in enumerate(self.session.screen()):
            self.put(row, 0, line)
        height, width = self.window.getmaxyx()
        self.put(height - 1, 0, "the program's screen; any key returns".ljust(width),
                 curses.A_REVERSE)
        self.window.refresh()
        while self.window.getch() == -1:
            pass

    def toggle_break(self):
        order = "clear" if self.cursor in self.breaks else "break"
        self.breaks.symmetric_difference_update({self.cursor})
        if self.session.ended is None:
            self.session.answer(f"{order} {self.cursor}")

    def window_closed(self):
        return WINDOW_CLOSED in (self.session.ended or "")

    def loop(self, first_stop):
        self.take_stop(first_stop)
        # The run can end while the stepper waits for a key (its window
        # closed): the reports are looked at between keys.
        self.window.timeout(100)
        while not self.window_closed():
            self.draw()
            key = self.window.getch()
            while key == -1:
                if self.session.has_report():
                    self.take_stop()
                    break
                key = self.window.getch()
            if key in (ord("q"), curses.KEY_F10):
                return
            if key in (ord("s"), curses.KEY_F7):
                self.advance("step")
            elif key in (ord("o"), curses.KEY_F8):
                end = self.ends.get(self.current)
                self.advance(f"over {self.current} {end}" if end else "step")
            elif key in (ord("c"), curses.KEY_F4):
                self.advance(f"to {self.cursor}")
            elif key in (ord("g"), curses.KEY_F9):
                self.advance("go")
            elif key in (ord("b"), curses.KEY_F2):
                self.toggle_break()
            elif key in (ord("p"), curses.KEY_F5):
                self.show_screen()
            elif key in (curses.KEY_UP, ord("k")):
                self.cursor = max(1, self.cursor - 1)
            elif key in (curses.KEY_DOWN, ord("j")):
                self.cursor = min(len(self.lines), self.cursor + 1)
            elif key == curses.KEY_PPAGE:
                self.cursor = max(1, self.cursor - 10)
            elif key == curses.KEY_NPAGE:
                self.cursor = min(len(self.lines), self.cursor + 10)


def debug(command, source_text, name):
    """Steps through the run of "command" (dosrun and its options, the map
    given) on this terminal; returns the run's exit code."""
    session = Session(command)
    lines = source_text.replace("\r\n", "\n").replace("\r", "\n").split("\n")
    try:
        first_stop = session.wait()
        # A runner that could not start (no window to be had, say) says why
        # without the stepper's screen.
        if first_stop is not None or session.ended != "the runner ended":
            curses.wrapper(lambda window: Stepper(window, session, lines, name).loop(first_stop))
    finally:
        code = session.close()
    sys.stderr.write(session.unreported_errors())
    print(f"run: {name}: " + (f"ended, {session.ended}" if session.ended else "quit"))
    return code
