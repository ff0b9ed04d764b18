#!/usr/bin/env python3
"""dosrun on programs that write to their own code: the emulator must run
what is there after the write, never a translation of what was there before.

usage: code_writes_test.py --dosrun PATH --work DIR
"""
import argparse
import os
import shutil
import struct
import subprocess
import sys


def mz(code):
    """An MZ file of `code` at CS:0000 and a stack of 256 bytes after it."""
    code += b"\x90" * (-len(code) % 16)
    module = code + b"\x00" * 0x100
    total = 32 + len(module)
    header = struct.pack("<2s13H", b"MZ", total % 512, (total + 511) // 512, 0, 2, 0x1000,
                         0xFFFF, len(code) // 16, 0x100, 0, 0, 0, 0x1C, 0)
    return header + b"\x00" * (32 - len(header)) + module


EXIT_WITH_AL = b"\xB4\x4C\xCD\x21"  # mov ah, 4Ch / int 21h

CASES = [
    # An instruction already run is changed by the block it is in, then run
    # again: mov al, 1 becomes mov al, 5.
    ("the running block changes itself",
     b"\xB9\x02\x00"                   # mov cx, 2
     b"\xB0\x01"                       # again: mov al, 1
     b"\x2E\xC6\x06\x04\x00\x05"       # mov byte [cs:0004h], 5
     b"\xE2\xF6" + EXIT_WITH_AL, 5),   # loop again
    # A routine already run is changed from elsewhere on its page, then
    # called again: mov al, 1 becomes mov al, 7.
    ("a routine changed after it ran",
     b"\xE8\x0B\x00"                   # call routine
     b"\x2E\xC6\x06\x0F\x00\x07"       # mov byte [cs:000Fh], 7
     b"\xE8\x02\x00"                   # call routine
     b"\xEB\x03"                       # jmp done
     + b"\xB0\x01\xC3"                 # routine (at 000Eh): mov al, 1 / ret
     + EXIT_WITH_AL, 7),               # done
    # Code written 8 KB above, on a page never run before, then jumped to.
    ("code written to a page of its own",
     b"\x8C\xC8\x05\x00\x02\x8E\xC0"   # mov ax, cs / add ax, 200h / mov es, ax
     b"\x26\xC7\x06\x00\x00\xB0\x09"   # mov word [es:0], 09B0h (mov al, 9)
     b"\x26\xC7\x06\x02\x00\xB4\x4C"   # mov word [es:2], 4CB4h (mov ah, 4Ch)
     b"\x26\xC7\x06\x04\x00\xCD\x21"   # mov word [es:4], 21CDh (int 21h)
     b"\x06\x6A\x00\xCB", 9),          # push es / push 0 / retf
]


def main():
    p = argparse.ArgumentParser()
    for option in ("--dosrun", "--work"):
        p.add_argument(option, required=True)
    args = p.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    failed = 0
    for name, code, expected in CASES:
        path = os.path.join(args.work, name.replace(" ", "_") + ".exe")
        with open(path, "wb") as f:
            f.write(mz(code))
        run = subprocess.run([args.dosrun, "--keys", "", path], capture_output=True, timeout=10)
        if run.returncode != expected:
            failed += 1
            print("FAILED %s: exit code %d, expected %d %s" % (name, run.returncode, expected,
                                                               run.stderr.decode(errors="replace")))
        else:
            print("ok", name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
