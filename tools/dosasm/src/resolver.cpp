/*
 * Turns parsed operands into operands of a definite kind, walking the instructions of each segment
 * in turn. An OperandResolver is made for each instruction with the assume table in force there. A
 * broken rule throws ResolveError, caught per instruction, so a bad line costs one diagnostic and
 * the walk goes on. The results hold pointers into the program's symbol map, so its entries must
 * stay in place as long as the operands are used.
 */
#include "resolver.hpp"

#include <stdexcept>

namespace dosasm {
namespace {

struct ResolveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// These numbers index both the prefix table below and AssumeTable::segments, so the three orders
// must agree.
constexpr int kES = 0, kCS = 1, kSS = 2, kDS = 3;

uint8_t overridePrefix(int segmentRegister) {
  constexpr uint8_t prefixes[] = {0x26, 0x2E, 0x36, 0x3E};
  return prefixes[segmentRegister];
}

// Counts by role, so [BX+SI] passes while [BX+BP] and [BX+BX] both fail with two bases. No
// registers at all is a plain direct address and passes.
void checkAddressRegisters(const std::vector<Register>& regs) {
  int bases = 0, indexes = 0;
  for (const Register& r : regs) {
    if (r == kBX || r == kBP) {
      ++bases;
    } else if (r == kSI || r == kDI) {
      ++indexes;
    } else {
      throw ResolveError("only BX, BP, SI and DI can address memory");
    }
  }
  if (bases > 1 || indexes > 1) {
    throw ResolveError("an address takes at most one of BX, BP and one of SI, DI");
  }
}

// An address with BP goes through SS by default instead of DS, which decides whether a prefix is
// needed.
bool usesBP(const std::vector<Register>& regs) {
  for (const Register& r : regs) {
    if (r == kBP) return true;
  }
  return false;
}

class OperandResolver {
 public:
  OperandResolver(const Program& program, const AssumeTable& assume, bool addressOnly)
      : program_(program), assume_(assume), addressOnly_(addressOnly) {}

  // The order of the tests matters: seg and offset come before the look at the symbol's kind,
  // since a variable named after them would otherwise become a memory reference.
  Operand resolve(const OperandSyntax& syntax) const {
    Operand op;
    if (syntax.reg) {
      op.kind = OperandKind::Register;
      op.reg = *syntax.reg;
      return op;
    }
    const Expression& e = syntax.expr;
    const Symbol* symbol = nullptr;
    if (!e.symbol.empty()) {
      symbol = program_.find(e.symbol);
      if (!symbol) throw ResolveError("undefined symbol '" + e.symbol + "'");
    }
    if (syntax.segmentOf) return segmentValue(syntax, symbol);
    if (syntax.offsetOf) return offsetValue(syntax, symbol);
    if (symbol && symbol->kind == SymbolKind::Segment) return segmentValue(syntax, symbol);
    if (symbol && symbol->kind != SymbolKind::Variable) return target(syntax, symbol);
    if (symbol || e.bracketed || !e.regs.empty()) return memory(syntax, symbol);
    if (syntax.ptr != PtrType::None) throw ResolveError("'ptr' needs a memory operand");
    // A bare number stays an Immediate, the default kind; its range is not checked here.
    op.constant = e.constant;
    return op;
  }

 private:
  static void requireNoRegisters(const Expression& e, const std::string& what) {
    if (!e.regs.empty() || e.bracketed) throw ResolveError(what + " cannot take registers");
  }

  // Serves both "seg NAME" and a bare segment name. A segment symbol carries its own index, so
  // both cases read the same field.
  Operand segmentValue(const OperandSyntax& syntax, const Symbol* symbol) const {
    if (!symbol) throw ResolveError("seg needs a name");
    requireNoRegisters(syntax.expr, "a segment value");
    if (syntax.expr.constant != 0) throw ResolveError("a segment value cannot be added to");
    Operand op;
    op.segmentValue = symbol->segment;
    return op;
  }

