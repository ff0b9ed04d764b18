/*
 * Feeds the source line by line through tokenizer and statement parser, then lets one handler per
 * statement kind add segments, symbols, assume tables and items to the caller's Program. The
 * handlers share three pieces of state: the current line, the open segment's index and the stack
 * of open procedures. A faulty line adds a diagnostic and reading goes on, so one run can report
 * several mistakes. Checks that need the whole text, such as unclosed segments and the names in
 * assume, wait for finish(), which must run after the last line.
 */
#include "builder.hpp"

#include <optional>

#include "asm8086/reserved_words.h"
#include "data_parser.hpp"
#include "encoder.hpp"
#include "line_parser.hpp"

namespace dosasm {
namespace {

// The span a 16-bit offset can address. It caps both the bytes of a single data line and the least
// size of a whole segment.
constexpr uint64_t kSegmentLimit = 65536;

// The lines of a text one at a time, without their line ends, up to a Ctrl-Z.
class LineCursor {
 public:
  // Without a Ctrl-Z find() gives npos, and substr(0, npos) keeps the whole text.
  explicit LineCursor(std::string_view text) : text_(text.substr(0, text.find('\x1a'))) {}
  // The next line; false after the last one (a text always has at least one).
  bool next(std::string_view& line) {
    if (done_) return false;
    // A text that ends in a line feed gives one more, empty line: "a\n" yields "a" and then "".
    // The second search starts at the text's size, finds nothing and sets done_, so start_ is not
    // used again once it lies past the end.
    size_t end = text_.find('\n', start_);
    if (end == std::string_view::npos) {
      end = text_.size();
      done_ = true;
    }
    line = text_.substr(start_, end - start_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start_ = end + 1;
    return true;
  }

 private:
  std::string_view text_;
  size_t start_ = 0;
  bool done_ = false;
};

// "Title  text" carries free text that need not be tokens.
bool isTitleLine(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const size_t end = line.find_first_of(" \t", first);
  // For a word that runs to the end of the line, end is npos. The huge count that results is cut
  // by substr to what is left.
  const std::string word = upper(line.substr(first, end - first));
  return word == "TITLE" || word == "SUBTTL";
}

struct OpenProc {
  std::string name;
  Distance distance = Distance::Near;
  int line = 0;
};

class Builder {
 public:
  Builder(Program& program, Diagnostics& diagnostics)
      : program_(program), diagnostics_(diagnostics) {
    // The empty table stands for the time before the first assume. assume() copies back() and
    // instruction() takes size() - 1, so the list must not be empty.
    program_.assumes.emplace_back();
  }

  // Returns false once the end directive has been read, or once a segment has passed
  // 65536 bytes.
  bool processLine(std::string_view text, int line) {
    line_ = line;
    // Has to come before the tokenizer, which could reject the free text of a title.
    if (isTitleLine(text)) return true;
    LexResult lex = tokenizeLine(text);
    // The comma expression reports the error and still returns true, so the following lines are
    // read.
    if (!lex.error.empty()) return error(lex.error), true;
    StatementParse parse = parseStatement(lex.tokens);
    if (!parse.error.empty()) return error(parse.error), true;
    return processStatement(parse.statement) && !tooLarge_;
  }

  // Whether the lines stopped at a segment too large: nothing after it was read.
  bool stoppedTooLarge() const { return tooLarge_; }

  void finish(int lastLine) {
    // The closing errors are reported at the end directive, or at the last line read if there was
    // none. resolveAssumes() comes last because it overwrites line_.
    line_ = program_.endLine != 0 ? program_.endLine : lastLine;
    if (program_.endLine == 0) error("end directive missing at the end of the file");
    for (const auto& proc : procs_) error("procedure " + proc.name + " is not closed with endp");
    if (segment_ >= 0) error("segment " + program_.segments[segment_].name + " is not closed");
    resolveAssumes();
  }

 private:
  void error(const std::string& message) { diagnostics_.push_back({line_, message}); }

  bool processStatement(const Statement& s) {
    // The label is defined before the statement adds its item, so it marks that item. On a line of
    // its own it marks whatever item is added next.
    if (!s.label.empty()) defineInSegment(s.label, SymbolKind::Label, 0, Distance::Near);
    switch (s.kind) {
      case StatementKind::Empty:
      case StatementKind::Title:
      case StatementKind::Processor:
        return true;
      case StatementKind::Segment:
        return openSegment(s), true;
      case StatementKind::Ends:
        return closeSegment(s), true;
      case StatementKind::Assume:
        return assume(s), true;
      case StatementKind::Proc:
        return openProc(s), true;
      case StatementKind::Endp:
        return closeProc(s), true;
      case StatementKind::Data:
        return data(s), true;
      case StatementKind::Instruction:
        return instruction(s), true;
      case StatementKind::End:
        // Reading stops here even when the operand of end was wrong.
        return end(s), false;
    }
    return true;
  }

