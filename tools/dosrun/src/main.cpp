// dosrun: runs an MZ executable written by dosasm on an emulated 16-bit PC.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cp866.hpp"
#include "keys.hpp"
#include "machine.hpp"
#include "mz_image.hpp"
#include "picture.hpp"
#include "stepper.hpp"
#include "support/disk_files.h"
#include "terminal_guard.hpp"
#include "terminal_view.hpp"
#include "trace.hpp"
#include "window_view.hpp"

namespace {

constexpr const char* kVersion = "1.0";

// Goes to standard output for --help and to standard error for an unknown option or a missing
// program. The defaults and exit codes in it are plain text: 60 seconds, 10000 trace lines, 1000
// key reads and the codes 2 to 8 and 130 must be changed by hand together with the constants,
// Limits and ExitCodeOf.
const char kUsage[] =
    "usage: dosrun [options] FILE.exe\n"
    "Runs a 16-bit DOS program (MZ executable) on an emulated PC.\n"
    "On a terminal the program's text screen is shown live (keys typed there\n"
    "are its keys; Ctrl-C ends the run). Otherwise its text goes to standard\n"
    "output as a stream of bytes, and the keys it reads come from --keys or\n"
    "from standard input (a line end is the Enter key). On a terminal with a\n"
    "UTF-8 locale its CP866 text is shown as UTF-8.\n"
    "\n"
    "options:\n"
    "  --keys TEXT          the keys typed, instead of those of the terminal or\n"
    "                       of standard input; \\n in TEXT is Enter (\\\\ one\n"
    "                       backslash), so --keys '12\\n34\\n' types two lines.\n"
    "                       Under a UTF-8 locale its letters (and those of standard\n"
    "                       input) become their CP866 codes: --keys 'Саша' types\n"
    "                       the Russian letters; one CP866 lacks is an error\n"
    "  --keys-raw TEXT      the keys as these bytes, unconverted, no \\n\n"
    "  --window             show the screen in a window and take the keys from it\n"
    "  --window-capture FILE\n"
    "                       with --window: save its last frame as a PNG file\n"
    "  --plain              on a terminal too, the text as a stream (no live screen)\n"
    "  --png FILE           write the 320x200 graphics screen as a PNG file\n"
    "  --pixels FILE        write every coloured pixel as a line \"x y colour\"\n"
    "  --screen             print the final text screen (80 or 40 columns) after the run\n"
    "  --screen=FILE        write it to FILE instead\n"
    "  --time-limit SECONDS stop a run after this much run time (waits for keys\n"
    "                       not counted); 0 for none. Default: none on a terminal\n"
    "                       and in the window, 60 when the output is redirected\n"
    "  --max-steps N        stop after exactly N instructions (none by default;\n"
    "                       for tests: it slows the run down)\n"
    "  --max-key-reads N    stop when the program reads N more keys after the\n"
    "                       input has ended; until then each read gives Enter\n"
    "                       (default 1000)\n"
    "  --trace              print a trace of the run by source lines to standard\n"
    "                       error: each line as it starts and the variables changed\n"
    "                       since the line before (\"line 5: i = 3, sum = 6\"); a\n"
    "                       stretch of lines run again and again is folded (\"lines\n"
    "                       4-6 again x998\"). Needs the map the compiler writes with\n"
    "                       --map: NAME.map or ExitAsm.map beside the program\n"
    "  --trace=FILE         write the trace to FILE instead\n"
    "  --trace-limit N      stop the trace after N lines (default 10000); the run\n"
    "                       goes on\n"
    "  --map FILE           the map for --trace and --debug-fds\n"
    "  --debug-fds IN,OUT   run line by line under the orders read from file\n"
    "                       descriptor IN, reporting to OUT (the stepper of\n"
    "                       scripts/run --debug; the orders: tools/dosrun/src/\n"
    "                       stepper.hpp); needs the map as --trace does\n"
    "  -h, --help           show this text\n"
    "  --version            show the version\n"
    "\n"
    "exit code: the program's own return code when it ends through DOS;\n"
    "  2 bad command line or file, 3 unsupported interrupt or service,\n"
    "  4 invalid instruction, 5 time or step limit, 6 division by zero,\n"
    "  7 keys exhausted, 8 the program's output could not be written (a closed\n"
    "  pipe, a full disk), 130 stopped by Ctrl-C or by closing the window\n";

// Also the exit code when a trace, picture or screen file cannot be written after the run, but
// only if the status was still 0.
constexpr int kUsageExit = 2;

// Used only without --time-limit, when standard output is not a terminal and neither a window nor
// the stepper is in use. Limits counts in milliseconds, so this is the 60 seconds of the usage
// text.
constexpr uint64_t kDefaultTimeLimitMs = 60'000;
constexpr uint64_t kDefaultTraceLimit = 10'000;
// The largest map read: far more than the map of any program that fits.
constexpr size_t kMaxMapBytes = 8u << 20;
// The largest file an MZ header can describe (65535 pages of 512 bytes):
// nothing past it is ever read.
constexpr size_t kMaxProgramBytes = 65535u * 512;

// Armed just before Machine::Run and disarmed right after it. The leading newline separates it
// from a line of program text that may still be unfinished.
const char kEmulatorAbort[] =
    "\ndosrun: invalid instruction: the CPU emulator gave up on an encoding it cannot "
    "translate\n";

// Keys typed at a terminal reach the program one at a time and are echoed by
// the program itself, as under DOS.
void MakeTerminalRaw() { dosrun::terminal_guard::MakeRaw(STDIN_FILENO, 0, ICANON | ECHO); }

// Reads the program's file: a regular file only (a directory, a device or a
// FIFO is refused before it is opened), at most kMaxProgramBytes of it.
bool ReadProgram(const std::string& path, std::vector<uint8_t>& file, std::string& error) {
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file is accepted.
  if (stat(path.c_str(), &info) != 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  // The check comes before fopen because opening a FIFO for reading would block until something
  // opened it for writing.
  if (!S_ISREG(info.st_mode)) {
    error = path + " is not a program file (" +
            (S_ISDIR(info.st_mode) ? "a directory" : "not a regular file") + ")";
    return false;
  }
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  // The buffer is sized from stat and capped at 65535 * 512 = 33553920 bytes, so a huge file costs
  // no more memory than that.
  file.resize(std::min<uint64_t>(static_cast<uint64_t>(info.st_size), kMaxProgramBytes));
  const size_t got = std::fread(file.data(), 1, file.size(), in);
  // Has to be asked before fclose, after which the stream may no longer be used.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) {
    error = "cannot read " + path;
    return false;
  }
  // A file that shrank after stat gives fewer bytes without an error; the buffer is cut to what
  // was read. An empty file also succeeds here and is left for ParseMz to judge.
  file.resize(got);
  return true;
}

// Turns decimal seconds into milliseconds, rounded to the nearest: "1.5" gives 1500. A null text
// is the missing value of an option at the end of the command line and is refused like an empty
// one; ms is left alone on failure.
bool ParseSeconds(const char* text, uint64_t& ms) {
  if (!text || !*text || text[0] == '-') return false;
  errno = 0;
  char* end = nullptr;
  const double seconds = std::strtod(text, &end);
  // Written as !(seconds >= 0) so that "nan", which strtod accepts, fails too. The upper bound
  // refuses infinity and keeps the product at 10^12 or less, well within 64 bits.
  if (errno != 0 || *end != '\0' || !(seconds >= 0) || seconds > 1e9) return false;
  ms = static_cast<uint64_t>(seconds * 1000 + 0.5);
  // 0 means no limit, so a tiny positive time must not round down to it: "0.0001" gives 0.1 + 0.5,
  // cut to 0, and becomes 1 ms.
  if (seconds > 0 && ms == 0) ms = 1;
  return true;
}

// Reads a whole decimal number of at least 1. Zero is refused because a max_steps of 0 stands for
// no limit. On failure value keeps its default.
bool ParseCount(const char* text, uint64_t& value) {
  if (!text || !*text) return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 10);
  // strtoull takes "-5" without an error and wraps it to a huge number, so the sign is tested
  // separately. A rest such as the "x" of "12x" shows at *end, and an overflow in errno.
  if (errno != 0 || *end != '\0' || text[0] == '-' || v == 0) return false;
  value = v;
  return true;
}

