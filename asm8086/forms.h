// The 8086 instruction table: one row per instruction form, with its
// mnemonic, the kinds of operand it takes, its encoding and so its size.
// dosasm encodes through the rows; the compiler sizes its lines through them.
#pragma once

#include <cstdint>
#include <string_view>

namespace asm8086 {

// An operand as the table sees it, once its names are known.
enum class OperandType : std::uint8_t {
  kNone,
  kRegister,         // a general register
  kSegmentRegister,  // ES, CS, SS, DS
  kImmediate,        // a constant, an offset or a segment frame
  kMemory,
  kTarget,  // a label or procedure named by a jump or call
};

struct Operand {
  OperandType type = OperandType::kNone;
  int code = 0;               // registers: the number; memory: the r/m field
  int size = 0;               // registers 1 or 2; memory 0 (not known), 1 or 2
  int displacement = 0;       // memory: bytes of displacement after ModRM (0, 1, 2)
  bool direct = false;        // memory addressed by its displacement alone
  int prefix = 0;             // memory: a segment override byte, 0 for none
  bool address = false;       // an immediate that is an offset or a segment frame
  bool relocated = false;     // an immediate (or a far target) holding a segment frame
  int segment = -1;           // the segment whose frame a relocated word holds
  std::int64_t frame = 0;     // far targets: that frame
  bool far = false;           // targets: a far procedure
  bool short_jump = false;    // targets: written "short NAME"
  bool within_reach = false;  // targets: a jmp may take the 2-byte form here
  std::int64_t value = 0;     // immediates: the value; memory: the displacement; targets: offset
};

// A memory operand from what its address names: the base and index
// registers, whether a name stands in it (its offset is a word), and the
// constant added. The r/m field and displacement bytes follow from these.
constexpr Operand MemoryOperand(bool bx, bool bp, bool si, bool di, bool named,
                                std::int64_t displacement) {
  Operand op;
  op.type = OperandType::kMemory;
  op.value = displacement;
  if (!bx && !bp && !si && !di) {
    op.direct = true;
    op.code = 6;
    op.displacement = 2;
    return op;
  }
  if (bx) {
    op.code = si ? 0 : di ? 1 : 7;
  } else if (bp) {
    op.code = si ? 2 : di ? 3 : 6;
  } else {
    op.code = si ? 4 : 5;
  }
  if (named || displacement < -128 || displacement > 127) {
    op.displacement = 2;
  } else if (displacement == 0 && op.code != 6) {
    op.displacement = 0;  // [BP] alone still takes a displacement byte
  } else {
    op.displacement = 1;
  }
  return op;
}

// The checks that belong to a mnemonic before a form is chosen.
enum class Group : std::uint8_t {
  kMov,
  kArithmetic,
  kTest,
  kXchg,
  kUnary,
  kIncDec,
  kPush,
  kPop,
  kLea,
  kShift,
  kShortJump,
  kJmp,
  kCall,
  kRet,
  kInt,
  kFixed,
};

// What an operand of a form must be.
enum class Slot : std::uint8_t {
  kNone,
  kReg,       // a general register
  kReg16,     // a word register
  kAcc,       // AL or AX
  kAcc16,     // AX
  kCL,        // CL
  kSeg,       // a segment register
  kSegNotCS,  // a segment register that may be loaded
  kRm,        // a general register or memory
  kRm16,      // a word register, or memory that is not a byte
  kMem,       // memory
  kMem16,     // memory that is not a byte
  kDirect,    // memory addressed by its displacement alone
  kImm,       // a constant
  kImm8s,     // a word constant that the sign-extended byte holds
  kOne,       // the constant 1
  kThree,     // the constant 3
  kTarget,    // a label or procedure
  kNear,      // a jump target within reach, or written "short"
  kFarJump,   // a far procedure not written "short"
  kFarProc,   // a far procedure
};

// How a form is written, which gives its size.
enum class Encoding : std::uint8_t {
  kFixed,           // the opcode (and a second byte)
  kModRm,           // opcode, ModRM with the register operand (or the extension), displacement
  kModRmImm,        // the same, then a constant of the operation's size
  kModRmImm8,       // the same, then the sign-extended byte
  kRegInOpcode,     // opcode plus the register number
  kRegInOpcodeImm,  // opcode (plus 8 for a word) plus the register number, then the constant
  kAccImm,          // opcode, a constant of the operation's size
  kAccDirect,       // opcode, the address word
  kSegInOpcode,     // opcode with the segment register number in bits 3-4
  kImm8,            // opcode, a byte
  kImm16,           // opcode, a word
  kRel8,            // opcode, a byte displacement
  kRel16,           // opcode, a word displacement
  kFar,             // opcode, offset word, segment word
};

struct Form {
  std::string_view mnemonic;  // upper case
  Group group;
  Slot first;
  Slot second;
  Encoding encoding;
  std::uint8_t opcode;
  std::int8_t extension;         // ModRM reg field; -1: the register operand's number
  bool sized;                    // opcode + 1 (or + 8 with kRegInOpcodeImm) for a word operation
  std::uint8_t second_byte = 0;  // kFixed forms of two bytes
};

// The rows of one mnemonic in the table, found once by its name.
struct Mnemonic {
  Group group = Group::kFixed;
  std::uint16_t first = 0;
  std::uint16_t count = 0;
};

// The rows of a mnemonic (upper case); false for a word that is no 8086 instruction.
bool FindMnemonic(std::string_view mnemonic, Mnemonic& found);
bool FindGroup(std::string_view mnemonic, Group& group);

// The size of the operation an instruction performs, by the rule of its
// group: the common size of two operands (mov, arithmetic, test, xchg; a
// segment register makes a mov a word move), the size of the one operand
// (unary, inc/dec, shifts), a word for push and pop, 0 for the groups whose
// forms do not depend on it. A problem when the sizes disagree, none is
// known, or push or pop is given a byte.
struct OperationSize {
  enum Problem : std::uint8_t { kNone, kMismatch, kUnknown, kByteOperand };
  int bytes = 0;
  Problem problem = kNone;
};
OperationSize SizeOfOperation(Group group, const Operand* operands, int count);

// The first form of the mnemonic that takes these operands ("count" of them,
// at most two) for an operation of "size" bytes (0 when none has a size);
// null when none does.
const Form* FindForm(const Mnemonic& mnemonic, const Operand* operands, int count, int size);
const Form* FindForm(std::string_view mnemonic, const Operand* operands, int count, int size);

// Bytes of the instruction, as encoded: the size of its operation, then the
// first form that takes the operands. 0 when the operands break the group's
// size rule or no form takes them.
int InstructionBytes(const Mnemonic& mnemonic, const Operand* operands, int count);

struct Machine {
  std::uint8_t bytes[8] = {};
  int length = 0;
  int fixup = -1;             // where a segment frame word stands, -1 for none
  int fixup_segment = -1;     // the segment of that frame
  bool out_of_reach = false;  // a byte displacement that does not reach
  std::int64_t displacement = 0;
};

// Encodes the form with these operands, the instruction starting at offset "here".
Machine Encode(const Form& form, const Operand* operands, int size, std::uint32_t here);

}  // namespace asm8086
