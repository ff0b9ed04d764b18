#!/usr/bin/env python3
"""Keeps docs/LANGUAGE.md true: compiles every example program in it and checks
the table of diagnostics against the compiler's own messages.

An example is a fenced block whose info string starts with "pascal". Further
words of the info string say what to expect:
  error=N line=L   the compilation ends with diagnostic N on line L
  output           a fenced "output" block follows: the text screen after the
                   run (assembled with dosasm, run with dosrun)
  keys=TEXT        the keys typed during the run (\\r is Enter)
  checked          compiled with run-time checks (compiler --checked)
Without error=, the example must compile. Each example is compiled by every
compiler given.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^```(\S*)(.*)$")


def examples(text):
    """(line number, info words, program, expected screen or None) of each example."""
    found = []
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        fence = FENCE.match(lines[i])
        if not fence or not fence.group(1):
            i += 1
            continue
        kind, words, start = fence.group(1), fence.group(2).split(), i + 1
        i += 1
        body = []
        while i < len(lines) and lines[i] != "```":
            body.append(lines[i])
            i += 1
        i += 1
        block = "\n".join(body) + "\n"
        if kind == "pascal":
            found.append([start, words, block, None])
        elif kind == "output":
            if not found or "output" not in found[-1][1] or found[-1][3] is not None:
                raise SystemExit(f"line {start}: an output block without its program")
            found[-1][3] = block
    return found


def option(words, name):
    for word in words:
        if word.startswith(name + "="):
            return word[len(name) + 1:]
    return None


def compiler_messages(source):
    """The 33 messages as support/diagnostics.cpp holds them."""
    text = open(source, encoding="utf-8").read()
    table = text[text.index("kMessagesUtf8"):]
    table = table[table.index("{") + 1:table.index("};")]
    messages = [m.encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
                for m in re.findall(r'"((?:[^"\\]|\\.)*)"', table)]
    return messages[1:]


def guide_table(text):
    """Code -> (message, English) from the guide's table of diagnostics."""
    rows = {}
    section = text[text.index("## The 33 diagnostics"):]
    for line in section.split("\n"):
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) == 4 and cells[0].isdigit():
            rows[int(cells[0])] = (cells[1], cells[2])
    return rows


def compile_example(compiler, directory, program, options=()):
    with open(os.path.join(directory, "example.pas"), "w", encoding="utf-8", newline="") as f:
        f.write(program)
    run = subprocess.run([compiler] + list(options), input=b"example.pas\n", cwd=directory,
                         capture_output=True, timeout=60)
    return run.returncode, run.stdout.decode("cp866").rstrip("\r\n").split("\r\n")[-1]


def screen_after_run(tools, directory, keys):
    dosasm, dosrun = tools
    subprocess.run([dosasm, "ExitAsm.asm", "-o", "example.exe"], cwd=directory, check=True,
                   capture_output=True, timeout=60)
    subprocess.run([dosrun, "example.exe", "--keys", keys, "--screen=screen.txt"],
                   cwd=directory, capture_output=True, timeout=60)
    with open(os.path.join(directory, "screen.txt"), encoding="cp866") as f:
        return f.read()


def shown(text):
    return "\n".join(line.rstrip() for line in text.rstrip().split("\n"))


def check_example(example, compilers, tools, messages):
    start, words, program, screen = example
    problems = []
    error, line = option(words, "error"), option(words, "line")
    for compiler in compilers:
        with tempfile.TemporaryDirectory() as directory:
            options = ["--checked"] if "checked" in words else []
            code, report = compile_example(compiler, directory, program, options)
            name = os.path.basename(compiler)
            if error is not None:
                wanted = f"({line}): {messages[int(error) - 1]}"
                if code != 1 or report.rstrip() != wanted.rstrip():
                    problems.append(f"line {start}: {name} gave {code} {report!r}, "
                                    f"expected {wanted!r}")
                continue
            if code != 0:
                problems.append(f"line {start}: {name} refused it: {report!r}")
                continue
            if screen is not None and tools:
                keys = (option(words, "keys") or "").replace("\\r", "\r")
                got = screen_after_run(tools, directory, keys)
                if shown(got) != shown(screen):
                    problems.append(f"line {start}: {name}: the screen is\n{got}\n"
                                    f"instead of\n{screen}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--guide", required=True)
    parser.add_argument("--messages", required=True, help="support/diagnostics.cpp")
    parser.add_argument("--compiler", action="append", required=True)
    parser.add_argument("--dosasm")
    parser.add_argument("--dosrun")
    args = parser.parse_args()

    text = open(args.guide, encoding="utf-8").read()
    messages = compiler_messages(args.messages)
    problems = []
    table = guide_table(text)
    if sorted(table) != list(range(1, 34)):
        problems.append(f"the table of diagnostics has the codes {sorted(table)}")
    for code, (message, english) in sorted(table.items()):
        if message != messages[code - 1].rstrip():
            problems.append(f"diagnostic {code}: the guide says {message!r}, "
                            f"the compiler {messages[code - 1]!r}")
        if not english:
            problems.append(f"diagnostic {code} has no English text")

    tools = (args.dosasm, args.dosrun) if args.dosasm and args.dosrun else None
    found = examples(text)
    for example in found:
        problems += check_example(example, args.compiler, tools, messages)
    for problem in problems:
        print(problem, file=sys.stderr)
    ran = sum(1 for e in found if e[3] is not None) if tools else 0
    print(f"{len(found)} examples compiled, {ran} of them run; {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
