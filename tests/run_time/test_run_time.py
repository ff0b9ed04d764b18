"""The tools for finding mistakes while a program runs, end to end through the
compiler, dosasm and dosrun (needs BUILD_DIR):
- checked programs (compiler --checked): a table of programs, each fault kind
  at each place an index or a divisor stands, with the line the run prints
  and its exit code; every case of tests/cases that runs gives the same
  output and exit code checked as unchecked, unless the checked run stops at
  a fault;
- the map (compiler --map): each line's offset is where dosasm's listing
  puts that line's first instruction, each variable where its data is;
- the trace (dosrun --trace, scripts/run --trace) of small programs, as text."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.environ.get("BUILD_DIR", "")
COMPILER = os.path.join(BUILD, "compiler")
COMPILER_DOS = os.path.join(BUILD, "compiler-dos")
DOSASM = os.path.join(BUILD, "tools", "dosasm", "dosasm")
DOSRUN = os.path.join(BUILD, "tools", "dosrun", "dosrun")

RANGE, DIVISION = 201, 200


def index_message(line, text):
    return "\r\n(%d): ИНДЕКС %s\r\n" % (line, text.replace(" bounds ", " ВНЕ ГРАНИЦ "))


def zero_message(line):
    return "\r\n(%d): ДЕЛЕНИЕ НА НОЛЬ\r\n" % line


DECLARE = ("VAR a: ARRAY[1..10] OF INTEGER; b: ARRAY[0..4] OF BYTE; c: ARRAY[3..5] OF CHAR; "
           "s: ARRAY[1..3] OF STRING; t: STRING; i, j, x: INTEGER; k: BYTE;\n")

# name, the body's lines (line 1 and 2 are DECLARE and BEGIN), the output
# expected of the run, its exit code.
CASES = [
    ("read above the upper bound", ["i := 11;", "x := a[i];"], index_message(4, "a[11] bounds 1..10"),
     RANGE),
    ("read below the lower bound", ["i := 0;", "x := a[i];"], index_message(4, "a[0] bounds 1..10"),
     RANGE),
    ("both edges are inside", ["a[1] := 7; a[10] := 8;", 'WRITE(a[1], " ", a[10]);'], "7 8", 0),
    ("a negative index shows its sign", ["i := 0 - 1;", "b[i] := 1;"],
     index_message(4, "b[-1] bounds 0..4"), RANGE),
    ("written element", ["i := 5;", "b[i] := 1;"], index_message(4, "b[5] bounds 0..4"), RANGE),
    ("byte element at zero, the lower edge", ["b[0] := 9;", "WRITE(b[0]);", "b[i] := 1;"], "9", 0),
    ("character element", ['c[6] := "x";'], index_message(3, "c[6] bounds 3..5"), RANGE),
    ("READ target, checked before a key is taken", ["i := 12;", "READ(a[i]);"],
     index_message(4, "a[12] bounds 1..10"), RANGE),
    ("string element written", ["WRITE(s[4]);"], index_message(3, "s[4] bounds 1..3"), RANGE),
    ("string element as a target", ['s[0] := "abc";'], index_message(3, "s[0] bounds 1..3"), RANGE),
    ("string element as a source", ["i := 9;", "t := s[i];"], index_message(4, "s[9] bounds 1..3"),
     RANGE),
    ("inside an expression", ["i := 3;", "x := 1 + a[i] * a[i + 8];"],
     index_message(4, "a[11] bounds 1..10"), RANGE),
    ("nested: the inner index fails first", ["i := 7;", "x := a[b[i]];"],
     index_message(4, "b[7] bounds 0..4"), RANGE),
    ("nested: the outer index fails", ["b[2] := 20;", "x := a[b[2]];"],
     index_message(4, "a[20] bounds 1..10"), RANGE),
    ("index in a condition and a loop", ["FOR i := 1 TO 11 DO {", "IF a[i] > 0 THEN { x := 1; }",
                                         "}"], index_message(4, "a[11] bounds 1..10"), RANGE),
    ("the line of an index on a later line of its statement", ["WRITE(1,", "a[", "0]);"],
     "1" + index_message(5, "a[0] bounds 1..10"), RANGE),
    ("output before the fault stays", ['WRITE("ok");', "x := a[99];"],
     "ok" + index_message(4, "a[99] bounds 1..10"), RANGE),
    ("division by zero", ["x := 0;", "i := 10 / x;"], zero_message(4), DIVISION),
    ("division by zero inside an index", ["x := 0;", "i := a[10 / x];"], zero_message(4), DIVISION),
    ("division by a divisor that is not zero", ["x := 3;", "WRITE(10 / x);"], "3", 0),
]

GRAPHICS_CASES = [
    ("GETPIX operand", ["INITGRAPH;", "i := 11;", "x := GETPIX(a[i], 0);", "CLOSEGRAPH;"],
     index_message(5, "a[11] bounds 1..10"), RANGE),
]

HIGH_BOUNDS = ("VAR h: ARRAY[40000..40002] OF BYTE; i: WORD;\nBEGIN\ni := 39999;\nh[i] := 1;\nEND.",
               index_message(4, "h[39999] bounds 40000..40002"), RANGE)


def program(body):
    return DECLARE + "BEGIN\n" + "\n".join(body) + "\nEND."


class Work:
    """A directory for one compile and run."""

    def __init__(self, directory):
        self.dir = directory

    def compile(self, source, compiler=COMPILER, checked=True):
        with open(os.path.join(self.dir, "prog.pas"), "w", encoding="ascii") as f:
            f.write(source.replace("\n", "\r\n"))
        arguments = [compiler] + (["--checked"] if checked else [])
        done = subprocess.run(arguments, cwd=self.dir, input=b"prog.pas\n", capture_output=True,
                              timeout=30)
        with open(os.path.join(self.dir, "ExitAsm.asm"), "rb") as f:
            return done.returncode, done.stdout, f.read()

    def run(self, keys="\n", args=()):
        asm = os.path.join(self.dir, "ExitAsm.asm")
        exe = os.path.join(self.dir, "prog.exe")
        assembled = subprocess.run([DOSASM, asm, "-o", exe], capture_output=True, timeout=30)
        if assembled.returncode != 0:
            raise AssertionError("dosasm: " + assembled.stdout.decode("latin-1"))
        done = subprocess.run([DOSRUN, "--keys", keys] + list(args) + [exe], cwd=self.dir,
                              capture_output=True, stdin=subprocess.DEVNULL, timeout=30)
        return done.returncode, done.stdout


@unittest.skipUnless(BUILD, "needs BUILD_DIR with the compiler and tools")
class CheckedPrograms(unittest.TestCase):
    def setUp(self):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        self.work = Work(directory.name)

    def check(self, source, output, exit_code, dos_build=True):
        if dos_build:
            _, _, dos_assembly = self.work.compile(source, COMPILER_DOS)
        code, console, assembly = self.work.compile(source)
        self.assertEqual(code, 0, console)
        if dos_build:
            self.assertEqual(dos_assembly, assembly, "the DOS build writes the same")
        run_code, run_output = self.work.run()
        self.assertEqual((run_output.decode("cp866"), run_code), (output, exit_code))

    def test_each_fault_at_each_place(self):
        for name, body, output, exit_code in CASES:
            with self.subTest(name):
                self.check(program(body), output, exit_code)

    def test_getpix_operand(self):
        for name, body, output, exit_code in GRAPHICS_CASES:
            with self.subTest(name):
                self.check(program(body), output, exit_code)

    def test_bounds_above_32767_show_without_sign(self):
        # The DOS build keeps bounds in 16 bits and refuses these.
        self.check(*HIGH_BOUNDS, dos_build=False)

    def test_unchecked_output_has_no_checks(self):
        code, _, assembly = self.work.compile(program(["x := a[11] / x;"]), checked=False)
        self.assertEqual(code, 0)
        for name in (b"Check_", b"@Check", b"@Bounds"):
            self.assertNotIn(name, assembly)

    def test_the_data_of_the_checks_counts_toward_the_data_segment(self):
        # Strings and a byte array that fill the data segment to its last
        # byte with the runtime's 20 bytes of cells: no room for the checks.
        source = ("VAR s: ARRAY[1..254] OF STRING; b: ARRAY[1..%d] OF BYTE;\nBEGIN\nb[1] := 1;\nEND."
                  % (65536 - 254 * 257 - 20))
        self.assertEqual(self.work.compile(source, checked=False)[0], 0)
        code, console, _ = self.work.compile(source)
        self.assertEqual(code, 1)
        self.assertIn("ИНДЕКС ВЫХОДИТ ЗА УСТАНОВЛЕННЫЕ ПРЕДЕЛЫ".encode("cp866"), console)


@unittest.skipUnless(BUILD, "needs BUILD_DIR with the compiler and tools")
class RunCommandChecked(unittest.TestCase):
    def test_a_failed_check_is_explained_and_its_code_kept(self):
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "prog.pas")
            for body, code, meaning in ((["x := 0;", "x := 1 / x;"], DIVISION, "division by zero"),
                                        (["x := a[0];"], RANGE, "outside the array's bounds")):
                with open(path, "w") as f:
                    f.write(program(body))
                done = subprocess.run([os.path.join(ROOT, "scripts", "run"), "--checked", path],
                                      capture_output=True, stdin=subprocess.DEVNULL, timeout=60,
                                      env=dict(os.environ, BUILD_DIR=BUILD))
                self.assertEqual(done.returncode, code, done.stderr)
                self.assertIn(meaning, done.stderr.decode())
                unchecked = subprocess.run([os.path.join(ROOT, "scripts", "run"), path],
                                           capture_output=True, stdin=subprocess.DEVNULL,
                                           timeout=60, env=dict(os.environ, BUILD_DIR=BUILD))
                self.assertEqual((unchecked.returncode, unchecked.stderr), (0, b""))


def listing_offsets(listing):
    """(CodeSg offsets of instruction lines, DataSg offset of each named data line)."""
    code, data, segment = set(), {}, None
    for line in listing.split("\nSegments:")[0].split("\n"):
        source = line[36:]
        if "segment" in source:
            segment = source.split()[0]
        offset, has_bytes = line[:4], line[6:8].strip() != ""
        if segment == "CodeSg" and has_bytes:
            code.add(int(offset, 16))
        if segment == "DataSg" and has_bytes and source.split()[1:2] in (["db"], ["dw"]):
            data[source.split()[0]] = int(offset, 16)
    return code, data


@unittest.skipUnless(BUILD, "needs BUILD_DIR with the compiler and tools")
class MapAgainstListing(unittest.TestCase):
    def test_every_line_and_variable_stands_where_dosasm_puts_it(self):
        sources = [case for _, case in all_cases()]
        self.assertGreater(len(sources), 20)
        for case in sources:
            for checked in (False, True):
                with self.subTest(case=case, checked=checked), \
                        tempfile.TemporaryDirectory() as directory:
                    shutil.copy(os.path.join(case, "source.pas"), directory)
                    arguments = [COMPILER, "--map"] + (["--checked"] if checked else [])
                    done = subprocess.run(arguments, cwd=directory, input=b"source.pas\n",
                                          capture_output=True, timeout=30)
                    self.assertEqual(done.returncode, 0)
                    subprocess.run([DOSASM, "ExitAsm.asm", "--listing", "x.lst"], cwd=directory,
                                   check=True, capture_output=True, timeout=30)
                    with open(os.path.join(directory, "x.lst"), encoding="latin-1") as f:
                        code, data = listing_offsets(f.read())
                    with open(os.path.join(directory, "ExitAsm.map"), encoding="latin-1") as f:
                        records = [line.split() for line in f if not line.startswith(";")]
                    lines = [r for r in records if r[0] == "line"]
                    self.assertTrue(lines)
                    for _, number, offset in lines:
                        self.assertIn(int(offset, 16), code, "line " + number)
                    for record in records:
                        if record[0] == "var" and record[1] in data:
                            self.assertEqual(int(record[3], 16), data[record[1]], record)


@unittest.skipUnless(BUILD, "needs BUILD_DIR with the compiler and tools")
class MapFile(unittest.TestCase):
    def test_written_only_when_asked_and_empty_after_an_error(self):
        with tempfile.TemporaryDirectory() as directory:
            work = Work(directory)
            path = os.path.join(directory, "ExitAsm.map")
            with open(path, "w") as f:
                f.write("an old map")
            work.compile(program(["x := 1;"]), checked=False)
            with open(path) as f:
                self.assertEqual(f.read(), "an old map")
            with open(os.path.join(directory, "prog.pas"), "w") as f:
                f.write("BEGIN\r\nx := ;\r\nEND.")
            done = subprocess.run([COMPILER, "--map"], cwd=directory, input=b"prog.pas\n",
                                  capture_output=True, timeout=30)
            self.assertEqual(done.returncode, 1)
            self.assertEqual(os.path.getsize(path), 0)


LOOP = """VAR i, sum: INTEGER; s: STRING; c: CHAR;
BEGIN
  sum := 0;
  s := "hi";
  FOR i := 1 TO 1000 DO {
    sum := sum + i;
  }
  c := "x";
  WRITELN(sum);
