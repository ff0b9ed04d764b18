#include "machine.hpp"

#include <unicorn/unicorn.h>

#include <cstdio>
#include <stdexcept>

namespace dosrun {
namespace {

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

}  // namespace

int ExitCodeOf(Stop stop, int program_code) {
  switch (stop) {
    case Stop::kExited:
      return program_code;
    case Stop::kUnsupported:
      return 3;
    case Stop::kInvalidInstruction:
      return 4;
    case Stop::kStepLimit:
      return 5;
    case Stop::kDivisionByZero:
      return 6;
    case Stop::kKeysExhausted:
      return 7;
    case Stop::kInterrupted:
      return 130;
  }
  return 1;
}

struct MachineHooks {
  static void Interrupt(uc_engine*, uint32_t number, void* self) {
    static_cast<Machine*>(self)->Interrupt(number);
  }
  static uint32_t PortIn(uc_engine*, uint32_t port, int, void* self) {
    auto* m = static_cast<Machine*>(self);
    m->ReadRegisters();
    m->served_ip_ = m->Reg(UC_X86_REG_IP);
    m->Halt(Stop::kUnsupported,
            "port input (IN from port " + Hex(port, 4) + "h) is not emulated, at " + m->Where());
    return 0;
  }
  static void PortOut(uc_engine*, uint32_t port, int, uint32_t, void* self) {
    auto* m = static_cast<Machine*>(self);
    m->ReadRegisters();
    m->served_ip_ = m->Reg(UC_X86_REG_IP);
    m->Halt(Stop::kUnsupported,
            "port output (OUT to port " + Hex(port, 4) + "h) is not emulated, at " + m->Where());
  }
  static void Block(uc_engine*, uint64_t, uint32_t, void* self) {
    auto* m = static_cast<Machine*>(self);
    if ((++m->blocks_ & 0x3FF) == 0 && !m->stopped_ && m->pulse_) m->pulse_();
  }
};

Machine::Machine(KeySource& keys, std::function<void(const uint8_t*, size_t)> output,
                 std::function<void()> flush)
    : keys_(keys),
      output_(std::move(output)),
      flush_(std::move(flush)),
      memory_(kMemoryBytes, 0),
      video_(memory_.data()) {
  video_.Reset();
  if (uc_open(UC_ARCH_X86, UC_MODE_16, &uc_) != UC_ERR_OK) {
    throw std::runtime_error("the Unicorn CPU emulator could not start");
  }
  if (uc_mem_map_ptr(uc_, 0, kMemoryBytes, UC_PROT_ALL, memory_.data()) != UC_ERR_OK) {
    throw std::runtime_error("the Unicorn CPU emulator could not map memory");
  }
  uc_hook hook;
  uc_hook_add(uc_, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&MachineHooks::Interrupt), this, 1,
              0);
  uc_hook_add(uc_, &hook, UC_HOOK_INSN, reinterpret_cast<void*>(&MachineHooks::PortIn), this, 1, 0,
              UC_X86_INS_IN);
  uc_hook_add(uc_, &hook, UC_HOOK_INSN, reinterpret_cast<void*>(&MachineHooks::PortOut), this, 1, 0,
              UC_X86_INS_OUT);
}

void Machine::SetPulse(std::function<void()> pulse) {
  const bool hooked = static_cast<bool>(pulse_);
  pulse_ = std::move(pulse);
  if (hooked || !pulse_) return;
  uc_hook hook;
  uc_hook_add(uc_, &hook, UC_HOOK_BLOCK, reinterpret_cast<void*>(&MachineHooks::Block), this, 1, 0);
}

Machine::~Machine() {
  if (uc_) uc_close(uc_);
}

uint16_t Machine::Reg(int id) const {
  switch (id) {
    case UC_X86_REG_AX:
      return ax_;
    case UC_X86_REG_BX:
      return bx_;
    case UC_X86_REG_CX:
      return cx_;
    case UC_X86_REG_DX:
      return dx_;
    case UC_X86_REG_DS:
      return ds_;
    case UC_X86_REG_CS:
      return cs_;
    case UC_X86_REG_IP:
      return ip_;
    default:
      break;
  }
  uint64_t value = 0;
  uc_reg_read(uc_, id, &value);
  return static_cast<uint16_t>(value);
}

