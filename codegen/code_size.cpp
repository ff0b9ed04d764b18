/*
 * Adds up how many bytes of 8086 machine code a program's assembler text will take, without
 * assembling it. AddLine takes one line at a time: names of segments, procedures, labels and data
 * go into a table, and an instruction is sized from its mnemonic's family and its classified
 * operands, the sum growing in code_bytes_. Lines must arrive in program order, with data declared
 * ahead of the code that uses it, because an operand name not entered yet is taken for a label
 * further down. Jumps depend on the same order: their size comes from the bytes counted so far. A
 * code line that fits no known form is charged a fixed length and counted apart.
 */
#include "codegen/code_size.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

namespace tc {
namespace {

// The carriage return counts as a blank, so lines that end in CR LF are trimmed like the others.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  // Instruction lines start with a run of blanks: eight at a time first.
  static constexpr char kEightBlanks[] = "        ";
  // A shortcut only: the loop below would remove the same blanks one by one. The size test keeps
  // memcmp inside the text.
  while (text.size() >= 8 && std::memcmp(text.data(), kEightBlanks, 8) == 0) {
    text.remove_prefix(8);
  }
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// Splits off the first word; "rest" is what follows it, trimmed.
std::string_view FirstWord(std::string_view text, std::string_view& rest) {
  // Expects text without leading blanks; otherwise the word comes back empty. AddLine trims first,
  // so it may call back() on the result.
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  rest = Trim(text.substr(end));
  return text.substr(0, end);
}

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether "text" starts with "start" (upper case), ignoring the case of "text".
bool StartsWith(std::string_view text, std::string_view start) {
  // "start" is compared as it stands, so a lower-case letter in it would never match.
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (UpperChar(text[i]) != start[i]) return false;
  }
  return true;
}

bool SameWord(std::string_view text, std::string_view upper) {
  return text.size() == upper.size() && StartsWith(text, upper);
}

// At most three operands; a fourth makes the line unknown.
struct Operands {
  std::array<std::string_view, 3> parts;
  std::size_t count = 0;
  bool too_many = false;
  void push_back(std::string_view part) {
    // The surplus part is dropped and only the flag remains, so parts never holds more than three;
    // InstructionBytes then gives up on the whole line.
    if (count == parts.size()) {
      too_many = true;
      return;
    }
    parts[count++] = part;
  }
  bool empty() const { return count == 0; }
};

// The operands of an instruction, split at the commas outside quotes; a
// comment ends them.
Operands SplitOperands(std::string_view text) {
  Operands parts;
  std::size_t start = 0;
  // Holds the quote character that is open, or 0. Inside quotes a comma or semicolon is plain
  // text, so in "AL,';'" the second operand is the quoted semicolon.
  char quote = 0;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;  // a doubled quote closes and opens again
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      break;
    } else if (c == ',') {
      parts.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  // At a comment, i stands on the semicolon and leaves it out; otherwise i is the end of the text.
  std::string_view last = Trim(text.substr(start, i - start));
  // Empty text gives no operands at all, but "AX," gives two, the second one empty. Classify makes
  // that one unknown, so the line is not mistaken for a one-operand form.
  if (!last.empty() || !parts.empty()) parts.push_back(last);
  return parts;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Larger than any radix, so NumberValue's range test rejects the character. Letters must already
  // be in upper case.
  return 99;
}

// A number with the assembler's radix suffixes (H, B/Y, O/Q, D/T).
bool NumberValue(std::string_view digits, std::int64_t& value) {
  int radix = 10;
  // A single character has no room for a suffix. Only the last character counts as one, so "24h"
  // is 36 and "0Bh" is 11, while "10B" is binary 2.
  if (digits.size() > 1) {
    char suffix = UpperChar(digits.back());
    if (suffix == 'H') radix = 16;
    if (suffix == 'B' || suffix == 'Y') radix = 2;
    if (suffix == 'O' || suffix == 'Q') radix = 8;
    if (radix != 10 || suffix == 'D' || suffix == 'T') digits.remove_suffix(1);
  }
  // A number must begin with a decimal digit: "0FFh" is one, "FFh" is a name.
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return false;
  value = 0;
  for (char c : digits) {
    int digit = DigitValue(UpperChar(c));
    if (digit >= radix) return false;
    value = value * radix + digit;
    // Stopping at 32 bits keeps the next multiplication far from overflowing the 64-bit value.
    // "value" is left half computed here, so callers may use it only when the result is true.
    if (value > 0xFFFFFFFFLL) return false;
  }
  return true;
}

// A quoted constant of one or two characters (doubled quotes inside).
bool CharacterValue(std::string_view text, std::int64_t& value) {
  char quote = text.front();
  if (text.size() < 2 || text.back() != quote) return false;
  std::string characters;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    characters.push_back(text[i]);
    if (text[i] == quote) {
      // A quote inside must be doubled, and the second of the pair must not be the closing quote:
      // '''' is one quote character, ''' is refused.
      if (text[i + 1] != quote || i + 2 >= text.size()) return false;
      ++i;
    }
  }
  if (characters.empty() || characters.size() > 2) return false;
  value = 0;
  // The first character becomes the high byte: 'AB' is 65 * 256 + 66 = 16706.
  for (char c : characters) value = value * 256 + static_cast<unsigned char>(c);
  return true;
}

