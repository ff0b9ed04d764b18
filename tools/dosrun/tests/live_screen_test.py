#!/usr/bin/env python3
"""dosrun on a terminal: the live screen, keys typed there, Ctrl-C and the
graphics notice, seen through tmux as a person at the terminal sees them.

usage: live_screen_test.py --compiler PATH --dosasm PATH --dosrun PATH
                           --examples DIR --work DIR
"""

import argparse
import os
import shlex
import shutil
import subprocess
import sys
import time

from view_support import build_program

ROWS = 30  # the terminal is taller than the 25 lines of the screen


class Pane:
    """One tmux terminal of 80 x ROWS running `command` once; the exit code
    and whether the terminal settings came back the same end up in files."""

    def __init__(self, work, name, command, colorterm=None, columns=80, rows=ROWS):
        self.work = work
        self.rows = rows
        self.socket = os.path.join(work, name + ".tmux")
        self.status = os.path.join(work, name + ".status")
        script = os.path.join(work, name + ".sh")
        with open(script, "w") as f:
            f.write("unset COLORTERM\n")
            if colorterm:
                f.write("export COLORTERM=%s\n" % colorterm)
            f.write("before=$(stty -g)\n%s\necho $? > %s.tmp\n" % (command, self.status))
            f.write('[ "$before" = "$(stty -g)" ] && echo restored >> %s.tmp\n' % self.status)
            # A Ctrl-C typed after the run has ended must not end the pane:
            # the test then reports the exit code and the screen.
            f.write("mv %s.tmp %s\ntrap '' INT\nexec sleep 600\n" % (self.status, self.status))
        self.tmux("new-session", "-d", "-x", str(columns), "-y", str(rows),
                  "sh " + shlex.quote(script))

    def tmux(self, *args):
        return subprocess.run(["tmux", "-u", "-f", "/dev/null", "-S", self.socket] + list(args),
                              check=True, capture_output=True, timeout=30).stdout

    def type(self, text):
        self.tmux("send-keys", "-l", text)

    def key(self, name):
        self.tmux("send-keys", name)

    def cursor(self):
        x, y = self.tmux("display-message", "-p", "#{cursor_x} #{cursor_y}").split()
        return int(x), int(y)

    def lines(self):
        text = self.tmux("capture-pane", "-p").decode("utf-8", "replace")
        return [line.rstrip() for line in text.split("\n")[:self.rows]]

    def wait(self, test, what, timeout=60):
        end = time.time() + timeout
        while time.time() < end:
            if test():
                return
            time.sleep(0.05)
        raise AssertionError("waited in vain for %s; the terminal shows:\n%s"
                             % (what, "\n".join(self.lines())))

    def finished(self):
        """Waits for the run to end; returns (exit code, terminal restored)."""
        self.wait(lambda: os.path.exists(self.status), "the end of the run")
        with open(self.status) as f:
            words = f.read().split()
        return int(words[0]), "restored" in words

    def close(self):
        subprocess.run(["tmux", "-f", "/dev/null", "-S", self.socket, "kill-server"],
                       capture_output=True, timeout=30)


def screen_of(lines):
    """The first 25 lines as `dosrun --screen` writes them."""
    text = lines[:25]
    while text and not text[-1]:
        text.pop()
    return "".join(line + "\n" for line in text)


def shown(cp866):
    """The text of a CP866 --screen dump as the terminal shows it."""
    return cp866.decode("cp866")