void Machine::SetReg(int id, uint16_t value) {
  uint64_t wide = value;
  uc_reg_write(uc_, id, &wide);
  switch (id) {
    case UC_X86_REG_AX:
      ax_ = value;
      break;
    case UC_X86_REG_BX:
      bx_ = value;
      break;
    case UC_X86_REG_CX:
      cx_ = value;
      break;
    case UC_X86_REG_DX:
      dx_ = value;
      break;
    case UC_X86_REG_DS:
      ds_ = value;
      break;
    case UC_X86_REG_CS:
      cs_ = value;
      break;
    case UC_X86_REG_IP:
      ip_ = value;
      break;
    default:
      break;
  }
}

void Machine::ReadRegisters() {
  int ids[] = {UC_X86_REG_AX, UC_X86_REG_BX, UC_X86_REG_CX, UC_X86_REG_DX,
               UC_X86_REG_DS, UC_X86_REG_CS, UC_X86_REG_IP};
  uint64_t values[7] = {};
  void* slots[7];
  for (int i = 0; i < 7; ++i) slots[i] = &values[i];
  uc_reg_read_batch(uc_, ids, slots, 7);
  ax_ = static_cast<uint16_t>(values[0]);
  bx_ = static_cast<uint16_t>(values[1]);
  cx_ = static_cast<uint16_t>(values[2]);
  dx_ = static_cast<uint16_t>(values[3]);
  ds_ = static_cast<uint16_t>(values[4]);
  cs_ = static_cast<uint16_t>(values[5]);
  ip_ = static_cast<uint16_t>(values[6]);
}

void Machine::SetLow(int id, uint8_t value) {
  SetReg(id, static_cast<uint16_t>((Reg(id) & 0xFF00) | value));
}

void Machine::SetHigh(int id, uint8_t value) {
  SetReg(id, static_cast<uint16_t>((Reg(id) & 0x00FF) | (value << 8)));
}

bool Machine::Load(const MzImage& image, std::string& error) {
  const uint32_t base = static_cast<uint32_t>(kLoadSegment) * 16;
  const uint32_t top = 0xA0000;  // conventional memory ends below the video window
  const uint64_t needed = image.module.size() + static_cast<uint64_t>(image.min_alloc) * 16;
  if (base + needed > top) {
    error = "program too large: it needs " + std::to_string(needed) + " bytes, " +
            std::to_string(top - base) + " are free";
    return false;
  }
  std::copy(image.module.begin(), image.module.end(), memory_.begin() + base);
  for (const Relocation& r : image.relocations) {
    const uint32_t at = base + static_cast<uint32_t>(r.segment) * 16 + r.offset;
    const uint16_t word = static_cast<uint16_t>(memory_[at] | (memory_[at + 1] << 8));
    const uint16_t fixed = static_cast<uint16_t>(word + kLoadSegment);
    memory_[at] = static_cast<uint8_t>(fixed);
    memory_[at + 1] = static_cast<uint8_t>(fixed >> 8);
  }
  // The program segment prefix: INT 20h at its start, the end of memory, and
  // an empty command tail.
  uint8_t* psp = memory_.data() + static_cast<uint32_t>(kPspSegment) * 16;
  psp[0] = 0xCD;
  psp[1] = 0x20;
  psp[2] = 0x00;
  psp[3] = 0xA0;
  psp[0x80] = 0;
  psp[0x81] = 0x0D;

  entry_cs_ = static_cast<uint16_t>(image.cs + kLoadSegment);
  entry_ip_ = image.ip;
  SetReg(UC_X86_REG_SS, static_cast<uint16_t>(image.ss + kLoadSegment));
  SetReg(UC_X86_REG_SP, image.sp);
  SetReg(UC_X86_REG_DS, kPspSegment);
  SetReg(UC_X86_REG_ES, kPspSegment);
  SetReg(UC_X86_REG_CS, entry_cs_);
  SetReg(UC_X86_REG_IP, entry_ip_);
  for (int id : {UC_X86_REG_AX, UC_X86_REG_BX, UC_X86_REG_CX, UC_X86_REG_DX, UC_X86_REG_SI,
                 UC_X86_REG_DI, UC_X86_REG_BP}) {
    SetReg(id, 0);
  }
  SetReg(UC_X86_REG_FLAGS, 0x0202);
  return true;
}

