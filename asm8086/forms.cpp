/*
 * Picks and writes 8086 machine code from one ordered table of instruction forms. A mnemonic is
 * hashed to its run of rows, the size of the operation is worked out from the operands, and the
 * first row whose slots take them is turned into bytes by its encoding. The size must be known
 * before the search, because a slot may test it, and the same size must go to the encoder, which
 * picks the opcode and the width of constants by it. Counting bytes runs the encoder itself, so
 * counted and written lengths agree. The table and its index are constants, so calls share no
 * changing state.
 */
#include "asm8086/forms.h"

#include <array>

#include "asm8086/constants.h"

namespace asm8086 {
namespace {

using G = Group;
using S = Slot;
using E = Encoding;

// clang-format off
// One row per form, the forms of a mnemonic together and in the order they
// are tried: the first row that takes the operands is the one written.
constexpr Form kForms[] = {
    {"MOV", G::kMov, S::kSegNotCS, S::kRm16, E::kModRm, 0x8E, -1, false},
    {"MOV", G::kMov, S::kRm16, S::kSeg, E::kModRm, 0x8C, -1, false},
    {"MOV", G::kMov, S::kReg, S::kImm, E::kRegInOpcodeImm, 0xB0, 0, true},
    {"MOV", G::kMov, S::kMem, S::kImm, E::kModRmImm, 0xC6, 0, true},
    {"MOV", G::kMov, S::kAcc, S::kDirect, E::kAccDirect, 0xA0, 0, true},
    {"MOV", G::kMov, S::kDirect, S::kAcc, E::kAccDirect, 0xA2, 0, true},
    {"MOV", G::kMov, S::kReg, S::kRm, E::kModRm, 0x8A, -1, true},
    {"MOV", G::kMov, S::kRm, S::kReg, E::kModRm, 0x88, -1, true},
#define ARITHMETIC(name, n)                                                        \
    {name, G::kArithmetic, S::kAcc, S::kImm, E::kAccImm, (n) << 3 | 4, 0, true},   \
    {name, G::kArithmetic, S::kRm16, S::kImm8s, E::kModRmImm8, 0x83, n, false},    \
    {name, G::kArithmetic, S::kRm, S::kImm, E::kModRmImm, 0x80, n, true},          \
    {name, G::kArithmetic, S::kReg, S::kRm, E::kModRm, (n) << 3 | 2, -1, true},    \
    {name, G::kArithmetic, S::kRm, S::kReg, E::kModRm, (n) << 3, -1, true}
    ARITHMETIC("ADD", 0), ARITHMETIC("OR", 1), ARITHMETIC("ADC", 2), ARITHMETIC("SBB", 3),
    ARITHMETIC("AND", 4), ARITHMETIC("SUB", 5), ARITHMETIC("XOR", 6), ARITHMETIC("CMP", 7),
#undef ARITHMETIC
    {"TEST", G::kTest, S::kAcc, S::kImm, E::kAccImm, 0xA8, 0, true},
    {"TEST", G::kTest, S::kRm, S::kImm, E::kModRmImm, 0xF6, 0, true},
    {"TEST", G::kTest, S::kRm, S::kReg, E::kModRm, 0x84, -1, true},
    {"TEST", G::kTest, S::kReg, S::kMem, E::kModRm, 0x84, -1, true},
    {"XCHG", G::kXchg, S::kAcc16, S::kReg16, E::kRegInOpcode, 0x90, 0, false},
    {"XCHG", G::kXchg, S::kReg16, S::kAcc16, E::kRegInOpcode, 0x90, 0, false},
    {"XCHG", G::kXchg, S::kReg, S::kRm, E::kModRm, 0x86, -1, true},
    {"XCHG", G::kXchg, S::kMem, S::kReg, E::kModRm, 0x86, -1, true},
#define UNARY(name, n) {name, G::kUnary, S::kRm, S::kNone, E::kModRm, 0xF6, n, true}
    UNARY("NOT", 2), UNARY("NEG", 3), UNARY("MUL", 4), UNARY("IMUL", 5), UNARY("DIV", 6),
    UNARY("IDIV", 7),
#undef UNARY
    {"INC", G::kIncDec, S::kReg16, S::kNone, E::kRegInOpcode, 0x40, 0, false},
    {"INC", G::kIncDec, S::kRm, S::kNone, E::kModRm, 0xFE, 0, true},
    {"DEC", G::kIncDec, S::kReg16, S::kNone, E::kRegInOpcode, 0x48, 0, false},
    {"DEC", G::kIncDec, S::kRm, S::kNone, E::kModRm, 0xFE, 1, true},
    {"PUSH", G::kPush, S::kSeg, S::kNone, E::kSegInOpcode, 0x06, 0, false},
    {"PUSH", G::kPush, S::kReg16, S::kNone, E::kRegInOpcode, 0x50, 0, false},
    {"PUSH", G::kPush, S::kMem16, S::kNone, E::kModRm, 0xFF, 6, false},
    {"POP", G::kPop, S::kSegNotCS, S::kNone, E::kSegInOpcode, 0x07, 0, false},
    {"POP", G::kPop, S::kReg16, S::kNone, E::kRegInOpcode, 0x58, 0, false},
    {"POP", G::kPop, S::kMem16, S::kNone, E::kModRm, 0x8F, 0, false},
    {"LEA", G::kLea, S::kReg16, S::kMem, E::kModRm, 0x8D, -1, false},
#define SHIFT(name, n)                                                   \
    {name, G::kShift, S::kRm, S::kOne, E::kModRm, 0xD0, n, true},        \
    {name, G::kShift, S::kRm, S::kCL, E::kModRm, 0xD2, n, true}
    SHIFT("ROL", 0), SHIFT("ROR", 1), SHIFT("RCL", 2), SHIFT("RCR", 3), SHIFT("SHL", 4),
    SHIFT("SAL", 4), SHIFT("SHR", 5), SHIFT("SAR", 7),
#undef SHIFT
#define SHORT_JUMP(name, opcode) {name, G::kShortJump, S::kTarget, S::kNone, E::kRel8, opcode, 0, false}
    SHORT_JUMP("JO", 0x70), SHORT_JUMP("JNO", 0x71), SHORT_JUMP("JB", 0x72),
    SHORT_JUMP("JC", 0x72), SHORT_JUMP("JNAE", 0x72), SHORT_JUMP("JAE", 0x73),
    SHORT_JUMP("JNB", 0x73), SHORT_JUMP("JNC", 0x73), SHORT_JUMP("JE", 0x74),
    SHORT_JUMP("JZ", 0x74), SHORT_JUMP("JNE", 0x75), SHORT_JUMP("JNZ", 0x75),
    SHORT_JUMP("JBE", 0x76), SHORT_JUMP("JNA", 0x76), SHORT_JUMP("JA", 0x77),
    SHORT_JUMP("JNBE", 0x77), SHORT_JUMP("JS", 0x78), SHORT_JUMP("JNS", 0x79),
    SHORT_JUMP("JP", 0x7A), SHORT_JUMP("JPE", 0x7A), SHORT_JUMP("JNP", 0x7B),
    SHORT_JUMP("JPO", 0x7B), SHORT_JUMP("JL", 0x7C), SHORT_JUMP("JNGE", 0x7C),
    SHORT_JUMP("JGE", 0x7D), SHORT_JUMP("JNL", 0x7D), SHORT_JUMP("JLE", 0x7E),
    SHORT_JUMP("JNG", 0x7E), SHORT_JUMP("JG", 0x7F), SHORT_JUMP("JNLE", 0x7F),
    SHORT_JUMP("LOOPNE", 0xE0), SHORT_JUMP("LOOPNZ", 0xE0), SHORT_JUMP("LOOPE", 0xE1),
    SHORT_JUMP("LOOPZ", 0xE1), SHORT_JUMP("LOOP", 0xE2), SHORT_JUMP("JCXZ", 0xE3),
#undef SHORT_JUMP
    {"JMP", G::kJmp, S::kFarJump, S::kNone, E::kFar, 0xEA, 0, false},
    {"JMP", G::kJmp, S::kNear, S::kNone, E::kRel8, 0xEB, 0, false},
    {"JMP", G::kJmp, S::kTarget, S::kNone, E::kRel16, 0xE9, 0, false},
    {"JMP", G::kJmp, S::kRm16, S::kNone, E::kModRm, 0xFF, 4, false},
    {"CALL", G::kCall, S::kFarProc, S::kNone, E::kFar, 0x9A, 0, false},
    {"CALL", G::kCall, S::kTarget, S::kNone, E::kRel16, 0xE8, 0, false},
    {"CALL", G::kCall, S::kRm16, S::kNone, E::kModRm, 0xFF, 2, false},
    // RET is the near or far return by the procedure it stands in; its rows
    // are the near ones, which take as many bytes as the far ones.
    {"RET", G::kRet, S::kNone, S::kNone, E::kFixed, 0xC3, 0, false},
    {"RET", G::kRet, S::kImm, S::kNone, E::kImm16, 0xC2, 0, false},
    {"RETN", G::kRet, S::kNone, S::kNone, E::kFixed, 0xC3, 0, false},
    {"RETN", G::kRet, S::kImm, S::kNone, E::kImm16, 0xC2, 0, false},
    {"RETF", G::kRet, S::kNone, S::kNone, E::kFixed, 0xCB, 0, false},
    {"RETF", G::kRet, S::kImm, S::kNone, E::kImm16, 0xCA, 0, false},
    {"INT", G::kInt, S::kThree, S::kNone, E::kFixed, 0xCC, 0, false},
    {"INT", G::kInt, S::kImm, S::kNone, E::kImm8, 0xCD, 0, false},
#define FIXED(name, opcode) {name, G::kFixed, S::kNone, S::kNone, E::kFixed, opcode, 0, false}
    FIXED("NOP", 0x90),   FIXED("CBW", 0x98),   FIXED("CWD", 0x99),   FIXED("CLC", 0xF8),
    FIXED("STC", 0xF9),   FIXED("CMC", 0xF5),   FIXED("CLI", 0xFA),   FIXED("STI", 0xFB),
    FIXED("CLD", 0xFC),   FIXED("STD", 0xFD),   FIXED("HLT", 0xF4),   FIXED("PUSHF", 0x9C),
    FIXED("POPF", 0x9D),  FIXED("SAHF", 0x9E),  FIXED("LAHF", 0x9F),  FIXED("LODSB", 0xAC),
    FIXED("LODSW", 0xAD), FIXED("STOSB", 0xAA), FIXED("STOSW", 0xAB), FIXED("MOVSB", 0xA4),
    FIXED("MOVSW", 0xA5), FIXED("CMPSB", 0xA6), FIXED("CMPSW", 0xA7), FIXED("SCASB", 0xAE),
    FIXED("SCASW", 0xAF), FIXED("IRET", 0xCF),  FIXED("XLAT", 0xD7),  FIXED("XLATB", 0xD7),
    FIXED("INTO", 0xCE),  FIXED("AAA", 0x37),   FIXED("AAS", 0x3F),   FIXED("DAA", 0x27),
    FIXED("DAS", 0x2F),
#undef FIXED
    {"AAM", G::kFixed, S::kNone, S::kNone, E::kFixed, 0xD4, 0, false, 0x0A},
    {"AAD", G::kFixed, S::kNone, S::kNone, E::kFixed, 0xD5, 0, false, 0x0A},
};
// clang-format on

// The rows of each mnemonic; "key" holds the mnemonic's letters (at most
// eight) in one number.
struct Rows {
  // Zero marks a free slot, both while the index is filled and when a lookup ends.
  std::uint64_t key = 0;
  Mnemonic mnemonic;
};

// Packs the letters with the last one in the low byte: "OR" is 4F52h. Eight letters fill the
// number exactly; longer text gives 0, as empty text does, which FindMnemonic takes as not found.
// Letter case is kept, so a lower-case mnemonic matches no row.
constexpr std::uint64_t Key(std::string_view mnemonic) {
  if (mnemonic.size() > 8) return 0;
  std::uint64_t key = 0;
  for (char c : mnemonic) key = key << 8 | static_cast<unsigned char>(c);
  return key;
}

// The rows by key, by open addressing in a table built at compile time.
constexpr std::size_t kIndexSize = 256;
constexpr std::size_t IndexSlot(std::uint64_t key) {
  // The multiplication spreads the letters into the top bits, and the shift by 56 leaves eight of
  // them, 0 to 255. The shift is tied to kIndexSize: a table of another size needs another shift.
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 56);
}

// Walks the table in runs of equal mnemonics and enters each run once. The rows of a mnemonic must
// stay adjacent: a second run further down would get its own entry under the same key, and
// FindMnemonic would stop at the first one and miss it.
constexpr std::array<Rows, kIndexSize> BuildIndex() {
  std::array<Rows, kIndexSize> index{};
  const int total = static_cast<int>(std::size(kForms));
  for (int i = 0; i < total;) {
    int count = 1;
    while (i + count < total && kForms[i + count].mnemonic == kForms[i].mnemonic) ++count;
    const std::uint64_t key = Key(kForms[i].mnemonic);
    // A taken slot sends the entry to the next one, wrapping at the end. This search and the one
    // in FindMnemonic end at a free slot, so the table must hold fewer mnemonics than kIndexSize.
    std::size_t slot = IndexSlot(key);
    while (index[slot].key != 0) slot = (slot + 1) % kIndexSize;
    // ADD, for example, follows the eight MOV rows, so its entry says first 8 and count 5.
    index[slot] = {
        key, {kForms[i].group, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(count)}};
    i += count;
  }
  return index;
}
constexpr std::array<Rows, kIndexSize> kIndex = BuildIndex();

// Offsets and segment frames do not count as plain, whatever their value: an offset that happens
// to be 5 gets the full word form of ADD BX, not the sign-extended byte.
bool IsPlainConstant(const Operand& op) {
  return op.type == OperandType::kImmediate && !op.address && !op.relocated;
}

// Tests one operand against one slot. "size" is that of the whole operation and matters for kImm8s
// alone; the other slots look at the operand's own type, number and size.
bool Takes(Slot slot, const Operand& op, int size) {
  const bool reg = op.type == OperandType::kRegister;
  const bool mem = op.type == OperandType::kMemory;
  const bool target = op.type == OperandType::kTarget;
  switch (slot) {
    case S::kNone:
      return op.type == OperandType::kNone;
    case S::kReg:
      return reg;
    case S::kReg16:
      return reg && op.size == 2;
    case S::kAcc:
      return reg && op.code == 0;
    case S::kAcc16:
      return reg && op.code == 0 && op.size == 2;
    case S::kCL:
      // Number 1 is CL as a byte but CX as a word, so the size has to be tested too.
      return reg && op.code == 1 && op.size == 1;
    case S::kSeg:
      return op.type == OperandType::kSegmentRegister;
    case S::kSegNotCS:
      // CS is number 1 in the order ES, CS, SS, DS.
      return op.type == OperandType::kSegmentRegister && op.code != 1;
    case S::kRm:
      return reg || mem;
    case S::kRm16:
      // Memory of unknown size passes, since the rows with this slot work on words anyway; memory
      // stated to be a byte is refused.
      return (reg && op.size == 2) || (mem && op.size != 1);
    case S::kMem:
      return mem;
    case S::kMem16:
      return mem && op.size != 1;
    case S::kDirect:
      return mem && op.direct;
    case S::kImm:
      return op.type == OperandType::kImmediate;
    case S::kImm8s:
      // 0FFFFh passes as the word -1, while 80h fails because its byte would extend to 0FF80h.
      // Byte operations are left to the kImm rows.
      return IsPlainConstant(op) && size == 2 && FitsSignExtendedByte(op.value);
    case S::kOne:
      return IsPlainConstant(op) && op.value == 1;
    case S::kThree:
      return IsPlainConstant(op) && op.value == 3;
    case S::kTarget:
      return target;
    case S::kNear:
      // A jump written "short" passes even when its target is too far away; Encode then sets
      // out_of_reach. Without "short", a distant target falls through to the three-byte row.
      return target && (op.short_jump || op.within_reach);
    case S::kFarJump:
      return target && op.far && !op.short_jump;
    case S::kFarProc:
      return target && op.far;
  }
  return false;
}

// RmIndex looks at the first slot alone, so a ModRM row that starts with one of these puts operand
// 0 in the r/m field, and any other puts operand 1 there. A new slot that can hold memory in a
// ModRM form has to be added here.
bool IsRmSlot(Slot slot) {
  return slot == S::kRm || slot == S::kRm16 || slot == S::kMem || slot == S::kMem16;
}

// The operand in the r/m field of a ModRM form, and the one in its reg field.
int RmIndex(const Form& form) { return IsRmSlot(form.first) ? 0 : 1; }

// The segment override byte of the instruction, 0 for none.
int PrefixOf(const Operand* operands, int count) {
  // One override byte at most is written: the first memory operand that carries one decides.
  for (int i = 0; i < count; ++i) {
    if (operands[i].type == OperandType::kMemory && operands[i].prefix != 0) {
      return operands[i].prefix;
    }
  }
  return 0;
}

int OperandCount(const Form& form) {
  return form.first == S::kNone ? 0 : form.second == S::kNone ? 1 : 2;
}

// Appends to a Machine it does not own, with the Machine's length as the write position. The
// longest form takes seven of the eight bytes: override, opcode, ModRM, two of displacement and
// two of constant.
class Writer {
 public:
  explicit Writer(Machine& machine) : m_(machine) {}
  void Byte(std::int64_t b) { m_.bytes[m_.length++] = static_cast<std::uint8_t>(b & 0xFF); }
  // Low byte first, as the 8086 stores words: 1234h becomes 34 12. Negative values come out in
  // two's complement, since Byte keeps the low eight bits.
  void Word(std::int64_t w) {
    Byte(w);
    Byte(w >> 8);
  }
  void Immediate(const Operand& imm, int size) {
    if (imm.relocated) {
      // Taken before the word is written, so that the fixup points at its first byte.
      m_.fixup = m_.length;
      m_.fixup_segment = imm.segment;
    }
    size == 1 ? Byte(imm.value) : Word(imm.value);
  }
  void ModRm(int reg, const Operand& rm) {
    // The top two bits set mean that the r/m field holds a register number, with no displacement
    // after it.
    if (rm.type == OperandType::kRegister) return Byte(0xC0 | reg << 3 | rm.code);
    if (rm.direct) {
      // With the top two bits clear, r/m 6 stands for a bare address word instead of [BP].
      Byte(reg << 3 | 6);
      return Word(rm.value);
    }
    // The top two bits tell the processor how many displacement bytes follow: 0, 1 or 2. With reg
    // field 0, [BX+SI+5] is written 40 05.
    const int mod = rm.displacement == 0 ? 0x00 : rm.displacement == 1 ? 0x40 : 0x80;
    Byte(mod | reg << 3 | rm.code);
    if (rm.displacement == 1) Byte(rm.value);
    if (rm.displacement == 2) Word(rm.value);
  }
  int length() const { return m_.length; }