// A constant: an optional sign, then a number or a quoted character pair.
bool ConstantValue(std::string_view text, std::int64_t& value) {
  // A blank after the sign is allowed, as in "- 1". The sign is also what ReadIndexing and
  // ClassifyNamed leave in front of a displacement such as "+6".
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text = Trim(text.substr(1));
  }
  if (text.empty()) return false;
  bool ok = text.front() == '\'' || text.front() == '"' ? CharacterValue(text, value)
                                                        : NumberValue(text, value);
  if (negative) value = -value;
  return ok;
}

// The range of a one-byte displacement or sign-extended immediate, which decides between the short
// and long forms below.
bool FitsSignedByte(std::int64_t v) { return v >= -128 && v <= 127; }

// The registers by name: class (1 byte, 2 word, 3 segment) and number.
struct RegisterName {
  std::string_view name;
  int kind;
  int code;
};
constexpr std::array<RegisterName, 20> kRegisters = {{
    {"AL", 1, 0}, {"CL", 1, 1}, {"DL", 1, 2}, {"BL", 1, 3}, {"AH", 1, 4},
    {"CH", 1, 5}, {"DH", 1, 6}, {"BH", 1, 7}, {"AX", 2, 0}, {"CX", 2, 1},
    {"DX", 2, 2}, {"BX", 2, 3}, {"SP", 2, 4}, {"BP", 2, 5}, {"SI", 2, 6},
    {"DI", 2, 7}, {"ES", 3, 0}, {"CS", 3, 1}, {"SS", 3, 2}, {"DS", 3, 3},
}};

const RegisterName* FindRegister(std::string_view text) {
  // Every register name has two letters, so the comparison below can index both without further
  // checks.
  if (text.size() != 2) return nullptr;
  char first = UpperChar(text[0]);
  char second = UpperChar(text[1]);
  for (const RegisterName& r : kRegisters) {
    if (r.name[0] == first && r.name[1] == second) return &r;
  }
  return nullptr;
}

// The instruction families the model sizes.
enum class Family {
  kMov,
  kArithmetic,
  kTest,
  kUnary,
  kIncDec,
  kPushPop,
  kLea,
  kShift,
  kShortJump,
  kJmp,
  kCall,
  kRet,
  kInt,
  kOneByte,
  kTwoBytes,
};

// A name in the table must be one to eight letters, since PackedWord turns anything else into 0
// and the lookup would never find it.
struct Mnemonic {
  std::string_view name;
  Family family;
};

