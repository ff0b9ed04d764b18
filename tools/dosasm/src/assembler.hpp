// The whole assembler as one call: source text in, MZ executable or diagnostics out.
#pragma once

#include <string_view>

#include "mz_writer.hpp"
#include "program.hpp"

namespace dosasm {

struct Assembly {
  Program program;
  Executable exe;
  Diagnostics diagnostics;  // sorted by line; the executable is valid only when empty
  bool ok() const { return diagnostics.empty(); }
};

Assembly assemble(std::string_view text);

}  // namespace dosasm
