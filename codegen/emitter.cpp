#include "codegen/emitter.h"

#include <cstring>

#include "asm8086/constants.h"

namespace tc {
namespace {

// The most bytes one 8086 instruction takes without prefixes.
constexpr std::uint32_t kLongestInstruction = 6;

asm8086::Mnemonic RowsOf(std::string_view text) {
  char upper[8] = {};
  for (std::size_t i = 0; i < text.size() && i < sizeof upper; ++i) {
    upper[i] = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 32) : text[i];
  }
  asm8086::Mnemonic rows;
  asm8086::FindMnemonic(std::string_view(upper, text.size() < 8 ? text.size() : 8), rows);
  return rows;
}

}  // namespace

Op::Op(std::string_view text) : text_(text), rows_(RowsOf(text)) {
  const std::size_t blanks = Emitter::kMnemonicColumn - text.size();
  std::memset(head_, ' ', sizeof head_);
  std::memcpy(head_ + blanks, text.data(), text.size());
}

const Op kMov{"mov"}, kAdd{"add"}, kSub{"sub"}, kCmp{"cmp"}, kAnd{"and"}, kOr{"or"}, kXor{"xor"},
    kLea{"lea"}, kPush{"push"}, kPop{"pop"}, kInc{"inc"}, kDec{"dec"}, kMul{"mul"}, kDiv{"div"},
    kNeg{"neg"}, kInt{"int"}, kRet{"ret"}, kJmp{"jmp"}, kCall{"call"}, kLoop{"loop"}, kJe{"je"},
    kJne{"jne"}, kJg{"jg"}, kJl{"jl"}, kJge{"jge"}, kJle{"jle"}, kJa{"ja"}, kJae{"jae"}, kJb{"jb"},
    kJns{"jns"}, kJnz{"jnz"};

void Emitter::Write(const Op& op, const Arg* a, const Arg* b) {
  // The usual line: operands held whole, written with copies of fixed sizes
  // into room for the longest such line.
  constexpr std::size_t kShortLine = 24 + 1 + 16 + 1 + 16 + 2;
  char* p = nullptr;
  if ((a != nullptr && a->brief_size == 0) || (b != nullptr && b->brief_size == 0) ||
      (p = out_.ClaimIfRoom(kShortLine)) == nullptr) {
    return WritePartByPart(op, a, b);  // which makes room
  }
  std::memcpy(p, op.head(), 24);
  p += a != nullptr ? kMnemonicColumn + 2 : kMnemonicColumn;
  if (a != nullptr) {
    std::memcpy(p, a->brief, sizeof a->brief);
    p += a->brief_size;
  }
  if (b != nullptr) {
    *p++ = ',';
    std::memcpy(p, b->brief, sizeof b->brief);
    p += b->brief_size;
  }
  std::memcpy(p, "\r\n", 2);
  out_.Commit(p + 2);
  if (past_limit()) return;
  if (a != nullptr && a->kind == 0) return Count(SizeFromTable(op, a, b));  // no kind: not kept
  const std::uint64_t key = SizeKey(op, a != nullptr ? a->kind : 0, b != nullptr ? b->kind : 0);
  std::uint64_t& known = KnownSlot(key);
  if (!Holds(known, key)) return CountNew(op, a, b, key, known);
  Count(static_cast<std::uint32_t>(known >> 60));
}

void Emitter::CountNew(const Op& op, const Arg* a, const Arg* b, std::uint64_t key,
                       std::uint64_t& known) {
  Count(Keep(known, key, SizeFromTable(op, a, b)));
}

void Emitter::WritePartByPart(const Op& op, const Arg* a, const Arg* b) {
  std::size_t most = 24 + 4;
  if (a != nullptr) most += MostBytes(*a);
  if (b != nullptr) most += MostBytes(*b);
  WriteLine(most, [&](char* p) {
    std::memcpy(p, op.head(), 24);  // the blanks, the mnemonic and two blanks at once
    p += a != nullptr ? kMnemonicColumn + 2 : kMnemonicColumn;
    if (a != nullptr) p = Put(p, *a);
    if (b != nullptr) {
      *p++ = ',';
      p = Put(p, *b);
    }
    return Put(p, "\r\n");
  });
  if (!past_limit()) Count(InstructionBytes(op, a, b));
}

