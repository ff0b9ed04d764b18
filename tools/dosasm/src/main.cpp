// dosasm FILE.asm [-o FILE.exe]: assembles the compiler's output into a DOS executable.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "assembler.hpp"

namespace {

const char kUsage[] =
    "usage: dosasm FILE.asm [-o FILE.exe]\n"
    "Assembles an assembly program written by the compiler (ExitAsm.asm) into a\n"
    "DOS MZ executable, FILE.exe beside it unless -o names another.\n"
    "\n"
    "options:\n"
    "  -o FILE.exe          the executable to write\n"
    "  -h, --help           show this text\n"
    "  --version            show the version\n"
    "\n"
    "exit code: 0 assembled, 1 a line it does not support (reported as\n"
    "  FILE.asm(line): error: ...), 2 bad command line or file\n";

struct Arguments {
  std::string input;
  std::string output;
};

bool parseArguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc) {
      args.output = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && args.input.empty()) {
      args.input = arg;
    } else {
      return false;
    }
  }
  if (args.input.empty()) return false;
  if (args.output.empty()) {
    args.output = std::filesystem::path(args.input).replace_extension(".exe").string();
  }
  return true;
}

}  // namespace

constexpr const char* kVersion = "1.0";

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help")) {
    std::cout << kUsage;
    return 0;
  }
  if (argc == 2 && std::string(argv[1]) == "--version") {
    std::cout << "dosasm " << kVersion << "\n";
    return 0;
  }
  Arguments args;
  if (!parseArguments(argc, argv, args)) {
    std::cerr << kUsage;
    return 2;
  }
  std::ifstream in(args.input, std::ios::binary);
  if (!in) {
    std::cerr << "dosasm: cannot open " << args.input << "\n";
    return 2;
  }
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const dosasm::Assembly result = dosasm::assemble(text);
  if (!result.ok()) {
    for (const auto& d : result.diagnostics) {
      std::cerr << args.input << "(" << d.line << "): error: " << d.message << "\n";
    }
    std::filesystem::remove(args.output);  // no stale executable stays behind
    return 1;
  }
  std::ofstream out(args.output, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(result.exe.file.data()),
            static_cast<std::streamsize>(result.exe.file.size()));
  if (!out.flush()) {
    std::cerr << "dosasm: cannot write " << args.output << "\n";
    return 2;
  }
  return 0;
}