END."""

LOOP_TRACE = """line 3
line 4: s = "hi"
line 5: i = 1
line 6: sum = 1
line 5: i = 2
line 6: sum = 3
lines 5-6 again x998: i = 1000, sum = -23788
line 5: i = 1001
line 8: c = 'x'
line 9
line 10
end: exit code 0
"""


class InADirectory(unittest.TestCase):
    """A temporary directory holding the program NAME with the text SOURCE."""
    NAME, SOURCE = "", ""

    def setUp(self):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        self.dir = directory.name
        with open(os.path.join(self.dir, self.NAME), "w") as f:
            f.write(self.SOURCE)


@unittest.skipUnless(BUILD, "needs BUILD_DIR with the compiler and tools")
class TraceOfARun(InADirectory):
    NAME, SOURCE = "loop.pas", LOOP

    def run_script(self, *arguments):
        return subprocess.run([os.path.join(ROOT, "scripts", "run")] + list(arguments),
                              cwd=self.dir, capture_output=True, stdin=subprocess.DEVNULL,
                              timeout=60, env=dict(os.environ, BUILD_DIR=BUILD))

    def test_a_loop_folded_and_each_line_with_what_it_changed(self):
        done = self.run_script("--trace", "loop.pas")
        self.assertEqual((done.returncode, done.stdout), (0, b"-23788\r\n"))
        self.assertEqual(done.stderr.decode(), LOOP_TRACE)

    def test_into_a_file_and_within_a_limit(self):
        done = self.run_script("--trace=trace.txt", "--trace-limit", "3", "loop.pas")
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        with open(os.path.join(self.dir, "trace.txt")) as f:
            self.assertEqual(f.read(), "\n".join(LOOP_TRACE.split("\n")[:3]) +
                             "\ntrace: stopped after 3 lines (--trace-limit); the run goes on\n")

    def test_a_checked_fault_ends_the_trace_at_its_line(self):
        with open(os.path.join(self.dir, "loop.pas"), "w") as f:
            f.write(program(["FOR i := 1 TO 11 DO {", "a[i] := i;", "}"]))
        done = self.run_script("--checked", "--trace", "loop.pas")
        self.assertEqual(done.returncode, RANGE)
        trace = done.stderr.decode().split("\n")
        self.assertEqual(trace[-5:-2], ["line 3: i = 11", "line 4", "end: exit code 201"])

    def test_with_the_output_in_the_same_place_their_lines_do_not_mix(self):
        with open(os.path.join(self.dir, "rd.pas"), "w") as f:
            f.write('VAR n: INTEGER;\nBEGIN\n  WRITE("n? ");\n  READ(n);\n  n := n * 2;\nEND.')
        done = subprocess.run([os.path.join(ROOT, "scripts", "run"), "--trace", "rd.pas", "--keys",
                               "21\\n"], cwd=self.dir, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, timeout=60,
                              env=dict(os.environ, BUILD_DIR=BUILD))
        self.assertEqual(done.stdout.decode(), "line 3\nn? \nline 4\n21\r\nline 4: n = 21\n"
                         "line 5: n = 42\nline 6\nend: exit code 0\n")

    def test_without_a_map_the_runner_says_what_to_do(self):
        work = Work(self.dir)
        work.compile(LOOP.replace("\n", "\r\n"), checked=False)
        subprocess.run([DOSASM, "ExitAsm.asm", "-o", "loop.exe"], cwd=self.dir, check=True)
        done = subprocess.run([DOSRUN, "--trace", "loop.exe"], cwd=self.dir, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=30)
        self.assertEqual(done.returncode, 2)
        self.assertIn(b"compile with compiler --map", done.stderr)


STEPPED = """VAR i, sum: INTEGER; a: ARRAY[1..3] OF INTEGER; s: STRING;
BEGIN
  sum := 0;
  FOR i := 1 TO 3 DO {
    a[i] := i * i;
    sum := sum + a[i];
  }
  s := "done";
  WRITELN("sum ", sum);
