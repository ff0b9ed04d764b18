/*
 * Encodes one instruction at a time with the help of the asm8086 instruction table. The mnemonic's
 * group selects the operand checks; then the operands are translated to the table's own type, the
 * operation size is settled, a matching form is looked up and its bytes are produced. The checks
 * run first so that a mistake gets a message of its own instead of the general one for a missing
 * form. Failures travel as exceptions inside and leave encodeInstruction as an error text. Nothing
 * is kept between calls: addresses come from the Program and the arguments.
 */
#include "encoder.hpp"

#include <stdexcept>

#include "asm8086/forms.h"

namespace dosasm {
namespace {

// Thrown by the checks and by encode(), and caught in encodeInstruction.
struct EncodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A type of its own so that encodeInstruction can tell a jump that is too far from an operand that
// is wrong. It derives from EncodeError so that one catch takes both.
struct ReachError : EncodeError {
  using EncodeError::EncodeError;
};

bool isRegister(const Operand& op) { return op.kind == OperandKind::Register; }
bool isMemory(const Operand& op) { return op.kind == OperandKind::Memory; }
bool isImmediate(const Operand& op) { return op.kind == OperandKind::Immediate; }
bool isTarget(const Operand& op) { return op.kind == OperandKind::Target; }
bool isSegmentRegister(const Operand& op) {
  return isRegister(op) && op.reg.cls == RegClass::kSegment;
}
bool isWordRegister(const Operand& op) { return isRegister(op) && op.reg.cls == RegClass::kWord; }
bool isRegisterOrMemory(const Operand& op) {
  return (isRegister(op) && !isSegmentRegister(op)) || isMemory(op);
}
bool isWordRegisterOrMemory(const Operand& op) {
  // Memory is turned down only if its size is a byte; any other size passes here and is left to
  // operationSize().
  return isWordRegister(op) || (isMemory(op) && op.size != 1);
}
bool isFarProcedure(const Operand& op) {
  // Relies on a Target operand having a symbol, as do the other uses of op.symbol for targets,
  // which do not test for null.
  return isTarget(op) && op.symbol->kind == SymbolKind::Procedure &&
         op.symbol->distance == Distance::Far;
}

// ---------------------------------------------------------------------------
// The checks of each group of mnemonics, with the messages for what the 8086
// cannot do. The operation's size follows from the group's rule in the
// instruction table (asm8086::SizeOfOperation).

void requireCount(const Instruction& in, size_t count) {
  // The checks index into in.operands, so the count has to be verified before any operand is
  // looked at.
  if (in.operands.size() != count) {
    throw EncodeError(in.mnemonic + " takes " + std::to_string(count) + " operand" +
                      (count == 1 ? "" : "s"));
  }
}

void rejectCodeLabels(const Instruction& in) {
  for (const auto& op : in.operands) {
    if (isTarget(op)) {
      throw EncodeError("'" + op.symbol->name + "' is a code label, not a variable or constant");
    }
  }
}

// The operands of an instruction that takes data (no code labels), "count" of them.
void requireData(const Instruction& in, size_t count) {
  requireCount(in, count);
  rejectCodeLabels(in);
}

void checkDestinationAndSource(const Operand& dst, const Operand& src) {
  if (isImmediate(dst)) throw EncodeError("a constant cannot be a destination");
  // An 8086 instruction has a single ModRM byte, which can describe only one memory operand.
  if (isMemory(dst) && isMemory(src)) throw EncodeError("both operands cannot be memory");
}

void checkGeneral(const Operand& op) {
  if (isSegmentRegister(op)) throw EncodeError("a segment register cannot be used here");
}

void checkSegmentMove(const Operand& dst, const Operand& src) {
  if (isSegmentRegister(dst)) {
    // Code 1 is CS in the 8086 numbering ES, CS, SS, DS.
    if (dst.reg.code == 1) throw EncodeError("CS cannot be loaded with mov");
    // Also refuses a constant or another segment register as the source: "mov ds, 5" and "mov es,
    // ds" both have to go through a word register.
    if (!isWordRegisterOrMemory(src)) {
      throw EncodeError("a segment register is loaded from a word register or memory word");
    }
    return;
  }
  // Reached when only the source is a segment register.
  if (!isWordRegisterOrMemory(dst)) {
    throw EncodeError("a segment register is stored to a word register or memory word");
  }
}

void checkMov(const Instruction& in) {
  requireData(in, 2);
  const Operand& dst = in.operands[0];
  const Operand& src = in.operands[1];
  checkDestinationAndSource(dst, src);
  if (isSegmentRegister(dst) || isSegmentRegister(src)) checkSegmentMove(dst, src);
}

// Arithmetic and test: registers, memory or a constant.
void checkPair(const Instruction& in) {
  requireData(in, 2);
  const Operand& dst = in.operands[0];
  const Operand& src = in.operands[1];
  checkDestinationAndSource(dst, src);
  checkGeneral(dst);
  checkGeneral(src);
}

void checkXchg(const Instruction& in) {
  requireData(in, 2);
  const Operand& a = in.operands[0];
  const Operand& b = in.operands[1];
  // xchg writes both operands, so each condition is applied to both sides and not just to the
  // first.
  checkGeneral(a);
  checkGeneral(b);
  if (isImmediate(a) || isImmediate(b)) throw EncodeError("xchg takes no constant");
  if (isMemory(a) && isMemory(b)) throw EncodeError("both operands cannot be memory");
}

// not, neg, mul, imul, div, idiv, inc, dec: one register or memory operand.
void checkSingle(const Instruction& in) {
  requireData(in, 1);
  const Operand& op = in.operands[0];
  if (!isRegisterOrMemory(op)) throw EncodeError(in.mnemonic + " needs a register or memory");
}

void checkPushPop(const Instruction& in, bool push) {
  requireData(in, 1);
  const Operand& op = in.operands[0];
  if (isSegmentRegister(op)) {
    // The rule is one-sided: CS may be pushed but not popped. The other segment registers go both
    // ways.
    if (!push && op.reg.code == 1) throw EncodeError("CS cannot be popped");
    return;
  }
  if (isImmediate(op)) throw EncodeError("the 8086 cannot push a constant");
}

void checkLea(const Instruction& in) {
  requireData(in, 2);
  if (!isWordRegister(in.operands[0]) || !isMemory(in.operands[1])) {
    throw EncodeError("lea needs a word register and a memory operand");
  }
}

// rol, ror, rcl, rcr, shl/sal, shr, sar: by 1 or by CL.
void checkShift(const Instruction& in) {
  requireData(in, 2);
  const Operand& op = in.operands[0];
  const Operand& count = in.operands[1];
  if (!isRegisterOrMemory(op)) throw EncodeError(in.mnemonic + " needs a register or memory");
  // Code 1 among the byte registers is CL.
  const bool byCl = isRegister(count) && count.reg == Register{RegClass::kByte, 1};
  // The 1 must be a plain number. An offset or a segment value is not accepted even if it would
  // come out as 1, because it depends on the layout of the program.
  const bool byOne =
      isImmediate(count) && !count.symbol && count.segmentValue < 0 && count.constant == 1;
  if (!byCl && !byOne) throw EncodeError("the 8086 shifts by 1 or by CL only");
}

// The target of a near jump must lie in the segment of the jump.
void checkNearTarget(const Operand& target, int segment) {
  // A near jump changes only IP and leaves CS alone, so it cannot reach a label in another
  // segment.
  if (target.symbol->segment != segment) {
    throw EncodeError("jump target '" + target.symbol->name + "' is in another segment");
  }
}

void checkShortJump(const Instruction& in, int segment) {
  requireCount(in, 1);
  const Operand& op = in.operands[0];
  if (!isTarget(op)) throw EncodeError(in.mnemonic + " needs a label");
  checkNearTarget(op, segment);
}

// jmp and call: a label, or a word register or memory word to go through.
void checkTransfer(const Instruction& in, int segment, bool call) {
  requireCount(in, 1);
  const Operand& op = in.operands[0];
  if (!isTarget(op)) {
    if (!isWordRegisterOrMemory(op)) {
      throw EncodeError("an indirect jump or call needs a word register or memory word");
    }
    return;
  }
  // A far procedure is reached by a far transfer, which may cross segments. "jmp short" to one is
  // the exception: it remains a near jump and must stay within the segment. For a call the short
  // mark makes no difference.
  const bool far = isFarProcedure(op) && (call || !op.shortJump);
  if (!far) checkNearTarget(op, segment);
}

void checkRet(const Instruction& in) {
  if (in.operands.size() > 1) throw EncodeError(in.mnemonic + " takes at most one operand");
  // Without an operand there is nothing to check. The value of a count is checked in encode(),
  // where the kImm16 form requires it to fit in a word.
  if (in.operands.empty()) return;
  const Operand& count = in.operands[0];
  if (!isImmediate(count) || count.segmentValue >= 0) throw EncodeError("ret takes a constant");
}

void checkInt(const Instruction& in) {
  requireCount(in, 1);
  const Operand& op = in.operands[0];
  if (!isImmediate(op) || op.symbol || op.segmentValue >= 0) {
    throw EncodeError("int takes a constant");
  }
  // The number is stored in a single byte and has no signed reading, so -1 is refused here
  // although a byte constant elsewhere may be -1.
  if (op.constant < 0 || op.constant > 255) throw EncodeError("interrupt number out of range");
}

void checkOperands(asm8086::Group group, const Instruction& in, int segment) {
  using asm8086::Group;
  // Only jumps and calls need the segment of the instruction, to compare it with that of their
  // target.
  switch (group) {
    case Group::kMov:
      return checkMov(in);
    case Group::kArithmetic:
    case Group::kTest:
      return checkPair(in);
    case Group::kXchg:
      return checkXchg(in);
    case Group::kUnary:
    case Group::kIncDec:
      return checkSingle(in);
    case Group::kPush:
    case Group::kPop:
      return checkPushPop(in, group == Group::kPush);
    case Group::kLea:
      return checkLea(in);
    case Group::kShift:
      return checkShift(in);
    case Group::kShortJump:
      return checkShortJump(in, segment);
    case Group::kJmp:
    case Group::kCall:
      return checkTransfer(in, segment, group == Group::kCall);
    case Group::kRet:
      return checkRet(in);
    case Group::kInt:
      return checkInt(in);
    case Group::kFixed:
      requireCount(in, 0);
      return;
  }
}

// The operation's size by the group's rule, with the message for operands that break it.
int operationSize(asm8086::Group group, const Instruction& in, const asm8086::Operand* ops,
                  int count) {
  // The table applies the rule; this function only words the problem. A mismatch message names the
  // sizes of ops[0] and ops[1], so it supposes two operands.
  const asm8086::OperationSize size = asm8086::SizeOfOperation(group, ops, count);
  if (size.problem == asm8086::OperationSize::kByteOperand) {
    throw EncodeError(in.mnemonic + " takes a word operand");
  }
  if (size.problem == asm8086::OperationSize::kMismatch) {
    auto name = [](int bytes) { return bytes == 1 ? "byte" : "word"; };
    throw EncodeError(std::string("operand sizes do not match: a ") + name(ops[0].size) +
                      " and a " + name(ops[1].size));
  }
  if (size.problem == asm8086::OperationSize::kUnknown) {
    throw EncodeError("operand size is not known: write byte ptr or word ptr");
  }
  return size.bytes;
}

// A constant written in a form that holds it in "size" bytes.
void checkImmediate(const Operand& imm, int size) {
  // Segment values and offsets are 16-bit quantities whose value depends on the layout, so only
  // the operand size is checked for them. Plain numbers may be signed or unsigned: for a byte, -1
  // and 255 both pass and 256 does not.
  if (imm.segmentValue >= 0) {
    if (size != 2) throw EncodeError("a segment value needs a word operand");
    return;
  }
  if (imm.symbol) {
    if (size != 2) throw EncodeError("an offset needs a word operand");
    return;
  }
  const int64_t v = imm.constant;
  if (size == 1 && (v < -128 || v > 255)) {
    throw EncodeError("constant " + std::to_string(v) + " does not fit in a byte");
  }
  if (size == 2 && (v < -32768 || v > 65535)) {
    throw EncodeError("constant " + std::to_string(v) + " does not fit in a word");
  }
}

// ---------------------------------------------------------------------------
// The operands as the instruction table takes them.

asm8086::Operand tableOperand(const Operand& op, const Instruction& in, const Program& program) {
  asm8086::Operand t;
  switch (op.kind) {
    case OperandKind::Register:
      t.type = isSegmentRegister(op) ? asm8086::OperandType::kSegmentRegister
                                     : asm8086::OperandType::kRegister;
      t.code = op.reg.code;
      t.size = registerBytes(op.reg);
      return t;
    case OperandKind::Memory: {
      bool bx = false, bp = false, si = false, di = false;
      // Collecting the registers as flags makes their order irrelevant, so [si+bx] and [bx+si]
      // give the same operand.
      for (const Register& r : op.regs) {
        bx = bx || r == kBX;
        bp = bp || r == kBP;
        si = si || r == kSI;
        di = di || r == kDI;
      }
      t = asm8086::MemoryOperand(bx, bp, si, di, op.symbol != nullptr, op.constant);
      const int64_t base = op.symbol ? program.offsetOf(*op.symbol) : 0;
      // Addresses wrap within the segment: a variable at offset 10 with a constant of -12 gives
      // -2, which becomes 65534 (FFFEh).
      t.value = (base + op.constant) & 0xFFFF;
      t.size = op.size;
      t.prefix = op.prefix;
      return t;
    }
    case OperandKind::Immediate:
      t.type = asm8086::OperandType::kImmediate;
      t.address = op.symbol != nullptr || op.segmentValue >= 0;
      if (op.segmentValue >= 0) {
        // A segment value depends on where DOS loads the program. It is therefore marked as
        // relocated and carries its segment, so that a fixup can be recorded for it.
        t.relocated = true;
        t.segment = op.segmentValue;
        t.value = program.frameOf(op.segmentValue);
      } else if (op.symbol) {
        t.value = (program.offsetOf(*op.symbol) + op.constant) & 0xFFFF;
      } else {
        t.value = op.constant;
      }
      return t;
    case OperandKind::Target:
      t.type = asm8086::OperandType::kTarget;
      t.value = program.offsetOf(*op.symbol) + op.constant;
      t.far = isFarProcedure(op);
      t.short_jump = op.shortJump;
      // A jump with nearJump set is presented to the table as not within reach, so that the lookup
      // can tell it from one that may still be short.
      t.within_reach = !in.nearJump;
      t.segment = op.symbol->segment;
      // A far target needs its segment's frame besides the offset; both are filled in for near
      // targets too.
      t.frame = program.frameOf(op.symbol->segment);
      return t;
  }
  return t;
}

ReachError outOfRange(int64_t displacement) {
  // Expects a displacement outside the signed byte range of -128 to 127. 130 is too far by 130 -
  // 127 = 3 bytes, and -130 by -128 + 130 = 2.
  const int64_t by = displacement > 127 ? displacement - 127 : -128 - displacement;
  return ReachError("jump destination too far by " + std::to_string(by) + " byte" +
                    (by == 1 ? "" : "s"));
}

// In these encodings the constant is the second operand and is as wide as the operation, which is
// why encode() checks operands[1] against the operation's size.
bool takesSizedImmediate(asm8086::Encoding encoding) {
  return encoding == asm8086::Encoding::kRegInOpcodeImm ||
         encoding == asm8086::Encoding::kModRmImm || encoding == asm8086::Encoding::kAccImm;
}

Encoded encode(const Instruction& in, const Program& program, int segment, uint32_t here,
               bool sizing) {
  asm8086::Group group;
  if (!asm8086::FindGroup(in.mnemonic, group)) throw EncodeError("unknown instruction");
  // Must precede the filling of ops below: the checks let at most two operands through, which is
  // all that array can hold.
  checkOperands(group, in, segment);
  // ret is the near or the far return by the procedure it stands in.
  std::string mnemonic = in.mnemonic;
  // Only the local copy is changed, so messages still show the mnemonic as it was written.
  if (mnemonic == "RET") mnemonic = in.procDistance == Distance::Far ? "RETF" : "RETN";
  asm8086::Operand ops[2];
  const int count = static_cast<int>(in.operands.size());
  for (int i = 0; i < count; ++i) ops[i] = tableOperand(in.operands[i], in, program);
  const int size = operationSize(group, in, ops, count);
  const asm8086::Form* form = asm8086::FindForm(mnemonic, ops, count, size);
  if (!form) throw EncodeError("the 8086 has no " + in.mnemonic + " with these operands");
  if (takesSizedImmediate(form->encoding)) checkImmediate(in.operands[1], size);
  // Here the constant is the first operand and a word, whatever size the operation has.
  if (form->encoding == asm8086::Encoding::kImm16) checkImmediate(in.operands[0], 2);
  const asm8086::Machine machine = asm8086::Encode(*form, ops, size, here);
  // While sizing, a jump that is too far is let through and its bytes are returned, so the caller
  // can measure an instruction before addresses are final. Otherwise it is an error.
  if (machine.out_of_reach && !sizing) throw outOfRange(machine.displacement);
  Encoded result;
  result.bytes.assign(machine.bytes, machine.bytes + machine.length);
  // A negative fixup means that nothing needs relocation. Otherwise it is the position of the
  // segment word within this instruction's bytes, not within the segment.
  if (machine.fixup >= 0) {
    result.fixups.push_back({static_cast<uint32_t>(machine.fixup), machine.fixup_segment});
  }
  return result;
}

}  // namespace

// Lets the first pass refuse an unknown mnemonic at its own line, before the operands are parsed.
bool isKnownMnemonic(const std::string& mnemonic) {
  asm8086::Group group;
  return asm8086::FindGroup(mnemonic, group);
}

// True for a direct jmp whose length is still open between short and near. A jmp marked short, a
// jump to a far procedure and an indirect jump are excluded, since distance has no say in their
// form.
bool isSizedJump(const Instruction& in) {
  if (in.mnemonic != "JMP" || in.operands.size() != 1) return false;
  const Operand& op = in.operands[0];
  return isTarget(op) && !op.shortJump && !isFarProcedure(op);
}

Encoded encodeInstruction(const Instruction& in, const Program& program, int segment, uint32_t here,
                          bool sizing) {
  try {
    return encode(in, program, segment, here, sizing);
  } catch (const EncodeError& e) {
    Encoded failed;
    failed.error = e.what();
    failed.outOfReach = dynamic_cast<const ReachError*>(&e) != nullptr;
    return failed;
  }
}

}  // namespace dosasm
