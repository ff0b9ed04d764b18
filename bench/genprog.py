#!/usr/bin/env python3
"""Writes a benchmark program of our teaching language, or the same program in
standard Pascal for Free Pascal.

    genprog.py --lines N [--seed S] [--pascal] [-o FILE]

The body of the program (the lines between BEGIN and END.) has exactly N
lines; each holds one statement, the head of an IF or FOR block, a "} ELSE {"
or a closing "}". The program is a function of N and the seed alone: the same
arguments give the same bytes on every machine and every Python 3.

What the programs hold, and the rules that keep them valid for both compilers:
- every variable type and arrays of INTEGER, BYTE, CHAR and STRING are declared
  first, so that the declared names are the first identifiers of the source;
- INTEGER targets take INTEGER and BYTE operands, BYTE targets and colours take
  BYTE operands, constants and GETPIX only, CHAR targets take CHAR operands and
  one-character literals;
- a divisor is a constant from 2 to 9 or a variable, never a parenthesis, and
  every expression holds a variable unless it is a single constant, so Free
  Pascal never folds a constant division by zero or an out-of-range constant;
- FOR counters are assigned only by their FOR statements, and nested loops use
  different counters (Free Pascal refuses an assignment to a running counter);
- constant array indexes lie within the declared bounds;
- literals hold only letters, digits, blanks and ":=,.-" (no quotes, no "$").
"""

import argparse
import sys

MASK64 = (1 << 64) - 1


class Rng:
    """splitmix64: tiny, fast and the same in every Python version."""

    def __init__(self, seed):
        self.state = seed & MASK64

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK64
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def pick(self, seq):
        return seq[self.next() % len(seq)]

    def percent(self, p):
        return self.next() % 100 < p

    def weighted(self, table):
        """table: sequence of (weight, value); weights are whole numbers."""
        total = sum(w for w, _ in table)
        r = self.next() % total
        for w, value in table:
            if r < w:
                return value
            r -= w
        raise AssertionError("unreachable")


# ---------------------------------------------------------------------------
# Vocabulary of the generated programs.

INT_VARS = ["total", "count", "posx", "posy", "speed", "score", "delta", "limit",
            "width", "height", "accum", "ratio", "base", "offs", "summ", "amount"]
COUNTERS = ["i", "j", "k", "m", "p", "q"]
BYTE_VARS = ["red", "green", "blue", "shade", "tint", "hue", "mask", "level"]
CHAR_VARS = ["ch", "key", "mark"]
STRING_VARS = ["title", "msg", "caption", "buf"]
WORD_VARS = ["wcount"]
BOOL_VARS = ["done"]


class Array:
    def __init__(self, name, low, high, element):
        self.name, self.low, self.high, self.element = name, low, high, element


INT_ARRAYS = [Array("table", 1, 20, "INTEGER"), Array("hist", 1, 20, "INTEGER")]
BYTE_ARRAYS = [Array("pal", 0, 15, "BYTE")]
CHAR_ARRAYS = [Array("letters", 1, 8, "CHAR")]
STRING_ARRAYS = [Array("names", 1, 5, "STRING")]

# Constants as programs use them: small counts, screen sizes, masks.
INT_CONSTS = [str(v) for v in list(range(0, 21)) + [25, 32, 50, 64, 100, 128, 160, 199,
                                                    200, 255, 256, 319, 320, 500, 1000]]
BYTE_CONSTS = [str(v) for v in list(range(0, 16)) + [20, 31, 32, 63, 64, 100, 127, 128, 200,
                                                     255]]
DIVISORS = [str(v) for v in range(2, 10)]
CHAR_LITERALS = list("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")

_WORDS = ["total", "score", "value", "result", "step", "count", "row", "column", "level",
          "speed", "limit", "done", "error", "input", "colour", "point", "size", "sum",
          "average", "table", "entry", "name", "next", "last", "first", "left", "right"]
_SEPARATORS = [": ", " = ", ", ", " - ", " ", ". "]


def _literal_pool():
    """About a hundred distinct messages, as many as a large program shows."""
    rng = Rng(12345)
    pool = ["", " ", "Done.", "Press a key", "Enter a number: ", "Result: "]
    while len(pool) < 100:
        parts = [rng.pick(_WORDS).capitalize()]
        for _ in range(rng.below(4)):
            parts.append(rng.pick(_SEPARATORS) + rng.pick(_WORDS))
        text = "".join(parts) + rng.pick([":", " =", "", " ", ":="])
        if text not in pool:
            pool.append(text)
    return pool


