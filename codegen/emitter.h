// Writes the lines of the output file. Every layout rule lives here:
// instruction lines put their mnemonic so that it ends in column 21, data
// lines right-align their name to column 21, and every line ends in CR LF.
// The few lines that depart from the rule say so at their call.
// Each line is also counted as it is written: the code segment's size so far
// and the source line whose code first takes it past 65 536 bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "asm8086/location_counter.h"
#include "codegen/line_marks.h"
#include "support/files.h"
#include "support/widths.h"

namespace tc {

// The most bytes one segment may hold.
inline constexpr std::uint32_t kSegmentLimit = 65536;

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
    WriteInstruction<false>(column, mnemonic, operand...);
  }

  // A jump or call to a label, written as Instruction writes it ("jne
  // CoolJmp12"): the parts after the mnemonic are the label's name, which
  // the code size is counted from without reading the line again.
  template <typename Mnemonic, typename... Name>
  void Jump(const Mnemonic& mnemonic, const Name&... name) {
    JumpEndingAt(kMnemonicColumn, mnemonic, name...);
  }
  template <typename Mnemonic, typename... Name>
  void JumpEndingAt(int column, const Mnemonic& mnemonic, const Name&... name) {
    static_assert(sizeof...(Name) > 0, "a jump names its label");
    WriteInstruction<true>(column, mnemonic, name...);
  }

  // A label line from column 1: the parts, ":" and CR LF.
  template <typename... Parts>
  void Label(const Parts&... name) {
    WriteLine((MostBytes(name) + ... + 3),
              [&](char* p) {
                ((p = Put(p, name)), ...);
                return Put(p, ":\r\n");
              },
              [&](const char* line, const char* end) {
                if (!past_limit_)
                  counter_.Label(std::string_view(line, static_cast<std::size_t>(end - 3 - line)));
              });
  }

  // A data line: the name right-aligned to column 21, two spaces, the
  // directive, two spaces, the operand parts, CR LF.
  template <typename... Parts>
  void Data(std::string_view name, std::string_view directive, const Parts&... operand) {
    int blanks = kMnemonicColumn - static_cast<int>(name.size());
    std::size_t most = BlankRoom(blanks) + name.size() + directive.size() + 6;
    WriteLine((most + ... + MostBytes(operand)),
              [&](char* p) {
                p = PutBlanks(p, blanks);
                p = Put(p, name);
                p = Put(p, "  ");
                p = Put(p, directive);
                p = Put(p, "  ");
                ((p = Put(p, operand)), ...);
                return Put(p, "\r\n");
              },
              [](const char*, const char*) {});
    if (!past_limit_) counter_.Data(name, directive);
  }

  // A line written exactly as given, with CR LF.
  void Line(std::string_view text) {
    out_.Write(text);
    out_.WriteLiteral("\r\n");
    if (!past_limit_) {
      counter_.Line(text);
      CheckLimit();
    }
  }
  void EmptyLine() { out_.WriteLiteral("\r\n"); }
  // Bytes without a line end (the file's last line).
  void Text(std::string_view text) { out_.Write(text); }

  // The source line whose statement owns the code written from now on.
  void SetCodeLine(LineNumber line) {
    code_line_ = line;
    if (line_marks_ != nullptr) line_marks_->push_back({line, out_.Position()});
  }
  // From now on, every SetCodeLine is also recorded in "marks" (for showing
  // the assembly of each source line); null records nothing.
  void CollectLineMarks(LineMarks* marks) { line_marks_ = marks; }
  // Bytes of the code segment so far; once the code has passed the limit
  // the count stops there.
  std::uint32_t code_bytes() const { return counter_.code_bytes(); }
  // Whether an instruction has taken the code segment past kSegmentLimit,
  // and the code line (see SetCodeLine) it was written for: nothing when it
  // came ahead of every code line.
  bool past_limit() const { return past_limit_; }
  std::optional<LineNumber> line_past_limit() const { return line_past_limit_; }

 private:
  static constexpr std::size_t kBlankRun = 32;

  // A line of one or two string literals ("push  AX"): the counter knows
  // it again by their addresses.
  template <typename Mnemonic, typename... Parts>
  static constexpr bool kFixedText = std::is_array_v<Mnemonic> && sizeof...(Parts) <= 1 &&
                                     (std::is_array_v<Parts> && ...);
  static const char* FixedOperand() { return nullptr; }
  static const char* FixedOperand(const char* operand) { return operand; }

  // Writes "mnemonic  operand..." with the mnemonic ending in "column" and
  // counts it: as a jump to the label the operand parts name, or as any
  // instruction.
  template <bool kJump, typename Mnemonic, typename... Parts>
  void WriteInstruction(int column, const Mnemonic& mnemonic, const Parts&... operand) {
    int blanks = column - static_cast<int>(TextSize(mnemonic));
    WriteLine(
        BlankRoom(blanks) + (MostBytes(mnemonic) + ... + MostBytes(operand)) + 4,
        [&](char* p) {
          p = PutBlanks(p, blanks);
          p = Put(p, mnemonic);
          if constexpr (sizeof...(Parts) > 0) {
            p = Put(p, "  ");
            ((p = Put(p, operand)), ...);
          }
          return Put(p, "\r\n");
        },
        [&](const char* line, const char* end) {
          if (past_limit_) return;
          const char* text = line + (blanks < 1 ? 1 : blanks);
          const std::string_view instruction(text, static_cast<std::size_t>(end - 2 - text));
          if constexpr (kJump) {
            counter_.Jump(instruction, TextSize(mnemonic));
          } else if constexpr (kFixedText<Mnemonic, Parts...>) {
            counter_.FixedInstruction(instruction, mnemonic, FixedOperand(operand...));
          } else {
            counter_.Instruction(instruction);
          }
          CheckLimit();
        });
  }

  void CheckLimit() {
    if (counter_.code_bytes() <= kSegmentLimit) return;
    // The outcome is known once the limit is passed: the rest is not counted.
    past_limit_ = true;
    line_past_limit_ = code_line_;
  }

  // Writes one line of at most "most" bytes: "put" stores it from the
  // pointer it is given and returns the end; "written" then sees the line.
  // The usual line goes straight into the output buffer with a single check
  // for room.
  template <typename PutLine, typename Written>
  void WriteLine(std::size_t most, PutLine put, Written written) {
    if (char* p = out_.Claim(most)) {
      char* end = put(p);
      written(p, end);
      out_.Commit(end);
      return;
    }
    std::string line(most, ' ');  // longer than the whole buffer: rare
    char* end = put(line.data());
    written(line.data(), end);
    out_.Write(std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
  }

  // Room that PutBlanks may touch for "count" blanks.
  static std::size_t BlankRoom(int count) {
    return count > static_cast<int>(kBlankRun) ? static_cast<std::size_t>(count) : kBlankRun;
  }
  // "count" blanks, at least one.
  static char* PutBlanks(char* p, int count) {
    static constexpr char kBlanks[kBlankRun + 1] = "                                ";
    if (count < 1) count = 1;
    if (count <= static_cast<int>(kBlankRun)) {
      std::memcpy(p, kBlanks, kBlankRun);  // fixed size: a few stores, no call
    } else {
      std::memset(p, ' ', static_cast<std::size_t>(count));
    }
    return p + count;
  }

  static std::size_t TextSize(std::string_view text) { return text.size(); }
  template <std::size_t N>
  static constexpr std::size_t TextSize(const char (&)[N]) {
    return N - 1;
  }

  // The most bytes a part of a line takes.
  static std::size_t MostBytes(std::string_view text) { return text.size(); }
  template <std::size_t N>
  static constexpr std::size_t MostBytes(const char (&)[N]) {
    return N - 1;
  }
  template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
  static constexpr std::size_t MostBytes(Number) {
    return kMaxDecimal;
  }

  // Stores a part of a line at "p" and returns the end.
  static char* Put(char* p, std::string_view text) {
    if (!text.empty()) std::memcpy(p, text.data(), text.size());
    return p + text.size();
  }
  // A string literal's length is known here, so no strlen at run time.
  template <std::size_t N>
  static char* Put(char* p, const char (&text)[N]) {
    std::memcpy(p, text, N - 1);
    return p + (N - 1);
  }
  template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
  static char* Put(char* p, Number number) {
    return PutNumber(p, static_cast<long long>(number));
  }

  OutputFile& out_;
  asm8086::LocationCounter counter_;
  std::optional<LineNumber> code_line_;
  LineMarks* line_marks_ = nullptr;
  bool past_limit_ = false;
  std::optional<LineNumber> line_past_limit_;
};

}  // namespace tc