void Machine::Halt(Stop stop, std::string message) {
  if (stopped_) return;
  stopped_ = true;
  outcome_.stop = stop;
  outcome_.message = std::move(message);
  uc_emu_stop(uc_);
}

std::string Machine::Where() const { return Hex(Reg(UC_X86_REG_CS), 4) + ":" + Hex(served_ip_, 4); }

void Machine::Print(uint8_t ch) {
  output_(&ch, 1);
  ShowOnConsole(ch);
}

// DOS's console writes through the BIOS teletype and expands a TAB there into
// blanks up to the next column that is a multiple of 8; the output stream
// keeps the TAB.
void Machine::ShowOnConsole(uint8_t ch) {
  if (ch != '\t') {
    video_.Teletype(ch);
    return;
  }
  do {
    video_.Teletype(' ');
  } while (video_.CursorColumn() % 8 != 0);
}

void Machine::Interrupt(uint32_t number) {
  if (stopped_) return;
  ReadRegisters();
  // For INT n the CPU reports the address after the instruction; for a CPU
  // exception (divide error) the address of the faulting instruction.
  const uint16_t ip = Reg(UC_X86_REG_IP);
  const uint32_t at = static_cast<uint32_t>(Reg(UC_X86_REG_CS)) * 16;
  const bool int_instruction = ip >= 2 && memory_[at + static_cast<uint16_t>(ip - 2)] == 0xCD &&
                               memory_[at + static_cast<uint16_t>(ip - 1)] == number;
  served_ip_ = int_instruction ? static_cast<uint16_t>(ip - 2) : ip;
  if (number == 0 && !int_instruction) {
    Halt(Stop::kDivisionByZero, "division by zero (divide error, INT 0) at " + Where());
    return;
  }
  switch (number) {
    case 0x21:
      Dos();
      return;
    case 0x10:
      Bios();
      return;
    case 0x20:
      outcome_.program_code = 0;
      Halt(Stop::kExited, "");
      return;
    default:
      break;
  }
  if (!int_instruction && number < 0x20) {
    Halt(Stop::kInvalidInstruction, "CPU exception " + Hex(number, 2) + "h at " + Where());
    return;
  }
  Halt(Stop::kUnsupported, "unsupported interrupt INT " + Hex(number, 2) +
                               "h (AH=" + Hex(High(UC_X86_REG_AX), 2) + "h) at " + Where());
}

void Machine::Dos() {
  const uint8_t ah = High(UC_X86_REG_AX);
  switch (ah) {
    case 0x02: {
      const uint8_t ch = Low(UC_X86_REG_DX);
      Print(ch);
      SetLow(UC_X86_REG_AX, ch);
      return;
    }
    case 0x09: {
      const uint32_t segment = static_cast<uint32_t>(Reg(UC_X86_REG_DS)) * 16;
      const uint16_t start = Reg(UC_X86_REG_DX);
      std::vector<uint8_t> text;
      for (uint32_t n = 0; n < 0x10000; ++n) {
        const uint8_t ch = memory_[segment + static_cast<uint16_t>(start + n)];
        if (ch == '$') {
          if (!text.empty()) output_(text.data(), text.size());
          for (uint8_t c : text) ShowOnConsole(c);
          SetLow(UC_X86_REG_AX, '$');
          return;
        }
        text.push_back(ch);
      }
      Halt(Stop::kUnsupported, "INT 21h AH=09h at " + Where() + ": no \"$\" ends the string at " +
                                   Hex(Reg(UC_X86_REG_DS), 4) + ":" + Hex(start, 4));
      return;
    }
    case 0x0C: {
      const uint8_t al = Low(UC_X86_REG_AX);
      if (al != 0x01) {
        Halt(Stop::kUnsupported, "unsupported DOS call INT 21h AH=0Ch with AL=" + Hex(al, 2) +
                                     "h at " + Where() + " (only AL=01h is provided)");
        return;
      }
      // The keys stand for what is typed while the program waits, so the
      // flush of the keyboard buffer discards none of them.
      if (flush_) flush_();
      uint8_t key = 13;
      const std::optional<uint8_t> next = keys_.Next();
      if (stopped_) return;  // ended while the key was awaited (Ctrl-C, the window closed)
      if (next) {
        key = *next;
      } else if (++reads_after_end_ > limits_.max_reads_after_end) {
        Halt(Stop::kKeysExhausted, "the typed input ended and the program went on reading keys (" +
                                       std::to_string(limits_.max_reads_after_end) +
                                       " reads answered with Enter), at " + Where());
        return;
      }
      Print(key);
      SetLow(UC_X86_REG_AX, key);
      return;
    }
    case 0x4C:
      outcome_.program_code = Low(UC_X86_REG_AX);
      Halt(Stop::kExited, "");
      return;
    default:
      Halt(Stop::kUnsupported, "unsupported DOS call INT 21h AH=" + Hex(ah, 2) + "h at " + Where());
      return;
  }
}

