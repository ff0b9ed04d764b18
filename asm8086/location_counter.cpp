#include "asm8086/location_counter.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "asm8086/constants.h"
#include "asm8086/forms.h"
#include "asm8086/registers.h"

namespace asm8086 {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Splits off the first word; "rest" is what follows it, trimmed.
std::string_view FirstWord(std::string_view text, std::string_view& rest) {
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  rest = Trim(text.substr(end));
  return text.substr(0, end);
}

// Whether "text" starts with "start" (upper case), in any letter case.
bool StartsWith(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (Upper(text[i]) != start[i]) return false;
  }
  return true;
}

bool SameWord(std::string_view text, std::string_view upper) {
  return text.size() == upper.size() && StartsWith(text, upper);
}

// The word in upper case, as the table's mnemonics are written; empty when
// it is longer than any of them (eight letters).
std::string_view UpperWord(std::string_view word, char (&upper)[8]) {
  if (word.size() > sizeof upper) return {};
  for (std::size_t i = 0; i < word.size(); ++i) upper[i] = Upper(word[i]);
  return {upper, word.size()};
}

// Lines that take no bytes: directives without a name in front.
bool IsDirective(std::string_view word) {
  return SameWord(word, "ASSUME") || SameWord(word, "TITLE") || SameWord(word, "END") ||
         SameWord(word, "PAGE") || SameWord(word, ".8086");
}

// At most two operands, split at the commas outside quotes; a comment ends them.
struct Operands {
  std::string_view parts[2];
  int count = 0;
  bool too_many = false;
};

// The characters that SplitOperands looks at: quotes, ";" and ",".
bool IsOperandMark(char c) {
  static constexpr auto kMarks = [] {
    std::array<bool, 256> marks{};
    for (unsigned char mark : {'\'', '"', ';', ','}) marks[mark] = true;
    return marks;
  }();
  return kMarks[static_cast<unsigned char>(c)];
}

Operands SplitOperands(std::string_view text) {
  Operands operands;
  auto add = [&](std::string_view part) {
    if (operands.count == 2) {
      operands.too_many = true;
      return;
    }
    operands.parts[operands.count++] = Trim(part);
  };
  std::size_t start = 0;
  char quote = 0;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (!IsOperandMark(c)) continue;  // most characters: one test
    if (quote != 0) {
      if (c == quote) quote = 0;  // a doubled quote closes and opens again
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      break;
    } else if (c == ',') {
      add(text.substr(start, i - start));
      start = i + 1;
    }
  }
  std::string_view last = Trim(text.substr(start, i - start));
  if (!last.empty() || operands.count > 0) add(last);
  return operands;
}

// Where the first "+" or "-" at or after "from" stands; npos for none.
std::size_t FindSign(std::string_view text, std::size_t from = 0) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '+' || text[i] == '-') return i;
  }
  return std::string_view::npos;
}

// A quoted constant (doubled quotes inside) of one or two characters.
bool QuotedValue(std::string_view text, std::int64_t& value) {
  const char quote = text.front();
  if (text.size() < 2 || text.back() != quote) return false;
  std::string characters;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    characters.push_back(text[i]);
    if (text[i] == quote) {
      if (text[i + 1] != quote || i + 2 >= text.size()) return false;
      ++i;
    }
  }
  return CharacterValue(characters, value);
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
  bool ok = false;
  if (text.front() == '\'' || text.front() == '"') {
    ok = QuotedValue(text, value);
  } else if (text.front() >= '0' && text.front() <= '9') {
    ok = ParseNumber(text, value);
  }
  if (negative) value = -value;
  return ok;
}

// The registers and constants inside the brackets of a memory operand.
struct Indexing {
  bool bx = false, bp = false, si = false, di = false;
  std::int64_t constant = 0;
};

bool ReadIndexing(std::string_view inside, Indexing& indexing) {
  std::size_t start = 0;
  while (start < inside.size()) {
    const std::size_t end = FindSign(inside, start + 1);
    const std::string_view part = Trim(inside.substr(start, end - start));
    std::string_view unsigned_part = part;
    if (!part.empty() && part.front() == '+') unsigned_part = Trim(part.substr(1));
    Register r;
    std::int64_t value = 0;
    if (FindRegister(unsigned_part, r)) {
      bool* seen = r == kBX   ? &indexing.bx
                   : r == kBP ? &indexing.bp
                   : r == kSI ? &indexing.si
                   : r == kDI ? &indexing.di
                              : nullptr;
      if (seen == nullptr || *seen) return false;
      *seen = true;
    } else if (ConstantValue(part, value)) {
      indexing.constant += value;
    } else {
      return false;
    }
    if (end == std::string_view::npos) break;
    start = end;
  }
  return !(indexing.bx && indexing.bp) && !(indexing.si && indexing.di);
}

}  // namespace

