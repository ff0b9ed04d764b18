// The word lists other parts take from the compiler's vocabulary and its
// statement table, written at build time:
//   word_lists dict FRAGMENTS OUT   the fuzz dictionary: every reserved word
//                                   and delimiter, then the fragments file
//   word_lists check LANGUAGE_MJS   whether the playground's KEYWORDS list is
//                                   the vocabulary's reserved words, in order,
//                                   and its STATEMENTS are statement words
//                                   (or GETPIX, the one operand word)
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "scanner/vocabulary.h"
#include "statements/statement_table.h"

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

// The quoted words of the JavaScript array or set that starts after "head".
std::vector<std::string> QuotedWordsAfter(const std::string& text, const std::string& head) {
  std::vector<std::string> words;
  std::size_t at = text.find(head);
  if (at == std::string::npos) return words;
  const std::size_t end = text.find(']', at);
  for (at = text.find('"', at); at < end; at = text.find('"', at)) {
    const std::size_t close = text.find('"', at + 1);
    words.push_back(text.substr(at + 1, close - at - 1));
    at = close + 1;
  }
  return words;
}

int CheckPlayground(const char* language_mjs) {
  const std::string text = ReadFile(language_mjs);
  int failures = 0;
  std::vector<std::string> keywords = QuotedWordsAfter(text, "export const KEYWORDS = [");
  std::vector<std::string> expected;
  for (int i = 1; i <= tc::kKeywordCount; ++i) expected.emplace_back(tc::KeywordText(i));
  if (keywords != expected) {
    std::cerr << language_mjs << ": KEYWORDS is not the compiler's list of reserved words:";
    for (const std::string& word : expected) std::cerr << " " << word;
    std::cerr << "\n";
    ++failures;
  }
  for (const std::string& word : QuotedWordsAfter(text, "const STATEMENTS = new Set([")) {
    const int number = tc::FindKeyword(word);
    if (number != tc::kGetPix && tc::FindStatement(number) == nullptr) {
      std::cerr << language_mjs << ": " << word << " in STATEMENTS starts no statement\n";
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "dict" && argc == 4) return WriteDictionary(argv[2], argv[3]);
  if (mode == "check" && argc == 3) return CheckPlayground(argv[2]);
  std::cerr << "usage: word_lists dict FRAGMENTS OUT | word_lists check LANGUAGE_MJS\n";
  return 2;
}