// clang-format off
constexpr Mnemonic kMnemonics[] = {
    {"MOV", Family::kMov},
    {"ADD", Family::kArithmetic}, {"OR", Family::kArithmetic}, {"ADC", Family::kArithmetic},
    {"SBB", Family::kArithmetic}, {"AND", Family::kArithmetic}, {"SUB", Family::kArithmetic},
    {"XOR", Family::kArithmetic}, {"CMP", Family::kArithmetic},
    {"TEST", Family::kTest},
    {"NOT", Family::kUnary}, {"NEG", Family::kUnary}, {"MUL", Family::kUnary},
    {"IMUL", Family::kUnary}, {"DIV", Family::kUnary}, {"IDIV", Family::kUnary},
    {"INC", Family::kIncDec}, {"DEC", Family::kIncDec},
    {"PUSH", Family::kPushPop}, {"POP", Family::kPushPop},
    {"LEA", Family::kLea},
    {"ROL", Family::kShift}, {"ROR", Family::kShift}, {"RCL", Family::kShift},
    {"RCR", Family::kShift}, {"SHL", Family::kShift}, {"SAL", Family::kShift},
    {"SHR", Family::kShift}, {"SAR", Family::kShift},
    {"JO", Family::kShortJump}, {"JNO", Family::kShortJump}, {"JB", Family::kShortJump},
    {"JC", Family::kShortJump}, {"JNAE", Family::kShortJump}, {"JAE", Family::kShortJump},
    {"JNB", Family::kShortJump}, {"JNC", Family::kShortJump}, {"JE", Family::kShortJump},
    {"JZ", Family::kShortJump}, {"JNE", Family::kShortJump}, {"JNZ", Family::kShortJump},
    {"JBE", Family::kShortJump}, {"JNA", Family::kShortJump}, {"JA", Family::kShortJump},
    {"JNBE", Family::kShortJump}, {"JS", Family::kShortJump}, {"JNS", Family::kShortJump},
    {"JP", Family::kShortJump}, {"JPE", Family::kShortJump}, {"JNP", Family::kShortJump},
    {"JPO", Family::kShortJump}, {"JL", Family::kShortJump}, {"JNGE", Family::kShortJump},
    {"JGE", Family::kShortJump}, {"JNL", Family::kShortJump}, {"JLE", Family::kShortJump},
    {"JNG", Family::kShortJump}, {"JG", Family::kShortJump}, {"JNLE", Family::kShortJump},
    {"LOOP", Family::kShortJump}, {"LOOPE", Family::kShortJump},
    {"LOOPZ", Family::kShortJump}, {"LOOPNE", Family::kShortJump},
    {"LOOPNZ", Family::kShortJump}, {"JCXZ", Family::kShortJump},
    {"JMP", Family::kJmp}, {"CALL", Family::kCall},
    {"RET", Family::kRet}, {"RETN", Family::kRet}, {"RETF", Family::kRet},
    {"INT", Family::kInt},
    {"NOP", Family::kOneByte}, {"CBW", Family::kOneByte}, {"CWD", Family::kOneByte},
    {"CLC", Family::kOneByte}, {"STC", Family::kOneByte}, {"CMC", Family::kOneByte},
    {"CLI", Family::kOneByte}, {"STI", Family::kOneByte}, {"CLD", Family::kOneByte},
    {"STD", Family::kOneByte}, {"HLT", Family::kOneByte}, {"PUSHF", Family::kOneByte},
    {"POPF", Family::kOneByte}, {"SAHF", Family::kOneByte}, {"LAHF", Family::kOneByte},
    {"LODSB", Family::kOneByte}, {"LODSW", Family::kOneByte}, {"STOSB", Family::kOneByte},
    {"STOSW", Family::kOneByte}, {"MOVSB", Family::kOneByte}, {"MOVSW", Family::kOneByte},
    {"CMPSB", Family::kOneByte}, {"CMPSW", Family::kOneByte}, {"SCASB", Family::kOneByte},
    {"SCASW", Family::kOneByte}, {"IRET", Family::kOneByte}, {"XLAT", Family::kOneByte},
    {"XLATB", Family::kOneByte}, {"INTO", Family::kOneByte}, {"AAA", Family::kOneByte},
    {"AAS", Family::kOneByte}, {"DAA", Family::kOneByte}, {"DAS", Family::kOneByte},
    {"AAM", Family::kTwoBytes}, {"AAD", Family::kTwoBytes},
};
// clang-format on

// Up to eight letters in one number, upper case; 0 for anything else.
std::uint64_t PackedWord(std::string_view text) {
  // No letter packs to a zero byte, so words of different length cannot collide: "or" and "OR"
  // both give 4F52h, and 0 is free to mean "not a mnemonic".
  if (text.empty() || text.size() > 8) return 0;
  std::uint64_t packed = 0;
  for (char c : text) {
    c = UpperChar(c);
    if (c < 'A' || c > 'Z') return 0;
    packed = packed << 8 | static_cast<unsigned char>(c);
  }
  return packed;
}

using MnemonicIndex = std::array<std::pair<std::uint64_t, Family>, std::size(kMnemonics)>;