  Operand offsetValue(const OperandSyntax& syntax, const Symbol* symbol) const {
    if (!symbol || symbol->kind == SymbolKind::Segment) {
      throw ResolveError("offset needs the name of a variable or label");
    }
    requireNoRegisters(syntax.expr, "offset");
    Operand op;
    op.symbol = symbol;
    op.constant = syntax.expr.constant;
    return op;
  }

  Operand target(const OperandSyntax& syntax, const Symbol* symbol) const {
    requireNoRegisters(syntax.expr, "the code label '" + symbol->name + "'");
    if (syntax.ptr != PtrType::None && syntax.ptr != PtrType::Near) {
      throw ResolveError("only 'near ptr' can stand before a code label");
    }
    Operand op;
    op.kind = OperandKind::Target;
    op.symbol = symbol;
    op.constant = syntax.expr.constant;
    op.shortJump = syntax.shortJump;
    return op;
  }

  Operand memory(const OperandSyntax& syntax, const Symbol* symbol) const {
    const Expression& e = syntax.expr;
    checkAddressRegisters(e.regs);
    // Takes both the signed and the unsigned reading of 16 bits: -1 and 65535 give the same
    // displacement word.
    if (e.constant < -32768 || e.constant > 65535) throw ResolveError("address out of range");
    Operand op;
    op.kind = OperandKind::Memory;
    op.symbol = symbol;
    op.constant = e.constant;
    op.regs = e.regs;
    op.size = sizeFrom(syntax.ptr, symbol);
    // LEA computes an address without touching memory, so it needs no prefix and works for a
    // variable no segment register reaches. An operand without a name, such as [BX], has no
    // segment to look for.
    if (symbol && !addressOnly_) op.prefix = prefixFor(*symbol, usesBP(e.regs));
    return op;
  }

  // A written ptr wins over the declared size. Without either, as in [BX], the size stays 0 for
  // not known.
  static int sizeFrom(PtrType ptr, const Symbol* symbol) {
    switch (ptr) {
      case PtrType::Byte:
        return 1;
      case PtrType::Word:
        return 2;
      case PtrType::None:
        return symbol ? symbol->size : 0;
      default:
        throw ResolveError("only byte ptr and word ptr are supported for memory operands");
    }
  }

  // The segment override a variable needs under the current assume, 0 when none.
  int prefixFor(const Symbol& symbol, bool bpBased) const {
    const int wanted = symbol.segment;
    const int defaultRegister = bpBased ? kSS : kDS;
    // The default register is tried first because it costs no prefix byte. If DS is assumed to
    // nothing and ES to the variable's segment, the loop below returns 0x26.
    if (assume_.segments[defaultRegister] == wanted) return 0;
    for (int r : {kDS, kSS, kES, kCS}) {
      if (assume_.segments[r] == wanted) return overridePrefix(r);
    }
    throw ResolveError("'" + symbol.name +
                       "' cannot be reached: no segment register is assumed to " +
                       program_.segments[wanted].name);
  }

  const Program& program_;
  const AssumeTable& assume_;
  bool addressOnly_;
};

void resolveInstruction(const Program& program, Instruction& in) {
  const AssumeTable& assume = program.assumes[in.assume];
  const OperandResolver resolver(program, assume, in.mnemonic == "LEA");
  // Operands are appended, so a second pass over the same instruction would double them.
  for (const auto& syntax : in.syntax) in.operands.push_back(resolver.resolve(syntax));
}

}  // namespace

void resolveOperands(Program& program, Diagnostics& diagnostics) {
  for (auto& segment : program.segments) {
    for (auto& item : segment.items) {
      if (!item.isInstruction) continue;
      try {
        resolveInstruction(program, item.instruction);
      } catch (const ResolveError& e) {
        diagnostics.push_back({item.line, e.what()});
        // Operands before the faulty one may already have been stored, so they are dropped too.
        item.instruction.operands.clear();
        item.instruction.mnemonic.clear();
      }
    }
  }
}

}  // namespace dosasm
