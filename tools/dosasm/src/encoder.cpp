#include "encoder.hpp"

#include <functional>
#include <map>
#include <stdexcept>

namespace dosasm {
namespace {

struct EncodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ReachError : EncodeError {
  using EncodeError::EncodeError;
};

bool isRegister(const Operand& op) { return op.kind == OperandKind::Register; }
bool isMemory(const Operand& op) { return op.kind == OperandKind::Memory; }
bool isImmediate(const Operand& op) { return op.kind == OperandKind::Immediate; }
bool isTarget(const Operand& op) { return op.kind == OperandKind::Target; }
bool isSegmentRegister(const Operand& op) {
  return isRegister(op) && op.reg.cls == RegClass::Segment;
}
bool isGeneralRegister(const Operand& op) { return isRegister(op) && !isSegmentRegister(op); }
bool isWordRegister(const Operand& op) { return isRegister(op) && op.reg.cls == RegClass::Word; }
bool isAccumulator(const Operand& op) { return isGeneralRegister(op) && op.reg.code == 0; }
bool isDirect(const Operand& op) { return isMemory(op) && op.regs.empty(); }
bool isRegisterOrMemory(const Operand& op) { return isGeneralRegister(op) || isMemory(op); }

int sizeOf(const Operand& op) {
  if (isRegister(op)) return registerBytes(op.reg);
  if (isMemory(op)) return op.size;
  return 0;
}

// The common size of two operands: an error when they disagree or when neither has one.
int pairSize(const Operand& a, const Operand& b) {
  const int sa = sizeOf(a), sb = sizeOf(b);
  if (sa && sb && sa != sb) {
    throw EncodeError(std::string("operand sizes do not match: a ") + (sa == 1 ? "byte" : "word") +
                      " and a " + (sb == 1 ? "byte" : "word"));
  }
  const int size = sa ? sa : sb;
  if (!size) throw EncodeError("operand size is not known: write byte ptr or word ptr");
  return size;
}

int singleSize(const Operand& op) {
  const int size = sizeOf(op);
  if (!size) throw EncodeError("operand size is not known: write byte ptr or word ptr");
  return size;
}

int addressRm(const std::vector<Register>& regs) {
  bool bx = false, bp = false, si = false, di = false;
  for (const Register& r : regs) {
    bx = bx || r == kBX;
    bp = bp || r == kBP;
    si = si || r == kSI;
    di = di || r == kDI;
  }
  if (bx) return si ? 0 : di ? 1 : 7;
  if (bp) return si ? 2 : di ? 3 : 6;
  return si ? 4 : 5;
}

bool fitsSignedByte(int64_t v) { return v >= -128 && v <= 127; }

void rejectCodeLabels(const std::vector<Operand>& ops) {
  for (const auto& op : ops) {
    if (isTarget(op)) {
      throw EncodeError("'" + op.symbol->name + "' is a code label, not a variable or constant");
    }
  }
}

class Writer {
 public:
  Writer(const Program& program, int segment, uint32_t here, bool sizing)
      : program_(program), segment_(segment), here_(here), sizing_(sizing) {}

  Encoded& result() { return result_; }
  const Program& program() const { return program_; }
  int segment() const { return segment_; }
  uint32_t here() const { return here_; }
  // True while only the size counts: jump targets ahead have no offset yet.
  bool sizing() const { return sizing_; }

  void byte(int b) { result_.bytes.push_back(static_cast<uint8_t>(b & 0xFF)); }
  void word(int64_t w) {
    byte(static_cast<int>(w & 0xFF));
    byte(static_cast<int>((w >> 8) & 0xFF));
  }

  void prefix(const Operand& op) {
    if (isMemory(op) && op.prefix) byte(op.prefix);
  }

  uint32_t symbolOffset(const Symbol& s) const { return program_.offsetOf(s); }

  int64_t address(const Operand& mem) const {
    const int64_t base = mem.symbol ? symbolOffset(*mem.symbol) : 0;
    return (base + mem.constant) & 0xFFFF;
  }

  // ModRM byte (and displacement) for a register or memory operand.
  void modrm(int regField, const Operand& rm) {
    if (isRegister(rm)) return byte(0xC0 | (regField << 3) | rm.reg.code);
    if (rm.regs.empty()) {
      byte((regField << 3) | 6);
      return word(address(rm));
    }
    const int code = addressRm(rm.regs);
    if (rm.symbol || !fitsSignedByte(rm.constant)) {
      byte(0x80 | (regField << 3) | code);
      return word(address(rm));
    }
    if (rm.constant == 0 && code != 6) return byte((regField << 3) | code);
    byte(0x40 | (regField << 3) | code);
    byte(static_cast<int>(rm.constant));
  }

