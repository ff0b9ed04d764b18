#include "codegen/emitter.h"

namespace tc {

void Emitter::Spaces(int count) {
  static constexpr std::string_view kBlanks = "                                ";
  if (count < 1) count = 1;
  while (count > 0) {
    int piece = count < static_cast<int>(kBlanks.size()) ? count : static_cast<int>(kBlanks.size());
    out_.Write(kBlanks.substr(0, static_cast<std::size_t>(piece)));
    count -= piece;
  }
}

}  // namespace tc