std::uint32_t Emitter::SizeFromTable(const Op& op, const Arg* a, const Arg* b) {
  asm8086::Operand shapes[2];
  int count = 0;
  if (a != nullptr) shapes[count++] = a->shape;
  if (b != nullptr) shapes[count++] = b->shape;
  const int bytes = asm8086::InstructionBytes(op.rows(), shapes, count);
  // An instruction no form takes (none the generators write) counts as the
  // longest, so that the count is never below the assembler's.
  return bytes == 0 ? kLongestInstruction : static_cast<std::uint32_t>(bytes);
}

void Emitter::JumpEndingAt(int column, const Op& op, const Label& target) {
  // A call ahead may be to a far procedure not seen yet: counted far.
  const bool placed = target.offset.has_value();
  const bool far = target.far_procedure || (!placed && op.rows().group == asm8086::Group::kCall);
  const bool within_reach =
      placed &&
      asm8086::FitsSignedByte(*target.offset - (static_cast<std::int64_t>(code_bytes_) + 2));
  const int blanks = column - static_cast<int>(op.text().size());
  WriteLine(BlankRoom(blanks) + op.text().size() + target.name.size() + kMaxDecimal + 4,
            [&](char* p) {
              if (column == kMnemonicColumn) {
                std::memcpy(p, op.head(), 24);  // the blanks, the mnemonic and two blanks
                p += kMnemonicColumn + 2;
              } else {
                p = PutBlanks(p, blanks);
                p = Put(p, op.text());
                p = Put(p, "  ");
              }
              p = Put(p, target.name);
              if (target.number != 0) p = PutNumber(p, target.number);
              return Put(p, "\r\n");
            });
  if (past_limit()) return;
  // A jump's form follows from the target's kind alone: the same kinds take
  // the same bytes.
  const std::uint32_t kind = 1u | static_cast<std::uint32_t>(asm8086::OperandType::kTarget) << 1 |
                             std::uint32_t{far} << 18 | std::uint32_t{within_reach} << 19;
  Count(KnownBytes(op, kind, 0, [&] {
    asm8086::Operand shape;
    shape.type = asm8086::OperandType::kTarget;
    shape.far = far;
    shape.within_reach = within_reach;
    if (placed) shape.value = *target.offset;
    const int bytes = asm8086::InstructionBytes(op.rows(), &shape, 1);
    return bytes == 0 ? kLongestInstruction : static_cast<std::uint32_t>(bytes);
  }));
}

void Emitter::Place(Label& label) {
  WriteLine(label.name.size() + kMaxDecimal + 3, [&](char* p) {
    p = Put(p, label.name);
    if (label.number != 0) p = PutNumber(p, label.number);
    return Put(p, ":\r\n");
  });
  label.offset = code_bytes_;
}

FixedLines::FixedLines(void (*write)(Emitter&)) : write_(write) {
  OutputFile out(&text_, 256);  // grows should the lines take more
  Emitter emitter(out);
  write(emitter);
  out.Close();
  bytes_ = emitter.code_bytes();
}

void Emitter::Lines(const FixedLines& lines) {
  // Where the count passes the segment limit, the lines are counted one by
  // one, so that the count stops where it stops for them written singly.
  if (!past_limit() && code_bytes_ + lines.bytes_ > kSegmentLimit) return lines.write_(*this);
  out_.Write(lines.text_.view());
  Count(lines.bytes_);
}

void Emitter::Directive(std::string_view word, std::string_view operands, int column) {
  const int blanks = column - static_cast<int>(word.size());
  WriteLine(BlankRoom(blanks) + word.size() + operands.size() + 4, [&](char* p) {
    p = PutBlanks(p, blanks);
    p = Put(p, word);
    if (!operands.empty()) {
      p = Put(p, "  ");
      p = Put(p, operands);
    }
    return Put(p, "\r\n");
  });
}

}  // namespace tc