  void segmentWord(int target) {
    result_.fixups.push_back({static_cast<uint32_t>(result_.bytes.size()), target});
    word(program_.frameOf(target));
  }

  // An immediate of the given size, with its range checked.
  void immediate(const Operand& imm, int size) {
    if (imm.segmentValue >= 0) {
      if (size != 2) throw EncodeError("a segment value needs a word operand");
      return segmentWord(imm.segmentValue);
    }
    if (imm.symbol) {
      if (size != 2) throw EncodeError("an offset needs a word operand");
      return word((symbolOffset(*imm.symbol) + imm.constant) & 0xFFFF);
    }
    const int64_t v = imm.constant;
    if (size == 1 && (v < -128 || v > 255)) {
      throw EncodeError("constant " + std::to_string(v) + " does not fit in a byte");
    }
    if (size == 2 && (v < -32768 || v > 65535)) {
      throw EncodeError("constant " + std::to_string(v) + " does not fit in a word");
    }
    size == 1 ? byte(static_cast<int>(v)) : word(v);
  }

  // The value of an immediate that can go in the sign-extended byte form.
  static bool isSmallConstant(const Operand& imm) {
    if (imm.symbol || imm.segmentValue >= 0) return false;
    return fitsSignedByte(imm.constant) || (imm.constant >= 0xFF80 && imm.constant <= 0xFFFF);
  }

  // Target address of a jump; the target must lie in this segment.
  int64_t nearTarget(const Operand& target) const {
    if (target.symbol->segment != segment_) {
      throw EncodeError("jump target '" + target.symbol->name + "' is in another segment");
    }
    return symbolOffset(*target.symbol) + target.constant;
  }