LITERALS = _literal_pool()
COMMENTS = ["update the counters", "next point", "draw the frame", "keep the score",
            "read the answer", "compute the average", "move on", "check the limit",
            "clear the line", "colour of the border"]

RELATIONS = ["=", "<>", "<", ">", "<=", ">="]
MAX_DEPTH = 4


# ---------------------------------------------------------------------------
# Expressions are lists of tokens; a token is a plain text written the same in
# both languages, or a tuple for the few that differ.

DIV = ("div",)


def lit(text):
    return ("lit", text)


def render(tokens, pascal):
    """Joins tokens as a person writes them: "f(a, b[i] + 1)"."""
    out = []
    prev = None
    for t in tokens:
        if t is DIV:
            text = "div" if pascal else "/"
        elif isinstance(t, tuple):
            text = "'" + t[1] + "'" if pascal else '"' + t[1] + '"'
        elif pascal and t == "GETPIX":
            text = "GetPix"
        else:
            text = t
        if prev is not None and not _glued(prev, t):
            out.append(" ")
        out.append(text)
        prev = t
    return "".join(out)


def _glued(prev, t):
    if t in (")", "]", ","):
        return True
    if prev in ("(", "["):
        return True
    called = isinstance(prev, str) and (prev[:1].isalpha()) and prev != "div"
    return t in ("(", "[") and called


