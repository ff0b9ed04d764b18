// A 16-bit real-mode PC on the Unicorn CPU emulator, with exactly the DOS and
// BIOS services that the compiler's programs call:
//   INT 21h AH=09h  print a "$"-terminated string at DS:DX
//   INT 21h AH=0Ch  with AL=01h: flush the keyboard buffer, read a key with echo
//   INT 21h AH=4Ch  end the program with return code AL
//   INT 20h         end the program with return code 0
//   INT 10h AH=00h, 02h, 06h, 0Ch, 0Dh, 0Fh  (see video.hpp)
// Anything else the program reaches ends the run with a message saying what
// it was and where.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keys.hpp"
#include "mz_image.hpp"
#include "video.hpp"

struct uc_struct;

namespace dosrun {

class Watchdog;

// Why a run ended. Each has its own exit code of the `dosrun` command.
enum class Stop {
  kExited,              // the program ended through DOS; its return code is the exit code
  kUnsupported,         // an interrupt or a service function that is not provided
  kInvalidInstruction,  // the CPU met an undefined opcode or another CPU error
  kStepLimit,           // the instruction limit was reached
  kTimeLimit,           // the run time limit was reached
  kDivisionByZero,      // divide error, INT 0
  kKeysExhausted,       // the program kept reading keys long after the input ended
  kInterrupted,         // ended from outside: Ctrl-C, or the window was closed
  kOutputFailed,        // the program's output could not be written
  kBadInput,            // the typed input cannot be given as keys (no CP866 form)
};

int ExitCodeOf(Stop stop, int program_code);

// What a run stopped by its time limit says.
std::string TimeLimitMessage(uint64_t limit_ms);

// No limit by default: a program runs until it ends or is ended from outside.
struct Limits {
  uint64_t max_steps = 0;               // instructions, exact and repeatable; 0 for none
  uint64_t time_limit_ms = 0;           // run time, key waits not counted; 0 for none
  uint32_t max_reads_after_end = 1000;  // key reads answered with Enter after the input ended
};

struct Outcome {
  Stop stop = Stop::kExited;
  int program_code = 0;  // AL of INT 21h AH=4Ch
  std::string message;   // empty for kExited
};

class Machine {
 public:
  // The lowest segment of the PSP; the program goes at or above it, placed so
  // that its code segment starts a 4 KB page (see Load).
  static constexpr uint16_t kLowestPsp = 0x0800;
  static constexpr uint32_t kMemoryBytes = 0x110000;  // 1 MiB and the area above it

  // `output` receives every byte the program prints, echoed keys included;
  // `flush` is called before the program waits for a key and at the end.
  Machine(KeySource& keys, std::function<void(const uint8_t*, size_t)> output,
          std::function<void()> flush = {});
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // Places the program after its PSP, applies the relocations and sets the
  // registers as DOS does. Returns false with a reason when it does not fit.
  // The load segment is the lowest one from kLowestPsp + 10h on at which the
  // code segment starts a 4 KB page: the emulator translates code a page at
  // a time and drops a page's translations on every write into it, so
  // variables and stack kept off the code's pages make the program run
  // several times faster. DOS gives no fixed load address either.
  bool Load(const MzImage& image, std::string& error);
  uint16_t LoadSegment() const { return load_segment_; }

  Outcome Run(const Limits& limits);

  // `pulse` is called about every `interval` while the program runs, so
  // that a live screen can follow it; none by default.
  void SetPulse(std::function<void()> pulse,
                std::chrono::milliseconds interval = std::chrono::milliseconds(33));
  // Ends the run from outside (from the pulse, from the output or while a key
  // is awaited) with `stop` and `why` as its message.
  void End(Stop stop, std::string why) { Halt(stop, std::move(why)); }
  void Cancel(std::string why) { Halt(Stop::kInterrupted, std::move(why)); }

  // Calls `reached` with the offset before the instruction at each of
  // `offsets` in the entry code segment runs (the starts of the source lines,
  // for a trace). Only those addresses are hooked; a run that watches
  // nothing has no hook on its instructions.
  void WatchCode(const std::vector<uint16_t>& offsets, std::function<void(uint16_t)> reached);
  // The data segment register as the program has it now (within `reached`).
  uint16_t DataSegment() const;

  const Video& Screen() const { return video_; }
  uint8_t* Memory() { return memory_.data(); }

 private:
  friend struct MachineHooks;
  void Interrupt(uint32_t number);
  void Dos();
  void Bios();
  void Halt(Stop stop, std::string message);
  int Emulate(Watchdog& watchdog);  // the emulator's last uc_err
  Outcome EndOfEmulation(int err, const Limits& limits, bool expired);
  void CountSteps();
  void HookBlocks();
  bool CheckCode(uint64_t address);
  uint16_t PortInstruction() const;
  // The offset in CS of a program counter that the emulator reports as a
  // linear address (in the instruction and port hooks).
  uint16_t OffsetOfLinear(uint64_t linear) const;
  std::string Where() const;  // CS:IP of the instruction being served
  uint16_t Reg(int id) const;
  void SetReg(int id, uint16_t value);
  // Takes the registers an interrupt looks at once, so that Reg serves them
  // from this copy while the interrupt is handled.
  void ReadRegisters();
  uint8_t High(int id) const { return static_cast<uint8_t>(Reg(id) >> 8); }
  uint8_t Low(int id) const { return static_cast<uint8_t>(Reg(id)); }
  void SetLow(int id, uint8_t value);
  void SetHigh(int id, uint8_t value);
  void Print(uint8_t ch);
  void ShowOnConsole(uint8_t ch);

  KeySource& keys_;
  std::function<void(const uint8_t*, size_t)> output_;
  std::function<void()> flush_;
  std::function<void()> pulse_;
  std::chrono::milliseconds pulse_interval_{0};
  uint64_t checked_from_ = 0, checked_to_ = 0;  // the code looked at last
  bool step_hooked_ = false;
  bool block_hooked_ = false;
  uint64_t steps_ = 0;
  Watchdog* watchdog_ = nullptr;  // while Run runs
  std::vector<uint8_t> memory_;
  Video video_;
  uc_struct* uc_ = nullptr;
  uint16_t load_segment_ = kLowestPsp + 0x10;
  uint16_t entry_cs_ = 0;
  uint16_t entry_ip_ = 0;
  Limits limits_;
  std::function<void(uint16_t)> watched_;
  uint32_t reads_after_end_ = 0;
  bool stopped_ = false;
  uint16_t served_ip_ = 0;  // IP of the instruction that raised the interrupt being served
  uint16_t ax_ = 0, bx_ = 0, cx_ = 0, dx_ = 0, ds_ = 0, cs_ = 0, ip_ = 0;
  Outcome outcome_;
};

}  // namespace dosrun
