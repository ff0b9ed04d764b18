/*
 * Turns the token stream's variable declarations into a VariableTable and works out how much
 * storage the data needs. A DeclarationPass skips to the first VAR, then alternates between
 * collecting a group of names and giving that group its type, with one current token shared by the
 * reading methods. Names enter the table before their type is known, so the records are checked
 * only after the reading ends. The size functions below serve that check and must agree with the
 * data the code generator writes.
 */
#include "declarations/declarations.h"

#include <utility>

#include "support/diagnostics.h"
#include "support/runtime_cells.h"

namespace tc {
namespace {

// The largest array bound: what fits the bound's width and stays a 16-bit
// value in the generated code.
constexpr std::int64_t kMaxBound = kCounterMax < 65535 ? kCounterMax : 65535;
constexpr std::int64_t kMaxDataSegment = 65536;

class DeclarationPass {
 public:
  DeclarationPass(const Lexicon& lexicon, VariableTable& table, Console& console, bool checked)
      : lexicon_(lexicon), table_(table), console_(console), checked_(checked) {}

  void Run(InputFile tokens) {
    table_.records.clear();
    // Indexed directly by identifier code, with -1 for a name not declared. The extra element
    // makes room for codes that start at 1.
    table_.record_of_identifier.assign(static_cast<std::size_t>(lexicon_.identifiers.size() + 1),
                                       -1);
    reader_.Open(std::move(tokens), lexicon_);
    Next();
    while (!reader_.AtEnd() && !token_.IsWord(kVar)) Next();
    Next();
    ReadGroups();
    reader_.Close();
    CheckRecords();
  }

 private:
  void Next() { reader_.Read(token_); }
  [[noreturn]] void Fail(ErrorCode code) { ReportError(code, reader_.line()); }

  bool EndsDeclarations() const {
    return token_.IsWord(kBegin) || token_.IsWord(kType) || token_.IsWord(kConst);
  }

  // Expects the token after VAR, or after a group's semicolon, to be current already. A first
  // group that does not start with an identifier means there are no declarations.
  void ReadGroups() {
    bool first_group = true;
    while (true) {
      if (token_.token_class == kIdentifierClass) {
        if (!ReadNames()) return;
        ReadType();
      } else if (EndsDeclarations() || first_group || token_.token_class == kEndOfFileClass) {
        return;
      } else {
        // ReadType steps past the current token unseen, so in "A: INTEGER; : BYTE;" the second
        // colon is skipped and A becomes a BYTE.
        ReadType();  // no names: the type goes to the previous group again
      }
      ExpectSemicolon();
      Next();
      first_group = false;
    }
  }

  // Reads the names of a group up to its ":". False when the group ends
  // without a type, which ends the declarations.
  bool ReadNames() {
    // The group is the tail of the records from here on; ReadType and SetArrayType fill exactly
    // that range.
    group_first_ = table_.records.size();
    while (true) {
      StoreName();
      Next();
      // Commas are optional between names: "A B: BYTE" declares both, because an identifier simply
      // starts the next turn of the loop. A comma right before the colon is accepted too.
      if (token_.IsDelimiter(kComma)) {
        Next();
        if (token_.IsDelimiter(kColon)) return true;
        if (token_.token_class != kIdentifierClass) Fail(kNoCommaOrColon);
      } else if (token_.IsDelimiter(kColon)) {
        return true;
      } else if (token_.token_class == kWordClass || token_.token_class == kNumberClass) {
        return false;
      } else if (token_.token_class != kIdentifierClass) {
        Fail(kNoCommaOrColon);
      }
    }
  }

  void StoreName() {
    auto code = static_cast<std::size_t>(token_.number);
    if (table_.record_of_identifier[code] >= 0) Fail(kNoCommaOrColon);  // declared twice
    // Taken before the push_back below, so it is the index the new record will get.
    table_.record_of_identifier[code] = static_cast<std::int32_t>(table_.records.size());
    VariableRecord record;
    // Only the stored name is cut to 25 characters. Variables are found by identifier code, so two
    // codes with the same shortened name keep separate records.
    record.name = lexicon_.identifiers.Text(token_.number).substr(0, 25);
    record.line = reader_.line();
    table_.records.push_back(std::move(record));
  }

  // Entered with the token before the type current; a successful read leaves the type's last word
  // current, where ExpectSemicolon continues.
  void ReadType() {
    Next();
    if (token_.IsWord(kArray)) {
      ReadArrayType();
      return;
    }
    TypeWord type = TypeWordOfToken();
    for (std::size_t i = group_first_; i < table_.records.size(); ++i) {
      VariableRecord& record = table_.records[i];
      record.type_text = KeywordText(static_cast<int>(token_.number));
      record.size = static_cast<Size>(TypeSize(type));
      record.is_array = false;
      record.type = type;
    }
  }

  TypeWord TypeWordOfToken() {
    // A token's number is a keyword code only in the word class, so the class is tested before the
    // lookup.
    TypeWord type = token_.token_class == kWordClass ? TypeWordOf(token_.number) : TypeWord::kNone;
    if (type == TypeWord::kNone) Fail(kNoSemicolon);
    return type;
  }

