// The fuzz dictionary, taken from the compiler's vocabulary and written at
// build time:
//   word_lists dict FRAGMENTS OUT   every reserved word and delimiter, then
//                                   the fragments file
// (The playground reads the table of reserved words itself, see
// playground/src/words.mjs.)
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "scanner/vocabulary.h"

namespace {

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int WriteDictionary(const char* fragments, const char* out_path) {
  std::ostringstream dict;
  dict << "# Generated from the compiler's vocabulary (tools/word_lists): reserved\n"
          "# words, delimiters, then fuzz/compiler-fragments.dict.\n";
  for (int i = 1; i <= tc::kKeywordCount; ++i) dict << Quoted(tc::KeywordText(i)) << "\n";
  for (int i = 1; i <= tc::kDelimiterCount; ++i) dict << Quoted(tc::DelimiterText(i)) << "\n";
  dict << ReadFile(fragments);
  const std::string temporary = std::string(out_path) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << dict.str();
    if (!out) return 1;
  }
  return std::rename(temporary.c_str(), out_path) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "dict" && argc == 4) return WriteDictionary(argv[2], argv[3]);
  std::cerr << "usage: word_lists dict FRAGMENTS OUT\n";
  return 2;
}