// Only prints and hands back the exit code; it does not end the process, so callers write return
// Fail(...).
int Fail(const std::string& message) {
  std::fprintf(stderr, "dosrun: %s\n", message.c_str());
  return kUsageExit;
}

// Replaces the file's content, in binary mode so that CP866 bytes stay unchanged. A failed open
// leaves the stream in error, which the result of flush then reports; without the flush, an error
// on buffered text would be missed.
bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

// The program's text on standard output: its bytes, or on a terminal (which
// shows UTF-8) its letters. False when it could not be written.
bool WriteProgramText(const uint8_t* bytes, size_t n, bool terminal) {
  if (!terminal) return std::fwrite(bytes, 1, n, stdout) == n;
  const std::string text = dosrun::Cp866TextToUtf8(bytes, n);
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// The first error of a write to standard output, 0 while there was none.
int output_errno = 0;

// Flushes standard output; false (keeping the error) when it could not be written.
bool FlushOutput() {
  // ferror stays set after an earlier failed fwrite, so that failure is seen even if this fflush
  // has nothing left to write.
  const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout);
  // Later failures do not replace the first reason; EIO stands in when errno holds none.
  if (failed && output_errno == 0) output_errno = errno ? errno : EIO;
  return !failed;
}

// Call it directly after the failed write, while errno still belongs to it. Once an error is
// stored, each call names that same one.
std::string OutputError() {
  if (output_errno == 0) output_errno = errno ? errno : EIO;
  return std::string("the program's output could not be written: ") + std::strerror(output_errno);
}