END."""


class BlocksOfTheSource(unittest.TestCase):
    """Where "step over" ends: the line of the "}" closing a line's block."""

    def test_table(self):
        sys.path.insert(0, os.path.join(ROOT, "scripts"))
        import stepper
        cases = [
            ("FOR i := 1 TO 3 DO {\n  x := 1;\n}\n", {1: 3}),
            ("IF a > 1 THEN {\n  x := 1;\n} ELSE {\n  x := 2;\n}\n", {1: 5, 3: 5}),
            ("FOR i := 1 TO 3 DO {\n  FOR j := 1 TO 3 DO {\n    x := 1;\n  }\n}\n", {1: 5, 2: 4}),
            ('WRITE("{");\n/* { */\nFOR i := 1 TO 2 DO { x := 1; }\n', {3: 3}),
        ]
        for text, ends in cases:
            with self.subTest(text):
                self.assertEqual(stepper.block_ends(text), ends)


class InTmux(InADirectory):
    """scripts/run with ARGUMENTS in a terminal under tmux, driven by keys."""
    ARGUMENTS = ""

    def setUp(self):
        super().setUp()
        if self.ARGUMENTS:
            self.start(self.ARGUMENTS)

    def start(self, arguments, environment=""):
        self.session = "stepper-%d-%d" % (os.getpid(), time.monotonic_ns())
        command = "%s BUILD_DIR=%s %s %s; echo EXIT=$?; sleep 60" % (
            environment, BUILD, os.path.join(ROOT, "scripts", "run"), arguments)
        subprocess.run(["tmux", "new-session", "-d", "-s", self.session, "-x", "100", "-y", "30",
                        "-c", self.dir, command], check=True, timeout=10)
        self.addCleanup(subprocess.run, ["tmux", "kill-session", "-t", self.session],
                        capture_output=True, timeout=10)

    def screen(self):
        return subprocess.run(["tmux", "capture-pane", "-p", "-t", self.session],
                              capture_output=True, text=True, timeout=10).stdout

    def wait_for(self, *texts):
        """The screen once it shows every text; fails after 10 s."""
        deadline = time.monotonic() + 10
        while True:
            shown = self.screen()
            if all(text in shown for text in texts):
                return shown
            if time.monotonic() > deadline:
                self.fail("the screen never showed %r:\n%s" % (texts, shown))
            time.sleep(0.1)

    def keys(self, *keys):
        for key in keys:
            subprocess.run(["tmux", "send-keys", "-t", self.session, key], check=True, timeout=10)
            time.sleep(0.15)