MnemonicIndex BuildMnemonicIndex() {
  MnemonicIndex index{};
  for (std::size_t i = 0; i < index.size(); ++i) {
    index[i] = {PackedWord(kMnemonics[i].name), kMnemonics[i].family};
  }
  // The binary search in FindMnemonic needs this order; the table above may be written in any
  // order.
  std::sort(index.begin(), index.end());
  return index;
}

// The family of a mnemonic in any letter case.
std::optional<Family> FindMnemonic(std::string_view text) {
  // Built once, on the first lookup.
  static const MnemonicIndex index = BuildMnemonicIndex();
  std::uint64_t key = PackedWord(text);
  if (key == 0) return std::nullopt;
  auto found = std::lower_bound(index.begin(), index.end(), key,
                                [](const auto& entry, std::uint64_t k) { return entry.first < k; });
  if (found == index.end() || found->first != key) return std::nullopt;
  return found->second;
}

// Lines that take no bytes: directives without a name in front.
bool IsDirective(std::string_view word) {
  // These must be recognised before a line is sized, or in the code segment they would be charged
  // as unknown instructions. ENDS and ENDP are not here because a name stands in front of them.
  return SameWord(word, "ASSUME") || SameWord(word, "TITLE") || SameWord(word, "END") ||
         SameWord(word, "PAGE") || SameWord(word, ".8086");
}

// What stands inside the brackets of a memory operand: base and index
// registers (BX, BP, SI, DI) and constants.
struct Indexing {
  int registers = 0;
  bool bp_alone = false;  // [BP] alone still takes a displacement byte
  std::int64_t constant = 0;
};

bool ReadIndexing(std::string_view inside, Indexing& indexing) {
  bool bp = false;
  std::size_t start = 0;
  while (start < inside.size()) {
    // The search begins one character on, so the sign that opens a part is not found again. "DI-1"
    // splits into "DI" and "-1", each constant keeping its own sign.
    std::size_t end = inside.find_first_of("+-", start + 1);
    std::string_view part = Trim(inside.substr(start, end - start));
    std::string_view unsigned_part = part;
    // Only a plus is removed before the register lookup: a register cannot be subtracted, so "-SI"
    // is neither a register nor a constant and fails.
    if (!part.empty() && part.front() == '+') unsigned_part = Trim(part.substr(1));
    const RegisterName* r = FindRegister(unsigned_part);
    std::int64_t value = 0;
    // Accepts the word registers numbered 3, 5, 6 and 7, that is BX, BP, SI and DI. The others, SP
    // among them, cannot address memory on the 8086.
    if (r != nullptr && r->kind == 2 && (r->code == 3 || r->code >= 5)) {
      ++indexing.registers;
      bp = bp || r->code == 5;
    } else if (ConstantValue(part, value)) {
      indexing.constant += value;
    } else {
      return false;
    }
    if (end == std::string_view::npos) break;
    start = end;
  }
  if (indexing.registers > 2) return false;
  indexing.bp_alone = bp && indexing.registers == 1;
  return true;
}

}  // namespace

// What Classify learns about one operand. kUnknown is the starting state and makes the
// instruction's size 0, so giving up early is done by returning the operand as it is.
struct CodeSizeModel::Operand {
  enum Kind { kUnknown, kRegister, kSegmentRegister, kImmediate, kMemory, kTarget } kind = kUnknown;
  int size = 0;               // registers 1 or 2; memory 0 (not known), 1 or 2
  int code = 0;               // register number
  bool direct = false;        // memory addressed by its displacement alone
  std::uint32_t address = 0;  // memory: bytes of ModRM and displacement
  bool small = false;         // an immediate that fits the sign-extended byte
  std::int64_t value = 0;     // an immediate's value, when it is a number
  bool known_value = false;
  const Name* target = nullptr;  // a label or procedure; none for a name not seen yet
  bool short_jump = false;

  // True for AL and AX alike. The kind is tested too because ES also has number 0.
  bool IsAccumulator() const { return kind == kRegister && code == 0; }
  bool IsGeneral() const { return kind == kRegister || kind == kMemory; }
  // Bytes of the ModRM form of a register or memory operand.
  std::uint32_t RmBytes() const { return kind == kRegister ? 1 : address; }
};

const CodeSizeModel::Name* CodeSizeModel::Find(std::string_view name) const {
  // Positions count from 1 and 0 means absent, hence the subtraction when indexing name_entries_.
  std::int64_t position = names_.Find(name);
  return position == 0 ? nullptr : &name_entries_[static_cast<std::size_t>(position - 1)];
}