def check_screen_as_dump(args, name, exe, keys, prompt=None):
    """While the program waits for its first key, the terminal's cursor is
    after `prompt` (a line of the screen, when given). The screen left on the
    terminal after the run equals --screen of the
    same run with the keys given by --keys (in CP866, as the program reads them)."""
    dump = os.path.join(args.work, name + ".screen")
    subprocess.run([args.dosrun.encode(), exe.encode(), b"--keys", keys.encode("cp866"),
                    b"--screen=" + dump.encode()],
                   stdout=subprocess.DEVNULL, check=True, timeout=60)
    with open(dump, "rb") as f:
        expected = shown(f.read())
    pane = Pane(args.work, name, shlex.quote(args.dosrun) + " " + shlex.quote(exe))
    try:
        if prompt:
            row = None

            def prompted():
                nonlocal row
                lines = pane.lines()
                row = lines.index(prompt.rstrip()) if prompt.rstrip() in lines else None
                return row is not None and pane.cursor() == (len(prompt), row)

            pane.wait(prompted, "the cursor after %r" % prompt)
        for line in keys.split("\n"):
            if line:
                pane.type(line)
            pane.key("Enter")
        code, restored = pane.finished()
        actual = screen_of(pane.lines())
    finally:
        pane.close()
    assert code == 0, "%s: exit code %d" % (name, code)
    assert restored, name + ": the terminal settings were not given back"
    assert actual == expected, "%s: the terminal shows\n%s\nbut --screen gives\n%s" % (
        name, actual, expected)


def test_table_example(args):
    exe = build_program(args.compiler, args.dosasm,
                        open(os.path.join(args.examples, "table.pas"), "rb").read(),
                        os.path.join(args.work, "table"))
    # The last line gives the key for ANYKEY; the Enter after it is never read.
    check_screen_as_dump(args, "table", exe, "3\nAnna\n5\nBoris\n4\nOleg\n2\nx",
                         "How many pupils (1 to 5)? ")


def test_cyrillic_text_and_keys(args):
    # Letters printed in CP866 show as themselves; letters typed in UTF-8
    # reach the program as CP866, are echoed and placed by WRITEXY.
    source = ('VAR s: STRING;\nBEGIN\nWRITELN("Привет, мир");\nREADLN(s);\n'
              'WRITEXY(10, 5, s);\nWRITELN(" ");\nEND.\n').encode("cp866")
    exe = build_program(args.compiler, args.dosasm, source, os.path.join(args.work, "cyrillic"))
    check_screen_as_dump(args, "cyrillic", exe, "Жук и ёж\n")


def test_ctrl_c(args):
    source = (b"VAR i, j, x: INTEGER;\nBEGIN\nWRITELN(\"busy\");\n"
              b"FOR i := 1 TO 30000 DO {\n  FOR j := 1 TO 30000 DO {\n    x := x + 1;\n  }\n}\nEND.\n")
    busy = build_program(args.compiler, args.dosasm, source, os.path.join(args.work, "busy"))
    waiting = build_program(args.compiler, args.dosasm, b'BEGIN\nWRITELN("busy");\nANYKEY;\nEND.\n',
                            os.path.join(args.work, "waiting"))
    # Ctrl-C while the program computes (keys from the terminal or --keys),
    # and while it waits for a key.
    for name, exe, extra in (("busy", busy, ""), ("busy_keys", busy, " --keys abc"),
                             ("waiting", waiting, "")):
        pane = Pane(args.work, name, shlex.quote(args.dosrun) + " " + shlex.quote(exe) + extra)
        try:
            pane.wait(lambda: pane.lines()[0] == "busy", "the program's first line")
            pane.key("C-c")
            code, restored = pane.finished()
            lines = pane.lines()
        finally:
            pane.close()
        assert code == 130, "%s: Ctrl-C gave exit code %d" % (name, code)
        assert restored, name + ": the terminal settings were not given back"
        assert "dosrun: stopped by Ctrl-C" in lines, "\n".join(lines)


