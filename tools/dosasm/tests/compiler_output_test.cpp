// Whole compiler outputs: the sample programs in programs/ (compiled here by the compiler)
// and the expected ExitAsm.asm of every golden case that compiles. Each must assemble, and
// every instruction, disassembled by Capstone, must say what its source line says: the
// mnemonic, the registers, the constants, the addresses of the variables (with their
// declared sizes) and the jump targets.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "lexer.hpp"
#include "test_support.hpp"

namespace fs = std::filesystem;

namespace dosasm::testing {
namespace {

// Compares two readings of each machine instruction in an assembled program: the source line it
// came from and Capstone's text for its bytes. The assembly text comes from running the compiler
// on a sample program or from a golden case directory. A first pass over its lines collects
// declared sizes, far procedures and segments, which the operands need to be understood. Both
// readings then become lists of Canonical operands printed by one shared function, so a plain
// string comparison decides. Symbol offsets and segment frames on the source side are taken from
// the assembled program.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Carriage returns count as blanks because splitLines cuts at the line feed alone and leaves the
// \r of a CRLF text at the end of the line.
std::string trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Without this test a blank text would hand npos to substr as its start, which throws.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::set<std::string> kWordRegisters{"ax", "cx", "dx", "bx", "sp", "bp",
                                           "si", "di", "es", "cs", "ss", "ds"};
const std::set<std::string> kByteRegisters{"al", "cl", "dl", "bl", "ah", "ch", "dh", "bh"};

bool isRegister(const std::string& word) {
  return kWordRegisters.contains(word) || kByteRegisters.contains(word);
}

// Call this for names that isRegister accepts: whatever is not a byte register, even an unknown
// word, counts as two bytes.
int registerSize(const std::string& word) { return kByteRegisters.contains(word) ? 1 : 2; }

std::string hexValue(int64_t value) {
  std::ostringstream out;
  out << std::hex << value;
  return out.str();
}

// One operand in a form both sides can be brought to.
struct Canonical {
  enum class Kind { Register, Immediate, Memory, Target, FarTarget } kind = Kind::Immediate;
  std::string reg;
  int64_t value = 0;  // immediate, displacement, target offset
  int64_t segment = 0;
  std::vector<std::string> regs;  // memory: base and index, sorted
  int size = 0;                   // memory: 0 when not stated (lea)