namespace {

// What the counter reads an operand as.
struct Sized {
  Operand op;
  bool ok = false;
  bool named_target = false;  // a target defined before: its offset is known
};

using Name = LocationCounter::Name;
// "find" looks up a name defined so far: const Name* find(std::string_view).
template <typename Find>
Sized Classify(std::string_view text, const Find& find);
template <typename Find>
Sized ClassifyNamed(std::string_view text, const Find& find);

std::uint64_t Load(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, 8);  // a fixed size: one load
  return word;
}

std::uint64_t Load4(const char* at) {
  std::uint32_t word;
  std::memcpy(&word, at, 4);
  return word;
}

std::uint64_t Byte(char c) { return static_cast<unsigned char>(c); }

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  return (hash ^ word) * 0xFF51AFD7ED558CCDULL;
}

// Eight bytes of a text with their letters a..z in upper case: a byte gets
// its bit 5 cleared when its low seven bits lie in 'a'..'z' and its top bit
// is clear.
std::uint64_t FoldWord(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  const std::uint64_t low = word & (0x7F * kOnes);
  const std::uint64_t from_a = low + (0x80 - 'a') * kOnes;      // top bit: at least 'a'
  const std::uint64_t past_z = low + (0x80 - 'z' - 1) * kOnes;  // top bit: past 'z'
  const std::uint64_t letters = from_a & ~past_z & ~word & (0x80 * kOnes);
  return word ^ (letters >> 2);
}

}  // namespace

template <typename Value, bool Fold>
std::uint64_t LocationCounter::TextMap<Value, Fold>::Head(std::string_view key) {
  const char* p = key.data();
  const std::size_t n = key.size();
  std::uint64_t head;
  if (n >= 8) {
    head = Load(p);
  } else if (n >= 4) {  // two loads of four bytes that may overlap
    head = Load4(p) | Load4(p + n - 4) << (8 * (n - 4));
  } else if (n > 0) {  // the first, middle and last byte
    head = Byte(p[0]) | Byte(p[n / 2]) << (8 * (n / 2)) | Byte(p[n - 1]) << (8 * (n - 1));
  } else {
    head = 0;
  }
  if constexpr (Fold) head = FoldWord(head);
  return head;
}

// Eight bytes at a time: the head, the words after it, then the last eight
// (which may overlap the word before).
template <typename Value, bool Fold>
std::uint64_t LocationCounter::TextMap<Value, Fold>::Hash(std::string_view key,
                                                          std::uint64_t head) {
  std::uint64_t hash = Mix(key.size() * 0x9E3779B97F4A7C15ULL, head);
  if (key.size() > 8) {
    for (std::size_t i = 8; i + 8 < key.size(); i += 8) {
      hash = Mix(hash, Fold ? FoldWord(Load(key.data() + i)) : Load(key.data() + i));
    }
    const std::uint64_t last = Load(key.data() + key.size() - 8);
    hash = Mix(hash, Fold ? FoldWord(last) : last);
  }
  hash ^= hash >> 29;
  hash *= 0xC4CEB9FE1A85EC53ULL;
  return hash ^ (hash >> 32);
}

template <typename Value, bool Fold>
bool LocationCounter::TextMap<Value, Fold>::Same(const Slot& slot, std::string_view key,
                                                 std::uint64_t head) const {
  if (slot.size != key.size() || slot.head != head) return false;
  if (key.size() <= 8) return true;
  const char* stored = keys_.data() + slot.start;
  if constexpr (Fold) {
    for (std::size_t i = 8; i < key.size(); ++i) {
      if (Upper(stored[i]) != Upper(key[i])) return false;
    }
    return true;
  }
  for (std::size_t i = 8; i + 8 < key.size(); i += 8) {
    if (Load(stored + i) != Load(key.data() + i)) return false;
  }
  return Load(stored + key.size() - 8) == Load(key.data() + key.size() - 8);
}

template <typename Value, bool Fold>
std::size_t LocationCounter::TextMap<Value, Fold>::Probe(std::string_view key, std::uint64_t head,
                                                         std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = static_cast<std::size_t>(hash) & mask;
  while (slots_[i].used && !Same(slots_[i], key, head)) i = (i + 1) & mask;
  return i;
}

template <typename Value, bool Fold>
Value* LocationCounter::TextMap<Value, Fold>::Find(std::string_view key) {
  const std::uint64_t head = Head(key);
  Slot& slot = slots_[Probe(key, head, Hash(key, head))];
  return slot.used ? &slot.value : nullptr;
}

