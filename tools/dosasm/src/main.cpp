// dosasm FILE.asm [-o FILE.exe] [--listing FILE]: assembles the compiler's output into a
// DOS executable, and writes a listing when asked.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "assembler.hpp"
#include "listing.hpp"
#include "support/disk_files.h"

namespace {

const char kUsage[] =
    "usage: dosasm FILE.asm [-o FILE.exe] [--listing FILE]\n"
    "Assembles an assembly program written by the compiler (ExitAsm.asm) into a\n"
    "DOS MZ executable, FILE.exe beside it unless -o names another.\n"
    "\n"
    "options:\n"
    "  -o FILE.exe          the executable to write\n"
    "  --listing FILE       also write a listing: each line of FILE.asm with its\n"
    "                       offset in its segment and the bytes it assembled to\n"
    "                       (hexadecimal), then the segments' sizes\n"
    "  -h, --help           show this text\n"
    "  --version            show the version\n"
    "\n"
    "exit code: 0 assembled, 1 a line it does not support (reported as\n"
    "  FILE.asm(line): error: ...), 2 bad command line or file\n";

// These values are promised in the usage text, so the two must change together.
constexpr int kAssembled = 0;
constexpr int kRefused = 1;
constexpr int kFileError = 2;

// The largest source read: far more than any program whose segments fit in 64 KB
// (the compiler's largest such output is a few megabytes), far less than memory.
constexpr std::size_t kMaxSource = 16u << 20;

struct Arguments {
  std::string input;
  std::string output;
  std::string listing;  // empty: none
};

// A repeated -o replaces the earlier name, while a second --listing or a second input file is
// refused. An option without its value falls through to the last branch, since its leading '-'
// keeps it from being taken as the input.
bool parseArguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc) {
      args.output = argv[++i];
    } else if (arg == "--listing" && i + 1 < argc && args.listing.empty() && argv[i + 1][0] != 0) {
      // An empty name is refused above because an empty `listing` means that none was asked for.
      args.listing = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && args.input.empty()) {
      args.input = arg;
    } else {
      return false;
    }
  }
  if (args.input.empty()) return false;
  if (args.output.empty()) {
    // "dir/EXIT.ASM" becomes "dir/EXIT.exe", and a name without an extension gains one. An input
    // that already ends in ".exe" yields its own name, which assembleFile then refuses.
    args.output = std::filesystem::path(args.input).replace_extension(".exe").string();
  }
  return true;
}

// Whether writing "output" would replace the source itself (the same file under any
// name, or a link to it).
bool outputIsTheSource(const std::string& input, const std::string& output) {
  tc::FileIdentity source;
  tc::FileIdentity entry;
  // Without an identity for the input there is nothing to compare with, so the answer is no.
  if (!tc::IdentityOfEntry(input, source)) return false;
  std::error_code error;
  const auto canonicalInput = std::filesystem::weakly_canonical(input, error);
  // weakly_canonical also accepts a path that does not exist yet, so two spellings of one name
  // match before the output is created. `error` is tested twice because the second call sets it
  // anew.
  if (!error && canonicalInput == std::filesystem::weakly_canonical(output, error) && !error) {
    return true;
  }
  if (tc::IdentityOfEntry(output, entry) && entry == source) return true;
  // Existence is asked first because equivalent reports an error for a missing file. It follows
  // links, so it finds an output that leads to the source by another name.
  return std::filesystem::exists(output, error) &&
         std::filesystem::equivalent(input, output, error) && !error;
}

// Writes the executable under a temporary name beside "output" and renames it into
// place: whatever was there stays until the new file is whole.
void writeExecutable(const std::string& output, const std::vector<uint8_t>& bytes) {
  tc::ReplaceFile(output, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void printDiagnostics(const std::string& input, const dosasm::Diagnostics& diagnostics) {
  for (const auto& d : diagnostics) {
    std::cerr << input << "(" << d.line << "): error: " << d.message << "\n";
  }
  if (diagnostics.more() != 0) {
    std::cerr << "... " << diagnostics.more() << " more error"
              << (diagnostics.more() == 1 ? "" : "s") << "\n";
  }
}

// The order protects existing files: names that collide are refused before anything is read, and
// the executable is written only after the whole source has assembled. A source with errors
// therefore never replaces an earlier executable.
int assembleFile(const Arguments& args) {
  if (outputIsTheSource(args.input, args.output)) {
    std::cerr << "dosasm: the output " << args.output
              << " would replace the source; name another with -o FILE.exe\n";
    return kFileError;
  }
  // The listing is compared with the executable as well as the source. The plain comparison of
  // names is still needed, because outputIsTheSource answers no when its first argument has no
  // identity, as with an executable that is not there yet.
  if (!args.listing.empty() &&
      (outputIsTheSource(args.input, args.listing) ||
       outputIsTheSource(args.output, args.listing) || args.listing == args.output)) {
    std::cerr << "dosasm: the listing " << args.listing
              << " would replace the source or the executable; name another\n";
    return kFileError;
  }
  tc::CheckReplaceable(args.output);
  if (!args.listing.empty()) tc::CheckReplaceable(args.listing);
  const std::string text = tc::ReadRegularFile(args.input, kMaxSource);
  const dosasm::Assembly result = dosasm::assemble(text);
  if (!result.ok()) {
    printDiagnostics(args.input, result.diagnostics);
    return kRefused;
  }
  writeExecutable(args.output, result.exe.file);
  if (!args.listing.empty()) {
    // Needs the very text that was assembled, since the items refer to it by line number. The
    // executable is in place by now, so a failure while writing the listing ends with code 2 but
    // leaves the new executable.
    const std::string lines = dosasm::listing(text, result.program);
    tc::ReplaceFile(args.listing, lines.data(), lines.size());
  }
  return kAssembled;
}

}  // namespace

constexpr const char* kVersion = "1.0";

int main(int argc, char** argv) {
  // Help and version count only as the sole argument. In "dosasm -h x.asm" the option reaches
  // parseArguments, which refuses it, so the usage goes to the error stream with code 2.
  if (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help")) {
    std::cout << kUsage;
    return kAssembled;
  }
  if (argc == 2 && std::string(argv[1]) == "--version") {
    std::cout << "dosasm " << kVersion << "\n";
    return kAssembled;
  }
  Arguments args;
  if (!parseArguments(argc, argv, args)) {
    std::cerr << kUsage;
    return kFileError;
  }
  // Failures thrown while files are handled end here as one message and code 2, which keeps them
  // apart from code 1 for source errors. IoError has its own handler because its text is read from
  // `message`.
  try {
    return assembleFile(args);
  } catch (const tc::IoError& error) {
    std::cerr << "dosasm: " << error.message << "\n";
    return kFileError;
  } catch (const std::exception& error) {
    std::cerr << "dosasm: " << error.what() << "\n";
    return kFileError;
  }
}
