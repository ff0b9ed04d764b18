// Writes the lines of the output file. Every layout rule lives here:
// instruction lines put their mnemonic so that it ends in column 21, data
// lines right-align their name to column 21, and every line ends in CR LF.
// The few lines that depart from the rule say so at their call.
// An instruction is handed over as a mnemonic and typed operands: the
// emitter prints its line and adds the bytes of its form in the instruction
// table to the code segment's size, so the size is known as the code is
// written and no line is read again. The size stops at the first
// instruction past 65 536 bytes, with the source line it was written for.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "asm8086/constants.h"
#include "asm8086/forms.h"
#include "codegen/line_marks.h"
#include "support/files.h"
#include "support/widths.h"

namespace tc {

// The most bytes one segment may hold.
inline constexpr std::uint32_t kSegmentLimit = 65536;

// A mnemonic as the output spells it, with its rows in the instruction table.
class Op {
 public:
  explicit Op(std::string_view text);  // lower case, as written
  std::string_view text() const { return text_; }
  const asm8086::Mnemonic& rows() const { return rows_; }
  // The start of its line in the usual layout: the blanks, the mnemonic
  // ending in column 21, two blanks.
  const char* head() const { return head_; }

 private:
  std::string_view text_;
  asm8086::Mnemonic rows_;
  char head_[24] = {};
};

// The mnemonics the compiler writes.
extern const Op kMov, kAdd, kSub, kCmp, kAnd, kOr, kXor, kLea, kPush, kPop, kInc, kDec, kMul, kDiv,
    kNeg, kInt, kRet, kJmp, kCall, kLoop, kJe, kJne, kJg, kJl, kJge, kJle, kJa, kJae, kJb, kJns,
    kJnz;

// An operand: its text (a text, then a number when it has one, then a text
// after it) and what the instruction table sees in it.
struct Arg {
  asm8086::Operand shape;
  std::string_view text;
  std::int64_t number = 0;
  bool numbered = false;
  std::string_view after;
  std::uint32_t kind = 0;  // KindOf(shape), set by the functions below
  // The whole text when it is short: written as one copy of a fixed size.
  char brief[16] = {};
  std::uint8_t brief_size = 0;  // 0: the parts are written one by one
};

// Holds the operand's whole text in "brief" when it fits.
constexpr Arg Briefed(Arg arg) {
  char digits[24] = {};
  std::size_t count = 0;
  if (arg.numbered) {
    std::uint64_t magnitude = arg.number < 0 ? 0 - static_cast<std::uint64_t>(arg.number)
                                             : static_cast<std::uint64_t>(arg.number);
    do {
      digits[count++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (arg.number < 0) digits[count++] = '-';
  }
  const std::size_t size = arg.text.size() + count + arg.after.size();
  arg.brief_size = 0;
  if (size == 0 || size > sizeof arg.brief) return arg;
  std::size_t at = 0;
  if (std::is_constant_evaluated()) {
    for (char c : arg.text) arg.brief[at++] = c;
  } else if (!arg.text.empty()) {
    std::memcpy(arg.brief, arg.text.data(), arg.text.size());
    at = arg.text.size();
  }
  while (count > 0) arg.brief[at++] = digits[--count];
  for (char c : arg.after) arg.brief[at++] = c;
  arg.brief_size = static_cast<std::uint8_t>(size);
  return arg;
}

// What the form of an instruction depends on in an operand that is no jump
// target, in a few bits (never 0).
constexpr std::uint32_t KindOf(const asm8086::Operand& op) {
  const std::int64_t v = op.value;
  const bool imm = op.type == asm8086::OperandType::kImmediate;
  const bool imm8s = imm && asm8086::FitsSignExtendedByte(v);
  return 1u | static_cast<std::uint32_t>(op.type) << 1 | static_cast<std::uint32_t>(op.code) << 4 |
         static_cast<std::uint32_t>(op.size) << 7 |
         static_cast<std::uint32_t>(op.displacement) << 9 | std::uint32_t{op.direct} << 11 |
         std::uint32_t{op.prefix != 0} << 12 | std::uint32_t{op.address} << 13 |
         std::uint32_t{op.relocated} << 14 | std::uint32_t{imm8s} << 15 |
         std::uint32_t{imm && v == 1} << 16 | std::uint32_t{imm && v == 3} << 17;
}
constexpr Arg Kinded(Arg arg) {
  arg.kind = KindOf(arg.shape);
  return Briefed(arg);
}

constexpr Arg Register(std::string_view text, int code, int bytes) {
  Arg arg;
  arg.shape.type = asm8086::OperandType::kRegister;
  arg.shape.code = code;
  arg.shape.size = bytes;
  arg.text = text;
  return Kinded(arg);
}
inline constexpr Arg AX = Register("AX", 0, 2), CX = Register("CX", 1, 2),
                     DX = Register("DX", 2, 2), BX = Register("BX", 3, 2),
                     SI = Register("SI", 6, 2), DI = Register("DI", 7, 2),
                     AL = Register("AL", 0, 1), CL = Register("CL", 1, 1),
                     DL = Register("DL", 2, 1), BL = Register("BL", 3, 1),
                     AH = Register("AH", 4, 1), DH = Register("DH", 6, 1),
                     BH = Register("BH", 7, 1);
inline constexpr Arg DS = [] {
  Arg ds = Register("DS", 3, 2);
  ds.shape.type = asm8086::OperandType::kSegmentRegister;
  return Kinded(ds);
}();

// The same operand written another way ("   ah" for AH).
constexpr Arg Spelled(Arg arg, std::string_view text) {
  arg.text = text;
  return Briefed(arg);
}

// A constant written in decimal, or as "text" (which has the value "value").
constexpr Arg Immediate(std::int64_t value) {
  Arg arg;
  arg.shape.type = asm8086::OperandType::kImmediate;
  arg.shape.value = value;
  arg.number = value;
  return arg;
}
constexpr Arg Imm(std::int64_t value) {
  Arg arg = Immediate(value);
  arg.numbered = true;
  return Kinded(arg);
}
constexpr Arg Imm(std::string_view text, std::int64_t value) {
  Arg arg = Immediate(value);
  arg.text = text;
  return Kinded(arg);
}

// Memory through registers: "[DI]", "[SI+BX]", "[DI-1]".
constexpr Arg Indirect(std::string_view text, bool bx, bool si, bool di, std::int64_t constant) {
  Arg arg;
  arg.shape = asm8086::MemoryOperand(bx, false, si, di, false, constant);
  arg.text = text;
  return Kinded(arg);
}
inline constexpr Arg kAtDI = Indirect("[DI]", false, false, true, 0);
inline constexpr Arg kAtSI = Indirect("[SI]", false, true, false, 0);

// A named cell of "bytes" bytes (1 for db, 2 for dw), at its start or
// "after" it ("+3"), or indexed by BX ("[BX]").
constexpr Arg Named(std::string_view name, int bytes, std::string_view after = {}) {
  Arg arg;
  arg.shape = asm8086::MemoryOperand(false, false, false, false, true, 0);
  arg.shape.size = bytes;
  arg.text = name;
  arg.after = after;
  return Kinded(arg);
}
constexpr Arg NamedAtBX(std::string_view name, int bytes) {
  Arg arg = Named(name, bytes, "[BX]");
  arg.shape = asm8086::MemoryOperand(true, false, false, false, true, 0);
  arg.shape.size = bytes;
  return Kinded(arg);
}

// The offset of a name as a constant: "offset NAME", or a text and a number ("offset @3").
constexpr Arg Offset(std::string_view text, std::string_view name) {
  Arg arg;
  arg.shape.type = asm8086::OperandType::kImmediate;
  arg.shape.address = true;
  arg.text = text;
  arg.after = name;
  return Kinded(arg);
}
// A segment's frame as a constant ("DataSg").
constexpr Arg Frame(std::string_view segment) {
  Arg arg = Offset(segment, {});
  arg.shape.relocated = true;
  return Kinded(arg);
}

// A text and a number behind it ("@3", "CoolJmp12").
constexpr Arg Numbered(Arg arg, std::int64_t number) {
  arg.number = number;
  arg.numbered = true;
  return Briefed(arg);
}

// A code label: a name and the number behind it (0 for none), and its
// offset in the code segment once it is placed. A far procedure is called
// with the far form.
struct Label {
  constexpr explicit Label(std::string_view name_in, LabelNumber number_in = 0,
                           bool far_procedure_in = false)
      : name(name_in), number(number_in), far_procedure(far_procedure_in) {}

  std::string_view name;
  LabelNumber number;
  bool far_procedure;
  std::optional<std::uint32_t> offset;
};

class FixedLines;

class Emitter {
 public:
  static constexpr int kMnemonicColumn = 21;

  explicit Emitter(OutputFile& out) : out_(out) {}

  // "mov  AX,5": the mnemonic ends in column 21, two spaces, the operands
  // separated by ",", CR LF.
  void Instruction(const Op& op) { Write(op, nullptr, nullptr); }
  void Instruction(const Op& op, const Arg& a) { Write(op, &a, nullptr); }
  void Instruction(const Op& op, const Arg& a, const Arg& b) { Write(op, &a, &b); }

  void Mov(const Arg& to, const Arg& from) { Instruction(kMov, to, from); }
  void Add(const Arg& to, const Arg& from) { Instruction(kAdd, to, from); }
  void Sub(const Arg& to, const Arg& from) { Instruction(kSub, to, from); }
  void Cmp(const Arg& a, const Arg& b) { Instruction(kCmp, a, b); }
  void Xor(const Arg& to, const Arg& from) { Instruction(kXor, to, from); }
  void Lea(const Arg& to, const Arg& from) { Instruction(kLea, to, from); }
  void Push(const Arg& a) { Instruction(kPush, a); }
  void Pop(const Arg& a) { Instruction(kPop, a); }
  void Inc(const Arg& a) { Instruction(kInc, a); }
  void Dec(const Arg& a) { Instruction(kDec, a); }
  void Mul(const Arg& a) { Instruction(kMul, a); }
  void Div(const Arg& a) { Instruction(kDiv, a); }
  void Neg(const Arg& a) { Instruction(kNeg, a); }
  void Int(const Arg& a) { Instruction(kInt, a); }

  // A jump or call to a label: "jne  CoolJmp12". Its form follows from
  // where the label stands: a jmp to a placed label within reach takes the
  // short form, a jmp ahead the near one.
  void Jump(const Op& op, const Label& target) { JumpEndingAt(kMnemonicColumn, op, target); }
  void JumpEndingAt(int column, const Op& op, const Label& target);

  // The label line "name:" from column 1; the label's offset is here.
  void Place(Label& label);
  // The head line of a procedure ("Name  proc  near"); its label's offset is here.
  void StartProcedure(Label& procedure, std::string_view head) {
    Line(head);
    procedure.offset = code_bytes_;
  }

  // A data line: the name right-aligned to column 21, two spaces, the
  // directive, two spaces, the operand parts, CR LF.
  template <typename... Parts>
  void Data(std::string_view name, std::string_view directive, const Parts&... operand) {
    int blanks = kMnemonicColumn - static_cast<int>(name.size());
    std::size_t most = BlankRoom(blanks) + name.size() + directive.size() + 6;
    WriteLine((most + ... + MostBytes(operand)), [&](char* p) {
      p = PutBlanks(p, blanks);
      p = Put(p, name);
      p = Put(p, "  ");
      p = Put(p, directive);
      p = Put(p, "  ");
      ((p = Put(p, operand)), ...);
      return Put(p, "\r\n");
    });
  }

  // A line laid out as an instruction that takes no code bytes: a
  // directive ("dw  32767 dup(?)") or a line of a routine sized as a whole.
  void Directive(std::string_view word, std::string_view operands, int column = kMnemonicColumn);

  // A line written exactly as given, with CR LF; it takes no code bytes.
  void Line(std::string_view text) {
    out_.Write(text);
    out_.WriteLiteral("\r\n");
  }
  void EmptyLine() { out_.WriteLiteral("\r\n"); }
  // Bytes without a line end (the file's last line).
  void Text(std::string_view text) { out_.Write(text); }

  // Code bytes of lines written through Directive, known as a whole.
  void AddCode(std::uint32_t bytes) { Count(bytes); }
  // Lines laid out once (see FixedLines), written with one copy.
  void Lines(const FixedLines& lines);

  // The source line whose statement owns the code written from now on.
  void SetCodeLine(LineNumber line) {
    code_line_ = line;
    if (line_marks_ != nullptr) line_marks_->push_back({line, out_.Position(), code_bytes_});
  }
  // From now on, every SetCodeLine is also recorded in "marks" (for showing
  // the assembly of each source line); null records nothing.
  void CollectLineMarks(LineMarks* marks) { line_marks_ = marks; }
  // Bytes of the code segment so far; once the code has passed the limit
  // the count stops there.
  std::uint32_t code_bytes() const { return code_bytes_; }
  // Whether an instruction has taken the code segment past kSegmentLimit,
  // and the code line (see SetCodeLine) it was written for: nothing when it
  // came ahead of every code line.
  bool past_limit() const { return code_bytes_ > kSegmentLimit; }
  std::optional<LineNumber> line_past_limit() const { return line_past_limit_; }

 private:
  static constexpr std::size_t kBlankRun = 32;

  // Writes the line of "op" with the operands given (null for none) and
  // counts its bytes.
  void Write(const Op& op, const Arg* a, const Arg* b);
  // The same line for operands too long to be held whole. Write calls
  // nothing on its usual path but at its end, so that it keeps its state in
  // the registers a call may change.
  [[gnu::noinline]] void WritePartByPart(const Op& op, const Arg* a, const Arg* b);
  std::uint32_t InstructionBytes(const Op& op, const Arg* a, const Arg* b) {
    if (a != nullptr && a->kind == 0) return SizeFromTable(op, a, b);  // no kind: not kept
    return KnownBytes(op, a != nullptr ? a->kind : 0, b != nullptr ? b->kind : 0,
                      [&] { return SizeFromTable(op, a, b); });
  }
  // The bytes of "op" with operands of these kinds: found before, or by
  // "size" and kept.
  template <typename Size>
  std::uint32_t KnownBytes(const Op& op, std::uint32_t first, std::uint32_t second, Size size) {
    const std::uint64_t key = SizeKey(op, first, second);
    std::uint64_t& known = KnownSlot(key);
    if (Holds(known, key)) return static_cast<std::uint32_t>(known >> 60);
    return Keep(known, key, size());
  }
  static std::uint64_t SizeKey(const Op& op, std::uint32_t first, std::uint32_t second) {
    return std::uint64_t{op.rows().first} << 40 | std::uint64_t{first} << 20 | second;
  }
  std::uint64_t& KnownSlot(std::uint64_t key) {
    return known_sizes_[((key ^ key >> 23) * 0x9E3779B97F4A7C15ULL) >> 54];
  }
  static bool Holds(std::uint64_t known, std::uint64_t key) {
    return (known & kKeyBits) == key && known != 0;
  }
  static std::uint32_t Keep(std::uint64_t& known, std::uint64_t key, std::uint32_t bytes) {
    if (bytes < 16 && key <= kKeyBits) known = key | std::uint64_t{bytes} << 60;
    return bytes;
  }
  // Counts an instruction whose size is not kept yet: found in the table,
  // then kept under "key" in "known".
  [[gnu::noinline]] void CountNew(const Op& op, const Arg* a, const Arg* b, std::uint64_t key,
                                  std::uint64_t& known);
  std::uint32_t SizeFromTable(const Op& op, const Arg* a, const Arg* b);
  void Count(std::uint32_t bytes) {
    if (past_limit()) return;  // the outcome is known: the rest is not counted
    code_bytes_ += bytes;
    if (past_limit()) line_past_limit_ = code_line_;
  }

  // Writes one line of at most "most" bytes: "put" stores it from the
  // pointer it is given and returns the end. The usual line goes straight
  // into the output buffer with a single check for room.
  template <typename PutLine>
  void WriteLine(std::size_t most, PutLine put) {
    if (char* p = out_.Claim(most)) {
      out_.Commit(put(p));
      return;
    }
    std::string line(most, ' ');  // longer than the whole buffer: rare
    char* end = put(line.data());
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
  static std::size_t MostBytes(const Arg& arg) {
    if (arg.brief_size != 0) return sizeof arg.brief;
    return arg.text.size() + (arg.numbered ? kMaxDecimal : 0) + arg.after.size();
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
  static char* Put(char* p, const Arg& arg) {
    if (arg.brief_size != 0) {
      std::memcpy(p, arg.brief, sizeof arg.brief);  // fixed size: a few stores
      return p + arg.brief_size;
    }
    p = Put(p, arg.text);
    if (arg.numbered) p = PutNumber(p, arg.number);
    return Put(p, arg.after);
  }

  // Sizes found before, by mnemonic and operand kinds: the same kinds take
  // the same form wherever they stand (a jump target's kind says whether it
  // is far and whether it is within reach).
  // Each entry holds its key in the low 60 bits and the bytes above them
  // (0: empty); small, so that the emitter touches few pages.
  static constexpr std::uint64_t kKeyBits = (std::uint64_t{1} << 60) - 1;
  std::array<std::uint64_t, 1024> known_sizes_{};

  OutputFile& out_;
  std::uint32_t code_bytes_ = 0;
  std::optional<LineNumber> code_line_;
  LineMarks* line_marks_ = nullptr;
  std::optional<LineNumber> line_past_limit_;
};

// Instruction lines that are the same wherever they stand (no label, no
// jump), laid out and sized once, at their first use, by "write" on an
// emitter of their own: an instruction's bytes do not depend on where it
// stands. Held in a function's static, written by Emitter::Lines.
class FixedLines {
 public:
  explicit FixedLines(void (*write)(Emitter&));

 private:
  friend class Emitter;
  void (*write_)(Emitter&);
  HeldBytes text_;
  std::uint32_t bytes_ = 0;
};

}  // namespace tc
