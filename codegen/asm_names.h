// How a variable's name is spelled in the output. A name that the assembler
// reserves, or that equals (in any letter case) a name or label the compiler
// writes itself, gets an underscore in front: no identifier of the language
// can start with one. Every other name is written as declared.
#pragma once

#include <string>
#include <string_view>

namespace tc {

std::string AssemblerName(std::string_view name);

}  // namespace tc
