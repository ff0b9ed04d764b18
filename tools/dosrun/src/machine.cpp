#include "machine.hpp"

#include <unicorn/unicorn.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "code_pages.hpp"
#include "decode.hpp"
#include "watchdog.hpp"

namespace dosrun {
namespace {

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

std::string HexBytes(const uint8_t* bytes, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += ' ';
    text += Hex(bytes[i], 2);
  }
  return text;
}

}  // namespace

std::string TimeLimitMessage(uint64_t limit_ms) {
  const uint64_t seconds = limit_ms / 1000;
  const std::string limit = seconds * 1000 == limit_ms ? std::to_string(seconds) + " s"
                                                       : std::to_string(limit_ms) + " ms";
  return "stopped after " + limit +
         " without ending (a FOR whose counter is changed inside its block never ends); "
         "--time-limit 0 runs it to the end";
}

int ExitCodeOf(Stop stop, int program_code) {
  switch (stop) {
    case Stop::kExited:
      return program_code;
    case Stop::kUnsupported:
      return 3;
    case Stop::kInvalidInstruction:
      return 4;
    case Stop::kStepLimit:
    case Stop::kTimeLimit:
      return 5;
    case Stop::kDivisionByZero:
      return 6;
    case Stop::kKeysExhausted:
      return 7;
    case Stop::kInterrupted:
      return 130;
    case Stop::kOutputFailed:
      return 8;
    case Stop::kBadInput:
      return 2;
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
    m->served_ip_ = m->PortInstruction();
    m->Halt(Stop::kUnsupported,
            "port input (IN from port " + Hex(port, 4) + "h) is not emulated, at " + m->Where());
    return 0;
  }
  static void PortOut(uc_engine*, uint32_t port, int, uint32_t, void* self) {
    auto* m = static_cast<Machine*>(self);
    m->ReadRegisters();
    m->served_ip_ = m->PortInstruction();
    m->Halt(Stop::kUnsupported,
            "port output (OUT to port " + Hex(port, 4) + "h) is not emulated, at " + m->Where());
  }
  // The emulator fetches the code it translates through here (the memory is
  // mapped without the right to execute, so that each fetch asks).
  static bool Fetch(uc_engine*, int, uint64_t address, int, int64_t, void* self) {
    return static_cast<Machine*>(self)->CheckCode(address);
  }
  // At the start of each block of code while pulses are asked for: a pulse
  // that is due stops the emulator here, between two blocks. (A stop from
  // the watchdog's thread can land in the middle of a block, and Unicorn 2.0
  // then goes on from the block's start, running its first instructions twice.)
  static void Block(uc_engine* uc, uint64_t, uint32_t, void* self) {
    const Watchdog* watchdog = static_cast<Machine*>(self)->watchdog_;
    if (watchdog && watchdog->PulseDue()) uc_emu_stop(uc);
  }
  // Counts the instructions of a run with a step limit and stops it before
  // the first one past the limit.
  static void Step(uc_engine*, uint64_t address, uint32_t, void* self) {
    auto* m = static_cast<Machine*>(self);
    if (++m->steps_ <= m->limits_.max_steps || m->stopped_) return;
    m->ReadRegisters();
    m->served_ip_ = m->OffsetOfLinear(address);
    m->Halt(Stop::kStepLimit, "step limit reached: " + std::to_string(m->limits_.max_steps) +
                                  " instructions executed, stopped at " + m->Where());
  }
  static void Watched(uc_engine*, uint64_t address, uint32_t, void* self) {
    auto* m = static_cast<Machine*>(self);
    if (!m->stopped_) m->watched_(static_cast<uint16_t>(address - uint64_t{m->entry_cs_} * 16));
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
  if (uc_mem_map_ptr(uc_, 0, kMemoryBytes, UC_PROT_READ | UC_PROT_WRITE, memory_.data()) !=
      UC_ERR_OK) {
    throw std::runtime_error("the Unicorn CPU emulator could not map memory");
  }
  uc_hook hook;
  uc_hook_add(uc_, &hook, UC_HOOK_MEM_FETCH_PROT, reinterpret_cast<void*>(&MachineHooks::Fetch),
              this, 1, 0);
  uc_hook_add(uc_, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&MachineHooks::Interrupt), this, 1,
              0);
  uc_hook_add(uc_, &hook, UC_HOOK_INSN, reinterpret_cast<void*>(&MachineHooks::PortIn), this, 1, 0,
              UC_X86_INS_IN);
  uc_hook_add(uc_, &hook, UC_HOOK_INSN, reinterpret_cast<void*>(&MachineHooks::PortOut), this, 1, 0,
              UC_X86_INS_OUT);
}