CodeSizeModel::Name& CodeSizeModel::Enter(std::string_view name) {
  std::int64_t position = names_.Find(name);
  if (position == 0) {
    // The name table and name_entries_ must grow together, one entry per new name, or positions
    // would point at the wrong entry. A name already present keeps its entry, which the caller
    // then overwrites.
    position = names_.Add(name);
    name_entries_.emplace_back();
  }
  return name_entries_[static_cast<std::size_t>(position - 1)];
}

// Memory operand: "name", "name+k", "name[BX]", "[DI]", "[SI+BX]", "[DI-1]".
CodeSizeModel::Operand CodeSizeModel::Classify(std::string_view text) const {
  Operand op;
  text = Trim(text);
  if (text.empty()) return op;
  for (std::string_view prefix : {std::string_view("BYTE PTR "), std::string_view("WORD PTR ")}) {
    if (StartsWith(text, prefix)) {
      op = Classify(text.substr(prefix.size()));
      // A size prefix makes sense only before memory; anything else becomes unknown. The prefix
      // replaces the declared size, so a dw variable behind BYTE PTR counts as one byte.
      if (op.kind != Operand::kMemory) return Operand{};
      op.size = prefix[0] == 'B' ? 1 : 2;
      return op;
    }
  }
  if (StartsWith(text, "SHORT ")) {
    op = Classify(text.substr(6));
    // Only JumpBytes looks at this flag.
    op.short_jump = true;
    return op;
  }
  if (StartsWith(text, "OFFSET ")) {
    op.kind = Operand::kImmediate;  // an address: never the byte form
    return op;
  }
  if (const RegisterName* r = FindRegister(text)) {
    // Segment registers get their own kind because they have separate encodings and may not take
    // part in arithmetic.
    op.kind = r->kind == 3 ? Operand::kSegmentRegister : Operand::kRegister;
    op.size = r->kind == 3 ? 2 : r->kind;
    op.code = r->code;
    return op;
  }
  char first = text.front();
  if ((first >= '0' && first <= '9') || first == '\'' || first == '"' || first == '-' ||
      first == '+') {
    // Text that starts like a constant but is not one stays unknown; it is not tried as a name.
    if (!ConstantValue(text, op.value)) return op;
    op.kind = Operand::kImmediate;
    op.known_value = true;
    // The words FF80h to FFFFh are -128 to -1 in two's complement, so they fit the sign-extended
    // byte as well: 0FFFFh is stored as the byte FFh.
    op.small = FitsSignedByte(op.value) || (op.value >= 0xFF80 && op.value <= 0xFFFF);
    return op;
  }
  return ClassifyNamed(text);
}

// A name, possibly with "+k"/"-k" and a bracket behind it, or a bracket alone.
CodeSizeModel::Operand CodeSizeModel::ClassifyNamed(std::string_view text) const {
  Operand op;
  std::size_t bracket = text.find('[');
  std::string_view outside = Trim(text.substr(0, bracket));
  std::int64_t constant = 0;
  const Name* name = nullptr;
  if (!outside.empty()) {
    std::size_t sign = outside.find_first_of("+-");
    std::string_view base = Trim(outside.substr(0, sign));
    if (sign != std::string_view::npos) {
      if (!ConstantValue(outside.substr(sign), constant)) return op;
    }
    name = Find(base);
    bool plain = bracket == std::string_view::npos && sign == std::string_view::npos;
    if (name == nullptr) {
      // Only a bare name can be a jump target. With a displacement or a bracket, an unentered name
      // leaves the operand unknown.
      if (plain) op.kind = Operand::kTarget;  // a label further down
      return op;
    }
    if (name->kind == Name::kSegment) {
      // A segment's name stands for its address, a word constant, as in "mov AX,DATASG". Neither
      // its value nor the byte form is known.
      if (plain) op.kind = Operand::kImmediate;
      return op;
    }
    if (name->kind != Name::kVariable) {
      if (!plain) return op;
      op.kind = Operand::kTarget;
      op.target = name;
      return op;
    }
  }
  Indexing indexing;
  if (bracket != std::string_view::npos) {
    std::size_t close = text.find(']', bracket);
    // The bracket must close and end the operand; "name[BX]+2" stays unknown.
    if (close == std::string_view::npos || !Trim(text.substr(close + 1)).empty()) return op;
    if (!ReadIndexing(Trim(text.substr(bracket + 1, close - bracket - 1)), indexing)) return op;
  }
  constant += indexing.constant;
  op.kind = Operand::kMemory;
  // A bracket without a name says nothing about size; the other operand has to supply it.
  op.size = name != nullptr ? name->bytes : 0;
  op.direct = indexing.registers == 0;
  // The full 16-bit displacement is needed when there is no register, when a name contributes its
  // address, or when the constant exceeds a signed byte. With the ModRM byte that makes 3:
  // "name[BX]" takes 3, "[BX+2]" takes 2, "[DI]" takes 1 and "[BP]" takes 2.
  if (op.direct || name != nullptr || !FitsSignedByte(constant)) {
    op.address = 3;
  } else if (constant == 0 && !indexing.bp_alone) {
    op.address = 1;
  } else {
    op.address = 2;
  }
  return op;
}

