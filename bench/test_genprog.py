"""Tests of the benchmark program generator.

The rules checked here are the ones whose breach makes one of the two
compilers refuse a generated program: our compiler's operand-type checks and
its operand forms, and Free Pascal's rules on FOR counters and constant
divisors. With BENCH_FPC and BENCH_COMPILER set (CTest sets them when the tools
exist), the programs are also handed to fpc and to our compiler.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genprog  # noqa: E402

TOKEN = re.compile(r'\s*(?:(/\*.*?\*/)|("[^"]*")|([A-Za-z][A-Za-z0-9]*)|(\d+)|(:=|<=|>=|<>|.))')


def tokens(line):
    """Tokens of one line of our language, comments left out."""
    out = []
    pos = 0
    line = line.rstrip()
    while pos < len(line):
        m = TOKEN.match(line, pos)
        pos = m.end()
        if not m.group(1):
            out.append(m.group(0).strip())
    return out


def body(text, begin, end):
    lines = text.splitlines()
    start = lines.index(begin)
    return lines[start + 1:lines.index(end, start)]


TYPES = {}
for names, type_word in ((genprog.INT_VARS + genprog.COUNTERS, "INTEGER"),
                         (genprog.BYTE_VARS, "BYTE"), (genprog.CHAR_VARS, "CHAR"),
                         (genprog.STRING_VARS, "STRING"), (genprog.WORD_VARS, "WORD"),
                         (genprog.BOOL_VARS, "BOOLEAN")):
    TYPES.update({n.upper(): type_word for n in names})
ARRAYS = {a.name.upper(): a for a in genprog.INT_ARRAYS + genprog.BYTE_ARRAYS
          + genprog.CHAR_ARRAYS + genprog.STRING_ARRAYS}
KEYWORDS = {"IF", "THEN", "ELSE", "FOR", "TO", "DOWNTO", "DO", "WRITE", "WRITELN", "WRITEXY",
            "READ", "READLN", "CLRSCR", "ANYKEY", "INITGRAPH", "CLOSEGRAPH", "PUTPIX", "LINE",
            "CIRCLE", "RECTANGLE", "SMALLFLOOD", "GETPIX"}


def operand_kinds(toks):
    """The operand kinds our compiler records for an expression: variables and
    array elements by their (element) type, literals as CHAR; nothing inside
    an index or a GETPIX call."""
    kinds, depth, skip_until = set(), 0, None
    for n, t in enumerate(toks):
        if skip_until is not None:
            depth += t in ("(", "[")
            depth -= t in (")", "]")
            if depth == skip_until:
                skip_until = None
            continue
        if t.upper() == "GETPIX" or t == "[":
            skip_until = depth
            depth += t == "["
            continue
        if t.startswith('"'):
            kinds.add("CHAR")
        elif t.upper() in ARRAYS:
            kinds.add(ARRAYS[t.upper()].element)
        elif t.upper() in TYPES:
            kinds.add(TYPES[t.upper()])
        depth += t in ("(",)
        depth -= t in (")",)
    return kinds


def split_arguments(toks):
    """The comma-separated arguments between a statement's outer parentheses."""
    args, current, depth = [], [], 0
    for t in toks[2:-1]:
        if t == "," and depth == 0:
            args.append(current)
            current = []
            continue
        depth += t in ("(", "[")
        depth -= t in (")", "]")
        current.append(t)
    return args + [current]