 private:
  const Program& program_;
  int segment_;
  uint32_t here_;
  bool sizing_;
  Encoded result_;
};

using Handler = std::function<void(Writer&, const Instruction&)>;

void requireCount(const Instruction& in, size_t count) {
  if (in.operands.size() != count) {
    throw EncodeError(in.mnemonic + " takes " + std::to_string(count) + " operand" +
                      (count == 1 ? "" : "s"));
  }
}

void checkDestination(const Operand& dst) {
  if (isImmediate(dst)) throw EncodeError("a constant cannot be a destination");
}

void checkNotBothMemory(const Operand& dst, const Operand& src) {
  if (isMemory(dst) && isMemory(src)) throw EncodeError("both operands cannot be memory");
}

void checkGeneral(const Operand& op) {
  if (isSegmentRegister(op)) throw EncodeError("a segment register cannot be used here");
}

void encodeSegmentMove(Writer& w, const Operand& dst, const Operand& src) {
  if (isSegmentRegister(dst)) {
    if (dst.reg.code == 1) throw EncodeError("CS cannot be loaded with mov");
    if (!(isWordRegister(src) || (isMemory(src) && src.size != 1))) {
      throw EncodeError("a segment register is loaded from a word register or memory word");
    }
    w.prefix(src);
    w.byte(0x8E);
    return w.modrm(dst.reg.code, src);
  }
  if (!(isWordRegister(dst) || (isMemory(dst) && dst.size != 1))) {
    throw EncodeError("a segment register is stored to a word register or memory word");
  }
  w.prefix(dst);
  w.byte(0x8C);
  w.modrm(src.reg.code, dst);
}

void encodeMov(Writer& w, const Instruction& in) {
  requireCount(in, 2);
  rejectCodeLabels(in.operands);
  const Operand& dst = in.operands[0];
  const Operand& src = in.operands[1];
  checkDestination(dst);
  checkNotBothMemory(dst, src);
  if (isSegmentRegister(dst) || isSegmentRegister(src)) return encodeSegmentMove(w, dst, src);
  const int size = pairSize(dst, src);
  const int wide = size == 2 ? 1 : 0;
  if (isRegister(dst) && isImmediate(src)) {
    w.byte((wide ? 0xB8 : 0xB0) + dst.reg.code);
    return w.immediate(src, size);
  }
  if (isMemory(dst) && isImmediate(src)) {
    w.prefix(dst);
    w.byte(0xC6 | wide);
    w.modrm(0, dst);
    return w.immediate(src, size);
  }
  if (isAccumulator(dst) && isDirect(src)) {
    w.prefix(src);
    w.byte(0xA0 | wide);
    return w.word(w.address(src));
  }
  if (isAccumulator(src) && isDirect(dst)) {
    w.prefix(dst);
    w.byte(0xA2 | wide);
    return w.word(w.address(dst));
  }
  if (isRegister(dst)) {
    w.prefix(src);
    w.byte(0x8A | wide);
    return w.modrm(dst.reg.code, src);
  }
  w.prefix(dst);
  w.byte(0x88 | wide);
  w.modrm(src.reg.code, dst);
}

// The checks of a destination and a source that are registers, memory or a
// constant (arithmetic and test); returns their size in bytes.
int checkedPairSize(const Instruction& in) {
  requireCount(in, 2);
  rejectCodeLabels(in.operands);
  const Operand& dst = in.operands[0];
  const Operand& src = in.operands[1];
  checkDestination(dst);
  checkNotBothMemory(dst, src);
  checkGeneral(dst);
  checkGeneral(src);
  return pairSize(dst, src);
}

// add, or, adc, sbb, and, sub, xor, cmp: operation number n in the opcode and ModRM.
void encodeArithmetic(Writer& w, const Instruction& in, int n) {
  const int size = checkedPairSize(in);
  const Operand& dst = in.operands[0];
  const Operand& src = in.operands[1];
  const int wide = size == 2 ? 1 : 0;
  if (isImmediate(src)) {
    if (isAccumulator(dst)) {
      w.byte((n << 3) | 4 | wide);
      return w.immediate(src, size);
    }
    w.prefix(dst);
    const bool shortForm = wide && Writer::isSmallConstant(src);
    w.byte(shortForm ? 0x83 : (0x80 | wide));
    w.modrm(n, dst);
    if (!shortForm) return w.immediate(src, size);
    // 0FF80h..0FFFFh are the words -128..-1: the byte that extends to them.
    Operand byteValue = src;
    if (byteValue.constant > 0x7F) byteValue.constant -= 0x10000;
    return w.immediate(byteValue, 1);
  }
  if (isRegister(dst)) {
    w.prefix(src);
    w.byte((n << 3) | 2 | wide);
    return w.modrm(dst.reg.code, src);
  }
  w.prefix(dst);
  w.byte((n << 3) | wide);
  w.modrm(src.reg.code, dst);
}

void encodeTest(Writer& w, const Instruction& in) {
  const int size = checkedPairSize(in);
  const Operand& a = in.operands[0];
  const Operand& b = in.operands[1];
  const int wide = size == 2 ? 1 : 0;
  if (isImmediate(b)) {
    if (isAccumulator(a)) {
      w.byte(0xA8 | wide);
      return w.immediate(b, size);
    }
    w.prefix(a);
    w.byte(0xF6 | wide);
    w.modrm(0, a);
    return w.immediate(b, size);
  }
  const Operand& reg = isRegister(b) ? b : a;
  const Operand& rm = isRegister(b) ? a : b;
  w.prefix(rm);
  w.byte(0x84 | wide);
  w.modrm(reg.reg.code, rm);
}

void encodeXchg(Writer& w, const Instruction& in) {
  requireCount(in, 2);
  rejectCodeLabels(in.operands);
  const Operand& a = in.operands[0];
  const Operand& b = in.operands[1];
  checkGeneral(a);
  checkGeneral(b);
  if (isImmediate(a) || isImmediate(b)) throw EncodeError("xchg takes no constant");
  checkNotBothMemory(a, b);
  const int size = pairSize(a, b);
  if (size == 2 && isRegister(a) && isRegister(b) && (isAccumulator(a) || isAccumulator(b))) {
    return w.byte(0x90 + (isAccumulator(a) ? b.reg.code : a.reg.code));
  }
  const Operand& reg = isRegister(a) ? a : b;
  const Operand& rm = isRegister(a) ? b : a;
  w.prefix(rm);
  w.byte(0x86 | (size == 2 ? 1 : 0));
  w.modrm(reg.reg.code, rm);
}

// not, neg, mul, imul, div, idiv: one register or memory operand.
void encodeUnary(Writer& w, const Instruction& in, int n) {
  requireCount(in, 1);
  rejectCodeLabels(in.operands);
  const Operand& op = in.operands[0];
  if (!isRegisterOrMemory(op)) throw EncodeError(in.mnemonic + " needs a register or memory");
  const int size = singleSize(op);
  w.prefix(op);
  w.byte(0xF6 | (size == 2 ? 1 : 0));
  w.modrm(n, op);
}

void encodeIncDec(Writer& w, const Instruction& in, int n) {
  requireCount(in, 1);
  rejectCodeLabels(in.operands);
  const Operand& op = in.operands[0];
  if (!isRegisterOrMemory(op)) throw EncodeError(in.mnemonic + " needs a register or memory");
  const int size = singleSize(op);
  if (isWordRegister(op)) return w.byte(0x40 + (n << 3) + op.reg.code);
  w.prefix(op);
  w.byte(0xFE | (size == 2 ? 1 : 0));
  w.modrm(n, op);
}

void encodePushPop(Writer& w, const Instruction& in, bool push) {
  requireCount(in, 1);
  rejectCodeLabels(in.operands);
  const Operand& op = in.operands[0];
  if (isSegmentRegister(op)) {
    if (!push && op.reg.code == 1) throw EncodeError("CS cannot be popped");
    return w.byte((op.reg.code << 3) | (push ? 6 : 7));
  }
  if (isImmediate(op)) throw EncodeError("the 8086 cannot push a constant");
  if (sizeOf(op) == 1) throw EncodeError(in.mnemonic + " takes a word operand");
  if (isRegister(op)) return w.byte((push ? 0x50 : 0x58) + op.reg.code);
  w.prefix(op);
  w.byte(push ? 0xFF : 0x8F);
  w.modrm(push ? 6 : 0, op);
}

void encodeLea(Writer& w, const Instruction& in) {
  requireCount(in, 2);
  rejectCodeLabels(in.operands);
  const Operand& dst = in.operands[0];
  const Operand& src = in.operands[1];
  if (!isWordRegister(dst) || !isMemory(src)) {
    throw EncodeError("lea needs a word register and a memory operand");
  }
  w.byte(0x8D);
  w.modrm(dst.reg.code, src);
}

// rol, ror, rcl, rcr, shl/sal, shr, sar: by 1 or by CL.
void encodeShift(Writer& w, const Instruction& in, int n) {
  requireCount(in, 2);
  rejectCodeLabels(in.operands);
  const Operand& op = in.operands[0];
  const Operand& count = in.operands[1];
  if (!isRegisterOrMemory(op)) throw EncodeError(in.mnemonic + " needs a register or memory");
  const bool byCl = isRegister(count) && count.reg == Register{RegClass::Byte, 1};
  const bool byOne =
      isImmediate(count) && !count.symbol && count.segmentValue < 0 && count.constant == 1;
  if (!byCl && !byOne) throw EncodeError("the 8086 shifts by 1 or by CL only");
  const int size = singleSize(op);
  w.prefix(op);
  w.byte((byCl ? 0xD2 : 0xD0) | (size == 2 ? 1 : 0));
  w.modrm(n, op);
}

const Operand& singleTarget(const Instruction& in) {
  requireCount(in, 1);
  const Operand& op = in.operands[0];
  if (!isTarget(op)) throw EncodeError(in.mnemonic + " needs a label");
  return op;
}

ReachError outOfRange(int64_t displacement) {
  const int64_t by = displacement > 127 ? displacement - 127 : -128 - displacement;
  return ReachError("jump destination too far by " + std::to_string(by) + " byte" +
                    (by == 1 ? "" : "s"));
}

// Conditional jumps, loop and jcxz: a 2-byte form only.
void encodeShortJump(Writer& w, const Instruction& in, int opcode) {
  const Operand& target = singleTarget(in);
  const int64_t displacement = w.nearTarget(target) - (w.here() + 2);
  if (!fitsSignedByte(displacement) && !w.sizing()) throw outOfRange(displacement);
  w.byte(opcode);
  w.byte(static_cast<int>(displacement));
}

void encodeFarTransfer(Writer& w, const Operand& target, int opcode) {
  w.byte(opcode);
  w.word(w.symbolOffset(*target.symbol) + target.constant);
  w.segmentWord(target.symbol->segment);
}

bool isFarProcedure(const Operand& op) {
  return isTarget(op) && op.symbol->kind == SymbolKind::Procedure &&
         op.symbol->distance == Distance::Far;
}

// jmp/call through a register or a memory word: FF with the operation number n.
void encodeIndirect(Writer& w, const Operand& op, int n) {
  if (!(isWordRegister(op) || (isMemory(op) && op.size != 1))) {
    throw EncodeError("an indirect jump or call needs a word register or memory word");
  }
  w.prefix(op);
  w.byte(0xFF);
  w.modrm(n, op);
}

void encodeJmp(Writer& w, const Instruction& in) {
  requireCount(in, 1);
  const Operand& op = in.operands[0];
  if (!isTarget(op)) return encodeIndirect(w, op, 4);
  if (isFarProcedure(op) && !op.shortJump) return encodeFarTransfer(w, op, 0xEA);
  const int64_t target = w.nearTarget(op);
  if (in.nearJump && !op.shortJump) {
    w.byte(0xE9);
    return w.word(target - (w.here() + 3));
  }
  const int64_t displacement = target - (w.here() + 2);
  if (!fitsSignedByte(displacement) && !w.sizing()) throw outOfRange(displacement);
  w.byte(0xEB);
  w.byte(static_cast<int>(displacement));
}

void encodeCall(Writer& w, const Instruction& in) {
  requireCount(in, 1);
  const Operand& op = in.operands[0];
  if (!isTarget(op)) return encodeIndirect(w, op, 2);
  if (isFarProcedure(op)) return encodeFarTransfer(w, op, 0x9A);
  const int64_t target = w.nearTarget(op);
  w.byte(0xE8);
  w.word(target - (w.here() + 3));
}

// ret (its distance from the procedure it stands in), retn and retf; optional pop count.
void encodeRet(Writer& w, const Instruction& in, int far) {
  if (in.operands.size() > 1) throw EncodeError(in.mnemonic + " takes at most one operand");
  const bool isFar = far < 0 ? in.procDistance == Distance::Far : far == 1;
  if (in.operands.empty()) return w.byte(isFar ? 0xCB : 0xC3);
  const Operand& count = in.operands[0];
  if (!isImmediate(count) || count.segmentValue >= 0) throw EncodeError("ret takes a constant");
  w.byte(isFar ? 0xCA : 0xC2);
  w.immediate(count, 2);
}

void encodeInt(Writer& w, const Instruction& in) {
  requireCount(in, 1);
  const Operand& op = in.operands[0];
  if (!isImmediate(op) || op.symbol || op.segmentValue >= 0) {
    throw EncodeError("int takes a constant");
  }
  if (op.constant < 0 || op.constant > 255) throw EncodeError("interrupt number out of range");
  if (op.constant == 3) return w.byte(0xCC);
  w.byte(0xCD);
  w.byte(static_cast<int>(op.constant));
}

void encodeFixed(Writer& w, const Instruction& in, std::vector<int> bytes) {
  requireCount(in, 0);
  for (int b : bytes) w.byte(b);
}

std::map<std::string, Handler> buildTable() {
  std::map<std::string, Handler> table;
  using std::placeholders::_1;
  using std::placeholders::_2;
  table["MOV"] = encodeMov;
  const char* arithmetic[] = {"ADD", "OR", "ADC", "SBB", "AND", "SUB", "XOR", "CMP"};
  for (int n = 0; n < 8; ++n) table[arithmetic[n]] = std::bind(encodeArithmetic, _1, _2, n);
  table["TEST"] = encodeTest;
  table["XCHG"] = encodeXchg;
  const std::pair<const char*, int> unary[] = {{"NOT", 2},  {"NEG", 3}, {"MUL", 4},
                                               {"IMUL", 5}, {"DIV", 6}, {"IDIV", 7}};
  for (auto [name, n] : unary) table[name] = std::bind(encodeUnary, _1, _2, n);
  table["INC"] = std::bind(encodeIncDec, _1, _2, 0);
  table["DEC"] = std::bind(encodeIncDec, _1, _2, 1);
  table["PUSH"] = std::bind(encodePushPop, _1, _2, true);
  table["POP"] = std::bind(encodePushPop, _1, _2, false);
  table["LEA"] = encodeLea;
  const std::pair<const char*, int> shifts[] = {{"ROL", 0}, {"ROR", 1}, {"RCL", 2}, {"RCR", 3},
                                                {"SHL", 4}, {"SAL", 4}, {"SHR", 5}, {"SAR", 7}};
  for (auto [name, n] : shifts) table[name] = std::bind(encodeShift, _1, _2, n);
  const std::pair<const char*, int> shortJumps[] = {
      {"JO", 0x70},     {"JNO", 0x71},    {"JB", 0x72},    {"JC", 0x72},    {"JNAE", 0x72},
      {"JAE", 0x73},    {"JNB", 0x73},    {"JNC", 0x73},   {"JE", 0x74},    {"JZ", 0x74},
      {"JNE", 0x75},    {"JNZ", 0x75},    {"JBE", 0x76},   {"JNA", 0x76},   {"JA", 0x77},
      {"JNBE", 0x77},   {"JS", 0x78},     {"JNS", 0x79},   {"JP", 0x7A},    {"JPE", 0x7A},
      {"JNP", 0x7B},    {"JPO", 0x7B},    {"JL", 0x7C},    {"JNGE", 0x7C},  {"JGE", 0x7D},
      {"JNL", 0x7D},    {"JLE", 0x7E},    {"JNG", 0x7E},   {"JG", 0x7F},    {"JNLE", 0x7F},
      {"LOOPNE", 0xE0}, {"LOOPNZ", 0xE0}, {"LOOPE", 0xE1}, {"LOOPZ", 0xE1}, {"LOOP", 0xE2},
      {"JCXZ", 0xE3}};
  for (auto [name, op] : shortJumps) table[name] = std::bind(encodeShortJump, _1, _2, op);
  table["JMP"] = encodeJmp;
  table["CALL"] = encodeCall;
  table["RET"] = std::bind(encodeRet, _1, _2, -1);
  table["RETN"] = std::bind(encodeRet, _1, _2, 0);
  table["RETF"] = std::bind(encodeRet, _1, _2, 1);
  table["INT"] = encodeInt;
  const std::pair<const char*, std::vector<int>> fixed[] = {
      {"NOP", {0x90}},   {"CBW", {0x98}},       {"CWD", {0x99}},      {"CLC", {0xF8}},
      {"STC", {0xF9}},   {"CMC", {0xF5}},       {"CLI", {0xFA}},      {"STI", {0xFB}},
      {"CLD", {0xFC}},   {"STD", {0xFD}},       {"HLT", {0xF4}},      {"PUSHF", {0x9C}},
      {"POPF", {0x9D}},  {"SAHF", {0x9E}},      {"LAHF", {0x9F}},     {"LODSB", {0xAC}},
      {"LODSW", {0xAD}}, {"STOSB", {0xAA}},     {"STOSW", {0xAB}},    {"MOVSB", {0xA4}},
      {"MOVSW", {0xA5}}, {"CMPSB", {0xA6}},     {"CMPSW", {0xA7}},    {"SCASB", {0xAE}},
      {"SCASW", {0xAF}}, {"IRET", {0xCF}},      {"XLAT", {0xD7}},     {"XLATB", {0xD7}},
      {"INTO", {0xCE}},  {"AAA", {0x37}},       {"AAS", {0x3F}},      {"DAA", {0x27}},
      {"DAS", {0x2F}},   {"AAM", {0xD4, 0x0A}}, {"AAD", {0xD5, 0x0A}}};
  for (const auto& [name, bytes] : fixed) table[name] = std::bind(encodeFixed, _1, _2, bytes);
  return table;
}

const std::map<std::string, Handler>& instructionTable() {
  static const std::map<std::string, Handler> table = buildTable();
  return table;
}

}  // namespace

bool isKnownMnemonic(const std::string& mnemonic) { return instructionTable().contains(mnemonic); }

bool isSizedJump(const Instruction& in) {
  if (in.mnemonic != "JMP" || in.operands.size() != 1) return false;
  const Operand& op = in.operands[0];
  return isTarget(op) && !op.shortJump && !isFarProcedure(op);
}

Encoded encodeInstruction(const Instruction& in, const Program& program, int segment, uint32_t here,
                          bool sizing) {
  Writer writer(program, segment, here, sizing);
  try {
    instructionTable().at(in.mnemonic)(writer, in);
  } catch (const EncodeError& e) {
    Encoded failed;
    failed.error = e.what();
    failed.outOfReach = dynamic_cast<const ReachError*>(&e) != nullptr;
    return failed;
  }
  return std::move(writer.result());
}

}  // namespace dosasm