std::uint32_t CodeSizeModel::JumpBytes(bool call, std::string_view operand) const {
  Operand op = Classify(operand);
  if (op.kind == Operand::kRegister && op.size == 2) return 2;  // through a register
  if (op.kind == Operand::kMemory) return 1 + op.address;       // through a memory word
  if (op.kind != Operand::kTarget) return 0;
  // Stays false for a target not entered yet, so that case is handled separately for calls and for
  // jumps.
  bool far = op.target != nullptr && op.target->kind == Name::kProcedure && op.target->far;
  if (call) {
    if (op.target == nullptr) return 5;  // not seen yet: it may be a far procedure
    return far ? 5 : 3;
  }
  if (op.short_jump) return 2;
  if (far) return 5;
  if (op.target == nullptr) return 3;  // forward: the near form is kept
  // A known target lies behind, and the distance runs from the end of the two-byte jump. With the
  // label at 100 and the jump at 226 it is 100 - 228 = -128, which still fits; one byte later the
  // jump takes 3.
  std::int64_t displacement = static_cast<std::int64_t>(op.target->offset) - (code_bytes_ + 2);
  return FitsSignedByte(displacement) ? 2 : 3;
}

namespace {

using Operand = CodeSizeModel::Operand;

// Unary arithmetic, INC/DEC and PUSH/POP.
std::uint32_t OneOperandBytes(Family family, const Operand& op) {
  switch (family) {
    case Family::kUnary:
      return op.IsGeneral() ? 1 + op.RmBytes() : 0;
    case Family::kIncDec:
      // A word register has a one-byte form with its number inside the opcode; byte registers and
      // memory need a ModRM byte.
      if (op.kind == Operand::kRegister && op.size == 2) return 1;
      return op.IsGeneral() ? 1 + op.RmBytes() : 0;
    case Family::kPushPop:
      if (op.kind == Operand::kSegmentRegister) return 1;
      // The stack moves whole words, so a byte register or a byte variable has no form. Memory of
      // unknown size is accepted as a word.
      if (op.kind == Operand::kRegister) return op.size == 2 ? 1 : 0;
      return op.kind == Operand::kMemory && op.size != 1 ? 1 + op.address : 0;
    default:
      return 0;
  }
}

// Two operands: the destination "a" and the source "b".
std::uint32_t TwoOperandBytes(Family family, const Operand& a, const Operand& b) {
  // Neither a constant nor a label can be a destination, and the 8086 cannot address two memory
  // operands in these instructions.
  if (a.kind == Operand::kUnknown || b.kind == Operand::kUnknown || a.kind == Operand::kTarget ||
      b.kind == Operand::kTarget || a.kind == Operand::kImmediate ||
      (a.kind == Operand::kMemory && b.kind == Operand::kMemory)) {
    return 0;
  }
  // LEA is settled before the size checks below because it takes only the address: the size of the
  // variable need not match the register, as in "lea SI,name" with a byte variable, 4 bytes.
  if (family == Family::kLea) {
    return a.kind == Operand::kRegister && a.size == 2 && b.kind == Operand::kMemory ? 1 + b.address
                                                                                     : 0;
  }
  if (family == Family::kShift) {
    // The 8086 shifts by CL or by exactly 1; another constant count has no encoding here. CL must
    // be tested before the size comparison, since it may differ in size from a word destination.
    bool by_cl = b.kind == Operand::kRegister && b.size == 1 && b.code == 1;
    bool by_one = b.known_value && b.value == 1;
    return a.IsGeneral() && (by_cl || by_one) ? 1 + a.RmBytes() : 0;
  }
  if (family == Family::kMov &&
      (a.kind == Operand::kSegmentRegister || b.kind == Operand::kSegmentRegister)) {
    const Operand& other = a.kind == Operand::kSegmentRegister ? b : a;
    // Exactly one side may be a segment register, and the other must be a register or memory: "mov
    // DS,AX" takes 2 bytes, a constant gives 0.
    if (other.kind == Operand::kSegmentRegister || !other.IsGeneral()) return 0;
    return 1 + other.RmBytes();
  }
  if (a.kind == Operand::kSegmentRegister || b.kind == Operand::kSegmentRegister) return 0;
  // One operand can give the size for both: in "mov [DI],AL" it comes from AL. When neither has
  // one, as in "mov [DI],5", the width of the constant is open and the form is refused.
  int size = a.size != 0 ? a.size : b.size;
  if (a.size != 0 && b.size != 0 && a.size != b.size) return 0;
  if (size == 0) return 0;
  const auto size_bytes = static_cast<std::uint32_t>(size);
  // The operand that the ModRM byte describes: the memory operand if there is one, otherwise a
  // register, which adds one byte whichever side is chosen.
  const Operand& rm = a.kind == Operand::kMemory || b.kind != Operand::kMemory ? a : b;
  switch (family) {
    case Family::kMov:
      if (b.kind == Operand::kImmediate) {
        // A register destination is part of the opcode, so "mov AX,5" takes 3 bytes; a word
        // variable needs 1 + 3 + 2 = 6.
        return a.kind == Operand::kRegister ? 1 + size_bytes : 1 + a.address + size_bytes;
      }
      // AL or AX and a plain address use a special form without a ModRM byte, 3 bytes instead of
      // 4. An index register rules it out.
      if ((a.IsAccumulator() && b.kind == Operand::kMemory && b.direct) ||
          (b.IsAccumulator() && a.kind == Operand::kMemory && a.direct)) {
        return 3;
      }
      return 1 + rm.RmBytes();
    case Family::kArithmetic:
      if (b.kind == Operand::kImmediate) {
        if (a.IsAccumulator()) return 1 + size_bytes;
        // A word operation stores a small constant as one byte: "add BX,5" takes 3 bytes, "add
        // BX,500" takes 4.
        return 1 + a.RmBytes() + (size == 2 && b.small ? 1 : size_bytes);
      }
      return 1 + rm.RmBytes();
    case Family::kTest:
      if (b.kind == Operand::kImmediate) {
        // TEST has no sign-extended form, so the constant keeps the full operand size even when it
        // is small.
        return a.IsAccumulator() ? 1 + size_bytes : 1 + a.RmBytes() + size_bytes;
      }
      return 1 + rm.RmBytes();
    default:
      return 0;
  }
}

}  // namespace