template <typename Value, bool Fold>
Value& LocationCounter::TextMap<Value, Fold>::Enter(std::string_view key) {
  const std::uint64_t head = Head(key);
  const std::uint64_t hash = Hash(key, head);
  std::size_t i = Probe(key, head, hash);
  if (slots_[i].used) return slots_[i].value;
  if ((used_ + 1) * 2 > slots_.size()) {
    Grow();
    i = Probe(key, head, hash);
  }
  Slot& slot = slots_[i];
  slot.used = true;
  slot.head = head;
  slot.hash = static_cast<std::uint32_t>(hash);
  slot.start = static_cast<std::uint32_t>(keys_.size());
  slot.size = static_cast<std::uint16_t>(key.size());
  keys_.append(key);
  ++used_;
  return slot.value;
}

template <typename Value, bool Fold>
void LocationCounter::TextMap<Value, Fold>::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.used) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].used) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

LocationCounter::LocationCounter() = default;

namespace {

// Operand sizes of two operands as an assembler pairs them: 0 when they
// disagree or neither has one.
int PairSize(const Operand& a, const Operand& b) {
  auto size_of = [](const Operand& op) {
    return op.type == OperandType::kRegister || op.type == OperandType::kMemory ? op.size : 0;
  };
  const int sa = size_of(a), sb = size_of(b);
  if (sa != 0 && sb != 0 && sa != sb) return 0;
  return sa != 0 ? sa : sb;
}

// The size of the operation, or -1 when the line cannot be sized.
int OperationSize(Group group, const Operand* ops, int count) {
  switch (group) {
    case Group::kMov:
      if (count != 2) return -1;
      if (ops[0].type == OperandType::kSegmentRegister ||
          ops[1].type == OperandType::kSegmentRegister) {
        return 2;
      }
      [[fallthrough]];
    case Group::kArithmetic:
    case Group::kTest:
    case Group::kXchg: {
      if (count != 2) return -1;
      const int size = PairSize(ops[0], ops[1]);
      return size == 0 ? -1 : size;
    }
    case Group::kUnary:
    case Group::kIncDec:
    case Group::kShift:
      return count >= 1 && ops[0].size != 0 ? ops[0].size : -1;
    case Group::kPush:
    case Group::kPop:
      return 2;
    default:
      return 0;
  }
}

// What the form of a jump or call target depends on, the instruction
// starting at "here": a name not seen yet is a forward jmp to a label or a
// forward call that may reach a far procedure; for a name behind, whether a
// short jmp reaches it.
void PlaceTarget(Group group, bool seen, std::uint32_t here, Operand& target) {
  if (!seen) {
    target.far = group == Group::kCall;
    return;
  }
  target.within_reach = FitsSignedByte(target.value - (static_cast<std::int64_t>(here) + 2));
}

// A name as the emitter writes labels: letters, digits, "_" and "@", not
// starting with a digit.
bool IsPlainName(std::string_view text) {
  if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return false;
  for (char c : text) {
    const char upper = Upper(c);
    if (!((upper >= 'A' && upper <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '@')) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::uint32_t LocationCounter::InstructionBytes(std::string_view mnemonic,
                                                std::string_view operand_text, bool& placed) {
  char upper[8];
  const std::string_view name = UpperWord(mnemonic, upper);
  Group group;
  if (name.empty() || !FindGroup(name, group)) return 0;
  const Operands texts = SplitOperands(operand_text);
  if (texts.too_many) return 0;
  if (group == Group::kShortJump) return texts.count == 1 ? 2 : 0;  // whatever the target
  const auto find = [this](std::string_view text) -> const Name* { return names_.Find(text); };
  Operand ops[2];
  for (int i = 0; i < texts.count; ++i) {
    Sized sized = Classify(texts.parts[i], find);
    if (!sized.ok) return 0;
    ops[i] = sized.op;
    if (ops[i].type != OperandType::kTarget) continue;
    if (group != Group::kJmp && group != Group::kCall) return 0;
    placed = true;
    PlaceTarget(group, sized.named_target, code_bytes_, ops[i]);
  }
  const int size = OperationSize(group, ops, texts.count);
  if (size < 0) return 0;
  const Form* form = FindForm(name, ops, texts.count, size);
  return form == nullptr ? 0 : static_cast<std::uint32_t>(FormSize(*form, ops, size));
}

std::uint32_t LocationCounter::Instruction(std::string_view text) {
  if (segment_ != Segment::kCode) return 0;  // "dw" lines of the stack segment
  // Jumps go to labels of their own, so their lines are seldom seen twice.
  const bool jump = !text.empty() && (text.front() == 'j' || text.front() == 'J');
  if (std::uint8_t* known = jump ? nullptr : sized_lines_.Find(text)) {
    code_bytes_ += *known;
    return *known;
  }
  std::string_view operands;
  const std::string_view mnemonic = FirstWord(Trim(text), operands);
  if (mnemonic.empty() || IsDirective(mnemonic)) return 0;
  bool placed = false;
  const std::uint32_t bytes = InstructionBytes(mnemonic, operands, placed);
  if (bytes == 0) {
    code_bytes_ += kLongestInstruction;
    ++unknown_lines_;
    return 0;
  }
  code_bytes_ += bytes;
  // The same line again takes as many bytes, unless it names a jump or call
  // target, whose size depends on where it stands.
  if (placed || jump) return 0;
  sized_lines_.Enter(text) = static_cast<std::uint8_t>(bytes);
  return bytes;
}

void LocationCounter::FixedInstruction(std::string_view text, const char* mnemonic,
                                       const char* operand) {
  const std::uint64_t hash = (reinterpret_cast<std::uintptr_t>(mnemonic) * 0x9E3779B97F4A7C15ULL) ^
                             (reinterpret_cast<std::uintptr_t>(operand) * 0xC2B2AE3D27D4EB4FULL);
  FixedLine& known = fixed_lines_[hash >> 55];  // the top 9 bits: one of 512
  if (known.bytes != 0 && known.mnemonic == mnemonic && known.operand == operand) {
    if (segment_ == Segment::kCode) code_bytes_ += known.bytes;
    return;
  }
  // Instruction gives the bytes only for a line that takes as many wherever
  // it stands in the code segment.
  if (const std::uint32_t bytes = Instruction(text); bytes != 0) known = {mnemonic, operand, bytes};
}

// The count of Instruction, without splitting the line: the mnemonic's
// group gives a short jump its size at once, and a jmp or call its target
// by name. A line of another kind goes to Instruction.
void LocationCounter::Jump(std::string_view text, std::size_t mnemonic_size) {
  if (segment_ != Segment::kCode) return;
  char upper[8];
  const std::string_view mnemonic = UpperWord(text.substr(0, mnemonic_size), upper);
  const std::string_view target = text.substr(std::min(text.size(), mnemonic_size + 2));
  Group group;
  Register r;
  if (mnemonic.empty() || !FindGroup(mnemonic, group) || !IsPlainName(target) ||
      FindRegister(target, r)) {
    Instruction(text);
    return;
  }
  if (group == Group::kShortJump) {
    code_bytes_ += 2;  // whatever the target
    return;
  }
  const auto find = [this](std::string_view name) -> const Name* { return names_.Find(name); };
  Sized sized =
      group == Group::kJmp || group == Group::kCall ? ClassifyNamed(target, find) : Sized{};
  const Form* form = nullptr;
  if (sized.ok && sized.op.type == OperandType::kTarget) {
    PlaceTarget(group, sized.named_target, code_bytes_, sized.op);
    form = FindForm(mnemonic, &sized.op, 1, 0);
  }
  if (form == nullptr) {
    Instruction(text);
    return;
  }
  code_bytes_ += static_cast<std::uint32_t>(FormSize(*form, &sized.op, 0));
}

void LocationCounter::Label(std::string_view name) {
  if (segment_ != Segment::kCode) return;
  Name& label = names_.Enter(name);
  label.kind = Name::kLabel;
  label.offset = code_bytes_;
}

void LocationCounter::Data(std::string_view name, std::string_view directive) {
  Name& variable = names_.Enter(name);
  variable.kind = Name::kVariable;
  variable.bytes = SameWord(directive, "DB") ? 1 : 2;
}

void LocationCounter::Line(std::string_view raw) {
  const std::string_view line = Trim(raw);
  if (line.empty() || line.front() == ';') return;
  std::string_view rest;
  const std::string_view first = FirstWord(line, rest);
  if (first.back() == ':') {
    Label(first.substr(0, first.size() - 1));
    if (!rest.empty() && rest.front() != ';') Instruction(rest);
    return;
  }
  if (IsDirective(first) || NamedLine(first, rest)) return;
  Instruction(line);
}

// Lines with a name in front: segments, procedures, data. False for any other line.
bool LocationCounter::NamedLine(std::string_view name, std::string_view rest) {
  std::string_view after_second;
  const std::string_view second = FirstWord(rest, after_second);
  if (SameWord(second, "SEGMENT")) {
    names_.Enter(name).kind = Name::kSegment;
    std::string upper(after_second);
    for (char& c : upper) c = Upper(c);
    segment_ = upper.find("'CODE'") != std::string::npos ? Segment::kCode : Segment::kData;
    return true;
  }
  if (SameWord(second, "ENDS")) {
    segment_ = Segment::kNone;
    return true;
  }
  if (SameWord(second, "ENDP")) return true;
  if (SameWord(second, "PROC")) {
    Name& procedure = names_.Enter(name);
    procedure.kind = Name::kProcedure;
    procedure.far = StartsWith(after_second, "FAR");
    procedure.offset = code_bytes_;
    return true;
  }
  if (SameWord(second, "DB") || SameWord(second, "DW")) {
    Data(name, second);
    return true;
  }
  return false;
}

namespace {

// Registers, constants, "byte ptr"/"word ptr", "short", "offset" and names.
template <typename Find>
Sized Classify(std::string_view text, const Find& find) {
  Sized sized;
  text = Trim(text);
  if (text.empty()) return sized;
  for (std::string_view prefix : {std::string_view("BYTE PTR "), std::string_view("WORD PTR ")}) {
    if (StartsWith(text, prefix)) {
      sized = Classify(text.substr(prefix.size()), find);
      if (sized.op.type != OperandType::kMemory) sized.ok = false;
      sized.op.size = prefix[0] == 'B' ? 1 : 2;
      return sized;
    }
  }
  if (StartsWith(text, "SHORT ")) {
    sized = Classify(text.substr(6), find);
    sized.ok = sized.ok && sized.op.type == OperandType::kTarget;
    sized.op.short_jump = true;
    return sized;
  }
  if (StartsWith(text, "OFFSET ")) {
    sized.op.type = OperandType::kImmediate;  // an address: never the byte form
    sized.op.address = true;
    sized.ok = true;
    return sized;
  }
  Register r;
  if (FindRegister(text, r)) {
    sized.op.type =
        r.cls == RegisterClass::kSegment ? OperandType::kSegmentRegister : OperandType::kRegister;
    sized.op.size = RegisterBytes(r);
    sized.op.code = r.code;
    sized.ok = true;
    return sized;
  }
  const char first = text.front();
  if ((first >= '0' && first <= '9') || first == '\'' || first == '"' || first == '-' ||
      first == '+') {
    sized.op.type = OperandType::kImmediate;
    sized.ok = ConstantValue(text, sized.op.value);
    return sized;
  }
  return ClassifyNamed(text, find);
}

// A name, possibly with "+k"/"-k" and a bracket behind it, or a bracket alone.
template <typename Find>
Sized ClassifyNamed(std::string_view text, const Find& find) {
  Sized sized;
  const std::size_t bracket = text.find('[');
  const std::string_view outside = Trim(text.substr(0, bracket));
  std::int64_t constant = 0;
  int bytes = 0;
  bool named = false;
  if (!outside.empty()) {
    const std::size_t sign = FindSign(outside);
    const std::string_view base = Trim(outside.substr(0, sign));
    if (sign != std::string_view::npos && !ConstantValue(outside.substr(sign), constant)) {
      return sized;
    }
    const Name* name = find(base);
    const bool plain = bracket == std::string_view::npos && sign == std::string_view::npos;
    if (name == nullptr || name->kind != Name::kVariable) {
      if (!plain) return sized;
      sized.ok = true;
      if (name != nullptr && name->kind == Name::kSegment) {
        sized.op.type = OperandType::kImmediate;  // a segment frame, relocated
        sized.op.address = sized.op.relocated = true;
        return sized;
      }
      sized.op.type = OperandType::kTarget;  // a label, or a name further down
      if (name != nullptr) {
        sized.named_target = true;
        sized.op.value = name->offset;
        sized.op.far = name->kind == Name::kProcedure && name->far;
      }
      return sized;
    }
    named = true;
    bytes = name->bytes;
  }
  Indexing indexing;
  if (bracket != std::string_view::npos) {
    const std::size_t close = text.find(']', bracket);
    if (close == std::string_view::npos || !Trim(text.substr(close + 1)).empty()) return sized;
    if (!ReadIndexing(Trim(text.substr(bracket + 1, close - bracket - 1)), indexing)) {
      return sized;
    }
  }
  sized.op = MemoryOperand(indexing.bx, indexing.bp, indexing.si, indexing.di, named,
                           constant + indexing.constant);
  sized.op.size = bytes;
  sized.ok = true;
  return sized;
}

}  // namespace

}  // namespace asm8086
