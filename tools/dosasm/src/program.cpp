#include "program.hpp"

#include <algorithm>
#include <utility>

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

void Diagnostics::push_back(Diagnostic diagnostic) {
  kept_.push_back(std::move(diagnostic));
  // Trimmed now and then, so that a flood of errors costs no more memory than a few.
  if (kept_.size() >= 4 * kKept) settle();
}

void Diagnostics::settle() {
  std::stable_sort(kept_.begin(), kept_.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  if (kept_.size() > kKept) {
    more_ += kept_.size() - kKept;
    kept_.resize(kKept);
  }
}

}  // namespace dosasm
