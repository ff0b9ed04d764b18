"""The run command as a student meets it: the mistakes of the first weeks
named at their token with a line of advice, sources from modern editors, and
slips of the command line. Needs BUILD_DIR with the compiler and the tools."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RUN = os.path.join(ROOT, "scripts", "run")
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import hints  # noqa: E402


class SharedHintCases(unittest.TestCase):
    """The cases that playground/test/hints.test.mjs checks too."""

    def test_every_case_gets_its_advice(self):
        table = hints.load()
        with open(os.path.join(ROOT, "tests", "hints", "cases.json"), encoding="utf-8") as f:
            cases = json.load(f)
        for case in cases:
            with self.subTest(case["name"]):
                self.assertEqual(hints.advise(table, case["code"], case["found"], case["previous"],
                                              case["lines"]), case["advice"])

    def test_the_table_names_the_compilers_37_words(self):
        with open(os.path.join(ROOT, "scanner", "reserved_words.inc"), encoding="utf-8") as f:
            rows = [line for line in f if line.startswith(("RESERVED_WORD(", "STATEMENT_WORD("))]
        words = [row.split('"')[1] for row in rows]
        self.assertEqual(hints.load()["words"], words)


def run(arguments, cwd, timeout=30, **kwargs):
    return subprocess.run([RUN] + arguments, cwd=cwd, capture_output=True,
                          stdin=subprocess.DEVNULL, timeout=timeout, **kwargs)


@unittest.skipUnless(os.environ.get("BUILD_DIR"), "needs BUILD_DIR with the compiler and tools")
class RunCommand(unittest.TestCase):
    def setUp(self):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        self.dir = directory.name

    def file(self, name, data):
        path = os.path.join(self.dir, name)
        with open(path, "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode("utf-8"))
        return path

    def test_each_first_weeks_mistake_is_named_at_its_token_with_advice(self):
        with open(os.path.join(ROOT, "tests", "hints", "student_mistakes.json"), encoding="utf-8") as f:
            cases = json.load(f)
        for case in cases:
            with self.subTest(case["name"]):
                self.file("prog.pas", case["source"])
                result = run(["prog.pas"], self.dir)
                self.assertEqual(result.returncode, 1)
                shown = result.stderr.decode("utf-8").split("\n")
                self.assertTrue(shown[0].startswith(case["header"]), shown)
                self.assertTrue(shown[0].endswith(case["found"]), shown)
                self.assertTrue(shown[3].startswith(case["advice"]), shown)

    def test_the_caret_stands_under_the_token(self):
        self.file("prog.pas", "VAR b: INTEGER;\nBEGIN\n  b := 1; WRITLN(b);\nEND.\n")
        shown = run(["prog.pas"], self.dir).stderr.decode("utf-8").split("\n")
        self.assertEqual(shown[1:3], ["    b := 1; WRITLN(b);", "            ^~~~~~"])

    def test_tab_indented_and_bom_sources_run(self):
        self.file("prog.pas", b"\xef\xbb\xbfVAR a: INTEGER;\r\nBEGIN\r\n\ta := 2;\r\n"
                              b"\tWRITELN(\"a = \", a);\r\nEND.\r\n")
        result = run(["prog.pas"], self.dir)
        self.assertEqual((result.returncode, result.stdout), (0, b"a = 2\r\n"), result.stderr)

    def test_options_before_the_file_reach_the_program(self):
        self.file("prog.pas", "VAR c: CHAR;\nBEGIN READ(c); END.\n")
        result = run(["--keys", "x", "prog.pas"], self.dir)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.startswith(b"x"), result.stdout)  # the key, echoed

    def test_work_here_never_touches_the_source(self):
        sources = {"ascii.pas": b'BEGIN WRITELN("ok"); END.\n',
                   "cyrillic.pas": 'BEGIN WRITELN("привет"); END.\n'.encode("utf-8"),
                   "tabs.pas": b'BEGIN\n\tWRITELN("ok");\nEND.\n'}
        for name, data in sources.items():
            with self.subTest(name):
                self.file(name, data)
                result = run(["--work", ".", name], self.dir)
                self.assertEqual(result.returncode, 0, result.stderr)
                with open(os.path.join(self.dir, name), "rb") as f:
                    self.assertEqual(f.read(), data)
        self.assertEqual(result.stdout, b"ok\r\n")

    def test_slips_are_refused_with_a_message_and_exit_2(self):
        os.mkdir(os.path.join(self.dir, "lesson1"))
        self.file("picture.png", b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR" + bytes(range(256)))
        self.file("notepad.pas", "BEGIN END.".encode("utf-16"))
        self.file("euro.pas", 'BEGIN WRITELN("5 €"); END.\n')
        rows = [("lesson1", "lesson1 is a directory, not a program"),
                ("missing.pas", "no such file: missing.pas"),
                ("picture.png", "picture.png is not a text file"),
                ("notepad.pas", "notepad.pas is UTF-16 text"),
                ("euro.pas", 'euro.pas: line 1: "€" has no form in code page 866')]
        self.file("notes.txt", "keep me")
        self.file("prog.pas", "BEGIN WRITELN(1); END.")
        rows.append((["--work", "notes.txt", "prog.pas"], "--work notes.txt is not a directory"))
        for name, message in rows:
            with self.subTest(name):
                result = run(name if isinstance(name, list) else [name], self.dir)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn(message, result.stderr.decode("utf-8"))

    def test_control_characters_of_a_source_never_reach_the_terminal(self):
        self.file("prog.pas", b"BEGIN\n  \x1b[2J a := 1;\x07\nEND.\n")
        result = run(["prog.pas"], self.dir)
        shown = result.stderr.decode("utf-8")
        self.assertEqual(result.returncode, 1)
        self.assertNotIn("\x1b", shown)
        self.assertNotIn("\x07", shown)
        self.assertIn("found `^[`", shown)
        self.assertIn("    ^[[2J a := 1;^G\n    ^~\n", shown)


@unittest.skipUnless(os.environ.get("BUILD_DIR"), "needs BUILD_DIR with the compiler")
class CompilerPlaceFile(unittest.TestCase):
    """compiler --diagnostic-json: asked for, a JSON file beside a console
    that stays byte for byte; never a fixed file."""

    def setUp(self):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        self.dir = directory.name
        self.compiler = os.path.join(os.environ["BUILD_DIR"], "compiler")

    def compile(self, source, *arguments):
        with open(os.path.join(self.dir, "prog.pas"), "wb") as f:
            f.write(source)
        return subprocess.run([self.compiler, *arguments], cwd=self.dir, input=b"prog.pas\n",
                              capture_output=True, timeout=30)

    def place(self):
        with open(os.path.join(self.dir, "place.json"), encoding="utf-8") as f:
            return json.load(f)

    def test_the_console_stays_and_the_place_names_both_tokens(self):
        source = b"VAR a: INTEGER;\nBEGIN\n  a := 1\n  a := 2;\nEND.\n"
        plain = self.compile(source)
        asked = self.compile(source, "--diagnostic-json", "place.json")
        self.assertEqual((asked.returncode, asked.stdout, asked.stderr),
                         (plain.returncode, plain.stdout, plain.stderr))
        self.assertEqual(self.place(), {"exit": 1, "code": 16, "line": 4,
                                        "found": {"line": 4, "column": 3, "text": "a"},
                                        "previous": {"line": 3, "column": 8, "text": "1"}})

    def test_a_compiled_program_and_a_missing_source(self):
        self.assertEqual(self.compile(b"BEGIN WRITELN(1); END.", "--diagnostic-json", "place.json")
                         .returncode, 0)
        self.assertEqual(self.place(), {"exit": 0, "code": 0})
        os.remove(os.path.join(self.dir, "prog.pas"))
        missing = subprocess.run([self.compiler, "--diagnostic-json", "place.json"], cwd=self.dir,
                                 input=b"prog.pas\n", capture_output=True, timeout=30)
        self.assertEqual(missing.returncode, 1)
        self.assertEqual(self.place(), {"exit": 1, "code": 1, "line": 0})

    def test_a_fixed_file_is_refused_before_anything_is_written(self):
        os.mkdir(os.path.join(self.dir, "folder"))
        os.mkfifo(os.path.join(self.dir, "pipe"))
        for name in ("Exit.txt", "ExitAsm.asm", "Error.lst", "", "folder", "pipe"):
            with self.subTest(name):
                refused = self.compile(b"BEGIN END.", "--diagnostic-json", name)
                self.assertEqual(refused.returncode, 2)
                self.assertEqual(sorted(os.listdir(self.dir)), ["folder", "pipe", "prog.pas"])
        no_name = subprocess.run([self.compiler, "--diagnostic-json"], cwd=self.dir,
                                 input=b"prog.pas\n", capture_output=True, timeout=30)
        self.assertEqual(no_name.returncode, 2)
        self.assertIn(b"--diagnostic-json needs the name of the file", no_name.stderr)
        self.assertEqual(sorted(os.listdir(self.dir)), ["folder", "pipe", "prog.pas"])

    def test_the_source_is_never_the_place_file(self):
        source = b"BEGIN\n  x := 1;\nEND.\n"
        refused = self.compile(source, "--diagnostic-json", "prog.pas")
        self.assertEqual(refused.returncode, 2)
        with open(os.path.join(self.dir, "prog.pas"), "rb") as f:
            self.assertEqual(f.read(), source)

    def test_the_help_names_the_option(self):
        shown = subprocess.run([self.compiler, "--help"], capture_output=True, timeout=30).stdout
        self.assertIn(b"--diagnostic-json FILE", shown)


if __name__ == "__main__":
    unittest.main()