 private:
  Machine& m_;
};

// Writes the opcode, the ModRM byte with its displacement, then the constant, an order the
// processor requires. MOV BX,CX takes the register row: opcode 8Bh for a word, BX (3) in the reg
// field and CX (1) in r/m, so 8B D9.
void EncodeModRm(Writer& w, const Form& form, const Operand* ops, int size, int opcode) {
  const int rm = RmIndex(form);
  // An extension of 0 or more is part of the opcode; with -1 the field names the operand that is
  // not in r/m, and 1 - rm is its index.
  const int reg = form.extension >= 0 ? form.extension : ops[1 - rm].code;
  w.Byte(opcode);
  w.ModRm(reg, ops[rm]);
  if (form.encoding == E::kModRmImm) w.Immediate(ops[1], size);
  if (form.encoding == E::kModRmImm8) {
    // 0FF80h..0FFFFh are the words -128..-1: the byte that extends to them.
    w.Byte(ops[1].value > 0x7F ? ops[1].value - 0x10000 : ops[1].value);
  }
}

}  // namespace

bool FindMnemonic(std::string_view mnemonic, Mnemonic& found) {
  const std::uint64_t key = Key(mnemonic);
  if (key == 0) return false;
  // Follows the same path as BuildIndex, so a free slot proves that the mnemonic is absent.
  // "found" is left as it was on failure.
  for (std::size_t slot = IndexSlot(key); kIndex[slot].key != 0; slot = (slot + 1) % kIndexSize) {
    if (kIndex[slot].key == key) {
      found = kIndex[slot].mnemonic;
      return true;
    }
  }
  return false;
}

