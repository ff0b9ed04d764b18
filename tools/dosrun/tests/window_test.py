#!/usr/bin/env python3
"""dosrun --window under a virtual X server (Xvfb): keys typed into the
window with xdotool reach a READ, the title follows the run, and the last
frame saved by --window-capture is the --png picture with each pixel 3x3;
SDL's dummy driver (no display, keys from --keys) saves the same frame.
Exits 77 (skipped) when dosrun was built without SDL2.

usage: window_test.py --compiler PATH --dosasm PATH --dosrun PATH --work DIR
"""

import argparse
import os
import shutil
import subprocess
import sys

from view_support import build_program, find_window, read_png, scaled, start_xvfb, \
    wait_for_title, xdotool

SKIPPED = 77

PROGRAM = b"""VAR r: INTEGER;
BEGIN
WRITE("Radius? ");
READLN(r);
INITGRAPH;
CIRCLE(160, 100, r, 14);
SMALLFLOOD(160, 100, 40);
RECTANGLE(10, 10, 60, 40, 9);
LINE(0, 199, 319, 0, 12);
END.
"""


def main():
    parser = argparse.ArgumentParser()
    for option in ("--compiler", "--dosasm", "--dosrun", "--work"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    usage = subprocess.run([args.dosrun, "--help"], capture_output=True, timeout=30).stdout
    if b"--window is not available" in usage:
        print("skipped: this dosrun was built without SDL2")
        return SKIPPED
    shutil.rmtree(args.work, ignore_errors=True)
    exe = build_program(args.compiler, args.dosasm, PROGRAM, args.work)
    expected_png = os.path.join(args.work, "expected.png")
    subprocess.run([args.dosrun, exe, "--keys", "42\n", "--png", expected_png],
                   stdout=subprocess.DEVNULL, check=True, timeout=60)

    server, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_VIDEODRIVER", None)
    capture = os.path.join(args.work, "capture.png")
    run = subprocess.Popen([args.dosrun, exe, "--window", "--window-capture", capture],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        window = find_window(env, "prog.exe")
        wait_for_title(env, window, "waiting for a key")
        xdotool(env, "windowfocus", "--sync", window)
        xdotool(env, "type", "--delay", "30", "42")
        xdotool(env, "key", "Return")
        wait_for_title(env, window, "ended, exit code 0")
        xdotool(env, "key", "space")  # the window stays until a key
        out, err = run.communicate(timeout=60)
    finally:
        if run.poll() is None:
            run.kill()
        server.kill()
        server.wait()
    failures = []
    if run.returncode != 0:
        failures.append("exit code %d: %s" % (run.returncode, err.decode(errors="replace")))
    if out != b"Radius? 42\r\r\n":
        failures.append("the keys typed into the window did not reach READ: %r" % out)
    width, height, rows = read_png(capture)
    _, _, picture = read_png(expected_png)
    if (width, height) != (960, 600):
        failures.append("the capture is %dx%d, not 960x600" % (width, height))
    elif rows != scaled(picture, 3):
        failures.append("the capture is not the --png picture scaled by 3")
    # Without a display: SDL's dummy driver, the keys from --keys, the same frame.
    headless = os.path.join(args.work, "headless.png")
    done = subprocess.run([args.dosrun, exe, "--window", "--window-capture", headless, "--keys",
                           "42\n"], env=dict(os.environ, SDL_VIDEODRIVER="dummy"),
                          capture_output=True, timeout=60)
    if done.returncode != 0:
        failures.append("headless: exit code %d: %s" % (done.returncode, done.stderr))
    elif read_png(headless)[2] != rows:
        failures.append("headless: the capture differs from the window's")
    for failure in failures:
        print("FAILED", failure)
    if not failures:
        print("ok: keys from the window, title, capture = --png x3, headless capture")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