  // otherSize is the width in bytes of the operand beside this one, and it matters for immediates
  // alone. Cutting to that width makes two spellings of a constant equal: beside AL, -1 and 0xff
  // both print as #ff.
  std::string text(int otherSize) const {
    switch (kind) {
      case Kind::Register:
        return reg;
      case Kind::Immediate: {
        const int64_t mask = otherSize == 1 ? 0xFF : 0xFFFF;
        return "#" + hexValue(value & mask);
      }
      case Kind::Memory: {
        std::string out = size == 1 ? "b[" : size == 2 ? "w[" : "[";
        for (const auto& r : regs) out += r + "+";
        // A negative displacement wraps at 16 bits, so -4 and 0xfffc after bp both print as
        // bp+fffc.
        return out + hexValue(value & 0xFFFF) + "]";
      }
      case Kind::Target:
        return "@" + hexValue(value);
      case Kind::FarTarget:
        return "@" + hexValue(segment) + ":" + hexValue(value);
    }
    return "";
  }
};

// Each operand is printed with the size of its neighbour. With a single operand, as in int 21h,
// that size stays 0 and the constant is cut to 16 bits.
std::string canonicalLine(const std::string& mnemonic, const std::vector<Canonical>& operands) {
  std::string out = mnemonic;
  for (size_t i = 0; i < operands.size(); ++i) {
    int other = 0;
    for (size_t j = 0; j < operands.size(); ++j) {
      if (j == i) continue;
      if (operands[j].kind == Canonical::Kind::Register) other = registerSize(operands[j].reg);
      if (operands[j].kind == Canonical::Kind::Memory) other = operands[j].size;
    }
    out += (i == 0 ? " " : ", ") + operands[i].text(other);
  }
  return out;
}

// The prefix chooses the base because Capstone writes small numbers in decimal and larger ones in
// hex, as in 4 but 0x20d. Text that does not begin with a number makes stoll throw.
int64_t parseCapstoneNumber(const std::string& text) {
  return std::stoll(text, nullptr, text.rfind("0x", 0) == 0 || text.rfind("-0x", 0) == 0 ? 16 : 10);
}

// Capstone's text: "mov word ptr [bx + 0x20d], ax", "lcall 0x1058:0x24", "jne 0x64".
std::string canonicalFromCapstone(const std::string& text) {
  const size_t space = text.find(' ');
  std::string mnemonic = text.substr(0, space);
  std::vector<Canonical> operands;
  if (space != std::string::npos) {
    std::string rest = text.substr(space + 1);
    size_t start = 0;
    // After the last operand, start becomes rest.size() + 2, which ends the loop.
    while (start <= rest.size()) {
      size_t comma = rest.find(", ", start);
      if (comma == std::string::npos) comma = rest.size();
      std::string op = rest.substr(start, comma - start);
      start = comma + 2;
      Canonical c;
      const size_t bracket = op.find('[');
      if (bracket != std::string::npos) {
        c.kind = Canonical::Kind::Memory;
        // rfind with position 0 is a prefix test. A bare bracket, as lea has, gives size 0.
        c.size = op.rfind("byte ptr", 0) == 0 ? 1 : op.rfind("word ptr", 0) == 0 ? 2 : 0;
        std::string inner = op.substr(bracket + 1, op.find(']') - bracket - 1);
        std::istringstream parts(inner);
        int sign = 1;
        // Blanks stand around the signs, so "bx + 0x20d" is read as three words, and a sign is
        // kept for the number that follows it.
        for (std::string part; parts >> part;) {
          if (part == "+" || part == "-") {
            sign = part == "-" ? -1 : 1;
          } else if (isRegister(part)) {
            c.regs.push_back(part);
          } else {
            c.value += sign * parseCapstoneNumber(part);
          }
        }
        // The source may name base and index in either order; sorting on both sides makes [SI+BX]
        // equal to [bx + si].
        std::sort(c.regs.begin(), c.regs.end());
      } else if (op.find(':') != std::string::npos) {
        c.kind = Canonical::Kind::FarTarget;
        c.segment = parseCapstoneNumber(op.substr(0, op.find(':')));
        c.value = parseCapstoneNumber(op.substr(op.find(':') + 1));
      } else if (isRegister(op)) {
        c.kind = Canonical::Kind::Register;
        c.reg = op;
      } else {
        // A bare number is an address after a jump, loop or call and a constant elsewhere. The
        // transfer test in canonicalFromSource has to agree with this one, or equal instructions
        // would print differently.
        const bool jump = mnemonic[0] == 'j' || mnemonic == "loop" || mnemonic == "call";
        c.kind = jump ? Canonical::Kind::Target : Canonical::Kind::Immediate;
        c.value = parseCapstoneNumber(op);
      }
      operands.push_back(c);
    }
  }
  return canonicalLine(mnemonic, operands);
}

// What the assembly text itself says about its names, read without the assembler.
struct SourceFacts {
  std::map<std::string, int> dataSizes;  // upper-case name: 1 (db) or 2 (dw)
  std::set<std::string> farProcedures;   // upper-case
  std::set<std::string> segments;        // upper-case
  std::vector<bool> inFarProcedure;      // by line number
};

// A directive counts when it is the second word of a line, after its name, so an unnamed db line
// adds no entry.
SourceFacts readFacts(const std::vector<std::string>& lines) {
  SourceFacts facts;
  // Line numbers start at 1, so lines[i] is stored at i + 1 and index 0 stays unused.
  facts.inFarProcedure.assign(lines.size() + 2, false);
  bool far = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::istringstream words(lines[i]);
    std::string first, second, third;
    words >> first >> second >> third;
    const std::string directive = lower(second);
    if (directive == "db" || directive == "dw")
      facts.dataSizes[upper(first)] = directive == "db" ? 1 : 2;
    if (directive == "segment") facts.segments.insert(upper(first));
    if (directive == "proc") {
      far = lower(third) == "far";
      if (far) facts.farProcedures.insert(upper(first));
    }
    // Stored before endp clears the flag, so the endp line still belongs to its procedure.
    facts.inFarProcedure[i + 1] = far;
    if (directive == "endp") far = false;
  }
  return facts;
}

// Characters are packed with the first one highest: 'ab' is 97 * 256 + 98 = 24930. A number that
// cannot be parsed is recorded as a failure, but the test goes on.
int64_t sourceNumber(const std::string& text) {
  if (text.size() >= 2 && text.front() == '\'') {
    int64_t value = 0;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
      value = value * 256 + static_cast<unsigned char>(text[i]);
      if (text[i] == '\'') ++i;  // a doubled apostrophe
    }
    return value;
  }
  int64_t value = 0;
  EXPECT_TRUE(parseNumber(text, value)) << text;
  return value;
}

