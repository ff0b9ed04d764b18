// The compiler program: one compilation in the current directory, with the
// source name typed on standard input.
#include <cstdio>

#include "driver/compilation.h"

int main() {
  tc::Workspace workspace = tc::Workspace::CurrentDirectory();
  tc::StandardConsole console;
  int code = tc::RunCompiler(workspace, console);
  std::fflush(stdout);
  return code;
}