void Machine::Bios() {
  const uint8_t ah = High(UC_X86_REG_AX);
  switch (ah) {
    case 0x00:
      if (!video_.SetMode(Low(UC_X86_REG_AX))) {
        Halt(Stop::kUnsupported, "unsupported video mode " + Hex(Low(UC_X86_REG_AX), 2) +
                                     "h (INT 10h AH=00h) at " + Where());
      }
      return;
    case 0x02:
      video_.SetCursor(High(UC_X86_REG_BX), High(UC_X86_REG_DX), Low(UC_X86_REG_DX));
      return;
    case 0x06:
      video_.ScrollUp(Low(UC_X86_REG_AX), High(UC_X86_REG_BX), High(UC_X86_REG_CX),
                      Low(UC_X86_REG_CX), High(UC_X86_REG_DX), Low(UC_X86_REG_DX));
      return;
    case 0x0C:
      video_.WritePixel(Reg(UC_X86_REG_CX), Reg(UC_X86_REG_DX), Low(UC_X86_REG_AX));
      return;
    case 0x0D:
      SetLow(UC_X86_REG_AX, video_.ReadPixel(Reg(UC_X86_REG_CX), Reg(UC_X86_REG_DX)));
      return;
    case 0x0F:
      SetLow(UC_X86_REG_AX, video_.Mode());
      SetHigh(UC_X86_REG_AX, video_.ColumnsOfMode());
      SetHigh(UC_X86_REG_BX, 0);
      return;
    default:
      Halt(Stop::kUnsupported,
           "unsupported BIOS video call INT 10h AH=" + Hex(ah, 2) + "h at " + Where());
      return;
  }
}

Outcome Machine::Run(const Limits& limits) {
  limits_ = limits;
  stopped_ = false;
  outcome_ = Outcome{};
  reads_after_end_ = 0;
  const uint64_t begin = static_cast<uint64_t>(entry_cs_) * 16 + entry_ip_;
  const uc_err err = uc_emu_start(uc_, begin, ~uint64_t{0}, 0, limits.max_steps);
  if (flush_) flush_();
  if (stopped_) return outcome_;
  ReadRegisters();
  served_ip_ = Reg(UC_X86_REG_IP);
  const uint32_t at = static_cast<uint32_t>(Reg(UC_X86_REG_CS)) * 16;
  if (err == UC_ERR_INSN_INVALID) {
    std::string bytes;
    for (uint16_t i = 0; i < 4; ++i) {
      if (i) bytes += ' ';
      bytes += Hex(memory_[at + static_cast<uint16_t>(served_ip_ + i)], 2);
    }
    return {Stop::kInvalidInstruction, 0,
            "invalid instruction at " + Where() + " (bytes " + bytes + ")"};
  }
  if (err != UC_ERR_OK) {
    return {Stop::kInvalidInstruction, 0,
            std::string("CPU error at ") + Where() + ": " + uc_strerror(err)};
  }
  if (served_ip_ >= 1 && memory_[at + static_cast<uint16_t>(served_ip_ - 1)] == 0xF4) {
    served_ip_ = static_cast<uint16_t>(served_ip_ - 1);
    return {Stop::kInvalidInstruction, 0,
            "HLT at " + Where() + ": the CPU would wait for a hardware interrupt forever"};
  }
  return {Stop::kStepLimit, 0,
          "step limit reached: " + std::to_string(limits.max_steps) +
              " instructions executed, stopped at " + Where()};
}

}  // namespace dosrun