bool FindGroup(std::string_view mnemonic, Group& group) {
  Mnemonic found;
  if (!FindMnemonic(mnemonic, found)) return false;
  group = found.group;
  return true;
}

namespace {

// The size of a register or memory operand; 0 for any other and for memory of no known size.
int SizeOf(const Operand& op) {
  return op.type == OperandType::kRegister || op.type == OperandType::kMemory ? op.size : 0;
}

// Turns a missing size into a problem, so that MOV [BX],5 is rejected instead of being written
// with a guessed width.
OperationSize Known(int size) {
  return {size, size == 0 ? OperationSize::kUnknown : OperationSize::kNone};
}

// One known size serves for both operands: MOV [BX],AL is a byte move though the memory has no
// size. Two known sizes that differ, as in MOV AX,BL, are a mismatch.
OperationSize PairSize(const Operand& a, const Operand& b) {
  const int sa = SizeOf(a), sb = SizeOf(b);
  if (sa != 0 && sb != 0 && sa != sb) return {0, OperationSize::kMismatch};
  return Known(sa != 0 ? sa : sb);
}

}  // namespace

OperationSize SizeOfOperation(Group group, const Operand* ops, int count) {
  switch (group) {
    case Group::kMov:
      // This has to come before PairSize, which gets no size from a segment register and would
      // call MOV DS,[BX] unknown. A byte register beside a segment register still gets size 2 here
      // and is refused by the form search.
      if (count == 2 && (ops[0].type == OperandType::kSegmentRegister ||
                         ops[1].type == OperandType::kSegmentRegister)) {
        return {2};
      }
      [[fallthrough]];
    case Group::kArithmetic:
    case Group::kTest:
    case Group::kXchg:
      return count == 2 ? PairSize(ops[0], ops[1]) : Known(0);
    case Group::kUnary:
    case Group::kIncDec:
    case Group::kShift:
      // The shift count has no say: SHL [BX],CL stays unknown, because the size of CL tells
      // nothing about the memory shifted.
      return Known(count >= 1 ? SizeOf(ops[0]) : 0);
    case Group::kPush:
    case Group::kPop:
      // Memory of unknown size passes as a word. A missing operand gets through here as well, and
      // FindForm then finds no row for it.
      if (count >= 1 && SizeOf(ops[0]) == 1) return {0, OperationSize::kByteOperand};
      return {2};
    default:
      // No row of the remaining groups is sized, so this 0 is not a problem and does not affect
      // their bytes.
      return {0};
  }
}