// The operand text of the source line, as the compiler writes it.
Canonical canonicalFromSource(std::string op, const std::string& mnemonic, const SourceFacts& facts,
                              const Program& program) {
  // The order of the tests below matters, because whatever passes all of them is read as memory. A
  // jump label that got that far would be taken for a variable.
  Canonical c;
  op = trim(op);
  const std::string low = lower(op);
  if (isRegister(low)) {
    c.kind = Canonical::Kind::Register;
    c.reg = low;
    return c;
  }
  // An unknown name is recorded as a failure and counts as offset 0.
  auto offsetOf = [&](const std::string& name) -> int64_t {
    const Symbol* symbol = program.find(name);
    EXPECT_NE(symbol, nullptr) << name;
    return symbol ? program.offsetOf(*symbol) : 0;
  };
  if (low.rfind("offset ", 0) == 0) {
    std::string rest = trim(op.substr(7));
    const size_t sign = rest.find_first_of("+-");
    // Without a sign, sign is npos and substr takes the whole name. The kind stays Immediate, its
    // default, because the instruction holds the address as a constant.
    c.value = offsetOf(rest.substr(0, sign));
    if (sign != std::string::npos)
      c.value += (rest[sign] == '-' ? -1 : 1) * sourceNumber(rest.substr(sign + 1));
    return c;
  }
  const bool transfer = mnemonic[0] == 'j' || mnemonic == "loop" || mnemonic == "call";
  if (transfer) {
    const Symbol* symbol = program.find(op);
    EXPECT_NE(symbol, nullptr) << op;
    c.kind = Canonical::Kind::Target;
    c.value = offsetOf(op);
    // A far call carries a segment as well as an offset, so the frame is compared too.
    if (facts.farProcedures.contains(upper(op))) {
      c.kind = Canonical::Kind::FarTarget;
      c.segment = program.frameOf(symbol->segment);
    }
    return c;
  }
  if (facts.segments.contains(upper(op))) {
    // A segment name, as in mov AX,DataSg, is a plain constant in the bytes: the frame of that
    // segment.
    c.value = program.frameOf(program.find(op)->segment);
    return c;
  }
  if (op[0] == '\'' || std::isdigit(static_cast<unsigned char>(op[0])) || op[0] == '-') {
    c.value = op[0] == '-' ? -sourceNumber(op.substr(1)) : sourceNumber(op);
    return c;
  }
  // Memory: NAME, NAME+k, NAME-k, NAME[REG], [REG], [REG+REG], [REG-k].
  c.kind = Canonical::Kind::Memory;
  // NAME+4[BX] splits into the name part NAME+4 and the inside part BX; the value becomes the
  // offset of NAME plus 4, with bx in regs.
  std::string name = op.substr(0, op.find('['));
  std::string inside = op.find('[') == std::string::npos
                           ? ""
                           : op.substr(op.find('[') + 1, op.find(']') - op.find('[') - 1);
  const size_t sign = name.find_first_of("+-");
  if (sign != std::string::npos) {
    c.value = (name[sign] == '-' ? -1 : 1) * sourceNumber(name.substr(sign + 1));
    name = name.substr(0, sign);
  }
  if (!name.empty()) {
    c.value += offsetOf(name);
    c.size = facts.dataSizes.contains(upper(name)) ? facts.dataSizes.at(upper(name)) : 0;
  }
  size_t pos = 0;
  int signOfPart = 1;
  while (pos < inside.size()) {
    size_t end = inside.find_first_of("+-", pos);
    if (end == std::string::npos) end = inside.size();
    const std::string part = lower(trim(inside.substr(pos, end - pos)));
    if (isRegister(part)) {
      c.regs.push_back(part);
    } else {
      c.value += signOfPart * sourceNumber(part);
    }
    // The sign found here belongs to the next part: in [BP-4], BP is stored first and then 4
    // counts as -4.
    if (end < inside.size()) signOfPart = inside[end] == '-' ? -1 : 1;
    pos = end + 1;
  }
  std::sort(c.regs.begin(), c.regs.end());
  return c;
}

