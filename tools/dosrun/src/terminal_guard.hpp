// The one place that gives the terminal back: the settings of the terminal
// that dosrun changed (raw keys) and, after a live screen, its colours and
// cursor. Restore is safe in a signal handler, and the fatal signals, the
// CPU emulator's abort included, restore the terminal before they end the
// process; a normal end restores it through atexit too.
#pragma once

#include <termios.h>

namespace dosrun::terminal_guard {

// Saves the settings of terminal `fd`, then turns off the flags given (and
// reads a key at a time); false when it is no terminal or refuses. Until
// Restore, every way out of the process puts the saved settings back.
bool MakeRaw(int fd, tcflag_t input_flags_off, tcflag_t local_flags_off);
// On a way out before the screen is given back: reset colours and cursor on `fd`.
void ResetScreenOn(int fd);
// The screen has been given back in order: Restore leaves it alone.
void ScreenGivenBack();
// Puts back what MakeRaw and ResetScreenOn changed; does nothing the second
// time. Only async-signal-safe calls.
void Restore();
// The abort handler: the run ends with exit code 4 and `message` after the
// terminal is given back, while `armed` (the emulator runs).
void OnAbortExit(const char* message);
void DisarmAbort();

}  // namespace dosrun::terminal_guard
