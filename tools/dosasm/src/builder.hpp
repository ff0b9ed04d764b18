// First pass: reads the lines in order, keeps track of the open segment and procedure,
// defines every name, turns data lines into bytes and keeps instructions for later.
#pragma once

#include <string_view>

#include "program.hpp"

namespace dosasm {

// Splits the text into lines (LF or CR LF; a 1Ah byte ends the text) and builds the program.
void buildProgram(std::string_view text, Program& program, Diagnostics& diagnostics);

}  // namespace dosasm
