#include "codegen/code_size.h"

#include <array>
#include <vector>

namespace tc {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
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
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  rest = Trim(text.substr(end));
  return text.substr(0, end);
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// The operands of an instruction, split at the commas outside quotes; a
// comment ends them.
std::vector<std::string_view> SplitOperands(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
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
  std::string_view last = Trim(text.substr(start, i - start));
  if (!last.empty() || !parts.empty()) parts.push_back(last);
  return parts;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// A number with the assembler's radix suffixes (H, B/Y, O/Q, D/T).
bool NumberValue(std::string_view text, std::int64_t& value) {
  std::string digits = Upper(text);
  int radix = 10;
  if (digits.size() > 1) {
    char suffix = digits.back();
    if (suffix == 'H') radix = 16;
    if (suffix == 'B' || suffix == 'Y') radix = 2;
    if (suffix == 'O' || suffix == 'Q') radix = 8;
    if (radix != 10 || suffix == 'D' || suffix == 'T') digits.pop_back();
  }
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return false;
  value = 0;
  for (char c : digits) {
    int digit = DigitValue(c);
    if (digit >= radix) return false;
    value = value * radix + digit;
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
      if (text[i + 1] != quote || i + 2 >= text.size()) return false;
      ++i;
    }
  }
  if (characters.empty() || characters.size() > 2) return false;
  value = 0;
  for (char c : characters) value = value * 256 + static_cast<unsigned char>(c);
  return true;
}

// A constant: an optional sign, then a number or a quoted character pair.
bool ConstantValue(std::string_view text, std::int64_t& value) {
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

const RegisterName* FindRegister(std::string_view upper) {
  for (const RegisterName& r : kRegisters) {
    if (r.name == upper) return &r;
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

const Mnemonic* FindMnemonic(std::string_view upper) {
  for (const Mnemonic& m : kMnemonics) {
    if (m.name == upper) return &m;
  }
  return nullptr;
}

// Lines that take no bytes: directives without a name in front.
bool IsDirective(std::string_view upper) {
  return upper == "ASSUME" || upper == "TITLE" || upper == "END" || upper == "PAGE" ||
         upper == ".8086";
}

}  // namespace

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

  bool IsAccumulator() const { return kind == kRegister && code == 0; }
  bool IsGeneral() const { return kind == kRegister || kind == kMemory; }
  // Bytes of the ModRM form of a register or memory operand.
  std::uint32_t RmBytes() const { return kind == kRegister ? 1 : address; }
};

const CodeSizeModel::Name* CodeSizeModel::Find(std::string_view name) const {
  auto found = names_.find(Upper(name));
  return found == names_.end() ? nullptr : &found->second;
}

// Memory operand: "name", "name+k", "name[BX]", "[DI]", "[SI+BX]", "[DI-1]".
CodeSizeModel::Operand CodeSizeModel::Classify(std::string_view text) const {
  Operand op;
  text = Trim(text);
  if (text.empty()) return op;
  std::string upper = Upper(text);
  for (std::string_view prefix : {"BYTE PTR ", "WORD PTR "}) {
    if (StartsWith(upper, prefix)) {
      op = Classify(text.substr(prefix.size()));
      if (op.kind != Operand::kMemory) return Operand{};
      op.size = prefix[0] == 'B' ? 1 : 2;
      return op;
    }
  }
  if (StartsWith(upper, "SHORT ")) {
    op = Classify(text.substr(6));
    op.short_jump = true;
    return op;
  }
  if (StartsWith(upper, "OFFSET ")) {
    op.kind = Operand::kImmediate;  // an address: never the byte form
    return op;
  }
  if (const RegisterName* r = FindRegister(upper)) {
    op.kind = r->kind == 3 ? Operand::kSegmentRegister : Operand::kRegister;
    op.size = r->kind == 3 ? 2 : r->kind;
    op.code = r->code;
    return op;
  }
  char first = text.front();
  if ((first >= '0' && first <= '9') || first == '\'' || first == '"' || first == '-' ||
      first == '+') {
    if (!ConstantValue(text, op.value)) return op;
    op.kind = Operand::kImmediate;
    op.known_value = true;
    op.small = FitsSignedByte(op.value) || (op.value >= 0xFF80 && op.value <= 0xFFFF);
    return op;
  }
  // A name, possibly with "+k"/"-k" and a bracket behind it, or a bracket alone.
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
    if (name == nullptr) {
      if (bracket == std::string_view::npos && sign == std::string_view::npos) {
        op.kind = Operand::kTarget;  // a label further down
      }
      return op;
    }
    if (name->kind == Name::kSegment) {
      if (bracket != std::string_view::npos || sign != std::string_view::npos) return op;
      op.kind = Operand::kImmediate;
      return op;
    }
    if (name->kind != Name::kVariable) {
      if (bracket != std::string_view::npos || sign != std::string_view::npos) return op;
      op.kind = Operand::kTarget;
      op.target = name;
      return op;
    }
  }
  bool base_or_index = false;
  bool bp_alone = false;
  if (bracket != std::string_view::npos) {
    std::size_t close = text.find(']', bracket);
    if (close == std::string_view::npos || !Trim(text.substr(close + 1)).empty()) return op;
    std::string inside = Upper(Trim(text.substr(bracket + 1, close - bracket - 1)));
    int registers = 0;
    bool bp = false;
    std::size_t start = 0;
    while (start < inside.size()) {
      std::size_t end = inside.find_first_of("+-", start + 1);
      std::string_view part = Trim(std::string_view(inside).substr(start, end - start));
      std::string_view unsigned_part = part;
      if (!part.empty() && part.front() == '+') unsigned_part = Trim(part.substr(1));
      const RegisterName* r = FindRegister(unsigned_part);
      std::int64_t value = 0;
      if (r != nullptr && r->kind == 2 && (r->code == 3 || r->code >= 5)) {
        ++registers;
        bp = bp || r->code == 5;
      } else if (ConstantValue(part, value)) {
        constant += value;
      } else {
        return op;
      }
      if (end == std::string::npos) break;
      start = end;
    }
    if (registers > 2) return op;
    base_or_index = registers > 0;
    bp_alone = bp && registers == 1;
  }
  op.kind = Operand::kMemory;
  op.size = name != nullptr ? name->bytes : 0;
  op.direct = !base_or_index;
  if (!base_or_index || name != nullptr || !FitsSignedByte(constant)) {
    op.address = 3;
  } else if (constant == 0 && !bp_alone) {
    op.address = 1;
  } else {
    op.address = 2;
  }
  return op;
}

std::uint32_t CodeSizeModel::JumpBytes(const std::string& mnemonic,
                                       std::string_view operand) const {
  Operand op = Classify(operand);
  if (op.kind == Operand::kRegister && op.size == 2) return 2;  // through a register
  if (op.kind == Operand::kMemory) return 1 + op.address;       // through a memory word
  if (op.kind != Operand::kTarget) return 0;
  bool far = op.target != nullptr && op.target->kind == Name::kProcedure && op.target->far;
  if (mnemonic == "CALL") {
    if (op.target == nullptr) return 5;  // not seen yet: it may be a far procedure
    return far ? 5 : 3;
  }
  if (op.short_jump) return 2;
  if (far) return 5;
  if (op.target == nullptr) return 3;  // forward: the near form is kept
  std::int64_t displacement = static_cast<std::int64_t>(op.target->offset) - (code_bytes_ + 2);
  return FitsSignedByte(displacement) ? 2 : 3;
}

// The bytes of one instruction; 0 when the model does not know the form.
std::uint32_t CodeSizeModel::InstructionBytes(const std::string& mnemonic,
                                              std::string_view operand_text) {
  const Mnemonic* m = FindMnemonic(mnemonic);
  if (m == nullptr) return 0;
  std::vector<std::string_view> texts = SplitOperands(operand_text);
  std::size_t count = texts.size();
  switch (m->family) {
    case Family::kShortJump:
      return count == 1 ? 2 : 0;
    case Family::kJmp:
    case Family::kCall:
      return count == 1 ? JumpBytes(mnemonic, texts[0]) : 0;
    case Family::kRet:
      if (count == 0) return 1;
      return count == 1 && Classify(texts[0]).known_value ? 3 : 0;
    case Family::kInt: {
      if (count != 1) return 0;
      Operand n = Classify(texts[0]);
      if (!n.known_value || n.value < 0 || n.value > 255) return 0;
      return n.value == 3 ? 1 : 2;
    }
    case Family::kOneByte:
      return count == 0 ? 1 : 0;
    case Family::kTwoBytes:
      return count == 0 ? 2 : 0;
    default:
      break;
  }
  if (count == 1) {
    Operand op = Classify(texts[0]);
    switch (m->family) {
      case Family::kUnary:
        return op.IsGeneral() ? 1 + op.RmBytes() : 0;
      case Family::kIncDec:
        if (op.kind == Operand::kRegister && op.size == 2) return 1;
        return op.IsGeneral() ? 1 + op.RmBytes() : 0;
      case Family::kPushPop:
        if (op.kind == Operand::kSegmentRegister) return 1;
        if (op.kind == Operand::kRegister) return op.size == 2 ? 1 : 0;
        return op.kind == Operand::kMemory && op.size != 1 ? 1 + op.address : 0;
      default:
        return 0;
    }
  }
  if (count != 2) return 0;
  Operand a = Classify(texts[0]);
  Operand b = Classify(texts[1]);
  if (a.kind == Operand::kUnknown || b.kind == Operand::kUnknown || a.kind == Operand::kTarget ||
      b.kind == Operand::kTarget || a.kind == Operand::kImmediate ||
      (a.kind == Operand::kMemory && b.kind == Operand::kMemory)) {
    return 0;
  }
  if (m->family == Family::kLea) {
    return a.kind == Operand::kRegister && a.size == 2 && b.kind == Operand::kMemory ? 1 + b.address
                                                                                     : 0;
  }
  if (m->family == Family::kShift) {
    bool by_cl = b.kind == Operand::kRegister && b.size == 1 && b.code == 1;
    bool by_one = b.known_value && b.value == 1;
    return a.IsGeneral() && (by_cl || by_one) ? 1 + a.RmBytes() : 0;
  }
  if (m->family == Family::kMov &&
      (a.kind == Operand::kSegmentRegister || b.kind == Operand::kSegmentRegister)) {
    const Operand& other = a.kind == Operand::kSegmentRegister ? b : a;
    if (other.kind == Operand::kSegmentRegister || !other.IsGeneral()) return 0;
    return 1 + other.RmBytes();
  }
  if (a.kind == Operand::kSegmentRegister || b.kind == Operand::kSegmentRegister) return 0;
  int size = a.size != 0 ? a.size : b.size;
  if (a.size != 0 && b.size != 0 && a.size != b.size) return 0;
  if (size == 0) return 0;
  const auto size_bytes = static_cast<std::uint32_t>(size);
  const Operand& rm = a.kind == Operand::kMemory || b.kind != Operand::kMemory ? a : b;
  switch (m->family) {
    case Family::kMov:
      if (b.kind == Operand::kImmediate) {
        return a.kind == Operand::kRegister ? 1 + size_bytes : 1 + a.address + size_bytes;
      }
      if ((a.IsAccumulator() && b.kind == Operand::kMemory && b.direct) ||
          (b.IsAccumulator() && a.kind == Operand::kMemory && a.direct)) {
        return 3;
      }
      return 1 + rm.RmBytes();
    case Family::kArithmetic:
      if (b.kind == Operand::kImmediate) {
        if (a.IsAccumulator()) return 1 + size_bytes;
        return 1 + a.RmBytes() + (size == 2 && b.small ? 1 : size_bytes);
      }
      return 1 + rm.RmBytes();
    case Family::kTest:
      if (b.kind == Operand::kImmediate) {
        return a.IsAccumulator() ? 1 + size_bytes : 1 + a.RmBytes() + size_bytes;
      }
      return 1 + rm.RmBytes();
    default:
      return 0;
  }
}

void CodeSizeModel::AddInstruction(const std::string& mnemonic, std::string_view operands) {
  std::uint32_t bytes = InstructionBytes(mnemonic, operands);
  if (bytes == 0) {
    bytes = kLongestInstruction;
    ++unknown_lines_;
  }
  code_bytes_ += bytes;
}

void CodeSizeModel::AddLine(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() == ';') return;
  std::string_view rest;
  std::string_view first = FirstWord(line, rest);
  if (first.back() == ':') {
    if (segment_ == Segment::kCode) {
      Name& label = names_[Upper(first.substr(0, first.size() - 1))];
      label.kind = Name::kLabel;
      label.offset = code_bytes_;
    }
    if (!rest.empty() && rest.front() != ';') AddLine(rest);
    return;
  }
  std::string first_upper = Upper(first);
  if (IsDirective(first_upper)) return;
  if (segment_ == Segment::kCode && FindMnemonic(first_upper) != nullptr) {
    AddInstruction(first_upper, rest);
    return;
  }
  std::string_view after_second;
  std::string second = Upper(FirstWord(rest, after_second));
  if (second == "SEGMENT") {
    names_[first_upper].kind = Name::kSegment;
    segment_ =
        Upper(after_second).find("'CODE'") != std::string::npos ? Segment::kCode : Segment::kData;
    return;
  }
  if (second == "ENDS") {
    segment_ = Segment::kNone;
    return;
  }
  if (second == "ENDP") return;
  if (second == "PROC") {
    Name& procedure = names_[first_upper];
    procedure.kind = Name::kProcedure;
    procedure.far = StartsWith(Upper(after_second), "FAR");
    procedure.offset = code_bytes_;
    return;
  }
  if (second == "DB" || second == "DW") {
    Name& variable = names_[first_upper];
    variable.kind = Name::kVariable;
    variable.bytes = second == "DB" ? 1 : 2;
    return;
  }
  if (segment_ == Segment::kCode) AddInstruction(first_upper, rest);
}

}  // namespace tc