std::string canonicalFromSourceLine(const std::string& line, int number, const SourceFacts& facts,
                                    const Program& program) {
  // A label is cut off if its colon comes before the first space. In an indented line the space
  // comes first, so the colon of mov AL,':' stays.
  std::string text = trim(line.substr(
      line.find(':') != std::string::npos && line.find(':') < line.find(' ') ? line.find(':') + 1
                                                                             : 0));
  const size_t space = text.find_first_of(" \t");
  std::string mnemonic = lower(text.substr(0, space));
  const std::string rest = space == std::string::npos ? "" : trim(text.substr(space));
  std::vector<Canonical> operands;
  if (!rest.empty()) {
    size_t start = 0;
    bool inQuote = false;
    for (size_t i = 0; i <= rest.size(); ++i) {
      // A doubled apostrophe flips the flag twice and leaves it as it was. The quoted comma in mov
      // AL,',' does not split the operands.
      if (i < rest.size() && rest[i] == '\'') inQuote = !inQuote;
      if (i == rest.size() || (rest[i] == ',' && !inQuote)) {
        operands.push_back(
            canonicalFromSource(rest.substr(start, i - start), mnemonic, facts, program));
        start = i + 1;
      }
    }
  }
  // Names Capstone gives to the same instructions.
  if (mnemonic == "jnz") mnemonic = "jne";
  if (mnemonic == "jz") mnemonic = "je";
  // The source writes ret in both kinds of procedure, so the enclosing proc decides which return
  // is expected.
  if (mnemonic == "ret" && facts.inFarProcedure[static_cast<size_t>(number)]) mnemonic = "retf";
  if (mnemonic == "call" && operands.size() == 1 &&
      operands[0].kind == Canonical::Kind::FarTarget) {
    mnemonic = "lcall";
  }
  // Memory sizes the declaration does not give come from the register beside it; lea
  // takes only the address.
  for (auto& op : operands) {
    if (op.kind == Canonical::Kind::Memory && mnemonic == "lea") op.size = 0;
    // A declared size wins over the register: in shl v,CL with v declared dw, the byte register CL
    // must not turn v into a byte.
    if (op.kind != Canonical::Kind::Memory || op.size != 0 || mnemonic == "lea") continue;
    for (const auto& other : operands) {
      if (other.kind == Canonical::Kind::Register) op.size = registerSize(other.reg);
    }
  }
  return canonicalLine(mnemonic, operands);
}

