#!/usr/bin/env python3
"""dosrun on files that are no programs, on outputs that fail and on keys that
need converting: each case ends at once with its exit code and message.

usage: hostile_test.py --dosasm PATH --dosrun PATH --work DIR
"""
import argparse
import os
import resource
import shutil
import subprocess
import sys

# Reads a line into a buffer at DS:0100 with INT 21h AH=0Ch, then prints
# the keys' bytes back (each key read is echoed by DOS itself) and a line of
# 6000 characters, then ends.
ECHO_ASM = """StackSg segment para stack 'Stack'
 dw 64 dup(?)
StackSg ends
DataSg segment para 'Data'
 line db 6000 dup('x'),13,10,'$'
DataSg ends
CodeSg segment para 'Code'
 assume CS:CodeSg,DS:DataSg,SS:StackSg
Begin proc far
 mov AX,DataSg
 mov DS,AX
Again:
 mov AX,0C01h
 int 21h
 cmp AL,13
 jne Again
 mov DX,offset line
 mov AH,9
 int 21h
 mov AX,4C00h
 int 21h
Begin endp
CodeSg ends
 end Begin
"""


def run(args, argv, **kwargs):
    kwargs.setdefault("stdout", subprocess.PIPE)
    return subprocess.run([args.dosrun] + argv, stderr=subprocess.PIPE, timeout=10, **kwargs)


def main():
    p = argparse.ArgumentParser()
    for option in ("--dosasm", "--dosrun", "--work"):
        p.add_argument(option, required=True)
    args = p.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    work = args.work
    with open(os.path.join(work, "echo.asm"), "w") as f:
        f.write(ECHO_ASM)
    exe = os.path.join(work, "echo.exe")
    subprocess.run([args.dosasm, os.path.join(work, "echo.asm"), "-o", exe], check=True)
    os.mkdir(os.path.join(work, "somedir"))
    os.mkfifo(os.path.join(work, "fifo"))
    with open(os.path.join(work, "big.exe"), "wb") as f:
        f.truncate(1 << 30)  # sparse: 1 GB that takes no disk
    env = dict(os.environ, LC_ALL="C.UTF-8")
    failures = []

    def check(name, result, code, message=None, output=None):
        err = result.stderr.decode("utf-8", "replace")
        if result.returncode != code:
            failures.append("%s: exit code %d, not %d (%s)" % (name, result.returncode, code, err))
        elif message and message not in err:
            failures.append("%s: no %r in %r" % (name, message, err))
        elif output is not None and not result.stdout.startswith(output):
            failures.append("%s: output %r" % (name, result.stdout[:40]))

    # Files that are no programs: refused at once, nothing read whole.
    for name, path, message in (("a directory", "somedir", "a directory"),
                                ("a device", "/dev/zero", "not a regular file"),
                                ("a FIFO", "fifo", "not a regular file"),
                                ("a 1 GB file", "big.exe", "not an MZ executable")):
        check(name, run(args, [os.path.join(work, path) if path[0] != "/" else path],
                        stdin=subprocess.DEVNULL), 2, message)
    peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024
    if peak_mb > 200:
        failures.append("refusing those files took %d MB" % peak_mb)
    # Output that cannot be written: a full disk, a closed pipe.
    with open("/dev/full", "wb") as full:
        check("a full disk", run(args, ["--keys", "\n", exe], stdout=full), 8,
              "the program's output could not be written: No space left on device")
    # The reading end is closed before the run, so the first write fails
    # whatever the timing.
    read_end, write_end = os.pipe()
    os.close(read_end)
    result = subprocess.run([args.dosrun, "--keys", "\n", exe], stdout=write_end,
                            stderr=subprocess.PIPE, timeout=10)
    os.close(write_end)
    check("a closed pipe", result, 8, "Broken pipe")
    # Keys: letters as CP866, \n as Enter, a character CP866 lacks refused.
    check("--keys in UTF-8", run(args, ["--keys", "Саша\\n", exe], env=env), 0,
          output="Саша\r".encode("cp866"))
    check("standard input in UTF-8", run(args, [exe], input="Саша\n".encode(), env=env), 0,
          output="Саша\r".encode("cp866"))
    check("--keys-raw", run(args, ["--keys-raw", "Ж\n", exe], env=env), 0,
          output="Ж\r".encode())
    check("no CP866 form", run(args, ["--keys", "€\n", exe], env=env), 2, "U+20AC")
    for f in failures:
        print("FAILED", f)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
