#!/usr/bin/env python3
"""Runs the end-to-end programs that read no keys under DOSBox, a PC emulator,
and under dosrun, and compares what each leaves: the picture when the program
ends in mode 13h, the text screen when it ends in a text mode, and the output
of the programs that never switch to graphics (under DOSBox the output goes to
a file, so then no text is drawn into the picture).

usage: compare.py --build DIR --dump DUMP.COM --work DIR [CASE...]

DUMP.COM (dump.s) runs after the program and saves the screen. A program that
reads keys, or that is expected to stop with an error, is skipped.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[4]
CASES = REPO / "tests" / "cases"
RUN_EXPECTATIONS = ("output", "screen", "pixels", "digest", "run_exit_code")


def program(case):
    """The bytes of a case's program: its source.pas, or the example it names."""
    example = case / "example"
    if example.exists():
        return (REPO / "examples" / example.read_text().strip()).read_bytes()
    return (case / "source.pas").read_bytes()
DOSBOX_CONF = """[sdl]
output=surface
[dosbox]
machine=svga_s3
memsize=16
[cpu]
core=normal
cycles=max
[mixer]
nosound=true
[speaker]
pcspeaker=false
"""
SECONDS = 60  # DOSBox ignores SIGTERM: the run is ended with SIGKILL


def skip_reason(case):
    if (case / "keys").exists():
        return "it reads keys"
    exit_file = case / "run_exit_code"
    if exit_file.exists() and exit_file.read_text().strip() != "0":
        return "it stops with an error"
    source = program(case).decode("latin-1")
    if re.search(r"\b(READ|READLN|ANYKEY)\b", source, re.IGNORECASE):
        return "it reads keys"
    return None


def build_program(case, work, build):
    (work / "prog.pas").write_bytes(program(case))
    subprocess.run([str(build / "compiler")], cwd=work, input=b"prog.pas\n",
                   stdout=subprocess.DEVNULL, check=True)
    subprocess.run([str(build / "tools" / "dosasm" / "dosasm"), "ExitAsm.asm", "-o", "PROG.EXE"],
                   cwd=work, check=True)


def run_dosbox(work, dump):
    shutil.copy(dump, work / "DUMP.COM")
    # The screen run first: DOSBox starts in mode 3, as dosrun does, and the
    # program's INITGRAPH saves that mode for CLOSEGRAPH.
    (work / "SCREEN.BAT").write_bytes(b"@echo off\r\nCLS\r\nPROG.EXE\r\nDUMP.COM\r\n")
    (work / "OUTPUT.BAT").write_bytes(b"@echo off\r\nPROG.EXE > OUT.TXT\r\n")
    (work / "dosbox.conf").write_text(DOSBOX_CONF)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=str(work))
    command = ["timeout", "-s", "KILL", str(SECONDS), "dosbox", "-conf", str(work / "dosbox.conf"),
               "-c", f"mount c \"{work}\"", "-c", "c:", "-c", "call SCREEN.BAT",
               "-c", "call OUTPUT.BAT", "-c", "exit"]
    subprocess.run(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    missing = [f for f in ("FRAME.BIN", "TEXT.BIN", "BDA.BIN", "OUT.TXT") if not (work / f).exists()]
    if missing:
        raise RuntimeError(f"DOSBox left no {', '.join(missing)} within {SECONDS} s")
    return {
        "frame": (work / "FRAME.BIN").read_bytes(),
        "text": (work / "TEXT.BIN").read_bytes(),
        "bios": (work / "BDA.BIN").read_bytes(),
        "output": (work / "OUT.TXT").read_bytes(),
    }


def run_dosrun(work, build):
    result = subprocess.run([str(build / "tools" / "dosrun" / "dosrun"), "PROG.EXE",
                             "--pixels", "pixels.txt", "--screen=screen.txt"],
                            cwd=work, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
    pixels = [line for line in (work / "pixels.txt").read_text().splitlines()
              if int(line.split()[1]) < 200]
    return {"pixels": pixels, "screen": (work / "screen.txt").read_bytes(),
            "output": result.stdout}


def dosbox_pixels(frame):
    return [f"{i % 320} {i // 320} {c}" for i, c in enumerate(frame[:64000]) if c]


def dosbox_screen(text, columns):
    lines = []
    for row in range(25):
        cells = text[row * columns * 2:(row + 1) * columns * 2:2]
        lines.append(cells.replace(b"\0", b" ").rstrip(b" "))
    while lines and not lines[-1]:
        lines.pop()
    return b"".join(line + b"\n" for line in lines)


def first_difference(what, expected, actual):
    if isinstance(expected, bytes):
        expected, actual = expected.split(b"\n"), actual.split(b"\n")
    for n, (e, a) in enumerate(zip(expected, actual), 1):
        if e != a:
            return f"{what} differs at line {n}: DOSBox {e!r}, dosrun {a!r}"
    return f"{what} differs in length: DOSBox {len(expected)} lines, dosrun {len(actual)}"


def compare(case, work, build, dump):
    build_program(case, work, build)
    dosbox = run_dosbox(work, dump)
    dosrun = run_dosrun(work, build)
    mode, columns = dosbox["bios"][0x49], dosbox["bios"][0x4A]
    problems = []
    if mode == 0x13:
        expected = dosbox_pixels(dosbox["frame"])
        if expected != dosrun["pixels"]:
            problems.append(first_difference("picture", expected, dosrun["pixels"]))
    else:
        expected = dosbox_screen(dosbox["text"], columns)
        if expected != dosrun["screen"]:
            problems.append(first_difference("text screen", expected, dosrun["screen"]))
    graphics = b"INITGRAPH" in program(case).upper()
    if not graphics and dosbox["output"] != dosrun["output"]:
        problems.append(first_difference("output", dosbox["output"], dosrun["output"]))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--dump", required=True, type=Path)
    parser.add_argument("--work", required=True, type=Path)
    parser.add_argument("cases", nargs="*")
    args = parser.parse_args()
    build = args.build.resolve()
    names = args.cases or sorted(
        str(p.relative_to(CASES)) for p in CASES.glob("*/*")
        if any((p / name).exists() for name in RUN_EXPECTATIONS))
    passed = failed = skipped = 0
    for name in names:
        case = CASES / name
        reason = skip_reason(case)
        if reason:
            print(f"skip {name}: {reason}")
            skipped += 1
            continue
        work = args.work.resolve() / name
        shutil.rmtree(work, ignore_errors=True)
        work.mkdir(parents=True)
        try:
            problems = compare(case, work, build, args.dump.resolve())
        except (RuntimeError, subprocess.CalledProcessError) as e:
            problems = [str(e)]
        if problems:
            failed += 1
            print(f"FAIL {name} (files in {work})")
            for p in problems:
                print(f"  {p}")
        else:
            passed += 1
            print(f"same {name}")
    print(f"{passed} passed, {failed} failed, {skipped} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
