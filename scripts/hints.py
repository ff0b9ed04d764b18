"""Advice for a diagnostic: the rules of docs/hints.json (the one table that
scripts/run and the playground read) applied to the diagnostic's code, the
token found where it was raised and the token before it.

A token is a dict {"line": L, "column": C, "text": T} (and "end_of_file":
true for the end of the source); "lines" are the source lines as shown, for
the rules that look at a token's line. The same rules are evaluated by
playground/src/hints.mjs; tests/hints/cases.json holds the cases both pass.
"""
import json
import os
import re

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "docs", "hints.json")
WORD = re.compile(r"^[A-Za-z][A-Za-z0-9]*$")
NUMBER = re.compile(r"^[0-9]+$")
LAST_TOKEN = re.compile(r'("[^"]*"|[A-Za-z0-9]+|\S)\s*$')
COMMENT_AT_END = re.compile(r"/\*.*?\*/\s*$")


def load(path=TABLE):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def edit_distance(a, b):
    """Edits (insert, delete, replace, swap of neighbours) from a to b."""
    rows = [list(range(len(b) + 1))]
    for i in range(1, len(a) + 1):
        row = [i] + [0] * len(b)
        for j in range(1, len(b) + 1):
            row[j] = min(rows[i - 1][j] + 1, row[j - 1] + 1,
                         rows[i - 1][j - 1] + (a[i - 1] != b[j - 1]))
            if i > 1 and j > 1 and a[i - 1] == b[j - 2] and a[i - 2] == b[j - 1]:
                row[j] = min(row[j], rows[i - 2][j - 2] + 1)
        rows.append(row)
    return rows[len(a)][len(b)]


def nearest_word(table, text):
    """The reserved word a name of three or more letters is a slip of: one
    edit away (two for names of six or more), the nearest first."""
    if len(text) < 3 or not WORD.match(text) or text.upper() in table["words"]:
        return None
    allowed = 1 if len(text) < 6 else 2
    best = None
    for word in table["words"]:
        distance = edit_distance(text.upper(), word)
        if distance <= allowed and (best is None or distance < best[0]):
            best = (distance, word)
    return best[1] if best else None


def kind_of(table, token):
    if token.get("end_of_file"):
        return "end_of_file"
    text = token["text"]
    if text.startswith('"'):
        return "literal"
    if NUMBER.match(text):
        return "number"
    if WORD.match(text):
        return "word" if text.upper() in table["words"] else "identifier"
    return "delimiter"


def is_ender(table, text, kind):
    return kind in ("identifier", "number", "literal") or text.upper() in table["enders"]


def starts_line(token, lines):
    line = token.get("line", 0)
    if not 1 <= line <= len(lines):
        return False
    return lines[line - 1][:max(token.get("column", 1) - 1, 0)].strip() == ""


def last_token_above(table, token, lines):
    """(line number, text) of the last token of the nearest non-blank line
    above the token's, when it can end a statement."""
    number = token.get("line", 0) - 1
    while number >= 1 and number <= len(lines):
        text = COMMENT_AT_END.sub("", lines[number - 1]).rstrip()
        if text.strip():
            last = LAST_TOKEN.search(text).group(1)
            kind = kind_of(table, {"text": last})
            return (number, last) if is_ender(table, last, kind) else None
        number -= 1
    return None


def token_holds(table, conditions, token, lines, bound):
    if token is None:
        return False
    text = token.get("text", "")
    kind = kind_of(table, token)
    for key, wanted in conditions.items():
        if key == "kind":
            kinds = {kind} | ({"ender"} if is_ender(table, text, kind) and kind != "end_of_file" else set())
            if not kinds & set(wanted):
                return False
        elif key == "text":
            if kind == "end_of_file" or text.upper() not in [w.upper() for w in wanted]:
                return False
        elif key == "starts_line":
            if starts_line(token, lines) != wanted:
                return False
        elif key == "near_word":
            word = nearest_word(table, text) if kind == "identifier" else None
            if not word:
                return False
            bound["word"] = word
        elif key == "lookalike":
            if text not in table["lookalikes"]:
                return False
            bound["letter"], bound["latin"] = text, table["lookalikes"][text]
        elif key == "cyrillic":
            if len(text) != 1 or not "\u0400" <= text <= "\u04ff":
                return False
            bound["letter"] = text
        else:
            raise ValueError(f"hints: unknown condition {key}")
    return True


def rule_holds(table, rule, code, found, previous, lines, bound):
    if "code" in rule and code not in rule["code"]:
        return False
    for which, token in (("found", found), ("previous", previous)):
        if which in rule and not token_holds(table, rule[which], token, lines, bound):
            return False
    if "before_found" in rule:
        if found is None or not 1 <= found.get("line", 0) <= len(lines):
            return False
        before = lines[found["line"] - 1][:found["column"] - 1]
        if not all(text in before for text in rule["before_found"]):
            return False
    if "line_above" in rule:
        above = last_token_above(table, found if rule["line_above"] == "found" else previous, lines)
        if above is None:
            return False
        bound["above_line"], bound["above_end"] = str(above[0]), above[1]
    return True


def advise(table, code, found, previous, lines):
    """The advice line for a diagnostic, or None."""
    if found is None:
        return None
    for rule in table["rules"]:
        bound = {}
        if rule_holds(table, rule, code, found, previous, lines, bound):
            bound["found"] = found.get("text", "")
            bound["found_line"] = str(found.get("line", ""))
            if previous:
                bound["previous"] = previous.get("text", "")
                bound["previous_line"] = str(previous.get("line", ""))
            return re.sub(r"\{(\w+)\}", lambda m: bound.get(m.group(1), m.group(0)), rule["advice"])
    return None
