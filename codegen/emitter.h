// Writes the lines of the output file. Every layout rule lives here:
// instruction lines put their mnemonic so that it ends in column 21, data
// lines right-align their name to column 21, and every line ends in CR LF.
// The few lines that depart from the rule say so at their call.
#pragma once

#include <string_view>
#include <type_traits>

#include "driver/files.h"

namespace tc {

class Emitter {
 public:
  static constexpr int kMnemonicColumn = 21;

  explicit Emitter(OutputFile& out) : out_(out) {}

  // "mov  AX,5": the mnemonic ends in column 21, two spaces, the operand
  // parts one after another (texts and numbers), CR LF.
  template <typename Mnemonic, typename... Parts>
  void Instruction(const Mnemonic& mnemonic, const Parts&... operand) {
    InstructionEndingAt(kMnemonicColumn, mnemonic, operand...);
  }

  // An instruction line whose mnemonic ends in another column.
  template <typename Mnemonic, typename... Parts>
  void InstructionEndingAt(int column, const Mnemonic& mnemonic, const Parts&... operand) {
    ++instruction_lines_;
    Spaces(column - static_cast<int>(TextSize(mnemonic)));
    Append(mnemonic);
    if constexpr (sizeof...(Parts) > 0) {
      out_.WriteLiteral("  ");
      (Append(operand), ...);
    }
    out_.WriteLiteral("\r\n");
  }

  // Instruction lines written so far.
  std::size_t instruction_lines() const { return instruction_lines_; }

  // A label line from column 1: the parts, ":" and CR LF.
  template <typename... Parts>
  void Label(const Parts&... name) {
    (Append(name), ...);
    out_.WriteLiteral(":\r\n");
  }

  // A data line: the name right-aligned to column 21, two spaces, the
  // directive, two spaces, the operand parts, CR LF.
  template <typename... Parts>
  void Data(std::string_view name, std::string_view directive, const Parts&... operand) {
    Spaces(kMnemonicColumn - static_cast<int>(name.size()));
    out_.Write(name);
    out_.WriteLiteral("  ");
    out_.Write(directive);
    out_.WriteLiteral("  ");
    (Append(operand), ...);
    out_.WriteLiteral("\r\n");
  }

  // A line written exactly as given, with CR LF.
  void Line(std::string_view text) {
    out_.Write(text);
    out_.WriteLiteral("\r\n");
  }
  void EmptyLine() { out_.WriteLiteral("\r\n"); }
  // Bytes without a line end (the file's last line).
  void Text(std::string_view text) { out_.Write(text); }

  // Writes "count" spaces, at least one.
  void Spaces(int count) {
    if (count < 1) count = 1;
    out_.PutSpaces(static_cast<std::size_t>(count));
  }

 private:
  static std::size_t TextSize(std::string_view text) { return text.size(); }
  template <std::size_t N>
  static constexpr std::size_t TextSize(const char (&)[N]) {
    return N - 1;
  }
  void Append(std::string_view text) { out_.Write(text); }
  template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
  void Append(Number number) {
    out_.WriteNumber(static_cast<long long>(number));
  }
  // A string literal's length is known here, so no strlen at run time.
  template <std::size_t N>
  void Append(const char (&text)[N]) {
    out_.WriteLiteral(text);
  }

  OutputFile& out_;
  std::size_t instruction_lines_ = 0;
};

}  // namespace tc