  // A Note return leaves the group's records unchanged and the offending token current. After
  // "ARRAY INTEGER;" the semicolon is still found and reading goes on, but CheckRecords then
  // reports any record whose type is still kNone.
  void ReadArrayType() {
    Next();
    if (!token_.IsDelimiter(kOpenBracket)) return Note("Нет [");
    Next();
    std::int64_t low = ReadBound();
    Next();
    // The ".." between the bounds arrives as two separate period tokens.
    if (!token_.IsDelimiter(kPeriod)) return Note("Нет 1-ой .");
    Next();
    if (!token_.IsDelimiter(kPeriod)) return Note("Нет 2-ой .");
    Next();
    std::int64_t high = ReadBound();
    Next();
    if (!token_.IsDelimiter(kCloseBracket)) return Note("Нет ]");
    Next();
    if (!token_.IsWord(kOf)) return Note("Нет ТИПА");
    Next();
    if (token_.token_class != kWordClass) return Note("Не указан тип");
    TypeWord element = TypeWordOfToken();
    SetArrayType(low, high, element);
  }

  std::int64_t ReadBound() {
    if (token_.token_class != kNumberClass) Fail(kNumberExpected);
    const std::int64_t value = DecimalValue(lexicon_.numbers.Text(token_.number), kMaxBound);
    if (value < 0) Fail(kOutOfLimits);
    return value;
  }

  void SetArrayType(std::int64_t low, std::int64_t high, TypeWord element) {
    // Both bounds are included: 1..10 of INTEGER gives 10 elements and 20 bytes, while 5..4 gives
    // 0 and is refused. The arithmetic is 64-bit, so the limit is tested before the size is
    // narrowed for the record.
    std::int64_t count = high - low + 1;
    std::int64_t size = count * TypeSize(element);
    if (count < 1 || size > kCounterMax) Fail(kOutOfLimits);
    std::string type_text = "ARRAY[" + std::to_string(low) + ".." + std::to_string(high) + "]" +
                            std::string(KeywordText(static_cast<int>(token_.number)));
    for (std::size_t i = group_first_; i < table_.records.size(); ++i) {
      VariableRecord& record = table_.records[i];
      record.type_text = type_text;
      record.size = static_cast<Size>(size);
      record.is_array = true;
      record.type = element;
      record.low = static_cast<Bound>(low);
      record.high = static_cast<Bound>(high);
      record.low_text = std::to_string(low);
    }
  }

  // A malformed array declaration: a short note, and the declaration's end
  // is looked for after the token that caused it.
  void Note(std::string_view text) { console_.Write(Cp866FromUtf8(text)); }

  void ExpectSemicolon() {
    Next();
    if (!token_.IsDelimiter(kSemicolon)) Fail(kNoSemicolon);
  }

  // Every declared name needs a type, and the data must fit one segment.
  void CheckRecords() {
    for (const VariableRecord& record : table_.records) {
      if (record.type == TypeWord::kNone) ReportError(kNoCommaOrColon, record.line);
    }
    // Exactly 65536 bytes still fit, since the last byte then has offset FFFFh.
    if (DataSegmentBytes(table_, lexicon_, checked_) > kMaxDataSegment) Fail(kOutOfLimits);
  }

  const Lexicon& lexicon_;
  VariableTable& table_;
  Console& console_;
  bool checked_;  // the data segment also holds the checks' data
  TokenReader reader_;
  Token token_;
  std::size_t group_first_ = 0;
};

}  // namespace

std::int64_t StorageBytes(const VariableRecord& record) {
  if (record.type != TypeWord::kString) return record.size;
  std::int64_t strings = record.is_array ? record.high - record.low + 1 : 1;
  return strings * 257;
}

TypeWord TypeWordOf(std::int64_t keyword) {
  constexpr std::pair<Keyword, TypeWord> kTypeWords[] = {
      {kInteger, TypeWord::kInteger}, {kWord, TypeWord::kWord},       {kByte, TypeWord::kByte},
      {kChar, TypeWord::kChar},       {kBoolean, TypeWord::kBoolean}, {kString, TypeWord::kString}};
  for (const auto& [word, type] : kTypeWords) {
    if (keyword == word) return type;
  }
  return TypeWord::kNone;
}

int TypeSize(TypeWord type) {
  if (type == TypeWord::kNone) return 0;
  if (type == TypeWord::kString) return 256;
  return IsWordSized(type) ? 2 : 1;
}

// Adds up what the data segment will hold before any of it is written. Graphics cells count only
// when InitGraph is used, the same condition under which they are emitted; a change to the emitted
// data needs a matching change here.
std::int64_t DataSegmentBytes(const VariableTable& table, const Lexicon& lexicon, bool checked) {
  std::int64_t bytes =
      CellBytes(kTextCells) + (lexicon.words_used.Has(kInitGraph) ? CellBytes(kGraphicsCells) : 0);
  if (checked) bytes += CellBytes(kCheckCells);
  for (const VariableRecord& record : table.records) {
    bytes += StorageBytes(record);
    if (checked && record.is_array) bytes += BoundsRecordBytes(record.name.size());
  }
  for (const std::string& literal : lexicon.literals.entries()) {
    bytes += static_cast<std::int64_t>(literal.size()) + 1;
  }
  return bytes;
}

void ReadDeclarations(InputFile tokens, const Lexicon& lexicon, VariableTable& table,
                      Console& console, bool checked) {
  DeclarationPass(lexicon, table, console, checked).Run(std::move(tokens));
}

}  // namespace tc