class Generator:
    def __init__(self, seed):
        self.rng = Rng(seed * 0x2545F4914F6CDD1D + 1)
        self.active = []  # FOR counters of the enclosing loops

    # --- operands -----------------------------------------------------------

    def counter(self):
        return self.rng.pick(self.active) if self.active and self.rng.percent(80) \
            else self.rng.pick(COUNTERS)

    def index(self, arr):
        kind = self.rng.weighted([(45, "counter"), (25, "const"), (15, "sum"), (15, "var")])
        if kind == "const":
            return [str(arr.low + self.rng.below(arr.high - arr.low + 1))]
        if kind == "sum":
            return [self.counter(), "+", self.rng.pick(["1", "2"])]
        if kind == "var":
            return [self.rng.pick(INT_VARS)]
        return [self.counter()]

    def element(self, arr):
        return [arr.name, "["] + self.index(arr) + ["]"]

    def int_operand(self, depth, lead):
        kind = self.rng.weighted([(34, "var"), (14, "counter"), (22, "const"), (12, "elem"),
                                  (8, "byte"), (10, "paren")])
        if kind == "paren" and (depth >= 2 or not lead):
            kind = "var"
        if kind == "var":
            return [self.rng.pick(INT_VARS)]
        if kind == "counter":
            return [self.counter()]
        if kind == "const":
            return [self.rng.pick(INT_CONSTS)]
        if kind == "elem":
            return self.element(self.rng.pick(INT_ARRAYS))
        if kind == "byte":
            return [self.rng.pick(BYTE_VARS)]
        return ["("] + self.int_expr(depth + 1, ops=True) + [")"]

    def byte_operand(self, depth, lead):
        kind = self.rng.weighted([(45, "var"), (25, "const"), (15, "elem"), (7, "paren")])
        if kind == "paren" and (depth >= 2 or not lead):
            kind = "var"
        if kind == "var":
            return [self.rng.pick(BYTE_VARS)]
        if kind == "const":
            return [self.rng.pick(BYTE_CONSTS)]
        if kind == "elem":
            return self.element(self.rng.pick(BYTE_ARRAYS))
        return ["("] + self.byte_expr(depth + 1, ops=True) + [")"]

    def divisor(self, variables):
        if self.rng.percent(70):
            return [self.rng.pick(DIVISORS)]
        return [self.rng.pick(variables)]

    # --- expressions --------------------------------------------------------

    def chain(self, operand, variables, depth, first_may_be_paren=True, ops=False):
        """operand (op operand)*; with ops set, at least one operator."""
        count = self.rng.weighted([(30, 0), (35, 1), (22, 2), (13, 3)] if depth == 0
                                  else [(20, 0), (50, 1), (30, 2)])
        if ops:
            count = max(count, 1)
        tokens = operand(depth, first_may_be_paren)
        has_var = not _is_constant(tokens)
        for _ in range(count):
            op = self.rng.weighted([(35, "+"), (28, "-"), (22, "*"), (15, "/")])
            right = self.divisor(variables) if op == "/" else operand(depth, True)
            has_var = has_var or not _is_constant(right)
            tokens += [DIV if op == "/" else op] + right
        if count and not has_var:
            tokens = [self.rng.pick(variables), "+"] + tokens
        return tokens

    def int_expr(self, depth=0, lead=True, ops=False):
        return self.chain(self.int_operand, INT_VARS, depth, lead, ops)

    def byte_expr(self, depth=0, lead=True, ops=False):
        return self.chain(self.byte_operand, BYTE_VARS, depth, lead, ops)

    def getpix(self):
        x = [self.rng.pick(INT_VARS + COUNTERS)]
        y = [self.rng.pick(INT_VARS)]
        if self.rng.percent(30):
            y += ["+", self.rng.pick(INT_CONSTS[1:10])]
        return ["GETPIX", "("] + x + [","] + y + [")"]

    def colour(self):
        if self.rng.percent(10):
            return self.getpix()
        return self.byte_expr(1)

    def char_value(self):
        kind = self.rng.weighted([(45, "lit"), (35, "var"), (20, "elem")])
        if kind == "lit":
            return [lit(self.rng.pick(CHAR_LITERALS))]
        if kind == "var":
            return [self.rng.pick(CHAR_VARS)]
        return self.element(CHAR_ARRAYS[0])

    def condition(self):
        kind = self.rng.weighted([(55, "int"), (20, "byte"), (15, "mixed"), (10, "char")])
        relation = self.rng.pick(RELATIONS)
        if kind == "char":
            left = [self.rng.pick(CHAR_VARS)]
            return left + [relation] + self.char_value()
        if kind == "byte":
            return self.byte_expr(1) + [relation] + self.byte_expr(1)
        if kind == "mixed":
            return self.int_expr(1) + [relation] + self.byte_expr(1)
        return self.int_expr(1) + [relation] + self.int_expr(1)

    # --- simple statements: each returns (ours, pascal) -------------------

    def same(self, tokens):
        return render(tokens, False) + ";", render(tokens, True) + ";"

    def assign_int(self):
        if self.rng.percent(25):
            target = self.element(self.rng.pick(INT_ARRAYS))
        else:
            target = [self.rng.pick(INT_VARS)]
        return self.same(target + [":="] + self.int_expr())

    def assign_byte(self):
        if self.rng.percent(25):
            target = self.element(BYTE_ARRAYS[0])
        else:
            target = [self.rng.pick(BYTE_VARS)]
        source = self.getpix() if self.rng.percent(5) else self.byte_expr()
        return self.same(target + [":="] + source)

    def assign_char(self):
        if self.rng.percent(30):
            return self.same(self.element(CHAR_ARRAYS[0]) + [":="] + self.char_value())
        return self.same([self.rng.pick(CHAR_VARS), ":="] + self.char_value())

    def assign_string(self):
        kind = self.rng.weighted([(40, "lit"), (20, "var"), (15, "from_elem"), (25, "to_elem")])
        literal = [lit(self.rng.pick(LITERALS))]
        if kind == "to_elem":
            source = literal if self.rng.percent(60) else [self.rng.pick(STRING_VARS)]
            return self.same(self.element(STRING_ARRAYS[0]) + [":="] + source)
        target = [self.rng.pick(STRING_VARS)]
        if kind == "lit":
            return self.same(target + [":="] + literal)
        if kind == "var":
            return self.same(target + [":=", self.rng.pick(STRING_VARS)])
        return self.same(target + [":="] + self.element(STRING_ARRAYS[0]))

    def write_item(self):
        kind = self.rng.weighted([(40, "lit"), (22, "int"), (10, "byte"), (10, "str"),
                                  (8, "elem"), (10, "char")])
        if kind == "lit":
            return [lit(self.rng.pick(LITERALS))]
        if kind == "int":
            return self.int_expr(1, lead=False)
        if kind == "byte":
            return self.byte_expr(1, lead=False)
        if kind == "str":
            return [self.rng.pick(STRING_VARS)]
        if kind == "elem":
            return self.element(STRING_ARRAYS[0])
        return [self.rng.pick(CHAR_VARS)]

    def write_items(self):
        items = [self.write_item() for _ in range(1 + self.rng.below(4))]
        tokens = []
        for item in items:
            tokens += ([","] if tokens else []) + item
        return tokens

    def write(self):
        word = self.rng.pick(["WRITELN", "WRITELN", "WRITE"])
        items = self.write_items()
        ours = render([word, "("] + items + [")"], False) + ";"
        pascal_word = {"WRITELN": "WriteLn", "WRITE": "Write"}[word]
        return ours, render([pascal_word, "("] + items + [")"], True) + ";"

    def coordinate(self, limit):
        if self.rng.percent(40):
            return [str(1 + self.rng.below(limit))]
        return self.int_expr(1, lead=False)

    def writexy(self):
        x, y, items = self.coordinate(80), self.coordinate(25), self.write_items()
        ours = render(["WRITEXY", "("] + x + [","] + y + [","] + items + [")"], False) + ";"
        pascal = (render(["GotoXY", "("] + x + [","] + y + [")"], True) + "; "
                  + render(["Write", "("] + items + [")"], True) + ";")
        return ours, pascal

    def read(self):
        word = self.rng.pick(["READ", "READLN"])
        kind = self.rng.weighted([(40, "int"), (15, "byte"), (10, "char"), (15, "str"),
                                  (12, "elem"), (8, "selem")])
        if kind == "int":
            target = [self.rng.pick(INT_VARS)]
        elif kind == "byte":
            target = [self.rng.pick(BYTE_VARS)]
        elif kind == "char":
            target = [self.rng.pick(CHAR_VARS)]
        elif kind == "str":
            target = [self.rng.pick(STRING_VARS)]
        elif kind == "elem":
            target = self.element(self.rng.pick(INT_ARRAYS))
        else:
            target = self.element(STRING_ARRAYS[0])
        pascal_word = "Read" if word == "READ" else "ReadLn"
        return (render([word, "("] + target + [")"], False) + ";",
                render([pascal_word, "("] + target + [")"], True) + ";")

    def drawing(self):
        kind = self.rng.weighted([(35, "PUTPIX"), (25, "LINE"), (15, "CIRCLE"),
                                  (15, "RECTANGLE"), (10, "SMALLFLOOD")])
        coords = {"PUTPIX": 2, "SMALLFLOOD": 2, "CIRCLE": 3, "LINE": 4, "RECTANGLE": 4}[kind]
        args = []
        for n in range(coords):
            args += ([","] if args else []) + self.coordinate(320 if n % 2 == 0 else 200)
        args += [","] + self.colour()
        pascal_name = {"PUTPIX": "PutPix", "SMALLFLOOD": "SmallFlood", "CIRCLE": "DrawCircle",
                       "LINE": "DrawLine", "RECTANGLE": "DrawRectangle"}[kind]
        return (render([kind, "("] + args + [")"], False) + ";",
                render([pascal_name, "("] + args + [")"], True) + ";")

    def screen(self):
        if self.rng.percent(60):
            return "CLRSCR;", "ClrScr;"
        return "ANYKEY;", "ReadKey;"

    def simple(self):
        kind = self.rng.weighted([(36, self.assign_int), (12, self.assign_byte),
                                  (4, self.assign_char), (6, self.assign_string),
                                  (14, self.write), (4, self.writexy), (3, self.read),
                                  (9, self.drawing), (1, self.screen)])
        ours, pascal = kind()
        if self.rng.percent(3):
            text = self.rng.pick(COMMENTS)
            ours, pascal = ours + " /* " + text + " */", pascal + " { " + text + " }"
        return ours, pascal

    # --- blocks -------------------------------------------------------------

    def block_size(self, room):
        return min(room, self.rng.weighted([(20, 1), (25, 2), (20, 3), (15, 4), (10, 6),
                                            (6, 8), (4, 12)]))

    def statements(self, count, depth, out):
        """Appends exactly count lines of statements at nesting depth depth."""
        pad = "  " * (depth + 1)
        while count > 0:
            kind = "simple"
            if depth < MAX_DEPTH and count >= 3:
                kind = self.rng.weighted([(80 + 8 * depth, "simple"), (11, "if"), (7, "for")])
                if kind == "for" and len(self.active) == len(COUNTERS):
                    kind = "if"
            if kind == "simple":
                ours, pascal = self.simple()
                out.append((pad + ours, pad + pascal))
                count -= 1
            elif kind == "if":
                count -= self.if_statement(count, depth, pad, out)
            else:
                count -= self.for_statement(count, depth, pad, out)

    def if_statement(self, room, depth, pad, out):
        cond = self.condition()
        out.append((pad + "IF " + render(cond, False) + " THEN {",
                    pad + "if " + render(cond, True) + " then begin"))
        with_else = room >= 5 and self.rng.percent(40)
        then_lines = self.block_size(room - (4 if with_else else 2))
        self.statements(then_lines, depth + 1, out)
        used = then_lines + 2
        if with_else:
            out.append((pad + "} ELSE {", pad + "end else begin"))
            else_lines = self.block_size(room - used - 1)
            self.statements(else_lines, depth + 1, out)
            used += else_lines + 1
        out.append((pad + "}", pad + "end;"))
        return used

    def for_statement(self, room, depth, pad, out):
        free = [c for c in COUNTERS if c not in self.active]
        counter = self.rng.pick(free)
        start, end = self.int_expr(1), self.int_expr(1)
        if self.rng.percent(60):
            start, end = ["1"], [self.rng.pick(["10", "20", "100", "limit", "count", "width"])]
        down = self.rng.percent(25)
        if down:
            start, end = end, start
        word = "DOWNTO" if down else "TO"
        out.append((pad + "FOR " + counter + " := " + render(start, False) + " " + word + " "
                    + render(end, False) + " DO {",
                    pad + "for " + counter + " := " + render(start, True) + " " + word.lower()
                    + " " + render(end, True) + " do begin"))
        body = self.block_size(room - 2)
        self.active.append(counter)
        self.statements(body, depth + 1, out)
        self.active.pop()
        out.append((pad + "}", pad + "end;"))
        return body + 2