@unittest.skipUnless(BUILD and shutil.which("tmux"), "needs BUILD_DIR and tmux")
class StepperUnderTmux(InTmux):
    """scripts/run --debug on a terminal, driven by keys."""
    NAME, SOURCE, ARGUMENTS = "st.pas", STEPPED, "--debug st.pas"

    def test_step_over_break_to_cursor_and_to_the_end(self):
        self.wait_for("st.pas: line 3", "=>   3   sum := 0;", "a: ARRAY[1..3]INTEGER = 0 0 0")
        self.keys("s", "s")
        self.wait_for("st.pas: line 5", "i: INTEGER = 1")
        self.keys("s", "s")
        self.wait_for("st.pas: line 4", "a: ARRAY[1..3]INTEGER = 1 0 0", "sum: INTEGER = 1")
        self.keys("o")  # over the loop's block: on at line 8
        self.wait_for("st.pas: line 8", "i: INTEGER = 4", "sum: INTEGER = 14",
                      "a: ARRAY[1..3]INTEGER = 1 4 9")
        self.keys("j", "b", "g")  # a break on line 9
        shown = self.wait_for("st.pas: line 9", 's: STRING = "done"')
        self.assertIn("*=>   9", shown)
        self.keys("g")
        self.wait_for("st.pas: ended, exit code 0")
        self.keys("p")
        self.wait_for("sum 14", "the program's screen")
        self.keys("x", "q")
        self.wait_for("run: st.pas: ended, exit code 0", "EXIT=0")

    def test_run_to_the_cursor_and_quit(self):
        self.wait_for("st.pas: line 3")
        self.keys("j", "j", "j", "c")  # the cursor on line 6
        self.wait_for("st.pas: line 6", "a: ARRAY[1..3]INTEGER = 1 0 0", "sum: INTEGER = 0")
        self.keys("c")  # line 6 again, one round later
        self.wait_for("st.pas: line 6", "a: ARRAY[1..3]INTEGER = 1 4 0", "sum: INTEGER = 1")
        self.keys("q")
        self.wait_for("run: st.pas: quit")


