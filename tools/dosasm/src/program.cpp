#include "program.hpp"

#include "lexer.hpp"

namespace dosasm {

const Symbol* Program::find(const std::string& name) const {
  auto it = symbols.find(upper(name));
  return it == symbols.end() ? nullptr : &it->second;
}

uint32_t Program::offsetOf(const Symbol& symbol) const {
  if (symbol.kind == SymbolKind::Segment) return 0;
  const Segment& segment = segments[symbol.segment];
  return symbol.item < segment.items.size() ? segment.items[symbol.item].offset : segment.size;
}

}  // namespace dosasm