const Form* FindForm(const Mnemonic& mnemonic, const Operand* operands, int count, int size) {
  if (count > 2) return nullptr;
  // Stands in for operands that are not given, so both slots can be tested without reading past
  // "count".
  const Operand none;
  const Operand& first = count > 0 ? operands[0] : none;
  const Operand& second = count > 1 ? operands[1] : none;
  for (int i = mnemonic.first; i < mnemonic.first + mnemonic.count; ++i) {
    const Form& form = kForms[i];
    // Several rows may fit, and their order settles it: ADD AX,5 fits both the accumulator row and
    // the sign-extended byte row, and is written 05 05 00 by the first.
    if (OperandCount(form) == count && Takes(form.first, first, size) &&
        Takes(form.second, second, size)) {
      return &form;
    }
  }
  return nullptr;
}

const Form* FindForm(std::string_view mnemonic, const Operand* operands, int count, int size) {
  Mnemonic found;
  // Null stands for an unknown mnemonic as well as for operands that no row takes.
  if (!FindMnemonic(mnemonic, found)) return nullptr;
  return FindForm(found, operands, count, size);
}

int InstructionBytes(const Mnemonic& mnemonic, const Operand* operands, int count) {
  const OperationSize size = SizeOfOperation(mnemonic.group, operands, count);
  if (size.problem != OperationSize::kNone) return 0;
  const Form* form = FindForm(mnemonic, operands, count, size.bytes);
  // Position 0 will do, because no encoding changes its length with the position. Whether a JMP
  // takes two or three bytes was settled earlier by the flags in its target operand.
  return form == nullptr ? 0 : Encode(*form, operands, size.bytes, 0).length;
}

