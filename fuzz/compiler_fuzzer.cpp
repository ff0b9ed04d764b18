// libFuzzer target over the whole compiler: every input is one source text,
// compiled in an in-memory workspace by the same RunCompiler the program
// uses. Each run must end in one of the three ways the tool allows:
//   exit code 0: "ExitAsm.asm" is complete (its last bytes are "end Begin")
//                and the console shows the prompt and at most the notes of
//                the declaration pass;
//   exit code 1: the console shows the prompt, at most those notes, and then
//                exactly one report line "(" line "): " message CR LF;
//   exit code 2: an I/O error, which an in-memory workspace never has.
// Compiled once more with run-time checks and the map (--checked --map), it
// must end the same way, or with diagnostic 27 where the checks' bytes pass
// a segment's limit, with the same tokens and, once compiled, a map.
// Anything else (another code, a second line, a missing end directive, a
// malformed token file, a state that leaks into the next compilation, an
// outcome that changes when the readers get the bytes in small pieces) aborts
// with a message, and so does every sanitizer report, signal or timeout.
//
// Built twice, for the console widths and for the 16-bit widths of the DOS
// build (the two libraries cannot live in one binary).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "driver/compilation.h"
#include "support/diagnostics.h"
#include "support/files.h"
#include "support/widths.h"

namespace {

constexpr std::string_view kPrompt = "Input file name\r\n";
constexpr std::string_view kEndDirective = "end Begin";

struct Outcome {
  int exit_code = 0;
  std::string console;
  std::string errors;
  std::string listing;
  std::string tokens;
  std::string assembly;
  std::string map;
};

// "piece": bytes handed to the readers at a time (0: all at once).
Outcome Compile(std::string_view source, std::size_t piece = 0, bool checked = false) {
  tc::Workspace workspace = tc::Workspace::InMemory(piece);
  workspace.files()["prog.pas"] = std::string(source);
  tc::MemoryConsole console("prog.pas");
  Outcome outcome;
  tc::CompilerOptions options;
  options.checked = checked;
  options.map = checked;
  outcome.exit_code = tc::RunCompiler(workspace, console, options);
  outcome.map = workspace.files()["ExitAsm.map"];
  outcome.console = console.output();
  outcome.errors = console.errors();
  outcome.listing = workspace.files()["Error.lst"];
  outcome.tokens = workspace.files()["Exit.txt"];
  outcome.assembly = workspace.files()["ExitAsm.asm"];
  return outcome;
}

[[noreturn]] void Fail(const char* what, const Outcome& outcome) {
  std::fprintf(stderr,
               "\n*** wrong outcome: %s\n    exit code %d, console %zu bytes, errors %zu bytes, "
               "token file %zu bytes, output %zu bytes\n",
               what, outcome.exit_code, outcome.console.size(), outcome.errors.size(),
               outcome.tokens.size(), outcome.assembly.size());
  std::string tail =
      outcome.console.substr(outcome.console.size() > 200 ? outcome.console.size() - 200 : 0);
  std::fprintf(stderr, "    console tail: ");
  for (unsigned char c : tail) {
    if (c >= 32 && c < 127) {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x", c);
    }
  }
  std::fprintf(stderr, "\n");
  std::abort();
}

const std::vector<std::string>& Notes() {
  static const std::vector<std::string> notes = {
      tc::Cp866FromUtf8("Нет ["),      tc::Cp866FromUtf8("Нет 1-ой ."),
      tc::Cp866FromUtf8("Нет 2-ой ."), tc::Cp866FromUtf8("Нет ]"),
      tc::Cp866FromUtf8("Нет ТИПА"),   tc::Cp866FromUtf8("Не указан тип"),
  };
  return notes;
}

// Drops the notes of the declaration pass from the front of the text.
std::string_view SkipNotes(std::string_view text) {
  bool found = true;
  while (found) {
    found = false;
    for (const std::string& note : Notes()) {
      if (text.substr(0, note.size()) == note) {
        text.remove_prefix(note.size());
        found = true;
      }
    }
  }
  return text;
}

// True when the text is one report line of one of the 33 diagnostics.
bool IsOneReportLine(std::string_view text) {
  if (text.size() < 2 || text[0] != '(') return false;
  std::size_t i = 1;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digits_from = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == digits_from || i - digits_from > 10) return false;
  long line = std::strtol(std::string(text.substr(1, i - 1)).c_str(), nullptr, 10);
  if (line < -tc::kCounterMax - 1 || line > tc::kCounterMax) return false;
  if (text.substr(i, 3) != "): ") return false;
  std::string_view message = text.substr(i + 3);
  for (int code = 1; code <= 33; ++code) {
    std::string expected = tc::MessageText(static_cast<tc::ErrorCode>(code)) + "\r\n";
    if (message == expected) return true;
  }
  return false;
}

