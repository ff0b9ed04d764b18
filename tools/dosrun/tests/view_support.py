"""What the tests of dosrun's live screen and window share: building a
program of the teaching language, reading PNG files, and a virtual X server
with its windows driven by xdotool."""

import ctypes
import os
import struct
import subprocess
import time
import zlib


def build_program(compiler, dosasm, source, work):
    """Compiles `source` (bytes) in the directory `work` and assembles it;
    returns the path of the executable."""
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, "prog.pas"), "wb") as f:
        f.write(source)
    done = subprocess.run([compiler], input=b"prog.pas\n", cwd=work,
                          capture_output=True, timeout=60)
    if done.returncode != 0:
        raise RuntimeError("compiler failed: %r" % done.stdout[-200:])
    exe = os.path.join(work, "prog.exe")
    subprocess.run([dosasm, os.path.join(work, "ExitAsm.asm"), "-o", exe],
                   check=True, timeout=60)
    return exe


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = previous[x]
            c = previous[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pred) & 255
        rows.append(bytes(line))
        previous = line
    return rows


def read_png(path):
    """(width, height, rows): each row the RGB bytes of its pixels. Reads the
    8-bit RGB and palette PNGs that dosrun writes."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG file")
    at = 8
    idat = b""
    palette = None
    width = height = kind = 0
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        name = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if name == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
            if depth != 8 or kind not in (2, 3) or body[12] != 0:
                raise ValueError(path + ": not an 8-bit RGB or palette PNG")
        elif name == b"PLTE":
            palette = body
        elif name == b"IDAT":
            idat += body
    rows = _unfilter(zlib.decompress(idat), width, height, 3 if kind == 2 else 1)
    if kind == 3:
        rows = [b"".join(palette[v * 3:v * 3 + 3] for v in row) for row in rows]
    return width, height, rows


def scaled(rows, factor):
    """The picture with each pixel `factor` x `factor`."""
    out = []
    for row in rows:
        wide = b"".join(row[x:x + 3] * factor for x in range(0, len(row), 3))
        out.extend([wide] * factor)
    return out


def start_xvfb():
    """A virtual X server on a free display; returns (process, display)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as f:
        number = f.readline().strip()
    if not number:
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number.decode()


def xdotool(env, *args):
    return subprocess.run(["xdotool"] + list(args), env=env, check=True,
                          capture_output=True, timeout=30).stdout.decode().split()


def window_title(env, window):
    return subprocess.run(["xdotool", "getwindowname", window], env=env, capture_output=True,
                          timeout=30).stdout.decode().strip()


def wait_for_title(env, window, part, timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        if part in window_title(env, window):
            return
        time.sleep(0.05)
    raise AssertionError("the title never said %r; it is %r" % (part, window_title(env, window)))


def find_window(env, name, timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        found = subprocess.run(["xdotool", "search", "--name", name], env=env,
                               capture_output=True, timeout=30).stdout.split()
        if found:
            return found[0].decode()
        time.sleep(0.05)
    raise AssertionError("no window named %r appeared" % name)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


def close_window(display, window):
    """Asks the window to close as a window manager's close button does
    (WM_DELETE_WINDOW), through Xlib."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError("cannot open the display " + display)
    event = _ClientMessage()
    event.type = 33  # ClientMessage
    event.window = int(window)
    event.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(connection, int(window), 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)