// Expects a form that FindForm chose for these same operands and size; the operands are not tested
// again here.
Machine Encode(const Form& form, const Operand* ops, int size, std::uint32_t here) {
  Machine machine;
  Writer w(machine);
  if (const int prefix = PrefixOf(ops, OperandCount(form)); prefix != 0) w.Byte(prefix);
  // A word operation adds 1 to most sized opcodes, but 8 where the low three bits hold the
  // register number. MOV CX,5 gives B0h + 8 + 1 = B9h, then 05 00.
  const int wide = form.sized && size == 2 ? (form.encoding == E::kRegInOpcodeImm ? 8 : 1) : 0;
  const int opcode = form.opcode + wide;
  switch (form.encoding) {
    case E::kFixed:
      w.Byte(opcode);
      if (form.second_byte != 0) w.Byte(form.second_byte);
      break;
    case E::kModRm:
    case E::kModRmImm:
    case E::kModRmImm8:
      EncodeModRm(w, form, ops, size, opcode);
      break;
    case E::kRegInOpcode:
      // The XCHG rows have AX on either side, and the number needed is that of the other register:
      // XCHG AX,BX and XCHG BX,AX both give 93h.
      w.Byte(opcode + (form.second == S::kReg16 ? ops[1].code : ops[0].code));
      break;
    case E::kRegInOpcodeImm:
      w.Byte(opcode + ops[0].code);
      w.Immediate(ops[1], size);
      break;
    case E::kAccImm:
      w.Byte(opcode);
      w.Immediate(ops[1], size);
      break;
    case E::kAccDirect:
      w.Byte(opcode);
      // The address comes from whichever operand is the memory one; the accumulator is implied by
      // the opcode.
      w.Word(ops[form.first == S::kDirect ? 0 : 1].value);
      break;
    case E::kSegInOpcode:
      // The number goes into bits 3-4: PUSH DS is 06h with 3 << 3 added, 1Eh.
      w.Byte(opcode | ops[0].code << 3);
      break;
    case E::kImm8:
      w.Byte(opcode);
      w.Byte(ops[0].value);
      break;
    case E::kImm16:
      w.Byte(opcode);
      w.Word(ops[0].value);
      break;
    case E::kRel8:
      // Distances count from the end of the instruction, two bytes on: from 100h to 110h it is
      // 0Eh. A target operand brings no override byte, so the length is fixed.
      machine.displacement = ops[0].value - (static_cast<std::int64_t>(here) + 2);
      // The low byte is written even when the distance does not fit, so a caller has to look at
      // this flag before using the bytes.
      machine.out_of_reach = !FitsSignedByte(machine.displacement);
      w.Byte(opcode);
      w.Byte(machine.displacement);
      break;
    case E::kRel16:
      // Three bytes long, so from 200h to 100h the distance is -103h, written FD FE. No reach test
      // is needed, as a word displacement wraps around within the 64K segment.
      machine.displacement = ops[0].value - (static_cast<std::int64_t>(here) + 3);
      w.Byte(opcode);
      w.Word(machine.displacement);
      break;
    case E::kFar:
      w.Byte(opcode);
      w.Word(ops[0].value);
      // Read between the two words, so it is 3, the place of the segment word after the opcode and
      // the offset.
      machine.fixup = w.length();
      machine.fixup_segment = ops[0].segment;
      w.Word(ops[0].frame);
      break;
  }
  return machine;
}

}  // namespace asm8086
