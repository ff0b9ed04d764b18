/*
 * Gives the terminal back its settings and screen state however the process ends by exit, abort or
 * one of the listed signals. MakeRaw and ResetScreenOn record what must be undone in file-wide
 * variables and install the handlers, and Restore undoes what is recorded.
 */
#include "terminal_guard.hpp"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace dosrun::terminal_guard {
namespace {

volatile sig_atomic_t raw_fd = -1;
termios saved{};
volatile sig_atomic_t reset_fd = -1;
const char kResetText[] = "\x1b[0m\x1b[?25h\r\n";
const char* abort_message = nullptr;

const int kFatalSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE};

void OnFatalSignal(int number) {
  Restore();
  // Raising the signal again with its default action lets the parent see which signal ended the
  // process.
  signal(number, SIG_DFL);
  raise(number);
}

void OnAbort(int number) {
  Restore();
  if (abort_message) {
    const ssize_t ignored = write(STDERR_FILENO, abort_message, std::strlen(abort_message));
    (void)ignored;
    // With a message set, an abort becomes exit status 4, and _exit skips the atexit functions.
    _exit(4);
  }
  signal(number, SIG_DFL);
  raise(number);
}

void InstallOnce() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int number : kFatalSignals) {
    struct sigaction old {};
    sigaction(number, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // a signal the caller ignores stays ignored
    signal(number, OnFatalSignal);
  }
  signal(SIGABRT, OnAbort);
  std::atexit(Restore);
}

}  // namespace

bool MakeRaw(int fd, tcflag_t input_flags_off, tcflag_t local_flags_off) {
  // Only one descriptor can be raw at a time, because there is one saved state.
  if (raw_fd >= 0 || !isatty(fd) || tcgetattr(fd, &saved) != 0) return false;
  termios raw = saved;
  raw.c_iflag &= ~input_flags_off;
  raw.c_lflag &= ~local_flags_off;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  InstallOnce();
  // Recorded before the change, so a signal arriving in between still restores the settings.
  raw_fd = fd;
  if (tcsetattr(fd, TCSANOW, &raw) != 0) {
    raw_fd = -1;
    return false;
  }
  return true;
}

void ResetScreenOn(int fd) {
  InstallOnce();
  reset_fd = fd;
}

void ScreenGivenBack() { reset_fd = -1; }

void Restore() {
  if (reset_fd >= 0) {
    const ssize_t ignored = write(reset_fd, kResetText, sizeof kResetText - 1);
    (void)ignored;
    // Clearing each descriptor makes a second call, such as the one at exit, do nothing.
    reset_fd = -1;
  }
  if (raw_fd >= 0) {
    tcsetattr(raw_fd, TCSANOW, &saved);
    raw_fd = -1;
  }
}

void OnAbortExit(const char* message) {
  InstallOnce();
  abort_message = message;
}

void DisarmAbort() { abort_message = nullptr; }

}  // namespace dosrun::terminal_guard