def _is_constant(tokens):
    return all(isinstance(t, str) and (t.isdigit() or t in "()") for t in tokens)


# ---------------------------------------------------------------------------
# Declarations and the program frame.

def _declarations(pascal):
    def word(w):
        return w.lower() if pascal else w

    groups = [(INT_VARS, "INTEGER"), (COUNTERS, "INTEGER"), (BYTE_VARS, "BYTE"),
              (CHAR_VARS, "CHAR"), (STRING_VARS, "STRING"), (WORD_VARS, "WORD"),
              (BOOL_VARS, "BOOLEAN")]
    lines = [word("VAR")]
    for names, type_word in groups:
        for start in range(0, len(names), 8):
            lines.append("  " + ", ".join(names[start:start + 8]) + ": " + word(type_word) + ";")
    for arrays in (INT_ARRAYS, BYTE_ARRAYS, CHAR_ARRAYS, STRING_ARRAYS):
        names = ", ".join(a.name for a in arrays)
        a = arrays[0]
        lines.append("  %s: %s[%d..%d] %s %s;" % (names, word("ARRAY"), a.low, a.high,
                                                  word("OF"), word(a.element)))
    return lines


PASCAL_ROUTINES = """\
procedure InitGraph; begin end;
procedure CloseGraph; begin end;
procedure PutPix(x, y: integer; colour: byte); begin end;
procedure SmallFlood(x, y: integer; colour: byte); begin end;
procedure DrawCircle(x, y, radius: integer; colour: byte); begin end;
procedure DrawLine(x1, y1, x2, y2: integer; colour: byte); begin end;
procedure DrawRectangle(x1, y1, x2, y2: integer; colour: byte); begin end;
function GetPix(x, y: integer): byte; begin GetPix := 0; end;
"""