GRAPHIC = """VAR r: INTEGER;
BEGIN
READLN(r);
INITGRAPH;
CIRCLE(160, 100, r, 14);
RECTANGLE(10, 10, 60, 40, 9);
END."""


def window_available():
    if not (BUILD and shutil.which("Xvfb") and shutil.which("xdotool") and shutil.which("tmux")):
        return False
    usage = subprocess.run([DOSRUN, "--help"], capture_output=True, timeout=30).stdout
    return b"--window is not available" not in usage


@unittest.skipUnless(window_available(), "needs BUILD_DIR, a dosrun with SDL2, Xvfb, xdotool, tmux")
class StepperBesideTheWindow(InTmux):
    """scripts/run --window --debug: the stepper on the terminal under tmux,
    the program's screen in dosrun's window under a virtual X server."""
    NAME, SOURCE = "g.pas", GRAPHIC

    def setUp(self):
        super().setUp()
        sys.path.insert(0, os.path.join(ROOT, "tools", "dosrun", "tests"))
        import view_support
        self.view = view_support
        self.server, self.display = view_support.start_xvfb()
        self.addCleanup(self.server.wait)
        self.addCleanup(self.server.kill)
        self.env = dict(os.environ, DISPLAY=self.display)

    def start_stepper(self, *options):
        self.start(" ".join(options + ("--window", "--debug", "g.pas")), "DISPLAY=" + self.display)
        self.wait_for("g.pas: line 3", "r: INTEGER = 0")
        window = self.view.find_window(self.env, "g.exe", timeout=10)
        self.view.wait_for_title(self.env, window, "paused at line 3", timeout=10)
        return window

    def type_into(self, window, text):
        self.view.xdotool(self.env, "windowfocus", "--sync", window)
        self.view.xdotool(self.env, "type", "--delay", "30", text)
        self.view.xdotool(self.env, "key", "Return")

    def window_gone(self):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--name", "g.exe"], env=self.env,
                                   capture_output=True, timeout=10).stdout
            if not found:
                return True
            time.sleep(0.1)
        return False

    def test_keys_into_the_window_two_steps_and_its_last_frame(self):
        expected = os.path.join(self.dir, "expected.png")
        subprocess.run([os.path.join(ROOT, "scripts", "run"), "--keys", "42\n", "--png", expected,
                        "g.pas"], cwd=self.dir, env=dict(os.environ, BUILD_DIR=BUILD),
                       stdin=subprocess.DEVNULL, capture_output=True, check=True, timeout=60)
        window = self.start_stepper("--window-capture", "capture.png")
        self.keys("s")  # READLN: the program waits for keys typed into the window
        self.view.wait_for_title(self.env, window, "waiting for a key", timeout=10)
        self.wait_for("g.pas: running")
        self.type_into(window, "42")
        self.wait_for("g.pas: line 4", "r: INTEGER = 42")
        self.keys("s")
        self.wait_for("g.pas: line 5", "=>   5 CIRCLE")
        self.view.wait_for_title(self.env, window, "paused at line 5", timeout=10)
        self.keys("g")
        self.wait_for("g.pas: ended, exit code 0")
        self.view.wait_for_title(self.env, window, "ended, exit code 0", timeout=10)
        self.keys("q")  # the stepper gone, the window closes too
        self.wait_for("run: g.pas: ended, exit code 0", "EXIT=0")
        self.assertTrue(self.window_gone())
        width, height, rows = self.view.read_png(os.path.join(self.dir, "capture.png"))
        self.assertEqual((width, height), (960, 600))
        self.assertTrue(rows == self.view.scaled(self.view.read_png(expected)[2], 3),
                        "the window's last frame is not the --png picture scaled by 3")

    def test_closing_the_window_ends_the_run_and_the_stepper(self):
        closed = "run: g.pas: ended, stopped: the window was closed"
        for while_reading in (False, True):
            with self.subTest(while_reading=while_reading):
                window = self.start_stepper()
                if while_reading:
                    self.keys("s")
                    self.view.wait_for_title(self.env, window, "waiting for a key", timeout=10)
                self.view.close_window(self.display, window)
                shown = self.wait_for(closed, "EXIT=130")
                self.assertNotIn("=>", shown)  # the terminal is itself again
                self.assertTrue(self.window_gone())

    def test_without_a_display_the_runner_says_why(self):
        self.start("--window --debug g.pas", "env -u DISPLAY")
        shown = self.wait_for("cannot open a window", "EXIT=2")
        self.assertNotIn("s step", shown)  # no stepper's screen came and went

    def test_quitting_the_stepper_closes_the_window(self):
        self.start_stepper()
        self.keys("q")
        self.wait_for("run: g.pas: quit", "EXIT=130")
        self.assertTrue(self.window_gone())