// Checks every instruction of one assembly text; returns how many were checked.
int checkEveryInstruction(const std::string& text, const std::string& what) {
  const Assembly assembly = assemble(text);
  EXPECT_TRUE(assembly.ok()) << what << ":\n" << diagnosticsText(assembly);
  // Nothing can be compared after a failed assembly, and a count of 0 also fails the lower bound
  // in both callers.
  if (!assembly.ok()) return 0;
  const auto lines = splitLines(text);
  const SourceFacts facts = readFacts(lines);
  int checked = 0;
  for (const auto& segment : assembly.program.segments) {
    for (const auto& item : segment.items) {
      if (!item.isInstruction) continue;
      const std::string& line = lines[static_cast<size_t>(item.line - 1)];
      // Near jumps hold distances, so the disassembler needs the item's offset to print the target
      // as an address in the segment.
      const Disassembled read = disassemble(item.bytes, item.offset);
      // Comparing the text alone would miss surplus bytes after a complete instruction.
      EXPECT_EQ(read.size, item.bytes.size()) << what << " line " << item.line << ": " << line;
      EXPECT_EQ(canonicalFromCapstone(read.text),
                canonicalFromSourceLine(line, item.line, facts, assembly.program))
          << what << " line " << item.line << ": " << trim(line) << "\n  bytes " << hex(item.bytes)
          << ", Capstone: " << read.text;
      ++checked;
    }
  }
  return checked;
}

std::string compile(const fs::path& source) {
  // mkdtemp writes the directory name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/dosasm-test-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  fs::copy_file(source, dir / source.filename());
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // compiler reads it as standard input.
  std::ofstream(dir / "typed.in") << source.filename().string() << "\n";
  const std::string command =
      "cd '" + dir.string() + "' && '" + DOSASM_COMPILER + "' < typed.in > console.out 2>&1";
  const int status = std::system(command.c_str());
  std::string output = readFile(dir / "ExitAsm.asm");
  // system returns a wait status rather than an exit code, hence the macros. The console text must
  // be read before remove_all deletes it.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << source << " does not compile:\n"
                                                             << readFile(dir / "console.out");
  fs::remove_all(dir);
  return output;
}

TEST(CompilerOutputTest, SampleProgramsAssembleAsWritten) {
  int programs = 0;
  for (const auto& entry : fs::directory_iterator(DOSASM_PROGRAMS)) {
    if (entry.path().extension() != ".pas") continue;
    const std::string text = compile(entry.path());
    ASSERT_FALSE(text.empty()) << entry.path();
    // The lower bound keeps a nearly empty output from passing just because no instruction
    // differed.
    EXPECT_GT(checkEveryInstruction(text, entry.path().filename().string()), 100);
    ++programs;
  }
  EXPECT_GE(programs, 2);
}

TEST(CompilerOutputTest, GoldenCasesThatCompileAssembleAsWritten) {
  if (!fs::exists(DOSASM_GOLDEN_CASES)) GTEST_SKIP() << "no golden cases";
  int cases = 0;
  for (const auto& entry : fs::recursive_directory_iterator(DOSASM_GOLDEN_CASES)) {
    const fs::path dir = entry.path();
    if (!entry.is_directory() || !fs::exists(dir / "ExitAsm.asm")) continue;
    // An ExitAsm.asm whose recorded exit code is not 0 is skipped, as is one with no recorded
    // code.
    if (!fs::exists(dir / "exit_code") || trim(readFile(dir / "exit_code")) != "0") continue;
    EXPECT_GT(checkEveryInstruction(readFile(dir / "ExitAsm.asm"), dir.filename().string()), 0);
    ++cases;
  }
  if (cases == 0) GTEST_SKIP() << "no golden case compiles";
}

}  // namespace
}  // namespace dosasm::testing