def generate(lines, seed=1):
    """Returns (ours, pascal): the program in our language (CR LF line ends)
    and in Pascal (LF line ends). lines is the number of body lines, at least 2."""
    if lines < 2:
        raise ValueError("a program needs at least 2 body lines")
    gen = Generator(seed)
    body = [("  INITGRAPH;", "  InitGraph;")]
    gen.statements(lines - 2, 0, body)
    body.append(("  CLOSEGRAPH;", "  CloseGraph;"))
    header = "benchmark program: %d body lines, seed %d" % (lines, seed)
    ours = (["/* " + header + " */"] + _declarations(False) + ["BEGIN"]
            + [o for o, _ in body] + ["END."])
    pascal = (["{ " + header + " }", "program Bench;", "uses crt;"] + _declarations(True)
              + PASCAL_ROUTINES.splitlines() + ["begin"] + [p for _, p in body] + ["end."])
    return "\r\n".join(ours) + "\r\n", "\n".join(pascal) + "\n"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--lines", type=int, required=True, help="body lines (at least 2)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--pascal", action="store_true", help="write the Pascal version")
    parser.add_argument("-o", "--output", help="output file (default: standard output)")
    args = parser.parse_args(argv)
    ours, pascal = generate(args.lines, args.seed)
    text = pascal if args.pascal else ours
    if args.output:
        with open(args.output, "w", encoding="ascii", newline="") as f:
            f.write(text)
    else:
        sys.stdout.buffer.write(text.encode("ascii"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
