// Tests of the runner on small MZ programs built here byte by byte.
#include <gtest/gtest.h>
#include <iconv.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cp866.hpp"
#include "decode.hpp"
#include "font.hpp"
#include "keys.hpp"
#include "machine.hpp"
#include "mz_image.hpp"
#include "picture.hpp"
#include "video.hpp"

namespace dosrun {
namespace {

using Bytes = std::vector<uint8_t>;

// Machine code with a few helpers for the instructions the tests need.
struct Code {
  // Machine code in execution order. Its size is also the offset of the next instruction, which
  // KeyReader relies on to work out a jump.
  Bytes bytes;
  // Returns the object itself, as the other helpers do through it, so that a program reads as one
  // chain of calls in execution order.
  Code& Raw(std::initializer_list<uint8_t> b) {
    bytes.insert(bytes.end(), b);
    return *this;
  }
  // Low byte first, as the 8086 stores words: 4C2Ah is appended as 2A 4C.
  Code& Word(uint16_t w) { return Raw({static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)}); }
  Code& MovAx(uint16_t v) { return Raw({0xB8}).Word(v); }
  Code& MovBx(uint16_t v) { return Raw({0xBB}).Word(v); }
  Code& MovCx(uint16_t v) { return Raw({0xB9}).Word(v); }
  Code& MovDx(uint16_t v) { return Raw({0xBA}).Word(v); }
  Code& Int(uint8_t n) { return Raw({0xCD, n}); }
  // The address is an offset in DS, so the program has to start with WithDataSegment for the byte
  // to land in its data.
  Code& StoreAl(uint16_t at) { return Raw({0xA2}).Word(at); }  // mov [at],al (DS)
  // The return code goes in AL beside function 4Ch in AH: Exit(42) loads AX with 4C2Ah. Bytes
  // placed after it are not reached.
  Code& Exit(uint8_t code) { return MovAx(static_cast<uint16_t>(0x4C00 | code)).Int(0x21); }
};

// An MZ file: the code at CS:0, then `data` from the next paragraph, a
// 256-byte stack after it. When `data_segment_at` is given, the code word at
// that offset is relocated to hold the data's segment.
Bytes BuildMz(const Bytes& code, const Bytes& data = {}, int data_segment_at = -1) {
  // The module is laid out as code, data and stack, each starting on a 16-byte boundary because a
  // segment register can only address whole paragraphs. Five bytes of code and no data give 16 + 0
  // + 256 = 272 bytes.
  Bytes module = code;
  module.resize((module.size() + 15) / 16 * 16);
  const auto data_paragraph = static_cast<uint16_t>(module.size() / 16);
  if (data_segment_at >= 0) {
    // The word holds the paragraph relative to the start of the module. The relocation entry
    // written below makes the loader add the load segment to it. It overwrites the placeholder
    // operand already in the code, so that offset and the next must lie inside the code.
    module[static_cast<size_t>(data_segment_at)] = static_cast<uint8_t>(data_paragraph);
    module[static_cast<size_t>(data_segment_at) + 1] = static_cast<uint8_t>(data_paragraph >> 8);
  }
  module.insert(module.end(), data.begin(), data.end());
  module.resize((module.size() + 15) / 16 * 16);
  const auto stack_paragraph = static_cast<uint16_t>(module.size() / 16);
  // The stack is part of the file image, so the header's field for extra memory can stay zero.
  module.resize(module.size() + 256);

  // Two paragraphs: the fixed fields take 1Ch bytes, and the remaining four hold the single
  // relocation entry.
  constexpr size_t kHeader = 32;
  // Fields not set below stay zero, among them the initial CS and IP, so execution begins at the
  // first byte of the code.
  Bytes header(kHeader + module.size(), 0);
  std::copy(module.begin(), module.end(), header.begin() + kHeader);
  auto put = [&](size_t at, uint16_t v) {
    header[at] = static_cast<uint8_t>(v);
    header[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  const size_t total = header.size();
  header[0] = 'M';
  header[1] = 'Z';
  // The length is given as the bytes used in the last 512-byte page and the number of pages, the
  // last one included. A 304-byte file gives 304 and 1. A remainder of 0 stands for a full last
  // page.
  put(0x02, static_cast<uint16_t>(total % 512));
  put(0x04, static_cast<uint16_t>((total + 511) / 512));
  put(0x06, data_segment_at >= 0 ? 1 : 0);
  put(0x08, 2);  // header paragraphs
  // SS is relative to the module, like the data paragraph; SP = 100h is the end of the 256-byte
  // stack, which grows down from there.
  put(0x0E, stack_paragraph);
  put(0x10, 0x100);
  // The relocation table starts at 1Ch. Its entry is an offset followed by a segment, and the
  // segment word at 1Eh stays zero because the code is at the start of the module.
  put(0x18, 0x1C);
  put(0x1C, static_cast<uint16_t>(data_segment_at >= 0 ? data_segment_at : 0));
  return header;
}

// What a run leaves behind, with the machine still alive so that tests can look at its memory and
// screen. Members are destroyed in reverse order, so the machine goes before the key source it was
// built on. Both live on the heap and keep their addresses when a Result is moved.
struct Result {
  Outcome outcome;
  std::string output;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<KeySource> keys;
};

// Parses, loads and runs a file in a fresh machine. Failures are reported with EXPECT because the
// ASSERT macros return without a value, which a function returning a Result cannot do; the run is
// therefore attempted even after a failed parse or load.
Result Execute(const Bytes& file, const std::string& keys = "", Limits limits = {}) {
  Result run;
  run.keys = std::make_unique<TextKeys>(keys);
  MzImage image;
  std::string error;
  EXPECT_TRUE(ParseMz(file, image, error)) << error;
  // The callback appends by length, so zero bytes and codes above 7Fh printed by the program are
  // kept as they are.
  std::string* output = &run.output;
  run.machine = std::make_unique<Machine>(*run.keys, [output](const uint8_t* b, size_t n) {
    output->append(reinterpret_cast<const char*>(b), n);
  });
  EXPECT_TRUE(run.machine->Load(image, error)) << error;
  run.outcome = run.machine->Run(limits);
  return run;
}

// Code that points DS at the data segment: mov ax,SEG data / mov ds,ax. The
// segment word is at offset 1.
Code WithDataSegment() { return Code{}.MovAx(0).Raw({0x8E, 0xD8}); }

// Reads a byte of the program's data segment after the run. The file is parsed again to get the
// segment word before relocation, from offsets 1 and 2 of the module, so this works only for
// programs that begin with WithDataSegment and were built with data_segment_at = 1. With load
// segment 0900h and data paragraph 2, offset 0 is at linear address 9020h.
uint8_t DataByte(Result& run, const Bytes& file, uint16_t offset) {
  MzImage image;
  std::string error;
  ParseMz(file, image, error);
  const auto data_paragraph = static_cast<uint16_t>(image.module[1] | (image.module[2] << 8));
  const uint32_t at =
      (static_cast<uint32_t>(run.machine->LoadSegment()) + data_paragraph) * 16 + offset;
  return run.machine->Memory()[at];
}

// The print works only if the segment word was relocated, since DS comes from it. The "x" after
// the "$" must not appear, and the codes above 7Fh must pass through unconverted.
TEST(Loader, RelocatesSegmentsAndPrintsThroughDos) {
  Code code = WithDataSegment();
  code.MovDx(0).Raw({0xB4, 0x09}).Int(0x21).Exit(0);
  const Bytes data = {'h', 'i', 0x80, 0xFF, '\r', '\n', '$', 'x'};
  Result run = Execute(BuildMz(code.bytes, data, 1));
  EXPECT_EQ(run.outcome.stop, Stop::kExited);
  EXPECT_EQ(run.output, std::string("hi\x80\xFF\r\n"));
  EXPECT_EQ(run.machine->Screen().ScreenText(), std::string("hi\x80\xFF\n"));
}

// Function 02h prints DL, a "$" and a TAB among them, and leaves it in AL.
TEST(Dos, CharacterOutputPrintsDl) {
  Code code = WithDataSegment();
  // On the screen "a" and "$" take columns 0 and 1, and the TAB moves to column 8, which leaves
  // the six spaces expected below.
  for (uint8_t ch : {'a', '$', '\t', 'b'}) {
    code.Raw({0xB2, ch, 0xB4, 0x02}).Int(0x21);  // mov dl,ch / mov ah,02h / int 21h
  }
  // Stores what the last call left in AL, which is why data byte 0 must be "b".
  code.StoreAl(0).Exit(0);
  const Bytes file = BuildMz(code.bytes, Bytes(16, 0), 1);
  Result run = Execute(file);
  ASSERT_EQ(run.outcome.stop, Stop::kExited) << run.outcome.message;
  EXPECT_EQ(run.output, "a$\tb");
  EXPECT_EQ(run.machine->Screen().ScreenText(), "a$      b\n");
  EXPECT_EQ(DataByte(run, file, 0), 'b');
}

// Each case spoils one thing in an otherwise valid file of 304 bytes, so the reason given must
// belong to that one defect.
TEST(Loader, RejectsMalformedFiles) {
  const Bytes good = BuildMz(Code{}.Exit(0).bytes);
  struct Case {
    const char* name;
    Bytes file;
    const char* reason;
  };
  Bytes bad_signature = good;
  bad_signature[0] = 'X';
  // The 32-byte header is whole, but only 8 of the module's 272 bytes follow it.
  Bytes truncated(good.begin(), good.begin() + 40);
  Bytes bad_relocation = good;
  // The good file has no relocations. Raising the count to 1 makes the loader read the entry at
  // 1Ch, whose segment FFh puts the word at 0FF0h, beyond the 272-byte module.
  bad_relocation[0x06] = 1;
  bad_relocation[0x1E] = 0xFF;  // segment 0FFh, far past the module
  const Case cases[] = {
      {"short", Bytes(10, 'M'), "too short"},
      {"signature", bad_signature, "not an MZ"},
      {"truncated", truncated, "truncated"},
      {"relocation", bad_relocation, "relocation"},
  };
  for (const Case& c : cases) {
    MzImage image;
    std::string error;
    EXPECT_FALSE(ParseMz(c.file, image, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

// For a program that ended by itself, the runner's exit code is the program's own.
TEST(Dos, ReturnCodeOfFunction4Ch) {
  Result run = Execute(BuildMz(Code{}.Exit(42).bytes));
  EXPECT_EQ(run.outcome.stop, Stop::kExited);
  EXPECT_EQ(ExitCodeOf(run.outcome.stop, run.outcome.program_code), 42);
}

// Reads `count` keys through INT 21h AH=0Ch AL=01h into data bytes 0, 1, ...
Bytes KeyReader(int count) {
  // A program that loops over the DOS call and stores each key at DS:DI. The count has to be from
  // 1 to 16: the data area has 16 bytes, and a count of 0 would not match until DI wrapped around.
  Code code = WithDataSegment();
  code.Raw({0xBF}).Word(0);  // mov di,0
  code.Raw({0xB4, 0x0C});    // mov ah,0Ch (kept by the call)
  // The jump comes back to after the load of AH, so later turns depend on the call leaving AH
  // alone; AL is reloaded each time because the key is returned there.
  const auto loop = static_cast<uint8_t>(code.bytes.size());
  code.Raw({0xB0, 0x01}).Int(0x21);                     // mov al,01h / int 21h
  code.Raw({0x88, 0x05, 0x47});                         // mov [di],al / inc di
  code.Raw({0x83, 0xFF, static_cast<uint8_t>(count)});  // cmp di,count
  // A short jump counts from the end of its own two bytes. The loop starts at offset 10 and the
  // jump ends at 22, so the displacement is -12, stored as F4h.
  const auto here = static_cast<uint8_t>(code.bytes.size() + 2);
  code.Raw({0x75, static_cast<uint8_t>(loop - here)});  // jne loop
  code.Exit(0);
  return BuildMz(code.bytes, Bytes(16, 0), 1);
}

TEST(Dos, KeysAreEchoedAndEndInEnter) {
  const Bytes file = KeyReader(5);
  // Both a lone LF and a CR LF pair must arrive as a single code 13. Were the pair read as two
  // keys, the fifth byte would be 13 and not "c".
  Result run = Execute(file, "a\nb\r\nc");
  ASSERT_EQ(run.outcome.stop, Stop::kExited) << run.outcome.message;
  const uint8_t expected[] = {'a', 13, 'b', 13, 'c'};
  for (uint16_t i = 0; i < 5; ++i) EXPECT_EQ(DataByte(run, file, i), expected[i]) << i;
  EXPECT_EQ(run.output, "a\rb\rc");

  // One key for five reads: the four reads after the end of the input each give Enter, so a
  // program waiting for a line can still finish.
  Result past_end = Execute(file, "x");
  ASSERT_EQ(past_end.outcome.stop, Stop::kExited);
  EXPECT_EQ(DataByte(past_end, file, 1), 13);
  EXPECT_EQ(DataByte(past_end, file, 4), 13);
}

// Two keys and three Enters satisfy five of the ten reads. The sixth read goes past the limit of 3
// and ends the run, so three CRs are echoed and no more.
TEST(Dos, ReadingOnAfterTheInputEndedStops) {
  Limits limits;
  limits.max_reads_after_end = 3;
  Result run = Execute(KeyReader(10), "ab", limits);
  EXPECT_EQ(run.outcome.stop, Stop::kKeysExhausted);
  EXPECT_NE(run.outcome.message.find("input ended"), std::string::npos) << run.outcome.message;
  EXPECT_EQ(run.output, "ab\r\r\r");
  EXPECT_EQ(ExitCodeOf(run.outcome.stop, 0), 7);
}

TEST(Stops, EachEndOfARunSaysWhatAndWhere) {
  struct Case {
    const char* name;
    Bytes code;
    Stop stop;
    const char* message;
    int exit_code;
  };
  // No program here calls Exit, so each must be stopped by the instruction under test or by a
  // limit. MovAx takes three bytes, which is why many of the addresses end in 0003. In the last
  // case DX:AX is 90000h, and dividing it by 1 gives a quotient too large for AX.
  const Case cases[] = {
      {"keyboard BIOS", Code{}.MovAx(0).Int(0x16).bytes, Stop::kUnsupported,
       "unsupported interrupt INT 16h (AH=00h) at 0900:0003", 3},
      {"DOS direct console", Code{}.MovAx(0x0641).Int(0x21).bytes, Stop::kUnsupported,
       "INT 21h AH=06h", 3},
      {"flush with another function", Code{}.MovAx(0x0C07).Int(0x21).bytes, Stop::kUnsupported,
       "AL=07h", 3},
      {"video function", Code{}.MovAx(0x0E41).Int(0x10).bytes, Stop::kUnsupported, "INT 10h AH=0Eh",
       3},
      {"video mode", Code{}.MovAx(0x0012).Int(0x10).bytes, Stop::kUnsupported, "video mode 12h", 3},
      {"port output", Code{}.MovAx(0).Raw({0xE6, 0x60}).bytes, Stop::kUnsupported,
       "port output (OUT to port 0060h) is not emulated, at 0900:0003", 3},
      {"port input", Code{}.Raw({0xE4, 0x60}).bytes, Stop::kUnsupported,
       "port input (IN from port 0060h) is not emulated, at 0900:0000", 3},
      {"undefined opcode", Code{}.MovAx(1).Raw({0x0F, 0x0B}).bytes, Stop::kInvalidInstruction,
       "invalid instruction at 0900:0003", 4},
      {"halt", Code{}.MovAx(0).Raw({0xF4}).bytes, Stop::kInvalidInstruction, "HLT at 0900:0003", 4},
      {"endless loop", Code{}.MovAx(0).Raw({0xEB, 0xFE}).bytes, Stop::kStepLimit,
       "step limit reached: 10000 instructions executed, stopped at 0900:0003", 5},
      // An F4 byte that is never executed, just before the endless loop.
      {"loop after an F4 byte",
       Code{}
           .Raw({0xEB, 0x0E})
           .Raw({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF4})
           .Raw({0xEB, 0xFE})
           .bytes,
       Stop::kStepLimit, "stopped at 0900:0010", 5},
      // Encodings the CPU emulator would abort the process on, refused before
      // they are translated.
      {"LOCK BTS on a register", Code{}.MovAx(0).Raw({0xF0, 0x0F, 0xAB, 0xC3}).bytes,
       Stop::kInvalidInstruction,
       "invalid instruction at 0900:0003: LOCK BTS on a register (bytes F0 0F AB C3)", 4},
      {"move to DR7", Code{}.MovAx(0).Raw({0x0F, 0x23, 0xFC}).bytes, Stop::kInvalidInstruction,
       "invalid instruction at 0900:0003: MOV to a debug register", 4},
      {"LOCK CMPS after a segment prefix", Code{}.Raw({0x26, 0xF0, 0xA7}).bytes,
       Stop::kInvalidInstruction, "invalid instruction at 0900:0000: LOCK CMPS", 4},
      {"divide by zero", Code{}.MovAx(7).Raw({0x31, 0xDB, 0xF7, 0xF3}).bytes, Stop::kDivisionByZero,
       "division by zero (divide error, INT 0) at 0900:0005", 6},
      {"quotient too large", Code{}.MovDx(9).MovAx(0).MovBx(1).Raw({0xF7, 0xF3}).bytes,
       Stop::kDivisionByZero, "INT 0", 6},
  };
  for (const Case& c : cases) {
    // With a step limit (a hook on every instruction), and with a time limit
    // only, as a run without --max-steps has.
    Limits counted;
    // Ample for the short programs, and the exact number that the endless loop's message must
    // quote.
    counted.max_steps = 10000;
    Limits timed;
    timed.time_limit_ms = 300;
    for (const Limits& limits : {counted, timed}) {
      const bool step_limit = c.stop == Stop::kStepLimit;
      // An endless loop under the timed limits would end with the time limit instead, which
      // TimeLimitEndsAnEndlessLoop covers.
      if (step_limit && limits.max_steps == 0) continue;
      Result run = Execute(BuildMz(c.code), "", limits);
      EXPECT_EQ(run.outcome.stop, c.stop) << c.name << ": " << run.outcome.message;
      // Only a part of the message is compared, so a case can check just the function number or
      // also the address.
      EXPECT_NE(run.outcome.message.find(c.message), std::string::npos)
          << c.name << ": " << run.outcome.message;
      EXPECT_EQ(ExitCodeOf(run.outcome.stop, run.outcome.program_code), c.exit_code) << c.name;
    }
  }
}

// Reads pairs of hex digits with one character between them, so it steps by three: "F0 0F AB" is
// read at 0, 3 and 6. A single leftover character is ignored; a pair that does not start with a
// hex digit makes stoi throw.
Bytes FromHex(const std::string& text) {
  Bytes bytes;
  for (size_t at = 0; at + 1 < text.size(); at += 3) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)));
  }
  return bytes;
}

// The encodings the sweep (abort_sweep.cpp) found the CPU emulator aborting
// on: each is refused, with a message that names the instruction. HLT bytes
// follow each, as they did in the sweep.
TEST(Decode, RefusesEveryEncodingTheEmulatorAbortsOn) {
  std::FILE* list = std::fopen(DOSRUN_EMULATOR_ABORTS, "r");
  ASSERT_NE(list, nullptr) << DOSRUN_EMULATOR_ABORTS;
  const char* const kNames[] = {"CALL", "JMP", "MOV", "CMP", "BT"};
  // The sweep's longest encoding is two prefixes, three opcode bytes and one more byte, 17
  // characters as text, so a line fits and fgets does not split it.
  char line[64];
  int count = 0;
  while (std::fgets(line, sizeof line, list)) {
    const std::string text(line, std::strcspn(line, "\n"));
    Bytes code = FromHex(text);
    ASSERT_FALSE(code.empty()) << text;
    ++count;
    // The padding gives the decoder bytes to read for a displacement or an immediate that the
    // listed bytes call for but do not include.
    code.resize(code.size() + 8, 0xF4);
    const std::string why = EmulatorAbortsOn(code.data(), code.size());
    ASSERT_FALSE(why.empty()) << text << " is let through";
    // The names are matched as parts of the message, so "BT" also accepts BTS, BTR and BTC, and
    // "CMP" accepts CMPS.
    EXPECT_TRUE(std::any_of(std::begin(kNames), std::end(kNames),
                            [&](const char* name) { return why.find(name) != std::string::npos; }))
        << text << ": " << why;
  }
  std::fclose(list);
  // An empty or cut-off list would otherwise pass, since the loop would have little or nothing to
  // check.
  EXPECT_GT(count, 1000);
}

// Their neighbours, which the emulator runs or reports as invalid, are let through.
TEST(Decode, LetsTheNeighboursOfThoseEncodingsThrough) {
  // Guards against a check that refuses too much, which the test above would not notice. Several
  // cases differ in one trait from a refused form: F0 0F AB 07 addresses memory where F0 0F AB C3
  // names a register, and 0F 21 reads a debug register where 0F 23 writes one.
  const char* const cases[] = {
      "FF 1E 00 01",     // call far [0100h]
      "FF D3",           // call bx
      "FF 2F",           // jmp far [bx]
      "38 C3",           // cmp bl, al
      "F0 00 07",        // lock add [bx], al
      "F0 80 07 01",     // lock add byte [bx], 1
      "F0 0F AB 07",     // lock bts [bx], ax
      "0F BA E3 01",     // bt bx, 1
      "F0 0F BA 1F 01",  // lock bt group /3: undefined, reported as invalid
      "A6",              // cmpsb
      "F3 A7",           // repe cmpsw
      "0F 21 F8",        // mov eax, dr7
  };
  for (const char* text : cases) {
    Bytes code = FromHex(std::string(text) + " ");
    code.resize(code.size() + 8, 0xF4);
    // An empty string is the answer for an encoding that may be handed to the emulator.
    EXPECT_EQ(EmulatorAbortsOn(code.data(), code.size()), "") << text;
  }
}

// Without a step limit an endless loop runs until its time limit, waits for
// keys not counted, and says what to do about it.
TEST(Stops, TimeLimitEndsAnEndlessLoop) {
  Limits limits;
  limits.time_limit_ms = 2000;
  // A steady clock, so that a change of the system time during the run cannot upset the bounds
  // below.
  const auto start = std::chrono::steady_clock::now();
  Result run = Execute(BuildMz(Code{}.Raw({0xEB, 0xFE}).bytes), "", limits);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.outcome.stop, Stop::kTimeLimit);
  EXPECT_EQ(ExitCodeOf(run.outcome.stop, 0), 5);
  EXPECT_EQ(run.outcome.message,
            "stopped after 2 s without ending (a FOR whose counter is changed inside its block "
            "never ends); --time-limit 0 runs it to the end");
  // The run must not end early; the upper bound is wide so that a loaded test machine does not
  // fail it.
  EXPECT_GE(took, std::chrono::milliseconds(2000));
  EXPECT_LT(took, std::chrono::seconds(20));
}

// DS:DX points at sixteen "a" bytes. The search for the "$" must give up at the end of the segment
// and stop the run rather than return to the program, which would then exit normally.
TEST(Dos, StringWithoutDollarStops) {
  Code code = WithDataSegment();
  code.MovDx(0).Raw({0xB4, 0x09}).Int(0x21).Exit(0);
  // The data segment up to the end of the 64 KiB window holds no "$".
  Result run = Execute(BuildMz(code.bytes, Bytes(16, 'a'), 1));
  EXPECT_EQ(run.outcome.stop, Stop::kUnsupported);
  EXPECT_NE(run.outcome.message.find("no \"$\""), std::string::npos) << run.outcome.message;
}

TEST(Bios, PixelsUseTheLinearOffsetOfMode13h) {
  Code code = WithDataSegment();
  // Drawn before the switch to mode 13h, this pixel must be missing from the list at the end.
  code.MovAx(0x0C05).MovCx(3).MovDx(3).Int(0x10);  // mode 3: no pixel
  code.MovAx(0x0013).Int(0x10);                    // mode 13h
  // The offset is row * 320 + column with no check of the column: column 320 of row 0 is offset
  // 320, which is column 0 of row 1. The list below therefore has it as "0 1 7".
  code.MovAx(0x0C07).MovCx(320).MovDx(0).Int(0x10).Raw({0xB4, 0x0C});
  code.MovAx(0x0C09).MovCx(319).MovDx(199).Int(0x10);
  code.MovAx(0x0C0A).MovCx(0).MovDx(200).Int(0x10);  // past the visible screen
  // Reads the same pixel back under its ordinary coordinates, so writing and reading must agree on
  // the offset.
  code.MovAx(0x0D00).MovCx(0).MovDx(1).Int(0x10).StoreAl(0);
  // Function 0Fh returns the mode in AL and the number of columns in AH. AL is stored first
  // because the move from AH then overwrites it.
  code.MovAx(0x0F00).Int(0x10).StoreAl(1).Raw({0x88, 0xE0}).StoreAl(2);  // mov al,ah
  code.Exit(0);
  const Bytes file = BuildMz(code.bytes, Bytes(16, 0), 1);
  Result run = Execute(file);
  ASSERT_EQ(run.outcome.stop, Stop::kExited) << run.outcome.message;
  // Each line is column, row and colour. The pixel in row 200 is listed although it lies below the
  // 200 visible rows.
  EXPECT_EQ(PixelList(run.machine->Screen().Frame()), "0 1 7\n319 199 9\n0 200 10\n");
  EXPECT_EQ(DataByte(run, file, 0), 7);
  EXPECT_EQ(DataByte(run, file, 1), 0x13);
  EXPECT_EQ(DataByte(run, file, 2), 40);
}

TEST(Bios, ClearScreenAndCursorPlaceText) {
  Code code = WithDataSegment();
  // This text must vanish from the screen but stay in the captured output, which clearing does not
  // touch.
  code.MovDx(0).Raw({0xB4, 0x09}).Int(0x21);  // "one" at the top left
  // The compiled CLRSCR, then the cursor to row 4, column 3.
  code.MovAx(0x0600).MovBx(0x0700).MovCx(0).MovDx(0x184F).Int(0x10);
  // DH is the row and DL the column, so 0403h means row 4, column 3. After three letters the
  // cursor is in column 6.
  code.MovAx(0x0200).MovBx(0).MovDx(0x0403).Int(0x10);
  // Offset 4 is the first byte after "one$".
  code.MovDx(4).Raw({0xB4, 0x09}).Int(0x21).Exit(0);
  Result run = Execute(BuildMz(code.bytes, {'o', 'n', 'e', '$', 't', 'w', 'o', '$'}, 1));
  ASSERT_EQ(run.outcome.stop, Stop::kExited) << run.outcome.message;
  EXPECT_EQ(run.output, "onetwo");
  EXPECT_EQ(run.machine->Screen().ScreenText(), "\n\n\n\n   two\n");
  EXPECT_EQ(run.machine->Screen().CursorColumn(), 6);
}

TEST(Video, TeletypeWrapsAndScrolls) {
  // One megabyte and 64 KiB, which covers every address that a real-mode segment and offset can
  // form.
  Bytes memory(0x110000);
  Video video(memory.data());
  video.Reset();
  // Eighty characters fill row 0 and the 81st, a "C", lands in column 0 of row 1.
  for (int i = 0; i < 81; ++i) video.Teletype(static_cast<uint8_t>('A' + i % 26));
  EXPECT_EQ(video.CursorRow(), 1);
  EXPECT_EQ(video.CursorColumn(), 1);
  // The backspace returns to column 0, where "z" replaces the "C"; the carriage return then lets
  // "y" replace the "z".
  video.Teletype(8);
  video.Teletype('z');
  video.Teletype('\r');
  video.Teletype('y');
  // Skips the 80 characters of row 0 and its line end.
  EXPECT_EQ(video.ScreenText().substr(81), "y\n");
  // The cursor is in row 1, so 23 line feeds reach row 24 and the last one scrolls, bringing the
  // "y" up to row 0.
  for (int i = 0; i < 24; ++i) video.Teletype('\n');
  EXPECT_EQ(video.CursorRow(), 24);
  EXPECT_EQ(video.ScreenText(), "y\n");  // the first row has scrolled away
}

TEST(Video, ScrollMovesOnlyTheWindow) {
  Bytes memory(0x110000);
  Video video(memory.data());
  video.Reset();
  for (const char* line : {"abc\r\n", "def\r\n", "ghi\r\n"}) {
    for (const char* p = line; *p; ++p) video.Teletype(static_cast<uint8_t>(*p));
  }
  // The arguments are lines, attribute, top, left, bottom and right. Column 1 held b, e, h and
  // becomes e, h, blank, while its neighbours stay.
  video.ScrollUp(1, 0x07, 0, 1, 2, 1);  // column 1 of rows 0 to 2, one line
  EXPECT_EQ(video.ScreenText(), "aec\ndhf\ng i\n");
  // Zero lines means blanking the whole window, here row 1, rather than moving nothing.
  video.ScrollUp(0, 0x07, 1, 0, 1, 79);
  EXPECT_EQ(video.ScreenText(), "aec\n\ng i\n");
}

TEST(Video, ModeChangesClearTheirOwnScreen) {
  Bytes memory(0x110000);
  Video video(memory.data());
  video.Reset();
  video.Teletype('x');
  ASSERT_TRUE(video.SetMode(0x13));
  EXPECT_EQ(video.ScreenText(), "");  // the text screen now holds what the picture reads
  video.Teletype('y');
  EXPECT_EQ(video.ScreenText(), "y\n");
  video.WritePixel(1, 1, 4);
  ASSERT_TRUE(video.SetMode(0x03));
  EXPECT_EQ(video.ScreenText(), "");
  // Offset 321 is row 1, column 1, where the pixel was written.
  EXPECT_EQ(video.Frame()[321], 4);  // the picture survives the text mode
  ASSERT_TRUE(video.SetMode(0x93));  // bit 7: keep the contents
  EXPECT_EQ(video.ReadPixel(1, 1), 4);
  // The same mode without bit 7 clears the picture, which shows that the bit alone preserved it
  // just before.
  ASSERT_TRUE(video.SetMode(0x13));
  EXPECT_EQ(video.ReadPixel(1, 1), 0);
  EXPECT_FALSE(video.SetMode(0x12));
}

// The pixels of one 8x8 cell of mode 13h, a row of 8 colours per line.
std::vector<std::vector<uint8_t>> CellPixels(const Video& video, int row, int column) {
  std::vector<std::vector<uint8_t>> cell;
  for (int y = 0; y < Video::kCell; ++y) {
    // A cell is 8 pixels each way, so row 1, column 0 starts at offset 8 * 320 = 2560. The pixels
    // are copied, and later drawing does not change a cell already taken.
    const uint8_t* line = video.Frame() + (row * 8 + y) * Video::kWidth + column * 8;
    cell.emplace_back(line, line + 8);
  }
  return cell;
}

std::vector<std::vector<uint8_t>> GlyphPixels(uint8_t ch, uint8_t colour) {
  std::vector<std::vector<uint8_t>> cell;
  for (int y = 0; y < 8; ++y) {
    std::vector<uint8_t> line;
    for (int x = 0; x < 8; ++x) {
      // The highest bit is the leftmost pixel: a glyph row of 30h sets pixels 2 and 3. Clear bits
      // are expected as colour 0, so a comparison also checks the background.
      line.push_back((Font8x8().Glyph(ch)[y] & (0x80 >> x)) ? colour : 0);
    }
    cell.push_back(line);
  }
  return cell;
}

TEST(Video, TextInGraphicsModeIsDrawnInto8x8Cells) {
  Bytes memory(0x110000);
  Video video(memory.data());
  video.Reset();
  ASSERT_TRUE(video.SetMode(0x13));
  // A line of colour 9 across the first two cells. It must disappear under the glyphs, which
  // proves that a character paints its background too.
  for (int x = 0; x < 16; ++x) video.WritePixel(static_cast<uint16_t>(x), 3, 9);
  video.Teletype('A');
  video.Teletype(0x80);  // Cyrillic capital A of code page 866
  EXPECT_EQ(CellPixels(video, 0, 0), GlyphPixels('A', Video::kTextColour));
  EXPECT_EQ(CellPixels(video, 0, 1), GlyphPixels(0x80, Video::kTextColour));  // on black
  EXPECT_EQ(video.ReadPixel(16, 3), 0);  // the cell after them is untouched

  video.SetCursor(0, 0, 39);
  video.Teletype('z');  // the last of 40 columns
  EXPECT_EQ(video.CursorRow(), 1);
  EXPECT_EQ(video.CursorColumn(), 0);
  // "A" and 80h take columns 0 and 1, so 37 spaces bring the "z" to column 39.
  EXPECT_EQ(video.ScreenText(), std::string("A\x80") + std::string(37, ' ') + "z\n");

  video.Teletype('\b');  // bell, backspace and CR move the cursor only
  video.Teletype(7);
  video.Teletype('q');
  // The carriage return makes "w" land in column 0. The whole cell is compared, so anything drawn
  // there earlier must be gone.
  video.Teletype('\r');
  video.Teletype('w');
  EXPECT_EQ(CellPixels(video, 1, 0), GlyphPixels('w', Video::kTextColour));
  EXPECT_EQ(video.CursorColumn(), 1);
}

TEST(Video, LineFeedOnTheLastRowScrollsThePicture) {
  Bytes memory(0x110000);
  Video video(memory.data());
  video.Reset();
  ASSERT_TRUE(video.SetMode(0x13));
  video.WritePixel(5, 9, 4);     // cell row 1
  video.WritePixel(5, 199, 6);   // cell row 24
  video.WritePixel(5, 200, 12);  // below the screen: not part of the text rows
  video.SetCursor(0, 24, 0);
  video.Teletype('\n');
  EXPECT_EQ(video.CursorRow(), 24);
  EXPECT_EQ(video.ReadPixel(5, 1), 4);
  EXPECT_EQ(video.ReadPixel(5, 191), 6);
  EXPECT_EQ(video.ReadPixel(5, 199), 0);  // the new bottom row is black
  EXPECT_EQ(video.ReadPixel(5, 200), 12);
}

TEST(Video, ScrollInGraphicsModeFillsWithTheAttributeAsColour) {
  Bytes memory(0x110000);
  Video video(memory.data());
  video.Reset();
  ASSERT_TRUE(video.SetMode(0x13));
  video.WritePixel(0, 8, 3);
  video.WritePixel(0, 200, 12);
  video.ScrollUp(1, 0x05, 1, 0, 2, 0);  // cell column 0 of rows 1 and 2, one line
  EXPECT_EQ(video.ReadPixel(0, 8), 0);
  EXPECT_EQ(video.ReadPixel(0, 16), 5);
  EXPECT_EQ(video.ReadPixel(8, 16), 0);
  video.ScrollUp(0, 0x07, 0, 0, 24, 79);  // CLRSCR: the window is cut to 40x25 cells
  size_t grey = 0;
  for (uint32_t i = 0; i < 320 * 200; ++i) grey += video.Frame()[i] == 7;
  // All 64000 visible pixels must be filled. Column 79 does not exist here, so the right edge has
  // to be cut to 39 before any offset is worked out.
  EXPECT_EQ(grey, 320u * 200u);
  EXPECT_EQ(video.ReadPixel(0, 200), 12);
}

TEST(Video, ModesZeroAndOneHaveFortyColumns) {
  for (int mode : {0, 1, 3, 0x13}) {
    Bytes memory(0x110000);
    Video video(memory.data());
    video.Reset();
    ASSERT_TRUE(video.SetMode(static_cast<uint8_t>(mode)));
    const int columns = (mode == 3) ? 80 : 40;
    EXPECT_EQ(video.Columns(), columns) << int{mode};
    // One character more than a row holds, so the last one wraps: "o" at 40 columns (40 % 26 = 14)
    // and "c" at 80.
    for (int i = 0; i <= columns; ++i) video.Teletype(static_cast<uint8_t>('a' + i % 26));
    const char wrapped = static_cast<char>('a' + columns % 26);
    EXPECT_EQ(video.CursorRow(), 1) << mode;
    EXPECT_EQ(video.CharAt(1, 0), wrapped) << mode;
    // CLRSCR's window reaches column 79: cut to the screen, it blanks row 0 only.
    video.ScrollUp(0, 0x07, 0, 0, 0, 79);
    // In a 40-column mode an uncut column 79 would be the end of row 1, and the wrapped character
    // would be erased with row 0.
    std::string expected = "\n";
    expected += wrapped;
    expected += '\n';
    EXPECT_EQ(video.ScreenText(), expected) << mode;
  }
}

TEST(Video, ACursorBeyondTheScreenWritesAtRowTimesColumnsPlusColumn) {
  Bytes memory(0x110000);
  Video video(memory.data());
  video.Reset();
  // Row 4, column 100 is cell 4 * 80 + 100 = 420, the same cell as row 5, column 20.
  video.SetCursor(0, 4, 100);
  video.Teletype('x');
  EXPECT_EQ(video.CharAt(5, 20), 'x');
  EXPECT_EQ(video.CursorColumn(), 101);  // no wrap: the column passed 79 already
  video.SetCursor(0, 30, 0);
  video.Teletype('y');
  // A cell takes two bytes, the character first. Row 30 is below the visible 25, so the byte is
  // looked up in memory and does not appear in ScreenText.
  EXPECT_EQ(memory[Video::kTextBase + 30 * 80 * 2], 'y');
  video.Teletype('\n');  // no scroll either: row 24 was not the cursor's row
  EXPECT_EQ(video.CursorRow(), 31);
  EXPECT_EQ(video.ScreenText(), "\n\n\n\n\n                    x\n");
}

TEST(Dos, TabIsExpandedOnTheScreenAndKeptInTheOutput) {
  Code code = WithDataSegment();
  code.MovDx(0).Raw({0xB4, 0x09}).Int(0x21).Exit(0);
  // TAB stops are every 8 columns. From column 1 the TAB gives 7 spaces, from column 8 a full 8 up
  // to column 16, and from column 7 a single one.
  const std::string text = "a\tb\r\n12345678\tX\r\n1234567\tY\r\n";
  Bytes data(text.begin(), text.end());
  data.push_back('$');
  Result run = Execute(BuildMz(code.bytes, data, 1));
  ASSERT_EQ(run.outcome.stop, Stop::kExited) << run.outcome.message;
  EXPECT_EQ(run.output, text);
  EXPECT_EQ(run.machine->Screen().ScreenText(), "a       b\n12345678        X\n1234567 Y\n");
}

TEST(Font, GlyphsOfCodePage866) {
  struct Case {
    const char* name;
    const Font& font;
    uint8_t code;
    std::vector<uint8_t> rows;
  };
  // The rows run from top to bottom, one byte each, so a glyph has as many bytes as the font's
  // height.
  const Case cases[] = {
      {"A of the ROM", Font8x8(), 'A', {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}},
      {"Cyrillic A", Font8x8(), 0x80, {0x1E, 0x36, 0x66, 0x66, 0x7E, 0x66, 0x66, 0x00}},
      {"IO", Font8x8(), 0xF0, {0x66, 0x00, 0x7E, 0x60, 0x7C, 0x60, 0x7E, 0x00}},
      {"numero sign", Font8x8(), 0xFC, {0x06, 0x99, 0x96, 0xD0, 0xFF, 0xB0, 0x90, 0x90}},
      {"no-break space", Font8x8(), 0xFF, Bytes(8, 0)},
      {"8x16 box line", Font8x16(), 0xC4, {0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const uint8_t* glyph = c.font.Glyph(c.code);
    EXPECT_EQ(Bytes(glyph, glyph + c.font.height), c.rows) << c.name;
  }
  EXPECT_EQ(Font8x8().height, 8);
  EXPECT_EQ(Font8x16().height, 16);
}

// Every code of the page, converted by the C library's iconv.
std::string Cp866ByIconv(const Bytes& codes) {
  iconv_t cd = iconv_open("UTF-8", "CP866");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string in(codes.begin(), codes.end());
  // Four bytes is the longest UTF-8 sequence, so the output cannot run out of room.
  std::string out(codes.size() * 4, '\0');
  char* from = in.data();
  char* to = out.data();
  size_t left = in.size();
  size_t room = out.size();
  // iconv moves both pointers and counts both sizes down as it goes; what is left in `room`
  // afterwards is the unused tail, which is cut off below.
  EXPECT_NE(iconv(cd, &from, &left, &to, &room), static_cast<size_t>(-1));
  iconv_close(cd);
  out.resize(out.size() - room);
  return out;
}

TEST(Cp866, ConvertsToUtf8AsTheCLibraryDoes) {
  // All 256 codes, including zero and the control codes, so the conversion has to work by length
  // and not stop at a zero byte.
  Bytes all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<uint8_t>(c));
  EXPECT_EQ(Cp866TextToUtf8(all.data(), all.size()), Cp866ByIconv(all));
  const Bytes word = {0x8F, 0xE0, 0xA8, 0xA2, 0xA5, 0xE2, '\r', '\n'};
  EXPECT_EQ(Cp866TextToUtf8(word.data(), word.size()), "\u041f\u0440\u0438\u0432\u0435\u0442\r\n");
}

TEST(Keys, LineEndsBecomeEnter) {
  // Covers a CR LF pair, a lone LF and a lone CR at the very end, where no following byte can
  // decide whether it belongs to a pair.
  TextKeys text("a\r\nb\nc\r");
  std::string got;
  while (auto k = text.Next()) got.push_back(static_cast<char>(*k));
  EXPECT_EQ(got, "a\rb\rc\r");

  FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  std::fputs("a\r\nb\nc\r", stream);
  // Returns to the start, and C also requires a repositioning between writing a stream and reading
  // from it.
  std::rewind(stream);
  StreamKeys keys(stream);
  got.clear();
  while (auto k = keys.Next()) got.push_back(static_cast<char>(*k));
  EXPECT_EQ(got, "a\rb\rc\r");
  std::fclose(stream);
}

TEST(Picture, DefaultPaletteAndPng) {
  const auto& p = DefaultPalette();
  struct Expect {
    int index;
    Rgb rgb;
  };
  const Expect expected[] = {
      {0, {0, 0, 0}},    {1, {0, 0, 170}},      {6, {170, 85, 0}},  {7, {170, 170, 170}},
      {8, {85, 85, 85}}, {15, {255, 255, 255}}, {16, {0, 0, 0}},    {31, {255, 255, 255}},
      {32, {0, 0, 255}}, {36, {255, 0, 255}},   {40, {255, 0, 0}},  {44, {255, 255, 0}},
      {48, {0, 255, 0}}, {52, {0, 255, 255}},   {55, {0, 65, 255}}, {104, {0, 0, 113}},
      {176, {0, 0, 65}}, {247, {45, 49, 65}},   {248, {0, 0, 0}},   {255, {0, 0, 0}},
  };
  for (const Expect& e : expected) {
    const Rgb& c = p[static_cast<size_t>(e.index)];
    // Compared as vectors of int so that a failure prints the three components as numbers and not
    // as characters.
    EXPECT_EQ(std::vector<int>({c.r, c.g, c.b}), std::vector<int>({e.rgb.r, e.rgb.g, e.rgb.b}))
        << "colour " << e.index;
  }

  Bytes frame(Video::kFrameBytes, 0);
  // Row 5, column 7 gets colour 40, which the table above has as pure red; the rest stays colour
  // 0, black.
  frame[5 * 320 + 7] = 40;
  // The process number in the name keeps test processes running at the same time from overwriting
  // each other's file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("dosrun_test_" + std::to_string(getpid()) + ".png"))
                               .string();
  std::string error;
  ASSERT_TRUE(WritePng(path, frame.data(), error)) << error;
  png_image read{};
  // libpng checks this field before it reads the file, so it has to be set first.
  read.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str()));
  EXPECT_EQ(read.width, 320u);
  EXPECT_EQ(read.height, 200u);
  // Chosen after the header is read and before PNG_IMAGE_SIZE, which depends on it: three bytes
  // per pixel give 320 * 200 * 3 = 192000.
  read.format = PNG_FORMAT_RGB;
  Bytes rgb(PNG_IMAGE_SIZE(read));
  ASSERT_TRUE(png_image_finish_read(&read, nullptr, rgb.data(), 0, nullptr));
  // The same pixel in the RGB data: (1600 + 7) * 3 = 4821.
  const size_t at = (5 * 320 + 7) * 3;
  EXPECT_EQ(Bytes(rgb.begin() + static_cast<long>(at), rgb.begin() + static_cast<long>(at) + 3),
            Bytes({255, 0, 0}));
  EXPECT_EQ(Bytes(rgb.begin(), rgb.begin() + 3), Bytes({0, 0, 0}));
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace dosrun