// The bytes of one instruction; 0 when the model does not know the form.
std::uint32_t CodeSizeModel::InstructionBytes(std::string_view mnemonic,
                                              std::string_view operand_text, bool& placed) const {
  std::optional<Family> family = FindMnemonic(mnemonic);
  if (!family) return 0;
  // Tells AddLine that the size may change from one place to another and must not be remembered.
  // Conditional jumps are not marked, as they take 2 bytes wherever they stand. For an unknown
  // mnemonic the flag is left untouched.
  placed = *family == Family::kJmp || *family == Family::kCall;
  Operands operands = SplitOperands(operand_text);
  if (operands.too_many) return 0;
  const auto& texts = operands.parts;
  std::size_t count = operands.count;
  switch (*family) {
    case Family::kShortJump:
      return count == 1 ? 2 : 0;
    case Family::kJmp:
    case Family::kCall:
      return count == 1 ? JumpBytes(*family == Family::kCall, texts[0]) : 0;
    case Family::kRet:
      if (count == 0) return 1;
      return count == 1 && Classify(texts[0]).known_value ? 3 : 0;
    case Family::kInt: {
      if (count != 1) return 0;
      Operand n = Classify(texts[0]);
      if (!n.known_value || n.value < 0 || n.value > 255) return 0;
      // Interrupt 3 has an opcode of its own; the others carry their number in a second byte.
      return n.value == 3 ? 1 : 2;
    }
    case Family::kOneByte:
      return count == 0 ? 1 : 0;
    case Family::kTwoBytes:
      return count == 0 ? 2 : 0;
    default:
      break;
  }
  // A family with the wrong number of operands falls through to the default branch of these
  // helpers and gives 0.
  if (count == 1) return OneOperandBytes(*family, Classify(texts[0]));
  if (count != 2) return 0;
  return TwoOperandBytes(*family, Classify(texts[0]), Classify(texts[1]));
}