class Shape(unittest.TestCase):
    def test_body_has_exactly_the_requested_lines_in_both_languages(self):
        for lines in (2, 3, 4, 5, 6, 7, 11, 50, 999):
            for seed in (1, 2, 3):
                ours, pascal = genprog.generate(lines, seed)
                with self.subTest(lines=lines, seed=seed):
                    self.assertEqual(len(body(ours, "BEGIN", "END.")), lines)
                    self.assertEqual(len(body(pascal, "begin", "end.")), lines)
                    self.assertTrue(ours.endswith("END.\r\n"))
                    self.assertNotIn("\n", ours.replace("\r\n", ""))

    def test_same_seed_gives_the_same_program_and_another_seed_another(self):
        self.assertEqual(genprog.generate(400, 7), genprog.generate(400, 7))
        self.assertNotEqual(genprog.generate(400, 7)[0], genprog.generate(400, 8)[0])

    def test_first_lines_are_a_fixed_prefix_of_a_longer_program(self):
        # A longer program differs only where the line budget ran out, so the
        # sizes measure the same mix of statements.
        short = body(genprog.generate(1000, 4)[0], "BEGIN", "END.")
        long = body(genprog.generate(10000, 4)[0], "BEGIN", "END.")
        self.assertEqual(short[:900], long[:900])

    def test_command_line_writes_the_same_texts(self):
        ours, pascal = genprog.generate(120, 9)
        with tempfile.TemporaryDirectory() as tmp:
            for flag, expected in (([], ours), (["--pascal"], pascal)):
                path = os.path.join(tmp, "out")
                genprog.main(["--lines", "120", "--seed", "9", "-o", path] + flag)
                with open(path, newline="") as f:
                    self.assertEqual(f.read(), expected)

    def test_too_few_lines_is_refused(self):
        with self.assertRaises(ValueError):
            genprog.generate(1, 1)


class LanguageRules(unittest.TestCase):
    """One large program, checked statement by statement."""

    @classmethod
    def setUpClass(cls):
        ours, _ = genprog.generate(20000, 5)
        cls.source = ours
        cls.lines = [tokens(line) for line in body(ours, "BEGIN", "END.")]

    def test_identifiers_are_the_declared_names_declared_first(self):
        declared = [t for line in self.source.splitlines()[:self.source.splitlines().index("BEGIN")]
                    for t in tokens(line) if t[0].isalpha() and t.upper() not in
                    ("VAR", "INTEGER", "BYTE", "CHAR", "STRING", "WORD", "BOOLEAN", "ARRAY", "OF")]
        self.assertEqual(len(declared), len(set(n.upper() for n in declared)))
        self.assertLessEqual(len(declared), 255)
        names = {n.upper() for n in declared}
        used = {t.upper() for line in self.lines for t in line if t[0].isalpha()}
        self.assertEqual(used - names - KEYWORDS, set())

    def test_blocks_balance_and_for_counters_are_never_assigned(self):
        open_counters, assigned, depth = [], set(), 0
        for toks in self.lines:
            if toks[0] == "FOR":
                self.assertNotIn(toks[1], open_counters)
                open_counters.append(toks[1])
            elif toks[0] == "IF":
                open_counters.append(None)
            elif toks[0] in ("READ", "READLN"):
                assigned.add(toks[2])
            elif len(toks) > 1 and toks[1] == ":=":
                assigned.add(toks[0])
            if toks[-1] == "{":
                depth += 1
            if toks[0] == "}":
                depth -= 1
                if toks[-1] != "{":
                    open_counters.pop()
            self.assertLessEqual(depth, genprog.MAX_DEPTH)
        self.assertEqual(depth, 0)
        self.assertEqual(assigned & set(genprog.COUNTERS), set())

    def test_divisors_are_constants_from_2_or_variables(self):
        for toks in self.lines:
            for n, t in enumerate(toks):
                if t == "/":
                    after = toks[n + 1]
                    self.assertTrue(re.fullmatch(r"[2-9]|[A-Za-z]\w*", after), toks)

    def test_assignments_keep_the_operand_type_rules(self):
        allowed = {"INTEGER": {"INTEGER", "BYTE"}, "BYTE": {"BYTE"}, "CHAR": {"CHAR"}}
        checked = 0
        for toks in self.lines:
            if toks[0].upper() not in TYPES and toks[0].upper() not in ARRAYS:
                continue
            target = toks[0].upper()
            kind = ARRAYS[target].element if target in ARRAYS else TYPES[target]
            source = toks[toks.index(":=") + 1:-1]
            if kind == "STRING":
                simple = len(source) == 1 and (source[0].startswith('"') or
                                               TYPES.get(source[0].upper()) == "STRING")
                element = (source[0].upper() in ARRAYS and source[1] == "[" and source[-1] == "]"
                           and ARRAYS[source[0].upper()].element == "STRING")
                self.assertTrue(simple or (element and target not in ARRAYS), toks)
                continue
            self.assertLessEqual(operand_kinds(source), allowed[kind], toks)
            checked += 1
        self.assertGreater(checked, 1000)

    def test_statement_arguments_keep_the_operand_type_rules(self):
        for toks in self.lines:
            word = toks[0]
            if word in ("PUTPIX", "LINE", "CIRCLE", "RECTANGLE", "SMALLFLOOD"):
                args = split_arguments(toks[:-1])
                for arg in args[:-1]:
                    self.assertNotIn("CHAR", operand_kinds(arg), toks)
                self.assertLessEqual(operand_kinds(args[-1]), {"BYTE"}, toks)
            elif word in ("WRITE", "WRITELN", "WRITEXY"):
                args = split_arguments(toks[:-1])
                for arg in args[:2] if word == "WRITEXY" else []:
                    self.assertNotIn("CHAR", operand_kinds(arg), toks)
                for item in args[2:] if word == "WRITEXY" else args:
                    self.assertNotEqual(item[0], "(", toks)

    def test_getpix_columns_hold_no_byte_operand(self):
        for toks in self.lines:
            for n, t in enumerate(toks):
                if t == "GETPIX":
                    column = toks[n + 2:toks.index(",", n)]
                    self.assertNotIn("BYTE", operand_kinds(column), toks)

    def test_literals_hold_no_quote_and_no_dollar(self):
        for text in genprog.LITERALS + genprog.CHAR_LITERALS:
            self.assertRegex(text, r"^[A-Za-z0-9 :=,.\-]*$")
        self.assertEqual(len(set(genprog.LITERALS)), len(genprog.LITERALS))