  // Checks a new name; false (with the error given) when it cannot be defined.
  bool nameIsFree(const std::string& name) {
    if (asm8086::IsReservedWord(name)) {
      error("'" + name + "' is a reserved word and cannot be used as a name");
      return false;
    }
    if (const Symbol* old = program_.find(name)) {
      error("'" + name + "' is already defined (line " + std::to_string(old->line) + ")");
      return false;
    }
    return true;
  }

  // The position stored is an item index, not a byte offset, because instruction lengths are not
  // known in this pass. With three items in the segment the new name gets index 3: the next item
  // to be added, or the segment's end if none follows.
  void defineInSegment(const std::string& name, SymbolKind kind, int size, Distance distance) {
    if (segment_ < 0) return error("'" + name + "' stands outside of any segment");
    if (!nameIsFree(name)) return;
    Symbol symbol{name, line_,   kind, segment_, program_.segments[segment_].items.size(),
                  size, distance};
    // Keys are in upper case, so Start and START are one name, while the symbol keeps the spelling
    // of its definition for messages.
    program_.symbols.emplace(upper(name), symbol);
  }

  bool requireNoOperands(const Statement& s) {
    if (s.operands.empty()) return true;
    error("unexpected text after " + upper(s.keyword));
    return false;
  }

  void openSegment(const Statement& s) {
    if (segment_ >= 0) {
      return error("segment " + program_.segments[segment_].name + " is still open");
    }
    // Looked up before nameIsFree(), which would refuse the name as already defined. The segment
    // keeps the attributes of its first opening; operands on this line are not read.
    if (const Symbol* old = program_.find(s.name); old && old->kind == SymbolKind::Segment) {
      segment_ = old->segment;  // continues a segment opened before
      return;
    }
    Segment segment;
    segment.name = s.name;
    segment.line = line_;
    // After a failure here segment_ stays -1, so the statements that follow are reported as
    // standing outside of any segment.
    if (!readSegmentAttributes(s, segment) || !nameIsFree(s.name)) return;
    const int index = static_cast<int>(program_.segments.size());
    program_.segments.push_back(std::move(segment));
    program_.symbols.emplace(upper(s.name),
                             Symbol{s.name, line_, SymbolKind::Segment, index, 0, 0, {}});
    segment_ = index;
  }

  bool readSegmentAttributes(const Statement& s, Segment& segment) {
    if (s.operands.size() > 1) return error("segment attributes are separated by spaces"), false;
    // The conditional yields a temporary vector in both cases, and the range-for keeps it alive
    // for the whole loop.
    for (const auto& t : s.operands.empty() ? std::vector<Token>{} : s.operands[0]) {
      const std::string word = upper(t.text);
      // Strings are tested before the keywords: 'STACK' in quotes is a class name, whereas a bare
      // STACK marks the stack segment.
      if (t.kind == TokenKind::String) {
        segment.className = t.text;
      } else if (word == "PARA") {
        segment.alignment = 16;
      } else if (word == "PAGE") {
        segment.alignment = 256;
      } else if (word == "BYTE" || word == "WORD" || word == "DWORD") {
        return error("only para and page aligned segments are supported"), false;
      } else if (word == "STACK") {
        segment.isStack = true;
      } else if (word != "PUBLIC" && word != "PRIVATE" && word != "USE16") {
        return error("unknown segment attribute '" + t.text + "'"), false;
      }
    }
    return true;
  }

  void closeSegment(const Statement& s) {
    if (!requireNoOperands(s)) return;
    if (segment_ < 0 || upper(program_.segments[segment_].name) != upper(s.name)) {
      return error("'" + s.name + " ends' does not close the open segment");
    }
    // Refusing to close over an open procedure, together with the check in openProc(), keeps this
    // rule: procs_ has entries only while a segment is open.
    if (!procs_.empty()) return error("procedure " + procs_.back().name + " is not closed");
    segment_ = -1;
  }

  void assume(const Statement& s) {
    // Starts from the table in force, so registers not named here keep their segment. The result
    // is appended instead of replacing the old table, since earlier instructions refer to theirs
    // by index. A malformed pair drops the whole copy.
    AssumeTable table = program_.assumes.back();
    table.line = line_;
    for (const auto& op : s.operands) {
      std::optional<Register> reg;
      if (op.size() == 3 && op[1].kind == TokenKind::Punct && op[1].punct == ':') {
        reg = findRegister(op[0].text);
      }
      if (!reg || reg->cls != RegClass::kSegment || op[2].kind != TokenKind::Identifier) {
        return error("assume expects SEGREG:NAME pairs");
      }
      const bool nothing = upper(op[2].text) == "NOTHING";
      // Only the name is kept, as the segment may be defined further down. NOTHING becomes an
      // empty name, which resolveAssumes() passes over.
      table.names[reg->code] = nothing ? std::string() : op[2].text;
    }
    program_.assumes.push_back(table);
  }

  void openProc(const Statement& s) {
    Distance distance = Distance::Near;
    if (s.operands.size() > 1 || (s.operands.size() == 1 && s.operands[0].size() != 1)) {
      return error("proc expects near or far");
    }
    if (s.operands.size() == 1) {
      const std::string word = upper(s.operands[0][0].text);
      if (word != "NEAR" && word != "FAR") return error("proc expects near or far");
      distance = word == "FAR" ? Distance::Far : Distance::Near;
    }
    defineInSegment(s.name, SymbolKind::Procedure, 0, distance);
    // Pushed even if the name was refused, for example as a duplicate, so that the matching endp
    // does not cause a second error.
    if (segment_ >= 0) procs_.push_back({s.name, distance, line_});
  }

