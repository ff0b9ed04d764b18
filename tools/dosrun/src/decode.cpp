/*
 * Sizes x86 instructions by walking their bytes in encoding order: prefixes, opcode, ModRM with
 * its displacement, immediate. DecodeInstruction drives the small helpers, and each step depends
 * on the ones before it, since the prefixes set the operand and address sizes and the ModRM byte
 * can decide the immediate. EmulatorAbortsOn skips the same prefixes but matches byte patterns
 * instead of computing a length. Nothing is kept between calls.
 */
#include "decode.hpp"

namespace dosrun {
namespace {

// Segment overrides, operand size (66h), address size (67h), LOCK (F0h) and the two repeat
// prefixes.
bool IsPrefix(uint8_t b) {
  switch (b) {
    case 0x26:
    case 0x2E:
    case 0x36:
    case 0x3E:
    case 0x64:
    case 0x65:
    case 0x66:
    case 0x67:
    case 0xF0:
    case 0xF2:
    case 0xF3:
      return true;
    default:
      return false;
  }
}

// Bytes of a ModRM operand after the ModRM byte: displacement and SIB.
int ModRmExtra(const uint8_t* at, size_t available, bool address32) {
  // -1 means the bytes ran out; 0 is a valid answer, such as for a register operand (mod 3).
  if (available < 1) return -1;
  const int mod = at[0] >> 6;
  const int rm = at[0] & 7;
  if (mod == 3) return 0;
  if (!address32) {
    // With 16-bit addressing, mod 0 with rm 6 is a bare 16-bit address, not [BP]: ModRM 1Eh has
    // two more bytes.
    if (mod == 0) return rm == 6 ? 2 : 0;
    return mod == 1 ? 1 : 2;
  }
  int extra = 0;
  if (rm == 4) {
    if (available < 2) return -1;
    extra = 1;
    // A SIB base of 5 under mod 0 means no base register but a 32-bit displacement, so 5 bytes
    // follow the ModRM byte.
    if (mod == 0 && (at[1] & 7) == 5) return extra + 4;
  }
  if (mod == 0) return extra + (rm == 5 ? 4 : 0);
  return extra + (mod == 1 ? 1 : 4);
}

bool HasModRm(uint8_t op) {
  // Below 40h the opcodes come in rows of eight: the first four of a row take a ModRM byte, the
  // next two an immediate for AL or AX.
  if (op < 0x40) return (op & 7) < 4;
  switch (op) {
    case 0x62:
    case 0x63:
    case 0x69:
    case 0x6B:
    case 0xC0:
    case 0xC1:
    case 0xC4:
    case 0xC5:
    case 0xC6:
    case 0xC7:
    case 0xD0:
    case 0xD1:
    case 0xD2:
    case 0xD3:
    case 0xF6:
    case 0xF7:
    case 0xFE:
    case 0xFF:
      return true;
    default:
      return (op >= 0x80 && op <= 0x8F) || (op >= 0xD8 && op <= 0xDF);
  }
}

// Immediate bytes of a one-byte opcode; `word` is 2 or 4 by the operand size.
int ImmediateBytes(uint8_t op, uint8_t modrm, int word, bool address32) {
  if (op < 0x40 && (op & 7) == 4) return 1;
  if (op < 0x40 && (op & 7) == 5) return word;
  // Short conditional jumps, MOV to a byte register, the LOOP group with JCXZ, and IN or OUT with
  // the port number in the instruction.
  if ((op >= 0x70 && op <= 0x7F) || (op >= 0xB0 && op <= 0xB7) || (op >= 0xE0 && op <= 0xE7)) {
    return 1;
  }
  if (op >= 0xB8 && op <= 0xBF) return word;
  // MOV between AL or AX and a direct address: these bytes are an address, so 67h changes their
  // count and 66h does not.
  if (op >= 0xA0 && op <= 0xA3) return address32 ? 4 : 2;
  const int reg = (modrm >> 3) & 7;
  switch (op) {
    case 0x6A:
    case 0x6B:
    case 0x80:
    case 0x82:
    case 0x83:
    case 0xA8:
    case 0xC0:
    case 0xC1:
    case 0xC6:
    case 0xCD:
    case 0xD4:
    case 0xD5:
    case 0xEB:
      return 1;
    case 0x68:
    case 0x69:
    case 0x81:
    case 0xA9:
    case 0xC7:
    case 0xE8:
    case 0xE9:
      return word;
    case 0xC2:
    case 0xCA:
      return 2;
    case 0xC8:
      // ENTER has a 2-byte frame size and a 1-byte nesting level.
      return 3;
    case 0x9A:
    case 0xEA:
      // A far pointer is an offset of `word` bytes and a 2-byte segment.
      return word + 2;
    case 0xF6:
      // In this group only TEST (reg 0 or 1) has an immediate: F7 C0 34 12 is 4 bytes long, while
      // F7 D8 (NEG AX) is 2.
      return reg < 2 ? 1 : 0;
    case 0xF7:
      return reg < 2 ? word : 0;
    default:
      return 0;
  }
}

// Conditional jumps count too, as the straight line may end there. E4h to E7h lie between the two
// jump ranges but are IN and OUT, so they are left out.
bool EndsBlock(uint8_t op, uint8_t modrm) {
  if ((op >= 0x70 && op <= 0x7F) || (op >= 0xE0 && op <= 0xE3) || (op >= 0xE8 && op <= 0xEB)) {
    return true;
  }
  switch (op) {
    case 0x9A:
    case 0xC2:
    case 0xC3:
    case 0xCA:
    case 0xCB:
    case 0xCC:
    case 0xCD:
    case 0xCE:
    case 0xCF:
    case 0xF4:
      return true;
    case 0xFF: {
      const int reg = (modrm >> 3) & 7;
      // FFh is a call or jump for reg 2 to 5; the others are INC, DEC and PUSH.
      return reg >= 2 && reg <= 5;
    }
    default:
      return false;
  }
}

// The 0F opcodes the decoder sizes: ModRM, immediate bytes, whether a jump.
bool TwoByteForm(uint8_t op, bool& modrm, int& immediate, bool& jump, int word) {
  modrm = false;
  immediate = 0;
  jump = false;
  if (op <= 0x03 || (op >= 0x20 && op <= 0x23) || (op >= 0x40 && op <= 0x4F) ||
      (op >= 0x90 && op <= 0x9F) || (op >= 0xB0 && op <= 0xB7) || (op >= 0xBC && op <= 0xBF)) {
    modrm = true;
    return true;
  }
  if (op >= 0x80 && op <= 0x8F) {
    // The near conditional jumps, whose displacement follows the operand size, unlike the one byte
    // of 70h to 7Fh.
    immediate = word;
    jump = true;
    return true;
  }
  if (op >= 0xC8 && op <= 0xCF) return true;
  switch (op) {
    case 0x06:
    case 0x08:
    case 0x09:
    case 0x0B:
    case 0x31:
    case 0xA0:
    case 0xA1:
    case 0xA2:
    case 0xA8:
    case 0xA9:
      return true;
    case 0xA3:
    case 0xA5:
    case 0xAB:
    case 0xAD:
    case 0xAF:
    case 0xB3:
    case 0xBB:
    case 0xC0:
    case 0xC1:
      modrm = true;
      return true;
    case 0xA4:
    case 0xAC:
    case 0xBA:
      modrm = true;
      immediate = 1;
      return true;
    default:
      return false;
  }
}

}  // namespace

Decoded DecodeInstruction(const uint8_t* code, size_t available) {
  Decoded d;
  size_t at = 0;
  bool operand32 = false;
  bool address32 = false;
  // An x86 instruction is at most 15 bytes long, so a longer run of prefixes is not followed.
  while (at < available && at < 15 && IsPrefix(code[at])) {
    operand32 |= code[at] == 0x66;
    address32 |= code[at] == 0x67;
    ++at;
  }
  if (at >= available) return d;
  const int word = operand32 ? 4 : 2;
  const uint8_t op = code[at++];
  bool modrm = false;
  int immediate = 0;
  uint8_t modrm_byte = 0;
  if (op == 0x0F) {
    if (at >= available) return d;
    const uint8_t second = code[at++];
    bool jump = false;
    if (!TwoByteForm(second, modrm, immediate, jump, word)) return d;
    d.ends_block = jump;
  } else {
    modrm = HasModRm(op);
    // Only a peek: `at` stays on the ModRM byte, which is counted below. If it is missing, the 0
    // used here does no harm because the check below returns length 0.
    if (modrm && at < available) modrm_byte = code[at];
    immediate = ImmediateBytes(op, modrm_byte, word, address32);
    d.ends_block = EndsBlock(op, modrm_byte);
    d.port_io = (op >= 0xE4 && op <= 0xE7) || (op >= 0xEC && op <= 0xEF);
  }
  if (modrm) {
    if (at >= available) return d;
    const int extra = ModRmExtra(code + at, available - at, address32);
    if (extra < 0) return d;
    // The 1 is the ModRM byte itself. For 81 3E 10 00 34 12, `at` goes from 1 to 4 here, and the
    // 2-byte immediate makes the length 6.
    at += 1 + static_cast<size_t>(extra);
  }
  at += static_cast<size_t>(immediate);
  // A fresh Decoded also drops flags already set, for example port_io for an E4h whose port byte
  // is not available.
  if (at > available || at > 15) return Decoded{};
  d.length = static_cast<int>(at);
  return d;
}

}  // namespace dosrun
namespace dosrun {

// The encodings below are those a sweep over every one- and two-byte opcode
// with every prefix found (tests/abort_sweep.cpp; tests/emulator_aborts.txt
// lists them): Unicorn 2.0 aborts the process on each instead of reporting
// an invalid instruction.
std::string EmulatorAbortsOn(const uint8_t* code, size_t available) {
  size_t at = 0;
  bool lock = false;
  while (at < available && at < 15 && IsPrefix(code[at])) lock |= code[at++] == 0xF0;
  // The checks below read the opcode and the byte after it, so a lone last byte matches nothing.
  if (at + 1 >= available) return {};
  const uint8_t op = code[at];
  const uint8_t second = code[at + 1];
  // C0h and above is mod 3: FF D8 has reg 3 and a register operand, a far CALL.
  const bool register_operand = second >= 0xC0;
  const int reg = (second >> 3) & 7;
  if (op == 0xFF && register_operand && reg == 3) return "a far CALL through a register";
  if (op == 0xFF && register_operand && reg == 5) return "a far JMP through a register";
  // Whether it aborts depends on the value moved; no DOS program moves one.
  if (op == 0x0F && second == 0x23) return "MOV to a debug register";
  // The encodings from here on abort only with LOCK in front.
  if (!lock) return {};
  if (op == 0x38 || op == 0x39 || (op >= 0x80 && op <= 0x83 && reg == 7)) return "LOCK CMP";
  if (op == 0xA6 || op == 0xA7) return "LOCK CMPS";
  // After 0Fh the ModRM byte is one place further on, so `register_operand` and `reg` do not apply
  // to it.
  if (op != 0x0F || at + 2 >= available || code[at + 2] < 0xC0) return {};
  // LOCK before a bit test on a register.
  const int group_reg = (code[at + 2] >> 3) & 7;
  switch (second) {
    case 0xA3:
      return "LOCK BT on a register";
    case 0xAB:
      return "LOCK BTS on a register";
    case 0xB3:
      return "LOCK BTR on a register";
    case 0xBB:
      return "LOCK BTC on a register";
    case 0xBA: {
      static const char* const kNames[4] = {"LOCK BT on a register", "LOCK BTS on a register",
                                            "LOCK BTR on a register", "LOCK BTC on a register"};
      // For 0F BA the reg field picks the operation, 4 to 7: 0F BA E0 has reg 4, the first name.
      return group_reg >= 4 ? kNames[group_reg - 4] : std::string();
    }
    default:
      return {};
  }
}

}  // namespace dosrun