def all_cases():
    base = os.path.join(ROOT, "tests", "cases")
    for group in sorted(os.listdir(base)):
        for name in sorted(os.listdir(os.path.join(base, group))):
            case = os.path.join(base, group, name)
            exit_code = os.path.join(case, "exit_code")
            if os.path.exists(os.path.join(case, "source.pas")) and (
                    not os.path.exists(exit_code) or open(exit_code).read().strip() == "0"):
                yield group + "/" + name, case


def cases_that_run():
    base = os.path.join(ROOT, "tests", "cases")
    for group in sorted(os.listdir(base)):
        for name in sorted(os.listdir(os.path.join(base, group))):
            case = os.path.join(base, group, name)
            if os.path.exists(os.path.join(case, "source.pas")) and any(
                    os.path.exists(os.path.join(case, f)) for f in ("output", "screen", "run_exit_code")):
                yield group + "/" + name, case


@unittest.skipUnless(BUILD, "needs BUILD_DIR with the compiler and tools")
class CheckedRunsAsUnchecked(unittest.TestCase):
    def test_every_case_that_runs(self):
        cases = list(cases_that_run())
        self.assertGreater(len(cases), 10)
        for name, case in cases:
            with self.subTest(name):
                self.compare(case)

    def compare(self, case):
        keys = "\n"
        if os.path.exists(os.path.join(case, "keys")):
            with open(os.path.join(case, "keys"), encoding="latin-1") as f:
                keys = f.read()
        results = []
        for checked in (False, True):
            with tempfile.TemporaryDirectory() as directory:
                shutil.copy(os.path.join(case, "source.pas"), os.path.join(directory, "source.pas"))
                arguments = [COMPILER] + (["--checked"] if checked else [])
                done = subprocess.run(arguments, cwd=directory, input=b"source.pas\n",
                                      capture_output=True, timeout=30)
                self.assertEqual(done.returncode, 0, done.stdout)
                results.append(Work(directory).run(keys, ["--screen"]))
        (plain_code, plain), (checked_code, checked) = results
        if checked_code in (RANGE, DIVISION):
            # Stopped at a fault the unchecked run went past: what came before stays.
            self.assertIn(b"\r\n(", checked)
            return
        self.assertEqual((checked_code, checked), (plain_code, plain))


if __name__ == "__main__":
    unittest.main()