void Machine::SetPulse(std::function<void()> pulse, std::chrono::milliseconds interval) {
  pulse_ = std::move(pulse);
  pulse_interval_ = pulse_ ? interval : std::chrono::milliseconds(0);
}

// Only a run with pulses has a hook on every block of code.
void Machine::HookBlocks() {
  if (block_hooked_) return;
  block_hooked_ = true;
  uc_hook hook;
  uc_hook_add(uc_, &hook, UC_HOOK_BLOCK, reinterpret_cast<void*>(&MachineHooks::Block), this, 1, 0);
}

void Machine::WatchCode(const std::vector<uint16_t>& offsets,
                        std::function<void(uint16_t)> reached) {
  watched_ = std::move(reached);
  const uint64_t base = static_cast<uint64_t>(entry_cs_) * 16;
  for (uint16_t offset : offsets) {
    uc_hook hook;
    uc_hook_add(uc_, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&MachineHooks::Watched), this,
                base + offset, base + offset);
  }
}

uint16_t Machine::DataSegment() const {
  uint16_t ds = 0;
  uc_reg_read(uc_, UC_X86_REG_DS, &ds);
  return ds;
}

// Only a run with a step limit has a hook on every instruction.
void Machine::CountSteps() {
  if (step_hooked_) return;
  step_hooked_ = true;
  uc_hook hook;
  uc_hook_add(uc_, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&MachineHooks::Step), this, 1, 0);
}

// Called for each byte the emulator fetches to translate. A fetch outside
// the stretch looked at last starts a new block of code: its straight line
// of instructions, up to the first jump, is checked for an encoding that
// would make the emulator abort.
static_assert((code_pages::kPages << code_pages::kPageBits) == Machine::kMemoryBytes,
              "the record of code pages covers the emulated memory");

bool Machine::CheckCode(uint64_t address) {
  NoteCodeFetch(address);
  if (address >= checked_from_ && address < checked_to_) return true;
  constexpr int kMostInstructions = 256;
  uint64_t at = address;
  for (int n = 0; n < kMostInstructions && at < kMemoryBytes; ++n) {
    const uint8_t* code = memory_.data() + at;
    const size_t available = static_cast<size_t>(kMemoryBytes - at);
    const std::string aborts = EmulatorAbortsOn(code, available);
    if (!aborts.empty()) {
      ReadRegisters();
      served_ip_ = OffsetOfLinear(at);
      Halt(Stop::kInvalidInstruction,
           "invalid instruction at " + Where() + ": " + aborts + " (bytes " +
               HexBytes(code, std::min<int>(4, static_cast<int>(available))) +
               "), which the CPU emulator cannot run");
      return false;
    }
    const Decoded d = DecodeInstruction(code, available);
    if (d.length == 0) break;
    at += static_cast<uint64_t>(d.length);
    if (d.ends_block) break;
  }
  checked_from_ = address;
  checked_to_ = std::max<uint64_t>(at, address + 1);
  return true;
}

// A port hook finds in IP either the linear address of the IN or OUT (when
// a hook on every instruction keeps IP up to date, with --max-steps) or the
// offset where its block of code began: the first IN or OUT from there is
// the instruction.
uint16_t Machine::PortInstruction() const {
  const uint32_t segment = static_cast<uint32_t>(Reg(UC_X86_REG_CS)) * 16;
  auto is_port_io = [&](uint16_t ip) {
    const uint32_t at = segment + ip;
    return DecodeInstruction(memory_.data() + at, kMemoryBytes - at).port_io;
  };
  uint64_t read = 0;
  uc_reg_read(uc_, UC_X86_REG_EIP, &read);
  read &= 0xFFFFFFFF;
  if (read >= segment && is_port_io(OffsetOfLinear(read))) return OffsetOfLinear(read);
  const auto start = static_cast<uint16_t>(read);
  uint16_t ip = start;
  for (int n = 0; n < 256; ++n) {
    const uint32_t at = segment + ip;
    const Decoded d = DecodeInstruction(memory_.data() + at, kMemoryBytes - at);
    if (d.port_io) return ip;
    if (d.length == 0) break;
    ip = static_cast<uint16_t>(ip + d.length);
  }
  return start;
}