def test_small_terminal(args):
    # A terminal smaller than the screen follows the cursor: the prompt after
    # 30 lines, the typed digits and a prompt on row 24 are in view, and the
    # run says once that the terminal showed less.
    source = (b'VAR n: INTEGER; i: INTEGER;\nBEGIN\nFOR i := 1 TO 30 DO { WRITELN("line ", i); }\n'
              b'WRITE("number? ");\nREADLN(n);\nWRITELN("got ", n);\n'
              b'WRITEXY(0, 24, "Press any key");\nANYKEY;\nEND.\n')
    exe = build_program(args.compiler, args.dosasm, source, os.path.join(args.work, "small"))
    for columns, rows in ((80, 24), (40, 10)):
        name = "small_%dx%d" % (columns, rows)
        pane = Pane(args.work, name, shlex.quote(args.dosrun) + " " + shlex.quote(exe),
                    columns=columns, rows=rows)
        try:
            pane.wait(lambda: "number?" in pane.lines()[-1], name + ": the prompt in view")
            pane.type("42")
            pane.wait(lambda: pane.lines()[-1].startswith("number? 42"), name + ": the digits")
            pane.key("Enter")
            pane.wait(lambda: "Press any key" in pane.lines(), name + ": the row-24 prompt")
            pane.key("x")
            code, restored = pane.finished()
            lines = pane.lines()
        finally:
            pane.close()
        assert code == 0 and restored, "%s: exit code %d, restored %s" % (name, code, restored)
        text = "\n".join(lines)
        assert "got 42" in text and "Press any key" in text, text
        assert text.count("dosrun: the terminal showed") == 1, text


def test_signal_restores_terminal(args):
    # A run ended by a signal gives the terminal back all the same.
    exe = build_program(args.compiler, args.dosasm, b'BEGIN\nWRITELN("busy");\nANYKEY;\nEND.\n',
                        os.path.join(args.work, "signalled"))
    pid_file = os.path.join(args.work, "signalled.pid")
    inner = "echo $$ > %s; exec %s %s" % (shlex.quote(pid_file), shlex.quote(args.dosrun),
                                          shlex.quote(exe))
    command = "sh -c " + shlex.quote(inner)
    pane = Pane(args.work, "signalled", command)
    try:
        pane.wait(lambda: pane.lines()[0] == "busy", "the program's first line")
        with open(pid_file) as f:
            os.kill(int(f.read()), 15)
        code, restored = pane.finished()
    finally:
        pane.close()
    assert code == 128 + 15, "exit code %d" % code
    assert restored, "the terminal settings were not given back"


def test_graphics_notice(args):
    source = (b"BEGIN\nINITGRAPH;\nRECTANGLE(0, 0, 319, 199, 14);\nSMALLFLOOD(5, 5, 1);\n"
              b"ANYKEY;\nEND.\n")
    exe = build_program(args.compiler, args.dosasm, source, os.path.join(args.work, "graphics"))
    notice = "graphics mode 320x200"
    for colorterm, notice_row in ((None, 0), ("truecolor", 25)):
        pane = Pane(args.work, "graphics_%s" % colorterm,
                    shlex.quote(args.dosrun) + " " + shlex.quote(exe), colorterm)
        try:
            pane.wait(lambda: pane.lines()[notice_row].startswith(notice),
                      "the notice on line %d" % (notice_row + 1))
            lines = pane.lines()
            pane.key("x")
            code, _ = pane.finished()
        finally:
            pane.close()
        assert code == 0, "exit code %d" % code
        if colorterm:
            # 80 x 25 half blocks: two pixels of 4x4 each a cell.
            assert all(line == "\u2580" * 80 for line in lines[:25]), "\n".join(lines)
        else:
            assert all(not line for line in lines[1:25]), "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    for option in ("--compiler", "--dosasm", "--dosrun", "--examples", "--work"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    if not shutil.which("tmux"):
        print("tmux is not installed (scripts/setup installs it)")
        return 1
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    tests = [test_table_example, test_cyrillic_text_and_keys, test_ctrl_c, test_small_terminal,
             test_signal_restores_terminal, test_graphics_notice]
    failed = 0
    for test in tests:
        try:
            test(args)
            print("ok", test.__name__)
        except Exception as e:  # every test runs; the report names each failure
            failed += 1
            print("FAILED", test.__name__ + ":", e)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
