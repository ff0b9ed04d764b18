"""scripts/explain-diagnostic: the compiler's console shown as FILE:LINE:
message (meaning), the source line and a caret, in UTF-8; and scripts/run,
which uses it, keeping the compiler's exit code."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
EXPLAIN = os.path.join(ROOT, "scripts", "explain-diagnostic")
PROMPT = b"Input file name\r\n"


def cp866(text):
    return text.encode("cp866")


class ExplainDiagnostic(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.addCleanup(self.directory.cleanup)

    def file(self, name, data):
        path = os.path.join(self.directory.name, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def explain(self, console, source, output=None):
        arguments = [sys.executable, EXPLAIN, "--source", source]
        if output:
            arguments += ["--output", output]
        run = subprocess.run(arguments, input=console, capture_output=True, check=True)
        self.assertEqual(run.stdout, b"")
        return run.stderr.decode("utf-8").split("\n")[:-1]

    def test_names_file_and_line_translates_and_points_at_the_line(self):
        source = self.file("prog.pas", b"VAR a: INTEGER;\r\nBEGIN\r\n    a := 1\r\n  a := 2;\r\nEND.")
        shown = self.explain(PROMPT + cp866("(4): ОПЕРАЦИЯ ЗАПИСАНА НЕВЕРНО\r\n"), source)
        self.assertEqual(shown, [f"{source}:4: ОПЕРАЦИЯ ЗАПИСАНА НЕВЕРНО (operation written wrongly)",
                                 "    a := 2;", "    ^"])

    def test_counts_lines_as_the_compiler_does(self):
        source = self.file("prog.pas", b"a\nb\rc\r\n\n\td := 1;\n")
        shown = self.explain(PROMPT + cp866("(5): НЕИЗВЕСТНЫЙ СИМВОЛ\r\n"), source)
        self.assertEqual(shown[1:], ["  \td := 1;", "  \t^"])

    def test_a_note_before_the_report_is_shown_and_translated(self):
        source = self.file("prog.pas", b"VAR a: ARRAY[1..5] INTEGER BEGIN")
        shown = self.explain(PROMPT + cp866("Нет ТИПА(1): ОТСУТСТВУЕТ СИМВОЛ ';'\r\n"), source)
        self.assertEqual(shown[0], f"{source}: note: Нет ТИПА (no type (OF missing))")
        self.assertEqual(shown[1], f"{source}:1: ОТСУТСТВУЕТ СИМВОЛ ';' (';' missing)")

    def test_diagnostic_27_of_a_program_too_large_says_so(self):
        source = self.file("prog.pas", b"BEGIN\nWRITELN(1);\nEND.\n")
        message = cp866("(2): ИНДЕКС ВЫХОДИТ ЗА УСТАНОВЛЕННЫЕ ПРЕДЕЛЫ \r\n")
        refused = self.file("refused.asm", b"EndPrg:\r\n                 ret")
        stopped = self.file("stopped.asm", b"                 mov  AX,1\r\n")
        self.assertIn("(the program's code does not fit one 64 KB code segment)",
                      self.explain(PROMPT + message, source, refused)[0])
        self.assertIn("(index out of the set limits, or a value too large)",
                      self.explain(PROMPT + message, source, stopped)[0])

    def test_a_line_past_the_last_is_the_end_of_the_file(self):
        source = self.file("prog.pas", b"VAR a: INTEGER;\nBEGIN\na := 1;\n")
        shown = self.explain(PROMPT + cp866("(4): ОТСУТСТВУЕТ ОПЕРАТОР\r\n"), source)
        self.assertEqual(shown[1], "  (at the end of the file)")

    def test_a_file_not_found_has_no_source_line(self):
        shown = self.explain(PROMPT + cp866("(0): ОШИБКА ФАЙЛ НЕ НАЙДЕН\r\n"), "gone.pas")
        self.assertEqual(shown, ["gone.pas:0: ОШИБКА ФАЙЛ НЕ НАЙДЕН (error: file not found)"])

    def test_a_source_in_cp866_is_shown_in_utf8(self):
        source = self.file("prog.pas", cp866('BEGIN WRITELN("привет") b := 1; END.'))
        shown = self.explain(PROMPT + cp866("(1): ОПЕРАТОР ВЫВОДА ЗАПИСАН НЕВЕРНО\r\n"), source)
        self.assertEqual(shown[1], '  BEGIN WRITELN("привет") b := 1; END.')

    def test_a_place_gives_the_column_the_token_and_advice(self):
        source = self.file("prog.pas", b"BEGIN\n\tWRITLN(1);\nEND.")
        text = self.file("compiled.pas", b"BEGIN\n        WRITLN(1);\nEND.")
        place = self.file("place.json", json.dumps({
            "exit": 1, "code": 32, "line": 2,
            "found": {"line": 2, "column": 9, "text": "WRITLN"},
            "previous": {"line": 1, "column": 1, "text": "BEGIN"}}).encode())
        arguments = [sys.executable, EXPLAIN, "--source", source, "--place", place, "--text", text]
        run = subprocess.run(arguments, input=PROMPT + cp866("(2): НЕИЗВЕСТНАЯ ПЕРЕМЕННАЯ\r\n"),
                             capture_output=True, check=True)
        self.assertEqual(run.stderr.decode("utf-8").split("\n")[:-1], [
            f"{source}:2:9: НЕИЗВЕСТНАЯ ПЕРЕМЕННАЯ (unknown variable), found `WRITLN`",
            "          WRITLN(1);", "          ^~~~~~",
            "hint: `WRITLN` is not a word of the language: did you mean WRITELN?"])

    def test_a_place_of_another_line_is_not_used(self):
        source = self.file("prog.pas", b"BEGIN\n  a := 1;\nEND.")
        place = self.file("place.json", b'{"exit": 1, "code": 27, "line": 3, '
                                        b'"found": {"line": 3, "column": 1, "text": "END"}}')
        run = subprocess.run([sys.executable, EXPLAIN, "--source", source, "--place", place],
                             input=PROMPT + cp866("(2): НЕИЗВЕСТНАЯ ПЕРЕМЕННАЯ\r\n"),
                             capture_output=True, check=True)
        self.assertEqual(run.stderr.decode("utf-8").split("\n")[:3],
                         [f"{source}:2: НЕИЗВЕСТНАЯ ПЕРЕМЕННАЯ (unknown variable)", "    a := 1;", "    ^"])


@unittest.skipUnless(os.environ.get("BUILD_DIR"), "needs BUILD_DIR with the compiler and tools")
class RunCommand(unittest.TestCase):
    def test_an_error_is_explained_and_keeps_the_compilers_exit_code(self):
        with tempfile.TemporaryDirectory() as directory:
            source = os.path.join(directory, "prog.pas")
            with open(source, "wb") as f:
                f.write(b"VAR a: INTEGER;\nBEGIN\n  b := 1;\nEND.\n")
            run = subprocess.run([os.path.join(ROOT, "scripts", "run"), source],
                                 capture_output=True, stdin=subprocess.DEVNULL)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr.decode("utf-8").split("\n")[:3],
                         [f"{source}:3:3: НЕИЗВЕСТНАЯ ПЕРЕМЕННАЯ (unknown variable), found `b`",
                          "    b := 1;", "    ^"])


if __name__ == "__main__":
    unittest.main()