  void closeProc(const Statement& s) {
    if (!requireNoOperands(s)) return;
    // Only the innermost procedure can be closed, so nested ones must end in reverse order.
    if (procs_.empty() || upper(procs_.back().name) != upper(s.name)) {
      return error("'" + s.name + " endp' does not close the open procedure");
    }
    procs_.pop_back();
  }

  void data(const Statement& s) {
    const int unit = s.keyword == "DB" ? 1 : 2;
    if (segment_ < 0) return error("data outside of any segment");
    // The name is defined before the values are parsed. A bad value therefore costs one error and
    // does not leave the name undefined for the lines that use it.
    if (!s.name.empty()) defineInSegment(s.name, SymbolKind::Variable, unit, Distance::Near);
    DataParse parse = parseDataOperands(s.operands, unit, kSegmentLimit);
    if (!parse.error.empty()) return error(parse.error);
    Item item;
    item.line = line_;
    item.bytes = std::move(parse.bytes);
    item.initialized = parse.initialized;
    addItem(std::move(item));
  }

  // Keeps the operands as syntax, because they may name symbols defined later. What depends on the
  // place in the text is recorded now: the innermost procedure's distance, which later decides
  // between a near and a far RET, and the assume table in force.
  void instruction(const Statement& s) {
    if (segment_ < 0) return error("instruction outside of any segment");
    if (!isKnownMnemonic(s.keyword)) return error("unknown instruction '" + s.keyword + "'");
    Item item;
    item.line = line_;
    item.isInstruction = true;
    Instruction& in = item.instruction;
    in.mnemonic = s.keyword;
    in.procDistance = procs_.empty() ? Distance::Near : procs_.back().distance;
    in.assume = static_cast<int>(program_.assumes.size()) - 1;
    for (const auto& tokens : s.operands) {
      OperandParse parse = parseOperand(tokens);
      if (!parse.error.empty()) return error(parse.error);
      in.syntax.push_back(std::move(parse.operand));
    }
    addItem(std::move(item));
  }

  // Adds an item to the open segment, counting the least it can take: its data bytes, or
  // one byte for an instruction. A segment whose least size passes 65536 bytes is too
  // large whatever the instructions turn out to be; the run stops there, before it holds
  // more than a segment's worth of items.
  void addItem(Item item) {
    Segment& segment = program_.segments[segment_];
    // New segments start at 0, while a reopened one goes on with its earlier count. The reference
    // below must be taken after this call, which may move the vector's storage.
    leastSize_.resize(program_.segments.size(), 0);
    uint64_t& least = leastSize_[segment_];
    least += item.isInstruction ? 1 : item.bytes.size();
    segment.items.push_back(std::move(item));
    // Exactly 65536 passes: a segment filled by 65536 data bytes is accepted, and one more
    // instruction makes 65537 and stops the run.
    if (least > kSegmentLimit) {
      error("segment " + segment.name + " is larger than 65536 bytes");
      segment.tooLarge = true;
      tooLarge_ = true;
    }
  }

  void end(const Statement& s) {
    // Set before the operand is checked, so a malformed end is not also reported as missing.
    program_.endLine = line_;
    if (s.operands.size() != 1 || s.operands[0].size() != 1 ||
        s.operands[0][0].kind != TokenKind::Identifier) {
      return error("end expects the name of the entry point");
    }
    program_.entryName = s.operands[0][0].text;
  }

  void resolveAssumes() {
    for (auto& table : program_.assumes) {
      // error() reads line_, so each message points to the assume directive that made the table.
      line_ = table.line;
      for (size_t r = 0; r < table.names.size(); ++r) {
        if (table.names[r].empty()) continue;
        const Symbol* symbol = program_.find(table.names[r]);
        if (!symbol || symbol->kind != SymbolKind::Segment) {
          error("assume names '" + table.names[r] + "', which is not a segment");
          continue;
        }
        table.segments[r] = symbol->segment;
      }
    }
  }

  Program& program_;
  Diagnostics& diagnostics_;
  int line_ = 0;
  // Index into program_.segments, or -1 while no segment is open.
  int segment_ = -1;
  std::vector<OpenProc> procs_;
  std::vector<uint64_t> leastSize_;  // by segment: the fewest bytes its items can take
  bool tooLarge_ = false;
};

}  // namespace

void buildProgram(std::string_view text, Program& program, Diagnostics& diagnostics) {
  Builder builder(program, diagnostics);
  LineCursor lines(text);
  std::string_view content;
  int line = 0;
  while (lines.next(content)) {
    ++line;
    if (!builder.processLine(content, line)) break;
  }
  // After a stop for size the rest of the text is unread, so finish() would report a missing end
  // or open segments that the source may well close.
  if (!builder.stoppedTooLarge()) builder.finish(line);
}

}  // namespace dosasm