class Accepted(unittest.TestCase):
    """The generated programs compile, with fpc and with our compiler."""

    SEEDS = (1, 2, 3)
    LINES = 3000

    def test_fpc_compiles_the_pascal_version(self):
        fpc = os.environ.get("BENCH_FPC") or shutil.which("fpc")
        if not fpc:
            self.skipTest("fpc is not installed")
        for seed in self.SEEDS:
            with tempfile.TemporaryDirectory() as tmp, self.subTest(seed=seed):
                path = os.path.join(tmp, "bench.pas")
                with open(path, "w") as f:
                    f.write(genprog.generate(self.LINES, seed)[1])
                done = subprocess.run([fpc, "-s", "bench.pas"], cwd=tmp, capture_output=True,
                                      text=True)
                errors = [l for l in done.stdout.splitlines() if "Error" in l or "Fatal" in l]
                self.assertEqual(done.returncode, 0, errors[:5])

    # Small enough for the code to fit one 64 KB segment.
    FITTING_LINES = 1000
    # Diagnostic 27 as the console shows it.
    OUT_OF_LIMITS = ("\u0418\u041d\u0414\u0415\u041a\u0421 \u0412\u042b\u0425\u041e\u0414\u0418\u0422 \u0417\u0410 "
                     "\u0423\u0421\u0422\u0410\u041d\u041e\u0412\u041b\u0415\u041d\u041d\u042b\u0415 \u041f\u0420\u0415\u0414\u0415\u041b\u042b")

    def test_our_compiler_compiles_the_program(self):
        """A program that fits one code segment compiles; a larger one is
        compiled to its end and refused only for the size of its code."""
        compiler = os.environ.get("BENCH_COMPILER")
        if not compiler:
            self.skipTest("BENCH_COMPILER is not set")
        for seed in self.SEEDS:
            for lines in (self.FITTING_LINES, self.LINES):
                with tempfile.TemporaryDirectory() as tmp, self.subTest(seed=seed, lines=lines):
                    with open(os.path.join(tmp, "prog.txt"), "w", newline="") as f:
                        f.write(genprog.generate(lines, seed)[0])
                    done = subprocess.run([compiler], cwd=tmp, input=b"prog.txt\n",
                                          capture_output=True)
                    message = done.stdout.decode("cp866", "replace").strip()[-300:]
                    with open(os.path.join(tmp, "ExitAsm.asm"), "rb") as f:
                        output = f.read()
                    if lines == self.FITTING_LINES:
                        self.assertEqual(done.returncode, 0, message)
                        self.assertTrue(output.endswith(b"end Begin"))
                    else:
                        self.assertEqual(done.returncode, 1, message)
                        self.assertTrue(message.endswith(self.OUT_OF_LIMITS), message)
                        # Refused after the whole body: the output ends with the
                        # exit instructions.
                        self.assertIn(b"EndPrg:", output[-200:])
                        self.assertTrue(output.endswith(b"ret\r\n"))


if __name__ == "__main__":
    unittest.main()