uint16_t Machine::OffsetOfLinear(uint64_t linear) const {
  return static_cast<uint16_t>(linear - static_cast<uint64_t>(Reg(UC_X86_REG_CS)) * 16);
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

namespace {

uint16_t LoadSegmentFor(uint16_t code_segment) {
  constexpr unsigned kPageParagraphs = 4096 / 16;
  const unsigned lowest = Machine::kLowestPsp + 0x10u;
  const unsigned misalign = (lowest + code_segment) % kPageParagraphs;
  return static_cast<uint16_t>(lowest + (kPageParagraphs - misalign) % kPageParagraphs);
}

}  // namespace

bool Machine::Load(const MzImage& image, std::string& error) {
  load_segment_ = LoadSegmentFor(image.cs);
  const uint16_t psp_segment = static_cast<uint16_t>(load_segment_ - 0x10);
  const uint32_t base = static_cast<uint32_t>(load_segment_) * 16;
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
    const uint16_t fixed = static_cast<uint16_t>(word + load_segment_);
    memory_[at] = static_cast<uint8_t>(fixed);
    memory_[at + 1] = static_cast<uint8_t>(fixed >> 8);
  }
  // The program segment prefix: INT 20h at its start, the end of memory, and
  // an empty command tail.
  uint8_t* psp = memory_.data() + static_cast<uint32_t>(psp_segment) * 16;
  psp[0] = 0xCD;
  psp[1] = 0x20;
  psp[2] = 0x00;
  psp[3] = 0xA0;
  psp[0x80] = 0;
  psp[0x81] = 0x0D;

  entry_cs_ = static_cast<uint16_t>(image.cs + load_segment_);
  entry_ip_ = image.ip;
  SetReg(UC_X86_REG_SS, static_cast<uint16_t>(image.ss + load_segment_));
  SetReg(UC_X86_REG_SP, image.sp);
  SetReg(UC_X86_REG_DS, psp_segment);
  SetReg(UC_X86_REG_ES, psp_segment);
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
      if (watchdog_) watchdog_->Pause();
      const std::optional<uint8_t> next = keys_.Next();
      if (watchdog_) watchdog_->Resume();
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
  steps_ = 0;
  if (limits.max_steps != 0) CountSteps();
  if (pulse_) HookBlocks();
  Watchdog watchdog([this] { uc_emu_stop(uc_); }, pulse_interval_,
                    std::chrono::milliseconds(limits.time_limit_ms));
  watchdog_ = &watchdog;
  const int err = Emulate(watchdog);
  watchdog_ = nullptr;
  if (flush_) flush_();
  if (stopped_) return outcome_;
  return EndOfEmulation(err, limits, watchdog.Expired());
}

// Runs the program from its entry until it ends, an error or a limit stops
// it; a stop for a pulse calls the pulse and goes on where it stopped.
int Machine::Emulate(Watchdog& watchdog) {
  uint64_t begin = static_cast<uint64_t>(entry_cs_) * 16 + entry_ip_;
  for (;;) {
    const uc_err err = uc_emu_start(uc_, begin, ~uint64_t{0}, 0, 0);
    if (stopped_ || err != UC_ERR_OK || watchdog.Expired()) return err;
    if (!watchdog.TakePulse()) return err;  // it stopped by itself: HLT
    pulse_();
    if (stopped_) return UC_ERR_OK;
    ReadRegisters();
    begin = static_cast<uint64_t>(Reg(UC_X86_REG_CS)) * 16 + Reg(UC_X86_REG_IP);
  }
}

Outcome Machine::EndOfEmulation(int err, const Limits& limits, bool expired) {
  ReadRegisters();
  served_ip_ = Reg(UC_X86_REG_IP);
  const uint32_t at = static_cast<uint32_t>(Reg(UC_X86_REG_CS)) * 16;
  if (err == UC_ERR_INSN_INVALID) {
    return {Stop::kInvalidInstruction, 0,
            "invalid instruction at " + Where() + " (bytes " +
                HexBytes(memory_.data() + at + served_ip_, 4) + ")"};
  }
  if (err != UC_ERR_OK) {
    return {Stop::kInvalidInstruction, 0,
            std::string("CPU error at ") + Where() + ": " + uc_strerror(static_cast<uc_err>(err))};
  }
  if (expired) return {Stop::kTimeLimit, 0, TimeLimitMessage(limits.time_limit_ms)};
  // Nothing else ends the emulation by itself: the CPU halted, IP is past the HLT.
  served_ip_ = static_cast<uint16_t>(served_ip_ - 1);
  return {Stop::kInvalidInstruction, 0,
          "HLT at " + Where() + ": the CPU would wait for a hardware interrupt forever"};
}

}  // namespace dosrun