// True when the token file is a run of records: a class letter, then a code
// of decimal digits without a leading zero.
bool IsTokenFile(std::string_view tokens) {
  std::size_t i = 0;
  while (i < tokens.size()) {
    char letter = tokens[i++];
    if (letter != 'C' && letter != 'I' && letter != 'L' && letter != 'S' && letter != 'R') {
      return false;
    }
    std::size_t from = i;
    while (i < tokens.size() && tokens[i] >= '0' && tokens[i] <= '9') ++i;
    if (i == from || tokens[from] == '0') return false;
  }
  return true;
}

void CheckOutcome(const Outcome& outcome) {
  if (!outcome.listing.empty()) Fail("Error.lst is not empty", outcome);
  if (!outcome.errors.empty()) Fail("an I/O error in memory", outcome);
  if (outcome.console.substr(0, kPrompt.size()) != kPrompt) Fail("no prompt", outcome);
  std::string_view after = SkipNotes(std::string_view(outcome.console).substr(kPrompt.size()));
  switch (outcome.exit_code) {
    case tc::kExitSuccess:
      if (!IsTokenFile(outcome.tokens)) Fail("malformed token file", outcome);
      if (!after.empty()) Fail("console text after a complete run", outcome);
      if (outcome.assembly.size() < kEndDirective.size() ||
          outcome.assembly.substr(outcome.assembly.size() - kEndDirective.size()) !=
              kEndDirective) {
        Fail("output does not end in the end directive", outcome);
      }
      break;
    case tc::kExitDiagnostic:
      if (!IsOneReportLine(after)) Fail("not exactly one report line", outcome);
      break;
    default:
      Fail("unexpected exit code", outcome);
  }
}

// A program that uses most of the generators; compiled once at start and
// again from time to time, it must give the same bytes every time, whatever
// the compilations in between have left behind.
constexpr std::string_view kReference =
    "VAR a, i: INTEGER; b: ARRAY[1..10] OF BYTE; s: STRING; c: CHAR;\r\n"
    "BEGIN\r\n"
    "INITGRAPH;\r\n"
    "s := \"text\"; a := (a + 2) * b[i] / 3 - 1;\r\n"
    "FOR i := 1 TO 10 DO { b[i] := 7; IF a < i THEN { WRITELN(a, s); } ELSE { WRITE(c); } }\r\n"
    "READLN(a); READ(c); CLRSCR; ANYKEY; WRITEXY(1, 2, \"x\", a);\r\n"
    "PUTPIX(1, 2, 3); CIRCLE(10, 10, 5, 4); LINE(0, 0, 9, 9, 1); RECTANGLE(1, 1, 5, 5, 2);\r\n"
    "SMALLFLOOD(3, 3, b[2]); a := GETPIX(1, 1); CLOSEGRAPH;\r\n"
    "END.";

const Outcome& ReferenceOutcome() {
  static const Outcome reference = Compile(kReference);
  return reference;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CheckOutcome(ReferenceOutcome());
  if (ReferenceOutcome().exit_code != tc::kExitSuccess) {
    Fail("the reference program does not compile", ReferenceOutcome());
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view source(reinterpret_cast<const char*>(data), size);
  Outcome outcome = Compile(source);
  CheckOutcome(outcome);

  // The same source read a few bytes at a time must compile to the same bytes.
  Outcome pieces = Compile(source, 1 + size % 7);
  if (pieces.exit_code != outcome.exit_code || pieces.console != outcome.console ||
      pieces.tokens != outcome.tokens || pieces.assembly != outcome.assembly) {
    Fail("reading in small pieces changes the outcome", pieces);
  }

  Outcome checked = Compile(source, 0, true);
  CheckOutcome(checked);
  const std::string limit_report = tc::MessageText(tc::kOutOfLimits) + "\r\n";
  const bool too_large = checked.exit_code == tc::kExitDiagnostic &&
                         outcome.exit_code == tc::kExitSuccess &&
                         checked.console.size() >= limit_report.size() &&
                         checked.console.compare(checked.console.size() - limit_report.size(),
                                                 limit_report.size(), limit_report) == 0;
  if ((checked.exit_code != outcome.exit_code && !too_large) || checked.tokens != outcome.tokens ||
      (checked.exit_code == tc::kExitSuccess) == checked.map.empty()) {
    Fail("the checked compilation ends otherwise", checked);
  }

  static unsigned runs = 0;
  if (++runs % 64 == 0) {
    Outcome again = Compile(kReference);
    const Outcome& reference = ReferenceOutcome();
    if (again.exit_code != reference.exit_code || again.console != reference.console ||
        again.tokens != reference.tokens || again.assembly != reference.assembly) {
      Fail("a compilation left state behind: the reference program compiles differently", again);
    }
  }
  return 0;
}