void CodeSizeModel::AddLine(std::string_view raw_line) {
  // A line seen before is found as it stands, blanks and all.
  if (segment_ == Segment::kCode) {
    // The position found here also indexes line_bytes_, so both must be added to together. A
    // remembered size is not worked out again, so a variable must keep its size once a line using
    // it has been counted.
    if (std::int64_t known = sized_lines_.Find(raw_line); known != 0) {
      code_bytes_ += line_bytes_[static_cast<std::size_t>(known - 1)];
      return;
    }
  }
  std::string_view line = Trim(raw_line);
  if (line.empty() || line.front() == ';') return;
  std::string_view rest;
  std::string_view first = FirstWord(line, rest);
  if (first.back() == ':') {
    if (segment_ == Segment::kCode) {
      // Entered before the rest of the line is sized, so the label's offset is where that
      // instruction starts and a jump back to it is measured correctly.
      Name& label = Enter(first.substr(0, first.size() - 1));
      label.kind = Name::kLabel;
      label.offset = code_bytes_;
    }
    // The rest is handled as a line of its own, and only that part is remembered. The label is
    // thus entered each time its line comes, not skipped as already seen.
    if (!rest.empty() && rest.front() != ';') AddLine(rest);
    return;
  }
  if (IsDirective(first)) return;
  if (segment_ == Segment::kCode) {
    bool placed = false;
    // Instructions are tried before named lines; 0 sends the line on to AddNamedLine, which picks
    // up procedure and segment lines.
    std::uint32_t bytes = InstructionBytes(first, rest, placed);
    if (bytes != 0) {
      code_bytes_ += bytes;
      // The same line again takes as many bytes, unless it is a jump or call
      // (its size depends on where it stands and on its target).
      if (!placed) {
        sized_lines_.Add(raw_line);
        line_bytes_.push_back(static_cast<std::uint8_t>(bytes));
      }
      return;
    }
  }
  // Outside the code segment a line that matches nothing here, such as data without a name, is
  // passed over, since only code bytes are counted.
  if (AddNamedLine(first, rest)) return;
  if (segment_ == Segment::kCode) {
    // An instruction of a form the model does not know, or another line.
    code_bytes_ += kLongestInstruction;
    // Shows how many lines in the total were charged at the fixed length and not sized.
    ++unknown_lines_;
  }
}

// Lines with a name in front: segments, procedures, data. False for any
// other line.
bool CodeSizeModel::AddNamedLine(std::string_view name, std::string_view rest) {
  std::string_view after_second;
  std::string_view second = FirstWord(rest, after_second);
  if (SameWord(second, "SEGMENT")) {
    Enter(name).kind = Name::kSegment;
    // The quoted class decides, in any letter case, not the segment's name. Without 'CODE' the
    // segment's lines only enter names.
    segment_ =
        Upper(after_second).find("'CODE'") != std::string::npos ? Segment::kCode : Segment::kData;
    return true;
  }
  if (SameWord(second, "ENDS")) {
    // Lines between segments add nothing until the next SEGMENT line.
    segment_ = Segment::kNone;
    return true;
  }
  if (SameWord(second, "ENDP")) return true;
  if (SameWord(second, "PROC")) {
    Name& procedure = Enter(name);
    procedure.kind = Name::kProcedure;
    // Anything but FAR, a missing word included, counts as near; calls to the procedure then take
    // 3 bytes instead of 5.
    procedure.far = StartsWith(after_second, "FAR");
    procedure.offset = code_bytes_;
    return true;
  }
  if (SameWord(second, "DB") || SameWord(second, "DW")) {
    Name& variable = Enter(name);
    variable.kind = Name::kVariable;
    // The size of one element, however many the line declares; it is what instructions using the
    // name are matched against.
    variable.bytes = SameWord(second, "DB") ? 1 : 2;
    return true;
  }
  return false;
}

}  // namespace tc