// Compares device and inode rather than descriptor numbers, so it is true after 2>&1 or when both
// are the same terminal. A closed descriptor makes fstat fail and the answer false.
bool SameFile(int a, int b) {
  struct stat first {};
  struct stat second {};
  return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// How the run ended, for the window's title.
std::string EndState(const dosrun::Outcome& outcome, int status) {
  if (outcome.stop == dosrun::Stop::kExited) return "ended, exit code " + std::to_string(status);
  return "stopped (exit code " + std::to_string(status) + "): " + outcome.message;
}

}  // namespace

// Reads the options, checks and loads map and program, then picks the key source and the display,
// builds the Machine around them and runs it. What the program does during Run comes back through
// the callbacks set up here: output, flush, pulse and watched code. Afterwards the terminal is
// restored first, then the outcome becomes the exit status, and trace, pictures, screen and window
// are finished in that order.
int main(int argc, char** argv) {
  std::string program;
  std::string keys;
  bool have_keys = false;
  bool raw_keys = false;
  bool have_time_limit = false;
  std::string png;
  std::string pixels;
  bool screen = false;
  std::string screen_file;
  bool window = false;
  std::string capture;
  bool plain = false;
  bool trace = false;
  std::string trace_file;
  std::string map_file;
  uint64_t trace_limit = kDefaultTraceLimit;
  int order_fd = -1;
  int report_fd = -1;
  dosrun::Limits limits;

  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument whatever it looks like, so --keys -5 types "-5", and moves i past
    // it. At the end of the line it gives null, which each caller has to test.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      if (!dosrun::WindowView::Available()) {
        std::fputs("(--window is not available: this dosrun was built without SDL2)\n", stdout);
      }
      return 0;
    } else if (arg == "--version") {
      std::printf("dosrun %s\n", kVersion);
      return 0;
    } else if (arg == "--window") {
      window = true;
    } else if (arg == "--window-capture") {
      const char* v = value();
      if (!v) return Fail("--window-capture needs a file name");
      capture = v;
    } else if (arg == "--plain") {
      plain = true;
    } else if (arg == "--keys" || arg == "--keys-raw") {
      const char* v = value();
      if (!v) return Fail(arg + " needs a text");
      keys = v;
      // Kept apart from the text because --keys '' is a valid input with no keys in it, not a
      // request to read standard input.
      have_keys = true;
      raw_keys = arg == "--keys-raw";
    } else if (arg == "--time-limit") {
      if (!ParseSeconds(value(), limits.time_limit_ms)) {
        return Fail("--time-limit needs a number of seconds (0 for none)");
      }
      have_time_limit = true;
    } else if (arg == "--png") {
      const char* v = value();
      if (!v) return Fail("--png needs a file name");
      png = v;
    } else if (arg == "--pixels") {
      const char* v = value();
      if (!v) return Fail("--pixels needs a file name");
      pixels = v;
    } else if (arg == "--screen") {
      screen = true;
    } else if (arg.rfind("--screen=", 0) == 0) {
      // A plain --screen given as well does not clear the file name, so the file still wins. The 9
      // below is the length of "--screen=".
      screen = true;
      screen_file = arg.substr(9);
      if (screen_file.empty()) return Fail("--screen= needs a file name");
    } else if (arg == "--trace") {
      trace = true;
    } else if (arg.rfind("--trace=", 0) == 0) {
      trace = true;
      trace_file = arg.substr(8);
      if (trace_file.empty()) return Fail("--trace= needs a file name");
    } else if (arg == "--trace-limit") {
      if (!ParseCount(value(), trace_limit)) return Fail("--trace-limit needs a positive number");
    } else if (arg == "--debug-fds") {
      const char* v = value();
      // "3,4" reads orders from 3 and reports to 4. An order_fd of 0 or more is what later marks a
      // stepped run.
      if (!v || std::sscanf(v, "%d,%d", &order_fd, &report_fd) != 2 || order_fd < 0 ||
          report_fd < 0) {
        return Fail("--debug-fds needs two file descriptors, IN,OUT");
      }
    } else if (arg == "--map") {
      const char* v = value();
      if (!v || !*v) return Fail("--map needs a file name");
      map_file = v;
    } else if (arg == "--max-steps") {
      if (!ParseCount(value(), limits.max_steps)) {
        return Fail("--max-steps needs a positive number");
      }
    } else if (arg == "--max-key-reads") {
      // Parsed in 64 bits first, so that 4294967296 is refused instead of being cut to 0 by the
      // 32-bit field.
      uint64_t n = 0;
      if (!ParseCount(value(), n) || n > 0xFFFFFFFFu) {
        return Fail("--max-key-reads needs a positive number");
      }
      limits.max_reads_after_end = static_cast<uint32_t>(n);
    } else if (arg.size() > 1 && arg[0] == '-') {
      // The result is dropped on purpose here, since the usage text has to follow the message.
      Fail("unknown option " + arg);
      std::fputs(kUsage, stderr);
      return kUsageExit;
    } else if (program.empty()) {
      program = arg;
    } else {
      return Fail("more than one program given: " + program + " and " + arg);
    }
  }
  if (program.empty()) {
    std::fputs(kUsage, stderr);
    return kUsageExit;
  }
  // Combinations are checked after the loop because options may come in any order.
  if (!capture.empty() && !window) return Fail("--window-capture needs --window");
  const bool debug = order_fd >= 0;
  if (!map_file.empty() && !trace && !debug) return Fail("--map is the map for --trace");
  if (trace && debug) return Fail("--trace and --debug-fds: one at a time");
  // The stream takes over report_fd and later goes to the stepper. The order descriptor stays a
  // plain number, and F_GETFD merely tests that it is open.
  std::FILE* reports = debug ? fdopen(report_fd, "w") : nullptr;
  if (debug && (fcntl(order_fd, F_GETFD) < 0 || !reports)) {
    return Fail("--debug-fds: the descriptors are not open");
  }
  dosrun::ProgramMap map;
  if (trace || debug) {
    // A map named with --map comes first; only without one is a map looked for beside the program.
    if (map_file.empty()) map_file = dosrun::MapBeside(program);
    if (map_file.empty()) {
      return Fail(
          "--trace needs the program's map: compile with compiler --map and keep "
          "ExitAsm.map beside " +
          program + ", or name it with --map FILE");
    }
    std::string text;
    try {
      text = tc::ReadRegularFile(map_file, kMaxMapBytes);
    } catch (const tc::IoError& failure) {
      return Fail(failure.message);
    }
    std::string why;
    if (!dosrun::ParseProgramMap(text, map, why)) return Fail(map_file + ": " + why);
    // Tested before the run because the trace is written only after it, when a refused path would
    // cost the whole run.
    if (!trace_file.empty()) {
      try {
        tc::CheckReplaceable(trace_file);
      } catch (const tc::IoError& failure) {
        return Fail(failure.message);
      }
    }
  }

  std::vector<uint8_t> file;
  std::string error;
  if (!ReadProgram(program, file, error)) return Fail(error);
  dosrun::MzImage image;
  if (!dosrun::ParseMz(file, image, error)) return Fail(program + ": " + error);
  // A closed pipe is a failed write, reported, instead of a silent end.
  signal(SIGPIPE, SIG_IGN);

  // Where the keys come from and what shows the screen: a window, the
  // terminal live, or (standard output not a terminal) the byte stream.
  const bool terminal_out = isatty(STDOUT_FILENO) != 0;
  // A person reading a UTF-8 terminal sees the CP866 letters; a file, a pipe
  // or another terminal gets the bytes as they are.
  const bool utf8_terminal = terminal_out && dosrun::LocaleIsUtf8();
  const char* term = std::getenv("TERM");
  // An unset or empty TERM or "dumb" rules out the live screen; the text then goes out as a
  // stream.
  const bool ansi = term && *term && std::strcmp(term, "dumb") != 0;
  // A trace on the same terminal would cut through the live screen.
  const bool trace_on_terminal = trace && trace_file.empty() && isatty(STDERR_FILENO);
  // Standard input is not part of this: with piped keys the screen can still be live. Stepping
  // turns it off, as do a window, --plain and a trace on the same terminal.
  const bool live = !window && !plain && terminal_out && ansi && !trace_on_terminal && !debug;
  // A person watching can end a run; a run whose output goes elsewhere ends
  // by itself (a stepped run waits for its orders).
  if (!have_time_limit && !window && !terminal_out && !debug) {
    limits.time_limit_ms = kDefaultTimeLimitMs;
  }
  // Depends on the locale alone, not on a terminal as utf8_terminal does, because typed text may
  // also come from --keys or a pipe.
  const bool utf8_keys = dosrun::LocaleIsUtf8();
  // Null except from the machine's construction to the end of Run. The key source is made before
  // the machine exists, so its error callback holds this variable by reference and tests it.
  dosrun::Machine* running = nullptr;
  std::unique_ptr<dosrun::KeySource> source;
  if (have_keys) {
    // Starts as the raw text; with --keys-raw the conversion is skipped by the short circuit and
    // the bytes go on unchanged.
    std::string typed_keys = keys;
    if (!raw_keys && !dosrun::KeysFromText(keys, utf8_keys, typed_keys, error)) {
      return Fail("--keys: " + error + " (--keys-raw gives bytes as they are)");
    }
    source = std::make_unique<dosrun::TextKeys>(typed_keys);
  } else if (!window && !(live && isatty(STDIN_FILENO))) {
    if (!live) MakeTerminalRaw();
    source = std::make_unique<dosrun::StreamKeys>(stdin, utf8_keys, [&](const std::string& why) {
      if (running) running->End(dosrun::Stop::kBadInput, why);
    });
  }
  // The machine reads from this pointer. A window or live view takes its place below and is handed
  // the original source, so keys given by --keys pass through the view.
  dosrun::KeySource* typed = source.get();
  // The trace and the program's text in one place: their lines must not mix.
  const bool trace_shares_output =
      trace && trace_file.empty() && SameFile(STDOUT_FILENO, STDERR_FILENO);
  // These three are declared before the machine, whose callbacks use them, so they are destroyed
  // after it.
  std::unique_ptr<dosrun::Tracer> tracer;
  std::unique_ptr<dosrun::TerminalView> terminal;
  std::unique_ptr<dosrun::WindowView> view;
  if (window) {
    view = std::make_unique<dosrun::WindowView>(source.get());
    if (!view->Open(BaseName(program), error)) return Fail(error);
    typed = view.get();
  } else if (live) {
    terminal = std::make_unique<dosrun::TerminalView>(STDOUT_FILENO, STDIN_FILENO, source.get());
    typed = terminal.get();
  }

  // The machine keeps a reference to the key source, not a copy. The first callback gets the
  // printed bytes, the second runs before a key wait and at the end of the run.
  dosrun::Machine machine(
      *typed,
      [&](const uint8_t* bytes, size_t n) {
        // tracer is still empty when this callback is made. It is created below whenever trace is
        // set, which trace_shares_output implies, and must exist before Run.
        if (trace_shares_output) tracer->BeforeProgramOutput(bytes, n);
        // A live screen shows the text itself, so writing the bytes too would spoil it. With a
        // window they still go to standard output as well.
        if (!live && !WriteProgramText(bytes, n, utf8_terminal)) {
          running->End(dosrun::Stop::kOutputFailed, OutputError());
        }
      },
      [&] {
        // The text is flushed before the views are presented, so a person sees the prompt before
        // the program waits for the key.
        if (!FlushOutput() && running) running->End(dosrun::Stop::kOutputFailed, OutputError());
        if (terminal) terminal->Present();
        if (view) view->Present();
      });
  running = &machine;
  if (!machine.Load(image, error)) return Fail(program + ": " + error);
  // The view is started only after Load has succeeded, so a program that does not fit leaves the
  // screen alone.
  if (terminal) {
    terminal->Start(machine);
    machine.SetPulse([&] { terminal->Pulse(); });
  }
  if (view) {
    view->Start(machine);
    // Stepped, the window is looked after at each line start instead: a
    // pulse that stops the emulator while the stepper waits inside the
    // line's hook leaves the run going on wrongly (next lines missed).
    if (!debug) machine.SetPulse([&] { view->Pulse(); });
  }
  // Collects the records for --trace=FILE in memory; they are written in one go after the run.
  std::string trace_text;
  if (trace) {
    tracer = std::make_unique<dosrun::Tracer>(
        map, machine.Memory(), [&] { return machine.DataSegment(); },
        [&](const std::string& record) {
          if (!trace_file.empty()) {
            trace_text += record;
            return;
          }
          // Standard output is buffered, so it is flushed first; otherwise a trace line could
          // appear before program text printed earlier.
          FlushOutput();
          std::fputs(record.c_str(), stderr);
        },
        trace_limit);
    // Hooks just the offsets the tracer asks for, and has to be set before Run.
    machine.WatchCode(tracer->Offsets(), [&](uint16_t offset) { tracer->Reached(offset); });
  }
  std::unique_ptr<dosrun::Stepper> stepper;
  if (debug) {
    stepper = std::make_unique<dosrun::Stepper>(
        map, machine.Memory(), [&] { return machine.DataSegment(); },
        [&] {
          // ScreenText gives CP866 bytes; the stepper gets them as UTF-8 whatever the locale is.
          const std::string text = machine.Screen().ScreenText();
          return dosrun::Cp866TextToUtf8(reinterpret_cast<const uint8_t*>(text.data()),
                                         text.size());
        },
        order_fd, reports);
    machine.WatchCode(stepper->Offsets(), [&](uint16_t offset) {
      // False means the stepper wants the run ended; Cancel makes that kInterrupted. Otherwise the
      // window is resumed and pulsed here, once per watched line start, in place of the timed
      // pulse.
      if (!stepper->Reached(offset)) {
        machine.Cancel("ended from the stepper");
      } else if (view) {
        view->Resume();
        view->Pulse();
      }
    });
    // Ties the two together: while the stepper waits for an order the window is served through
    // WhilePaused, and the window can ask whether the stepper is gone. Both lambdas use the other
    // object by reference, so both must live until view->Finish.
    if (view) {
      stepper->SetIdle([&](int line) { return view->WhilePaused(line); });
      view->SetDismissal([&] { return stepper->Gone(); });
    }
  }
  dosrun::terminal_guard::OnAbortExit(kEmulatorAbort);
  dosrun::Outcome outcome = machine.Run(limits);
  dosrun::terminal_guard::DisarmAbort();
  // From here on a late flush can no longer end a run that is already over.
  running = nullptr;
  // The live view is finished and the terminal mode restored before any message below is printed.
  if (terminal) terminal->Finish();
  dosrun::terminal_guard::Restore();
  // Buffered text may fail only at this last flush, which turns even a normal end into
  // kOutputFailed. An outcome that already says so keeps its message.
  if ((!FlushOutput() || output_errno != 0) && outcome.stop != dosrun::Stop::kOutputFailed) {
    outcome = {dosrun::Stop::kOutputFailed, 0, OutputError()};
  }

  // Failures to write files below change this only while it is 0: after a normal end with code 0 a
  // failed PNG gives 2, but a program's own code 3 stays 3.
  int status = dosrun::ExitCodeOf(outcome.stop, outcome.program_code);
  if (stepper) {
    stepper->Finish(outcome.stop == dosrun::Stop::kExited ? "exit code " + std::to_string(status)
                                                          : outcome.message);
  }
  if (tracer) {
    tracer->Finish(outcome.stop == dosrun::Stop::kExited ? "exit code " + std::to_string(status)
                                                         : outcome.message);
    // Written after tracer->Finish, so that the closing record is in the text too.
    if (!trace_file.empty()) {
      try {
        tc::ReplaceFile(trace_file, trace_text.data(), trace_text.size());
      } catch (const tc::IoError& failure) {
        std::fprintf(stderr, "dosrun: %s\n", failure.message.c_str());
        if (status == 0) status = kUsageExit;
      }
    }
  }
  if (outcome.stop != dosrun::Stop::kExited) {
    std::fprintf(stderr, "dosrun: %s\n", outcome.message.c_str());
  }
  // The pictures are written whatever ended the run: they show how far it got.
  if (!png.empty() && !dosrun::WritePng(png, machine.Screen().Frame(), error)) {
    std::fprintf(stderr, "dosrun: %s\n", error.c_str());
    if (status == 0) status = kUsageExit;
  }
  if (!pixels.empty() && !WriteText(pixels, dosrun::PixelList(machine.Screen().Frame()))) {
    std::fprintf(stderr, "dosrun: cannot write %s\n", pixels.c_str());
    if (status == 0) status = kUsageExit;
  }
  if (screen) {
    // A file receives these CP866 bytes unchanged; standard output gets UTF-8 only on a UTF-8
    // terminal.
    std::string text = machine.Screen().ScreenText();
    if (screen_file.empty()) {
      std::fputs("\n== screen\n", stdout);
      WriteProgramText(reinterpret_cast<const uint8_t*>(text.data()), text.size(), utf8_terminal);
      if (!FlushOutput() && status == 0) {
        std::fprintf(stderr, "dosrun: cannot write the screen: %s\n", std::strerror(errno));
        // A lost screen on standard output counts as failed output, exit code 8, unlike a failed
        // --screen=FILE, which gives 2.
        status = dosrun::ExitCodeOf(dosrun::Stop::kOutputFailed, 0);
      }
    } else if (!WriteText(screen_file, text)) {
      std::fprintf(stderr, "dosrun: cannot write %s\n", screen_file.c_str());
      if (status == 0) status = kUsageExit;
    }
  }
  // Comes last because the title shows the final status, including failures of the files above. By
  // then the other results have been written.
  if (view && !view->Finish(EndState(outcome, status), capture, error)) {
    std::fprintf(stderr, "dosrun: %s\n", error.c_str());
    if (status == 0) status = kUsageExit;
  }
  return status;
}
